#include "claims/entry/doctors/FixedDoctorsGrid.h"

#include "claims/entry/ClaimLookups.h"
#include "shared/lookups/Lookups.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "platform/db/Error.h"
#include "shared/Numbers.h"

namespace claims::doctors::FixedDoctorsGrid {

namespace {
QString fmt2(double v) { return QString::number(shared::roundHalfAway(v, 2), 'f', 2); }

// The shortest plain decimal text of an amount: 250, 250.5.
QString plain(double v)
{
    QString s = QString::number(v, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

void fillFound(GridCells &grid, int row, DoctorLookup &lookup)
{
    if (grid.Row() == row)
        grid.setEditText(lookup.DoctorCode());
    grid.setTextMatrix(row, 1, lookup.DoctorCode());
    grid.setTextMatrix(row, 2, lookup.DoctorName());
}

void fillCurrent(GridCells &grid, DoctorLookup &lookup)
{
    grid.setEditText(lookup.DoctorCode());
    grid.setTextMatrix(grid.Row(), 1, lookup.DoctorCode());
    grid.setTextMatrix(grid.Row(), 2, lookup.DoctorName());
}

void clearCurrent(GridCells &grid)
{
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(grid.Row(), c, QString());
    grid.setCol(1);
}

// Actual, PhilHealth (when not yet set) and Patient of a row from the computation's fees.
void fillFees(db::Connection &c, const QString &idNum, GridCells &grid, int row)
{
    const QString code = grid.TextMatrix(row, 1);
    grid.setTextMatrix(row, 3, shared::GetDoctorPF(c, idNum, code, 1).text());
    if (shared::val(grid.TextMatrix(row, 4)) == 0)
        grid.setTextMatrix(row, 4, shared::GetDoctorPF(c, idNum, code, 2).text());
    grid.setTextMatrix(row, 5, fmt2(shared::val(grid.TextMatrix(row, 3)) - shared::val(grid.TextMatrix(row, 4))));
}
} // namespace

QString formatString()
{
    return QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");
}

QVector<int> columnWidths(int gridWidth, bool showPerformedDate)
{
    const int u = int(shared::roundHalfEven(gridWidth / 10.0));
    return {2 * u, u, 4 * u - 275, u, u, u, gridWidth - 2 * u - 2 * u, showPerformedDate ? 2 * u : 0};
}

const int *columnMaxLengths()
{
    static const int m[kCols] = {0, 10, 0, 10, 10, 10, 500, 10};
    return m;
}

const int *columnKinds()
{
    static const int k[kCols] = {0, 1, 0, 2, 2, 2, 1, 0};
    return k;
}

void init(GridCells &grid)
{
    grid.setRows(kRows);
    for (int r = 1; r < kRows; ++r)
        grid.setTextMatrix(r, 0, fixedRowLabel(r));
}

double philhealthFee(int caseType, double days, double actual)
{
    double rate = 800, ceiling = 8000;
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
    const double m = days * rate > actual ? actual : days * rate;
    return m > ceiling ? ceiling : m;
}

void loadDoctorInfo(db::Connection &c, const ScreenValues &screen, GridCells &grid, DoctorLookup &lookup)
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
            // never another role's row.
            target = physicianRows[std::min(physicians, 4) - 1];
            ++physicians;
        }
        if (!lookup.FindDoctor(walk.text("DoctorID")))
            continue;
        fillFound(grid, target, lookup);
        fillFees(c, screen.idNum, grid, target);
        // The stay goes into the services of the rows 1, 5, 9 and 13 that are still empty, whatever
        // the line's code: a daily visit on the first physician row, the period alone elsewhere.
        if (grid.TextMatrix(target, 6).isEmpty() && (target == 1 || target == 5 || target == 9 || target == 13)) {
            const QString period = shared::dateText(screen.admission) + QStringLiteral("-") + shared::dateText(screen.discharge);
            grid.setTextMatrix(target, 6, target == 1 ? QStringLiteral("DAILY VISIT ") + period : period);
        }
    }
}

void loadSpecialistRows(db::Connection &c, const QString &idNum, GridCells &grid, DoctorLookup &lookup, DoctorRoleRecord &record)
{
    const QVector<int> rows = fixedRowsOfRole(record.roleCode());
    // One stored doctor into the role's k-th row (from 0); amounts of 0 or less leave their cells.
    auto writeStored = [&](int k, const QString &code, const QString &name, double actual, double medicare, double patient,
                           const QString &services, const QDate &performed) {
        const int row = rows[k];
        grid.setTextMatrix(row, 1, code);
        if (code.isEmpty())
            return;
        grid.setTextMatrix(row, 2, name);
        if (actual > 0)
            grid.setTextMatrix(row, 3, plain(actual));
        if (medicare > 0)
            grid.setTextMatrix(row, 4, plain(medicare));
        if (patient > 0)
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
        for (int k = 0; k < 4 && k < all.RecordCount(); ++k)
            writeStored(k, db::valueText(all.valueAt(k, "DocCode")), db::valueText(all.valueAt(k, "DoctorName")),
                        shared::roundHalfAway(db::valueDouble(all.valueAt(k, "ActualPF")), 4),
                        shared::roundHalfAway(db::valueDouble(all.valueAt(k, "MedicarePF")), 4),
                        shared::roundHalfAway(db::valueDouble(all.valueAt(k, "PatientPF")), 4),
                        db::valueText(all.valueAt(k, "ServicePerformed")), db::toDateTime(all.valueAt(k, "DatePerformed")).date());
        return;
    }
    if (stored) {
        // A fifth doctor has no row of his own; he is left off rather than written over the fourth.
        const short n = std::min<short>(record.count(), 4);
        for (short i = 1; i <= n; ++i)
            writeStored(i - 1, record.DocCode(i), record.DocName(i), record.ActualPF(i).toDouble(), record.MedicarePF(i).toDouble(),
                        record.PatientPF(i).toDouble(), record.ServicePerformed(i), record.DatePeformed(i));
        return;
    }
    const db::Recordset rs = c.call(QStringLiteral("Medic_ListActualDoctor"), {idNum});
    if (rs.isEmpty())
        return;
    const QString base = record.roleCode();
    const QStringList codes{base, base + QStringLiteral("2"), base + QStringLiteral("3"), base + QStringLiteral("4")};
    db::Recordset walk = rs;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        const int k = int(codes.indexOf(walk.text("DocType")));
        if (k < 0)
            continue;
        // Each slot code names its own row, whatever order the lines come in.
        const int target = rows[k];
        if (!lookup.FindDoctor(walk.text("DoctorID")))
            continue;
        fillFound(grid, target, lookup);
        fillFees(c, idNum, grid, target);
    }
}

void loadCardiologistRows(db::Connection &c, const QString &idNum, GridCells &grid, DoctorLookup &lookup)
{
    loadSpecialistRows(c, idNum, grid, lookup, Cardiologists());
}
void loadObstetricianRows(db::Connection &c, const QString &idNum, GridCells &grid, DoctorLookup &lookup)
{
    loadSpecialistRows(c, idNum, grid, lookup, Obstetricians());
}
void loadPediatricianRows(db::Connection &c, const QString &idNum, GridCells &grid, DoctorLookup &lookup)
{
    loadSpecialistRows(c, idNum, grid, lookup, Pediatricians());
}

void lookupRequest(GridCells &grid, DoctorLookup &lookup)
{
    if (grid.EditText().isEmpty() && !grid.TextMatrix(grid.Row(), 1).isEmpty()) {
        clearCurrent(grid);
        return;
    }
    if (lookup.FindDoctor(lookup.PickDoctor(QString())))
        fillCurrent(grid, lookup);
}

void enterPressed(GridCells &grid, DoctorLookup &lookup, const ScreenValues &screen)
{
    const int r = grid.Row();
    switch (grid.Col()) {
    case 1: {
        const QString typed = grid.EditText();
        if (typed.isEmpty()) {
            clearCurrent(grid);
            break;
        }
        bool found = lookup.FindDoctor(typed);
        if (!found)
            found = lookup.FindDoctor(lookup.PickDoctor(typed));
        if (found)
            fillCurrent(grid, lookup);
        break;
    }
    case 3:
        grid.setTextMatrix(r, 4, fmt2(philhealthFee(screen.caseType, shared::val(screen.days), shared::val(grid.TextMatrix(r, 3)))));
        break;
    case 4:
        grid.setTextMatrix(r, 5, fmt2(shared::val(grid.TextMatrix(r, 3)) - shared::val(grid.TextMatrix(r, 4))));
        break;
    case 5:
        grid.setTextMatrix(r, 3, fmt2(shared::val(grid.TextMatrix(r, 4)) + shared::val(grid.TextMatrix(r, 5))));
        break;
    default:
        break;
    }
    if (screen.clientName == QLatin1String("WIB") && (grid.Col() == 4 || grid.Col() == 5))
        grid.setTextMatrix(r, 3, fmt2(shared::val(grid.TextMatrix(r, 4)) + shared::val(grid.TextMatrix(r, 5))));
}

bool leaveCell(GridCells &grid, DoctorLookup &lookup)
{
    if (grid.Col() != 1 || grid.EditText().isEmpty())
        return true;
    const int row = grid.Row();
    QString code = grid.EditText();
    if (!lookup.FindDoctor(code))
        code = lookup.PickDoctor(grid.EditText());
    if (code.isEmpty()) {
        grid.setRow(row);
        grid.setCol(1);
        return false;
    }
    if (lookup.FindDoctor(code))
        fillCurrent(grid, lookup);
    return true;
}

void fillFromLines(GridCells &grid, const QVector<DoctorLine> &lines)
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
        grid.setTextMatrix(row, 3, fmt2(l.actual));
        grid.setTextMatrix(row, 4, fmt2(l.philhealth));
        grid.setTextMatrix(row, 5, fmt2(l.patient));
        grid.setTextMatrix(row, 6, l.services);
        grid.setTextMatrix(row, 7, l.datePerformed);
    }
}

QVector<SlotLine> slotLines(const GridCells &grid)
{
    QVector<SlotLine> out;
    for (int r = 1; r < kRows && r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).trimmed().isEmpty())
            continue;
        DoctorLine l;
        l.role = roleForTypeCode(fixedRowDocType(r));
        l.code = grid.TextMatrix(r, 1);
        l.name = grid.TextMatrix(r, 2);
        l.actual = shared::val(grid.TextMatrix(r, 3));
        l.philhealth = shared::val(grid.TextMatrix(r, 4));
        l.patient = shared::val(grid.TextMatrix(r, 5));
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

void saveRoleRows(db::Connection &c, const QString &admissionNumber, const GridCells &grid, const QString &roleBase)
{
    const QString procedure = saveProcedureOfRole(roleBase);
    const QVector<int> rows = fixedRowsOfRole(roleBase);
    if (procedure.isEmpty() || rows.isEmpty())
        throw db::Error(QStringLiteral("\"%1\" is not a role of the doctors grid.").arg(roleBase));
    QVector<QVariantList> calls;
    for (const int r : rows) {
        const QString dateCell = grid.TextMatrix(r, 7).trimmed();
        QDate performed = db::unsetDate();
        if (!dateCell.isEmpty()) {
            performed = shared::parseDate(dateCell);
            if (!performed.isValid())
                throw db::Error(QStringLiteral("The date performed of %1 (\"%2\") is not a date.").arg(fixedRowLabel(r).trimmed(), dateCell));
        }
        calls.append({admissionNumber, grid.TextMatrix(r, 1), grid.TextMatrix(r, 6), performed, shared::val(grid.TextMatrix(r, 3)),
                      shared::val(grid.TextMatrix(r, 4)), shared::val(grid.TextMatrix(r, 5)), r});
    }
    c.transaction([&] {
        for (const QVariantList &args : calls)
            c.call(procedure, args);
    });
}

} // namespace claims::doctors::FixedDoctorsGrid
