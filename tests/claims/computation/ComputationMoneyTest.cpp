/*
 * Checks the money arithmetic behind the claim computation with plain values and no database. The
 * spread functions divide a case rate or package amount over the charge categories, and
 * fitToCaseRate then moves what rounding or editing left over so that the shares meet the case
 * total. Further tests cover the split between two case rates, the ceilings by case type and the
 * choice of the package amount. In-patient vectors run room, drugs, others, operating room, while
 * out-patient ones leave out the room. Most tests walk a table of named cases and compare the
 * shares as one line of text.
 */
#include "claims/computation/ComputationMoney.h"

#include <gtest/gtest.h>

using namespace claims::computation;
using namespace shared::money_literals;
using shared::Money;

namespace {
QVector<Money> m(std::initializer_list<Money> v) { return QVector<Money>(v); }
std::string str(const QVector<Money> &v)
{
    // Joining the amounts into one text lets a failing check show the whole row of shares at once,
    // to the centavo.
    QStringList t;
    for (const Money &x : v)
        t << x.text();
    return t.join(QLatin1Char(' ')).toStdString();
}
} // namespace

TEST(CaseRateSpreadInPatient, Examples)
{
    // A positive value in passes is compared, while -1 means the number of passes does not matter
    // for that case. In the first case 5000 / 10000 is exactly 0.5, so one pass is enough. In the
    // last the charges total 503.34, less than the 5000 case rate, so each category keeps its own
    // charges.
    struct Case {
        const char *name;
        QVector<Money> actual;
        Money caseAmount;
        const char *shares;
        int passes;
    } cases[] = {
        {"charges above the share, one pass", m({1000.00_php, 2000.00_php, 3000.00_php, 4000.00_php}), 5000.00_php, "500.00 1000.00 1500.00 2000.00", 1},
        // never adds up: each share is 33.33 from four places on; the spread stops at 22 places
        {"thirds stop at the bound", m({100.00_php, 100.00_php, 100.00_php, 0.00_php}), 100.00_php, "33.33 33.33 33.33 0.00", 21},
        {"charges below the share: each its own", m({120.00_php, 333.33_php, 50.01_php, 0.00_php}), 5000.00_php, "120.00 333.33 50.01 0.00", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SpreadOutcome out = spreadCaseRateInPatient(c.actual, c.caseAmount, {});
        EXPECT_EQ(str(out.shares), c.shares);
        EXPECT_FALSE(out.fallback);
        if (c.passes > 0) {
            EXPECT_EQ(out.passes, c.passes);
        }
        EXPECT_LE(out.places, kMaxPlaces);
    }
}

TEST(CaseRateSpreadInPatient, NoChargesWritesTheProcedureAmounts)
{
    // With no charges there is no ratio to spread by, so the amounts in the third argument are
    // taken over as they are, and fallback tells the caller that this happened.
    const SpreadOutcome out = spreadCaseRateInPatient(m({0.00_php, 0.00_php, 0.00_php, 0.00_php}), 9000.00_php,
                                                      m({9000.00_php, 0.00_php, 0.00_php, 0.00_php}));
    EXPECT_TRUE(out.fallback);
    EXPECT_EQ(str(out.shares), "9000.00 0.00 0.00 0.00");
}

TEST(CaseRateSpreadInPatient, FitGivesTheLastCentToDrugs)
{
    QVector<Money> phil = spreadCaseRateInPatient(m({100.00_php, 100.00_php, 100.00_php, 0.00_php}), 100.00_php, {}).shares;
    // The spread leaves 3 x 33.33 = 99.99. The fit changes the vector in place and puts the
    // missing 0.01 on index 1, the absorbing row, which becomes 33.34.
    fitToCaseRate(phil, m({100.00_php, 100.00_php, 100.00_php, 0.00_php}), 1, 100.00_php);
    EXPECT_EQ(str(phil), "33.33 33.34 33.33 0.00");
}

TEST(CaseRateSpreadOutPatient, Examples)
{
    // In the third case half of 333.33 rounds up to 166.67, so the shares add up to 500.01 against
    // 500.00. This function leaves that centavo in place. A case amount of zero still gives a
    // result, with zero shares.
    struct Case {
        const char *name;
        QVector<Money> actual;
        Money caseAmount;
        const char *shares;
    } cases[] = {
        {"one pass", m({6000.00_php, 3000.00_php, 1000.00_php}), 8000.00_php, "4800.00 2400.00 800.00"},
        {"bill below the case rate", m({2000.00_php, 500.00_php, 0.00_php}), 8000.00_php, "2000.00 500.00 0.00"},
        {"check sum never meets, bound at 22", m({333.33_php, 333.33_php, 333.34_php}), 500.00_php, "166.67 166.67 166.67"},
        {"no row from the procedure", m({100.00_php, 50.00_php, 0.00_php}), 0.00_php, "0.00 0.00 0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = spreadCaseRateOutPatient(c.actual, c.caseAmount);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(str(out->shares), c.shares);
        EXPECT_LE(out->places, kMaxPlaces);
    }
    // Zero charges are different from a zero amount: there is nothing to divide by, so no result
    // comes back and the caller has to test for it.
    EXPECT_FALSE(spreadCaseRateOutPatient(m({0.00_php, 0.00_php, 0.00_php}), 500.00_php).has_value());
}

TEST(CompensableSpread, InPatientRowsAreComputedAgain)
{
    // 100/200/0 with 300: the X-ray row goes 201.00, 200.10, 200.01, 200.00; the pass total
    // misses, so a second pass at six places ends with the exact amounts.
    const auto out = spreadCompensable(m({100.00_php, 200.00_php, 0.00_php}), 300.00_php, true);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(str(out->shares), "100.00 200.00 0.00");
    EXPECT_EQ(out->passes, 2);
    EXPECT_EQ(out->places, 6);

    // Here 500 / 1000 is exactly one half, so the first pass already adds up and no second one
    // with more places is needed.
    const auto once = spreadCompensable(m({600.00_php, 300.00_php, 100.00_php}), 500.00_php, true);
    EXPECT_EQ(str(once->shares), "300.00 150.00 50.00");
    EXPECT_EQ(once->passes, 1);
}

TEST(CompensableSpread, BoundedByLargestRemainderNeverAboveCharges)
{
    // In the centavo case 0.03 / 0.04 = 0.75 makes the exact shares 0.0075, 0.0075 and 0.015.
    // Rounded up they would total 0.04, so the third row, with the smallest remainder, ends on
    // 0.01.
    struct Case {
        const char *name;
        QVector<Money> actual;
        Money amount;
        bool recompute;
        const char *shares;
    } cases[] = {
        // thirds of 1000.00: the missing centavo goes to the upper row (ties)
        {"thirds, in-patient", m({1000.00_php, 1000.00_php, 1000.00_php}), 1000.00_php, true, "333.34 333.33 333.33"},
        {"thirds, out-patient", m({1000.00_php, 1000.00_php, 1000.00_php}), 1000.00_php, false, "333.34 333.33 333.33"},
        {"a centavo over comes off the smallest remainder", m({0.01_php, 0.01_php, 0.02_php}), 0.03_php, false, "0.01 0.01 0.01"},
        {"amount above the bill: each its own", m({10.00_php, 0.00_php, 5.00_php}), 900.00_php, true, "10.00 0.00 5.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = spreadCompensable(c.actual, c.amount, c.recompute);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(str(out->shares), c.shares);
        Money sum;
        for (int i = 0; i < c.actual.size(); ++i) {
            EXPECT_LE(out->shares[i], c.actual[i]);
            sum += out->shares[i];
        }
        // The shares have to add up to the amount, or to the charges when these are lower: the
        // last case asks for 900.00 but stops at the 15.00 billed.
        EXPECT_EQ(sum, std::min(c.amount, 0.00_php + c.actual[0] + c.actual[1] + c.actual[2]));
    }
    EXPECT_FALSE(spreadCompensable(m({0.00_php, 0.00_php, 0.00_php}), 300.00_php, true).has_value());
}

// A package's net amount spread without a settle: the lower of package and charges, shares
// in proportion; a spread that never adds up gives up (the caller writes the fixed split).
TEST(PackageSpread, GivesUpInsteadOfSettling)
{
    // In the rounded-ratio case the charges total 4500. Ratios of 0.33 and 0.67 would give 1485
    // and 3015, which still add up to 4500, so a check of the sum alone would not notice that the
    // operating room is 15.00 over. The expected result is the charges themselves.
    struct Case {
        const char *name;
        QVector<Money> actual;
        Money net;
        const char *shares; // nullptr: gave up
    } cases[] = {
        {"in proportion, one pass", m({1000.00_php, 500.00_php, 500.00_php, 0.00_php}), 1000.00_php, "500.00 250.00 250.00 0.00"},
        {"package above the charges: each its own", m({300.00_php, 200.00_php, 0.00_php, 0.00_php}), 8000.00_php, "300.00 200.00 0.00 0.00"},
        // thirds rounded to 0.33 and 0.67 add up to the charges with O.R. 15.00 above its own
        {"ratios rounded up: no category above its charges", m({1500.00_php, 0.00_php, 0.00_php, 3000.00_php}), 8000.00_php,
         "1500.00 0.00 0.00 3000.00"},
        {"out-patient example", m({1000.00_php, 3000.00_php, 1000.00_php}), 4000.00_php, "800.00 2400.00 800.00"},
        {"thirds never add up", m({100.00_php, 100.00_php, 100.00_php, 0.00_php}), 100.00_php, nullptr},
        {"no charges", m({0.00_php, 0.00_php, 0.00_php, 0.00_php}), 100.00_php, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = spreadCompensable(c.actual, c.net, false, SpreadEnd::GiveUp);
        // A null text marks a case where no result is expected. The continue is needed because
        // both the dereference and the comparison below require a value.
        if (!c.shares) {
            EXPECT_FALSE(out.has_value());
            continue;
        }
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(str(out->shares), c.shares);
    }
    // The out-patient spread keeps its settle: the thirds end on the centavo.
    EXPECT_EQ(str(spreadCompensable(m({100.00_php, 100.00_php, 100.00_php}), 100.00_php, false)->shares), "33.34 33.33 33.33");
    // The same charges as in the rounded-ratio case, now with the settling end, have to give the
    // charges themselves as well.
    EXPECT_EQ(str(spreadCompensable(m({1500.00_php, 3000.00_php}), 8000.00_php, false)->shares), "1500.00 3000.00");
}

TEST(FitToCaseRate, OneExactStepNeverBelowZeroNorAboveACategorysCharges)
{
    // In the stops-at-zero case the shares total 1100 against 800. Of the 300 too much, row 1
    // gives its 200 and row 0 the other 100. In the last case 700 is missing: drugs rise by 100 to
    // their 200 charged, the room takes 300 and others the remaining 300.
    struct Case {
        const char *name;
        QVector<Money> phil, actual;
        int absorbing;
        Money caseTotal;
        const char *after;
    } cases[] = {
        {"raises the absorbing row", m({500.00_php, 200.00_php, 0.00_php}), m({500.00_php, 499.00_php, 0.00_php}), 1, 800.00_php, "500.00 300.00 0.00"},
        {"lowers it", m({0.00_php, 5000.50_php, 0.00_php, 0.00_php}), m({1000.00_php, 6000.00_php, 2000.00_php, 0.00_php}), 1, 5000.00_php,
         "0.00 5000.00 0.00 0.00"},
        // mended: drugs typed 900 would leave the X-ray row at -100; it stops at 0, the rest off row 1
        {"stops at zero, rest off the other rows", m({900.00_php, 200.00_php, 0.00_php}), m({900.00_php, 99.00_php, 0.00_php}), 1, 800.00_php,
         "800.00 0.00 0.00"},
        {"case-type amounts without a case rate", m({1500.00_php, 4500.00_php, 3200.00_php, 1200.00_php}),
         m({5000.00_php, 5000.00_php, 5000.00_php, 5000.00_php}), 1, 0.00_php, "0.00 0.00 0.00 0.00"},
        {"bill at or below the case total: no fit", m({700.00_php, 0.00_php, 0.00_php}), m({700.00_php, 100.00_php, 0.00_php}), 1, 800.00_php,
         "700.00 0.00 0.00"},
        // mended: shares all 0.00 (a computation row of the case rates alone, reopened) put the
        // whole case rate on drugs, above their charges (the patient's share -2,911.50); each row
        // now takes up to its charges, drugs first
        {"raises the absorbing row up to its charges, the rest to the others in order",
         m({0.00_php, 0.00_php, 0.00_php, 0.00_php}), m({3600.00_php, 7588.50_php, 2500.00_php, 0.00_php}), 1, 10500.00_php,
         "2911.50 7588.50 0.00 0.00"},
        {"every row up to its charges", m({0.00_php, 100.00_php, 0.00_php}), m({300.00_php, 200.00_php, 400.00_php}), 1, 800.00_php,
         "300.00 200.00 300.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QVector<Money> phil = c.phil;
        fitToCaseRate(phil, c.actual, c.absorbing, c.caseTotal);
        EXPECT_EQ(str(phil), c.after);
        // A row may end above its charges only if it already started there, as row 1 of the
        // stops-at-zero case does with 200 against 99. The fit may lower such a share but not
        // raise it. A case total of zero is left out, since the expected text already pins those
        // rows at 0.00.
        for (int r = 0; r < phil.size(); ++r)
            if (c.caseTotal.isPositive())
                EXPECT_LE(phil[r], std::max(c.actual[r], c.phil[r])) << "row " << r;
    }
}

TEST(SplitCaseRate, RulesAndStop)
{
    const QVector<Money> phil = m({90.00_php, 60.00_php, 30.00_php, 0.00_php});
    // proportional: two thirds to the first, one third to the second
    auto s = splitCaseRate(m({100.00_php, 100.00_php, 50.00_php, 0.00_php}), phil, 300.00_php, 200.00_php, 100.00_php, true, false, {});
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[0].first, 60.00_php);
    EXPECT_EQ((*s)[0].second, 30.00_php);
    EXPECT_EQ((*s)[1].patient, 100.00_php - 40.00_php - 20.00_php);
    // whole rule (actual 400 >= C): 200 x P / 400
    s = splitCaseRate(m({100.00_php, 100.00_php, 200.00_php, 0.00_php}), phil, 300.00_php, 200.00_php, 100.00_php, true, false, {});
    EXPECT_EQ((*s)[0].first, 45.00_php);
    EXPECT_EQ((*s)[0].second, 22.50_php);
    // one case rate: second share 0
    s = splitCaseRate(m({100.00_php, 100.00_php, 200.00_php, 0.00_php}), phil, 200.00_php, 200.00_php, 0.00_php, false, false, {});
    EXPECT_EQ((*s)[2].second, 0.00_php);
    // no actual charges under the whole rule: orderly refusal
    EXPECT_FALSE(splitCaseRate(m({0.00_php, 0.00_php, 0.00_php, 0.00_php}), phil, 300.00_php, 200.00_php, 100.00_php, true, true, {}));
    // a row whose charges are below its first share ends the pass; later rows keep what they had
    QVector<SplitRow> before(4, SplitRow{7.00_php, 7.00_php, 0.00_php});
    // The forced rule divides by the 210 charged: 200 x 90 / 210 = 85.71, more than the 10.00
    // charged in row 0, which ends the pass. Row 1 keeps its old shares of 7.00 and 7.00, but its
    // patient part is still worked out anew, 100 - 7 - 7 = 86.
    s = splitCaseRate(m({10.00_php, 100.00_php, 100.00_php, 0.00_php}), phil, 300.00_php, 200.00_php, 100.00_php, true, true, before);
    EXPECT_EQ((*s)[0].first, 85.71_php);
    EXPECT_EQ((*s)[1].first, 7.00_php);
    EXPECT_EQ((*s)[1].patient, 86.00_php);
}

TEST(CaseTypeAmounts, LoadTempAmountsExample)
{
    // case "B", 5 days at 300, drugs 4500, others 3200, band-2 O.R. 1200, no RUV shown
    CaseTypeRates rates{300.00_php, 4500.00_php, 3200.00_php, 4, {900.00_php, 1200.00_php, 5000.00_php, 9000.00_php}, {}};
    QVector<ComputeRow> rows = {{Category::RoomBoard, 1800.00_php, {}, {}, 1000.00_php},
                                {Category::Drugs, 7000.00_php, {}, {}, 6000.00_php},
                                {Category::Others, 2500.00_php, {}, {}, 2500.00_php},
                                {Category::OperatingRoom, 0.00_php, {}, {}, 0.00_php}};
    // The PhilHealth share is the lower of the actual amount and the ceiling: the room has 5 x 300
    // = 1500 but only 1000 actual. The patient's part is taken from the hospital bill and not from
    // the actual amount, so the room leaves 1800 - 1000 = 800 and drugs 7000 - 4500 = 2500.
    loadTempAmounts(rows, rates, {1, 5, false, false, std::nullopt});
    const Money phil[] = {1000.00_php, 4500.00_php, 2500.00_php, 0.00_php};
    const Money patient[] = {800.00_php, 2500.00_php, 0.00_php, 0.00_php};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].philHealth, phil[i]) << i;
        EXPECT_EQ(rows[i].patient, patient[i]) << i;
    }
    // the days change: only the room row is computed again
    rows[0].actual = 5000.00_php;
    // A marker amount that no calculation here would produce. Finding it unchanged after the call
    // shows that the drugs row was skipped, while the room became 2 x 300 = 600.
    rows[1].philHealth = 1.00_php;
    loadTempAmounts(rows, rates, {1, 2, true, false, std::nullopt});
    EXPECT_EQ(rows[0].philHealth, 600.00_php);
    EXPECT_EQ(rows[1].philHealth, 1.00_php);
    // an RUV shown that no band holds: the O.R. benefit reads 0
    rows[3].actual = 9999.00_php;
    loadTempAmounts(rows, rates, {1, 2, false, true, std::nullopt});
    EXPECT_EQ(rows[3].philHealth, 0.00_php);
}

TEST(CaseTypeAmounts, CapsAfterSlashingAndEdit)
{
    const CaseTypeRates rates{0.00_php, 1000.00_php, 3000.00_php, 0, {}, {}};
    // An edited amount no higher than the actual charges stands, even above the ceiling: 3000
    // stays with a ceiling of 1000. Only when it exceeds the actual 5000 is it replaced, by the
    // lower of actual and ceiling, which gives 1000 and 5000 in the other two cases.
    struct Case {
        Money edited, actual, ceiling, after;
    } med[] = {{3000.00_php, 5000.00_php, 1000.00_php, 3000.00_php},
               {6000.00_php, 5000.00_php, 1000.00_php, 1000.00_php},
               {6000.00_php, 5000.00_php, 8000.00_php, 5000.00_php}};
    for (const Case &c : med) {
        QVector<ComputeRow> rows = {{Category::Drugs, 9000.00_php, c.edited, {}, c.actual}};
        loadMedAmount(rows, CaseTypeRates{0.00_php, c.ceiling, 0.00_php, 0, {}, {}});
        EXPECT_EQ(rows[0].philHealth, c.after);
    }
    QVector<ComputeRow> rows = {{Category::RoomBoard, 1.00_php, 1.00_php, {}, 0.00_php},
                                {Category::Drugs, 0.00_php, 0.00_php, {}, 700.00_php},
                                {Category::Others, 0.00_php, 0.00_php, {}, 4000.00_php}};
    // Drugs and others are set to the lower of actual and ceiling whatever they held before, 700
    // against 1000 and 3000 against 4000. The room row is left alone, which its 1.00 beside an
    // actual of 0.00 shows.
    loadTypeFixedAmount(rows, rates);
    EXPECT_EQ(rows[0].philHealth, 1.00_php);
    EXPECT_EQ(rows[1].philHealth, 700.00_php);
    EXPECT_EQ(rows[2].philHealth, 3000.00_php);
}

TEST(PackageAmount, InAndOutPatient)
{
    // The net package is 10000 - 2000 = 8000, and charges of 8000 or more give that amount. Below
    // it, the 2000 comes off the charges instead, so 7000 gives 5000 and not 7000. The equal case
    // pins which side the limit belongs to. Out-patients simply get the lower of package and
    // charges.
    EXPECT_EQ(packageAmountInPatient(10000.00_php, 2000.00_php, 9000.00_php), 8000.00_php);
    EXPECT_EQ(packageAmountInPatient(10000.00_php, 2000.00_php, 7000.00_php), 5000.00_php);
    EXPECT_EQ(packageAmountInPatient(10000.00_php, 2000.00_php, 8000.00_php), 8000.00_php);
    EXPECT_EQ(packageAmountOutPatient(4000.00_php, 3500.00_php), 3500.00_php);
    EXPECT_EQ(packageAmountOutPatient(4000.00_php, 5000.00_php), 4000.00_php);
    EXPECT_EQ(packageAmountOutPatient(4000.00_php, 4000.00_php), 4000.00_php);
}
