/*
 * Translates between role names, type codes and order numbers through fixed tables searched from
 * the top, and answers questions about grid rows by asking shared::currentDoctorGrid() anew on
 * each call.
 */
#include "claims/entry/doctors/DoctorRoles.h"

#include "shared/DoctorGridLayouts.h"

#include <QVector>

namespace claims::doctors {

namespace {
struct Role {
    const char *name;
    const char *code;
};
const Role kRoles[] = {{"Physician", "P"},    {"Surgeon", "S"},      {"Anesthesiologist", "A"}, {"Cardiologist", "C"},
                       {"Obstetrician", "OB"}, {"Pediatrician", "PD"}, {"Referral", "R"}};
} // namespace

const QStringList &roleNames()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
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
    // Trailing digits are the slot number: "C4" loses its "4" and matches "C". A text of digits
    // alone ends up empty and matches no role.
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    for (const Role &r : kRoles)
        if (base == QLatin1String(r.code))
            return QString::fromLatin1(r.name);
    return {};
}

QString typeCodeForOrder(const QString &orderText)
{
    // The position is the order number less one: "4" gives index 3, "P2". The comparison is on
    // text, so "04" finds nothing.
    static const char *codes[] = {"P", "S", "A", "P2", "S2", "A2", "P3", "S3", "A3", "P4", "S4", "A4"};
    for (int i = 0; i < 12; ++i)
        if (orderText == QString::number(i + 1))
            return QString::fromLatin1(codes[i]);
    return {};
}

QString fixedRowLabel(int row) { return shared::currentDoctorGrid().label(row); }

QString fixedRowDocType(int row) { return shared::currentDoctorGrid().docType(row); }

int fixedRowOfDocType(const QString &docType) { return shared::currentDoctorGrid().rowOfDocType(docType); }

QVector<int> fixedRowsOfRole(const QString &baseCode) { return shared::currentDoctorGrid().rowsOfRole(baseCode); }

} // namespace claims::doctors
