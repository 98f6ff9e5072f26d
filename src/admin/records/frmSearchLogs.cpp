/*
 * Finds patients by name or code, shows the log of the one double-clicked and prints it as a
 * report. SearchLogsLogic makes the database calls, and frmSearchLogs puts their results into the
 * grid, labels and text box. The path runs from search through SearchPatients to the grid, then
 * from loadRow through LoadPatientLogs to the patient's details. The admission number label also
 * serves as state: cmdPrint_Click reads the number to print from it, so clearing the details also
 * leaves nothing to print.
 */
#include "admin/records/frmSearchLogs.h"

#include "admin/WindowParts.h"
#include "platform/db/Connection.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/ReportRequest.h"
#include "shared/dialogs/PickerGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
using namespace shared::dialogs;
} // namespace

db::Recordset SearchLogsLogic::SearchPatients(const QString &text, const QString &mode)
{
    return c_.call(QStringLiteral("Medicare..Medic_LoadPatients"), {text, mode});
}

std::optional<PatientLog> SearchLogsLogic::LoadPatientLogs(const QString &key)
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_LoadPatientLogs"), {key});
    // No row gives nullopt, which keeps a claim without a log apart from one whose log text is
    // empty.
    if (rs.isEmpty())
        return std::nullopt;
    return PatientLog{rs.text(QStringLiteral("Logs")), rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("IdNum")),
                      rs.text(QStringLiteral("Patient Name"))};
}

frmSearchLogs::frmSearchLogs(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmSearchLogs"));
    setWindowTitle(QStringLiteral("Search Logs"));
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    searchLabel->setBuddy(txtSearch);
    chkByCode = new QCheckBox(QStringLiteral("By Code"), this);
    chkByCode->setObjectName(QStringLiteral("chkByCode"));
    cmdSearch[0] = new QPushButton(this);
    cmdSearch[0]->setObjectName(QStringLiteral("cmdSearch_0"));
    cmdSearch[0]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch[0]->setToolTip(QStringLiteral("Search"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in the
    // search box could press one of them.
    cmdSearch[0]->setAutoDefault(false);
    // Stays off until the first list has been loaded at the end of the constructor.
    cmdSearch[0]->setEnabled(false);
    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(txtSearch, 1);
    top->addWidget(chkByCode);
    top->addWidget(cmdSearch[0]);

    auto *list = new QGroupBox(QStringLiteral("List of Patients"), this);
    list->setObjectName(QStringLiteral("frmCrateTermsList"));
    flxPatList = makeGrid(list, QStringLiteral("flxPatList"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addWidget(flxPatList);

    auto *info = new QGroupBox(QStringLiteral("Patient's Information"), this);
    lblHospNum = new QLabel(info);
    lblHospNum->setObjectName(QStringLiteral("lblHospNum"));
    lblIDNum = new QLabel(info);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblName = new QLabel(info);
    lblName->setObjectName(QStringLiteral("lblName"));
    // Lets the user select and copy the numbers and the name with the mouse.
    for (QLabel *l : {lblHospNum, lblIDNum, lblName})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *infoForm = new QFormLayout(info);
    infoForm->addRow(QStringLiteral("Hospital #:"), lblHospNum);
    infoForm->addRow(QStringLiteral("Admission #:"), lblIDNum);
    infoForm->addRow(lblName);
    auto *logs = new QGroupBox(QStringLiteral("Logs"), this);
    txtLogs = new QPlainTextEdit(logs);
    txtLogs->setObjectName(QStringLiteral("txtLogs"));
    // Long log lines stay on one line and are scrolled sideways.
    txtLogs->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *logsLayout = new QVBoxLayout(logs);
    logsLayout->addWidget(txtLogs);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);
    auto *right = new QVBoxLayout;
    right->addWidget(info);
    right->addWidget(logs, 1);
    right->addWidget(cmdPrint, 0, Qt::AlignRight);
    auto *middle = new QHBoxLayout;
    middle->addWidget(list, 3);
    middle->addLayout(right, 2);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(middle, 1);
    ui::resizeWithinScreen(this, QSize(1000, 560));

    // The member has the same name as the free function and hides it inside this class, so the
    // call needs the admin:: prefix; without it the lambda would refer to the member itself.
    showReport = [this](const QString &idNum) {
        reports::ReportRequest request;
        request.WhatReport = 93;
        request.ReportType = 1;
        request.IdNum = idNum;
        admin::showReport(request, this);
    };
    // The grid's columns laid out first, then fitted to what the first search lists (whole
    // claim numbers and names).
    InitGridPatientList();
    // The box is empty and By Code unticked here, so the first list is a search by name for an
    // empty text. It runs before the signals are connected.
    ui::guard(QStringLiteral("Search Logs"), [this] { search(); }, this);
    ClearPatientInfo();
    cmdSearch[0]->setEnabled(true);

    // A change of the text searches at once. Ticking By Code does not search by itself; it counts
    // from the next change of text or press of the button.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, &frmSearchLogs::search);
    ui::connect(cmdSearch[0], &QPushButton::clicked, this, &frmSearchLogs::search);
    // The column is ignored, so a double-click anywhere in the row loads that patient.
    ui::connect(flxPatList, &QTableWidget::cellDoubleClicked, this, [this](int row) { loadRow(row); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, &frmSearchLogs::cmdPrint_Click);
}

void frmSearchLogs::search()
{
    // Blanks around the text are dropped, and the procedure receives the mode as the word Code or
    // Name.
    SearchPatients(txtSearch->text().trimmed(), chkByCode->isChecked() ? QStringLiteral("Code") : QStringLiteral("Name"));
}

void frmSearchLogs::SearchPatients(const QString &text, const QString &mode)
{
    const db::Recordset rs = logic_.SearchPatients(text, mode);
    if (rs.isEmpty()) {
        // The headings and column widths of the last successful search are left as they are.
        setEmptyRow(flxPatList);
        return;
    }
    InitGridPatientList();
    // Fields start at column 1, leaving column 0 blank. The procedure's first field therefore
    // lands in the column from which loadRow takes the key.
    bindRows(flxPatList, rs, 1, 6);
    // The leading blank heading matches the unused column 0. Three fields A, B and C in a
    // six-column grid give "", A, B, C, "", "". The padding replaces headings left over from a
    // result with more fields.
    QStringList headings{QString()};
    headings << rs.fieldNames();
    while (headings.size() < flxPatList->columnCount())
        headings << QString();
    flxPatList->setHorizontalHeaderLabels(headings);
    ui::fitColumnsToContents(flxPatList);
}

void frmSearchLogs::InitGridPatientList()
{
    // The grid is widened to six columns but not cut back if it already has more.
    if (flxPatList->columnCount() < 6)
        flxPatList->setColumnCount(6);
    // Widths are in twips, twentieths of a point, so 800 is 40 points. Column 0 gets no width
    // because it holds no field.
    setTwipWidths(flxPatList, {0, 800, 3300, 1800});
}

void frmSearchLogs::ClearPatientInfo()
{
    txtLogs->clear();
    lblHospNum->clear();
    lblIDNum->clear();
    lblName->clear();
}

void frmSearchLogs::loadRow(int row)
{
    // A blank placeholder row has no key, so double-clicking it does nothing and the details on
    // show remain.
    const QString key = cellText(flxPatList, row, 1).trimmed();
    if (!key.isEmpty())
        LoadPatientLogs(key);
}

void frmSearchLogs::LoadPatientLogs(const QString &key)
{
    const std::optional<PatientLog> log = logic_.LoadPatientLogs(key);
    // A claim without a log shows nothing rather than the previous patient's log.
    if (!log) {
        ClearPatientInfo();
        return;
    }
    txtLogs->setPlainText(log->logs);
    lblHospNum->setText(log->hospNum);
    // Printing takes its number from this label, so it must be set together with the log it
    // belongs to.
    lblIDNum->setText(log->idNum);
    lblName->setText(log->name);
}

void frmSearchLogs::cmdPrint_Click()
{
    // The number comes from the loaded details, not from the selected row: selecting another
    // patient without a double-click still prints the one on show.
    const QString idNum = lblIDNum->text().trimmed();
    // Empty before the first double-click, and again after a claim without a log has cleared the
    // details.
    if (idNum.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Double-click a patient in the list first."), programTitle(), ui::Prompt::Icon::Information);
        return;
    }
    showReport(idNum);
}

} // namespace admin
