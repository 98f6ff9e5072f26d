#pragma once
#include "claims/computation/dialogs/CaseRatePicker.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace claims::computation::dialogs {

// "Search": the case-rate package picker. The computation windows set strCase ("1" or "2"),
// strPatType and their host, show it modally and read ICDRVSCode afterwards; the main menu's
// "PHIC Case Rates" shows it in browse mode (setBrowseMode), which lists and searches only.
class frmLookUp : public QDialog {
    Q_OBJECT
public:
    explicit frmLookUp(QWidget *parent = nullptr);

    CaseRatePicker logic;

    // Hides "&Select", captions "&Cancel" "Close" and browses (strCase "5", no window).
    void setBrowseMode();

    // The list for strCase and the empty search box (what the window shows when it opens).
    void Form_Load();
    void txtSearch_Change();
    void optSearchType_Click();
    void flxPackage_Click();
    void cmdOptions_Click(int Index);

    std::array<QRadioButton *, 4> optSearchType{};
    QLineEdit *txtSearch = nullptr;
    QTableWidget *flxPackage = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtRepitition = nullptr;
    std::array<QPushButton *, 2> cmdOptions{}; // 0 "&Cancel", 1 "&Select"
    // What is missing when the hospital has entered no case rate, and where they are entered.
    QLabel *lblMissing = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRows();
    int selectedType() const; // -1 when no option is selected
    bool loaded_ = false;
};

} // namespace claims::computation::dialogs
