// The drivers of a doctor's values in the list of values a claim keeps in more than one table (his
// fee: DoctorFeeDrivers.cpp; his name and accreditation: DoctorAttributesDrivers.cpp) run as the
// table generated from the list runs them: every writer of the value on every road, in every state
// the road reaches, then every reader, which shows the one value the writer left (or, where the
// writer's save was refused, the value stands as it was).
#include "ClaimValuesDrivers.h"

namespace {

using namespace claim_values_test;
using suite::claim_values::readerName;
using suite::claim_values::writerName;

class DoctorValuesDriversTest : public Fixture {
protected:
    void runValue(const QString &key)
    {
        startOnSample();
        const suite::claim_values::ClaimValue *value = suite::claim_values::claimValue(key);
        ASSERT_TRUE(value);
        ASSERT_TRUE(drivers().count(key));
        const Driver d = drivers().at(key)();
        for (const suite::claim_values::Follow &w : value->writers)
            ASSERT_TRUE(d.change.count(w.writer)) << "a driver of " << writerName(w.writer).toStdString();
        for (const Reader r : value->readers)
            ASSERT_TRUE(d.read.count(r)) << "a driver of " << readerName(r).toStdString();
        for (const Road &k : d.roads()) {
            SCOPED_TRACE(k.what);
            const QString claim = QString::fromLatin1(k.claim);
            for (const Filed state : {Filed::No, Filed::Transmitted, Filed::Paid, Filed::FeePaid}) {
                if (state < filedState(claim, QString::fromLatin1(k.doctor)) || !d.applies(k, state))
                    continue;
                SCOPED_TRACE(claim_homes::stateName(state));
                reach(k, state);
                for (const suite::claim_values::Follow &w : value->writers) {
                    SCOPED_TRACE(writerName(w.writer).toStdString());
                    const Outcome written = d.change.at(w.writer)(*this, k, state);
                    if (!written.value) {
                        // refused: the clerk was told why
                        EXPECT_FALSE(written.refusal.isEmpty());
                        continue;
                    }
                    for (const Reader r : value->readers)
                        if (const std::optional<QString> shown = d.read.at(r)(*this, k))
                            EXPECT_EQ(*shown, *written.value) << readerName(r).toStdString();
                    if (HasFatalFailure())
                        return;
                }
            }
        }
    }
};

TEST_P(DoctorValuesDriversTest, EveryReaderShowsTheFeeEachWriterLeft) { runValue(QStringLiteral("doctorFee")); }

TEST_P(DoctorValuesDriversTest, EveryReaderShowsTheAccreditationEachWriterLeft) { runValue(QStringLiteral("doctorAttributes")); }

INSTANTIATE_DB_TEST(DoctorValuesDriversTest);

} // namespace
