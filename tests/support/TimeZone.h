#pragma once
// The process's time zone for a part of a test: the clerk's machine may be anywhere, and the
// machines the tests run on are mostly at UTC, where a date moved by a zone's offset shows no
// fault.
#include <QByteArray>
#include <QTimeZone>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <ctime>
#include <iterator>

namespace testing_support {

// Zones that move a date either way at midnight: Manila (+8, the hospital's own), New York (-5,
// or -4 in summer), Kiritimati (+14, which skipped 12/31/1994 going there from -10).
inline constexpr const char *kOtherTimeZones[] = {"Asia/Manila", "America/New_York", "Pacific/Kiritimati"};

// The zone of row `row` of a table whose rows take turns at the machine's own zone (null) and
// each of the others.
inline const char *zoneOfRow(int row)
{
    const int turn = row % (int(std::size(kOtherTimeZones)) + 1);
    return turn == 0 ? nullptr : kOtherTimeZones[turn - 1];
}

// Sets TZ to `zone` while it lives, then puts back the zone it found (set or unset). A null zone
// leaves the machine's.
class InTimeZone {
public:
    explicit InTimeZone(const char *zone) : zone_(zone), wasSet_(qEnvironmentVariableIsSet("TZ")), was_(qgetenv("TZ"))
    {
        if (!zone_)
            return;
        // Without the zone's rules the C library would run at UTC, and the test would prove nothing.
        if (!QTimeZone(QByteArray(zone_)).isValid())
            ADD_FAILURE() << "the machine has no time zone " << zone_ << " (tzdata)";
        qputenv("TZ", zone_);
        tzset();
    }
    ~InTimeZone()
    {
        if (!zone_)
            return;
        if (wasSet_)
            qputenv("TZ", was_);
        else
            qunsetenv("TZ");
        tzset();
    }
    InTimeZone(const InTimeZone &) = delete;
    InTimeZone &operator=(const InTimeZone &) = delete;

private:
    const char *zone_;
    bool wasSet_;
    QByteArray was_;
};

} // namespace testing_support
