#pragma once
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The look-ups behind the pickers. Every value reaches the database as a bound value.
namespace shared::dialogs {

// Discharges between the dates whose name, claim or member number begins with the text; only
// claims without a payment when `withoutPaymentOnly`. First column: the claim number.
db::Recordset listPatientsByDischarges(db::Connection &c, const QString &search, const QDate &start, const QDate &end,
                                       bool withoutPaymentOnly);

// The packages for a code text (fields `code` and `Description`; description first).
db::Recordset searchPackage(db::Connection &c, const QString &code);

// Runs a picker statement in which "##" marks where the criteria go. The criteria are always
// bound: "Name '##'" (a procedure with its arguments) calls the procedure with the criteria as
// an argument; in a statement, each literal holding "##" and each bare "##" becomes a parameter.
db::Recordset runCriteriaQuery(db::Connection &c, const QString &query, const QString &criteria);

// The patient search code of claim form 1: search-by entry (0 Advanced, 1 IDNum, 2 Lastname) and
// patient type (0 both, 1 in-patient, 2 out-patient) give 1 to 9.
int patientSearchCode(int searchBy, int patientType);
db::Recordset getPatientList(db::Connection &c, const QString &text, int searchCode);

// Relative value codes for a text: description, then code.
db::Recordset listRvs(db::Connection &c, const QString &text);
// The units of a code (the new units when set and not zero, else the old), or nothing when the code has no row.
std::optional<double> rvsUnits(db::Connection &c, const QString &code);

} // namespace shared::dialogs
