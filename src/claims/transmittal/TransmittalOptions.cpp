/*
 * Turns the screen's raw option indexes into the codes that lists, counts and generation pass on,
 * and holds the rows of a flex grid in memory. The option methods are const and work their answer
 * out afresh from the fields, so a changed field shows at the next call. The grid keeps headers,
 * widths and data rows in step: a layout or bind comes first and fixes the columns, and cell
 * writes outside them are dropped.
 */
#include "claims/transmittal/TransmittalOptions.h"

#include "shared/HospitalSettings.h"

#include <QVariant>

namespace claims::transmittal {

QString TransmittalOptions::typeNumber() const { return QString::number(typeIndex + 1); }

int TransmittalOptions::patientClass() const { return patientClassOption >= 0 && patientClassOption <= 3 ? patientClassOption + 1 : 1; }

QString TransmittalOptions::programmeLetter() const
{
    if (direct)
        return QStringLiteral("D");
    // The range check below guards this five-entry table; another letter needs the upper bound 4
    // raised with it.
    static const char *letters[] = {"H", "C", "R", "O", "T"};
    return programmeOption >= 0 && programmeOption <= 4 ? QString::fromLatin1(letters[programmeOption]) : QStringLiteral("O");
}

QString TransmittalOptions::generationLetter() const
{
    // Tested before the direct flag, so a direct Case Rate batch gives O here while
    // programmeLetter() gives D.
    if (patientClassOption < 0 || patientClassOption == 3)
        return QStringLiteral("O");
    return programmeLetter();
}

QString TransmittalOptions::orderFlag() const { return alphabetical ? QStringLiteral("0") : QStringLiteral("1"); }

QString TransmittalOptions::listSubtype() const
{
    if (typeText != QLatin1String("SSS") && typeText != QLatin1String("GSIS"))
        return QStringLiteral("1");
    return subtypeLetter();
}

QString TransmittalOptions::subtypeLetter() const
{
    const QString t = typeText.trimmed();
    if (t != QLatin1String("SSS") && t != QLatin1String("GSIS"))
        return {};
    switch (subtypeOption) {
    case 0: return QStringLiteral("E");
    case 1: return QStringLiteral("P");
    case 2: return t == QLatin1String("GSIS") ? QStringLiteral("I") : QStringLiteral("S");
    default: return {};
    }
}

int TransmittalOptions::pbefNumber() const
{
    switch (pbefOption) {
    case 0: return 1;
    case 2: return 2;
    default: return 0;
    }
}

// pbefNumber() gives 0 both for No and for no choice; testing the option first keeps the two
// apart.
QString TransmittalOptions::pbefFilter() const { return pbefOption < 0 ? QStringLiteral("3") : QString::number(pbefNumber()); }

QString TransmittalOptions::caseRateType() const
{
    if (caseTypeOption == 0)
        return QStringLiteral("1");
    if (caseTypeOption == 1)
        return QStringLiteral("2");
    return typeNumber();
}

bool TransmittalOptions::pbefPeriod(const shared::HospitalSettings &s) const
{
    // The validity test switches the period off when no implementation date is set. Whole days are
    // compared, without the time.
    return s.EnablePBEF && s.isPBEFImplementationDate.isValid() && transDate >= s.isPBEFImplementationDate.date();
}

bool isNumericId(const QString &idNum)
{
    bool ok = false;
    const QString t = idNum.trimmed();
    // The converted value is dropped and just its success counts, so "1250" passes and "1250D"
    // fails.
    t.toDouble(&ok);
    return ok && !t.isEmpty();
}

// --- grid ---

QString TransmittalGrid::text(int row, int col) const
{
    if (row < 1 || row > cells_.size() || col < 0)
        return row == 0 ? header(col) : QString();
    // cells_ leaves out the header, so grid row 1 is index 0.
    const QStringList &r = cells_.at(row - 1);
    return col < r.size() ? r.at(col) : QString();
}

void TransmittalGrid::setText(int row, int col, const QString &text)
{
    if (row < 1 || row > cells_.size() || col < 0 || col >= cols())
        return;
    cells_[row - 1][col] = text;
}

void TransmittalGrid::setWidth(int col, int w)
{
    if (col >= 0 && col < widths_.size())
        widths_[col] = w;
}

// Widths go back to 1 here, so columns have to be hidden after this call. With rows 2 the grid
// gets the header and one blank row.
void TransmittalGrid::layout(const QString &format, int rows)
{
    header_.clear();
    for (QString part : format.split(QLatin1Char('|'))) {
        if (part.startsWith(QLatin1Char('<')) || part.startsWith(QLatin1Char('>')) || part.startsWith(QLatin1Char('^')))
            part.remove(0, 1);
        header_ << part.trimmed();
    }
    widths_ = QVector<int>(header_.size(), 1);
    cells_.clear();
    for (int r = 1; r < rows; ++r)
        cells_.append(QStringList(cols(), QString()));
    current_ = 1;
    numberRows();
}

void TransmittalGrid::bind(const QStringList &fields, const QVector<QVariantList> &values, bool fromColumnZero)
{
    header_ = fromColumnZero ? fields : QStringList{QString()} + fields;
    widths_ = QVector<int>(header_.size(), 1);
    cells_.clear();
    for (const QVariantList &v : values) {
        QStringList row;
        if (!fromColumnZero)
            row << QString();
        for (const QVariant &x : v)
            row << x.toString();
        cells_.append(row);
    }
    current_ = 1;
}

void TransmittalGrid::setCols(int n)
{
    while (header_.size() > n)
        header_.removeLast();
    while (header_.size() < n)
        header_ << QString();
    widths_.resize(n, 1);
    for (QStringList &r : cells_) {
        while (r.size() > n)
            r.removeLast();
        while (r.size() < n)
            r << QString();
    }
}

void TransmittalGrid::addRow() { cells_.append(QStringList(cols(), QString())); }

void TransmittalGrid::removeRow(int row)
{
    if (row >= 1 && row <= cells_.size())
        cells_.removeAt(row - 1);
    // Keeps the current row inside the grid: with four rows and the last one current, removing a
    // row moves it from 3 to 2; with no data row left it becomes 0.
    if (current_ >= rows())
        current_ = rows() - 1;
}

void TransmittalGrid::numberRows()
{
    for (int r = 1; r < rows(); ++r)
        setText(r, 0, QString::number(r));
}

} // namespace claims::transmittal
