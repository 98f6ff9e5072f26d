/*
 * Asks for a supervisor's ID and password and reports the outcome through OKCharge and VerifyID.
 * Each showing resets that state; the button, or Enter in the password box, then runs enter(),
 * which checks the pair against the dialog's departments. Acceptance or the fourth refusal closes
 * the dialog. The two derived dialogs differ only in object name and department list.
 */
#include "shared/dialogs/SupervisorPasswordDialog.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/SupervisorCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace shared::dialogs;

SupervisorPasswordDialog::SupervisorPasswordDialog(const QString &name, const QStringList &departments, QWidget *parent)
    : QDialog(parent), departments_(departments)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *frame = new QGroupBox(this);
    lblUserID = new QLabel(QStringLiteral("ID"), frame);
    lblUserID->setObjectName(QStringLiteral("Label2_0"));
    txtUserID = new QLineEdit(frame);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPassword = new QLineEdit(frame);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // A middle dot for each character.
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 183"));
    cmdEnter = new QPushButton(QStringLiteral("&Enter"), this);
    cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
    // In a QDialog an auto-default button is pressed by Enter from other fields; here Enter in the
    // ID box must only move on to the password.
    cmdEnter->setAutoDefault(false);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(lblUserID, 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password"), frame), 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdEnter, 0, Qt::AlignRight);
    resize(300, 140);

    onEnter(txtUserID, [this] { txtPassword->setFocus(); });
    onEnter(txtPassword, [this] { enter(); });
    ui::connect(cmdEnter, &QPushButton::clicked, this, [this] { enter(); });
}

void SupervisorPasswordDialog::showEvent(QShowEvent *event)
{
    // Each showing allows four tries and starts without an acceptance.
    failures_ = 0;
    OKCharge = false;
    VerifyID.clear();
    txtUserID->clear();
    txtPassword->clear();
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

bool SupervisorPasswordDialog::GetPassword(const QString &userId, const QString &password)
{
    return shared::isSupervisor(*db::defaultConnection(), userId, password, departments_);
}

void SupervisorPasswordDialog::enter()
{
    const QString userId = txtUserID->text().trimmed();
    const QString password = txtPassword->text().trimmed();
    bool accepted = false;
    // A check that could not be carried out, such as one stopped by a database error, ends here
    // and does not count as a refusal.
    if (!ui::guard(ui::Failure{QStringLiteral("The password could not be checked:\n"), programTitle()},
                   [&] { accepted = GetPassword(userId, password); }, this))
        return;
    if (accepted) {
        // Both results are set before accept(), since closing the dialog hands control back to the
        // caller that reads them.
        OKCharge = true;
        VerifyID = userId;
        accept();
        return;
    }
    ui::Prompt::message(QStringLiteral("Password not valid!"), programTitle(), ui::Prompt::Icon::Information);
    txtPassword->setFocus();
    // With the old password selected, the next typing replaces it.
    txtPassword->selectAll();
    // Counted after the message: refusals one to three leave the dialog open, the fourth closes it
    // with OKCharge still false.
    if (++failures_ >= 4)
        reject();
}

frmPassword::frmPassword(QWidget *parent) : SupervisorPasswordDialog(QStringLiteral("frmPassword"), shared::passwordDepartments(), parent) {}

frmDeletePassword::frmDeletePassword(QWidget *parent)
    : SupervisorPasswordDialog(QStringLiteral("frmDeletePassword"), shared::accessCodeDepartments(), parent)
{
}
