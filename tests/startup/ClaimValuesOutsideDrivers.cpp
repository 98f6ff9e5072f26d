// The drivers of three values of the list of what a claim keeps in more than one table: what was
// bought or done outside (claim form 2's row e), the case rates' codes, and the case rates with
// their figures. Each writer changes the value as the clerk does on the road's claim; each reader
// gives the value as it shows it, so that the table finds one value on every reader.
#include "ClaimValuesDrivers.h"
#include "SampleCaseRate.h"

namespace {

using namespace claim_homes;
using namespace claim_values_test;

// --- what was bought or done outside --------------------------------------------------------

// Row e's PhilHealth part, the value every reader counts (0.00 under a case rate).
QString part(Money m) { return m.text(); }

// The hospital part of rows a to d as every form reads them (a computed claim's its computation's).
Money rowsAToD(Fixture &f, const QString &claim) { return f.expected(claim).hospitalTotal(); }

// Row e typed on claim form 2 as the clerk types it: on the current forms the two boxes (drugs
// and examinations) make its actual charge; a hospital claim where its cell is open; the
// patient's the rest. Saved.
Outcome typeRowE(Fixture &f, const Road &k, Filed state)
{
    const QString claim = QString::fromLatin1(k.claim);
    // (a figure no earlier state typed, so that each save changes row e)
    const Money actual = 900.00_php + Money::fromCentavos(100 * int(state)), hospital = 250.00_php + Money::fromCentavos(1000 * int(state));
    const Entry e = k.entry(claim);
    if (auto *drugs = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs"))) {
        Fixture::typeBox(drugs, (actual - 100.00_php).plainText());
        Fixture::typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab")), QStringLiteral("100"));
    } else {
        Fixture::type(e.charges, 5, 1, actual.plainText());
    }
    const bool open = e.charges->isCellEditable(5, 2);
    if (open)
        Fixture::type(e.charges, 5, 2, hospital.plainText());
    const Money typed = open ? hospital : Money();
    if (e.charges->isCellEditable(5, 3))
        Fixture::type(e.charges, 5, 3, (actual - typed).plainText());
    f.told.clear();
    f.saveEntry(e, claim);
    // a line that adds up, typed where its cells are open, is stored as typed
    EXPECT_FALSE(f.said().contains(QStringLiteral("Row e"))) << f.said().toStdString();
    const Charges x = f.expected(claim);
    EXPECT_EQ(x.outsideActual, actual) << "row e's actual charge";
    EXPECT_EQ(x.outside, f.caseRateClaim(claim) ? Money() : typed) << "row e's hospital claim";
    EXPECT_EQ(x.outside + x.outsidePatient, x.outsideActual) << "row e adds up";
    return {part(x.outside), {}};
}

// The computation's save: under its case rate row e keeps no PhilHealth part.
Outcome saveComputationOver(Fixture &f, const Road &k, Filed)
{
    const QString claim = QString::fromLatin1(k.claim);
    auto w = f.computation(k);
    f.told.clear();
    f.saveComputation(*w);
    return {part(f.expected(claim).outside), {}};
}

Driver outsideDriver()
{
    Driver d;
    d.roads = [] { return roads(); };
    // A direct filer's row e is his own window's (he has no computation and is never transmitted by
    // the tests); every other claim's is claim form 2's, which the computation's save follows.
    d.applies = [](const Road &k, Filed s, Writer w) {
        if (!k.computation)
            return s == Filed::No && w == Writer::DirectFiling;
        return w == Writer::ClaimForm2 || w == Writer::Computation;
    };
    // row e's PhilHealth part as claim form 2 stored it, none under the claim's case rate
    d.stored = [](Fixture &f, const Road &k) { return part(f.expected(QString::fromLatin1(k.claim)).outside); };
    d.change[Writer::ClaimForm2] = typeRowE;
    d.change[Writer::DirectFiling] = typeRowE;
    d.change[Writer::Computation] = saveComputationOver;
    // Each reader's row e: what it counts beyond rows a to d.
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(QString::fromLatin1(k.claim));
        return part(Money::readOrZero(e.charges->TextMatrix(5, 2)));
    };
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const Money outside = f.expected(claim).outside;
        const QStringList printed = f.claimForm2Printed(claim);
        // the form prints row e's hospital claim in its row (0.00 where none)
        return outside.isZero() || Fixture::prints(printed, outside) ? part(outside) : QStringLiteral("not printed");
    };
    d.read[Reader::ClaimFunctions] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        return part(f.money("SELECT HospitalPart(?)", claim) - rowsAToD(f, claim));
    };
    d.read[Reader::Part45] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const Money doctors = f.feesComputed(claim) ? f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim)
                                                   : f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        const Money outside = f.expected(claim).outside;
        const Money claimed = rowsAToD(f, claim) + outside + doctors;
        return claimed.isZero() || Fixture::prints(f.part45(claim), claimed) ? part(outside) : QStringLiteral("not printed");
    };
    d.read[Reader::Reports] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const QDateTime discharged = f.conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        if (!discharged.isValid() || !k.computation)
            return std::nullopt;
        const report::Document &doc = f.report(54, discharged);
        const Money claimed = Money::fromCentavos(std::llround(testing_support::printedInRow(doc, claim, "Claimed") * 100.0));
        return part(claimed - rowsAToD(f, claim) - f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim));
    };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const auto file = f.claimFile(claim);
        if (!file)
            return std::nullopt;
        const auto claims = claimfile_test::elementsNamed(*file, QStringLiteral("CLAIM"));
        const auto hci = claimfile_test::elementsNamed(*file, QStringLiteral("HCIFEES"));
        for (int i = 0; i < claims.size() && i < hci.size(); ++i)
            if (claims[i].attr(QStringLiteral("pClaimNumber")) == claim)
                return part(Money::readOrZero(hci[i].attr(QStringLiteral("pPhilhealthBenefit"))) - rowsAToD(f, claim));
        return QStringLiteral("not sent");
    };
    d.read[Reader::PaymentWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const auto allocated = payments::PaymentStore(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName)).GetPaymentAllocation(claim);
        if (!allocated)
            return std::nullopt;
        return part(allocated->drugs - f.expected(claim).hospital[1]);
    };
    d.read[Reader::BatchPayment] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        payments::BatchPaymentLogic batch(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        batch.IdNum = claim;
        if (!batch.LoadClaimInfo())
            return std::nullopt;
        return part(batch.info.hospitalClaim - rowsAToD(f, claim));
    };
    d.read[Reader::UnderpaymentLetter] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        payments::ReasonLogic letter(f.conn(), QStringLiteral("CLERK01"));
        letter.IdNum = claim;
        letter.LoadList();
        if (!letter.claimFound)
            return std::nullopt;
        return part(letter.totalHospitalClaim - rowsAToD(f, claim));
    };
    return d;
}

const Registered outside{"outside", outsideDriver};

// --- the case rates' codes and the case rates -----------------------------------------------

// The roads whose computation window has the case-rate look-up (the current forms).
std::vector<Road> caseRateRoads()
{
    std::vector<Road> out;
    for (const Road &k : roads())
        if (k.computation && k.era() == RatesEra::AllCaseRate)
            out.push_back(k);
    return out;
}

// Another case rate picked in the computation's look-up (its own hand-over) and saved.
QString pickAnotherCaseRate(Fixture &f, const Road &k)
{
    const QString claim = QString::fromLatin1(k.claim);
    const bool in = k.kind() == PatientKind::InPatient;
    const QString now = stale_save::scalar(f.conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
    const QString icd = in ? (now == QLatin1String("I10") ? QStringLiteral("J45.9") : QStringLiteral("I10"))
                           : (now == QLatin1String("N18.5") ? QStringLiteral("J45.9") : QStringLiteral("N18.5"));
    auto w = f.computation(k);
    w->setCaseRatePicker(testing_support::sampleCaseRate(f.conn(), icd, in ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT")).picker);
    if (auto *look = w->findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0")))
        QTest::mouseClick(look, Qt::LeftButton);
    f.saveComputation(*w);
    return icd;
}

// The claim file's CASERATE lines of the claim (none while it is not transmitted).
std::optional<QVector<claimfile_test::Element>> caseRateLines(Fixture &f, const QString &claim)
{
    const auto file = f.claimFile(claim);
    if (!file)
        return std::nullopt;
    QVector<claimfile_test::Element> out;
    bool ours = false;
    for (const auto &e : *file) {
        if (e.path.endsWith(QLatin1String("/CLAIM")))
            ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
        else if (ours && e.path.endsWith(QLatin1String("/CASERATE")))
            out << e;
    }
    return out;
}

QString codeIn(Fixture &f, const char *table, const QString &claim)
{
    return stale_save::scalar(f.conn(), QStringLiteral("SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim});
}

Driver codesDriver()
{
    Driver d;
    d.roads = caseRateRoads;
    d.applies = [](const Road &, Filed s, Writer) { return s != Filed::FeePaid; };
    // the computation's codes once it holds a first one, claim form 2's before
    d.stored = [](Fixture &f, const Road &k) {
        const QString claim = QString::fromLatin1(k.claim), computed = codeIn(f, "tbMedActual", claim);
        return computed.isEmpty() ? codeIn(f, "tbMedPatient", claim) : computed;
    };
    d.change[Writer::Computation] = [](Fixture &f, const Road &k, Filed) -> Outcome { return {pickAnotherCaseRate(f, k), {}}; };
    // claim form 2's save keeps the computation's codes (its boxes are shut)
    d.change[Writer::ClaimForm2] = [](Fixture &f, const Road &k, Filed) -> Outcome {
        const QString claim = QString::fromLatin1(k.claim);
        f.saveEntry(k.entry(claim), claim);
        return {codeIn(f, "tbMedActual", claim), {}};
    };
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(QString::fromLatin1(k.claim));
        auto *box = e.window->findChild<QLineEdit *>(QStringLiteral("txtICDFirst"));
        return box ? box->text().trimmed() : QString();
    };
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim), code = codeIn(f, "tbMedPatient", claim);
        return f.claimForm2Printed(claim).contains(code) ? code : QStringLiteral("not printed");
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        auto w = f.computation(k);
        return w->FirstICDRVS().trimmed().isEmpty() ? codeIn(f, "tbMedActual", QString::fromLatin1(k.claim)) : w->FirstICDRVS().trimmed();
    };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const auto lines = caseRateLines(f, QString::fromLatin1(k.claim));
        if (!lines)
            return std::nullopt;
        return lines->isEmpty() ? QStringLiteral("not sent") : lines->first().attr(QStringLiteral("pICDCode")) + lines->first().attr(QStringLiteral("pRVSCode"));
    };
    return d;
}

const Registered codes{"caseRateCodes", codesDriver};

// The case rates whole as every reader states them (the figures the computation's save stored
// with the case rate it chose).
Driver caseRateDriver()
{
    Driver d;
    d.roads = caseRateRoads;
    d.applies = [](const Road &, Filed s, Writer) { return s != Filed::FeePaid; };
    const auto whole = [](Fixture &f, const Road &k) { return f.caseRatesTotal(QString::fromLatin1(k.claim)).value_or(Money()).text(); };
    d.stored = whole;
    d.change[Writer::Computation] = [whole](Fixture &f, const Road &k, Filed) -> Outcome {
        pickAnotherCaseRate(f, k);
        return {whole(f, k), {}};
    };
    d.change[Writer::ClaimForm2] = [whole](Fixture &f, const Road &k, Filed) -> Outcome {
        const QString claim = QString::fromLatin1(k.claim);
        f.saveEntry(k.entry(claim), claim);
        return {whole(f, k), {}};
    };
    // the readers that state the case rates whole
    const auto printedWhole = [whole](Fixture &f, const Road &k, const QStringList &page) -> std::optional<QString> {
        const Money total = Money::readOrZero(whole(f, k));
        return Fixture::prints(page, total) || page.join('|').contains(Fixture::printed(total)) ? total.text() : QStringLiteral("not printed");
    };
    d.read[Reader::ClaimForm2Print] = [printedWhole](Fixture &f, const Road &k) { return printedWhole(f, k, f.claimForm2Printed(QString::fromLatin1(k.claim))); };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const auto lines = caseRateLines(f, QString::fromLatin1(k.claim));
        if (!lines)
            return std::nullopt;
        Money total;
        for (const claimfile_test::Element &e : *lines)
            total += Money::readOrZero(e.attr(QStringLiteral("pCaseRateAmount")));
        return total.text();
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        // the case rates the window shows: their hospital part and their professional fee
        auto w = f.computation(k);
        if (!w->lblPackageAmount || !w->lblPF)
            return QString();
        return (Money::readOrZero(w->lblPackageAmount->text()) + Money::readOrZero(w->lblPF->text())).text();
    };
    return d;
}

const Registered caseRates{"caseRate", caseRateDriver};

} // namespace
