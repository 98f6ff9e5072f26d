#pragma once
#include "reports/catalogue/mandatory/MandatoryLogic.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ui {
class EntryGrid;
class TypedWork;
}

namespace reports::mandatory {

// What the two statistics windows share: the report period's frame with its two pickers (today),
// the "New Mandatory" box and the two Generate buttons, the source of the figures and the hooks
// of the Generate commands. Figures typed into the grids and not stored by a Generate are asked
// about before Escape or the close box drop them.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The access-code step and the report viewer (tests replace them).
    MandatoryHooks &hooks() { return hooks_; }
    Period period() const;

    QGroupBox *periodFrame = nullptr; // Frame1[0]
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEndDate = nullptr;
    std::array<QLabel *, 2> Star{};
    QCheckBox *chkNewFormat = nullptr;
    QPushButton *cmdFront = nullptr;
    QPushButton *cmdBack = nullptr;

protected:
    // `source`: the figures' source (the program's database when none is given).
    StatisticsWindow(const QString &objectName, const QString &caption, StatisticsSource *source, QWidget *parent);
    StatisticsSource &source() { return *source_; }
    // The period frame's row (after the pickers), for a command of the window's own.
    QHBoxLayout *periodRow() const { return periodRow_; }
    // The "New Mandatory" box and the two buttons in a row.
    QHBoxLayout *commandRow();
    // A grid in its frame.
    ui::EntryGrid *framedGrid(QGroupBox *&frame, const GridLayout &layout, int frameNumber);
    // Widens the columns of a grid that their headings or figures do not fit in and takes the room
    // from the widest column (the description) as far as its own heading allows, so that the grid
    // keeps its width.
    static void keepHeadingsWhole(ui::EntryGrid *grid);
    // The two Generate buttons run `generate` for their portion; a generate that stored the grids
    // leaves nothing typed pending.
    void connectGenerate(const std::function<bool(Portion)> &generate);
    // What the grids show after a load or a store (the period and the format hold no typed work).
    ui::TypedWork *typed_ = nullptr;

private:
    std::unique_ptr<StatisticsSource> ownSource_;
    StatisticsSource *source_ = nullptr;
    QHBoxLayout *periodRow_ = nullptr;
    MandatoryHooks hooks_;
};

} // namespace reports::mandatory
