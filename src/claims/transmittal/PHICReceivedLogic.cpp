#include "claims/transmittal/PHICReceivedLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace claims::transmittal {

PHICReceivedLogic::Received PHICReceivedLogic::LoadReceivedInfo(const QString &idNum)
{
    Received r;
    const db::Recordset rs = c_.open(QStringLiteral("SELECT TagRefiled, PHICReceived FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    if (rs.RecordCount() == 0)
        return r;
    r.refiled = rs.toInt(QStringLiteral("TagRefiled")) == 1;
    const QDate d = rs.toDateTime(QStringLiteral("PHICReceived")).date();
    if (d.isValid() && d.year() > 1900)
        r.stored = d;
    return r;
}

bool PHICReceivedLogic::save(const QString &idNum, const QDate &received, const QDate &refiledReceived)
{
    const bool refiled = LoadReceivedInfo(idNum).refiled;
    if (refiled)
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICRefiledReceived = ? WHERE IDNum = ?"), {QDateTime(refiledReceived, QTime(0, 0)), idNum});
    else
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PHICReceived = ? WHERE IDNum = ?"), {QDateTime(received, QTime(0, 0)), idNum});
    return refiled;
}

} // namespace claims::transmittal
