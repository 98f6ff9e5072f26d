// The claim form 2 entry screen: construction and layout of its controls.
#include "claims/entry/frmEntryACR.h"

#include "claims/entry/DoctorsPanel.h"
#include "platform/ui/SelectOnEntry.h"
#include "shared/lookups/ChargeLookups.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"

#include "platform/db/Connection.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/ReadOnlyText.h"
#include "platform/ui/ScreenFit.h"
#include "shared/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

// The named places of the screen's control arrays.
using claims::entry::Accommodation;
using claims::entry::CaseRate;
using claims::entry::CaseType;
using claims::entry::Cataract;
using claims::entry::CataractExpiry;
using claims::entry::Condition;
using claims::entry::ConsentSigner;
using claims::entry::EntryMemberSections;
using claims::entry::EntryPage;
using claims::entry::EntryPatientFrame;
using claims::entry::EntryPrintFrame;
using claims::entry::FormPaper;
using claims::entry::FormSheet;
using claims::entry::MemberInfo;
using claims::entry::PatInfo;
using claims::entry::PayOrService;
using claims::entry::Payee;
using claims::entry::Relation;
using claims::entry::Sex;
using claims::entry::TbDotsPhase;
using claims::entry::YesNo;

using namespace claims::entry::widgets;

namespace {

// Makes a check box that belongs to no parent yet; it gets one when a layout that sits on a frame
// takes it in. The name goes through named(), as it does for the other controls here.
QCheckBox *check(const QString &text, const QString &name)
{
    return named(new QCheckBox(text), name);
}

// Makes a titled frame without a parent or layout. The builders below give it a layout of its own
// and then place it on a page, which is when it gets its parent. An ampersand in the title marks
// the shortcut letter.
QGroupBox *group(const QString &title, const QString &name)
{
    return named(new QGroupBox(title), name);
}

// Unlike check and group, a label may go without an object name: plain captions that nothing needs
// to find again pass only their text. A label that is looked up or rewritten later should be given
// a name.
QLabel *label(const QString &text, const QString &name = {})
{
    auto *l = new QLabel(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

// Runs in a fixed order: the logic object first, then the controls, then the rules that connect
// them. The default connection is dereferenced at once, so it has to exist before this screen is
// constructed.
frmEntryACR::frmEntryACR(const claims::entry::EntrySiteRules &site, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEntryACR"));
    setWindowTitle(QStringLiteral("PhilHealth Data Entry"));
    db::Connection *c = db::defaultConnection();
    // Made before buildLayout because the doctors panel gets a callback there that reads
    // logic_->site(). The callback uses the pointer only when it is called, but having the logic
    // ready first leaves no moment when it could find none.
    logic_ = std::make_unique<claims::entry::EntryACRLogic>(*c, site);
    buildLayout();
    connectRules();
    // The constructor reads no claim itself. The first callback tells whether the claim on the
    // screen is still the session's: with loadedId_ at 100 and the session moved on to 200 it
    // answers false, and Form_Load, the second callback, is what brings in claim 200. Both parts
    // of the test count, since before a first load loadedId_ says nothing.
    ui::loadOnShow(this, QStringLiteral("PhilHealth Data Entry"), [this] { return loaded_ && loadedId_ == IdNum(); }, [this] { Form_Load(); });
}

// Defined here and not in the header, so that the types owned through logic_ and memberSections
// need to be complete only in this file.
frmEntryACR::~frmEntryACR() = default;

// The screen keeps no claim number of its own; it reads the shared session on each call. A change
// made elsewhere in the program therefore shows here at once, while loadedId_ still names the
// claim whose data was loaded.
QString frmEntryACR::IdNum() const
{
    return shared::session().CurrentIdNum;
}

// Changes the current claim for everything that reads the session, not for this screen alone.
// Nothing is loaded here: the controls keep the former claim's data until Form_Load runs.
void frmEntryACR::setIdNum(const QString &idNum)
{
    shared::session().CurrentIdNum = idNum;
}

// Builds the screen from top to bottom: patient frame, tab pages, command bar, and then the two
// panels that float above them. The order of the steps matters, because the page builders use
// frames made here and the placing of the print options reads the position of the command bar.
void frmEntryACR::buildLayout()
{
    auto *root = new QVBoxLayout(this);
    // Tight spacing: on a 768-pixel screen every line given to the patient frame is taken from
    // the tab pages below it.
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);

    // --- Patient frame ----------------------------------------------------------------------
    EntryPatientFrame::Options patientOptions;
    // The options are passed to the frame's constructor, so they have to be set before the frame
    // is made; changing patientOptions afterwards is no way to alter the frame.
    patientOptions.ownPin = true;
    patientOptions.birthDate = true;
    patientOptions.ageArrows = true;
    patientOptions.typeEditable = true;
    patientFrame = new EntryPatientFrame(patientOptions);
    {
        // The screen's own members are made to point at the frame's controls, so the rules can say
        // txtDays or optCase without going through patientFrame. They are second pointers to the
        // same widgets, not copies: text set through one is seen through the other, and the frame
        // must live as long as they are used.
        EntryPatientFrame &f = *patientFrame;
        fraPatInfo = &f;
        txtPatInfo = f.txtPatInfo;
        lblPatInfo = f.lblPatInfo;
        cmdFindZip = f.cmdFindZip;
        fraCondition = f.fraCondition;
        optCondition = f.optCondition;
        fraPatSex = f.fraPatSex;
        optPatMale = f.optPatMale;
        optPatFemale = f.optPatFemale;
        fraRelationship = f.fraRelationship;
        optRel = f.optRel;
        fraCase = f.fraCase;
        optCase = f.optCase;
        fraPTB = f.fraPTB;
        optPTBYes = f.optPTBYes;
        optPTBNo = f.optPTBNo;
        chkCashMeds = f.chkCashMeds;
        cmbType = f.cmbType;
        chkFiled = f.chkFiled;
        Frame3 = f.Frame3;
        txtDays = f.txtDays;
        dtpAdm = f.dtpAdm;
        dtpDcr = f.dtpDcr;
        dpAdmTime = f.dpAdmTime;
        dpDcrTime = f.dpDcrTime;
        UpDownAge = f.UpDownAge;
        dpbdate_5 = f.dpbdate_5;
        fraPayOrService = f.fraPayOrService;
        optPS = f.optPS;
    }
    // An event filter sees a box's events before the box does, so this screen's eventFilter can
    // act on keys and focus first. The loop has to follow the assignments above, since until then
    // txtPatInfo does not hold the frame's boxes.
    for (QLineEdit *box : txtPatInfo)
        box->installEventFilter(this);
    txtDays->installEventFilter(this);
    root->addWidget(fraPatInfo);

    // --- Tabs ----------------------------------------------------------------------------------
    stMed = named(new QTabWidget, QStringLiteral("stMed"));
    // The frames are made before any tab is built, because the member, diagnosis, charges and
    // doctors builders each take theirs out of frmMain and put a layout on it. Called earlier,
    // they would find no frame there.
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i] = named(new QFrame, idx("frmMain", i));
    // Each page scrolls on its own, so that on a small screen the patient frame above and the
    // command bar below stay in sight.
    stMed->addTab(scrolled(buildMemberTab()), QStringLiteral("&1. Member"));
    // The ampersand makes the digit the tab's shortcut key, so Alt+2 opens this page. The digits
    // follow the order in which the tabs are added; a tab put in between needs the later captions
    // renumbered.
    stMed->addTab(scrolled(buildDiagnosisTab()), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(scrolled(buildChargesTab()), QStringLiteral("&3. Charges"));
    stMed->addTab(scrolled(buildDoctorsTab()), QStringLiteral("&4. Doctors"));
    stMed->addTab(scrolled(buildSpecialTab()), QStringLiteral("&5. Special Consideration"));
    stMed->addTab(scrolled(buildConsentTab()), QStringLiteral("&6. Consent to APRs"));
    // The stretch of 1 gives the tabs the spare height of the window. The patient frame and the
    // command bar are added without a stretch, so enlarging the window lengthens the pages and not
    // those two.
    root->addWidget(stMed, 1);

    // --- Print options and wait frames ------------------------------------------------------------
    EntryPrintFrame::Options printOptions;
    printOptions.hideDoctorTristate = true;
    printFrame = new EntryPrintFrame(printOptions);
    fraPrint = printFrame;
    // As with the patient frame, these are further pointers to controls that the print frame made,
    // kept so that they can be reached directly from the screen.
    chkHideDoctor = printFrame->chkHideDoctor;
    optHemo = printFrame->optHemo;
    OptPrint = printFrame->OptPrint;
    chkprintTrackingNumberForm2 = printFrame->chkprintTrackingNumberForm2;
    cmdPrint = printFrame->cmdPrint;
    Command3 = printFrame->Command3;

    fraWait = named(new QFrame, QStringLiteral("fraWait"));
    {
        auto *l = new QHBoxLayout(fraWait);
        l->addWidget(label(QStringLiteral("Please Wait... Connecting to internet database.")));
    }
    fraWait->setFrameShape(QFrame::Box);
    // Hidden explicitly, because Qt shows a child widget together with its parent unless it has
    // been hidden by name. Without this the notice would appear as soon as the screen opens.
    fraWait->hide();

    // --- Command bar -----------------------------------------------------------------------------
    Frame12 = named(new QFrame, QStringLiteral("Frame12"));
    chkMaternity = check(QStringLiteral("Maternity Care Package"), QStringLiteral("chkMaternity"));
    txtPF = edit(QStringLiteral("txtPF"));
    txtPF->hide();
    cmdPrintClaim = button(QStringLiteral("&Print Form 2"), QStringLiteral("cmdPrintClaim"));
    cmdChkMDR = button(QStringLiteral("E-Claims"), QStringLiteral("cmdChkMDR"));
    // Hidden, yet still given a cell in the bar's grid below. A hidden widget takes no room in a
    // layout, so Save closes up to the print button; showing the button again needs no change to
    // the layout.
    cmdChkMDR->hide();
    cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdCancel = button(QStringLiteral("&Close"), QStringLiteral("cmdCancel"));
    cmdCharges = button(QStringLiteral("Print &Charges"), QStringLiteral("cmdCharges"));
    // Each pass makes the pair of boxes for one case rate, with k being the same index that
    // CaseRate::First and CaseRate::Second name when the boxes are placed below.
    for (int k = 0; k < 2; ++k) {
        cmbpackage[k] = named(new QComboBox, idx("cmbpackage", k));
        cmbpackage[k]->setEditable(true);
        // The box can be typed in, and by default Qt would add typed text to the list on Enter.
        // NoInsert keeps the list to the entries the program puts there, while the typed text
        // stays in the edit line.
        cmbpackage[k]->setInsertPolicy(QComboBox::NoInsert);
        // Asks for room for about 24 characters even while the list is empty, so the width of the
        // box does not depend on its having been filled first.
        cmbpackage[k]->setMinimumContentsLength(24);
        cmbPackageID[k] = named(new QComboBox, idx("cmbPackageID", k));
        cmbPackageID[k]->setEditable(true);
        cmbPackageID[k]->setInsertPolicy(QComboBox::NoInsert);
        // Kept out of sight beside the visible box of the same index. It is a real control with an
        // object name and a place in the grid, so code can set and read it although the user never
        // sees it.
        cmbPackageID[k]->hide();
    }
    lblStatus = label(QString(), QStringLiteral("lblStatus"));
    {
        auto *l = new QGridLayout(Frame12);
        l->addWidget(label(QStringLiteral("1st Case Rate")), 0, 0);
        l->addWidget(cmbpackage[CaseRate::First], 0, 1);
        l->addWidget(label(QStringLiteral("2nd Case Rate")), 1, 0);
        l->addWidget(cmbpackage[CaseRate::Second], 1, 1);
        l->addWidget(cmbPackageID[CaseRate::First], 0, 2);
        l->addWidget(cmbPackageID[CaseRate::Second], 1, 2);
        l->addWidget(chkMaternity, 0, 3);
        l->addWidget(lblStatus, 1, 3);
        // The status column takes the spare width. This pushes the buttons in columns 4 to 6 to
        // the right edge and gives a long status text room to grow before it widens the bar.
        l->setColumnStretch(3, 1);
        l->addWidget(cmdPrintClaim, 0, 4);
        l->addWidget(cmdChkMDR, 0, 5);
        l->addWidget(cmdSave, 0, 6);
        l->addWidget(cmdCharges, 1, 4);
        l->addWidget(cmdCancel, 1, 6);
    }
    root->addWidget(Frame12);
    // The box is hidden, so it adds no visible line under the command bar. Putting it in the
    // layout makes it a child of the screen, which then deletes it along with the other controls.
    root->addWidget(txtPF);

    // The print options and the wait notice float over the form when their commands show them:
    // the print options just above the command bar on the right, the notice in the middle.
    ui::floatOver(fraPrint, this, [this](const QSize &panel, const QSize &host) {
        // Frame12 is a direct child of the screen, so its top is in the same coordinates as the
        // panel's place. With a screen 1100 wide, a panel of 300 by 200 and the bar starting at
        // 740, the panel goes to x = 1100 - 300 - 8 = 792 and y = 740 - 200 = 540. The bar is read
        // at the time of the call, so its position at that moment counts.
        return QPoint(host.width() - panel.width() - 8, Frame12->geometry().top() - panel.height());
    });
    ui::floatOver(fraWait, this, ui::centred());
    ui::resizeWithinScreen(this, QSize(1100, 820));
}

// Takes the sections that EntryMemberSections supplies, makes the remaining groups here, and
// places both in a grid of two columns on the member frame. The returned page is wrapped in a
// scroll area by the caller.
QWidget *frmEntryACR::buildMemberTab()
{
    QFrame *page = frmMain[EntryPage::Member];
    auto *g = new QGridLayout(page);

    EntryMemberSections::Options memberOptions;
    memberOptions.memberSex = true;
    // The sections object is not itself placed on the page; it is held by the screen, while the
    // widgets it made go to the page one by one through the grid below.
    memberSections = std::make_unique<EntryMemberSections>(memberOptions);
    {
        // Pointers to the sections' controls are copied into the screen's members. This has to
        // come before the rest of this method, which installs filters on these boxes and places
        // captions out of lblMember.
        EntryMemberSections &m = *memberSections;
        txtMember = m.txtMember;
        lblMember = m.lblMember;
        fraMember = m.fraMember;
        txtMemNumber = m.txtMemNumber;
        lblMemNum = m.lblMemNum;
        cmdMemberList = m.cmdMemberList;
        cmdMemFindZip = m.cmdMemFindZip;
        optPat = m.optPat;
        dtpBday = m.dtpBday;
        txtBday = m.txtBday;
        BarCode = m.BarCode;
        lblTrackingNumber = m.lblTrackingNumber;
        fraTrans = m.fraTrans;
        optOptions = m.optOptions;
        Frame1 = m.Frame1;
        txtMedCode = m.txtMedCode;
        txtMedDescription = m.txtMedDescription;
        cmdHelp = m.cmdHelp;
        cmdUpdateMedicare = m.cmdUpdateMedicare;
        fraEmployer = m.fraEmployer;
        txtEmplrNumber = m.txtEmplrNumber;
        cmdEmployerList = m.cmdEmployerList;
        fraPayee = m.fraPayee;
        optDC = m.optDC;
    }
    for (QLineEdit *box : txtMember)
        box->installEventFilter(this);
    // The list mixes line edits with a button, and a braced list in a for loop needs one element
    // type; the casts to QWidget supply it. The employer list button is filtered too, so its key
    // and focus events reach the screen first.
    for (QWidget *w : {static_cast<QWidget *>(txtMemNumber), static_cast<QWidget *>(txtMedCode), static_cast<QWidget *>(txtEmplrNumber),
                       static_cast<QWidget *>(cmdEmployerList)})
        w->installEventFilter(this);

    FramePBEF = group(QStringLiteral("PBEF(Philhealth Benefit Eligibility Form)"), QStringLiteral("FramePBEF"));
    OptYes = radio(QStringLiteral("Yes"), QStringLiteral("OptYes"));
    OptNo = radio(QStringLiteral("No"), QStringLiteral("OptNo"));
    OptNone = radio(QStringLiteral("None"), QStringLiteral("OptNone"));
    {
        // Adding the three buttons to this layout makes them children of FramePBEF. Qt keeps radio
        // buttons with the same parent exclusive by default, so choosing one clears the others.
        // Moving one to another frame would take it out of the set.
        auto *l = new QHBoxLayout(FramePBEF);
        l->addWidget(OptYes);
        l->addWidget(OptNo);
        l->addWidget(OptNone);
    }

    Frame14[0] = group(QStringLiteral("Patient Disposition"), idx("Frame14", 0));
    // The place of a caption in this list is also the index in optDisposition and in the object
    // name. Putting a new one in the middle would shift the meaning of the later indices; the
    // loops here also count on exactly six.
    const char *disp[] = {"Improved", "Recovered", "Home/Discharged Against Medical Advise", "Absconded", "Expired",
                          "Transferred/Referred"};
    for (int i = 0; i < 6; ++i)
        optDisposition[i] = radio(QString::fromLatin1(disp[i]), idx("optDisposition", i));
    txtReferringHCI = edit(QStringLiteral("txtReferringHCI"));
    txtReferringHCIAddress = edit(QStringLiteral("txtReferringHCIAddress"));
    txtReferringHCIAddress->setPlaceholderText(QStringLiteral("(Building Number and Street Name, City/Municipality, Province, Zipcode)"));
    txtReferralReason = edit(QStringLiteral("txtReferralReason"));
    {
        auto *l = new QGridLayout(Frame14[0]);
        // Fills two rows of three: index 4, "Expired", goes to row 4 / 3 = 1 and column 4 % 3 = 1.
        // The buttons end in row 1, which is why the referral boxes start in row 2.
        for (int i = 0; i < 6; ++i)
            l->addWidget(optDisposition[i], i / 3, i % 3);
        // This caption and the two below were made by the member sections as part of lblMember,
        // not here. Adding them to this layout makes them children of the disposition frame, next
        // to the boxes they describe.
        l->addWidget(lblMember[MemberInfo::ReferringNameCaption], 2, 0);
        l->addWidget(txtReferringHCI, 2, 1, 1, 2);
        l->addWidget(lblMember[MemberInfo::ReferringAddressCaption], 3, 0);
        l->addWidget(txtReferringHCIAddress, 3, 1, 1, 2);
        l->addWidget(lblMember[MemberInfo::ReferralReasonCaption], 4, 0);
        l->addWidget(txtReferralReason, 4, 1, 1, 2);
    }
    Frame13 = group(QStringLiteral("Was patient referred by another Health Care Institution (HCI)?"), QStringLiteral("Frame13"));
    // The buttons must stand in the order of the YesNo places, since the layout below and other
    // users pick them by YesNo::Yes and YesNo::No. Swapping them here would reverse the answer
    // without any error from the compiler.
    optReferred = {radio(QStringLiteral("YES"), idx("optReferred", 0)), radio(QStringLiteral("NO"), idx("optReferred", 1))};
    txtReferredHCIName = edit(QStringLiteral("txtReferredHCIName"));
    txtReferredIHCPAccreCode = edit(QStringLiteral("txtReferredIHCPAccreCode"));
    for (auto *o : optReferred)
        o->installEventFilter(this);
    {
        auto *l = new QGridLayout(Frame13);
        l->addWidget(optReferred[YesNo::Yes], 0, 0);
        l->addWidget(optReferred[YesNo::No], 0, 1);
        l->addWidget(label(QStringLiteral(" HCI Name/Address:")), 1, 0);
        l->addWidget(txtReferredHCIName, 1, 1);
        l->addWidget(label(QStringLiteral("ReferredIHCPAccreCode:")), 2, 0);
        l->addWidget(txtReferredIHCPAccreCode, 2, 1);
    }
    // The second entry of Frame14 has nothing to do with the first, the patient's disposition;
    // they share an array and not a purpose. Showing or disabling the array as a whole would
    // affect both groups.
    Frame14[1] = group(QStringLiteral("Type of Accomodation"), idx("Frame14", 1));
    optAccomodation = {radio(QStringLiteral("Private"), idx("optAccomodation", 0)),
                       radio(QStringLiteral("Non-Private Charity/Service) "), idx("optAccomodation", 1))};
    {
        auto *l = new QHBoxLayout(Frame14[1]);
        l->addWidget(optAccomodation[Accommodation::Private]);
        l->addWidget(optAccomodation[Accommodation::NonPrivate]);
    }

    // The member frame spans rows 0 and 1, so that the employer and PBEF groups can stand one
    // above the other beside it.
    g->addWidget(fraMember, 0, 0, 2, 1);
    g->addWidget(fraEmployer, 0, 1);
    g->addWidget(FramePBEF, 1, 1);
    g->addWidget(Frame1, 2, 0);
    g->addWidget(fraTrans, 2, 1);
    g->addWidget(Frame14[0], 3, 0);
    g->addWidget(Frame13, 3, 1);
    g->addWidget(Frame14[1], 4, 0);
    g->addWidget(fraPayee, 4, 1);
    return page;
}

// Lays out the diagnosis page: a top row with the case rate codes, admission diagnosis, buttons
// and RVS group, and below it the two diagnosis grids over the full width of four columns.
QWidget *frmEntryACR::buildDiagnosisTab()
{
    QFrame *page = frmMain[EntryPage::Diagnosis];
    auto *l = new QGridLayout(page);
    Frame2[0] = group(QStringLiteral("ICD 10  or RVS Code"), idx("Frame2", 0));
    txtICDFirst = edit(QStringLiteral("txtICDFirst"));
    txtICDSecond = edit(QStringLiteral("txtICDSecond"));
    {
        auto *f = new QFormLayout(Frame2[0]);
        f->addRow(QStringLiteral("First Case Rate :"), txtICDFirst);
        f->addRow(QStringLiteral("Second Case Rate : "), txtICDSecond);
    }
    fraAdmDx = group(QStringLiteral("&Admission Diagnosis"), QStringLiteral("fraAdmDx"));
    txtAdmDx = edit(QStringLiteral("txtAdmDx"));
    // Only the admission diagnosis is filtered on this page; the code boxes and the grids keep
    // their own event handling as far as this method goes.
    txtAdmDx->installEventFilter(this);
    {
        auto *f = new QHBoxLayout(fraAdmDx);
        f->addWidget(txtAdmDx);
    }
    cmdMedDiag = button(QStringLiteral("&Medical Records Diagnosis"), QStringLiteral("cmdMedDiag"));
    cmdICDSearch = button(QStringLiteral("&ICD10 Search"), QStringLiteral("cmdICDSearch"));
    Frame2[1] = group(QString(), idx("Frame2", 1));
    txtRVS = edit(QStringLiteral("txtRVS"));
    txtIllnessCode = edit(QStringLiteral("txtIllnessCode"));
    {
        auto *f = new QFormLayout(Frame2[1]);
        f->addRow(QStringLiteral("Relative Values Scale"), txtRVS);
        f->addRow(QStringLiteral("Illness Code"), txtIllnessCode);
        lblRvsFollowsComputation = rvsFollowNote();
        f->addRow(lblRvsFollowsComputation);
    }
    fraDx[CaseRate::First] = group(QStringLiteral("&Diagnosis"), idx("fraDx", 0));
    geDx = named(new ui::EntryGrid, QStringLiteral("geDx"));
    geDx->setMinimumHeight(150); // a few lines at least; the page scrolls on a small screen
    {
        auto *f = new QVBoxLayout(fraDx[CaseRate::First]);
        f->addWidget(geDx);
    }
    fraDx[CaseRate::Second] = group(QStringLiteral("&2nd Case Rate Diagnosis"), idx("fraDx", 1));
    geDx2 = named(new ui::EntryGrid, QStringLiteral("geDx2"));
    // The second grid is capped at 90 pixels while the first has a minimum of 150. Together with
    // the row stretch below, extra height goes to the main diagnosis list and not to the second
    // one.
    geDx2->setMaximumHeight(90);
    {
        auto *f = new QVBoxLayout(fraDx[CaseRate::Second]);
        f->addWidget(geDx2);
    }
    l->addWidget(Frame2[0], 0, 0);
    l->addWidget(fraAdmDx, 0, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdMedDiag);
    buttons->addWidget(cmdICDSearch);
    l->addLayout(buttons, 0, 2);
    l->addWidget(Frame2[1], 0, 3);
    l->addWidget(fraDx[CaseRate::First], 1, 0, 1, 4);
    l->addWidget(fraDx[CaseRate::Second], 2, 0, 1, 4);
    l->setRowStretch(1, 1);
    return page;
}

// Stacks the charges grid with its two notes across the full width, then the outside purchases
// beside the payers, then the footer remarks. The two totals are the boxes on this page that get a
// check when they are left.
QWidget *frmEntryACR::buildChargesTab()
{
    QFrame *page = frmMain[EntryPage::Charges];
    auto *l = new QGridLayout(page);
    fraCharges = group(QStringLiteral("&Actual Charges and Medicare Claim Entry"), QStringLiteral("fraCharges"));
    geCharges = named(new ui::EntryGrid, QStringLiteral("geCharges"));
    lblChargesFollowComputation = chargesFollowNote();
    lblOutsideCaseRate = outsideNote();
    {
        auto *f = new QVBoxLayout(fraCharges);
        f->addWidget(geCharges);
        f->addWidget(lblChargesFollowComputation);
        f->addWidget(lblOutsideCaseRate);
    }
    Frame19 = group(QStringLiteral("Paid by:"), QStringLiteral("Frame19"));
    const char *paid[] = {"Member/Patient", "HMO", "(Others i.e., PCSO, Promissory note, etc."};
    // Check boxes and not radio buttons, so a bill paid partly by the member and partly by an HMO
    // can have both ticked.
    for (int i = 0; i < 3; ++i)
        optPaidBy[i] = check(QString::fromLatin1(paid[i]), idx("optPaidBy", i));
    {
        auto *f = new QVBoxLayout(Frame19);
        for (auto *c : optPaidBy)
            f->addWidget(c);
    }
    Frame16 = group(QStringLiteral("Purchases/Expenses NOT included in the Health Care Institution Charges "), QStringLiteral("Frame16"));
    Frame17 = group(QStringLiteral("Total cost of purchase/s for drugs/medicines and/or medical supplies."), QStringLiteral("Frame17"));
    Frame18 = group(QStringLiteral("Total cost of diagnostic/laboratory examinations paid for."), QStringLiteral("Frame18"));
    txtTotalDrugs = edit(QStringLiteral("txtTotalDrugs"));
    txtTotalLab = edit(QStringLiteral("txtTotalLab"));
    for (QLineEdit *total : {txtTotalDrugs, txtTotalLab}) {
        // The box is captured by value: the loop variable is gone by the time the check runs, but
        // the copied pointer still names the right box. One function thus serves both totals and
        // is told which of them is being left.
        ui::checkOnLeaving(total, [this, total] { return totalBoxValidate(total); });
        ui::selectOnEntry(total);
    }
    {
        auto *a = new QFormLayout(Frame17);
        a->addRow(QStringLiteral("Total Amount : "), txtTotalDrugs);
        auto *b = new QFormLayout(Frame18);
        b->addRow(QStringLiteral("Total Amount : "), txtTotalLab);
        // Frame17 and Frame18 each have their own form layout and are then nested in Frame16, so
        // the two amounts move, show and hide together with the outer group.
        auto *f = new QVBoxLayout(Frame16);
        f->addWidget(Frame17);
        f->addWidget(Frame18);
    }
    txtFooter = edit(QStringLiteral("txtFooter"));
    l->addWidget(fraCharges, 0, 0, 1, 2);
    l->addWidget(Frame16, 1, 0);
    l->addWidget(Frame19, 1, 1);
    auto *footer = new QHBoxLayout;
    footer->addWidget(label(QStringLiteral("Footer Remarks")));
    footer->addWidget(txtFooter);
    l->addLayout(footer, 2, 0, 1, 2);
    return page;
}

// Hosts the doctors panel and gives it what it needs from the rest of the screen through two
// callbacks, so the panel does not have to know this class. Below the panel stand the fee totals,
// then the payers and the procedures button.
QWidget *frmEntryACR::buildDoctorsTab()
{
    QFrame *page = frmMain[EntryPage::Doctors];
    auto *l = new QGridLayout(page);
    fraDoctors = group(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"), QStringLiteral("fraDoctors"));
    geDoctors = named(new ui::EntryGrid, QStringLiteral("geDoctors"));
    lblfirstPF = label(QStringLiteral("0.00"), QStringLiteral("lblfirstPF"));
    lblSecondPF = label(QStringLiteral("0.00"), QStringLiteral("lblSecondPF"));
    lblPF = label(QStringLiteral("0.00"), QStringLiteral("lblPF"));
    Label22 = label(QStringLiteral("1st"), QStringLiteral("Label22"));
    Label21 = label(QStringLiteral("2nd"), QStringLiteral("Label21"));
    Label20 = label(QStringLiteral("Total"), QStringLiteral("Label20"));
    {
        // The totals go into row 1 from the start; row 0 is left for the panel, which is added
        // last and spans the same six columns.
        auto *f = new QGridLayout(fraDoctors);
        f->addWidget(Label22, 1, 0);
        f->addWidget(lblfirstPF, 1, 1);
        f->addWidget(Label21, 1, 2);
        f->addWidget(lblSecondPF, 1, 3);
        f->addWidget(Label20, 1, 4);
        f->addWidget(lblPF, 1, 5);
        doctorsPanel = new DoctorsPanel;
        doctorsPanel->setObjectName(QStringLiteral("doctorsPanel"));
        doctorsPanel->setTitle(QString());
        doctorsPanel->useFixedGrid(*geDoctors); // geDoctors goes under the panel's geDoctorsNew
        // The values are gathered anew each time the panel asks, so it sees what is on the screen
        // at that moment, including entries not yet saved. The callback captures the screen itself
        // and must not be called after the screen is gone.
        doctorsPanel->screenValues = [this] {
            claims::doctors::FixedDoctorsGrid::ScreenValues v;
            // The admission number shown in the patient frame comes first; the session's number
            // stands in only while that box is empty. With 5001 in the box and 5002 in the
            // session, the panel gets 5001.
            v.idNum = txtPatInfo[PatInfo::AdmissionNo]->text().isEmpty() ? IdNum() : txtPatInfo[PatInfo::AdmissionNo]->text();
            // The index of the checked button becomes the case type, so the third button gives 2.
            // When none is checked, caseType keeps the value that ScreenValues starts with.
            for (int i = 0; i < 4; ++i)
                if (optCase[i]->isChecked())
                    v.caseType = i;
            v.days = txtDays->text();
            v.admission = dtpAdm->date();
            v.discharge = dtpDcr->date();
            v.totalFromShares = logic_->site().doctorTotalFromShares;
            v.caseRateShares = shared::isCaseRateClaim(*db::defaultConnection(), IdNum());
            return v;
        };
        // Reloads the whole form and not just the doctors. It calls Form_Load directly because the
        // test used on showing would find this claim already loaded and see no reason to read it
        // again.
        doctorsPanel->showStoredAgain = [this] { Form_Load(); };
        f->addWidget(doctorsPanel, 0, 0, 1, 6);
    }
    Frame20 = group(QStringLiteral("Paid by:"), QStringLiteral("Frame20"));
    const char *paid[] = {"Member/Patient", "HMO", "(Others i.e., PCSO, Promissory note, etc."};
    // The same three captions as for the charges, but separate boxes: who paid the doctors is
    // recorded apart from who paid the hospital.
    for (int i = 0; i < 3; ++i)
        optDocPaidBy[i] = check(QString::fromLatin1(paid[i]), idx("optDocPaidBy", i));
    {
        auto *f = new QHBoxLayout(Frame20);
        for (auto *c : optDocPaidBy)
            f->addWidget(c);
    }
    Command1 = button(QStringLiteral("&Medical Records Procedures"), QStringLiteral("Command1"));
    l->addWidget(fraDoctors, 0, 0, 1, 2);
    l->addWidget(Frame20, 1, 0);
    l->addWidget(Command1, 1, 1);
    l->setRowStretch(0, 1);
    return page;
}

// Builds one frame for each special package and arranges them in two columns. The page is
// fraSpecial, made here, and not one of the frmMain frames that the first four tabs use.
QWidget *frmEntryACR::buildSpecialTab()
{
    fraSpecial = named(new QFrame, QStringLiteral("fraSpecial"));
    auto *l = new QGridLayout(fraSpecial);

    // The long caption of the repetitive procedures wraps inside its frame: as the frame's title
    // it would make the page wider than the screen.
    Frame5 = group(QString(), QStringLiteral("Frame5"));
    // The index ties three things together: the caption, the check box and the box for the session
    // dates in the same row. A change in the order has to suit whatever reads chkProcedure and
    // txtProcedures by number.
    const char *procs[] = {"Hemodialysis", "Peritoneal Dialysis", "Radiotherapy (LINAC)", "Radiotherapy (COBALT)", "Blood Transfusion",
                           "Brachytherapy", "Chemotheraphy", "Simple Debridement", "Radiotherapy (IMRT)"};
    {
        auto *f = new QGridLayout(Frame5);
        QLabel *caption = label(
            QStringLiteral(" For the ff. repetitive procedures, Check box that applies and enumerate the procedure/session dates [mm-dd-yyyy]"),
            QStringLiteral("lblFrame5"));
        caption->setWordWrap(true);
        f->addWidget(caption, 0, 0, 1, 2);
        // Row 0 holds the wrapped caption, so procedure i goes to row i + 1: "Hemodialysis" at
        // index 0 stands in row 1 and the last one, index 8, in row 9.
        for (int i = 0; i < 9; ++i) {
            chkProcedure[i] = check(QString::fromLatin1(procs[i]), idx("chkProcedure", i));
            txtProcedures[i] = edit(idx("txtProcedures", i));
            // The user cannot type the session dates here; read-only stops the keyboard but not
            // the program, which can still fill the box with setText. The text can also still be
            // selected and copied.
            txtProcedures[i]->setReadOnly(true);
            f->addWidget(chkProcedure[i], i + 1, 0);
            f->addWidget(txtProcedures[i], i + 1, 1);
        }
    }
    Frame7 = group(QStringLiteral("For TB DOTS Package"), QStringLiteral("Frame7"));
    // Index 0 is the intensive phase and 1 the maintenance phase, and TbDotsPhase must name them
    // in that order. The two are exclusive because they share Frame7 as their parent.
    optTBDots = {radio(QStringLiteral("Intensive Phase"), idx("optTBDots", 0)), radio(QStringLiteral("Maintenance Phase"), idx("optTBDots", 1))};
    for (auto *o : optTBDots)
        o->installEventFilter(this);
    txtNTPCardNo = edit(QStringLiteral("txtNTPCardNo"));
    {
        auto *f = new QGridLayout(Frame7);
        f->addWidget(optTBDots[TbDotsPhase::Intensive], 0, 0);
        f->addWidget(optTBDots[TbDotsPhase::Maintenance], 0, 1);
        f->addWidget(label(QStringLiteral("NTP Card No. : ")), 1, 0);
        f->addWidget(txtNTPCardNo, 1, 1);
    }
    Frame10 = group(QStringLiteral("For Essential Newborn Care, (Check applicable boxes)"), QStringLiteral("Frame10"));
    const char *nb[] = {"Immediate drying of newborn", "Early skin-to-skin contact", "Timely cord clamping", "Eye prophylaxis",
                        "Weighing of the newborn", "Vitamin K administration", "BCG vaccination",
                        "Non-separation of mother/baby for early breastfeeding initiation", "Hepatitis B vaccination"};
    {
        auto *f = new QGridLayout(Frame10);
        // One caption to a row, since the longest of them would make the frame too wide if two
        // stood side by side. The index is the position in the list above, as for the procedures.
        for (int i = 0; i < 9; ++i) {
            chkEssentialNBCare[i] = check(QString::fromLatin1(nb[i]), idx("chkEssentialNBCare", i));
            f->addWidget(chkEssentialNBCare[i], i, 0);
        }
    }
    Frame9 = group(QStringLiteral("For Newborn Care Package"), QStringLiteral("Frame9"));
    const char *ncp[] = {"Essential Newborn Care", "Newborn Screening Test", "Newborn Hearing Screening Test"};
    const char *ncpo[] = {"Essential Newborn Care", "Newborn Screening Test", "Newborn Hearing Screaning Test"};
    txtFilterCardNo = edit(QStringLiteral("txtFilterCardNo"));
    txtNHSRegCardNo = edit(QStringLiteral("txtNHSRegCardNo"));
    chkNHSTRightEarP = check(QStringLiteral("Pass"), QStringLiteral("chkNHSTRightEarP"));
    chkNHSTRightEarR = check(QStringLiteral("Refer"), QStringLiteral("chkNHSTRightEarR"));
    chkNHSTRightEarNP = check(QStringLiteral("Not Performed"), QStringLiteral("chkNHSTRightEarNP"));
    chkNHSTLeftEarP = check(QStringLiteral("Pass"), QStringLiteral("chkNHSTLeftEarP"));
    chkNHSTLeftEarR = check(QStringLiteral("Refer"), QStringLiteral("chkNHSTLeftEarR"));
    chkNHSTLeftEarNP = check(QStringLiteral("Not Performed"), QStringLiteral("chkNHSTLeftEarNP"));
    {
        auto *f = new QGridLayout(Frame9);
        for (int i = 0; i < 3; ++i) {
            chkNewbornCP[i] = check(QString::fromLatin1(ncp[i]), idx("chkNewbornCP", i));
            optNewbornCP[i] = radio(QString::fromLatin1(ncpo[i]), idx("optNewbornCP", i));
            optNewbornCP[i]->setEnabled(false);
            // Each check box spans all three columns, so its long caption does not widen column 0.
            // That column can then serve as the narrow indent for the card numbers and the ear
            // results.
            f->addWidget(chkNewbornCP[i], i, 0, 1, 3);
        }
        f->addWidget(label(QStringLiteral("Filter Card No. : ")), 3, 1);
        f->addWidget(txtFilterCardNo, 3, 2);
        f->addWidget(label(QStringLiteral("Registry Card No. : ")), 4, 1);
        f->addWidget(txtNHSRegCardNo, 4, 2);
        // Sixteen pixels of empty column set the card numbers and the hearing results in from the
        // check boxes they go with.
        f->setColumnMinimumWidth(0, 16);
        // The ear results have a grid of their own, placed as one cell of the frame's grid. Their
        // four columns line up with each other without disturbing the columns of the card numbers.
        auto *ears = new QGridLayout;
        ears->addWidget(label(QStringLiteral("Right Ear")), 0, 0);
        ears->addWidget(chkNHSTRightEarP, 0, 1);
        ears->addWidget(chkNHSTRightEarR, 0, 2);
        ears->addWidget(chkNHSTRightEarNP, 0, 3);
        ears->addWidget(label(QStringLiteral("Left Ear")), 1, 0);
        ears->addWidget(chkNHSTLeftEarP, 1, 1);
        ears->addWidget(chkNHSTLeftEarR, 1, 2);
        ears->addWidget(chkNHSTLeftEarNP, 1, 3);
        f->addLayout(ears, 5, 1, 1, 2);
    }
    Frame8 = group(QStringLiteral("For Animal Bite Package"), QStringLiteral("Frame8"));
    const char *ab[] = {"Day 0 ARV", "Day 3 ARV", "Day 7 ARV", "RIG", "Others (Specify)"};
    {
        auto *f = new QFormLayout(Frame8);
        for (int i = 0; i < 5; ++i) {
            dpABPackage[i] = dateEdit(idx("dpABPackage", i));
            f->addRow(QString::fromLatin1(ab[i]), dpABPackage[i]);
        }
    }
    Frame11 = group(QStringLiteral("For Outpatient HIV/AIDS Treatment Package"), QStringLiteral("Frame11"));
    txtLaboratoryNumber = edit(QStringLiteral("txtLaboratoryNumber"));
    (new QFormLayout(Frame11))->addRow(QStringLiteral("Laboratory No. :"), txtLaboratoryNumber);
    Frame15 = group(QStringLiteral("For MCP Package "), QStringLiteral("Frame15"));
    {
        auto *f = new QFormLayout(Frame15);
        // The index counts from 0 but the captions from 1: dpMCPPackage[0] is shown as "1 : " and
        // dpMCPPackage[3] as "4 : ".
        for (int i = 0; i < 4; ++i) {
            dpMCPPackage[i] = dateEdit(idx("dpMCPPackage", i));
            dpMCPPackage[i]->setAccessibleName(QStringLiteral("MCP Package, date %1").arg(i + 1)); // its caption is the number alone
            f->addRow(QStringLiteral("%1 : ").arg(i + 1), dpMCPPackage[i]);
        }
    }
    Frame6 = group(QStringLiteral("For Z-Benefit Package"), QStringLiteral("Frame6"));
    txtZBenefit = edit(QStringLiteral("txtZBenefit"));
    (new QFormLayout(Frame6))->addRow(QStringLiteral("Z-Benefit Package Code:"), txtZBenefit);
    frmLMP = group(QStringLiteral("for LMP(Last Menstrual Period) Package"), QStringLiteral("frmLMP"));
    dpLMP = dateEdit(QStringLiteral("dpLMP"));
    dpLMP->setAccessibleName(QStringLiteral("LMP (Last Menstrual Period)")); // its frame's caption
    (new QHBoxLayout(frmLMP))->addWidget(dpLMP);
    Frame23 = group(QStringLiteral("Cataract Info"), QStringLiteral("Frame23"));
    for (int i = 0; i < 3; ++i)
        txtCataract[i] = edit(idx("txtCataract", i));
    for (int i = 0; i < 2; ++i)
        dtpCataractExpiryDate[i] = dateEdit(idx("dtpCataractExpiryDate", i));
    {
        // The rows are grouped by eye and draw on two arrays of different length: three texts, the
        // first of the rows being the authorization number, and two dates. A sticker and its
        // expiry date need not have the same index, so use the Cataract and CataractExpiry names
        // and never one index for both.
        auto *f = new QFormLayout(Frame23);
        f->addRow(QStringLiteral("Cataract Pre-Auth No. : "), txtCataract[Cataract::PreAuthorization]);
        f->addRow(QStringLiteral("Left Eye IOL Sticker Number : "), txtCataract[Cataract::LeftEyeSticker]);
        f->addRow(QStringLiteral("Left Eye IOL Expiry Date : "), dtpCataractExpiryDate[CataractExpiry::LeftEye]);
        f->addRow(QStringLiteral("Right Eye IOL Sticker Number : "), txtCataract[Cataract::RightEyeSticker]);
        f->addRow(QStringLiteral("Right Eye IOL Expiry Date : "), dtpCataractExpiryDate[CataractExpiry::RightEye]);
    }
    // Two columns of frames, narrow enough for the screen's width; the page scrolls down.
    auto *left = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Frame5, Frame7, Frame8, Frame15})
        left->addWidget(w);
    // The stretch takes the height left over when this column is shorter than the other one.
    // Without it the frames themselves would be pulled apart or lengthened to fill the column.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Frame9, Frame10, Frame23, Frame11, Frame6, frmLMP})
        right->addWidget(w);
    right->addStretch(1);
    l->addLayout(left, 0, 0);
    l->addLayout(right, 0, 1);
    // Equal stretches share the spare width evenly between the two columns, whatever their
    // contents ask for beyond their minimum.
    l->setColumnStretch(0, 1);
    l->setColumnStretch(1, 1);
    return fraSpecial;
}

// Puts the whole consent form in Frame24 on a plain page made here. The choices fall into four
// sets (signer, relationship, reason and thumbmark), and each set has its own box so that choosing
// in one leaves the others alone.
QWidget *frmEntryACR::buildConsentTab()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    Frame24 = group(QStringLiteral("Consent to Access Patients Record/s"), QStringLiteral("Frame24"));
    OptConsentSB = {radio(QStringLiteral("Patient"), idx("OptConsentSB", 0)), radio(QStringLiteral("Representative"), idx("OptConsentSB", 1))};
    txtConsentARName = edit(QStringLiteral("txtConsentARName"));
    dtpConsentDateSigned = named(new ui::DateTimeBox, QStringLiteral("dtpConsentDateSigned"));
    dtpConsentDateSigned->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpConsentDateSigned->setBlankable();
    Frame25 = group(QStringLiteral("Relationship of the representative to the member/patient"), QStringLiteral("Frame25"));
    // The position in the list is the index in optRepresentativeRel. "Others" at index 4 is the
    // choice that the Specify box below is there to explain, and "N/A" is a choice of its own,
    // distinct from nothing being checked.
    const char *rel[] = {"Spouse", "Child", "Parent", "Sibling", "Others", "N/A"};
    for (int i = 0; i < 6; ++i)
        optRepresentativeRel[i] = radio(QString::fromLatin1(rel[i]), idx("optRepresentativeRel", i));
    txtRelationshipDescription = edit(QStringLiteral("txtRelationshipDescription"));
    Frame26 = group(QStringLiteral("Reason for signing on behalf of member/patient"), QStringLiteral("Frame26"));
    const char *reason[] = {"Patient is Incapacitated", "Others", "N/A"};
    for (int i = 0; i < 3; ++i)
        optResonForSigning[i] = radio(QString::fromLatin1(reason[i]), idx("optResonForSigning", i));
    txtReasonforSigning = edit(QStringLiteral("txtReasonforSigning"));
    Frame27 = group(QStringLiteral("Thumbmark"), QStringLiteral("Frame27"));
    const char *thumb[] = {"Member/Patient", "Representative", "N/A"};
    for (int i = 0; i < 3; ++i)
        optThumbMark[i] = radio(QString::fromLatin1(thumb[i]), idx("optThumbMark", i));
    {
        auto *g = new QGridLayout(Frame24);
        // This box has no title and no member pointing to it; it serves as the parent of the two
        // signer buttons. They exclude each other as its children and stay independent of the
        // thumbmark, relationship and reason buttons.
        auto *signing = new QGroupBox;
        auto *s = new QGridLayout(signing);
        s->addWidget(label(QStringLiteral("Consent Signed By :")), 0, 0);
        s->addWidget(OptConsentSB[ConsentSigner::Patient], 0, 1);
        s->addWidget(OptConsentSB[ConsentSigner::Representative], 0, 2);
        s->addWidget(label(QStringLiteral("Name of Authorized Representative:")), 1, 0);
        s->addWidget(txtConsentARName, 1, 1, 1, 2);
        s->addWidget(label(QStringLiteral("Date Signed : ")), 2, 0);
        s->addWidget(dtpConsentDateSigned, 2, 1, 1, 2);
        // The relationship, reason and thumbmark frames get their layouts here, inside the block
        // that also places them in Frame24. The relationships fill two rows of three, "N/A" at
        // index 5 landing in row 1, column 2, so the Specify line starts in row 2.
        auto *rl = new QGridLayout(Frame25);
        for (int i = 0; i < 6; ++i)
            rl->addWidget(optRepresentativeRel[i], i / 3, i % 3);
        rl->addWidget(label(QStringLiteral("Specify : ")), 2, 0);
        rl->addWidget(txtRelationshipDescription, 2, 1, 1, 2);
        auto *rs = new QGridLayout(Frame26);
        for (int i = 0; i < 3; ++i)
            rs->addWidget(optResonForSigning[i], 0, i);
        rs->addWidget(label(QStringLiteral("Specify : ")), 1, 0);
        rs->addWidget(txtReasonforSigning, 1, 1, 1, 2);
        auto *tl = new QHBoxLayout(Frame27);
        for (auto *o : optThumbMark)
            tl->addWidget(o);
        g->addWidget(signing, 0, 0);
        g->addWidget(Frame27, 0, 1);
        g->addWidget(Frame25, 1, 0);
        g->addWidget(Frame26, 1, 1);
    }
    l->addWidget(Frame24);
    // Keeps the consent frame at the top at its natural height; the empty space of a tall window
    // gathers below it.
    l->addStretch(1);
    return page;
}
