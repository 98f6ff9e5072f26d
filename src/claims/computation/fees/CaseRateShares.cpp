// The doctors' shares of a case rate's professional fee when the computation's case rate changes.
#include "claims/computation/fees/DoctorsFees.h"

#include "platform/db/Connection.h"
#include "platform/db/DefaultConnection.h"
#include "platform/db/DoctorFee.h"

#include <algorithm>

namespace claims::computation::fees {

using shared::Money;
using shared::Rounding;

namespace {

// The doctor's actual fee claim form 2 keeps (entered there), none where it keeps none.
std::optional<Money> claimFormActual(const QString &claim, const QString &doctor)
{
    if (claim.trimmed().isEmpty() || doctor.trimmed().isEmpty())
        return std::nullopt;
    const Money kept = Money::fromVariant(db::requireDefaultConnection().scalar(
        QStringLiteral("SELECT COALESCE(SUM(actualPF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND COALESCE(DoctorFileCode(DocCode), TRIM(DocCode)) = "
                       "COALESCE(DoctorFileCode(?), ?)"),
        {claim.trimmed(), doctor.trimmed(), doctor.trimmed()}));
    return shared::actualFeeEntered(kept) ? std::optional<Money>(kept) : std::nullopt;
}

} // namespace

std::optional<Money> DoctorsFees::actualFeeOf(int row) const
{
    // an Actual fee the grid filled from the PhilHealth fee is none the clerk entered
    const bool copied = row < copiedActual_.size() && !copiedActual_[row].isEmpty() && cell(row, ColActual) == copiedActual_[row];
    const Money typed = copied ? Money() : Money::readOrZero(cell(row, ColActual), Rounding::HalfAway).rounded(2, Rounding::HalfAway);
    if (shared::actualFeeEntered(typed))
        return typed;
    return claimFormActual(host_.IdNum(), cell(row, ColCode));
}

QStringList DoctorsFees::caseRateChanged(int index, Money before, Money after)
{
    const bool shares = columns_.hasCaseShares();
    const int col = shares ? (index == 0 ? firstCaseCol() : index == 1 ? secondCaseCol() : -1) : (index < 0 ? int(ColPhilHealth) : -1);
    if (col < 0 || before == after)
        return {};
    QVector<int> rows;
    QVector<Money> held, was; // the shares the split weighs, and the column as it shows them
    QVector<std::optional<Money>> room; // the most the column may give the row: his actual fee less his other share
    Money total;
    for (int r = 1; r < grid_.Rows(); ++r) {
        if (cell(r, ColCode).trimmed().isEmpty())
            continue;
        const Money m = Money::readOrZero(cell(r, col), Rounding::HalfAway).rounded(2, Rounding::HalfAway);
        rows << r;
        held << m;
        was << m;
        total += m;
        std::optional<Money> cap = actualFeeOf(r);
        if (cap && shares) {
            const int other = col == firstCaseCol() ? secondCaseCol() : firstCaseCol();
            *cap = std::max(Money(), *cap - Money::readOrZero(cell(r, other), Rounding::HalfAway).rounded(2, Rounding::HalfAway));
        }
        room << cap;
    }
    const auto remembered = [&](int i) { return cell(rows[i], ColCode).trimmed().toUpper() + QLatin1Char('|') + QString::number(col); };
    if (total.isZero()) {
        // A case rate with a fee after one the doctors held nothing of: the split starts again,
        // from their shares before the fee went to 0.00 here, else from their actual fees.
        if (!after.isPositive())
            return {};
        bool anyRemembered = false;
        for (int i = 0; i < rows.size(); ++i)
            if (const auto it = beforeFacilityOnly_.constFind(remembered(i)); it != beforeFacilityOnly_.cend() && it->isPositive())
                anyRemembered = true;
        for (int i = 0; i < rows.size(); ++i) {
            if (anyRemembered)
                held[i] = beforeFacilityOnly_.value(remembered(i));
            else if (const std::optional<Money> actual = actualFeeOf(rows[i]))
                held[i] = *actual;
            total += held[i];
        }
        if (total.isZero())
            return {};
    } else if (!(total == before || total > after)) {
        return {};
    }
    if (after.isZero())
        for (int i = 0; i < rows.size(); ++i)
            beforeFacilityOnly_.insert(remembered(i), held[i]);
    else
        beforeFacilityOnly_.clear();
    // The new fee in the doctors' proportions, no doctor above his actual fee: what one cannot hold
    // goes to the others in their proportions while they have room, and the rest to nobody.
    QVector<Money> parts(rows.size());
    QVector<bool> full(rows.size(), false);
    Money left = after;
    for (;;) {
        QVector<Money> weights(rows.size());
        bool anyOpen = false;
        for (int i = 0; i < rows.size(); ++i)
            if (!full[i] && held[i].isPositive()) {
                weights[i] = held[i];
                anyOpen = true;
            }
        if (!anyOpen || !left.isPositive())
            break;
        const QVector<Money> add = left.split(weights);
        bool capped = false;
        left = Money();
        for (int i = 0; i < rows.size(); ++i) {
            parts[i] += add[i];
            if (room[i] && parts[i] > *room[i]) {
                left += parts[i] - *room[i];
                parts[i] = *room[i];
                full[i] = true;
                capped = true;
            }
        }
        if (!capped)
            break;
    }
    QStringList changed, capped, gotRest;
    for (int i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const QString name = cell(r, ColName).trimmed();
        const QString who = QStringLiteral("Dr. %1 (%2)").arg(name.isEmpty() ? cell(r, ColCode).trimmed() : name, cell(r, ColCode).trimmed());
        const Money fee = shares ? Money::readOrZero(cell(r, ColPhilHealth), Rounding::HalfAway) : was[i];
        setCell(r, col, parts[i].text());
        if (shares)
            setCell(r, ColPhilHealth, (Money::readOrZero(cell(r, firstCaseCol()), Rounding::HalfAway).rounded(2, Rounding::HalfAway)
                                       + Money::readOrZero(cell(r, secondCaseCol()), Rounding::HalfAway).rounded(2, Rounding::HalfAway))
                                          .text());
        const Money now = Money::readOrZero(cell(r, ColPhilHealth), Rounding::HalfAway);
        if (now != fee)
            changed << QStringLiteral("%1 %2 -> %3").arg(who, fee.display(), now.display());
        if (full[i])
            capped << QStringLiteral("%1 at his actual fee, %2").arg(who, actualFeeOf(r).value_or(Money()).display());
        else if (std::any_of(full.cbegin(), full.cend(), [](bool f) { return f; }) && held[i].isPositive())
            gotRest << who;
    }
    if (!capped.isEmpty()) {
        QString rest = QStringLiteral("No doctor gets more than his actual fee: %1.").arg(capped.join(QStringLiteral("; ")));
        if (!gotRest.isEmpty())
            rest += QStringLiteral(" The rest of his share went to %1, within their actual fees.").arg(gotRest.join(QStringLiteral(", ")));
        if (left.isPositive())
            rest += QStringLiteral(" %1 of the case rate's professional fee is unassigned: no doctor's actual fee holds it.").arg(left.display());
        changed << rest;
    }
    refreshTotal();
    return changed;
}

} // namespace claims::computation::fees
