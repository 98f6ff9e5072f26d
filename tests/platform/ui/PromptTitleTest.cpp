// A short message or input box is wide enough for its whole title: the window manager cuts a
// title wider than its window ("M...RE" for "MEDICARE").
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

int titleWidth(const QWidget &w)
{
    QFont font = w.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(w.windowTitle());
}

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

} // namespace
