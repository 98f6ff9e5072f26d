// The case-rate era's claim form 2 entry screen: its controls, the values copied to and from
// them, and the screen's rules and commands over EntryCaseRateLogic.
#include "claims/entry/caserate/frmEntry.h"

#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/Guard.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace claims::entry;
using namespace claims::entry::widgets;

// The order of these steps matters. buildFrame and the tab builders come first, buildCommandBar
// then makes the print frame, and only after that can nameSharedControls copy the control
// pointers. connectRules uses those copies, such as cmbType and txtDays, which have no initial
// value in the header, so it must run after the naming.
frmEntry::frmEntry(const EntrySiteRules &site, QWidget *parent)
    : EntryWindowOf({.objectName = QStringLiteral("frmEntry"),
                     .title = QStringLiteral("PhilHealth Data Entry"),
                     .closeQuestion = QStringLiteral("Are you sure to close this form?"),
                     .diagnosisRows = 30,
                     .finalDiagnosisCaption = QStringLiteral("Final Diagnosis")},
                    site, parent)
{
    // The logic class has no window of its own, so it asks for a user check through this hook. The
    // dialog gets this window as its parent, and its answer goes back to the logic as the result.
    logic_->hooks().verifyUser = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    buildFrame(new EntryPatientFrame(EntryPatientFrame::Options{}));
    stMed->addTab(buildMemberTab(), QStringLiteral("&1. Member"));
    cmdNurseDiag = button(QStringLiteral("&Nurse Diagnosis"), QStringLiteral("cmdNurseDiag"));
    cmdNurseDiag->hide();
    stMed->addTab(buildDiagnosisTab(QStringLiteral("&Diagnosis"), {cmdNurseDiag}), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesTab(true), QStringLiteral("&3. Charges"));
    // The sixteen rows of the era's grid, edited directly; a new doctor order refills them from
    // the computation's doctor lines by the era's placing.
    stMed->addTab(buildDoctorsTab(shared::caseRateDoctorGrid()), QStringLiteral("&4. Doctors"));
    stMed->addTab(new QWidget, QStringLiteral("Package Details"));
    placeTabsAndCommands(buildCommandBar());
    // Runs only after buildCommandBar, because it reads through printFrame, which is created
    // there.
    nameSharedControls();
    watchKeys({patientFrame->txtDays, patientFrame->cmbType});
    // The days box takes digits and one decimal point; a number that is no count is refused at saving.
    patientFrame->txtDays->setValidator(new ui::DigitKeys(QStringLiteral("[0-9]*\\.?[0-9]*"), patientFrame->txtDays));
    for (QLineEdit *box : patientFrame->txtPatInfo)
        box->installEventFilter(this);
    connectSharedRules();
    connectRules();
    finishSetup();
}

frmEntry::~frmEntry() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void frmEntry::nameSharedControls()
{
    // Copies pointers only: each name here and its counterpart in the shared section are the same
    // widget, so a change through either shows in both. A section rebuilt later would leave these
    // names pointing at the old widgets until this runs again.
    EntryPatientFrame &f = *patientFrame;
    fraPatInfo = &f;
    txtPatInfo = f.txtPatInfo;
    cmdFindZip = f.cmdFindZip;
    dtpAdm = f.dtpAdm;
    dtpDcr = f.dtpDcr;
    dpAdmTime = f.dpAdmTime;
    dpDcrTime = f.dpDcrTime;
    cmbType = f.cmbType;
    optPatMale = f.optPatMale;
    optPatFemale = f.optPatFemale;
    optRel = f.optRel;
    optCondition = f.optCondition;
    fraCondition = f.fraCondition;
    fraCase = f.fraCase;
    optCase = f.optCase;
    optPTBYes = f.optPTBYes;
    optPTBNo = f.optPTBNo;
    chkCashMeds = f.chkCashMeds;
    chkFiled = f.chkFiled;
    Frame3 = f.Frame3;
    txtDays = f.txtDays;
    fraPayOrService = f.fraPayOrService;
    optPS = f.optPS;
    EntryMemberSections &m = *memberSections;
    txtMemNumber = m.txtMemNumber;
    txtMember = m.txtMember;
    cmdMemberList = m.cmdMemberList;
    cmdMemFindZip = m.cmdMemFindZip;
    dtpBday = m.dtpBday;
    txtMedCode = m.txtMedCode;
    txtMedDescription = m.txtMedDescription;
    cmdHelp = m.cmdHelp;
    cmdUpdateMedicare = m.cmdUpdateMedicare;
    fraTrans = m.fraTrans;
    optOptions = m.optOptions;
    lblTrackingNumber = m.lblTrackingNumber;
    txtEmplrNumber = m.txtEmplrNumber;
    cmdEmployerList = m.cmdEmployerList;
    fraPayee = m.fraPayee;
    optDC = m.optDC;
    fraPrint = printFrame;
    chkHideDoctor = printFrame->chkHideDoctor;
    chkprintTrackingNumberForm2 = printFrame->chkprintTrackingNumberForm2;
    optHemo = printFrame->optHemo;
    OptPrint = printFrame->OptPrint;
    cmdPrint = printFrame->cmdPrint;
    Command3 = printFrame->Command3;
}

QWidget *frmEntry::buildCommandBar()
{
    auto *bar = new QWidget;
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);

    // The print options and, for a hemodialysis patient, the clearance remark: they float over the
    // window above the command row when asked for, so the window never grows past the screen. The
    // remark's options stand in one column, so that it is no wider than the print options.
    fraRemarks = named(new QGroupBox(QStringLiteral("Clearance Remarks")), QStringLiteral("fraRemarks"));
    {
        const char *captions[] = {"Philhealth Covered Only", "Cash", "PDAF", "c/o Company/HMO", "Others"};
        auto *g = new QGridLayout(fraRemarks);
        // The loop index is both the caption's position and the option's index in optRemarks, so
        // the captions must match ClearanceRemark in order and number. Each option spans both
        // columns, and the two buttons share the row just below the last one.
        for (int i = 0; i < ClearanceRemark::Count; ++i) {
            optRemarks[i] = radio(QString::fromLatin1(captions[i]), idx("optRemarks", i));
            g->addWidget(optRemarks[i], i, 0, 1, 2);
        }
        Command4 = button(QStringLiteral("&Proceed"), QStringLiteral("Command4"));
        Command2 = button(QStringLiteral("&Cancel"), QStringLiteral("Command2"));
        g->addWidget(Command4, ClearanceRemark::Count, 0);
        g->addWidget(Command2, ClearanceRemark::Count, 1);
    }
    fraRemarks->hide();
    printFrame = new EntryPrintFrame(EntryPrintFrame::Options{});
    printFrame->hide();

    fraWait = named(new QFrame, QStringLiteral("fraWait"));
    fraWait->setFrameShape(QFrame::Box);
    (new QHBoxLayout(fraWait))->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database.")));
    fraWait->hide();
    ui::floatOver(fraWait, this, ui::centred());

    auto *row = new QHBoxLayout;
    makeCommandButtons(true);
    cmbPackage = named(new QComboBox, QStringLiteral("cmbPackage"));
    // The box is editable so that it can show a stored package name that is not in its list.
    // NoInsert keeps typed text from being added as an item, which would break the match between
    // list positions and packageIds.
    cmbPackage->setEditable(true);
    cmbPackage->setInsertPolicy(QComboBox::NoInsert);
    cmbPackage->setMinimumWidth(180);
    auto *caseRate = new QLabel(QStringLiteral("Case Rate"));
    caseRate->setObjectName(QStringLiteral("Label1_6"));
    caseRate->setBuddy(cmbPackage);
    cmdChkMDR = button(QStringLiteral("E-Claims"), QStringLiteral("cmdChkMDR"));
    cmdChkMDR->setToolTip(QStringLiteral("Check MDR and Generate Tracking No."));
    // Hidden until showData decides: it shows either this button or cmdPrintClaim, depending on
    // phase12.
    cmdChkMDR->hide();
    // The maternity layout switch lies outside the window's seen area.
    chkMaternity = named(new QCheckBox(QStringLiteral("Maternity Care Package")), QStringLiteral("chkMaternity"));
    // The box is a child of the bar but is in no layout and stays hidden. It still carries a
    // value: showData sets it and collect reads it back, so removing it would lose the claim's
    // chkMaternity setting.
    chkMaternity->setParent(bar);
    chkMaternity->hide();
    row->addWidget(lblStatus, 1);
    row->addWidget(caseRate);
    row->addWidget(cmbPackage);
    row->addWidget(cmdCharges);
    row->addWidget(cmdPrintClaim);
    row->addWidget(cmdChkMDR);
    row->addWidget(cmdSave);
    row->addWidget(cmdCancel);
    v->addLayout(row);
    // The print frame is floated first because the remarks frame takes its position from it.
    floatAboveCommands(printFrame, bar);
    // The clearance remark comes up with its left edge at the print options' left edge, above them.
    floatAboveCommands(fraRemarks, bar, printFrame);
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmEntry::connectRules()
{
    ui::connect(Command4, &QPushButton::clicked, this, &frmEntry::Command4_Click);
    ui::connect(Command2, &QPushButton::clicked, this, [this] { fraRemarks->hide(); });
    ui::connect(cmdChkMDR, &QPushButton::clicked, this, &frmEntry::cmdChkMDR_Click);
    ui::connect(cmdNurseDiag, &QPushButton::clicked, this, [this] { finalDiagnosis(QStringLiteral("Final Diagnosis from Nurse")); });
    // currentIndexChanged also fires when the load sets the type, hence the applying_ check. On a
    // clerk's choice the boxes are collected first, so the rule works on what is on the screen,
    // and then only the caption, title and visibility set below are copied back.
    ui::connect(cmbType, &QComboBox::currentIndexChanged, this, [this] {
        if (applying_)
            return; // the load sets the frame itself
        collect();
        logic_->cmbType_Click(data_, cmbType->currentText());
        optOptions[TransmittalCategory::SelfEmployed]->setText(data_.optOptions2Caption);
        fraTrans->setTitle(data_.fraTransCaption);
        fraTrans->setVisible(data_.fraTransVisible);
    });
    // textChanged fires for typing and for values set by code alike. No applying_ check is needed,
    // since markDays only paints and changes no data.
    ui::connect(txtDays, &QLineEdit::textChanged, this, [this] { markDays(); });
    // activated fires only when the user picks an item, so setting the index in showData does not
    // run the package rule.
    ui::connect(cmbPackage, &QComboBox::activated, this, [this](int i) { cmbPackage_Click(i); });
}

void frmEntry::cmbPackage_Click(int index)
{
    // The box already holds the new index when this runs, so collect has moved the package's id
    // and name into data_ before the logic applies its rule. The case frame is then opened or
    // closed by the result.
    collect();
    logic_->cmbpackage_Click(data_, index);
    fraCase->setEnabled(data_.caseOpen());
}

// A blank confinement-days box is marked red, its frame "Conf." and its caption "Days": the save
// refuses it.
void frmEntry::markDays()
{
    // Spaces alone count as blank, while "0" is an entry and is not marked.
    const bool blank = txtDays->text().trimmed().isEmpty();
    paintRed(Frame3, blank);
    paintRed(patientFrame->lblPatInfo[PatInfo::DaysCaption], blank);
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmEntry::showData(const EntryCaseRateData &d)
{
    {
        // While this is set, the signals raised by filling the controls do not start the cmbType
        // rule, whose collect would read a half-filled screen back into data_. The old value
        // returns at the end of the block, even after an exception.
        const QScopedValueRollback<bool> applying(applying_, true);
        data_ = d;
        showShared(d);
        lblTrackingNumber->setVisible(d.lblTrackingNumberVisible);
        const int k = CaseRate::First;
        if (cmbPackage->count() != d.packageNames[k].size()) {
            cmbPackage->clear();
            cmbPackage->addItems(d.packageNames[k]);
        }
        // The index is set before the text because choosing an index replaces the text. With index
        // -1 the stored name therefore still appears.
        cmbPackage->setCurrentIndex(d.packageIndex[k]);
        cmbPackage->setEditText(d.cmbpackage[k]);
        // A computed claim's package is its computation's: chosen there.
        cmbPackage->setEnabled(!d.chargesFollowComputation);
        cmbPackage->setToolTip(d.chargesFollowComputation ? QStringLiteral("The claim's computation holds its case rate: change it in the computation window.")
                                                          : QString());
        setOption(optRemarks, d.optRemarks);
        chkMaternity->setChecked(d.chkMaternity);
        cmdPrintClaim->setVisible(!d.phase12);
        cmdChkMDR->setVisible(d.phase12);
    }
    // Called directly because textChanged does not fire when a blank box is set to blank again, as
    // on a first load without days.
    markDays();
}

void frmEntry::collect()
{
    // Writes into data_ in place, so values that have no control on the screen keep what the load
    // gave them.
    EntryCaseRateData &d = data_;
    d.IdNum = IdNum();
    collectShared(d);
    // The package: the clerk's choice from the list; the stored one stays while none was chosen.
    const int k = CaseRate::First;
    const int chosen = cmbPackage->currentIndex();
    // Only a new choice from the list replaces the package. With packageIndex 0 and item 2 chosen,
    // the id and name at position 2 are taken; with index -1 or an unchanged index, the stored id
    // and name stay. Typed text is not read. packageNames must run parallel to packageIds, as only
    // the latter's size is checked.
    if (chosen >= 0 && chosen < d.packageIds[k].size() && chosen != d.packageIndex[k]) {
        d.packageIndex[k] = chosen;
        d.cmbPackageID[k] = d.packageIds[k][chosen];
        d.cmbpackage[k] = d.packageNames[k][chosen];
    }
    d.optRemarks = optionIndex(optRemarks);
    d.chkMaternity = chkMaternity->isChecked();
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmEntry::cmdSave_Click()
{
    const EntryLogic::Outcome outcome = write(QStringLiteral("Saving Entries..."), [this] { return logic_->save(data_); });
    // The mark is refreshed whatever the outcome, but the window closes only on Saved, so after a
    // refusal the entries remain for correction.
    markDays();
    if (outcome == EntryLogic::Outcome::Saved)
        closeSaved(QStringLiteral("Claim form 2 of %1 saved."));
}

void frmEntry::cmdPrint_Click()
{
    if (!readyToWrite())
        return;
    // These dates are held outside the window and are also set by the direct filing's form 2
    // print. Clearing them keeps another claim's dates off this form.
    claims::printing::SetForm2TransactionDates(QString());
    if (!logic_->verified(QStringLiteral("Print CF2")))
        return;
    // When a remark is needed, printing stops here and goes on from Command4_Click. Cancel only
    // hides the frame, so nothing is printed.
    if (logic_->asksClearanceRemark(data_)) {
        fraRemarks->show();
        return;
    }
    printClaimForm2();
}

void frmEntry::Command4_Click()
{
    // Collects again because the remark was chosen after cmdPrint_Click ended. The code must be
    // set before printClaimForm2, as it is passed through a shared variable and not as an
    // argument.
    collect();
    claims::printing::ClearanceRemarkCode = EntryCaseRateLogic::clearanceRemarkCode(data_.optRemarks);
    printClaimForm2();
}

void frmEntry::printClaimForm2()
{
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = printing([this] { return logic_->print(data_); });
    lblStatus->clear();
    // On Changed the claim is loaded again, which replaces what the screen holds; other outcomes
    // leave the screen as it is.
    if (outcome == EntryLogic::Outcome::Changed)
        Form_Load();
}

void frmEntry::cmdChkMDR_Click()
{
    // The check works on data_, so the boxes are collected first. Afterwards the logic decides
    // whether the claim must be loaded and shown again.
    collect();
    checkWithEClaims(fraWait, cmdChkMDR, cmdPrintClaim, [this] { return logic_->checkMemberAndTrackingNumber(data_); });
    if (logic_->takeShownAgainDue())
        Form_Load();
}

