// The table generated from the list of values a claim keeps in more than one table: for each value
// of suite::claim_values::claimValues(), on each of its roads and in each state (not transmitted,
// transmitted, paid), each writer of the list changes it as the clerk does, and the leading home
// and every reader of the list then show one value. One test per value and backend, named after
// the value's key; the drivers are registered beside this file (ClaimValuesDrivers.h).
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

    // The leading home and every reader of the value show `expected`.
    void everyReaderShows(const ClaimValue &v, const Driver &d, const Road &k, const QString &expected)
    {
        EXPECT_EQ(d.stored(*this, k), expected) << "the leading home, " << v.leader.table.toStdString() << " " << v.leader.columns.join(',').toStdString();
        for (const Reader r : v.readers) {
            const std::optional<QString> shows = d.read.at(r)(*this, k);
            if (!shows)
                continue;
            shown_.insert(r);
            EXPECT_EQ(*shows, expected) << readerName(r).toStdString();
        }
    }

    void TestBody() override
    {
        const ClaimValue *v = suite::claim_values::claimValue(key_);
        ASSERT_TRUE(v) << key_.toStdString();
        const auto made = drivers().find(key_);
        ASSERT_TRUE(made != drivers().end()) << "the value \"" << key_.toStdString() << "\" (" << v->what.toStdString()
                                             << ") of the list has no driver: register one (ClaimValuesDrivers.h)";
        const Driver d = made->second();
        // every writer and reader the list names has its driver
        for (const Follow &f : v->writers)
            if (f.writer != Writer::SampleMaker && !d.change.count(f.writer))
                ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its writer " << writerName(f.writer).toStdString();
        for (const Reader r : v->readers)
            if (!d.read.count(r))
                ADD_FAILURE() << "the value \"" << key_.toStdString() << "\": no driver for its reader " << readerName(r).toStdString();
        ASSERT_TRUE(d.roads && d.stored) << "the value \"" << key_.toStdString() << "\": its driver names no roads or no leading home";
        if (HasFailure())
            return;
        startOnSample();
        const std::vector<Road> roads = d.roads();
        ASSERT_FALSE(roads.empty());
        for (const Road &k : roads) {
            SCOPED_TRACE(k.what);
            const QString claim = QString::fromLatin1(k.claim);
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
                    const QString filed = filing(claim);
                    told.clear();
                    const Outcome o = d.change.at(f.writer)(*this, k, state);
                    if (HasFatalFailure())
                        return;
                    // CLAIM_VALUES_TRACE set: each step of the table as it runs.
                    if (qEnvironmentVariableIsSet("CLAIM_VALUES_TRACE"))
                        std::cerr << key_.toStdString() << " | " << k.what << " | " << claim_homes::stateName(state) << " | "
                                  << writerName(f.writer).toStdString() << " -> \"" << o.value.toStdString() << "\"" << std::endl;
                    if (!o.told.isEmpty())
                        EXPECT_TRUE(said().contains(o.told)) << "told: " << said().toStdString() << "\nexpected among it: " << o.told.toStdString();
                    everyReaderShows(*v, d, k, o.value);
                    EXPECT_EQ(filing(claim), filed) << "a transmitted or paid claim keeps its transmittal and its payments";
                    if (HasFatalFailure())
                        return;
                }
            }
        }
        for (const Reader r : v->readers)
            EXPECT_TRUE(shown_.count(r)) << "the value \"" << key_.toStdString() << "\": " << readerName(r).toStdString()
                                         << " never showed it on any road";
    }

    db::Backend backend_;
    QString key_;
    std::set<Reader> shown_;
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
