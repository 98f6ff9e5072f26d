#pragma once
#include "admin/caserates/CaseRateTerms.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}
namespace ui {
class TypedWork;
}

// "Case Rate Terms": the terms of one case-rate code (the hours of stay a claim must reach, by
// the patient's age). The opener sets CCode and CaseType ("ICD" or "RVS") before showing it.
// "&Add" opens an entry, a double-click on a term loads it for an update, the save button
// ("Add" or "Save") stores it, "&Delete" removes the current term after a supervisor's access code.
// A term typed and not stored is asked about before Cancel, Escape or the close box drop it.
class frmCaserateTerms : public QDialog {
    Q_OBJECT
public:
    explicit frmCaserateTerms(db::Connection &c, QWidget *parent = nullptr);

    QString CCode() const { return code_; }
    void setCCode(const QString &value) { code_ = value; }
    QString CaseType() const { return caseType_; }
    void setCaseType(const QString &value) { caseType_ = value; }

    // The access-code check of a deletion, shown on every deletion (the access-code dialog by
    // default); true lets it go on.
    std::function<bool(const QString &remarks)> validate;

    // The load sequence (run when the window opens and after every add and update).
    void load();
    void FormatGrid();
    void cmdGo_Click();
    void cmbOption_Picked(int index);
    void flxCaseRateTerms_DblClick();
    void cmdAdd_Click();
    void cmdDelete_Click();

    QTableWidget *flxCaseRateTerms = nullptr;
    QPushButton *cmdGo = nullptr, *cmdCancel = nullptr, *cmdDelete = nullptr, *cmdAdd = nullptr;
    QGroupBox *fraStatus = nullptr, *FraTerms = nullptr, *fraAge = nullptr, *fraHours = nullptr;
    QCheckBox *chkAllowTerms = nullptr;
    QComboBox *cmbOption = nullptr;
    QLineEdit *txtAge = nullptr, *txtHours = nullptr;
    QLabel *lblCType = nullptr, *lblTermNum = nullptr, *lblCCode = nullptr;

private:
    void LoadTermsGrid();
    void ClearTermFields();
    void enableTermFields();

    admin::caserates::CaseRateTerms terms_;
    QString code_, caseType_;
    bool loaded_ = false;
    ui::TypedWork *typed_ = nullptr;
};
