// The package grid of the case-rate windows: its layout and change pass, the claim's stored
// package amounts and the case type's ceilings written into it.
#include "ComputationFixture.h"
#include "claims/computation/PackageGrid.h"
#include "claims/computation/dialogs/ManualAllocation.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/rates/clsNewRates.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/StatusText.h"
#include "shared/lookups/LookupValues.h"

#include <stdexcept>

namespace {

using claims::computation::rates::clsNewRates;
using claims::computation::rates::NewRates;

QString column(const ui::GridModel &g, int col)
{
    QStringList t;
    for (int r = 1; r < g.Rows(); ++r)
        t << g.TextMatrix(r, col);
    return t.join(QLatin1Char('|'));
}

TEST(PackageGridModel, LayoutOfEachWindow)
{
    struct Case {
        bool inPatient;
        const char *labels;
        bool totalLocked;
    } cases[] = {{true, "Room and Board|Drugs|Xray/Lab/Others|O.R.|TOTAL:", true}, {false, "Drugs|Xray/Lab/Others|O.R.|TOTAL:", false}};
    for (const Case &c : cases) {
        ui::GridModel g;
        InitPackageGrid(g, c.inPatient, 6000);
        EXPECT_EQ(column(g, 0), QString::fromLatin1(c.labels)) << "in-patient " << c.inPatient;
        EXPECT_EQ(g.TextMatrix(0, 4).trimmed(), QStringLiteral("Patient")) << "header cell (0, 4)";
        EXPECT_EQ(g.Cols(), 8);
        EXPECT_EQ(g.ColWidth(1), 1000) << "one sixth of the width";
        EXPECT_EQ(g.ColWidth(0), 2000) << "twice column 1";
        const int total = packageTotalRow(g);
        // The clerk types only into the case columns of the category rows.
        EXPECT_FALSE(g.isCellEditable(1, kPackageActualHB));
        EXPECT_FALSE(g.isCellEditable(1, kPackagePatient));
        EXPECT_TRUE(g.isCellEditable(1, kPackageFirst));
        EXPECT_EQ(g.isCellEditable(total, kPackageFirst), !c.totalLocked) << "TOTAL row, in-patient " << c.inPatient;
    }
}

// The change pass: the current row's Patient cell follows its 1st Case under a first case rate,
// each 2nd Case is the bill less the 1st Case under the patient-share setting, and the TOTAL
// row adds the cells as they end (cells with grouping and blanks read by their leading number).
TEST(PackageGridModel, ChangePassCopiesSharesAndTotals)
{
    struct Case {
        bool firstCaseRate, patientShares;
        const char *first, *second, *patient, *total;
    } cases[] = {
        {true, true, "300.00|1,200.00|", "700.00|800.00|0.00", "500|1,200.00|", "1500.00 1500.00 1700.00"},
        {false, false, "300.00|1,200.00|", "50.00|||", "500|1,000.00|", "1500.00 50.00 1500.00"},
    };
    for (const Case &c : cases) {
        ui::GridModel g;
        InitPackageGrid(g, false);
        const QStringList hb{"1000.00", "2000.00", ""}, first{"300.00", "1,200.00", ""}, second{"50.00", "", ""}, patient{"500", "1,000.00", ""};
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, kPackageActualHB, hb[r - 1]);
            g.setTextMatrix(r, kPackageFirst, first[r - 1]);
            g.setTextMatrix(r, kPackageSecond, second[r - 1]);
            g.setTextMatrix(r, kPackagePatient, patient[r - 1]);
        }
        packageCellChanged(g, 2, c.firstCaseRate, c.patientShares);
        const QString where = QStringLiteral("first case rate %1, patient shares %2").arg(c.firstCaseRate).arg(c.patientShares);
        EXPECT_EQ(column(g, kPackageFirst).section(QLatin1Char('|'), 0, 2), QString::fromLatin1(c.first)) << where.toStdString();
        if (c.patientShares) {
            EXPECT_EQ(column(g, kPackageSecond).section(QLatin1Char('|'), 0, 2), QString::fromLatin1(c.second)) << where.toStdString();
        }
        EXPECT_EQ(column(g, kPackagePatient).section(QLatin1Char('|'), 0, 2), QString::fromLatin1(c.patient)) << where.toStdString();
        const int t = packageTotalRow(g);
        const QString totals = g.TextMatrix(t, 2) + QLatin1Char(' ') + g.TextMatrix(t, 3) + QLatin1Char(' ') + g.TextMatrix(t, 4);
        EXPECT_EQ(totals, QString::fromLatin1(c.total)) << where.toStdString();
    }
}

class PackageGridTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        NewRates() = clsNewRates{};
    }
    void TearDown() override
    {
        NewRates() = clsNewRates{};
        shared::RateMaxDailyVisit = shared::RateDailyVisit = shared::RateSurgeonBelow500 = shared::RateSurgeonUp500 = shared::RateAnesBelow500 =
            shared::RateAnesUp500 = Money();
        ui::setStatusSink({});
        ComputationLogicTest::TearDown();
    }
    // Claim 1001 saved under package 101 (and 201 as its second case rate), its statement of
    // account split between the case rates: the save stores it where slashing is allowed.
    void saveSplitClaim(bool secondCaseRate)
    {
        settings.isAllowSlashing = true;
        settings.isallowSplitCaserate = true;
        applySettings();
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        if (secondCaseRate)
            pick(l, 1, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    // Case B ceilings of member type 1 and the O.R. bands of types 1 and 2 (the in-patient window
    // takes the band of the case type, the out-patient window always type 1's).
    void orBands()
    {
        const QDateTime applied(QDate(2013, 1, 1), QTime(0, 0));
        conn().execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'I', 500, 2500, 1800)",
                       {applied});
        const struct {
            const char *type;
            int from, to, rate;
        } bands[] = {{"1", 0, 30, 1200}, {"1", 31, 80, 2400}, {"2", 31, 80, 3100}};
        for (const auto &b : bands)
            conn().execute("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES (?, ?, ?, ?, ?)",
                           {QString::fromLatin1(b.type), b.from, b.to, b.rate, applied});
    }
};

// A saved claim's package amounts come back from the statement of account its save split
// between the two case rates and from its saved patient amounts; Actual HB and TOTAL stay.
TEST_P(PackageGridTest, StoredPackageAmountsFillTheCaseColumns)
{
    ASSERT_NO_FATAL_FAILURE(saveSplitClaim(true));
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    ui::GridModel &g = l.packageGrid();
    g.setTextMatrix(1, kPackageActualHB, QStringLiteral("keep"));
    g.setTextMatrix(5, kPackageFirst, QStringLiteral("keep"));
    l.setSuppressCasePrompt(false);
    l.LoadTempActualAmount_Package();
    EXPECT_TRUE(l.SuppressCasePrompt());
    EXPECT_EQ(g.TextMatrix(1, kPackageActualHB), QStringLiteral("keep"));
    EXPECT_EQ(g.TextMatrix(5, kPackageFirst), QStringLiteral("keep"));
    const db::Recordset stored = conn().open("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR "
                                             "FROM Medicare..tbMedActual WHERE IDNum = '1001'");
    ASSERT_FALSE(stored.isEmpty());
    Money saved;
    for (int r = 1; r <= 4; ++r) {
        // The two parts of each category make up its saved PhilHealth amount.
        EXPECT_EQ(packageCell(g, r, kPackageFirst) + packageCell(g, r, kPackageSecond), Money::fromVariant(stored.value(r - 1))) << "row " << r;
        EXPECT_EQ(g.TextMatrix(r, kPackagePatient), Money::fromVariant(stored.value(r + 3)).text()) << "row " << r;
        saved += packageCell(g, r, kPackageSecond);
    }
    EXPECT_TRUE(saved.isPositive()) << "the second case rate's parts";

    // The out-patient window's grid has no room-and-board row: drugs go to its row 1.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PatientDrug) VALUES ('2001B', 40)");
    conn().execute("INSERT INTO Medicare..tbMedSOA_Package (IDNum, Category, FirstAmount, SecondAmount) VALUES ('2001B', '1', 100, 0), ('2001B', '2', 250, 20)");
    ComputationLogic out(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    out.open(QStringLiteral("2001B"));
    out.InitPackageGrid();
    out.LoadTempActualAmount_Package();
    EXPECT_EQ(column(out.packageGrid(), kPackageFirst), QStringLiteral("250.00|0.00|0.00|"));
    EXPECT_EQ(column(out.packageGrid(), kPackageSecond), QStringLiteral("20.00|0.00|0.00|"));
    EXPECT_EQ(column(out.packageGrid(), kPackagePatient), QStringLiteral("40.00|0.00|0.00|"));
}

TEST_P(PackageGridTest, NoSavedComputationChangesNothing)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    const ui::GridModel before = l.packageGrid();
    l.LoadTempActualAmount_Package();
    EXPECT_FALSE(l.SuppressCasePrompt());
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(column(l.packageGrid(), c), column(before, c)) << "column " << c;
}

// In-patient ceilings: room and board days x rate, capped against the Patient cells as the
// actual charges left them (a blank counting 0, an equal figure keeping the ceiling); the
// patient's rest after. A second run gives the first run's cells.
TEST_P(PackageGridTest, InPatientCeilingsCappedAgainstTheActualCharges)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    l.setCaseType(0);
    l.setDays(3);
    ui::GridModel &g = l.packageGrid();
    const QStringList hb{"1000.00", "2000.00", "3000.00", "4000.00"}, patient{"1,000.00", "", "1000.00", "500"};
    for (int r = 1; r <= 4; ++r) {
        g.setTextMatrix(r, kPackageActualHB, hb[r - 1]);
        g.setTextMatrix(r, kPackagePatient, patient[r - 1]);
    }
    g.setTextMatrix(4, kPackageFirst, QStringLiteral("700"));
    g.setTextMatrix(2, kPackageSecond, QStringLiteral("50.00"));
    QStringList status;
    ui::setStatusSink([&](const QString &t) { status << t; });
    for (int run = 1; run <= 2; ++run) {
        l.LoadTempAmounts_Package(false);
        // Drugs: the blank Patient cell caps the ceiling to its blank text; O.R. keeps its cell
        // (no O.R. bands) and is capped to 500.00.
        EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("900.00||1000.00|500.00|")) << "run " << run;
        EXPECT_EQ(column(g, kPackagePatient), QStringLiteral("100.00|1950.00|2000.00|3500.00|")) << "run " << run;
    }
    EXPECT_EQ(l.RoomBoardCeiling(), 900.00_php);
    EXPECT_EQ(status, (QStringList{"Computing Medicare Deduction...", "", "Computing Medicare Deduction...", ""}));

    // Room only: row 1 alone changes.
    l.setDays(2);
    g.setTextMatrix(2, kPackageFirst, QStringLiteral("9.00"));
    l.LoadTempAmounts_Package(true);
    EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("600.00|9.00|1000.00|500.00|"));
    EXPECT_EQ(column(g, kPackagePatient), QStringLiteral("400.00|1950.00|2000.00|3500.00|"));

    // No rates on the rates date: nothing changes and no progress text.
    conn().execute("DELETE FROM Medicare..tbMedNewRates");
    status.clear();
    l.setDays(5);
    l.LoadTempAmounts_Package(false);
    EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("600.00|9.00|1000.00|500.00|"));
    EXPECT_TRUE(status.isEmpty()) << status.join(QLatin1Char('|')).toStdString();
}

// The O.R. ceiling by the relative value: in-patient the band of the case type, out-patient type
// 1's whatever the case; a value in no band leaves the in-patient cell blank.
TEST_P(PackageGridTest, OperatingRoomCeilingByRelativeValue)
{
    orBands();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    l.setCaseType(1);
    ui::GridModel &g = l.packageGrid();
    for (int r = 1; r <= 4; ++r)
        g.setTextMatrix(r, kPackagePatient, QStringLiteral("99999.00"));
    struct Case {
        const char *ruv, *orCell;
    } cases[] = {{"", "2400.00"}, {"40", "3100.00"}, {"900", ""}};
    for (const Case &c : cases) {
        l.setRuv(QString::fromLatin1(c.ruv), QString());
        l.LoadTempAmounts_Package(false);
        EXPECT_EQ(g.TextMatrix(4, kPackageFirst), QString::fromLatin1(c.orCell)) << "RUV '" << c.ruv << "'";
    }

    ComputationLogic out(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    out.open(QStringLiteral("2001B"));
    out.setCaseType(1);
    out.setRuv(QStringLiteral("40"), QString());
    const QVector<ComputeRow> before = out.rows();
    out.LoadTempAmounts_Package(true);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(out.rows()[r].philHealth, before[r].philHealth) << "room only changes no cell, row " << r;
    QVector<ComputeRow> &rows = out.rowsForTest();
    rows[0].actual = 600.00_php;  // drugs: capped at the allowed amount
    rows[1].actual = 3000.00_php; // others: the ceiling stays
    rows[2].actual = 5000.00_php;
    rows[1].patient = 100.00_php;
    out.LoadTempAmounts_Package(false);
    EXPECT_EQ(phil(out), QStringLiteral("600.00 1800.00 2400.00"));
    // Drugs keep their Actual cell; the others take what the bill leaves.
    EXPECT_EQ(out.rows()[0].actual, 600.00_php);
    EXPECT_EQ(out.rows()[1].actual, out.rows()[1].actualHB - 1800.00_php - 100.00_php);
    EXPECT_EQ(out.rows()[2].actual, out.rows()[2].actualHB - 2400.00_php - out.rows()[2].patient);
}

// The actual charges: each category's bill beside this clerk's category totals (grouped, blank
// without any), the totals after; out-patient the bill's TOTAL too.
TEST_P(PackageGridTest, ActualChargesFillBillAndPatientColumns)
{
    for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
        ComputationLogic l(kind, conn(), QStringLiteral("E1"), site);
        l.open(kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        l.InitPackageGrid();
        l.LoadPackageActualCharges();
        const ui::GridModel &g = l.packageGrid();
        const int total = packageTotalRow(g);
        Money patient;
        for (int r = 1; r < total; ++r) {
            EXPECT_EQ(g.TextMatrix(r, kPackageActualHB), l.rows()[r - 1].actualHB.text()) << "row " << r;
            patient += packageCell(g, r, kPackagePatient);
        }
        EXPECT_EQ(g.TextMatrix(total, kPackagePatient), patient.text());
        EXPECT_EQ(g.TextMatrix(total, kPackageActualHB), kind == PatientKind::InPatient ? QString() : l.totalActualHB().text());
    }
    // A claim without a bill line: nothing is written and the progress text stays.
    conn().execute("DELETE FROM Billing..tbBillDailyBill");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    QStringList status;
    ui::setStatusSink([&](const QString &t) { status << t; });
    l.LoadPackageActualCharges();
    EXPECT_EQ(status, QStringList{QStringLiteral("Computing Actual Charges...")});
    EXPECT_EQ(column(l.packageGrid(), kPackagePatient), QStringLiteral("||||"));
}

// A saved claim: its own case type, and a first other type right after a load, bring the saved
// package amounts back without asking; the next other type asks (No: the saved amounts again,
// Yes: the ceilings afresh).
TEST_P(PackageGridTest, CaseTypeOnASavedClaimAsksOnlyWhenItMust)
{
    ASSERT_NO_FATAL_FAILURE(saveSplitClaim(false));
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    const int saved = QStringLiteral("OICD").indexOf(l.SavedCaseType());
    QVector<int> others;
    for (int i = 0; i < 4 && others.size() < 2; ++i)
        if (i != saved)
            others << i;
    const QString question = QStringLiteral("Do you want to compute under ") + caseTypeName(others[1]);
    struct Step {
        int caseIndex;
        bool asks;
        Prompt::Answer answer;
        bool suppressAfter;
    } steps[] = {{saved, false, Prompt::Answer::No, true},
                 {others[0], false, Prompt::Answer::No, false},
                 {others[1], true, Prompt::Answer::No, true},
                 {others[0], false, Prompt::Answer::No, false},
                 {others[1], true, Prompt::Answer::Yes, false}};
    ScriptedPrompt prompt;
    int n = 0;
    for (const Step &s : steps) {
        ++n;
        prompt.clear();
        if (s.asks)
            prompt.answer(s.answer);
        l.claim().caseIndex = s.caseIndex;
        l.ComputeUnderCaseType(false);
        EXPECT_EQ(prompt.texts(), s.asks ? QStringList{question} : QStringList{}) << "step " << n;
        EXPECT_EQ(l.SuppressCasePrompt(), s.suppressAfter) << "step " << n;
        // Under its one case rate the claim's saved room and board is all 1st Case (the change
        // pass then rewrites the 2nd Case from the bill).
        if (s.answer == Prompt::Answer::No) {
            EXPECT_EQ(packageCell(l.packageGrid(), 1, kPackageFirst),
                      Money::fromVariant(conn().scalar("SELECT MedRoomBoard FROM Medicare..tbMedActual WHERE IDNum = '1001'")))
                << "step " << n << ": the saved amounts";
        }
    }
    EXPECT_TRUE(l.CaseTypeComputed());
    EXPECT_TRUE(l.SuppressFPCopy());
}

// An unsaved claim: the ceilings, each row's bill less its shares to the patient, the totals;
// a cataract claim first closes Slashing and enables printing claim parts III and IV and Save.
TEST_P(PackageGridTest, CaseTypeOnAnUnsavedClaim)
{
    for (bool cataract : {false, true}) {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        l.LoadPackageActualCharges();
        const QString roomLimit = l.packageGrid().TextMatrix(1, kPackagePatient);
        l.claim().caseIndex = 0;
        l.claim().cataract = cataract;
        const CommandStates before = l.commands();
        ScriptedPrompt prompt;
        l.ComputeUnderCaseType(false);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(l.commands().slashing, cataract ? false : before.slashing) << "cataract " << cataract;
        EXPECT_EQ(l.commands().print34, cataract ? true : before.print34) << "cataract " << cataract;
        EXPECT_EQ(l.commands().save, cataract ? true : before.save) << "cataract " << cataract;
        EXPECT_FALSE(l.CaseTypeComputed());
        const ui::GridModel &g = l.packageGrid();
        Money bill;
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(packageCell(g, r, kPackagePatient), packageCell(g, r, 1) - packageCell(g, r, 2) - packageCell(g, r, 3)) << "row " << r;
            bill += packageCell(g, r, kPackageActualHB);
        }
        EXPECT_EQ(g.TextMatrix(5, kPackageActualHB), bill.text());
        // Room and board: the ceiling, or the clerk's room charges when they are lower.
        const Money ceiling = (300.00_php).times(l.days());
        EXPECT_EQ(g.TextMatrix(1, kPackageFirst), Money::readOrZero(roomLimit) < ceiling ? roomLimit : ceiling.text()) << "limit " << roomLimit.toStdString();
    }
}

TEST_P(PackageGridTest, CoveredActualFeesOfDoctorsWithAPhilHealthFee)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    EXPECT_EQ(l.SumCoveredActualPF(), Money()) << "no doctors grid";
    ui::GridModel grid(5, 8);
    fees::DoctorsFees doctors(grid, l.feeHost());
    l.setDoctorFees(&doctors);
    const char *cells[][2] = {{"1,000.00", "500.00"}, {"700.00", ""}, {"300.00", "0.00"}, {"250.50", "1"}};
    for (int r = 1; r <= 4; ++r) {
        grid.setTextMatrix(r, 2, QLatin1String(cells[r - 1][0]));
        grid.setTextMatrix(r, 3, QLatin1String(cells[r - 1][1]));
    }
    EXPECT_EQ(l.SumCoveredActualPF(), 1250.50_php);
    l.setDoctorFees(nullptr);
}

// The split under M 1000.00 (first 600.00, second 400.00): the ratio rule below M, the
// proportional one from M on, "0" as 2nd Case in single-case mode, zeros without a row of the
// procedure; a zero total writes no share (the Patient column still follows the bill).
TEST_P(PackageGridTest, SplitOfTheTwoCaseRates)
{
    bool procedureRow = true;
    QStringList calls;
    ProcedureFake fake(QStringLiteral("Medicare..Medic_CaseRateComputation"), [&](db::Connection &, const QVariantList &a) {
        QStringList t;
        for (const QVariant &v : a)
            t << v.toString();
        calls << t.join(QLatin1Char(','));
        db::calls::CaseRateAmounts r;
        r.both = {1000.00_php, 20.00_php, 30.00_php, 40.00_php};
        r.first[0] = 600.00_php;
        r.second[0] = 400.00_php;
        return procedureRow ? r.toRecordset() : db::Recordset(r.toRecordset().fieldNames());
    });
    struct Case {
        const char *bill; // each category's bill, in both grids
        const char *secondPackage;
        bool row;
        const char *first, *second, *patient; // row 1's cells
    } cases[] = {
        {"200.00", "201", true, "120.00", "80.00", "0.00"},  // T 800: ratio
        {"500.00", "201", true, "150.00", "100.00", "250.00"}, // T 2000: proportional
        {"250.00", "201", true, "150.00", "100.00", "0.00"},  // T = M: proportional
        {"500.00", "1", true, "150.00", "0", "350.00"},       // single case
        {"500.00", "", true, "150.00", "100.00", "250.00"},   // a blank second ID counts as chosen
        {"500.00", "201", false, "0.00", "0.00", "500.00"},   // no procedure row
        {"0.00", "201", true, "0.00", "0.00", "0.00"},        // T = 0 below M: the ratio rule
        {"0.00", "201", false, "keep", "keep", "0.00"},       // T = 0 = M: no share
    };
    for (const Case &c : cases) {
        procedureRow = c.row;
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        l.claim().caseRates[1].packageId = QString::fromLatin1(c.secondPackage);
        ui::GridModel &g = l.packageGrid();
        for (int r = 1; r <= 4; ++r) {
            l.rowsForTest()[r - 1].actualHB = Money::readOrZero(QString::fromLatin1(c.bill));
            g.setTextMatrix(r, kPackageActualHB, QString::fromLatin1(c.bill));
            g.setTextMatrix(r, kPackageFirst, QStringLiteral("keep"));
            g.setTextMatrix(r, kPackageSecond, QStringLiteral("keep"));
        }
        calls.clear();
        l.SplitCaseRate_Package();
        const std::string where = std::string("bill ") + c.bill + ", second '" + c.secondPackage + "', row " + (c.row ? "yes" : "no");
        // A claim not computed yet reads its multipliers as 1, as a stored one reads back.
        EXPECT_EQ(calls, QStringList{QStringLiteral("1,%1,1,1").arg(QString::fromLatin1(c.secondPackage))}) << where;
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(g.TextMatrix(r, kPackageFirst), QString::fromLatin1(c.first)) << where << ", row " << r;
            EXPECT_EQ(g.TextMatrix(r, kPackageSecond), QString::fromLatin1(c.second)) << where << ", row " << r;
            EXPECT_EQ(g.TextMatrix(r, kPackagePatient), QString::fromLatin1(c.patient)) << where << ", row " << r;
        }
    }

    // The whole spread with the bill below M: a share above its row's bill ends the pass there,
    // the rows after keep their cells, every Patient cell follows (negative included).
    procedureRow = true;
    settings.isDistributeWholeCaserate = true;
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.claim().caseRates[1].packageId = QStringLiteral("201");
    ui::GridModel &g = l.packageGrid();
    const Money bills[4] = {100.00_php, 300.00_php, 50.00_php, 50.00_php};
    for (int r = 1; r <= 4; ++r) {
        l.rowsForTest()[r - 1].actualHB = bills[r - 1];
        setPackageCell(g, r, kPackageActualHB, bills[r - 1]);
        g.setTextMatrix(r, kPackageFirst, QStringLiteral("1.00"));
    }
    l.SplitCaseRate_Package();
    EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("120.00|1.00|1.00|1.00|"));
    EXPECT_EQ(column(g, kPackagePatient), QStringLiteral("-100.00|299.00|49.00|49.00|"));

    // Out-patient with no bill: no call, no cell.
    ComputationLogic out(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    out.open(QStringLiteral("2001B"));
    out.InitPackageGrid();
    for (ComputeRow &r : out.rowsForTest())
        r.actualHB = Money();
    calls.clear();
    out.SplitCaseRate_Package();
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(out.packageGrid(), kPackagePatient), QStringLiteral("|||"));
}

// At QJ the 1st Case cells end with the procedure's category values as plain numbers; a bill
// cell that is not an amount is skipped there, and elsewhere stops the split before any cell.
TEST_P(PackageGridTest, SplitAtTheCategoryValuesSiteAndOnTextCells)
{
    ProcedureFake fake(QStringLiteral("Medicare..Medic_CaseRateComputation"), [](db::Connection &, const QVariantList &) {
        db::calls::CaseRateAmounts r;
        r.both = {1500.00_php, 20.50_php, 30.00_php, 40.00_php};
        r.first[0] = 1000.00_php;
        r.second[0] = 500.00_php;
        return r.toRecordset();
    });
    // The change handler only totals here.
    settings.isAllowPatientAutomaticCompute = false;
    settings.isAllowDirectAutomaticCompute = false;
    for (bool qj : {false, true}) {
        settings.ClientName = qj ? QStringLiteral("QJ") : QStringLiteral("GEN");
        applySettings();
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        l.claim().caseRates[1].packageId = QStringLiteral("201");
        ui::GridModel &g = l.packageGrid();
        for (int r = 1; r <= 4; ++r) {
            l.rowsForTest()[r - 1].actualHB = 1000.00_php;
            g.setTextMatrix(r, kPackageActualHB, QStringLiteral("1000.00"));
            g.setTextMatrix(r, kPackageSecond, QStringLiteral("keep"));
        }
        g.setTextMatrix(3, kPackageActualHB, QStringLiteral("n/a"));
        if (!qj) {
            EXPECT_THROW(l.SplitCaseRate_Package(), std::invalid_argument);
            EXPECT_EQ(column(g, kPackageSecond), QStringLiteral("keep|keep|keep|keep|")) << "nothing written";
            continue;
        }
        // T 4000 >= M 1500: each readable row 1000 / 4000 x 500 as its 2nd Case; the change
        // handler totals the category values.
        l.SplitCaseRate_Package();
        EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("1500|20.5|30|40|1590.50"));
        EXPECT_EQ(column(g, kPackageSecond), QStringLiteral("125.00|125.00|keep|125.00|375.00"));
        EXPECT_EQ(column(g, kPackagePatient).section(QLatin1Char('|'), 0, 3), QStringLiteral("-625.00|854.50|-30.00|835.00"));
    }

    // splitcaserate: the package grid's total, each row's PhilHealth amount as its base.
    settings.ClientName = QStringLiteral("GEN");
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.claim().caseRates[1].packageId = QStringLiteral("201");
    ui::GridModel &g = l.packageGrid();
    for (int r = 1; r <= 4; ++r) {
        g.setTextMatrix(r, kPackageActualHB, QStringLiteral("1000.00"));
        l.rowsForTest()[r - 1].philHealth = 300.00_php;
    }
    l.splitcaserate();
    // T 4000 >= M: 300 / 4000 x 1000 and x 500.
    EXPECT_EQ(column(g, kPackageFirst), QStringLiteral("75.00|75.00|75.00|75.00|"));
    EXPECT_EQ(column(g, kPackageSecond), QStringLiteral("37.50|37.50|37.50|37.50|"));
}

// Every case-rate package, offered or not, numeric IDs in numeric order and text IDs after
// them; the second list only those allowed as a second case rate; one Z-benefit list for both.
TEST_P(PackageGridTest, CaseRatePackageLists)
{
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, IsAllowSlashing, isZBenefit, isAllowSecondCR) VALUES "
                   "('2', 'TWO', 1, 1, 500, 100, NULL, 1, ?), ('10', 'TEN', 1, 1, 900, 0, 1, 0, ?), ('9', 'NINE', 0, 1, 800, 50, 0, 0, ?), "
                   "('A7', 'TEXT ID', 1, 1, 100, 0, 0, 0, ?), ('5', 'NOT A CASE RATE', 1, 0, 100, 0, 0, 0, ?)",
                   {true, false, true, false, true});
    for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
        ComputationLogic l(kind, conn(), QStringLiteral("E1"), site);
        l.open(kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        l.LoadFirstCaseRatePackages();
        l.LoadSecondCaseRatePackages();
        QStringList ids[2];
        for (int i = 0; i < 2; ++i)
            for (const CaseRateListItem &item : l.caseRateList(i))
                ids[i] << item.packageId;
        // Package 1 ("NONE", installed with every database) comes first.
        EXPECT_EQ(ids[0].join(QLatin1Char(' ')), QStringLiteral("1 2 9 10 101 201 301 A7"));
        EXPECT_EQ(ids[1].join(QLatin1Char(' ')), QStringLiteral("2 9"));
        EXPECT_EQ(l.caseRate(0).caption, QStringLiteral("TEXT ID"));
        EXPECT_EQ(l.caseRate(1).caption, QStringLiteral("NINE"));
        const CaseRateListItem &two = l.caseRateList(0).at(1);
        EXPECT_EQ(two.net, QStringLiteral("400"));
        EXPECT_EQ(two.allowSlashing, QString()) << "a null flag lists as an empty text";
        EXPECT_EQ(l.zBenefitList().size(), 10);
        EXPECT_EQ(l.zBenefitList().at(1), QStringLiteral("1"));
    }
    // No case-rate package: in-patient "NONE", out-patient keeps its caption.
    conn().execute("DELETE FROM Medicare..tbMedPackage");
    for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
        ComputationLogic l(kind, conn(), QStringLiteral("E1"), site);
        l.open(kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        l.setCaseRateDescription(0, QStringLiteral("SHOWN"));
        l.LoadFirstCaseRatePackages();
        EXPECT_TRUE(l.caseRateList(0).isEmpty());
        EXPECT_EQ(l.caseRate(0).caption, kind == PatientKind::InPatient ? QStringLiteral("NONE") : QStringLiteral("SHOWN"));
    }
}

// The claim passed (not the window's) is checked: its manual allocation at the limit stays, one
// centavo above it is deleted after the message; a claim without allocation keeps everything.
TEST_P(PackageGridTest, StatementOfAccountAgainstTheFirstCaseRate)
{
    // Item A of the pharmacy, billed 600.00, allocated 400.00 through the allocation dialog.
    conn().execute("UPDATE Build_File..tbcoRevenueCode SET ItemName = 'PHARMACY', LGRP = 'P' WHERE RevenueID = 'PH'");
    conn().execute("INSERT INTO Medicare..medic_dumptable (idnum, RevenueID, Position, Code) VALUES ('1001', 'PH', '2', 'A')");
    conn().execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, LocationID, Amount, Discount, Quantity) "
                   "VALUES ('1001', 'A', 'PH', '20', 600, 0, 1)");
    {
        dialogs::ManualAllocation m(conn(), QStringLiteral("E1"));
        m.IdNum = QStringLiteral("1001");
        m.PackageID = QStringLiteral("101");
        m.Package = QStringLiteral("PNEUMONIA");
        m.PackageAmount = 5000.00_php;
        m.workstationDate = QDate(2024, 3, 10);
        m.open();
        ASSERT_EQ(m.revenueCentres().size(), 1);
        m.selectCentre(0);
        int item = 1;
        while (item < m.itemCount() && m.grid().TextMatrix(item, dialogs::ManualAllocation::ColItem) != QLatin1String("A"))
            ++item;
        ASSERT_EQ(m.grid().TextMatrix(item, dialogs::ManualAllocation::ColItem), QStringLiteral("A"));
        m.setAmountText(item, QStringLiteral("400"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(m.enter(item)) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    auto allocated = [this] { return Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(PHICAmount),0) FROM Medicare..tbMedSOA WHERE IDNum = '1001'")); };
    ASSERT_EQ(allocated(), 400.00_php);
    // The window shows another claim; its bill is well above the allocation.
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.claim().idNum = QStringLiteral("OTHER");
    const QStringList message{QStringLiteral("Previous computation is greater than the amount of this package. It will be automatically deleted. ")};
    struct Case {
        Money package;
        bool deleted;
    } cases[] = {{400.00_php, false}, {399.99_php, true}, {Money(), false}};
    for (const Case &c : cases) {
        l.claim().caseRates[0].hospital = c.package;
        ScriptedPrompt prompt;
        EXPECT_EQ(l.CheckSOAAgainstPackage(QStringLiteral("1001")), 0);
        EXPECT_EQ(prompt.texts(), c.deleted ? message : QStringList{}) << "package " << c.package.text().toStdString();
        EXPECT_EQ(allocated(), c.deleted || c.package.isZero() ? Money() : 400.00_php) << "package " << c.package.text().toStdString();
    }
}

// The doctor-rate fees: a physician days x the daily rate (past 4 days the maximum), a surgeon
// the RUV x the rate up to 500 (500.5 rounds to 500) or above; no group, no rate row, no name
// or another role leave the row.
TEST_P(PackageGridTest, DoctorRateFees)
{
    conn().execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, PHICClaimGroup) VALUES ('D1', 'A', 'G1'), ('D3', 'C', ''), ('D4', 'D', 'G2')");
    conn().execute("INSERT INTO Medicare..tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500) "
                   "VALUES ('G1', 'O', 1000, 300, 2, 3), ('G2', 'I', 1, 1, 1, 1)");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.ComputeDoctorRatePF(); // no doctors grid: nothing to do
    ui::GridModel grid(7, 8);
    fees::DoctorsFees doctors(grid, l.feeHost());
    l.setDoctorFees(&doctors);
    const char *rows[][3] = {{"D1", "PHYS", "P"}, {"D1", "SURG", "S2"}, {"D3", "NO GROUP", "P"}, {"D4", "NO RATE", "P"}, {"D1", "", "P"}, {"D1", "ANES", "A"}};
    l.claim().caseIndex = 0;
    struct Case {
        int days;
        const char *ruv, *physician, *surgeon;
    } cases[] = {{3, "500", "900.00", "1000.00"}, {5, "500.5", "1000.00", "1000.00"}, {1, "501", "300.00", "1503.00"}};
    for (const Case &c : cases) {
        for (int r = 1; r <= 6; ++r) {
            for (int k = 0; k < 3; ++k)
                grid.setTextMatrix(r, k == 2 ? 6 : k, QString::fromLatin1(rows[r - 1][k]));
            grid.setTextMatrix(r, 3, QStringLiteral("x"));
        }
        l.claim().days = c.days;
        doctors.lblRUV = QString::fromLatin1(c.ruv);
        l.ComputeDoctorRatePF();
        EXPECT_EQ(column(grid, 3), QStringLiteral("%1|%2|x|x|x|x").arg(QString::fromLatin1(c.physician), QString::fromLatin1(c.surgeon)))
            << c.days << " days, RUV " << c.ruv;
    }
    l.setDoctorFees(nullptr);
}

// What the admission may still claim: the year's 45 days and its case type's drugs and
// X-ray/lab/others ceilings, less what the patient's earlier admissions of the year used (a stay
// of the year before does not count, nothing goes below zero). The window shows it in its
// benefits grid, and keeps the grid's rows when no row comes back.
TEST_P(PackageGridTest, BenefitsStillAllowedForTheAdmission)
{
    auto allowed = [this] {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        const db::Recordset rs = l.benefitsAllowed();
        EXPECT_EQ(rs.RecordCount(), 1);
        return QStringList{rs.text(QStringLiteral("DaysAllowed")), rs.text(QStringLiteral("DrugsAllowed")), rs.text(QStringLiteral("XLOAllowed"))}.join(
            QLatin1Char('|'));
    };
    EXPECT_EQ(allowed(), QStringLiteral("45|1500.00|1000.00"));

    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('0901', 'H1', '5401', ?, ?), "
                   "('0801', 'H1', '5301', ?, ?)",
                   {QDateTime(QDate(2024, 1, 10), QTime(8, 0)), QDateTime(QDate(2024, 1, 16), QTime(8, 0)), QDateTime(QDate(2023, 5, 1), QTime(8, 0)),
                    QDateTime(QDate(2023, 5, 11), QTime(8, 0))});
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES ('0901', 'H1', '1', 'A'), ('0801', 'H1', '1', 'A')");
    bill("Billing..tbBillDailyBill", "0901", {{"RB", 600.00_php}, {"PH", 900.00_php}, {"LB", 400.00_php}});
    bill("Billing..tbBillDailyBill", "0801", {{"PH", 5000.00_php}, {"LB", 5000.00_php}});
    for (const char *earlier : {"0901", "0801"}) {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QString::fromLatin1(earlier));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l.save()) << earlier << ": " << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const db::Recordset used = conn().open("SELECT MedDrug, MedOthers FROM Medicare..tbMedActual WHERE IDNum = '0901'");
    ASSERT_FALSE(used.isEmpty());
    auto left = [](Money ceiling, Money usedAmount) { return (usedAmount < ceiling ? ceiling - usedAmount : Money()).text(); };
    const QString expected = QStringLiteral("39|%1|%2").arg(left(1500.00_php, used.money(QStringLiteral("MedDrug"))),
                                                            left(1000.00_php, used.money(QStringLiteral("MedOthers"))));
    EXPECT_EQ(allowed(), expected) << "0901 used drugs " << used.money(QStringLiteral("MedDrug")).text().toStdString() << ", others "
                                   << used.money(QStringLiteral("MedOthers")).text().toStdString();

    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    w.load();
    w.LoadBenefitsAllowed();
    EXPECT_EQ(w.grdBenefits->TextMatrix(0, 0).trimmed(), QStringLiteral("Days Allowed"));
    EXPECT_EQ(w.grdBenefits->TextMatrix(0, 2).trimmed(), QStringLiteral("XLO Allowed"));
    EXPECT_EQ(w.grdBenefits->Rows(), 2);
    EXPECT_EQ(w.grdBenefits->TextMatrix(1, 0), QStringLiteral("39"));
    EXPECT_EQ(w.grdBenefits->ColWidth(1), 2100);
    ProcedureFake none(QStringLiteral("Medicare..Medic_GetBenefitsAllowed"),
                       [](db::Connection &, const QVariantList &) { return db::Recordset({QStringLiteral("DaysAllowed")}); });
    w.grdBenefits->setTextMatrix(1, 0, QStringLiteral("shown"));
    w.LoadBenefitsAllowed();
    EXPECT_EQ(w.grdBenefits->TextMatrix(1, 0), QStringLiteral("shown")) << "no row: the grid keeps its rows";
}

INSTANTIATE_DB_TEST(PackageGridTest);

} // namespace
