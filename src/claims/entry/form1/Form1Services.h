#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace claims::form1 {

// One membership type of the member type list (1-based position = stored MemberType).
struct MembershipType {
    QString TypeName;
    int TypeCode = 0;
};

// The pickers and look-ups that claim form 1 calls. An empty function uses the suite's library
// (the member, employer and zip-code lists, the zip codes, the membership types); tests and
// other screens may install their own.
struct Form1Services {
    std::function<QVector<MembershipType>()> membershipTypes;
    std::function<QString(const QString &search, const QString &typeCode)> pickMember;
    std::function<QString()> pickEmployer;
    std::function<QString(const QString &search)> pickZipCode;
    std::function<std::optional<QString>(const QString &zip)> zipPlace;
    // The patient search dialog: shows it with the search text; on a pick it sets the session's
    // Form1HospNum/Form1IdNum and answers true.
    std::function<bool(const QString &search)> searchPatient;
};
Form1Services &form1Services();

// What the form calls: the installed function, else the suite's library.
QString pickMember(const QString &search, const QString &typeCode);
QString pickEmployer();
QString pickZipCode(const QString &search);
std::optional<QString> zipPlace(const QString &zip);

// The membership types: the installed function's, else the database's list on `c`, the one every
// other window reads (Medicare..tbMedMembershipType, which every database holds).
QVector<MembershipType> membershipTypes(db::Connection &c);

} // namespace claims::form1
