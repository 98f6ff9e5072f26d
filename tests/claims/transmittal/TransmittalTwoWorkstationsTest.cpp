// Two clerks at two workstations generate from the same loaded batch: a claim numbered at one is
// neither numbered again nor counted at the other, also when both generate at the same moment; the
// batch window's Generate and allocation likewise.
#include "TransmittalFixture.h"

#include "claims/transmittal/TransmittalByBatch.h"
#include "platform/suite/OpenedClaim.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace transmittal_test;

namespace {

class TransmittalTwoWorkstationsTest : public TransmittalFixture {
protected:
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        TransmittalFixture::SetUp();
        if (IsSkipped())
            return;
        prepare(*screen_);
        other_ = workstation();
        otherClaims_ = std::make_unique<suite::ClaimLibrary>(other_.get());
        otherTypes_ = std::make_unique<suite::MembershipTypeLibrary>();
        otherTypes_->setConnection(other_.get());
        otherScreen_ = std::make_unique<TransmittalReport>(*other_, shared::hospital(), *otherClaims_, *otherTypes_, otherWindows_);
        otherScreen_->employeeCode = QStringLiteral("E02");
        prepare(*otherScreen_);
    }
    void TearDown() override
    {
        otherScreen_.reset();
        otherClaims_.reset();
        otherTypes_.reset();
        other_.reset();
        TransmittalFixture::TearDown();
    }
    std::unique_ptr<db::Connection> workstation() const
    {
        auto c = otherWorkstation();
        c->setFixedNow(QDateTime(day(), QTime(9, 0)));
        return c;
    }
    static QDate day() { return QDate(2015, 1, 15); }
    static void prepare(TransmittalReport &s)
    {
        s.opt.typeIndex = 0;
        s.opt.typeText = "SSS";
        s.opt.transDate = day();
        s.opt.patientClassOption = 0;
    }

    // Claim 602 recorded earlier that day without a number (No to the number); claims 601 and 603
    // computed, not yet staged.
    void recordUnnumbered(ui::ScriptedPrompt &prompts)
    {
        claim("602");
        stage("602");
        batchOf({"602"});
        screen_->strBatchMode = "";
        prompts.answer(ui::Prompt::Answer::No);
        screen_->generate();
        ASSERT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '602'").isNull());
        windows_.letters.clear();
        prompts.clear();
        claim("601");
        claim("603");
    }
    // A clerk opens the screen: the batch with 602 loads, and the clerk adds a claim to it
    // ("another batch?" No).
    static void loadAndAdd(TransmittalReport &screen, const QString &id, ui::ScriptedPrompt &prompts)
    {
        screen.LoadList(day(), "1", false);
        ASSERT_EQ(screen.grid.text(1, 1), "602");
        screen.txtAdmNum = id;
        prompts.answer(ui::Prompt::Answer::No);
        screen.add();
        ASSERT_EQ(screen.grid.text(2, 1), id);
    }
    QString number(const char *id) { return text("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {QLatin1String(id)}); }
    // Each number given once, each claim in one letter: 601 and 602 under 12 (the first
    // generation), 603 alone under 13.
    void expectEachClaimInOneLetter()
    {
        EXPECT_EQ(number("601"), "12");
        EXPECT_EQ(number("602"), "12") << "numbered once, by the first generation";
        EXPECT_EQ(number("603"), "13");
        ASSERT_EQ(windows_.letters.size(), 1);
        ASSERT_EQ(otherWindows_.letters.size(), 1);
        EXPECT_EQ(windows_.letters.first().TransmittalNum, "12");
        EXPECT_EQ(windows_.letters.first().StartCount, "2");
        EXPECT_EQ(otherWindows_.letters.first().TransmittalNum, "13");
        EXPECT_EQ(otherWindows_.letters.first().StartCount, "1");
        EXPECT_EQ(text("SELECT TransNum FROM Medicare..tbMedIndexNumber"), "14");
        EXPECT_EQ(text("SELECT UserID FROM Medicare..tbMedTransmittal WHERE IDNum = '602'"), "E01") << "recorded by the letter that counts it";
    }

    std::unique_ptr<db::Connection> other_;
    std::unique_ptr<suite::ClaimLibrary> otherClaims_;
    std::unique_ptr<suite::MembershipTypeLibrary> otherTypes_;
    FakeWindows otherWindows_;
    std::unique_ptr<TransmittalReport> otherScreen_;
};

const QString kAskNumber = QStringLiteral("Do you want to create Transmittal Number?");
const QString kLeftOut = QStringLiteral("Claim 602 was not transmitted again: it was given transmittal number 12 at another workstation after this "
                                        "screen showed it, so it stays in that number's letter.");

TEST_P(TransmittalTwoWorkstationsTest, AClaimNumberedAtOneIsLeftOutAtTheOtherWithItsReason)
{
    ui::ScriptedPrompt prompts;
    ASSERT_NO_FATAL_FAILURE(recordUnnumbered(prompts));
    ASSERT_NO_FATAL_FAILURE(loadAndAdd(*screen_, "601", prompts));
    ASSERT_NO_FATAL_FAILURE(loadAndAdd(*otherScreen_, "603", prompts));
    prompts.clear();
    prompts.answer(ui::Prompt::Answer::Yes);
    screen_->generate();
    EXPECT_EQ(prompts.texts(), QStringList{kAskNumber});
    prompts.clear();
    prompts.answer(ui::Prompt::Answer::Yes);
    otherScreen_->generate();
    EXPECT_EQ(prompts.texts(), (QStringList{kAskNumber, kLeftOut}));
    expectEachClaimInOneLetter();
}

// The first clerk's generation holds its save open, half-way, when the second's starts: the second
// waits for it and then leaves out the claim it numbered.
TEST_P(TransmittalTwoWorkstationsTest, GeneratingAtTheSameMomentNumbersAClaimOnce)
{
    ui::ScriptedPrompt prompts;
    ASSERT_NO_FATAL_FAILURE(recordUnnumbered(prompts));
    ASSERT_NO_FATAL_FAILURE(loadAndAdd(*otherScreen_, "603", prompts));
    prompts.clear();
    std::atomic<bool> halfWay{false};
    ProcedureSpy insert("Medic_InsertTransmittal");
    insert.failWhen = [&](const QVariantList &a) {
        if (a.value(1).toString() == "E01" && a.value(0).toString() == "601") {
            halfWay = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return false;
    };
    std::string error;
    // The first clerk's workstation, in a thread of its own with its own connection.
    std::thread first([&] {
        try {
            auto c = workstation();
            suite::ClaimLibrary claims(c.get());
            suite::MembershipTypeLibrary types;
            types.setConnection(c.get());
            TransmittalReport screen(*c, shared::hospital(), claims, types, windows_);
            screen.employeeCode = QStringLiteral("E01");
            prepare(screen);
            loadAndAdd(screen, "601", prompts);
            prompts.answer(ui::Prompt::Answer::Yes);
            screen.generate();
        } catch (const db::Error &e) {
            error = e.message().toStdString();
        }
        halfWay = true;
    });
    while (!halfWay)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    prompts.answer(ui::Prompt::Answer::Yes);
    otherScreen_->generate();
    first.join();
    ASSERT_EQ(error, "");
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to create another batch?", kAskNumber, kAskNumber, kLeftOut}));
    expectEachClaimInOneLetter();
}

// Claim 602 carries number 12; both clerks load its batch, one adds 601, the other 603, and both
// generate: the first letter counts 602 and 601 under 12; the second generation is refused, naming
// what number 12 holds now, with nothing written and the list read again with the clerk's added
// claim kept, so that no letter of number 12 misses a claim the number holds.
TEST_P(TransmittalTwoWorkstationsTest, ANumberedBatchContinuedAtBothCountsEachClaimInOneLetter)
{
    ui::ScriptedPrompt prompts;
    claim("602");
    stage("602");
    batchOf({"602"});
    screen_->strBatchMode = "";
    prompts.answer(ui::Prompt::Answer::Yes);
    screen_->generate();
    ASSERT_EQ(number("602"), "12");
    windows_.letters.clear();
    claim("601");
    claim("603");
    prompts.clear();
    ASSERT_NO_FATAL_FAILURE(loadAndAdd(*screen_, "601", prompts));
    ASSERT_NO_FATAL_FAILURE(loadAndAdd(*otherScreen_, "603", prompts));
    prompts.clear();
    screen_->generate();
    EXPECT_EQ(prompts.texts(), QStringList{}) << "a numbered batch asks no number";
    otherScreen_->generate();
    EXPECT_EQ(prompts.texts(), QStringList{"Another workstation saved Transmittal number 12 after this window showed it, so your changes "
                                           "were not saved: the list of its claims is now \"601, 602\". It is shown again as stored now; make "
                                           "your changes again and save."});
    EXPECT_EQ(number("601"), "12");
    EXPECT_EQ(number("602"), "12");
    EXPECT_EQ(number("603"), "") << "nothing written by the refused generation";
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "12");
    EXPECT_EQ(windows_.letters.first().StartCount, "2");
    EXPECT_TRUE(otherWindows_.letters.isEmpty());
    EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = '603'"), "0");
    // Read again, the batch shows what number 12 holds now, and under it the claim this clerk
    // added, still staged: Generate again counts all three in number 12's letter.
    QStringList shown;
    for (int r = 1; r < otherScreen_->grid.rows(); ++r)
        if (!otherScreen_->grid.text(r, 1).trimmed().isEmpty())
            shown << otherScreen_->grid.text(r, 1).trimmed();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>({"601", "602", "603"}));
    EXPECT_EQ(shown.value(2), "603") << "the added claim under the batch";
    prompts.clear();
    otherScreen_->generate();
    EXPECT_EQ(prompts.texts(), QStringList{});
    EXPECT_EQ(number("603"), "12");
    ASSERT_EQ(otherWindows_.letters.size(), 1);
    EXPECT_EQ(otherWindows_.letters.first().TransmittalNum, "12");
    EXPECT_EQ(otherWindows_.letters.first().StartCount, "3");
}

// A claim's window showed claim 601 before the other clerk's Generate transmitted it under a new
// number (a write at once, no save of the claim): the window's save is refused naming the number,
// writes nothing, and the number stands.
TEST_P(TransmittalTwoWorkstationsTest, AClaimWindowOpenedBeforeTheClaimWasTransmittedElsewhereIsRefused)
{
    ui::ScriptedPrompt prompts;
    claim("601");
    suite::OpenedClaim shown;
    shown.open(conn(), QStringLiteral("601"));
    stage("601", QStringLiteral("E02"));
    otherScreen_->ClearGrid();
    otherScreen_->grid.setText(1, 1, QStringLiteral("601"));
    otherScreen_->grid.addRow();
    otherScreen_->grid.numberRows();
    otherScreen_->strBatchMode = QStringLiteral("NEW");
    prompts.answer(ui::Prompt::Answer::Yes);
    otherScreen_->generate();
    ASSERT_EQ(number("601"), "12") << prompts.texts().join('|').toStdString();
    QString refusal;
    try {
        shown.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET FirstName = 'PEDRO' WHERE IDNum = '601'"); });
    } catch (const suite::ClaimChangedError &e) {
        refusal = suite::claimChangedText(e);
    }
    EXPECT_TRUE(refusal.contains("the transmittal number is now \"12\"")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("after this window showed it, so your changes were not saved")) << refusal.toStdString();
    EXPECT_EQ(text("SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = '601'"), "JUAN");
    EXPECT_EQ(number("601"), "12");
}

// The batch window: yesterday's numbers 7 (claims 1001, 1002 and 1004) and 8 (1003), and 2004B
// transmitted without a number.
class BatchWindowTwoWorkstationsTest : public TransmittalTwoWorkstationsTest {
protected:
    static QDate yesterday() { return day().addDays(-1); }
    void SetUp() override
    {
        TransmittalTwoWorkstationsTest::SetUp();
        if (IsSkipped())
            return;
        shared::hospital().IsAllowDeleteTransmittal = true;
        for (const auto &[id, num] : {std::pair{"1001", "7"}, {"1002", "7"}, {"1004", "7"}, {"1003", "8"}, {"2004B", ""}})
            transmitted(QLatin1String(id), yesterday(), QLatin1String(num));
        conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 'P1'");
    }
    // The window as the transmittal screen opens it, at this workstation (E01) or the other (E02).
    std::unique_ptr<TransmittalByBatch> window(bool here)
    {
        BatchRequest r;
        r.MedicType = 0;
        r.TransDate = yesterday();
        r.PatientType = 1;
        r.BatchType = "O";
        auto w = here ? std::make_unique<TransmittalByBatch>(conn(), shared::hospital(), *claims_, *types_, windows_, r)
                      : std::make_unique<TransmittalByBatch>(*other_, shared::hospital(), *otherClaims_, *otherTypes_, otherWindows_, r);
        w->employeeCode = here ? "E01" : "E02";
        w->load();
        return w;
    }
    static int rowOf(const TransmittalGrid &g, const QString &text)
    {
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 1).trimmed() == text)
                return r;
        return 0;
    }
    static QStringList claimsOf(const TransmittalGrid &g)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.text(r, 1);
        return out;
    }
};

// The other workstation opens the batch window on number 7. Here a claim of 7 is then taken out
// of it, or taken out and transmitted again under a new number. The other's Generate leaves that
// claim out, saying why: it is recorded and counted only in the letter of the number it carries.
TEST_P(BatchWindowTwoWorkstationsTest, GenerateLeavesOutAClaimThatLeftTheNumberSinceTheListWasRead)
{
    ui::ScriptedPrompt prompts;
    const struct {
        const char *id;
        bool transmittedAgain;
        QStringList listed, listedAfter; // the other's list of number 7 before and after
        const char *count, *message, *number;
    } cases[] = {
        {"1002", false, {"1001", "1002", "1004"}, {"1001", "1004"}, "2",
         "Claim 1002 was not transmitted again: it was taken out of transmittal number 7 at another workstation after this screen showed it.", ""},
        {"1004", true, {"1001", "1004"}, {"1001"}, "1",
         "Claim 1004 was not transmitted again: it was given transmittal number 12 at another workstation after this screen showed it, so it "
         "stays in that number's letter.",
         "12"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.id);
        const QString id = QLatin1String(k.id);
        auto theirs = window(false);
        ASSERT_EQ(claimsOf(theirs->grdTransmittalList), k.listed);
        // Here: the claim excluded from 7 in the batch window, then perhaps added to a new batch
        // and generated under a new number.
        auto mine = window(true);
        prompts.answer(ui::Prompt::Answer::Yes);
        mine->exclude(rowOf(mine->grdTransmittalList, id));
        ASSERT_EQ(number(k.id), "");
        if (k.transmittedAgain) {
            // Staged by the screen, then generated as a new batch of that claim.
            screen_->txtAdmNum = id;
            screen_->add();
            ASSERT_EQ(text("SELECT UserID FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}), "E01");
            batchOf({id});
            screen_->generate();
            ASSERT_EQ(number(k.id), k.number);
            ASSERT_EQ(windows_.letters.size(), 1);
        }
        prompts.clear();
        otherWindows_.letters.clear();
        theirs->generate();
        EXPECT_EQ(prompts.texts(), QStringList{QLatin1String(k.message)});
        ASSERT_EQ(otherWindows_.letters.size(), 1);
        EXPECT_EQ(otherWindows_.letters.first().TransmittalNum, "7");
        EXPECT_EQ(otherWindows_.letters.first().StartCount, k.count);
        EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE UserID = 'E02'"), k.count) << "the letter's rows";
        EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = ? AND UserID = 'E02'", {id}), "0");
        EXPECT_EQ(number(k.id), k.number);
        EXPECT_EQ(claimsOf(theirs->grdTransmittalList), k.listedAfter) << "the list read again";
    }
}

// Both workstations' allocation tabs list 2004B without a number. Here it is given number 8; the
// other then gives it number 7: refused, saying why, and 2004B keeps 8.
TEST_P(BatchWindowTwoWorkstationsTest, AllocationLeavesOutAClaimNumberedSinceTheListWasRead)
{
    ui::ScriptedPrompt prompts;
    auto theirs = window(false);
    auto mine = window(true);
    ASSERT_EQ(claimsOf(theirs->grdTransmittalList2), QStringList{"2004B"});
    mine->tickNumber(rowOf(mine->grdBatch2, "8"));
    mine->tickClaim(rowOf(mine->grdTransmittalList2, "2004B"));
    mine->update();
    ASSERT_EQ(number("2004B"), "8");
    theirs->tickNumber(rowOf(theirs->grdBatch2, "7"));
    theirs->tickClaim(rowOf(theirs->grdTransmittalList2, "2004B"));
    theirs->update();
    EXPECT_EQ(prompts.texts(), QStringList{"Claim 2004B was not given number 7: it was given transmittal number 8 at another workstation after "
                                           "this screen showed it, so it stays in that number's letter."});
    EXPECT_EQ(number("2004B"), "8");
    EXPECT_EQ(claimsOf(theirs->grdTransmittalList), (QStringList{"1001", "1002", "1004"}));
    EXPECT_FALSE(theirs->allocationTabEnabled);
}

// The batch window's writes, at once and without a save of the claim, at the other workstation:
// a claim's window that showed the claim before is refused naming the change, writes nothing,
// and the other workstation's change stands.
TEST_P(BatchWindowTwoWorkstationsTest, AClaimWindowOpenedBeforeTheBatchWindowWroteTheClaimIsRefused)
{
    ui::ScriptedPrompt prompts;
    const struct {
        const char *road;
        const char *id;
        std::function<void(TransmittalByBatch &)> there;
        const char *named, *numberThen;
    } cases[] = {
        {"a number allocated", "2004B",
         [](TransmittalByBatch &w) {
             w.tickNumber(rowOf(w.grdBatch2, "8"));
             w.tickClaim(rowOf(w.grdTransmittalList2, "2004B"));
             w.update();
         },
         "the transmittal number is now \"8\"", "8"},
        {"taken out of its number", "1002",
         [&prompts](TransmittalByBatch &w) {
             prompts.answer(ui::Prompt::Answer::Yes);
             w.exclude(rowOf(w.grdTransmittalList, "1002"));
         },
         "the transmittal number is now empty", ""},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.road);
        const QString id = QLatin1String(k.id);
        suite::OpenedClaim shown;
        shown.open(conn(), id);
        const QString firstName = text("SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = ?", {id});
        {
            auto theirs = window(false);
            k.there(*theirs);
        }
        ASSERT_EQ(number(k.id), k.numberThen) << prompts.texts().join('|').toStdString();
        QString refusal;
        try {
            shown.save(conn(), [&] { conn().execute("UPDATE Medicare..tbMedPatient SET FirstName = 'PEDRO' WHERE IDNum = ?", {id}); });
        } catch (const suite::ClaimChangedError &e) {
            refusal = suite::claimChangedText(e);
        }
        EXPECT_TRUE(refusal.contains(QLatin1String(k.named))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("after this window showed it, so your changes were not saved")) << refusal.toStdString();
        EXPECT_EQ(text("SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}), firstName);
        EXPECT_EQ(number(k.id), k.numberThen);
    }
}

INSTANTIATE_DB_TEST(TransmittalTwoWorkstationsTest);
INSTANTIATE_DB_TEST(BatchWindowTwoWorkstationsTest);

} // namespace
