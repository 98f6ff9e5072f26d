// What an admission may still claim from PhilHealth: the days of the year's allowance and the
// drugs and X-ray/lab/others ceilings of its case type, less what the patient's other
// admissions of the year (those the benefits list shows) used.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <algorithm>

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

// Confinement days a patient may claim in a calendar year.
constexpr int kYearlyDays = 45;

// The 2009 ceilings (drugs, others) of a case type for the claim's member type on the rates in
// force on `date`; member type 1's when its own type has none. Zero when no rates apply.
QPair<Money, Money> ceilings(Connection &c, const QString &id, const QString &caseType, const QDateTime &date)
{
    const Recordset member = c.call(QStringLiteral("Medicare..Medic_GetMemberType"), {id});
    QString type = member.isEmpty() ? QString() : member.text(QStringLiteral("MemberType")).trimmed();
    if (c.open(QStringLiteral("SELECT 1 FROM Medicare..tbMedNewRates WHERE Type = ? AND Category = ?"), {type, caseType}).isEmpty())
        type = QStringLiteral("1");
    const Recordset rs = c.open(QStringLiteral("SELECT COALESCE(Drugs,0) AS Drugs, COALESCE(Others,0) AS Others FROM Medicare..tbMedNewRates "
                                               "WHERE Type = ? AND Category = ? AND AppliedDate <= ? ORDER BY AppliedDate DESC LIMIT 1"),
                                {type, caseType, QDateTime(date.date(), QTime(23, 59, 59))});
    if (rs.isEmpty())
        return {};
    return {rs.money(QStringLiteral("Drugs")), rs.money(QStringLiteral("Others"))};
}

// (hospital number, admission): one row, DaysAllowed, DrugsAllowed and XLOAllowed, none below 0.
// The ceilings are those of the admission's saved case type (ordinary before any is saved);
// what was used is the days of the earlier admissions of the year and the drugs and others
// PhilHealth paid on their saved computations.
Recordset getBenefitsAllowed(Connection &c, const QVariantList &a)
{
    const QString hospNum = argText(a, 0);
    const QString id = argText(a, 1).trimmed();
    const Recordset earlier = c.call(QStringLiteral("Medicare..Medic_GetBenefitsList"), {hospNum, id});
    int days = 0;
    Money drugs, others;
    for (int r = 0; r < earlier.RecordCount(); ++r) {
        days += db::valueText(earlier.valueAt(r, QStringLiteral("Days"))).toInt();
        const Recordset used = c.open(QStringLiteral("SELECT COALESCE(MedDrug,0) AS MedDrug, COALESCE(MedOthers,0) AS MedOthers FROM Medicare..tbMedActual "
                                                     "WHERE IDNum = ?"),
                                      {db::valueText(earlier.valueAt(r, QStringLiteral("IDNum"))).trimmed()});
        if (!used.isEmpty()) {
            drugs += used.money(QStringLiteral("MedDrug"));
            others += used.money(QStringLiteral("MedOthers"));
        }
    }
    const Recordset saved = c.open(QStringLiteral("SELECT COALESCE(CaseType,'') AS CaseType FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    QString caseType = saved.isEmpty() ? QString() : saved.text(QStringLiteral("CaseType")).trimmed();
    if (caseType.isEmpty())
        caseType = QStringLiteral("O");
    QDateTime admitted = db::toDateTime(c.scalar(QStringLiteral("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {id}));
    if (!admitted.isValid())
        admitted = c.serverNow();
    const QPair<Money, Money> ceiling = ceilings(c, id, caseType, admitted);
    auto left = [](Money allowed, Money used) { return allowed > used ? allowed - used : Money(); };
    Recordset out({QStringLiteral("DaysAllowed"), QStringLiteral("DrugsAllowed"), QStringLiteral("XLOAllowed")});
    out.addRow({std::max(0, kYearlyDays - days), left(ceiling.first, drugs).text(), left(ceiling.second, others).text()});
    return out;
}

const db::ProcedureRegistrar r1("Medicare..Medic_GetBenefitsAllowed", &getBenefitsAllowed);

} // namespace
