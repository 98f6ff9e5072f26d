// Procedures of the main window's print commands.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Money.h"

namespace {

using db::Connection;
using db::Recordset;

// Medic_GetDeductionAndPF ('claim') -> TotalMedicare, TotalPF: the insurer's share of the hospital
// charges of the claim's saved computation and the insurer's share of its doctors' fees. No row
// when the claim has no saved computation.
Recordset getDeductionAndPF(Connection &c, const QVariantList &args)
{
    const QString idNum = db::argText(args, 0).trimmed();
    Recordset out(QStringList{QStringLiteral("TotalMedicare"), QStringLiteral("TotalPF")});
    const Recordset actual =
        c.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum});
    if (actual.RecordCount() == 0)
        return out;
    const shared::Money deduction =
        actual.money(QStringLiteral("MedRoomBoard")) + actual.money(QStringLiteral("MedDrug")) + actual.money(QStringLiteral("MedOthers")) +
        actual.money(QStringLiteral("MedOR"));
    shared::Money pf;
    const Recordset doctors = c.open(QStringLiteral("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {idNum});
    for (int r = 0; r < doctors.RecordCount(); ++r)
        pf += shared::Money::fromVariant(doctors.valueAt(r, 0));
    out.addRow({deduction.text(), pf.text()});
    return out;
}

const db::ProcedureRegistrar kDeductionAndPF("Medic_GetDeductionAndPF", &getDeductionAndPF);

} // namespace
