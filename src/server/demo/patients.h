#pragma once

namespace db {
class Connection;
}

namespace server::demo {

// The sample patients, admissions, visits, claims and charges of the main window's lists alone
// (the program's sample data runs them among its other steps).
void seedSamplePatientLists(db::Connection &c);

} // namespace server::demo
