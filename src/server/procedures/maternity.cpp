// Stored procedures of the maternity care package screen: the claim's one maternity record.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Procedures.h"
#include "shared/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <array>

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

// MedicRep_MaternityVisits (claim): the record's eleven follow-up consultations as rows (2nd to
// 12th), each list split as the screen splits it: the last item takes the rest of the text.
Recordset medicRepMaternityVisits(Connection &c, const QVariantList &args)
{
    static const char *lists[] = {"VisitDate", "AOG", "Weight", "CR", "RR", "BP", "Temperature"};
    constexpr int kVisits = 11;
    QStringList columns{QStringLiteral("VisitNo"), QStringLiteral("Consultation")};
    for (const char *l : lists)
        columns << QString::fromLatin1(l);
    Recordset out(columns);
    const Recordset rec = c.open(QStringLiteral("SELECT VisitDate, AOG, Weight, CR, RR, BP, Temperature FROM Medicare..tbMedMaternity WHERE IDNum = ?"),
                                 {argText(args, 0).trimmed()});
    if (rec.isEmpty())
        return out;
    std::array<QStringList, 7> items;
    for (int k = 0; k < 7; ++k) {
        const QStringList parts = rec.text(QString::fromLatin1(lists[k])).split(QLatin1Char(';'));
        for (int i = 0; i < kVisits; ++i)
            items[k] << (i < kVisits - 1 ? parts.value(i) : parts.mid(kVisits - 1).join(QLatin1Char(';')));
    }
    for (int i = 0; i < kVisits; ++i) {
        const int n = i + 2;
        QVariantList row{n, QString::number(n) + (n == 2 ? QStringLiteral("nd") : n == 3 ? QStringLiteral("rd") : QStringLiteral("th"))};
        for (int k = 0; k < 7; ++k)
            row << items[k][i].trimmed();
        out.addRow(row);
    }
    return out;
}

// MedicRep_Maternity (claim): the record as Medic_GetMaternityInfo gives it, with the postpartum
// remarks split into Remark1 to Remark7, the follow-up consultations' dates into Visit2 to
// Visit12 (as typed, "mm/dd/yy"; an empty box is an empty text), and the delivery and the
// discharge as the forms print them (DeliveryDateTime, DischargeDateTime: "05/03/2011 10:00 pm",
// or the date alone when no time was entered) for the printed forms.
Recordset medicRepMaternity(Connection &c, const QVariantList &args)
{
    const Recordset rec = medicGetMaternityInfo(c, args);
    QStringList columns = rec.columns();
    for (int i = 1; i <= 7; ++i)
        columns << QStringLiteral("Remark%1").arg(i);
    for (int n = 2; n <= 12; ++n)
        columns << QStringLiteral("Visit%1").arg(n);
    columns << QStringLiteral("DeliveryDateTime") << QStringLiteral("DischargeDateTime");
    Recordset out(columns);
    if (rec.isEmpty())
        return out;
    QVariantList row = rec.rows().first();
    const QStringList parts = rec.text(QStringLiteral("PospartumRemarks")).split(QLatin1Char(';'));
    for (int i = 0; i < 7; ++i)
        row << (i < 6 ? parts.value(i) : parts.mid(6).join(QLatin1Char(';'))).trimmed();
    const QStringList visits = rec.text(QStringLiteral("VisitDate")).split(QLatin1Char(';'));
    for (int i = 0; i < 11; ++i) {
        const QString date = visits.value(i).trimmed();
        // a box left empty is stored as its mask's separators
        row << (std::any_of(date.cbegin(), date.cend(), [](QChar ch) { return ch.isDigit(); }) ? date : QString());
    }
    row << shared::printedDateAndTime(rec.text(QStringLiteral("DeliveryDate"))) << shared::printedDateAndTime(rec.text(QStringLiteral("DCRDate")));
    out.addRow(row);
    return out;
}

const db::ProcedureRegistrar kReport("Medicare..MedicRep_Maternity", &medicRepMaternity);
const db::ProcedureRegistrar kVisits("Medicare..MedicRep_MaternityVisits", &medicRepMaternityVisits);
const db::ProcedureRegistrar kGet("Medicare..Medic_GetMaternityInfo", &medicGetMaternityInfo);
const db::ProcedureRegistrar kSave("Medicare..Medic_SaveMaternity", &medicSaveMaternity);

} // namespace
