/*
 * Decides whether a claim's charges are the computation's or claim form 2's own, and keeps the
 * stored copies equal. computedCharges makes the decision; readClaimForm lays its figures over the
 * stored rows a to d, then settles row e, and hospitalPart totals the result. Around a save the
 * order matters: changesOnClaimForm has to be asked before the computation's row is written, since
 * afterwards the claim already follows it and no change is reported, while
 * claimFormFollowsComputation has to come after, because it copies from the stored row.
 */
#include "platform/suite/ChargeHomes.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/suite/OutsideHomes.h"

#include <QStringList>

namespace suite::charge_homes {

namespace {

// The columns of the four categories in each home: actual, PhilHealth's (the hospital claim),
// the patient's.
const char *const kComputation[3][4] = {{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"},
                                         {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"},
                                         {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"}};
// The first index is in the same order as in kComputation, and the loops pair it with arrays of
// pointers in that order. The names differ between the tables (ActualDrugs here, ActualDrug
// there), so one can't stand in for the other.
const char *const kClaimForm[3][5] = {{"ActualRoomBoard", "ActualDrugs", "ActualOthers", "ActualOR", "ActualOutside"},
                                       {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR", "MedOutside"},
                                       {"PatientRoomBoard", "PatientDrugs", "PatientOthers", "PatientOR", "PatientOutside"}};

// A direct filer's claim number ends in an upper-case "D" (as the database's HospitalPart tells it).
bool directFiler(const QString &idNum)
{
    // Case matters: "123D" is a direct filer's number, "123d" is not.
    const QString id = idNum.trimmed();
    return !id.isEmpty() && id.back() == QLatin1Char('D');
}

std::optional<ClaimFormCharges> storedClaimForm(db::Connection &c, const QString &id)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedClaim WHERE IDNum = ?"), {id});
    // No row is kept apart from a row of zeroes, so changesOnClaimForm and
    // claimFormFollowsComputation can stop when there is nothing to replace. outsideInCharges
    // keeps its default here; readClaimForm settles it.
    if (rs.isEmpty())
        return std::nullopt;
    ClaimFormCharges out;
    std::array<Money, 5> *columns[3] = {&out.actual, &out.hospital, &out.patient};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 5; ++k)
            (*columns[s])[size_t(k)] = rs.money(QString::fromLatin1(kClaimForm[s][k]));
    return out;
}

} // namespace

const std::array<QString, 4> &categoryNames()
{
    static const std::array<QString, 4> names{QStringLiteral("room and board"), QStringLiteral("drugs and medicines"),
                                              QStringLiteral("X-ray, laboratory and others"), QStringLiteral("operating room")};
    return names;
}

bool followsComputation(db::Connection &c, const QString &idNum) { return computedCharges(c, idNum).has_value(); }

std::optional<ComputedAmounts> computedCharges(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // Tested before the query, so a computation row stored under a direct filer's number would
    // still be ignored.
    if (directFiler(id))
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    ComputedAmounts out;
    db::calls::CategoryAmounts *columns[3] = {&out.actual, &out.philHealth, &out.patient};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k)
            (*columns[s])[size_t(k)] = rs.money(QString::fromLatin1(kComputation[s][k]));
    // A row that holds none of the charges (the case type or case rates alone) computed nothing.
    if (out == ComputedAmounts{})
        return std::nullopt;
    return out;
}

std::optional<ClaimFormCharges> readClaimForm(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    std::optional<ClaimFormCharges> out = storedClaimForm(c, id);
    const std::optional<ComputedAmounts> computed = computedCharges(c, id);
    if (!out && !computed)
        return out;
    // A computed claim without a stored claim form 2 starts from zeroes: rows a to d are filled
    // below and row e stays at 0.00.
    if (!out)
        out = ClaimFormCharges{};
    if (computed)
        for (size_t k = 0; k < 4; ++k) {
            out->actual[k] = computed->actual[k];
            out->hospital[k] = computed->philHealth[k];
            out->patient[k] = computed->patient[k];
        }
    // Row e by its one rule: under a case rate PhilHealth pays no part of it; on the forms where it
    // is the purchases made outside, neither, and no total of the charges holds it.
    const bool rowE = !(out->actual[4].isZero() && out->hospital[4].isZero() && out->patient[4].isZero());
    // A row e of zeroes skips the lookup and leaves the flag true, which changes no total because
    // only 0.00 is added.
    out->outsideInCharges = !rowE || outside_homes::inCharges(c, id);
    outside_homes::Outside e{out->actual[4], out->hospital[4], out->patient[4], Money()};
    // The case rate is looked up only for a row e that is not zero and counts in the charges, as
    // && stops at the first false part.
    e = outside_homes::asRead(e, rowE && out->outsideInCharges && !outside_homes::caseRateOf(c, id).isEmpty(), out->outsideInCharges);
    // Only the hospital's and patient's parts are taken back; row e's actual charge stays as
    // stored.
    out->hospital[4] = e.hospital;
    out->patient[4] = e.patient;
    return out;
}

Money hospitalPart(db::Connection &c, const QString &idNum)
{
    const std::optional<ClaimFormCharges> rows = readClaimForm(c, idNum);
    // For example, hospital parts of 1000, 500, 300 and 200 with a row e of 150 give 2150 where
    // row e counts in the charges, and 2000 where it doesn't.
    return rows ? rows->totalHospital() : Money();
}

QVector<ChargeChange> changesOnClaimForm(db::Connection &c, const QString &idNum, const ComputedAmounts &computed)
{
    const QString id = idNum.trimmed();
    QVector<ChargeChange> out;
    // A computation that holds no charges (the case type or case rates alone) computes nothing:
    // claim form 2's rows stay its own, and nothing is replaced.
    if (directFiler(id) || computed == ComputedAmounts{} || followsComputation(c, id))
        return out;
    const std::optional<ClaimFormCharges> own = storedClaimForm(c, id);
    if (!own)
        return out;
    for (size_t k = 0; k < 4; ++k) {
        // Filled by position, so the order has to stay that of ChargeChange's fields: category,
        // the three figures before, the three after.
        const ChargeChange change{int(k),
                                  own->actual[k],
                                  own->hospital[k],
                                  own->patient[k],
                                  computed.actual[k],
                                  computed.philHealth[k],
                                  computed.patient[k]};
        // A row left at 0.00 holds nothing the clerk entered.
        const bool entered = !(change.actualBefore.isZero() && change.hospitalBefore.isZero() && change.patientBefore.isZero());
        // One differing figure is enough. Stored 500, 300, 200 against computed 500, 350, 150 is
        // reported; stored 0, 0, 0 is not, whatever was computed.
        if (entered && (change.actualBefore != change.actualAfter || change.hospitalBefore != change.hospitalAfter || change.patientBefore != change.patientAfter))
            out << change;
    }
    return out;
}

QString changesQuestion(const QVector<ChargeChange> &changes)
{
    if (changes.isEmpty())
        return {};
    // Takes the hospital part before the actual charge, unlike ChargeChange, which has the actual
    // first. All three are Money, so a swapped argument would compile and misstate the amounts to
    // the clerk.
    const auto figures = [](Money hospital, Money actual, Money patient) {
        return QStringLiteral("%1 of %2 (patient %3)").arg(hospital.display(), actual.display(), patient.display());
    };
    QStringList lines;
    for (const ChargeChange &ch : changes)
        lines << QStringLiteral("%1: hospital claim %2 on claim form 2, PhilHealth %3 on this computation")
                     .arg(categoryNames()[size_t(ch.category)], figures(ch.hospitalBefore, ch.actualBefore, ch.patientBefore),
                          figures(ch.hospitalAfter, ch.actualAfter, ch.patientAfter));
    return QStringLiteral("Claim form 2 holds charges of its own, which this computation replaces (once the claim is computed, claim form 2's "
                          "rows a to d are its computation's):\n\n%1\n\nSave this computation and claim form 2 alike?\n\nYes saves both alike; No saves "
                          "nothing, neither this computation nor claim form 2.")
        .arg(lines.join(QLatin1Char('\n')));
}

void claimFormFollowsComputation(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const std::optional<ComputedAmounts> computed = computedCharges(c, id);
    const std::optional<ClaimFormCharges> stored = storedClaimForm(c, id);
    if (!computed || !stored)
        return;
    // All twelve figures are compared first, so a claim already in line is not written again.
    bool same = true;
    for (size_t k = 0; k < 4; ++k)
        same = same && stored->actual[k] == computed->actual[k] && stored->hospital[k] == computed->philHealth[k] && stored->patient[k] == computed->patient[k];
    if (same)
        return;
    QStringList sets;
    QVariantList values;
    const db::calls::CategoryAmounts *columns[3] = {&computed->actual, &computed->philHealth, &computed->patient};
    // Columns and values are gathered in one pass so that each placeholder meets its own figure.
    // The inner loop ends at 4, which leaves row e's columns out of the update.
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k) {
            sets << QStringLiteral("%1 = ?").arg(QLatin1String(kClaimForm[s][k]));
            values << (*columns[s])[size_t(k)].toVariant();
        }
    // The claim number goes last because its placeholder, in the WHERE, follows all those of the
    // SET.
    values << id;
    c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET %1 WHERE IDNum = ?").arg(sets.join(QStringLiteral(", "))), values);
}

} // namespace suite::charge_homes
