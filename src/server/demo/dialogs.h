#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// Sample rows for the supervisor dialogs and the shared pickers (clearly sample data).
namespace server::demo {

// A supervisor of department 46 (SUP46) for the password dialog; the start-up sample users give
// the supervisor of department 8 (SUP01).
void seedPasswordSupervisor(db::Connection &connection, const QString &password);
// Patients, admissions, visits, members, claims and payments the pickers list; `today` anchors
// the dates so the lists of the current year show them.
void seedPickerPatients(db::Connection &connection, const QDate &today);
// Relative value scale sections and codes, and the admitting packages.
void seedRvsAndPackages(db::Connection &connection);

} // namespace server::demo
