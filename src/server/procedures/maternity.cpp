// Stored procedures of the maternity care package screen: the claim's one maternity record.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Procedures.h"

#include <QStringList>

namespace {

using db::argText;
using db::Connection;
using db::Recordset;

// The record's columns in the order of Medic_SaveMaternity's arguments 2 to 32.
const QStringList &savedColumns()
{
    static const QStringList cols = {
        QStringLiteral("PrenatalDate"),   QStringLiteral("PrenatalVitalSigns"), QStringLiteral("PrenatalAscertain"),
        QStringLiteral("MenstrualHistLMP"), QStringLiteral("MenarcheAge"),      QStringLiteral("ObstetricHist"),
        QStringLiteral("ObstetricRisk"),  QStringLiteral("MedSurgRisk"),        QStringLiteral("AdmDiagnosis"),
        QStringLiteral("BenefitsAvailment"), QStringLiteral("ExpectedDeliveryDate"), QStringLiteral("VisitDate"),
        QStringLiteral("AOG"),            QStringLiteral("Weight"),             QStringLiteral("CR"),
        QStringLiteral("RR"),             QStringLiteral("BP"),                 QStringLiteral("Temperature"),
        QStringLiteral("DeliveryDate"),   QStringLiteral("ObstetricIndex"),     QStringLiteral("AOGbyLMP"),
        QStringLiteral("DeliveryManner"), QStringLiteral("Presentation"),       QStringLiteral("FetalOutcome"),
        QStringLiteral("Sex"),            QStringLiteral("BirthWeight"),        QStringLiteral("APGARScore"),
        QStringLiteral("PostpartumDate"), QStringLiteral("DCRDate"),            QStringLiteral("PostpartumCare"),
        QStringLiteral("PospartumRemarks")};
    return cols;
}

// Medic_GetMaternityInfo (claim): the claim's maternity record, no row when it has none.
Recordset medicGetMaternityInfo(Connection &c, const QVariantList &args)
{
    return c.open(QStringLiteral("SELECT %1 FROM Medicare..tbMedMaternity WHERE IDNum = ?").arg(savedColumns().join(QStringLiteral(", "))),
                  {argText(args, 0).trimmed()});
}

// Medic_SaveMaternity (claim, 31 values): inserts the claim's record or replaces it whole.
Recordset medicSaveMaternity(Connection &c, const QVariantList &args)
{
    const QString idNum = argText(args, 0).trimmed();
    if (idNum.isEmpty())
        throw db::Error(QStringLiteral("Medic_SaveMaternity needs a claim."));
    const QStringList &cols = savedColumns();
    QVariantList values;
    for (int i = 0; i < cols.size(); ++i)
        values << argText(args, i + 1);
    c.transaction([&] {
        QStringList sets;
        for (const QString &col : cols)
            sets << col + QStringLiteral(" = ?");
        const int n = c.execute(QStringLiteral("UPDATE Medicare..tbMedMaternity SET %1 WHERE IDNum = ?").arg(sets.join(QStringLiteral(", "))),
                                values + QVariantList{idNum});
        if (n == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMaternity (IDNum, %1) VALUES (?%2)")
                          .arg(cols.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(int(cols.size()))),
                      QVariantList{idNum} + values);
    });
    return {};
}

const db::ProcedureRegistrar kGet("Medicare..Medic_GetMaternityInfo", &medicGetMaternityInfo);
const db::ProcedureRegistrar kSave("Medicare..Medic_SaveMaternity", &medicSaveMaternity);

} // namespace
