// The process-wide state of the administration library that tests change, put back around every
// test (support/ProcessState.h).
#include "support/ProcessState.h"

#include "admin/MenuModel.h"
#include "admin/UserSetting.h"

namespace testing_support {

namespace {

void resetAdmin()
{
    // A signed-in user's rights hide and disable items of the one main menu model.
    admin::mainMenuModel().reset();
    admin::UserRights() = admin::UserSetting();
}

const ProcessStateReset registered(5, &resetAdmin);

} // namespace

} // namespace testing_support
