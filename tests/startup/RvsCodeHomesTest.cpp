// The RVS code of the claim's operation where claim form 2 holds one of its own: the computation's
// first code asks before it replaces it, naming both (No stores nothing, Yes both alike); codes an
// earlier version left apart read as the computation's on every form and follow it at the next
// save; a second procedure's line never takes the first's code away, nor the first the second's.
#include "ClaimValuesDrivers.h"

#include "platform/suite/PickerDialog.h"
#include "platform/suite/RvsHomes.h"
#include "shared/lookups/Form2Lookups.h"
#include "shared/dialogs/frmRVS.h"
#include "support/PrintedTexts.h"

#include <QTimer>

namespace {

using claim_homes::Entry;
using claim_homes::Road;
using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using shared::RatesEra;

class RvsCodeHomesTest : public claim_values_test::Fixture {
protected:
    QString stored(const char *sql, const QString &claim) { return stale_save::scalar(conn(), sql, {claim}).trimmed(); }
    QString box(const QString &claim) { return stored("SELECT COALESCE(RVS, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim); }
    QString computed(const QString &claim) { return stored("SELECT COALESCE(RVS, '') FROM Medicare..tbMedActual WHERE IDNum = ?", claim); }
    QString line(const QString &claim, const char *diagId)
    {
        return stale_save::scalar(conn(), "SELECT COALESCE(RVSCode, '') FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?",
                                  {claim, QString::fromLatin1(diagId)})
            .trimmed();
    }
    // The computation window's RVS button, the code chosen in the scale (the tree; the relative
    // value library's list for a stay before April 2009).
    static void pickRvs(ComputationWindow &w, const QString &code, const QString &key)
    {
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
        w.cmdRUV->click();
        suite::PickerDialog::setAutoResponder({});
    }
    // The RVS question answered `answer`, every other question as the fixture answers it.
    void answerRvsQuestion(ui::Prompt::Answer answer)
    {
        ui::Prompt::setResponder([this, answer](const ui::Prompt::Request &r) {
            told << r.text;
            ui::Prompt::Reply reply;
            reply.answer = r.defaultAnswer;
            if (r.text.contains(QStringLiteral("RVS code")) && r.text.contains(QStringLiteral("replaces")))
                reply.answer = answer;
            else if (r.text.contains(QStringLiteral("alike?")) || r.text.startsWith(QStringLiteral("Do you want to remove this Doctor?")))
                reply.answer = ui::Prompt::Answer::Yes;
            return reply;
        });
    }
};

// Before 2009: claim form 2 (entered before the computation) takes a code in its box, which the
// earliest forms' screen also stores on the operation line; the computation's first code asks,
// naming both codes: No stores nothing anywhere, Yes stores the computation's on all three homes,
// after which claim form 2 shows it shut, with its note.
TEST_P(RvsCodeHomesTest, TheComputationsFirstCodeOverClaimForm2sOwnAsksNamingBoth)
{
    startOnSample();
    const Road road{"before 2009, in-patient", "0800512", [](const QString &c) { return claim_homes::entryOf<frmOldEntry>(c); },
                    {{RatesEra::Pre2009, PatientKind::InPatient}}};
    const QString claim = QStringLiteral("0800512");
    ASSERT_TRUE(computed(claim).isEmpty()) << "the computation holds no code yet";
    {
        const Entry e = road.entry(claim);
        auto *rvs = e.window->findChild<QLineEdit *>(QStringLiteral("txtRVS"));
        ASSERT_TRUE(rvs && !rvs->isReadOnly());
        typeBox(rvs, QStringLiteral("10080"));
        saveEntry(e, claim);
    }
    ASSERT_EQ(box(claim), "10080");
    const QString operationLine = suite::rvs_homes::operationLine(conn(), claim);
    if (!operationLine.isEmpty())
        EXPECT_EQ(line(claim, operationLine.toLatin1().constData()), "10080") << "the box is the older screen's one code";

    for (const ui::Prompt::Answer answer : {ui::Prompt::Answer::No, ui::Prompt::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Prompt::Answer::Yes ? "Yes" : "No");
        told.clear();
        answerRvsQuestion(answer);
        auto w = computation(road);
        pickRvs(*w, QStringLiteral("44950"), QStringLiteral("|44950_41"));
        EXPECT_EQ(w->fraDoctors->fees().lblRVS.trimmed(), "44950");
        saveComputation(*w);
        const QStringList asked = told.filter(QStringLiteral("replaces"));
        ASSERT_EQ(asked.size(), 1) << said().toStdString();
        EXPECT_TRUE(asked.first().contains(QStringLiteral("10080")) && asked.first().contains(QStringLiteral("44950"))
                    && asked.first().contains(QStringLiteral("Relative Values Scale")))
            << asked.first().toStdString();
        const QString expected = answer == ui::Prompt::Answer::Yes ? QStringLiteral("44950") : QStringLiteral("10080");
        EXPECT_EQ(computed(claim), answer == ui::Prompt::Answer::Yes ? QStringLiteral("44950") : QString()) << "the computation";
        EXPECT_EQ(box(claim), expected) << "claim form 2's box";
        if (!operationLine.isEmpty())
            EXPECT_EQ(line(claim, operationLine.toLatin1().constData()), expected) << "the operation line";
    }
    const Entry e = road.entry(claim);
    auto *rvs = e.window->findChild<QLineEdit *>(QStringLiteral("txtRVS"));
    EXPECT_EQ(rvs->text().trimmed(), "44950");
    EXPECT_TRUE(rvs->isReadOnly());
    auto *note = e.window->findChild<QLabel *>(QStringLiteral("lblRvsFollowsComputation"));
    EXPECT_TRUE(note && !note->isHidden() && note->text().contains(QStringLiteral("computation"))) << "the note";
}

// Codes an earlier version stored apart (claim form 2's box and the operation line 10080 beside
// the computation's 44950) read as the computation's on claim form 2's screen (box and line shut),
// its print, the final diagnosis attachment and the claim file; claim form 2 saved as it opens
// stores the computation's on both.
TEST_P(RvsCodeHomesTest, CodesStoredApartReadAsTheComputationsAndTheNextSaveBringsThemInLine)
{
    startOnSample();
    const QString claim = QStringLiteral("2400306");
    const Road road{"current forms, in-patient", "2400306", [](const QString &c) { return claim_homes::entryOf<frmEntryACR>(c); },
                    {{RatesEra::AllCaseRate, PatientKind::InPatient}}};
    ASSERT_EQ(computed(claim), "44950");
    ASSERT_EQ(line(claim, "1"), "44950");
    conn().execute("UPDATE Medicare..tbMedPatient SET RVS = '10080' WHERE IDNum = ?", {claim});
    conn().execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '10080' WHERE IDNum = ? AND DiagID = '1'", {claim});
    reach(road, claim_homes::Filed::Transmitted);
    {
        const Entry e = road.entry(claim);
        auto *rvs = e.window->findChild<QLineEdit *>(QStringLiteral("txtRVS"));
        EXPECT_EQ(rvs->text().trimmed(), "44950");
        EXPECT_TRUE(rvs->isReadOnly());
        auto *lines = e.window->findChild<ui::EntryGrid *>(QStringLiteral("geDx"));
        EXPECT_EQ(lines->TextMatrix(1, 3).trimmed(), "44950");
        EXPECT_FALSE(lines->isCellEditable(1, 3));
    }
    const QStringList printed = claimForm2Printed(claim);
    EXPECT_TRUE(printed.contains(QStringLiteral("44950")) && !printed.contains(QStringLiteral("10080"))) << printed.join('|').toStdString();
    {
        reports::ReportRequest r;
        r.WhatReport = 45;
        r.IdNum = claim;
        reports::LoadedReport page = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        ASSERT_TRUE(page.report);
        reports::pointTablesAtDatabase(page);
        const QStringList attachment = testing_support::printedTexts(page.report->document());
        EXPECT_TRUE(attachment.contains(QStringLiteral("44950")) && !attachment.contains(QStringLiteral("10080"))) << attachment.join('|').toStdString();
    }
    const std::optional<QVector<claimfile_test::Element>> file = claimFile(claim);
    ASSERT_TRUE(file);
    QStringList sent;
    bool ours = false;
    for (const claimfile_test::Element &e : *file) {
        if (e.path.endsWith(QLatin1String("/CLAIM")))
            ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
        else if (ours && e.path.endsWith(QLatin1String("/RVSCODES")))
            sent << e.attr(QStringLiteral("pRVSCode"));
    }
    EXPECT_EQ(sent, QStringList{"44950"});

    saveEntry(road.entry(claim), claim);
    EXPECT_EQ(box(claim), "44950") << said().toStdString();
    EXPECT_EQ(line(claim, "1"), "44950");
}

// A claim with two procedures: line 1 holds the computation's first code (44960), claim form 2
// adds a drained abscess (10060) on line 2, typed, and the computation then picks 10060. The line
// already holding the computation's code follows, nothing is asked, and line 1 keeps 44960 through
// every save: each reader sends or prints each procedure once, with its own code. A further code
// picked moves only the line that held the computation's.
TEST_P(RvsCodeHomesTest, ASecondProceduresCodeNeverReplacesTheFirstProceduresCode)
{
    startOnSample();
    const QString claim = QStringLiteral("2400306");
    const Road road{"current forms, in-patient", "2400306", [](const QString &c) { return claim_homes::entryOf<frmEntryACR>(c); },
                    {{RatesEra::AllCaseRate, PatientKind::InPatient}}};
    ASSERT_EQ(computed(claim), "44950");
    const auto pick = [&](const QString &code, const QString &key) {
        told.clear();
        auto w = computation(road);
        pickRvs(*w, code, key);
        saveComputation(*w);
        EXPECT_EQ(computed(claim), code) << said().toStdString();
        EXPECT_TRUE(told.filter(QStringLiteral("replaces")).isEmpty()) << "nothing of the clerk's is replaced: " << said().toStdString();
    };
    pick(QStringLiteral("44960"), QStringLiteral("|44960_41"));
    ASSERT_EQ(line(claim, "1"), "44960") << "the one procedure's line follows the computation";
    {
        const Entry e = road.entry(claim);
        auto *form = qobject_cast<frmEntryACR *>(e.window.get());
        ASSERT_TRUE(form);
        ui::EntryGrid *g = form->geDx;
        EXPECT_FALSE(g->isCellEditable(1, 3));
        for (const auto &[col, text] : {std::pair{1, "ABSCESS OF THE FOREARM"}, std::pair{2, "L02.4"}, std::pair{3, "10060"}})
            type(g, 2, col, QString::fromLatin1(text));
        EXPECT_EQ(g->TextMatrix(2, 3).trimmed(), "10060");
        saveEntry(e, claim);
    }
    ASSERT_EQ(line(claim, "2"), "10060") << said().toStdString();
    ASSERT_EQ(line(claim, "1"), "44960");
    pick(QStringLiteral("10060"), QStringLiteral("|10060_1"));
    EXPECT_EQ(line(claim, "1"), "44960") << "the first procedure keeps its code";
    EXPECT_EQ(line(claim, "2"), "10060");
    EXPECT_EQ(box(claim), "10060");
    reach(road, claim_homes::Filed::Transmitted);

    // claim form 2's screen: the first procedure's code the clerk's, the second's shut; saved as it
    // opens, both stay
    {
        const Entry e = road.entry(claim);
        auto *g = e.window->findChild<ui::EntryGrid *>(QStringLiteral("geDx"));
        EXPECT_EQ(g->TextMatrix(1, 3).trimmed(), "44960");
        EXPECT_TRUE(g->isCellEditable(1, 3));
        EXPECT_EQ(g->TextMatrix(2, 3).trimmed(), "10060");
        EXPECT_FALSE(g->isCellEditable(2, 3));
        saveEntry(e, claim);
    }
    EXPECT_EQ(line(claim, "1"), "44960");
    EXPECT_EQ(line(claim, "2"), "10060");
    EXPECT_EQ(shared::GetDiagnosisOperationInfo(claim, QStringLiteral("1"))->RVSCode.trimmed(), "44960");
    EXPECT_EQ(shared::GetDiagnosisOperationInfo(claim, QStringLiteral("2"))->RVSCode.trimmed(), "10060");
    const QStringList printed = claimForm2Printed(claim);
    EXPECT_TRUE(printed.contains(QStringLiteral("44960")) && printed.contains(QStringLiteral("10060"))) << printed.join('|').toStdString();
    {
        reports::ReportRequest r;
        r.WhatReport = 45;
        r.IdNum = claim;
        reports::LoadedReport page = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        ASSERT_TRUE(page.report);
        reports::pointTablesAtDatabase(page);
        const QStringList attachment = testing_support::printedTexts(page.report->document());
        EXPECT_EQ(attachment.count(QStringLiteral("44960")), 1) << attachment.join('|').toStdString();
        EXPECT_EQ(attachment.count(QStringLiteral("10060")), 1) << attachment.join('|').toStdString();
    }
    {
        // the transmittal summary's procedures of the day: the first procedure counted under its own
        const QDateTime day = db::toDateTime(conn().scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
        ASSERT_TRUE(day.isValid());
        const QStringList summary = testing_support::printedTexts(report(79, day));
        EXPECT_TRUE(summary.contains(QStringLiteral("44960")) && summary.contains(QStringLiteral("10060"))) << summary.join('|').toStdString();
    }
    const std::optional<QVector<claimfile_test::Element>> file = claimFile(claim);
    ASSERT_TRUE(file);
    QStringList sent;
    bool ours = false;
    for (const claimfile_test::Element &e : *file) {
        if (e.path.endsWith(QLatin1String("/CLAIM")))
            ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
        else if (ours && e.path.endsWith(QLatin1String("/RVSCODES")))
            sent << e.attr(QStringLiteral("pRVSCode"));
    }
    EXPECT_EQ(sent, (QStringList{"44960", "10060"}));

    // another code picked: the line that held the computation's takes it, the other keeps its own
    pick(QStringLiteral("20005"), QStringLiteral("|20005_2"));
    EXPECT_EQ(line(claim, "1"), "44960");
    EXPECT_EQ(line(claim, "2"), "20005");
}

INSTANTIATE_DB_TEST(RvsCodeHomesTest);

// The line that follows the claim's code: the line holding it (the first), else the line holding
// the code before the save, else the one line holding a code, else the first line; none where
// two or more lines hold other procedures' codes.
TEST(RvsFollowerTest, TheLineHoldingTheCodeElseTheOneCodedLineElseTheFirst)
{
    struct Case {
        QStringList codes;
        const char *code, *previous;
        int follows;
    };
    const Case cases[] = {
        {{}, "44950", "", -1},
        {{"", "", ""}, "44950", "", 0},
        {{"", "20005", ""}, "44950", "", 1},
        {{"47562", "44950"}, "44950", "", 1},
        {{" 44950 ", "44950"}, "44950", "", 0},
        {{"47562", "20005"}, "44950", "", -1},
        {{"47562", "20005"}, "44950", "20005", 1},
        {{"47562", "44950"}, "20005", "44950", 1},
        {{"47562", ""}, "20005", "44950", 0},
    };
    for (const Case &k : cases)
        EXPECT_EQ(suite::rvs_homes::follower(k.codes, QString::fromLatin1(k.code), QString::fromLatin1(k.previous)), k.follows)
            << k.codes.join('|').toStdString() << " / " << k.code << " / " << k.previous;
}

// The keeper writes the computation's code on the box and on the line that follows, in line order
// (line 2 before line 10), and nothing where the computation holds none, claim form 2 is not
// stored or two lines hold other procedures' codes; every reader of a line reads the same.
class RvsOperationLineTest : public testing_support::DbTest {};

TEST_P(RvsOperationLineTest, TheKeeperNeverReplacesAnotherProceduresCode)
{
    auto &c = conn();
    const auto lines = [&c] {
        QStringList out;
        for (const QVariantList &r : c.open("SELECT DiagID, RVSCode FROM Medicare..tbMedDiagnosis ORDER BY LENGTH(DiagID), DiagID").rows())
            out << db::valueText(r[0]) + QLatin1Char('=') + db::valueText(r[1]).trimmed();
        return out;
    };
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, RVS) VALUES ('5001', 'H1', ' 44950 ')");
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), QString());
    suite::rvs_homes::claimFormFollowsComputation(c, "5001"); // no claim form 2: nothing written
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis").toInt(), 0);
    c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, RVS) VALUES ('5001', '10080')");
    for (const char *id : {"1", "2", "10"})
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, RVSCode) VALUES ('5001', ?, 'DX', '')", {QString::fromLatin1(id)});
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), "1") << "no line holds a code: the first";
    // two other procedures: neither follows, each reads its own
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '20005' WHERE DiagID = '2'");
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '47562' WHERE DiagID = '10'");
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), QString());
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "2", "20005"), "20005");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "10", "47562"), "47562");
    suite::rvs_homes::claimFormFollowsComputation(c, "5001");
    EXPECT_EQ(c.scalar("SELECT RVS FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toString(), "44950");
    EXPECT_EQ(lines(), (QStringList{"1=", "2=20005", "10=47562"}));
    EXPECT_TRUE(suite::rvs_homes::changesQuestion(c, "5001", "44950").isEmpty());
    // one procedure's line: it follows (the computation's next code asks first where it is the clerk's)
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '' WHERE DiagID = '10'");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "2", "20005"), "44950");
    EXPECT_TRUE(suite::rvs_homes::changesQuestion(c, "5001", "10060").contains(QStringLiteral("20005 on its diagnosis line 2")));
    suite::rvs_homes::claimFormFollowsComputation(c, "5001");
    EXPECT_EQ(lines(), (QStringList{"1=", "2=44950", "10="}));
    // a second procedure typed beside it: the line holding the computation's follows, the other is its own
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '47562' WHERE DiagID = '1'");
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), "2");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "1", "47562"), "47562");
    EXPECT_TRUE(suite::rvs_homes::changesQuestion(c, "5001", "10060").isEmpty()) << "line 2 held the computation's";
    suite::rvs_homes::claimFormFollowsComputation(c, "5001");
    EXPECT_EQ(lines(), (QStringList{"1=47562", "2=44950", "10="}));
    // A computation without a code leads nothing: claim form 2's box is the claim's.
    c.execute("UPDATE Medicare..tbMedActual SET RVS = ''");
    EXPECT_EQ(suite::rvs_homes::claimRvs(c, "5001"), "44950");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "1", "47562"), "47562");
    EXPECT_TRUE(suite::rvs_homes::changesQuestion(c, "5001", QString()).isEmpty());
    // the older screen's box: the line holding the box's code takes the code typed, the other keeps its own
    suite::rvs_homes::operationLineTakes(c, "5001", "10080", "44950");
    EXPECT_EQ(lines(), (QStringList{"1=47562", "2=10080", "10="}));
    // A direct filer has no computation.
    EXPECT_TRUE(suite::rvs_homes::computed(c, "5001D").isEmpty());
}

INSTANTIATE_DB_TEST(RvsOperationLineTest);

} // namespace
