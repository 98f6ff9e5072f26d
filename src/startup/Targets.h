#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>

class QWidget;
namespace reports {
struct ReportRequest;
}

// The windows and procedures of other subsystems that the main window's commands open: one opener
// per target, found by the target's name ("frmTransmittalReport", "frmView", "PrintForm2"). A
// command fills a TargetCall (the properties in the order it sets them, modal or not, the method
// it calls) and hands it to Targets::open; the opener sets the window's properties, shows it and
// writes back what the caller reads afterwards (SavedEntry). Checks, messages and log rows stay in
// the commands.
//
// This registry is the one route from the main window to another subsystem's window: the menu
// and toolbar commands (MainCommands), the routers and the lists' own events all end in
// Targets::open; no command of the main window stands in front of MainCommands.
//
// Until a target's screen exists its opener tells the clerk `"<caption>" is not available yet.`
// A screen that lands registers its opener with one line in src/startup/TargetOpeners.cpp
// (inside registerTargetOpeners(); a subsystem with several windows may keep its lines in a
// register<Subsystem>Targets() of its own, as FollowUpTargets.cpp and PaymentTargets.cpp do, called
// from there):
//
//     Targets::registerOpener("frmTransmittalReport", [](TargetCall &call) {
//         frmTransmittalReport w(call.parent);
//         w.exec();
//     });
//
// A computation window writes its SavedEntry back: `call.results["SavedEntry"] = w.SavedEntry();`.
// The report viewer ("frmView") is one target for every report code: a code the report catalogue
// does not know yet answers "not available yet" with the caller's caption.
namespace startup {

struct TargetCall {
    QString target;                               // the target's name
    QVector<QPair<QString, QVariant>> properties; // in the order the command sets them
    QString method;                               // empty: Show; else the procedure called ("cmdPrint_Click")
    bool modal = true;                            // Show with the modal flag
    QString caption;                              // the clerk's name of what is asked; empty: the target's
    QWidget *parent = nullptr;
    QVariantMap results;                          // what the opener hands back

    TargetCall &set(const QString &name, const QVariant &value)
    {
        properties.append({name, value});
        return *this;
    }
    // The last value set for a property (an invalid QVariant when it was not set).
    QVariant property(const QString &name) const;
    bool has(const QString &name) const { return property(name).isValid(); }
};

using TargetOpener = std::function<void(TargetCall &call)>;

class Targets {
public:
    // Replaces the opener of a target (a name unknown to the table is added with its own name as
    // caption). An empty function puts the "not available yet" opener back.
    static void registerOpener(const QString &target, TargetOpener opener);
    // Runs the target's opener; an unknown target says "not available yet".
    static void open(TargetCall &call);
    // The clerk's name of a target ("Transmittal Report").
    static QString caption(const QString &target);
    // Every target of the table, in its order.
    static QStringList names();
    // Whether the target still answers "not available yet".
    static bool available(const QString &target);
    // The text of the "not available yet" message for a caption.
    static QString notAvailableText(const QString &caption);
    // Shows that message (title "MESSAGE", information icon).
    static void sayNotAvailable(const QString &caption, QWidget *parent = nullptr);

    // Tests: every call is handed to `recorder` instead of its opener (an empty function ends it).
    static void setRecorder(TargetOpener recorder);
    // Tests: the openers of the program back (what registerTargetOpeners sets).
    static void restoreDefaults();
};

// Registers the openers of the screens that exist (TargetOpeners.cpp); runs once, on first use of
// the registry.
void registerTargetOpeners();

// The request a call to a report window carries: the properties the command set, as the window
// reads them.
reports::ReportRequest reportRequestOf(const TargetCall &call);

} // namespace startup
