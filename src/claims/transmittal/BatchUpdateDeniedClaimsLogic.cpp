/*
 * Lists denied-claim candidates for a list code, keeps their ticks and sends the ticked ones to a
 * stored procedure. GetList fills rows_ for the screen and shown_ with each claim's denial and
 * payments at the same moment; batchUpdate hands the shown_ records of the ticked claims to
 * db::LoadedRows, which refuses the save when the stored state has moved on. The list code has to
 * be set before GetList, since it chooses both the rows and the procedure.
 */
#include "claims/transmittal/BatchUpdateDeniedClaimsLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Money.h"

namespace claims::transmittal {

// The result follows the order of idNums, and a claim without a transmittal date is left out of
// it. The two sums are subqueries because joining both payment tables would repeat each payment
// once per doctor row.
db::ShownRows BatchUpdateDeniedClaimsLogic::denialRecords(db::Connection &c, const QStringList &idNums)
{
    // One reading of every transmitted claim, kept for the ones asked.
    const db::Recordset rs = c.open(QStringLiteral(
        "SELECT t.IDNum, COALESCE(t.isDenied, 0) AS isDenied, COALESCE(t.ReasonDenied, '') AS ReasonDenied, "
        "(SELECT COALESCE(SUM(COALESCE(p.Amount, 0) + COALESCE(p.Tax, 0)), 0) FROM Medicare..tbMedPayment p WHERE p.IDNum = t.IDNum) AS Paid, "
        "(SELECT COALESCE(SUM(COALESCE(d.Payment, 0)), 0) FROM Medicare..tbMedDoctors d WHERE d.IDNum = t.IDNum) AS DoctorsPaid "
        "FROM Medicare..tbMedPatient t WHERE t.TransDate IS NOT NULL"));
    QHash<QString, db::ShownRecord> byKey;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        // Stored and asked numbers both pass through claimKey, so the lookup below compares like
        // with like.
        const QString key = claimKey(rs.valueAt(r, 0).toString());
        db::ShownRecord rec{key, {}};
        rec.add(QStringLiteral("its denial"), rs.valueAt(r, 1).toInt() != 0 ? QStringLiteral("denied") : QStringLiteral("not denied"))
            .add(QStringLiteral("the reason for denial"), rs.valueAt(r, 2).toString().trimmed())
            .add(QStringLiteral("the payments received"), shared::Money::fromVariant(rs.valueAt(r, 3)).display())
            .add(QStringLiteral("the doctors' payments"), shared::Money::fromVariant(rs.valueAt(r, 4)).display());
        byKey.insert(key, rec);
    }
    db::ShownRows rows;
    for (const QString &id : idNums)
        if (const auto it = byKey.constFind(claimKey(id)); it != byKey.constEnd())
            rows << *it;
    return rows;
}

bool BatchUpdateDeniedClaimsLogic::GetList()
{
    QVector<ListRow> fresh;
    // The list and its claims' denial and payments as they stand at one moment: what the update
    // is checked against.
    c_.readTransaction([&] {
        fresh = rowsOf(c_.call(QStringLiteral("Medicare..MedicRep_GetListofDeniedClaims"), {strtype_}));
        QStringList ids;
        for (const ListRow &row : std::as_const(fresh))
            ids << row.cell(AdmNo);
        shown_.clear();
        for (const db::ShownRecord &r : denialRecords(c_, ids))
            shown_.insert(r.key, r);
    });
    // The emptied cells include the mark, so no blank row counts as ticked and a later batchUpdate
    // sends nothing.
    if (fresh.isEmpty()) {
        for (ListRow &row : rows_)
            row.cells = QStringList(row.cells.size(), QString());
        return false;
    }
    rows_ = std::move(fresh);
    for (ListRow &row : rows_)
        row.set(Mark, QStringLiteral("0"));
    LoadInfo();
    return true;
}

void BatchUpdateDeniedClaimsLogic::LoadInfo()
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..MedicRep_GetTotalOfDeniedClaims"), {strtype_});
    // Without a totals row the labels keep their last texts.
    if (rs.RecordCount() == 0)
        return;
    auto amount = [&](const char *name) {
        const QVariant v = rs.valueAt(0, QString::fromLatin1(name));
        // A null total gives an empty label, not a zero amount.
        return v.isNull() ? QString() : shared::Money::fromVariant(v).display();
    };
    totals_.remaining = db::valueText(rs.valueAt(0, QStringLiteral("ctr")));
    totals_.claim = amount("Claim");
    totals_.payments = amount("Payments");
    totals_.balance = amount("Balance");
}

void BatchUpdateDeniedClaimsLogic::toggle(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].set(Mark, marked(row) ? QStringLiteral("0") : QStringLiteral("1"));
}

void BatchUpdateDeniedClaimsLogic::selectAll(bool on)
{
    for (ListRow &row : rows_)
        row.set(Mark, on ? QStringLiteral("1") : QStringLiteral("0"));
}

int BatchUpdateDeniedClaimsLogic::batchUpdate(const QString &cutOff)
{
    QString procedure;
    // Any other code leaves the procedure empty: nothing is sent, 0 is returned and the list is
    // still read again.
    if (strtype_ == QLatin1String("1") || strtype_ == QLatin1String("2"))
        procedure = QStringLiteral("Medicare..Medic_UpdatePaymentDenied");
    else if (strtype_ == QLatin1String("0"))
        procedure = QStringLiteral("Medicare..Medic_UpdatePDWithoutBreakDown");
    int sent = 0;
    if (!procedure.isEmpty()) {
        // The ticked claims, checked against their denial and payments as the list showed them.
        QStringList ids;
        db::ShownRows shown;
        for (int r = 0; r < rows_.size(); ++r) {
            if (!marked(r))
                continue;
            ids << rows_[r].cell(AdmNo);
            // The records are copied out of shown_ here, because GetList in the handler below
            // clears and refills it.
            if (const auto it = shown_.constFind(claimKey(ids.last())); it != shown_.constEnd())
                shown << *it;
        }
        db::LoadedRows check(ids.size() == 1 ? QStringLiteral("claim %1").arg(ids.first().trimmed()) : QStringLiteral("the ticked claims"),
                             QStringLiteral("Medicare..tbMedPatient"), [ids](db::Connection &c) { return denialRecords(c, ids); });
        check.note(shown);
        try {
            check.save(c_, [&] {
                // Counted from zero inside the body, so that running it again would not add to an
                // earlier count.
                sent = 0;
                for (const QString &id : std::as_const(ids)) {
                    c_.call(procedure, {id, 1, cutOff, employee_});
                    ++sent;
                }
            });
        } catch (const db::RowsChangedError &) {
            // The list as stored now; the ticks stay on the claims that did not change.
            GetList();
            // This has to follow GetList, which clears every mark. It compares the records from
            // before, shown, with the fresh ones in shown_; the rethrow then lets the caller tell
            // the user what changed.
            tickUnchanged(rows_, AdmNo, Mark, shown, shown_);
            throw;
        }
    }
    GetList();
    return sent;
}

} // namespace claims::transmittal
