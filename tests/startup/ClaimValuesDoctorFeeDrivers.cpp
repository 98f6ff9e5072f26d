// The drivers of a doctor's PhilHealth fee, told by the road's doctor's fee on the claim: whichever
// window saves it leads and the other home follows, asked first (suite::fee_homes). Claim form 2's
// PhilHealth fee typed and saved, the computation's typed and saved, and (once the claim is paid,
// the last state each road reaches) the doctor cleared from claim form 2, which takes him off
// the computation too. Every reader then shows his one fee: claim form 2's screen and print, the
// computation window, Part 3 and 4, Part 4 and 5, the claim file, the payment list, the doctors'
// payment dialog and the doctors' receivable report. The actual fee, the patient's share and the
// doctor's other roads are ClaimHomesFormsTest's.
#include "ClaimFactDrivers.h"

namespace {

using namespace claim_facts_test;
using claims::computation::fees::ColCode;
using claims::computation::fees::ColActual;
using claims::computation::fees::ColPhilHealth;

QString doctorOf(const Road &k) { return QString::fromLatin1(k.doctor); }
QString fee(Money m) { return m.text(); }
Money step(Filed state) { return Money::fromCentavos(1000 * (int(state) + 1)); }

// The leading home: his fee on the computation's rows where it lists doctors, else claim form 2's.
Money leader(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k);
    return f.feesComputed(claim) ? f.computedFee(claim, doctorOf(k)) : f.stored("MedicarePF", claim, doctorOf(k));
}
// The other doctors' fees, which the readers of a claim's whole fee add to his.
Money othersFees(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k);
    if (!f.feesComputed(claim))
        return f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim) - f.stored("MedicarePF", claim, doctorOf(k));
    return f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim) - f.computedFee(claim, doctorOf(k));
}
bool onClaimForm(Fixture &f, const Road &k) { return f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctorOf(k)) > 0; }

// The PhilHealth fee typed on claim form 2's line of the doctor, saved, Yes to the question.
Outcome onClaimForm2(Fixture &f, const Road &k, Filed state)
{
    const QString claim = claimOf(k), doctor = doctorOf(k);
    const Money typed = k.entered + step(state);
    const Entry entry = k.entry(claim);
    ui::EntryGrid *grid = f.entryGrid(entry);
    const int row = grid ? f.entryRow(grid, doctor) : -1;
    if (row < 0) // claim form 2 does not list him: nothing typed, the save changes nothing of his
        return {fee(leader(f, k)), {}};
    // The computation that keeps fees follows, asked first naming him; nothing is asked of a claim
    // whose computation lists nobody yet.
    const bool asked = f.feesComputed(claim) && f.doctorsIn("tbMedActualDoctor", claim) > 0;
    f.type(grid, row, 4, typed.plainText());
    f.saveEntry(entry, claim);
    return {fee(typed), asked ? doctor : QString()};
}

// The PhilHealth fee typed on the computation's row of the doctor (an actual fee above it first),
// saved, Yes to the question.
Outcome inComputation(Fixture &f, const Road &k, Filed state)
{
    const Money typed = k.computed + step(state);
    auto w = f.computation(k);
    ui::EntryGrid *g = w->fraDoctors->geDoctor;
    const int row = f.doctorRow(*w, doctorOf(k));
    if (Money::readOrZero(g->TextMatrix(row, ColActual)) < typed)
        f.type(g, row, ColActual, QStringLiteral("6000"));
    f.type(g, row, k.column, typed.plainText());
    f.saveComputation(*w);
    return {fee(typed), doctorOf(k)};
}

// The doctor cleared from claim form 2 as the era's grid clears him: he leaves both homes; a
// doctor PhilHealth paid stays, refused naming the receipt.
Outcome removed(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k), doctor = doctorOf(k);
    const QString before = fee(leader(f, k));
    const bool paid = f.paidFee(claim, doctor);
    const QString receipt = text(f, "SELECT MAX(ornumber) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND COALESCE(Payment, 0) <> 0", claim);
    const int row = f.clearDoctor(k, doctor);
    EXPECT_GT(row, 0) << "claim form 2 shows him";
    if (paid)
        return {before, receipt};
    return {fee(Money()), doctor};
}

const claim_values_test::Registered doctorFee{"doctorFee", [] {
    claim_values_test::Driver d;
    d.roads = [] { return claim_homes::feeRoads(); };
    // Remove Doctor last, once the claim is paid: no later step of the road looks for him.
    d.applies = [](const Road &, Filed state, Writer w) { return w != Writer::RemoveDoctor || state == Filed::Paid; };
    d.stored = [](Fixture &f, const Road &k) { return fee(leader(f, k)); };
    d.change[Writer::ClaimForm2] = onClaimForm2;
    d.change[Writer::Computation] = inComputation;
    d.change[Writer::RemoveDoctor] = removed;
    d.read[Reader::ClaimForm2Screen] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        ui::EntryGrid *grid = f.entryGrid(e);
        Money sum;
        for (int r = 1; grid && r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1).trimmed() == doctorOf(k))
                sum += Money::readOrZero(grid->TextMatrix(r, 4));
        return fee(sum);
    };
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const Money shown = leader(f, k);
        if (shown.isZero() || !onClaimForm(f, k))
            return std::nullopt;
        return f.claimForm2Printed(claimOf(k)).join('|').contains(f.printed(shown)) ? fee(shown) : QStringLiteral("%1 not printed").arg(shown.text());
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        auto w = f.computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        Money sum;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, ColCode).trimmed() == doctorOf(k))
                sum += Money::readOrZero(g->TextMatrix(r, ColPhilHealth));
        return fee(sum);
    };
    // Part 3 and 4 of a computed claim, where it lists the doctors' fees.
    d.read[Reader::Part34] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const Money shown = leader(f, k);
        if (shown.isZero() || !f.computed(claimOf(k)))
            return std::nullopt;
        auto w = f.computation(k);
        const QStringList page = f.part34(*w);
        // The forms whose Part IV lists the fees (the others name the doctors only).
        if (!page.contains(QStringLiteral("Actual fee"), Qt::CaseInsensitive) && !page.contains(QStringLiteral("ACTUAL PF")))
            return std::nullopt;
        return f.prints(page, shown) ? fee(shown) : QStringLiteral("%1 not printed").arg(shown.text());
    };
    // Part 4 and 5: the benefit claimed, the hospital's part and every doctor's fee.
    d.read[Reader::Part45] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        // A claim with neither charges nor a computation states nothing.
        if (f.conn().scalar("SELECT (SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?) + (SELECT COUNT(*) FROM Medicare..tbMedClaim WHERE IDNum = ?)",
                            {claim, claim})
                .toInt()
            == 0)
            return std::nullopt;
        const Money whole = f.money("SELECT HospitalPart(?)", claim) + othersFees(f, k) + leader(f, k);
        if (whole.isZero())
            return std::nullopt;
        return f.prints(f.part45(claim), whole) ? fee(leader(f, k)) : QStringLiteral("%1 not printed").arg(whole.text());
    };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const std::optional<QString> sent = claimFileValue(f, claimOf(k), "PROFFEES", "pPhilhealthBenefit");
        if (!sent)
            return std::nullopt;
        return fee(Money::readOrZero(*sent) - othersFees(f, k));
    };
    d.read[Reader::PaymentWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        payments::PaymentListLogic list(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        list.IdNum = claimOf(k);
        list.load();
        return fee(list.DoctorMedicareAmount - othersFees(f, k));
    };
    d.read[Reader::DoctorsPayment] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        payments::DoctorPaymentLogic dialog(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        dialog.IDNumber = claimOf(k);
        dialog.ORNumber = claim_homes::kReceipt;
        dialog.receiptAmount = Money();
        dialog.load();
        Money sum;
        for (const payments::DoctorPaymentRow &p : dialog.rows)
            if (p.doctorId.trimmed() == doctorOf(k))
                sum += p.amount;
        return fee(sum);
    };
    d.read[Reader::Reports] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        Money owed;
        const db::Recordset rows = f.conn().call(QStringLiteral("Medicare..MedicRep_DoctorsReceivable"),
                                                 {QStringLiteral("01/01/1990"), QStringLiteral("12/31/2099"), QString(), QString(), doctorOf(k), QString()});
        for (const QVariantList &o : rows.rows())
            if (db::valueText(o[2]).trimmed() == claimOf(k))
                owed += Money::fromVariant(o[6]);
        return fee(owed);
    };
    return d;
}};

} // namespace
