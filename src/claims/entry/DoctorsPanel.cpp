/*
 * Runs the doctors section of a claim entry screen over two stacked grids: one with a row per
 * doctor that the clerk normally edits, and one with fixed role slots beneath it, filled from the
 * first or, in the alone mode, edited directly. Grid and button events are passed to the rules of
 * DoctorsNewGrid and FixedDoctorsGrid. The claim and screen values come from the screenValues
 * callback at each use, so the panel keeps no copy of them. Dialogs, removals, look-ups and
 * accreditation checks run through guarded, while the load and save methods let a database error
 * reach their caller. Each grid's Init method must run before rows are loaded or looked up.
 */
#include "claims/entry/DoctorsPanel.h"

#include "claims/entry/ClaimLookups.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorMaster.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/ClaimId.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <optional>

using namespace claims::doctors;

// The connection may be null: it is only stored here, and conn() falls back to the default one
// when a step first needs it.
DoctorsPanel::DoctorsPanel(QWidget *parent, db::Connection *connection) : QGroupBox(parent), conn_(connection)
{
    setObjectName(QStringLiteral("fraDoctors"));
    setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    auto *root = new QVBoxLayout(this);
    auto *stack = stack_ = new QStackedLayout;
    // StackAll keeps both grids shown at once and only decides which lies on top. With the usual
    // one-at-a-time mode the lower grid would be hidden.
    stack->setStackingMode(QStackedLayout::StackAll);
    geDoctors = new ui::EntryGrid;
    geDoctors->setObjectName(QStringLiteral("geDoctors"));
    geDoctorsNew = new ui::EntryGrid;
    geDoctorsNew->setObjectName(QStringLiteral("geDoctorsNew"));
    stack->addWidget(geDoctors);
    stack->addWidget(geDoctorsNew);
    stack->setCurrentWidget(geDoctorsNew); // the visible grid lies over the fixed-row grid
    // Both grids are painted in the same place, so without a filled background the lower one could
    // show through this one.
    geDoctorsNew->setAutoFillBackground(true);
    root->addLayout(stack, 1);
    auto *buttons = new QHBoxLayout;
    cmdMD = new QPushButton(QStringLiteral("Doctor's Specialization "));
    cmdMD->setObjectName(QStringLiteral("cmdMD"));
    cmdDelete = new QPushButton(QStringLiteral("Remove Doctor"));
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdAddDoc = new QPushButton(QStringLiteral("Add Doctor"));
    cmdAddDoc->setObjectName(QStringLiteral("cmdAddDoc"));
    cmdOrder = new QPushButton(QStringLiteral("Update Order"));
    cmdOrder->setObjectName(QStringLiteral("cmdOrder"));
    cmdServicesEntry = new QPushButton(QStringLiteral("Serv ices"));
    cmdServicesEntry->setObjectName(QStringLiteral("cmdServicesEntry"));
    for (QPushButton *b : {cmdMD, cmdOrder, cmdServicesEntry, cmdDelete, cmdAddDoc}) {
        // In a dialog an auto-default button is pressed by Enter. Here Enter belongs to the grids,
        // where it starts the fee and accreditation checks.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    auto item = [this](const QString &name, const QString &caption) {
        QAction *a = mnuDoctors->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    mnuBlank = item(QStringLiteral("mnuBlank"), QStringLiteral("..."));
    mnuPhysician = item(QStringLiteral("mnuPhysician"), QStringLiteral("Physician"));
    mnuSurgeon = item(QStringLiteral("mnuSurgeon"), QStringLiteral("Surgeon"));
    mnuAnes = item(QStringLiteral("mnuAnes"), QStringLiteral("Anesthesiologist"));
    mnuCardio = item(QStringLiteral("mnuCardio"), QStringLiteral("Cardiologist"));
    mnuObstetrician = item(QStringLiteral("mnuObstetrician"), QStringLiteral("Obstetrician"));
    mnuPediatrician = item(QStringLiteral("mnuPediatrician"), QStringLiteral("Pediatrician"));
    mnuReferral = item(QStringLiteral("mnuReferral"), QStringLiteral("Referral"));
    // The action's caption doubles as the role name given to chooseRole, so rewording a menu text
    // also changes the role that is set. mnuBlank is left out of the list, so choosing it does
    // nothing.
    for (QAction *a : {mnuPhysician, mnuSurgeon, mnuAnes, mnuCardio, mnuObstetrician, mnuPediatrician, mnuReferral})
        ui::connect(a, &QAction::triggered, this, [this, a] { chooseRole(a->text()); });

    ui::connect(cmdAddDoc, &QPushButton::clicked, this, [this] { cmdAddDoc_Click(); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    ui::connect(cmdOrder, &QPushButton::clicked, this, [this] { cmdOrder_Click(); });
    ui::connect(cmdServicesEntry, &QPushButton::clicked, this, [this] { cmdServicesEntry_Click(); });
    ui::connect(cmdMD, &QPushButton::clicked, this, [this] { cmdMD_Click(); });
    // The role menu on a right click on a row with a doctor; the look-up on the Code column.
    ui::connect(geDoctorsNew, &ui::EntryGrid::CellMouseDown, this, [this](int &button, int, float, float) {
        // popup returns at once. The role arrives later through the action's triggered signal, and
        // no row is passed with it: chooseRole works on the grid as it stands then.
        if (button == 2 && DoctorsNewGrid::roleMenuAllowed(*geDoctorsNew))
            mnuDoctors->popup(QCursor::pos());
    });
    ui::connect(geDoctorsNew, &ui::EntryGrid::LookupRequest, this, [this] { geDoctorsNew_LookupRequest(); });
    ui::connect(geDoctorsNew, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        // The master is fetched at the key press, not when connecting, because DoctorsNewGrid_Init
        // creates it later. Until then the pointer is null, and no look-up counts as having
        // checked the doctor.
        if (key == 13)
            checkAccreditationOnEnter(*geDoctorsNew, newMaster_.get());
    });
    ui::connect(geDoctorsNew, &ui::EntryGrid::CellChanged, this, [this] {
        // The order matters: the code rules run first, then the fee rules, and the accreditation
        // check last, so that it sees the amount in column 4 as the others left it. Changes
        // outside the three fee columns, 3 to 5, skip that check and its query.
        DoctorsNewGrid::codeChanged(*geDoctorsNew);
        FixedDoctorsGrid::feeTyped(*geDoctorsNew, values().totalFromShares);
        if (geDoctorsNew->Col() >= 3 && geDoctorsNew->Col() <= 5)
            keepNoFeeOfExpired(*geDoctorsNew, geDoctorsNew->Row());
    });
    connectFixedGrid();
}

// Called once for each fixed grid: by the constructor for the panel's own and by useFixedGrid for
// a replacement. The early return there keeps a grid from being connected twice.
void DoctorsPanel::connectFixedGrid()
{
    geDoctors->setFocusPolicy(Qt::NoFocus); // the Tab key never lands in the covered grid
    ui::connect(geDoctors, &ui::EntryGrid::LookupRequest, this, [this] { geDoctors_LookupRequest(); });
    ui::connect(geDoctors, &ui::EntryGrid::CellKeyPress, this, [this](int &key) { geDoctors_CellKeyPress(key); });
    ui::connect(geDoctors, &ui::EntryGrid::CellChanged, this, [this] {
        FixedDoctorsGrid::feeTyped(fixedGrid(), values().totalFromShares);
        if (fixedGrid().Col() >= 3 && fixedGrid().Col() <= 5)
            keepNoFeeOfExpired(fixedGrid(), fixedGrid().Row());
    });
}

// The grid in place until now is deleted, so a pointer or reference to it must not be kept across
// this call. Ask fixedGrid() each time instead.
void DoctorsPanel::useFixedGrid(ui::EntryGrid &grid)
{
    // Without this test, passing the grid already in use would delete it and then insert the dead
    // pointer.
    if (&grid == geDoctors)
        return;
    stack_->removeWidget(geDoctors);
    delete geDoctors;
    geDoctors = &grid;
    // Same place as geDoctorsNew and beneath it: shown, holding data, but covered.
    stack_->insertWidget(0, &grid);
    stack_->setCurrentWidget(geDoctorsNew);
    // geDoctorsNew may already be the current widget, in which case setCurrentWidget changes
    // nothing. The explicit raise puts it above the newly inserted grid in that case too.
    geDoctorsNew->raise();
    connectFixedGrid();
}

// The layout is kept by address, so it must live as long as the panel uses it. An empty reload is
// allowed: cmdOrder_Click then falls back to LoadDoctorInfo.
void DoctorsPanel::useFixedGridAlone(ui::EntryGrid &grid, const shared::DoctorGridLayout &layout, std::function<void()> reload)
{
    // The exchange comes first because it puts geDoctorsNew on top and takes the focus policy from
    // the fixed grid. The lines below turn both round, so that the clerk can reach the fixed grid.
    useFixedGrid(grid);
    layout_ = &layout;
    alone_ = true;
    reload_ = std::move(reload);
    stack_->setCurrentWidget(&grid);
    grid.raise();
    grid.setFocusPolicy(Qt::StrongFocus);
    // The add and remove buttons work on geDoctorsNew, whose rows the clerk can no longer see.
    // That grid is hidden and not deleted, so methods that read it still have a valid object.
    for (QWidget *w : std::initializer_list<QWidget *>{geDoctorsNew, cmdMD, cmdDelete, cmdAddDoc})
        w->hide();
}

void DoctorsPanel::guarded(const QString &failure, const std::function<void()> &step)
{
    ui::guard(ui::Failure{failure, QStringLiteral("Message")}, step);
}

// Resolved anew at each call, so a panel built before the default connection was opened can use it
// later. The result is never null: having no connection is thrown as a db::Error, which a guarded
// step turns into a message.
db::Connection &DoctorsPanel::conn() const
{
    db::Connection *c = conn_ ? conn_ : db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *c;
}

FixedDoctorsGrid::ScreenValues DoctorsPanel::values() const
{
    // Calling an empty std::function would throw, so a panel whose host has not set the callback
    // gets default values instead.
    return screenValues ? screenValues() : FixedDoctorsGrid::ScreenValues{};
}

std::shared_ptr<DoctorMaster> DoctorsPanel::doctorMaster()
{
    // The claim and the connection are passed as functions and not as values, so the same master
    // follows the screen when it turns to another claim. The functions capture this panel, so the
    // master must not be used after the panel is gone.
    auto master = std::make_shared<DoctorMaster>([this] { return values().idNum; }, [this]() -> db::Connection & { return conn(); });
    master->inPatient = [this] { return inPatient(); };
    return master;
}

// Each kind other than OutPatient counts as in-patient, so a kind added later would come under the
// in-patient accreditation rules unless this test is changed.
bool DoctorsPanel::inPatient() const { return shared::claimKindOf(values().idNum.trimmed()) != shared::ClaimKind::OutPatient; }

void DoctorsPanel::checkAccreditationOnEnter(ui::EntryGrid &grid, DoctorMaster *master)
{
    const int r = grid.Row();
    if (r < grid.FixedRows())
        return;
    // The master is asked on each Enter in a data row, before the column is known, but the answer
    // matters only in the code column. There it spares a doctor just looked up a second check.
    const bool lookedUp = master && master->takeChecked(r);
    if (grid.Col() != 1) {
        keepNoFeeOfExpired(grid, r);
        return;
    }
    if (lookedUp)
        return; // the look-up of the code checked the doctor it brought
    guarded(QStringLiteral("The doctor's accreditation could not be read: "), [&] {
        // A true result means the doctor gets no PhilHealth fee. Column 4 is zeroed first and
        // setPatientPart runs after it, so that the patient's part is worked out from the new
        // amount.
        if (claims::doctors::checkAccreditation(conn(), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), QDate::currentDate(), inPatient())) {
            grid.setTextMatrix(r, 4, shared::Money().text());
            FixedDoctorsGrid::setPatientPart(grid, r);
        }
    });
}

void DoctorsPanel::keepNoFeeOfExpired(ui::EntryGrid &grid, int row)
{
    // A row whose PhilHealth amount reads as zero has nothing to take away and leaves before the
    // query. For the same reason, a row zeroed here costs no further query when it is checked
    // again.
    if (row < grid.FixedRows() || row >= grid.Rows() || shared::Money::readOrZero(grid.TextMatrix(row, 4)).isZero())
        return;
    guarded(QStringLiteral("The doctor's accreditation could not be read: "), [&] {
        if (claims::doctors::expiredClaimsNoPhilHealthFee(conn(), grid.TextMatrix(row, 1), grid.TextMatrix(row, 2), QDate::currentDate(), inPatient())) {
            grid.setTextMatrix(row, 4, shared::Money().text());
            FixedDoctorsGrid::setPatientPart(grid, row);
        }
    });
}

void DoctorsPanel::DoctorsGrid_Init()
{
    geDoctors->setScrollBars(3);
    geDoctors->setGridStyleOption(0);
    FixedDoctorsGrid::init(*geDoctors, shared::hospital().IsAllowShowPerformedDate, FixedDoctorsGrid::kGridWidth,
                           layout_ ? *layout_ : shared::currentDoctorGrid());
    // cmdOrder_Click runs this method again after each order dialog, so it must stay repeatable.
    // Each run makes a new master and sets it on column 1, and fixedMaster_ has to be that same
    // object for Enter to learn which rows a look-up has checked.
    fixedMaster_ = doctorMaster();
    // A row's role is its slot in the layout the grid is laid out by.
    fixedMaster_->rowRole = [this](const ui::GridModel &, int row) { return (layout_ ? *layout_ : shared::currentDoctorGrid()).docType(row); };
    // its stored lines show their fees as plain numbers, none for 0.00
    fixedMaster_->storedFeeText = [](shared::Money fee) { return fee.isPositive() ? fee.plainText() : QString(); };
    geDoctors->SetColumnMaster(1, fixedMaster_);
}

void DoctorsPanel::DoctorsNewGrid_Init()
{
    geDoctorsNew->setScrollBars(2);
    geDoctorsNew->setGridStyleOption(0);
    // The layout comes first, then the master and the widths, and the claim's doctors last, so
    // that the rows are loaded into a finished grid. Loading needs a connection: without one the
    // error goes to the caller.
    DoctorsNewGrid::init(*geDoctorsNew, shared::hospital().IsAllowShowPerformedDate);
    // A doctor new on a row counts under the row's role (a physician while it has none).
    newMaster_ = doctorMaster();
    // Both functions read the role from column 0 of the row being filled, so a role changed
    // through the menu counts at the next look-up without setting the master again.
    newMaster_->mayTakeDoctor = [](const ui::GridModel &grid, int row) { return DoctorsNewGrid::roleHasRoom(grid, grid.TextMatrix(row, 0), row); };
    newMaster_->rowRole = [](const ui::GridModel &grid, int row) { return typeCodeForRole(grid.TextMatrix(row, 0)); };
    geDoctorsNew->SetColumnMaster(1, newMaster_);
    geDoctorsNew->widenColumnsToHeadings(); // "PhilHealth" whole in the fees' width
    DoctorsNewGrid::load(conn(), values().idNum, *geDoctorsNew);
}

// The four loaders write into the slots that DoctorsGrid_Init laid out, so it must have run on the
// current fixed grid. They pass on database errors.
void DoctorsPanel::LoadDoctorInfo() { FixedDoctorsGrid::loadDoctorInfo(conn(), values(), fixedGrid(), doctorLookup()); }
void DoctorsPanel::LoadCardiologistRows() { FixedDoctorsGrid::loadCardiologistRows(conn(), values().idNum, fixedGrid(), doctorLookup()); }
void DoctorsPanel::LoadObstetricianRows() { FixedDoctorsGrid::loadObstetricianRows(conn(), values().idNum, fixedGrid(), doctorLookup()); }
void DoctorsPanel::LoadPediatricianRows() { FixedDoctorsGrid::loadPediatricianRows(conn(), values().idNum, fixedGrid(), doctorLookup()); }

// The six savers differ only in the role code and read the fixed grid, not the visible one. Unless
// the fixed grid stands alone, syncFixedRows must run first, or the clerk's latest edits are
// missed.
void DoctorsPanel::SavePhysician() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("P")); }
void DoctorsPanel::SaveSurgeon() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("S")); }
void DoctorsPanel::SaveCardiologist() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("C")); }
void DoctorsPanel::SaveAnesthesiologist() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("A")); }
void DoctorsPanel::SaveObstetrician() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("OB")); }
void DoctorsPanel::SavePediatrician() { FixedDoctorsGrid::saveRoleRows(conn(), values().idNum, fixedGrid(), QStringLiteral("PD")); }

void DoctorsPanel::syncFixedRows()
{
    // In the alone mode the other grid is hidden, and filling from it would overwrite what the
    // clerk typed.
    if (!alone_) // alone, the fixed grid is what the clerk edits
        FixedDoctorsGrid::fillFromLines(fixedGrid(), DoctorsNewGrid::lines(*geDoctorsNew));
}

void DoctorsPanel::fillClaimDoctors(suite::ClaimDoctors &doctors) const
{
    doctors.Physicians.clear();
    doctors.Surgeons.clear();
    doctors.Anesthesiologists.clear();
    // A scratch grid takes the doctors through the same slots as the fixed grid, so the live grid
    // stays untouched and this method can be const.
    ui::GridModel fixed;
    FixedDoctorsGrid::init(fixed, false);
    FixedDoctorsGrid::fillFromLines(fixed, DoctorsNewGrid::lines(*geDoctorsNew));
    for (const auto &slot : FixedDoctorsGrid::slotLines(fixed)) {
        const DoctorLine &l = slot.line;
        const QDate performed = shared::parseDate(l.datePerformed);
        // A blank or unreadable date gives an invalid date-time, so the claim object gets no date
        // instead of an invented one.
        const QDateTime when = performed.isValid() ? QDateTime(performed, QTime(0, 0)) : QDateTime();
        QString base = slot.docType;
        // Cuts the rank from the slot's type: "P2" becomes "P" and "OB3" becomes "OB". Only P, S
        // and A have a list in the claim object, so the other roles are passed over.
        while (!base.isEmpty() && base.back().isDigit())
            base.chop(1);
        if (base == QLatin1String("P"))
            doctors.Physicians.Add(doctors.Physicians.Count() + 1, l.name, l.code, l.services, when, l.actual,
                                   l.philhealth, l.patient, QString(), QString());
        else if (base == QLatin1String("S"))
            doctors.Surgeons.Add(doctors.Surgeons.Count() + 1, l.code, l.name, l.services, when, l.actual, l.philhealth,
                                 l.patient, QString(), QString());
        else if (base == QLatin1String("A"))
            doctors.Anesthesiologists.Add(doctors.Anesthesiologists.Count() + 1, l.code, l.name, l.services, when, l.actual,
                                          l.philhealth, l.patient, QString(), QString());
    }
}

void DoctorsPanel::SaveDoctors()
{
    // The save comes first: if it throws, the fixed grid keeps its earlier rows and does not show
    // doctors that were not stored.
    DoctorsNewGrid::saveDoctors(conn(), values().idNum, *geDoctorsNew);
    syncFixedRows();
}

void DoctorsPanel::cmdAddDoc_Click()
{
    if (DoctorsNewGrid::addDoctor(*geDoctorsNew) == DoctorsNewGrid::AddResult::Added)
        geDoctorsNew->setFocus();
}

void DoctorsPanel::cmdDelete_Click()
{
    // A claim changed elsewhere is caught inside the step and kept here, so it does not end as
    // guarded's general failure message. For other errors this stays empty, and the screen is not
    // reloaded.
    std::optional<suite::ClaimChangedError> changed;
    guarded(QStringLiteral("The doctor was not removed: "), [&] {
        // Read once, so that the removal and the storing of the claim work on the same id.
        const QString id = values().idNum;
        try {
            DoctorsNewGrid::removeDoctor(conn(), id, claims::lookups::currentEmployeeCode(), *geDoctorsNew,
                                         suite::storeAtOnce(conn(), suite::ClaimLib().openedClaim(), id));
        } catch (const suite::ClaimChangedError &e) {
            changed = e;
        }
    });
    if (!changed)
        return;
    suite::showClaimChanged(*changed);
    if (showStoredAgain)
        showStoredAgain();
}

void DoctorsPanel::cmdOrder_Click()
{
    // The dialog and the reload are two guarded steps, so an error in the dialog does not keep the
    // grid from being rebuilt.
    guarded(QStringLiteral("The doctors' order was not updated: "), [this] {
        frmDoctorType dlg(this, conn_);
        dlg.setIdNum(values().idNum);
        // The orders are saved as this screen's save of the claim, so that its own save after
        // them goes through.
        if (suite::ClaimLib().openedClaim().idNum() == values().idNum.trimmed())
            dlg.setOpenedClaim(suite::ClaimLib().openedClaim());
        dlg.exec();
    });
    // However the dialog closed, the fixed-row grid is rebuilt from the computation's doctors:
    // emptied, laid out anew, refilled (by the screen's own loader where it has one). Nothing of
    // what it held stays, so no doctor keeps a row of his old role beside his new one.
    guarded(QStringLiteral("The doctors could not be reloaded: "), [this] {
        fixedGrid().ClearGrid();
        DoctorsGrid_Init();
        if (reload_)
            reload_();
        else
            LoadDoctorInfo();
    });
}

void DoctorsPanel::cmdServicesEntry_Click()
{
    guarded(QStringLiteral("The service dates could not be opened: "), [this] {
        // The dialog lists the doctors the clerk sees.
        syncFixedRows();
        frmDoctorServices dlg(this, conn_);
        dlg.setIdNum(values().idNum);
        // The dialog is given the live grid and not a copy. exec returns only when the dialog
        // closes, so the grid must not be replaced through useFixedGrid in the meantime.
        dlg.setGrdDoctors(&fixedGrid());
        dlg.exec();
    });
}

void DoctorsPanel::cmdMD_Click()
{
    guarded(QStringLiteral("The doctor's fee note could not be opened: "), [this] {
        frmDoctorsFee dlg(this, conn_);
        dlg.setIdNum(values().idNum);
        dlg.exec();
    });
}

void DoctorsPanel::geDoctorsNew_LookupRequest()
{
    guarded(QStringLiteral("The doctor could not be looked up: "), [this] { DoctorsNewGrid::lookupRequest(*geDoctorsNew, doctorLookup()); });
}

void DoctorsPanel::geDoctors_LookupRequest()
{
    guarded(QStringLiteral("The doctor could not be looked up: "), [this] { FixedDoctorsGrid::lookupRequest(fixedGrid(), doctorLookup()); });
}

void DoctorsPanel::geDoctors_CellKeyPress(int &KeyAscii)
{
    if (KeyAscii != 13)
        return;
    // The fees are worked out before the accreditation check, so that the check has the last word
    // on column 4. It runs even if working out the fees failed.
    guarded(QStringLiteral("The doctor's fees could not be worked out: "), [this] { FixedDoctorsGrid::enterPressed(fixedGrid(), values()); });
    checkAccreditationOnEnter(fixedGrid(), fixedMaster_.get());
}

void DoctorsPanel::chooseRole(const QString &roleName) { DoctorsNewGrid::setRole(*geDoctorsNew, roleName); }
