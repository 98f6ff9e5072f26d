// Sample claims of the case-rate era's entry screens: a surgical package for the entered claim
// 1006001 (its case in the code the screens read), a computed admission never entered whose doctor lines fill the grid's physician,
// surgeon and two cardiologist rows, an out-patient hemodialysis visit, and two delivered mothers
// (one with her maternity care package record, stored through the screen's own procedure).
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace {

using namespace server::demo;

bool has(db::Connection &c, const QString &sql, const QVariantList &args) { return c.scalar(sql, args).toInt() > 0; }

// The 31 texts of a delivered mother's record, in the order of Medic_SaveMaternity.
QVariantList motherRecord(const QString &id, const QDate &delivered)
{
    auto d = [](const QDate &x) { return x.toString(QStringLiteral("MM/dd/yyyy")); };
    QStringList visits, aog, weight, cr, rr, bp, temp;
    for (int i = 0; i < 11; ++i) {
        const bool seen = i < 4;
        visits << (seen ? delivered.addDays(-28 * (4 - i)).toString(QStringLiteral("MM/dd/yy")) : QString());
        aog << (seen ? QString::number(24 + 4 * i) : QString());
        weight << (seen ? QString::number(58 + i) : QString());
        cr << (seen ? QStringLiteral("82") : QString());
        rr << (seen ? QStringLiteral("18") : QString());
        bp << (seen ? QStringLiteral("110/70") : QString());
        temp << (seen ? QStringLiteral("36.8") : QString());
    }
    const auto j = [](const QStringList &l) { return l.join(QLatin1Char(';')); };
    return {id,
            d(delivered.addDays(-140)),
            QStringLiteral("1"),
            QStringLiteral("1"),
            d(delivered.addDays(-275)),
            QStringLiteral("13"),
            QStringLiteral("2;1;1;0;0;1"),
            QStringLiteral("000000000"),
            QStringLiteral("00000000000"),
            QStringLiteral("PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR"),
            QStringLiteral("1"),
            d(delivered.addDays(1)),
            j(visits),
            j(aog),
            j(weight),
            j(cr),
            j(rr),
            j(bp),
            j(temp),
            d(delivered) + QStringLiteral(" 04:35:00"),
            QStringLiteral("G2P2 (2-0-0-2)"),
            QStringLiteral("39 WEEKS"),
            QStringLiteral("NSD"),
            QStringLiteral("CEPHALIC"),
            QStringLiteral("LIVE BIRTH"),
            QStringLiteral("F"),
            QStringLiteral("3100"),
            QStringLiteral("8,9"),
            d(delivered.addDays(7)),
            d(delivered.addDays(1)) + QStringLiteral(" 11:30:00"), // the claim's discharge
            QStringLiteral("1111110"),
            QStringLiteral("CLEAN AND DRY;NONE;EXCLUSIVE BREASTFEEDING;PILLS;GIVEN;;")};
}

void seedCaseRateEntry(db::Connection &c, const server::SampleOptions &)
{
    if (has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {QStringLiteral("1103001")}))
        return;
    // The appendectomy package of the era, and 1006001 filed under it.
    if (!has(c, QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = ?"), {QString::fromLatin1(packages::AppendectomyPackage)}))
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, IsAllowSlashing, "
                                 "isAllowSecondCR, CaseType, CaseRatePercentage, HCIPercentage, PFPercentage, canMultiple, isZBenefit) "
                                 "VALUES (?, ?, 1, 0, ?, ?, ?, 0, 0, 1, 100, 100, 100, 0, 0)"),
                  {QString::fromLatin1(packages::AppendectomyPackage), QStringLiteral("APPENDECTOMY PACKAGE"), amountValue(php(24000)), amountValue(php(8000)), amountValue(php(16000))});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET PackageID = ? WHERE IDNum = ?"), {QString::fromLatin1(packages::AppendectomyPackage), QStringLiteral("1006001")});
    // Its case B in the code the screens read (A "O", B "I", C "C", D "D").
    for (const char *table : {"Medicare..tbMedPatient", "Medicare..tbMedActual"})
        c.execute(QStringLiteral("UPDATE %1 SET CaseType = 'I' WHERE IDNum = ? AND CaseType = 'B'").arg(QLatin1String(table)), {QStringLiteral("1006001")});

    const QVector<ComputedClaim> claims = {
        // never entered: physician, surgeon and two cardiologists from the computation
        {"1103001", "S-000113", QDate(2011, 3, 7), 6, "EPIGASTRIC PAIN, R/O ACUTE CHOLECYSTITIS", "ACUTE CALCULOUS CHOLECYSTITIS", "K80.0", "1",
         {php(7200), php(11800), php(6400), php(21000)},
         {{"D001", "P", php(3500), php(1400)}, {"D002", "S", php(22000), php(8800)}, {"D006", "C", php(2500), php(1000)}, {"D009", "C2", php(2000), php(800)}}},
        {"1104001B", "S-000107", QDate(2011, 4, 5), 0, "END-STAGE RENAL DISEASE", "ESRD ON HEMODIALYSIS", "N18.0", "1",
         {0, php(1800), php(2600), 0},
         {{"D009", "P", php(500), php(250)}},
         true},
        // delivered mothers: with the maternity record, and without one yet
        {"1102001", "S-000110", QDate(2011, 2, 10), 2, "PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR", "G2P2 (2-0-0-2) PREGNANCY UTERINE, DELIVERED, NSD", "O80.0",
         "1", {php(3000), php(2400), php(1200), php(3500)}, {{"D004", "P", php(4000), php(1600)}}},
        {"1102002", "S-000116", QDate(2011, 5, 2), 2, "PREGNANCY UTERINE 38 WEEKS AOG, IN LABOR", "G1P1 (1-0-0-1) PREGNANCY UTERINE, DELIVERED, NSD", "O80.0",
         "1", {php(3000), php(2100), php(1100), php(3500)}, {{"D004", "P", php(4000), php(1600)}}},
    };
    for (const ComputedClaim &k : claims)
        storeComputedClaim(c, k);
    // The hemodialysis session's claim form 2 as its entry was begun: the session's one day of
    // confinement (the era's entry leaves a visit's days to the clerk) and its diagnosis; the rest
    // of the claim row is completed with the other claim rows.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType, PatientDays) VALUES (?, ?, '1', '', 1)"),
              {QStringLiteral("1104001B"), QStringLiteral("S-000107")});
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, '1', ?, ?)"),
              {QStringLiteral("1104001B"), QStringLiteral("ESRD ON HEMODIALYSIS"), QStringLiteral("N18.0")});
    // Its doctor as the computation's save put him on claim form 2, with what the entry screen
    // stores beside him: the session's date and his accreditation.
    for (const ComputedClaim &k : claims) {
        if (QLatin1String(k.id) != QLatin1String("1104001B"))
            continue;
        for (const ComputedLine &d : k.doctors) {
            const SampleDoctor *doctor = sampleDoctor(QString::fromLatin1(d.doctor));
            Q_ASSERT(doctor);
            c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET DoctorName = ?, DatePerformed = ?, AttributeA = ? WHERE IDNum = ? AND DocCode = ?"),
                      {doctorName(*doctor), QDateTime(k.admitted, QTime(0, 0)), QString::fromLatin1(doctor->accreditation), QString::fromLatin1(k.id),
                       QString::fromLatin1(d.doctor)});
        }
    }
    // The first mother's record, as the maternity screen saves it.
    c.call(QStringLiteral("Medicare..Medic_SaveMaternity"), motherRecord(QStringLiteral("1102001"), QDate(2011, 2, 11)));
}

const server::SeedRegistrar kCaseRateEntry(380, "sample claims of the case-rate era's entry screens and a maternity record", &seedCaseRateEntry);

} // namespace
