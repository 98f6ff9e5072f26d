// Sample data for the statement of accounts and the claim form parts: bill lines, actual charges
// and attending doctors for the sample admissions that have none yet. Clearly sample data.
#include "platform/db/Connection.h"
#include "server/Database.h"

#include <cmath>

namespace {

bool hasRow(db::Connection &c, const QString &sql, const QVariantList &args) { return !c.open(sql, args).isEmpty(); }

double money(double v) { return std::round(v * 100.0) / 100.0; }

void seedStatements(db::Connection &c, const server::SampleOptions &)
{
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
        const double room = money(std::max(2400.0 + 600 * (i % 4), med.toDouble("RB") * 1.5));
        const double drugs = money(std::max(1850.75 + 410 * (i % 5), med.toDouble("DR") * 1.5));
        const double lab = money(std::max(950.0 + 150 * (i % 3), med.toDouble("OT") * 1.2));
        const double xray = money(lab * 0.4);
        const double orFee = i % 3 == 2 || med.toDouble("ORM") > 0 ? money(std::max(12500.0, med.toDouble("ORM") * 1.5)) : 0;
        struct Line {
            const char *revenue, *item;
            double amount, quantity;
        };
        const Line lines[] = {{"RB", "RB-WARD", room, 4}, {"PH", "INV001", money(drugs * 0.4), 20}, {"PH", "INV002", money(drugs * 0.6), 6},
                              {"LB", "LB001", lab, 3},     {"XR", "XR001", xray, 1},               {"OR", "OR-MAJ", orFee, 1}};
        for (const Line &l : lines)
            if (l.amount > 0)
                c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, ?)"),
                          {id, QString::fromLatin1(l.item), QString::fromLatin1(l.revenue), l.amount, l.quantity});
        if (!med.isEmpty() && med.toDouble("AR") == 0) {
            const double others = money(lab + xray);
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET ActualRoomBoard = ?, ActualDrug = ?, ActualOthers = ?, ActualOR = ?, "
                                     "PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ? WHERE IDNum = ?"),
                      {room, drugs, others, orFee, money(room - med.toDouble("RB")), money(drugs - med.toDouble("DR")), money(others - med.toDouble("OT")),
                       money(orFee - med.toDouble("ORM")), id});
        }
        if (!med.isEmpty() && !doctors.isEmpty() && !hasRow(c, QStringLiteral("SELECT 1 FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {id})) {
            const QString doctor = doctors.valueAt(i % doctors.RecordCount(), 0).toString();
            const double actual = orFee > 0 ? 20000 : 3500, benefit = orFee > 0 ? 16000 : 2800;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF, ServicePerformed) "
                                     "VALUES (?, ?, 'P', ?, ?, ?, ?)"),
                      {id, doctor, actual, benefit, actual - benefit, orFee > 0 ? QStringLiteral("Operation and post-operative care")
                                                                                 : QStringLiteral("Daily visits")});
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
