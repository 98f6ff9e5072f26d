#pragma once
#include "admin/caserates/CaseTypeList.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// "Case Type": picks one medical case-rate package by its name. OK (the button, Enter or a
// double-click on the list) hands the row's package over and closes; Close, Escape and the close
// box close with nothing chosen.
class frmCaseRateTypes : public QDialog {
    Q_OBJECT
public:
    explicit frmCaseRateTypes(db::Connection &c, QWidget *parent = nullptr);

    // The package chosen by OK in this showing; nothing when the window closed otherwise.
    const std::optional<admin::caserates::CaseTypeChoice> &choice() const { return choice_; }

    // The list: all of them, or those whose name begins with the search text.
    void LoadCaseTypeList(bool search);
    void cmdFind_Click();
    void cmdOk_Click();

    QLineEdit *txtSearchCaseType = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdViewAll = nullptr;
    QTableWidget *flxPackage = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    db::Connection &c_;
    db::Recordset list_;
    std::optional<admin::caserates::CaseTypeChoice> choice_;
    QLabel *lblNote_ = nullptr; // why the list is empty, and where a case type is made
};
