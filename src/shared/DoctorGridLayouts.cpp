/*
 * Builds the tables that tie a grid's row number to a role, a rank and the row's savers. A
 * generator lays the rows out from a role list, and the layout class then answers look-ups in both
 * directions. Each table is a function-local static, built at the first call and shared by const
 * reference. Row numbers follow from the order of the role list, so reordering or inserting roles
 * renumbers the slots.
 */
#include "shared/DoctorGridLayouts.h"

namespace shared {

namespace {

struct RoleName {
    const char *code;
    const char *name;
};

// Rows of `roles` a row apart, four ranks; the label is "<name> <rank>". The first surgeon's
// label ends in a blank, as the screens have always shown it.
// The claim object holds two physicians, the surgeons and the anesthesiologists.
bool claimObjectHolds(const QString &role, int rank)
{
    // The rank limit binds to "P" alone: P at rank 3 is false, S at rank 4 is true.
    return (role == QLatin1String("P") && rank <= 2) || role == QLatin1String("S") || role == QLatin1String("A");
}

// The rule is a plain function pointer, so a lambda passed here cannot capture anything.
QVector<DoctorGridRow> rotation(std::initializer_list<RoleName> roles, bool (*byProcedure)(const QString &, int))
{
    QVector<DoctorGridRow> rows;
    // Rank is the outer loop, so a row is (rank - 1) * roles + position: S2 is row 8 with six
    // roles and row 6 with four.
    for (int rank = 1; rank <= 4; ++rank)
        for (const RoleName &r : roles) {
            const QString role = QLatin1String(r.code);
            QString label = QStringLiteral("%1 %2").arg(QLatin1String(r.name)).arg(rank);
            if (role == QLatin1String("S") && rank == 1)
                label += QLatin1Char(' ');
            rows.append({role, rank, label, claimObjectHolds(role, rank), byProcedure(role, rank)});
        }
    return rows;
}

} // namespace

DoctorGridRow DoctorGridLayout::row(int row) const
{
    if (row < 1 || row > rowCount())
        return {QString(), 0, QString(), false, false};
    return rows_[row - 1];
}

QString DoctorGridLayout::docType(int row) const
{
    const DoctorGridRow r = this->row(row);
    if (r.role.isEmpty())
        return {};
    // Rank 1 carries no digit, so the first physician is "P" and a search for "P1" finds nothing.
    return r.rank > 1 ? r.role + QString::number(r.rank) : r.role;
}

int DoctorGridLayout::rowOfDocType(const QString &docType) const
{
    for (int r = 1; r <= rowCount(); ++r)
        if (this->docType(r) == docType)
            return r;
    return 0;
}

QVector<int> DoctorGridLayout::rowsOfRole(const QString &role) const
{
    QVector<int> out;
    // Looping over ranks outside and rows inside gives rank order whatever the order of the rows.
    for (int rank = 1; rank <= 4; ++rank)
        for (int r = 1; r <= rowCount(); ++r)
            if (rows_[r - 1].role == role && rows_[r - 1].rank == rank)
                out.append(r);
    return out;
}

QVector<int> DoctorGridLayout::rowsOfRole(const QString &role, DoctorRowSaver saver) const
{
    QVector<int> out;
    // In the case-rate grid "P" has rows 1, 5, 9 and 13; the claim object keeps 1 and 5, the role
    // procedure 9 and 13.
    for (const int r : rowsOfRole(role))
        if (rows_[r - 1].savedBy(saver))
            out.append(r);
    return out;
}

const DoctorGridLayout &currentDoctorGrid()
{
    static const DoctorGridLayout layout(rotation({{"P", "Physician"}, {"S", "Surgeon"}, {"C", "Cardiologist"},
                                                   {"A", "Anesthesiologist"}, {"OB", "Obstetrician"}, {"PD", "Pediatrician"}},
                                                  [](const QString &, int) { return true; }));
    return layout;
}

// The procedure flag is the exact opposite of the claim object flag, so each row here has one
// saver, never both.
const DoctorGridLayout &caseRateDoctorGrid()
{
    // What the claim object does not hold has its procedure: physicians 3 and 4, the cardiologists.
    static const DoctorGridLayout layout(
        rotation({{"P", "Physician"}, {"S", "Surgeon"}, {"C", "Cardiologist"}, {"A", "Anesthesiologist"}},
                 [](const QString &role, int rank) { return !claimObjectHolds(role, rank); }));
    return layout;
}

const DoctorGridLayout &doctorGridLayout(FormsEra era)
{
    return era == FormsEra::Middle ? caseRateDoctorGrid() : currentDoctorGrid();
}

} // namespace shared
