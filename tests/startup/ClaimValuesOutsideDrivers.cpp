// The drivers of three values of the list of what a claim keeps in more than one table: what was
// bought or done outside (claim form 2's row e), the case rates' codes, and the case rates with
// their figures. Each writer changes the value as the clerk does on the road's claim; each reader
// gives the value as it shows it, so that the table finds one value on every reader.
#include "ClaimValuesDrivers.h"
#include "ClaimFactDrivers.h"
#include "SampleCaseRate.h"

namespace {

using namespace claim_homes;
using namespace claim_values_test;

// --- what was bought or done outside --------------------------------------------------------

// What row e adds to what every reader counts: to the hospital's charges (actual, PhilHealth,
// patient) where the claim's forms count it in them (the older forms, a direct filer's), else to
// the purchases made outside (drugs, examinations; the all-case-rate forms). One figure of each,
// as a reader that shows only some of them fills the others from the leading home.
struct RowE {
    Money actual, hospital, patient, drugs, examinations;
    QString text() const
    {
        return QStringLiteral("charges %1/%2/%3, purchases %4/%5")
            .arg(actual.text(), hospital.text(), patient.text(), drugs.text(), examinations.text());
    }
};

// Row e by the leading home and the rule of the claim's forms.
RowE expectedRowE(Fixture &f, const QString &claim)
{
    const Charges x = f.expected(claim);
    if (!x.outsideInCharges)
        return {Money(), Money(), Money(), x.purchasedDrugs(), x.purchasedExaminations()};
    return {x.outsideActual, x.outside, x.outsidePatient, Money(), Money()};
}

// Row e typed on claim form 2 as the clerk types it: on the current forms the two boxes (drugs
// and examinations: the grid shows no row e, the purchases made outside being no charges); on
// the others its line of the charges, a hospital claim where its cell is open and the patient's
// the rest. Saved.
Outcome typeRowE(Fixture &f, const Road &k, Filed state)
{
    const QString claim = QString::fromLatin1(k.claim);
    // (a figure no earlier state typed, so that each save changes row e)
    const Money actual = 900.00_php + Money::fromCentavos(100 * int(state)), hospital = 250.00_php + Money::fromCentavos(1000 * int(state));
    const Entry e = k.entry(claim);
    const bool apart = !f.rowEInCharges(claim);
    EXPECT_EQ(e.charges->isRowHidden(e.charges->modelRow(5)), apart) << "the grid's row e";
    if (auto *drugs = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs"))) {
        Fixture::typeBox(drugs, (actual - 100.00_php).plainText());
        Fixture::typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab")), QStringLiteral("100"));
    } else {
        Fixture::type(e.charges, 5, 1, actual.plainText());
    }
    const bool open = !apart && e.charges->isCellEditable(5, 2);
    if (open)
        Fixture::type(e.charges, 5, 2, hospital.plainText());
    const Money typed = open ? hospital : Money();
    if (!apart && e.charges->isCellEditable(5, 3))
        Fixture::type(e.charges, 5, 3, (actual - typed).plainText());
    // the TOTAL row holds row e where it counts in the charges, and none of the purchases
    Money rows;
    for (int r = 1; r <= 4; ++r)
        rows += Money::readOrZero(e.charges->TextMatrix(r, 1));
    EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(6, 1)), rows + (apart ? Money() : actual)) << "the screen's total actual charges";
    f.told.clear();
    f.saveEntry(e, claim);
    // a line that adds up, typed where its cells are open, is stored as typed
    EXPECT_FALSE(f.said().contains(QStringLiteral("Row e"))) << f.said().toStdString();
    const Charges x = f.expected(claim);
    EXPECT_EQ(x.outsideActual, actual) << "row e's actual charge";
    EXPECT_EQ(x.outside, f.caseRateClaim(claim) || apart ? Money() : typed) << "row e's hospital claim";
    EXPECT_EQ(x.outside + x.outsidePatient, x.outsideActual) << "row e adds up";
    return {expectedRowE(f, claim).text(), {}};
}

// The computation's save: under its case rate row e keeps no PhilHealth part.
Outcome saveComputationOver(Fixture &f, const Road &k, Filed)
{
    const QString claim = QString::fromLatin1(k.claim);
    auto w = f.computation(k);
    f.told.clear();
    f.saveComputation(*w);
    return {expectedRowE(f, claim).text(), {}};
}

Money pesosOf(double printed) { return Money::fromCentavos(std::llround(printed * 100.0)); }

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
    d.stored = [](Fixture &f, const Road &k) { return expectedRowE(f, QString::fromLatin1(k.claim)).text(); };
    d.change[Writer::ClaimForm2] = typeRowE;
    d.change[Writer::DirectFiling] = typeRowE;
    d.change[Writer::Computation] = saveComputationOver;
    // Each reader's row e: what its totals hold beyond rows a to d, and the purchases it shows.
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(QString::fromLatin1(k.claim));
        Money beyond[4];
        for (int c = 1; c <= 3; ++c) {
            beyond[c] = Money::readOrZero(e.charges->TextMatrix(6, c));
            for (int r = 1; r <= 4; ++r)
                beyond[c] -= Money::readOrZero(e.charges->TextMatrix(r, c));
        }
        RowE shown{beyond[1], beyond[2], beyond[3], Money(), Money()};
        if (auto *drugs = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs")); drugs && e.charges->isRowHidden(e.charges->modelRow(5))) {
            shown.drugs = Money::readOrZero(drugs->text());
            shown.examinations = Money::readOrZero(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab"))->text());
        }
        return shown.text();
    };
    // The printed sheet: its totals beyond the rows a to d it draws, row e's hospital claim where
    // it draws its line, and the purchases where it draws them apart.
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const auto drawn = [&](const char *parameter) -> std::optional<Money> {
            const std::optional<QString> t = claim_facts_test::printedValue(f, claim, parameter);
            return t ? std::optional<Money>(Money::readOrZero(*t)) : std::nullopt;
        };
        const auto beyond = [&](const char *total, std::initializer_list<const char *> rows) -> std::optional<Money> {
            std::optional<Money> sum = drawn(total);
            for (const char *r : rows)
                if (sum)
                    sum = drawn(r) ? std::optional<Money>(*sum - *drawn(r)) : std::nullopt;
            return sum;
        };
        const std::optional<Money> actual = beyond("TotalActual", {"ActualRoomBoard", "ActualDrugs", "ActualXrayLabOthers", "ActualOperatingRoom"});
        const std::optional<Money> patient =
            beyond("TotalPatientClaim", {"PatientClaimRoomBoard", "PatientClaimDrugs", "PatientClaimXrayLabOthers", "PatientClaimOperatingRoom"});
        if (!actual || !patient)
            return QStringLiteral("totals not drawn");
        return RowE{*actual, drawn("HospitalClaimOutside").value_or(Money()), *patient, drawn("PurchasedDrugs").value_or(Money()),
                    drawn("PurchasedExaminations").value_or(Money())}
            .text();
    };
    d.read[Reader::ClaimFunctions] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const Charges x = f.expected(claim);
        RowE shown = expectedRowE(f, claim);
        shown.actual = f.money("SELECT ActualCharges(?)", claim) - x.actualTotal();
        shown.hospital = f.money("SELECT HospitalPart(?)", claim) - x.hospitalTotal();
        shown.patient = f.money("SELECT PatientPart(?)", claim) - x.patientTotal();
        return shown.text();
    };
    // Part 4 and 5 states the benefit claimed (the hospital's part and the doctors' fees) and the
    // member's share (the patient's part and the doctors' shares).
    d.read[Reader::Part45] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const Charges x = f.expected(claim);
        const RowE e = expectedRowE(f, claim);
        const Money doctors = f.feesComputed(claim) ? f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim)
                                                   : f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        // (the doctors' shares of the computation's rows once the claim has a computation)
        const Money shares =
            f.doctorsIn("tbMedActual", claim) > 0
                ? f.money("SELECT COALESCE(SUM(DoctorActualPF(ActualPF, MedicarePF, 0) - COALESCE(MedicarePF, 0)), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim)
                : f.money("SELECT COALESCE(SUM(DoctorPatientPF(actualPF, MedicarePF, PatientPF)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        const Money claimed = x.hospitalTotal() + e.hospital + doctors, share = x.patientTotal() + e.patient + shares;
        // (a claim with neither a computation nor claim form 2's charges prints no figures there)
        if (f.doctorsIn("tbMedActual", claim) == 0 && f.doctorsIn("tbMedClaim", claim) == 0)
            return std::nullopt;
        const QStringList page = f.part45(claim);
        if (page.isEmpty())
            return std::nullopt;
        if (!claimed.isZero() && !Fixture::prints(page, claimed))
            return QStringLiteral("the benefit claimed %1 not printed").arg(claimed.text());
        if (!share.isZero() && !Fixture::prints(page, share))
            return QStringLiteral("the member's share %1 not printed: %2").arg(share.text(), page.join(QLatin1Char('|')));
        return e.text();
    };
    d.read[Reader::Reports] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const QDateTime discharged = f.conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        if (!discharged.isValid() || !k.computation)
            return std::nullopt;
        const report::Document &doc = f.report(54, discharged);
        RowE shown = expectedRowE(f, claim);
        shown.hospital = pesosOf(testing_support::printedInRow(doc, claim, "Claimed")) - f.expected(claim).hospitalTotal()
                         - f.money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        return shown.text();
    };
    // The claim file: its hospital fees beyond rows a to d (adding up to their parts) and its
    // purchases.
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const auto file = f.claimFile(claim);
        if (!file)
            return std::nullopt;
        const auto claims = claimfile_test::elementsNamed(*file, QStringLiteral("CLAIM"));
        const auto hci = claimfile_test::elementsNamed(*file, QStringLiteral("HCIFEES"));
        const auto purchases = claimfile_test::elementsNamed(*file, QStringLiteral("PURCHASES"));
        const Charges x = f.expected(claim);
        for (int i = 0; i < claims.size() && i < hci.size() && i < purchases.size(); ++i) {
            if (claims[i].attr(QStringLiteral("pClaimNumber")) != claim)
                continue;
            const auto fee = [&](const char *name) { return Money::readOrZero(hci[i].attr(QLatin1String(name))); };
            if (fee("pTotalActualCharges") - fee("pDiscount") - fee("pPhilhealthBenefit") != fee("pTotalAmount")
                || fee("pMemberPatient") + fee("pHMO") + fee("pOthers") != fee("pTotalAmount"))
                return QStringLiteral("HCIFEES do not add up: %1 - %2 - %3, %4 + %5 + %6, %7")
                    .arg(fee("pTotalActualCharges").text(), fee("pDiscount").text(), fee("pPhilhealthBenefit").text(), fee("pMemberPatient").text(),
                         fee("pHMO").text(), fee("pOthers").text(), fee("pTotalAmount").text());
            return RowE{fee("pTotalActualCharges") - x.actualTotal(), fee("pPhilhealthBenefit") - x.hospitalTotal(), fee("pMemberPatient") - x.patientTotal(),
                        Money::readOrZero(purchases[i].attr(QStringLiteral("pDMSTotalAmount"))),
                        Money::readOrZero(purchases[i].attr(QStringLiteral("pExamTotalAmount")))}
                .text();
        }
        return QStringLiteral("not sent");
    };
    d.read[Reader::PaymentWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        const auto allocated = payments::PaymentStore(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName)).GetPaymentAllocation(claim);
        if (!allocated)
            return std::nullopt;
        RowE shown = expectedRowE(f, claim);
        shown.hospital = allocated->drugs - f.expected(claim).hospital[1];
        return shown.text();
    };
    d.read[Reader::BatchPayment] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        payments::BatchPaymentLogic batch(f.conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        batch.IdNum = claim;
        if (!batch.LoadClaimInfo())
            return std::nullopt;
        RowE shown = expectedRowE(f, claim);
        shown.hospital = batch.info.hospitalClaim - f.expected(claim).hospitalTotal();
        return shown.text();
    };
    d.read[Reader::UnderpaymentLetter] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = QString::fromLatin1(k.claim);
        payments::ReasonLogic letter(f.conn(), QStringLiteral("CLERK01"));
        letter.IdNum = claim;
        letter.LoadList();
        if (!letter.claimFound)
            return std::nullopt;
        RowE shown = expectedRowE(f, claim);
        shown.hospital = letter.totalHospitalClaim - f.expected(claim).hospitalTotal();
        return shown.text();
    };
    // The computation's two parts follow row e's actual charge: drugs (the rest) and examinations.
    d.follower[QStringLiteral("Medicare..tbMedActual")] = {
        [](Fixture &f, const Road &k) -> std::optional<QString> {
            const QString claim = QString::fromLatin1(k.claim);
            const db::Recordset rs = f.conn().open("SELECT DrugsOutside, LabOutside FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
            if (!k.computation || rs.isEmpty() || !f.home("tbMedClaim", claim))
                return std::nullopt;
            return QStringLiteral("%1/%2").arg(rs.money(QStringLiteral("DrugsOutside")).text(), rs.money(QStringLiteral("LabOutside")).text());
        },
        [](Fixture &f, const Road &k) {
            const Charges form2 = *f.home("tbMedClaim", QString::fromLatin1(k.claim));
            return QStringLiteral("%1/%2").arg((form2.outsideActual - form2.outsideExaminations).text(), form2.outsideExaminations.text());
        }};
    // The computation's drugs bought outside as an earlier version could leave them.
    d.apart[QStringLiteral("Medicare..tbMedActual")] = [](Fixture &f, const Road &k) {
        if (k.computation)
            f.conn().execute("UPDATE Medicare..tbMedActual SET DrugsOutside = COALESCE(DrugsOutside, 0) + 3 WHERE IDNum = ?", {QString::fromLatin1(k.claim)});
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
    // Claim form 2's codes and the split row's follow the computation's once it holds a first one.
    for (const char *table : {"tbMedPatient", "tbMedActual_Package"})
        d.follower[QStringLiteral("Medicare..") + QLatin1String(table)] = {[table](Fixture &f, const Road &k) -> std::optional<QString> {
            const QString claim = QString::fromLatin1(k.claim);
            if (codeIn(f, "tbMedActual", claim).isEmpty()
                || f.conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim}).toInt() == 0)
                return std::nullopt;
            return codeIn(f, table, claim);
        }};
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
    // The split row holds the computation's packages and multipliers, the figures they give.
    const auto choices = [](Fixture &f, const char *table, const QString &claim) {
        const db::Recordset rs = f.conn().open(QStringLiteral("SELECT COALESCE(TRIM(PackageID), '') AS A, COALESCE(TRIM(PackageIDSecondary), '') AS B, "
                                                              "COALESCE(FirstMultiplier, 0) AS C, COALESCE(SecondMultiplier, 0) AS D, "
                                                              "COALESCE(FirstICDRVSAmount, 0) AS E, COALESCE(SecondICDRVSAmount, 0) AS F FROM Medicare..%1 WHERE IDNum = ?")
                                                   .arg(QLatin1String(table)),
                                               {claim});
        return QStringLiteral("%1 x%2 %3, %4 x%5 %6")
            .arg(rs.text(QStringLiteral("A")), rs.text(QStringLiteral("C")), rs.money(QStringLiteral("E")).text(), rs.text(QStringLiteral("B")),
                 rs.text(QStringLiteral("D")), rs.money(QStringLiteral("F")).text());
    };
    d.follower[QStringLiteral("Medicare..tbMedActual_Package")] = {
        [choices](Fixture &f, const Road &k) -> std::optional<QString> {
            const QString claim = QString::fromLatin1(k.claim);
            if (f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual_Package WHERE IDNum = ?", {claim}).toInt() == 0)
                return std::nullopt;
            return choices(f, "tbMedActual_Package", claim);
        },
        [choices](Fixture &f, const Road &k) { return choices(f, "tbMedActual", QString::fromLatin1(k.claim)); }};
    return d;
}

const Registered caseRates{"caseRate", caseRateDriver};

} // namespace
