#include "platform/db/LocalTimeZone.h"

#include <QFileInfo>
#include <QTimeZone>
#include <QtGlobal>

#include <ctime>

namespace db {

void pinLocalTimeZone()
{
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // ":/etc/localtime" is the zone the C library reads when TZ is unset; Qt reads it as the
    // system's zone too.
    if (QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
    } else {
        const QByteArray id = QTimeZone::systemTimeZoneId();
        if (id.isEmpty())
            return;
        qputenv("TZ", id);
    }
    tzset();
#endif
}

} // namespace db
