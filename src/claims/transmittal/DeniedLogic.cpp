/*
 * Reads, checks and saves the denial details of one claim. LoadInfo reads the row and notes it in
 * shown_ with its claim in shownId_, and save runs the update through that noted record so that it
 * can be compared with what is stored. A save for a claim other than the one last loaded therefore
 * has no noted details behind it. Date texts pass through isEmptyBox, so a blank date box is valid
 * and goes out as an empty argument.
 */
#include "claims/transmittal/DeniedLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace claims::transmittal {

namespace {
bool isEmptyBox(const QString &text)
{
    // A text of length zero also counts as empty, as the loop then finds nothing to refuse.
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
    // The limit itself is allowed: 01/01/1995 passes and 12/31/1994 does not.
    return d.isValid() && d >= QDate(1995, 1, 1);
}

QString DeniedLogic::dateArgument(const QString &text) { return isEmptyBox(text) ? QString() : text.trimmed(); }

DeniedLogic::Info DeniedLogic::LoadInfo(const QString &idNum)
{
    const QString id = idNum.trimmed();
    // The reader captures this and reads through c_, so shown_ relies on this object staying where
    // it is.
    shown_ = db::LoadedRows(QStringLiteral("the denial of claim %1").arg(id), QStringLiteral("Medicare..tbMedPatient"),
                            [this, id](db::Connection &) { return shownInfo(id, readInfo(id)); });
    shownId_ = id;
    const Info info = readInfo(id);
    // The details returned are the very ones noted, so a later save is compared with what the
    // caller received.
    shown_.note(shownInfo(id, info));
    return info;
}

db::ShownRows DeniedLogic::shownInfo(const QString &idNum, const Info &i)
{
    db::ShownRecord r{QStringLiteral("Claim %1").arg(idNum), {}};
    r.add(QStringLiteral("the date denied"), i.dateDenied)
        .add(QStringLiteral("the reason for denial"), i.reasonDenied)
        .add(QStringLiteral("the date of appeal"), i.dateAppeal)
        .add(QStringLiteral("the date approved"), i.dateApproved)
        .add(QStringLiteral("the date denied again"), i.dateDeniedMain)
        .add(QStringLiteral("the reason denied again"), i.reasonDeniedMain);
    return {r};
}

DeniedLogic::Info DeniedLogic::readInfo(const QString &idNum)
{
    Info info;
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_DeniedInfo"), {idNum.trimmed()});
    // A claim without a record gives six empty texts, not an error.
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
    // Stands in for shown_ when another claim, or none, was loaded last; the details of one claim
    // must not be compared with those of another.
    db::LoadedRows unshown;
    (shownId_ == idNum.trimmed() ? shown_ : unshown).save(c_, [&] {
        c_.call(QStringLiteral("Medicare..Medic_UpdateINFODenied"),
                {idNum.trimmed(), dateArgument(i.dateDenied), i.reasonDenied, dateArgument(i.dateAppeal), dateArgument(i.dateApproved),
                 dateArgument(i.dateDeniedMain), i.reasonDeniedMain});
    });
}

void DeniedLogic::markPrinted(const QString &idNum, Letter letter)
{
    c_.execute(letter == Letter::RTH ? QStringLiteral("UPDATE Medicare..tbMedPatient SET isLetterPrintedRTH = 1 WHERE IDNum = ?")
                                     : QStringLiteral("UPDATE Medicare..tbMedPatient SET isLetterPrinted = 1 WHERE IDNum = ?"),
               {idNum.trimmed()});
}

} // namespace claims::transmittal
