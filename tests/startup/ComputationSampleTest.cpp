// The computation windows from the main window on the sample database: the clerk opens a
// current-era in-patient claim from the discharged list and an out-patient visit from its list,
// picks a case rate, sees it spread, saves, finds the claim among the computed ones, reopens it
// as saved and prints Part 3 and 4 and the charges.
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/lookups/PatientLookups.h"
#include "startup/PatientLists.h"
#include "SampleCaseRate.h"
#include "SampleFixture.h"
#include "support/GridColumnsCheck.h"
#include "support/ProgramReportFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace claims::computation;
using shared::Money;

namespace {

class ComputationSampleTest : public testing_support::SampleTest {
protected:
    // The current era's two windows: the list a claim is picked from and its admission table.
    struct Kind {
        const char *name;
        int tab;
        const char *table;
    };
    static QVector<Kind> kinds()
    {
        return {{"in-patient", startup::TabDischarge, "Patient_Data..tbPatient"}, {"out-patient", startup::TabOutPatient, "Patient_Data..tbOutPatient"}};
    }
    // Selects the first row of the tab's list whose claim passes `wanted`; its claim, or "".
    QString selectRow(int tab, const std::function<bool(const QString &)> &wanted)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        window_->LoadLists(tab);
        auto *model = window_->listModel(tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
            const QString claim = window_->selection().tabClaim();
            if (!claim.isEmpty() && wanted(claim))
                return claim;
        }
        return {};
    }
    bool currentEra(const QString &claim, const char *table)
    {
        const QDateTime adm = db::toDateTime(conn().scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim}));
        // a claim (its claim form 1 filled) not computed yet; the sample also discharges patients without one
        return adm.isValid() && adm.date() >= QDate(2019, 3, 1) && shared::HasForm1(claim)
               && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toInt() == 0;
    }
    // Runs Automatic Computation on the selected row and `step` on the window it opens.
    bool runComputation(const std::function<void(ComputationWindow &)> &step)
    {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<ComputationWindow *>(QApplication::activeModalWidget());
            if (!w)
                return;
            drove = true;
            step(*w);
            if (w->isVisible())
                w->reject();
        });
        window_->runMenuCommand(QStringLiteral("mnuAutomaticComputation"));
        return drove;
    }
};

TEST_P(ComputationSampleTest, AClerkComputesSavesReopensAndPrintsBothKindsOfClaim)
{
    ASSERT_TRUE(startProgram());
    // The pneumonia case rate as the picker lists it: its package and the code's description.
    const testing_support::SampleCaseRate pneumonia = testing_support::sampleCaseRate(conn(), QStringLiteral("J18.9"));
    const QString packageName = pneumonia.description;
    const CaseRatePickerCall picker = pneumonia.picker;
    ui::ScriptedPrompt prompts;

    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        const QString claim = selectRow(k.tab, [&](const QString &c) { return currentEra(c, k.table); });
        ASSERT_FALSE(claim.isEmpty()) << "no current-era claim without a computation in the list";

        // Before a case rate nothing shows as PhilHealth's; pick, see the spread, save: the window
        // closes and the claim is computed.
        bool saved = false;
        QVector<ComputeRow> computed;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            EXPECT_EQ(w.lblCaseRates[0]->text(), "NONE");
            EXPECT_TRUE(w.logic().totalPhilHealth().isZero()) << "PhilHealth shown before a case rate: " << w.logic().totalPhilHealth().text().toStdString();
            w.setCaseRatePicker(picker);
            w.cmdLookPackage[0]->click();
            const ComputationLogic &l = w.logic();
            computed = l.rows();
            EXPECT_EQ(w.lblCaseRates[0]->text(), packageName);
            EXPECT_TRUE(l.totalPhilHealth().isPositive());
            for (const ComputeRow &r : l.rows())
                EXPECT_EQ(r.patient, r.actualHB - r.philHealth);
            ASSERT_TRUE(w.cmdSave->isEnabled());
            w.cmdSave->click();
            saved = w.SavedEntry();
            EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
        })) << prompts.texts().join('|').toStdString();
        EXPECT_TRUE(saved);
        EXPECT_EQ(window_->sbMedicare->currentMessage(), QStringLiteral("Computation of %1 saved.").arg(claim));
        EXPECT_EQ(conn().scalar("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toString(), QStringLiteral("J18.9"));

        // Among the computed claims (of its kind); reopened as saved; Part 3 and 4 and the charges.
        window_->optInOut[k.tab == startup::TabDischarge ? startup::frmMedicare::ComputedInPatient : startup::frmMedicare::ComputedOutPatient]
            ->setChecked(true);
        window_->LoadLists(startup::TabComputed);
        ASSERT_EQ(selectRow(startup::TabComputed, [&](const QString &c) { return c == claim; }), claim);
        QVector<int> printed;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            // Reopened as it was computed: the case rate's description and every column.
            EXPECT_EQ(w.lblCaseRates[0]->text(), packageName);
            EXPECT_EQ(w.IdNum().trimmed(), claim);
            ASSERT_EQ(w.logic().rows().size(), computed.size());
            for (int r = 0; r < computed.size(); ++r) {
                SCOPED_TRACE(r);
                EXPECT_EQ(w.logic().rows()[r].actualHB, computed[r].actualHB);
                EXPECT_EQ(w.logic().rows()[r].philHealth, computed[r].philHealth);
                EXPECT_EQ(w.logic().rows()[r].actual, computed[r].actual) << "the Actual column computed";
            }
            w.setReportShower([&](const reports::ReportRequest &r) { printed << r.WhatReport; });
            w.cmdPrint34->click();
            w.cmdCharges->click();
            prompts.answer(ui::Prompt::Answer::Yes);
            w.cmdCancel->click();
        }));
        ASSERT_EQ(printed.size(), 2) << prompts.texts().join('|').toStdString();
        EXPECT_TRUE(printed[0] == 2 || printed[0] == 61 || printed[0] == 72) << printed[0];
        EXPECT_EQ(printed[1], 1);
    }
}

// Recompute, and the clerk keeps the window open (No to the closing question), in both kinds of
// window: the case rate chosen stays with its caption and code and the second stays "NONE", so
// Save stores the computation without asking to re-select a code.
TEST_P(ComputationSampleTest, RecomputeKeepsTheChosenCaseRates)
{
    ASSERT_TRUE(startProgram());
    const testing_support::SampleCaseRate pneumonia = testing_support::sampleCaseRate(conn(), QStringLiteral("J18.9"));
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        const QString claim = selectRow(k.tab, [&](const QString &c) { return currentEra(c, k.table); });
        ASSERT_FALSE(claim.isEmpty());
        ui::ScriptedPrompt prompts;
        bool saved = false;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            w.setCaseRatePicker(pneumonia.picker);
            w.cmdLookPackage[0]->click();
            ASSERT_EQ(w.lblCaseRates[0]->text(), pneumonia.description);
            ASSERT_TRUE(w.cmdRecompute->isEnabled()) << "the sample clerk holds the right to recompute";
            prompts.clear();
            prompts.answer(ui::Prompt::Answer::Ok); // "Patient Recompute Slashing Successfully Done..!"
            prompts.answer(ui::Prompt::Answer::No); // "Are you sure to exit this window?"
            w.cmdRecompute->click();
            ASSERT_TRUE(prompts.asked(QStringLiteral("Are you sure to exit this window?"))) << prompts.texts().join('|').toStdString();
            ASSERT_TRUE(w.isVisible());
            EXPECT_EQ(w.lblCaseRates[0]->text(), pneumonia.description);
            EXPECT_EQ(w.lblCaseRates[1]->text(), "NONE");
            EXPECT_EQ(w.lblCR1Code->text().trimmed(), "J18.9");
            prompts.clear();
            ASSERT_TRUE(w.cmdSave->isEnabled());
            w.cmdSave->click();
            for (const char *which : {"First", "Second"})
                EXPECT_FALSE(prompts.asked(QStringLiteral("Please re-select the %1 ICD or RVS Code.").arg(QLatin1String(which)))) << which;
            saved = w.SavedEntry();
        })) << prompts.texts().join('|').toStdString();
        EXPECT_TRUE(saved) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(conn().scalar("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toString(), QStringLiteral("J18.9"));
    }
}

// Another user reopens claims that the sample's clerks computed (an in-patient claim of the money
// path and one of the transmitted claims): every category shows the PhilHealth share that was
// saved, in the Actual column too as the case rate's spread put it, not 0.00 under totals that
// say otherwise.
TEST_P(ComputationSampleTest, AnotherUserReopensWhatWasSaved)
{
    suite::UserAccount::setSignIn([](suite::UserStore &store, const QString &dept) {
        return store.verifyUser(QStringLiteral("SUP01"), testing_support::kSamplePassword, dept);
    });
    ASSERT_TRUE(startProgram());
    window_->chkRecent->setChecked(false);
    window_->optInOut[startup::frmMedicare::ComputedInPatient]->setChecked(true);
    const db::Recordset claims = conn().open(
        "SELECT a.IDNum, a.UserID FROM Medicare..tbMedActual a JOIN Medicare..tbMedTempActual t ON t.IDNum = a.IDNum AND t.UserID = a.UserID "
        "WHERE a.PatientType = 1 AND a.UserID IN ('CLERK01', 'BILLING01') AND COALESCE(a.FirstICDRVS, '') <> '' AND t.Category = '1' ORDER BY a.UserID DESC, a.IDNum");
    QStringList clerks;
    for (int i = 0; i < claims.RecordCount(); ++i) {
        const QString claim = claims.valueAt(i, 0).toString(), clerk = claims.valueAt(i, 1).toString();
        if (clerks.contains(clerk))
            continue;
        SCOPED_TRACE((claim + QLatin1String(" computed by ") + clerk).toStdString());
        window_->txtSearch[startup::TabComputed]->setText(claim);
        if (selectRow(startup::TabComputed, [&](const QString &c) { return c == claim; }) != claim)
            continue;
        clerks << clerk;
        const db::Recordset saved = conn().open("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        ui::ScriptedPrompt prompts;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            const ComputationLogic &l = w.logic();
            ASSERT_EQ(l.rows().size(), 4);
            ASSERT_EQ(w.txtHidePackage.size(), 4) << "a saved case rate covers the PhilHealth cells";
            for (int r = 0; r < 4; ++r) {
                SCOPED_TRACE(r);
                const Money phil = saved.money(QString::fromLatin1(detail::kPhilHealthColumns[r]));
                EXPECT_EQ(w.txtHidePackage[r]->text(), phil.text()) << "the cover shows the saved share";
                EXPECT_EQ(l.rows()[r].philHealth, phil);
                EXPECT_EQ(l.rows()[r].actual, phil) << "the Actual column shows the case rate's spread, as computed";
            }
            EXPECT_TRUE(l.totalPhilHealth().isPositive());
            // The doctors with their whole names, fees and headings.
            auto *doctors = w.findChild<QTableView *>(QStringLiteral("geDoctor"));
            ASSERT_TRUE(doctors);
            testing_support::expectWholeColumns(doctors, "doctors grid");
            EXPECT_LE(doctors->horizontalHeader()->length(), doctors->viewport()->width()) << "the last heading, \"Spec\", in sight";
        })) << prompts.texts().join('|').toStdString();
    }
    EXPECT_EQ(clerks.size(), 2) << "expected a reopened claim of each sample clerk, reopened those of: " << clerks.join(',').toStdString();
}

// The 2009-rate windows from the main window on the sample's 2010 stay and visit: the grid shows
// each category's share from the opening on (room and board included), within its charges; the
// clerk picks the stay's operation (its surgeon's and anesthesiologist's fees follow), saves,
// reopens what was saved and prints Part 3 and 4, which carries the doctors' fees the computation
// saved.
TEST_P(ComputationSampleTest, The2009WindowsComputeOnTheBillSaveReopenAndPrint)
{
    // A hospital that computes without slashing first: the charges as gathered are the Actual column.
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    ui::ScriptedPrompt prompts;
    // The report files in the program's folder, where the printed page is opened from.
    const testing_support::ProgramReportFolder folder;
    struct Kind {
        const char *claim, *lastName;
        int tab;
        const char *window;
        bool roomAndBoard;
        QStringList printed; // on the printed Part 3 and 4: the final diagnosis
        const char *rvs;     // the operation the clerk picks ("": none)
    };
    for (const Kind &k : {Kind{"1000601", "RIVERA", startup::TabDischarge, "frmMedComputationNew", true, {"ACUTE APPENDICITIS", "APPENDECTOMY"}, "44950"},
                          Kind{"1000602B", "SALAZAR", startup::TabOutPatient, "frmMedComputationOPNew", false, {"LIPOMA, LEFT FOREARM"}, ""}}) {
        SCOPED_TRACE(k.claim);
        // The discharged list names patients; the claim is one of the patient's stays below it.
        bool found = false;
        window_->ssTabMed->setCurrentIndex(k.tab);
        window_->txtSearch[k.tab]->setText(QString::fromLatin1(k.lastName));
        window_->optPast->setChecked(true); // the visit was registered long ago
        window_->LoadLists(k.tab);
        auto *model = window_->listModel(k.tab);
        for (int r = 0; r < model->rowCount() && !found; ++r) {
            window_->flexMSHList[k.tab]->setCurrentIndex(model->index(r, 0));
            if (k.tab != startup::TabDischarge) {
                found = window_->selection().tabClaim() == QLatin1String(k.claim);
                continue;
            }
            QAbstractItemModel *stays = window_->flexMSHSubList->model();
            for (int s = 0; s < stays->rowCount() && !found; ++s) {
                window_->flexMSHSubList->setCurrentIndex(stays->index(s, 0));
                found = window_->selection().tabClaim() == QLatin1String(k.claim);
            }
        }
        ASSERT_TRUE(found) << "the sample claim is not on its list";
        QVector<Money> shares;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            EXPECT_EQ(w.objectName(), k.window);
            EXPECT_LE(w.width(), 1366);
            EXPECT_LE(w.height(), 768);
            const ComputationLogic &l = w.logic();
            for (const ComputeRow &r : l.rows()) {
                SCOPED_TRACE(int(r.category));
                EXPECT_LE(r.philHealth, r.actualHB) << "a share above the category's charges";
                EXPECT_EQ(r.patient, r.actualHB - r.philHealth);
                shares << r.philHealth;
            }
            if (k.roomAndBoard) {
                EXPECT_TRUE(l.rows().first().philHealth.isPositive()) << "room and board shows no share at opening";
                EXPECT_EQ(w.geCompute->TextMatrix(1, 2), l.rows().first().philHealth.text());
            }
            EXPECT_TRUE(l.totalPhilHealth().isPositive());
            if (*k.rvs) {
                const double units = conn().scalar("SELECT Unit FROM Medicare..tbMedRVS WHERE Node_Key = ?", {QString::fromLatin1(k.rvs)}).toDouble();
                w.pickRVS = [&]() -> std::optional<std::pair<QString, double>> { return std::pair{QString::fromLatin1(k.rvs), units}; };
                w.cmdRUV->click();
            }
            ASSERT_TRUE(w.cmdSave->isEnabled());
            // Claim form 2 lists the stay's doctors with the fees they charged and no PhilHealth
            // share yet: the save asks before it gives them the operation's fees, naming each
            // doctor and both amounts; the clerk says Yes.
            const bool listed = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {QString::fromLatin1(k.claim)}).toInt() > 0;
            prompts.clear();
            if (listed)
                prompts.answer(ui::Prompt::Answer::Yes);
            w.cmdSave->click();
            EXPECT_TRUE(w.SavedEntry()) << prompts.texts().join('|').toStdString();
            if (listed) {
                Money surgeon;
                const ui::EntryGrid *grid = w.fraDoctors->geDoctor;
                for (int r = 1; r < grid->Rows(); ++r)
                    if (grid->TextMatrix(r, fees::ColCode).trimmed() == QLatin1String("D002"))
                        surgeon = Money::readOrZero(grid->TextMatrix(r, fees::ColPhilHealth));
                EXPECT_TRUE(surgeon.isPositive());
                const QString said = prompts.texts().join('|');
                EXPECT_TRUE(said.contains(QStringLiteral("(D002): PhilHealth 0.00 of 18,000.00 on claim form 2, PhilHealth %1 of 18,000.00 on this computation")
                                              .arg(surgeon.display())))
                    << said.toStdString();
            }
        })) << prompts.texts().join('|').toStdString();
        const db::Recordset saved = conn().open("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                {QString::fromLatin1(k.claim)});
        ASSERT_FALSE(saved.isEmpty()) << "nothing saved";

        window_->optInOut[k.tab == startup::TabDischarge ? startup::frmMedicare::ComputedInPatient : startup::frmMedicare::ComputedOutPatient]
            ->setChecked(true);
        window_->chkRecent->setChecked(false);
        window_->txtSearch[startup::TabComputed]->setText(QString::fromLatin1(k.claim));
        ASSERT_EQ(selectRow(startup::TabComputed, [&](const QString &c) { return c == QLatin1String(k.claim); }), k.claim);
        QVector<reports::ReportRequest> printed;
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            const ComputationLogic &l = w.logic();
            for (int r = 0; r < l.rows().size(); ++r) {
                EXPECT_EQ(l.rows()[r].philHealth, shares.value(r)) << "row " << r << " reopened";
                EXPECT_EQ(l.rows()[r].philHealth, saved.money(QString::fromLatin1(detail::kPhilHealthColumns[int(l.rows()[r].category)])));
            }
            w.setReportShower([&](const reports::ReportRequest &r) { printed << r; });
            w.cmdPrint34->click();
            prompts.answer(ui::Prompt::Answer::Yes);
            w.cmdCancel->click();
        })) << prompts.texts().join('|').toStdString();
        ASSERT_EQ(printed.size(), 1) << prompts.texts().join('|').toStdString();
        reports::LoadedReport page = reports::openRequestedReport(printed[0], conn());
        ASSERT_TRUE(page.report);
        reports::pointTablesAtDatabase(page);
        QStringList texts;
        for (const auto &ops : page.report->document().pages)
            for (const report::DrawOp &op : ops)
                if (op.kind == report::DrawOp::Kind::Text)
                    texts << op.text.simplified();
        // claim form 2's doctors' fees, as the computation saved them, and their total
        QStringList expected = k.printed;
        const db::Recordset fees = conn().open("SELECT d.MedicarePF, (SELECT SUM(a.MedicarePF) FROM Medicare..tbMedActualDoctor a WHERE a.IDNum = d.IDNum "
                                               "AND a.DoctorID = d.DocCode) FROM Medicare..tbMedDoctors d WHERE d.IDNum = ?",
                                               {QString::fromLatin1(k.claim)});
        Money total;
        for (int r = 0; r < fees.RecordCount(); ++r) {
            const Money fee = Money::fromVariant(fees.valueAt(r, 0));
            EXPECT_EQ(fee, Money::fromVariant(fees.valueAt(r, 1))) << "claim form 2's fee is the computation's";
            total += fee;
            if (fee.isPositive())
                expected << fee.format(u"#,##0.00");
        }
        if (total.isPositive())
            expected << total.format(u"#,##0.00");
        EXPECT_EQ(total.isPositive(), *k.rvs != 0) << "the operation's fees";
        for (const QString &value : expected)
            EXPECT_TRUE(texts.contains(value)) << value.toStdString() << ": " << texts.join('|').toStdString();
    }
}

// A clerk's road through each older era's in- and out-patient window on the sample: case B,
// slashing one drugs item, an RVS picked, an X-ray/lab/others amount typed and the grid left, a
// doctor added with his PhilHealth fee, a dialog opened and closed over the window, Save. The
// claim tables hold what the window showed, and the window opened again shows it again.
TEST_P(ComputationSampleTest, OlderWindowsStoreWhatTheClerkSaw)
{
    auto *main = startProgram();
    ASSERT_TRUE(main);
    const ComputationSiteRules site = computationSiteRules(shared::hospital());
    struct Road {
        shared::RatesEra era;
        PatientKind kind;
        const char *claim;
    } roads[] = {{shared::RatesEra::Pre2009, PatientKind::InPatient, "0800512"},
                 {shared::RatesEra::Pre2009, PatientKind::OutPatient, "0800620B"},
                 {shared::RatesEra::Rates2009, PatientKind::InPatient, "1000601"},
                 {shared::RatesEra::Rates2009, PatientKind::OutPatient, "1000602B"}};
    const auto column = [](ui::EntryGrid *g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g->TextMatrix(r, col);
        return out;
    };
    const auto click = [](ui::EntryGrid *g, int row, int col) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(g->modelRow(row), col)).center());
    };
    const auto type = [&](ui::EntryGrid *g, int row, int col, const QString &text) {
        click(g, row, col);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    for (const Road &road : roads) {
        const QString claim = QString::fromLatin1(road.claim);
        SCOPED_TRACE(road.claim);
        ui::ScriptedPrompt prompts;
        prompts.answer(ui::Prompt::Answer::Yes);
        QStringList philHealth, patient, fees;
        QString rvs;
        {
            ComputationWindow w(computationProfile(road.era, road.kind), site, main);
            w.setIdNum(claim);
            w.show();
            QApplication::setActiveWindow(&w);
            const int rows = w.logic().categoryCount();
            const int others = w.logic().profile().rowOf(Category::Others) + 1;
            w.optIntensive->click();
            w.showSlashingScreen = [](claims::slashing::SlashingScreen &s) {
                s.logic().load();
                s.cmdActivate->click();
                for (int r = 0; r < s.logic().rows().size(); ++r)
                    if (s.logic().rows()[r].position == QLatin1String("2")) {
                        emit s.grdCompensable->cellDoubleClicked(r, 1);
                        break;
                    }
                s.cmdExit->click();
            };
            w.cmdSlashing->click();
            w.pickRVS = [] { return std::make_optional(std::make_pair(QStringLiteral("47562"), 10.0)); };
            w.cmdRUV->click();
            type(w.geCompute, others, 2, QStringLiteral("100"));
            w.cmbType->setFocus();
            // A doctor on a row of his own, with a PhilHealth fee the clerk types.
            ui::EntryGrid *doctors = w.fraDoctors->geDoctor;
            if (!doctors->TextMatrix(doctors->Rows() - 1, 0).isEmpty())
                w.fraDoctors->cmdAdd->click();
            const int row = doctors->Rows() - 1;
            type(doctors, row, 0, QStringLiteral("D004"));
            // his actual fee first: PhilHealth pays a part of it (where the column is open; the
            // in-patient window's Enter otherwise makes it the PhilHealth fee)
            type(doctors, row, 2, QStringLiteral("750"));
            type(doctors, row, 3, QStringLiteral("750"));
            w.showDialog = [](QDialog &) {};
            w.cmdDx->click();
            w.Form_Activate();
            philHealth = column(w.geCompute, 2, rows);
            patient = column(w.geCompute, 3, rows);
            fees = column(doctors, 3, doctors->Rows() - 1);
            rvs = w.lblRVS->text().trimmed();
            ASSERT_EQ(doctors->TextMatrix(row, 3), QStringLiteral("750.00"));
            ASSERT_EQ(philHealth[others - 1], QStringLiteral("100.00")) << "the typed X-ray/lab/others amount, within its allowed amount";
            ASSERT_TRUE(w.cmdSave->isEnabled()) << prompts.texts().join('|').toStdString();
            // The save asks what it changes on claim form 2 (the doctor added there, whether or
            // not claim form 2 lists other doctors), naming him and his fee; the clerk says Yes.
            prompts.clear();
            prompts.answer(ui::Prompt::Answer::Yes);
            w.cmdSave->click();
            ASSERT_TRUE(w.SavedEntry()) << prompts.texts().join('|').toStdString();
            const QString said = prompts.texts().join('|');
            EXPECT_EQ(prompts.texts().size(), 1) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("D004")) && said.contains(QStringLiteral("not on claim form 2; added to it with PhilHealth 750.00 of 750.00")))
                << said.toStdString();
        }
        const db::Recordset saved = conn().open("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, RVS, "
                                                "CaseType FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                {claim});
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved.text("CaseType").trimmed(), QStringLiteral("I"));
        EXPECT_EQ(saved.text("RVS").trimmed(), rvs);
        const QVector<Category> categories = computationProfile(road.era, road.kind).rows;
        for (int r = 0; r < categories.size(); ++r) {
            EXPECT_EQ(saved.money(QString::fromLatin1(detail::kPhilHealthColumns[int(categories[r])])).text(), philHealth[r]) << "row " << r;
            EXPECT_EQ(saved.money(QString::fromLatin1(detail::kPatientColumns[int(categories[r])])).text(), patient[r]) << "row " << r;
        }
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = 'D004'", {claim})),
                  Money::fromPesos(750));
        // one fee of him on every form: claim form 2 lists him with it
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D004'", {claim})),
                  Money::fromPesos(750));
        ComputationWindow again(computationProfile(road.era, road.kind), site, main);
        again.setIdNum(claim);
        again.show();
        EXPECT_EQ(column(again.geCompute, 2, categories.size()), philHealth);
        EXPECT_EQ(column(again.geCompute, 3, categories.size()), patient);
        EXPECT_EQ(column(again.fraDoctors->geDoctor, 3, again.fraDoctors->geDoctor->Rows() - 1), fees);
        again.hide();
    }
}

// The older eras' sample stays with an operation: the clerk picks the operation's relative value
// in the computation window, and the surgeon's and the anesthesiologist's PhilHealth fees are the
// hospital's conversion of it (units x PCF, the anesthesiologist three tenths of it), believable
// fees well below what the doctors charged.
TEST_P(ComputationSampleTest, TheOlderErasRelativeValueFeesAreBelievable)
{
    ASSERT_TRUE(startProgram());
    ui::ScriptedPrompt prompts;
    const Money pcf = Money::fromVariant(conn().scalar("SELECT PCF FROM Medicare..tbMedHospital"));
    struct Kind {
        const char *claim, *lastName, *rvs;
    };
    for (const Kind &k : {Kind{"1000601", "RIVERA", "44950"}, Kind{"0800512", "RIVERA", "47562"}}) {
        SCOPED_TRACE(k.claim);
        bool found = false;
        window_->ssTabMed->setCurrentIndex(startup::TabDischarge);
        window_->txtSearch[startup::TabDischarge]->setText(QString::fromLatin1(k.lastName));
        window_->LoadLists(startup::TabDischarge);
        auto *model = window_->listModel(startup::TabDischarge);
        for (int r = 0; r < model->rowCount() && !found; ++r) {
            window_->flexMSHList[startup::TabDischarge]->setCurrentIndex(model->index(r, 0));
            QAbstractItemModel *stays = window_->flexMSHSubList->model();
            for (int st = 0; st < stays->rowCount() && !found; ++st) {
                window_->flexMSHSubList->setCurrentIndex(stays->index(st, 0));
                found = window_->selection().tabClaim() == QLatin1String(k.claim);
            }
        }
        ASSERT_TRUE(found) << "the sample stay is not on its list";
        const double units = conn().scalar("SELECT Unit FROM Medicare..tbMedRVS WHERE Node_Key = ?", {QString::fromLatin1(k.rvs)}).toDouble();
        ASSERT_GT(units, 0);
        QMap<QString, QPair<Money, Money>> fees; // role: actual fee, PhilHealth's
        ASSERT_TRUE(runComputation([&](ComputationWindow &w) {
            w.pickRVS = [&]() -> std::optional<std::pair<QString, double>> { return std::pair{QString::fromLatin1(k.rvs), units}; };
            w.cmdRUV->click();
            // the sample's surgeon D002 and anesthesiologist D003
            ui::EntryGrid *grid = w.fraDoctors->geDoctor;
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString code = grid->TextMatrix(r, fees::ColCode).trimmed();
                if (code == QLatin1String("D002") || code == QLatin1String("D003"))
                    fees.insert(code == QLatin1String("D002") ? QStringLiteral("S") : QStringLiteral("A"),
                                {Money::readOrZero(grid->TextMatrix(r, fees::ColActual)), Money::readOrZero(grid->TextMatrix(r, fees::ColPhilHealth))});
            }
        })) << prompts.texts().join('|').toStdString();
        const Money surgeon = pcf.times(qint64(std::llround(units * 100)), 100, shared::Rounding::HalfAway);
        ASSERT_TRUE(fees.contains("S") && fees.contains("A")) << fees.keys().join(',').toStdString();
        EXPECT_EQ(fees["S"].second, surgeon) << "units x PCF";
        EXPECT_EQ(fees["A"].second, surgeon.times(3, 10, shared::Rounding::HalfAway));
        for (const QString &r : {QStringLiteral("S"), QStringLiteral("A")})
            EXPECT_LT(fees[r].second.centavos() * 2, fees[r].first.centavos()) << r.toStdString() << ": PhilHealth takes half the fee or more";
    }
}

INSTANTIATE_DB_TEST(ComputationSampleTest);

} // namespace
