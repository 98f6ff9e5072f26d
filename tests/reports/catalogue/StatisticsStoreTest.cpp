// The mandatory monthly report on the database, both backends: the compiling procedures over
// the period's stays, the save of a period (all or nothing, one set however often and from however
// many workstations), and the back portion printing what was saved.
#include "../viewer/ViewerFixture.h"

#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/MonthlySummaryLogic.h"
#include "reports/catalogue/mandatory/MandatoryLogic.h"
#include "reports/catalogue/mandatory/StatisticsLogic.h"
#include "reports/viewer/ReportLoad.h"
#include "server/Database.h"
#include "support/PrintedFigures.h"

#include <QTemporaryDir>
#include <atomic>
#include <thread>

using viewer_test::ViewerFixture;

namespace {

using namespace reports::mandatory;

// Both days belong to the period. Rows are stored and looked up by this exact pair of dates, so a
// period that differs by one day is another period.
const Period kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// Runs the mandatory window's logic against a real database. The test owns the grid models and
// hands the window pointers to them, so a test can type into a cell as the clerk would and read
// back what a load put there.
class StatisticsStoreTest : public ViewerFixture {
protected:
    // The flag is cleared before the base set-up runs, because the exact counts below hold only if
    // no sample claim, itself a March stay, lies beside the stays a test admits.
    void SetUp() override
    {
        withClaim_ = false;
        ViewerFixture::SetUp();
        // A skip raised in the base SetUp returns only from the base method, so without this check
        // the rest would run on a backend that was never opened.
        if (IsSkipped())
            return;
        copySiteFolders();
        for (int g = 0; g < GridCount; ++g)
            pointers_[size_t(g)] = &grids_[size_t(g)];
    }

    // A stay as the admission desk and medical records write it.
    void admit(const QString &id, const QString &type, const QDate &discharged, const QString &diagnosis, const QString &procedure, bool died,
               bool claim = false)
    {
        // The stay starts three days before its discharge: discharged 10 March at 11:00 means
        // admitted 7 March at 09:00. The discharge carries a time of day, so a period has to take
        // in its whole last day. Condition '4' is what the censuses count as a death.
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, Condition) VALUES (?, ?, ?, ?, ?, ?)",
                       {id, "H-" + id, QDateTime(discharged.addDays(-3), QTime(9, 0)), QDateTime(discharged, QTime(11, 0)), type,
                        died ? QStringLiteral("4") : QStringLiteral("1")});
        conn().execute("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis) VALUES (?, 1, 'X00', ?)", {id, diagnosis});
        // Without a procedure no row is written at all, so the stay adds nothing to the surgical
        // output, not even a blank line.
        if (!procedure.isEmpty())
            conn().execute("INSERT INTO Patient_Data..tbMRProcedure (IDNum, LineNum, Description) VALUES (?, 1, ?)", {id, procedure});
        // This row makes a stay count as NHIP even when its admitting type is not a member's.
        if (claim)
            conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, dcrdate) VALUES (?, ?, ?)", {id, "H-" + id, QDateTime(discharged, QTime(11, 0))});
    }

    // Counts the rows held for exactly this period, read from the database and not from the grids.
    int stored(const Period &p) { return DatabaseStatistics(conn()).storedReport(p).size(); }

    // The grids are indexed by the Grid enumerators. They live as long as the test, so the
    // addresses kept in pointers_ stay valid for every window built on them.
    std::array<ui::GridModel, GridCount> grids_;
    std::array<ui::GridModel *, GridCount> pointers_{};
};

// Fourteen stays fall in March and one in April. The procedures are read one by one first, then
// the front portion's month is checked against the same stays.
TEST_P(StatisticsStoreTest, CompilingProceduresCountThePeriodsStaysByPhilHealthAndOthers)
{
    // Member 1 makes MEM count as NHIP by type alone; an NN stay gets there only through a claim.
    conn().execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member) VALUES ('MEM', 'MEMBER', 1), ('NN', 'NON-PHIC', 0)");
    const QDate d(2024, 3, 10);
    // twelve causes: pneumonia three times (one a claim, one a member, one neither), eleven others once
    admit("9001", "NN", d, "PNEUMONIA", "APPENDECTOMY", false, true);
    admit("9002", "MEM", d, "PNEUMONIA", "APPENDECTOMY", true);
    admit("9003", "NN", d, "PNEUMONIA", "", true);
    // The two-digit padding keeps the names in alphabetical order, CAUSE 01 to CAUSE 11, so that
    // the order among causes of one stay each can be checked.
    for (int i = 1; i <= 11; ++i)
        admit(QStringLiteral("91%1").arg(i, 2, 10, QLatin1Char('0')), "NN", d, QStringLiteral("CAUSE %1").arg(i, 2, 10, QLatin1Char('0')), QString(), false);
    // Discharged on 2 April with a procedure and a death, so it would show in each of the three
    // lists if the period's end were not kept.
    admit("9200", "NN", QDate(2024, 4, 2), "OUT OF PERIOD", "HERNIORRHAPHY", true);

    DatabaseStatistics source(conn());
    const QVector<StatisticsLine> causes = source.causesOfConfinement(kMarch);
    // Ten causes get a line of their own, pneumonia and CAUSE 01 to 09. CAUSE 10 and 11 fall
    // together into the eleventh line, which is why that one counts 2.
    ASSERT_EQ(causes.size(), 11);
    EXPECT_EQ(causes[0].description, "PNEUMONIA");
    EXPECT_EQ(causes[0].nhip.toInt(), 2);
    EXPECT_EQ(causes[0].nonNhip.toInt(), 1);
    EXPECT_EQ(causes[1].description, "CAUSE 01");
    EXPECT_EQ(causes[10].description, "ALL OTHER CAUSES");
    EXPECT_EQ(causes[10].nonNhip.toInt(), 2);

    const QVector<StatisticsLine> surgical = source.surgicalOutput(kMarch);
    ASSERT_EQ(surgical.size(), 1);
    EXPECT_EQ(surgical[0].description, "APPENDECTOMY");
    // One of the two is NHIP by its claim (9001), the other by its member type (9002).
    EXPECT_EQ(surgical[0].nhip.toInt(), 2);

    const QVector<StatisticsLine> deaths = source.mortalityCensus(kMarch);
    ASSERT_EQ(deaths.size(), 1);
    // The dead are 9002, a member, and 9003, who has neither claim nor member type.
    EXPECT_EQ(deaths[0].nhip.toInt(), 1);
    EXPECT_EQ(deaths[0].nonNhip.toInt(), 1);

    // The month's row is dated its first day. Asking with 15 March finds it, so the day within the
    // month does not matter, while a month without a row gives an empty result and not a zero.
    conn().execute("INSERT INTO Medicare..Medic_NewBornMandatory (ReportMonth, NHIP, NONNHIP) VALUES (?, 5, 0)", {QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
    const auto born = source.newborns(QDate(2024, 3, 15));
    ASSERT_TRUE(born);
    EXPECT_EQ(born->nhip.toInt(), 5);
    EXPECT_FALSE(source.newborns(QDate(2024, 2, 29)));

    // the front portion's month
    const db::Recordset front = conn().call("Medicare..MedicRep_MandatoryFront", {"03/01/2024"});
    ASSERT_EQ(front.RecordCount(), 5);
    EXPECT_EQ(front.valueAt(2, "Description").toString(), "Total deaths");
    EXPECT_EQ(front.valueAt(2, "NHIP").toInt(), 1);
    EXPECT_EQ(front.valueAt(2, "NONNHIP").toInt(), 1);
    // Row 1 leaves out the deaths: the eleven single causes are alive and not NHIP, 9001 is alive
    // but NHIP, and 9002 and 9003 are counted in row 2.
    EXPECT_EQ(front.valueAt(1, "NONNHIP").toInt(), 11);
    EXPECT_EQ(front.valueAt(4, "NHIP").toInt(), 5);
}

// A hospital whose admitting module keeps no PhilHealth types: a stay counts as PhilHealth's
// (NHIP) once its claim form 1 is taken, not only once claim form 2 is; and before the front
// portion prints, the clerk is told what it lacks and where it is entered.
TEST_P(StatisticsStoreTest, WithoutAdmittingTypesAStayCountsFromItsClaimForm1AndTheFrontSaysWhatItLacks)
{
    const QDate d(2024, 3, 10);
    // Both stays have the type MEM, but the type table is left empty here, so the type decides
    // nothing and only the claim form can tell the two apart.
    admit("9301", "MEM", d, "PNEUMONIA", "", false);
    admit("9302", "MEM", d, "PNEUMONIA", "", false);
    conn().call("Medicare..Medic_InsertUpdateForm1", {"9301", "19-012345678-9", "E01"}); // claim form 1's writer
    const db::Recordset front = conn().call("Medicare..MedicRep_MandatoryFront", {"03/01/2024"});
    ASSERT_EQ(front.valueAt(0, "Description").toString(), "Total admissions");
    EXPECT_EQ(front.valueAt(0, "NHIP").toInt(), 1);
    EXPECT_EQ(front.valueAt(0, "NONNHIP").toInt(), 1);
    // value(0) gives a default line when the list is empty, so a missing cause fails the
    // comparison and does not read past the end.
    EXPECT_EQ(DatabaseStatistics(conn()).causesOfConfinement(kMarch).value(0).nhip.toInt(), 1);

    DatabaseStatistics source(conn());
    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    window.LoadMandatoryData(kMarch);
    MandatoryHooks hooks;
    // The hooks take the place of the access code dialog and the viewer: this one accepts any
    // code, and the other keeps the request that would have been shown.
    hooks.verifyUser = [](const QString &) { return true; };
    QVector<reports::ReportRequest> shown;
    hooks.showReport = [&](const reports::ReportRequest &r) { shown << r; };
    ui::ScriptedPrompt prompts;
    ASSERT_TRUE(window.generate(Portion::Front, kMarch, true, hooks));
    // All that is lacking comes in one message, not one for each item, so the texts below are
    // looked for inside a single string.
    ASSERT_EQ(prompts.texts().size(), 1);
    const QString told = prompts.texts().first();
    for (const char *missing : {"The accreditation number is not entered", "The hospital's region is not entered", "The DOH-authorized beds are not entered",
                                "Medicare..tbAdmPHICTable", "Medicare..Medic_NewBornMandatory", "Options > Module Setting > Hospital Information"})
        EXPECT_TRUE(told.contains(QLatin1String(missing))) << missing << " not in: " << told.toStdString();
    EXPECT_EQ(shown.size(), 1) << "the portion prints all the same";
    // Emptied so that the check after the back portion sees its messages alone.
    prompts.clear();
    ASSERT_TRUE(window.generate(Portion::Back, kMarch, true, hooks));
    EXPECT_TRUE(prompts.texts().isEmpty()) << "the back portion prints none of it";
}

// Two saves must leave 39 rows, not 78, and blank grid rows are stored too: only two rows are
// typed here.
TEST_P(StatisticsStoreTest, ASavedPeriodReadsBackAndHoldsOneSetHoweverOftenItIsSaved)
{
    DatabaseStatistics source(conn());
    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    // Column 1 is the description, column 2 the NHIP figure and column 3 the other one, which
    // stays empty to show at the end that it reads back blank and not as 0.
    grids_[Ceasarian].setTextMatrix(1, 1, QStringLiteral("MOTHER'S REQUEST"));
    grids_[Ceasarian].setTextMatrix(1, 2, QStringLiteral("3"));
    grids_[Surgical].setTextMatrix(2, 1, QStringLiteral("HERNIORRHAPHY"));
    ASSERT_TRUE(window.SaveStatisticsReport(kMarch));
    ASSERT_TRUE(window.SaveStatisticsReport(kMarch));
    const auto rows = source.storedReport(kMarch);
    ASSERT_EQ(rows.size(), 39);
    EXPECT_EQ(rows[0].type, "A");
    // The second row of the surgical grid comes back at index 11, so the rows return grid by grid,
    // with ten rows before the surgical grid's first.
    EXPECT_EQ(rows[11].line.description, "HERNIORRHAPHY");
    // Finds the first row of type E. It stays -1 when there is none, and the assertion then stops
    // the test before the index is used.
    int ceasarian = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].type == QLatin1String("E") && ceasarian < 0)
            ceasarian = i;
    ASSERT_GE(ceasarian, 0);
    EXPECT_EQ(rows[ceasarian].line.description, "MOTHER`S REQUEST");
    EXPECT_EQ(rows[ceasarian].line.nhip.toInt(), 3);
    EXPECT_TRUE(source.hasStoredRows(kMarch, {"B"}));
    // Same start but ending on 30 March: both ends must match, so nothing is found.
    EXPECT_FALSE(source.hasStoredRows({QDate(2024, 3, 1), QDate(2024, 3, 30)}, {"B"}));

    // back through the stored-report load, the description reads as typed (stored with a backtick)
    window.LoadMandatoryData_Exists(kMarch);
    EXPECT_EQ(grids_[Ceasarian].TextMatrix(1, 1), "MOTHER'S REQUEST");
    EXPECT_EQ(grids_[Ceasarian].TextMatrix(1, 3), "");
}

// A row that fails stops the save, and the period keeps what it held; a refused access code saves
// nothing.
TEST_P(StatisticsStoreTest, AFailedOrRefusedSaveLeavesThePeriodAsItWas)
{
    DatabaseStatistics source(conn());
    source.replacePeriod(kMarch, {{"A", "OLD CAUSE", 1, 2, 1}});
    try {
        // The first row is good and the second has no type. The good row must go when the second
        // fails, and the old row already replaced must come back, so the whole replacement has to
        // be one transaction.
        source.replacePeriod(kMarch, {{"A", "NEW CAUSE", 3, 4, 1}, {"", "A ROW WITHOUT ITS TYPE", 0, 0, 2}});
        // FAIL returns from the test and throws no db::Error, so the catch below cannot swallow
        // it.
        FAIL() << "the save went through";
    } catch (const db::Error &) {
    }
    auto rows = source.storedReport(kMarch);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].line.description, "OLD CAUSE");

    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    window.LoadMandatoryData(kMarch);
    MandatoryHooks hooks;
    bool shown = false;
    // The refusal comes before anything is stored: the one old row stays, where a save would have
    // left 39.
    hooks.verifyUser = [](const QString &) { return false; };
    hooks.showReport = [&](const reports::ReportRequest &) { shown = true; };
    EXPECT_FALSE(window.generate(Portion::Back, kMarch, false, hooks));
    EXPECT_FALSE(shown);
    EXPECT_EQ(stored(kMarch), 1);
}

// Two workstations saving one period at once leave one set of rows.
TEST_P(StatisticsStoreTest, TwoWorkstationsSavingOnePeriodLeaveOneSet)
{
    // Declared before the connection so that it is destroyed after it; the database file is closed
    // before its folder is removed.
    QTemporaryDir folder;
    QString cs;
    std::unique_ptr<db::Connection> mine;
    // On SQLite two connections need a database on disk to share, with its schema made first. The
    // other backend uses the fixture's own server database.
    if (GetParam() == db::Backend::SQLite) {
        ASSERT_TRUE(folder.isValid());
        cs = QStringLiteral("sqlite:") + folder.path();
        mine = db::Connection::connect(cs);
        server::createSchema(*mine);
    } else {
        cs = conn().ConnectionString();
        mine = db::Connection::connect(cs);
    }
    QVector<SavedRow> rows;
    for (int r = 1; r <= 39; ++r)
        rows.append({QStringLiteral("A"), QStringLiteral("CAUSE %1").arg(r), r, 0, r});
    // Atomic because both threads may count a failure. The exception is caught inside the lambda,
    // since one that left the thread function would end the program.
    std::atomic<int> failures{0};
    auto save = [&] {
        try {
            // Each caller opens its own connection on its own thread, as a separate workstation
            // would.
            auto c = db::Connection::connect(cs);
            DatabaseStatistics(*c).replacePeriod(kMarch, rows);
        } catch (const db::Error &) {
            ++failures;
        }
    };
    std::thread other(save);
    save();
    // Joined before anything is checked, for the thread still uses cs, rows and failures by
    // reference.
    other.join();
    // Neither save may fail: the later one has to wait its turn and then replace the rows, leaving
    // 39 and not 78.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(DatabaseStatistics(*mine).storedReport(kMarch).size(), 39);
}

// What Generate Back Part prints is what it saved: every grid's figures, sterilization and
// obstetrical included, with the apostrophes back.
TEST_P(StatisticsStoreTest, TheBackPortionPrintsEveryGridOfTheSavedPeriod)
{
    DatabaseStatistics source(conn());
    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    window.LoadMandatoryData(kMarch);
    // Typed after the load, which fills the same grids. The sterilization and obstetrical grids
    // get figures only; their labels, such as VASECTOMY, are not typed here and must print all the
    // same.
    const std::pair<Grid, const char *> typed[] = {{Confinement, "CAUSE ONE"}, {Surgical, "PROCEDURE ONE"}, {Ceasarian, "MOTHER'S REQUEST"},
                                                   {Mortality, "DEATH ONE"},   {Referrals, "REFERRAL ONE"}};
    for (const auto &[grid, text] : typed) {
        grids_[grid].setTextMatrix(1, 1, QString::fromLatin1(text));
        grids_[grid].setTextMatrix(1, 2, QStringLiteral("7"));
    }
    grids_[Sterilization].setTextMatrix(2, 3, QStringLiteral("41"));
    grids_[Obstetrical].setTextMatrix(1, 2, QStringLiteral("52"));
    reports::ReportRequest request;
    MandatoryHooks hooks;
    hooks.verifyUser = [](const QString &) { return true; };
    hooks.showReport = [&](const reports::ReportRequest &r) { request = r; };
    ASSERT_TRUE(window.generate(Portion::Back, kMarch, false, hooks));

    reports::LoadedReport back = reports::openRequestedReport(request, conn());
    const QStringList texts = viewer_test::texts(back.report->document());
    // The list is searched for whole texts, so 41 and 52 must be printed as figures of their own
    // and not as part of a longer number.
    for (const char *expect : {"CAUSE ONE", "PROCEDURE ONE", "MOTHER'S REQUEST", "DEATH ONE", "REFERRAL ONE", "VASECTOMY", "41",
                               "TOTAL NUMBER OF DELIVERIES", "52"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expect))) << expect << " in " << texts.join('|').toStdString();
}

// The back portion prints the figures saved for exactly its period, as the window's own loads read
// them: a period saved that starts inside it (1 to 15 March) stays out of March's report.
TEST_P(StatisticsStoreTest, TheBackPortionPrintsOnlyThePeriodItSaved)
{
    DatabaseStatistics source(conn());
    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    reports::ReportRequest request;
    MandatoryHooks hooks;
    hooks.verifyUser = [](const QString &) { return true; };
    hooks.showReport = [&](const reports::ReportRequest &r) { request = r; };
    // the clerk searches a period, types its first cause and generates the back portion
    const auto generate = [&](const Period &period, const char *cause, const char *nhip) {
        window.LoadMandatoryData(period);
        grids_[Confinement].setTextMatrix(1, 1, QString::fromLatin1(cause));
        grids_[Confinement].setTextMatrix(1, 2, QString::fromLatin1(nhip));
        return window.generate(Portion::Back, period, false, hooks);
    };
    // The hook overwrites request on each call, so the report opened afterwards is the one for the
    // whole month.
    ASSERT_TRUE(generate({QDate(2024, 3, 1), QDate(2024, 3, 15)}, "CAUSE OF THE FIRST HALF", "3"));
    ASSERT_TRUE(generate(kMarch, "CAUSE OF THE MONTH", "7"));

    reports::LoadedReport back = reports::openRequestedReport(request, conn());
    const report::Document &doc = back.report->document();
    const QStringList texts = viewer_test::texts(doc);
    EXPECT_TRUE(texts.contains("CAUSE OF THE MONTH"));
    EXPECT_FALSE(texts.contains("CAUSE OF THE FIRST HALF"));
    // the causes' NHIP total is the month's stored figure
    const int stored = conn().scalar("SELECT SUM(NHIP) FROM Medicare..tbMedStatisticsReport WHERE TransType = 'A' AND StartDate = ? AND EndDate = ?",
                                     {QDateTime(kMarch.start, QTime(0, 0)), QDateTime(kMarch.end, QTime(0, 0))})
                           .toInt();
    // 7, not 10: the 3 saved for 1 to 15 March does not belong to this sum. The local variable
    // hides the fixture's stored method from here on.
    EXPECT_EQ(stored, 7);
    const QVector<double> totals = testing_support::printedAmounts(doc, "NHIP", report::SectionKind::ReportFooter);
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_EQ(totals.first(), stored);
}

// One definition of an NHIP discharge: the monthly summary of activities counts the month's NHIP
// and other discharges as the mandatory report's front portion does (a claim, or a PhilHealth
// member's admitting type), and both count them as the stays stand in the database.
TEST_P(StatisticsStoreTest, TheMonthlySummaryAndTheFrontPortionCountTheSameNhipDischarges)
{
    conn().execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member) VALUES ('MEM', 'MEMBER', 1), ('NN', 'NON-PHIC', 0)");
    const QDate d(2024, 3, 10);
    admit("9001", "NN", d, "PNEUMONIA", "", false);  // its claim follows
    admit("9002", "MEM", d, "PNEUMONIA", "", false); // a member whose claim is not made yet
    admit("9003", "MEM", d, "PNEUMONIA", "", true);
    admit("9004", "NN", d, "PNEUMONIA", "", false);
    admit("9005", "NN", d, "PNEUMONIA", "", true);
    // The claim is made through the claim library and not with admit's flag, so the counts are
    // checked against what a real save writes.
    suite::ClaimLibrary claim(&conn());
    claim.Open(QStringLiteral("9001"));
    claim.HospNum = QStringLiteral("H-9001");
    claim.PatientLastName = QStringLiteral("DELA CRUZ");
    claim.Save();

    // States the rule once more in plain SQL, to compare both reports with. The discharges run
    // from midnight of 1 March up to, but not including, midnight of 1 April. The brackets around
    // the three conditions make NOT turn the whole group round.
    const auto count = [&](bool nhip) {
        return conn()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient p WHERE p.DcrDate >= ? AND p.DcrDate < ? AND %1 "
                                   "(EXISTS (SELECT 1 FROM Medicare..tbMedPatient c WHERE c.IDNum = p.IDNum) "
                                   "OR EXISTS (SELECT 1 FROM Medicare..tbMedForm1 f WHERE f.IDNum = p.IDNum) "
                                   "OR EXISTS (SELECT 1 FROM Medicare..tbAdmPHICTable t WHERE t.PHICCode = p.MedicareType AND t.Member = 1))")
                        .arg(nhip ? QString() : QStringLiteral("NOT")),
                    {QDateTime(kMarch.start, QTime(0, 0)), QDateTime(kMarch.end.addDays(1), QTime(0, 0))})
            .toInt();
    };
    // NHIP are 9001 by its claim and 9002 and 9003 as members; 9004 and 9005 are the others.
    // Fixing 3 and 2 here keeps the comparisons below from agreeing on zero.
    ASSERT_EQ(count(true), 3);
    ASSERT_EQ(count(false), 2);

    reports::catalogue::MonthlySummaryLogic summary(conn());
    summary.dateChanged(d);
    ASSERT_TRUE(summary.generate());
    EXPECT_EQ(summary.txtNHIP.toInt(), count(true));
    EXPECT_EQ(summary.txtDischaged.toInt(), count(false));

    // the front portion: discharged alive (row 2) and deaths (row 3)
    const db::Recordset front = conn().call("Medicare..MedicRep_MandatoryFront", {"03/01/2024"});
    // The front portion splits discharges into alive and dead, so its rows are added: 2 and 1 make
    // the 3 NHIP, 1 and 1 the 2 others.
    EXPECT_EQ(front.valueAt(1, "NHIP").toInt() + front.valueAt(2, "NHIP").toInt(), count(true));
    EXPECT_EQ(front.valueAt(1, "NONNHIP").toInt() + front.valueAt(2, "NONNHIP").toInt(), count(false));
}

// The older window stores its 16 rows, and refuses a period the mandatory window stored.
TEST_P(StatisticsStoreTest, TheOlderWindowStoresSixteenRowsAndLeavesTheMandatoryPeriodsAlone)
{
    DatabaseStatistics source(conn());
    std::array<ui::GridModel, StatisticsGridCount> models;
    StatisticsLogic older({&models[0], &models[1], &models[2], &models[3]}, source);
    older.setUpGrids({6000, 6000, 6000, 6000});
    models[AdverseDrug].setTextMatrix(1, 1, QStringLiteral("AMOXICILLIN"));
    ASSERT_TRUE(older.SaveStatisticsReport(kMarch));
    // Saving again over its own rows is allowed and replaces them, so the count stays 16.
    ASSERT_TRUE(older.SaveStatisticsReport(kMarch));
    EXPECT_EQ(stored(kMarch), 16);

    const Period april{QDate(2024, 4, 1), QDate(2024, 4, 30)};
    MandatoryLogic window(pointers_, source);
    window.setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    ASSERT_TRUE(window.SaveStatisticsReport(april));
    ui::ScriptedPrompt prompts;
    // Refused with one message, and the 39 rows of April are still there afterwards.
    EXPECT_FALSE(older.SaveStatisticsReport(april));
    EXPECT_EQ(prompts.requests().size(), 1);
    EXPECT_EQ(stored(april), 39);
}

// A TEST_P body runs only for the parameters given here, so without this line none of the tests
// above would run.
INSTANTIATE_DB_TEST(StatisticsStoreTest);

} // namespace
