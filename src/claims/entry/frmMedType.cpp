/*
 * Lets the clerk search the active PHIC types and pick one for the dialog's opener. A change of
 * the search text runs the query again and rebuilds the grid, whose hidden last column carries the
 * row's member flag. The button, a double click and Enter in the grid share one handler, which
 * refuses a non-member type while the relationship is SELF and otherwise stores code and
 * description and accepts the dialog. The opener reads both values afterwards; cancelling leaves
 * them as they were.
 */
#include "claims/entry/frmMedType.h"
#include "platform/db/ListQuery.h"

#include "claims/entry/frmForm1Entry.h"
#include "platform/db/Error.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The named places of the screen's control arrays.
using claims::entry::Relation;

// Later listings run inside a guard, but the first one at the end does not, so a database error
// there leaves the constructor as an exception for the opener to handle.
frmMedType::frmMedType(QWidget *parent, db::Connection *connection) : QDialog(parent), conn_(connection)
{
    setObjectName(QStringLiteral("frmMedType"));
    setWindowTitle(QStringLiteral("Philhealth Type"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search")));
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    top->addWidget(txtSearch);
    root->addLayout(top);
    GridMedType = new QTableWidget(0, 4);
    GridMedType->setObjectName(QStringLiteral("GridMedType"));
    GridMedType->setHorizontalHeaderLabels({QString(), QStringLiteral("CODE"), QStringLiteral("DESCRIPTION"), QString()});
    GridMedType->setColumnWidth(0, 15);
    // Integer division: 1000 / 15 gives 66 pixels here, and 10000 / 15 gives 666 for the
    // description.
    GridMedType->setColumnWidth(1, 1000 / 15);
    GridMedType->setColumnWidth(2, 10000 / 15);
    GridMedType->setColumnHidden(3, true);
    GridMedType->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMedType->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMedType->verticalHeader()->setVisible(false);
    root->addWidget(GridMedType, 1);
    lblMissing = new QLabel;
    lblMissing->setObjectName(QStringLiteral("lblMissing"));
    lblMissing->setWordWrap(true);
    lblMissing->hide();
    root->addWidget(lblMissing);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = new QPushButton(QStringLiteral("&Select"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    // An error while listing is shown and the list keeps what it held.
    auto refill = [this](const QString &t) {
        ui::guard(ui::Failure{QStringLiteral("The membership types could not be listed:\n"), QStringLiteral("MESSAGE")}, [&] { fill(t); }, this);
    };
    ui::connect(txtSearch, &QLineEdit::textChanged, this, refill);
    // Enter lists again for unchanged text, which lets the clerk repeat a listing that failed.
    ui::connect(txtSearch, &QLineEdit::returnPressed, this, [this, refill] { refill(txtSearch->text()); });
    ui::connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::connect(GridMedType, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    // Key presses go to the child that has the focus, so the dialog must filter both children to
    // see their arrow and Enter keys first.
    txtSearch->installEventFilter(this);
    GridMedType->installEventFilter(this);
    fill(QString());
}

// Prefers the connection given to the constructor and looks up the default one at each call. It
// throws when neither exists, so callers can use the reference without a test.
db::Connection &frmMedType::conn()
{
    db::Connection *c = conn_ ? conn_ : db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *c;
}

// The column order is fixed: fill reads code, description and member flag by position.
db::Recordset frmMedType::LoadMedicareType(db::Connection &c, const QString &search)
{
    QString sql = QStringLiteral("SELECT COALESCE(PHICCode,'') AS CODE, COALESCE(PHICDescription,'') AS DESCRIPTION, COALESCE(Member,0) AS Member "
                                 "FROM MEDICARE..tbAdmPHICtable WHERE status = '1'");
    QVariantList params;
    if (!search.isEmpty()) {
        // The text is bound as a parameter and gets one trailing wildcard, so "sen" finds "Senior"
        // but not "Absent". The condition tests the raw column, so a row with a null description
        // is listed while the search is empty and drops out once anything is typed.
        sql += QStringLiteral(" AND UPPER(PHICDescription) LIKE UPPER(?) ESCAPE '\\'");
        params << db::likeLiteral(search) + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY Sequence, PHICCode");
    return c.open(sql, params);
}

void frmMedType::fill(const QString &search)
{
    // The query runs before the rows are cleared, so when it throws, the old list is still in
    // place.
    const db::Recordset rs = LoadMedicareType(conn(), search);
    GridMedType->setRowCount(0);
    for (const QVariantList &r : rs.rows()) {
        const int n = GridMedType->rowCount();
        GridMedType->insertRow(n);
        GridMedType->setItem(n, 1, new QTableWidgetItem(db::valueText(r[0])));
        GridMedType->setItem(n, 2, new QTableWidgetItem(db::valueText(r[1])));
        // cmdSelect_Click compares this text literally with "True", so the two places must change
        // together.
        GridMedType->setItem(n, 3, new QTableWidgetItem(db::valueBool(r[2]) ? QStringLiteral("True") : QStringLiteral("False")));
    }
    // A current first row lets Select work at once; in an empty list the current row stays -1.
    if (GridMedType->rowCount() > 0)
        GridMedType->setCurrentCell(0, 1);
    // A search that matches nothing also gives an empty set, so the note is asked for then too; an
    // empty note hides the label.
    const QString missing = rs.isEmpty() ? suite::noteWhenMissing(conn(), suite::Setup::AdmittingTypes) : QString();
    lblMissing->setText(missing);
    lblMissing->setVisible(!missing.isEmpty());
}

void frmMedType::cmdSelect_Click()
{
    const int r = GridMedType->currentRow();
    // Without a current row or an item the cell reads as empty. Such a row counts as a non-member
    // type: SELF stops it, and otherwise the dialog is accepted with empty values.
    auto cell = [&](int c) {
        const QTableWidgetItem *it = r >= 0 ? GridMedType->item(r, c) : nullptr;
        return it ? it->text().trimmed() : QString();
    };
    // The flag is tested first, so a member type never causes the relationship lookup, which may
    // have to build a whole entry form.
    if (cell(3) != QLatin1String("True") && form1RelationshipIsSelf()) {
        ui::Prompt::message(QStringLiteral("Please verify if the Patient's Relationship is correct. You can't tagged this patient as Dependent."),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return;
    }
    code_ = cell(1);
    description_ = cell(2);
    accept();
}

// Asks three sources in order: the opener's own callback, then an open claim form 1, then a
// temporary hidden one.
bool frmMedType::form1RelationshipIsSelf()
{
    if (selfChosen_)
        return selfChosen_();
    if (frmForm1Entry *form1 = frmForm1Entry::openInstance())
        return form1->optRelative[Relation::Self]->isChecked();
    // Claim form 1 is not open: load it hidden, as it would open for the claim last handed over,
    // and read its relationship. It is not kept, so a later opening starts afresh.
    frmForm1Entry hidden(nullptr, conn_);
    return hidden.optRelative[Relation::Self]->isChecked();
}

// The focus moves to the search box whenever the window becomes active, not just on opening, and
// after the base class has handled the event.
bool frmMedType::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        txtSearch->setFocus();
    return handled;
}

// Returning true consumes the key; whatever is not matched here goes on to the normal handling.
bool frmMedType::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Down enters the list at its first row, even if another row was current before.
        if (watched == txtSearch && ke->key() == Qt::Key_Down && GridMedType->rowCount() > 0) {
            GridMedType->setFocus();
            GridMedType->setCurrentCell(0, 1);
            return true;
        }
        // Only Up on the top row leaves the grid; on lower rows the table moves the selection
        // itself.
        if (watched == GridMedType && ke->key() == Qt::Key_Up && GridMedType->currentRow() == 0) {
            txtSearch->setFocus();
            return true;
        }
        // Consuming Enter keeps it from also reaching the dialog, where it would press the default
        // button.
        if (watched == GridMedType && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            cmdSelect_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
