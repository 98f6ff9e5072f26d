#pragma once
#include "admin/records/SignatoryLogic.h"

#include <QDialog>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class TypedWork;
}

namespace admin {

// "Add Signatory" / "Edit Signatory": one signatory's name, official capacity and employee code.
// The caller sets Mode (1 add, any other edit) and, to edit, the three values, then shows it;
// Updated tells afterwards whether a save was sent.
class frmEntrySignatory : public QDialog {
    Q_OBJECT
public:
    frmEntrySignatory(SignatoryLogic &logic, QWidget *parent = nullptr);

    int Mode = SignatoryLogic::Add;
    QString SignatoryName;
    QString OfficialCapacity;
    QString code;
    bool Updated() const { return updated_; }

    // Captions and boxes from the properties (run by the first show).
    void load();
    void cmdSave_Click();

    std::array<QLineEdit *, 2> txtSignatory{}; // name, official capacity
    QLineEdit *txtSignatoryEmpCode = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

private:
    SignatoryLogic &logic_;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr; // the signatory typed and not saved, asked about on Close
    bool updated_ = false;
};

// "Signatory BuildFile": the signatories; a double click on the Active column makes a signatory
// active (the one claim papers print) or inactive.
class frmSignatory : public QDialog {
    Q_OBJECT
public:
    frmSignatory(db::Connection &c, suite::ReportSignatory &reportSignatory, QWidget *parent = nullptr);

    SignatoryLogic &logic() { return logic_; }
    // Lays out and fills the list.
    void SignatoryList();
    void cmdAdd_Click();
    void cdmEdit_Click();
    void cmdDelete_Click();
    // The double click on a cell of the list: only the Active column switches the state.
    void toggleAt(int row, int column);
    // Shows the entry window; true when it saved (a modal show by default).
    std::function<bool(frmEntrySignatory &entry)> showEntry;

    QTableWidget *flexMSHList = nullptr;
    QPushButton *cmdAdd = nullptr, *cdmEdit = nullptr, *cmdDelete = nullptr, *Command1 = nullptr;

private:
    SignatoryRow rowAt(int row) const;
    SignatoryLogic logic_;
};

} // namespace admin
