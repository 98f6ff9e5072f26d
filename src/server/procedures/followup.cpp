// The procedures of the claim follow-up windows: transmitted and untransmitted claims and their
// receipt by PhilHealth, the form 1 cancellation list, the denial lists and updates, the denial
// details, the claim status list and the quality-objective table. Each returns its columns in
// the order the windows bind them.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/KeptRow.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Procedures.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"
#include "shared/Receivables.h"

#include <QDate>

namespace {

using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

bool isUnset(const QDate &d) { return !d.isValid() || d.year() <= 1900; }
QString dateText(const QVariant &v)
{
    const QDate d = db::toDateTime(v).date();
    return isUnset(d) ? QString() : d.toString(QStringLiteral("MM/dd/yyyy"));
}
QString nameOf(const QVariant &last, const QVariant &first, const QVariant &middle)
{
    QString name = last.toString().trimmed();
    const QString given = (first.toString().trimmed() + QLatin1Char(' ') + middle.toString().trimmed()).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}
// The membership-type argument: a position "1".."n"; empty, blank or "0" means every type.
QString typeArg(const QVariantList &a, int index)
{
    const QString t = argText(a, index).trimmed();
    return t == QLatin1String("0") ? QString() : t;
}
QDateTime dayStart(const QVariant &v) { return QDateTime(db::toDateTime(v).date(), QTime(0, 0)); }
QDateTime dayEnd(const QVariant &v) { return QDateTime(db::toDateTime(v).date(), QTime(23, 59, 59)); }

const QString kClaimColumns = QStringLiteral(
    "t.IDNum, t.LastName, t.FirstName, t.MiddleName, t.PatientName, t.MemberNumber, t.MemberType, t.TransDate, t.PHICReceived, "
    "m.LastName AS MLast, m.FirstName AS MFirst, m.MiddleName AS MMiddle, y.Name AS TypeName "
    "FROM Medicare..tbMedPatient t LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = t.MemberNumber "
    "LEFT JOIN Medicare..tbmedtype y ON CAST(y.code AS TEXT) = TRIM(t.MemberType) ");

QString patientName(const Recordset &rs, int r)
{
    const QString n = nameOf(rs.valueAt(r, QStringLiteral("LastName")), rs.valueAt(r, QStringLiteral("FirstName")),
                             rs.valueAt(r, QStringLiteral("MiddleName")));
    return n.isEmpty() ? rs.valueAt(r, QStringLiteral("PatientName")).toString().trimmed() : n;
}
QString memberName(const Recordset &rs, int r)
{
    return nameOf(rs.valueAt(r, QStringLiteral("MLast")), rs.valueAt(r, QStringLiteral("MFirst")), rs.valueAt(r, QStringLiteral("MMiddle")));
}

// Medic_GetClaimsTransmitted (first date, last date, mode, membership type). Modes 1 and 3 list
// the claims transmitted in the range, 2 and 4 the claims discharged in the range and not yet
// transmitted (1 and 2 over every type); columns Adm. #, patient, member, member number, date
// transmitted, member type. Mode 5 lists the claims transmitted in the range for the receipt
// list: a blank mark column, the six, the received date, "1" when received, and the mark "0".
Recordset getClaimsTransmitted(Connection &c, const QVariantList &a)
{
    const QString mode = argText(a, 2).trimmed();
    const QString type = (mode == QLatin1String("1") || mode == QLatin1String("2")) ? QString() : typeArg(a, 3);
    const bool transmitted = mode != QLatin1String("2") && mode != QLatin1String("4");
    QString sql = QStringLiteral("SELECT ") + kClaimColumns;
    QVariantList params{dayStart(a.value(0)), dayEnd(a.value(1))};
    sql += transmitted ? QStringLiteral("WHERE t.TransDate >= ? AND t.TransDate <= ?")
                       : QStringLiteral("WHERE t.TransDate IS NULL AND t.dcrdate >= ? AND t.dcrdate <= ?");
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND TRIM(t.MemberType) = ?");
        params << type;
    }
    sql += QStringLiteral(" ORDER BY t.LastName, t.FirstName, t.IDNum");
    const Recordset rs = c.open(sql, params);
    const bool receipt = mode == QLatin1String("5");
    Recordset out(receipt ? QStringList{QStringLiteral("Mark"), QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("MemberName"),
                                        QStringLiteral("MemberNumber"), QStringLiteral("TransDate"), QStringLiteral("MemberType"),
                                        QStringLiteral("PHICReceived"), QStringLiteral("Received"), QStringLiteral("Tagged")}
                          : QStringList{QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("MemberName"),
                                        QStringLiteral("MemberNumber"), QStringLiteral("TransDate"), QStringLiteral("MemberType")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QVariantList row{rs.valueAt(r, QStringLiteral("IDNum")).toString(), patientName(rs, r), memberName(rs, r),
                         rs.valueAt(r, QStringLiteral("MemberNumber")).toString(), dateText(rs.valueAt(r, QStringLiteral("TransDate"))),
                         rs.valueAt(r, QStringLiteral("TypeName")).toString()};
        if (receipt) {
            const QString received = dateText(rs.valueAt(r, QStringLiteral("PHICReceived")));
            row.prepend(QString());
            row << received << (received.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")) << QStringLiteral("0");
        }
        out.addRow(row);
    }
    return out;
}

// Medic_SearchListWithPHIC (last-name prefix, may be empty): the claims with a form 1: a blank
// mark column, member number, Adm. #, patient, member, submitted date, the cancellation reason
// and "1" when the form 1 is cancelled.
Recordset searchListWithPHIC(Connection &c, const QVariantList &a)
{
    QString sql = QStringLiteral("SELECT f.Form1Date, f.CancelledRemarks, f.Cancelled, ") + kClaimColumns +
                  QStringLiteral("JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum WHERE 1 = 1");
    QVariantList params;
    const QString search = argText(a, 0).trimmed();
    if (!search.isEmpty())
        sql += QStringLiteral(" AND ") + db::startsWith(QStringLiteral("t.LastName"), search.toUpper(), params);
    sql += QStringLiteral(" ORDER BY t.LastName, t.FirstName, t.IDNum");
    const Recordset rs = c.open(sql, params);
    Recordset out({QStringLiteral("Mark"), QStringLiteral("MemberNumber"), QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                   QStringLiteral("MemberName"), QStringLiteral("SubmittedDate"), QStringLiteral("Remarks"), QStringLiteral("Cancelled")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({QString(), rs.valueAt(r, QStringLiteral("MemberNumber")).toString(), rs.valueAt(r, QStringLiteral("IDNum")).toString(),
                    patientName(rs, r), memberName(rs, r), dateText(rs.valueAt(r, QStringLiteral("Form1Date"))),
                    rs.valueAt(r, QStringLiteral("CancelledRemarks")).toString(),
                    rs.valueAt(r, QStringLiteral("Cancelled")).toString().trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")});
    return out;
}

// The transmitted claims not yet denied, with their hospital claim (the PhilHealth share of the
// computation) and the payments received, as the claim's payment list judges them
// (shared::ClaimAccount: the tax withheld counted; under a case rate the doctors' fees and their
// payments too), for the denial lists: "1" unpaid, "2" under-paid with a breakdown of the
// payment, "0" under-paid without one. Any other code lists nothing.
struct DeniedRow {
    QString id, name, memberNumber, hospNum, discharged;
    Money claim, payments, roomBoard, drugs, others, operatingRoom;
    Money balance() const { return claim - payments; }
};
QVector<DeniedRow> deniedRows(Connection &c, const QString &code)
{
    QVector<DeniedRow> rows;
    if (code != QLatin1String("0") && code != QLatin1String("1") && code != QLatin1String("2"))
        return rows;
    const Recordset rs = c.open(QStringLiteral(
        "SELECT t.IDNum, t.HospNum, t.LastName, t.FirstName, t.MiddleName, t.PatientName, t.MemberNumber, t.dcrdate, "
        "a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR, HospitalPart(t.IDNum) AS HospitalPart, "
        "(SELECT COALESCE(SUM(COALESCE(p.Amount, 0) + COALESCE(p.Tax, 0)), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS Paid, "
        "(SELECT COALESCE(SUM(COALESCE(d.MedicarePF, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS PF, "
        "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS DoctorsPaid, a.PackageID, "
        "(SELECT COALESCE(SUM(p.RoomBoardAmt), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS PaidRB, "
        "(SELECT COALESCE(SUM(p.DrugAmt), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS PaidDrugs, "
        "(SELECT COALESCE(SUM(p.OthersAmt), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS PaidOthers "
        "FROM Medicare..tbMedPatient t JOIN Medicare..tbMedActual a ON a.IDNum = t.IDNum "
        "WHERE t.TransDate IS NOT NULL AND COALESCE(t.isDenied, 0) = 0 ORDER BY t.LastName, t.FirstName, t.IDNum"));
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto m = [&](const char *name) { return Money::fromVariant(rs.valueAt(r, QString::fromLatin1(name))); };
        DeniedRow d;
        d.roomBoard = m("MedRoomBoard");
        d.drugs = m("MedDrug");
        d.others = m("MedOthers");
        d.operatingRoom = m("MedOR");
        shared::ClaimAccount account;
        // The hospital's part as every form reads it (HospitalPart: row e too, its PhilHealth part
        // shown with the drugs as the payment's categories take it).
        account.hospitalClaim = m("HospitalPart");
        d.drugs += account.hospitalClaim - (d.roomBoard + d.drugs + d.others + d.operatingRoom);
        account.doctorsClaim = m("PF");
        account.hospitalPaid = m("Paid");
        account.doctorsPaid = m("DoctorsPaid");
        account.caseRate = shared::isCaseRatePackage(db::valueText(rs.valueAt(r, QStringLiteral("PackageID"))));
        d.claim = account.hospitalReceivable();
        d.payments = account.hospitalReceived();
        const bool breakdown = !(m("PaidRB") + m("PaidDrugs") + m("PaidOthers")).isZero();
        const bool unpaid = d.payments.isZero();
        const bool under = !unpaid && d.payments < d.claim;
        const bool fits = code == QLatin1String("1") ? unpaid && !d.claim.isZero()
                        : code == QLatin1String("2") ? under && breakdown
                                                     : under && !breakdown;
        if (!fits)
            continue;
        d.id = rs.valueAt(r, QStringLiteral("IDNum")).toString();
        d.name = patientName(rs, r);
        d.memberNumber = rs.valueAt(r, QStringLiteral("MemberNumber")).toString();
        d.hospNum = rs.valueAt(r, QStringLiteral("HospNum")).toString();
        d.discharged = dateText(rs.valueAt(r, QStringLiteral("dcrdate")));
        rows << d;
    }
    return rows;
}

// MedicRep_GetListofDeniedClaims (list code): 14 columns; the 5th is the claim, the 14th the mark.
Recordset getListOfDeniedClaims(Connection &c, const QVariantList &a)
{
    Recordset out({QStringLiteral(" "), QStringLiteral("Patient Name"), QStringLiteral("Member #"), QStringLiteral("HospNum"),
                   QStringLiteral("Adm. #"), QStringLiteral("Discharged"), QStringLiteral("Claim"), QStringLiteral("Payments"),
                   QStringLiteral("R&B"), QStringLiteral("Drugs"), QStringLiteral("X-Ray/Lab"), QStringLiteral("O.R."),
                   QStringLiteral("Balance"), QStringLiteral("Mark")});
    for (const DeniedRow &d : deniedRows(c, argText(a, 0).trimmed()))
        out.addRow({QString(), d.name, d.memberNumber, d.hospNum, d.id, d.discharged, d.claim.display(), d.payments.display(),
                    d.roomBoard.display(), d.drugs.display(), d.others.display(), d.operatingRoom.display(), d.balance().display(),
                    QStringLiteral("0")});
    return out;
}

// MedicRep_GetTotalOfDeniedClaims (list code): one row: ctr, Claim, Payments, Balance.
Recordset getTotalOfDeniedClaims(Connection &c, const QVariantList &a)
{
    Money claim, payments;
    const QVector<DeniedRow> rows = deniedRows(c, argText(a, 0).trimmed());
    for (const DeniedRow &d : rows) {
        claim += d.claim;
        payments += d.payments;
    }
    Recordset out({QStringLiteral("ctr"), QStringLiteral("Claim"), QStringLiteral("Payments"), QStringLiteral("Balance")});
    out.addRow({int(rows.size()), claim.toVariant(), payments.toVariant(), (claim - payments).toVariant()});
    return out;
}

// Medic_UpdatePaymentDenied / Medic_UpdatePDWithoutBreakDown (claim, denied flag, cut-off
// caption, employee code): tags the claim denied, or takes the tag back, and records by whom.
// The batch denial of unpaid balances sends its cut-off caption: the balance then goes to the
// patient, with the reason saying so. The payment list sends none and changes only the tag.
Recordset updateDenied(Connection &c, const QVariantList &a, const QString &reason)
{
    const QString id = argText(a, 0).trimmed();
    const int denied = argText(a, 1).trimmed().toInt() != 0 ? 1 : 0;
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isDenied = ?, DeniedBy = ? WHERE IDNum = ?"), {denied, argText(a, 3), id});
    if (!argText(a, 2).trimmed().isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET ReasonDenied = ?, DeniedCutOff = ? WHERE IDNum = ?"), {reason, argText(a, 2), id});
    return {};
}
Recordset updatePaymentDenied(Connection &c, const QVariantList &a) { return updateDenied(c, a, QStringLiteral("BALANCE CONVERTED AS SELF-PAY")); }
Recordset updatePDWithoutBreakDown(Connection &c, const QVariantList &a)
{
    return updateDenied(c, a, QStringLiteral("BALANCE CONVERTED AS SELF-PAY (NO BREAKDOWN)"));
}

// Medic_DeniedInfo (claim): the denial details, dates as "MM/dd/yyyy" (empty when not recorded).
Recordset deniedInfo(Connection &c, const QVariantList &a)
{
    const Recordset rs = c.open(QStringLiteral("SELECT DateDenied, ReasonDenied, DateAppealMain, DateApproved, DateDeniedMain, ReasonDeniedMain "
                                               "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                {argText(a, 0).trimmed()});
    Recordset out({QStringLiteral("DateDenied"), QStringLiteral("ReasonDenied"), QStringLiteral("DateAppealMain"), QStringLiteral("DateApproved"),
                   QStringLiteral("DateDeniedMain"), QStringLiteral("ReasonDeniedMain")});
    if (rs.RecordCount() > 0)
        out.addRow({dateText(rs.valueAt(0, 0)), rs.valueAt(0, 1).toString(), dateText(rs.valueAt(0, 2)), dateText(rs.valueAt(0, 3)),
                    dateText(rs.valueAt(0, 4)), rs.valueAt(0, 5).toString()});
    return out;
}

// Medic_UpdateINFODenied (claim, date denied, reason, date of appeal, date approved, date denied
// by the main office, its reason): dates as month/day/year texts, an empty one stored as none; a
// stored day given again keeps its time of day, and a blank reason over a stored blank (NULL or
// empty text) keeps it as it is stored.
Recordset updateInfoDenied(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const QStringList dates{QStringLiteral("DateDenied"), QStringLiteral("DateAppealMain"), QStringLiteral("DateApproved"), QStringLiteral("DateDeniedMain")};
    const Recordset stored = c.open(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(dates.join(QStringLiteral(", "))), {id});
    auto date = [&](int i, int column) -> QVariant {
        const QDateTime d = db::argDateTime(a, i);
        if (!d.isValid())
            return QVariant();
        return stored.isEmpty() ? QVariant(d) : db::keptDay(stored.valueAt(0, column), d.date());
    };
    const QVariantList reasons = db::keptBlanks(c, QStringLiteral("Medicare..tbMedPatient"), {QStringLiteral("ReasonDenied"), QStringLiteral("ReasonDeniedMain")},
                                                {argText(a, 2), argText(a, 6)}, QStringLiteral("IDNum = ?"), {id});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET DateDenied = ?, ReasonDenied = ?, DateAppealMain = ?, DateApproved = ?, "
                             "DateDeniedMain = ?, ReasonDeniedMain = ? WHERE IDNum = ?"),
              {date(1, 0), reasons.value(0), date(3, 1), date(4, 2), date(5, 3), reasons.value(1), id});
    return {};
}

// Medic_ClaimStatus (start, end): the claims transmitted in the period: Adm. #, transmittal date,
// processed (claim) date, PhilHealth received date, reason denied.
Recordset claimStatus(Connection &c, const QVariantList &a)
{
    const Recordset rs = c.open(QStringLiteral("SELECT IDNum, TransDate, ClaimDate, PHICReceived, ReasonDenied FROM Medicare..tbMedPatient "
                                               "WHERE TransDate >= ? AND TransDate <= ? ORDER BY TransDate, IDNum"),
                                {dayStart(a.value(0)), dayEnd(a.value(1))});
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("TransDate"), QStringLiteral("ProcessedDate"), QStringLiteral("PHICReceived"),
                   QStringLiteral("ReasonDenied")});
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.addRow({rs.valueAt(r, 0).toString(), dateText(rs.valueAt(r, 1)), dateText(rs.valueAt(r, 2)), dateText(rs.valueAt(r, 3)),
                    rs.valueAt(r, 4).toString()});
    return out;
}

// MedicRep_GenerateQualityObjective (the month's first day): adds the month's row to tbmedQO:
// claims transmitted, those transmitted within 60 days of discharge, the late ones, the
// cancelled forms 1, and the share within the period.
Recordset generateQualityObjective(Connection &c, const QVariantList &a)
{
    const QDate first = db::argDateTime(a, 0).date();
    if (!first.isValid())
        throw db::Error(QStringLiteral("MedicRep_GenerateQualityObjective: the month is not a date."));
    const QDate month(first.year(), first.month(), 1);
    const Recordset rs = c.open(QStringLiteral("SELECT t.TransDate, t.dcrdate, f.Cancelled FROM Medicare..tbMedPatient t "
                                               "LEFT JOIN Medicare..tbMedForm1 f ON f.IDNum = t.IDNum WHERE t.TransDate >= ? AND t.TransDate < ?"),
                                {QDateTime(month, QTime(0, 0)), QDateTime(month.addMonths(1), QTime(0, 0))});
    int within = 0, late = 0, cancelled = 0;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QDate trans = db::toDateTime(rs.valueAt(r, 0)).date();
        const QDate dcr = db::toDateTime(rs.valueAt(r, 1)).date();
        if (isUnset(dcr) || dcr.daysTo(trans) <= 60)
            ++within;
        else
            ++late;
        if (rs.valueAt(r, 2).toString().trimmed() == QLatin1String("1"))
            ++cancelled;
    }
    const int total = rs.RecordCount();
    c.execute(QStringLiteral("INSERT INTO Medicare..tbmedQO (QOMonth, Transmitted, WithinPeriod, Late, Cancelled, Percentage) VALUES (?, ?, ?, ?, ?, ?)"),
              {QDateTime(month, QTime(0, 0)), total, within, late, cancelled, total ? 100.0 * within / total : 0.0});
    return {};
}

const db::ProcedureRegistrar r1("Medicare..Medic_GetClaimsTransmitted", &getClaimsTransmitted);
const db::ProcedureRegistrar r2("Medicare..Medic_SearchListWithPHIC", &searchListWithPHIC);
const db::ProcedureRegistrar r3("Medicare..MedicRep_GetListofDeniedClaims", &getListOfDeniedClaims);
const db::ProcedureRegistrar r4("Medicare..MedicRep_GetTotalOfDeniedClaims", &getTotalOfDeniedClaims);
const db::ProcedureRegistrar r5("Medicare..Medic_UpdatePaymentDenied", &updatePaymentDenied);
const db::ProcedureRegistrar r6("Medicare..Medic_UpdatePDWithoutBreakDown", &updatePDWithoutBreakDown);
const db::ProcedureRegistrar r7("Medicare..Medic_DeniedInfo", &deniedInfo);
const db::ProcedureRegistrar r8("Medicare..Medic_UpdateINFODenied", &updateInfoDenied);
const db::ProcedureRegistrar r9("Medicare..Medic_ClaimStatus", &claimStatus);
const db::ProcedureRegistrar r10("Medicare..MedicRep_GenerateQualityObjective", &generateQualityObjective);

} // namespace
