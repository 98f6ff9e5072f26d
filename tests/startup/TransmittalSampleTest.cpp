// The transmittal windows from the main window on the sample database: the clerk stages a ready
// claim by number, generates and sees the letter with the new number; the sample date with two
// numbers opens the batch window.
#include "claims/transmittal/TransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "platform/report/Report.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView2.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "SampleFixture.h"

#include <QAction>
#include <QDateEdit>
#include <QTableWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


namespace {

// The numbers the transmitted claims of the first membership type carry, by day.
QMap<QDate, QSet<QString>> numbersByDay(db::Connection &c)
{
    const db::Recordset numbers = c.open("SELECT TransDate, TransmittalNum FROM Medicare..tbMedPatient WHERE TagTransmittal = 1 AND MemberType = '1' "
                                         "AND COALESCE(TransmittalNum, '') <> ''");
    QMap<QDate, QSet<QString>> out;
    for (int r = 0; r < numbers.RecordCount(); ++r)
        out[db::toDateTime(numbers.valueAt(r, 0)).date()].insert(numbers.valueAt(r, 1).toString());
    return out;
}

// The sample date with two numbers of the first membership type (the latest, should there be more).
QDate dateWithTwoNumbers(db::Connection &c)
{
    const auto byDay = numbersByDay(c);
    for (auto it = byDay.constEnd(); it != byDay.constBegin();) {
        --it;
        if (it.value().size() == 2)
            return it.key();
    }
    return {};
}

class TransmittalSampleTest : public testing_support::SampleWithReportsTest {};

TEST_P(TransmittalSampleTest, AClerkStagesGeneratesAndSeesTheLetterWithTheNewNumber)
{
    ASSERT_TRUE(startProgram());
    // The sample: a counter, a date with two numbers, claims ready for transmittal.
    const db::Recordset ready = conn().call("Medicare..Medic_GetForTransmittal", {"1", "2"});
    ASSERT_GE(ready.RecordCount(), 1);
    const QString id = ready.valueAt(0, 1).toString();
    const QString counter = conn().scalar("SELECT TransNum FROM Medicare..tbMedIndexNumber").toString();
    // A date with two numbers of the same class and programme for the first membership type.
    EXPECT_TRUE(dateWithTwoNumbers(conn()).isValid());

    QStringList letterTitles, letterNumbers;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget())) {
            letterTitles << v->windowTitle();
            letterNumbers << v->TransmittalNum;
            v->reject();
        }
    });
    closer.start();
    bool drove = false;
    ui::ScriptedPrompt prompts;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<claims::transmittal::frmTransmittalReport *>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        drove = true;
        w->txtAdmNum->setText(id);
        w->cmdAdd->click();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}).toInt(), 1)
            << prompts.texts().join('|').toStdString();
        // The batch of the claim as the clerk lists it, then Generate.
        auto &L = w->logic();
        L.strBatchMode = "NEW";
        L.ClearGrid();
        L.grid.setText(1, 1, id);
        L.grid.addRow();
        w->refresh();
        w->cmdGenerate->click();
        prompts.answer(ui::Prompt::Answer::Yes); // "Are sure to close Transmittal Report windows?"
        w->close();
    });
    QAction *item = window_->menuItem(QStringLiteral("mnuTransmittalReport"));
    ASSERT_TRUE(item);
    item->trigger();
    closer.stop();
    EXPECT_TRUE(drove);
    EXPECT_EQ(letterTitles, QStringList{"TRANSMITTAL REPORT"}) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(letterNumbers, QStringList{counter});
    EXPECT_EQ(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toString(), counter);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Open Transmittal Report'").toInt(), 1);
}

// Runs `step` on the window of type W once it is the active modal window.
template <class W>
void onModal(QTimer &timer, std::function<void(W *)> step)
{
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [step] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget()))
            step(w);
    });
    timer.start();
}

QStringList column(QTableWidget *t, int col)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        if (QTableWidgetItem *i = t->item(r, col); i && !i->text().isEmpty())
            out << i->text();
    return out;
}

TEST_P(TransmittalSampleTest, OnADateWithTwoNumbersTheBatchWindowOpensAllocatesAndPrints)
{
    ASSERT_TRUE(startProgram());
    const QDate day = dateWithTwoNumbers(conn());
    ASSERT_TRUE(day.isValid());
    // A claim of that date recorded without a number: the allocation tab's work.
    const db::Recordset ready = conn().call("Medicare..Medic_GetForTransmittal", {"1", "2"});
    ASSERT_GE(ready.RecordCount(), 1);
    const QString unnumbered = ready.valueAt(0, 1).toString();
    conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = ?, TagTransmittal = 1, TransBatch = 1, BatchType = 'O', TransmittalNum = NULL "
                   "WHERE IDNum = ?",
                   {QDateTime(day, QTime(0, 0)), unnumbered});

    ui::ScriptedPrompt prompts;
    QStringList numbers, claimsWithout, letterNumbers;
    std::pair<bool, bool> classes;
    bool screenDriven = false, batchDriven = false;
    // One timer per window: a timer does not fire again while its own handler waits in a modal.
    QTimer letters, batch, screen;
    onModal<reports::frmView>(letters, [&](reports::frmView *v) {
        letterNumbers << v->TransmittalNum;
        v->reject();
    });
    onModal<claims::transmittal::frmTransmittalByBatch>(batch, [&](claims::transmittal::frmTransmittalByBatch *b) {
        if (std::exchange(batchDriven, true))
            return;
        numbers = column(b->grdBatch, 1);
        claimsWithout = column(b->grdTransmittalList2, 1);
        // Give the claim without a number the date's second number, then print that number.
        b->grdBatch2->cellClicked(1, 1);
        b->grdTransmittalList2->cellClicked(0, 1);
        b->cmdUpdate->click();
        b->cmdGenerate->click();
        // The patient classes are one choice: "O.P." after "All" leaves "All" unticked.
        b->optAll[0]->click();
        b->optAll[2]->click();
        classes = {b->optAll[0]->isChecked(), b->optAll[2]->isChecked()};
        b->cmdClose->click();
    });
    onModal<claims::transmittal::frmTransmittalReport>(screen, [&](claims::transmittal::frmTransmittalReport *w) {
        if (std::exchange(screenDriven, true))
            return;
        w->dpTransDate->setDate(day);
        w->cmdGenerate->click();
        prompts.answer(ui::Prompt::Answer::Yes); // "Are sure to close Transmittal Report windows?"
        w->close();
    });
    QAction *item = window_->menuItem(QStringLiteral("mnuTransmittalReport"));
    ASSERT_TRUE(item);
    item->trigger();
    ASSERT_TRUE(batchDriven) << prompts.texts().join('|').toStdString();
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(claimsWithout, QStringList{unnumbered});
    EXPECT_EQ(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {unnumbered}).toString(), numbers[1]);
    EXPECT_EQ(letterNumbers, QStringList{numbers[1]}) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(classes, std::make_pair(false, true));
}

TEST_P(TransmittalSampleTest, TbDotsFromTheMenuTransmitsAndPrints)
{
    ASSERT_TRUE(startProgram());
    const db::Recordset ready = conn().call("Medicare..Medic_GetForTransmittal", {"1", "2"});
    ASSERT_GE(ready.RecordCount(), 1);
    const QString id = ready.valueAt(0, 1).toString();
    conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = ?", {id});

    ui::ScriptedPrompt prompts;
    QString letterTitle, letterText;
    bool driven = false, stayedOpen = false;
    QTimer letters, tbDots;
    onModal<reports::frmView2>(letters, [&](reports::frmView2 *v) {
        letterTitle = v->windowTitle();
        for (const auto &page : v->currentReport()->document().pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text)
                    letterText += op.text + '\n';
        v->reject();
    });
    onModal<claims::transmittal::frmTransmittalTBDots>(tbDots, [&](claims::transmittal::frmTransmittalTBDots *w) {
        if (std::exchange(driven, true))
            return;
        w->txtAdmNum->setText(id);
        w->cmdAdd->click();
        w->cmdGenerate->click();
        // Escape asks as the close box does: No keeps the window, Yes closes it.
        prompts.answer(ui::Prompt::Answer::No);
        QTest::keyClick(w, Qt::Key_Escape);
        stayedOpen = w->isVisible();
        prompts.answer(ui::Prompt::Answer::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QAction *item = window_->menuItem(QStringLiteral("mnuTBDotsTransmittalReport"));
    ASSERT_TRUE(item);
    item->trigger();
    ASSERT_TRUE(driven);
    EXPECT_EQ(letterTitle, "TRANSMITTAL REPORT") << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(letterText.contains(id)) << letterText.toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = ?", {id}).toInt(), 1);
    EXPECT_FALSE(conn().scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).isNull());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Are sure to close Transmittal Report windows?")), 2) << prompts.texts().join('|').toStdString();
}

INSTANTIATE_DB_TEST(TransmittalSampleTest);

} // namespace
