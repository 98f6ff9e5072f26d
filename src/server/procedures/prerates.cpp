// Stored procedures of the computation of claims admitted before 5 April 2009.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

namespace {
using db::argText;
using db::Connection;
using db::Recordset;

// (claim): the case letter ("A" to "D") the claim form 2 entry gave the claim; no row without
// a claim row.
Recordset getCaseType(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT COALESCE(CaseType,'') AS CaseType FROM Medicare..tbMedPatient WHERE IDNum = ?"), {argText(a, 0).trimmed()});
}

const db::ProcedureRegistrar r1("Medic_GetCaseType", &getCaseType);

} // namespace
