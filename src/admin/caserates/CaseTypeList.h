#pragma once
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace db {
class Connection;
}

namespace admin::caserates {

// The package chosen in the case-type picker (frmCaseRateTypes), read from the cells of its row.
struct CaseTypeChoice {
    QString PackageID;
    QString Package;
    shared::Money Amount;
    shared::Money PF;
    shared::Money HCI;
    bool Status = false;
    int CaseRatePercentage = 0;
    int HCIPercentage = 0;
    int PFPercentage = 0;
    bool IsACR = false;
    bool CanMultiple = false;
    QString CaseType;
};

// The case-type picker's list: the medical case-rate packages (CaseType 1), active or not, with
// the twelve columns PackageID, Package, Amount, PF, HCI, Status, CaseRatePercentage,
// HCIPercentage, PFPercentage, isACR, canMultiple, CaseType. A search lists those whose name
// begins with the trimmed text (letter case ignored; quotes and wildcard characters match
// themselves); without a search, every one. By name.
db::Recordset LoadCaseTypeList(db::Connection &c, bool search, const QString &searchText);

// The choice of a row of that list, by the picker's reading rules: amounts are the number a cell
// begins with ("1500." 1500.00, "1,234.50" 1234.50, none 0.00); percentages that number rounded
// half to even (12.5 gives 12, 13.5 gives 14); truth values "True", or a number that is not zero
// ("False", an empty cell and other text are false).
CaseTypeChoice choiceOf(const db::Recordset &list, int row);

// The reading rules one by one.
bool truthOf(const QString &cell);
int percentOf(const QString &cell);

} // namespace admin::caserates
