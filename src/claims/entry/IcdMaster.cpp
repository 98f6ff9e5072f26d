#include "claims/entry/IcdMaster.h"

#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/suite/Suite.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"

#include <QApplication>

namespace claims::entry {

bool IcdMaster::describedByLookUp(const ui::GridModel &grid, int row) const
{
    const auto it = described_.constFind(row);
    return it != described_.cend() && !it->isEmpty() && grid.TextMatrix(row, diagnosisCol_) == *it;
}

std::optional<ui::CodeMaster::Record> IcdMaster::find(const ui::GridModel &grid, int row, const QString &code)
{
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.FindICDCode(code))
        return std::nullopt;
    Record r;
    r.code = finder.clsICD().ICDCode;
    if (describes_ && (grid.TextMatrix(row, diagnosisCol_).trimmed().isEmpty() || describedByLookUp(grid, row))) {
        r.cells.append({diagnosisCol_, finder.clsICD().Description});
        described_.insert(row, finder.clsICD().Description);
    }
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

ui::CodeMaster::Record IcdMaster::withoutRecord(const ui::GridModel &grid, int row, const QString &code) const
{
    Record none{takenAsTyped(code) ? QStringLiteral("N/A") : code, {}};
    if (describedByLookUp(grid, row)) {
        none.cells.append({diagnosisCol_, QString()});
        described_.remove(row);
    }
    return none;
}

bool IcdMaster::showsRecord(const ui::GridModel &grid, int row) const
{
    try {
        return suite::IcdSearch().ListsICDCode(grid.TextMatrix(row, codeCol_));
    } catch (const std::exception &) {
        return false; // looked up by the save, which tells the failure
    }
}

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

bool keepListedCodes(ui::GridModel &grid, const ui::GridModel &before, int codeCol)
{
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    QStringList left;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString was = row < before.Rows() ? before.TextMatrix(row, codeCol) : QString();
        const QString code = grid.TextMatrix(row, codeCol).trimmed();
        if (grid.TextMatrix(row, codeCol) == was || code.isEmpty())
            continue;
        if (code.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0) {
            grid.setTextMatrix(row, codeCol, QStringLiteral("N/A"));
        } else if (finder.FindICDCode(code)) {
            grid.setTextMatrix(row, codeCol, finder.clsICD().ICDCode);
        } else {
            grid.setTextMatrix(row, codeCol, was);
            left << QStringLiteral("line %1: %2").arg(row).arg(code);
        }
    }
    if (left.isEmpty())
        return true;
    ui::Prompt::warning(QStringLiteral("The hospital's ICD-10 list does not hold %1 of the medical records, so %2 not brought into the diagnosis grid:\n%3\n"
                                       "Type the line's ICD-10 code, or N/A where no code applies.")
                            .arg(left.size() == 1 ? QStringLiteral("this code") : QStringLiteral("these codes"),
                                 left.size() == 1 ? QStringLiteral("it was") : QStringLiteral("they were"), left.join(QLatin1Char('\n'))));
    return false;
}

} // namespace claims::entry
