// The doctors of the prefill and of a new doctor order: the computation's doctor lines placed by
// an era's table, the admission's attending doctor when there are none.
#include "claims/entry/EntryLogic.h"

#include "claims/entry/doctors/DoctorPlacing.h"
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/DoctorGridLayouts.h"
#include "shared/lookups/Lookups.h"

#include <QSet>

namespace claims::entry {

// Each line the procedure returns goes to the grid row that DoctorPlacing names for its DocType: a
// negative row drops the line silently, 0 means no row fits, and a positive row is filled once.
// The first line to reach a row keeps it. Refused lines are only added to unplaced_ here;
// tellUnplaced reports them.
void EntryLogic::fillPlacedDoctors(EntryData &d, const QString &procedure, const QVector<doctors::PlacingRule> &rules,
                                   bool physicianServices)
{
    ui::GridModel &g = d.geDoctors;
    db::Recordset lines = db_.call(procedure, {d.IdNum});
    doctors::DoctorPlacing placing(rules);
    suite::DoctorLibrary &master = suite::DoctorLib();
    const QVector<int> physicianRows = doctorGrid().rowsOfRole(QStringLiteral("P"));
    auto amount = [&](int row, int col) { return shared::Money::readOrZero(g.TextMatrix(row, col)); };
    QSet<int> taken;
    for (lines.MoveFirst(); !lines.eof(); lines.MoveNext()) {
        const QString type = lines.text(QStringLiteral("DocType")).trimmed();
        const QString doctorId = lines.text(QStringLiteral("DoctorID")).trimmed();
        const int row = placing.place(type);
        if (row < 0)
            continue;
        if (row == 0 || taken.contains(row)) {
            // No row of this type and rank, or one an earlier line took: never written over
            // another doctor's row.
            unplaced_ << QStringLiteral("%1 (%2)").arg(doctorId, type);
            continue;
        }
        // FindDoctor makes the doctor current in the master, and the code and name below are read
        // from there. An unknown doctor does not mark the row as taken, so a later line may still
        // use it.
        if (!master.FindDoctor(doctorId))
            continue;
        taken.insert(row);
        g.setTextMatrix(row, 1, master.DoctorCode());
        g.setTextMatrix(row, 2, master.DoctorName());
        const QString code = g.TextMatrix(row, 1).trimmed();
        g.setTextMatrix(row, 3, shared::GetDoctorPF(d.IdNum, code, 1).text());
        // An amount already standing in column 4 is kept; only a blank or zero one is filled from
        // the look-up.
        if (amount(row, 4).isZero())
            g.setTextMatrix(row, 4, shared::GetDoctorPF(d.IdNum, code, 2).text());
        doctors::FixedDoctorsGrid::setPatientPart(g, row);
        // Only physician rows with no services text get the stay as their text. Row 1 reads "DAILY
        // VISIT 03/10/2024-03/12/2024", the other physician rows just the two dates.
        if (physicianServices && physicianRows.contains(row) && g.TextMatrix(row, 6).isEmpty()) {
            const QString span = d.dtpAdm.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + d.dtpDcr.toString(QStringLiteral("MM/dd/yyyy"));
            g.setTextMatrix(row, 6, row == 1 ? QStringLiteral("DAILY VISIT ") + span : span);
        }
    }
}

// Fills row 1 only. The doctor's fee goes to column 5, and column 3 is then the sum of columns 5
// and 4, so column 5 must be written first: a fee of 1,000 beside 500 in column 4 gives 1,500.
void EntryLogic::attendingDoctorFallback(EntryData &d, const suite::RegistryRecord &rec)
{
    const QString code = rec.AttendingDoctor1.code;
    if (code.isEmpty())
        return;
    ui::GridModel &g = d.geDoctors;
    const int row = 1;
    g.setTextMatrix(row, 1, code);
    g.setTextMatrix(row, 2, rec.AttendingDoctor1.CompleteName);
    g.setTextMatrix(row, 5, shared::GetDoctorPF(d.IdNum, code.trimmed(), 1).text());
    g.setTextMatrix(row, 3, (shared::Money::readOrZero(g.TextMatrix(row, 5)) + shared::Money::readOrZero(g.TextMatrix(row, 4))).text());
    if (site_.visitPeriod) {
        // A missing discharge date, or one in 1899 or earlier, means the patient is still
        // confined, and the period then ends today. Otherwise the end is read from
        // shared::DischargeDate, which an earlier GetDischargeDate call must have set.
        const bool confined = !rec.DischargeDate.isValid() || rec.DischargeDate.date().year() <= 1899;
        const QString end = confined ? now().date().toString(QStringLiteral("MM/dd/yyyy"))
                                     : parseDateTimeText(shared::DischargeDate).toString(QStringLiteral("MM/dd/yyyy"));
        g.setTextMatrix(row, 6, rec.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + end);
    } else {
        g.setTextMatrix(row, 6, QStringLiteral("Daily Visit"));
    }
}

void EntryLogic::tellUnplaced()
{
    // The two lists are told in separate messages, so both can appear. Neither is emptied here,
    // and a second call would repeat them.
    if (!storedWithoutRow_.isEmpty())
        ui::Prompt::message(QStringLiteral("These doctors of the claim have no row on this screen; they stay stored as they are:\n") +
                                storedWithoutRow_.join(QLatin1Char('\n')),
                            QStringLiteral("Message"), ui::Prompt::Icon::Information);
    if (unplaced_.isEmpty())
        return;
    ui::Prompt::message(QStringLiteral("These doctors of the claim's computation have no row on the claim form and are not shown: %1. "
                                       "Please correct the doctor order of the claim's computation.")
                            .arg(unplaced_.join(QStringLiteral(", "))),
                        QStringLiteral("Message"), ui::Prompt::Icon::Information);
}

} // namespace claims::entry
