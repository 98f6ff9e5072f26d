/*
 * Shows four statistics grids beside a frame that holds the period, and keeps them in step with
 * the two date pickers. The constructor builds the grids, hands them to a StatisticsLogic and
 * loads them once; a change of either picker then loads them again. Loading, storing and
 * generating go through that logic object, with the period read at the moment of the call. The
 * logic must therefore exist, with its grids set up, before the first load.
 */
#include "reports/catalogue/mandatory/frmStatistics.h"

#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TypedWork.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace reports::mandatory {

frmStatistics::frmStatistics(QWidget *parent, StatisticsSource *source)
    : StatisticsWindow(QStringLiteral("frmStatistics"), QStringLiteral("Mandatory Report "), source, parent)
{
    Frame1[0] = periodFrame;
    const auto &layouts = statisticsGrids();
    std::array<ui::EntryGrid **, StatisticsGridCount> members = {&geDelivery, &geCeasarian, &geAdverseDrug, &geReferrals};
    // Members, layouts and frames run in parallel, one step apart because Frame1[0] is the period
    // frame: g = 2 puts geAdverseDrug into Frame1[3].
    for (int g = 0; g < StatisticsGridCount; ++g)
        *members[size_t(g)] = framedGrid(Frame1[size_t(g + 1)], layouts[size_t(g)], g + 1);

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(Frame1[0], 0, 0);
    outer->addWidget(Frame1[1], 0, 1);
    outer->addWidget(Frame1[2], 1, 0);
    outer->addWidget(Frame1[3], 1, 1);
    outer->addWidget(Frame1[4], 2, 0);
    outer->addLayout(commandRow(), 2, 1, Qt::AlignBottom);

    // The logic tells the grids apart by position, so this order must stay that of the members
    // list above.
    logic_ = std::make_unique<StatisticsLogic>(std::array<ui::GridModel *, StatisticsGridCount>{geDelivery, geCeasarian, geAdverseDrug, geReferrals},
                                               this->source(), this);
    logic_->setUpGrids({6000, 6000, 6000, 6000});
    // The grids keep their designed widths, widened where a heading does not fit.
    for (int g = 0; g < StatisticsGridCount; ++g) {
        ui::widenColumnsToContents(*members[size_t(g)]);
        ui::fitWidthToColumns(*members[size_t(g)]);
        ui::fitHeightToRows(*members[size_t(g)], layouts[size_t(g)].dataRows);
    }
    ui::resizeWithinScreen(this, QSize(900, 420));

    // The lists follow the pickers.
    for (QDateEdit *picker : {dpStart, dpEndDate})
        ui::connect(picker, &QDateEdit::dateChanged, this, [this] { LoadMandatoryData(); });
    connectGenerate([this](Portion portion) { return logic_->generate(portion, period(), chkNewFormat->isChecked(), hooks()); });
    // Connecting the pickers loads nothing until a date changes, so the opening period needs this
    // explicit load.
    ui::guard(QStringLiteral("Loading the statistics"), [this] { LoadMandatoryData(); }, this);
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::LoadMandatoryData()
{
    logic_->LoadMandatoryData(period());
    for (ui::EntryGrid *grid : {geDelivery, geCeasarian, geAdverseDrug, geReferrals})
        ui::widenColumnsToContents(grid);
    // Comes after the fill, so that the loaded figures belong to the state marked as saved.
    typed_->markSaved();
}
bool frmStatistics::SaveStatisticsReport() { return logic_->SaveStatisticsReport(period()); }

} // namespace reports::mandatory
