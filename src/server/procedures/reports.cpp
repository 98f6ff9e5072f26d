// Report feeders of the report viewer: the statement-of-accounts work rows and the confinement
// texts of the claim form parts.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "shared/lookups/ChargeCategory.h"

#include <QHash>

namespace {

using db::Connection;
using db::Recordset;

// The statement of accounts prints the four hospital categories in their order, then the
// professional fees billed by the hospital.
const char *const kCategories[] = {"ROOM AND BOARD", "DRUGS AND MEDICINES", "X-RAY, LABORATORY AND OTHERS", "OPERATING ROOM", "PROFESSIONAL FEES"};

// The print order (1 to 5) of a charge category.
int printOrder(shared::ChargeCategory category)
{
    return category == shared::ChargeCategory::ProfessionalFee ? 5 : int(category);
}

void clearRows(Connection &c, const QString &idNum, const QString &user)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepCharges WHERE IDNum = ? AND UserID = ?"), {idNum, user});
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepChargesSummary WHERE IDNum = ? AND UserID = ?"), {idNum, user});
}

Recordset chargesClearTable(Connection &c, const QVariantList &args)
{
    clearRows(c, db::argText(args, 0).trimmed(), db::argText(args, 1).trimmed());
    return {};
}

// Fills the user's work rows of a claim from a bill table: one line per revenue centre, then
// the four categories with the PhilHealth benefit the computation stored for the claim.
Recordset fillCharges(Connection &c, const QVariantList &args, const QString &billTable)
{
    const QString idNum = db::argText(args, 0).trimmed();
    const QString user = db::argText(args, 1).trimmed();
    c.transaction([&] {
        clearRows(c, idNum, user);
        QHash<QString, QPair<QString, QVariant>> names; // revenue -> item name, stored category
        const Recordset codes = c.open(QStringLiteral("SELECT RevenueID, ItemName, %1 AS Category FROM Build_File..tbcoRevenueCode")
                                           .arg(shared::revenueCategoryColumn()));
        for (int r = 0; r < codes.RecordCount(); ++r) {
            const QString rev = codes.valueAt(r, 0).toString().trimmed().toUpper();
            if (!names.contains(rev))
                names.insert(rev, {db::valueText(codes.valueAt(r, 1)).trimmed(), codes.valueAt(r, 2)});
        }
        // Lines are added in centavos per revenue centre, in the order of the revenue codes.
        const Recordset bill = c.open(QStringLiteral("SELECT RevenueID, Amount, Quantity FROM %1 WHERE IDNum = ? ORDER BY RevenueID").arg(billTable),
                                      {idNum});
        QStringList revenues;
        QHash<QString, QPair<shared::Money, double>> lines; // revenue -> amount, quantity
        for (int r = 0; r < bill.RecordCount(); ++r) {
            const QString rev = db::valueText(bill.valueAt(r, 0)).trimmed();
            if (!lines.contains(rev))
                revenues << rev;
            auto &line = lines[rev];
            line.first += shared::Money::fromVariant(bill.valueAt(r, 1));
            line.second += db::valueDouble(bill.valueAt(r, 2));
        }
        shared::Money actual[6];
        for (int i = 0; i < revenues.size(); ++i) {
            const QString &rev = revenues[i];
            const auto named = names.value(rev.toUpper());
            const int order = printOrder(shared::chargeCategory(named.second));
            const shared::Money amount = lines[rev].first;
            actual[order] += amount;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepCharges (IDNum, UserID, LineNo, CategoryOrder, Category, RevenueID, Description, "
                                     "Quantity, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, i + 1, order, QString::fromLatin1(kCategories[order - 1]), rev, named.first.isEmpty() ? rev : named.first,
                       lines[rev].second, amount.toVariant()});
        }
        const Recordset med = c.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                     {idNum});
        const shared::Money benefit[5] = {shared::Money(), med.money(QStringLiteral("MedRoomBoard")), med.money(QStringLiteral("MedDrug")),
                                          med.money(QStringLiteral("MedOthers")), med.money(QStringLiteral("MedOR"))};
        for (int cat = 1; cat <= 4; ++cat) {
            const shared::Money a = actual[cat], b = benefit[cat];
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepChargesSummary (IDNum, UserID, CategoryOrder, Category, ActualCharges, PHICBenefit, "
                                     "PatientShare) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, cat, QString::fromLatin1(kCategories[cat - 1]), a.toVariant(), b.toVariant(), (a - b).toVariant()});
        }
    });
    return {};
}

Recordset chargesPatient(Connection &c, const QVariantList &args) { return fillCharges(c, args, QStringLiteral("Billing..tbBillDailyBill")); }
Recordset chargesPatientOP(Connection &c, const QVariantList &args) { return fillCharges(c, args, QStringLiteral("Billing..tbBillOPDailyOut")); }

// The confinement texts of the claim form parts: the confinement (admission) number, the
// company account, and the admission and discharge date-times, from the admission record.
Recordset addInfoPart34(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    const QString table = idNum.endsWith('B') ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    const Recordset rs = c.open(QStringLiteral("SELECT IDNum, AccountNum, AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(table), {idNum});
    Recordset out(QStringList{QStringLiteral("Confinement"), QStringLiteral("AccountNumber"), QStringLiteral("AdmDate"), QStringLiteral("DCRDate")});
    if (!rs.isEmpty()) {
        auto when = [&](const char *col) -> QVariant {
            const QDateTime dt = rs.toDateTime(QLatin1String(col));
            return dt.isValid() && dt.date() != db::unsetDate() ? QVariant(dt) : QVariant();
        };
        out.addRow({rs.text("IDNum"), rs.text("AccountNum"), when("AdmDate"), when("DcrDate")});
    }
    return out;
}

// The patient lines the statement and the claim forms print for one claim, wherever the claim
// lives: the in-patient or out-patient admission, else the claim record of a direct filer; the
// name from the claim record, else from the patient master; the claim's first diagnosis, else
// the admission's final diagnosis. No row when the claim is unknown.
Recordset patientHeader(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("AdmDate"),
                              QStringLiteral("DcrDate"), QStringLiteral("RoomID"), QStringLiteral("AccountNum"), QStringLiteral("Diagnosis"),
                              QStringLiteral("ICDCode"), QStringLiteral("MemberNumber")});
    Recordset adm = c.open(QStringLiteral("SELECT HospNum, AdmDate, DcrDate, RoomID, AccountNum FROM Patient_Data..tbPatient WHERE IDNum = ?"), {idNum});
    if (adm.isEmpty())
        adm = c.open(QStringLiteral("SELECT HospNum, AdmDate, DcrDate, '' AS RoomID, AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {idNum});
    const Recordset claim = c.open(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, AdmDate, dcrdate, MemberNumber "
                                                  "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                   {idNum});
    if (adm.isEmpty() && claim.isEmpty())
        return out;
    const QString hospNum = !adm.isEmpty() ? adm.text("HospNum") : claim.text("HospNum");
    QString last = claim.text("LastName"), first = claim.text("FirstName"), middle = claim.text("MiddleName");
    if (last.trimmed().isEmpty()) {
        const Recordset m = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum});
        last = m.text("LastName");
        first = m.text("FirstName");
        middle = m.text("MiddleName");
    }
    QString name = last.trimmed();
    const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    if (!given.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + given;
    auto when = [](const Recordset &rs, const char *col) -> QVariant {
        const QDateTime dt = rs.toDateTime(QLatin1String(col));
        return dt.isValid() && dt.date() != db::unsetDate() ? QVariant(dt) : QVariant();
    };
    const Recordset &dates = adm.isEmpty() ? claim : adm;
    QString diagnosis, icd;
    const Recordset dx = c.open(QStringLiteral("SELECT Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID"), {idNum});
    if (!dx.isEmpty()) {
        diagnosis = dx.text("Diagnosis");
        icd = dx.text("ICDCode");
    } else {
        diagnosis = c.open(QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"), {idNum}).text("FinalDiagnosis");
    }
    out.addRow({idNum, hospNum, name, when(dates, "AdmDate"), when(dates, adm.isEmpty() ? "dcrdate" : "DcrDate"), adm.text("RoomID"),
                adm.text("AccountNum"), diagnosis, icd, claim.text("MemberNumber")});
    return out;
}

const db::ProcedureRegistrar kHeader("Medicare..MedicRep_PatientHeader", &patientHeader);
const db::ProcedureRegistrar kClear("Medicare..Medic_ChargesClearTable", &chargesClearTable);
const db::ProcedureRegistrar kCharges("Medicare..Medic_ChargesPatient", &chargesPatient);
const db::ProcedureRegistrar kChargesOP("Medicare..Medic_ChargesPatientOP", &chargesPatientOP);
const db::ProcedureRegistrar kAddInfo("Medicare..MedicRep_AddInfo_Part34", &addInfoPart34);

} // namespace
