#pragma once
// What a slashing screen touches of the computation window that opened it. The window passes
// itself (or an adapter) to the screen; the pharmacy's entry passes none, and then the screen
// writes into no window.
#include <QString>

namespace suite {
class OpenedClaim;
}

namespace claims::slashing {

class SlashingHost {
public:
    virtual ~SlashingHost() = default;

    // The window's patient kind: its computation grid has the in-patient rows (1 room and board
    // to 4 O.R., 5 TOTAL) or the out-patient rows (1 drugs to 3 O.R., 4 TOTAL).
    virtual bool isInPatientWindow() const = 0;
    // geCompute cells by row and column (row 0 headers, column 0 labels).
    virtual QString computeCell(int row, int column) const = 0;
    virtual void setComputeCell(int row, int column, const QString &text) = 0;
    // geCompute's Recalculate, after cells were written.
    virtual void recalculate() = 0;
    // Enabled states of cmdSave, cmdPrint34 and cmdDistribute; the value of chkRecompute.
    virtual void setSaveEnabled(bool enabled) = 0;
    virtual void setPrint34Enabled(bool enabled) = 0;
    virtual void setDistributeEnabled(bool enabled) = 0;
    virtual void setRecomputeChecked(bool checked) = 0;
    // The claim as the window opened it: the screen's writes go through it, so the window's own
    // save after them still does. None: the screen notes the claim when it loads.
    virtual suite::OpenedClaim *openedClaim() { return nullptr; }
};

} // namespace claims::slashing
