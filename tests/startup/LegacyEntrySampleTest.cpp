// The earliest forms' entry screen from the main window on the sample database: Data Entry on
// the stored claim 0908001 opens "Medicare Data Entry" with its case, member and doctors, prints
// claim form 2 and saves an edit that shows on reopening; on an admission never entered it
// prefills the computation's doctors, the third physician in his own row.
#include "claims/entry/EntryFrames.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView.h"
#include "SampleFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

const QSize kScreen(1366, 768);

class LegacyEntrySampleTest : public testing_support::SampleWithReportsTest {
protected:
    // Searches the computed, then the posted list for the patient's last name and selects the
    // claim's row; false when neither list shows it.
    bool selectClaim(const QString &lastName, const QString &claim)
    {
        for (int tab : {3, 4}) {
            window_->ssTabMed->setCurrentIndex(tab);
            window_->chkRecent->setChecked(false); // the era's claims were computed long ago
            window_->txtSearch[tab]->setText(lastName);
            window_->cmdSearch[tab]->click();
            auto *model = window_->listModel(tab);
            for (int r = 0; r < model->rowCount(); ++r) {
                window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
                if (window_->selection().tabClaim() == claim)
                    return true;
            }
        }
        return false;
    }
    // Runs Data Entry and `step` on the legacy screen it opens (which `step` closes or not).
    bool dataEntry(const std::function<void(frmOldEntry &)> &step)
    {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<frmOldEntry *>(QApplication::activeModalWidget());
            if (!w)
                return;
            drove = true;
            step(*w);
            if (w->isVisible())
                w->reject();
        });
        QAction *item = window_->menuItem(QStringLiteral("mnuMedicareDataEntry"));
        EXPECT_TRUE(item && item->isEnabled());
        if (item)
            item->trigger();
        return drove;
    }
};

TEST_P(LegacyEntrySampleTest, StoredClaimOpensPrintsAndSavesAnEditThatShowsOnReopening)
{
    ui::ScriptedPrompt prompt;
    QVector<claims::printing::Form2PrintRequest> printed;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &r) { printed << r; });
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("TORRES"), QStringLiteral("0908001"))) << "0908001 is on neither list";
    const QString footer = QStringLiteral("FOR PHILHEALTH REVIEW");
    EXPECT_TRUE(dataEntry([&](frmOldEntry &form) {
        EXPECT_LE(form.width(), kScreen.width());
        EXPECT_LE(form.height(), kScreen.height());
        EXPECT_EQ(form.windowTitle(), "Medicare Data Entry");
        // At the top of the screen, centred across it.
        const QRect free = form.screen()->availableGeometry();
        EXPECT_EQ(form.frameGeometry().top(), free.top());
        EXPECT_LE(std::abs(form.frameGeometry().center().x() - free.center().x()), 1)
            << "window " << form.frameGeometry().x() << "+" << form.frameGeometry().width() << ", screen " << free.width();
        const claims::entry::EntryPatientFrame &p = *form.patientFrame;
        EXPECT_EQ(p.txtPatInfo[claims::entry::PatInfo::LastName]->text(), "TORRES");
        EXPECT_TRUE(p.optCase[claims::entry::CaseType::B]->isChecked()) << "the case stored as I";
        EXPECT_EQ(p.optRel[0]->text(), "None");
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001") << "physician 1";
        EXPECT_EQ(form.geDoctors->TextMatrix(2, 1), "D002") << "surgeon 1";
        EXPECT_EQ(form.geDoctors->TextMatrix(5, 1), "D008") << "surgeon 2";
        EXPECT_EQ(form.geDoctors->TextMatrix(3, 1), "D003") << "anesthesiologist 1";
        EXPECT_EQ(form.geDx->TextMatrix(2, 2), "K83.1");
        // the statement of accounts opens in the report viewer
        bool statement = false;
        QTimer closer;
        closer.setInterval(50);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *view = qobject_cast<reports::frmView *>(QApplication::activeModalWidget());
            if (!view || !view->isVisible() || !view->currentReport())
                return;
            statement = view->WhatReport == 1 && view->IdNum == "0908001";
            closer.stop();
            view->reject();
        });
        closer.start();
        form.cmdCharges->click();
        closer.stop();
        EXPECT_TRUE(statement) << prompt.texts().join('|').toStdString();
        // claim form 2 on blank paper: type 3; the screen stays open
        form.cmdPrintClaim->click();
        form.printFrame->cmdPrint->click();
        EXPECT_TRUE(form.isVisible());
        form.stMed->setCurrentIndex(2);
        form.txtFooter->clear();
        QTest::keyClicks(form.txtFooter, footer);
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    ASSERT_EQ(printed.size(), 1) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(printed[0].idNum, "0908001");
    EXPECT_EQ(printed[0].printType, 3);
    EXPECT_EQ(conn().scalar("SELECT FooterRemarks FROM Medicare..tbMedFooterRemarks WHERE IDNum = '0908001'").toString(), footer);
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '0908001'").toString(), "I");

    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes); // "Are you sure to exit?"
    ASSERT_TRUE(selectClaim(QStringLiteral("TORRES"), QStringLiteral("0908001")));
    EXPECT_TRUE(dataEntry([&](frmOldEntry &form) {
        EXPECT_EQ(form.txtFooter->text(), footer);
        EXPECT_EQ(form.geDoctors->TextMatrix(5, 1), "D008");
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    EXPECT_EQ(prompt.texts(), QStringList{"Are you sure to exit?"});
    claims::printing::setForm2Printer({});
}

// Claim form 2 of the legacy claim as the clerk prints it from the screen: two sheets (two
// surgeons), each with the patient's birth date, the codes and the case letter in their boxes,
// nothing of another site's extra block, and the member's address once.
TEST_P(LegacyEntrySampleTest, PrintedForm2ShowsTheBoxesOfTheEarliestForm)
{
    ui::ScriptedPrompt prompt;
    for (int i = 0; i < 4; ++i)
        prompt.answer(ui::Prompt::Answer::No); // questions on the way: no mark, no extra forms
    ASSERT_TRUE(startProgram());
    auto &seams = claims::printing::form2PrintSeams();
    seams.programFolder = [this] { return folder_.path(); };
    QVector<std::shared_ptr<report::Report>> sheets;
    seams.showSheet = [&](const std::shared_ptr<report::Report> &r, const QString &, int) {
        sheets << r;
        return true;
    };
    seams.showMultiSheet = [](const QString &id, int count, bool, bool) {
        for (int k = 1; k <= count; ++k)
            claims::printing::printMultiSheet(id, k, false, false);
    };
    seams.showReport = [](const reports::ReportRequest &) {};
    ASSERT_TRUE(selectClaim(QStringLiteral("TORRES"), QStringLiteral("0908001")));
    EXPECT_TRUE(dataEntry([&](frmOldEntry &form) {
        form.cmdPrintClaim->click();
        form.printFrame->cmdPrint->click();
        form.CloseWithoutAsking = true;
    }));
    claims::printing::resetForm2PrintSeams();
    ASSERT_EQ(sheets.size(), 2) << prompt.texts().join('|').toStdString();
    for (const auto &sheet : sheets) {
        SCOPED_TRACE(sheet->fileName().toStdString());
        EXPECT_EQ(sheet->fileName(), "NewClaimWithICD.rpt");
        const report::Document &doc = sheet->document();
        for (const report::LayoutFinding &f : report::checkLayout(doc))
            ADD_FAILURE() << f.describe().toStdString();
        QStringList drawn;
        for (const report::DrawOp &op : doc.pages[0])
            drawn << op.text;
        for (const char *text : {"03/27/1972", "47600", "K80.4", "B"})
            EXPECT_TRUE(drawn.contains(QString::fromLatin1(text))) << text;
        for (const char *text : {"I", "Final Diagnosis (continued)", "Less HMO / Discount", "12 QUEZON ST., HALANG, CALAMBA CITY"})
            EXPECT_FALSE(drawn.contains(QString::fromLatin1(text))) << text;
        EXPECT_EQ(drawn.count(QStringLiteral("12 QUEZON ST.")), 1) << "the member's street, once";
    }
}

TEST_P(LegacyEntrySampleTest, AdmissionNeverEnteredIsPrefilledAndSavesTheThirdPhysician)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectClaim(QStringLiteral("RIVERA"), QStringLiteral("1009001"))) << "1009001 is on neither list";
    EXPECT_TRUE(dataEntry([&](frmOldEntry &form) {
        EXPECT_EQ(form.geDoctors->TextMatrix(4, 1), "D004") << "physician 2";
        EXPECT_EQ(form.geDoctors->TextMatrix(7, 1), "D009") << "physician 3";
        EXPECT_EQ(form.geDoctors->TextMatrix(7, 6), "11/03/2009-11/08/2009");
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(conn().scalar("SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = '1009001' AND DocType = 'P3'").toString(), "D009");
    EXPECT_EQ(conn().scalar("SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = '1009001' AND DocType = 'P2'").toString(), "D004");
}

INSTANTIATE_DB_TEST(LegacyEntrySampleTest);

} // namespace
