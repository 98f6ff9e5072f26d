// Report feeders of the report viewer: the statement-of-accounts work rows and the confinement
// texts of the claim form parts.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <QHash>
#include <cmath>

namespace {

using db::Connection;
using db::Recordset;

double money(double v) { return std::round(v * 100.0 + (v >= 0 ? 1e-7 : -1e-7)) / 100.0; }

// The four PhilHealth categories of hospital charges, in the order the forms print them.
// Professional fees billed by the hospital come last, outside the four categories.
const char *const kCategories[] = {"ROOM AND BOARD", "DRUGS AND MEDICINES", "X-RAY, LABORATORY AND OTHERS", "OPERATING ROOM", "PROFESSIONAL FEES"};

// The category (1 to 4, 5 for professional fees) of a revenue centre: the one its revenue code
// gives, else by its code.
int categoryOf(const QString &revenueId, const QString &givenCategory)
{
    const QString t = givenCategory.trimmed();
    const int given = t.toInt();
    if (given >= 1 && given <= 4)
        return given;
    if (t == QLatin1String("0"))
        return 5;
    const QString rev = revenueId.trimmed().toUpper();
    if (rev == QLatin1String("RB") || rev == QLatin1String("RM") || rev == QLatin1String("RA"))
        return 1;
    if (rev == QLatin1String("PH") || rev == QLatin1String("DR") || rev == QLatin1String("MD"))
        return 2;
    if (rev == QLatin1String("OR") || rev == QLatin1String("DL"))
        return 4;
    return 3;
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
        QHash<QString, QPair<QString, QString>> names; // revenue -> item name, category
        const Recordset codes = c.open(QStringLiteral("SELECT RevenueID, ItemName, COALESCE(MedicareCategory, PHICCategory) AS Category "
                                                      "FROM Build_File..tbcoRevenueCode"));
        for (int r = 0; r < codes.RecordCount(); ++r) {
            const QString rev = codes.valueAt(r, 0).toString().trimmed().toUpper();
            if (!names.contains(rev))
                names.insert(rev, {db::valueText(codes.valueAt(r, 1)).trimmed(), db::valueText(codes.valueAt(r, 2))});
        }
        const Recordset bill = c.open(QStringLiteral("SELECT RevenueID, SUM(COALESCE(Amount, 0)) AS Amount, SUM(COALESCE(Quantity, 0)) AS Quantity "
                                                     "FROM %1 WHERE IDNum = ? GROUP BY RevenueID ORDER BY RevenueID")
                                          .arg(billTable),
                                      {idNum});
        double actual[6] = {0, 0, 0, 0, 0, 0};
        for (int r = 0; r < bill.RecordCount(); ++r) {
            const QString rev = db::valueText(bill.valueAt(r, 0)).trimmed();
            const auto named = names.value(rev.toUpper());
            const int cat = categoryOf(rev, named.second);
            const double amount = money(db::valueDouble(bill.valueAt(r, 1)));
            actual[cat] += amount;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepCharges (IDNum, UserID, LineNo, CategoryOrder, Category, RevenueID, Description, "
                                     "Quantity, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, r + 1, cat, QString::fromLatin1(kCategories[cat - 1]), rev, named.first.isEmpty() ? rev : named.first,
                       db::valueDouble(bill.valueAt(r, 2)), amount});
        }
        const Recordset med = c.open(QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS RB, COALESCE(MedDrug, 0) AS DR, COALESCE(MedOthers, 0) AS OT, "
                                                    "COALESCE(MedOR, 0) AS ORM FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                     {idNum});
        const double benefit[5] = {0, med.toDouble("RB"), med.toDouble("DR"), med.toDouble("OT"), med.toDouble("ORM")};
        for (int cat = 1; cat <= 4; ++cat) {
            const double a = money(actual[cat]), b = money(benefit[cat]);
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepChargesSummary (IDNum, UserID, CategoryOrder, Category, ActualCharges, PHICBenefit, "
                                     "PatientShare) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, cat, QString::fromLatin1(kCategories[cat - 1]), a, b, money(a - b)});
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
