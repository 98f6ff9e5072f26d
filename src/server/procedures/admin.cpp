// Procedures of the administrator's screens: the menus of the user-rights screen and the rights
// it stores, the hospital information, and the purging of claims.
#include "platform/db/Connection.h"
#include "platform/db/KeptRow.h"
#include "platform/db/ListQuery.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/RowLock.h"
#include "platform/db/Schema.h"
#include "shared/Receivables.h"

namespace {

using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

// --- User rights --------------------------------------------------------------------------------

// The rights the program checks, as the user-rights screen lists them: level 1 the main window's
// menus on the menu bar; level 2 by group, 'A' "Data Entry", 'B' "Reports", 'C' "Options", 'D'
// the logbooks (none), 'E' the commands of other windows. Each menu is described by its caption,
// behind the captions of the menus that hold it.
struct UserMenu {
    const char *id, *group, *level, *description;
};
const UserMenu kUserMenus[] = {
    {"1", "", "1", "Data Entry"},
    {"20", "", "1", "Reports"},
    {"116", "", "1", "Reports And Logbooks"},
    {"123", "", "1", "Options"},
    {"2", "A", "2", "Direct Filing"},
    {"3", "A", "2", "PhilHealth Data Entry"},
    {"4", "A", "2", "Automatic Computation"},
    {"5", "A", "2", "Slashing for Pharmacy"},
    {"6", "A", "2", "PhilHealth Form 1 Entry"},
    {"7", "A", "2", "Form 1 Cancellation"},
    {"8", "A", "2", "PHIC Received Date of Claims"},
    {"9", "A", "2", "PHIC Received Date of Claims > Individual Tagging"},
    {"10", "A", "2", "PHIC Received Date of Claims > By Batch"},
    {"11", "A", "2", "Returned to Hospital Claims"},
    {"12", "A", "2", "Batch Payment Entry"},
    {"13", "A", "2", "Payment Entry"},
    {"14", "A", "2", "Reprinting Part 3 and 4"},
    {"15", "A", "2", "Reprinting Part 3 and 4 > Computed Claims Only"},
    {"16", "A", "2", "Reprinting Part 3 and 4 > With Form 2"},
    {"17", "A", "2", "View Transmitted Claims"},
    {"18", "A", "2", "View Previous Member Availment"},
    {"19", "A", "2", "Reason for Underpayment"},
    {"167", "A", "2", "Purging"},
    {"196", "A", "2", "Maternity Data Entry"},
    {"210", "A", "2", "View Exam Results"},
    {"221", "A", "2", "View Previous Patient Availment"},
    {"21", "B", "2", "Statement of Accounts"},
    {"22", "B", "2", "Statement of Accounts > SOA Complete"},
    {"23", "B", "2", "Statement of Accounts > PHIC Summary"},
    {"24", "B", "2", "Statement of Accounts > Maternity SOA"},
    {"25", "B", "2", "Claim Form III and IV"},
    {"26", "B", "2", "Claim Form III and IV > Old Format"},
    {"27", "B", "2", "Claim Form III and IV > New Format"},
    {"28", "B", "2", "Claim Form II"},
    {"29", "B", "2", "Claim Form II > Pre-printed Format (New)"},
    {"30", "B", "2", "Claim Form II > Standard Format (New)"},
    {"31", "B", "2", "Claim Form II > Maternity Care Package"},
    {"32", "B", "2", "Claim Form II > Pre-printed Format (Old)"},
    {"33", "B", "2", "Claim Form II > Standard Format (Old)"},
    {"34", "B", "2", "Part V"},
    {"35", "B", "2", "Part V > Standard Format"},
    {"36", "B", "2", "Part V > Blank Form"},
    {"37", "B", "2", "Transmittal Report"},
    {"110", "B", "2", "Mandatory Monthly  Report Hospital"},
    {"144", "B", "2", "Patient Ledger"},
    {"145", "B", "2", "Patient Ledger > Hemodialysis Ledger"},
    {"146", "B", "2", "Patient Ledger > Chemotherapy Ledger"},
    {"147", "B", "2", "Patient Ledger > Radiotherapy Ledger"},
    {"177", "B", "2", "Claim Form 3 (Patient's Clinical Record)"},
    {"187", "B", "2", "TB-DOTS Transmittal Report"},
    {"208", "B", "2", "Claim Form 3 (Patient's Clinical Record) > Maternity Care Package"},
    {"209", "B", "2", "Claim Form 3 (Patient's Clinical Record) > Non-Maternity Care Package"},
    {"222", "B", "2", "Part 4 and 5"},
    {"124", "C", "2", "Classification"},
    {"125", "C", "2", "Logs"},
    {"126", "C", "2", "Compensable Medicine"},
    {"127", "C", "2", "Hospital Information"},
    {"128", "C", "2", "Signatories"},
    {"211", "E", "2", "Recompute (Automatic Computation)"},
};

// Medic_GetUserMenu (employee, group, level): the menus of a group with the employee's right to
// each, 1 or 0. Columns: MenuID, Description, Status.
Recordset getUserMenu(Connection &c, const QVariantList &args)
{
    const QString employee = argText(args, 0).trimmed();
    const QString group = argText(args, 1).trimmed(), level = argText(args, 2).trimmed();
    // Rows in table order: of two rows for one menu the later one counts, as when rights apply.
    QHash<QString, bool> granted;
    const Recordset rights =
        c.open(QStringLiteral("SELECT MenuID, Status FROM Medicare..tbMedUserSetting WHERE EmployeeID = ?"), {employee});
    for (int r = 0; r < rights.RecordCount(); ++r)
        granted[db::valueText(rights.valueAt(r, 0)).trimmed()] = db::valueBool(rights.valueAt(r, 1));
    Recordset out(QStringList{QStringLiteral("MenuID"), QStringLiteral("Description"), QStringLiteral("Status")});
    for (const UserMenu &m : kUserMenus)
        if (group == QLatin1String(m.group) && level == QLatin1String(m.level))
            out.addRow({QString::fromLatin1(m.id), QString::fromLatin1(m.description), granted.value(QString::fromLatin1(m.id)) ? 1 : 0});
    return out;
}

// Medic_SaveUserRights (employee, menu, status 1 or 0): leaves exactly one row for the employee and
// menu, with that status. One statement on the table's unique key, so two supervisors saving one
// clerk's rights at once still leave one row.
Recordset saveUserRights(Connection &c, const QVariantList &args)
{
    const QString employee = argText(args, 0).trimmed(), menu = argText(args, 1).trimmed();
    const bool status = db::argInt(args, 2) != 0;
    db::schema::upsert(c, QStringLiteral("Medicare"), QStringLiteral("tbMedUserSetting"),
                       {{QStringLiteral("EmployeeID"), employee}, {QStringLiteral("MenuID"), menu}}, {{QStringLiteral("Status"), status}});
    return {};
}

// --- Hospital information -----------------------------------------------------------------------

// Medic_UpdateHospitalInfo (name, address, accreditation number, accredited beds, category, PCF,
// account, newborn package, administrator, administrator's title, forms implementation date,
// benefits implementation date, check MDR, tracking number, report description, MSSD officer):
// stores the settings row (made when the table has none). The first five belong to the claim
// library's hospital profile, which keeps them itself.
Recordset updateHospitalInfo(Connection &c, const QVariantList &args)
{
    auto date = [&](int i) {
        const QDateTime d = db::argDateTime(args, i);
        return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
    };
    c.transaction([&] {
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospital")).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedHospital (PCF) VALUES (0)"));
        // A blank text over a blank stored one keeps the stored (NULL or empty text).
        const QVariantList values = db::keptBlanks(
            c, QStringLiteral("Medicare..tbMedHospital"),
            {QStringLiteral("PCF"), QStringLiteral("AccountNum"), QStringLiteral("NewBornPackageID"), QStringLiteral("Administrator"),
             QStringLiteral("AdminTitle"), QStringLiteral("FormsImplementationDate"), QStringLiteral("BenefitsImplementationDate"),
             QStringLiteral("ActivatePhase1"), QStringLiteral("ActivatePhase1_2"), QStringLiteral("isAllowShowReportDescription"), QStringLiteral("MSSD")},
            {db::argMoney(args, 5).toVariant(), argText(args, 6), argText(args, 7), argText(args, 8), argText(args, 9), date(10), date(11),
             db::argInt(args, 12) != 0, db::argInt(args, 13) != 0, db::argInt(args, 14) != 0, argText(args, 15)},
            QStringLiteral("1 = 1"), {});
        c.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET PCF = ?, AccountNum = ?, NewBornPackageID = ?, Administrator = ?, "
                                 "AdminTitle = ?, FormsImplementationDate = ?, BenefitsImplementationDate = ?, ActivatePhase1 = ?, "
                                 "ActivatePhase1_2 = ?, isAllowShowReportDescription = ?, MSSD = ?"),
                  values);
    });
    return {};
}

// --- Purging ------------------------------------------------------------------------------------

QString shortDate(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Medic_PatientLoadForPurging (start, end, category, last name): the claims discharged in the
// period whose patient's last name begins with the text, of one category: 1 fully paid, 2 paid
// beyond the benefit (refundable to the patient), 3 paid below the benefit, 4 denied, 5 tagged for
// purging. The benefit is the claim's hospital part (a direct filer's as his claim form 2 claims
// it) and the doctors' PhilHealth fees; the
// payments are the hospital's receipts with the tax withheld and the doctors' fee payments, each
// once, as shared::ClaimAccount counts them. Columns: Marked ("*" when tagged), IDNum, HospNum, FullName,
// Confinement.
Recordset patientLoadForPurging(Connection &c, const QVariantList &args)
{
    const QDateTime from = db::argDateTime(args, 0), to = db::argDateTime(args, 1);
    const int category = db::argInt(args, 2);
    const QString name = argText(args, 3).trimmed();
    QString sql = QStringLiteral(
        "SELECT t.IDNum, t.HospNum, t.LastName, t.FirstName, t.MiddleName, t.PatientName, t.AdmDate, t.dcrdate, "
        "COALESCE(t.ForPurging, 0) AS ForPurging, COALESCE(t.isDenied, 0) AS isDenied, "
        "%2 AS Share, "
        "(SELECT COALESCE(SUM(COALESCE(d.MedicarePF, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS PF, "
        "CASE WHEN %1 THEN 1 ELSE 0 END AS Payments, "
        "(SELECT COALESCE(SUM(COALESCE(p.Amount, 0) + COALESCE(p.Tax, 0)), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS Paid, "
        "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS DoctorsPaid "
        "FROM Medicare..tbMedPatient t "
        "WHERE t.dcrdate >= ? AND t.dcrdate < ?").arg(shared::anyPaymentCondition(QStringLiteral("t.IDNum")), shared::hospitalPartSql(QStringLiteral("t.IDNum")));
    QVariantList params{QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0))};
    if (!name.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(COALESCE(t.LastName, t.PatientName, '')) LIKE UPPER(?) ESCAPE '\\'");
        params << db::likeLiteral(name) + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY t.LastName, t.FirstName, t.IDNum");
    const Recordset rs = c.open(sql, params);
    Recordset out(QStringList{QStringLiteral("Marked"), QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("FullName"),
                              QStringLiteral("Confinement")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto v = [&](const char *col) { return rs.valueAt(r, QString::fromLatin1(col)); };
        const bool tagged = db::valueBool(v("ForPurging"));
        shared::ClaimAccount account;
        account.hospitalClaim = Money::fromVariant(v("Share"));
        account.doctorsClaim = Money::fromVariant(v("PF"));
        account.hospitalPaid = Money::fromVariant(v("Paid"));
        account.doctorsPaid = Money::fromVariant(v("DoctorsPaid"));
        const shared::PaymentStanding standing = shared::paymentStanding(account.claimed(), account.received());
        const bool hasPayment = v("Payments").toInt() > 0;
        bool listed = false;
        switch (category) {
        case 1: listed = hasPayment && standing == shared::PaymentStanding::Fully; break;
        case 2: listed = hasPayment && standing == shared::PaymentStanding::Over; break;
        case 3: listed = hasPayment && standing == shared::PaymentStanding::Under; break;
        case 4: listed = db::valueBool(v("isDenied")); break;
        case 5: listed = tagged; break;
        default: break;
        }
        if (!listed)
            continue;
        QString fullName = db::valueText(v("LastName")).trimmed();
        const QString given = (db::valueText(v("FirstName")).trimmed() + QLatin1Char(' ') + db::valueText(v("MiddleName")).trimmed()).trimmed();
        if (fullName.isEmpty())
            fullName = db::valueText(v("PatientName")).trimmed();
        else if (!given.isEmpty())
            fullName += QStringLiteral(", ") + given;
        out.addRow({tagged ? QStringLiteral("*") : QString(), db::valueText(v("IDNum")).trimmed(), db::valueText(v("HospNum")).trimmed(),
                    fullName, shortDate(v("AdmDate")) + QStringLiteral(" - ") + shortDate(v("dcrdate"))});
    }
    return out;
}

// The claim tables of Medicare: every declared table with an IDNum column, but the activity log,
// which keeps the history of a purged claim.
QVector<QPair<QString, QString>> claimTables()
{
    QVector<QPair<QString, QString>> found;
    for (const db::schema::Table &t : db::schema::tables()) {
        if (t.database.compare(QLatin1String("Medicare"), Qt::CaseInsensitive) != 0 ||
            t.name.compare(QLatin1String("tbMedLogs"), Qt::CaseInsensitive) == 0)
            continue;
        for (const db::schema::Column &col : t.columns)
            if (col.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0) {
                found.append({t.name, col.name});
                break;
            }
    }
    return found;
}

// Medic_PurgeMarkedPermanently (claim, employee): removes the claim's rows from every claim table
// of Medicare, all or none, only while the claim is tagged for purging (read under its lock), and
// logs the purge. Columns: Purged (1 when removed, 0 when the claim was not tagged or is gone).
Recordset purgeMarkedPermanently(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed(), employee = argText(args, 1).trimmed();
    bool purged = false;
    c.transaction([&] {
        const Recordset claim = db::openLocked(c, QStringLiteral("SELECT ForPurging FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
        if (idNum.isEmpty() || claim.isEmpty() || !db::valueBool(claim.valueAt(0, 0)))
            return;
        // Table and column names come from the schema's declarations, never from input.
        for (const auto &[table, column] : claimTables())
            c.execute(QStringLiteral("DELETE FROM Medicare..%1 WHERE %2 = ?").arg(table, column), {idNum});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)"),
                  {employee, QStringLiteral("Purged claim permanently"), c.serverNow(), idNum});
        purged = true;
    });
    Recordset out(QStringList{QStringLiteral("Purged")});
    out.addRow({purged ? 1 : 0});
    return out;
}

const db::ProcedureRegistrar kGetUserMenu("Medicare..Medic_GetUserMenu", &getUserMenu);
const db::ProcedureRegistrar kSaveUserRights("Medicare..Medic_SaveUserRights", &saveUserRights);
const db::ProcedureRegistrar kUpdateHospitalInfo("Medicare..Medic_UpdateHospitalInfo", &updateHospitalInfo);
const db::ProcedureRegistrar kPatientLoadForPurging("Medicare..Medic_PatientLoadForPurging", &patientLoadForPurging);
const db::ProcedureRegistrar kPurgeMarkedPermanently("Medicare..Medic_PurgeMarkedPermanently", &purgeMarkedPermanently);

} // namespace
