// Drawing transmittal numbers: the counters by site and filing, the year roll, two workstations
// drawing at once, and the count of the numbers a date already carries.
#include "TransmittalFixture.h"

#include "server/Database.h"

#include <QTemporaryDir>
#include <QThread>

#include <set>
#include <thread>

using namespace transmittal_test;

namespace {

// Draws, counts and looks up transmittal numbers and compares both the returned value and what the
// tables hold afterwards. A test first sets the counter row in tbMedIndexNumber or stores
// transmitted claims, then sets the screen's options, then calls the number methods. The site
// comes from the shared hospital settings, so a change of site is followed by a new screen. The
// last test builds its own screens in two threads, each with its own connection, against one
// counter.
class TransmittalNumberingTest : public TransmittalFixture {};

TEST_P(TransmittalNumberingTest, DrawsFromTheSiteCounterAndAdvancesIt)
{
    struct Case {
        const char *site;
        bool refiled;
        int transType;        // 1 fee for service, 2 case rate, 5 neither
        const char *setSql;   // the counter before
        const char *number;   // drawn
        const char *column;   // the counter after
        const char *after;
        int yearAfter;
    };
    // The plain counters store the next number to give: 12 is drawn and 13 is left. The YOKRA
    // sequence stores the last one given, so 12 yields 2015-13, and it runs on over a year change
    // instead of starting again. A NULL counter draws an empty number and becomes 1; '0012' keeps
    // its zeros when drawn but advances to 13.
    const Case cases[] = {
        {"SAMPLE", false, 5, "TransNum = '12'", "12", "TransNum", "13", 2015},
        {"SAMPLE", false, 5, "TransNum = NULL", "", "TransNum", "1", 2015},
        {"SAMPLE", false, 5, "TransNum = '0012'", "0012", "TransNum", "13", 2015},
        {"SAMPLE", true, 5, "RefiledNum = '7'", "7", "RefiledNum", "8", 2015},
        {"KUVA", false, 1, "TransNum = '12'", "12", "TransNumFFS", "30", 2015},   // the split counters stay untouched
        {"KUVAs", false, 1, "TransNumFFS = '30'", "30", "TransNumFFS", "31", 2015},
        {"KUVAs", true, 2, "RefiledNumCaseRate = '60'", "60", "RefiledNumCaseRate", "61", 2015},
        {"KUVAs", false, 5, "TransNumFFS = '30'", "", "TransNumFFS", "30", 2015}, // neither choice: nothing drawn
        {"YOKRA", false, 5, "YearNow = 2015", "2015-13", "Sequence", "13", 2015},
        {"YOKRA", false, 5, "YearNow = 2014", "2015-13", "Sequence", "13", 2015},
        // The year roll carries the server's year, not the stored year plus one.
        {"YOKRA", false, 5, "YearNow = 2013", "2015-13", "Sequence", "13", 2015},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.site) + " " + k.setSql);
        // All counters are put back first, and the six TransNum and RefiledNum columns hold
        // different values, so a draw from the wrong column shows.
        conn().execute("UPDATE Medicare..tbMedIndexNumber SET TransNum = '12', RefiledNum = '5', TransNumFFS = '30', RefiledNumFFS = '40', "
                       "TransNumCaseRate = '50', RefiledNumCaseRate = '60', Sequence = '12', YearNow = 2015");
        conn().execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET ") + QLatin1String(k.setSql));
        shared::hospital().ClientName = QLatin1String(k.site);
        screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
        screen_->opt.refiled = k.refiled;
        screen_->opt.transTypeOption = k.transType;
        EXPECT_EQ(screen_->TransNumber().trimmed(), QLatin1String(k.number));
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Medicare..tbMedIndexNumber").arg(QLatin1String(k.column))), QLatin1String(k.after));
        EXPECT_EQ(conn().scalar("SELECT YearNow FROM Medicare..tbMedIndexNumber").toInt(), k.yearAfter);
        if (QLatin1String(k.site) == QLatin1String("SAMPLE") && !k.refiled)
            EXPECT_EQ(text("SELECT RefiledNum FROM Medicare..tbMedIndexNumber"), "5");
    }
}

TEST_P(TransmittalNumberingTest, CountsTheNumbersTheDateCarriesForItsClassAndProgramme)
{
    // Numbers are counted, not claims: 1001 and 1002 share 12, so the first count is 2 (12 and
    // 13). With programmeOption 0 only number 15 of programme H remains, which gives 1. The last
    // date, 2 July, has no claims and gives 0.
    const QDate day(2015, 6, 30);
    transmitted("1001", day, "12");
    transmitted("1002", day, "12");
    transmitted("1003", day, "13");
    transmitted("1004", day, "14", 2);        // another patient class
    transmitted("1005", day, "15", 1, "H");   // another programme
    transmitted("1006", day.addDays(1), "16");
    screen_->opt.transDate = day;
    screen_->opt.typeIndex = 0;
    screen_->opt.patientClassOption = 0;
    EXPECT_EQ(screen_->CheckTransmittalNum(), 2);
    screen_->opt.programmeOption = 0;
    EXPECT_EQ(screen_->CheckTransmittalNum(), 1);
    screen_->opt.programmeOption = -1;
    screen_->opt.transDate = day.addDays(2);
    EXPECT_EQ(screen_->CheckTransmittalNum(), 0);
}

TEST_P(TransmittalNumberingTest, LooksUpAClaimsNumbers)
{
    transmitted("1001", QDate(2015, 1, 2), "  ");
    conn().execute("UPDATE Medicare..tbMedPatient SET RefiledNum = '9', IndexNumber = 'IX-1' WHERE IDNum = '1001'");
    EXPECT_FALSE(screen_->GetClaimTransmittalNum("1001")); // blanks are no number
    EXPECT_EQ(screen_->GetTransmittalNum("1001"), "  ");   // but the look-up keeps them
    EXPECT_EQ(screen_->strTransmittalNum, "  ");
    // With refiled set, the check reads RefiledNum, here 9, instead of the blank TransmittalNum.
    // Spaces round the claim number do not matter, and an unknown claim gives false.
    screen_->opt.refiled = true;
    EXPECT_TRUE(screen_->GetClaimTransmittalNum(" 1001 "));
    EXPECT_FALSE(screen_->GetClaimTransmittalNum("9999"));
    screen_->LoadClaimIndexNumber("1001");
    EXPECT_EQ(screen_->strIndexNumber, "IX-1");
    screen_->opt.transDate = QDate(2015, 1, 15);
    // The number is the transmittal date and a three-digit count, and calling the method again
    // moves on to 002.
    EXPECT_EQ(screen_->NewIndexNumber(), "20150115-001");
    EXPECT_EQ(screen_->NewIndexNumber(), "20150115-002");
}

INSTANTIATE_DB_TEST(TransmittalNumberingTest);

// Two workstations draw numbers at the same moment: no number is given twice and the counter
// advances by the numbers drawn.
class TwoWorkstationsDrawTest : public testing_support::DbTest {};

TEST_P(TwoWorkstationsDrawTest, NoNumberIsGivenTwice)
{
    QTemporaryDir folder;
    QString cs;
    // Both threads must reach one database through a connection string. SQLite gets a new one in
    // the folder, with its schema created here; the other backend uses the fixture's own.
    if (GetParam() == db::Backend::SQLite) {
        ASSERT_TRUE(folder.isValid());
        cs = QStringLiteral("sqlite:") + folder.path();
        auto setup = db::Connection::connect(cs);
        server::createSchema(*setup);
        setup->execute("UPDATE Medicare..tbMedIndexNumber SET TransNum = '100', RefiledNum = '1'");
    } else {
        cs = conn().ConnectionString();
        conn().execute("UPDATE Medicare..tbMedIndexNumber SET TransNum = '100', RefiledNum = '1'");
    }
    shared::hospital() = shared::HospitalSettings();
    constexpr int kDraws = 25;
    std::vector<QString> drawn[2];
    std::string errors[2];
    auto workstation = [&](int w) {
        // An exception leaving a thread's function would end the whole program, so a database
        // error is kept as text and asserted after the joins.
        try {
            auto c = db::Connection::connect(cs);
            suite::ClaimLibrary claims(c.get());
            suite::MembershipTypeLibrary types;
            types.setConnection(c.get());
            transmittal_test::FakeWindows windows;
            TransmittalReport screen(*c, shared::hospital(), claims, types, windows);
            for (int i = 0; i < kDraws; ++i)
                drawn[w].push_back(screen.TransNumber());
        } catch (const db::Error &e) {
            errors[w] = e.message().toStdString();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_EQ(errors[0], "");
    ASSERT_EQ(errors[1], "");
    // The set drops duplicates, so 2 x 25 draws leave 50 entries only if no number came twice. The
    // counter must then stand at 100 + 50 = 150.
    std::set<QString> all(drawn[0].begin(), drawn[0].end());
    all.insert(drawn[1].begin(), drawn[1].end());
    EXPECT_EQ(all.size(), size_t(2 * kDraws));
    auto check = db::Connection::connect(cs);
    EXPECT_EQ(check->scalar("SELECT TransNum FROM Medicare..tbMedIndexNumber").toString(), QString::number(100 + 2 * kDraws));
}

INSTANTIATE_DB_TEST(TwoWorkstationsDrawTest);

} // namespace
