#pragma once
#include "platform/suite/UserStore.h"

#include <QDialog>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suite {

// The suite's sign-in dialog: user ID and password, checked against the user store for one
// department. On a database without any user it asks for the first user instead (who gets the
// rights to manage users), so no built-in account is needed. When another workstation made the
// first user while this dialog was open, it makes none: it says so and asks for a sign-in.
class SignInDialog : public QDialog {
    Q_OBJECT
public:
    SignInDialog(UserStore &store, const QString &deptCode, QWidget *parent = nullptr);

    // Shows the dialog modally; the signed-in user, or nothing when cancelled.
    static std::optional<UserInfo> run(UserStore &store, const QString &deptCode);

    const std::optional<UserInfo> &user() const { return user_; }
    bool firstUserMode() const { return firstUser_; }
    bool createdFirstUser() const { return createdFirstUser_; }

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    // First-user mode only.
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtInitial = nullptr;
    QLineEdit *txtConfirm = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // Tries the typed values (the OK button): signs in, or creates the first user and signs in.
    void tryAccept();

private:
    void signIn();
    void createFirstUser();
    // The dialog as the sign-in: the first user's boxes go, captions and the message follow.
    void showSignIn();

    UserStore &store_;
    QString dept_;
    QFormLayout *form_ = nullptr;
    bool firstUser_ = false;
    bool createdFirstUser_ = false;
    int failures_ = 0;
    std::optional<UserInfo> user_;
};

} // namespace suite
