// A short message or input box is wide enough for its whole title: the window manager cuts a
// title wider than its window ("M...RE" for "MEDICARE").
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int titleWidth(const QWidget &w, const QString &title)
{
    QFont font = w.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}
int titleWidth(const QWidget &w) { return titleWidth(w, w.windowTitle()); }

TEST(PromptTitle, ShortBoxesKeepTheirWholeTitle)
{
    for (const char *title : {"MEDICARE", "Patient XML File", "Transmittal Report - Record Saved"}) {
        SCOPED_TRACE(title);
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(title), QStringLiteral("OK."), QMessageBox::Ok);
        ui::Prompt::keepTitleWhole(&box);
        box.show();
        QApplication::processEvents();
        EXPECT_GE(box.width(), titleWidth(box) + 100) << box.width();

        QInputDialog input;
        input.setWindowTitle(QString::fromLatin1(title));
        input.setLabelText(QStringLiteral("No.:"));
        ui::Prompt::keepTitleWhole(&input);
        input.show();
        QApplication::processEvents();
        EXPECT_GE(input.width(), titleWidth(input) + 100) << input.width();
    }
}

// A box without a title of its own shows the program's name, whole ("Saved successfully!").
TEST(PromptTitle, AnUntitledBoxKeepsTheProgramsNameWhole)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("MEDICARE - PhilHealth Claims"));
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Saved successfully!"), QMessageBox::Ok);
    ui::Prompt::keepTitleWhole(&box);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), titleWidth(box, QGuiApplication::applicationDisplayName()) + 100) << box.width();
    QGuiApplication::setApplicationDisplayName(before);
}

// A message whose text is taller than the screen (a list of many members or claims) shows it in a
// scroll area: the box fits the screen, its OK button on it, the whole text in the box.
TEST(PromptTitle, ATextTallerThanTheScreenScrollsAndKeepsItsButtonsOnTheScreen)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("19-0765432%1-8  TORRES, ELMO SALAS, claims 24000%1, 24001%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString text = lines.join(QLatin1Char('\n'));
    ui::Prompt::Request request;
    request.text = text;
    request.title = QStringLiteral("Members to reconcile");
    request.icon = ui::Prompt::Icon::Warning;
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        looked = true;
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE(box->frameGeometry().height(), screen.height()) << box->frameGeometry().height();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("qt_msgbox_scroll"));
        ASSERT_TRUE(scroll);
        auto *label = qobject_cast<QLabel *>(scroll->widget());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text);
        ok->click();
    });
    EXPECT_EQ(ui::Prompt::showDialog(request).answer, ui::Prompt::Answer::Ok);
    EXPECT_TRUE(looked);

    // A short message keeps its plain box.
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->findChild<QScrollArea *>(QStringLiteral("qt_msgbox_scroll")));
        box->button(QMessageBox::Ok)->click();
    });
    request.text = lines.first();
    ui::Prompt::showDialog(request);
}

} // namespace
