#pragma once
#include "platform/suite/UserStore.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {
class TypedWork;
}

namespace suite {

// The suite's user maintenance, for users who may manage users: add a user, change a user's
// names, department and rights, set a new password, and deactivate or reactivate a user.
// Passwords are typed into hidden boxes and stored only as salted hashes. A text longer than its
// box keeps is refused naming the box, typed or pasted. A change over a user saved at another
// workstation since the list showed it is refused naming what changed, and the list is read again.
// A user typed and not saved is asked about before Close, Escape or the close box drop it.
class UserAdminDialog : public QDialog {
    Q_OBJECT
public:
    // `signedIn` is the employee code of the user at the keyboard (who cannot deactivate himself).
    UserAdminDialog(UserStore &store, const QString &signedIn, QWidget *parent = nullptr);

    QTableWidget *grdUsers = nullptr;
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtMiddleName = nullptr;
    QLineEdit *txtInitial = nullptr;
    QLineEdit *txtDepartment = nullptr;
    QLineEdit *txtRightCode1 = nullptr;
    QLineEdit *txtRightCode2 = nullptr;
    QLineEdit *txtRights = nullptr;
    QCheckBox *chkUserSettings = nullptr;
    QLineEdit *txtPassword = nullptr; // new users only
    QLineEdit *txtConfirm = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPassword = nullptr;
    QPushButton *cmdActive = nullptr;
    QPushButton *cmdClose = nullptr;

    void LoadUsers();
    void ShowUser(int row);
    void NewUserEntry();
    bool SaveUser();
    // Asks for the new password twice (hidden input boxes) and stores it.
    bool ChangePassword();
    bool ToggleActive();

private:
    // The boxes read and checked; nothing, with the clerk told and the box focused, when refused.
    std::optional<NewUser> typed();
    // The list read again, showing the user of `id` when listed.
    void showAgain(const QString &id);
    QString selectedId() const;
    UserStore &store_;
    QString signedIn_;
    bool adding_ = true;
    ui::TypedWork *typed_ = nullptr;
    QVector<UserInfo> users_;
    db::LoadedRows shown_; // the user as ShowUser showed it
};

} // namespace suite
