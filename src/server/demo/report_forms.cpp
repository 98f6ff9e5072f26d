// Sample data the report codes of the claim forms, ledgers and operational reports read: a room
// rate per room class, the radiotherapy and chemotherapy flags of two stays, and an activity-log line per paid claim. All of it is made up.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace server::demo {

namespace {

void seedReportForms(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    // the daily rate of each room the summarized statement prints
    const db::Recordset rooms = c.open(QStringLiteral("SELECT RoomID FROM Patient_Data..tbRoom ORDER BY RoomID"));
    for (int r = 0; r < rooms.RecordCount(); ++r)
        c.execute(QStringLiteral("UPDATE Patient_Data..tbRoom SET RoomRate = ? WHERE RoomID = ?"),
                  {amountValue(php(1200 + 300 * r)), rooms.valueAt(r, 0)});
    // one radiotherapy and one chemotherapy stay for the programme ledgers
    const db::Recordset stays = c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient ORDER BY IDNum LIMIT 2"));
    for (int r = 0; r < stays.RecordCount(); ++r)
        c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET %1 = ? WHERE IDNum = ?").arg(r == 0 ? QStringLiteral("IsRadiotherapy") : QStringLiteral("IsChemo")),
                  {true, stays.valueAt(r, 0)});
    // the print of claim form 2 of each paid claim, in the activity log (patient logs)
    const db::Recordset paid = c.open(QStringLiteral("SELECT DISTINCT IDNum FROM Medicare..tbMedPayment ORDER BY IDNum"));
    for (int r = 0; r < paid.RecordCount(); ++r)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (userid, remarks, loginperiod, IDNum) VALUES (?, ?, ?, ?)"),
                  {QStringLiteral("SAMPLE"), QStringLiteral("Print Claim Form 2 Part II & III"), daysAgo(today, 2, 9), paid.valueAt(r, 0)});
}

const SeedRegistrar kReportForms(450, "sample report data: room rates, programme stays, print log", &seedReportForms);

} // namespace

} // namespace server::demo
