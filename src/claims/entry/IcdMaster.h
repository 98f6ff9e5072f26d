#pragma once
#include "platform/ui/CodeMaster.h"

namespace claims::entry {

// The hospital's ICD-10 list as the master of a diagnosis grid's ICD-10 Code column: a code the
// list holds is stored as the list spells it and, where the screen's era describes a typed code,
// its description fills the line's Final Diagnosis when that is empty (spaces count as empty); a
// diagnosis the clerk typed stays. A code the list does not hold opens the ICD-10 search with it,
// and is refused when nothing is chosen. "N/A", which the screen asks for where no code applies,
// is taken as typed.
class IcdMaster : public ui::CodeMaster {
public:
    IcdMaster(int diagnosisCol, int codeCol, bool describes) : diagnosisCol_(diagnosisCol), codeCol_(codeCol), describes_(describes) {}

    std::optional<Record> find(const ui::GridModel &grid, int row, const QString &code) override;
    QString pick(const QString &typed) override;
    bool takenAsTyped(const QString &typed) const override;
    QString nobodyHolds(const QString &typed) const override;
    QString rowKeeps(const ui::GridModel &grid, int row) const override;

private:
    int diagnosisCol_;
    int codeCol_;
    bool describes_;
};

} // namespace claims::entry
