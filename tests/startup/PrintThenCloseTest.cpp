// Every era's claim form 2 screen (the current forms, the case-rate era, the earliest forms and
// direct filing), once "&Print Form 2" has started storing and printing the claim, closes without
// its close question: by a close that comes while the print still runs (the form's viewer runs an
// event loop, and Part 3 and 4 on entry closes the screen from inside the print) and by the close
// box after the print. A print refused before anything is stored (an age that is no age) keeps the
// question, and its No keeps the screen with what was typed. Each screen is opened on a sample
// claim of its era; the print reaches the claim form printer's seam.
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/ui/Prompt.h"
#include "SampleFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class PrintThenCloseTest : public testing_support::SampleTest {
protected:
    void TearDown() override
    {
        claims::printing::setForm2Printer({});
        SampleTest::TearDown();
    }
};

struct Screen {
    const char *name;
    std::function<QDialog *()> open;
    const char *question; // the screen's close question
};

template <class Window>
QDialog *opened(Window *w, const char *id)
{
    w->setIdNum(QString::fromLatin1(id));
    return w;
}

// "&Print Form 2", and "&Print" of the print options where the screen shows them first.
void pressPrint(QDialog &w)
{
    w.findChild<QPushButton *>(QStringLiteral("cmdPrintClaim"))->click();
    QApplication::processEvents();
    if (auto *print = w.findChild<QPushButton *>(QStringLiteral("cmdPrint")); print && print->isVisible())
        print->click();
}

TEST_P(PrintThenCloseTest, EveryErasScreenClosesWithoutAskingOncePrintingStarted)
{
    const Screen screens[] = {
        {"current", [] { return opened(new frmEntryACR, "2400302"); }, "Are you sure to close this form?"},
        {"case-rate era", [] { return opened(new frmEntry, "1006001"); }, "Are you sure to close this form?"},
        {"earliest forms", [] { return opened(new frmOldEntry, "0908001"); }, "Are you sure to exit?"},
        {"direct filing", [] { return opened(new frmDirect, "2400501D"); }, "Are you sure to exit?"},
    };
    // The program started as the clerk starts it: its settings, the clerk signed in.
    ASSERT_TRUE(startProgram());
    enum class Close { WhilePrinting, AfterPrint, AfterRefusal };
    for (const Screen &s : screens)
        for (const Close when : {Close::WhilePrinting, Close::AfterPrint, Close::AfterRefusal}) {
            SCOPED_TRACE(std::string(s.name) + (when == Close::WhilePrinting ? ", closed while printing"
                                                : when == Close::AfterPrint  ? ", closed after the print"
                                                                             : ", closed after a refused print"));
            ui::ScriptedPrompt prompt;
            std::unique_ptr<QDialog> w(s.open());
            w->show();
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents();
            int prints = 0;
            bool closedWhilePrinting = false;
            claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &) {
                ++prints;
                if (when == Close::WhilePrinting) {
                    w->close();
                    closedWhilePrinting = !w->isVisible();
                }
            });
            QLineEdit *age = w->findChild<QLineEdit *>(QStringLiteral("txtPatInfo_%1").arg(claims::entry::PatInfo::Age));
            ASSERT_TRUE(age);
            if (when == Close::AfterRefusal) {
                age->setFocus();
                age->selectAll();
                QTest::keyClicks(age, QStringLiteral("-7"));
            }
            pressPrint(*w);
            if (when == Close::AfterRefusal) {
                EXPECT_EQ(prints, 0);
                EXPECT_FALSE(prompt.texts().isEmpty()) << "the age is refused";
                prompt.clear();
                prompt.answer(ui::Prompt::Answer::No);
                w->close();
                EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(s.question)});
                EXPECT_TRUE(w->isVisible()) << "a No keeps the screen";
                EXPECT_EQ(age->text(), "-7");
                prompt.clear();
                w->hide();
                continue;
            }
            ASSERT_EQ(prints, 1) << prompt.texts().join('|').toStdString();
            if (when == Close::WhilePrinting) {
                EXPECT_TRUE(closedWhilePrinting);
            } else {
                EXPECT_TRUE(w->isVisible()) << "a print leaves the screen open";
                w->close();
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_FALSE(prompt.texts().contains(QString::fromLatin1(s.question))) << prompt.texts().join('|').toStdString();
        }
}

INSTANTIATE_DB_TEST(PrintThenCloseTest);

} // namespace
