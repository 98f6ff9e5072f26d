#pragma once
#include "platform/report/Document.h"

#include <QString>
#include <QVector>

namespace report {

// A check of a laid-out document for what a reader would reject on paper. It looks at the ink a
// text leaves (its glyphs, at the size and place it is drawn with the program's fonts), not at
// the boxes of the file, and reports:
//
//   Overlap   two texts whose ink overlaps (one printed over the other), or that stand on one
//             line closer than a fifth of their type size (glued: "1" and "2400307" read
//             "12400307"), or a right-aligned column's value closer than its type size to the
//             left-aligned text of the next column (touching: "3,593.80APV-700");
//   TooBig    a text wider than its box at the size it is drawn (the width its characters
//             advance over), its ink taller than the box, or more characters than the cells of
//             its comb;
//   TooSmall  a text drawn below the smallest size its file lets it shrink to (`fit n`), or below
//             the smallest size any report prints (kSmallestTextSize, 6.5 pt);
//   OffPage   an item (text, line, box, picture, barcode, check box) outside the printable
//             page: the page less the file's margins (a rule's pen width does not count);
//   RawValue  a value of the data printed raw: an ISO date or date-time ("2024-03-05",
//             "2024-03-05 14:30:00"), a month as a key ("2024-03") or the empty date
//             1900-01-01 in any format;
//   OrphanHeading  a heading (a group header, a subreport's report header, a cross-tab's column
//             titles) that is the last thing printed at the foot of a page, the rows it heads
//             on the next;
//   MissingHeading  rows that go on over a new page without their headings there: a subreport
//             or cross-tab whose headings do not print again above its rows, the report's own
//             rows on a page that prints no page header, or a group of the report (its rows,
//             footer or inner groups) without its group header printed again above them;
//   EmptyPage  a page after the first that prints no text but its page header and footer (a
//             rule or a total's room that did not fit);
//   LoneTotal  a total (a group or report footer, a cross-tab's total row) at the top of a page,
//             the rows it closes on the page before.
//
// A text whose item says `overlaps "reason"` in its file is drawn over others on purpose (a
// pre-printed form's data over its own captions); no Overlap is reported for it.
//
// Use:
//     const report::Document &doc = rpt.document();
//     for (const report::LayoutFinding &f : report::checkLayout(doc))
//         ADD_FAILURE() << f.describe().toStdString();
//
// The check measures with the program's fonts (Fonts.h) and needs a QGuiApplication.
struct LayoutFinding {
    enum class Kind { Overlap, TooBig, TooSmall, OffPage, RawValue, OrphanHeading, MissingHeading, EmptyPage, LoneTotal };
    Kind kind = Kind::Overlap;
    int page = 0;     // 0-based
    QString where;    // "File.rpt line 12" of the item
    QString text;     // the text concerned (empty for an item that is no text)
    QString other;    // Overlap: where the other text comes from
    QString otherText;
    QString detail;   // sizes and places, in points
    // One line for a test failure: "page 2, File.rpt line 12: ...".
    QString describe() const;
};

// Every finding of a document, page by page. Tolerances: 0.3 pt for ink that touches, 0.5 pt for
// a text against its box or an item against the printable page.
QVector<LayoutFinding> checkLayout(const Document &doc);

// The ink of one text as the renderer draws it (page coordinates, points): one rectangle per
// line. Empty for an empty text or an op that is no text.
QVector<QRectF> textInk(const DrawOp &op);

} // namespace report
