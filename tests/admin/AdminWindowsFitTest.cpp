// The administrator's windows fit a 1366x768 screen, can be resized, and underline their
// captions' access keys.
#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "admin/menus/frmUserSetting.h"
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSearchLogs.h"
#include "admin/records/frmSignatory.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "support/ProgramState.h"
#include "support/WindowFit.h"

namespace {

class AdminWindowsFitTest : public testing_support::ProgramStateTest {};

TEST_P(AdminWindowsFitTest, EveryWindowFits)
{
    // Declared before the windows, so it is in place while they are built and outlives them:
    // locals are destroyed in reverse order.
    ui::ScriptedPrompt prompt;
    // Also declared ahead of the vector, so it still exists when the signatory entry window given
    // it is destroyed.
    admin::SignatoryLogic signatories(conn(), suite::ClaimLib().Signatory);
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<admin::frmUserSetting>(conn()));
    windows.push_back(std::make_unique<admin::frmHospInfo>(conn(), suite::ClaimLib().Hospital, shared::hospital()));
    windows.push_back(std::make_unique<admin::frmPurging>(conn(), QStringLiteral("0397"), QDate(2026, 3, 31)));
    windows.push_back(std::make_unique<admin::frmSignatory>(conn(), suite::ClaimLib().Signatory));
    windows.push_back(std::make_unique<admin::frmEntrySignatory>(signatories));
    windows.push_back(std::make_unique<admin::frmDeleteMember>(conn()));
    windows.push_back(std::make_unique<admin::frmSearchLogs>(conn()));
    // The checks start once all the windows exist together. A new administrator's window is
    // covered by adding it to the vector above.
    for (const auto &w : windows)
        testing_support::expectFitsSmallScreen(w.get());
}

// A TEST_P body runs only for the parameters an instantiation supplies.
INSTANTIATE_DB_TEST(AdminWindowsFitTest);

} // namespace
