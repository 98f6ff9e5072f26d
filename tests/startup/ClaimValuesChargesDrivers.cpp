// The drivers of the charges a to d (the hospital claim by category), told by their total: the
// computation's once it holds charges, claim form 2's before (a direct filer's always). Claim form
// 2 shows a computed claim's rows shut and takes no typed hospital claim there; another claim's
// takes it. The computation's save (its first over claim form 2's own charges asks, and Yes stores
// both alike) leaves claim form 2's rows its own. Every reader then shows one total: claim form
// 2's screen and print, the computation window, Part 3 and 4, Part 4 and 5, HospitalPart, the
// account status (54), the claim file, the payment window, the batch window and the underpayment
// letter (the last two pay a computed claim, and read nothing of another). The figures by category
// and row e are ClaimHomesFormsTest's.
#include "ClaimFactDrivers.h"

#include "payments/BatchPaymentLogic.h"
#include "payments/ReasonLogic.h"

namespace {

using namespace claim_facts_test;

QString total(Money m) { return m.text(); }

Money leader(Fixture &f, const Road &k) { return f.expected(claimOf(k)).hospitalTotal(); }
QString stored(Fixture &f, const Road &k) { return total(leader(f, k)); }
// Row e's PhilHealth part as every form counts it (none where it is the purchases made outside).
Money rowE(Fixture &f, const QString &claim)
{
    const claim_homes::Charges x = f.expected(claim);
    return x.hospitalWithRowE() - x.hospitalTotal();
}
Money claimForm2Fees(Fixture &f, const QString &claim)
{
    return f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
}
// The leader's total where the page prints each of its categories; what it misses otherwise.
std::optional<QString> whereEachPrints(Fixture &f, const Road &k, const QStringList &page)
{
    const claim_homes::Charges x = f.expected(claimOf(k));
    for (size_t c = 0; c < 4; ++c)
        if (!x.hospital[c].isZero() && !f.prints(page, x.hospital[c]))
            return QStringLiteral("category %1 (%2) not printed").arg(c).arg(x.hospital[c].text());
    return total(x.hospitalTotal());
}

// Claim form 2: a hospital claim typed on row b (its actual charge first on a claim not computed)
// and saved; shut on a computed claim.
Outcome onClaimForm2(Fixture &f, const Road &k, Filed state)
{
    const QString claim = claimOf(k), before = stored(f, k);
    const bool computed = f.computed(claim);
    const Entry e = k.entry(claim);
    const Money typed = 1234.00_php + Money::fromCentavos(100 * int(state));
    if (!computed) {
        f.type(e.charges, 2, 1, QStringLiteral("5000"));
        f.type(e.charges, 2, 2, typed.plainText());
        EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(2, 2)), typed);
    } else {
        const QString shown = e.charges->TextMatrix(2, 2);
        f.type(e.charges, 2, 2, typed.plainText());
        EXPECT_EQ(e.charges->TextMatrix(2, 2), shown) << "a computed claim's rows are shut";
    }
    f.saveEntry(e, claim);
    return {computed ? before : total(leader(f, k)), {}};
}

// The computation saved as it opens (the first over claim form 2's own charges asks, and the
// clerk answers Yes: both homes alike).
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k);
    const bool asks = !f.computed(claim);
    f.chargesAnswer = ui::Prompt::Answer::Yes;
    {
        auto w = f.computation(k);
        f.saveComputation(*w);
    }
    f.chargesAnswer = ui::Prompt::Answer::No;
    EXPECT_TRUE(f.computed(claim)) << f.said().toStdString();
    Q_UNUSED(asks);
    return {stored(f, k), {}};
}

const claim_values_test::Registered charges{"charges", [] {
    claim_values_test::Driver d = overEveryRoad(stored);
    d.change[Writer::ClaimForm2] = onClaimForm2;
    d.change[Writer::Computation] = inComputation;
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        Money sum;
        for (int r = 1; r <= 4; ++r)
            sum += Money::readOrZero(e.charges->TextMatrix(r, 2));
        return total(sum);
    };
    // The hospital claim of rows a to d as the printed sheet draws them at their places.
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        Money sum;
        for (const char *p : {"HospitalClaimRoomBoard", "HospitalClaimDrugs", "HospitalClaimXrayLabOthers", "HospitalClaimOperatingRoom"}) {
            const std::optional<QString> v = printedValue(f, claimOf(k), p);
            if (!v)
                return QStringLiteral("%1 not drawn").arg(QLatin1String(p));
            sum += Money::readOrZero(*v);
        }
        return total(sum);
    };
    // Claim form 2's stored rows a to d of a computed claim are its computation's.
    d.follower[QStringLiteral("Medicare..tbMedClaim")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        const std::optional<claim_homes::Charges> form2 = f.home("tbMedClaim", claim);
        if (directFiler(k) || !f.computed(claim) || !form2)
            return std::nullopt;
        const claim_homes::Charges x = f.expected(claim);
        // all three columns of each row: the figure told by its total where they are the leader's
        if (form2->actual != x.actual || form2->patient != x.patient)
            return QStringLiteral("actual or patient columns apart: %1").arg(f.charges(claim));
        return total(form2->hospitalTotal());
    }};
    // Claim form 2's drugs as an earlier version could store them apart from the computation.
    d.apart[QStringLiteral("Medicare..tbMedClaim")] = [](Fixture &f, const Road &k) {
        if (!directFiler(k) && f.computed(claimOf(k)))
            f.conn().execute("UPDATE Medicare..tbMedClaim SET MedDrugs = COALESCE(MedDrugs, 0) + 7, PatientDrugs = COALESCE(PatientDrugs, 0) - 7 WHERE IDNum = ?",
                             {claimOf(k)});
    };
    // The window shows a claim not computed yet as it would compute it: only a computed claim's is stored.
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation || !f.computed(claimOf(k)))
            return std::nullopt;
        auto w = f.computation(k);
        return total(w->logic().totalPhilHealth());
    };
    d.read[Reader::Part34] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation || !f.computed(claimOf(k)))
            return std::nullopt;
        auto w = f.computation(k);
        return whereEachPrints(f, k, f.part34(*w));
    };
    // Part 4 and 5 states the hospital's part with row e and the doctors' fees.
    d.read[Reader::Part45] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        const Money doctors = f.feesComputed(claim) ? f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim)
                                                   : claimForm2Fees(f, claim);
        const Money whole = leader(f, k) + rowE(f, claim) + doctors;
        if (whole.isZero())
            return std::nullopt;
        return f.prints(f.part45(claim), whole) ? total(leader(f, k)) : QStringLiteral("%1 not printed").arg(whole.text());
    };
    d.read[Reader::ClaimFunctions] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        return total(f.money("SELECT HospitalPart(?)", claim) - rowE(f, claim));
    };
    // The account status (54) of the day of discharge: what it claims less row e and the doctors' fees.
    d.read[Reader::Reports] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        const QDateTime discharged = f.conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        if (!discharged.isValid() || (directFiler(k) && !shared::paymentsForDirectFilers(shared::hospital().ClientName)))
            return std::nullopt;
        const report::Document &doc = f.report(54, discharged);
        if (testing_support::printedRow(doc, claim).isEmpty())
            return QStringLiteral("not listed");
        const Money claimed = Money::fromVariant(testing_support::printedInRow(doc, claim, "Claimed"));
        return total(claimed - rowE(f, claim) - claimForm2Fees(f, claim));
    };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const std::optional<QString> sent = claimFileValue(f, claimOf(k), "HCIFEES", "pPhilhealthBenefit");
        if (!sent)
            return std::nullopt;
        return total(Money::readOrZero(*sent));
    };
    d.read[Reader::PaymentWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (directFiler(k))
            return std::nullopt;
        const QString claim = claimOf(k);
        return total(shared::claimAccountOf(f.conn(), shared::hospital().ClientName, claim).hospitalClaim - rowE(f, claim));
    };
    d.read[Reader::BatchPayment] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (directFiler(k) || !f.computed(claimOf(k)))
            return std::nullopt;
        payments::BatchPaymentLogic batch(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        batch.IdNum = claimOf(k);
        EXPECT_TRUE(batch.LoadClaimInfo());
        return total(batch.info.hospitalClaim);
    };
    d.read[Reader::UnderpaymentLetter] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (directFiler(k) || !f.computed(claimOf(k)))
            return std::nullopt;
        payments::ReasonLogic letter(f.conn(), QStringLiteral("CLERK01"));
        letter.IdNum = claimOf(k);
        letter.LoadList();
        EXPECT_TRUE(letter.claimFound);
        return total(letter.totalHospitalClaim);
    };
    return d;
}};

} // namespace
