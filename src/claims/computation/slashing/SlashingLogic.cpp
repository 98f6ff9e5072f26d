/*
 * Drives the three slashing screens from one set of rows: a load reads them, decides between
 * viewing and working on them, and sets the marks, totals and control states the widgets show.
 * Binding new rows clears their marks and hidden flags, so each path that binds calls showMarks
 * next and then computes the totals. Clerk actions that write run through unlessStale, which
 * reloads the screen when the claim was changed elsewhere. Base and department toggles write to
 * the work rows at once, while late charges keep them in memory until a save. Closing passes
 * totals or button states to the host window.
 */
#include "claims/computation/slashing/SlashingLogic.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"

namespace claims::slashing {

namespace {

using ui::Prompt;

const QString kPharma = QStringLiteral("PHARMA");
const QString kBilling = QStringLiteral("BILLING");
const QString kSaveQuestion = QStringLiteral("Changes have been made! Do you want to save it?");

bool isYes(Prompt::Answer a) { return a == Prompt::Answer::Yes; }

} // namespace

SlashingLogic::SlashingLogic(Profile profile, db::Connection &connection, SlashingEnvironment environment)
    : profile_(profile)
    , c_(connection)
    , work_(connection)
    , env_(std::move(environment))
{
}

// Exact, case-sensitive match: any other text, an empty one included, gives Other. Inside the
// class the QString member Department hides the enum of that name, which is why the enumerators
// carry the full namespace.
Department SlashingLogic::department() const
{
    if (Department == kBilling)
        return claims::slashing::Department::Billing;
    if (Department == kPharma)
        return claims::slashing::Department::Pharmacy;
    return claims::slashing::Department::Other;
}

QString SlashingLogic::statusText() const
{
    switch (mode_) {
    case Mode::Editing:
        return QStringLiteral("Editing Mode...");
    case Mode::Viewing:
        return QStringLiteral("Viewing Mode");
    case Mode::Saving:
        break;
    }
    return QStringLiteral("Saving Mode...");
}

void SlashingLogic::notify()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (changed)
        changed();
}

// The three vectors share one index, the grid row, so they are replaced together. Marks start as
// None and no row is hidden, which means that an earlier hideOtherDepartmentRows no longer counts
// after a bind.
void SlashingLogic::bind(const db::Recordset &rs)
{
    rows_ = Item::fromRecordset(rs);
    marks_ = QVector<Mark>(rows_.size(), Mark::None);
    hidden_ = QVector<bool>(rows_.size(), false);
}

void SlashingLogic::loadItems()
{
    if (isDepartment())
        bind(work_.departmentItems(IdNum, department(), Refreshed));
    else
        bind(work_.items(IdNum, slashingUser()));
    // Noted here and after a recompute, not by loadSavedRows or the searches: it tells
    // activateRows of the base screen whether there was a list to activate.
    hasItems_ = !rows_.isEmpty();
}

void SlashingLogic::loadSavedRows()
{
    bind(isDepartment() ? work_.savedRowsOfEveryUser(IdNum) : work_.savedRows(IdNum, slashingUser()));
}

// Answers whether the slashing user has work rows, or for late charges whether a slashed date
// exists. The late path also stores that date in slashedDateText_, which loadLateCharges uses as
// its cut-off; when none is found the earlier text stays.
bool SlashingLogic::checkCompensable()
{
    if (!isLate())
        return work_.hasWorkRows(IdNum, slashingUser());
    const std::optional<QString> date = work_.slashedDate(IdNum, slashingUser());
    if (date)
        slashedDateText_ = *date;
    return date.has_value();
}

// Without work rows nothing counts as slashed yet, so the rows get a Check whatever their flag. On
// the late screen a row with a blank flag gets no mark at all. Through checkCompensable this also
// fetches the late-charges cut-off, so it has to run before loadLateCharges.
void SlashingLogic::showMarks()
{
    const bool hasRows = checkCompensable();
    for (int r = 0; r < rows_.size(); ++r) {
        if (isLate() && rows_[r].flag.trimmed().isEmpty())
            marks_[r] = Mark::None;
        else
            marks_[r] = hasRows && rows_[r].slashed() ? Mark::Cross : Mark::Check;
    }
}

// PHARMA keeps only the pharmacy rows, BILLING only the others, and another department keeps them
// all. In viewing mode nothing is hidden. Rows are flagged rather than removed, so row numbers
// still match rows_ and marks_.
void SlashingLogic::hideOtherDepartmentRows()
{
    for (int r = 0; r < rows_.size(); ++r) {
        bool hide = false;
        if (!isViewingOnly_) {
            if (Department == kPharma)
                hide = !rows_[r].pharmacy();
            else if (Department == kBilling)
                hide = rows_[r].pharmacy();
        }
        hidden_[r] = hide;
    }
}

// Sums the rows in rows_, hidden ones included, into slashed and unslashed amounts. Example:
// amounts 100 and 50 with only the second slashed give compensable 100 and non-compensable 50.
void SlashingLogic::computeTotals()
{
    nonCompensable_ = compensable_ = shared::Money();
    for (const Item &it : rows_) {
        // Late-charges rows without a code stay out of both totals, except those whose revenue id
        // is RA.
        if (isLate() && it.code.isEmpty() && it.revenueId.trimmed() != QLatin1String("RA"))
            continue;
        (it.slashed() ? nonCompensable_ : compensable_) += it.amount;
    }
}

void SlashingLogic::runComputation()
{
    if (isDepartment())
        work_.rebuildDepartment(IdNum);
    else
        work_.rebuildCompensable(IdNum, env_.employeeCode);
}

void SlashingLogic::prepareProgress(int max)
{
    // The maximum never drops below 1, so an empty list still gives the progress bar a valid
    // range.
    controls_.progressMax = std::max(1, max);
    controls_.progressValue = 0;
}

// Needs slashedDateText_, set by showMarks just before. When nothing is found, late_ and the
// Recompute button stay as they were; when rows are found, Recompute is enabled because there is
// something to consolidate.
void SlashingLogic::loadLateCharges(const QString &user)
{
    const db::Recordset rs = work_.lateCharges(IdNum, user, slashedDateText_);
    if (rs.isEmpty())
        return;
    late_ = Item::fromRecordset(rs);
    controls_.recomputeEnabled = true;
}

// Chosen anew on each call: the window's claim when there is a host that shares one, otherwise the
// screen's own. Once a write was refused, own_ is used for as long as this object lives, since
// load does not reset ownAfterRefusal_.
suite::OpenedClaim &SlashingLogic::opened()
{
    suite::OpenedClaim *shared = host_ && !ownAfterRefusal_ ? host_->openedClaim() : nullptr;
    return shared ? *shared : own_;
}

// Only a ClaimChangedError is handled here; other exceptions go on to the caller. noteRefused must
// come before ownAfterRefusal_ is set, because afterwards opened() would return own_ and the
// window's claim would not learn of the refusal.
void SlashingLogic::unlessStale(const std::function<void()> &event)
{
    try {
        event();
    } catch (const suite::ClaimChangedError &e) {
        suite::showClaimChanged(e);
        // The screen goes on with the claim as stored now, noted on its own, so that a retry goes
        // through; the window that shares its claim shows the claim again once the screen closes.
        opened().noteRefused();
        ownAfterRefusal_ = true;
        load();
    }
}

void SlashingLogic::activate() { unlessStale([&] { activateRows(); }); }
void SlashingLogic::toggle(int row) { unlessStale([&] { toggleRow(row); }); }
void SlashingLogic::save() { unlessStale([&] { saveRows(); }); }
void SlashingLogic::recompute() { unlessStale([&] { recomputeRows(); }); }
void SlashingLogic::updateCharges() { unlessStale([&] { updateChargeRows(); }); }

// Also serves as the reload after a refused write, so it resets the state of the previous opening
// first. Marks come before totals and late charges, and notify comes last so the widgets see one
// finished state.
void SlashingLogic::load()
{
    // The rows read below are what the screen's writes may change.
    if (&opened() == &own_)
        own_.open(c_, IdNum, work_.shownTo(IdNum, env_.employeeCode, isDepartment()));
    // Set on every load because a refusal may have switched opened() from the window's claim to
    // own_.
    work_.setOpenedClaim(&opened());
    isViewingOnly_ = false;
    mode_ = Mode::Saving;
    closed_ = false;
    isSaved_ = true;
    isUntouched_ = true;
    postedUserId_.clear();
    // The cut-off of the late charges belongs to this claim only.
    slashedDateText_.clear();
    late_.clear();
    // Back to the defaults, so the branches below set only what differs from them.
    controls_ = Controls();

    bool viewing = false;
    const std::optional<QString> posted = work_.savedComputationUser(IdNum);
    if (posted) {
        postedUserId_ = *posted;
        // The clerk's own saved computation opens for editing without a question. Someone else's
        // is offered for viewing; if the clerk declines, the mode stays Saving and the screen
        // works under the clerk's own code.
        if (postedUserId_ == env_.employeeCode) {
            mode_ = Mode::Editing;
        } else {
            const QString name = env_.userName ? env_.userName(postedUserId_) : postedUserId_;
            viewing = isYes(Prompt::message(QStringLiteral("Items already been post by ") + name + QStringLiteral(". Do you want to view?"),
                                            QStringLiteral("Notice"), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::Yes));
        }
    }

    if (viewing) {
        mode_ = Mode::Viewing;
        isViewingOnly_ = true;
        loadItems();
        showMarks();
        computeTotals();
        controls_.progressVisible = false;
        controls_.activateVisible = controls_.activateEnabled = false;
        controls_.activateFrameVisible = false;
        controls_.closeEnabled = true;
        controls_.gridEnabled = true;
        controls_.searchEnabled = true;
        if (isLate()) {
            controls_.buttonsEnabled = true;
            controls_.saveEnabled = controls_.recomputeEnabled = controls_.updateEnabled = false;
            controls_.lateChargesEnabled = false;
            loadLateCharges(postedUserId_);
        }
    } else {
        loadItems();
        showMarks();
        // Rows are hidden only in Saving mode; in Editing mode the department sees the whole list.
        if (isDepartment() && mode_ == Mode::Saving)
            hideOtherDepartmentRows();
        computeTotals();
        // One extra step is counted on the late screen when another user's posting exists and
        // viewing was declined: 12 rows then give a maximum of 13.
        prepareProgress(int(rows_.size()) + (isLate() && posted && mode_ == Mode::Saving ? 1 : 0));
        if (isLate() && mode_ == Mode::Editing) {
            // Work rows already exist, so ACTIVATE has nothing left to insert and the grid is
            // opened at once.
            if (work_.hasWorkRows(IdNum, postedUserId_)) {
                controls_.activateVisible = false;
                controls_.gridEnabled = controls_.lateChargesEnabled = controls_.buttonsEnabled = true;
                controls_.progressVisible = false;
            }
            loadLateCharges(postedUserId_);
        }
    }
    // Holds for one load only: a later load, such as the one after a refusal, does not ask for
    // fresh items unless the opener sets it again.
    Refreshed = false;
    notify();
}

void SlashingLogic::activateRows()
{
    // With no items at load, this click only reads the list again; inserting takes another
    // ACTIVATE.
    if (profile_ == Profile::Base && !hasItems_) {
        loadItems();
        showMarks();
        notify();
        return;
    }
    const auto progress = [this](int row) { controls_.progressValue = row; };
    controls_.progressVisible = true;
    if (isLate()) {
        work_.insertItems(IdNum, env_.employeeCode, rows_, CaseType, MedType, false, progress);
        controls_.activateVisible = false;
        controls_.gridEnabled = controls_.buttonsEnabled = controls_.lateChargesEnabled = true;
        controls_.progressVisible = false;
        isAwaitingActivation_ = false;
        notify();
        return;
    }
    work_.insertItems(IdNum, env_.employeeCode, rows_, CaseType, MedType, isDepartment(), progress);
    // Fills the host's category amounts only when the claim has neither a saved computation nor a
    // row in Medic_DumpCompensable. It goes by the rows as activated, so it runs before
    // loadSavedRows replaces them.
    if (isDepartment() && !work_.savedComputationUser(IdNum) &&
        c_.open(QStringLiteral("SELECT IDNum FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? LIMIT 1"), {IdNum}).isEmpty())
        autoComputation();
    loadSavedRows();
    showMarks();
    if (isDepartment())
        hideOtherDepartmentRows();
    computeTotals();
    if (isDepartment()) {
        controls_.printVisible = Department == kPharma;
        controls_.updateVisible = true;
    } else {
        controls_.icdVisible = true;
        controls_.updateVisible = env_.isAllowUpdateSlashingCharges;
    }
    runComputation();
    controls_.activateFrameVisible = false;
    controls_.searchEnabled = controls_.gridEnabled = true;
    controls_.progressVisible = false;
    controls_.activateVisible = controls_.activateEnabled = false;
    controls_.closeEnabled = true;
    notify();
}

void SlashingLogic::toggleRow(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    if (isViewingOnly_) {
        Prompt::message(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), QStringLiteral("Slashing Message"));
        return;
    }
    isUntouched_ = false;
    Item &it = rows_[row];
    // Positions 1 and 4 cannot be toggled on any of the three screens.
    if (it.position == QLatin1String("1") || it.position == QLatin1String("4")) {
        Prompt::message(QStringLiteral("This item is Viewing only!"), shared::dialogs::programTitle());
        return;
    }
    switch (profile_) {
    case Profile::Base: {
        const bool slash = it.flag.trimmed() == QLatin1String("0");
        // The work row is written before the flag and mark in memory change, so a write that
        // throws leaves the screen showing the old state.
        work_.setFlag(IdNum, env_.employeeCode, it, slash);
        it.flag = slash ? QStringLiteral("1") : QStringLiteral("0");
        marks_[row] = slash ? Mark::Cross : Mark::Check;
        break;
    }
    case Profile::Department: {
        const bool slash = it.flag.trimmed() == QLatin1String("0");
        work_.setDepartmentFlag(IdNum, it, slash);
        it.flag = slash ? QStringLiteral("1") : QStringLiteral("0");
        marks_[row] = slash ? Mark::Cross : Mark::Check;
        // Comes after the flag is written, so that the category amount is worked out with the new
        // flag.
        if (Department != kPharma)
            updateCategoryPHICAmount(it.position);
        break;
    }
    case Profile::LateCharges: {
        const bool slash = it.flag.trimmed() == QLatin1String("0");
        // Changed in memory only; saveRows writes it, and isSaved_ = false makes closing or
        // searching ask first.
        it.flag = slash ? QStringLiteral("1") : QStringLiteral("0");
        marks_[row] = slash ? Mark::Cross : Mark::Check;
        isSaved_ = false;
        isAwaitingActivation_ = false;
        break;
    }
    }
    computeTotals();
    notify();
}

void SlashingLogic::searchCategory(int comboIndex)
{
    if (comboIndex < 0 || comboIndex > 3)
        return;
    if (isDepartment() && ((Department == kPharma && comboIndex != 0) || (Department == kBilling && comboIndex == 0))) {
        Prompt::message(QStringLiteral("Sorry you cannot search this option!"), shared::dialogs::programTitle(), Prompt::Icon::Information);
        return;
    }
    // The search takes the combo index plus 2 as text: 0 becomes "2" and 3 becomes "5".
    bind(work_.search(IdNum, slashingUser(), QString::number(comboIndex + 2)));
    showMarks();
    computeTotals();
    notify();
}

void SlashingLogic::searchOption(int optionIndex)
{
    controls_.searchOption = optionIndex;
    QString user = postedUserId_;
    if (!isViewingOnly_) {
        // After a recompute the rows must be activated again before a search; until then only the
        // option is remembered.
        if (isAwaitingActivation_) {
            notify();
            return;
        }
        if (!isSaved_) {
            if (isYes(Prompt::message(kSaveQuestion, QString(), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::Yes)))
                save();
            else
                isSaved_ = true;
        }
        user = env_.employeeCode.trimmed();
    }
    bind(work_.searchByIndex(IdNum, user, optionIndex));
    showMarks();
    computeTotals();
    notify();
}

void SlashingLogic::updateChargeRows()
{
    // Every profile asks for the access code that guards Update Charges.
    if (env_.validate && !env_.validate(QStringLiteral("Update Charges")))
        return;
    if (isDepartment()) {
        if (env_.openAllowancesOfDepartment)
            env_.openAllowancesOfDepartment(Department, IdNum, &opened());
    } else if (env_.openAllowancesOfUser) {
        env_.openAllowancesOfUser(slashingUser(), IdNum, &opened());
    }
    // The allowance dialog may have changed the work rows, so rows, marks and totals are read
    // again.
    loadSavedRows();
    showMarks();
    if (isDepartment())
        hideOtherDepartmentRows();
    computeTotals();
    if (isDepartment()) {
        controls_.printVisible = Department == kPharma;
        controls_.updateVisible = true;
    }
    if (!isLate())
        runComputation();
    notify();
}

void SlashingLogic::showDiagnosis()
{
    if (env_.openDiagnosis)
        env_.openDiagnosis(IdNum);
}

void SlashingLogic::printCharges()
{
    if (env_.printCharges)
        env_.printCharges(IdNum);
}

void SlashingLogic::saveRows()
{
    if (env_.validate && !env_.validate(QStringLiteral("Save Slashed Items")))
        return;
    work_.saveLateCharges(IdNum, env_.employeeCode, rows_);
    Prompt::message(QStringLiteral("Data saved successfully!"), QStringLiteral("MESSAGE"));
    isSaved_ = true;
    notify();
}

void SlashingLogic::recomputeRows()
{
    if (env_.validate && !env_.validate(QStringLiteral("Recompute Slashed Items")))
        return;
    if (!isYes(Prompt::message(QStringLiteral("Late charges has been found! Charges will be consolidated and it will require reslashing of the items.") +
                                   QStringLiteral("\r\nAre you sure do you want to recompute charges?"),
                               QStringLiteral("WARNING"), Prompt::Icon::Critical, Prompt::Buttons::YesNo, Prompt::Answer::Yes)))
        return;
    // The clerk's rows go and the consolidated list comes back together, or neither.
    db::Recordset items;
    // The new list is bound only after the write has gone through; if it throws, the screen keeps
    // its present rows.
    work_.write([&] {
        work_.deleteUserRows(IdNum, env_.employeeCode);
        items = work_.items(IdNum, slashingUser());
    });
    bind(items);
    hasItems_ = !rows_.isEmpty();
    showMarks();
    computeTotals();
    isAwaitingActivation_ = true;
    isSaved_ = true;
    prepareProgress(int(rows_.size()));
    controls_.activateVisible = true;
    controls_.gridEnabled = controls_.lateChargesEnabled = controls_.buttonsEnabled = false;
    controls_.searchOption = 0;
    notify();
}

// Adds up columns 2 and 3 of the category rows into the TOTAL row: rows 1 to 4 into row 5 for
// in-patients, rows 1 to 3 into row 4 for out-patients. The caller must make sure there is a host.
void SlashingLogic::retotalHost()
{
    const int categories = host_->isInPatientWindow() ? 4 : 3;
    shared::Money phic, patient;
    for (int r = 1; r <= categories; ++r) {
        phic += shared::Money::readOrZero(host_->computeCell(r, 2).trimmed());
        patient += shared::Money::readOrZero(host_->computeCell(r, 3).trimmed());
    }
    host_->setComputeCell(categories + 1, 2, phic.format(u"###,###.00"));
    host_->setComputeCell(categories + 1, 3, patient.format(u"###,###.00"));
}

void SlashingLogic::updateCategoryPHICAmount(const QString &position)
{
    if (Department == kPharma || !host_)
        return;
    const QString p = position.trimmed();
    if (p != QLatin1String("2") && p != QLatin1String("3"))
        return;
    const bool drugs = p == QLatin1String("2");
    const shared::Money amount = work_.phicAmountOfCategory(IdNum, p);
    // The out-patient grid has no room and board row, so its categories sit one row higher:
    // position 2 is row 2 for in-patients and row 1 for out-patients.
    const int row = p.toInt() - (host_->isInPatientWindow() ? 0 : 1);
    host_->setComputeCell(row, 2, amount.format(drugs ? u"###,###.00" : u"###,##0.00"));
    const shared::Money actual = shared::Money::readOrZero(host_->computeCell(row, 1).trimmed());
    // Column 3 gets what is left of the actual charge: 1,000 in column 1 and an amount of 600
    // leave 400.
    host_->setComputeCell(row, 3, (actual - amount).format(drugs ? u"###,##0.00" : u"####,##0.00"));
    host_->recalculate();
}

void SlashingLogic::autoComputation()
{
    if (!work_.hasDumpCharges(IdNum, env_.employeeCode))
        return;
    for (const Item &it : rows_)
        updateCategoryPHICAmount(it.position);
}

// Runs the steps once per opening; load clears closed_ for the next one.
void SlashingLogic::close()
{
    if (closed_)
        return;
    closeSteps();
    // Set only once the steps went through: a save that failed leaves the screen open with its
    // changes, and the next close asks again.
    closed_ = true;
}

// The pharmacy leaves the host untouched. Viewing disables the window's buttons, a late-charges
// close enables Save and Print34, and the other screens retotal the grid and clear the recompute
// box.
void SlashingLogic::closeSteps()
{
    if (isDepartment() && Department == kPharma)
        return;
    if (isViewingOnly_) {
        if (host_) {
            host_->setSaveEnabled(false);
            host_->setPrint34Enabled(false);
            if (!isLate())
                host_->setDistributeEnabled(false);
        }
        return;
    }
    if (isLate()) {
        if (!isSaved_ && isYes(Prompt::message(kSaveQuestion, QString(), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::Yes))) {
            try {
                // Called directly rather than through save(), whose handling of a refusal would
                // load the whole screen again while it is closing.
                saveRows();
            } catch (const suite::ClaimChangedError &e) {
                suite::showClaimChanged(e); // the window that opened the screen loads the claim again on its save
            }
        }
        if (host_) {
            host_->setSaveEnabled(true);
            host_->setPrint34Enabled(true);
        }
        return;
    }
    if (host_) {
        retotalHost();
        host_->setRecomputeChecked(false);
    }
}

} // namespace claims::slashing
