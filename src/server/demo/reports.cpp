// The sample month of the report window: forty PhilHealth claims discharged last month (every
// membership type, in- and out-patients, hemodialysis), transmitted or not, unpaid, under-, fully
// and over-paid with receipt and voucher numbers, some refunded or denied, with doctors' fees,
// diagnoses and bill lines; and the sample clerk's work rows of the report dialogs. Every name and
// number is made up.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "platform/db/Money.h"

namespace server::demo {

namespace {

using shared::Money;

Money pct(Money m, int percent) { return m.percent(percent, 1, shared::Rounding::HalfAway); }

const char *const kLast[] = {"ABELLA", "BAUTISTA", "CASTILLO", "DAVID", "ESTRADA", "FLORES", "GARCIA", "HERNANDEZ", "IGNACIO", "JAVIER",
                             "LIM", "MENDOZA", "NAVARRO", "OCAMPO", "PASCUAL", "QUIMPO", "RAMOS", "SALAZAR", "TORRES", "UMALI"};
const char *const kFirst[] = {"ANA", "BENJAMIN", "CORAZON", "DANILO", "ELENA", "FERNANDO", "GLENDA", "HECTOR", "IMELDA", "JOSE"};
const char *const kDiagnoses[][2] = {{"COMMUNITY-ACQUIRED PNEUMONIA", "J18.9"}, {"ACUTE GASTROENTERITIS", "A09"}, {"DENGUE FEVER", "A90"},
                                     {"URINARY TRACT INFECTION", "N39.0"},       {"ESSENTIAL HYPERTENSION", "I10"}, {"END-STAGE RENAL DISEASE", "N18.6"},
                                     {"ACUTE APPENDICITIS", "K35.8"},            {"NORMAL DELIVERY", "O80"}};

void seedReportMonth(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate last = first.addMonths(1).addDays(-1);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {QStringLiteral("7001")}).toInt() > 0)
        return;
    const QStringList companies = {QString(), QStringLiteral("C0001"), QString(), QStringLiteral("C0002"), QStringLiteral("C0003")};
    for (int i = 1; i <= 40; ++i) {
        const bool outPatient = i > 30;
        const bool hemo = outPatient && i % 3 == 0;
        const QString id = QStringLiteral("%1%2").arg(7000 + i).arg(outPatient ? QStringLiteral("B") : QString());
        const QString hospNum = QStringLiteral("HR-%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString lastName = QString::fromLatin1(kLast[(i - 1) % 20]), firstName = QString::fromLatin1(kFirst[(i * 7) % 10]);
        const QString memberType = QString::number((i - 1) % 6 + 1);
        const int stay = outPatient ? 0 : 1 + i % 5;
        const QDateTime admitted(first.addDays((i * 3) % std::max(1, int(first.daysTo(last)) - 5)), QTime(8 + i % 8, 15));
        const QDateTime discharged(admitted.date().addDays(stay), QTime(outPatient ? 15 : 11, 30));
        const bool transmitted = i % 7 != 0;
        QDateTime transDate = transmitted ? QDateTime(discharged.date().addDays(5 + i % 20), QTime(9, 0)) : QDateTime();
        if (transDate.isValid() && transDate.date() > today)
            transDate = QDateTime(today, QTime(9, 0));
        const QString account = companies[i % companies.size()];
        const auto &dx = kDiagnoses[hemo ? 5 : (i - 1) % 8];

        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, HouseStreet, Barangay) "
                                 "VALUES (?, ?, ?, 'SAMPLE', ?, ?, 'POBLACION')"),
                  {hospNum, lastName, firstName, i % 2 ? QStringLiteral("F") : QStringLiteral("M"), QStringLiteral("%1 SAMPLE STREET").arg(i)});
        if (outPatient)
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, IsHemodialysis, HemoNum) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {id, hospNum, account, admitted, discharged, hemo ? 1 : 0, hemo ? QStringLiteral("HD-%1").arg(i) : QString()});
        else
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, ?, ?, ?)"),
                      {id, hospNum, account, admitted, discharged, QStringLiteral("W-%1").arg(200 + i % 6)});

        // The bill: room, drugs, laboratory and X-ray for every stay, the operating room for some.
        const Money room = Money::fromPesos(outPatient ? 0 : 1200 * stay), drugs = Money::fromPesos(850 + 137 * i) + Money::fromCentavos(i * 25),
                    lab = Money::fromPesos(420 + 35 * (i % 9)), xray = Money::fromPesos(i % 2 ? 650 : 0), orRoom = Money::fromPesos(i % 5 == 0 ? 6500 : 0);
        auto bill = [&](const char *revenue, const QString &item, Money amount, int qty) {
            if (amount.isPositive())
                c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, TransDate) VALUES (?, ?, ?, ?, ?, ?)"),
                          {id, item, QString::fromLatin1(revenue), amount.toVariant(), qty, admitted.addSecs(3600)});
        };
        bill("RB", QStringLiteral("RB-WARD"), room, stay);
        bill("PH", QStringLiteral("PH-%1").arg(i), drugs, 1 + i % 6);
        bill("LB", QStringLiteral("LB001"), lab, 1 + i % 3);
        bill("XR", QStringLiteral("XR-CHEST"), xray, 1);
        bill("OR", QStringLiteral("OR-MINOR"), orRoom, 1);

        // PhilHealth's benefit: most of room and laboratory, part of the drugs and the room.
        const Money medRoom = pct(room, 80), medDrug = pct(drugs, 60), medOthers = pct((lab + xray), 70), medOR = pct(orRoom, 75);
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, UserID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
                                 "MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, PatientType, TransDate, ComputedDate) "
                                 "VALUES (?, ?, 'CLERK01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, hospNum, room.toVariant(), drugs.toVariant(), (lab + xray).toVariant(), orRoom.toVariant(), medRoom.toVariant(), medDrug.toVariant(),
                   medOthers.toVariant(), medOR.toVariant(), (room - medRoom).toVariant(), (drugs - medDrug).toVariant(), (lab + xray - medOthers).toVariant(),
                   (orRoom - medOR).toVariant(), outPatient ? 2 : 1, transDate.isValid() ? QVariant(transDate) : QVariant(),
                   // computed the day after discharge, never after today
                   QDateTime(std::min(discharged.date().addDays(1), today), QTime(10, 0))});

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
        const SampleDoctor &attending = doctors[(i * 3) % doctors.size()];
        const Money fee = Money::fromPesos(hemo ? 350 : 1500 + 100 * (i % 7));
        const Money feeBenefit = pct(fee, 70);
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF, PatientPF, ServicePerformed, "
                                 "Payment, OrderNum) VALUES (?, ?, 'P', ?, ?, ?, ?, ?, ?, 1)"),
                  {id, QString::fromLatin1(attending.id), doctorName(attending), fee.toVariant(), feeBenefit.toVariant(), (fee - feeBenefit).toVariant(),
                   hemo ? QStringLiteral("Hemodialysis session") : QStringLiteral("Daily visits"), (i % 5 == 2 ? feeBenefit : Money()).toVariant()});
        if (orRoom.isPositive()) {
            const SampleDoctor &surgeon = doctors[1];
            const Money surgery = Money::fromPesos(8000);
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF, PatientPF, "
                                     "ServicePerformed, OrderNum) VALUES (?, ?, 'S', ?, ?, ?, ?, 'Appendectomy', 2)"),
                      {id, QString::fromLatin1(surgeon.id), doctorName(surgeon), surgery.toVariant(), pct(surgery, 60).toVariant(),
                       (surgery - pct(surgery, 60)).toVariant()});
        }
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, '1', ?, ?)"),
                  {id, QString::fromLatin1(dx[0]), QString::fromLatin1(dx[1])});

        // Payments by status: 0 unpaid, 1 under-paid, 2 fully paid, 3 over-paid (refunded in part
        // on every other one), 4 fully paid with tax withheld; nothing paid before transmittal.
        const Money claimed = medRoom + medDrug + medOthers + medOR + feeBenefit + (orRoom.isPositive() ? pct(Money::fromPesos(8000), 60) : Money());
        const int status = transmitted ? i % 5 : 0;
        Money paid, tax, refunded;
        if (status == 1)
            paid = pct(claimed, 80);
        else if (status == 2)
            paid = claimed;
        else if (status == 3) {
            paid = claimed + Money::fromPesos(500);
            refunded = i % 2 ? Money::fromPesos(200) : Money();
        } else if (status == 4) {
            tax = pct(claimed, 2);
            paid = claimed - tax;
        }
        if (paid.isPositive()) {
            QDateTime paidOn(transDate.date().addDays(12), QTime(10, 0));
            if (paidOn.date() > today)
                paidOn = QDateTime(today, QTime(10, 0));
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, "
                                     "ORAmt, UserID, APVNum) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK01', ?)"),
                      {id, QStringLiteral("OR7%1").arg(i / 4, 3, 10, QLatin1Char('0')), paidOn, paid.toVariant(), tax.toVariant(), medRoom.toVariant(),
                       medDrug.toVariant(), (paid + tax - medRoom - medDrug).toVariant(), Money().toVariant(),
                       QStringLiteral("APV-7%1").arg(i / 4, 2, 10, QLatin1Char('0'))});
        }
        const bool denied = transmitted && status == 0 && i % 3 == 0;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, Street, Barangay, MemberNumber, MemberType, "
                                 "AdmDate, dcrdate, TransDate, isDenied, ReasonDenied, isRefunded, RefundDate, TotalRefunded, UserID, isFiled, SOAFooter) "
                                 "VALUES (?, ?, ?, ?, 'SAMPLE', ?, 'POBLACION', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK01', ?, ?)"),
                  {id, hospNum, lastName, firstName, QStringLiteral("%1 SAMPLE STREET").arg(i), QStringLiteral("19-%1").arg(500000000 + i * 7919),
                   memberType, admitted, discharged, transDate.isValid() ? QVariant(transDate) : QVariant(), denied ? 1 : 0,
                   denied ? QStringLiteral("Confinement not compensable (sample)") : QString(), refunded.isPositive() ? 1 : 0,
                   refunded.isPositive() ? QVariant(QDateTime(today, QTime(9, 0))) : QVariant(), refunded.toVariant(), transmitted ? 1 : 0,
                   QStringLiteral("Thank you for choosing our hospital.")});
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
