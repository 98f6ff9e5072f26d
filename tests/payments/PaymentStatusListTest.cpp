// The payment status list by patient: the feeders, the clerk's own rows, ticking and printing.
#include "payments/frmMedPaymentByPatient.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

class PaymentStatusListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // 1001 under-, 1002 over-, 1003 fully paid (1003 a company account); 1004D a direct filer,
        // under-paid; 1005 never paid.
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName, MemberType, EmployerNum, AdmDate, dcrdate) VALUES "
             "('1001', 'ABAD', 'A', '1', '', '2024-05-01 00:00:00', '2024-05-03 00:00:00'), "
             "('1002', 'BRAVO', 'B', '1', '', '2024-05-02 00:00:00', '2024-05-04 00:00:00'), "
             "('1003', 'CRUZ', 'C', '1', 'EMP-1', '2024-05-02 00:00:00', '2024-05-05 00:00:00'), "
             "('1004D', 'DIAZ', 'D', '2', '', '2024-05-02 00:00:00', '2024-05-06 00:00:00'), "
             "('1005', 'EVA', 'E', '1', '', '2024-05-02 00:00:00', '2024-05-06 00:00:00')");
        exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard) VALUES ('1001', 1000), ('1002', 1000), ('1003', 800), ('1005', 900)");
        // the direct filer, never computed, claims his on claim form 2
        exec("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard) VALUES ('1004D', 500)");
        // 1003's doctor was paid his fee on his own line, beside the hospital's receipt
        exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, MedicarePF, Payment) VALUES ('1003', 'D1', 200, 200)");
        exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, Tax) VALUES "
             "('1001', 1, 'OR1', 700, 0), ('1002', 1, 'OR1', 1480, 20), ('1003', 1, 'OR2', 780, 20), ('1004D', 1, 'OR3', 100, 0)");
    }
    void exec(const QString &sql) { conn().execute(sql); }
    QStringList listed(const PaymentStatusLogic &l)
    {
        QStringList out;
        for (const auto &r : l.rows)
            out << r.idNum;
        return out;
    }
};

TEST(PaymentStatusFeeders, ListTypeNamesItsFeederAndCaption)
{
    EXPECT_EQ(PaymentStatusLogic::feeder("1", false), "MedicRep_GetPaymentUnderPaid");
    EXPECT_EQ(PaymentStatusLogic::feeder("5", true), "MedicRep_GetPaymentOverPaidAllByIndividual");
    EXPECT_EQ(PaymentStatusLogic::feeder("9", false), "MedicRep_GetPaymentFullyPaidByCompany");
    EXPECT_EQ(PaymentStatusLogic::feeder("10", false), "");
    EXPECT_EQ(PaymentStatusLogic::caption("8"), "Overpaid Claims");
    EXPECT_EQ(PaymentStatusLogic::caption("0"), "");
}

TEST_P(PaymentStatusListTest, FeedersListEachStatusForTheClerkOnly)
{
    PaymentStatusLogic mine(conn(), "E1");
    const QDate from(2024, 5, 1), to(2024, 5, 31);
    struct Case {
        const char *type;
        bool all;
        int memberType, patientType;
        QStringList expected;
    };
    const Case cases[] = {
        {"1", false, 1, 1, {"1001"}},
        {"1", true, 0, 1, {"1001", "1004D"}},   // every member type
        {"1", true, 0, 2, {"1001"}},            // admissions only
        {"1", true, 0, 4, {"1004D"}},           // direct filers only
        {"2", false, 1, 1, {"1002"}},
        {"3", false, 1, 1, {"1003"}},           // 800 + the doctor's 200, paid 780 + 20 tax and the doctor's 200
        {"6", false, 1, 1, {}},                 // fully paid, individual accounts
        {"9", false, 1, 1, {"1003"}},           // fully paid, company accounts
    };
    for (const Case &c : cases) {
        mine.ReportType = c.type;
        mine.search(from, to, c.memberType, c.patientType, c.all);
        EXPECT_EQ(listed(mine), c.expected) << c.type << " " << c.all << " " << c.patientType;
    }
    mine.ReportType = "1";
    mine.search(from, to, 1, 1, false);
    ASSERT_EQ(mine.rows.size(), 1);
    EXPECT_EQ(mine.rows[0].hospitalClaim, 1000_php);
    EXPECT_EQ(mine.rows[0].payments, 700_php);
    EXPECT_EQ(mine.rows[0].balance, -300_php);
    EXPECT_EQ(mine.rows[0].admitted, "05/01/2024");
    EXPECT_EQ(mine.rows[0].discharged, "05/03/2024");

    // Another clerk's search neither shows in nor replaces this clerk's list.
    PaymentStatusLogic theirs(conn(), "E2");
    theirs.ReportType = "2";
    theirs.search(from, to, 1, 1, false);
    mine.LoadPatientList();
    EXPECT_EQ(listed(mine), QStringList{"1001"});
    EXPECT_EQ(listed(theirs), QStringList{"1002"});
}

// A claim whose doctors alone PhilHealth paid (their fees on their lines, no payment row of the
// hospital's part yet) is a paid claim wherever claims are chosen by their payments: the payment
// status list and the purging window's list, each with the balance the claim's account gives.
TEST_P(PaymentStatusListTest, AClaimWhoseDoctorsAloneWerePaidCountsAsPaid)
{
    exec("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName, MemberType, EmployerNum, AdmDate, dcrdate) VALUES "
         "('1006', 'FLOR', 'F', '1', '', '2024-05-02 00:00:00', '2024-05-07 00:00:00')");
    exec("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard) VALUES ('1006', 300)");
    exec("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, MedicarePF, Payment) VALUES ('1006', 'D1', 200, 200)");
    PaymentStatusLogic mine(conn(), "E1");
    mine.ReportType = "1";
    mine.search(QDate(2024, 5, 1), QDate(2024, 5, 31), 1, 1, false);
    EXPECT_EQ(listed(mine), (QStringList{"1001", "1006"}));
    for (const auto &r : mine.rows)
        if (r.idNum == QLatin1String("1006")) {
            EXPECT_EQ(r.payments, 200_php);
            EXPECT_EQ(r.balance, -300_php);
        }
    const db::Recordset under = conn().call("Medicare..Medic_PatientLoadForPurging", {"05/01/2024", "05/31/2024", 3, ""});
    QStringList purgeable;
    for (int r = 0; r < under.RecordCount(); ++r)
        purgeable << under.valueAt(r, 1).toString();
    EXPECT_TRUE(purgeable.contains("1006")) << purgeable.join(',').toStdString();
}

TEST_P(PaymentStatusListTest, AnEmptySearchLeavesNoTickedRowToPrint)
{
    frmMedPaymentByPatient w(conn(), "E1");
    w.ReportType = "1";
    w.load();
    EXPECT_EQ(w.windowTitle(), "Underpaid Claims");
    EXPECT_EQ(w.grdMedPayment->rowCount(), 0); // nothing until Search
    QStringList printed;
    w.printClaim = [&](const QString &id) { printed << id; };
    w.dpStart->setDate(QDate(2024, 5, 1));
    w.chkViewAll->setChecked(true);
    w.cmdSearch->click();
    ASSERT_EQ(w.grdMedPayment->rowCount(), 2);
    w.tick(0);
    w.tick(1);
    w.tick(1);
    EXPECT_EQ(w.grdMedPayment->item(0, 9)->text(), "1");
    EXPECT_EQ(w.grdMedPayment->item(1, 9)->text(), "0");
    w.cmdPrint->click();
    EXPECT_EQ(printed, QStringList{"1001"});

    // A period with no claim: the list empties, so nothing ticked before is printed.
    w.dpStart->setDate(QDate(2020, 1, 1));
    w.dpEnd->setDate(QDate(2020, 1, 31));
    w.cmdSearch->click();
    EXPECT_EQ(w.grdMedPayment->rowCount(), 0);
    printed.clear();
    w.cmdPrint->click();
    EXPECT_TRUE(printed.isEmpty());
}

INSTANTIATE_DB_TEST(PaymentStatusListTest);

} // namespace
