/*
 * Loads, saves and prints a period's hospital statistics through eight grid models. A search fills
 * the grids either with freshly compiled figures or with the stored ones, and both loads record
 * their period in loaded_. Generating compares that period with the requested one, then has the
 * user verified, replaces the period's stored rows by the grids and opens the viewer, each step
 * only if the one before succeeded. The type letter in a grid's layout ties it to its stored
 * lines, on loading as on saving.
 */
#include "reports/catalogue/mandatory/MandatoryLogic.h"

#include "platform/db/Connection.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/HospitalSettings.h"

#include <QApplication>
#include <cmath>

namespace reports::mandatory {

namespace {

QStringList labels(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// The hourglass while the window works; put back however the work ends.
struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Built once, on the first call, and indexed by the Grid values, so the order of the assignments
// does not matter. The numbers are the columns, data rows and numbered rows and, after the type,
// the saved rows: Confinement shows 11 rows, of which 10 are numbered and saved, and Mortality
// shows 6, of which 5 are.
const std::array<GridLayout, GridCount> &mandatoryGrids()
{
    static const std::array<GridLayout, GridCount> grids = [] {
        std::array<GridLayout, GridCount> g{};
        g[Confinement] = {"geConfinement", "&1. Common Causes of Confinement", " |DIAGNOSIS |NHIP |NONNHIP", 4, 11, 10, QStringLiteral("A"), 10};
        g[Surgical] = {"geSurgical", "&2. Surgical Output - Top 10 Procedures", " |SURGICAL PROCEDURES |NHIP |NONNHIP", 4, 10, 10, QStringLiteral("B"), 10};
        g[Sterilization] = {"geSterilization", "&3. Total Surgical Sterilization", " |SURGICAL STERILIZATION PROCEDURE |NHIP |NONNHIP", 4, 2, 2,
                            QStringLiteral("H"), 2, labels({"BILATERAL TUBAL LIGATION", "VASECTOMY"})};
        g[Obstetrical] = {"geObstetrical", "5. Obstetrical Procedures", " |OBSTETRICAL PROCEDURES |NHIP |NONNHIP", 4, 2, 2, QStringLiteral("I"), 2,
                          labels({"TOTAL NUMBER OF DELIVERIES", "TOTAL NUMBER OF CEASARIAN CASES"})};
        g[Ceasarian] = {"geCeasarian", "5.1. Indications ( For Ceasarian Section)", " |INDICATIONS (FOR CEASARIAN SECTION) |NHIP |NONNHIP", 4, 5, 5,
                        QStringLiteral("E"), 5};
        g[Mortality] = {"geMortality", "&6. Monthly Mortality Census (All Cases)", " |DIAGNOSIS |NHIP |NONNHIP", 4, 6, 5, QStringLiteral("F"), 5};
        g[Referrals] = {"geReferrals", "&7. Referrals", " |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP", 4, 5, 5, QStringLiteral("G"), 5};
        // This grid has 0 saved rows and is left out of savedGridOrder; LoadMandatoryData_Exists
        // fills its counts from the source's newborns.
        g[Newborn] = {"geNewborn", "&8. NewBorn", " |New Born |NHIP |NONNHIP", 4, 1, 1, QString(), 0, labels({"Total # of Newborn"})};
        g[Newborn].descriptionLocked = true;
        return g;
    }();
    return grids;
}

const std::array<Grid, 7> &savedGridOrder()
{
    static const std::array<Grid, 7> order = {Confinement, Surgical, Sterilization, Obstetrical, Ceasarian, Mortality, Referrals};
    return order;
}

// The format choice matters to the front portion alone; for the back portion newFormat is ignored.
ReportRequest portionRequest(Portion portion, const Period &period, bool newFormat)
{
    ReportRequest r;
    if (portion == Portion::Front) {
        r.WhatReport = 14;
        r.StartDate = period.start.toString(QStringLiteral("yyyy/MM/dd"));
        r.EndDate = period.endText();
        r.Month = period.endText();
        r.ReportOption = newFormat ? 1 : 2;
    } else {
        const shared::HospitalSettings &h = shared::hospital();
        r.WhatReport = 15;
        r.StartDate = period.startText();
        r.EndDate = period.endText();
        r.Title = h.HospitalAdministrator + QStringLiteral(" - ") + h.AdministratorTitle;
    }
    return r;
}

// Equal dates pass, so a period may be a single day.
bool periodChecked(const Period &period, QWidget *parent)
{
    if (period.start <= period.end)
        return true;
    ui::Prompt::message(QStringLiteral("Beginning date is greater than ending date."), QStringLiteral("PLEASE CHECK"), ui::Prompt::Icon::Warning,
                        ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
    return false;
}

MandatoryLogic::MandatoryLogic(std::array<ui::GridModel *, GridCount> grids, StatisticsSource &source, QWidget *parent)
    : grids_(grids), source_(source), parent_(parent)
{
}

// Confinement has fixed widths and ignores widthTwips. The other grids give 500 to the number
// column and share the rest in sixths, four for the description and one for each count: 6500 twips
// give 500, 4000, 1000 and 1000. Rounding the sixth can make the sum differ from the given width
// by up to 3 twips.
void MandatoryLogic::setColumnWidths(ui::GridModel &grid, Grid which, int widthTwips)
{
    grid.setColWidth(0, 500);
    if (which == Confinement) {
        grid.setColWidth(2, 950);
        grid.setColWidth(3, 950);
        grid.setColWidth(1, 5000);
        return;
    }
    const int count = int(std::lround((widthTwips - 500) / 6.0));
    grid.setColWidth(2, count);
    grid.setColWidth(3, count);
    grid.setColWidth(1, 4 * count);
}

void MandatoryLogic::setUpGrids(const std::array<int, GridCount> &widthsTwips)
{
    for (int g = 0; g < GridCount; ++g) {
        setUpGrid(grid(Grid(g)), mandatoryGrids()[g]);
        setColumnWidths(grid(Grid(g)), Grid(g), widthsTwips[g]);
    }
}

void MandatoryLogic::search(const Period &period)
{
    // Only rows of type B, the surgical grid's, are looked for: a period with stored rows of other
    // types alone is compiled without a question. Answering Yes changes just the grids; the stored
    // rows stay until a save replaces them.
    if (!source_.hasStoredRows(period, {QStringLiteral("B")})) {
        LoadMandatoryData(period);
        return;
    }
    const QString question = QStringLiteral("A previous record for Top 10 Procedures has already been generated for %1 - %2. Do you want to generate a new record?")
                                 .arg(period.startText(), period.endText());
    if (ui::Prompt::message(question, QStringLiteral("MESSAGE"), ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes, parent_)
        == ui::Prompt::Answer::Yes)
        LoadMandatoryData(period);
    else
        LoadMandatoryData_Exists(period);
}

// Picks each grid's lines out of the stored report by type letter, keeping their order. A type
// without lines still goes through fillGrid, so counts left from an earlier period are
// overwritten.
void MandatoryLogic::fillStoredTypes(const QVector<StatisticsSource::StoredLine> &stored, const QVector<Grid> &grids)
{
    for (Grid g : grids) {
        const GridLayout &layout = mandatoryGrids()[g];
        QVector<StatisticsLine> lines;
        for (const StatisticsSource::StoredLine &s : stored)
            if (s.type == layout.type)
                lines.append(s.line);
        fillGrid(grid(g), layout, lines, Counts::ZeroBlank);
    }
}

void MandatoryLogic::LoadMandatoryData(const Period &period)
{
    const Hourglass wait;
    const auto &g = mandatoryGrids();
    fillGrid(grid(Confinement), g[Confinement], source_.causesOfConfinement(period), Counts::AsReturned);
    fillGrid(grid(Surgical), g[Surgical], source_.surgicalOutput(period), Counts::AsReturned);
    fillGrid(grid(Mortality), g[Mortality], source_.mortalityCensus(period), Counts::AsReturned);
    fillStoredTypes(source_.storedReport(period), {Sterilization, Obstetrical, Ceasarian, Referrals});
    // Set last, so a load that throws does not record the new period as the one shown.
    loaded_ = period;
}

void MandatoryLogic::LoadMandatoryData_Exists(const Period &period)
{
    const Hourglass wait;
    const auto &g = mandatoryGrids();
    fillGrid(grid(Confinement), g[Confinement], source_.causesOfConfinement(period), Counts::AsReturned);
    fillGrid(grid(Mortality), g[Mortality], source_.mortalityCensus(period), Counts::AsReturned);
    const QVector<StatisticsSource::StoredLine> stored = source_.storedReport(period);
    fillStoredTypes(stored, {Surgical, Sterilization, Obstetrical, Ceasarian, Referrals});
    // The stored causes and deaths replace the compiled ones row by row; rows past them (the
    // unnumbered last rows) keep the compiled figures.
    for (Grid over : {Confinement, Mortality}) {
        int row = 0;
        for (const StatisticsSource::StoredLine &s : stored) {
            // The row counter advances only on lines of this grid's type and stops at its saved
            // rows. With 3 stored causes, rows 1 to 3 are replaced and 4 to 11 stay compiled; with
            // 10, only row 11 does.
            if (s.type != g[over].type || row >= g[over].savedRows)
                continue;
            ++row;
            grid(over).setTextMatrix(row, 1, shownDescription(s.line.description));
            grid(over).setTextMatrix(row, 2, countText(s.line.nhip, Counts::ZeroBlank));
            grid(over).setTextMatrix(row, 3, countText(s.line.nonNhip, Counts::ZeroBlank));
        }
    }
    // The month is identified by the period's start. No result blanks both cells, while a returned
    // zero is shown as 0, unlike the zeros of stored lines.
    const std::optional<StatisticsLine> born = source_.newborns(period.start);
    grid(Newborn).setTextMatrix(1, 2, born ? countText(born->nhip, Counts::AsReturned) : QString());
    grid(Newborn).setTextMatrix(1, 3, born ? countText(born->nonNhip, Counts::AsReturned) : QString());
    loaded_ = period;
}

// Blank grid rows are included, so the result has 39 rows: 10 + 10 + 2 + 2 + 5 + 5 + 5.
QVector<SavedRow> MandatoryLogic::rowsToSave() const
{
    QVector<SavedRow> out;
    for (Grid g : savedGridOrder())
        out += savedRows(grid(g), mandatoryGrids()[g]);
    return out;
}

bool replacePeriodOrTell(StatisticsSource &source, const Period &period, const QVector<SavedRow> &rows, QWidget *parent, const std::function<void()> &reload)
{
    try {
        // Declared inside the try block so that it is destroyed before a handler runs: the
        // messages below then appear with the normal cursor.
        const Hourglass wait;
        source.replacePeriod(period, rows);
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the period's figures as stored now.
        ui::showRowsChanged(e, parent);
        if (reload)
            reload();
        // False even after a reload, so the report is not shown on figures the clerk has not yet
        // seen; the command has to be started again.
        return false;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The figures of %1 - %2 were not saved, and the period keeps what it held before: %3")
                                .arg(period.startText(), period.endText(), e.message()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Critical, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
        return false;
    }
    return true;
}

// The order rests on the short circuit: when the user is not verified, save is not called and the
// stored rows stay untouched. Both hooks must be set, as calling an empty std::function throws.
bool generateSteps(const QString &remarks, const std::function<bool()> &save, const ReportRequest &request, const MandatoryHooks &hooks)
{
    if (!hooks.verifyUser(remarks) || !save())
        return false;
    hooks.showReport(request);
    return true;
}

// Informs only: the caller goes on to the access code whatever is missing.
void tellWhatTheFrontLacks(StatisticsSource &source, Portion portion, QWidget *parent)
{
    if (portion != Portion::Front)
        return;
    const QStringList missing = source.missingForFront();
    if (!missing.isEmpty())
        ui::Prompt::message(QStringLiteral("The front portion prints what the hospital entered; it lacks:\n\n") + missing.join(QStringLiteral("\n\n")),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
}

// After a conflict the reload puts the stored figures over what was typed in the grids and records
// the same period, so a further generate passes the period check and starts from those figures.
bool MandatoryLogic::SaveStatisticsReport(const Period &period)
{
    return replacePeriodOrTell(source_, period, rowsToSave(), parent_, [this, period] { LoadMandatoryData_Exists(period); });
}

bool MandatoryLogic::generate(Portion portion, const Period &period, bool newFormat, const MandatoryHooks &hooks)
{
    if (!periodChecked(period, parent_))
        return false;
    // The grids are saved under the pickers' period: they must have been loaded for it.
    if (!loaded_ || !(*loaded_ == period)) {
        const QString shown = loaded_ ? QStringLiteral("%1 - %2").arg(loaded_->startText(), loaded_->endText()) : QStringLiteral("no period");
        ui::Prompt::message(QStringLiteral("The figures shown are those of %1. Click Search to load %2 - %3 before generating the report.")
                                .arg(shown, period.startText(), period.endText()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent_);
        return false;
    }
    const QString remarks = portion == Portion::Front ? QStringLiteral("Mandatory Report - Generate Front Part") : QStringLiteral("Mandatory Report - Generate Back Part");
    tellWhatTheFrontLacks(source_, portion, parent_);
    // The request is built before the access code is asked for, as an argument of the call. The
    // save is handed over as a function instead, so that it runs only after the verification;
    // capturing by reference is fine because it is called before this statement ends.
    return generateSteps(remarks, [&] { return SaveStatisticsReport(period); }, portionRequest(portion, period, newFormat), hooks);
}

} // namespace reports::mandatory
