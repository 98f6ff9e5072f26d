// Purging of claims: the categories, tagging, and removing tagged claims for good, on both
// backends.
#include "admin/hospital/frmPurging.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Schema.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using admin::frmPurging;
using shared::Money;
using testing_support::DbTest;
using ui::Prompt;
using ui::ScriptedPrompt;

namespace {

// The day the window takes as today. The picker limits are checked against it, so the outcome does
// not depend on the real date. All seeded discharges lie before it.
const QDate kToday(2026, 3, 31);

// SetUp stores one claim for each category plus one outside the searched month, so a search by
// category should list exactly one known claim. A test opens window(), fills the grid with
// search(), clicks a button, and then checks three things: the prompts, the grid through listed(),
// and the database through claimRows() and logRows(). The grid is a snapshot, which some tests use
// by changing a claim in the database after the search.
class PurgingTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base opens the database and may skip the test. A skip returns from the base SetUp
        // alone, so the check after it keeps the inserts from running without a database.
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // Benefit 1,000.00 each (800.00 computed shares, 200.00 doctor's fee); payments with tax.
        claim("P1", "SANTOS", "ANA", QDate(2026, 2, 10), {{980, 20}});   // fully paid
        // Benefit 1,000.00 against 1,200.00 paid, so the claim is 200.00 over. P1 above reaches
        // exactly 1,000.00 only when its 20.00 tax is added to the 980.00 amount.
        claim("P2", "REYES", "BEN", QDate(2026, 2, 11), {{1200, 0}});    // paid beyond the benefit
        claim("P3", "CRUZ", "CARLA", QDate(2026, 2, 12), {{500, 0}});    // underpaid
        claim("P4", "DIAZ", "DAN", QDate(2026, 2, 13), {});              // denied
        conn().execute("UPDATE Medicare..tbMedPatient SET isDenied = 1 WHERE IDNum = 'P4'");
        // The underscore in the name is deliberate: it is a wildcard in SQL LIKE, and the search
        // cases need a name that holds it as a real character.
        claim("P5", "SAN_JOSE", "EVA", QDate(2026, 2, 14), {});          // tagged
        conn().execute("UPDATE Medicare..tbMedPatient SET ForPurging = 1 WHERE IDNum = 'P5'");
        // Paid in full like P1, with the same last name, but discharged in December. If the period
        // were ignored, it would turn up beside P1 in category 1.
        claim("P6", "SANTOS", "OLD", QDate(2025, 12, 1), {{1000, 0}});   // outside the period
    }
    // Stores a claim as one row each in the patient, benefit, doctor and diagnosis tables, one row
    // per payment, and one activity log row. A claim without payments therefore has 4 rows outside
    // the log, and P1 with its single payment has 5.
    void claim(const QString &id, const QString &last, const QString &first, const QDate &discharged, const QVector<QPair<int, int>> &payments)
    {
        auto &c = conn();
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, dcrdate) VALUES (?, ?, ?, ?, ?, ?)",
                  {id, "H" + id, last, first, QDateTime(discharged.addDays(-3), QTime(8, 0)), QDateTime(discharged, QTime(10, 0))});
        // The four shares add up to the 800.00 computed benefit: 300 + 250 + 150 + 100. Changing
        // one of them moves the claims between paid, underpaid and overpaid.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES (?, ?, ?, ?, ?)",
                  {id, Money::fromPesos(300).toVariant(), Money::fromPesos(250).toVariant(), Money::fromPesos(150).toVariant(),
                   Money::fromPesos(100).toVariant()});
        c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, MedicarePF) VALUES (?, 'D1', ?)", {id, Money::fromPesos(200).toVariant()});
        int order = 0;
        for (const auto &[amount, tax] : payments)
            c.execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES (?, ?, ?, ?, ?, ?)",
                      {id, ++order, "OR-" + id, QDateTime(discharged.addDays(20), QTime(0, 0)), Money::fromPesos(amount).toVariant(),
                       Money::fromPesos(tax).toVariant()});
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES (?, '1', 'PNEUMONIA')", {id});
        c.execute("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES ('CLERK01', 'Open Automatic Computation', ?, ?)",
                  {QDateTime(discharged, QTime(11, 0)), id});
    }
    // Opens the window on February 2026, the month of P1 to P5. The validation step is replaced by
    // one that notes its remark in asked and lets the action through. The lambda holds this
    // fixture, so the window must not outlive the test.
    std::unique_ptr<frmPurging> window(const QString &employee = QStringLiteral("CLERK01"))
    {
        auto w = std::make_unique<frmPurging>(conn(), employee, kToday);
        w->logic().validate = [this](const QString &remarks) {
            asked << remarks;
            return true;
        };
        w->DTstart->setDate(QDate(2026, 2, 1));
        w->DTend->setDate(QDate(2026, 2, 28));
        return w;
    }
    // Category and name are set before the click because the search reads both. The category is
    // the position in the combo box, not the purge type.
    void search(frmPurging &w, int category, const QString &name = {})
    {
        w.cmbPurging->setCurrentIndex(category);
        w.txtName->setText(name);
        QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    }
    // Reads one grid column from top to bottom. Column 2 holds the claim number, column 1 the tag
    // mark and column 4 the patient name. Each cell read must have an item, since it is used
    // without a null check.
    static QStringList listed(const frmPurging &w, int column = 2)
    {
        QStringList ids;
        for (int r = 0; r < w.gridPurging->rowCount(); ++r)
            ids << w.gridPurging->item(r, column)->text();
        return ids;
    }
    static void pick(frmPurging &w, const QString &id)
    {
        for (int r = 0; r < w.gridPurging->rowCount(); ++r)
            if (w.gridPurging->item(r, 2)->text() == id)
                w.gridPurging->setCurrentCell(r, 2);
    }
    // The claim's rows in every claim table of Medicare but the activity log.
    int claimRows(const QString &id)
    {
        int n = 0;
        // The tables come from the schema description, not from a list kept here, so a claim table
        // added there is counted too and a purge that leaves its rows behind fails the test.
        for (const db::schema::Table &t : db::schema::tables()) {
            if (t.database != QLatin1String("Medicare") || t.name == QLatin1String("tbMedLogs"))
                continue;
            for (const db::schema::Column &col : t.columns)
                if (col.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0)
                    n += conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1 WHERE %2 = ?").arg(t.name, col.name), {id}).toInt();
        }
        return n;
    }
    // Counted apart from claimRows() because the log is meant to outlive the claim.
    int logRows(const QString &id) { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = ?", {id}).toInt(); }

    // The remarks passed to validation, in order, from every window the test opened.
    QStringList asked;
};

TEST_P(PurgingTest, EachCategoryListsItsClaimsOfThePeriod)
{
    ScriptedPrompt prompt;
    auto w = window();
    EXPECT_EQ(w->cmbPurging->currentText(), "ALL ITEMS MARKED FOR PURGING");
    EXPECT_EQ(w->DTend->maximumDate(), kToday);
    EXPECT_EQ(w->DTstart->maximumDate(), kToday);
    // The report button is one employee's.
    EXPECT_TRUE(w->cmdReport->isHidden());
    EXPECT_FALSE(window(QStringLiteral("0397"))->cmdReport->isHidden());
    // A trailing space is enough to hide the button, so the employee number is compared exactly,
    // without trimming.
    EXPECT_TRUE(window(QStringLiteral("0397 "))->cmdReport->isHidden());
    // Besides one case per category, the names check the matching: "san_" finds SAN_JOSE whatever
    // the letter case, "san%" finds nothing because the percent sign is an ordinary character, and
    // "REY" finds nothing in category 1 because REYES is overpaid, so name and category must both
    // fit.
    struct Case {
        int category;
        const char *name;
        QStringList ids;
    } cases[] = {
        {0, "", {"P5"}}, {1, "", {"P1"}}, {2, "", {"P2"}}, {3, "", {"P3"}}, {4, "", {"P4"}},
        {0, "san_", {"P5"}}, {0, "san%", {}}, {1, "REY", {}},
    };
    for (const Case &c : cases) {
        // Drops the message of the case before, so that the texts compared below belong to this
        // search alone.
        prompt.clear();
        search(*w, c.category, QLatin1String(c.name));
        if (c.ids.isEmpty()) {
            EXPECT_EQ(prompt.texts(), QStringList{"No record found."}) << c.category << c.name;
            EXPECT_EQ(w->gridPurging->rowCount(), 0);
        } else {
            EXPECT_EQ(listed(*w), c.ids) << c.category << c.name;
        }
    }
    // The last case left the grid empty, so the tagged claim is listed again before its columns
    // are read.
    search(*w, 0);
    EXPECT_EQ(listed(*w, 1), QStringList{"*"});
    EXPECT_EQ(listed(*w, 4), QStringList{"SAN_JOSE, EVA"});
    // The first entry of the combo box has purge type 5, so the position and the type must not be
    // used for one another.
    EXPECT_EQ(w->logic().PurgeType(), 5);
}

TEST_P(PurgingTest, TagAndUntag)
{
    ScriptedPrompt prompt;
    auto w = window();
    search(*w, 1);
    // Answers are queued before the click, because the question is raised and answered while the
    // click is being handled.
    prompt.answer(Prompt::Answer::No);
    QTest::mouseClick(w->cmdTag, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), (QStringList{"Are sure you want to Tag/Untaged this record for purging?", "Cancelled"}));
    EXPECT_EQ(conn().scalar("SELECT ForPurging FROM Medicare..tbMedPatient WHERE IDNum = 'P1'").toInt(), 0);

    prompt.clear();
    prompt.answer(Prompt::Answer::Yes);
    // Return in the grid does the same as the Tag button. The row stays listed afterwards with its
    // mark, so the next click can act on it again.
    QTest::keyClick(w->gridPurging, Qt::Key_Return);
    EXPECT_EQ(listed(*w, 1), QStringList{"*"});
    EXPECT_EQ(conn().scalar("SELECT ForPurging FROM Medicare..tbMedPatient WHERE IDNum = 'P1'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT UpdateUserID FROM Medicare..tbMedPatient WHERE IDNum = 'P1'").toString(), "CLERK01");

    // The same action on a tagged claim takes the tag away, so one command and one question serve
    // both directions.
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdTag, Qt::LeftButton);
    EXPECT_EQ(listed(*w, 1), QStringList{""});
    EXPECT_EQ(conn().scalar("SELECT ForPurging FROM Medicare..tbMedPatient WHERE IDNum = 'P1'").toInt(), 0);
    // Three attempts give three remarks: validation also takes place for the attempt that was
    // answered No.
    EXPECT_EQ(asked, (QStringList{"Tag Selected", "Tag Selected", "Tag Selected"}));
}

TEST_P(PurgingTest, DeleteRemovesOnlyATaggedClaimFromEveryClaimTable)
{
    ScriptedPrompt prompt;
    auto w = window();
    const int otherRows = claimRows("P1");
    // The patient, benefit, doctor and diagnosis rows; P5 has no payments. This makes sure that
    // the count of 0 after the purge means rows were really removed.
    ASSERT_EQ(claimRows("P5"), 4);

    // An untagged row: nothing is asked, nothing removed.
    search(*w, 1);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(claimRows("P1"), otherRows);

    search(*w, 0);
    prompt.answer(Prompt::Answer::No);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), (QStringList{"Permanently delete this record?", "Cancelled"}));
    EXPECT_GT(claimRows("P5"), 0);

    prompt.clear();
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // The third text comes from the list being read again after the purge: P5 was the only tagged
    // claim, so nothing is left to show.
    EXPECT_EQ(prompt.texts(), (QStringList{"Permanently delete this record?", "SAN_JOSE, EVA was successfully deleted", "No record found."}));
    EXPECT_EQ(claimRows("P5"), 0);
    EXPECT_EQ(logRows("P5"), 2); // its history, and the purge itself
    EXPECT_EQ(claimRows("P1"), otherRows);
    EXPECT_EQ(asked.last(), "Delete (Purging)");
}

TEST_P(PurgingTest, AClaimUntaggedElsewhereIsKept)
{
    ScriptedPrompt prompt;
    auto w = window();
    // The grid now shows P5 as tagged and is not read again before the delete. The tag must
    // therefore be checked in the database at the moment of deletion.
    search(*w, 0);
    // Another workstation untags the claim after the list was read.
    conn().execute("UPDATE Medicare..tbMedPatient SET ForPurging = 0 WHERE IDNum = 'P5'");
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
    // The text at index 1 follows the question at index 0. value() gives an empty string when
    // there is no second text, so the comparison fails without a crash.
    EXPECT_EQ(prompt.texts().value(1), "SAN_JOSE, EVA was not deleted: the claim is no longer tagged for purging.");
    EXPECT_GT(claimRows("P5"), 0);
}

TEST_P(PurgingTest, DeleteAllCountsWhatItRemoved)
{
    ScriptedPrompt prompt;
    auto w = window();
    conn().execute("UPDATE Medicare..tbMedPatient SET ForPurging = 1 WHERE IDNum IN ('P1', 'P3')");
    search(*w, 0);
    QStringList tagged = listed(*w);
    // Sorted because the order of the rows in the grid is not what is checked here.
    tagged.sort();
    EXPECT_EQ(tagged, (QStringList{"P1", "P3", "P5"}));
    conn().execute("UPDATE Medicare..tbMedPatient SET ForPurging = 0 WHERE IDNum = 'P3'"); // untagged elsewhere
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDeleteAll, Qt::LeftButton);
    // Three claims were listed and P3 lost its tag afterwards, so 2 are removed and 1 is reported
    // as kept.
    EXPECT_EQ(prompt.texts().value(1), "2  Record Deleted!\n1 claim(s) no longer tagged for purging were kept.");
    EXPECT_EQ(claimRows("P1") + claimRows("P5"), 0);
    EXPECT_GT(claimRows("P3"), 0);
    EXPECT_GT(claimRows("P2"), 0);
    EXPECT_EQ(asked.last(), "Delete All");

    // Nothing tagged: the count is 0.
    search(*w, 1, QStringLiteral("XYZ"));
    // The empty search has just raised its own message. Without clearing it, the text at index 1
    // would not be the result of the deletion.
    prompt.clear();
    prompt.answer(Prompt::Answer::Yes);
    QTest::mouseClick(w->cmdDeleteAll, Qt::LeftButton);
    EXPECT_EQ(prompt.texts().value(1), "0  Record Deleted!");
}

// Runs each test of the fixture once per backend; the TEST_P bodies do not run without it.
INSTANTIATE_DB_TEST(PurgingTest);

} // namespace
