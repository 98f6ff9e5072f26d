/*
 * Reads the statistics from the database and replaces a period's stored rows without overwriting
 * another workstation's save unseen. storedReport hands the rows to the window and also remembers
 * them in read_ under the period's text. replacePeriod later compares that memory with the table
 * inside its transaction, then deletes, writes and remembers the new state. A window should
 * therefore load a period through storedReport before saving it, or there is no earlier reading to
 * compare with.
 */
#include "reports/catalogue/mandatory/StatisticsSource.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "shared/HospitalSettings.h"

#include <QSet>

namespace reports::mandatory {

namespace {

// The advisory-lock space of the statistics periods on PostgreSQL ("MMR").
constexpr int kPeriodLockSpace = 0x4D4D52;

// Midnight of the day, so an equality test on StartDate or EndDate matches rows whose column
// carries no time of day.
QDateTime at(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// The three compiled lists differ in their procedure and description column but share the PHIC and
// NONPHIC counts. The counts stay variants, so the grid's count rule decides later how they are
// written.
QVector<StatisticsLine> DatabaseStatistics::compiled(const char *procedure, const char *description, const Period &p)
{
    const db::Recordset rs = c_.call(QString::fromLatin1(procedure), {p.startText(), p.endText()});
    QVector<StatisticsLine> out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.append({db::valueText(rs.valueAt(r, QString::fromLatin1(description))), rs.valueAt(r, QStringLiteral("PHIC")),
                    rs.valueAt(r, QStringLiteral("NONPHIC"))});
    return out;
}

QVector<StatisticsLine> DatabaseStatistics::causesOfConfinement(const Period &p) { return compiled("Medic_GetCausesOfConfinement", "ICDDiagnosis", p); }
QVector<StatisticsLine> DatabaseStatistics::surgicalOutput(const Period &p) { return compiled("Medic_GetSurgicalOutput", "SurgicalDesc", p); }
QVector<StatisticsLine> DatabaseStatistics::mortalityCensus(const Period &p) { return compiled("Medic_GetMortalityCensus", "ICDDiagnosis", p); }

// Static and given its connection, so that the check in replacePeriod can reread the rows through
// the connection it is handed. The letter is trimmed because the load compares it exactly: a
// padded "B " would match no list.
QVector<StatisticsSource::StoredLine> DatabaseStatistics::readStored(db::Connection &c, const Period &p)
{
    const db::Recordset rs = c.call(QStringLiteral("Medic_GetMandatoryReportData"), {p.startText(), p.endText()});
    QVector<StoredLine> out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        out.append({db::valueText(rs.valueAt(r, QStringLiteral("TransType"))).trimmed(),
                    {db::valueText(rs.valueAt(r, QStringLiteral("Description"))), rs.valueAt(r, QStringLiteral("NHIP")), rs.valueAt(r, QStringLiteral("NONNHIP"))}});
    return out;
}

db::ShownRows DatabaseStatistics::shownReport(const QVector<StoredLine> &lines)
{
    // A row by its description (its list's letter and place when the text repeats or is empty).
    db::ShownRows rows;
    // Keys must differ for rows to be compared one by one. Lines "Fever", "" and "Fever" of list B
    // get the keys "Fever", "row 2 of list B" and "row 3 of list B"; the place counts through the
    // whole result and does not restart with each list.
    QSet<QString> keys;
    int place = 0;
    for (const StoredLine &s : lines) {
        ++place;
        QString key = s.line.description.trimmed();
        if (key.isEmpty() || keys.contains(key))
            key = QStringLiteral("row %1 of list %2").arg(place).arg(s.type);
        keys.insert(key);
        rows << db::ShownRecord{key, {{QStringLiteral("NHIP"), db::valueText(s.line.nhip).trimmed()}, {QStringLiteral("NONNHIP"), db::valueText(s.line.nonNhip).trimmed()}}};
    }
    return rows;
}

QVector<StatisticsSource::StoredLine> DatabaseStatistics::storedReport(const Period &p)
{
    const QVector<StoredLine> lines = readStored(c_, p);
    // A repeated read replaces the earlier memory, so a save is checked against what the window
    // loaded last.
    read_.insert(p.startText() + QLatin1Char('-') + p.endText(), shownReport(lines));
    return lines;
}

// Both dates must match, so a period that merely overlaps this one does not count. An empty list
// of types gives false.
bool DatabaseStatistics::hasStoredRows(const Period &p, const QStringList &types)
{
    for (const QString &type : types)
        if (c_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ? AND TransType = ?"),
                      {at(p.start), at(p.end), type})
                .toInt()
            > 0)
            return true;
    return false;
}

std::optional<StatisticsLine> DatabaseStatistics::newborns(const QDate &day)
{
    // The range runs from the first of the month up to, but not including, the first of the next,
    // so a row late on the last day still counts and December rolls over into January. With
    // several rows the earliest is taken.
    const QDate first(day.year(), day.month(), 1);
    const db::Recordset rs = c_.open(QStringLiteral("SELECT NHIP, NONNHIP FROM Medicare..Medic_NewBornMandatory WHERE ReportMonth >= ? AND ReportMonth < ? "
                                                    "ORDER BY ReportMonth"),
                                     {at(first), at(first.addMonths(1))});
    if (rs.isEmpty())
        return std::nullopt;
    return StatisticsLine{QString(), rs.valueAt(0, 0), rs.valueAt(0, 1)};
}

void DatabaseStatistics::replacePeriod(const Period &p, const QVector<SavedRow> &rows)
{
    // The period as this window read it: figures saved at another workstation since are never
    // replaced unseen.
    const QString key = p.startText() + QLatin1Char('-') + p.endText();
    db::LoadedRows check(QStringLiteral("the figures of %1 - %2").arg(p.startText(), p.endText()), QString(),
                         [p](db::Connection &c) { return shownReport(readStored(c, p)); });
    if (read_.contains(key))
        check.note(read_.value(key));
    // The PostgreSQL lock is keyed by the start day and ends with the transaction, so periods with
    // the same start but different ends also wait for each other. The modulo keeps the day number
    // within an int.
    c_.transaction([&] {
        // Two workstations saving one period take turns (SQLite: the transaction's write lock);
        // the check follows the lock, so that no other save comes between it and the writes.
        if (c_.backend() == db::Backend::PostgreSQL)
            c_.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"), {kPeriodLockSpace, int(p.start.toJulianDay() % 2000000000)});
        check.lockUnchanged(c_);
        // The delete ignores the type letter: whatever the caller leaves out of rows is gone from
        // the period afterwards.
        c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?"), {at(p.start), at(p.end)});
        for (const SavedRow &row : rows)
            c_.call(QStringLiteral("Medic_SaveMandatoryData"), {p.startText(), p.endText(), row.type, row.description, row.nhip, row.nonNhip, row.row});
        check.noteSaved(c_);
    });
    // Reached only when the transaction did not throw, so after a failed save read_ still holds
    // the earlier reading.
    read_.insert(key, check.noted()); // this window's own save is not another's
}

QStringList DatabaseStatistics::missingForFront()
{
    QStringList missing;
    const db::Recordset h = c_.open(QStringLiteral("SELECT COALESCE(TRIM(region), '') AS region, AuthorizedBeds FROM Medicare..tbMedHospital LIMIT 1"));
    // The %1 is filled with "it" or "them" to agree with the item named before it.
    const QString where = QStringLiteral(" not entered: enter %1 under Options > Module Setting > Hospital Information.");
    if (shared::storedHospitalCode(c_).isEmpty())
        missing << QStringLiteral("The accreditation number is") + where.arg(QStringLiteral("it"));
    if (h.text(QStringLiteral("region")).isEmpty())
        missing << QStringLiteral("The hospital's region is") + where.arg(QStringLiteral("it"));
    // The empty result is tested first, so the column is asked for only when there is a row. A
    // NULL counts as not entered, a stored 0 does not.
    if (h.isEmpty() || h.isNull(QStringLiteral("AuthorizedBeds")))
        missing << QStringLiteral("The DOH-authorized beds are") + where.arg(QStringLiteral("them"));
    for (suite::Setup s : {suite::Setup::AdmittingTypes, suite::Setup::NewbornCounts})
        if (const QString note = suite::noteWhenMissing(c_, s); !note.isEmpty())
            missing << note;
    return missing;
}

} // namespace reports::mandatory
