/*
 * Finds doctors, shows the PhilHealth accreditation of the one picked, and saves a changed number
 * or validity period through DoctorAccreditation. Typing in the search box fills the grid; a
 * double-click on a row, once confirmed, loads that doctor and turns Save on. The code label,
 * hidden from the clerk, carries the doctor's key from the load to the save. A new search turns
 * Save off again, so a doctor has to be loaded after the last search. Opening, loading and
 * cancelling each end by telling TypedWork that nothing is unsaved.
 */
#include "admin/buildfiles/frmBuildFilePHICDoc.h"

#include "platform/suite/SetupNotes.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/ScreenFit.h"
#include "shared/ActivityLog.h"
#include "shared/Numbers.h"
#include "shared/dialogs/PickerGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace admin::buildfiles;
using namespace shared::dialogs;

// The widgets are built first, then connected, then filled: the opening search already needs the
// grid, the note below it and the Save button.
frmBuildFilePHICDoc::frmBuildFilePHICDoc(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmBuildFilePHICDoc"));
    setWindowTitle(QStringLiteral("Doctor's Philhealth Accreditation Build File"));
    // The object names matter to the code: TypedWork below is given three of them as the widgets
    // to leave out, so a name changed here must be changed there too.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    txtSearch = named(new QLineEdit(this), "txtSearch");
    auto *label1 = named(new QLabel(QStringLiteral("Search:"), this), "Label1");
    label1->setBuddy(txtSearch);
    chkByCode = named(new QCheckBox(QStringLiteral("By Code"), this), "chkByCode");
    cmdSearch[0] = named(new QPushButton(this), "cmdSearch_0");
    cmdSearch[0]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch[0]->setToolTip(QStringLiteral("Search"));
    auto *listFrame = named(new QGroupBox(QStringLiteral("List of Doctors"), this), "frmCrateTermsList");
    flxDocList = makeGrid(listFrame, QStringLiteral("flxDocList"));
    lblMissing = suite::missingNoteLabel(listFrame);
    auto *listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(flxDocList);
    listLayout->addWidget(lblMissing);

    auto *infoFrame = new QGroupBox(QStringLiteral("Doctor's Information"), this);
    lblName = named(new QLabel(infoFrame), "lblName");
    lblSpecialization = named(new QLabel(infoFrame), "lblSpecialization");
    lblCode = named(new QLabel(infoFrame), "lblCode");
    auto *info = new QVBoxLayout(infoFrame);
    info->addWidget(lblName);
    info->addWidget(lblSpecialization);
    info->addWidget(lblCode);

    auto *detailFrame = new QGroupBox(QStringLiteral("Philhealth Accreditation Details"), this);
    mskbPhicAccreNum = named(new QLineEdit(detailFrame), "mskbPhicAccreNum");
    auto date = [detailFrame](const char *name) {
        auto *d = new QDateEdit(detailFrame);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        // QDateEdit shows its special text only while the date equals the minimum, so the minimum
        // has to be the same unset date that ClearAccreditationInfo puts in. The text is a space
        // because Qt takes an empty one as no special text.
        d->setMinimumDate(shared::unsetDate());
        // The unset date (before a doctor is picked, or none stored) shows blank.
        d->setSpecialValueText(QStringLiteral(" "));
        return d;
    };
    dpPHICValidStart = date("dpPHICValidStart");
    dpPHICValidEnd = date("dpPHICValidEnd");
    auto *label2 = named(new QLabel(QStringLiteral("Accreditation No. :"), detailFrame), "Label2");
    label2->setBuddy(mskbPhicAccreNum);
    auto *label3 = named(new QLabel(QStringLiteral("Validation Date :"), detailFrame), "Label3");
    label3->setBuddy(dpPHICValidStart);
    auto *label6 = named(new QLabel(QStringLiteral("to"), detailFrame), "Label6");
    label6->setBuddy(dpPHICValidEnd);
    // Named by the period they bound: the end's caption is "to" alone.
    dpPHICValidStart->setAccessibleName(QStringLiteral("Validation Date, from"));
    dpPHICValidEnd->setAccessibleName(QStringLiteral("Validation Date, to"));
    auto *details = new QGridLayout(detailFrame);
    details->addWidget(label2, 0, 0);
    details->addWidget(mskbPhicAccreNum, 0, 1, 1, 3);
    details->addWidget(label3, 1, 0);
    details->addWidget(dpPHICValidStart, 1, 1);
    details->addWidget(label6, 1, 2);
    details->addWidget(dpPHICValidEnd, 1, 3);

    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    // Push buttons in a QDialog are auto-default, so without this Enter in the search or number
    // box could press one of them.
    for (QPushButton *b : {cmdSearch[0], cmdSave, cmdCancel})
        b->setAutoDefault(false);
    auto *note = new QHBoxLayout;
    note->addWidget(named(new QLabel(QStringLiteral("Note:"), this), "Label4"));
    note->addWidget(named(new QLabel(QStringLiteral("To update other details, please contact IT Personnel."), this), "Label5"), 1);
    note->addWidget(cmdSave);
    note->addWidget(cmdCancel);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(label1);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(chkByCode);
    searchRow->addWidget(cmdSearch[0]);
    auto *lower = new QHBoxLayout;
    lower->addWidget(infoFrame, 1);
    lower->addWidget(detailFrame, 1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(searchRow);
    v->addWidget(listFrame, 1);
    v->addLayout(lower);
    v->addLayout(note);
    ui::resizeWithinScreen(this, QSize(760, 560));

    // Each change of the text reads the list. Ticking "By Code" starts no search by itself; the
    // new mode takes effect at the next typing or at the search button.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] { search(); });
    ui::connect(cmdSearch[0], &QPushButton::clicked, this, [this] { search(); });
    ui::connect(flxDocList, &QTableWidget::cellDoubleClicked, this, [this] { flxDocList_DblClick(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The accreditation typed and not saved (the search and the list aside): Escape and the close
    // box ask before dropping it; Cancel clears it as the clerk asks.
    typed_ = new ui::TypedWork(this, QStringLiteral("the doctor's accreditation"),
                               {QStringLiteral("txtSearch"), QStringLiteral("flxDocList"), QStringLiteral("chkByCode")});
    // Opening: every doctor by name, the entry empty.
    InitGridDoctorList();
    readList(this, [this] { search(); });
    // The search box is still empty here, so clearing it sends no textChanged and the list is not
    // read a second time.
    ClearAccreditationInfo();
    cmdSearch[0]->setEnabled(true);
    // Marked last, after the boxes have their opening values, so that a window just opened does
    // not count as holding unsaved typing.
    typed_->markSaved();
}

void frmBuildFilePHICDoc::search()
{
    LoadDoctorList(txtSearch->text().trimmed(), chkByCode->isChecked() ? QStringLiteral("Code") : QStringLiteral("Name"));
    // The boxes keep the doctor loaded before, but he cannot be saved until a row is
    // double-clicked again.
    cmdSave->setEnabled(false);
}

// Fills the grid from the logic's recordset, or blanks it when nothing matches. The headings come
// from the field names, so a field renamed in the query shows under its new name.
void frmBuildFilePHICDoc::LoadDoctorList(const QString &text, const QString &mode)
{
    const db::Recordset rs = logic_.LoadDoctorList(text, mode);
    suite::showMissingNote(lblMissing, rs.isEmpty() ? logic_.emptyListNote() : QString());
    if (rs.isEmpty()) {
        // This empties the cells but keeps the rows, so blank rows can still be double-clicked;
        // flxDocList_DblClick ignores them because their code is empty.
        flxDocList->clearContents();
        for (int c = 0; c < flxDocList->columnCount(); ++c)
            flxDocList->setHorizontalHeaderItem(c, new QTableWidgetItem());
        return;
    }
    InitGridDoctorList();
    flxDocList->setRowCount(0);
    // The fields start at column 1, which is why the headings below are set at c + 1: field 0 goes
    // to column 1, field 1 to column 2. Column 0 has no width.
    bindRows(flxDocList, rs, 1, 6);
    for (int c = 0; c < rs.fieldCount(); ++c)
        flxDocList->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(rs.fieldName(c)));
    // Whole names and specializations ("OBSTETRICS AND GYNECOLOGY"), the last column taking what is left.
    ui::fitColumnsToContents(flxDocList);
}

void frmBuildFilePHICDoc::InitGridDoctorList()
{
    flxDocList->setColumnCount(6);
    setTwipWidths(flxDocList, {0, 800, 3300, 1800, 1800, 2500});
}

void frmBuildFilePHICDoc::flxDocList_DblClick()
{
    // The code is the first field of the list and so sits in column 1. An empty one means a blank
    // row or no current row, and nothing is loaded.
    const QString code = cellText(flxDocList, currentRow(flxDocList), 1).trimmed();
    if (code.isEmpty())
        return;
    // Yes is the preset answer. Any other answer leaves the boxes and the Save button as they
    // were.
    if (ui::Prompt::message(QStringLiteral("Do you want to update the Doctor's Information?"), QStringLiteral("Message"), ui::Prompt::Icon::None,
                            ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes, this)
        != ui::Prompt::Answer::Yes)
        return;
    LoadAccreditationInfo(code);
}

// Puts the stored accreditation in the boxes, over whatever they held. When the logic returns
// nothing for the code, the boxes stay unchanged and Save is not turned on.
void frmBuildFilePHICDoc::LoadAccreditationInfo(const QString &code)
{
    const auto info = logic_.LoadAccreditationInfo(code);
    if (!info)
        return;
    mskbPhicAccreNum->setText(info->number);
    dpPHICValidEnd->setDate(info->validTo);
    dpPHICValidStart->setDate(info->validFrom);
    lblName->setText(info->name);
    lblSpecialization->setText(info->specialization);
    // cmdSave_Click reads the key back from this label, so it must be filled together with the
    // boxes.
    lblCode->setText(info->code);
    cmdSave->setEnabled(true);
    // The values just loaded become the starting point; marked any earlier, they would count as
    // the clerk's typing.
    typed_->markSaved();
}

void frmBuildFilePHICDoc::cmdSave_Click()
{
    AccreditationSaveResult r;
    try {
        // The doctor saved is the one in the hidden label, not the grid's current row, which may
        // have moved since the load.
        r = logic_.save(lblCode->text(), mskbPhicAccreNum->text(), dpPHICValidStart->date(), dpPHICValidEnd->date(), shared::signedInEmployeeCode());
    } catch (const db::RowsChangedError &e) {
        // Saved at another workstation meanwhile: the doctor as stored now.
        ui::showRowsChanged(e, this);
        // The reload replaces what the clerk typed with the stored values, so the change has to be
        // typed again before another save.
        LoadAccreditationInfo(lblCode->text());
        return;
    }
    ui::Prompt::message(r.message, programTitle(), ui::Prompt::Icon::None, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    // A refused save keeps the doctor, the typed values and the Save button, so the clerk can
    // correct the entry and try again.
    if (!r.saved)
        return;
    cmdCancel_Click();
}

// Also the last step of a successful save: the window returns to its opening state, ready for the
// next doctor.
void frmBuildFilePHICDoc::cmdCancel_Click()
{
    ClearAccreditationInfo();
    // Read here explicitly because clearing a search box that was already empty sends no signal,
    // and the list would otherwise stay as it was.
    LoadDoctorList(QString(), QString());
    txtSearch->setFocus();
    typed_->markSaved();
}

void frmBuildFilePHICDoc::ClearAccreditationInfo()
{
    lblName->clear();
    lblCode->clear();
    lblSpecialization->clear();
    mskbPhicAccreNum->clear();
    dpPHICValidEnd->setDate(shared::unsetDate());
    dpPHICValidStart->setDate(shared::unsetDate());
    txtSearch->clear(); // a box that held text searches again for an empty text
    // The label is hidden but still filled by each load, since the save depends on its text.
    lblCode->setVisible(false);
    cmdSave->setEnabled(false);
}
