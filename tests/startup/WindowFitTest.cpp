// Every window the program opens fits a 1366x768 screen as it is shown there, with every frame it
// can open, can be resized, and shows its captions' mnemonics as underlines.
#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/caserates/frmCaseRateTypes.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "claims/computation/slashing/frmSlashingInfo.h"
#include "claims/computation/slashing/frmVwCompenseMed.h"
#include "claims/transmittal/TransmittalSiteRules.h"
#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"
#include "claims/transmittal/frmCancellation.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmForTransmittal.h"
#include "claims/transmittal/frmGenerateQO.h"
#include "claims/transmittal/frmNearlyElapsedClaims.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmStatusofClaims.h"
#include "claims/transmittal/frmTransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalList.h"
#include "claims/transmittal/frmTransmittalNumEntry.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "reports/catalogue/frmMonthlySummary.h"
#include "reports/catalogue/frmReportList.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "reports/catalogue/mandatory/frmStatistics.h"
#include "reports/viewer/frmReportViewer.h"
#include "reports/viewer/frmView2.h"
#include "reports/viewer/frmView3.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/frmMedType.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/Form2Print.h"
#include "platform/suite/PickerDialog.h"
#include "platform/suite/SignInDialog.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAdminDialog.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView.h"
#include "server/Database.h"
#include "shared/Eras.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/dialogs/frmListPatients.h"
#include "shared/dialogs/frmLog.h"
#include "shared/dialogs/frmRVS.h"
#include "shared/dialogs/frmRVSSearch.h"
#include "shared/dialogs/frmSearch.h"
#include "shared/dialogs/frmSearcher.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "startup/frmMedicare.h"
#include "startup/frmSplash.h"
#include "support/SampleClerk.h"
#include "support/WindowFit.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <memory>

namespace {

using testing_support::smallScreenRoom;

// Fixture for the window checks. Each test gets its own SQLite database and default hospital
// settings and session. Those last two are shared program-wide, so they are put back on both sides
// of a test and nothing leaks into the next one. The windows a test builds with add() live until
// TearDown, and frames_ says which frames to check along with a window.
class WindowFitTest : public ::testing::Test {
protected:
    // The windows are built by the test bodies, so the database, the libraries and the shared
    // settings are all in their starting state before the first constructor runs.
    void SetUp() override
    {
        db_ = testing_support::TestDatabase::create(db::Backend::SQLite);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
    }
    // The windows go first, while the connection, the active user and the settings they were built
    // with still exist. Clearing the user or the settings earlier would let a window's destructor
    // run against state that has already been replaced.
    void TearDown() override
    {
        windows_.clear();
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
    }
    // Builds a window of type W from the given arguments, hands its ownership to windows_ and
    // returns a plain pointer for reaching its members. The pointer stays good until TearDown and
    // must not be deleted by the caller. The same type can be added more than once, and each call
    // makes a separate window.
    template <typename W, typename... Args>
    W *add(Args &&...args)
    {
        auto w = std::make_unique<W>(std::forward<Args>(args)...);
        W *raw = w.get();
        windows_.push_back(std::move(w));
        return raw;
    }
    db::Connection &conn() { return db_->conn(); }

    // A window and the frames it can open over or inside itself.
    void withFrames(QWidget *w, const QList<QWidget *> &frames) { frames_[w] = frames; }
    // A computation window with its operation description and its hospital-bill part (its Details
    // frame has a test of its own below).
    void computation(claims::computation::ComputationWindow *w) { withFrames(w, {w->fraDescription, w->fraHBPS}); }

    // Members are destroyed in reverse order of declaration, so the database declared here
    // outlives the prompt and any window still held. Keep it above the others.
    std::unique_ptr<testing_support::TestDatabase> db_;
    // Answers the program's message boxes for the whole test. As a member it is in place before
    // SetUp and before the first window, and it is still there when TearDown destroys the windows.
    ui::ScriptedPrompt prompt_;
    // Owns the windows in the order they were added, which is also the order in which the first
    // test checks them.
    std::vector<std::unique_ptr<QWidget>> windows_;
    // Plain pointers, owning nothing. A window that has no entry here is checked without extra
    // frames.
    std::map<QWidget *, QList<QWidget *>> frames_;
};

// Builds one of each window first and checks them afterwards in a single loop, so a new window
// needs just an add() line here, plus withFrames() if it has frames that open later. The windows
// that need a connection get the fixture's database, into which this test loads no sample claims.
TEST_F(WindowFitTest, EveryWindowFitsTheSmallScreenIsResizableAndUnderlinesItsMnemonics)
{
    auto *main = add<startup::frmMedicare>();
    // An empty handler, so that unloading the main window sets nothing else going in the test
    // process.
    main->onUnload = [] {};
    add<startup::frmSplash>();
    // The splash window has another form, chosen by setFormType, so a second one is built and both
    // are measured.
    add<startup::frmSplash>()->setFormType(QStringLiteral("StandBy"));
    add<frmLog>();
    add<frmRVSSearch>();
    add<frmTransaction_UserValidation>();
    add<frmSearcher>();
    add<frmRVS>();
    add<frmPassword>();
    add<frmDeletePassword>();
    add<frmPatientAccount>();
    add<frmMemberAccount>();
    add<frmListPatients>();
    add<frmSearch>();
    auto *form1 = add<frmForm1Entry>(nullptr, &conn());
    withFrames(form1, {form1->fraWait});
    add<frmDiagnosis>(nullptr, &conn());
    add<frmProcedures>(nullptr, &conn());
    add<frmListOtherHospital>(nullptr, &conn());
    add<frmAdmDiagnosis>(nullptr, &conn());
    add<frmBenefitList>(nullptr, &conn());
    auto *entry = add<frmEntryACR>();
    withFrames(entry, {entry->fraPrint, entry->fraWait, entry->fraTrans, entry->fraPayee});
    auto *caseRate = add<frmEntry>();
    withFrames(caseRate, {caseRate->printFrame, caseRate->fraRemarks, caseRate->fraWait});
    auto *legacy = add<frmOldEntry>();
    withFrames(legacy, {legacy->printFrame});
    auto *direct = add<frmDirect>();
    withFrames(direct, {direct->printFrame, direct->fraWaiver});
    add<frmMaternity>();
    add<frmDoctorType>(nullptr, &conn());
    add<frmDoctorServices>(nullptr, &conn());
    add<frmDoctorInclusiveDates>(nullptr, &conn());
    add<frmDoctorsFee>(nullptr, &conn());
    add<frmMedType>(nullptr, &conn());
    add<claims::printing::frmForm2>();
    add<claims::printing::frmContinuousPrint>(claims::printing::BatchReprint::Variant::ComputedClaims);
    add<claims::printing::frmClaimForm3>();
    add<claims::printing::frmMedSOAFooter>();
    // Built ahead of the signatory list, which takes a pointer to it. Both are held in windows_
    // and so stay alive together through the checks.
    auto *signatory = add<claims::printing::frmLoadSignatory>();
    add<claims::printing::frmSignatoryList>(signatory);
    add<claims::printing::frmViewForm2>();
    add<reports::frmView>();
    // Default site rules, shared by the six computation windows of this test, here and further
    // down.
    const claims::computation::ComputationSiteRules site;
    computation(add<claims::computation::frmMedComputationACR>(site));
    computation(add<claims::computation::frmMedComputationOPACR>(site));

    // Follow-up and transmittal.
    namespace tr = claims::transmittal;
    // Must come before the picker on the next line, which works on this report's logic object. The
    // report stays in windows_, so that object is still there when the picker is shown and
    // measured.
    auto *transmittal = add<tr::frmTransmittalReport>();
    add<tr::frmForTransmittal>(tr::PickerRequest{}, transmittal->logic());
    // The batch window is built for a particular batch, so it gets a date and a type. The date is
    // fixed so that the input is the same on every run.
    tr::BatchRequest batch;
    batch.TransDate = QDate(2015, 1, 14);
    batch.BatchType = QStringLiteral("O");
    add<tr::frmTransmittalByBatch>(batch);
    add<tr::frmTransmittalTBDots>();
    add<tr::frmTransmittalList>();
    add<tr::frmTransmittalNumEntry>();
    add<frmStatusofClaims>(conn());
    add<frmViewTransmittal>(conn());
    auto *received = add<frmPHICReceived>(conn());
    withFrames(received, {received->fraRefiled});
    add<frmCancellation>(conn(), tr::transmittalSiteRules(shared::hospital().ClientName), QStringLiteral("E1"));
    add<frmDenied>(conn());
    add<frmBatchUpdateDeniedClaims>(conn(), QStringLiteral("E1"), QDate(2026, 3, 31));
    add<frmDeferredClaims>(conn());
    add<frmRTHList>(conn());
    add<frmNearlyElapsedClaims>(conn());
    add<frmGenerateQO>(conn());
    add<frmReasonsQualityObj>();
    // Computation and its dialogs.
    namespace cc = claims::computation;
    computation(add<cc::frmMedComputation>(site));
    computation(add<cc::frmMedComputationOP>(site));
    computation(add<cc::frmMedComputationNew>(site));
    computation(add<cc::frmMedComputationOPNew>(site));
    add<cc::dialogs::frmLookUp>();
    add<cc::dialogs::frmManualComputation>(conn(), QStringLiteral("E1"));
    add<cc::dialogs::frmPHICAmountNew>(conn(), site);
    add<claims::slashing::frmOverMedication>(conn());
    add<claims::slashing::frmOverMedicationNew>(conn());
    add<claims::slashing::frmSlashingInfo>(conn());
    add<claims::slashing::frmVwCompenseMed>(conn());
    // Reports.
    add<reports::catalogue::frmReportList>();
    add<reports::catalogue::frmMonthlySummary>(conn(), shared::hospital().ClientName, QDate(2026, 3, 31));
    add<reports::mandatory::frmMandatory>();
    add<reports::mandatory::frmStatistics>();
    add<reports::frmReportViewer>();
    add<reports::frmReportViewervbModal>();
    add<reports::frmView2>();
    add<reports::frmView3>();
    suite::UserStore store(conn());
    add<suite::UserAdminDialog>(store, QStringLiteral("E1"));
    add<suite::SignInDialog>(store, QStringLiteral("8"));
    // The picker fetches its rows through this function. Returning an empty recordset for whatever
    // text is typed means the dialog is measured with no members listed.
    add<suite::PickerDialog>(QStringLiteral("Members"), [](const QString &) { return db::Recordset(); });
    add<frmBuildICD>(conn());
    add<frmCaseRateTypes>(conn());
    add<frmCaserateTerms>(conn());
    add<frmBuildCaseRate>(conn());
    add<frmBuildFiles>(suite::ReferenceFileLib(), QStringLiteral("QAH"), QStringLiteral("E1"));
    add<frmBuildFilesNew>(suite::ReferenceFileLib(), QStringLiteral("SAMPLE"), QStringLiteral("E1"));
    add<frmBuildFileLogs>(conn());
    add<frmBuildFilePHICDoc>(conn());

    // Runs after all windows exist. Each is checked with its frames and then hidden, so the
    // windows do not pile up on the screen while the later ones are measured.
    for (const auto &w : windows_) {
        // find() is used because operator[] would add an empty entry for each window that has no
        // frames. Reaching end() simply means an empty list is passed.
        const auto f = frames_.find(w.get());
        testing_support::expectFitsSmallScreen(w.get(), f == frames_.end() ? QList<QWidget *>() : f->second);
        w->hide();
    }
}

// Every computation window fits the small screen with its Details frame (the benefits and
// confinements list) shown.
TEST_F(WindowFitTest, EveryComputationWindowFitsWithItsDetailsShown)
{
    namespace cc = claims::computation;
    const cc::ComputationSiteRules site;
    // A braced list is evaluated from left to right, so the windows are created in the order
    // written. The vector holds base pointers for the loop, while the windows themselves belong to
    // the fixture.
    const std::vector<cc::ComputationWindow *> windows = {add<cc::frmMedComputationACR>(site), add<cc::frmMedComputationOPACR>(site),
                                                          add<cc::frmMedComputation>(site),    add<cc::frmMedComputationOP>(site),
                                                          add<cc::frmMedComputationNew>(site), add<cc::frmMedComputationOPNew>(site)};
    for (cc::ComputationWindow *w : windows) {
        // This is the frame that computation() leaves out of its list. Here it is passed alone,
        // without the description and hospital-bill frames.
        testing_support::expectFitsSmallScreen(w, {w->fraBenefitsLeft});
        w->hide();
    }
}

// Every sample claim opened in the computation window of its era and patient kind, as the clerk
// opens it from the list of computed claims, and with each frame the window can open: the window
// takes the room its content needs (up to the screen), so that its columns scroll only what the
// screen cannot hold and every grid heading and button caption is whole.
TEST_F(WindowFitTest, EverySampleClaimShowsWholeInItsComputationWindow)
{
    namespace cc = claims::computation;
    // The sample goes in before the libraries are reset and the clerk signs in. The reset in SetUp
    // ran when these rows did not exist yet, so it is repeated now that they do.
    db_->loadSample({QStringLiteral("sample-pass-1"), QStringLiteral("current")});
    suite::resetLibraries();
    testing_support::signInSampleClerk(conn());
    // One row of the table below: an era of rates together with a patient kind, which between them
    // select a computation profile.
    struct Kind {
        shared::RatesEra era;
        cc::PatientKind kind;
    };
    // Three eras times two patient kinds gives the six windows to check. A new era needs its two
    // rows here, or its claims are sorted into the map below but never opened.
    const Kind kinds[] = {{shared::RatesEra::Pre2009, cc::PatientKind::InPatient},     {shared::RatesEra::Pre2009, cc::PatientKind::OutPatient},
                          {shared::RatesEra::Rates2009, cc::PatientKind::InPatient},   {shared::RatesEra::Rates2009, cc::PatientKind::OutPatient},
                          {shared::RatesEra::AllCaseRate, cc::PatientKind::InPatient}, {shared::RatesEra::AllCaseRate, cc::PatientKind::OutPatient}};
    // The sample's claims, computed or still to compute, by era and patient kind as the opener
    // routes them.
    std::map<std::pair<shared::RatesEra, cc::PatientKind>, QStringList> claims;
    // UNION drops duplicates, so a claim found in both tables is listed once. The left joins keep
    // a claim that has a row in just one of the patient tables and leave the other date null.
    // Column 0 is the claim, column 1 the out-patient admission date and column 2 the in-patient
    // one, and the loop below reads them by these positions.
    const db::Recordset sample = conn().open(QStringLiteral(
        "SELECT c.IDNum, o.AdmDate, p.AdmDate FROM (SELECT IDNum FROM Medicare..tbMedPatient UNION SELECT IDNum FROM Medicare..tbMedActual) c "
        "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = c.IDNum LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = c.IDNum ORDER BY c.IDNum"));
    for (int r = 0; r < sample.RecordCount(); ++r) {
        // A claim counts as out-patient when it has an out-patient admission date, even if it has
        // an in-patient one too. For example, a row with a null column 1 and 2015-01-14 in column
        // 2 gives out = false, so the date is read from column 2 and the claim is filed under
        // InPatient.
        const bool out = !sample.valueAt(r, 1).isNull();
        const QDate admitted = db::toDateTime(sample.valueAt(r, out ? 1 : 2)).date();
        // The era depends on a hospital setting as well as on the admission date, so the settings
        // must be in place before this loop runs.
        const shared::RatesEra era = shared::ratesEra(admitted, shared::hospital().ACRFormsImplementationDate.date());
        claims[{era, out ? cc::PatientKind::OutPatient : cc::PatientKind::InPatient}] << sample.valueAt(r, 0).toString();
    }
    // Goes through the fixed table and not the map, so a window for which the sample holds no
    // claim is reported instead of being passed over.
    for (const Kind &k : kinds) {
        const cc::ComputationProfile &profile = cc::computationProfile(k.era, k.kind);
        SCOPED_TRACE(profile.windowName.toStdString());
        // For a missing key operator[] yields an empty list. The expectation below then fails, the
        // inner loop does nothing, and the remaining windows are still checked.
        const QStringList ids = claims[{k.era, k.kind}];
        EXPECT_FALSE(ids.isEmpty()) << "the sample has no claim for this window";
        for (const QString &id : ids) {
            SCOPED_TRACE(id.toStdString());
            // A new window for each claim, so frames shown or sizes taken for one claim cannot
            // affect the next. It is held locally and not in windows_, and is therefore destroyed
            // at the end of each pass.
            auto w = std::make_unique<cc::ComputationWindow>(profile, cc::computationSiteRules(shared::hospital()));
            // The claim is set before the window is shown, so that the first measurement already
            // covers the claim's content.
            w->setIdNum(id);
            testing_support::showAsOpened(w.get());
            testing_support::expectShownWithinSmallScreen(w.get(), "as opened");
            testing_support::expectContentWhole(w.get(), "as opened");
            QList<QWidget *> frames;
            // Some of these pointers are null, because not each kind of window has all six frames.
            // isHidden() tells whether the frame itself was hidden, whatever the state of its
            // parents. The list is gathered once, up front, because the loops below change what is
            // hidden.
            for (QWidget *frame : QList<QWidget *>{w->fraDescription, w->fraHBPS, w->fraBenefitsLeft, w->Picture1, w->Picture2, w->geCompute_Package})
                if (frame && frame->isHidden()) // a frame this window's kind has, and did not open with
                    frames << frame;
            // Each frame is shown by itself, measured, and hidden again, so that a failure can be
            // pinned on one frame.
            for (QWidget *frame : frames) {
                frame->show();
                // Opened again after the frame appears, so that the window can take the room its
                // new content needs before it is measured.
                testing_support::showAsOpened(w.get());
                const std::string with = "with " + frame->objectName().toStdString() + " shown";
                testing_support::expectShownWithinSmallScreen(w.get(), with);
                testing_support::expectContentWhole(w.get(), with);
                frame->hide();
            }
            // All at once: taller than the screen, the columns scroll up and down, and only so.
            for (QWidget *frame : frames)
                frame->show();
            // The frames were all hidden again by the loop above, so this measures the window with
            // the whole set open together.
            testing_support::showAsOpened(w.get());
            testing_support::expectShownWithinSmallScreen(w.get(), "with every frame shown");
            testing_support::expectContentWhole(w.get(), "with every frame shown");
            w->hide();
        }
    }
}

// At the smallest room the entry screen keeps its commands in sight; the E-Claims wait notice
// and the print options float over it instead of making it taller; the special-consideration
// page needs no sideways scrolling.
TEST_F(WindowFitTest, TheEntryScreenKeepsItsCommandsInSightOnTheSmallScreen)
{
    frmEntryACR form;
    // Qt does not make a window smaller than its minimum size. If the layout needs more room than
    // the small screen has, the form ends up larger than asked, and the two assertions below catch
    // that. The events are processed first so that the layout has settled.
    form.resize(smallScreenRoom());
    form.show();
    QApplication::processEvents();
    ASSERT_LE(form.width(), smallScreenRoom().width());
    ASSERT_LE(form.height(), smallScreenRoom().height());
    for (QPushButton *b : {form.cmdSave, form.cmdCancel, form.cmdCharges, form.cmdPrintClaim}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        // The buttons may sit inside nested containers, so their corner is mapped to the form's
        // own coordinates before the comparison. On a form 1000 pixels wide, a button mapped to x
        // = 950 and 80 wide would reach x = 1029, past the last column at 999, and fail.
        EXPECT_TRUE(form.rect().contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size())));
    }
    // Taken before the extra button and the two frames are shown. A frame placed in the layout
    // would raise this minimum height, while one floating over the form leaves it unchanged.
    const QSize before = form.minimumSizeHint();
    form.cmdChkMDR->show();
    form.fraWait->show();
    form.fraPrint->show();
    QApplication::processEvents();
    EXPECT_EQ(form.minimumSizeHint().height(), before.height());
    // The width may grow, unlike the height, as long as it stays within the room of the small
    // screen.
    EXPECT_LE(form.minimumSizeHint().width(), smallScreenRoom().width());
    for (QWidget *panel : {static_cast<QWidget *>(form.fraWait), static_cast<QWidget *>(form.fraPrint)}) {
        EXPECT_TRUE(panel->isVisible());
        // geometry() is relative to the panel's parent, so comparing it with the form's rect()
        // counts on the panel being a direct child of the form.
        EXPECT_TRUE(form.rect().contains(panel->geometry()));
    }
    // The print options leave the command bar free.
    EXPECT_LE(form.fraPrint->geometry().bottom(), form.Frame12->geometry().top());

    // The page is brought to the front and the events are processed, so that it has been laid out
    // before its viewport is measured.
    form.stMed->setCurrentIndex(4);
    QApplication::processEvents();
    // The cast gives null if the page is not a scroll area, and the assertion then ends the test
    // before the pointer is used.
    auto *page = qobject_cast<QScrollArea *>(form.stMed->currentWidget());
    ASSERT_NE(page, nullptr);
    // The viewport is what remains after the scroll bars and the border. Comparing with the page's
    // full width would overlook the space a vertical scroll bar takes.
    EXPECT_LE(form.fraSpecial->minimumSizeHint().width(), page->viewport()->width());
    form.SkipCloseQuestion = true;
}

// The older forms' entry screens keep their commands in sight with their print options (and the
// case-rate screen's clearance remarks and E-Claims notice) shown: the frames float over the
// window above the commands instead of making it taller than the screen.
TEST_F(WindowFitTest, TheOlderEntryScreensShowTheirPrintOptionsInsideTheWindow)
{
    using Panels = std::vector<QWidget *>;
    // Each screen is paired with the panels that float over it. The print options must come first
    // in each list, because the last check in the loop takes front() to be them.
    std::vector<std::pair<claims::entry::EntryWindow *, Panels>> screens;
    auto *caseRate = add<frmEntry>();
    screens.emplace_back(caseRate, Panels{caseRate->fraPrint, caseRate->fraRemarks, caseRate->fraWait});
    auto *legacy = add<frmOldEntry>();
    screens.emplace_back(legacy, Panels{legacy->printFrame});
    auto *direct = add<frmDirect>();
    screens.emplace_back(direct, Panels{direct->printFrame, direct->fraWaiver});
    for (auto &[form, panels] : screens) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->resize(smallScreenRoom());
        form->show();
        QApplication::processEvents();
        // Both values are read after the events are processed and before a panel is shown, so a
        // later difference comes from the panels and not from a layout still settling.
        const QSize before = form->minimumSizeHint();
        const QRect window = form->geometry();
        for (QWidget *panel : panels)
            panel->show();
        QApplication::processEvents();
        EXPECT_EQ(form->minimumSizeHint().height(), before.height());
        // The minimum height could stay the same while the window itself moved or grew, so its
        // position and size are compared as well.
        EXPECT_EQ(form->geometry(), window);
        EXPECT_LE(form->height(), smallScreenRoom().height());
        for (QWidget *panel : panels) {
            SCOPED_TRACE(panel->objectName().toStdString());
            EXPECT_TRUE(panel->isVisible());
            EXPECT_TRUE(form->rect().contains(panel->geometry()));
        }
        // The print options leave the commands free.
        for (QPushButton *b : {form->cmdSave, form->cmdCancel, form->cmdPrintClaim}) {
            SCOPED_TRACE(b->objectName().toStdString());
            const QRect button(b->mapTo(form, QPoint(0, 0)), b->size());
            EXPECT_TRUE(form->rect().contains(button));
            // QRect::bottom() is top + height - 1. A print frame at y = 400 and 200 high has its
            // bottom at 599, so a button starting at 600 passes and one starting at 590 fails.
            EXPECT_LE(panels.front()->geometry().bottom(), button.top());
        }
        // The fixture destroys these windows in TearDown, after this test has returned, so the
        // flag is set while the loop still has the form at hand.
        form->CloseWithoutAsking = true;
    }
}

// At 1366 pixels wide every control of the main window's toolbar is on the bar, none behind the
// overflow button: the commands, the three treatment boxes, the lock and the two notices.
TEST_F(WindowFitTest, TheMainWindowToolbarShowsEveryControlAt1366Wide)
{
    startup::frmMedicare w;
    w.onUnload = [] {};
    // A maximised window takes its size from the screen, so that state is cleared before the
    // resize to make the width below the one actually tested.
    w.setWindowState(Qt::WindowNoState);
    w.resize(smallScreenRoom());
    w.show();
    // A widget placed on a QToolBar is shown or hidden through its action, not through the widget
    // itself. Both notices are switched on because the bar is fullest when they appear together.
    for (QAction *a : w.tbMedicare->actions())
        if (QWidget *b = w.tbMedicare->widgetForAction(a); b == w.btnNotification || b == w.btnRTH)
            a->setVisible(true); // both notices blinking at once
    QApplication::processEvents();
    int controls = 0;
    // Goes through the actions and not the child widgets, so the bar's own overflow button is not
    // counted as a control.
    for (QAction *a : w.tbMedicare->actions()) {
        if (a->isSeparator())
            continue;
        QWidget *control = w.tbMedicare->widgetForAction(a);
        ASSERT_NE(control, nullptr);
        // Actions that merely carry a widget may have no text, so the widget's object name
        // identifies them in a failure message.
        SCOPED_TRACE((a->text().isEmpty() ? control->objectName() : a->text()).toStdString());
        // A toolbar hides the controls that do not fit and offers them behind its overflow button,
        // so a control must be visible as well as lie within the bar.
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(w.tbMedicare->rect().contains(control->geometry()));
        ++controls;
    }
    // Nine commands, three treatment boxes, the lock and two notices make 15. The loop cannot
    // notice a control that was never put on the bar, but this count does. Adding or removing a
    // toolbar control means changing the sum.
    EXPECT_EQ(controls, 9 + 3 + 1 + 2);
}

} // namespace
