// Member records as an earlier version stored them (a number under several forms), upgraded on
// both backends: no record is lost or mixed with another, and each claim reads back the member it
// was filed with on every road that shows him (claim form 2's load and save, claim form 1's load
// and look-up, the printed claim form 1 and claim signature form, each PIN's digits in its boxes);
// the first administrator to sign in after the upgrade is told the records kept apart, nobody
// before him.
#include "TestPaths.h"
#include "admin/records/DeleteMemberLogic.h"
#include "claims/entry/form1/Form1Logic.h"
#include "platform/db/Schema.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportLoad.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "startup/UpgradeNotice.h"
#include "shared/Session.h"
#include "admin/records/MembersToReconcile.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/UserAccount.h"
#include "support/PrintedTexts.h"
#include "support/ProgramReportFolder.h"
#include "support/ProgramState.h"
#include "support/WindowFit.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {


// A member row: number|last|first|middle|street|birth date|employer|hospital number.
QStringList fields(const char *row) { return QString::fromLatin1(row).split(QLatin1Char('|')); }

// One number's rows as the earlier version stored them, the rows after the upgrade, and its claims
// with the number each is stored under after it and the member's first name each shows; a
// dependent's claim names the relationship and the patient's own number as claim form 1 of the
// earlier version kept it in the patient master.
struct Case {
    const char *what;
    QStringList before, after;
    struct Claim {
        const char *id, *storedAs, *numberAfter, *firstName;
        const char *relationship = "", *ownNumber = nullptr;
    };
    QVector<Claim> claims;
};

const Case kCases[] = {
    {"two forms that agree",
     {"19-089912345-0|REYES|ANA|C|2 LUNA ST.|1980-01-02|EMP-0001|H100", "190899123450|REYES|ANA|C|2 LUNA ST.|1980-01-02|EMP-0001|H100"},
     {"19-089912345-0|REYES|ANA|C|2 LUNA ST.|1980-01-02|EMP-0001|H100"},
     {{"2300100", "190899123450", "19-089912345-0", "ANA"}}},
    {"the 2-9-1 row blank where the other holds values",
     {"19-081112223-3|SANTOS|JUAN|||||", "190811122233|SANTOS|JUAN|R|8 ROSAL ST.|1970-05-06|EMP-0003|H101"},
     {"19-081112223-3|SANTOS|JUAN|R|8 ROSAL ST.|1970-05-06|EMP-0003|H101"},
     {{"2300200", "190811122233", "19-081112223-3", "JUAN"}, {"2300201", "19-081112223-3", "19-081112223-3", "JUAN"}}},
    {"two forms with different records",
     {"19-076543210-8|TORRES|ELMER|SALAZAR|12 QUEZON ST.|1972-03-27|EMP-0002|H102", "190765432108|TORRES|ELMO|SALAS|44 RIZAL AVE.|1973-04-28|EMP-0009|H103"},
     {"19-076543210-8|TORRES|ELMER|SALAZAR|12 QUEZON ST.|1972-03-27|EMP-0002|H102", "190765432108|TORRES|ELMO|SALAS|44 RIZAL AVE.|1973-04-28|EMP-0009|H103"},
     {{"2300300", "19-076543210-8", "19-076543210-8", "ELMER"}, {"2300301", "190765432108", "190765432108", "ELMO"}}},
    {"three forms: a blank row, the record it belongs to, another record",
     {"19-055566677-1|DIZON|ROSA||||", "190555666771|DIZON|ROSA|M|7 MABINI ST.|1985-07-08|EMP-0001|H104",
      "1905-5566-6771|DIZON|ROSITA|M|9 LUNA ST.|1986-08-09|EMP-0002|H105"},
     {"1905-5566-6771|DIZON|ROSITA|M|9 LUNA ST.|1986-08-09|EMP-0002|H105", "19-055566677-1|DIZON|ROSA|M|7 MABINI ST.|1985-07-08|EMP-0001|H104"},
     {{"2300400", "19-055566677-1", "19-055566677-1", "ROSA"},
      {"2300401", "190555666771", "19-055566677-1", "ROSA"},
      {"2300402", "1905-5566-6771", "1905-5566-6771", "ROSITA"}}},
    {"no row in the 2-9-1 form, two records",
     {"190812345676|GARCIA|MARIE||5 ILANG ST.|1990-01-01|EMP-0004|H106", "1908-1234-5676|GARCIA|MARIA|T|6 BAGO ST.|1991-02-02|EMP-0005|H107"},
     {"190812345676|GARCIA|MARIE||5 ILANG ST.|1990-01-01|EMP-0004|H106", "19-081234567-6|GARCIA|MARIA|T|6 BAGO ST.|1991-02-02|EMP-0005|H107"},
     {{"2300500", "190812345676", "190812345676", "MARIE"},
      {"2300501", "1908-1234-5676", "19-081234567-6", "MARIA"},
      {"2300502", "1908 1234 5676", "19-081234567-6", "MARIA"}}},
    {"a blank before the 2-9-1 form, two records",
     {"19-051234567-3|DELA CRUZ|JUAN|P|1 ILOG ST.|1960-01-01|EMP-0001|H108", " 19-051234567-3|BLANCO|LEA|M|3 BUROL ST.|1962-02-02|EMP-0002|H109"},
     {"19-051234567-3|DELA CRUZ|JUAN|P|1 ILOG ST.|1960-01-01|EMP-0001|H108", " 19-051234567-3|BLANCO|LEA|M|3 BUROL ST.|1962-02-02|EMP-0002|H109"},
     {{"2300600", " 19-051234567-3", " 19-051234567-3", "LEA"}, {"2300601", "19-051234567-3", "19-051234567-3", "JUAN"}}},
    {"fullwidth digits and dashes, as an input method typed them",
     {"\uFF11\uFF19\uFF0D\uFF10\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF0D\uFF14|AQUINO|NENA|R|4 DAMO ST.|1975-03-03|EMP-0001|H110"},
     {"19-088888888-4|AQUINO|NENA|R|4 DAMO ST.|1975-03-03|EMP-0001|H110"},
     {{"2300700", "\uFF11\uFF19\uFF0D\uFF10\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF18\uFF0D\uFF14", "19-088888888-4", "NENA"}}},
    {"fullwidth digits and dashes beside another record, a dependent's own number after a blank",
     {"\uFF11\uFF19\uFF0D\uFF10\uFF14\uFF14\uFF14\uFF15\uFF15\uFF15\uFF16\uFF16\uFF0D\uFF17|PASCUAL|LINA|B|5 ILOG ST.|1978-04-04|EMP-0001|H111",
      "19-044455566-7|PASCUAL|LITO|C|6 BUROL ST.|1977-05-05|EMP-0002|H112"},
     {"\uFF11\uFF19\uFF0D\uFF10\uFF14\uFF14\uFF14\uFF15\uFF15\uFF15\uFF16\uFF16\uFF0D\uFF17|PASCUAL|LINA|B|5 ILOG ST.|1978-04-04|EMP-0001|H111",
      "19-044455566-7|PASCUAL|LITO|C|6 BUROL ST.|1977-05-05|EMP-0002|H112"},
     {{"2300800", "\uFF11\uFF19\uFF0D\uFF10\uFF14\uFF14\uFF14\uFF15\uFF15\uFF15\uFF16\uFF16\uFF0D\uFF17",
       "\uFF11\uFF19\uFF0D\uFF10\uFF14\uFF14\uFF14\uFF15\uFF15\uFF15\uFF16\uFF16\uFF0D\uFF17", "LINA", "C", " 02-012345678-9"},
      {"2300801", "19-044455566-7", "19-044455566-7", "LITO", "S", "\uFF10\uFF12\uFF0D\uFF10\uFF18\uFF17\uFF16\uFF15\uFF14\uFF13\uFF12\uFF11\uFF0D\uFF10"}}},
};

// The texts a printed form draws in the boxes of a comb of `cells` boxes, one character a box.
QStringList inBoxes(const report::Document &doc, int cells)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && op.comb == cells && op.fromData && !op.text.isEmpty())
                out << op.text;
    return out;
}

class UpgradedMembersTest : public testing_support::ProgramStateTest {
protected:
    QStringList members()
    {
        QStringList out;
        const db::Recordset rs = conn().open("SELECT MemberNumber, LastName, FirstName, MiddleName, Street, BirthDate, EmployerNum, HospNum "
                                             "FROM Medicare..tbMedMember ORDER BY LastName, FirstName, MemberNumber");
        for (int r = 0; r < rs.RecordCount(); ++r) {
            const QDateTime born = db::toDateTime(rs.valueAt(r, 5));
            out << QStringList{db::valueText(rs.valueAt(r, 0)),  db::valueText(rs.valueAt(r, 1)), db::valueText(rs.valueAt(r, 2)),
                               db::valueText(rs.valueAt(r, 3)),  db::valueText(rs.valueAt(r, 4)),
                               born.isValid() ? born.date().toString(Qt::ISODate) : QString(), db::valueText(rs.valueAt(r, 6)),
                               db::valueText(rs.valueAt(r, 7))}
                       .join(QLatin1Char('|'));
        }
        return out;
    }
    QString stored(const char *table, const QString &id)
    {
        return conn().scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}).toString();
    }
    // The database as the earlier version left it: its member rows, and claims naming them.
    void storeAsEarlierVersion()
    {
        for (const Case &k : kCases) {
            for (const QString &row : k.before) {
                const QStringList f = row.split(QLatin1Char('|'));
                const QDate born = QDate::fromString(f.value(5), Qt::ISODate);
                conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, BirthDate, "
                               "EmployerNum, HospNum) VALUES (?, '1', ?, ?, ?, ?, ?, ?, ?)",
                               {f[0], f[1], f[2], f[3], f[4], born.isValid() ? QVariant(QDateTime(born, QTime(0, 0))) : QVariant(), f.value(6),
                                f.value(7)});
            }
            for (const Case::Claim &c : k.claims) {
                conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberNumber, MemberType, AdmDate, Relationship) "
                               "VALUES (?, ?, 'PATIENT', ?, ?, '1', ?, ?)",
                               {c.id, QStringLiteral("P") + c.id, c.id, c.storedAs, QDateTime(QDate(2023, 6, 1), QTime(8, 0)), c.relationship});
                if (c.ownNumber)
                    conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, Own_PHICMemberNumber) VALUES (?, 'PATIENT', ?, ?)",
                                   {QStringLiteral("P") + c.id, c.id, QString::fromUtf8(c.ownNumber)});
                conn().execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, ?)", {c.id, c.storedAs});
                conn().execute("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, ?, ?)", {c.id, c.storedAs, c.relationship});
            }
        }
        conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 11");
    }
    // A user with the administrator's right, signed in; the upgrade's notices are his to read.
    suite::UserAccount &administrator()
    {
        suite::UserInfo admin;
        admin.EmployeeID = QStringLiteral("ADMIN01");
        admin.DepartmentID = QStringLiteral("8");
        admin.Rights = QStringLiteral("AS");
        admin.UserSettings = true;
        administrator_ = std::make_unique<suite::UserAccount>(&conn());
        administrator_->signInAs(admin);
        return *administrator_;
    }
    std::unique_ptr<suite::UserAccount> administrator_;
    QString index() const
    {
        return GetParam() == db::Backend::SQLite ? QStringLiteral("Medicare.ux_tbmeddiagnosis_idnum_diagid")
                                                 : QStringLiteral("medicare.ux_tbmeddiagnosis_idnum_diagid");
    }
};

TEST_P(UpgradedMembersTest, EveryRecordStaysWholeAndEachClaimShowsItsOwnMember)
{
    const testing_support::ProgramReportFolder folder;
    storeAsEarlierVersion();
    const QStringList asStored = members();

    // Killed part-way: a key the end of the upgrade makes fails on rows no step cleans, and nothing
    // of the upgrade is kept.
    conn().execute("DROP INDEX " + index());
    conn().execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('X', '1', 'A'), ('X', '1', 'B')");
    EXPECT_THROW(db::schema::ensure(conn()), db::Error);
    EXPECT_EQ(db::schema::recordedVersion(conn()), 11);
    EXPECT_EQ(members(), asStored);
    EXPECT_EQ(stored("tbMedPatient", "2300401"), "190555666771");
    conn().execute("DELETE FROM Medicare..tbMedDiagnosis WHERE IDNum = 'X'");

    db::schema::ensure(conn());
    EXPECT_EQ(db::schema::recordedVersion(conn()), db::schema::kSchemaVersion);
    QStringList after;
    for (const Case &k : kCases)
        after += k.after;
    std::sort(after.begin(), after.end(), [](const QString &a, const QString &b) {
        return a.section('|', 1, 2) + '|' + a.section('|', 0, 0) < b.section('|', 1, 2) + '|' + b.section('|', 0, 0);
    });
    EXPECT_EQ(members(), after);

    const auto checkClaims = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const Case &k : kCases) {
            SCOPED_TRACE(k.what);
            for (const Case::Claim &c : k.claims) {
                SCOPED_TRACE(c.id);
                const QString id = QString::fromLatin1(c.id), first = QString::fromLatin1(c.firstName);
                for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship"})
                    EXPECT_EQ(stored(table, id), QString::fromUtf8(c.numberAfter)) << table;
                // Claim form 2's load.
                suite::ClaimLibrary claim(&conn());
                ASSERT_TRUE(claim.Open(id));
                EXPECT_EQ(claim.Member.FirstName, first);
                EXPECT_EQ(claim.Member.MemberNumber, QString::fromUtf8(c.numberAfter));
                // Claim form 1's load, and its look-up of the number it shows.
                const auto form1 = claims::form1::loadMemberInformation(conn(), id, QStringLiteral("P") + id);
                ASSERT_TRUE(form1.has_value());
                EXPECT_EQ(form1->firstName, first);
                const auto lookedUp = claims::form1::lookUpMember(conn(), form1->memberNumber);
                ASSERT_TRUE(lookedUp.has_value());
                EXPECT_EQ(lookedUp->firstName, first);
                EXPECT_EQ(lookedUp->memberNumber, QString::fromUtf8(c.numberAfter));
                // The printed forms, through the report window's own load: claim form 1 prints the
                // member's number 2-9-1 in its fourteen boxes, the claim signature form (complete on
                // plain paper, and on the pre-printed stock) the number's twelve digits in its
                // twelve, a dependent's own number in the boxes below; each box one character (no
                // blank in the first, no check digit pushed out of the last).
                const QString pin = suite::memberNumberAsStored(QString::fromUtf8(c.numberAfter));
                const QString digits = QString(pin).remove(QLatin1Char('-'));
                QStringList signatureBoxes{digits};
                if (c.ownNumber)
                    signatureBoxes << suite::memberNumberAsStored(QString::fromUtf8(c.ownNumber)).remove(QLatin1Char('-'));
                ASSERT_EQ(digits.size(), 12);
                struct Print {
                    int code, type, cells;
                    QStringList boxes;
                } prints[] = {{91, 2, 14, {pin}}, {86, 2, 12, signatureBoxes}, {86, 5, 12, signatureBoxes}};
                for (const Print &p : prints) {
                    SCOPED_TRACE(testing::Message() << "report code " << p.code << ", variant " << p.type);
                    reports::ReportRequest request;
                    request.WhatReport = p.code;
                    request.ReportType = p.type;
                    request.IdNum = id;
                    request.UserID = QStringLiteral("CLERK01");
                    request.DocCount1 = 1;
                    request.DocCount2 = 2;
                    request.DocCount3 = 3;
                    reports::LoadedReport printed = reports::openRequestedReport(request, conn());
                    reports::pointTablesAtDatabase(printed);
                    const report::Document &doc = printed.report->document();
                    const QStringList items = testing_support::printedTexts(doc);
                    const QString texts = items.join(QLatin1Char('|'));
                    EXPECT_TRUE(p.code == 91 ? texts.contains(QLatin1Char(' ') + first) : items.contains(first)) << texts.toStdString();
                    EXPECT_EQ(inBoxes(doc, p.cells), p.boxes);
                    for (const QString &finding : testing_support::layoutFindings(doc))
                        for (const QString &inABox : p.boxes)
                            EXPECT_FALSE(finding.contains(inABox.left(5))) << finding.toStdString();
                }
            }
        }
    };
    checkClaims("after the upgrade");

    // An unedited save of claim form 2 keeps every claim's member and every record.
    for (const Case &k : kCases)
        for (const Case::Claim &c : k.claims) {
            suite::ClaimLibrary claim(&conn());
            ASSERT_TRUE(claim.Open(QString::fromLatin1(c.id)));
            claim.Save();
        }
    EXPECT_EQ(members(), after);
    checkClaims("after an unedited save");

    // A second run (a killed program started again) changes nothing.
    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 11");
    db::schema::ensure(conn());
    EXPECT_EQ(members(), after);
    checkClaims("after a second run");
}

// The first administrator to sign in after the upgrade is told each pair kept apart, with the
// claims of each, once (nothing at the opening, before anyone signs in); the records
// kept apart are reconciled on the program's own roads: a claim retyped with the other member's
// number takes him, and a member no claim names can then be deleted.
TEST_P(UpgradedMembersTest, TheAdministratorIsToldThePairsOnceAndEachCanBeReconciled)
{
    storeAsEarlierVersion();
    {
        ui::ScriptedPrompt prompt;
        db::schema::ensure(conn());
        EXPECT_EQ(prompt.texts(), QStringList{}) << "shown before anyone signed in";
        startup::tellUpgradeNotices(conn(), administrator());
        ASSERT_EQ(prompt.texts().size(), 1);
        const QString told = prompt.texts().first();
        for (const char *pair : {"19-076543210-8  TORRES, ELMER SALAZAR, claims 2300300\n190765432108  TORRES, ELMO SALAS, claims 2300301",
                                 "19-055566677-1  DIZON, ROSA M, claims 2300400, 2300401\n1905-5566-6771  DIZON, ROSITA M, claims 2300402",
                                 "19-081234567-6  GARCIA, MARIA T, claims 2300501, 2300502\n190812345676  GARCIA, MARIE, claims 2300500"})
            EXPECT_TRUE(told.contains(QString::fromLatin1(pair))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("REYES")) || told.contains(QStringLiteral("SANTOS"))) << told.toStdString();
        // The next administrator's sign-in says nothing: the notice was his.
        startup::tellUpgradeNotices(conn(), administrator());
        EXPECT_EQ(prompt.texts().size(), 1);
    }

    // GARCIA MARIE is named by claim 2300500: she is kept, and GARCIA MARIA too.
    shared::session().UserValidated = true; // as signed in, no access code asked
    ui::ScriptedPrompt prompt;
    admin::DeleteMemberLogic deletion(conn(), true);
    for (const char *number : {"190812345676", "19-081234567-6"}) {
        EXPECT_FALSE(deletion.remove(QString::fromLatin1(number), QString()));
        EXPECT_TRUE(prompt.texts().value(0).startsWith("This PhilHealth member is named on claims and cannot be deleted.\n\nThe number \""))
            << prompt.texts().join('|').toStdString();
        prompt.clear();
    }
    // The administrator decides the claim is MARIA's: her number typed on its claim form 2.
    suite::ClaimLibrary claim(&conn());
    ASSERT_TRUE(claim.Open(QStringLiteral("2300500")));
    ASSERT_TRUE(claim.Member.Open(QStringLiteral("19-081234567-6")));
    claim.Save();
    for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship"})
        EXPECT_EQ(stored(table, "2300500"), "19-081234567-6") << table;
    ASSERT_TRUE(claim.Open(QStringLiteral("2300500")));
    EXPECT_EQ(claim.Member.FirstName, "MARIA");
    // No claim names MARIE now: she can be deleted.
    prompt.answer(ui::Prompt::Answer::Yes);
    EXPECT_TRUE(deletion.remove(QStringLiteral("190812345676"), QString())) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = '190812345676'").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT FirstName FROM Medicare..tbMedMember WHERE MemberNumber = '19-081234567-6'").toString(), "MARIA");
    // MARIA is named by her claims still.
    prompt.clear();
    EXPECT_FALSE(deletion.remove(QStringLiteral("19-081234567-6"), QString()));
}

// With many pairs kept apart, the start's notice fits the smallest screen with its advice and its
// OK button: it names a few pairs and sends the administrator to the list that names every one.
TEST_P(UpgradedMembersTest, TheNoticeOfManyPairsFitsTheScreenWithItsAdviceAndOkButton)
{
    constexpr int kPairs = 40;
    for (int i = 0; i < kPairs; ++i) {
        const QString digits = QStringLiteral("1907%1").arg(i, 8, 10, QLatin1Char('0'));
        const QString twoNineOne = suite::memberNumberAsStored(digits);
        for (const auto &[number, first] : {std::pair{twoNineOne, QStringLiteral("ELMER")}, std::pair{digits, QStringLiteral("ELMO")}})
            conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName) VALUES (?, '1', 'TORRES', ?)",
                           {number, first});
        for (int claim = 0; claim < 8; ++claim) {
            const QString id = QStringLiteral("24%1%2").arg(i, 2, 10, QLatin1Char('0')).arg(claim, 3, 10, QLatin1Char('0'));
            conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberNumber, MemberType) VALUES (?, 'H1', ?, '1')",
                           {id, claim % 2 ? twoNineOne : digits});
        }
    }
    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = 11");
    db::schema::ensure(conn());
    ASSERT_EQ(suite::membersKeptApart(conn()).size(), kPairs);

    QString told;
    bool looked = false;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &request) {
        told = request.text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            looked = true;
            const QRect screen(0, 0, testing_support::kSmallScreenWidth, testing_support::kSmallScreenHeight - 40);
            const QRect frame = box->frameGeometry();
            EXPECT_LE(frame.height(), testing_support::smallScreenRoom().height()) << frame.height();
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            ASSERT_TRUE(ok);
            EXPECT_TRUE(ok->isVisible());
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()))) << "the OK button is off the screen";
            ok->click();
        });
        return ui::Prompt::showDialog(request);
    });
    startup::tellUpgradeNotices(conn(), administrator());
    ui::Prompt::setResponder({});
    EXPECT_TRUE(looked) << "the notice was not shown";
    EXPECT_TRUE(told.contains(QStringLiteral("and %1 more numbers, which Data Entry > Delete Member > Members to Reconcile lists with these.").arg(kPairs - 5)))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(admin::membersToReconcileAdvice())) << told.toStdString();
}

INSTANTIATE_DB_TEST(UpgradedMembersTest);

} // namespace
