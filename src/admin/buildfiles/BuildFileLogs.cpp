/*
 * Supplies the log viewer with its eleven tab captions and section codes, and fetches a tab's log
 * rows through one stored procedure.
 */
#include "admin/buildfiles/BuildFileLogs.h"

#include "platform/db/Connection.h"

namespace admin::buildfiles {

const std::array<LogTab, 11> &logTabs()
{
    auto tab = [](const char *caption, const char *section) { return LogTab{QString::fromLatin1(caption), QString::fromLatin1(section)}; };
    static const std::array<LogTab, 11> tabs{{
        tab("&A. CT-Scan", "CT"),
        tab("&B. Drugs", "INV"),
        tab("&C. HeartStation", "HS"),
        tab("&D. Laboratory", "LB"),
        tab("&E. Nuclear Med", "NU"),
        tab("&F. Physical Therapy", "PT"),
        tab("&G. Respiratory", "PA"),
        tab("&H. Xray", "XR"),
        tab("&I. Ultrasound", "US"),
        tab("&J. Others", "OT"),
        tab("&K. Revenue Centers", "RC"),
    }};
    return tabs;
}

// `tab` indexes logTabs() directly, so it must be 0 to 10.
db::Recordset loadBuildFileLog(db::Connection &c, int tab, bool byEmployee, const QString &employee, const QDate &day)
{
    // One argument carries either the employee number or the day, and the last one tells the
    // procedure which: "1" for an employee, "2" for a day such as "07/19/2008".
    const QString value = byEmployee ? employee.trimmed() : day.toString(QStringLiteral("MM/dd/yyyy"));
    return c.call(QStringLiteral("Medicare..Medic_GetBuildFileLog"), {value, logTabs()[tab].section, byEmployee ? QStringLiteral("1") : QStringLiteral("2")});
}

} // namespace admin::buildfiles
