#pragma once
#include "platform/db/Recordset.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QTableWidget;
class QPushButton;
class QLabel;

namespace suite {

// The suite's list picker: a search box over a list read from the database. The list is read
// again as the clerk types; Select, a double-click or Enter on a row chooses it, Cancel or Escape
// chooses nothing. Column `keyColumn` of the chosen row is the answer.
class PickerDialog : public QDialog {
    Q_OBJECT
public:
    using Source = std::function<db::Recordset(const QString &searchText)>;

    PickerDialog(const QString &title, Source source, int keyColumn = 0, QWidget *parent = nullptr);

    void setSearchText(const QString &text);
    // What an empty list says in place of "0 item(s)" when `note` answers a text: what is missing
    // from the database and where it is entered (suite::noteWhenMissing).
    void setEmptyNote(std::function<QString()> note);
    QLabel *countLabel() const { return lblCount; }
    // The chosen row's key, empty when nothing was chosen.
    QString chosenKey() const { return chosen_; }
    // Any column of the chosen row.
    QString chosenValue(int column) const;

    // Shows the picker modally and answers the chosen key (empty when cancelled).
    QString pick();

    // Tests: the picker's own widgets.
    QLineEdit *searchBox() const { return txtSearch; }
    QTableWidget *list() const { return grdList; }
    void chooseRow(int row);

    // Lets tests answer pickers that code opens: when set, pick() calls it instead of exec()
    // with the filled picker, and the picker's choice stands.
    static void setAutoResponder(std::function<void(PickerDialog &)> responder);

private:
    void reload();
    void accept() override;

    Source source_;
    std::function<QString()> emptyNote_;
    int keyColumn_;
    QString chosen_;
    QStringList chosenRow_;
    QLineEdit *txtSearch;
    QTableWidget *grdList;
    QPushButton *cmdSelect;
    QPushButton *cmdCancel;
    QLabel *lblCount;
};

} // namespace suite
