// Procedures the report window runs before it prints a claim form or a summarized statement of
// account: the doctor rows of the claim forms, the claim's discount and HMO totals, the patient
// row of the statement and the statement itself in the billing database. Each rebuild replaces
// only the given user's rows of the claim, in one transaction, so a second run gives the same rows.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/ChargeCategory.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace {

using db::Connection;
using db::Recordset;
using shared::Money;

// An admission number ending in B or b is an out-patient's. The test looks at the very last
// character, so the number must be trimmed first, as the procedures below do.
bool isOutPatient(const QString &idNum) { return idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }
// The two tables are used interchangeably by the queries below, which read RevenueID, Amount,
// Discount and IDNum from either.
QString billTable(const QString &idNum) { return isOutPatient(idNum) ? QStringLiteral("Billing..tbBillOPDailyOut") : QStringLiteral("Billing..tbBillDailyBill"); }
QString admissionTable(const QString &idNum) { return isOutPatient(idNum) ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient"); }

// Turns an invalid date or the unset placeholder date into a null value, so the placeholder is
// neither stored as a real date nor printed.
QVariant realDate(const QDateTime &dt) { return dt.isValid() && dt.date() != db::unsetDate() ? QVariant(dt) : QVariant(); }

// Medic_InsertDocDumpTable (claim, user): the claim's doctors by role, numbered from 1, stamped
// with the time of the preparation; their fees as forms read them (shared::doctorFee).
Recordset insertDocDump(Connection &c, const QVariantList &a)
{
    const QString idNum = db::argText(a, 0).trimmed();
    const QString user = db::argText(a, 1).trimmed();
    // Taken once before the loop, so all rows of one preparation carry the same time.
    const QDateTime now = c.serverNow();
    c.transaction([&] {
        // Without this delete a second preparation by the same user would list each doctor twice.
        // Rows that other users prepared for the claim stay.
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedDocDump WHERE IDNum = ? AND UserID = ?"), {idNum, user});
        // DoctorFileCode converts the claim's doctor code to the key of the doctor file. The left
        // join keeps a doctor who is not found there, with blank file columns. The sort order
        // decides the position numbers given below.
        const Recordset d = c.open(QStringLiteral("SELECT d.DocType, d.DocCode, d.DoctorName, c.LastName, c.FirstName, c.MiddleName, c.PhilHealthNum, "
                                                  "d.ServicePerformed, d.DatePerformed, d.actualPF, d.MedicarePF, d.PatientPF "
                                                  "FROM Medicare..tbMedDoctors AS d LEFT JOIN Build_File..tbcoDoctor AS c ON c.DoctorID = DoctorFileCode(d.DocCode) "
                                                  "WHERE d.IDNum = ? ORDER BY d.DocType, d.OrderNum, d.DocCode"),
                                   {idNum});
        for (int r = 0; r < d.RecordCount(); ++r) {
            // The name entered on the claim wins. Only when it is blank is "Last, First Middle"
            // built from the doctor file.
            QString name = db::valueText(d.valueAt(r, QStringLiteral("DoctorName"))).trimmed();
            if (name.isEmpty()) {
                name = db::valueText(d.valueAt(r, QStringLiteral("LastName"))).trimmed();
                const QString given = (db::valueText(d.valueAt(r, QStringLiteral("FirstName"))).trimmed() + QLatin1Char(' ')
                                       + db::valueText(d.valueAt(r, QStringLiteral("MiddleName"))).trimmed())
                                          .trimmed();
                if (!given.isEmpty())
                    name += QStringLiteral(", ") + given;
            }
            const shared::DoctorFee fee = shared::doctorFee(Money::fromVariant(d.valueAt(r, QStringLiteral("actualPF"))),
                                                            Money::fromVariant(d.valueAt(r, QStringLiteral("MedicarePF"))),
                                                            Money::fromVariant(d.valueAt(r, QStringLiteral("PatientPF"))));
            // Position is the row index plus one, so it runs through all roles without starting
            // again at each. The fees stored are the results of doctorFee, not the raw columns of
            // the claim.
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDocDump (IDNum, UserID, Position, DocType, DocCode, DoctorName, PhilHealthNum, "
                                     "ServicePerformed, DatePerformed, ActualPF, MedicarePF, PatientPF, PreparedOn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, r + 1, d.valueAt(r, QStringLiteral("DocType")), d.valueAt(r, QStringLiteral("DocCode")), name,
                       d.valueAt(r, QStringLiteral("PhilHealthNum")), d.valueAt(r, QStringLiteral("ServicePerformed")),
                       realDate(db::toDateTime(d.valueAt(r, QStringLiteral("DatePerformed")))),
                       fee.actual.toVariant(), fee.philHealth.toVariant(), fee.patient.toVariant(), now});
        }
    });
    return {};
}

// Stores one total of the claim's statement deductions (inserting the claim's row when missing).
void storeDeduction(Connection &c, const QString &idNum, const QString &column, Money total)
{
    // The column name goes into the SQL text, so it must be a fixed name from the code; the
    // callers pass "Discount" and "HMO". Each call touches only its own column and leaves the
    // other total as it was.
    c.transaction([&] {
        const QString update = QStringLiteral("UPDATE Medicare..tbMedSOADeduction SET %1 = ? WHERE IDNum = ?").arg(column);
        // An update count of zero is taken to mean the claim has no row yet. The insert binds the
        // claim first and the total second, the reverse of the update.
        if (c.execute(update, {total.toVariant(), idNum}) == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedSOADeduction (IDNum, %1) VALUES (?, ?)").arg(column), {idNum, total.toVariant()});
    });
}

// Adds up the first column of the rows in Money. The query must have exactly one placeholder, for
// the claim; a claim without rows gives zero.
Money sumOf(Connection &c, const QString &sql, const QString &idNum)
{
    Money total;
    const Recordset rs = c.open(sql, {idNum});
    for (int r = 0; r < rs.RecordCount(); ++r)
        total += Money::fromVariant(rs.valueAt(r, 0));
    return total;
}

// Medic_SaveDiscount (claim): the discounts of the claim's bill lines.
Recordset saveDiscount(Connection &c, const QVariantList &a)
{
    const QString idNum = db::argText(a, 0).trimmed();
    // The total is stored even when it is zero, so running this again after discounts were removed
    // clears the earlier figure.
    storeDeduction(c, idNum, QStringLiteral("Discount"), sumOf(c, QStringLiteral("SELECT Discount FROM %1 WHERE IDNum = ?").arg(billTable(idNum)), idNum));
    return {};
}

// The texts stand in print order, so print order o is entry o - 1.
const char *const kCategories[] = {"ROOM AND BOARD", "DRUGS AND MEDICINES", "X-RAY, LABORATORY AND OTHERS", "OPERATING ROOM", "PROFESSIONAL FEES"};

// Professional fees are forced to the last place. The other categories use their enum value as
// print order, so those values must stay within 1 to 4 and agree with kCategories.
int printOrder(shared::ChargeCategory category) { return category == shared::ChargeCategory::ProfessionalFee ? 5 : int(category); }

// A claim's statement by print order (1 to 5): the bill, its discounts, PhilHealth's benefit and
// what the HMO covers. The HMO pays only what the discount and PhilHealth leave of a category, so
// its share never exceeds that and the patient's excess is never negative because of it.
struct StatementShares {
    // Six slots let the print order 1 to 5 serve directly as the index; slot 0 is not used.
    // phic[5] stays zero, because no benefit is read for professional fees here.
    Money amount[6], discount[6], hmo[6], phic[6];
    Money firstCaseRate, secondCaseRate;
};

// Sorts the bill lines and the HMO lines into the five categories, reads PhilHealth's share from
// the saved computation, then limits the HMO share of each category. saveHMO and loadSOA both rely
// on it, so for the same data the stored HMO total equals the sum of the statement's HMO column.
StatementShares statementShares(Connection &c, const QString &idNum)
{
    StatementShares s;
    QHash<QString, int> orderOf; // revenue -> print order
    const Recordset codes = c.open(QStringLiteral("SELECT RevenueID, %1 AS Category FROM Build_File..tbcoRevenueCode").arg(shared::revenueCategoryColumn()));
    for (int r = 0; r < codes.RecordCount(); ++r) {
        const QString rev = db::valueText(codes.valueAt(r, 0)).trimmed().toUpper();
        // When a revenue code occurs twice after trimming and upper-casing, the first row read
        // decides its category.
        if (!orderOf.contains(rev))
            orderOf.insert(rev, printOrder(shared::chargeCategory(codes.valueAt(r, 1))));
    }
    // A revenue code that is not on file falls into category 3, "X-RAY, LABORATORY AND OTHERS", so
    // its amount still appears on the statement. The code is normalized exactly as the keys above;
    // otherwise known codes would land there too.
    auto order = [&](const QVariant &rev) { return orderOf.value(db::valueText(rev).trimmed().toUpper(), 3); };
    const Recordset bill = c.open(QStringLiteral("SELECT RevenueID, Amount, Discount FROM %1 WHERE IDNum = ?").arg(billTable(idNum)), {idNum});
    for (int r = 0; r < bill.RecordCount(); ++r) {
        const int o = order(bill.valueAt(r, 0));
        s.amount[o] += Money::fromVariant(bill.valueAt(r, 1));
        s.discount[o] += Money::fromVariant(bill.valueAt(r, 2));
    }
    // The HMO amounts as recorded, before the limit is applied at the end.
    Money covered[6];
    const Recordset hmoLines = c.open(QStringLiteral("SELECT RevenueID, HMO FROM Billing..tbBillHMOChargesDetailed WHERE IDNum = ?"), {idNum});
    for (int r = 0; r < hmoLines.RecordCount(); ++r)
        covered[order(hmoLines.valueAt(r, 0))] += Money::fromVariant(hmoLines.valueAt(r, 1));
    const Recordset med = c.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, FirstCaseRate, SecondCaseRate "
                                                "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                 {idNum});
    s.phic[1] = med.money(QStringLiteral("MedRoomBoard"));
    s.phic[2] = med.money(QStringLiteral("MedDrug"));
    s.phic[3] = med.money(QStringLiteral("MedOthers"));
    s.phic[4] = med.money(QStringLiteral("MedOR"));
    s.firstCaseRate = med.money(QStringLiteral("FirstCaseRate"));
    s.secondCaseRate = med.money(QStringLiteral("SecondCaseRate"));
    for (int o = 1; o <= 5; ++o) {
        // With a bill of 10,000, a discount of 1,000 and a benefit of 6,000, 3,000 is left: an HMO
        // amount of 5,000 is cut to 3,000, while one of 2,000 stays. If the benefit is 9,500, -500
        // is left and the outer max makes the share zero.
        const Money left = s.amount[o] - s.discount[o] - s.phic[o];
        s.hmo[o] = std::max(Money(), std::min(covered[o], left));
    }
    return s;
}

// Medic_SaveHMO (claim): what the claim's HMO covers, as the summarized statement shows it.
Recordset saveHMO(Connection &c, const QVariantList &a)
{
    const QString idNum = db::argText(a, 0).trimmed();
    const StatementShares s = statementShares(c, idNum);
    // Adds the limited shares rather than the recorded HMO lines, so the total can be lower than
    // what the HMO charge table holds.
    Money total;
    for (int o = 1; o <= 5; ++o)
        total += s.hmo[o];
    storeDeduction(c, idNum, QStringLiteral("HMO"), total);
    return {};
}

// CaseRates and Xml compute the same figures; they differ only in the SplitType text stored with
// each row.
enum class Split { None, CaseRates, Xml };

// sp_TIRV_LoadSOA and its split variants (claim, '', complete "N"|"Y", employee code).
Recordset loadSOA(Connection &c, const QVariantList &a, Split split)
{
    // Argument 1 is passed but not read, so the complete flag and the user are at positions 2 and
    // 3.
    const QString idNum = db::argText(a, 0).trimmed();
    const QString complete = db::argText(a, 2).trimmed();
    const QString user = db::argText(a, 3).trimmed();
    c.transaction([&] {
        // Clears this user's earlier statement of the claim first, since the inserts below number
        // their lines from 1 again.
        c.execute(QStringLiteral("DELETE FROM Billing..tbBillSOASummary WHERE IDNum = ? AND UserID = ?"), {idNum, user});
        const StatementShares s = statementShares(c, idNum);
        const Money *amount = s.amount, *discount = s.discount, *hmo = s.hmo, *phic = s.phic;
        // The split statements share each category's benefit between the two case rates by their
        // amounts; without a second case rate the first takes it all.
        QVector<std::int64_t> weights{s.firstCaseRate.centavos(), s.secondCaseRate.centavos()};
        // With no positive case rate, the weights 1 and 0 give the whole benefit to the first part
        // and keep the weights from adding up to zero.
        if (weights[0] <= 0 && weights[1] <= 0)
            weights = {1, 0};
        // A negative rate beside a positive one counts as zero, so it cannot take away from the
        // other's part.
        weights[0] = std::max<std::int64_t>(weights[0], 0);
        weights[1] = std::max<std::int64_t>(weights[1], 0);
        const QString splitType = split == Split::None ? QString() : split == Split::CaseRates ? QStringLiteral("SPLIT") : QStringLiteral("XML");
        int line = 0;
        for (int o = 1; o <= 5; ++o) {
            if (amount[o].isZero() && phic[o].isZero() && hmo[o].isZero() && discount[o].isZero())
                continue;
            // The plain statement puts the whole benefit in PHIC1 and zero in PHIC2. In a split
            // with case rates of 9,000 and 3,000, a benefit of 4,000 becomes 3,000 and 1,000.
            const QVector<Money> parts = split == Split::None ? QVector<Money>{phic[o], Money()} : phic[o].split(weights);
            // What the patient still owes in the category. A bill of 10,000 less a discount of
            // 1,000, a benefit of 6,000 and an HMO share of 2,000 leaves 1,000.
            const Money excess = amount[o] - discount[o] - phic[o] - hmo[o];
            c.execute(QStringLiteral("INSERT INTO Billing..tbBillSOASummary (IDNum, UserID, LineNo, Category, Amount, Discount, PHIC, PHIC1, PHIC2, HMO, "
                                     "Excess, Complete, SplitType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, ++line, QString::fromLatin1(kCategories[o - 1]), amount[o].toVariant(), discount[o].toVariant(),
                       phic[o].toVariant(), parts[0].toVariant(), parts[1].toVariant(), hmo[o].toVariant(), excess.toVariant(), complete, splitType});
        }
    });
    return {};
}

// The three entry points differ only in the split they pass on; each registered name below needs a
// function of its own.
Recordset loadSOAWhole(Connection &c, const QVariantList &a) { return loadSOA(c, a, Split::None); }
Recordset loadSOASplit(Connection &c, const QVariantList &a) { return loadSOA(c, a, Split::CaseRates); }
Recordset loadSOASplitXml(Connection &c, const QVariantList &a) { return loadSOA(c, a, Split::Xml); }

// sp_adm_loadoutpatient_phic (claim): the patient row of the summarized statement, no row for an
// unknown claim.
Recordset loadOutPatientPhic(Connection &c, const QVariantList &a)
{
    // Despite the procedure's name it serves in-patients too: the ending of the admission number
    // picks the table.
    const QString idNum = db::argText(a, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("AccountNum"), QStringLiteral("Age"), QStringLiteral("PatientName"), QStringLiteral("Address"),
                              QStringLiteral("Company"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DCRDate"),
                              QStringLiteral("Room"), QStringLiteral("RoomID"), QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"),
                              QStringLiteral("DcrTIME"), QStringLiteral("Remarks"), QStringLiteral("doctorID1"), QStringLiteral("Doctor"),
                              QStringLiteral("creditlimit"), QStringLiteral("CaseType"), QStringLiteral("BillingDate"), QStringLiteral("GuarantorName")});
    const bool outPatient = isOutPatient(idNum);
    // The out-patient query supplies a blank RoomID and a null BillingDate under the same names,
    // so the code below can read both columns for either kind of patient.
    const Recordset adm = c.open(QStringLiteral("SELECT HospNum, AccountNum, Age, AdmDate, DcrDate, AttendingDoctor1, %1 FROM %2 WHERE IDNum = ?")
                                     .arg(outPatient ? QStringLiteral("'' AS RoomID, NULL AS BillingDate") : QStringLiteral("RoomID, BillingDate"),
                                          admissionTable(idNum)),
                                 {idNum});
    // The columns are returned even without a row, and none of the other lookups run for an
    // unknown claim.
    if (adm.isEmpty())
        return out;
    const QString hospNum = adm.text("HospNum");
    const Recordset m = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, Province FROM Patient_Data..tbMaster "
                                              "WHERE HospNum = ?"),
                               {hospNum});
    QString name = m.text("LastName").trimmed();
    const QString given = (m.text("FirstName").trimmed() + QLatin1Char(' ') + m.text("MiddleName").trimmed()).trimmed();
    // The comma is written only after a last name, so a patient with given names alone does not
    // start with one.
    if (!given.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + given;
    QStringList address;
    // Blank parts are left out before joining, so a missing barangay does not leave two commas in
    // a row.
    for (const char *col : {"HouseStreet", "Barangay", "Province"})
        if (!m.text(col).trimmed().isEmpty())
            address << m.text(col).trimmed();
    const QString account = adm.text("AccountNum").trimmed();
    // Without an account number the company stays blank and its table is not queried.
    const QString company = account.isEmpty() ? QString()
                                              : c.open(QStringLiteral("SELECT Company FROM Patient_Data..tbCompanyAccount WHERE AccountNum = ?"), {account})
                                                    .text("Company");
    const QString roomId = adm.text("RoomID").trimmed();
    const Recordset room = c.open(QStringLiteral("SELECT RoomClass, RoomRate FROM Patient_Data..tbRoom WHERE RoomID = ?"), {roomId});
    const QString doctorId = adm.text("AttendingDoctor1").trimmed();
    // Uses the same code conversion as the doctor rows of the claim forms; comparing the
    // admission's doctor code directly could miss the doctor's file entry.
    const Recordset doc = c.open(QStringLiteral("SELECT LastName, FirstName FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)"), {doctorId});
    QString doctor = doc.text("LastName").trimmed();
    if (!doc.text("FirstName").trimmed().isEmpty())
        doctor += QStringLiteral(", ") + doc.text("FirstName").trimmed();
    // CaseType is passed on as stored, not turned into the letters "A" to "D" as Medic_GetCaseType
    // does.
    const Recordset claim = c.open(QStringLiteral("SELECT CaseType, SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    const QDateTime admitted = adm.toDateTime(QStringLiteral("AdmDate")), discharged = adm.toDateTime(QStringLiteral("DcrDate"));
    // Both lambdas test through realDate, so an unset date gives a blank day and a blank time
    // instead of the placeholder.
    auto day = [](const QDateTime &dt) { return realDate(dt).isNull() ? QString() : dt.date().toString(QStringLiteral("MM/dd/yyyy")); };
    auto time = [](const QDateTime &dt) { return realDate(dt).isNull() ? QString() : dt.time().toString(QStringLiteral("hh:mm AP")); };
    // The values follow the column list above by position. Room shows the room class, or the room
    // number when the class is blank. The rate is null rather than zero when the room is not on
    // file. The claim's statement footer fills Remarks, while creditlimit and GuarantorName are
    // left without a value.
    out.addRow({account, adm.text("Age"), name, address.join(QStringLiteral(", ")), company, hospNum, day(admitted), day(discharged),
                room.text("RoomClass").trimmed().isEmpty() ? roomId : room.text("RoomClass"), roomId,
                room.isEmpty() ? QVariant() : room.money(QStringLiteral("RoomRate")).toVariant(), time(admitted), time(discharged),
                claim.text("SOAFooter"), doctorId, doctor, QVariant(), claim.text("CaseType"), day(adm.toDateTime(QStringLiteral("BillingDate"))),
                QString()});
    return out;
}

const db::ProcedureRegistrar kDocDump("Medicare..Medic_InsertDocDumpTable", &insertDocDump);
const db::ProcedureRegistrar kDiscount("Medicare..Medic_SaveDiscount", &saveDiscount);
const db::ProcedureRegistrar kHMO("Medicare..Medic_SaveHMO", &saveHMO);
// These three names run the same loadSOA and write to the same table, so for one user and claim
// the latest run replaces the rows of the others.
const db::ProcedureRegistrar kSOA("BILLING..sp_TIRV_LoadSOA", &loadSOAWhole);
const db::ProcedureRegistrar kSOASplit("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT", &loadSOASplit);
const db::ProcedureRegistrar kSOASplitXml("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT_XML", &loadSOASplitXml);
const db::ProcedureRegistrar kPatientRow("Patient_Data..sp_adm_loadoutpatient_phic", &loadOutPatientPhic);

} // namespace
