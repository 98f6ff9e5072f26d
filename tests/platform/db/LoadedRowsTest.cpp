// The one check of a save over rows a window showed: what it names when they changed, and the
// check itself with two workstations on one database.
#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/ui/RowsChanged.h"
#include "support/HalfWaySave.h"
#include "support/TestDatabase.h"

using db::LoadedRows;
using db::RowsChangedError;
using db::ShownRecord;
using db::ShownRows;
using testing_support::DbTest;

namespace {

// Two lists of shown records go in, and one phrase for each difference comes out, in the order the
// expected lists give.
TEST(LoadedRows, ChangesAreNamedInTheClerksWords)
{
    // A record is its name followed by pairs of caption and shown text; the amounts are compared
    // as text, commas included.
    const ShownRecord package{"Package 31", {{"the case rate", "15,000.00"}, {"the professional fee", "4,500.00"}}};
    const ShownRecord code{"ICD code J18.9", {{"the description", "PNEUMONIA"}}};
    // A lone record's change leaves out its name, but with two records shown the phrase says "of
    // Package 31" even though only one changed. A value of one blank reads as empty. Records are
    // matched by name, not position, so the swapped pair yields no change.
    struct Case {
        const char *what;
        ShownRows before, now;
        QStringList changes;
    } cases[] = {
        {"one record, one value",
         {package},
         {{"Package 31", {{"the case rate", "11,000.00"}, {"the professional fee", "4,500.00"}}}},
         {"the case rate is now \"11,000.00\""}},
        {"a value emptied", {code}, {{"ICD code J18.9", {{"the description", " "}}}}, {"the description is now empty"}},
        {"several records name theirs",
         {code, package},
         {code, {"Package 31", {{"the case rate", "15,000.00"}, {"the professional fee", "4,000.00"}}}},
         {"the professional fee of Package 31 is now \"4,000.00\""}},
        {"records without captions are named by their keys",
         {{"File: Print", {{"", "granted"}}}, {"File: Exit", {{"", "granted"}}}},
         {{"File: Print", {{"", "not granted"}}}, {"Reports: Ledger", {{"", "granted"}}}},
         {"File: Print is now \"not granted\"", "File: Exit was deleted", "Reports: Ledger was added"}},
        {"the same records in another order", {code, package}, {package, code}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(db::describeChanges(c.before, c.now), c.changes);
    }
    EXPECT_EQ(RowsChangedError("Package 31", {"the case rate is now \"11,000.00\""}, false).message(),
              "Another workstation saved Package 31 after this window showed it, so your changes were not saved: the case rate is now "
              "\"11,000.00\".");
    // The last argument marks a deletion; the sentence then says "deleted" and leaves out the list
    // of changes.
    EXPECT_EQ(RowsChangedError("Package 31", {"it was deleted"}, true).message(),
              "Another workstation deleted Package 31 after this window showed it, so your changes were not saved.");
}

// The clerk is told every change, however many: a few in one sentence, more one to a line (the
// hospital information's PCF, which turns RVU points into doctors' fees, was once hidden as "and 1
// more" behind six others).
TEST(LoadedRows, TheRefusalNamesEveryChange)
{
    // Two changes still fit the sentence form; the eight below go over to the form with lines.
    const QStringList few{"the hospital name is now \"SAMPLE GENERAL HOSPITAL OF CALAMBA\"", "the PCF is now \"55.00\""};
    EXPECT_EQ(ui::rowsChangedText(RowsChangedError("the hospital information", few, false)),
              "Another workstation saved the hospital information after this window showed it, so your changes were not saved: the hospital "
              "name is now \"SAMPLE GENERAL HOSPITAL OF CALAMBA\", the PCF is now \"55.00\". It is shown again as stored now; make your changes "
              "again and save.");
    QStringList many;
    for (const char *box : {"the hospital name", "the address", "the street", "the city or municipality", "the province", "the zip code",
                            "the accreditation number", "the PCF"})
        many << QStringLiteral("%1 is now \"X\"").arg(QLatin1String(box));
    const QString text = ui::rowsChangedText(RowsChangedError("the hospital information", many, false));
    QStringList lines = text.split('\n');
    // The two extra lines are the heading and the closing advice, ten in all for eight changes.
    // This must stop the test on a mismatch, since the code below takes lines off both ends and
    // indexes the rest.
    ASSERT_EQ(lines.size(), many.size() + 2) << text.toStdString();
    EXPECT_EQ(lines.takeFirst(), "Another workstation saved the hospital information after this window showed it, so your changes were not saved:");
    EXPECT_EQ(lines.takeLast(), "It is shown again as stored now; make your changes again and save.");
    // With the heading and closing line taken off, line i belongs to change i.
    for (int i = 0; i < many.size(); ++i)
        EXPECT_EQ(lines[i], "- " + many[i]);
    // The plain message keeps all eight in one sentence; ending with the PCF, the last one added,
    // shows that the list was not cut short.
    EXPECT_FALSE(RowsChangedError("the hospital information", many, false).message().contains("more"));
    EXPECT_TRUE(RowsChangedError("the hospital information", many, false).message().endsWith("the PCF is now \"X\"."));
}

// The tests share one stored row, switch 9, which starts with the value 1. Two LoadedRows objects
// on two connections stand for two windows, each remembering what it noted itself.
class LoadedRowsTest : public DbTest {
protected:
    // The second connection from otherWorkstation() has to see the same rows as conn().
    bool sharedDatabase() const override { return true; }
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // insert would still run.
        if (IsSkipped())
            return;
        conn().execute("INSERT INTO Medicare..tbMedSwitch (IDKey, KeyValue, Description) VALUES ('9', 1, 'A switch')");
    }
    // Each call gives a new object with nothing noted yet. The reader takes its connection as an
    // argument, so the same reading serves either workstation.
    static LoadedRows switchRows()
    {
        return LoadedRows("Switch 9", "Medicare..tbMedSwitch", [](db::Connection &c) {
            const db::Recordset rs = c.open("SELECT KeyValue, Description FROM Medicare..tbMedSwitch WHERE IDKey = '9'");
            // A missing row must give an empty list, not a record with empty values, so that a
            // deletion can be told from a change.
            if (rs.isEmpty())
                return ShownRows{};
            return ShownRows{ShownRecord{"Switch 9", {{"the value", rs.text("KeyValue")}, {"the description", rs.text("Description")}}}};
        });
    }
    static void setValue(db::Connection &c, int value) { c.execute("UPDATE Medicare..tbMedSwitch SET KeyValue = ? WHERE IDKey = '9'", {value}); }
    // This reads through conn() even when the other workstation wrote, so it sees what was really
    // stored.
    int value() { return conn().scalar("SELECT KeyValue FROM Medicare..tbMedSwitch WHERE IDKey = '9'").toInt(); }
};

// Shown here, saved there, saved here: refused naming the change, the other save intact; noted
// again, this window's saves go on, and a save rolled back leaves what was noted before it.
TEST_P(LoadedRowsTest, ASaveOverRowsSavedElsewhereIsRefusedAndItsOwnSavesGoOn)
{
    auto other = otherWorkstation();
    LoadedRows here = switchRows(), there = switchRows();
    here.note(conn());
    there.note(*other);
    // The row now holds 5 while the first window still has 1 noted.
    there.save(*other, [&] { setValue(*other, 5); });
    try {
        // The check finds 5 where 1 was noted and throws, so the 7 must not reach the table.
        here.save(conn(), [&] { setValue(conn(), 7); });
        FAIL() << "saved over the other workstation's save";
    } catch (const RowsChangedError &e) {
        EXPECT_EQ(e.changes(), QStringList{"the value is now \"5\""});
        EXPECT_FALSE(e.deleted());
    }
    EXPECT_EQ(value(), 5);

    // Noting again takes 5 as the new starting point, which lets the next save through.
    here.note(conn());
    here.save(conn(), [&] { setValue(conn(), 7); });
    // The save before must have left 7 as noted; if 5 were still noted, this one would be refused.
    here.save(conn(), [&] { setValue(conn(), 8); }); // its own save is not another's
    EXPECT_EQ(value(), 8);
    // The inner save succeeds with 9, then the outer transaction fails and puts the row back to 8.
    EXPECT_THROW(conn().transaction([&] {
        here.save(conn(), [&] { setValue(conn(), 9); });
        throw db::Error("the rest of the save failed");
    }),
                 db::Error);
    EXPECT_EQ(value(), 8);
    // The noted rows must go back to 8 along with the table; if 9 stayed noted, this save would be
    // refused.
    EXPECT_NO_THROW(here.save(conn(), [&] { setValue(conn(), 10); })) << "what was noted before the rolled-back save stands";

    // This window last saved 5 and the row now holds 10, so it has to note again before its own
    // delete can pass.
    there.note(*other);
    there.save(*other, [&] { other->execute("DELETE FROM Medicare..tbMedSwitch WHERE IDKey = '9'"); });
    try {
        here.save(conn(), [&] { setValue(conn(), 11); });
        FAIL() << "saved over a deleted row";
    } catch (const RowsChangedError &e) {
        EXPECT_TRUE(e.deleted());
    }
}

// The other workstation's save is half-way (its transaction open) when this one saves: the
// check waits for it under the shared lock and then refuses, rather than reading past it.
TEST_P(LoadedRowsTest, ACheckWaitsForASaveHalfWayElsewhere)
{
    // The value 1 is noted before the other save begins, so that save counts as a change made
    // since.
    LoadedRows here = switchRows();
    here.note(conn());
    // The other side takes the lock first and writes 3 inside its open transaction.
    testing_support::HalfWaySave elsewhere([this] { return otherWorkstation(); }, [](db::Connection &c) {
        switchRows().lockUnchanged(c);
        setValue(c, 3);
    });
    // Reading past the open transaction would find the old 1, match what was noted and store 4.
    // Waiting for it finds 3 and refuses.
    EXPECT_THROW(here.save(conn(), [&] { setValue(conn(), 4); }), RowsChangedError);
    // Joining comes before the last read so that the other save is finished, and the empty text
    // means it reported no error.
    EXPECT_EQ(elsewhere.join(), "");
    EXPECT_EQ(value(), 3);
}

INSTANTIATE_DB_TEST(LoadedRowsTest);

} // namespace
