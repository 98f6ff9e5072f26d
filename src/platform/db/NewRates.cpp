/*
 * Loads the benefit ceilings and operating-room band rates for one claim into an object that the
 * whole program shares. LoadNewRates first settles the member type, then reads the ceilings, the
 * row count and the four bands in turn, and the getters serve whatever it left. Each load
 * overwrites the one before, so a caller reads its values before another load runs.
 */
#include "platform/db/NewRates.h"

#include "platform/db/DefaultConnection.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDate>
#include <QDateTime>

namespace shared {

namespace {

db::Connection &conn() { return db::requireDefaultConnection(); }

// The applied date as the stored value: midnight of an exact "MM/DD/YYYY" text; a null value
// (which matches no row) for anything else, blanks included.
QVariant appliedDate(const QString &text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

} // namespace

shared::Money clsNewRates::ORRates(int intORNum) const
{
    return intORNum >= 0 && intORNum < int(orRates_.size()) ? orRates_[std::size_t(intORNum)] : shared::Money();
}

bool clsNewRates::LoadNewRates(const QString &strCaseType, QString &strMemberType, const QString &strAppliedDate)
{
    auto &c = conn();
    // The date plays no part in this check: a member type with rows only at other dates keeps its
    // type, and the load then returns false. The type settled here also serves the row count
    // below.
    const bool exists = c.open(QStringLiteral("SELECT 1 FROM Medicare..tbMedNewRates WHERE Type = ? AND Category = ? LIMIT 1"),
                               {strMemberType, strCaseType}).RecordCount() > 0;
    if (!exists)
        strMemberType = QStringLiteral("1");

    const QVariant date = appliedDate(strAppliedDate.trimmed());
    bool found = false;
    if (!date.isNull()) {
        const db::Recordset rs = c.open(
            QStringLiteral("SELECT COALESCE(RoomAndBoard, 0) AS RoomAndBoard, COALESCE(Drugs, 0) AS Drugs, COALESCE(Others, 0) AS Others "
                           "FROM Medicare..tbMedNewRates WHERE Type = ? AND Category = ? AND AppliedDate = ? LIMIT 1"),
            {strMemberType, strCaseType, date});
        if (rs.RecordCount() > 0) {
            // All three are replaced together and only from a found row, so they never mix two
            // loads.
            roomAndBoard_ = rs.money(QStringLiteral("RoomAndBoard"));
            drugs_ = rs.money(QStringLiteral("Drugs"));
            others_ = rs.money(QStringLiteral("Others"));
            found = true;
        }
    }

    const QVariant count = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedNewORRates WHERE Type = ?"), {strMemberType});
    if (count.toInt() > 0)
        orCount_ = count.toInt();

    static const int bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
    const QVariant bandDate = appliedDate(strAppliedDate);
    for (int i = 0; i < 4; ++i) {
        // Starts at 0.00 for each band, so a band without a row does not keep the rate of an
        // earlier load.
        shared::Money rate;
        if (!bandDate.isNull()) {
            const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(RUVRate, 0) AS RUVRate FROM Medicare..tbMedNewORRates "
                                                           "WHERE FromRUV = ? AND ToRUV = ? AND Type = '1' AND AppliedDate = ? LIMIT 1"),
                                            {bands[i][0], bands[i][1], bandDate});
            if (rs.RecordCount() > 0)
                rate = rs.money(QStringLiteral("RUVRate"));
        }
        // Bands go to slots 1 to 4: RUV 81-200 is i = 2 and lands in slot 3. Slots 0 and 5 are
        // never written and stay 0.00.
        orRates_[std::size_t(i + 1)] = rate;
    }
    return found;
}

clsNewRates &NewRates()
{
    // Created at the first call and kept for the rest of the run.
    static clsNewRates instance;
    return instance;
}

} // namespace shared
