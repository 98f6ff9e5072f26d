#pragma once
#include <QPair>
#include <QString>
#include <QVector>

#include <optional>

namespace ui {

class GridModel;

// The master table that a grid's code column takes its codes from (the doctors' file, the
// hospital's ICD-10 list), declared with the column (GridModel::SetColumnMaster). The grid looks a
// code up whenever the clerk stores one, however he leaves the cell (Enter, Tab, an arrow, a click
// in the grid or on a button, a save from the cell), and writes the code as the master spells it
// with the cells of its record; a code nobody holds is refused, told, and the row keeps its own
// record. A window's save stores an open edit the same way first (GridModel::settleCodes).
class CodeMaster {
public:
    // A code's record: the code as the master spells it, and the cells of the row it fills
    // (column, text).
    struct Record {
        QString code;
        QVector<QPair<int, QString>> cells;
    };

    virtual ~CodeMaster() = default;

    // The record of `code` for the grid's row `row` (none: nobody holds the code). May throw a
    // database error, which the grid tells as a look-up that failed.
    virtual std::optional<Record> find(const GridModel &grid, int row, const QString &code) = 0;
    // The master's picker searched with the typed text, for a code nobody holds: the code chosen,
    // empty when none was.
    virtual QString pick(const QString &typed) { return (void)typed, QString(); }
    // The row's other cells that belong to its code's record: emptied with the code.
    virtual QVector<int> recordColumns() const { return {}; }
    // A text the column takes as typed without a record ("N/A" where no code applies).
    virtual bool takenAsTyped(const QString &typed) const { return (void)typed, false; }
    // What the row holds once its code is emptied or is a text taken as typed (`code`, trimmed):
    // the code as the column spells it and the cells of the record that go with the old code (by
    // default every record column, emptied).
    virtual Record withoutRecord(const GridModel &grid, int row, const QString &code) const
    {
        (void)grid, (void)row;
        Record none{code, {}};
        for (const int c : recordColumns())
            none.cells.append({c, QString()});
        return none;
    }
    // Whether the row shows the record of the code it holds (a doctor's code with his name); a
    // save looks up the code of a row that does not.
    virtual bool showsRecord(const GridModel &grid, int row) const { return (void)grid, (void)row, true; }
    // Whether the row may take the record found (a rule of the window: room for one more doctor of
    // the row's role); false when it may not, the clerk told.
    virtual bool accepts(const GridModel &grid, int row, const Record &record) { return (void)grid, (void)row, (void)record, true; }

    // The clerk's words. That nobody holds the code: "No doctor has the code "ZZ999"."
    virtual QString nobodyHolds(const QString &typed) const = 0;
    // What the row keeps when a typed code is refused: "The row keeps Dr. CRUZ, ANA.", or "The row
    // is left without a doctor." when it had none.
    virtual QString rowKeeps(const GridModel &grid, int row) const = 0;
};

} // namespace ui
