/*
 * Maps a client site's code to the switches of StartupSiteRules. A code that no comparison here
 * matches leaves those switches false, and the direct filers' rule is asked of shared.
 */
#include "startup/StartupSiteRules.h"

#include "shared/Receivables.h"

namespace startup {

StartupSiteRules startupSiteRules(const QString &site)
{
    // The match is exact and case-sensitive: "qelt" is not "QELT".
    const auto is = [&site](const char *code) { return site == QLatin1String(code); };
    StartupSiteRules r;
    r.startLogo = is("QUIBRA");
    r.printCreditMemo = is("QELT");
    r.dataEntryOnEveryList = is("QJ");
    r.computationWithoutForm1 = is("GUX");
    r.paymentsForDirectFilers = shared::paymentsForDirectFilers(site);
    r.supervisorOpensUserRights = is("DYV") || is("QUIBRA") || is("TWEP") || is("QELT");
    r.yearlyConfinementLimit = is("VLQ");
    r.erVisitAsInPatient = is("QELT");
    r.newFormatOnSecondViewer = is("KUVA");
    r.noEarlyPartV = is("YOKRA");
    return r;
}

} // namespace startup
