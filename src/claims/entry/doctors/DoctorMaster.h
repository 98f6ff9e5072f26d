#pragma once
#include "platform/ui/CodeMaster.h"
#include "platform/db/Money.h"

#include <QDate>
#include <functional>

namespace db {
class Connection;
}

namespace claims::doctors {

// The doctors' file as the master of the Code column of a claim entry screen's doctors grid
// (columns Code 1, Doctor's Name 2, Actual 3, PhilHealth 4, Patient 5, Services Performed 6, Date
// Performed 7). A code the file holds fills the row with that doctor: his name as the file spells
// it and, for a doctor new on a row that showed another, his fees in the row's role (rowFees), so
// that no other doctor's name or fee, nor his own fee of another role, stands beside his code; on
// a row without a doctor the fees the clerk typed stay (empty ones take his). The doctor found
// meets the accreditation check (checkAccreditation): on an in-patient claim an expired
// accreditation leaves the row no PhilHealth fee. A code the file does not hold opens the doctor
// picker searched with it, and is refused when none is chosen. An emptied code empties the row
// but for its role.
class DoctorMaster : public ui::CodeMaster {
public:
    // `claim`: the claim whose stored doctors and computation give a doctor's fees, read on
    // `connection`.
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
    // The row's role as a type or slot code ("P", "S2"); none: a physician's.
    std::function<QString(const ui::GridModel &grid, int row)> rowRole;
    // Whether the claim is an in-patient's (where an expired accreditation claims no PhilHealth fee).
    std::function<bool()> inPatient;
    // The day accreditations are checked against; invalid: today.
    QDate today;
    // A fee of claim form 2's stored line as the grid shows it loaded; none: "1500.00".
    std::function<QString(shared::Money)> storedFeeText;

    // Whether the last look-up ran the accreditation check on `row`; cleared by the asking.
    bool takeChecked(int row);

    // The fees a doctor brings to the row of a role: claim form 2's stored line of his in that
    // role (the row's own slot first), else his computation line of the role, else none (0.00);
    // none too while another row of the grid shows him in the same role, where his fee stands.
    struct Fees {
        shared::Money actual, philHealth, patient;
        bool storedLine = false; // claim form 2's stored line gave them
    };
    Fees rowFees(const ui::GridModel &grid, int row, const QString &code);

private:
    QString roleOfRow(const ui::GridModel &grid, int row) const;
    std::function<QString()> claim_;
    std::function<db::Connection &()> connection_;
    int checkedRow_ = -1;
};

// A doctor chosen from the picker (the look-up request) onto a grid whose Code column has its
// master: stored as his code typed and left is (his name, his fees in the row's role, his
// accreditation checked; an edit open in the cell gives way to him). False where the column has
// no master, for the grid's own filling.
bool storeChosenDoctor(ui::GridModel &grid, int row, const QString &code);

// The accreditation check of a doctor entered on a doctors grid (claim form 2's and the
// computation's): an accreditation already expired, or expiring within the hospital's days of
// warning, is told ("REMINDERS!!"), and a doctor without a usable date is told so by the
// accreditation look-up. A reminder only, nothing refused; but on an in-patient claim a doctor
// whose accreditation has expired claims no PhilHealth fee: true then, and the row's PhilHealth
// fee is to be 0.00.
bool checkAccreditation(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool inPatient);
// The same rule on a PhilHealth fee put beside a doctor already on the row: on an in-patient claim
// a doctor whose accreditation has expired is told so, and true (the fee is to be 0.00); silent
// and false otherwise.
bool expiredClaimsNoPhilHealthFee(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool inPatient);

} // namespace claims::doctors
