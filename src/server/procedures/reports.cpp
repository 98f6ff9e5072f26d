// Report feeders of the report viewer: the statement-of-accounts work rows, the confinement
// texts of the claim form parts, the claim ledger that the payment, receivable and aging reports
// read, the statement ledger's patient row, and the users' work rows of the report dialogs
// (payment status, logbooks, daily deductions).
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/ChargeCategory.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"

#include <QHash>

#include <algorithm>
#include <QMap>

namespace {

using db::Connection;
using db::Recordset;

// The statement of accounts prints the four hospital categories in their order, then the
// professional fees billed by the hospital.
const char *const kCategories[] = {"ROOM AND BOARD", "DRUGS AND MEDICINES", "X-RAY, LABORATORY AND OTHERS", "OPERATING ROOM", "PROFESSIONAL FEES"};

// The print order (1 to 5) of a charge category.
int printOrder(shared::ChargeCategory category)
{
    return category == shared::ChargeCategory::ProfessionalFee ? 5 : int(category);
}

void clearRows(Connection &c, const QString &idNum, const QString &user)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepCharges WHERE IDNum = ? AND UserID = ?"), {idNum, user});
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepChargesSummary WHERE IDNum = ? AND UserID = ?"), {idNum, user});
}

Recordset chargesClearTable(Connection &c, const QVariantList &args)
{
    clearRows(c, db::argText(args, 0).trimmed(), db::argText(args, 1).trimmed());
    return {};
}

// Fills the user's work rows of a claim from a bill table: one line per revenue centre, then
// the four categories with the PhilHealth benefit the computation stored for the claim.
Recordset fillCharges(Connection &c, const QVariantList &args, const QString &billTable)
{
    const QString idNum = db::argText(args, 0).trimmed();
    const QString user = db::argText(args, 1).trimmed();
    c.transaction([&] {
        clearRows(c, idNum, user);
        QHash<QString, QPair<QString, QVariant>> names; // revenue -> item name, stored category
        const Recordset codes = c.open(QStringLiteral("SELECT RevenueID, ItemName, %1 AS Category FROM Build_File..tbcoRevenueCode")
                                           .arg(shared::revenueCategoryColumn()));
        for (int r = 0; r < codes.RecordCount(); ++r) {
            const QString rev = codes.valueAt(r, 0).toString().trimmed().toUpper();
            if (!names.contains(rev))
                names.insert(rev, {db::valueText(codes.valueAt(r, 1)).trimmed(), codes.valueAt(r, 2)});
        }
        // Lines are added in centavos per revenue centre, in the order of the revenue codes.
        const Recordset bill = c.open(QStringLiteral("SELECT RevenueID, Amount, Quantity FROM %1 WHERE IDNum = ? ORDER BY RevenueID").arg(billTable),
                                      {idNum});
        QStringList revenues;
        QHash<QString, QPair<shared::Money, double>> lines; // revenue -> amount, quantity
        for (int r = 0; r < bill.RecordCount(); ++r) {
            const QString rev = db::valueText(bill.valueAt(r, 0)).trimmed();
            if (!lines.contains(rev))
                revenues << rev;
            auto &line = lines[rev];
            line.first += shared::Money::fromVariant(bill.valueAt(r, 1));
            line.second += db::valueDouble(bill.valueAt(r, 2));
        }
        shared::Money actual[6];
        for (int i = 0; i < revenues.size(); ++i) {
            const QString &rev = revenues[i];
            const auto named = names.value(rev.toUpper());
            const int order = printOrder(shared::chargeCategory(named.second));
            const shared::Money amount = lines[rev].first;
            actual[order] += amount;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepCharges (IDNum, UserID, LineNo, CategoryOrder, Category, RevenueID, Description, "
                                     "Quantity, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, i + 1, order, QString::fromLatin1(kCategories[order - 1]), rev, named.first.isEmpty() ? rev : named.first,
                       lines[rev].second, amount.toVariant()});
        }
        const Recordset med = c.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                     {idNum});
        const shared::Money benefit[5] = {shared::Money(), med.money(QStringLiteral("MedRoomBoard")), med.money(QStringLiteral("MedDrug")),
                                          med.money(QStringLiteral("MedOthers")), med.money(QStringLiteral("MedOR"))};
        for (int cat = 1; cat <= 4; ++cat) {
            const shared::Money a = actual[cat], b = benefit[cat];
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepChargesSummary (IDNum, UserID, CategoryOrder, Category, ActualCharges, PHICBenefit, "
                                     "PatientShare) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {idNum, user, cat, QString::fromLatin1(kCategories[cat - 1]), a.toVariant(), b.toVariant(), (a - b).toVariant()});
        }
    });
    return {};
}

Recordset chargesPatient(Connection &c, const QVariantList &args) { return fillCharges(c, args, QStringLiteral("Billing..tbBillDailyBill")); }
Recordset chargesPatientOP(Connection &c, const QVariantList &args) { return fillCharges(c, args, QStringLiteral("Billing..tbBillOPDailyOut")); }

// The confinement texts of the claim form parts: the confinement (admission) number, the
// company account, and the admission and discharge date-times, from the admission record.
Recordset addInfoPart34(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    const QString table = idNum.endsWith('B') ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    const Recordset rs = c.open(QStringLiteral("SELECT IDNum, AccountNum, AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(table), {idNum});
    Recordset out(QStringList{QStringLiteral("Confinement"), QStringLiteral("AccountNumber"), QStringLiteral("AdmDate"), QStringLiteral("DCRDate")});
    if (!rs.isEmpty()) {
        auto when = [&](const char *col) -> QVariant {
            const QDateTime dt = rs.toDateTime(QLatin1String(col));
            return dt.isValid() && dt.date() != db::unsetDate() ? QVariant(dt) : QVariant();
        };
        out.addRow({rs.text("IDNum"), rs.text("AccountNum"), when("AdmDate"), when("DcrDate")});
    }
    return out;
}

// The patient lines the statement and the claim forms print for one claim, wherever the claim
// lives: the in-patient or out-patient admission, else the claim record of a direct filer; the
// name from the claim record, else from the patient master; the claim's first diagnosis, else
// the admission's final diagnosis. No row when the claim is unknown.
Recordset patientHeader(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("AdmDate"),
                              QStringLiteral("DcrDate"), QStringLiteral("RoomID"), QStringLiteral("AccountNum"), QStringLiteral("Diagnosis"),
                              QStringLiteral("ICDCode"), QStringLiteral("MemberNumber"), QStringLiteral("PatientAge")});
    Recordset adm = c.open(QStringLiteral("SELECT HospNum, AdmDate, DcrDate, RoomID, AccountNum FROM Patient_Data..tbPatient WHERE IDNum = ?"), {idNum});
    bool outPatient = false;
    if (adm.isEmpty()) {
        adm = c.open(QStringLiteral("SELECT HospNum, AdmDate, DcrDate, '' AS RoomID, AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {idNum});
        outPatient = !adm.isEmpty();
    }
    const Recordset claim = c.open(QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, AdmDate, dcrdate, MemberNumber, PatientAge "
                                                  "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                   {idNum});
    if (adm.isEmpty() && claim.isEmpty())
        return out;
    const QString hospNum = !adm.isEmpty() ? adm.text("HospNum") : claim.text("HospNum");
    QString last = claim.text("LastName"), first = claim.text("FirstName"), middle = claim.text("MiddleName");
    const Recordset master = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, BirthDate FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum});
    if (last.trimmed().isEmpty()) {
        last = master.text("LastName");
        first = master.text("FirstName");
        middle = master.text("MiddleName");
    }
    QString name = last.trimmed();
    const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    if (!given.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + given;
    auto when = [](const Recordset &rs, const char *col) -> QVariant {
        const QDateTime dt = rs.toDateTime(QLatin1String(col));
        return dt.isValid() && dt.date() != db::unsetDate() ? QVariant(dt) : QVariant();
    };
    const Recordset &dates = adm.isEmpty() ? claim : adm;
    QString diagnosis, icd;
    const Recordset dx = c.open(QStringLiteral("SELECT Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID"), {idNum});
    if (!dx.isEmpty()) {
        diagnosis = dx.text("Diagnosis");
        icd = dx.text("ICDCode");
    } else {
        // The medical record's final diagnosis: a visit keeps it as the findings of its history,
        // with its code; a stay's code is the medical records' first coded diagnosis.
        const Recordset history = c.open(outPatient ? QStringLiteral("SELECT Findings AS FinalDiagnosis, DiagnosisID1 FROM Patient_Data..tbOutPatientHistory WHERE IDNum = ?")
                                                    : QStringLiteral("SELECT FinalDiagnosis, '' AS DiagnosisID1 FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"),
                                         {idNum});
        diagnosis = history.text("FinalDiagnosis");
        icd = history.text("DiagnosisID1").trimmed();
        if (icd.isEmpty())
            icd = c.open(QStringLiteral("SELECT ICDCode FROM Patient_Data..tbMRDiagnosis WHERE IDNum = ? ORDER BY LineNum"), {idNum}).text("ICDCode").trimmed();
    }
    // The age the claim states; else the patient's years at admission.
    QVariant age = claim.text("PatientAge").trimmed();
    const QDateTime born = master.toDateTime(QStringLiteral("BirthDate")), admitted = dates.toDateTime(QStringLiteral("AdmDate"));
    if (age.toString().isEmpty() && born.isValid() && born.date() != db::unsetDate() && admitted.isValid()) {
        const QDate b = born.date(), a = admitted.date();
        age = QString::number(a.year() - b.year() - ((a.month() < b.month() || (a.month() == b.month() && a.day() < b.day())) ? 1 : 0));
    }
    out.addRow({idNum, hospNum, name, when(dates, "AdmDate"), when(dates, adm.isEmpty() ? "dcrdate" : "DcrDate"), adm.text("RoomID"),
                adm.text("AccountNum"), diagnosis, icd, claim.text("MemberNumber"), age});
    return out;
}

// --- The claim ledger ---------------------------------------------------------------------

// One claim as the payment, receivable and aging reports see it: what was claimed from
// PhilHealth (the hospital's part and the doctors' fees), what was paid to both (net amount and the
// tax withheld) and what is left, by the one rule of shared::ClaimAccount.
struct ClaimLine {
    QString idNum, hospNum, patientName, memberType, memberName, patientType, reasonDenied, account;
    QDateTime admDate, dcrDate, transDate, lastPaid;
    bool denied = false, hemodialysis = false;
    shared::Money hospitalClaim, pfClaim, paid, tax, refunded;
    shared::Money claimed() const { return hospitalClaim + pfClaim; }
    shared::Money balance() const { return shared::claimBalance(claimed(), paid + tax, refunded); }
};

// Which claims a ledger reads and which of their payments count. By default every claim with
// every payment and refund; a receivable report keeps the claims the hospital collects (a direct
// filer's only at a site that takes payments for direct filers); an aging as of a day counts the
// payments and refunds dated up to that day; a payment summary counts those of its period.
struct LedgerScope {
    bool receivables = false;
    QDateTime paidFrom, paidTo; // payments and refunds dated in [paidFrom, paidTo); invalid: unbounded
    bool standing = false;      // as the claims stood at paidTo: a transmittal after it not yet made
    static LedgerScope asOf(const QDate &day)
    {
        LedgerScope s;
        s.receivables = true;
        s.paidTo = QDateTime(day.addDays(1), QTime(0, 0));
        s.standing = true;
        return s;
    }
    // an undated payment or refund counts as made before any day, so in no period of payments
    bool counts(const QDateTime &when) const
    {
        if (!when.isValid())
            return !paidFrom.isValid();
        return (!paidFrom.isValid() || when >= paidFrom) && (!paidTo.isValid() || when < paidTo);
    }
};

QDateTime validDate(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() && dt.date() != db::unsetDate() ? dt : QDateTime();
}

// The period of a feeder's first two arguments: from the first day's start to the day after the
// last (exclusive); a date that does not read is an error naming the procedure.
QPair<QDateTime, QDateTime> period(const QVariantList &args, const char *procedure, int first = 0)
{
    const QDateTime from = db::argDateTime(args, first), to = db::argDateTime(args, first + 1);
    if (!from.isValid() || !to.isValid())
        throw db::Error(QStringLiteral("%1: \"%2\" to \"%3\" is not a period.").arg(QLatin1String(procedure), db::argText(args, first), db::argText(args, first + 1)));
    return {QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0))};
}

// A membership-type filter: empty, "0" and "ALL" mean every type; otherwise the type code or name.
bool memberTypeMatches(const QString &filter, const QString &code, const QString &name)
{
    const QString f = filter.trimmed();
    if (f.isEmpty() || f == QLatin1String("0") || f.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return true;
    return f == code.trimmed() || f.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

enum class Basis { Discharge, Transmittal, Admission, Payment };

// "T" transmittal, "A" admission, "P" payment (the claims paid in the period, with the period's
// payments only), anything else discharge.
Basis basisOf(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    return t == QLatin1String("T")   ? Basis::Transmittal
           : t == QLatin1String("A") ? Basis::Admission
           : t == QLatin1String("P") ? Basis::Payment
                                     : Basis::Discharge;
}

// The claims whose discharge (transmittal, admission) date lies in [from, to), in date and claim
// order, or, by payment, those PhilHealth paid in [from, to) (the hospital or a doctor), by claim;
// every claim when `from` is not a date. The payments and refunds counted are the scope's.
QVector<ClaimLine> claimLines(Connection &c, const QDateTime &from, const QDateTime &to, const QString &memberType, Basis basis,
                              LedgerScope scope = {})
{
    QMap<QString, QString> typeNames;
    const Recordset types = c.open(QStringLiteral("SELECT TypeCode, TypeName FROM Medicare..tbMedMembershipType"));
    for (int r = 0; r < types.RecordCount(); ++r)
        typeNames.insert(db::valueText(types.valueAt(r, 0)).trimmed(), db::valueText(types.valueAt(r, 1)).trimmed());
    if (basis == Basis::Payment) {
        scope.paidFrom = from;
        scope.paidTo = to;
    }
    const QString site = scope.receivables ? shared::storedClientName(c) : QString();
    // the payments the scope counts (as LedgerScope::counts), in the order their places appear in
    // the statement
    QVariantList params;
    auto dated = [&](const char *alias) {
        QString cond;
        if (scope.paidFrom.isValid()) {
            cond += QStringLiteral(" AND %1.DatePaid >= ?").arg(QLatin1String(alias));
            params << scope.paidFrom;
        }
        if (scope.paidTo.isValid()) {
            cond += QStringLiteral(" AND (%1.DatePaid IS NULL OR %1.DatePaid < ?)").arg(QLatin1String(alias));
            params << scope.paidTo;
        }
        return cond;
    };
    const QString paid = dated("y"), doctorsPaid = dated("d"), tax = dated("y"), lastPaid = dated("y");
    const QString column = basis == Basis::Transmittal ? QStringLiteral("p.TransDate") : basis == Basis::Admission ? QStringLiteral("p.AdmDate") : QStringLiteral("p.dcrdate");
    QString where;
    if (from.isValid() && basis == Basis::Payment) {
        where = QStringLiteral("WHERE EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum AND y.DatePaid >= ? AND y.DatePaid < ?) "
                               "OR EXISTS (SELECT 1 FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum AND d.DatePaid >= ? AND d.DatePaid < ?)");
        params << from << to << from << to;
    } else if (from.isValid()) {
        where = QStringLiteral("WHERE %1 >= ? AND %1 < ?").arg(column);
        params << from << to;
    }
    const Recordset rs = c.open(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.PatientName, p.MemberType, p.AdmDate, p.dcrdate, p.TransDate, "
                       "p.isDenied, p.ReasonDenied, p.TotalRefunded, p.RefundDate, "
                       "%7 AS HospitalClaim, "
                       "(SELECT SUM(COALESCE(d.MedicarePF, 0)) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum) AS PFClaim, "
                       "(SELECT SUM(COALESCE(y.Amount, 0)) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum%3) AS Paid, "
                       "(SELECT SUM(COALESCE(d.Payment, 0)) FROM Medicare..tbMedDoctors d WHERE d.IDNum = p.IDNum%4) AS DoctorsPaid, "
                       "(SELECT SUM(COALESCE(y.Tax, 0)) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum%5) AS Tax, "
                       "(SELECT MAX(y.DatePaid) FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum%6) AS LastPaid, "
                       "(SELECT COUNT(*) FROM Patient_Data..tbOutPatient o WHERE o.IDNum = p.IDNum AND o.IsHemodialysis = 1) AS Hemo, "
                       "COALESCE((SELECT MAX(i.AccountNum) FROM Patient_Data..tbPatient i WHERE i.IDNum = p.IDNum), "
                       " (SELECT MAX(o.AccountNum) FROM Patient_Data..tbOutPatient o WHERE o.IDNum = p.IDNum)) AS Account "
                       "FROM Medicare..tbMedPatient p %2 ORDER BY %1, p.IDNum")
            .arg(basis == Basis::Payment ? QStringLiteral("p.IDNum") : column, where, paid, doctorsPaid, tax, lastPaid, shared::hospitalPartSql(QStringLiteral("p.IDNum"))),
        params);
    QVector<ClaimLine> out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto v = [&](const char *col) { return rs.valueAt(r, rs.fieldIndex(QLatin1String(col))); };
        ClaimLine l;
        l.memberType = db::valueText(v("MemberType")).trimmed();
        l.memberName = typeNames.value(l.memberType);
        if (!memberTypeMatches(memberType, l.memberType, l.memberName))
            continue;
        l.idNum = db::valueText(v("IDNum")).trimmed();
        if (scope.receivables && !shared::hospitalReceivable(l.idNum, site))
            continue;
        l.hospNum = db::valueText(v("HospNum")).trimmed();
        const QString last = db::valueText(v("LastName")).trimmed(), first = db::valueText(v("FirstName")).trimmed();
        l.patientName = last.isEmpty() ? db::valueText(v("PatientName")).trimmed() : (first.isEmpty() ? last : last + QStringLiteral(", ") + first);
        l.patientType = l.idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
        l.admDate = validDate(v("AdmDate"));
        l.dcrDate = validDate(v("dcrdate"));
        l.transDate = validDate(v("TransDate"));
        // as of a day, a claim transmitted later was not yet transmitted (as a later payment was
        // not yet made): no transmittal date, and it ages from its discharge
        if (scope.standing && l.transDate.isValid() && l.transDate >= scope.paidTo)
            l.transDate = QDateTime();
        l.lastPaid = validDate(v("LastPaid"));
        l.denied = db::valueText(v("isDenied")).trimmed() == QLatin1String("1");
        l.reasonDenied = db::valueText(v("ReasonDenied")).trimmed();
        if (scope.counts(validDate(v("RefundDate"))))
            l.refunded = shared::Money::fromVariant(v("TotalRefunded"));
        shared::ClaimAccount account;
        account.hospitalClaim = shared::Money::fromVariant(v("HospitalClaim"));
        account.doctorsClaim = shared::Money::fromVariant(v("PFClaim"));
        account.hospitalPaid = shared::Money::fromVariant(v("Paid")) + shared::Money::fromVariant(v("Tax"));
        account.doctorsPaid = shared::Money::fromVariant(v("DoctorsPaid"));
        l.hospitalClaim = account.hospitalClaim;
        l.pfClaim = account.doctorsClaim;
        // The claim covers the doctors' fees too. Tax is what PhilHealth withheld (on the payment
        // rows); what the hospital withholds from a doctor's fee when it pays him over
        // (tbMedDoctors.WTax) is no tax of PhilHealth's and stays in Paid, so that
        // Claimed - Paid - Tax = Balance.
        l.tax = shared::Money::fromVariant(v("Tax"));
        l.paid = account.received() - l.tax;
        l.hemodialysis = db::valueText(v("Hemo")).toInt() > 0;
        l.account = db::valueText(v("Account")).trimmed();
        out.append(l);
    }
    return out;
}

// The payment status of a claim: 1 under-paid, 2 over-paid, 3 fully paid, 4 unpaid, 0 nothing claimed.
int paymentStatus(const ClaimLine &l)
{
    if (!l.claimed().isPositive())
        return 0;
    const shared::Money received = l.paid + l.tax;
    if (received.isZero())
        return 4;
    switch (shared::paymentStanding(l.claimed(), received)) {
    case shared::PaymentStanding::Fully: return 3;
    case shared::PaymentStanding::Over: return 2;
    default: return 1;
    }
}

QString statusName(int status)
{
    static const char *names[] = {"NOT CLAIMED", "UNDERPAID", "OVERPAID", "FULLY PAID", "UNPAID"};
    return QString::fromLatin1(names[qBound(0, status, 4)]);
}

// The status a ledger prints: a direct filer's claim, which PhilHealth pays the member (but where
// the hospital takes payments for direct filers), is the member's to collect, not the hospital's
// unpaid claim.
QString statusName(const ClaimLine &l, int status, const QString &site)
{
    return shared::hospitalReceivable(l.idNum, site) ? statusName(status) : QStringLiteral("DIRECT FILING");
}

// Days from the claim's transmittal to the day given. A claim not yet transmitted on that day
// ages from its discharge, and one discharged after it is 0 days old, so every claim has a bucket.
int ageInDays(const ClaimLine &l, const QDate &asOf)
{
    const QDateTime start = l.transDate.isValid() && l.transDate.date() <= asOf ? l.transDate : l.dcrDate;
    return start.isValid() ? std::max(0, int(start.date().daysTo(asOf))) : 0;
}

const QStringList kLedgerColumns = {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("MemberType"),
                                    QStringLiteral("MemberName"), QStringLiteral("PatientType"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),
                                    QStringLiteral("TransDate"), QStringLiteral("LastPaid"), QStringLiteral("YearDischarged"), QStringLiteral("YearTransmitted"),
                                    QStringLiteral("MonthDischarged"), QStringLiteral("HospitalClaim"), QStringLiteral("PFClaim"), QStringLiteral("Claimed"),
                                    QStringLiteral("Paid"), QStringLiteral("Tax"), QStringLiteral("Balance"), QStringLiteral("Refunded"),
                                    QStringLiteral("Status"), QStringLiteral("StatusName"), QStringLiteral("Denied"), QStringLiteral("ReasonDenied"),
                                    QStringLiteral("Hemodialysis"), QStringLiteral("AgeDays"), QStringLiteral("Age30"), QStringLiteral("Age60"),
                                    QStringLiteral("Age90"), QStringLiteral("Age120"), QStringLiteral("AgeOver120"),
                                    QStringLiteral("Account"), QStringLiteral("Company"), QStringLiteral("OverPaid"), QStringLiteral("Refundable"),
                                    QStringLiteral("DaysToTransmit"), QStringLiteral("AsOf"), QStringLiteral("RefundInBalance")};

// What an overpaid claim was paid beyond its claim, before any refund.
shared::Money overPaid(const ClaimLine &l)
{
    const shared::Money over = (l.paid + l.tax) - l.claimed();
    return over.isPositive() ? over : shared::Money();
}

// What is still to be refunded: the overpayment less what was refunded (a negative balance),
// never below nothing.
shared::Money refundable(const ClaimLine &l)
{
    const shared::Money balance = l.balance();
    return balance.isNegative() ? -balance : shared::Money();
}

// The part of the refunds the balance nets (an overpaid claim's), so that a row's Claimed - Paid -
// Tax + RefundInBalance is its Balance.
shared::Money refundInBalance(const ClaimLine &l) { return l.balance() - (l.claimed() - l.paid - l.tax); }

// The order of a ledger's rows: "MEMBER" by membership type, "COMPANY" by company, otherwise as
// read (by date, then claim); a report grouped by a key needs its rows in that key's order.
Recordset ledgerOf(Connection &c, QVector<ClaimLine> lines, const QDate &asOf, const QString &order = QString())
{
    QHash<QString, QString> companies;
    const Recordset names = c.open(QStringLiteral("SELECT AccountNumber, CompanyName FROM Billing..tbCompany"));
    for (int r = 0; r < names.RecordCount(); ++r)
        companies.insert(db::valueText(names.valueAt(r, 0)).trimmed(), db::valueText(names.valueAt(r, 1)).trimmed());
    const QString by = order.trimmed().toUpper();
    if (by == QLatin1String("MEMBER") || by == QLatin1String("COMPANY")) {
        auto key = [&](const ClaimLine &l) {
            if (by == QLatin1String("MEMBER"))
                return l.memberName.isEmpty() ? l.memberType : l.memberName;
            return companies.value(l.account, l.account.isEmpty() ? QStringLiteral("PERSONAL") : l.account);
        };
        std::stable_sort(lines.begin(), lines.end(), [&](const ClaimLine &a, const ClaimLine &b) { return key(a) < key(b); });
    }
    Recordset out(kLedgerColumns);
    const QString site = shared::storedClientName(c);
    auto dt = [](const QDateTime &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    for (const ClaimLine &l : lines) {
        const shared::Money bal = l.balance();
        const int age = ageInDays(l, asOf);
        // the whole balance lies in the bucket of its age, an overpayment's negative one too, so
        // the buckets add up to the balance
        auto bucket = [&](int lo, int hi) { return (age >= lo && age <= hi ? bal : shared::Money()).toVariant(); };
        const int status = paymentStatus(l);
        out.addRow({l.idNum, l.hospNum, l.patientName, l.memberType, l.memberName.isEmpty() ? l.memberType : l.memberName, l.patientType, dt(l.admDate),
                    dt(l.dcrDate), dt(l.transDate), dt(l.lastPaid), l.dcrDate.isValid() ? l.dcrDate.date().year() : 0,
                    l.transDate.isValid() ? l.transDate.date().year() : 0, l.dcrDate.isValid() ? l.dcrDate.date().toString(QStringLiteral("yyyy-MM")) : QString(),
                    l.hospitalClaim.toVariant(), l.pfClaim.toVariant(), l.claimed().toVariant(), l.paid.toVariant(), l.tax.toVariant(), bal.toVariant(),
                    l.refunded.toVariant(), status, statusName(l, status, site), l.denied, l.reasonDenied, l.hemodialysis, age, bucket(0, 30), bucket(31, 60),
                    bucket(61, 90), bucket(91, 120), bucket(121, std::numeric_limits<int>::max()), l.account,
                    companies.value(l.account, l.account.isEmpty() ? QStringLiteral("PERSONAL") : l.account), overPaid(l).toVariant(),
                    refundable(l).toVariant(),
                    l.transDate.isValid() && l.dcrDate.isValid() ? QVariant(int(l.dcrDate.date().daysTo(l.transDate.date()))) : QVariant(),
                    QDateTime(asOf, QTime(0, 0)), refundInBalance(l).toVariant()});
    }
    return out;
}

// Which claims a ledger keeps: "" every claim, "OPEN" a balance left, "DENIED", "REFUNDED" (a
// refund made), "REFUNDABLE" (overpaid and not wholly refunded), "UNDERPAID", "PAID" (a payment
// received), "OUTPATIENT", "UNPAID" (nothing received), "OVERPAID", "ADJUSTED" (paid other than
// claimed); `who` keeps one company account or one hospital number when not empty, "PERSONAL" the
// claims of no company account.
QVector<ClaimLine> kept(QVector<ClaimLine> lines, const QString &filter, const QString &who)
{
    const QString f = filter.trimmed().toUpper(), w = who.trimmed();
    QVector<ClaimLine> out;
    for (const ClaimLine &l : lines) {
        if (w == QLatin1String("PERSONAL") ? !l.account.isEmpty() : (!w.isEmpty() && l.account != w && l.hospNum != w))
            continue;
        const bool keep = f.isEmpty() || (f == QLatin1String("OPEN") && l.balance().isPositive()) || (f == QLatin1String("DENIED") && l.denied) ||
                          (f == QLatin1String("REFUNDED") && l.refunded.isPositive()) ||
                          (f == QLatin1String("REFUNDABLE") && refundable(l).isPositive()) ||
                          (f == QLatin1String("UNDERPAID") && paymentStatus(l) == 1) || (f == QLatin1String("PAID") && (l.paid + l.tax).isPositive()) ||
                          (f == QLatin1String("OUTPATIENT") && l.patientType == QLatin1String("O")) ||
                          (f == QLatin1String("UNPAID") && paymentStatus(l) == 4) || (f == QLatin1String("OVERPAID") && paymentStatus(l) == 2) ||
                          (f == QLatin1String("ADJUSTED") && (paymentStatus(l) == 1 || paymentStatus(l) == 2));
        if (keep)
            out.append(l);
    }
    return out;
}

// MedicRep_ClaimLedger (start, end, membership type, basis "D"|"T"|"A"|"P", filter, account or
// hospital number, order "MEMBER"|"COMPANY"|"", scope ""|"RECEIVABLE"|"AGING"): the claims of the
// period with their claim, payments, balance, status and aging (as of the period's last day).
// "RECEIVABLE" keeps the claims the hospital collects; "AGING" those too, as they stood at the
// end of the period's last day (today when it ends later): the payments and refunds dated up to it.
Recordset claimLedger(Connection &c, const QVariantList &args)
{
    const auto [from, to] = period(args, "MedicRep_ClaimLedger");
    const QString scopeName = db::argText(args, 7).trimmed().toUpper();
    QDate asOf = to.date().addDays(-1);
    LedgerScope scope;
    if (scopeName == QLatin1String("AGING")) {
        asOf = std::min(asOf, c.serverToday());
        scope = LedgerScope::asOf(asOf);
    } else if (scopeName == QLatin1String("RECEIVABLE")) {
        scope.receivables = true;
    } else if (!scopeName.isEmpty()) {
        throw db::Error(QStringLiteral("MedicRep_ClaimLedger: \"%1\" is no scope of the ledger.").arg(db::argText(args, 7)));
    }
    return ledgerOf(c, kept(claimLines(c, from, to, db::argText(args, 2), basisOf(db::argText(args, 3)), scope), db::argText(args, 4), db::argText(args, 5)),
                    asOf, db::argText(args, 6));
}

// MedicRep_LogBookRows (start, end, second start, second end, month): the logbook's claims of the
// first pair of dates that reads as a period, else of the month named ("March 2024", "03/2024"),
// else of the current month.
Recordset logBookRows(Connection &c, const QVariantList &args)
{
    for (int first : {0, 2}) {
        const QDateTime from = db::argDateTime(args, first), to = db::argDateTime(args, first + 1);
        if (from.isValid() && to.isValid())
            return ledgerOf(c, claimLines(c, QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0)), QString(), Basis::Discharge),
                            to.date());
    }
    const QString month = db::argText(args, 4).trimmed();
    QDate day;
    for (const char *f : {"MMMM yyyy", "MMMM, yyyy", "MMM yyyy", "MM/yyyy", "M/yyyy", "MM/dd/yyyy", "yyyy-MM"}) {
        day = QDate::fromString(month, QLatin1String(f));
        if (day.isValid())
            break;
        const QDate capital = QDate::fromString(month.left(1).toUpper() + month.mid(1).toLower(), QLatin1String(f));
        if (capital.isValid()) {
            day = capital;
            break;
        }
    }
    if (!day.isValid())
        day = c.serverToday();
    const QDate first(day.year(), day.month(), 1);
    return ledgerOf(c, claimLines(c, QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0)), QString(), Basis::Discharge),
                    first.addMonths(1).addDays(-1));
}

// MedicRep_PaymentsOfPeriod (start, end, membership type): the payments received in the period,
// by receipt, with the claim's patient and membership type.
Recordset paymentsOfPeriod(Connection &c, const QVariantList &args)
{
    const auto [from, to] = period(args, "MedicRep_PaymentsOfPeriod");
    QHash<QString, ClaimLine> claims;
    for (const ClaimLine &l : claimLines(c, QDateTime(), QDateTime(), db::argText(args, 2), Basis::Admission))
        claims.insert(l.idNum, l);
    const Recordset rs = c.open(QStringLiteral("SELECT IDNum, ORNumber, DatePaid, Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, APVNum "
                                               "FROM Medicare..tbMedPayment WHERE DatePaid >= ? AND DatePaid < ? ORDER BY ORNumber, DatePaid, IDNum, PaymentOrder"),
                                {from, to});
    Recordset out(QStringList{QStringLiteral("ORNumber"), QStringLiteral("DatePaid"), QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                              QStringLiteral("MemberName"), QStringLiteral("PatientType"), QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"),
                              QStringLiteral("OthersAmt"), QStringLiteral("ORAmt"), QStringLiteral("Tax"), QStringLiteral("Amount"), QStringLiteral("Gross"),
                              QStringLiteral("APVNum")});
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString id = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (!claims.contains(id))
            continue;
        const ClaimLine &l = claims[id];
        auto m = [&](int col) { return shared::Money::fromVariant(rs.valueAt(r, col)); };
        out.addRow({db::valueText(rs.valueAt(r, 1)).trimmed(), validDate(rs.valueAt(r, 2)), id, l.patientName, l.memberName.isEmpty() ? l.memberType : l.memberName,
                    l.patientType == QLatin1String("O") ? QStringLiteral("OUT-PATIENT") : QStringLiteral("IN-PATIENT"), m(5).toVariant(), m(6).toVariant(),
                    m(7).toVariant(), m(8).toVariant(), m(4).toVariant(), m(3).toVariant(), (m(3) + m(4)).toVariant(), db::valueText(rs.valueAt(r, 9)).trimmed()});
    }
    return out;
}

// MedicRep_ClaimLedgerByYear (year, membership type, basis, order): the receivables of a calendar
// year as they stood at the year's end (or today, within the current year): aged, with the
// payments and refunds dated up to that day.
Recordset claimLedgerByYear(Connection &c, const QVariantList &args)
{
    const int year = db::argInt(args, 0);
    if (year < 1900 || year > 9999)
        throw db::Error(QStringLiteral("MedicRep_ClaimLedgerByYear: \"%1\" is not a year.").arg(db::argText(args, 0)));
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0)), to(QDate(year + 1, 1, 1), QTime(0, 0));
    const QDate asOf = std::min(QDate(year, 12, 31), c.serverToday());
    return ledgerOf(c, claimLines(c, from, to, db::argText(args, 1), basisOf(db::argText(args, 2)), LedgerScope::asOf(asOf)), asOf, db::argText(args, 3));
}

// MedicRep_DoctorsReceivable (start, end, membership type, patient type "I"|"O"|"" , doctor code
// or "", hemodialysis "1"|"0"): the doctors' fee lines of the period's claims with what PhilHealth
// paid on them; by doctor, then claim. Only the claims the hospital collects: a direct filer's fees
// are PhilHealth's to pay the member, but where the hospital takes payments for direct filers.
Recordset doctorsReceivable(Connection &c, const QVariantList &args)
{
    const auto [from, to] = period(args, "MedicRep_DoctorsReceivable");
    const QString patientType = db::argText(args, 3).trimmed().left(1).toUpper();
    const QString doctor = db::argText(args, 4).trimmed();
    const QString hemoFlag = db::argText(args, 5).trimmed(); // "1" hemodialysis only, "0" none, "" both
    QHash<QString, ClaimLine> claims;
    LedgerScope receivables;
    receivables.receivables = true;
    for (const ClaimLine &l : claimLines(c, from, to, db::argText(args, 2), Basis::Discharge, receivables))
        if ((hemoFlag.isEmpty() || l.hemodialysis == (hemoFlag == QLatin1String("1"))) && (patientType.isEmpty() || patientType == QLatin1String("A") || l.patientType == patientType))
            claims.insert(l.idNum, l);
    Recordset out(QStringList{QStringLiteral("DocCode"), QStringLiteral("DoctorName"), QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                              QStringLiteral("DcrDate"), QStringLiteral("MemberName"), QStringLiteral("MedicarePF"), QStringLiteral("Paid"),
                              QStringLiteral("Balance")});
    const Recordset rs = c.open(QStringLiteral("SELECT d.DocCode, d.DoctorName, d.IDNum, d.MedicarePF, d.Payment, b.LastName, b.FirstName "
                                               "FROM Medicare..tbMedDoctors d LEFT JOIN Build_File..tbcoDoctor b ON b.DoctorID = DoctorFileCode(d.DocCode) "
                                               "ORDER BY d.DocCode, d.IDNum"));
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString id = db::valueText(rs.valueAt(r, 2)).trimmed();
        const QString code = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (!claims.contains(id) || (!doctor.isEmpty() && code != doctor))
            continue;
        const ClaimLine &l = claims[id];
        const QString last = db::valueText(rs.valueAt(r, 5)).trimmed();
        const QString name = last.isEmpty() ? db::valueText(rs.valueAt(r, 1)).trimmed() : last + QStringLiteral(", ") + db::valueText(rs.valueAt(r, 6)).trimmed();
        const shared::Money pf = shared::Money::fromVariant(rs.valueAt(r, 3)), paid = shared::Money::fromVariant(rs.valueAt(r, 4));
        out.addRow({code, name, id, l.patientName, l.dcrDate.isValid() ? QVariant(l.dcrDate) : QVariant(), l.memberName, pf.toVariant(), paid.toVariant(),
                    (pf - paid).toVariant()});
    }
    return out;
}

// --- The statement ledger's patient row -----------------------------------------------------

// Medic_GetPatientInfoForSOA (claim): the patient, account, room and billing date of the claim's
// admission; no row when the claim has no admission.
Recordset patientInfoForSOA(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("AccountNum"), QStringLiteral("HospAdd"), QStringLiteral("PatientName"), QStringLiteral("Address"),
                              QStringLiteral("Company"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DCRDate"),
                              QStringLiteral("Room"), QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"), QStringLiteral("DcrTIME"),
                              QStringLiteral("BillingDate"), QStringLiteral("BillingTime")});
    Recordset adm = c.open(QStringLiteral("SELECT HospNum, AccountNum, AdmDate, DcrDate, RoomID FROM Patient_Data..tbPatient WHERE IDNum = ?"), {idNum});
    if (adm.isEmpty())
        adm = c.open(QStringLiteral("SELECT HospNum, AccountNum, AdmDate, DcrDate, '' AS RoomID FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {idNum});
    if (adm.isEmpty())
        return out;
    const QString hospNum = adm.text("HospNum").trimmed();
    const Recordset m = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet AS Street, Barangay FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum});
    const Recordset claim = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, Street, Barangay FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    const Recordset &who = m.isEmpty() || m.text("LastName").trimmed().isEmpty() ? claim : m;
    QString name = who.text("LastName").trimmed();
    const QString given = (who.text("FirstName").trimmed() + QLatin1Char(' ') + who.text("MiddleName").trimmed()).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    const QString address = QStringList{who.text("Street").trimmed(), who.text("Barangay").trimmed()}.join(QLatin1Char(' ')).trimmed();
    const QString account = adm.text("AccountNum").trimmed();
    const QString company = account.isEmpty() ? QString()
                                              : c.open(QStringLiteral("SELECT CompanyName FROM Billing..tbCompany WHERE AccountNumber = ?"), {account}).text("CompanyName").trimmed();
    const QString room = adm.text("RoomID").trimmed();
    const Recordset roomClass = c.open(QStringLiteral("SELECT RoomClass FROM Patient_Data..tbRoom WHERE RoomID = ?"), {room});
    const QDateTime a = validDate(adm.value("AdmDate")), d = validDate(adm.value("DcrDate"));
    const QDateTime billed = c.serverNow();
    auto day = [](const QDateTime &t) { return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy")) : QString(); };
    auto time = [](const QDateTime &t) { return t.isValid() ? t.toString(QStringLiteral("hh:mm AP")) : QString(); };
    out.addRow({account, QString(), name, address, company, hospNum, day(a), day(d), room, roomClass.text("RoomClass").trimmed(),
                time(a), time(d), day(billed), time(billed)});
    return out;
}

// --- Work rows of the report dialogs ---------------------------------------------------------

// MedicRep_LogBook (start, end, employee code): the claims discharged in the period become the
// user's logbook rows (Kind "P"); the user's earlier rows go, other users' rows stay.
Recordset logBook(Connection &c, const QVariantList &args)
{
    // Plain names rather than a structured binding: lambdas below capture them.
    const QPair<QDateTime, QDateTime> range = period(args, "MedicRep_LogBook");
    const QDateTime from = range.first, to = range.second;
    const QString user = db::argText(args, 2).trimmed();
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepLogBook WHERE UserID = ? AND Kind = 'P'"), {user});
        int line = 0;
        for (const ClaimLine &l : claimLines(c, from, to, QString(), Basis::Discharge))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepLogBook (UserID, Kind, LineNo, IDNum, HospNum, PatientName, MemberType, AdmDate, DcrDate, "
                                     "Amount) VALUES (?, 'P', ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, ++line, l.idNum, l.hospNum, l.patientName, l.memberName.isEmpty() ? l.memberType : l.memberName,
                       l.admDate.isValid() ? QVariant(l.admDate) : QVariant(), l.dcrDate.isValid() ? QVariant(l.dcrDate) : QVariant(),
                       l.claimed().toVariant()});
    });
    return {};
}

// The laboratory (LB), X-ray (XR) and operating-room (OR) lines of the period's claims become the
// user's logbook rows of that kind, numbered in the order of the examination dates they print (a
// line without a date of its own is dated at its claim's discharge), then by claim and item.
Recordset examLogBook(Connection &c, const QVariantList &args, const char *procedure, const QString &kind, const QString &revenue)
{
    const QPair<QDateTime, QDateTime> range = period(args, procedure);
    const QDateTime from = range.first, to = range.second;
    const QString user = db::argText(args, 2).trimmed();
    struct Line {
        const ClaimLine *claim;
        QDateTime examined;
        QString name;
        shared::Money amount;
    };
    const QVector<ClaimLine> claims = claimLines(c, from, to, QString(), Basis::Discharge);
    QVector<Line> lines;
    for (const ClaimLine &l : claims) {
        // the examination by its own name (the reference item), not the revenue centre's
        const Recordset bill = c.open(QStringLiteral("SELECT b.ItemID, b.Amount, b.TransDate, "
                                                     "(SELECT MIN(i.Description) FROM Build_File..tbCoReferenceItem i WHERE i.ItemID = b.ItemID) AS ExamName "
                                                     "FROM Billing..tbBillDailyBill b WHERE b.IDNum = ? AND b.RevenueID = ? ORDER BY b.ItemID"),
                                      {l.idNum, revenue});
        for (int r = 0; r < bill.RecordCount(); ++r) {
            const QDateTime when = validDate(bill.valueAt(r, 2));
            lines.append({&l, when.isValid() ? when : l.dcrDate,
                          (db::valueText(bill.valueAt(r, 3)).trimmed() + QStringLiteral(" ") + db::valueText(bill.valueAt(r, 0)).trimmed()).trimmed(),
                          shared::Money::fromVariant(bill.valueAt(r, 1))});
        }
    }
    // undated lines last; the claims' own order otherwise
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        if (a.examined.isValid() != b.examined.isValid())
            return a.examined.isValid();
        return a.examined.date() < b.examined.date();
    });
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepLogBook WHERE UserID = ? AND Kind = ?"), {user, kind});
        int number = 0;
        for (const Line &line : lines) {
            const ClaimLine &l = *line.claim;
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepLogBook (UserID, Kind, LineNo, IDNum, HospNum, PatientName, MemberType, AdmDate, "
                                     "DcrDate, ExamDate, ExamName, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, kind, ++number, l.idNum, l.hospNum, l.patientName, l.memberName.isEmpty() ? l.memberType : l.memberName,
                       l.admDate.isValid() ? QVariant(l.admDate) : QVariant(), l.dcrDate.isValid() ? QVariant(l.dcrDate) : QVariant(),
                       line.examined.isValid() ? QVariant(line.examined) : QVariant(), line.name, line.amount.toVariant()});
        }
    });
    return {};
}

Recordset deleteLogBook(Connection &c, const QVariantList &args, const QString &kind)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepLogBook WHERE UserID = ? AND Kind = ?"), {db::argText(args, 0).trimmed(), kind});
    return {};
}

// MedicRep_GetUnderPaid and its siblings (start, end, membership type, employee code): the
// period's claims of one payment status become the user's rows of that report type, Paid with the
// tax withheld and the refund their balance nets beside it; only the claims the hospital collects
// (a direct filer's is the member's to collect, but at TWQ).
Recordset paymentStatusRows(Connection &c, const QVariantList &args, int status, const char *procedure)
{
    const QPair<QDateTime, QDateTime> range = period(args, procedure);
    const QDateTime from = range.first, to = range.second;
    const QString user = db::argText(args, 3).trimmed();
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Underpaid WHERE UserID = ? AND ReportType = ?"), {user, QString::number(status)});
        int line = 0;
        LedgerScope receivables;
        receivables.receivables = true;
        for (const ClaimLine &l : claimLines(c, from, to, db::argText(args, 2), Basis::Discharge, receivables))
            if (paymentStatus(l) == status)
                c.execute(QStringLiteral("INSERT INTO Medicare..Medic_Underpaid (UserID, ReportType, LineNo, IDNum, HospNum, PatientName, MemberType, DcrDate, "
                                         "Claimed, Paid, Refunded, Balance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {user, QString::number(status), ++line, l.idNum, l.hospNum, l.patientName, l.memberName.isEmpty() ? l.memberType : l.memberName,
                           l.dcrDate.isValid() ? QVariant(l.dcrDate) : QVariant(), l.claimed().toVariant(), (l.paid + l.tax).toVariant(),
                           refundInBalance(l).toVariant(), l.balance().toVariant()});
    });
    return {};
}

Recordset deleteUnderPaid(Connection &c, const QVariantList &args)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_Underpaid WHERE UserID = ?"), {db::argText(args, 0).trimmed()});
    return {};
}

// MedicRep_DailyMedicare / MedicRep_DailyMedicareActual (start, end, employee code): per claim
// discharged in the period, its hospital charges and PhilHealth's deductions, as the user's rows
// of kind "D" (deductions) or "A" (actual charges).
Recordset dailyMedicare(Connection &c, const QVariantList &args, const QString &kind, const char *procedure)
{
    const QPair<QDateTime, QDateTime> range = period(args, procedure);
    const QDateTime from = range.first, to = range.second;
    const QString user = db::argText(args, 2).trimmed();
    c.transaction([&] {
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepDailyMedicare WHERE UserID = ? AND Kind = ?"), {user, kind});
        int line = 0;
        for (const ClaimLine &l : claimLines(c, from, to, QString(), Basis::Discharge)) {
            // a direct filer, never computed, states his charges on claim form 2
            const shared::Money charges = shared::Money::fromVariant(c.scalar(QStringLiteral("SELECT %1").arg(shared::actualChargesSql(QStringLiteral("?"))), {l.idNum}));
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRepDailyMedicare (UserID, Kind, LineNo, IDNum, PatientName, PatientType, MemberType, DcrDate, "
                                     "HospitalCharges, HospitalDeduction, PFDeduction, TotalDeduction) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {user, kind, ++line, l.idNum, l.patientName, l.patientType == QLatin1String("O") ? QStringLiteral("OUT-PATIENT") : QStringLiteral("IN-PATIENT"),
                       l.memberName.isEmpty() ? l.memberType : l.memberName, l.dcrDate.isValid() ? QVariant(l.dcrDate) : QVariant(), charges.toVariant(),
                       l.hospitalClaim.toVariant(), l.pfClaim.toVariant(), l.claimed().toVariant()});
        }
    });
    return {};
}

Recordset deleteDailyMedicare(Connection &c, const QVariantList &args)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedRepDailyMedicare WHERE UserID = ?"), {db::argText(args, 0).trimmed()});
    return {};
}

const db::ProcedureRegistrar kHeader("Medicare..MedicRep_PatientHeader", &patientHeader);
const db::ProcedureRegistrar kClear("Medicare..Medic_ChargesClearTable", &chargesClearTable);
const db::ProcedureRegistrar kCharges("Medicare..Medic_ChargesPatient", &chargesPatient);
const db::ProcedureRegistrar kChargesOP("Medicare..Medic_ChargesPatientOP", &chargesPatientOP);
const db::ProcedureRegistrar kAddInfo("Medicare..MedicRep_AddInfo_Part34", &addInfoPart34);
const db::ProcedureRegistrar kLedger("Medicare..MedicRep_ClaimLedger", &claimLedger);
const db::ProcedureRegistrar kLogBookRows("Medicare..MedicRep_LogBookRows", &logBookRows);
const db::ProcedureRegistrar kPaymentsOfPeriod("Medicare..MedicRep_PaymentsOfPeriod", &paymentsOfPeriod);
const db::ProcedureRegistrar kLedgerByYear("Medicare..MedicRep_ClaimLedgerByYear", &claimLedgerByYear);
const db::ProcedureRegistrar kDoctorsReceivable("Medicare..MedicRep_DoctorsReceivable", &doctorsReceivable);
const db::ProcedureRegistrar kSOAInfo("Medicare..Medic_GetPatientInfoForSOA", &patientInfoForSOA);
const db::ProcedureRegistrar kLogBook("Medicare..MedicRep_LogBook", &logBook);
const db::ProcedureRegistrar kLabLogBook("Medicare..MedicRep_LabLogBook",
                                         [](Connection &c, const QVariantList &a) { return examLogBook(c, a, "MedicRep_LabLogBook", QStringLiteral("L"), QStringLiteral("LB")); });
const db::ProcedureRegistrar kXrayLogBook("Medicare..MedicRep_XrayLogBook",
                                          [](Connection &c, const QVariantList &a) { return examLogBook(c, a, "MedicRep_XrayLogBook", QStringLiteral("X"), QStringLiteral("XR")); });
const db::ProcedureRegistrar kOrLogBook("Medicare..MedicRep_OrLogBook",
                                        [](Connection &c, const QVariantList &a) { return examLogBook(c, a, "MedicRep_OrLogBook", QStringLiteral("O"), QStringLiteral("OR")); });
const db::ProcedureRegistrar kDelLab("Medicare..MedicRep_DeleteLabLogBook", [](Connection &c, const QVariantList &a) { return deleteLogBook(c, a, QStringLiteral("L")); });
const db::ProcedureRegistrar kDelXray("Medicare..MedicRep_DeleteXrayLogBook", [](Connection &c, const QVariantList &a) { return deleteLogBook(c, a, QStringLiteral("X")); });
const db::ProcedureRegistrar kUnder("Medicare..MedicRep_GetUnderPaid", [](Connection &c, const QVariantList &a) { return paymentStatusRows(c, a, 1, "MedicRep_GetUnderPaid"); });
const db::ProcedureRegistrar kOver("Medicare..MedicRep_GetOverPaid", [](Connection &c, const QVariantList &a) { return paymentStatusRows(c, a, 2, "MedicRep_GetOverPaid"); });
const db::ProcedureRegistrar kFully("Medicare..MedicRep_GetFullyPaid", [](Connection &c, const QVariantList &a) { return paymentStatusRows(c, a, 3, "MedicRep_GetFullyPaid"); });
const db::ProcedureRegistrar kUnpaid("Medicare..MedicRep_GetUnPaid", [](Connection &c, const QVariantList &a) { return paymentStatusRows(c, a, 4, "MedicRep_GetUnPaid"); });
const db::ProcedureRegistrar kDelUnder("Medicare..MedicRep_DeleteUnderPaid", &deleteUnderPaid);
const db::ProcedureRegistrar kDaily("Medicare..MedicRep_DailyMedicare", [](Connection &c, const QVariantList &a) { return dailyMedicare(c, a, QStringLiteral("D"), "MedicRep_DailyMedicare"); });
const db::ProcedureRegistrar kDailyActual("Medicare..MedicRep_DailyMedicareActual",
                                          [](Connection &c, const QVariantList &a) { return dailyMedicare(c, a, QStringLiteral("A"), "MedicRep_DailyMedicareActual"); });
const db::ProcedureRegistrar kDelDaily("Medicare..MedicRep_DeleteDailyMedicare", &deleteDailyMedicare);

} // namespace
