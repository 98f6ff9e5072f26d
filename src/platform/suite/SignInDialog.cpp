/*
 * Builds a modal dialog in one of two shapes, chosen in the constructor by whether the store holds
 * any user: a plain sign-in or a form for the first user. The OK button runs tryAccept, which
 * follows firstUser_ to signIn or createFirstUser. Either one sets user_ before it accepts, and
 * run hands that value to the caller. When another workstation creates the first user meanwhile,
 * showSignIn turns the open form into the sign-in.
 */
#include "platform/suite/SignInDialog.h"

#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace suite {

namespace {
QLineEdit *field(QWidget *parent, const char *name, bool secret = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (secret) {
        e->setEchoMode(QLineEdit::Password);
        // Masking only covers the screen; these hints also ask an input method not to predict or
        // remember the password.
        e->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    }
    return e;
}
const char kTitle[] = "Sign In";
const char kSignInTitle[] = "PhilHealth Claims - Sign In";
const char kSignInMessage[] = "Enter your user ID and password.";
} // namespace

SignInDialog::SignInDialog(UserStore &store, const QString &deptCode, QWidget *parent)
    : QDialog(parent), store_(store), dept_(deptCode)
{
    setObjectName(QStringLiteral("SignInDialog"));
    // Read before the widgets are made, because the title, message, boxes and button caption below
    // depend on it.
    firstUser_ = !store_.hasUsers();
    setWindowTitle(firstUser_ ? QStringLiteral("Create the First User") : QLatin1String(kSignInTitle));

    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("<b>PhilHealth Claims</b>"), this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setText(firstUser_ ? QStringLiteral("This database has no user yet. Enter the first user, who will manage "
                                                    "the users and their rights.")
                                   : QLatin1String(kSignInMessage));
    layout->addWidget(lblMessage);

    form_ = new QFormLayout;
    txtUserID = field(this, "txtUserID");
    txtUserID->setMaxLength(20);
    form_->addRow(QStringLiteral("&User ID"), txtUserID);
    // These boxes exist only in first-user mode and are null in the sign-in, so code that reads
    // them must run under firstUser_.
    if (firstUser_) {
        txtLastName = field(this, "txtLastName");
        txtFirstName = field(this, "txtFirstName");
        txtInitial = field(this, "txtInitial");
        txtInitial->setMaxLength(5);
        form_->addRow(QStringLiteral("&Last Name"), txtLastName);
        form_->addRow(QStringLiteral("&First Name"), txtFirstName);
        form_->addRow(QStringLiteral("&Initials"), txtInitial);
    }
    txtPassword = field(this, "txtPassword", true);
    form_->addRow(QStringLiteral("&Password"), txtPassword);
    if (firstUser_) {
        txtConfirm = field(this, "txtConfirm", true);
        form_->addRow(QStringLiteral("&Confirm Password"), txtConfirm);
    }
    layout->addLayout(form_);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(firstUser_ ? QStringLiteral("&Create") : QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    ui::connect(cmdOK, &QPushButton::clicked, this, &SignInDialog::tryAccept);
    ui::connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<UserInfo> SignInDialog::run(UserStore &store, const QString &deptCode)
{
    SignInDialog dlg(store, deptCode);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.user();
}

void SignInDialog::tryAccept()
{
    // The mode is read at each click, so after showSignIn the same button signs in.
    if (firstUser_)
        createFirstUser();
    else
        signIn();
}

void SignInDialog::signIn()
{
    const QString id = txtUserID->text().trimmed();
    if (id.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please enter your user ID."), QLatin1String(kTitle), ui::Prompt::Icon::Information);
        txtUserID->setFocus();
        return;
    }
    // A refusal is one empty answer without a cause, so the message below names the possible
    // causes together.
    std::optional<UserInfo> u = store_.verifyUser(id, txtPassword->text(), dept_);
    txtPassword->clear();
    if (!u) {
        ++failures_;
        ui::Prompt::message(QStringLiteral("Invalid user ID or password, or the user has no access to this department."),
                            QLatin1String(kTitle), ui::Prompt::Icon::Warning);
        txtPassword->setFocus();
        // The third refusal closes the dialog as cancelled: at 1 and 2 it stays open for another
        // try, at 3 it rejects once the message is closed. A blank user ID returns earlier and is
        // not counted.
        if (failures_ >= 3)
            reject();
        return;
    }
    user_ = u;
    accept();
}

// Checks the typed values, saves the user and takes the stored record as the signed-in user. A
// refused value or a failed save leaves the dialog open with the typed text in place.
void SignInDialog::createFirstUser()
{
    NewUser nu;
    nu.EmployeeID = txtUserID->text().trimmed();
    nu.LastName = txtLastName->text().trimmed();
    nu.FirstName = txtFirstName->text().trimmed();
    nu.Initial = txtInitial->text().trimmed().toUpper();
    nu.DepartmentID = dept_.isEmpty() ? QStringLiteral("8") : dept_;
    // The rights are set here and not typed, since no user exists yet who could grant them.
    // UserSettings is what lets this user manage the others.
    nu.RightCode1 = QStringLiteral("A");
    nu.RightCode2 = QStringLiteral("S");
    nu.Rights = QStringLiteral("AS");
    nu.UserSettings = true;
    QString problem;
    QLineEdit *focus = nullptr;
    // The first match wins, so a blank ID together with a short password reports only the ID. The
    // comma keeps message and box in one statement, so both are set in the same unbraced branch.
    if (nu.EmployeeID.isEmpty())
        problem = QStringLiteral("Please enter the user ID."), focus = txtUserID;
    else if (nu.LastName.isEmpty())
        problem = QStringLiteral("Please enter the last name."), focus = txtLastName;
    else if (txtPassword->text().size() < UserStore::minimumPasswordLength())
        problem = QStringLiteral("The password must have at least %1 characters.").arg(UserStore::minimumPasswordLength()),
        focus = txtPassword;
    else if (txtPassword->text() != txtConfirm->text())
        problem = QStringLiteral("The two passwords are not the same."), focus = txtConfirm;
    if (!problem.isEmpty()) {
        ui::Prompt::message(problem, QLatin1String(kTitle), ui::Prompt::Icon::Information);
        focus->setFocus();
        return;
    }
    bool created = false;
    try {
        created = store_.createFirstUser(nu, txtPassword->text());
    } catch (const UserStoreError &e) {
        ui::Prompt::message(e.message(), QLatin1String(kTitle), ui::Prompt::Icon::Warning);
        return;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The user could not be saved:\n%1").arg(e.message()), QLatin1String(kTitle),
                            ui::Prompt::Icon::Critical);
        return;
    }
    // False is not an error: a user appeared after the constructor asked hasUsers.
    if (!created) {
        ui::Prompt::message(QStringLiteral("The first user was created at another workstation meanwhile, so no further user is created here. "
                                           "Sign in with your user ID and password; the first user adds further users under Options > User Setting."),
                            QLatin1String(kTitle), ui::Prompt::Icon::Information);
        showSignIn();
        return;
    }
    txtPassword->clear();
    txtConfirm->clear();
    // Read back from the store instead of copied from nu, so user_ holds the account as stored.
    user_ = store_.find(nu.EmployeeID, dept_);
    createdFirstUser_ = user_.has_value();
    accept();
}

void SignInDialog::showSignIn()
{
    firstUser_ = false;
    // Removing a row deletes its label and box.
    for (QLineEdit **box : {&txtLastName, &txtFirstName, &txtInitial, &txtConfirm}) {
        // The loop holds the addresses of the members, so each is nulled once its box is gone and
        // no pointer to a deleted box remains.
        form_->removeRow(*box);
        *box = nullptr;
    }
    txtPassword->clear();
    setWindowTitle(QLatin1String(kSignInTitle));
    lblMessage->setText(QLatin1String(kSignInMessage));
    cmdOK->setText(QStringLiteral("&OK"));
    txtUserID->selectAll();
    txtUserID->setFocus();
}

} // namespace suite
