// The process-wide state of the start-up library that tests change, put back around every test
// (support/ProcessState.h).
#include "support/ProcessState.h"

#include "startup/DataEntryRouter.h"
#include "startup/Startup.h"
#include "startup/Targets.h"

namespace testing_support {

namespace {

void resetStartup()
{
    startup::DataEntryRouter::setOpener({});
    startup::setMainWindowHooks({});
    // The main menu's openers as the program registers them, and no recorder.
    startup::Targets::restoreDefaults();
}

const ProcessStateReset registered(6, &resetStartup);

} // namespace

} // namespace testing_support
