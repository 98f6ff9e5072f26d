#include "claims/transmittal/DeniedLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace claims::transmittal {

namespace {
bool isEmptyBox(const QString &text)
{
    for (QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('/') && ch != QLatin1Char('_'))
            return false;
    return true;
}
} // namespace

bool DeniedLogic::ValidDate(const QString &text)
{
    if (isEmptyBox(text))
        return true;
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
    return d.isValid() && d >= QDate(1995, 1, 1);
}

QString DeniedLogic::dateArgument(const QString &text) { return isEmptyBox(text) ? QString() : text.trimmed(); }

DeniedLogic::Info DeniedLogic::LoadInfo(const QString &idNum)
{
    Info info;
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_DeniedInfo"), {idNum.trimmed()});
    if (rs.RecordCount() == 0)
        return info;
    info.dateDenied = rs.text(QStringLiteral("DateDenied"));
    info.reasonDenied = rs.text(QStringLiteral("ReasonDenied"));
    info.dateAppeal = rs.text(QStringLiteral("DateAppealMain"));
    info.dateApproved = rs.text(QStringLiteral("DateApproved"));
    info.dateDeniedMain = rs.text(QStringLiteral("DateDeniedMain"));
    info.reasonDeniedMain = rs.text(QStringLiteral("ReasonDeniedMain"));
    return info;
}

void DeniedLogic::save(const QString &idNum, const Info &i)
{
    c_.call(QStringLiteral("Medicare..Medic_UpdateINFODenied"),
            {idNum.trimmed(), dateArgument(i.dateDenied), i.reasonDenied, dateArgument(i.dateAppeal), dateArgument(i.dateApproved),
             dateArgument(i.dateDeniedMain), i.reasonDeniedMain});
}

void DeniedLogic::markPrinted(const QString &idNum, Letter letter)
{
    c_.execute(letter == Letter::RTH ? QStringLiteral("UPDATE Medicare..tbMedPatient SET isLetterPrintedRTH = 1 WHERE IDNum = ?")
                                     : QStringLiteral("UPDATE Medicare..tbMedPatient SET isLetterPrinted = 1 WHERE IDNum = ?"),
               {idNum.trimmed()});
}

} // namespace claims::transmittal
