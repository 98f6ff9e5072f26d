#pragma once
#include "platform/suite/LibraryBase.h"

class QWidget;

namespace suite {

class CompanyAccount {
public:
    QString AccountNumber;
    QString CompanyName;
};

// The suite's code finder: searches a kind of record by code or name, opening a picker when the
// text does not name one record. Kind 3 is the company accounts (Billing..tbCompany).
class CodeFinder : public LibraryBase {
public:
    bool SearchMode = true; // when off, only exact codes are found, no picker opens
    void Initialize_Classes() {}
    void setConnectionObject(db::Connection *c) { setConnection(c); }

    // True when a record of that kind was found or chosen; for kind 3 CompanyRecord then holds it.
    bool SearchListing(const QString &searchText, int kind, QWidget *parent = nullptr);
    bool FindCompany(const QString &accountNumber);
    CompanyAccount CompanyRecord;

protected:
    QStringList requiredTables() const override;
};

} // namespace suite
