/*
 * Runs the entry window for one admission's claim form: it shows the stored claim, takes the
 * clerk's changes and stores them. The caller puts the claim's numbers into the shared session,
 * then the constructor builds the controls and Form_Load fills them, patient first, because the
 * member and relationship look-ups read the admission and hospital numbers from the boxes. While
 * filling, the form notes what it showed: the claim's version, the member and employer rows, and a
 * text snapshot of the controls. Later steps compare against those notes to tell typed values from
 * shown ones, to ask before dropping work, and to notice a claim changed by another save. Saving
 * runs checkBeforeSave first and SaveForm1 after it. Database steps run under a guard that reports
 * the error and leaves the window open.
 */
#include "claims/entry/frmForm1Entry.h"

#include "claims/entry/ClaimLookups.h"
#include "claims/entry/EntryWidgets.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/form1/Accreditation.h"
#include "claims/entry/form1/Form1Logic.h"
#include "claims/entry/form1/Form1Services.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "claims/entry/frmMedType.h"
#include "platform/db/Error.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedWork.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/DateBoxes.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FloatingPanel.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ReadOnlyText.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TypedInput.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/ProgramVersion.h"
#include "shared/Session.h"
#include "shared/dialogs/frmSearch.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/PatientLookups.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

// The named places of the screen's control arrays.
using claims::entry::Form1Member;
using claims::entry::Form1Patient;
using claims::entry::Relation;
using claims::entry::Sex;

using ui::EntryGrid;
namespace ohg = claims::form1::OtherHospitalGrid;
namespace lk = claims::lookups;

namespace {
// The member's sex options as a stored code has it: none chosen for the empty sex of a member
// never asked.
void showSex(QRadioButton *const (&options)[2], const QString &code)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted around each change and put back. An option of 1 unchecks the first button and checks
    // the second; a value that is neither 0 nor 1 leaves both unchecked.
    const int chosen = claims::entry::sexOption(code);
    for (int i = 0; i < 2; ++i) {
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(i == chosen);
        options[i]->setAutoExclusive(true);
    }
}

// Holds the single open window. The pointer guards itself: it turns null when Qt deletes the
// window after closing, which is how showModeless knows that a new one must be built.
QPointer<frmForm1Entry> &theInstance()
{
    static QPointer<frmForm1Entry> p;
    return p;
}

// Hands the widget back so that creating, naming and assigning fit in one expression. The name
// matters beyond styling: stateText uses it as the key of each value and leaves out line edits
// that have none.
template <typename T>
T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// Runs a step of the form under the program's guard: an error is shown to the clerk and the form
// keeps what it holds.
template <typename F>
void guarded(F &&handler)
{
    // The guard's result is dropped here. A caller that must know whether the step finished sets a
    // flag as the step's last act, as the saves do: an error thrown on the way leaves the flag
    // false.
    ui::guard(ui::Failure{QStringLiteral("Claim form 1 could not complete the step:\n"), QStringLiteral("MESSAGE")}, std::forward<F>(handler));
}

ui::Failure failure(const char *text) { return {QString::fromUtf8(text), QStringLiteral("MESSAGE")}; }

// The member type list: runs its hook before every drop-down, whether opened by the mouse or
// from the keyboard.
class TypeCombo : public QComboBox {
public:
    // May be empty, in which case the list simply opens. The hook runs before the base class opens
    // the list, so items it adds are already there to be seen.
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

void setRed(QLabel *label, bool red) { label->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: black;")); }

// Typed letters become capitals (and, where asked, an apostrophe a blank).
void upperOnEdit(QLineEdit *box, bool apostropheToBlank = false)
{
    // textEdited fires for the user's typing and not for setText, so the correction below does not
    // call this handler again. With the apostrophe option, "o'neil" becomes "O NEIL".
    ui::connect(box, &QLineEdit::textEdited, box, [box, apostropheToBlank](const QString &text) {
        QString t = text.toUpper();
        if (apostropheToBlank)
            t.replace(QLatin1Char('\''), QLatin1Char(' '));
        if (t != text) {
            // setText moves the cursor to the end and clears the modified flag, so both are put
            // back; otherwise a letter corrected in the middle of a word would throw the clerk to
            // its end.
            const int pos = box->cursorPosition();
            box->setText(t);
            box->setModified(true); // still the clerk's typing
            box->setCursorPosition(pos);
        }
    });
}
} // namespace

// A null connection is allowed: conn() then takes the program's default one. The controls are
// built before loading because loading writes straight into them. An error while loading is shown
// by the guard, so the window still opens, marked as incompletely loaded.
frmForm1Entry::frmForm1Entry(QWidget *parent, db::Connection *connection, const claims::entry::EntrySiteRules &site)
    : QDialog(parent), conn_(connection), site_(site)
{
    setObjectName(QStringLiteral("frmForm1Entry"));
    setWindowTitle(QStringLiteral("Form 1 Entry"));
    buildUi();
    loadShowingErrors();
}

void frmForm1Entry::loadShowingErrors()
{
    {
        // Filling the boxes fires the same change signals as typing does. While this flag is up,
        // the handlers skip their questions and notices; the rollback lowers it again at the end
        // of the block, also when loading fails.
        const QScopedValueRollback<bool> quiet(quietRefill_, true);
        // The guard gives true when Form_Load ran to its end. After a failure the form may hold
        // half a claim, so this flag makes SaveForm1 refuse it and hasUnsavedChanges report
        // nothing to save.
        loadIncomplete_ = !ui::guard(failure("Claim form 1 could not be loaded: "), [this] { Form_Load(); });
    }
    markSaved();
}

// Flattens the typed confinement rows into one text so that two states can be compared with a
// plain string comparison. Row 0 holds the headings and is skipped. A control character separates
// the cells, so "A" and "BC" in neighbouring cells do not read the same as "AB" and "C".
QString frmForm1Entry::confinementText() const
{
    QStringList cells;
    for (int r = 1; r < geList->Rows(); ++r)
        for (int c = 0; c < geList->Cols(); ++c)
            cells << geList->TextMatrix(r, c);
    return cells.join(QChar(0x1f));
}

// Builds the snapshot used to detect changes: a name and value for the form's inputs, then the
// confinement rows, for example "txtAge=34" followed by a separator and the next pair. A new input
// counts as claim data as soon as it has an object name; one that holds no claim data belongs in
// the skipped list, or typing in it makes the form ask about unsaved changes.
QString frmForm1Entry::stateText() const
{
    // The search boxes and the list's floating editors hold no claim data.
    static const QStringList skipped{QStringLiteral("TextSearch"), QStringLiteral("txtMemberNumber"), QStringLiteral("txtEntry"),
                                     QStringLiteral("txtMBCondate")};
    QStringList parts;
    for (const QLineEdit *e : findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty() && !skipped.contains(e->objectName()))
            parts << e->objectName() + QLatin1Char('=') + e->text();
    for (const QRadioButton *o : findChildren<QRadioButton *>())
        parts << o->objectName() + (o->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    for (const QComboBox *b : findChildren<QComboBox *>())
        parts << b->objectName() + QLatin1Char('=') + b->currentText();
    for (const QDateEdit *d : findChildren<QDateEdit *>())
        parts << d->objectName() + QLatin1Char('=') + d->date().toString(Qt::ISODate);
    parts << confinementText();
    return parts.join(QChar(0x1e));
}

// Takes the present contents as the saved state. Four things are kept: the whole snapshot, the
// confinement rows alone for the question in refillMemberLists, and the two member numbers that
// readMemberNumbers compares with. It must run after the boxes have their final values, since
// whatever is set later counts as the clerk's change.
void frmForm1Entry::markSaved()
{
    savedState_ = stateText();
    savedConfinements_ = confinementText();
    savedMemberNumber_ = txtMemNumber->text();
    savedPatientPin_ = txtPxPIN->text();
}

// Checks the member's number, then the patient's, each with the value it had at the last load or
// save. An empty refusal text means the number is accepted; the first refusal ends the check, is
// shown at its box and stops the save.
bool frmForm1Entry::readMemberNumbers()
{
    for (const auto &[box, saved] : {std::pair{txtMemNumber, savedMemberNumber_}, std::pair{txtPxPIN, savedPatientPin_}})
        if (const QString refusal = suite::changedMemberNumberRefusal(box->text(), saved, ui::boxName(box)); !refusal.isEmpty())
            return ui::refuse(box, refusal);
    return true;
}

// After an incomplete load the answer is no: SaveForm1 would refuse such a form, so asking whether
// to save it would lead nowhere.
bool frmForm1Entry::hasUnsavedChanges() const { return !loadIncomplete_ && stateText() != savedState_; }

// Returns true when the caller may go on: no window is open, it is hidden, it has no changes, or
// its changes were just saved or dropped. In the first three cases nothing is closed here. False
// means the clerk cancelled or the save did not go through, and the form stays open.
bool frmForm1Entry::confirmCloseOpenInstance(QWidget *parent)
{
    frmForm1Entry *f = theInstance();
    if (!f || !f->isVisible() || !f->hasUnsavedChanges())
        return true;
    const ui::Prompt::Answer a =
        ui::Prompt::message(QStringLiteral("Claim form 1 of %1 has changes that are not saved. Do you want to save them?").arg(f->txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNoCancel, ui::Prompt::Answer::Cancel, parent);
    if (a == ui::Prompt::Answer::Cancel)
        return false;
    if (a == ui::Prompt::Answer::Yes) {
        bool saved = false;
        // Runs the same two steps in the same order as the Save button. The flag stays false when
        // either refuses or an error is caught by the guard.
        guarded([&] { saved = f->checkBeforeSave() && f->SaveForm1(); });
        if (!saved)
            return false; // the form has said why; the clerk decides again
    }
    f->markSaved(); // saved, or its changes dropped: the form closes without asking again
    f->close();
    return true;
}

// Records the version of the session's claim in opened_, against which later stores are checked.
// Call it before reading the claim's data.
void frmForm1Entry::readClaimVersion() { opened_.open(conn(), shared::session().Form1IdNum.trimmed()); }

// Gives back a runner that carries out a change for the given claim under the version held in
// opened_. Callers pass it the database call to make, as UpdateMedicareType does, or hand the
// runner on, as the row deletion does.
suite::AtOnce frmForm1Entry::storeFor(const QString &idNum) { return suite::storeAtOnce(conn(), opened_, idNum); }

// Runs a change that is stored immediately, outside the Save button. It returns true when the
// change went through. On an ordinary error the guard shows the text and the result is false; when
// the claim was changed by another save, the form is also cleared and loaded again.
bool frmForm1Entry::storeAtOnce(const char *failedText, const std::function<void()> &change)
{
    std::optional<suite::ClaimChangedError> changed;
    const bool stored = ui::guard(failure(failedText), [&] {
        // The claim-changed error is caught inside the guard so that it is not reported as an
        // ordinary failure. It is copied out because its dialog and the reload come after the
        // guard has ended. The guard itself then sees a step that finished, which is why the copy
        // is tested before its result is used.
        try {
            change();
        } catch (const suite::ClaimChangedError &e) {
            changed = e;
        }
    });
    if (!changed)
        return stored;
    suite::showClaimChanged(*changed);
    // Clearing comes before the reload because a claim without a stored member returns early from
    // loadMemberInformation and would leave the old member's values in the boxes.
    ClearForm1Fields();
    loadShowingErrors();
    return false;
}

frmForm1Entry::~frmForm1Entry() = default;

// Shows the one window of this form, building it on the first call. The parent and the site rules
// are used just for building; a window that already exists is brought to the front as it stands,
// without loading the session's claim again.
frmForm1Entry *frmForm1Entry::showModeless(QWidget *parent, const claims::entry::EntrySiteRules &site)
{
    if (!theInstance()) {
        theInstance() = new frmForm1Entry(parent, nullptr, site);
        // Closing deletes the window, which empties the pointer in theInstance, so the next call
        // starts with a fresh form.
        theInstance()->setAttribute(Qt::WA_DeleteOnClose);
    }
    theInstance()->show();
    theInstance()->raise();
    theInstance()->activateWindow();
    return theInstance();
}

frmForm1Entry *frmForm1Entry::openInstance() { return theInstance(); }

frmForm1Entry *frmForm1Entry::openFromMainWindow(const QString &selectedIdNum, QWidget *parent)
{
    // The session is filled before the window is built because the constructor loads from it. Both
    // numbers receive the selected claim number: Form_Load tests the first to see whether a claim
    // was handed over and reads the claim by the second. The patient's real hospital number comes
    // into its box from LoadPatientInfo.
    shared::session().Form1HospNum = selectedIdNum;
    shared::session().Form1IdNum = selectedIdNum;
    if (db::Connection *c = db::defaultConnection()) {
        try {
            shared::SaveLog(*c, lk::currentEmployeeCode(), QStringLiteral("Open PhilHealth Form1 Entry"), selectedIdNum.trimmed());
        } catch (const db::Error &) {
            // The form opens even when the activity log cannot be written.
        }
    }
    return showModeless(parent);
}

// Prefers the connection given to the constructor over the program's default. With neither it
// throws a database error instead of handing out a null reference, and the guards around the
// callers turn that into a message.
db::Connection &frmForm1Entry::conn()
{
    db::Connection *c = conn_ ? conn_ : db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *c;
}

// Creates the controls first and connects their signals afterwards, so that setting captions,
// limits and modes does not run handlers on a half-built form. The records of member and employer
// boxes come last, since they keep pointers to the boxes.
void frmForm1Entry::buildUi()
{
    auto *root = new QVBoxLayout(this);

    fraSearch = named(new QGroupBox, QStringLiteral("fraSearch"));
    auto *searchRow = new QHBoxLayout(fraSearch);
    searchRow->addWidget(new QLabel(QStringLiteral("Search:")));
    TextSearch = named(new QLineEdit, QStringLiteral("TextSearch"));
    upperOnEdit(TextSearch, true);
    searchRow->addWidget(TextSearch);
    cmdSearch = named(new QPushButton(QStringLiteral("&Search")), QStringLiteral("cmdSearch"));
    searchRow->addWidget(cmdSearch);
    root->addWidget(fraSearch);

    fraMember = named(new QGroupBox, QStringLiteral("fraMember"));
    auto *pg = new QGridLayout(fraMember);
    auto field = [&](const QString &label, QLineEdit *box, int row, int col) {
        auto *caption = new QLabel(label);
        caption->setBuddy(box); // Alt with the underlined letter moves to the box
        pg->addWidget(caption, row, col);
        pg->addWidget(box, row, col + 1);
    };
    for (int i = 0; i < Form1Patient::Count; ++i) {
        txtPatInfo[i] = named(new QLineEdit, QStringLiteral("txtPatInfo_%1").arg(i));
        txtPatInfo[i]->setReadOnly(true);
        txtPatInfo[i]->setMaxLength(10);
    }
    // A place missing from this list gets no box here. Code that walks over txtMember should
    // therefore name the places it means, as ClearForm1Fields does, and not run through the whole
    // array.
    for (int i : {Form1Member::Confinement, Form1Member::FirstName, Form1Member::Place, Form1Member::PatientName, Form1Member::MiddleName,
                  Form1Member::ZipCode, Form1Member::Barangay, Form1Member::Street, Form1Member::LastName, Form1Member::EmployerAddress,
                  Form1Member::Employer, Form1Member::ReceivedBy}) {
        txtMember[i] = named(new QLineEdit, QStringLiteral("txtMember_%1").arg(i));
        upperOnEdit(txtMember[i]);
    }
    // These three are filled by the program: the patient's name and confinement from the
    // admission, the place from the zip code.
    txtMember[Form1Member::Confinement]->setReadOnly(true);
    txtMember[Form1Member::PatientName]->setReadOnly(true);
    txtMember[Form1Member::Place]->setReadOnly(true);
    for (int i : {Form1Member::FirstName, Form1Member::MiddleName, Form1Member::Barangay, Form1Member::Street, Form1Member::LastName,
                  Form1Member::Employer, Form1Member::ReceivedBy})
        txtMember[i]->setMaxLength(60);
    txtMember[Form1Member::ZipCode]->setMaxLength(4);
    txtMember[Form1Member::EmployerAddress]->setMaxLength(70);
    txtBirthdate = named(new QLineEdit, QStringLiteral("txtBirthdate"));
    txtAge = named(new QLineEdit, QStringLiteral("txtAge"));
    // The two PhilHealth numbers take no length of their own: the member-number reader reads a
    // pasted text whole, where a limit would cut it without a word.
    txtPxPIN = named(new QLineEdit, QStringLiteral("txtPxPIN"));
    field(QStringLiteral("&Admission No."), txtPatInfo[Form1Patient::AdmissionNo], 0, 0);
    field(QStringLiteral("&Hospital No."), txtPatInfo[Form1Patient::HospitalNo], 0, 2);
    field(QStringLiteral("Room"), txtPatInfo[Form1Patient::Room], 0, 4);
    field(QStringLiteral("Patient Name:"), txtMember[Form1Member::PatientName], 1, 0);
    field(QStringLiteral("Confinement Period:"), txtMember[Form1Member::Confinement], 1, 2);
    field(QStringLiteral("Birthdate:"), txtBirthdate, 2, 0);
    field(QStringLiteral("Age:"), txtAge, 2, 2);
    field(QStringLiteral("Patient's PIN #:"), txtPxPIN, 2, 4);
    cmdSave = named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    cmdCancel = named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdCancel"));
    cmdSave->hide();
    cmdCancel->hide();
    root->addWidget(fraMember);

    auto *rel = new QHBoxLayout;
    // Only two captions get a label, the relationship and the member number, because the code
    // turns them red. The other places stay null and must not be used without a test.
    for (int i = 0; i < Form1Member::CaptionCount; ++i)
        lblMember[i] = nullptr;
    lblMember[Form1Member::RelationshipCaption] = named(new QLabel(QStringLiteral("Relationship")), QStringLiteral("lblMember_1"));
    rel->addWidget(lblMember[Form1Member::RelationshipCaption]);
    // The order of these captions fixes the option numbers 0 to 3. LoadRelationship checks the
    // option with the number it is given, and SaveForm1 stores the number of the checked one, so
    // reordering the captions would change what is stored.
    const char *relNames[] = {"SELF", "SPOUSE", "CHILD", "PARENTS"};
    for (int i = 0; i < 4; ++i) {
        optRelative[i] = named(new QRadioButton(QString::fromLatin1(relNames[i])), QStringLiteral("optRelative_%1").arg(i));
        // Exclusivity is kept by the click handler below instead of by Qt, because clearing the
        // form must be able to leave all four unchecked.
        optRelative[i]->setAutoExclusive(false);
        rel->addWidget(optRelative[i]);
    }
    rel->addStretch();
    root->addLayout(rel);

    SSTab1 = named(new QTabWidget, QStringLiteral("SSTab1"));
    auto *memberTab = new QWidget;
    auto *mt = new QVBoxLayout(memberTab);
    fraMemberInfo = named(new QGroupBox(QStringLiteral("&Member Information")), QStringLiteral("fraMemberInfo"));
    auto *mg = new QGridLayout(fraMemberInfo);
    lblMember[Form1Member::MemberNumberCaption] = named(new QLabel(QStringLiteral("Philhealth #")), QStringLiteral("lblMember_14"));
    txtMemNumber = named(new QLineEdit, QStringLiteral("txtMemNumber"));
    upperOnEdit(txtMemNumber);
    cmdMemberList = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdMemberList"));
    lblMember[Form1Member::MemberNumberCaption]->setBuddy(txtMemNumber);
    mg->addWidget(lblMember[Form1Member::MemberNumberCaption], 0, 0);
    mg->addWidget(txtMemNumber, 0, 1);
    mg->addWidget(cmdMemberList, 0, 2);
    auto *typeCombo = named(new TypeCombo, QStringLiteral("cmbType"));
    ui::keepItemsWhole(typeCombo); // the longest membership type whole ("INDIVIDUALLY PAYING")
    // Fills the list when it is still empty, for instance after an earlier read failed. The guard
    // keeps a database error from escaping into Qt's event handling.
    typeCombo->beforePopup = [this] { guarded([this] { LoadMemberInfo(); }); };
    cmbType = typeCombo;
    auto *typeCaption = new QLabel(QStringLiteral("T&ype"));
    typeCaption->setBuddy(cmbType);
    mg->addWidget(typeCaption, 0, 3);
    mg->addWidget(cmbType, 0, 4);
    mg->addWidget(new QLabel(QStringLiteral("Last Name")), 1, 0);
    mg->addWidget(txtMember[Form1Member::LastName], 1, 1);
    mg->addWidget(new QLabel(QStringLiteral("First Name")), 1, 3);
    mg->addWidget(txtMember[Form1Member::FirstName], 1, 4);
    mg->addWidget(new QLabel(QStringLiteral("Middle Name")), 2, 0);
    mg->addWidget(txtMember[Form1Member::MiddleName], 2, 1);
    // Blank until a birth date is stored or typed: a placeholder is never saved as one.
    dtpBday = claims::entry::widgets::dateEdit(QStringLiteral("dtpBday"));
    mg->addWidget(new QLabel(QStringLiteral("Birthdate")), 2, 3);
    mg->addWidget(dtpBday, 2, 4);
    // These two stay auto-exclusive, so a click on one unchecks the other; showSex lifts that when
    // neither may be chosen.
    optPat[Sex::Male] = named(new QRadioButton(QStringLiteral("Male")), QStringLiteral("optPat_0"));
    optPat[Sex::Female] = named(new QRadioButton(QStringLiteral("Female")), QStringLiteral("optPat_1"));
    auto *sex = new QHBoxLayout;
    sex->addWidget(optPat[Sex::Male]);
    sex->addWidget(optPat[Sex::Female]);
    mg->addWidget(new QLabel(QStringLiteral("Sex")), 3, 3);
    mg->addLayout(sex, 3, 4);
    mg->addWidget(new QLabel(QStringLiteral("Street")), 3, 0);
    mg->addWidget(txtMember[Form1Member::Street], 3, 1);
    mg->addWidget(new QLabel(QStringLiteral("Barangay")), 4, 0);
    mg->addWidget(txtMember[Form1Member::Barangay], 4, 1);
    auto *zipCaption = new QLabel(QStringLiteral("ZipCode"));
    zipCaption->setBuddy(txtMember[Form1Member::ZipCode]);
    mg->addWidget(zipCaption, 5, 0);
    txtMember[Form1Member::Place]->setAccessibleName(QStringLiteral("Place of the zip code"));
    auto *zip = new QHBoxLayout;
    zip->addWidget(txtMember[Form1Member::ZipCode]);
    cmdMemFindZip = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdMemFindZip"));
    zip->addWidget(cmdMemFindZip);
    zip->addWidget(txtMember[Form1Member::Place]);
    mg->addLayout(zip, 5, 1, 1, 2);
    auto *admType = new QGroupBox(QStringLiteral("Update Admitting Philhealth Type"));
    auto *at = new QHBoxLayout(admType);
    txtMedCode = named(new QLineEdit, QStringLiteral("txtMedCode"));
    txtMedCode->setMaxLength(100);
    txtMedCode->setAccessibleName(QStringLiteral("Admitting Philhealth Type"));
    cmdHelp = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdHelp"));
    txtMedDescription = named(new QLineEdit, QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    ui::showTextFromStart(txtMedDescription, "PHILHEALTH MEMBER");
    cmdUpdateMedicare = named(new QPushButton(QStringLiteral("Update")), QStringLiteral("cmdUpdateMedicare"));
    at->addWidget(txtMedCode);
    at->addWidget(cmdHelp);
    at->addWidget(txtMedDescription, 1);
    at->addWidget(cmdUpdateMedicare);
    mg->addWidget(admType, 4, 3, 2, 2);
    mt->addWidget(fraMemberInfo);

    fraEmployer = named(new QGroupBox(QStringLiteral("&Employer Information")), QStringLiteral("fraEmployer"));
    auto *eg = new QGridLayout(fraEmployer);
    txtEmplrNumber = named(new QLineEdit, QStringLiteral("txtEmplrNumber"));
    txtEmplrNumber->setMaxLength(20);
    // Lets eventFilter select the whole number when the box gets the focus.
    txtEmplrNumber->installEventFilter(this);
    cmdEmployerList = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdEmployerList"));
    txtEmpContactNum = named(new QLineEdit, QStringLiteral("txtEmpContactNum"));
    eg->addWidget(new QLabel(QStringLiteral("Employer #")), 0, 0);
    eg->addWidget(txtEmplrNumber, 0, 1);
    eg->addWidget(cmdEmployerList, 0, 2);
    eg->addWidget(new QLabel(QStringLiteral("Contact #")), 0, 3);
    eg->addWidget(txtEmpContactNum, 0, 4);
    eg->addWidget(new QLabel(QStringLiteral("Employer")), 1, 0);
    eg->addWidget(txtMember[Form1Member::Employer], 1, 1, 1, 4);
    eg->addWidget(new QLabel(QStringLiteral("Address")), 2, 0);
    eg->addWidget(txtMember[Form1Member::EmployerAddress], 2, 1, 1, 4);
    mt->addWidget(fraEmployer);

    fraAttending = named(new QGroupBox, QStringLiteral("fraAttending"));
    auto *ad = new QHBoxLayout(fraAttending);
    lblAttdngDoc = named(new QLabel(QStringLiteral("Attending Doctor:")), QStringLiteral("lblAttdngDoc"));
    txtAttdngDrCode = named(new QLineEdit, QStringLiteral("txtAttdngDrCode"));
    upperOnEdit(txtAttdngDrCode, true);
    cmdAttdngDr = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdAttdngDr"));
    txtAttdngDr = named(new QLineEdit, QStringLiteral("txtAttdngDr"));
    txtAttdngDr->setReadOnly(true);
    ad->addWidget(lblAttdngDoc);
    ad->addWidget(txtAttdngDrCode);
    ad->addWidget(cmdAttdngDr);
    ad->addWidget(txtAttdngDr, 1);
    mt->addWidget(fraAttending);

    auto *recv = new QHBoxLayout;
    recv->addWidget(new QLabel(QStringLiteral("Received By:")));
    recv->addWidget(txtMember[Form1Member::ReceivedBy], 1);
    recv->addWidget(new QLabel(QStringLiteral("Date:")));
    // Starts at today in Form_Load and takes the stored date when the claim has a valid one.
    dtpReceived = named(new ui::DateBox, QStringLiteral("dtpReceived"));
    dtpReceived->setCalendarPopup(false);
    recv->addWidget(dtpReceived);
    mt->addLayout(recv);
    SSTab1->addTab(memberTab, QStringLiteral("Member Information"));

    auto *otherTab = new QWidget;
    auto *ot = new QVBoxLayout(otherTab);
    auto *otherFrame = new QGroupBox(QStringLiteral("List of Consultation/Confinement  in Other Hospital"));
    auto *of = new QVBoxLayout(otherFrame);
    geList = named(new EntryGrid, QStringLiteral("geList"));
    geList->setWordWrap(true);
    of->addWidget(geList);
    // The rows are typed in two boxes floating over the current cell: the period in a masked box,
    // every other column in a text box.
    txtEntry = named(new QLineEdit, QStringLiteral("txtEntry"));
    // The mask holds two dates of ten characters joined by a hyphen, in the shape
    // 01/02/2024-01/05/2024, with an underscore at each place not yet typed.
    txtMBCondate = named(new ui::MaskedDateBox(QStringLiteral("99/99/9999-99/99/9999;_")), QStringLiteral("txtMBCondate"));
    // The text box is the editor for the columns without one of their own; the masked box takes
    // over in the period column.
    geList->setFloatingEditor(txtEntry);
    geList->setFloatingEditor(txtMBCondate, ohg::ColPeriod);
    txtMBCondate->setAccessibleName(QStringLiteral("Confinement Period")); // its column's heading
    ohg::init(*geList);
    ui::widenColumnsToContents(geList);
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete")), QStringLiteral("cmdDelete"));
    of->addWidget(cmdDelete, 0, Qt::AlignRight);
    ot->addWidget(otherFrame);
    SSTab1->addTab(otherTab, QStringLiteral("Conf. in Other Hosp."));

    auto *listTab = new QWidget;
    auto *lt = new QVBoxLayout(listTab);
    auto *listFrame = new QGroupBox(QStringLiteral("List of Consultation/Confinement"));
    auto *lf = new QVBoxLayout(listFrame);
    grdListConsultation = named(new EntryGrid, QStringLiteral("grdListConsultation"));
    grdListConsultation->SetReadOnly(true);
    lf->addWidget(grdListConsultation);
    lt->addWidget(listFrame);
    SSTab1->addTab(listTab, QStringLiteral("List of Confinement"));

    auto *acctTab = new QWidget;
    auto *ac = new QVBoxLayout(acctTab);
    auto *numRow = new QHBoxLayout;
    numRow->addWidget(new QLabel(QStringLiteral("Enter Member Number:")));
    txtMemberNumber = named(new QLineEdit, QStringLiteral("txtMemberNumber"));
    cmdMemberNumber = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdMemberNumber"));
    numRow->addWidget(txtMemberNumber);
    numRow->addWidget(cmdMemberNumber);
    numRow->addStretch();
    ac->addLayout(numRow);
    grdMemberAccountList = named(new EntryGrid, QStringLiteral("grdMemberAccountList"));
    grdMemberAccountList->SetReadOnly(true);
    ac->addWidget(grdMemberAccountList);
    SSTab1->addTab(acctTab, QStringLiteral("Member Account"));
    root->addWidget(SSTab1, 1);

    // Kept hidden except while cmdCheckMDR_Click waits for the outside service.
    fraWait = named(new QGroupBox, QStringLiteral("fraWait"));
    (new QVBoxLayout(fraWait))->addWidget(new QLabel(QStringLiteral("Please Wait... Connecting to internet database.")));
    fraWait->hide();

    auto *cmds = new QHBoxLayout;
    // Alt+S is the patient search ("&Search"): Save answers Alt+V.
    cmdCheckMDR = named(new QPushButton(QStringLiteral("Sa&ve")), QStringLiteral("cmdCheckMDR"));
    btnRefresh = named(new QPushButton(QStringLiteral("&Refresh")), QStringLiteral("btnRefresh"));
    cmdChange = named(new QPushButton(QStringLiteral("Change Patient")), QStringLiteral("cmdChange"));
    cmdCal = named(new QPushButton(QStringLiteral("&Calculator")), QStringLiteral("cmdCal"));
    cmdClose = named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    for (QPushButton *b : {cmdCheckMDR, btnRefresh, cmdChange, cmdCal, cmdClose}) {
        b->setAutoDefault(false);
        cmds->addWidget(b);
    }
    root->addLayout(cmds);
    // The notice floats over the form while the internet check runs: the window does not grow.
    ui::floatOver(fraWait, this, ui::centred());

    // Enter belongs to the box it is pressed in (the PhilHealth number's look-up, the search box's
    // search): no button of the form is the dialog's default, so Enter never opens the search.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    // Wiring.
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    ui::connect(TextSearch, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    // Also runs when LoadPatientInfo fills the box, which is how the patient's own confinement
    // list gets loaded without a direct call.
    ui::connect(txtPatInfo[Form1Patient::HospitalNo], &QLineEdit::textChanged, this, [this] { guarded([this] { SearchPatientList(); }); });
    // textChanged reports filled as well as typed text. txtMemNumber_Change tells the two apart by
    // the box's modified flag.
    ui::connect(txtMemNumber, &QLineEdit::textChanged, this, [this](const QString &text) { txtMemNumber_Change(text); });
    // Qt sends returnPressed before editingFinished, so on Enter the look-up here comes first and
    // the handler below then finds the number already shown and does not look it up again.
    ui::connect(txtMemNumber, &QLineEdit::returnPressed, this, [this] { txtMemNumber_Enter(); });
    ui::connect(txtMemNumber, &QLineEdit::editingFinished, this, [this] {
        // The look-up goes first because a member it finds puts the stored number in the box,
        // which may already refill the lists and lower the pending flag. The test afterwards then
        // avoids loading them twice.
        memberNumberLeft();
        if (memberListsPending_)
            refillMemberLists(txtMemNumber->text());
    });
    // Runs for filled codes too, so neither showing a member's row nor picking a code has to set
    // the place itself.
    ui::connect(txtMember[Form1Member::ZipCode], &QLineEdit::textChanged, this, [this](const QString &zip) {
        if (zip.isEmpty()) {
            txtMember[Form1Member::Place]->clear();
            return;
        }
        guarded([&] {
            if (const auto place = claims::form1::zipPlace(zip))
                txtMember[Form1Member::Place]->setText(*place);
        });
    });
    ui::connect(txtEmplrNumber, &QLineEdit::returnPressed, this, [this] { txtEmplrNumber_Enter(); });
    ui::connect(txtEmplrNumber, &QLineEdit::editingFinished, this, [this] { employerNumberLeft(); });
    ui::connect(txtMemberNumber, &QLineEdit::returnPressed, this, [this] { cmdMemberNumber_Click(); });
    ui::connect(txtMedCode, &QLineEdit::textChanged, this, [this](const QString &code) { txtMedCode_Change(code); });
    // Enter in an empty box opens the list of types; with a code in it, the code's description is
    // looked up.
    ui::connect(txtMedCode, &QLineEdit::returnPressed, this, [this] {
        if (txtMedCode->text().isEmpty())
            cmdHelp_Click();
        else
            guarded([this] { LoadMedicareType(txtMedCode->text()); });
    });
    // Enter looks a code typed over the doctor shown up (the picker searched with it when no
    // doctor has it), else opens the doctor list; leaving the box looks a typed code up as well.
    ui::connect(txtAttdngDrCode, &QLineEdit::returnPressed, this, [this] {
        if (txtAttdngDrCode->text().trimmed().isEmpty() || txtAttdngDrCode->text().trimmed() == attendingShown_) {
            cmdAttdngDr_Click();
            return;
        }
        if (!attendingDoctorLookedUp(true)) {
            // The code nobody has gives way to the one shown before, so the box agrees with
            // attendingShown_ again. Selecting it lets the clerk type the next try straight over
            // it.
            txtAttdngDrCode->setText(attendingShown_);
            txtAttdngDrCode->selectAll();
        }
    });
    // The false keeps the picker closed: a list that opened because the clerk merely moved on
    // would get in the way. An unknown code is reported instead.
    ui::checkOnLeaving(txtAttdngDrCode, [this] { return attendingDoctorLookedUp(false); });
    for (int i = 0; i < 4; ++i)
        ui::connect(optRelative[i], &QRadioButton::clicked, this, [this, i] {
            // With exclusivity off, a click on the option already chosen would uncheck it.
            // Unchecking the other three and then checking this one leaves exactly one chosen
            // after a click, whatever was chosen before.
            for (int k = 0; k < 4; ++k)
                if (k != i)
                    optRelative[k]->setChecked(false);
            optRelative[i]->setChecked(true);
            // clicked is sent for the user's action and not for setChecked, so LoadRelationship
            // calls the same method itself when it sets an option from the database.
            guarded([this, i] { optRelative_Click(i); });
        });
    ui::connect(cmdMemberList, &QPushButton::clicked, this, [this] { cmdMemberList_Click(); });
    ui::connect(cmdEmployerList, &QPushButton::clicked, this, [this] { cmdEmployerList_Click(); });
    ui::connect(cmdMemFindZip, &QPushButton::clicked, this, [this] { cmdMemFindZip_Click(); });
    ui::connect(cmdMemberNumber, &QPushButton::clicked, this, [this] { cmdMemberNumber_Click(); });
    ui::connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    ui::connect(cmdUpdateMedicare, &QPushButton::clicked, this, [this] { cmdUpdateMedicare_Click(); });
    ui::connect(cmdAttdngDr, &QPushButton::clicked, this, [this] { cmdAttdngDr_Click(); });
    ui::connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    ui::connect(cmdCheckMDR, &QPushButton::clicked, this, [this] { cmdCheckMDR_Click(); });
    ui::connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    // Changes not saved are asked about before the form closes (Close, Escape, the close box).
    typedWork_ = new ui::TypedWork(this, QStringLiteral("claim form 1"), [this] { return isVisible() && hasUnsavedChanges(); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    ui::connect(cmdCal, &QPushButton::clicked, this, [this] { ui::startCalculator(this); });
    // Enter runs the list's own storing and moving; typed characters follow the column's kind.
    ui::connect(geList, &EntryGrid::CellKeyDown, this, [this](int &code, int) { geList_KeyDown(code); });
    ui::connect(geList, &EntryGrid::CellKeyPress, this, [this](int &key) {
        // Enter has been handled on key down already and passes here without the column's filter.
        if (key == 13)
            return;
        // The filter gives back the character to use, or a null one for a character the column
        // does not take. Setting the key to 0 drops it.
        const QChar accepted = ohg::filterKey(geList->Col(), QChar(key));
        key = accepted.isNull() ? 0 : accepted.unicode();
    });

    // The boxes a member or an employer shows, by their labels. The place follows the zip code.
    for (const auto &[i, name] : {std::pair{Form1Member::LastName, "Last Name"}, {Form1Member::FirstName, "First Name"},
                                  {Form1Member::MiddleName, "Middle Name"}, {Form1Member::Street, "Street"},
                                  {Form1Member::Barangay, "Barangay"}, {Form1Member::ZipCode, "ZipCode"}})
        memberBoxes_.add(QString::fromLatin1(name), txtMember[i]);
    // The date box needs its own way of being read and emptied. Its value is compared as text,
    // such as "1980-05-17", and a blank date reads as an empty text.
    memberBoxes_.add({QStringLiteral("Birthdate"), dtpBday, [this] { return claims::entry::widgets::dateOf(dtpBday).toString(Qt::ISODate); },
                      [this] { claims::entry::widgets::setDate(dtpBday, QDate()); }});
    // The pair of buttons counts as one box that reads "M", "F" or nothing; emptying it unchecks
    // both.
    memberBoxes_.add({QStringLiteral("Sex"), optPat[Sex::Male],
                      [this] { return optPat[Sex::Male]->isChecked() ? QStringLiteral("M") : optPat[Sex::Female]->isChecked() ? QStringLiteral("F") : QString(); },
                      [this] { showSex(optPat, QString()); }});
    // The employer number belongs to the member's record alone. Emptying it also tells memberRows_
    // that no employer is shown, so that the old employer's row does not stay tied to an empty
    // number.
    memberBoxes_.add({QStringLiteral("Employer #"), txtEmplrNumber, [this] { return txtEmplrNumber->text(); },
                      [this] {
                          txtEmplrNumber->clear();
                          memberRows_.showEmployer(conn(), QString());
                      }});
    // The employer's name, address and contact number are in both records on purpose: they go when
    // another member takes the form, and they go when just the employer number changes, while the
    // member's own boxes are then left alone.
    for (ui::ShownRecord *record : {&memberBoxes_, &employerBoxes_}) {
        record->add(QStringLiteral("Employer"), txtMember[Form1Member::Employer]);
        record->add(QStringLiteral("Address"), txtMember[Form1Member::EmployerAddress]);
        record->add(QStringLiteral("Contact #"), txtEmpContactNum);
    }
}

// cmdCheckMDR is the save button under either of its captions, so this is the one switch for
// saving.
void frmForm1Entry::setSaveEnabled(bool enabled) { cmdCheckMDR->setEnabled(enabled); }

// Brings the form to its starting state and then loads the session's claim, if there is one. Later
// steps depend on earlier ones: the type list must be filled before a member's type is selected,
// and the patient's numbers must be in their boxes before the member and relationship are read. An
// error leaves through loadShowingErrors, which marks the load incomplete.
void frmForm1Entry::Form_Load()
{
    const auto &s = lk::settings();
    cmdCheckMDR->setText(s.ActivatePhase1 ? QStringLiteral("Sa&ve/Check MDR") : QStringLiteral("Sa&ve"));
    ohg::init(*geList);
    ui::widenColumnsToContents(geList);
    InitConsultationGrid();
    dtpReceived->setDate(QDate::currentDate());
    fraAttending->setVisible(s.EnablePFPHICValidCF1);
    // When the setting asks for a valid attending doctor, saving starts switched off. It is
    // switched on by a stored doctor or by an accreditation check that allows it.
    setSaveEnabled(!s.EnablePFPHICValidCF1);
    setRed(lblAttdngDoc, s.EnablePFPHICValidCF1);
    // Both groups stay closed until LoadPatientInfo has found the admission, so that details
    // cannot be typed for a claim that does not exist.
    fraMemberInfo->setEnabled(false);
    fraEmployer->setEnabled(false);
    setRed(lblMember[Form1Member::MemberNumberCaption], true);
    cmdChange->setEnabled(false);
    // Called before the member is loaded because it selects the first type; the stored type, set
    // later by showMemberType, then replaces that choice.
    LoadMemberInfo();
    const shared::Session &ses = shared::session();
    // An empty number means the form was opened without a claim: nothing is read and the two
    // groups stay closed.
    if (!ses.Form1HospNum.isEmpty()) {
        // Before the data: a save that comes between is then noticed, never missed.
        readClaimVersion();
        LoadPatientInfo();
        loadMemberInformation();
        if (s.EnablePFPHICValidCF1)
            LoadPatientAttendingDoctor();
    }
    // A stored relationship goes with a member number. Without one the four options are opened for
    // the clerk to choose from.
    if (!txtMemNumber->text().isEmpty())
        LoadRelationship();
    else
        for (QRadioButton *o : optRelative)
            o->setEnabled(true);
    if (!txtMemNumber->text().isEmpty())
        cmdChange->setEnabled(true);
    initGridMember();
}

// Fills the membership type list and puts the current user in "Received By". The types are read
// from the database while the list is empty and kept afterwards.
void frmForm1Entry::LoadMemberInfo()
{
    // The list keeps the order of membershipTypes. That order is relied on: the member picker
    // turns the row back into a type by position, showMemberType selects by position, and the save
    // passes the row number.
    if (cmbType->count() == 0)
        for (const auto &t : claims::form1::membershipTypes(conn()))
            cmbType->addItem(t.TypeName);
    // The first type is the starting choice; -1, no choice, when the table gave none.
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    txtMember[Form1Member::ReceivedBy]->setText(lk::GetUserName(lk::currentEmployeeCode()));
}

// Shows the admission named by the session and opens the member and employer groups. When no such
// admission is found it returns without touching a box, and a freshly opened form keeps those
// groups closed.
void frmForm1Entry::LoadPatientInfo()
{
    const auto p = claims::form1::loadPatientInfo(conn(), shared::session().Form1IdNum);
    if (!p)
        return;
    txtMember[Form1Member::PatientName]->setText(p->patientName);
    txtMember[Form1Member::Confinement]->setText(p->confinement);
    // Needed before the member is loaded: loadMemberInformation and LoadRelationship read the
    // hospital number from this box and the admission number from the next one.
    txtPatInfo[Form1Patient::HospitalNo]->setText(p->hospNum);
    txtPatInfo[Form1Patient::AdmissionNo]->setText(p->idNum);
    txtBirthdate->setText(p->birthDate);
    txtAge->setText(p->age);
    txtPatInfo[Form1Patient::Room]->setText(p->roomId);
    // The box's change handler looks the code up, which fills the description next to it.
    txtMedCode->setText(p->medicareType);
    txtPxPIN->setText(p->pxPin);
    fraMemberInfo->setEnabled(true);
    fraEmployer->setEnabled(true);
}

// Turns the stored type, which counts from 1, into the list's row, which counts from 0. With five
// types in the list, 5 selects row 4, while 0 and 6 select NON-PHIC, added at the end if it is not
// there. Once added it is row 5 itself, so 6 still leads to it. checkBeforeSave refuses that
// entry, so the clerk has to choose a real type before saving.
void frmForm1Entry::showMemberType(int memberType)
{
    if (memberType > 0 && memberType <= cmbType->count()) {
        cmbType->setCurrentIndex(memberType - 1);
        return;
    }
    int i = cmbType->findText(QStringLiteral("NON-PHIC"));
    if (i < 0) {
        cmbType->addItem(QStringLiteral("NON-PHIC"));
        i = cmbType->count() - 1;
    }
    cmbType->setCurrentIndex(i);
}

// Writes a member's row into the boxes, but not the member number or the birth date: both callers
// set those first. The callers must also call noteShown afterwards, or the boxes would later be
// taken for the clerk's own typing.
void frmForm1Entry::showMemberRow(const claims::form1::MemberInfo &m)
{
    showMemberType(m.memberType);
    txtMember[Form1Member::LastName]->setText(m.lastName);
    txtMember[Form1Member::FirstName]->setText(m.firstName);
    txtMember[Form1Member::MiddleName]->setText(m.middleName);
    txtMember[Form1Member::Street]->setText(m.street);
    txtMember[Form1Member::Barangay]->setText(m.barangay);
    txtMember[Form1Member::ZipCode]->setText(m.zipCode);
    txtEmplrNumber->setText(m.employerNum);
    txtMember[Form1Member::Employer]->setText(m.employerName);
    txtMember[Form1Member::EmployerAddress]->setText(m.employerAddress);
    showSex(optPat, m.memberSex);
    txtEmpContactNum->setText(m.contactNum);
}

// Shows the stored member of the session's claim. It is called with quietRefill_ up, because
// setting the number refills the confinement and account lists. The member and employer are noted
// in memberRows_ so that leaving a number box does not look up a number already shown, and so that
// the save can hand over the rows the form was showing.
void frmForm1Entry::loadMemberInformation()
{
    const auto m = claims::form1::loadMemberInformation(conn(), shared::session().Form1IdNum, txtPatInfo[Form1Patient::HospitalNo]->text());
    if (!m) {
        // With no stored member, the notes of earlier ones are dropped, so nothing in the boxes
        // counts as a shown record, and the type becomes NON-PHIC. The boxes themselves are
        // emptied by ClearForm1Fields.
        memberRows_.showNone();
        shownMember_.clear();
        memberBoxes_.forget();
        employerBoxes_.forget();
        showMemberType(0);
        return;
    }
    memberRows_.showMember(conn(), m->memberNumber);
    shownMember_ = m->memberNumber;
    memberRows_.showEmployer(conn(), m->employerNum);
    // setText leaves the box unmodified, so the change handler treats the number as filled and
    // loads the lists at once.
    txtMemNumber->setText(m->memberNumber);
    claims::entry::widgets::setDate(dtpBday, m->birthDate);
    showMemberRow(*m);
    // Taken after the boxes are filled: the two records remember these values, and a box that
    // later differs holds the clerk's typing.
    memberBoxes_.noteShown();
    employerBoxes_.noteShown();
    // The user and date stored with the claim are shown where there are any; a claim without them
    // takes the current user and today.
    txtMember[Form1Member::ReceivedBy]->setText(m->form1User.isEmpty() ? lk::GetUserName(lk::currentEmployeeCode()) : lk::GetUserName(m->form1User));
    dtpReceived->setDate(m->form1Date.isValid() ? m->form1Date : QDate::currentDate());
    if (!txtMemNumber->text().isEmpty())
        LoadRelationship();
    else
        for (QRadioButton *o : optRelative)
            o->setEnabled(true);
    // Under Self the shown member is the patient, which fillMember must know: it then leaves the
    // boxes alone when a number turns out to be new.
    memberIsPatient_ = optRelative[Relation::Self]->isChecked();
}

// Shows the doctor stored with the claim and lets the form be saved. Without a stored doctor
// saving stays as it was.
void frmForm1Entry::LoadPatientAttendingDoctor()
{
    const auto d = claims::form1::loadAttendingDoctor(conn(), shared::session().Form1IdNum);
    if (!d)
        return;
    txtAttdngDrCode->setText(d->first);
    txtAttdngDr->setText(d->second);
    // Kept trimmed because the box's text is trimmed before the two are compared; padding in the
    // stored code would otherwise look like a new code.
    attendingShown_ = d->first.trimmed();
    setSaveEnabled(true);
}

void frmForm1Entry::LoadRelationship()
{
    // The call reports whether a relationship was found and leaves it in
    // shared::PatientRelationship, which is read right after. When none is found the options keep
    // their present state.
    if (!shared::LoadMemberRelationship(conn(), txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed(), txtPatInfo[Form1Patient::HospitalNo]->text().trimmed()))
        return;
    const int option = claims::form1::relationshipOption(shared::PatientRelationship);
    // A negative option matches none of the four and so unchecks them all.
    for (int i = 0; i < 4; ++i)
        optRelative[i]->setChecked(i == option);
    if (option >= 0)
        optRelative_Click(option);
}

// Decides whose details the boxes show after a relationship is chosen. With a member number in the
// box it does nothing, because the number already says who the member is.
void frmForm1Entry::optRelative_Click(int index)
{
    if (!txtMemNumber->text().isEmpty())
        return;
    // Without a number the relationship says whose details the boxes show: Self, the patient's;
    // another, the member's the clerk types (the patient's taken back). What he typed stays.
    const QString why = QStringLiteral("%1 is chosen.").arg(optRelative[index]->text().remove(QLatin1Char('&')));
    // Read before anything is emptied, since the name comes from the very boxes that are about to
    // change.
    const QString whose = memberShownBefore();
    QString notice;
    // Self and the other options differ in what happens to boxes still showing an earlier record:
    // Self puts the patient's details there, the others leave them blank for typing. A notice is
    // built only when something shown was really taken away.
    if (index == Relation::Self) {
        if (const ui::ShownRecord::Emptied replaced = LoadMemberFromPatient(); replaced.any())
            notice = ui::replacedNotice(why, whose, QStringLiteral("the patient's details"), replaced);
    } else if (const ui::ShownRecord::Emptied emptied = memberBoxes_.emptyStillShown(); emptied.any()) {
        notice = ui::emptiedNotice(why, whose, emptied);
        memberIsPatient_ = false;
    }
    // A relationship set while a claim loads must not raise a message, so the notice is dropped
    // then.
    if (!quietRefill_ && !notice.isEmpty())
        ui::Prompt::message(notice, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
}

// Shows the patient as the member and returns which shown values had to give way, so that the
// caller can name them. A patient that is not found gives an empty result and leaves the boxes and
// memberIsPatient_ as they were.
ui::ShownRecord::Emptied frmForm1Entry::LoadMemberFromPatient()
{
    const auto m = claims::form1::loadMemberFromPatient(conn(), txtPatInfo[Form1Patient::HospitalNo]->text());
    if (!m)
        return {};
    // Writes to blank boxes only. That is what protects the clerk's typing: a last name already
    // typed stays, while an empty street takes the patient's.
    const auto fill = [](QLineEdit *box, const QString &value) {
        if (box->text().trimmed().isEmpty())
            box->setText(value);
    };
    // The boxes it fills show the patient as the member.
    const ui::ShownRecord::Emptied replaced = memberBoxes_.replaceStillShown([&] {
        fill(txtMember[Form1Member::LastName], m->lastName);
        fill(txtMember[Form1Member::FirstName], m->firstName);
        fill(txtMember[Form1Member::MiddleName], m->middleName);
        fill(txtMember[Form1Member::Street], m->street);
        fill(txtMember[Form1Member::Barangay], m->barangay);
        fill(txtMember[Form1Member::ZipCode], m->zipCode);
        // The same rule as for the text boxes: the patient's birth date goes in only when it is
        // valid and the box is still blank.
        if (m->birthDate.isValid() && !claims::entry::widgets::dateOf(dtpBday).isValid())
            dtpBday->setDate(m->birthDate);
        if (!optPat[Sex::Male]->isChecked() && !optPat[Sex::Female]->isChecked())
            showSex(optPat, m->memberSex);
    });
    // Set even when nothing had to be replaced, for example when the boxes were blank before.
    memberIsPatient_ = true;
    return replaced;
}

// Finds another patient and loads that claim into this same window. The form is left as it is when
// the search is cancelled, when it yields no number, and when the clerk chooses to keep unsaved
// work.
void frmForm1Entry::cmdSearch_Click()
{
    shared::Session &ses = shared::session();
    // The search writes its choice into the shared session, so the numbers held there are kept
    // first. Without them a cancelled search could leave the session on a claim this window does
    // not show.
    const QString handedHospNum = ses.Form1HospNum, handedIdNum = ses.Form1IdNum;
    bool picked = false;
    guarded([&] {
        // An installed search service is used in place of the built-in dialog when there is one.
        // Either way the text typed so far is handed over as the starting search.
        if (claims::form1::form1Services().searchPatient) {
            picked = claims::form1::form1Services().searchPatient(TextSearch->text());
        } else {
            frmSearch search(this);
            search.setSearch(TextSearch->text());
            picked = search.exec() == QDialog::Accepted;
        }
    });
    // Left without a pick, the search changes nothing: no box, nor the claim handed over.
    const auto keepForm = [&] {
        ses.Form1HospNum = handedHospNum;
        ses.Form1IdNum = handedIdNum;
    };
    // An accepted search that left no hospital number counts as no choice.
    if (!picked || ses.Form1HospNum.isEmpty()) {
        keepForm();
        return;
    }
    // A patient picked over work not saved replaces it only when the clerk agrees.
    if (hasUnsavedChanges() &&
        ui::Prompt::message(QStringLiteral("Claim form 1 of %1 has changes that are not saved. Open claim form 1 of %2 in its place and drop them?")
                                .arg(txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed(), ses.Form1IdNum.trimmed()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No,
                            this) != ui::Prompt::Answer::Yes) {
        keepForm();
        return;
    }
    guarded([this] {
        const QScopedValueRollback<bool> quiet(quietRefill_, true);
        // Old contents go first, then the version is read before the data. The patient comes
        // before the member because the member look-up uses the hospital number from the patient's
        // box.
        ClearForm1Fields();
        readClaimVersion();
        LoadPatientInfo();
        loadMemberInformation();
        LoadRelationship();
    });
    markSaved();
}

// Empties the member, employer and list parts so that nothing of one claim shows through in the
// next. The patient's boxes are not touched here; loading the next claim overwrites them.
void frmForm1Entry::ClearForm1Fields()
{
    // Clearing the number below fires its change handler, which reloads the lists and would ask
    // about typed confinement rows. The flag keeps that question away even when the caller has not
    // raised it.
    const QScopedValueRollback<bool> quiet(quietRefill_, true);
    memberRows_.showNone();
    shownMember_.clear();
    memberIsPatient_ = false;
    // The records are dropped along with the contents; otherwise a later look-up could take a
    // blank box for one still showing the old member.
    memberBoxes_.forget();
    employerBoxes_.forget();
    txtMemNumber->clear();
    claims::entry::widgets::setDate(dtpBday, QDate());
    for (int i : {Form1Member::LastName, Form1Member::FirstName, Form1Member::MiddleName, Form1Member::Street, Form1Member::Barangay, Form1Member::ZipCode, Form1Member::Place, Form1Member::Employer, Form1Member::EmployerAddress})
        txtMember[i]->clear();
    txtEmplrNumber->clear();
    txtMedCode->clear();
    txtMedDescription->clear();
    for (EntryGrid *g : {geList, grdListConsultation, grdMemberAccountList}) {
        // The headings are blanked by hand in row 0, and the grid is left with that row and one
        // empty row for data. The loads that follow write the headings again.
        g->ClearGrid();
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(0, c, QString());
        g->setRows(2);
    }
    for (QRadioButton *o : optRelative)
        o->setChecked(false);
}

// Fills the typed confinement list for the claim's admission and the member number now in its box,
// the number being brought to its stored form first. Whatever rows were there are replaced, so
// callers that may meet typed rows must ask beforehand, as refillMemberLists does.
void frmForm1Entry::LoadOtherHospitalConfinements()
{
    // Refilling the list closes its boxes; it opens none (the focus stays in the box the clerk is
    // typing in).
    ohg::load(conn(), txtPatInfo[Form1Patient::AdmissionNo]->text(), suite::memberNumberAsStored(txtMemNumber->text()), *geList);
    ui::widenColumnsToContents(geList);
    geList->setFormatString(ohg::formatString());
    // Loaded rows number from 1; the patient's own confinement list is then laid out again.
    if (!geList->TextMatrix(1, ohg::ColNumber).isEmpty())
        InitConsultationGrid();
}

// Keeps the form in step with the member number. Typing an incomplete number just marks the lists
// as due; a complete number, or one filled by the program, refills them immediately.
void frmForm1Entry::txtMemNumber_Change(const QString &text)
{
    // The label and "Change Patient" follow the box even when the look-ups below fail.
    setRed(lblMember[Form1Member::MemberNumberCaption], text.isEmpty());
    cmdChange->setEnabled(!text.isEmpty());
    // A number being typed refills the lists once it is complete or the clerk leaves the box, so
    // that each keystroke does not replace the confinement rows; a filled number refills at once.
    if (txtMemNumber->isModified() && !suite::isCompleteMemberNumber(text)) {
        // Picked up when the clerk leaves the box or presses Enter there.
        memberListsPending_ = true;
        return;
    }
    refillMemberLists(text);
}

// Loads the confinements and the account list for a number. Typed confinement rows that are not
// saved are replaced after a yes; a no keeps them and still refreshes the account list, which
// holds no typing.
void frmForm1Entry::refillMemberLists(const QString &text)
{
    // Lowered before the question, so that answering no does not bring the same question back when
    // the box is left.
    memberListsPending_ = false;
    if (!quietRefill_ && confinementText() != savedConfinements_ &&
        ui::Prompt::message(QStringLiteral("The confinements in other hospitals typed on this form are not saved. "
                                           "Replace them with the confinements of PhilHealth number %1?")
                                .arg(text.trimmed()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No,
                            this) != ui::Prompt::Answer::Yes) {
        // The typed rows stay; they are saved under the number now in the box.
        if (!text.isEmpty())
            guarded([&] { SearchMemberAccount(text); });
        return;
    }
    guarded([&] {
        LoadOtherHospitalConfinements();
        // The rows just loaded are the new basis for the question above, so moving to another
        // number does not ask about rows the clerk never touched. The line is not reached when the
        // load fails, and the old basis then stays.
        savedConfinements_ = confinementText();
        if (!text.isEmpty())
            SearchMemberAccount(text);
    });
}

// An emptied code is not looked up; the cursor goes to the box instead. This also runs when the
// program fills or clears the code.
void frmForm1Entry::txtMedCode_Change(const QString &code)
{
    if (code.isEmpty()) {
        txtMedCode->setFocus();
        return;
    }
    guarded([&] { LoadMedicareType(code); });
}

// Shows the sex found by the given query, which must return a MemberSex column. The values are
// bound to the query's placeholders, and an empty result leaves the two options as they are.
void frmForm1Entry::LoadMemberSex(const QString &sql, const QVariantList &values)
{
    const db::Recordset rs = conn().open(sql, values);
    if (rs.isEmpty())
        return;
    showSex(optPat, rs.text("MemberSex"));
}

void frmForm1Entry::LoadOtherHospitalList() { ohg::MemberList::load(conn(), suite::memberNumberAsStored(txtMemNumber->text()), *geList); }

void frmForm1Entry::SaveOtherInfo() { ohg::MemberList::save(conn(), suite::memberNumberAsKept(conn(), txtMemNumber->text()), *geList); }

void frmForm1Entry::HandleGridEnterKey(int &keyAscii)
{
    if (keyAscii == 13)
        ohg::MemberList::enterKey(*geList);
}

// Copies the text box into the current cell. The row and column are those the grid is on at that
// moment, so call it before moving.
void frmForm1Entry::StoreEditorText() { geList->setTextMatrix(geList->Row(), geList->Col(), txtEntry->text()); }

void frmForm1Entry::HideCellEditor()
{
    geList->dropEdit();
    txtEntry->hide();
    geList->setFocus();
}

// Copies a result into a grid below its heading row. Cutting the grid to one row first removes
// earlier data; it then grows by a row per record, so 3 records give 4 rows. With no record it
// goes back to 2 rows, leaving an empty line under the headings. Values beyond the grid's last
// column are left out.
void frmForm1Entry::showGridRecordset(EntryGrid *grid, const db::Recordset &rs)
{
    grid->setRows(1);
    int r = 0;
    for (const QVariantList &row : rs.rows()) {
        ++r;
        grid->setRows(r + 1);
        for (int c = 0; c < row.size() && c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, db::valueText(row[c]));
    }
    if (r == 0)
        grid->setRows(2);
}

// Sets up the patient's own confinement list. It is called again after the list is filled, because
// the last step widens columns to the cells present at that time; the widths given here are the
// starting point. The headings, the widths and the column count of 7 have to be changed together.
void frmForm1Entry::InitConsultationGrid()
{
    grdListConsultation->setCols(7);
    grdListConsultation->setFormatString(QStringLiteral("^Hospital #|^Admission #|^Admission Date|^Discharge Date|^Age|^Address|^Account #"));
    const int widths[] = {1200, 1200, 1200, 1200, 800, 5000, 1200};
    for (int c = 0; c < 7; ++c)
        grdListConsultation->setColWidth(c, widths[c]);
    ui::widenColumnsToContents(grdListConsultation); // whole headings and cells
}

// The same kind of set-up for the member's account list, with 9 columns. It runs at the end of
// Form_Load, so the headings are there even when no member number was loaded, and again after each
// account search.
void frmForm1Entry::initGridMember()
{
    grdMemberAccountList->setCols(9);
    grdMemberAccountList->setFormatString(
        QStringLiteral("^Adm. No.|<Patient Name|^Adm. Date|^Dcr. Date|>Room and Board|>Medicine and Drugs|>Others|>OR|>Outside Med"));
    const int widths[] = {1000, 3000, 1200, 1200, 1500, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 9; ++c)
        grdMemberAccountList->setColWidth(c, widths[c]);
    ui::widenColumnsToContents(grdMemberAccountList); // whole headings and cells
}

void frmForm1Entry::SearchMemberAccount(const QString &memberNumber)
{
    // The number as shown or picked: the procedure reads it as the member master keeps it.
    const db::Recordset rs = conn().call(QStringLiteral("Medicare..Medic_GetMemberAccount"), {memberNumber});
    // Done after the call has returned, so that a failing call leaves the earlier list on the
    // screen. The layout comes last to fit the columns to the new rows.
    grdMemberAccountList->ClearGrid();
    showGridRecordset(grdMemberAccountList, rs);
    initGridMember();
}

// Lists the patient's confinements for the hospital number in its box; the box's change handler
// runs it.
void frmForm1Entry::SearchPatientList()
{
    const db::Recordset rs = claims::form1::patientConsultations(conn(), txtPatInfo[Form1Patient::HospitalNo]->text());
    if (rs.isEmpty())
        return;
    showGridRecordset(grdListConsultation, rs);
    InitConsultationGrid();
    grdListConsultation->setEnabled(true);
}

// Looks a member up and shows the row found, or prepares the boxes for a new member. The second
// argument says what led here. Enter moves the focus on, leaving the box does not, a picked number
// nobody has is ignored, and a save gets the notice back as the result so it can put it in its own
// message. An empty result means no boxes had to be emptied or replaced.
QString frmForm1Entry::fillMember(const QString &memberNumber, LookUp how)
{
    // Every value of the member's row is shown as stored, so the save writes back what it holds.
    const auto member = claims::form1::lookUpMember(conn(), memberNumber);
    if (!member) {
        // A new member: the boxes are the clerk's to fill for this number (a picked number nobody
        // has changes nothing).
        if (how == LookUp::Picked)
            return {};
        // The number is noted although no row exists for it, so that leaving the box again does
        // not repeat the look-up and its notice.
        memberRows_.showMember(conn(), memberNumber);
        shownMember_ = memberNumber;
        // Remembered for the save, where a new member without a last name is turned back.
        newMember_ = memberNumber;
        // Another member's details never stay under the new number: the boxes that still show
        // the member shown before are emptied, and named; what the clerk typed for the new member
        // (before the number or after) stays. The patient who is the member keeps his own. A text
        // that is no PhilHealth number is no new member: the save refuses it, the boxes stay.
        // Under Self the new number is the patient's: boxes still showing another member take the
        // patient's details.
        QString notice;
        // Tests the text in the box, not the argument, since that is what the save will read.
        if (suite::isMemberNumber(txtMemNumber->text(), suite::MemberNumberKinds::PhilHealth)) {
            const QString why = QStringLiteral("PhilHealth # %1 is a new member.").arg(txtMemNumber->text().trimmed());
            const QString whose = memberShownBefore();
            // Under another relationship the new member is a different person, so values still
            // showing the earlier one are blanked for typing.
            if (!optRelative[Relation::Self]->isChecked()) {
                if (const ui::ShownRecord::Emptied emptied = memberBoxes_.emptyStillShown(); emptied.any())
                    notice = ui::emptiedNotice(why, whose, emptied);
            } else if (!memberIsPatient_ && memberBoxes_.anyStillShown()) {
                if (const ui::ShownRecord::Emptied replaced = LoadMemberFromPatient(); replaced.any())
                    notice = ui::replacedNotice(why, whose, QStringLiteral("the patient's details"), replaced);
            }
        }
        // Only Enter moves the cursor on; a clerk who left with the mouse or Tab stays where he
        // went.
        if (how == LookUp::Enter)
            dtpBday->setFocus();
        if (how != LookUp::Saving && !notice.isEmpty())
            ui::Prompt::message(notice, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return notice;
    }
    // A member was found, so the last-name rule for new members no longer applies.
    newMember_.clear();
    // The stored number replaces the typed one here and in the box, so both sides hold the same
    // spelling when they are compared later.
    memberRows_.showMember(conn(), member->memberNumber);
    shownMember_ = member->memberNumber;
    memberRows_.showEmployer(conn(), member->employerNum);
    txtMemNumber->setText(member->memberNumber);
    claims::entry::widgets::setDate(dtpBday, member->birthDate);
    showMemberRow(*member);
    // Both records are noted because the member's row brings the employer along. A later change of
    // employer number can then tell shown employer details from typed ones.
    memberBoxes_.noteShown();
    employerBoxes_.noteShown();
    memberIsPatient_ = optRelative[Relation::Self]->isChecked();
    if (how == LookUp::Enter)
        txtEmplrNumber->setFocus();
    return {};
}

QString frmForm1Entry::memberShownBefore() const
{
    return memberBoxes_.shownName(txtMember[Form1Member::LastName], txtMember[Form1Member::FirstName], txtMember[Form1Member::MiddleName],
                        QStringLiteral("the member shown before"));
}

// Names the employer for a notice, with a general phrase for when the record has none to give.
// Like its member counterpart it reads the boxes, so it has to run before they are emptied.
QString frmForm1Entry::employerShownBefore() const
{
    return employerBoxes_.shownOr(txtMember[Form1Member::Employer], QStringLiteral("the employer shown before"));
}

// Enter looks the number up even when it is the one already shown, which brings the stored details
// back over changes in the boxes. Leaving the box, by contrast, skips a number already shown.
void frmForm1Entry::txtMemNumber_Enter()
{
    guarded([this] { fillMember(suite::memberNumberAsKept(conn(), txtMemNumber->text()), LookUp::Enter); });
}

// Looks a typed number up when its box is left. Nothing happens while the program itself fills the
// form, for a blank box, or for the number already shown; without that last test each pass through
// the box would overwrite details the clerk has corrected.
void frmForm1Entry::memberNumberLeft()
{
    if (quietRefill_ || txtMemNumber->text().trimmed().isEmpty())
        return;
    guarded([this] {
        if (!memberRows_.showsMember(conn(), txtMemNumber->text()))
            fillMember(suite::memberNumberAsKept(conn(), txtMemNumber->text()), LookUp::Leaving);
    });
}

// The employer's counterpart, with the same three exceptions.
void frmForm1Entry::employerNumberLeft()
{
    if (quietRefill_ || txtEmplrNumber->text().trimmed().isEmpty() || memberRows_.showsEmployer(txtEmplrNumber->text()))
        return;
    guarded([this] { fillEmployer(txtEmplrNumber->text(), LookUp::Leaving); });
}

// Makes sure the save stores details that belong to the numbers in the boxes. A number not yet
// looked up is looked up now, and if that changed or emptied something the save stops, so the
// clerk sees it first. Saving again then finds both numbers shown and passes. True lets the save
// go on.
bool frmForm1Entry::boxesShowTheirRecords()
{
    // What the clerk checks: the details (a number only shown again in its stored form is no change).
    const auto details = [this] {
        // Takes the values of the two number boxes out of the snapshot: "txtMemNumber=123" becomes
        // plain "txtMemNumber". A number merely rewritten in its stored form therefore does not
        // stop the save, while a changed name or address does.
        QString text = stateText();
        for (const QLineEdit *number : {txtMemNumber, txtEmplrNumber})
            text.replace(number->objectName() + QLatin1Char('=') + number->text() + QChar(0x1e), number->objectName() + QChar(0x1e));
        return text;
    };
    // Taken before the look-ups, which write into the boxes.
    const QString before = details();
    QStringList looked, notices;
    bool memberEmptied = false;
    if (!memberRows_.showsMember(conn(), txtMemNumber->text())) {
        looked << QStringLiteral("PhilHealth # %1").arg(txtMemNumber->text().trimmed());
        // Found nobody: the boxes that still show the member shown before are emptied, as leaving
        // the box empties them, and the save stops for the clerk to type the new member's details.
        if (const QString notice = fillMember(suite::memberNumberAsKept(conn(), txtMemNumber->text()), LookUp::Saving); !notice.isEmpty()) {
            notices << notice;
            memberEmptied = true;
        }
    }
    // The employer number may be blank. When the member's look-up has just filled in an employer,
    // that number is already noted as shown and is not looked up a second time.
    if (!txtEmplrNumber->text().trimmed().isEmpty() && !memberRows_.showsEmployer(txtEmplrNumber->text())) {
        looked << QStringLiteral("Employer # %1").arg(txtEmplrNumber->text().trimmed());
        if (const QString notice = fillEmployer(txtEmplrNumber->text(), LookUp::Saving); !notice.isEmpty())
            notices << notice;
    }
    // Nothing on the screen changed, so the clerk has seen what will be stored. A new member still
    // has to pass the last-name rule before the save goes on.
    if (details() == before && notices.isEmpty()) {
        // A member nobody has is stored as the boxes show him: never without his last name (the
        // patient who is the member is stored from the patient).
        if (newMember_.isEmpty() || optRelative[Relation::Self]->isChecked() || suite::memberNumberAsKept(conn(), txtMemNumber->text()) != newMember_ ||
            !txtMember[Form1Member::LastName]->text().trimmed().isEmpty())
            return true;
        ui::Prompt::message(QStringLiteral("PhilHealth # %1 is a new member: Last Name is a required field.").arg(txtMemNumber->text().trimmed()),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        txtMember[Form1Member::LastName]->setFocus();
        return false;
    }
    // Joins what was looked up into one sentence, with "were" and "They are" when both numbers
    // were involved and "was" and "It is" for one.
    QString text = QStringLiteral("%1 %2 typed and not looked up. %3 looked up now: check what the boxes show and save again.")
                       .arg(looked.join(QStringLiteral(" and ")), looked.size() > 1 ? QStringLiteral("were") : QStringLiteral("was"),
                            looked.size() > 1 ? QStringLiteral("They are") : QStringLiteral("It is"));
    for (const QString &notice : notices)
        text += QStringLiteral("\n\n") + notice;
    ui::Prompt::message(text, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    // The new member's details have to be typed next, starting with the last name.
    if (memberEmptied)
        txtMember[Form1Member::LastName]->setFocus();
    return false;
}

void frmForm1Entry::cmdMemberList_Click()
{
    guarded([this] {
        const auto types = claims::form1::membershipTypes(conn());
        // Having no type selected gives -1, which is raised to 0 so the first type is used. A row
        // beyond the types, as an added NON-PHIC entry is, gives an empty type code: with five
        // types, row 5 passes none to the picker.
        const int idx = std::max(0, cmbType->currentIndex());
        const QString typeCode = idx < types.size() ? QString::number(types[idx].TypeCode) : QString();
        const QString picked = claims::form1::pickMember(QString(), typeCode);
        if (picked.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        // Picked makes a number that is not found leave the form untouched.
        fillMember(picked, LookUp::Picked);
    });
}

// Works like fillMember, for the employer: a number found shows the stored name, address and
// contact number, and an unknown one is taken as a new employer. The text returned is the notice
// for the save; in the other cases it has been shown here already.
QString frmForm1Entry::fillEmployer(const QString &employerNumber, LookUp how)
{
    const auto employer = claims::form1::lookUpEmployer(conn(), employerNumber);
    if (!employer) {
        if (how == LookUp::Picked)
            return {};
        // A new employer: no other employer's name, address or contact number is stored under its
        // number. The boxes that still show the employer shown before are emptied for the clerk to
        // type it, and named; what the clerk typed for it stays.
        memberRows_.showEmployer(conn(), employerNumber);
        // The name is needed in the notice, so it is read while the box still holds it.
        const QString whose = employerShownBefore();
        const ui::ShownRecord::Emptied emptied = employerBoxes_.emptyStillShown();
        const QString notice =
            emptied.any() ? ui::emptiedNotice(QStringLiteral("Employer # %1 is a new employer.").arg(employerNumber.trimmed()), whose, emptied)
                          : QString();
        if (how == LookUp::Enter)
            txtMember[Form1Member::Employer]->setFocus();
        if (how != LookUp::Saving && !notice.isEmpty())
            ui::Prompt::message(notice, QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return notice;
    }
    // From here the number as stored is used, in the note and in the box, so that showsEmployer
    // recognises it afterwards.
    memberRows_.showEmployer(conn(), employer->number);
    txtEmplrNumber->setText(employer->number);
    txtMember[Form1Member::Employer]->setText(employer->name);
    txtMember[Form1Member::EmployerAddress]->setText(employer->address);
    txtEmpContactNum->setText(employer->contactNum);
    // From now on a change in these boxes counts as the clerk's typing and survives a later change
    // of number.
    employerBoxes_.noteShown();
    if (how == LookUp::Enter)
        txtMember[Form1Member::EmployerAddress]->setFocus();
    return {};
}

void frmForm1Entry::txtEmplrNumber_Enter()
{
    if (!txtEmplrNumber->text().isEmpty())
        guarded([this] { fillEmployer(txtEmplrNumber->text(), LookUp::Enter); });
}

void frmForm1Entry::cmdEmployerList_Click()
{
    guarded([this] {
        const QString picked = claims::form1::pickEmployer();
        if (picked.isEmpty()) {
            cmdEmployerList->setFocus();
            return;
        }
        fillEmployer(picked, LookUp::Picked);
    });
}

// Setting the code is enough: the box's change handler finds the place. Closing the list without a
// choice keeps the present code.
void frmForm1Entry::cmdMemFindZip_Click()
{
    guarded([this] {
        const QString zip = claims::form1::pickZipCode(QString());
        if (!zip.isEmpty())
            txtMember[Form1Member::ZipCode]->setText(zip);
    });
}

// Serves the account page, which can show a member other than the claim's. A typed number is
// searched directly; a blank box opens the member list. Its box is left out of the snapshot, so
// searching here does not count as a change to the claim.
void frmForm1Entry::cmdMemberNumber_Click()
{
    guarded([this] {
        if (!txtMemberNumber->text().isEmpty()) {
            SearchMemberAccount(txtMemberNumber->text());
            return;
        }
        const auto types = claims::form1::membershipTypes(conn());
        const int idx = std::max(0, cmbType->currentIndex());
        const QString typeCode = idx < types.size() ? QString::number(types[idx].TypeCode) : QString();
        const QString picked = claims::form1::pickMember(QString(), typeCode);
        if (picked.isEmpty()) {
            cmdMemberNumber->setFocus();
            return;
        }
        SearchMemberAccount(picked);
        // Set after the search, so a search that fails leaves the box blank and the next click
        // opens the list again.
        txtMemberNumber->setText(picked);
    });
}

// Shows the description of a code. It runs on each change of the code box, so partly typed codes
// are looked up as well; a code that has no row leaves the description as it is.
void frmForm1Entry::LoadMedicareType(const QString &code)
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT COALESCE(PHICDescription,'') AS DESCRIPTION FROM Medicare..tbAdmPHICTable WHERE PHICCode = ?"),
                                         {code});
    if (!rs.isEmpty())
        txtMedDescription->setText(rs.text("DESCRIPTION"));
}

// Shows the type now stored for the admission, both code and description, and blanks the two boxes
// when there is none.
void frmForm1Entry::LoadAdmMedicareType()
{
    const db::Recordset rs = conn().call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed()});
    if (rs.isEmpty()) {
        txtMedCode->clear();
        txtMedDescription->clear();
        return;
    }
    // Setting the code fires its change handler, which writes a description of its own. The one
    // read here is therefore put in after the code, so that it is the one left standing.
    const QString description = rs.text("Description");
    txtMedCode->setText(rs.text("code"));
    txtMedDescription->setText(description);
}

// Stores the admission's type through the claim's version check. The code is trimmed and put in
// capitals, so " ab " is stored as "AB".
void frmForm1Entry::UpdateMedicareType(const QString &idNum, const QString &code)
{
    // A number nothing knows is refused (db::Error) and nothing is written.
    storeFor(idNum)([&] { conn().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum.trimmed(), code.trimmed().toUpper()}); });
}

// Stores the type at once, independent of the Save button, and then reads it back so the boxes
// show what the database holds. Without an admission number there is nothing to update. When the
// store fails, storeAtOnce has reported it and the success message is skipped.
void frmForm1Entry::cmdUpdateMedicare_Click()
{
    if (txtPatInfo[Form1Patient::AdmissionNo]->text().isEmpty())
        return;
    if (!storeAtOnce("The membership type was not updated: ", [this] { UpdateMedicareType(txtPatInfo[Form1Patient::AdmissionNo]->text(), txtMedCode->text()); }))
        return;
    ui::Prompt::message(QStringLiteral("Membership updated."), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
    guarded([this] { LoadAdmMedicareType(); });
}

void frmForm1Entry::cmdHelp_Click()
{
    QString code, description;
    guarded([&] {
        frmMedType dlg(this, conn_);
        // Passed as a function so that the dialog sees the relationship as it is when it asks.
        dlg.setSelfChosen([this] { return optRelative[Relation::Self]->isChecked(); });
        dlg.exec();
        code = dlg.PHICCode();
        description = dlg.PHICDescription();
    });
    // Blank when nothing was chosen and also when the dialog failed, because the texts are filled
    // as the last steps under the guard.
    if (code.trimmed().isEmpty())
        return;
    txtMedCode->setText(code);
    // After the code, whose change handler would otherwise have the last word on the description.
    // The choice is then stored straight away, without waiting for the Update button.
    txtMedDescription->setText(description);
    cmdUpdateMedicare_Click();
}

void frmForm1Entry::cmdAttdngDr_Click()
{
    guarded([this] {
        auto &lookup = claims::doctors::doctorLookup();
        // The picker gives a code, and FindDoctor loads that doctor into the lookup object, from
        // which code and name are then read.
        if (lookup.FindDoctor(lookup.PickDoctor(QString()))) {
            txtAttdngDrCode->setText(lookup.DoctorCode());
            txtAttdngDr->setText(lookup.DoctorName());
            attendingShown_ = lookup.DoctorCode().trimmed();
        }
        // Runs whether or not a doctor was picked, so closing the list checks the doctor already
        // on the form again.
        checkDoctorPHICAccreExpiryDate();
    });
}

// Turns a typed doctor code into a doctor on the form. It returns false only for a code nobody
// has, after telling the clerk; the box then still holds that code and the caller decides what
// becomes of it. With pick set, an unknown code first opens the list.
bool frmForm1Entry::lookUpAttendingDoctor(bool pick)
{
    const QString typed = txtAttdngDrCode->text().trimmed();
    // An unchanged code needs no look-up, so moving through the box costs no database call and
    // raises no message.
    if (typed == attendingShown_)
        return true;
    if (typed.isEmpty()) {
        // The code erased: the doctor leaves the form with it.
        txtAttdngDr->clear();
        attendingShown_.clear();
        return true;
    }
    auto &lookup = claims::doctors::doctorLookup();
    bool found = lookup.FindDoctor(typed);
    if (!found && pick)
        found = lookup.FindDoctor(lookup.PickDoctor(typed));
    if (!found) {
        // The message names the doctor who stays on the form, or his code when no name is shown.
        const QString shown = txtAttdngDr->text().trimmed();
        ui::Prompt::message(QStringLiteral("No doctor has the code \"%1\". ").arg(typed) +
                                (attendingShown_.isEmpty() ? QStringLiteral("Claim form 1 is left without an attending doctor.")
                                                           : QStringLiteral("Claim form 1 keeps Dr. %1.").arg(shown.isEmpty() ? attendingShown_ : shown)),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Warning);
        return false;
    }
    // The doctor found is checked as one chosen from the list is (and may be taken off again).
    txtAttdngDrCode->setText(lookup.DoctorCode());
    txtAttdngDr->setText(lookup.DoctorName());
    attendingShown_ = lookup.DoctorCode().trimmed();
    // This may take the doctor off again, and the method still returns true. A caller that needs a
    // doctor must therefore test the name box afterwards, as checkBeforeSave does.
    checkDoctorPHICAccreExpiryDate();
    return true;
}

// Adds the guard to the look-up: an error is reported and counts as not found.
bool frmForm1Entry::attendingDoctorLookedUp(bool pick)
{
    bool found = false;
    return ui::guard(failure("The attending doctor could not be looked up: "), [&] { found = lookUpAttendingDoctor(pick); }) && found;
}

// Checks the shown doctor's accreditation as of today and applies the outcome. A removed doctor
// switches saving off and blanks the code and name; an outcome that allows saving switches it on;
// anything else changes nothing.
void frmForm1Entry::checkDoctorPHICAccreExpiryDate()
{
    const auto outcome = claims::form1::checkDoctorAccreditation(conn(), txtPatInfo[Form1Patient::AdmissionNo]->text(), txtAttdngDrCode->text(), txtAttdngDr->text(),
                                                                 QDate::currentDate());
    if (outcome == claims::form1::AccreditationOutcome::DoctorRemoved) {
        setSaveEnabled(false);
        txtAttdngDrCode->clear();
        txtAttdngDr->clear();
        // Forgotten together with the box, so that typing the same code again is looked up and
        // checked anew and not taken as unchanged.
        attendingShown_.clear();
    } else if (outcome == claims::form1::AccreditationOutcome::SaveEnabled) {
        setSaveEnabled(true);
    }
}

// Checks, collects and stores the form, and returns true only when the store went through. Callers
// run checkBeforeSave first, since type, relationship and doctor are not checked here. The cheap
// refusals come first, and the look-ups that may change the boxes come before the values are
// collected.
bool frmForm1Entry::SaveForm1()
{
    // A refused access code ends the save silently: its dialog has told the clerk.
    if (loadIncomplete_) {
        ui::Prompt::message(QStringLiteral("Claim form 1 was not loaded completely, so it is not saved. Close this window and open it again."),
                            QStringLiteral("MESSAGE"), ui::Prompt::Icon::Critical);
        return false;
    }
    if (!lk::validateUser(QStringLiteral("Save Form 1")))
        return false;
    if (txtMemNumber->text().isEmpty()) {
        ui::Prompt::message(QStringLiteral("Philhealth number is a required field."), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return false;
    }
    // Placed before the look-ups, so a number that is refused does not lead to emptied boxes.
    if (!readMemberNumbers())
        return false;
    bool shown = false;
    // Two ways to stop: the look-up failed, or it changed something the clerk has to see first.
    // The guard or the method itself has already told the clerk.
    if (!ui::guard(failure("Claim form 1 was not saved: "), [&] { shown = boxesShowTheirRecords(); }) || !shown)
        return false;
    claims::form1::Form1Data d;
    d.idNum = txtPatInfo[Form1Patient::AdmissionNo]->text();
    d.hospNum = txtPatInfo[Form1Patient::HospitalNo]->text();
    d.pxPin = txtPxPIN->text();
    d.member.memberNumber = txtMemNumber->text();
    d.member.lastName = txtMember[Form1Member::LastName]->text();
    d.member.firstName = txtMember[Form1Member::FirstName]->text();
    d.member.middleName = txtMember[Form1Member::MiddleName]->text();
    d.member.street = txtMember[Form1Member::Street]->text();
    d.member.barangay = txtMember[Form1Member::Barangay]->text();
    d.member.zipCode = txtMember[Form1Member::ZipCode]->text();
    d.member.employerNum = txtEmplrNumber->text();
    d.member.employerName = txtMember[Form1Member::Employer]->text();
    d.member.employerAddress = txtMember[Form1Member::EmployerAddress]->text();
    d.member.contactNum = txtEmpContactNum->text();
    d.member.birthDate = claims::entry::widgets::dateOf(dtpBday); // none while the box is blank
    // -1 stands for neither option, so a member whose sex was not given is not stored under one of
    // the two.
    d.member.memberSex = claims::entry::sexCode(optPat[Sex::Female]->isChecked() ? Sex::Female : optPat[Sex::Male]->isChecked() ? Sex::Male : -1);
    // The row in the type list, counted from 0, not the type's code.
    d.typeIndex = cmbType->currentIndex();
    for (int i = 0; i < 4; ++i)
        if (optRelative[i]->isChecked())
            d.relationship = i;
    d.attendingDoctor = txtAttdngDrCode->text();
    claims::form1::SaveOptions o;
    o.employeeCode = lk::currentEmployeeCode();
    o.userName = lk::GetUserName(lk::currentEmployeeCode());
    o.qualityObjective = site_.qualityObjective;
    o.programVersion = shared::programVersion();
    o.enablePFPHICValidCF1 = lk::settings().EnablePFPHICValidCF1;
    // The version is passed on only when it belongs to the claim number being saved. Attached to
    // another claim it would compare the wrong record.
    if (opened_.isOpen() && opened_.idNum() == d.idNum.trimmed())
        d.opened = opened_;
    // Hands over the member and employer rows the form was showing, next to the values to store.
    d.memberRows = memberRows_;
    std::optional<suite::ClaimChangedError> changed;
    std::optional<db::RowsChangedError> memberChanged;
    QStringList changedRecords;
    // Both conflict errors are caught inside the guard so that they get their own dialogs after
    // it. What the guard sees then is a finished step, so its result is not used until the
    // conflicts have been ruled out.
    const bool saved = ui::guard(failure("Claim form 1 was not saved: "), [&] {
        try {
            changedRecords = claims::form1::saveForm1(conn(), d, o, *geList);
        } catch (const suite::ClaimChangedError &e) {
            changed = e;
        } catch (const db::RowsChangedError &e) {
            memberChanged = e;
        }
    });
    if (changed || memberChanged) {
        // Told what the other save changed, the clerk sees the claim as stored now.
        if (changed)
            suite::showClaimChanged(*changed);
        else
            ui::showRowsChanged(*memberChanged, this);
        // The clerk's changes are given up here: they were made against data that is no longer
        // current, and the reload also takes the new version for the next save.
        ClearForm1Fields();
        loadShowingErrors();
        return false;
    }
    if (saved) {
        // A claim number typed over the one loaded: the form goes on with the claim it stored.
        if (!d.opened)
            guarded([&] { opened_.open(conn(), d.idNum); });
        ohg::noteStoredNumbers(*geList);
        // After the numbers have been noted in the list, so that the snapshot includes whatever
        // that step writes to its cells and the form does not look changed right after saving.
        markSaved();
        // The member's and employer's records are every claim's of theirs: what changed there is said.
        QString text = QStringLiteral("Claim form 1 of %1 saved.").arg(d.idNum.trimmed());
        if (!changedRecords.isEmpty())
            text += QStringLiteral(" For every claim of the member and employer: %1.").arg(changedRecords.join(QStringLiteral("; ")));
        ui::reportSaved(text, d.idNum);
    }
    return saved;
}

// Makes the checks that need no store: member type, relationship and, where the setting asks for
// it, the attending doctor. The first one that fails ends the method and keeps the form open.
bool frmForm1Entry::checkBeforeSave()
{
    // NON-PHIC is what the form shows for a missing or unknown stored type, so it counts as no
    // choice.
    if (cmbType->currentText().isEmpty() || cmbType->currentText() == QLatin1String("NON-PHIC")) {
        ui::Prompt::message(QStringLiteral("Member Type  is a required field."), QString(), ui::Prompt::Icon::None);
        return false;
    }
    bool chosen = false;
    for (QRadioButton *o : optRelative)
        chosen = chosen || o->isChecked();
    // The caption turns red while no relationship is chosen and black again once there is one. The
    // colour is the only sign given for this field.
    setRed(lblMember[Form1Member::RelationshipCaption], !chosen);
    if (!chosen)
        return false;
    // A code typed over the doctor shown is looked up and checked first, as leaving its box does.
    if (lk::settings().EnablePFPHICValidCF1 && !attendingDoctorLookedUp(false)) {
        txtAttdngDrCode->setFocus();
        txtAttdngDrCode->selectAll();
        return false;
    }
    // Tested on the name and after the look-up, because the accreditation check may just have
    // taken the doctor off.
    if (lk::settings().EnablePFPHICValidCF1 && txtAttdngDr->text().isEmpty()) {
        txtAttdngDrCode->setFocus();
        setRed(lblAttdngDoc, true);
        ui::Prompt::message(QStringLiteral("Attending Doctor is a required field! Please fill out to proceed."), QString(), ui::Prompt::Icon::None);
        return false;
    }
    return true;
}

// Saves the claim and, where the setting is on, goes on to check the member's record with the
// outside service. With the setting off, a successful save closes the window; with it on, the
// window stays open for the service's answer.
void frmForm1Entry::cmdCheckMDR_Click()
{
    if (!checkBeforeSave())
        return;
    bool saved = false;
    guarded([&] { saved = SaveForm1(); });
    if (!lk::settings().ActivatePhase1) {
        // The form closes only on a save that went through; otherwise the clerk keeps the data.
        if (saved)
            close();
        return;
    }
    // Nothing was stored: there is no member record to check.
    if (!saved)
        return;
    suite::EClaimsClient &client = suite::EClaims();
    client.User = suite::ActiveUser();
    client.Reset();
    // Saving is switched off during the check so that a second click cannot start another one
    // while events are processed. The cursor, the notice and the button are put back after the
    // call.
    setCursor(Qt::WaitCursor);
    fraWait->show();
    setSaveEnabled(false);
    // Lets Qt paint the notice and the cursor before the call below occupies the program.
    QApplication::processEvents();
    // Two forms of the number are passed: one without the slash and one without hyphens as well.
    // For "12-345/6" these are "12-3456" and "123456".
    const QString pin = claims::form1::replaceString(txtMemNumber->text().trimmed(), QStringLiteral("/"), QString());
    client.MemberPin = pin;
    client.MemberPinDigits = claims::form1::replaceString(pin, QStringLiteral("-"), QString());
    client.HospitalCode = shared::storedHospitalCode(conn());
    client.HospitalName = suite::ClaimLib().Hospital.HospitalName();
    client.TotalActualCharges = shared::Money();
    client.TotalClaimAmount = shared::Money();
    client.ClaimMode = 0;
    // The client shows the service's answer itself; the form only reports a service it could not reach.
    client.CheckMemberRecord(txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed());
    fraWait->hide();
    setSaveEnabled(true);
    unsetCursor();
    if (!client.Available())
        ui::Prompt::message(client.LastError(), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
}

// Deletes the stored form entry of this admission, in spite of the button's caption, and closes
// the window. The access check comes first, then a question whose preset answer is no.
void frmForm1Entry::btnRefresh_Click()
{
    if (!lk::validateUser(QStringLiteral("Refresh Form 1")))
        return;
    if (ui::Prompt::message(QStringLiteral("Are you sure?"), QStringLiteral("WARNING"), ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo,
                            ui::Prompt::Answer::No) != ui::Prompt::Answer::Yes)
        return;
    const QString id = txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed();
    // The deletion runs under the claim's version check, so an entry someone else has changed
    // since it was opened is shown again instead of being deleted, and the window stays open.
    if (!storeAtOnce("Claim form 1 was not deleted: ",
                     [&] { storeFor(id)([&] { conn().call(QStringLiteral("Medicare..Medic_DeleteForm1Entry"), {id}); }); }))
        return;
    close();
}

void frmForm1Entry::cmdClose_Click()
{
    // conn() throws the same kind of error when there is no connection, so the window can be
    // closed then too.
    try {
        shared::SaveLog(conn(), lk::currentEmployeeCode(), QStringLiteral("Exit Claim Form 1"), txtPatInfo[Form1Patient::AdmissionNo]->text().trimmed());
    } catch (const db::Error &) {
        // Closing does not wait on the activity log.
    }
    close();
}

// Deletes the current confinement row at once, without waiting for Save. The runner from storeFor
// is handed on so that the deletion is checked against the claim's version like other stores. If
// the claim had changed, the whole form has been reloaded and nothing more is done here.
void frmForm1Entry::cmdDelete_Click()
{
    const QString id = txtPatInfo[Form1Patient::AdmissionNo]->text();
    if (!storeAtOnce("The confinement was not deleted: ", [&] { ohg::deleteRow(conn(), id, *geList, storeFor(id)); }))
        return;
    // The floating box stood over the row that is now gone, so the edit is given up and the box
    // hidden.
    geList->dropEdit();
    txtEntry->hide();
}

// Puts the floating editor on the cell the grid is on. Call it after the grid has moved, or the
// box opens over the old cell.
void frmForm1Entry::openEditor() { geList->enterCell(geList->Row(), geList->Col()); }

// Handles Enter in an editable cell: the typed text is stored by the list's rules and the editor
// opens again. The caller reads the text before calling, because the first step here gives up the
// edit in progress.
void frmForm1Entry::geList_Enter(const QString &text)
{
    geList->dropEdit();
    // A refused period stays typed in its cell, and its box stays where it is; a refused fee is
    // not stored.
    try {
        if (!ohg::enterPressed(*geList, text))
            ui::Prompt::message(QStringLiteral("Invalid Date Format"), QString(), ui::Prompt::Icon::Information);
    } catch (const ui::InputRefused &refused) {
        ui::Prompt::warning(refused.message(), QStringLiteral("Warning"), this);
    }
    // Reached after a refusal as well, so the clerk always has an open box: over the next cell
    // when the entry was taken, over the same one when the period was refused.
    openEditor();
}

// Takes over Enter and leaves the other keys to the grid. Setting the key to 0 through the
// reference tells the grid that it has been dealt with.
void frmForm1Entry::geList_KeyDown(int &keyCode)
{
    if (keyCode != 13)
        return;
    keyCode = 0; // the list stores and moves by its own rules
    const int col = geList->Col();
    // Enter stores nothing in these two columns: the edit is dropped and the grid just moves on,
    // so their values cannot be typed over this way.
    if (col == ohg::ColEncodedBy || col == ohg::ColCtr) {
        geList->dropEdit();
        ohg::moveToNextCell(*geList);
        openEditor();
        return;
    }
    geList_Enter(geList->EditText());
}

// Selects the whole employer number when its box gets the focus, so that typing replaces it. False
// lets the box handle the event as usual. The box is also the timer's context, so the delayed call
// is dropped if the box is destroyed before it runs.
bool frmForm1Entry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEmplrNumber && event->type() == QEvent::FocusIn) {
        // After the focus change, so that a mouse click placing the cursor does not undo it.
        QTimer::singleShot(0, txtEmplrNumber, [box = txtEmplrNumber] { box->selectAll(); });
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
