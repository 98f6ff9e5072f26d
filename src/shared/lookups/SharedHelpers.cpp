/*
 * Serves several screens with grid text colouring, age in months, the print texts of claim form 2
 * and report descriptions. The form 2 getters and setters share one stored text per item, so a
 * value set by one screen is what the next reader gets. Building the transaction-dates text does
 * not store it; the caller passes the result to the setter. Report texts come from a database
 * query, once as separate fields and once joined.
 */
#include "shared/lookups/SharedHelpers.h"

#include "shared/Numbers.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>

namespace shared {

using namespace detail;

void SetGridHighlight(QAbstractItemView *grid, bool highlight, const QColor &colour)
{
    Q_UNUSED(highlight);
    Q_UNUSED(colour);
    if (!grid || !grid->model() || grid->model()->rowCount() <= 0)
        return;
    // Working on a copy of the grid's palette keeps its other colour roles as they are; only Text
    // is replaced, for the view as a whole.
    QPalette p = grid->palette();
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
    grid->setPalette(p);
}

QString ComputeAgeMonths(const QString &birthDate, const QString &referenceDate)
{
    QDate birth;
    // A blank birth date counts as born today, while an unreadable one ends in "0M" below.
    if (birthDate.isEmpty() || birthDate == QLatin1String(blankMaskedDate()))
        birth = QDate::currentDate();
    else
        birth = parseDate(birthDate);
    const QDate ref = parseDate(referenceDate);
    if (!birth.isValid() || !ref.isValid())
        return QStringLiteral("0M");
    int by = birth.year(), bm = birth.month(), bd = birth.day();
    // The birthday's day is not reached yet in the reference month, so the birth month moves one
    // on and the unfinished month is not counted. Born 01/20/2020, seen 03/10/2024: month 2, 49
    // months less 4 years gives "1M".
    if (ref.day() < bd) {
        bm += 1;
        if (bm == 13) {
            bm = 1;
            by += 1;
        }
        bd = ref.day();
        if (bm == 2) {
            const int last = QDate(by, 2, 1).daysInMonth();
            bd = std::min(bd, last);
        }
    }
    const int months = (ref.year() - by) * 12 + (ref.month() - bm);
    int years = ref.year() - by;
    // Born 11/05/2020, seen 02/10/2024: 39 months, and 4 calendar years drop to 3, which leaves
    // "3M".
    if (bm > ref.month())
        years -= 1;
    Q_UNUSED(bd);
    return QString::number(months - 12 * years) + QLatin1Char('M');
}

QString GetForm2TransactionDates() { return Form2SessionDates; }
void SetForm2TransactionDates(const QString &text) { Form2SessionDates = text; }
QString GetForm2PayOption() { return Form2PayServiceText; }
void SetForm2PayOption(const QString &text) { Form2PayServiceText = text; }
QString GetForm2Payee() { return Form2PayeeText; }
void SetForm2Payee(const QString &text) { Form2PayeeText = text; }

QString BuildForm2TransactionDates(const QList<QDate> &dates)
{
    QString text;
    for (int i = 0; i < dates.size(); ++i) {
        const bool last = i == dates.size() - 1;
        if (last) {
            if (dates.size() > 1)
                text += QStringLiteral(" & ");
            text += dates[i].toString(QStringLiteral("MM/dd/yyyy"));
        } else {
            text += dates[i].toString(QStringLiteral("MM/dd"));
            // The date before the last gets no comma, because the last one brings its own " & ".
            if (i < dates.size() - 2)
                text += QStringLiteral(", ");
        }
    }
    return text;
}

std::optional<ReportDescription> reportDescription(const QString &reportNumber)
{
    // COALESCE turns a null column into "0", so a row with missing texts still differs from no row
    // at all.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(Name, '0') AS Name, COALESCE(Description, '0') AS Description "
                                                       "FROM Medicare..tbReportsDescription WHERE ReportID = ?"),
                                        {reportNumber});
    if (!anyRow(rs))
        return std::nullopt;
    return ReportDescription{rs.text(QStringLiteral("Description")), rs.text(QStringLiteral("Name"))};
}

QString LoadReportDescription(const QString &reportNumber)
{
    const auto d = reportDescription(reportNumber);
    return d ? d->description + QLatin1Char('-') + d->name : QStringLiteral("0");
}

} // namespace shared
