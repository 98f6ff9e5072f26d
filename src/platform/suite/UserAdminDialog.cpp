/*
 * Lists the store's users in a grid beside a form with two modes: adding_ is true for a new user
 * and false for the listed user on show. Picking a row runs ShowUser, which fills the form and
 * notes the user's rows in shown_. Updates and status changes go through shown_, so a change made
 * elsewhere meanwhile is reported. After a save, a status change or such a conflict, showAgain
 * reads the list anew and shows the user again. typed_ watches for unsaved typing, and markSaved
 * resets it whenever code has filled the form.
 */
#include "platform/suite/UserAdminDialog.h"

#include "platform/db/Error.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"
#include "platform/ui/TypedWork.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace suite {

namespace {
const char kTitle[] = "Users";

// The longest text each box keeps; a longer one is refused when saved, never cut.
constexpr int kMaxUserId = 20, kMaxName = 50, kMaxInitials = 5, kMaxDepartment = 10, kMaxRightCode = 1, kMaxRights = 20;

QLineEdit *field(QWidget *parent, const char *name, bool secret = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

UserAdminDialog::UserAdminDialog(UserStore &store, const QString &signedIn, QWidget *parent)
    : QDialog(parent), store_(store), signedIn_(signedIn.trimmed())
{
    setObjectName(QStringLiteral("UserAdminDialog"));
    setWindowTitle(QStringLiteral("Users"));
    resize(760, 480);

    grdUsers = new QTableWidget(0, 6, this);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    grdUsers->setHorizontalHeaderLabels({QStringLiteral("User ID"), QStringLiteral("Name"), QStringLiteral("Initials"),
                                         QStringLiteral("Department"), QStringLiteral("Rights"), QStringLiteral("Status")});
    grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsers->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells are copies of users_, so they cannot be edited; changes go through the form.
    grdUsers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsers->horizontalHeader()->setStretchLastSection(true);
    grdUsers->verticalHeader()->hide();

    txtUserID = field(this, "txtUserID");
    txtLastName = field(this, "txtLastName");
    txtFirstName = field(this, "txtFirstName");
    txtMiddleName = field(this, "txtMiddleName");
    txtInitial = field(this, "txtInitial");
    txtDepartment = field(this, "txtDepartment");
    txtRightCode1 = field(this, "txtRightCode1");
    txtRightCode2 = field(this, "txtRightCode2");
    txtRights = field(this, "txtRights");
    chkUserSettings = new QCheckBox(QStringLiteral("May manage users and rights"), this);
    chkUserSettings->setObjectName(QStringLiteral("chkUserSettings"));
    txtPassword = field(this, "txtPassword", true);
    txtConfirm = field(this, "txtConfirm", true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&User ID"), txtUserID);
    form->addRow(QStringLiteral("&Last Name"), txtLastName);
    form->addRow(QStringLiteral("&First Name"), txtFirstName);
    form->addRow(QStringLiteral("&Middle Name"), txtMiddleName);
    form->addRow(QStringLiteral("&Initials"), txtInitial);
    form->addRow(QStringLiteral("&Department"), txtDepartment);
    auto *codes = new QHBoxLayout;
    codes->addWidget(txtRightCode1);
    codes->addWidget(txtRightCode2);
    auto *codesCaption = new QLabel(QStringLiteral("Right &Codes"), this);
    codesCaption->setBuddy(txtRightCode1); // a row of two boxes: Alt+C goes to the first
    form->addRow(codesCaption, codes);
    form->addRow(QStringLiteral("&Rights"), txtRights);
    form->addRow(QString(), chkUserSettings);
    form->addRow(QStringLiteral("&Password"), txtPassword);
    form->addRow(QStringLiteral("C&onfirm"), txtConfirm);

    cmdNew = button(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
    cmdPassword = button(this, "cmdPassword", QStringLiteral("Set &Password..."));
    cmdActive = button(this, "cmdActive", QStringLiteral("&Deactivate"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdSave, cmdPassword, cmdActive})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto *top = new QHBoxLayout;
    top->addWidget(grdUsers, 3);
    top->addLayout(form, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    ui::connect(grdUsers, &QTableWidget::currentCellChanged, this, [this](int row) { ShowUser(row); });
    ui::connect(cmdNew, &QPushButton::clicked, this, &UserAdminDialog::NewUserEntry);
    ui::connect(cmdSave, &QPushButton::clicked, this, &UserAdminDialog::SaveUser);
    ui::connect(cmdPassword, &QPushButton::clicked, this, &UserAdminDialog::ChangePassword);
    ui::connect(cmdActive, &QPushButton::clicked, this, &UserAdminDialog::ToggleActive);
    // The list of users holds no typed work.
    typed_ = new ui::TypedWork(this, QStringLiteral("the user"), {QStringLiteral("grdUsers")});
    // The close button is handed to typed_ instead of being connected with the others, and accept
    // runs from there.
    typed_->closeBy(cmdClose, [this] { accept(); });

    LoadUsers();
    // The dialog opens ready for a new user, with no row picked and nothing counted as typed.
    NewUserEntry();
}

void UserAdminDialog::LoadUsers()
{
    // Signals stay off while the rows are replaced; otherwise a moving current cell could run
    // ShowUser halfway and overwrite the form.
    const QSignalBlocker block(grdUsers);
    users_ = store_.users();
    grdUsers->setRowCount(int(users_.size()));
    for (int row = 0; row < users_.size(); ++row) {
        const UserInfo &u = users_[row];
        // The order must match the header labels set in the constructor. The Rights column shows
        // u.Rights, while the form edits u.DepartmentRights, a separate field.
        const QStringList cells{u.EmployeeID, u.fullName(), u.Initial, u.DepartmentID, u.Rights,
                                u.Active ? QStringLiteral("Active") : QStringLiteral("Inactive")};
        // The table owns each item it is given and deletes the one it replaces in that cell.
        for (int col = 0; col < cells.size(); ++col)
            grdUsers->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    ui::fitColumnsToContents(grdUsers);
}

void UserAdminDialog::ShowUser(int row)
{
    // Row -1 arrives when NewUserEntry takes the current cell away, and returning here keeps its
    // blank form. The grid is filled in the order of users_, so a row number is also the index.
    if (row < 0 || row >= users_.size())
        return;
    const UserInfo &u = users_[row];
    adding_ = false;
    shown_ = store_.userRows(u.EmployeeID);
    // The noted values come from the list entry that fills the form, not from a fresh read, so a
    // later save is tied to what the clerk actually saw.
    shown_.note(UserStore::shownUser(u));
    txtUserID->setText(u.EmployeeID);
    // The ID is what the store finds the user by when saving, so it is fixed once the user exists.
    txtUserID->setReadOnly(true);
    txtLastName->setText(u.LastName);
    txtFirstName->setText(u.FirstName);
    txtMiddleName->setText(u.MiddleName);
    txtInitial->setText(u.Initial);
    txtDepartment->setText(u.DepartmentID);
    txtRightCode1->setText(u.RightCode1);
    txtRightCode2->setText(u.RightCode2);
    txtRights->setText(u.DepartmentRights);
    chkUserSettings->setChecked(u.UserSettings);
    txtPassword->clear();
    txtConfirm->clear();
    // The password boxes serve new users only; for a listed user ChangePassword asks in its own
    // prompts.
    txtPassword->setEnabled(false);
    txtConfirm->setEnabled(false);
    cmdPassword->setEnabled(true);
    cmdActive->setEnabled(true);
    // The caption names what a click will do, the opposite of the present status.
    cmdActive->setText(u.Active ? QStringLiteral("&Deactivate") : QStringLiteral("&Activate"));
    // Comes last, because filling the boxes above changes them too and must not count as the
    // clerk's typing.
    typed_->markSaved();
}

void UserAdminDialog::NewUserEntry()
{
    adding_ = true;
    // A new user has no stored rows behind it, so the notes of the user shown before are dropped.
    shown_.forget();
    for (QLineEdit *e : {txtUserID, txtLastName, txtFirstName, txtMiddleName, txtInitial, txtRightCode1, txtRightCode2, txtRights,
                         txtPassword, txtConfirm})
        e->clear();
    // The department is left out of the loop above because it starts at "8" and not blank.
    txtDepartment->setText(QStringLiteral("8"));
    chkUserSettings->setChecked(false);
    txtUserID->setReadOnly(false);
    txtPassword->setEnabled(true);
    txtConfirm->setEnabled(true);
    cmdPassword->setEnabled(false);
    cmdActive->setEnabled(false);
    // With no current cell, a click on the row shown before counts as a change again and brings
    // that user back.
    grdUsers->setCurrentCell(-1, -1);
    grdUsers->clearSelection();
    txtUserID->setFocus();
    typed_->markSaved();
}

// Reads the form into a NewUser through a table that gives each box its caption, longest text,
// target field and whether it goes to upper case. The first refused box gets a message and the
// focus, and the answer is then empty.
std::optional<NewUser> UserAdminDialog::typed()
{
    const struct {
        QLineEdit *box;
        const char *caption;
        int maxLength;
        QString NewUser::*member;
        bool upper;
    } boxes[] = {
        {txtUserID, "User ID", kMaxUserId, &NewUser::EmployeeID, false},
        {txtLastName, "Last Name", kMaxName, &NewUser::LastName, false},
        {txtFirstName, "First Name", kMaxName, &NewUser::FirstName, false},
        {txtMiddleName, "Middle Name", kMaxName, &NewUser::MiddleName, false},
        {txtInitial, "Initials", kMaxInitials, &NewUser::Initial, true},
        {txtDepartment, "Department", kMaxDepartment, &NewUser::DepartmentID, false},
        {txtRightCode1, "Right Codes (first)", kMaxRightCode, &NewUser::RightCode1, true},
        {txtRightCode2, "Right Codes (second)", kMaxRightCode, &NewUser::RightCode2, true},
        {txtRights, "Rights", kMaxRights, &NewUser::Rights, true},
    };
    NewUser u;
    for (const auto &b : boxes) {
        // A listed user's ID is shown as stored, whatever its length.
        if (b.box == txtUserID && !adding_) {
            // With the limit of 20 applied, a stored ID of 25 characters would block every save of
            // that user. The box is read-only in this mode, so no new long ID can enter this way.
            u.EmployeeID = txtUserID->text().trimmed();
            continue;
        }
        const ui::Typed<QString> read = ui::readText(b.box->text(), QString::fromLatin1(b.caption), b.maxLength);
        if (!read) {
            ui::Prompt::message(read.refusal, QLatin1String(kTitle), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                                ui::Prompt::Answer::Ok, this);
            b.box->setFocus();
            b.box->selectAll();
            return std::nullopt;
        }
        // The member pointer picks the field, so one loop fills them all: "abc" typed in
        // txtInitial ends as "ABC" in u.Initial.
        u.*b.member = b.upper ? read->toUpper() : *read;
    }
    // The password is not part of the answer; SaveUser checks its boxes and passes it to
    // createUser separately.
    u.UserSettings = chkUserSettings->isChecked();
    return u;
}

// Reads the list anew and shows the user whose stored ID equals id exactly. When none does, the
// form keeps what it held.
void UserAdminDialog::showAgain(const QString &id)
{
    LoadUsers();
    for (int row = 0; row < users_.size(); ++row)
        if (users_[row].EmployeeID == id) {
            // This emits nothing when the row is already current, as after saving the user on
            // show. ShowUser is therefore called directly as well, to refresh the form and the
            // noted rows.
            grdUsers->setCurrentCell(row, 0);
            ShowUser(row);
        }
}

// Empty while adding, which makes ChangePassword and ToggleActive return without doing anything.
QString UserAdminDialog::selectedId() const { return adding_ ? QString() : txtUserID->text().trimmed(); }

// Creates or updates the user, depending on adding_. Lengths are checked first by typed, then
// blank and unequal entries, and only then is the store called. True comes only after the store
// call went through.
bool UserAdminDialog::SaveUser()
{
    const std::optional<NewUser> read = typed();
    if (!read)
        return false;
    const NewUser &u = *read;
    QString problem;
    QLineEdit *focus = nullptr;
    // The first match wins, so one problem is reported at a time. The password rules apply only
    // while adding: a listed user's password boxes are disabled and empty, and would fail the
    // length rule.
    if (u.EmployeeID.isEmpty())
        problem = QStringLiteral("Please enter the user ID."), focus = txtUserID;
    else if (u.LastName.isEmpty())
        problem = QStringLiteral("Please enter the last name."), focus = txtLastName;
    else if (u.DepartmentID.isEmpty())
        problem = QStringLiteral("Please enter the department."), focus = txtDepartment;
    else if (adding_ && txtPassword->text().size() < UserStore::minimumPasswordLength())
        problem = QStringLiteral("The password must have at least %1 characters.").arg(UserStore::minimumPasswordLength()),
        focus = txtPassword;
    else if (adding_ && txtPassword->text() != txtConfirm->text())
        problem = QStringLiteral("The two passwords are not the same."), focus = txtConfirm;
    if (!problem.isEmpty()) {
        ui::Prompt::message(problem, QLatin1String(kTitle), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, this);
        focus->setFocus();
        return false;
    }
    try {
        // A new user has no earlier rows to compare with and is created directly. An update runs
        // inside shown_.save, which ties it to the rows noted by ShowUser.
        if (adding_)
            store_.createUser(u, txtPassword->text());
        else
            shown_.save(store_.connection(), [&] { store_.updateUser(u); });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e, this);
        // Replaces the typed values with the stored ones and notes the rows again, so the next
        // save starts from the present state and not from the outdated one.
        showAgain(u.EmployeeID);
        return false;
    } catch (const UserStoreError &e) {
        ui::Prompt::message(e.message(), QLatin1String(kTitle), ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, this);
        if (adding_) { // a new user is refused for its ID
            txtUserID->setFocus();
            txtUserID->selectAll();
        }
        return false;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The user could not be saved:\n%1").arg(e.message()), QLatin1String(kTitle),
                            ui::Prompt::Icon::Critical, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return false;
    }
    txtPassword->clear();
    txtConfirm->clear();
    // The search is exact, so after typing "jdoe" it must look for "JDOE". Finding the user also
    // ends the adding mode, so a second Save updates instead of creating again.
    showAgain(adding_ ? UserStore::storedForm(u.EmployeeID) : u.EmployeeID); // a new ID is stored in upper case
    ui::Prompt::message(QStringLiteral("User saved."), QLatin1String(kTitle), ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                        ui::Prompt::Answer::Ok, this);
    return true;
}

// Changes the password of the listed user at once, apart from Save: other unsaved changes in the
// form stay there unsaved. Closing either prompt leaves the password as it was.
bool UserAdminDialog::ChangePassword()
{
    const QString id = selectedId();
    if (id.isEmpty())
        return false;
    const std::optional<QString> first =
        ui::Prompt::input(QStringLiteral("New password of %1:").arg(id), QLatin1String(kTitle), {}, true, this);
    if (!first)
        return false;
    const std::optional<QString> second = ui::Prompt::input(QStringLiteral("Type the new password again:"), QLatin1String(kTitle), {}, true, this);
    if (!second)
        return false;
    if (*first != *second) {
        ui::Prompt::message(QStringLiteral("The two passwords are not the same."), QLatin1String(kTitle), ui::Prompt::Icon::Information,
                            ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return false;
    }
    try {
        // No length check is made here as in SaveUser; when the store refuses the password, its
        // UserStoreError supplies the message.
        store_.setPassword(id, *first);
    } catch (const UserStoreError &e) {
        ui::Prompt::message(e.message(), QLatin1String(kTitle), ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, this);
        return false;
    }
    ui::Prompt::message(QStringLiteral("The password of %1 was changed.").arg(id), QLatin1String(kTitle),
                        ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    return true;
}

bool UserAdminDialog::ToggleActive()
{
    const QString id = selectedId();
    if (id.isEmpty())
        return false;
    // The status comes from the list as last read, the same source as the button's caption. An ID
    // not found there counts as active.
    bool active = true;
    for (const UserInfo &u : users_)
        if (u.EmployeeID == id)
            active = u.Active;
    // Only deactivating is barred, so that signed-in users cannot shut themselves out. Both IDs
    // are trimmed, so blanks around them do not defeat the comparison.
    if (active && id == signedIn_) {
        ui::Prompt::message(QStringLiteral("You cannot deactivate the user you are signed in as."), QLatin1String(kTitle),
                            ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return false;
    }
    if (!ui::Prompt::yesNo(active ? QStringLiteral("Deactivate user %1? The user will no longer be able to sign in.").arg(id)
                                  : QStringLiteral("Activate user %1?").arg(id),
                           QLatin1String(kTitle), ui::Prompt::Answer::No, this))
        return false;
    try {
        // Goes through shown_.save like an update, so a status changed elsewhere is reported
        // instead of being set blindly. An active user gives setActive false, an inactive one
        // true.
        shown_.save(store_.connection(), [&] { store_.setActive(id, !active); });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e, this);
        showAgain(id);
        return false;
    }
    // Brings the new status into the grid and turns the caption around, for example from
    // Deactivate to Activate.
    showAgain(id);
    return true;
}

} // namespace suite
