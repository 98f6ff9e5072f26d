// A claim's hospital part, charges and patient's part read through the claim functions, on both
// backends: written inline into a list's statement (a claim column), called on a bound claim number
// (the function itself, its statement kept between calls on SQLite), each claim alike and equal to
// the sums of claim form 2's five rows as every form reads them.
#include "platform/db/ClaimFunctions.h"
#include "platform/db/Connection.h"
#include "platform/db/ClaimForms.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/OutsideHomes.h"
#include "support/TestDatabase.h"

using shared::Money;
using namespace shared::money_literals;
using testing_support::DbTest;

namespace {

class ClaimFunctionsTest : public DbTest {};

TEST_P(ClaimFunctionsTest, InlineAndCalledTheyReadEveryClaimAsTheBaseTables)
{
    db::Connection &c = conn();
    for (const char *id : {"1001", "1002", "3003D", "4004"})
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum) VALUES (?)", {id});
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR) "
              "VALUES ('1001', 1000.25, 2000, 300, 0, 1500.25, 2500, 400, 0), ('1002', 0, 0, 0, 4000, 0, 0, 0, 5000)");
    // 4004's computation row holds the case rates alone: it computed no charges
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES ('4004', 'ACR-J189')");
    // claim form 2: a direct filer's five lines; a computed claim's rows a to d as an earlier
    // version stored them apart from its computation, and its row e; a claim whose computation
    // computed nothing keeps its own
    c.execute("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedDrugs, MedOthers, MedOR, MedOutside, ActualRoomBoard, ActualDrugs, ActualOthers, "
              "ActualOR, ActualOutside, PatientRoomBoard, PatientOutside) VALUES ('3003D', 500, 600, 700, 0, 250, 900, 800, 700, 0, 300, 400, 50), "
              "('1001', 1, 1, 1, 1, 150, 1, 1, 1, 1, 200, 1, 50), ('4004', 100, 0, 0, 0, 20, 150, 0, 0, 0, 30, 50, 10)");
    const struct {
        const char *id;
        Money part, charges, patient;
        // 4004 holds a case rate: its row e carries no PhilHealth part (its 20.00 stored earlier
        // reads 0.00), the patient's is all of it (30.00)
    } cases[] = {{"1001", 3450.25_php, 4600.25_php, 50_php}, {"1002", 4000_php, 5000_php, 0_php}, {"3003D", 2050_php, 2700_php, 450_php}, {"4004", 100_php, 180_php, 80_php}};
    // a list's statement: each claim's amounts inline, the sums of every claim
    const db::Recordset list = c.open("SELECT p.IDNum, HospitalPart(p.IDNum) AS Part, actualcharges ( TRIM(p.IDNum) ) AS Charges, PatientPart(p.IDNum) AS Patient "
                                      "FROM Medicare..tbMedPatient p ORDER BY p.IDNum");
    ASSERT_EQ(list.RecordCount(), 4);
    for (int r = 0; r < list.RecordCount(); ++r) {
        SCOPED_TRACE(cases[r].id);
        EXPECT_EQ(list.valueAt(r, 0).toString(), QLatin1String(cases[r].id));
        EXPECT_EQ(Money::fromVariant(list.valueAt(r, 1)), cases[r].part);
        EXPECT_EQ(Money::fromVariant(list.valueAt(r, 2)), cases[r].charges);
        EXPECT_EQ(Money::fromVariant(list.valueAt(r, 3)), cases[r].patient);
        // as every form reads claim form 2's five rows
        const auto rows = suite::charge_homes::readClaimForm(c, QLatin1String(cases[r].id));
        Money hospital, actual, patient;
        for (size_t k = 0; rows && k < 5; ++k) {
            hospital += rows->hospital[k];
            actual += rows->actual[k];
            patient += rows->patient[k];
        }
        EXPECT_EQ(hospital, cases[r].part);
        EXPECT_EQ(actual, cases[r].charges);
        EXPECT_EQ(patient, cases[r].patient);
    }
    EXPECT_EQ(Money::fromVariant(c.scalar("SELECT SUM(HospitalPart(p.IDNum)) FROM Medicare..tbMedPatient p")), 9600.25_php);
    // a computation saved over claim form 2's own charges: one holding none (the case rates alone)
    // replaces nothing, so nothing is asked; one holding charges names what it replaces
    namespace ch = suite::charge_homes;
    EXPECT_TRUE(ch::changesOnClaimForm(c, "4004", {}).isEmpty());
    db::calls::ComputedAmounts computed;
    computed.actual[0] = 150_php;
    computed.philHealth[0] = 90_php;
    computed.patient[0] = 60_php;
    const QVector<ch::ChargeChange> replaced = ch::changesOnClaimForm(c, "4004", computed);
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced[0].category, 0);
    EXPECT_EQ(replaced[0].hospitalBefore, 100_php);
    EXPECT_EQ(replaced[0].hospitalAfter, 90_php);
    // the function itself on a bound number, twice over each claim: the statement it keeps answers
    // each call afresh
    for (int round = 0; round < 2; ++round)
        for (const auto &k : cases) {
            SCOPED_TRACE(k.id);
            EXPECT_EQ(Money::fromVariant(c.scalar("SELECT HospitalPart(?)", {k.id})), k.part);
            EXPECT_EQ(Money::fromVariant(c.scalar("SELECT ActualCharges(?) + HospitalPart(?)", {k.id, k.id})), k.charges + k.part);
        }
}

TEST(ClaimFunctionsText, OnlyCallsOnAClaimColumnOrExpressionAreWrittenInline)
{
    const QString part = QLatin1Char('(') + db::claimFunctions().first().select(QStringLiteral("p.IDNum")) + QLatin1Char(')');
    EXPECT_EQ(db::inlineClaimFunctions("SELECT HospitalPart(p.IDNum) FROM t p"), "SELECT " + part + " FROM t p");
    // a bound number, a quoted name, a column or another function of that name stay as written
    for (const char *kept : {"SELECT HospitalPart(?)", "SELECT 'HospitalPart(p.IDNum)'", "SELECT p.HospitalPart FROM t p", "SELECT x.HospitalPart(p.IDNum)",
                             "SELECT MyHospitalPart(p.IDNum)", "SELECT HospitalPart (  )"})
        EXPECT_EQ(db::inlineClaimFunctions(QLatin1String(kept)), QLatin1String(kept));
    // a call inside another's argument
    const QString nested = db::inlineClaimFunctions("SELECT COALESCE(HospitalPart(TRIM(p.IDNum)), 0)");
    EXPECT_FALSE(nested.contains("HospitalPart(", Qt::CaseInsensitive));
    EXPECT_TRUE(nested.contains("TRIM(p.IDNum)"));
    // a call whose argument the statement would read otherwise stays a call: a column without its
    // table, a quoted name, a comment, the functions' own alias; and a comment is no call
    QStringList kept{"SELECT HospitalPart(IDNum) FROM t", "SELECT HospitalPart(TRIM(IDNum)) FROM t", "SELECT HospitalPart(\"p\".IDNum) FROM t p",
                     "SELECT HospitalPart(p.IDNum /* ) */) FROM t p", "SELECT HospitalPart(p.IDNum -- )\n) FROM t p",
                     "SELECT 1 -- HospitalPart(p.IDNum)\nFROM t p", "SELECT 1 /* HospitalPart(p.IDNum) */ FROM t p"};
    for (const QString &alias : db::claimFunctionAliases())
        kept << QStringLiteral("SELECT HospitalPart(%1.IDNum) FROM t %1").arg(alias.toUpper());
    for (const QString &sql : std::as_const(kept))
        EXPECT_EQ(db::inlineClaimFunctions(sql), sql);
    // a quote inside a comment does not hide the call after it
    EXPECT_EQ(db::inlineClaimFunctions("SELECT -- the claim's part\n HospitalPart(p.IDNum) FROM t p"), "SELECT -- the claim's part\n " + part + " FROM t p");
}

// A call the statement cannot be written around as the same figure stays a call of the function:
// each shape's figures, claim by claim, are the function's on a bound number, on both backends.
TEST_P(ClaimFunctionsTest, ACallThatCannotBeWrittenInlineAsTheSameFigureStaysACall)
{
    db::Connection &c = conn();
    for (const char *id : {"1001", "1002", "3003D"})
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum) VALUES (?)", {id});
    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard, MedDrug, ActualRoomBoard, ActualDrug) VALUES ('1001', 1000.25, 2000, 1500.25, 2500), "
              "('1002', 0, 4000, 0, 5000)");
    c.execute("INSERT INTO Medicare..tbMedClaim (IDNum, MedRoomBoard, MedOutside, ActualRoomBoard, ActualOutside) VALUES ('3003D', 500, 250, 900, 300), "
              "('1001', 1, 150, 1, 200)");
    const auto called = [&c](const char *function, const QString &id) {
        return Money::fromVariant(c.scalar(QStringLiteral("SELECT %1(?)").arg(QLatin1String(function)), {id}));
    };
    ASSERT_EQ(called("HospitalPart", "1001"), 3150.25_php);
    ASSERT_EQ(called("HospitalPart", "3003D"), 750_php);
    struct Shape {
        const char *what;
        QString sql; // a list of the claims: IDNum, then the function's figure
    };
    std::vector<Shape> shapes{
        {"a column without its table", "SELECT IDNum, HospitalPart(IDNum) FROM Medicare..tbMedPatient ORDER BY IDNum"},
        {"a column without its table inside a function", "SELECT IDNum, ActualCharges(TRIM(IDNum)) FROM Medicare..tbMedPatient ORDER BY IDNum"},
        {"a block comment in the argument", "SELECT p.IDNum, HospitalPart(p.IDNum /* the claim ) it's */) FROM Medicare..tbMedPatient p ORDER BY p.IDNum"},
        {"a line comment in the argument", "SELECT p.IDNum, HospitalPart(p.IDNum -- the claim's )\n) FROM Medicare..tbMedPatient p ORDER BY p.IDNum"},
        {"a comment before the call", "SELECT p.IDNum, -- the claim's part (as every form reads it)\n HospitalPart(p.IDNum) FROM Medicare..tbMedPatient p ORDER BY p.IDNum"},
        {"a quoted column name", "SELECT p.IDNum, HospitalPart(\"p\".IDNum) FROM Medicare..tbMedPatient p ORDER BY p.IDNum"},
    };
    for (const QString &alias : db::claimFunctionAliases())
        shapes.push_back({"the functions' own alias",
                          QStringLiteral("SELECT %1.IDNum, HospitalPart(%1.IDNum) FROM Medicare..tbMedPatient %1 ORDER BY %1.IDNum").arg(alias)});
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(std::string(shape.what) + ": " + shape.sql.toStdString());
        const char *function = shape.sql.contains(QLatin1String("ActualCharges")) ? "ActualCharges" : "HospitalPart";
        const db::Recordset rs = c.open(shape.sql);
        ASSERT_EQ(rs.RecordCount(), 3);
        for (int r = 0; r < rs.RecordCount(); ++r) {
            const QString id = rs.valueAt(r, 0).toString().trimmed();
            EXPECT_EQ(Money::fromVariant(rs.valueAt(r, 1)), called(function, id)) << id.toStdString();
        }
    }
}

// What was bought or done outside (claim form 2's row e) counts in the claim's charges by the rule
// of its forms: a line of the charges on the forms before the all-case-rate ones and on a direct
// filer's; on the all-case-rate forms the purchases made outside, in none of the three amounts
// (whatever PhilHealth part an earlier save stored) and sent as the purchases instead. The forms
// follow the admission's or visit's record (claim form 2's where it holds none) and the settings'
// days, an unset day passed by every admission. One table: the claim functions inline and called,
// the C++ readers, the purchases.
TEST_P(ClaimFunctionsTest, RowECountsInTheChargesByTheRuleOfTheClaimsForms)
{
    db::Connection &c = conn();
    c.execute("DELETE FROM Medicare..tbMedHospital");
    c.execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
              {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(QDate(2011, 9, 1), QTime(0, 0))});
    const auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(8, 0)); };
    using F = db::ClaimForms;
    const struct Case {
        const char *id;
        const char *record; // the admission's or visit's table, none for a claim without one
        QDateTime admitted;
        F forms;
    } cases[] = {
        {"0901", "Patient_Data..tbPatient", day(2009, 6, 1), F::Legacy},
        {"1101", "Patient_Data..tbPatient", day(2011, 3, 1), F::CaseRate},
        {"1102B", "Patient_Data..tbOutPatient", day(2011, 8, 31), F::CaseRate},
        {"1109", "Patient_Data..tbPatient", day(2011, 9, 1), F::AllCaseRate},
        {"2401", "Patient_Data..tbPatient", day(2024, 3, 1), F::AllCaseRate},
        {"2402B", "Patient_Data..tbOutPatient", day(2024, 3, 2), F::AllCaseRate},
        {"2403D", nullptr, day(2024, 3, 3), F::DirectFiling},
        {"2404", nullptr, day(2024, 3, 4), F::AllCaseRate}, // no record: claim form 2's admission
    };
    for (const Case &k : cases) {
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, AdmDate) VALUES (?, ?)", {k.id, k.record ? day(1999, 1, 1) : k.admitted});
        if (k.record)
            c.execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AdmDate) VALUES (?, 'H1', ?)").arg(QLatin1String(k.record)), {k.id, k.admitted});
        // rows a to d, and row e of 1,000.00 (examinations 200.00) with a PhilHealth part of
        // 300.00 an earlier save stored
        c.execute("INSERT INTO Medicare..tbMedClaim (IDNum, ActualRoomBoard, MedRoomBoard, PatientRoomBoard, ActualOutside, MedOutside, PatientOutside, LabOutside) "
                  "VALUES (?, 5000, 4000, 1000, 1000, 300, 700, 200)",
                  {k.id});
    }
    for (const bool acrSet : {true, false}) {
        SCOPED_TRACE(acrSet ? "all-case-rate forms from 1 September 2011" : "the all-case-rate forms' day unset");
        if (!acrSet)
            c.execute("UPDATE Medicare..tbMedHospital SET ACRFormsImplementationDate = ?", {QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
        const db::Recordset list = c.open("SELECT p.IDNum, HospitalPart(p.IDNum) AS Part, ActualCharges(p.IDNum) AS Charges, PatientPart(p.IDNum) AS Patient "
                                          "FROM Medicare..tbMedPatient p ORDER BY p.IDNum");
        ASSERT_EQ(list.RecordCount(), int(std::size(cases)));
        for (const Case &k : cases) {
            SCOPED_TRACE(k.id);
            const F forms = acrSet || k.forms == F::DirectFiling ? k.forms : F::AllCaseRate;
            EXPECT_EQ(db::claimFormsOf(c, k.id), forms);
            const bool counted = forms != F::AllCaseRate;
            EXPECT_EQ(db::outsideInCharges(forms), counted);
            const Money part = 4000_php + (counted ? 300_php : Money()), charges = 5000_php + (counted ? 1000_php : Money()),
                        patient = 1000_php + (counted ? 700_php : Money());
            int r = 0;
            while (r < list.RecordCount() && list.valueAt(r, 0).toString() != QLatin1String(k.id))
                ++r;
            ASSERT_LT(r, list.RecordCount());
            EXPECT_EQ(Money::fromVariant(list.valueAt(r, 1)), part) << "inline";
            EXPECT_EQ(Money::fromVariant(list.valueAt(r, 2)), charges) << "inline";
            EXPECT_EQ(Money::fromVariant(list.valueAt(r, 3)), patient) << "inline";
            EXPECT_EQ(Money::fromVariant(c.scalar("SELECT HospitalPart(?) + ActualCharges(?) + PatientPart(?)", {k.id, k.id, k.id})), part + charges + patient)
                << "called";
            const auto rows = suite::charge_homes::readClaimForm(c, QLatin1String(k.id));
            ASSERT_TRUE(rows.has_value());
            EXPECT_EQ(rows->totalHospital(), part);
            EXPECT_EQ(rows->totalActual(), charges);
            EXPECT_EQ(rows->totalPatient(), patient);
            EXPECT_EQ(suite::charge_homes::hospitalPart(c, QLatin1String(k.id)), part);
            // the purchases made outside, by their two parts, where row e is no charge
            const suite::outside_homes::Outside bought = suite::outside_homes::purchases(c, QLatin1String(k.id));
            EXPECT_EQ(bought.drugs(), counted ? Money() : 800_php);
            EXPECT_EQ(bought.examinations, counted ? Money() : 200_php);
            EXPECT_EQ(suite::outside_homes::read(c, QLatin1String(k.id)).hospital, counted ? 300_php : Money()) << "no PhilHealth part of the purchases";
        }
    }
}

// A function reads the claim's forms only where row e holds an amount it answers: every mix of
// row e's three amounts (some as an earlier version stored them), under a case rate and not, on the
// older forms and the all-case-rate forms, reads inline and called as the forms' readers read it.
TEST_P(ClaimFunctionsTest, RowEReadsAsTheFormsReadItWhicheverOfItsAmountsItHolds)
{
    db::Connection &c = conn();
    c.execute("DELETE FROM Medicare..tbMedHospital");
    c.execute("INSERT INTO Medicare..tbMedHospital (FormsImplementationDate, ACRFormsImplementationDate) VALUES (?, ?)",
              {QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QDateTime(QDate(2011, 9, 1), QTime(0, 0))});
    const struct {
        int actual, hospital, patient;
    } rowsE[] = {{0, 0, 0}, {500, 0, 500}, {500, 300, 200}, {500, 500, 0}, {0, 300, 0}, {0, 0, 200}};
    QStringList claims;
    int n = 0;
    for (const QDate &admitted : {QDate(2011, 3, 1), QDate(2024, 3, 1)})
        for (const bool caseRate : {false, true})
            for (const auto &e : rowsE) {
                const QString id = QString::number(5000 + ++n);
                claims << id;
                c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, AdmDate) VALUES (?, ?)", {id, QDateTime(admitted, QTime(8, 0))});
                c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES (?, 'H1', ?)", {id, QDateTime(admitted, QTime(8, 0))});
                c.execute("INSERT INTO Medicare..tbMedClaim (IDNum, ActualDrugs, MedDrugs, PatientDrugs, ActualOutside, MedOutside, PatientOutside) "
                          "VALUES (?, 2000, 1500, 500, ?, ?, ?)",
                          {id, e.actual, e.hospital, e.patient});
                if (caseRate)
                    c.execute("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES (?, '36')", {id});
            }
    const db::Recordset list = c.open("SELECT p.IDNum, HospitalPart(p.IDNum), ActualCharges(p.IDNum), PatientPart(p.IDNum) "
                                      "FROM Medicare..tbMedPatient p ORDER BY p.IDNum");
    ASSERT_EQ(list.RecordCount(), claims.size());
    for (int r = 0; r < list.RecordCount(); ++r) {
        const QString id = list.valueAt(r, 0).toString();
        SCOPED_TRACE(id.toStdString());
        const auto rows = suite::charge_homes::readClaimForm(c, id);
        ASSERT_TRUE(rows.has_value());
        const Money expected[] = {rows->totalHospital(), rows->totalActual(), rows->totalPatient()};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Money::fromVariant(list.valueAt(r, k + 1)), expected[k]) << "inline, column " << k + 1;
        EXPECT_EQ(Money::fromVariant(c.scalar("SELECT HospitalPart(?)", {id})), expected[0]) << "called";
        EXPECT_EQ(Money::fromVariant(c.scalar("SELECT ActualCharges(?)", {id})), expected[1]) << "called";
        EXPECT_EQ(Money::fromVariant(c.scalar("SELECT PatientPart(?)", {id})), expected[2]) << "called";
    }
    // two figures the rule gives, read apart from the readers: the older forms without a case rate
    // count the PhilHealth part an earlier version stored alone; the all-case-rate forms count none
    // of row e, however stored
    EXPECT_EQ(Money::fromVariant(c.scalar("SELECT HospitalPart(?)", {QStringLiteral("5005")})), 1800_php);
    EXPECT_EQ(Money::fromVariant(c.scalar("SELECT PatientPart(?)", {QStringLiteral("5024")})), 500_php);
}

INSTANTIATE_DB_TEST(ClaimFunctionsTest);

} // namespace
