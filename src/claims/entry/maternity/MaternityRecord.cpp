/*
 * Turns one maternity record into the ordered texts it is stored as, turns a database row back
 * into the record, and offers checks on typed values. values() goes by position, while read()
 * looks each column up by name, so the order of statements matters only in the first. Both share
 * the same text forms, written by ticks and list and taken apart by readTicks and readList, so a
 * change on one side needs the same change on the other. The column readers throw ReadError, which
 * read() turns into false and a message, whereas a refused entry leaves its check method as
 * ui::InputRefused.
 */
#include "claims/entry/maternity/MaternityRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/TypedInput.h"
#include "shared/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace claims::entry {

namespace {

// Serves both dateText and columnDate, so what is written can be read back.
const QString kDate = QStringLiteral("MM/dd/yyyy");

// No date (nobody entered one) is the empty text.
QString dateText(const QDate &d) { return d.isValid() ? d.toString(kDate) : QString(); }

// The delivery plan's Yes/No answer: "1" Yes, "0" No, the empty text when neither was chosen (a
// question nobody answered stays unanswered); read back the same way, anything else as unanswered.
QString availmentText(int option) { return option == 0 ? QStringLiteral("1") : option == 1 ? QStringLiteral("0") : QString(); }
int availmentOption(const QString &stored)
{
    const QString t = stored.trimmed();
    return t == QLatin1String("1") ? 0 : t == QLatin1String("0") ? 1 : -1;
}


// Writes one digit per box in index order; the position alone tells which box a digit belongs to.
// States are clamped to 0..2 (5 becomes "2", -1 becomes "0"), so the text has exactly N digits
// that readTicks accepts.
template <size_t N>
QString ticks(const std::array<int, N> &states)
{
    QString s;
    for (const int v : states)
        s += QLatin1Char(char('0' + std::clamp(v, 0, 2)));
    return s;
}

// Empty items keep their place: six items with only the first filled give "2;;;;;". Nothing is
// escaped, so a ";" inside an item would shift those after it. Visit dates pass trimmed = false
// because their blanks belong to the mask: "  /12/10" cut to "/12/10" would fail fitsVisitMask on
// reading.
template <size_t N>
QString list(const std::array<QString, N> &items, bool trimmed = true)
{
    QStringList parts;
    for (const QString &t : items)
        parts << (trimmed ? t.trimmed() : t);
    return parts.join(QLatin1Char(';'));
}

// A failed read of one column: the column's name and what is wrong.
struct ReadError {
    QString text;
};

// An empty text may come back as a null; the forms that need a value (dates, tick strings,
// lists) refuse it by their own checks.
QString columnText(const db::Recordset &row, const char *column)
{
    return db::valueText(row.value(QString::fromLatin1(column)));
}

// Tries the fixed text form first and falls back to db::toDateTime on the raw value. A blank
// column is a valid "no date"; only text that neither way can read throws.
QDate columnDate(const db::Recordset &row, const char *column)
{
    const QString t = columnText(row, column).trimmed();
    if (t.isEmpty())
        return {}; // nobody entered the date
    // Ten characters are the date part of a date-time: "05/03/2011 14:30:00" is read as
    // "05/03/2011".
    QDate d = QLocale::c().toDate(t.left(10), kDate);
    if (!d.isValid())
        d = db::toDateTime(row.value(QString::fromLatin1(column))).date();
    if (!d.isValid())
        throw ReadError{QStringLiteral("The maternity record's %1 (\"%2\") is not a date.").arg(QLatin1String(column), t)};
    return d;
}

// The time of a date-and-time column, seconds kept (saved back unedited, it stays as stored);
// none when the column holds the date alone.
QTime columnTime(const db::Recordset &row, const char *column) { return shared::timeOfDateAndTime(columnText(row, column)); }

// Anything but "1" or "true" in any case, empty text included, is false; a flag never makes the
// read fail.
bool columnFlag(const db::Recordset &row, const char *column)
{
    const QString t = columnText(row, column).trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

template <size_t N>
void readTicks(const db::Recordset &row, const char *column, std::array<int, N> &states)
{
    const QString t = columnText(row, column);
    for (size_t k = 0; k < N; ++k) {
        // Past the end of a short text a null character stands in; it matches none of the three
        // digits, so a short string is refused. Digits beyond N are ignored.
        const QChar ch = k < size_t(t.size()) ? t[qsizetype(k)] : QChar();
        if (ch != QLatin1Char('0') && ch != QLatin1Char('1') && ch != QLatin1Char('2'))
            throw ReadError{QStringLiteral("The maternity record's %1 (\"%2\") does not hold %3 check states.").arg(QLatin1String(column), t).arg(N)};
        states[k] = ch.digitValue();
    }
}

// What the visit-date boxes' mask lets a box hold: two digits or blanks, "/", two, "/", two.
bool fitsVisitMask(const QString &item)
{
    static const QRegularExpression mask(QStringLiteral("^[\\d ]{2}/[\\d ]{2}/[\\d ]{2}$"));
    return mask.match(item).hasMatch();
}

// The items of a ";" list: each box up to the next ";", the last box the whole rest.
template <size_t N>
void readList(const db::Recordset &row, const char *column, std::array<QString, N> &items, bool visitDates = false)
{
    QString rest = columnText(row, column);
    for (size_t k = 0; k < N; ++k) {
        QString item;
        if (k + 1 == N) {
            item = rest;
        } else {
            // N items need N-1 separators, so an empty column is refused for a list of several
            // boxes. With N = 2, "a;b;c" gives "a" and "b;c".
            const int p = int(rest.indexOf(QLatin1Char(';')));
            if (p < 0)
                throw ReadError{QStringLiteral("The maternity record's %1 holds fewer than %2 items.").arg(QLatin1String(column)).arg(N)};
            item = rest.left(p);
            rest = rest.mid(p + 1);
        }
        if (visitDates) {
            // values() stores an empty visit box as an empty item; here it gets its blank mask
            // back, so later comparisons with emptyVisitDate() hold.
            if (item.trimmed().isEmpty())
                item = MaternityRecord::emptyVisitDate();
            else if (!fitsVisitMask(item))
                throw ReadError{QStringLiteral("The maternity record's visit date \"%1\" does not fit its box (mm/dd/yy).").arg(item)};
        }
        items[k] = item;
    }
}

} // namespace

// Box 0 is the 2nd consultation, box 1 the 3rd and box 10 the 12th. Numbers start at 2 and end at
// 12, so no "st" ending is needed.
QString MaternityRecord::consultation(int k)
{
    const int n = k + 2;
    return QString::number(n) + (n == 2 ? QStringLiteral("nd") : n == 3 ? QStringLiteral("rd") : QStringLiteral("th"));
}

QStringList MaternityRecord::values() const
{
    // A blank box is stored as an empty item and not as its mask, so eleven blank boxes become
    // just ten ";".
    std::array<QString, kVisits> visits;
    for (int k = 0; k < kVisits; ++k)
        visits[size_t(k)] = visitDate[size_t(k)] == emptyVisitDate() ? QString() : visitDate[size_t(k)];
    return {dateText(prenatalDate),
            vitalSigns ? QStringLiteral("1") : QStringLiteral("0"),
            ascertain ? QStringLiteral("1") : QStringLiteral("0"),
            dateText(lmpDate),
            menarcheAge.trimmed(),
            list(obstetricHist),
            ticks(obstetricRisk),
            ticks(medSurgRisk),
            admDiagnosis.trimmed(),
            availmentText(benefitsAvailment),
            dateText(expectedDeliveryDate),
            list(visits, false),
            list(aog),
            list(weight),
            list(cardiacRate),
            list(respiratoryRate),
            list(bloodPressure),
            list(temperature),
            shared::dateAndTimeText(deliveryDate, deliveryTime),
            obstetricIndex.trimmed(),
            aogByLmp.trimmed(),
            deliveryManner.trimmed(),
            presentation.trimmed(),
            fetalOutcome.trimmed(),
            sex.trimmed(),
            birthWeight.trimmed(),
            apgarScore.trimmed(),
            dateText(postpartumDate),
            shared::dateAndTimeText(dcrDate, dcrTime),
            ticks(postpartumCare),
            list(postpartumRemarks)};
}

// Stops at the first column that throws; nothing is rolled back, so a list may be left half filled
// and later fields keep their former values. Only ReadError is caught here; other exceptions pass
// to the caller.
bool MaternityRecord::read(const db::Recordset &row, QString *error)
{
    try {
        prenatalDate = columnDate(row, "PrenatalDate");
        vitalSigns = columnFlag(row, "PrenatalVitalSigns");
        ascertain = columnFlag(row, "PrenatalAscertain");
        lmpDate = columnDate(row, "MenstrualHistLMP");
        menarcheAge = columnText(row, "MenarcheAge").trimmed();
        admDiagnosis = columnText(row, "AdmDiagnosis").trimmed();
        benefitsAvailment = availmentOption(columnText(row, "BenefitsAvailment"));
        expectedDeliveryDate = columnDate(row, "ExpectedDeliveryDate");
        deliveryDate = columnDate(row, "DeliveryDate");
        // The same column is read twice, once for its date and once for its time.
        deliveryTime = columnTime(row, "DeliveryDate");
        obstetricIndex = columnText(row, "ObstetricIndex").trimmed();
        aogByLmp = columnText(row, "AOGbyLMP").trimmed();
        deliveryManner = columnText(row, "DeliveryManner").trimmed();
        presentation = columnText(row, "Presentation").trimmed();
        fetalOutcome = columnText(row, "FetalOutcome").trimmed();
        sex = columnText(row, "Sex").trimmed();
        birthWeight = columnText(row, "BirthWeight").trimmed();
        apgarScore = columnText(row, "APGARScore").trimmed();
        postpartumDate = columnDate(row, "PostpartumDate");
        dcrDate = columnDate(row, "DCRDate");
        dcrTime = columnTime(row, "DCRDate");
        readList(row, "ObstetricHist", obstetricHist);
        readTicks(row, "ObstetricRisk", obstetricRisk);
        readTicks(row, "MedSurgRisk", medSurgRisk);
        readList(row, "VisitDate", visitDate, true);
        readList(row, "AOG", aog);
        readList(row, "Weight", weight);
        readList(row, "CR", cardiacRate);
        readList(row, "RR", respiratoryRate);
        readList(row, "BP", bloodPressure);
        readList(row, "Temperature", temperature);
        readTicks(row, "PostpartumCare", postpartumCare);
        // The name is the lookup key for the row, so its spelling has to stay that of the column.
        readList(row, "PospartumRemarks", postpartumRemarks);
    } catch (const ReadError &e) {
        if (error)
            *error = e.text;
        return false;
    }
    return true;
}

QString MaternityRecord::firstItemWithSeparator() const
{
    // A generic lambda, as the arrays differ in size (6, 11 and 7 items). The fourth AOG box is
    // reported as "txtAOG(3)", with the index counted from 0.
    auto check = [](const auto &items, const char *name) -> QString {
        for (size_t k = 0; k < items.size(); ++k)
            if (!fitsList(items[k]))
                return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
        return {};
    };
    // All nine lists are checked before the loop starts; the order here decides which finding is
    // returned.
    for (const QString &found : {check(obstetricHist, "txtObstetricHist"), check(visitDate, "txtVisitDate"), check(aog, "txtAOG"),
                                 check(weight, "txtWeight"), check(cardiacRate, "txtCR"), check(respiratoryRate, "txtRR"),
                                 check(bloodPressure, "txtBP"), check(temperature, "txtTemperature"),
                                 check(postpartumRemarks, "txtPostPartumRemarks")})
        if (!found.isEmpty())
            return found;
    return {};
}

void MaternityRecord::checkTimesHaveDates() const
{
    struct Pair {
        const QDate &date;
        const QTime &time;
        const char *caption, *what, *box;
    };
    // The pairs hold references to the members, so they see the current values. Delivery comes
    // first, so when both times lack a date it is the one refused.
    for (const Pair &p : {Pair{deliveryDate, deliveryTime, "Date of Delivery", "delivery", "dtpDeliveryDate"},
                          Pair{dcrDate, dcrTime, "Date of Discharge", "discharge", "dtpDcrDate"}})
        if (p.time.isValid() && !p.date.isValid())
            throw ui::InputRefused(QStringLiteral("%1: the time of %2 (%3) has no date; type the date of %2.")
                                       .arg(QLatin1String(p.caption), QLatin1String(p.what), p.time.toString(QStringLiteral("hh:mm AP"))),
                                   QString::fromLatin1(p.box));
}

void MaternityRecord::checkMenarcheAge() const
{
    const auto age = ui::readAge(menarcheAge, QStringLiteral("Age of Menarche"), ui::AgeIn::Years);
    if (!age)
        throw ui::InputRefused(age.refusal, QStringLiteral("txtMenarcheAge"));
}

// The index gives both names of a box: k = 1 is the "3rd" consultation in the message and
// "txtVisitDate_1" as the field to find on the screen.
void MaternityRecord::checkVisitDates() const
{
    for (int k = 0; k < kVisits; ++k) {
        const QString field = QStringLiteral("Date of visit of the %1 consultation").arg(consultation(k));
        const auto date = ui::readShortDate(visitDate[size_t(k)], field);
        if (!date)
            throw ui::InputRefused(date.refusal, QStringLiteral("txtVisitDate_%1").arg(k));
    }
}

} // namespace claims::entry
