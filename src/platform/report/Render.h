#pragma once
#include "platform/report/Document.h"

#include <QImage>
#include <functional>

class QPainter;
class QPrinter;

namespace report {

// Draws one page; the painter's device gives the resolution, `scale` is device pixels per point.
void paintPage(QPainter &painter, const Document &doc, int page, double scale);
// A page as an image at a resolution (dots per inch), white background.
QImage renderPage(const Document &doc, int page, double dpi = 96);
// Writes every page into a PDF file; report::Error when the file cannot be written.
void writePdf(const Document &doc, const QString &path);
// Prints the pages the printer's range asks for (all when none); progress after each page.
void printDocument(const Document &doc, QPrinter &printer, const std::function<void(int, int)> &progress = {});

} // namespace report
