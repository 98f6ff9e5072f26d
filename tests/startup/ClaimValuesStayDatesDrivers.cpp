// The drivers of the dates of the stay, the day of admission and the day of discharge: the
// admission's or visit's record leads. Claim form 2 shows its date boxes shut where the record
// holds the dates, with its note, and stores the record's; a direct filer's boxes are his own and
// take the day typed. The computation reads the record and its save brings claim form 2's in line.
// Every reader then shows the one day: claim form 2's screen and print, the computation window,
// Part 4 and 5 and the claim file.
#include "ClaimFactDrivers.h"

#include "support/DateBoxCheck.h"

#include <QDateEdit>

namespace {

using namespace claim_facts_test;

enum class Day { Admission, Discharge };

QString dayText(const QDateTime &when) { return when.isValid() && when.date().year() > 1900 ? when.date().toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
QString dayText(const QVariant &stored) { return dayText(db::toDateTime(stored)); }

// The admission's or visit's record's day (empty where it holds none, and for a direct filer).
QString recordedDay(Fixture &f, const Road &k, Day day)
{
    const QString claim = claimOf(k);
    if (directFiler(k))
        return {};
    const QString table = claim.back().isDigit() ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    return dayText(
        f.conn().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IDNum = ?").arg(day == Day::Admission ? QStringLiteral("AdmDate") : QStringLiteral("DcrDate"), table), {claim}));
}

// The leading home: the record's day (a discharge the record does not hold yet: claim form 2's);
// a direct filer's claim form 2.
QString stored(Fixture &f, const Road &k, Day day)
{
    const QString claim = claimOf(k);
    const char *claimColumn = day == Day::Admission ? "AdmDate" : "dcrdate";
    const QString own = dayText(f.conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(claimColumn)), {claim}));
    const QString recorded = recordedDay(f, k, day);
    return recorded.isEmpty() ? own : recorded;
}

QDateEdit *box(const Entry &e, Day day)
{
    return e.window->findChild<QDateEdit *>(day == Day::Admission ? QStringLiteral("dtpAdm") : QStringLiteral("dtpDcr"));
}

// Claim form 2: the day typed 40 days earlier, saved. Shut where the record holds it (the keys go
// nowhere), a direct filer's taken.
Outcome onClaimForm2(Fixture &f, const Road &k, Filed, Day day)
{
    const QString claim = claimOf(k), before = stored(f, k, day);
    const Entry e = k.entry(claim);
    QDateEdit *date = box(e, day);
    EXPECT_TRUE(date);
    if (!date)
        return {before, {}};
    EXPECT_EQ(dayText(QDateTime(date->date(), QTime(0, 0))), before) << "claim form 2 shows the claim's day";
    const QDate earlier = date->date().addDays(-40);
    QString value = before;
    if (directFiler(k)) {
        // Both days go back, the admission first, so that the stay keeps its length.
        for (const Day each : {Day::Admission, Day::Discharge}) {
            QDateEdit *typed = box(e, each);
            EXPECT_TRUE(typed->isEnabled()) << "a direct filer's dates are his own";
            const QDate back = typed->date().addDays(-40);
            testing_support::clickAndType(typed, 0, back.toString(QStringLiteral("MMddyyyy")));
            EXPECT_EQ(typed->date(), back);
        }
        value = earlier.toString(QStringLiteral("MM/dd/yyyy"));
    } else {
        EXPECT_FALSE(date->isEnabled()) << "the record holds the day";
        EXPECT_TRUE(factsNote(e).contains(QStringLiteral("record's"))) << factsNote(e).toStdString();
    }
    f.saveEntry(e, claim);
    return {value, {}};
}

// The computation's save: it computes from the record's days, and claim form 2's follow them.
Outcome inComputation(Fixture &f, const Road &k, Filed, Day day)
{
    const QString before = stored(f, k, day);
    auto w = f.computation(k);
    f.saveComputation(*w);
    return {before, {}};
}

claim_values_test::Driver driver(Day day)
{
    claim_values_test::Driver d = overEveryRoad([day](Fixture &f, const Road &k) { return stored(f, k, day); });
    d.change[Writer::ClaimForm2] = [day](Fixture &f, const Road &k, Filed s) { return onClaimForm2(f, k, s, day); };
    d.change[Writer::Computation] = [day](Fixture &f, const Road &k, Filed s) { return inComputation(f, k, s, day); };
    d.read[Reader::ClaimForm2Screen] = [day](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        return dayText(QDateTime(box(e, day)->date(), QTime(0, 0)));
    };
    // The day as the form draws it: in its date box, or in the current forms' comb of eight digits.
    d.read[Reader::ClaimForm2Print] = [day](Fixture &f, const Road &k) -> std::optional<QString> {
        const std::optional<QString> drawn = printedValue(f, claimOf(k), day == Day::Admission ? "AdmissionDate" : "DischargeDate");
        static const QRegularExpression comb(QStringLiteral("^(\\d\\d)(\\d\\d)(\\d{4})$"));
        if (const QRegularExpressionMatch m = comb.match(drawn.value_or(QString())); m.hasMatch())
            return QStringLiteral("%1/%2/%3").arg(m.captured(1), m.captured(2), m.captured(3));
        return drawn;
    };
    // Claim form 2's day follows the record's; a direct filer's is his own (no follower).
    d.follower[QStringLiteral("Medicare..tbMedPatient")] = {[day](Fixture &f, const Road &k) -> std::optional<QString> {
        if (recordedDay(f, k, day).isEmpty() || f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claimOf(k)}).toInt() == 0)
            return std::nullopt;
        return dayText(f.conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?")
                                           .arg(day == Day::Admission ? QStringLiteral("AdmDate") : QStringLiteral("dcrdate")),
                                       {claimOf(k)}));
    }};
    // Claim form 2's day as an earlier version could leave it, a day off the record's (where the
    // record holds the day).
    d.apart[QStringLiteral("Medicare..tbMedPatient")] = [day](Fixture &f, const Road &k) {
        if (directFiler(k))
            return;
        const QString column = day == Day::Admission ? QStringLiteral("AdmDate") : QStringLiteral("dcrdate");
        const QDateTime now = db::toDateTime(f.conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(column), {claimOf(k)}));
        if (now.isValid() && now.date().year() > 1900 && !recordedDay(f, k, day).isEmpty())
            f.conn().execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(column), {now.addDays(-1), claimOf(k)});
    };
    // The in-patient window shows both days, the out-patient window the visit's.
    d.read[Reader::ComputationWindow] = [day](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation)
            return std::nullopt;
        const bool in = k.kind() == claims::computation::PatientKind::InPatient;
        if (!in && day == Day::Discharge)
            return std::nullopt;
        auto w = f.computation(k);
        const int label = !in ? 3 : day == Day::Admission ? 1 : 2;
        return w->findChild<QLabel *>(QStringLiteral("lblPatInfo_%1").arg(label))->text().trimmed();
    };
    // Part V (report 37) of the newer claim form 2, whose heading states the stay.
    d.read[Reader::Part45] = [day](Fixture &f, const Road &k) -> std::optional<QString> {
        reports::ReportRequest r;
        r.WhatReport = 37;
        r.MedicType = QStringLiteral("2");
        r.IdNum = claimOf(k);
        reports::LoadedReport page = reports::openRequestedReport(r, f.conn());
        EXPECT_TRUE(page.report) << "Part V";
        if (!page.report)
            return std::nullopt;
        reports::pointTablesAtDatabase(page);
        const std::optional<QString> shown = printedAfter(testing_support::printedTexts(page.report->document()),
                                                          day == Day::Admission ? QStringLiteral("Admitted:") : QStringLiteral("Discharged:"));
        if (!shown)
            return std::nullopt;
        return shown->left(10);
    };
    d.read[Reader::ClaimFile] = [day](Fixture &f, const Road &k) -> std::optional<QString> {
        const std::optional<QString> sent = claimFileValue(f, claimOf(k), "CF2", day == Day::Admission ? "pAdmissionDate" : "pDischargeDate");
        if (!sent)
            return std::nullopt;
        return QString(*sent).replace(QLatin1Char('-'), QLatin1Char('/'));
    };
    return d;
}

const claim_values_test::Registered admissionDate{"admissionDate", [] { return driver(Day::Admission); }};
const claim_values_test::Registered dischargeDate{"dischargeDate", [] { return driver(Day::Discharge); }};

} // namespace
