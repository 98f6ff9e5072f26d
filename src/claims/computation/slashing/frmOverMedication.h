#pragma once
#include "claims/computation/slashing/OverMedication.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class EntryGrid;
class TypedWork;
}

namespace claims::slashing {

// The two allowance dialogs over one logic: the opener sets the properties and shows it modally.
// Allowances typed and not updated are asked about before Cancel, Escape or the close box drop them.
class OverMedicationDialog : public QDialog {
    Q_OBJECT
public:
    OverMedicationDialog(db::Connection &connection, AllowanceProfile profile, QWidget *parent = nullptr);
    ~OverMedicationDialog() override;

    OverMedication &logic() { return *logic_; }
    void setIdNum(const QString &idNum) { logic_->IdNum = idNum; }

    // Load of the form (what the show does).
    void Form_Load();
    void cmdUpdate_Click();
    void cmdSave_Click(); // frmOverMedicationNew's "&Update"
    void optSearch_Click(int index);

    ui::EntryGrid *grdMedication = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLabel *lblName = nullptr, *lblIDNum = nullptr, *lblAdmDate = nullptr, *lblDcrDate = nullptr;
    QPushButton *cmdUpdate = nullptr, *cmdCancel = nullptr, *cmdSave = nullptr;
    QCheckBox *chkAutoUpdate = nullptr;
    std::array<QRadioButton *, 5> optSearch{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRows();
    std::unique_ptr<OverMedication> logic_;
    ui::TypedWork *typed_ = nullptr;
    bool loaded_ = false;
};

// "Updates Over Medication": the department slashing screen's Update Charges.
class frmOverMedication : public OverMedicationDialog {
    Q_OBJECT
public:
    explicit frmOverMedication(db::Connection &connection, QWidget *parent = nullptr);
    void setDepartment(const QString &department) { logic().Department = department; }
};

// "Update Over Medication": the base and late-charges screens' Update Charges.
class frmOverMedicationNew : public OverMedicationDialog {
    Q_OBJECT
public:
    explicit frmOverMedicationNew(db::Connection &connection, QWidget *parent = nullptr);
    void setUserID(const QString &user) { logic().UserID = user; }
};

} // namespace claims::slashing
