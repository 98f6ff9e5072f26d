#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace claims::form1 {

// One membership type of the member type list (1-based position = stored MemberType).
struct MembershipType {
    QString TypeName;
    int TypeCode = 0;
};

// The suite's pickers and look-ups that claim form 1 calls. The program installs the suite's
// libraries here; each empty function means "nothing chosen / not known".
struct Form1Services {
    std::function<QVector<MembershipType>()> membershipTypes;
    std::function<QString(const QString &search, const QString &typeCode)> pickMember;
    std::function<QString()> pickEmployer;
    std::function<QString(const QString &search)> pickZipCode;
    std::function<std::optional<QString>(const QString &zip)> zipPlace;
    // The patient search dialog: shows it with the search text; it sets the session's
    // Form1HospNum/Form1IdNum on a pick.
    std::function<void(const QString &search)> searchPatient;
    // The member data check through the eClaims client.
    std::function<void(const QString &pin, const QString &pinDigits, const QString &idNum)> checkMemberRecord;
    std::function<void()> startCalculator;
};
Form1Services &form1Services();

// The membership types (the installed library's, else the usual PhilHealth member types).
QVector<MembershipType> membershipTypes();

} // namespace claims::form1
