// Report codes of the claim forms of the all-case-rate era: claim form 3 (64), Parts 3 and 4
// (72, 73, 74, 78), the claim signature form (85, 86), the course in the ward (89), claim form 4
// (90), claim form 1 (91) and the patient's activity log (93).
#include "platform/db/Connection.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDate>

namespace reports {

namespace {

ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
// Returns a function, not a value: the claim number is read from the request passed in when the
// parameter is evaluated, so one catalogue entry serves every request.
RequestValue idNum() { return [](const ReportRequest &r) { return QVariant(r.IdNum); }; }
RequestValue userId() { return [](const ReportRequest &r) { return QVariant(r.UserID); }; }

// Has the database write the form's doctor rows for this claim and user. Codes 73 and 78 reach it
// after their date check, code 86 directly.
void insertDoctorRows(const ReportRequest &r, db::Connection &c)
{
    c.call(QStringLiteral("Medicare..Medic_InsertDocDumpTable"), {r.IdNum, r.UserID});
}

// Codes 73 and 78: the claim must have been admitted on or after the all-case-rate forms'
// date; only then are the doctor rows of the form written.
void prepareAllCaseRateParts(const ReportRequest &r, LoadState &, db::Connection &c)
{
    // The admission arrives as text and must read month first: 03/05/2014 is 5 March. An empty
    // text and one in another format both give an invalid date and end in the error below.
    const QString admission = viewerServices().GetAdmissionDate(r.IdNum);
    const QDate admitted = QDate::fromString(admission, QStringLiteral("MM/dd/yyyy"));
    if (!admitted.isValid())
        throw db::Error(QStringLiteral("Claim %1 has no admission date: Form 3 and 4 cannot be printed.").arg(r.IdNum.trimmed()));
    // This is the all-case-rate date, a different setting from the FormsImplementationDate that
    // the claim-form parameters use. If it is not set there is no lower limit, and an admission on
    // the very day is accepted.
    const QDate from = shared::hospital().ACRFormsImplementationDate.date();
    if (from.isValid() && admitted < from)
        throw db::Error(QStringLiteral("Claim %1 was admitted before the all-case-rate forms (%2): Form 3 and 4 is not printed.")
                            .arg(r.IdNum.trimmed(), from.toString(QStringLiteral("MM/dd/yyyy"))));
    // Kept last, so that a refused claim has no doctor rows written for it.
    insertDoctorRows(r, c);
}

// Gathers the arguments into one entry. Fields without an argument here, such as the form text and
// the subreports, keep the defaults of ReportEntry.
ReportEntry form(int code, int reportType, const char *caption, ReportFolder folder, const char *file, bool hospitalTexts,
                 QVector<ParameterValue> parameters, ClaimFormParameters claimForm)
{
    ReportEntry e;
    e.code = code;
    e.reportType = reportType;
    e.caption = QString::fromLatin1(caption);
    e.folder = folder;
    e.file = QString::fromLatin1(file);
    e.hospitalTexts = hospitalTexts;
    e.parameters = std::move(parameters);
    e.claimForm = claimForm;
    return e;
}

} // namespace

void addAllCaseRateFormCodes(ReportCatalogue &c)
{
    const auto common = ReportFolder::Common, site = ReportFolder::Site;
    const auto none = ClaimFormParameters::None, positions = ClaimFormParameters::Positions;

    // Code 64: claim form 3, front, back and the package layouts.
    const std::pair<int, const char *> form3[] = {{1, "NewClaimForm3_Front.rpt"}, {3, "NewClaimForm3MCP.rpt"}, {4, "NewClaimForm3NonMCP.rpt"},
                                                 {6, "NewClaimForm3PCR_2013.rpt"}, {7, "NewClaimForm3MCP_2013.rpt"},
                                                 {kAnyType, "NewClaimForm3_Back.rpt"}};
    // Types 2 and 5 have no row of their own, so they fall to the kAnyType row, the back page,
    // like any other unlisted type.
    for (const auto &[type, file] : form3)
        c.add(form(64, type, "Claim Form 3", common, file, false, {param("@IDNUM", idNum())}, none));

    // Both parameters are supplied here from the request, so no claim-form set is asked for.
    c.add(form(72, kAnyType, "Form 3 and 4 New Born", common, "Part3And4NewBorn.rpt", true,
               {param("PATIENTNAME", [](const ReportRequest &r) { return QVariant(r.PatientName); }), param("IDNUM", idNum())}, none));

    // Carries no parameters of its own and relies on the Positions set for the claim number and
    // the doctors' positions.
    c.add(form(73, kAnyType, "Form 3 and 4", site, "Part3And4ACR.rpt", false, {}, positions));
    // A preparation is attached to a code, not to an entry, so codes 73 and 78 each need their own
    // call although they share the function.
    c.setPreparation(73, prepareAllCaseRateParts);
    // The blank form takes no claim values and has no preparation, so it prints without an
    // admission check and without doctor rows.
    c.add(form(74, kAnyType, "Form 3 and 4", site, "Part3And4ACR_Blank.rpt", false, {}, none));
    c.add(form(78, kAnyType, "Form 3 and 4", site, "Part3And4ACRPreprinted.rpt", false, {}, positions));
    c.setPreparation(78, prepareAllCaseRateParts);

    // Uses the Positions set like code 86, but no preparation is attached here, so printing it
    // writes no doctor rows.
    c.add(form(85, kAnyType, "Claim Signature Form", common, "CSFPartIVandV.rpt", false, {}, positions));

    // Code 86: five signature form layouts; the doctor rows are written once the variant is known.
    const QVector<ParameterValue> signature = {
        param("@IDNUM", idNum()),
        param("@SIGNATORYID", [](const ReportRequest &r) { return QVariant(r.SignatoryID); }),
        param("@DOCPOSITION1", [](const ReportRequest &r) { return QVariant::fromValue(qint16(r.DocCount1)); }),
        param("@DOCPOSITION2", [](const ReportRequest &r) { return QVariant::fromValue(qint16(r.DocCount2)); }),
        param("@DOCPOSITION3", [](const ReportRequest &r) { return QVariant::fromValue(qint16(r.DocCount3)); }),
        param("@USERID", userId())};
    // The place in this list is the report type: type 1 is row 0, the blank form, and type 5 is
    // row 4, the complete pre-printed one. Reordering rows changes what a type prints, and a new
    // row also needs the loop bound below raised.
    const std::pair<const char *, const char *> csf[] = {
        {"Claim Signature Form - Blank", "CSFComplete_Blank.rpt"},
        {"Claim Signature Form - Complete", "CSFComplete.rpt"},
        {"Claim Signature Form - Pre-printed Part 1,2,3 and 5", "CSF_Prt1235Pre-printed.rpt"},
        {"Claim Signature Form - Pre-printed ICD/RVS", "CSF_ICDRVSPre-printed.rpt"},
        {"Claim Signature Form - Pre-printed Complete", "CSF_CompletePre-printed.rpt"}};
    for (int t = 1; t <= 5; ++t)
        c.add(form(86, t, csf[t - 1].first, common, csf[t - 1].second, true, signature, positions));
    // Serves all five layouts, the blank one included. Unlike codes 73 and 78 it does not look at
    // the admission date, so older claims are accepted.
    c.setPreparation(86, [](const ReportRequest &r, LoadState &, db::Connection &conn) { insertDoctorRows(r, conn); });

    // Shared by codes 89, 90 and 91; a parameter added here reaches all of their layouts.
    const QVector<ParameterValue> claimAndUser = {param("@IDNUM", idNum()), param("@USERID", userId())};
    // Registered for type 1, not for any type, so a caller has to ask for that type.
    c.add(form(89, 1, "Course In The Ward", common, "CourseInTheWard.rpt", true, claimAndUser, positions));

    // As with code 86 the row gives the type, so type 3 opens CourseInTheWard_CF4.rpt. Captions
    // may repeat, since the type tells the entries apart.
    const std::pair<const char *, const char *> form4[] = {{"Claim Form 4 - Page 1", "ClaimForm4Page1.rpt"},
                                                          {"Claim Form 4 - Page 2", "ClaimForm4Page2.rpt"},
                                                          {"Course In The Ward", "CourseInTheWard_CF4.rpt"},
                                                          {"Course In The Ward", "DrugsandMeds_CF4.rpt"}};
    for (int t = 1; t <= 4; ++t)
        c.add(form(90, t, form4[t - 1].first, common, form4[t - 1].second, true, claimAndUser, positions));

    // Template and complete form take the same values; the type decides which layout opens.
    c.add(form(91, 1, "Claim Form 1 - Template", common, "ClaimForm1ACR_Template.rpt", true, claimAndUser, positions));
    c.add(form(91, 2, "Claim Form 1 - Complete", common, "ClaimForm1ACR.rpt", true, claimAndUser, positions));

    // This layout receives the claim number under the name @STRSEARCH, so the shared
    // claim-and-user list does not fit it.
    c.add(form(93, kAnyType, "Patient Logs", common, "PatientLogs.rpt", true, {param("@STRSEARCH", idNum())}, positions));
}

} // namespace reports
