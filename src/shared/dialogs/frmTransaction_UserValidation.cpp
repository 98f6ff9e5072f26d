/*
 * Asks for a user ID and access code before an action and records the outcome in the shared
 * session. Validate is the entry: it shows one shared window modally and returns the session's
 * UserValidated flag. Showing the window sets that flag to false, and only a supervisor check that
 * succeeds and is logged sets it to true. A refused or failed check closes the window, so each
 * showing allows one attempt. Keys pass through eventFilter, which moves Enter from the ID to the
 * password and then to the check.
 */
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/SupervisorCheck.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    // A small box with a title bar, so that the clerk can move it off the fields it would cover;
    // its close box leaves like Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Access Code Entry"));
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto *heading = new QLabel(QStringLiteral("Access Code Entry"), frame);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);
    auto *subheading = new QLabel(QStringLiteral("Please sign in to validate user..."), frame);
    txtUserID = new QLineEdit(frame);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = new QLineEdit(frame);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    // Code 42 is the asterisk, shown for each typed character in place of the style's own mask.
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    cmdOK = new QPushButton(QStringLiteral("OK"), frame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("User Code / ID"), frame), 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("User Password"), frame), 1, 0);
    grid->addWidget(txtAccessCode, 1, 1);
    grid->addWidget(cmdOK, 2, 1, Qt::AlignRight);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(heading);
    inner->addWidget(subheading);
    inner->addLayout(grid);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, cmdOK);
    resize(380, 170);

    // The window sees every key before its controls.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(txtUserID), static_cast<QWidget *>(txtAccessCode),
                       static_cast<QWidget *>(cmdOK)})
        w->installEventFilter(this);
    ui::connect(cmdOK, &QPushButton::clicked, this, [this] { checkAccessCode(); });
}

// The window is created at the first call, which needs a running QApplication, and is then kept
// for later calls. It has no parent except while Validate is showing it.
frmTransaction_UserValidation &frmTransaction_UserValidation::instance()
{
    static frmTransaction_UserValidation *window = new frmTransaction_UserValidation;
    return *window;
}

// With verification switched off in the hospital settings no window appears, and the flag is
// returned as the session holds it, without a reset. Otherwise the result is that of this sign-in,
// false if the window was just closed.
bool frmTransaction_UserValidation::Validate(const QString &remarks, QWidget *parent)
{
    if (!shared::hospital().isAllowUserVerification)
        return shared::session().UserValidated;
    frmTransaction_UserValidation &w = instance();
    w.setRemarks(remarks);
    // Asked again while it is the active window (a save answered from it): never its own parent.
    if (parent == &w || (parent && w.isAncestorOf(parent)))
        parent = nullptr;
    // setParent without flags would turn the dialog into a plain child widget, so its own flags
    // are passed along.
    w.setParent(parent, w.windowFlags());
    w.exec();
    // A parent deletes its children, so the shared window is detached again before the caller's
    // window can be destroyed.
    w.setParent(nullptr, w.windowFlags());
    return shared::session().UserValidated;
}

void frmTransaction_UserValidation::showEvent(QShowEvent *event)
{
    // Nothing validated before this sign-in counts for the action that asks now.
    shared::session().UserValidated = false;
    txtUserID->clear();
    txtAccessCode->clear();
    // Centres the window on the primary screen: at 1920 by 1080, a 380 by 170 window goes to (959
    // - 189, 539 - 84), which is (770, 455).
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

bool frmTransaction_UserValidation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // Returning true consumes the key, so an apostrophe cannot be typed into either field.
    if (k->text() == QLatin1String("'"))
        return true;
    // Leaving this way keeps UserValidated at the false set by showEvent.
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (watched == txtUserID)
            txtAccessCode->setFocus();
        else if (watched == txtAccessCode)
            checkAccessCode();
        else if (watched == cmdOK)
            checkAccessCode();
        // Enter is consumed wherever it was pressed, so QDialog's own handling of it does not act
        // as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Ends in one of three ways: validated and accepted, check failed and rejected, or user refused
// with a message and rejected.
void frmTransaction_UserValidation::checkAccessCode()
{
    const QString userId = txtUserID->text();
    const QString code = txtAccessCode->text();
    // This must be a reference, since a copy would not carry the flag back to Validate.
    auto &session = shared::session();
    bool validated = false;
    const bool checked = ui::guard(ui::Failure{QStringLiteral("The access code could not be checked:\n"), QStringLiteral("Message")}, [&] {
        db::Connection &c = *db::defaultConnection();
        if (shared::isSupervisor(c, userId, code, shared::accessCodeDepartments())) {
            // The override counts only once it is logged.
            shared::SaveLog(c, userId.trimmed(), remarks_, QString());
            // Reached only if SaveLog did not throw, so an approval that could not be logged ends
            // as a failed check.
            validated = true;
        }
    }, this);
    if (validated) {
        session.UserValidated = true;
        accept();
        return;
    }
    // The guard was given its own text for a failure, so the message about an unauthorized user is
    // kept for checks that ran and refused.
    if (!checked) {
        session.UserValidated = false;
        reject();
        return;
    }
    session.UserValidated = false;
    ui::Prompt::message(QStringLiteral("Unauthorized User on this department"), QStringLiteral("Message"), ui::Prompt::Icon::Information);
    reject();
}
