#include "platform/db/ClaimFunctions.h"

namespace db {

namespace {

// Whether the claim number is a direct filer's: it ends in an upper-case "D" (shared::claimKindOf).
QString directFiler(const QString &claim) { return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) = 'D'").arg(claim); }

// The sum of a claim's columns in a table, 0 when it has no row there.
QString sumOf(const QStringList &columns, const QString &table, const QString &claim)
{
    QStringList terms;
    for (const QString &c : columns)
        terms << QStringLiteral("COALESCE(x.%1, 0)").arg(c);
    return QStringLiteral("(SELECT COALESCE(SUM(%1), 0) FROM %2 x WHERE x.IDNum = %3)").arg(terms.join(QStringLiteral(" + ")), table, claim);
}

// Whether the claim's computation holds charges (suite::charge_homes::followsComputation): a row
// of the case type or case rates alone computed none.
QString computed(const QString &claim)
{
    QStringList held;
    for (const char *c : {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatientRoomBoard",
                          "PatientDrug", "PatientOthers", "PatientOR"})
        held << QStringLiteral("COALESCE(c.%1, 0) <> 0").arg(QLatin1String(c));
    return QStringLiteral("EXISTS (SELECT 1 FROM Medicare..tbMedActual c WHERE c.IDNum = %1 AND (%2))").arg(claim, held.join(QStringLiteral(" OR ")));
}

// Claim form 2's figures where it does not follow a computation (a direct filer, a claim not
// computed), else the computation's.
QString byKind(const QString &claim, const QStringList &form2, const QStringList &computation)
{
    return QStringLiteral("SELECT CASE WHEN %1 OR NOT %2 THEN %3 ELSE %4 END")
        .arg(directFiler(claim), computed(claim), sumOf(form2, QStringLiteral("Medicare..tbMedClaim"), claim),
             sumOf(computation, QStringLiteral("Medicare..tbMedActual"), claim));
}

QString hospitalPart(const QString &claim)
{
    return byKind(claim, {QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"), QStringLiteral("MedOR"), QStringLiteral("MedOutside")},
                  {QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"), QStringLiteral("MedOR")});
}

QString actualCharges(const QString &claim)
{
    return byKind(claim,
                  {QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrugs"), QStringLiteral("ActualOthers"), QStringLiteral("ActualOR"),
                   QStringLiteral("ActualOutside")},
                  {QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"), QStringLiteral("ActualOthers"), QStringLiteral("ActualOR")});
}

} // namespace

const QVector<ClaimFunction> &claimFunctions()
{
    static const QVector<ClaimFunction> functions{{"HospitalPart", &hospitalPart}, {"ActualCharges", &actualCharges}};
    return functions;
}

QStringList postgresClaimFunctions()
{
    QStringList out;
    for (const ClaimFunction &f : claimFunctions()) {
        // plpgsql reads the tables when called, so the function can be made before them.
        QString body = translateSql(f.select(QStringLiteral("$1")), Backend::PostgreSQL);
        body.replace(QLatin1Char('\''), QStringLiteral("''"));
        out << QStringLiteral("CREATE OR REPLACE FUNCTION medicare.%1(text) RETURNS numeric AS 'BEGIN RETURN (%2); END' LANGUAGE plpgsql STABLE")
                   .arg(QLatin1String(f.name), body);
    }
    return out;
}

} // namespace db
