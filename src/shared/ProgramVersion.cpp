/*
 * Turns the three version macros set by the build into a struct of numbers and into dotted text
 * made from it.
 */
#include "shared/ProgramVersion.h"

#include "shared/ProgramVersionInfo.h"

namespace shared {

ProgramVersionNumbers programVersionNumbers() { return {CLAIMS_VERSION_MAJOR, CLAIMS_VERSION_MINOR, CLAIMS_VERSION_REVISION}; }

QString programVersion()
{
    const ProgramVersionNumbers v = programVersionNumbers();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

} // namespace shared
