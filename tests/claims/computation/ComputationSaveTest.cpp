// The save's fee lines, statement of account and slashed rows, and the site steps around them.
#include "ComputationFixture.h"
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/ui/GridModel.h"

namespace {

class ComputationSaveTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'ONE', 'DR'), ('D2', 'TWO', 'DR')");
    }
    // A fee grid laid out as the window does, over the logic's fee host.
    struct Fees {
        ui::GridModel grid;
        std::unique_ptr<claims::computation::fees::DoctorsFees> fees;
    };
    static std::unique_ptr<Fees> feesOf(ComputationLogic &l)
    {
        auto f = std::make_unique<Fees>();
        f->fees = std::make_unique<claims::computation::fees::DoctorsFees>(f->grid, l.feeHost());
        f->fees->InitGridDoctor(7000);
        l.setDoctorFees(f->fees.get());
        return f;
    }
    static void row(ui::GridModel &g, int r, const QStringList &cells)
    {
        if (g.Rows() <= r)
            g.setRows(r + 1);
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c, cells[c]);
    }
};

TEST_P(ComputationSaveTest, DoctorsFeeLinesReplacedAndReloaded)
{
    settings.isallowSplitCaserate = true;
    applySettings();
    conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF) VALUES ('1001', 'OLD', 'P', 1, 1)");
    {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        auto f = feesOf(l);
        // A share cell holds the exact product; an empty row is skipped; a coded row with empty
        // amounts stores zeros.
        row(f->grid, 1, {"D1", "DR ONE", "3,500.00", "999.999", "999.999", "", "C"});
        row(f->grid, 2, {"", "", "", "", "", "", ""});
        row(f->grid, 3, {"D2", "DR TWO", "", "", "", "", "S"});
        f->fees->refreshTotal();
        l.setCasePF(0, 2000.00_php); // the picker's fee part of the case rate
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const db::Recordset rs = conn().open("SELECT DoctorID, DocType, ActualPF, MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001' ORDER BY OrderNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.valueAt(0, 0).toString(), QStringLiteral("D1"));
    EXPECT_EQ(rs.valueAt(0, 1).toString(), QStringLiteral("C"));
    EXPECT_EQ(Money::fromVariant(rs.valueAt(0, 2)), 3500.00_php);
    EXPECT_EQ(Money::fromVariant(rs.valueAt(0, 3)), 1000.00_php);
    EXPECT_EQ(rs.valueAt(1, 0).toString(), QStringLiteral("D2"));
    EXPECT_EQ(Money::fromVariant(rs.valueAt(1, 2)), 0.00_php);
    const db::Recordset pkg = conn().open("SELECT FirstCase, TotalPF, FirstPF FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = '1001' AND DoctorID = 'D1'");
    ASSERT_EQ(pkg.RecordCount(), 1);
    EXPECT_EQ(pkg.money("FirstCase"), 1000.00_php);
    EXPECT_EQ(pkg.money("TotalPF"), 1000.00_php); // the grid's PhilHealth total, 999.999 taken to the centavo
    EXPECT_EQ(pkg.money("FirstPF"), 2000.00_php); // the first case rate's fee

    // Reopened: the grid shows the stored lines; each row's Actual fee is answered for the fees.
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    again.open(QStringLiteral("1001"));
    auto f = feesOf(again);
    const QVector<Money> loaded = again.LoadDoctors();
    EXPECT_EQ(loaded, (QVector<Money>{3500.00_php, 0.00_php}));
    ASSERT_EQ(f->grid.Rows(), 3);
    EXPECT_EQ(f->grid.TextMatrix(1, 0), QStringLiteral("D1"));
    EXPECT_EQ(f->grid.TextMatrix(1, 4), QStringLiteral("1000.00"));
    EXPECT_EQ(f->grid.TextMatrix(1, 6), QStringLiteral("C"));
    EXPECT_EQ(f->grid.TextMatrix(2, 6), QStringLiteral("S"));
    EXPECT_EQ(again.totalActualPF(), 1000.00_php); // the stored lines only
}

TEST_P(ComputationSaveTest, SiteStepsAroundTheFeeLines)
{
    struct Case {
        const char *site;
        int mdLinesLeft;
        bool deleteDoctor, qualityObjective;
    };
    const Case cases[] = {{"", 1, false, false}, {"TWEP", 0, false, false}, {"VLQ", 1, true, false}, {"QAH", 1, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.site);
        conn().execute("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'MD'");
        conn().execute("DELETE FROM Medicare..tbMedQualityObjective");
        bill("Billing..tbBillDailyBill", "1001", {{"MD", 250.00_php}});
        settings.ClientName = QString::fromLatin1(c.site);
        applySettings();
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ProcedureSpy spy({QStringLiteral("Medicare..Medic_DeleteDoctor")});
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE RevenueID = 'MD'").toInt(), c.mdLinesLeft);
        EXPECT_EQ(spy.calls, c.deleteDoctor ? QStringList{QStringLiteral("Medicare..Medic_DeleteDoctor(1001)")} : QStringList{});
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedQualityObjective WHERE IDNum = '1001' AND Step = '2' AND UserID = 'E1'").toInt(),
                  c.qualityObjective ? 1 : 0);
    }
}

TEST_P(ComputationSaveTest, StatementOfAccountPaths)
{
    struct Case {
        const char *name;
        bool inPatient, caseRate, distributed, split;
        const char *form;
        QStringList calls;
    };
    const QString soa = QStringLiteral("Medic_SavePHICSOA(%1,E1)"), soaNew = QStringLiteral("Medic_SavePHICSOANew(%1,E1)"),
                  pkg = QStringLiteral("Medic_SavePHICSOA_Package(%1,E1)"), rebuild = QStringLiteral("Medicare..Medic_AutoComputeNonCompensable(%1,E1)");
    const Case cases[] = {
        {"in-patient", true, true, false, false, "1", {soa, rebuild}},
        {"in-patient split", true, true, false, true, "1", {soa, pkg, rebuild}},
        {"in-patient distributed", true, true, true, true, "1", {soaNew, rebuild}},
        {"in-patient distributed, form 3", true, true, true, false, "3", {soa}},
        {"in-patient, PhilHealth total 0", true, false, false, false, "1", {rebuild}},
        {"out-patient, PhilHealth total 0", false, false, false, true, "1", {soa, pkg, rebuild}},
        {"out-patient form 3", false, true, true, false, "3", {soa}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = c.inPatient ? QStringLiteral("1001") : QStringLiteral("2001B");
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("DELETE FROM Medicare..Medic_Compensable");
        conn().execute("DELETE FROM Medicare..tbmedsoa");
        conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, Amount) VALUES (?, 99)", {id});
        if (c.distributed)
            conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, isCompensable, Position, isDistribute, PHICAmount) VALUES (?, 0, '2', 1, 0)",
                           {id});
        settings.isAllowSlashing = true;
        settings.SlashingForm = QString::fromLatin1(c.form);
        settings.isallowSplitCaserate = c.split;
        applySettings();
        ComputationLogic l(c.inPatient ? PatientKind::InPatient : PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
        l.open(id);
        if (c.caseRate)
            pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ProcedureSpy spy({QStringLiteral("Medic_SavePHICSOA"), QStringLiteral("Medic_SavePHICSOANew"), QStringLiteral("Medic_SavePHICSOA_Package"),
                          QStringLiteral("Medicare..Medic_AutoComputeNonCompensable"), QStringLiteral("Medicare..Medic_AutoComputeNonCompensableNew")});
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        QStringList expected;
        for (const QString &call : c.calls)
            expected << call.arg(id);
        EXPECT_EQ(spy.calls, expected);
        // The in-patient claim without a PhilHealth total loses its statement of account.
        if (c.inPatient && !c.caseRate)
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedsoa").toInt(), 0);
    }
}

TEST_P(ComputationSaveTest, StatementOfAccountAndSlashedRowsStored)
{
    settings.isAllowSlashing = true;
    settings.SlashingForm = QStringLiteral("1");
    settings.isallowSplitCaserate = true;
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    pick(l, 1, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
    // Work rows of two clerks: only the saving clerk's slashed items become the claim's slashed
    // rows; a compensable (distributed) row stays.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Amount, Position, isCompensable) VALUES "
                   "('1001', 'E1', 'X1', 'PH', 'R1', 120, '2', 1), ('1001', 'E1', 'X2', 'PH', 'R2', 80, '2', 0), "
                   "('1001', 'E2', 'X3', 'LB', 'R3', 50, '3', 1)");
    conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, UserID, Code, isCompensable, Position) VALUES ('1001', 'E9', 'OLD', 1, '2'), "
                   "('1001', 'E9', 'KEEP', 0, '2')");
    // A manual allocation row of the claim survives the save's rebuild of the category rows.
    conn().execute("INSERT INTO Medicare..tbmedsoa (RevenueID, PHICAmount, idnum, ItemID, LocationID, UserID) "
                   "VALUES ('PH', 150.25, '1001', 'ITEM1', 'L1', 'E1')");
    l.openedClaim().open(conn(), QStringLiteral("1001")); // the rows as the window's dialogs wrote them, through its claim
    ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
    ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT PHICAmount FROM Medicare..tbmedsoa WHERE idnum = '1001' AND ItemID = 'ITEM1'")),
              150.25_php);
    const db::Recordset soa = conn().open("SELECT Category, Amount, UserID FROM Medicare..tbmedsoa WHERE idnum = '1001' AND ItemID IS NULL ORDER BY Category");
    ASSERT_EQ(soa.RecordCount(), 4);
    Money total;
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(soa.valueAt(r, 0).toString(), QString::number(r + 1));
        EXPECT_EQ(Money::fromVariant(soa.valueAt(r, 1)), l.rows()[r].philHealth);
        total += Money::fromVariant(soa.valueAt(r, 1));
    }
    EXPECT_EQ(total, 7000.00_php); // 5000 + 2000
    // The split: each category in proportion 5000 : 2000, parts adding up.
    const db::Recordset pkg = conn().open("SELECT FirstAmount, SecondAmount FROM Medicare..tbMedSOA_Package WHERE IDNum = '1001' AND Category = '4'");
    ASSERT_EQ(pkg.RecordCount(), 1);
    EXPECT_EQ(pkg.money("FirstAmount") + pkg.money("SecondAmount"), l.rows()[3].philHealth);
    EXPECT_EQ(pkg.money("FirstAmount"), l.rows()[3].philHealth.split(QVector<Money>{5000.00_php, 2000.00_php})[0]);
    const db::Recordset rows = conn().open("SELECT Code FROM Medicare..Medic_Compensable WHERE IDNum = '1001' ORDER BY Code");
    QStringList codes;
    for (int r = 0; r < rows.RecordCount(); ++r)
        codes << rows.valueAt(r, 0).toString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("KEEP"), QStringLiteral("X1")}));

    // TWEP: every clerk's slashed items, one row per item.
    settings.ClientName = QStringLiteral("TWEP");
    applySettings();
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, Amount, Position, isCompensable) VALUES "
                   "('1001', 'E2', 'X1', 'PH', 'R1', 120, '2', 1)");
    conn().execute("UPDATE Patient_Data..tbPatient SET isAdjust = 1");
    l.openedClaim().open(conn(), QStringLiteral("1001")); // the other clerk's row as the window shows it
    ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_Compensable WHERE IDNum = '1001' AND isCompensable = 1").toInt(), 2); // X1, X3
}

TEST_P(ComputationSaveTest, SplitCaseRateRowKeptBesideTheComputation)
{
    settings.isallowSplitCaserate = true;
    applySettings();
    {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        pick(l, 1, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const char *select = "SELECT PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier, FirstICDRVS, SecondICDRVS, FirstICDRVSAmount, "
                         "SecondICDRVSAmount, UserID FROM Medicare..tbMedActual_Package WHERE IDNum = '1001'";
    db::Recordset rs = conn().open(select);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("PackageID"), QStringLiteral("101"));
    EXPECT_EQ(rs.text("PackageIDSecondary"), QStringLiteral("201"));
    EXPECT_EQ(rs.toInt("FirstMultiplier"), 1);
    EXPECT_EQ(rs.text("FirstICDRVS"), QStringLiteral("J18.9"));
    EXPECT_EQ(rs.text("SecondICDRVS"), QStringLiteral("49505"));
    EXPECT_EQ(rs.money("FirstICDRVSAmount"), 5000.00_php);
    EXPECT_EQ(rs.money("SecondICDRVSAmount"), 2000.00_php);
    EXPECT_EQ(rs.text("UserID"), QStringLiteral("E1"));

    // Reopened and saved again without a new pick: still one row, the stored codes kept.
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    again.open(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    ASSERT_TRUE(again.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    rs = conn().open(select);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("FirstICDRVS"), QStringLiteral("J18.9"));

    // Without split case rates the row is left alone.
    settings.isallowSplitCaserate = false;
    applySettings();
    conn().execute("UPDATE Medicare..tbMedActual_Package SET PackageID = 'X'");
    again.openedClaim().open(conn(), QStringLiteral("1001")); // shown as stored now
    ASSERT_TRUE(again.save());
    EXPECT_EQ(conn().scalar("SELECT PackageID FROM Medicare..tbMedActual_Package WHERE IDNum = '1001'").toString(), QStringLiteral("X"));
}

// A distributed claim's statement of account shows what was distributed in each category, never
// more than the category's PhilHealth amount; a category without distributed items its amount.
TEST_P(ComputationSaveTest, DistributedStatementOfAccount)
{
    settings.isAllowSlashing = true;
    settings.SlashingForm = QStringLiteral("1");
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    const Money drugs = l.rows()[1].philHealth, others = l.rows()[2].philHealth;
    ASSERT_GT(drugs, 100.00_php);
    ASSERT_GT(others, 0.00_php);
    // Drugs: 100.00 + 0.50 distributed; others: more than its amount (a later, smaller computation).
    conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, Code, RevenueID, RefNum, isCompensable, Position, isDistribute, PHICAmount) VALUES "
                   "('1001', 'D1', 'PH', '', 0, '2', 1, 100.00), ('1001', 'D2', 'PH', '', 0, '2', 1, 0.50), "
                   "('1001', 'L1', 'LB', '', 0, '3', 1, ?)",
                   {(others + 1.00_php).toVariant()});
    l.openedClaim().open(conn(), QStringLiteral("1001")); // distributed through the window's claim
    ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
    ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    const db::Recordset soa = conn().open("SELECT Category, Amount FROM Medicare..tbmedsoa WHERE idnum = '1001' AND ItemID IS NULL ORDER BY Category");
    QMap<QString, Money> byCategory;
    for (int r = 0; r < soa.RecordCount(); ++r)
        byCategory[soa.valueAt(r, 0).toString()] = Money::fromVariant(soa.valueAt(r, 1));
    EXPECT_EQ(byCategory.value("1"), l.rows()[0].philHealth);
    EXPECT_EQ(byCategory.value("2"), 100.50_php);
    EXPECT_EQ(byCategory.value("3"), others);
    EXPECT_EQ(byCategory.value("4"), l.rows()[3].philHealth);
    EXPECT_EQ(conn().scalar("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), QStringLiteral("E1"));
}

// A case rate chosen anew in the look-up (its own hand-over, searched by code and selected) brings
// the doctors' shares of its professional fee within the new fee: shares that made the whole
// earlier fee, or more than the new one, take the new fee in their proportions, the parts adding
// up, and the clerk is told each doctor's fee before and after; shares under both stay. No doctor
// gets more than his actual fee: the rest goes to the others within theirs, or to nobody, and the
// clerk is told so; a facility-only case rate (a professional fee of 0.00) takes every share to
// 0.00. The save stores them, the new case rate's code on claim form 2 too, and its figures
// whatever the slashing setting.
TEST_P(ComputationSaveTest, ACaseRateChosenAnewBringsTheDoctorsSharesWithinItsProfessionalFee)
{
    settings.isallowSplitCaserate = true;
    applySettings();
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, "
                   "IsAllowSlashing) VALUES ('401', 'GASTROENTERITIS, FACILITY ONLY', 1, 1, 5000, 0, 5000, 100, 100, 0)");
    conn().execute("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES ('J18.9', 'PNEUMONIA', '101', 1), "
                   "('K40.9', 'HERNIA', '201', 1), ('A09', 'GASTROENTERITIS', '401', 1)");
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D3', 'THREE', 'DR')");
    const auto choose = [](ComputationLogic &l, const char *code) {
        l.setCaseRatePicker([code](int i, CaseRateHost &host) -> std::optional<QString> {
            dialogs::CaseRatePicker picker;
            picker.strCase = i == 0 ? QStringLiteral("1") : QStringLiteral("2");
            picker.strPatType = QStringLiteral("INPATIENT");
            picker.setHost(&host);
            picker.SearchCaseRates(QString::fromLatin1(code), dialogs::SearchType::ICD);
            EXPECT_EQ(picker.rows().size(), 1) << code;
            picker.Select(0, QString());
            return picker.ICDRVSCode;
        });
        l.cmdLookPackage_Click(0);
    };
    const struct Case {
        const char *what;
        const char *from, *to; // the codes: J18.9 (package 101, fee 2,000.00), K40.9 (201, fee 1,000.00), A09 (401, fee 0.00)
        QStringList shares, after;
        QStringList actuals = {}; // each doctor's actual fee (5,000.00 where not given)
        const char *told = "";    // a part of what the clerk is told of the rest
    } cases[] = {
        {"one doctor with the whole fee, a lower fee", "J18.9", "K40.9", {"2000"}, {"1000.00"}},
        {"two doctors more than the new fee: in their proportions", "J18.9", "K40.9", {"1200", "800"}, {"600.00", "400.00"}},
        {"thirds that add up", "J18.9", "K40.9", {"700", "700", "600"}, {"350.00", "350.00", "300.00"}},
        {"under both fees: they stay", "J18.9", "K40.9", {"500"}, {"500.00"}},
        {"the whole earlier fee, a higher fee", "K40.9", "J18.9", {"1000"}, {"2000.00"}},
        {"a higher fee above the doctor's actual fee: he stops at it, the rest to nobody", "K40.9", "J18.9", {"1000"}, {"1500.00"}, {"1500"},
         "DR 1 (D1) at his actual fee, 1,500.00. 500.00 of the case rate's professional fee is unassigned"},
        {"one doctor stops at his actual fee, the other takes the rest within his", "K40.9", "J18.9", {"600", "400"}, {"700.00", "1300.00"}, {"700", "5000"},
         "The rest of his share went to Dr. DR 2 (D2)"},
        {"the rest above every actual fee: to nobody", "K40.9", "J18.9", {"600", "400"}, {"700.00", "900.00"}, {"700", "900"},
         "400.00 of the case rate's professional fee is unassigned"},
        {"a facility-only case rate: every share to 0.00", "J18.9", "A09", {"1200", "800"}, {"0.00", "0.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("DELETE FROM Medicare..tbMedActualDoctor");
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        auto f = feesOf(l);
        choose(l, c.from);
        for (int r = 0; r < c.shares.size(); ++r)
            row(f->grid, r + 1, {QStringLiteral("D%1").arg(r + 1), QStringLiteral("DR %1").arg(r + 1), c.actuals.value(r, QStringLiteral("5000")), c.shares[r],
                                 c.shares[r], "0", r ? "S" : "P"});
        f->fees->refreshTotal();
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        choose(l, c.to);
        const bool changed = c.shares.first() != c.after.first().section('.', 0, 0);
        EXPECT_EQ(prompt.texts().filter("professional fee is now").size(), changed ? 1 : 0) << prompt.texts().join('|').toStdString();
        if (changed)
            EXPECT_TRUE(prompt.texts().join('|').contains(QStringLiteral("DR 1 (D1) %1 -> %2").arg(shared::Money::readOrZero(c.shares.first()).display(),
                                                                                                     shared::Money::readOrZero(c.after.first()).display())))
                << prompt.texts().join('|').toStdString();
        EXPECT_TRUE(prompt.texts().join('|').contains(QLatin1String(c.told))) << prompt.texts().join('|').toStdString();
        for (int r = 0; r < c.after.size(); ++r) {
            EXPECT_EQ(shared::Money::readOrZero(f->grid.TextMatrix(r + 1, 4)), shared::Money::readOrZero(c.after[r])) << "the share of row " << r + 1;
            EXPECT_EQ(shared::Money::readOrZero(f->grid.TextMatrix(r + 1, 3)), shared::Money::readOrZero(c.after[r])) << "the PhilHealth fee of row " << r + 1;
        }
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(l.save()) << prompt.texts().join('|').toStdString();
        const db::Recordset a = conn().open("SELECT TRIM(FirstICDRVS) AS Code, COALESCE(FirstCaseRate, 0) + COALESCE(FirstPF, 0) AS Amount, "
                                            "(SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor d WHERE d.IDNum = a.IDNum) AS Fees "
                                            "FROM Medicare..tbMedActual a WHERE a.IDNum = '1001'");
        EXPECT_EQ(a.text("Code"), QString::fromLatin1(c.to));
        EXPECT_EQ(a.money("Amount"), QLatin1String(c.to) == QLatin1String("J18.9") ? 7000.00_php : QLatin1String(c.to) == QLatin1String("K40.9") ? 4000.00_php : 5000.00_php)
            << "the figures of the case rate chosen";
        Money fees;
        for (const QString &s : c.after)
            fees += shared::Money::readOrZero(s);
        EXPECT_EQ(a.money("Fees"), fees);
        EXPECT_EQ(conn().scalar("SELECT TRIM(FirstICDRVS) FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), QString::fromLatin1(c.to))
            << "claim form 2's code follows the computation's";
    }
}

// A facility-only case rate (its package's professional fee 0.00) bounds the doctors' PhilHealth
// fees at 0.00: a fee of 1.00 is refused before anything is written, naming the package and the
// amounts; the doctors at 0.00 save (their actual fees kept).
TEST_P(ComputationSaveTest, AFacilityOnlyCaseRateBoundsTheDoctorsFeesAtZero)
{
    settings.isallowSplitCaserate = true;
    applySettings();
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, "
                   "IsAllowSlashing) VALUES ('401', 'GASTROENTERITIS, FACILITY ONLY', 1, 1, 5000, 0, 5000, 100, 100, 0)");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    auto f = feesOf(l);
    pick(l, 0, QStringLiteral("401"), QStringLiteral("GASTROENTERITIS, FACILITY ONLY"), QStringLiteral("A09"));
    for (const auto &[fee, stored] : {std::pair{"1", false}, std::pair{"0", true}}) {
        SCOPED_TRACE(fee);
        row(f->grid, 1, {"D1", "DR ONE", "3000", fee, fee, "0", "P"});
        f->fees->refreshTotal();
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_EQ(l.save(), stored) << prompt.texts().join('|').toStdString();
        if (!stored) {
            EXPECT_TRUE(prompt.texts().join('|').contains("1.00") && prompt.texts().join('|').contains("above the case rates' professional fee, 0.00")
                        && prompt.texts().join('|').contains("package 401 (GASTROENTERITIS, FACILITY ONLY), professional fee 0.00"))
                << prompt.texts().join('|').toStdString();
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001'").toInt(), 0) << "nothing stored";
        } else {
            EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001'")), Money());
            EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(ActualPF) FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001'")), 3000.00_php);
        }
    }
}

// Claim form 2's row e holding a PhilHealth part of its own, and the computation's save under a
// case rate. Where row e counts in the charges (a claim of the case-rate era's forms): asked first,
// naming row e's amounts and the case rate; No stores nothing, Yes leaves row e's hospital claim at
// 0.00 and the patient's all of it, so that no form claims it beside the case rate. On the
// all-case-rate forms row e is the purchases made outside, of which no form reads a PhilHealth
// part: nothing is asked. The computation's two parts of what was bought outside follow row e.
TEST_P(ComputationSaveTest, ACaseRateTakesRowEsPhilHealthPartAskedFirst)
{
    for (const bool older : {true, false}) {
    SCOPED_TRACE(older ? "the case-rate era's forms" : "the all-case-rate forms");
    conn().execute("DELETE FROM Medicare..tbMedClaim");
    conn().execute("DELETE FROM Medicare..tbMedActual");
    // (the hospital's all-case-rate forms from a day after the claim's admission, or before it)
    conn().execute("DELETE FROM Medicare..tbMedHospital");
    conn().execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
                   {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(older ? QDate(2099, 1, 1) : QDate(2011, 9, 1), QTime(0, 0))});
    conn().execute("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside, MedOutside, PatientOutside, LabOutside) VALUES ('1001', 1200, 1000, 200, 300)");
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT HospitalPart('1001')")), older ? 1000.00_php : Money()) << "row e's PhilHealth part as every form reads it";
    for (const ui::Prompt::Answer answer : {ui::Prompt::Answer::No, ui::Prompt::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Prompt::Answer::Yes ? "Yes" : "No");
        if (!older && answer == ui::Prompt::Answer::No)
            continue;
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ScriptedPrompt prompt;
        prompt.answer(answer);
        EXPECT_EQ(l.save(), answer == ui::Prompt::Answer::Yes);
        const QStringList asked = prompt.texts().filter("row e");
        if (!older) {
            EXPECT_TRUE(asked.isEmpty()) << prompt.texts().join('|').toStdString();
        } else {
            ASSERT_EQ(asked.size(), 1) << prompt.texts().join('|').toStdString();
            EXPECT_TRUE(asked[0].contains("1,000.00 of 1,200.00") && asked[0].contains("package 101") && asked[0].contains("J18.9")) << asked[0].toStdString();
        }
        const db::Recordset e = conn().open("SELECT MedOutside, PatientOutside FROM Medicare..tbMedClaim WHERE IDNum = '1001'");
        EXPECT_EQ(e.money("MedOutside"), answer == ui::Prompt::Answer::Yes ? 0.00_php : 1000.00_php);
        EXPECT_EQ(e.money("PatientOutside"), answer == ui::Prompt::Answer::Yes ? 1200.00_php : 200.00_php);
        if (answer == ui::Prompt::Answer::Yes) {
            const db::Recordset a = conn().open("SELECT DrugsOutside, LabOutside FROM Medicare..tbMedActual WHERE IDNum = '1001'");
            EXPECT_EQ(a.money("DrugsOutside"), 900.00_php);
            EXPECT_EQ(a.money("LabOutside"), 300.00_php);
            EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT HospitalPart('1001')")),
                      Money::fromVariant(conn().scalar("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR FROM Medicare..tbMedActual WHERE IDNum = '1001'")));
        } else {
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '1001'").toInt(), 0) << "No stores nothing";
        }
    }
    }
}

// No save stores a negative share: a category whose PhilHealth share is above its charges is
// refused, named with its amounts, and nothing is written. A computation row of the case rates
// alone (as an earlier version left it) is computed afresh when the window opens it, each share
// within its category's charges.
TEST_P(ComputationSaveTest, NoSaveStoresANegativeShare)
{
    {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ComputeRow &drugs = l.claim().rows[1];
        drugs.philHealth = drugs.actualHB + 250.00_php;
        drugs.patient = drugs.actualHB - drugs.philHealth;
        ScriptedPrompt prompt;
        EXPECT_FALSE(l.save());
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("drugs and medicines") && prompt.texts().first().contains("-250.00")) << prompt.texts().first().toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '1001'").toInt(), 0) << "nothing stored";
    }
    // a row of the case rate alone
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID, FirstMultiplier, FirstICDRVS) VALUES ('1001', '101', 1, 'J18.9')");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::Yes);
    l.open(QStringLiteral("1001"));
    for (const ComputeRow &r : l.rows()) {
        EXPECT_LE(r.philHealth, r.actualHB) << int(r.category);
        EXPECT_FALSE(r.patient.isNegative()) << int(r.category);
    }
    ASSERT_TRUE(l.save()) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '1001' AND (PatientRoomBoard < 0 OR PatientDrug < 0 OR "
                            "PatientOthers < 0 OR PatientOR < 0)")
                  .toInt(),
              0);
}

} // namespace

INSTANTIATE_DB_TEST(ComputationSaveTest);

namespace {

// Two workstations on one database: the fixture's connection and another.
class ComputationStaleSaveTest : public ComputationSaveTest {
protected:
    bool sharedDatabase() const override { return true; }
};

} // namespace

TEST_P(ComputationStaleSaveTest, AWindowOpenedBeforeAnotherSaveNeitherRemovesItsFeeLinesNorSavesOverIt)
{
    ComputationLogic here(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    here.open(QStringLiteral("1001"));
    pick(here, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    auto mine = feesOf(here);
    row(mine->grid, 1, {"D1", "DR ONE", "3,500.00", "1,000.00", "2,500.00", "", "C"});
    mine->fees->refreshTotal();

    // The other workstation opens the claim after this one and saves a fee line of its own.
    auto other = otherWorkstation();
    {
        ComputationLogic there(PatientKind::InPatient, *other, QStringLiteral("E2"), site);
        there.open(QStringLiteral("1001"));
        pick(there, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        auto theirs = feesOf(there);
        row(theirs->grid, 1, {"D2", "DR TWO", "1,000.00", "500.00", "500.00", "", "S"});
        theirs->fees->refreshTotal();
        ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
        ASSERT_TRUE(there.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const auto lines = [&] {
        QStringList ids;
        const db::Recordset rs = conn().open("SELECT DoctorID FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001' ORDER BY OrderNum");
        for (int r = 0; r < rs.RecordCount(); ++r)
            ids << rs.valueAt(r, 0).toString();
        return ids;
    };
    ASSERT_EQ(lines(), QStringList{"D2"});

    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(here.save());
        EXPECT_TRUE(here.claimChangedOnSave());
        ASSERT_EQ(prompt.requests().size(), 1) << prompt.texts().join(QLatin1Char('|')).toStdString();
        // (The other save brought claim form 2's case, dates and case rate in line with its
        // computation and the admission's record.)
        EXPECT_EQ(prompt.requests()[0].text,
                  QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes were not saved:\n"
                                 "- the case type is now \"O\"\n- the admission date is now \"03/01/2024 08:30 AM\"\n"
                                 "- the discharge date is now \"03/05/2024 10:00 AM\"\n- the first case rate is now \"J18.9\"\n"
                                 "- the surgeon D2 was added\n- the computation was added\n"
                                 "- the computed fee of doctor D2 was added\nIt is shown again as stored now; make your changes again and save."));
        EXPECT_EQ(lines(), QStringList{"D2"});
        // A print command saves first: it is refused the same way and prints nothing.
        prompt.clear();
        EXPECT_FALSE(here.part34Request(false).has_value());
        EXPECT_EQ(lines(), QStringList{"D2"});
    }

    // Opened again, the window shows the stored line and saves over what it showed.
    here.open(QStringLiteral("1001"));
    pick(here, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    auto again = feesOf(here);
    here.LoadDoctors();
    EXPECT_EQ(again->grid.TextMatrix(1, 0), QStringLiteral("D2"));
    row(again->grid, 2, {"D1", "DR ONE", "3,500.00", "1,000.00", "2,500.00", "", "C"});
    again->fees->refreshTotal();
    ScriptedPrompt prompt;
    prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes D1 too
    ASSERT_TRUE(here.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(here.claimChangedOnSave());
    EXPECT_EQ(lines(), (QStringList{"D2", "D1"}));
    // Its next save goes through too: its own save is not another workstation's.
    ASSERT_TRUE(here.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_DB_TEST(ComputationStaleSaveTest);
