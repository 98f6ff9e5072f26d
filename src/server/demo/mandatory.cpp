// The sample's mandatory monthly report: last month's other stays (patients without PhilHealth
// and members admitted without a claim yet, with their coded diagnoses and procedures, some of
// whom died), the newborn counts of the admission desk, and last month's report as the mandatory
// report window stores it (compiled, with the clerk's typed figures). Every name and number is
// made up.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

// Reads the literals as UTF-8, so that names with an Ñ can be added to the table of stays.
QString text(const char *t) { return QString::fromUtf8(t); }

// One stay of the report month. The strings must not be null: the procedure is tested by its first
// character, and an empty one means that nothing was performed.
struct OtherStay {
    const char *id, *last, *first, *type; // admitting type: "NN" without PhilHealth
    int day, stay;                         // admitted on the month's day, for days
    const char *icd, *diagnosis, *procedure;
    bool died;
};

// No stay runs past the 19th (day 17 for 2 days, day 15 for 4), so each discharge falls inside the
// report month, even in February. ID 7101 doubles as the sign that the whole step has run, so keep
// that row.
const OtherStay kStays[] = {
    {"7101", "ALCANTARA", "ROSA", "NN", 2, 3, "J18.9", "COMMUNITY-ACQUIRED PNEUMONIA", "", false},
    {"7102", "BUENAVENTURA", "PEDRO", "NN", 3, 2, "A09", "ACUTE GASTROENTERITIS", "", false},
    {"7103", "CRUZADO", "LIZA", "NN", 4, 4, "A90", "DENGUE FEVER", "", false},
    {"7104", "DELOS SANTOS", "MARIO", "NN", 5, 5, "K35.8", "ACUTE APPENDICITIS", "APPENDECTOMY", false},
    {"7105", "EVANGELISTA", "NORA", "NN", 6, 3, "O82", "DELIVERY BY CAESAREAN SECTION", "LOW SEGMENT CAESAREAN SECTION", false},
    {"7106", "FERRER", "GINA", "NN", 8, 2, "Z30.2", "STERILIZATION", "BILATERAL TUBAL LIGATION", false},
    {"7107", "GONZAGA", "ROMEO", "NN", 9, 6, "I63.9", "CEREBRAL INFARCTION", "", true},
    {"7108", "HIDALGO", "TERESITA", "MEM", 10, 4, "A41.9", "SEPSIS", "", true},
    {"7109", "INFANTE", "ARTURO", "MEM", 12, 5, "K80.2", "CHOLELITHIASIS", "LAPAROSCOPIC CHOLECYSTECTOMY", false},
    {"7110", "JOCSON", "MILAGROS", "NN", 14, 3, "I10", "ESSENTIAL HYPERTENSION", "", false},
    {"7111", "LUCERO", "DANTE", "NN", 15, 4, "K40.9", "INGUINAL HERNIA", "HERNIORRHAPHY", false},
    {"7112", "MACARAEG", "CELIA", "MEM", 17, 2, "I21.9", "ACUTE MYOCARDIAL INFARCTION", "", true},
};

void insert(db::Connection &c, const QString &sql, const QVariantList &values) { c.execute(sql, values); }

// Writes each stay to the registry, the stay table, the history and the coded records, linked by
// hospital number and stay ID. The date passed in must be the first day of the month.
void admitOtherStays(db::Connection &c, const QDate &first)
{
    for (const OtherStay &s : kStays) {
        const QString hosp = QStringLiteral("HM-%1").arg(text(s.id));
        // The day is counted from 1, hence the subtraction: stay 7101, day 2 for 3 days, is
        // admitted on the 2nd at 10:00 and discharged on the 5th at 14:00.
        const QDateTime admitted(first.addDays(s.day - 1), QTime(10, 0));
        const QDateTime discharged(admitted.date().addDays(s.stay), QTime(14, 0));
        insert(c, QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES (?, ?, ?, 'SAMPLE', 'F')"),
               {hosp, text(s.last), text(s.first)});
        // Condition is what records the outcome here: 4 for a patient who died, 1 for the others.
        insert(c, QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, MedicareType, RoomID, Condition) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 'W-101', ?)"),
               {text(s.id), hosp, QStringLiteral("ACC-") + text(s.id), admitted, discharged, text(s.type), s.died ? QStringLiteral("4") : QStringLiteral("1")});
        insert(c, QStringLiteral("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES (?, ?, ?, ?)"),
               {text(s.id), text(s.diagnosis), text(s.diagnosis), text(s.procedure)});
        insert(c, QStringLiteral("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) VALUES (?, 1, ?, ?, ?)"),
               {text(s.id), text(s.icd), text(s.diagnosis), text(s.diagnosis)});
        // Only stays with a procedure get a line, which makes five of the twelve.
        if (*s.procedure)
            insert(c, QStringLiteral("INSERT INTO Patient_Data..tbMRProcedure (IDNum, LineNum, ICDCode, Description) VALUES (?, 1, '', ?)"),
                   {text(s.id), text(s.procedure)});
    }
}

// A grid's rows as the window stores them: every row, blank ones as "" and 0.
struct Row {
    QString description;
    // The defaults matter: the rows that store adds by resizing take them as they are.
    qint64 nhip = 0, nonNhip = 0;
};

// Saves one grid under its type letter with one procedure call per row. The rows are taken by
// value because they are resized here.
void store(db::Connection &c, const QString &start, const QString &end, const QString &type, QVector<Row> rows, int count)
{
    // Both pads and cuts: two typed rows with a count of 5 gain three blank ones, and a longer
    // list loses its tail.
    rows.resize(count);
    for (int r = 0; r < count; ++r) {
        QString description = rows[r].description;
        // Apostrophes are stored as backquotes, so "Patient's request" goes in as "Patient`s
        // request".
        description.replace(QLatin1Char('\''), QLatin1Char('`'));
        c.call(QStringLiteral("Medicare..Medic_SaveMandatoryData"), {start, end, type, description, rows[r].nhip, rows[r].nonNhip, r + 1});
    }
}

// Runs a report procedure for the period and turns its result into grid rows, in the order
// returned. The description column differs between reports, so the caller names it; a NULL count
// becomes 0.
QVector<Row> compiled(db::Connection &c, const char *procedure, const char *column, const QString &start, const QString &end)
{
    const db::Recordset rs = c.call(QString::fromLatin1(procedure), {start, end});
    QVector<Row> out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.append({db::valueText(rs.valueAt(r, QString::fromLatin1(column))), rs.valueAt(r, QStringLiteral("PHIC")).toLongLong(),
                    rs.valueAt(r, QStringLiteral("NONPHIC")).toLongLong()});
    return out;
}

void seedMandatoryReport(db::Connection &c, const SampleOptions &)
{
    const QDate today = c.serverToday();
    // Going to the first of the month before stepping back avoids short-month trouble: 31 March
    // gives 1 February, and any day in January gives 1 December of the year before.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate last = first.addMonths(1).addDays(-1);
    // This single check guards the stays, the newborn counts and the stored grids alike, since
    // none of them has a check of its own.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE IDNum = ?"), {QStringLiteral("7101")}).toInt() > 0)
        return;
    // Must come before the grids are compiled below, or these stays would be absent from the
    // stored report.
    admitOtherStays(c, first);

    // The admission desk's newborns of this month and the two before.
    const int born[][2] = {{6, 3}, {4, 2}, {2, 1}};
    // Counts back from last month: run in March, it writes 6 and 3 for February, 4 and 2 for
    // January, and 2 and 1 for December, each dated the first.
    for (int m = 0; m < 3; ++m)
        insert(c, QStringLiteral("INSERT INTO Medicare..Medic_NewBornMandatory (ReportMonth, NHIP, NONNHIP) VALUES (?, ?, ?)"),
               {QDateTime(QDate(today.year(), today.month(), 1).addMonths(-1 - m), QTime(0, 0)), born[m][0], born[m][1]});

    // Last month's report as the mandatory report window saves it: the compiled grids and the
    // figures the clerk typed, in the window's order.
    const QString start = first.toString(QStringLiteral("MM/dd/yyyy")), end = last.toString(QStringLiteral("MM/dd/yyyy"));
    // The same two date texts go to the compiling and the saving procedures, so the stored grids
    // belong to exactly the period compiled.
    QVector<Row> causes = compiled(c, "Medicare..Medic_GetCausesOfConfinement", "ICDDiagnosis", start, end);
    QVector<Row> deaths = compiled(c, "Medicare..Medic_GetMortalityCensus", "ICDDiagnosis", start, end);
    store(c, start, end, QStringLiteral("A"), causes.mid(0, 10), 10);
    // Passed uncut, because store itself trims or pads the list to ten rows.
    store(c, start, end, QStringLiteral("B"), compiled(c, "Medicare..Medic_GetSurgicalOutput", "SurgicalDesc", start, end), 10);
    store(c, start, end, QStringLiteral("H"), {{QStringLiteral("BILATERAL TUBAL LIGATION"), 2, 1}, {QStringLiteral("VASECTOMY"), 1, 0}}, 2);
    store(c, start, end, QStringLiteral("I"), {{QStringLiteral("TOTAL NUMBER OF DELIVERIES"), 9, 5}, {QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"), 2, 1}}, 2);
    store(c, start, end, QStringLiteral("E"), {{QStringLiteral("Repeat caesarean section"), 1, 0}, {QStringLiteral("Cephalopelvic disproportion"), 1, 1}}, 5);
    store(c, start, end, QStringLiteral("F"), deaths.mid(0, 5), 5);
    store(c, start, end, QStringLiteral("G"), {{QStringLiteral("No intensive care unit bed"), 2, 1}, {QStringLiteral("Patient's request"), 0, 1}}, 5);
}

const SeedRegistrar kMandatory(460, "sample mandatory monthly report: other stays, newborns and the stored report", &seedMandatoryReport);

} // namespace

} // namespace server::demo
