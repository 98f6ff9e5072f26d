#pragma once
// Whether a window fits the smallest screen the program is made for (1366x768), measured as it is
// shown there (a window may grow when it is shown, as its layout settles and its grids fill): the
// size it opens at is on the screen with its frame and title bar, and so is its place; its least
// size leaves room for a 40-pixel panel, an 8-pixel frame on each side and a 30-pixel title bar,
// also with each frame it can open shown; it can be resized; every caption's "&" letter is
// underlined (the label has a buddy); every grid's headings are whole as it opens, and so is the
// Type box's longest type.
#include "support/GridColumnsCheck.h"

#include <QApplication>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

inline constexpr int kSmallScreenWidth = 1366;
inline constexpr int kSmallScreenHeight = 768;

// What a window may take of the small screen.
inline QSize smallScreenRoom()
{
    return QSize(kSmallScreenWidth - 16, kSmallScreenHeight - 40 - 30 - 8);
}

// A caption whose "&" marks a letter to underline (not "&&", not rich text).
inline bool hasMnemonic(const QString &text)
{
    if (Qt::mightBeRichText(text))
        return false;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

// The least size the window's layout allows.
inline QSize leastSizeOf(QWidget *w)
{
    w->ensurePolished();
    if (w->layout())
        w->layout()->activate();
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}

// Shows the window (as the program would, without waiting for it to close) and lets its layout
// and the events of its showing settle.
inline void showAsOpened(QWidget *w)
{
    if (!w->isVisible())
        w->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    if (w->layout())
        w->layout()->activate();
    QApplication::processEvents();
}

// The shown window's size, place and least size are within the small screen.
inline void expectShownWithinSmallScreen(QWidget *w, const std::string &what)
{
    SCOPED_TRACE(what);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room = smallScreenRoom();
    // A maximized window takes what the screen gives it.
    if (!w->isMaximized()) {
        EXPECT_LE(w->width() + 16, screen.width()) << "shown " << w->width() << " px wide";
        EXPECT_LE(w->height() + 40, screen.height()) << "shown " << w->height() << " px high";
    }
    const QRect frame = w->frameGeometry();
    EXPECT_GE(frame.left(), screen.left()) << "its left edge is off the screen at x " << frame.left();
    EXPECT_GE(frame.top(), screen.top()) << "its title bar is above the screen at y " << frame.top();
    EXPECT_LE(frame.right(), screen.right()) << "its right edge is off the screen at x " << frame.right();
    EXPECT_LE(frame.bottom(), screen.bottom()) << "its bottom edge is off the screen at y " << frame.bottom();
    const QSize least = leastSizeOf(w);
    EXPECT_LE(least.width(), room.width()) << "needs at least " << least.width() << " px wide";
    EXPECT_LE(least.height(), room.height()) << "needs at least " << least.height() << " px high";
}

// `frames` are the frames the window can open over or inside itself (details, print options,
// remarks): each is shown in turn, and the window must still fit.
inline void expectFitsSmallScreen(QWidget *w, const QList<QWidget *> &frames = {})
{
    SCOPED_TRACE(w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(screen, QSize(kSmallScreenWidth, kSmallScreenHeight)) << "the tests' screen is the smallest the program is made for";
    w->ensurePolished();
    EXPECT_NE(w->minimumSize(), w->maximumSize()) << "fixed size";
    if (w->layout())
        EXPECT_NE(w->layout()->sizeConstraint(), QLayout::SetFixedSize) << "fixed size";
    for (const QLabel *label : w->findChildren<QLabel *>())
        if (hasMnemonic(label->text()))
            EXPECT_NE(label->buddy(), nullptr) << "label \"" << label->text().toStdString() << "\" shows its &";
    for (QTableView *grid : w->findChildren<QTableView *>())
        expectWholeColumns(grid, grid->objectName().toStdString());
    // The Type box at its least size shows the longest membership type ("INDIVIDUALLY PAYING") whole.
    for (QComboBox *type : w->findChildren<QComboBox *>(QStringLiteral("cmbType"))) {
        QString longest;
        for (int i = 0; i < type->count(); ++i)
            if (type->fontMetrics().horizontalAdvance(type->itemText(i)) > type->fontMetrics().horizontalAdvance(longest))
                longest = type->itemText(i);
        if (longest.isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(type);
        option.editable = type->isEditable();
        const QSize text(type->fontMetrics().horizontalAdvance(longest), type->fontMetrics().height());
        const int needed = type->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, type).width();
        const int least = type->minimumWidth() > 0 ? type->minimumWidth() : type->minimumSizeHint().width(); // as a layout reads it
        EXPECT_GE(least, needed) << "the Type box cuts \"" << longest.toStdString() << "\"";
    }
    // Then as shown, alone and with each of its frames.
    showAsOpened(w);
    expectShownWithinSmallScreen(w, "as shown");
    for (QWidget *frame : frames) {
        if (!frame)
            continue; // a frame this window's kind does not have
        const bool wasHidden = frame->isHidden();
        frame->show();
        showAsOpened(w);
        expectShownWithinSmallScreen(w, "with " + frame->objectName().toStdString() + " shown");
        if (wasHidden)
            frame->hide();
    }
}

} // namespace testing_support
