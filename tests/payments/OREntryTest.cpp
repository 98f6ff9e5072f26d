// The OR-number prompt of the payment summary.
#include "payments/frmOREntry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(frmOREntryTest, OkOpensTheSummaryOfTheTrimmedReceipt)
{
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

    // Emptied again, OK stays enabled and runs with an empty number; another report type does nothing.
    w.txtORNumber->clear();
    EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
    w.cmdOptions[0]->click();
    EXPECT_EQ(printed, (QStringList{"OR8", ""}));
    w.ReportType = 2;
    w.cmdOptions[0]->click();
    EXPECT_EQ(printed.size(), 2);
}
