// The batch reprint of Part 3 and 4 on its list procedures, and the signatory list.
#include "claims/printing/BatchReprint.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

namespace {

// Fixture whose report viewer is a lambda: it records each request in shown_ and answers printed
// or closed from a scripted queue. A test builds its own BatchReprint with make() once the rows
// are stored.
class BatchReprintTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one must stop by
        // itself before it uses the connection.
        if (IsSkipped())
            return;
        // 'E1' matches the UserID of the tbMedActual rows below, which is how the list can show
        // "SANTOS, LIZA"; the patient's own UserID, 'ENC', comes back as stored.
        conn().execute("INSERT INTO Password..tbpasswordmain (EmployeeId, LastName, FirstName) VALUES ('E1', 'SANTOS', 'LIZA')");
        // claim, last name, filed, print count; 8000 has no computation and is never listed
        const struct {
            const char *id, *last;
            bool filed, computed;
            int count;
        } claims[] = {{"5001", "DELA CRUZ", true, true, 0}, {"5002", "DEL ROSARIO", false, true, 1}, {"5003", "DIAZ", true, true, 2},
                      {"5004", "REYES", false, true, 0},    {"8000", "DELGADO", true, false, 0}};
        for (const auto &k : claims) {
            conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberNumber, AdmDate, dcrdate, UserID, isFiled) "
                           "VALUES (?, 'H', ?, 'ANA', '19-000000001-2', ?, ?, 'ENC', ?)",
                           {k.id, k.last, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 4), QTime(10, 0)), k.filed});
            if (k.computed)
                conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug, CountPrinting) VALUES (?, 'E1', 1500, 0, ?)",
                               {k.id, k.count});
        }
        settings_.ClientName = "DEMO";
    }
    BatchReprint make(BatchReprint::Variant v)
    {
        // The callback holds a pointer to this fixture, so the returned object must not outlive
        // the test.
        return BatchReprint(v, conn(), settings_, [this](const reports::ReportRequest &r) {
            shown_.append(r);
            // With no scripted answer left the viewer counts as printed, so a test queues answers
            // only when one of them must be false.
            return printAnswers_.isEmpty() ? true : printAnswers_.takeFirst();
        });
    }
    // Reads the stored count and not the row in memory, so a check shows what printing wrote to
    // the database.
    int count(const char *id) { return conn().scalar("SELECT CountPrinting FROM Medicare..tbMedActual WHERE IDNum = ?", {id}).toInt(); }

    shared::HospitalSettings settings_;
    QVector<reports::ReportRequest> shown_;
    QList<bool> printAnswers_;
    ui::ScriptedPrompt prompt_;
};

TEST_P(BatchReprintTest, ListsComputedAndFiledClaimsByNameOrNumber)
{
    // "1" searches by last name, "2" by claim number. "de" finds DEL ROSARIO and DELA CRUZ
    // whatever the case; DELGADO would match too but has no computation.
    const db::Recordset byName = conn().call("Medicare..Medic_GetComputedClaims", {"de", "1"});
    ASSERT_EQ(byName.RecordCount(), 2);
    EXPECT_EQ(byName.fieldCount(), 9);
    EXPECT_EQ(byName.valueAt(1, 0).toString(), "5001"); // by last name: DEL ROSARIO, DELA CRUZ
    EXPECT_EQ(byName.valueAt(1, 1).toString(), "DELA CRUZ, ANA");
    EXPECT_EQ(byName.valueAt(1, 2).toString(), "03/01/2024 - 03/04/2024");
    EXPECT_EQ(byName.valueAt(1, 4).toString(), "SANTOS, LIZA");
    EXPECT_EQ(byName.valueAt(1, 5).toString(), "ENC");
    // Column 7 is a printed flag and not the count itself: 5001 has count 0, 5002 has count 1.
    EXPECT_EQ(byName.valueAt(1, 7).toString(), "0");
    EXPECT_EQ(byName.valueAt(0, 7).toString(), "1");
    EXPECT_EQ(conn().call("Medicare..Medic_GetComputedClaims", {"500", "2"}).RecordCount(), 4);
    // Of the names in D, 5002 is not filed and 8000 is not computed, which leaves 5001 and 5003.
    const db::Recordset filed = conn().call("Medicare..Medic_GetComputedFiledClaims", {"D", "1"});
    ASSERT_EQ(filed.RecordCount(), 2);
    EXPECT_EQ(filed.valueAt(1, 0).toString(), "5003");
    EXPECT_EQ(filed.valueAt(1, 7).toString(), "1"); // printed twice counts as printed
}

TEST_P(BatchReprintTest, ComputedClaimsMarkOnlyWhatPrintedAndKeepTheirSelection)
{
    BatchReprint b = make(BatchReprint::Variant::ComputedClaims);
    // The padded "5" still finds all four claims by number, so the text is trimmed before the
    // search.
    b.search("  5  ");
    ASSERT_EQ(b.rows().size(), 4);
    EXPECT_EQ(b.find("50"), -1); // fewer than 6 rows are not searched
    b.search("ZZZ");             // nothing found keeps the list
    EXPECT_EQ(b.rows().size(), 4);
    // rows: 5002 (printed once), 5001, 5003, 5004
    EXPECT_EQ(b.rows()[0].mark(), "1");
    // A click turns a row's mark to "2", selected, whether it was printed before (5002) or not
    // (5001 and 5004).
    b.click(0);
    b.click(1);
    b.click(3);
    EXPECT_EQ(b.rows()[0].mark(), "2");
    // Answers are used up in row order: 5002 and 5001 print, 5004 does not. Only the first two are
    // counted and get a higher CountPrinting.
    printAnswers_ = {true, true, false}; // the third viewer is closed without printing
    EXPECT_EQ(b.print(), 2);
    ASSERT_EQ(shown_.size(), 3);
    EXPECT_EQ(shown_[1].IdNum, "5001");
    EXPECT_EQ(shown_[2].IdNum, "5004");
    EXPECT_EQ(shown_[1].WhatReport, 2);
    // The seeded room and board of 1500 plus drugs of 0, formatted with separators.
    EXPECT_EQ(shown_[1].TotalDeduction, "1,500.00");
    EXPECT_EQ(shown_[1].TotalPF, QString()); // a zero total prints empty
    EXPECT_EQ(shown_[1].UserID, "ENC");
    EXPECT_EQ(shown_[1].PatientName, "DELA CRUZ, ANA");
    EXPECT_EQ(count("5001"), 1);
    EXPECT_EQ(count("5004"), 0);
    // rows stay selected: a second print prints them again
    shown_.clear();
    // The answer queue is empty by now, so all three count as printed, 5004 for the first time.
    b.print();
    EXPECT_EQ(shown_.size(), 3);
    // a selected row clicked goes back to printed (count 1 or more) or unselected
    b.click(1);
    b.click(3);
    EXPECT_EQ(b.rows()[1].mark(), "1");
    EXPECT_EQ(b.rows()[3].mark(), "1"); // printed by the second run
    // 5003 was seeded with count 2; 9999 has no row and reads as not printed.
    EXPECT_TRUE(b.CheckAlreadyPrinted("5003"));
    EXPECT_FALSE(b.CheckAlreadyPrinted("9999"));
}

TEST_P(BatchReprintTest, FiledClaimsUnselectAfterPrintAndSendNoTotals)
{
    BatchReprint b = make(BatchReprint::Variant::FiledClaims);
    EXPECT_EQ(b.caption(), "Printing of Part 3 and  4  (Filed Claims)");
    b.search("D");
    ASSERT_EQ(b.rows().size(), 2);
    // 5003 has been printed twice, yet selecting and unselecting it ends at "0" and not at "1" as
    // among the computed claims.
    b.click(1);
    b.click(1);
    EXPECT_EQ(b.rows()[1].mark(), "0"); // no print-mark check in this variant
    b.click(0);
    EXPECT_EQ(b.print(), 1);
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(shown_[0].TotalDeduction, QString());
    EXPECT_EQ(b.rows()[0].mark(), "0");
    // The first run cleared the selection, so this one finds nothing to print and sends no
    // request.
    EXPECT_EQ(b.print(), 0);
    EXPECT_EQ(shown_.size(), 1);
}

TEST_P(BatchReprintTest, IncrementalFindFromSixRows)
{
    // Three more names in D bring the list to the six rows that find() needs. They have no dates
    // and are still listed.
    for (int i = 0; i < 3; ++i)
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, CountPrinting) VALUES (?, 'E1', 0)", {QString::number(6001 + i)});
    for (int i = 0; i < 3; ++i)
        conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName) VALUES (?, ?, 'B')", {QString::number(6001 + i), QString("DE%1").arg(i)});
    BatchReprint b = make(BatchReprint::Variant::ComputedClaims);
    b.search("D"); // DE0, DE1, DE2, DEL ROSARIO, DELA CRUZ, DIAZ
    ASSERT_EQ(b.rows().size(), 6);
    // The first row that starts with the text wins: DEL ROSARIO stands before DELA CRUZ. The same
    // call also matches claim numbers.
    EXPECT_EQ(b.rows()[b.find("DEL")].idNum(), "5002");
    EXPECT_EQ(b.rows()[b.find("6002")].idNum(), "6002");
    EXPECT_EQ(b.find("de"), -1); // exact, case-sensitive
}

TEST_P(BatchReprintTest, SignatoriesByNamePrefix)
{
    // Stored with S2 first, so getting S1 back first shows that the list is sorted by name. The
    // doubled apostrophe is SQL for a single one.
    conn().execute("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation) VALUES ('S2', 'MARIA O''BRIEN', 'BILLING SUPERVISOR'), "
                   "('S1', 'JOSE RIZAL', 'MEDICAL DIRECTOR')");
    const db::Recordset all = conn().call("Medicare..Medic_LoadSignatory", {"", "Name"});
    ASSERT_EQ(all.RecordCount(), 2);
    EXPECT_EQ(all.valueAt(0, 0).toString(), "S1");
    EXPECT_EQ(all.valueAt(0, 1).toString(), "JOSE RIZAL");
    // The prefix goes in as a parameter, so its apostrophe needs no doubling, and lower case still
    // finds MARIA O'BRIEN.
    const db::Recordset some = conn().call("Medicare..Medic_LoadSignatory", {"maria o'", "Name"});
    ASSERT_EQ(some.RecordCount(), 1);
    EXPECT_EQ(some.valueAt(0, 2).toString(), "BILLING SUPERVISOR");
}

INSTANTIATE_DB_TEST(BatchReprintTest);

} // namespace
