#pragma once
#include <QString>
#include <initializer_list>

class QDate;
class QDateEdit;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace reports {
struct ReportRequest;
}

// The pieces the administrator's windows are built from.
namespace admin {

// A command button named as its Part names it; Enter in a box does not press it.
QPushButton *commandButton(const QString &caption, const char *name, QWidget *parent);

// A date picker showing "MM/dd/yyyy" with its calendar.
QDateEdit *datePicker(const char *name, QWidget *parent);

// A row of command buttons: `left` at the start, `right` at the end.
QHBoxLayout *commandRow(std::initializer_list<QPushButton *> left, std::initializer_list<QPushButton *> right);

// Puts the focus in the window's box of that objectName with its text selected, so that the clerk
// types over what was refused; nothing when the name is empty or names no box.
void focusRefusedBox(QWidget *window, const QString &boxName);

// Shows a report of the main report window over `parent` and waits until it is closed.
void showReport(const reports::ReportRequest &request, QWidget *parent);

} // namespace admin
