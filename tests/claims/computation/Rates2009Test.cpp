// The 2009-rate era's windows: computation by case type on the 2009 rate tables, the compute
// trigger's state, the one package list and its spread, and the save's shapes.
#include "ComputationFixture.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QTest>
#include <QGroupBox>
#include <QPushButton>

namespace {

class Rates2009Test : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'I', 400, 1800, 2500)",
                  {QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
        // The clerk's work rows: every charge compensable, so the Actual column holds the bills.
        workRows("1001", {{"1", 1000.00_php}, {"2", 2000.00_php}, {"3", 3000.00_php}, {"4", 4000.00_php}});
        workRows("2001B", {{"2", 6000.00_php}, {"3", 3000.00_php}, {"4", 1000.00_php}});
        // Packages of the list: a fixed split each; PKG-Z is a Z-benefit, PKG-S allows slashing,
        // OLD is retired.
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF, IsAllowSlashing, isZBenefit, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
                  "VALUES ('PKG-A', 'APPENDICITIS', 1, 6000, 1000, 0, 0, 10, 20, 30, 40), ('PKG-S', 'SLASHED', 1, 300, 200, 1, 0, 0, 0, 0, 0), "
                  "('PKG-Z', 'Z BREAST', 1, 9000, 0, 0, 1, 1000, 2000, 3000, 3000), ('PKG-T', 'THIRDS', 1, 100, 0, 0, 0, 10, 20, 30, 40), "
                  "('PKG-K', 'KIDNEY STONE', 1, 1200, 200, 0, 0, 0, 0, 0, 0), ('OLD', 'RETIRED', 0, 100, 0, 0, 0, 0, 0, 0, 0)");
        settings.BenefitsImplementationDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        applySettings();
    }
    std::unique_ptr<ComputationLogic> open(PatientKind kind, const QString &claim)
    {
        auto l = std::make_unique<ComputationLogic>(computationProfile(shared::RatesEra::Rates2009, kind), conn(), QStringLiteral("E1"), site);
        l->open(claim);
        return l;
    }
    static int listIndex(const ComputationLogic &l, const QString &id)
    {
        for (int i = 0; i < l.packageList().size(); ++i)
            if (l.packageList()[i].packageId == id)
                return i;
        return -1;
    }
};

// Case A on the 2009 tables, capped at the Actual column; saved, reopened as saved.
TEST_P(Rates2009Test, ComputesByCaseTypeSavesAndReopens)
{
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        EXPECT_FALSE(l->SavedComputationFound());
        // Room 4 days x 300 capped at 1000; drugs 1500; others 1000; no O.R. bands.
        EXPECT_EQ(phil(*l), QStringLiteral("1000.00 1500.00 1000.00 0.00"));
        EXPECT_EQ(patient(*l), QStringLiteral("0.00 500.00 2000.00 4000.00"));
        EXPECT_EQ(l->totalPhilHealth(), 3500.00_php);
        EXPECT_FALSE(l->GetClaimEncoder().has_value());
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    const db::Recordset rs = conn().open("SELECT MedDrug, PatientOthers, PackageID, isPTB, PatientType FROM Medicare..tbMedActual WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.money("MedDrug"), 1500.00_php);
    EXPECT_EQ(rs.money("PatientOthers"), 2000.00_php);
    EXPECT_EQ(rs.text("PackageID"), QStringLiteral("1"));
    EXPECT_EQ(rs.text("isPTB"), QStringLiteral("Y"));
    EXPECT_EQ(rs.toInt("PatientType"), 1);

    auto again = open(PatientKind::InPatient, QStringLiteral("1001"));
    EXPECT_TRUE(again->SavedComputationFound());
    EXPECT_EQ(again->SavedCaseType(), QStringLiteral("O"));
    EXPECT_EQ(again->GetClaimEncoder(), std::optional<QString>(QStringLiteral("E1")));
    EXPECT_EQ(phil(*again), QStringLiteral("1000.00 1500.00 1000.00 0.00"));
}

// The in-patient trigger: the saved amounts come back once without the question after they were
// shown or the window was activated; a Yes computes afresh and the grid then holds that letter.
TEST_P(Rates2009Test, InPatientTriggerFollowsItsStateTable)
{
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save());
    }
    auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
    const QString saved = phil(*l);
    const QString question = QStringLiteral("Do you want to compute under ");
    struct Step {
        const char *name;
        int caseIndex;
        std::optional<Prompt::Answer> answer; // nullopt: no question expected
        const char *grid;                     // nullptr: the saved amounts
        const char *current;                  // the letter the grid holds afterwards
        bool activateFirst = false;
    } steps[] = {
        {"B right after opening: saved, no question", 1, std::nullopt, nullptr, "O"},
        {"C: asked, No keeps the saved amounts", 2, Prompt::Answer::No, nullptr, "O"},
        {"D after a No: saved without asking", 3, std::nullopt, nullptr, "O"},
        {"B: asked, Yes computes case B", 1, Prompt::Answer::Yes, "1000.00 1800.00 2500.00 0.00", "I"},
        {"A after activation: saved, no question", 0, std::nullopt, nullptr, "I", true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        if (s.activateFirst) {
            ScriptedPrompt quiet;
            l->activate();
        }
        ScriptedPrompt prompt;
        if (s.answer)
            prompt.answer(*s.answer);
        l->setCaseType(s.caseIndex);
        if (s.answer)
            EXPECT_EQ(prompt.texts(), QStringList{question + caseTypeName(s.caseIndex)});
        else
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(phil(*l), s.grid ? QString::fromLatin1(s.grid) : saved);
        EXPECT_EQ(l->SavedCaseType(), QString::fromLatin1(s.current));
    }
}

// The out-patient trigger grants one reload without the question, at opening only, and the
// opening's default case A (every site but QAH) spends it on a saved claim: there the first other
// case type asks at once; at QAH it comes back silently once.
TEST_P(Rates2009Test, OutPatientAsksAfterItsOneReload)
{
    {
        auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
        EXPECT_EQ(l->categoryCount(), 3);
        EXPECT_EQ(phil(*l).section(QLatin1Char(' '), 0, 1), QStringLiteral("1500.00 1000.00"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
    // Stored through the claim library as a visit.
    EXPECT_EQ(conn().scalar("SELECT PatientType FROM Medicare..tbMedActual WHERE IDNum = '2001B'").toInt(), 2);
    const QString asked = QStringLiteral("Do you want to compute under ");
    {
        auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::No);
        l->setCaseType(1);
        EXPECT_EQ(prompt.texts(), QStringList{asked + QStringLiteral("Intensive Case")});
    }
    settings.ClientName = QStringLiteral("QAH");
    applySettings();
    auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    ScriptedPrompt prompt;
    l->setCaseType(1);
    EXPECT_TRUE(prompt.texts().isEmpty());
    l->activate();
    prompt.clear();
    prompt.answer(Prompt::Answer::No);
    l->setCaseType(2);
    EXPECT_EQ(prompt.texts(), QStringList{asked + QStringLiteral("Catastrophic Case")});
}

// Leaving the grid re-rates a typed drugs or others amount above the allowed amount: the ceiling
// when it is lower, else the allowed amount; a typed amount within the allowed amount stays.
TEST_P(Rates2009Test, LeavingTheGridReratesTypedAmounts)
{
    struct Case {
        PatientKind kind;
        int row;
        Money actual, typed;
        Money after;
    } cases[] = {
        {PatientKind::OutPatient, 0, 4000.00_php, 5000.00_php, 1500.00_php},
        {PatientKind::OutPatient, 0, 1200.00_php, 5000.00_php, 1200.00_php},
        {PatientKind::InPatient, 1, 4000.00_php, 3000.00_php, 3000.00_php},
        {PatientKind::InPatient, 2, 800.00_php, 900.00_php, 800.00_php},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.text().toStdString() + " on " + c.actual.text().toStdString());
        auto l = open(c.kind, c.kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        l->rowsForTest()[c.row].actual = c.actual;
        l->editPhilHealth(c.row, c.typed);
        l->geCompute_Validate();
        EXPECT_EQ(l->rows()[c.row].philHealth, c.after);
        // The grid pass follows in both windows: the patient share follows the re-rated amount.
        EXPECT_EQ(l->rows()[c.row].patient, l->rows()[c.row].actualHB - c.after);
    }
}

// The O.R. amount of an RUV comes from the band of the claim's own schedule: a 2010 admission
// under case B with 50 units gets the 2009 band's 4,800.00, not the 2013 band's 5,280.00.
TEST_P(Rates2009Test, OperatingRoomBandOfTheClaimsSchedule)
{
    auto &c = conn();
    const QDateTime from2009(QDate(2009, 4, 5), QTime(0, 0)), from2013(QDate(2013, 1, 1), QTime(0, 0));
    c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1003', 'H1', ?, ?)",
              {QDateTime(QDate(2010, 6, 1), QTime(8, 0)), QDateTime(QDate(2010, 6, 3), QTime(8, 0))});
    c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES ('1003', 'H1', '1', 'B')");
    bill("Billing..tbBillDailyBill", "1003", {{"RB", 1000.00_php}, {"OR", 9000.00_php}});
    workRows("1003", {{"1", 1000.00_php}, {"4", 9000.00_php}});
    c.execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'I', 350, 1700, 2400)", {from2009});
    c.execute("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES ('1', 0, 30, 1000, ?), ('2', 31, 80, 4800, ?), "
              "('1', 0, 30, 1100, ?), ('2', 31, 80, 5280, ?)",
              {from2009, from2009, from2013, from2013});
    auto l = open(PatientKind::InPatient, QStringLiteral("1003"));
    l->claim().ruv = QStringLiteral(" 50");
    l->setCaseType(0);
    l->setCaseType(1);
    EXPECT_EQ(l->row(Category::OperatingRoom)->philHealth, 4800.00_php);
}

// The out-patient window's 90-day notice counts the patient's visits with a saved PhilHealth share
// in this visit's year or at most 90 days before it, a later one too, and this visit once saved.
TEST_P(Rates2009Test, OutPatientNinetyDayNoticeCountsLaterAndSavedVisits)
{
    conn().execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('2002B', 'H1', ?)", {QDateTime(QDate(2024, 5, 1), QTime(7, 0))});
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedDrug, MedOthers, MedOR) VALUES ('2002B', 100, 0, 0)");
    ScriptedPrompt prompt;
    EXPECT_EQ(open(PatientKind::OutPatient, QStringLiteral("2001B"))->noticeLayout().layout, NoticeLayout::NoNotice) << "one paid visit";
    ASSERT_TRUE(open(PatientKind::OutPatient, QStringLiteral("2001B"))->save());
    const LayoutChoice saved = open(PatientKind::OutPatient, QStringLiteral("2001B"))->noticeLayout();
    EXPECT_EQ(saved.layout, NoticeLayout::NinetyDay);
    EXPECT_TRUE(saved.fillBenefits);
}

// The package spread of the in-patient window: in proportion when the spread adds up; when it
// cannot, the package's fixed split where no category gets more than its charges, else the
// spread settled to the centavo (the package's whole amount, never above a category's charges);
// each category its own charges when the package is above them.
TEST_P(Rates2009Test, InPatientPackageSpreadAndFixedSplit)
{
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF, MedRoomBoard, MedDrugs, MedOthers, MedOR) "
                   "VALUES ('PKG-F', 'FITTING SPLIT', 1, 100, 0, 50, 30, 20, 0), ('PKG-R', 'ROOM SPLIT', 1, 100, 0, 5000, 0, 0, 0)");
    auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
    ASSERT_GE(listIndex(*l, QStringLiteral("PKG-A")), 0);
    EXPECT_EQ(listIndex(*l, QStringLiteral("OLD")), -1); // retired packages are not offered
    struct Case {
        const char *name;
        QVector<Money> actual;
        const char *package;
        const char *grid;
    } cases[] = {
        {"5000 over 10000 in proportion", {1000.00_php, 2000.00_php, 3000.00_php, 4000.00_php}, "PKG-A", "500.00 1000.00 1500.00 2000.00"},
        {"1000/500/500/0 with 1000", {1000.00_php, 500.00_php, 500.00_php, 0.00_php}, "PKG-K", "500.00 250.00 250.00 0.00"},
        {"package above the charges", {300.00_php, 200.00_php, 0.00_php, 0.00_php}, "PKG-Z", "300.00 200.00 0.00 0.00"},
        {"thirds never add up, a fixed split that fits", {100.00_php, 100.00_php, 100.00_php, 0.00_php}, "PKG-F", "50.00 30.00 20.00 0.00"},
        {"thirds, a fixed split above the O.R. charges", {100.00_php, 100.00_php, 100.00_php, 0.00_php}, "PKG-T", "33.34 33.33 33.33 0.00"},
        {"thirds, a fixed split above room and board", {100.00_php, 100.00_php, 100.00_php, 0.00_php}, "PKG-R", "33.34 33.33 33.33 0.00"},
        {"no charges: nothing", {0.00_php, 0.00_php, 0.00_php, 0.00_php}, "PKG-T", "0.00 0.00 0.00 0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 0; r < 4; ++r)
            l->rowsForTest()[r].actualHB = c.actual[r];
        l->pickPackage(listIndex(*l, QString::fromLatin1(c.package)));
        EXPECT_EQ(phil(*l), QString::fromLatin1(c.grid));
        for (const ComputeRow &r : l->rows())
            EXPECT_EQ(r.actual, r.philHealth);
        EXPECT_TRUE(l->packageCovers());
        EXPECT_FALSE(l->commands().caseTypeFrame);
    }
    // The Z-benefit flag follows the pick.
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-Z")));
    EXPECT_TRUE(l->zBenefit());
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
    EXPECT_FALSE(l->zBenefit());
}

// The commands by the package's slashing flag and site; a claim admitted on or before the
// benefits date keeps its grid.
TEST_P(Rates2009Test, PackageCommandsBySiteAndBenefitsDate)
{
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        l->pickPackage(listIndex(*l, QStringLiteral("PKG-S")));
        EXPECT_TRUE(l->commands().slashing);
        EXPECT_FALSE(l->commands().save);
        EXPECT_FALSE(l->commands().print34);
        l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
        EXPECT_FALSE(l->commands().slashing);
        EXPECT_TRUE(l->commands().save);
    }
    settings.ClientName = QStringLiteral("TWQ");
    applySettings();
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
        // Cleared for manual allocation, room and board kept.
        EXPECT_EQ(phil(*l), QStringLiteral("1000.00 0.00 0.00 0.00"));
        EXPECT_EQ(patient(*l).section(QLatin1Char(' '), 1), QStringLiteral("2000.00 3000.00 4000.00"));
        EXPECT_TRUE(l->commands().manual);
        EXPECT_FALSE(l->commands().slashing);
        EXPECT_FALSE(l->commands().save);
    }
    settings.ClientName.clear();
    settings.BenefitsImplementationDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0)); // the admission day itself
    applySettings();
    auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
    const QString before = phil(*l);
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
    EXPECT_EQ(phil(*l), before);
    EXPECT_TRUE(l->commands().caseTypeFrame);
    EXPECT_TRUE(l->packageCovers());
}

// Out-patient: the worked example, QELT's fixed amounts when the package exceeds the charges, and
// the seventh listed package as the cataract package.
TEST_P(Rates2009Test, OutPatientPackages)
{
    auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    for (int r = 0; r < 3; ++r)
        l->rowsForTest()[r].actualHB = QVector<Money>{1000.00_php, 3000.00_php, 1000.00_php}[r];
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF) VALUES ('PKG-OP', 'MINOR SURGERY', 1, 6000, 2000)");
    l->LoadPackageList();
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-OP")));
    EXPECT_EQ(phil(*l), QStringLiteral("800.00 2400.00 800.00"));
    EXPECT_FALSE(l->cataract());

    settings.ClientName = QStringLiteral("QELT");
    applySettings();
    auto qelt = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    for (int r = 0; r < 3; ++r)
        qelt->rowsForTest()[r].actualHB = 1000.00_php;
    qelt->pickPackage(listIndex(*qelt, QStringLiteral("PKG-Z"))); // 9000 above 3000
    EXPECT_EQ(phil(*qelt), QStringLiteral("2000.00 3000.00 3000.00"));

    // The seventh listed package ticks Cataract, another clears it.
    for (const char *id : {"PKG-B", "PKG-C"})
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF) VALUES (?, 'MORE', 1, 100, 0)", {QString::fromLatin1(id)});
    qelt->LoadPackageList();
    ASSERT_GE(qelt->packageList().size(), 7);
    qelt->pickPackage(6);
    EXPECT_TRUE(qelt->cataract());
    qelt->pickPackage(0);
    EXPECT_FALSE(qelt->cataract());
}

// Manual allocation at TWQ: the dialog is offered the package less room and board; what it
// allocated in the statement of account (no 'RA' rows) is spread over drugs, others and O.R.
TEST_P(Rates2009Test, ManualAllocationSpreadsTheStatementOfAccount)
{
    settings.ClientName = QStringLiteral("TWQ");
    applySettings();
    auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
    ASSERT_TRUE(l->commands().manual);
    FakeDialogs dialogs;
    dialogs.onManual = [&] {
        conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, RevenueID, PHICAmount, ItemID) VALUES ('1001', 'PH', 1800, 'I1'), ('1001', 'LB', 900, 'I2'), "
                       "('1001', 'RA', 500, 'I3')");
    };
    l->setDialogs(&dialogs);
    l->cmdManual_Click();
    ASSERT_EQ(dialogs.manual.size(), 1);
    EXPECT_EQ(dialogs.manual[0].PackageAmount, 4000.00_php); // 5000 less room and board's 1000
    EXPECT_EQ(dialogs.manual[0].Package, QStringLiteral("APPENDICITIS"));
    EXPECT_EQ(phil(*l), QStringLiteral("1000.00 600.00 900.00 1200.00"));
    EXPECT_TRUE(l->commands().save);
    EXPECT_TRUE(l->commands().print34);
}

// Manual allocation reads the current package afresh before the dialog: a changed amount is
// offered as it now stands; a package retired or deleted since the pick keeps what the window
// holds (its name and amount), not an empty package.
TEST_P(Rates2009Test, ManualAllocationRereadsTheCurrentPackage)
{
    settings.ClientName = QStringLiteral("TWQ");
    applySettings();
    struct Case {
        const char *name, *change;
        Money offered;
    } cases[] = {
        {"amount raised since the pick", "UPDATE Medicare..tbMedPackage SET Amount = 8000 WHERE PackageID = 'PKG-A'", 6000.00_php},
        {"retired since the pick", "UPDATE Medicare..tbMedPackage SET Status = 0 WHERE PackageID = 'PKG-A'", 4000.00_php},
        {"deleted since the pick", "DELETE FROM Medicare..tbMedPackage WHERE PackageID = 'PKG-A'", 4000.00_php},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        conn().execute("DELETE FROM Medicare..tbMedPackage WHERE PackageID = 'PKG-A'");
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, Amount, PF, IsAllowSlashing, isZBenefit, MedRoomBoard, MedDrugs, "
                       "MedOthers, MedOR) VALUES ('PKG-A', 'APPENDICITIS', 1, 6000, 1000, 0, 0, 10, 20, 30, 40)");
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
        conn().execute(c.change);
        FakeDialogs dialogs;
        l->setDialogs(&dialogs);
        l->cmdManual_Click();
        ASSERT_EQ(dialogs.manual.size(), 1);
        EXPECT_EQ(dialogs.manual[0].PackageID, QStringLiteral("PKG-A"));
        EXPECT_EQ(dialogs.manual[0].Package, QStringLiteral("APPENDICITIS"));
        EXPECT_EQ(dialogs.manual[0].PackageAmount, c.offered);
        EXPECT_EQ(l->packageToStore(), QStringLiteral("PKG-A"));
    }
}

// The spreads of what manual allocation stored: in-patient (LoadAllocatedAmount) over drugs,
// others and O.R. without the 'RA' rows, room and board kept; out-patient (LoadSOAPhicAmount)
// the whole statement of account. Never above a row's charges; nothing spread without charges;
// the grid pass follows, so the patient shares and totals are the new ones.
TEST_P(Rates2009Test, AllocatedTotalSpreads)
{
    struct Case {
        const char *name;
        PatientKind kind;
        QVector<Money> actualHB; // the spread rows: drugs, others, O.R.
        Money allocated;         // written in one row, plus an 'RA' row of 500.00
        const char *philHealth;  // the spread rows afterwards; nullptr: as they were
    } cases[] = {
        {"600 over 300/300/0", PatientKind::InPatient, {300.00_php, 300.00_php, 0.00_php}, 600.00_php, "300.00 300.00 0.00"},
        {"300 over 300/300/0", PatientKind::InPatient, {300.00_php, 300.00_php, 0.00_php}, 300.00_php, "150.00 150.00 0.00"},
        {"1000 over 300/300/0: the rows' own charges", PatientKind::InPatient, {300.00_php, 300.00_php, 0.00_php}, 1000.00_php, "300.00 300.00 0.00"},
        {"thirds settle to the centavo", PatientKind::InPatient, {100.00_php, 100.00_php, 100.00_php}, 100.00_php, "33.34 33.33 33.33"},
        {"no charges: nothing spread", PatientKind::InPatient, {0.00_php, 0.00_php, 0.00_php}, 300.00_php, nullptr},
        // Out-patient the 'RA' row counts: 800 + 500 over 1000/3000/1000.
        {"out-patient, whole statement", PatientKind::OutPatient, {1000.00_php, 3000.00_php, 1000.00_php}, 800.00_php, "260.00 780.00 260.00"},
        {"out-patient, above the charges", PatientKind::OutPatient, {100.00_php, 200.00_php, 0.00_php}, 800.00_php, "100.00 200.00 0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool in = c.kind == PatientKind::InPatient;
        const QString claim = in ? QStringLiteral("1001") : QStringLiteral("2001B");
        conn().execute("DELETE FROM Medicare..tbmedsoa");
        conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, RevenueID, PHICAmount, ItemID) VALUES (?, 'PH', ?, 'I1'), (?, 'RA', 500, 'I2')",
                       {claim, c.allocated.toVariant(), claim});
        auto l = open(c.kind, claim);
        const int first = in ? 1 : 0;
        const Money roomBoard = in ? l->rows()[0].philHealth : Money();
        QStringList before;
        for (int k = 0; k < 3; ++k) {
            l->rowsForTest()[first + k].actualHB = c.actualHB[k];
            before << l->rows()[first + k].philHealth.text();
        }
        if (in)
            l->LoadAllocatedAmount();
        else
            l->LoadSOAPhicAmount();
        QStringList spread;
        for (int k = 0; k < 3; ++k) {
            const ComputeRow &r = l->rows()[first + k];
            spread << r.philHealth.text();
            EXPECT_EQ(r.actual, r.philHealth);
            if (c.philHealth)
                EXPECT_EQ(r.patient, r.actualHB - r.philHealth);
        }
        EXPECT_EQ(spread, c.philHealth ? QString::fromLatin1(c.philHealth).split(QLatin1Char(' ')) : before);
        if (in)
            EXPECT_EQ(l->rows()[0].philHealth, roomBoard);
    }
}

// Manual allocation out-patient at TWQ: the dialog is offered the lower of the charges and the
// package, the stored allocation comes back spread, Save and Part 3 and 4 open; an endorsed
// account is refused before the dialog.
TEST_P(Rates2009Test, OutPatientManualAllocation)
{
    settings.ClientName = QStringLiteral("TWQ");
    applySettings();
    auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    for (int r = 0; r < 3; ++r)
        l->rowsForTest()[r].actualHB = QVector<Money>{6000.00_php, 3000.00_php, 1000.00_php}[r];
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-A"))); // 5000.00 net, charges 10,000.00
    FakeDialogs dialogs;
    dialogs.onManual = [&] {
        conn().execute("INSERT INTO Medicare..tbmedsoa (idnum, RevenueID, PHICAmount, ItemID) VALUES ('2001B', 'PH', 3000, 'I1'), ('2001B', 'LB', 2000, 'I2')");
    };
    l->setDialogs(&dialogs);
    l->cmdManual_Click();
    ASSERT_EQ(dialogs.manual.size(), 1);
    EXPECT_EQ(dialogs.manual[0].PackageAmount, 5000.00_php);
    EXPECT_EQ(dialogs.manual[0].PatientType, QStringLiteral("OUTPATIENT"));
    EXPECT_EQ(phil(*l), QStringLiteral("3000.00 1500.00 500.00"));
    EXPECT_EQ(l->totalPhilHealth(), 5000.00_php);
    EXPECT_TRUE(l->commands().save);
    EXPECT_TRUE(l->commands().print34);

    conn().execute("UPDATE Patient_Data..tbOutPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '2001B'");
    auto endorsed = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    endorsed->setDialogs(&dialogs);
    const QString before = phil(*endorsed);
    ScriptedPrompt prompt;
    endorsed->cmdManual_Click();
    EXPECT_EQ(dialogs.manual.size(), 1);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("You cannot make any adjustments in this account")));
    EXPECT_EQ(phil(*endorsed), before);
}

// A saved package no longer offered opens as none (no covers, no spread) and the save keeps it.
TEST_P(Rates2009Test, RetiredSavedPackageIsKept)
{
    {
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save());
    }
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 'OLD' WHERE IDNum = '1001'");
    auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
    EXPECT_FALSE(l->packageCovers());
    EXPECT_TRUE(l->caseRate(0).package.isEmpty());
    ScriptedPrompt prompt;
    ASSERT_TRUE(l->save());
    EXPECT_EQ(conn().scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), QStringLiteral("OLD"));
    l->pickPackage(listIndex(*l, QStringLiteral("PKG-A")));
    ASSERT_TRUE(l->save());
    EXPECT_EQ(conn().scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), QStringLiteral("PKG-A"));
}

// The save's call shapes: a hospital claim with its filing status, any other claim without; a
// failing write leaves nothing behind and says why.
TEST_P(Rates2009Test, SaveShapesAndAFailingSave)
{
    {
        ProcedureSpy spy({QStringLiteral("Medicare..Medic_SaveActualComputation_New"), QStringLiteral("Medicare..Medic_SaveActualComputationNew")});
        auto l = open(PatientKind::InPatient, QStringLiteral("1001"));
        l->setOperationType(QStringLiteral("3"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l->save());
        l->setHospClaim(false);
        l->setPackageTicked(true);
        ASSERT_TRUE(l->save());
        ASSERT_EQ(spy.calls.size(), 2);
        EXPECT_TRUE(spy.calls[0].startsWith(QStringLiteral("Medicare..Medic_SaveActualComputation_New(1001,H1,")));
        EXPECT_TRUE(spy.calls[1].startsWith(QStringLiteral("Medicare..Medic_SaveActualComputationNew(1001,H1,")));
        const db::Recordset rs = conn().open("SELECT isPTB, OperationType, MedOR FROM Medicare..tbMedActual WHERE IDNum = '1001'");
        EXPECT_EQ(rs.text("isPTB"), QStringLiteral("N"));
        EXPECT_EQ(rs.text("OperationType"), QStringLiteral("3"));
        EXPECT_EQ(rs.money("MedOR"), 3500.00_php);
    }
    ProcedureFake failing(QStringLiteral("Medicare..Medic_UpdateCaseType"),
                          [](db::Connection &, const QVariantList &) -> db::Recordset { throw db::Error(QStringLiteral("disk full")); });
    auto l = open(PatientKind::OutPatient, QStringLiteral("2001B"));
    ScriptedPrompt prompt;
    EXPECT_FALSE(l->save());
    EXPECT_FALSE(l->SavedEntry());
    EXPECT_TRUE(prompt.texts().join(QLatin1Char('|')).contains(QStringLiteral("disk full")));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '2001B'").toInt(), 0);
}

// The windows: the 2009 profile's controls, the package list filled from the logic.
TEST_P(Rates2009Test, WindowsAndOpeners)
{
    for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
        const ComputationProfile &p = computationProfile(shared::RatesEra::Rates2009, kind);
        ComputationWindow w(p, site);
        EXPECT_EQ(w.objectName(), p.windowName);
        EXPECT_EQ(w.geCaseRate, nullptr);
        EXPECT_EQ(w.geCompute_Package, nullptr);
        ASSERT_NE(w.cmbPackage, nullptr);
        EXPECT_EQ(w.fraOperation != nullptr, kind == PatientKind::InPatient);
        w.setIdNum(kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"));
        ScriptedPrompt prompt;
        w.load();
        EXPECT_EQ(w.cmbPackage->count(), w.logic().packageList().size());
        EXPECT_EQ(w.fraDoctors->geDoctor->Cols(), kind == PatientKind::InPatient ? 6 : 5);
        // The clerk adds doctor rows with "&Add" (none before a first doctor).
        ASSERT_TRUE(w.fraDoctors->cmdAdd->isVisibleTo(&w));
        w.fraDoctors->cmdAdd->click();
        EXPECT_EQ(prompt.texts().value(prompt.texts().size() - 1), QStringLiteral("Please enter at least one doctor."));
        // A pick from the list spreads the package under the covers.
        w.cmbPackage->setCurrentIndex(listIndex(w.logic(), QStringLiteral("PKG-A")));
        emit w.cmbPackage->activated(w.cmbPackage->currentIndex());
        EXPECT_EQ(w.txtHidePackage.size(), w.logic().categoryCount());
        EXPECT_FALSE(w.fraCompute0->isEnabled());
    }
}

// The credit memo at QELT as the clerk works the box: unticked and ticked again within one
// opening, the memo comes back with its number and amounts and nothing is asked; the save then
// stores it as issued. Unticked and saved, it is cleared. A saved memo unticked and ticked again
// is saved as it stood. A memo without a number asks again, as a new one.
TEST_P(Rates2009Test, CreditMemoUntickedAndTickedAgain)
{
    settings.ClientName = QStringLiteral("QELT");
    applySettings();
    const QString question = QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?");
    auto stored = [&] {
        const db::Recordset rs = conn().open("SELECT CMNumber, RoomBoard, Drug, Others, ORAmount FROM Medicare..tbMedCM WHERE IDNum = '1001'");
        return rs.isEmpty() ? QStringLiteral("none")
                            : QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(rs.text("CMNumber"), rs.money("RoomBoard").text(), rs.money("Drug").text(), rs.money("Others").text(),
                                       rs.money("ORAmount").text());
    };
    auto opened = [&](ScriptedPrompt &prompt) {
        auto w = std::make_unique<frmMedComputationNew>(site);
        w->setIdNum(QStringLiteral("1001"));
        w->load();
        prompt.clear();
        return w;
    };
    auto save = [](ComputationWindow &w, ScriptedPrompt &prompt) {
        ASSERT_TRUE(w.cmdSave->isEnabled());
        w.cmdSave->click();
        EXPECT_TRUE(w.SavedEntry()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    };
    struct Road {
        const char *name;
        bool retick;
        const char *stored;
    } roads[] = {
        {"unticked and saved", false, "none"},
        {"unticked, ticked again, saved", true, "CM-77 1000.00 1500.00 1000.00 0.00"},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = '1001'"); // each road computes afresh
        ScriptedPrompt prompt;
        auto w = opened(prompt);
        ASSERT_FALSE(w->chkCM->isChecked());
        prompt.answer(Prompt::Answer::Yes);
        w->chkCM->click();
        ASSERT_TRUE(prompt.texts().contains(question));
        QTest::keyClicks(w->txtCM, QStringLiteral("CM-77"));
        w->chkCM->click();
        EXPECT_FALSE(w->chkCM->isChecked());
        if (road.retick) {
            prompt.clear();
            w->chkCM->click();
            EXPECT_TRUE(w->chkCM->isChecked());
            EXPECT_FALSE(prompt.texts().contains(question));
            EXPECT_EQ(w->txtCM->text(), QStringLiteral("CM-77"));
            EXPECT_EQ(phil(w->logic()), QStringLiteral("0.00 0.00 0.00 0.00")) << "the memo's grid stays as it was";
        }
        save(*w, prompt);
        EXPECT_EQ(stored(), QString::fromLatin1(road.stored));
    }

    // The saved memo reopened, unticked and ticked again: saved as it stood, amounts kept.
    {
        ScriptedPrompt prompt;
        auto w = opened(prompt);
        ASSERT_TRUE(w->chkCM->isChecked());
        w->chkCM->click();
        w->chkCM->click();
        EXPECT_FALSE(prompt.texts().contains(question));
        EXPECT_EQ(w->txtCM->text(), QStringLiteral("CM-77"));
        save(*w, prompt);
        EXPECT_EQ(stored(), QStringLiteral("CM-77 1000.00 1500.00 1000.00 0.00"));
    }

    // No number typed before the untick: ticking again asks, as for a new memo.
    conn().execute("DELETE FROM Medicare..tbMedCM");
    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = '1001'");
    ScriptedPrompt prompt;
    auto w = opened(prompt);
    prompt.answer(Prompt::Answer::Yes);
    w->chkCM->click();
    w->chkCM->click();
    prompt.clear();
    prompt.answer(Prompt::Answer::No);
    w->chkCM->click();
    EXPECT_TRUE(prompt.texts().contains(question));
    EXPECT_FALSE(w->chkCM->isChecked());
}

// F1 to F4 and the Edit menu run a button only while it is shown and enabled, once per press.
TEST_P(Rates2009Test, KeysRunShownButtonsOnly)
{
    for (bool slashing : {false, true}) {
        SCOPED_TRACE(slashing ? "slashing shown" : "slashing hidden");
        settings.isAllowSlashing = slashing;
        applySettings();
        frmMedComputationNew w(site);
        w.setIdNum(QStringLiteral("1001"));
        w.load();
        w.show();
        int opened = 0;
        w.showSlashingScreen = [&](claims::slashing::SlashingScreen &) { ++opened; };
        w.cmdSlashing->setEnabled(true);
        ASSERT_EQ(w.cmdSlashing->isHidden(), !slashing);
        ScriptedPrompt prompt;
        QTest::keyClick(&w, Qt::Key_F4);
        EXPECT_EQ(opened, slashing ? 1 : 0);
        w.findChild<QAction *>(QStringLiteral("mnuSlashing"))->trigger();
        EXPECT_EQ(opened, slashing ? 2 : 0);
        w.hide();
    }
}

INSTANTIATE_DB_TEST(Rates2009Test);

} // namespace
