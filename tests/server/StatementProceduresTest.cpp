// The procedures the report window runs before the summarized statements and the all-case-rate
// forms: they rebuild one user's rows of a claim in centavos, leave the other users' rows alone
// and give the same rows when run again.
#include "platform/db/Connection.h"
#include "support/TestDatabase.h"

using shared::Money;
using testing_support::DbTest;
using namespace shared::money_literals;

namespace {

// Fixture that seeds one claim, 1001, with bill lines, an HMO share and a benefit record, plus a
// single bill line for claim 2002 that must never reach 1001's statement. The tests call stored
// procedures against these rows and read the results back through amount() and rows(), so the
// expected totals below are sums of the figures inserted in SetUp(); change a figure here and
// those totals change too.
class StatementProceduresTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp() only returns from that function, so without this check
        // the inserts below would still run.
        if (IsSkipped())
            return;
        db::Connection &c = conn();
        c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES ('RB', 'ROOM', '1'), ('PH', 'PHARMACY', '2'), "
                  "('LB', 'LABORATORY', '3')");
        // amounts whose centavos a floating sum would lose
        c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Discount) VALUES ('1001', 'R1', 'RB', 1000.10, 0.10), "
                  "('1001', 'P1', 'PH', 0.10, 0), ('1001', 'P2', 'PH', 0.20, 0.05), ('1001', 'L1', 'LB', 333.33, 0), ('2002', 'R1', 'RB', 99, 0)");
        // Covers only L1, so the HMO total of the whole claim is this one figure, 100.01.
        c.execute("INSERT INTO Billing..tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES ('1001', 'L1', 'LB', 100.01)");
        // The benefit parts add up to 500.01 + 0.25 + 100 + 0 = 600.26, and case rates of 2000 and
        // 1000 give the 2:1 split checked later.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, FirstCaseRate, SecondCaseRate) "
                  "VALUES ('1001', 500.01, 0.25, 100, 0, 2000, 1000)");
    }
    Money amount(const QString &sql, const QVariantList &params = {}) { return Money::fromVariant(conn().scalar(sql, params)); }
    // Flattens one user's statement rows of claim 1001 into comma-joined strings, so that two runs
    // compare with a single EXPECT_EQ. LineNo fixes the order; without it equal rows could come
    // back in a different sequence and fail the comparison.
    QStringList rows(const QString &user)
    {
        const db::Recordset rs = conn().open("SELECT LineNo, Category, Amount, Discount, PHIC, PHIC1, PHIC2, HMO, Excess FROM Billing..tbBillSOASummary "
                                             "WHERE IDNum = '1001' AND UserID = ? ORDER BY LineNo",
                                             {user});
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QStringList line{rs.valueAt(r, 0).toString(), rs.valueAt(r, 1).toString()};
            // Columns 2 to 8 are the money columns; passing them through Money gives both sides of
            // a comparison the same text form.
            for (int col = 2; col < 9; ++col)
                line << Money::fromVariant(rs.valueAt(r, col)).plainText();
            out << line.join(',');
        }
        return out;
    }
};

TEST_P(StatementProceduresTest, StatementRowsAreTheUsersOwnRepeatableAndAddUpToTheCentavo)
{
    db::Connection &c = conn();
    // Another user's rows of the same claim must exist before the loop, as the snapshot taken next
    // is what each procedure is checked against.
    c.call("BILLING..sp_TIRV_LoadSOA", {"1001", "", "N", "OTHER"});
    const QStringList others = rows("OTHER");
    for (const char *procedure : {"BILLING..sp_TIRV_LoadSOA", "BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT", "BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT_XML"}) {
        c.call(procedure, {"1001", "", "Y", "E042"});
        const QStringList first = rows("E042");
        c.call(procedure, {"1001", "", "Y", "E042"});
        EXPECT_EQ(rows("E042"), first) << procedure;
        // Compared after both E042 runs, so a delete or insert that ignored UserID would show
        // here.
        EXPECT_EQ(rows("OTHER"), others) << procedure;
        // the statement is the claim's bill, discounts, HMO and benefit, each to the centavo
        EXPECT_EQ(amount("SELECT SUM(Amount) FROM Billing..tbBillSOASummary WHERE UserID = 'E042'"), 1333.73_php) << procedure;
        EXPECT_EQ(amount("SELECT SUM(Discount) FROM Billing..tbBillSOASummary WHERE UserID = 'E042'"), 0.15_php);
        EXPECT_EQ(amount("SELECT SUM(HMO) FROM Billing..tbBillSOASummary WHERE UserID = 'E042'"), 100.01_php);
        EXPECT_EQ(amount("SELECT SUM(PHIC) FROM Billing..tbBillSOASummary WHERE UserID = 'E042'"), 600.26_php);
        // What remains for the patient: 1333.73 - 0.15 - 100.01 - 600.26 = 633.31.
        EXPECT_EQ(amount("SELECT SUM(Excess) FROM Billing..tbBillSOASummary WHERE UserID = 'E042'"), 1333.73_php - 0.15_php - 100.01_php - 600.26_php);
        // the two case rates share every line's benefit whole
        const db::Recordset rs = c.open("SELECT PHIC, PHIC1, PHIC2 FROM Billing..tbBillSOASummary WHERE UserID = 'E042'");
        // Checked row by row, because a centavo lost on one line and gained on another would
        // cancel out in a total.
        for (int r = 0; r < rs.RecordCount(); ++r)
            EXPECT_EQ(Money::fromVariant(rs.valueAt(r, 1)) + Money::fromVariant(rs.valueAt(r, 2)), Money::fromVariant(rs.valueAt(r, 0))) << procedure;
    }
    // split 2:1 between the first and the second case rate
    EXPECT_EQ(amount("SELECT PHIC1 FROM Billing..tbBillSOASummary WHERE UserID = 'E042' AND Category = 'ROOM AND BOARD'"), 333.34_php);
    // The loop has ended, so this reads the rows left by the last procedure. 500.01 splits into
    // 333.34 and 166.67, which add back to the whole.
    EXPECT_EQ(amount("SELECT PHIC2 FROM Billing..tbBillSOASummary WHERE UserID = 'E042' AND Category = 'ROOM AND BOARD'"), 166.67_php);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Billing..tbBillSOASummary WHERE IDNum = '2002'").toInt(), 0);
}

TEST_P(StatementProceduresTest, DiscountAndHmoTotalsAndThePatientRow)
{
    db::Connection &c = conn();
    // The second pass shows that saving again replaces the figures: adding to them would give a
    // discount of 0.30 and an HMO of 200.02.
    for (int run = 0; run < 2; ++run) {
        c.call("Medicare..Medic_SaveDiscount", {"1001"});
        c.call("Medicare..Medic_SaveHMO", {"1001"});
    }
    // Both procedures write to the same row of the claim, so two passes of two calls still leave
    // one.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedSOADeduction").toInt(), 1);
    EXPECT_EQ(amount("SELECT Discount FROM Medicare..tbMedSOADeduction WHERE IDNum = '1001'"), 0.15_php);
    EXPECT_EQ(amount("SELECT HMO FROM Medicare..tbMedSOADeduction WHERE IDNum = '1001'"), 100.01_php);

    // Must come before the inserts below: with no patient row the procedure is expected to return
    // an empty result.
    EXPECT_TRUE(c.call("Patient_Data..sp_adm_loadoutpatient_phic", {"1001"}).isEmpty());
    // The name is found through HospNum H-1 and the company through AccountNum ACC, so these keys
    // must match the two inserts that follow. The NULL DcrDate is there for the blank DCRDate
    // check.
    c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, AttendingDoctor1) VALUES "
              "('1001', 'H-1', 'ACC', ?, NULL, 'W-1', 'D1')",
              {QDateTime(QDate(2024, 3, 10), QTime(14, 5))});
    c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, HouseStreet) VALUES ('H-1', 'CRUZ', 'ANA', '1 Main St')");
    c.execute("INSERT INTO Patient_Data..tbCompanyAccount (AccountNum, Company) VALUES ('ACC', 'ACME')");
    const db::Recordset row = c.call("Patient_Data..sp_adm_loadoutpatient_phic", {"1001"});
    // ASSERT rather than EXPECT, since the field checks below need a row to read.
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.fieldNames().size(), 20);
    EXPECT_EQ(row.text("PatientName"), "CRUZ, ANA");
    EXPECT_EQ(row.text("Company"), "ACME");
    EXPECT_EQ(row.text("AdmDate"), "03/10/2024");
    // The single AdmDate value of 14:05 comes back as two texts, a date and a 12-hour time.
    EXPECT_EQ(row.text("AdmTIME"), "02:05 PM");
    EXPECT_EQ(row.text("DCRDate"), "");
}

TEST_P(StatementProceduresTest, DoctorRowsOfTheFormsAreTheUsersOwn)
{
    db::Connection &c = conn();
    c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, PhilHealthNum) VALUES ('D1', 'REYES', 'MARIA', '1234')");
    // One doctor under two types, with S inserted before P, so the P row expected first below
    // cannot be owed to insertion order.
    c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, MedicarePF) VALUES ('1001', 'D1', 'S', 100.10), ('1001', 'D1', 'P', 200.20)");
    c.call("Medicare..Medic_InsertDocDumpTable", {"1001", "OTHER"});
    // Run twice so that rows piling up would show as four instead of two.
    for (int run = 0; run < 2; ++run)
        c.call("Medicare..Medic_InsertDocDumpTable", {"1001", "E042"});
    const db::Recordset rs = c.open("SELECT Position, DocType, DoctorName, MedicarePF FROM Medicare..tbMedDocDump WHERE UserID = 'E042' ORDER BY Position");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(0, 1).toString(), "P");
    EXPECT_EQ(rs.valueAt(0, 2).toString(), "REYES, MARIA");
    // Row 1 is the S entry, hence 100.10 and not the 200.20 of P.
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, 3)), 100.10_php);
    // OTHER's two rows were written before E042's runs and must outlast them.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedDocDump WHERE UserID = 'OTHER'").toInt(), 2);
}

// TEST_P only defines the test bodies; they run once the suite is instantiated with parameters.
INSTANTIATE_DB_TEST(StatementProceduresTest);

} // namespace
