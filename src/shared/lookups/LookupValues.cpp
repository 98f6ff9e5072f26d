#include "shared/lookups/LookupValues.h"

#include "shared/Session.h"

namespace shared {

LookupContext &lookupContext()
{
    static LookupContext c;
    return c;
}

namespace {
QString ask(const std::function<QString()> &f) { return f ? f() : QString(); }
} // namespace

QString lookupClientName() { return ask(lookupContext().clientName); }
QString lookupHospitalAccountNum() { return ask(lookupContext().hospitalAccountNum); }
QString lookupEmployeeCode() { return ask(lookupContext().employeeCode); }
QString lookupCurrentIdNum()
{
    const auto &f = lookupContext().currentIdNum;
    return f ? f() : session().CurrentIdNum;
}

} // namespace shared
