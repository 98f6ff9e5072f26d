// The mandatory monthly hospital report: the compiled figures of a period (causes of confinement,
// surgical output, mortality census), each split between PhilHealth patients (PHIC) and all
// others (NONPHIC); the stored report of a period and its writer; and the front portion's
// summary of the month (admissions, discharges, deaths, patient days, newborns).
//
// A stay is an in-patient admission of Patient_Data discharged in the period; whether it is a
// PhilHealth (NHIP) stay is the one definition of NhipStays.h.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "server/procedures/NhipStays.h"

#include <QMap>
#include <algorithm>

namespace {

using db::Connection;
using db::Recordset;

QPair<QDateTime, QDateTime> periodOf(const QVariantList &args, const char *procedure)
{
    const QDateTime from = db::argDateTime(args, 0), to = db::argDateTime(args, 1);
    if (!from.isValid() || !to.isValid())
        throw db::Error(QStringLiteral("%1: \"%2\" to \"%3\" is not a period.").arg(QLatin1String(procedure), db::argText(args, 0), db::argText(args, 1)));
    return {QDateTime(from.date(), QTime(0, 0)), QDateTime(to.date().addDays(1), QTime(0, 0))};
}

struct Stay {
    QString idNum;
    bool philHealth = false;
    bool died = false;
    QString diagnosis;
    QStringList procedures;
    QDateTime admitted, discharged;
};

QString firstText(std::initializer_list<QVariant> values)
{
    for (const QVariant &v : values) {
        const QString t = db::valueText(v).simplified();
        if (!t.isEmpty())
            return t.toUpper();
    }
    return {};
}

// The in-patient stays whose discharge (or admission) lies in [from, to).
QVector<Stay> stays(Connection &c, const QDateTime &from, const QDateTime &to, const char *dateColumn = "DcrDate")
{
    const Recordset rs = c.open(
        QStringLiteral("SELECT p.IDNum, p.Condition, p.AdmDate, p.DcrDate, "
                       "CASE WHEN %2 THEN 1 ELSE 0 END AS NHIP, "
                       "(SELECT COUNT(*) FROM Medicare..tbMedPatient m WHERE m.IDNum = p.IDNum AND m.Condition = 'E') AS ClaimDied, "
                       "(SELECT d.ICDDiagnosis FROM Patient_Data..tbMRDiagnosis d WHERE d.IDNum = p.IDNum ORDER BY d.LineNum LIMIT 1) AS MRDiagnosis, "
                       "(SELECT d.ICDDescription FROM Patient_Data..tbMRDiagnosis d WHERE d.IDNum = p.IDNum ORDER BY d.LineNum LIMIT 1) AS MRDescription, "
                       "(SELECT d.Diagnosis FROM Medicare..tbMedDiagnosis d WHERE d.IDNum = p.IDNum ORDER BY d.DiagID LIMIT 1) AS ClaimDiagnosis, "
                       "(SELECT h.FinalDiagnosis FROM Patient_Data..tbPatientHistory h WHERE h.IDNum = p.IDNum LIMIT 1) AS FinalDiagnosis, "
                       "(SELECT h.Procedures FROM Patient_Data..tbPatientHistory h WHERE h.IDNum = p.IDNum LIMIT 1) AS HistoryProcedures "
                       "FROM Patient_Data..tbPatient p WHERE p.%1 >= ? AND p.%1 < ? ORDER BY p.IDNum")
            .arg(QLatin1String(dateColumn), server::nhipStayCondition(QStringLiteral("p"))),
        {from, to});
    QVector<Stay> out;
    QStringList ids;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        auto v = [&](const char *col) { return rs.valueAt(r, QLatin1String(col)); };
        Stay s;
        s.idNum = db::valueText(v("IDNum")).trimmed();
        s.philHealth = v("NHIP").toInt() > 0;
        s.died = db::valueText(v("Condition")).trimmed() == QLatin1String("4") || v("ClaimDied").toInt() > 0;
        s.diagnosis = firstText({v("MRDiagnosis"), v("MRDescription"), v("ClaimDiagnosis"), v("FinalDiagnosis")});
        s.admitted = db::toDateTime(v("AdmDate"));
        s.discharged = db::toDateTime(v("DcrDate"));
        const QString history = firstText({v("HistoryProcedures")});
        if (!history.isEmpty())
            s.procedures << history;
        out.append(s);
        ids << s.idNum;
    }
    if (out.isEmpty())
        return out;
    // The coded procedures of medical records, else the surgeon's service on the claim, replace the
    // history's text.
    QMap<QString, QStringList> coded, surgeons;
    const Recordset mr = c.open(QStringLiteral("SELECT r.IDNum, r.Description FROM Patient_Data..tbMRProcedure r JOIN Patient_Data..tbPatient p ON p.IDNum = r.IDNum "
                                               "WHERE p.%1 >= ? AND p.%1 < ? ORDER BY r.IDNum, r.LineNum")
                                    .arg(QLatin1String(dateColumn)),
                                {from, to});
    for (int r = 0; r < mr.RecordCount(); ++r)
        if (const QString t = firstText({mr.valueAt(r, 1)}); !t.isEmpty())
            coded[db::valueText(mr.valueAt(r, 0)).trimmed()] << t;
    const Recordset sd = c.open(QStringLiteral("SELECT d.IDNum, d.ServicePerformed FROM Medicare..tbMedDoctors d JOIN Patient_Data..tbPatient p ON p.IDNum = d.IDNum "
                                               "WHERE d.DocType = 'S' AND p.%1 >= ? AND p.%1 < ? ORDER BY d.IDNum")
                                    .arg(QLatin1String(dateColumn)),
                                {from, to});
    for (int r = 0; r < sd.RecordCount(); ++r)
        if (const QString t = firstText({sd.valueAt(r, 1)}); !t.isEmpty())
            surgeons[db::valueText(sd.valueAt(r, 0)).trimmed()] << t;
    for (Stay &s : out) {
        if (coded.contains(s.idNum))
            s.procedures = coded.value(s.idNum);
        else if (s.procedures.isEmpty() && surgeons.contains(s.idNum))
            s.procedures = surgeons.value(s.idNum);
    }
    return out;
}

struct Tally {
    QString description;
    int phic = 0, nonPhic = 0;
    int total() const { return phic + nonPhic; }
};

// The most frequent `top` descriptions, most first (then by name); the rest, when there is one
// more row to show them in, as one line `others`.
Recordset ranked(const QVector<QPair<QString, bool>> &items, const QString &column, int top, const QString &others)
{
    QMap<QString, Tally> tallies;
    for (const auto &[description, philHealth] : items) {
        if (description.isEmpty())
            continue;
        Tally &t = tallies[description];
        t.description = description;
        (philHealth ? t.phic : t.nonPhic) += 1;
    }
    QVector<Tally> list(tallies.begin(), tallies.end());
    std::stable_sort(list.begin(), list.end(), [](const Tally &a, const Tally &b) { return a.total() > b.total(); });
    Recordset out({column, QStringLiteral("PHIC"), QStringLiteral("NONPHIC")});
    Tally rest{others};
    for (int i = 0; i < list.size(); ++i) {
        if (i < top) {
            out.addRow({list[i].description, list[i].phic, list[i].nonPhic});
        } else {
            rest.phic += list[i].phic;
            rest.nonPhic += list[i].nonPhic;
        }
    }
    if (!others.isEmpty() && rest.total() > 0)
        out.addRow({rest.description, rest.phic, rest.nonPhic});
    return out;
}

// Medic_GetCausesOfConfinement (start, end): the ten commonest diagnoses of the period's stays
// and, in an eleventh row, all other causes.
Recordset causesOfConfinement(Connection &c, const QVariantList &args)
{
    const auto [from, to] = periodOf(args, "Medic_GetCausesOfConfinement");
    QVector<QPair<QString, bool>> items;
    for (const Stay &s : stays(c, from, to))
        items.append({s.diagnosis, s.philHealth});
    return ranked(items, QStringLiteral("ICDDiagnosis"), 10, QStringLiteral("ALL OTHER CAUSES"));
}

// Medic_GetSurgicalOutput (start, end): the ten commonest procedures done in the period's stays.
Recordset surgicalOutput(Connection &c, const QVariantList &args)
{
    const auto [from, to] = periodOf(args, "Medic_GetSurgicalOutput");
    QVector<QPair<QString, bool>> items;
    for (const Stay &s : stays(c, from, to))
        for (const QString &p : s.procedures)
            items.append({p, s.philHealth});
    return ranked(items, QStringLiteral("SurgicalDesc"), 10, QString());
}

// Medic_GetMortalityCensus (start, end): the five commonest causes among the stays that ended in
// death, and in a sixth row all other causes.
Recordset mortalityCensus(Connection &c, const QVariantList &args)
{
    const auto [from, to] = periodOf(args, "Medic_GetMortalityCensus");
    QVector<QPair<QString, bool>> items;
    for (const Stay &s : stays(c, from, to))
        if (s.died)
            items.append({s.diagnosis.isEmpty() ? QStringLiteral("CAUSE NOT RECORDED") : s.diagnosis, s.philHealth});
    return ranked(items, QStringLiteral("ICDDiagnosis"), 5, QStringLiteral("ALL OTHER CAUSES"));
}

// Medic_GetMandatoryReportData (start, end): the stored rows of exactly that period, by type and
// row number.
Recordset mandatoryReportData(Connection &c, const QVariantList &args)
{
    const auto [from, to] = periodOf(args, "Medic_GetMandatoryReportData");
    return c.open(QStringLiteral("SELECT TransType, Description, NHIP, NONNHIP, row FROM Medicare..tbMedStatisticsReport "
                                 "WHERE StartDate = ? AND EndDate = ? ORDER BY TransType, row"),
                  {from, to.addDays(-1)});
}

// Medic_SaveMandatoryData (start, end, type, description, NHIP, NONNHIP, row): stores one row.
Recordset saveMandatoryData(Connection &c, const QVariantList &args)
{
    const auto [from, to] = periodOf(args, "Medic_SaveMandatoryData");
    const QString type = db::argText(args, 2).trimmed();
    if (type.isEmpty())
        throw db::Error(QStringLiteral("Medic_SaveMandatoryData: a row needs its type."));
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedStatisticsReport (StartDate, EndDate, TransType, Description, NHIP, NONNHIP, row) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {from, to.addDays(-1), type, db::argText(args, 3), args.value(4).toLongLong(), args.value(5).toLongLong(), db::argInt(args, 6)});
    return {};
}

// MedicRep_MandatoryFront (a day): the month's figures of the front portion, one row each, split
// between PhilHealth stays and the others.
Recordset mandatoryFront(Connection &c, const QVariantList &args)
{
    const QDateTime day = db::argDateTime(args, 0);
    if (!day.isValid())
        throw db::Error(QStringLiteral("MedicRep_MandatoryFront: \"%1\" is not a date.").arg(db::argText(args, 0)));
    const QDateTime from(QDate(day.date().year(), day.date().month(), 1), QTime(0, 0));
    const QDateTime to = from.addMonths(1);
    int admitted[2] = {0, 0}, discharged[2] = {0, 0}, died[2] = {0, 0}, days[2] = {0, 0};
    for (const Stay &s : stays(c, from, to, "AdmDate"))
        ++admitted[s.philHealth ? 0 : 1];
    for (const Stay &s : stays(c, from, to)) {
        const int k = s.philHealth ? 0 : 1;
        ++(s.died ? died[k] : discharged[k]);
        if (s.admitted.isValid() && s.discharged.isValid())
            days[k] += std::max<int>(1, int(s.admitted.date().daysTo(s.discharged.date())));
    }
    const Recordset born = c.open(QStringLiteral("SELECT COALESCE(SUM(NHIP), 0) AS NHIP, COALESCE(SUM(NONNHIP), 0) AS NONNHIP "
                                                 "FROM Medicare..Medic_NewBornMandatory WHERE ReportMonth >= ? AND ReportMonth < ?"),
                                  {from, to});
    Recordset out({QStringLiteral("row"), QStringLiteral("Description"), QStringLiteral("NHIP"), QStringLiteral("NONNHIP"), QStringLiteral("Total")});
    auto add = [&](const char *description, int nhip, int other) { out.addRow({out.RecordCount() + 1, QString::fromLatin1(description), nhip, other, nhip + other}); };
    add("Total admissions", admitted[0], admitted[1]);
    add("Total discharges (alive)", discharged[0], discharged[1]);
    add("Total deaths", died[0], died[1]);
    add("Total patient days of the discharges", days[0], days[1]);
    add("Total newborns", born.toInt(QStringLiteral("NHIP")), born.toInt(QStringLiteral("NONNHIP")));
    return out;
}

const db::ProcedureRegistrar kCauses("Medicare..Medic_GetCausesOfConfinement", &causesOfConfinement);
const db::ProcedureRegistrar kSurgical("Medicare..Medic_GetSurgicalOutput", &surgicalOutput);
const db::ProcedureRegistrar kMortality("Medicare..Medic_GetMortalityCensus", &mortalityCensus);
const db::ProcedureRegistrar kReportData("Medicare..Medic_GetMandatoryReportData", &mandatoryReportData);
const db::ProcedureRegistrar kSave("Medicare..Medic_SaveMandatoryData", &saveMandatoryData);
const db::ProcedureRegistrar kFront("Medicare..MedicRep_MandatoryFront", &mandatoryFront);

} // namespace
