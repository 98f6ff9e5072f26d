// The plumbing the claim form 2 entry windows share: shared sections built and wired, the load on
// show, values to and from the controls, keys, the close question and the write commands' steps.
#include "claims/entry/EntryWindow.h"
#include "shared/lookups/ChargeLookups.h"

#include "claims/entry/ChargesPrintout.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/entry/IcdMaster.h"
#include "claims/entry/frmMedType.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusText.h"
#include "shared/Session.h"
#include "shared/dialogs/PickerGrid.h"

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

namespace claims::entry {

using namespace widgets;

namespace {

const QString kMedicare = QStringLiteral("Medicare");

// The label starts without a parent; the layout it is added to hands it to the page, which then
// deletes it. The buddy must exist already, so captions are made after their boxes.
QLabel *caption(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Only the options are copied here, because the pure virtual values() and entryLogic() cannot be
// called while the base is being constructed. Building and wiring wait for the derived
// constructor.
EntryWindow::EntryWindow(const Options &options, QWidget *parent) : QDialog(parent), options_(options)
{
    setObjectName(options.objectName);
    setWindowTitle(options.title);
}

// Defined here because memberSections is a unique_ptr to a type the header only declares, and
// deleting it needs the full type.
EntryWindow::~EntryWindow() = default;

// The default connection must be in place before a window is made: EntryWindowOf builds its logic
// on this reference in its constructor.
db::Connection &EntryWindow::connection() { return *db::defaultConnection(); }

// Without ownClaim the number is read from the session at every call, so it can change under an
// open window. That is why loadedId_ remembers which claim the controls really show.
QString EntryWindow::IdNum() const { return options_.ownClaim ? idNum_ : shared::session().CurrentIdNum; }

// Loads nothing by itself: the next show or ensureLoaded() finds that loadedId_ differs and runs
// Form_Load(). Without ownClaim this changes the current claim for the whole program.
void EntryWindow::setIdNum(const QString &idNum)
{
    if (options_.ownClaim)
        idNum_ = idNum;
    else
        shared::session().CurrentIdNum = idNum;
}

void EntryWindow::finishSetup()
{
    ui::resizeWithinScreen(this, options_.preferredSize);
    // The first function says whether the controls already show the current claim, the second
    // loads it. Both run later, at show time, when the derived window is complete and its virtual
    // members can be called.
    ui::loadOnShow(this, options_.title, [this] { return loaded_ && loadedId_ == IdNum(); }, [this] { Form_Load(); });
}

// ---------------------------------------------------------------------------------------------
// Building

void EntryWindow::buildFrame(EntryPatientFrame *patient)
{
    // Must run before the other building helpers: placeTabsAndCommands() adds to this layout, and
    // the tab builders fill the frmMain pages made here. The pages are not yet in stMed; the
    // window adds them, and their tab positions must match EntryPage, since stMed_Click() uses the
    // tab index to index frmMain.
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);
    patientFrame = patient;
    root->addWidget(patientFrame);
    stMed = named(new QTabWidget, QStringLiteral("stMed"));
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i] = named(new QFrame, idx("frmMain", i));
}

void EntryWindow::placeTabsAndCommands(QWidget *commandBar)
{
    // The cast relies on buildFrame() having installed a QVBoxLayout; before that, layout() is
    // null.
    auto *root = static_cast<QVBoxLayout *>(layout());
    root->addWidget(stMed, 1);
    root->addWidget(commandBar);
}

QWidget *EntryWindow::buildMemberTab()
{
    QFrame *page = frmMain[EntryPage::Member];
    memberSections = std::make_unique<EntryMemberSections>(EntryMemberSections::Options{});
    memberSections->placeStandard(new QGridLayout(page));
    return page;
}

// A window with a diagnosis tab of its own must still set txtAdmDx, geDx and cmdMedDiag, which the
// shared code uses without a null test. The illness code, RVS and ICD search controls may stay
// null.
QWidget *EntryWindow::buildDiagnosisTab(const QString &medDiagCaption, std::initializer_list<QPushButton *> extraButtons)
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
    cmdMedDiag = button(medDiagCaption, QStringLiteral("cmdMedDiag"));
    auto *codes = new QHBoxLayout;
    codes->addWidget(caption(QStringLiteral("Illness Code"), txtIllnessCode));
    codes->addWidget(txtIllnessCode);
    codes->addWidget(caption(QStringLiteral("Relative Values Scale"), txtRVS));
    codes->addWidget(txtRVS);
    lblRvsFollowsComputation = rvsFollowNote();
    codes->addStretch(1);
    codes->addWidget(cmdICDSearch);
    codes->addWidget(cmdMedDiag);
    for (QPushButton *extra : extraButtons)
        codes->addWidget(extra);
    l->addWidget(fraAdmDx, 0, 0);
    l->addWidget(fraDx, 1, 0);
    l->addLayout(codes, 2, 0);
    l->addWidget(lblRvsFollowsComputation, 3, 0);
    // The diagnosis grid's row takes all spare height; the other rows keep their natural size.
    l->setRowStretch(1, 1);
    return page;
}

QWidget *EntryWindow::buildChargesTab(bool footer)
{
    QFrame *page = frmMain[EntryPage::Charges];
    auto *l = new QVBoxLayout(page);
    auto *fraCharges = named(new QGroupBox(QStringLiteral("&Actual Charges and Medicare Claim Entry")), QStringLiteral("fraCharges"));
    geCharges = named(new ui::EntryGrid, QStringLiteral("geCharges"));
    lblChargesFollowComputation = chargesFollowNote();
    lblOutsideCaseRate = outsideNote();
    {
        auto *f = new QVBoxLayout(fraCharges);
        f->addWidget(geCharges);
        f->addWidget(lblChargesFollowComputation);
        f->addWidget(lblOutsideCaseRate);
    }
    // The grid is as tall as its rows: the frame takes no more, the room left stays below.
    l->addWidget(fraCharges);
    // Without a footer txtFooter stays null, and showShared() and collectShared() pass over it.
    if (footer) {
        txtFooter = edit(QStringLiteral("txtFooter"));
        auto *row = new QHBoxLayout;
        row->addWidget(caption(QStringLiteral("Footer Remarks"), txtFooter));
        row->addWidget(txtFooter);
        l->addLayout(row);
    }
    l->addStretch(1);
    return page;
}

QWidget *EntryWindow::buildDoctorsTab(const shared::DoctorGridLayout &layout)
{
    QFrame *page = frmMain[EntryPage::Doctors];
    auto *l = new QVBoxLayout(page);
    geDoctors = named(new ui::EntryGrid, QStringLiteral("geDoctors"));
    doctorsPanel = new DoctorsPanel;
    doctorsPanel->setObjectName(QStringLiteral("doctorsPanel"));
    doctorsPanel->useFixedGridAlone(*geDoctors, layout, [this] { reloadDoctors(); });
    // The panel calls this when it needs the figures, so they come from the controls as they stand
    // then, including unsaved days and dates, and not from the values last collected.
    doctorsPanel->screenValues = [this] {
        claims::doctors::FixedDoctorsGrid::ScreenValues v;
        v.idNum = IdNum();
        v.caseType = optionIndex(patientFrame->optCase);
        v.days = patientFrame->txtDays->text();
        v.admission = patientFrame->dtpAdm->date();
        v.discharge = patientFrame->dtpDcr->date();
        const EntryScreenRules rules = entryLogic().screenRules();
        v.feeArithmetic = rules.doctorFeeArithmetic;
        // Both must agree: the era's rule allows the sum and the site's setting asks for it.
        v.totalFromShares = rules.doctorShareSum && entryLogic().site().doctorTotalFromShares;
        v.caseRateShares = shared::isCaseRateClaim(connection(), IdNum());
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

// The controls have no parent until the window places them in its command row. Without charges
// cmdCharges stays null, which connectSharedRules() tests for.
void EntryWindow::makeCommandButtons(bool charges)
{
    auto make = [](const QString &text, const QString &name, const QString &tip) {
        QPushButton *b = button(text, name);
        b->setToolTip(tip);
        return b;
    };
    lblStatus = named(new QLabel, QStringLiteral("lblStatus"));
    if (charges)
        cmdCharges = make(QStringLiteral("Print &Charges"), QStringLiteral("cmdCharges"), QStringLiteral("Statement of Accounts"));
    cmdPrintClaim = make(QStringLiteral("&Print Form 2"), QStringLiteral("cmdPrintClaim"), QStringLiteral("Print Form II"));
    cmdSave = make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), QStringLiteral("Save Entries"));
    cmdCancel = make(QStringLiteral("&Close"), QStringLiteral("cmdCancel"), QStringLiteral("Close Window"));
}

void EntryWindow::floatAboveCommands(QWidget *panel, QWidget *commandBar, QWidget *alignedWith)
{
    // Going with another panel, it is no wider than that one.
    if (alignedWith)
        panel->setMaximumWidth(alignedWith->sizeHint().width());
    ui::floatOver(panel, this, [commandBar, alignedWith](const QSize &size, const QSize &host) {
        // With the command bar's top at 680 and a panel 300 wide and 200 high in a window 1000
        // wide, the panel goes to x = 1000 - 300 - 8 = 692, y = 680 - 200 = 480. The max with 0
        // keeps it from starting outside the window when there is too little room.
        const int top = commandBar->geometry().top() - size.height();
        if (!alignedWith)
            return QPoint(std::max(0, host.width() - size.width() - 8), std::max(0, top));
        // Just above the other panel, at its left edge: its buttons stay in sight.
        const QSize other = alignedWith->sizeHint().expandedTo(alignedWith->minimumSizeHint());
        // The other panel's width sets the left edge and its height is taken off as well: with
        // that one 400 wide and 150 high, and top at 480, the result is x = 592, y = 330. Size
        // hints serve here because they are known even while the other panel is hidden.
        return QPoint(std::max(0, host.width() - other.width() - 8), std::max(0, top - other.height()));
    });
}

// The event filter reads patientFrame and memberSections on key presses, so both must exist before
// a watched control can get a key.
void EntryWindow::watchKeys(std::initializer_list<QWidget *> controls)
{
    for (QWidget *w : controls)
        w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Rules

void EntryWindow::connectSharedRules()
{
    // Needs the patient frame, the tabs, printFrame, the command buttons and the logic in place.
    // Only cmdCharges and cmdICDSearch are tested for null below; the rest are used directly.
    EntryPatientFrame &p = *patientFrame;
    EntryMemberSections &m = *memberSections;
    const EntryScreenRules rules = entryLogic().screenRules();
    // Names, addresses and numbers are typed in capitals; the member's zip code takes digits only.
    using shared::dialogs::upperCaseTyping;
    for (QLineEdit *box : p.txtPatInfo)
        upperCaseTyping(box);
    upperCaseTyping(m.txtMemNumber);
    // Two boxes are left out: the zip code gets the digits validator below, and the place keeps
    // the case it is typed in.
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        if (i != MemberInfo::ZipCode && i != MemberInfo::Place)
            upperCaseTyping(m.txtMember[i]);
    m.txtMember[MemberInfo::ZipCode]->setValidator(new ui::DigitKeys(QStringLiteral("[0-9]*"), m.txtMember[MemberInfo::ZipCode]));
    if (rules.employerNumberCapitals)
        upperCaseTyping(m.txtEmplrNumber);
    m.setMemberNumbers(rules.memberNumbers);
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    ui::connect(cmdPrintClaim, &QPushButton::clicked, this, [this] { cmdPrintClaim_Click(); });
    ui::connect(printFrame->cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    ui::connect(printFrame->Command3, &QPushButton::clicked, this, [this] { printFrame->hide(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    if (cmdCharges)
        ui::connect(cmdCharges, &QPushButton::clicked, this, [this] { cmdCharges_Click(); });
    ui::connect(Command1, &QPushButton::clicked, this, [this] {
        frmProcedures dialog(this);
        dialog.setIdNum(IdNum());
        dialog.exec();
    });
    // clicked comes only from the clerk's own action, so a load that sets the box stores nothing.
    // When the store is refused and the logic says the claim is due to be shown again, it is
    // reloaded, which replaces what is on the screen.
    ui::connect(p.chkFiled, &QCheckBox::clicked, this, [this](bool on) {
        ui::guard(ui::Failure{QStringLiteral("The filed status was not stored: "), kMedicare}, [&] {
            if (!entryLogic().storeFiled(IdNum(), on) && entryLogic().takeShownAgainDue())
                Form_Load();
        });
    });
    ui::connect(p.cmdFindZip, &QPushButton::clicked, this, [this] {
        QLineEdit *zip = patientFrame->txtPatInfo[PatInfo::ZipCode];
        const QString picked = suite::PostalCodeListLib().PickZipCode(zip->text().trimmed(), this);
        // An empty answer means nothing was picked, and the typed zip code stays.
        if (!picked.isEmpty())
            zip->setText(picked);
    });
    // Every relation button runs the copy, with no test for Self here; the logic works from the
    // values just collected from the screen.
    for (QRadioButton *o : p.optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] { selfCopy(); });
    // The lookups ask these questions when they run, so they get the relation and type chosen at
    // that moment, and can tell whether code is filling the controls at the time.
    m.connectLookups(
        this, [this] { return patientFrame->optRel[Relation::Self]->isChecked(); }, [this] { return applying_; },
        [this] { return EntryLogic::memberTypeCode(patientFrame->cmbType->currentIndex()); });
    m.setPatientAsMember([this] { copyPatientIntoMember(); });
    ui::connect(m.cmdUpdateMedicare, &QPushButton::clicked, this, [this] { cmdUpdateMedicare_Click(); });
    ui::connect(m.cmdHelp, &QPushButton::clicked, this, [this] {
        frmMedType picker(this);
        picker.setSelfChosen([this] { return patientFrame->optRel[Relation::Self]->isChecked(); });
        picker.exec();
        if (picker.PHICCode().trimmed().isEmpty())
            return;
        // The boxes are filled before the update because cmdUpdateMedicare_Click() collects its
        // values from the controls.
        memberSections->txtMedCode->setText(picker.PHICCode());
        memberSections->txtMedDescription->setText(picker.PHICDescription());
        cmdUpdateMedicare_Click();
    });
    // activated comes only when the user picks a type, not when a load sets the list, so
    // Form_Load() sets the caption itself.
    if (options_.memberCaptionFollowsType)
        ui::connect(p.cmbType, &QComboBox::activated, this, [this] {
            memberSections->lblMemNum->setText(memberNumberCaption(patientFrame->cmbType));
        });
    if (cmdICDSearch)
        ui::connect(cmdICDSearch, &QPushButton::clicked, this, [this] { entryLogic().searchIcdCode(*geDx, this); });
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, [this] { finalDiagnosis(options_.finalDiagnosisCaption); });
    ui::connect(geCharges, &ui::EntryGrid::CellChanged, this, [this] { geCharges_CellChanged(); });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
}

void EntryWindow::stMed_Click(int index)
{
    // The page is enabled before the focus is set below, since a disabled control cannot take it.
    // An index past the shared pages, as an extra tab gives, disables all of them and moves no
    // focus.
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i]->setEnabled(i == index);
    if (SkipFirstTabFocus) {
        SkipFirstTabFocus = false;
        return;
    }
    switch (index) {
    case EntryPage::Member: memberSections->txtMemNumber->setFocus(); break;
    case EntryPage::Diagnosis: txtAdmDx->setFocus(); break;
    case EntryPage::Charges: geCharges->setFocus(); break;
    case EntryPage::Doctors: geDoctors->setFocus(); break;
    default: break;
    }
}

// "Self": the patient's values into the member's boxes.
void EntryWindow::selfCopy()
{
    // The boxes the copy fills show the patient as the member.
    memberSections->showingMember([this] { copyPatientIntoMember(); });
}

void EntryWindow::copyPatientIntoMember()
{
    // The controls are collected first so that the logic copies from what is typed now. Only boxes
    // whose text differs are written back, because setText drops a box's undo history and
    // selection.
    collect();
    EntryData &d = values();
    EntryLogic::copyPatientToMember(d);
    for (int i = 0; i < MemberInfo::BoxCount; ++i)
        if (memberSections->txtMember[i]->text() != d.txtMember[i])
            memberSections->txtMember[i]->setText(d.txtMember[i]);
}

// The dialog opens in every era, but its answer goes into the grid only where finalDiagnosisFills
// is set.
void EntryWindow::finalDiagnosis(const QString &caption)
{
    frmDiagnosis dialog(this);
    dialog.setIdNum(IdNum().trimmed());
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    dialog.exec();
    if (!entryLogic().screenRules().finalDiagnosisFills)
        return;
    QStringList codes;
    // The dialog counts its codes from 1, the list from 0: ICD(1) becomes codes[0]. Each of the
    // five is added whatever it holds, so the positions stay fixed.
    for (int k = 1; k <= 5; ++k)
        codes << dialog.ICD(k);
    collect();
    EntryData &d = values();
    // The grid's current line is handed over explicitly, as the fill may depend on it and may move
    // it; the line it leaves is put back on the screen below.
    d.geDx.setRow(geDx->Row());
    // A copy taken after collecting and before the fill, so that keepListedCodes() can compare the
    // lines with what they held before the dialog's answer.
    const ui::GridModel before = d.geDx;
    ui::guard(ui::Failure{QStringLiteral("The patient's history could not be read: "), kMedicare},
              [&] { entryLogic().applyFinalDiagnosis(d, codes, dialog.Diag1()); });
    // applying_ tells the shared handlers that code, not the clerk, is writing. The rollback
    // restores the earlier value on any way out, so a nested use does not switch it off too soon.
    const QScopedValueRollback<bool> applying(applying_, true);
    applyGrid(geDx, d.geDx);
    // The line the fill left current.
    geDx->setRow(d.geDx.Row());
    // The medical records' codes meet the list as typed codes do.
    ui::guard(ui::Failure{QStringLiteral("The ICD-10 codes could not be looked up: "), kMedicare}, [&] { keepListedCodes(*geDx, before, 2); });
}

void EntryWindow::reloadDoctors()
{
    // Collecting first keeps the clerk's other entries in the values; afterwards only the doctors
    // grid is written back.
    collect();
    entryLogic().LoadDoctorInfo(values());
    applyGrid(geDoctors, values().geDoctors);
}

void EntryWindow::geCharges_CellChanged()
{
    // applyGrid() below writes cells, which can report changes again; without this test the
    // handler would call itself.
    if (applying_)
        return;
    collect();
    if (options_.patientChargesComputed) {
        EntryLogic::recomputeCharges(values(), entryLogic().site());
    } else {
        // The outside column is settled before the totals, so that the sums are taken from the
        // final cells.
        EntryLogic::outsideByCaseRate(values());
        EntryLogic::sumChargeTotals(values().geCharges, values().outsideInCharges ? 5 : 4);
    }
    const QScopedValueRollback<bool> applying(applying_, true);
    applyGrid(geCharges, values().geCharges);
}

bool EntryWindow::enterKey(QObject *) { return false; }

bool EntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // On the type list a key that carries text, such as a letter, is swallowed, while the arrow
    // keys carry none and still move the choice. Enter gets the window's own rule first, then the
    // member lookup, then the move to the next control.
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The type is chosen from its list, never typed.
        if (watched == patientFrame->cmbType && !enter && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Escape)
            return true;
        if (enter) {
            if (enterKey(watched))
                return true;
            QLineEdit *number = memberSections->txtMemNumber;
            if (options_.enterLooksUpMember && watched == number && memberSections->memberNumberToLookUp())
                memberSections->lookUpMember();
            focusNextChild();
            // Taking the key here keeps it from reaching QDialog, where Enter would press the
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EntryWindow::keyPressEvent(QKeyEvent *event)
{
    // The shared keys are tried first because QDialog answers Escape with reject(), which hides
    // the window without a closeEvent and so without the close question.
    if (!entryWindowKey(this, event))
        QDialog::keyPressEvent(event);
}

void EntryWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmEntryClose(event, CloseWithoutAsking, options_.closeQuestion))
        return;
    // Showing the same claim again then loads it afresh instead of bringing back the abandoned
    // entries. It is set only after the close is agreed, since a window that stays open is still
    // loaded.
    loaded_ = false;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Load and values

void EntryWindow::layoutGrids()
{
    // The shapes depend on the values (rows, locks, notes), so this runs after readClaim() and
    // before showLoaded() writes the cells.
    const EntryData &d = values();
    layoutDiagnosisGrid(geDx, d.geDx, options_.diagnosisRows);
    // A typed ICD-10 code is looked up in the hospital's list however the line is left; the era
    // says whether its description fills an empty diagnosis.
    geDx->SetColumnMaster(2, std::make_shared<IcdMaster>(1, 2, entryLogic().screenRules().typedIcdLookup));
    layoutChargesGrid(geCharges, d.geCharges, d.chargesRow1Locked, d.chargesFollowComputation);
    lblChargesFollowComputation->setVisible(d.chargesFollowComputation);
    shutOutside(geCharges, lblOutsideCaseRate, d.outsideCaseRate, false, !d.outsideInCharges);
    doctorsPanel->DoctorsGrid_Init();
}

void EntryWindow::Form_Load()
{
    if (options_.placeAtTop)
        ui::placeAtTopCentre(this);
    CloseWithoutAsking = false;
    SkipFirstTabFocus = true;
    lblStatus->clear();
    // A failed read does not stop the load: what was read is still laid out and shown, and
    // loadIncomplete_ makes readyToWrite() refuse to store it.
    loadIncomplete_ = !ui::guard(ui::Failure{QStringLiteral("The claim could not be loaded completely. "), kMedicare}, [this] { readClaim(); });
    layoutGrids();
    // Every heading whole: a column narrower than its heading widens to it (the final diagnosis
    // column takes the room the others leave).
    for (ui::EntryGrid *grid : {geDx, geDoctors})
        grid->widenColumnsToHeadings();
    showLoaded();
    // Comes after showLoaded(), so that the loaded contents of the boxes count as the starting
    // point and not as changes by the clerk.
    memberSections->noteLoaded();
    if (options_.memberCaptionFollowsType)
        memberSections->lblMemNum->setText(memberNumberCaption(patientFrame->cmbType));
    stMed->setCurrentIndex(0);
    // Called directly because setCurrentIndex() gives no signal when the first tab is already in
    // front. In that case this call enables the right page and uses up SkipFirstTabFocus.
    stMed_Click(0);
    // Set after an incomplete load too, so ensureLoaded() does not try again by itself; closing
    // clears it, and the next show reads the claim anew.
    loaded_ = true;
    loadedId_ = IdNum();
    loaded();
    // Comes last because loaded() may still change the screen. The values are collected back from
    // the controls, so any reshaping by the controls themselves does not look like an entry by the
    // clerk.
    keepAsLoaded();
}

void EntryWindow::showShared(const EntryData &d)
{
    // Filling the charges grid would otherwise run geCharges_CellChanged() and recompute from
    // half-filled controls.
    const QScopedValueRollback<bool> applying(applying_, true);
    patientFrame->showValues(d);
    patientFrame->showEnables(d);
    memberSections->showValues(d);
    txtAdmDx->setText(d.txtAdmDx);
    if (txtRVS)
        txtRVS->setText(d.txtRVS);
    shutRvs(txtRVS, lblRvsFollowsComputation, d.rvsFollowsComputation);
    if (txtIllnessCode)
        txtIllnessCode->setText(d.txtIllnessCode);
    cmdMedDiag->setEnabled(d.cmdMedDiagEnabled);
    applyGrid(geDx, d.geDx);
    applyGrid(geCharges, d.geCharges);
    if (txtFooter)
        txtFooter->setText(d.txtFooter);
    applyGrid(geDoctors, d.geDoctors);
    printFrame->showValues(d);
}

// The counterpart of showShared(): a shared control added to one belongs in the other, or its
// edits are lost. Fields of d that have no control keep what the load put there.
void EntryWindow::collectShared(EntryData &d)
{
    patientFrame->collectValues(d);
    memberSections->collectValues(d);
    d.txtAdmDx = txtAdmDx->text();
    if (txtRVS)
        d.txtRVS = txtRVS->text();
    if (txtIllnessCode)
        d.txtIllnessCode = txtIllnessCode->text();
    collectGrid(geDx, d.geDx);
    collectGrid(geCharges, d.geCharges);
    collectGrid(geDoctors, d.geDoctors);
    if (txtFooter)
        d.txtFooter = txtFooter->text();
    printFrame->collectValues(d);
}

// ---------------------------------------------------------------------------------------------
// Commands

void EntryWindow::ensureLoaded()
{
    // If the window shows claim 12 and the session has moved to 15, claim 15 is loaded and
    // replaces everything on the screen.
    if (!loaded_ || loadedId_ != IdNum())
        Form_Load();
}

bool EntryWindow::readyToWrite()
{
    // Comes first, so that entries typed for an earlier claim are not written under a new number.
    ensureLoaded();
    if (loadIncomplete_) {
        ui::Prompt::message(QStringLiteral("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."),
                            kMedicare, ui::Prompt::Icon::Critical);
        return false;
    }
    if (!memberSections->boxesShowTheirRecords(kMedicare))
        return false;
    // A code typed into a grid cell and saved from there (Alt+S) is looked up first.
    if (!ui::settleCodeCells(this))
        return false;
    // Collected last, because settling the code cells may still change the grids.
    collect();
    return true;
}

EntryLogic::Outcome EntryWindow::write(const QString &status, const std::function<EntryLogic::Outcome()> &run)
{
    if (!readyToWrite())
        return EntryLogic::Outcome::Stopped;
    lblStatus->setText(status);
    const EntryLogic::Outcome outcome = run();
    lblStatus->clear();
    // The reload replaces the clerk's entries with the stored claim. The caller still gets Changed
    // and must not go on as if its write had been done.
    if (outcome == EntryLogic::Outcome::Changed)
        Form_Load();
    return outcome;
}

void EntryWindow::closeSaved(const QString &text)
{
    // The text needs a %1 for the claim number: "Claim %1 saved." with " 123 " gives "Claim 123
    // saved."
    ui::reportSaved(text.arg(IdNum().trimmed()));
    // Set before close(), which runs closeEvent() at once.
    CloseWithoutAsking = true;
    close();
}

EntryLogic::Outcome EntryWindow::printing(const std::function<EntryLogic::Outcome()> &run)
{
    const bool before = CloseWithoutAsking;
    CloseWithoutAsking = true;
    const EntryLogic::Outcome outcome = run();
    if (outcome == EntryLogic::Outcome::Printed) {
        if (options_.printOptionsCloseAfterPrint)
            printFrame->hide();
    } else if (outcome != EntryLogic::Outcome::Changed) {
        // Changed is left out on purpose. If an earlier save had left the flag true and the run
        // reloaded the claim, Form_Load() has already set it to false; putting the old true back
        // would let the reloaded claim close without a question.
        CloseWithoutAsking = before;
    }
    return outcome;
}

void EntryWindow::cmdPrintClaim_Click() { printFrame->show(); }

// Nothing is collected here: the printout is given the claim number, not the values on the screen.
void EntryWindow::cmdCharges_Click() { printCharges(this, lblStatus, IdNum()); }

void EntryWindow::cmdUpdateMedicare_Click()
{
    collect();
    EntryData &d = values();
    // On refusal the typed type stays in the boxes unless the logic asks for the claim to be shown
    // again. On success only the code and description are refreshed, so other unsaved entries
    // remain.
    if (!entryLogic().UpdateMedicareType(d)) {
        if (entryLogic().takeShownAgainDue())
            Form_Load();
        return;
    }
    memberSections->txtMedCode->setText(d.txtMedCode);
    memberSections->txtMedDescription->setText(d.txtMedDescription);
}

} // namespace claims::entry
