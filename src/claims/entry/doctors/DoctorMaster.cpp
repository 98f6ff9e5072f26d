/*
 * Turns a doctor's code into the cells of a doctors grid row. find() looks the code up through
 * doctorLookup(), takes fees from rowFees() unless the row's own are to stay, and lets
 * checkAccreditation() override them; it returns the cells and does not write the grid. The
 * window's rules come in as callbacks, and those left unset fall back to a default, but the
 * connection callback is called unchecked and must be set. The free functions store a picked
 * doctor through the same column master and apply the expiry rule to a fee entered later.
 */
#include "claims/entry/doctors/DoctorMaster.h"

#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorRoles.h"
#include "platform/db/DoctorFee.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/DoctorLookups.h"

namespace claims::doctors {

namespace {
constexpr int kCode = 1, kName = 2, kActual = 3, kPhilHealth = 4, kPatient = 5;
using shared::Money;

// The role of a type or slot code; a code of no known role is a physician's, as the grids place it.
QString roleOfType(const QString &typeCode)
{
    const QString role = roleForTypeCode(typeCode.trimmed());
    return role.isEmpty() ? QStringLiteral("Physician") : role;
}

bool sameDoctor(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The line of `rs` whose DocType is `slot`, else the first of `role`; -1 when none is.
int lineOfRole(const db::Recordset &rs, const QString &slot, const QString &role)
{
    // Two passes, so that an exact slot further down wins over an earlier line that merely shares
    // the role. The caller's ORDER BY OrderNum decides which line is first in the second pass.
    for (int i = 0; i < rs.RecordCount(); ++i)
        if (db::valueText(rs.valueAt(i, "DocType")).trimmed() == slot)
            return i;
    for (int i = 0; i < rs.RecordCount(); ++i)
        if (roleOfType(db::valueText(rs.valueAt(i, "DocType"))) == role)
            return i;
    return -1;
}

void tellExpired(const QString &name, const QString &expiry)
{
    ui::Prompt::message(QStringLiteral("PhilHealth Acrreditation License for Dr. %1 was already expired : %2").arg(name.trimmed(), expiry),
                        QStringLiteral("REMINDERS!!"), ui::Prompt::Icon::Warning);
}
} // namespace

DoctorMaster::DoctorMaster(std::function<QString()> claim, std::function<db::Connection &()> connection)
    : claim_(std::move(claim)), connection_(std::move(connection))
{
}

QString DoctorMaster::roleOfRow(const ui::GridModel &grid, int row) const { return roleOfType(rowRole ? rowRole(grid, row) : QString()); }

DoctorMaster::Fees DoctorMaster::rowFees(const ui::GridModel &grid, int row, const QString &code)
{
    const QString slot = rowRole ? rowRole(grid, row).trimmed() : QStringLiteral("P");
    const QString role = roleOfType(slot);
    // A doctor already shown in this role on another row brings zero fees here, so his fee is not
    // counted twice. In a different role he still gets that role's fee.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (r != row && sameDoctor(grid.TextMatrix(r, kCode), code) && roleOfRow(grid, r) == role)
            return {};
    db::Connection &c = connection_();
    const QString id = claim_ ? claim_() : QString();
    // Compares filed forms, and falls back to the trimmed text for a code that has none. The
    // right-hand side holds two placeholders, which is why the code is bound twice after the claim
    // number.
    const QString sameCode = QStringLiteral("COALESCE(DoctorFileCode(%1), TRIM(%1)) = COALESCE(DoctorFileCode(?), ?)");
    const db::Recordset stored = c.open(QStringLiteral("SELECT DocType, ActualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND ") +
                                            sameCode.arg(QStringLiteral("DocCode")) + QStringLiteral(" ORDER BY OrderNum"),
                                        {id, code.trimmed(), code.trimmed()});
    // The stored line comes before the computation, so amounts saved on the claim win over
    // computed ones. The final true marks them as stored, which selects their text format in
    // find().
    if (const int i = lineOfRole(stored, slot, role); i >= 0)
        return {Money::fromVariant(stored.valueAt(i, "ActualPF")), Money::fromVariant(stored.valueAt(i, "MedicarePF")),
                Money::fromVariant(stored.valueAt(i, "PatientPF")), true};
    const db::Recordset computed = c.open(QStringLiteral("SELECT DocType, ActualPF, MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND ") +
                                              sameCode.arg(QStringLiteral("DoctorID")) + QStringLiteral(" ORDER BY OrderNum"),
                                          {id, code.trimmed(), code.trimmed()});
    // The computation query reads no patient share, so it is derived from the other two amounts.
    // storedLine stays false here.
    if (const int i = lineOfRole(computed, slot, role); i >= 0) {
        const Money actual = Money::fromVariant(computed.valueAt(i, "ActualPF"));
        const Money philHealth = Money::fromVariant(computed.valueAt(i, "MedicarePF"));
        return {actual, philHealth, shared::computedDoctorFee(actual, philHealth).patient};
    }
    return {};
}

std::optional<ui::CodeMaster::Record> DoctorMaster::find(const ui::GridModel &grid, int row, const QString &code)
{
    DoctorLookup &lookup = doctorLookup();
    if (!lookup.FindDoctor(code))
        return std::nullopt;
    Record r;
    // The look-up's spelling of the code goes to the row, not the text as typed.
    r.code = lookup.DoctorCode();
    const QString name = lookup.DoctorName();
    r.cells.append({kName, name});
    // Read from the grid as it stands before the new cells are applied, so this is still the row's
    // previous doctor.
    const QString own = grid.TextMatrix(row, kCode).trimmed();
    // The row's own doctor, his code typed again: his fees stay as they are.
    if (!own.isEmpty() && sameDoctor(own, r.code))
        return r;
    bool feesTyped = false;
    // Any text counts as typed, "0.00" included; just blank cells in all three columns let the
    // doctor's own fees in.
    for (int c = kActual; c <= kPatient; ++c)
        feesTyped = feesTyped || !grid.TextMatrix(row, c).trimmed().isEmpty();
    // Kept for the expiry branch below, which needs the actual fee even when the typed fees stay
    // and rowFees() is not asked.
    Money actual = Money::readOrZero(grid.TextMatrix(row, kActual));
    // On a row without a doctor the fees the clerk typed are the doctor's he is entering.
    if (!own.isEmpty() || !feesTyped) {
        const Fees fees = rowFees(grid, row, r.code);
        const auto text = [&](Money m) { return fees.storedLine && storedFeeText ? storedFeeText(m) : m.text(); };
        actual = fees.actual;
        r.cells.append({kActual, text(fees.actual)});
        r.cells.append({kPhilHealth, text(fees.philHealth)});
        r.cells.append({kPatient, text(fees.patient)});
    }
    // Marked before the check runs and whatever its result, so takeChecked() can tell that this
    // row's doctor has been checked already. The early return above for an unchanged doctor leaves
    // the mark as it was.
    checkedRow_ = row;
    if (checkAccreditation(connection_(), r.code, name, today.isValid() ? today : QDate::currentDate(), inPatient && inPatient())) {
        // The fee cells added above are taken out first, so the record holds one value per column.
        // The actual fee stays, and the patient's share is worked out again with a PhilHealth fee
        // of zero.
        r.cells.removeIf([](const QPair<int, QString> &cell) { return cell.first == kPhilHealth || cell.first == kPatient; });
        r.cells.append({kPhilHealth, Money().text()});
        r.cells.append({kPatient, shared::computedDoctorFee(actual, Money()).patient.text()});
    }
    return r;
}

// Asking clears the mark whichever row is asked about: after a check on row 2, asking for row 3
// answers false and a later question about row 2 does too.
bool DoctorMaster::takeChecked(int row)
{
    const bool checked = checkedRow_ == row;
    checkedRow_ = -1;
    return checked;
}

QString DoctorMaster::pick(const QString &typed) { return doctorLookup().PickDoctor(typed); }

bool DoctorMaster::accepts(const ui::GridModel &grid, int row, const Record &record)
{
    // The window's rule applies to a row gaining a doctor. Replacing one or emptying the code
    // passes without it.
    if (!mayTakeDoctor || !grid.TextMatrix(row, kCode).trimmed().isEmpty() || record.code.isEmpty())
        return true;
    return mayTakeDoctor(grid, row);
}

QString DoctorMaster::nobodyHolds(const QString &typed) const
{
    return QStringLiteral("No doctor has the code \"%1\".").arg(typed.trimmed());
}

QString DoctorMaster::rowKeeps(const ui::GridModel &grid, int row) const
{
    const QString own = grid.TextMatrix(row, kCode).trimmed();
    if (own.isEmpty())
        return QStringLiteral("The row is left without a doctor.");
    const QString name = grid.TextMatrix(row, kName).trimmed();
    return QStringLiteral("The row keeps Dr. %1.").arg(name.isEmpty() ? own : name);
}

// The name decides, not the code: a code standing alone does not count as a shown doctor.
bool DoctorMaster::showsRecord(const ui::GridModel &grid, int row) const { return !grid.TextMatrix(row, kName).trimmed().isEmpty(); }

bool storeChosenDoctor(ui::GridModel &grid, int row, const QString &code)
{
    if (!grid.columnMaster(kCode))
        return false;
    // The open edit is discarded before the commit, so its half-typed text does not compete with
    // the chosen code.
    if (grid.isEditing())
        grid.dropEdit();
    grid.commitClerkText(row, kCode, code);
    return true;
}

bool checkAccreditation(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool inPatient)
{
    if (code.trimmed().isEmpty())
        return false; // a row without a doctor has no accreditation to check
    // CheckDoctorAccreditation tells a doctor without a usable expiry date itself.
    const QString expiry = shared::CheckDoctorAccreditation(c, code);
    if (expiry.isEmpty() || expiry == QLatin1String(shared::blankMaskedDate()))
        return false;
    const QDate date = shared::parseDate(expiry);
    if (!date.isValid())
        return false;
    // Negative once the date has passed: an expiry yesterday gives -1, one today gives 0 and still
    // counts as valid.
    const qint64 days = today.daysTo(date);
    if (days < 0) {
        tellExpired(name, expiry);
        // The reminder is shown for every claim, but the result that takes away the PhilHealth fee
        // depends on the claim being an in-patient's.
        return inPatient;
    }
    // The limit itself is excluded: with 30 days of warning, 29 days left is told and 30 is not.
    if (days < qint64(shared::val(shared::GetDaysToPromptPFExpiry(c))))
        ui::Prompt::message(QStringLiteral("PhilHealth Acrreditation License for Dr. %1 will expired on : %2").arg(name.trimmed(), expiry),
                            QStringLiteral("REMINDERS!!"), ui::Prompt::Icon::Warning);
    return false;
}

// Reads the expiry date directly instead of through CheckDoctorAccreditation, which tells the
// clerk about a missing date. A missing or unreadable date therefore gives false without a
// message, as does one that is merely close.
bool expiredClaimsNoPhilHealthFee(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool inPatient)
{
    if (!inPatient || code.trimmed().isEmpty())
        return false;
    const QString expiry = shared::doctorAccreditationExpiry(c, code);
    const QDate date = shared::parseDate(expiry);
    if (!date.isValid() || today.daysTo(date) >= 0)
        return false;
    tellExpired(name, expiry);
    return true;
}

} // namespace claims::doctors
