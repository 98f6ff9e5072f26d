// The legacy claim form 2 entry screen: its controls, the values copied to and from them, and
// the screen's rules and commands over EntryLegacyLogic.
#include "claims/entry/legacy/frmOldEntry.h"

#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "shared/DoctorGridLayouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace claims::entry;
using namespace claims::entry::widgets;

namespace {

const QString kTitle = QStringLiteral("Medicare Data Entry");
const QString kMedicare = QStringLiteral("Medicare");

} // namespace

// The building order matters. Each list of watched controls holds pointers taken from the frame or
// tab built just before it, and the shared rules are connected only once the tabs and the command
// bar exist.
frmOldEntry::frmOldEntry(const EntrySiteRules &site, QWidget *parent)
    : EntryWindowOf({.objectName = QStringLiteral("frmOldEntry"),
                     .title = kTitle,
                     .closeQuestion = QStringLiteral("Are you sure to exit?"),
                     // wide enough for the doctors grid's every column on a 1366-pixel screen
                     .preferredSize = QSize(1300, 720),
                     .placeAtTop = true,
                     .memberCaptionFollowsType = true,
                     .finalDiagnosisCaption = {}},
                    site, parent)
{
    EntryPatientFrame::Options patient;
    patient.noRelationCaption = QStringLiteral("None");
    patient.ageArrows = true;
    buildFrame(new EntryPatientFrame(patient));
    // These boxes form an array, so each gets its filter in a loop, while the single controls are
    // passed to watchKeys as a list.
    for (QLineEdit *box : patientFrame->txtPatInfo)
        box->installEventFilter(this);
    watchKeys({patientFrame->txtDays, patientFrame->cmbType, patientFrame->dtpAdm, patientFrame->dtpDcr, patientFrame->dpAdmTime, patientFrame->dpDcrTime});
    stMed->addTab(buildMemberTab(), QStringLiteral("&1. Member"));
    for (QLineEdit *box : memberSections->txtMember)
        box->installEventFilter(this);
    watchKeys({memberSections->txtMemNumber, memberSections->txtEmplrNumber, memberSections->txtMedCode});
    stMed->addTab(buildDiagnosisTab(QStringLiteral("&Medical Records Diagnosis")), QStringLiteral("&2. Diagnosis"));
    watchKeys({txtAdmDx});
    stMed->addTab(buildChargesTab(true), QStringLiteral("&3. Charges"));
    // The fifteen rows of the earliest forms, edited directly; a new doctor order refills them
    // from the computation's doctor lines.
    stMed->addTab(buildDoctorsTab(shared::legacyDoctorGrid()), QStringLiteral("&4. Doctors"));
    placeTabsAndCommands(buildCommandBar());
    connectSharedRules();
    finishSetup();
}

frmOldEntry::~frmOldEntry() = default;

// ---------------------------------------------------------------------------------------------
// Layout

QWidget *frmOldEntry::buildCommandBar()
{
    auto *bar = new QWidget;
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);
    EntryPrintFrame::Options print;
    // The screen offers no choice of doctor or sheet; EntryLegacyLogic::print sets the first sheet
    // and hides no doctor.
    print.doctorAndSheets = false;
    printFrame = new EntryPrintFrame(print);

    auto *row = new QHBoxLayout;
    // Must run before the row is filled, since the status label and the command buttons added
    // below are not created in this function.
    makeCommandButtons(true);
    // The pointer has no initial value in the class, so nothing may use the check box before the
    // command bar is built.
    chkMaternity = named(new QCheckBox(QStringLiteral("Maternity Care Package")), QStringLiteral("chkMaternity"));
    // The stretch factor gives the label all spare width and keeps the commands at the right.
    row->addWidget(lblStatus, 1);
    row->addWidget(chkMaternity);
    row->addWidget(cmdCharges);
    row->addWidget(cmdPrintClaim);
    row->addWidget(cmdSave);
    row->addWidget(cmdCancel);
    v->addLayout(row);
    // The print options are not part of the row's layout, so showing or hiding them does not move
    // the buttons.
    floatAboveCommands(printFrame, bar);
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

bool frmOldEntry::enterKey(QObject *watched)
{
    // Only the admitting diagnosis has a rule of its own here: Enter moves on to the diagnosis
    // grid. False reports the key as not handled.
    if (watched != txtAdmDx)
        return false;
    geDx->setFocus();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmOldEntry::readClaim()
{
    // Print options left open from the entries shown before are closed before the claim is read.
    printFrame->hide();
    EntryWindowOf::readClaim();
}

void frmOldEntry::showData(const EntryLegacyData &d)
{
    // Marks that the program, not the clerk, is setting the controls. The rollback restores the
    // former value on every way out, including an exception.
    const QScopedValueRollback<bool> applying(applying_, true);
    // The whole structure is kept, because collect later overwrites just the values it takes from
    // the controls and the rest must survive until the save.
    data_ = d;
    showShared(d);
    chkMaternity->setChecked(d.chkMaternity);
}

// The counterpart of showData: a value with a control of its own on this screen must be added to
// both, or it is lost between screen and storage.
void frmOldEntry::collect()
{
    data_.IdNum = IdNum();
    collectShared(data_);
    data_.chkMaternity = chkMaternity->isChecked();
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmOldEntry::cmdSave_Click()
{
    // The window closes on Saved alone; after a refusal or failure it stays open with the entries.
    // On success save has also replaced data_ with the stored values.
    if (write(QStringLiteral("Saving Entries..."), [this] { return logic_->save(data_); }) == EntryLogic::Outcome::Saved)
        closeSaved(QStringLiteral("Claim form 2 of %1 saved."));
}

// Printing stores the claim first, hence the same progress text. The outcome is not looked at
// here, so this command does not close the window after a print.
void frmOldEntry::cmdPrint_Click()
{
    write(QStringLiteral("Saving Entries..."), [this] { return printing([this] { return logic_->print(data_); }); });
}
