#pragma once
#include "admin/caserates/FormParts.h"
#include "admin/caserates/PackageMaintenance.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// "Build File Case Rates": adds and changes case-rate packages (name, hospital care institution
// fee, professional fee, status, type and three permissions). A double-click on a listed package
// loads it for an update; "Save" adds or updates; "New" clears the entry. The window tells what
// happened on its status line.
class frmBuildCaseRate : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildCaseRate(db::Connection &c, QWidget *parent = nullptr);

    admin::caserates::PackageMaintenance &logic() { return logic_; }

    void LoadPackageGrid();
    void ClearPackageEntry();
    void cmdAdd_Click();
    void flxPackage_DblClick();

    QLineEdit *txtCaseRate = nullptr, *txtHospital = nullptr, *txtPF = nullptr, *txtSearch = nullptr;
    admin::caserates::OptionPair optActive, optSurgical, optAllowSlashing, optZBenefit, optAllowSecondCR;
    QTableWidget *flxPackage = nullptr;
    QPushButton *cmdAdd = nullptr;
    std::array<QPushButton *, 2> cmdNew{}; // only index 1 exists
    QLabel *lblMessage = nullptr;

private:
    void showList(const db::Recordset &rs, const QString &format, const QList<int> &twips);
    void search();
    admin::caserates::PackageEntry entry() const;
    // Fills the entry from the stored package and makes Save update it.
    void loadPackage(const QString &id);

    admin::caserates::PackageMaintenance logic_;
};
