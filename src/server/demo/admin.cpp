// Sample data of the administrator's windows: the clerk's right to recompute, the hospital's own
// company account, the active signatory, claims tagged for purging in each category, a member and
// an employer that no claim names, and a claim's activity in the log. Clearly sample data.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace {

using server::demo::daysAgo;

void seedAdmin(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    // The clerk may recompute (the user-rights screen can withdraw it).
    c.execute(QStringLiteral("UPDATE Medicare..tbMedUserSetting SET Status = 1 WHERE EmployeeID = 'CLERK01' AND MenuID = '211'"));

    // The hospital's own account, which the hospital information shows with its company name.
    const QString account = c.scalar(QStringLiteral("SELECT AccountNum FROM Medicare..tbMedHospital LIMIT 1")).toString();
    if (!account.isEmpty() && c.scalar(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCompany WHERE AccountNumber = ?"), {account}).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES (?, ?)"),
                  {account, QStringLiteral("SAMPLE GENERAL HOSPITAL (OWN ACCOUNT)")});

    // One active signatory, the one the transmittal letters print.
    const db::Recordset first =
        c.open(QStringLiteral("SELECT SignatoryID, Name, Designation FROM Medicare..tbMedSignatory ORDER BY SignatoryID LIMIT 1"));
    if (!first.isEmpty()) {
        c.execute(QStringLiteral("UPDATE Medicare..tbMedSignatory SET Active = 1 WHERE SignatoryID = ?"), {first.value(0)});
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedReportSignatory"));
        // Tied to its code, as the signatory window's activation ties it.
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity, SignatoryID) VALUES (?, ?, ?)"),
                  {first.value(1), first.value(2), first.value(0)});
    }

    // The last claim of each purge category (fully paid, paid beyond the benefit, underpaid,
    // denied) is tagged for purging.
    for (int category = 1; category <= 4; ++category) {
        const db::Recordset listed = c.call(QStringLiteral("Medicare..Medic_PatientLoadForPurging"),
                                            {QDate(2000, 1, 1), today, category, QString()});
        if (!listed.isEmpty())
            c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET ForPurging = 1, UpdateUserID = 'SUP01' WHERE IDNum = ?"),
                      {listed.valueAt(listed.RecordCount() - 1, QStringLiteral("IDNum"))});
    }

    // A member and an employer that nothing names: the deletion window removes them.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress, ContactNum) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("SAMPLE-EMP-099"), QStringLiteral("SAMPLE CLOSED BAKERY"), QStringLiteral("Calamba City, Laguna"), QString()});
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, MemberSex) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("99-000000099-9"), QStringLiteral("S"), QStringLiteral("SAMPLEDUPE"), QStringLiteral("DUPLICATE"),
               QStringLiteral("ENTRY"), QStringLiteral("F")});

    // A claim's road through the program, as the activity log keeps it.
    const QVariant claim = c.scalar(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual ORDER BY IDNum LIMIT 1"));
    if (claim.isValid()) {
        const struct {
            const char *user, *remarks;
            int daysAgo, hour;
        } steps[] = {{"CLERK01", "Open PhilHealth Form1 Entry", 6, 9},  {"CLERK01", "Open Automatic Computation", 5, 10},
                     {"CLERK01", "Click Save Computation", 5, 11},      {"CLERK02", "Open PhilHealth Data Entry", 4, 14},
                     {"CLERK02", "Print Claim Form 2", 4, 15}};
        for (const auto &s : steps)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)"),
                      {QLatin1String(s.user), QLatin1String(s.remarks), daysAgo(today, s.daysAgo, s.hour), claim});
    }
}

const server::SeedRegistrar kAdmin(500, "sample rights, signatory, purge tags, unused member and activity log of the administrator's windows",
                                   &seedAdmin);

} // namespace
