// The sample month of the report window: forty PhilHealth claims discharged last month (every
// membership type, in- and out-patients, hemodialysis), transmitted or not, unpaid, under-, fully
// and over-paid with receipt and voucher numbers, some refunded or denied, with doctors' fees,
// diagnoses and bill lines; and the sample clerk's work rows of the report dialogs. Each claim goes
// by the case rate of its diagnosis (a hemodialysis session by the session's), computed as the
// computation window of its era works it out. Computations,
// payments and refunds are stored through the procedures the computation and payment windows save
// with, so the rows are the ones those windows leave. Every name and number is made up.
#include "platform/suite/CaseRateHomes.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "platform/db/Money.h"

namespace server::demo {

namespace {

using shared::Money;

Money pct(Money m, int percent) { return m.percent(percent, 1, shared::Rounding::HalfAway); }

// The made-up PhilHealth number of the month's claim `i`: twelve digits in the stored 2-9-1 form.
QString sampleMemberNumber(int i) { return QStringLiteral("19-%1-%2").arg(500000000 + i * 7919).arg(i % 10); }

const char *const kLast[] = {"ABELLA", "BAUTISTA", "CASTILLO", "DAVID", "ESTRADA", "FLORES", "GARCIA", "HERNANDEZ", "IGNACIO", "JAVIER",
                             "LIM", "MENDOZA", "NAVARRO", "OCAMPO", "PASCUAL", "QUIMPO", "RAMOS", "SALAZAR", "TORRES", "UMALI"};
const char *const kFirst[] = {"ANA", "BENJAMIN", "CORAZON", "DANILO", "ELENA", "FERNANDO", "GLENDA", "HECTOR", "IMELDA", "JOSE"};
// The month's diagnoses with the case rate an admission for each goes by.
const char *const kDiagnoses[][3] = {{"COMMUNITY-ACQUIRED PNEUMONIA", "J18.9", packages::Pneumonia},
                                     {"ACUTE GASTROENTERITIS", "A09", packages::Gastroenteritis},
                                     {"DENGUE FEVER", "A90", packages::Dengue},
                                     {"URINARY TRACT INFECTION", "N39.0", packages::UrinaryInfection},
                                     {"ESSENTIAL HYPERTENSION", "I10", packages::Hypertension},
                                     {"END-STAGE RENAL DISEASE", "N18.6", packages::Hemodialysis},
                                     {"ACUTE APPENDICITIS", "K35.8", packages::Appendectomy},
                                     {"NORMAL DELIVERY", "O80", packages::Delivery}};

// A doctor's fee line of a claim: the fee, PhilHealth's part of it and the service.
struct SampleFee {
    const SampleDoctor *doctor;
    const char *role;
    Money actual, benefit;
    const char *service;
};

// A claim's computation, as the computation window's save writes it: under its case rate (the
// hospital's part and the professional-fee part of the package), or without one (package "1").
struct SampleComputation {
    QString idNum, hospNum;
    db::calls::ComputedAmounts amounts;
    bool inPatient;
    QString icd;
    int memberType;
    QVector<SampleFee> fees;
    QDate admitted;
    QString package = QString::fromLatin1(packages::None);
    Money caseHospital, casePF;
};

// Writes the computation through the procedures the window's save calls, in its order: the log
// row, the amounts, the choices and the case rate's figures, the case and membership types and
// the doctors' fee lines (each with its share of the case rate). The procedures stamp the computed
// date with the server's time; the sample's clerk computed the claim on `computedOn`.
void saveComputation(db::Connection &c, const SampleComputation &k, const QDateTime &computedOn)
{
    const QString clerk = QStringLiteral("CLERK01");
    c.call(QStringLiteral("Medicare..Medic_SaveComputedLog"), db::calls::SaveComputedLog{k.idNum, clerk, QStringLiteral("Computed!")}.toArgs());
    db::calls::SaveActualComputation amounts{k.idNum, k.hospNum, k.amounts, clerk};
    amounts.patientType = k.inPatient ? 1 : 2;
    c.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New"), amounts.toArgs());
    QString choices = QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = 'Y', isCataract = 0, PackageID = ?, PackageIDSecondary = '1', FirstMultiplier = 1, "
                                     "SecondMultiplier = 1, FirstICDRVSAmount = ?, SecondICDRVSAmount = ?, FirstCaseRate = ?, SecondCaseRate = ?, "
                                     "FirstPF = ?, SecondPF = ?, PackageAmount = ?, PackagePF = ?");
    QVariantList params{k.package, k.caseHospital.toVariant(), Money().toVariant(), k.caseHospital.toVariant(), Money().toVariant(), k.casePF.toVariant(),
                        Money().toVariant(), k.caseHospital.toVariant(), k.casePF.toVariant()};
    if (k.package != QLatin1String(packages::None)) {
        choices += QStringLiteral(", FirstICDRVS = ?");
        params << k.icd;
    }
    if (k.inPatient)
        choices += QStringLiteral(", OperationType = ''");
    c.execute(choices + QStringLiteral(" WHERE IDNum = ?"), params << k.idNum);
    c.call(QStringLiteral("Medicare..Medic_UpdateCaseType"), db::calls::UpdateCaseType{k.idNum, QStringLiteral("O")}.toArgs());
    c.call(QStringLiteral("Medicare..Medic_UpdateMemberType"), db::calls::UpdateMemberType{k.idNum, k.memberType}.toArgs());
    QVector<SampleFeeLine> lines;
    for (const SampleFee &f : k.fees)
        lines.append({QString::fromLatin1(f.doctor->id), QString::fromLatin1(f.role), f.actual.centavos(), f.benefit.centavos()});
    saveFeeLines(c, k.idNum, k.admitted, lines, k.casePF.centavos());
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET ComputedDate = ? WHERE IDNum = ?"), {computedOn, k.idNum});
    // Claim form 2's case-rate codes are the computation's, as the save leaves them.
    suite::case_rate_homes::claimFormFollowsComputation(c, k.idNum);
    // The computing clerk's gathered charges, by category (the Actual column of a reopened claim).
    for (int i = 0; i < 4; ++i)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedTempActual (IDNum, UserID, Category, Amount) VALUES (?, ?, ?, ?)"),
                  {k.idNum, clerk, QString::number(i + 1), k.amounts.actual[i].toVariant()});
}

void seedReportMonth(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate last = first.addMonths(1).addDays(-1);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {QStringLiteral("7001")}).toInt() > 0)
        return;
    const QStringList companies = {QString(), QStringLiteral("C0001"), QString(), QStringLiteral("C0002"), QStringLiteral("C0003")};
    // The stay of the month's claim `i` (31 to 40 out-patient visits) and the day it was
    // transmitted (invalid: never; every seventh claim).
    struct MonthStay {
        QDateTime admitted, discharged, transmitted;
    };
    const auto stayOf = [&](int i) {
        MonthStay s;
        const int days = i > 30 ? 0 : 1 + i % 5;
        s.admitted = QDateTime(first.addDays((i * 3) % std::max(1, int(first.daysTo(last)) - 5)), QTime(8 + i % 8, 15));
        s.discharged = QDateTime(s.admitted.date().addDays(days), QTime(i > 30 ? 15 : 11, 30));
        if (i % 7 != 0)
            s.transmitted = QDateTime(std::min(s.discharged.date().addDays(5 + i % 20), today), QTime(9, 0));
        return s;
    };
    // PhilHealth pays four claims of the month under one receipt (claims 4 to 7 under OR7001, ...),
    // all of them on one day as the payment windows post a receipt: twelve days after the last of
    // its paid claims went out (every fifth claim is unpaid), at the latest today.
    const auto receiptDay = [&](int i) {
        QDate day;
        for (int j = std::max(1, i / 4 * 4); j < i / 4 * 4 + 4 && j <= 40; ++j)
            if (const MonthStay s = stayOf(j); s.transmitted.isValid() && j % 5 != 0)
                day = std::max(day, s.transmitted.date().addDays(12));
        return std::min(day, today);
    };
    for (int i = 1; i <= 40; ++i) {
        const bool outPatient = i > 30;
        const bool hemo = outPatient && i % 3 == 0;
        const QString id = QStringLiteral("%1%2").arg(7000 + i).arg(outPatient ? QStringLiteral("B") : QString());
        const QString hospNum = QStringLiteral("HR-%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString lastName = QString::fromLatin1(kLast[(i - 1) % 20]), firstName = QString::fromLatin1(kFirst[(i * 7) % 10]);
        const QString memberType = QString::number((i - 1) % 6 + 1);
        const MonthStay monthStay = stayOf(i);
        const int stay = int(monthStay.admitted.date().daysTo(monthStay.discharged.date()));
        const QDateTime admitted = monthStay.admitted, discharged = monthStay.discharged, transDate = monthStay.transmitted;
        const bool transmitted = transDate.isValid();
        const QString account = companies[i % companies.size()];
        const auto &dx = kDiagnoses[hemo ? 5 : (i - 1) % 8];

        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, HouseStreet, Barangay, BirthDate) "
                                 "VALUES (?, ?, ?, 'SAMPLE', ?, ?, 'POBLACION', ?)"),
                  {hospNum, lastName, firstName, i % 2 ? QStringLiteral("F") : QStringLiteral("M"), QStringLiteral("%1 SAMPLE STREET").arg(i),
                   QDateTime(QDate(1948 + (i * 7) % 55, 1 + i % 12, 1 + (i * 5) % 28), QTime(0, 0))});
        if (outPatient)
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, IsHemodialysis, HemoNum) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {id, hospNum, account, admitted, discharged, hemo ? 1 : 0, hemo ? QStringLiteral("HD-%1").arg(i) : QString()});
        else
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, ?, ?)"),
                      {id, hospNum, account, admitted, discharged, QStringLiteral("W-%1").arg(200 + i % 6)});

        // The bill: room, drugs, laboratory and X-ray for every stay, the operating room for some.
        const Money room = Money::fromPesos(outPatient ? 0 : 1200 * stay), lab = Money::fromPesos(420 + 35 * (i % 9)),
                    xray = Money::fromPesos(i % 2 ? 650 : 0), orRoom = Money::fromPesos(i % 5 == 0 ? 6500 : 0);
        Money drugs = Money::fromPesos(850 + 137 * i) + Money::fromCentavos(i * 25);
        // An admission's bill lines are the in-patient bill's, a visit's the out-patient bill's.
        auto bill = [&](const char *revenue, const QString &item, Money amount, int qty) {
            if (amount.isPositive())
                c.execute(QStringLiteral("INSERT INTO %1 (IDNum, ItemID, RevenueID, Amount, Quantity, TransDate) VALUES (?, ?, ?, ?, ?, ?)")
                              .arg(outPatient ? QStringLiteral("Billing..tbBillOPDailyOut") : QStringLiteral("Billing..tbBillDailyBill")),
                          {id, item, QString::fromLatin1(revenue), amount.toVariant(), qty, admitted.addSecs(3600)});
        };
        bill("RB", QStringLiteral("RB-WARD"), room, stay);
        bill("PH", QStringLiteral("PH-%1").arg(i), drugs, 1 + i % 6);
        bill("LB", QStringLiteral("LB001"), lab, 1 + i % 3);
        bill("XR", QStringLiteral("XR-CHEST"), xray, 1);
        bill("OR", QStringLiteral("OR-MINOR"), orRoom, 1);
        // Two stays also drew medicines from the pharmacy (location 20), which its slashing rows
        // list; they are on the bill before the claim is computed, so computation, claim form and
        // statement count them alike.
        if (i == 6 || i == 12) {
            const struct {
                const char *item;
                int quantity;
            } issues[] = {{"INV001", 24}, {"INV003", 6}, {"INV006", 4}};
            int n = 0;
            for (const auto &m : issues) {
                const Money amount = Money::fromPesos(45 * (++n) * m.quantity);
                c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, TransDate, LocationID, RefNum) "
                                         "VALUES (?, ?, 'PH', ?, ?, ?, '20', ?)"),
                          {id, QString::fromLatin1(m.item), amount.toVariant(), m.quantity, admitted.addSecs(7200 * n),
                           QStringLiteral("IP-%1-PH").arg(QString::fromLatin1(m.item))});
                drugs += amount;
            }
        }

        // PhilHealth's benefit, its case rate's: the hospital's part over the charges as the
        // computation window of the claim's era works it out, the professional-fee part over the
        // doctors.
        const QString package = QString::fromLatin1(dx[2]);
        const db::Recordset rate = c.open(QStringLiteral("SELECT Amount, PF FROM Medicare..tbMedPackage WHERE PackageID = ?"), {package});
        const Money casePF = rate.money(QStringLiteral("PF"));
        const Money caseHospital = rate.money(QStringLiteral("Amount")) - casePF;
        const QVector<Money> spread = windowShares(c, id, {room, drugs, lab + xray, orRoom}, {!outPatient, admitted, discharged, 0, {package}});
        const Money medRoom = spread[0], medDrug = spread[1], medOthers = spread[2], medOR = spread[3];
        db::calls::ComputedAmounts amounts;
        amounts.actual = {room, drugs, lab + xray, orRoom};
        amounts.philHealth = {medRoom, medDrug, medOthers, medOR};
        for (int k = 0; k < 4; ++k)
            amounts.patient[k] = amounts.actual[k] - amounts.philHealth[k];
        const Money hospitalShare = medRoom + medDrug + medOthers + medOR;

        // Payments by status: 0 unpaid, 1 under-paid, 2 fully paid, 3 over-paid (refunded in part
        // on every other one), 4 fully paid with tax withheld; nothing paid before transmittal.
        // PhilHealth pays the hospital its share under the hospital's receipt and the doctors
        // their fees (each doctor's line records his payment, and only his line).
        const int status = transmitted ? i % 5 : 0;
        auto doctorPaid = [&](Money benefit) { return status == 0 ? Money() : status == 1 ? pct(benefit, 80) : benefit; };

        // Claim form 2 as the clerk entered it, claimed the day after discharge.
        const bool denied = transmitted && status == 0 && i % 3 == 0;
        const QDateTime claimDate(std::min(discharged.date().addDays(1), today), QTime(9, 0));
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, MemberNumber, MemberType, "
                                 "AdmDate, dcrdate, ClaimDate, TransDate, isDenied, ReasonDenied, UserID, isFiled, SOAFooter) "
                                 "VALUES (?, ?, ?, ?, 'SAMPLE', ?, 'POBLACION', ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK01', ?, ?)"),
                  {id, hospNum, lastName, firstName, QStringLiteral("%1 SAMPLE STREET").arg(i), sampleMemberNumber(i),
                   memberType, admitted, discharged, claimDate, transDate.isValid() ? QVariant(transDate) : QVariant(), denied ? 1 : 0,
                   denied ? QStringLiteral("Confinement not compensable (sample)") : QString(), transmitted ? 1 : 0,
                   QStringLiteral("Thank you for choosing our hospital.")});
        // The claim form 2 charges, as claim entry stores them: the figure the payment windows
        // show as the hospital's claim.
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedClaim (IDNum, ActualRoomBoard, ActualDrugs, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, "
                                 "MedDrugs, MedOthers, MedOR, MedOutside, PatientRoomBoard, PatientDrugs, PatientOthers, PatientOR, PatientOutside) "
                                 "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 0, ?, ?, ?, ?, 0)"),
                  {id, room.toVariant(), drugs.toVariant(), (lab + xray).toVariant(), orRoom.toVariant(), medRoom.toVariant(), medDrug.toVariant(),
                   medOthers.toVariant(), medOR.toVariant(), (room - medRoom).toVariant(), (drugs - medDrug).toVariant(), (lab + xray - medOthers).toVariant(),
                   (orRoom - medOR).toVariant()});

        // Doctors: the attending doctor, and a surgeon where the operating room was used.
        const QVector<SampleDoctor> &doctors = sampleDoctors();
        // A surgeon who also attended would share one fee line with himself: another doctor attends.
        // PhilHealth takes no professional without an accreditation number, and a claim of the
        // month may go out in one transmittal with the clerk's own claims of its day: the doctor
        // attending it holds one.
        int attendingIndex = (i * 3) % doctors.size();
        while ((attendingIndex == 1 && orRoom.isPositive()) || !*doctors[attendingIndex].accreditation)
            attendingIndex = (attendingIndex + 1) % doctors.size();
        const SampleDoctor &attending = doctors[attendingIndex];
        QVector<SampleFee> fees;
        const Money fee = Money::fromPesos(hemo ? 350 : 1500 + 100 * (i % 7));
        fees.append({&attending, "P", fee, pct(fee, 70), hemo ? "Hemodialysis session" : "Daily visits"});
        if (orRoom.isPositive()) {
            const Money surgery = Money::fromPesos(8000);
            fees.append({&doctors[1], "S", surgery, pct(surgery, 60), "Appendectomy"});
        }
        // Each doctor's benefit is his share of the case rate's professional-fee part (the surgeon
        // 70 %, the attending doctor the rest), never above his fee.
        const QVector<Money> shares = casePF.split(fees.size() > 1 ? QVector<std::int64_t>{30, 70} : QVector<std::int64_t>{100});
        for (int k = 0; k < fees.size(); ++k)
            fees[k].benefit = std::min(shares[k], fees[k].actual);
        Money doctorsPaid;
        for (const SampleFee &f : fees)
            doctorsPaid += doctorPaid(f.benefit);
        int order = 0;
        for (const SampleFee &f : fees)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF, PatientPF, ServicePerformed, "
                                     "Payment, OrderNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {id, QString::fromLatin1(f.doctor->id), QString::fromLatin1(f.role), doctorName(*f.doctor), f.actual.toVariant(),
                       f.benefit.toVariant(), (f.actual - f.benefit).toVariant(), QString::fromLatin1(f.service), doctorPaid(f.benefit).toVariant(), ++order});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, '1', ?, ?)"),
                  {id, QString::fromLatin1(dx[0]), QString::fromLatin1(dx[1])});

        // The computation, saved as the computation window saves it, the day after discharge.
        saveComputation(c, {id, hospNum, amounts, !outPatient, QString::fromLatin1(dx[1]), memberType.toInt(), fees, admitted.date(), package, caseHospital, casePF},
                        QDateTime(std::min(discharged.date().addDays(1), today), QTime(10, 0)));

        // The hospital's payment: its share as the payment window posts it, spread over the
        // categories in proportion to them, less the tax withheld: 2 % of the share and the
        // doctors' payments, all of it withheld from the share.
        Money gross, tax, refunded;
        if (status == 1)
            gross = pct(hospitalShare, 80);
        else if (status == 2 || status == 4)
            gross = hospitalShare;
        else if (status == 3) {
            gross = hospitalShare + Money::fromPesos(500);
            refunded = i % 2 ? Money::fromPesos(200) : Money();
        }
        if (status == 4)
            tax = (gross + doctorsPaid).percent(2, 1, shared::Rounding::HalfEven);
        const Money paid = gross.isPositive() ? gross - tax : Money();
        if (paid.isPositive()) {
            const QDate paidOn = receiptDay(i);
            const QString receipt = QStringLiteral("OR7%1").arg(i / 4, 3, 10, QLatin1Char('0'));
            const QString day = paidOn.toString(QStringLiteral("MM/dd/yyyy"));
            const db::Recordset posted =
                c.call(QStringLiteral("Medicare..Medic_InsertPayment"), {id, paid.toVariant(), receipt, tax.text(), day, QStringLiteral("CLERK01")});
            const QVector<Money> parts = gross.split(QVector<Money>{medRoom, medDrug, medOthers, medOR});
            c.call(QStringLiteral("Medicare..Medic_UpdatePaymentRoomDrugOthers"),
                   {id, receipt, parts[0].toVariant(), parts[1].toVariant(), parts[2].toVariant(), parts[3].toVariant(), tax.toVariant(), day,
                    QStringLiteral("CLERK01"), posted.valueAt(0, 0).toString(), QStringLiteral("APV-7%1").arg(i / 4, 2, 10, QLatin1Char('0'))});
        }
        if (refunded.isPositive())
            c.call(QStringLiteral("Medicare..Medic_UpdatePaymentRefund"),
                   {id, QStringLiteral("1"), QDateTime(today, QTime(9, 0)), refunded.toVariant(), QStringLiteral("V-%1").arg(id), QString(), Money().toVariant()});
    }

    // The sample clerk's work rows of the report dialogs for the month.
    const QString start = first.toString(QStringLiteral("MM/dd/yyyy")), end = last.toString(QStringLiteral("MM/dd/yyyy"));
    for (const char *feeder : {"Medicare..MedicRep_GetUnderPaid", "Medicare..MedicRep_GetOverPaid", "Medicare..MedicRep_GetFullyPaid", "Medicare..MedicRep_GetUnPaid"})
        c.call(QString::fromLatin1(feeder), {start, end, QString(), QStringLiteral("CLERK01")});
    for (const char *feeder : {"Medicare..MedicRep_LogBook", "Medicare..MedicRep_LabLogBook", "Medicare..MedicRep_XrayLogBook", "Medicare..MedicRep_OrLogBook",
                               "Medicare..MedicRep_DailyMedicare", "Medicare..MedicRep_DailyMedicareActual"})
        c.call(QString::fromLatin1(feeder), {start, end, QStringLiteral("CLERK01")});
}

} // namespace

const SeedRegistrar kReportMonth(440, "sample month of the report window: claims, payments and work rows", &seedReportMonth);

} // namespace server::demo
