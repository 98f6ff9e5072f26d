// The computation's procedure calls: every struct comes back whole from its own argument list,
// in the arity the procedure's registered name takes, and the case-rate row likewise from its
// recordset; the case-rate share rule of both the windows and the procedure.
#include "platform/db/CaseRateShare.h"
#include "platform/db/ComputationCalls.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

using namespace db::calls;
using namespace shared::money_literals;
using shared::Money;

namespace {

// Amounts all different, with centavos, so that a swapped or shifted argument shows.
ComputedAmounts amounts()
{
    // The three arrays start at 1000.01, 2000.02 and -3000.03 and move by one centavo a step, so
    // each of the twelve values marks its own place. The negative patient amounts also carry a
    // sign through the conversion; the last one, for k = 3, is -3000.06.
    ComputedAmounts a;
    for (int k = 0; k < 4; ++k) {
        a.actual[k] = Money::fromCentavos(100001 + k);
        a.philHealth[k] = Money::fromCentavos(200002 + k);
        a.patient[k] = Money::fromCentavos(-300003 - k);
    }
    return a;
}

// Turns a call into its argument list and back, checking the count on the way. The same swap made
// in both toArgs and fromArgs would still compare equal here; it can show only in
// TheArgumentsKeepTheWindowsTexts, which looks at single positions.
template <typename Call>
void roundTrip(const Call &call, int arity, const char *name)
{
    const QVariantList args = call.toArgs();
    EXPECT_EQ(args.size(), arity) << name;
    EXPECT_TRUE(Call::fromArgs(args) == call) << name;
}

TEST(ComputationCalls, EveryCallComesBackWholeFromItsArguments)
{
    // The blanks around 1001 and after 47562 must survive the trip, so neither direction may trim.
    // Two leading texts, twelve amounts and five closing values make the 19 arguments.
    const SaveActualComputation computation{" 1001 ", "H1", amounts(), "E1", 2, 2, 25.5, "47562 "};
    roundTrip(computation, 19, "Medic_SaveActualComputation_New");
    // The two package amounts are added to the 19 arguments of the computation held inside, giving
    // 21.
    roundTrip(SaveActualComputationPackage{computation, 5000.25_php, 2000.75_php}, 21, "Medic_SaveActualComputation_New_Package");
    roundTrip(SaveDirectComputation{"1001", "H1", amounts(), "E1", 12, " 10060"}, 17, "Medic_SaveActualComputationNew");
    // The longer forms carry the allowed amounts after the patient's share.
    const CategoryAmounts allowed{1.01_php, 2.02_php, 3.03_php, 0.00_php};
    // The struct that gave 19 arguments above gives 23 here, four more for the allowed amounts.
    // The last of these is 0.00 and still has to take its place in the list.
    roundTrip(SaveActualComputation{"1001", "H1", amounts(), "E1", 2, 1, 25.5, "47562", allowed}, 23, "Medic_SaveActualComputation_New (allowed)");
    roundTrip(SaveDirectComputation{"1001", "H1", amounts(), "E1", 12, "10060", allowed}, 21, "Medic_SaveActualComputationNew (allowed)");
    roundTrip(InsertDumpActual{"1001", "H1", amounts(), "E1", "I", "10060", 7}, 18, "Medic_InsertDumpActual");
    roundTrip(SaveCreditMemo{"1001", {1.01_php, 2.02_php, 3.03_php, 4.04_php}, "CM-7", "E1"}, 7, "Medic_SaveCM");
    roundTrip(SaveComputedLog{"1001", "E1", "Computed!"}, 3, "Medic_SaveComputedLog");
    roundTrip(UpdateCaseType{"1001", "C"}, 2, "Medic_UpdateCaseType");
    roundTrip(UpdateMemberType{"1001", 3}, 2, "Medic_UpdateMemberType");
    roundTrip(ClaimAndUser{"1001", "E1"}, 2, "Medic_SavePHICSOA");
    const SaveDoctorPF line{"1001", "D1", 999.99_php, "E1", "S2", 3500.10_php};
    roundTrip(line, 6, "Medic_SaveDoctorPF");
    roundTrip(SaveActualDoctorPF{"1001", "D1", 3500.10_php, "E1"}, 4, "Medic_SaveActualDoctorPF");
    // Carries the six arguments of the plain line and five further amounts, 11 in all.
    roundTrip(SaveDoctorPFPackage{line, 1700.00_php, 2000.00_php, 500.50_php, 600.60_php, 399.39_php}, 11, "Medic_SaveDoctorPF_Package");
    roundTrip(CaseRateComputation{"101", "201", 2, 3}, 4, "Medic_CaseRateComputation");
}

TEST(ComputationCalls, TheArgumentsKeepTheWindowsTexts)
{
    // Amounts as plain number texts, flags and codes as texts: what the registered procedures
    // have always been sent.
    const QVariantList a = SaveActualComputation{"1001", "H1", amounts(), "E1", 2, 1, 25, "47562"}.toArgs();
    // Positions count from 0. After the two leading texts the twelve amounts take 2 to 13, so this
    // is actual[0], and 13 on the next line is patient[3].
    EXPECT_EQ(a[2].toString(), "1000.01");
    EXPECT_EQ(a[13].toString(), "-3000.06");
    EXPECT_EQ(a[15].toString(), "2");
    EXPECT_EQ(a[16].toString(), "1");
    EXPECT_EQ(a[17].toString(), "25");
    EXPECT_EQ((UpdateMemberType{"1001", 2}.toArgs()[1].toString()), "2");
    const SaveCreditMemo memo{"1001", {0.00_php, 2.50_php, 0.00_php, 0.00_php}, "CM", "E1"};
    // A single text leads this list, so position 2 holds the second amount. Its 2.50 is sent as
    // 2.5, without the trailing zero.
    EXPECT_EQ(memo.toArgs()[2].toString(), "2.5");
}

TEST(ComputationCalls, CaseRateRowComesBackFromItsRecordset)
{
    CaseRateAmounts row;
    row.amount = 9000.00_php;
    row.pf = 2000.00_php;
    for (int k = 0; k < 4; ++k) {
        row.both[k] = Money::fromCentavos(1000 + k);
        row.first[k] = Money::fromCentavos(2000 + k);
        row.second[k] = Money::fromCentavos(3000 + k);
    }
    const db::Recordset rs = row.toRecordset();
    EXPECT_EQ(rs.money("MedRoomBoard"), Money::fromCentavos(1000));
    EXPECT_EQ(rs.money("SecondMedOR"), Money::fromCentavos(3003));
    EXPECT_TRUE(CaseRateAmounts::fromRecordset(rs) == row);
    // A recordset without rows gives a default row, not an error.
    EXPECT_TRUE(CaseRateAmounts::fromRecordset(db::Recordset()) == CaseRateAmounts{});
}

TEST(CaseRateShare, FirstAndSecondCaseRateOfAPackage)
{
    struct Case {
        const char *name;
        int index, multiplier;
        shared::CaseRatePackage package;
        shared::CaseRateShare share;
    };
    // For index 0 the first share is amount less PF, times the multiplier: (7000 - 2000) x 2 =
    // 10000, with the fifth field left empty and not needed. For index 1 at 100 % the fifth field
    // is taken as it is, 4500 and not 5000. At 50 % both shares come from the whole amount, 4000 x
    // 0.5 = 2000, and the PF of 1000 plays no part.
    const Case cases[] = {
        {"first: amount less PF", 0, 1, {"101", "P", 7000.00_php, 2000.00_php, 5000.00_php, 50, 50}, {5000.00_php, 2000.00_php}},
        {"first, twice", 0, 2, {"101", "P", 7000.00_php, 2000.00_php, {}, 0, 0}, {10000.00_php, 4000.00_php}},
        {"second at 100 %: MedRoomBoard and PF whole", 1, 1, {"201", "H", 7000.00_php, 2000.00_php, 4500.00_php, 100, 100}, {4500.00_php, 2000.00_php}},
        {"second at 50 %: half the amount", 1, 1, {"201", "H", 4000.00_php, 1000.00_php, 3000.00_php, 50, 50}, {2000.00_php, 2000.00_php}},
        {"second at 33.335 %: to the centavo, half away", 1, 1, {"201", "H", 100.00_php, {}, {}, 33.335, 0}, {33.34_php, 0.00_php}},
        {"a multiplier of 0 gives nothing", 0, 0, {"101", "P", 7000.00_php, 2000.00_php, {}, 0, 0}, {}},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(shared::caseRateShare(c.index, c.package, c.multiplier) == c.share) << c.name;
}

} // namespace
