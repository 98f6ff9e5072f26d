#pragma once
#include "claims/computation/dialogs/PhicDistribution.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class EntryGrid;
class TypedWork;
}

namespace claims::computation::dialogs {

// "Distribution of PHIC Amount": the computation windows save, set IdNum and show it modally.
// The older profile is frmPHICAmount ("Distribution of PHIC Amount/Discount"), built on the same
// logic and opened by nothing. Part 3 & 4 goes to the report viewer through `showReport` (the
// program's frmView unless a test replaces it). Shares typed or distributed and not saved are asked
// about before Exit, Escape or the close box drop them.
class frmPHICAmountNew : public QDialog {
    Q_OBJECT
public:
    frmPHICAmountNew(db::Connection &connection, const ComputationSiteRules &site,
                     DistributionProfile profile = DistributionProfile::Current, QWidget *parent = nullptr);

    PhicDistribution logic;
    void setIdNum(const QString &idNum) { logic.IdNum = idNum; }

    // Loads the claim (what the show does).
    void Form_Load();
    void refresh(DistributionCategory category);
    void cmdDistribute_Click();
    void cmdSave_Click();
    void cmdPart34_Click();
    // The patient header from the registry.
    void LoadInfo();

    // Shows the report; the default fills the program's frmView and shows it modally.
    std::function<void(const PhicDistribution::Part34Request &, const QString &patientName)> showReport;

    ui::EntryGrid *grdPHICAmount = nullptr;
    QLineEdit *txtEntry = nullptr;
    std::array<QRadioButton *, 4> OptSearch{};
    QComboBox *cmbSearch = nullptr;
    QLabel *lblName = nullptr, *lblIDNum = nullptr, *lblAdmDate = nullptr, *lblDcrDate = nullptr;
    QLabel *lblPHICAmount = nullptr, *lblTotalCompensable = nullptr, *lblAmountLeft = nullptr;
    QPushButton *cmdDistribute = nullptr, *cmdSave = nullptr, *cmdPart34 = nullptr, *cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillGrid();
    void syncButtons();
    void phicCellWritten();
    ui::TypedWork *typed_ = nullptr;
    bool searchAll_ = false;
    bool loaded_ = false;
};

} // namespace claims::computation::dialogs
