// The monthly summary of activities: the five categories of its procedure on both backends, the
// figures, total and remaining steps of the window's logic, and its print request.
#include "CatalogueFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/MonthlySummaryLogic.h"
#include "reports/catalogue/frmMonthlySummary.h"
#include "support/DateBoxCheck.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace catalogue_test;

namespace {

class MonthlySummaryTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // March 2024: carried over 2 (one leaves in March), admitted 3, discharged 3 (two with a
        // claim), so 2 remain at the month's end.
        stay("3001", QDate(2024, 2, 25), QDate(2024, 3, 4), true);
        stay("3002", QDate(2024, 2, 28), {}, false);
        stay("3003", QDate(2024, 3, 5), QDate(2024, 3, 9), true);
        stay("3004", QDate(2024, 3, 12), QDate(2024, 3, 13), false);
        stay("3005", QDate(2024, 3, 30), {}, false);
        stay("3006", QDate(2024, 4, 2), {}, false); // next month: counts nowhere
    }

    void stay(const char *id, const QDate &admitted, const QDate &discharged, bool withClaim)
    {
        const QVariant out = discharged.isValid() ? QVariant(QDateTime(discharged, QTime(10, 0))) : QVariant();
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)",
                       {id, QStringLiteral("H-%1").arg(id), QDateTime(admitted, QTime(9, 0)), out});
        if (withClaim)
            conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, AdmDate, dcrdate) VALUES (?, ?, ?, ?)",
                           {id, QStringLiteral("H-%1").arg(id), QDateTime(admitted, QTime(9, 0)), out});
    }
};

} // namespace

TEST_P(MonthlySummaryTest, TheFiveCategoriesOfTheMonth)
{
    const struct {
        const char *category, *column;
        int figure;
    } expected[] = {{"1", "PHICBenefit", 2}, {"2", "No. Admitted", 3}, {"3", "No. Discharge", 1}, {"4", "No. Remaining", 2}, {"5", "No. PrevMonth", 2}};
    for (const auto &e : expected) {
        const db::Recordset rs = conn().call("Medicare.dbo.MedicRep_MonthlySummaryActivity", {"03/17/2024", e.category});
        ASSERT_EQ(rs.RecordCount(), 1) << e.category;
        EXPECT_EQ(rs.value(e.column).toInt(), e.figure) << e.column;
    }
    EXPECT_EQ(conn().call("MEDICARE..Medic_GetRemainingPreviousMonth", {"03/31/2024"}).value("No. PrevMonth").toInt(), 2);
    EXPECT_THROW(conn().call("Medicare.dbo.MedicRep_MonthlySummaryActivity", {"03/17/2024", "6"}), db::Error);
    EXPECT_THROW(conn().call("Medicare.dbo.MedicRep_MonthlySummaryActivity", {"", "1"}), db::Error);
    const db::Recordset day = conn().call("Patient_Data..sp_Adm_DailyDischarges", {"03/09/2024"});
    ASSERT_EQ(day.RecordCount(), 1);
    EXPECT_EQ(day.text("IDNum"), "3003");
}

TEST_P(MonthlySummaryTest, GenerateTotalRemainingAndPrint)
{
    MonthlySummaryLogic m(conn());
    m.txtDirector = "DR. JOSE RIZAL";
    m.dateChanged(QDate(2024, 3, 17));
    ASSERT_TRUE(m.generate());
    EXPECT_EQ(m.txtNHIP, "2");
    EXPECT_EQ(m.txtDischaged, "1");
    EXPECT_EQ(m.txtTotalDischaged, "3");
    EXPECT_EQ(m.txtRemaining, "2");
    EXPECT_EQ(m.txtPrevMo, "2");
    EXPECT_TRUE(m.printEnabled);
    EXPECT_EQ(m.progressValue, m.progressMaximum);

    // The clerk corrects figures: remaining = admitted + previous month - total discharges.
    m.txtAdmitted = "50";
    m.txtPrevMo = "10";
    m.txtTotalDischaged = "42";
    ASSERT_TRUE(m.remaining());
    EXPECT_EQ(m.txtRemaining, "18");
    // No 16-bit limit any more; an empty box counts as 0; other text is refused naming the box.
    m.txtAdmitted = "40000";
    m.txtPrevMo = "";
    ASSERT_TRUE(m.remaining());
    EXPECT_EQ(m.txtRemaining, "39958");
    ui::ScriptedPrompt prompt;
    m.txtPrevMo = "1O";
    EXPECT_FALSE(m.remaining());
    EXPECT_TRUE(prompt.asked("Number of Patients Remaining Forwarded From Previous month: \"1O\" is not a whole number."));
    EXPECT_EQ(m.refused, "txtPrevMo");
    EXPECT_EQ(m.txtRemaining, "39958");

    // Print checks every figure as Enter does: nothing is printed while one is not a whole number.
    m.txtPrevMo = "";
    for (const auto &[box, typed] : std::initializer_list<std::pair<QString *, const char *>>{
             {&m.txtPrevMo, "abc"}, {&m.txtAdmitted, "1e3"}, {&m.txtNHIP, "-2"}, {&m.txtDischaged, "12abc"}, {&m.txtRemaining, "2.5"}}) {
        const QString kept = *box;
        *box = typed;
        prompt.clear();
        EXPECT_TRUE(m.print().isEmpty()) << typed;
        EXPECT_EQ(prompt.texts().size(), 1) << typed;
        *box = kept;
    }
    EXPECT_EQ(m.refused, "txtRemaining");
    // The clerk corrected the NHIP figure after Generate: the printed total follows it.
    m.txtNHIP = "5";
    const ReportRun print = m.print();
    EXPECT_EQ(describe(print), "frmView WhatReport=35; no hourglass");
    EXPECT_EQ(settingValue(print.readBack, "MonthlySummary.Month"), "MARCH 2024");
    EXPECT_EQ(settingValue(print.readBack, "MonthlySummary.Director"), "DR. JOSE RIZAL");
    EXPECT_EQ(settingValue(print.readBack, "MonthlySummary.Admitted"), "40000");
    EXPECT_EQ(settingValue(print.readBack, "MonthlySummary.TotalDischarges"), "6"); // 5 NHIP + 1 non-NHIP
    EXPECT_EQ(m.txtTotalDischaged, "6");

    // A new date clears the figures (not the director) and disables Print.
    m.dateChanged(QDate(2024, 4, 1));
    EXPECT_EQ(m.txtNHIP, "0");
    EXPECT_EQ(m.txtDirector, "DR. JOSE RIZAL");
    EXPECT_FALSE(m.printEnabled);
}

TEST_P(MonthlySummaryTest, AMonthWithoutDischargesStillTotals)
{
    MonthlySummaryLogic m(conn());
    m.dateChanged(QDate(2024, 4, 10)); // April: one admission, no discharge
    // category 1 answers its row of 0 discharges
    EXPECT_TRUE(m.generate());
    EXPECT_EQ(m.txtNHIP, "0");
    EXPECT_EQ(m.txtAdmitted, "1");
    EXPECT_EQ(MonthlySummaryLogic::directorCaption("BRIQ"), "Hospital Administrator:");
    EXPECT_EQ(MonthlySummaryLogic::directorCaption("TWQ"), "Medical Director:");
}

TEST_P(MonthlySummaryTest, TheWindowGeneratesAndPrintsThroughItsButtons)
{
    ui::ScriptedPrompt prompt;
    frmMonthlySummary w(conn(), "BRIQ", QDate(2024, 3, 17));
    QVector<ReportRun> printed;
    w.runner = [&](const ReportRun &run) { printed << run; };
    EXPECT_EQ(w.Label8->text(), "Hospital Administrator:");
    EXPECT_EQ(testing_support::expectDateBoxesOfTheSeam(&w), 1);
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    w.cmdGenerate->click();
    EXPECT_TRUE(prompt.asked("Finished Processing..."));
    EXPECT_EQ(w.txtTotalDischaged->text(), "3");
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    w.txtDirector->setFocus();
    QTest::keyClicks(w.txtDirector, "Dr. Cruz");
    w.txtPrevMo->clear();
    QTest::keyClicks(w.txtPrevMo, "5");
    QTest::keyClick(w.txtPrevMo, Qt::Key_Return);
    EXPECT_EQ(w.txtRemaining->text(), "5"); // 3 admitted + 5 - 3
    w.cmdPrint->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(settingValue(printed[0].readBack, "MonthlySummary.Director"), "Dr. Cruz");
    EXPECT_EQ(settingValue(printed[0].readBack, "MonthlySummary.PrevMonth"), "5");

    // A text typed over a figure is refused at Print, which puts the clerk back in the box; a
    // corrected discharge figure carries into the total.
    w.txtPrevMo->setFocus();
    w.txtPrevMo->selectAll();
    QTest::keyClicks(w.txtPrevMo, "abc");
    QTest::keyClick(w.txtPrevMo, Qt::Key_Tab);
    prompt.clear();
    w.cmdPrint->click();
    EXPECT_EQ(printed.size(), 1);
    EXPECT_EQ(prompt.texts(), QStringList{"Number of Patients Remaining Forwarded From Previous month: \"abc\" is not a whole number."});
    EXPECT_EQ(w.focusWidget(), w.txtPrevMo);
    QTest::keyClicks(w.txtPrevMo, "4");
    w.txtDischaged->setFocus();
    w.txtDischaged->selectAll();
    QTest::keyClicks(w.txtDischaged, "7");
    QTest::keyClick(w.txtDischaged, Qt::Key_Tab);
    w.cmdPrint->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(settingValue(printed[1].readBack, "MonthlySummary.PrevMonth"), "4");
    EXPECT_EQ(settingValue(printed[1].readBack, "MonthlySummary.TotalDischarges"), "9"); // 2 NHIP + 7
    EXPECT_EQ(w.txtTotalDischaged->text(), "9");
}

INSTANTIATE_DB_TEST(MonthlySummaryTest);
