// The suite's look-up libraries: doctors, zip codes, members, employers, RVS, ICD-10, company
// accounts (the reference files have their own file).
#include "platform/db/Connection.h"
#include "platform/db/ListQuery.h"
#include "platform/suite/CodeFinder.h"
#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/suite/DoctorLibrary.h"
#include "platform/suite/MemberListLibrary.h"
#include "platform/suite/PickerDialog.h"
#include "platform/suite/PostalCodeLibrary.h"
#include "platform/suite/RvsLibrary.h"
#include "platform/suite/SetupNotes.h"

namespace suite {

namespace {

// Pattern for "starts with". The typed text goes through likeLiteral, and the statements that use
// the pattern name the backslash as their ESCAPE character, so the two must stay together. Blank
// text gives just "%", which matches any value that is not NULL, so a picker opened without a
// search text lists from the top.
QString like(const QString &text) { return db::likeLiteral(text.trimmed()) + QLatin1Char('%'); }
// Pattern for "anywhere in the text", used for names and descriptions where the word sought may
// not come first. It has the same tie to the ESCAPE clause as like().
QString contains(const QString &text) { return QLatin1Char('%') + db::likeLiteral(text.trimmed()) + QLatin1Char('%'); }

// Makes "Last, First Middle" and leaves out the comma when one side is missing: "Cruz", "Juan", ""
// gives "Cruz, Juan"; "", "Juan", "Reyes" gives "Juan Reyes"; "Cruz" alone stays "Cruz".
QString fullName(const QString &last, const QString &first, const QString &middle)
{
    QString name = last.trimmed();
    // The outer trim removes the joining blank when the first or middle name is empty, so that two
    // empty names count as empty below.
    const QString rest = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    if (!rest.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + rest;
    return name;
}

} // namespace

// ---------------------------------------------------------------------------------------------
QStringList DoctorLibrary::requiredTables() const { return {QStringLiteral("Build_File..tbcoDoctor")}; }

bool DoctorLibrary::FindDoctor(const QString &doctorCode)
{
    const std::optional<DoctorRecord> found = record(db(), doctorCode);
    // A doctor not found is copied as an empty record, so the fields never keep the doctor of an
    // earlier search.
    const DoctorRecord d = found.value_or(DoctorRecord{});
    code_ = d.code;
    name_ = d.name;
    attrA_ = d.attributeA;
    attrB_ = d.attributeB;
    specialization_ = d.specialization;
    return found.has_value();
}

// Reads one doctor afresh, without touching the library's fields; FindDoctor() builds on it. The
// typed code is first turned into the file's own code by fileCode(). A blank code and a code
// without a row both give nullopt.
std::optional<DoctorRecord> DoctorLibrary::record(db::Connection &c, const QString &doctorCode)
{
    const QString code = fileCode(c, doctorCode);
    if (code.isEmpty())
        return std::nullopt;
    const db::Recordset rs = c.open(QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, "
                                                   "PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = ?"),
                                    {code});
    if (rs.isEmpty())
        return std::nullopt;
    DoctorRecord d;
    d.code = rs.text("DoctorID");
    d.name = fullName(rs.text("LastName"), rs.text("FirstName"), rs.text("MiddleName"));
    d.specialization = rs.text("Specialization");
    d.attributeA = rs.text("PhilHealthNum");
    const QDateTime until = rs.toDateTime("PHICExpireDate");
    // An expiry date counts only when it is later than January 1, 1900; that day, anything earlier
    // and an invalid date all give an empty text. So 1900-01-01 shows as nothing and 2025-03-31 as
    // "03/31/2025".
    d.attributeB = until.isValid() && until.date() > QDate(1900, 1, 1) ? until.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    return d;
}

QString DoctorLibrary::fileCode(db::Connection &c, const QString &doctorCode)
{
    // The database's DoctorFileCode is the one rule: every statement that joins a claim's doctor
    // code to the file uses it, so a window and a printed form find the same doctor.
    const QString code = doctorCode.trimmed();
    // A blank code is answered here without asking the database; record() takes the empty result
    // as "no such doctor".
    if (code.isEmpty())
        return {};
    return db::valueText(c.scalar(QStringLiteral("SELECT DoctorFileCode(?)"), {code}));
}

QStringList DoctorListLibrary::requiredTables() const { return {QStringLiteral("Build_File..tbcoDoctor")}; }

QString DoctorListLibrary::PickDoctor(const QString &searchText, QWidget *parent)
{
    // Taken before the dialog is made, so a missing connection throws here and no window opens.
    // The lambdas keep this plain pointer, so the connection must stay open while the picker is in
    // use.
    db::Connection *c = &db();
    PickerDialog picker(QStringLiteral("Doctor List"),
                        [c](const QString &text) {
                            // Last name and code are both matched from their start, without regard
                            // to case. The name parts are wrapped in COALESCE because joining a
                            // NULL with || makes the whole name NULL. At most 500 rows come back,
                            // in name order, so a doctor further down is reached only by a
                            // narrower search text.
                            return c->open(QStringLiteral("SELECT DoctorID AS Code, "
                                                          "COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, '') AS \"Doctor's Name\", "
                                                          "COALESCE(Specialization, '') AS Specialization, COALESCE(PhilHealthNum, '') AS \"Accreditation No.\" "
                                                          "FROM Build_File..tbcoDoctor WHERE UPPER(COALESCE(LastName, '')) LIKE UPPER(?) ESCAPE '\\' "
                                                          "OR UPPER(DoctorID) LIKE UPPER(?) ESCAPE '\\' ORDER BY LastName, FirstName LIMIT 500"),
                                           {like(text), like(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::Doctors); });
    picker.setSearchText(searchText.trimmed());
    return picker.pick();
}

// ---------------------------------------------------------------------------------------------
QStringList PostalCodeLibrary::requiredTables() const { return {QStringLiteral("Medicare..tbMedZipCode")}; }

bool PostalCodeLibrary::FindZipCode(const QString &zipCode)
{
    // Cleared before any test, so after a blank or unknown code both fields are empty and do not
    // show the previous place.
    zip_.clear();
    place_.clear();
    const QString code = zipCode.trimmed();
    if (code.isEmpty())
        return false;
    const db::Recordset rs = db().open(QStringLiteral("SELECT ZipCode, Place FROM Medicare..tbMedZipCode WHERE ZipCode = ?"), {code});
    if (rs.isEmpty())
        return false;
    zip_ = rs.text("ZipCode");
    place_ = rs.text("Place");
    return true;
}

QStringList PostalCodeListLibrary::requiredTables() const { return {QStringLiteral("Medicare..tbMedZipCode")}; }

QString PostalCodeListLibrary::PickZipCode(const QString &searchText, QWidget *parent)
{
    db::Connection *c = &db();
    PickerDialog picker(QStringLiteral("Zip Codes"),
                        [c](const QString &text) {
                            // A zip code is matched from its start, but place and province
                            // anywhere: "11" finds codes beginning with 11, and "city" finds
                            // "Quezon City". The three bound values follow the order of the
                            // question marks, the prefix pattern first.
                            return c->open(QStringLiteral("SELECT ZipCode AS \"Zip Code\", Place, COALESCE(Province, '') AS Province "
                                                          "FROM Medicare..tbMedZipCode WHERE ZipCode LIKE ? ESCAPE '\\' OR UPPER(Place) LIKE UPPER(?) ESCAPE '\\' "
                                                          "OR UPPER(COALESCE(Province, '')) LIKE UPPER(?) ESCAPE '\\' ORDER BY Place, ZipCode LIMIT 500"),
                                           {like(text), contains(text), contains(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::ZipCodes); });
    picker.setSearchText(searchText.trimmed());
    return picker.pick();
}

// ---------------------------------------------------------------------------------------------
QStringList MemberListLibrary::requiredTables() const { return {QStringLiteral("Medicare..tbMedMember")}; }

QString MemberListLibrary::PickMember(const QString &searchText, const QString &typeCode, QWidget *parent)
{
    db::Connection *c = &db();
    const QString type = typeCode.trimmed();
    // Blank and "0" both mean no restriction by membership type, and the type condition below is
    // then left out altogether.
    const bool allTypes = type.isEmpty() || type == QLatin1String("0");
    PickerDialog picker(QStringLiteral("Member List"),
                        [c, type, allTypes](const QString &text) {
                            // The parentheses around the name and number tests are needed because
                            // a type condition may follow. AND binds tighter than OR, so without
                            // them a last name that matches would bring in members of other types.
                            QString sql = QStringLiteral("SELECT MemberNumber AS \"Member Number\", "
                                                         "COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, '') AS \"Member Name\", "
                                                         "COALESCE(Street, '') || ' ' || COALESCE(Barangay, '') AS Address "
                                                         "FROM Medicare..tbMedMember WHERE (UPPER(COALESCE(LastName, '')) LIKE UPPER(?) ESCAPE '\\' OR MemberNumber LIKE ? ESCAPE '\\')");
                            QVariantList params{like(text), like(text)};
                            // The type's value is appended last, as its question mark comes after
                            // the two search patterns. Stored types are trimmed before comparing;
                            // a member with no type becomes the empty text and so is not listed
                            // under a chosen type.
                            if (!allTypes) {
                                sql += QStringLiteral(" AND TRIM(COALESCE(MemberType, '')) = ?");
                                params << type;
                            }
                            // Ordering and limit have to be added after the optional condition, or
                            // the statement would not parse.
                            sql += QStringLiteral(" ORDER BY LastName, FirstName LIMIT 500");
                            return c->open(sql, params);
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::Members); });
    picker.setSearchText(searchText.trimmed());
    return picker.pick();
}

QStringList EmployerListLibrary::requiredTables() const { return {QStringLiteral("Medicare..tbMedEmployer")}; }

QString EmployerListLibrary::PickEmployer(const QString &searchText, QWidget *parent)
{
    db::Connection *c = &db();
    PickerDialog picker(QStringLiteral("Employer List"),
                        [c](const QString &text) {
                            // An employer's name is matched anywhere and its number from the
                            // start, so the two patterns differ and must be bound in this order.
                            return c->open(QStringLiteral("SELECT EmployerNum AS \"Employer Number\", EmployerName AS \"Employer Name\", "
                                                          "COALESCE(EmployerAddress, '') AS Address FROM Medicare..tbMedEmployer "
                                                          "WHERE UPPER(COALESCE(EmployerName, '')) LIKE UPPER(?) ESCAPE '\\' OR EmployerNum LIKE ? ESCAPE '\\' "
                                                          "ORDER BY EmployerName LIMIT 500"),
                                           {contains(text), like(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::Employers); });
    picker.setSearchText(searchText.trimmed());
    return picker.pick();
}

// ---------------------------------------------------------------------------------------------
QStringList RvsLibrary::requiredTables() const { return {QStringLiteral("Medicare..tbMedRVS")}; }

bool RvsLibrary::FindRvs(const QString &rvsCode)
{
    // All three results are reset first, so a failed search leaves no code, description or unit
    // value of an earlier procedure.
    code_.clear();
    description_.clear();
    ruv_ = 0;
    const QString code = rvsCode.trimmed();
    if (code.isEmpty())
        return false;
    // The whole code must match, in any mix of capitals; code_ then takes the spelling of the
    // file, not the one typed.
    const db::Recordset rs = db().open(QStringLiteral("SELECT Node_Key, Description, Unit, NewUnit FROM Medicare..tbMedRVS WHERE UPPER(Node_Key) = UPPER(?)"),
                                       {code});
    if (rs.isEmpty())
        return false;
    code_ = rs.text("Node_Key");
    description_ = rs.text("Description");
    // The current unit value when the scale gives one, else the original.
    ruv_ = rs.toDouble("NewUnit") > 0 ? rs.toDouble("NewUnit") : rs.toDouble("Unit");
    return true;
}

// Lets the user choose from the list, then reads the choice through FindRvs(), so the fields are
// filled by the same rules as for a typed code. When the user cancels, FindRvs() is not called and
// the fields keep what they held before.
bool RvsLibrary::PickRvs(const QString &searchText, QWidget *parent)
{
    db::Connection *c = &db();
    PickerDialog picker(QStringLiteral("Relative Value Scale"),
                        [c](const QString &text) {
                            // RUV follows the same rule as FindRvs(), so the value listed is the
                            // one the choice will give: with Unit 30 and NewUnit 45 it is 45; with
                            // NewUnit 0 or NULL it is 30. Change both together.
                            return c->open(QStringLiteral("SELECT Node_Key AS \"RVS Code\", COALESCE(Description, '') AS Description, "
                                                          "CASE WHEN COALESCE(NewUnit, 0) > 0 THEN NewUnit ELSE Unit END AS RUV "
                                                          "FROM Medicare..tbMedRVS WHERE Node_Key LIKE ? ESCAPE '\\' OR UPPER(COALESCE(Description, '')) LIKE UPPER(?) ESCAPE '\\' "
                                                          "ORDER BY Node_Key LIMIT 500"),
                                           {like(text), contains(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::RvsCodes); });
    picker.setSearchText(searchText.trimmed());
    const QString chosen = picker.pick();
    if (chosen.isEmpty())
        return false;
    return FindRvs(chosen);
}

// ---------------------------------------------------------------------------------------------
QStringList DiagnosisCodeFinder::requiredTables() const { return {QStringLiteral("Build_File..tbIcdDiagMain")}; }

// Finds one code that may be used: rows with status 'I' or '0' are passed over. The result is
// emptied first, so it is blank after a failure.
bool DiagnosisCodeFinder::FindICDCode(const QString &code)
{
    icd_ = IcdCode();
    const QString c = code.trimmed();
    if (c.isEmpty())
        return false;
    // A NULL status is read as 'A'. Without the COALESCE, NULL NOT IN (...) would be NULL and the
    // row would be dropped.
    const db::Recordset rs = db().open(QStringLiteral("SELECT Code, Description FROM Build_File..tbIcdDiagMain WHERE UPPER(Code) = UPPER(?) "
                                                      "AND COALESCE(Status, 'A') NOT IN ('I', '0')"),
                                       {c});
    if (rs.isEmpty())
        return false;
    icd_.ICDCode = rs.text("Code");
    icd_.Description = rs.text("Description");
    return true;
}

// Takes one or more codes separated by blanks and is true only when the file has every one of
// them; the first one missing ends the search. "A09 J18.9" makes two look-ups. Status is not
// looked at, so a code that FindICDCode() passes over still counts as listed here.
bool icdCodeListed(db::Connection &c, const QString &code)
{
    const QStringList codes = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &one : codes)
        if (c.open(QStringLiteral("SELECT Code FROM Build_File..tbIcdDiagMain WHERE UPPER(Code) = UPPER(?) LIMIT 1"), {one.trimmed()}).isEmpty())
            return false;
    // Text with no code in it runs no look-up, so it needs its own answer: not listed.
    return !codes.isEmpty();
}

bool DiagnosisCodeFinder::ListsICDCode(const QString &code) { return icdCodeListed(db(), code); }

// Gives the description whatever the status, so that of a code no longer offered can still be
// shown. The trimmed text is taken as a single code and is not split at blanks as in
// icdCodeListed(). An empty result means either no row or a row without a description.
QString DiagnosisCodeFinder::ListedDescription(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return {};
    const db::Recordset rs = db().open(QStringLiteral("SELECT Description FROM Build_File..tbIcdDiagMain WHERE UPPER(Code) = UPPER(?) LIMIT 1"), {trimmed});
    return rs.isEmpty() ? QString() : rs.text("Description");
}

// Accepts a usable code at once, without a window; otherwise it offers the picker, started with
// the typed text, provided the finder is interactive. A cancelled picker leaves the result blank,
// since the first FindICDCode() has already emptied it.
bool DiagnosisCodeFinder::ValidateICDCode(const QString &code, const QString &searchKind, QWidget *parent)
{
    if (FindICDCode(code))
        return true;
    if (!interactive_)
        return false;
    db::Connection *c = &db();
    PickerDialog picker(searchKind.isEmpty() ? QStringLiteral("ICD-10 Search") : QStringLiteral("ICD-10 Search - %1").arg(searchKind),
                        [c](const QString &text) {
                            // The status test is the one in FindICDCode(), so a listed code is
                            // also accepted when it is read again after the choice. The
                            // parentheses make it hold for matches by description as well as by
                            // code.
                            return c->open(QStringLiteral("SELECT Code AS \"ICD-10 Code\", Description FROM Build_File..tbIcdDiagMain "
                                                          "WHERE COALESCE(Status, 'A') NOT IN ('I', '0') AND (UPPER(Code) LIKE UPPER(?) ESCAPE '\\' "
                                                          "OR UPPER(COALESCE(Description, '')) LIKE UPPER(?) ESCAPE '\\') ORDER BY Code LIMIT 500"),
                                           {like(text), contains(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::IcdCodes); });
    picker.setSearchText(code.trimmed());
    const QString chosen = picker.pick();
    return !chosen.isEmpty() && FindICDCode(chosen);
}

// ---------------------------------------------------------------------------------------------
QStringList CodeFinder::requiredTables() const { return {QStringLiteral("Billing..tbCompany")}; }

bool CodeFinder::FindCompany(const QString &code)
{
    // The public record is emptied before the search, so callers see a blank account, not the
    // previous one, when the result is false.
    CompanyRecord = CompanyAccount();
    const QString c = code.trimmed();
    if (c.isEmpty())
        return false;
    const db::Recordset rs = db().open(QStringLiteral("SELECT AccountNumber, CompanyName FROM Billing..tbCompany WHERE UPPER(AccountNumber) = UPPER(?)"), {c});
    if (rs.isEmpty())
        return false;
    CompanyRecord.AccountNumber = rs.text("AccountNumber");
    CompanyRecord.CompanyName = rs.text("CompanyName");
    return true;
}

// Resolves an account for a caller's entry: an exact account number is taken without asking,
// anything else goes to the picker. On true, CompanyRecord holds the account.
bool CodeFinder::SearchListing(const QString &searchText, int kind, QWidget *parent)
{
    // Only kind 3 is handled; any other returns before CompanyRecord is touched, so the record
    // keeps its earlier content.
    if (kind != 3)
        return false;
    if (FindCompany(searchText))
        return true;
    // With SearchMode off no window opens, and an entry that is not an exact account number simply
    // fails.
    if (!SearchMode)
        return false;
    db::Connection *c = &db();
    PickerDialog picker(QStringLiteral("Company Accounts"),
                        [c](const QString &text) {
                            // Company names match anywhere and account numbers from their start,
                            // so part of a name typed in the entry is enough to list the account.
                            return c->open(QStringLiteral("SELECT AccountNumber AS \"Account Number\", CompanyName AS \"Company Name\" FROM Billing..tbCompany "
                                                          "WHERE UPPER(COALESCE(CompanyName, '')) LIKE UPPER(?) ESCAPE '\\' OR UPPER(AccountNumber) LIKE UPPER(?) ESCAPE '\\' "
                                                          "ORDER BY CompanyName LIMIT 500"),
                                           {contains(text), like(text)});
                        },
                        0, parent);
    picker.setEmptyNote([c] { return noteWhenMissing(*c, Setup::CompanyAccounts); });
    picker.setSearchText(searchText.trimmed());
    const QString chosen = picker.pick();
    // The choice is read again to fill CompanyRecord. After a cancel the record is blank, because
    // the exact look-up above had already cleared it.
    return !chosen.isEmpty() && FindCompany(chosen);
}

} // namespace suite
