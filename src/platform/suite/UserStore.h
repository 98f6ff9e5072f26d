#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>

namespace db {
class Connection;
}

namespace suite {

// A user of the hospital suite as the sign-in and the supervisor checks see them.
//
// Password..tbpasswordmain holds one row per employee: names, home department, the two right
// codes the supervisor checks read, and the password as a salted PBKDF2-SHA256 hash (hash,
// salt, rounds). Password..tbPasswordMaster holds one row per employee and department the
// employee works in: initials, the right letters held there, and whether the employee may
// manage the users' rights. Department "00" is the suite's all-departments code.
struct UserInfo {
    QString EmployeeID;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString DepartmentID; // home department
    QString RightCode1;
    QString RightCode2;
    QString Initial;      // in the department asked for (else the home department)
    QString Rights;       // right letters held in that department, and the two right codes
    QString DepartmentRights; // the department row's own letters
    bool UserSettings = false; // may open the user-rights screen
    bool Active = true;

    // "Last, First Middle" without blanks for missing parts.
    QString fullName() const;
    bool hasRight(const QString &letter) const;
};

// A password's salted hash as the user store keeps it.
struct PasswordHash {
    QByteArray salt;
    QByteArray key;
    int rounds = 0;
    // A new random salt and the key derived from the password with it.
    static PasswordHash make(const QString &password);
    bool matches(const QString &password) const;
};

struct NewUser {
    QString EmployeeID;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString DepartmentID = QStringLiteral("8");
    QString RightCode1;
    QString RightCode2;
    QString Initial;
    QString Rights;
    bool UserSettings = false;
};

// A refused change of the user store, with a message for the person who asked.
class UserStoreError : public std::runtime_error {
public:
    explicit UserStoreError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

class UserStore {
public:
    explicit UserStore(db::Connection &connection) : c_(connection) {}

    // Whether any user exists (a new database has none).
    bool hasUsers();

    // The user whose ID and password match, and who works in the department (the home
    // department, a department row, or the all-departments code "00"); nothing otherwise.
    // An empty department accepts every department.
    std::optional<UserInfo> verifyUser(const QString &userId, const QString &password, const QString &deptCode = {});

    // A supervisor: ID and password match, the home department is one of `departments`, and the
    // two right codes are as asked ("A" and "S" for the supervisor dialogs).
    std::optional<UserInfo> verifySupervisor(const QString &userId, const QString &password, const QStringList &departments,
                                             const QString &rightCode1 = QStringLiteral("A"),
                                             const QString &rightCode2 = QStringLiteral("S"));

    // The user's details without a password check (names, initials on screens).
    std::optional<UserInfo> find(const QString &userId, const QString &deptCode = {});

    // Adds a user with a password (stored only as a salted hash). The ID is stored in upper case;
    // refused are an empty ID, one that exists whatever the case of its letters ("clerk01" beside
    // "CLERK01"), also when another workstation adds it at the same moment, and a password
    // shorter than minimumPasswordLength().
    void createUser(const NewUser &user, const QString &password);
    // The same with a hash made beforehand (sample data reuses its hashes within one run).
    void createUser(const NewUser &user, const PasswordHash &hash);
    // Adds the database's first user as createUser does, only while no user exists: checked under
    // the lock every change of a user takes, so that of two workstations asking at once one adds
    // its user and the other is answered false with nothing written.
    bool createFirstUser(const NewUser &user, const QString &password);
    // Adds or changes the user's row for a department.
    void setDepartment(const QString &userId, const QString &deptCode, const QString &initial, const QString &rights,
                       bool userSettings);
    // Replaces the user's password (a new salt and hash).
    void setPassword(const QString &userId, const QString &password);
    // Changes the user's names, home department, right codes and home-department row; the
    // password stays.
    void updateUser(const NewUser &user);
    // An inactive user cannot sign in; the rows stay for the records that name the user.
    void setActive(const QString &userId, bool active);
    // Every user with the home department's row, by ID.
    QVector<UserInfo> users();

    // A user ID as it is stored: trimmed, in upper case by the program's case folding (every
    // letter, "peña01" is "PEÑA01").
    static QString storedForm(const QString &userId) { return userId.trimmed().toUpper(); }

    // A user as the Users window shows it (names, initials, department, right codes, the home
    // department's rights, the user-rights flag and the status), for the check of its saves; no
    // record for no user.
    static db::ShownRows shownUser(const std::optional<UserInfo> &user);
    // The user's rows as the Users window saves over them: what shownUser gives of the user as
    // stored now, under the lock every change of a user takes.
    db::LoadedRows userRows(const QString &userId);
    db::Connection &connection() { return c_; }

    static int minimumPasswordLength() { return 6; }

    // The key derivation: PBKDF2 with SHA-256 over the UTF-8 password.
    static QByteArray deriveKey(const QString &password, const QByteArray &salt, int rounds);
    // Rounds used for new hashes; each stored hash keeps its own count.
    static int defaultRounds();
    static void setDefaultRounds(int rounds); // tests lower it to stay fast

private:
    // The stored ID a typed one names: itself when stored so, else the one stored ID that differs
    // from it only in the case of its letters (IDs are stored in upper case; older ones as typed).
    QString storedId(const QString &typed);
    // The stored IDs that are the typed one whatever the case of their letters, compared in the
    // program's case folding rather than the database's (SQLite's UPPER folds ASCII letters only).
    QStringList sameIds(const QString &typed);
    // Refuses, naming it, a typed ID that a stored one has whatever the case of its letters.
    void refuseTaken(const QString &typed);
    std::optional<UserInfo> load(const QString &userId, const QString &deptCode, bool requireDepartment);
    bool passwordMatches(const QString &userId, const QString &password);

    db::Connection &c_;
};

} // namespace suite
