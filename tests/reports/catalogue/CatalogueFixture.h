#pragma once
// What the catalogue's tests share: a dialog context pinned to 20 March 2024, dialogs prepared as
// their openers leave them, and a short text of a report request ("S" and "E" stand for the
// period 03/01/2024 to 03/20/2024 the tests choose).
#include "reports/catalogue/CatalogueTargets.h"
#include "reports/catalogue/ReportDialog.h"

#include <QHash>
#include <gtest/gtest.h>

namespace catalogue_test {

using namespace reports::catalogue;

inline const QDate kToday(2024, 3, 20);
inline const QDate kStart(2024, 3, 1);

inline DialogContext testContext(db::Connection *connection = nullptr)
{
    DialogContext c;
    c.today = kToday;
    c.employeeCode = QStringLiteral("E042");
    c.memberTypes = {QStringLiteral("EMPLOYED PRIVATE"), QStringLiteral("EMPLOYED GOVERNMENT"), QStringLiteral("INDIVIDUALLY PAYING"),
                     QStringLiteral("SPONSORED")};
    c.connection = connection;
    c.signatoryName = [] { return QStringLiteral("Dr. Ana Santos"); };
    return c;
}

// A dialog as its opener leaves it, its period starting on 1 March.
inline std::unique_ptr<ReportDialog> opened(const QString &name, const Settings &settings, const DialogContext &context = testContext())
{
    std::unique_ptr<ReportDialog> d = prepareReportDialog(name, settings, context);
    if (d->form.has(QStringLiteral("dpStart")))
        d->form[QStringLiteral("dpStart")].date = kStart;
    return d;
}

inline QString text(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

inline QString calls(const char *what, const QVector<ProcedureCall> &list)
{
    QString out;
    for (const ProcedureCall &p : list)
        out += QStringLiteral("; %1 %2(%3)").arg(QLatin1String(what), p.name, p.args.join(QLatin1Char(',')));
    return out;
}

// "<window> Name=value ...; feed P(args); clean P(args)[; no hourglass][; closes]"; empty for an
// empty run.
inline QString describe(const ReportRun &run)
{
    if (run.isEmpty())
        return {};
    QStringList parts{run.window};
    for (const auto &[name, value] : run.properties)
        parts << name + QLatin1Char('=') + text(value);
    QString out = parts.join(QLatin1Char(' ')) + calls("feed", run.feeders) + calls("clean", run.cleanups);
    if (!run.hourglass)
        out += QStringLiteral("; no hourglass");
    if (run.closesDialog)
        out += QStringLiteral("; closes");
    out.replace(QStringLiteral("03/01/2024"), QStringLiteral("S")).replace(QStringLiteral("03/20/2024"), QStringLiteral("E"));
    return out;
}

// Records every window the catalogue's registry is asked to open, for the life of the object.
class RecordingTargets {
public:
    RecordingTargets()
    {
        CatalogueTargets::setRecorder([this](TargetCall &call) {
            calls.append(call);
            if (onOpen)
                onOpen(call);
        });
    }
    ~RecordingTargets() { CatalogueTargets::setRecorder({}); }
    QVector<TargetCall> calls;
    std::function<void(TargetCall &)> onOpen; // runs while the window would be open
};

} // namespace catalogue_test
