#pragma once
#include "platform/suite/LibraryBase.h"

class QWidget;

namespace suite {

// The member picker over the member master (Medicare..tbMedMember).
class MemberListLibrary : public LibraryBase {
public:
    // Shows the members of a membership type (code as text; empty or "0" for all) matching the
    // search text (name or number); the chosen member's PhilHealth number, empty when cancelled.
    QString PickMember(const QString &searchText, const QString &typeCode, QWidget *parent = nullptr);

protected:
    QStringList requiredTables() const override;
};

// The employer picker over the employer master (Medicare..tbMedEmployer).
class EmployerListLibrary : public LibraryBase {
public:
    // The chosen employer number, empty when cancelled.
    QString PickEmployer(QWidget *parent = nullptr) { return PickEmployer(QString(), parent); }
    QString PickEmployer(const QString &searchText, QWidget *parent);

protected:
    QStringList requiredTables() const override;
};

} // namespace suite
