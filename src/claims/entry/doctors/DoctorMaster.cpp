#include "claims/entry/doctors/DoctorMaster.h"

#include "claims/entry/doctors/DoctorLookup.h"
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
} // namespace

DoctorMaster::DoctorMaster(std::function<QString()> claim, std::function<db::Connection &()> connection)
    : claim_(std::move(claim)), connection_(std::move(connection))
{
}

std::optional<ui::CodeMaster::Record> DoctorMaster::find(const ui::GridModel &grid, int row, const QString &code)
{
    DoctorLookup &lookup = doctorLookup();
    if (!lookup.FindDoctor(code))
        return std::nullopt;
    Record r;
    r.code = lookup.DoctorCode();
    r.cells.append({kName, lookup.DoctorName()});
    const QString own = grid.TextMatrix(row, kCode).trimmed();
    // The row's own doctor, his code typed again: his fees stay as they are.
    if (!own.isEmpty() && own.compare(r.code.trimmed(), Qt::CaseInsensitive) == 0)
        return r;
    const bool emptyRow = own.isEmpty();
    bool feesTyped = false;
    for (int c = kActual; c <= kPatient; ++c)
        feesTyped = feesTyped || !grid.TextMatrix(row, c).trimmed().isEmpty();
    if (emptyRow && feesTyped)
        return r; // the fees the clerk typed for the doctor he is entering
    db::Connection &c = connection_();
    const QString id = claim_ ? claim_() : QString();
    const shared::Money actual = shared::GetDoctorPF(c, id, r.code, 1);
    const shared::Money philHealth = shared::GetDoctorPF(c, id, r.code, 2);
    r.cells.append({kActual, actual.text()});
    r.cells.append({kPhilHealth, philHealth.text()});
    r.cells.append({kPatient, shared::computedDoctorFee(actual, philHealth).patient.text()});
    return r;
}

QString DoctorMaster::pick(const QString &typed) { return doctorLookup().PickDoctor(typed); }

bool DoctorMaster::accepts(const ui::GridModel &grid, int row, const Record &record)
{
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

bool DoctorMaster::showsRecord(const ui::GridModel &grid, int row) const { return !grid.TextMatrix(row, kName).trimmed().isEmpty(); }

bool remindOfAccreditation(db::Connection &c, const QString &code, const QString &name, const QDate &today, bool tellUndated)
{
    if (code.trimmed().isEmpty())
        return false; // a row without a doctor has no accreditation to remind of
    const QString expiry = tellUndated ? shared::CheckDoctorAccreditation(c, code) : shared::doctorAccreditationExpiry(c, code);
    if (expiry.isEmpty() || expiry == QLatin1String(shared::blankMaskedDate()))
        return false;
    const QDate date = shared::parseDate(expiry);
    if (!date.isValid() || (!tellUndated && date <= db::unsetDate()))
        return false;
    const qint64 days = today.daysTo(date);
    if (days < 0) {
        ui::Prompt::message(QStringLiteral("PhilHealth Acrreditation License for Dr. %1 was already expired : %2").arg(name.trimmed(), expiry),
                            QStringLiteral("REMINDERS!!"), ui::Prompt::Icon::Warning);
        return true;
    }
    if (days < qint64(shared::val(shared::GetDaysToPromptPFExpiry(c))))
        ui::Prompt::message(QStringLiteral("PhilHealth Acrreditation License for Dr. %1 will expired on : %2").arg(name.trimmed(), expiry),
                            QStringLiteral("REMINDERS!!"), ui::Prompt::Icon::Warning);
    return false;
}

} // namespace claims::doctors
