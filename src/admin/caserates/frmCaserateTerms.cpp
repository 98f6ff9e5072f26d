/*
 * Shows the terms of one case-rate code in a grid and drives a small entry form below it for
 * adding, updating and deleting them. load() puts the window in its resting state, with the entry
 * boxes shut; cmdGo_Click or a double-click on a row opens them, and cmdAdd_Click stores the entry
 * and runs load() again. The widgets carry the state between these steps: the caption of cmdAdd
 * tells an update from a new term, lblTermNum holds the number of the term being updated, and
 * lblCCode holds the code that saves and deletions use. The code and case type must be set before
 * the window is first shown.
 */
#include "admin/caserates/frmCaserateTerms.h"

#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "platform/ui/TypedWork.h"
#include "shared/Session.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace admin::caserates;
using namespace shared::dialogs;

frmCaserateTerms::frmCaserateTerms(db::Connection &c, QWidget *parent) : QDialog(parent), terms_(c)
{
    setObjectName(QStringLiteral("frmCaserateTerms"));
    setWindowTitle(QStringLiteral("Philhealth Case Rate Terms and Conditions"));
    // Object names are more than labels here: cmdAdd_Click finds the box to refuse by its object
    // name, so txtAge and txtHours must keep theirs.
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto *listFrame = new QGroupBox(QStringLiteral("List of Terms/Conditions"), this);
    listFrame->setObjectName(QStringLiteral("frmCrateTermsList"));
    flxCaseRateTerms = makeGrid(listFrame, QStringLiteral("flxCaseRateTerms"));
    cmdGo = new QPushButton(QStringLiteral("&Add"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    named(cmdGo, "cmdGo");
    named(cmdCancel, "cmdCancel");
    named(cmdDelete, "cmdDelete");
    named(cmdAdd, "cmdAdd");
    // Qt makes the buttons of a dialog auto-default, so Enter in the age or hours box would
    // otherwise press one of them.
    for (QPushButton *b : {cmdGo, cmdCancel, cmdDelete, cmdAdd})
        b->setAutoDefault(false);
    fraStatus = new QGroupBox(QStringLiteral("Status"), this);
    named(fraStatus, "fraStatus");
    chkAllowTerms = new QCheckBox(QStringLiteral("Active"), fraStatus);
    named(chkAllowTerms, "chkAllowTerms");
    FraTerms = new QGroupBox(QStringLiteral("Terms and Conditions"), this);
    named(FraTerms, "FraTerms");
    fraAge = new QGroupBox(QStringLiteral("Age"), FraTerms);
    named(fraAge, "fraAge");
    cmbOption = new QComboBox(fraAge);
    named(cmbOption, "cmbOption");
    // The box has to be editable for setEditText to work, which the double-click uses to show a
    // stored condition. NoInsert keeps typed text from joining the choices.
    cmbOption->setEditable(true);
    cmbOption->setInsertPolicy(QComboBox::NoInsert);
    txtAge = new QLineEdit(fraAge);
    named(txtAge, "txtAge");
    fraHours = new QGroupBox(QStringLiteral("Hours"), FraTerms);
    named(fraHours, "fraHours");
    txtHours = new QLineEdit(fraHours);
    named(txtHours, "txtHours");
    lblCType = new QLabel(QStringLiteral("CType:"), FraTerms);
    named(lblCType, "lblCType");
    lblTermNum = new QLabel(QStringLiteral("TermNum"), FraTerms);
    named(lblTermNum, "lblTermNum");
    lblCCode = new QLabel(QStringLiteral("CODE"), FraTerms);
    named(lblCCode, "lblCCode");

    (new QVBoxLayout(listFrame))->addWidget(flxCaseRateTerms);
    (new QVBoxLayout(fraStatus))->addWidget(chkAllowTerms);
    auto *ageRow = new QHBoxLayout(fraAge);
    ageRow->addWidget(cmbOption, 1);
    ageRow->addWidget(txtAge, 1);
    (new QVBoxLayout(fraHours))->addWidget(txtHours);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(lblCType);
    codeRow->addWidget(lblCCode, 1);
    codeRow->addWidget(lblTermNum);
    auto *termsLayout = new QVBoxLayout(FraTerms);
    termsLayout->addLayout(codeRow);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(fraAge, 2);
    boxes->addWidget(fraHours, 1);
    termsLayout->addLayout(boxes);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(cmdGo);
    listButtons->addWidget(cmdCancel);
    listButtons->addWidget(cmdDelete);
    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(FraTerms, 3);
    entryRow->addWidget(fraStatus, 1);
    entryRow->addWidget(cmdAdd, 0, Qt::AlignBottom);
    auto *v = new QVBoxLayout(this);
    v->addWidget(listFrame, 1);
    v->addLayout(listButtons);
    v->addLayout(entryRow);
    resize(620, 440);

    // The validation window comes from instance() and is only lent to this dialog while it runs.
    // It is given back to no parent afterwards, since Qt would destroy it together with this
    // dialog if it were still a child. Passing the window flags along keeps it a window of its
    // own, as setParent without them would embed it. The outcome is read from the session once
    // exec() returns.
    validate = [this](const QString &remarks) {
        // Shown on every deletion, whatever the verification setting.
        frmTransaction_UserValidation &w = frmTransaction_UserValidation::instance();
        w.setRemarks(remarks);
        w.setParent(this, w.windowFlags());
        w.exec();
        w.setParent(nullptr, w.windowFlags());
        return shared::session().UserValidated;
    };
    ui::connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
    typed_ = new ui::TypedWork(this, QStringLiteral("the term"));
    // cmdCancel gets no click handler here; closing goes through typed_, which needs markSaved()
    // called whenever the boxes are filled or emptied by code.
    typed_->closeBy(cmdCancel);
    ui::connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    ui::connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    // Qt sends activated only for a choice made by the user, so the clearing and refilling in
    // load() never runs cmbOption_Picked.
    ui::connect(cmbOption, &QComboBox::activated, this, [this](int index) { cmbOption_Picked(index); });
    ui::connect(flxCaseRateTerms, &QTableWidget::cellDoubleClicked, this, [this] { flxCaseRateTerms_DblClick(); });
    // Loading waits for the window to be shown because the opener sets the code and case type
    // after construction; a query made here would run with both empty.
    ui::loadOnShow(this, QString(), [this] { return loaded_; }, [this] {
        loaded_ = true;
        load();
    });
}

// Brings the window to its resting state: grid filled, entry boxes shut, only a new entry or a row
// of the list to start from. It does not reset the caption of cmdAdd, nor empty the age and hours
// when the list has rows, so cmdAdd_Click calls ClearTermFields() first.
void frmCaserateTerms::load()
{
    FraTerms->setEnabled(false);
    lblTermNum->setVisible(false);
    // Rows come before the format, because FormatGrid() fits the column widths to the cells it
    // finds.
    LoadTermsGrid();
    FormatGrid();
    cmbOption->clear();
    cmbOption->addItems({QStringLiteral("Above"), QStringLiteral("Below"), QStringLiteral("Only"), QStringLiteral("All")});
    // Adding items to an empty combo box selects the first one, so without this "Above" would look
    // chosen by the user.
    cmbOption->setCurrentIndex(-1);
    fraStatus->setEnabled(false);
    cmdAdd->setEnabled(false);
    cmdGo->setEnabled(true);
    // Comes last so that the state just built counts as saved and closing the untouched window
    // raises no question.
    typed_->markSaved();
}

// Fills the grid and the code labels from the database. With no terms it puts in the placeholder
// row and also empties the entry boxes; with terms it leaves the boxes alone.
void frmCaserateTerms::LoadTermsGrid()
{
    const db::Recordset rs = terms_.LoadTerms(code_, caseType_);
    // The label is also an input: saving and deleting take the code from its text, not from code_.
    lblCCode->setText(code_.trimmed());
    if (rs.isEmpty()) {
        setEmptyRow(flxCaseRateTerms);
        txtAge->clear();
        txtHours->clear();
        cmbOption->setEditText(QString());
        chkAllowTerms->setChecked(false);
        lblCType->setText(caseType_.trimmed());
        return;
    }
    bindRows(flxCaseRateTerms, rs, 1, 6);
    lblCType->setText(caseType_.trimmed() + QStringLiteral(": "));
}

void frmCaserateTerms::FormatGrid()
{
    // The count must match the headings string, whose bars part six headings, the first one blank.
    // Column 1 is therefore "No.", the cell from which the double-click and the deletion read the
    // term number.
    flxCaseRateTerms->setColumnCount(6);
    setHeadings(flxCaseRateTerms, QStringLiteral("|^No. |^Age   |^Terms      |^Hours     |<Status          "));
    // The rows were sized under the grid's former headings: size the columns to these.
    ui::fitColumnsToContents(flxCaseRateTerms);
    flxCaseRateTerms->setColumnWidth(0, 12); // the blank fixed column
}

// Setting the caption back to "Add" also ends an update in progress, since cmdAdd_Click goes by
// that caption. The option box is left as it is.
void frmCaserateTerms::ClearTermFields()
{
    txtAge->clear();
    txtHours->clear();
    chkAllowTerms->setChecked(false);
    cmdAdd->setText(QStringLiteral("Add"));
}

void frmCaserateTerms::enableTermFields()
{
    // txtAge is listed besides its group because picking "All" disables it directly, and Qt does
    // not enable such a child when its parent is enabled. The list type is written out because the
    // pointers differ in type.
    for (QWidget *w : std::initializer_list<QWidget *>{fraAge, fraHours, fraStatus, cmdAdd, FraTerms, txtAge, txtHours, cmbOption})
        w->setEnabled(true);
}

void frmCaserateTerms::cmdGo_Click()
{
    FraTerms->setEnabled(true);
    fraStatus->setEnabled(true);
    cmdAdd->setEnabled(true);
    ClearTermFields();
}

// "All" takes no age, so an age already typed, say 19, is removed and its box shut. Any other
// choice opens the age box again and moves the focus to the hours.
void frmCaserateTerms::cmbOption_Picked(int index)
{
    if (cmbOption->itemText(index) == QLatin1String("All")) {
        txtAge->setEnabled(false);
        txtAge->clear();
        return;
    }
    txtAge->setEnabled(true);
    txtHours->setFocus();
}

void frmCaserateTerms::flxCaseRateTerms_DblClick()
{
    // The number cell identifies the term; a row where it is blank has nothing to load.
    const QString number = cellText(flxCaseRateTerms, currentRow(flxCaseRateTerms), 1).trimmed();
    if (number.isEmpty())
        return;
    if (ui::Prompt::message(QStringLiteral("Do you want to update this Term/Condition?"), QStringLiteral("Message"), ui::Prompt::Icon::None,
                            ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes, this)
        != ui::Prompt::Answer::Yes) {
        cmdAdd->setText(QStringLiteral("Add"));
        return;
    }
    // The term is read again from the database instead of being taken from the grid cells, which
    // may be older.
    if (const auto t = terms_.LoadTermInfo(code_, caseType_, number.toInt())) {
        txtAge->setText(t->age);
        txtHours->setText(t->hours);
        if (!conditionText(t->terms).isEmpty())
            cmbOption->setEditText(conditionText(t->terms));
        chkAllowTerms->setChecked(t->active);
        // This label is hidden, but cmdAdd_Click reads the number back from it to know which term
        // to update.
        lblTermNum->setText(QString::number(t->number));
    } else {
        txtAge->clear();
        txtHours->clear();
        cmbOption->setEditText(QString());
        chkAllowTerms->setChecked(false);
    }
    cmdAdd->setText(QStringLiteral("Save"));
    enableTermFields();
    typed_->markSaved(); // the term as stored
}

// Stores the entry as a new term or over an existing one, then starts afresh. After a double-click
// on term 3 the caption is "Save" and the label holds 3, so 3 is passed; if the user then presses
// the upper Add button, the caption returns to "Add" and 0 is passed, although the label still
// holds 3.
void frmCaserateTerms::cmdAdd_Click()
{
    const bool update = cmdAdd->text() == QLatin1String("Save");
    const TermResult r = terms_.save(lblCCode->text(), cmbOption->currentText(), txtAge->text(), txtHours->text(), chkAllowTerms->isChecked(),
                                     update ? lblTermNum->text().trimmed().toInt() : 0);
    // An age or hours that is no whole number is refused naming the box, which takes the focus.
    if (!r.box.isEmpty()) {
        ui::refuse(findChild<QLineEdit *>(r.box), r.message);
        return;
    }
    if (!r.message.isEmpty())
        ui::Prompt::message(r.message, programTitle(), ui::Prompt::Icon::None, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    // A plain failure keeps the typed values for correction. A stale result goes on like a
    // success, so the grid shows the terms as they are now stored.
    if (!r.done && !r.stale)
        return;
    LoadTermsGrid();
    ClearTermFields();
    cmbOption->clear();
    cmbOption->setEditText(QString());
    load();
}

// Three gates in order: the access code, a selected term, then the confirmation. The access code
// is asked for even when no term is selected.
void frmCaserateTerms::cmdDelete_Click()
{
    if (!validate(QStringLiteral("Delete Term/Condition")))
        return;
    const QString number = cellText(flxCaseRateTerms, currentRow(flxCaseRateTerms), 1);
    if (number.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please select the data to be deleted."), programTitle(), ui::Prompt::Icon::Information,
                            ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return;
    }
    if (ui::Prompt::message(QStringLiteral("Are you sure you want to delete this term or condition?"), QStringLiteral("WARNING"),
                            ui::Prompt::Icon::Critical, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No, this)
        != ui::Prompt::Answer::Yes)
        return;
    terms_.remove(lblCCode->text(), number);
    LoadTermsGrid();
    // Returning to "Add" matters when the deleted term was open for an update: its number would
    // otherwise be sent with the next save.
    ClearTermFields();
    typed_->markSaved();
}
