// The transmittal procedures: recording a claim's filing, taking it out again, the transmitted
// lists of a date, the claims ready for transmittal, the claims of one transmittal number, the
// TB-DOTS list and the index numbers. Their arguments are the ones the transmittal windows pass,
// in that order; dates come as "mm/dd/yyyy" texts.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/RowLock.h"
#include "shared/PaidClaim.h"
#include "shared/Receivables.h"

#include <QDateTime>

namespace {

using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

// Turns a date argument into a day, dropping any time after it. Text that fits none of the formats
// yields an invalid QDate rather than an error, and dayStart and dayEnd pass that on.
QDate dayOf(const QString &text)
{
    const QString t = text.trimmed();
    // Cutting to ten characters removes the time from a fully padded date: "03/05/2024 14:30"
    // becomes "03/05/2024" and matches the first format.
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid())
            return d;
    }
    // Short dates with a time need this second try. "3/5/2024 14:30" cut to ten characters is
    // "3/5/2024 1", which no format accepts; the part before the first space, "3/5/2024", does
    // parse.
    return QDate::fromString(t.section(QLatin1Char(' '), 0, 0), QStringLiteral("M/d/yyyy"));
}

// Filings are stored at midnight of their day through this function, and the lists use it as the
// lower bound of their BETWEEN ranges.
QDateTime dayStart(const QString &text) { return QDateTime(dayOf(text), QTime(0, 0)); }
// The upper bound of the same ranges. BETWEEN includes both ends, so a column value with a time of
// day, such as 16:45, still falls within its day.
QDateTime dayEnd(const QString &text) { return QDateTime(dayOf(text), QTime(23, 59, 59)); }

// A flag argument that comes as a Boolean, a number or the words True/False.
bool argFlag(const QVariantList &a, int i)
{
    // Procedures called with fewer arguments than they can take read the absent flag as false,
    // which means a first filing and not a refiling.
    if (i >= a.size())
        return false;
    // Real Booleans are answered directly; everything else is compared as text, so 1, "1" and
    // "TRUE" are true, and any other value, including an empty one, is false.
    const QVariant v = a.at(i);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
}

// An SQL expression that needs the alias p for tbMedPatient. A stored PatientName wins; when it is
// NULL or empty the name is put together from its parts, so "Cruz", "Ana" and a NULL middle name
// give "Cruz, Ana", the TRIM removing the space left at the end.
const char *kPatientName = "TRIM(COALESCE(NULLIF(p.PatientName, ''), COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || "
                           "COALESCE(p.MiddleName, '')))";
// Needs the alias m for tbMedMember. LastName is deliberately outside an inner COALESCE: when the
// LEFT JOIN finds no member it is NULL, the whole concatenation becomes NULL, and the outer
// COALESCE turns that into an empty text instead of a stray comma.
const char *kMemberName = "COALESCE(m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''), '')";

// Builds the period text of the lists. A side without a usable date stays blank but the dash
// remains, so an admission on 5 March 2024 with no discharge reads "03/05/2024 - ".
QString confinement(const QVariant &adm, const QVariant &dcr)
{
    const QDateTime a = db::toDateTime(adm), d = db::toDateTime(dcr);
    // Dates in 1900 or earlier count as not filled in, just like NULL, and are not shown.
    const QString at = a.isValid() && a.date().year() > 1900 ? a.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    const QString dt = d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    return at + QStringLiteral(" - ") + dt;
}

// --- Recording and removing a filing ---

// Medic_UpdateTransmittal 'id','user','date',refiled,class,'letter' (and the 2015 form with the
// PBEF answer before the letter): the filing's date, patient class, programme letter and tag.
Recordset updateTransmittal(Connection &c, const QString &id, const QString &date, bool refiled, int batch, const QString &letter, const QVariant &pbef)
{
    // A first filing and a refiling have separate date, class and tag columns, so recording one
    // leaves the other's values alone. BatchType is the exception: both write it, and the latest
    // letter replaces the earlier one.
    if (refiled)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RefiledDate = ?, RefiledBatch = ?, BatchType = ?, TagRefiled = 1 WHERE IDNum = ?"),
                  {dayStart(date), batch, letter, id});
    else
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransDate = ?, TransBatch = ?, BatchType = ?, TagTransmittal = 1 WHERE IDNum = ?"),
                  {dayStart(date), batch, letter, id});
    // A null variant means the caller's form has no PBEF answer, and the stored isPBEF is then
    // left as it was.
    if (!pbef.isNull())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isPBEF = ? WHERE IDNum = ?"), {pbef.toString(), id});
    return {};
}

Recordset medicUpdateTransmittal(Connection &c, const QVariantList &a)
{
    // The user at index 1 is not used here; insertTransmittal is what stores it. The closing empty
    // braces are the null PBEF value that skips the isPBEF update.
    return updateTransmittal(c, argText(a, 0).trimmed(), argText(a, 2), argFlag(a, 3), argInt(a, 4), argText(a, 5), {});
}

Recordset medicUpdateTransmittal2015(Connection &c, const QVariantList &a)
{
    // In this form the PBEF answer sits at index 5 and pushes the letter to index 6. It is passed
    // on as text, since the lists compare isPBEF with text.
    return updateTransmittal(c, argText(a, 0).trimmed(), argText(a, 2), argFlag(a, 3), argInt(a, 4), argText(a, 6), QVariant(argText(a, 5).trimmed()));
}

// Medic_InsertTransmittal 'id', 'user', 'date', refiled,class (2015: ,pbef): one record per claim
// and filing; recording a claim again updates its record. A recorded claim leaves the staging table.
Recordset insertTransmittal(Connection &c, const QVariantList &a, const QVariant &pbef)
{
    // The pair of IDNum and isRefiled identifies a record, so one claim can hold two at once: one
    // for its first filing and one for its refiling.
    const QString id = argText(a, 0).trimmed();
    const QString user = argText(a, 1).trimmed();
    const QString date = argText(a, 2).trimmed();
    const int refiled = argFlag(a, 3) ? 1 : 0;
    const int batch = argInt(a, 4);
    // LetterDate is kept as text and rewritten from the parsed day, so an argument of "3/5/2024"
    // is stored as "03/05/2024" in the same shape as the others.
    const QString letterDate = dayOf(date).toString(QStringLiteral("MM/dd/yyyy"));
    // Read once, so the UPDATE and the INSERT that may follow it carry the same time.
    const QDateTime now = c.serverNow();
    // The UPDATE runs first and its row count decides what follows: zero means the claim has no
    // record for this kind of filing yet, and the INSERT below adds it. Inserting without that
    // test would give a claim recorded twice two records.
    const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedTransmittal SET UserID = ?, TransDate = ?, LetterDate = ?, TransBatch = ?, isPBEF = ?, "
                                           "RecordedOn = ? WHERE IDNum = ? AND isRefiled = ?"),
                            {user, dayStart(date), letterDate, batch, pbef, now, id, refiled});
    if (n == 0)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedTransmittal (IDNum, isRefiled, UserID, TransDate, LetterDate, TransBatch, isPBEF, RecordedOn) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, refiled, user, dayStart(date), letterDate, batch, pbef, now});
    // readyList leaves out claims that have a staging row. Once the filing is recorded that row
    // has done its work, and the claim's own filing columns keep it off the list from then on.
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?"), {id});
    return {};
}

// This form has no PBEF argument, so it passes a null integer. The column becomes NULL, also when
// an existing record is updated.
Recordset medicInsertTransmittal(Connection &c, const QVariantList &a) { return insertTransmittal(c, a, QVariant(QMetaType(QMetaType::Int))); }
Recordset medicInsertTransmittal2015(Connection &c, const QVariantList &a) { return insertTransmittal(c, a, argInt(a, 5)); }

// Medic_DeleteTransmittal 'id', refiled: takes the claim out of its staging row and out of the
// filing (first filing or refiling) with its record and number.
Recordset medicDeleteTransmittal(Connection &c, const QVariantList &a)
{
    // The staging row goes whichever filing is removed, because readyList would otherwise keep
    // hiding the claim after its filing columns are cleared.
    const QString id = argText(a, 0).trimmed();
    const bool refiled = argFlag(a, 1);
    c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?"), {id});
    // Only the record of the chosen filing is deleted; with refiled set, the record of the first
    // filing stays.
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedTransmittal WHERE IDNum = ? AND isRefiled = ?"), {id, refiled ? 1 : 0});
    // Clearing the columns is what returns a claim to readyList. Without a refiling, TagRefiled =
    // 0 beside TagTransmittal = 1 meets the refiled list's test; without a first filing, TransDate
    // is NULL again, as the ordinary list requires. Clearing the number as well keeps a later
    // filing from inheriting the old one.
    if (refiled)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RefiledDate = NULL, RefiledBatch = NULL, TagRefiled = 0, RefiledNum = NULL WHERE IDNum = ?"),
                  {id});
    else
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransDate = NULL, TransBatch = NULL, TagTransmittal = 0, TransmittalNum = NULL "
                                 "WHERE IDNum = ?"),
                  {id});
    return {};
}

// Medicare..Medic_DeleteTransmittalLogs 'id','user', refiled: the activity-log row of a removal.
Recordset medicDeleteTransmittalLogs(Connection &c, const QVariantList &a)
{
    // Only writes the log; the removal itself is medicDeleteTransmittal's work, so a caller needs
    // both procedures. The refiled flag is at index 2 here but at index 1 there, because this one
    // also takes the user.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)"),
              {argText(a, 1).trimmed(), argFlag(a, 2) ? QStringLiteral("Deleted for Refiled Transmittal Report") : QStringLiteral("Deleted for Transmittal Report"),
               c.serverNow(), argText(a, 0).trimmed()});
    return {};
}

// sp_Medic_UpdateQOTransmittal 'id','user name','date': notes the transmittal for the quality
// objective report.
Recordset updateQOTransmittal(Connection &c, const QVariantList &a)
{
    // Shares tbMedLogs with the removal log, so the start of the Remarks text is what tells these
    // rows apart. The date goes into that text as the caller sent it, without parsing.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)"),
              {argText(a, 1).trimmed(), QStringLiteral("Quality objective: transmitted ") + argText(a, 2).trimmed(), c.serverNow(), argText(a, 0).trimmed()});
    return {};
}

// Medicare..Medic_GetIndexNumber 'MM/dd/yyyy': the next index number, drawn under the counter's
// lock: the date's digits and a sequence that starts again each day.
Recordset getIndexNumber(Connection &c, const QVariantList &a)
{
    const QDate day = dayOf(argText(a, 0));
    // The day in this form serves both as the value compared with IndexDate and as the front part
    // of the number.
    const QString key = day.toString(QStringLiteral("yyyyMMdd"));
    QString number;
    // Reading the counter and writing it back must stay in one transaction: two callers that both
    // read 7 would otherwise both hand out 8.
    c.transaction([&] {
        const Recordset rs = db::openLocked(c, QStringLiteral("SELECT IndexNumber, IndexDate FROM Medicare..tbMedIndexNumber"));
        // With no counter row the lambda ends early and number stays empty, so the caller gets a
        // recordset without rows instead of a number.
        if (rs.isEmpty())
            return;
        // With IndexDate "20240305" and IndexNumber 7, a request for 5 March 2024 gets 8; a
        // request for any other day starts at 1. Only the last day used is remembered, so the
        // counter relies on days being asked for in order.
        const int next = rs.text(QStringLiteral("IndexDate")) == key ? rs.toInt(QStringLiteral("IndexNumber")) + 1 : 1;
        // There is no WHERE clause: the table is treated as holding one counter row.
        c.execute(QStringLiteral("UPDATE Medicare..tbMedIndexNumber SET IndexNumber = ?, IndexDate = ?"), {next, key});
        // Pads to at least three digits, so 8 on 5 March 2024 gives "20240305-008". Larger values
        // are not cut: 1000 keeps its four digits.
        number = key + QStringLiteral("-") + QString::number(next).rightJustified(3, QLatin1Char('0'));
    });
    Recordset out(QStringList{QStringLiteral("IndexNumber")});
    if (!number.isEmpty())
        out.addRow({number});
    return out;
}

// --- Lists ---

// The transmitted (or refiled) claims of a date, class and programme letter:
// 'date','type', 'order', class, 'letter' [, 'pbef'] [, 'subtype']. Fields: admission number,
// patient name, member name, transmittal number.
struct ListArgs {
    // Picks the refiling columns of tbMedPatient over those of the first filing. The list wrappers
    // fill these fields by position, so their order here must not change.
    bool refiled = false;
    bool byCaseType = false; // the _New lists of the case-type sites
    // A negative index, here and in the next field, means the procedure has no such argument and
    // its filter is left out.
    int pbefIndex = -1;      // argument index of the PBEF answer
    int subtypeIndex = -1;   // argument index of the member subtype
};

// One query serves all eight MedicTransmittal list procedures. The options choose the columns and
// add filters, and each added "?" has its value appended to params in the same step, because the
// values are bound in order.
Recordset transmittedList(Connection &c, const QVariantList &a, const ListArgs &k)
{
    const QString date = argText(a, 0);
    const QString type = argText(a, 1).trimmed();
    // Only "0" sorts by patient name; any other value, or none, sorts by admission number.
    const bool byName = argText(a, 2).trimmed() == QLatin1String("0");
    const int batch = argInt(a, 3);
    const QString letter = argText(a, 4).trimmed();
    // Column names cannot be bound as parameters, so they are chosen from these fixed pairs and
    // placed in the text, while the caller's values go through "?".
    const QString dateCol = k.refiled ? QStringLiteral("RefiledDate") : QStringLiteral("TransDate");
    const QString batchCol = k.refiled ? QStringLiteral("RefiledBatch") : QStringLiteral("TransBatch");
    const QString tagCol = k.refiled ? QStringLiteral("TagRefiled") : QStringLiteral("TagTransmittal");
    const QString numCol = k.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    // Claims that lack a class or letter still appear: a NULL class counts as 1 and a NULL
    // BatchType as 'O'. The tag must be 1 as well, so a date alone does not make a claim listed.
    QString sql = QStringLiteral("SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", COALESCE(p.%3, '') AS \"Transmittal #\" "
                                 "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber "
                                 "WHERE p.%4 BETWEEN ? AND ? AND p.%5 = 1 AND COALESCE(p.%6, 1) = ? AND COALESCE(p.BatchType, 'O') = ?")
                      .arg(QLatin1String(kPatientName), QLatin1String(kMemberName), numCol, dateCol, tagCol, batchCol);
    QVariantList params{dayStart(date), dayEnd(date), batch, letter};
    if (k.byCaseType) {
        sql += QStringLiteral(" AND COALESCE(p.CaseRateType, '1') = ?");
        // The case-type lists know two groups: types "0" and "1" ask for CaseRateType '1', which
        // also takes in claims where it is NULL, and every other type asks for '2'.
        params << (type == QLatin1String("1") || type == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("2"));
    } else {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params << type;
    }
    if (k.pbefIndex >= 0) {
        // A claim with no stored answer counts as '0', so it shows up in the list for that answer.
        sql += QStringLiteral(" AND COALESCE(p.isPBEF, '0') = ?");
        params << argText(a, k.pbefIndex).trimmed();
    }
    if (k.subtypeIndex >= 0) {
        const QString sub = argText(a, k.subtypeIndex).trimmed();
        // An empty subtype or "1" adds no filter and lists the claims of every subtype; "2", for
        // example, keeps only those whose TransMemberType is '2'.
        if (!sub.isEmpty() && sub != QLatin1String("1")) {
            sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
            params << sub;
        }
    }
    // The numbers are positions in the SELECT: 2 is the patient name and 1 the admission number,
    // which settles the order of equal names.
    sql += byName ? QStringLiteral(" ORDER BY 2, 1") : QStringLiteral(" ORDER BY 1");
    return c.open(sql, params);
}

// The claims ready for transmittal: computed, not yet transmitted (refiled lists: transmitted and
// not yet refiled), not staged, not paid, of the member type; by period of discharge when dates
// are given.
// Fields: a blank mark, admission number, patient name, confinement, member number.
Recordset readyList(Connection &c, const QString &type, bool byCaseType, bool refiled, const QString &start, const QString &end)
{
    // The inner join to tbMedActual is what limits the list to computed claims: a claim without a
    // row there drops out. NOT EXISTS does the same for claims that are already staged.
    QString sql = QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.AdmDate, p.dcrdate, COALESCE(p.MemberNumber, '') AS MemberNumber "
                                 "FROM Medicare..tbMedPatient p JOIN Medicare..tbMedActual x ON x.IDNum = p.IDNum "
                                 "WHERE NOT EXISTS (SELECT 1 FROM Medicare..Medic_DumpTransmittal d WHERE d.IdNum = p.IDNum)")
                      .arg(QLatin1String(kPatientName));
    QVariantList params;
    // A first filing is recognised by its missing TransDate, a refiling by its two tags. These are
    // the columns updateTransmittal sets and medicDeleteTransmittal clears, so the three must
    // change together.
    sql += refiled ? QStringLiteral(" AND p.TagTransmittal = 1 AND COALESCE(p.TagRefiled, 0) = 0") : QStringLiteral(" AND p.TransDate IS NULL");
    // A claim PhilHealth paid stays in the transmittal it was filed and paid under; one paid in
    // none is filed as any.
    sql += QStringLiteral(" AND NOT ") + shared::keptInTransmittalCondition(QStringLiteral("p.IDNum"));
    // The type narrows only the plain lists; an empty type there lists the claims of all member
    // types.
    if (!byCaseType && !type.isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params << type;
    }
    // The start alone decides whether a period applies, so a caller that gives one must give the
    // end too. Claims with no discharge date never satisfy the BETWEEN and are absent from a
    // period list.
    if (!start.isEmpty()) {
        sql += QStringLiteral(" AND p.dcrdate BETWEEN ? AND ?");
        params << dayStart(start) << dayEnd(end);
    }
    sql += QStringLiteral(" ORDER BY 2, 1");
    const Recordset rs = c.open(sql, params);
    Recordset out(QStringList{QStringLiteral("Mark"), QStringLiteral("Adm #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement Date"),
                              QStringLiteral("Member Number")});
    // Values are taken by position, so this line follows the order of the SELECT above: 2 and 3
    // are the admission and discharge dates, which confinement joins into one column. The blank
    // first value fills the Mark column.
    for (const QVariantList &r : rs.rows())
        out.addRow({QString(), r.at(0), r.at(1), confinement(r.at(2), r.at(3)), r.at(4)});
    return out;
}

// This and the seven wrappers after it differ only in the two flags, case type and then refiled,
// and in the period; the empty braces stand for no period.
Recordset getForTransmittal(Connection &c, const QVariantList &a) { return readyList(c, argText(a, 0).trimmed(), false, false, {}, {}); }
Recordset getForRefiledTransmittal(Connection &c, const QVariantList &a) { return readyList(c, argText(a, 0).trimmed(), false, true, {}, {}); }
Recordset getForTransmittalByPeriod(Connection &c, const QVariantList &a)
{
    return readyList(c, argText(a, 0).trimmed(), false, false, argText(a, 1), argText(a, 2));
}
Recordset getForRefiledTransmittalByPeriod(Connection &c, const QVariantList &a)
{
    return readyList(c, argText(a, 0).trimmed(), false, true, argText(a, 1), argText(a, 2));
}
Recordset getForTransmittalNew(Connection &c, const QVariantList &a) { return readyList(c, argText(a, 0).trimmed(), true, false, {}, {}); }
Recordset getForRefiledTransmittalNew(Connection &c, const QVariantList &a) { return readyList(c, argText(a, 0).trimmed(), true, true, {}, {}); }
Recordset getForTransmittalByPeriodNew(Connection &c, const QVariantList &a)
{
    return readyList(c, argText(a, 0).trimmed(), true, false, argText(a, 1), argText(a, 2));
}
Recordset getForRefiledTransmittalByPeriodNew(Connection &c, const QVariantList &a)
{
    return readyList(c, argText(a, 0).trimmed(), true, true, argText(a, 1), argText(a, 2));
}

// Medicare..Medic_TransmittalListByBatch 'date','type',class,'letter','number',refiled[,'subtype']:
// the claims of one transmittal number of the date (an empty number: the date's claims without a
// number). Fields: mark, admission number, patient name, confinement, member number, member name,
// case type, tracking number, voluntary.
Recordset listByBatch(Connection &c, const QVariantList &a, bool byCaseType)
{
    const QString date = argText(a, 0);
    const QString type = argText(a, 1).trimmed();
    const int batch = argInt(a, 2);
    const QString letter = argText(a, 3).trimmed();
    const QString number = argText(a, 4).trimmed();
    const bool refiled = argFlag(a, 5);
    const QString dateCol = refiled ? QStringLiteral("RefiledDate") : QStringLiteral("TransDate");
    const QString numCol = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    // COALESCE on both sides makes an empty number match claims whose number is NULL as well as
    // those where it is an empty text; a plain comparison would miss the NULL ones. MemberType '5'
    // is reported as 1 in the last column.
    QString sql = QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.AdmDate, p.dcrdate, COALESCE(p.MemberNumber, ''), %2 AS MemberName, "
                                 "COALESCE(p.CaseRateType, '1'), COALESCE(p.TrackingNumber, ''), CASE WHEN p.MemberType = '5' THEN 1 ELSE 0 END "
                                 "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber "
                                 "WHERE p.%3 BETWEEN ? AND ? AND COALESCE(p.%4, '') = COALESCE(?, '')")
                      .arg(QLatin1String(kPatientName), QLatin1String(kMemberName), dateCol, numCol);
    QVariantList params{dayStart(date), dayEnd(date), number};
    // The _New form lists all member types together and returns the case type as a column instead.
    if (!byCaseType) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params << type;
    }
    Q_UNUSED(batch);
    Q_UNUSED(letter);
    // The subtype is an optional seventh argument. Only an empty one lifts the filter here; "1" is
    // compared like any other value.
    if (a.size() > 6) {
        const QString sub = argText(a, 6).trimmed();
        if (!sub.isEmpty()) {
            sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
            params << sub;
        }
    }
    sql += QStringLiteral(" ORDER BY 2, 1");
    const Recordset rs = c.open(sql, params);
    Recordset out(QStringList{QStringLiteral("Mark"), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                              QStringLiteral("Member #"), QStringLiteral("Member Name"), QStringLiteral("Case Type"), QStringLiteral("Tracking Number"),
                              QStringLiteral("Voluntary")});
    // The positions follow the SELECT, which has nine columns; the two dates at 2 and 3 merge into
    // one and the blank mark is added in front, so the result has nine again.
    for (const QVariantList &r : rs.rows())
        out.addRow({QString(), r.at(0), r.at(1), confinement(r.at(2), r.at(3)), r.at(4), r.at(5), r.at(6), r.at(7), r.at(8)});
    return out;
}

Recordset transmittalListByBatch(Connection &c, const QVariantList &a) { return listByBatch(c, a, false); }
Recordset transmittalListByBatchNew(Connection &c, const QVariantList &a) { return listByBatch(c, a, true); }

// Medic_TBDotsTransmittalList 'date': the TB-DOTS claims transmitted on the date.
Recordset tbDotsTransmittalList(Connection &c, const QVariantList &a)
{
    // Looks at the first filing only, through TransDate and TransmittalNum, and takes every class,
    // letter and member type of the day. The LEFT JOIN keeps claims without a member row, with a
    // blank member name.
    const QString date = argText(a, 0);
    return c.open(QStringLiteral("SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", COALESCE(p.TransmittalNum, '') AS \"Transmittal #\" "
                                 "FROM Medicare..tbMedPatient p LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber "
                                 "WHERE p.isTBDotsPatient = 1 AND p.TransDate BETWEEN ? AND ? ORDER BY 1")
                      .arg(QLatin1String(kPatientName), QLatin1String(kMemberName)),
                  {dayStart(date), dayEnd(date)});
}

// Defines a wrapper whose last four values fill ListArgs by position: refiled, case type, PBEF
// index and subtype index.
#define LIST(fn, refiled, byCase, pbef, sub) \
    Recordset fn(Connection &c, const QVariantList &a) { return transmittedList(c, a, ListArgs{refiled, byCase, pbef, sub}); }
// Both indexes are -1, so these two lists are not filtered by PBEF answer or subtype, whatever
// further arguments arrive.
LIST(listNew, false, true, -1, -1)
LIST(listRefiledNew, true, true, -1, -1)
#undef LIST
// The TWQL forms carry the subtype fifth and the PBEF answer sixth; the plain forms have no
// PBEF argument. One procedure serves both by the argument count.
Recordset listPlainTwql(Connection &c, const QVariantList &a)
{
    // With five arguments the last index is 4 and no subtype filter applies; a sixth argument, at
    // index 5, is taken as the subtype.
    return transmittedList(c, a, ListArgs{false, false, -1, a.size() > 5 ? 5 : -1});
}
Recordset listRefiledTwql(Connection &c, const QVariantList &a)
{
    // Same count test as listPlainTwql, but on the refiling columns.
    return transmittedList(c, a, ListArgs{true, false, -1, a.size() > 5 ? 5 : -1});
}
// The PBEF lists: 'pbef' sixth; the TWQL form has the subtype sixth and the PBEF answer seventh.
Recordset listPbef(Connection &c, const QVariantList &a)
{
    // The count has to be tested because index 5 changes its meaning: with six arguments it is the
    // PBEF answer, with seven it is the subtype and the answer moves to index 6.
    return transmittedList(c, a, a.size() > 6 ? ListArgs{false, false, 6, 5} : ListArgs{false, false, 5, -1});
}
Recordset listRefiledPbef(Connection &c, const QVariantList &a)
{
    return transmittedList(c, a, a.size() > 6 ? ListArgs{true, false, 6, 5} : ListArgs{true, false, 5, -1});
}
// The case-type lists use the reverse order of the seven-argument form above: the PBEF answer is
// at index 5 and the subtype at index 6.
Recordset listNewPbef(Connection &c, const QVariantList &a) { return transmittedList(c, a, ListArgs{false, true, 5, 6}); }
Recordset listRefiledNewPbef(Connection &c, const QVariantList &a) { return transmittedList(c, a, ListArgs{true, true, 5, 6}); }

// The functions above are local to this source, so these objects are what ties them to a name.
// They are built during static initialisation, and a procedure added here needs its own object
// with a distinct variable name.
const db::ProcedureRegistrar r1("Medic_UpdateTransmittal", &medicUpdateTransmittal);
const db::ProcedureRegistrar r2("Medic_UpdateTransmittal2015", &medicUpdateTransmittal2015);
const db::ProcedureRegistrar r3("Medic_InsertTransmittal", &medicInsertTransmittal);
const db::ProcedureRegistrar r4("Medic_InsertTransmittal2015", &medicInsertTransmittal2015);
const db::ProcedureRegistrar r5("Medicare..Medic_DeleteTransmittal", &medicDeleteTransmittal);
const db::ProcedureRegistrar r6("Medicare..Medic_DeleteTransmittalLogs", &medicDeleteTransmittalLogs);
const db::ProcedureRegistrar r7("sp_Medic_UpdateQOTransmittal", &updateQOTransmittal);
const db::ProcedureRegistrar r8("Medicare..Medic_GetIndexNumber", &getIndexNumber);
// Callers with and without a subtype share this name, which is why listPlainTwql decides by the
// number of arguments.
const db::ProcedureRegistrar r9("MedicTransmittal_List", &listPlainTwql);
const db::ProcedureRegistrar r10("MedicTransmittalRefiled_List", &listRefiledTwql);
const db::ProcedureRegistrar r11("MedicTransmittal_List_New", &listNew);
const db::ProcedureRegistrar r12("MedicTransmittalRefiled_List_New", &listRefiledNew);
const db::ProcedureRegistrar r13("MedicTransmittal_List_PBEF", &listPbef);
const db::ProcedureRegistrar r14("MedicTransmittalRefiled_List_PBEF", &listRefiledPbef);
const db::ProcedureRegistrar r15("MedicTransmittal_List_New_PBEF", &listNewPbef);
const db::ProcedureRegistrar r16("MedicTransmittalRefiled_List_New_PBEF", &listRefiledNewPbef);
const db::ProcedureRegistrar r17("Medicare..Medic_GetForTransmittal", &getForTransmittal);
const db::ProcedureRegistrar r18("Medicare..Medic_GetForRefiledTransmittal", &getForRefiledTransmittal);
const db::ProcedureRegistrar r19("Medicare..Medic_GetForTransmittalByPeriod", &getForTransmittalByPeriod);
const db::ProcedureRegistrar r20("Medicare..Medic_GetForRefiledTransmittalByPeriod", &getForRefiledTransmittalByPeriod);
const db::ProcedureRegistrar r21("Medicare..Medic_GetForTransmittal_New", &getForTransmittalNew);
const db::ProcedureRegistrar r22("Medicare..Medic_GetForRefiledTransmittal_New", &getForRefiledTransmittalNew);
const db::ProcedureRegistrar r23("Medicare..Medic_GetForTransmittalByPeriod_New", &getForTransmittalByPeriodNew);
const db::ProcedureRegistrar r24("Medicare..Medic_GetForRefiledTransmittalByPeriod_New", &getForRefiledTransmittalByPeriodNew);
const db::ProcedureRegistrar r25("Medicare..Medic_TransmittalListByBatch", &transmittalListByBatch);
const db::ProcedureRegistrar r26("Medicare..Medic_TransmittalListByBatch_New", &transmittalListByBatchNew);
const db::ProcedureRegistrar r27("Medic_TBDotsTransmittalList", &tbDotsTransmittalList);

} // namespace
