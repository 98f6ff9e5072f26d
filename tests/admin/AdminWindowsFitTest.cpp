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

#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

namespace {

// What a window may take of a 1366x768 screen: a 40-pixel panel, an 8-pixel frame on each side
// and a 30-pixel title bar.
const QSize kRoom(1366 - 16, 768 - 40 - 30 - 8);

class AdminWindowsFitTest : public testing_support::ProgramStateTest {};

TEST_P(AdminWindowsFitTest, EveryWindowFits)
{
    ui::ScriptedPrompt prompt;
    admin::SignatoryLogic signatories(conn(), suite::ClaimLib().Signatory);
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<admin::frmUserSetting>(conn()));
    windows.push_back(std::make_unique<admin::frmHospInfo>(conn(), suite::ClaimLib().Hospital, shared::hospital()));
    windows.push_back(std::make_unique<admin::frmPurging>(conn(), QStringLiteral("0397"), QDate(2026, 3, 31)));
    windows.push_back(std::make_unique<admin::frmSignatory>(conn(), suite::ClaimLib().Signatory));
    windows.push_back(std::make_unique<admin::frmEntrySignatory>(signatories));
    windows.push_back(std::make_unique<admin::frmDeleteMember>(conn()));
    windows.push_back(std::make_unique<admin::frmSearchLogs>(conn()));
    for (const auto &w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->ensurePolished();
        w->layout()->activate();
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        EXPECT_LE(least.width(), kRoom.width());
        EXPECT_LE(least.height(), kRoom.height());
        EXPECT_LE(w->width(), kRoom.width());
        EXPECT_LE(w->height(), kRoom.height());
        EXPECT_NE(w->layout()->sizeConstraint(), QLayout::SetFixedSize);
        for (const QLabel *label : w->findChildren<QLabel *>()) {
            if (label->text().contains(QRegularExpression(QStringLiteral("&[A-Za-z0-9]")))) {
                EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            }
        }
    }
}

INSTANTIATE_DB_TEST(AdminWindowsFitTest);

} // namespace
