// The drivers of a doctor's fee (the list's value "doctorFee") for the table generated from the
// list of values a claim keeps in more than one table: the road's doctor's PhilHealth fee changed
// by each writer as the clerk changes it (another fee each time, raised by a peso where the case
// rates' professional fee leaves room, else lowered, so that the bounds of the fee writer refuse
// what they must), and read back by each reader as it shows it.
#include "ClaimValuesDrivers.h"

namespace {

using namespace claim_values_test;
using namespace shared::money_literals;
using shared::Money;
using claim_homes::Entry;

QString claimOf(const Road &k) { return QString::fromLatin1(k.claim); }
QString doctorOf(const Road &k) { return QString::fromLatin1(k.doctor); }

// The doctor's fee as stored: both homes alike, or claim form 2's while the claim has no
// computation; and the others' fees beside it.
Money feeOf(Fixture &f, const Road &k)
{
    return f.feesComputed(claimOf(k)) ? f.computedFee(claimOf(k), doctorOf(k)) : f.stored("MedicarePF", claimOf(k), doctorOf(k));
}
Money othersFees(Fixture &f, const Road &k)
{
    return f.feesComputed(claimOf(k)) ? f.feesInComputation(claimOf(k), doctorOf(k))
                                      : f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claimOf(k))
                                            - f.stored("MedicarePF", claimOf(k), doctorOf(k));
}

// What the writer leaves: the doctor's fee in both homes, or what the clerk was told when his
// save was refused (the fee writer's bounds, a paid doctor kept).
Outcome outcome(Fixture &f, const Road &k, Money typed)
{
    const Money stored = feeOf(f, k);
    if (stored != typed)
        EXPECT_FALSE(f.said().isEmpty()) << "a fee not stored as typed, and the clerk told nothing";
    return {stored.text(), {}};
}

// Another fee for the doctor: a peso more where the case rates' professional fee leaves room, else
// a peso less.
Money anotherFee(Fixture &f, const Road &k)
{
    const Money now = feeOf(f, k);
    const std::optional<Money> bound = suite::fee_homes::caseRatesFee(f.conn(), claimOf(k));
    return bound && f.feesInComputation(claimOf(k)) + 1.00_php > *bound ? now - 1.00_php : now + 1.00_php;
}

// The doctor's fee typed in the computation's grid (his actual fee raised to hold it), saved.
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    const Money fee = anotherFee(f, k);
    {
        auto w = f.computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = Fixture::doctorRow(*w, doctorOf(k));
        if (Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColActual)) < fee)
            Fixture::type(g, row, claims::computation::fees::ColActual, (fee + 1000.00_php).plainText());
        Fixture::type(g, row, k.column, fee.plainText());
        f.told.clear();
        f.saveComputation(*w);
    }
    return outcome(f, k, fee);
}

// The doctor's PhilHealth fee typed on claim form 2's line, saved (the computation follows,
// asked).
Outcome onClaimForm(Fixture &f, const Road &k, Filed)
{
    const Money fee = anotherFee(f, k);
    const QString claim = claimOf(k);
    const Entry entry = k.entry(claim);
    ui::EntryGrid *grid = Fixture::entryGrid(entry);
    const int row = grid ? Fixture::entryRow(grid, doctorOf(k)) : -1;
    if (row < 0) // claim form 2 does not list him: nothing typed, the save changes nothing of his
        return {feeOf(f, k).text(), {}};
    if (Money::readOrZero(grid->TextMatrix(row, 3)) < fee)
        Fixture::type(grid, row, 3, (fee + 1000.00_php).plainText());
    Fixture::type(grid, row, 4, fee.plainText());
    f.told.clear();
    f.saveEntry(entry, claim);
    return outcome(f, k, fee);
}

// The doctor taken off claim form 2 as the era's grid takes him off (Remove Doctor, or his code
// emptied and saved), then put back on a free line with his fee, as the clerk puts him back; a
// paid doctor is refused and stays.
Outcome removedAndBack(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k), doctor = doctorOf(k);
    const Money fee = feeOf(f, k);
    f.told.clear();
    f.clearDoctor(k, doctor);
    if (f.linesOf("tbMedDoctors", "DocCode", claim, doctor) > 0) {
        // a doctor PhilHealth paid stays, refused naming the receipt
        EXPECT_TRUE(f.paidFee(claim, doctor)) << f.said().toStdString();
        return {feeOf(f, k).text(), claim_homes::kReceipt};
    }
    f.doctorOnClaimForm(k, doctor, fee + 500.00_php, fee);
    return outcome(f, k, fee);
}

// Every reader of the doctor's fee on the claim as it shows it (none where it does not show the
// claim's fee, as the claim file before the claim is transmitted).
std::optional<QString> onScreen(Fixture &f, const Road &k)
{
    const Entry entry = k.entry(claimOf(k));
    ui::EntryGrid *grid = Fixture::entryGrid(entry);
    if (!grid || Fixture::entryRow(grid, doctorOf(k)) < 0)
        return std::nullopt;
    Money shown;
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1).trimmed() == doctorOf(k))
            shown += Money::readOrZero(grid->TextMatrix(r, 4));
    return shown.text();
}

std::optional<QString> inTheWindow(Fixture &f, const Road &k)
{
    auto w = f.computation(k);
    ui::EntryGrid *g = w->fraDoctors->geDoctor;
    std::optional<Money> shown;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, claims::computation::fees::ColCode).trimmed() == doctorOf(k))
            shown = shown.value_or(Money()) + Money::readOrZero(g->TextMatrix(r, claims::computation::fees::ColPhilHealth));
    return shown ? std::optional<QString>(shown->text()) : std::nullopt;
}

// A printed form shows the doctor's fee among its amounts: the stored fee when printed, else
// empty (a form that prints no doctors' fees shows none).
std::optional<QString> printedFee(Fixture &f, const Road &k, const QStringList &texts)
{
    const Money fee = feeOf(f, k);
    return Fixture::prints(texts, fee) ? fee.text() : QString();
}

std::optional<QString> onClaimForm2Printed(Fixture &f, const Road &k)
{
    if (f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctorOf(k)) == 0)
        return std::nullopt;
    return printedFee(f, k, f.claimForm2Printed(claimOf(k)));
}

// Part 3 and 4 of a filed claim prints what is stored (another's print saves first).
std::optional<QString> onPart34(Fixture &f, const Road &k)
{
    if (f.filedState(claimOf(k), QString()) == Filed::No)
        return std::nullopt;
    auto w = f.computation(k);
    const QStringList texts = f.part34(*w);
    // (the forms whose doctors' part lists the fees; the others name the doctors only)
    if (!texts.contains(QStringLiteral("Actual fee"), Qt::CaseInsensitive) && !texts.contains(QStringLiteral("ACTUAL PF")))
        return std::nullopt;
    return printedFee(f, k, texts);
}

// The readers that show the doctors' fees of the claim together: the doctor's is their total less
// the others' stored fees. (The claim file and the payment list read the computation's; a claim
// not computed yet shows none there.)
std::optional<QString> onPart45(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k);
    // (a claim with neither a computation nor claim form 2's charges prints no figures there)
    if (f.doctorsIn("tbMedActual", claim) == 0 && f.doctorsIn("tbMedClaim", claim) == 0)
        return std::nullopt;
    const Money hospital = f.money("SELECT HospitalPart(?)", claim), fees = feeOf(f, k) + othersFees(f, k);
    return Fixture::prints(f.part45(claim), hospital + fees) ? feeOf(f, k).text() : QString();
}

std::optional<QString> inTheClaimFile(Fixture &f, const Road &k)
{
    if (!f.feesComputed(claimOf(k)))
        return std::nullopt;
    const std::optional<QVector<claimfile_test::Element>> file = f.claimFile(claimOf(k));
    if (!file)
        return std::nullopt;
    const auto claims = claimfile_test::elementsNamed(*file, QStringLiteral("CLAIM"));
    const auto prof = claimfile_test::elementsNamed(*file, QStringLiteral("PROFFEES"));
    for (int i = 0; i < claims.size() && i < prof.size(); ++i)
        if (claims[i].attr(QStringLiteral("pClaimNumber")) == claimOf(k))
            return (Money::readOrZero(prof[i].attr(QStringLiteral("pPhilhealthBenefit"))) - othersFees(f, k)).text();
    return QString();
}

std::optional<QString> onThePaymentList(Fixture &f, const Road &k)
{
    if (!f.feesComputed(claimOf(k)))
        return std::nullopt;
    payments::PaymentListLogic list(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    list.IdNum = claimOf(k);
    list.load();
    return (list.DoctorMedicareAmount - othersFees(f, k)).text();
}

std::optional<QString> inTheDoctorsPayment(Fixture &f, const Road &k)
{
    payments::DoctorPaymentLogic dialog(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    dialog.IDNumber = claimOf(k);
    dialog.ORNumber = claim_homes::kReceipt;
    dialog.receiptAmount = Money();
    dialog.load();
    std::optional<Money> shown;
    for (const payments::DoctorPaymentRow &p : dialog.rows)
        if (p.doctorId.trimmed() == doctorOf(k))
            shown = shown.value_or(Money()) + p.amount;
    return shown ? std::optional<QString>(shown->text()) : std::nullopt;
}

std::optional<QString> inTheReceivables(Fixture &f, const Road &k)
{
    std::optional<Money> owed;
    const db::Recordset rows = f.conn().call(QStringLiteral("Medicare..MedicRep_DoctorsReceivable"),
                                             {QStringLiteral("01/01/1990"), QStringLiteral("12/31/2099"), QString(), QString(), doctorOf(k), QString()});
    for (const QVariantList &r : rows.rows())
        if (db::valueText(r[2]).trimmed() == claimOf(k))
            owed = owed.value_or(Money()) + Money::fromVariant(r[6]);
    return owed ? std::optional<QString>(owed->text()) : std::nullopt;
}

const Registered kDoctorFee{"doctorFee", [] {
    Driver d;
    d.roads = [] { return claim_homes::feeRoads(); };
    d.states = {Filed::No, Filed::Transmitted, Filed::Paid, Filed::FeePaid};
    d.stored = [](Fixture &f, const Road &k) { return feeOf(f, k).text(); };
    d.change[Writer::Computation] = &inComputation;
    d.change[Writer::ClaimForm2] = &onClaimForm;
    d.change[Writer::RemoveDoctor] = &removedAndBack;
    d.read[Reader::ClaimForm2Screen] = &onScreen;
    d.read[Reader::ClaimForm2Print] = &onClaimForm2Printed;
    d.read[Reader::ComputationWindow] = &inTheWindow;
    d.read[Reader::Part34] = &onPart34;
    d.read[Reader::Part45] = &onPart45;
    d.read[Reader::ClaimFile] = &inTheClaimFile;
    d.read[Reader::PaymentWindow] = &onThePaymentList;
    d.read[Reader::DoctorsPayment] = &inTheDoctorsPayment;
    d.read[Reader::Reports] = &inTheReceivables;
    return d;
}};

} // namespace
