// Every amount a claim keeps in two homes (the hospital claim by category, each doctor's actual,
// PhilHealth and patient fee) shows one value on every form after every road that writes it, in
// every era's windows and patient kind, on a claim not transmitted, transmitted, paid and with the
// doctor's fee paid: one table of road x case x state, every form read after each case.
#include "ClaimHomes.h"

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

    // Row e (the medicines and tests bought outside) typed on claim form 2's charges and saved: it
    // is claim form 2's own on every claim, computed or not, and every form adds it to the hospital
    // part (a computed claim's rows a to d are its computation's).
    void outsideTyped(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const Money actual = 800.00_php + step(state), hospital = 300.00_php + step(state);
        const Entry e = k.entry(claim);
        EXPECT_TRUE(e.charges->isCellEditable(5, 2)) << "row e is claim form 2's own";
        type(e.charges, 5, 1, actual.plainText());
        type(e.charges, 5, 2, hospital.plainText());
        if (Money::readOrZero(e.charges->TextMatrix(5, 3)) != actual - hospital)
            type(e.charges, 5, 3, (actual - hospital).plainText());
        told.clear();
        saveEntry(e, claim);
        EXPECT_FALSE(said().contains(QStringLiteral("charges of its own"))) << said().toStdString();
        EXPECT_EQ(money("SELECT MedOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), hospital) << said().toStdString();
        EXPECT_EQ(money("SELECT ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), actual);
        EXPECT_EQ(money("SELECT HospitalPart(?)", claim), expected(claim).hospitalTotal() + hospital);
    }

    // --- a doctor's fee ------------------------------------------------------------------------

    // A step of the fees per state, so that each state's fees differ from the last.
    static Money step(Filed state) { return Money::fromCentavos(1000 * (int(state) + 1)); }

    // The fee typed in the computation: claim form 2 (listing nobody, or not him) follows, asked
    // first, naming the doctor and his fee.
    void feeInComputation(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = k.computed + step(state);
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = doctorRow(*w, doctor);
        if (Money::readOrZero(g->TextMatrix(row, ColActual)) < fee)
            type(g, row, ColActual, QStringLiteral("6000"));
        type(g, row, k.column, fee.plainText());
        told.clear();
        saveComputation(*w);
        EXPECT_TRUE(said().contains(doctor) && said().contains(printed(fee)) && said().contains(QStringLiteral("No saves nothing"))) << said().toStdString();
        feeIs(claim, doctor, fee);
    }
    // Only the PhilHealth fee typed on claim form 2: the patient's share follows in the grid, the
    // question names the doctor, both fees (and where his fee is paid the payment and its
    // receipt), and the stored line adds up.
    void philHealthOnClaimForm(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = k.entered + step(state);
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
        EXPECT_TRUE(said().contains(doctor) && said().contains(printed(fee)) && said().contains(QStringLiteral("the computation"))) << said().toStdString();
        if (state == Filed::FeePaid)
            EXPECT_TRUE(said().contains(kReceipt)) << "the question names the payment: " << said().toStdString();
        EXPECT_EQ(stored("actualPF", claim, doctor), actual);
        EXPECT_EQ(stored("PatientPF", claim, doctor), actual - fee);
        feeIs(claim, doctor, fee);
    }
    // Another PhilHealth fee and an actual fee of 0.00 typed in the computation: the actual fee
    // claim form 2 keeps stays (where the era's Enter rule leaves the cell at 0.00; the older
    // in-patient grids copy the PhilHealth fee into it), and both homes hold it.
    void actualZeroInComputation(const Road &k, Filed state, Reading &)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = k.computed - 50.00_php + step(state), kept = stored("actualPF", claim, doctor);
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = doctorRow(*w, doctor);
        type(g, row, k.column, fee.plainText());
        type(g, row, ColActual, QStringLiteral("0"));
        const Money typed = Money::readOrZero(g->TextMatrix(row, ColActual));
        told.clear();
        saveComputation(*w);
        const Money actual = typed.isZero() ? kept : typed;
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
        const Money fee = k.entered + step(state), actual = fee + 500.00_php;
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
            {"the computation's save, or Part 3 and 4 of a filed claim", computes, run(&ClaimHomesFormsTest::computationSaved)},
            {"the fee typed in the computation", computes, run(&ClaimHomesFormsTest::feeInComputation)},
            {"only the PhilHealth fee typed on claim form 2", computes, run(&ClaimHomesFormsTest::philHealthOnClaimForm)},
            {"an actual fee of 0.00 typed in the computation", computes, run(&ClaimHomesFormsTest::actualZeroInComputation)},
            {"the doctor twice in the computation", computes, run(&ClaimHomesFormsTest::doctorTwice)},
            {"every doctor cleared from claim form 2", computes, run(&ClaimHomesFormsTest::everyDoctorCleared)},
            {"a doctor added on claim form 2 where the computation lists nobody",
             [this](const Road &k, Filed) { return k.computation && doctorsIn("tbMedActualDoctor", QString::fromLatin1(k.claim)) == 0; },
             run(&ClaimHomesFormsTest::addedWhereComputationListsNobody)},
        };
    }

    int clearedRow_ = -1; // the row of claim form 2's fixed-row grid the road's doctor was cleared from
};

// Each road (a claim of each era's windows and patient kind, and a direct filer) in each state it
// can reach from the sample (not transmitted, transmitted, paid, the doctor's fee paid; a direct
// filer as filed), each case of the table in turn, and every form read after each.
TEST_P(ClaimHomesFormsTest, EveryAmountKeptInTwoHomesShowsOneValueOnEveryForm)
{
    startOnSample();
    const std::vector<Case> table = cases();
    for (const Road &k : roads()) {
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
}

INSTANTIATE_DB_TEST(ClaimHomesFormsTest);

} // namespace
