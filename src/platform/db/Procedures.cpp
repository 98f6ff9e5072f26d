/*
 * Keeps the C++ procedures in one table keyed by bare, lower-case name, next to a list of names
 * registered twice. Registration and lookup build the key the same way, and a snapshot carries
 * both containers.
 */
#include "platform/db/Procedures.h"

#include "platform/db/SqlDialect.h"

#include <QHash>

namespace db {

namespace {
QStringList &duplicates()
{
    // A local static exists from its first use, so registrars in other files can run during static
    // initialisation in whatever order.
    static QStringList d;
    return d;
}

QHash<QString, Procedure> &registry()
{
    static QHash<QString, Procedure> r;
    return r;
}
} // namespace

void registerProcedure(const QString &name, Procedure procedure)
{
    const QString key = bareName(name).toLower();
    // Checked before the insert, which replaces the earlier entry.
    if (registry().contains(key))
        duplicates().append(bareName(name));
    registry().insert(key, std::move(procedure));
}

QStringList duplicateProcedureNames() { return duplicates(); }

const Procedure *findProcedure(const QString &name)
{
    auto &r = registry();
    auto it = r.constFind(bareName(name).toLower());
    // Points into the table, so use it before the registry changes.
    return it == r.constEnd() ? nullptr : &it.value();
}

QStringList procedureNames() { return registry().keys(); }

ProcedureRegistry procedureRegistry() { return {registry(), duplicates()}; }

void restoreProcedureRegistry(const ProcedureRegistry &r)
{
    registry() = r.procedures;
    duplicates() = r.duplicates;
}

QString argText(const QVariantList &args, int index) { return valueText(args.value(index)); }
shared::Money argMoney(const QVariantList &args, int index) { return shared::Money::fromVariant(args.value(index)); }
int argInt(const QVariantList &args, int index) { return int(valueDouble(args.value(index))); }
QDateTime argDateTime(const QVariantList &args, int index) { return db::toDateTime(args.value(index)); }

} // namespace db
