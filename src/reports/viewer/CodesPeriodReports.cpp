// Report codes 5 to 22 and 25 to 36 of the main report window: payment status, receivable and
// ledger reports (5), logbooks (6, 7, 25, 26, 34), the old-format claim form parts (8), aging
// reports (9 to 11), daily deductions (12, 29), payment summaries (13, 33), the mandatory monthly
// report (14, 15), patients with claims and refundables (16 to 20), the statement ledger (21), the
// underpayment summary (22), the doctors' lists (28, 30, 31), the licensing report (32), the
// monthly summary of activities (35) and the quality objective report (36).
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "reports/viewer/MonthlySummary.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/SOAFooter.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"

#include <QDate>

namespace reports {

namespace {

using R = const ReportRequest &;

// Captures a pointer to a request member, not a value, so one helper serves every plain text
// field. The text goes out as it stands, without trimming.
ParameterValue text(const char *name, QString ReportRequest::*member) { return {QString::fromLatin1(name), [member](R r) { return QVariant(r.*member); }}; }
ParameterValue value(const char *name, RequestValue v) { return {QString::fromLatin1(name), std::move(v)}; }
ParameterValue atSites(ParameterValue p, QStringList sites)
{
    // The site is compared when the condition is called, not when the code is registered. The
    // match is exact and case-sensitive, so "twq" would not count as "TWQ".
    p.applies = [sites] { return sites.contains(shared::hospital().ClientName); };
    return p;
}
ParameterValue fromState(const char *name, StateValue v)
{
    // The plain value function stays empty and the state function is set instead. This suits
    // values that exist only after a preparation has filled the LoadState.
    ParameterValue p{QString::fromLatin1(name), {}};
    p.fromState = std::move(v);
    return p;
}

// There may be no active user. The two helpers below test for that and give empty text, so a
// report parameter never dereferences a null account.
suite::UserAccount *user() { return suite::ActiveUser(); }
QString employeeCode() { return user() ? user()->EmployeeCode() : QString(); }
QString employeeName() { return user() ? user()->EmployeeName() : QString(); }

// Looks the user up on each call, so a change of user after registration shows in the next report.
RequestValue employeeCodeValue() { return [](R) { return QVariant(employeeCode()); }; }
RequestValue employeeNameValue() { return [](R) { return QVariant(employeeName()); }; }
RequestValue hospitalName() { return [](R) { return QVariant(shared::hospital().HospitalName); }; }
RequestValue hospitalAddress() { return [](R) { return QVariant(shared::hospital().HospitalAddress); }; }
// The leading number of a request text as a Double, through the program's one number reader.
RequestValue leadingNumber(QString ReportRequest::*member, double minus = 0)
{
    // The subtraction turns a first number into the count before it: "25" with minus 1 gives 24.
    // With the default of 0 the number goes out as read. The result is a double even for whole
    // numbers.
    return [member, minus](R r) { return QVariant(shared::val(r.*member) - minus); };
}

ParameterValue startDate(const char *name = "@STARTDATE") { return text(name, &ReportRequest::StartDate); }
ParameterValue endDate(const char *name = "@ENDDATE") { return text(name, &ReportRequest::EndDate); }

// Sets the fields shared by most entries here. Form, site, folder, database name, subreports and
// the hidden group tree keep their defaults, and the callers that need them set them on the
// returned entry before adding it.
ReportEntry entry(int code, int type, const char *caption, const char *file, bool hospitalTexts, QVector<ParameterValue> params)
{
    ReportEntry e;
    e.code = code;
    e.reportType = type;
    e.caption = QString::fromLatin1(caption);
    e.file = QString::fromLatin1(file);
    e.hospitalTexts = hospitalTexts;
    e.parameters = std::move(params);
    return e;
}
ReportEntry withForm(ReportEntry e, const char *form)
{
    // The entry is taken by value, so the form is set on a copy and the returned entry is the one
    // to add.
    e.form = QString::fromLatin1(form);
    return e;
}

// --- code 5 --------------------------------------------------------------------------------

void addCode5(ReportCatalogue &c)
{
    // The payment-status list for variants up to 4. The report type goes out as text, 3 as "3",
    // and the preparer's name is trimmed here, while employeeNameValue sends it untrimmed.
    const QVector<ParameterValue> A = {startDate("STARTDATE"),
                                       endDate("ENDDATE"),
                                       value("PREPAREDBY", [](R) { return QVariant(employeeName().trimmed()); }),
                                       text("AGENCY", &ReportRequest::Agency),
                                       value("STRUSERID", employeeCodeValue()),
                                       value("REPORTTYPE", [](R r) { return QVariant(QString::number(r.ReportType)); })};
    // MedicType goes out under a different name from list to list: @STRMEMBERTYPE here, @MEDTYPE
    // in C and D, @MEMBERTYPE in E to H. The lists therefore cannot be merged or exchanged freely.
    const QVector<ParameterValue> B = {startDate(), endDate(), text("@STRMEMBERTYPE", &ReportRequest::MedicType)};
    const QVector<ParameterValue> C = {startDate(), endDate(), text("AGENCY", &ReportRequest::Agency), text("@MEDTYPE", &ReportRequest::MedicType),
                                       value("HOSPITALNAME", hospitalName()), value("HOSPITALADDRESS", hospitalAddress())};
    // Equals C without the hospital name and address parameters.
    const QVector<ParameterValue> D = {startDate(), endDate(), text("AGENCY", &ReportRequest::Agency), text("@MEDTYPE", &ReportRequest::MedicType)};
    const QVector<ParameterValue> E = {startDate(), endDate(), text("@MEMBERTYPE", &ReportRequest::MedicType), text("TITLE", &ReportRequest::Agency)};
    // The general ledger and the monthly summary take the dialog's "ALL" too: with "View All
    // Member Type" ticked the member-type number is the one left selected, not the report's.
    const QVector<ParameterValue> F = {startDate(), endDate(), text("@MEMBERTYPE", &ReportRequest::MedicType), text("AGENCY", &ReportRequest::Agency)};
    // Two request fields carry other contents for the doctors' receivables: PatientName supplies
    // @PATIENTTYPE and CompanyID supplies @DOCTORID. A window asking for these variants has to
    // fill those fields.
    const QVector<ParameterValue> G = {startDate(), endDate(), text("@MEMBERTYPE", &ReportRequest::MedicType), text("@PATIENTTYPE", &ReportRequest::PatientName),
                                       text("@DOCTORID", &ReportRequest::CompanyID)};
    const QVector<ParameterValue> H = {startDate(), endDate(), text("@MEMBERTYPE", &ReportRequest::MedicType), text("MEMBERTITLE", &ReportRequest::Agency)};
    const QVector<ParameterValue> I = {startDate(), endDate()};

    // The variant: 4 or less is the payment-status report; 9 chooses by Agency, 11 and 14 by
    // Category (both compared exactly); 15 to 20 and above 21 open nothing.
    c.setPreparation(5, [](R r, LoadState &state, db::Connection &) {
        // Zero and negative types fall in here as well and use the catch-all entry with the form
        // "under". For type 9, Agency "ALL" picks ReceivableTotal_ALL.rpt, but "All" or "ALL "
        // picks ReceivableTotal.rpt.
        if (r.ReportType <= 4)
            state.form = QStringLiteral("under");
        else if (r.ReportType == 9)
            state.form = r.Agency == QLatin1String("ALL") ? QStringLiteral("all") : QStringLiteral("one");
        else if (r.ReportType == 11 || r.ReportType == 14)
            state.form = r.Category == QLatin1String("1") ? QStringLiteral("perdoctor") : QStringLiteral("totals");
        else
            state.form = QStringLiteral("plain");
    });
    // Indexed by type minus 1: type 1 reads "Underpaid Report" and type 4 reads "UnPaid Report".
    // The order of the texts is the order of the variants.
    const char *underCaptions[] = {"Underpaid Report", "Overpaid Report", "Fullypaid Report", "UnPaid Report"};
    for (int t = 1; t <= 4; ++t)
        c.add(withForm(entry(5, t, underCaptions[t - 1], "Under.rpt", true, A), "under"));
    // The form keeps this catch-all to types below 1. Types 15 to 20 and those above 21 get the
    // form "plain" from the preparation, so they do not land on this entry.
    c.add(withForm(entry(5, kAnyType, "", "Under.rpt", true, A), "under"));
    c.add(entry(5, 5, "Aging Report", "AgingReportByRange.rpt", true, B));
    c.add(entry(5, 6, "Denied Claims", "PaymentDenied.rpt", true, C));
    c.add(entry(5, 7, "Refunded Claims", "PaymentRefund.rpt", true, D));
    c.add(entry(5, 8, "", "PaymentDeniedAll.rpt", true, C));
    // Both entries of type 9 have the same parameters; only the form set from Agency decides
    // between them.
    c.add(withForm(entry(5, 9, "", "ReceivableTotal_ALL.rpt", true, E), "all"));
    c.add(withForm(entry(5, 9, "", "ReceivableTotal.rpt", true, E), "one"));
    c.add(entry(5, 10, "General Ledger", "General_Ledger.rpt", false, F));
    // Types 11 and 14 each have a per-doctor and a totals file, chosen by Category: "1" gives
    // "perdoctor", anything else gives "totals". Type 14 uses the Hemo files with the same
    // parameters.
    ReportEntry perDoctor = withForm(entry(5, 11, "", "DoctorsReceivable_PerDoctor.rpt", true, G), "perdoctor");
    perDoctor.groupTreeHidden = true;
    c.add(perDoctor);
    ReportEntry doctors = withForm(entry(5, 11, "", "DoctorsReceivable.rpt", true, G), "totals");
    doctors.groupTreeHidden = true;
    c.add(doctors);
    // Uses the same file as code 13 but without the hospital texts, so a change to
    // PaymentSummary.rpt touches both codes.
    c.add(entry(5, 12, "", "PaymentSummary.rpt", false, H));
    c.add(entry(5, 13, "Monthly Summary Report Philhealth", "MedicareReportMonthlySummary.rpt", true, F));
    perDoctor = withForm(entry(5, 14, "", "DoctorsReceivable_PerDoctorHemo.rpt", true, G), "perdoctor");
    // Set again because the assignment above replaced the whole entry with a fresh one; the flag
    // given to the type 11 entry is gone by now.
    perDoctor.groupTreeHidden = true;
    c.add(perDoctor);
    doctors = withForm(entry(5, 14, "", "DoctorsReceivableHemo.rpt", true, G), "totals");
    doctors.groupTreeHidden = true;
    c.add(doctors);
    // The highest variant of code 5. It reaches this entry with the form "plain", as types 5 to 8,
    // 10, 12 and 13 do.
    c.add(entry(5, 21, "Medicare Receivable", "Dailymedicarereceivable.rpt", true, I));
}

// --- codes 6 to 8 --------------------------------------------------------------------------

// The claim-form texts of code 8 at TWQ: a date the procedure leaves empty prints blank.
QString dateTimeText(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    // Both tests are needed: an unreadable value is invalid, while the database's unset date is a
    // valid date and would otherwise be printed. Two in the afternoon on 7 March 2021 becomes
    // "03/07/2021 02:00 pm".
    if (!dt.isValid() || dt.date() == db::unsetDate())
        return {};
    return dt.toString(QStringLiteral("MM/dd/yyyy hh:mm ap"));
}

void addCodes6To8(ReportCatalogue &c)
{
    // The month goes out as the request's text, and the user is the active user's employee code,
    // not the request's UserID.
    const QVector<ParameterValue> code6 = {value("@USERID", employeeCodeValue()), text("MONTH", &ReportRequest::Month)};
    c.add(entry(6, 1, "LogBook (First Part)", "LogBook.rpt", true, code6));
    c.add(entry(6, kAnyType, "LogBook (Second Part)", "LogBook2.rpt", true, code6));

    // STARTCOUNT is the number itself, without the subtraction code 34 makes: a StartCount of "25"
    // is sent as 25.
    const QVector<ParameterValue> code7 = {value("USERID", employeeCodeValue()), value("STARTCOUNT", leadingNumber(&ReportRequest::StartCount)),
                                           text("ENTER MONTH & YEAR", &ReportRequest::Month), startDate("STARTDATE"), endDate("ENDDATE")};
    c.add(entry(7, 1, "Laboratory Logbook", "LabLogBook.rpt", true, code7));
    c.add(entry(7, 2, "X-Ray Logbook", "XrayLogBook.rpt", true, code7));
    c.add(entry(7, kAnyType, "Operating Room Logbook", "ORLogBook.rpt", true, code7));

    // Code 8: at TWQ the confinement texts come from the claim's admission first.
    c.setPreparation(8, [](R r, LoadState &state, db::Connection &connection) {
        // This site test pairs with the atSites conditions on the entry's parameters. If a site is
        // added to one, it needs adding to the other, or the parameters go out without the
        // admission's data.
        if (shared::hospital().ClientName != QLatin1String("TWQ"))
            return;
        // The claim number is trimmed for this lookup, while the report's own @STRIDNUM and IDNUM
        // get it as the request holds it.
        const db::Recordset rs = connection.call(QStringLiteral("Medicare..MedicRep_AddInfo_Part34"), {r.IdNum.trimmed()});
        // A claim without a row is no error: the four texts stay as the state began, and the
        // report still opens.
        if (rs.isEmpty())
            return;
        state.confinement = rs.text("Confinement");
        state.accountNumber = rs.text("AccountNumber");
        state.admissionTime = dateTimeText(rs.value("AdmDate"));
        state.dischargeTime = dateTimeText(rs.value("DCRDate"));
    });
    const QStringList twq = {QStringLiteral("TWQ")};
    // Outside TWQ only the first four parameters apply. At TWQ eight more join them: four straight
    // from the request and four from the state the preparation filled, so that preparation has to
    // run before the parameters are read.
    ReportEntry old = entry(8, kAnyType, "Form 3 and 4 (Old Format)", "Part3And4_Old.rpt", true,
                            {text("@STRIDNUM", &ReportRequest::IdNum), text("@STRUSERID", &ReportRequest::UserID), text("PATIENTNAME", &ReportRequest::PatientName),
                             text("IDNUM", &ReportRequest::IdNum), atSites(text("HOSPNUMBER", &ReportRequest::HospNum), twq),
                             atSites(text("ROOMID", &ReportRequest::RoomID), twq),
                             atSites(fromState("ACCOUNTNUM", [](R, const LoadState &s) { return QVariant(s.accountNumber); }), twq),
                             atSites(fromState("CONFINEMENT", [](R, const LoadState &s) { return QVariant(s.confinement); }), twq),
                             atSites(fromState("ADMDATE", [](R, const LoadState &s) { return QVariant(s.admissionTime); }), twq),
                             atSites(fromState("DCRDATE", [](R, const LoadState &s) { return QVariant(s.dischargeTime); }), twq),
                             atSites(text("TOTALDEDUCTION", &ReportRequest::TotalDeduction), twq), atSites(text("TOTALPF", &ReportRequest::TotalPF), twq)});
    c.add(old);
}

// --- codes 9 to 13 -------------------------------------------------------------------------

void addCodes9To13(ReportCatalogue &c)
{
    c.add(entry(9, kAnyType, "PHILHEALTH Aging Report", "AgingReportAllByRange.rpt", true, {startDate(), endDate()}));

    // The year is sent as a 16-bit integer. fromValue keeps that type in the QVariant, where the
    // plain constructor would widen it to int. Years up to 32767 fit.
    const ParameterValue year = value("@INTYEAR", [](R r) { return QVariant::fromValue(qint16(r.YearNumber)); });
    // Each file is paired with its own variant number because the numbers are not consecutive: 3
    // follows 1. A position in the array could not stand in for the type.
    const std::pair<int, const char *> yearly[] = {{1, "AgingReportAllByYear.rpt"},
                                                   {3, "AgingReportAllByYearGrouped.rpt"},
                                                   {4, "AgingReportAllByYearGroupedSummary.rpt"},
                                                   {5, "AgingReportAllByTransYear.rpt"},
                                                   {6, "AgingRepAllByTransYearGrouped.rpt"},
                                                   {7, "AgingRepAllByTransYearGroupedSummary.rpt"}};
    for (const auto &[type, file] : yearly)
        c.add(entry(10, type, "", file, true, {year}));

    // Code 11 is the yearly aging for one member type: the same year parameter as code 10, with
    // MedicType added.
    const QVector<ParameterValue> code11 = {text("@STRMEMBERTYPE", &ReportRequest::MedicType), year};
    c.add(entry(11, 1, "", "AgingReportByYearORIG.rpt", true, code11));
    c.add(entry(11, kAnyType, "", "AgingReportByTransYear.rpt", true, code11));

    // USERID here is the user named in the request, which need not be the one signed in.
    c.add(entry(12, kAnyType, "Daily Medicare Deductions", "DailyMedicareActual.rpt", true,
                {text("USERID", &ReportRequest::UserID), startDate("STARTDATE"), endDate("ENDDATE")}));
    // The windows that ask for code 13 set neither MedicType nor Agency: each request starts
    // from empty request values, so these are empty rather than left from an earlier request.
    c.add(entry(13, kAnyType, "Payment Summary", "PaymentSummary.rpt", true,
                {startDate(), endDate(), text("@MEMBERTYPE", &ReportRequest::MedicType), text("MEMBERTITLE", &ReportRequest::Agency)}));
}

// --- codes 14 and 15 -----------------------------------------------------------------------

// The front portion's start date: the window writes "yyyy/mm/dd"; other forms the program
// writes are read too, but never by the locale. A text that is no date stops the load, naming it.
QVariant mandatoryStartDate(R r)
{
    // Only the trimmed copy is parsed; the error message below quotes the text as it came.
    const QString t = r.StartDate.trimmed();
    // The first format that yields a real date wins. "2024/3/5" fails the first and matches the
    // second; "03/04/2024" is read month first, as 4 March. Where a slashed text starts with the
    // day, it is misread or refused, so callers must put the year or the month first.
    for (const char *f : {"yyyy/MM/dd", "yyyy/M/d", "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return QVariant(d);
    }
    // An empty start date ends here too. The throw happens while the value of @STARTDATE is being
    // worked out, since this function is that parameter's value.
    throw report::Error(QStringLiteral("The start date \"%1\" of the mandatory monthly report is not a date (yyyy/mm/dd).").arg(r.StartDate));
}

QVariant hospitalCategory()
{
    const QString category = suite::ClaimLib().Hospital.Category();
    // Compares the whole text, so "3" becomes "Level 3", while "03" or "3 " matches nothing and
    // falls through to the empty value.
    for (const char *digit : {"1", "2", "3", "4"})
        if (category == QLatin1String(digit))
            return QVariant(QStringLiteral("Level ") + QLatin1String(digit));
    return {}; // any other category leaves the parameter unfilled
}

void addCodes14And15(ReportCatalogue &c)
{
    // Turns a getter of the hospital profile into a state function. The profile is read when the
    // parameter is filled, so edits made after registration appear in the next report. The state
    // argument is ignored.
    auto profile = [](QString (suite::HospitalProfile::*member)() const) {
        return [member](R, const LoadState &) { return QVariant((suite::ClaimLib().Hospital.*member)()); };
    };
    // Values come from four places: the request (start date, month), the active user's code
    // (encoder), the shared settings (region, authorized beds) and the suite's profile and
    // signatory. No preparation is needed, even for those built with fromState.
    const QVector<ParameterValue> front = {
        value("@STARTDATE", &mandatoryStartDate),
        value("ENCODER", [](R) { return QVariant(shared::GetUserName(employeeCode())); }),
        fromState("SIGNATORY", [](R, const LoadState &) { return QVariant(suite::ClaimLib().Signatory.Name().toUpper()); }),
        text("MONTH", &ReportRequest::Month),
        fromState("ACCREDITATIONNO", profile(&suite::HospitalProfile::AccreditationNumber)),
        fromState("HOSPITALNAME", profile(&suite::HospitalProfile::HospitalName)),
        fromState("STREET", profile(&suite::HospitalProfile::Street)),
        fromState("BARANGAY", profile(&suite::HospitalProfile::Barangay)),
        fromState("MUNICIPALITY", profile(&suite::HospitalProfile::Municipality)),
        fromState("PROVINCE", profile(&suite::HospitalProfile::Province)),
        fromState("ZIPCODE", profile(&suite::HospitalProfile::ZipCode)),
        value("REGION", [](R) { return QVariant(shared::GetRegion()); }),
        fromState("CATEGORY", [](R, const LoadState &) { return hospitalCategory(); }),
        value("DOHAUTHORIZEDBEDS", [](R) { return QVariant(shared::GetAuthorizedBeds()); }),
        fromState("PHICACCREDITEDBEDS", profile(&suite::HospitalProfile::AccreditedBeds)),
    };
    const char *caption14 = "Mandatory Monthly Hospital Report (Front Portion)";
    // SAWLU has a front portion with the same file name and parameters, but taken from the site's
    // folder. The general entry below leaves site and folder at their defaults.
    ReportEntry sawlu14 = entry(14, kAnyType, caption14, "MandatoryReportNewFrontNew.rpt", true, front);
    sawlu14.site = QStringLiteral("SAWLU");
    sawlu14.folder = ReportFolder::Site;
    c.add(sawlu14);
    c.add(entry(14, kAnyType, caption14, "MandatoryReportNewFrontNew.rpt", true, front));

    // Shared by all seven subreports of the back portion, so they cover the same period as the
    // main report.
    const QVector<ParameterValue> dates = {startDate(), endDate()};
    // Builds the back portion with only the third subreport left open: drugs for SAWLU, surgical
    // sterilization for the general entry. The lambda captures by reference, which holds because
    // it is used only inside this function.
    auto back = [&](const char *slot3) {
        ReportEntry e = entry(15, kAnyType, "Mandatory Monthly Hospital Report (Back Portion)", "MandatoryReportBackNEW.rpt", true,
                              {startDate(), endDate(), text("ADMINISTRATOR", &ReportRequest::Title)});
        const char *names[] = {"Top10CausesofConfinemet.rpt", "Top10Procedures.rpt", slot3, "ObstetricalProcedure.rpt",
                               "CeasarianSection.rpt", "MortalityCensus.rpt", "Top5Referrals.rpt"};
        // Slots count from 1 and the array from 0, so slot 1 is names[0] and slot 7 is names[6]. A
        // new subreport needs both its name and a higher loop limit.
        for (int slot = 1; slot <= 7; ++slot)
            e.subreports.append({slot, QString::fromLatin1(names[slot - 1]), dates});
        e.groupTreeHidden = true;
        return e;
    };
    ReportEntry sawlu15 = back("Top5Drugs.rpt");
    sawlu15.site = QStringLiteral("SAWLU");
    sawlu15.folder = ReportFolder::Site;
    c.add(sawlu15);
    c.add(back("SurgicalSterilization.rpt"));
}

// --- codes 16 to 22 ------------------------------------------------------------------------

void addCodes16To22(ReportCatalogue &c)
{
    // Codes 16 and 19 show the same list under one caption; the file is what sets them apart.
    const char *patients = "Patient with Medicare Claims (Daily Discharges)";
    c.add(entry(16, kAnyType, patients, "ReportPHICPatientsWithClaims.rpt", true, {startDate(), endDate()}));
    c.add(entry(19, kAnyType, patients, "ReportPHICPatientsWithClaims_Formated.rpt", true, {startDate(), endDate()}));

    // CompanyID is sent under the name passed in: as @ACCOUNTNUM for the company reports of code
    // 17, and as @HOSPNUM for the personal ones of code 18. The window has to put the matching
    // number there.
    auto refundables = [](const char *key) {
        return QVector<ParameterValue>{startDate(),
                                       endDate(),
                                       text(key, &ReportRequest::CompanyID),
                                       text("COMPANY", &ReportRequest::Company),
                                       text("PREPAREDBY", &ReportRequest::PrepareBy),
                                       text("CHECKEDBY", &ReportRequest::CheckedBy)};
    };
    // Variant 1 opens the plain list and every other variant the refunded one; code 18 follows the
    // same split.
    c.add(entry(17, 1, "Refundable Per Company", "ReportRefundablePerCompany.rpt", true, refundables("@ACCOUNTNUM")));
    c.add(entry(17, kAnyType, "Refundable Per Company", "ReportRefundablePerCompanyRefunded.rpt", true, refundables("@ACCOUNTNUM")));
    c.add(entry(18, 1, "Refundable Personal", "ReportRefundablePersonal.rpt", true, refundables("@HOSPNUM")));
    c.add(entry(18, kAnyType, "Refundable Personal", "ReportRefundablePersonalRefunded.rpt", true, refundables("@HOSPNUM")));

    // The preparer here is the active user, while codes 17 and 18 print the PrepareBy text of the
    // request.
    c.add(entry(20, kAnyType, "DOH REPORT", "MedicareYearlyClassification.rpt", true, {startDate(), endDate(), value("PREPAREDBY", employeeNameValue())}));

    // Code 21: the footer dialog first, then the claim's statement row; without a row there is
    // no report (the error names the code, variant and claim).
    c.setPreparation(21, [](R r, LoadState &state, db::Connection &connection) {
        state.databaseName = QStringLiteral("BILLING");
        // Comes before the row is looked up, so the footer is asked for even when the claim then
        // turns out to have no statement row.
        state.footer = askSOAFooter(r.IdNum, connection);
        const db::Recordset rs = connection.call(QStringLiteral("Medicare..Medic_GetPatientInfoForSOA"), {r.IdNum});
        if (rs.isEmpty())
            throw noReportFor(r);
        // Column names are stored in upper case so that the lookups do not depend on how the
        // procedure spells them: "RoomRate" is kept as "ROOMRATE".
        for (const QString &column : rs.fieldNames())
            state.row.insert(column.toUpper(), db::valueText(rs.value(column)));
        // Kept separately for the two subreports, which read it from here; the main report reads
        // the same column through the row.
        state.accountNumber = rs.text("AccountNum");
        // Must match the form given to the three statement entries below.
        state.form = QStringLiteral("statement");
    });
    // Upper-cases the name the same way the preparation does, once, at registration. A column the
    // row does not have gives empty text, not an error.
    auto column = [](const char *name) {
        const QString key = QString::fromLatin1(name).toUpper();
        return [key](R, const LoadState &s) { return QVariant(s.row.value(key).toString()); };
    };
    // The claim number and the account number each go out twice, with and without the @. Dates,
    // times and the room rate are sent as texts from the row, not as typed values.
    const QVector<ParameterValue> code21 = {
        text("@IDNUM", &ReportRequest::IdNum),
        fromState("@ACCOUNTNUM", column("AccountNum")),
        text("IDNUM", &ReportRequest::IdNum),
        fromState("ACCOUNTNUM", column("AccountNum")),
        fromState("HOSPADD", column("HospAdd")),
        fromState("PXNAME", column("PatientName")),
        fromState("ADDRESS", column("Address")),
        fromState("COMPANY", column("Company")),
        fromState("HOSPNUM", column("HospNum")),
        fromState("ADMDATE", column("AdmDate")),
        fromState("DCRDATE", column("DCRDate")),
        fromState("ROOM", column("Room")),
        fromState("RATE", column("RoomRate")),
        fromState("ADMTIME", column("AdmTIME")),
        fromState("DCRTIME", column("DcrTIME")),
        value("USERNAME", employeeNameValue()),
        fromState("FOOTER", [](R, const LoadState &s) { return QVariant(s.footer); }),
        fromState("BILLNGDATE", column("BillingDate")),
        fromState("BILLINGTIME", column("BillingTime")),
    };
    const QVector<ParameterValue> slotValues = {text("@IDNUM", &ReportRequest::IdNum), fromState("@ACCOUNTNUM", [](R, const LoadState &s) {
                                               return QVariant(s.accountNumber);
                                           })};
    // Variant 1 is the summarized statement, 2 the departmental one, and any other type opens the
    // Medicare statement. Parameters, subreports and database are the same for all three.
    const std::pair<int, const char *> statements[] = {{1, "SOACompleteSummarized.rpt"}, {2, "SOA_CompleteDepartmental.rpt"}, {kAnyType, "SOACompleteMedicare.rpt"}};
    for (const auto &[type, file] : statements) {
        ReportEntry e = withForm(entry(21, type, "Statement of Account Patients Ledger", file, true, code21), "statement");
        // Both subreports get the claim and account numbers of the main report, so they describe
        // the same statement.
        e.subreports = {{1, QStringLiteral("HospitalBill"), slotValues}, {2, QStringLiteral("MedicalFee"), slotValues}};
        e.databaseName = QStringLiteral("BILLING");
        c.add(e);
    }

    // The request fields appear under other names here: CompanyID as @ACCOUNTNUM, PrepareBy as
    // USER and CheckedBy as COLLECTIONOFFICER.
    c.add(entry(22, kAnyType, "PHIC UNDERPAYMENT", "UnpaidPHICUnderPayment.rpt", true,
                {text("@ACCOUNTNUM", &ReportRequest::CompanyID), startDate(), endDate(), value("ADDRESS", hospitalAddress()),
                 text("COMPANYNAME", &ReportRequest::Company), text("USER", &ReportRequest::PrepareBy), text("COLLECTIONOFFICER", &ReportRequest::CheckedBy)}));
}

// --- codes 25 to 36 ------------------------------------------------------------------------

// The logbook statement of codes 25 and 26: the user's logbook rows of the period, with the
// dates and the employee code bound as values.
void runLogBook(R r, db::Connection &connection)
{
    // The recordset is not used; the call is made for what the procedure does in the database. The
    // three values are passed by position: first day, last day, employee code. With no active user
    // the code is empty text.
    connection.call(QStringLiteral("MedicRep_LogBook"), {r.StartDate, r.EndDate, employeeCode()});
}

void addCodes25To36(ReportCatalogue &c)
{
    c.setPreparation(25, [](R r, LoadState &, db::Connection &connection) {
        const QString site = shared::hospital().ClientName;
        // Needs both conditions: type 1 and one of the three sites. The second part of the
        // logbook, any other type, is opened without this call.
        if (r.ReportType == 1 && (site == QLatin1String("WIB") || site == QLatin1String("TWQ") || site == QLatin1String("ZELQA")))
            runLogBook(r, connection);
    });
    // Not the same sites as in the preparation above. ZELQA makes the call but takes the @ dates,
    // and QELT takes the plain dates without the call, so the two lists have to be kept
    // separately.
    const QStringList plainDates = {QStringLiteral("TWQ"), QStringLiteral("WIB"), QStringLiteral("QELT")};
    // The opposite of atSites over the same list, so a site gets exactly one pair of dates: WIB
    // gets STARTDATE and ENDDATE, while QJ gets @STARTDATE and @ENDDATE.
    auto exceptPlain = [plainDates](ParameterValue p) {
        p.applies = [plainDates] { return !plainDates.contains(shared::hospital().ClientName); };
        return p;
    };
    const QVector<ParameterValue> code25 = {value("@USERID", employeeCodeValue()),
                                            value("STARTCOUNT", leadingNumber(&ReportRequest::StartCount)),
                                            atSites(startDate("STARTDATE"), plainDates),
                                            atSites(endDate("ENDDATE"), plainDates),
                                            exceptPlain(startDate()),
                                            exceptPlain(endDate())};
    // Shares LogBook.rpt with code 6, which passes a month instead of a period and sets the
    // hospital texts.
    c.add(entry(25, 1, "LogBook (First Part)", "LogBook.rpt", false, code25));
    c.add(entry(25, kAnyType, "LogBook (Second Part)", "LogBook2.rpt", false, code25));

    c.setPreparation(26, [](R r, LoadState &, db::Connection &connection) {
        // Unlike code 25, this looks at the site alone, so the call is made for any variant at
        // WIB.
        if (shared::hospital().ClientName == QLatin1String("WIB"))
            runLogBook(r, connection);
    });
    const QStringList wib = {QStringLiteral("WIB")};
    // Three parameters exist at WIB only: the user, the signatory and CURRENTDISCH, which is a
    // constant 0 and is not read from the request.
    c.add(entry(26, kAnyType, "Summary LogBook", "Summary_LogBook.rpt", false,
                {value("STARTCOUNT", leadingNumber(&ReportRequest::StartCount)), startDate(), endDate(),
                 value("PREVIOUSMONTH", [](R r) { return QVariant(r.PreviousMonth); }), atSites(value("@USERID", employeeCodeValue()), wib),
                 atSites(text("SIGNATORY", &ReportRequest::Signatory), wib), atSites(value("CURRENTDISCH", [](R) { return QVariant(0); }), wib)}));

    c.add(entry(28, kAnyType, "Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealth.rpt", true, {startDate(), endDate()}));

    // The user and both dates go out twice, under prefixed and plain names; the summary list below
    // has the plain ones alone.
    const QVector<ParameterValue> code29 = {text("@STRUSERID", &ReportRequest::UserID), text("@STRSTARTDATE", &ReportRequest::StartDate),
                                            text("@STRENDDATE", &ReportRequest::EndDate), text("USERID", &ReportRequest::UserID),
                                            startDate("STARTDATE"),  endDate("ENDDATE")};
    // Types 1, 3 and 4 open the detailed report, and 2, 5 and 6 the summary. Code 29 has no
    // catch-all entry, so a new type must be added to one of the two loops.
    for (int type : {1, 3, 4})
        c.add(entry(29, type, "Medicare Deductions-Claims Report", "DailyMedicare.rpt", false, code29));
    const QVector<ParameterValue> summary29 = {text("USERID", &ReportRequest::UserID), startDate("STARTDATE"), endDate("ENDDATE")};
    for (int type : {2, 5, 6})
        c.add(entry(29, type, "Medicare Deductions-Claims Report", "Summary_DailyMedicare.rpt", false, summary29));

    c.add(entry(30, kAnyType, "LIST OF HOSPITAL CONSULTANTS", "ListOfHospiltalConsultants.rpt", true, {}));
    // CompanyID carries the doctor's number here, as it does for the doctors' receivables of code
    // 5.
    c.add(entry(31, kAnyType, "Doctors Patient With Philhealth", "DoctorsPatientWithPhilhealthPerDoctor.rpt", true,
                {startDate(), endDate(), text("@DOCTORID", &ReportRequest::CompanyID)}));

    ReportEntry licensing = entry(32, kAnyType, "PHIC Licensing Report", "PHICLicensingReport.rpt", true,
                                  {startDate(), endDate(), value("PREPAREDBY", employeeNameValue())});
    // The subreport gets the period again as parameters of its own; the preparer's name goes to
    // the main report only.
    licensing.subreports = {{1, QStringLiteral("LicensingServices"), {startDate(), endDate()}}};
    c.add(licensing);

    c.add(entry(33, kAnyType, "PHIC Payment Summary", "ReportPHICPaymentSummary.rpt", true, {startDate(), endDate()}));

    // Code 34: the log-on database is "REPORTS" but for the daily admission logbook.
    c.setPreparation(34, [](R r, LoadState &state, db::Connection &) { state.databaseName = r.ReportType == 3 ? QStringLiteral("MEDICARE") : QStringLiteral("REPORTS"); });
    // Page and case starts are sent one lower than typed: a PageCount of "41" goes out as 40.
    const QVector<ParameterValue> code34 = {startDate(), endDate(), value("PAGESTART", leadingNumber(&ReportRequest::PageCount, 1)),
                                            value("CASESTART", leadingNumber(&ReportRequest::StartCount, 1))};
    const QVector<ParameterValue> code34Dates = {startDate(), endDate()};
    ReportEntry admission = entry(34, 1, "Admission Logbook", "PHICLogbook_Admission.rpt", true, code34Dates);
    // Has to agree with the database name the preparation sets for this type; change the two
    // together.
    admission.databaseName = QStringLiteral("REPORTS");
    c.add(admission);
    ReportEntry er = entry(34, 2, "Emergency Room Logbook", "PHICLogbook_EmergencyRoom.rpt", true, code34Dates);
    er.databaseName = QStringLiteral("REPORTS");
    c.add(er);
    // The only variant that takes the page and case starts, and the only one on MEDICARE. The
    // other two pass just the dates.
    ReportEntry daily = entry(34, 3, "Admission Logbook", "DailyAdmissionLogbook.rpt", true, code34);
    daily.databaseName = QStringLiteral("MEDICARE");
    c.add(daily);

    // The holder is read when each parameter is filled, so the summary must be complete before
    // code 35 is loaded. None of these values comes from the request.
    auto summary = [](const char *name, QString MonthlySummary::*member) {
        return value(name, [member](R) { return QVariant(clsSummary().*member); });
    };
    c.add(entry(35, kAnyType, "Summary of Activities for the Month", "SummaryOfActivitiesForTheMonth.rpt", true,
                {summary("MONTH", &MonthlySummary::Month), summary("PREVMONTH", &MonthlySummary::PrevMonth), summary("ADMITTED", &MonthlySummary::Admitted),
                 summary("NHIP", &MonthlySummary::NHIP), summary("DISCHARGED", &MonthlySummary::Discharged),
                 summary("REMAINING", &MonthlySummary::Remaining), summary("DIRECTOR", &MonthlySummary::Director),
                 summary("TOTALDISCHARGES", &MonthlySummary::TotalDischarges)}));

    c.add(entry(36, kAnyType, "PHILHEALTH QUALITY OBJECTIVE REPORT", "rptQualityObjective.rpt", true, {startDate(), endDate()}));
}

} // namespace

MonthlySummary &clsSummary()
{
    // Created on the first call and kept until the program ends. Callers share this one object and
    // may change it, so figures from an earlier summary stay until they are overwritten.
    static MonthlySummary holder;
    return holder;
}

namespace {
// Not owned here: nothing in this code deletes it. Whoever sets a prompt must keep it alive while
// it is set, or pass null before destroying it.
SOAFooterPrompt *g_footerPrompt = nullptr;
}

SOAFooterPrompt *soaFooterPrompt() { return g_footerPrompt; }
void setSOAFooterPrompt(SOAFooterPrompt *prompt) { g_footerPrompt = prompt; }

QString askSOAFooter(const QString &idNum, db::Connection &connection)
{
    // With a prompt set, its answer is the footer and the connection is not used. Without one, the
    // footer stored for the claim is read, with the claim number bound as a value and not built
    // into the SQL text.
    if (g_footerPrompt)
        return g_footerPrompt->askFooter(idNum);
    return connection.open(QStringLiteral("SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum}).text("SOAFooter");
}

void addPeriodReportCodes(ReportCatalogue &c)
{
    // Each helper registers its own codes and none relies on another having run. Codes 23, 24 and
    // 27, which fall inside the range, are registered by addPaymentReportCodes.
    addCode5(c);
    addCodes6To8(c);
    addCodes9To13(c);
    addCodes14And15(c);
    addCodes16To22(c);
    addCodes25To36(c);
}

} // namespace reports
