// The individual receipt date, on both backends.
#include "FollowUpFixture.h"

#include "claims/transmittal/frmPHICReceived.h"
#include "platform/db/Recordset.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QFrame>

using namespace followup_test;
using testing_support::DbTest;

namespace {

class PHICReceivedTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        seedFollowUp(conn());
    }
    // Reads one date column of a claim. A column name cannot be a bound parameter, so it is placed
    // in the statement text while the claim number is bound. A NULL comes back as an invalid date.
    QDateTime stored(const QString &id, const char *column)
    {
        return db::toDateTime(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {id}));
    }
};

// Opens each claim, checks the date it offers, then saves and checks the column written.
TEST_P(PHICReceivedTest, ClaimShowsItsStoredDateAndSavesTheRightColumn)
{
    struct Case {
        const char *id;
        bool refiled;
        QDate shown;       // Date Received at opening
        const char *column; // written by Save
    } cases[] = {
        {"A2", false, QDate(2026, 3, 12), "PHICReceived"},  // stored date shows (not today)
        {"A1", false, QDate(2026, 4, 2), "PHICReceived"},   // none stored: today
        {"A3", true, QDate(2026, 2, 20), "PHICRefiledReceived"},
    };
    for (const Case &k : cases) {
        frmPHICReceived w(conn());
        // Fixes today at 04/02, a date no seeded claim holds, so the fallback is distinguishable
        // from a stored date.
        w.today = [] { return QDate(2026, 4, 2); };
        QStringList asked;
        w.validate = [&](const QString &remarks) {
            asked << remarks;
            return true;
        };
        w.setIdNum(k.id);
        w.load();
        EXPECT_EQ(w.refiled(), k.refiled) << k.id;
        EXPECT_EQ(w.fraRefiled->isVisibleTo(&w), k.refiled) << k.id;
        EXPECT_EQ(w.dtpDateReceived->date(), k.shown) << k.id;
        // The two pickers get different dates, so the stored value also shows which picker was
        // read: 04/01 for a first filing, 03/30 for a refiled claim.
        w.dtpDateReceived->setDate(QDate(2026, 4, 1));
        w.dtpRefiledDateReceived->setDate(QDate(2026, 3, 30));
        // Kept so that a refiled claim can be shown to leave its first receipt date unchanged.
        const QDateTime before = stored(k.id, "PHICReceived");
        w.save();
        EXPECT_EQ(asked, QStringList{"Save PHIC Received"});
        if (k.refiled) {
            EXPECT_EQ(stored(k.id, "PHICRefiledReceived"), at(2026, 3, 30));
            EXPECT_EQ(stored(k.id, "PHICReceived"), before);
        } else {
            EXPECT_EQ(stored(k.id, "PHICReceived"), at(2026, 4, 1)) << k.id;
        }
    }
}

// A1 starts with no receipt date, so an invalid date after the refused save means that nothing was
// written.
TEST_P(PHICReceivedTest, ARefusedCodeStoresNothing)
{
    frmPHICReceived w(conn());
    w.validate = [](const QString &) { return false; };
    w.setIdNum("A1");
    w.load();
    w.save();
    EXPECT_FALSE(stored("A1", "PHICReceived").isValid());
}

INSTANTIATE_DB_TEST(PHICReceivedTest);

} // namespace
