#include "claims/entry/doctors/FixedDoctorsGrid.h"

#include "platform/db/DoctorFee.h"
#include "claims/entry/ClaimLookups.h"
#include "shared/lookups/Lookups.h"
#include "claims/entry/doctors/DoctorMaster.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "claims/entry/doctors/FeeCell.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/Numbers.h"

#include <array>
#include <cmath>

namespace claims::doctors::FixedDoctorsGrid {

namespace {
using shared::Money;

// The number at the start of a cell's text as an amount: 0 for an empty or non-numeric cell.
Money cellAmount(const ui::GridModel &grid, int row, int col) { return Money::readOrZero(grid.TextMatrix(row, col)); }

// The shortest plain decimal text of an amount: 250, 250.5.
QString plain(Money v)
{
    QString s = v.text();
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

void fillFound(ui::GridModel &grid, int row, DoctorLookup &lookup)
{
    // The text being typed follows, when the clerk is typing in that row.
    if (grid.Row() == row && grid.isEditing())
        grid.setEditText(lookup.DoctorCode());
    grid.setTextMatrix(row, 1, lookup.DoctorCode());
    grid.setTextMatrix(row, 2, lookup.DoctorName());
}

void fillCurrent(ui::GridModel &grid, DoctorLookup &lookup)
{
    grid.setEditText(lookup.DoctorCode());
    grid.setTextMatrix(grid.Row(), 1, lookup.DoctorCode());
    grid.setTextMatrix(grid.Row(), 2, lookup.DoctorName());
}

void clearCurrent(ui::GridModel &grid)
{
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(grid.Row(), c, QString());
    grid.setCol(1);
}

// A doctor line with no row left for it: the clerk is told, and the line is not placed.
void refuseBeyondRows(const QString &doctorId, const QString &role)
{
    ui::Prompt::message(QStringLiteral("Doctor %1 is not shown: the claim has more than four %2 lines, and the claim form holds four. "
                                       "Please correct the doctors of the claim's computation.")
                            .arg(doctorId.trimmed(), role),
                        QStringLiteral("Message"), ui::Prompt::Icon::Information);
}

Money doctorFee(db::Connection &c, const QString &idNum, const QString &code, int mode)
{
    return shared::GetDoctorPF(c, idNum, code, mode);
}

// Actual, PhilHealth (when not yet set) and Patient of a row from the computation's fees.
void fillFees(db::Connection &c, const QString &idNum, ui::GridModel &grid, int row)
{
    const QString code = grid.TextMatrix(row, 1);
    grid.setTextMatrix(row, 3, doctorFee(c, idNum, code, 1).text());
    if (cellAmount(grid, row, 4).isZero())
        grid.setTextMatrix(row, 4, doctorFee(c, idNum, code, 2).text());
    setPatientPart(grid, row);
}
} // namespace

void setPatientPart(ui::GridModel &grid, int row)
{
    grid.setTextMatrix(row, 5, shared::computedDoctorFee(cellAmount(grid, row, 3), cellAmount(grid, row, 4)).patient.text());
}

void feeTyped(ui::GridModel &grid, bool totalFromShares)
{
    const int r = grid.Row(), col = grid.Col();
    if (r < grid.FixedRows() || col < 3 || col > 5)
        return;
    if (col != 5)
        setPatientPart(grid, r);
    if (totalFromShares && col != 3)
        grid.setTextMatrix(r, 3, (cellAmount(grid, r, 4) + cellAmount(grid, r, 5)).text());
}

QString formatString()
{
    return QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");
}

QVector<int> columnWidths(int gridWidth, bool showPerformedDate)
{
    const int u = int(shared::roundHalfEven(gridWidth / 10.0));
    return {2 * u, u, 4 * u - 275, u, u, u, gridWidth - 2 * u - 2 * u, showPerformedDate ? 2 * u : 0};
}

void init(ui::GridModel &grid, bool showPerformedDate, int gridWidth, const shared::DoctorGridLayout &layout)
{
    static const int maxLengths[kCols] = {0, 10, 0, 10, 10, 10, 500, 10};
    grid.setCols(kCols);
    grid.setRows(layout.rowCount() + 1);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setFormatString(formatString());
    for (int c = 0; c < kCols; ++c)
        if (maxLengths[c] > 0)
            grid.SetColumnMaxLength(c, maxLengths[c]);
    const QVector<int> widths = columnWidths(gridWidth, showPerformedDate);
    for (int c = 0; c < kCols; ++c)
        grid.setColWidth(c, widths[c]);
    for (int r = 1; r <= layout.rowCount(); ++r) {
        grid.setTextMatrix(r, 0, layout.label(r));
        // A row that nothing stores (a fifth doctor the load shows) is shown, never typed into.
        const shared::DoctorGridRow row = layout.row(r);
        grid.SetRowLocked(r, !row.inClaimObject && !row.byRoleProcedure);
    }
    grid.SetColumnType(1, ui::GridModel::Code);
    for (int c = 3; c <= 5; ++c) {
        grid.SetColumnType(c, ui::GridModel::Amount);
        grid.SetColumnNonNegative(c, true); // no fee is negative
    }
    grid.SetColumnType(6, ui::GridModel::Code);
    grid.SetColumnLocked(2, true);
    grid.SetColumnLocked(7, !showPerformedDate);
    grid.SetColumnLookup(1, 1);
}

Money philhealthFee(int caseType, double days, Money actual)
{
    std::int64_t rate = 800, ceiling = 8000;
    if (caseType == 0) {
        rate = 500;
        ceiling = 2000;
    } else if (caseType == 1) {
        rate = 600;
        ceiling = 3600;
    } else if (caseType == 2) {
        rate = 700;
        ceiling = 5600;
    }
    // Days to the ten-thousandth of a day; the product is rounded to the centavo.
    const Money byDays = Money::fromPesos(rate).times(std::llround(days * 10000.0), 10000, shared::Rounding::HalfAway);
    const Money m = byDays > actual ? actual : byDays;
    return m > Money::fromPesos(ceiling) ? Money::fromPesos(ceiling) : m;
}

void loadDoctorInfo(db::Connection &c, const ScreenValues &screen, ui::GridModel &grid, DoctorLookup &lookup)
{
    const db::Recordset rs = c.call(QStringLiteral("Medic_ListActualDoctor"), {screen.idNum});
    if (rs.RecordCount() < 1)
        return;
    static const int physicianRows[] = {1, 7, 13, 19};
    int physicians = 1;
    db::Recordset walk = rs;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        const QString docType = walk.text("DocType");
        int target = fixedRowOfDocType(docType);
        const bool byCount = target == 0;
        if (!byCount && roleForTypeCode(docType) == QLatin1String("Physician"))
            ++physicians;
        if (byCount) {
            // A line without a known slot is a physician's: it takes the next physician row and
            // never another role's row; past the fourth it has none.
            if (physicians > 4) {
                refuseBeyondRows(walk.text("DoctorID"), QStringLiteral("Physician"));
                continue;
            }
            target = physicianRows[physicians - 1];
            ++physicians;
        }
        if (!lookup.FindDoctor(walk.text("DoctorID")))
            continue;
        fillFound(grid, target, lookup);
        fillFees(c, screen.idNum, grid, target);
        // The stay goes into the services of the physician rows that are still empty: a daily
        // visit on the first, the period alone on the others. Other roles' rows get none.
        if (grid.TextMatrix(target, 6).isEmpty() && (target == 1 || target == 7 || target == 13 || target == 19)) {
            const QString period = shared::dateText(screen.admission) + QStringLiteral("-") + shared::dateText(screen.discharge);
            grid.setTextMatrix(target, 6, target == 1 ? QStringLiteral("DAILY VISIT ") + period : period);
        }
    }
}

void loadSpecialistRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup, DoctorRoleRecord &record,
                        const shared::DoctorGridLayout &layout)
{
    const QVector<int> rows = layout.rowsOfRole(record.roleCode());
    // A stored doctor goes back into the row he was saved from (his slot, "C4" the fourth row),
    // else into the role's first row no other stored doctor took; -1 when none is left.
    QVector<bool> storedTaken(rows.size(), false);
    auto storedRow = [&](const QString &docType) {
        int k = int(rows.indexOf(layout.rowOfDocType(docType.trimmed())));
        if (k < 0 || storedTaken[k])
            k = int(storedTaken.indexOf(false));
        if (k >= 0)
            storedTaken[k] = true;
        return k;
    };
    // One stored doctor into the role's k-th row (from 0); amounts of 0 or less leave their cells.
    auto writeStored = [&](int k, const QString &code, const QString &name, Money actual, Money medicare, Money patient,
                           const QString &services, const QDate &performed) {
        const int row = rows[k];
        grid.setTextMatrix(row, 1, code);
        if (code.isEmpty())
            return;
        grid.setTextMatrix(row, 2, name);
        if (actual > Money())
            grid.setTextMatrix(row, 3, plain(actual));
        if (medicare > Money())
            grid.setTextMatrix(row, 4, plain(medicare));
        if (patient > Money())
            grid.setTextMatrix(row, 5, plain(patient));
        grid.setTextMatrix(row, 6, services);
        grid.setTextMatrix(row, 7, shared::dateText(performed));
    };
    record.setIdNum(idNum);
    bool stored = false;
    try {
        stored = record.load(c);
    } catch (const DoctorRecordError &e) {
        if (e.kind() != DoctorRecordError::Kind::IndexOutOfRange)
            throw;
        // More doctors of the role than its record holds (the clerk may add any number): the
        // first four stored doctors take the role's rows, and the claim goes on loading.
        const db::Recordset all = c.call(QStringLiteral("Medicare..Medic_DoctorInfo"), {idNum, record.roleCode()});
        for (int i = 0; i < all.RecordCount(); ++i) {
            const int k = storedRow(db::valueText(all.valueAt(i, "DocType")));
            if (k < 0) {
                refuseBeyondRows(db::valueText(all.valueAt(i, "DocCode")), record.source());
                continue;
            }
            writeStored(k, db::valueText(all.valueAt(i, "DocCode")), db::valueText(all.valueAt(i, "DoctorName")),
                        Money::fromVariant(all.valueAt(i, "ActualPF")), Money::fromVariant(all.valueAt(i, "MedicarePF")),
                        Money::fromVariant(all.valueAt(i, "PatientPF")),
                        db::valueText(all.valueAt(i, "ServicePerformed")), db::toDateTime(all.valueAt(i, "DatePerformed")).date());
        }
        return;
    }
    if (stored) {
        // A fifth doctor has no row of his own: he is not written over the fourth, and the
        // clerk is told.
        for (short i = 1; i <= record.count(); ++i) {
            const int k = storedRow(record.DocType(i));
            if (k < 0) {
                refuseBeyondRows(record.DocCode(i), record.source());
                continue;
            }
            writeStored(k, record.DocCode(i), record.DocName(i), record.ActualPF(i), record.MedicarePF(i), record.PatientPF(i),
                        record.ServicePerformed(i), record.DatePeformed(i));
        }
        return;
    }
    const db::Recordset rs = c.call(QStringLiteral("Medic_ListActualDoctor"), {idNum});
    if (rs.isEmpty())
        return;
    const QString base = record.roleCode();
    const QStringList codes{base, base + QStringLiteral("2"), base + QStringLiteral("3"), base + QStringLiteral("4")};
    db::Recordset walk = rs;
    std::array<bool, 4> taken{};
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        const int k = int(codes.indexOf(walk.text("DocType")));
        if (k < 0)
            continue;
        // A doctor claim form 2 lists in another role is that line's doctor: his fee is one, and
        // it stands there, not again in this role's rows.
        const QString doctor = walk.text("DoctorID").trimmed();
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? "
                                    "AND COALESCE(DoctorFileCode(DocCode), TRIM(DocCode)) = COALESCE(DoctorFileCode(?), ?)"),
                     {idNum, doctor, doctor})
                .toInt()
            > 0)
            continue;
        // A numbered code names its own row; the plain code takes the role's first row no earlier
        // line took (so a fourth "C" line the fourth row). With all four taken there is none.
        int slot = k;
        if (k == 0) {
            slot = 0;
            while (slot < 4 && taken[size_t(slot)])
                ++slot;
            if (slot == 4) {
                refuseBeyondRows(walk.text("DoctorID"), record.source());
                continue;
            }
        }
        taken[size_t(slot)] = true;
        const int target = rows[slot];
        if (!lookup.FindDoctor(walk.text("DoctorID")))
            continue;
        fillFound(grid, target, lookup);
        fillFees(c, idNum, grid, target);
    }
}

void loadCardiologistRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup,
                          const shared::DoctorGridLayout &layout)
{
    loadSpecialistRows(c, idNum, grid, lookup, Cardiologists(), layout);
}
void loadObstetricianRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup)
{
    loadSpecialistRows(c, idNum, grid, lookup, Obstetricians());
}
void loadPediatricianRows(db::Connection &c, const QString &idNum, ui::GridModel &grid, DoctorLookup &lookup)
{
    loadSpecialistRows(c, idNum, grid, lookup, Pediatricians());
}

void lookupRequest(ui::GridModel &grid, DoctorLookup &lookup)
{
    if (grid.EditText().isEmpty() && !grid.TextMatrix(grid.Row(), 1).isEmpty()) {
        clearCurrent(grid);
        return;
    }
    if (lookup.FindDoctor(lookup.PickDoctor(QString())) && !storeChosenDoctor(grid, grid.Row(), lookup.DoctorCode()))
        fillCurrent(grid, lookup);
}

void enterPressed(ui::GridModel &grid, const ScreenValues &screen)
{
    const int r = grid.Row();
    switch (grid.Col()) {
    case 1:
        // The grid looked the code up as it stored it (DoctorMaster); an emptied code leaves the
        // cursor in the code cell.
        if (grid.EditText().isEmpty())
            clearCurrent(grid);
        break;
    case 3:
        if (screen.feeArithmetic) {
            if (!screen.caseRateShares)
                grid.setTextMatrix(r, 4, philhealthFee(screen.caseType, shared::val(screen.days), cellAmount(grid, r, 3)).text());
            setPatientPart(grid, r);
        }
        break;
    case 4:
        if (screen.feeArithmetic)
            setPatientPart(grid, r);
        break;
    case 5:
        if (screen.feeArithmetic)
            grid.setTextMatrix(r, 3, (cellAmount(grid, r, 4) + cellAmount(grid, r, 5)).text());
        break;
    default:
        break;
    }
    if (screen.totalFromShares && (grid.Col() == 4 || grid.Col() == 5))
        grid.setTextMatrix(r, 3, (cellAmount(grid, r, 4) + cellAmount(grid, r, 5)).text());
}

void fillFromLines(ui::GridModel &grid, const QVector<DoctorLine> &lines)
{
    for (int r = 1; r < kRows && r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, QString());
    QHash<QString, int> used;
    for (const DoctorLine &l : lines) {
        QString base = typeCodeForRole(l.role);
        const QVector<int> rows = fixedRowsOfRole(base);
        if (rows.isEmpty())
            continue;
        const int n = used.value(base);
        if (n >= rows.size())
            continue;
        used[base] = n + 1;
        const int row = rows[n];
        grid.setTextMatrix(row, 1, l.code);
        grid.setTextMatrix(row, 2, l.name);
        grid.setTextMatrix(row, 3, l.actual.text());
        grid.setTextMatrix(row, 4, l.philhealth.text());
        grid.setTextMatrix(row, 5, l.patient.text());
        grid.setTextMatrix(row, 6, l.services);
        grid.setTextMatrix(row, 7, l.datePerformed);
    }
}

QVector<SlotLine> slotLines(const ui::GridModel &grid)
{
    QVector<SlotLine> out;
    for (int r = 1; r < kRows && r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).trimmed().isEmpty())
            continue;
        DoctorLine l;
        l.role = roleForTypeCode(fixedRowDocType(r));
        l.code = grid.TextMatrix(r, 1);
        l.name = grid.TextMatrix(r, 2);
        l.actual = cellAmount(grid, r, 3);
        l.philhealth = cellAmount(grid, r, 4);
        l.patient = cellAmount(grid, r, 5);
        l.services = grid.TextMatrix(r, 6);
        l.datePerformed = grid.TextMatrix(r, 7);
        out.append({fixedRowDocType(r), l});
    }
    return out;
}

QString saveProcedureOfRole(const QString &roleBase)
{
    const QString role = roleForTypeCode(roleBase);
    if (role.isEmpty() || role == QLatin1String("Referral"))
        return {};
    return QStringLiteral("Medicare..Medic_Save%1Info").arg(role);
}

void checkPerformedDates(const ui::GridModel &grid, const QVector<int> &rows, const shared::DoctorGridLayout &layout)
{
    for (const int r : rows) {
        const QString dateCell = grid.TextMatrix(r, 7).trimmed();
        if (!dateCell.isEmpty() && !shared::parseDate(dateCell).isValid())
            throw db::Error(ui::dateRefusal(ui::cellName(QStringLiteral("Date Performed"), layout.label(r), r), dateCell));
    }
}

void saveRoleRows(db::Connection &c, const QString &admissionNumber, const ui::GridModel &grid, const QString &roleBase,
                  const shared::DoctorGridLayout &layout)
{
    const QString procedure = saveProcedureOfRole(roleBase);
    const QVector<int> rows = layout.rowsOfRole(roleBase, shared::DoctorRowSaver::RoleProcedure);
    if (procedure.isEmpty() || rows.isEmpty())
        throw db::Error(QStringLiteral("\"%1\" is not a role of the doctors grid.").arg(roleBase));
    checkPerformedDates(grid, rows, layout);
    QVector<QVariantList> calls;
    for (const int r : rows) {
        const QString dateCell = grid.TextMatrix(r, 7).trimmed();
        const QDate performed = dateCell.isEmpty() ? db::unsetDate() : shared::parseDate(dateCell);
        calls.append({admissionNumber, grid.TextMatrix(r, 1), grid.TextMatrix(r, 6), performed, storedFee(grid, r, 3).toVariant(),
                      storedFee(grid, r, 4).toVariant(), storedFee(grid, r, 5).toVariant(), r});
    }
    c.transaction([&] {
        for (const QVariantList &args : calls)
            c.call(procedure, args);
    });
}

} // namespace claims::doctors::FixedDoctorsGrid
