#pragma once
#include "shared/Eras.h"
#include "startup/MainCommands.h"

#include <QDate>
#include <QString>
#include <functional>

// The Automatic Computation command: the benefit computation window that fits the selected
// claim's era and kind of patient, after the site's refusals, and the list row a saved
// computation takes out.
namespace startup {

// The look-ups the router asks (tests give their own).
struct RouterLookups {
    std::function<QString(const QString &idNum)> admissionDate;        // "MM/dd/yyyy" or ""
    std::function<QString(const QString &idNum)> hospitalNumber;      // of SelectedIdNum
    std::function<int(const QString &hospNum, bool owwa)> confinementDays;
    std::function<QString(const QString &idNum)> erTag;               // "W/ ER" or ""
    std::function<bool(const QString &idNum)> hasForm1;
};
RouterLookups databaseRouterLookups();

class ComputationRouter {
public:
    // Writes the log row, routes the selection's claim and opens the window through its target
    // (its SavedEntry read back); answers the list row to take out.
    static ListChange run(const Selection &selection, const CommandHost &host, const RouterLookups &lookups = databaseRouterLookups());
};

} // namespace startup
