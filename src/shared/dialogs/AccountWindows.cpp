/*
 * Builds and runs the patient and member account windows on one base class, which branches on
 * kind_ for its headings, procedures and wording. A search with one match lists that account at
 * once; two or more matches fill the match grid and wait for a double-click. Either way the number
 * goes to numberChosen before listAccount, and the patient window keeps it there for printing. The
 * patient window also lists HospNum's account whenever it is shown, so HospNum must be set first.
 * Searching and listing need the default connection to be open.
 */
#include "shared/dialogs/AccountWindows.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/lookups/PatientLookups.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shared::dialogs;

namespace {

const QString kPatientHeadings = QStringLiteral(
    "^Adm. No. |<Hospital No. |^Adm. Date |^Dcr. Date |^PERIOD   |>Diagnosis  |>Room and Board |>Medicine and Drugs |>Others |>OR |>Outside Med");
const QString kMemberHeadings = QStringLiteral(
    "^Adm. No. |<Hospital No. |<Patient Name |^Adm. Date |^Dcr. Date |^PERIOD   |>Room and Board |>Medicine and Drugs |>Others |>OR |>Outside Med");
// Widths follow the headings above column by column, so the two must change together, along with
// the count of 11 in layoutAccountList and listAccount. The 0 gives the patient list's Diagnosis
// column no width though its data is still bound.
const QList<int> kPatientWidths{1000, 1000, 1200, 1200, 800, 0, 1500, 1500, 1500, 1500, 1500};
const QList<int> kMemberWidths{1000, 1000, 3000, 1200, 1200, 800, 1500, 1500, 1500, 1500, 1500};

// A static inside the function is built on first use, so the handler can be set at any point of
// start-up. It is empty until setPrintHandler fills it, which print() checks.
frmPatientAccount::PrintHandler &printHandler()
{
    static frmPatientAccount::PrintHandler h;
    return h;
}

// Falls back to this computer's date when there is no default connection, so the window can still
// work out a start date.
QDate serverToday() { return db::defaultConnection() ? db::defaultConnection()->serverToday() : QDate::currentDate(); }

} // namespace

AccountWindow::AccountWindow(Kind kind, QWidget *parent) : QDialog(parent), kind_(kind)
{
    const bool patient = kind == Kind::Patient;
    setWindowTitle(patient ? QStringLiteral("Patient Account") : QStringLiteral("Member Account"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    dtpStartDate = new QDateEdit(this);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpStartDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpStartDate->setCalendarPopup(true);
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm. #"), patient ? QStringLiteral("Hospital #") : QStringLiteral("Member #")});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setAccessibleName(QStringLiteral("Search")); // by what the box beside it names
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    // Push buttons in a dialog are auto-default, so Enter in the search box could click this one
    // besides running the search through onEnter.
    cmdSearch->setAutoDefault(false);
    grdSearch = makeGrid(this, QStringLiteral("grdSearch"));
    grdSearch->setColumnCount(2);
    grdSearch->horizontalHeader()->setVisible(false);
    // The match grid stays hidden until a search finds two or more matches to choose from.
    grdSearch->setVisible(false);
    grdSearch->setMaximumHeight(140);
    fraAccount = new QGroupBox(this);
    fraAccount->setObjectName(QStringLiteral("fraAccount"));
    accountList_ = makeGrid(fraAccount, patient ? QStringLiteral("grdPatientAccountList") : QStringLiteral("grdMemberAccountList"));
    (new QVBoxLayout(fraAccount))->addWidget(accountList_);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblTotal->setMinimumWidth(60);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Start Date"), this));
    searchRow->addWidget(dtpStartDate);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    totalRow->addWidget(lblTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grdSearch);
    layout->addWidget(fraAccount, 1);
    layout->addLayout(totalRow);
    resize(patient ? 960 : 1000, 460);

    upperCaseTyping(txtSearch);
    onEnter(txtSearch, [this] { search(); });
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { search(); });
    ui::connect(grdSearch, &QTableWidget::cellDoubleClicked, this, [this](int row) { chooseMatch(row); });
}

QString AccountWindow::searchCode() const
{
    const int i = cmbSearch->currentIndex();
    // Entries 0 and 1 become "1" and "2"; the third entry, and also no selection (-1), become "3".
    return i == 0 || i == 1 ? QString::number(i + 1) : QStringLiteral("3");
}

void AccountWindow::layoutAccountList()
{
    const bool patient = kind_ == Kind::Patient;
    accountList_->setColumnCount(11);
    // QTableWidget::clear() removes the headings too, so callers that clear the list must come
    // back here to restore them.
    setHeadings(accountList_, patient ? kPatientHeadings : kMemberHeadings);
    setTwipWidths(accountList_, patient ? kPatientWidths : kMemberWidths);
    // An empty list keeps one blank row, so listAccount's reading of the last row has a row to
    // look at even when nothing was found.
    if (accountList_->rowCount() == 0)
        accountList_->setRowCount(1);
}

void AccountWindow::search()
{
    const bool patient = kind_ == Kind::Patient;
    // The patient window empties its account list before searching. The member window empties only
    // the match grid, so the account on view stays until another one is listed.
    if (patient) {
        accountList_->clear();
        accountList_->setRowCount(0);
        layoutAccountList();
    } else {
        grdSearch->clear();
        grdSearch->setColumnCount(2);
        grdSearch->setRowCount(2);
    }
    // Declared outside the lambda because the result is needed after readList returns.
    db::Recordset rs;
    readList(this, [&] {
        rs = db::defaultConnection()->call(patient ? QStringLiteral("Medicare..Medic_SearchPatientAccount") : QStringLiteral("Medicare..Medic_SearchMemberAccount"),
                                           {txtSearch->text().trimmed(), searchCode()});
    });
    if (rs.RecordCount() >= 2) {
        grdSearch->setEnabled(true);
        bindRows(grdSearch, rs, 0, 2);
        grdSearch->setColumnCount(2);
        // Column 1 holds the number that chooseMatch reads back. It gets no width, so the clerk
        // sees only column 0.
        setTwipWidths(grdSearch, {4450, 0});
        grdSearch->setVisible(true);
    } else if (rs.RecordCount() == 1) {
        grdSearch->setEnabled(true);
        bindRows(grdSearch, rs, 0, 2);
        const QString number = db::valueText(rs.valueAt(0, 1));
        // The number is recorded before the account is read, so in the patient window current_
        // already names this patient while the list is being filled.
        numberChosen(number);
        listAccount(number);
    }
}

void AccountWindow::chooseMatch(int row)
{
    // The chosen match's text replaces what was typed, so the search box shows whose account is
    // listed.
    txtSearch->setText(cellText(grdSearch, row, 0));
    const QString number = cellText(grdSearch, row, 1);
    numberChosen(number);
    grdSearch->setVisible(false);
    listAccount(number);
}

void AccountWindow::listAccount(const QString &number)
{
    const bool patient = kind_ == Kind::Patient;
    const QString startText = dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    db::Connection &c = *db::defaultConnection();
    // The start date goes only to the patient's procedure. A member's rows are fetched by number
    // alone, and the date affects only the day count below.
    const db::Recordset rs = patient ? c.call(QStringLiteral("Medicare..Medic_GetPatientAccount"), {number, dtpStartDate->date()})
                                     : c.call(QStringLiteral("Medicare..Medic_GetMemberAvailments"), {number});
    // A patient or member without availments shows an empty list: the previous one's rows beside
    // the new one's total would be read as the new one's.
    if (rs.RecordCount() > 0) {
        bindRows(accountList_, rs, 0, 11);
        accountList_->setEnabled(true);
    } else {
        accountList_->setRowCount(0);
    }
    layoutAccountList();
    // The days come from a separate lookup, not from adding up the rows on view, so the total and
    // the list are two independent reads for the same number.
    const int count = patient ? shared::GetPatientConfinementCount(number, startText, false)
                              : shared::GetMemberConfinementCount(number, startText);
    lblTotal->setText(QString::number(count));
    // The limit follows the claim the main window is working on.
    const int limit = shared::IsHemodialysisPatient(shared::session().CurrentIdNum) ? 90 : 45;
    // Reaching the limit is enough to warn: with a limit of 45, a count of 44 passes silently and
    // 45 brings the message.
    if (count >= limit) {
        const QString lastDate = cellText(accountList_, accountList_->rowCount() - 1, 3);
        ui::Prompt::message(QStringLiteral("Warning:%1 already consumed the maximum of %2 days since %3.")
                                .arg(patient ? QStringLiteral("Patient") : QStringLiteral("Member"))
                                .arg(limit)
                                .arg(lastDate),
                            QStringLiteral("Warning"), ui::Prompt::Icon::Information);
    }
}

frmPatientAccount::frmPatientAccount(QWidget *parent) : AccountWindow(Kind::Patient, parent)
{
    setObjectName(QStringLiteral("frmPatientAccount"));
    grdPatientAccountList = accountList_;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Without this, Enter in the search box could print or close the window instead of only
    // searching.
    for (QPushButton *b : {cmdPrint, cmdExit})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    // The cast holds because the base constructor installs a QVBoxLayout; a different outer layout
    // there would make it invalid.
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
}

frmPatientAccount &frmPatientAccount::instance()
{
    // Created on first use, without a parent, and not deleted here, so no widget destructor runs
    // at exit after QApplication is gone.
    static frmPatientAccount *window = new frmPatientAccount;
    return *window;
}

void frmPatientAccount::setPrintHandler(PrintHandler handler) { printHandler() = std::move(handler); }

// Each showing starts afresh: the old list, matches and total are cleared, and the start date
// returns to 1 January of the server's year. The search-by entry is set to the hospital number to
// agree with the text put in the box. current_ must be set before listAccount uses it.
void frmPatientAccount::showEvent(QShowEvent *event)
{
    cmbSearch->setCurrentIndex(2);
    accountList_->clear();
    accountList_->setRowCount(0);
    layoutAccountList();
    grdSearch->setVisible(false);
    lblTotal->clear();
    dtpStartDate->setDate(QDate(serverToday().year(), 1, 1));
    current_ = HospNum.toString();
    txtSearch->setText(current_);
    QDialog::showEvent(event);
    readList(this, [this] { listAccount(current_); });
}

void frmPatientAccount::print()
{
    if (!printHandler()) {
        ui::Prompt::message(QStringLiteral("The patient account report is not available: the report viewer is not installed."),
                            programTitle(), ui::Prompt::Icon::Information);
        return;
    }
    // The start date is read from the box at this moment, while the patient is the one last chosen
    // or shown, whatever has since been typed in the search box.
    printHandler()(dtpStartDate->date(), current_, this);
}

frmMemberAccount::frmMemberAccount(QWidget *parent) : AccountWindow(Kind::Member, parent)
{
    setObjectName(QStringLiteral("frmMemberAccount"));
    grdMemberAccountList = accountList_;
}

// Only the search defaults and headings are set here; no account is read until the clerk searches.
void frmMemberAccount::showEvent(QShowEvent *event)
{
    cmbSearch->setCurrentIndex(0);
    // The start date the window was designed with; the clerk may change it.
    dtpStartDate->setDate(QDate(2012, 9, 26));
    layoutAccountList();
    QDialog::showEvent(event);
}
