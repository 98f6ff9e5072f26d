/*
 * Checks sign-ins against salted password hashes and reads and writes the rows of a user in two
 * tables, one per employee and one per employee and department. A sign-in or supervisor check
 * first resolves the typed ID to its stored spelling, then compares the password, and only then
 * loads the user. Creating or updating a user writes both tables inside one transaction, so a
 * failure leaves neither half behind. The methods share the caller's connection and one
 * process-wide round count for new hashes.
 */
#include "platform/suite/UserStore.h"

#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/db/RowLock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <atomic>

namespace suite {

namespace {
std::atomic<int> gRounds{120000};
// The lock every change of a user takes (the one the Users window's saves take).
const QString kUsersLock = QStringLiteral("Password..tbpasswordmain");
// Stored keys depend on this length: a check derives this many bytes, and sameKey refuses keys of
// unequal size, so a new value would lock out existing users.
constexpr int kKeyLength = 32;
// This may change without harm to stored users, because a check uses the stored salt at whatever
// length it has.
constexpr int kSaltLength = 16;

QByteArray randomSalt()
{
    // The bytes may start uninitialized because the loop below overwrites each one.
    QByteArray salt(kSaltLength, Qt::Uninitialized);
    // The operating system's generator is used so that salts cannot be predicted or repeated from
    // a known seed. The bound is exclusive, giving 0 to 255.
    QRandomGenerator *rng = QRandomGenerator::system();
    for (char &ch : salt)
        ch = char(rng->bounded(256));
    return salt;
}

// Comparison whose time does not depend on where the keys differ.
bool sameKey(const QByteArray &a, const QByteArray &b)
{
    // An early return here gives away only the length, which is the same fixed number for derived
    // keys.
    if (a.size() != b.size())
        return false;
    // Differences are collected with OR and never cleared, so one unequal pair is enough: 0x41
    // against 0x43 leaves 0x02 set whatever follows.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString UserInfo::fullName() const
{
    // The outer trim removes the joining blank when either part is missing: "Ann" with no middle
    // name gives "Ann", and two blanks give an empty text.
    QString first = (FirstName.trimmed() + QLatin1Char(' ') + MiddleName.trimmed()).trimmed();
    const QString last = LastName.trimmed();
    if (last.isEmpty())
        return first;
    return first.isEmpty() ? last : last + QStringLiteral(", ") + first;
}

bool UserInfo::hasRight(const QString &letter) const
{
    // An empty text is contained in any QString, so without this test a blank letter would count
    // as a right held.
    if (letter.isEmpty())
        return false;
    return Rights.contains(letter, Qt::CaseInsensitive);
}

// Salt, rounds and key belong together: the key can be derived again only with the same other two,
// so all three must be stored.
PasswordHash PasswordHash::make(const QString &password)
{
    PasswordHash h;
    h.salt = randomSalt();
    h.rounds = UserStore::defaultRounds();
    h.key = UserStore::deriveKey(password, h.salt, h.rounds);
    return h;
}

bool PasswordHash::matches(const QString &password) const
{
    // An incomplete stored hash or an empty password matches nothing, and no derivation is
    // attempted.
    if (salt.isEmpty() || key.isEmpty() || rounds <= 0 || password.isEmpty())
        return false;
    return sameKey(UserStore::deriveKey(password, salt, rounds), key);
}

int UserStore::defaultRounds() { return gRounds.load(); }
// Values under 1000 are raised to it, so setDefaultRounds(1) stores 1000.
void UserStore::setDefaultRounds(int rounds) { gRounds.store(qMax(1000, rounds)); }

// Only salt and rounds are stored beside the key. Changing the digest or the text encoding here
// would therefore make existing passwords fail.
QByteArray UserStore::deriveKey(const QString &password, const QByteArray &salt, int rounds)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, utf8, salt, rounds, kKeyLength);
    // Clears this local copy of the password; the caller's QString is untouched.
    utf8.fill('\0');
    return key;
}

bool UserStore::hasUsers()
{
    // Deactivated users count too, so a database holding only inactive ones is not treated as new.
    return c_.scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbpasswordmain")).toInt() > 0;
}

bool UserStore::passwordMatches(const QString &userId, const QString &password)
{
    // The ID is looked up as given, so callers resolve it with storedId first. A NULL Active
    // counts as active, while an inactive user yields no row and is answered like an unknown one.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT PasswordHash, PasswordSalt, PasswordRounds FROM Password..tbpasswordmain "
                                                    "WHERE EmployeeId = ? AND COALESCE(Active, 1) = 1"),
                                     {userId});
    if (rs.RecordCount() != 1 || password.isEmpty()) {
        // Spend the same effort for an unknown user, so the answer's time does not tell
        // whether the ID exists.
        deriveKey(password, QByteArray(kSaltLength, 'x'), defaultRounds());
        return false;
    }
    PasswordHash stored;
    stored.salt = QByteArray::fromBase64(rs.text(QStringLiteral("PasswordSalt")).toLatin1());
    stored.key = QByteArray::fromBase64(rs.text(QStringLiteral("PasswordHash")).toLatin1());
    stored.rounds = rs.toInt(QStringLiteral("PasswordRounds"));
    return stored.matches(password);
}

std::optional<UserInfo> UserStore::load(const QString &userId, const QString &deptCode, bool requireDepartment)
{
    const db::Recordset main = c_.open(QStringLiteral("SELECT EmployeeId, LastName, FirstName, MiddleName, departmentid, Right_Code1, "
                                                      "Right_Code2, COALESCE(Active, 1) AS Active FROM Password..tbpasswordmain "
                                                      "WHERE EmployeeId = ?"),
                                       {userId});
    if (main.RecordCount() != 1)
        return std::nullopt;
    UserInfo u;
    u.EmployeeID = main.text(QStringLiteral("EmployeeId"));
    u.LastName = main.text(QStringLiteral("LastName"));
    u.FirstName = main.text(QStringLiteral("FirstName"));
    u.MiddleName = main.text(QStringLiteral("MiddleName"));
    u.DepartmentID = main.text(QStringLiteral("departmentid"));
    u.RightCode1 = main.text(QStringLiteral("Right_Code1"));
    u.RightCode2 = main.text(QStringLiteral("Right_Code2"));
    u.Active = main.toBool(QStringLiteral("Active"));

    // A blank department means the user's home department.
    const QString dept = deptCode.trimmed().isEmpty() ? u.DepartmentID : deptCode.trimmed();
    // The row of the department asked for, else the all-departments row.
    const db::Recordset rows = c_.open(QStringLiteral("SELECT DepartmentID, Initial, Rights, UserSettings FROM Password..tbPasswordMaster "
                                                      "WHERE EmployeeID = ? AND (DepartmentID = ? OR DepartmentID = '00') "
                                                      "ORDER BY CASE WHEN DepartmentID = ? THEN 0 ELSE 1 END"),
                                       {userId, dept, dept});
    // Home department "8" asked for "5" passes only with a row for "5" or "00"; a home department
    // of "00" passes everywhere.
    const bool worksThere = rows.RecordCount() > 0 || u.DepartmentID == dept || u.DepartmentID == QLatin1String("00");
    if (requireDepartment && !deptCode.trimmed().isEmpty() && !worksThere)
        return std::nullopt;
    // Without a row the initials and rights stay empty and UserSettings stays false.
    if (rows.RecordCount() > 0) {
        u.Initial = rows.text(QStringLiteral("Initial"));
        u.Rights = rows.text(QStringLiteral("Rights"));
        // Copied before the right codes are appended below, so these letters can be shown and
        // saved without the codes leaking into the department row.
        u.DepartmentRights = u.Rights;
        u.UserSettings = rows.toBool(QStringLiteral("UserSettings"));
    }
    // The right codes count only in the home department, or everywhere for home "00". Row letters
    // "BC" with codes "A" and "S" give Rights "BCAS", while DepartmentRights stays "BC".
    if (u.DepartmentID == dept || u.DepartmentID == QLatin1String("00"))
        u.Rights += u.RightCode1.trimmed() + u.RightCode2.trimmed();
    return u;
}

QStringList UserStore::sameIds(const QString &typed)
{
    const QString id = typed.trimmed();
    QStringList found;
    if (id.isEmpty())
        return found;
    const QString folded = storedForm(id);
    // The IDs are all read and folded here, so the cost grows with the number of users.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT EmployeeId FROM Password..tbpasswordmain"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (const QString stored = rs.valueAt(r, 0).toString(); storedForm(stored) == folded)
            found << stored;
    return found;
}

QString UserStore::storedId(const QString &typed)
{
    const QString id = typed.trimmed();
    const QStringList found = sameIds(id);
    // An exact match wins. Otherwise "clerk01" becomes "CLERK01" only if that is the sole
    // candidate; with "Clerk01" stored as well, the typed text is returned rather than one being
    // picked.
    return found.contains(id) || found.size() != 1 ? id : found.first();
}

void UserStore::refuseTaken(const QString &typed)
{
    const QString id = typed.trimmed();
    const QStringList found = sameIds(id);
    if (found.isEmpty())
        return;
    if (found.contains(id))
        throw UserStoreError(QStringLiteral("The user ID %1 is already in use.").arg(id));
    // When several spellings are stored, the message names the upper-case one if present, else the
    // first found.
    const QString stored = found.contains(storedForm(id)) ? storedForm(id) : found.first();
    throw UserStoreError(QStringLiteral("The user ID %1 is already in use as %2: user IDs are the same whatever the case of their letters.")
                             .arg(id, stored));
}

db::ShownRows UserStore::shownUser(const std::optional<UserInfo> &u)
{
    if (!u)
        return {};
    db::ShownRecord r{QStringLiteral("User %1").arg(u->EmployeeID), {}};
    // Values are trimmed so that padding does not count as a change. DepartmentRights is used
    // because Rights also contains the codes, and a changed code would then show up under two
    // labels.
    r.add(QStringLiteral("the last name"), u->LastName.trimmed())
        .add(QStringLiteral("the first name"), u->FirstName.trimmed())
        .add(QStringLiteral("the middle name"), u->MiddleName.trimmed())
        .add(QStringLiteral("the initials"), u->Initial.trimmed())
        .add(QStringLiteral("the department"), u->DepartmentID.trimmed())
        .add(QStringLiteral("the right codes"), (u->RightCode1.trimmed() + QLatin1Char(' ') + u->RightCode2.trimmed()).trimmed())
        .add(QStringLiteral("the rights"), u->DepartmentRights.trimmed())
        .add(QStringLiteral("May manage users and rights"), u->UserSettings ? QStringLiteral("ticked") : QStringLiteral("not ticked"))
        .add(QStringLiteral("the status"), u->Active ? QStringLiteral("Active") : QStringLiteral("Inactive"));
    return {r};
}

db::LoadedRows UserStore::userRows(const QString &userId)
{
    const QString id = userId.trimmed();
    // The reader holds a pointer to this store, so it may run only while the store lives; the ID
    // is copied.
    return db::LoadedRows(QStringLiteral("User %1").arg(id), kUsersLock,
                          [this, id](db::Connection &) { return shownUser(load(id, {}, false)); });
}

std::optional<UserInfo> UserStore::verifyUser(const QString &userId, const QString &password, const QString &deptCode)
{
    const QString id = storedId(userId);
    if (!passwordMatches(id, password))
        return std::nullopt;
    // A wrong password and a department the user does not work in both give an empty result, so
    // the caller cannot tell them apart.
    return load(id, deptCode, true);
}

std::optional<UserInfo> UserStore::verifySupervisor(const QString &userId, const QString &password, const QStringList &departments,
                                                    const QString &rightCode1, const QString &rightCode2)
{
    const QString id = storedId(userId);
    if (!passwordMatches(id, password))
        return std::nullopt;
    std::optional<UserInfo> u = load(id, {}, false);
    // The codes are compared exactly, without trimming or case folding, and the department must be
    // the home one; a row in another department does not qualify.
    if (!u || !departments.contains(u->DepartmentID) || u->RightCode1 != rightCode1 || u->RightCode2 != rightCode2)
        return std::nullopt;
    return u;
}

// Inactive users are found too, and a department the user does not work in is no reason to refuse.
std::optional<UserInfo> UserStore::find(const QString &userId, const QString &deptCode) { return load(storedId(userId), deptCode, false); }

void UserStore::createUser(const NewUser &user, const QString &password)
{
    // Checked here because the overload below receives only a hash, from which the length can no
    // longer be told.
    if (password.size() < minimumPasswordLength())
        throw UserStoreError(QStringLiteral("The password must have at least %1 characters.").arg(minimumPasswordLength()));
    if (user.EmployeeID.trimmed().isEmpty())
        throw UserStoreError(QStringLiteral("The user ID must not be empty."));
    createUser(user, PasswordHash::make(password));
}

void UserStore::createUser(const NewUser &user, const PasswordHash &hash)
{
    const QString id = storedForm(user.EmployeeID);
    if (id.isEmpty())
        throw UserStoreError(QStringLiteral("The user ID must not be empty."));
    refuseTaken(user.EmployeeID);
    // Two workstations adding one ID at once: the key on the stored (upper-case) ID lets one in;
    // the other is told the ID is taken, not the database's words.
    try {
        c_.transaction([&] {
            c_.execute(QStringLiteral("INSERT INTO Password..tbpasswordmain (EmployeeId, LastName, FirstName, MiddleName, departmentid, "
                                      "Right_Code1, Right_Code2, PasswordHash, PasswordSalt, PasswordRounds, Active) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                       {id, user.LastName.trimmed(), user.FirstName.trimmed(), user.MiddleName.trimmed(), user.DepartmentID.trimmed(),
                        user.RightCode1.trimmed(), user.RightCode2.trimmed(), QString::fromLatin1(hash.key.toBase64()),
                        QString::fromLatin1(hash.salt.toBase64()), hash.rounds});
            setDepartment(id, user.DepartmentID.trimmed(), user.Initial.trimmed(), user.Rights.trimmed(), user.UserSettings);
        });
    } catch (const db::Error &) {
        // If the insert failed because another workstation took the ID, this second look finds it
        // and throws the readable message. Otherwise the database's own error is passed on.
        refuseTaken(user.EmployeeID);
        throw;
    }
}

bool UserStore::createFirstUser(const NewUser &user, const QString &password)
{
    bool created = false;
    c_.transaction([&] {
        // The lock must come before the count; otherwise two workstations could both see no users
        // and both add one.
        db::lockKey(c_, db::lockKeyOf(kUsersLock));
        // This leaves only the lambda, so created stays false and the caller learns that nothing
        // was added.
        if (hasUsers())
            return;
        createUser(user, password);
        created = true;
    });
    return created;
}

void UserStore::setDepartment(const QString &userId, const QString &deptCode, const QString &initial, const QString &rights,
                              bool userSettings)
{
    c_.transaction([&] {
        // A blank initial or rights over a blank stored one keeps the stored (NULL or empty text).
        const QVariantList kept = db::keptBlanks(c_, QStringLiteral("Password..tbPasswordMaster"), {QStringLiteral("Initial"), QStringLiteral("Rights")},
                                                 {initial, rights}, QStringLiteral("EmployeeID = ? AND DepartmentID = ?"),
                                                 {userId.trimmed(), deptCode.trimmed()});
        // Delete and insert replace the row whether or not it existed. The kept values must be
        // read before this, since the delete removes them, and the transaction keeps a failed
        // insert from losing the row.
        c_.execute(QStringLiteral("DELETE FROM Password..tbPasswordMaster WHERE EmployeeID = ? AND DepartmentID = ?"),
                   {userId.trimmed(), deptCode.trimmed()});
        c_.execute(QStringLiteral("INSERT INTO Password..tbPasswordMaster (EmployeeID, DepartmentID, Initial, Rights, UserSettings) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {userId.trimmed(), deptCode.trimmed(), kept.value(0), kept.value(1), userSettings});
    });
}

void UserStore::setPassword(const QString &userId, const QString &password)
{
    if (password.size() < minimumPasswordLength())
        throw UserStoreError(QStringLiteral("The password must have at least %1 characters.").arg(minimumPasswordLength()));
    const PasswordHash h = PasswordHash::make(password);
    // One statement replaces all three columns, so a new key is never paired with an old salt or
    // round count.
    const int n = c_.execute(QStringLiteral("UPDATE Password..tbpasswordmain SET PasswordHash = ?, PasswordSalt = ?, PasswordRounds = ? "
                                            "WHERE EmployeeId = ?"),
                             {QString::fromLatin1(h.key.toBase64()), QString::fromLatin1(h.salt.toBase64()), h.rounds, userId.trimmed()});
    if (n == 0)
        throw UserStoreError(QStringLiteral("There is no user %1.").arg(userId.trimmed()));
}

void UserStore::updateUser(const NewUser &user)
{
    const QString id = user.EmployeeID.trimmed();
    c_.transaction([&] {
        // The order of these values must follow the SET list below, with the ID appended last for
        // the WHERE.
        QVariantList values = db::keptBlanks(c_, QStringLiteral("Password..tbpasswordmain"),
                                             {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                              QStringLiteral("departmentid"), QStringLiteral("Right_Code1"), QStringLiteral("Right_Code2")},
                                             {user.LastName.trimmed(), user.FirstName.trimmed(), user.MiddleName.trimmed(), user.DepartmentID.trimmed(),
                                              user.RightCode1.trimmed(), user.RightCode2.trimmed()},
                                             QStringLiteral("EmployeeId = ?"), {id});
        const int n = c_.execute(QStringLiteral("UPDATE Password..tbpasswordmain SET LastName = ?, FirstName = ?, MiddleName = ?, "
                                                "departmentid = ?, Right_Code1 = ?, Right_Code2 = ? WHERE EmployeeId = ?"),
                                 values << id);
        if (n == 0)
            throw UserStoreError(QStringLiteral("There is no user %1.").arg(id));
        // Writes the row of the department now given. Moving a user from "8" to "5" writes the row
        // for "5" and leaves the one for "8" in place.
        setDepartment(id, user.DepartmentID.trimmed(), user.Initial.trimmed(), user.Rights.trimmed(), user.UserSettings);
    });
}

void UserStore::setActive(const QString &userId, bool active)
{
    if (c_.execute(QStringLiteral("UPDATE Password..tbpasswordmain SET Active = ? WHERE EmployeeId = ?"), {active, userId.trimmed()}) == 0)
        throw UserStoreError(QStringLiteral("There is no user %1.").arg(userId.trimmed()));
}

QVector<UserInfo> UserStore::users()
{
    QVector<UserInfo> list;
    const db::Recordset rs = c_.open(QStringLiteral("SELECT EmployeeId FROM Password..tbpasswordmain ORDER BY EmployeeId"));
    // Each user costs two further queries in load, so 50 users take 101 in all. One that load no
    // longer finds is skipped.
    for (int row = 0; row < rs.RecordCount(); ++row)
        if (std::optional<UserInfo> u = load(rs.valueAt(row, 0).toString(), {}, false))
            list.append(*u);
    return list;
}

} // namespace suite
