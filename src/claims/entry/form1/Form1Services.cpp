/*
 * Routes claim form 1's pickers, zip look-up and membership type list to the function installed
 * for each in one shared set, or to the suite's library while that function is empty.
 */
#include "claims/entry/form1/Form1Services.h"

#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/suite/Suite.h"

#include <QApplication>

namespace claims::form1 {

// The set lives until the program ends, so a function installed through this reference serves
// later calls until it is replaced.
Form1Services &form1Services()
{
    static Form1Services s;
    return s;
}

QString pickMember(const QString &search, const QString &typeCode)
{
    if (form1Services().pickMember)
        return form1Services().pickMember(search, typeCode);
    return suite::MemberListLib().PickMember(search, typeCode, QApplication::activeWindow());
}

QString pickEmployer()
{
    if (form1Services().pickEmployer)
        return form1Services().pickEmployer();
    return suite::EmployerListLib().PickEmployer(QApplication::activeWindow());
}

QString pickZipCode(const QString &search)
{
    if (form1Services().pickZipCode)
        return form1Services().pickZipCode(search);
    return suite::PostalCodeListLib().PickZipCode(search, QApplication::activeWindow());
}

std::optional<QString> zipPlace(const QString &zip)
{
    if (form1Services().zipPlace)
        return form1Services().zipPlace(zip);
    // A library without a connection is not searched; the caller gets the same nullopt as for an
    // unknown zip code.
    if (suite::PostalCodeLib().connection() && suite::PostalCodeLib().FindZipCode(zip))
        return suite::PostalCodeLib().Place();
    return std::nullopt;
}

QVector<MembershipType> membershipTypes(db::Connection &c)
{
    if (form1Services().membershipTypes)
        return form1Services().membershipTypes();
    // No list of its own: a type chosen here is the type every other window names by its code.
    suite::MembershipTypeLibrary library;
    library.setConnection(&c);
    QVector<MembershipType> out;
    const auto &types = library.Types();
    // Item counts from 1, the result from 0. Keep the order: saveForm1 takes list index + 1 as the
    // type, so Item(3) lands at index 2 and gives 3.
    for (int i = 1; i <= types.Count(); ++i)
        out.append({types.Item(i).TypeName, types.Item(i).TypeCode});
    return out;
}

} // namespace claims::form1
