// Every window the program opens fits a 1366x768 screen, can be resized, and shows its captions'
// mnemonics as underlines.
#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/caserates/frmCaseRateTypes.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/caserate/frmEntry.h"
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
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView.h"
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
#include "support/GridColumnsCheck.h"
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
#include <memory>

namespace {

// What a window may take of a 1366x768 screen: a 40-pixel panel, an 8-pixel frame on each side
// and a 30-pixel title bar.
const QSize kRoom(1366 - 16, 768 - 40 - 30 - 8);

QSize minimumOf(QWidget *w)
{
    w->ensurePolished();
    if (w->layout())
        w->layout()->activate();
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}

// A caption whose "&" marks a letter to underline (not "&&", not rich text).
bool hasMnemonic(const QString &text)
{
    if (Qt::mightBeRichText(text))
        return false;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

class WindowFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = testing_support::TestDatabase::create(db::Backend::SQLite);
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
    }
    void TearDown() override
    {
        windows_.clear();
        suite::resetLibraries();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
    }
    template <typename W, typename... Args>
    W *add(Args &&...args)
    {
        auto w = std::make_unique<W>(std::forward<Args>(args)...);
        W *raw = w.get();
        windows_.push_back(std::move(w));
        return raw;
    }
    db::Connection &conn() { return db_->conn(); }

    std::unique_ptr<testing_support::TestDatabase> db_;
    ui::ScriptedPrompt prompt_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

TEST_F(WindowFitTest, EveryWindowFitsTheSmallScreenIsResizableAndUnderlinesItsMnemonics)
{
    auto *main = add<startup::frmMedicare>();
    main->onUnload = [] {};
    add<startup::frmSplash>();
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
    add<frmForm1Entry>(nullptr, &conn());
    add<frmDiagnosis>(nullptr, &conn());
    add<frmProcedures>(nullptr, &conn());
    add<frmListOtherHospital>(nullptr, &conn());
    add<frmAdmDiagnosis>(nullptr, &conn());
    add<frmBenefitList>(nullptr, &conn());
    add<frmEntryACR>();
    add<frmEntry>();
    add<frmOldEntry>();
    add<frmDirect>();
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
    auto *signatory = add<claims::printing::frmLoadSignatory>();
    add<claims::printing::frmSignatoryList>(signatory);
    add<claims::printing::frmViewForm2>();
    add<reports::frmView>();
    const claims::computation::ComputationSiteRules site;
    add<claims::computation::frmMedComputationACR>(site);
    add<claims::computation::frmMedComputationOPACR>(site);
    suite::UserStore store(conn());
    add<suite::UserAdminDialog>(store, QStringLiteral("E1"));
    add<suite::SignInDialog>(store, QStringLiteral("8"));
    add<suite::PickerDialog>(QStringLiteral("Members"), [](const QString &) { return db::Recordset(); });
    add<frmBuildICD>(conn());
    add<frmCaseRateTypes>(conn());
    add<frmCaserateTerms>(conn());
    add<frmBuildCaseRate>(conn());
    add<frmBuildFiles>(suite::ReferenceFileLib(), QStringLiteral("QAH"), QStringLiteral("E1"));
    add<frmBuildFilesNew>(suite::ReferenceFileLib(), QStringLiteral("SAMPLE"), QStringLiteral("E1"));
    add<frmBuildFileLogs>(conn());
    add<frmBuildFilePHICDoc>(conn());

    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(screen, QSize(1366, 768)) << "the tests' screen is the smallest the program is made for";
    for (const auto &w : windows_) {
        SCOPED_TRACE(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString());
        // The size it opens at, with its frame and title bar, is on the screen.
        w->ensurePolished();
        EXPECT_LE(w->width() + 16, screen.width()) << "opens " << w->width() << " px wide";
        EXPECT_LE(w->height() + 40, screen.height()) << "opens " << w->height() << " px high";
        const QSize least = minimumOf(w.get());
        EXPECT_LE(least.width(), kRoom.width());
        EXPECT_LE(least.height(), kRoom.height());
        EXPECT_NE(w->minimumSize(), w->maximumSize()) << "fixed size";
        if (w->layout())
            EXPECT_NE(w->layout()->sizeConstraint(), QLayout::SetFixedSize);
        for (const QLabel *label : w->findChildren<QLabel *>())
            if (hasMnemonic(label->text()))
                EXPECT_NE(label->buddy(), nullptr) << "label \"" << label->text().toStdString() << "\" shows its &";
        // Every grid's headings are whole as the window opens.
        for (QTableView *grid : w->findChildren<QTableView *>())
            testing_support::expectWholeColumns(grid, grid->objectName().toStdString());
    }
}

// At the smallest room the entry screen keeps its commands in sight; the E-Claims wait notice
// and the print options float over it instead of making it taller; the special-consideration
// page needs no sideways scrolling.
TEST_F(WindowFitTest, TheEntryScreenKeepsItsCommandsInSightOnTheSmallScreen)
{
    frmEntryACR form;
    form.resize(kRoom);
    form.show();
    QApplication::processEvents();
    ASSERT_LE(form.width(), kRoom.width());
    ASSERT_LE(form.height(), kRoom.height());
    for (QPushButton *b : {form.cmdSave, form.cmdCancel, form.cmdCharges, form.cmdPrintClaim}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(form.rect().contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size())));
    }
    const QSize before = form.minimumSizeHint();
    form.cmdChkMDR->show();
    form.fraWait->show();
    form.fraPrint->show();
    QApplication::processEvents();
    EXPECT_EQ(form.minimumSizeHint().height(), before.height());
    EXPECT_LE(form.minimumSizeHint().width(), kRoom.width());
    for (QWidget *panel : {static_cast<QWidget *>(form.fraWait), static_cast<QWidget *>(form.fraPrint)}) {
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(form.rect().contains(panel->geometry()));
    }
    // The print options leave the command bar free.
    EXPECT_LE(form.fraPrint->geometry().bottom(), form.Frame12->geometry().top());

    form.stMed->setCurrentIndex(4);
    QApplication::processEvents();
    auto *page = qobject_cast<QScrollArea *>(form.stMed->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_LE(form.fraSpecial->minimumSizeHint().width(), page->viewport()->width());
    form.SkipCloseQuestion = true;
}

// At 1366 pixels wide every control of the main window's toolbar is on the bar, none behind the
// overflow button: the commands, the three treatment boxes, the lock and the two notices.
TEST_F(WindowFitTest, TheMainWindowToolbarShowsEveryControlAt1366Wide)
{
    startup::frmMedicare w;
    w.onUnload = [] {};
    w.setWindowState(Qt::WindowNoState);
    w.resize(kRoom);
    w.show();
    for (QAction *a : w.tbMedicare->actions())
        if (QWidget *b = w.tbMedicare->widgetForAction(a); b == w.btnNotification || b == w.btnRTH)
            a->setVisible(true); // both notices blinking at once
    QApplication::processEvents();
    int controls = 0;
    for (QAction *a : w.tbMedicare->actions()) {
        if (a->isSeparator())
            continue;
        QWidget *control = w.tbMedicare->widgetForAction(a);
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE((a->text().isEmpty() ? control->objectName() : a->text()).toStdString());
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(w.tbMedicare->rect().contains(control->geometry()));
        ++controls;
    }
    EXPECT_EQ(controls, 9 + 3 + 1 + 2);
}

} // namespace
