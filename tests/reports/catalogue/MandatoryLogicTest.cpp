// The mandatory monthly report window and the older statistics window over a made-up source of
// figures: what each load shows, what the save stores, and when the Generate commands stop.
#include "platform/db/Connection.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "reports/catalogue/mandatory/frmStatistics.h"
#include "shared/HospitalSettings.h"
#include "support/DateBoxCheck.h"
#include "support/WindowFit.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace reports::mandatory;

// Checks the logic classes on bare grid models first, then the real windows, with one fake source
// behind both. A test fills the source's lists, loads a period and reads the cells back; the
// source also notes which periods were asked for and what was saved. Stored lines carry a type
// letter that picks their grid, and descriptions are stored with backticks where the grid shows
// apostrophes. The loaded period is remembered, because generating for a different one is refused
// before the access code, the save and the report.
StatisticsLine line(const char *description, QVariant nhip, QVariant nonNhip) { return {QString::fromLatin1(description), nhip, nonNhip}; }

// Figures as the database procedures would give them; every call is noted.
struct FakeSource : StatisticsSource {
    // These lists are returned whatever period is asked for, so a test that cares about the period
    // checks the notes below.
    QVector<StatisticsLine> causes, surgical, deaths;
    // One mixed list for the whole report; it is up to the logic to sort the lines into grids by
    // letter and to ignore letters it does not know.
    QVector<StoredLine> stored;
    // Left empty it means that there is no newborn line, which differs from a line with counts of
    // 0.
    std::optional<StatisticsLine> born;
    // compiledFor grows with each request for the causes, so its size serves the window tests as
    // the number of compiling loads.
    QVector<Period> compiledFor, storedFor;
    // One entry for each successful save, holding the rows of that save in order.
    QVector<QVector<SavedRow>> saves;
    bool failSave = false;

    QVector<StatisticsLine> causesOfConfinement(const Period &p) override { compiledFor << p; return causes; }
    QVector<StatisticsLine> surgicalOutput(const Period &) override { return surgical; }
    QVector<StatisticsLine> mortalityCensus(const Period &) override { return deaths; }
    QVector<StoredLine> storedReport(const Period &p) override { storedFor << p; return stored; }
    // Looks at the letters alone; the period is ignored because the fake holds a single report.
    bool hasStoredRows(const Period &, const QStringList &types) override
    {
        for (const StoredLine &s : stored)
            if (types.contains(s.type))
                return true;
        return false;
    }
    std::optional<StatisticsLine> newborns(const QDate &) override { return born; }
    void replacePeriod(const Period &, const QVector<SavedRow> &rows) override
    {
        // Throws before the rows are noted, so a failed save leaves saves unchanged.
        if (failSave)
            throw db::Error(QStringLiteral("the disk is full"));
        saves << rows;
    }
};

const Period kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};

// The window's eight grids as models, set up.
struct Grids {
    // The models live in this struct and the logic works on pointers to them, so a Grids must stay
    // in place for as long as its logic is used.
    std::array<ui::GridModel, GridCount> models;
    std::array<ui::GridModel *, GridCount> pointers() { return {&models[0], &models[1], &models[2], &models[3], &models[4], &models[5], &models[6], &models[7]}; }
    // The Grid value is the index into the array, so pointers() has to list the models in the same
    // order.
    ui::GridModel &operator[](Grid g) { return models[g]; }
};

// Keeps the logic, its grids and its source together for each test. The logic is declared last and
// is therefore destroyed first, while the grids and the source it refers to still exist.
class MandatoryLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logic_ = std::make_unique<MandatoryLogic>(grids_.pointers(), source_);
        // One width for each grid, in the order of the Grid values: 7400 for the causes and the
        // surgical list, 6000 for the others.
        logic_->setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    }
    // The hospital settings are shared by the whole program, so they are put back to their
    // defaults for the next test.
    void TearDown() override { shared::hospital() = shared::HospitalSettings(); }
    QString cell(Grid g, int row, int col) { return grids_[g].TextMatrix(row, col); }

    FakeSource source_;
    Grids grids_;
    std::unique_ptr<MandatoryLogic> logic_;
};

TEST_F(MandatoryLogicTest, GridsAreSetUpWithTheirHeadersRowsNumbersAndLabels)
{
    struct Expect {
        Grid grid;
        int rows;          // with the header
        const char *row1;  // column 0 of row 1
        const char *last;  // column 0 of the last row
        const char *label; // column 1 of row 1
    };
    // The last rows of Confinement and Mortality, 11 and 6, have no number in column 0. They are
    // also the rows that the save leaves out.
    const Expect expect[] = {{Confinement, 12, "1", "", ""},  {Surgical, 11, "1", "10", ""},
                             {Sterilization, 3, "1", "2", "BILATERAL TUBAL LIGATION"}, {Obstetrical, 3, "1", "2", "TOTAL NUMBER OF DELIVERIES"},
                             {Ceasarian, 6, "1", "5", ""}, {Mortality, 7, "1", "", ""}, {Referrals, 6, "1", "5", ""}, {Newborn, 2, "1", "1", "Total # of Newborn"}};
    for (const Expect &e : expect) {
        SCOPED_TRACE(mandatoryGrids()[e.grid].name);
        EXPECT_EQ(grids_[e.grid].Rows(), e.rows);
        EXPECT_EQ(grids_[e.grid].Cols(), 4);
        EXPECT_EQ(cell(e.grid, 1, 0), e.row1);
        EXPECT_EQ(cell(e.grid, e.rows - 1, 0), e.last);
        EXPECT_EQ(cell(e.grid, 1, 1), e.label);
        EXPECT_TRUE(grids_[e.grid].isColumnLocked(0));
        EXPECT_EQ(grids_[e.grid].columnType(2), ui::GridModel::Count);
    }
    EXPECT_EQ(cell(Obstetrical, 2, 1), "TOTAL NUMBER OF CEASARIAN CASES");
    // The newborn label is fixed text and locked, while the description of a cause may be typed
    // over.
    EXPECT_TRUE(grids_[Newborn].isColumnLocked(1));
    EXPECT_FALSE(grids_[Confinement].isColumnLocked(1));
    // the causes' widths are fixed; the others' follow the grid's width
    EXPECT_EQ(grids_[Confinement].ColWidth(1), 5000);
    EXPECT_EQ(grids_[Referrals].ColWidth(2), 917);
    // In a grid 6000 wide the count column gets 917 and the description four times that, 3668.
    EXPECT_EQ(grids_[Referrals].ColWidth(1), 4 * 917);

    // A clerk types a count key by key: only digits stay.
    ui::GridModel &g = grids_[Referrals];
    // Typed text goes to the current cell, so row and column have to be set before the keys.
    g.setRow(1);
    g.setCol(2);
    g.typeText(QStringLiteral("0a1-2"));
    g.pressEnter();
    // The letter and the dash are refused, which leaves 0, 1 and 2; the leading zero is gone as
    // well once Enter has stored the value.
    EXPECT_EQ(cell(Referrals, 1, 2), "12");
}

TEST_F(MandatoryLogicTest, SearchCompilesOrAsksWhenTheSurgicalRowsWereStored)
{
    source_.causes = {line("PNEUMONIA", 3, 1)};
    source_.born = line("", 4, 2);
    struct Case {
        bool storedSurgical;
        ui::Prompt::Answer answer;
        bool asked, compiledSurgical;
    };
    // Without stored surgical rows there is no question and the list is compiled. With them, Yes
    // compiles anew and No shows the stored rows.
    const Case cases[] = {{false, ui::Prompt::Answer::Yes, false, true}, {true, ui::Prompt::Answer::Yes, true, true}, {true, ui::Prompt::Answer::No, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.storedSurgical) + "/" + std::to_string(int(c.answer)));
        // B is the letter of the surgical list, so this line alone decides whether search has a
        // reason to ask.
        source_.stored = c.storedSurgical ? QVector<StatisticsSource::StoredLine>{{"B", line("APPENDECTOMY", 2, 0)}} : QVector<StatisticsSource::StoredLine>{};
        source_.surgical = {line("HERNIORRHAPHY", 1, 1)};
        // The grids are kept from case to case, so a newborn count of an earlier case is cleared
        // first.
        grids_[Newborn].setTextMatrix(1, 2, QString());
        // A new prompt for each case starts its count of requests at zero.
        ui::ScriptedPrompt prompts;
        prompts.answer(c.answer);
        logic_->search(kMarch);
        EXPECT_EQ(prompts.requests().size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(prompts.requests()[0].text, "A previous record for Top 10 Procedures has already been generated for 03/01/2024 - 03/31/2024. "
                                                  "Do you want to generate a new record?");
            EXPECT_EQ(prompts.requests()[0].title, "MESSAGE");
            EXPECT_EQ(prompts.requests()[0].buttons, ui::Prompt::Buttons::YesNo);
        }
        // Different names in the compiled and the stored list show which of the two loads filled
        // the grid.
        EXPECT_EQ(cell(Surgical, 1, 1), c.compiledSurgical ? "HERNIORRHAPHY" : "APPENDECTOMY");
        // only the stored-report load reads the newborns
        EXPECT_EQ(cell(Newborn, 1, 2), c.compiledSurgical ? "" : "4");
        EXPECT_EQ(cell(Confinement, 1, 1), "PNEUMONIA");
        // Whichever load ran, the period is remembered; generate depends on it.
        ASSERT_TRUE(logic_->loadedPeriod());
        EXPECT_TRUE(*logic_->loadedPeriod() == kMarch);
    }
}

TEST_F(MandatoryLogicTest, CountsAndDescriptionsShowAsEachLoadWritesThem)
{
    // A count of 0 next to a null, to tell the two apart in the grid.
    source_.causes = {line("CHILD`S PNEUMONIA", 0, QVariant())};
    source_.deaths = {line("SEPSIS", 1, 0)};
    source_.stored = {{"E", line("MOTHER`S REQUEST", 0, 2)}, {"H", line("IGNORED LABEL", 3, 0)}, {"I", line("", 5, 0)}, {"I", line("", 1, 0)},
                      {"G", line("NO BED", 1, 1)}, {"A", line("STORED CAUSE", 7, 0)}, {"X", line("UNKNOWN TYPE", 9, 9)}};
    source_.born = line("", 0, 3);
    logic_->LoadMandatoryData(kMarch);
    // compiled: backticks show as apostrophes, counts as returned (0 stays "0", a null is empty)
    EXPECT_EQ(cell(Confinement, 1, 1), "CHILD'S PNEUMONIA");
    EXPECT_EQ(cell(Confinement, 1, 2), "0");
    EXPECT_EQ(cell(Confinement, 1, 3), "");
    // typed grids from the stored report: a stored 0 is empty, fixed labels stay
    EXPECT_EQ(cell(Ceasarian, 1, 1), "MOTHER'S REQUEST");
    EXPECT_EQ(cell(Ceasarian, 1, 2), "");
    EXPECT_EQ(cell(Ceasarian, 1, 3), "2");
    EXPECT_EQ(cell(Sterilization, 1, 1), "BILATERAL TUBAL LIGATION");
    EXPECT_EQ(cell(Sterilization, 1, 2), "3");
    EXPECT_EQ(cell(Obstetrical, 2, 2), "1");
    EXPECT_EQ(cell(Referrals, 1, 1), "NO BED");
    // the compiling load leaves the causes' stored rows and the newborns alone
    EXPECT_EQ(cell(Newborn, 1, 2), "");

    logic_->LoadMandatoryData_Exists(kMarch);
    EXPECT_EQ(cell(Ceasarian, 1, 1), "MOTHER'S REQUEST") << "the stored report shows what was typed, not its backtick";
    EXPECT_EQ(cell(Confinement, 1, 1), "STORED CAUSE");
    EXPECT_EQ(cell(Confinement, 1, 2), "7");
    EXPECT_EQ(cell(Mortality, 1, 1), "SEPSIS");
    // A newborn count of 0 is shown as 0, unlike the stored 0 in the typed grids, which shows as
    // an empty cell.
    EXPECT_EQ(cell(Newborn, 1, 2), "0");
    EXPECT_EQ(cell(Newborn, 1, 3), "3");
    // With no newborn line the load must blank the cell; otherwise the 3 of the previous load
    // would still stand there.
    source_.born.reset();
    logic_->LoadMandatoryData_Exists(kMarch);
    EXPECT_EQ(cell(Newborn, 1, 3), "");
}

TEST_F(MandatoryLogicTest, ALongResultFillsOnlyTheGridAndAShortOneBlanksTheRest)
{
    // Fifteen causes for eleven data rows: causes 12 to 15 have no place, and the grid must not
    // grow for them.
    for (int i = 1; i <= 15; ++i)
        source_.causes << StatisticsLine{QStringLiteral("CAUSE %1").arg(i), i, 0};
    // Four H lines for the two rows of Sterilization; the third and fourth are dropped.
    for (int i = 1; i <= 4; ++i)
        source_.stored << StatisticsSource::StoredLine{QStringLiteral("H"), line("", i, 0)};
    logic_->LoadMandatoryData(kMarch);
    EXPECT_EQ(grids_[Confinement].Rows(), 12);
    EXPECT_EQ(cell(Confinement, 11, 1), "CAUSE 11");
    EXPECT_EQ(grids_[Sterilization].Rows(), 3);
    EXPECT_EQ(cell(Sterilization, 2, 2), "2");

    source_.causes = {line("ONLY CAUSE", 1, 1)};
    // Removing the stored lines as well lets the second load show that the typed counts are
    // blanked too.
    source_.stored.clear();
    logic_->LoadMandatoryData(kMarch);
    EXPECT_EQ(cell(Confinement, 1, 1), "ONLY CAUSE");
    // These rows still held CAUSE 2 to CAUSE 11 from the first load, so the load has to clear what
    // it does not fill.
    for (int r = 2; r <= 11; ++r) {
        EXPECT_EQ(cell(Confinement, r, 1), "") << r;
        EXPECT_EQ(cell(Confinement, r, 2), "") << r;
    }
    // Blanking spares column 0, so the row numbers remain.
    EXPECT_EQ(cell(Confinement, 5, 0), "5");
    EXPECT_EQ(cell(Sterilization, 1, 2), "");
    EXPECT_EQ(cell(Sterilization, 1, 1), "BILATERAL TUBAL LIGATION");
}

TEST_F(MandatoryLogicTest, TheSaveStoresThirtyNineRowsInTheWindowsOrder)
{
    source_.causes = {line("MOTHER'S ILLNESS", 2, 1)};
    logic_->LoadMandatoryData(kMarch);
    // Text in row 11, which is beyond the ten causes that are saved; the last loop looks for it.
    grids_[Confinement].setTextMatrix(11, 1, QStringLiteral("ROW ELEVEN"));
    grids_[Mortality].setTextMatrix(6, 2, QStringLiteral("9"));
    // The newborn count is filled in although no saved row belongs to that grid, so the total has
    // to remain 39.
    grids_[Newborn].setTextMatrix(1, 2, QStringLiteral("4"));
    // Setting the cell directly goes round the digit filter of typing, so the save itself has to
    // cope with the letters.
    grids_[Referrals].setTextMatrix(2, 2, QStringLiteral("12abc"));
    const QVector<SavedRow> rows = logic_->rowsToSave();
    ASSERT_EQ(rows.size(), 39);
    QString types;
    for (const SavedRow &r : rows)
        types += r.type;
    EXPECT_EQ(types, QString("A").repeated(10) + QString("B").repeated(10) + "HHII" + QString("E").repeated(5) + QString("F").repeated(5) + QString("G").repeated(5));
    // The apostrophe goes back to a backtick on saving, the reverse of what a load does.
    EXPECT_EQ(rows[0].description, "MOTHER`S ILLNESS");
    EXPECT_EQ(rows[0].nhip, 2);
    // Row numbers start at 1 within each list, so index 9 is row 10 of the causes.
    EXPECT_EQ(rows[9].row, 10);
    EXPECT_EQ(rows[1].description, "");
    // An empty count is saved as 0, and a stored 0 is shown as empty again in the typed grids.
    EXPECT_EQ(rows[1].nhip, 0);
    // Index 20 follows the ten causes and ten surgical rows, so it is the first sterilization row.
    EXPECT_EQ(rows[20].description, "BILATERAL TUBAL LIGATION");
    // The referrals start at index 34, after 10 + 10 + 2 + 2 + 5 + 5 rows, so their row 2 is at
    // 35.
    EXPECT_EQ(rows[38 - 3].nhip, 12); // referrals row 2: the leading number
    for (const SavedRow &r : rows)
        EXPECT_NE(r.description, "ROW ELEVEN");
}

TEST_F(MandatoryLogicTest, GenerateNeedsTheShownPeriodTheAccessCodeAndASuccessfulSave)
{
    // Both settings are joined into the title of the back part, checked at the end.
    shared::hospital().HospitalAdministrator = QStringLiteral("DR. JUAN ADMIN");
    shared::hospital().AdministratorTitle = QStringLiteral("Medical Director");
    QStringList remarks;
    QVector<reports::ReportRequest> shown;
    bool verified = true;
    MandatoryHooks hooks;
    // Returns the flag as it stands at the time of the call, so the test can refuse or grant
    // access without setting the hook again.
    hooks.verifyUser = [&](const QString &r) { remarks << r; return verified; };
    hooks.showReport = [&](const reports::ReportRequest &r) { shown << r; };

    ui::ScriptedPrompt prompts;
    // nothing loaded for the period yet
    EXPECT_FALSE(logic_->generate(Portion::Front, kMarch, true, hooks));
    // value(0) gives an empty text when there was no prompt, so the check fails cleanly instead of
    // reading past the end of the list.
    EXPECT_TRUE(prompts.texts().value(0).contains("Click Search")) << prompts.texts().join('|').toStdString();
    logic_->LoadMandatoryData(kMarch);
    const Period april{QDate(2024, 4, 1), QDate(2024, 4, 30)};
    // March is shown and April is asked for, so this is refused although data has been loaded.
    EXPECT_FALSE(logic_->generate(Portion::Back, april, false, hooks));
    // The refusal comes before the access code is asked for and before anything is stored.
    EXPECT_TRUE(remarks.isEmpty());
    EXPECT_TRUE(source_.saves.isEmpty());
    // a reversed period is refused with its own message
    prompts.clear();
    EXPECT_FALSE(logic_->generate(Portion::Back, {kMarch.end, kMarch.start}, false, hooks));
    EXPECT_EQ(prompts.texts(), QStringList{"Beginning date is greater than ending date."});
    EXPECT_EQ(prompts.requests()[0].title, "PLEASE CHECK");

    verified = false;
    // The period is right this time, so the access code is asked for, and its refusal stops the
    // save.
    EXPECT_FALSE(logic_->generate(Portion::Front, kMarch, true, hooks));
    EXPECT_EQ(remarks, QStringList{"Mandatory Report - Generate Front Part"});
    EXPECT_TRUE(source_.saves.isEmpty());

    verified = true;
    source_.failSave = true;
    prompts.clear();
    EXPECT_FALSE(logic_->generate(Portion::Back, kMarch, false, hooks));
    // The report is shown after the save, so a failed save must leave nothing shown.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(prompts.requests().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains("the disk is full"));

    source_.failSave = false;
    // The same loaded period serves both parts; generating does not use it up.
    EXPECT_TRUE(logic_->generate(Portion::Front, kMarch, true, hooks));
    EXPECT_TRUE(logic_->generate(Portion::Back, kMarch, false, hooks));
    EXPECT_EQ(remarks.last(), "Mandatory Report - Generate Back Part");
    EXPECT_EQ(source_.saves.size(), 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].WhatReport, 14);
    // The front part takes its start date with the year first, while its end date and both dates
    // of the back part have the month first.
    EXPECT_EQ(shown[0].StartDate, "2024/03/01");
    EXPECT_EQ(shown[0].EndDate, "03/31/2024");
    EXPECT_EQ(shown[0].Month, "03/31/2024");
    // The third argument of generate becomes the option: true gives 1 here, and the last line of
    // this test shows that false gives 2.
    EXPECT_EQ(shown[0].ReportOption, 1);
    EXPECT_EQ(shown[1].WhatReport, 15);
    EXPECT_EQ(shown[1].StartDate, "03/01/2024");
    EXPECT_EQ(shown[1].EndDate, "03/31/2024");
    EXPECT_EQ(shown[1].Title, "DR. JUAN ADMIN - Medical Director");
    EXPECT_TRUE(shown[1].Month.isEmpty());
    EXPECT_EQ(portionRequest(Portion::Front, kMarch, false).ReportOption, 2);
}

// The window: it opens with today's figures, Search checks the period, Escape closes it.
TEST(frmMandatoryTest, OpensWithTodayCompiledSearchesThePickersPeriodAndClosesWithEscape)
{
    FakeSource source;
    source.causes = {line("DENGUE FEVER", 2, 1)};
    // The constructor already compiles a period, so the causes have to be in the source before
    // this line.
    frmMandatory w(nullptr, &source);
    const QDate today = QDate::currentDate();
    ASSERT_EQ(source.compiledFor.size(), 1);
    EXPECT_TRUE(source.compiledFor[0] == (Period{today, today}));
    EXPECT_EQ(w.geConfinement->TextMatrix(1, 1), "DENGUE FEVER");
    EXPECT_EQ(w.windowTitle(), "MANDATORY REPORT");
    // The picker can also be found by its object name, which must equal the member's name.
    EXPECT_EQ(w.findChild<QDateEdit *>("dpStart"), w.dpStart);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    {
        ui::ScriptedPrompt prompts;
        // The end is still today, so a start three days later makes the period reversed.
        w.dpStart->setDate(today.addDays(3));
        w.cmdSearch->click();
        EXPECT_EQ(prompts.texts(), QStringList{"Beginning date is greater than ending date."});
        // The size is still 1: the refused search did not reach the source.
        EXPECT_EQ(source.compiledFor.size(), 1);
    }
    w.dpStart->setDate(QDate(2024, 3, 1));
    w.dpEndDate->setDate(QDate(2024, 3, 31));
    w.cmdSearch->click();
    ASSERT_EQ(source.compiledFor.size(), 2);
    EXPECT_TRUE(source.compiledFor[1] == kMarch);
    // The key is sent to the window itself, not to a picker or a grid.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// A period whose causes have a long description: every column of the causes stays within the
// grid, none narrower than its heading; the period is typed into the pickers after a click.
TEST(frmMandatoryTest, ALongDescriptionKeepsTheCountsInSight)
{
    FakeSource source;
    frmMandatory w(nullptr, &source);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The causes are set after the window has opened on an empty list, so the search is what has
    // to fit the columns to the long text.
    source.causes = {line("ACUTE APPENDICITIS", 5, 1), line("COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK, WITH PLEURAL EFFUSION", 3, 2)};
    for (QDateEdit *box : {w.dpStart, w.dpEndDate}) {
        QLineEdit *text = box->findChild<QLineEdit *>();
        // Clicks just inside the left edge of the text, because typing has to work from wherever
        // the cursor was put.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->textMargins().left() + 4, text->height() / 2));
        // The dates are typed without slashes: 11012024 is 1 November 2024.
        QTest::keyClicks(box, box == w.dpStart ? QStringLiteral("11012024") : QStringLiteral("11302024"));
    }
    w.cmdSearch->click();
    // One load from opening and one from the search, so typing the dates compiled nothing.
    ASSERT_EQ(source.compiledFor.size(), 2);
    EXPECT_TRUE(source.compiledFor[1] == (Period{QDate(2024, 11, 1), QDate(2024, 11, 30)}));
    QHeaderView *header = w.geConfinement->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        SCOPED_TRACE(header->model()->headerData(c, Qt::Horizontal).toString().toStdString());
        // Position plus width is the right edge of the column, measured in the visible area of the
        // grid.
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), w.geConfinement->viewport()->width()) << "a column beyond the grid's edge";
        // The size hint is the room the heading needs, so a smaller column would cut it.
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << "a heading cut";
    }
    EXPECT_EQ(w.geConfinement->TextMatrix(2, 3), "2");
}

// Opened on a day whose compiled lists hold long descriptions, the window as shown fits the small
// screen, and every control is in sight: both Generate buttons, and the counts of every grid (the
// deaths' and the referrals' NHIP and NONNHIP columns too) within their grids.
TEST(frmMandatoryTest, OpenedOnLongDescriptionsItFitsTheSmallScreenWithEveryControlInSight)
{
    FakeSource source;
    const char *longText = "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK, WITH PLEURAL EFFUSION AND SEPSIS, RIGHT LOWER LOBE";
    source.causes = {line(longText, 3, 2), line("ACUTE APPENDICITIS", 5, 1)};
    source.surgical = {line(longText, 1, 1)};
    source.deaths = {line(longText, 1, 0)};
    // G fills the referrals and E the caesarean grid, so the typed grids have long texts as well
    // as the compiled ones.
    source.stored = {{QStringLiteral("G"), line(longText, 2, 1)}, {QStringLiteral("E"), line(longText, 1, 0)}};
    frmMandatory w(nullptr, &source);
    // There is no show() in this test; the visibility checks below rely on this call having shown
    // the window.
    testing_support::expectFitsSmallScreen(&w);
    const QRect inside = w.rect();
    for (QPushButton *b : {w.cmdFront, w.cmdBack, w.cmdSearch}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->isVisible());
        // The button's corner is converted to window coordinates first, since its own position is
        // relative to its parent.
        EXPECT_TRUE(inside.contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size())));
    }
    for (ui::EntryGrid *grid : {w.geConfinement, w.geSurgical, w.geSterilization, w.geObstetrical, w.geCeasarian, w.geMortality, w.geReferrals, w.geNewborn}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_TRUE(inside.contains(QRect(grid->mapTo(&w, QPoint(0, 0)), grid->size())));
        QHeaderView *header = grid->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), grid->viewport()->width())
                << "column \"" << header->model()->headerData(c, Qt::Horizontal).toString().toStdString() << "\" beyond the grid's edge";
    }
    // The second count of the stored G line, so the referrals were really filled when their
    // columns were measured.
    EXPECT_EQ(w.geReferrals->TextMatrix(1, 3), "1");
}

// The pickers of the mandatory report and the older statistics window are the program's date
// boxes: a whole date typed after a click anywhere in a picker, with or without its slashes, is
// that date.
TEST(frmMandatoryTest, APeriodTypedAfterAClickAnywhereIsThatPeriod)
{
    FakeSource source;
    frmMandatory mandatory(nullptr, &source);
    frmStatistics statistics(nullptr, &source);
    ui::ScriptedPrompt prompt;
    // Both windows share the base class that holds the pickers, so one loop can check them alike.
    for (StatisticsWindow *w : std::initializer_list<StatisticsWindow *>{&mandatory, &statistics}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The helpers return how many date boxes they checked; 2 means that neither the start nor
        // the end picker was passed over.
        EXPECT_EQ(testing_support::expectDateBoxesOfTheSeam(w), 2);
        EXPECT_EQ(testing_support::expectShownDateBoxesTakeTypedDates(w), 2);
        EXPECT_EQ(testing_support::expectEveryDateBoxTakesTheTable(w, prompt), 2);
        w->close();
    }
}

// Enter in a picker generates nothing, in the mandatory report window and the older statistics
// window: each portion is stored and shown only on its own button's click.
TEST(frmMandatoryTest, EnterInAPickerGeneratesNothing)
{
    FakeSource source;
    frmMandatory mandatory(nullptr, &source);
    frmStatistics statistics(nullptr, &source);
    for (StatisticsWindow *w : std::initializer_list<StatisticsWindow *>{&mandatory, &statistics}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QVector<reports::ReportRequest> shown;
        // Access is granted and the report merely noted, so an Enter that reached a Generate
        // button would show up in the lists below.
        w->hooks().verifyUser = [](const QString &) { return true; };
        w->hooks().showReport = [&](const reports::ReportRequest &r) { shown << r; };
        // The two windows save into one source, so the first window's save is removed before the
        // second is tested.
        source.saves.clear();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        for (QDateEdit *picker : {w->dpStart, w->dpEndDate}) {
            picker->setFocus();
            // Return is the key of the main keyboard and Enter that of the number pad; Qt reports
            // them as different keys.
            QTest::keyClick(picker, Qt::Key_Return);
            QTest::keyClick(picker, Qt::Key_Enter);
        }
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(source.saves.isEmpty());
        EXPECT_TRUE(w->isVisible());
        // The click proves that the hooks work, so the empty lists before it mean that Enter did
        // nothing. It needs no search, because the window has already loaded the period in its
        // pickers.
        w->cmdFront->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(source.saves.size(), 1);
        w->close();
    }
}

// The older window's four lists under its own letters.
TEST(StatisticsLogicTest, ListsFollowTheStoredReportAndTheSaveRefusesTheMandatoryWindowsPeriods)
{
    FakeSource source;
    std::array<ui::GridModel, StatisticsGridCount> models;
    StatisticsLogic logic({&models[0], &models[1], &models[2], &models[3]}, source);
    logic.setUpGrids({6000, 6000, 6000, 6000});
    // The delivery list has its description in column 0 and no number column, hence three columns
    // and counts from column 1 on.
    EXPECT_EQ(models[Delivery].TextMatrix(1, 0), "TOTAL NUMBER OF DELIVERIES");
    EXPECT_EQ(models[Delivery].Cols(), 3);
    EXPECT_EQ(models[Delivery].ColWidth(1), 1000);
    EXPECT_EQ(models[Delivery].ColWidth(0), 4000);

    // Two A lines for the single delivery row, and an E line that has no list in this window.
    source.stored = {{"A", line("DELIVERIES (ALL)", 8, 0)}, {"A", line("DELIVERIES", 9, 4)}, {"B", line("FAILED`INDUCTION", 1, 1)},
                     {"C", line("AMOXICILLIN", 2, 0)}, {"D", line("FOR DIALYSIS", 0, 2)}, {"E", line("NOT MINE", 1, 1)}};
    logic.LoadMandatoryData(kMarch);
    // The second A line wrote over the first, so the last one is shown.
    EXPECT_EQ(models[Delivery].TextMatrix(1, 0), "DELIVERIES");
    EXPECT_EQ(models[Delivery].TextMatrix(1, 1), "9");
    EXPECT_EQ(models[CeasarianCase].TextMatrix(1, 1), "FAILED'INDUCTION");
    // As in the mandatory window, a stored 0 is shown as an empty cell.
    EXPECT_EQ(models[AdverseDrug].TextMatrix(1, 3), "");
    EXPECT_EQ(models[Referral].TextMatrix(1, 2), "");
    EXPECT_EQ(models[Referral].TextMatrix(3, 0), "3");

    // an empty answer blanks the cells and keeps the row numbers and the delivery's description
    source.stored.clear();
    logic.LoadMandatoryData(kMarch);
    EXPECT_EQ(models[Delivery].TextMatrix(1, 0), "DELIVERIES");
    EXPECT_EQ(models[Delivery].TextMatrix(1, 1), "");
    EXPECT_EQ(models[CeasarianCase].TextMatrix(1, 1), "");
    EXPECT_EQ(models[CeasarianCase].TextMatrix(1, 0), "1");

    const QVector<SavedRow> rows = logic.rowsToSave();
    // One delivery row and five rows for each of the other three lists make 16.
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[0].type, "A");
    EXPECT_EQ(rows[0].description, "DELIVERIES");
    EXPECT_EQ(rows[1].type, "B");
    EXPECT_EQ(rows[15].type, "D");
    // The row number starts again in each list, so the last of the 16 rows is row 5 of D.
    EXPECT_EQ(rows[15].row, 5);

    ui::ScriptedPrompt prompts;
    // G is a letter of the mandatory window and not of this one, so it marks the period as that
    // window's and the save is refused.
    source.stored = {{"G", line("NO BED", 1, 0)}};
    EXPECT_FALSE(logic.SaveStatisticsReport(kMarch));
    EXPECT_TRUE(source.saves.isEmpty());
    ASSERT_EQ(prompts.requests().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains("Mandatory Monthly Report"));
    // A is used by both windows, so an A line alone does not block the save.
    source.stored = {{"A", line("DELIVERIES", 9, 4)}};
    EXPECT_TRUE(logic.SaveStatisticsReport(kMarch));
    ASSERT_EQ(source.saves.size(), 1);
    EXPECT_EQ(source.saves[0].size(), 16);

    const reports::ReportRequest front = statisticsRequest(Portion::Front, kMarch, false);
    // Month first here, whereas the front part of the mandatory report starts with the year.
    EXPECT_EQ(front.StartDate, "03/01/2024");
    EXPECT_EQ(front.Month, "03/31/2024");
    EXPECT_EQ(front.ReportOption, 2);
    // The back part of this window carries no title, unlike that of the mandatory report.
    EXPECT_TRUE(statisticsRequest(Portion::Back, kMarch, true).Title.isEmpty());
}

} // namespace
