// Each upgrade step from a database set to the version before it, holding rows as earlier versions
// stored them and the shapes their authors did not expect, on both backends: every stored value is
// carried into the new shape, or kept where it was and named in the activity log; a start killed
// part-way leaves the database as it was, and a second start changes nothing more.
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "platform/suite/OutsideHomes.h"
#include "server/Database.h"
#include "support/TableSnapshot.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <functional>

using db::Backend;
namespace schema = db::schema;
using shared::Money;
using namespace shared::money_literals;

namespace {

// A key the end of every upgrade makes: rows that repeat it make the upgrade fail after its steps,
// as a start killed part-way does.
const schema::Registrar kStopTable{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestUpgradeStop"),
     {{QStringLiteral("IDNum"), schema::Type::Text}, {QStringLiteral("LineNo"), schema::Type::Int}},
     {},
     {},
     {{QStringLiteral("IDNum"), QStringLiteral("LineNo")}}},
};

// The step function a test names, by what it does, so that the ladder may number it anew.
int versionOf(const char *what)
{
    for (const schema::UpgradeStep &s : schema::upgradeSteps())
        if (QString::fromLatin1(s.what).contains(QLatin1String(what)))
            return s.version;
    ADD_FAILURE() << "no step " << what;
    return 0;
}

class UpgradeStepsTest : public testing_support::DbTest {
protected:
    bool lite() const { return backend() == Backend::SQLite; }
    void run(const QString &sql, const QVariantList &params = {}) { conn().execute(sql, params); }
    QStringList texts(const QString &sql, const QVariantList &params = {})
    {
        QStringList out;
        for (const QVariantList &r : conn().open(sql, params).rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << (v.isNull() ? QStringLiteral("NULL") : db::valueText(v));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    void dropIndex(const QString &name) { run(QStringLiteral("DROP INDEX %1%2").arg(lite() ? QStringLiteral("Medicare.") : QStringLiteral("medicare."), name)); }
    void setVersion(int version) { run("UPDATE Medicare..tbSchemaVersion SET Version = ?", {version}); }
    // The lines the steps logged, without their versions.
    QStringList logged()
    {
        QStringList out;
        for (const schema::UpgradeLine &l : schema::upgradeLines(conn(), 0))
            out << (l.claim.isEmpty() ? QString() : l.claim + QStringLiteral(": ")) + l.what;
        out.sort();
        return out;
    }

    // The program started on the database, set to `version`: first killed part-way (the upgrade's
    // last key fails), which leaves every row as it was; then started whole; then started again
    // from `version` (a database set back, a start that ran the steps twice), which changes no row.
    void upgradeFrom(int version)
    {
        setVersion(version);
        const testing_support::TableSnapshot before = testing_support::snapshotTables(conn());
        dropIndex(QStringLiteral("ux_tbtestupgradestop_idnum_lineno"));
        run("INSERT INTO Medicare..tbTestUpgradeStop (IDNum, LineNo) VALUES ('X', 1), ('X', 1)");
        EXPECT_THROW(schema::ensure(conn()), db::Error);
        run("DELETE FROM Medicare..tbTestUpgradeStop");
        EXPECT_EQ(testing_support::diffTables(before, testing_support::snapshotTables(conn()), ignored), QStringList{}) << "killed part-way";
        EXPECT_EQ(schema::recordedVersion(conn()), version);

        schema::ensure(conn());
        EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
        const testing_support::TableSnapshot after = testing_support::snapshotTables(conn());
        setVersion(version);
        schema::ensure(conn());
        EXPECT_EQ(testing_support::diffTables(after, testing_support::snapshotTables(conn()), {{QStringLiteral("Medicare..tbSchemaVersion")}, {}}),
                  QStringList{})
            << "a second start";
    }
    testing_support::SnapshotIgnore ignored{{QStringLiteral("Medicare..tbSchemaVersion"), QStringLiteral("Medicare..tbTestUpgradeStop")}, {}};
};

// A claim's diagnosis lines of a database without the unique key on (claim, line): a line saved
// twice alike is kept once; a line whose repeats differ keeps the first stored under its number,
// and each other diagnosis moves to the claim's next free line; what was merged and moved is
// logged with the claim. Rows without a claim stay.
TEST_P(UpgradeStepsTest, DiagnosisLinesStoredTwiceKeepEveryDifferingDiagnosis)
{
    dropIndex(QStringLiteral("ux_tbmeddiagnosis_idnum_diagid"));
    run("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
        "('7010', '1', 'ACUTE GASTROENTERITIS', 'A09'), ('7010', '2', 'DEHYDRATION', 'E86'), ('7010', '1', 'ESSENTIAL HYPERTENSION', 'I10'), "
        "('7010', '2', 'DEHYDRATION', 'E86'), ('7010', '1', 'ACUTE GASTROENTERITIS', 'A09.0'), ('7011', '1', 'PNEUMONIA', 'J18.9'), "
        "(NULL, '1', 'ORPHAN', 'X'), (NULL, '1', 'ORPHAN', 'X')");
    upgradeFrom(versionOf("unique keys on the lines of a claim") - 1);

    EXPECT_EQ(texts("SELECT IDNum, DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum IS NOT NULL ORDER BY IDNum, DiagID"),
              (QStringList{"7010|1|ACUTE GASTROENTERITIS|A09", "7010|2|DEHYDRATION|E86", "7010|3|ESSENTIAL HYPERTENSION|I10",
                           "7010|4|ACUTE GASTROENTERITIS|A09.0", "7011|1|PNEUMONIA|J18.9"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum IS NULL").toInt(), 2);
    const QStringList log = logged();
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("diagnosis line 1 was stored twice with different values").filter("ESSENTIAL HYPERTENSION").filter("now line 3").size() == 1)
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("\"A09.0\"").filter("now line 4").size() == 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("7010: claim 7010, diagnosis line 2 was stored twice alike").size() == 1) << log.join('\n').toStdString();
    // The key holds from now on.
    EXPECT_THROW(run("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID) VALUES ('7010', '4')"), db::Error);
}

// A step that logs many lines takes time in proportion to them and to the activity log, not to
// their product: the log's remarks have no index, so that a look-up per line made a hospital's
// upgrade crawl (half a minute in one transaction for 18,000 diagnosis lines moved). Here 4,500
// lines over a log of 100,000 earlier entries, which took half a minute to a minute; each line is still
// logged once, also when the step runs again.
TEST_P(UpgradeStepsTest, ManyLinesAreLoggedOnceWithoutALookUpEach)
{
    run("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "SELECT 'E1', 'Edited claim ' || CAST(i AS TEXT), ?, CAST(i AS TEXT) FROM n",
        {QDateTime(QDate(2025, 1, 2), QTime(8, 0))});
    dropIndex(QStringLiteral("ux_tbmeddiagnosis_idnum_diagid"));
    // Ten diagnoses stored as line 1 of each of 500 claims: nine of each move, each logged.
    run("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
        "SELECT 'C' || CAST(i / 10 AS TEXT), '1', 'DIAGNOSIS ' || CAST(i AS TEXT), 'A09' FROM n");
    setVersion(versionOf("unique keys on the lines of a claim") - 1);
    QElapsedTimer clock;
    clock.start();
    schema::ensure(conn());
    EXPECT_LT(clock.elapsed(), 15000);
    const QString lines = QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks LIKE 'Upgrade to version %'");
    EXPECT_EQ(conn().scalar(lines).toInt(), 4500);
    EXPECT_EQ(conn().scalar("SELECT COUNT(DISTINCT Remarks) FROM Medicare..tbMedLogs WHERE Remarks LIKE 'Upgrade to version %'").toInt(), 4500);
    EXPECT_EQ(texts("SELECT Diagnosis FROM Medicare..tbMedDiagnosis WHERE IDNum = 'C499' AND DiagID = '10'"), QStringList{"DIAGNOSIS 4999"});
    setVersion(versionOf("unique keys on the lines of a claim") - 1);
    schema::ensure(conn());
    EXPECT_EQ(conn().scalar(lines).toInt(), 4500) << "run again";
}

// A payment's date kept only in the older PaymentDate column moves to DatePaid wherever DatePaid is
// unset, in whichever shape an earlier version left it unset; a DatePaid of its own stays, and an
// unset PaymentDate moves nothing.
TEST_P(UpgradeStepsTest, APaymentsDateMovesWhereverTheDateReadIsUnset)
{
    const QDateTime may2(QDate(2024, 5, 2), QTime(0, 0)), may3(QDate(2024, 5, 3), QTime(0, 0)), unset(QDate(1900, 1, 1), QTime(0, 0));
    struct Row {
        const char *claim;
        QVariant datePaid, paymentDate;
        QDate after; // invalid: none
    };
    std::vector<Row> rows{{"P1", QVariant(QMetaType(QMetaType::QString)), may2, may2.date()},
                          {"P2", unset, may2, may2.date()},
                          {"P3", may3, may2, may3.date()},
                          {"P4", QVariant(QMetaType(QMetaType::QString)), unset, {}},
                          {"P5", QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::QString)), {}}};
    if (lite()) // an empty text, which only SQLite's text dates hold
        rows.push_back({"P6", QStringLiteral(""), may2, may2.date()});
    for (const Row &r : rows)
        run("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, DatePaid, PaymentDate) VALUES (?, 1, 'OR1', 100, ?, ?)",
            {QString::fromLatin1(r.claim), r.datePaid, r.paymentDate});
    upgradeFrom(versionOf("insurer payment columns") - 1);
    for (const Row &r : rows) {
        const QDateTime paid = conn().open("SELECT DatePaid FROM Medicare..tbMedPayment WHERE IDNum = ?", {QString::fromLatin1(r.claim)}).toDateTime("DatePaid");
        EXPECT_EQ(paid.isValid() && paid.date().year() > 1900 ? paid.date() : QDate(), r.after) << r.claim;
    }
}

// Case-rate stay conditions of a database before the terms, each age of each code asking after the
// upgrade what the range table's own reader gave it (the first row it returned among those whose
// ages held the age, in no asked order; none, 24): bands, bands past 120, a range to the oldest age
// a reader is asked, ranges that share ages with the same hours, a code with terms of its own. A
// row that cannot be carried so stays in the range table, each named in the log (rows alike each by
// its place): no code, no hours, a lower age above the upper, a missing lower or upper age (which
// held no age), and ranges of a code sharing ages with other hours (whichever the database returned
// first answered them, so both stay and every age of theirs asks 24 until a term is entered).
TEST_P(UpgradeStepsTest, EveryCaseRateStayConditionIsCarriedOrKeptAndNamed)
{
    run("CREATE TABLE Medicare.tbMedCaseRateCondition (Code TEXT, AgeFrom INTEGER, AgeTo INTEGER, Chours INTEGER)");
    const QVariant noAge{QMetaType(QMetaType::Int)};
    const struct {
        QVariant code, from, to, hours;
        const char *kept = nullptr; // why the row stays; none: carried
    } ranges[] = {
        {"ZZ2", 1, 5, 48},                                                       // a band
        {"ZZ3", 0, 4, 30}, {"ZZ3", 10, 20, 40}, {"ZZ3", 60, 150, 36}, {"ZZ3", 15, 25, 40}, // bands, one past 120; two sharing ages alike
        {"ZZ4", noAge, 10, 36, "it has no lower age"},
        {"ZZ5", 65, noAge, 12, "it has no upper age"},
        {"ZZ6", 0, 60, 48, "it shares ages 0 to 10"}, {"ZZ6", 0, 10, 72, "it shares ages 0 to 10"}, // the wider stored first
        {"ZZ6", 61, 2147483647, 12},                                             // to the oldest age a reader is asked
        {"ZZ7", 2, 8, 50},                                                       // behind a term of its own
        {"ZY1", 0, 10, 48}, {"ZY1", 0, 10, 48},                                  // alike: either answers alike
        {"ZY2", 0, 10, 48, "it shares ages 0 to 10"}, {"ZY2", 0, 10, 72, "it shares ages 0 to 10"},
        {"ZY3", 119, 150, 36}, {"ZY4", 125, 150, 36},
        {QVariant(QMetaType(QMetaType::QString)), 0, 120, 99, "it names no case-rate code"}, {"  ", 1, 2, 99, "it names no case-rate code"},
        {"ZZ8", 10, 5, 20, "(row 1 of 2 alike in every column) is kept"}, {"ZZ8", 10, 5, 20, "(row 2 of 2 alike in every column) is kept"},
        {"ZZ9", 0, 5, noAge, "it holds no whole number of hours"},
    };
    for (const auto &r : ranges)
        run("INSERT INTO Medicare..tbMedCaseRateCondition (Code, AgeFrom, AgeTo, Chours) VALUES (?, ?, ?, ?)", {r.code, r.from, r.to, r.hours});
    // ZZ7's own term, entered in the terms window before the upgrade: any age from 10 on, 72 hours.
    run("INSERT INTO Medicare..tbmed_CaseRateTerms (CRCode, TermNum, Age, Terms, Hours, Status) VALUES ('ZZ7', 1, 9, 1, 72, 1)");
    const QStringList codes{"ZZ2", "ZZ3", "ZZ4", "ZZ5", "ZZ6", "ZZ7", "ZZ8", "ZZ9", "ZY1", "ZY2", "ZY3", "ZY4"};
    QVector<int> ages;
    for (int age = 0; age <= 200; ++age)
        ages << age;
    ages << 1000 << 2147483646 << 2147483647;
    // What the range table's reader gave (its statement as it stood).
    QHash<QString, QVector<int>> before;
    for (const QString &code : codes)
        for (int age : std::as_const(ages)) {
            const db::Recordset rs = conn().open("SELECT Chours FROM Medicare..tbMedCaseRateCondition WHERE Code = ? AND ? BETWEEN AgeFrom AND AgeTo", {code, age});
            before[code] << (rs.isEmpty() || rs.isNull("Chours") ? 24 : rs.toInt("Chours"));
        }
    upgradeFrom(versionOf("case-rate terms in place of age ranges") - 1);

    // An age a kept row held asks the 24 hours of no term, as its line says; one ZZ7's own term
    // holds asks its 72 hours, as the log says the code's own terms come first; every other asks
    // what it did.
    const auto heldByKept = [&](const QString &code, int age) {
        for (const auto &r : ranges)
            if (r.kept && r.code.toString() == code && !r.from.isNull() && !r.to.isNull() && age >= r.from.toLongLong() && age <= r.to.toLongLong())
                return true;
        return false;
    };
    for (const QString &code : codes)
        for (int i = 0; i < ages.size(); ++i) {
            const db::Recordset rs = conn().call("Medicare..Medic_CaseRateCondition", {code, ages[i]});
            const int now = rs.isEmpty() ? 24 : rs.toInt("Chours");
            const int asked = code == QLatin1String("ZZ7") && ages[i] > 9 ? 72 : heldByKept(code, ages[i]) ? 24 : before[code][i];
            EXPECT_EQ(now, asked) << code.toStdString() << " at " << ages[i];
        }
    // The band is two terms: the younger ages ask what no term asked, then the band's own; so is a
    // band past 120, which older ages leave.
    EXPECT_EQ(texts("SELECT TermNum, COALESCE(Age, -1), Terms, Hours, Status FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'ZZ2' ORDER BY TermNum"),
              (QStringList{"1|1|2|24|1", "2|6|2|48|1"}));
    EXPECT_EQ(texts("SELECT TermNum, COALESCE(Age, -1), Terms, Hours FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'ZY3' ORDER BY TermNum"),
              (QStringList{"1|119|2|24", "2|151|2|36"}));
    EXPECT_EQ(texts("SELECT TermNum FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'ZZ7' ORDER BY TermNum"), (QStringList{"1", "2", "3"}));
    // What could not be carried stays where it was, each row named with why.
    ASSERT_TRUE(conn().tableExists("Medicare", "tbMedCaseRateCondition"));
    QStringList stays;
    for (const auto &r : ranges)
        if (r.kept)
            stays << QStringLiteral("%1|%2|%3|%4").arg(r.code.isNull() ? QStringLiteral("NULL") : r.code.toString(), r.from.isNull() ? QStringLiteral("NULL") : r.from.toString(),
                                                       r.to.isNull() ? QStringLiteral("NULL") : r.to.toString(), r.hours.isNull() ? QStringLiteral("-1") : r.hours.toString());
    stays.sort();
    QStringList stored = texts("SELECT COALESCE(Code, 'NULL'), COALESCE(AgeFrom, -99), COALESCE(AgeTo, -99), COALESCE(Chours, -1) FROM Medicare..tbMedCaseRateCondition")
                             .replaceInStrings(QStringLiteral("-99"), QStringLiteral("NULL"));
    stored.sort();
    EXPECT_EQ(stored, stays);
    const QStringList log = logged();
    const QStringList keptLines = log.filter("is kept in Medicare..tbMedCaseRateCondition");
    int kept = 0;
    for (const auto &r : ranges)
        if (r.kept) {
            ++kept;
            const QString code = r.code.isNull() ? QStringLiteral("NULL") : QStringLiteral("\"%1\"").arg(r.code.toString());
            EXPECT_GE(keptLines.filter(QStringLiteral("code %1, ages %2 to %3").arg(code, r.from.isNull() ? QStringLiteral("(none)") : r.from.toString(),
                                                                                    r.to.isNull() ? QStringLiteral("(none)") : r.to.toString()))
                          .filter(QLatin1String(r.kept))
                          .size(),
                      1)
                << r.kept << "\n" << log.join('\n').toStdString();
        }
    EXPECT_EQ(keptLines.size(), kept) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("case rate ZZ7 already had terms of its own").size(), 1) << log.join('\n').toStdString();

    // Once every row is carried, the range table goes.
    run("DELETE FROM Medicare..tbMedCaseRateCondition");
    setVersion(versionOf("case-rate terms in place of age ranges") - 1);
    schema::ensure(conn());
    EXPECT_FALSE(conn().tableExists("Medicare", "tbMedCaseRateCondition"));
}

// Stay conditions whose values the range table held but no term can: an age that is no whole
// number (a text such as "5 yrs", a fraction), hours below 0 or past what the computation reads (a
// number past 32 bits among them), beside a column of the site's own. Each such row stays in the
// range table with every column, named with what stops it; each age of its code then asks the 24
// hours of no term, as it did where the range held no age. The rows carried ask what they asked,
// and what the site's column held on each is named. SQLite keeps a text or a fraction in its
// integer columns as given; on PostgreSQL only a site's table of text columns holds them.
TEST_P(UpgradeStepsTest, StayConditionsNoTermCanHoldStayInTheRangeTableAndASitesColumnIsNamed)
{
    run(lite() ? "CREATE TABLE Medicare.tbMedCaseRateCondition (Code TEXT, AgeFrom INTEGER, AgeTo INTEGER, Chours INTEGER, Remarks TEXT)"
               : "CREATE TABLE Medicare.tbMedCaseRateCondition (Code TEXT, AgeFrom TEXT, AgeTo TEXT, Chours TEXT, Remarks TEXT)");
    const QVariant none{QMetaType(QMetaType::QString)};
    const struct {
        const char *code, *from, *to, *hours;
        QVariant remarks;
        const char *kept;                           // why the row stays; none: carried
        std::function<int(int)> asks = {};          // the hours an age then asks (none: 24)
    } ranges[] = {
        {"ZA1", "5 yrs", "10", "48", none, "its lower age \"5 yrs\" is no whole number of years"},
        {"ZA2", "0", "ten", "30", none, "its upper age \"ten\" is no whole number of years"},
        {"ZA3", "2.5", "8", "20", none, "its lower age \"2.5\" is no whole number of years"},
        {"ZA4", "0", "120", "-24", QStringLiteral("NO WAIT"), "its hours are not from 0 to 32767"},
        {"ZA5", "0", "120", "10000000000", none, "its hours are not from 0 to 32767"},
        {"ZA6", "1", "5", "32768", none, "its hours are not from 0 to 32767"},
        {"ZA7", "3", "3", "0", none, nullptr, [](int age) { return age == 3 ? 0 : 24; }},
        {"ZA8", "0", "120", "32767", QStringLiteral("PER CIRCULAR 2013-0012"), nullptr, [](int age) { return age <= 120 ? 32767 : 24; }},
        {"ZA9", "5", "10", "36", none, nullptr, [](int age) { return age >= 5 && age <= 10 ? 36 : 24; }},
        {"ZB1", "0", "120", "36.0", none, nullptr, [](int age) { return age <= 120 ? 36 : 24; }}, // a whole number written as a real
    };
    for (const auto &r : ranges)
        run("INSERT INTO Medicare..tbMedCaseRateCondition (Code, AgeFrom, AgeTo, Chours, Remarks) VALUES (?, ?, ?, ?, ?)",
            {QString::fromLatin1(r.code), QString::fromLatin1(r.from), QString::fromLatin1(r.to), QString::fromLatin1(r.hours), r.remarks});
    upgradeFrom(versionOf("case-rate terms in place of age ranges") - 1);

    const QStringList log = logged();
    for (const auto &r : ranges) {
        SCOPED_TRACE(r.code);
        for (int age = 0; age <= 130; ++age) {
            const db::Recordset rs = conn().call("Medicare..Medic_CaseRateCondition", {QString::fromLatin1(r.code), age});
            EXPECT_EQ(rs.isEmpty() ? 24 : rs.toInt("Chours"), r.asks ? r.asks(age) : 24) << "at " << age;
        }
        const QStringList named = log.filter(QStringLiteral("code \"%1\"").arg(QLatin1String(r.code)));
        if (r.kept) {
            EXPECT_EQ(named.filter("is kept in Medicare..tbMedCaseRateCondition").filter(QLatin1String(r.kept)).size(), 1) << log.join('\n').toStdString();
            EXPECT_EQ(texts("SELECT COUNT(*) FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ?", {QString::fromLatin1(r.code)}), QStringList{"0"});
        }
    }
    // What stays is each kept row whole, the site's column too.
    EXPECT_EQ(texts("SELECT Code, AgeFrom, AgeTo, Chours, COALESCE(Remarks, 'NULL') FROM Medicare..tbMedCaseRateCondition ORDER BY Code"),
              (QStringList{"ZA1|5 yrs|10|48|NULL", "ZA2|0|ten|30|NULL", "ZA3|2.5|8|20|NULL", "ZA4|0|120|-24|NO WAIT", "ZA5|0|120|10000000000|NULL",
                           "ZA6|1|5|32768|NULL"}));
    // A carried row's value in the site's column is named with the term it became; one without
    // any names none.
    EXPECT_EQ(log.filter("code \"ZA8\"").filter("is carried as term 1 (below 121, 32767 hours)").filter("remarks \"PER CIRCULAR 2013-0012\"", Qt::CaseInsensitive).size(), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("code \"ZA9\"").filter("remarks", Qt::CaseInsensitive).size(), 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("code \"ZA7\"").size(), 0) << log.join('\n').toStdString();
}

// A claim's values kept in more than one table, as an earlier version's saves left them: the split
// case rates' row without the computation's codes, claim form 2 with a code and case of its own from
// before the computation. Every follower takes its leader's, as the claim's next save would; a
// value of its own that goes is named with the claim; a claim not computed keeps claim form 2's. A
// doctor's fee that differs between claim form 2 and the computation moves neither way: which home
// follows is the window's that saves, after its question.
TEST_P(UpgradeStepsTest, EveryValueAClaimKeepsTwiceFollowsItsLeadingHome)
{
    run("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF, PatientPF) VALUES ('K2', 'D1', 'P', 1000, 500, 500)");
    run("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF) VALUES ('K2', 'D1', 'P', 1000, 700)");
    run("INSERT INTO Medicare..tbMedActual (IDNum, FirstICDRVS, SecondICDRVS, CaseType) VALUES ('K1', 'J18.9', NULL, 'O'), ('K2', 'A09', 'E86', 'I'), "
        "('K3', NULL, NULL, NULL)");
    run("INSERT INTO Medicare..tbMedActual_Package (IDNum, PackageID, FirstICDRVS, SecondICDRVS) VALUES ('K1', '2', NULL, NULL), ('K2', '3', NULL, NULL)");
    run("INSERT INTO Medicare..tbMedPatient (IDNum, FirstICDRVS, SecondICDRVS, CaseType) VALUES ('K1', NULL, NULL, 'O'), ('K2', 'A09.0', NULL, 'O'), "
        "('K3', 'N39.0', NULL, 'I')");
    upgradeFrom(versionOf("in line with its leading home") - 1);

    EXPECT_EQ(texts("SELECT IDNum, FirstICDRVS, COALESCE(SecondICDRVS, 'NULL') FROM Medicare..tbMedActual_Package ORDER BY IDNum"),
              (QStringList{"K1|J18.9|NULL", "K2|A09|E86"}));
    EXPECT_EQ(texts("SELECT IDNum, FirstICDRVS, COALESCE(SecondICDRVS, 'NULL'), CaseType FROM Medicare..tbMedPatient ORDER BY IDNum"),
              (QStringList{"K1|J18.9|NULL|O", "K2|A09|E86|I", "K3|N39.0|NULL|I"}));
    const QStringList log = logged();
    // K2's own code and case, which went; K1's blanks filled and K3 name nothing.
    EXPECT_EQ(log.filter("K2: claim K2: the first and second case rate's ICD or RVS code").filter("Medicare..tbMedPatient").filter("\"A09.0\", NULL").size(), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("K2: claim K2: the case type").filter("held \"O\", now \"I\"").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("K1:").size() + log.filter("K3:").size(), 0) << log.join('\n').toStdString();
    EXPECT_EQ(texts("SELECT d.MedicarePF, a.MedicarePF FROM Medicare..tbMedDoctors d JOIN Medicare..tbMedActualDoctor a ON a.IDNum = d.IDNum"),
              QStringList{"500|700"});
}

// The users' rights of a database without the unique key on (employee, menu): rows alike become
// one; of rows that differ, the one that grants the menu stays and the conflict is logged with the
// row that went. The hospital's name and address the hospital information held before the claim
// profile's replaced them are logged.
TEST_P(UpgradeStepsTest, RepeatedRightsKeepTheGrantAndTheReplacedHospitalNameIsLogged)
{
    dropIndex(QStringLiteral("ux_tbmedusersetting_employeeid_menuid"));
    run("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '5', 0), ('E1', '5', 1), ('E1', '5', 0), "
        "('E1', '6', 1), ('E1', '6', 1), ('E2', '5', 0), ('E2', '5', 0), ('E3', '7', 1), ('E3', '7', 0)");
    run("INSERT INTO Medicare..tbMedHospitalProfile (HospitalName, Address) VALUES ('RENAMED HOSPITAL', 'NEW STREET')");
    run("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, ClientName) VALUES ('OLD NAME', 'NEW STREET', 'SAMPLE')");
    upgradeFrom(versionOf("one row per employee and menu") - 1);

    EXPECT_EQ(texts("SELECT EmployeeID, MenuID, Status FROM Medicare..tbMedUserSetting ORDER BY EmployeeID, MenuID"),
              (QStringList{"E1|5|1", "E1|6|1", "E2|5|0", "E3|7|1"}));
    EXPECT_EQ(texts("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo"), QStringList{"RENAMED HOSPITAL|NEW STREET"});
    const QStringList log = logged();
    ASSERT_EQ(log.size(), 3) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("the rights of user E1 for menu 5").filter("granting").filter("Status \"0\"").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("the rights of user E3 for menu 7").size(), 1);
    EXPECT_EQ(log.filter("name in the hospital information, \"OLD NAME\", is replaced by \"RENAMED HOSPITAL\"").size(), 1) << log.join('\n').toStdString();
    EXPECT_THROW(run("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '6', 0)"), db::Error);
}

// The printed signatory of an older version is tied to the listed one whose name and capacity it
// holds, compared as member names are (letter case and blanks aside); one that matches no listed
// signatory, or several none of them alone active, keeps printing as it was, named in the log,
// whatever is edited or deleted on the list, the active signatory included.
TEST_P(UpgradeStepsTest, ThePrintedSignatoryIsTiedWhateverItsLetterCaseOrKeptAndNamed)
{
    const struct {
        const char *what;
        QStringList listed; // code|name|capacity|active
        const char *printed; // name|capacity as stored
        const char *tied;    // the code it is tied to; nullptr: kept untied and named
    } cases[] = {
        {"letter case and blanks", {"E1|DR. ROSARIO M. DEL MUNDO|MEDICAL DIRECTOR|0"}, "Dr. Rosario M.  del Mundo|Medical Director", "E1"},
        {"the list edited since", {"E1|DR. ROSARIO DEL MUNDO|MEDICAL DIRECTOR|1"}, "Dr. Rosario M. del Mundo|Medical Director", nullptr},
        {"listed twice, none alone active", {"E1|ANA REYES|CHIEF|0", "E2|Ana Reyes|Chief|0"}, "ANA REYES|CHIEF", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = testing_support::TestDatabase::create(backend(), true);
        for (const QString &row : c.listed) {
            const QStringList f = row.split('|');
            run("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation, Active) VALUES (?, ?, ?, ?)", {f[0], f[1], f[2], f[3].toInt()});
        }
        const QStringList printed = QString::fromLatin1(c.printed).split('|');
        run("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity) VALUES (?, ?)", {printed[0], printed[1]});
        upgradeFrom(versionOf("the printed signatory tied to its code") - 1);
        EXPECT_EQ(texts("SELECT Name, Capacity, COALESCE(SignatoryID, '') FROM Medicare..tbMedReportSignatory"),
                  QStringList{printed.join('|') + QLatin1Char('|') + QString::fromLatin1(c.tied ? c.tied : "")});
        const QStringList log = logged();
        EXPECT_EQ(log.filter("the signatory the claim papers print, \"" + printed[0]).size(), c.tied ? 0 : 1) << log.join('\n').toStdString();
        if (c.tied)
            continue;
        // One kept untied is no listed signatory's, the active one's neither: editing or deleting
        // each leaves it printing as it was, for the administrator to pick the one to print.
        const QStringList kept = texts("SELECT Name, Capacity, SignatoryID FROM Medicare..tbMedReportSignatory");
        for (const QString &row : c.listed) {
            const QStringList f = row.split('|');
            conn().call("Medic_SignatoryEdit", {f[1] + " JR.", f[2], f[0] + "X", f[0]});
            EXPECT_EQ(texts("SELECT Name, Capacity, SignatoryID FROM Medicare..tbMedReportSignatory"), kept) << "edited " << f[0].toStdString();
            conn().call("Medic_SignatoryDelete", {f[0] + "X"});
            EXPECT_EQ(texts("SELECT Name, Capacity, SignatoryID FROM Medicare..tbMedReportSignatory"), kept) << "deleted " << f[0].toStdString();
        }
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory").toInt(), 0);
    }
}

// Member rows of a number stored in two forms, with a column a site added that the program does not
// declare: a group of one row is renamed in place, a merge keeps the record's row whole, and rows
// that differ in the site's column are two records kept apart, each with its own value.
TEST_P(UpgradeStepsTest, MemberRowsKeepEveryColumnTheDatabaseHolds)
{
    run("ALTER TABLE Medicare.tbMedMember ADD COLUMN SiteRemark TEXT");
    run("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName, SiteRemark) VALUES "
        "('190899123450', 'REYES', 'ANA', 'VIP'), "                                  // alone, as typed: renamed
        "('19-081112223-3', 'SANTOS', 'JUAN', NULL), ('190811122233', 'SANTOS', 'JUAN', 'PWD'), " // one record, the remark in the other
        "('19-076543210-8', 'TORRES', 'ELMER', 'A'), ('190765432108', 'TORRES', 'ELMER', 'B')"); // the site's column differs
    upgradeFrom(versionOf("one form of a member's number") - 1);

    EXPECT_EQ(texts("SELECT MemberNumber, LastName, FirstName, COALESCE(SiteRemark, 'NULL') FROM Medicare..tbMedMember ORDER BY MemberNumber"),
              (QStringList{"19-076543210-8|TORRES|ELMER|A", "19-081112223-3|SANTOS|JUAN|PWD", "19-089912345-0|REYES|ANA|VIP", "190765432108|TORRES|ELMER|B"}));
    EXPECT_EQ(logged(), QStringList{}) << "the pair kept apart goes to the log under its own words";
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks LIKE 'Member 190765432108 kept apart%'").toInt(), 1);
}

// Member numbers kept apart that an earlier version stored with a character that shows nothing (a
// byte-order mark before the number, a zero-width space inside it) are named in the log with that
// character written as its code and the number between quotes where a blank opens it, so that the
// administrator reads what is stored: no line holds a character that shows nothing.
TEST_P(UpgradeStepsTest, MemberNumbersKeptApartAreLoggedWithWhatShowsNothingWritten)
{
    const QString zeroWidth = QStringLiteral("19-0512") + QChar(0x200B) + QStringLiteral("34567-3");
    // A bound value loses a byte-order mark that opens it: the database's own character.
    run(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName) VALUES ('19-076543210-8', 'TORRES', 'ELMER'), "
                       "(%1 || '19-076543210-8', 'TORRES', 'ELMO'), ('19-051234567-3', 'DELA CRUZ', 'JUAN'), (?, 'DELA CRUZ', 'JOSE')")
            .arg(lite() ? QStringLiteral("char(65279)") : QStringLiteral("chr(65279)")),
        {zeroWidth});
    upgradeFrom(versionOf("one form of a member's number") - 1);

    const QStringList lines = texts("SELECT Remarks FROM Medicare..tbMedLogs WHERE Remarks LIKE '%Member %' ORDER BY Remarks");
    for (const QString &line : lines)
        for (const char32_t point : line.toUcs4())
            EXPECT_TRUE(QChar::isPrint(point)) << "U+" << QString::number(uint(point), 16).toStdString() << " in " << line.toStdString();
    EXPECT_EQ(lines.filter("Member 19-0512<U+200B>34567-3 kept apart from member 19-051234567-3: two different records").size(), 1)
        << lines.join('\n').toStdString();
    // The mark is a blank once the upgrade ends (PostgreSQL's client library drops it from what it
    // reads, so the earlier step saw one number there).
    EXPECT_EQ(lines.filter("Member \" 19-076543210-8\" kept apart from member 19-076543210-8").size(), 1) << lines.join('\n').toStdString();
    if (lite())
        EXPECT_EQ(lines.filter("Member <U+FEFF>19-076543210-8 kept apart from member 19-076543210-8").size(), 1) << lines.join('\n').toStdString();
}

// The sample's member table as a database without a version row may hold it, without its key:
// rows that repeat one text are told apart by where they are stored, never by their number. A
// row stored twice alike is kept once; two records under one twelve-digit text are kept apart (the
// first under the 2-9-1 form, the other under the text, where its claims keep pointing); two
// records under the 2-9-1 text itself stay under it. Every claim keeps naming a member, and the
// log says what was kept.
TEST_P(UpgradeStepsTest, MemberRowsStoredUnderOneTextAreToldApartByWhereTheyAreStored)
{
    const QString dela = QStringLiteral("19-051234567-3"), typed = QStringLiteral("190512345673");
    const struct {
        const char *what;
        std::vector<QString> stored; // as an earlier version stored them
        QStringList members;         // number|last name|first name afterwards
        QString claimsUnder;         // the number DELA CRUZ's claims name afterwards
        const char *logged;          // the line that names them, nullptr: none
    } cases[] = {
        {"a row stored twice alike",
         {"INSERT INTO Medicare..tbMedMember SELECT * FROM Medicare..tbMedMember WHERE MemberNumber = '19-051234567-3'"},
         {dela + "|DELA CRUZ|JUAN"},
         dela,
         nullptr},
        {"two records under the twelve digits",
         {"UPDATE Medicare..tbMedMember SET MemberNumber = '190512345673' WHERE MemberNumber = '19-051234567-3'",
          "UPDATE Medicare..tbMedPatient SET MemberNumber = '190512345673' WHERE MemberNumber = '19-051234567-3'",
          "INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES ('190512345673', '1', 'GARCIA', 'PEDRO')"},
         {dela + "|DELA CRUZ|JUAN", typed + "|GARCIA|PEDRO"},
         typed,
         "Member 190512345673 kept apart from member 19-051234567-3: two different records under one number"},
        {"two records under the 2-9-1 form",
         {"INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES ('19-051234567-3', '1', 'GARCIA', 'PEDRO')"},
         {dela + "|DELA CRUZ|JUAN", dela + "|GARCIA|PEDRO"},
         dela,
         "Member 19-051234567-3 is 2 different records stored under the one number (DELA CRUZ, JUAN; GARCIA, PEDRO)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = testing_support::TestDatabase::create(backend(), true);
        db_->loadSample({QStringLiteral("sample-pass-1")});
        const QStringList claims = texts("SELECT IDNum FROM Medicare..tbMedPatient WHERE MemberNumber = ? ORDER BY IDNum", {dela});
        ASSERT_TRUE(claims.contains("2400901"));
        const QStringList whole = texts("SELECT * FROM Medicare..tbMedMember WHERE MemberNumber = ?", {dela});
        ASSERT_EQ(whole.size(), 1);
        // The member table without its key.
        if (lite()) {
            QString create = conn().scalar("SELECT sql FROM Medicare.sqlite_master WHERE type = 'table' AND name = 'tbMedMember'").toString();
            create.replace(QRegularExpression(QStringLiteral(",\\s*PRIMARY KEY\\s*\\([^)]*\\)")), QString());
            create.replace(QRegularExpression(QStringLiteral("^CREATE TABLE\\s+\\S+")), QStringLiteral("CREATE TABLE Medicare.tbMedMember"));
            run("CREATE TABLE Medicare.tbMedMemberKept AS SELECT * FROM Medicare.tbMedMember");
            run("DROP TABLE Medicare.tbMedMember");
            run(create);
            run("INSERT INTO Medicare.tbMedMember SELECT * FROM Medicare.tbMedMemberKept");
            run("DROP TABLE Medicare.tbMedMemberKept");
        } else {
            schema::dropPrimaryKey(conn(), QStringLiteral("Medicare"), QStringLiteral("tbMedMember"));
        }
        for (const QString &sql : c.stored)
            run(sql);
        upgradeFrom(versionOf("one form of a member's number") - 1);

        QStringList members = texts("SELECT MemberNumber, LastName, FirstName FROM Medicare..tbMedMember WHERE MemberNumber IN (?, ?)", {dela, typed});
        members.sort();
        EXPECT_EQ(members, c.members);
        // DELA CRUZ's row keeps every column it held.
        EXPECT_EQ(texts("SELECT * FROM Medicare..tbMedMember WHERE MemberNumber = ? AND LastName = 'DELA CRUZ'", {dela}), whole);
        EXPECT_EQ(texts("SELECT IDNum FROM Medicare..tbMedPatient WHERE MemberNumber = ? ORDER BY IDNum", {c.claimsUnder}), claims);
        EXPECT_EQ(texts("SELECT p.IDNum FROM Medicare..tbMedPatient p WHERE COALESCE(p.MemberNumber, '') <> '' "
                        "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedMember m WHERE m.MemberNumber = p.MemberNumber)"),
                  QStringList{})
            << "a claim names a member who is gone";
        const QStringList lines = texts("SELECT Remarks FROM Medicare..tbMedLogs WHERE Remarks LIKE '%Member %'");
        EXPECT_EQ(lines.size(), c.logged ? 1 : 0) << lines.join('\n').toStdString();
        if (c.logged && !lines.isEmpty())
            EXPECT_TRUE(lines.first().contains(QLatin1String(c.logged))) << lines.first().toStdString();
        // Records under the very same text are named at the start that upgraded (its other
        // notice lists the pairs under two forms).
        EXPECT_EQ(logged().filter("different records stored under the one number").size(), c.what == cases[2].what ? 1 : 0);
    }
}

// What was bought or done outside that the current screen's two boxes held, on every claim: a claim
// without claim form 2's row gets one holding row e alone, so that every reader reads the purchases
// the boxes held; a row e of its own stays, boxes that said another total or a part of examinations
// that moves named; a database already at the version that moved only claims with a row gets back what their boxes still hold.
TEST_P(UpgradeStepsTest, EveryClaimsPurchasesMoveIntoRowE)
{
    run("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside, MedOutside, PatientOutside) VALUES ('C2', 1200, 0, 1200), ('C3', 300, 0, 300), "
        "('C6', 0, 0, 0), ('C7', 900, 0, 900)");
    run("INSERT INTO Medicare..tbMedActual (IDNum, DrugsOutside, LabOutside) VALUES ('C1', 500, 200), ('C2', 800, 400), ('C3', 100, 500), "
        "('C4', 0, 0), ('C5', -50, 70), ('C6', 300, 100), ('C7', 600, 300)");
    const char *const steps[] = {"what was bought or done outside in claim form 2's row e alone", "the purchases still in the current screen's two boxes"};
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        upgradeFrom(versionOf(step) - 1);
        QStringList rowE;
        for (const char *claim : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}) {
            const suite::outside_homes::Outside o = suite::outside_homes::read(conn(), QString::fromLatin1(claim));
            rowE << QStringLiteral("%1|%2|%3|%4|%5").arg(QString::fromLatin1(claim), o.actual.plainText(), o.patient.plainText(), o.examinations.plainText(),
                                                       o.drugs().plainText());
        }
        EXPECT_EQ(rowE, (QStringList{"C1|700|700|200|500", "C2|1200|1200|400|800", "C3|300|300|300|0", "C4|0|0|0|0", "C5|70|70|70|0",
                                     "C6|400|400|100|300", "C7|900|900|300|600"}));
        // The boxes hold row e's parts, C5's -50.00 too (the log keeps it).
        EXPECT_EQ(texts("SELECT IDNum, CAST(DrugsOutside AS INTEGER), CAST(LabOutside AS INTEGER) FROM Medicare..tbMedActual ORDER BY IDNum"),
                  (QStringList{"C1|500|200", "C2|800|400", "C3|0|300", "C4|0|0", "C5|0|70", "C6|300|100", "C7|600|300"}));
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedClaim WHERE IDNum = 'C4'").toInt(), 0) << "no purchases, no row";
        const QStringList log = logged();
        EXPECT_EQ(log.filter("C1: claim C1: the purchases 500.00 and examinations 200.00").size(), 1) << log.join('\n').toStdString();
        // (set back the second time: C1 and C5 alone; C3's boxes follow its row e since the first)
        EXPECT_EQ(log.filter("C3: claim C3: the current screen's boxes held purchases 100.00 and examinations 500.00").size(), step == steps[0] ? 1 : 0)
            << log.join('\n').toStdString();
        EXPECT_EQ(log.filter("C5: claim C5: the purchases box held -50.00").filter("the two boxes now hold row e's parts").size(), 1)
            << log.join('\n').toStdString();
        // A move into an empty row e is logged as every move is.
        EXPECT_EQ(log.filter("C6: claim C6: the purchases 300.00 and examinations 100.00 of the current screen's boxes are now claim form 2's row e, "
                             "which held no actual charge (400.00: PhilHealth's part 0.00 as it stood, the patient's 400.00).")
                      .size(),
                  1)
            << log.join('\n').toStdString();
        // Boxes of row e's total whose examinations row e did not hold: the part that moves is named.
        EXPECT_EQ(log.filter("C7: claim C7: the current screen's boxes held purchases 600.00 and examinations 300.00 (900.00), claim form 2's "
                             "row e 900.00 with 0.00 of it examinations; row e stays, with 300.00 of it examinations.")
                      .size(),
                  step == steps[0] ? 1 : 0)
            << log.join('\n').toStdString();
        // The database already at the version that left C1's and C5's boxes where they were.
        run("DELETE FROM Medicare..tbMedClaim WHERE IDNum IN ('C1', 'C5')");
        run("UPDATE Medicare..tbMedActual SET DrugsOutside = 500, LabOutside = 200 WHERE IDNum = 'C1'");
        run("UPDATE Medicare..tbMedActual SET DrugsOutside = -50, LabOutside = 70 WHERE IDNum = 'C5'");
        run("UPDATE Medicare..tbMedClaim SET ActualOutside = 0, PatientOutside = 0, LabOutside = 0 WHERE IDNum = 'C6'");
        run("DELETE FROM Medicare..tbMedLogs");
    }
}

INSTANTIATE_DB_TEST(UpgradeStepsTest);

} // namespace
