#pragma once
#include "admin/caserates/BuildIcdLogic.h"
#include "admin/caserates/FormParts.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace db {
class Connection;
}

// "BUILD ICD/RVS": the case rates of ICD-10 and RVS codes. Lists the codes with their packages,
// shows one, and adds or edits a code with its package in three modes (View, Add, Edit). The
// work is BuildIcdLogic's; the window copies its boxes into the logic's fields before each step
// and shows them again after.
namespace ui {
class TypedWork;
}

class frmBuildICD : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildICD(db::Connection &c, QWidget *parent = nullptr);

    admin::caserates::BuildIcdLogic &logic() { return logic_; }

    // The case-type picker (frmCaseRateTypes by default): the package chosen by OK, or nothing.
    std::function<std::optional<admin::caserates::CaseTypeChoice>()> pickCaseType;
    // The terms window (frmCaserateTerms by default) for a code and its kind ("ICD" or "RVS").
    std::function<void(const QString &code, const QString &caseType)> openTerms;

    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkByCode = nullptr;
    std::array<QPushButton *, 1> cmdSearch{};
    QTableWidget *flxPackage = nullptr;
    std::array<QRadioButton *, 3> optKey{};
    QGroupBox *frmSearch = nullptr;
    std::array<QRadioButton *, 2> optSearch{};
    QGroupBox *fraCode = nullptr;
    QLineEdit *txtCode = nullptr, *txtDescription = nullptr, *txtCaseType = nullptr;
    QPushButton *cmdCaseType = nullptr;
    QCheckBox *chkNewCaseType = nullptr;
    QLabel *lblpackageID = nullptr;
    QGroupBox *fraPackage = nullptr;
    QCheckBox *chkIs45DaysAnnualBenefit = nullptr, *chkIsSinglePeriodCon = nullptr, *chkisZBenefit = nullptr;
    QGroupBox *fraAllowTerms = nullptr;
    admin::caserates::OptionPair allowTerms; // optAllowTermsYes, optAllowTermsNo
    QRadioButton *optAllowTermsYes = nullptr, *optAllowTermsNo = nullptr;
    QPushButton *cmdView = nullptr;
    admin::caserates::OptionPair optCanMultiple;
    QLineEdit *txtCR = nullptr, *txtHCI = nullptr, *txtPF = nullptr;
    QLineEdit *txtCRPercentage = nullptr, *txtHCIPercentage = nullptr, *txtPFPercentage = nullptr;
    admin::caserates::OptionPair optAllowSecondCR;
    admin::caserates::OptionPair optActive;
    std::array<QPushButton *, 3> cmdTodo{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs a step of the logic between copying the boxes in and showing the fields again.
    void step(const std::function<void()> &work);
    // A step after which the boxes show what is stored (a code loaded, saved, cleared, a mode
    // chosen): nothing typed is pending.
    void storedStep(const std::function<void()> &work);
    void pull();
    void push();
    void bindList();

    admin::caserates::BuildIcdLogic logic_;
    QButtonGroup *keyGroup_ = nullptr, *kindGroup_ = nullptr;
    int boundGeneration_ = -1;
    bool pushing_ = false;
    // The code and case rate typed and not saved: Close, Escape and the close box ask.
    ui::TypedWork *typed_ = nullptr;
};
