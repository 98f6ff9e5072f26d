#include "platform/suite/SetupNotes.h"

#include "platform/db/Connection.h"

namespace suite {

namespace {

struct Entry {
    Setup setup;
    const char *count; // the statement counting the list's rows (the program's own text)
    const char *note;
};

const Entry kEntries[] = {
    {Setup::Doctors, "SELECT COUNT(*) FROM Build_File..tbcoDoctor",
     "The doctors' file is empty: doctors are entered in the hospital's Build File module (Build_File..tbcoDoctor), not in this program."},
    {Setup::ZipCodes, "SELECT COUNT(*) FROM Medicare..tbMedZipCode",
     "No zip code is in the database: the list of zip codes (Medicare..tbMedZipCode) is loaded by the hospital's system administrator. "
     "Type the place yourself meanwhile."},
    {Setup::RvsCodes, "SELECT COUNT(*) FROM Medicare..tbMedRVS",
     "No RVS code is in the database: PhilHealth's relative value scale (Medicare..tbMedRVS) is loaded by the hospital's system administrator."},
    {Setup::IcdCodes, "SELECT COUNT(*) FROM Build_File..tbIcdDiagMain",
     "No ICD-10 code is in the database: the ICD-10 list (Build_File..tbIcdDiagMain) is kept by the Build File module; "
     "a code entered under Options > Build File > Case Rates is added to it."},
    {Setup::Employers, "SELECT COUNT(*) FROM Medicare..tbMedEmployer",
     "No employer is entered yet: employers are entered under Options > Build File > Employers, or with a member's claim form 1."},
    {Setup::CompanyAccounts, "SELECT COUNT(*) FROM Billing..tbCompany",
     "No company account is in the database: company accounts are kept by the hospital's Billing module (Billing..tbCompany)."},
    {Setup::AdmittingTypes, "SELECT COUNT(*) FROM Medicare..tbAdmPHICTable",
     "No admitting PhilHealth type is in the database: the admitting module keeps them (Medicare..tbAdmPHICTable). "
     "Until it does, an admission counts as a PhilHealth stay once its claim form 1 is taken."},
    {Setup::NewbornCounts, "SELECT COUNT(*) FROM Medicare..Medic_NewBornMandatory",
     "No monthly count of newborns is in the database: the nursery's counts (Medicare..Medic_NewBornMandatory) come from the hospital's "
     "admitting module; the report prints none until they do."},
    {Setup::CashierReceipts, "SELECT COUNT(*) FROM Billing..tbCashORMaster",
     "No official receipt is in the database: PhilHealth's receipts are recorded by the hospital's cashier module, not in this program."},
    {Setup::EClaimsAccount, "SELECT COUNT(*) FROM Medicare..tbMedEClaimsAccount",
     "The hospital's eClaims account is not entered (Medicare..tbMedEClaimsAccount): the file carries no eClaims user name, password or "
     "e-mail. Ask the system administrator to enter the account PhilHealth gave the hospital."},
    {Setup::CompensableMedicines, "SELECT COUNT(*) FROM Medicare..tbMedCompensableMed",
     "No compensable medicine is in the database: PhilHealth's list of compensable medicines (Medicare..tbMedCompensableMed) is loaded by "
     "the hospital's system administrator."},
};

const Entry &entry(Setup s)
{
    for (const Entry &e : kEntries)
        if (e.setup == s)
            return e;
    return kEntries[0];
}

} // namespace

bool isMissing(db::Connection &c, Setup s)
{
    return c.scalar(QLatin1String(entry(s).count)).toInt() == 0;
}

QString missingNote(Setup s) { return QString::fromUtf8(entry(s).note); }

QString noteWhenMissing(db::Connection &c, Setup s) { return isMissing(c, s) ? missingNote(s) : QString(); }

} // namespace suite
