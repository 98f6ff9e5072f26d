#pragma once
// The drivers of the table test generated from the list of values a claim keeps in more than one
// table (suite::claim_values::claimValues()): for each value of the list, how each of its writers
// changes it through the clerk's window on a claim, and how each of its readers reads it. The test
// runs every value x writer x road x state and reads every reader; a value, writer or reader of the
// list without a driver fails the test, naming it.
//
// Each value's drivers live in a file of their own beside the test, registered at start:
//     const claim_values_test::Registered charges{"charges", [] { return claim_values_test::Driver{...}; }};
#include "ClaimHomes.h"

#include "platform/suite/ClaimValues.h"

#include <functional>
#include <map>
#include <optional>

namespace claim_values_test {

using suite::claim_values::Reader;
using suite::claim_values::Writer;
using claim_homes::ClaimHomesTest;
using claim_homes::Filed;
using claim_homes::Road;

// What a writer's change leaves: the value every reader must now show (as the reader gives it
// back), or the refusal the clerk was told (nothing written).
struct Outcome {
    std::optional<QString> value;  // the one value every reader shows
    QString refusal;               // when refused: what the clerk was told
};

// The test fixture the drivers run in: the sample started as ClaimHomesTest starts it.
// (ClaimHomesTest's own helpers are public; the database's are brought out here.)
class Fixture : public ClaimHomesTest {
public:
    using ClaimHomesTest::conn;
    using ClaimHomesTest::otherWorkstation;
};

struct Driver {
    // The claims the value is tried on (each era's windows and patient kind), and whether a state
    // applies to a road (a direct filer is never transmitted by the tests).
    std::function<std::vector<Road>()> roads;
    std::function<bool(const Road &, Filed)> applies = [](const Road &, Filed) { return true; };
    // The writer changes the value on the road's claim as the clerk does, and says what every
    // reader must show after it.
    std::map<Writer, std::function<Outcome(Fixture &, const Road &, Filed)>> change;
    // The reader's value on the road's claim (none: the reader does not show this claim's value,
    // as the claim file before the claim is transmitted).
    std::map<Reader, std::function<std::optional<QString>(Fixture &, const Road &)>> read;
};

inline std::map<QString, std::function<Driver()>> &drivers()
{
    static std::map<QString, std::function<Driver()>> all;
    return all;
}

struct Registered {
    Registered(const char *key, std::function<Driver()> make) { drivers()[QString::fromLatin1(key)] = std::move(make); }
};

} // namespace claim_values_test
