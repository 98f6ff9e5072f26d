#pragma once
// Whether a window fits the smallest screen the program is made for (1366x768): the size it opens
// at is on the screen with its frame and title bar, and its least size leaves room for a 40-pixel
// panel, an 8-pixel frame on each side and a 30-pixel title bar; it can be resized; every caption's "&" letter is underlined (the label has a
// buddy); every grid's headings are whole as it opens, and so is the Type box's longest type.
#include "support/GridColumnsCheck.h"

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

inline void expectFitsSmallScreen(QWidget *w)
{
    SCOPED_TRACE(w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    ASSERT_EQ(screen, QSize(kSmallScreenWidth, kSmallScreenHeight)) << "the tests' screen is the smallest the program is made for";
    const QSize room = smallScreenRoom();
    w->ensurePolished();
    EXPECT_LE(w->width() + 16, screen.width()) << "opens " << w->width() << " px wide";
    EXPECT_LE(w->height() + 40, screen.height()) << "opens " << w->height() << " px high";
    const QSize least = leastSizeOf(w);
    EXPECT_LE(least.width(), room.width()) << "needs at least " << least.width() << " px wide";
    EXPECT_LE(least.height(), room.height()) << "needs at least " << least.height() << " px high";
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
}

} // namespace testing_support
