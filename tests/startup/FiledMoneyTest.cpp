// A claim's money once it is filed, on the sample database (SQLite and PostgreSQL), through the
// windows a clerk changes it with: a claim in a transmittal or paid changes its case rate,
// PhilHealth's part of its charges or a doctor's PhilHealth fee only after a question naming the
// transmittal and the payments, on every road (the computation's Save after a case rate picked
// again, the fee typed in the computation that the fee writer carries to claim form 2, claim form
// 2's Save of every era, Recompute); No leaves every stored row as it was, Yes stores the change;
// a claim not filed is asked nothing. A package edited in set-up after a claim was computed
// reaches the claim only when its case rate is picked again: the claim keeps the case rate it
// stored, its doctors are bounded by it, and it can still be saved. A case rate with a
// professional fee changed to a facility-only one and back gives the doctors their fees back.
#include "ClaimHomes.h"
#include "SampleCaseRate.h"

#include "admin/caserates/frmBuildCaseRate.h"
#include "support/TableSnapshot.h"

namespace {

using namespace claim_homes;
using claims::computation::fees::ColPhilHealth;

const QString kFiledQuestion = QStringLiteral("This save changes the money it was filed with");

class FiledMoneyTest : public ClaimHomesTest {
protected:
    // Every stored row but the logs, the computed log (written all the same when a save stops) and
    // the work rows a window or print makes again each time.
    static testing_support::SnapshotIgnore ignored()
    {
        testing_support::SnapshotIgnore i;
        i.tables = QStringList{QStringLiteral("Medicare..tbMedLogs"),          QStringLiteral("Medicare..tbMedComputedLog"),
                               QStringLiteral("Medicare..Medic_DumpActual"),   QStringLiteral("Medicare..Medic_DumpActualDoctor"),
                               QStringLiteral("Medicare..Medic_DumpCharges"),  QStringLiteral("Medicare..Medic_DumpCompensable"),
                               QStringLiteral("Medicare..medic_dumptable"),    QStringLiteral("Medicare..tbMedTempActual"),
                               QStringLiteral("Medicare..tbMedTempCharges"),   QStringLiteral("Medicare..tbMedDocDump")};
        return i;
    }
    // The claim's money as the base tables hold it: its case rates and figures, the PhilHealth
    // part of each of its charges on both homes, and each doctor's PhilHealth fee on both.
    QString money(const QString &claim)
    {
        QStringList out;
        for (const char *sql :
             {"SELECT PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier, FirstCaseRate, SecondCaseRate, FirstPF, SecondPF, PackageAmount, "
              "PackagePF, FirstICDRVSAmount, SecondICDRVSAmount, MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?",
              "SELECT MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?",
              "SELECT DocCode, MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode, DocType",
              "SELECT DoctorID, MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = ? ORDER BY DoctorID, DocType"})
            for (const QVariantList &r : conn().open(QString::fromLatin1(sql), {claim}).rows())
                for (const QVariant &v : r)
                    out << (v.typeId() == QMetaType::QString ? db::valueText(v).trimmed() : Money::fromVariant(v).text());
        return out.join(QLatin1Char(' '));
    }
    // The receipt of the claim's first payment, which the questions name.
    QString receiptOf(const QString &claim)
    {
        return stale_save::scalar(conn(), "SELECT COALESCE(ORNumber, '') FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder LIMIT 1", {claim});
    }
    QString transmittalOf(const QString &claim)
    {
        return stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
    }
    // The computation's current code of the first case rate, and another of the sample's.
    QString otherIcd(const Road &k, const QString &claim)
    {
        const QString now = stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        if (k.kind() == PatientKind::InPatient)
            return now == QLatin1String("J45.9") ? QStringLiteral("J18.9") : QStringLiteral("J45.9");
        return now == QLatin1String("N18.5") ? QStringLiteral("J45.9") : QStringLiteral("N18.5");
    }
    // A case rate picked in the computation's look-up as the clerk picks it (its own hand-over).
    void pick(ComputationWindow &w, const Road &k, const QString &icd)
    {
        const testing_support::SampleCaseRate rate =
            testing_support::sampleCaseRate(conn(), icd, k.kind() == PatientKind::InPatient ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT"));
        w.setCaseRatePicker(rate.picker);
        auto *look = w.findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0"));
        ASSERT_TRUE(look && look->isVisible() && look->isEnabled()) << "the case-rate look-up";
        QTest::mouseClick(look, Qt::LeftButton);
    }

    // The package's professional fee typed over in Package Maintenance (Options > Build File) and
    // saved, as the clerk edits a case rate in set-up.
    void editPackage(const QString &package, Money pf)
    {
        frmBuildCaseRate w(conn());
        w.show();
        QApplication::setActiveWindow(&w);
        int row = -1;
        for (int r = 0; r < w.flxPackage->rowCount() && row < 0; ++r)
            if (w.flxPackage->item(r, 0)->text().trimmed() == package)
                row = r;
        ASSERT_GE(row, 0) << "the package list shows package " << package.toStdString();
        w.flxPackage->setCurrentCell(row, 1);
        w.flxPackage_DblClick();
        stale_save::typeOver(w.txtPF, pf.plainText());
        w.cmdAdd->click();
        ASSERT_EQ(ClaimHomesTest::money("SELECT PF FROM Medicare..tbMedPackage WHERE PackageID = ?", package), pf) << w.lblMessage->text().toStdString();
    }

    // --- the roads that change a claim's money -----------------------------------------------

    struct Step {
        const char *what;
        std::function<bool(const Road &)> applies;
        std::function<void(FiledMoneyTest &, const Road &)> run;
    };
    std::vector<Step> steps()
    {
        return {
            {"the computation's Save after a case rate is picked again", [](const Road &k) { return k.era() == RatesEra::AllCaseRate; },
             [](FiledMoneyTest &t, const Road &k) {
                 auto w = t.computation(k);
                 t.pick(*w, k, t.otherIcd(k, QString::fromLatin1(k.claim)));
                 t.saveComputation(*w);
             }},
            {"the fee typed in the computation, which the fee writer carries to claim form 2", [](const Road &) { return true; },
             [](FiledMoneyTest &t, const Road &k) {
                 auto w = t.computation(k);
                 ui::EntryGrid *g = w->fraDoctors->geDoctor;
                 const int row = doctorRow(*w, QString::fromLatin1(k.doctor));
                 const Money fee = Money::readOrZero(g->TextMatrix(row, k.column));
                 type(g, row, k.column, (fee >= 1.00_php ? fee - 1.00_php : fee + 1.00_php).plainText());
                 t.saveComputation(*w);
             }},
            {"claim form 2's Save of a doctor's PhilHealth fee", [](const Road &) { return true; },
             [](FiledMoneyTest &t, const Road &k) {
                 const QString claim = QString::fromLatin1(k.claim);
                 const Entry entry = k.entry(claim);
                 ui::EntryGrid *grid = entryGrid(entry);
                 ASSERT_TRUE(grid);
                 const int row = entryRow(grid, QString::fromLatin1(k.doctor));
                 ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
                 const Money fee = Money::readOrZero(grid->TextMatrix(row, 4));
                 const Money to = fee >= 2.00_php ? fee - 2.00_php : fee + 2.00_php;
                 if (Money::readOrZero(grid->TextMatrix(row, 3)) < to)
                     type(grid, row, 3, (to + 100.00_php).plainText());
                 type(grid, row, 4, to.plainText());
                 t.saveEntry(entry, claim);
             }},
        };
    }
};

// Each road in each state the sample lets it reach (a claim not transmitted, transmitted, paid):
// on a filed claim the change is asked about, naming the transmittal (and the receipt of the
// payment), No stores nothing at all and Yes stores the change; on a claim not filed nothing is
// asked and the change is stored.
TEST_P(FiledMoneyTest, AFiledClaimsMoneyChangesOnlyAfterTheQuestionOnEveryRoad)
{
    startOnSample();
    const std::vector<Road> all = roads();
    for (const char *claimNumber : {"2400302", "1100204B", "1104001B", "0800620B"}) {
        const Road k = *std::find_if(all.begin(), all.end(), [&](const Road &r) { return QLatin1String(r.claim) == QLatin1String(claimNumber); });
        const QString claim = QString::fromLatin1(k.claim);
        SCOPED_TRACE(k.what);
        for (const Filed state : {Filed::No, Filed::Transmitted, Filed::Paid}) {
            if (state < filedState(claim, QString::fromLatin1(k.doctor)))
                continue;
            SCOPED_TRACE(stateName(state));
            reach(k, state);
            for (const Step &s : steps()) {
                if (!s.applies(k))
                    continue;
                SCOPED_TRACE(s.what);
                const QString before = money(claim);
                const testing_support::TableSnapshot rows = testing_support::snapshotTables(conn());
                filedAnswer = ui::Prompt::Answer::No;
                told.clear();
                s.run(*this, k);
                if (state == Filed::No) {
                    EXPECT_FALSE(said().contains(kFiledQuestion)) << said().toStdString();
                    EXPECT_NE(money(claim), before) << "a claim not filed takes the change: " << said().toStdString();
                    continue;
                }
                // asked, naming the transmittal, the payment's receipt and the change; No stores nothing
                const int asked = int(told.filter(kFiledQuestion).size());
                ASSERT_EQ(asked, 1) << said().toStdString();
                const QString question = told.filter(kFiledQuestion).first();
                EXPECT_TRUE(question.contains(claim) && question.contains(transmittalOf(claim))) << question.toStdString();
                if (state == Filed::Paid)
                    EXPECT_TRUE(question.contains(receiptOf(claim))) << question.toStdString();
                EXPECT_EQ(testing_support::diffTables(rows, testing_support::snapshotTables(conn()), ignored()), QStringList{}) << said().toStdString();
                // Yes stores it
                filedAnswer = ui::Prompt::Answer::Yes;
                told.clear();
                s.run(*this, k);
                EXPECT_EQ(told.filter(kFiledQuestion).size(), 1) << said().toStdString();
                EXPECT_NE(money(claim), before) << said().toStdString();
                everyFormShowsOneValue(k);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

// Recompute asks its own question, which names the transmittal (and the receipt of a paid
// claim): No recomputes nothing; Yes is the clerk's word for the save too, which asks nothing more.
TEST_P(FiledMoneyTest, RecomputesOwnQuestionIsTheOneAskedOfAFiledClaim)
{
    startOnSample();
    const Road k = roads().front(); // 2400302, the current forms' in-patient claim
    const QString claim = QString::fromLatin1(k.claim);
    reach(k, Filed::Paid);
    const auto recompute = [&](ui::Prompt::Answer answer) {
        auto w = computation(k);
        ASSERT_TRUE(w->cmdRecompute->isEnabled());
        ui::Prompt::setResponder([&, answer](const ui::Prompt::Request &r) {
            told << r.text;
            EXPECT_FALSE(conn().inTransaction()) << r.text.toStdString();
            ui::Prompt::Reply reply;
            reply.answer = r.text.contains(QStringLiteral("Do you want to Recompute?")) || r.text.contains(kFiledQuestion) ? answer : r.defaultAnswer;
            return reply;
        });
        told.clear();
        w->cmdRecompute->click();
    };
    const testing_support::TableSnapshot rows = testing_support::snapshotTables(conn());
    recompute(ui::Prompt::Answer::No);
    EXPECT_TRUE(said().contains(receiptOf(claim)) && said().contains(transmittalOf(claim))) << said().toStdString();
    EXPECT_EQ(testing_support::diffTables(rows, testing_support::snapshotTables(conn()), ignored()), QStringList{});
    recompute(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(said().contains(QStringLiteral("Recompute Slashing Successfully Done"))) << said().toStdString();
    EXPECT_FALSE(said().contains(kFiledQuestion)) << said().toStdString();
}

// A package edited in Package Maintenance after claims were computed under it: the transmitted
// claim keeps the case rate it stored (its window shows it, its doctors are bounded by it, claim
// form 2 saves it as it is, the claim file sends it); the new figures come with a pick of the
// case rate again.
TEST_P(FiledMoneyTest, APackageEditedInSetUpReachesAComputedClaimOnlyWhenPickedAgain)
{
    startOnSample();
    const Road k = roads().front(); // 2400302: package 31, 10,500.00 + 4,500.00, transmitted
    const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
    const QString package = stale_save::scalar(conn(), "SELECT TRIM(PackageID) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
    const Money storedPF = ClaimHomesTest::money("SELECT FirstPF FROM Medicare..tbMedActual WHERE IDNum = ?", claim);
    ASSERT_TRUE(storedPF.isPositive());
    const QString before = money(claim);

    // the package's professional fee raised as the clerk raises it in set-up, and again lowered
    for (const Money newPF : {storedPF + 1500.00_php, storedPF - 1500.00_php}) {
        SCOPED_TRACE(newPF.text().toStdString());
        editPackage(package, newPF);
        // the case rates' bound is the stored one
        EXPECT_EQ(suite::fee_homes::caseRatesFee(conn(), claim), std::optional<Money>(storedPF));
        // claim form 2 saved as it is: nothing refused, nothing asked, nothing changed
        told.clear();
        saveEntry(k.entry(claim), claim);
        EXPECT_FALSE(said().contains(QStringLiteral("professional fee"))) << said().toStdString();
        EXPECT_FALSE(said().contains(kFiledQuestion)) << said().toStdString();
        EXPECT_EQ(money(claim), before);
        // the computation window shows the stored case rate, and its save asks nothing and changes nothing
        {
            auto w = computation(k);
            EXPECT_EQ(Money::readOrZero(w->lblPF->text()), storedPF) << w->lblPF->text().toStdString();
            told.clear();
            saveComputation(*w);
            EXPECT_FALSE(said().contains(kFiledQuestion)) << said().toStdString();
            EXPECT_EQ(money(claim), before) << said().toStdString();
        }
        // a doctor's fee above the stored professional fee is refused on claim form 2, naming it
        {
            const Entry entry = k.entry(claim);
            ui::EntryGrid *grid = entryGrid(entry);
            const int row = entryRow(grid, doctor);
            ASSERT_GT(row, 0);
            type(grid, row, 3, (storedPF + 1000.00_php).plainText());
            type(grid, row, 4, (storedPF + 1.00_php).plainText());
            told.clear();
            saveEntry(entry, claim);
            EXPECT_TRUE(said().contains(QStringLiteral("above the case rates' professional fee")) && said().contains(printed(storedPF))) << said().toStdString();
            EXPECT_EQ(money(claim), before);
        }
        everyFormShowsOneValue(k, Reading{.withinCaseRate = true});
    }
    // picked again: the package's figures now, after the question about the filed claim
    {
        auto w = computation(k);
        const QString icd = stale_save::scalar(conn(), "SELECT TRIM(FirstICDRVS) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        pick(*w, k, icd);
        told.clear();
        saveComputation(*w);
        EXPECT_EQ(told.filter(kFiledQuestion).size(), 1) << said().toStdString();
    }
    EXPECT_EQ(ClaimHomesTest::money("SELECT FirstPF FROM Medicare..tbMedActual WHERE IDNum = ?", claim), storedPF - 1500.00_php);
    everyFormShowsOneValue(k, Reading{.withinCaseRate = true});
}

// A case rate with a professional fee changed to a facility-only one (professional fee 0.00) and
// back, in the computation window: the doctors' fees go to 0.00 and come back as they were split,
// the save stores that split, and claim form 2 and the claim file state the same fees.
TEST_P(FiledMoneyTest, ACaseRateChangedToAFacilityOnlyOneAndBackGivesTheDoctorsTheirFees)
{
    startOnSample();
    // the hypertension case rate made facility-only in set-up (its professional fee 0.00)
    const QString facilityOnly = QStringLiteral("I10");
    editPackage(stale_save::scalar(conn(), "SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = ? AND Status = 1", {facilityOnly}), Money());
    for (const Road &k : roads()) {
        if (!k.computation || k.era() != RatesEra::AllCaseRate || k.kind() != PatientKind::InPatient)
            continue;
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim);
        const QString code = stale_save::scalar(conn(), "SELECT TRIM(FirstICDRVS) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        const QString split = homes(claim);
        const Money fees = feesInComputation(claim);
        ASSERT_TRUE(fees.isPositive());
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        told.clear();
        pick(*w, k, facilityOnly); // a case rate of no professional fee
        Money shown;
        for (int r = 1; r < g->Rows(); ++r)
            shown += Money::readOrZero(g->TextMatrix(r, ColPhilHealth));
        EXPECT_TRUE(shown.isZero()) << said().toStdString();
        told.clear();
        pick(*w, k, code);
        shown = Money();
        for (int r = 1; r < g->Rows(); ++r)
            shown += Money::readOrZero(g->TextMatrix(r, ColPhilHealth));
        EXPECT_EQ(shown, fees) << "the doctors have their fees back: " << said().toStdString();
        EXPECT_TRUE(said().contains(QStringLiteral("professional fee is now"))) << "the clerk is told: " << said().toStdString();
        saveComputation(*w);
        w.reset();
        EXPECT_EQ(homes(claim), split) << said().toStdString();
        everyFormShowsOneValue(k, Reading{.withinCaseRate = true});
    }
}

INSTANTIATE_DB_TEST(FiledMoneyTest);

} // namespace
