/*
 * Looks up diagnosis codes through the shared suite::IcdSearch() finder and turns the answers into
 * texts for a grid's code and diagnosis columns. The finder keeps its last hit in clsICD(), so the
 * spelling and description are read there straight after a successful search. Both find and
 * withoutRecord ask describesOwnCode about the code still in the cell, so they need the grid as it
 * was before the new code is written. keepListedCodes stands outside the class and works on codes
 * already written, comparing the grid with an earlier copy.
 */
#include "claims/entry/IcdMaster.h"

#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/suite/Suite.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"

#include <QApplication>

namespace claims::entry {

bool IcdMaster::describesOwnCode(const ui::GridModel &grid, int row) const
{
    const QString diagnosis = grid.TextMatrix(row, diagnosisCol_).trimmed();
    const QString own = grid.TextMatrix(row, codeCol_).trimmed();
    // A blank cell or "N/A" has no description to compare; without this test a blank diagnosis
    // could match an empty description.
    if (diagnosis.isEmpty() || own.isEmpty() || takenAsTyped(own))
        return false;
    return diagnosis == suite::IcdSearch().ListedDescription(own).trimmed();
}

std::optional<ui::CodeMaster::Record> IcdMaster::find(const ui::GridModel &grid, int row, const QString &code)
{
    // Asked before the look-up: the cell still holds the line's own code.
    const bool ownDescription = describesOwnCode(grid, row);
    suite::DiagnosisCodeFinder &finder = suite::IcdSearch();
    if (!finder.FindICDCode(code))
        return std::nullopt;
    Record r;
    r.code = finder.clsICD().ICDCode;
    // If the line held a code with its list description, the new code's description overwrites it,
    // or an empty text does when describes_ is false. If the clerk typed other words, neither
    // branch applies and no diagnosis cell is returned, so the words stay.
    if (describes_ && (ownDescription || grid.TextMatrix(row, diagnosisCol_).trimmed().isEmpty()))
        r.cells.append({diagnosisCol_, finder.clsICD().Description});
    else if (ownDescription)
        r.cells.append({diagnosisCol_, QString()});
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
    if (describesOwnCode(grid, row))
        none.cells.append({diagnosisCol_, QString()});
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
        // Rows added since the copy was taken have no earlier text and count as blank before.
        const QString was = row < before.Rows() ? before.TextMatrix(row, codeCol) : QString();
        const QString now = grid.TextMatrix(row, codeCol);
        if (now == was || now.trimmed().isEmpty())
            continue;
        // Each code of the line (the legacy screen joins a history code to the line above).
        QStringList kept;
        for (const QString &code : now.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (code.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
                kept << QStringLiteral("N/A");
            else if (finder.FindICDCode(code) || (was.split(QLatin1Char(' ')).contains(code) && finder.ListsICDCode(code)))
                kept << (finder.clsICD().ICDCode.isEmpty() ? code : finder.clsICD().ICDCode);
            else
                left << QStringLiteral("line %1: %2").arg(row).arg(code);
        }
        // Codes are judged one by one: a blank line given "A09 XYZ", with only A09 listed, becomes
        // "A09" and XYZ is reported. The old text returns only when no code passes.
        grid.setTextMatrix(row, codeCol, kept.isEmpty() ? was : kept.join(QLatin1Char(' ')));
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
