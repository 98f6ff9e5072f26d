#pragma once
#include "platform/db/LoadedRows.h"
#include "reports/catalogue/mandatory/StatisticsGrids.h"

#include <QDate>
#include <QHash>
#include <optional>

namespace db {
class Connection;
}

namespace reports::mandatory {

// A report period: the two pickers' dates.
struct Period {
    QDate start, end;
    QString startText() const { return start.toString(QStringLiteral("MM/dd/yyyy")); }
    QString endText() const { return end.toString(QStringLiteral("MM/dd/yyyy")); }
    bool operator==(const Period &o) const { return start == o.start && end == o.end; }
};

// What the statistics windows read and write in the database: the compiled figures of a period,
// its stored report and the month's newborns; and the replacement of a period's stored rows.
class StatisticsSource {
public:
    virtual ~StatisticsSource() = default;
    virtual QVector<StatisticsLine> causesOfConfinement(const Period &p) = 0;
    virtual QVector<StatisticsLine> surgicalOutput(const Period &p) = 0;
    virtual QVector<StatisticsLine> mortalityCensus(const Period &p) = 0;
    // The stored rows of exactly this period, each type's rows in row order.
    struct StoredLine {
        QString type;
        StatisticsLine line;
    };
    virtual QVector<StoredLine> storedReport(const Period &p) = 0;
    // Whether exactly this period holds stored rows of one of the types.
    virtual bool hasStoredRows(const Period &p, const QStringList &types) = 0;
    // The newborns of the month of `day` (nothing when the month has no row).
    virtual std::optional<StatisticsLine> newborns(const QDate &day) = 0;
    // Removes every stored row of the period and stores the rows, all or nothing; throws
    // db::Error when the save fails (the period then holds what it held before), and
    // db::RowsChangedError, naming what changed, when the period's stored rows were saved at
    // another workstation since this source last read them (storedReport).
    virtual void replacePeriod(const Period &p, const QVector<SavedRow> &rows) = 0;
    // What the front portion would print blank or count short because nobody entered it: each
    // entry names what is missing and where it is entered. None by default.
    virtual QStringList missingForFront() { return {}; }
};

// The source over the program's database and its procedures.
class DatabaseStatistics : public StatisticsSource {
public:
    explicit DatabaseStatistics(db::Connection &connection) : c_(connection) {}
    QVector<StatisticsLine> causesOfConfinement(const Period &p) override;
    QVector<StatisticsLine> surgicalOutput(const Period &p) override;
    QVector<StatisticsLine> mortalityCensus(const Period &p) override;
    QVector<StoredLine> storedReport(const Period &p) override;
    bool hasStoredRows(const Period &p, const QStringList &types) override;
    std::optional<StatisticsLine> newborns(const QDate &day) override;
    void replacePeriod(const Period &p, const QVector<SavedRow> &rows) override;
    QStringList missingForFront() override;

private:
    QVector<StatisticsLine> compiled(const char *procedure, const char *description, const Period &p);
    // The period's stored rows as a window shows them, for the check of a replacement.
    static db::ShownRows shownReport(const QVector<StoredLine> &lines);
    static QVector<StoredLine> readStored(db::Connection &c, const Period &p);
    db::Connection &c_;
    QHash<QString, db::ShownRows> read_; // each period's stored rows as last read (by period text)
};

} // namespace reports::mandatory
