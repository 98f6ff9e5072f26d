/*
 * Lets the clerk browse official receipts or payment vouchers, see the claims behind one, and open
 * a report on them. The controls are copied into the logic object, which loads the rows and the
 * details; the two grids only draw what it holds. A change in type, search text or dates reloads
 * the list, and moving to a row loads its details. Since filling the controls sends the same
 * signals as the clerk's actions, a loading flag keeps the program's own changes from starting
 * further loads. The site's rules decide which search options are shown.
 */
#include "payments/frmORList.h"

#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/frmView.h"
#include "reports/viewer/frmView3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using payments::ORListLogic;

namespace {
// Both lists are set up alike: read-only, with one whole row selected at a time, since a row
// stands for one receipt or one claim.
QTableWidget *grid(QWidget *parent, const char *name)
{
    auto *g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    return g;
}
// A list's rows under the headings of the columns it brought; an empty list shows `emptyHeader`.
void fill(QTableWidget *g, const QVector<QStringList> &rows, const QStringList &headings, const QStringList &emptyHeader)
{
    // Clearing removes the headings as well as the cells, so both branches below must set the
    // headings again.
    g->clear();
    // An empty list keeps one blank row under its fixed headings. That row has no entry in the
    // logic's rows, which is why entering a row checks the bounds.
    if (rows.isEmpty()) {
        g->setColumnCount(int(emptyHeader.size()));
        g->setRowCount(1);
        g->setHorizontalHeaderLabels(emptyHeader);
        g->resizeColumnsToContents();
        return;
    }
    // The first row sets the width for the whole list, so the rows are expected to be equally
    // long.
    g->setColumnCount(int(rows.first().size()));
    g->setHorizontalHeaderLabels(headings);
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 0; col < rows[r].size(); ++col)
            g->setItem(r, col, new QTableWidgetItem(rows[r][col]));
    g->resizeColumnsToContents();
    // Selecting the first row sends the signal that a row was entered. The caller that fills the
    // receipt list sets the loading flag around this, so no details are loaded by it.
    g->setCurrentCell(0, 0);
}
} // namespace

frmORList::frmORList(db::Connection &c, const payments::PaymentSiteRules &site, QWidget *parent) : QDialog(parent), logic_(c, site), site_(site)
{
    setObjectName(QStringLiteral("frmORList"));
    setWindowTitle(QStringLiteral("O.R. Information"));
    auto *typeFrame = new QGroupBox(QStringLiteral("&Medicare Type"), this);
    auto *tg = new QHBoxLayout(typeFrame);
    chkAll = new QCheckBox(QStringLiteral("All"), typeFrame);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    // Stays hidden unless the load finds that the site lists receipts by period.
    chkAll->setVisible(false);
    cmbType = new QComboBox(typeFrame);
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setObjectName(QStringLiteral("cmbType"));
    tg->addWidget(chkAll);
    tg->addWidget(cmbType, 1);

    auto *searchFrame = new QGroupBox(QStringLiteral("&Search"), this);
    auto *sg = new QGridLayout(searchFrame);
    OptByOR = new QRadioButton(QStringLiteral("OR"), searchFrame);
    OptByOR->setObjectName(QStringLiteral("OptByOR"));
    OptByOR->setChecked(true);
    optByAPV = new QRadioButton(QStringLiteral("APV"), searchFrame);
    optByAPV->setObjectName(QStringLiteral("optByAPV"));
    OptByDate = new QRadioButton(QStringLiteral("Date"), searchFrame);
    OptByDate->setObjectName(QStringLiteral("OptByDate"));
    chkDate = new QCheckBox(QStringLiteral("Date"), searchFrame);
    chkDate->setObjectName(QStringLiteral("chkDate"));
    chkAllOR = new QCheckBox(QStringLiteral("All"), searchFrame);
    chkAllOR->setObjectName(QStringLiteral("chkAllOR"));
    txtSearch = new QLineEdit(searchFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblFrom = new QLabel(QStringLiteral("From"), searchFrame);
    lblTo = new QLabel(QStringLiteral("To"), searchFrame);
    // Both pickers start on the no-range date: until the clerk picks a period, the lists and the
    // register of all receipts cover every payment.
    dpStart = new QDateEdit(ORListLogic::sentinel(), searchFrame);
    dpStart->setObjectName(QStringLiteral("dpStart"));
    dpEnd = new QDateEdit(ORListLogic::sentinel(), searchFrame);
    dpEnd->setObjectName(QStringLiteral("dpEnd"));
    // Named by what they bound: their captions are "From" and "To".
    dpStart->setAccessibleName(QStringLiteral("OR Date, from"));
    dpEnd->setAccessibleName(QStringLiteral("OR Date, to"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    // The period is hidden at first; the load, the Date box or a change of search option brings it
    // into view.
    for (QWidget *w : {static_cast<QWidget *>(lblFrom), static_cast<QWidget *>(lblTo), static_cast<QWidget *>(dpStart), static_cast<QWidget *>(dpEnd)})
        w->setVisible(false);
    // Each option in a place of its own, so the clerk can see and click every one.
    sg->addWidget(OptByOR, 0, 0);
    sg->addWidget(optByAPV, 0, 1);
    sg->addWidget(OptByDate, 0, 2);
    sg->addWidget(chkDate, 0, 3);
    sg->addWidget(chkAllOR, 0, 4);
    sg->addWidget(txtSearch, 1, 0, 1, 5);
    sg->addWidget(lblFrom, 2, 0);
    sg->addWidget(dpStart, 2, 1, 1, 2);
    sg->addWidget(lblTo, 2, 3);
    sg->addWidget(dpEnd, 2, 4);

    fraList = new QGroupBox(QStringLiteral("&O.R. List"), this);
    flexMSHORList = grid(fraList, "flexMSHORList");
    (new QVBoxLayout(fraList))->addWidget(flexMSHORList);
    fraOrDetails = new QGroupBox(QStringLiteral("O.R. List"), this);
    fraOrDetails->setObjectName(QStringLiteral("fraOrDetails"));
    flexMSHORDetails = grid(fraOrDetails, "flexMSHORDetails");
    (new QVBoxLayout(fraOrDetails))->addWidget(flexMSHORDetails);
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Report"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *left = new QVBoxLayout;
    left->addWidget(typeFrame);
    left->addWidget(searchFrame);
    left->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(fraOrDetails, 1);
    resize(1000, 560);

    // Opens the viewer the logic chose. Both viewers are also report requests, so assigning
    // through that base type copies all the report's settings in one step, which must happen
    // before the window is shown. A request without a viewer opens nothing.
    showReport = [this](const ORListLogic::Request &r) {
        if (r.viewer == ORListLogic::Viewer::Third) {
            reports::frmView3 view(this);
            static_cast<reports::ReportRequest &>(view) = r.request;
            view.exec();
        } else if (r.viewer == ORListLogic::Viewer::Main) {
            reports::frmView view(this);
            static_cast<reports::ReportRequest &>(view) = r.request;
            view.exec();
        }
    };

    // Filling the type list also changes its index, so the flag keeps the load from querying while
    // the list is half built. A type picked by the clerk always reloads with the pickers' dates.
    ui::connect(cmbType, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_)
            reload(true);
    });
    // With all types chosen the single type has no meaning and its box is locked. The pickers'
    // dates go along when the box is ticked and are left out when it is cleared.
    ui::connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        cmbType->setEnabled(!on);
        reload(on);
    });
    // Choosing all receipts makes the search text and the list's selection pointless, so both are
    // locked. Clearing a text that was not empty also sends the text signal and so reloads the
    // list.
    ui::connect(chkAllOR, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            txtSearch->clear();
        txtSearch->setEnabled(!on);
        flexMSHORList->setEnabled(!on);
    });
    // Lets the clerk use the period or gives it up. Ticking opens the pickers; clearing locks them
    // again and sets both back to the no-range date.
    ui::connect(chkDate, &QCheckBox::clicked, this, [this](bool on) {
        logic_.allTypes = chkAll->isChecked();
        logic_.LoadORList(QStringLiteral("1"), QString(), QString(), QString());
        dpStart->setEnabled(on);
        dpEnd->setEnabled(on);
        if (!on) {
            // Where this changes a picker's date, the picker's own signal reloads the list with
            // the current type and dates. The drawing at the end then shows the rows that were
            // loaded last.
            dpStart->setDate(ORListLogic::sentinel());
            dpEnd->setDate(ORListLogic::sentinel());
        }
        lblFrom->setVisible(true);
        lblTo->setVisible(true);
        showList();
    });
    // One handler serves the three search options. It holds only the window's pointer and is
    // copied into each connection, so it outlives the constructor.
    auto modeChosen = [this](ORListLogic::Mode m) {
        // The mode is set before anything else, because clearing the search text below can start a
        // reload, which must already work in the new mode.
        logic_.mode = m;
        // The period is shown for vouchers and dates in any case, and for receipts only where the
        // site lists them by period.
        const bool pickers = m != ORListLogic::Mode::OR || site_.orListPeriod;
        for (QWidget *w : {static_cast<QWidget *>(lblFrom), static_cast<QWidget *>(lblTo), static_cast<QWidget *>(dpStart), static_cast<QWidget *>(dpEnd)})
            w->setVisible(pickers);
        txtSearch->clear();
        txtSearch->setVisible(m != ORListLogic::Mode::Date);
        flexMSHORList->setEnabled(m != ORListLogic::Mode::Date);
        chkAll->setEnabled(m != ORListLogic::Mode::Date);
        // Searching by date needs no choice from the list: the text box is hidden, the list
        // locked, and the rows already shown stay as they are.
        if (m == ORListLogic::Mode::Date)
            return;
        fraList->setTitle(m == ORListLogic::Mode::OR ? QStringLiteral("OR List") : QStringLiteral("APV List"));
        logic_.LoadORList(QStringLiteral("1"), QString(), QString(), QString());
        showList();
    };
    ui::connect(OptByOR, &QRadioButton::clicked, this, [modeChosen] { modeChosen(ORListLogic::Mode::OR); });
    ui::connect(optByAPV, &QRadioButton::clicked, this, [modeChosen] { modeChosen(ORListLogic::Mode::APV); });
    ui::connect(OptByDate, &QRadioButton::clicked, this, [modeChosen] { modeChosen(ORListLogic::Mode::Date); });
    // Receipt numbers are searched in capitals. Setting the text sends the cursor to the end, so
    // its place is put back: an "x" typed after the B of "AB12" gives "ABX12" with the cursor
    // still at 3 and not at 5. Text set by the program does not send this signal, so the handler
    // does not call itself.
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = txtSearch->cursorPosition();
        txtSearch->setText(t.toUpper());
        txtSearch->setCursorPosition(pos);
    });
    // Each change of the text searches again; the dates limit the search only while the Date box
    // is ticked.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            reload(chkDate->isChecked());
    });
    // Each picker reloads by itself, so changing both ends of a period queries twice, the first
    // time with one old end.
    for (QDateEdit *d : {dpStart, dpEnd})
        ui::connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!loading_)
                reload(true);
        });
    // Follows the keyboard as well as the mouse. The signal also comes for a move to another
    // column, and then the same details are loaded again.
    ui::connect(flexMSHORList, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!loading_)
            rowEntered(row);
    });
    ui::connect(cmdGenerate, &QPushButton::clicked, this, &frmORList::generate);
    ui::connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    ui::loadOnShow(this, QString(), [this] { return loaded_; }, [this] { load(); });
}

// The logic counts member types from 1 and the box from 0, so the first type gives "1". With
// nothing selected the index is -1 and the result "0".
QString frmORList::memberTypeNumber() const { return QString::number(cmbType->currentIndex() + 1); }

// Month first with leading zeros, so 5 March 2024 becomes "03/05/2024".
QString frmORList::dateText(const QDateEdit *d) const { return d->date().toString(QStringLiteral("MM/dd/yyyy")); }

// Prepares the window for its first show: blank grids, the site's search options, the member types
// and the title, and then the first list. The report type must be set before this runs.
void frmORList::load()
{
    loaded_ = true;
    // Set over the whole preparation, because the date, text and type changes below would each
    // start a reload before the window is ready.
    loading_ = true;
    logic_.ReportType = ReportType;
    fill(flexMSHORList, {}, {}, {QStringLiteral("OR. #"), QStringLiteral("APV"), QStringLiteral("Date")});
    fill(flexMSHORDetails, {}, {}, {QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("Amount"), QStringLiteral("Confinement"),
                                    QStringLiteral("Index #")});
    if (site_.orListPeriod) {
        // A site that starts on all its receipts searches by receipt alone, so the voucher and
        // date options are taken away.
        if (site_.orListAllReceipts) {
            optByAPV->setVisible(false);
            OptByDate->setVisible(false);
        }
        for (QWidget *w : {static_cast<QWidget *>(chkAll), static_cast<QWidget *>(lblFrom), static_cast<QWidget *>(lblTo),
                           static_cast<QWidget *>(dpStart), static_cast<QWidget *>(dpEnd)})
            w->setVisible(true);
        // The pickers can be seen but stay locked on the no-range date until the clerk ticks the
        // Date box.
        dpStart->setEnabled(false);
        dpEnd->setEnabled(false);
        dpStart->setDate(ORListLogic::sentinel());
        dpEnd->setDate(ORListLogic::sentinel());
        if (site_.orListAllReceipts) {
            // Ticking a box from code does not send the clicked signal, so what that handler does,
            // emptying and locking the search and locking the list, is repeated here.
            chkAllOR->setChecked(true);
            txtSearch->clear();
            txtSearch->setEnabled(false);
            flexMSHORList->setEnabled(false);
        }
    }
    cmbType->clear();
    // The order of the library is kept, because the position plus one is used as the member type's
    // number.
    for (const suite::MembershipTypeEntry &t : suite::MembershipTypeLib().Types())
        cmbType->addItem(t.TypeName);
    cmbType->setCurrentIndex(0);
    setWindowTitle(ORListLogic::caption(ReportType));
    // No payment later than today can be asked for at either end.
    dpStart->setMaximumDate(QDate::currentDate());
    dpEnd->setMaximumDate(QDate::currentDate());
    loading_ = false;
    // The first activation: the list of the first member type, no dates.
    reload(false);
}

// The usual way from the controls to the list: copies type and period into the logic, loads, and
// draws the result. The logic is given the pickers' dates every time, but as text for the list
// query only when asked for; empty texts mean that no dates are passed.
void frmORList::reload(bool withDates)
{
    logic_.allTypes = chkAll->isChecked();
    logic_.memberType = cmbType->currentIndex() + 1;
    logic_.memberTypeName = cmbType->currentText();
    logic_.start = dpStart->date();
    logic_.end = dpEnd->date();
    logic_.LoadORList(memberTypeNumber(), txtSearch->text().trimmed(), withDates ? dateText(dpStart) : QString(),
                      withDates ? dateText(dpEnd) : QString());
    showList();
}

// Draws the list and the details from what the logic holds now, without loading anything.
void frmORList::showList()
{
    // Filling selects the first row, which must not count as the clerk entering it. The flag is
    // cleared afterwards and not put back to its earlier value, so calling this in the middle of
    // the load's preparation would end that protection early.
    loading_ = true;
    fill(flexMSHORList, logic_.rows, logic_.rowHeadings, {QStringLiteral("OR. #"), QStringLiteral("Date")});
    loading_ = false;
    // The logic decides with each load whether a report can be made, so the button is refreshed
    // with the list.
    cmdGenerate->setEnabled(logic_.generateEnabled);
    showDetails();
}

void frmORList::showDetails()
{
    fill(flexMSHORDetails, logic_.details, logic_.detailHeadings,
         {QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("Amount"), QStringLiteral("Confinement"), QStringLiteral("Index #")});
}

// Loads the details of the receipt or voucher the clerk moved to. Rows outside the logic's list,
// such as -1 for no row or the blank row of an empty list, are passed over, and so is every row
// while searching by date.
void frmORList::rowEntered(int row)
{
    if (row < 0 || row >= logic_.rows.size() || logic_.mode == ORListLogic::Mode::Date)
        return;
    // The first column carries the number that the detail look-up needs, a voucher's or a
    // receipt's according to the mode.
    const QString number = logic_.rows[row].value(0);
    const bool voucher = logic_.mode == ORListLogic::Mode::APV;
    fraOrDetails->setTitle((voucher ? QStringLiteral("APV # ") : QStringLiteral("O.R. # ")) + number + QStringLiteral(" Details"));
    if (voucher)
        logic_.LoadAPVDetails(number, memberTypeNumber());
    else
        logic_.LoadORDetails(number, memberTypeNumber());
    showDetails();
}

// Builds the report request from the controls as they stand now and passes it to the viewer
// function.
void frmORList::generate()
{
    logic_.allTypes = chkAll->isChecked();
    // This is the one place where the choice of all receipts reaches the logic; ticking the box
    // only locks controls. The other values are copied again so that the request does not depend
    // on which load ran last.
    logic_.allOR = chkAllOR->isChecked();
    logic_.memberType = cmbType->currentIndex() + 1;
    logic_.memberTypeName = cmbType->currentText();
    logic_.start = dpStart->date();
    logic_.end = dpEnd->date();
    // The row is the grid's current one and may be -1 when none is selected; the logic decides
    // what that means for the chosen mode.
    const ORListLogic::Request r = logic_.generate(flexMSHORList->currentRow());
    // A request without a viewer means there is nothing to show, and the window stays as it is.
    if (r.viewer != ORListLogic::Viewer::None && showReport)
        showReport(r);
}
