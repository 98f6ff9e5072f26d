#include "claims/entry/doctors/DoctorRoles.h"

#include <QVector>

namespace claims::doctors {

namespace {
struct Role {
    const char *name;
    const char *code;
};
const Role kRoles[] = {{"Physician", "P"},    {"Surgeon", "S"},      {"Anesthesiologist", "A"}, {"Cardiologist", "C"},
                       {"Obstetrician", "OB"}, {"Pediatrician", "PD"}, {"Referral", "R"}};

// The base codes of the fixed-row grid in row order within each group of six.
const char *kFixedOrder[] = {"P", "S", "C", "A", "OB", "PD"};
const char *kFixedNames[] = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist", "Obstetrician", "Pediatrician"};
} // namespace

const QStringList &roleNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Role &r : kRoles)
            n << QString::fromLatin1(r.name);
        return n;
    }();
    return names;
}

QString typeCodeForRole(const QString &roleName)
{
    for (const Role &r : kRoles)
        if (roleName == QLatin1String(r.name))
            return QString::fromLatin1(r.code);
    return QStringLiteral("P");
}

QString roleForTypeCode(const QString &code)
{
    QString base = code.trimmed();
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    for (const Role &r : kRoles)
        if (base == QLatin1String(r.code))
            return QString::fromLatin1(r.name);
    return {};
}

QString typeCodeForOrder(const QString &orderText)
{
    static const char *codes[] = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int i = 0; i < 12; ++i)
        if (orderText == QString::number(i + 1))
            return QString::fromLatin1(codes[i]);
    return {};
}

QString fixedRowLabel(int row)
{
    if (row < 1 || row > kFixedRows)
        return {};
    const int role = (row - 1) % 6;
    const int nth = (row - 1) / 6 + 1;
    if (row == 2)
        return QStringLiteral("Surgeon 1 "); // the label of row 2 ends in a blank
    return QStringLiteral("%1 %2").arg(QLatin1String(kFixedNames[role])).arg(nth);
}

QString fixedRowDocType(int row)
{
    if (row < 1 || row > kFixedRows)
        return {};
    const int role = (row - 1) % 6;
    const int nth = (row - 1) / 6 + 1;
    QString code = QString::fromLatin1(kFixedOrder[role]);
    if (nth > 1)
        code += QString::number(nth);
    return code;
}

int fixedRowOfDocType(const QString &docType)
{
    for (int r = 1; r <= kFixedRows; ++r)
        if (fixedRowDocType(r) == docType)
            return r;
    return 0;
}

QVector<int> fixedRowsOfRole(const QString &baseCode)
{
    for (int i = 0; i < 6; ++i)
        if (baseCode == QLatin1String(kFixedOrder[i]))
            return {i + 1, i + 7, i + 13, i + 19};
    return {};
}

} // namespace claims::doctors
