#pragma once
// "View Compensable Medicine": the read-only list of the medicines PhilHealth compensates, with a
// type-ahead search by item ID (numeric text) or description.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

namespace claims::slashing {

class frmVwCompenseMed : public QDialog {
    Q_OBJECT
public:
    explicit frmVwCompenseMed(db::Connection &connection, QWidget *parent = nullptr);
    void load();
    int exec() override;
    // The main window's "Compensable Medicine", on the program's connection.
    static void open(QWidget *parent);
    // Makes the first row whose item ID (numeric text) or description begins with the text
    // current; leaves the current row when none does.
    void search(const QString &text);

    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdExit = nullptr;
    QTableWidget *grdCompenseMed = nullptr;
    // Shown when the database holds no compensable medicine: what is missing and where it is loaded.
    QLabel *lblMissing = nullptr;

private:
    db::Connection &c_;
};

} // namespace claims::slashing
