#pragma once
// The process-wide state a test can change, put back as the test program started with it: when
// every test starts (before its fixture is made) and when it ends (after its fixture is gone), so
// that no test sees what another left and none needs a restore of its own. Each library's part
// lives in support/state/<library>.cpp, linked into the test programs that link that library;
// TestMain runs them all around every test.
namespace testing_support {

// Runs every part that this test program links, the top library's first.
void resetProcessState();

// Registers one library's part (`layer`: the higher, the earlier it runs).
struct ProcessStateReset {
    ProcessStateReset(int layer, void (*reset)());
};

} // namespace testing_support
