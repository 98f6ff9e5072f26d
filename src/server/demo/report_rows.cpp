// The rows behind the reports that the other sample steps leave empty, as a small hospital's month
// holds them: the hospital's profile, a member row for every claim, the transmittal letters of the
// transmitted claims (a refiling among them), doctors paid with their withholding tax (out-patient
// visits too), a claim with a second case rate, a discount and an HMO's share, the pharmacy's
// slashing work rows, underpayment letters and the transmittal quality objective of the last
// months. Payment states are spread over personal and company accounts. Every name and number is
// made up.
#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/suite/ClaimLibrary.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include <QHash>

#include <algorithm>

namespace server::demo {

namespace {

using shared::Money;

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

QString text(const db::Recordset &rs, int row, const char *column) { return db::valueText(rs.valueAt(row, QLatin1String(column))).trimmed(); }

// The profile's parts the hospital settings leave empty: its category (the level as the claim
// forms and the mandatory report read it, "2" for a level 2 hospital) and accredited beds, the
// same 100 beds as the hospital's authorized beds.
void seedProfile(db::Connection &c)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedHospitalProfile SET AccreditedBeds = ?, Category = ? WHERE COALESCE(AccreditedBeds, '') = ''"),
              {QStringLiteral("100"), QStringLiteral("2")});
}

// The member of a claim that has none on file is its patient.
void seedMembers(db::Connection &c)
{
    const db::Recordset claims = c.open(QStringLiteral(
        "SELECT p.MemberNumber, MIN(p.MemberType) AS MemberType, MIN(COALESCE(p.LastName, '')) AS LastName, MIN(COALESCE(p.FirstName, '')) AS FirstName, "
        "MIN(COALESCE(p.MiddleName, '')) AS MiddleName, MIN(COALESCE(p.PatientName, '')) AS PatientName, MIN(COALESCE(p.Street, '')) AS Street, "
        "MIN(COALESCE(p.Barangay, '')) AS Barangay, MIN(COALESCE(p.HospNum, '')) AS HospNum FROM Medicare..tbMedPatient p "
        "WHERE COALESCE(p.MemberNumber, '') <> '' AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedMember m WHERE m.MemberNumber = p.MemberNumber) "
        "GROUP BY p.MemberNumber ORDER BY p.MemberNumber"));
    for (int r = 0; r < claims.RecordCount(); ++r) {
        QString last = text(claims, r, "LastName"), first = text(claims, r, "FirstName"), middle = text(claims, r, "MiddleName");
        if (last.isEmpty()) {
            // a direct filer's name is kept whole: "LAST, FIRST MIDDLE"
            const QString whole = text(claims, r, "PatientName");
            last = whole.section(QLatin1Char(','), 0, 0).trimmed();
            const QString given = whole.section(QLatin1Char(','), 1).trimmed();
            first = given.section(QLatin1Char(' '), 0, 0);
            middle = given.section(QLatin1Char(' '), 1);
        }
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode, "
                                 "BirthDate, MemberSex, HospNum) VALUES (?, ?, ?, ?, ?, ?, ?, '4027', ?, ?, ?)"),
                  {text(claims, r, "MemberNumber"), text(claims, r, "MemberType"), last, first, middle, text(claims, r, "Street"), text(claims, r, "Barangay"),
                   QDateTime(QDate(1960 + (r * 7) % 35, 1 + r % 12, 1 + (r * 3) % 27), QTime(0, 0)), r % 2 ? QStringLiteral("F") : QStringLiteral("M"),
                   text(claims, r, "HospNum")});
    }
}

// Each transmitted claim on the letter of its day, recorded by the sample clerk as the transmittal
// window records it (the claims keep the numbers the transmittal sample gave them, so its date
// with two numbers stays as it is); and a denied claim refiled today.
void seedTransmittals(db::Connection &c, const QDate &today)
{
    const db::Recordset sent = c.open(QStringLiteral("SELECT IDNum, TransDate FROM Medicare..tbMedPatient WHERE TransDate IS NOT NULL ORDER BY TransDate, IDNum"));
    QDate day;
    int batch = 0;
    for (int r = 0; r < sent.RecordCount(); ++r) {
        const QDate on = db::toDateTime(sent.valueAt(r, QStringLiteral("TransDate"))).date();
        if (on != day) {
            day = on;
            ++batch;
        }
        c.call(QStringLiteral("Medic_InsertTransmittal"), {text(sent, r, "IDNum"), QStringLiteral("CLERK01"), mdy(on), false, batch});
    }
    const QVariant denied = c.scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedPatient WHERE isDenied = 1"));
    if (!denied.isNull()) {
        c.call(QStringLiteral("Medic_InsertTransmittal"), {denied, QStringLiteral("CLERK01"), mdy(today), true, batch + 1});
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RefiledDate = ?, RefiledBatch = ?, TagRefiled = 1, RefiledNum = ? WHERE IDNum = ?"),
                  {QDateTime(today, QTime(10, 0)), batch + 1, QStringLiteral("%1-R001").arg(today.year()), denied});
    }
}

// The transmittal numbers of the letters: a transmitted claim that carries none takes the number of
// its letter (its day, class, programme and membership type), which is the number a claim of that
// letter already carries or else the next one the transmittal window draws from the counter; the
// counter then stands past every number given.
void seedTransmittalNumbers(db::Connection &c)
{
    const db::Recordset sent = c.open(QStringLiteral(
        "SELECT IDNum, TransDate, COALESCE(TransBatch, 1) AS TransBatch, COALESCE(BatchType, 'O') AS BatchType, COALESCE(MemberType, '') AS MemberType, "
        "COALESCE(TransmittalNum, '') AS TransmittalNum FROM Medicare..tbMedPatient WHERE TransDate IS NOT NULL ORDER BY TransDate, IDNum"));
    auto letter = [&](int r) {
        return QStringList{db::toDateTime(sent.valueAt(r, QStringLiteral("TransDate"))).date().toString(Qt::ISODate), text(sent, r, "TransBatch"),
                           text(sent, r, "BatchType"), text(sent, r, "MemberType")}
            .join(QLatin1Char('|'));
    };
    QHash<QString, QString> numbers;
    for (int r = 0; r < sent.RecordCount(); ++r)
        if (!text(sent, r, "TransmittalNum").isEmpty() && !numbers.contains(letter(r)))
            numbers.insert(letter(r), text(sent, r, "TransmittalNum"));
    int next = std::max(c.scalar(QStringLiteral("SELECT TransNum FROM Medicare..tbMedIndexNumber")).toString().trimmed().toInt(), lastTransmittalNumber(c) + 1);
    for (int r = 0; r < sent.RecordCount(); ++r) {
        if (!text(sent, r, "TransmittalNum").isEmpty())
            continue;
        QString &number = numbers[letter(r)];
        if (number.isEmpty())
            number = QString::number(next++);
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"), {number, text(sent, r, "IDNum")});
    }
    c.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET TransNum = ?"), {QString::number(next)});
}

// The doctors' fees PhilHealth paid with a claim, under the claim's receipt, less the doctor's
// withholding tax (10%); an out-patient visit's doctor among them.
void seedDoctorPayments(db::Connection &c)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET Payment = MedicarePF WHERE DocType = 'P' AND COALESCE(Payment, 0) = 0 "
                             "AND IDNum IN ('7031B', '7034B', '7037B')"));
    const db::Recordset fees = c.open(QStringLiteral(
        "SELECT d.IDNum, d.DocCode, d.Payment, (SELECT MIN(y.ORNumber) FROM Medicare..tbMedPayment y WHERE y.IDNum = d.IDNum) AS ORNumber, "
        "(SELECT MIN(y.DatePaid) FROM Medicare..tbMedPayment y WHERE y.IDNum = d.IDNum) AS DatePaid FROM Medicare..tbMedDoctors d "
        "WHERE COALESCE(d.Payment, 0) > 0 AND d.DatePaid IS NULL AND d.IDNum LIKE '70%' ORDER BY d.IDNum, d.DocCode"));
    for (int r = 0; r < fees.RecordCount(); ++r) {
        const Money payment = Money::fromVariant(fees.valueAt(r, QStringLiteral("Payment")));
        const Money tax = payment.percent(10, 1, shared::Rounding::HalfAway);
        QVariant paidOn = fees.valueAt(r, QStringLiteral("DatePaid"));
        QString receipt = text(fees, r, "ORNumber");
        if (paidOn.isNull()) {
            // an out-patient visit whose hospital claim is still unpaid: the doctor was paid alone
            paidOn = QDateTime(c.serverToday().addDays(-3), QTime(11, 0));
            receipt = QStringLiteral("OR7PF%1").arg(r, 2, 10, QLatin1Char('0'));
        }
        c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET ornumber = ?, DatePaid = ?, TaxRate = 10, WTax = ?, Net = ? WHERE IDNum = ? AND DocCode = ?"),
                  {receipt, paidOn, tax.toVariant(), (payment - tax).toVariant(), text(fees, r, "IDNum"), text(fees, r, "DocCode")});
    }
}

// A claim of the month with a second case rate, a senior citizen's discount on its drugs and an
// HMO that covers part of its laboratory: its gastroenteritis computed again with the urinary-tract
// case rate second, as the computation window works the two out.
void seedCaseRateClaim(db::Connection &c)
{
    const QString id = QStringLiteral("7010");
    const CaseRateChoice rates{QString::fromLatin1(packages::Gastroenteritis), QString::fromLatin1(packages::UrinaryInfection)};
    const db::Recordset actual = c.open(QStringLiteral("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    if (actual.isEmpty())
        return;
    QVector<Money> charges;
    for (int k = 0; k < 4; ++k)
        charges << Money::fromVariant(actual.valueAt(0, k));
    const QVector<Money> benefit = caseRateShares(c, true, charges, rates);
    // Each case rate's hospital and professional-fee parts, as the computation's save stores them beside.
    const auto part = [&](const QString &first, const QString &second) {
        return db::calls::CaseRateAmounts::fromRecordset(
            c.call(QStringLiteral("Medicare..Medic_CaseRateComputation"), db::calls::CaseRateComputation{first, second, 1, 1}.toArgs()));
    };
    const db::calls::CaseRateAmounts first = part(rates.first, QStringLiteral("1")), second = part(QStringLiteral("1"), rates.second);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET PackageID = ?, PackageIDSecondary = ?, FirstCaseRate = ?, FirstPF = ?, SecondCaseRate = ?, "
                             "SecondPF = ?, FirstICDRVS = 'A09', SecondICDRVS = 'N39.0', PackageAmount = ?, PackagePF = ?, MedRoomBoard = ?, MedDrug = ?, "
                             "MedOthers = ?, MedOR = ?, PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ? WHERE IDNum = ?"),
              {rates.first, rates.second, first.both[0].toVariant(), first.pf.toVariant(), second.both[0].toVariant(), second.pf.toVariant(),
               (first.both[0] + second.both[0]).toVariant(), (first.pf + second.pf).toVariant(), benefit[0].toVariant(), benefit[1].toVariant(),
               benefit[2].toVariant(), benefit[3].toVariant(), (charges[0] - benefit[0]).toVariant(), (charges[1] - benefit[1]).toVariant(),
               (charges[2] - benefit[2]).toVariant(), (charges[3] - benefit[3]).toVariant(), id});
    // Claim form 2's charges carry the same benefit.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET MedRoomBoard = ?, MedDrugs = ?, MedOthers = ?, MedOR = ?, PatientRoomBoard = ?, PatientDrugs = ?, "
                             "PatientOthers = ?, PatientOR = ? WHERE IDNum = ?"),
              {benefit[0].toVariant(), benefit[1].toVariant(), benefit[2].toVariant(), benefit[3].toVariant(), (charges[0] - benefit[0]).toVariant(),
               (charges[1] - benefit[1]).toVariant(), (charges[2] - benefit[2]).toVariant(), (charges[3] - benefit[3]).toVariant(), id});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET FirstICDRVS = 'A09', SecondICDRVS = 'N39.0' WHERE IDNum = ?"), {id});
    // The senior citizen's discount: a fifth of what PhilHealth leaves of the drugs, over the
    // drugs' bill lines.
    const db::Recordset drugs = c.open(QStringLiteral("SELECT ItemID, Amount FROM Billing..tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'PH' ORDER BY ItemID"), {id});
    QVector<Money> lines;
    for (int r = 0; r < drugs.RecordCount(); ++r)
        lines << Money::fromVariant(drugs.valueAt(r, 1));
    const QVector<Money> discounts = (charges[1] - benefit[1]).percent(20, 1, shared::Rounding::HalfAway).split(lines);
    for (int r = 0; r < drugs.RecordCount(); ++r)
        c.execute(QStringLiteral("UPDATE Billing..tbBillDailyBill SET Discount = ? WHERE IDNum = ? AND RevenueID = 'PH' AND ItemID = ?"),
                  {discounts[r].toVariant(), id, drugs.valueAt(r, 0)});
    // The HMO covers half of what PhilHealth leaves of the laboratory.
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillHMOAccount (IDNum, HMOCode) VALUES (?, 'HMO-01')"), {id});
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES (?, 'LB001', 'LB', ?)"),
              {id, (charges[2] - benefit[2]).percent(50, 1, shared::Rounding::HalfAway).toVariant()});
    c.call(QStringLiteral("Medicare..Medic_SaveDiscount"), {id});
    c.call(QStringLiteral("Medicare..Medic_SaveHMO"), {id});
}

// The pharmacy's items of two claims (billed with the stay, before its computation) as the slashing
// screen leaves them for the sample clerk: every item a work row, one slashed and one allowed less
// than was given.
void seedPharmacyWorkRows(db::Connection &c)
{
    for (const QString &id : {QStringLiteral("7006"), QStringLiteral("7012")}) {
        const db::Recordset items = c.call(QStringLiteral("Medicare..Medic_GetCompensable"), {id, QStringLiteral("CLERK01")});
        for (int r = 0; r < items.RecordCount(); ++r) {
            if (text(items, r, "LocationID") != QLatin1String("20"))
                continue;
            c.call(QStringLiteral("Medicare..Medic_InsertCompensable"),
                   {text(items, r, "Code"), text(items, r, "Description"), items.valueAt(r, QStringLiteral("Quantity")), items.valueAt(r, QStringLiteral("Amount")), text(items, r, "RevenueID"),
                    text(items, r, "Position"), id, QStringLiteral("CLERK01"), items.valueAt(r, QStringLiteral("ChargeDate")), text(items, r, "LocationID"), QStringLiteral("O"),
                    QStringLiteral("1"), text(items, r, "RefNum")});
        }
        c.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET isCompensable = 1 WHERE IDNum = ? AND UserID = 'CLERK01' AND Code = 'INV006'"),
                  {id});
        c.execute(QStringLiteral("UPDATE Medicare..Medic_DumpCompensable SET QtyAllowed = 12, AmountAllowed = ROUND(Amount / 2, 2) "
                                 "WHERE IDNum = ? AND UserID = 'CLERK01' AND Code = 'INV001'"),
                  {id});
    }
}

// Payment states over both kinds of account: an under- and an over-paid claim of a personal
// account, a fully paid claim of a company.
void seedAccounts(db::Connection &c)
{
    c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET AccountNum = '' WHERE IDNum IN ('7011', '7013')"));
    c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET AccountNum = 'C0001' WHERE IDNum = '7002'"));
}

void seedLetters(db::Connection &c)
{
    const db::Recordset under = c.open(QStringLiteral(
        "SELECT p.IDNum, COALESCE(p.LastName, '') AS LastName FROM Medicare..tbMedPatient p WHERE p.IDNum LIKE '70%' AND "
        "(SELECT COALESCE(SUM(y.Amount + COALESCE(y.Tax, 0)), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) > 0 AND "
        "(SELECT COALESCE(SUM(y.Amount + COALESCE(y.Tax, 0)), 0) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) < "
        "(SELECT COALESCE(SUM(a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR), 0) FROM Medicare..tbMedActual a WHERE a.IDNum = p.IDNum) "
        "ORDER BY p.IDNum"));
    for (int r = 0; r < under.RecordCount(); ++r)
        c.call(QStringLiteral("Medicare..Medic_SaveLetterUnderPayment"),
               {text(under, r, "IDNum"),
                QStringLiteral("The Claims Processing Division\nPhilHealth Regional Office\n\nDear Sir/Madam:\n\nWe respectfully request the "
                               "reconsideration of the claim of %1 (admission %2), which was paid less than the benefit computed under the "
                               "hospital's accreditation. Attached are the statement of account and the computation of the benefit.\n\n"
                               "Very truly yours,")
                    .arg(text(under, r, "LastName"), text(under, r, "IDNum")),
                QStringLiteral("CLERK01")});
}

void seedQualityObjective(db::Connection &c, const QDate &today)
{
    for (int back = 3; back >= 1; --back)
        c.call(QStringLiteral("Medicare..MedicRep_GenerateQualityObjective"), {mdy(QDate(today.year(), today.month(), 1).addMonths(-back))});
    c.call(QStringLiteral("Medicare..MedicRep_GenerateQualityObjective"), {mdy(QDate(today.year(), today.month(), 1))});
}

void seedReportRows(db::Connection &c, const SampleOptions &)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedTransmittal")).toInt() > 0)
        return;
    const QDate today = c.serverToday();
    seedProfile(c);
    seedMembers(c);
    seedAccounts(c);
    seedTransmittals(c, today);
    seedTransmittalNumbers(c);
    seedDoctorPayments(c);
    seedCaseRateClaim(c);
    seedPharmacyWorkRows(c);
    seedLetters(c);
    seedQualityObjective(c, today);
}

// Every claim states the patient's age at admission, as claim form 2 asks for it: a claim stored
// without one takes it from the patient's birth date and admission, saved through the claim object
// as the entry screen saves it.
void seedAges(db::Connection &c, const SampleOptions &)
{
    const db::Recordset rs = c.open(QStringLiteral(
        "SELECT t.IDNum, COALESCE(t.AdmDate, a.AdmDate, v.AdmDate) AS AdmDate, m.BirthDate FROM Medicare..tbMedPatient t "
        "LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = t.IDNum LEFT JOIN Patient_Data..tbOutPatient v ON v.IDNum = t.IDNum "
        "JOIN Patient_Data..tbMaster m ON m.HospNum = COALESCE(NULLIF(t.HospNum, ''), a.HospNum, v.HospNum) "
        "WHERE COALESCE(t.PatientAge, '') = '' AND m.BirthDate IS NOT NULL ORDER BY t.IDNum"));
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QDate admitted = db::toDateTime(rs.valueAt(r, QStringLiteral("AdmDate"))).date();
        const QDate born = db::toDateTime(rs.valueAt(r, QStringLiteral("BirthDate"))).date();
        if (!admitted.isValid() || !born.isValid() || born > admitted)
            continue;
        suite::ClaimLibrary claim(&c);
        if (!claim.Open(text(rs, r, "IDNum")))
            continue;
        claim.PatientAge = QString::number(yearsAt(born, admitted));
        claim.Save();
    }
}

const SeedRegistrar kAges(480, "sample ages of the claims stored without one", &seedAges);

const SeedRegistrar kReportRows(460, "sample rows behind the reports: profile, members, transmittal letters, doctors' taxes, pharmacy work rows, letters",
                                &seedReportRows);

} // namespace

} // namespace server::demo
