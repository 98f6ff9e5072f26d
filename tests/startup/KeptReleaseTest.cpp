// The upgrade from a database the last release wrote: its sample of each profile and a claim entered
// through its windows, kept with the tests (tests/fixtures/release-17, made by that release's own
// code: KeptReleaseMaker.cpp), with what its readers printed and sent. Loaded into SQLite and
// PostgreSQL and started by this program, every reader prints and sends what it did before; a start
// killed part-way leaves every stored value as it was, and a second start changes nothing. The older
// steps run again from that database set back to the version before them, with the shapes they
// must keep.
#include "KeptRelease.h"

#include "platform/db/ClaimForms.h"
#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "startup/UpgradeNotice.h"
#include "support/TableSnapshot.h"

#include <QMap>
#include <QSet>
#include <QRegularExpression>

namespace {

using namespace kept_release;

// The release's readers counted what was bought or done outside (row e) in the hospital's charges on
// every era's forms and sent it again as the claim file's purchases. Now it is counted once, by the
// rule of the claim's forms. On the all-case-rate forms (not a direct filer's) it is no charge of the
// hospital: the claim functions' actual charges and patient's part, claim form 2's TOTAL, Part 4 and
// 5's patient's share and the claim file's hospital fees leave it out, claim form 2 prints it below its
// charges as the purchases (drugs, examinations) apart, and the claim file sends it as its purchases.
// On the older forms and a direct filer's it stays a line of the charges, and the claim file sends no
// purchases beside it. That rule, applied to what the release read (`inCharges`: the claim's forms
// count row e in the charges).
QStringList underTheAllCaseRatePurchasesRule(const QStringList &release, const std::function<bool(const QString &)> &inCharges)
{
    using shared::Money;
    const auto amount = [](const QString &t) { return Money::readOrZero(t); };
    QMap<QString, QStringList> rowE;    // claim -> actual|hospital|patient|examinations
    QSet<QString> allCaseRate;          // claims whose row e is the purchases made outside
    for (const QString &line : release) {
        const QString claim = line.section(QLatin1Char(' '), 0, 0);
        if (line.startsWith(claim + QStringLiteral(" row e: "))) {
            rowE.insert(claim, line.section(QStringLiteral(": "), 1).split(QLatin1Char('|')));
            if (!inCharges(claim))
                allCaseRate.insert(claim);
        }
    }
    const auto outside = [&](const QString &claim) { return rowE.contains(claim) ? amount(rowE[claim].value(0)) : Money(); };
    QStringList out;
    for (QString line : release) {
        const QString claim = line.section(QLatin1Char(' '), 0, 0);
        if (allCaseRate.contains(claim)) {
            const Money e = outside(claim);
            if (line.startsWith(claim + QStringLiteral(" claim functions: ")) && !e.isZero()) {
                QStringList f = line.section(QStringLiteral(": "), 1).split(QLatin1Char('|'));
                f[1] = (amount(f[1]) - e).text();
                f[2] = (amount(f[2]) - e).text();
                line = claim + QStringLiteral(" claim functions: ") + f.join(QLatin1Char('|'));
            } else if (line.startsWith(claim + QStringLiteral(" claim form 2 printed: "))) {
                QStringList t = line.split(QStringLiteral(" | "));
                const int row = t.indexOf(QStringLiteral("Outside Purchases"));
                if (row >= 0) {
                    t.erase(t.begin() + row, t.begin() + row + 5);
                    const int total = t.indexOf(QStringLiteral("TOTAL"), row);
                    for (const int i : {1, 2, 4})
                        t[total + i] = (amount(t[total + i]) - e).display();
                    const Money exams = amount(rowE.value(claim).value(3));
                    const QStringList purchases{QStringLiteral("Purchases/Expenses NOT included in the HCI Charges:"), QStringLiteral("Drugs/medicines/supplies"),
                                                (e - exams).display(), QStringLiteral("Diagnostic/lab. exams"), exams.display()};
                    for (int i = 0; i < purchases.size(); ++i)
                        t.insert(total + 5 + i, purchases[i]);
                    line = t.join(QStringLiteral(" | "));
                }
            } else if (line.startsWith(claim + QStringLiteral(" part 4 and 5: ")) && !e.isZero()) {
                QStringList t = line.split(QStringLiteral(" | "));
                const int at = t.indexOf(QStringLiteral("Claim ") + claim);
                if (at >= 0 && at + 2 < t.size())
                    t[at + 2] = (amount(t[at + 2]) - e).display();
                line = t.join(QStringLiteral(" | "));
            }
        }
        if (line.startsWith(QLatin1String("transmittal "))) {
            // The claim file's hospital fees of each claim, found after its claim number.
            static const QRegularExpression claimOf(QStringLiteral("<CLAIM pClaimNumber=\"([^\"]*)\""));
            static const QRegularExpression fees(QStringLiteral("<HCIFEES pTotalActualCharges=\"([^\"]*)\"( pDiscount=\"[^\"]*\" pPhilhealthBenefit=\"[^\"]*\") "
                                                                "pTotalAmount=\"([^\"]*)\" pMemberPatient=\"([^\"]*)\""));
            QVector<QRegularExpressionMatch> claims;
            for (auto c = claimOf.globalMatch(line); c.hasNext();)
                claims << c.next();
            // From the last claim back, so that the places of the earlier ones stand.
            for (auto m = claims.crbegin(); m != claims.crend(); ++m) {
                if (!allCaseRate.contains(m->captured(1))) {
                    static const QRegularExpression purchases(QStringLiteral("<PURCHASES [^>]*/>"));
                    const auto p = purchases.match(line, m->capturedEnd());
                    if (p.hasMatch())
                        line.replace(p.capturedStart(), p.capturedLength(),
                                     QStringLiteral("<PURCHASES pDrugsMedicinesSupplies=\"N\" pDMSTotalAmount=\"0.00\" pExaminations=\"N\" pExamTotalAmount=\"0.00\"/>"));
                    continue;
                }
                const Money e = outside(m->captured(1));
                const auto f = fees.match(line, m->capturedEnd());
                if (e.isZero() || !f.hasMatch())
                    continue;
                line.replace(f.capturedStart(), f.capturedLength(),
                             QStringLiteral("<HCIFEES pTotalActualCharges=\"%1\"%2 pTotalAmount=\"%3\" pMemberPatient=\"%4\"")
                                 .arg((amount(f.captured(1)) - e).text(), f.captured(2), (amount(f.captured(3)) - e).text(), (amount(f.captured(4)) - e).text()));
            }
        }
        out << line;
    }
    return out;
}

// The release's claim file sent a doctor without a PhilHealth accreditation number as a
// professional with an empty one. Now a transmittal that lists one is not written: the run names
// each such doctor, claim by claim, and the file written before stays. That rule, applied to what
// the release sent.
QStringList underTheAccreditationRule(const QStringList &release)
{
    static const QRegularExpression claimOf(QStringLiteral("<CLAIM pClaimNumber=\"([^\"]*)\""));
    static const QRegularExpression unaccredited(QStringLiteral("<PROFESSIONALS pDoctorAccreCode=\"\" pDoctorLastName=\"([^\"]*)\" pDoctorFirstName=\"([^\"]*)\""));
    QStringList out;
    for (QString line : release) {
        const qsizetype file = line.indexOf(QLatin1String(" claim file: <?xml"));
        if (line.startsWith(QLatin1String("transmittal ")) && file > 0) {
            QStringList doctors;
            QVector<QRegularExpressionMatch> claims;
            for (auto c = claimOf.globalMatch(line); c.hasNext();)
                claims << c.next();
            for (int i = 0; i < claims.size(); ++i) {
                const qsizetype end = i + 1 < claims.size() ? claims[i + 1].capturedStart() : line.size();
                for (auto d = unaccredited.globalMatch(line, claims[i].capturedEnd()); d.hasNext();) {
                    const auto m = d.next();
                    if (m.capturedStart() >= end)
                        break;
                    const QString name = m.captured(1).trimmed() + QStringLiteral(", ") + m.captured(2).trimmed();
                    doctors << QStringLiteral("claim %1: %2").arg(claims[i].captured(1), name == QLatin1String(", ") ? QStringLiteral("a doctor the doctors' file does not hold")
                                                                                                                  : QStringLiteral("Dr. ") + name);
                }
            }
            if (!doctors.isEmpty())
                line = line.left(file) + QStringLiteral(" claim file: PhilHealth takes no professional without an accreditation number, and the transmittal lists %1 "
                                                         "without one: %2 Enter the doctor's PhilHealth accreditation number in the doctors' file, or take the doctor "
                                                         "off the claim, then write the file again. The file <folder>/%3 was not changed.")
                                                  .arg(doctors.size() == 1 ? QStringLiteral("a doctor") : QStringLiteral("%1 doctors").arg(doctors.size()),
                                                       doctors.join(QLatin1Char(' ')), claims::transmittal::claimFileName());
        }
        out << line;
    }
    return out;
}

// What the release read, under the rules that changed since.
QStringList underTodaysRules(const QStringList &release, const std::function<bool(const QString &)> &inCharges)
{
    return underTheAccreditationRule(underTheAllCaseRatePurchasesRule(release, inCharges));
}

class KeptReleaseTest : public KeptReleaseFixture {
protected:
    // The program's start on the loaded database, as ProgramOptions opens it: the schema brought to
    // this version, nothing shown before anyone signs in; then the sample's supervisor, who holds
    // the administrator's right, signs in and is told what the upgrade kept (the texts).
    QStringList startUpgrading()
    {
        ui::ScriptedPrompt prompt;
        server::createSchema(conn());
        EXPECT_EQ(prompt.texts(), QStringList{}) << "shown at the database's opening, before anyone signed in";
        suite::UserAccount administrator(&conn());
        administrator.signInAs(*suite::UserStore(conn()).find(QStringLiteral("SUP01"), QStringLiteral("8")));
        startup::tellUpgradeNotices(conn(), administrator);
        return prompt.texts();
    }

    // Every value the database stores, of the tables and columns it holds now (the program's
    // declared ones), each table's rows in one order: what a start must leave as it was.
    QMap<QString, QStringList> storedColumns()
    {
        QMap<QString, QStringList> out;
        for (const db::schema::Table &t : db::schema::tables()) {
            if (!conn().tableExists(t.database, t.name))
                continue;
            const QStringList stored = conn().tableColumns(t.database, t.name);
            QStringList columns;
            for (const db::schema::Column &c : t.columns)
                if (stored.contains(c.name, Qt::CaseInsensitive))
                    columns << c.name;
            out.insert(t.database + QStringLiteral("..") + t.name, columns);
        }
        return out;
    }
    QStringList storedValues(const QMap<QString, QStringList> &columns)
    {
        QStringList out;
        for (auto t = columns.cbegin(); t != columns.cend(); ++t) {
            if (t.key().endsWith(QLatin1String("tbMedLogs"), Qt::CaseInsensitive))
                continue;
            QStringList rows;
            // The names are the program's declarations, never input.
            for (const QVariantList &r : conn().open(QStringLiteral("SELECT %1 FROM %2").arg(t.value().join(QStringLiteral(", ")), t.key())).rows()) {
                QStringList cells;
                for (const QVariant &v : r)
                    cells << (v.isNull() ? QStringLiteral("NULL") : db::valueText(v));
                rows << t.key() + QLatin1Char(' ') + cells.join(QLatin1Char('|'));
            }
            rows.sort();
            out << rows;
        }
        return out;
    }

    // Every reader of the upgraded database prints and sends what the release's did.
    void readsAsTheReleaseDid(const QString &profile)
    {
        SCOPED_TRACE(profile.toStdString());
        const QStringList kept = keptFigures(profile);
        ASSERT_FALSE(kept.isEmpty());
        loadKept(profile);
        EXPECT_EQ(db::schema::recordedVersion(conn()), 17);
        const QMap<QString, QStringList> columns = storedColumns();
        const QStringList asKept = storedValues(columns);
        // The doctors' payments as the release's readers read them, or where its readers' file has
        // none, as its View Doctor stored them.
        QStringList doctorsPaid = kept.filter(kDoctorPaymentLine);
        if (doctorsPaid.isEmpty())
            doctorsPaid = doctorPaymentsStored();
        if (profile == QLatin1String("current"))
            EXPECT_EQ(doctorsPaid.filter(QRegularExpression(QStringLiteral("^2400931 doctor's payment OR209310 \\S+: 4000.00\\|"))).size(), 1)
                << doctorsPaid.join('\n').toStdString();

        // Killed part-way (a key the end of the upgrade makes fails): the upgrade's transaction
        // leaves the release's database as it was.
        conn().execute(lite() ? QStringLiteral("DROP INDEX Medicare.ux_tbmeddiagnosis_idnum_diagid") : QStringLiteral("DROP INDEX medicare.ux_tbmeddiagnosis_idnum_diagid"));
        conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('STOP', '1', 'A'), ('STOP', '1', 'B')"));
        EXPECT_THROW(server::createSchema(conn()), db::Error);
        conn().execute(QStringLiteral("DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = 'STOP'"));
        EXPECT_EQ(db::schema::recordedVersion(conn()), 17);
        EXPECT_EQ(storedValues(columns), asKept) << "killed part-way";

        const QStringList told = startUpgrading();
        EXPECT_EQ(db::schema::recordedVersion(conn()), db::schema::kSchemaVersion);
        // A database the release's own windows wrote holds nothing an upgrade keeps apart; the claims
        // already filed whose totals now read otherwise are named (UpgradeNoticeTest).
        EXPECT_EQ(told.filter(QStringLiteral("The database was upgraded. What was bought or done outside")).size(), told.size()) << told.join('\n').toStdString();
        start();
        const QStringList after = readerFigures(madeOn(kept));
        QStringList others = kept.mid(1);
        others.removeIf([](const QString &line) { return kDoctorPaymentLine.match(line).hasMatch(); });
        const QStringList expected = underTodaysRules(others, [this](const QString &claim) { return db::outsideInCharges(conn(), claim); });
        EXPECT_EQ(after.size(), expected.size());
        for (int i = 0; i < std::min(after.size(), expected.size()); ++i)
            EXPECT_EQ(after[i], expected[i]);
        // The doctors' payment window and the payment entry show what the release's did.
        QStringList shown = doctorPaymentsShown(), stored = doctorsPaid;
        shown.sort();
        stored.sort();
        EXPECT_EQ(shown, stored);

        // A second start from the release's version changes nothing more.
        const testing_support::TableSnapshot once = testing_support::snapshotTables(conn());
        conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 17");
        server::createSchema(conn());
        EXPECT_EQ(testing_support::diffTables(once, testing_support::snapshotTables(conn()), {{QStringLiteral("Medicare..tbSchemaVersion")}, {}}),
                  QStringList{});
    }
    bool lite() const { return backend() == db::Backend::SQLite; }

    // The doctors' payments as the release's View Doctor stored them on each doctor's fee line, in
    // the lines doctorPaymentsShown gives, with the sum of each claim's under each receipt.
    QStringList doctorPaymentsStored()
    {
        using shared::Money;
        QStringList out;
        QString claimAndReceipt;
        Money sum;
        const db::Recordset rs = conn().open(QStringLiteral("SELECT IDNum, ornumber, DocCode, Payment, VAT, TaxablePF, TaxRate, WTax, Net FROM Medicare..tbMedDoctors "
                                                            "WHERE COALESCE(Payment, 0) <> 0 ORDER BY IDNum, ornumber, OrderNum"));
        const auto close = [&] {
            if (!claimAndReceipt.isEmpty())
                out << claimAndReceipt.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" doctors paid under ") + claimAndReceipt.section(QLatin1Char(' '), 1)
                           + QStringLiteral(": ") + sum.text();
        };
        for (const QVariantList &r : rs.rows()) {
            const QString key = db::valueText(r[0]).trimmed() + QLatin1Char(' ') + db::valueText(r[1]).trimmed();
            if (key != claimAndReceipt) {
                close();
                claimAndReceipt = key;
                sum = Money();
            }
            sum += Money::fromVariant(r[3]);
            out << QStringLiteral("%1 doctor's payment %2 %3: %4").arg(db::valueText(r[0]).trimmed(), db::valueText(r[1]).trimmed(), db::valueText(r[2]).trimmed(),
                                                   QStringList{Money::fromVariant(r[3]).text(), Money::fromVariant(r[4]).text(), Money::fromVariant(r[5]).text(),
                                                               QString::number(r[6].toDouble()), Money::fromVariant(r[7]).text(), Money::fromVariant(r[8]).text()}
                                                       .join(QLatin1Char('|')));
        }
        close();
        return out;
    }

    // The kept current sample started by this program; before the start, `shape` sets it back as
    // an earlier version left it.
    void upgradedKept(const std::function<void()> &shape = {})
    {
        resetProgramState();
        loadKept(QStringLiteral("current"));
        if (shape)
            shape();
        startUpgrading();
        start();
    }
};

// The claim the release's claim form 2 stored with purchases 500.00 and examinations 200.00, set
// back as the versions before kept it: the two boxes alone, no claim form 2 row (the release before
// step 17 made none when rows a to d did not change), and a database already at version 17 whose
// step left the boxes where they were. Started, every reader (the claim functions, row e, claim
// form 2 printed, Part 4 and 5, the claim file) reads the purchases as it reads the claim the
// release's claim form 2 stored; a second start changes nothing.
TEST_P(KeptReleaseTest, PurchasesLeftInTheTwoBoxesReadAsClaimForm2StoredThem)
{
    upgradedKept();
    const QStringList stored = readerFigures(QDate::currentDate(), kEnteredClaim);
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_EQ(suite::outside_homes::read(conn(), kEnteredClaim).actual, shared::Money::fromCentavos(70000));
    testing_support::endProgram(window_);
    for (const int version : {16, 17}) {
        SCOPED_TRACE(version);
        upgradedKept([&] {
            conn().execute("DELETE FROM Medicare..tbMedClaim WHERE IDNum = ?", {kEnteredClaim});
            conn().execute("UPDATE Medicare..tbMedActual SET DrugsOutside = 500, LabOutside = 200 WHERE IDNum = ?", {kEnteredClaim});
            conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {version});
        });
        EXPECT_EQ(readerFigures(QDate::currentDate(), kEnteredClaim), stored);
        const QStringList logged = [&] {
            QStringList out;
            for (const db::schema::UpgradeLine &l : db::schema::upgradeLines(conn(), 0))
                out << l.claim + QLatin1Char(' ') + l.what;
            return out;
        }();
        EXPECT_EQ(logged.filter(kEnteredClaim + QStringLiteral(" claim ") + kEnteredClaim + QStringLiteral(": the purchases 500.00 and examinations 200.00")).size(), 1)
            << logged.join('\n').toStdString();
        conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {version});
        server::createSchema(conn());
        EXPECT_EQ(readerFigures(QDate::currentDate(), kEnteredClaim), stored) << "a second start";
        testing_support::endProgram(window_);
    }
}

// Every step run again over the release's database set back to version 2, with a diagnosis line of
// 7010 stored twice with another diagnosis (a database from before the key on a claim's lines): the
// repeat moves to the claim's next line, and is named to the administrator when the start ends;
// every other claim reads as the release's readers read it.
TEST_P(KeptReleaseTest, EveryStepRunAgainOverTheReleasesDatabaseChangesNoReader)
{
    const QStringList kept = keptFigures(QStringLiteral("current"));
    QStringList told;
    resetProgramState();
    loadKept(QStringLiteral("current"));
    conn().execute(lite() ? QStringLiteral("DROP INDEX Medicare.ux_tbmeddiagnosis_idnum_diagid") : QStringLiteral("DROP INDEX medicare.ux_tbmeddiagnosis_idnum_diagid"));
    const QStringList lines7010 = [&] {
        QStringList out;
        for (const QVariantList &r : conn().open("SELECT DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = '7010' ORDER BY DiagID").rows())
            out << db::valueText(r[0]) + QLatin1Char('|') + db::valueText(r[1]) + QLatin1Char('|') + db::valueText(r[2]);
        return out;
    }();
    ASSERT_FALSE(lines7010.isEmpty());
    conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('7010', '1', 'ESSENTIAL HYPERTENSION', 'I10')");
    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 2");
    told = startUpgrading();
    start();
    QStringList now;
    for (const QVariantList &r : conn().open("SELECT DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = '7010' ORDER BY DiagID").rows())
        now << db::valueText(r[0]) + QLatin1Char('|') + db::valueText(r[1]) + QLatin1Char('|') + db::valueText(r[2]);
    EXPECT_EQ(now, lines7010 + QStringList{QStringLiteral("%1|ESSENTIAL HYPERTENSION|I10").arg(lines7010.size() + 1)});
    const QStringList stepsKept = told.filter(QStringLiteral("The upgrade kept or changed these stored values"));
    ASSERT_EQ(stepsKept.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(stepsKept.first().contains(QStringLiteral("claim 7010, diagnosis line 1 was stored twice with different values")))
        << stepsKept.first().toStdString();
    const QStringList after = readerFigures(madeOn(kept));
    QStringList others, keptOthers;
    for (const QString &line : after)
        if (!line.startsWith(QLatin1String("7010 ")) && !line.contains(QLatin1String("7010")))
            others << line;
    for (const QString &line : underTodaysRules(kept.mid(1), [this](const QString &claim) { return db::outsideInCharges(conn(), claim); }))
        if (!line.startsWith(QLatin1String("7010 ")) && !line.contains(QLatin1String("7010")))
            keptOthers << line;
    EXPECT_EQ(others, keptOthers);
    EXPECT_TRUE(after.filter(QRegularExpression(QStringLiteral("^7010 claim form 2 printed: .*ESSENTIAL HYPERTENSION"))).size() == 1);
}

TEST_P(KeptReleaseTest, TheCurrentSampleAndAClaimEnteredReadTheSameAfterTheUpgrade) { readsAsTheReleaseDid(QStringLiteral("current")); }
TEST_P(KeptReleaseTest, TheElectronicClaimsSampleReadsTheSameAfterTheUpgrade) { readsAsTheReleaseDid(QStringLiteral("eclaims")); }
TEST_P(KeptReleaseTest, TheCaseRateEraSampleReadsTheSameAfterTheUpgrade) { readsAsTheReleaseDid(QStringLiteral("case-rate")); }
TEST_P(KeptReleaseTest, TheLegacySampleReadsTheSameAfterTheUpgrade) { readsAsTheReleaseDid(QStringLiteral("legacy")); }

INSTANTIATE_DB_TEST(KeptReleaseTest);

} // namespace
