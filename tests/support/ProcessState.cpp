/*
 * Collects reset functions by layer and runs them from the highest layer down.
 */
#include "support/ProcessState.h"

#include <map>

namespace testing_support {

namespace {
std::multimap<int, void (*)(), std::greater<int>> &parts()
{
    // Made at first use, so registrars constructed during static initialization find it ready.
    static std::multimap<int, void (*)(), std::greater<int>> p;
    return p;
}
} // namespace

ProcessStateReset::ProcessStateReset(int layer, void (*reset)()) { parts().emplace(layer, reset); }

void resetProcessState()
{
    for (const auto &[layer, reset] : parts())
        reset();
}

} // namespace testing_support
