/*
 * Exports a laid-out report as a spreadsheet or as an RTF text. For the spreadsheet, tabulate
 * turns positions on the page into rows and columns, and writeXlsx stores that grid with numbers
 * and dates as real values. writeRtf skips the grid and places each text in a frame at its own
 * position, page by page. Both writers throw Error when the file cannot be opened or written.
 */
#include "platform/report/Export.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <xlsxwriter.h>

namespace report {

// Replaces path separators, wildcards, other reserved signs and control characters one for one, so
// the length stays the same: "Claims 03/05: all" becomes "Claims 03_05_ all".
QString safeFileName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' || c.unicode() < 32)
            c = '_';
    // These two names mean a directory, though every character in them is allowed.
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return safe;
}

namespace {

// A sheet runs on without pages, so the page header is kept from the first page only and the page
// footer from the last; otherwise they would recur between the rows. Pages count from 0.
bool exported(const Document &doc, const BandInfo &b)
{
    if (b.kind == SectionKind::PageHeader)
        return b.page == 0;
    if (b.kind == SectionKind::PageFooter)
        return b.page == doc.pageCount() - 1;
    return true;
}

QString excelFormat(const QString &format, bool date)
{
    if (date) {
        // The longest run of M is replaced first: with "MM" done before "MMM", a short month name
        // would end up as "mmM". A format such as "MM/dd/yyyy hh:mm AP" becomes "mm/dd/yyyy hh:mm
        // AM/PM".
        QString f = format.isEmpty() ? QStringLiteral("MM/dd/yyyy") : format;
        // Excel writes months as "mm" and minutes as "mm" after hours; Qt's "MM" is the month
        f.replace(QLatin1String("MMMM"), QLatin1String("mmmm")).replace(QLatin1String("MMM"), QLatin1String("mmm"));
        f.replace(QLatin1String("MM"), QLatin1String("mm"));
        f.replace(QLatin1String("ap"), QLatin1String("AM/PM")).replace(QLatin1String("AP"), QLatin1String("AM/PM"));
        return f;
    }
    return format.isEmpty() ? QStringLiteral("General") : format;
}

// Gives pure ASCII as long as the control characters are ASCII too, which they are; writeRtf
// relies on this when it turns its text into bytes.
QString rtfEscape(const QString &s)
{
    QString out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (c == '\\' || c == '{' || c == '}')
            out += '\\' + QString(c);
        else if (c == '\n')
            out += QLatin1String("\\line ");
        else if (u < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(short(u));
    }
    return out;
}

// A twip is a twentieth of a point: a page 612 points wide is 12240 twips.
int twips(double points) { return qRound(points * 20); }

} // namespace

// Builds the grid in three passes: the exported bands are put in reading order, the left edges of
// all their texts are merged into columns, and each band's texts are then split into rows. In
// every row the cells stand in rising column order, with at most one cell to a column.
Sheet tabulate(const Document &doc)
{
    struct Placed {
        int band;
        double y, x;
        const DrawOp *op;
    };
    QVector<int> order;
    for (int i = 0; i < doc.bands.size(); ++i)
        if (exported(doc, doc.bands[i]))
            order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const BandInfo &x = doc.bands[a], &y = doc.bands[b];
        return x.page != y.page ? x.page < y.page : x.top < y.top;
    });
    QHash<int, QVector<const DrawOp *>> byBand;
    QVector<double> lefts;
    for (const auto &page : doc.pages)
        for (const DrawOp &op : page) {
            // An item outside any band has no place in the row order and is left out.
            if (op.band < 0 || !exported(doc, doc.bands[op.band]))
                continue;
            // A barcode counts as a text when it has a value; lines, boxes, images and checkboxes
            // have no cell.
            if (!(op.kind == DrawOp::Kind::Text || (op.kind == DrawOp::Kind::Barcode && op.value.isValid())) || op.text.isEmpty())
                continue;
            // These pointers lead into the document's pages, which stay unchanged while the grid
            // is built.
            byBand[op.band].append(&op);
            lefts.append(op.rect.left());
        }
    std::sort(lefts.begin(), lefts.end());
    Sheet sheet;
    // An edge opens a new column only when it lies more than 3 points right of the last column's
    // edge. Edges at 36, 38 and 90 give the columns 36 and 90.
    for (double x : lefts)
        if (sheet.columnLefts.isEmpty() || x - sheet.columnLefts.last() > 3)
            sheet.columnLefts.append(x);
    // Takes the rightmost column that starts no more than 3 points to the right of `x`: with
    // columns at 36 and 90, a text at 38 goes to the first.
    auto columnOf = [&](double x) {
        int best = 0;
        for (int i = 0; i < sheet.columnLefts.size(); ++i)
            if (sheet.columnLefts[i] <= x + 3)
                best = i;
        return best;
    };
    for (int b : order) {
        QVector<const DrawOp *> ops = byBand.value(b);
        if (ops.isEmpty())
            continue;
        std::stable_sort(ops.begin(), ops.end(), [](const DrawOp *a, const DrawOp *c) {
            if (std::abs(a->rect.top() - c->rect.top()) > 2)
                return a->rect.top() < c->rect.top();
            return a->rect.left() < c->rect.left();
        });
        // Far above any page, so the first text of a band always opens a row and two bands never
        // share one.
        double lineTop = -1e9;
        for (const DrawOp *op : ops) {
            // Tops within 2 points of the row's first text count as the same line.
            if (sheet.rows.isEmpty() || std::abs(op->rect.top() - lineTop) > 2) {
                sheet.rows.append(SheetRow());
                lineTop = op->rect.top();
            }
            SheetRow &row = sheet.rows.last();
            const int col = columnOf(op->rect.left());
            if (!row.isEmpty() && row.last().column >= col) {
                // two texts in one column: keep them side by side in the same cell
                row.last().text += QLatin1Char(' ') + op->text;
                // The joined cell holds a text from now on; keeping the first item's number as its
                // value would lose the second text in the spreadsheet.
                row.last().value = row.last().text;
                continue;
            }
            row.append({col, op->text, op->value, op->format});
        }
    }
    return sheet;
}

void writeXlsx(const Document &doc, const QString &path)
{
    {
        // Finds a path that cannot be written before the grid is built, and gives the system's
        // reason. The block closes the file again before the library opens it.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw Error(QStringLiteral("The file %1 cannot be written: %2").arg(path, probe.errorString()));
    }
    const Sheet sheet = tabulate(doc);
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *wb = workbook_new(file.constData());
    if (!wb)
        throw Error(QStringLiteral("The workbook %1 cannot be made.").arg(path));
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Report");
    QHash<QString, lxw_format *> formats;
    // Makes each number format once per workbook and reuses it for later cells. The workbook owns
    // the formats and frees them when it is closed.
    auto formatFor = [&](const QString &f) {
        auto it = formats.find(f);
        if (it != formats.end())
            return it.value();
        lxw_format *fmt = workbook_add_format(wb);
        const QByteArray b = f.toUtf8();
        format_set_num_format(fmt, b.constData());
        formats.insert(f, fmt);
        return fmt;
    };
    for (int c = 0; c < sheet.columnLefts.size(); ++c) {
        // The width is the distance to the next column, and 72 points for the last one. Dividing
        // by 5.5 turns points into Excel's character units: 54 points give about 9.8, kept between
        // 2 and 60.
        const double next = c + 1 < sheet.columnLefts.size() ? sheet.columnLefts[c + 1] : sheet.columnLefts[c] + 72;
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::clamp((next - sheet.columnLefts[c]) / 5.5, 2.0, 60.0), nullptr);
    }
    for (int r = 0; r < sheet.rows.size(); ++r) {
        for (const SheetCell &cell : sheet.rows[r]) {
            const lxw_row_t row = lxw_row_t(r);
            const lxw_col_t col = lxw_col_t(cell.column);
            // The value decides the cell's type, so numbers and dates can still be calculated with
            // in the sheet; anything else is written as the text the report shows.
            if (isNumber(cell.value)) {
                worksheet_write_number(ws, row, col, cell.value.toDouble(), formatFor(excelFormat(cell.format, false)));
            } else if (isDateValue(cell.value)) {
                const QDateTime dt = toDateTimeValue(cell.value);
                lxw_datetime when{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(), double(dt.time().second())};
                worksheet_write_datetime(ws, row, col, &when, formatFor(excelFormat(cell.format, true)));
            } else {
                const QByteArray t = cell.text.toUtf8();
                worksheet_write_string(ws, row, col, t.constData(), nullptr);
            }
        }
    }
    // Closing is what assembles and writes the file, so write errors appear here. It frees the
    // workbook as well, which must not be used afterwards.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR)
        throw Error(QStringLiteral("The workbook %1 could not be written: %2").arg(path, QString::fromLatin1(lxw_strerror(rc))));
}

void writeRtf(const Document &doc, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(QStringLiteral("The file %1 cannot be written: %2").arg(path, f.errorString()));
    QStringList fonts;
    for (const auto &page : doc.pages)
        for (const DrawOp &op : page)
            if (op.kind == DrawOp::Kind::Text && !fonts.contains(op.font.family))
                fonts << op.font.family;
    // The header names font 0 as the default, so the table needs at least one entry.
    if (fonts.isEmpty())
        fonts << QStringLiteral("Helvetica");
    QString out;
    QTextStream s(&out);
    s << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        s << "{\\f" << i << "\\fswiss " << rtfEscape(fonts[i]) << ";}";
    s << "}\n{\\colortbl;\\red0\\green0\\blue0;}\n";
    s << "{\\info{\\title " << rtfEscape(doc.title) << "}}\n";
    // The margins are zero because every item is placed from the page's corner, as in the layout
    // itself.
    s << "\\paperw" << twips(doc.pageSize.width()) << "\\paperh" << twips(doc.pageSize.height())
      << "\\margl0\\margr0\\margt0\\margb0\n";
    for (int p = 0; p < doc.pageCount(); ++p) {
        // The break stands between pages, so none comes before the first.
        if (p > 0)
            s << "\\page\n";
        QVector<const DrawOp *> ops;
        for (const DrawOp &op : doc.pages[p])
            ops.append(&op);
        std::stable_sort(ops.begin(), ops.end(), [](const DrawOp *a, const DrawOp *b) {
            return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
        });
        for (const DrawOp *op : ops) {
            // A bordered text gets its rectangle here and then goes on to be written as a text
            // below; a line or box ends at the next test.
            if (op->kind == DrawOp::Kind::Line || op->kind == DrawOp::Kind::Box || (op->kind == DrawOp::Kind::Text && op->border)) {
                // A line may run leftwards or upwards, which would make its width or height
                // negative.
                const QRectF r = op->rect.normalized();
                const bool line = op->kind == DrawOp::Kind::Line;
                s << "{\\*\\do\\dobxpage\\dobypage" << (line ? "\\dpline" : "\\dprect");
                if (line) {
                    // The end points are relative to the line's own start: a line from (36, 100)
                    // to (576, 100) has the points 0,0 and 10800,0 and stands at 720,2000.
                    s << "\\dpptx" << 0 << "\\dppty" << 0 << "\\dpptx" << twips(op->rect.right() - op->rect.left()) << "\\dppty"
                      << twips(op->rect.bottom() - op->rect.top()) << "\\dpx" << twips(op->rect.left()) << "\\dpy" << twips(op->rect.top())
                      << "\\dpxsize" << twips(r.width()) << "\\dpysize" << twips(r.height());
                } else {
                    s << "\\dpx" << twips(r.left()) << "\\dpy" << twips(r.top()) << "\\dpxsize" << twips(r.width()) << "\\dpysize"
                      << twips(r.height()) << "\\dpfillpat0";
                }
                s << "\\dplinew" << twips(op->lineWidth) << "\\dplinecor0\\dplinecog0\\dplinecob0}\n";
            }
            // A barcode is exported as its text, without the bars.
            if ((op->kind != DrawOp::Kind::Text && op->kind != DrawOp::Kind::Barcode) || op->text.isEmpty())
                continue;
            const char *align = (op->align & Qt::AlignRight) ? "\\qr" : (op->align & Qt::AlignHCenter) ? "\\qc" : "\\ql";
            // The frame is placed from the page's edges and is at least one twip wide. Font sizes
            // count in half points, so 10.5 is written as 21.
            s << "{\\pard\\pvpg\\phpg\\posx" << twips(op->rect.left()) << "\\posy" << twips(op->rect.top()) << "\\absw"
              << std::max(1, twips(op->rect.width())) << align << "\\plain\\f" << fonts.indexOf(op->font.family) << "\\fs"
              << qRound(op->font.size * 2) << (op->font.bold ? "\\b" : "") << (op->font.italic ? "\\i" : "")
              << (op->font.underline ? "\\ul" : "") << " " << rtfEscape(op->text) << "\\par}\n";
        }
    }
    s << "}\n";
    s.flush();
    const QByteArray bytes = out.toLatin1();
    if (f.write(bytes) != bytes.size())
        throw Error(QStringLiteral("The file %1 could not be written: %2").arg(path, f.errorString()));
    f.close();
}

} // namespace report
