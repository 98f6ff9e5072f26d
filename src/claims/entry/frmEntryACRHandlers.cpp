// The claim form 2 entry screen: its load, the copy of its values to and from the controls, the
// rules that run as the clerk works and its commands.
#include "claims/entry/frmEntryACR.h"

#include "claims/entry/ChargesPrintout.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/entry/frmMedType.h"
#include "claims/entry/frmForm1Entry.h"

#include "platform/db/Connection.h"
#include "platform/db/Digits.h"
#include "platform/db/Error.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/ui/Guard.h"
#include "reports/viewer/frmView.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "claims/entry/IcdMaster.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "platform/db/Money.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/dialogs/frmRVSSearch.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

// The named places of the screen's control arrays.
using claims::entry::CaseRate;
using claims::entry::ConsentSigner;
using claims::entry::Disposition;
using claims::entry::MemberInfo;
using claims::entry::NewbornCare;
using claims::entry::PatInfo;
using claims::entry::PbefAnswer;
using claims::entry::Relation;
using claims::entry::Representative;
using claims::entry::Sex;
using claims::entry::SigningReason;
using claims::entry::SpecialProcedure;
using claims::entry::TbDotsPhase;
using claims::entry::TransmittalCategory;
using claims::entry::YesNo;

using namespace claims::entry::widgets;
using claims::entry::EntryACRData;
using claims::entry::EntryACRLogic;

namespace {

// A digit of another script typed into a box of digits goes in as its ASCII digit: true when it did.
bool insertedAsAscii(QLineEdit *box, const QString &typed)
{
    // Turns one typed character into its ASCII digit. Text that the mapping leaves unchanged
    // answers false, so the caller goes on with its own rules: an Arabic-Indic three is inserted
    // as "3" and answers true, while a plain "3" or "A" answers false and is handled as an
    // ordinary key. Both callers have already turned away empty text, so there is a first
    // character to read.
    const QString mapped = shared::asciiDigits(typed);
    if (mapped == typed || !shared::isAsciiDigit(mapped.at(0)))
        return false;
    // insert() puts the digit at the cursor and replaces a selection, as typing would. The
    // original key has not reached the box yet, so the caller must eat it on true or a second
    // character would follow.
    box->insert(mapped.left(1));
    return true;
}

// Moves the focus on as the Tab key does.
void sendTab(QWidget *from)
{
    if (!from)
        return;
    // The focus chain is a ring, so the walk ends either at a widget that can take the Tab focus
    // or back at the starting one. Widgets that are disabled, hidden or refuse Tab are passed
    // over. Visibility is asked relative to the window, so the walk also works while the window
    // itself is not shown.
    QWidget *next = from->nextInFocusChain();
    while (next && next != from &&
           !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(from->window())))
        next = next->nextInFocusChain();
    // When the walk comes back to its start there is nowhere to go and the focus stays. The Tab
    // reason makes a line edit select its text, as it does after a real Tab.
    if (next && next != from)
        next->setFocus(Qt::TabFocusReason);
}

const QString kMedicare = QStringLiteral("Medicare");

} // namespace

// ---------------------------------------------------------------------------------------------
// Load

void frmEntryACR::ensureLoaded()
{
    // IdNum() is the program's current claim and can change while this object lives, so the id of
    // the last load is compared as well. For the same claim nothing is read again and the clerk's
    // entries stay.
    if (!loaded_ || loadedId_ != IdNum())
        Form_Load();
}

// Reads the claim afresh and drops whatever the screen held. It also serves as the reload when a
// command finds that the stored claim has changed. The order matters: load the data, lay out the
// grids, show the values, load the doctors, then take the snapshot of what the screen shows.
void frmEntryACR::Form_Load()
{
    data_ = EntryACRData();
    data_.IdNum = IdNum();
    SkipCloseQuestion = false;
    FocusToEmployerNumber = FocusToEmployerName = FocusToMemberType = WithICDFromText = false;
    // The first tab change after a load switches the pages but moves no focus; stMed_Click uses
    // this flag up.
    SkipTabFocus = true;
    lblStatus->clear();
    // A failed read does not stop the load: what was read is still shown, and the flag makes
    // refuseIncompleteSave turn down save and print.
    loadIncomplete_ = !ui::guard(ui::Failure{QStringLiteral("The claim could not be loaded completely. "), kMedicare}, [this] { logic_->load(data_); });

    // Grid layouts.
    geDx->setCols(9);
    // The grid has at least 30 rows, so there is room to type, and more when the claim needs them:
    // 12 stored rows still give 30, 45 give 45.
    geDx->setRows(std::max(30, data_.geDx.Rows()));
    geDx->setFixedCols(1);
    geDx->setFixedRows(1);
    geDx->setFormatString(data_.geDx.FormatString());
    const int dxWidths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700, 700};
    for (int c = 0; c < 10; ++c)
        geDx->setColWidth(c, dxWidths[c]);
    // The mark columns take no typed text. Their marks are set by geDx_CellKeyPress and
    // geDx_CellClick, which write the cells themselves.
    for (int c = 6; c <= 9; ++c)
        geDx->SetColumnLocked(c, true);
    for (int c = 1; c <= 6; ++c)
        geDx->SetColumnType(c, ui::EntryGrid::Code);
    geDx->SetColumnMaxLength(1, 250);
    // Must follow the loop above, which made column 1 a code column too. The final diagnosis is
    // free text of up to 250 characters.
    geDx->SetColumnType(1, ui::EntryGrid::FreeText);
    // A typed ICD-10 code is looked up in the hospital's list however the line is left; its
    // description fills an empty Final Diagnosis.
    geDx->SetColumnMaster(2, std::make_shared<claims::entry::IcdMaster>(1, 2, true));

    layoutChargesGrid(geCharges, data_.geCharges, data_.chargesRow1Locked, data_.chargesFollowComputation);
    lblChargesFollowComputation->setVisible(data_.chargesFollowComputation);
    shutOutside(geCharges, lblOutsideCaseRate, data_.outsideCaseRate, true, !data_.outsideInCharges);

    // The fixed-row doctors grid (under the one-row-per-doctor grid); the data comes with showData.
    doctorsPanel->DoctorsGrid_Init();

    showData(data_);
    memberSections->noteLoaded();
    // The doctors the clerk edits; the save stores them and brings geDoctors in line.
    logic_->hooks().saveDoctors = [this](claims::entry::EntryData &) { doctorsPanel->SaveDoctors(); };
    // Saving would store the doctors the screen could not read as removed.
    if (!ui::guard(ui::Failure{QStringLiteral("The claim's doctors could not be loaded. "), kMedicare}, [this] { doctorsPanel->DoctorsNewGrid_Init(); }))
        loadIncomplete_ = true;
    stMed->setCurrentIndex(0);
    // Set after an incomplete load as well, so ensureLoaded does not repeat the failed read on the
    // next command. The claim is read again once the window was closed, because closeEvent clears
    // this flag.
    loaded_ = true;
    loadedId_ = IdNum();
    // What the clerk sees on opening: a value left as it was is saved as it is stored.
    collect();
    // Emptied before data_ is copied, because the copy takes this pointer along. Otherwise a
    // snapshot would hold an earlier snapshot and keep it alive.
    data_.asLoaded.reset();
    data_.asLoaded = std::make_shared<const EntryACRData>(data_);
}

// The pattern of the loading operations here: collect() first brings the clerk's unsaved entries
// into data_, the logic changes its part, and showData() puts the whole back. Without the first
// step showData() would overwrite those entries with older values.
void frmEntryACR::LoadInfo(const QString &idNum)
{
    collect();
    logic_->LoadInfo(data_, idNum);
    showData(data_);
}

void frmEntryACR::GetPatientHistory()
{
    collect();
    logic_->GetPatientHistory(data_);
    showData(data_);
}

void frmEntryACR::LoadSaveInfo()
{
    collect();
    logic_->LoadSaveInfo(data_);
    showData(data_);
}

void frmEntryACR::LoadConfinementInfo()
{
    collect();
    logic_->LoadConfinementInfo(data_);
    showData(data_);
}

// Stores from the controls' present values and shows data_ again afterwards, so that anything the
// logic changed while saving appears on the screen.
void frmEntryACR::SaveConfinementInfo()
{
    collect();
    logic_->SaveConfinementInfo(data_);
    showData(data_);
}

// ---------------------------------------------------------------------------------------------
// Values to and from the controls

void frmEntryACR::showData(const EntryACRData &d)
{
    // Setting a control sends the same signals as the clerk's work. The handlers that test
    // applying_ return at once while it is true; otherwise unticking a procedure box here, for
    // instance, would wipe its text and cells of the first diagnosis line.
    applying_ = true;
    // The calls in this file pass data_ itself, so d and data_ are then one object. A handler that
    // ran collect() halfway through would overwrite values not shown yet with the controls' old
    // contents, which is one more reason for applying_.
    data_ = d;
    patientFrame->showValues(d);
    setDate(dpbdate_5, d.dpbdate5);

    memberSections->showValues(d);
    memberSections->showingMember([&] { setOption(optPat, d.optPat); });
    // In an auto-exclusive set Qt does not let the checked button be unchecked. The exclusivity is
    // lifted so that a claim without an answer (-1) can show the three buttons clear, and restored
    // below so that the clerk's clicks exclude each other again.
    OptYes->setAutoExclusive(false);
    OptNo->setAutoExclusive(false);
    OptNone->setAutoExclusive(false);
    OptYes->setChecked(d.pbef == PbefAnswer::Yes);
    OptNo->setChecked(d.pbef == PbefAnswer::No);
    OptNone->setChecked(d.pbef == PbefAnswer::None);
    OptYes->setAutoExclusive(true);
    OptNo->setAutoExclusive(true);
    OptNone->setAutoExclusive(true);
    setOption(optDisposition, d.optDisposition);
    txtReferringHCI->setText(d.txtReferringHCI);
    txtReferringHCIAddress->setText(d.txtReferringHCIAddress);
    txtReferralReason->setText(d.txtReferralReason);
    setOption(optReferred, d.optReferred);
    txtReferredHCIName->setText(d.txtReferredHCIName);
    txtReferredIHCPAccreCode->setText(d.txtReferredIHCPAccreCode);
    setOption(optAccomodation, d.optAccomodation);

    txtICDFirst->setText(d.txtICDFirst);
    txtICDSecond->setText(d.txtICDSecond);
    for (QLineEdit *code : {txtICDFirst, txtICDSecond}) {
        code->setReadOnly(d.caseRateCodesFollowComputation);
        code->setToolTip(d.caseRateCodesFollowComputation ? QStringLiteral("The claim's computation holds its case rates: change them in the computation "
                                                                           "window.")
                                                          : QString());
    }
    txtAdmDx->setText(d.txtAdmDx);
    txtRVS->setText(d.txtRVS);
    txtIllnessCode->setText(d.txtIllnessCode);
    applyGrid(geDx, d.geDx);
    // The operation line's RVS code shut with the box where the computation holds it.
    shutRvs(txtRVS, lblRvsFollowsComputation, d.rvsFollowsComputation);
    // The loop visits the rows below the header instead of locking just the one, so a row locked
    // for an earlier claim or computation opens again. When no row matches rvsOperationRow, column
    // 3 stays open throughout.
    for (int r = 1; r < geDx->Rows(); ++r)
        geDx->SetCellLocked(r, 3, r == d.rvsOperationRow);
    WithICDFromText = d.WithICDFromText;

    applyGrid(geCharges, d.geCharges);
    txtTotalDrugs->setText(d.txtTotalDrugs);
    txtTotalLab->setText(d.txtTotalLab);
    for (int i = 0; i < 3; ++i) {
        optPaidBy[i]->setChecked(d.optPaidBy[i]);
        optDocPaidBy[i]->setChecked(d.optDocPaidBy[i]);
    }
    txtFooter->setText(d.txtFooter);
    applyGrid(geDoctors, d.geDoctors);
    lblfirstPF->setText(d.lblfirstPF);
    lblSecondPF->setText(d.lblSecondPF);
    lblPF->setText(d.lblPF);
    txtPF->setText(d.txtPF);

    for (int i = 0; i < 9; ++i) {
        chkProcedure[i]->setChecked(d.chkProcedure[i]);
        txtProcedures[i]->setText(d.txtProcedures[i]);
        chkEssentialNBCare[i]->setChecked(d.chkEssentialNBCare[i]);
    }
    setOption(optTBDots, d.optTBDots);
    txtNTPCardNo->setText(d.txtNTPCardNo);
    for (int i = 0; i < 3; ++i)
        chkNewbornCP[i]->setChecked(d.chkNewbornCP[i]);
    setOption(optNewbornCP, d.optNewbornCP);
    txtFilterCardNo->setText(d.txtFilterCardNo);
    txtNHSRegCardNo->setText(d.txtNHSRegCardNo);
    chkNHSTRightEarP->setChecked(d.chkNHSTRightEarP);
    chkNHSTRightEarR->setChecked(d.chkNHSTRightEarR);
    chkNHSTRightEarNP->setChecked(d.chkNHSTRightEarNP);
    chkNHSTLeftEarP->setChecked(d.chkNHSTLeftEarP);
    chkNHSTLeftEarR->setChecked(d.chkNHSTLeftEarR);
    chkNHSTLeftEarNP->setChecked(d.chkNHSTLeftEarNP);
    for (int i = 0; i < 5; ++i)
        setDate(dpABPackage[i], d.dpABPackage[i]);
    for (int i = 0; i < 4; ++i)
        setDate(dpMCPPackage[i], d.dpMCPPackage[i]);
    setDate(dpLMP, d.dpLMP);
    txtLaboratoryNumber->setText(d.txtLaboratoryNumber);
    txtZBenefit->setText(d.txtZBenefit);
    for (int i = 0; i < 3; ++i)
        txtCataract[i]->setText(d.txtCataract[i]);
    for (int i = 0; i < 2; ++i)
        setDate(dtpCataractExpiryDate[i], d.dtpCataractExpiryDate[i]);

    dtpConsentDateSigned->setDateTimeOrNone(d.dtpConsentDateSigned);
    setOption(optRepresentativeRel, d.optRepresentativeRel);
    txtRelationshipDescription->setText(d.txtRelationshipDescription);
    setOption(optResonForSigning, d.optResonForSigning);
    txtReasonforSigning->setText(d.txtReasonforSigning);
    setOption(optThumbMark, d.optThumbMark);
    setOption(OptConsentSB, d.OptConsentSB);
    txtConsentARName->setText(d.txtConsentARName);

    for (int k = 0; k < 2; ++k) {
        // Names and ids are paired by their index, so the two lists are refilled together. They
        // are left alone when the number of entries already matches the data.
        if (cmbpackage[k]->count() != d.packageNames[k].size()) {
            cmbpackage[k]->clear();
            cmbpackage[k]->addItems(d.packageNames[k]);
            cmbPackageID[k]->clear();
            cmbPackageID[k]->addItems(d.packageIds[k]);
        }
        cmbpackage[k]->setCurrentIndex(d.packageIndex[k]);
        cmbPackageID[k]->setCurrentIndex(d.packageIndex[k]);
        // Must come after setCurrentIndex, which puts the chosen entry's own text into an editable
        // box. This way a stored package text that differs from the list's entry, or stands in no
        // entry, is the one shown.
        cmbpackage[k]->setEditText(d.cmbpackage[k]);
        cmbPackageID[k]->setEditText(d.cmbPackageID[k]);
        // A computed claim's case rates are its computation's: chosen there.
        cmbpackage[k]->setEnabled(!d.caseRateCodesFollowComputation);
        cmbpackage[k]->setToolTip(d.caseRateCodesFollowComputation
                                      ? QStringLiteral("The claim's computation holds its case rates: change them in the computation window.")
                                      : QString());
    }
    printFrame->showValues(d);
    chkMaternity->setChecked(d.chkMaternity);
    RequiredFieldsComplete = d.RequiredFieldsComplete;
    // An empty name leaves the last reported field in place.
    if (!d.MissingFieldName.isEmpty())
        MissingFieldName = d.MissingFieldName;
    applying_ = false;
    // Runs after applying_ is cleared and after the controls hold their values, because it derives
    // part of the enabled states from what is checked now.
    updateEnables();
    // Called directly because textChanged does not come when the text stays the same. It is last
    // because RequiredFieldsComplete was taken from the data above, and empty confinement days
    // must still turn it to false.
    txtDays_Change();
}

// The counterpart of showData(): a value added to one needs its line in the other, or it is lost
// on the next round trip. Fields with no control to read, such as the locks, the visibility flags
// and the asLoaded snapshot, keep what the logic put there.
void frmEntryACR::collect()
{
    EntryACRData &d = data_;
    d.IdNum = IdNum();
    patientFrame->collectValues(d);
    d.dpbdate5 = dateOf(dpbdate_5);
    memberSections->collectValues(d);
    d.optPat = optionIndex(optPat);
    // -1 stands for no answer; showData() shows it as three clear buttons.
    d.pbef = OptNone->isChecked() ? PbefAnswer::None : OptNo->isChecked() ? PbefAnswer::No : OptYes->isChecked() ? PbefAnswer::Yes : -1;
    d.optDisposition = optionIndex(optDisposition);
    d.txtReferringHCI = txtReferringHCI->text();
    d.txtReferringHCIAddress = txtReferringHCIAddress->text();
    d.txtReferralReason = txtReferralReason->text();
    d.optReferred = optionIndex(optReferred);
    d.txtReferredHCIName = txtReferredHCIName->text();
    d.txtReferredIHCPAccreCode = txtReferredIHCPAccreCode->text();
    d.optAccomodation = optionIndex(optAccomodation);
    d.txtICDFirst = txtICDFirst->text();
    d.txtICDSecond = txtICDSecond->text();
    d.txtAdmDx = txtAdmDx->text();
    d.txtRVS = txtRVS->text();
    d.txtIllnessCode = txtIllnessCode->text();
    collectGrid(geDx, d.geDx);
    collectGrid(geCharges, d.geCharges);
    collectGrid(geDoctors, d.geDoctors);
    d.txtTotalDrugs = txtTotalDrugs->text();
    d.txtTotalLab = txtTotalLab->text();
    for (int i = 0; i < 3; ++i) {
        d.optPaidBy[i] = optPaidBy[i]->isChecked();
        d.optDocPaidBy[i] = optDocPaidBy[i]->isChecked();
    }
    d.txtFooter = txtFooter->text();
    d.txtPF = txtPF->text();
    for (int i = 0; i < 9; ++i) {
        d.chkProcedure[i] = chkProcedure[i]->isChecked();
        d.txtProcedures[i] = txtProcedures[i]->text();
        d.chkEssentialNBCare[i] = chkEssentialNBCare[i]->isChecked();
    }
    d.optTBDots = optionIndex(optTBDots);
    d.txtNTPCardNo = txtNTPCardNo->text();
    for (int i = 0; i < 3; ++i)
        d.chkNewbornCP[i] = chkNewbornCP[i]->isChecked();
    d.optNewbornCP = optionIndex(optNewbornCP);
    d.txtFilterCardNo = txtFilterCardNo->text();
    d.txtNHSRegCardNo = txtNHSRegCardNo->text();
    d.chkNHSTRightEarP = chkNHSTRightEarP->isChecked();
    d.chkNHSTRightEarR = chkNHSTRightEarR->isChecked();
    d.chkNHSTRightEarNP = chkNHSTRightEarNP->isChecked();
    d.chkNHSTLeftEarP = chkNHSTLeftEarP->isChecked();
    d.chkNHSTLeftEarR = chkNHSTLeftEarR->isChecked();
    d.chkNHSTLeftEarNP = chkNHSTLeftEarNP->isChecked();
    for (int i = 0; i < 5; ++i)
        d.dpABPackage[i] = dateOf(dpABPackage[i]);
    for (int i = 0; i < 4; ++i)
        d.dpMCPPackage[i] = dateOf(dpMCPPackage[i]);
    d.dpLMP = dateOf(dpLMP);
    d.txtLaboratoryNumber = txtLaboratoryNumber->text();
    d.txtZBenefit = txtZBenefit->text();
    for (int i = 0; i < 3; ++i)
        d.txtCataract[i] = txtCataract[i]->text();
    for (int i = 0; i < 2; ++i)
        d.dtpCataractExpiryDate[i] = dateOf(dtpCataractExpiryDate[i]);
    d.dtpConsentDateSigned = dtpConsentDateSigned->dateTimeOrNone();
    d.optRepresentativeRel = optionIndex(optRepresentativeRel);
    d.txtRelationshipDescription = txtRelationshipDescription->text();
    d.optResonForSigning = optionIndex(optResonForSigning);
    d.txtReasonforSigning = txtReasonforSigning->text();
    d.optThumbMark = optionIndex(optThumbMark);
    d.OptConsentSB = optionIndex(OptConsentSB);
    d.txtConsentARName = txtConsentARName->text();
    for (int k = 0; k < 2; ++k) {
        // One index is kept for the pair of boxes, since cmbpackage_Change holds the id box on the
        // same entry. The texts are read separately, so a typed text that matches no entry is
        // collected too.
        d.packageIndex[k] = cmbpackage[k]->currentIndex();
        d.cmbpackage[k] = cmbpackage[k]->currentText();
        d.cmbPackageID[k] = cmbPackageID[k]->currentText();
    }
    printFrame->collectValues(d);
    d.chkMaternity = chkMaternity->isChecked();
}

// The reference is to data_ itself, so the next collect or load changes what the caller sees. Copy
// it to compare two states of the screen.
const EntryACRData &frmEntryACR::data()
{
    collect();
    return data_;
}

// Derives the states from two sources: flags the logic left in data_, and what is checked on the
// screen. The rule handlers below set many of the same states as the clerk works but do nothing
// while showData() runs, so a condition changed there must be changed here as well.
void frmEntryACR::updateEnables()
{
    const EntryACRData &d = data_;
    dtpAdm->setEnabled(d.dtpAdmEnabled);
    dtpDcr->setEnabled(d.dtpDcrEnabled);
    dpAdmTime->setEnabled(d.dpAdmTimeEnabled);
    dpDcrTime->setEnabled(d.dpDcrTimeEnabled);
    fraCondition->setEnabled(d.fraConditionEnabled);
    patientFrame->showFacts(d);
    cmdMedDiag->setEnabled(d.cmdMedDiagEnabled);
    for (int i = 0; i < 9; ++i)
        txtProcedures[i]->setReadOnly(!chkProcedure[i]->isChecked());
    txtFilterCardNo->setEnabled(chkNewbornCP[NewbornCare::Screening]->isChecked());
    const bool hearing = chkNewbornCP[NewbornCare::HearingScreening]->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(txtNHSRegCardNo), static_cast<QWidget *>(chkNHSTRightEarP),
                       static_cast<QWidget *>(chkNHSTRightEarR), static_cast<QWidget *>(chkNHSTLeftEarP),
                       static_cast<QWidget *>(chkNHSTLeftEarR), static_cast<QWidget *>(chkNHSTRightEarNP),
                       static_cast<QWidget *>(chkNHSTLeftEarNP)})
        w->setEnabled(hearing);
    const bool referred = optDisposition[Disposition::TransferredReferred]->isChecked();
    txtReferringHCI->setReadOnly(!referred);
    txtReferringHCIAddress->setReadOnly(!referred);
    txtReferralReason->setReadOnly(!referred);
    // The two boxes open on a Yes alone: with neither answer chosen, or with No, they stay shut.
    // optReferred_Click applies the same test.
    const bool yes = optReferred[YesNo::Yes]->isChecked() && !optReferred[YesNo::No]->isChecked();
    txtReferredIHCPAccreCode->setEnabled(yes);
    txtReferredHCIName->setEnabled(yes);
    txtNTPCardNo->setEnabled(optTBDots[TbDotsPhase::Intensive]->isChecked() || optTBDots[TbDotsPhase::Maintenance]->isChecked());
    txtRelationshipDescription->setEnabled(optRepresentativeRel[Representative::Others]->isChecked());
    txtReasonforSigning->setEnabled(optResonForSigning[SigningReason::Others]->isChecked());
    txtConsentARName->setEnabled(true);
    OptConsentSB[ConsentSigner::Patient]->setEnabled(true);
    OptConsentSB[ConsentSigner::Representative]->setEnabled(true);

    FramePBEF->setVisible(d.FramePBEFVisible);
    fraTrans->setVisible(d.fraTransVisible);
    fraTrans->setTitle(d.fraTransCaption);
    fraPayOrService->setVisible(d.fraPayOrServiceVisible);
    fraPayee->setVisible(d.fraPayOrServiceVisible);
    chkCashMeds->setVisible(d.chkCashMedsVisible);
    chkprintTrackingNumberForm2->setEnabled(d.chkprintTrackingNumberForm2Enabled);
    // With phase12 the check button takes the place of the print button. Without it the visibility
    // of the three controls is left as it stands.
    if (d.phase12) {
        cmdPrintClaim->hide();
        cmdChkMDR->show();
        lblTrackingNumber->show();
    }
}

void frmEntryACR::setColour(QWidget *w, bool red) { paintRed(w, red); }

// The control is found by its Qt object name, which is how the logic's checks refer to it.
// Renaming a control's objectName without the matching name in the checks would leave it unmarked.
void frmEntryACR::markRed(const QString &objectName)
{
    if (objectName.isEmpty())
        return;
    setColour(findChild<QWidget *>(objectName), true);
}

// ---------------------------------------------------------------------------------------------
// Connections

void frmEntryACR::connectRules()
{
    // Push buttons in a QDialog are auto-default, so Enter in a box could press one of them. Enter
    // moves the focus on this screen, therefore the property is taken from the buttons before
    // their signals are connected.
    for (auto *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    cmbType->installEventFilter(this);

    ui::connect(cmdSave, &QPushButton::clicked, this, &frmEntryACR::cmdSave_Click);
    ui::connect(cmdPrintClaim, &QPushButton::clicked, this, &frmEntryACR::cmdPrintClaim_Click);
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmEntryACR::cmdPrint_Click);
    ui::connect(Command3, &QPushButton::clicked, this, &frmEntryACR::Command3_Click);
    ui::connect(cmdCancel, &QPushButton::clicked, this, &frmEntryACR::cmdCancel_Click);
    ui::connect(cmdChkMDR, &QPushButton::clicked, this, &frmEntryACR::cmdChkMDR_Click);
    ui::connect(cmdCharges, &QPushButton::clicked, this, &frmEntryACR::cmdCharges_Click);
    ui::connect(cmdICDSearch, &QPushButton::clicked, this, &frmEntryACR::cmdICDSearch_Click);
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, &frmEntryACR::cmdMedDiag_Click);
    ui::connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmEntryACR::cmdUpdateMedicare_Click);
    ui::connect(Command1, &QPushButton::clicked, this, [this] {
        // The medical records' procedures, for reading only.
        frmProcedures dialog(this);
        dialog.setIdNum(IdNum());
        dialog.exec();
    });
    ui::connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // A chosen admitting PhilHealth type is stored at once; a cancelled picker changes nothing.
        frmMedType picker(this);
        picker.setSelfChosen([this] { return optRel[Relation::Self]->isChecked(); });
        picker.exec();
        if (picker.PHICCode().trimmed().isEmpty())
            return;
        txtMedCode->setText(picker.PHICCode());
        txtMedDescription->setText(picker.PHICDescription());
        cmdUpdateMedicare_Click();
    });
    // clicked comes from the clerk's own action and not from setChecked(), so showing a loaded
    // claim does not store the mark again.
    ui::connect(chkFiled, &QCheckBox::clicked, this, [this](bool on) {
        // The question whether the claim must be shown again is put only after the store failed.
        // The reload then also puts the tick box back to its stored state.
        if (!logic_->storeFiled(IdNum(), on) && logic_->takeShownAgainDue())
            Form_Load();
    });

    ui::connect(txtDays, &QLineEdit::textChanged, this, [this] { txtDays_Change(); });
    // toggled is also sent when code sets a box, which is why chkProcedure_Click tests applying_.
    // The index is captured by value, since the loop variable is gone when the signal comes.
    for (int i = 0; i < 9; ++i)
        ui::connect(chkProcedure[i], &QCheckBox::toggled, this, [this, i] { chkProcedure_Click(i); });
    for (auto *c : chkNewbornCP)
        ui::connect(c, &QCheckBox::toggled, this, [this] { chkNewbornCP_Click(); });
    for (QCheckBox *c : {chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP, chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP})
        ui::connect(c, &QCheckBox::toggled, this, [this, c] { hearingBox_Click(c); });
    for (auto *o : optDisposition)
        ui::connect(o, &QRadioButton::toggled, this, [this] { optDisposition_Click(); });
    for (auto *o : optReferred)
        ui::connect(o, &QRadioButton::toggled, this, [this] { optReferred_Click(); });
    ui::connect(txtReferredIHCPAccreCode, &QLineEdit::textChanged, this, [this] { txtReferredIHCPAccreCode_Change(); });
    ui::connect(txtReferredHCIName, &QLineEdit::textChanged, this, [this] { txtReferredHCIName_Change(); });
    for (auto *o : optTBDots)
        ui::connect(o, &QRadioButton::toggled, this, [this] { optTBDots_Click(); });
    ui::connect(txtNTPCardNo, &QLineEdit::textChanged, this, [this] { txtNTPCardNo_Change(); });
    for (int i = 0; i < 6; ++i)
        ui::connect(optRepresentativeRel[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the choice sends toggled from the released button as well as from the newly
            // chosen one. Only the chosen one may run the rule, or the released one would apply
            // its own choice too.
            if (on)
                optRepresentativeRel_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        ui::connect(optResonForSigning[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optResonForSigning_Click(i);
        });
    // Connected to clicked, because selfCopy() does not test applying_: a loaded claim's
    // relationship is set by code and must not copy the patient over the stored member.
    for (auto *o : optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] { selfCopy(); });
    memberSections->setPatientIsMember([this] { return optRel[Relation::Self]->isChecked(); });
    // memberSections gets the bare copy. The relationship buttons go through selfCopy(), which
    // runs the same copy inside showingMember().
    memberSections->setPatientAsMember([this] { copyPatientIntoMember(); });
    // eventFilter takes Enter in this box for itself, so the signal comes when the focus leaves.
    // memberNumberToLookUp() decides whether a lookup is still due, for instance after Enter has
    // already made one.
    ui::connect(txtMemNumber, &QLineEdit::editingFinished, this, [this] {
        if (!applying_ && memberSections->memberNumberToLookUp())
            memberLookup(false);
    });
    // An employer number left by Tab or a click looks its employer up as Enter does, moving no focus.
    ui::connect(txtEmplrNumber, &QLineEdit::editingFinished, this, [this] {
        if (!applying_ && memberSections->employerNumberToLookUp())
            memberSections->lookUpEmployer();
    });
    ui::connect(cmdMemberList, &QPushButton::clicked, this, [this] {
        const QString number = suite::MemberListLib().PickMember(QString(), EntryACRLogic::memberTypeCode(cmbType->currentIndex()), this);
        if (number.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        txtMemNumber->setText(number);
        // true as the second argument says the number came from the picker, so the lookup fills
        // the boxes but leaves the focus where it is.
        memberLookup(false, true);
    });
    ui::connect(cmdEmployerList, &QPushButton::clicked, this, [this] {
        const QString number = suite::EmployerListLib().PickEmployer(this);
        if (number.isEmpty()) {
            cmdEmployerList->setFocus();
            return;
        }
        suite::ClaimEmployer &e = suite::ClaimLib().Member.Employer;
        // The employer is opened in the claim library's own Member.Employer, so that object holds
        // the picked employer afterwards. If it cannot be opened, the boxes keep their contents.
        if (e.Open(number)) {
            txtEmplrNumber->setText(e.EmployerNumber);
            txtMember[MemberInfo::Employer]->setText(e.Name);
            txtMember[MemberInfo::EmployerAddress]->setText(e.Address);
            memberSections->noteEmployerShown();
        }
    });
    ui::connect(cmdFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(txtPatInfo[PatInfo::ZipCode]->text().trimmed(), this);
        if (zip.isEmpty())
            return;
        txtPatInfo[PatInfo::ZipCode]->setText(zip);
        // Place() is read only after FindZipCode() succeeded. For a code it does not find, the zip
        // code is filled in, the place stays as it was and the focus does not move on.
        if (suite::PostalCodeLib().FindZipCode(zip)) {
            txtPatInfo[PatInfo::Place]->setText(suite::PostalCodeLib().Place());
            sendTab(txtPatInfo[PatInfo::ZipCode]);
        }
    });
    ui::connect(cmdMemFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(QString(), this);
        if (zip.isEmpty())
            return;
        txtMember[MemberInfo::ZipCode]->setText(zip);
        if (suite::PostalCodeLib().FindZipCode(zip))
            txtMember[MemberInfo::Place]->setText(suite::PostalCodeLib().Place());
    });
    ui::connect(geCharges, &ui::EntryGrid::CellChanged, this, [this] { geCharges_CellChanged(); });
    for (QLineEdit *box : {txtTotalDrugs, txtTotalLab})
        ui::connect(box, &QLineEdit::textChanged, this, [this] { outsideBoxes_Change(); });
    ui::connect(geDx, &ui::EntryGrid::CellKeyPress, this, [this](int &key) { geDx_CellKeyPress(key); });
    ui::connect(geDx, &ui::EntryGrid::CellClick, this, [this] { geDx_CellClick(); });
    for (int k = 0; k < 2; ++k) {
        // Comes for changes made by code as well as by the clerk, and only keeps the id box in
        // step with the name box.
        ui::connect(cmbpackage[k], &QComboBox::currentIndexChanged, this, [this, k] { cmbpackage_Change(k); });
        // Comes only when the clerk picks an entry, and after currentIndexChanged, so the id box
        // already stands on the new entry when collect() reads it. Afterwards only the case
        // frame's enabled state is refreshed from the result.
        ui::connect(cmbpackage[k], &QComboBox::activated, this, [this, k] {
            collect();
            logic_->cmbpackage_Click(data_, k);
            fraCase->setEnabled(data_.caseOpen());
        });
    }
    ui::connect(cmbType, &QComboBox::activated, this, [this] { cmbType_Click(); });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmEntryACR::txtDays_Change()
{
    QString days = txtDays->text();
    // Only spaces at the end are dropped, so a box holding two spaces counts as empty and is
    // marked.
    while (days.endsWith(QLatin1Char(' ')))
        days.chop(1);
    if (days.isEmpty()) {
        setColour(Frame3, true);
        setColour(lblPatInfo[PatInfo::DaysCaption], true);
        // Empty days can turn the flag to false, but filled days do not turn it back to true,
        // since another required field may still be missing. The flag gets a new value from data_
        // after a check, a save or showData().
        RequiredFieldsComplete = false;
        MissingFieldName = QStringLiteral("(Confinement Days)");
    } else {
        setColour(Frame3, false);
        setColour(lblPatInfo[PatInfo::DaysCaption], false);
    }
}

void frmEntryACR::chkProcedure_Click(int i)
{
    if (applying_)
        return;
    if (!chkProcedure[i]->isChecked()) {
        txtProcedures[i]->setReadOnly(true);
        txtProcedures[i]->clear();
        for (int c = 3; c <= 5; ++c)
            if (c != 3 || data_.rvsOperationRow != 1)
                geDx->setTextMatrix(1, c, QString());
        return;
    }
    txtProcedures[i]->setReadOnly(false);
    const QDate adm = dateOf(dtpAdm);
    if (i == 0 && adm.isValid())
        txtProcedures[SpecialProcedure::Hemodialysis]->setText(adm.toString(QStringLiteral("MM/dd/yyyy")));
    // Fills in two spans of six days counted from the admission. Admitted on 03/01/2024, the text
    // becomes "03/01/2024-03/06/2024; 03/07/2024-03/12/2024". Without a valid admission date the
    // box keeps its text.
    if (i == 1 && adm.isValid()) {
        const QString f = QStringLiteral("MM/dd/yyyy");
        txtProcedures[SpecialProcedure::PeritonealDialysis]->setText(adm.toString(f) + QLatin1Char('-') + adm.addDays(5).toString(f) + QStringLiteral("; ") +
                                  adm.addDays(6).toString(f) + QLatin1Char('-') + adm.addDays(11).toString(f));
    }
    if (data_.rvsOperationRow != 1) // line 1's RVS code stays the computation's where it holds one
        geDx->setTextMatrix(1, 3, txtICDFirst->text());
    geDx->setTextMatrix(1, 4, cmbpackage[CaseRate::First]->currentText());
    // Read after the dates above were filled in, so the grid line gets them too. For a procedure
    // without such dates it is whatever the box already holds.
    geDx->setTextMatrix(1, 5, txtProcedures[i]->text());
}

// Serves the three newborn care boxes together and works out the dependent fields anew, whichever
// of them changed. Details of a screening that is not ticked are cleared as well as shut, so they
// cannot be collected and stored with the claim.
void frmEntryACR::chkNewbornCP_Click()
{
    if (applying_)
        return;
    if (!chkNewbornCP[NewbornCare::Screening]->isChecked())
        txtFilterCardNo->clear();
    txtFilterCardNo->setEnabled(chkNewbornCP[NewbornCare::Screening]->isChecked());
    const bool hearing = chkNewbornCP[NewbornCare::HearingScreening]->isChecked();
    if (!hearing) {
        txtNHSRegCardNo->clear();
        for (QCheckBox *c : {chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTRightEarNP, chkNHSTLeftEarNP})
            c->setChecked(false);
    }
    for (QWidget *w : {static_cast<QWidget *>(txtNHSRegCardNo), static_cast<QWidget *>(chkNHSTRightEarP),
                       static_cast<QWidget *>(chkNHSTRightEarR), static_cast<QWidget *>(chkNHSTRightEarNP),
                       static_cast<QWidget *>(chkNHSTLeftEarP), static_cast<QWidget *>(chkNHSTLeftEarR),
                       static_cast<QWidget *>(chkNHSTLeftEarNP)})
        w->setEnabled(hearing);
    // A claim not stored yet: the essential newborn care items follow the package box.
    suite::ClaimLibrary probe(db::defaultConnection());
    // A separate library object does the probing, so the claim held by the shared ClaimLib() is
    // not replaced. For a stored claim the items stay as ticked. For a new one they are set again
    // from the package box on a change of any of the three boxes.
    if (!probe.Open(IdNum()))
        for (auto *c : chkEssentialNBCare)
            c->setChecked(chkNewbornCP[NewbornCare::EssentialCare]->isChecked());
}

void frmEntryACR::hearingBox_Click(QCheckBox *box)
{
    if (applying_ || !box->isChecked())
        return;
    const std::array<QCheckBox *, 3> right{chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP};
    const std::array<QCheckBox *, 3> left{chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP};
    // The three results of one ear exclude each other, while the other ear is untouched: ticking
    // the right ear's R clears its P and NP only. Tick boxes, unlike radio buttons, still let the
    // clerk clear an ear completely. Clearing the others calls this handler again, which returns
    // at once because those boxes are no longer checked.
    for (const auto &ear : {right, left})
        if (std::find(ear.begin(), ear.end(), box) != ear.end())
            for (QCheckBox *other : ear)
                if (other != box)
                    other->setChecked(false);
}

// The three referral details belong to the transferred or referred disposition. Any other choice
// empties them, so that no leftover text is saved with it.
void frmEntryACR::optDisposition_Click()
{
    if (applying_)
        return;
    const bool referred = optDisposition[Disposition::TransferredReferred]->isChecked();
    for (QLineEdit *e : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason}) {
        e->setReadOnly(!referred);
        if (!referred)
            e->clear();
    }
}

void frmEntryACR::optReferred_Click()
{
    if (applying_)
        return;
    const bool yes = optReferred[YesNo::Yes]->isChecked() && !optReferred[YesNo::No]->isChecked();
    // Red means that Yes still needs its facility. Typing either the code or the name takes the
    // mark off or keeps it off through txtReferredIHCPAccreCode_Change, as far as the code box
    // changes.
    setColour(Label20, yes);
    txtReferredIHCPAccreCode->setEnabled(yes);
    txtReferredHCIName->setEnabled(yes);
    if (!yes) {
        txtReferredIHCPAccreCode->clear();
        txtReferredHCIName->clear();
    }
}

// A click cannot uncheck a radio button of an exclusive set, so the double click is the clerk's
// way back to no answer (-1). The dependent boxes are emptied and shut as for No.
void frmEntryACR::optReferred_DblClick()
{
    setOption(optReferred, -1);
    setColour(Label20, false);
    txtReferredIHCPAccreCode->clear();
    txtReferredHCIName->clear();
    txtReferredIHCPAccreCode->setEnabled(false);
    txtReferredHCIName->setEnabled(false);
}

// The caption is red while Yes is chosen and both the code and the name are empty; one of the two
// is enough to satisfy it.
void frmEntryACR::txtReferredIHCPAccreCode_Change()
{
    if (applying_)
        return;
    setColour(Label20, optReferred[YesNo::Yes]->isChecked() && !optReferred[YesNo::No]->isChecked() && txtReferredHCIName->text().isEmpty() &&
                           txtReferredIHCPAccreCode->text().isEmpty());
}

void frmEntryACR::txtReferredHCIName_Change()
{
    if (applying_)
        return;
    setColour(lblMember[MemberInfo::ReferringNameCaption], txtReferredHCIName->text().isEmpty() || txtReferringHCI->text().isEmpty());
}

// The card number goes with a chosen phase. Without one it is emptied and its caption loses the
// red mark, which txtNTPCardNo_Change would not remove, since that handler leaves the colour alone
// when no phase is chosen.
void frmEntryACR::optTBDots_Click()
{
    if (applying_)
        return;
    const bool phase = optTBDots[TbDotsPhase::Intensive]->isChecked() || optTBDots[TbDotsPhase::Maintenance]->isChecked();
    txtNTPCardNo->setEnabled(phase);
    if (!phase) {
        txtNTPCardNo->clear();
        setColour(Label21, false);
    }
}

// Takes the phase back to no choice, which a click on a radio button cannot do.
void frmEntryACR::optTBDots_DblClick()
{
    setOption(optTBDots, -1);
    txtNTPCardNo->clear();
    txtNTPCardNo->setEnabled(false);
    setColour(Label21, false);
}

void frmEntryACR::txtNTPCardNo_Change()
{
    if (applying_)
        return;
    if (optTBDots[TbDotsPhase::Intensive]->isChecked() || optTBDots[TbDotsPhase::Maintenance]->isChecked())
        setColour(Label21, txtNTPCardNo->text().isEmpty());
}

bool frmEntryACR::totalBoxValidate(QLineEdit *box)
{
    // Read by the one reader of typed amounts, so that "1,2,3" or "1e9" is no number here either.
    // Refused, the box shows what it held again, the focus back in it (ui::checkOnLeaving).
    const QString field = box == txtTotalDrugs ? EntryACRLogic::outsideDrugsField() : EntryACRLogic::outsideLabField();
    // Two readings give two messages. Blank or unreadable text such as "abc" fails here with the
    // general message. "-50" is a readable amount and passes, then fails the second reading, which
    // admits no negative amount and shows the reader's own refusal.
    if (!ui::readAmount(box->text(), field, ui::BlankIs::Refused)) {
        ui::Prompt::message(QStringLiteral("Please enter numbers only."), kMedicare, ui::Prompt::Icon::Information);
        return false;
    }
    // No cost paid outside is negative.
    if (const auto cost = ui::readAmount(box->text(), field, ui::BlankIs::Refused, false); !cost) {
        ui::Prompt::warning(cost.refusal, QStringLiteral("Warning"), this);
        return false;
    }
    return true;
}

// The relationship suggests the reason for signing: index 5 selects reason 2, the others reason 0.
// The clerk can still change the reason afterwards, because this runs only when the relationship
// itself changes.
void frmEntryACR::optRepresentativeRel_Click(int index)
{
    if (applying_)
        return;
    if (index == 5) {
        setOption(optResonForSigning, 2);
        txtReasonforSigning->clear();
    } else {
        setOption(optResonForSigning, 0);
    }
    // Called directly because no toggled signal comes when the suggested reason was already the
    // chosen one, and its text box must be brought in line all the same.
    optResonForSigning_Click(optionIndex(optResonForSigning));
    txtRelationshipDescription->setEnabled(index == 4);
    if (index != 4)
        txtRelationshipDescription->clear();
}

// The free text belongs to reason 1 alone and is emptied for the others, so it cannot be stored
// beside a reason it does not explain.
void frmEntryACR::optResonForSigning_Click(int index)
{
    if (applying_)
        return;
    txtReasonforSigning->setEnabled(index == 1);
    if (index != 1)
        txtReasonforSigning->clear();
}

void frmEntryACR::selfCopy()
{
    // The boxes the copy fills show the patient as the member.
    memberSections->showingMember([this] { copyPatientIntoMember(); });
}

// Copies by way of data_: the controls are collected, the logic decides which member boxes to
// fill, and the result goes back to the boxes.
void frmEntryACR::copyPatientIntoMember()
{
    collect();
    EntryACRLogic::copyPatientToMember(data_);
    // Writes just the boxes whose text differs, because setText() would also send the cursor to
    // the end and drop the undo history of a box that needs no change.
    for (int i = 0; i < 9; ++i)
        if (txtMember[i]->text() != data_.txtMember[i])
            txtMember[i]->setText(data_.txtMember[i]);
}

void frmEntryACR::memberLookup([[maybe_unused]] bool byEnter, bool fromPicker)
{
    // A member chosen from the picker fills the boxes and moves no focus.
    if (memberSections->lookUpMember(fromPicker) && !fromPicker) {
        txtEmplrNumber->setFocus();
        // While the flag is set, eventFilter sends the focus back to the number box if it lands on
        // the employer list button.
        FocusToEmployerNumber = true;
    }
}

// Runs on Enter in the employer number box. A found employer leads to the address; an unknown
// number leads to the name, to be typed by hand. An empty number looks nothing up.
void frmEntryACR::employerLookup()
{
    if (!txtEmplrNumber->text().isEmpty()) {
        if (memberSections->lookUpEmployer())
            txtMember[MemberInfo::EmployerAddress]->setFocus();
        else
            txtMember[MemberInfo::Employer]->setFocus();
    }
    // Set after the focus was moved, so it does not act on that move but on the next time the
    // address box receives the focus. eventFilter then leads to the employer's name once and
    // clears the flag.
    FocusToEmployerName = true;
}

void frmEntryACR::outsideBoxes_Change()
{
    if (!applying_)
        chargesChanged(true);
}

void frmEntryACR::geCharges_CellChanged() { chargesChanged(false); }

// Both sources of change end here. Row e is settled first, from the two boxes when they changed
// and otherwise by the patient rule, and the recomputation follows because it works on the settled
// rows.
void frmEntryACR::chargesChanged(bool boxes)
{
    collect();
    // Row e follows the two boxes, or its patient's claim its hospital claim.
    if (boxes)
        EntryACRLogic::outsideFromBoxes(data_);
    else
        EntryACRLogic::outsidePatientFollows(data_);
    EntryACRLogic::recomputeCharges(data_, logic_->site());
    applying_ = true;
    // Only the grid is written back. Setting the two boxes again would move the cursor while the
    // clerk is still typing in one of them.
    applyGrid(geCharges, data_.geCharges);
    applying_ = false;
}

// The key is passed by reference, and setting it to 0 swallows it. The steps run in order: the
// procedure search on Enter, the rule that may refuse the key, then the toggling of the marks.
void frmEntryACR::geDx_CellKeyPress(int &key)
{
    const int row = geDx->Row();
    const int col = geDx->Col();
    // 13 is Enter. In column 3, on a line that has a procedure code but no final diagnosis, it
    // opens the procedure search with that code and puts the chosen description into column 4.
    if (key == 13) {
        // An ICD-10 code the grid stored was looked up and described as it was stored.
        if (col == 3 && geDx->TextMatrix(row, 1).trimmed().isEmpty() && !geDx->TextMatrix(row, 3).trimmed().isEmpty()) {
            frmRVSSearch search(this);
            search.SearchString = geDx->TextMatrix(row, 3);
            search.exec();
            geDx->setTextMatrix(row, 4, search.RVSDesc);
            geDx->setEditText(geDx->EditText().trimmed().toUpper());
        }
    }
    // With this hospital setting on, neither the entry rule nor the toggling of marks by key below
    // is applied.
    if (shared::hospital().isAllowFieldsCF2)
        return;
    ui::GridModel g;
    collectGrid(geDx, g);
    // The rule judges a copy of the grid and changes nothing itself. A refusal may name the cell
    // to go to; a negative row means the cursor stays where it is.
    const claims::entry::DxRule rule = EntryACRLogic::diagnosisKeyRule(g, row, col);
    if (rule.stop) {
        ui::Prompt::message(rule.message, kMedicare);
        if (rule.row >= 0) {
            geDx->setRow(rule.row);
            geDx->setCol(rule.col);
        }
        if (rule.setFocus)
            geDx->setFocus();
        key = 0;
        return;
    }
    if (col >= 6 && col <= 9) { // any key, Enter included, toggles the mark of its column
        // The mark is made in the copy and the four columns are written back together, since
        // marking one column may change the others.
        EntryACRLogic::markByKey(g, row, col);
        for (int c = 6; c <= 9; ++c)
            geDx->setTextMatrix(row, c, g.TextMatrix(row, c));
        geDx->setCol(9);
        key = 0;
    }
}


// The mouse works on columns 6 to 8, whereas the keys also reach column 9: a click in column 9
// returns without a change. The cursor is left in column 8 afterwards.
void frmEntryACR::geDx_CellClick()
{
    const int row = geDx->Row();
    const int col = geDx->Col();
    if (col < 6 || col > 8)
        return;
    ui::GridModel g;
    collectGrid(geDx, g);
    EntryACRLogic::markByClick(g, row, col);
    for (int c = 6; c <= 8; ++c)
        geDx->setTextMatrix(row, c, g.TextMatrix(row, c));
    geDx->setCol(8);
}

// The two lists are in the same order, so equal indexes name the same package. While showData()
// runs it sets both boxes itself and this step is skipped.
void frmEntryACR::cmbpackage_Change(int k)
{
    if (applying_)
        return;
    cmbPackageID[k]->setCurrentIndex(cmbpackage[k]->currentIndex());
}

// Applies only at sites that use the transmittal category. The frame is shown first and hidden
// again for types other than SSS and GSIS; for these two, the same button stands for "Self
// Employed" or "Indigent".
void frmEntryACR::cmbType_Click()
{
    if (!logic_->site().transmittalCategory)
        return;
    fraTrans->show();
    fraTrans->setTitle(cmbType->currentText() + QStringLiteral(" - Transmittal Category"));
    if (cmbType->currentText() == QLatin1String("SSS"))
        optOptions[TransmittalCategory::SelfEmployed]->setText(QStringLiteral("Self Employed"));
    else if (cmbType->currentText() == QLatin1String("GSIS"))
        optOptions[TransmittalCategory::SelfEmployed]->setText(QStringLiteral("Indigent"));
    else
        fraTrans->hide();
}

void frmEntryACR::stMed_Click(int index)
{
    for (int i = 0; i < 4; ++i)
        frmMain[i]->setEnabled(i == index);
    // Comes after the pages were switched, so the first change after a load still enables the
    // right page and only the focus move is left out.
    if (SkipTabFocus) {
        SkipTabFocus = false;
        return;
    }
    switch (index) {
    case 0:
        if (txtMemNumber->isEnabled())
            txtMemNumber->setFocus();
        break;
    case 1:
        if (txtAdmDx->isEnabled())
            txtAdmDx->setFocus();
        break;
    case 2:
        if (geCharges->GridEnabled())
            geCharges->setFocus();
        break;
    case 3:
        // The fixed-row grid lies covered under the doctors the clerk edits: the focus goes to those.
        if (geDoctors->GridEnabled())
            doctorsPanel->geDoctorsNew->setFocus();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Keys, mouse and closing

bool frmEntryACR::eventFilter(QObject *watched, QEvent *event)
{
    // Answering true keeps the event from the button. The first click has already checked it, and
    // a double click passed on would press it again and undo the clearing.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == optReferred[YesNo::Yes] || watched == optReferred[YesNo::No]) {
            optReferred_DblClick();
            return true;
        }
        if (watched == optTBDots[TbDotsPhase::Intensive] || watched == optTBDots[TbDotsPhase::Maintenance]) {
            optTBDots_DblClick();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // Sends the focus back to the employer number after a member or zip code lookup led there.
        // The event itself is still passed on to the button.
        if (watched == cmdEmployerList && FocusToEmployerNumber) {
            txtEmplrNumber->setFocus();
            return false;
        }
        if (watched == txtMember[MemberInfo::EmployerAddress]) {
            txtMember[MemberInfo::EmployerAddress]->selectAll();
            // Acts once after employerLookup() and is then cleared, so later visits stay in the
            // address box.
            if (FocusToEmployerName)
                txtMember[MemberInfo::Employer]->setFocus();
            FocusToEmployerName = false;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (watched == cmbType) {
        if (enter)
            sendTab(cmbType);
        // While this box has the focus, keys other than Tab, Shift+Tab and Escape are swallowed,
        // arrows and letters included, so the member type cannot be changed by a stray key. Enter
        // moves on first and is swallowed too.
        return ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab && ke->key() != Qt::Key_Escape;
    }
    if (watched == txtDays) {
        if (enter) {
            sendTab(txtDays);
            return true;
        }
        const QString t = ke->text();
        if (t.isEmpty())
            return false;
        const QChar c = t[0];
        if (insertedAsAscii(txtDays, t))
            return true;
        // Digits, Backspace (8) and Delete (127) go through to the box, and so does a first
        // decimal point.
        if (shared::isAsciiDigit(c) || c.unicode() == 8 || c.unicode() == 127)
            return false;
        if (c == QLatin1Char('.') && !txtDays->text().contains(QLatin1Char('.')))
            return false;
        // Refuses the remaining printable characters, such as a letter or the second point in
        // "3.5.", and lets control characters through, so that shortcuts like copy still work.
        return c.isPrint();
    }
    if (!box)
        return QDialog::eventFilter(watched, event);
    // Enter is answered with true in these boxes, so neither the box nor the dialog handles it as
    // well. Boxes without a case of their own pass the focus on like Tab.
    if (enter) {
        if (box == txtMemNumber) {
            memberLookup(true);
            return true;
        }
        if (box == txtEmplrNumber) {
            employerLookup();
            return true;
        }
        if (box == txtPatInfo[PatInfo::ZipCode]) {
            // A known zip code fills in the place and moves on; an unknown one opens the picker,
            // as pressing its button would.
            if (suite::PostalCodeLib().FindZipCode(box->text())) {
                txtPatInfo[PatInfo::Place]->setText(suite::PostalCodeLib().Place());
                sendTab(box);
            } else {
                cmdFindZip->click();
            }
            return true;
        }
        if (box == txtMember[MemberInfo::ZipCode]) {
            if (suite::PostalCodeLib().FindZipCode(box->text()))
                txtMember[MemberInfo::Place]->setText(suite::PostalCodeLib().Place());
            else
                cmdMemFindZip->click();
            // The member's zip code leads to the employer number whether the code was known,
            // picked or left unknown.
            txtEmplrNumber->setFocus();
            FocusToEmployerNumber = true;
            return true;
        }
        if (box == txtMedCode) {
            // Enter stores the code at once when the table has it. A code that is not there opens
            // the picker, which stores the choice itself. The text is bound as a parameter and not
            // built into the statement.
            db::Recordset rs = db::defaultConnection()->open(
                QStringLiteral("SELECT PHICCode FROM Medicare..tbAdmPHICTable WHERE PHICCode = ?"), {box->text()});
            if (!rs.isEmpty())
                cmdUpdateMedicare_Click();
            else
                cmdHelp->click();
            return true;
        }
        if (box == txtAdmDx) {
            geDx->setFocus();
            return true;
        }
        if (box == txtMember[MemberInfo::EmployerAddress]) {
            stMed->setCurrentIndex(1);
            return true;
        }
        sendTab(box);
        return true;
    }
    // Character rules: names and addresses in capitals, the member's zip code digits only.
    const QString t = ke->text();
    // Arrows, Backspace and shortcuts carry no printable text and go to the box untouched, past
    // the character rules below.
    if (t.isEmpty() || !t[0].isPrint())
        return false;
    // true swallows the key: either its ASCII digit has just been inserted, or it is no digit. "5"
    // answers false and is typed normally, "A" is refused.
    if (box == txtMember[MemberInfo::ZipCode])
        return insertedAsAscii(box, t) || !shared::isAsciiDigit(t[0]);
    const bool upper = std::find(txtPatInfo.begin(), txtPatInfo.end(), box) != txtPatInfo.end() || box == txtMemNumber ||
                       std::find(txtMember.begin(), txtMember.end(), box) != txtMember.end();
    // A small letter is inserted as its capital and the key swallowed: "a" goes in as "A". Text
    // that is already in capitals, and digits, take the normal way.
    if (upper && t != t.toUpper()) {
        box->insert(t.toUpper());
        return true;
    }
    return false;
}

void frmEntryACR::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so that closeEvent can ask its question before entries are
    // lost.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget *w = QApplication::focusWidget();
        // Radio buttons, dates and times have no Enter case in eventFilter, so here Enter moves
        // them on like Tab.
        if (qobject_cast<QRadioButton *>(w) || qobject_cast<QDateEdit *>(w) || qobject_cast<QTimeEdit *>(w)) {
            sendTab(w);
            return;
        }
        return; // never a default button
    }
    QDialog::keyPressEvent(event);
}

void frmEntryACR::closeEvent(QCloseEvent *event)
{
    if (!confirmEntryClose(event, SkipCloseQuestion, QStringLiteral("Are you sure to close this form?")))
        return;
    // Makes the next ensureLoaded() read the claim again even if it is the same one, so a reopened
    // screen does not show entries that were given up.
    loaded_ = false;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmEntryACR::cmdCancel_Click()
{
    close();
}

void frmEntryACR::Command3_Click()
{
    fraPrint->hide();
}

bool frmEntryACR::readyToWrite()
{
    // Printing can be asked for without the screen having been shown, so the load may happen only
    // here. It must precede the incomplete-load test, which reports on the last load.
    ensureLoaded();
    if (refuseIncompleteSave())
        return false;
    if (!memberSections->boxesShowTheirRecords(kMedicare))
        return false;
    // A code typed into a grid cell and saved from there (Alt+S) is looked up first.
    if (!ui::settleCodeCells(this))
        return false;
    try {
        // Brings the fixed-row grid in line with the doctors the clerk edits. It has to come
        // before collect(), which reads that fixed-row grid and would otherwise take old rows. A
        // refused fee ends the command with nothing written.
        doctorsPanel->syncFixedRows();
    } catch (const db::Error &refused) {
        // a doctor's fee that is no amount, named by its cell
        ui::Prompt::warning(refused.message(), QStringLiteral("Warning"), this);
        return false;
    }
    collect();
    const claims::entry::Validation v = logic_->validate(data_);
    if (v.ok())
        return true;
    // Marked before the message opens, so the clerk sees the field in question behind it.
    markRed(v.markControl);
    if (!v.focusControl.isEmpty())
        if (auto *w = findChild<QWidget *>(v.focusControl))
            w->setFocus();
    EntryACRLogic::showValidation(v);
    markRed(v.markControl);
    return false;
}

bool frmEntryACR::refuseIncompleteSave()
{
    if (!loadIncomplete_)
        return false;
    ui::Prompt::message(QStringLiteral("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."),
                        kMedicare, ui::Prompt::Icon::Critical);
    return true;
}

void frmEntryACR::cmdSave_Click()
{
    if (!readyToWrite())
        return;
    logic_->hooks().verifyUser = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EntryACRLogic::Outcome outcome = logic_->save(data_);
    QApplication::restoreOverrideCursor();
    lblStatus->clear();
    // The save may have run its own check of required fields, so the screen takes over its result.
    // txtDays_Change() follows to let empty days count as missing whatever that result says.
    RequiredFieldsComplete = data_.RequiredFieldsComplete;
    if (!data_.MissingFieldName.isEmpty())
        MissingFieldName = data_.MissingFieldName;
    txtDays_Change();
    if (outcome == EntryACRLogic::Outcome::Changed) {
        // Saved at another workstation meanwhile: show the claim as it is stored now.
        Form_Load();
        return;
    }
    // Any outcome other than Saved or Changed leaves the window open with the clerk's entries, so
    // the save can be tried again.
    if (outcome != EntryACRLogic::Outcome::Saved)
        return;
    ui::reportSaved(QStringLiteral("Claim form 2 of %1 saved.").arg(IdNum().trimmed()));
    // Must be set before close(), or closeEvent would ask about entries that have just been
    // stored.
    SkipCloseQuestion = true;
    close();
}

// Asks for the member type before anything else. Sites with print options get the option frame
// first and print from its own button; the others print straight away.
void frmEntryACR::cmdPrintClaim_Click()
{
    ensureLoaded();
    if (cmbType->currentText() == QLatin1String("NON-PHIC") || cmbType->currentText().isEmpty()) {
        ui::Prompt::message(QStringLiteral("Member Type  is a required field."), kMedicare);
        return;
    }
    if (!logic_->site().printOptions) {
        cmdPrint_Click();
        return;
    }
    fraPrint->show();
}

void frmEntryACR::cmdPrint_Click()
{
    if (!readyToWrite())
        return;
    // A check already put in place is kept, for example one set by a caller that prints without
    // showing the screen.
    if (!logic_->hooks().verifyUser)
        logic_->hooks().verifyUser = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    // From the print's start closing asks nothing, also a close that comes while it stores and
    // prints (from a viewer's event loop, or Part 3 and 4 closing the screen). A print that stored
    // nothing gives the question back, so the clerk's entries are not lost to a close.
    const bool before = SkipCloseQuestion;
    SkipCloseQuestion = true;
    const EntryACRLogic::Outcome outcome = logic_->print(data_);
    if (outcome == EntryACRLogic::Outcome::Printed) {
        // Shows what printing wrote into data_, such as values completed while the claim was
        // stored.
        showData(data_);
        fraPrint->hide();
    } else if (outcome != EntryACRLogic::Outcome::Changed) {
        // Changed needs no restoring here, because Form_Load() below sets SkipCloseQuestion to
        // false itself.
        SkipCloseQuestion = before;
    }
    lblStatus->clear();
    if (outcome == EntryACRLogic::Outcome::Changed)
        Form_Load();
}

// Tests the required fields alone, not the full validation that save and print run through
// readyToWrite(). With a field missing, no request for a tracking number is made.
void frmEntryACR::cmdChkMDR_Click()
{
    collect();
    EntryACRLogic::CheckRequiredFields(data_);
    RequiredFieldsComplete = data_.RequiredFieldsComplete;
    if (!RequiredFieldsComplete) {
        MissingFieldName = data_.MissingFieldName;
        ui::Prompt::message(QStringLiteral("Please check ") + MissingFieldName + QLatin1Char('!'), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return;
    }
    data_.IdNum = IdNum();
    checkWithEClaims(fraWait, cmdChkMDR, cmdPrintClaim, [this] { return logic_->requestTrackingNumber(data_); });
    // Asked after the request whatever its result was, so a claim found changed meanwhile is read
    // again.
    if (logic_->takeShownAgainDue())
        Form_Load();
}

void frmEntryACR::cmdCharges_Click() { claims::entry::printCharges(this, lblStatus, IdNum()); }

void frmEntryACR::cmdICDSearch_Click() { logic_->searchIcdCode(*geDx, this); }

void frmEntryACR::SpreadPackageOverCharges(const QString &packageId)
{
    collect();
    logic_->LoadPackageAmounts(data_, packageId);
    showData(data_);
}

void frmEntryACR::LoadActualClaimAmounts(const QString &idNum)
{
    collect();
    logic_->LoadActualMedAmounts(data_, idNum);
    showData(data_);
}

shared::Money frmEntryACR::GetActualChargesTotal(const QString &idNum) { return logic_->GetActualChargesTotal(idNum); }

// Puts back just the two code boxes instead of calling showData(), so the other controls are not
// touched.
void frmEntryACR::LoadCaseRateCodes()
{
    collect();
    logic_->LoadCaseRateCodes(data_);
    txtICDFirst->setText(data_.txtICDFirst);
    txtICDSecond->setText(data_.txtICDSecond);
}

void frmEntryACR::ShowClaimForm1Entry()
{
    frmForm1Entry form(this, nullptr, logic_->site());
    form.exec();
}

// What the dialog holds is used however it was closed, since the result of exec() is not tested.
// Codes and descriptions follow different rules below.
void frmEntryACR::cmdMedDiag_Click()
{
    // The medical records' final diagnosis dialog; then its coded diagnoses: codes into lines
    // 1 to 5 while the grid has none, descriptions into the empty final diagnoses.
    frmDiagnosis dialog(this);
    dialog.setIdNum(IdNum().trimmed());
    dialog.exec();
    QStringList codes, descriptions;
    for (int k = 1; k <= 5; ++k) {
        codes << dialog.ICD(k);
        descriptions << dialog.ICDDesc(k);
    }
    ui::GridModel g;
    collectGrid(geDx, g);
    // The grid as it was before the dialog's values came in. keepListedCodes() at the end needs it
    // beside the changed grid.
    const ui::GridModel before = g;
    // All or nothing: one code anywhere in the grid keeps the five new ones out. The lists count
    // from 0 and the grid lines from 1, hence k - 1.
    if (!EntryACRLogic::WithICDCode(g))
        for (int k = 1; k <= 5; ++k)
            geDx->setTextMatrix(k, 2, codes[k - 1]);
    for (int k = 1; k <= 5; ++k)
        if (geDx->TextMatrix(k, 1).isEmpty())
            geDx->setTextMatrix(k, 1, descriptions[k - 1]);
    if (logic_->site().diagnosisWithIcd) {
        // The dialog's written final diagnosis, which it read from the visit's own history (the
        // out-patient findings for an out-patient claim).
        collect();
        EntryACRLogic::FillDiagnosisGridWithICD(data_, dialog.Diag1());
        showData(data_);
    }
    if (logic_->site().historyAfterDiagnosisDialog)
        GetPatientHistory();
    // The medical records' codes meet the list as typed codes do.
    claims::entry::keepListedCodes(*geDx, before, 2);
}

// Stores the admitting type at once, apart from the save command. The button, the picker and Enter
// on a known code all lead here. On failure the claim is reloaded if the logic asks for it,
// otherwise the boxes keep what they show; on success they take the code and description from
// data_.
void frmEntryACR::cmdUpdateMedicare_Click()
{
    collect();
    data_.IdNum = IdNum();
    data_.txtMedCode = txtMedCode->text();
    if (!logic_->UpdateMedicareType(data_)) {
        if (logic_->takeShownAgainDue())
            Form_Load();
        return;
    }
    txtMedCode->setText(data_.txtMedCode);
    txtMedDescription->setText(data_.txtMedDescription);
}
