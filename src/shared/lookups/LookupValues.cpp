#include "shared/lookups/LookupValues.h"

#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

namespace shared {

LookupContext &lookupContext()
{
    static LookupContext c;
    return c;
}

// Without an override the values come from the hospital settings and the signed-in user.
QString lookupClientName()
{
    const auto &f = lookupContext().clientName;
    return f ? f() : hospital().ClientName;
}
QString lookupHospitalAccountNum()
{
    const auto &f = lookupContext().hospitalAccountNum;
    return f ? f() : hospital().HospitalAccountNum;
}
QString lookupEmployeeCode()
{
    const auto &f = lookupContext().employeeCode;
    return f ? f() : signedInEmployeeCode();
}
QString lookupCurrentIdNum()
{
    const auto &f = lookupContext().currentIdNum;
    return f ? f() : session().CurrentIdNum;
}

} // namespace shared
