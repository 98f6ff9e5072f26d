// The table generated from the list of values a claim keeps in more than one table: for each value
// of suite::claim_values::claimValues(), on each of its roads and in each state (not transmitted,
// transmitted, paid), each writer of the list changes it as the clerk does, and the leading home,
// every follower home and every reader of the list then show one value; each bound of the value
// is tried beyond through each writer that keeps it, and refused. One test per value and backend,
// named after the value's key; the drivers are registered beside this file (ClaimValuesDrivers.h).
#include "ClaimValuesDrivers.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace {

using namespace claim_values_test;
using suite::claim_values::ClaimValue;
using suite::claim_values::Follow;
using suite::claim_values::readerName;
using suite::claim_values::writerName;
using shared::Money;

class ClaimValuesTableTest : public Fixture {
public:
    ClaimValuesTableTest(db::Backend backend, QString key) : backend_(backend), key_(std::move(key)) {}

private:
    db::Backend backend() const override { return backend_; }

    // What a paid or transmitted claim keeps whatever a writer does: its transmittal and its payments.
    QString filing(const QString &claim)
    {
        QStringList out{stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim})};
        for (const QVariantList &r : conn().open("SELECT ORNumber, Amount, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder", {claim}).rows())
            out << db::valueText(r[0]).trimmed() + QLatin1Char(' ') + Money::fromVariant(r[1]).text() + QLatin1Char(' ') + Money::fromVariant(r[2]).text();
        return out.join(QLatin1Char('|'));
    }

    // The leading home, every follower home and every reader of the value show `expected`.
    void everyReaderShows(const ClaimValue &v, const Driver &d, const Road &k, const QString &expected)
    {
        EXPECT_EQ(d.stored(*this, k), expected) << "the leading home, " << v.leader.table.toStdString() << " " << v.leader.columns.join(',').toStdString();
        for (const suite::claim_values::Home &h : v.followers) {
            const Driver::Follows &f = d.follower.at(h.table);
            const std::optional<QString> holds = f.holds(*this, k);
            if (!holds)
                continue;
            followed_.insert(h.table);
            EXPECT_EQ(*holds, f.must ? f.must(*this, k) : expected)
                << "the follower " << h.table.toStdString() << " " << h.columns.join(',').toStdString() << " after the writer (its keeper)";
        }
        for (const Reader r : v.readers) {
            const std::optional<QString> shows = d.read.at(r)(*this, k);
            if (!shows)
                continue;
            shown_.insert(r);
            EXPECT_EQ(*shows, expected) << readerName(r).toStdString();
        }
    }

    // CLAIM_VALUES_TRACE set: each step of the table as it runs.
    void trace(const Road &k, Filed state, const QString &step, const QString &value)
    {
        if (qEnvironmentVariableIsSet("CLAIM_VALUES_TRACE"))
            std::cerr << key_.toStdString() << " | " << k.what << " | " << claim_homes::stateName(state) << " | " << step.toStdString() << " -> \""
                      << value.toStdString() << "\"" << std::endl;
    }

    // The outcome of a writer's change or of a bound tried: what the clerk was told, the value on
    // every home and reader, the claim's transmittal and payments as they were.
    void checkOutcome(const ClaimValue &v, const Driver &d, const Road &k, const Outcome &o, const QString &filed)
    {
        const QString claim = QString::fromLatin1(k.claim);
        if (!o.told.isEmpty())
            EXPECT_TRUE(said().contains(o.told)) << "told: " << said().toStdString() << "\nexpected among it: " << o.told.toStdString();
        everyReaderShows(v, d, k, o.value);
        EXPECT_EQ(filing(claim), filed) << "a transmitted or paid claim keeps its transmittal and its payments";
    }

    void TestBody() override
    {
        const ClaimValue *v = suite::claim_values::claimValue(key_);
        ASSERT_TRUE(v) << key_.toStdString();
        const auto made = drivers().find(key_);
        ASSERT_TRUE(made != drivers().end()) << "the value \"" << key_.toStdString() << "\" (" << v->what.toStdString()
                                             << ") of the list has no driver: register one (ClaimValuesDrivers.h)";
        const Driver d = made->second();
        // every writer, follower, bound and reader the list names has its driver
        for (const Follow &f : v->writers)
            if (f.writer != Writer::SampleMaker && !d.change.count(f.writer))
                ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its writer " << writerName(f.writer).toStdString();
        for (const suite::claim_values::Home &h : v->followers)
            if (!d.follower.count(h.table))
                ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its follower " << h.table.toStdString();
        for (const suite::claim_values::Bound &b : v->bounds)
            for (const Writer w : b.writers)
                if (!d.beyond.count(b.key) || !d.beyond.at(b.key).count(w))
                    ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its bound " << b.key.toStdString() << " through "
                                  << writerName(w).toStdString();
        for (const Reader r : v->readers)
            if (!d.read.count(r))
                ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its reader " << readerName(r).toStdString();
        ASSERT_TRUE(d.roads && d.stored) << "the value \"" << key_.toStdString() << "\": its driver names no roads or no leading home";
        if (HasFailure())
            return;
        startOnSample();
        const std::vector<Road> roads = d.roads();
        ASSERT_FALSE(roads.empty());
        std::set<QString> tried;
        for (const Road &k : roads) {
            SCOPED_TRACE(k.what);
            const QString claim = QString::fromLatin1(k.claim);
            if (k.prepare) {
                SCOPED_TRACE("the road's first steps");
                told.clear();
                k.prepare(*this, k);
                if (HasFatalFailure())
                    return;
            }
            const bool doctorsFee = std::find(d.states.begin(), d.states.end(), Filed::FeePaid) != d.states.end();
            const Filed already = filedState(claim, doctorsFee ? QString::fromLatin1(k.doctor) : QString());
            for (const Filed state : d.states) {
                if (state < already || (!k.computation && state != Filed::No))
                    continue;
                SCOPED_TRACE(claim_homes::stateName(state));
                reach(k, state);
                {
                    // the sample as written, or as the last state left it
                    SCOPED_TRACE("before any change");
                    everyReaderShows(*v, d, k, d.stored(*this, k));
                }
                for (const Follow &f : v->writers) {
                    if (f.writer == Writer::SampleMaker || !d.applies(k, state, f.writer))
                        continue;
                    SCOPED_TRACE(writerName(f.writer).toStdString());
                    // the followers stored apart as an earlier version could, where the writer's
                    // keeper brings them in line
                    if (f.keeper)
                        for (const auto &apart : d.apart)
                            apart.second(*this, k);
                    const QString filed = filing(claim);
                    told.clear();
                    const Outcome o = d.change.at(f.writer)(*this, k, state);
                    if (HasFatalFailure())
                        return;
                    trace(k, state, writerName(f.writer), o.value);
                    checkOutcome(*v, d, k, o, filed);
                    if (HasFatalFailure())
                        return;
                }
                for (const Follow &f : v->writers) {
                    if (!f.keeper || d.apart.empty() || !d.unchanged.count(f.writer) || !d.applies(k, state, f.writer))
                        continue;
                    SCOPED_TRACE(writerName(f.writer).toStdString() + ", saved as it opens over followers stored apart");
                    const QString value = d.stored(*this, k), filed = filing(claim);
                    for (const auto &apart : d.apart)
                        apart.second(*this, k);
                    told.clear();
                    d.unchanged.at(f.writer)(*this, k);
                    if (HasFatalFailure())
                        return;
                    trace(k, state, writerName(f.writer) + QStringLiteral(" saved as it opens"), value);
                    checkOutcome(*v, d, k, Outcome{value, {}}, filed);
                    if (HasFatalFailure())
                        return;
                }
                for (const suite::claim_values::Bound &b : v->bounds)
                    for (const Writer w : b.writers) {
                        if (!d.applies(k, state, w))
                            continue;
                        SCOPED_TRACE("beyond " + b.key.toStdString() + " through " + writerName(w).toStdString());
                        const QString filed = filing(claim);
                        told.clear();
                        const std::optional<Outcome> o = d.beyond.at(b.key).at(w)(*this, k, state);
                        if (HasFatalFailure())
                            return;
                        if (!o)
                            continue;
                        tried.insert(b.key + QLatin1Char('/') + writerName(w));
                        trace(k, state, QStringLiteral("beyond %1 through %2").arg(b.key, writerName(w)), o->value);
                        EXPECT_FALSE(o->told.isEmpty()) << "a bound tried beyond is refused, the clerk told why";
                        checkOutcome(*v, d, k, *o, filed);
                        if (HasFatalFailure())
                            return;
                    }
            }
        }
        for (const Reader r : v->readers)
            EXPECT_TRUE(shown_.count(r)) << "the value \"" << key_.toStdString() << "\": " << readerName(r).toStdString()
                                         << " never showed it on any road";
        for (const suite::claim_values::Home &h : v->followers)
            EXPECT_TRUE(followed_.count(h.table)) << "the value \"" << key_.toStdString() << "\": its follower " << h.table.toStdString()
                                                  << " never held it on any road";
        for (const suite::claim_values::Bound &b : v->bounds)
            for (const Writer w : b.writers)
                EXPECT_TRUE(tried.count(b.key + QLatin1Char('/') + writerName(w)))
                    << "the value \"" << key_.toStdString() << "\": its bound " << b.key.toStdString() << " never tried through " << writerName(w).toStdString();
    }

    db::Backend backend_;
    QString key_;
    std::set<Reader> shown_;
    std::set<QString> followed_;
};

// One test per value of the list and backend.
const bool registered = [] {
    for (const db::Backend backend : testing_support::allBackends())
        for (const ClaimValue &v : suite::claim_values::claimValues()) {
            const std::string name = v.key.toStdString() + (backend == db::Backend::SQLite ? "/SQLite" : "/PostgreSQL");
            ::testing::RegisterTest("Db/ClaimValuesTableTest", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                    [backend, key = v.key]() -> ClaimValuesTableTest * { return new ClaimValuesTableTest(backend, key); });
        }
    return true;
}();

} // namespace
