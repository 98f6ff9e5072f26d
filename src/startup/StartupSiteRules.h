#pragma once
#include <QString>

namespace startup {

// What the start-up, the main window, its commands and routers do differently at each client
// site, filled once from the site code so that they ask a rule rather than compare site codes.
struct StartupSiteRules {
    bool startLogo = false;                 // the lock screen shows STARTLOGO.JPG (QUIBRA)
    bool printCreditMemo = false;           // "&Print CM" on the computed list (QELT)
    bool dataEntryOnEveryList = false;      // PhilHealth Data Entry from every list, not only tabs 3 and 4 (QJ)
    bool computationWithoutForm1 = false;   // the computation needs no claim form 1 first (GUX)
    bool paymentsForDirectFilers = false;   // Payment Entry accepts a direct filer's claim (TWQ)
    bool supervisorOpensUserRights = false; // a supervisor's password, not the user's right, opens User Setting (DYV, QUIBRA, TWEP, QELT)
    bool yearlyConfinementLimit = false;    // 45 days a year of PhilHealth or OWWA refuse the computation (VLQ)
    bool erVisitAsInPatient = false;        // an out-patient visit through the ER opens the in-patient window (QELT)
    bool newFormatOnSecondViewer = false;   // Part III and IV new format is the second viewer's code 26 (KUVA)
    bool noEarlyPartV = false;              // no Part V of a claim before the forms date (YOKRA)
};

StartupSiteRules startupSiteRules(const QString &site);

} // namespace startup
