// The procedures of the case-rate terms: the terms of a code for its window, and the hours of
// stay a case rate requires of a patient of an age.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

namespace {

using db::argInt;
using db::argText;
using db::Connection;
using db::Recordset;

// The words of the conditions (Terms 1 to 4).
QString conditionWord(int terms)
{
    switch (terms) {
    case 1: return QStringLiteral("Above");
    case 2: return QStringLiteral("Below");
    case 3: return QStringLiteral("Only");
    case 4: return QStringLiteral("All");
    default: return {};
    }
}

// A stored whole number shown in a box: zero and NULL show empty.
QVariant shownNumber(const QVariant &v) { return v.isNull() || v.toInt() == 0 ? QVariant(QString()) : QVariant(v.toInt()); }

// The terms of a code, by number: No., Age, Terms (the condition's word), Hours, Status ("Active"
// or "Inactive"). The case type (ICD or RVS) does not change which terms a code has.
Recordset loadCaseRateTerms(Connection &c, const QVariantList &a)
{
    const Recordset rs = c.open(QStringLiteral("SELECT TermNum, Age, Terms, Hours, Status FROM Medicare..tbmed_CaseRateTerms "
                                               "WHERE CRCode = ? ORDER BY TermNum"),
                                {argText(a, 0).trimmed()});
    Recordset out({QStringLiteral("No."), QStringLiteral("Age"), QStringLiteral("Terms"), QStringLiteral("Hours"), QStringLiteral("Status")});
    for (const QVariantList &r : rs.rows())
        out.addRow({r[0].toInt(), shownNumber(r[1]), conditionWord(r[2].toInt()), shownNumber(r[3]),
                    r[4].toInt() == 1 ? QStringLiteral("Active") : QStringLiteral("Inactive")});
    return out;
}

// One term of a code: Age, hours, Terms (the code), StatusTerms (1 in force) and No.
Recordset loadCaseRateTermInfo(Connection &c, const QVariantList &a)
{
    return c.open(QStringLiteral("SELECT COALESCE(Age, 0) AS Age, COALESCE(Hours, 0) AS hours, COALESCE(Terms, 0) AS Terms, "
                                 "CASE WHEN Status = 1 THEN 1 ELSE 0 END AS StatusTerms, TermNum AS \"No\" "
                                 "FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = ? AND TermNum = ?"),
                  {argText(a, 0).trimmed(), argInt(a, 2)});
}

// The hours of stay the case rate of a code requires of a patient of an age: those of the first
// term in force (by number) whose condition the age meets: Above, older than the term's age;
// Below, younger; Only, that age; All, any age. No row when none does (the caller then asks 24).
Recordset caseRateCondition(Connection &c, const QVariantList &a)
{
    const int age = argInt(a, 1);
    const Recordset rs = c.open(QStringLiteral("SELECT Age, Terms, Hours FROM Medicare..tbmed_CaseRateTerms "
                                               "WHERE CRCode = ? AND Status = 1 ORDER BY TermNum"),
                                {argText(a, 0).trimmed()});
    Recordset out(QStringList{QStringLiteral("Chours")});
    for (const QVariantList &r : rs.rows()) {
        const int termAge = r[0].toInt();
        const int terms = r[1].toInt();
        const bool meets = (terms == 1 && age > termAge) || (terms == 2 && age < termAge) || (terms == 3 && age == termAge) || terms == 4;
        if (meets) {
            out.addRow({r[2].toInt()});
            break;
        }
    }
    return out;
}

const db::ProcedureRegistrar kLoadTerms("Medicare..Medic_LoadCaseRateTerms", &loadCaseRateTerms);
const db::ProcedureRegistrar kLoadTermInfo("Medicare..Medic_LoadCaseRateTermInfo", &loadCaseRateTermInfo);
const db::ProcedureRegistrar kCondition("Medicare..Medic_CaseRateCondition", &caseRateCondition);

} // namespace
