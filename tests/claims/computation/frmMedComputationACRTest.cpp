#include "ComputationFixture.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
class ComputationWindowTest : public ComputationLogicTest {};
} // namespace

TEST_P(ComputationWindowTest, PickSaveClosesAndPrintRequests)
{
    frmMedComputationACR w;
    w.setIdNum(QStringLiteral("1001"));
    QVector<reports::ReportRequest> shown;
    w.setReportShower([&](const reports::ReportRequest &r) { shown << r; });
    w.load();
    auto *grid = w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(5, 1), QStringLiteral("10000.00"));
    EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("txtDays"))->text(), QStringLiteral("4"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblCaseRates_0"))->text(), QStringLiteral("NONE"));

    w.setCaseRatePicker([](int i, CaseRateHost &host) -> std::optional<QString> {
        host.setFirstProcMultiplier(1);
        host.setCaseRateDescription(i, QStringLiteral("PNEUMONIA"));
        QString id = QStringLiteral("100");
        host.ComputePackage(i, id);
        host.setCaseRateCode(i, QStringLiteral("J18.9"));
        return QStringLiteral("J18.9");
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0"))->click();
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(5, 2), QStringLiteral("5000.00"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblPackageAmount"))->text(), QStringLiteral("5,000.00"));

    // The clerk types a PhilHealth amount: the drugs row absorbs the difference.
    grid->setRow(3);
    grid->setCol(2);
    grid->commitClerkText(3, 2, QStringLiteral("1,000"));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("1500.00"));
    EXPECT_EQ(grid->TextMatrix(3, 4), QStringLiteral("1000.00"));

    // Part 3 and 4 saves first and keeps the window open.
    ScriptedPrompt prompt;
    w.findChild<QPushButton *>(QStringLiteral("cmdPrint34"))->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].WhatReport, 2);
    EXPECT_TRUE(w.SavedEntry());
    EXPECT_EQ(w.result(), 0);
    w.findChild<QPushButton *>(QStringLiteral("cmdCharges"))->click();
    EXPECT_EQ(shown.last().WhatReport, 1);
}

TEST_P(ComputationWindowTest, CloseAsksAndLogsOnlyWhenItCloses)
{
    frmMedComputationOPACR w;
    w.setIdNum(QStringLiteral("2001B"));
    w.load();
    EXPECT_EQ(w.findChild<ui::EntryGrid *>(QStringLiteral("geCompute"))->TextMatrix(4, 0), QStringLiteral("TOTAL:"));
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::No);
    w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Are you sure to exit this window?")});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Exit Automatic Computation'").toInt(), 0);
    prompt.answer(Prompt::Answer::Yes);
    w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Exit Automatic Computation'").toInt(), 1);
}

INSTANTIATE_DB_TEST(ComputationWindowTest);
