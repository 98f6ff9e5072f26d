/*
 * Tells whether a list the program depends on has no rows and, if so, gives the text saying what
 * is missing and where it is entered. One table pairs each Setup value with a counting statement
 * and a note, and entry() is the single way into it. isMissing runs the statement, missingNote
 * reads the text, and noteWhenMissing joins the two into a note or an empty string. The label
 * helpers display that result: an empty string hides the label, any other text shows it.
 */
#include "platform/suite/SetupNotes.h"

#include "platform/db/Connection.h"

#include <QLabel>

namespace suite {

namespace {

struct Entry {
    // The value entry() searches by. The first match wins, so each Setup needs just one entry.
    Setup setup;
    // Must answer a single number, since isMissing reads one scalar and compares it with zero. The
    // text is read as Latin-1, so it should stay plain ASCII.
    const char *count; // the statement counting the list's rows (the program's own text)
    // Read as UTF-8, unlike the statement, so a note may hold accented letters.
    const char *note;
};

// Where a list is spread over several tables the statement adds their counts, so it is missing
// only when all of them are empty: no medical case rates and 3 procedures give 3, and no note. The
// pointers refer to string literals, which live as long as the program.
const Entry kEntries[] = {
    {Setup::Doctors, "SELECT COUNT(*) FROM Build_File..tbcoDoctor",
     "The doctors' file is empty: doctors are entered in the suite's Build File module (Build_File..tbcoDoctor), not in this program; "
     "their PhilHealth accreditation is then kept under Options > Build File > PHIC Accreditation of Doctor."},
    {Setup::ZipCodes, "SELECT COUNT(*) FROM Medicare..tbMedZipCode",
     "No zip code is in the database: the list of zip codes (Medicare..tbMedZipCode) is loaded by the hospital's system administrator. "
     "Type the place yourself meanwhile."},
    {Setup::RvsCodes, "SELECT COUNT(*) FROM Medicare..tbMedRVS",
     "No RVS code is in the database: PhilHealth's relative value scale (Medicare..tbMedRVS) is loaded by the hospital's system administrator."},
    {Setup::IcdCodes, "SELECT COUNT(*) FROM Build_File..tbIcdDiagMain",
     "No ICD-10 code is in the database: the ICD-10 list (Build_File..tbIcdDiagMain) is kept by the Build File module; "
     "a code entered under Options > Build File > Case Rates is added to it."},
    {Setup::Employers, "SELECT COUNT(*) FROM Medicare..tbMedEmployer",
     "No employer is entered yet: an employer is entered with its member, by typing the employer's number, name and address on "
     "claim form 1 (Data Entry > PhilHealth Form 1 Entry)."},
    {Setup::Members, "SELECT COUNT(*) FROM Medicare..tbMedMember",
     "No member is entered yet: a member is entered with the patient's claim form 1 (Data Entry > PhilHealth Form 1 Entry)."},
    {Setup::CaseRates,
     "SELECT (SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates) + (SELECT COUNT(*) FROM Medicare..tbMed_Procedures)",
     "No case rate is entered yet: the hospital's case rates are entered under Options > Build File > Case Rates."},
    {Setup::ChargeItems,
     "SELECT (SELECT COUNT(*) FROM Build_File..tbCoReferenceItem) + (SELECT COUNT(*) FROM Build_File..tbCoOtherRevenue) + "
     "(SELECT COUNT(*) FROM Build_File..tbcoRevenueCode)",
     "No chargeable item is in the database: the hospital's items and revenue centres are entered in the suite's Build File module "
     "(Build_File..tbCoReferenceItem, tbCoOtherRevenue and tbcoRevenueCode), not in this program."},
    {Setup::CompanyAccounts, "SELECT COUNT(*) FROM Billing..tbCompany",
     "No company account is in the database: company accounts are kept by the hospital's Billing module (Billing..tbCompany)."},
    {Setup::AdmittingTypes, "SELECT COUNT(*) FROM Medicare..tbAdmPHICTable",
     "No admitting PhilHealth type is in the database: the admitting module keeps them (Medicare..tbAdmPHICTable). "
     "Until it does, an admission counts as a PhilHealth stay once its claim form 1 is taken."},
    {Setup::NewbornCounts, "SELECT COUNT(*) FROM Medicare..Medic_NewBornMandatory",
     "No monthly count of newborns is in the database: the nursery's counts (Medicare..Medic_NewBornMandatory) come from the hospital's "
     "admitting module; the report prints none until they do."},
    {Setup::CashierReceipts, "SELECT COUNT(*) FROM Billing..tbCashORMaster",
     "No official receipt is in the database: PhilHealth's receipts are recorded by the hospital's cashier module, not in this program. "
     "A hospital without that module has the system administrator enter each receipt (Billing..tbCashORMaster, as the README says)."},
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
    // A Setup without an entry falls back to the first one, the doctors' file, so moving that
    // entry changes the fallback.
    return kEntries[0];
}

} // namespace

bool isMissing(db::Connection &c, Setup s)
{
    // The count is run again at each call, so a list filled meanwhile is noticed the next time. A
    // null result converts to 0 and counts as missing.
    return c.scalar(QLatin1String(entry(s).count)).toInt() == 0;
}

QString missingNote(Setup s) { return QString::fromUtf8(entry(s).note); }

// The empty answer means the list has rows, which is the form both showMissingNote and
// PickerDialog::setEmptyNote work with.
QString noteWhenMissing(db::Connection &c, Setup s) { return isMissing(c, s) ? missingNote(s) : QString(); }

QLabel *missingNoteLabel(QWidget *parent)
{
    // The parent owns the label and deletes it; with a null parent the caller must do so.
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMissing"));
    label->setWordWrap(true);
    // Hidden from the start, so the label takes no room in a layout until showMissingNote gives it
    // a text.
    label->hide();
    return label;
}

void showMissingNote(QLabel *label, const QString &note)
{
    label->setText(note);
    // The same label can be updated repeatedly: a later call with an empty note hides it again.
    // Inside a window not yet shown, it appears together with that window.
    label->setVisible(!note.isEmpty());
}

} // namespace suite
