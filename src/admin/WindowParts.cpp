/*
 * Small helpers for building the admin windows: buttons, date boxes, button rows, focus on a
 * refused box, and the report view shown over a window.
 */
#include "admin/WindowParts.h"

#include "reports/viewer/frmView.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace admin {

QPushButton *commandButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter would otherwise press an auto-default button while the user is typing in
    // a box.
    b->setAutoDefault(false);
    return b;
}

void focusRefusedBox(QWidget *window, const QString &boxName)
{
    if (boxName.isEmpty() || !window)
        return;
    if (auto *box = window->findChild<QLineEdit *>(boxName)) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}

QHBoxLayout *commandRow(std::initializer_list<QPushButton *> left, std::initializer_list<QPushButton *> right)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : left)
        row->addWidget(b);
    row->addStretch();
    for (QPushButton *b : right)
        row->addWidget(b);
    // The row has no parent yet; the caller must add it to a layout or widget.
    return row;
}

void showReport(const reports::ReportRequest &request, QWidget *parent)
{
    reports::frmView &view = reports::frmView::instance();
    // Copies only the request part of the shared view.
    static_cast<reports::ReportRequest &>(view) = request;
    // Passing the flags keeps it a window; setParent with the parent alone would clear them.
    view.setParent(parent, view.windowFlags());
    view.exec();
    // Detached again because a parent deletes its children, and the shared view must outlive this
    // window.
    view.setParent(nullptr, view.windowFlags());
}

} // namespace admin
