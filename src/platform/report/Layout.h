#pragma once
#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QFont>

class QPaintDevice;

namespace report {

// Tunes the C library's memory for laying out and writing long documents, once for the rest of the
// run (layoutReport and the PDF and print writers call it).
void keepLargeBuffers();

// Runs a report: reads its tables and lays its sections out into pages.
Document layoutReport(Report &report, const Progress &progress = {});

// The height a text needs when wrapped into a width (points).
double measureTextHeight(const FontSpec &spec, const QString &text, double width);
// The width a text needs on one line (points).
double measureTextWidth(const FontSpec &spec, const QString &text);
// Whether a text holds a character a line may break at (a line or paragraph separator, a new
// line, carriage return, vertical tab, form feed or next line): such a text is never taken for one
// line, it is measured and drawn as the text layout lays it out.
bool mayBreakLine(const QString &text);
// The height a text that grows needs in a width: one line's when it fits on one line (*wraps
// false), else its height wrapped (*wraps true). Worked out once per text, font and width.
double grownTextHeight(const FontSpec &spec, const QString &text, double width, bool *wraps);
// The font size at which a text fits its box: the item's size when it fits on one line, else the
// largest size down to `minimum` at which it fits on one line, else the largest at which it fits
// wrapped; *wrap tells whether it wraps. *whole is false when even `floor` cannot hold it whole.
double fitTextSize(const FontSpec &spec, const QString &text, const QSizeF &box, double minimum, bool *wrap, bool *whole);

// The dark bars of a barcode, scaled into a box of the given size; report::Error when the value
// cannot be encoded.
QVector<QRectF> barcodeBars(const QString &type, const QString &value, const QSizeF &size);

} // namespace report
