// The direct filing screen: its controls over the entry screens' shared sections, the values
// copied to and from them, and the screen's rules and commands over DirectEntryLogic.
#include "claims/entry/direct/frmDirect.h"

#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "reports/viewer/frmView3.h"
#include "shared/DoctorGridLayouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace claims::entry;
using namespace claims::entry::widgets;
using claims::entry::direct::WaiverKind;

namespace {

const QString kMedicare = QStringLiteral("Medicare");
// Tab positions count from 0 in the order of the constructor's addTab() calls: Member is 0, TB
// DOTS 4, Waiver 5. A page added ahead of these two moves them, and both constants must follow.
constexpr int kTBDotsTab = 4;
constexpr int kWaiverTab = 5;

// The widgets become children of the box, which then owns them. Auto-exclusive radio buttons in Qt
// exclude only siblings under one parent, so each frame made here is a choice of its own.
QGroupBox *optionsFrame(const QString &title, const QString &name, std::initializer_list<QWidget *> items)
{
    auto *box = named(new QGroupBox(title), name);
    auto *l = new QHBoxLayout(box);
    l->setContentsMargins(6, 2, 6, 2);
    for (QWidget *w : items)
        l->addWidget(w);
    return box;
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// The order of the steps matters. The pages are added in tab order because the tab constants
// depend on it, and the event filters and connections come after the pages and the command bar,
// since they need the controls those builders create.
frmDirect::frmDirect(const EntrySiteRules &site, QWidget *parent)
    : EntryWindowOf({.objectName = QStringLiteral("frmDirect"),
                     .title = QStringLiteral("Medicare Direct Filing"),
                     .closeQuestion = QStringLiteral("Are you sure to exit?"),
                     // wide enough for the doctors grid's every column on a 1366-pixel screen
                     .preferredSize = QSize(1300, 720),
                     .ownClaim = true,
                     .placeAtTop = true,
                     .enterLooksUpMember = false,
                     .memberCaptionFollowsType = true,
                     .patientChargesComputed = false,
                     .diagnosisRows = 6,
                     .finalDiagnosisCaption = {},
                     .printOptionsCloseAfterPrint = false},
                    site, parent)
{
    // The logic asks for a report through this callback and so needs no window of its own. The
    // request is copied into the viewer's request part before exec(), which returns only when the
    // clerk closes the report.
    logic_->showReport = [this](const reports::ReportRequest &request) {
        reports::frmView3 view(this);
        static_cast<reports::ReportRequest &>(view) = request;
        view.exec();
    };
    EntryPatientFrame::Options patientOptions;
    patientOptions.noRelationCaption = QStringLiteral("Self");
    auto *patientBox = new EntryPatientFrame(patientOptions);
    patientBox->chkFiled->hide();
    // The pair goes into the row that holds fraPayOrService, just before it. indexOf() gives -1
    // for a row without that frame, and such rows are passed over.
    optTBDotsYes = radio(QStringLiteral("Yes"), QStringLiteral("optTBDotsYes"));
    optTBDotsNo = radio(QStringLiteral("No"), QStringLiteral("optTBDotsNo"));
    // The TB-DOTS flag sits in the patient frame's row of options.
    for (QHBoxLayout *row : patientBox->findChildren<QHBoxLayout *>())
        if (row->indexOf(patientBox->fraPayOrService) >= 0)
            row->insertWidget(row->indexOf(patientBox->fraPayOrService), optionsFrame(QStringLiteral("&TBDOTS"), QStringLiteral("fraTBDots"), {optTBDotsYes, optTBDotsNo}));
    buildFrame(patientBox);
    // Each page scrolls where the screen is too small for it.
    stMed->addTab(scrolled(buildMemberTab()), QStringLiteral("&1. Member"));
    // This screen never shows the admitting membership type's update.
    memberSections->Frame1->hide();
    stMed->addTab(scrolled(buildDiagnosisTab()), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(scrolled(buildChargesTab(false)), QStringLiteral("&3. Charges"));
    // The ten rows of this screen's grid, edited directly; no doctor order to refill them from.
    stMed->addTab(scrolled(buildDoctorsTab(shared::directDoctorGrid())), QStringLiteral("&4. Doctors"));
    doctorsPanel->setObjectName(QStringLiteral("fraDoctors"));
    doctorsPanel->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    doctorsPanel->cmdOrder->hide();
    doctorsPanel->cmdServicesEntry->hide();
    stMed->addTab(scrolled(buildTBDotsTab()), QStringLiteral("&5. TB DOTS"));
    stMed->addTab(scrolled(buildWaiverTab()), QStringLiteral("&6. Waiver"));
    placeTabsAndCommands(buildCommandBar());
    // findChildren() sees only boxes already inside the window, so this follows the placing of the
    // pages and commands. A line edit added later would get no filter from here.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    watchKeys({patientFrame->cmbType});
    connectSharedRules();
    // Connects buttons and options made by the tab and command bar builders, so it cannot move
    // ahead of them.
    connectRules();
    finishSetup();
}

frmDirect::~frmDirect() = default;

// ---------------------------------------------------------------------------------------------
// Layout

QWidget *frmDirect::buildDiagnosisTab()
{
    QFrame *page = frmMain[EntryPage::Diagnosis];
    auto *l = new QGridLayout(page);
    cmdMedDiag = button(QStringLiteral("&Medical Records Diagnosis"), QStringLiteral("cmdMedDiag"));
    auto *fraDx = named(new QGroupBox(QStringLiteral("&Diagnosis")), QStringLiteral("fraDx"));
    geDx = named(new ui::EntryGrid, QStringLiteral("geDx"));
    (new QHBoxLayout(fraDx))->addWidget(geDx);
    auto *fraAdmDx = named(new QGroupBox(QStringLiteral("&Admission Diagnosis")), QStringLiteral("fraAdmDx"));
    txtAdmDx = edit(QStringLiteral("txtAdmDx"));
    (new QHBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdMedDiag);
    l->addLayout(row, 0, 0);
    l->addWidget(fraDx, 1, 0);
    l->addWidget(fraAdmDx, 2, 0);
    // The row with the diagnosis grid takes the spare height; the button and the admission
    // diagnosis keep theirs.
    l->setRowStretch(1, 1);
    return page;
}

// Kept only while the screen is open: no operation reads or stores these choices.
QWidget *frmDirect::buildTBDotsTab()
{
    auto *page = named(new QFrame, QStringLiteral("fraTBDotsTab"));
    auto *g = new QGridLayout(page);
    // Makes one radio button per caption, numbered from 0 in caption order through idx(), so
    // changing the order of the captions also changes which object name each one gets.
    auto options = [](const char *base, std::initializer_list<const char *> captions) {
        QVector<QWidget *> out;
        int i = 0;
        for (const char *c : captions)
            out << radio(QString::fromLatin1(c), idx(base, i++));
        return out;
    };
    // Puts each set of options under its own group box, so the three categories are separate
    // groups. The extra field goes below the last option, which is why the caption it belongs to
    // must be last in its list.
    auto box = [](const QString &title, const QVector<QWidget *> &items, QWidget *extra = nullptr) {
        auto *b = new QGroupBox(title);
        auto *v = new QVBoxLayout(b);
        for (QWidget *w : items)
            v->addWidget(w);
        if (extra)
            v->addWidget(extra);
        return b;
    };
    auto *txtExtraPulmonary = edit(QStringLiteral("txtExtraPulmonary"));
    // The visible caption belongs to a radio button, not to a label tied to this box, so the box
    // needs a name of its own for screen readers.
    txtExtraPulmonary->setAccessibleName(QStringLiteral("Extra-Pulmonary Site"));
    g->addWidget(box(QStringLiteral("Classification of TB"), options("optClassTB", {"Pulmonary", "Extra-Pulmonary Site:"}), txtExtraPulmonary), 0, 0);
    g->addWidget(box(QStringLiteral("Type of Patient"),
                     options("optPatientType", {"New", "Relapse", "Trans. In", "Result After Default(RAD)", "Failure", "Other"})),
                 0, 1, 2, 1);
    auto *category = new QGroupBox(QStringLiteral("Category"));
    {
        auto *h = new QHBoxLayout(category);
        h->addWidget(box(QStringLiteral("I. 6-8CC (2HRZE/4HR)"),
                         options("optCategory1", {"New Case", "Smear (+)", "2. Seriously", "2.1 Smear(-) MA or FA Radiographic lesion", "2.2 Extra-pulmonary"})));
        h->addWidget(box(QStringLiteral("II.  8CC (2HRZES/5HRE)"), options("optCategory2", {"Relapse", "Failure", "Return After Default (RAD)", "Other (smear +)"})));
        h->addWidget(box(QStringLiteral("III.  8CC (2HRZ/HR)"),
                         options("optCategory3", {"New Case", "1. Smear (-) Minimal", "2. Extra-pulmonary not seriously III"})));
    }
    g->addWidget(category, 2, 0, 1, 3);
    auto *dpDeathDate = dateEdit(QStringLiteral("dpDeathDate"));
    dpDeathDate->setAccessibleName(QStringLiteral("Date of Death")); // the option it stands under
    g->addWidget(box(QStringLiteral("Date of Registration Enrollment"), options("optRegEnrollment", {"Intensive Phase", "Maintenance", "Date of Death"}), dpDeathDate),
                 0, 2, 2, 1);
    // Row 3 holds nothing and takes the spare height, which keeps the groups together at the top.
    g->setRowStretch(3, 1);
    return page;
}

QWidget *frmDirect::buildWaiverTab()
{
    auto *page = named(new QFrame, QStringLiteral("fraWaiverTab"));
    auto *g = new QGridLayout(page);
    txtORNumber = edit(QStringLiteral("txtORNumber"));
    // Index 0 is Single and 1 is Various. showData() and collect() rely on these positions.
    optSingle = {radio(QStringLiteral("Single"), idx("optSingle", 0)), radio(QStringLiteral("Various"), idx("optSingle", 1))};
    txtAmount = edit(QStringLiteral("txtAmount"));
    // The amount handling is attached to the plain line edit; showWaiverTab() finds it again
    // through AmountBox::of() to show or clear the amount.
    ui::AmountBox::attach(txtAmount, ui::AmountBox::Options{12, false, QStringLiteral("#######0.00"), false});
    dtTransaction = dateEdit(QStringLiteral("dtTransaction"));
    // The constructor's loop installs the filter on line edits only, so the date box gets its own
    // here. enterKey() compares the watched object with this one.
    dtTransaction->installEventFilter(this);
    lstTransDates = named(new QListWidget, QStringLiteral("lstTransDates"));
    cmdDelete = button(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"));
    txtDirectReason = named(new QPlainTextEdit, QStringLiteral("txtDirectReason"));
    txtExaminations = named(new QPlainTextEdit, QStringLiteral("txtExaminations"));
    // This label and lblExams are kept as members, unlike the other labels on the page, because
    // showWaiverTab() hides them together with their fields.
    lblTransaction = buddyLabel(QStringLiteral("Date of Transaction:"), dtTransaction);
    lblTransaction->setObjectName(QStringLiteral("lblTransaction"));
    lblExams = buddyLabel(QStringLiteral("Examination/s:"), txtExaminations);
    lblExams->setObjectName(QStringLiteral("lblExams"));
    g->addWidget(buddyLabel(QStringLiteral("OR Number:"), txtORNumber), 0, 0);
    g->addWidget(txtORNumber, 0, 1);
    g->addWidget(optionsFrame(QStringLiteral("OR Type"), QStringLiteral("fraORType"), {optSingle[0], optSingle[1]}), 0, 2);
    g->addWidget(buddyLabel(QStringLiteral("Amount:"), txtAmount), 1, 0);
    g->addWidget(txtAmount, 1, 1);
    g->addWidget(lblTransaction, 2, 0);
    g->addWidget(dtTransaction, 2, 1);
    g->addWidget(lstTransDates, 3, 1, 2, 1);
    g->addWidget(cmdDelete, 3, 2, Qt::AlignTop);
    g->addWidget(buddyLabel(QStringLiteral("Reason/s for Direct Filing:"), txtDirectReason), 0, 3);
    g->addWidget(txtDirectReason, 1, 3, 2, 1);
    g->addWidget(lblExams, 3, 3);
    g->addWidget(txtExaminations, 4, 3);
    g->setColumnStretch(3, 1);
    return page;
}

QWidget *frmDirect::buildCommandBar()
{
    auto *bar = new QWidget;
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);
    EntryPrintFrame::Options print;
    print.doctorAndSheets = false;
    printFrame = new EntryPrintFrame(print);
    printFrame->hide();
    // The captions stand in the numeric order of WaiverKind, because a button's index is cast
    // straight to the enum: button 2, "CAPD", becomes WaiverKind::Capd. A change of order here
    // needs the same change in the enum.
    const char *kinds[] = {"Confinement", "Chemotherapy", "CAPD", "Other OPD w/ operation"};
    for (int i = 0; i < 4; ++i)
        optWaiver[i] = radio(QString::fromLatin1(kinds[i]), idx("optWaiver", i));
    cmdPrintWaiver = button(QStringLiteral("&Print"), QStringLiteral("cmdPrintWaiver"));
    cmdClose = button(QStringLiteral("&Cancel"), QStringLiteral("cmdClose"));
    fraWaiver = optionsFrame(QStringLiteral("Waiver Option"), QStringLiteral("fraWaiver"),
                           {optWaiver[0], optWaiver[1], optWaiver[2], optWaiver[3], cmdPrintWaiver, cmdClose});
    fraWaiver->hide();

    auto *row = new QHBoxLayout;
    makeCommandButtons(false);
    cmdWaiver = button(QStringLiteral("Print &Waiver"), QStringLiteral("cmdWaiver"));
    row->addWidget(lblStatus, 1);
    row->addWidget(cmdSave);
    row->addWidget(cmdPrintClaim);
    row->addWidget(cmdWaiver);
    row->addWidget(cmdCancel);
    v->addLayout(row);
    // Both frames float above the same command bar, so the code that opens one hides the other
    // first.
    floatAboveCommands(printFrame, bar);
    floatAboveCommands(fraWaiver, bar);
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmDirect::connectRules()
{
    // Opening the waiver options closes the print options; cmdPrintClaim_Click() does the reverse.
    ui::connect(cmdWaiver, &QPushButton::clicked, this, [this] {
        printFrame->hide();
        fraWaiver->show();
    });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { fraWaiver->hide(); });
    ui::connect(cmdPrintWaiver, &QPushButton::clicked, this, &frmDirect::cmdPrintWaiver_Click);
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmDirect::cmdDelete_Click);
    // clicked() is emitted for the clerk's click but not when code checks a button, so setting the
    // option in showWaiverTab() does not start optWaiver_Click() again.
    for (int i = 0; i < 4; ++i)
        ui::connect(optWaiver[i], &QRadioButton::clicked, this, [this, i] { optWaiver_Click(i); });
    for (QRadioButton *o : {optTBDotsYes, optTBDotsNo})
        ui::connect(o, &QRadioButton::clicked, this, [this] { hideTBDotsTab(); });
}

void frmDirect::cmdPrintClaim_Click()
{
    fraWaiver->hide();
    printFrame->show();
}

// Hiding a tab keeps its index, so the Waiver page stays at 5. showData() sets the visibility anew
// from the loaded data.
void frmDirect::hideTBDotsTab() { stMed->setTabVisible(kTBDotsTab, false); }

void frmDirect::optWaiver_Click(int index)
{
    // The screen is read into data_ first because showWaiverTab() writes data_ back over the same
    // boxes. Without this step, an amount or OR number typed since the last collect() would be
    // replaced by the older value.
    collect();
    logic_->chooseWaiver(data_, WaiverKind(index));
    showWaiverTab();
}

void frmDirect::addTransactionDate()
{
    // An invalid date adds nothing. A date already listed is not looked for, so entering it twice
    // gives two rows, and both count as sessions on the waiver.
    const QDate d = dateOf(dtTransaction);
    if (!d.isValid())
        return;
    auto *item = new QListWidgetItem(d.toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item whose check state has been set, so the unticked state
    // has to be given explicitly.
    item->setCheckState(Qt::Unchecked);
    // The date itself travels with the item, so collect() reads it back without parsing the
    // displayed text.
    item->setData(Qt::UserRole, d);
}

void frmDirect::cmdDelete_Click()
{
    // Runs from the last row up because takeItem() shifts the later rows. Going forward with rows
    // 1 and 2 ticked, removing row 1 would move the other to 1 and the loop would pass it by.
    // takeItem() also gives up ownership, hence the delete.
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked)
            delete lstTransDates->takeItem(i);
}

bool frmDirect::enterKey(QObject *watched)
{
    // Enter has a meaning of its own only in the transaction date box, where it adds the date and
    // returns true; for any other object the answer is false.
    if (watched != dtTransaction)
        return false;
    addTransactionDate();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmDirect::layoutGrids()
{
    // The shared layout runs first, so the limits and widths set below are the ones that remain.
    EntryWindow::layoutGrids();
    geDx->SetColumnMaxLength(1, 100); // this screen's diagnoses are shorter
    for (int c = 0; c < data_.geDoctors.Cols(); ++c) {
        geDoctors->setColWidth(c, data_.geDoctors.ColWidth(c));
        // The length passed is 4 for column 1, 8 for columns 3 to 5, 90 for column 6, 10 for
        // column 7 and 0 for the others.
        geDoctors->SetColumnMaxLength(c, c == 1 ? 4 : c == 6 ? 90 : c == 7 ? 10 : c >= 3 && c <= 5 ? 8 : 0);
    }
    // Picking one OR type must clear the other, since collect() looks only at the second button to
    // tell them apart.
    for (QRadioButton *o : optSingle)
        o->setAutoExclusive(true);
}


// Works from data_ and not from the controls, so data_ must be current before the call: showData()
// assigns it and optWaiver_Click() collects into it.
void frmDirect::showWaiverTab()
{
    const auto shape = data_.waiverShape;
    // The list type is spelled out because the controls have different pointer types, from which a
    // plain braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(shape.datesShown);
    lblExams->setVisible(shape.examinationsShown);
    txtExaminations->setVisible(shape.examinationsShown);
    if (ui::AmountBox *amount = ui::AmountBox::of(txtAmount)) {
        // A blank amount is shown as blank. Passing it through readOrZero() would put a zero in
        // the box, and the waiver print would no longer refuse it as missing.
        if (data_.txtAmount.trimmed().isEmpty())
            amount->clear();
        else
            amount->show(shared::Money::readOrZero(data_.txtAmount));
    }
    txtORNumber->setText(data_.txtORNumber);
    txtExaminations->setPlainText(data_.txtExaminations);
    // Without a valid date in data_, the picker keeps the date it shows.
    if (data_.dtTransaction.isValid())
        setDate(dtTransaction, data_.dtTransaction);
    setOption(optWaiver, int(data_.optWaiver));
}

void frmDirect::showData(const DirectEntryData &d)
{
    // applying_ stays true for the whole fill and gets its earlier value back on every way out, an
    // exception included.
    const QScopedValueRollback<bool> applying(applying_, true);
    // Copied before anything is shown, because showWaiverTab() at the end reads data_ and not the
    // argument.
    data_ = d;
    showShared(d);
    // The number of a filing that has none yet is typed by the clerk; a claim's stays.
    patient->txtPatInfo[PatInfo::AdmissionNo]->setReadOnly(!d.openedAsNew);
    patient->txtPatInfo[PatInfo::HospitalNo]->setReadOnly(!d.openedAsNew);
    setOption(std::array<QRadioButton *, 2>{optTBDotsYes, optTBDotsNo}, d.optTBDots);
    stMed->setTabVisible(kTBDotsTab, d.tbDotsTabVisible);
    stMed->setTabVisible(kWaiverTab, d.waiverTabVisible);
    txtDirectReason->setPlainText(d.txtDirectReason);
    setOption(optSingle, d.singleOR ? 0 : 1);
    // Emptied first, or showing a second claim would add its dates below those of the first.
    lstTransDates->clear();
    for (const direct::TransactionDate &t : d.lstTransDates) {
        auto *item = new QListWidgetItem(t.date.toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(t.ticked ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, t.date);
    }
    showWaiverTab();
}

void frmDirect::collect()
{
    DirectEntryData &d = data_;
    collectShared(d);
    // With neither button chosen the flag counts as No; in the same way an unchosen OR type below
    // counts as Single.
    d.optTBDots = optTBDotsYes->isChecked() ? YesNo::Yes : YesNo::No;
    d.txtDirectReason = txtDirectReason->toPlainText();
    d.singleOR = !optSingle[1]->isChecked();
    d.txtORNumber = txtORNumber->text();
    d.txtAmount = txtAmount->text();
    d.txtExaminations = txtExaminations->toPlainText();
    d.dtTransaction = dateOf(dtTransaction);
    // Rebuilt from the list widget on each call, in row order and with the ticks, so dates added
    // or deleted on the screen reach data_ only here.
    d.lstTransDates.clear();
    for (int i = 0; i < lstTransDates->count(); ++i)
        d.lstTransDates.append({lstTransDates->item(i)->data(Qt::UserRole).toDate(), lstTransDates->item(i)->checkState() == Qt::Checked});
    // A negative index means no waiver option is chosen, and the kind then falls back to OtherOpd.
    const int kind = optionIndex(optWaiver);
    d.optWaiver = WaiverKind(kind < 0 ? int(WaiverKind::OtherOpd) : kind);
}

// ---------------------------------------------------------------------------------------------
// Commands

bool frmDirect::stored(EntryLogic::Outcome outcome, EntryLogic::Outcome done)
{
    // The common ending of save, form print and waiver print: each passes the outcome that counts
    // as success for it, and the return value says whether it was reached.
    QLineEdit *number = patientFrame->txtPatInfo[PatInfo::AdmissionNo];
    // A refused new filing sends the clerk to Admission No., which can be edited only while the
    // filing has no stored claim.
    if (outcome == EntryLogic::Outcome::Refused && data_.openedAsNew)
        number->setFocus();
    if (outcome != done)
        return false;
    // From here on the window stands for the stored claim, so both ids take its number and the two
    // number boxes are locked, as showData() does for an existing claim.
    idNum_ = loadedId_ = data_.IdNum;
    number->setText(data_.txtPatInfo[PatInfo::AdmissionNo]);
    number->setReadOnly(true);
    patientFrame->txtPatInfo[PatInfo::HospitalNo]->setReadOnly(true);
    return true;
}

void frmDirect::cmdSave_Click()
{
    const EntryLogic::Outcome outcome = write(QStringLiteral("Saving Entries..."), [this] { return logic_->save(data_); });
    // The window closes only after a completed save; with any other outcome it stays open with the
    // entries.
    if (stored(outcome, EntryLogic::Outcome::Saved))
        closeSaved(QStringLiteral("Direct filing %1 saved."));
}

void frmDirect::cmdPrint_Click()
{
    const EntryLogic::Outcome outcome =
        write(QStringLiteral("Generating Form II..."), [this] { return printing([this] { return logic_->printForm2(data_); }); });
    // The result is not needed, because the screen stays open after printing. The call is made for
    // its effect: a printed filing has its number fixed just as a saved one does.
    stored(outcome, EntryLogic::Outcome::Printed);
}

void frmDirect::cmdPrintWaiver_Click()
{
    const EntryLogic::Outcome outcome = write(QStringLiteral("Loading Waiver..."), [this] {
        // The refusal is caught inside the action, so write() gets an ordinary outcome back
        // instead of an exception passing through it.
        try {
            return logic_->printWaiver(data_);
        } catch (const ui::InputRefused &refused) {
            lblStatus->clear();
            // The Waiver page comes to the front before the message, so the amount box it concerns
            // is in view.
            stMed->setCurrentIndex(kWaiverTab);
            ui::refuse(txtAmount, refused.message());
            // Stopped is neither Refused nor Printed, so stored() returns false without moving the
            // focus from the amount to Admission No.
            return EntryLogic::Outcome::Stopped;
        }
    });
    stored(outcome, EntryLogic::Outcome::Printed);
}
