// The claim library's patient lists as the main window calls them.
#include "platform/suite/Suite.h"
#include "startup/PatientLists.h"

namespace startup {

// Wraps the claim library's four list calls as functions that pass their arguments on unchanged,
// asking suite::ClaimLib() for the library at the time of each call instead of holding on to it
// from when the source was made.
PatientListSource claimLibraryListSource()
{
    return {[](const QString &text, const db::PageRequest &page) { return suite::ClaimLib().ListConfinedPatients(text, page); },
            [](const QString &key, int registration, int sex, const db::PageRequest &page) {
                return suite::ClaimLib().ListOutPatients(key, registration, sex, page);
            },
            [](const QString &text, int sex, const db::PageRequest &page) { return suite::ClaimLib().ListDischargedPatients(text, sex, page); },
            [](const QString &hospNum) { return suite::ClaimLib().ListPatientConfinements(hospNum); }};
}

} // namespace startup
