// A claim PhilHealth paid keeps the transmittal it was filed and paid under, on every road that
// files a claim or takes it out of a batch: Recompute in every era's computation window, then the
// transmittal windows (Add by patient and through the picker, Generate, the batch window's
// exclusion and Generate, TB-DOTS Add, Generate and Delete). The claims are filed by the transmittal screen's own Add and
// Generate and paid by the payment windows' store.
#include "ComputationFixture.h"
#include "../transmittal/TransmittalFixture.h"

#include "claims/entry/ClaimLookups.h"
#include "claims/transmittal/TransmittalByBatch.h"
#include "claims/transmittal/TransmittalTBDots.h"
#include "payments/PaymentListLogic.h"
#include "payments/PaymentRecord.h"
#include "shared/PaidClaim.h"

namespace {

using claims::transmittal::BatchRequest;
using claims::transmittal::TransmittalByBatch;
using claims::transmittal::TransmittalReport;
using claims::transmittal::TransmittalTBDots;

const QDate kFiled(2024, 3, 8);

class PaidClaimTransmittalTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        if (IsSkipped())
            return;
        shared::hospital().ClientName = QStringLiteral("SAMPLE");
        shared::hospital().IsAllowDeleteTransmittal = true;
        claims::transmittal::TransmittalReportOption() = 2;
        conn().execute("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity) VALUES ('Maria Santos', 'Hospital Administrator')");
        // the older schedule's ceilings, so that the oldest windows compute without a notice
        conn().execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) "
                       "VALUES (1, 'A', 300, 900, 1500, 700)");
        claims_ = std::make_unique<suite::ClaimLibrary>(&conn());
        types_ = std::make_unique<suite::MembershipTypeLibrary>();
        types_->setConnection(&conn());
        // The claims' member, as claim form 2 saves him (the TB-DOTS window files no claim without one).
        for (const QString &id : {claimOf(kACR), claimOf(kACROP)}) {
            ASSERT_TRUE(claims_->Open(id));
            claims_->Member.MemberNumber = QStringLiteral("19-089912345-0");
            claims_->Member.LastName = QStringLiteral("REYES");
            claims_->Member.FirstName = QStringLiteral("ANA");
            claims_->Save();
        }
    }
    void TearDown() override
    {
        claims::lookups::setUserValidation({});
        claims_.reset();
        types_.reset();
        shared::hospital() = shared::HospitalSettings();
        ComputationLogicTest::TearDown();
    }
    // The transmittal screen on a new batch of the first membership type and the claim's patient
    // class ("&I.P." or "&O.P.").
    std::unique_ptr<TransmittalReport> screen(const QDate &day, PatientKind kind)
    {
        auto s = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
        s->employeeCode = QStringLiteral("E1");
        s->opt.typeIndex = 0;
        s->opt.typeText = QStringLiteral("SSS");
        s->opt.transDate = day;
        s->opt.patientClassOption = kind == PatientKind::InPatient ? 1 : 2;
        return s;
    }
    // Add by patient, as the clerk types the number and clicks Add.
    void add(TransmittalReport &s, const QString &id)
    {
        s.txtAdmNum = id;
        s.add();
    }
    // Generate of a new batch holding the claims the grid shows.
    static void generate(TransmittalReport &s, const QStringList &ids)
    {
        s.ClearGrid();
        for (const QString &id : ids) {
            s.grid.setText(s.grid.rows() - 1, 1, id);
            s.grid.addRow();
        }
        s.grid.numberRows();
        s.strBatchMode = QStringLiteral("NEW");
        s.generate();
    }
    // The claim filed alone in a new batch: Add, then Generate.
    void file(const QString &id, const QDate &day, PatientKind kind)
    {
        ScriptedPrompt prompt;
        auto s = screen(day, kind);
        add(*s, id);
        ASSERT_TRUE(filing(id).staged) << prompt.texts().join('|').toStdString();
        generate(*s, {id});
        ASSERT_FALSE(filing(id).number.isEmpty()) << prompt.texts().join('|').toStdString();
    }
    // Every claim as it stood before it was filed and paid.
    void unfiledAndUnpaid()
    {
        for (const char *sql : {"DELETE FROM Medicare..tbMedPayment", "DELETE FROM Medicare..tbMedTransmittal", "DELETE FROM Medicare..Medic_DumpTransmittal",
                                "UPDATE Medicare..tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TransBatch = NULL, TagTransmittal = 0"})
            conn().execute(QString::fromLatin1(sql));
    }
    // The payment windows' store: the receipt's net amount and the tax withheld.
    void pay(const QString &id, Money net, Money tax)
    {
        payments::PaymentStore store(conn(), payments::paymentSiteRules(QString()));
        conn().transaction([&] { store.insertPayment({id, net, QStringLiteral("OR-77"), tax, QDateTime(QDate(2024, 4, 2), QTime(0, 0)), "E1"}); });
    }
    struct Filing {
        QString number;
        QDate date;
        int records = 0; // tbMedTransmittal rows of the first filing
        bool staged = false;
        bool operator==(const Filing &) const = default;
    };
    Filing filing(const QString &id)
    {
        const db::Recordset rs = conn().open("SELECT COALESCE(TransmittalNum, '') AS N, TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {id});
        Filing f;
        f.number = rs.text("N");
        const QDateTime d = db::toDateTime(rs.value("TransDate"));
        f.date = d.isValid() && d.date().year() > 1900 ? d.date() : QDate();
        f.records = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = ? AND isRefiled = 0", {id}).toInt();
        f.staged = conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}).toInt() > 0;
        return f;
    }
    // The claim's filing as recorded: its record (who recorded it, when, for which day and class)
    // and the claim's class and programme letter.
    QStringList recorded(const QString &id)
    {
        QStringList out;
        const db::Recordset rs = conn().open("SELECT UserID, TransDate, LetterDate, TransBatch, RecordedOn FROM Medicare..tbMedTransmittal "
                                             "WHERE IDNum = ? ORDER BY isRefiled",
                                             {id});
        for (const QVariantList &row : rs.rows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << db::valueText(v);
            out << cells.join('|');
        }
        const db::Recordset p = conn().open("SELECT TransBatch, BatchType, TagTransmittal FROM Medicare..tbMedPatient WHERE IDNum = ?", {id});
        out << db::valueText(p.value("TransBatch")) + '|' + db::valueText(p.value("BatchType")) + '|' + db::valueText(p.value("TagTransmittal"));
        return out;
    }
    // The TB-DOTS window of `day` (its list of the day's TB-DOTS claims loaded), of another clerk
    // than the one who filed the claims.
    std::unique_ptr<TransmittalTBDots> tbDots(const QDate &day)
    {
        auto tb = std::make_unique<TransmittalTBDots>(conn(), *claims_, windows_);
        tb->employeeCode = QStringLiteral("E2");
        tb->transDate = day;
        tb->LoadList(day);
        return tb;
    }

    transmittal_test::FakeWindows windows_;
    std::unique_ptr<suite::ClaimLibrary> claims_;
    std::unique_ptr<suite::MembershipTypeLibrary> types_;
};

// {transmitted not paid, transmitted and paid, paid in part} x Recompute answered Yes in every
// era's window, then every transmittal window: a claim with a payment keeps its number and date
// and is in one transmittal only; a claim without one leaves its batch in the current era's
// windows (as the question warns) and is filed again like any other.
TEST_P(PaidClaimTransmittalTest, APaidClaimKeepsItsTransmittalOnEveryRoad)
{
    const QString done = QStringLiteral("Patient Recompute Slashing Successfully Done..!");
    struct State {
        const char *name;
        Money net, tax; // the payment; none when 0
    } states[] = {{"transmitted, not paid", 0.00_php, 0.00_php}, {"transmitted and paid", 9800.00_php, 200.00_php}, {"paid in part", 2940.00_php, 60.00_php}};
    const EraWindow windows[] = {kPre, kPreOP, k2009, k2009OP, kACR, kACROP};
    for (const State &st : states) {
        for (const EraWindow &w : windows) {
            SCOPED_TRACE(std::string(st.name) + ", " + w.name);
            const QString id = claimOf(w);
            unfiledAndUnpaid();
            file(id, kFiled, w.kind);
            const bool paid = st.net.isPositive();
            if (paid)
                pay(id, st.net, st.tax);
            const Filing before = filing(id);
            ASSERT_EQ(before.date, kFiled);
            ASSERT_EQ(before.records, 1);

            // Recompute, every question answered Yes.
            {
                ScriptedPrompt prompt;
                prompt.answer(Prompt::Answer::Yes);
                ComputationLogic l(computationProfile(w.era, w.kind), conn(), QStringLiteral("E1"), site);
                l.open(id);
                ASSERT_TRUE(l.cmdRecompute_Click()) << prompt.texts().join('|').toStdString();
                const bool currentEra = w.era == shared::RatesEra::AllCaseRate;
                QStringList expected;
                if (currentEra && paid)
                    expected << QStringLiteral("Patient have been already transmitted and paid under receipt OR-77: the claim stays in transmittal batch no: %1. "
                                               "Do you want to Recompute?")
                                    .arg(before.number);
                else if (currentEra)
                    expected << QStringLiteral("Patient have been already transmitted, Do you want to Recompute?")
                             << QStringLiteral("Patient has been remove from transmittal batch no: %1.").arg(before.number);
                expected << done;
                EXPECT_EQ(prompt.texts(), expected);
                if (paid || !currentEra)
                    EXPECT_EQ(filing(id), before) << "kept in its batch";
                else
                    EXPECT_EQ(filing(id), Filing{}) << "out of its batch whole: number, date and record";
            }
            const bool inBatch = !filing(id).number.isEmpty();
            const QString kept = QStringLiteral("Claim %1 was paid under receipt OR-77: a paid claim stays in the transmittal it was filed and paid under.").arg(id);

            // The TB-DOTS window (the claim a TB-DOTS patient, as the entry of an earlier version
            // flagged it): Add on a later day, then Generate.
            conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = ?", {id});
            {
                ScriptedPrompt prompt;
                auto tb = tbDots(kFiled.addDays(5));
                tb->txtAdmNum = id;
                tb->add();
                if (inBatch) {
                    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Patients already transmitted.! 03/08/2024")});
                    EXPECT_EQ(tb->SearchFromList(id), 0);
                    EXPECT_EQ(filing(id), before);
                } else {
                    // Out of its batch and unpaid: filed by Generate once, and taken out whole by Delete.
                    ASSERT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                    ASSERT_EQ(tb->SearchFromList(id), 1);
                    tb->generate();
                    const Filing tbFiled = filing(id);
                    EXPECT_EQ(tbFiled.date, kFiled.addDays(5));
                    EXPECT_EQ(tbFiled.records, 1);
                    EXPECT_FALSE(tbFiled.staged);
                    prompt.answer(Prompt::Answer::Yes);
                    tb->grid.setCurrentRow(1);
                    tb->deleteClaim();
                    EXPECT_EQ(filing(id), Filing{});
                }
            }
            if (paid) {
                const QStringList record = recorded(id);
                // Generate of the filing day's TB-DOTS list, which shows the paid claim: its filing
                // is not recorded again.
                {
                    ScriptedPrompt prompt;
                    auto tb = tbDots(kFiled);
                    ASSERT_EQ(tb->SearchFromList(id), 1);
                    tb->generate();
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                    EXPECT_EQ(filing(id), before);
                    EXPECT_EQ(recorded(id), record);
                }
                // Generate of a later day with the paid claim on its list: neither dated anew nor
                // recorded a second time.
                {
                    ScriptedPrompt prompt;
                    auto tb = tbDots(kFiled.addDays(9));
                    tb->grid.setText(tb->grid.rows() - 1, 1, id);
                    tb->grid.addRow();
                    tb->grid.numberRows();
                    ASSERT_TRUE(tb->ThereAreEntries());
                    tb->generate();
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                    EXPECT_EQ(filing(id), before);
                    EXPECT_EQ(recorded(id), record);
                }
            }

            // Add by patient on a new batch of another day, then Generate.
            {
                ScriptedPrompt prompt;
                auto s = screen(kFiled.addDays(5), w.kind);
                add(*s, id);
                if (paid)
                    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Patients already transmitted.! 03/08/2024")});
                else if (inBatch)
                    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Patients already transmitted.! 03/08/2024")});
                else
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
                EXPECT_EQ(filing(id).staged, !paid && !inBatch);
                generate(*s, {id});
                if (!paid && !inBatch) {
                    const Filing again = filing(id);
                    EXPECT_FALSE(again.number.isEmpty());
                    EXPECT_NE(again.number, before.number);
                    EXPECT_EQ(again.date, kFiled.addDays(5));
                    EXPECT_EQ(again.records, 1);
                    continue; // filed once more, as a claim out of its batch is
                }
            }
            // The picker's Add of the same claim.
            {
                ScriptedPrompt prompt;
                auto s = screen(kFiled.addDays(5), w.kind);
                s->txtAdmNum = id;
                s->AddForTransmittal();
                EXPECT_FALSE(s->blnAddForTransmittal);
            }
            // Direct filing's Add, the picker's and TB-DOTS Add, and a claim paid before it was ever
            // filed: refused naming the receipt.
            if (paid) {
                conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = NULL WHERE IDNum = ?", {id});
                ScriptedPrompt prompt;
                auto s = screen(kFiled.addDays(5), w.kind);
                s->opt.direct = true;
                add(*s, id);
                s->txtAdmNum = id;
                s->AddForTransmittal();
                EXPECT_FALSE(s->blnAddForTransmittal);
                auto tb = tbDots(kFiled.addDays(5));
                tb->txtAdmNum = id;
                tb->add();
                EXPECT_EQ(tb->SearchFromList(id), 0);
                EXPECT_EQ(prompt.texts(), (QStringList{kept, kept, kept}));
                EXPECT_FALSE(filing(id).staged);
                // nor does the picker's list of claims ready for transmittal offer it (a computed
                // claim, as an earlier version stored its computation), until it has no payment
                const bool computed = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {id}).toInt() > 0;
                if (!computed)
                    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES (?, '1')", {id});
                const auto offered = [&] {
                    const db::Recordset rs = conn().call("Medicare..Medic_GetForTransmittal", {"1"});
                    for (int r = 0; r < rs.RecordCount(); ++r)
                        if (db::valueText(rs.valueAt(r, 1)).trimmed() == id)
                            return true;
                    return false;
                };
                EXPECT_FALSE(offered());
                conn().execute("DELETE FROM Medicare..tbMedPayment WHERE IDNum = ?", {id});
                EXPECT_TRUE(offered());
                pay(id, st.net, st.tax);
                if (!computed)
                    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?", {id});
                conn().execute("UPDATE Medicare..tbMedPatient SET TransDate = ? WHERE IDNum = ?", {QDateTime(kFiled, QTime(0, 0)), id});
            }
            // The batch window's allocation of a number to the day's claims without one: a paid
            // claim filed that day without a number keeps none.
            if (paid) {
                conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = NULL WHERE IDNum = ?", {id});
                BatchRequest r;
                r.MedicType = 0;
                r.TransDate = kFiled;
                r.PatientType = w.kind == PatientKind::InPatient ? 2 : 3;
                r.BatchType = QStringLiteral("O");
                TransmittalByBatch b(conn(), shared::hospital(), *claims_, *types_, windows_, r);
                b.employeeCode = QStringLiteral("E1");
                b.load();
                ASSERT_EQ(b.grdTransmittalList2.text(1, 1).trimmed(), id);
                ScriptedPrompt prompt;
                b.tickClaim(1);
                b.grdBatch2.bind({"Mark", "TransmittalNum"}, {{QString(), before.number}}, true);
                b.grdBatch2.setCols(3);
                b.tickNumber(1);
                b.update();
                EXPECT_EQ(prompt.texts(), QStringList{kept});
                EXPECT_TRUE(filing(id).number.isEmpty());
                conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?", {before.number, id});
            }
            // The batch window of the filing day: excluding the claim, then Generate dated later.
            {
                BatchRequest r;
                r.MedicType = 0;
                r.TransDate = kFiled;
                r.PatientType = w.kind == PatientKind::InPatient ? 2 : 3;
                r.BatchType = QStringLiteral("O");
                TransmittalByBatch b(conn(), shared::hospital(), *claims_, *types_, windows_, r);
                b.employeeCode = QStringLiteral("E1");
                b.load();
                ASSERT_EQ(b.chosenNumber(), before.number);
                ASSERT_EQ(b.grdTransmittalList.text(1, 1).trimmed(), id);
                ScriptedPrompt prompt;
                prompt.answer(Prompt::Answer::Yes);
                b.exclude(1);
                if (paid)
                    EXPECT_EQ(prompt.texts(), QStringList{kept});
                const Filing afterExclusion = filing(id);
                EXPECT_EQ(afterExclusion == before, paid) << "only an unpaid claim leaves its batch";
                if (!paid)
                    continue;
                b.pickerDate = kFiled.addDays(9);
                b.generate();
                EXPECT_EQ(filing(id), before);
                EXPECT_EQ(db::toDateTime(conn().scalar("SELECT TransDate FROM Medicare..tbMedTransmittal WHERE IDNum = ?", {id})).date(), kFiled)
                    << "its record is not dated anew";
            }
            // Delete on the transmittal screen's loaded batch, and the TB-DOTS window's Delete.
            {
                ScriptedPrompt prompt;
                for (const Prompt::Answer a : {Prompt::Answer::Yes, Prompt::Answer::Ok, Prompt::Answer::Yes})
                    prompt.answer(a);
                auto s = screen(kFiled, w.kind);
                s->ClearGrid();
                s->grid.setText(1, 1, id);
                s->grid.addRow();
                s->grid.setCurrentRow(1);
                s->deleteClaim();
                TransmittalTBDots tb(conn(), *claims_, windows_);
                tb.ClearGrid();
                tb.grid.setText(1, 1, id);
                tb.grid.addRow();
                tb.grid.setCurrentRow(1);
                tb.deleteClaim();
                EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Are you sure to delete?"), kept, QStringLiteral("Are you sure to delete?"), kept}));
                EXPECT_EQ(filing(id), before);
            }
        }
    }
}

// A claim filed and paid, its payment deleted from the payment list, recomputed (it leaves its
// batch, unpaid) and paid again is in no transmittal: every window that files a claim files it, as
// any claim in none, and nothing tells the clerk it stays in a transmittal it is not in.
TEST_P(PaidClaimTransmittalTest, AClaimPaidAgainAfterItsBatchWasUndoneIsFiledOnEveryRoad)
{
    enum class Road { AddAndGenerate, Picker, DirectFiling, TBDots };
    const struct {
        Road road;
        const char *what;
    } roads[] = {{Road::AddAndGenerate, "Add by patient, then Generate"},
                 {Road::Picker, "the picker's list and its Add"},
                 {Road::DirectFiling, "direct filing's Add"},
                 {Road::TBDots, "TB-DOTS Add, then Generate"}};
    const QDate later = kFiled.addDays(5);
    for (const EraWindow &w : {kACR, kACROP}) {
        for (const auto &r : roads) {
            SCOPED_TRACE(std::string(w.name) + ", " + r.what);
            const QString id = claimOf(w);
            unfiledAndUnpaid();
            file(id, kFiled, w.kind);
            pay(id, 9800.00_php, 200.00_php);
            const Filing filed = filing(id);
            // The payment deleted from the claim's payment list, the claim recomputed: out of its batch.
            {
                payments::PaymentListLogic list(conn(), payments::paymentSiteRules(QString()), QStringLiteral("E1"));
                list.IdNum = id;
                list.load();
                ASSERT_EQ(list.rows.size(), 1);
                list.deletePayments(list.rows[0].orNumber);
                ScriptedPrompt prompt;
                prompt.answer(Prompt::Answer::Yes);
                ComputationLogic l(computationProfile(w.era, w.kind), conn(), QStringLiteral("E1"), site);
                l.open(id);
                ASSERT_TRUE(l.cmdRecompute_Click()) << prompt.texts().join('|').toStdString();
                EXPECT_TRUE(prompt.asked(QStringLiteral("Patient has been remove from transmittal batch no: %1.").arg(filed.number)));
                ASSERT_EQ(filing(id), Filing{});
            }
            pay(id, 9800.00_php, 200.00_php);
            ASSERT_FALSE(shared::inTransmittal(conn(), id));
            ScriptedPrompt prompt;
            switch (r.road) {
            case Road::AddAndGenerate: {
                auto s = screen(later, w.kind);
                add(*s, id);
                EXPECT_TRUE(filing(id).staged);
                generate(*s, {id});
                const Filing again = filing(id);
                EXPECT_FALSE(again.number.isEmpty());
                EXPECT_EQ(again.date, later);
                EXPECT_EQ(again.records, 1);
                EXPECT_FALSE(again.staged);
                break;
            }
            case Road::Picker: {
                // the list of claims ready for transmittal (a computed claim, as an earlier version
                // stored its computation)
                const bool computed = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {id}).toInt() > 0;
                if (!computed)
                    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES (?, '1')", {id});
                const db::Recordset rs = conn().call("Medicare..Medic_GetForTransmittal", {"1"});
                bool offered = false;
                for (int i = 0; i < rs.RecordCount(); ++i)
                    offered = offered || db::valueText(rs.valueAt(i, 1)).trimmed() == id;
                EXPECT_TRUE(offered);
                if (!computed)
                    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?", {id});
                auto s = screen(later, w.kind);
                s->txtAdmNum = id;
                s->AddForTransmittal();
                EXPECT_TRUE(s->blnAddForTransmittal);
                break;
            }
            case Road::DirectFiling: {
                auto s = screen(later, w.kind);
                s->opt.direct = true;
                add(*s, id);
                EXPECT_TRUE(filing(id).staged);
                break;
            }
            case Road::TBDots: {
                conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = ?", {id});
                auto tb = tbDots(later);
                tb->txtAdmNum = id;
                tb->add();
                ASSERT_EQ(tb->SearchFromList(id), 1);
                tb->generate();
                const Filing again = filing(id);
                EXPECT_EQ(again.date, later);
                EXPECT_EQ(again.records, 1);
                conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 0 WHERE IDNum = ?", {id});
                break;
            }
            }
            for (const QString &t : prompt.texts())
                EXPECT_FALSE(t.contains(QStringLiteral("a paid claim stays"))) << t.toStdString();
            // Filed now and paid, it keeps that transmittal as any paid claim does.
            if (r.road == Road::AddAndGenerate || r.road == Road::TBDots) {
                EXPECT_TRUE(shared::keptInTransmittal(conn(), id).paid);
                const Filing now = filing(id);
                ScriptedPrompt again;
                TransmittalTBDots tb(conn(), *claims_, windows_);
                tb.ClearGrid();
                tb.grid.setText(1, 1, id);
                tb.grid.addRow();
                tb.grid.setCurrentRow(1);
                again.answer(Prompt::Answer::Yes);
                tb.deleteClaim();
                EXPECT_EQ(again.texts().value(1), QStringLiteral("Claim %1 was paid under receipt OR-77: a paid claim stays in the transmittal it was "
                                                                 "filed and paid under.")
                                                      .arg(id));
                EXPECT_EQ(filing(id), now);
            }
        }
    }
}

INSTANTIATE_DB_TEST(PaidClaimTransmittalTest);

} // namespace
