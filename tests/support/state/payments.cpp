// The process-wide state of the payments library, put back around every test
// (support/ProcessState.h).
#include "support/ProcessState.h"

#include "payments/AdditionalClass.h"

namespace testing_support {

namespace {

// The member type the last look-up left in the program's one instance.
void resetPayments() { payments::AdditionalOps() = payments::AdditionalClass(); }

const ProcessStateReset registered(4, &resetPayments);

} // namespace

} // namespace testing_support
