// The drivers of the case type (A to D, stored "O", "I", "C", "D"): the computation's once its row
// holds one, claim form 2's before. Claim form 2 shows a computed claim's case shut, with its note,
// and a click on another case changes nothing; on a claim not computed it takes the click. The
// computation window's case option recomputes, and its save writes claim form 2's too. Every reader
// then shows the one case: claim form 2's screen and print, the computation window and the
// monthly classification (71).
#include "ClaimFactDrivers.h"

#include "platform/report/Document.h"

namespace {

using namespace claim_facts_test;

const char *const kLetters[] = {"O", "I", "C", "D"};
QString letterOf(int option) { return option >= 0 && option < 4 ? QString::fromLatin1(kLetters[option]) : QString(); }
int optionOf(const QString &letter)
{
    for (int i = 0; i < 4; ++i)
        if (letter.trimmed() == QLatin1String(kLetters[i]))
            return i;
    return -1;
}
// The case as claim form 2 prints it ("A" for "O", "B" for "I"), back into the stored letter.
QString storedLetter(const QString &printed)
{
    const QString p = printed.trimmed();
    return p == QLatin1String("A") ? QStringLiteral("O") : p == QLatin1String("B") ? QStringLiteral("I") : p;
}

// The leading home: the computation's case where its row holds one, else claim form 2's.
QString stored(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k);
    const QString computed = directFiler(k) ? QString() : text(f, "SELECT COALESCE(TRIM(CaseType), '') FROM Medicare..tbMedActual WHERE IDNum = ?", claim);
    return computed.isEmpty() ? text(f, "SELECT COALESCE(TRIM(CaseType), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim) : computed;
}
bool computedCase(Fixture &f, const Road &k)
{
    return !directFiler(k) && !text(f, "SELECT COALESCE(TRIM(CaseType), '') FROM Medicare..tbMedActual WHERE IDNum = ?", claimOf(k)).isEmpty();
}

std::vector<QRadioButton *> computationCases(claims::computation::ComputationWindow &w)
{
    return {w.optOrdinary, w.optIntensive, w.optCatastrophic, w.optD};
}

// Claim form 2: another case clicked and saved. A computed claim's case is shut, with the note
// naming the computation, and stays; another claim's takes the click.
Outcome onClaimForm2(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k), before = stored(f, k);
    const bool computed = computedCase(f, k);
    const Entry e = k.entry(claim);
    const std::vector<QRadioButton *> cases = options(*e.window, QStringLiteral("optCase"), 4);
    const int shown = checked(cases);
    EXPECT_EQ(letterOf(shown), before) << "claim form 2 shows the claim's case";
    const int other = (std::max(shown, 0) + 1) % 4;
    click(cases[size_t(other)]);
    if (computed) {
        EXPECT_FALSE(cases[size_t(other)]->isEnabled()) << "a computed claim's case is shut";
        EXPECT_EQ(checked(cases), shown);
        EXPECT_TRUE(factsNote(e).contains(QStringLiteral("case type")) && factsNote(e).contains(QStringLiteral("computation window"))) << factsNote(e).toStdString();
    } else {
        EXPECT_EQ(checked(cases), other) << "claim form 2 takes the case of a claim not computed";
    }
    f.saveEntry(e, claim);
    return {computed ? before : letterOf(other), {}};
}

// The computation window: another case clicked (the window recomputes under it) and saved.
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    auto w = f.computation(k);
    const std::vector<QRadioButton *> cases = computationCases(*w);
    const int shown = checked(cases);
    if (!stored(f, k).isEmpty())
        EXPECT_EQ(letterOf(shown), stored(f, k)) << "the computation window opens with the claim's case";
    int chosen = shown;
    if (w->fraCompute0->isEnabled()) {
        chosen = (std::max(shown, 0) + 1) % 4;
        click(cases[size_t(chosen)]);
        EXPECT_EQ(checked(cases), chosen);
    }
    f.saveComputation(*w);
    return {letterOf(chosen), {}};
}

// The claim's case on the monthly classification of the day it was discharged: the row that
// counts one claim more than the day's other claims (from the base tables) give it.
std::optional<QString> onClassification(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k);
    const QDateTime discharged = f.conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
    if (!discharged.isValid() || discharged.date().year() <= 1900)
        return std::nullopt;
    const report::Document &doc = f.report(71, discharged);
    QHash<QString, int> printed;
    QHash<int, QStringList> rows;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.band >= 0 && doc.bands[op.band].kind == report::SectionKind::Detail && op.kind == report::DrawOp::Kind::Text)
                rows[op.band] << op.text.trimmed();
    for (const QStringList &r : rows)
        if (r.size() >= 3)
            printed[r[0] + QLatin1Char('|') + r[1]] += r[2].toInt();
    const QDate day = discharged.date();
    const db::Recordset others = f.conn().open(
        "SELECT COALESCE(NULLIF(TRIM(a.CaseType), ''), p.CaseType, '') AS CaseType, COALESCE(y.Name, p.MemberType, '') AS MemberType "
        "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedActual a ON a.IDNum = p.IDNum "
        "LEFT JOIN Medicare..tbmedtype y ON CAST(y.code AS TEXT) = TRIM(p.MemberType) WHERE p.dcrdate >= ? AND p.dcrdate < ? AND p.IDNum <> ?",
        {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)), claim});
    for (const QVariantList &r : others.rows())
        printed[db::valueText(r[0]).trimmed() + QLatin1Char('|') + db::valueText(r[1]).trimmed()] -= 1;
    QStringList ours;
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        EXPECT_GE(it.value(), 0) << "71 prints fewer claims of " << it.key().toStdString() << " than the base tables hold";
        if (it.value() > 0)
            ours << it.key().section(QLatin1Char('|'), 0, 0);
    }
    EXPECT_EQ(ours.size(), 1) << "71 counts the claim once: " << ours.join(',').toStdString();
    return ours.value(0);
}

const claim_values_test::Registered caseType{"caseType", [] {
    claim_values_test::Driver d = overEveryRoad(stored);
    d.change[Writer::ClaimForm2] = onClaimForm2;
    d.change[Writer::Computation] = inComputation;
    d.read[Reader::ClaimForm2Screen] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        return letterOf(checked(options(*e.window, QStringLiteral("optCase"), 4)));
    };
    // The older forms print the case ("Case type:"); the current forms print none. A claim that has
    // no case yet prints the form's A, and the computation window opens with its A: neither is the
    // claim's.
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (stored(f, k).isEmpty())
            return std::nullopt;
        const std::optional<QString> shown = printedAfter(f.claimForm2Printed(claimOf(k)), QStringLiteral("Case type:"));
        if (!shown)
            return std::nullopt;
        return storedLetter(*shown);
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation || stored(f, k).isEmpty())
            return std::nullopt;
        auto w = f.computation(k);
        return letterOf(checked(computationCases(*w)));
    };
    d.read[Reader::Reports] = onClassification;
    // Claim form 2's case follows the computation's once it holds one.
    d.follower[QStringLiteral("Medicare..tbMedPatient")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!computedCase(f, k) || f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claimOf(k)}).toInt() == 0)
            return std::nullopt;
        return text(f, "SELECT COALESCE(TRIM(CaseType), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k));
    }};
    return d;
}};

} // namespace
