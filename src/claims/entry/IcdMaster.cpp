#include "claims/entry/IcdMaster.h"

#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/suite/Suite.h"
#include "platform/ui/GridModel.h"

#include <QApplication>

namespace claims::entry {

std::optional<ui::CodeMaster::Record> IcdMaster::find(const ui::GridModel &grid, int row, const QString &code)
{
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.FindICDCode(code))
        return std::nullopt;
    Record r;
    r.code = finder.clsICD().ICDCode;
    if (describes_ && grid.TextMatrix(row, diagnosisCol_).trimmed().isEmpty())
        r.cells.append({diagnosisCol_, finder.clsICD().Description});
    return r;
}

QString IcdMaster::pick(const QString &typed)
{
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.ValidateICDCode(typed.toUpper(), QStringLiteral("Diagnosis"), QApplication::activeWindow()))
        return {};
    return finder.clsICD().ICDCode;
}

bool IcdMaster::takenAsTyped(const QString &typed) const { return typed.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0; }

QString IcdMaster::nobodyHolds(const QString &typed) const
{
    return QStringLiteral("The hospital's ICD-10 list has no code \"%1\".").arg(typed.trimmed());
}

QString IcdMaster::rowKeeps(const ui::GridModel &grid, int row) const
{
    const QString own = grid.TextMatrix(row, codeCol_).trimmed();
    if (own.isEmpty())
        return QStringLiteral("The line is left without an ICD-10 code.");
    return QStringLiteral("The line keeps %1.").arg(own);
}

} // namespace claims::entry
