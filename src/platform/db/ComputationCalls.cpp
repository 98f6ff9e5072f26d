/*
 * Flattens each call struct into a positional argument list and rebuilds it from one. Position is
 * the only link between the two directions, so a toArgs() and its fromArgs() must change together.
 * The claim computations share a block of twelve amounts at positions 2 to 13, written and read by
 * the same pair of helpers, and the fields after it are counted from 14. Two structs also have a
 * longer layout, recognised by the list's length alone, and the package forms append their extra
 * values to the list of the struct they contain. The case rates' result row is instead read by
 * column name.
 */
#include "platform/db/ComputationCalls.h"

#include "platform/db/Procedures.h"
#include "platform/db/Recordset.h"

namespace db::calls {

namespace {

// Twelve amounts from `first` on: actual, PhilHealth, patient, each room and board to O.R.
void addAmounts(QVariantList &a, const ComputedAmounts &m)
{
    // This order of sets must match the one in readAmounts(), or the shares would change places
    // without any error.
    for (const CategoryAmounts *set : {&m.actual, &m.philHealth, &m.patient})
        for (Money v : *set)
            a << v.plainText();
}
ComputedAmounts readAmounts(const QVariantList &a, int first)
{
    ComputedAmounts m;
    int i = first;
    // Pointers let the loop fill m itself. The index runs on across the sets: with first = 2,
    // actual takes 2 to 5, philHealth 6 to 9 and patient 10 to 13.
    for (CategoryAmounts *set : {&m.actual, &m.philHealth, &m.patient})
        for (Money &v : *set)
            v = argMoney(a, i++);
    return m;
}
// The four allowed amounts of the longer forms, after the twelve.
void addAllowed(QVariantList &a, const std::optional<CategoryAmounts> &allowed)
{
    // Adds nothing when the amounts are absent, so the list keeps its short form. A present set of
    // zeros still adds four values and makes the list long.
    if (allowed)
        for (Money v : *allowed)
            a << v.plainText();
}
CategoryAmounts readAllowed(const QVariantList &a, int first)
{
    return {argMoney(a, first), argMoney(a, first + 1), argMoney(a, first + 2), argMoney(a, first + 3)};
}
// Written without trailing zeros: 12.5 gives "12.5" and 30 gives "30".
QString ruvText(double ruv) { return QString::number(ruv); }
double readRuv(const QVariantList &a, int i) { return shared::leadingNumber(argText(a, i)); }

// The order matters twice: fromRecordset() picks names by index and toRecordset() pairs them with
// its values by position. Indexes 0 and 1 are the totals, then come three runs of four in
// CategoryAmounts order, starting at 2, 6 and 10.
const char *const kColumns[] = {"Amount",         "PF",        "MedRoomBoard",       "MedDrugs",       "MedOthers",       "MedOR",
                                "FirstMedRoomBoard", "FirstMedDrugs", "FirstMedOthers", "FirstMedOR", "SecondMedRoomBoard", "SecondMedDrugs",
                                "SecondMedOthers", "SecondMedOR"};

} // namespace

QVariantList SaveActualComputation::toArgs() const
{
    QVariantList a{idNum, hospNum};
    addAmounts(a, amounts);
    // Must stay between the amounts and the user: when present, the four values take 14 to 17 and
    // push userId from 14 to 18.
    addAllowed(a, allowed);
    a << userId << QString::number(filing) << QString::number(patientType) << ruvText(ruv) << rvs;
    return a;
}
SaveActualComputation SaveActualComputation::fromArgs(const QVariantList &a)
{
    // 2 leading texts + 12 amounts + 4 allowed + 5 trailing values = 23. The allowed amounts are
    // read from 14 but come last in the braces, because the struct declares them last.
    if (a.size() == 23)
        return {argText(a, 0), argText(a, 1), readAmounts(a, 2), argText(a, 18), argInt(a, 19), argInt(a, 20), readRuv(a, 21), argText(a, 22), readAllowed(a, 14)};
    // Any other length is read as the short form, and allowed keeps its default of no value.
    return {argText(a, 0), argText(a, 1), readAmounts(a, 2), argText(a, 14), argInt(a, 15), argInt(a, 16), readRuv(a, 17), argText(a, 18)};
}

QVariantList SaveActualComputationPackage::toArgs() const
{
    return computation.toArgs() + QVariantList{firstCaseRate.plainText(), secondCaseRate.plainText()};
}
SaveActualComputationPackage SaveActualComputationPackage::fromArgs(const QVariantList &a)
{
    // The two rates follow the 19 arguments of the short form. The whole list is handed on, and as
    // its 21 entries are not 23, the inner reader takes the short layout and ignores the last two.
    return {SaveActualComputation::fromArgs(a), argMoney(a, 19), argMoney(a, 20)};
}

QVariantList SaveDirectComputation::toArgs() const
{
    QVariantList a{idNum, hospNum};
    addAmounts(a, amounts);
    addAllowed(a, allowed);
    a << userId << ruvText(ruv) << rvs;
    return a;
}
SaveDirectComputation SaveDirectComputation::fromArgs(const QVariantList &a)
{
    // Here 21 means the long form: 2 + 12 + 4 + 3. The short form has 17, with userId at 14.
    if (a.size() == 21)
        return {argText(a, 0), argText(a, 1), readAmounts(a, 2), argText(a, 18), readRuv(a, 19), argText(a, 20), readAllowed(a, 14)};
    return {argText(a, 0), argText(a, 1), readAmounts(a, 2), argText(a, 14), readRuv(a, 15), argText(a, 16)};
}

QVariantList InsertDumpActual::toArgs() const
{
    QVariantList a{idNum, hospNum};
    addAmounts(a, amounts);
    // The code goes before the unit value here, the reverse of the two computations above.
    a << userId << caseType << rvs << ruvText(ruv);
    return a;
}
InsertDumpActual InsertDumpActual::fromArgs(const QVariantList &a)
{
    return {argText(a, 0), argText(a, 1), readAmounts(a, 2), argText(a, 14), argText(a, 15), argText(a, 16), readRuv(a, 17)};
}

// The fees go as toVariant() values, not as the plain texts used for the claim's amounts.
QVariantList InsertDumpDoctor::toArgs() const { return {idNum, userId, doctorId, doctorName, role, actual.toVariant(), philHealth.toVariant()}; }
InsertDumpDoctor InsertDumpDoctor::fromArgs(const QVariantList &a)
{
    return {argText(a, 0), argText(a, 1), argText(a, 2), argText(a, 3), argText(a, 4), argMoney(a, 5), argMoney(a, 6)};
}

QVariantList SaveCreditMemo::toArgs() const
{
    QVariantList a{idNum};
    for (Money v : amounts)
        a << v.plainText();
    a << number << userId;
    return a;
}
SaveCreditMemo SaveCreditMemo::fromArgs(const QVariantList &a)
{
    // The inner braces fill the four categories from 1 to 4, which leaves the number at 5 and the
    // user at 6.
    return {argText(a, 0), {argMoney(a, 1), argMoney(a, 2), argMoney(a, 3), argMoney(a, 4)}, argText(a, 5), argText(a, 6)};
}

QVariantList SaveComputedLog::toArgs() const { return {idNum, userId, remarks}; }
SaveComputedLog SaveComputedLog::fromArgs(const QVariantList &a) { return {argText(a, 0), argText(a, 1), argText(a, 2)}; }

QVariantList UpdateCaseType::toArgs() const { return {idNum, caseType}; }
UpdateCaseType UpdateCaseType::fromArgs(const QVariantList &a) { return {argText(a, 0), argText(a, 1)}; }

QVariantList UpdateMemberType::toArgs() const { return {idNum, QString::number(memberType)}; }
UpdateMemberType UpdateMemberType::fromArgs(const QVariantList &a) { return {argText(a, 0), argInt(a, 1)}; }

QVariantList ClaimAndUser::toArgs() const { return {idNum, userId}; }
ClaimAndUser ClaimAndUser::fromArgs(const QVariantList &a) { return {argText(a, 0), argText(a, 1)}; }

// The two fees are not neighbours: philHealth is at 2 and actual at 5, so swapping them would
// still give a list of valid amounts.
QVariantList SaveDoctorPF::toArgs() const { return {idNum, doctorId, philHealth.toVariant(), userId, role, actual.toVariant()}; }
SaveDoctorPF SaveDoctorPF::fromArgs(const QVariantList &a)
{
    return {argText(a, 0), argText(a, 1), argMoney(a, 2), argText(a, 3), argText(a, 4), argMoney(a, 5)};
}

QVariantList SaveActualDoctorPF::toArgs() const { return {idNum, doctorId, actual.toVariant(), userId}; }
SaveActualDoctorPF SaveActualDoctorPF::fromArgs(const QVariantList &a) { return {argText(a, 0), argText(a, 1), argMoney(a, 2), argText(a, 3)}; }

QVariantList SaveDoctorPFPackage::toArgs() const
{
    return line.toArgs() + QVariantList{totalPhilHealth.toVariant(), firstCaseFee.toVariant(), secondCaseFee.toVariant(), firstCase.toVariant(),
                                        secondCase.toVariant()};
}
SaveDoctorPFPackage SaveDoctorPFPackage::fromArgs(const QVariantList &a)
{
    // The fee line uses positions 0 to 5 of the same list, so the split starts at 6 and ends at
    // 10.
    return {SaveDoctorPF::fromArgs(a), argMoney(a, 6), argMoney(a, 7), argMoney(a, 8), argMoney(a, 9), argMoney(a, 10)};
}

QVariantList CaseRateComputation::toArgs() const
{
    return {firstPackage, secondPackage, QString::number(firstMultiplier), QString::number(secondMultiplier)};
}
CaseRateComputation CaseRateComputation::fromArgs(const QVariantList &a) { return {argText(a, 0), argText(a, 1), argInt(a, 2), argInt(a, 3)}; }

CaseRateAmounts CaseRateAmounts::fromRecordset(const db::Recordset &rs)
{
    CaseRateAmounts r;
    // Leaves before any column is asked for, so an empty result gives the default amounts.
    if (rs.isEmpty())
        return r;
    auto m = [&](int k) { return rs.money(QString::fromLatin1(kColumns[k])); };
    r.amount = m(0);
    r.pf = m(1);
    for (int k = 0; k < 4; ++k) {
        // One category is read for all three sets per turn: k = 1 takes MedDrugs (3),
        // FirstMedDrugs (7) and SecondMedDrugs (11).
        r.both[k] = m(2 + k);
        r.first[k] = m(6 + k);
        r.second[k] = m(10 + k);
    }
    return r;
}

db::Recordset CaseRateAmounts::toRecordset() const
{
    QStringList columns;
    for (const char *c : kColumns)
        columns << QString::fromLatin1(c);
    db::Recordset rs(columns);
    // The row has to follow kColumns: two totals, then both, first and second with four values
    // each, 14 in all.
    QVariantList row{amount.toVariant(), pf.toVariant()};
    for (const CategoryAmounts *set : {&both, &first, &second})
        for (Money v : *set)
            row << v.toVariant();
    rs.addRow(row);
    return rs;
}

} // namespace db::calls
