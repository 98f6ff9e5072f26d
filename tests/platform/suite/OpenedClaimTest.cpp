// The stale-claim check that every window saving a claim's rows goes through, with two
// workstations on one database.
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

using suite::ClaimChangedError;
using suite::OpenedClaim;
using testing_support::DbTest;

namespace {

class OpenedClaimTest : public DbTest {
protected:
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES ('1001', 'H1')");
    }
    void note(db::Connection &c, const char *text)
    {
        c.execute("INSERT INTO Medicare..tbMedLogs (userid, remarks, IDNum) VALUES ('E1', ?, '1001')", {QString::fromLatin1(text)});
    }
    int notes() { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '1001'").toInt(); }
};

TEST_P(OpenedClaimTest, ASaveAfterAnotherWorkstationsSaveIsRefusedAndItsOwnSavesGoOn)
{
    auto other = otherWorkstation();
    OpenedClaim here, there;
    here.open(conn(), QStringLiteral("1001"));
    there.open(*other, QStringLiteral(" 1001 "));

    there.save(*other, [&] { note(*other, "there"); });
    ASSERT_EQ(notes(), 1);
    // This window's save stops before it writes.
    EXPECT_THROW(here.save(conn(), [&] { note(conn(), "here"); }), ClaimChangedError);
    EXPECT_EQ(notes(), 1);
    // The other window saves again over its own save.
    EXPECT_NO_THROW(there.save(*other, [&] { note(*other, "there again"); }));
    EXPECT_EQ(notes(), 2);

    // A save rolled back after it counted (inside a larger save that failed) keeps the counter
    // it had: the next save goes through.
    here.open(conn(), QStringLiteral("1001"));
    const qint64 before = here.version();
    EXPECT_THROW(conn().transaction([&] {
        here.save(conn(), [&] { note(conn(), "lost"); });
        EXPECT_NE(here.version(), before);
        throw db::Error(QStringLiteral("failed"));
    }),
                 db::Error);
    EXPECT_EQ(here.version(), before);
    EXPECT_EQ(notes(), 2);
    EXPECT_NO_THROW(here.save(conn(), [&] { note(conn(), "here"); }));
    EXPECT_EQ(notes(), 3);
    // ... and the claim object opened before it is refused too.
    EXPECT_THROW(there.save(*other, [] {}), ClaimChangedError);
}

TEST_P(OpenedClaimTest, TheOneClaimChangedMessage)
{
    ui::ScriptedPrompt prompt;
    suite::showClaimChanged(ClaimChangedError(QStringLiteral("Claim 1001 was saved at another workstation.")));
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].text,
              QStringLiteral("Claim 1001 was saved at another workstation. The claim is loaded again as it is stored now; enter your changes again and save."));
    EXPECT_EQ(prompt.requests()[0].title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Warning);
}

INSTANTIATE_DB_TEST(OpenedClaimTest);

} // namespace
