// The drivers of the PTB answer: claim form 2's "PTB" Yes is the computation's "Hosp Claim" No (the
// patient paid; tbMedActual.isPTB "N"). The computation's answer leads once its row holds one:
// claim form 2 shows it shut, with its note, and a click on the other answer changes nothing; a
// claim whose computation holds none takes claim form 2's answer, and the computation window opens
// with it. Every reader then shows one answer: claim form 2's screen, its print (the hospital-claim
// box of a claim whose computation answered), Part V and the computation window.
#include "ClaimFactDrivers.h"

namespace {

using namespace claim_facts_test;

const QString kYes = QStringLiteral("Yes"), kNo = QStringLiteral("No");

// The computation's hospital-claim letter as claim form 2's PTB answer; empty when it holds none.
QString fromHospitalClaim(const QString &letter)
{
    const QString l = letter.trimmed().toUpper();
    return l == QLatin1String("N") || l == QLatin1String("1") ? kYes : l == QLatin1String("Y") || l == QLatin1String("0") ? kNo : QString();
}

QString computedAnswer(Fixture &f, const Road &k)
{
    return directFiler(k) ? QString() : fromHospitalClaim(text(f, "SELECT COALESCE(isPTB, '') FROM Medicare..tbMedActual WHERE IDNum = ?", claimOf(k)));
}

QString stored(Fixture &f, const Road &k)
{
    const QString computed = computedAnswer(f, k);
    if (!computed.isEmpty())
        return computed;
    const QString entered = text(f, "SELECT COALESCE(CAST(isPTB AS TEXT), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k));
    return entered.isEmpty() ? QString() : entered == QLatin1String("1") ? kYes : kNo;
}

QString answerOf(QRadioButton *yes, QRadioButton *no) { return yes->isChecked() ? kYes : no->isChecked() ? kNo : QString(); }

Outcome onClaimForm2(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k), before = stored(f, k);
    const bool computed = !computedAnswer(f, k).isEmpty();
    const Entry e = k.entry(claim);
    auto *yes = e.window->findChild<QRadioButton *>(QStringLiteral("optPTBYes"));
    auto *no = e.window->findChild<QRadioButton *>(QStringLiteral("optPTBNo"));
    EXPECT_EQ(answerOf(yes, no), before) << "claim form 2 shows the claim's answer";
    QRadioButton *other = yes->isChecked() ? no : yes;
    click(other);
    if (computed) {
        EXPECT_FALSE(other->isEnabled()) << "a computed claim's PTB answer is shut";
        EXPECT_EQ(answerOf(yes, no), before);
        EXPECT_TRUE(factsNote(e).contains(QStringLiteral("PTB answer")) && factsNote(e).contains(QStringLiteral("computation window"))) << factsNote(e).toStdString();
    }
    f.saveEntry(e, claim);
    return {computed ? before : (other == yes ? kYes : kNo), {}};
}

// The computation window's other hospital-claim answer, saved. An in-patient whose bill is unpaid
// is no claim of the patient's: the save is refused, naming the bill, and nothing changes.
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    const QString before = stored(f, k);
    auto w = f.computation(k);
    QRadioButton *hospitalClaim = w->optPTB[1], *notHospitalClaim = w->optPTB[0];
    EXPECT_EQ(hospitalClaim->isChecked() ? kNo : kYes, before.isEmpty() ? kNo : before) << "the computation window opens with the claim's answer";
    QRadioButton *other = hospitalClaim->isChecked() ? notHospitalClaim : hospitalClaim;
    click(other);
    f.saveComputation(*w);
    if (f.said().contains(QStringLiteral("unpaid bill")))
        return {before, QStringLiteral("unpaid bill")};
    return {other == hospitalClaim ? kNo : kYes, {}};
}

const claim_values_test::Registered ptb{"ptb", [] {
    claim_values_test::Driver d = overEveryRoad(stored);
    d.change[Writer::ClaimForm2] = onClaimForm2;
    d.change[Writer::Computation] = inComputation;
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        return answerOf(e.window->findChild<QRadioButton *>(QStringLiteral("optPTBYes")), e.window->findChild<QRadioButton *>(QStringLiteral("optPTBNo")));
    };
    // The hospital-claim boxes the print draws ticked ("Is this a hospital claim?" YES or NO), where
    // the computation answered (else the print asks).
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (computedAnswer(f, k).isEmpty())
            return std::nullopt;
        QStringList ticked;
        for (const auto &sheet : f.claimForm2Sheets(claimOf(k)))
            for (const Drawn &box : drawnFrom(*sheet, QStringLiteral("HospitalClaimFlag")))
                if (box.op.kind == report::DrawOp::Kind::Checkbox && box.op.checked)
                    ticked << (box.item.contains(QStringLiteral("\"Y\"")) ? QStringLiteral("Y") : QStringLiteral("N"));
        if (ticked.isEmpty())
            return QStringLiteral("no box ticked");
        ticked.removeDuplicates();
        return ticked.size() == 1 ? fromHospitalClaim(ticked.first()) : QStringLiteral("both boxes ticked");
    };
    // Claim form 2's answer follows the computation's once it holds one.
    d.follower[QStringLiteral("Medicare..tbMedPatient")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        if (computedAnswer(f, k).isEmpty() || f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claimOf(k)}).toInt() == 0)
            return std::nullopt;
        const QString entered = text(f, "SELECT COALESCE(CAST(isPTB AS TEXT), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k));
        return entered.isEmpty() ? QString() : entered == QLatin1String("1") ? kYes : kNo;
    }};
    d.read[Reader::Part45] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QStringList onPart5 = f.part45(claimOf(k));
        if (onPart5.contains(QStringLiteral("Pulmonary tuberculosis: YES")))
            return kYes;
        if (onPart5.contains(QStringLiteral("Pulmonary tuberculosis: NO")))
            return kNo;
        return QString();
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation)
            return std::nullopt;
        auto w = f.computation(k);
        return w->optPTB[1]->isChecked() ? kNo : w->optPTB[0]->isChecked() ? kYes : QString();
    };
    return d;
}};

} // namespace
