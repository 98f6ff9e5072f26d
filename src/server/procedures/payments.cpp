// Stored procedures of the insurer payments: a claim's payments against official receipts, the
// doctors' fee payments under a receipt and the refund voucher of a claim.
//
// A claim's payments are numbered by PaymentOrder, drawn here under the claim's lock (a PostgreSQL
// row and advisory lock, SQLite's write lock) so that two workstations posting on one claim get
// distinct orders.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/LoadedRows.h"
#include "platform/db/Procedures.h"
#include "platform/db/RowLock.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/DayReReceipt.h"
#include "shared/lookups/ReceiptLeft.h"

namespace {
using db::argMoney;
using db::argText;
using db::Connection;
using db::Recordset;

QVariant dateValue(const QDateTime &d) { return d.isValid() ? QVariant(d) : QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))); }

bool isDate(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return true;
    return v.toString().contains(QLatin1Char('/')) || v.toString().contains(QLatin1Char('-')) ? db::toDateTime(v).isValid() : false;
}

// Whether an argument was sent as a number (not a text).
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Insert: (claim, net, receipt, tax, date, user) at every site but HUQ; (claim, net, date,
// receipt, user, tax) at site HUQ, told apart by where the date stands. Answers the new row's
// PaymentOrder.
Recordset insertPayment(Connection &c, const QVariantList &a)
{
    const bool huqOrder = isDate(a.value(2)) && !isDate(a.value(4));
    const QString id = argText(a, 0).trimmed();
    const shared::Money net = argMoney(a, 1);
    const QString receipt = (huqOrder ? argText(a, 3) : argText(a, 2)).trimmed();
    const shared::Money tax = huqOrder ? argMoney(a, 5) : argMoney(a, 3);
    const QDateTime paid = db::toDateTime(huqOrder ? a.value(2) : a.value(4));
    const QString user = huqOrder ? argText(a, 4) : argText(a, 5);
    if (id.isEmpty())
        throw db::Error(QStringLiteral("A payment needs a claim."));
    int order = 0;
    c.transaction([&] {
        suite::lockClaimForSave(c, id);
        order = c.scalar(QStringLiteral("SELECT COALESCE(MAX(PaymentOrder), 0) + 1 FROM Medicare..tbMedPayment WHERE IDNum = ?"), {id}).toInt();
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax, UserID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {id, order, receipt, dateValue(paid), net.toVariant(), tax.toVariant(), user});
    });
    Recordset rs(QStringList{QStringLiteral("PaymentOrder")});
    rs.addRow({order});
    return rs;
}

// Edit of the row named by claim and payment order: new net amount, date and receipt.
//  7 values (single-claim screen): claim, net, date, receipt, receipt before, user, order;
//  8 values with the tax last (single-claim screen at site HUQ): the same, then the tax as typed;
//  8 values with the tax fifth (batch screen, which sends the tax as a number): claim, net, date,
//    receipt, tax, receipt before, user, order.
Recordset editPayment(Connection &c, const QVariantList &a)
{
    const bool batch = a.size() >= 8 && isNumber(a.value(4));
    const QString id = argText(a, 0).trimmed();
    const QDateTime paid = db::toDateTime(a.value(2));
    const QString receipt = argText(a, 3).trimmed();
    const QString user = batch ? argText(a, 6) : argText(a, 5);
    const int order = (batch ? argText(a, 7) : argText(a, 6)).trimmed().toInt();
    const Recordset stored = c.open(QStringLiteral("SELECT Amount, ORNumber, DatePaid, Tax FROM Medicare..tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
                                    {id, order});
    const bool taxGiven = a.size() >= 8;
    const shared::Money tax = taxGiven ? (batch ? argMoney(a, 4) : argMoney(a, 7)) : shared::Money();
    // The payment saved again as stored keeps who posted it and its time of day.
    const bool sameDay = paid.isValid() && stored.toDateTime(QStringLiteral("DatePaid")).date() == paid.date();
    const bool edited = stored.isEmpty() || stored.money(QStringLiteral("Amount")) != argMoney(a, 1)
                        || stored.text(QStringLiteral("ORNumber")).trimmed() != receipt || (paid.isValid() && !sameDay)
                        || (taxGiven && stored.money(QStringLiteral("Tax")) != tax);
    QString sql = QStringLiteral("UPDATE Medicare..tbMedPayment SET Amount = ?, ORNumber = ?");
    QVariantList values{argMoney(a, 1).toVariant(), receipt};
    if (edited) {
        sql += QStringLiteral(", UserID = ?");
        values << user;
    }
    if (paid.isValid() && !sameDay) {
        sql += QStringLiteral(", DatePaid = ?");
        values << paid;
    }
    if (taxGiven) {
        sql += QStringLiteral(", Tax = ?");
        values << tax.toVariant();
    }
    sql += QStringLiteral(" WHERE IDNum = ? AND PaymentOrder = ?");
    values << id << order;
    if (c.execute(sql, values) == 0)
        throw db::Error(QStringLiteral("No payment %1 of claim %2 was found.").arg(order).arg(id));
    return {};
}

// Every payment dated on the given day (any claim) takes the receipt, under its one number as the
// cashier's look-up spells it (shared::cashierReceipt: "7005" is OR7005). The claim's doctors'
// payments under a receipt its payments leave go with them (PhilHealth paid them with the
// hospital's part, under one receipt: shared/Receivables.h), unless a payment of the claim of
// another day stays under it. They may take no more than is left of the receipt
// (shared/lookups/ReceiptLeft.h): its amount is the third argument when the caller sends it (the
// receipt as the payment window found it), else the cashier's; a receipt that no cashier's table
// holds has nothing left. Refused, nothing moves.
Recordset updateAllPaymentsWithOR(Connection &c, const QVariantList &a)
{
    const QDateTime day = db::toDateTime(a.value(0));
    if (!day.isValid())
        throw db::Error(QStringLiteral("The payment date %1 is not a date.").arg(argText(a, 0)));
    const QDateTime from(day.date(), QTime(0, 0));
    QString receipt = argText(a, 1).trimmed();
    shared::HospitalSettings hospital;
    shared::LoadHospitalSettings(c, hospital);
    shared::LoadHospitalInfo(c, hospital);
    const std::optional<shared::CashierReceipt> found = shared::cashierReceipt(c, hospital.ClientName, hospital.HospitalAccountNum, receipt);
    if (found)
        receipt = found->number;
    shared::Money amount = found ? found->amount : shared::Money();
    if (a.size() > 2 && !argText(a, 2).trimmed().isEmpty())
        amount = argMoney(a, 2);
    c.transaction([&] {
        db::lockKey(c, db::lockKeyOf(shared::dayReReceiptLock())); // no doctor's payment written while it moves them
        const shared::ReceiptCharge charge(c, receipt, amount);
        // What moves, read as the question that asked about it reads it; refused naming it all when
        // it would take more than is left of the receipt.
        const QVector<shared::DayMove> moves = shared::dayReReceiptMoves(c, day.date(), receipt);
        shared::Money taken;
        for (const shared::DayMove &m : moves)
            taken += m.taken();
        const shared::Money left = amount - shared::receiptCarried(c, receipt);
        if (taken.isPositive() && taken > left)
            throw shared::ReceiptOverdrawnError(shared::dayReReceiptRefusal(day.date(), receipt, amount, left, moves));
        // A case-rate payment whose tax counts its doctors' payments is not parted from them above
        // what was paid under either receipt.
        QVector<QPair<QString, QString>> taxed;
        for (const shared::DayMove &m : moves)
            taxed << QPair<QString, QString>{m.idNum, m.from} << QPair<QString, QString>{m.idNum, receipt};
        const shared::TaxedPaymentsCheck figures(c, taxed);
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPayment SET ORNumber = ? WHERE DatePaid >= ? AND DatePaid < ?"), {receipt, from, from.addDays(1)});
        for (const shared::DayMove &m : moves)
            if (m.doctorsGo)
                c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET ornumber = ? WHERE IDNum = ? AND ornumber = ?"), {receipt, m.idNum, m.from});
        charge.check();
        try {
            figures.check();
        } catch (const shared::PaymentFiguresError &e) {
            throw shared::PaymentFiguresError(shared::dayReReceiptFiguresRefusal(c, day.date(), receipt, e.message(), moves));
        }
    });
    return {};
}

// The claim's payments under a receipt go.
Recordset deletePayments(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?"), {argText(a, 0).trimmed(), argText(a, 1)});
    return {};
}

// The doctors of a claim with what each was paid under the receipt: DoctorID, Doctor, Amount,
// Payment, VAT, TaxablePF, TaxRate, WTax, NET. A doctor not paid under that receipt shows zeros.
Recordset doctorListPatient(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    const QString search = argText(a, 2).trimmed();
    const QString receipt = argText(a, 3).trimmed();
    const Recordset rows = c.open(QStringLiteral("SELECT m.DocCode, COALESCE(NULLIF(TRIM(m.DoctorName), ''), "
                                                 "TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, ''))) AS Doctor, "
                                                 "COALESCE(m.MedicarePF, 0) AS Amount, COALESCE(m.ornumber, '') AS ornumber, "
                                                 "COALESCE(m.Payment, 0) AS Payment, COALESCE(m.VAT, 0) AS VAT, COALESCE(m.TaxablePF, 0) AS TaxablePF, "
                                                 "COALESCE(m.TaxRate, 0) AS TaxRate, COALESCE(m.WTax, 0) AS WTax, COALESCE(m.Net, 0) AS Net "
                                                 "FROM Medicare..tbMedDoctors m LEFT JOIN Build_File..tbcoDoctor d ON d.DoctorID = DoctorFileCode(m.DocCode) "
                                                 "WHERE m.IDNum = ? ORDER BY m.OrderNum, m.DocType"),
                                  {id});
    Recordset out(QStringList{QStringLiteral("DoctorID"), QStringLiteral("Doctor"), QStringLiteral("Amount"), QStringLiteral("Payment"),
                              QStringLiteral("VAT"), QStringLiteral("TaxablePF"), QStringLiteral("TaxRate"), QStringLiteral("WTax"),
                              QStringLiteral("NET")});
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString doctor = rows.valueAt(r, 1).toString();
        if (!search.isEmpty() && !doctor.contains(search, Qt::CaseInsensitive))
            continue;
        const bool paidHere = !receipt.isEmpty() && rows.valueAt(r, 3).toString().trimmed() == receipt;
        auto amount = [&](int col) { return paidHere ? shared::Money::fromVariant(rows.valueAt(r, col)).toVariant() : shared::Money().toVariant(); };
        out.addRow({rows.valueAt(r, 0).toString(), doctor, shared::Money::fromVariant(rows.valueAt(r, 2)).toVariant(), amount(4), amount(5), amount(6),
                    paidHere ? rows.valueAt(r, 7).toDouble() : 0.0, amount(8), amount(9)});
    }
    return out;
}

// A doctor's fee payment as the fee ledger of site YOKRA keeps it: the doctor row takes the
// payment and receipt (already written by the caller's update; repeated so the call stands alone).
Recordset saveDoctorPFPayment(Connection &c, const QVariantList &a)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET Payment = ?, ornumber = ? WHERE IDNum = ? AND DocCode = ?"),
              {argMoney(a, 3).toVariant(), argText(a, 4).trimmed(), argText(a, 0).trimmed(), argText(a, 1).trimmed()});
    return {};
}

// The refund voucher of a claim: replaces the claim's earlier one.
Recordset insertPettyCash(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    if (id.isEmpty())
        throw db::Error(QStringLiteral("A petty cash voucher needs a claim."));
    const QDateTime paid = db::toDateTime(argText(a, 2).trimmed());
    if (!paid.isValid())
        throw db::Error(QStringLiteral("The voucher's date %1 is not a date.").arg(argText(a, 2)));
    c.transaction([&] {
        suite::lockClaimForSave(c, id);
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedPettyCash WHERE IDNum = ?"), {id});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPettyCash (IDNum, ORNumber, DatePaid, PaymentFor, Entry, EntryDate) VALUES (?, ?, ?, ?, ?, ?)"),
                  {id, argText(a, 1).trimmed(), paid, argText(a, 3).trimmed(), argText(a, 4).trimmed(), c.serverNow()});
    });
    return {};
}

Recordset getPettyCash(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT DatePaid, ORNumber, PaymentFor, Entry FROM Medicare..tbMedPettyCash WHERE IDNum = ?"),
                  {argText(a, 0).trimmed()});
}

// The refund record of an over-paid claim: (claim, 0/1, date, amount, voucher, debit memo,
// doctors' amount).
Recordset updatePaymentRefund(Connection &c, const QVariantList &a)
{
    const QDateTime date = db::toDateTime(a.value(2));
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isRefunded = ?, RefundDate = ?, TotalRefunded = ?, VoucherNum = ?, DebitMemo = ?, "
                             "DoctorRefunded = ? WHERE IDNum = ?"),
              {argText(a, 1).trimmed() == QLatin1String("1") ? 1 : 0, dateValue(date), argMoney(a, 3).toVariant(), argText(a, 4).trimmed(),
               argText(a, 5).trimmed(), argMoney(a, 6).toVariant(), argText(a, 0).trimmed()});
    return {};
}

// The underpayment letter of a claim: (claim, text, user); replaces the claim's earlier letter.
Recordset saveLetterUnderPayment(Connection &c, const QVariantList &a)
{
    const QString id = argText(a, 0).trimmed();
    if (id.isEmpty())
        throw db::Error(QStringLiteral("An underpayment letter needs a claim."));
    c.transaction([&] {
        suite::lockClaimForSave(c, id);
        c.execute(QStringLiteral("DELETE FROM Medicare..tbMedLetterOfUnderpaid WHERE Idnum = ?"), {id});
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLetterOfUnderpaid (Idnum, Document, UserID, EntryDate) VALUES (?, ?, ?, ?)"),
                  {id, argText(a, 1), argText(a, 2), c.serverNow()});
    });
    return {};
}

const db::ProcedureRegistrar r1("Medicare..Medic_InsertPayment", &insertPayment);
const db::ProcedureRegistrar r2("Medicare..Medic_EditPayment", &editPayment);
const db::ProcedureRegistrar r3("Medicare..Medic_UpdateAllPaymentsWithOR", &updateAllPaymentsWithOR);
const db::ProcedureRegistrar r4("Medicare..Medic_DeletePayments", &deletePayments);
const db::ProcedureRegistrar r5("Medicare..Medic_DoctorList_Patient", &doctorListPatient);
const db::ProcedureRegistrar r6("Medicare..Medic_SaveDoctorPFPayment", &saveDoctorPFPayment);
const db::ProcedureRegistrar r7("Medicare..Medic_InsertPettyCash", &insertPettyCash);
const db::ProcedureRegistrar r8("Medicare..Medic_GetPettycash", &getPettyCash);
const db::ProcedureRegistrar r10("Medicare..Medic_UpdatePaymentRefund", &updatePaymentRefund);
const db::ProcedureRegistrar r11("Medicare..Medic_SaveLetterUnderPayment", &saveLetterUnderPayment);

} // namespace
