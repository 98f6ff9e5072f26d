// Sample data of the second and third report windows: two claims of the sample month that
// PhilHealth returned to the hospital, one of them refiled and received again. Every name and
// number is made up.
#include "platform/db/Connection.h"
#include "server/Database.h"

#include <algorithm>

namespace server::demo {

namespace {

void seedReturnedClaims(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    const char *reasons[][2] = {{"7005", "INCOMPLETE ATTACHMENTS: NO OPERATIVE RECORD"}, {"7010", "MEMBER NOT ELIGIBLE ON THE DATE OF ADMISSION"}};
    for (const auto &[id, reason] : reasons) {
        const db::Recordset claim =
            c.open(QStringLiteral("SELECT TransDate, isTagRTH FROM Medicare..tbMedPatient WHERE IDNum = ? AND TransDate IS NOT NULL"), {QString::fromLatin1(id)});
        if (claim.isEmpty() || claim.toInt(QStringLiteral("isTagRTH")) == 1)
            continue;
        QDate returned = claim.toDate(QStringLiteral("TransDate")).addDays(7);
        if (returned > today)
            returned = today;
        // as the returned-claims window tags a claim
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isTagRTH = 1, RTHDate = ?, RTHRemarks = ?, RTHreason = ? WHERE IDNum = ?"),
                  {QDateTime(returned, QTime(10, 0)), QStringLiteral("Returned with the transmittal's acknowledgement"), QString::fromLatin1(reason),
                   QString::fromLatin1(id)});
    }
    // The first is refiled and PhilHealth received it again.
    const QDate returned = db::toDateTime(c.scalar(QStringLiteral("SELECT RTHDate FROM Medicare..tbMedPatient WHERE IDNum = '7005' AND isTagRTH = 1"))).date();
    if (!returned.isValid())
        return;
    const QDate refiled = std::min(today, returned.addDays(3));
    c.call(QStringLiteral("Medicare..Medic_UpdateTransmittal"), {QStringLiteral("7005"), QStringLiteral("CLERK01"), refiled.toString(QStringLiteral("MM/dd/yyyy")), 1, 1, QStringLiteral("A")});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICRefiledReceived = ? WHERE IDNum = '7005'"), {QDateTime(std::min(today, refiled.addDays(2)), QTime(9, 0))});
}

const SeedRegistrar kReturned(470, "sample claims returned to the hospital and refiled", &seedReturnedClaims);

} // namespace

} // namespace server::demo
