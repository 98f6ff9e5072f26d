#pragma once
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

class QWidget;

namespace reports::catalogue {

// Settings or request properties in the order a caller makes them: (name, value).
using Settings = QVector<QPair<QString, QVariant>>;

// The last value of a name in a list of settings; an invalid QVariant when it was not set.
QVariant settingValue(const Settings &settings, const QString &name);

// One stored-procedure call of a report: the procedure as the report names it and its arguments
// in order. The arguments are bound, never written into a statement.
struct ProcedureCall {
    QString name;
    QStringList args;
    bool operator==(const ProcedureCall &o) const { return name == o.name && args == o.args; }
};

// After the report: a question, and on Yes another window with its properties; the dialog then
// closes.
struct HandOver {
    QString question;
    QString window;
    Settings properties;
};

// What a parameter dialog's Generate asks for, as a value: the feeder calls before the report, the
// window that shows it ("frmView", "frmView2", "frmView3" or another window of the catalogue's
// targets) with its properties in the order the dialog sets them, and the clean-up calls after
// it. An empty run (no window, no call) does nothing.
struct ReportRun {
    QVector<ProcedureCall> feeders;
    QString window;
    Settings properties;
    QVector<ProcedureCall> cleanups;
    // Values the report window reads back from the window that opened it ("frmReportOR.ReportDate",
    // "frmReportOR.SectionID", "frmReportPatientType.Combo1", "MonthlySummary.<figure>"), handed
    // over just before it opens.
    Settings readBack;
    bool hourglass = true;     // the hourglass while the run works
    bool closesDialog = false; // the dialog closes once the window is closed
    std::optional<HandOver> handOver;

    bool isEmpty() const { return window.isEmpty() && feeders.isEmpty() && cleanups.isEmpty(); }
    QVariant property(const QString &name) const { return settingValue(properties, name); }
    int code() const { return property(QStringLiteral("WhatReport")).toInt(); }
    // Appends a property (the request keeps the order).
    ReportRun &set(const QString &name, const QVariant &value)
    {
        properties.append({name, value});
        return *this;
    }
};

// A run that shows a report of one of the three report windows with its code set first.
ReportRun viewerRun(const QString &window, int code);

} // namespace reports::catalogue
