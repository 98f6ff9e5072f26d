// The drivers of a doctor's fee (the list's value "doctorFee") for the table generated from the
// list of values a claim keeps in more than one table: the road's doctor's PhilHealth fee changed
// by each writer as the clerk changes it (another fee each time, raised by a peso where the case
// rates' professional fee leaves room, else lowered, but never below 0.00), read back by each
// reader as it shows it and held alike by claim form 2's lines and the computation's split rows;
// and the fee writer's bounds tried beyond through each window: a fee above the case rates'
// professional fee (a peso above what it leaves, 0.00 under a facility-only case rate) and a paid
// fee lowered under its payment, each refused naming the package or the payment. Beside the roads
// of every era, two of the current forms: a facility-only case rate (its package's professional
// fee set to 0.00 in Case Rates, the case rate picked again: the doctor re-split to 0.00) and a
// case rate changed to one whose professional fee is above the doctor's actual fee (the re-split
// stops at it, the rest unassigned).
#include "ClaimValuesDrivers.h"
#include "SampleCaseRate.h"

#include "admin/caserates/PackageMaintenance.h"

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

// The bound of the doctors' PhilHealth fees of a claim of the all-case-rate forms, read from the
// base tables: its case rates' professional fee (the first package's PF times its multiplier, the
// second's share of its own), whatever its value; none without the all-case-rate forms' case rate.
struct Bound {
    Money fee;
    QString package; // "package 36"
};
std::optional<Bound> boundOf(Fixture &f, const Road &k)
{
    if (!k.computation || k.era() != shared::RatesEra::AllCaseRate)
        return std::nullopt;
    const db::Recordset a = f.conn().open("SELECT COALESCE(TRIM(PackageID), '') AS First, COALESCE(TRIM(PackageIDSecondary), '') AS Second, "
                                          "COALESCE(FirstMultiplier, 1) AS M1, COALESCE(SecondMultiplier, 1) AS M2 FROM Medicare..tbMedActual WHERE IDNum = ?",
                                          {claimOf(k)});
    if (a.isEmpty() || a.text("First").isEmpty() || a.text("First") == QLatin1String("1"))
        return std::nullopt;
    const auto package = [&](const QString &id) {
        return f.conn().open("SELECT COALESCE(PF, 0) AS PF, COALESCE(Amount, 0) AS Amount, COALESCE(PFPercentage, 0) AS PFP FROM Medicare..tbMedPackage "
                             "WHERE PackageID = ? AND isacr = 1",
                             {id});
    };
    const db::Recordset first = package(a.text("First"));
    if (first.isEmpty())
        return std::nullopt;
    Bound b{first.money("PF").times(std::max(1, a.value("M1").toInt())), QStringLiteral("package %1").arg(a.text("First"))};
    if (!a.text("Second").isEmpty() && a.text("Second") != QLatin1String("1"))
        if (const db::Recordset second = package(a.text("Second")); !second.isEmpty()) {
            const double percent = second.toDouble("PFP");
            const Money share = percent == 100.0 ? second.money("PF") : second.money("Amount").percent(QString::number(percent, 'f', 6), shared::Rounding::HalfAway);
            b.fee += share.times(std::max(1, a.value("M2").toInt()));
        }
    return b;
}

// What the writer leaves: the doctor's fee in both homes, or what the clerk was told when his
// save was refused (the fee writer's bounds, a paid doctor kept). A fee within the bounds is
// stored as typed, 0.00 under a facility-only case rate too.
Outcome outcome(Fixture &f, const Road &k, Money typed)
{
    const Money stored = feeOf(f, k);
    if (stored != typed)
        EXPECT_FALSE(f.said().isEmpty()) << "a fee not stored as typed, and the clerk told nothing";
    const std::optional<Bound> bound = boundOf(f, k);
    if (typed >= f.paidTo(claimOf(k), doctorOf(k)) && (!bound || f.feesInComputation(claimOf(k), doctorOf(k)) + typed <= bound->fee))
        EXPECT_EQ(stored, typed) << "a fee within the bounds, refused: " << f.said().toStdString();
    return {stored.text(), {}};
}

// Another fee for the doctor: a peso more where the case rates' professional fee leaves room, else
// a peso less (the fee as it is where it is 0.00 and there is no room: a facility-only case rate's
// doctors stay at 0.00, and the save stores them so).
Money anotherFee(Fixture &f, const Road &k)
{
    const Money now = feeOf(f, k);
    const std::optional<Bound> bound = boundOf(f, k);
    if (!bound || f.feesInComputation(claimOf(k)) + 1.00_php <= bound->fee)
        return now + 1.00_php;
    return now < 1.00_php ? now : now - 1.00_php;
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

// --- the bounds, tried beyond ----------------------------------------------------------------

// The fee typed for the doctor on the window's grid (his actual fee raised to hold it where it is
// lower), and the window saved: in the computation, or on claim form 2's line.
void typeFee(Fixture &f, const Road &k, Writer w, Money fee)
{
    f.told.clear();
    if (w == Writer::Computation) {
        auto win = f.computation(k);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int row = Fixture::doctorRow(*win, doctorOf(k));
        if (Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColActual)) < fee)
            Fixture::type(g, row, claims::computation::fees::ColActual, (fee + 1000.00_php).plainText());
        Fixture::type(g, row, k.column, fee.plainText());
        f.told.clear();
        f.saveComputation(*win);
        return;
    }
    const Entry entry = k.entry(claimOf(k));
    ui::EntryGrid *grid = Fixture::entryGrid(entry);
    const int row = grid ? Fixture::entryRow(grid, doctorOf(k)) : -1;
    ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
    if (Money::readOrZero(grid->TextMatrix(row, 3)) < fee)
        Fixture::type(grid, row, 3, (fee + 1000.00_php).plainText());
    Fixture::type(grid, row, 4, fee.plainText());
    f.told.clear();
    f.saveEntry(entry, claimOf(k));
}

// A PhilHealth fee a peso above what the case rates' professional fee leaves the doctor (1.00
// under a facility-only case rate): refused, naming the package, the fees and the bound; nothing
// stored. None on a claim without the all-case-rate forms' case rate, or one claim form 2 does not
// list him on.
std::optional<Outcome> aboveCaseRates(Fixture &f, const Road &k, Filed, Writer w)
{
    const std::optional<Bound> bound = boundOf(f, k);
    if (!bound || (w == Writer::ClaimForm2 && f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctorOf(k)) == 0))
        return std::nullopt;
    const QString before = feeOf(f, k).text();
    const Money others = f.feesInComputation(claimOf(k), doctorOf(k));
    const Money fee = std::max(Money(), bound->fee - others) + 1.00_php;
    typeFee(f, k, w, fee);
    EXPECT_TRUE(f.said().contains(QStringLiteral("above the case rates' professional fee, %1").arg(bound->fee.display())) && f.said().contains(bound->package)
                && f.said().contains(fee.display()))
        << "refused, naming the package and the amounts: " << f.said().toStdString();
    EXPECT_FALSE(f.said().contains(QStringLiteral("alike?"))) << "refused before anything is asked: " << f.said().toStdString();
    return Outcome{before, QStringLiteral("above the case rates' professional fee")};
}

// The doctor's paid fee lowered a peso under its payment: refused, naming the payment and its
// receipt; nothing stored. None where his fee is not paid.
std::optional<Outcome> underPayment(Fixture &f, const Road &k, Filed, Writer w)
{
    const Money paid = f.paidTo(claimOf(k), doctorOf(k));
    if (!paid.isPositive() || (w == Writer::ClaimForm2 && f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctorOf(k)) == 0))
        return std::nullopt;
    const QString before = feeOf(f, k).text();
    typeFee(f, k, w, paid - 1.00_php);
    return Outcome{before, claim_homes::kReceipt};
}

// --- the roads of the current forms' case rates set up anew ------------------------------------

// Package 36 (hypertension) set up as a facility-only case rate in Case Rates (its professional fee
// 0.00, its hospital fee the whole case rate), and picked again on 2400309 in the computation: the
// re-split gives the cardiologist 0.00, which the save stores on both homes.
void facilityOnly(claim_homes::ClaimHomesTest &t, const Road &k)
{
    auto &f = static_cast<Fixture &>(t);
    admin::caserates::PackageMaintenance cases(f.conn());
    std::optional<admin::caserates::PackageEntry> entry = cases.LoadPackageRow(QStringLiteral("36"));
    ASSERT_TRUE(entry);
    const Money whole = Money::readOrZero(entry->hospital) + Money::readOrZero(entry->pf);
    cases.SelectedPackageID = QStringLiteral("36");
    entry->hospital = whole.plainText();
    entry->pf = QStringLiteral("0");
    ASSERT_TRUE(cases.save(*entry).stored);
    auto w = f.computation(k);
    w->setCaseRatePicker(testing_support::sampleCaseRate(f.conn(), QStringLiteral("I10"), QStringLiteral("INPATIENT")).picker);
    f.told.clear();
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0")), Qt::LeftButton);
    EXPECT_TRUE(f.said().contains(doctorOf(k)) && f.said().contains(QStringLiteral("-> 0.00"))) << "the re-split to 0.00: " << f.said().toStdString();
    f.saveComputation(*w);
    w.reset();
    f.feeIs(claimOf(k), doctorOf(k), Money());
}

// Pneumonia (J18.9, a professional fee of 4,500.00) picked on 2400307, whose physician's actual fee
// is 3,600.00: the re-split gives him his actual fee and says that the rest is given to no doctor;
// the save stores it on both homes.
void resplitAboveActualFee(claim_homes::ClaimHomesTest &t, const Road &k)
{
    auto &f = static_cast<Fixture &>(t);
    auto w = f.computation(k);
    w->setCaseRatePicker(testing_support::sampleCaseRate(f.conn(), QStringLiteral("J18.9"), QStringLiteral("INPATIENT")).picker);
    f.told.clear();
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0")), Qt::LeftButton);
    EXPECT_TRUE(f.said().contains(QStringLiteral("-> 3,600.00")) && f.said().contains(QStringLiteral("at his actual fee, 3,600.00"))
                && f.said().contains(QStringLiteral("900.00 of the case rate's professional fee is unassigned")))
        << f.said().toStdString();
    f.told.clear();
    f.saveComputation(*w);
    w.reset();
    EXPECT_FALSE(f.said().contains(QStringLiteral("above his actual fee"))) << f.said().toStdString();
    f.feeIs(claimOf(k), doctorOf(k), 3600.00_php);
}

std::vector<Road> feeRoadsAndCaseRatesAnew()
{
    std::vector<Road> out = claim_homes::feeRoads();
    const auto current = [](const QString &c) { return claim_homes::entryOf<frmEntryACR>(c); };
    using K = claims::computation::PatientKind;
    out.push_back({"current forms, in-patient, a facility-only case rate (professional fee 0.00)", "2400309", current,
                   {{shared::RatesEra::AllCaseRate, K::InPatient}}, "D006", Money(), Money(), claims::computation::fees::ColFirstCase, &facilityOnly});
    out.push_back({"current forms, in-patient, a case rate whose professional fee is above the doctor's actual fee", "2400307", current,
                   {{shared::RatesEra::AllCaseRate, K::InPatient}}, "D001", Money(), Money(), claims::computation::fees::ColFirstCase, &resplitAboveActualFee});
    return out;
}

const Registered kDoctorFee{"doctorFee", [] {
    Driver d;
    d.roads = &feeRoadsAndCaseRatesAnew;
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
    // Claim form 2's lines of the doctor (where claim form 2 lists doctors at all), and his split
    // rows of the current forms' case rates, hold his fee.
    d.follower[QStringLiteral("Medicare..tbMedDoctors")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!f.feesComputed(claimOf(k)) || f.doctorsIn("tbMedDoctors", claimOf(k)) == 0)
            return std::nullopt;
        if (f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctorOf(k)) == 0)
            return QStringLiteral("not on claim form 2");
        return f.stored("MedicarePF", claimOf(k), doctorOf(k)).text();
    }};
    d.follower[QStringLiteral("Medicare..tbMedActualDoctor_Package")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        if (f.doctorsIn("tbMedActualDoctor_Package", claimOf(k)) == 0)
            return std::nullopt;
        if (f.linesOf("tbMedActualDoctor_Package", "DoctorID", claimOf(k), doctorOf(k)) == 0)
            return QStringLiteral("no split row");
        return Money::fromVariant(
                   f.conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ? AND DoctorID = ?", {claimOf(k), doctorOf(k)}))
            .text();
    }};
    for (const Writer w : {Writer::Computation, Writer::ClaimForm2}) {
        d.beyond[QStringLiteral("caseRatesFee")][w] = [w](Fixture &f, const Road &k, Filed s) { return aboveCaseRates(f, k, s, w); };
        d.beyond[QStringLiteral("paidFee")][w] = [w](Fixture &f, const Road &k, Filed s) { return underPayment(f, k, s, w); };
    }
    return d;
}};

} // namespace
