// The schema's upgrade ladder on databases made by the previous version, built here by hand in
// that version's shape, on both backends.
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/suite/ClaimLibrary.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <algorithm>
#include <cmath>

using db::Backend;
using db::Connection;
namespace schema = db::schema;
using testing_support::TestDatabase;

namespace {

// Test tables: lines with a unique key that no upgrade step cleans, and a table whose shape the
// step helpers change (Printed was a number, Remark was renamed Remarks).
const schema::Registrar kTestTables{
    {QStringLiteral("Medicare"), QStringLiteral("tbTestUpgradeLine"),
     {{QStringLiteral("IDNum"), schema::Type::Text}, {QStringLiteral("LineNo"), schema::Type::Int}},
     {},
     {},
     {{QStringLiteral("IDNum"), QStringLiteral("LineNo")}}},
    {QStringLiteral("Medicare"), QStringLiteral("tbTestUpgradeShape"),
     {{QStringLiteral("IDNum"), schema::Type::Text},
      {QStringLiteral("Printed"), schema::Type::Text, 0},
      {QStringLiteral("Remarks"), schema::Type::Text}},
     {QStringLiteral("IDNum")}},
};

class SchemaUpgradeTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::PostgreSQL && !TestDatabase::postgresAvailable())
            GTEST_SKIP() << "No PostgreSQL server: set CLAIMS_TEST_PG (scripts/test starts one).";
        db_ = TestDatabase::create(GetParam(), false);
    }
    Connection &conn() { return db_->conn(); }
    bool lite() const { return GetParam() == Backend::SQLite; }
    void run(const QString &sql, const QVariantList &params = {}) { conn().execute(sql, params); }

    // The shape version 1 of the program made: money columns as floating point numbers, no unique
    // keys, the version without a fingerprint. Only the tables these tests look at; the upgrade
    // creates the others.
    void makeVersion1Database()
    {
        const QString money = lite() ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
        const QString date = lite() ? QStringLiteral("TEXT") : QStringLiteral("TIMESTAMP(0)");
        if (!lite())
            for (const char *s : {"medicare", "billing"})
                run(QStringLiteral("CREATE SCHEMA %1").arg(QLatin1String(s)));
        run(QStringLiteral("CREATE TABLE Medicare.tbSchemaVersion (Version INTEGER, UpdatedOn %1)").arg(date));
        run(QStringLiteral("INSERT INTO Medicare..tbSchemaVersion (Version, UpdatedOn) VALUES (1, ?)"), {QDateTime(QDate(2024, 5, 1), QTime(8, 0))});
        run(QStringLiteral("CREATE TABLE Medicare.tbMedClaim (IDNum TEXT, ActualRoomBoard %1 DEFAULT 0, ActualDrugs %1 DEFAULT 0, "
                           "MedOutside %1, PRIMARY KEY (IDNum))")
                .arg(money));
        run(QStringLiteral("CREATE TABLE Medicare.tbMedPayment (IDNum TEXT, ORNumber TEXT, Amount %1 DEFAULT 0, Tax %1 DEFAULT 0)").arg(money));
        run(QStringLiteral("CREATE TABLE Medicare.tbMedDiagnosis (IDNum TEXT, DiagID TEXT, Diagnosis TEXT, ICDCode TEXT)"));
        run(QStringLiteral("CREATE TABLE Medicare.tbPHICOtherHospital (Idnum TEXT, MemberNumber TEXT, OrderNum INTEGER DEFAULT 0, "
                           "HospitalName TEXT, RoomAndBoard %1 DEFAULT 0)")
                .arg(money));
        run(QStringLiteral("CREATE TABLE Medicare.tbMedicOutDischarges (IDNum TEXT, DocID TEXT, DateDischarges TEXT, OrderNum INTEGER DEFAULT 0)"));
        run(QStringLiteral("CREATE TABLE Medicare.tbTestUpgradeLine (IDNum TEXT, LineNo INTEGER)"));
        run(QStringLiteral("CREATE TABLE Billing.tbBillDailyBill (IDNum TEXT, ItemID TEXT, RevenueID TEXT, Amount %1 DEFAULT 0, Quantity %1 DEFAULT 0)")
                .arg(money));

        run(QStringLiteral("INSERT INTO Medicare..tbMedClaim (IDNum, ActualRoomBoard, ActualDrugs, MedOutside) VALUES (?, ?, ?, ?), (?, ?, ?, ?)"),
            {"C1", 1234.56, 0.1 + 0.2, 99999999.99, "C2", -250.75, 0.07, QVariant()});
        run(QStringLiteral("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES ('C1', 'OR1', ?, ?)"), {19.99, 0.01});
        run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES ('C1', 'I1', 'PH', ?, ?)"),
            {10.5, 0.333});
        // Lines stored twice: the same diagnosis line saved by two workstations, two confinements
        // sharing a number, two service dates on one row number.
        run(QStringLiteral("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
                           "('C1', '1', 'PNEUMONIA', 'J18.9'), ('C1', '1', 'PNEUMONIA', 'J18.9'), ('C1', '2', 'ASTHMA', 'J45'), "
                           "('C2', '1', 'DENGUE', 'A97')"));
        run(QStringLiteral("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum, HospitalName, RoomAndBoard) VALUES "
                           "('C1', 'M1', 1, 'A', 100.5), ('C1', 'M1', 1, 'B', 200.25), ('C1', 'M1', 2, 'C', 0), "
                           "('C1', NULL, 1, 'D', 0), ('C1', NULL, 1, 'E', 0)"));
        run(QStringLiteral("INSERT INTO Medicare..tbMedicOutDischarges (IDNum, DocID, DateDischarges, OrderNum) VALUES "
                           "('C1', 'D1', '01/02/2024', 1), ('C1', 'D1', '01/03/2024', 1), ('C1', 'D2', '01/02/2024', 1)"));
    }

    // A hospital of an older version: the profile's address in its parts (no line of its own), and
    // the hospital information's line (NULL: none).
    void makeOlderHospital(const QVariant &line, const suite::AddressParts &parts = {"National Highway", "Parian", "Calamba City", "Laguna", "4027"})
    {
        makeVersion1Database();
        if (!lite())
            run("CREATE SCHEMA patient_data");
        run("CREATE TABLE Medicare.tbMedHospitalProfile (HospitalName TEXT, Address TEXT, Street TEXT, Barangay TEXT, Municipality TEXT, "
            "Province TEXT, ZipCode TEXT)");
        run("INSERT INTO Medicare..tbMedHospitalProfile (HospitalName, Address, Street, Barangay, Municipality, Province, ZipCode) "
            "VALUES ('', '', ?, ?, ?, ?, ?)",
            {parts.street, parts.barangay, parts.municipality, parts.province, parts.zipCode});
        run("CREATE TABLE Patient_Data.tbHospitalInfo (Company TEXT, Address1 TEXT, ClientName TEXT)");
        run("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, ClientName) VALUES ('SAMPLE HOSPITAL', ?, 'SAMPLE')",
            {line.isNull() ? QVariant(QMetaType(QMetaType::QString)) : line});
    }

    qint64 centavos(const QString &sql) { return std::llround(db::valueDouble(conn().scalar(sql)) * 100.0); }
    QStringList texts(const QString &sql)
    {
        QStringList out;
        const db::Recordset rs = conn().open(sql);
        for (const QVariantList &r : rs.rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << db::valueText(v);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    bool hasIndex(const QString &name)
    {
        return !conn().scalar(lite() ? QStringLiteral("SELECT name FROM Medicare.sqlite_master WHERE type = 'index' AND name = ?")
                                     : QStringLiteral("SELECT indexname FROM pg_indexes WHERE indexname = ?"),
                              {name})
                    .isNull();
    }

    std::unique_ptr<TestDatabase> db_;
};

TEST_P(SchemaUpgradeTest, Version1DatabaseGetsExactMoneyAndUniqueLinesKeepingEveryAmount)
{
    makeVersion1Database();
    schema::ensure(conn());

    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Fingerprint FROM Medicare..tbSchemaVersion")).toString(), schema::fingerprint(GetParam()));
    // Money columns: exact on PostgreSQL, old and newly added alike; SQLite keeps REAL. Quantities
    // are not amounts and stay floating point.
    const QString money = lite() ? QStringLiteral("real") : QStringLiteral("numeric(18,2)");
    const QString real = lite() ? QStringLiteral("real") : QStringLiteral("double precision");
    EXPECT_EQ(schema::storedColumnType(conn(), "Medicare", "tbMedClaim", "ActualRoomBoard"), money);
    EXPECT_EQ(schema::storedColumnType(conn(), "Medicare", "tbMedClaim", "PatientOutside"), money);
    EXPECT_EQ(schema::storedColumnType(conn(), "Medicare", "tbMedPayment", "Tax"), money);
    EXPECT_EQ(schema::storedColumnType(conn(), "Billing", "tbBillDailyBill", "Amount"), money);
    EXPECT_EQ(schema::storedColumnType(conn(), "Billing", "tbBillDailyBill", "Quantity"), real);

    // Every amount reads back to the same centavo, one by one, summed, and as text.
    struct Case {
        const char *sql;
        qint64 centavos;
    } cases[] = {
        {"SELECT ActualRoomBoard FROM Medicare..tbMedClaim WHERE IDNum = 'C1'", 123456},
        {"SELECT ActualDrugs FROM Medicare..tbMedClaim WHERE IDNum = 'C1'", 30},
        {"SELECT MedOutside FROM Medicare..tbMedClaim WHERE IDNum = 'C1'", 9999999999},
        {"SELECT ActualRoomBoard FROM Medicare..tbMedClaim WHERE IDNum = 'C2'", -25075},
        {"SELECT ActualDrugs FROM Medicare..tbMedClaim WHERE IDNum = 'C2'", 7},
        {"SELECT COALESCE(MedOutside, 0) FROM Medicare..tbMedClaim WHERE IDNum = 'C2'", 0},
        {"SELECT SUM(ActualRoomBoard) FROM Medicare..tbMedClaim", 98381},
        {"SELECT Amount - Tax FROM Medicare..tbMedPayment", 1998},
        {"SELECT RoomAndBoard FROM Medicare..tbPHICOtherHospital WHERE HospitalName = 'B'", 20025},
        {"SELECT Amount FROM Billing..tbBillDailyBill", 1050},
    };
    for (const Case &c : cases)
        EXPECT_EQ(centavos(QString::fromLatin1(c.sql)), c.centavos) << c.sql;
    EXPECT_EQ(texts("SELECT ActualRoomBoard, ActualDrugs FROM Medicare..tbMedClaim WHERE IDNum = 'C1'"), QStringList{"1234.56|0.3"});
    EXPECT_NEAR(db::valueDouble(conn().scalar("SELECT Quantity FROM Billing..tbBillDailyBill")), 0.333, 1e-12);
    // New rows keep their centavos too.
    run(QStringLiteral("UPDATE Medicare..tbMedClaim SET ActualOutside = ? WHERE IDNum = 'C2'"), {0.1 + 0.7});
    EXPECT_EQ(centavos("SELECT ActualOutside FROM Medicare..tbMedClaim WHERE IDNum = 'C2'"), 80);

    // Repeated lines: the same diagnosis line is kept once; distinct rows sharing a number get
    // the next free one; rows without a member number are left alone.
    EXPECT_EQ(texts("SELECT IDNum, DiagID, Diagnosis FROM Medicare..tbMedDiagnosis ORDER BY IDNum, DiagID"),
              (QStringList{"C1|1|PNEUMONIA", "C1|2|ASTHMA", "C2|1|DENGUE"}));
    EXPECT_EQ(texts("SELECT MemberNumber, OrderNum, HospitalName FROM Medicare..tbPHICOtherHospital WHERE MemberNumber = 'M1' ORDER BY OrderNum"),
              (QStringList{"M1|1|A", "M1|2|C", "M1|3|B"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE MemberNumber IS NULL").toInt(), 2);
    EXPECT_EQ(texts("SELECT DocID, OrderNum, DateDischarges FROM Medicare..tbMedicOutDischarges ORDER BY DocID, OrderNum"),
              (QStringList{"D1|1|01/02/2024", "D1|2|01/03/2024", "D2|1|01/02/2024"}));

    // The keys hold from now on.
    EXPECT_THROW(run("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID) VALUES ('C1', '2')"), db::Error);
    EXPECT_THROW(run("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum) VALUES ('C1', 'M1', 3)"), db::Error);
    run("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID) VALUES ('C2', '2')");
    EXPECT_TRUE(hasIndex("ix_tbmedpatient_admdate"));
}

TEST_P(SchemaUpgradeTest, AFailedUpgradeLeavesTheDatabaseAsItWas)
{
    makeVersion1Database();
    // Two test lines share a key that no step cleans: making that key fails after the steps ran.
    run("INSERT INTO Medicare..tbTestUpgradeLine (IDNum, LineNo) VALUES ('X', 1), ('X', 1)");
    EXPECT_THROW(schema::ensure(conn()), db::Error);

    EXPECT_EQ(schema::recordedVersion(conn()), 1);
    EXPECT_EQ(schema::storedColumnType(conn(), "Medicare", "tbMedClaim", "ActualRoomBoard"),
              lite() ? QStringLiteral("real") : QStringLiteral("double precision"));
    EXPECT_TRUE(schema::storedColumnType(conn(), "Medicare", "tbMedClaim", "PatientOutside").isEmpty());
    EXPECT_FALSE(conn().tableExists("Medicare", "tbMedPatient"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE MemberNumber = 'M1' AND OrderNum = 1").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis").toInt(), 4);

    run("DELETE FROM Medicare..tbTestUpgradeLine");
    schema::ensure(conn());
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
    EXPECT_EQ(centavos("SELECT MedOutside FROM Medicare..tbMedClaim WHERE IDNum = 'C1'"), 9999999999);
}

TEST_P(SchemaUpgradeTest, UnchangedDatabaseIsNotWalkedAndADifferentBuildIs)
{
    schema::ensure(conn());
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
    ASSERT_TRUE(hasIndex("ix_tbmedpatient_hospnum"));
    const auto hasFooter = [&] {
        return conn().scalar(lite() ? QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('tbMedPatient', 'Medicare') WHERE lower(name) = 'soafooter'")
                                    : QStringLiteral("SELECT COUNT(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n "
                                                     "ON n.oid = c.relnamespace WHERE n.nspname = 'medicare' AND c.relname = 'tbmedpatient' "
                                                     "AND a.attname = 'soafooter' AND NOT a.attisdropped"))
                   .toInt() > 0;
    };
    run(lite() ? "DROP INDEX Medicare.ix_tbmedpatient_hospnum" : "DROP INDEX medicare.ix_tbmedpatient_hospnum");
    run("ALTER TABLE Medicare.tbMedPatient DROP COLUMN SOAFooter");
    // Same version and declarations: the tables are not walked (the column stays missing), but an
    // index the database lacks (a restore without it, one dropped by hand) is made again.
    schema::ensure(conn());
    EXPECT_TRUE(hasIndex("ix_tbmedpatient_hospnum"));
    EXPECT_FALSE(hasFooter());
    // A build with other declarations (a column added without a new version) walks the tables.
    run("UPDATE Medicare..tbSchemaVersion SET Fingerprint = 'another build'");
    schema::ensure(conn());
    EXPECT_TRUE(hasIndex("ix_tbmedpatient_hospnum"));
    EXPECT_TRUE(hasFooter());
    EXPECT_EQ(conn().scalar("SELECT Fingerprint FROM Medicare..tbSchemaVersion").toString(), schema::fingerprint(GetParam()));
    // A database a newer program upgraded is refused, not written back to this version.
    run("UPDATE Medicare..tbSchemaVersion SET Version = ?", {schema::kSchemaVersion + 1});
    try {
        schema::ensure(conn());
        ADD_FAILURE() << "a newer database was accepted";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("newer version of the program")) << e.message().toStdString();
    }
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion + 1);
}

TEST_P(SchemaUpgradeTest, RevenueCategoriesKeptInTheOlderColumnMoveToTheOneColumnRead)
{
    makeVersion1Database();
    if (!lite())
        run("CREATE SCHEMA build_file");
    run("CREATE TABLE Build_File.tbcoRevenueCode (RevenueID TEXT, ItemName TEXT, PHICCategory TEXT, MedicareCategory TEXT)");
    run("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, PHICCategory, MedicareCategory) VALUES "
        "('RB', '1', '2'), ('PH', NULL, ' 2 '), ('MD', '', '0'), ('LB', '3', NULL), ('XX', NULL, '')");
    schema::ensure(conn());
    // The category the program reads wins where both were set; an empty one takes the older one's.
    EXPECT_EQ(texts("SELECT RevenueID, COALESCE(PHICCategory, '-') FROM Build_File..tbcoRevenueCode ORDER BY RevenueID"),
              (QStringList{"LB|3", "MD|0", "PH|2", "RB|1", "XX|-"}));
}

// Claims of a version-4 database: Form2Printed counted saves; it becomes the text of the sheets
// printed and the counts move to their own column.
TEST_P(SchemaUpgradeTest, PrintCountsMoveAsideAndPrintedClaimsKeepTheirFirstSheet)
{
    makeVersion1Database();
    run(QStringLiteral("CREATE TABLE Medicare.tbMedPatient (IDNum TEXT, isForm2Printed %1 DEFAULT 0, Form2Printed INTEGER DEFAULT 0, "
                       "PRIMARY KEY (IDNum))")
            .arg(lite() ? QStringLiteral("INTEGER") : QStringLiteral("SMALLINT")));
    run("INSERT INTO Medicare..tbMedPatient (IDNum, isForm2Printed, Form2Printed) VALUES "
        "('P1', 1, 3), ('P2', 0, 2), ('P3', NULL, NULL)");
    schema::ensure(conn());
    EXPECT_EQ(texts("SELECT IDNum, COALESCE(Form2Printed, '-'), Form2PrintCount FROM Medicare..tbMedPatient ORDER BY IDNum"),
              (QStringList{"P1|1|3", "P2||2", "P3||0"}));
    // a sheet number appends as text
    run("UPDATE Medicare..tbMedPatient SET Form2Printed = COALESCE(Form2Printed, '') || '2' WHERE IDNum = 'P1'");
    EXPECT_EQ(texts("SELECT Form2Printed FROM Medicare..tbMedPatient WHERE IDNum = 'P1'"), QStringList{"12"});
}

// What a future step uses: a number column turned into text, a renamed column.
TEST_P(SchemaUpgradeTest, StepHelpersChangeATypeAndRenameAColumnKeepingRows)
{
    if (!lite())
        run("CREATE SCHEMA medicare");
    run("CREATE TABLE Medicare.tbTestUpgradeShape (IDNum TEXT, Printed INTEGER DEFAULT 0, Remark TEXT, PRIMARY KEY (IDNum))");
    run("INSERT INTO Medicare..tbTestUpgradeShape (IDNum, Printed, Remark) VALUES ('A', 1, 'first'), ('B', 0, NULL)");
    conn().transaction([&] {
        schema::changeColumnType(conn(), "Medicare", "tbTestUpgradeShape", "Printed");
        schema::renameColumn(conn(), "Medicare", "tbTestUpgradeShape", "Remark", "Remarks");
    });
    EXPECT_EQ(schema::storedColumnType(conn(), "Medicare", "tbTestUpgradeShape", "Printed"), QStringLiteral("text"));
    EXPECT_TRUE(schema::storedColumnType(conn(), "Medicare", "tbTestUpgradeShape", "Remark").isEmpty());
    EXPECT_EQ(texts("SELECT IDNum, Printed, COALESCE(Remarks, '-') FROM Medicare..tbTestUpgradeShape ORDER BY IDNum"),
              (QStringList{"A|1|first", "B|0|-"}));
    // Text now stays text, the key still holds, and the default still applies.
    run("INSERT INTO Medicare..tbTestUpgradeShape (IDNum, Printed) VALUES ('C', '01')");
    run("INSERT INTO Medicare..tbTestUpgradeShape (IDNum) VALUES ('D')");
    EXPECT_EQ(texts("SELECT Printed FROM Medicare..tbTestUpgradeShape WHERE IDNum IN ('C', 'D') ORDER BY IDNum"), (QStringList{"01", "0"}));
    EXPECT_THROW(run("INSERT INTO Medicare..tbTestUpgradeShape (IDNum) VALUES ('A')"), db::Error);
    // Done once, done: a second run changes nothing.
    schema::changeColumnType(conn(), "Medicare", "tbTestUpgradeShape", "Printed");
    schema::renameColumn(conn(), "Medicare", "tbTestUpgradeShape", "Remark", "Remarks");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbTestUpgradeShape").toInt(), 4);
}

// Insurer payments: the allocation columns take the names the payment screens use, a date kept
// only in PaymentDate moves to DatePaid, and a repeated order of a claim is renumbered.
TEST_P(SchemaUpgradeTest, PaymentColumnsAreRenamedAndOrdersMadeUniqueKeepingEveryValue)
{
    makeVersion1Database();
    const QString money = lite() ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    const QString date = lite() ? QStringLiteral("TEXT") : QStringLiteral("TIMESTAMP(0)");
    run(QStringLiteral("ALTER TABLE Medicare.tbMedPayment ADD COLUMN PaymentOrder INTEGER DEFAULT 0"));
    run(QStringLiteral("ALTER TABLE Medicare.tbMedPayment ADD COLUMN RoomBoard %1 DEFAULT 0").arg(money));
    run(QStringLiteral("ALTER TABLE Medicare.tbMedPayment ADD COLUMN APVNumber TEXT"));
    run(QStringLiteral("ALTER TABLE Medicare.tbMedPayment ADD COLUMN DatePaid %1").arg(date));
    run(QStringLiteral("ALTER TABLE Medicare.tbMedPayment ADD COLUMN PaymentDate %1").arg(date));
    run("UPDATE Medicare..tbMedPayment SET PaymentOrder = 1, RoomBoard = 15.5, APVNumber = 'APV-1', PaymentDate = ?", {QDateTime(QDate(2024, 5, 2), QTime(0, 0))});
    run("INSERT INTO Medicare..tbMedPayment (IDNum, ORNumber, Amount, PaymentOrder, DatePaid) VALUES ('C1', 'OR2', 5, 1, ?)",
        {QDateTime(QDate(2024, 5, 3), QTime(0, 0))});
    schema::ensure(conn());
    EXPECT_EQ(texts("SELECT ORNumber, COALESCE(APVNum, '-') FROM Medicare..tbMedPayment ORDER BY ORNumber"), (QStringList{"OR1|APV-1", "OR2|-"}));
    // which of the two keeps order 1 is the backend's; the other takes the claim's next one
    EXPECT_EQ(texts("SELECT PaymentOrder FROM Medicare..tbMedPayment ORDER BY PaymentOrder"), (QStringList{"1", "2"}));
    EXPECT_EQ(conn().open("SELECT RoomBoardAmt FROM Medicare..tbMedPayment WHERE ORNumber = 'OR1'").money("RoomBoardAmt").text(), "15.50");
    EXPECT_EQ(conn().open("SELECT DatePaid FROM Medicare..tbMedPayment WHERE ORNumber = 'OR1'").toDate("DatePaid"), QDate(2024, 5, 2));
}

// Case-rate codes of a version-6 database: a procedure code keyed alone, the hours of stay by age
// ranges. The key goes (a code may be bound to two packages), every range becomes terms of its code
// (a band between two ages two), and the range table goes.
TEST_P(SchemaUpgradeTest, ProcedureCodesLoseTheirKeyAndAgeRangesBecomeTerms)
{
    makeVersion1Database();
    run("CREATE TABLE Medicare.tbMed_procedures (rvscode TEXT, PackageID TEXT, Description TEXT, Status INTEGER DEFAULT 1, PRIMARY KEY (rvscode))");
    run("INSERT INTO Medicare..tbMed_procedures (rvscode, PackageID, Description) VALUES ('44950', '7', 'APPENDECTOMY')");
    run("CREATE TABLE Medicare.tbMedCaseRateCondition (Code TEXT, AgeFrom INTEGER, AgeTo INTEGER, Chours INTEGER)");
    run("INSERT INTO Medicare..tbMedCaseRateCondition (Code, AgeFrom, AgeTo, Chours) VALUES "
        "('A09', 0, 4, 48), ('A09', 60, 150, 36), ('A09', 5, 5, 30), ('J18.9', 0, 120, 25), ('N39.0', 10, 20, 99)");
    schema::ensure(conn());
    run("INSERT INTO Medicare..tbMed_procedures (rvscode, PackageID, Description) VALUES ('44950', '8', 'APPENDECTOMY')");
    EXPECT_EQ(texts("SELECT rvscode, PackageID, Description, Status FROM Medicare..tbMed_procedures ORDER BY PackageID"),
              (QStringList{"44950|7|APPENDECTOMY|1", "44950|8|APPENDECTOMY|1"}));
    EXPECT_EQ(texts("SELECT CRCode, TermNum, COALESCE(Age, -1), Terms, Hours, Status FROM Medicare..tbmed_CaseRateTerms ORDER BY CRCode, TermNum"),
              (QStringList{"A09|1|5|2|48|1", "A09|2|5|3|30|1", "A09|3|60|2|24|1", "A09|4|151|2|36|1", "J18.9|1|121|2|25|1", "N39.0|1|10|2|24|1",
                           "N39.0|2|21|2|99|1"}));
    EXPECT_FALSE(conn().tableExists("Medicare", "tbMedCaseRateCondition"));
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
}

// Rights and the hospital's name of a version-7 database: two rows for one employee and menu (two
// supervisors saved at once) become one, and the unique key stands; the name and address that
// Hospital Information kept in the profile become the hospital information's, which every report
// header reads.
TEST_P(SchemaUpgradeTest, RepeatedRightsGoAndTheHospitalsNameMovesToTheHospitalInformation)
{
    makeVersion1Database();
    if (!lite())
        run("CREATE SCHEMA patient_data");
    run("CREATE TABLE Medicare.tbMedUserSetting (EmployeeID TEXT, MenuID TEXT, Status INTEGER DEFAULT 0)");
    run("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '5', 0), ('E1', '5', 1), ('E1', '6', 1), ('E2', '5', 0)");
    run("CREATE TABLE Medicare.tbMedHospitalProfile (HospitalName TEXT, Address TEXT, AccreditationNumber TEXT)");
    run("INSERT INTO Medicare..tbMedHospitalProfile (HospitalName, Address, AccreditationNumber) VALUES ('RENAMED HOSPITAL', 'NEW STREET', 'H1')");
    run("CREATE TABLE Patient_Data.tbHospitalInfo (Company TEXT, Address1 TEXT, ClientName TEXT)");
    run("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, ClientName) VALUES ('OLD NAME', 'OLD STREET', 'SAMPLE')");
    schema::ensure(conn());
    EXPECT_EQ(texts("SELECT EmployeeID, MenuID FROM Medicare..tbMedUserSetting ORDER BY EmployeeID, MenuID"), (QStringList{"E1|5", "E1|6", "E2|5"}));
    EXPECT_THROW(run("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '6', 0)"), db::Error);
    EXPECT_EQ(texts("SELECT Company, Address1, ClientName FROM Patient_Data..tbHospitalInfo"), QStringList{"RENAMED HOSPITAL|NEW STREET|SAMPLE"});
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
}

// A hospital whose address was only in the profile's parts (no address line anywhere) keeps
// printing it: the parts become the one line the forms now read them from. (Where a line is
// there, the test above shows it kept.)
TEST_P(SchemaUpgradeTest, TheAddressKeptOnlyInItsPartsBecomesTheOneAddressLine)
{
    makeOlderHospital(QVariant());
    schema::ensure(conn());
    EXPECT_EQ(texts("SELECT Company, Address1, ClientName FROM Patient_Data..tbHospitalInfo"),
              QStringList{"SAMPLE HOSPITAL|National Highway, Parian, Calamba City, Laguna 4027|SAMPLE"});
    EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
}

// The address's parts of a database written by an older version, whose claim forms printed the
// profile's parts while Hospital Information edited the one line: a kept part is never replaced or
// cut; the line fills only empty parts, and only where it names them without doubt and agrees
// with the parts kept. Each state is upgraded once after an upgrade that failed part-way.
TEST_P(SchemaUpgradeTest, TheAddressKeepsEveryStoredPartAndFillsOnlyWhatTheLineNamesWithoutDoubt)
{
    using suite::AddressParts;
    const AddressParts full{"Km. 54 National Highway", "Barangay Parian", "Calamba City", "Laguna", "4027"};
    const struct {
        const char *what;
        const char *line; // nullptr: none (the upgrade joins the parts into it)
        AddressParts parts, after;
    } cases[] = {
        {"line and parts agree", "Km. 54 National Highway, Barangay Parian, Calamba City, Laguna 4027", full, full},
        {"a shorter line", "Calamba City, Laguna 4027", full, full},
        {"another address in the line", "12 Rizal Avenue, Santa Rosa City, Laguna 4026", full, full},
        {"a line of the street only", "National Highway", {"National Highway", "Parian", "Calamba City", "Laguna", "4027"},
         {"National Highway", "Parian", "Calamba City", "Laguna", "4027"}},
        {"a line without commas over parts", "Km. 54 National Highway Calamba Laguna 4027", full, full},
        {"parts only", nullptr, full, full},
        {"line only", "Km. 54 National Highway, Barangay Parian, Calamba City, Laguna 4027", {},
         {"Km. 54 National Highway, Barangay Parian", "", "Calamba City", "Laguna", "4027"}},
        {"line only, without commas", "Km. 54 National Highway Calamba Laguna 4027", {}, {"Km. 54 National Highway Calamba Laguna", "", "", "", "4027"}},
        {"line only, street and city", "New Road, Calamba", {}, {"New Road, Calamba", "", "", "", ""}},
        {"empty barangay, parts only", nullptr, {"Lot 5, National Highway", "", "Calamba City", "Laguna", "4027"},
         {"Lot 5, National Highway", "", "Calamba City", "Laguna", "4027"}},
        {"empty barangay, a fuller line", "Lot 5, National Highway, Calamba City, Laguna 4027", {"Lot 5", "", "Calamba City", "Laguna", "4027"},
         {"Lot 5", "", "Calamba City", "Laguna", "4027"}},
        {"empty city, parts only", nullptr, {"Lot 5", "Parian", "", "Laguna", "4027"}, {"Lot 5", "Parian", "", "Laguna", "4027"}},
        {"empty city, a line naming it", "Lot 5, Parian, Calamba City, Laguna 4027", {"Lot 5", "Parian", "", "Laguna", "4027"},
         {"Lot 5", "Parian", "Calamba City", "Laguna", "4027"}},
        {"empty street and zip code", "Lot 5, Parian, Calamba City, Laguna 4027", {"", "Parian", "Calamba City", "Laguna", ""},
         {"Lot 5", "Parian", "Calamba City", "Laguna", "4027"}},
        {"empty province, a line of another city", "Lot 5, Parian, Santa Rosa City, Laguna 4026", {"Lot 5", "Parian", "Calamba City", "", ""},
         {"Lot 5", "Parian", "Calamba City", "", ""}},
        // A last part ending in digits that are no zip code of four: nothing is told from the line,
        // which the claim forms read whole where no part is kept.
        {"a five-digit zip code, no parts", "Km. 54 National Highway, Parian, Calamba City, Laguna 40270", {},
         {"Km. 54 National Highway, Parian, Calamba City, Laguna 40270", "", "", "", ""}},
        {"a five-digit zip code, empty province and zip code", "Lot 5, Parian, Calamba City, Laguna 40270", {"Lot 5", "Parian", "Calamba City", "", ""},
         {"Lot 5", "Parian", "Calamba City", "", ""}},
        {"a house number last, no parts", "Calamba City, Laguna, Lot 5", {}, {"Calamba City, Laguna, Lot 5", "", "", "", ""}},
    };
    const auto describe = [](const AddressParts &p) {
        return (QStringList{p.street, p.barangay, p.municipality, p.province, p.zipCode}.join(QStringLiteral(" / "))).toStdString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = TestDatabase::create(GetParam(), false);
        makeOlderHospital(c.line ? QVariant(QString::fromLatin1(c.line)) : QVariant(), c.parts);
        const QStringList lineBefore = texts("SELECT COALESCE(Address1, '') FROM Patient_Data..tbHospitalInfo");
        // Killed part-way: the upgrade's transaction is undone, the address as it was.
        run("INSERT INTO Medicare..tbTestUpgradeLine (IDNum, LineNo) VALUES ('X', 1), ('X', 1)");
        EXPECT_THROW(schema::ensure(conn()), db::Error);
        const QString partsBefore = QStringList{c.parts.street, c.parts.barangay, c.parts.municipality, c.parts.province, c.parts.zipCode}.join('|');
        EXPECT_EQ(texts("SELECT COALESCE(Street, '') || '|' || COALESCE(Barangay, '') || '|' || COALESCE(Municipality, '') || '|' || "
                        "COALESCE(Province, '') || '|' || COALESCE(ZipCode, '') FROM Medicare..tbMedHospitalProfile"),
                  QStringList{partsBefore});
        run("DELETE FROM Medicare..tbTestUpgradeLine");
        schema::ensure(conn());
        const suite::HospitalProfileValues profile = suite::readHospitalProfile(conn());
        EXPECT_EQ(describe(profile.parts), describe(c.after));
        if (c.line)
            EXPECT_EQ(texts("SELECT COALESCE(Address1, '') FROM Patient_Data..tbHospitalInfo"), lineBefore) << "the line is the administrator's";
        else
            EXPECT_EQ(profile.address, suite::joinAddress(c.parts));
        // Every word the database held before is still in it.
        const QString held = profile.address + QLatin1Char(' ') + describe(profile.parts).c_str();
        for (const QString &part : {c.parts.street, c.parts.barangay, c.parts.municipality, c.parts.province, c.parts.zipCode})
            EXPECT_TRUE(held.contains(part)) << part.toStdString();
    }
}

// The printed signatory of a database written by an older version, which set it whichever way a
// signatory's state was switched and kept it when that signatory was edited: tied to the code of
// the listed signatory with its name and capacity (the active one where several have them), so
// that deleting that signatory stops it printing; one no listed signatory has is cleared.
TEST_P(SchemaUpgradeTest, ThePrintedSignatoryIsTiedToItsCodeOrCleared)
{
    const struct {
        const char *what;
        QStringList listed; // code|name|capacity|active
        QStringList printed; // name|capacity|code after the upgrade
    } cases[] = {
        {"deactivated, then edited: kept as it prints, untied", {"E1|JUAN D. CRUZ|ADMIN OFFICER|0", "E2|ANA REYES|CHIEF|1"},
         {"JUAN CRUZ|ADMIN OFFICER|"}},
        {"deactivated", {"E1|JUAN CRUZ|ADMIN OFFICER|0", "E2|ANA REYES|CHIEF|1"}, {"JUAN CRUZ|ADMIN OFFICER|E1"}},
        {"listed twice", {"E1|JUAN CRUZ|ADMIN OFFICER|0", "E3|JUAN CRUZ|ADMIN OFFICER|1"}, {"JUAN CRUZ|ADMIN OFFICER|E3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = TestDatabase::create(GetParam(), false);
        makeVersion1Database();
        run("CREATE TABLE Medicare.tbMedSignatory (SignatoryID TEXT, Name TEXT, Designation TEXT, Active INTEGER DEFAULT 0, PRIMARY KEY (SignatoryID))");
        for (const QString &row : c.listed) {
            const QStringList f = row.split('|');
            run("INSERT INTO Medicare..tbMedSignatory (SignatoryID, Name, Designation, Active) VALUES (?, ?, ?, ?)", {f[0], f[1], f[2], f[3].toInt()});
        }
        run("CREATE TABLE Medicare.tbMedReportSignatory (Name TEXT, Capacity TEXT)");
        run("INSERT INTO Medicare..tbMedReportSignatory (Name, Capacity) VALUES ('JUAN CRUZ', 'ADMIN OFFICER')");
        schema::ensure(conn());
        EXPECT_EQ(texts("SELECT Name, Capacity, COALESCE(SignatoryID, '') FROM Medicare..tbMedReportSignatory"), c.printed);
        if (c.printed.first().endsWith('|'))
            continue;
        // Deleting the tied signatory stops it printing; deleting another does not.
        const QString tied = c.printed.first().section('|', 2);
        conn().call("Medic_SignatoryDelete", {QStringLiteral("E2")});
        EXPECT_EQ(texts("SELECT SignatoryID FROM Medicare..tbMedReportSignatory"), QStringList{tied});
        conn().call("Medic_SignatoryDelete", {tied});
        EXPECT_EQ(texts("SELECT SignatoryID FROM Medicare..tbMedReportSignatory"), QStringList{});
    }
}

// Member numbers of a database written by the earlier version, which stored a new member's twelve
// digits as typed: every table of the program's own keeps them in the 2-9-1 form the screens look
// a member up in, two different records under two forms of one number both stay whole (the one
// not in that form under its number as stored, where the rows filed with it keep pointing; the
// pair goes to the activity log), a confinement moved onto a line its claim has under the new
// form takes the next free line, and the registry's number stays as the registry keeps it. A
// failed upgrade keeps the numbers as they were; a second run changes nothing. (Every road that
// reads a claim's member back: tests/startup/UpgradedMembersTest.)
TEST_P(SchemaUpgradeTest, MemberNumbersStoredAsTypedTakeTheOneFormKeepingEveryValue)
{
    db_ = TestDatabase::create(GetParam(), true);
    const QDateTime born(QDate(1975, 2, 3), QTime(0, 0));
    // As the earlier version stored them.
    run("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, BirthDate, EmployerNum) VALUES "
        "('190899123450', '1', 'REYES', 'ANA', 'C', '2 LUNA', NULL, 'E1'), "
        "('190765432108', '2', 'TORRES', 'ELENA', 'B', '5 MABINI', ?, ''), "
        "('19-076543210-8', '2', 'TORRES', 'ELENA BEA', '', '', NULL, 'E2'), "
        "('M-1', '1', 'SANTOS', 'JUAN', 'R', '', NULL, '')",
        {born});
    run("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberNumber) VALUES ('C1', 'H1', '190899123450'), ('C2', 'H2', '1907-6543-2108'), "
        "('C3', 'H3', 'M-1'), ('C4', 'H4', NULL)");
    run("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES ('C1', '190899123450'), ('C2', '19-076543210-8')");
    run("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES ('C1', '190899123450', 'S'), ('C2', '190765432108', 'C')");
    run("INSERT INTO Medicare..tbMedQualityObjective (IDNum, Step, MemberNumber) VALUES ('C1', '1', '190899123450')");
    run("INSERT INTO Medicare..tbPHICOtherHospital (Idnum, MemberNumber, OrderNum, HospitalName) VALUES "
        "('C1', '190899123450', 1, 'OLD FORM'), ('C1', '19-089912345-0', 1, 'NEW FORM'), ('C1', '190899123450', 2, 'SECOND')");
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, SSSGSIS) VALUES ('H1', 'REYES', '190899123450')");
    const QString index = lite() ? QStringLiteral("Medicare.ux_tbtestupgradeline_idnum_lineno") : QStringLiteral("medicare.ux_tbtestupgradeline_idnum_lineno");

    const QStringList asStored{"C1|19-089912345-0", "C2|19-076543210-8", "C3|M-1", "C4|"};
    auto numbers = [&](const char *table) {
        return texts(QStringLiteral("SELECT IDNum, COALESCE(MemberNumber, '') FROM Medicare..%1 ORDER BY IDNum").arg(QLatin1String(table)));
    };
    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "the upgrade fails after the step" : "the upgrade runs");
        run("UPDATE Medicare..tbSchemaVersion SET Version = 11");
        if (failing) {
            // A key that only the end of the upgrade makes fails on rows it does not clean.
            run("DROP INDEX " + index);
            run("INSERT INTO Medicare..tbTestUpgradeLine (IDNum, LineNo) VALUES ('X', 1), ('X', 1)");
            EXPECT_THROW(schema::ensure(conn()), db::Error);
            EXPECT_EQ(schema::recordedVersion(conn()), 11);
            EXPECT_EQ(numbers("tbMedPatient"), (QStringList{"C1|190899123450", "C2|1907-6543-2108", "C3|M-1", "C4|"}));
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember").toInt(), 4);
            run("DELETE FROM Medicare..tbTestUpgradeLine");
            continue;
        }
        schema::ensure(conn());
        EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
        EXPECT_EQ(numbers("tbMedPatient"), asStored);
        EXPECT_EQ(numbers("tbMedForm1"), (QStringList{"C1|19-089912345-0", "C2|19-076543210-8"}));
        // (C2's relationship row named the other record; it follows the claim's, as claim form 1
        // and claim form 2 read and save it)
        EXPECT_EQ(numbers("tbMedRelationship"), (QStringList{"C1|19-089912345-0", "C2|19-076543210-8"}));
        EXPECT_EQ(numbers("tbMedQualityObjective"), QStringList{"C1|19-089912345-0"});
        EXPECT_EQ(texts("SELECT MemberNumber, OrderNum, HospitalName FROM Medicare..tbPHICOtherHospital ORDER BY OrderNum"),
                  (QStringList{"19-089912345-0|1|NEW FORM", "19-089912345-0|2|SECOND", "19-089912345-0|3|OLD FORM"}));
        // One row per record: ELENA and ELENA BEA are two, each whole.
        QStringList members = texts("SELECT MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, EmployerNum FROM Medicare..tbMedMember");
        std::sort(members.begin(), members.end());
        EXPECT_EQ(members, (QStringList{"19-076543210-8|2|TORRES|ELENA BEA|||E2", "19-089912345-0|1|REYES|ANA|C|2 LUNA|E1", "190765432108|2|TORRES|ELENA|B|5 MABINI|",
                                        "M-1|1|SANTOS|JUAN|R||"}));
        EXPECT_EQ(conn().open("SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = '190765432108'").toDate("BirthDate"), born.date());
        EXPECT_TRUE(conn().open("SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = '19-076543210-8'").value("BirthDate").isNull());
        // (the later steps log what the claims' other rows held, C2's relationship row naming the
        // record kept apart)
        const QStringList logged = texts("SELECT remarks FROM Medicare..tbMedLogs");
        const QStringList apart = logged.filter("kept apart");
        ASSERT_EQ(apart.size(), 1) << logged.join('\n').toStdString();
        EXPECT_TRUE(apart.first().contains("190765432108 kept apart from member 19-076543210-8")) << apart.first().toStdString();
        // The registry's own number is the registry's.
        EXPECT_EQ(conn().scalar("SELECT SSSGSIS FROM Patient_Data..tbMaster WHERE HospNum = 'H1'").toString(), "190899123450");
        // A second run (a killed program started again) finds nothing more to do.
        run("UPDATE Medicare..tbSchemaVersion SET Version = 11");
        schema::ensure(conn());
        EXPECT_EQ(numbers("tbMedPatient"), asStored);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember").toInt(), 4);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital").toInt(), 3);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), logged.size());
    }
}

// A database of the version before 13 that a hospital started without the sample: its first case
// rate was numbered 1 (with a code bound to it, its newborn package and a claim computed under
// it), its PhilHealth code kept where an older Hospital Information put it, and none of the rows
// the program installs. Started by this version (server::createSchema), it files claims: the case
// rate takes the next number with its code, package 1 is "no case rate", the one code is the
// profile's, the program's rows are there; the claim computed under package 1 keeps it.
TEST_P(SchemaUpgradeTest, AHospitalStartedWithoutTheSampleGetsItsCaseRateNumberedAndOneCodeAndTheProgramsRows)
{
    const struct {
        const char *what;
        const char *profileCode;  // NULL: the profile has no row
        const char *settingsCode; // tbMedHospital.HospitalCode
        const char *packageOne;   // the package numbered 1, "" none
        const char *code, *packageOfCode, *newborn;
    } cases[] = {
        {"the code kept in the settings only, the first case rate numbered 1", nullptr, "H99000111", "PNEUMONIA", "H99000111", "6", "6"},
        {"the code in both, the profile's read", "H11111111", "H22222222", "PNEUMONIA", "H11111111", "6", "6"},
        {"the sample's no-case-rate package 1 kept", "H11111111", "", "NONE", "H11111111", "1", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = TestDatabase::create(GetParam(), false);
        makeVersion1Database();
        run("CREATE TABLE Medicare.tbMedHospital (HospitalCode TEXT, NewBornPackageID TEXT, PCF " + QString(lite() ? "REAL" : "NUMERIC(18,2)") + ")");
        run("INSERT INTO Medicare..tbMedHospital (HospitalCode, NewBornPackageID) VALUES (?, '1')", {QString::fromLatin1(c.settingsCode)});
        run("CREATE TABLE Medicare.tbMedHospitalProfile (HospitalName TEXT, AccreditationNumber TEXT)");
        if (c.profileCode)
            run("INSERT INTO Medicare..tbMedHospitalProfile (HospitalName, AccreditationNumber) VALUES ('SAN ISIDRO', ?)", {QString::fromLatin1(c.profileCode)});
        run("CREATE TABLE Medicare.tbMedPackage (PackageID TEXT, Package TEXT, Amount " + QString(lite() ? "REAL" : "NUMERIC(18,2)") + ", PF " +
            QString(lite() ? "REAL" : "NUMERIC(18,2)") + ", PRIMARY KEY (PackageID))");
        const bool real = QLatin1String(c.packageOne) != QLatin1String("NONE");
        run("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Amount, PF) VALUES ('1', ?, ?, ?), ('5', 'UTI', 8000, 2400), ('5_A', 'OLD', 1, 1)",
            {QString::fromLatin1(c.packageOne), real ? 15000 : 0, real ? 4500 : 0});
        run("CREATE TABLE Medicare.tbMed_MedicalCaseRates (ICDCode TEXT, Description TEXT, PackageID TEXT, Status INTEGER)");
        run("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES ('J18.9', 'PNEUMONIA', '1', 1), "
            "('N39.0', 'UTI', '5', 1)");
        run("CREATE TABLE Medicare.tbMedActual (IDNum TEXT, PackageID TEXT)");
        run("INSERT INTO Medicare..tbMedActual (IDNum, PackageID) VALUES ('2500001', '1')");

        server::createSchema(conn());

        EXPECT_EQ(shared::storedHospitalCode(conn()), QString::fromLatin1(c.code));
        EXPECT_EQ(suite::readHospitalProfile(conn()).accreditation, QString::fromLatin1(c.code));
        EXPECT_EQ(texts("SELECT Package, Amount FROM Medicare..tbMedPackage WHERE PackageID = '1'").value(0).section('|', 0, 0), "NONE");
        EXPECT_EQ(texts("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9'"), QStringList{QString::fromLatin1(c.packageOfCode)});
        if (real)
            EXPECT_EQ(texts("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = '6'"), QStringList{"PNEUMONIA"});
        EXPECT_EQ(texts("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'N39.0'"), QStringList{"5"});
        EXPECT_EQ(texts("SELECT NewBornPackageID FROM Medicare..tbMedHospital"), QStringList{QString::fromLatin1(c.newborn)});
        EXPECT_EQ(texts("SELECT PackageID FROM Medicare..tbMedActual"), QStringList{"1"}) << "computed without a case rate, as it was";
        // The program's own rows, on a database made before they were installed.
        EXPECT_EQ(texts("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode").size(), 6);
        EXPECT_EQ(texts("SELECT Name FROM Medicare..tbmedtype WHERE code = 1"), QStringList{"SSS"});
        EXPECT_EQ(texts("SELECT TransNum, RefiledNum FROM Medicare..tbMedIndexNumber"), QStringList{"1|1"});
        EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
        // A second start changes nothing.
        const QStringList before = texts("SELECT PackageID, Package FROM Medicare..tbMedPackage ORDER BY PackageID");
        server::createSchema(conn());
        EXPECT_EQ(texts("SELECT PackageID, Package FROM Medicare..tbMedPackage ORDER BY PackageID"), before);
        EXPECT_EQ(texts("SELECT COUNT(*) FROM Medicare..tbMedIndexNumber"), QStringList{"1"});
    }
}

// The hospital settings row of the current forms is written into a database that has none, never
// over stored settings: a database of an earlier version with its settings row keeps every value
// at the upgrade (and gets no switch it did not have); one whose settings table is empty, or that
// has none, gets the row once; a second start, or a second workstation starting on it, writes
// nothing more, and a setting the system administrator changed stays changed.
TEST_P(SchemaUpgradeTest, TheHospitalSettingsAreWrittenOnceAndNeverOverStoredOnes)
{
    const struct {
        const char *what;
        bool table, row;   // the earlier version's tbMedHospital, and its row
        int slashing;      // isAllowSlashing after the upgrade
        int patientShare;  // isAllowPatientAutomaticCompute after the upgrade
        QDate acrForms;    // ACRFormsImplementationDate after the upgrade
        int switches;      // keyed switches after the upgrade
    } cases[] = {
        {"an earlier version's settings row, slashing off and its own date", true, true, 0, 0, QDate(2012, 3, 1), 0},
        {"an earlier version's empty settings table", true, false, 1, 1, QDate(2011, 9, 1), 2},
        {"an earlier version without the settings table", false, false, 1, 1, QDate(2011, 9, 1), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db_ = TestDatabase::create(GetParam(), false, true); // a database another workstation reaches
        makeVersion1Database();
        if (c.table)
            run("CREATE TABLE Medicare.tbMedHospital (HospitalCode TEXT, PCF " + QString(lite() ? "REAL" : "NUMERIC(18,2)") + ", isAllowSlashing INTEGER, " +
                "ACRFormsImplementationDate " + QString(lite() ? "TEXT" : "TIMESTAMP(0)") + ")");
        if (c.row)
            run("INSERT INTO Medicare..tbMedHospital (HospitalCode, PCF, isAllowSlashing, ACRFormsImplementationDate) VALUES ('H99000111', 40, 0, ?)",
                {QDateTime(QDate(2012, 3, 1), QTime(0, 0))});

        server::createSchema(conn());

        const auto settings = [&] {
            return texts("SELECT COALESCE(isAllowSlashing, 0), COALESCE(isAllowPatientAutomaticCompute, 0), COALESCE(isallowSplitCaserate, 0), "
                         "COALESCE(PCF, 0) FROM Medicare..tbMedHospital");
        };
        const QStringList upgraded = settings();
        ASSERT_EQ(upgraded.size(), 1) << "one settings row";
        EXPECT_EQ(upgraded[0].section('|', 0, 0).toInt(), c.slashing);
        EXPECT_EQ(upgraded[0].section('|', 1, 1).toInt(), c.patientShare);
        EXPECT_EQ(db::toDateTime(conn().scalar("SELECT ACRFormsImplementationDate FROM Medicare..tbMedHospital")).date(), c.acrForms);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSwitch").toInt(), c.switches);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Build_File..tbcoBuildFileSetting").toInt(), c.switches ? 1 : 0);
        // The administrator turns slashing off; another start and another workstation keep it.
        run("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
        server::createSchema(conn());
        server::createSchema(*db_->otherWorkstation());
        const QStringList after = settings();
        ASSERT_EQ(after.size(), 1) << "one settings row";
        EXPECT_EQ(after[0].section('|', 0, 0).toInt(), 0);
        EXPECT_EQ(after[0].section('|', 1, 3), upgraded[0].section('|', 1, 3));
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSwitch").toInt(), c.switches);
    }
}

// A database of the version before 14: the payment entry and the batch window stored a payment
// under a receipt as typed ("7005", "or7005 ") while they looked it up as the cashier spells it
// ("OR7005"; at site QELT "OR7005N"), and the doctors' dialog the doctors' payments. Started by
// this version, every payment and doctor's payment of a receipt the site's look-up finds is under
// its one number; a number it does not find, and an empty one, stay as stored.
TEST_P(SchemaUpgradeTest, AReceiptsPaymentsStoredUnderItsNumberAsTypedTakeItsOneNumber)
{
    const struct {
        const char *site;
        QStringList payments; // claim|receipt as stored, after the upgrade
        QStringList doctors;
    } cases[] = {
        {"SAMPLE",
         {"C1|OR7005", "C2|OR7005", "C3|OR7005", "C4|OR7005", "C5|9999", "C6|OR7005N", "C7|OR-X"},
         {"C1|OR7005", "C2|", "C3|9999", "C4|"}},
        {"QELT",
         {"C1|OR7005N", "C2|OR7005N", "C3|OR7005N", "C4|OR7005N", "C5|9999", "C6|OR7005N", "C7|OR-X"},
         {"C1|OR7005N", "C2|", "C3|9999", "C4|"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.site);
        db_ = TestDatabase::create(GetParam(), true);
        run("INSERT INTO Patient_Data..tbHospitalInfo (Company, ClientName) VALUES ('SAMPLE HOSPITAL', ?)", {QString::fromLatin1(c.site)});
        // The cashier's receipts: at QELT the cheque's "N" receipt.
        run("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES "
            "('OR7005', 'PH', 'PHIC', 14851.75, 0), ('OR7005N', 'PH', 'PHIC', 0, 14851.75), ('OR-X', 'PH', 'PHIC', 10, 10)");
        // As the earlier version stored them.
        run("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount) VALUES ('C1', 1, '7005', 100), ('C2', 1, 'or7005 ', 200), "
            "('C3', 1, 'OR7005', 300), ('C4', 1, ' 7005', 400), ('C5', 1, '9999', 500), ('C6', 1, 'OR7005N', 600), ('C7', 1, 'OR-X', 700)");
        run("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, ornumber, Payment) VALUES ('C1', 'D1', '7005', 50), ('C2', 'D1', NULL, 0), "
            "('C3', 'D1', '9999', 60), ('C4', 'D1', '', 0)");
        const auto stored = [this] {
            return std::pair{texts("SELECT IDNum, ORNumber FROM Medicare..tbMedPayment ORDER BY IDNum"),
                             texts("SELECT IDNum, COALESCE(ornumber, '') FROM Medicare..tbMedDoctors ORDER BY IDNum")};
        };
        for (int start = 0; start < 2; ++start) { // a second start changes nothing
            run("UPDATE Medicare..tbSchemaVersion SET Version = 13");
            schema::ensure(conn());
            EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
            EXPECT_EQ(stored().first, c.payments);
            EXPECT_EQ(stored().second, c.doctors);
        }
        // Every amount stays with its payment.
        EXPECT_EQ(centavos("SELECT SUM(Amount) FROM Medicare..tbMedPayment"), 280000);
    }
}

// What was bought or done outside, kept by an earlier version in the current screen's two boxes
// (the computation's row, tbMedActual.DrugsOutside and LabOutside) beside claim form 2's row e,
// has one home after the upgrade: row e, with its examinations part beside it. A row e left
// empty takes the two boxes (the patient's all of it); a row e of its own keeps its amounts, with
// as much examinations as the box said, never more than row e; a claim without claim form 2's row
// gets one holding row e alone. A second start changes nothing.
TEST_P(SchemaUpgradeTest, WhatWasBoughtOutsideMovesIntoRowEWithItsExaminationsPart)
{
    db_ = TestDatabase::create(GetParam(), true);
    // claim | row e actual, PhilHealth, patient as stored | the two boxes
    run("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside, MedOutside, PatientOutside) VALUES ('C1', 0, 0, 0), ('C2', 1200, 1000, 200), "
        "('C3', 300, 0, 300), ('C4', 156.06, 56.06, 100)");
    run("INSERT INTO Medicare..tbMedActual (IDNum, DrugsOutside, LabOutside) VALUES ('C1', 800, 400.50), ('C2', 800, 400), ('C3', 100, 500), "
        "('C4', 0, 0), ('C5', 250, 50)");
    const QStringList after{"C1|1200.5|0|1200.5|400.5", "C2|1200|1000|200|400", "C3|300|0|300|300", "C4|156.06|56.06|100|0", "C5|300|0|300|50"};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the upgrade" : "a second start");
        run("UPDATE Medicare..tbSchemaVersion SET Version = 15");
        schema::ensure(conn());
        EXPECT_EQ(schema::recordedVersion(conn()), schema::kSchemaVersion);
        QStringList stored;
        for (const QVariantList &r : conn().open("SELECT IDNum, ActualOutside, MedOutside, PatientOutside, LabOutside FROM Medicare..tbMedClaim ORDER BY IDNum").rows())
            stored << QStringList{db::valueText(r[0]), shared::Money::fromVariant(r[1]).plainText(), shared::Money::fromVariant(r[2]).plainText(),
                                  shared::Money::fromVariant(r[3]).plainText(), shared::Money::fromVariant(r[4]).plainText()}
                          .join('|');
        EXPECT_EQ(stored, after);
        // the computation's two parts follow row e
        QStringList parts;
        for (const QVariantList &r : conn().open("SELECT IDNum, DrugsOutside, LabOutside FROM Medicare..tbMedActual ORDER BY IDNum").rows())
            parts << QStringList{db::valueText(r[0]), shared::Money::fromVariant(r[1]).plainText(), shared::Money::fromVariant(r[2]).plainText()}.join('|');
        EXPECT_EQ(parts, (QStringList{"C1|800|400.5", "C2|800|400", "C3|0|300", "C4|156.06|0", "C5|250|50"})) << "C5's row e made from its boxes";
    }
}

INSTANTIATE_TEST_SUITE_P(Db, SchemaUpgradeTest, ::testing::ValuesIn(testing_support::allBackends()), testing_support::backendName);

} // namespace

