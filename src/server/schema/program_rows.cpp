// The rows the program itself relies on, which belong neither to the hospital nor to another
// module of the suite: the PhilHealth membership types with the addressees of their transmittal
// letters, the transmittal counter, the "no case rate" package, the case types of the case-type
// transmittals, the reports' descriptions, the default formats of the underpayment letter and the
// hospital settings of the current forms (hospital_settings.cpp). Every database has them from its creation on, sample or not; a database made before they were
// installed gets them at its next start. Rows already there are kept as they are.
#include "platform/db/Connection.h"
#include "platform/db/RowLock.h"
#include "server/Database.h"

namespace server {

namespace {

using db::Connection;

bool isEmpty(Connection &c, const char *table)
{
    // The table is one of the program's own names below, never input.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt() == 0;
}

// The membership types, numbered as the claims keep their member type (1 to 6), each with the two
// addressee lines of its transmittal letter. Installed when the hospital has no type at all.
void installMembershipTypes(Connection &c)
{
    const struct {
        int code;
        const char *name, *addressee;
    } types[] = {
        {1, "SSS", "The Regional Vice-President"},
        {2, "GSIS", "The Regional Vice-President"},
        {3, "OWWA", "The Head, Overseas Workers Program"},
        {4, "INDIGENT", "The Head, Sponsored Program"},
        {5, "INDIVIDUALLY PAYING", "The Head, Individually Paying Program"},
        {6, "NON-PAYING", "The Head, Lifetime Members Program"},
    };
    if (isEmpty(c, "Medicare..tbMedMembershipType"))
        for (const auto &t : types)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName, TransmittalAddress1, TransmittalAddress2) "
                                     "VALUES (?, ?, ?, ?)"),
                      {t.code, QLatin1String(t.name), QLatin1String(t.addressee), QStringLiteral("PhilHealth Regional Office")});
    // The names the claim forms and lists print by the member type's number.
    if (isEmpty(c, "Medicare..tbmedtype"))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbmedtype (code, Name) SELECT TypeCode, TypeName FROM Medicare..tbMedMembershipType"));
}

// The one row of the transmittal counter: every counter holds the next number to give.
void installTransmittalCounter(Connection &c)
{
    if (isEmpty(c, "Medicare..tbMedIndexNumber"))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedIndexNumber (TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, "
                                 "RefiledNumCaseRate, Sequence, YearNow, IndexNumber) VALUES ('1', '1', '1', '1', '1', '1', '0', ?, 0)"),
                  {c.serverToday().year()});
}

// Package 1 is "no case rate" wherever a claim's package is read; the case-rate maintenance numbers
// the hospital's packages from 2 on.
void installNoCaseRate(Connection &c)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = '1'")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, CaseType) "
                                 "VALUES ('1', 'NONE', 1, 1, 0, 0, 0)"));
}

// The case types that the transmittal of the case-type hospitals lists in place of membership types.
void installCaseTypes(Connection &c)
{
    if (!isEmpty(c, "Medicare..tbCaseType"))
        return;
    for (const auto &[code, name] : {std::pair{"1", "Medical"}, {"2", "Surgical"}, {"3", "Voluntary"}})
        c.execute(QStringLiteral("INSERT INTO Medicare..tbCaseType (Code, Name) VALUES (?, ?)"), {QLatin1String(code), QLatin1String(name)});
}

// The description of each report the catalogue's dialogs show, by the key each dialog is given.
void installReportDescriptions(Connection &c)
{
    const struct {
        int key;
        const char *name, *description;
    } descriptions[] = {
        {20, "Medicare Deductions/Claims (In-Patient)", "The in-patients discharged in the period with their charges and PhilHealth deductions."},
        {21, "Medicare Deductions/Claims (Out-Patient)", "The out-patients seen in the period with their charges and PhilHealth deductions."},
        {24, "Medicare Deductions Summary (In-Patient)", "The totals of the in-patients' PhilHealth deductions of the period."},
        {25, "Medicare Deductions Summary (Out-Patient)", "The totals of the out-patients' PhilHealth deductions of the period."},
        {27, "PHIC Summary of Payment", "The PhilHealth payments received in the period by receipt."},
        {29, "Payment Register", "The claims paid under each official receipt, with the amounts posted."},
        {34, "Underpaid Claims", "The claims of the period that PhilHealth paid less than claimed."},
        {35, "Overpaid Claims", "The claims of the period that PhilHealth paid more than claimed."},
        {36, "Fullypaid Claims", "The claims of the period that PhilHealth paid in full."},
        {37, "Unpaid Claims", "The claims of the period that PhilHealth has not paid yet."},
        {39, "Underpaid Claims (Updated)", "The claims transmitted in the period that are underpaid as of today."},
        {40, "Overpaid Claims (Updated)", "The claims transmitted in the period that are overpaid as of today."},
        {41, "Fullypaid Claims (Updated)", "The claims transmitted in the period that are fully paid as of today."},
        {42, "Unpaid Claims (Updated)", "The claims transmitted in the period that are still unpaid today."},
        {73, "Yearly Aging by Member Type", "The receivables of one member type aged by year of discharge."},
        {75, "Yearly Aging of All Patients", "The receivables of all patients aged by year of discharge."},
        {84, "Denied Claims", "The claims of the period that PhilHealth denied, with the reason."},
        {93, "Details of Monthly Transmittal", "Every claim transmitted in the month, by transmittal."},
        {94, "Summary of Monthly Transmittal", "The month's transmittals, totalled by month of discharge."},
        {100, "Doctors Patient With PhilHealth per Doctor", "One doctor's PhilHealth patients of the period."},
        {103, "Admission Logbook", "The PhilHealth admissions of the period, numbered as in the logbook."},
        {127, "Discharges of the Day", "The in-patients discharged on the day, with their PhilHealth membership."},
        {139, "Payment Summary Report",
         "The hospital's PhilHealth payments received in the period, each with its gross, the tax withheld and the net; the doctors' "
         "payments are not listed."},
        {141, "Daily Medicare Summary (In-Patient)", "The in-patients with PhilHealth confined on the day."},
        {142, "Daily Medicare Summary (Out-Patient)", "The out-patients with PhilHealth seen on the day."},
        {149, "Total Medicare Receivable", "What PhilHealth still owes on the claims of the period, by member type."},
        {150, "General Ledger", "The claims, payments and balances of the period in ledger form."},
        {152, "List of Untransmitted Claims", "The claims not yet transmitted, sorted by the last day of submission."},
        {155, "Classification of Medicare Claims", "The month's claims classified by case type and member type."},
        {157, "Monthly Summary Report - Philhealth", "The month's claims and payments summarised by member type."},
        {164, "Payment Collection Received", "The PhilHealth payments received in the period, by member type."},
        {174, "Withholding Tax", "The tax withheld from the PhilHealth payments of the period."},
        {175, "Difference On Package", "The receivable difference between the case rate and what was paid."},
        {176, "Package Payment", "The case-rate payments of the period."},
        {177, "Over Payment (Package)", "The case-rate payments of the period that exceed the claim."},
    };
    for (const auto &d : descriptions)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbReportsDescription WHERE ReportID = ?"), {QString::number(d.key)}).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbReportsDescription (ReportID, Name, Description) VALUES (?, ?, ?)"),
                      {QString::number(d.key), QLatin1String(d.name), QLatin1String(d.description)});
    // A description an earlier version wrote that said what its report does not print takes the
    // present wording; one the hospital reworded stays its own.
    const struct {
        int key;
        const char *earlier;
    } reworded[] = {{139, "The PhilHealth payments of the period with the hospital's and the doctors' shares."}};
    for (const auto &r : reworded)
        for (const auto &d : descriptions)
            if (d.key == r.key)
                c.execute(QStringLiteral("UPDATE Medicare..tbReportsDescription SET Description = ? WHERE ReportID = ? AND Description = ?"),
                          {QLatin1String(d.description), QString::number(r.key), QLatin1String(r.earlier)});
}

// The formats the underpayment letter starts from; the hospital rewords them ("Save New Format").
void installLetterFormats(Connection &c)
{
    if (!isEmpty(c, "Medicare..tbMedDefaultDocument"))
        return;
    const char *formats[][3] = {
        {"A", "Request for reconsideration",
         "The Claims Processing Division\nPhilHealth Regional Office\n\nDear Sir/Madam:\n\nWe respectfully request the reconsideration of the "
         "claim of the patient named below, which was paid less than the benefit computed under the hospital's accreditation. "
         "Attached are the statement of account and the computation of the benefit.\n\nVery truly yours,"},
        {"B", "Deduction of the doctor's fee",
         "The Claims Processing Division\nPhilHealth Regional Office\n\nDear Sir/Madam:\n\nThe payment of the claim below left out the "
         "professional fee of the attending physician, who is accredited for the period of the confinement. We ask that the "
         "physician's share be paid.\n\nVery truly yours,"},
        {"C", "Case rate paid at the lower amount",
         "The Claims Processing Division\nPhilHealth Regional Office\n\nDear Sir/Madam:\n\nThe claim below was paid at the amount of its "
         "second case rate although its first case rate applies. We ask that the difference be paid.\n\nVery truly yours,"},
    };
    for (const auto &f : formats)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDefaultDocument (code, Description, Document) VALUES (?, ?, ?)"),
                  {QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2])});
}

// Any key taken by this program: two workstations starting on one new database install once.
constexpr qint64 kProgramRowsLock = 0x436c61696d5231; // "ClaimR1"

} // namespace

void installProgramRows(Connection &c)
{
    c.transaction([&] {
        db::lockKey(c, kProgramRowsLock);
        installMembershipTypes(c);
        installTransmittalCounter(c);
        installNoCaseRate(c);
        installCaseTypes(c);
        installReportDescriptions(c);
        installLetterFormats(c);
        installHospitalSettings(c);
    });
}

} // namespace server
