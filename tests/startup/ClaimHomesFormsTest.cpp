// Every amount a claim keeps in two homes (the hospital claim by category, row e, each doctor's
// actual, PhilHealth and patient fee, the case rates with their codes and figures) shows one value
// on every form after every road that writes it, in every era's windows and patient kind, on a
// claim not transmitted, transmitted, paid and with the doctor's fee paid, and no form claims more
// than a case rate changed in the computation: one table of road x case x state, every form read
// after each case.
#include "ClaimHomes.h"
#include "SampleCaseRate.h"

#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "shared/Numbers.h"

#include <QAction>
#include <QRadioButton>

namespace {

using namespace claim_homes;
using claims::computation::fees::ColActual;
using claims::computation::fees::ColCode;

const Money kTyped = 1234.00_php; // the hospital claim the clerk types on claim form 2's charges

class ClaimHomesFormsTest : public ClaimHomesTest {
protected:
    // One case of the table: whether it runs on the road in the state, and the clerk's road with
    // what it asserts itself; every form is read after it.
    struct Case {
        const char *what;
        std::function<bool(const Road &, Filed)> applies;
        std::function<void(const Road &, Filed, Reading &)> run;
    };

    // --- the charges ---------------------------------------------------------------------------

    // A computed claim's claim form 2 rows as an earlier version stored them apart from the
    // computation (the hospital claim 1,234.00 typed there): every form reads the computation's.
    void chargesStoredApart(const Road &k, Filed, Reading &reading)
    {
        conn().execute("UPDATE Medicare..tbMedClaim SET MedDrugs = ?, PatientDrugs = ActualDrugs - ? WHERE IDNum = ?",
                       {kTyped.toVariant(), kTyped.toVariant(), QString::fromLatin1(k.claim)});
        reading.typedCharge = kTyped;
        reading.chargesStored = false;
        reading.part34 = false; // its save makes claim form 2's rows the computation's
    }
    // The clerk types a hospital claim on claim form 2's charges (row b with its actual charge
    // first, row a later) and saves. A computed claim's rows are shut: the typed amount is not
    // taken; another claim's takes it. Nothing is asked about the charges.
    void chargesTyped(const Road &k, Filed state, Reading &reading)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const bool computedFirst = computed(claim);
        const int row = state == Filed::No ? 2 : 1;
        const char *column = row == 2 ? "MedDrugs" : "MedRoomBoard";
        const Entry e = k.entry(claim);
        const QString actual = e.charges->TextMatrix(row, 1), hospital = e.charges->TextMatrix(row, 2);
        if (state == Filed::No)
            type(e.charges, row, 1, QStringLiteral("5000"));
        type(e.charges, row, 2, kTyped.plainText());
        if (computedFirst) {
            EXPECT_EQ(e.charges->TextMatrix(row, 1), actual);
            EXPECT_EQ(e.charges->TextMatrix(row, 2), hospital);
        } else {
            EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(row, 2)), kTyped);
        }
        told.clear();
        saveEntry(e, claim);
        EXPECT_FALSE(said().contains(QStringLiteral("charges of its own"))) << said().toStdString();
        if (!computedFirst)
            EXPECT_EQ(money(QStringLiteral("SELECT %1 FROM Medicare..tbMedClaim WHERE IDNum = ?").arg(QLatin1String(column)), claim), kTyped)
                << said().toStdString();
        if (computedFirst)
            reading.typedCharge = kTyped;
    }
    // The computation's save, claim form 2 open before it. Claim form 2 entered before the first
    // computation is asked about, naming the category and both amounts: No stores nothing, Yes
    // both homes alike. The claim form 2 shown before does not write its figures back: its save is
    // refused, naming the change. A transmitted or paid claim's Part 3 and 4 asks first, and on No
    // stores nothing.
    void computationSaved(const Road &k, Filed state, Reading &reading)
    {
        const QString claim = QString::fromLatin1(k.claim);
        if (state != Filed::No) {
            const QString before = homes(claim) + charges(claim);
            auto w = computation(k);
            told.clear();
            const QStringList onPart34 = part34(*w);
            EXPECT_TRUE(said().contains(QStringLiteral("already"))) << said().toStdString();
            EXPECT_FALSE(onPart34.isEmpty());
            EXPECT_EQ(homes(claim) + charges(claim), before) << "a print stores nothing on a transmitted or paid claim";
            reading.part34 = false; // read just now
            return;
        }
        const bool computedFirst = computed(claim);
        const Entry stale = k.entry(claim);
        const QString shown = charges(claim);
        {
            auto w = computation(k);
            told.clear();
            chargesAnswer = ui::Prompt::Answer::No;
            saveComputation(*w);
        }
        const QString asked = told.filter(QStringLiteral("charges of its own")).join('|');
        if (!computedFirst) {
            EXPECT_EQ(charges(claim), shown) << "No stores nothing";
            auto w = computation(k);
            told.clear();
            chargesAnswer = ui::Prompt::Answer::Yes;
            saveComputation(*w);
            chargesAnswer = ui::Prompt::Answer::No;
            ASSERT_TRUE(computed(claim)) << said().toStdString();
            // the question named the category and both amounts: claim form 2's and the one stored now
            const Money drugs = money("SELECT MedDrug FROM Medicare..tbMedActual WHERE IDNum = ?", claim);
            EXPECT_TRUE(asked.contains(QStringLiteral("drugs and medicines: hospital claim %1 of 5,000.00").arg(printed(kTyped)))
                        && asked.contains(QStringLiteral("PhilHealth %1 of").arg(printed(drugs))))
                << asked.toStdString();
            // and what each answer does, as the fee question says it
            EXPECT_TRUE(asked.endsWith(QStringLiteral("Save this computation and claim form 2 alike?\n\nYes saves both alike; No saves nothing, "
                                                      "neither this computation nor claim form 2.")))
                << asked.toStdString();
            EXPECT_EQ(money("SELECT MedDrugs FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), drugs);
        } else {
            EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
        }
        if (charges(claim) != shown) {
            told.clear();
            saveEntry(stale, claim);
            EXPECT_TRUE(said().contains(stale_save::kShownElsewhere)) << said().toStdString();
        }
        reading.typedCharge = kTyped;
    }

    // Row e (what was bought or done outside) typed as the clerk types it on claim form 2's
    // charges (on the current forms its two boxes, drugs and examinations, make its actual charge)
    // and saved: it is claim form 2's own on every claim, computed or not, its three amounts adding
    // up. On the current forms it is the purchases made outside: the grid shows no row e (nothing
    // typed there), and no form counts it in the charges. On the older forms, under a case rate its
    // hospital and patient claims are shut: PhilHealth pays no part of it, the patient's claim is
    // all of it; elsewhere every form adds its PhilHealth part to the hospital part (a computed
    // claim's rows a to d are its computation's).
    void outsideTypedWith(const Road &k, Filed state, Money hospitalTyped)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const bool apart = !rowEInCharges(claim);
        const bool caseRate = caseRateClaim(claim) || apart;
        const Money actual = 800.00_php + step(state), examinations = 200.00_php + step(state);
        const Entry e = k.entry(claim);
        auto *drugsBox = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs"));
        auto *labBox = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab"));
        const Money storedExaminations = home("tbMedClaim", claim) ? home("tbMedClaim", claim)->outsideExaminations : Money();
        if (labBox) {
            typeBox(drugsBox, (actual - examinations).plainText());
            typeBox(labBox, examinations.plainText());
            EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 1)), actual) << "row e's actual charge follows the two boxes";
        } else {
            type(e.charges, 5, 1, actual.plainText());
        }
        // a shut cell takes no keys: the hospital claim typed there stays 0.00
        EXPECT_EQ(e.charges->isCellEditable(5, 2), !caseRate);
        EXPECT_EQ(e.charges->isRowHidden(e.charges->modelRow(5)), apart) << "the grid's row e";
        if (!apart)
            type(e.charges, 5, 2, hospitalTyped.plainText());
        const Money hospital = caseRate ? Money() : hospitalTyped;
        EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 2)), hospital);
        if (!apart && Money::readOrZero(e.charges->TextMatrix(5, 3)) != actual - hospital)
            type(e.charges, 5, 3, (actual - hospital).plainText());
        EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 3)), actual - hospital) << "row e's patient claim";
        told.clear();
        saveEntry(e, claim);
        EXPECT_FALSE(said().contains(QStringLiteral("charges of its own")) || said().contains(QStringLiteral("Row e"))) << said().toStdString();
        EXPECT_EQ(money("SELECT MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), hospital) << said().toStdString();
        EXPECT_EQ(money("SELECT ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), actual);
        EXPECT_EQ(money("SELECT PatientOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), actual - hospital);
        EXPECT_EQ(money("SELECT LabOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), labBox ? examinations : storedExaminations);
        if (!claim.endsWith(QLatin1Char('D')) && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toInt() > 0) {
            // the computation's two parts follow
            EXPECT_EQ(money("SELECT DrugsOutside FROM Medicare..tbMedActual WHERE IDNum = ?", claim), actual - (labBox ? examinations : storedExaminations));
            EXPECT_EQ(money("SELECT LabOutside FROM Medicare..tbMedActual WHERE IDNum = ?", claim), labBox ? examinations : storedExaminations);
        }
        EXPECT_EQ(money("SELECT HospitalPart(?)", claim), expected(claim).hospitalTotal() + hospital);
        EXPECT_EQ(money("SELECT ActualCharges(?)", claim), expected(claim).actualTotal() + (apart ? Money() : actual)) << "the purchases in no total";
    }
    void outsideTyped(const Road &k, Filed state, Reading &) { outsideTypedWith(k, state, 300.00_php + step(state)); }
    void outsideWithoutHospitalClaim(const Road &k, Filed state, Reading &) { outsideTypedWith(k, state, Money()); }
    // Row e whose three amounts do not add up (a patient's claim typed short): refused, naming row
    // e and its amounts, as the doctors' lines are; nothing is stored.
    void outsideNotAddingUp(const Road &k, Filed, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const QString before = charges(claim) + stale_save::scalar(conn(), "SELECT ActualOutside || '/' || MedOutside || '/' || PatientOutside FROM "
                                                                          "Medicare..tbMedClaim WHERE IDNum = ?",
                                                                   {claim});
        const Entry e = k.entry(claim);
        if (auto *drugsBox = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs"))) {
            typeBox(drugsBox, QStringLiteral("500"));
            typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab")), QStringLiteral("0"));
        } else {
            type(e.charges, 5, 1, QStringLiteral("500"));
        }
        type(e.charges, 5, 2, QStringLiteral("100"));
        type(e.charges, 5, 3, QStringLiteral("100"));
        told.clear();
        saveEntry(e, claim);
        EXPECT_TRUE(said().contains(QStringLiteral("Row e")) && said().contains(QStringLiteral("500.00")) && said().contains(QStringLiteral("200.00")))
            << said().toStdString();
        EXPECT_EQ(charges(claim) + stale_save::scalar(conn(), "SELECT ActualOutside || '/' || MedOutside || '/' || PatientOutside FROM "
                                                              "Medicare..tbMedClaim WHERE IDNum = ?",
                                                       {claim}),
                  before)
            << "nothing stored";
    }

    // --- a case rate changed in the computation -----------------------------------------------

    // Another case rate picked in the computation's look-up as the clerk picks it (its own hand-
    // over) and saved: the computation leads the case rate, its codes and its figures, which claim
    // form 2 and the claim file take alike, whatever the site's slashing setting; the doctors'
    // fees are brought within the new professional fee, the clerk told both amounts; no form
    // claims more than the new case rate.
    void caseRateChanged(const Road &k, Filed, Reading &reading)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const bool in = k.kind() == PatientKind::InPatient;
        const QString now = stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        const QString icd = in ? (now == QLatin1String("I10") ? QStringLiteral("J45.9") : QStringLiteral("I10"))
                               : (now == QLatin1String("N18.5") ? QStringLiteral("J45.9") : QStringLiteral("N18.5"));
        const testing_support::SampleCaseRate rate = testing_support::sampleCaseRate(conn(), icd, in ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT"));
        const db::Recordset package = conn().open("SELECT Amount, PF FROM Medicare..tbMedPackage WHERE PackageID = ?", {rate.packageId});
        const Money amount = package.money("Amount"), pf = package.money("PF");
        auto w = computation(k);
        w->setCaseRatePicker(rate.picker);
        auto *look = w->findChild<QPushButton *>(QStringLiteral("cmdLookPackage_0"));
        ASSERT_TRUE(look && look->isVisible() && look->isEnabled()) << "the case-rate look-up";
        told.clear();
        QTest::mouseClick(look, Qt::LeftButton);
        const QString picked = said();
        saveComputation(*w);
        w.reset();
        // the computation's case rate, code and figures
        const db::Recordset a = conn().open("SELECT TRIM(PackageID) AS PackageID, TRIM(FirstICDRVS) AS Code, COALESCE(FirstCaseRate, 0) + COALESCE(FirstPF, 0) "
                                            "AS Amount, COALESCE(FirstPF, 0) AS PF FROM Medicare..tbMedActual WHERE IDNum = ?",
                                            {claim});
        EXPECT_EQ(a.text("PackageID"), rate.packageId) << said().toStdString();
        EXPECT_EQ(a.text("Code"), icd);
        EXPECT_EQ(a.money("Amount"), amount) << "the figures of the case rate chosen";
        EXPECT_EQ(a.money("PF"), pf);
        // claim form 2's codes follow at once
        EXPECT_EQ(stale_save::scalar(conn(), "SELECT TRIM(FirstICDRVS) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), icd);
        // the doctors' PhilHealth fees within the new professional fee, told when they changed
        const Money fees = money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim);
        EXPECT_LE(fees, pf) << "the doctors' fees under the case rate's professional fee";
        if (picked.contains(QStringLiteral("professional fee is now")))
            EXPECT_TRUE(picked.contains(pf.display())) << picked.toStdString();
        reading.withinCaseRate = true;
    }

    // --- a doctor's fee ------------------------------------------------------------------------

    // A step of the fees per state, so that each state's fees differ from the last.
    static Money step(Filed state) { return Money::fromCentavos(1000 * (int(state) + 1)); }
    // The fee typed for the doctor in the state: `wanted` where the case rates' professional fee
    // leaves room for it beside the other doctors', else below that room (a case rate picked anew
    // earlier on the road may have lowered the fee).
    Money withinCaseRates(const QString &claim, const QString &doctor, Money wanted, Filed state)
    {
        const std::optional<Money> bound = suite::fee_homes::caseRatesFee(conn(), claim);
        if (!bound)
            return wanted;
        const Money room = *bound - feesInComputation(claim, doctor), over = wanted - room;
        if (!over.isPositive())
            return wanted;
        // as far below the room as `wanted` is above it, so that each case's fee stays its own
        return over < room ? room - over : room - step(state);
    }

    // The fee typed in the computation: claim form 2 (listing nobody, or not him) follows, asked
    // first, naming the doctor and his fee.
    void feeInComputation(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = withinCaseRates(claim, doctor, k.computed + step(state), state);
        const QString before = homes(claim);
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = doctorRow(*w, doctor);
        if (Money::readOrZero(g->TextMatrix(row, ColActual)) < fee)
            type(g, row, ColActual, QStringLiteral("6000"));
        type(g, row, k.column, fee.plainText());
        told.clear();
        saveComputation(*w);
        // a fee PhilHealth paid is not lowered under its payment
        if (fee < paidTo(claim, doctor))
            return refusedUnderPayment(claim, doctor, before);
        EXPECT_TRUE(said().contains(doctor) && said().contains(printed(fee)) && said().contains(QStringLiteral("No saves nothing"))) << said().toStdString();
        feeIs(claim, doctor, fee);
    }
    // Only the PhilHealth fee typed on claim form 2: the patient's share follows in the grid, the
    // question names the doctor, both fees (and where his fee is paid the payment and its
    // receipt), and the stored line adds up.
    void philHealthOnClaimForm(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = withinCaseRates(claim, doctor, k.entered + step(state), state);
        const QString before = homes(claim);
        const Entry entry = k.entry(claim);
        ui::EntryGrid *grid = entryGrid(entry);
        ASSERT_TRUE(grid);
        const int row = entryRow(grid, doctor);
        ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
        const Money actual = Money::readOrZero(grid->TextMatrix(row, 3));
        type(grid, row, 4, fee.plainText());
        EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 5)), actual - fee) << "the grid's patient share";
        told.clear();
        saveEntry(entry, claim);
        if (fee < paidTo(claim, doctor))
            return refusedUnderPayment(claim, doctor, before);
        EXPECT_TRUE(said().contains(doctor) && said().contains(printed(fee)) && said().contains(QStringLiteral("the computation"))) << said().toStdString();
        if (state == Filed::FeePaid)
            EXPECT_TRUE(said().contains(kReceipt)) << "the question names the payment: " << said().toStdString();
        EXPECT_EQ(stored("actualPF", claim, doctor), actual);
        EXPECT_EQ(stored("PatientPF", claim, doctor), actual - fee);
        feeIs(claim, doctor, fee);
    }
    // Another PhilHealth fee and an actual fee of 0.00 typed in the computation: the actual fee
    // claim form 2 keeps stays on every grid (where the era's Enter rule leaves the cell at 0.00,
    // and where the older in-patient grids fill it with the PhilHealth fee: not entered), and both
    // homes hold it.
    void actualZeroInComputation(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = withinCaseRates(claim, doctor, k.computed - 50.00_php + step(state), state), kept = stored("actualPF", claim, doctor);
        const QString before = homes(claim);
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = doctorRow(*w, doctor);
        type(g, row, k.column, fee.plainText());
        type(g, row, ColActual, QStringLiteral("0"));
        told.clear();
        saveComputation(*w);
        if (fee < paidTo(claim, doctor))
            return refusedUnderPayment(claim, doctor, before);
        const Money actual = kept;
        EXPECT_EQ(stored("actualPF", claim, doctor), actual) << said().toStdString();
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(ActualPF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?", {claim, doctor})), actual)
            << "the computation keeps the entered actual fee too";
        feeIs(claim, doctor, fee);
    }
    // The doctor twice in the computation, his second row without a role: refused, naming him;
    // nothing stored.
    void doctorTwice(const Road &k, Filed, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const QString before = homes(claim);
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        doctorRow(*w, doctor);
        w->fraDoctors->cmdAdd->click();
        const int twice = g->Rows() - 1;
        type(g, twice, ColCode, doctor);
        type(g, twice, k.column, QStringLiteral("0"));
        told.clear();
        saveComputation(*w);
        EXPECT_TRUE(said().contains(doctor) && said().contains(QStringLiteral("stands twice"))) << said().toStdString();
        EXPECT_FALSE(said().contains(QStringLiteral("alike?"))) << said().toStdString();
        EXPECT_EQ(homes(claim), before);
    }
    // Every doctor cleared from claim form 2 as the era's grid clears him (Remove Doctor on the
    // current forms, the code emptied on the fixed-row grids), one after another: each is asked
    // about, naming him, and leaves the computation too; the last one leaves both homes listing
    // nobody. A doctor whose fee is paid is refused, naming the payment, and stays.
    void everyDoctorCleared(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const QStringList doctors = state == Filed::FeePaid ? QStringList{QString::fromLatin1(k.doctor)} : doctorsOnClaimForm(claim);
        ASSERT_FALSE(doctors.isEmpty());
        bool anyPaid = false;
        for (const QString &doctor : doctors) {
            SCOPED_TRACE(doctor.toStdString());
            const QString before = homes(claim);
            const Money fee = computedFee(claim, doctor);
            const bool paid = paidFee(claim, doctor);
            anyPaid = anyPaid || paid;
            told.clear();
            const int row = clearDoctor(k, doctor);
            ASSERT_GT(row, 0) << "claim form 2 shows him";
            if (doctor == QString::fromLatin1(k.doctor))
                clearedRow_ = row;
            if (paid) {
                EXPECT_TRUE(said().contains(stale_save::scalar(conn(), "SELECT MAX(ornumber) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor})))
                    << "refused, naming the payment: " << said().toStdString();
                EXPECT_EQ(homes(claim), before);
                continue;
            }
            EXPECT_TRUE(said().contains(doctor) && said().contains(QStringLiteral("computation")) && (fee.isZero() || said().contains(printed(fee))))
                << said().toStdString();
            EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0) << said().toStdString();
            EXPECT_EQ(linesOf("tbMedActualDoctor", "DoctorID", claim, doctor), 0) << "he leaves the computation too";
        }
        if (!anyPaid) {
            EXPECT_EQ(doctorsIn("tbMedDoctors", claim), 0) << "claim form 2 lists nobody";
            EXPECT_EQ(doctorsIn("tbMedActualDoctor", claim), 0) << "the computation lists nobody";
        }
    }
    // The doctor added on claim form 2 to a computation that lists nobody, typed as the clerk
    // types him (his code, a physician's role where the row has none, his actual fee and
    // PhilHealth fee): the save asks, naming him, his fee and what No does; No stores nothing,
    // Yes lists him in both homes with the fee.
    void addedWhereComputationListsNobody(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = withinCaseRates(claim, doctor, k.entered + step(state), state), actual = fee + 500.00_php;
        for (const ui::Prompt::Answer answer : {ui::Prompt::Answer::No, ui::Prompt::Answer::Yes}) {
            SCOPED_TRACE(answer == ui::Prompt::Answer::Yes ? "Yes" : "No");
            const QString before = homes(claim);
            const Entry entry = k.entry(claim);
            ui::EntryGrid *grid = entryGrid(entry);
            ASSERT_TRUE(grid);
            const bool oneRowPerDoctor = grid->objectName() == QLatin1String("geDoctorsNew");
            int row = oneRowPerDoctor ? grid->Rows() - 1 : clearedRow_;
            if (oneRowPerDoctor && !grid->TextMatrix(row, 1).trimmed().isEmpty()) {
                entry.window->findChild<QPushButton *>(QStringLiteral("cmdAddDoc"))->click();
                row = grid->Rows() - 1;
            }
            ASSERT_GT(row, 0);
            ASSERT_TRUE(grid->TextMatrix(row, 1).trimmed().isEmpty()) << "an empty row";
            type(grid, row, 1, doctor);
            if (oneRowPerDoctor && grid->TextMatrix(row, 0).trimmed().isEmpty()) {
                // the role menu of the row (a right click), Physician
                grid->setRow(row);
                entry.window->findChild<QAction *>(QStringLiteral("mnuPhysician"))->trigger();
            }
            type(grid, row, 3, actual.plainText());
            type(grid, row, 4, fee.plainText());
            EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 5)), actual - fee) << "the grid's patient share";
            told.clear();
            feeAnswer = answer;
            saveEntry(entry, claim);
            feeAnswer = ui::Prompt::Answer::Yes;
            const QStringList asked = told.filter(QStringLiteral("alike?"));
            ASSERT_EQ(asked.size(), 1) << said().toStdString();
            EXPECT_TRUE(asked[0].contains(doctor) && asked[0].contains(QStringLiteral("not on the computation")) && asked[0].contains(printed(fee))
                        && asked[0].contains(QStringLiteral("No saves nothing")))
                << asked[0].toStdString();
            if (answer == ui::Prompt::Answer::No) {
                EXPECT_EQ(homes(claim), before) << "No stores nothing";
                continue;
            }
            feeIs(claim, doctor, fee);
            EXPECT_EQ(stored("actualPF", claim, doctor), actual);
            EXPECT_EQ(stored("PatientPF", claim, doctor), actual - fee);
        }
    }

    // --- the bounds, the roles and the lines the fee writer adds -------------------------------

    // A PhilHealth fee raised above the case rates' professional fee, in the computation and then
    // on claim form 2 (an actual fee above it first): each save is refused before anything is
    // asked, naming the doctor, the total and the case rates' fee; nothing is stored.
    void feeAboveCaseRates(const Road &k, Filed, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const std::optional<Money> bound = suite::fee_homes::caseRatesFee(conn(), claim);
        ASSERT_TRUE(bound.has_value());
        const Money fee = *bound + 100.00_php, others = feesInComputation(claim, doctor);
        const QString before = homes(claim);
        const auto refused = [&](Money total) {
            EXPECT_TRUE(said().contains(doctor) && said().contains(printed(total)) && said().contains(printed(*bound))
                        && said().contains(QStringLiteral("case rates' professional fee")))
                << said().toStdString();
            EXPECT_FALSE(said().contains(QStringLiteral("alike?"))) << said().toStdString();
            EXPECT_EQ(homes(claim), before) << "nothing stored";
        };
        {
            SCOPED_TRACE("the computation");
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            type(g, row, ColActual, (fee + 1000.00_php).plainText());
            type(g, row, k.column, fee.plainText());
            const Money typed = Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColPhilHealth));
            told.clear();
            saveComputation(*w);
            refused(others + typed);
        }
        {
            SCOPED_TRACE("claim form 2");
            const Entry entry = k.entry(claim);
            ui::EntryGrid *grid = entryGrid(entry);
            const int row = entryRow(grid, doctor);
            ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
            type(grid, row, 3, (fee + 1000.00_php).plainText());
            type(grid, row, 4, fee.plainText());
            told.clear();
            saveEntry(entry, claim);
            refused(others + fee);
        }
    }
    // The doctor's fee lowered under PhilHealth's payment of it, in the computation and on claim
    // form 2: refused before anything is asked, naming the payment and its receipt (as Remove
    // Doctor refuses); nothing stored.
    void paidFeeLowered(const Road &k, Filed, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money paid = paidTo(claim, doctor);
        ASSERT_TRUE(paid.isPositive());
        const Money fee = paid - 100.00_php;
        const QString before = homes(claim);
        {
            SCOPED_TRACE("the computation");
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            type(g, doctorRow(*w, doctor), k.column, fee.plainText());
            told.clear();
            saveComputation(*w);
            refusedUnderPayment(claim, doctor, before);
        }
        {
            SCOPED_TRACE("claim form 2");
            const Entry entry = k.entry(claim);
            ui::EntryGrid *grid = entryGrid(entry);
            const int row = entryRow(grid, doctor);
            ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
            type(grid, row, 4, fee.plainText());
            told.clear();
            saveEntry(entry, claim);
            refusedUnderPayment(claim, doctor, before);
        }
    }
    // An actual fee typed on the case-rate-era screen's doctors grid, Enter: on a claim computed
    // under a case rate the doctor's PhilHealth fee (his share of it) stays and the patient's share
    // follows; on another the screen's daily ceiling gives it. Saved (asked where the computation
    // keeps another fee), both homes hold it.
    void actualOnCaseRateEraScreen(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const QString before = homes(claim);
        const bool caseRate = shared::isCaseRateClaim(conn(), claim);
        const Entry entry = k.entry(claim);
        auto *screen = qobject_cast<frmEntry *>(entry.window.get());
        ASSERT_TRUE(screen) << "the case-rate-era screen";
        ui::EntryGrid *grid = entryGrid(entry);
        const int row = entryRow(grid, doctor);
        ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
        const Money fee = Money::readOrZero(grid->TextMatrix(row, 4));
        const Money actual = std::max(fee, Money::readOrZero(grid->TextMatrix(row, 3))) + 2000.00_php + step(state);
        type(grid, row, 3, actual.plainText());
        int caseType = -1;
        for (int i = 0; i < 4; ++i)
            if (screen->patientFrame->optCase[size_t(i)]->isChecked())
                caseType = i;
        const Money expected =
            caseRate ? fee : claims::doctors::FixedDoctorsGrid::philhealthFee(caseType, shared::val(screen->patientFrame->txtDays->text()), actual);
        EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 4)), expected) << (caseRate ? "the case rate's share stays" : "the daily ceiling");
        EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 5)), actual - expected) << "the patient's share follows";
        told.clear();
        saveEntry(entry, claim);
        if (expected < paidTo(claim, doctor))
            return refusedUnderPayment(claim, doctor, before);
        EXPECT_EQ(stored("actualPF", claim, doctor), actual) << said().toStdString();
        EXPECT_EQ(stored("MedicarePF", claim, doctor), expected) << said().toStdString();
        if (feesComputed(claim))
            feeIs(claim, doctor, expected);
    }
    // The doctor put on claim form 2 in a second role. On the older forms he stands once in each
    // role on both windows: the save asks, naming the new role and the one he holds in the
    // computation; on Yes both homes list him in both, and an unchanged save of either window then
    // is neither refused nor asked about; emptying that role's line takes that role alone off both
    // (asked, naming the role he keeps). On the current forms a doctor is one line: the second is
    // refused, naming him and both roles; nothing stored.
    void doctorInTwoRoles(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const QString before = homes(claim);
        const Entry entry = k.entry(claim);
        ui::EntryGrid *grid = entryGrid(entry);
        const int own = entryRow(grid, doctor);
        ASSERT_GT(own, 0) << "claim form 2 shows the doctor";
        const bool oneRowPerDoctor = grid->objectName() == QLatin1String("geDoctorsNew");
        // the other role than his own: the grids' first column names each row's role
        const bool surgeon = grid->TextMatrix(own, 0).startsWith(QLatin1String("Surgeon"));
        const QString role = surgeon ? QStringLiteral("physician") : QStringLiteral("surgeon");
        const QString label = surgeon ? QStringLiteral("Physician") : QStringLiteral("Surgeon");
        int row = -1;
        if (oneRowPerDoctor) {
            entry.window->findChild<QPushButton *>(QStringLiteral("cmdAddDoc"))->click();
            row = grid->Rows() - 1;
            type(grid, row, 1, doctor);
            grid->setRow(row);
            entry.window->findChild<QAction *>(surgeon ? QStringLiteral("mnuPhysician") : QStringLiteral("mnuSurgeon"))->trigger();
        } else {
            for (int r = 1; r < grid->Rows() && row < 0; ++r)
                if (grid->TextMatrix(r, 1).trimmed().isEmpty() && grid->TextMatrix(r, 0).startsWith(label))
                    row = r;
            ASSERT_GT(row, 0) << "a free row of another role";
            type(grid, row, 1, doctor);
        }
        const Money fee = 100.00_php + step(state);
        type(grid, row, 3, (fee + 500.00_php).plainText());
        type(grid, row, 4, fee.plainText());
        told.clear();
        saveEntry(entry, claim);
        if (k.era() == RatesEra::AllCaseRate) {
            EXPECT_TRUE(said().contains(doctor) && said().contains(QStringLiteral("stands twice")) && said().contains(QStringLiteral("as ") + role))
                << said().toStdString();
            EXPECT_FALSE(said().contains(QStringLiteral("alike?"))) << said().toStdString();
            EXPECT_EQ(homes(claim), before) << "nothing stored";
            return;
        }
        const QStringList asked = told.filter(QStringLiteral("alike?"));
        ASSERT_EQ(asked.size(), 1) << said().toStdString();
        EXPECT_TRUE(asked[0].contains(doctor) && asked[0].contains(QStringLiteral("as ") + role) && asked[0].contains(QStringLiteral("he is on the computation as")))
            << asked[0].toStdString();
        EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 2) << said().toStdString();
        EXPECT_EQ(linesOf("tbMedActualDoctor", "DoctorID", claim, doctor), 2) << "the computation lists him in both roles";
        // an unchanged save of either window: neither refused nor asked about
        const QString both = homes(claim);
        for (const bool computationFirst : {true, false}) {
            told.clear();
            if (computationFirst) {
                auto w = computation(k);
                saveComputation(*w);
            } else {
                saveEntry(k.entry(claim), claim);
            }
            EXPECT_FALSE(said().contains(QStringLiteral("stands twice")) || said().contains(QStringLiteral("alike?"))) << said().toStdString();
            EXPECT_EQ(homes(claim), both) << (computationFirst ? "the computation" : "claim form 2") << " saves them as they are";
        }
        // that role's line emptied again: that role alone leaves both homes, asked
        const Money kept = stored("MedicarePF", claim, doctor) - fee;
        {
            const Entry again = k.entry(claim);
            ui::EntryGrid *g = entryGrid(again);
            int line = -1;
            for (int r = 1; r < g->Rows() && line < 0; ++r)
                if (g->TextMatrix(r, 1).trimmed() == doctor && g->TextMatrix(r, 0).startsWith(label))
                    line = r;
            ASSERT_GT(line, 0) << "claim form 2 shows him in the second role";
            const QModelIndex code = g->model()->index(g->modelRow(line), 1);
            g->scrollTo(code);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(code).center());
            QTest::keyClick(g, Qt::Key_Delete);
            QTest::keyClick(g, Qt::Key_Return);
            told.clear();
            saveEntry(again, claim);
        }
        const QStringList removed = told.filter(QStringLiteral("alike?"));
        ASSERT_EQ(removed.size(), 1) << said().toStdString();
        EXPECT_TRUE(removed[0].contains(QStringLiteral("taken off the computation as ") + role) && removed[0].contains(QStringLiteral("he is on claim form 2 as")))
            << removed[0].toStdString();
        EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 1);
        EXPECT_EQ(linesOf("tbMedActualDoctor", "DoctorID", claim, doctor), 1);
        feeIs(claim, doctor, kept);
    }
    // A doctor the computation adds, whom claim form 2 does not list: asked, naming him; claim form
    // 2 takes his line as its own look-up writes a doctor, with the doctor master's name and
    // accreditation, and an in-patient's physician the daily-visit services; the printed claim form
    // 2 shows his accreditation where it shows the others'; claim form 2's unchanged save keeps
    // them. Taken off the computation again, he leaves claim form 2 (asked).
    void doctorTheWriterAdds(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), added = QStringLiteral("D010");
        const Money fee = feeWithinCaseRates(claim, 100.00_php + step(state));
        doctorInComputation(k, added, fee);
        const QStringList asked = told.filter(QStringLiteral("alike?"));
        ASSERT_EQ(asked.size(), 1) << said().toStdString();
        EXPECT_TRUE(asked[0].contains(added) && asked[0].contains(QStringLiteral("not on claim form 2"))) << asked[0].toStdString();
        const db::Recordset line = conn().open("SELECT l.DoctorName, l.AttributeA, l.AttributeB, l.ServicePerformed, l.DocType, d.PhilHealthNum, d.LastName "
                                               "FROM Medicare..tbMedDoctors l JOIN Build_File..tbcoDoctor d ON d.DoctorID = l.DocCode "
                                               "WHERE l.IDNum = ? AND l.DocCode = ?",
                                               {claim, added});
        ASSERT_EQ(line.RecordCount(), 1) << said().toStdString();
        const QString accreditation = line.text(QStringLiteral("PhilHealthNum"));
        EXPECT_TRUE(line.text(QStringLiteral("DoctorName")).startsWith(line.text(QStringLiteral("LastName")) + QStringLiteral(", ")));
        EXPECT_EQ(line.text(QStringLiteral("AttributeA")), accreditation);
        // the validity the sample wrote, counted from the day it was made
        const QString validUntil = conn().scalar("SELECT PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = ?", {added})
                                       .toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
        ASSERT_FALSE(validUntil.isEmpty());
        EXPECT_EQ(line.text(QStringLiteral("AttributeB")), validUntil);
        const QString services = line.text(QStringLiteral("ServicePerformed"));
        const bool physician = suite::fee_homes::roleBase(line.text(QStringLiteral("DocType"))) == QLatin1String("P");
        if (claim.back().isDigit() && physician) {
            const QDateTime admitted = conn().scalar("SELECT AdmDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
            EXPECT_TRUE(services.contains(admitted.toString(QStringLiteral("MM/dd/yyyy")))) << services.toStdString();
            EXPECT_EQ(services.startsWith(QLatin1String("DAILY VISIT ")), line.text(QStringLiteral("DocType")).trimmed() == QLatin1String("P")) << services.toStdString();
        } else {
            EXPECT_TRUE(services.isEmpty()) << services.toStdString();
        }
        feeIs(claim, added, fee);
        // printed: as the first physician (the line every era's form prints) his accreditation and
        // its validity, and his services
        if (line.text(QStringLiteral("DocType")).trimmed() == QLatin1String("P")) {
            const QString onForm2 = claimForm2Printed(claim).join('|');
            EXPECT_TRUE(onForm2.contains(accreditation) && onForm2.contains(validUntil)) << onForm2.toStdString();
            if (!services.isEmpty())
                EXPECT_TRUE(onForm2.contains(services.left(20))) << onForm2.toStdString();
        }
        // the claim file sends it
        if (const std::optional<QString> sent = fileAccreditation(claim, added))
            EXPECT_EQ(*sent, accreditation) << "the claim file";
        // claim form 2's unchanged save keeps the line as the writer wrote it
        const QString lineBefore = homes(claim);
        told.clear();
        saveEntry(k.entry(claim), claim);
        EXPECT_FALSE(said().contains(QStringLiteral("alike?"))) << said().toStdString();
        EXPECT_EQ(homes(claim), lineBefore);
        EXPECT_EQ(stale_save::scalar(conn(), "SELECT AttributeA FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, added}), accreditation);
        // taken off the computation again (his code emptied): he leaves claim form 2 too, asked
        doctorOutOfComputation(k, added);
        EXPECT_TRUE(said().contains(added) && said().contains(QStringLiteral("taken off claim form 2"))) << said().toStdString();
        EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, added), 0) << said().toStdString();
        EXPECT_EQ(linesOf("tbMedActualDoctor", "DoctorID", claim, added), 0);
    }

    std::vector<Case> cases()
    {
        const auto computes = [](const Road &k, Filed) { return k.computation.has_value(); };
        const auto run = [this](void (ClaimHomesFormsTest::*f)(const Road &, Filed, Reading &)) {
            return [this, f](const Road &k, Filed s, Reading &r) { (this->*f)(k, s, r); };
        };
        return {
            {"claim form 2's charges as an earlier version stored them apart from the computation",
             [this](const Road &k, Filed) { return computed(QString::fromLatin1(k.claim)); }, run(&ClaimHomesFormsTest::chargesStoredApart)},
            {"the hospital claim typed on claim form 2's charges", [](const Road &, Filed) { return true; }, run(&ClaimHomesFormsTest::chargesTyped)},
            {"row e typed on claim form 2's charges", [](const Road &, Filed) { return true; }, run(&ClaimHomesFormsTest::outsideTyped)},
            {"row e typed without a hospital claim", [](const Road &, Filed) { return true; }, run(&ClaimHomesFormsTest::outsideWithoutHospitalClaim)},
            {"row e whose amounts do not add up",
             [this](const Road &k, Filed) { return !caseRateClaim(QString::fromLatin1(k.claim)) && rowEInCharges(QString::fromLatin1(k.claim)); },
             run(&ClaimHomesFormsTest::outsideNotAddingUp)},
            {"a case rate changed in the computation",
             [](const Road &k, Filed s) { return k.computation && k.era() == RatesEra::AllCaseRate && s != Filed::FeePaid; },
             run(&ClaimHomesFormsTest::caseRateChanged)},
            {"the computation's save, or Part 3 and 4 of a filed claim", computes, run(&ClaimHomesFormsTest::computationSaved)},
            {"the fee typed in the computation", computes, run(&ClaimHomesFormsTest::feeInComputation)},
            {"only the PhilHealth fee typed on claim form 2", computes, run(&ClaimHomesFormsTest::philHealthOnClaimForm)},
            {"an actual fee of 0.00 typed in the computation", computes, run(&ClaimHomesFormsTest::actualZeroInComputation)},
            {"the doctor twice in the computation", computes, run(&ClaimHomesFormsTest::doctorTwice)},
            {"every doctor cleared from claim form 2", computes, run(&ClaimHomesFormsTest::everyDoctorCleared)},
            {"a doctor added on claim form 2 where the computation lists nobody",
             [this](const Road &k, Filed) { return k.computation && doctorsIn("tbMedActualDoctor", QString::fromLatin1(k.claim)) == 0; },
             run(&ClaimHomesFormsTest::addedWhereComputationListsNobody)},
            {"a PhilHealth fee raised above the case rates' professional fee on either side",
             [this](const Road &k, Filed) { return k.computation && suite::fee_homes::caseRatesFee(conn(), QString::fromLatin1(k.claim)).has_value(); },
             run(&ClaimHomesFormsTest::feeAboveCaseRates)},
            {"a paid fee lowered under its payment on either side", [](const Road &k, Filed s) { return k.computation && s == Filed::FeePaid; },
             run(&ClaimHomesFormsTest::paidFeeLowered)},
            {"an actual fee typed on the case-rate-era screen", [](const Road &k, Filed) { return k.computation && k.era() == RatesEra::Rates2009; },
             run(&ClaimHomesFormsTest::actualOnCaseRateEraScreen)},
            {"one doctor in two roles", computes, run(&ClaimHomesFormsTest::doctorInTwoRoles)},
            {"a doctor the computation adds to claim form 2", computes, run(&ClaimHomesFormsTest::doctorTheWriterAdds)},
        };
    }

    int clearedRow_ = -1; // the row of claim form 2's fixed-row grid the road's doctor was cleared from
};

// One road (a claim of each era's windows and patient kind, or the direct filer) in each state it
// can reach from the sample (not transmitted, transmitted, paid, the doctor's fee paid; a direct
// filer as filed), each case of the table in turn, and every form read after each. Each road is a
// test of its own, on a sample of its own, so that the roads run apart (in parallel where the test
// command shares the program out).
class ClaimHomesFormsRoad : public ClaimHomesFormsTest {
public:
    ClaimHomesFormsRoad(db::Backend backend, size_t road) : backend_(backend), road_(road) {}

private:
    db::Backend backend() const override { return backend_; }

    void TestBody() override
    {
        startOnSample();
        const std::vector<Case> table = cases();
        const Road k = roads().at(road_);
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        clearedRow_ = -1;
        for (const Filed state : {Filed::No, Filed::Transmitted, Filed::Paid, Filed::FeePaid}) {
            if (state < filedState(claim, doctor) || (!k.computation && state != Filed::No))
                continue;
            SCOPED_TRACE(stateName(state));
            reach(k, state);
            for (const Case &c : table) {
                if (!c.applies(k, state))
                    continue;
                SCOPED_TRACE(c.what);
                Reading reading;
                c.run(k, state, reading);
                everyFormShowsOneValue(k, reading);
                if (HasFatalFailure())
                    return;
            }
        }
    }

    db::Backend backend_;
    size_t road_;
};

// The test of each road and backend: "EveryAmountKeptInTwoHomesShowsOneValueOnEveryForm/2400302_SQLite".
const bool registered = [] {
    for (const db::Backend backend : testing_support::allBackends())
        for (size_t i = 0; i < roads().size(); ++i) {
            const std::string name = std::string("EveryAmountKeptInTwoHomesShowsOneValueOnEveryForm/") + roads()[i].claim
                                     + (backend == db::Backend::SQLite ? "_SQLite" : "_PostgreSQL");
            ::testing::RegisterTest("Db/ClaimHomesFormsTest", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                    [backend, i]() -> ClaimHomesFormsRoad * { return new ClaimHomesFormsRoad(backend, i); });
        }
    return true;
}();

} // namespace
