// Stored procedures of the package grid of the case-rate windows: a claim's stored amounts per
// charge category under its first and second case rate, and the patient's.
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

namespace {
using db::argText;
using db::Connection;
using db::Recordset;
using shared::Money;

// (claim): one row when the claim's computation is saved. First*/Second* are the claim's
// statement of account per category split between its two case rates (0.00 for a category
// without a row); Pat* are the patient amounts of the saved computation.
Recordset chargesInfoPackage(Connection &c, const QVariantList &a)
{
    static const char *const suffix[4] = {"RoomBoard", "Drug", "Others", "OR"};
    QStringList columns;
    for (const char *prefix : {"FirstMed", "SecondMed", "Pat"})
        for (const char *s : suffix)
            columns << QLatin1String(prefix) + QLatin1String(s);
    Recordset out(columns);
    const QString id = argText(a, 0).trimmed();
    const Recordset patient = c.open(QStringLiteral("SELECT PatientRoomBoard, PatientDrug, PatientOthers, PatientOR FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    if (patient.isEmpty())
        return out;
    QVector<Money> first(4), second(4);
    Recordset parts = c.open(QStringLiteral("SELECT Category, SUM(FirstAmount) AS F, SUM(SecondAmount) AS S FROM Medicare..tbMedSOA_Package "
                                            "WHERE IDNum = ? GROUP BY Category"),
                             {id});
    for (; !parts.eof(); parts.MoveNext()) {
        const int k = parts.text(QStringLiteral("Category")).trimmed().toInt() - 1;
        if (k < 0 || k > 3)
            continue;
        first[k] = parts.money(QStringLiteral("F"));
        second[k] = parts.money(QStringLiteral("S"));
    }
    QVariantList row;
    for (Money m : first)
        row << m.toVariant();
    for (Money m : second)
        row << m.toVariant();
    for (int k = 0; k < 4; ++k)
        row << patient.money(QStringLiteral("Patient") + QLatin1String(suffix[k])).toVariant();
    out.addRow(row);
    return out;
}

const db::ProcedureRegistrar r1("Medicare..Medic_ChargesInfo_Package", &chargesInfoPackage);

} // namespace
