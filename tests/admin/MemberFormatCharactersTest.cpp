// Member numbers the last release stored with invisible format characters (a byte-order mark, a
// zero-width space, soft hyphens, a word joiner, zero-width (non-)joiners, a direction mark, a tag),
// beside another record under the number's 2-9-1 form, upgraded on both backends: such a character
// is read as the blank it stands for, so the two forms are one member's where the records agree,
// and are kept apart and listed to reconcile where they do not. Each claim shows its own member
// (PostgreSQL's client library drops a byte-order mark that opens a text: that form is kept with a
// blank instead), Delete Member refuses a member while his claims name him, and the upgrade run
// again changes nothing.
#include "admin/records/DeleteMemberLogic.h"
#include "platform/db/Digits.h"
#include "platform/db/Schema.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"
#include "support/ProgramState.h"
#include "support/TableSnapshot.h"

#include <functional>

namespace {

const QString kBom(QChar(0xFEFF));

struct Case {
    const char *what;
    QString elmo;       // ELMO's number as stored, beside ELMER under the 2-9-1 form of its digits
    bool agrees;        // ELMER's record says the same as ELMO's (one member)
    QString elmoAfter;  // where ELMO is kept after the upgrade
    QString lea = {};   // a third record (LEA) kept apart under this form before the upgrade
};

QString twoNineOne(const QString &d) { return d.left(2) + '-' + d.mid(2, 9) + '-' + d.mid(11); }

// The schema version before the upgrade that reads format characters as blanks, found by what the
// step does rather than by its number.
int versionBeforeTheStep()
{
    for (const db::schema::UpgradeStep &s : db::schema::upgradeSteps())
        if (QLatin1String(s.what).startsWith(QLatin1String("invisible format characters in member numbers")))
            return s.version - 1;
    ADD_FAILURE() << "no upgrade step reads format characters as blanks";
    return db::schema::kSchemaVersion;
}

std::vector<Case> cases()
{
    std::vector<Case> out;
    int n = 0;
    const auto add = [&](const char *what, const std::function<QString(const QString &)> &form, bool agrees, const QString &after = {},
                         const QString &lea = {}) {
        const QString d = QStringLiteral("19076541%1").arg(n++, 4, 10, QLatin1Char('0'));
        out.push_back({what, form(d), agrees, after.isNull() ? (agrees ? twoNineOne(d) : form(d)) : after.arg(twoNineOne(d)),
                       lea.isNull() ? QString() : lea.arg(twoNineOne(d))});
    };
    for (const bool agrees : {true, false}) {
        add("a byte-order mark before the 2-9-1 form", [](const QString &d) { return kBom + twoNineOne(d); }, agrees, agrees ? QString() : QStringLiteral(" %1"));
        add("a zero-width space inside", [](const QString &d) { return d.left(2) + '-' + d.mid(2, 4) + QChar(0x200B) + d.mid(6, 5) + '-' + d.mid(11); }, agrees);
        add("soft hyphens for its dashes", [](const QString &d) { return d.left(2) + QChar(0x00AD) + d.mid(2, 9) + QChar(0x00AD) + d.mid(11); }, agrees);
        add("word joiners around its digits", [](const QString &d) { return QChar(0x2060) + d + QChar(0x2060); }, agrees);
        add("zero-width joiners inside its digits", [](const QString &d) { return d.left(4) + QChar(0x200C) + d.mid(4, 4) + QChar(0x200D) + d.mid(8); }, agrees);
        add("a direction mark before the 2-9-1 form", [](const QString &d) { return QChar(0x200E) + twoNineOne(d); }, agrees);
        add("a tag after the 2-9-1 form", [](const QString &d) { return twoNineOne(d) + QString::fromUcs4(U"\U000E007F"); }, agrees);
    }
    // The form a byte-order mark becomes is taken by a third record: one more blank.
    add("a byte-order mark, its blank form another member's", [](const QString &d) { return kBom + twoNineOne(d); }, false, QStringLiteral("  %1"),
        QStringLiteral(" %1"));
    return out;
}

class MemberFormatCharactersTest : public testing_support::ProgramStateTest {
protected:
    QString digitsOf(const Case &k) { return shared::numberDigits(k.elmoAfter); }
    QString claimOf(const Case &k, const char *who) { return QString::fromLatin1(who) + digitsOf(k).right(4); }

    // The rows as the last release stored them: the members, and a claim of each (claim form 2,
    // claim form 1, the relationship) under his number as stored.
    void storeAsLastRelease(const std::vector<Case> &all)
    {
        auto &c = conn();
        const bool lite = GetParam() == db::Backend::SQLite;
        // A bound value loses a byte-order mark that opens it (SQLite's binding drops it): such a
        // number is written with the database's own character.
        const auto value = [&](const QString &number) {
            return number.startsWith(kBom) ? QStringLiteral("%1 || ?").arg(lite ? QStringLiteral("char(65279)") : QStringLiteral("chr(65279)"))
                                           : QStringLiteral("?");
        };
        const auto bound = [&](const QString &number) { return number.startsWith(kBom) ? number.mid(1) : number; };
        const auto member = [&](const QString &number, const char *first, const char *street) {
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, Street) VALUES (%1, '1', 'TORRES', ?, ?)")
                          .arg(value(number)),
                      {bound(number), first, street});
        };
        const auto claim = [&](const QString &id, const QString &number) {
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, MemberNumber) VALUES (?, 'H1', 'PATIENT', %1)").arg(value(number)),
                      {id, bound(number)});
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, %1)").arg(value(number)), {id, bound(number)});
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES (?, %1, 'M')").arg(value(number)),
                      {id, bound(number)});
        };
        for (const Case &k : all) {
            member(k.elmo, "ELMO", "44 RIZAL AVE.");
            member(twoNineOne(digitsOf(k)), k.agrees ? "ELMO" : "ELMER", k.agrees ? "44 RIZAL AVE." : "12 QUEZON ST.");
            claim(claimOf(k, "E"), k.elmo);
            if (!k.lea.isEmpty()) {
                member(k.lea, "LEA", "3 BUROL ST.");
                claim(claimOf(k, "L"), k.lea);
            }
        }
        ASSERT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE substr(MemberNumber, 1, 1) = %1")
                               .arg(lite ? QStringLiteral("char(65279)") : QStringLiteral("chr(65279)")))
                      .toInt(),
                  3);
        // Its digits key kept every format character; its SQLite files had no triggers of their own.
        for (const char *table : {"tbMedMember", "tbMedPatient", "tbMedForm1"}) {
            const QString name = QString::fromLatin1(table).toLower() + QStringLiteral("_memberdigits");
            if (lite) {
                c.execute(QStringLiteral("DROP TRIGGER Medicare.empty_%1_insert").arg(name));
                c.execute(QStringLiteral("DROP TRIGGER Medicare.empty_%1_update").arg(name));
                c.execute(QStringLiteral("DROP INDEX Medicare.ix_%1_unkept").arg(name));
            } else {
                c.execute(QStringLiteral("ALTER TABLE medicare.%1 DISABLE TRIGGER keep_%2").arg(QLatin1String(table), name));
            }
            const db::Recordset rs = c.open(QStringLiteral("SELECT DISTINCT 'x' || MemberNumber FROM Medicare..%1").arg(QLatin1String(table)));
            for (const QVariantList &r : rs.rows()) {
                const QString number = db::valueText(r[0]).mid(1);
                c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberDigits = ? WHERE 'x' || MemberNumber = ?").arg(QLatin1String(table)),
                          {lastReleaseKey(number), QLatin1Char('x') + number});
            }
            if (!lite)
                c.execute(QStringLiteral("ALTER TABLE medicare.%1 ENABLE TRIGGER keep_%2").arg(QLatin1String(table), name));
        }
        c.execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {versionBeforeTheStep()});
    }
    // The digits key as the last release gave it: the number without its dashes and blanks, its
    // format characters kept.
    static QString lastReleaseKey(const QString &number)
    {
        QString out;
        for (const QChar ch : shared::asciiDigits(number))
            if (ch != u'-' && ch != u'/' && !ch.isSpace() && ch.category() != QChar::Punctuation_Dash)
                out += ch;
        return out;
    }
    QStringList held(const QString &id)
    {
        QStringList out;
        for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship"})
            out << conn().scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}).toString();
        return out;
    }
    // The member rows under the case's digits: "number|first name", in the order of the numbers.
    QStringList records(const Case &k)
    {
        QStringList out;
        const db::Recordset rs = conn().open("SELECT MemberNumber, FirstName FROM Medicare..tbMedMember WHERE MemberDigits = ?", {digitsOf(k)});
        for (const QVariantList &r : rs.rows())
            out << db::valueText(r[0]) + '|' + db::valueText(r[1]);
        out.sort();
        return out;
    }
};

TEST_P(MemberFormatCharactersTest, EachFormIsOneMembersOrKeptApartAndListedAndEachClaimShowsItsOwnMember)
{
    const std::vector<Case> all = cases();
    storeAsLastRelease(all);
    db::schema::ensure(conn());
    // The upgrade run again (a start killed before it recorded its version) changes nothing it did.
    const testing_support::SnapshotIgnore version{{QStringLiteral("Medicare..tbSchemaVersion")}, {}};
    const testing_support::TableSnapshot upgraded = testing_support::snapshotTables(conn());
    conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {versionBeforeTheStep()});
    db::schema::ensure(conn());
    EXPECT_EQ(testing_support::diffTables(upgraded, testing_support::snapshotTables(conn()), version), QStringList{});

    const QVector<suite::MemberKeptApart> pairs = suite::membersKeptApart(conn());
    admin::DeleteMemberLogic deletion(conn(), true);
    deletion.validate = [](const QString &) { return true; };
    for (const Case &k : all) {
        SCOPED_TRACE(std::string(k.what) + (k.agrees ? ", one member" : ", two members"));
        const QString digits = digitsOf(k), elmer = twoNineOne(digits);
        // The database's key of each form is the program's, the format characters read as blanks.
        EXPECT_EQ(conn().scalar("SELECT NumberDigits(?)", {k.elmo}).toString(), digits);
        EXPECT_EQ(shared::numberDigits(k.elmo), digits);
        EXPECT_TRUE(suite::isCompleteMemberNumber(k.elmo));
        EXPECT_EQ(suite::memberNumberAsStored(k.elmo), elmer);

        const QString elmoClaim = claimOf(k, "E");
        EXPECT_EQ(held(elmoClaim), QStringList(3, k.elmoAfter));
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(elmoClaim));
        EXPECT_EQ(claim.Member.FirstName, "ELMO");
        EXPECT_EQ(suite::memberNumberAsKept(conn(), claim.Member.MemberNumber), k.elmoAfter);
        if (k.agrees) {
            EXPECT_EQ(records(k), QStringList{elmer + "|ELMO"});
            for (const suite::MemberKeptApart &p : pairs)
                EXPECT_NE(suite::memberNumberDigits(p.keptUnder), digits);
            continue;
        }
        QStringList expected{k.elmoAfter + "|ELMO", elmer + "|ELMER"};
        if (!k.lea.isEmpty())
            expected << k.lea + "|LEA";
        expected.sort();
        EXPECT_EQ(records(k), expected);
        // Listed to reconcile, each member with his own claim.
        bool listed = false;
        for (const suite::MemberKeptApart &p : pairs)
            if (p.keptUnder == k.elmoAfter) {
                listed = true;
                EXPECT_EQ(p.storedAs, elmer);
                EXPECT_EQ(p.keptName, "TORRES, ELMO");
                EXPECT_EQ(p.keptClaims, QStringList{elmoClaim});
                EXPECT_EQ(p.storedClaims, QStringList{});
            }
        EXPECT_TRUE(listed);
        ui::ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_FALSE(deletion.remove(k.elmoAfter));
        EXPECT_TRUE(prompt.texts().value(0).contains("Claim " + elmoClaim + ": claim form 2 (Medicare..tbMedPatient), claim form 1 (Medicare..tbMedForm1)"))
            << prompt.texts().join('|').toStdString();
        // ELMER, whom no claim names, goes; ELMO stays.
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_TRUE(deletion.remove(elmer)) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(records(k).filter("|ELMO").size(), 1);
    }
}

INSTANTIATE_DB_TEST(MemberFormatCharactersTest);

} // namespace
