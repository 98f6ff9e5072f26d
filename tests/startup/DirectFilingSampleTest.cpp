// The direct filing screen from the main window on the sample database: with "Direct Filer" on
// the posted list, Data Entry opens "Medicare Direct Filing" on 2400501D with its reason and
// doctors, prints claim form 2 (TB-DOTS) and each waiver, and Save stores and closes; "&Direct
// Filing" without a row starts a filing that, numbered and saved, is listed by name.
#include "claims/entry/EntryFrames.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "SampleFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using claims::entry::PatInfo;

namespace {

constexpr int kPosted = 4;

class DirectFilingSampleTest : public testing_support::SampleWithReportsTest {
protected:
    void TearDown() override
    {
        claims::printing::setForm2Printer({});
        SampleWithReportsTest::TearDown();
    }
    // The posted list of direct filers; the rows' claim numbers and patient names.
    QStringList directFilers()
    {
        window_->ssTabMed->setCurrentIndex(kPosted);
        window_->optPT[2]->click();
        window_->txtSearch[kPosted]->clear();
        window_->LoadLists(kPosted);
        QStringList rows;
        auto *model = window_->listModel(kPosted);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[kPosted]->setCurrentIndex(model->index(r, 0));
            rows << window_->selection().tabClaim() + "=" + model->index(r, 0).data().toString();
        }
        return rows;
    }
    bool selectFiler(const QString &claim)
    {
        directFilers();
        auto *model = window_->listModel(kPosted);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[kPosted]->setCurrentIndex(model->index(r, 0));
            if (window_->selection().tabClaim() == claim)
                return true;
        }
        return false;
    }
    // Runs the menu command and `step` on the direct filing screen it opens.
    bool drive(const char *command, const std::function<void(frmDirect &)> &step)
    {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<frmDirect *>(QApplication::activeModalWidget());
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

TEST_P(DirectFilingSampleTest, DataEntryOpensTheFilerPrintsFormAndWaiversAndSaves)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(selectFiler("2400501D")) << "2400501D is not among the direct filers";
    QVector<int> printTypes;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &r) { printTypes << r.printType; });
    QStringList waivers;
    EXPECT_TRUE(drive("mnuMedicareDataEntry", [&](frmDirect &form) {
        EXPECT_EQ(form.windowTitle(), "Medicare Direct Filing");
        EXPECT_LE(form.width(), 1366);
        EXPECT_LE(form.height(), 768);
        EXPECT_EQ(form.patient->txtPatInfo[PatInfo::LastName]->text(), "BAUTISTA");
        EXPECT_TRUE(form.txtDirectReason->toPlainText().startsWith("Confined at a hospital outside")) << form.txtDirectReason->toPlainText().toStdString();
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001");
        EXPECT_EQ(form.geDx->TextMatrix(2, 2), "A15.0");
        EXPECT_TRUE(form.optTBDotsYes->isChecked());

        form.cmdPrintClaim->click();
        form.fraPrint->cmdPrint->click();
        // each waiver kind opens its file with the receipt the cashier recorded
        form.logic().showReport = [&](const reports::ReportRequest &r) {
            reports::LoadedReport loaded = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::third());
            reports::pointTablesAtDatabase(loaded);
            EXPECT_EQ(loaded.report->document().recordCount, 1) << r.WaiverType.toStdString() << ": the claim's row";
            for (const report::LayoutFinding &f : report::checkLayout(loaded.report->document()))
                ADD_FAILURE() << r.WaiverType.toStdString() << ": " << f.describe().toStdString();
            waivers << QStringLiteral("%1 %2 %3").arg(r.WaiverType, r.RefNum, r.AmountVariousOR.text());
        };
        form.cmdWaiver->click();
        for (int kind = 0; kind < 4; ++kind) {
            form.optWaiver[kind]->click();
            form.cmdPrintWaiver->click();
        }
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_EQ(printTypes, QVector<int>{7});
    // the first filer has only the confinement receipt: the other kinds print what the clerk left
    ASSERT_EQ(waivers.size(), 4);
    EXPECT_EQ(waivers[0], "CO OR-240501 20900.50");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(conn().scalar("SELECT Form2PrintCount FROM Medicare..tbMedPatient WHERE IDNum = '2400501D'").toInt(), 1);
}

TEST_P(DirectFilingSampleTest, DirectFilingWithoutARowStartsANewFilingListedByName)
{
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(startProgram());
    // a search that finds no direct filer leaves the list without a row
    window_->ssTabMed->setCurrentIndex(kPosted);
    window_->optPT[2]->click();
    window_->txtSearch[kPosted]->setText(QStringLiteral("ZZNOBODY"));
    window_->cmdSearch[kPosted]->click();
    ASSERT_TRUE(window_->selection().tabClaim().isEmpty()) << window_->selection().tabClaim().toStdString();
    EXPECT_TRUE(drive("mnuDirect", [&](frmDirect &form) {
        QLineEdit *number = form.patient->txtPatInfo[PatInfo::AdmissionNo];
        EXPECT_EQ(number->text(), " NEW");
        number->clear();
        QTest::keyClicks(number, "2400601D");
        QTest::keyClicks(form.patient->txtPatInfo[PatInfo::LastName], "DELA CRUZ");
        QTest::keyClicks(form.patient->txtPatInfo[PatInfo::FirstName], "JUAN");
        form.patient->optRel[claims::entry::Relation::Self]->click();
        // A member the master does not hold yet (the patient himself): his boxes are the patient's.
        form.member->txtMemNumber->setFocus();
        QTest::keyClicks(form.member->txtMemNumber, "19-076543299-1");
        QTest::keyClick(form.member->txtMemNumber, Qt::Key_Tab);
        QTest::keyClicks(form.txtDirectReason, "Filed by the member");
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompt.texts().join('|').toStdString();
    }));
    EXPECT_TRUE(directFilers().contains("2400601D=DELA CRUZ, JUAN")) << directFilers().join('|').toStdString();
    // listed with the member number the filing carries (it has no claim form 1)
    ASSERT_TRUE(selectFiler("2400601D"));
    const QModelIndex row = window_->flexMSHList[kPosted]->currentIndex();
    EXPECT_EQ(window_->listModel(kPosted)->index(row.row(), 1).data().toString(), "19-076543299-1");
    // the claim is dated the day it was entered (the payment windows' "Date of Claim")
    EXPECT_EQ(db::toDateTime(conn().scalar("SELECT ClaimDate FROM Medicare..tbMedPatient WHERE IDNum = '2400601D'")).date(), conn().serverToday());
}

// An admission and a visit that the computation left but nobody entered (the sample's 1009001 and
// 1009002B) prefill the patient, the member and the dates only: the grids and the days stay empty
// for the member's own entries, case A is chosen, relationship, condition and PTB are left to the
// clerk, and the discharge date stays closed.
TEST_P(DirectFilingSampleTest, AnAdmissionOrVisitPrefillsThePatientMemberAndDatesOnly)
{
    ui::ScriptedPrompt prompt;
    const struct {
        const char *id, *table, *admissionDiagnosis;
    } cases[] = {{"1009001", "Patient_Data..tbPatient", "FEVER AND PRODUCTIVE COUGH FOR 5 DAYS"}, {"1009002B", "Patient_Data..tbOutPatient", ""}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.id);
        const QString id = QString::fromLatin1(k.id);
        ASSERT_GT(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {id}).toInt(), 0) << "the computation has doctors";
        const db::Recordset stay =
            conn().open(QStringLiteral("SELECT p.DcrDate, t.LastName, t.SSSGSIS, m.MemberType, m.EmployerNum FROM %1 p "
                                       "JOIN Patient_Data..tbMaster t ON t.HospNum = p.HospNum JOIN Medicare..tbMedMember m ON m.MemberNumber = t.SSSGSIS "
                                       "WHERE p.IDNum = ?")
                            .arg(QLatin1String(k.table)),
                        {id});
        ASSERT_EQ(stay.RecordCount(), 1);

        frmDirect form;
        form.setIdNum(id);
        form.show();
        const auto &p = *form.patient;
        EXPECT_EQ(p.txtPatInfo[PatInfo::AdmissionNo]->text(), id);
        EXPECT_EQ(p.txtPatInfo[PatInfo::LastName]->text(), stay.text("LastName"));
        EXPECT_EQ(form.member->txtMemNumber->text(), stay.text("SSSGSIS"));
        EXPECT_EQ(form.member->txtEmplrNumber->text(), stay.text("EmployerNum"));
        EXPECT_EQ(p.cmbType->currentIndex(), stay.text("MemberType").toInt() - 1);
        EXPECT_EQ(p.dtpDcr->date(), stay.toDate("DcrDate"));
        EXPECT_FALSE(p.dtpDcr->isEnabled());
        EXPECT_EQ(p.txtDays->text(), "");
        EXPECT_TRUE(p.optCase[0]->isChecked());
        for (QRadioButton *o : {p.optRel[0], p.optRel[1], p.optRel[2], p.optRel[3], p.optCondition[0], p.optCondition[1], p.optPTBYes, p.optPTBNo})
            EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
        EXPECT_TRUE(p.fraCondition->isEnabled());
        EXPECT_EQ(form.txtAdmDx->text(), QString::fromLatin1(k.admissionDiagnosis));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(form.geCharges->TextMatrix(r, c), "") << "charges " << r << "," << c;
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(form.geDx->TextMatrix(r, 1), "") << "diagnosis " << r;
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(form.geDoctors->TextMatrix(r, 1), "") << "doctors " << r;
        form.CloseWithoutAsking = true;
        form.close();
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

INSTANTIATE_DB_TEST(DirectFilingSampleTest);

} // namespace
