// The OR-number prompt of the payment summary.
#include "payments/frmOREntry.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing_support::DbTest;

namespace {

class OREntryTest : public DbTest {};

// OK summarises the receipt under its one number, typed with or without "OR"; a number the
// cashier did not record as typed, trimmed.
TEST_P(OREntryTest, OkOpensTheSummaryOfTheReceiptsOneNumber)
{
    conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount) VALUES ('OR8', 'PH', 'PHIC', 800)");
    frmOREntry w;
    w.ReportType = 1;
    QStringList printed;
    w.printSummary = [&](const QString &receipt) { printed << receipt; };
    EXPECT_FALSE(w.cmdOptions[0]->isEnabled());
    QTest::keyClicks(w.txtORNumber, "   ");
    EXPECT_FALSE(w.cmdOptions[0]->isEnabled()); // blanks alone do not enable it
    QTest::keyClicks(w.txtORNumber, "OR8  ");
    EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
    w.cmdOptions[0]->click();
    EXPECT_EQ(printed, QStringList{"OR8"});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    for (const char *typed : {"8", " or8", "X9 "}) {
        w.txtORNumber->clear();
        QTest::keyClicks(w.txtORNumber, typed);
        w.cmdOptions[0]->click();
    }
    EXPECT_EQ(printed, (QStringList{"OR8", "OR8", "OR8", "X9"}));

    // Emptied again, OK stays enabled and runs with an empty number; another report type does nothing.
    w.txtORNumber->clear();
    EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
    w.cmdOptions[0]->click();
    EXPECT_EQ(printed.last(), "");
    w.ReportType = 2;
    w.cmdOptions[0]->click();
    EXPECT_EQ(printed.size(), 5);
}

INSTANTIATE_DB_TEST(OREntryTest);

} // namespace
