#pragma once
#include "startup/MainCommands.h"

#include <QDate>
#include <QString>
#include <functional>

// The Automatic Computation command: the benefit computation window that fits the selected
// claim's era and kind of patient, after the site's refusals, and the list row a saved
// computation takes out.
namespace startup {

enum class ComputationEra { Unknown, Pre2009, Rates2009, AllCaseRate };

// The era of an admission date text ("MM/dd/yyyy"): before 5 April 2009, before the all-case-rate
// forms date, or from it on. An empty or unreadable text is Unknown: nothing opens for it.
ComputationEra computationEra(const QString &admissionText, const QDate &acrFormsDate);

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
