#pragma once
// Whether a window fits the smallest screen the program is made for (1366x768), measured as it is
// shown there (a window may grow when it is shown, as its layout settles and its grids fill): the
// size it opens at is on the screen with its frame and title bar, and so is its place; its least
// size leaves room for a 40-pixel panel, an 8-pixel frame on each side and a 30-pixel title bar,
// also with each frame it can open shown; it can be resized; every caption's "&" letter is
// underlined (the label has a buddy); every grid's headings are whole as it opens, and so is the
// Type box's longest type.
#include "support/GridColumnsCheck.h"

#include "platform/ui/DialogTitleBar.h"

#include <QApplication>

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStringList>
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

// The part of `rect` (in `w`'s coordinates) that the window shows, in the window's coordinates:
// what each parent's edge does not cut off. Along an axis that a scroll area scrolls (its bar
// shown) nothing from the area outwards cuts it, since the clerk scrolls to it.
inline QRect shownPart(const QWidget *w, QRect rect)
{
    constexpr int far = 1 << 20;
    bool sideways = false, upDown = false;
    for (const QWidget *p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        const QWidget *parent = p->parentWidget();
        rect.translate(p->pos());
        if (const auto *area = qobject_cast<const QScrollArea *>(parent->parentWidget()); area && parent == area->viewport()) {
            sideways = sideways || area->horizontalScrollBar()->isVisible();
            upDown = upDown || area->verticalScrollBar()->isVisible();
        }
        QRect edge = parent->rect();
        if (sideways) {
            edge.setLeft(-far);
            edge.setRight(far);
        }
        if (upDown) {
            edge.setTop(-far);
            edge.setBottom(far);
        }
        rect = rect.intersected(edge);
        if (rect.isEmpty())
            break;
    }
    return rect;
}

// What the shown window shows of its content: its scroll areas scroll only what the screen cannot
// hold (no scroll bar while the window is smaller than the screen lets it be), and every grid
// heading and button caption in view is whole (neither narrower than its text nor cut by an edge).
inline void expectContentWhole(QWidget *w, const std::string &what)
{
    QStringList faults;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(16, 40); // the frame and title bar
    for (const QScrollArea *area : w->findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(w))
            continue;
        if (w->width() < room.width() && area->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways in a window %2 px wide, the screen has room for %3").arg(area->objectName()).arg(w->width()).arg(room.width());
        if (w->height() < room.height() && area->verticalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls up and down in a window %2 px high, the screen has room for %3").arg(area->objectName()).arg(w->height()).arg(room.height());
    }
    for (const QPushButton *button : w->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(w) || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (contents.width() < button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width())
            faults << QStringLiteral("button \"%1\" is narrower than its caption").arg(button->text());
        if (shownPart(button, button->rect()).size() != button->size())
            faults << QStringLiteral("button \"%1\" is cut by an edge").arg(button->text());
    }
    for (QTableView *grid : w->findChildren<QTableView *>()) {
        const QHeaderView *header = grid->horizontalHeader();
        if (!grid->isVisibleTo(w) || header->isHidden())
            continue;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const QString heading = grid->model() ? grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() : QString();
            if (header->sectionSize(c) < header->sectionSizeHint(c))
                faults << QStringLiteral("%1: heading \"%2\" is narrower than its text").arg(grid->objectName(), heading);
            const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
            if (shownPart(header->viewport(), section).size() != section.size())
                faults << QStringLiteral("%1: heading \"%2\" is cut by an edge").arg(grid->objectName(), heading);
        }
    }
    EXPECT_EQ(faults, QStringList()) << what << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// A dialog's title bar as shown, as the widget and its window tell the window system: the close
// box (unless the dialog has chosen none), and minimise and maximise buttons only on a sizable
// window (ui::TitleBar).
inline void expectDialogTitleBar(QWidget *w)
{
    if (!qobject_cast<QDialog *>(w))
        return;
    const bool sizable = ui::titleBarOf(w) == ui::TitleBar::Sizable;
    for (const Qt::WindowFlags flags : {w->windowFlags(), w->windowHandle() ? w->windowHandle()->flags() : w->windowFlags()}) {
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), sizable) << "the minimise button";
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), sizable) << "the maximise button";
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the title bar is the window system's default";
    }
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
    expectDialogTitleBar(w);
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
