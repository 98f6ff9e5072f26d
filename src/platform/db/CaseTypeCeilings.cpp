/*
 * Limits what PhilHealth pays per charge category and divides a package's net amount over the
 * categories. For the ceilings, newRatesSchedule reads the schedule in force on a date,
 * applyCaseTypeCeilings settles the O.R. rate, through orRateByRuv where an RUV applies, and
 * loadTempAmounts writes the capped amounts into the rows. Packages take a separate path:
 * packageAmounts reads the figures and packageShares returns one share per row, leaving the rows
 * unchanged.
 */
#include "platform/db/CaseTypeCeilings.h"

#include "platform/db/CaseRateSpread.h"
#include "platform/db/Connection.h"
#include "platform/db/NewRates.h"

namespace shared {

namespace {
// The caller must have checked that caseIndex is 0 to 3, because it indexes orRates here.
Money ceilingOf(ComputeCategory c, const CaseTypeRates &rates, const CaseTypeInput &in)
{
    switch (c) {
    case ComputeCategory::RoomBoard:
        return rates.roomPerDay.times(in.days);
    case ComputeCategory::Drugs:
        return rates.drugs;
    case ComputeCategory::Others:
        return rates.others;
    case ComputeCategory::OperatingRoom:
        // With an RUV shown but no band found, the ceiling is 0.00; the schedule's own O.R. rate
        // is not used instead.
        if (in.ruvShown)
            return in.orByRuv.value_or(Money());
        return rates.orRates[in.caseIndex];
    }
    return {};
}

QString mdy(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
} // namespace

void loadTempAmounts(QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CaseTypeInput &in)
{
    for (ComputeRow &row : rows) {
        const bool room = row.category == ComputeCategory::RoomBoard;
        if (in.roomOnly && !room)
            continue;
        // Where no ceiling applies, the row keeps the PhilHealth amount it came with, which is
        // still capped below.
        if (in.caseIndex >= 0 && in.caseIndex <= 3 && (row.category != ComputeCategory::OperatingRoom || rates.orRatesCount > 0 || in.orWithoutRows))
            row.philHealth = ceilingOf(row.category, rates, in);
        // Three days at 1,100.00 give a ceiling of 3,300.00; with actual at 2,500.00 and actualHB
        // at 2,800.00, PhilHealth gets 2,500.00 and the patient 300.00.
        if (row.actual < row.philHealth)
            row.philHealth = row.actual;
        row.patient = row.actualHB - row.philHealth;
    }
}

QString caseTypeLetter(int caseIndex)
{
    static const char *const letters[] = {"O", "I", "C", "D"};
    return caseIndex >= 0 && caseIndex < 4 ? QString::fromLatin1(letters[caseIndex]) : QString();
}

int caseTypeIndex(const QString &letter)
{
    for (int i = 0; i < 4; ++i)
        if (letter.trimmed() == caseTypeLetter(i))
            return i;
    return -1;
}

std::optional<CaseTypeRates> newRatesSchedule(db::Connection &c, int caseIndex, int memberType, const QDateTime &ratesDate)
{
    const QString letter = caseIndex >= 0 ? caseTypeLetter(caseIndex) : QStringLiteral("O");
    // The end of the day is used so that a schedule applied at any hour of that date counts.
    const QVariant applied = c.scalar(QStringLiteral("SELECT MAX(AppliedDate) FROM Medicare..tbMedNewRates WHERE AppliedDate <= ?"),
                                      {QDateTime(ratesDate.date(), QTime(23, 59, 59))});
    if (applied.isNull() || !ratesDate.isValid())
        return std::nullopt;
    const QDateTime appliedDate = db::toDateTime(applied);
    // The program's one benefit schedule: the ceilings, the O.R. row count (kept from an earlier
    // load when this member type has none) and the four RUV bands.
    QString type = QString::number(memberType);
    clsNewRates &schedule = NewRates();
    if (!schedule.LoadNewRates(letter, type, mdy(appliedDate)))
        return std::nullopt;
    CaseTypeRates r{schedule.RoomandBoardRates(), schedule.DrugRates(), schedule.OtherRates(), schedule.ORRatesCount(), {}, {}};
    // The schedule's own date, not the claim's, later bounds the RUV band lookup.
    r.orBandsDate = appliedDate.date();
    // ORRates counts from 1 and orRates from 0, so case index 2 reads band 3.
    for (int b = 0; b < 4; ++b)
        r.orRates[b] = schedule.ORRates(b + 1);
    return r;
}

std::optional<Money> orRateByRuv(db::Connection &c, const QString &type, const QString &ruv, const QDate &bandsDate)
{
    // The band of the latest schedule on or before the date, however the bands are stored.
    if (!bandsDate.isValid())
        return std::nullopt;
    const db::Recordset orRow =
        c.open(QStringLiteral("SELECT RUVRate FROM Medicare..tbMedNewORRates WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV AND AppliedDate <= ? "
                              "ORDER BY AppliedDate DESC LIMIT 1"),
               {type, leadingNumber(ruv), QDateTime(bandsDate, QTime(23, 59, 59))});
    if (orRow.isEmpty())
        return std::nullopt;
    return orRow.money(QStringLiteral("RUVRate"));
}

void applyCaseTypeCeilings(db::Connection &c, QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CeilingsClaim &claim, bool roomOnly)
{
    const bool in = claim.inPatient;
    // In-patient, an RUV counts as shown when the claim has one; out-patient, when the schedule
    // has O.R. rates. The last flag lets an out-patient O.R. row be rewritten even when there are
    // none.
    CaseTypeInput input{claim.caseIndex, claim.days, roomOnly, in ? !claim.ruv.trimmed().isEmpty() : rates.orRatesCount > 0, std::nullopt, !in};
    // In-patient types run from 1, so case index 2 looks under type 3; out-patient uses type 1
    // whatever the index.
    if (input.ruvShown && claim.caseIndex >= 0)
        input.orByRuv = orRateByRuv(c, in ? QString::number(claim.caseIndex + 1) : QStringLiteral("1"), claim.ruv, rates.orBandsDate);
    loadTempAmounts(rows, rates, input);
}

PackageAmounts packageAmounts(db::Connection &c, const QString &packageId)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Amount,0) AS Amount, COALESCE(PF,0) AS PF, COALESCE(MedRoomBoard,0) AS MedRoomBoard, "
                                                   "COALESCE(MedDrugs,0) AS MedDrugs, COALESCE(MedOthers,0) AS MedOthers, COALESCE(MedOR,0) AS MedOR "
                                                   "FROM Medicare..tbMedPackage WHERE PackageID = ?"),
                                    {packageId.trimmed()});
    PackageAmounts p;
    if (rs.isEmpty())
        return p;
    p.found = true;
    p.net = rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"));
    // The order must follow the values of ComputeCategory, because packageShares uses the category
    // as its index into fixed.
    static const char *const columns[4] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
    for (int k = 0; k < 4; ++k)
        p.fixed[k] = rs.money(QString::fromLatin1(columns[k]));
    return p;
}

std::optional<QVector<Money>> packageShares(const QVector<ComputeRow> &rows, const PackageAmounts &package, bool inPatient, bool fixedWhenShort)
{
    QVector<Money> actual, fixed;
    for (const ComputeRow &r : rows) {
        actual << r.actualHB;
        fixed << package.fixed[int(r.category)];
    }
    const Money total = sum(actual);
    // The package's own split fits when no category gets more than its charges.
    const auto fixedFits = [&] {
        // One row over its charges rejects the whole split: a fixed 500.00 against 450.00 is
        // enough. Equal amounts fit.
        for (int r = 0; r < rows.size(); ++r)
            if (fixed[r] > actual[r] || fixed[r].isNegative())
                return false;
        return true;
    };
    // A net of 5,000.00 over charges of 4,200.00 takes this way out, before any spread is tried.
    if (!inPatient && fixedWhenShort && package.found && package.net > total)
        return fixed;
    // In-patient, GiveUp yields nullopt when no rounding adds up, which leads to the fallbacks
    // below. Out-patient settles the last centavos instead, so nullopt there means there were no
    // charges.
    if (const auto out = spreadCompensable(actual, package.net, false, inPatient ? SpreadEnd::GiveUp : SpreadEnd::SettleByRemainder))
        return out->shares;
    if (!inPatient)
        return std::nullopt;
    // Shares that never add up, or no charges to spread over: the package's own split where it
    // fits the charges; otherwise the spread settled to the centavo, never above a category's
    // charges (nothing without charges).
    if (fixedFits())
        return fixed;
    if (const auto settled = spreadCompensable(actual, package.net, false, SpreadEnd::SettleByRemainder))
        return settled->shares;
    // Reached only when the charges total zero, so every row gets 0.00.
    return QVector<Money>(rows.size());
}

} // namespace shared
