#pragma once
#include "platform/ui/CodeMaster.h"

#include <QDate>
#include <functional>

namespace db {
class Connection;
}

namespace claims::doctors {

// The doctors' file as the master of the Code column of a claim entry screen's doctors grid
// (columns Code 1, Doctor's Name 2, Actual 3, PhilHealth 4, Patient 5, Services Performed 6, Date
// Performed 7). A code the file holds fills the row with that doctor: his name as the file spells
// it and, for a doctor new on a row that showed another, his fees on the claim's computation
// (0.00 where it has none), so that no other doctor's name or fee stands beside his code; on a
// row without a doctor the fees the clerk typed stay (empty ones take his). A code the file does
// not hold opens the doctor picker searched with it, and is refused when none is chosen. An
// emptied code empties the row but for its role.
class DoctorMaster : public ui::CodeMaster {
public:
    // `claim`: the claim whose computation gives a doctor's fees, read on `connection`.
    DoctorMaster(std::function<QString()> claim, std::function<db::Connection &()> connection);

    std::optional<Record> find(const ui::GridModel &grid, int row, const QString &code) override;
    QString pick(const QString &typed) override;
    QVector<int> recordColumns() const override { return {2, 3, 4, 5, 6, 7}; }
    bool accepts(const ui::GridModel &grid, int row, const Record &record) override;
    QString nobodyHolds(const QString &typed) const override;
    QString rowKeeps(const ui::GridModel &grid, int row) const override;
    // A row shows its doctor by his name beside the code.
    bool showsRecord(const ui::GridModel &grid, int row) const override;

    // The window's rule on a doctor coming to a row that had none (room for one more doctor of the
    // row's role); false when the row may not take him, the clerk told.
    std::function<bool(const ui::GridModel &grid, int row)> mayTakeDoctor;

private:
    std::function<QString()> claim_;
    std::function<db::Connection &()> connection_;
};

// The reminder of a doctor's PhilHealth accreditation as his code is confirmed with Enter: an
// accreditation already expired, or expiring within the hospital's days of warning, is told
// ("REMINDERS!!"); with `tellUndated`, a doctor without a usable date is told so by the
// accreditation look-up itself (the computation's grid), else he is passed over. A reminder only:
// nothing is refused. True when the accreditation has expired.
bool remindOfAccreditation(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool tellUndated);

} // namespace claims::doctors
