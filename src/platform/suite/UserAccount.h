#pragma once
#include "platform/suite/UserStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace suite {

// The suite's shared classes handed out by the user account (claim form 4 entry and others).
struct SharedClasses {
    bool UseClasses = false;
    bool initialized = false;
    db::Connection *connection = nullptr;
    void InitWithDB() { initialized = UseClasses && connection != nullptr; }
};

// The suite's user account: signs the user in and holds the program's database connection.
// One instance lives in ActiveUser(); the lock screen replaces it with a new one.
class UserAccount {
public:
    // The account works on the program's open connection (owned by the program).
    explicit UserAccount(db::Connection *connection);

    // The department the sign-in checks the user against ("8" for the claims office).
    QString PasswordDeptCode;

    // Runs the sign-in dialog and returns when it closes; Connected() tells the outcome.
    void ShowMain();

    bool Connected() const { return connected_; }
    db::Connection *sqlconnection() const { return connected_ ? connection_ : nullptr; }

    QString EmployeeCode() const { return user_.EmployeeID; }
    QString EmployeeName() const { return user_.fullName(); }
    QString Initial() const { return user_.Initial; }
    const UserInfo &user() const { return user_; }

    // Log-on values of the report engine's tables: taken from the connection string; the
    // password is never handed out (the database client's own sources supply it).
    QString ServerName() const;
    QString UserID() const;
    QString ServerPassword() const { return {}; }
    QString Database() const;

    SharedClasses &ZORVICClasses() { return classes_; }

    // True when the user may open the user-rights screen.
    bool CheckUserSettings() const { return connected_ && user_.UserSettings; }
    // True when the user holds the right letter in the signed-in department.
    bool Have_Rights(const QString &right) const { return connected_ && user_.hasRight(right); }

    // The sign-in seam: given the user store and department, answers the signed-in user or
    // nothing when cancelled. The default shows the sign-in dialog; tests install a script.
    using SignIn = std::function<std::optional<UserInfo>(UserStore &store, const QString &deptCode)>;
    static void setSignIn(SignIn signIn);

    // Signs a verified user in without the dialog (used by the dialog's seam).
    void signInAs(const UserInfo &user);
    // True when this sign-in created the database's first user.
    bool createdFirstUser() const { return createdFirstUser_; }

private:
    db::Connection *connection_ = nullptr;
    bool connected_ = false;
    bool createdFirstUser_ = false;
    UserInfo user_;
    SharedClasses classes_;
};

// The program's signed-in user account; nullptr before the first sign-in.
UserAccount *ActiveUser();
void setActiveUser(std::unique_ptr<UserAccount> account);
std::unique_ptr<UserAccount> takeActiveUser();

} // namespace suite
