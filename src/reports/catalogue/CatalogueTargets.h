#pragma once
#include "reports/catalogue/ReportRun.h"

#include <functional>

class QWidget;

// The windows that the report catalogue's commands and its parameter dialogs open, found by name:
// the parameter dialogs ("frmReport", ...), the three report windows ("frmView", "frmView2",
// "frmView3") and the list and generation windows of other parts of the program, which register
// their openers at start-up:
//
//     reports::catalogue::CatalogueTargets::registerOpener("frmORList", [](TargetCall &call) { ... });
//
// A call carries the settings in the order its caller makes them. A parameter dialog takes its
// property settings ("ReportType") before its load step and its control settings ("Caption",
// "Height", "chkViewAll.Visible") after it, so each opening starts from the dialog's defaults.
namespace reports::catalogue {

struct TargetCall {
    QString target;
    Settings settings;
    QWidget *parent = nullptr;
};

using TargetOpener = std::function<void(TargetCall &call)>;

class CatalogueTargets {
public:
    // Replaces the opener of a target; an empty function removes it.
    static void registerOpener(const QString &target, TargetOpener opener);
    // Runs the target's opener; a target without one tells the clerk it is not available.
    static void open(TargetCall &call);
    static bool available(const QString &target);
    // Tests: every call is handed to `recorder` instead of its opener (an empty function ends it).
    static void setRecorder(TargetOpener recorder);
};

} // namespace reports::catalogue
