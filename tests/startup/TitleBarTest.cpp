// The title bar of each kind of window, as shown: the report and claim form viewers and the
// windows made sizable with minimise and maximise buttons keep both buttons; every other dialog
// and message box shows its caption and the close box only.
#include "admin/hospital/frmHospInfo.h"
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSignatory.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/frmReportList.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "reports/catalogue/mandatory/frmStatistics.h"
#include "reports/viewer/frmReportViewer.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView2.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/frmSearcher.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QWindow>

namespace {

using ui::TitleBar;

// Builds a set of windows one at a time from a table of factories and compares each one's title
// bar with the kind the table expects. The fixture gives the test a SQLite database of its own,
// whose connection goes to the windows and the claim library that need one. Each window is really
// shown, though kept off the screen, because the flags are read from its native window as well as
// from the widget.
class TitleBarTest : public ::testing::Test {
protected:
    void SetUp() override { db_ = testing_support::TestDatabase::create(db::Backend::SQLite); }
    // Usable only once SetUp has run, as db_ is null until then.
    db::Connection &conn() { return db_->conn(); }
    std::unique_ptr<testing_support::TestDatabase> db_;
};

TEST_F(TitleBarTest, ViewersAndSizableWindowsKeepMinimiseAndMaximiseAndDialogsShowTheCloseBoxOnly)
{
    ui::ScriptedPrompt prompt; // a viewer shown without a report says so
    // The library and the settings are declared outside the loop so that they outlive every window
    // built from them.
    suite::ClaimLibrary library(&conn());
    shared::HospitalSettings settings;
    struct Case {
        const char *window;
        // A factory rather than a ready window, so that each window is built inside its own pass
        // and trace. The caller owns the result.
        std::function<QWidget *()> make;
        TitleBar expected;
    };
    const Case cases[] = {
        {"report viewer", [] { return new reports::frmView; }, TitleBar::Sizable},
        {"second report viewer", [] { return new reports::frmView2; }, TitleBar::Sizable},
        {"report viewer of the catalogue", [] { return new reports::frmReportViewer; }, TitleBar::Sizable},
        {"its modal form", [] { return new reports::frmReportViewervbModal; }, TitleBar::Sizable},
        {"mandatory monthly report", [] { return new reports::mandatory::frmMandatory; }, TitleBar::Sizable},
        {"statistics report", [] { return new reports::mandatory::frmStatistics; }, TitleBar::Sizable},
        {"claim form 2 viewer", [] { return new claims::printing::frmViewForm2; }, TitleBar::Sizable},
        {"confinements in other hospitals", [this] { return new frmListOtherHospital(nullptr, &conn()); }, TitleBar::Sizable},
        {"final diagnosis", [this] { return new frmDiagnosis(nullptr, &conn()); }, TitleBar::Dialog},
        {"admission diagnosis", [this] { return new frmAdmDiagnosis(nullptr, &conn()); }, TitleBar::Dialog},
        {"reports and logbooks", [] { return new reports::catalogue::frmReportList; }, TitleBar::Dialog},
        {"signatories", [&] { return new admin::frmSignatory(conn(), library.Signatory); }, TitleBar::Dialog},
        {"hospital information", [&] { return new admin::frmHospInfo(conn(), library.Hospital, settings); }, TitleBar::Dialog},
        {"member deletion", [this] { return new admin::frmDeleteMember(conn()); }, TitleBar::Dialog},
        {"receipt by PhilHealth", [this] { return new frmPHICReceived(conn()); }, TitleBar::Dialog},
        {"picker", [] { return new frmSearcher; }, TitleBar::Dialog},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w(c.make());
        // Set before show(), so that the window goes through showing without appearing on the
        // screen.
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(ui::titleBarOf(w.get()), c.expected);
        const bool sizable = c.expected == TitleBar::Sizable;
        // A top-level widget has no native window until it is created, which show() brings about.
        // The assertion ends the whole test, since the next line dereferences the handle.
        ASSERT_NE(w->windowHandle(), nullptr);
        // Both the widget's flags and the native window's are checked. For the picker, sizable is
        // false, so both sets must lack the minimise and maximise hints yet hold the close hint.
        for (const Qt::WindowFlags flags : {w->windowFlags(), w->windowHandle()->flags()}) {
            EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable) << "the minimise button";
            EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable) << "the maximise button";
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << "the close box";
        }
        // A window of fixed size has equal minimum and maximum sizes, so differing ones are
        // required of dialogs too.
        EXPECT_NE(w->minimumSize(), w->maximumSize()) << "resizable";
        w->close();
    }
}

} // namespace
