#include "platform/suite/ClaimRows.h"
#include "platform/suite/ClaimColumnNames.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QHash>
#include <functional>

namespace suite {

namespace {

using db::schema::Type;
using Row = std::function<QString(const char *)>; // a row's value as the refusal quotes it, by column

// The rows the claim windows save, keyed by the claim's number. Who saved a row and when is left
// out (`skipped`), and so is who printed its forms, when and how often (a print changes nothing a
// claim window shows or saves), and so are each user's gathered charges and print rows. Each user's slashing
// work rows are one record per user (slashingRecords).
struct Section {
    const char *database;
    const char *table;
    const char *claimColumn;
    const char *skipped;                  // columns left out, blank-separated
    std::function<QString(const Row &)> key; // the record's name; one record per claim: a fixed name
    bool claimsSlashing = false;          // the claim's slashing: read only for a window that shows it
};

// The name of a compensable row of the claim's slashing ("item CEFTRIAXONE 1G VIAL (INV003)").
const QString kItemKey = QStringLiteral("item ");
QString compensableKey(const Row &r)
{
    const QString item = r("Description").isEmpty() ? r("Code") : QStringLiteral("%1 (%2)").arg(r("Description"), r("Code"));
    return kItemKey + item;
}

// The values of a compensable row that are a decision (captions as captionOf gives them), and
// how they read when nothing was decided: not slashed, no share given, not distributed.
const std::pair<QString, QString> kUndecided[] = {
    {QStringLiteral("the slashing"), QStringLiteral("compensable")},
    {QStringLiteral("the PhilHealth share"), QStringLiteral("0.00")},
    {QStringLiteral("the distribution"), QStringLiteral("not distributed")},
};

QString roleName(const QString &docType)
{
    const QString t = docType.trimmed().toUpper();
    const QString rank = t.mid(1);
    const QString role = t.startsWith(QLatin1Char('P'))   ? QStringLiteral("physician")
                         : t.startsWith(QLatin1Char('S')) ? QStringLiteral("surgeon")
                         : t.startsWith(QLatin1Char('A')) ? QStringLiteral("anesthesiologist")
                                                          : QStringLiteral("doctor");
    return rank.isEmpty() ? role : role + QLatin1Char(' ') + rank;
}

QString fixed(const char *name) { return QString::fromLatin1(name); }

const QVector<Section> &sections()
{
    static const QVector<Section> all{
        {"Medicare", "tbMedPatient", "IDNum", "RowVersion UpdateDate UpdateUserID UserID ClaimDate Form2PrintCount Form2PrintedDate Form2PrintedBy", [](const Row &) { return QString(); }},
        {"Medicare", "tbMedForm1", "IDNum", "Form1User Form1Date", [](const Row &) { return fixed("claim form 1"); }},
        {"Medicare", "tbMedRelationship", "IDNum", "", [](const Row &) { return fixed("the member's relation"); }},
        {"Medicare", "tbMedDiagnosis", "IDNum", "", [](const Row &r) { return QStringLiteral("diagnosis %1").arg(r("DiagID")); }},
        {"Medicare", "tbMedDoctors", "IDNum", "",
         [](const Row &r) { return QStringLiteral("the %1 %2").arg(roleName(r("DocType")), r("DocCode")).simplified(); }},
        {"Medicare", "tbMedClaim", "IDNum", "", [](const Row &) { return fixed("the claim's charges"); }},
        {"Medicare", "tbMedConfinementInfo", "IDNum", "", [](const Row &) { return fixed("the confinement details"); }},
        {"Medicare", "tbPHICOtherHospital", "Idnum", "EncodedBy",
         [](const Row &r) { return QStringLiteral("confinement %1 in another hospital").arg(r("OrderNum")); }},
        {"Medicare", "tbMedFooterRemarks", "IDNum", "", [](const Row &) { return fixed("the statement's footer"); }},
        {"Medicare", "tbMedCategory", "IDNum", "", [](const Row &) { return fixed("the transmittal category"); }},
        {"Medicare", "tbMedPatientCase", "IDNum", "", [](const Row &) { return fixed("the pharmacy's case type"); }},
        {"Medicare", "tbMedLateSubmission", "IDNum", "", [](const Row &) { return fixed("the late filing mark"); }},
        {"Medicare", "tbMedMaternity", "IDNum", "", [](const Row &) { return fixed("the maternity record"); }},
        {"Medicare", "tbMedWaiver", "IDNum", "", [](const Row &r) { return QStringLiteral("waiver %1").arg(r("WaiverType")); }},
        {"Medicare", "tbMedActual", "IDNum", "UserID ComputedDate TransDate CountPrinting", [](const Row &) { return fixed("the computation"); }},
        {"Medicare", "tbMedActual_Package", "IDNum", "UserID TransDate", [](const Row &) { return fixed("the computation's case rates"); }},
        // A doctor's role and order here are what "Update Doctor Type" changes: the doctor names the row.
        {"Medicare", "tbMedActualDoctor", "IDNum", "", [](const Row &r) { return QStringLiteral("the computed fee of doctor %1").arg(r("DoctorID")); }},
        {"Medicare", "tbMedActualDoctor_Package", "IDNum", "UserID",
         [](const Row &r) { return QStringLiteral("the case-rate fee of doctor %1").arg(r("DoctorID")); }},
        {"Medicare", "tbMedSOA_Package", "IDNum", "UserID", [](const Row &r) { return QStringLiteral("the case-rate statement of category %1").arg(r("Category")); }},
        {"Medicare", "tbmedsoa", "idnum", "UserID TransDate",
         [](const Row &r) {
             const QString item = (r("RevenueID") + QLatin1Char(' ') + r("ItemID") + QLatin1Char(' ') + r("LocationID")).simplified();
             return item.isEmpty() ? QStringLiteral("the statement amount of category %1").arg(r("Category"))
                                   : QStringLiteral("the PhilHealth share of item %1").arg(item);
         }},
        {"Medicare", "tbMedCM", "IDNum", "UserID", [](const Row &r) { return QStringLiteral("credit memo %1").arg(r("CMNumber")); }},
        // The claim's slashing (isCompensable 1: slashed) and the distribution of its share. (Names
        // are found in the declarations whatever their case; this one is spelt so that it does not
        // read as a procedure's.)
        {"Medicare", "medic_compensable", "IDNum", "UserID", compensableKey, true},
        {"Medicare", "tbMedPayment", "IDNum", "UserID PaymentDate", [](const Row &r) { return QStringLiteral("payment %1").arg(r("PaymentOrder")); }},
    };
    return all;
}

// The caption of a column of a compared table: its plain name (ClaimColumnNames); a column
// added since without one reads by the words of its name ("ActualRoomBoard": "the actual room board").
QString captionOf(const QString &table, const QString &column)
{
    if (const QString name = claimColumnName(table, column); !name.isEmpty())
        return name;
    QString words;
    QString name = column;
    if (name.startsWith(QLatin1String("is")) && name.size() > 2 && name[2].isUpper())
        name = name.mid(2);
    for (int i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        if (ch == QLatin1Char('_')) {
            words += QLatin1Char(' ');
            continue;
        }
        const bool startsWord = i > 0 && ch.isUpper() && (name[i - 1].isLower() || (i + 1 < name.size() && name[i + 1].isLower()));
        if (startsWord)
            words += QLatin1Char(' ');
        words += ch;
    }
    QStringList parts = words.simplified().split(QLatin1Char(' '));
    for (QString &p : parts)
        if (!(p.size() > 1 && p == p.toUpper()))
            p = p.toLower();
    return QStringLiteral("the ") + parts.join(QLatin1Char(' '));
}

// The words of a mark the clerk knows by other words than yes and no.
std::pair<QString, QString> markWords(const QString &column)
{
    const QString c = column.toLower();
    if (c == QLatin1String("iscompensable"))
        return {QStringLiteral("slashed"), QStringLiteral("compensable")};
    if (c == QLatin1String("isdistribute"))
        return {QStringLiteral("distributed"), QStringLiteral("not distributed")};
    return {QStringLiteral("yes"), QStringLiteral("no")};
}

QString valueAsShown(const QVariant &v, const db::schema::Column &column)
{
    const Type type = column.type;
    if (v.isNull())
        return {};
    switch (type) {
    case Type::Money: return shared::Money::fromVariant(v).format(u"###,###,##0.00");
    case Type::Bool: {
        const auto [yes, no] = markWords(column.name);
        return db::valueBool(v) ? yes : no;
    }
    case Type::Date: {
        const QDateTime d = db::toDateTime(v);
        if (!d.isValid())
            return db::valueText(v).trimmed();
        if (d.date() <= db::unsetDate())
            return {};
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : d.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    }
    case Type::Int:
    case Type::BigInt:
    case Type::Serial: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? QString::number(n) : db::valueText(v).trimmed();
    }
    case Type::Real: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QString::number(d, 'g', 12) : db::valueText(v).trimmed();
    }
    case Type::Text: break;
    }
    return db::valueText(v).trimmed();
}

bool wholeNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (!ch.isDigit())
            return false;
    return true;
}

// The columns of a table that the check compares: all but the claim's, those left out, and the
// keys the database keeps from other columns (a member number's digits: its number is compared).
QVector<db::schema::Column> comparedColumns(const db::schema::Table &declared, const QString &claimColumn, const QStringList &skipped)
{
    QVector<db::schema::Column> columns;
    for (const db::schema::Column &col : declared.columns)
        if (col.name.compare(claimColumn, Qt::CaseInsensitive) != 0 && !skipped.contains(col.name, Qt::CaseInsensitive) && col.keptAs.isEmpty())
            columns << col;
    return columns;
}

// Each value under a caption of its own: columns whose captions read alike keep their names.
QStringList captionsOf(const QString &table, const QVector<db::schema::Column> &columns)
{
    QStringList captions;
    for (const db::schema::Column &col : columns)
        captions << captionOf(table, col.name);
    const QStringList read = captions;
    for (int i = 0; i < captions.size(); ++i)
        if (read.count(read[i]) > 1)
            captions[i] = QStringLiteral("the ") + columns[i].name;
    return captions;
}

void readSection(db::Connection &c, const QString &id, const QString &database, const QString &table, const QString &claimColumn,
                 const QStringList &skipped, const std::function<QString(const Row &)> &key, db::ShownRows &out)
{
    const db::schema::Table *declared = db::schema::findTable(database, table);
    if (!declared)
        return;
    const QVector<db::schema::Column> columns = comparedColumns(*declared, claimColumn, skipped);
    QStringList names;
    for (const db::schema::Column &col : columns)
        names << col.name;
    // The names are the declaration's, never input.
    const db::Recordset rs =
        c.open(QStringLiteral("SELECT %1 FROM %2..%3 WHERE %4 = ?").arg(names.join(QStringLiteral(", ")), declared->database, declared->name, claimColumn),
               {id});
    const QStringList captions = captionsOf(table, columns);
    QVector<db::ShownRecord> records;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const Row value = [&](const char *name) {
            for (int i = 0; i < columns.size(); ++i)
                if (columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return valueAsShown(rs.valueAt(r, i), columns[i]);
            return QString();
        };
        db::ShownRecord rec{key(value), {}};
        for (int i = 0; i < columns.size(); ++i)
            rec.add(captions[i], valueAsShown(rs.valueAt(r, i), columns[i]));
        records << rec;
    }
    // Rows of one key (a doctor twice in one role) in a stable order, told apart by a number.
    std::sort(records.begin(), records.end(), [](const db::ShownRecord &a, const db::ShownRecord &b) {
        if (a.key != b.key)
            return a.key < b.key;
        for (int i = 0; i < a.values.size() && i < b.values.size(); ++i)
            if (a.values[i].second != b.values[i].second)
                return a.values[i].second < b.values[i].second;
        return false;
    });
    for (int i = 0; i < records.size(); ++i) {
        int same = 0;
        for (int j = 0; j < i; ++j)
            same += records[j].key == records[i].key;
        if (same > 0)
            records[i].key += QStringLiteral(" (%1)").arg(same + 1);
        out << records[i];
    }
}

// Each user's slashing of the claim as one record: the items he slashed and the amounts he allowed.
// A clerk's work rows as his screen gathered them (nothing slashed, every item allowed whole) hold
// no decision: they are no record, so that another clerk who merely opened his screen on the claim
// changes nothing this clerk's screen showed. Only the clerks whose rows `shown` names are read.
void slashingRecords(db::Connection &c, const QString &id, const SlashingShown &shown, db::ShownRows &out)
{
    if (!shown.everyClerk && shown.clerks.isEmpty())
        return;
    const db::Recordset rs = c.open(QStringLiteral("SELECT UserID, Code, Description, isCompensable, AmountAllowed, QtyAllowed, Amount, Quantity "
                                                   "FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? ORDER BY UserID, Code, RevenueID, RefNum"),
                                    {id});
    QString user;
    QStringList slashed, quantities;
    shared::Money allowed;
    bool decided = false;
    const auto flush = [&] {
        if (user.isNull() || !decided)
            return;
        if (!shown.everyClerk && !shown.clerks.contains(user, Qt::CaseInsensitive))
            return;
        out << db::ShownRecord{QStringLiteral("the slashing by %1").arg(user), {}}
                   .add(QStringLiteral("the items slashed"), slashed.join(QStringLiteral(", ")))
                   .add(QStringLiteral("the amount allowed"), allowed.format(u"###,###,##0.00"))
                   .add(QStringLiteral("the quantities allowed"), quantities.join(QStringLiteral(", ")));
    };
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QString rowUser = db::valueText(rs.valueAt(r, 0)).trimmed();
        if (r == 0 || rowUser != user) {
            flush();
            user = rowUser;
            slashed.clear();
            quantities.clear();
            allowed = shared::Money();
            decided = false;
        }
        const QString code = db::valueText(rs.valueAt(r, 1)).trimmed(), description = db::valueText(rs.valueAt(r, 2)).trimmed();
        const QString item = description.isEmpty() ? code : QStringLiteral("%1 (%2)").arg(description, code);
        const bool isSlashed = db::valueBool(rs.valueAt(r, 3));
        if (isSlashed)
            slashed << item;
        // The allowance dialogs' quantities: an item allowed other than it was billed.
        const double quantity = rs.valueAt(r, 5).toDouble();
        const bool allowedOther = quantity != rs.valueAt(r, 7).toDouble();
        if (allowedOther)
            quantities << QStringLiteral("%1 %2").arg(item, QString::number(quantity, 'g', 15));
        const shared::Money amountAllowed = shared::Money::fromVariant(rs.valueAt(r, 4));
        allowed += amountAllowed;
        decided = decided || isSlashed || allowedOther || amountAllowed != shared::Money::fromVariant(rs.valueAt(r, 6));
    }
    flush();
}

// The admission's or visit's columns the check leaves out: all but the PhilHealth type and number
// that claim form 1 writes there.
QStringList admissionSkipped(const QString &admission)
{
    QStringList others;
    if (const db::schema::Table *t = db::schema::findTable(QStringLiteral("Patient_Data"), admission))
        for (const db::schema::Column &col : t->columns)
            if (col.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) != 0
                && col.name.compare(QLatin1String("MedicareType"), Qt::CaseInsensitive) != 0
                && col.name.compare(QLatin1String("Used_PHICMemberNumber"), Qt::CaseInsensitive) != 0)
                others << col.name;
    return others;
}

} // namespace

db::ShownRows claimRows(db::Connection &c, const QString &idNum, const SlashingShown &slashing)
{
    const QString id = idNum.trimmed();
    db::ShownRows out;
    if (id.isEmpty())
        return out;
    for (const Section &s : sections())
        if (!s.claimsSlashing || slashing.claimsSlashing)
            readSection(c, id, QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.claimColumn),
                        QString::fromLatin1(s.skipped).split(QLatin1Char(' '), Qt::SkipEmptyParts), s.key, out);
    slashingRecords(c, id, slashing, out);
    // What the claim windows write into the admission or visit the claim is for.
    const QString admission = wholeNumber(id) ? QStringLiteral("tbPatient") : QStringLiteral("tbOutPatient");
    readSection(c, id, QStringLiteral("Patient_Data"), admission, QStringLiteral("IDNum"), admissionSkipped(admission),
                [](const Row &) { return QStringLiteral("the admission"); }, out);
    return out;
}

namespace {

bool isCompensableRow(const db::ShownRecord &r) { return r.key.startsWith(kItemKey); }

// A compensable row as it reads when nothing of it was decided.
db::ShownRecord undecided(db::ShownRecord r)
{
    for (auto &[caption, value] : r.values)
        for (const auto &[decision, none] : kUndecided)
            if (caption == decision)
                value = none;
    return r;
}

bool holdsNoDecision(const db::ShownRecord &r)
{
    for (const auto &[caption, value] : r.values)
        for (const auto &[decision, none] : kUndecided)
            if (caption == decision && !value.isEmpty() && value != none)
                return false;
    return true;
}

const db::ShownRecord *recordOf(const db::ShownRows &rows, const QString &key)
{
    for (const db::ShownRecord &r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

// The compensable rows of two readings made comparable: a row that holds no decision in either
// reading (or is in neither) is left out of both; a row in one reading only stands in the other as
// it reads undecided, so that it reads as the decision made ("the slashing of item X is now
// "slashed"") or undone.
void matchCompensableRows(db::ShownRows &was, db::ShownRows &is)
{
    QStringList keys;
    for (const db::ShownRows *rows : {&was, &is})
        for (const db::ShownRecord &r : *rows)
            if (isCompensableRow(r) && !keys.contains(r.key))
                keys << r.key;
    for (const QString &key : keys) {
        const db::ShownRecord *before = recordOf(was, key), *now = recordOf(is, key);
        if ((!before || holdsNoDecision(*before)) && (!now || holdsNoDecision(*now))) {
            const auto same = [&key](const db::ShownRecord &r) { return r.key == key; };
            was.removeIf(same);
            is.removeIf(same);
        } else if (!before) {
            was << undecided(*now);
        } else if (!now) {
            is << undecided(*before);
        }
    }
}

} // namespace

QVector<ComparedColumn> comparedClaimColumns()
{
    QVector<ComparedColumn> out;
    const auto add = [&out](const QString &database, const QString &table, const QString &claimColumn, const QStringList &skipped) {
        const db::schema::Table *declared = db::schema::findTable(database, table);
        if (!declared)
            return;
        const QVector<db::schema::Column> columns = comparedColumns(*declared, claimColumn, skipped);
        const QStringList captions = captionsOf(table, columns);
        for (int i = 0; i < columns.size(); ++i)
            out.append({database, table, columns[i].name, captions[i]});
    };
    for (const Section &s : sections())
        add(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.claimColumn),
            QString::fromLatin1(s.skipped).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    for (const QString &admission : {QStringLiteral("tbPatient"), QStringLiteral("tbOutPatient")})
        add(QStringLiteral("Patient_Data"), admission, QStringLiteral("IDNum"), admissionSkipped(admission));
    return out;
}

QStringList describeClaimChanges(const db::ShownRows &before, const db::ShownRows &now)
{
    const auto hasClaimRow = [](const db::ShownRows &rows) { return !rows.isEmpty() && rows.first().key.isEmpty(); };
    // A claim started here and stored elsewhere since: that is the change, whatever it holds.
    if (!hasClaimRow(before) && hasClaimRow(now))
        return {QStringLiteral("it was stored there as a new claim")};
    db::ShownRows was = before, is = now;
    matchCompensableRows(was, is);
    QStringList changes = db::describeChanges(was, is);
    // A clerk's slashing that appeared says what he slashed and what quantities he allowed.
    for (const db::ShownRecord &r : now) {
        const int at = changes.indexOf(r.key + QStringLiteral(" was added"));
        if (at < 0 || !r.key.startsWith(QLatin1String("the slashing by ")) || r.values.size() < 3)
            continue;
        if (const QString slashed = r.values[0].second; !slashed.isEmpty())
            changes[at] += QStringLiteral(", slashing %1").arg(slashed);
        if (const QString quantities = r.values[2].second; !quantities.isEmpty())
            changes[at] += QStringLiteral(", allowing %1").arg(quantities);
    }
    return changes;
}

} // namespace suite
