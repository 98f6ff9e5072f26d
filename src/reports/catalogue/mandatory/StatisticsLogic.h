#pragma once
#include "reports/catalogue/mandatory/MandatoryLogic.h"

namespace reports::mandatory {

// The older statistics window's four lists: deliveries, caesarean cases, adverse drug reactions
// and referrals, stored under its own letters "A" to "D".
enum StatisticsGrid { Delivery, CeasarianCase, AdverseDrug, Referral, StatisticsGridCount };
const std::array<GridLayout, StatisticsGridCount> &statisticsGrids();

// The front and back requests of the older window: both dates "mm/dd/yyyy"; the front portion
// also the end as the month and the format option, the back portion no title.
ReportRequest statisticsRequest(Portion portion, const Period &period, bool newFormat);

// The older statistics window without its widgets. Its lists follow the pickers: every change of
// a date reloads them from the stored report.
class StatisticsLogic {
public:
    StatisticsLogic(std::array<ui::GridModel *, StatisticsGridCount> grids, StatisticsSource &source, QWidget *parent = nullptr);

    void setUpGrids(const std::array<int, StatisticsGridCount> &widthsTwips);
    // Fills or blanks the four lists from the stored report of the period.
    void LoadMandatoryData(const Period &period);
    // The 16 rows the save stores.
    QVector<SavedRow> rowsToSave() const;
    // Replaces the period's stored rows by the lists; refuses a period that holds the mandatory
    // report window's figures (its letters "E" to "I"), which this window would overwrite.
    bool SaveStatisticsReport(const Period &period);
    bool generate(Portion portion, const Period &period, bool newFormat, const MandatoryHooks &hooks);

private:
    ui::GridModel &grid(StatisticsGrid g) const { return *grids_[g]; }
    std::array<ui::GridModel *, StatisticsGridCount> grids_;
    StatisticsSource &source_;
    QWidget *parent_;
};

} // namespace reports::mandatory
