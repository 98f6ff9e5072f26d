// The case-rate era's entry screens from the main window on the sample database: Data Entry on a
// claim of the era opens "PhilHealth Data Entry" with its member, diagnosis, charges, package and
// doctors (the cardiologist too), an edit saves and shows on reopening; Maternity Data Entry on
// the delivered mother's claim shows her record, takes the clerk's typing, saves and prints.
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/report/Report.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "support/DateBoxCheck.h"
#include "support/PrintedTexts.h"
#include "SampleFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

const QSize kScreen(1366, 768);

class CaseRateEntrySampleTest : public testing_support::SampleWithReportsTest {
protected:
    // Searches the computed list for the patient's last name and selects the claim's row; false
    // when the list does not show it.
    bool selectClaim(const QString &lastName, const QString &claim)
    {
        window_->ssTabMed->setCurrentIndex(3);
        window_->chkRecent->setChecked(false); // the era's claims were computed long ago
        window_->optInOut[claim.endsWith('B') ? startup::frmMedicare::ComputedOutPatient : startup::frmMedicare::ComputedInPatient]->setChecked(true);
        window_->txtSearch[3]->setText(lastName);
        window_->cmdSearch[3]->click();
        auto *model = window_->listModel(3);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[3]->setCurrentIndex(model->index(r, 0));
            if (window_->selection().tabClaim() == claim)
                return true;
        }
        return false;
    }
    // Runs the menu command and `step` on the modal window it opens (which `step` closes or not).
    template <class Window>
    bool drive(const char *command, const std::function<void(Window &)> &step)
    {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<Window *>(QApplication::activeModalWidget());
            if (!w)
                return;
            drove = true;
            step(*w);
            if (w->isVisible())
                w->reject();
        });
        QAction *item = window_->menuItem(QString::fromLatin1(command));
        EXPECT_TRUE(item && item->isEnabled()) << command;
        if (item)
            item->trigger();
        return drove;
    }
};

TEST_P(CaseRateEntrySampleTest, DataEntryOpensTheErasScreenWhichSavesAnEditThatShowsOnReopening)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("RAMOS"), QStringLiteral("1006001"))) << "1006001 is not on the computed list";
    const QString footer = QStringLiteral("SEEN BY CARDIOLOGY");
    EXPECT_TRUE(drive<frmEntry>("mnuMedicareDataEntry", [&](frmEntry &form) {
        EXPECT_LE(form.width(), kScreen.width());
        EXPECT_LE(form.height(), kScreen.height());
        EXPECT_EQ(form.windowTitle(), "PhilHealth Data Entry");
        EXPECT_EQ(form.txtPatInfo[claims::entry::PatInfo::LastName]->text(), "RAMOS");
        EXPECT_EQ(form.txtMemNumber->text(), "19-089912345-0");
        EXPECT_EQ(form.geDx->TextMatrix(1, 2), "K35.8");
        EXPECT_GT(form.geCharges->TextMatrix(4, 1).remove(QLatin1Char(',')).toDouble(), 0) << "operating room charge";
        EXPECT_EQ(form.cmbPackage->currentText(), "APPENDECTOMY PACKAGE");
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001") << "physician 1";
        EXPECT_EQ(form.geDoctors->TextMatrix(2, 1), "D002") << "surgeon 1";
        EXPECT_EQ(form.geDoctors->TextMatrix(3, 1), "D006") << "cardiologist 1";
        EXPECT_EQ(form.geDoctors->TextMatrix(4, 1), "D003") << "anesthesiologist 1";
        EXPECT_TRUE(form.optCase[1]->isChecked()) << "case B";
        form.stMed->setCurrentIndex(2);
        form.txtFooter->clear();
        QTest::keyClicks(form.txtFooter, footer);
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(conn().scalar("SELECT FooterRemarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = '1006001'").toString(), footer);
    // A plain save keeps the claim's case.
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '1006001'").toString(), "I");
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedActual WHERE IDNum = '1006001'").toString(), "I");
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes); // "Are you sure to close this form?"
    ASSERT_TRUE(selectClaim(QStringLiteral("RAMOS"), QStringLiteral("1006001")));
    EXPECT_TRUE(drive<frmEntry>("mnuMedicareDataEntry", [&](frmEntry &form) {
        EXPECT_EQ(form.txtFooter->text(), footer);
        EXPECT_EQ(form.geDoctors->TextMatrix(3, 1), "D006");
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure to close this form?"});
}

TEST_P(CaseRateEntrySampleTest, MaternityDataEntryShowsTheMothersRecordSavesTheClerksTypingAndPrintsIt)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("CASTILLO"), QStringLiteral("1102001"))) << "1102001 is not on the computed list";
    bool printed = false;
    EXPECT_TRUE(drive<frmMaternity>("mnuMaternityEntry", [&](frmMaternity &form) {
        EXPECT_LE(form.width(), kScreen.width());
        EXPECT_LE(form.height(), kScreen.height());
        EXPECT_EQ(form.lblPatInfo[0]->text(), " CASTILLO, GRACE NAVARRO");
        EXPECT_EQ(form.txtSex->text(), "F");
        EXPECT_EQ(form.txtObstetricHist[0]->text(), "2");
        EXPECT_TRUE(form.txtVisitDate[0]->hasAcceptableInput()) << form.txtVisitDate[0]->displayText().toStdString();
        EXPECT_EQ(form.txtVisitDate[5]->displayText(), "  /  /  ");
        EXPECT_EQ(form.txtPostPartumRemarks[0]->text(), "CLEAN AND DRY");
        // typed in lower case, shown in capitals; the list's separator is not taken
        form.SSTab1->setCurrentIndex(3);
        form.txtPostPartumRemarks[6]->setFocus();
        QTest::keyClicks(form.txtPostPartumRemarks[6], QStringLiteral("next; week"));
        EXPECT_EQ(form.txtPostPartumRemarks[6]->text(), "NEXT WEEK");
        // the form the save prints: the second report window's code 4 (its report has its own test)
        form.entry().hooks().showReport = [&](const QString &idNum) { printed = idNum == "1102001"; };
        form.cmdSave->click();
    }));
    EXPECT_TRUE(printed);
    EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    const QString remarks = conn().scalar("SELECT PospartumRemarks FROM Medicare..tbMedMaternity WHERE IDNum = '1102001'").toString();
    EXPECT_TRUE(remarks.endsWith(";NEXT WEEK")) << remarks.toStdString();
    EXPECT_EQ(remarks.count(';'), 6) << remarks.toStdString();
}

// Maternity Data Entry on the second mother's claim, which has no record yet: its date and time
// boxes open blank. The delivery's date typed and its time passed over with Tab, and a discharge
// date pasted as 02/30/2011 by the keys and by the context menu (refused naming the box, which
// stays blank, and the click on Save right after saves nothing): Save stores the delivery's date
// alone and no discharge, and the maternity form and claim form 3 (Rev 2013, and the earlier
// maternity layout) print the date without a time. The discharge's date and time typed then are stored and printed as typed.
TEST_P(CaseRateEntrySampleTest, MaternityDataEntryStoresAndPrintsNoTimeNobodyEntered)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("1102002");
    ASSERT_TRUE(selectClaim(QStringLiteral("PASCUAL"), claim)) << "1102002 is not on the computed list";
    const auto stored = [&](const char *column) {
        return conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedMaternity WHERE IDNum = ?").arg(QLatin1String(column)), {claim});
    };
    const auto records = [&] { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity WHERE IDNum = ?", {claim}).toInt(); };
    ASSERT_EQ(records(), 0);
    // The maternity form and claim form 3 (Rev 2013) as the program prints them.
    const auto printed = [&](int code, int type) {
        reports::ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.IdNum = claim;
        r.UserID = QStringLiteral("CLERK01");
        reports::LoadedReport loaded = reports::openRequestedReport(r, conn(), code == 4 ? reports::ReportCatalogue::second() : reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded);
        const report::Document &doc = loaded.report->document();
        EXPECT_TRUE(testing_support::layoutFindings(doc).isEmpty()) << testing_support::layoutFindings(doc).join('|').toStdString();
        return testing_support::printedTexts(doc);
    };
    int prints = 0;
    EXPECT_TRUE(drive<frmMaternity>("mnuMaternityEntry", [&](frmMaternity &form) {
        form.entry().hooks().showReport = [&](const QString &idNum) { prints += idNum == claim; };
        form.SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
        for (ui::TimeBox *time : {form.dtpDeliveryTime, form.dtpDcrTime})
            EXPECT_TRUE(time->isBlank() && time->text().trimmed().isEmpty()) << time->objectName().toStdString();
        EXPECT_TRUE(form.dtpDeliveryDate->text().trimmed().isEmpty());
        testing_support::clickAndType(form.dtpDeliveryDate, 1, QStringLiteral("05/03/2011"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.dtpDeliveryTime);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (const auto road : {testing_support::PasteRoad::CtrlV, testing_support::PasteRoad::Menu}) {
            SCOPED_TRACE(testing_support::roadName(road));
            prompt.clear();
            testing_support::pasteInto(form.dtpDcrDate, 0, QStringLiteral("02/30/2011"), road);
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompt.texts(), QStringList{"Date of Discharge: \"02/30/2011\" is not a valid date. Type it as mm/dd/yyyy, with a year from 1900 to 9999."});
            EXPECT_TRUE(form.dtpDcrDate->text().trimmed().isEmpty());
            EXPECT_EQ(records(), 0);
        }
        prompt.clear();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
        EXPECT_EQ(stored("DeliveryDate").toString(), "05/03/2011");
        EXPECT_EQ(stored("DCRDate").toString(), "");
        for (const auto &[code, type] : {std::pair{4, 0}, std::pair{64, 7}, std::pair{64, 3}}) {
            SCOPED_TRACE(code);
            const QStringList t = printed(code, type);
            EXPECT_TRUE(t.contains("05/03/2011")) << t.join('|').toStdString();
            for (const QString &text : t)
                EXPECT_FALSE(text.startsWith("05/03/2011 ")) << "a time nobody entered: " << text.toStdString();
        }
        // The discharge's date and time typed.
        prompt.clear();
        testing_support::clickAndType(form.dtpDcrDate, 1, QStringLiteral("05/05/2011"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form.dtpDcrTime);
        QTest::keyClicks(form.dtpDcrTime, QStringLiteral("1030am"));
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    }));
    EXPECT_EQ(prints, 2);
    EXPECT_EQ(stored("DeliveryDate").toString(), "05/03/2011");
    EXPECT_EQ(stored("DCRDate").toString(), "05/05/2011 10:30:00");
    EXPECT_TRUE(printed(4, 0).contains("05/05/2011 10:30 am"));
}

// The hemodialysis visit asks its clearance remark before claim form 2: "Proceed" records the
// ticked remark's code, stores the screen and prints; the stored edit shows on reopening.
TEST_P(CaseRateEntrySampleTest, HemodialysisVisitPrintsWithItsClearanceRemarkAndKeepsTheEdit)
{
    ui::ScriptedPrompt prompt;
    QList<claims::printing::Form2PrintRequest> printed;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &r) { printed << r; });
    struct RestorePrinter {
        ~RestorePrinter()
        {
            claims::printing::setForm2Printer({});
            claims::printing::ClearanceRemarkCode.clear();
        }
    } restore;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("FLORES"), QStringLiteral("1104001B"))) << "1104001B is not on the computed list";
    const QString footer = QStringLiteral("CLEARED FOR DIALYSIS");
    QString diagnosis;
    EXPECT_TRUE(drive<frmEntry>("mnuMedicareDataEntry", [&](frmEntry &form) {
        EXPECT_EQ(form.txtPatInfo[claims::entry::PatInfo::LastName]->text(), "FLORES");
        diagnosis = form.geDx->TextMatrix(1, 1);
        EXPECT_FALSE(diagnosis.isEmpty());
        // The visit has no relationship recorded yet: the clerk chooses it.
        form.optRel[claims::entry::Relation::Self]->click();
        form.stMed->setCurrentIndex(2);
        form.txtFooter->clear();
        QTest::keyClicks(form.txtFooter, footer);
        form.cmdPrintClaim->click();
        ASSERT_TRUE(form.fraPrint->isVisibleTo(&form));
        form.cmdPrint->click();
        EXPECT_TRUE(form.fraRemarks->isVisibleTo(&form)) << "the clearance remarks are asked first";
        EXPECT_TRUE(printed.isEmpty()) << "printed before the clearance remark";
        // At the print options' left edge and no wider, leaving every button in sight.
        const QRect remarks = form.fraRemarks->geometry();
        const QRect options = form.fraPrint->geometry();
        EXPECT_EQ(remarks.left(), options.left());
        EXPECT_LE(remarks.width(), options.width());
        for (QPushButton *b : {form.cmdPrint, form.Command3, form.cmdSave, form.cmdCancel, form.cmdPrintClaim})
            EXPECT_FALSE(remarks.intersects(QRect(b->mapTo(&form, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
        form.optRemarks[claims::entry::ClearanceRemark::CompanyHmo]->click();
        form.Command4->click();
        ASSERT_EQ(printed.size(), 1) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(printed.first().idNum, "1104001B");
        EXPECT_EQ(claims::printing::ClearanceRemarkCode, "C");
        EXPECT_FALSE(form.fraPrint->isVisibleTo(&form)) << "the print options close after printing";
        EXPECT_TRUE(form.fraRemarks->isVisibleTo(&form)) << "the remarks stay until cancelled";
        form.Command2->click();
        EXPECT_FALSE(form.fraRemarks->isVisibleTo(&form));
    }));
    EXPECT_EQ(conn().scalar("SELECT FooterRemarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = '1104001B'").toString(), footer);
    ASSERT_TRUE(selectClaim(QStringLiteral("FLORES"), QStringLiteral("1104001B")));
    EXPECT_TRUE(drive<frmEntry>("mnuMedicareDataEntry", [&](frmEntry &form) {
        EXPECT_EQ(form.txtFooter->text(), footer);
        EXPECT_EQ(form.geDx->TextMatrix(1, 1), diagnosis);
        form.SkipClosePrompt = true;
    }));
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

// The sample's hemodialysis session carries its day of confinement: its claim form 2 saves at
// the first Save, without asking for the days; its case is its computation's, which the save
// leaves as computed.
TEST_P(CaseRateEntrySampleTest, TheHemodialysisVisitSavesAtTheFirstSave)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("FLORES"), QStringLiteral("1104001B")));
    EXPECT_TRUE(drive<frmEntry>("mnuMedicareDataEntry", [&](frmEntry &form) {
        EXPECT_EQ(form.txtDays->text(), "1");
        EXPECT_TRUE(form.optCase[claims::entry::CaseType::A]->isChecked());
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_FALSE(prompt.asked(QStringLiteral("Please check (Confinement Days)!")));
    EXPECT_EQ(conn().scalar("SELECT PatientDays FROM Medicare..tbMedPatient WHERE IDNum = '1104001B'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedActual WHERE IDNum = '1104001B'").toString(), "O");
}

// The hemodialysis session's claim form 2 lists the doctors its computation has, with the same
// fees: a form printed from the sample never drops a doctor the computation pays.
TEST_P(CaseRateEntrySampleTest, TheHemodialysisVisitsClaimForm2HasItsComputationsDoctors)
{
    const auto lines = [this](const char *sql) {
        QStringList out;
        db::Recordset rs = conn().open(QString::fromLatin1(sql), {QStringLiteral("1104001B")});
        for (; !rs.eof(); rs.MoveNext())
            out << rs.text(0).trimmed() + " " + rs.money("Actual").plainText() + "/" + rs.money("PhilHealth").plainText();
        return out;
    };
    const QStringList computed = lines("SELECT DoctorID, ActualPF AS Actual, MedicarePF AS PhilHealth FROM Medicare..tbMedActualDoctor WHERE IDNum = ? ORDER BY OrderNum");
    ASSERT_FALSE(computed.isEmpty());
    EXPECT_EQ(lines("SELECT DocCode, actualPF AS Actual, MedicarePF AS PhilHealth FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum"), computed);
}

INSTANTIATE_DB_TEST(CaseRateEntrySampleTest);

} // namespace
