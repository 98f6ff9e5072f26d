/*
 * Sets grid models up from a layout, fills them with statistics lines and turns them back into
 * rows to save. Row 0 is the header, so the first line belongs in row 1. Apostrophes in
 * descriptions become backquotes on the way to storage and are turned back for display.
 */
#include "reports/catalogue/mandatory/StatisticsGrids.h"

#include "platform/ui/GridModel.h"
#include "shared/Numbers.h"

#include <cmath>

namespace reports::mandatory {

void setUpGrid(ui::GridModel &grid, const GridLayout &layout)
{
    grid.setCols(layout.cols);
    grid.setFixedCols(layout.fixedCols);
    grid.setFormatString(QString::fromLatin1(layout.header));
    grid.SetColumnLocked(0, true);
    if (layout.descriptionLocked)
        grid.SetColumnLocked(layout.descCol, true);
    grid.SetColumnType(layout.nhipCol, ui::GridModel::Count);
    grid.SetColumnType(layout.nonNhipCol, ui::GridModel::Count);
    grid.setRows(layout.dataRows + 1);
    // Data rows past the numbered ones keep an empty number cell: with 11 data rows and 10
    // numbered, row 11 has none.
    for (int r = 1; r <= layout.numbered; ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
    for (int r = 0; r < layout.labels.size(); ++r)
        grid.setTextMatrix(r + 1, layout.descCol, layout.labels[r]);
}

QString countText(const QVariant &count, Counts rule)
{
    if (!count.isValid() || count.isNull())
        return {};
    bool ok = false;
    const double n = count.toDouble(&ok);
    if (!ok)
        return count.toString().trimmed();
    if (rule == Counts::ZeroBlank && n == 0)
        return {};
    return QString::number(std::llround(n));
}

// Goes by the grid's rows, not by the lines: surplus lines are dropped, and rows past the last
// line get the counts of a default line. Their descriptions are cleared only if blankUnreached is
// set, and fixed labels are kept throughout.
void fillGrid(ui::GridModel &grid, const GridLayout &layout, const QVector<StatisticsLine> &lines, Counts rule)
{
    grid.SetReadOnly(false);
    const bool fixedLabels = !layout.labels.isEmpty() && layout.labelsFixed;
    for (int r = 1; r <= layout.dataRows; ++r) {
        const bool reached = r <= lines.size();
        const StatisticsLine line = reached ? lines[r - 1] : StatisticsLine{};
        if (!fixedLabels && (reached || layout.blankUnreached))
            grid.setTextMatrix(r, layout.descCol, shownDescription(line.description));
        grid.setTextMatrix(r, layout.nhipCol, countText(line.nhip, rule));
        grid.setTextMatrix(r, layout.nonNhipCol, countText(line.nonNhip, rule));
    }
}

QString storedDescription(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1Char('`'));
    return out;
}

// Not an exact inverse: a backquote typed by the clerk also comes back as an apostrophe.
QString shownDescription(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('`'), QLatin1Char('\''));
    return out;
}

QVector<SavedRow> savedRows(const ui::GridModel &grid, const GridLayout &layout)
{
    QVector<SavedRow> out;
    if (layout.type.isEmpty())
        return out;
    auto count = [](const QString &text) { return qint64(std::llround(shared::val(text))); };
    // Blank rows are kept too, and r records each row's place in the grid.
    for (int r = 1; r <= layout.savedRows; ++r)
        out.append({layout.type, storedDescription(grid.TextMatrix(r, layout.descCol)), count(grid.TextMatrix(r, layout.nhipCol)),
                    count(grid.TextMatrix(r, layout.nonNhipCol)), r});
    return out;
}

} // namespace reports::mandatory
