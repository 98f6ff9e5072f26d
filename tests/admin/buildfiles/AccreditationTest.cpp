// The doctors' accreditation: the save's checks, the dates as the claim screens read them back,
// the log row only with the update, and the window as the clerk uses it.
#include "admin/buildfiles/DoctorAccreditation.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/DoctorLookups.h"
#include "support/GridColumnsCheck.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace admin::buildfiles;

namespace {

// A range in the right order; one case below swaps the two to get an end before the start.
const QDate kFrom(2024, 1, 15), kTo(2026, 1, 14);

class AccreditationTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // D001 starts with a number and both dates, D002 with an empty number and NULL dates, so
        // that the tests cover a doctor with stored data and one without.
        conn().execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, PHICValidFrom, "
                       "PHICExpireDate) VALUES ('D001', 'VILLAREAL', 'ANTONIO', 'M', 'OBSTETRICS AND GYNECOLOGY', '1100-0451236-8', ?, ?), "
                       "('D002', 'ESPIRITU', 'CARMEN', 'T', 'SURGERY', '', NULL, NULL)",
                       {QDateTime(QDate(2022, 1, 1), QTime(0, 0)), QDateTime(QDate(2023, 12, 31), QTime(0, 0))});
    }
    int logRows() { return conn().scalar("SELECT COUNT(*) FROM Medicare..tbmedLogs_BuildfileDoctors").toInt(); }
    // A new object for each call, so a later read gets its data from the database and not from an
    // object that did the saving.
    DoctorAccreditation accreditation() { return DoctorAccreditation(conn()); }
};

TEST_P(AccreditationTest, TheSaveChecksNumberAndDates)
{
    const QString badNumber = QStringLiteral("Invalid PHIC Accreditation Number! Please verify.");
    const QString badDate = QStringLiteral("Invalid Philhealth Validation Date! Please verify.");
    struct Case {
        const char *number;
        QDate from, to;
        // "number" and "date" are short keys for the two long messages above; other text is
        // compared as it stands.
        const char *message; // nullptr: saved
    };
    // The date that stands for "not set"; the save refuses it at either end of the range.
    const QDate unset(1900, 1, 1);
    // Length is counted after trimming and includes hyphens: " 123456789012 " counts as 12 and
    // passes, and "12-4567-90123" passes as 13 characters though it has 11 digits. 11 and 15
    // characters are refused.
    const Case cases[] = {
        {"12345678901", kFrom, kTo, "number"},
        {" 123456789012 ", kFrom, kTo, nullptr},
        {"1234567890123", kFrom, kTo, nullptr},
        {"12-4567-90123", kFrom, kTo, nullptr},
        {"123456789012345", kFrom, kTo, "number"},
        {"123456789012", unset, kTo, "date"},
        {"123456789012", kFrom, unset, "date"},
        {"123456789012", kTo, kFrom, "The validation date ends before it starts! Please verify."},
    };
    int saved = 0;
    for (const Case &k : cases) {
        const AccreditationSaveResult r = accreditation().save(QStringLiteral("D001"), QString::fromLatin1(k.number), k.from, k.to, QStringLiteral("CLERK01"));
        const QString expected = !k.message ? QStringLiteral("Successfully Updated!")
                                            : (QLatin1String(k.message) == QLatin1String("number") ? badNumber
                                                                                                    : (QLatin1String(k.message) == QLatin1String("date") ? badDate : QString::fromLatin1(k.message)));
        EXPECT_EQ(r.message, expected) << k.number;
        EXPECT_EQ(r.saved, !k.message);
        saved += r.saved ? 1 : 0;
        // Compares with the running count of successes, so a refused save that logged, or a
        // successful one that did not, fails at its own case. Three of the eight cases save, which
        // leaves three rows.
        EXPECT_EQ(logRows(), saved);
    }
    // A doctor that is gone: told, nothing logged.
    const AccreditationSaveResult gone = accreditation().save(QStringLiteral("D999"), QStringLiteral("123456789012"), kFrom, kTo, QStringLiteral("CLERK01"));
    // Number and dates are valid here, so the unknown doctor is the one reason left for refusing.
    EXPECT_FALSE(gone.saved);
    EXPECT_EQ(gone.message, "Doctor D999 is no longer in the doctors' file: nothing was saved.");
    EXPECT_EQ(logRows(), saved);
}

TEST_P(AccreditationTest, SavedDatesReadBackAsTheClaimScreensReadThem)
{
    // D002 had no dates before, so the values read below can come from this save alone. The blanks
    // around the number are there to be trimmed.
    ASSERT_TRUE(accreditation().save(QStringLiteral("D002"), QStringLiteral(" 1100-0452871 "), kFrom, kTo, QStringLiteral("CLERK01")).saved);
    EXPECT_EQ(conn().scalar("SELECT PHICValidFrom FROM Build_File..tbcoDoctor WHERE DoctorID = 'D002'").toString(), "01/15/2024");
    // The same stored day in two forms: the column reads with leading zeros, the lookup without
    // them.
    EXPECT_EQ(shared::GetDoctorValidFrom(conn(), QStringLiteral("D002")), "1/15/2024");
    ui::ScriptedPrompt prompt;
    EXPECT_EQ(shared::CheckDoctorAccreditation(conn(), QStringLiteral("D002")), "1/14/2026");
    // The accreditation check got its answer without asking the user anything.
    EXPECT_TRUE(prompt.requests().isEmpty());
    // The log holds a single row, as this test saves once; its remarks carry the trimmed number.
    EXPECT_EQ(conn().scalar("SELECT Remarks FROM Medicare..tbmedLogs_BuildfileDoctors").toString(),
              "Dr. D002; Validation Date 01/15/2024 - 01/14/2026; AccrNo. 1100-0452871");
    const auto info = accreditation().LoadAccreditationInfo(QStringLiteral("D002"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->validFrom, kFrom);
    EXPECT_EQ(info->validTo, kTo);
    EXPECT_EQ(info->name, "ESPIRITU, CARMEN T");
    EXPECT_FALSE(accreditation().LoadAccreditationInfo(QStringLiteral("D999")).has_value());
}

TEST_P(AccreditationTest, WindowLoadsAndSavesADoctor)
{
    // Takes the place of the message boxes: answers are queued before the action that asks, and
    // the texts shown can be read afterwards.
    ui::ScriptedPrompt prompt;
    frmBuildFilePHICDoc w(conn());
    w.show();
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_EQ(w.dpPHICValidStart->date(), QDate(1900, 1, 1));
    // Before a doctor is picked the validation dates show blank, never "01/01/1900".
    EXPECT_EQ(w.dpPHICValidStart->text().trimmed(), QString());
    EXPECT_EQ(w.dpPHICValidEnd->text().trimmed(), QString());
    EXPECT_EQ(w.flxDocList->rowCount(), 2);
    // Column 0 is hidden, so the doctor's code is read from column 1 below.
    EXPECT_TRUE(w.flxDocList->isColumnHidden(0));
    testing_support::expectWholeColumns(w.flxDocList, "list of doctors");
    QTest::keyClicks(w.txtSearch, "ESP");
    ASSERT_EQ(w.flxDocList->rowCount(), 1);
    EXPECT_EQ(w.flxDocList->item(0, 1)->text(), "D002");
    // A doctor without stored dates shows the unset date, which the save refuses.
    prompt.answer(ui::Prompt::Answer::Yes);
    // The double-click handler takes no row and is called directly, so the current cell has to say
    // which doctor is meant.
    w.flxDocList->setCurrentCell(0, 1);
    w.flxDocList_DblClick();
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_EQ(w.lblName->text(), "ESPIRITU, CARMEN T");
    // 14 characters with the hyphens, which the number check accepts, so the refusal that follows
    // is about the dates.
    QTest::keyClicks(w.mskbPhicAccreNum, "1100-0452871-3");
    w.cmdSave->click();
    EXPECT_EQ(prompt.texts().last(), "Invalid Philhealth Validation Date! Please verify.");
    // After a refusal the doctor stays loaded, so the clerk can correct the dates and save again.
    EXPECT_TRUE(w.cmdSave->isEnabled());
    w.dpPHICValidStart->setDate(kFrom);
    w.dpPHICValidEnd->setDate(kTo);
    w.cmdSave->click();
    EXPECT_EQ(prompt.texts().last(), "Successfully Updated!");
    EXPECT_EQ(conn().scalar("SELECT PhilHealthNum FROM Build_File..tbcoDoctor WHERE DoctorID = 'D002'").toString(), "1100-0452871-3");
    // A successful save returns the window to its starting state: Save is off, the search is empty
    // and both doctors are listed again.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
    EXPECT_EQ(w.flxDocList->rowCount(), 2);
    // Double-click answered No loads nothing.
    prompt.answer(ui::Prompt::Answer::No);
    w.flxDocList->setCurrentCell(0, 1);
    w.flxDocList_DblClick();
    // Save was already off after the last save; it stays off because answering No loads no doctor.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.close();
    EXPECT_FALSE(w.isVisible());
}

INSTANTIATE_DB_TEST(AccreditationTest);

} // namespace
