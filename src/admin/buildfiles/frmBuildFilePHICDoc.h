#pragma once
#include "admin/buildfiles/DoctorAccreditation.h"

#include <QDialog>
#include <array>

namespace ui {
class TypedWork;
}

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// "Doctor's Philhealth Accreditation Build File": finds a doctor, loads the accreditation number
// and the days of validity on a double-click, and saves them. Other details of a doctor are not
// edited here.
class frmBuildFilePHICDoc : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFilePHICDoc(db::Connection &c, QWidget *parent = nullptr);

    // The search of the search box's text, by code when "By Code" is ticked, else by name.
    void search();
    void LoadDoctorList(const QString &text, const QString &mode);
    void flxDocList_DblClick();
    void cmdSave_Click();
    void cmdCancel_Click();
    void ClearAccreditationInfo();

    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkByCode = nullptr;
    std::array<QPushButton *, 1> cmdSearch{};
    QTableWidget *flxDocList = nullptr;
    QLabel *lblName = nullptr, *lblSpecialization = nullptr, *lblCode = nullptr;
    QLineEdit *mskbPhicAccreNum = nullptr;
    QDateEdit *dpPHICValidStart = nullptr, *dpPHICValidEnd = nullptr;
    QPushButton *cmdSave = nullptr, *cmdCancel = nullptr;
    // What is missing when the doctors' file has no doctor at all, and where doctors are entered.
    QLabel *lblMissing = nullptr;

private:
    void InitGridDoctorList();
    void LoadAccreditationInfo(const QString &code);

    admin::buildfiles::DoctorAccreditation logic_;
    ui::TypedWork *typed_ = nullptr;
};
