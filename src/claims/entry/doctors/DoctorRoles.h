#pragma once
#include <QString>
#include <QStringList>

// The roles of a claim's doctors: the names the doctors grid shows, the type codes stored with
// each doctor row, the slot codes of the fixed-row grid and the order numbers of the order dialog.
namespace claims::doctors {

// "Physician", "Surgeon", "Anesthesiologist", "Cardiologist", "Obstetrician", "Pediatrician",
// "Referral", in the order of the role menu.
const QStringList &roleNames();

// The type code saved for a role name (exact, case-sensitive). Any other text, the empty one
// included, saves as "P".
QString typeCodeForRole(const QString &roleName);

// The role name of a type or slot code ("P2" -> "Physician"), empty for an unknown code.
QString roleForTypeCode(const QString &code);

// The slot code of an order number "1" .. "12" (P, S, A, P2, ..., A4); empty for any other text.
QString typeCodeForOrder(const QString &orderText);

// The current screen's fixed-row grid (shared::currentDoctorGrid): 24 rows, four per role; row
// r's label and slot code.
constexpr int kFixedRows = 24;
QString fixedRowLabel(int row);
QString fixedRowDocType(int row);
// The row of a slot code (exact comparison), 0 when the code names no row.
int fixedRowOfDocType(const QString &docType);
// The rows of a role (its four slots, first to fourth) by its base code ("C" -> 3, 9, 15, 21);
// empty for a role without rows (referral, unknown).
QVector<int> fixedRowsOfRole(const QString &baseCode);

} // namespace claims::doctors
