// A doctor's fee as forms read it: one table of stored lines read by the program's rule and by the
// database's DoctorActualPF / DoctorPatientPF over stored rows, on both backends, alike.
#include "platform/db/DoctorFee.h"
#include "platform/db/Schema.h"
#include "support/TestDatabase.h"

using shared::Money;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

// The insert and the select below reach this table as Medicare..tbTestFeeLine, so the names here
// and in those statements have to change together.
const db::schema::Registrar kFeeLines{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestFeeLine"),
     {{QStringLiteral("LineNo"), db::schema::Type::Int},
      {QStringLiteral("ActualPF"), db::schema::Type::Money},
      {QStringLiteral("MedicarePF"), db::schema::Type::Money},
      {QStringLiteral("PatientPF"), db::schema::Type::Money}},
     {QStringLiteral("LineNo")},
     {}},
};

class DoctorFeeTest : public DbTest {};

// Every case carries its expected readings written out by hand, and both the C++ functions and the
// SQL functions are held to them. A change to one rule alone therefore fails here, on the line
// named by the trace.
TEST_P(DoctorFeeTest, AnActualFeeNobodyEnteredReadsAsWhatPhilHealthAndThePatientPayAndAnEnteredOneLeavesThePatientTheRest)
{
    // Where an actual fee is entered, 15,000.00 less 670.22 gives the patient 14,329.78, and the
    // stored share of 15,000.00 is ignored. Where none is entered, the share counts: 600.00 and
    // 400.00 read as an actual fee of 1,000.00. A share of -850.00 counts as nothing, so the fee
    // stays 850.00.
    struct Case {
        const char *what;
        Money actual, philHealth, patient;
        bool nullActual;
        Money readActual, readPatient;
    } cases[] = {
        {"an actual fee entered reads as it stands", 10000.00_php, 850.00_php, 9150.00_php, false, 10000.00_php, 9150.00_php},
        // the patient pays what PhilHealth leaves of an entered actual fee, whatever share an
        // earlier version stored beside it
        {"a share kept that does not make the actual fee", 15000.00_php, 670.22_php, 15000.00_php, false, 15000.00_php, 14329.78_php},
        {"a share kept below the rest", 3600.00_php, 1800.00_php, 1600.00_php, false, 3600.00_php, 1800.00_php},
        {"none entered: the PhilHealth fee", Money(), 850.00_php, Money(), false, 850.00_php, Money()},
        {"none entered (NULL)", Money(), 850.00_php, Money(), true, 850.00_php, Money()},
        {"none entered, a share below 0.00 as an earlier version stored it", Money(), 850.00_php, -850.00_php, false, 850.00_php, Money()},
        {"none entered, the patient's share kept", Money(), 600.00_php, 400.00_php, false, 1000.00_php, 400.00_php},
        {"below 0.00 is none entered", -5.00_php, 300.00_php, Money(), false, 300.00_php, Money()},
        {"no fee at all", Money(), Money(), Money(), false, Money(), Money()},
        {"a centavo entered", 0.01_php, Money(), 0.01_php, false, 0.01_php, 0.01_php},
    };
    // Rows of earlier cases stay in the table, so each case needs its own number for the select to
    // find only its row.
    int line = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const shared::DoctorFee read = shared::doctorFee(c.actual, c.philHealth, c.patient);
        EXPECT_EQ(read.actual, c.readActual);
        EXPECT_EQ(read.patient, c.readPatient);
        EXPECT_EQ(read.philHealth, c.philHealth);
        // A fee already read may be read again: 0.00, 600.00 and 400.00 give 1,000.00 and 400.00,
        // and 1,000.00 less 600.00 is 400.00 again.
        EXPECT_EQ(shared::doctorFee(read.actual, read.philHealth, read.patient), read) << "read twice, the same";
        // a computation row keeps no patient's share: the patient pays the rest
        const shared::DoctorFee computed = shared::computedDoctorFee(c.actual, c.philHealth);
        // With no share to add, the case of 600.00 and 400.00 gives 600.00 here, not 1,000.00, and
        // leaves the patient 0.00.
        EXPECT_EQ(computed.actual, shared::actualFeeEntered(c.actual) ? c.actual : c.philHealth);
        EXPECT_EQ(computed.patient, computed.actual - c.philHealth);

        // An empty QVariant stores NULL, while Money() stores a zero amount; both must read as no
        // fee entered.
        conn().execute(QStringLiteral("INSERT INTO Medicare..tbTestFeeLine (LineNo, ActualPF, MedicarePF, PatientPF) VALUES (?, ?, ?, ?)"),
                       {++line, c.nullActual ? QVariant() : c.actual.toVariant(), c.philHealth.toVariant(), c.patient.toVariant()});
        // The third column passes 0 as the share, which makes the SQL function follow the
        // computation row's rule, so it is compared with computedDoctorFee and not with the case's
        // own readings.
        const db::Recordset rs = conn().open(QStringLiteral("SELECT DoctorActualPF(ActualPF, MedicarePF, PatientPF) AS A, DoctorPatientPF(ActualPF, MedicarePF, PatientPF) AS P, "
                                                            "DoctorActualPF(ActualPF, MedicarePF, 0) - MedicarePF AS Share FROM Medicare..tbTestFeeLine WHERE LineNo = ?"),
                                             {line});
        EXPECT_EQ(rs.money(QStringLiteral("A")), c.readActual) << "the database's rule";
        EXPECT_EQ(rs.money(QStringLiteral("P")), c.readPatient);
        EXPECT_EQ(rs.money(QStringLiteral("Share")), computed.patient);
    }
}

INSTANTIATE_DB_TEST(DoctorFeeTest);

} // namespace
