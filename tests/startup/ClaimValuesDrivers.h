#pragma once
// The drivers of the table test generated from the list of values a claim keeps in more than one
// table (suite::claim_values::claimValues()). For each value of the list the test runs, on each of
// the value's roads (a claim of each era's windows and patient kind) and in each state (not
// transmitted, transmitted, paid), the change of each writer the list names, and then reads the
// leading home, every follower home and every reader the list names: all show the one value the
// change left. Then each bound of the value is tried beyond through each writer that keeps it: the
// save is refused, the clerk told why, and every home and reader still shows the value. A value
// with no driver, or a writer, follower, bound or reader of the list that its driver cannot drive
// or read, fails the test, naming it; so does a reader or follower that never shows the value on
// any road, and a bound never tried.
//
// The sample as written (Writer::SampleMaker) is the test's own first step: before any change, on
// every road, every reader shows what the leading home holds.
//
// Each value's drivers live in a file of their own beside the test (ClaimValues<Key>Drivers.cpp),
// registered at start under the value's key:
//     const claim_values_test::Registered caseType{"caseType", [] {
//         claim_values_test::Driver d;
//         d.roads = [] { return std::vector<claim_homes::Road>{...}; };
//         d.stored = [](Fixture &f, const Road &k) { return ...; };            // the leading home
//         d.change[Writer::ClaimForm2] = [](Fixture &f, const Road &k, Filed s) { ...; return Outcome{...}; };
//         d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> { ... };
//         return d;
//     }};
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

// What a writer's change leaves: the value every reader and the leading home must now show (the
// value as it was, where the change was refused), and, when refused or asked, a part of what the
// clerk was told (the runner finds it among the texts told during the change).
struct Outcome {
    QString value;
    QString told;
};

// The test fixture the drivers run in: the program started on the sample as
// ClaimHomesTest::startOnSample starts it (no slashing before the computation's save, the report
// files in place, the clerk's answers scripted; every text told kept in `told`).
class Fixture : public ClaimHomesTest {
public:
    using ClaimHomesTest::conn;
    using ClaimHomesTest::otherWorkstation;
};

struct Driver {
    // The claims the value is tried on: a claim of each era's windows and patient kind that keeps
    // the value twice (ClaimHomes.h's roads() or a list of the driver's own).
    std::function<std::vector<Road>()> roads;
    // Whether the writer's change is tried on the road in the state (a direct filer has no
    // computation and is never transmitted by the tests). The runner skips the rest.
    std::function<bool(const Road &, Filed, Writer)> applies = [](const Road &, Filed, Writer) { return true; };
    // The states the value is tried in, in this order: not transmitted, transmitted, paid, and for a
    // doctor's value his fee paid too (the road's doctor).
    std::vector<Filed> states{Filed::No, Filed::Transmitted, Filed::Paid};
    // The value in its leading home, read from the base tables, as the readers give it back.
    std::function<QString(Fixture &, const Road &)> stored;
    // The writer changes the value on the road's claim as the clerk does (keys, Tab, Enter, clicks),
    // asserts what it itself shows and asks, and says what every reader must show after it. Each
    // call on a road changes the value to one it did not hold before, where the writer can.
    std::map<Writer, std::function<Outcome(Fixture &, const Road &, Filed)>> change;
    // The reader's value on the road's claim; none where the reader does not show this claim (the
    // claim file before the claim is transmitted).
    std::map<Reader, std::function<std::optional<QString>(Fixture &, const Road &)>> read;
    // Each follower home of the list, by its table as the list names it: what the home holds of the
    // value (`holds`, none where it keeps no row of the claim yet) and what the leading home says it
    // must hold (`must`; the leading home's value where left empty), in one form.
    struct Follows {
        std::function<std::optional<QString>(Fixture &, const Road &)> holds;
        std::function<QString(Fixture &, const Road &)> must = {};
    };
    std::map<QString, Follows> follower;
    // A follower stored apart from the leading home, as an earlier version could leave it: done
    // before each writer whose keeper brings the follower in line (the list's Follow::keeper), so
    // that a keeper that keeps nothing shows where the writer's own change would not.
    std::map<QString, std::function<void(Fixture &, const Road &)>> apart;
    // A writer's save with nothing typed (the window saved as it opens), tried in each state after
    // the changes over the followers stored apart: the keeper alone brings them in line, where the
    // writer's own change would write them anyway.
    std::map<Writer, std::function<void(Fixture &, const Road &)>> unchanged;
    // Each bound of the list (by its key) tried beyond through each writer that keeps it, as the
    // clerk types it; none where the bound holds nothing on the road in the state (a claim without
    // a case rate, a fee not paid). The outcome: the value as it was, and a part of the refusal.
    std::map<QString, std::map<Writer, std::function<std::optional<Outcome>(Fixture &, const Road &, Filed)>>> beyond;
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
