#pragma once
#include "platform/report/ReportDefinition.h"

#include <QImage>
#include <QSizeF>
#include <QVector>

namespace report {

// One thing drawn on a page, in points from the page's top-left corner.
struct DrawOp {
    enum class Kind { Text, Line, Box, Image, Barcode, Checkbox };
    Kind kind = Kind::Text;
    QRectF rect;             // Line: from topLeft to bottomRight
    QString text;
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool border = false;
    QColor color = Qt::black;
    QColor fill;
    double lineWidth = 0.75;
    QVariant value;          // the value behind a text (numbers stay numbers in a spreadsheet)
    QString format;          // its number or date format
    QImage image;            // Image
    QVector<QRectF> bars;    // Barcode: dark bars, relative to rect.topLeft()
    int band = -1;           // the band instance it belongs to (Document::bands)
    bool pageNumber = false; // text holds a pattern with %1 (page) and %2 (pages), filled at the end
    int comb = 0;            // Text: the box is this many cells, one character centred in each
    bool checked = false;    // Checkbox: ticked
    // Where the item comes from, for the layout check (LayoutCheck.h)
    QString source;          // "File.rpt line 12"
    bool fromData = false;   // Text: a value of the data or a formula, not a fixed text
    double smallest = 0;     // Text: the smallest size the file lets it shrink to (its size when it does not fit)
    QString overlapReason;   // the file says it is drawn over other texts on purpose, and why
};

} // namespace report

// Every member moves as its bytes do: lists of ops grow without copying each op.
Q_DECLARE_TYPEINFO(report::DrawOp, Q_RELOCATABLE_TYPE);

namespace report {

// What a band is to the bands around it: a heading (a group header, a subreport's report header,
// a cross-tab's column titles) belongs with the rows under it, a total (a group or report footer,
// a cross-tab's total row) with the rows above it.
enum class BandRole { Plain, Heading, Row, Total };

struct BandInfo {
    SectionKind kind = SectionKind::Detail;
    int page = 0;
    double top = 0;          // on its page
    int level = 0;           // nesting of subreport bands (0 = main report)
    BandRole role = BandRole::Plain;
    int flow = 0;            // the run of bands it belongs to: 0 the report's own, else one subreport or cross-tab
    bool repeated = false;   // a heading printed again on a page its run goes on over
    // The main report's groups that hold the band, outermost first, as their marks
    // (Document::groups); a group header's own group is its last.
    QVector<int> groups;
};

struct GroupMark {
    QString text;
    int level = 0;
    int page = 0;
};

// A report laid out into pages, ready to be drawn or exported.
struct Document {
    QString title;
    QSizeF pageSize{612, 792}; // oriented
    QMarginsF margins;
    QVector<QVector<DrawOp>> pages;
    QVector<BandInfo> bands;
    QVector<GroupMark> groups;
    // The run that holds each run (by its number, Document::bands' flow): -1 for the report's own
    // (0); a cross-tab inside a subreport is held by the subreport's run.
    QVector<int> flowParents{-1};
    int recordCount = 0;
    // Texts that had to shrink below their smallest fit size to stay whole in their box ("file
    // line n: ..."); nothing is ever clipped silently.
    QStringList notices;

    int pageCount() const { return int(pages.size()); }
};

} // namespace report
