#pragma once
// The clerk's keys and clicks at a window, as a keyboard and a mouse send them, for the tables
// that walk many windows.
#include "platform/db/Connection.h"
#include "platform/ui/EntryGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

// Keys as a keyboard sends them to the widget that has the focus: each character a key press
// carrying its text, a digit of another script too.
inline void typeChars(const QString &text)
{
    for (const QChar ch : text) {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch.unicode() < 128 ? ch.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// Ctrl+V with the text on the clipboard, into the widget that has the focus, as a keyboard sends
// it: the key's text is the control character, not a letter.
inline void pasteText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QWidget *w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(w, &release);
}

// A key clicked in the widget that has the focus.
inline void key(Qt::Key k)
{
    if (QWidget *w = QApplication::focusWidget())
        QTest::keyClick(w, k);
}

inline void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
}

// Into the box, its text selected, as Tab brings the clerk there.
inline void focusBox(QLineEdit *box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// The rows `sql` reads, a line each, its values between bars.
inline QString rowsText(db::Connection &c, const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = c.open(sql, params);
    QStringList out;
    for (const QVariantList &r : rs.rows()) {
        QStringList cells;
        for (const QVariant &v : r)
            cells << db::valueText(v);
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n'));
}

// The first row whose cell in `column` reads `text` (trimmed); -1 when none.
inline int rowWith(const QTableWidget *t, int column, const QString &text)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, column) && t->item(r, column)->text().trimmed() == text)
            return r;
    return -1;
}
inline int gridRowWith(const ui::GridModel &g, int column, const QString &text)
{
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, column).trimmed() == text)
            return r;
    return -1;
}

// An entry grid's cell: the clerk clicks it, and a grid with floating boxes lays its box over it;
// one without opens the cell's edit with F2.
inline void enterGridCell(ui::EntryGrid *g, int row, int col)
{
    g->setFocus(Qt::OtherFocusReason);
    const QRect cell = g->visualRect(g->model()->index(g->modelRow(row), col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    if (!g->usesFloatingEditors())
        key(Qt::Key_F2);
    if (QLineEdit *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        editor->selectAll();
}

// A table's cell: the table's own editor opened on it, its text selected.
inline void enterTableCell(QTableWidget *t, int row, int col)
{
    QCoreApplication::processEvents();
    t->setFocus(Qt::OtherFocusReason);
    t->setCurrentCell(row, col);
    t->editItem(t->item(row, col));
    if (QLineEdit *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        editor->selectAll();
}

} // namespace testing_support
