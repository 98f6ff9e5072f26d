// The case-rate era's claim form 2 entry screen: its controls, the values copied to and from
// them, and the screen's rules and commands over EntryCaseRateLogic.
#include "claims/entry/caserate/frmEntry.h"

#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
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

QGroupBox *optionsBox(const QString &title, const QString &name, std::initializer_list<QWidget *> items)
{
    auto *box = named(new QGroupBox(title), name);
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(6, 2, 6, 2);
    for (QWidget *w : items)
        l->addWidget(w);
    return box;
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
    fraPatInfo = named(new QGroupBox(QStringLiteral("&Patient Information")), QStringLiteral("fraPatInfo"));
    auto *g = new QGridLayout(fraPatInfo);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(2);
    for (int i = 0; i < PatInfo::BoxCount; ++i) {
        txtPatInfo[i] = edit(idx("txtPatInfo", i));
        txtPatInfo[i]->installEventFilter(this);
    }
    // The claim is the one the screen was opened on: its number is shown, not edited.
    txtPatInfo[PatInfo::AdmissionNo]->setReadOnly(true);
    txtPatInfo[PatInfo::OwnPin]->hide();
    cmdFindZip = button(QStringLiteral("..."), QStringLiteral("cmdFindZip"));
    dtpAdm = dateEdit(QStringLiteral("dtpAdm"));
    dtpDcr = dateEdit(QStringLiteral("dtpDcr"));
    dpAdmTime = timeEdit(QStringLiteral("dpAdmTime"));
    dpDcrTime = timeEdit(QStringLiteral("dpDcrTime"));
    cmbType = named(new QComboBox, QStringLiteral("cmbType"));
    chkFiled = named(new QCheckBox(QStringLiteral("Already Filed")), QStringLiteral("chkFiled"));
    txtDays = edit(QStringLiteral("txtDays"));
    txtDays->installEventFilter(this);
    Frame3 = named(new QGroupBox(QStringLiteral("   Conf.")), QStringLiteral("Frame3"));
    {
        auto *l = new QHBoxLayout(Frame3);
        l->setContentsMargins(6, 2, 6, 2);
        l->addWidget(txtDays);
        l->addWidget(new QLabel(QStringLiteral("Days")));
    }
    auto caption = [](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    int r = 0;
    g->addWidget(caption(QStringLiteral("&Admission No."), txtPatInfo[PatInfo::AdmissionNo]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::AdmissionNo], r, 1);
    g->addWidget(caption(QStringLiteral("&Hospital No."), txtPatInfo[PatInfo::HospitalNo]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::HospitalNo], r, 3);
    g->addWidget(chkFiled, r, 5);
    ++r;
    g->addWidget(caption(QStringLiteral("&Last Name"), txtPatInfo[PatInfo::LastName]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::LastName], r, 1);
    g->addWidget(caption(QStringLiteral("&First Name"), txtPatInfo[PatInfo::FirstName]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::FirstName], r, 3);
    g->addWidget(caption(QStringLiteral("&Middle Name"), txtPatInfo[PatInfo::MiddleName]), r, 4);
    g->addWidget(txtPatInfo[PatInfo::MiddleName], r, 5);
    ++r;
    g->addWidget(caption(QStringLiteral("&Street"), txtPatInfo[PatInfo::Street]), r, 0);
    g->addWidget(txtPatInfo[PatInfo::Street], r, 1);
    g->addWidget(caption(QStringLiteral("&Barangay"), txtPatInfo[PatInfo::Barangay]), r, 2);
    g->addWidget(txtPatInfo[PatInfo::Barangay], r, 3);
    g->addWidget(caption(QStringLiteral("&Zip Code"), txtPatInfo[PatInfo::ZipCode]), r, 4);
    {
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtPatInfo[PatInfo::ZipCode]);
        zip->addWidget(cmdFindZip);
        zip->addWidget(txtPatInfo[PatInfo::Place], 2);
        g->addLayout(zip, r, 5);
    }
    ++r;
    g->addWidget(caption(QStringLiteral("Date Admi&tted"), dtpAdm), r, 0);
    g->addWidget(dtpAdm, r, 1);
    g->addWidget(caption(QStringLiteral("T&ime Admitted"), dpAdmTime), r, 2);
    g->addWidget(dpAdmTime, r, 3);
    g->addWidget(caption(QStringLiteral("A&ge"), txtPatInfo[PatInfo::Age]), r, 4);
    g->addWidget(txtPatInfo[PatInfo::Age], r, 5);
    ++r;
    g->addWidget(caption(QStringLiteral("Date &Discharged"), dtpDcr), r, 0);
    g->addWidget(dtpDcr, r, 1);
    g->addWidget(caption(QStringLiteral("Tim&e Discharged"), dpDcrTime), r, 2);
    g->addWidget(dpDcrTime, r, 3);
    g->addWidget(caption(QStringLiteral("T&ype"), cmbType), r, 4);
    g->addWidget(cmbType, r, 5);
    ++r;

    optPatMale = radio(QStringLiteral("Male"), QStringLiteral("optPatMale"));
    optPatFemale = radio(QStringLiteral("Female"), QStringLiteral("optPatFemale"));
    const char *rels[] = {"Self", "Spouse", "Child", "Parent"};
    for (int i = 0; i < 4; ++i)
        optRel[i] = radio(QString::fromLatin1(rels[i]), idx("optRel", i));
    optCondition = {radio(QStringLiteral("Discharged"), idx("optCondition", 0)), radio(QStringLiteral("Expired"), idx("optCondition", 1))};
    const char *cases[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        optCase[i] = radio(QString::fromLatin1(cases[i]), idx("optCase", i));
    optPTBYes = radio(QStringLiteral("Yes"), QStringLiteral("optPTBYes"));
    optPTBNo = radio(QStringLiteral("No"), QStringLiteral("optPTBNo"));
    chkCashMeds = named(new QCheckBox(QStringLiteral("Cash Meds.")), QStringLiteral("chkCashMeds"));
    optPS = {radio(QStringLiteral("PAY"), idx("optPS", 0)), radio(QStringLiteral("SERVICE"), idx("optPS", 1))};
    auto *opts = new QHBoxLayout;
    opts->addWidget(optionsBox(QStringLiteral("Sex"), QStringLiteral("fraPatSex"), {optPatMale, optPatFemale}));
    opts->addWidget(optionsBox(QStringLiteral("&Relationship"), QStringLiteral("fraRelationship"), {optRel[0], optRel[1], optRel[2], optRel[3]}));
    opts->addWidget(fraCondition = optionsBox(QStringLiteral("&Condition"), QStringLiteral("fraCondition"), {optCondition[0], optCondition[1]}));
    opts->addWidget(fraCase = optionsBox(QStringLiteral("Cas&e"), QStringLiteral("fraCase"), {optCase[0], optCase[1], optCase[2], optCase[3]}));
    opts->addWidget(optionsBox(QStringLiteral("&PTB"), QStringLiteral("fraPTB"), {optPTBYes, optPTBNo, chkCashMeds}));
    opts->addWidget(fraPayOrService = optionsBox(QString(), QStringLiteral("QELT_0"), {optPS[0], optPS[1]}));
    opts->addWidget(Frame3);
    fraPayOrService->hide();
    g->addLayout(opts, r, 0, 1, 6);
    return fraPatInfo;
}

QWidget *frmEntry::buildMemberTab()
{
    QFrame *page = frmMain[EntryPage::Member];
    auto *l = new QGridLayout(page);
    auto *fraMember = named(new QGroupBox(QStringLiteral("&Member Information")), QStringLiteral("fraMember"));
    txtMemNumber = edit(QStringLiteral("txtMemNumber"));
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        txtMember[i] = edit(idx("txtMember", i));
    cmdMemberList = button(QStringLiteral("..."), QStringLiteral("cmdMemberList"));
    cmdMemFindZip = button(QStringLiteral("..."), QStringLiteral("cmdMemFindZip"));
    dtpBday = dateEdit(QStringLiteral("dtpBday"));
    {
        auto *g = new QGridLayout(fraMember);
        auto *number = new QHBoxLayout;
        number->addWidget(txtMemNumber);
        number->addWidget(cmdMemberList);
        g->addWidget(new QLabel(QStringLiteral("Philhealth #")), 0, 0);
        g->addLayout(number, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Birthdate")), 0, 2);
        g->addWidget(dtpBday, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Last Name")), 1, 0);
        g->addWidget(txtMember[MemberInfo::LastName], 1, 1);
        g->addWidget(new QLabel(QStringLiteral("First Name")), 1, 2);
        g->addWidget(txtMember[MemberInfo::FirstName], 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Middle Name")), 2, 0);
        g->addWidget(txtMember[MemberInfo::MiddleName], 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Street")), 2, 2);
        g->addWidget(txtMember[MemberInfo::Street], 2, 3);
        g->addWidget(new QLabel(QStringLiteral("Barangay")), 3, 0);
        g->addWidget(txtMember[MemberInfo::Barangay], 3, 1);
        g->addWidget(new QLabel(QStringLiteral("ZipCode")), 3, 2);
        auto *zip = new QHBoxLayout;
        zip->addWidget(txtMember[MemberInfo::ZipCode]);
        zip->addWidget(cmdMemFindZip);
        zip->addWidget(txtMember[MemberInfo::Place], 2);
        g->addLayout(zip, 3, 3);
    }
    auto *fraUpdate = named(new QGroupBox(QStringLiteral("Update Admitting Medicare Type")), QStringLiteral("Frame1"));
    txtMedCode = edit(QStringLiteral("txtMedCode"));
    txtMedCode->setMaximumWidth(60);
    cmdHelp = button(QStringLiteral("..."), QStringLiteral("cmdHelp"));
    txtMedDescription = edit(QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    cmdUpdateMedicare = button(QStringLiteral("Update"), QStringLiteral("cmdUpdateMedicare"));
    {
        auto *h = new QHBoxLayout(fraUpdate);
        h->addWidget(txtMedCode);
        h->addWidget(cmdHelp);
        h->addWidget(txtMedDescription, 1);
        h->addWidget(cmdUpdateMedicare);
    }
    optOptions = {radio(QStringLiteral("Employed"), idx("optOptions", 0)), radio(QStringLiteral("Pensioner"), idx("optOptions", 1)),
                  radio(QStringLiteral("Self Employed"), idx("optOptions", 2))};
    fraTrans = optionsBox(QStringLiteral("SSS -Transmittal Category"), QStringLiteral("fraTrans"), {optOptions[0], optOptions[1], optOptions[2]});
    fraTrans->hide();
    lblTrackingNumber = named(new QLabel(QStringLiteral("Tracking Number")), QStringLiteral("lblTrackingNumber"));
    lblTrackingNumber->hide();
    auto *fraEmployer = named(new QGroupBox(QStringLiteral("&Employer Information")), QStringLiteral("fraEmployer"));
    txtEmplrNumber = edit(QStringLiteral("txtEmplrNumber"));
    cmdEmployerList = button(QStringLiteral("..."), QStringLiteral("cmdEmployerList"));
    {
        auto *g = new QGridLayout(fraEmployer);
        auto *number = new QHBoxLayout;
        number->addWidget(txtEmplrNumber);
        number->addWidget(cmdEmployerList);
        g->addWidget(new QLabel(QStringLiteral("Employer #")), 0, 0);
        g->addLayout(number, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Employer")), 1, 0);
        g->addWidget(txtMember[MemberInfo::Employer], 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Address")), 2, 0);
        g->addWidget(txtMember[MemberInfo::EmployerAddress], 2, 1);
    }
    optDC = {radio(QStringLiteral("Pay to the Doctor"), idx("optDC", 0)), radio(QStringLiteral("Pay to the Chief"), idx("optDC", 1))};
    fraPayee = named(new QGroupBox, QStringLiteral("QELT_1"));
    {
        auto *v = new QVBoxLayout(fraPayee);
        v->addWidget(optDC[0]);
        v->addWidget(optDC[1]);
    }
    fraPayee->hide();
    l->addWidget(fraMember, 0, 0, 1, 2);
    l->addWidget(fraUpdate, 1, 0);
    l->addWidget(fraTrans, 1, 1);
    l->addWidget(fraEmployer, 2, 0);
    l->addWidget(fraPayee, 2, 1);
    l->addWidget(lblTrackingNumber, 3, 0);
    l->setRowStretch(4, 1);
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
    auto *codes = new QHBoxLayout;
    codes->addWidget(new QLabel(QStringLiteral("Illness Code")));
    codes->addWidget(txtIllnessCode);
    codes->addWidget(new QLabel(QStringLiteral("Relative Values Scale")));
    codes->addWidget(txtRVS);
    codes->addStretch(1);
    codes->addWidget(cmdICDSearch);
    codes->addWidget(cmdMedDiag);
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
    fraPrint = named(new QGroupBox(QStringLiteral("Print Option")), QStringLiteral("fraPrint"));
    {
        chkHideDoctor = named(new QCheckBox(QStringLiteral("Hide Doctor")), QStringLiteral("chkHideDoctor"));
        chkprintTrackingNumberForm2 = named(new QCheckBox(QStringLiteral("w/ Tracking Number")), QStringLiteral("chkprintTrackingNumberForm2"));
        optHemo = {radio(QStringLiteral("#1"), idx("optHemo", 0)), radio(QStringLiteral("#2"), idx("optHemo", 1)), radio(QStringLiteral("#3"), idx("optHemo", 2))};
        OptPrint = {radio(QStringLiteral("Pre-printed"), idx("OptPrint", 0)), radio(QStringLiteral("Printed"), idx("OptPrint", 1))};
        cmdPrint = button(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
        Command3 = button(QStringLiteral("&Cancel"), QStringLiteral("Command3"));
        auto *g = new QGridLayout(fraPrint);
        g->addWidget(chkHideDoctor, 0, 0);
        g->addWidget(chkprintTrackingNumberForm2, 0, 1);
        g->addWidget(optionsBox(QString(), QStringLiteral("fraHemo"), {optHemo[0], optHemo[1], optHemo[2]}), 1, 0, 1, 2);
        g->addWidget(optionsBox(QString(), QStringLiteral("fraForms"), {OptPrint[0], OptPrint[1]}), 2, 0, 1, 2);
        g->addWidget(cmdPrint, 3, 0);
        g->addWidget(Command3, 3, 1);
    }
    fraPrint->hide();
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
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, [this] {
        // The medical records' final diagnosis: codes into lines 1 to 5 while the grid has none,
        // descriptions into the empty lines.
        frmDiagnosis dialog(this);
        dialog.setIdNum(IdNum().trimmed());
        dialog.exec();
        ui::GridModel g;
        collectGrid(geDx, g);
        const bool coded = EntryLogic::WithICDCode(g);
        for (int k = 1; k <= 5; ++k) {
            if (!coded)
                geDx->setTextMatrix(k, 2, dialog.ICD(k));
            if (geDx->TextMatrix(k, 1).isEmpty())
                geDx->setTextMatrix(k, 1, dialog.ICDDesc(k));
        }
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
    ui::connect(txtPatInfo[PatInfo::ZipCode], &QLineEdit::textChanged, this, [this] { zipChanged(txtPatInfo[PatInfo::ZipCode], txtPatInfo[PatInfo::Place]); });
    ui::connect(txtMember[MemberInfo::ZipCode], &QLineEdit::textChanged, this, [this] { zipChanged(txtMember[MemberInfo::ZipCode], txtMember[MemberInfo::Place]); });
    ui::connect(cmdFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(txtPatInfo[PatInfo::ZipCode]->text().trimmed(), this);
        if (!zip.isEmpty())
            txtPatInfo[PatInfo::ZipCode]->setText(zip);
    });
    ui::connect(cmdMemFindZip, &QPushButton::clicked, this, [this] {
        const QString zip = suite::PostalCodeListLib().PickZipCode(QString(), this);
        if (!zip.isEmpty())
            txtMember[MemberInfo::ZipCode]->setText(zip);
    });
    for (auto *o : optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] { selfCopy(); });
    ui::connect(txtMemNumber, &QLineEdit::editingFinished, this, [this] {
        if (!applying_ && txtMemNumber->isModified()) {
            txtMemNumber->setModified(false);
            memberLookup();
        }
    });
    ui::connect(cmdMemberList, &QPushButton::clicked, this, [this] {
        const QString number = suite::MemberListLib().PickMember(QString(), QString(), this);
        if (number.isEmpty())
            return;
        txtMemNumber->setText(number);
        memberLookup();
    });
    ui::connect(txtEmplrNumber, &QLineEdit::editingFinished, this, [this] {
        if (!applying_ && txtEmplrNumber->isModified()) {
            txtEmplrNumber->setModified(false);
            employerLookup();
        }
    });
    ui::connect(cmdEmployerList, &QPushButton::clicked, this, [this] {
        const QString number = suite::EmployerListLib().PickEmployer(this);
        if (number.isEmpty())
            return;
        txtEmplrNumber->setText(number);
        employerLookup();
    });
    ui::connect(geCharges, &ui::EntryGrid::CellChanged, this, [this] { geCharges_CellChanged(); });
    ui::connect(cmbPackage, &QComboBox::activated, this, [this](int i) { cmbPackage_Click(i); });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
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

void frmEntry::memberLookup()
{
    suite::ClaimMember &m = suite::ClaimLib().Member;
    if (!m.Open(txtMemNumber->text())) {
        if (!optRel[Relation::Self]->isChecked())
            for (int i = MemberInfo::LastName; i <= MemberInfo::Place; ++i)
                txtMember[i]->clear();
        dtpBday->setFocus();
        return;
    }
    txtMemNumber->setText(m.MemberNumber);
    txtMember[MemberInfo::LastName]->setText(m.LastName);
    txtMember[MemberInfo::FirstName]->setText(m.FirstName);
    txtMember[MemberInfo::MiddleName]->setText(m.MiddleName);
    txtMember[MemberInfo::Street]->setText(m.Street);
    txtMember[MemberInfo::Barangay]->setText(m.Barangay);
    txtMember[MemberInfo::ZipCode]->setText(m.ZipCode);
    setDate(dtpBday, m.BirthDate);
    txtEmplrNumber->setText(m.Employer.EmployerNumber);
    txtMember[MemberInfo::Employer]->setText(m.Employer.Name);
    txtMember[MemberInfo::EmployerAddress]->setText(m.Employer.Address);
}

void frmEntry::employerLookup()
{
    suite::ClaimEmployer &e = suite::ClaimLib().Member.Employer;
    if (!txtEmplrNumber->text().isEmpty() && e.Open(txtEmplrNumber->text())) {
        txtEmplrNumber->setText(e.EmployerNumber);
        txtMember[MemberInfo::Employer]->setText(e.Name);
        txtMember[MemberInfo::EmployerAddress]->setText(e.Address);
    } else {
        txtMember[MemberInfo::Employer]->clear();
        txtMember[MemberInfo::EmployerAddress]->clear();
    }
}

void frmEntry::zipChanged(QLineEdit *zip, QLineEdit *place)
{
    if (applying_)
        return;
    if (zip->text().isEmpty())
        place->clear();
    else if (suite::PostalCodeLib().FindZipCode(zip->text()))
        place->setText(suite::PostalCodeLib().Place());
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
                memberLookup();
            }
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return; // never a default button
    QDialog::keyPressEvent(event);
}

void frmEntry::closeEvent(QCloseEvent *event)
{
    if (!SkipClosePrompt &&
        ui::Prompt::message(QStringLiteral("Are you sure to close this form?"), kMedicare, ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                            ui::Prompt::Answer::No) != ui::Prompt::Answer::Yes) {
        event->ignore();
        return;
    }
    loaded_ = false;
    event->accept();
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

    geDx->setCols(3);
    geDx->setRows(std::max(30, data_.geDx.Rows()));
    geDx->setFixedCols(1);
    geDx->setFixedRows(1);
    geDx->setFormatString(data_.geDx.FormatString());
    geDx->setColWidth(0, 500);
    geDx->setColWidth(1, 9000);
    geDx->setColWidth(2, 1500);
    geDx->SetColumnMaxLength(1, 250);
    geDx->SetColumnMaxLength(2, 20);
    geDx->SetColumnType(1, ui::EntryGrid::FreeText);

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
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        txtPatInfo[i]->setText(d.txtPatInfo[i]);
    setDate(dtpAdm, d.dtpAdm.date());
    setDate(dtpDcr, d.dtpDcr.date());
    dpAdmTime->setTime(d.dpAdmTime.isValid() ? d.dpAdmTime : QTime(0, 0));
    dpDcrTime->setTime(d.dpDcrTime.isValid() ? d.dpDcrTime : QTime(0, 0));
    dtpAdm->setEnabled(d.dtpAdmEnabled);
    dtpDcr->setEnabled(d.dtpDcrEnabled);
    dpAdmTime->setEnabled(d.dpAdmTimeEnabled);
    dpDcrTime->setEnabled(d.dpDcrTimeEnabled);
    txtDays->setText(d.txtDays);
    setOption(std::array<QRadioButton *, 2>{optPatMale, optPatFemale}, d.optPatSex);
    setOption(optRel, d.optRel);
    setOption(optCondition, d.optCondition);
    fraCondition->setEnabled(d.fraConditionEnabled);
    setOption(optCase, d.optCase);
    fraCase->setEnabled(d.fraCaseEnabled);
    setOption(std::array<QRadioButton *, 2>{optPTBYes, optPTBNo}, d.optPTB);
    chkCashMeds->setChecked(d.chkCashMeds);
    chkCashMeds->setVisible(d.chkCashMedsVisible);
    chkFiled->setChecked(d.chkFiled);
    if (cmbType->count() != d.memberTypes.size()) {
        cmbType->clear();
        cmbType->addItems(d.memberTypes);
    }
    cmbType->setCurrentIndex(d.cmbTypeIndex);
    setOption(optPS, d.optPS);
    fraPayOrService->setVisible(d.fraPayOrServiceVisible);
    fraPayee->setVisible(d.fraPayOrServiceVisible);

    txtMemNumber->setText(d.txtMemNumber);
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        txtMember[i]->setText(d.txtMember[i]);
    txtEmplrNumber->setText(d.txtEmplrNumber);
    setDate(dtpBday, d.dtpBday);
    setOption(optOptions, d.optOptions);
    optOptions[TransmittalCategory::SelfEmployed]->setText(d.optOptions2Caption);
    fraTrans->setTitle(d.fraTransCaption);
    fraTrans->setVisible(d.fraTransVisible);
    txtMedCode->setText(d.txtMedCode);
    txtMedDescription->setText(d.txtMedDescription);
    setOption(optDC, d.optDC);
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

    chkHideDoctor->setCheckState(Qt::CheckState(d.chkHideDoctor == 1 ? Qt::Checked : d.chkHideDoctor == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
    setOption(optHemo, d.optHemo);
    setOption(OptPrint, d.OptPrint);
    chkprintTrackingNumberForm2->setChecked(d.chkprintTrackingNumberForm2);
    chkprintTrackingNumberForm2->setEnabled(d.chkprintTrackingNumberForm2Enabled);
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
    for (int i = 0; i < PatInfo::BoxCount; ++i)
        d.txtPatInfo[i] = txtPatInfo[i]->text();
    d.dtpAdm = QDateTime(dateOf(dtpAdm), d.dtpAdm.time().isValid() ? d.dtpAdm.time() : QTime(0, 0));
    d.dpAdmTime = dpAdmTime->time();
    d.dtpDcr = QDateTime(dateOf(dtpDcr), d.dtpDcr.time().isValid() ? d.dtpDcr.time() : QTime(0, 0));
    d.dpDcrTime = dpDcrTime->time();
    d.txtDays = txtDays->text();
    d.optPatSex = optPatFemale->isChecked() ? Sex::Female : optPatMale->isChecked() ? Sex::Male : -1;
    d.optRel = optionIndex(optRel);
    d.optCondition = optionIndex(optCondition);
    d.optCase = optionIndex(optCase);
    d.optPTB = optPTBNo->isChecked() ? YesNo::No : optPTBYes->isChecked() ? YesNo::Yes : -1;
    d.chkCashMeds = chkCashMeds->isChecked();
    d.chkFiled = chkFiled->isChecked();
    d.cmbTypeIndex = cmbType->currentIndex();
    d.cmbTypeText = cmbType->currentText();
    d.optPS = optionIndex(optPS);
    d.txtMemNumber = txtMemNumber->text();
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        d.txtMember[i] = txtMember[i]->text();
    d.txtEmplrNumber = txtEmplrNumber->text();
    d.dtpBday = dateOf(dtpBday);
    d.optOptions = optionIndex(optOptions);
    d.txtMedCode = txtMedCode->text();
    d.txtMedDescription = txtMedDescription->text();
    d.optDC = optionIndex(optDC);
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
    d.chkHideDoctor = chkHideDoctor->checkState() == Qt::Checked ? 1 : chkHideDoctor->checkState() == Qt::PartiallyChecked ? 2 : 0;
    d.optHemo = optionIndex(optHemo);
    d.OptPrint = optionIndex(OptPrint);
    d.chkprintTrackingNumberForm2 = chkprintTrackingNumberForm2->isChecked();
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

void frmEntry::cmdCharges_Click()
{
    db::Connection &c = *db::defaultConnection();
    const QString id = IdNum();
    const QString user = shared::signedInEmployeeCode();
    lblStatus->setText(QStringLiteral("Gathering Data..."));
    const bool gathered = ui::guard(ui::Failure{QStringLiteral("The charges could not be gathered:\n"), kMedicare}, [&] {
        c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {id, user});
        c.call(shared::isNumericText(id.trimmed()) ? QStringLiteral("Medicare..Medic_ChargesPatient") : QStringLiteral("Medicare..Medic_ChargesPatientOP"),
               {id, user});
    });
    lblStatus->clear();
    if (!gathered)
        return;
    {
        reports::frmView view(this);
        view.WhatReport = 1;
        view.IdNum = id;
        view.UserID = user;
        view.exec();
    }
    ui::guard(ui::Failure{QStringLiteral("The charges' work rows could not be cleared:\n"), kMedicare},
              [&] { c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {id, user}); });
}

void frmEntry::cmdUpdateMedicare_Click()
{
    collect();
    if (!logic_->UpdateMedicareType(data_))
        return;
    txtMedCode->setText(data_.txtMedCode);
    txtMedDescription->setText(data_.txtMedDescription);
}

void frmEntry::cmdCancel_Click() { close(); }
