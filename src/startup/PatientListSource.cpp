// The claim library's patient lists as the main window calls them.
#include "platform/suite/Suite.h"
#include "startup/PatientLists.h"

namespace startup {

PatientListSource claimLibraryListSource()
{
    return {[](const QString &text) { return suite::ClaimLib().ListConfinedPatients(text); },
            [](const QString &key, int registration, int sex) { return suite::ClaimLib().ListOutPatients(key, registration, sex); },
            [](const QString &text, int sex) { return suite::ClaimLib().ListDischargedPatients(text, sex); },
            [](const QString &hospNum) { return suite::ClaimLib().ListPatientConfinements(hospNum); }};
}

} // namespace startup
