// A short message or input box is wide enough for its whole title: the window manager cuts a
// title wider than its window ("M...RE" for "MEDICARE").
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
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

} // namespace
