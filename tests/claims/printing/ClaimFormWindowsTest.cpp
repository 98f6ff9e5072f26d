// The claim-form dialogs driven as the clerk drives them; their reports go to a recorder.
#include "claims/printing/ClaimFormWindows.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

namespace {

// Fixture that replaces two things shared by the whole process, the hospital settings and the
// report window of the claim forms, and puts both back after the test. Requests land in shown_ and
// count as printed.
class ClaimFormWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // The copy has to be taken before ClientName changes, or TearDown would restore the test's
        // own value.
        saved_ = shared::hospital();
        shared::hospital().ClientName = "DEMO";
        // The function returns a reference to the shared callback, so this assignment redirects
        // the reports of every window opened later in the test.
        claimFormReportWindow() = [this](const reports::ReportRequest &r) {
            shown_.append(r);
            return true;
        };
    }
    void TearDown() override
    {
        // The callback points to this fixture and must be gone before the fixture is destroyed.
        resetClaimFormReportWindow();
        shared::hospital() = saved_;
        DbTest::TearDown();
    }
    shared::HospitalSettings saved_;
    QVector<reports::ReportRequest> shown_;
    ui::ScriptedPrompt prompt_;
};

} // namespace

TEST_P(ClaimFormWindowsTest, ContinuousPrintingListsInUpperCaseMarksRowsAndPrintsTheSelected)
{
    for (const char *id : {"5001", "5002"}) {
        // Both claims are filed and computed, so either variant lists them. The number in the last
        // name fixes the order: 5001 is row 0, 5002 row 1.
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, UserID, isFiled) VALUES (?, 'H', ?, 'ANA', 'ENC', ?)",
                       {id, QString("DELA CRUZ ") + id, true});
        // 5002 starts as printed once and 5001 as not printed, which gives one row of each colour.
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, CountPrinting) VALUES (?, 'E1', ?)", {id, QString(id) == "5002" ? 1 : 0});
    }
    struct Case {
        BatchReprint::Variant variant;
        const char *objectName, *caption;
        QColor printed;
        // Computed claims keep their selection after printing ("2"); filed claims lose it ("0").
        const char *markAfterPrint;
    };
    const Case cases[] = {
        {BatchReprint::Variant::ComputedClaims, "frmContinuousPrint", "Continuous Printing", QColor(247, 216, 157), "2"},
        {BatchReprint::Variant::FiledClaims, "frmFiledClaimsPrint", "Printing of Part 3 and  4  (Filed Claims)", QColor(162, 219, 173), "0"},
    };
    for (const Case &c : cases) {
        shown_.clear();
        // The first pass prints 5001 and raises its count. Without this reset the second pass
        // would list it in the printed colour and the check on row 0 would fail.
        conn().execute("UPDATE Medicare..tbMedActual SET CountPrinting = 0 WHERE IDNum = '5001'");
        frmContinuousPrint w(c.variant);
        EXPECT_EQ(w.objectName(), c.objectName);
        EXPECT_EQ(w.windowTitle(), c.caption);
        // Sent as key events, so the box turns the text to upper case while it is typed.
        QTest::keyClicks(w.txtSearch, "dela");
        EXPECT_EQ(w.txtSearch->text(), "DELA");
        w.cmdSearch->click();
        ASSERT_EQ(w.grdPrint->rowCount(), 2);
        EXPECT_EQ(w.grdPrint->item(0, 1)->text(), "5001");
        w.show();
        // Column and viewport widths are settled only once the window is shown and its pending
        // layout events have run.
        QCoreApplication::processEvents();
        EXPECT_LE(w.grdPrint->horizontalHeader()->length(), w.grdPrint->viewport()->width()) << "the last heading, \"Computed By\", in sight";
        w.hide();
        EXPECT_EQ(w.grdPrint->item(1, 1)->background().color(), c.printed); // listed as printed
        EXPECT_NE(w.grdPrint->item(0, 1)->background().color(), c.printed);
        w.grdPrint_Click(0);
        // Column 8 holds the mark. A selected row takes the same colour as a printed one, so only
        // the mark tells them apart.
        EXPECT_EQ(w.grdPrint->item(0, 8)->text(), "2");
        EXPECT_EQ(w.grdPrint->item(0, 2)->background().color(), c.printed);
        w.cmdPrint->click();
        // 5002 wears the printed colour but was not clicked, so it is not sent.
        ASSERT_EQ(shown_.size(), 1);
        EXPECT_EQ(shown_[0].IdNum, "5001");
        EXPECT_EQ(w.grdPrint->item(0, 8)->text(), c.markAfterPrint);
    }
    // Neither variant may raise a message on this path; if one does, its text is shown in the
    // failure.
    EXPECT_TRUE(prompt_.texts().isEmpty()) << prompt_.texts().join('|').toStdString();
}

TEST_P(ClaimFormWindowsTest, ClaimForm3AndSignatureFormHandTheirSheetsToTheReportWindow)
{
    frmClaimForm3 cf3;
    cf3.IdNum = " 7001 ";
    cf3.PatientName = "REYES, ANA";
    cf3.DCRDate = "03/05/2024";
    cf3.Form_Load();
    // The heading puts one space before the number as given, " 7001 ", hence two in front. Only
    // the report request trims it.
    EXPECT_EQ(cf3.lblHeading[4]->text(), "  7001 ");
    EXPECT_EQ(cf3.lblHeading[6]->text(), " 03/05/2024");
    // Button 0 prints the front, report type 1, and button 1 the back, type 2.
    cf3.cmdPrint[0]->click();
    cf3.cmdPrint[1]->click();
    ASSERT_EQ(shown_.size(), 2);
    EXPECT_EQ(shown_[0].WhatReport, 64);
    EXPECT_EQ(shown_[0].IdNum, "7001");
    EXPECT_EQ((QVector<int>{shown_[0].ReportType, shown_[1].ReportType}), (QVector<int>{1, 2}));

    // four doctors with a fee, one without: two sheets, the second with positions 4 to 6
    for (int i = 1; i <= 5; ++i)
        conn().execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF) VALUES ('7001', ?, 'P', 'DR', ?)",
                       {QString("D%1").arg(i), i == 5 ? 0 : 1000});
    conn().execute("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation) VALUES ('S1', 'ANA SANTOS', 'CHIEF'), ('S2', 'BEN CRUZ', 'ADMIN')");
    shown_.clear();
    frmLoadSignatory dialog;
    dialog.TempIDNum = "7001";
    dialog.TempPatientName = "REYES, ANA";
    dialog.UserID = "E1";
    dialog.ReportType = 5;
    {
        // The picker writes the chosen code and name straight into the dialog it is given, which
        // must therefore outlive it.
        frmSignatoryList picker(&dialog);
        ASSERT_EQ(picker.flxSignatory->rowCount(), 2);
        // The list narrows with each key, without a search button; lower case "ben" leaves only
        // BEN CRUZ.
        QTest::keyClicks(picker.txtSearch, "ben");
        ASSERT_EQ(picker.flxSignatory->rowCount(), 1);
        // No row was clicked: the single row left is the one taken.
        picker.cmdSelect->click();
    }
    EXPECT_EQ(dialog.txtAsignatoryCode->text(), "S2");
    EXPECT_EQ(dialog.txtSignatory->text(), "BEN CRUZ");
    {
        // a row whose code is blank leaves the choice as it was
        frmSignatoryList picker(&dialog);
        // Column 1 holds the code. Row 0 of the unfiltered list is ANA SANTOS, so a wrongly
        // accepted choice would change S2. The table takes ownership of the new item.
        picker.flxSignatory->setItem(0, 1, new QTableWidgetItem("  "));
        picker.flxSignatory->setCurrentCell(0, 1);
        picker.cmdSelect_Click();
    }
    EXPECT_EQ(dialog.txtAsignatoryCode->text(), "S2");
    dialog.cmdPrint->click();
    ASSERT_EQ(shown_.size(), 2);
    EXPECT_EQ(shown_[1].WhatReport, 86);
    EXPECT_EQ(shown_[1].ReportType, 5);
    EXPECT_EQ(shown_[1].SignatoryID, "S2");
    EXPECT_EQ(shown_[1].UserID, "E1");
    // The dialog was given a patient name, but the signature request goes out without it.
    EXPECT_EQ(shown_[1].PatientName, "");
    // Three positions to a sheet: sheet 2 starts at 3 * 2 - 2 = 4.
    EXPECT_EQ((QVector<int>{shown_[1].DocCount1, shown_[1].DocCount2, shown_[1].DocCount3}), (QVector<int>{4, 5, 6}));
    // no claim: nothing prints
    shown_.clear();
    dialog.TempIDNum.clear();
    dialog.cmdPrint_Click();
    EXPECT_TRUE(shown_.isEmpty());
}

TEST_P(ClaimFormWindowsTest, FooterNotesReloadOnActivationAndStoreWhatWasTyped)
{
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, SOAFooter) VALUES ('7001', 'H7', NULL)");
    frmMedSOAFooter w;
    w.IdNum = "7001";
    w.GetLastRemarks();
    // The stored NULL shows as an empty box.
    EXPECT_EQ(w.txtFootNotes->toPlainText(), "");
    w.txtFootNotes->setPlainText("typed, then left");
    // Text that was not confirmed with OK is lost here, because the reload replaces whatever the
    // box holds.
    w.GetLastRemarks(); // back from another window: the stored remark again
    EXPECT_EQ(w.txtFootNotes->toPlainText(), "");
    w.txtFootNotes->setPlainText("Patient's balance: see cashier");
    // OK stores the note and also leaves it in Footer for the caller; the apostrophe reaches both
    // unchanged.
    w.cmdOK->click();
    EXPECT_EQ(w.Footer, "Patient's balance: see cashier");
    EXPECT_EQ(conn().scalar("SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = '7001'").toString(), "Patient's balance: see cashier");
}

INSTANTIATE_DB_TEST(ClaimFormWindowsTest);
