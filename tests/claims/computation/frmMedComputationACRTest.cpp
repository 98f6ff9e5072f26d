/*
 * Drives the in-patient and out-patient computation windows through their own buttons and grids,
 * and checks what they show, ask, log and store. Report viewers, the case-rate picker, claim
 * dialogs and the calculator are replaced by callbacks, so a click leaves a record instead of
 * opening something. The usual path is to set the claim number, load, act on a widget, then
 * compare the widgets or the database. Client settings must be applied before a window is built,
 * and rows that a window should show must exist before it loads.
 */
#include "ComputationFixture.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorDialogs.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/StatusText.h"
#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Adds no behaviour to the logic fixture; the separate name gives the window tests their own suite
// and their own instantiation at the end.
class ComputationWindowTest : public ComputationLogicTest {};
} // namespace

TEST_P(ComputationWindowTest, PickSaveClosesAndPrintRequests)
{
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    QVector<reports::ReportRequest> shown;
    // Collects the requests in place of a viewer, so the test can tell the reports apart by
    // WhatReport.
    w.setReportShower([&](const reports::ReportRequest &r) { shown << r; });
    w.load();
    auto *grid = w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("1000.00"));
    // Row 5 is the total in the in-patient grid, below four category rows.
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("10000.00"));
    EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("txtDays"))->text(), QStringLiteral("4"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblCaseRates_0"))->text(), QStringLiteral("NONE"));

    w.setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9")));
    w.findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0"))->click();
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(5, 2), QStringLiteral("5000.00"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblPackageAmount"))->text(), QStringLiteral("5,000.00"));

    // The clerk types a PhilHealth amount: the drugs row absorbs the difference.
    grid->setRow(3);
    grid->setCol(2);
    // Row 3 held a 1500.00 share of the 5,000.00 package. Typing 1,000 frees 500, which moves to
    // the drugs in row 2: 1000 + 500 = 1500, and the package is still fully used.
    grid->commitClerkText(3, 2, QStringLiteral("1,000"));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("1500.00"));
    EXPECT_EQ(grid->TextMatrix(3, 4), QStringLiteral("1000.00"));

    // Part 3 and 4 saves first and keeps the window open.
    ScriptedPrompt prompt;
    w.findChild<QPushButton *>(QStringLiteral("cmdPrint34"))->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].WhatReport, 2);
    EXPECT_TRUE(w.SavedEntry());
    // An accepted dialog would return 1; 0 is also the value QDialog starts with, so this shows
    // that printing did not accept the window.
    EXPECT_EQ(w.result(), 0);
    w.findChild<QPushButton *>(QStringLiteral("cmdCharges"))->click();
    EXPECT_EQ(shown.last().WhatReport, 1);
    EXPECT_EQ(ui::statusText(), QString()) << "the status line after the charges viewer closed";

    // A viewer that fails: its error is shown and no "Generating Report" stays behind.
    w.setReportShower([](const reports::ReportRequest &) { throw db::Error(QStringLiteral("the report file is missing")); });
    for (const char *button : {"cmdCharges", "cmdMedItems", "cmdPrint34"}) {
        SCOPED_TRACE(button);
        auto *b = w.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(b);
        // Clicking a disabled button does nothing, so its status check would pass without having
        // run the failing viewer.
        if (!b->isEnabled())
            continue;
        b->click();
        EXPECT_EQ(ui::statusText(), QString()) << "the status line still reads \"" << ui::statusText().toStdString() << '"';
    }
    EXPECT_TRUE(prompt.texts().join('|').contains(QStringLiteral("the report file is missing"))) << prompt.texts().join('|').toStdString();
}

TEST_P(ComputationWindowTest, CloseAsksAndLogsOnlyWhenItCloses)
{
    frmMedComputationOPACR w(site);
    w.setIdNum(QStringLiteral("2001B"));
    w.load();
    // The out-patient grid has its total in row 4, one row higher than the in-patient grid.
    EXPECT_EQ(w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"))->TextMatrix(4, 0), QStringLiteral("TOTAL:"));
    ScriptedPrompt prompt;
    // The answer has to be set before the click, since the question is asked while the click is
    // being handled.
    prompt.answer(Prompt::Answer::No);
    w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Are you sure to exit this window?")});
    // A refused exit must leave no log row; the accepted one below leaves exactly one.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Exit Automatic Computation'").toInt(), 0);
    prompt.answer(Prompt::Answer::Yes);
    w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Exit Automatic Computation'").toInt(), 1);
}

// IC&D, IC&P and MD open the claim's dialogs; MD only in the in-patient window; Calculator starts
// the workstation's calculator.
TEST_P(ComputationWindowTest, ToolButtonsOpenTheClaimsDialogs)
{
    QStringList opened;
    // Stands in for showing the dialog and notes which claim it was opened for. A dialog of some
    // other class would leave the id empty, so its entry would end in the bar and fail the
    // comparison.
    auto record = [&](QDialog &d) {
        QString id;
        if (auto *x = qobject_cast<frmDiagnosis *>(&d))
            id = x->IdNum();
        else if (auto *x = qobject_cast<frmProcedures *>(&d))
            id = x->IdNum();
        else if (auto *x = qobject_cast<frmDoctorsFee *>(&d))
            id = x->IdNum();
        opened << d.windowTitle() + QLatin1Char('|') + id;
    };
    frmMedComputationACR in(site);
    in.setIdNum(QStringLiteral("1001"));
    in.showDialog = record;
    in.load();
    for (const char *button : {"cmdDx", "cmdOP", "cmdMD"})
        in.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    EXPECT_EQ(opened, (QStringList{"Final Diagnosis from Medical Records|1001", "Procedures from Medical Records|1001", "Doctor's Fee|1001"}));

    frmMedComputationOPACR out(site);
    out.setIdNum(QStringLiteral("2001B"));
    out.showDialog = record;
    out.load();
    // The button is not created at all here, which is a stronger condition than being hidden.
    EXPECT_EQ(out.findChild<QPushButton *>(QStringLiteral("cmdMD")), nullptr);
    out.findChild<QPushButton *>(QStringLiteral("cmdDx"))->click();
    EXPECT_EQ(opened.last(), QStringLiteral("Final Diagnosis from Medical Records|2001B"));

    int started = 0;
    ui::setCalculatorStarter([&] { ++started; });
    out.findChild<QPushButton *>(QStringLiteral("cmdCalc"))->click();
    // The starter is set outside the window and holds a reference to the local counter, so it must
    // be cleared before the counter goes out of scope.
    ui::setCalculatorStarter({});
    EXPECT_EQ(started, 1);
}

// The HBPS panel of the out-patient window at MYXO: the ward's medical fees, and the button that
// first lays the window out and holds it, then brings the panel into view.
TEST_P(ComputationWindowTest, HbpsPanelShowsTheWardsMedicalFees)
{
    settings.ClientName = QStringLiteral("MYXO");
    // Puts the changed client name into effect before the first window is built.
    applySettings();
    struct Case {
        const char *name;
        bool notice;
        QVariant fees;
        const char *shown;
    };
    // The fees of the first case are never inserted. The last case passes a null of string type,
    // so the notice exists with NULL fees and the box must be emptied rather than left alone.
    const Case cases[] = {{"no notice keeps the text", false, {}, "typed"},
                          {"fees written", true, QStringLiteral("1,250.00 / day"), "1,250.00 / day"},
                          {"notice without fees", true, QVariant(QMetaType(QMetaType::QString)), ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the notice of the previous case, so that each case starts from none.
        conn().execute("DELETE FROM Station..tbNurseDischargeNotice");
        if (c.notice)
            conn().execute("INSERT INTO Station..tbNurseDischargeNotice (IDNum, MedicalFees) VALUES ('2001B', ?)", {c.fees});
        frmMedComputationOPACR w(site);
        w.setIdNum(QStringLiteral("2001B"));
        // Typed before the load, so that a load that leaves the box alone can be told from one
        // that writes to it.
        w.txtHBPS->setText(QStringLiteral("typed"));
        w.load();
        EXPECT_EQ(w.txtHBPS->text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(w.cmdHBPS->isHidden());
    }

    frmMedComputationOPACR w(site);
    w.setIdNum(QStringLiteral("2001B"));
    w.load();
    // The flag lasts for the run of the program: bring it to "not held" first.
    if (w.blnShowHBPS())
        w.cmdHBPS->click();
    // The first click sets the flag and keeps the panel hidden; only the second clears the flag
    // and shows the panel.
    w.cmdHBPS->click();
    EXPECT_TRUE(w.blnShowHBPS());
    EXPECT_TRUE(w.fraHBPS->isHidden());
    w.cmdHBPS->click();
    EXPECT_FALSE(w.blnShowHBPS());
    EXPECT_FALSE(w.fraHBPS->isHidden());

    // The in-patient window never offers it.
    frmMedComputationACR in(site);
    in.setIdNum(QStringLiteral("1001"));
    in.load();
    EXPECT_TRUE(in.cmdHBPS->isHidden());
}

// A chosen case rate lays covers over the PhilHealth cells of the category rows, reading the
// case rate's share of each (never a 0.00 that the total contradicts); a click on its
// name shows the name in full; Close empties the case-rate captions and codes only when the
// window closes.
TEST_P(ComputationWindowTest, CaseRateCoversNamePanelAndClosing)
{
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    auto *grid = w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"));
    EXPECT_TRUE(w.txtHidePackage.isEmpty());
    w.setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9")));
    w.cmdLookPackage[0]->click();
    ASSERT_EQ(w.txtHidePackage.size(), 4);
    // The shares add up to the package: 500 + 1000 + 1500 + 2000 = 5000, the total checked below
    // the covers.
    const QStringList shares{QStringLiteral("500.00"), QStringLiteral("1000.00"), QStringLiteral("1500.00"), QStringLiteral("2000.00")};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        // The cover is a widget laid on the cell, so it is looked up through the model index;
        // modelRow converts the grid's row number into the model's.
        auto *cover = qobject_cast<QLineEdit *>(grid->indexWidget(grid->model()->index(grid->modelRow(r), 2)));
        ASSERT_TRUE(cover);
        EXPECT_TRUE(cover->isReadOnly());
        EXPECT_EQ(cover->text(), shares[r - 1]);
    }
    EXPECT_EQ(grid->TextMatrix(5, 2), QStringLiteral("5000.00")); // the total stays in view

    // A label has no click() to call, so the mouse release is sent to it directly; the release
    // alone is enough to open the panel.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.lblCaseRates[0], &release);
    EXPECT_FALSE(w.fraDescription->isHidden());
    EXPECT_EQ(w.lblDescription->text(), QStringLiteral("PNEUMONIA"));
    w.cmdHide->click();
    EXPECT_TRUE(w.fraDescription->isHidden());

    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    w.cmdCancel->click();
    // After No, the captions and the code must be untouched, because the window is still in use.
    EXPECT_EQ(w.lblCaseRates[0]->text(), QStringLiteral("PNEUMONIA"));
    EXPECT_EQ(w.lblCR1Code->text(), QStringLiteral("J18.9"));
    EXPECT_EQ(w.FirstICDRVS(), QStringLiteral("J18.9"));
    prompt.answer(Prompt::Answer::Yes);
    w.cmdCancel->click();
    EXPECT_EQ(w.lblCaseRates[0]->text(), QString());
    EXPECT_EQ(w.lblCR1Code->text(), QString());
    EXPECT_EQ(w.FirstICDRVS(), QString());
}

// A reopened claim shows the relative value its computation was saved with.
TEST_P(ComputationWindowTest, SavedRelativeValueShowsOnReopening)
{
    // Saved before the window loads, as if the claim had been computed earlier with a relative
    // value of 25.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedRoomBoard, MedDrug, MedOthers, MedOR, RUV, RVS) "
                   "VALUES ('1001', 'O', 300, 1500, 1000, 0, 25, '47562')");
    ScriptedPrompt prompt;
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    EXPECT_EQ(w.lblRUV->text(), QStringLiteral("25"));
    EXPECT_EQ(w.lblRVS->text(), QStringLiteral("47562"));
}

// Each activation, not only the first, shows the relative value recorded on the server while the
// window shows one.
TEST_P(ComputationWindowTest, EveryActivationReloadsTheRecordedRelativeValue)
{
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedRoomBoard, MedDrug, MedOthers, MedOR, RUV, RVS) "
                   "VALUES ('1001', 'O', 300, 1500, 1000, 0, 25, '47562')");
    ScriptedPrompt prompt;
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    // Uses up the first activation, so that the next one proves that later activations read the
    // server too.
    w.Form_Activate();
    // Changed behind the window's back: the labels can only reach 10060 and 5 by reading the table
    // again.
    conn().execute("UPDATE Medicare..tbMedActual SET RVS = '10060', RUV = 5 WHERE IDNum = '1001'");
    w.Form_Activate();
    EXPECT_EQ(w.lblRVS->text().trimmed(), QStringLiteral("10060"));
    EXPECT_EQ(w.lblRUV->text().trimmed(), QStringLiteral("5"));
}

INSTANTIATE_DB_TEST(ComputationWindowTest);
