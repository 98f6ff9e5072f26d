#pragma once
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace db {

class Connection;

// A stored procedure of the hospital's database, written in C++: it gets the program's
// connection and the call's arguments, and returns its rows (an empty Recordset when it
// returns none). Names compare without database prefix and case.
using Procedure = std::function<Recordset(Connection &, const QVariantList &)>;

void registerProcedure(const QString &name, Procedure procedure);
const Procedure *findProcedure(const QString &name);
QStringList procedureNames();
// Names registered more than once: the later registration replaced the earlier one.
QStringList duplicateProcedureNames();

// Every registration as it stands, and putting one back: a test program keeps the registry its
// start left and puts it back around each test, whatever fake a test registered.
struct ProcedureRegistry {
    QHash<QString, Procedure> procedures;
    QStringList duplicates;
};
ProcedureRegistry procedureRegistry();
void restoreProcedureRegistry(const ProcedureRegistry &registry);

// Registers at static initialisation: `static const db::ProcedureRegistrar reg("Medic_X", &medicX);`
struct ProcedureRegistrar {
    ProcedureRegistrar(const char *name, Procedure procedure) { registerProcedure(QString::fromLatin1(name), std::move(procedure)); }
};

// Argument helpers for procedures: the argument at an index, or a neutral value when absent.
QString argText(const QVariantList &args, int index);
shared::Money argMoney(const QVariantList &args, int index); // an amount, exact to the centavo
int argInt(const QVariantList &args, int index);
QDateTime argDateTime(const QVariantList &args, int index);

} // namespace db
