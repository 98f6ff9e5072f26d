// The direct filing's waiver feeder: the receipt the member presents for one kind of waiver.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Recordset.h"

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// (claim, kind "CO" | "CH" | "CA" | "OPD") -> Amount, ExamName, RefNum, Confinement: the cashier's
// row of tbMedWaiver for that claim and kind; no row when the member presented none.
Recordset waiver(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT Amount, ExamName, RefNum, Confinement FROM Medicare..tbMedWaiver WHERE IDNum = ? AND WaiverType = ?"),
                  {argText(a, 0).trimmed(), argText(a, 1).trimmed()});
}

const db::ProcedureRegistrar r1("Medicare..MedicRep_Waiver", &waiver);

} // namespace
