#pragma once
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/CodeFinder.h"
#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/suite/DoctorLibrary.h"
#include "platform/suite/MemberListLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/PatientRegistry.h"
#include "platform/suite/PostalCodeLibrary.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "platform/suite/RvsLibrary.h"

namespace suite {

// The program's one instance of each suite library, created on first use. Start-up connects them
// in order (ClaimLib first); every form reaches the same objects through these accessors.
struct Libraries {
    ClaimLibrary ClaimLib;
    DoctorLibrary DoctorLib;
    DoctorListLibrary DoctorListLib;
    PostalCodeLibrary PostalCodeLib;
    PostalCodeListLibrary PostalCodeListLib;
    MembershipTypeLibrary MembershipTypeLib;
    PatientRegistry PatientInfo;
    MemberListLibrary MemberListLib;
    EmployerListLibrary EmployerListLib;
    ReferenceFileLibrary ReferenceFileLib;
    RvsLibrary RvsLib;
    DiagnosisCodeFinder IcdSearch;
    CodeFinder CodeSearch;

    // Points every library at one connection (tests; start-up uses Connect).
    void useConnection(db::Connection *connection);
};

Libraries &libraries();
// Drops the libraries (the next libraries() call creates fresh ones); tests use it between cases.
void resetLibraries();
// Puts `libraries` in place of the program's and answers those that were there (null when none
// was made yet); tests run a second workstation's windows in the same process with it.
std::unique_ptr<Libraries> exchangeLibraries(std::unique_ptr<Libraries> libraries);

inline ClaimLibrary &ClaimLib() { return libraries().ClaimLib; }
inline DoctorLibrary &DoctorLib() { return libraries().DoctorLib; }
inline DoctorListLibrary &DoctorListLib() { return libraries().DoctorListLib; }
inline PostalCodeLibrary &PostalCodeLib() { return libraries().PostalCodeLib; }
inline PostalCodeListLibrary &PostalCodeListLib() { return libraries().PostalCodeListLib; }
inline MembershipTypeLibrary &MembershipTypeLib() { return libraries().MembershipTypeLib; }
inline PatientRegistry &PatientInfo() { return libraries().PatientInfo; }
inline MemberListLibrary &MemberListLib() { return libraries().MemberListLib; }
inline EmployerListLibrary &EmployerListLib() { return libraries().EmployerListLib; }
inline ReferenceFileLibrary &ReferenceFileLib() { return libraries().ReferenceFileLib; }
inline RvsLibrary &RvsLib() { return libraries().RvsLib; }
inline DiagnosisCodeFinder &IcdSearch() { return libraries().IcdSearch; }
inline CodeFinder &CodeSearch() { return libraries().CodeSearch; }

} // namespace suite
