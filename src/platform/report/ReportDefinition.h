#pragma once
#include "platform/report/Expression.h"

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

namespace report {

// A report file as read from disk (the format is described in reports/README.md). Lengths are
// in points (1/72 inch).

// No text prints smaller than this (points): a file that asks for a smaller size or fit is refused.
constexpr double kSmallestTextSize = 6.5;

struct FontSpec {
    QString family = QStringLiteral("Helvetica");
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ValueType { Text, Number, Integer, Boolean, Date, DateTime, Any };
QString valueTypeName(ValueType type);

struct ParameterDef {
    QString name;           // as designed, e.g. "@STRIDNUM"
    ValueType type = ValueType::Text;
    QString prompt;
    QVariant defaultValue;  // invalid when none
};

struct TableDef {
    QString name;           // how formulas call it: Name.Column
    QString location;       // database.owner.table
    QString sql;            // a query with ? places, or empty
    QString procedure;      // a stored procedure, or empty
    QVector<NodePtr> args;  // values bound to the ? places or passed to the procedure, in order
    int line = 0;
};

struct FormulaDef {
    QString name;
    NodePtr expr;
    QString text;
};

struct GroupDef {
    QString name;
    NodePtr key;
    bool newPageAfter = false;
    bool repeatHeader = false;  // the group header prints again at the top of each page the group continues on
    bool keepTogether = false;  // a group that fits on one page starts on a new page rather than split
};

// A running total: a value accumulated row by row, read by its name in formulas.
struct RunningDef {
    QString name;
    NodePtr value;
    QString function = QStringLiteral("sum"); // sum, count, min, max
    QString resetGroup;  // empty: never reset
    NodePtr start;       // the value it starts from (and restarts from at each reset); 0 when none
    int line = 0;
};

// A value a subreport passes back to the report that holds it: evaluated over the whole
// subreport once it has run, read in the holding report by its name.
struct ShareDef {
    QString name;
    NodePtr expr;
    int line = 0;
};

// A cross-tab: rows and columns from the values of the data, a summary in each cell, row and
// column totals.
struct CrosstabDef {
    NodePtr rows, columns, value;
    QString summary = QStringLiteral("sum"); // sum or count
    QString rowFormat, columnFormat;
    QString rowTitle, totalTitle = QStringLiteral("Total");
    double firstWidth = 0;   // the row titles' column; 0: a quarter of the item's width
    double rowHeight = 12;
};

struct ItemDef {
    enum class Kind { Text, Field, Formula, PageNumber, PrintDate, Line, Box, Picture, Barcode, Subreport, Checkbox, Crosstab };
    Kind kind = Kind::Text;
    QRectF rect;          // x, y, width, height; for Line the two end points are rect.topLeft() and rect.bottomRight()
    QString text;         // Text: the text; Formula: the formula name; PageNumber: the pattern;
                          // Picture: the file; Subreport: the subreport name
    NodePtr expr;         // Field, Barcode, Checkbox (ticked when true)
    NodePtr visible;      // shown only when true
    FontSpec font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QString format;
    bool grow = false;    // wraps and grows the section downwards
    bool border = false;
    double lineWidth = 0.75;
    QColor color = Qt::black;
    QColor fill;          // Box fill, invalid when none
    QString barcodeType = QStringLiteral("code128");
    bool barcodeText = false;
    double fitMin = 0;    // fit: the text shrinks down to this size (kSmallestTextSize at least), then wraps in its box (0: no fit)
    int comb = 0;         // comb: the box holds this many cells, one character in each (0: no comb)
    QString overlapReason; // overlaps "why": the item is drawn over other texts on purpose (the layout check lets it)
    QVector<QPair<QString, NodePtr>> links; // subreport parameter -> value in the parent
    std::shared_ptr<CrosstabDef> crosstab;  // Crosstab
    int line = 0;
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct SectionDef {
    SectionKind kind = SectionKind::Detail;
    QString group;        // GroupHeader, GroupFooter
    double height = 0;
    NodePtr visible;
    bool newPageBefore = false;
    bool newPageAfter = false;
    QVector<ItemDef> items;
    int line = 0;
};

struct Definition {
    QString path;
    QString subName;           // a subreport held inside its report's file: its name; empty for a file
    // Where each statement line came from (a file may include others): entry n - 1 is line n.
    QVector<QPair<QString, int>> origins;
    // "File.rpt line 12" for a line number of this definition.
    QString where(int line) const;
    QString title;
    QSizeF pageSize{612, 792}; // portrait size; landscape swaps it
    bool landscape = false;
    QMarginsF margins{36, 36, 36, 36};
    FontSpec font;
    QVector<ParameterDef> parameters;
    QVector<TableDef> tables;
    QString recordTable;       // the table whose rows make the detail; the first table when not given
    QVector<FormulaDef> formulas;
    QVector<GroupDef> groups;  // outermost first
    QVector<SectionDef> sections;
    QVector<RunningDef> runnings;
    QVector<ShareDef> shares;
    // Subreports written inside this file ("subreport Name" ... "endsubreport"): each report file
    // holds its own, so two files may each hold a "ReportFooter".
    std::vector<Definition> embedded;

    QSizeF orientedPageSize() const { return landscape ? pageSize.transposed() : pageSize; }
    const TableDef *findTable(const QString &name) const;
    const FormulaDef *findFormula(const QString &name) const;
    int groupIndex(const QString &name) const;
    const Definition *findEmbedded(const QString &name) const;
    QStringList subreportNames() const;
};

// Reads a report file; throws report::Error naming the file and line of the first fault.
// `folder` is where included files are looked for (the including file's folder).
Definition parseDefinition(const QString &text, const QString &fileName = {}, const QString &folder = {});
Definition loadDefinition(const QString &path);

// Reads "12", "12pt", "1.5in", "30mm", "3cm" into points.
double parseLength(const QString &text, bool *ok = nullptr);

} // namespace report
