/*
 * Keeps the one set of suite libraries behind a single pointer that is filled on first use and can
 * be dropped or swapped. A reference from libraries() lasts only as long as the set it came from.
 */
#include "platform/suite/Suite.h"

namespace suite {

namespace {
std::unique_ptr<Libraries> &instance()
{
    static std::unique_ptr<Libraries> libs;
    return libs;
}
} // namespace

Libraries &libraries()
{
    auto &libs = instance();
    if (!libs)
        libs = std::make_unique<Libraries>();
    return *libs;
}

void resetLibraries() { instance().reset(); }

std::unique_ptr<Libraries> exchangeLibraries(std::unique_ptr<Libraries> libraries)
{
    std::swap(instance(), libraries);
    return libraries;
}

void Libraries::useConnection(db::Connection *connection)
{
    // The list is kept by hand: a library added to Libraries must be added here too.
    for (LibraryBase *lib : std::initializer_list<LibraryBase *>{&ClaimLib, &DoctorLib, &DoctorListLib, &PostalCodeLib, &PostalCodeListLib,
                                                                  &MembershipTypeLib, &PatientInfo, &MemberListLib, &EmployerListLib,
                                                                  &ReferenceFileLib, &RvsLib, &IcdSearch, &CodeSearch})
        lib->setConnection(connection);
}

} // namespace suite
