// The case-rate era's claim form 2 entry screen: its controls, the values copied to and from
// them, and the screen's rules and commands over EntryCaseRateLogic.
#include "claims/entry/caserate/frmEntry.h"

#include "claims/entry/ChargesPrintout.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/entry/frmMedType.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusText.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/Session.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace claims::entry;
using namespace claims::entry::widgets;

namespace {

const QString kMedicare = QStringLiteral("Medicare");

QPushButton *button(const QString &text, const QString &name)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmEntry::frmEntry(const EntrySiteRules &site, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEntry"));
    setWindowTitle(QStringLiteral("PhilHealth Data Entry"));
    logic_ = std::make_unique<EntryCaseRateLogic>(*db::defaultConnection(), site);
    logic_->hooks().verifyUser = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    buildUi();
    connectRules();
    ui::resizeWithinScreen(this, QSize(1000, 720));
    ui::loadOnShow(this, QStringLiteral("PhilHealth Data Entry"), [this] { return loaded_ && loadedId_ == IdNum(); }, [this] { Form_Load(); });
}

frmEntry::~frmEntry() = default;

QString frmEntry::IdNum() const { return shared::session().CurrentIdNum; }
void frmEntry::setIdNum(const QString &idNum) { shared::session().CurrentIdNum = idNum; }

// ---------------------------------------------------------------------------------------------
// Layout

void frmEntry::buildUi()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);
    root->addWidget(buildPatientFrame());
    stMed = named(new QTabWidget, QStringLiteral("stMed"));
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i] = named(new QFrame, idx("frmMain", i));
    stMed->addTab(buildMemberTab(), QStringLiteral("&1. Member"));
    stMed->addTab(buildDiagnosisTab(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesTab(), QStringLiteral("&3. Charges"));
    stMed->addTab(buildDoctorsTab(), QStringLiteral("&4. Doctors"));
    stMed->addTab(new QWidget, QStringLiteral("Package Details"));
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());
}

QWidget *frmEntry::buildPatientFrame()
{
    patientFrame = new EntryPatientFrame(EntryPatientFrame::Options{});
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
    for (QLineEdit *box : txtPatInfo)
        box->installEventFilter(this);
    txtDays->installEventFilter(this);
    return fraPatInfo;
}

QWidget *frmEntry::buildMemberTab()
{
    QFrame *page = frmMain[EntryPage::Member];
    memberSections = std::make_unique<EntryMemberSections>(EntryMemberSections::Options{});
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
    m.placeStandard(new QGridLayout(page));
    return page;
}

QWidget *frmEntry::buildDiagnosisTab()
{
    QFrame *page = frmMain[EntryPage::Diagnosis];
    auto *l = new QGridLayout(page);
    auto *fraAdmDx = named(new QGroupBox(QStringLiteral("&Admission Diagnosis")), QStringLiteral("fraAdmDx"));
    txtAdmDx = edit(QStringLiteral("txtAdmDx"));
    (new QHBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
    auto *fraDx = named(new QGroupBox(QStringLiteral("&Diagnosis")), QStringLiteral("fraDx"));
    geDx = named(new ui::EntryGrid, QStringLiteral("geDx"));
    (new QHBoxLayout(fraDx))->addWidget(geDx);
    txtIllnessCode = edit(QStringLiteral("txtIllnessCode"));
    txtRVS = edit(QStringLiteral("txtRVS"));
    cmdICDSearch = button(QStringLiteral("&ICD10 Search"), QStringLiteral("cmdICDSearch"));
    cmdMedDiag = button(QStringLiteral("&Diagnosis"), QStringLiteral("cmdMedDiag"));
    cmdNurseDiag = button(QStringLiteral("&Nurse Diagnosis"), QStringLiteral("cmdNurseDiag"));
    cmdNurseDiag->hide();
    auto *codes = new QHBoxLayout;
    codes->addWidget(new QLabel(QStringLiteral("Illness Code")));
    codes->addWidget(txtIllnessCode);
    codes->addWidget(new QLabel(QStringLiteral("Relative Values Scale")));
    codes->addWidget(txtRVS);
    codes->addStretch(1);
    codes->addWidget(cmdICDSearch);
    codes->addWidget(cmdMedDiag);
    codes->addWidget(cmdNurseDiag);
    l->addWidget(fraAdmDx, 0, 0);
    l->addWidget(fraDx, 1, 0);
    l->addLayout(codes, 2, 0);
    l->setRowStretch(1, 1);
    return page;
}

QWidget *frmEntry::buildChargesTab()
{
    QFrame *page = frmMain[EntryPage::Charges];
    auto *l = new QVBoxLayout(page);
    auto *fraCharges = named(new QGroupBox(QStringLiteral("&Actual Charges and Medicare Claim Entry")), QStringLiteral("fraCharges"));
    geCharges = named(new ui::EntryGrid, QStringLiteral("geCharges"));
    (new QHBoxLayout(fraCharges))->addWidget(geCharges);
    txtFooter = edit(QStringLiteral("txtFooter"));
    auto *footer = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Footer Remarks"));
    caption->setBuddy(txtFooter);
    footer->addWidget(caption);
    footer->addWidget(txtFooter);
    l->addWidget(fraCharges, 1);
    l->addLayout(footer);
    return page;
}

QWidget *frmEntry::buildDoctorsTab()
{
    QFrame *page = frmMain[EntryPage::Doctors];
    auto *l = new QVBoxLayout(page);
    geDoctors = named(new ui::EntryGrid, QStringLiteral("geDoctors"));
    doctorsPanel = new DoctorsPanel;
    doctorsPanel->setObjectName(QStringLiteral("doctorsPanel"));
    // The sixteen rows of the era's grid, edited directly; a new doctor order refills them from
    // the computation's doctor lines by the era's placing.
    doctorsPanel->useFixedGridAlone(*geDoctors, shared::caseRateDoctorGrid(), [this] {
        collect();
        logic_->LoadDoctorInfo(data_);
        applyGrid(geDoctors, data_.geDoctors);
    });
    doctorsPanel->screenValues = [this] {
        claims::doctors::FixedDoctorsGrid::ScreenValues v;
        v.idNum = IdNum();
        v.caseType = optionIndex(optCase);
        v.days = txtDays->text();
        v.admission = dtpAdm->date();
        v.discharge = dtpDcr->date();
        v.totalFromShares = logic_->site().doctorTotalFromShares;
        return v;
    };
    Command1 = button(QStringLiteral("&Medical Records Procedures"), QStringLiteral("Command1"));
    l->addWidget(doctorsPanel, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Command1);
    l->addLayout(row);
    return page;
}

QWidget *frmEntry::buildCommandBar()
{
    auto *bar = new QWidget;
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);

    // The print options and, for a hemodialysis patient, the clearance remark: shown above the
    // command row when asked for.
    auto *frames = new QHBoxLayout;
    frames->addStretch(1);
    fraRemarks = named(new QGroupBox(QStringLiteral("Clearance Remarks")), QStringLiteral("fraRemarks"));
    {
        const char *captions[] = {"Philhealth Covered Only", "Cash", "PDAF", "c/o Company/HMO", "Others"};
        auto *g = new QGridLayout(fraRemarks);
        for (int i = 0; i < ClearanceRemark::Count; ++i) {
            optRemarks[i] = radio(QString::fromLatin1(captions[i]), idx("optRemarks", i));
            g->addWidget(optRemarks[i], i % 3, i / 3);
        }
        Command4 = button(QStringLiteral("&Proceed"), QStringLiteral("Command4"));
        Command2 = button(QStringLiteral("&Cancel"), QStringLiteral("Command2"));
        g->addWidget(Command4, 3, 0);
        g->addWidget(Command2, 3, 1);
    }
    fraRemarks->hide();
    printFrame = new EntryPrintFrame(EntryPrintFrame::Options{});
    fraPrint = printFrame;
    chkHideDoctor = printFrame->chkHideDoctor;
    chkprintTrackingNumberForm2 = printFrame->chkprintTrackingNumberForm2;
    optHemo = printFrame->optHemo;
    OptPrint = printFrame->OptPrint;
    cmdPrint = printFrame->cmdPrint;
    Command3 = printFrame->Command3;
    frames->addWidget(fraRemarks);
    frames->addWidget(fraPrint);
    v->addLayout(frames);

    fraWait = named(new QFrame, QStringLiteral("fraWait"));
    fraWait->setFrameShape(QFrame::Box);
    (new QHBoxLayout(fraWait))->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database.")));
    fraWait->hide();
    v->addWidget(fraWait);

    auto *row = new QHBoxLayout;
    lblStatus = named(new QLabel, QStringLiteral("lblStatus"));
    cmbPackage = named(new QComboBox, QStringLiteral("cmbPackage"));
    cmbPackage->setEditable(true);
    cmbPackage->setInsertPolicy(QComboBox::NoInsert);
    cmbPackage->setMinimumWidth(180);
    auto *caseRate = new QLabel(QStringLiteral("Case Rate"));
    caseRate->setObjectName(QStringLiteral("Label1_6"));
    caseRate->setBuddy(cmbPackage);
    cmdCharges = button(QStringLiteral("Print &Charges"), QStringLiteral("cmdCharges"));
    cmdCharges->setToolTip(QStringLiteral("Statement of Accounts"));
    cmdPrintClaim = button(QStringLiteral("&Print Form 2"), QStringLiteral("cmdPrintClaim"));
    cmdPrintClaim->setToolTip(QStringLiteral("Print Form II"));
    cmdChkMDR = button(QStringLiteral("E-Claims"), QStringLiteral("cmdChkMDR"));
    cmdChkMDR->setToolTip(QStringLiteral("Check MDR and Generate Tracking No."));
    cmdChkMDR->hide();
    cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = button(QStringLiteral("&Close"), QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    // The maternity layout switch lies outside the window's seen area.
    chkMaternity = named(new QCheckBox(QStringLiteral("Maternity Care Package")), QStringLiteral("chkMaternity"));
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
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmEntry::connectRules()
{
    cmbType->installEventFilter(this);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmEntry::cmdSave_Click);
    ui::connect(cmdPrintClaim, &QPushButton::clicked, this, &frmEntry::cmdPrintClaim_Click);
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmEntry::cmdPrint_Click);
    ui::connect(Command3, &QPushButton::clicked, this, [this] { fraPrint->hide(); });
    ui::connect(Command4, &QPushButton::clicked, this, &frmEntry::Command4_Click);
    ui::connect(Command2, &QPushButton::clicked, this, [this] { fraRemarks->hide(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, &frmEntry::cmdCancel_Click);
    ui::connect(cmdChkMDR, &QPushButton::clicked, this, &frmEntry::cmdChkMDR_Click);
    ui::connect(cmdCharges, &QPushButton::clicked, this, &frmEntry::cmdCharges_Click);
    ui::connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmEntry::cmdUpdateMedicare_Click);
    ui::connect(cmdHelp, &QPushButton::clicked, this, [this] {
        frmMedType picker(this);
        picker.setSelfChosen([this] { return optRel[Relation::Self]->isChecked(); });
        picker.exec();
        if (picker.PHICCode().trimmed().isEmpty())
            return;
        txtMedCode->setText(picker.PHICCode());
        txtMedDescription->setText(picker.PHICDescription());
        cmdUpdateMedicare_Click();
    });
    ui::connect(Command1, &QPushButton::clicked, this, [this] {
        frmProcedures dialog(this);
        dialog.setIdNum(IdNum());
        dialog.exec();
    });
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, [this] { finalDiagnosis(QStringLiteral("Final Diagnosis")); });
    ui::connect(cmdNurseDiag, &QPushButton::clicked, this, [this] { finalDiagnosis(QStringLiteral("Final Diagnosis from Nurse")); });
    ui::connect(cmbType, &QComboBox::currentIndexChanged, this, [this] {
        if (applying_)
            return; // the load sets the frame itself
        collect();
        logic_->cmbType_Click(data_, cmbType->currentText());
        optOptions[TransmittalCategory::SelfEmployed]->setText(data_.optOptions2Caption);
        fraTrans->setTitle(data_.fraTransCaption);
        fraTrans->setVisible(data_.fraTransVisible);
    });
    ui::connect(cmdICDSearch, &QPushButton::clicked, this, [this] {
        suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
        if (!finder.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), this))
            return;
        const int row = geDx->Row();
        geDx->setTextMatrix(row, 2, finder.clsICD().ICDCode);
        const db::Recordset rs = db::defaultConnection()->call(QStringLiteral("Medicare..Medic_GetICDDescription"), {finder.clsICD().ICDCode.trimmed()});
        geDx->setTextMatrix(row, 1, rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description")));
    });
    ui::connect(chkFiled, &QCheckBox::clicked, this, [this](bool on) {
        ui::guard(ui::Failure{QStringLiteral("The filed status was not stored: "), kMedicare},
                  [&] { db::defaultConnection()->call(QStringLiteral("Medicare..Medic_UpdatePatientFiledStatus"), {IdNum(), on ? 1 : 0}); });
    });
    ui::connect(txtDays, &QLineEdit::textChanged, this, [this] { markDays(); });
    ui::connect(cmdFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(txtPatInfo[PatInfo::ZipCode]->text().trimmed(), this);
        if (!zip.isEmpty())
            txtPatInfo[PatInfo::ZipCode]->setText(zip);
    });
    for (auto *o : optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] { selfCopy(); });
    memberSections->connectLookups(this, [this] { return optRel[Relation::Self]->isChecked(); }, [this] { return applying_; });
    ui::connect(geCharges, &ui::EntryGrid::CellChanged, this, [this] { geCharges_CellChanged(); });
    ui::connect(cmbPackage, &QComboBox::activated, this, [this](int i) { cmbPackage_Click(i); });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
}

void frmEntry::finalDiagnosis(const QString &caption)
{
    frmDiagnosis dialog(this);
    dialog.setIdNum(IdNum().trimmed());
    dialog.setWindowTitle(caption);
    dialog.exec();
    QStringList codes;
    for (int k = 1; k <= 5; ++k)
        codes << dialog.ICD(k);
    collect();
    logic_->applyFinalDiagnosis(data_, codes, dialog.Diag1());
    applying_ = true;
    applyGrid(geDx, data_.geDx);
    applying_ = false;
}

void frmEntry::stMed_Click(int index)
{
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i]->setEnabled(i == index);
    if (skipTabFocus_) {
        skipTabFocus_ = false;
        return;
    }
    switch (index) {
    case EntryPage::Member: txtMemNumber->setFocus(); break;
    case EntryPage::Diagnosis: txtAdmDx->setFocus(); break;
    case EntryPage::Charges: geCharges->setFocus(); break;
    case EntryPage::Doctors: geDoctors->setFocus(); break;
    default: break;
    }
}

void frmEntry::geCharges_CellChanged()
{
    if (applying_)
        return;
    collect();
    EntryLogic::recomputeCharges(data_, logic_->site());
    applying_ = true;
    applyGrid(geCharges, data_.geCharges);
    applying_ = false;
}

void frmEntry::cmbPackage_Click(int index)
{
    collect();
    logic_->cmbpackage_Click(data_, index);
    fraCase->setEnabled(data_.fraCaseEnabled);
}

void frmEntry::selfCopy()
{
    collect();
    EntryLogic::copyPatientToMember(data_);
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        if (txtMember[i]->text() != data_.txtMember[i])
            txtMember[i]->setText(data_.txtMember[i]);
}

// A blank confinement-days box is marked red: the save refuses it.
void frmEntry::markDays()
{
    const bool blank = txtDays->text().trimmed().isEmpty();
    Frame3->setStyleSheet(blank ? QStringLiteral("QGroupBox { color: red; }") : QString());
}

bool frmEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The type is chosen from its list, never typed; Enter moves on.
        if (watched == cmbType && !enter && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Escape)
            return true;
        if (enter && (qobject_cast<QLineEdit *>(watched) || watched == cmbType)) {
            if (watched == txtMemNumber && txtMemNumber->isModified()) {
                txtMemNumber->setModified(false);
                memberSections->lookUpMember();
            }
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEntry::keyPressEvent(QKeyEvent *event)
{
    if (!widgets::entryWindowKey(this, event))
        QDialog::keyPressEvent(event);
}

void frmEntry::closeEvent(QCloseEvent *event)
{
    if (!widgets::confirmEntryClose(event, SkipClosePrompt, QStringLiteral("Are you sure to close this form?")))
        return;
    loaded_ = false;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmEntry::Form_Load()
{
    data_ = EntryCaseRateData();
    data_.IdNum = IdNum();
    SkipClosePrompt = false;
    skipTabFocus_ = true;
    lblStatus->clear();
    loadIncomplete_ = !ui::guard(ui::Failure{QStringLiteral("The claim could not be loaded completely. "), kMedicare}, [this] { logic_->load(data_); });

    layoutDiagnosisGrid(geDx, data_.geDx, 30);

    layoutChargesGrid(geCharges, data_.geCharges, data_.chargesRow1Locked);
    doctorsPanel->DoctorsGrid_Init();

    showData(data_);
    stMed->setCurrentIndex(0);
    stMed_Click(0);
    loaded_ = true;
    loadedId_ = IdNum();
}

void frmEntry::showData(const EntryCaseRateData &d)
{
    applying_ = true;
    data_ = d;
    patientFrame->showValues(d);
    patientFrame->showEnables(d);
    memberSections->showValues(d);
    lblTrackingNumber->setVisible(d.lblTrackingNumberVisible);

    txtAdmDx->setText(d.txtAdmDx);
    txtRVS->setText(d.txtRVS);
    txtIllnessCode->setText(d.txtIllnessCode);
    cmdMedDiag->setEnabled(d.cmdMedDiagEnabled);
    applyGrid(geDx, d.geDx);
    applyGrid(geCharges, d.geCharges);
    txtFooter->setText(d.txtFooter);
    applyGrid(geDoctors, d.geDoctors);

    const int k = CaseRate::First;
    if (cmbPackage->count() != d.packageNames[k].size()) {
        cmbPackage->clear();
        cmbPackage->addItems(d.packageNames[k]);
    }
    cmbPackage->setCurrentIndex(d.packageIndex[k]);
    cmbPackage->setEditText(d.cmbpackage[k]);

    printFrame->showValues(d);
    setOption(optRemarks, d.optRemarks);
    chkMaternity->setChecked(d.chkMaternity);
    cmdPrintClaim->setVisible(!d.phase12);
    cmdChkMDR->setVisible(d.phase12);
    applying_ = false;
    markDays();
}

void frmEntry::collect()
{
    EntryCaseRateData &d = data_;
    d.IdNum = IdNum();
    patientFrame->collectValues(d);
    memberSections->collectValues(d);
    d.txtAdmDx = txtAdmDx->text();
    d.txtRVS = txtRVS->text();
    d.txtIllnessCode = txtIllnessCode->text();
    collectGrid(geDx, d.geDx);
    collectGrid(geCharges, d.geCharges);
    collectGrid(geDoctors, d.geDoctors);
    d.txtFooter = txtFooter->text();
    // The package: the clerk's choice from the list; the stored one stays while none was chosen.
    const int k = CaseRate::First;
    const int chosen = cmbPackage->currentIndex();
    if (chosen >= 0 && chosen < d.packageIds[k].size() && chosen != d.packageIndex[k]) {
        d.packageIndex[k] = chosen;
        d.cmbPackageID[k] = d.packageIds[k][chosen];
        d.cmbpackage[k] = d.packageNames[k][chosen];
    }
    printFrame->collectValues(d);
    d.optRemarks = optionIndex(optRemarks);
    d.chkMaternity = chkMaternity->isChecked();
}

const EntryCaseRateData &frmEntry::data()
{
    collect();
    return data_;
}

// ---------------------------------------------------------------------------------------------
// Commands

bool frmEntry::readyToWrite()
{
    if (!loaded_ || loadedId_ != IdNum())
        Form_Load();
    if (loadIncomplete_) {
        ui::Prompt::message(QStringLiteral("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."),
                            kMedicare, ui::Prompt::Icon::Critical);
        return false;
    }
    collect();
    return true;
}

void frmEntry::cmdSave_Click()
{
    if (!readyToWrite())
        return;
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = logic_->save(data_);
    lblStatus->clear();
    markDays();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        return;
    }
    if (outcome != EntryLogic::Outcome::Saved)
        return;
    ui::reportSaved(QStringLiteral("Claim form 2 of %1 saved.").arg(IdNum().trimmed()));
    SkipClosePrompt = true;
    close();
}

void frmEntry::cmdPrintClaim_Click() { fraPrint->show(); }

void frmEntry::cmdPrint_Click()
{
    if (!readyToWrite())
        return;
    claims::printing::SetForm2TransactionDates(QString());
    if (!logic_->verified(QStringLiteral("Print CF2")))
        return;
    if (logic_->asksClearanceRemark(data_)) {
        fraRemarks->show();
        return;
    }
    printClaimForm2();
}

void frmEntry::Command4_Click()
{
    collect();
    claims::printing::ClearanceRemarkCode = EntryCaseRateLogic::clearanceRemarkCode(data_.optRemarks);
    printClaimForm2();
}

void frmEntry::printClaimForm2()
{
    SkipClosePrompt = true;
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = logic_->print(data_);
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Printed)
        fraPrint->hide();
    if (outcome == EntryLogic::Outcome::Changed)
        Form_Load();
}

void frmEntry::cmdChkMDR_Click()
{
    collect();
    fraWait->show();
    cmdChkMDR->setEnabled(false);
    const bool received = logic_->requestTrackingNumber(data_);
    fraWait->hide();
    cmdChkMDR->setEnabled(true);
    if (!received)
        return;
    cmdChkMDR->hide();
    cmdPrintClaim->show();
}

void frmEntry::cmdCharges_Click() { claims::entry::printCharges(this, lblStatus, IdNum()); }

void frmEntry::cmdUpdateMedicare_Click()
{
    collect();
    if (!logic_->UpdateMedicareType(data_))
        return;
    txtMedCode->setText(data_.txtMedCode);
    txtMedDescription->setText(data_.txtMedDescription);
}

void frmEntry::cmdCancel_Click() { close(); }
