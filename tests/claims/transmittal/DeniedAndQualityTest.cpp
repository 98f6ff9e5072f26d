// Denial details and letters, the claim status list and the quality-objective table, on both
// backends.
#include "FollowUpFixture.h"

#include "claims/transmittal/DeniedLogic.h"
#include "claims/transmittal/GenerateQOLogic.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmGenerateQO.h"
#include "claims/transmittal/frmStatusofClaims.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace claims::transmittal;
using namespace followup_test;
using testing_support::DbTest;

namespace {

TEST(DeniedDates, ValidDate)
{
    // A date not filled in is valid, both with the mask's blanks and as bare slashes. The first
    // accepted day is 01/01/1995, so 12/31/1994 fails. A half-typed date such as "03/  /    "
    // counts neither as empty nor as a date.
    struct Case {
        const char *text;
        bool valid;
    } cases[] = {{"  /  /    ", true}, {"//", true}, {"12/31/1994", false}, {"01/01/1995", true}, {"02/30/2026", false},
                 {"03/  /    ", false}, {"06/15/2026", true}};
    for (const Case &k : cases)
        EXPECT_EQ(DeniedLogic::ValidDate(k.text), k.valid) << k.text;
}

TEST(QualityObjectiveMonths, FromStartToEndAcrossYears)
{
    // Months are given by their first day, and the day within start and end does not count. March
    // 17 to March 2 of one year still gives March, while an end in an earlier month gives an empty
    // list.
    struct Case {
        QDate start, end;
        QStringList months;
    } cases[] = {
        {QDate(2026, 3, 17), QDate(2026, 3, 2), {"03/01/2026"}},
        {QDate(2025, 11, 5), QDate(2025, 2, 1), {}},
        {QDate(2025, 11, 30), QDate(2026, 2, 1), {"11/01/2025", "12/01/2025", "01/01/2026", "02/01/2026"}},
    };
    for (const Case &k : cases) {
        QStringList got;
        for (const QDate &m : GenerateQOLogic::months(k.start, k.end))
            got << m.toString("MM/dd/yyyy");
        EXPECT_EQ(got, k.months) << k.start.toString().toStdString();
    }
}

// Runs its tests against the seeded follow-up data, once for each backend that the instantiation
// at the end supplies.
class DeniedAndQualityTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        seedFollowUp(conn());
    }
};

TEST_P(DeniedAndQualityTest, DenialSavesAndReloadsAnApostrophe)
{
    frmDenied w(conn());
    QStringList asked;
    // Stands in for the code check and records which right was asked for. Saving must ask once,
    // for the RTH letter.
    w.validate = [&](const QString &r) {
        asked << r;
        return true;
    };
    w.IdNum = "A1";
    w.PatientName = "ABAD, ANA";
    w.load();
    EXPECT_EQ(w.dtDenied->displayText(), "  /  /    ");
    w.dtDenied->setText("03/20/2026");
    w.txtReasonForDenial->setText("MEMBER'S CONTRIBUTION LAPSED");
    EXPECT_TRUE(w.save());
    EXPECT_EQ(asked, QStringList{"Print Letter - RTH"});

    // A second window has nothing but the database to fill it, so these checks prove that the
    // values were stored. The apostrophe would break an SQL text built without quoting.
    frmDenied again(conn());
    again.IdNum = "A1";
    again.load();
    EXPECT_EQ(again.dtDenied->text(), "03/20/2026");
    EXPECT_EQ(again.txtReasonForDenial->text(), "MEMBER'S CONTRIBUTION LAPSED");
    EXPECT_EQ(again.dtAppeal->displayText(), "  /  /    ");
    EXPECT_TRUE(DeniedLogic::ValidDate(again.dtAppeal->displayText()));
}

TEST_P(DeniedAndQualityTest, EarlyDateOrRefusedCodeStoresNothing)
{
    ui::ScriptedPrompt prompt;
    frmDenied w(conn());
    // Captured by reference, so changing it later turns the same window from refused to allowed.
    bool allow = false;
    w.validate = [&](const QString &) { return allow; };
    w.IdNum = "A1";
    w.load();
    w.txtReasonForDenial->setText("X");
    // With the code refused, save() reports failure before the date cases begin.
    EXPECT_FALSE(w.save());
    allow = true;
    // Of the four date boxes, the message names the one refused; the focus goes back into it. A
    // date before 1995 is refused by the save; one that is no date by the box as it is typed,
    // which keeps its text, and the click on Save right after it does nothing.
    struct Case {
        QLineEdit *box;
        const char *typed, *message;
    } cases[] = {
        {w.dtAppeal, "12311994", "Invalid date! Date of Appeal to Manila: \"12/31/1994\" is not a date this box takes. Type it as mm/dd/yyyy, from 01/01/1995 on."},
        {w.dtDeniedMan, "13452020", "Invalid date! Date Denied: \"13/45/2020\" is not a valid date. Type it as mm/dd/yyyy, with a year from 1900 to 9999."},
        {w.dtDeniedMan, "12", nullptr},
    };
    // The window has to be shown and active, or the focus checks below could not succeed.
    w.show();
    QApplication::setActiveWindow(&w);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Both boxes are emptied so that a date refused in the round before cannot cause this
        // round's message.
        for (QLineEdit *box : {w.dtAppeal, w.dtDeniedMan})
            box->clear();
        c.box->setFocus();
        // Typing must start at the first position of the mask. The mask supplies the slashes, so
        // 12311994 becomes 12/31/1994.
        c.box->home(false);
        prompt.clear();
        QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()) << "a refused date closes nothing";
        // Exactly one message: the box and the save must not both complain about the same date.
        ASSERT_EQ(prompt.texts().size(), 1);
        // The box's own refusals under the window's title, as its own.
        EXPECT_EQ(prompt.requests().first().title, shared::dialogs::programTitle());
        if (c.message)
            EXPECT_EQ(prompt.texts().first(), QString::fromLatin1(c.message));
        else // a part of a date: the box's own wording, after the window's
            EXPECT_TRUE(prompt.texts().first().startsWith("Invalid date! Date Denied: the box is empty")) << prompt.texts().first().toStdString();
        EXPECT_TRUE(c.box->hasFocus());
    }
    // text() leaves out the mask's blanks, so an empty date box reads as two slashes. The "12"
    // typed last is gone.
    EXPECT_EQ(w.dtDeniedMan->text(), "//");
    // COALESCE makes NULL and an empty reason look alike. What counts is that the "X" typed above
    // was not stored in any of the attempts.
    EXPECT_EQ(db::valueText(conn().scalar("SELECT COALESCE(ReasonDenied, '') FROM Medicare..tbMedPatient WHERE IDNum = 'A1'")), "");
}

TEST_P(DeniedAndQualityTest, PrintDeniedSetsItsFlagOnlyOnceTheLetterOpened)
{
    // The failing letter goes first on purpose: both rounds use the same patient row, and once the
    // flag is set a later failure could no longer show that it stays 0.
    for (bool opens : {false, true}) {
        frmDenied w(conn());
        w.validate = [](const QString &) { return true; };
        QVector<reports::ReportRequest> asked;
        w.letter = [&](const reports::ReportRequest &r, QWidget *) {
            asked << r;
            return opens;
        };
        w.IdNum = "A4";
        w.load();
        // The second option must ask for letter type 2 and set isLetterPrinted, leaving the RTH
        // flag alone.
        w.optLetter[1]->setChecked(true);
        w.print();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].WhatReport, 29);
        EXPECT_EQ(asked[0].ReportType, 2);
        EXPECT_EQ(asked[0].IdNum, "A4");
        const db::Recordset rs = conn().open("SELECT isLetterPrinted, isLetterPrintedRTH FROM Medicare..tbMedPatient WHERE IDNum = 'A4'");
        EXPECT_EQ(rs.toInt("isLetterPrinted"), opens ? 1 : 0);
        EXPECT_EQ(rs.toInt("isLetterPrintedRTH"), 0);
    }
}

TEST_P(DeniedAndQualityTest, StatusListAndItsReport)
{
    frmStatusofClaims w(conn());
    QVector<reports::ReportRequest> asked;
    // Takes the place of the report viewer, so print() can be checked by the request it makes.
    w.report = [&](const reports::ReportRequest &r, QWidget *) {
        asked << r;
        return true;
    };
    w.StartDate = "03/01/2026";
    w.EndDate = "03/31/2026";
    w.LoadClaimStatus();
    ASSERT_EQ(w.grdClaimStatus->rowCount(), 5);
    EXPECT_EQ(w.grdClaimStatus->columnCount(), 5);
    EXPECT_EQ(w.grdClaimStatus->item(0, 0)->text(), "A1");
    EXPECT_EQ(w.grdClaimStatus->item(0, 1)->text(), "03/10/2026");
    w.print();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].WhatReport, 41);
    EXPECT_EQ(asked[0].StartDate, "03/01/2026");
    EXPECT_EQ(asked[0].EndDate, "03/31/2026");
}

TEST_P(DeniedAndQualityTest, GenerateRebuildsEveryMonthAcrossTheYear)
{
    // A row from an older run. Just two rows are expected afterwards, so generating must clear the
    // table and not merely add to it.
    insert(conn(), "Medicare..tbmedQO", "QOMonth Transmitted", {at(2020, 1, 1), 9});
    GenerateQOLogic logic(conn());
    QVector<int> steps;
    // Packs both progress numbers into one: step 1 of 2 becomes 12 and step 2 of 2 becomes 22.
    logic.generate(QDate(2026, 2, 14), QDate(2026, 3, 2), [&](int done, int total) { steps << done * 10 + total; });
    EXPECT_EQ(steps, (QVector<int>{12, 22}));
    const db::Recordset rs = conn().open("SELECT QOMonth, Transmitted, WithinPeriod, Late FROM Medicare..tbmedQO ORDER BY QOMonth");
    ASSERT_EQ(rs.RecordCount(), 2);
    // The rows are sorted by month, so index 1 is March and index 0 February.
    EXPECT_EQ(db::toDateTime(rs.valueAt(1, 0)), at(2026, 3, 1));
    EXPECT_EQ(rs.valueAt(1, 1).toInt(), 5);
    EXPECT_EQ(rs.valueAt(1, 3).toInt(), 1); // DELA CRUZ: discharged 01/05, transmitted 03/10

    frmGenerateQO w(conn());
    QVector<int> codes;
    w.report = [&](const reports::ReportRequest &r, QWidget *) {
        codes << r.WhatReport;
        return true;
    };
    w.print();
    EXPECT_EQ(codes, QVector<int>{51});

    frmReasonsQualityObj reasons;
    // Confirming with nothing entered must give empty reasons.
    reasons.cmdOK->click();
    EXPECT_EQ(reasons.ClericalError(), "");
    EXPECT_EQ(reasons.AdditionalDocuments(), "");
}

INSTANTIATE_DB_TEST(DeniedAndQualityTest);

} // namespace
