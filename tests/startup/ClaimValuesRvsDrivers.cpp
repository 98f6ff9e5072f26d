// The drivers of the RVS code of the claim's operation: the computation's RVS look-up leads once
// it holds a code. Claim form 2 shows its "Relative Values Scale" box (and on the current forms
// the operation line's code) shut, with its note, and a code typed there changes nothing; a claim
// whose computation holds none takes the box's code. The computation window's "&RVS" button picks
// another code from the relative value scale, and its save brings claim form 2 in line (asked first
// where claim form 2 holds a code of its own). Every reader then shows the one code: claim form
// 2's screen and print, the computation window, the claim file's RVSCODES and the final diagnosis
// attachment (45). On a claim with two procedures (claim form 2 types a second on line 2, with the
// code the computation picks next) the line holding the computation's code follows and the other
// procedure's line keeps, prints and sends its own code.
#include "ClaimFactDrivers.h"
#include "TestPaths.h"

#include "platform/suite/PickerDialog.h"
#include "shared/dialogs/frmRVS.h"

#include <QFile>
#include <QTimer>

namespace {

using namespace claim_facts_test;
using claims::computation::PatientKind;
using shared::RatesEra;

// The codes the computation picks in turn, each a code of the scale's tree (its key there).
const char *const kPicks[][2] = {{"44960", "|44960_41"}, {"10060", "|10060_1"}, {"20005", "|20005_2"}, {"44950", "|44950_41"}};
// A code typed on claim form 2's box.
const char *const kTyped[] = {"10080", "11000"};

// The claim on which claim form 2 types a second procedure (a cataract's, line 1 holding its code).
const char kTwoProcedures[] = "1100205B";
bool twoProcedures(const Road &k) { return QLatin1String(k.claim) == QLatin1String(kTwoProcedures); }

// The next code the computation picks: the first of kPicks that is neither `before` nor `box`.
int nextPick(const QString &before, const QString &box)
{
    int pick = 0;
    while (QLatin1String(kPicks[pick][0]) == before || QLatin1String(kPicks[pick][0]) == box)
        ++pick;
    return pick;
}

// The claim's diagnosis lines' RVS codes, in line order.
QStringList lineCodes(Fixture &f, const QString &claim)
{
    QStringList out;
    for (const QVariantList &r : f.conn().open("SELECT COALESCE(TRIM(RVSCode), '') FROM Medicare..tbMedDiagnosis WHERE IDNum = ? ORDER BY LENGTH(DiagID), DiagID",
                                               {claim})
                                     .rows())
        out << db::valueText(r[0]).trimmed();
    return out;
}

QString computedCode(Fixture &f, const Road &k) { return text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", claimOf(k)); }

// The leading home: the computation's code, else claim form 2's box.
QString stored(Fixture &f, const Road &k)
{
    const QString held = computedCode(f, k);
    return held.isEmpty() ? text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k)) : held;
}

std::vector<Road> rvsRoads()
{
    const auto current = [](const QString &c) { return claim_homes::entryOf<frmEntryACR>(c); };
    const auto caseRate = [](const QString &c) { return claim_homes::entryOf<frmEntry>(c); };
    const auto legacy = [](const QString &c) { return claim_homes::entryOf<frmOldEntry>(c); };
    using K = PatientKind;
    return {
        {"current forms, in-patient (an appendectomy)", "2400306", current, {{RatesEra::AllCaseRate, K::InPatient}}},
        {"current forms, out-patient (hemodialysis)", "1100204B", current, {{RatesEra::AllCaseRate, K::OutPatient}}},
        {"2009 rates, in-patient, the case-rate era's screen", "1006001", caseRate, {{RatesEra::Rates2009, K::InPatient}}},
        {"2009 rates, in-patient, the earliest forms' screen (computed, never entered)", "1009001", legacy, {{RatesEra::Rates2009, K::InPatient}}},
        {"before 2009, in-patient (claim form 2 before the computation)", "0800512", legacy, {{RatesEra::Pre2009, K::InPatient}}},
        {"current forms, out-patient, two procedures (a cataract; claim form 2 types a second)", kTwoProcedures, current,
         {{RatesEra::AllCaseRate, K::OutPatient}}},
    };
}

// After a save: where the computation holds a code and claim form 2 is stored, claim form 2's box
// and a diagnosis line (the operation's) hold it too.
void followersHold(Fixture &f, const Road &k)
{
    const QString claim = claimOf(k), held = computedCode(f, k);
    if (held.isEmpty() || f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt() == 0)
        return;
    EXPECT_EQ(text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim), held) << "claim form 2's box follows";
    const QStringList lines = lineCodes(f, claim);
    if (!lines.isEmpty())
        EXPECT_TRUE(lines.contains(held)) << "the operation line follows: " << lines.join(',').toStdString();
}

// A reader's codes of the claim, the other procedures' left out: on the two-procedure claim the
// code of each line not holding the claim's code is sent or printed too (checked here).
QString withoutOtherProcedures(Fixture &f, const Road &k, QStringList codes)
{
    if (twoProcedures(k)) {
        const QString leading = stored(f, k);
        for (const QString &other : lineCodes(f, claimOf(k)))
            if (!other.isEmpty() && other != leading) {
                EXPECT_TRUE(codes.contains(other)) << "the other procedure's own code " << other.toStdString() << " among " << codes.join(',').toStdString();
                codes.removeAll(other);
            }
    }
    return codes.join(QLatin1Char(','));
}

QLineEdit *rvsBox(const Entry &e) { return e.window->findChild<QLineEdit *>(QStringLiteral("txtRVS")); }
QString rvsNote(const Entry &e)
{
    auto *note = e.window->findChild<QLabel *>(QStringLiteral("lblRvsFollowsComputation"));
    return note && !note->isHidden() ? note->text() : QString();
}
// The current forms' diagnosis grid (it has the RVS code column); none on the older screens.
ui::EntryGrid *linesGrid(const Entry &e)
{
    auto *grid = e.window->findChild<ui::EntryGrid *>(QStringLiteral("geDx"));
    return grid && grid->Cols() > 3 ? grid : nullptr;
}

// Claim form 2: another code typed over the box and saved. A claim whose computation holds a
// code shows it shut, with the note naming the computation window, and the keys change nothing
// (on the current forms the operation line's code is shut too); another claim takes the code.
Outcome onClaimForm2(Fixture &f, const Road &k, Filed)
{
    const QString claim = claimOf(k), before = stored(f, k);
    const bool leads = !computedCode(f, k).isEmpty();
    const Entry e = k.entry(claim);
    QLineEdit *box = rvsBox(e);
    EXPECT_TRUE(box);
    if (!box)
        return {before, {}};
    EXPECT_EQ(box->text().trimmed(), before) << "claim form 2 shows the claim's code";
    const QString typed = QString::fromLatin1(before == QLatin1String(kTyped[0]) ? kTyped[1] : kTyped[0]);
    // The second procedure, typed on line 2 with the code the computation picks next.
    QString second;
    if (twoProcedures(k) && lineCodes(f, claim).size() < 2) {
        ui::EntryGrid *grid = linesGrid(e);
        EXPECT_TRUE(grid);
        if (grid) {
            second = QString::fromLatin1(kPicks[nextPick(before, text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim))][0]);
            Fixture::type(grid, 2, 1, QStringLiteral("POSTERIOR CAPSULE OPACIFICATION, LEFT EYE"));
            Fixture::type(grid, 2, 2, QStringLiteral("H26.4"));
            Fixture::type(grid, 2, 3, second);
            EXPECT_TRUE(grid->isCellEditable(2, 3));
        }
    }
    Fixture::typeBox(box, typed);
    EXPECT_TRUE(box->isVisible()) << "the clerk sees the claim's RVS box";
    if (leads) {
        EXPECT_TRUE(box->isReadOnly()) << "the computation's code is shut";
        EXPECT_EQ(box->text().trimmed(), before);
        EXPECT_TRUE(rvsNote(e).contains(QStringLiteral("computation")) && rvsNote(e).contains(QStringLiteral("RVS"))) << rvsNote(e).toStdString();
        if (ui::EntryGrid *grid = linesGrid(e)) {
            int shut = 0;
            for (int r = 1; r < grid->Rows(); ++r)
                if (!grid->isCellEditable(r, 3) && grid->TextMatrix(r, 3).trimmed() == before)
                    ++shut;
            EXPECT_EQ(shut, 1) << "the operation line's code is shown shut";
        }
    } else {
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->text().trimmed(), typed);
        EXPECT_TRUE(rvsNote(e).isEmpty());
    }
    f.saveEntry(e, claim);
    followersHold(f, k);
    if (!second.isEmpty())
        EXPECT_EQ(lineCodes(f, claim), (QStringList{before, second})) << "each procedure's line holds its own code";
    return {leads ? before : typed, {}};
}

// The computation window's RVS button: the next code of kPicks chosen in the scale (the tree, or
// the relative value library's list for a stay before April 2009), then the window's save. Where
// claim form 2 holds a code of its own, the save asks first, naming both (the fixture answers
// Yes to "alike?").
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    const QString before = stored(f, k), held = computedCode(f, k);
    const QString boxCode = text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k));
    const int pick = nextPick(before, boxCode);
    const QString code = QString::fromLatin1(kPicks[pick][0]), key = QString::fromLatin1(kPicks[pick][1]);
    auto w = f.computation(k);
    if (!held.isEmpty())
        EXPECT_EQ(w->fraDoctors->fees().lblRVS.trimmed(), held) << "the computation window shows its code";
    suite::PickerDialog::setAutoResponder([code](suite::PickerDialog &p) {
        for (int r = 0; r < p.list()->rowCount(); ++r)
            if (p.list()->item(r, 0) && p.list()->item(r, 0)->text().trimmed() == code)
                p.chooseRow(r);
    });
    QTimer tree;
    tree.setInterval(20);
    QObject::connect(&tree, &QTimer::timeout, [&] {
        auto *d = qobject_cast<frmRVS *>(QApplication::activeModalWidget());
        if (!d || !d->node(key))
            return;
        tree.stop();
        d->selectNode(d->node(key));
        d->cmdOK->click();
    });
    tree.start();
    w->cmdRUV->click();
    tree.stop();
    suite::PickerDialog::setAutoResponder({});
    EXPECT_EQ(w->fraDoctors->fees().lblRVS.trimmed(), code) << "the window shows the code picked";
    const bool asks = !boxCode.isEmpty() && boxCode != held;
    const QStringList linesBefore = lineCodes(f, claimOf(k));
    f.saveComputation(*w);
    followersHold(f, k);
    // A line holding the code picked already follows it and no line changes; beside another
    // procedure's line only the line that held the claim's code takes the new one.
    const QStringList linesAfter = lineCodes(f, claimOf(k));
    if (linesBefore.contains(code))
        EXPECT_EQ(linesAfter, linesBefore) << "a line held the code picked: no other line is touched";
    else if (linesBefore.size() - linesBefore.count(QString()) >= 2)
        for (int i = 0; i < linesBefore.size() && i < linesAfter.size(); ++i)
            if (linesBefore[i] != before)
                EXPECT_EQ(linesAfter[i], linesBefore[i]) << "another procedure's line " << i + 1 << " keeps its code";
    return {code, asks ? QStringLiteral("which this computation's RVS code %1 replaces").arg(code) : QString()};
}

// The codes a laid-out page prints in its RVS fields (the items whose line of the report file is a
// field of an RVS code: the claim's, a diagnosis line's; not the case rates' codes), distinct, in
// the page's order.
QString rvsFieldsPrinted(const report::Document &doc)
{
    static QHash<QString, QStringList> files;
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page) {
            if (op.kind != report::DrawOp::Kind::Text || op.text.trimmed().isEmpty())
                continue;
            const qsizetype at = op.source.lastIndexOf(QStringLiteral(" line "));
            if (at < 0)
                continue;
            const QString name = op.source.left(at);
            if (!files.contains(name)) {
                QFile file(QStringLiteral(CLAIMS_SOURCE_DIR "/reports/") + name);
                files[name] = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')) : QStringList();
            }
            const QString item = files[name].value(op.source.mid(at + 6).toInt() - 1).trimmed();
            if (!item.startsWith(QLatin1String("field")) || !item.contains(QLatin1String("RVS")) || item.contains(QLatin1String("ICDRVS")))
                continue;
            if (!out.contains(op.text.trimmed()))
                out << op.text.trimmed();
        }
    return out.join(QLatin1Char(','));
}

const claim_values_test::Registered rvsCode{"rvsCode", [] {
    claim_values_test::Driver d;
    d.roads = rvsRoads;
    d.stored = stored;
    d.change[Writer::ClaimForm2] = onClaimForm2;
    d.change[Writer::Computation] = inComputation;
    // Claim form 2's box follows once the computation holds a code (before, the box leads).
    d.follower[QStringLiteral("Medicare..tbMedPatient")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        if (computedCode(f, k).isEmpty() || f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt() == 0)
            return std::nullopt;
        return text(f, "SELECT COALESCE(TRIM(RVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim);
    }};
    // The operation's diagnosis line: the line holding the claim's code; where none does, the one
    // line holding a code (the first line where none holds one). Beside two other procedures' codes
    // no line follows.
    d.follower[QStringLiteral("Medicare..tbMedDiagnosis")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString held = computedCode(f, k);
        const QStringList lines = lineCodes(f, claimOf(k));
        if (held.isEmpty() || lines.isEmpty())
            return std::nullopt;
        if (lines.contains(held))
            return held;
        QStringList coded;
        for (const QString &c : lines)
            if (!c.isEmpty())
                coded << c;
        if (coded.size() > 1)
            return std::nullopt;
        return coded.isEmpty() ? lines.first() : coded.first();
    }};
    d.read[Reader::ClaimForm2Screen] = [](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        QLineEdit *box = rvsBox(e);
        return box ? std::optional<QString>(box->text().trimmed()) : std::nullopt;
    };
    // Claim form 2 as printed: the older forms print the claim's code, the current ones each
    // diagnosis line's; a form that prints none reads nothing.
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        QStringList printed;
        for (const auto &sheet : f.claimForm2Sheets(claimOf(k)))
            if (const QString codes = withoutOtherProcedures(f, k, rvsFieldsPrinted(sheet->document()).split(QLatin1Char(','), Qt::SkipEmptyParts));
                !codes.isEmpty() && !printed.contains(codes))
                printed << codes;
        return printed.isEmpty() ? std::nullopt : std::optional<QString>(printed.join(QLatin1Char(',')));
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (computedCode(f, k).isEmpty())
            return std::nullopt;
        auto w = f.computation(k);
        return w->fraDoctors->fees().lblRVS.trimmed();
    };
    // The claim file's procedures of the claim (each line's code), once it is transmitted.
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        const std::optional<QVector<claimfile_test::Element>> file = f.claimFile(claim);
        if (!file)
            return std::nullopt;
        QStringList codes;
        bool ours = false;
        for (const claimfile_test::Element &e : *file) {
            if (e.path.endsWith(QLatin1String("/CLAIM")))
                ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
            else if (ours && e.path.endsWith(QLatin1String("/RVSCODES")) && !codes.contains(e.attr(QStringLiteral("pRVSCode"))))
                codes << e.attr(QStringLiteral("pRVSCode"));
        }
        return withoutOtherProcedures(f, k, codes);
    };
    // The final diagnosis attachment (45): the RVS code of each of the claim's lines.
    d.read[Reader::Reports] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (f.conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = ?", {claimOf(k)}).toInt() == 0)
            return std::nullopt;
        reports::ReportRequest r;
        r.WhatReport = 45;
        r.IdNum = claimOf(k);
        reports::LoadedReport page = reports::openRequestedReport(r, f.conn(), reports::ReportCatalogue::instance());
        EXPECT_TRUE(page.report) << "report 45";
        if (!page.report)
            return std::nullopt;
        reports::pointTablesAtDatabase(page);
        const QString printed = withoutOtherProcedures(f, k, rvsFieldsPrinted(page.report->document()).split(QLatin1Char(','), Qt::SkipEmptyParts));
        return printed.isEmpty() ? std::nullopt : std::optional<QString>(printed);
    };
    return d;
}};

} // namespace
