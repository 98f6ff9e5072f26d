/*
 * Loads the main window's patient lists page by page and works out the colour of their rows. A
 * PatientListPager keeps the tab, the filters and the key of the last row it read; its next() and
 * count() both go through fetchList, which turns the tab into a library call or a stored
 * procedure. next() then splits the key columns from the visible ones and colours the rows from
 * flags in the page itself. papersCompleteColours and claimStatusColours instead look the state up
 * in the claim tables for rows already at hand. The remaining functions read and write single
 * facts about a claim by its ID.
 */
#include "startup/PatientLists.h"
#include "shared/Numbers.h"

#include "platform/db/Connection.h"
#include "platform/db/Digits.h"
#include "shared/lookups/ClaimId.h"

#include <QHash>
#include <QSet>

namespace startup {

// Captions are separated by "|", and their order is tied to claimColumn: counted from 0, the
// in-patient tab has "Admission #" in column 4 and the out-patient tab "OPD Number" in column 1.
// Moving a column means changing both. An unknown tab gives an empty string.
QString listFormatString(int tab)
{
    switch (tab) {
    case TabInPatient:
        return QStringLiteral("Patient Name                                                   |Admitted     |Discharged    |Account #   |Admission #");
    case TabOutPatient:
        return QStringLiteral("Patient Name                                                          |OPD Number      |Account Number |Birth Date   ");
    case TabDischarge:
        return QStringLiteral("Patient Name                                                       |Birth Date   |Hospital Number     |Admission Number");
    case TabComputed:
        return QStringLiteral("Patient Name                                                                 |Admission #   |Account #    |Date Computed   |Computed by                                     ");
    case TabPosted:
        return QStringLiteral("Patient Name                                                       |Member Number |Admitted     |Discharged  |Admission # |Transmittal   |Refiled          ");
    default: return {};
    }
}

// The same seven captions in the same order as the posted tab's own string; they differ just in
// the padding.
QString postedEmptyFormatString()
{
    return QStringLiteral("Patient Name                                                    |Member Number |Admitted     |Discharged  |Admission # |Transmittal  |Refiled    ");
}

QString confinementFormatString()
{
    return QStringLiteral("Patient Name                                                       |Discharged|Admission Number |Account Number          ");
}

// Columns count from 0. On the discharge tab the claim stands in the confinement sub-list, so that
// result is a column of the sub-list and not of the main list. Callers must check for -1, the
// answer for an unknown tab.
int claimColumn(int tab)
{
    switch (tab) {
    case TabInPatient:
    case TabPosted: return 4;
    case TabOutPatient:
    case TabComputed: return 1;
    case TabDischarge: return kSubListClaimColumn;
    default: return -1;
    }
}

// The codes here and below go to the list queries as filter values. The first true option wins, so
// past comes before current, and 0 means that none is chosen.
int registrationCode(bool past, bool current) { return past ? 2 : current ? 1 : 0; }
int sexCode(bool female, bool male, bool all) { return female ? 3 : male ? 2 : all ? 1 : 0; }
// Direct filer is tested first and so wins over the other two. Out-patient and in-patient have the
// same codes, 2 and 1, as in computedPatientTypeCode.
int postedPatientTypeCode(bool directFiler, bool outPatient, bool inPatient) { return directFiler ? 3 : outPatient ? 2 : inPatient ? 1 : 0; }
int computedPatientTypeCode(bool outPatient, bool inPatient) { return outPatient ? 2 : inPatient ? 1 : 0; }

// A purely numeric entry gets the "B" suffix: "12345" is searched as "12345B". Other text, such as
// a name, goes through unchanged.
QString outPatientSearchKey(const QString &text)
{
    // "NAN" and "INF" are names, not visit numbers.
    return shared::isNumericText(text) ? text + QLatin1Char('B') : text;
}

// Looks at the first character after leading blanks and nothing else, so " 4512" and "12 Cruz"
// both search by ID. Empty text searches by name.
bool searchesById(const QString &text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && shared::isAsciiDigit(t.front());
}

// Both procedures take the same four arguments by position. fetchList appends the paging arguments
// behind them, so their number and order must stay in step with the procedures.
ProcedureCall computedListCall(const QString &search, int sex, int patientType, bool computedToday)
{
    return {searchesById(search) ? QStringLiteral("Medicare..Medic_PatientComputedListInOutByID") : QStringLiteral("Medicare..Medic_PatientComputedInOutList"),
            {search, QString::number(sex), QString::number(patientType), QString::number(computedToday ? 1 : 0)}};
}

ProcedureCall postedListCall(const QString &search, const QString &typeText, int typeIndex, int patientType, bool withPayments)
{
    const QString proc = searchesById(search) ? QStringLiteral("Medicare..Medic_PatientPostedListIPByID") : QStringLiteral("Medicare..Medic_PatientPostedIPList");
    // The second argument tells whether the type filter applies: 1 with an empty type for "ALL", 2
    // with the type's index otherwise. Searching "0123" with "ALL", patient type 1 and no payments
    // calls the ByID procedure with "0123", 1, "", "1", 0. The comparison ignores outer blanks but
    // not case.
    if (typeText.trimmed() == QLatin1String("ALL"))
        return {proc, {search, 1, QString(), QString::number(patientType), withPayments ? 1 : 0}};
    return {proc, {search, 2, QString::number(typeIndex), QString::number(patientType), withPayments ? 1 : 0}};
}

// Asks just whether a row comes back, so the number of rows has no meaning beyond zero or not.
bool anyNearlyElapsedClaim(db::Connection &c)
{
    const QVariantList everyType{QStringLiteral("0")};
    return c.call(QStringLiteral("Medicare..Medic_CheckNearlyElapsedClaims"), everyType + db::PageRequest::anyRow().arguments()).RecordCount() > 0;
}

// The search texts are indexed by tab, but the sex filters are not: out-patient uses sex[0],
// discharge sex[1] and computed sex[2], while the in-patient and posted lists have none. An
// unknown tab gives an empty recordset.
db::Recordset fetchList(int tab, const ListFilters &f, const PatientListSource &source, db::Connection &c, const db::PageRequest &request)
{
    switch (tab) {
    case TabInPatient: return source.confined(f.search[0], request);
    case TabOutPatient: return source.outPatients(outPatientSearchKey(f.search[1]), f.registration, f.sex[0], request);
    case TabDischarge: return source.discharged(f.search[2], f.sex[1], request);
    case TabComputed: {
        const ProcedureCall call = computedListCall(f.search[3], f.sex[2], f.computedType, f.computedToday);
        return c.call(call.procedure, call.args + request.arguments());
    }
    case TabPosted: {
        const ProcedureCall call = postedListCall(f.search[4], f.typeText, f.typeIndex, f.postedType, f.withPayments);
        return c.call(call.procedure, call.args + request.arguments());
    }
    default: return {};
    }
}

// The filters are taken by value, so a pager goes on with the choices it was made with; changed
// filters need a new pager.
PatientListPager::PatientListPager(int tab, ListFilters filters, PatientListSource source, db::Connection &c)
    : tab_(tab), filters_(std::move(filters)), source_(std::move(source)), c_(c)
{
}

// Pages continue from the key of the last row read, not from a row number. An empty after_ means
// that nothing has been read yet and asks for the first page.
ui::RowPager::Page PatientListPager::next(int limit)
{
    const db::Recordset rs = fetchList(tab_, filters_, source_, c_,
                                       after_.isEmpty() ? db::PageRequest::firstPage(limit) : db::PageRequest::pageAfter(after_, limit));
    Page page;
    // Must use the uncut recordset: the flags that pageColours looks up by name may stand behind
    // the key and are dropped from page.rows below.
    page.colours = pageColours(tab_, rs);
    // The list's own columns come before the key; the key's columns are Key1, Key2...
    int own = rs.fieldIndex(db::firstKeyColumn());
    // Without key columns the whole row belongs to the list.
    if (own < 0)
        own = rs.fieldCount();
    int keyEnd = own;
    // Counts the key columns that follow one another without a gap. With Name, IDNum, Key1, Key2,
    // Filed, own is 2 and keyEnd stops at 4, because column 4 is not "Key3". Name and IDNum are
    // shown, Key1 and Key2 form the key, and Filed serves the colours alone.
    while (keyEnd < rs.fieldCount() && rs.fieldName(keyEnd).compare(QStringLiteral("Key%1").arg(keyEnd - own + 1), Qt::CaseInsensitive) == 0)
        ++keyEnd;
    page.rows = db::Recordset(rs.columns().mid(0, own));
    for (const QVariantList &row : rs.rows())
        page.rows.addRow(row.mid(0, own));
    // An empty page leaves after_ as it was, so the position in the list isn't lost.
    if (rs.RecordCount() > 0)
        after_ = rs.rows().last().mid(own, keyEnd - own);
    return page;
}

// Runs the same query and filters as next() with a request for the count, which comes back in the
// first cell. It neither uses nor moves after_, so it covers the whole list however far the paging
// has got.
int PatientListPager::count()
{
    const db::Recordset rs = fetchList(tab_, filters_, source_, c_, db::PageRequest::rowCount());
    return int(db::valueDouble(rs.valueAt(0, 0)));
}

// Rows without a state keep a default QColor, which is invalid and stands for no colour. Flag
// columns are found by name, and one that is absent is passed over.
QVector<QColor> pageColours(int tab, const db::Recordset &page)
{
    QVector<QColor> colours(page.RecordCount());
    const int papers = page.fieldIndex(QStringLiteral("PapersComplete"));
    const int transmitted = page.fieldIndex(QStringLiteral("Transmitted"));
    const int filed = page.fieldIndex(QStringLiteral("Filed"));
    for (int r = 0; r < page.RecordCount(); ++r) {
        if ((tab == TabInPatient || tab == TabOutPatient) && papers >= 0 && db::valueDouble(page.valueAt(r, papers)) != 0)
            colours[r] = lightBlue();
        if (tab != TabComputed && tab != TabPosted)
            continue;
        // Later colours overwrite earlier ones. A computed row flagged "True" starts pale blue,
        // then turns pink if transmitted or, failing that, light yellow if filed.
        if (tab == TabComputed && page.fieldCount() > kComputedFlagColumn && db::valueText(page.valueAt(r, kComputedFlagColumn)) == QLatin1String("True"))
            colours[r] = paleBlue();
        if (transmitted >= 0 && db::valueDouble(page.valueAt(r, transmitted)) != 0)
            colours[r] = pink();
        else if (filed >= 0 && db::valueDouble(page.valueAt(r, filed)) != 0)
            colours[r] = lightYellow();
    }
    return colours;
}

QColor lightBlue() { return QColor(202, 215, 249); }
QColor paleBlue() { return QColor(192, 192, 255); }
QColor pink() { return QColor(255, 192, 192); }
QColor lightYellow() { return QColor(255, 255, 128); }

namespace {

// Runs `sql` (ending in "IN (%1)") for the claims of the list in batches, and hands each row
// to `take`. One statement per few hundred rows keeps long lists quick.
void forClaimsIn(db::Connection &c, const QStringList &ids, const QString &sql, const std::function<void(const db::Recordset &)> &take)
{
    // A list of 950 claims runs as three statements with 400, 400 and 150 IDs; an empty list runs
    // none.
    constexpr int kBatch = 400;
    for (int start = 0; start < ids.size(); start += kBatch) {
        const int n = std::min(kBatch, int(ids.size()) - start);
        QStringList marks;
        QVariantList params;
        for (int i = 0; i < n; ++i) {
            marks << QStringLiteral("?");
            params << ids[start + i];
        }
        // %1 becomes a row of question marks, one for each ID in the batch, and the IDs themselves
        // are bound as parameters in the same order.
        db::Recordset rs = c.open(sql.arg(marks.join(QLatin1Char(','))), params);
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            take(rs);
    }
}

// Drops empty and repeated IDs so that a claim is asked for once. The set answers whether an ID
// was seen, and the list keeps the order of first appearance.
QStringList claimIds(const db::Recordset &rows, int column)
{
    QSet<QString> seen;
    QStringList ids;
    for (const QVariantList &r : rows.rows()) {
        const QString id = db::valueText(r.value(column));
        if (!id.isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    }
    return ids;
}

} // namespace

// Marks the rows whose claim has an entry in tbMedForm1. Since the last loop goes by row, a claim
// listed twice is coloured twice though it was queried once. An ID column outside the recordset
// gives no colours.
QVector<QColor> papersCompleteColours(const db::Recordset &rows, int idColumn, db::Connection &c)
{
    QVector<QColor> colours(rows.RecordCount());
    if (idColumn < 0 || idColumn >= rows.fieldCount())
        return colours;
    QSet<QString> withForm1;
    forClaimsIn(c, claimIds(rows, idColumn), QStringLiteral("SELECT IDNum FROM Medicare..tbMedForm1 WHERE IDNum IN (%1)"),
                [&](const db::Recordset &rs) { withForm1.insert(rs.text(QStringLiteral("IDNum"))); });
    for (int i = 0; i < rows.RecordCount(); ++i)
        if (withForm1.contains(db::valueText(rows.valueAt(i, idColumn))))
            colours[i] = lightBlue();
    return colours;
}

// Keeps the precedence of pageColours, but takes the state from tbMedPatient. For the discharge
// tab the rows must be those of the confinement sub-list, as claimColumn refers to that.
QVector<QColor> claimStatusColours(const db::Recordset &rows, int tab, db::Connection &c)
{
    QVector<QColor> colours(rows.RecordCount());
    const int idColumn = claimColumn(tab);
    if (idColumn < 0 || idColumn >= rows.fieldCount())
        return colours;
    if (tab == TabComputed && rows.fieldCount() > kComputedFlagColumn)
        for (int i = 0; i < rows.RecordCount(); ++i)
            if (db::valueText(rows.valueAt(i, kComputedFlagColumn)) == QLatin1String("True"))
                colours[i] = paleBlue();
    struct Status {
        bool transmitted = false;
        bool filed = false;
    };
    QHash<QString, Status> status;
    forClaimsIn(c, claimIds(rows, idColumn),
                QStringLiteral("SELECT IDNum, TransDate, COALESCE(isFiled, 0) AS isFiled FROM Medicare..tbMedPatient WHERE IDNum IN (%1)"),
                [&](const db::Recordset &rs) {
                    const QDateTime trans = rs.isNull(QStringLiteral("TransDate")) ? QDateTime() : rs.toDateTime(QStringLiteral("TransDate"));
                    // A claim counts as transmitted when its date is valid and later than the year
                    // 1900, so a null date and 1900-01-01 both mean not transmitted.
                    status.insert(rs.text(QStringLiteral("IDNum")),
                                  {trans.isValid() && trans.date().year() > 1900, rs.toDouble(QStringLiteral("isFiled")) != 0});
                });
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const auto it = status.constFind(db::valueText(rows.valueAt(i, idColumn)));
        // A claim without a row in tbMedPatient keeps what the first pass gave it, pale blue or
        // nothing.
        if (it == status.constEnd())
            continue;
        if (it->transmitted)
            colours[i] = pink();
        else if (it->filed)
            colours[i] = lightYellow();
    }
    return colours;
}

// The found flag tells a claim that has no row from one whose three treatments are all off. An
// empty ID returns before any query, with found still unset.
TreatmentFlags readTreatmentFlags(db::Connection &c, const QString &idNum)
{
    TreatmentFlags f;
    if (idNum.isEmpty())
        return f;
    // The table name depends on the ID and is put into the text, because a table can't be bound as
    // a parameter; the ID is bound. COALESCE makes a null flag read as off.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(IsHemodialysis, 0) AS IsHemodialysis, COALESCE(IsChemo, 0) AS IsChemo, "
                                                   "COALESCE(IsRadiotherapy, 0) AS IsRadiotherapy FROM %1 WHERE IDNum = ?")
                                        .arg(shared::patientTableOf(idNum)),
                                    {idNum});
    if (rs.RecordCount() == 0)
        return f;
    f.found = true;
    f.hemodialysis = rs.toDouble(QStringLiteral("IsHemodialysis")) != 0;
    f.chemo = rs.toDouble(QStringLiteral("IsChemo")) != 0;
    f.radiotherapy = rs.toDouble(QStringLiteral("IsRadiotherapy")) != 0;
    return f;
}

int writeTreatmentFlag(db::Connection &c, const QString &idNum, Treatment which, bool on)
{
    if (idNum.isEmpty())
        return 0;
    // Whatever is neither Hemodialysis nor Chemo falls through to the radiotherapy column, so a
    // new Treatment value needs its own case here.
    const QString column = which == Treatment::Hemodialysis ? QStringLiteral("IsHemodialysis")
                           : which == Treatment::Chemo      ? QStringLiteral("IsChemo")
                                                            : QStringLiteral("IsRadiotherapy");
    // Returns what execute reports; 0 is also the answer for an empty ID, where nothing is run.
    return c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?").arg(shared::patientTableOf(idNum), column), {on ? 1 : 0, idNum});
}

// The form of the ID picks the table: "12345" is looked up among in-patients and "12345B" among
// out-patients, the same suffix that outPatientSearchKey adds. The result is empty when no row
// matches.
QString selectedHospNum(db::Connection &c, const QString &idNum)
{
    const QString table = shared::isNumericText(idNum) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const db::Recordset rs = c.open(QStringLiteral("SELECT HospNum FROM %1 WHERE IDNum = ?").arg(table), {idNum});
    return rs.RecordCount() > 0 ? rs.text(QStringLiteral("HospNum")) : QString();
}

} // namespace startup
