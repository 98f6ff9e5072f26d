/*
 * Reads and records a claim's return to hospital, kept in the claim's own row of
 * Medicare..tbMedPatient under the isTagRTH tag. LoadReturn reads the reasons, date and remarks
 * and notes the same row in shown_, with the claim's number in shownId_. UpdateRTH saves through
 * that note, so a change made elsewhere since the load is caught; it therefore relies on
 * LoadReturn having run for the same claim. LoadInfo stands apart and only fills the header
 * labels.
 */
#include "claims/transmittal/DeferredClaimsLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace claims::transmittal {

namespace {
// A date in 1900 or earlier counts as unset: 1900-01-01 gives an empty text, 2024-03-05 gives
// "03/05/2024".
QString mdy(const QDateTime &d) { return d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
// Gives the name with a leading blank, as in " CRUZ, ANA REYES"; LoadInfo takes that blank off
// again for an out-patient.
QString fullName(const db::Recordset &rs)
{
    return QStringLiteral(" ") + rs.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") + rs.text(QStringLiteral("FirstName")).trimmed() +
           QStringLiteral(" ") + rs.text(QStringLiteral("MiddleName")).trimmed();
}
} // namespace

DeferredClaimsLogic::Header DeferredClaimsLogic::LoadInfo(const QString &idNum)
{
    Header h;
    bool numeric = false;
    // Only the flag matters here: "12345" is looked up among in-patients, while "12345A" or an
    // empty text goes to out-patients.
    idNum.toLongLong(&numeric);
    // A table name cannot be a bound parameter, so it is put into the text from these two
    // literals; the number itself stays bound.
    const QString table = numeric ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const db::Recordset rs = c_.open(QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, m.LastName, m.FirstName, m.MiddleName FROM %1 p "
                                                    "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                         .arg(table),
                                     {idNum});
    if (rs.RecordCount() == 0)
        return h;
    h.name = fullName(rs);
    const QDateTime adm = rs.toDateTime(QStringLiteral("AdmDate"));
    if (numeric) {
        h.idNum = QStringLiteral(" ") + rs.text(QStringLiteral("IDNum"));
        if (!mdy(adm).isEmpty())
            h.admDate = QStringLiteral(" ") + mdy(adm);
        // A discharge shows only when it follows the admission.
        const QDateTime dcr = rs.toDateTime(QStringLiteral("DcrDate"));
        // Times count in the comparison: admitted at 08:00 and discharged at 15:00 the same day
        // shows a discharge, two equal times show none.
        if (!mdy(dcr).isEmpty() && !mdy(adm).isEmpty() && dcr > adm)
            h.dcrDate = QStringLiteral(" ") + mdy(dcr);
    } else {
        // The in-patient texts carry a leading blank and the out-patient ones do not, so the blank
        // from fullName is cut.
        h.name = h.name.mid(1);
        h.idNum = rs.text(QStringLiteral("IDNum"));
        h.admDate = h.dcrDate = mdy(adm);
    }
    return h;
}

QString DeferredClaimsLogic::LoadOtherInfo(const QString &idNum)
{
    return db::valueText(c_.scalar(QStringLiteral("SELECT RTHreason FROM Medicare..tbMedPatient WHERE IDNum = ? AND isTagRTH = 1"), {idNum}));
}

std::optional<DeferredClaimsLogic::Recorded> DeferredClaimsLogic::CheckRTH(const QString &idNum)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT RTHDate, RTHRemarks FROM Medicare..tbMedPatient WHERE IDNum = ? AND isTagRTH = 1"), {idNum});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    const QDate date = rs.toDateTime(QStringLiteral("RTHDate")).date();
    // A tagged claim without a usable date still gives a result, with an invalid date beside its
    // remarks; nullopt is kept for a claim that is not tagged.
    return Recorded{date.isValid() && date.year() > 1900 ? date : QDate(), rs.text(QStringLiteral("RTHRemarks"))};
}

// Builds the labelled values that the save compares, and LoadReturn hands it over as the reader of
// the row. The date enters as its day only, so a different time on the same day is no change.
db::ShownRows DeferredClaimsLogic::shownReturn(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs =
        c.open(QStringLiteral("SELECT COALESCE(isTagRTH, 0) AS isTagRTH, RTHDate, RTHRemarks, RTHreason FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    if (rs.isEmpty())
        return {};
    const bool tagged = rs.toInt(QStringLiteral("isTagRTH")) == 1;
    db::ShownRecord r{QStringLiteral("Claim %1").arg(idNum), {}};
    r.add(QStringLiteral("its return to hospital"), tagged ? QStringLiteral("recorded") : QStringLiteral("not recorded"));
    // The date and remarks show only for a recorded return; the reasons in every case.
    r.add(QStringLiteral("the date returned"), tagged ? mdy(rs.toDateTime(QStringLiteral("RTHDate"))) : QString())
        .add(QStringLiteral("the reason"), tagged ? rs.text(QStringLiteral("RTHreason")).trimmed() : QString())
        .add(QStringLiteral("the remarks"), tagged ? rs.text(QStringLiteral("RTHRemarks")).trimmed() : QString());
    return {r};
}

std::pair<QString, std::optional<DeferredClaimsLogic::Recorded>> DeferredClaimsLogic::LoadReturn(const QString &idNum)
{
    const QString id = idNum.trimmed();
    std::pair<QString, std::optional<Recorded>> shown;
    // The reader holds its own copy of the number, since shown_ keeps it after this call has
    // ended.
    shown_ = db::LoadedRows(QStringLiteral("the return to hospital of claim %1").arg(id), QStringLiteral("Medicare..tbMedPatient"),
                            [id](db::Connection &c) { return shownReturn(c, id); });
    // The values for the window and the note for the later check are read in one transaction, so
    // both describe the same state of the row.
    c_.readTransaction([&] {
        shown = {LoadOtherInfo(idNum), CheckRTH(idNum)};
        shown_.note(c_);
    });
    shownId_ = id;
    return shown;
}

void DeferredClaimsLogic::UpdateRTH(const QString &idNum, const QDate &date, const QString &remarks, const QString &reason)
{
    const QString id = idNum.trimmed();
    // The note applies only to the claim it was taken for. With 123 loaded, saving 123 is checked
    // against it, while saving 456 goes through an empty LoadedRows instead of being compared with
    // another claim's values.
    db::LoadedRows unshown;
    (shownId_ == id ? shown_ : unshown).save(c_, [&] {
        // The stored texts and the stored date below must be read before the UPDATE overwrites
        // them, because they decide whether a NULL or a time of day is kept.
        const QVariantList texts = db::keptBlanks(c_, QStringLiteral("Medicare..tbMedPatient"), {QStringLiteral("RTHRemarks"), QStringLiteral("RTHreason")},
                                                  {remarks.trimmed(), reason.trimmed()}, QStringLiteral("IDNum = ?"), {id});
        const QVariant stored = c_.scalar(QStringLiteral("SELECT RTHDate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isTagRTH = 1, RTHDate = ?, RTHRemarks = ?, RTHreason = ? WHERE IDNum = ?"),
                   {db::keptDay(stored, date), texts.value(0), texts.value(1), id});
    });
}

} // namespace claims::transmittal
