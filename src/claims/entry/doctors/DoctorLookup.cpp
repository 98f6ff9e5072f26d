#include "claims/entry/doctors/DoctorLookup.h"

namespace claims::doctors {

bool MasterDoctorLookup::FindDoctor(const QString &code)
{
    db::Connection *c = conn_ ? conn_ : db::defaultConnection();
    if (!c || code.trimmed().isEmpty())
        return false;
    const db::Recordset rs = c->open(QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName FROM Build_File..tbCoDoctor WHERE DoctorID = ?"),
                                     {code.trimmed()});
    if (rs.isEmpty())
        return false;
    code_ = rs.text("DoctorID");
    QString name = rs.text("LastName").trimmed();
    const QString first = QStringLiteral("%1 %2").arg(rs.text("FirstName").trimmed(), rs.text("MiddleName").trimmed()).trimmed();
    if (!first.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + first;
    name_ = name;
    return true;
}

QString MasterDoctorLookup::PickDoctor(const QString &searchText)
{
    return picker ? picker(searchText) : QString();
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
    static MasterDoctorLookup fallback;
    return installed() ? *installed() : fallback;
}

void setDoctorLookup(DoctorLookup *lookup) { installed() = lookup; }

} // namespace claims::doctors
