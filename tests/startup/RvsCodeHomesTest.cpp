// The RVS code of the claim's operation where claim form 2 holds one of its own: the computation's
// first code asks before it replaces it, naming both (No stores nothing, Yes both alike); codes an
// earlier version left apart read as the computation's on every form and follow it at the next
// save; the operation line is the first line holding a code, in line order.
#include "ClaimValuesDrivers.h"

#include "platform/suite/PickerDialog.h"
#include "platform/suite/RvsHomes.h"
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

INSTANTIATE_DB_TEST(RvsCodeHomesTest);

// The operation line: the first line holding a code in line order (line 2 before line 10), else
// the first line; none without a line. The keeper writes the computation's code there and on the
// box, and nothing where the computation holds none or claim form 2 is not stored.
class RvsOperationLineTest : public testing_support::DbTest {};

TEST_P(RvsOperationLineTest, TheFirstLineHoldingACodeElseTheFirstLineFollows)
{
    auto &c = conn();
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, RVS) VALUES ('5001', 'H1', ' 44950 ')");
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), QString());
    suite::rvs_homes::claimFormFollowsComputation(c, "5001"); // no claim form 2: nothing written
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis").toInt(), 0);
    c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, RVS) VALUES ('5001', '10080')");
    for (const char *id : {"1", "2", "10"})
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, RVSCode) VALUES ('5001', ?, 'DX', '')", {QString::fromLatin1(id)});
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), "1") << "no line holds a code: the first";
    c.execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '20005' WHERE DiagID IN ('2', '10')");
    EXPECT_EQ(suite::rvs_homes::operationLine(c, "5001"), "2");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "2", "20005"), "44950");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "10", "20005"), "20005");
    EXPECT_EQ(suite::rvs_homes::claimRvs(c, "5001"), "44950");
    suite::rvs_homes::claimFormFollowsComputation(c, "5001");
    EXPECT_EQ(c.scalar("SELECT RVS FROM Medicare..tbMedPatient WHERE IDNum = '5001'").toString(), "44950");
    QStringList lines;
    for (const QVariantList &r : c.open("SELECT DiagID, RVSCode FROM Medicare..tbMedDiagnosis ORDER BY LENGTH(DiagID), DiagID").rows())
        lines << db::valueText(r[0]) + QLatin1Char('=') + db::valueText(r[1]);
    EXPECT_EQ(lines, (QStringList{"1=", "2=44950", "10=20005"}));
    // A computation without a code leads nothing: claim form 2's box is the claim's.
    c.execute("UPDATE Medicare..tbMedActual SET RVS = ''");
    EXPECT_EQ(suite::rvs_homes::claimRvs(c, "5001"), "44950");
    EXPECT_EQ(suite::rvs_homes::lineCode(c, "5001", "2", "44950"), "44950");
    EXPECT_TRUE(suite::rvs_homes::changesQuestion(c, "5001", QString()).isEmpty());
    // A direct filer has no computation.
    EXPECT_TRUE(suite::rvs_homes::computed(c, "5001D").isEmpty());
}

INSTANTIATE_DB_TEST(RvsOperationLineTest);

} // namespace
