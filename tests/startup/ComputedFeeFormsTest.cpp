// A doctor's PhilHealth fee kept in its two homes, claim form 2's lines and the computation's fee
// rows, on the sample database (SQLite and PostgreSQL), through the windows of every era and
// patient kind: after the computation's save, claim form 2's save and either in turn, on a claim
// not transmitted, transmitted and paid, every form shows one fee per doctor; a save that changes
// the fee the other window stored asks first, naming the doctor and both amounts; a fee above the
// actual fee and one doctor twice in a role are refused; Part 3 and 4 of a transmitted or paid
// claim stores nothing unless the clerk says so; a computation made stale elsewhere is refused
// before any question; a fee stored without an actual fee is its PhilHealth fee on every form. (Every
// road of a fee in every state: ClaimHomesFormsTest.)
#include "ClaimHomes.h"
#include "support/OtherProgram.h"

namespace {

using namespace claim_homes;

class ComputedFeeFormsTest : public ClaimHomesTest {};

TEST_P(ComputedFeeFormsTest, OneFeePerDoctorOnEveryFormAfterEitherWindowsSave)
{
    // The clerk answers Yes to the fee questions, No to the other questions (their default).
    startOnSample();
    const auto save = [&](ComputationWindow &w) { saveComputation(w); };
    using claims::computation::fees::ColActual;
    for (const Road &k : feeRoads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const bool filed = !stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty();
        // A fee PhilHealth paid is not lowered under its payment: the payment is taken back first.
        if (paidFee(claim, doctor))
            takePaymentBack(claim, doctor);

        // 1. The computation: a fee above the actual fee is refused, naming the doctor; one doctor
        // twice in a role is refused, naming him; neither writes anything.
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            if (Money::readOrZero(g->TextMatrix(row, ColActual)).isZero())
                type(g, row, ColActual, QStringLiteral("1000"));
            const Money actual = Money::readOrZero(g->TextMatrix(row, ColActual));
            type(g, row, k.column, k.computed.plainText());
            type(g, row, ColActual, (k.computed - 100.00_php).plainText());
            told.clear();
            save(*w);
            QString said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(QStringLiteral("above his actual fee"))) << said.toStdString();
            EXPECT_EQ(homes(claim), before);
            type(g, row, ColActual, actual.plainText());
            w->fraDoctors->cmdAdd->click();
            const int twice = g->Rows() - 1;
            for (int c = 0; c < g->Cols(); ++c)
                g->setTextMatrix(twice, c, g->TextMatrix(row, c));
            told.clear();
            save(*w);
            said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(QStringLiteral("stands twice"))) << said.toStdString();
            EXPECT_EQ(homes(claim), before);
        }

        // 2. The computation's save: claim form 2 open at this workstation before it; the save asks
        // what it changes on claim form 2 (the doctor, both fees) and both homes take the fee.
        const Entry stale = k.entry(claim);
        {
            // at the other workstation
            auto other = otherWorkstation();
            testing_support::OtherProgram program(*other);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            if (Money::readOrZero(g->TextMatrix(row, ColActual)).isZero())
                type(g, row, ColActual, QStringLiteral("1000"));
            type(g, row, k.column, k.computed.plainText());
            told.clear();
            save(*w);
            const QString said = told.join('|');
            EXPECT_TRUE(w->SavedEntry()) << said.toStdString();
            // asked also where claim form 2 lists nobody: it lists him after the save
            EXPECT_TRUE(said.contains(doctor) && said.contains(printed(k.computed)) && said.contains(QStringLiteral("claim form 2"))) << said.toStdString();
        }
        // the entry that showed the claim before does not write what it showed back
        told.clear();
        stale.saveLastName(QStringLiteral("DELA PAZ"));
        EXPECT_TRUE(told.join('|').contains(stale_save::kShownElsewhere)) << told.join('|').toStdString();
        feeIs(claim, doctor, k.computed);
        everyFormShowsOneValue(k);

        // 3. Claim form 2's save of another fee asks what it changes in the computation, naming the
        // doctor and both fees; on Yes both homes hold it. (A claim form 2 that lists nobody takes
        // the computation's doctors as it opens.)
        {
            const Entry entry = k.entry(claim);
            auto *grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctorsNew"));
            // the one-row-per-doctor grid the clerk edits, or the fixed-row grid where it stands alone
            if (!grid || grid->isHidden())
                grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctors"));
            ASSERT_TRUE(grid);
            int row = -1;
            for (int r = 1; r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, 1).trimmed() == doctor)
                    row = r;
            ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
            const Money actual = Money::readOrZero(grid->TextMatrix(row, 3));
            grid->setTextMatrix(row, 4, k.entered.text());
            grid->setTextMatrix(row, 5, (actual - k.entered).text());
            told.clear();
            entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
            const QString said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(printed(k.computed)) && said.contains(printed(k.entered)) && said.contains("the computation"))
                << said.toStdString() << "|rows:" << grid->Rows();
        }
        feeIs(claim, doctor, k.entered);
        everyFormShowsOneValue(k);

        // 4. The computation opened again shows that fee, and saves it as it is: nothing asked.
        {
            auto w = computation(k);
            const int row = doctorRow(*w, doctor);
            EXPECT_EQ(Money::readOrZero(w->fraDoctors->geDoctor->TextMatrix(row, claims::computation::fees::ColPhilHealth)), k.entered);
            told.clear();
            save(*w);
            EXPECT_FALSE(told.join('|').contains(QStringLiteral("alike?"))) << told.join('|').toStdString();
        }
        feeIs(claim, doctor, k.entered);
        everyFormShowsOneValue(k);

        // 5. Part 3 and 4 after another fee typed: a transmitted or paid claim is asked about first,
        // and on No prints what is stored; another claim saves first (asked about claim form 2).
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            type(g, row, k.column, k.computed.plainText());
            QVector<reports::ReportRequest> part34;
            w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
            told.clear();
            w->cmdPrint34->click();
            ASSERT_EQ(part34.size(), 1) << told.join('|').toStdString();
            reports::LoadedReport page = reports::openRequestedReport(part34[0], conn());
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            const QString onPart34 = texts(page.report->document()).join('|');
            const Money shown = filed ? k.entered : k.computed;
            EXPECT_TRUE(onPart34.contains(printed(shown))) << onPart34.toStdString();
            if (filed) {
                EXPECT_TRUE(told.join('|').contains(QStringLiteral("already"))) << told.join('|').toStdString();
                EXPECT_EQ(homes(claim), before) << "a print stores nothing on a transmitted or paid claim";
            }
        }
        feeIs(claim, doctor, filed ? k.entered : k.computed);
        everyFormShowsOneValue(k);

        // 6. The claim transmitted, then paid (as the transmittal's Generate and the payment
        // screens store them): Part 3 and 4 and Recompute ask first, and on No store nothing;
        // every form keeps the one fee.
        for (const bool paid : {false, true}) {
            SCOPED_TRACE(paid ? "paid" : "transmitted");
            if (!paid && !filed)
                transmit(claim);
            if (paid)
                reach(k, Filed::FeePaid);
            const QString before = homes(claim);
            const Money fee = computedFee(claim, doctor);
            {
                auto w = computation(k);
                ui::EntryGrid *g = w->fraDoctors->geDoctor;
                type(g, doctorRow(*w, doctor), k.column, (fee - 1.00_php).plainText());
                QVector<reports::ReportRequest> part34;
                w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
                told.clear();
                w->cmdPrint34->click();
                EXPECT_TRUE(told.join('|').contains(QStringLiteral("already"))) << told.join('|').toStdString();
                ASSERT_EQ(part34.size(), 1) << told.join('|').toStdString();
                EXPECT_EQ(homes(claim), before) << "a print stores nothing on a transmitted or paid claim";
                if (w->cmdRecompute->isVisible() && w->cmdRecompute->isEnabled()) {
                    told.clear();
                    w->cmdRecompute->click();
                    // the current window's Recompute asks first (the older eras' redo the
                    // slashing alone); neither touches the fees
                    if (k.era() == RatesEra::AllCaseRate)
                        EXPECT_TRUE(told.join('|').contains(QStringLiteral("already transmitted"))) << told.join('|').toStdString();
                    EXPECT_EQ(homes(claim), before) << "Recompute stores no fee";
                }
            }
            feeIs(claim, doctor, fee);
            everyFormShowsOneValue(k);
        }
    }
}

// A computation window opened before another workstation saved a doctor's fee on claim form 2 is
// refused at once on its save, naming the change, before any question about making the fees alike
// from the other workstation's values; nothing is written.
TEST_P(ComputedFeeFormsTest, AComputationMadeStaleByAFeeSavedElsewhereIsRefusedBeforeAnyQuestion)
{
    startOnSample();
    for (const Road &k : feeRoads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        // a fee PhilHealth paid is not lowered under its payment: the payment is taken back first
        if (paidFee(claim, doctor))
            takePaymentBack(claim, doctor);
        auto w = computation(k);
        {
            // at the other workstation: the doctor's fee saved in its computation window, which
            // makes claim form 2's fee alike
            auto other = otherWorkstation();
            testing_support::OtherProgram program(*other);
            auto there = computation(k);
            ui::EntryGrid *g = there->fraDoctors->geDoctor;
            type(g, doctorRow(*there, doctor), k.column, (k.computed + 7.00_php).plainText());
            told.clear();
            saveComputation(*there);
            ASSERT_TRUE(told.join('|').contains(QStringLiteral("alike?"))) << told.join('|').toStdString();
        }
        QApplication::setActiveWindow(w.get());
        const QString before = homes(claim);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        type(g, doctorRow(*w, doctor), k.column, k.computed.plainText());
        told.clear();
        saveComputation(*w);
        EXPECT_FALSE(told.filter(stale_save::kShownElsewhere).isEmpty()) << told.join('|').toStdString();
        EXPECT_TRUE(told.filter(QStringLiteral("alike?")).isEmpty()) << told.join('|').toStdString();
        EXPECT_EQ(homes(claim), before);
    }
}

// A fee stored without an actual fee, as an earlier version stored it (the computation's row with
// an actual fee of 0.00 beside the PhilHealth fee; claim form 2's line with 0.00 too and the
// patient's share below 0.00 that the computation's save wrote there), in every era's windows:
// the computation saves it unedited (or, where the claim is filed, prints Part 3 and 4 of what is
// stored), claim form 2 saves it unedited, and nothing is refused or asked; Part 3 and 4 prints the
// PhilHealth fee as the actual fee and no share below 0.00, and so does every other form.
TEST_P(ComputedFeeFormsTest, AFeeStoredWithoutAnActualFeeIsItsPhilHealthFeeOnEveryForm)
{
    startOnSample();
    for (const Road &k : feeRoads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = k.entered;
        const bool filed = !stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty()
                           || conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {claim}).toInt() > 0;
        // As the earlier version stored the fee: the computation's row of the doctor (added with his
        // role on claim form 2 to a computation that lists others, or as the only home of a doctor
        // claim form 2 does not list; a claim never computed has none, and its window shows claim
        // form 2's lines), its case-rate split, and claim form 2's line.
        QString role = stale_save::scalar(conn(), "SELECT MIN(DocType) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?", {claim, doctor});
        if (role.isEmpty()
            && (conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim}).toInt() > 0
                || linesOf("tbMedDoctors", "DocCode", claim, doctor) == 0)) {
            role = stale_save::scalar(conn(), "SELECT MIN(DocType) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor});
            conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, 0, 0, 9)",
                           {claim, doctor, role.isEmpty() ? QStringLiteral("P") : role});
        }
        conn().execute("UPDATE Medicare..tbMedActualDoctor SET ActualPF = 0, MedicarePF = ? WHERE IDNum = ? AND DoctorID = ?", {fee.toVariant(), claim, doctor});
        conn().execute("UPDATE Medicare..tbMedActualDoctor_Package SET ActualPF = 0, MedicarePF = ?, FirstCase = ?, SecondCase = 0 WHERE IDNum = ? AND DoctorID = ?",
                       {fee.toVariant(), fee.toVariant(), claim, doctor});
        conn().execute("UPDATE Medicare..tbMedDoctors SET actualPF = 0, MedicarePF = ?, PatientPF = ? WHERE IDNum = ? AND DocCode = ?",
                       {fee.toVariant(), (-fee).toVariant(), claim, doctor});
        const bool listed = linesOf("tbMedDoctors", "DocCode", claim, doctor) > 0;

        // The computation, unedited: it shows the fee as entered, and saves it (or prints what is
        // stored) without a refusal or a question about claim form 2.
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            EXPECT_EQ(Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColPhilHealth)), fee);
            EXPECT_EQ(Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColActual)), Money()) << "the actual fee as entered: none";
            told.clear();
            if (w->cmdSave->isEnabled()) {
                w->cmdSave->click();
                EXPECT_TRUE(w->SavedEntry()) << told.join('|').toStdString();
            }
            QVector<reports::ReportRequest> part34;
            w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
            w->cmdPrint34->click();
            const QString said = told.join('|');
            // (a doctor claim form 2 does not list is asked about: it lists him after the save)
            EXPECT_FALSE(said.contains(QStringLiteral("above his actual fee")) || (listed && said.contains(QStringLiteral("alike?")))) << said.toStdString();
            if (filed)
                EXPECT_EQ(homes(claim), before) << "nothing stored on a filed claim";
            ASSERT_EQ(part34.size(), 1) << said.toStdString();
            reports::LoadedReport page = reports::openRequestedReport(part34[0], conn());
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            EXPECT_EQ(negativeAmounts(page.report->document()), QStringList()) << "Part 3 and 4";
            // where Part 3 and 4 lists the doctors' fees, his actual fee is his PhilHealth fee
            const QStringList onPart34 = texts(page.report->document());
            if (listed && onPart34.contains(QStringLiteral("Actual fee"), Qt::CaseInsensitive))
                EXPECT_GE(timesPrinted(onPart34, fee), 2) << onPart34.join('|').toStdString();
        }
        EXPECT_EQ(computedFee(claim, doctor), fee);

        // Claim form 2, unedited: saved without a refusal or a question about the computation.
        {
            const Entry entry = k.entry(claim);
            told.clear();
            entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
            const QString said = told.join('|');
            EXPECT_FALSE(said.contains(QStringLiteral("above his actual fee")) || said.contains(QStringLiteral("below 0.00")) || said.contains(QStringLiteral("negative"))
                         || said.contains(QStringLiteral("alike?")))
                << said.toStdString();
            // saved: claim form 2 lists him (one that listed nobody took the computation's doctors)
            EXPECT_GT(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0) << said.toStdString();
        }
        feeIs(claim, doctor, fee);
        everyFormShowsOneValue(k);
        // claim form 2 prints his PhilHealth fee as his actual fee
        const QStringList onForm2 = claimForm2Printed(claim);
        EXPECT_GE(timesPrinted(onForm2, fee), 2) << onForm2.join('|').toStdString();
    }
}

INSTANTIATE_DB_TEST(ComputedFeeFormsTest);

} // namespace
