#pragma once
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <array>

namespace db {
class Connection;
}

namespace admin::buildfiles {

// The tabs of the build-file log viewer: caption and the section code it asks for.
struct LogTab {
    QString caption;
    QString section;
};
const std::array<LogTab, 11> &logTabs();

// The changes of a tab's section made by an employee (the number trimmed), or on a day: Code,
// Description, Change Date, User Name, Remarks (Medic_GetBuildFileLog).
db::Recordset loadBuildFileLog(db::Connection &c, int tab, bool byEmployee, const QString &employee, const QDate &day);

} // namespace admin::buildfiles
