#pragma once
#include "platform/ui/CodeMaster.h"

namespace ui {
class GridModel;
}

namespace claims::entry {

// The hospital's ICD-10 list as the master of a diagnosis grid's ICD-10 Code column: a code the
// list holds is stored as the list spells it and, where the screen's era describes a typed code,
// its description fills the line's Final Diagnosis when that is empty (spaces count as empty). A
// Final Diagnosis that is the list's description of the code the line held (the look-up or the
// ICD-10 search wrote it) follows the code: another code's description replaces it (an era that
// fills none empties it), an emptied code or "N/A" takes it away; a diagnosis of the clerk's own
// words stays beside any code. A code the list does not hold opens the
// ICD-10 search with it, and is refused when nothing is chosen. "N/A", which the screen asks for
// where no code applies, is taken in that spelling. A line shows its record when the list holds
// its code, even one since made inactive (a filed claim keeps its code); a save refuses any other.
class IcdMaster : public ui::CodeMaster {
public:
    IcdMaster(int diagnosisCol, int codeCol, bool describes) : diagnosisCol_(diagnosisCol), codeCol_(codeCol), describes_(describes) {}

    std::optional<Record> find(const ui::GridModel &grid, int row, const QString &code) override;
    QString pick(const QString &typed) override;
    bool takenAsTyped(const QString &typed) const override;
    Record withoutRecord(const ui::GridModel &grid, int row, const QString &code) const override;
    bool showsRecord(const ui::GridModel &grid, int row) const override;
    QString nobodyHolds(const QString &typed) const override;
    QString rowKeeps(const ui::GridModel &grid, int row) const override;

private:
    // Whether the line's Final Diagnosis is the list's description of the code the line holds.
    bool describesOwnCode(const ui::GridModel &grid, int row) const;

    int diagnosisCol_;
    int codeCol_;
    bool describes_;
};

// The codes the program brings into a diagnosis grid from the medical records (the final
// diagnosis dialog's codes, the patient history): each code a line holds now that it did not hold
// in `before` is looked up in the hospital's list and written as the list spells it; a code the
// list does not hold is taken off the line again (the line keeps what it held before) and the
// clerk is told, naming each line. True when every code brought was kept.
bool keepListedCodes(ui::GridModel &grid, const ui::GridModel &before, int codeCol);

} // namespace claims::entry
