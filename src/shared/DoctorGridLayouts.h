#pragma once
#include "shared/Eras.h"

#include <QString>
#include <QVector>

// The row layouts of the fixed-row doctors grids of the claim form 2 entry screens, one table per
// generation of claim forms. The screens lay their grids out from it, the savers send a row's
// number from it, and the doctors' saving procedures read the number back through the same table
// (chosen by the claim's admission date), so that a row number means one slot everywhere.
//
// A screen of another era adds its table here (doctorGridLayout) and nothing else: the grid
// layout, the placing of loaded doctors and the per-role savers follow the table.
namespace shared {

// The savers of a row: the claim object's doctor lists (physicians, surgeons, anesthesiologists;
// stored by the claim library's save) and the role's own saving procedure (Medic_Save<Role>Info,
// sent the row's number). A row may have both.
enum class DoctorRowSaver { ClaimObject, RoleProcedure };

// One doctor row of a grid: its role code ("P", "S", "C", "A", "OB", "PD"), its rank within the
// role (1 to 4), its label in column 0 and its savers.
struct DoctorGridRow {
    QString role;
    int rank = 1;
    QString label;
    bool inClaimObject = false;
    bool byRoleProcedure = false;
    bool savedBy(DoctorRowSaver saver) const { return saver == DoctorRowSaver::ClaimObject ? inClaimObject : byRoleProcedure; }
};

class DoctorGridLayout {
public:
    explicit DoctorGridLayout(QVector<DoctorGridRow> rows) : rows_(std::move(rows)) {}

    // Doctor rows (the grid has one more, its header row 0).
    int rowCount() const { return int(rows_.size()); }
    // The row's data; rows are numbered from 1. Outside the rows: an empty role.
    DoctorGridRow row(int row) const;
    QString label(int row) const { return this->row(row).label; }
    // The row's slot code: the role, with its rank from 2 on ("P", "S2"); empty outside the rows.
    QString docType(int row) const;
    // The row of a slot code (exact comparison), 0 when the layout has none.
    int rowOfDocType(const QString &docType) const;
    // The role's rows by rank (empty for a role the layout has not).
    QVector<int> rowsOfRole(const QString &role) const;
    // The role's rows that the given saver stores, by rank.
    QVector<int> rowsOfRole(const QString &role, DoctorRowSaver saver) const;

private:
    QVector<DoctorGridRow> rows_;
};

// The current screen's grid: 24 rows, six roles a row apart (P, S, C, A, OB, PD), four ranks;
// every row stored by its role's procedure, physicians 1 and 2, the surgeons and the
// anesthesiologists also in the claim object.
const DoctorGridLayout &currentDoctorGrid();
// The case-rate era's grid: 16 rows, four roles a row apart (P, S, C, A), four ranks; physicians
// 3 and 4 and the cardiologists stored by their procedures, the others by the claim object.
const DoctorGridLayout &caseRateDoctorGrid();
// The layout of a generation of forms. The early forms have no table yet and use the current
// one's numbering, as the procedures always did.
const DoctorGridLayout &doctorGridLayout(FormsEra era);

} // namespace shared
