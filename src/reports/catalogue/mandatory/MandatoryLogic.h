#pragma once
#include "reports/catalogue/mandatory/StatisticsSource.h"
#include "reports/viewer/ReportRequest.h"

#include <array>
#include <functional>

class QWidget;

namespace reports::mandatory {

// The eight grids of the mandatory monthly report, in the order the window sets them up.
enum Grid { Confinement, Surgical, Sterilization, Obstetrical, Ceasarian, Mortality, Referrals, Newborn, GridCount };
const std::array<GridLayout, GridCount> &mandatoryGrids();
// The order the save stores the grids in.
const std::array<Grid, 7> &savedGridOrder();

// The two portions the window prints through the main report viewer.
enum class Portion { Front, Back };
// The viewer request of a portion for a period: the front portion (code 14) with the start as
// "yyyy/mm/dd", the end and the month as "mm/dd/yyyy" and the format option (1 new, 2 old); the
// back portion (code 15) with both dates as "mm/dd/yyyy" and the administrator line as its title.
ReportRequest portionRequest(Portion portion, const Period &period, bool newFormat);

// Whether a period may be used: the start not after the end. Otherwise tells the clerk.
bool periodChecked(const Period &period, QWidget *parent);

// What the Generate commands need of the rest of the program.
struct MandatoryHooks {
    // The access-code step with its remarks; true when the command may go on.
    std::function<bool(const QString &remarks)> verifyUser;
    // Shows the main report viewer on a request, modally.
    std::function<void(const ReportRequest &request)> showReport;
};

// Stores the rows as the period's figures; false, after telling the clerk, when the save failed.
// Figures saved at another workstation since the window read the period are not replaced: the
// clerk is told what changed and `reload` shows the period as stored now.
bool replacePeriodOrTell(StatisticsSource &source, const Period &period, const QVector<SavedRow> &rows, QWidget *parent,
                         const std::function<void()> &reload);
// The steps of a Generate command after its own checks: the access code with the remarks, the
// save, then the viewer on the request. False when it stopped before the viewer.
bool generateSteps(const QString &remarks, const std::function<bool()> &save, const ReportRequest &request, const MandatoryHooks &hooks);
// Before the front portion prints: tells the clerk what it would print blank or count short
// because nobody entered it (StatisticsSource::missingForFront), and where it is entered.
void tellWhatTheFrontLacks(StatisticsSource &source, Portion portion, QWidget *parent);

// The mandatory monthly report window without its widgets: the grids as models, the loads, the
// save and the Generate commands.
class MandatoryLogic {
public:
    MandatoryLogic(std::array<ui::GridModel *, GridCount> grids, StatisticsSource &source, QWidget *parent = nullptr);

    // Sets the eight grids up; the description widths follow each grid's width in twips.
    void setUpGrids(const std::array<int, GridCount> &widthsTwips);
    static void setColumnWidths(ui::GridModel &grid, Grid which, int widthTwips);

    // Search: compiles the period, or, when its surgical rows were stored and the clerk answers
    // No, shows the stored figures.
    void search(const Period &period);
    // Compiles the period: the three compiled grids afresh, the typed grids from the stored report.
    void LoadMandatoryData(const Period &period);
    // The stored report of the period (the causes and the mortality compiled first, then replaced
    // by the stored rows), with the month's newborns.
    void LoadMandatoryData_Exists(const Period &period);
    // The period the grids show (nothing before a load).
    const std::optional<Period> &loadedPeriod() const { return loaded_; }

    // The rows the save stores, in the save's order.
    QVector<SavedRow> rowsToSave() const;
    // Replaces the period's stored rows by the grids; false (with a message) when it failed.
    bool SaveStatisticsReport(const Period &period);

    // Generate Front Part / Generate Back Part: the period must be the one loaded; the access
    // code; the save; then the viewer. False when it stopped before the viewer.
    bool generate(Portion portion, const Period &period, bool newFormat, const MandatoryHooks &hooks);

private:
    ui::GridModel &grid(Grid g) const { return *grids_[g]; }
    void fillStoredTypes(const QVector<StatisticsSource::StoredLine> &stored, const QVector<Grid> &grids);

    std::array<ui::GridModel *, GridCount> grids_;
    StatisticsSource &source_;
    QWidget *parent_;
    std::optional<Period> loaded_;
};

} // namespace reports::mandatory
