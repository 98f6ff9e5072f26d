// The legacy claim form 2 entry screen: its controls, the values copied to and from them, and
// the screen's rules and commands over EntryLegacyLogic.
#include "claims/entry/legacy/frmOldEntry.h"

#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntryWidgets.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/Guard.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/dialogs/PickerGrid.h"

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

frmOldEntry::frmOldEntry(const EntrySiteRules &site, QWidget *parent)
    : EntryWindowOf({.objectName = QStringLiteral("frmOldEntry"),
                     .title = kTitle,
                     .closeQuestion = QStringLiteral("Are you sure to exit?"),
                     // wide enough for the doctors grid's every column on a 1366-pixel screen
                     .preferredSize = QSize(1300, 720),
                     .placeAtTop = true,
                     .memberCaptionFollowsType = true,
                     .rowAfterIcdSearch = 5},
                    site, parent)
{
    EntryPatientFrame::Options patient;
    patient.noRelationCaption = QStringLiteral("None");
    patient.ageArrows = true;
    buildFrame(new EntryPatientFrame(patient));
    for (QLineEdit *box : patientFrame->txtPatInfo) {
        box->installEventFilter(this);
        shared::dialogs::upperCaseTyping(box);
    }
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
    stMed->addTab(buildDoctorsTab(shared::legacyDoctorGrid(), [this] { reloadDoctors(); }), QStringLiteral("&4. Doctors"));
    placeTabsAndCommands(buildCommandBar());
    connectSharedRules();
    connectDiagnosisRules();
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
    print.doctorAndSheets = false;
    printFrame = new EntryPrintFrame(print);

    auto *row = new QHBoxLayout;
    makeCommandButtons(true);
    chkMaternity = named(new QCheckBox(QStringLiteral("Maternity Care Package")), QStringLiteral("chkMaternity"));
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

void frmOldEntry::connectDiagnosisRules()
{
    ui::connect(geDx, &ui::EntryGrid::CellKeyPress, this, [this](int &key) {
        if (key == 13)
            geDx_DescribeCode(true);
    });
    ui::connect(geDx, &ui::EntryGrid::LeaveCell, this, [this] { geDx_DescribeCode(false); });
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

void frmOldEntry::reloadDoctors()
{
    collect();
    EntryLegacyLogic::DoctorsGrid_Init(data_.geDoctors);
    logic_->LoadDoctorInfo(data_);
    geDoctors->ClearGrid();
    doctorsPanel->DoctorsGrid_Init();
    applyGrid(geDoctors, data_.geDoctors);
}

bool frmOldEntry::enterKey(QObject *watched)
{
    if (watched != txtAdmDx)
        return false;
    geDx->setFocus();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Load and values

void frmOldEntry::readClaim()
{
    printFrame->hide();
    EntryWindowOf::readClaim();
}

void frmOldEntry::showData(const EntryLegacyData &d)
{
    const QScopedValueRollback<bool> applying(applying_, true);
    data_ = d;
    showShared(d);
    chkMaternity->setChecked(d.chkMaternity);
}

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
    if (write(QStringLiteral("Saving Entries..."), [this] { return logic_->save(data_); }) == EntryLogic::Outcome::Saved)
        closeSaved(QStringLiteral("Claim form 2 of %1 saved."));
}

void frmOldEntry::cmdPrint_Click()
{
    const EntryLogic::Outcome outcome = write(QStringLiteral("Saving Entries..."), [this] {
        CloseWithoutAsking = true;
        return logic_->print(data_);
    });
    // A print started asks nothing at closing, even when the claim was loaded again.
    if (outcome == EntryLogic::Outcome::Changed)
        CloseWithoutAsking = true;
    if (outcome == EntryLogic::Outcome::Printed)
        printFrame->hide();
}
