/*
 * Runs the doctors grid that has one row per doctor, from its layout through loading and editing
 * to storing. The grid itself holds the state: column 0 is the role, column 1 the code, and a row
 * without a code counts as no doctor when it is read or saved. init must lay out the columns
 * before load fills them. Edits act on the grid's current row, and the role limit is checked
 * there, before a doctor or role is set. Saving works from the row numbers, which become the
 * stored order numbers, while removal writes to the database first and touches the grid last.
 */
#include "claims/entry/doctors/DoctorsNewGrid.h"
#include "platform/suite/DoctorFeeHomes.h"

#include "claims/entry/ClaimLookups.h"
#include "shared/lookups/Lookups.h"
#include "claims/entry/doctors/DoctorMaster.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "claims/entry/doctors/FeeCell.h"
#include "platform/db/Error.h"
#include "platform/suite/PaidDoctors.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/Numbers.h"

#include <QMap>

namespace claims::doctors::DoctorsNewGrid {

namespace {

void clearFromCode(ui::GridModel &grid, int row)
{
    // Starts at column 1 so that the role in column 0 survives.
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(row, c, QString());
}

// The doctors of a role on the grid, but for one row.
int doctorsOfRole(const ui::GridModel &grid, const QString &typeCode, int exceptRow)
{
    int n = 0;
    // A row without a code takes no place. A coded row with an empty role counts as a physician,
    // because typeCodeForRole turns any unknown text into "P".
    for (int r = 1; r < grid.Rows(); ++r)
        if (r != exceptRow && !grid.TextMatrix(r, 1).trimmed().isEmpty() && typeCodeForRole(grid.TextMatrix(r, 0)) == typeCode)
            ++n;
    return n;
}
} // namespace

bool roleHasRoom(const ui::GridModel &grid, const QString &roleName, int row)
{
    const QString type = typeCodeForRole(roleName);
    const int rows = int(fixedRowsOfRole(type).size());
    // A role without rows on the form, such as Referral, has no limit. Otherwise the other rows
    // must leave one place: with four rows, three other doctors pass and four are refused.
    if (rows == 0 || doctorsOfRole(grid, type, row) < rows)
        return true;
    // Named from the type code, not from roleName, so that an empty role reads "Physician" in the
    // message.
    const QString role = roleForTypeCode(type);
    ui::Prompt::message(QStringLiteral("The claim already has %1 doctors as %2, as many as the claim form holds. "
                                       "Remove one first, or choose another specialization.")
                            .arg(rows)
                            .arg(role),
                        QStringLiteral("Message"), ui::Prompt::Icon::Information);
    return false;
}

void codeChanged(ui::GridModel &grid)
{
    const int r = grid.Row();
    // Only an emptied code cell of a data row goes on; row 0 is the header.
    if (grid.Col() != 1 || r < 1 || !grid.TextMatrix(r, 1).trimmed().isEmpty())
        return;
    clearFromCode(grid, r);
}

QString formatString()
{
    return QStringLiteral("<Specialization |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed |<Date Performed");
}

void init(ui::GridModel &grid, bool showPerformedDate)
{
    // Both arrays are indexed by column and must keep the column order of formatString. A length
    // of 0 means that no limit is set.
    static const int widths[kCols] = {1500, 700, 4000, 1000, 1000, 1000, 2700, 1800};
    static const int maxLengths[kCols] = {0, 10, 0, 10, 10, 10, 500, 50};
    grid.setCols(kCols);
    grid.setRows(1); // a fresh layout: one empty data row
    grid.setRows(2);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setFormatString(formatString());
    for (int c = 0; c < kCols; ++c) {
        if (maxLengths[c] > 0)
            grid.SetColumnMaxLength(c, maxLengths[c]);
        grid.setColWidth(c, widths[c]);
    }
    // The empty role in row 1 is what addDoctor looks for when it asks for a first doctor.
    grid.setTextMatrix(1, 0, QString());
    grid.SetColumnType(1, ui::GridModel::Code);
    for (int c = 3; c <= 5; ++c) {
        grid.SetColumnType(c, ui::GridModel::Amount);
        grid.SetColumnNonNegative(c, true); // no fee is negative
    }
    grid.SetColumnType(6, ui::GridModel::Code);
    // The role comes from the role menu (column 0 is the label column), the name from the look-up.
    grid.SetColumnLocked(2, true);
    grid.SetColumnLocked(7, !showPerformedDate);
    grid.SetColumnLookup(1, 1);
}

void load(db::Connection &c, const QString &idNum, ui::GridModel &grid)
{
    const int count = int(shared::val(shared::GetDoctorCount(c, idNum)));
    const bool stored = count > 0;
    const db::Recordset rs = stored ? c.call(QStringLiteral("Medicare..Medic_DoctorInfo"), {idNum, QStringLiteral("ALL")})
                                    : c.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {idNum});
    // Leaves before the rows are dropped, so the grid keeps what init laid out.
    if (rs.isEmpty())
        return;
    // Cuts the grid back to its header, so that loaded rows replace the old ones instead of
    // following them.
    grid.setRows(1);
    db::Recordset walk = rs;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        const int r = grid.Rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 0, walk.text("Specialization"));
        // The two sources name their fields differently, and the computation's fees bring no
        // services or date.
        if (stored) {
            grid.setTextMatrix(r, 1, walk.text("DocCode"));
            grid.setTextMatrix(r, 2, walk.text("DoctorName"));
            grid.setTextMatrix(r, 3, walk.money("ActualPF").text());
            grid.setTextMatrix(r, 4, walk.money("MedicarePF").text());
            grid.setTextMatrix(r, 5, walk.money("PatientPF").text());
            grid.setTextMatrix(r, 6, walk.text("ServicePerformed"));
            grid.setTextMatrix(r, 7, shared::dateText(walk.toDate("DatePerformed")));
        } else {
            grid.setTextMatrix(r, 1, walk.text("DoctorID"));
            grid.setTextMatrix(r, 2, walk.text("DoctorName"));
            grid.setTextMatrix(r, 3, walk.money("Amount").text());
            grid.setTextMatrix(r, 4, walk.money("Medicare").text());
            grid.setTextMatrix(r, 5, walk.money("Patient").text());
            grid.setTextMatrix(r, 6, QStringLiteral(" "));
            // saveDoctors trims the date before testing it, so this single space is stored as no
            // date.
            grid.setTextMatrix(r, 7, QStringLiteral(" "));
        }
    }
}

AddResult addDoctor(ui::GridModel &grid)
{
    // Only the single starting row is tested for a role; later rows may go without one.
    if (grid.Rows() == 2 && grid.TextMatrix(1, 0).isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please enter at least one doctor."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
        return AddResult::NeedsRole;
    }
    const int last = grid.Rows() - 1;
    // An uncoded last row is still waiting for its doctor, so no second one is added below it.
    if (grid.TextMatrix(last, 1).isEmpty())
        return AddResult::Nothing;
    grid.setRows(grid.Rows() + 1);
    grid.setRow(grid.Rows() - 1);
    grid.setCol(1);
    return AddResult::Added;
}

void lookupRequest(ui::GridModel &grid, DoctorLookup &lookup)
{
    const int r = grid.Row();
    // With the typed text emptied over a filled code, the request means clearing the row, and the
    // pick list does not open.
    if (grid.EditText().isEmpty() && !grid.TextMatrix(r, 1).isEmpty()) {
        clearFromCode(grid, r);
        grid.setCol(1);
        return;
    }
    // Read before setEditText below changes the text. It is true only for a row that had no code,
    // so replacing one doctor with another keeps the fees already entered.
    const bool fresh = grid.EditText().isEmpty();
    // A doctor new on the row counts under its role (a physician while it has none).
    if (grid.TextMatrix(r, 1).trimmed().isEmpty() && !roleHasRoom(grid, grid.TextMatrix(r, 0), r))
        return;
    const QString code = lookup.PickDoctor(QString());
    // FindDoctor has to succeed first, since the code and name used from here on are read back
    // from the lookup.
    if (!lookup.FindDoctor(code) || storeChosenDoctor(grid, r, lookup.DoctorCode()))
        return;
    grid.setEditText(lookup.DoctorCode());
    grid.setTextMatrix(r, 1, lookup.DoctorCode());
    grid.setTextMatrix(r, 2, lookup.DoctorName());
    if (fresh) {
        for (int c = 3; c <= 5; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("0.00"));
    }
}

bool roleMenuAllowed(const ui::GridModel &grid) { return !grid.TextMatrix(grid.Row(), 1).isEmpty(); }

bool setRole(ui::GridModel &grid, const QString &roleName)
{
    // A change within the same type needs no new place. Going from an empty role to "Physician" is
    // "P" both times, so it passes even when the physicians' rows are full.
    if (typeCodeForRole(roleName) != typeCodeForRole(grid.TextMatrix(grid.Row(), 0)) && !roleHasRoom(grid, roleName, grid.Row()))
        return false;
    grid.setTextMatrix(grid.Row(), 0, roleName);
    return true;
}

bool removeDoctor(db::Connection &c, const QString &idNum, const QString &employeeCode, ui::GridModel &grid, const suite::AtOnce &store)
{
    const int r = grid.Row();
    const QString code = grid.TextMatrix(r, 1).trimmed();
    if (code.isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please select a Doctor."), QString(), ui::Prompt::Icon::None);
        return false;
    }
    // A doctor whose payment is recorded stays: the clerk is told before being asked anything.
    const QString id = idNum.trimmed();
    // Tells the payment check which stored doctors would go: those whose code equals this row's
    // trimmed code.
    const auto losesDoctor = [&](const QString &, const QString &storedCode) { return storedCode == code; };
    try {
        suite::refuseRemovingPaidDoctors(c, id, losesDoctor);
    } catch (const suite::PaidDoctorError &refused) {
        ui::Prompt::message(refused.message(), QStringLiteral("Message"), ui::Prompt::Icon::Warning);
        return false;
    }
    // The doctor's fee lives in the computation too: he leaves both, and the clerk is told so.
    QString question = QStringLiteral("Do you want to remove this Doctor?");
    // Looked up only to word the question; the removal below runs whether or not a computed fee
    // was found.
    if (const std::optional<shared::Money> computed = suite::fee_homes::computedFeeOf(c, id, code))
        question += QStringLiteral("\n\nThe computation of this claim still lists Dr. %1 (%2) with PhilHealth %3: he is removed from the computation too.")
                        .arg(grid.TextMatrix(r, 2).trimmed(), code, computed->display());
    // Any answer but Yes leaves both the database and the grid untouched.
    if (ui::Prompt::message(question, QStringLiteral("Message"), ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
        != ui::Prompt::Answer::Yes)
        return false;
    const QString name = grid.TextMatrix(r, 2).trimmed();
    // Captures the locals by reference, so it has to run before removeDoctor returns.
    const auto writes = [&] {
        // Again under the claim's lock: a payment recorded meanwhile elsewhere stops the removal.
        suite::refuseRemovingPaidDoctors(c, id, losesDoctor);
        suite::fee_homes::doctorLeaves(c, id, code);
        // Logged in the same unit of work as the removal, so neither is stored without the other.
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ?, ?)"),
                  {employeeCode, QStringLiteral("Data Entry: Deleted Doctor ") + code + QStringLiteral(" ") + name, c.serverNow(), idNum.trimmed()});
    };
    if (store)
        store(writes);
    else
        c.transaction(writes);
    // Reached only when the writes did not throw. The last data row is cleared rather than
    // removed, so the grid keeps a row to type in, and that row keeps its role.
    if (grid.Rows() == 2)
        clearFromCode(grid, r);
    else
        grid.RemoveRow(r);
    return true;
}

QVector<DoctorLine> lines(const ui::GridModel &grid)
{
    QVector<DoctorLine> out;
    for (int r = 1; r < grid.Rows(); ++r) {
        // A row with only a role is not a doctor yet and is skipped.
        if (grid.TextMatrix(r, 1).isEmpty())
            continue;
        DoctorLine l;
        l.role = grid.TextMatrix(r, 0);
        l.code = grid.TextMatrix(r, 1);
        l.name = grid.TextMatrix(r, 2);
        // storedFee throws on the first bad fee, so a caller gets the whole list or none of it.
        l.actual = storedFee(grid, r, 3);
        l.philhealth = storedFee(grid, r, 4);
        l.patient = storedFee(grid, r, 5);
        l.services = grid.TextMatrix(r, 6);
        // Passed on as typed; whether it is a date is checked in saveDoctors, not here.
        l.datePerformed = grid.TextMatrix(r, 7);
        out.append(l);
    }
    return out;
}

void saveDoctors(db::Connection &c, const QString &admissionNo, const ui::GridModel &grid)
{
    // Check the dates first so that a bad entry stores nothing.
    struct Pending {
        // The grid row number, which is also the order number the row is stored under. Skipped
        // rows leave gaps: doctors on rows 1 and 3 keep 1 and 3.
        int row;
        DoctorLine line;
        // Stays a null value when no date was typed.
        QVariant date;
    };
    QVector<Pending> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).isEmpty())
            continue;
        DoctorLine l;
        l.role = grid.TextMatrix(r, 0);
        l.code = grid.TextMatrix(r, 1);
        // The fees are checked in this loop too, so a refused amount also stops the save before
        // the transaction opens.
        l.actual = storedFee(grid, r, 3);
        l.philhealth = storedFee(grid, r, 4);
        l.patient = storedFee(grid, r, 5);
        l.services = grid.TextMatrix(r, 6);
        l.datePerformed = grid.TextMatrix(r, 7);
        QVariant date;
        if (!l.datePerformed.trimmed().isEmpty()) {
            const QDate d = shared::parseDate(l.datePerformed.trimmed());
            if (!d.isValid())
                throw db::Error(ui::dateRefusal(ui::cellName(QStringLiteral("Date Performed"), QStringLiteral("Dr. %1").arg(grid.TextMatrix(r, 2).trimmed()), r),
                                                l.datePerformed.trimmed()));
            date = d;
        }
        rows.append({r, l, date});
    }
    c.transaction([&] {
        // Each grid row keeps the stored row it came from, so that what payments and other
        // screens wrote on that row (payment, OR number, attributes, remarks) stays. A grid
        // row is matched first to the stored row of its doctor with its own number, then to
        // that doctor's remaining stored rows in their order; matched rows take the grid
        // row's number (through a negative number first, so no two rows share one on the way).
        // Stored rows left unmatched stay as they are: only Remove Doctor deletes a doctor.
        const db::Recordset stored =
            c.open(QStringLiteral("SELECT DocCode, OrderNum FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum"), {admissionNo});
        // One doctor may have several stored rows, hence a list for each code, ascending because
        // the query sorts by OrderNum.
        QMap<QString, QList<int>> freeOrders; // doctor code -> stored numbers not yet matched
        for (const QVariantList &s : stored.rows())
            freeOrders[db::valueText(s[0])].append(int(db::valueDouble(s[1])));
        // Points into rows, so nothing may be added to rows from here on.
        QVector<Pending *> unmatched;
        for (Pending &p : rows) {
            QList<int> &free = freeOrders[p.line.code];
            // Takes the number out of the list, so no other grid row can claim it. This pass must
            // finish before leftovers are handed out: with a doctor stored at 2 and 3 and now on
            // rows 1 and 2, row 2 keeps 2 and row 1 takes 3.
            if (free.removeOne(p.row))
                continue;
            unmatched.append(&p);
        }
        // Runs parallel to moveCodes: entry i of both describes the same move.
        QVector<QPair<int, int>> moves; // stored number -> grid row, per matched code
        QVector<QString> moveCodes;
        for (Pending *p : unmatched) {
            QList<int> &free = freeOrders[p->line.code];
            if (free.isEmpty())
                continue; // a new doctor row: the procedure inserts it
            moves.append({free.takeFirst(), p->row});
            moveCodes.append(p->line.code);
        }
        // If X was stored as 1 and Y as 2 and they now stand on rows 2 and 1, this loop makes them
        // -2 and -1, and the next one 2 and 1.
        for (int i = 0; i < moves.size(); ++i)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET OrderNum = ? WHERE IDNum = ? AND DocCode = ? AND OrderNum = ?"),
                      {-moves[i].second, admissionNo, moveCodes[i], moves[i].first});
        // Starts only after every move has its negative number, and finds each row by that number.
        for (int i = 0; i < moves.size(); ++i)
            c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET OrderNum = ? WHERE IDNum = ? AND DocCode = ? AND OrderNum = ?"),
                      {moves[i].second, admissionNo, moveCodes[i], -moves[i].second});
        // Must follow the renumbering, because the call passes the grid row as the order number
        // and matched rows have to carry it by then. A failure here undoes the renumbering as
        // well.
        for (const Pending &p : rows)
            c.call(QStringLiteral("Medicare..Medic_SaveDoctors"),
                   {admissionNo, p.line.code, p.line.services, p.date, p.line.actual.toVariant(), p.line.philhealth.toVariant(),
                    p.line.patient.toVariant(), p.row,
                    typeCodeForRole(p.line.role)});
    });
}

} // namespace claims::doctors::DoctorsNewGrid
