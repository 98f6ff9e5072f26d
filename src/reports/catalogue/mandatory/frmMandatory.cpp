#include "reports/catalogue/mandatory/frmMandatory.h"

#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TypedWork.h"

#include <QCheckBox>
#include <QEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace reports::mandatory {

frmMandatory::frmMandatory(QWidget *parent, StatisticsSource *source)
    : StatisticsWindow(QStringLiteral("frmMandatory"), QStringLiteral("MANDATORY REPORT"), source, parent)
{
    Frame1[0] = periodFrame;
    cmdSearch = new QPushButton(QStringLiteral("Search"), periodFrame);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setAutoDefault(false);
    periodRow()->addWidget(cmdSearch);

    const auto &layouts = mandatoryGrids();
    // Frame numbers as the window has always had them: the grids are not in frame order.
    const int frameOf[GridCount] = {1, 2, 3, 6, 7, 5, 4, 8};
    std::array<ui::EntryGrid **, GridCount> members = {&geConfinement, &geSurgical, &geSterilization, &geObstetrical,
                                                       &geCeasarian,   &geMortality, &geReferrals,   &geNewborn};
    for (int g = 0; g < GridCount; ++g)
        *members[size_t(g)] = framedGrid(Frame1[size_t(frameOf[g])], layouts[size_t(g)], frameOf[g]);

    // Three columns: the compiled lists at the left, the typed ones in the middle, the deaths and
    // referrals at the right, under the commands.
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setHorizontalSpacing(8);
    outer->setVerticalSpacing(4);
    outer->addWidget(Frame1[0], 0, 0, 1, 2);
    outer->addLayout(commandRow(), 0, 2);
    auto column = [&](int col, std::initializer_list<int> frames) {
        auto *v = new QVBoxLayout;
        for (int f : frames)
            v->addWidget(Frame1[size_t(f)]);
        v->addStretch();
        outer->addLayout(v, 1, col);
    };
    column(0, {1, 2});
    column(1, {3, 6, 7, 8});
    column(2, {5, 4});
    outer->setColumnStretch(0, 5);
    outer->setColumnStretch(1, 4);
    outer->setColumnStretch(2, 4);
    outer->setRowStretch(1, 1);

    const auto list = grids();
    logic_ = std::make_unique<MandatoryLogic>(std::array<ui::GridModel *, GridCount>{list[0], list[1], list[2], list[3], list[4], list[5], list[6], list[7]},
                                              this->source(), this);
    logic_->setUpGrids({7400, 7400, 6000, 6000, 6000, 6000, 6000, 6000});
    for (int g = 0; g < GridCount; ++g) {
        ui::fitHeightToRows(list[size_t(g)], layouts[size_t(g)].dataRows);
        list[size_t(g)]->viewport()->installEventFilter(this);
    }
    ui::resizeWithinScreen(this, QSize(1340, 700));

    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    connectGenerate([this](Portion portion) { return logic_->generate(portion, period(), chkNewFormat->isChecked(), hooks()); });

    // The window opens with the figures of today compiled.
    ui::guard(QStringLiteral("Loading the mandatory report"), [this] { LoadMandatoryData(); }, this);
    // Each grid at least as wide as its headings, whatever its descriptions hold (they take what
    // the window gives more), so that the window fits the small screen however long they are.
    wholeHeadings();
    for (ui::EntryGrid *grid : grids())
        ui::fitWidthToHeadings(grid);
    typed_->markSaved();
}

frmMandatory::~frmMandatory() = default;

std::array<ui::EntryGrid *, GridCount> frmMandatory::grids() const
{
    return {geConfinement, geSurgical, geSterilization, geObstetrical, geCeasarian, geMortality, geReferrals, geNewborn};
}

void frmMandatory::LoadMandatoryData()
{
    logic_->LoadMandatoryData(period());
    wholeHeadings();
}

void frmMandatory::LoadMandatoryData_Exists()
{
    logic_->LoadMandatoryData_Exists(period());
    wholeHeadings();
}
bool frmMandatory::SaveStatisticsReport() { return logic_->SaveStatisticsReport(period()); }

void frmMandatory::wholeHeadings()
{
    for (ui::EntryGrid *grid : grids())
        keepHeadingsWhole(grid);
}

void frmMandatory::search()
{
    if (!periodChecked(period(), this)) {
        dpStart->setFocus();
        return;
    }
    logic_->search(period());
    wholeHeadings();
    typed_->markSaved();
}

// The description and the counts share each grid's width as the grid takes its size (the causes'
// counts keep their fixed width and the description takes the rest); no column gets narrower than
// its heading.
bool frmMandatory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const auto list = grids();
        for (int g = 0; g < GridCount; ++g) {
            ui::EntryGrid *grid = list[size_t(g)];
            if (grid->viewport() != watched || grid->viewport()->width() <= 100)
                continue;
            const int twips = grid->viewport()->width() * 15;
            MandatoryLogic::setColumnWidths(*grid, Grid(g), twips);
            if (g == Confinement)
                grid->setColWidth(1, std::max(0, twips - grid->ColWidth(0) - grid->ColWidth(2) - grid->ColWidth(3)));
            keepHeadingsWhole(grid);
        }
    }
    return StatisticsWindow::eventFilter(watched, event);
}

} // namespace reports::mandatory
