/*
 * Keeps the program's one services object, made on first call.
 */
#include "platform/suite/SuiteServices.h"

namespace suite {

SuiteServices &SuiteClasses()
{
    static SuiteServices s;
    return s;
}

} // namespace suite
