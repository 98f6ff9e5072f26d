// Two clerks at two workstations generate from the same loaded batch: a claim numbered at one is
// neither numbered again nor counted at the other, also when both generate at the same moment.
#include "TransmittalFixture.h"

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

INSTANTIATE_DB_TEST(TransmittalTwoWorkstationsTest);

} // namespace
