#pragma once
// A database test that starts and ends with the program's shared state as at start-up: no
// hospital settings, no session, the suite's libraries closed, the main menu as laid out. Every
// test has all of the process-wide state put back around it already (support/ProcessState.h);
// resetProgramState() is for a test that starts the program again on the same database (it keeps
// the connection and the test's scripts).
#include "admin/MenuModel.h"
#include "platform/suite/Suite.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

namespace testing_support {

class ProgramStateTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        resetProgramState();
    }
    void TearDown() override
    {
        resetProgramState();
        DbTest::TearDown();
    }
    static void resetProgramState()
    {
        suite::resetLibraries();
        shared::session() = shared::Session{};
        shared::hospital() = shared::HospitalSettings{};
        // A signed-in user's rights hide and disable menu items of the one main menu model.
        admin::mainMenuModel().reset();
    }
};

} // namespace testing_support
