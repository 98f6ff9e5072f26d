#pragma once
#include "admin/hospital/HospitalInfoLogic.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class TypedWork;
}

namespace admin {

// "Hospital Info": the hospital's PhilHealth information and the program-wide settings kept with
// it. "&Save" stores them (after the access code when the hospital asks for it) and the program
// uses them at once; "&Close" or Escape leaves without saving. A save over information saved at
// another workstation since the window opened is refused naming what changed, and the window
// shows the information again as stored.
class frmHospInfo : public QDialog {
    Q_OBJECT
public:
    // The boxes of txtHospInfo, by what they hold.
    enum Box {
        HospitalName = 0, Address = 1, Accreditation = 2, Beds = 3, Category = 4, PCF = 5, AccountCode = 6, AccountName = 7,
        PackageName = 8, PackageCode = 9, Administrator = 10, AdminPosition = 11, MSSDOfficer = 12, kBoxes = 13
    };

    frmHospInfo(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings, QWidget *parent = nullptr);

    HospitalInfoLogic &logic() { return logic_; }
    // Fills the window and checks the stored account and package (run by the first show).
    void load();
    void cmdSave_Click();
    // The checks of the account and package boxes as the focus leaves them; false when refused.
    bool validateAccount();
    bool validatePackage();
    // The supervisor check of the save (frmTransaction_UserValidation::Validate by default).
    std::function<bool(const QString &remarks)> validate;

    std::array<QLineEdit *, kBoxes> txtHospInfo{};
    std::array<QLabel *, kBoxes> Label1{};
    // The address in the parts claim form 2 and the mandatory report print.
    QLineEdit *txtStreet = nullptr, *txtBarangay = nullptr, *txtMunicipality = nullptr, *txtProvince = nullptr, *txtZipCode = nullptr;
    // The address line's box (txtHospInfo(1)) is made from these; a stored line that reads as
    // other parts is named here until the save replaces it.
    QLabel *lblStoredAddress = nullptr;
    // The region and the DOH-authorized beds the mandatory monthly report prints.
    QLineEdit *txtRegion = nullptr, *txtDohBeds = nullptr;
    QToolButton *upBedsUp = nullptr, *upBedsDown = nullptr; // the up-down control upBeds
    QDateEdit *dtpFormsDate = nullptr, *dtpBenefitsDate = nullptr;
    std::array<QCheckBox *, 2> chkPhase1{}; // "Check MDR", "Generate Tracking Number"
    QCheckBox *chkReportDescription = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr, *cmdAccountSearch = nullptr, *cmdNBPSearch = nullptr;

private:
    using Check = std::optional<FoundCode> (HospitalInfoLogic::*)(const QString &text, bool lookupRequested);
    bool validateCode(Box code, Box description, Check check);
    // The check of a code box the clerk leaves.
    bool codeLeft(Box code);
    HospitalInfo typed() const;
    suite::AddressParts typedParts() const;
    void showAddressLine();
    HospitalInfoLogic logic_;
    bool lookupRequested_ = false;
    bool loaded_ = false;
    // The information typed and not saved: Close, Escape and the close box ask before dropping it.
    ui::TypedWork *typed_ = nullptr;
    bool leaving_ = false; // a code box is checked as the clerk leaves it
};

} // namespace admin
