/*
 * Gathers what the dialogs need from the running program into one value. The date, site, clerk,
 * description setting and member types are read once, when the context is built, while the
 * description, signatory and doctor look-ups are stored as functions that ask the program at each
 * call. With no active user the employee code stays empty.
 */
#include "reports/catalogue/DialogContext.h"

#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/SharedHelpers.h"

namespace reports::catalogue {

DialogContext DialogContext::program()
{
    DialogContext c;
    c.today = QDate::currentDate();
    c.site = shared::hospital().ClientName;
    if (const suite::UserAccount *u = suite::ActiveUser())
        c.employeeCode = u->EmployeeCode();
    c.showDescription = shared::hospital().isAllowShowReportDescription;
    c.description = [](const QString &key) { return shared::reportDescription(key); };
    c.connection = db::defaultConnection();
    // Without a connection the member types are left empty instead of being read.
    if (c.connection)
        for (const suite::MembershipTypeEntry &t : suite::MembershipTypeLib().Types())
            c.memberTypes << t.TypeName;
    c.signatoryName = [] { return suite::ClaimLib().Signatory.Name(); };
    c.findDoctor = [](const QString &code, QString &foundCode, QString &name) {
        suite::DoctorLibrary &doctors = suite::DoctorLib();
        if (!doctors.FindDoctor(code))
            return false;
        foundCode = doctors.DoctorCode();
        name = doctors.DoctorName();
        return true;
    };
    c.pickDoctor = [](QWidget *parent) { return suite::DoctorListLib().PickDoctor(QString(), parent); };
    return c;
}

} // namespace reports::catalogue
