// The legacy claim form 2 entry screen: its controls, the values copied to and from them, and
// the screen's rules and commands over EntryLegacyLogic.
#include "claims/entry/legacy/frmOldEntry.h"

#include "claims/entry/ChargesPrintout.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/entry/frmMedType.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusText.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/Numbers.h"
#include "shared/Session.h"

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

const QString kTitle = QStringLiteral("Medicare Data Entry");
const QString kMedicare = QStringLiteral("Medicare");

QPushButton *button(const QString &text, const QString &name)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmOldEntry::frmOldEntry(const EntrySiteRules &site, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOldEntry"));
    setWindowTitle(kTitle);
    logic_ = std::make_unique<EntryLegacyLogic>(*db::defaultConnection(), site);
    buildUi();
    connectRules();
    // Wide enough for the doctors grid's every column on a 1366-pixel screen.
    ui::resizeWithinScreen(this, QSize(1300, 720));
    ui::loadOnShow(this, kTitle, [this] { return loaded_ && loadedId_ == IdNum(); }, [this] { Form_Load(); });
}

frmOldEntry::~frmOldEntry() = default;

// The property has no storage of its own: it is the program's current claim.
QString frmOldEntry::IdNum() const { return shared::session().CurrentIdNum; }
void frmOldEntry::setIdNum(const QString &idNum) { shared::session().CurrentIdNum = idNum; }

// ---------------------------------------------------------------------------------------------
// Layout

void frmOldEntry::buildUi()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(4);
    EntryPatientFrame::Options patient;
    patient.noRelationCaption = QStringLiteral("None");
    patient.ageArrows = true;
    patientFrame = new EntryPatientFrame(patient);
    for (QLineEdit *box : patientFrame->txtPatInfo) {
        box->installEventFilter(this);
        shared::dialogs::upperCaseTyping(box);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{patientFrame->txtDays, patientFrame->cmbType, patientFrame->dtpAdm, patientFrame->dtpDcr,
                                                       patientFrame->dpAdmTime, patientFrame->dpDcrTime})
        w->installEventFilter(this);
    root->addWidget(patientFrame);

    stMed = named(new QTabWidget, QStringLiteral("stMed"));
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i] = named(new QFrame, idx("frmMain", i));
    stMed->addTab(buildMemberTab(), QStringLiteral("&1. Member"));
    stMed->addTab(buildDiagnosisTab(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(buildChargesTab(), QStringLiteral("&3. Charges"));
    stMed->addTab(buildDoctorsTab(), QStringLiteral("&4. Doctors"));
    root->addWidget(stMed, 1);
    root->addWidget(buildCommandBar());
}

QWidget *frmOldEntry::buildMemberTab()
{
    QFrame *page = frmMain[EntryPage::Member];
    memberSections = std::make_unique<EntryMemberSections>(EntryMemberSections::Options{});
    for (QLineEdit *box : memberSections->txtMember)
        box->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{memberSections->txtMemNumber, memberSections->txtEmplrNumber, memberSections->txtMedCode})
        w->installEventFilter(this);
    memberSections->placeStandard(new QGridLayout(page));
    return page;
}

QWidget *frmOldEntry::buildDiagnosisTab()
{
    QFrame *page = frmMain[EntryPage::Diagnosis];
    auto *l = new QGridLayout(page);
    auto *fraAdmDx = named(new QGroupBox(QStringLiteral("&Admission Diagnosis")), QStringLiteral("fraAdmDx"));
    txtAdmDx = edit(QStringLiteral("txtAdmDx"));
    txtAdmDx->installEventFilter(this);
    (new QHBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
    auto *fraDx = named(new QGroupBox(QStringLiteral("&Diagnosis")), QStringLiteral("fraDx"));
    geDx = named(new ui::EntryGrid, QStringLiteral("geDx"));
    (new QHBoxLayout(fraDx))->addWidget(geDx);
    txtIllnessCode = edit(QStringLiteral("txtIllnessCode"));
    txtRVS = edit(QStringLiteral("txtRVS"));
    cmdICDSearch = button(QStringLiteral("&ICD10 Search"), QStringLiteral("cmdICDSearch"));
    cmdMedDiag = button(QStringLiteral("&Medical Records Diagnosis"), QStringLiteral("cmdMedDiag"));
    auto *codes = new QHBoxLayout;
    auto caption = [](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text);
        label->setBuddy(buddy);
        return label;
    };
    codes->addWidget(caption(QStringLiteral("Illness Code"), txtIllnessCode));
    codes->addWidget(txtIllnessCode);
    codes->addWidget(caption(QStringLiteral("Relative Values Scale"), txtRVS));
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

QWidget *frmOldEntry::buildChargesTab()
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

QWidget *frmOldEntry::buildDoctorsTab()
{
    QFrame *page = frmMain[EntryPage::Doctors];
    auto *l = new QVBoxLayout(page);
    geDoctors = named(new ui::EntryGrid, QStringLiteral("geDoctors"));
    doctorsPanel = new DoctorsPanel;
    doctorsPanel->setObjectName(QStringLiteral("doctorsPanel"));
    // The fifteen rows of the earliest forms, edited directly; a new doctor order refills them
    // from the computation's doctor lines.
    doctorsPanel->useFixedGridAlone(*geDoctors, shared::legacyDoctorGrid(), [this] { reloadDoctors(); });
    doctorsPanel->screenValues = [this] {
        claims::doctors::FixedDoctorsGrid::ScreenValues v;
        v.idNum = IdNum();
        v.caseType = optionIndex(patientFrame->optCase);
        v.days = patientFrame->txtDays->text();
        v.admission = patientFrame->dtpAdm->date();
        v.discharge = patientFrame->dtpDcr->date();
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

QWidget *frmOldEntry::buildCommandBar()
{
    auto *bar = new QWidget;
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(0, 0, 0, 0);
    EntryPrintFrame::Options print;
    print.doctorAndSheets = false;
    printFrame = new EntryPrintFrame(print);

    auto *row = new QHBoxLayout;
    lblStatus = named(new QLabel, QStringLiteral("lblStatus"));
    chkMaternity = named(new QCheckBox(QStringLiteral("Maternity Care Package")), QStringLiteral("chkMaternity"));
    cmdCharges = button(QStringLiteral("Print &Charges"), QStringLiteral("cmdCharges"));
    cmdCharges->setToolTip(QStringLiteral("Statement of Accounts"));
    cmdPrintClaim = button(QStringLiteral("&Print Form 2"), QStringLiteral("cmdPrintClaim"));
    cmdPrintClaim->setToolTip(QStringLiteral("Print Form II"));
    cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = button(QStringLiteral("&Close"), QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    row->addWidget(lblStatus, 1);
    row->addWidget(chkMaternity);
    row->addWidget(cmdCharges);
    row->addWidget(cmdPrintClaim);
    row->addWidget(cmdSave);
    row->addWidget(cmdCancel);
    v->addLayout(row);
    // The print options float over the form just above the command row, on the right, so that
    // showing them never pushes the commands out of a small screen.
    ui::floatOver(printFrame, this, [bar](const QSize &panel, const QSize &host) {
        return QPoint(host.width() - panel.width() - 8, bar->geometry().top() - panel.height());
    });
    return bar;
}

// ---------------------------------------------------------------------------------------------
// Rules

void frmOldEntry::connectRules()
{
    EntryPatientFrame &p = *patientFrame;
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmOldEntry::cmdSave_Click);
    ui::connect(cmdPrintClaim, &QPushButton::clicked, this, &frmOldEntry::cmdPrintClaim_Click);
    ui::connect(printFrame->cmdPrint, &QPushButton::clicked, this, &frmOldEntry::cmdPrint_Click);
    ui::connect(printFrame->Command3, &QPushButton::clicked, this, [this] { printFrame->hide(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, &frmOldEntry::cmdCancel_Click);
    ui::connect(cmdCharges, &QPushButton::clicked, this, &frmOldEntry::cmdCharges_Click);
    ui::connect(Command1, &QPushButton::clicked, this, [this] {
        frmProcedures dialog(this);
        dialog.setIdNum(IdNum());
        dialog.exec();
    });
    ui::connect(p.chkFiled, &QCheckBox::clicked, this, [this](bool on) {
        ui::guard(ui::Failure{QStringLiteral("The filed status was not stored: "), kMedicare},
                  [&] { db::defaultConnection()->call(QStringLiteral("Medicare..Medic_UpdatePatientFiledStatus"), {IdNum(), on ? 1 : 0}); });
    });
    ui::connect(p.cmdFindZip, &QPushButton::clicked, this, [this] {
        QLineEdit *zip = patientFrame->txtPatInfo[PatInfo::ZipCode];
        const QString picked = suite::PostalCodeListLib().PickZipCode(zip->text().trimmed(), this);
        if (!picked.isEmpty())
            zip->setText(picked);
    });
    for (auto *o : p.optRel)
        ui::connect(o, &QRadioButton::clicked, this, [this] {
            collect();
            EntryLogic::copyPatientToMember(data_);
            for (int i = 0; i < MemberInfo::BoxCount; ++i)
                if (memberSections->txtMember[i]->text() != data_.txtMember[i])
                    memberSections->txtMember[i]->setText(data_.txtMember[i]);
        });
    ui::connect(geCharges, &ui::EntryGrid::CellChanged, this, [this] { geCharges_CellChanged(); });
    ui::connect(stMed, &QTabWidget::currentChanged, this, [this](int i) { stMed_Click(i); });
    connectDiagnosisRules();
    connectMemberRules();
}

void frmOldEntry::connectDiagnosisRules()
{
    ui::connect(geDx, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        if (key == 13)
            geDx_DescribeCode(true);
    });
    ui::connect(geDx, &ui::EntryGrid::LeaveCell, this, [this] { geDx_DescribeCode(false); });
    ui::connect(cmdICDSearch, &QPushButton::clicked, this, [this] {
        suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
        if (!finder.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), this))
            return;
        const int row = geDx->Row();
        geDx->setTextMatrix(row, 2, finder.clsICD().ICDCode);
        const db::Recordset rs = db::defaultConnection()->call(QStringLiteral("Medicare..Medic_GetICDDescription"), {finder.clsICD().ICDCode.trimmed()});
        geDx->setTextMatrix(row, 1, rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description")));
        geDx->setRow(5);
    });
    ui::connect(cmdMedDiag, &QPushButton::clicked, this, [this] {
        // The medical records' final diagnosis: codes into lines 1 to 5 while the grid has none,
        // the written diagnosis cut into lines.
        frmDiagnosis dialog(this);
        dialog.setIdNum(IdNum().trimmed());
        dialog.exec();
        collect();
        if (!EntryLogic::WithICDCode(data_.geDx))
            for (int k = 1; k <= 5; ++k)
                data_.geDx.setTextMatrix(k, 2, dialog.ICD(k));
        const EntrySiteRules &site = logic_->site();
        if (!site.noPatientHistory) {
            if (site.diagnosisWithIcd)
                EntryLogic::FillDiagnosisGridWithICD(data_, dialog.Diag1());
            else
                EntryLogic::FillDiagnosisGrid(data_, dialog.Diag1());
        }
        if (site.historyAfterDiagnosisDialog)
            ui::guard(ui::Failure{QStringLiteral("The patient's history could not be read: "), kMedicare}, [this] { logic_->GetPatientHistory(data_); });
        applyGrid(geDx, data_.geDx);
    });
}

// A code typed into a line without a diagnosis takes its description (Enter also writes the code
// upper-cased); a line that has a diagnosis, or an unknown code, is left as it is.
void frmOldEntry::geDx_DescribeCode(bool byEnter)
{
    const int row = geDx->Row();
    if (geDx->Col() != 2 || !geDx->TextMatrix(row, 1).trimmed().isEmpty() || geDx->TextMatrix(row, 2).trimmed().isEmpty())
        return;
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.ValidateICDCode(geDx->TextMatrix(row, 2).toUpper(), QStringLiteral("Diagnosis"), this))
        return;
    geDx->setTextMatrix(row, 1, finder.clsICD().Description);
    if (byEnter)
        geDx->setEditText(geDx->EditText().trimmed().toUpper());
}

void frmOldEntry::connectMemberRules()
{
    EntryMemberSections &m = *memberSections;
    ui::connect(m.cmdUpdateMedicare, &QPushButton::clicked, this, &frmOldEntry::cmdUpdateMedicare_Click);
    ui::connect(m.cmdHelp, &QPushButton::clicked, this, [this] {
        frmMedType picker(this);
        picker.setSelfChosen([this] { return patientFrame->optRel[Relation::Self]->isChecked(); });
        picker.exec();
        if (picker.PHICCode().trimmed().isEmpty())
            return;
        memberSections->txtMedCode->setText(picker.PHICCode());
        memberSections->txtMedDescription->setText(picker.PHICDescription());
        cmdUpdateMedicare_Click();
    });
    m.connectLookups(this, [this] { return patientFrame->optRel[Relation::Self]->isChecked(); }, [this] { return applying_; });
    ui::connect(patientFrame->cmbType, &QComboBox::activated, this, [this] {
        // The member number's caption follows the membership type.
        memberSections->lblMemNum->setText(memberNumberCaption(patientFrame->cmbType));
    });
}

void frmOldEntry::reloadDoctors()
{
    collect();
    EntryLegacyLogic::DoctorsGrid_Init(data_.geDoctors);
    logic_->LoadDoctorInfo(data_);
    geDoctors->ClearGrid();
    doctorsPanel->DoctorsGrid_Init();
    applyGrid(geDoctors, data_.geDoctors);
}

void frmOldEntry::stMed_Click(int index)
{
    for (int i = 0; i < EntryPage::Count; ++i)
        frmMain[i]->setEnabled(i == index);
    if (skipTabFocus_) {
        skipTabFocus_ = false;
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

void frmOldEntry::geCharges_CellChanged()
{
    if (applying_)
        return;
    collect();
    EntryLogic::recomputeCharges(data_, logic_->site());
    applying_ = true;
    applyGrid(geCharges, data_.geCharges);
    applying_ = false;
}

bool frmOldEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        QComboBox *type = patientFrame->cmbType;
        // The type is chosen from its list, never typed; Enter moves on.
        if (watched == type && !enter && !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Escape)
            return true;
        if (enter && watched == txtAdmDx) {
            geDx->setFocus();
            return true;
        }
        if (enter) {
            if (watched == memberSections->txtMemNumber && memberSections->txtMemNumber->isModified()) {
                memberSections->txtMemNumber->setModified(false);
                memberSections->lookUpMember();
            }
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOldEntry::keyPressEvent(QKeyEvent *event)
{
    if (!widgets::entryWindowKey(this, event))
        QDialog::keyPressEvent(event);
}

void frmOldEntry::closeEvent(QCloseEvent *event)
{
    if (!widgets::confirmEntryClose(event, CloseWithoutAsking, QStringLiteral("Are you sure to exit?")))
        return;
    loaded_ = false;
    QDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmOldEntry::Form_Load()
{
    ui::placeAtTopCentre(this);
    data_ = EntryLegacyData();
    data_.IdNum = IdNum();
    CloseWithoutAsking = false;
    skipTabFocus_ = true;
    lblStatus->clear();
    printFrame->hide();
    loadIncomplete_ = !ui::guard(ui::Failure{QStringLiteral("The claim could not be loaded completely. "), kMedicare}, [this] { logic_->load(data_); });

    layoutDiagnosisGrid(geDx, data_.geDx, 20);

    layoutChargesGrid(geCharges, data_.geCharges, data_.chargesRow1Locked);
    doctorsPanel->DoctorsGrid_Init();

    showData(data_);
    // The caption follows the type the load chose.
    memberSections->lblMemNum->setText(memberNumberCaption(patientFrame->cmbType));
    stMed->setCurrentIndex(0);
    stMed_Click(0);
    loaded_ = true;
    loadedId_ = IdNum();
}

void frmOldEntry::showData(const EntryLegacyData &d)
{
    applying_ = true;
    data_ = d;
    patientFrame->showValues(d);
    patientFrame->showEnables(d);
    memberSections->showValues(d);
    txtAdmDx->setText(d.txtAdmDx);
    txtRVS->setText(d.txtRVS);
    txtIllnessCode->setText(d.txtIllnessCode);
    cmdMedDiag->setEnabled(d.cmdMedDiagEnabled);
    applyGrid(geDx, d.geDx);
    applyGrid(geCharges, d.geCharges);
    txtFooter->setText(d.txtFooter);
    applyGrid(geDoctors, d.geDoctors);
    printFrame->showValues(d);
    chkMaternity->setChecked(d.chkMaternity);
    applying_ = false;
}

void frmOldEntry::collect()
{
    EntryLegacyData &d = data_;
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
    printFrame->collectValues(d);
    d.chkMaternity = chkMaternity->isChecked();
}

const EntryLegacyData &frmOldEntry::data()
{
    collect();
    return data_;
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmOldEntry::ensureLoaded()
{
    if (!loaded_ || loadedId_ != IdNum())
        Form_Load();
}

bool frmOldEntry::readyToWrite()
{
    ensureLoaded();
    if (loadIncomplete_) {
        ui::Prompt::message(QStringLiteral("This claim was not loaded completely, so it is not saved. Close this window and open the claim again."),
                            kMedicare, ui::Prompt::Icon::Critical);
        return false;
    }
    collect();
    return true;
}

void frmOldEntry::cmdSave_Click()
{
    if (!readyToWrite())
        return;
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = logic_->save(data_);
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        return;
    }
    if (outcome != EntryLogic::Outcome::Saved)
        return;
    ui::reportSaved(QStringLiteral("Claim form 2 of %1 saved.").arg(IdNum().trimmed()));
    CloseWithoutAsking = true;
    close();
}

void frmOldEntry::cmdPrintClaim_Click() { printFrame->show(); }

void frmOldEntry::cmdPrint_Click()
{
    if (!readyToWrite())
        return;
    CloseWithoutAsking = true;
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const EntryLogic::Outcome outcome = logic_->print(data_);
    lblStatus->clear();
    if (outcome == EntryLogic::Outcome::Changed) {
        Form_Load();
        CloseWithoutAsking = true;
        return;
    }
    if (outcome == EntryLogic::Outcome::Printed)
        printFrame->hide();
}

void frmOldEntry::cmdCharges_Click() { claims::entry::printCharges(this, lblStatus, IdNum()); }

void frmOldEntry::cmdUpdateMedicare_Click()
{
    collect();
    if (!logic_->UpdateMedicareType(data_))
        return;
    memberSections->txtMedCode->setText(data_.txtMedCode);
    memberSections->txtMedDescription->setText(data_.txtMedDescription);
}

void frmOldEntry::cmdCancel_Click() { close(); }
