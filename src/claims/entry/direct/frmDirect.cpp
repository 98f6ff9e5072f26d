// The direct filing screen: its controls over the entry screens' shared sections, the values
// copied to and from them, and the screen's rules and commands over DirectEntryLogic.
#include "claims/entry/direct/frmDirect.h"

#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "platform/suite/Suite.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TypedInput.h"
#include "reports/viewer/frmView3.h"
#include "shared/DoctorGridLayouts.h"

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
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace claims::entry;
using namespace claims::entry::widgets;
using claims::entry::direct::WaiverKind;

namespace {

const QString kMedicare = QStringLiteral("Medicare");
constexpr int kTBDotsTab = 4;
constexpr int kWaiverTab = 5;

QPushButton *entryButton(const QString &text, const QString &name)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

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

frmDirect::frmDirect(const EntrySiteRules &site, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDirect"));
    setWindowTitle(QStringLiteral("Medicare Direct Filing"));
    logic_ = std::make_unique<DirectEntryLogic>(*db::defaultConnection(), site);
    logic_->showReport = [this](const reports::ReportRequest &request) {
        reports::frmView3 view(this);
        static_cast<reports::ReportRequest &>(view) = request;
        view.exec();
    };
    buildUi();
    connectRules();
    // Wide enough for the doctors grid's every column on a 1366-pixel screen.
    ui::resizeWithinScreen(this, QSize(1300, 720));
    ui::loadOnShow(this, QStringLiteral("Medicare Direct Filing"), [this] { return loaded_; }, [this] { Form_Load(); });
}

frmDirect::~frmDirect() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void frmDirect::buildUi()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);
    EntryPatientFrame::Options patientOptions;
    patientOptions.noRelationCaption = QStringLiteral("Self");
    patient = new EntryPatientFrame(patientOptions);
    patient->chkFiled->hide();
    optTBDotsYes = radio(QStringLiteral("Yes"), QStringLiteral("optTBDotsYes"));
    optTBDotsNo = radio(QStringLiteral("No"), QStringLiteral("optTBDotsNo"));
    // The TB-DOTS flag sits in the patient frame's row of options.
    for (QHBoxLayout *row : patient->findChildren<QHBoxLayout *>())
        if (row->indexOf(patient->fraPayOrService) >= 0)
            row->insertWidget(row->indexOf(patient->fraPayOrService), optionsFrame(QStringLiteral("&TBDOTS"), QStringLiteral("fraTBDots"), {optTBDotsYes, optTBDotsNo}));
    root->addWidget(patient);

    stMed = named(new QTabWidget, QStringLiteral("stMed"));
    frmMain[0] = named(new QFrame, idx("frmMain", 0));
    member = std::make_unique<EntryMemberSections>(EntryMemberSections::Options{});
    member->placeStandard(new QGridLayout(frmMain[0]));
    // This screen never shows the admitting membership type's update.
    member->Frame1->hide();
    // Each page scrolls where the screen is too small for it.
    stMed->addTab(scrolled(frmMain[0]), QStringLiteral("&1. Member"));
    stMed->addTab(scrolled(buildDiagnosisTab()), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(scrolled(buildChargesTab()), QStringLiteral("&3. Charges"));
    stMed->addTab(scrolled(buildDoctorsTab()), QStringLiteral("&4. Doctors"));
    stMed->addTab(scrolled(buildTBDotsTab()), QStringLiteral("&5. TB DOTS"));
    stMed->addTab(scrolled(buildWaiverTab()), QStringLiteral("&6. Waiver"));
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());
}

QWidget *frmDirect::buildDiagnosisTab()
{
    QFrame *page = frmMain[1] = named(new QFrame, idx("frmMain", 1));
    auto *l = new QGridLayout(page);
    cmdMedDiag = entryButton(QStringLiteral("&Medical Records Diagnosis"), QStringLiteral("cmdMedDiag"));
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
    l->setRowStretch(1, 1);
    return page;
}

QWidget *frmDirect::buildChargesTab()
{
    QFrame *page = frmMain[2] = named(new QFrame, idx("frmMain", 2));
    auto *l = new QVBoxLayout(page);
    auto *fraCharges = named(new QGroupBox(QStringLiteral("&Actual Charges and Medicare Claim Entry")), QStringLiteral("fraCharges"));
    geCharges = named(new ui::EntryGrid, QStringLiteral("geCharges"));
    (new QHBoxLayout(fraCharges))->addWidget(geCharges);
    l->addWidget(fraCharges, 1);
    return page;
}

QWidget *frmDirect::buildDoctorsTab()
{
    QFrame *page = frmMain[3] = named(new QFrame, idx("frmMain", 3));
    auto *l = new QVBoxLayout(page);
    geDoctors = named(new ui::EntryGrid, QStringLiteral("geDoctors"));
    doctorsPanel = new DoctorsPanel;
    doctorsPanel->setObjectName(QStringLiteral("fraDoctors"));
    doctorsPanel->setTitle(QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    // The ten rows of this screen's grid, edited directly; no doctor order to refill them from.
    doctorsPanel->useFixedGridAlone(*geDoctors, shared::directDoctorGrid(), [] {});
    doctorsPanel->cmdOrder->hide();
    doctorsPanel->cmdServicesEntry->hide();
    doctorsPanel->screenValues = [this] {
        claims::doctors::FixedDoctorsGrid::ScreenValues v;
        v.idNum = IdNum();
        v.caseType = optionIndex(patient->optCase);
        v.days = patient->txtDays->text();
        v.admission = patient->dtpAdm->date();
        v.discharge = patient->dtpDcr->date();
        v.totalFromShares = logic_->site().doctorTotalFromShares;
        return v;
    };
    Command1 = entryButton(QStringLiteral("&Medical Records Procedures"), QStringLiteral("Command1"));
    l->addWidget(doctorsPanel, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Command1);
    l->addLayout(row);
    return page;
}

// Kept only while the screen is open: no operation reads or stores these choices.
QWidget *frmDirect::buildTBDotsTab()
{
    auto *page = named(new QFrame, QStringLiteral("fraTBDotsTab"));
    auto *g = new QGridLayout(page);
    auto options = [](const char *base, std::initializer_list<const char *> captions) {
        QVector<QWidget *> out;
        int i = 0;
        for (const char *c : captions)
            out << radio(QString::fromLatin1(c), idx(base, i++));
        return out;
    };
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
    g->addWidget(box(QStringLiteral("Date of Registration Enrollment"), options("optRegEnrollment", {"Intensive Phase", "Maintenance", "Date of Death"}), dpDeathDate),
                 0, 2, 2, 1);
    g->setRowStretch(3, 1);
    return page;
}

QWidget *frmDirect::buildWaiverTab()
{
    auto *page = named(new QFrame, QStringLiteral("fraWaiverTab"));
    auto *g = new QGridLayout(page);
    txtORNumber = edit(QStringLiteral("txtORNumber"));
    optSingle = {radio(QStringLiteral("Single"), idx("optSingle", 0)), radio(QStringLiteral("Various"), idx("optSingle", 1))};
    txtAmount = edit(QStringLiteral("txtAmount"));
    ui::AmountBox::attach(txtAmount, ui::AmountBox::Options{12, false, QStringLiteral("#######0.00"), false});
    dtTransaction = dateEdit(QStringLiteral("dtTransaction"));
    dtTransaction->installEventFilter(this);
    lstTransDates = named(new QListWidget, QStringLiteral("lstTransDates"));
    cmdDelete = entryButton(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"));
    txtDirectReason = named(new QPlainTextEdit, QStringLiteral("txtDirectReason"));
    txtExaminations = named(new QPlainTextEdit, QStringLiteral("txtExaminations"));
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
    auto *frames = new QHBoxLayout;
    frames->addStretch(1);
    EntryPrintFrame::Options print;
    print.doctorAndSheets = false;
    fraPrint = new EntryPrintFrame(print);
    fraPrint->hide();
    const char *kinds[] = {"Confinement", "Chemotherapy", "CAPD", "Other OPD w/ operation"};
    for (int i = 0; i < 4; ++i)
        optWaiver[i] = radio(QString::fromLatin1(kinds[i]), idx("optWaiver", i));
    cmdPrintWaiver = entryButton(QStringLiteral("&Print"), QStringLiteral("cmdPrintWaiver"));
    cmdClose = entryButton(QStringLiteral("&Cancel"), QStringLiteral("cmdClose"));
    fraWaiver = optionsFrame(QStringLiteral("Waiver Option"), QStringLiteral("fraWaiver"),
                           {optWaiver[0], optWaiver[1], optWaiver[2], optWaiver[3], cmdPrintWaiver, cmdClose});
    fraWaiver->hide();
    frames->addWidget(fraPrint);
    frames->addWidget(fraWaiver);
    v->addLayout(frames);

    auto *row = new QHBoxLayout;
    lblStatus = named(new QLabel, QStringLiteral("lblStatus"));
    cmdSave = entryButton(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdPrintClaim = entryButton(QStringLiteral("&Print Form 2"), QStringLiteral("cmdPrintClaim"));
    cmdWaiver = entryButton(QStringLiteral("Print &Waiver"), QStringLiteral("cmdWaiver"));
    cmdCancel = entryButton(QStringLiteral("&Close"), QStringLiteral("cmdCancel"));
    row->addWidget(lblStatus, 1);
    row->addWidget(cmdSave);
    row->addWidget(cmdPrintClaim);
    row->addWidget(cmdWaiver);
    row->addWidget(cmdCancel);
    v->addLayout(row);
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmDirect::connectRules()
{
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
    patient->cmbType->installEventFilter(this);
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmDirect::cmdSave_Click);
    ui::connect(cmdPrintClaim, &QPushButton::clicked, this, [this] {
        fraWaiver->hide();
        fraPrint->show();
    });
    ui::connect(fraPrint->Command3, &QPushButton::clicked, this, [this] { fraPrint->hide(); });
    ui::connect(fraPrint->cmdPrint, &QPushButton::clicked, this, &frmDirect::cmdPrint_Click);
    ui::connect(cmdWaiver, &QPushButton::clicked, this, [this] {
        fraPrint->hide();
        fraWaiver->show();
    });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { fraWaiver->hide(); });
    ui::connect(cmdPrintWaiver, &QPushButton::clicked, this, &frmDirect::cmdPrintWaiver_Click);
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, &frmDirect::cmdDelete_Click);
    ui::connect(patient->cmbType, &QComboBox::activated, this, [this] {
        // The member number's caption follows the membership type.
        member->lblMemNum->setText(memberNumberCaption(patient->cmbType));
    });
    for (int i = 0; i < 4; ++i)
        ui::connect(optWaiver[i], &QRadioButton::clicked, this, [this, i] { optWaiver_Click(i); });
    for (QRadioButton *o : {optTBDotsYes, optTBDotsNo})
        ui::connect(o, &QRadioButton::clicked, this, [this] { hideTBDotsTab(); });
    for (QRadioButton *o : patient->optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] {
            collect();
            EntryLogic::copyPatientToMember(data_);
            for (int i = 0; i < MemberInfo::BoxCount; ++i)
                if (member->txtMember[i]->text() != data_.txtMember[i])
                    member->txtMember[i]->setText(data_.txtMember[i]);
        });
    member->connectLookups(this, [this] { return patient->optRel[Relation::Self]->isChecked(); }, [this] { return applying_; });
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, [this] {
        // The medical records' final diagnosis into the empty lines.
        frmDiagnosis dialog(this);
        dialog.setIdNum(IdNum().trimmed());
        dialog.exec();
        for (int k = 1; k <= 5; ++k) {
            if (geDx->TextMatrix(k, 2).isEmpty())
                geDx->setTextMatrix(k, 2, dialog.ICD(k));
            if (geDx->TextMatrix(k, 1).isEmpty())
                geDx->setTextMatrix(k, 1, dialog.ICDDesc(k));
        }
    });
    ui::connect(Command1, &QPushButton::clicked, this, [this] {
        frmProcedures dialog(this);
        dialog.setIdNum(IdNum());
        dialog.exec();
    });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
}

void frmDirect::stMed_Click(int index)
{
    for (int i = 0; i < 4; ++i)
        frmMain[i]->setEnabled(i == index);
    if (skipTabFocus_) {
        skipTabFocus_ = false;
        return;
    }
    switch (index) {
    case 0: member->txtMemNumber->setFocus(); break;
    case 1: txtAdmDx->setFocus(); break;
    case 2: geCharges->setFocus(); break;
    case 3: geDoctors->setFocus(); break;
    default: break;
    }
}

void frmDirect::hideTBDotsTab() { stMed->setTabVisible(kTBDotsTab, false); }

void frmDirect::optWaiver_Click(int index)
{
    collect();
    logic_->chooseWaiver(data_, WaiverKind(index));
    showWaiverTab();
}

void frmDirect::addTransactionDate()
{
    const QDate d = dateOf(dtTransaction);
    if (!d.isValid())
        return;
    auto *item = new QListWidgetItem(d.toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, d);
}

void frmDirect::cmdDelete_Click()
{
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked)
            delete lstTransDates->takeItem(i);
}

bool frmDirect::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && watched == dtTransaction) {
            addTransactionDate();
            return true;
        }
        // The type is chosen from its list, never typed.
        if (watched == patient->cmbType && !enter && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Escape)
            return true;
        if (enter && (qobject_cast<QLineEdit *>(watched) || watched == patient->cmbType)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDirect::keyPressEvent(QKeyEvent *event)
{
    if (!widgets::entryWindowKey(this, event))
        QDialog::keyPressEvent(event);
}

void frmDirect::closeEvent(QCloseEvent *event)
{
    if (!widgets::confirmEntryClose(event, CloseWithoutAsking, QStringLiteral("Are you sure to exit?")))
        return;
    loaded_ = false;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmDirect::Form_Load()
{
    ui::placeAtTopCentre(this);
    data_ = DirectEntryData();
    data_.IdNum = IdNum();
    CloseWithoutAsking = false;
    skipTabFocus_ = true;
    lblStatus->clear();
    loadIncomplete_ = !ui::guard(ui::Failure{QStringLiteral("The claim could not be loaded completely. "), kMedicare}, [this] { logic_->load(data_); });

    layoutDiagnosisGrid(geDx, data_.geDx, 6);
    geDx->SetColumnMaxLength(1, 100); // this screen's diagnoses are shorter
    layoutChargesGrid(geCharges, data_.geCharges, false);
    doctorsPanel->DoctorsGrid_Init();
    for (int c = 0; c < data_.geDoctors.Cols(); ++c) {
        geDoctors->setColWidth(c, data_.geDoctors.ColWidth(c));
        geDoctors->SetColumnMaxLength(c, c == 1 ? 4 : c == 6 ? 90 : c == 7 ? 10 : c >= 3 && c <= 5 ? 8 : 0);
    }
    for (QRadioButton *o : optSingle)
        o->setAutoExclusive(true);
    showData(data_);
    // The caption follows the type the load chose.
    member->lblMemNum->setText(memberNumberCaption(patient->cmbType));
    stMed->setCurrentIndex(0);
    stMed_Click(0);
    loaded_ = true;
}

void frmDirect::showWaiverTab()
{
    const auto shape = data_.waiverShape;
    for (QWidget *w : std::initializer_list<QWidget *>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(shape.datesShown);
    lblExams->setVisible(shape.examinationsShown);
    txtExaminations->setVisible(shape.examinationsShown);
    if (ui::AmountBox *amount = ui::AmountBox::of(txtAmount)) {
        if (data_.txtAmount.trimmed().isEmpty())
            amount->clear();
        else
            amount->show(shared::Money::readOrZero(data_.txtAmount));
    }
    txtORNumber->setText(data_.txtORNumber);
    txtExaminations->setPlainText(data_.txtExaminations);
    if (data_.dtTransaction.isValid())
        setDate(dtTransaction, data_.dtTransaction);
    setOption(optWaiver, int(data_.optWaiver));
}

void frmDirect::showData(const DirectEntryData &d)
{
    applying_ = true;
    data_ = d;
    patient->showValues(d);
    patient->showEnables(d);
    // The number of a filing that has none yet is typed by the clerk; a claim's stays.
    patient->txtPatInfo[PatInfo::AdmissionNo]->setReadOnly(!d.openedAsNew);
    patient->txtPatInfo[PatInfo::HospitalNo]->setReadOnly(!d.openedAsNew);
    member->showValues(d);
    setOption(std::array<QRadioButton *, 2>{optTBDotsYes, optTBDotsNo}, d.optTBDots);
    stMed->setTabVisible(kTBDotsTab, d.tbDotsTabVisible);
    stMed->setTabVisible(kWaiverTab, d.waiverTabVisible);
    txtAdmDx->setText(d.txtAdmDx);
    cmdMedDiag->setEnabled(d.cmdMedDiagEnabled);
    applyGrid(geDx, d.geDx);
    applyGrid(geCharges, d.geCharges);
    applyGrid(geDoctors, d.geDoctors);
    txtDirectReason->setPlainText(d.txtDirectReason);
    setOption(optSingle, d.singleOR ? 0 : 1);
    lstTransDates->clear();
    for (const direct::TransactionDate &t : d.lstTransDates) {
        auto *item = new QListWidgetItem(t.date.toString(QStringLiteral("MM/dd/yyyy")), lstTransDates);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(t.ticked ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, t.date);
    }
    fraPrint->showValues(d);
    showWaiverTab();
    applying_ = false;
}

void frmDirect::collect()
{
    DirectEntryData &d = data_;
    patient->collectValues(d);
    member->collectValues(d);
    d.txtAdmDx = txtAdmDx->text();
    collectGrid(geDx, d.geDx);
    collectGrid(geCharges, d.geCharges);
    collectGrid(geDoctors, d.geDoctors);
    d.optTBDots = optTBDotsYes->isChecked() ? YesNo::Yes : YesNo::No;
    d.txtDirectReason = txtDirectReason->toPlainText();
    d.singleOR = !optSingle[1]->isChecked();
    d.txtORNumber = txtORNumber->text();
    d.txtAmount = txtAmount->text();
    d.txtExaminations = txtExaminations->toPlainText();
    d.dtTransaction = dateOf(dtTransaction);
    d.lstTransDates.clear();
    for (int i = 0; i < lstTransDates->count(); ++i)
        d.lstTransDates.append({lstTransDates->item(i)->data(Qt::UserRole).toDate(), lstTransDates->item(i)->checkState() == Qt::Checked});
    fraPrint->collectValues(d);
    const int kind = optionIndex(optWaiver);
    d.optWaiver = WaiverKind(kind < 0 ? int(WaiverKind::OtherOpd) : kind);
}

const DirectEntryData &frmDirect::data()
{
    collect();
    return data_;
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmDirect::stored()
{
    idNum_ = data_.IdNum;
    patient->txtPatInfo[PatInfo::AdmissionNo]->setText(data_.txtPatInfo[PatInfo::AdmissionNo]);
    patient->txtPatInfo[PatInfo::AdmissionNo]->setReadOnly(true);
    patient->txtPatInfo[PatInfo::HospitalNo]->setReadOnly(true);
}

void frmDirect::cmdSave_Click()
{
    if (loadIncomplete_) {
        ui::Prompt::message(QStringLiteral("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."),
                            kMedicare, ui::Prompt::Icon::Critical);
        return;
    }
    collect();
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = logic_->save(data_);
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        return;
    }
    if (outcome == EntryLogic::Outcome::Refused && data_.openedAsNew) {
        patient->txtPatInfo[PatInfo::AdmissionNo]->setFocus();
        return;
    }
    if (outcome != EntryLogic::Outcome::Saved)
        return;
    stored();
    ui::reportSaved(QStringLiteral("Direct filing %1 saved.").arg(IdNum().trimmed()));
    CloseWithoutAsking = true;
    close();
}

void frmDirect::cmdPrint_Click()
{
    if (loadIncomplete_)
        return;
    collect();
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    const EntryLogic::Outcome outcome = logic_->printForm2(data_);
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        return;
    }
    if (outcome == EntryLogic::Outcome::Refused && data_.openedAsNew)
        patient->txtPatInfo[PatInfo::AdmissionNo]->setFocus();
    if (outcome != EntryLogic::Outcome::Printed)
        return;
    stored();
    // Printed: the claim is stored, so closing needs no question.
    CloseWithoutAsking = true;
}

void frmDirect::cmdPrintWaiver_Click()
{
    if (loadIncomplete_)
        return;
    collect();
    lblStatus->setText(QStringLiteral("Loading Waiver..."));
    EntryLogic::Outcome outcome = EntryLogic::Outcome::Stopped;
    try {
        outcome = logic_->printWaiver(data_);
    } catch (const ui::InputRefused &refused) {
        lblStatus->clear();
        stMed->setCurrentIndex(kWaiverTab);
        ui::refuse(txtAmount, refused.message());
        return;
    }
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        return;
    }
    if (outcome == EntryLogic::Outcome::Refused && data_.openedAsNew)
        patient->txtPatInfo[PatInfo::AdmissionNo]->setFocus();
    if (outcome == EntryLogic::Outcome::Printed)
        stored();
}
