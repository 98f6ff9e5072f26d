// The fee writer's own bound (suite::fee_homes), whatever window wrote the fees: a claim of the
// all-case-rate forms asks PhilHealth for no more doctors' fees than its case rates' professional
// fee, whatever its value (a facility-only case rate's 0.00 too), on both homes' writers; refused
// naming the package, the doctors and the amounts. A claim of the older forms keeps no such bound.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "support/TestDatabase.h"

using shared::Money;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

class CaseRatesFeeBoundTest : public DbTest {};

TEST_P(CaseRatesFeeBoundTest, TheFeeWriterKeepsTheCaseRatesProfessionalFeeWhateverItsValue)
{
    db::Connection &c = conn();
    c.execute("DELETE FROM Medicare..tbMedHospital");
    c.execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
              {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(QDate(2011, 9, 1), QTime(0, 0))});
    c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage) VALUES "
              "('101', 'PNEUMONIA', 1, 1, 7000, 2000, 5000, 100, 100), ('401', 'GASTROENTERITIS, FACILITY ONLY', 1, 1, 5000, 0, 5000, 100, 100)");
    c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'ONE', 'DR')");
    const struct Case {
        const char *what, *package;
        QDate admitted;
        Money fee;
        bool refused;
    } cases[] = {
        {"within the professional fee", "101", QDate(2024, 3, 1), 2000.00_php, false},
        {"a centavo above it", "101", QDate(2024, 3, 1), 2000.01_php, true},
        {"a facility-only case rate, the doctor at 0.00", "401", QDate(2024, 3, 1), Money(), false},
        {"a facility-only case rate, a centavo", "401", QDate(2024, 3, 1), 0.01_php, true},
        {"the older forms keep no such bound", "401", QDate(2011, 3, 1), 9999.00_php, false},
    };
    int n = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const QString id = QStringLiteral("24%1").arg(++n, 5, 10, QLatin1Char('0'));
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES (?, 'H1', ?)", {id, QDateTime(k.admitted, QTime(8, 0))});
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES (?, 'H1')", {id});
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID, FirstMultiplier) VALUES (?, ?, 1)", {id, k.package});
        // each home's writer in turn: the computation's rows (claim form 2 follows), then claim form
        // 2's lines (the computation follows)
        for (const bool computationWrites : {true, false}) {
            SCOPED_TRACE(computationWrites ? "the computation's save" : "claim form 2's save");
            c.execute("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {id});
            c.execute("DELETE FROM Medicare..tbMedDoctors WHERE IDNum = ?", {id});
            if (computationWrites)
                c.execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, 'D1', 'P', 10000, ?, 1)",
                          {id, k.fee.toVariant()});
            else
                c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF, OrderNum) "
                          "VALUES (?, 'D1', 'P', 10000, ?, ?, 1)",
                          {id, k.fee.toVariant(), (10000.00_php - k.fee).toVariant()});
            QString refusal;
            try {
                c.transaction([&] {
                    if (computationWrites)
                        suite::fee_homes::claimFormFollowsComputation(c, id);
                    else
                        suite::fee_homes::computationFollowsClaimForm(c, id);
                });
            } catch (const db::Error &e) {
                refusal = e.message();
            }
            EXPECT_EQ(!refusal.isEmpty(), k.refused) << refusal.toStdString();
            if (k.refused)
                EXPECT_TRUE(refusal.contains(QStringLiteral("package %1").arg(QLatin1String(k.package))) && refusal.contains(k.fee.display())
                            && refusal.contains(QStringLiteral("professional fee, %1").arg(QLatin1String(k.package) == QLatin1String("101") ? "2,000.00" : "0.00")))
                    << refusal.toStdString();
            // a refused save writes nothing on the other home
            const char *other = computationWrites ? "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ?"
                                                  : "SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?";
            EXPECT_EQ(c.scalar(other, {id}).toInt(), k.refused ? 0 : 1);
        }
    }
}

INSTANTIATE_DB_TEST(CaseRatesFeeBoundTest);

} // namespace
