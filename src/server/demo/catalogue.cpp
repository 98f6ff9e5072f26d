// Sample data of the report catalogue: the description of every report the catalogue names by
// key, the hospital's operating-room sections, and in-patients without PhilHealth claims in the
// sample month (admitted, discharged and still confined) for the monthly summary of activities.
// Every name and number is made up.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

bool missing(db::Connection &c, const QString &sql, const QString &key) { return c.scalar(sql, {key}).toInt() == 0; }

void seedCatalogue(db::Connection &c, const SampleOptions &)
{
    // The reports' descriptions by the keys the catalogue's commands give their dialogs.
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
        {139, "Payment Summary Report", "The PhilHealth payments of the period with the hospital's and the doctors' shares."},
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
        if (missing(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbReportsDescription WHERE ReportID = ?"), QString::number(d.key)))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbReportsDescription (ReportID, Name, Description) VALUES (?, ?, ?)"),
                      {QString::number(d.key), QString::fromLatin1(d.name), QString::fromLatin1(d.description)});

    // The sections of the operating room (and one of the laboratory, which the report leaves out).
    const char *sections[][3] = {{"01", "MAJOR OPERATING ROOM", "OR"}, {"02", "MINOR OPERATING ROOM", "OR"}, {"03", "DELIVERY ROOM", "OR"}, {"L1", "CLINICAL LABORATORY", "LB"}};
    for (const auto &s : sections)
        if (missing(c, QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoSection WHERE SectionID = ?"), QString::fromLatin1(s[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoSection (SectionID, SectionName, RevenueID) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]), QString::fromLatin1(s[2])});

    // In-patients of the sample month without a PhilHealth claim: five discharged in the month,
    // two admitted in it and still confined, one carried over from the month before.
    const QDate today = c.serverToday();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const struct {
        const char *id, *hospNum, *last, *first;
        int admittedDay, stay; // day of the sample month (0: the last day of the month before); stay < 0: still confined
    } stays[] = {{"8001", "HR-8001", "AQUINO", "ROSA", 2, 3},   {"8002", "HR-8002", "BELTRAN", "MARIO", 5, 2}, {"8003", "HR-8003", "CRUZ", "LINDA", 9, 4},
                 {"8004", "HR-8004", "DIZON", "PEDRO", 14, 1}, {"8005", "HR-8005", "ENRIQUEZ", "NORA", 20, 3}, {"8006", "HR-8006", "FERRER", "OSCAR", 24, -1},
                 {"8007", "HR-8007", "GOMEZ", "TERESA", 26, -1}, {"8008", "HR-8008", "HALILI", "VICTOR", 0, -1}};
    for (const auto &s : stays) {
        if (!missing(c, QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE IDNum = ?"), QString::fromLatin1(s.id)))
            continue;
        const QDateTime admitted(first.addDays(s.admittedDay - 1), QTime(10, 0));
        const QVariant discharged = s.stay < 0 ? QVariant() : QVariant(QDateTime(admitted.date().addDays(s.stay), QTime(14, 0)));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES (?, ?, ?, 'SAMPLE', 'F')"),
                  {QString::fromLatin1(s.hospNum), QString::fromLatin1(s.last), QString::fromLatin1(s.first)});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, 'W-210')"),
                  {QString::fromLatin1(s.id), QString::fromLatin1(s.hospNum), admitted, discharged});
    }
}

} // namespace

const SeedRegistrar kCatalogue(460, "sample report descriptions, operating-room sections and the month's patients without claims", &seedCatalogue);

} // namespace server::demo
