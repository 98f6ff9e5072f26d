#pragma once
#include "platform/report/Document.h"

namespace report {

// The texts of a laid-out report as rows and columns: the bands in reading order (the first
// page header, the body, the last page footer), each line of a band one row, each text in the
// column of its left edge. Numbers and dates keep their values.
struct SheetCell {
    int column = 0;
    QString text;
    QVariant value;
    QString format;
};
using SheetRow = QVector<SheetCell>;
struct Sheet {
    QVector<SheetRow> rows;
    QVector<double> columnLefts; // points
};
Sheet tabulate(const Document &doc);

// A name as a file name: the characters no file system takes ("/", ":", "*", control
// characters...) become "_", and "." or ".." becomes "_".
QString safeFileName(const QString &name);

// An Excel workbook (.xlsx); report::Error when the file cannot be written.
void writeXlsx(const Document &doc, const QString &path);
// A Rich Text document with the texts, lines and boxes in their places, page by page.
void writeRtf(const Document &doc, const QString &path);

} // namespace report
