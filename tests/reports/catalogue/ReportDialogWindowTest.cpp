// The window of the report parameter dialogs, driven as a clerk drives it: keys into boxes, clicks,
// Enter, Escape and the close box; and every dialog fits a 1366x768 screen.
#include "CatalogueFixture.h"

#include "reports/catalogue/frmReportDialog.h"
#include "platform/ui/Prompt.h"
#include "support/DateBoxCheck.h"
#include "support/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace catalogue_test;

namespace {

struct Window {
    explicit Window(const QString &dialog, const Settings &settings)
        : w(opened(dialog, settings))
    {
        w.runner = [this](const ReportRun &run) {
            runs << run;
            return run.closesDialog;
        };
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
    }
    template <typename T>
    T *find(const char *name)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    frmReportDialog w;
    QVector<ReportRun> runs;
};

} // namespace

TEST(ReportDialogWindow, TheStartingNumberTakesDigitsOnlyAndEnterDoesNotGenerate)
{
    Window d("frmReportLog", {{"ReportType", 2}});
    EXPECT_EQ(d.w.objectName(), "frmReportLog");
    EXPECT_EQ(d.w.windowTitle(), "X-Ray Logbook");
    auto *number = d.find<QLineEdit>("txtNumber");
    EXPECT_EQ(number->text(), "1");
    number->clear();
    number->setFocus();
    QTest::keyClicks(number, "0a7-2");
    EXPECT_EQ(number->text(), "072");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(d.runs.isEmpty()); // Enter does not generate
    EXPECT_TRUE(d.w.isVisible());
    // The period typed into the picker over its month, day and year.
    auto *from = d.find<QDateEdit>("dpStart");
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Home);
    QTest::keyClick(from, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(from, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(from, "02012024");
    EXPECT_EQ(from->date(), QDate(2024, 2, 1));
    d.find<QPushButton>("cmdGenerate")->click();
    ASSERT_EQ(d.runs.size(), 1);
    EXPECT_EQ(d.runs[0].property("StartCount"), "072");
    EXPECT_EQ(d.runs[0].property("StartDate"), "02/01/2024");
    // The end picker accepts no day after today.
    EXPECT_EQ(d.find<QDateEdit>("dpEnd")->maximumDate(), kToday);
    QTest::keyClick(number, Qt::Key_Escape);
    EXPECT_FALSE(d.w.isVisible());
    EXPECT_EQ(d.w.result(), QDialog::Rejected);
}

// A starting number the logbook cannot print is refused at Generate: the clerk is told which box,
// is put back into it, and no report is asked for until it holds one.
TEST(ReportDialogWindow, ARefusedStartingNumberPutsTheClerkBackInItsBox)
{
    ui::ScriptedPrompt prompt;
    Window d("frmReportLogTWQ", {{"ReportType", 1}});
    auto *cases = d.find<QLineEdit>("txtStartCase");
    auto *pages = d.find<QLineEdit>("txtStartPage");
    cases->setFocus();
    QTest::keyClicks(cases, "-7");
    QTest::keyClick(cases, Qt::Key_Tab);
    EXPECT_EQ(d.w.focusWidget(), pages);
    QTest::mouseClick(d.find<QPushButton>("cmdGenerate_0"), Qt::LeftButton);
    EXPECT_TRUE(d.runs.isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{"Case # must be a whole number from 1 to 99999."});
    EXPECT_EQ(d.w.focusWidget(), cases);
    cases->selectAll();
    QTest::keyClicks(cases, "120");
    QTest::mouseClick(d.find<QPushButton>("cmdGenerate_0"), Qt::LeftButton);
    ASSERT_EQ(d.runs.size(), 1);
    EXPECT_EQ(d.runs[0].property("StartCount"), "120");
    EXPECT_EQ(d.runs[0].property("PageCount"), "1");
    EXPECT_EQ(pages->text(), "1");

    // the digits-only box takes any number of digits; Generate refuses what no page prints
    Window log("frmReportLog", {{"ReportType", 1}});
    auto *number = log.find<QLineEdit>("txtNumber");
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, "12345678901234567890");
    prompt.clear();
    log.find<QPushButton>("cmdGenerate")->click();
    EXPECT_TRUE(log.runs.isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{"Starting Number must be a whole number from 1 to 99999."});
    EXPECT_EQ(log.w.focusWidget(), number);
}

// Every dialog has a title and a close box, no minimize or maximize button. Escape closes a dialog
// from any of its controls where the dialog previews its controls' keys; the others see Escape
// only while no control has the focus. Every dialog is tried from a control.
TEST(ReportDialogWindow, TitleAndCloseBoxOnlyAndEscapeFromAControlWhereTheDialogPreviewsKeys)
{
    const QStringList withoutPreview = {"frmReportNew", "frmReportByYearNew", "frmReportWPatienttype", "frmReportLogTWQ", "frmDailyReport",
                                        "frmReportPatientType"};
    for (const QString &name : reportDialogNames()) {
        // the dialogs whose load reads the database are tried where the database is (both preview keys)
        if (name == QLatin1String("frmReportCompany") || name == QLatin1String("frmReportLogOthers"))
            continue;
        SCOPED_TRACE(name.toStdString());
        const QVariant type = name == QLatin1String("frmReportDate")           ? QVariant("C")
                              : name == QLatin1String("frmReportWPatienttype") ? QVariant("5")
                              : name == QLatin1String("frmReportOR")           ? QVariant(2)
                              : name == QLatin1String("frmReportFinancial")    ? QVariant(11)
                                                                               : QVariant(1);
        Window d(name, {{"ReportType", type}});
        const Qt::WindowFlags flags = d.w.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));
        QWidget *control = nullptr;
        for (QWidget *w : d.w.findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (qobject_cast<QDateEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w))) {
                control = w;
                break;
            }
        ASSERT_NE(control, nullptr);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_EQ(d.w.isVisible(), withoutPreview.contains(name));
        if (d.w.isVisible()) {
            // with no control holding the focus Escape closes it
            d.w.focusWidget()->clearFocus();
            ASSERT_EQ(d.w.focusWidget(), nullptr);
            QTest::keyClick(&d.w, Qt::Key_Escape);
            EXPECT_FALSE(d.w.isVisible());
        }
        EXPECT_TRUE(d.runs.isEmpty());
    }
}

TEST(ReportDialogWindow, AnEmptyStartingNumberBecomesOneInTheBox)
{
    Window d("frmReportLogNew", {{"ReportType", 1}});
    auto *number = d.find<QLineEdit>("txtNumber");
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_EQ(number->text(), "");
    d.find<QPushButton>("cmdGenerate")->click();
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(d.runs.at(0).property("StartCount"), "1");
    d.find<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(d.w.isVisible());
}

TEST(ReportDialogWindow, ViewAllTypedMemberTypeAndTheCloseBox)
{
    Window d("frmReportOthersNew", {{"ReportType", 12}});
    auto *type = d.find<QComboBox>("cmbType");
    EXPECT_TRUE(type->isEditable());
    EXPECT_EQ(type->currentText(), "EMPLOYED PRIVATE");
    type->lineEdit()->selectAll();
    QTest::keyClicks(type->lineEdit(), "SPON");
    d.find<QPushButton>("cmdGenerate_1")->click();
    EXPECT_EQ(d.runs.at(0).property("MedicType"), "0"); // typed, not picked
    d.w.close();
    EXPECT_EQ(d.w.result(), QDialog::Rejected);

    Window r("frmReport", {{"ReportType", 1}});
    auto *all = r.find<QCheckBox>("chkViewAll");
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_FALSE(r.find<QGroupBox>("Frame1")->isEnabled());
    r.find<QPushButton>("cmdGenerate")->click();
    EXPECT_EQ(r.runs.at(0).property("Agency"), "ALL");
    EXPECT_EQ(r.runs.at(0).feeders.at(0).name, "MedicRep_GetUnderPaidAll");
}

TEST(ReportDialogWindow, OkIsTheDefaultAndCancelTheEscapeOfTheDayDialog)
{
    Window d("frmReportDate", {{"ReportType", "D"}});
    auto *day = d.find<QDateEdit>("dtpReportDate");
    day->setFocus();
    QTest::keyClick(day, Qt::Key_Return);
    ASSERT_EQ(d.runs.size(), 1);
    EXPECT_EQ(d.runs[0].code(), 67);
    QTest::keyClick(day, Qt::Key_Escape);
    EXPECT_FALSE(d.w.isVisible());
}

TEST(ReportDialogWindow, TheClaimStatusRunClosesTheDialog)
{
    Window d("frmReportOthers", {{"ReportType", 12}});
    d.find<QPushButton>("cmdGenerate_1")->click();
    ASSERT_EQ(d.runs.size(), 1);
    EXPECT_EQ(d.runs[0].window, "frmStatusofClaims");
    EXPECT_EQ(d.w.result(), QDialog::Accepted);
}

// Opens every report dialog whose load reads no database (those that do are opened for a type
// that does not, two are left out) and hands it to `check`.
static void forEachDialogWithoutDatabase(const DialogContext &c, const std::function<void(frmReportDialog &)> &check)
{
    for (const QString &name : reportDialogNames()) {
        const int type = name == QLatin1String("frmReportOR") ? 2 : name == QLatin1String("frmReportFinancial") ? 11 : 1;
        if (name == QLatin1String("frmReportCompany") || name == QLatin1String("frmReportLogOthers"))
            continue;
        const QVariant reportType = name == QLatin1String("frmReportDate") ? QVariant("C") : name == QLatin1String("frmReportWPatienttype") ? QVariant("5") : QVariant(type);
        frmReportDialog w(prepareReportDialog(name, {{"ReportType", reportType}}, c));
        SCOPED_TRACE(name.toStdString());
        check(w);
    }
}

TEST(ReportDialogWindow, EveryDialogFitsTheScreenAndItsMnemonicsHaveBuddies)
{
    DialogContext c = testContext();
    c.showDescription = true;
    c.description = [](const QString &) { return std::optional<shared::ReportDescription>({QStringLiteral("What the report lists, in a sentence or two."), QStringLiteral("Report")}); };
    forEachDialogWithoutDatabase(c, [](frmReportDialog &w) { testing_support::expectFitsSmallScreen(&w); });
}

// Every dialog's date boxes are the program's: a whole date typed after a click anywhere in a
// box, with or without its slashes, is that date; and each takes the table of keys every date box
// of the program takes (the year edited alone, what is no date refused naming the box).
TEST(ReportDialogWindow, EveryDateBoxTakesAWholeDateTypedAfterAClickAnywhere)
{
    const DialogContext c = testContext();
    ui::ScriptedPrompt prompt;
    int boxes = 0;
    forEachDialogWithoutDatabase(c, [&](frmReportDialog &w) {
        boxes += testing_support::expectDateBoxesOfTheSeam(&w);
        w.show();
        testing_support::expectShownDateBoxesTakeTypedDates(&w);
        testing_support::expectEveryDateBoxTakesTheTable(&w, prompt);
    });
    EXPECT_GT(boxes, 0);
}
