/*
 * Lets the user choose one receipt out of those listed for a date period. The constructor builds
 * the window, connects its signals and runs the first load. Each load refills rows_ and then the
 * grid in the same order, so a grid row number is also an index into rows_. Changing either date
 * checks the period and loads again. A pick copies the number and amount from rows_ into the
 * public result members, sets OK and closes the dialog, where the caller finds them.
 */
#include "payments/frmSearchOR.h"

#include "payments/ReceiptSearch.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

// The connection is held by reference and must outlive the dialog, while the site rules are
// copied.
frmSearchOR::frmSearchOR(db::Connection &c, const payments::PaymentSiteRules &site, QWidget *parent) : QDialog(parent), c_(c), site_(site)
{
    setObjectName(QStringLiteral("frmSearchOR"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("OR List"), this));
    top->addStretch();
    cmdExit = new QPushButton(QStringLiteral("X"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    top->addWidget(cmdExit);

    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("OR Period :"), this));
    dpStart = new QDateEdit(QDate::currentDate(), this);
    dpStart->setObjectName(QStringLiteral("dpStart"));
    dpEnd = new QDateEdit(QDate::currentDate(), this);
    dpEnd->setObjectName(QStringLiteral("dpEnd"));
    // Named by the period they bound: the end's caption is "To" alone.
    dpStart->setAccessibleName(QStringLiteral("OR Period, from"));
    dpEnd->setAccessibleName(QStringLiteral("OR Period, to"));
    for (QDateEdit *d : {dpStart, dpEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    period->addWidget(dpStart);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(dpEnd);
    period->addStretch();

    grdOR = new QTableWidget(0, 3, this);
    grdOR->setObjectName(QStringLiteral("grdOR"));
    grdOR->setHorizontalHeaderLabels({QStringLiteral("OR NUMBER"), QStringLiteral("OR DATE"), QStringLiteral("OR AMOUNT")});
    grdOR->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells stay read-only because pick() takes its values from rows_, not from the cell text; an
    // edited cell would show something other than what is returned.
    grdOR->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOR->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *side = new QVBoxLayout;
    lblSelect = new QPushButton(QStringLiteral("Select Item"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    lblSearch = new QPushButton(QStringLiteral("Search Item"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblCancel = new QPushButton(QStringLiteral("Cancel"), this);
    lblCancel->setObjectName(QStringLiteral("lblCancel"));
    for (QPushButton *b : {lblSelect, lblSearch, lblCancel}) {
        b->setFlat(true);
        side->addWidget(b);
    }
    side->addStretch();

    lblNoResult = new QLabel(QStringLiteral("Currently there are no search result to display."), this);
    lblNoResult->setObjectName(QStringLiteral("lblNoResult"));
    lblEnterTerm = new QLabel(QStringLiteral("Enter a term in the Search box above and press the search button."), this);
    lblEnterTerm->setObjectName(QStringLiteral("lblEnterTerm"));
    lblEnterTerm->setWordWrap(true);
    auto *list = new QVBoxLayout;
    list->addWidget(grdOR, 1);
    list->addWidget(lblNoResult);
    list->addWidget(lblEnterTerm);

    auto *body = new QHBoxLayout;
    body->addLayout(list, 1);
    body->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(period);
    layout->addLayout(body);
    resize(640, 400);

    // Connected only after both edits hold today's date, so nothing loads while the window is half
    // built. The lambda passes the edit that changed, since the warning and the reset depend on
    // which one it was.
    ui::connect(dpStart, &QDateEdit::dateChanged, this, [this] { dateChanged(dpStart); });
    ui::connect(dpEnd, &QDateEdit::dateChanged, this, [this] { dateChanged(dpEnd); });
    ui::connect(grdOR, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
    ui::connect(lblSelect, &QPushButton::clicked, this, [this] { pick(); });
    ui::connect(lblCancel, &QPushButton::clicked, this, [this] {
        OK = false;
        reject();
    });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
    LoadORList();
}

void frmSearchOR::LoadORList()
{
    rows_ = payments::LoadORList(c_, site_, dpStart->date(), dpEnd->date());
    // Going through zero rows discards the previous load's items and current cell before the new
    // rows are made.
    grdOR->setRowCount(0);
    grdOR->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        grdOR->setItem(r, 0, new QTableWidgetItem(rows_[r].orNumber));
        grdOR->setItem(r, 1, new QTableWidgetItem(rows_[r].orDate.toString(QStringLiteral("MM/dd/yyyy"))));
        auto *amount = new QTableWidgetItem(rows_[r].amount.display());
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdOR->setItem(r, 2, amount);
    }
    grdOR->setEnabled(!rows_.isEmpty());
    // No receipt listed of any period is told apart from none in the period, saying why.
    const QString missing = rows_.isEmpty() ? payments::noReceiptListedNote(c_, site_) : QString();
    lblNoResult->setWordWrap(true);
    // The note is queried only when the list is empty; if it comes back empty, the standard
    // sentence is used.
    lblNoResult->setText(missing.isEmpty() ? QStringLiteral("Currently there are no search result to display.") : missing);
    lblNoResult->setVisible(rows_.isEmpty());
    lblEnterTerm->setVisible(rows_.isEmpty());
    // Making the first row current lets Select Item work at once, without a click in the grid
    // first.
    if (!rows_.isEmpty())
        grdOR->setCurrentCell(0, 0);
}

void frmSearchOR::pick()
{
    const int r = grdOR->currentRow();
    // currentRow() is -1 when no cell is current, as after an empty load; the dialog then stays
    // open and the results keep their values. A row without a receipt number is refused the same
    // way.
    if (r < 0 || r >= rows_.size() || rows_[r].orNumber.isEmpty())
        return;
    ORNumber = rows_[r].orNumber;
    ORAmount = rows_[r].amount;
    OK = true;
    accept();
}

void frmSearchOR::dateChanged(QDateEdit *changed)
{
    // Equal dates pass, so a period of one day, such as the starting one, is valid.
    if (dpStart->date() > dpEnd->date()) {
        ui::Prompt::message(changed == dpStart ? QStringLiteral("Invalid Date! Start date must be lower than the end date.")
                                               : QStringLiteral("Invalid Date! End date must be higher than the start date."),
                            QStringLiteral("OR LIST"), ui::Prompt::Icon::Information);
        // setDate would otherwise emit dateChanged and enter this method again, loading the list
        // twice. The blocker ends with this block, before the single load below.
        const QSignalBlocker block(changed);
        changed->setDate(QDate::currentDate());
        changed->setFocus();
    }
    LoadORList();
}
