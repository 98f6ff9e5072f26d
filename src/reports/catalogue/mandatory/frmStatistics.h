#pragma once
#include "reports/catalogue/mandatory/StatisticsLogic.h"
#include "reports/catalogue/mandatory/StatisticsWindow.h"

namespace reports::mandatory {

// "Mandatory Report ": the older statistics window with four lists that follow the pickers. No
// menu opens it.
class frmStatistics : public StatisticsWindow {
    Q_OBJECT
public:
    explicit frmStatistics(QWidget *parent = nullptr, StatisticsSource *source = nullptr);
    ~frmStatistics() override;

    StatisticsLogic &logic() { return *logic_; }

    void LoadMandatoryData();
    bool SaveStatisticsReport();

    std::array<QGroupBox *, 5> Frame1{};
    ui::EntryGrid *geDelivery = nullptr;
    ui::EntryGrid *geCeasarian = nullptr;
    ui::EntryGrid *geAdverseDrug = nullptr;
    ui::EntryGrid *geReferrals = nullptr;

private:
    std::unique_ptr<StatisticsLogic> logic_;
};

} // namespace reports::mandatory
