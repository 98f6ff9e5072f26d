// Case-rate terms: their numbers, the save's checks, the window's deletion under the access
// code, and the hours a case rate requires of a patient's age.
#include "admin/caserates/CaseRateTerms.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/PatientLookups.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace admin::caserates;

namespace {

// Tests case-rate terms from the stored rows up to the window. The helpers add terms through
// CaseRateTerms and read their numbers straight from the table, so a test sees what was really
// written and not only what a save reported. The tests go from numbering and refusals to the hours
// looked up for an age, and end with the window driven by clicks and keys, its prompts answered by
// a script and its access-code check replaced by a callback.
class CaseRateTermsTest : public testing_support::DbTest {
protected:
    QStringList numbers(const QString &code = QStringLiteral("J18.9"))
    {
        QStringList out;
        const db::Recordset stored = conn().open("SELECT TermNum FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ? ORDER BY TermNum", {code});
        for (const QVariantList &r : stored.rows())
            out << r[0].toString();
        return out;
    }
    // The closing 0 asks for a new term; an update passes the number of the term instead.
    TermResult add(const char *condition, const char *age, const char *hours, bool active = true, const char *code = "J18.9")
    {
        return terms().save(QString::fromLatin1(code), QString::fromLatin1(condition), QString::fromLatin1(age), QString::fromLatin1(hours), active, 0);
    }
    // A fresh object for each call, so nothing held in one can carry over to the next: the tests
    // rest on the table alone.
    CaseRateTerms terms() { return CaseRateTerms(conn()); }
};

TEST_P(CaseRateTermsTest, NumbersGoOnFromTheHighestStanding)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(add("Above", "10", "24").message, "Successfully Added!");
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    // Removing 2 leaves a gap that is not filled: the highest left is 3, so the next term gets 4.
    terms().remove(QStringLiteral("J18.9"), QStringLiteral("2"));
    add("Below", "5", "48");
    EXPECT_EQ(numbers(), (QStringList{"1", "3", "4"}));
    // Here the highest itself goes, so 4 is given again. A term number is therefore not unique
    // over time.
    terms().remove(QStringLiteral("J18.9"), QStringLiteral("4"));
    add("Only", "7", "48");
    EXPECT_EQ(numbers(), (QStringList{"1", "3", "4"}));
    // Each code has its own run of numbers: A09 starts at 1 although J18.9 has reached 4.
    EXPECT_EQ(numbers(QStringLiteral("A09")), QStringList{});
    add("All", "", "24", true, "A09");
    EXPECT_EQ(numbers(QStringLiteral("A09")), QStringList{"1"});
    // The list as the window shows it.
    const db::Recordset list = terms().LoadTerms(QStringLiteral("A09"), QStringLiteral("ICD"));
    ASSERT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(db::valueText(list.valueAt(0, 1)), "") << "All keeps no age";
    EXPECT_EQ(db::valueText(list.valueAt(0, 2)), "All");
    EXPECT_EQ(db::valueText(list.valueAt(0, 4)), "Active");
}

TEST_P(CaseRateTermsTest, TheSaveRefusesWhatIsNotATerm)
{
    const QString missing = QStringLiteral("Please fill out necessary fields");
    // The age and hours are read by the program's one reader: a refusal names the box, whose
    // focus it asks for. A NUL typed between two digits is no whole number.
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    struct Case {
        QString condition, age, hours;
        QString message;
        QString box;
    };
    // An empty age or hours counts as not filled in, while an age of blanks gets past that check
    // and is refused by the range message. The condition must match the list in case too: "above"
    // is refused. Only refusals about a number name a box.
    const Case cases[] = {
        {"Above", "", "24", "Please fill out necessary fields", ""},
        {"Above", "10", "", "Please fill out necessary fields", ""},
        {"", "10", "24", "Please fill out necessary fields", ""},
        {"above", "10", "24", "Please pick the condition from the list: Above, Below, Only or All.", ""},
        {"Below", "   ", "24", "Age must be a whole number from 0 to 150.", "txtAge"},
        {"Below", "1.5", "24", "Age: \"1.5\" is not a whole number.", "txtAge"},
        {"Below", nul, "24", "Age: \"1?2\" is not a whole number.", "txtAge"},
        {"Below", "151", "24", "Age must be a whole number from 0 to 150.", "txtAge"},
        {"Only", "4", "twelve", "Hours: \"twelve\" is not a whole number.", "txtHours"},
        {"Only", "4", nul, "Hours: \"1?2\" is not a whole number.", "txtHours"},
        {"Only", "4", "-3", "Hours must be a whole number from 0 to 2147483647.", "txtHours"},
    };
    for (const Case &k : cases) {
        const TermResult r = terms().save(QStringLiteral("J18.9"), k.condition, k.age, k.hours, true, 0);
        EXPECT_FALSE(r.done) << qPrintable(k.condition + "/" + k.age + "/" + k.hours);
        EXPECT_EQ(r.message, k.message);
        EXPECT_EQ(r.box, k.box);
    }
    // A code of blanks counts as missing, just like an empty one.
    EXPECT_EQ(terms().save(QStringLiteral("  "), QStringLiteral("All"), {}, QStringLiteral("24"), true, 0).message, missing);
    EXPECT_TRUE(numbers().isEmpty());
    // An update of a term deleted meanwhile stores nothing and says so.
    add("Above", "10", "24");
    // The table was empty, so the term just added has number 1, the one the update below asks for.
    terms().remove(QStringLiteral("J18.9"), QStringLiteral("1"));
    const TermResult r = terms().save(QStringLiteral("J18.9"), QStringLiteral("Below"), QStringLiteral("3"), QStringLiteral("24"), true, 1);
    EXPECT_FALSE(r.done);
    // The stale flag sets this refusal apart from one for bad input: the entry was valid, but its
    // row is gone.
    EXPECT_TRUE(r.stale);
    EXPECT_EQ(r.message, "Term 1 of J18.9 no longer exists: it was deleted at another workstation. Nothing was saved.");
    EXPECT_TRUE(numbers().isEmpty());
}

// Above and Below leave out their own age. Age 60 meets term 2 and gets 48, but 59 is not above 59
// and falls to All, 25. Age 4 gets 30 from term 4, as term 1 with its 72 hours is not in force;
// age 5 is not below 5 and gets 25. All stands last because it meets every age and would otherwise
// hide the terms after it.
TEST_P(CaseRateTermsTest, HoursComeFromTheFirstTermInForceThatTheAgeMeets)
{
    add("Below", "5", "72", false); // 1: not in force
    add("Above", "59", "48");       // 2
    add("Only", "30", "36");        // 3
    add("Below", "5", "30");        // 4
    add("All", "", "25");           // 5
    struct Case {
        int age, hours;
    };
    const Case cases[] = {{60, 48}, {59, 25}, {30, 36}, {4, 30}, {5, 25}, {0, 30}, {45, 25}};
    for (const Case &k : cases)
        EXPECT_EQ(shared::GetCaseRateConditionHours(QStringLiteral("J18.9"), k.age), k.hours) << k.age;
    // No term in force for the code: 24.
    add("Above", "1", "99", false, "A09");
    EXPECT_EQ(shared::GetCaseRateConditionHours(QStringLiteral("A09"), 40), 24);
    EXPECT_EQ(shared::GetCaseRateConditionHours(QStringLiteral("N39.0"), 40), 24);
}

// The list opens with every heading whole over its column ("Hours" over hours of two digits).
TEST_P(CaseRateTermsTest, TheListOpensWithItsHeadingsWhole)
{
    add("Above", "10", "24");
    add("All", "", "48");
    frmCaserateTerms w(conn());
    w.setCCode(QStringLiteral("J18.9"));
    w.setCaseType(QStringLiteral("ICD"));
    w.show();
    const QHeaderView *h = w.flxCaseRateTerms->horizontalHeader();
    ASSERT_EQ(h->count(), 6);
    // The check starts at column 1; the first column is left out. The size hint is the width a
    // heading needs to be shown whole.
    for (int c = 1; c < h->count(); ++c)
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << w.flxCaseRateTerms->horizontalHeaderItem(c)->text().toStdString();
}

TEST_P(CaseRateTermsTest, WindowAddsUpdatesAndDeletesUnderTheAccessCode)
{
    ui::ScriptedPrompt prompt;
    frmCaserateTerms w(conn());
    int asked = 0;
    bool validated = true;
    // Takes the place of the access-code dialog: it counts how often the window asks and returns
    // what the test has set in validated.
    w.validate = [&](const QString &remarks) {
        ++asked;
        EXPECT_EQ(remarks, "Delete Term/Condition");
        return validated;
    };
    // The blanks round the code are deliberate: the rows are looked up below under "J18.9", so the
    // window has to trim it before saving.
    w.setCCode(QStringLiteral(" J18.9 "));
    w.setCaseType(QStringLiteral("ICD"));
    w.show();
    EXPECT_EQ(w.windowTitle(), "Philhealth Case Rate Terms and Conditions");
    EXPECT_EQ(w.lblCType->text(), "ICD") << "no terms yet";
    EXPECT_FALSE(w.FraTerms->isEnabled());
    EXPECT_FALSE(w.cmdAdd->isEnabled());

    // Add: pick "All" from the list (the age box empties and closes), type the hours.
    w.cmdGo->click();
    // The age is filled first so that its emptying can be seen. Setting the index from code does
    // not emit activated, which Qt sends only for a user's choice, so the test emits it. Index 3
    // is All.
    w.txtAge->setText(QStringLiteral("9"));
    w.cmbOption->setCurrentIndex(3);
    emit w.cmbOption->activated(3);
    EXPECT_FALSE(w.txtAge->isEnabled());
    EXPECT_TRUE(w.txtAge->text().isEmpty());
    QTest::keyClicks(w.txtHours, "36");
    w.chkAllowTerms->setChecked(true);
    w.cmdAdd->click();
    EXPECT_EQ(prompt.texts().last(), "Successfully Added!");
    EXPECT_EQ(w.lblCType->text(), "ICD: ");
    EXPECT_EQ(w.flxCaseRateTerms->item(0, 1)->text(), "1");
    EXPECT_EQ(w.cmbOption->count(), 4) << "the conditions are listed once";

    // A NUL pasted between two digits of the age is refused naming the box, which takes the
    // focus; nothing is written.
    w.cmdGo->click();
    w.cmbOption->setCurrentIndex(0);
    emit w.cmbOption->activated(0);
    QTest::keyClicks(w.txtAge, "1");
    // Inserted at the cursor, as a paste would be, so the box holds 1, NUL, 2 in that order.
    w.txtAge->insert(QString(QChar(0)));
    QTest::keyClicks(w.txtAge, "2");
    QTest::keyClicks(w.txtHours, "24");
    w.cmdAdd->click();
    EXPECT_EQ(prompt.texts().last(), "Age: \"1?2\" is not a whole number.");
    EXPECT_EQ(w.focusWidget(), w.txtAge);
    // The whole text is selected, so the clerk's next key replaces the refused age.
    EXPECT_EQ(w.txtAge->selectedText(), w.txtAge->text());
    EXPECT_EQ(numbers(), QStringList{"1"});
    // Cancel over the refused term asks; Yes drops it.
    prompt.answer(ui::Prompt::Answer::Yes);
    // The answer is queued before the click because the prompt is answered while the click is
    // still being handled.
    w.cmdCancel->click();
    EXPECT_TRUE(prompt.texts().last().startsWith("What was typed in this window (the term)")) << prompt.texts().last().toStdString();
    EXPECT_FALSE(w.isVisible());
    w.show();

    // Double-click answered Yes loads the term; Save updates it.
    prompt.answer(ui::Prompt::Answer::Yes);
    // The handler is called directly, without a mouse click to choose a row, so the current cell
    // has to be set first.
    w.flxCaseRateTerms->setCurrentCell(0, 1);
    w.flxCaseRateTerms_DblClick();
    EXPECT_EQ(w.cmdAdd->text(), "Save");
    EXPECT_EQ(w.txtHours->text(), "36");
    EXPECT_EQ(w.cmbOption->currentText(), "All");
    w.txtHours->setText(QStringLiteral("40"));
    w.cmdAdd->click();
    EXPECT_EQ(prompt.texts().last(), "Successfully Updated!");
    // Still number 1 with the new hours: the loaded term was updated in its place.
    EXPECT_EQ(conn().scalar("SELECT Hours FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'J18.9' AND TermNum = 1").toInt(), 40);

    // Every deletion asks for the access code; a refused one stops without a word.
    validated = false;
    w.flxCaseRateTerms->setCurrentCell(0, 1);
    // The count of prompts is kept to show that a refused access code ends the deletion before the
    // warning is even asked.
    const int before = int(prompt.requests().size());
    w.cmdDelete->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(prompt.requests().size(), before);
    EXPECT_EQ(numbers(), QStringList{"1"});
    validated = true;
    // The access code comes first and the warning second. No at the warning keeps the term though
    // the code was accepted, and the next try asks for the code again: asked goes from 2 to 3.
    prompt.answer(ui::Prompt::Answer::No);
    w.cmdDelete->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(prompt.requests().last().title, "WARNING");
    EXPECT_EQ(numbers(), QStringList{"1"});
    prompt.answer(ui::Prompt::Answer::Yes);
    w.cmdDelete->click();
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(numbers().isEmpty());
    // Nothing left to delete.
    w.cmdDelete->click();
    EXPECT_EQ(prompt.texts().last(), "Please select the data to be deleted.");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

INSTANTIATE_DB_TEST(CaseRateTermsTest);

} // namespace
