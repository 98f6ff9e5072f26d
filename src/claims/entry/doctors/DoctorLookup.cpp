/*
 * Finds a doctor by code and lets the user pick one, for callers that go through doctorLookup().
 * FindDoctor has to succeed before DoctorCode and DoctorName are read, because those two return
 * what it left current. The master version queries the doctor table itself and builds the name;
 * the suite version forwards to the suite's shared libraries and keeps no state of its own.
 */
#include "claims/entry/doctors/DoctorLookup.h"

#include "platform/suite/Suite.h"

#include <QApplication>

namespace claims::doctors {

bool MasterDoctorLookup::FindDoctor(const QString &code)
{
    db::Connection *c = conn_ ? conn_ : db::defaultConnection();
    if (!c || code.trimmed().isEmpty())
        return false;
    // The table is searched by the code's filed form, so a code without one ends the look-up here.
    const QString filed = suite::DoctorLibrary::fileCode(*c, code);
    if (filed.isEmpty())
        return false;
    const db::Recordset rs = c->open(QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM Build_File..tbCoDoctor WHERE DoctorID = ?"),
                                     {filed});
    if (rs.isEmpty())
        return false;
    // Replaced only once a row is found: after a false result the previous doctor's code and name
    // still stand.
    code_ = rs.text("DoctorID");
    QString name = rs.text("LastName").trimmed();
    const QString first = QStringLiteral("%1 %2").arg(rs.text("FirstName").trimmed(), rs.text("MiddleName").trimmed()).trimmed();
    // "Cruz", "Juan" and no middle name give "Cruz, Juan"; without a last name the comma is
    // dropped too.
    if (!first.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + first;
    name_ = name;
    return true;
}

QString MasterDoctorLookup::PickDoctor(const QString &searchText)
{
    return picker ? picker(searchText) : QString();
}

bool SuiteDoctorLookup::FindDoctor(const QString &code) { return suite::DoctorLib().FindDoctor(code); }
QString SuiteDoctorLookup::DoctorCode() const { return suite::DoctorLib().DoctorCode(); }
QString SuiteDoctorLookup::DoctorName() const { return suite::DoctorLib().DoctorName(); }
QString SuiteDoctorLookup::PickDoctor(const QString &searchText)
{
    return suite::DoctorListLib().PickDoctor(searchText, QApplication::activeWindow());
}

namespace {
DoctorLookup *&installed()
{
    static DoctorLookup *l = nullptr;
    return l;
}
} // namespace

DoctorLookup &doctorLookup()
{
    // An installed look-up is held by plain pointer and not owned, so it must outlive its use;
    // installing null brings this fallback back.
    static SuiteDoctorLookup fallback;
    return installed() ? *installed() : fallback;
}

void setDoctorLookup(DoctorLookup *lookup) { installed() = lookup; }

} // namespace claims::doctors
