#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// Sample rows for the supervisor dialogs and the shared pickers (clearly sample data).
namespace server::demo {

// Patients, admissions, visits, members, claims and payments the pickers list; `today` anchors
// the dates so the lists of the current year show them.
void seedPickerPatients(db::Connection &connection, const QDate &today);
// Relative value scale sections and codes, and the admitting packages.
void seedRvsAndPackages(db::Connection &connection);

} // namespace server::demo
