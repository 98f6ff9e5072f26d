/*
 * Builds SQL conditions that sort a claim into one of four sets of forms by the end of its number,
 * its admission and two dates in the hospital's settings. At most one condition holds for a claim.
 * claimFormsOf runs them for a single bound number, while outsideApartSql returns those whose row
 * e stays apart, for use inside a caller's statement. The claim is an SQL expression repeated
 * throughout the text, so the subqueries use reserved table names.
 */
#include "platform/db/ClaimForms.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace db {

namespace {

const QString kStay = QStringLiteral("claim_stay_");         // the admission's or visit's record, claim form 2's row
const QString kSettings = QStringLiteral("claim_settings_"); // the hospital's settings
const QString kArgument = QStringLiteral("claim_argument_"); // claimFormsOf's bound claim number

QString directFiler(const QString &claim) { return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) = 'D'").arg(claim); }

// The claim's admission: its record's, else claim form 2's.
QString admission(const QString &claim)
{
    return QStringLiteral("COALESCE((SELECT %2.AdmDate FROM Patient_Data..tbPatient %2 WHERE %2.IDNum = %1), "
                          "(SELECT %2.AdmDate FROM Patient_Data..tbOutPatient %2 WHERE %2.IDNum = %1), "
                          "(SELECT %2.AdmDate FROM Medicare..tbMedPatient %2 WHERE %2.IDNum = %1))")
        .arg(claim, kStay);
}

// Whether the admission reached the setting's day (an unset day is passed by every admission;
// shared::reached).
QString reached(const QString &claim, const char *setting)
{
    // MAX yields one value even from an empty settings table: NULL, which counts as reached. With
    // a real limit but no admission found, the comparison is NULL, so neither this condition nor
    // its negation holds.
    const QString limit = QStringLiteral("(SELECT MAX(%1.%2) FROM Medicare..tbMedHospital %1)").arg(kSettings, QLatin1String(setting));
    return QStringLiteral("(COALESCE(%1, '1900-01-01 00:00:00') <= '1900-01-01 00:00:00' OR %2 >= %1)").arg(limit, admission(claim));
}

// The condition that the claim is entered on the forms.
QString formsCondition(ClaimForms forms, const QString &claim)
{
    // With a middle day of 1 March and an ACR day of 1 June, an admission on 15 April reaches only
    // the first and gives CaseRate.
    const QString acr = reached(claim, "ACRFormsImplementationDate"), middle = reached(claim, "FormsImplementationDate");
    switch (forms) {
    case ClaimForms::DirectFiling: return QStringLiteral("(%1)").arg(directFiler(claim));
    case ClaimForms::AllCaseRate: return QStringLiteral("(NOT %1 AND %2)").arg(directFiler(claim), acr);
    case ClaimForms::CaseRate: return QStringLiteral("(NOT %1 AND NOT %2 AND %3)").arg(directFiler(claim), acr, middle);
    case ClaimForms::Legacy: return QStringLiteral("(NOT %1 AND NOT %2 AND NOT %3)").arg(directFiler(claim), acr, middle);
    }
    return QStringLiteral("(1 = 0)");
}

const ClaimForms kEvery[] = {ClaimForms::Legacy, ClaimForms::CaseRate, ClaimForms::AllCaseRate, ClaimForms::DirectFiling};

} // namespace

bool outsideInCharges(ClaimForms forms)
{
    switch (forms) {
    case ClaimForms::Legacy:
    case ClaimForms::CaseRate:
    case ClaimForms::DirectFiling: return true;
    case ClaimForms::AllCaseRate: return false;
    }
    return true;
}

ClaimForms claimFormsOf(Connection &c, const QString &idNum)
{
    // the statement is the same for every claim: made once
    static const QString sql = [] {
        const QString claim = kArgument + QStringLiteral(".id");
        QStringList cases;
        for (const ClaimForms f : kEvery)
            cases << QStringLiteral("WHEN %1 THEN %2").arg(formsCondition(f, claim)).arg(int(f));
        // The subquery binds the number once, however often the conditions name it. ELSE catches a
        // claim for which no condition is true, such as one without an admission when the ACR date
        // is set.
        return QStringLiteral("SELECT CASE %1 ELSE %2 END FROM (SELECT CAST(? AS TEXT) AS id) %3")
            .arg(cases.join(QLatin1Char(' ')))
            .arg(int(ClaimForms::Legacy))
            .arg(kArgument);
    }();
    const int code = c.scalar(sql, {idNum.trimmed()}).toInt();
    for (const ClaimForms f : kEvery)
        if (int(f) == code)
            return f;
    return ClaimForms::Legacy;
}

QString outsideApartSql(const QString &claim)
{
    QStringList apart;
    for (const ClaimForms f : kEvery)
        if (!outsideInCharges(f))
            apart << formsCondition(f, claim);
    return apart.isEmpty() ? QStringLiteral("(1 = 0)") : QLatin1Char('(') + apart.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

const QStringList &claimFormsAliases()
{
    // A table name added to the subqueries must join this list, which claimFunctionAliases extends
    // to keep clashing arguments from being written inline.
    static const QStringList aliases{kStay, kSettings, kArgument};
    return aliases;
}

} // namespace db
