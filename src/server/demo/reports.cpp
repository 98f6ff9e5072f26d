// Sample data for the statement of accounts and the claim form parts: bill lines, actual charges
// and attending doctors for the sample admissions that have none yet. Clearly sample data.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "shared/Money.h"

#include <algorithm>

namespace {

bool hasRow(db::Connection &c, const QString &sql, const QVariantList &args) { return !c.open(sql, args).isEmpty(); }

void seedStatements(db::Connection &c, const server::SampleOptions &)
{
    using shared::Money;
    using shared::Rounding;
    // In-patients: room, medicines, laboratory and x-ray, and for every third an operation; the
    // amounts stand above the benefits the sample computation gave, so the patient has a share.
    const db::Recordset inpatients = c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient ORDER BY IDNum LIMIT 12"));
    const db::Recordset doctors = c.open(QStringLiteral("SELECT DoctorID FROM Build_File..tbcoDoctor ORDER BY DoctorID LIMIT 3"));
    for (int i = 0; i < inpatients.RecordCount(); ++i) {
        const QString id = inpatients.valueAt(i, 0).toString();
        if (hasRow(c, QStringLiteral("SELECT 1 FROM Billing..tbBillDailyBill WHERE IDNum = ?"), {id}))
            continue;
        const db::Recordset med = c.open(QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS RB, COALESCE(MedDrug, 0) AS DR, COALESCE(MedOthers, 0) AS OT, "
                                                        "COALESCE(MedOR, 0) AS ORM, COALESCE(ActualRoomBoard, 0) AS AR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                         {id});
        const Money benefitRoom = med.money(QStringLiteral("RB")), benefitDrugs = med.money(QStringLiteral("DR"));
        const Money benefitOthers = med.money(QStringLiteral("OT")), benefitOR = med.money(QStringLiteral("ORM"));
        const Money room = std::max(Money::fromPesos(2400 + 600 * (i % 4)), benefitRoom.times(3, 2, Rounding::HalfAway));
        const Money drugs = std::max(Money::fromCentavos(185075 + 41000 * (i % 5)), benefitDrugs.times(3, 2, Rounding::HalfAway));
        const Money lab = std::max(Money::fromPesos(950 + 150 * (i % 3)), benefitOthers.times(6, 5, Rounding::HalfAway));
        const Money xray = lab.times(2, 5, Rounding::HalfAway);
        const Money orFee = i % 3 == 2 || benefitOR.isPositive() ? std::max(Money::fromPesos(12500), benefitOR.times(3, 2, Rounding::HalfAway)) : Money();
        const QVector<Money> drugLines = drugs.split(QVector<std::int64_t>{2, 3}); // two medicines, 40 and 60 per cent
        struct Line {
            const char *revenue, *item;
            Money amount;
            int quantity;
        };
        const Line lines[] = {{"RB", "RB-WARD", room, 4}, {"PH", "INV001", drugLines[0], 20}, {"PH", "INV002", drugLines[1], 6},
                              {"LB", "LB001", lab, 3},     {"XR", "XR001", xray, 1},           {"OR", "OR-MAJ", orFee, 1}};
        for (const Line &l : lines)
            if (l.amount.isPositive())
                c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, ?)"),
                          {id, QString::fromLatin1(l.item), QString::fromLatin1(l.revenue), l.amount.toVariant(), l.quantity});
        if (!med.isEmpty() && med.money(QStringLiteral("AR")).isZero()) {
            const Money others = lab + xray;
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET ActualRoomBoard = ?, ActualDrug = ?, ActualOthers = ?, ActualOR = ?, "
                                     "PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ? WHERE IDNum = ?"),
                      {room.toVariant(), drugs.toVariant(), others.toVariant(), orFee.toVariant(), (room - benefitRoom).toVariant(),
                       (drugs - benefitDrugs).toVariant(), (others - benefitOthers).toVariant(), (orFee - benefitOR).toVariant(), id});
        }
        if (!med.isEmpty() && !doctors.isEmpty() && !hasRow(c, QStringLiteral("SELECT 1 FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {id})) {
            const QString doctor = doctors.valueAt(i % doctors.RecordCount(), 0).toString();
            const Money actual = Money::fromPesos(orFee.isPositive() ? 20000 : 3500), benefit = Money::fromPesos(orFee.isPositive() ? 16000 : 2800);
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF, ServicePerformed) "
                                     "VALUES (?, ?, 'P', ?, ?, ?, ?)"),
                      {id, doctor, actual.toVariant(), benefit.toVariant(), (actual - benefit).toVariant(),
                       orFee.isPositive() ? QStringLiteral("Operation and post-operative care") : QStringLiteral("Daily visits")});
        }
    }
    // Out-patients: a procedure and a laboratory test.
    const db::Recordset outpatients = c.open(QStringLiteral("SELECT IDNum FROM Patient_Data..tbOutPatient ORDER BY IDNum LIMIT 6"));
    for (int i = 0; i < outpatients.RecordCount(); ++i) {
        const QString id = outpatients.valueAt(i, 0).toString();
        if (hasRow(c, QStringLiteral("SELECT 1 FROM Billing..tbBillOPDailyOut WHERE IDNum = ?"), {id}))
            continue;
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, 'HS001', 'HS', 650, 1), "
                                 "(?, 'LB001', 'LB', 450, 1)"),
                  {id, id});
    }
}

const server::SeedRegistrar kStatements(460, "sample bills and claim doctors for the statements and claim forms", &seedStatements);

} // namespace
