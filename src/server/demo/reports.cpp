// Sample data for the statement of accounts and the claim form parts: bill lines, computed
// charges and attending doctors for the sample admissions. Clearly sample data.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace {

bool hasRow(db::Connection &c, const QString &sql, const QVariantList &args) { return !c.open(sql, args).isEmpty(); }

void seedStatements(db::Connection &c, const server::SampleOptions &)
{
    struct Line {
        const char *revenue, *item;
        double amount, quantity;
    };
    struct Claim {
        const char *idNum;
        bool outPatient;
        QVector<Line> lines;
        const char *doctor;
        double actualPF, philhealthPF;
        const char *service;
    };
    const Claim claims[] = {
        {"9000011", false, {{"RB", "RB-WARD", 4800, 4}, {"PH", "INV001", 3150.5, 30}, {"PH", "INV002", 4950, 9}, {"LB", "LB001", 950, 2},
                            {"XR", "XR001", 850, 1}}, "D001", 4000, 3200, "Daily visits, pneumonia management"},
        {"9000021", false, {{"RB", "RB-WARD", 3600, 3}, {"PH", "INV002", 4200, 8}, {"LB", "LB001", 1500, 4}}, "D006", 2500, 2000, "Daily visits"},
        {"9000031", false, {{"RB", "RB-SEMI", 6000, 10}, {"PH", "INV001", 9500, 60}, {"LB", "LB003", 1400, 2}, {"US", "US001", 1300, 1},
                            {"OR", "OR-MAJ", 18500, 1}}, "D002", 20000, 16000, "Appendectomy"},
        {"9000022B", true, {{"HS", "HS001", 650, 1}, {"LB", "LB001", 450, 1}}, "", 0, 0, ""},
    };
    for (const Claim &cl : claims) {
        const QString id = QString::fromLatin1(cl.idNum);
        const QString bill = cl.outPatient ? QStringLiteral("Billing..tbBillOPDailyOut") : QStringLiteral("Billing..tbBillDailyBill");
        if (!hasRow(c, QStringLiteral("SELECT 1 FROM Patient_Data..%1 WHERE IDNum = ?").arg(cl.outPatient ? "tbOutPatient" : "tbPatient"), {id}))
            continue; // the sample admission is not there
        if (hasRow(c, QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ?").arg(bill), {id}))
            continue;
        double byCategory[5] = {0, 0, 0, 0, 0};
        for (const Line &l : cl.lines) {
            c.execute(QStringLiteral("INSERT INTO %1 (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, ?)").arg(bill),
                      {id, QString::fromLatin1(l.item), QString::fromLatin1(l.revenue), l.amount, l.quantity});
            const QString r = QString::fromLatin1(l.revenue);
            byCategory[r == "RB" ? 1 : r == "PH" ? 2 : r == "OR" ? 4 : 3] += l.amount;
        }
        // the actual charges and the patient's share beside the sample benefits, where blank
        const db::Recordset med = c.open(QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS RB, COALESCE(MedDrug, 0) AS DR, COALESCE(MedOthers, 0) AS OT, "
                                                        "COALESCE(MedOR, 0) AS ORM, COALESCE(ActualRoomBoard, 0) AS AR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                         {id});
        if (!med.isEmpty() && med.toDouble("AR") == 0)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET ActualRoomBoard = ?, ActualDrug = ?, ActualOthers = ?, ActualOR = ?, "
                                     "PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ?, PackageID = ? WHERE IDNum = ?"),
                      {byCategory[1], byCategory[2], byCategory[3], byCategory[4], byCategory[1] - med.toDouble("RB"), byCategory[2] - med.toDouble("DR"),
                       byCategory[3] - med.toDouble("OT"), byCategory[4] - med.toDouble("ORM"), QStringLiteral("1"), id});
        if (*cl.doctor && !hasRow(c, QStringLiteral("SELECT 1 FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {id}))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF, ServicePerformed) "
                                     "VALUES (?, ?, 'P', ?, ?, ?, ?)"),
                      {id, QString::fromLatin1(cl.doctor), cl.actualPF, cl.philhealthPF, cl.actualPF - cl.philhealthPF, QString::fromLatin1(cl.service)});
    }
}

const server::SeedRegistrar kStatements(460, "sample bills and claim doctors for the statements and claim forms", &seedStatements);

} // namespace
