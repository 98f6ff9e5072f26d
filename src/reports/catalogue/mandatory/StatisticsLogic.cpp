/*
 * Moves the older statistics window's figures between its four grids and the stored report. One
 * layout table drives both directions: LoadMandatoryData deals a period's stored lines out to the
 * grids by type letter, and rowsToSave collects them under the same letters, so a changed letter
 * cuts a list off from the rows already stored. setUpGrids has to come before a load, because it
 * gives the grids their rows and columns. generate checks the period, then hands the save and the
 * print request to generateSteps. The grids, the source and the parent belong to the caller and
 * must outlive this object.
 */
#include "reports/catalogue/mandatory/StatisticsLogic.h"

#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"

namespace reports::mandatory {

const std::array<GridLayout, StatisticsGridCount> &statisticsGrids()
{
    static const std::array<GridLayout, StatisticsGridCount> grids = [] {
        std::array<GridLayout, StatisticsGridCount> g{};
        // The delivery row keeps its description in the label column: the loaded one replaces the
        // label, an empty answer leaves it.
        g[Delivery] = {"geDelivery", "&1. Total Number of Deliveries", " |NHIP |NONNHIP", 3, 1, 0, QStringLiteral("A"), 1,
                       {QStringLiteral("TOTAL NUMBER OF DELIVERIES")}};
        g[Delivery].labelsFixed = false;
        g[Delivery].blankUnreached = false;
        // With no number column here, the description and the counts sit one column left of
        // GridLayout's defaults 1, 2 and 3.
        g[Delivery].descCol = 0;
        g[Delivery].nhipCol = 1;
        g[Delivery].nonNhipCol = 2;
        g[Delivery].fixedCols = 0;
        g[CeasarianCase] = {"geCeasarian", "&2. Total Number of Ceasarian Cases", " |CEASARIAN CASE |NHIP |NONNHIP", 4, 5, 5, QStringLiteral("B"), 5};
        g[AdverseDrug] = {"geAdverseDrug", "&3. Adverse Drug Reaction ( Top 5 Drugs )", " |NAME OF DRUG |NHIP |NONNHIP", 4, 5, 5, QStringLiteral("C"), 5};
        g[Referral] = {"geReferrals", "&4. Referrals", " |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP", 4, 5, 5, QStringLiteral("D"), 5};
        return g;
    }();
    return grids;
}

// The front with newFormat set gives WhatReport 14 and ReportOption 1; the back gives 15 and
// leaves Month and ReportOption as ReportRequest initialises them.
ReportRequest statisticsRequest(Portion portion, const Period &period, bool newFormat)
{
    ReportRequest r;
    r.WhatReport = portion == Portion::Front ? 14 : 15;
    r.StartDate = period.startText();
    r.EndDate = period.endText();
    if (portion == Portion::Front) {
        r.Month = period.endText();
        r.ReportOption = newFormat ? 1 : 2;
    }
    return r;
}

StatisticsLogic::StatisticsLogic(std::array<ui::GridModel *, StatisticsGridCount> grids, StatisticsSource &source, QWidget *parent)
    : grids_(grids), source_(source), parent_(parent)
{
}

void StatisticsLogic::setUpGrids(const std::array<int, StatisticsGridCount> &widthsTwips)
{
    for (int g = 0; g < StatisticsGridCount; ++g)
        setUpGrid(grid(StatisticsGrid(g)), statisticsGrids()[g]);
    // A width of 6000 twips gives count columns of 1000 each and a description of 4000. Rounding
    // is half to even, so 6003 (1000.5 a sixth) also gives 1000 and the columns end 3 twips short.
    const int sixth = int(shared::roundHalfEven(widthsTwips[Delivery] / 6.0));
    grid(Delivery).setColWidth(1, sixth);
    grid(Delivery).setColWidth(2, sixth);
    grid(Delivery).setColWidth(0, 4 * sixth);
    for (StatisticsGrid g : {CeasarianCase, AdverseDrug, Referral})
        MandatoryLogic::setColumnWidths(grid(g), Ceasarian, widthsTwips[g]);
}

void StatisticsLogic::LoadMandatoryData(const Period &period)
{
    const QVector<StatisticsSource::StoredLine> stored = source_.storedReport(period);
    for (int g = 0; g < StatisticsGridCount; ++g) {
        const GridLayout &layout = statisticsGrids()[g];
        QVector<StatisticsLine> lines;
        for (const StatisticsSource::StoredLine &s : stored)
            if (s.type == layout.type)
                lines.append(s.line);
        // a later delivery row overwrites an earlier one
        if (g == Delivery && lines.size() > 1)
            lines = {lines.last()};
        // A list without stored lines still comes here with an empty vector, so the figures of the
        // period shown before do not stay in its grid.
        fillGrid(grid(StatisticsGrid(g)), layout, lines, Counts::ZeroBlank);
    }
}

// One delivery row and five from each other list make 1 + 5 + 5 + 5 = 16, in the order of the
// letters.
QVector<SavedRow> StatisticsLogic::rowsToSave() const
{
    QVector<SavedRow> out;
    for (int g = 0; g < StatisticsGridCount; ++g)
        out += savedRows(grid(StatisticsGrid(g)), statisticsGrids()[g]);
    return out;
}

// The refusal has to precede the write, because replacePeriod removes the period's rows whatever
// their letter. The last argument reloads the lists from the stored report and holds its own copy
// of the period.
bool StatisticsLogic::SaveStatisticsReport(const Period &period)
{
    // This window's letters "A" and "B" mean other lists in the mandatory report window, whose
    // save stores the letters "E" to "I" for every period it saves.
    if (source_.hasStoredRows(period, {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")})) {
        ui::Prompt::message(QStringLiteral("The period %1 - %2 holds the figures of the Mandatory Monthly Report, which this window would replace. "
                                           "The statistics were not saved.")
                                .arg(period.startText(), period.endText()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent_);
        return false;
    }
    return replacePeriodOrTell(source_, period, rowsToSave(), parent_, [this, period] { LoadMandatoryData(period); });
}

bool StatisticsLogic::generate(Portion portion, const Period &period, bool newFormat, const MandatoryHooks &hooks)
{
    if (!periodChecked(period, parent_))
        return false;
    const QString remarks = portion == Portion::Front ? QStringLiteral("Statistics Report - Generate Front Part") : QStringLiteral("Statistics Report - Generate Back Part");
    // This only informs: its outcome is not looked at, and the generate goes on.
    tellWhatTheFrontLacks(source_, portion, parent_);
    // The save step captures the period by reference, so it must run before generate returns.
    return generateSteps(remarks, [&] { return SaveStatisticsReport(period); }, statisticsRequest(portion, period, newFormat), hooks);
}

} // namespace reports::mandatory
