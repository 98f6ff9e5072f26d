/*
 * Signs a user in on the program's connection and keeps the outcome. ShowMain asks the installed
 * seam or else the dialog, and passes the user it gets to signInAs, the one place that can turn
 * connected_ on. The account in use sits in a static pointer behind the free functions at the end.
 */
#include "platform/suite/UserAccount.h"

#include "platform/db/Connection.h"
#include "platform/suite/SignInDialog.h"

#include <QApplication>
#include <QUrl>

namespace suite {

namespace {
UserAccount::SignIn &signInSeam()
{
    static UserAccount::SignIn s;
    return s;
}
std::unique_ptr<UserAccount> &activeUser()
{
    static std::unique_ptr<UserAccount> u;
    return u;
}
} // namespace

UserAccount::UserAccount(db::Connection *connection) : connection_(connection) { classes_.connection = connection; }

void UserAccount::setSignIn(SignIn signIn) { signInSeam() = std::move(signIn); }

void UserAccount::signInAs(const UserInfo &user)
{
    user_ = user;
    connected_ = connection_ != nullptr && connection_->State() == 1;
}

void UserAccount::ShowMain()
{
    // Cleared first, so a cancelled sign-in or an unusable connection leaves nobody signed in.
    connected_ = false;
    user_ = UserInfo();
    if (!connection_ || connection_->State() != 1)
        return;
    UserStore store(*connection_);
    std::optional<UserInfo> user;
    if (signInSeam())
        user = signInSeam()(store, PasswordDeptCode);
    else {
        // Over the window that asks (the lock screen), never behind it.
        SignInDialog dlg(store, PasswordDeptCode, QApplication::activeWindow());
        if (dlg.exec() == QDialog::Accepted) {
            user = dlg.user();
            createdFirstUser_ = dlg.createdFirstUser();
        }
    }
    if (user)
        signInAs(*user);
}

QString UserAccount::ServerName() const
{
    if (!connection_)
        return {};
    const QString cs = connection_->ConnectionString();
    // The prefix has 7 characters, so "sqlite:claims.db" answers "claims.db"; any other string is
    // read as a URL and gives its host.
    if (cs.startsWith(QLatin1String("sqlite:")))
        return cs.mid(7);
    return QUrl(cs).host();
}

QString UserAccount::UserID() const
{
    if (!connection_)
        return {};
    const QString cs = connection_->ConnectionString();
    return cs.startsWith(QLatin1String("sqlite:")) ? QString() : QUrl(cs).userName();
}

QString UserAccount::Database() const { return connection_ ? connection_->DefaultDatabase() : QString(); }

UserAccount *ActiveUser() { return activeUser().get(); }
void setActiveUser(std::unique_ptr<UserAccount> account) { activeUser() = std::move(account); }
// The move leaves the stored pointer null, so ActiveUser() answers nullptr until an account is set
// again.
std::unique_ptr<UserAccount> takeActiveUser() { return std::move(activeUser()); }

} // namespace suite
