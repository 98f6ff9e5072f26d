/*
 * Settles which stored copy of a claim's case type, PTB mark, member facts and stay dates counts,
 * and brings other copies in line with it. The computation leads for the case type and the mark,
 * claim form 2 for the member facts, and the admission's or visit's record for the dates. The
 * "Follows" methods ask these same readers, so the leading row has to be stored before they are
 * called. storeMemberFactsFromClaimForm1 and storeRecordDischarge go the other way and write what
 * they are given into the leading row.
 */
#include "platform/suite/ClaimFactHomes.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace suite::fact_homes {

namespace {

// A direct filer's claim number ends in an upper-case "D": he has no computation and no record.
bool directFiler(const QString &id) { return !id.isEmpty() && id.back() == QLatin1Char('D'); }

bool claimStored(db::Connection &c, const QString &id)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id}).toInt() > 0;
}

// The admission's record of an admission number (ending in a digit), else the visit's.
QString recordTable(const QString &id)
{
    // "1234" leads to the admission's table and "1234A" to the visit's. recordedDates and
    // storeRecordDischarge both choose through this method, so the date is written to the same
    // record it was read from.
    return !id.isEmpty() && id.back().isDigit() ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

// A text bound as a text: an empty one is '' (a null QString would bind as NULL, which compares
// with nothing).
QString bound(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

// The member facts of a row that names them as MemberNumber, Relationship, EmployerNum, MemberType.
MemberFacts factsOf(const db::Recordset &rs)
{
    // Relationship and member type are trimmed, but the two numbers are kept as the query gives
    // them. A caller that tests a number for blank has to trim it, as filedMemberFacts does.
    return MemberFacts{rs.text(QStringLiteral("MemberNumber")), rs.text(QStringLiteral("Relationship")).trimmed(), rs.text(QStringLiteral("EmployerNum")),
                       rs.text(QStringLiteral("MemberType")).trimmed()};
}

// A stored date that is a date (the unset 1900-01-01 is none).
QDateTime dateOf(const QVariant &v)
{
    // Compared by day, so 1900-01-01 with a time of day is unset too. Unset dates all become a
    // null QDateTime, which differs from every valid date when copies are compared.
    const QDateTime d = db::toDateTime(v);
    return d.isValid() && d.date() > db::unsetDate() ? d : QDateTime();
}

} // namespace

// --- case type ----------------------------------------------------------------------------------

std::optional<QString> computedCase(db::Connection &c, const QString &idNum)
{
    // directFiler doesn't trim in this file, so this has to come first; "123D " would otherwise
    // pass as an ordinary claim.
    const QString id = idNum.trimmed();
    if (directFiler(id))
        return std::nullopt;
    const QString letter = c.scalar(QStringLiteral("SELECT COALESCE(CaseType, '') FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toString().trimmed();
    if (letter.isEmpty())
        return std::nullopt;
    return letter;
}

QString claimCase(db::Connection &c, const QString &idNum)
{
    if (const std::optional<QString> computed = computedCase(c, idNum))
        return *computed;
    // Direct filers end up here as well, since computedCase gives them none. The result may be
    // empty.
    return c.scalar(QStringLiteral("SELECT COALESCE(CaseType, '') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()}).toString().trimmed();
}

QString caseName(const QString &letter)
{
    // Only an upper-case "O" or "I" is renamed; other text passes through trimmed. A stored "A"
    // and a stored "O" both give "A", so the stored letter can't be recovered from the name.
    const QString l = letter.trimmed();
    if (l == QLatin1String("O"))
        return QStringLiteral("A");
    if (l == QLatin1String("I"))
        return QStringLiteral("B");
    return l;
}

void claimFormFollowsComputationCase(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // COALESCE in the condition lets a NULL case type count as different. A plain <> with NULL is
    // not true in SQL, and such a row would never be filled.
    if (const std::optional<QString> computed = computedCase(c, id))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET CaseType = ? WHERE IDNum = ? AND COALESCE(CaseType, '') <> ?"), {*computed, id, *computed});
}

// --- PTB mark -----------------------------------------------------------------------------------

std::optional<bool> computedPtb(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (directFiler(id))
        return std::nullopt;
    // The letters run opposite to the mark returned: "N" gives true and "Y" gives false.
    // Upper-casing lets "n" and "y" count too.
    const QString answer = c.scalar(QStringLiteral("SELECT COALESCE(isPTB, '') FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toString().trimmed().toUpper();
    // The computation's hospital claim: "Y" (or an earlier version's "0"), and "N" (or "1").
    if (answer == QLatin1String("N") || answer == QLatin1String("1"))
        return true;
    if (answer == QLatin1String("Y") || answer == QLatin1String("0"))
        return false;
    // Blank or unknown text is no answer rather than false, so claimPtb goes on to claim form 2.
    return std::nullopt;
}

std::optional<bool> claimPtb(db::Connection &c, const QString &idNum)
{
    // This tests whether there is an answer, not what it is: a computed false is returned and must
    // not fall through to claim form 2's mark.
    if (const std::optional<bool> computed = computedPtb(c, idNum))
        return computed;
    const db::Recordset rs = c.open(QStringLiteral("SELECT isPTB FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()});
    // A NULL mark is reported as unanswered, apart from a stored false.
    if (rs.isEmpty() || rs.isNull(QStringLiteral("isPTB")))
        return std::nullopt;
    return rs.toBool(QStringLiteral("isPTB"));
}

void claimFormFollowsComputationPtb(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // The -1 stands in for NULL and equals neither 0 nor 1, so an unanswered mark is filled
    // whichever way the computation answers.
    if (const std::optional<bool> computed = computedPtb(c, id))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isPTB = ? WHERE IDNum = ? AND COALESCE(isPTB, -1) <> ?"),
                  {*computed ? 1 : 0, id, *computed ? 1 : 0});
}

// --- member facts -------------------------------------------------------------------------------

std::optional<MemberFacts> filedMemberFacts(db::Connection &c, const QString &idNum)
{
    // A row that names no employer is filed with the member's own (as claim form 2 shows it).
    const db::Recordset claim =
        c.open(QStringLiteral("SELECT COALESCE(p.MemberNumber, '') AS MemberNumber, COALESCE(p.Relationship, '') AS Relationship, "
                              "COALESCE(NULLIF(TRIM(p.EmployerNum), ''), m.EmployerNum, '') AS EmployerNum, COALESCE(p.MemberType, '') AS MemberType "
                              "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber WHERE p.IDNum = ?"),
               {idNum.trimmed()});
    // A blank member number drops the whole row, even if it names a relationship or employer.
    // claimMemberFacts then turns to claim form 1 for all four facts instead of mixing the two
    // forms.
    if (claim.isEmpty() || claim.text(QStringLiteral("MemberNumber")).trimmed().isEmpty())
        return std::nullopt;
    return factsOf(claim);
}

std::optional<MemberFacts> claimMemberFacts(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (std::optional<MemberFacts> filed = filedMemberFacts(c, id))
        return filed;
    // Claim form 1's row supplies only the member and employer numbers; the relationship and
    // member type come from the joined tables. The left joins keep the form's row when either is
    // missing, and that fact is then empty.
    const db::Recordset form1 = c.open(QStringLiteral("SELECT COALESCE(f.MemberNumber, '') AS MemberNumber, COALESCE(NULLIF(TRIM(f.employernum), ''), m.EmployerNum, '') AS EmployerNum, "
                                                      "COALESCE(r.Relationship, '') AS Relationship, COALESCE(m.MemberType, '') AS MemberType "
                                                      "FROM Medicare..tbMedForm1 f LEFT JOIN Medicare..tbMedRelationship r ON r.IDNum = f.IDNum "
                                                      "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber WHERE f.IDNum = ?"),
                                       {id});
    if (form1.isEmpty())
        return std::nullopt;
    // Unlike filedMemberFacts, this accepts a blank member number, so a caller can get facts that
    // name no member.
    return factsOf(form1);
}

void claimForm1FollowsClaim(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // A claim filed for nobody leaves claim form 1 as it is (a claim form 2 saved before the member
    // was known).
    const std::optional<MemberFacts> filed = filedMemberFacts(c, id);
    if (!filed)
        return;
    const QString member = bound(filed->memberNumber), employer = bound(filed->employerNumber), relationship = bound(filed->relationship);
    // A difference in either number rewrites both. The employer may be the member's own, put in by
    // filedMemberFacts: if claim form 2 names none and the member's row says "E5", claim form 1
    // gets "E5".
    c.execute(QStringLiteral("UPDATE Medicare..tbMedForm1 SET MemberNumber = ?, employernum = ? WHERE IDNum = ? "
                             "AND (COALESCE(MemberNumber, '') <> ? OR COALESCE(employernum, '') <> ?)"),
              {member, employer, id, member, employer});
    // The relationship's row, where claim form 1 took one: the member and the relationship the claim
    // is filed with (a row that says the same stays as it is, its blank or NULL for the member
    // himself included).
    const db::Recordset related = c.open(QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber, COALESCE(Relationship, '') AS Relationship "
                                                        "FROM Medicare..tbMedRelationship WHERE IDNum = ?"),
                                         {id});
    // The relationship is compared trimmed on both sides, so padding alone causes no update. A
    // missing row is not created.
    if (!related.isEmpty() && (related.text(QStringLiteral("MemberNumber")) != member || related.text(QStringLiteral("Relationship")).trimmed() != relationship))
        c.execute(QStringLiteral("UPDATE Medicare..tbMedRelationship SET MemberNumber = ?, Relationship = ? WHERE IDNum = ?"), {member, relationship, id});
}

void storeMemberFactsFromClaimForm1(db::Connection &c, const QString &idNum, const MemberFacts &given)
{
    const QString id = idNum.trimmed();
    if (!claimStored(c, id))
        return;
    // The facts are stored as given, blanks included. An empty member number therefore clears
    // claim form 2's, after which filedMemberFacts finds none.
    const MemberFacts facts{bound(given.memberNumber), bound(given.relationship), bound(given.employerNumber), bound(given.memberType)};
    // The values are bound by position: the four new facts, the claim number, then the same four
    // again for the comparison.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET MemberNumber = ?, Relationship = ?, EmployerNum = ?, MemberType = ? WHERE IDNum = ? "
                             "AND (COALESCE(MemberNumber, '') <> ? OR COALESCE(Relationship, '') <> ? OR COALESCE(EmployerNum, '') <> ? "
                             "OR COALESCE(MemberType, '') <> ?)"),
              {facts.memberNumber, facts.relationship, facts.employerNumber, facts.memberType, id, facts.memberNumber, facts.relationship,
               facts.employerNumber, facts.memberType});
}

// --- dates of the stay --------------------------------------------------------------------------

std::optional<StayDates> recordedDates(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.isEmpty() || directFiler(id))
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(recordTable(id)), {id});
    // The admission date decides whether there is a record at all: a discharge date without one is
    // ignored. A missing discharge is passed on as an invalid date, which callers have to test.
    if (rs.isEmpty() || !dateOf(rs.value(QStringLiteral("AdmDate"))).isValid())
        return std::nullopt;
    return StayDates{dateOf(rs.value(QStringLiteral("AdmDate"))), dateOf(rs.value(QStringLiteral("DcrDate")))};
}

void claimFormFollowsRecordDates(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const std::optional<StayDates> record = recordedDates(c, id);
    if (!record)
        return;
    const db::Recordset claim = c.open(QStringLiteral("SELECT AdmDate, dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    if (claim.isEmpty())
        return;
    // The two dates are updated separately, so a wrong admission date is corrected even while the
    // record has no discharge.
    if (dateOf(claim.value(QStringLiteral("AdmDate"))) != record->admitted)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET AdmDate = ? WHERE IDNum = ?"), {record->admitted, id});
    // Without a discharge in the record, the date on claim form 2 is left alone and not cleared.
    if (record->discharged.isValid() && dateOf(claim.value(QStringLiteral("dcrdate"))) != record->discharged)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET dcrdate = ? WHERE IDNum = ?"), {record->discharged, id});
}

void storeRecordDischarge(db::Connection &c, const QString &idNum, const QDateTime &discharged)
{
    const QString id = idNum.trimmed();
    const std::optional<StayDates> record = recordedDates(c, id);
    // This changes a discharge the record already has and never adds the first one. An unset or
    // unchanged date is turned away as well, so a discharge can't be erased here.
    if (!record || !record->discharged.isValid() || !discharged.isValid() || discharged.date() <= db::unsetDate() || discharged == record->discharged)
        return;
    // Only the record is written. claimFormFollowsRecordDates has to run after this to carry the
    // new date to claim form 2; run before, it would copy the old one.
    c.execute(QStringLiteral("UPDATE %1 SET DcrDate = ? WHERE IDNum = ?").arg(recordTable(id)), {discharged, id});
}

} // namespace suite::fact_homes
