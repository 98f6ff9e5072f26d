/*
 * Fills a modal dialog with the rows its source function returns for the search text and answers
 * one column of the row taken. Typing, a new search text and a new empty note all lead to
 * reload(), which rebuilds the grid and the count label. Enter, a double-click and the Select
 * button all end in accept(), which copies the row's texts into chosenRow_ and chosen_ before
 * closing. pick() empties both, runs the dialog or the installed responder, and answers chosen_.
 */
#include "platform/suite/PickerDialog.h"

#include "platform/db/Error.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace suite {

namespace {
// The function-local static is built on first use and shared by every picker in the process.
// Returning a reference lets setAutoResponder assign through it.
std::function<void(PickerDialog &)> &autoResponder()
{
    static std::function<void(PickerDialog &)> r;
    return r;
}
} // namespace

void PickerDialog::setAutoResponder(std::function<void(PickerDialog &)> responder) { autoResponder() = std::move(responder); }

// The source is called once before the constructor returns, through the closing reload(), so
// whatever it captures must be ready by then.
PickerDialog::PickerDialog(const QString &title, Source source, int keyColumn, QWidget *parent)
    : QDialog(parent), source_(std::move(source)), keyColumn_(keyColumn)
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("PickerDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Search:"), this));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    top->addWidget(txtSearch, 1);
    layout->addLayout(top);
    grdList = new QTableWidget(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->verticalHeader()->hide();
    grdList->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grdList, 1);
    auto *bottom = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    bottom->addWidget(lblCount, 1);
    cmdSelect = new QPushButton(tr("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    layout->addLayout(bottom);
    resize(640, 420);

    // Re-read shortly after the clerk stops typing, so a long list does not lag the keyboard.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(250);
    ui::connect(timer, &QTimer::timeout, this, &PickerDialog::reload);
    // textEdited fires for the user's edits only, not for setText, which is why setSearchText
    // reloads by itself. Each keystroke restarts the 250 ms wait.
    ui::connect(txtSearch, &QLineEdit::textEdited, timer, qOverload<>(&QTimer::start));
    ui::connect(txtSearch, &QLineEdit::returnPressed, this, [this, timer] {
        // A pending timer means the grid still shows rows for older text. Reloading first makes
        // Enter take a row that matches what was typed.
        if (timer->isActive()) {
            timer->stop();
            reload();
        }
        accept();
    });
    ui::connect(grdList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseRow(row); });
    ui::connect(cmdSelect, &QPushButton::clicked, this, &PickerDialog::accept);
    ui::connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    reload();
}

void PickerDialog::setEmptyNote(std::function<QString()> note)
{
    emptyNote_ = std::move(note);
    // The constructor has already filled the list without a note, so an empty list needs a second
    // read to show it.
    reload();
}

void PickerDialog::setSearchText(const QString &text)
{
    txtSearch->setText(text);
    reload();
}

void PickerDialog::reload()
{
    db::Recordset rs;
    // A list that cannot be read is said so, not shown as an empty list.
    const bool read = ui::guard(ui::Failure{QStringLiteral("The list could not be read:\n")},
                                [&] { rs = source_(txtSearch->text().trimmed()); }, this);
    // After a failed read rs is still the default recordset, so the rows of the previous search
    // are cleared rather than left to be chosen.
    grdList->clear();
    grdList->setColumnCount(rs.fieldCount());
    grdList->setHorizontalHeaderLabels(rs.fieldNames());
    grdList->setRowCount(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r)
        for (int c = 0; c < rs.fieldCount(); ++c)
            grdList->setItem(r, c, new QTableWidgetItem(db::valueText(rs.valueAt(r, c)).trimmed()));
    ui::fitColumnsToContents(grdList);
    // Selecting the first row lets Enter choose at once without touching the grid.
    if (rs.RecordCount() > 0)
        grdList->selectRow(0);
    QString note;
    // The note is asked for only after a successful read of no rows; a failed read has its own
    // label text.
    if (read && rs.RecordCount() == 0 && emptyNote_)
        ui::guard(ui::Failure{QStringLiteral("The list could not be read:\n")}, [&] { note = emptyNote_(); }, this);
    lblCount->setWordWrap(!note.isEmpty());
    lblCount->setText(!read ? tr("The list could not be read.") : !note.isEmpty() ? note : tr("%n item(s)", nullptr, rs.RecordCount()));
}

void PickerDialog::chooseRow(int row)
{
    if (row < 0 || row >= grdList->rowCount())
        return;
    grdList->selectRow(row);
    accept();
}

void PickerDialog::accept()
{
    const int row = grdList->currentRow() >= 0 ? grdList->currentRow() : (grdList->selectionModel()->selectedRows().isEmpty() ? -1 : grdList->selectionModel()->selectedRows().first().row());
    if (row < 0 || row >= grdList->rowCount())
        return; // nothing to choose: stay open
    // The answer is taken from the grid's trimmed cell texts, not from the database values. A
    // keyColumn_ outside the row yields an empty key.
    chosenRow_.clear();
    for (int c = 0; c < grdList->columnCount(); ++c)
        chosenRow_ << (grdList->item(row, c) ? grdList->item(row, c)->text() : QString());
    chosen_ = chosenRow_.value(keyColumn_);
    QDialog::accept();
}

QString PickerDialog::chosenValue(int column) const { return chosenRow_.value(column); }

QString PickerDialog::pick()
{
    chosen_.clear();
    chosenRow_.clear();
    if (autoResponder()) {
        // The responder takes the place of exec(), so no window opens. Unless it chooses a row,
        // for instance through chooseRow, the answer stays empty.
        autoResponder()(*this);
        return chosen_;
    }
    if (exec() != QDialog::Accepted)
        chosen_.clear();
    return chosen_;
}

} // namespace suite
