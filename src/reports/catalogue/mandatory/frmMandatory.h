#pragma once
#include "reports/catalogue/mandatory/StatisticsWindow.h"

namespace reports::mandatory {

// "MANDATORY REPORT": the period's statistics in eight grids. It opens with today's figures
// compiled; Search compiles the pickers' period or shows its stored report; the Generate buttons
// store the grids for the period and print the report's front or back portion.
class frmMandatory : public StatisticsWindow {
    Q_OBJECT
public:
    explicit frmMandatory(QWidget *parent = nullptr, StatisticsSource *source = nullptr);
    ~frmMandatory() override;

    MandatoryLogic &logic() { return *logic_; }

    void LoadMandatoryData();
    void LoadMandatoryData_Exists();
    bool SaveStatisticsReport();

    // Frame1[0] holds the period; Frame1[1..8] the grids.
    std::array<QGroupBox *, 9> Frame1{};
    QPushButton *cmdSearch = nullptr;
    ui::EntryGrid *geConfinement = nullptr;
    ui::EntryGrid *geSurgical = nullptr;
    ui::EntryGrid *geSterilization = nullptr;
    ui::EntryGrid *geObstetrical = nullptr;
    ui::EntryGrid *geCeasarian = nullptr;
    ui::EntryGrid *geMortality = nullptr;
    ui::EntryGrid *geReferrals = nullptr;
    ui::EntryGrid *geNewborn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void wholeHeadings(); // after the lists were filled
    std::array<ui::EntryGrid *, GridCount> grids() const;

    std::unique_ptr<MandatoryLogic> logic_;
};

} // namespace reports::mandatory
