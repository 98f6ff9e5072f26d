// Stored procedures of the computation of claims admitted before 5 April 2009.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/suite/ClaimFactHomes.h"

namespace {
using db::argText;
using db::Connection;
using db::Recordset;

// (claim): the case letter ("A" to "D") the claim form 2 entry gave the claim; no row without
// a claim row.
Recordset getCaseType(Connection &c, const QVariantList &a)
{
    // The computation windows compare the answer with the letters "A" to "D": claim form 2 stores
    // case A as "O" and case B as "I".
    const Recordset stored = c.open(QStringLiteral("SELECT COALESCE(CaseType,'') AS CaseType FROM Medicare..tbMedPatient WHERE IDNum = ?"), {argText(a, 0).trimmed()});
    Recordset out({QStringLiteral("CaseType")});
    if (!stored.isEmpty())
        out.addRow({suite::fact_homes::caseName(stored.text(QStringLiteral("CaseType")))});
    return out;
}

const db::ProcedureRegistrar r1("Medic_GetCaseType", &getCaseType);

} // namespace
