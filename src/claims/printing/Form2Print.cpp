/*
 * Fills and shows claim form 2, then prints the forms that follow it. printForm2Sheets opens the
 * claim and either hands it to the multi-sheet dialog or fills and shows one report per sheet,
 * running printAroundForm2 once after the last; printMultiSheet handles a single sheet of the
 * dialog and runs it after that sheet. A Form2Context carries fees, flags and diagnosis counts
 * from the filling steps to the follow-up forms, so a sheet must be filled before printAroundForm2
 * reads it. Doctors and claim values come from suite::ClaimLib(), which must already hold the
 * claim. Windows and several look-ups go through form2PrintSeams(), where they can be replaced.
 */
#include "claims/printing/Form2Print.h"

#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/ReprintGuard.h"
#include "claims/printing/modBarcode.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportViewer.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/lookups/Lookups.h"

#include <QApplication>
#include <QVBoxLayout>

namespace claims::printing {

namespace {

// A function-local static returned by reference: it exists from the first call on, so registering
// the command does not depend on the start-up order of other globals.
std::function<void(const QString &)> &part34Command()
{
    static std::function<void(const QString &)> command;
    return command;
}

// The lambdas read the claim library, settings and windows when they are called, not when this
// runs; only doctorSources is built here.
Form2PrintSeams defaults()
{
    Form2PrintSeams s;
    s.openClaim = [](const QString &id) { return suite::ClaimLib().Open(id); };
    s.programFolder = [] { return reports::viewerServices().programFolder(); };
    // IdNum, Index and WhatReport must be set before exec(), because the print button's handler
    // reads them at the moment of the click.
    s.showSheet = [](const std::shared_ptr<report::Report> &sheet, const QString &id, int number) {
        frmViewForm2 w(QApplication::activeWindow());
        w.WhatReport = 1;
        w.IdNum = id;
        w.Index = QString::number(number);
        w.setReport(sheet);
        w.exec();
        return w.printed();
    };
    s.showMultiSheet = [](const QString &id, int formCount, bool preprinted, bool hideDoctor) {
        frmForm2 w(QApplication::activeWindow());
        w.IdNum = id;
        w.Preprinted = preprinted;
        w.HideDoctor = hideDoctor;
        w.FormCount = formCount;
        w.exec();
    };
    // The report window is one shared instance. Assigning its whole request part replaces what an
    // earlier request left, so fields unset here fall back to their defaults.
    s.showReport = [](const reports::ReportRequest &request) {
        reports::frmView &v = reports::frmView::instance();
        static_cast<reports::ReportRequest &>(v) = request;
        v.exec();
    };
    s.trackingNumberSwitch = [] { return printTrackingNumberForm2(); };
    s.siteRules = [] { return printSiteRules(shared::hospital().ClientName); };
    // Calling an empty std::function throws, so this test makes the seam do nothing until a
    // command is registered.
    s.part34OnEntry = [](const QString &id) {
        if (part34Command())
            part34Command()(id);
    };
    // Form2Type has to be set before setReport, which takes the caption from it; WhatReport 2
    // makes the viewer create its guard with the claim-form argument false.
    s.showBlankForm = [](const std::shared_ptr<report::Report> &form) {
        frmViewForm2 w(QApplication::activeWindow());
        w.WhatReport = 2;
        w.Form2Type = 2;
        w.setReport(form);
        w.exec();
    };
    s.doctorSources = defaultForm2DoctorSources();
    return s;
}

// Text that does not match MM/dd/yyyy gives an invalid QDate, not an error; "03/05/2020" is read
// as 5 March.
QDate admissionOf(const QString &id) { return QDate::fromString(shared::GetAdmissionDate(id), QStringLiteral("MM/dd/yyyy")); }

QString signedInName()
{
    suite::UserAccount *u = suite::ActiveUser();
    return u ? u->EmployeeName() : QString();
}

} // namespace

// The object is built on first use and handed out by mutable reference, so replacing one member
// affects every later print.
Form2PrintSeams &form2PrintSeams()
{
    static Form2PrintSeams s = defaults();
    return s;
}

// Assigns into the same object, so references already held stay valid. The command given to
// setPart34OnEntryCommand is stored apart and survives the reset.
void resetForm2PrintSeams() { form2PrintSeams() = defaults(); }

void setPart34OnEntryCommand(std::function<void(const QString &idNum)> command) { part34Command() = std::move(command); }

namespace {

// The diagnosis rows of a current-era sheet.
constexpr int kDiagnosesPerSheet = 9;

// The physician, surgeon and anesthesiologist rows of doctor k; the physician's row starts the
// sheet's fee figures and flag.
void addDoctorRows(report::Report &report, Form2Context &cx, int k)
{
    const shared::HospitalSettings &s = shared::hospital();
    const Form2DoctorSources &src = form2PrintSeams().doctorSources;
    const suite::ClaimDoctors &doctors = suite::ClaimLib().Doctors;
    // The three calls work on the same cx.doctors, with the physician's row first because it
    // starts the figures the other rows share.
    addValues(report, physicianValues(cx.doctors, doctors, k, cx.idNum, cx.admission, s, cx.site, src));
    addValues(report, surgeonValues(cx.doctors, doctors, k, cx.idNum, cx.admission, s, cx.site, src));
    addValues(report, anesthesiologistValues(cx.doctors, doctors, k, cx.idNum, cx.admission, s, cx.site, src));
    // Copied after all three rows, because printAroundForm2 takes the attachment flag and the fee
    // total from the context itself.
    cx.servicesAttached = cx.doctors.servicesAttached;
    cx.totalMedicarePF = cx.doctors.totalPF;
}

void addCardiologistRow(report::Report &report, Form2Context &cx, int k)
{
    // Runs after addDoctorRows, on the figures those rows left; the flag and total are then copied
    // again so that the context matches cx.doctors after this row.
    addValues(report, cardiologistValues(cx.doctors, k, cx.idNum, cx.site, form2PrintSeams().doctorSources));
    cx.servicesAttached = cx.doctors.servicesAttached;
    cx.totalMedicarePF = cx.doctors.totalPF;
}

void addClaimValues(report::Report &report, Form2Context &cx, bool fullForm)
{
    // Besides giving the values, claimValues fills the context's diagnosis slots and totals, so
    // cx.diagnosisOffset must be settled before this call.
    addValues(report, claimValues(cx, suite::ClaimLib(), fullForm, shared::hospital(), signedInName()));
}

// The formula "{@Options}" of the middle era's files; null when the file has none.
report::FormulaFieldDefinition *optionsFormula(report::Report &report)
{
    for (report::FormulaFieldDefinition *f : report.FormulaFields())
        if (f->Name() == QLatin1String("{@Options}"))
            return f;
    // The callers treat null differently: prepareForm2Sheet leaves the switch out, while
    // prepareMultiSheet stops with an error.
    return nullptr;
}

QString switchText(bool on) { return on ? QStringLiteral("BooleanVar ShowTrackingNumber:=true") : QStringLiteral("BooleanVar ShowTrackingNumber:=false"); }

// Position 85 and the program's PTBFlag: the stored flag, or the clerk's answer when none is stored.
void settleHospitalClaim(report::Report &report, Form2Context &cx)
{
    // A true result leads to the question; otherwise shared::PTBFlag is used, and whatever is not
    // exactly "Y" becomes "N".
    if (shared::LoadClaimPTB(cx.idNum))
        cx.ptbFlag = ui::Prompt::message(QStringLiteral("Is it Hospital Claim?"), shared::dialogs::programTitle(), ui::Prompt::Icon::Question,
                                         ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes) == ui::Prompt::Answer::Yes
                         ? QStringLiteral("Y")
                         : QStringLiteral("N");
    else
        cx.ptbFlag = shared::PTBFlag == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    // Written back so that the program-wide flag agrees with the value printed at position 85,
    // also when the clerk has just answered.
    shared::PTBFlag = cx.ptbFlag;
    addValues(report, {{85, cx.ptbFlag}});
}

// Takes the folder from the seams, so a replaced program folder also applies to blank forms and
// the diagnosis re-print.
QString reportPath(const QString &file) { return form2FilePath(Form2File{file, false}, form2PrintSeams().programFolder(), shared::hospital().ClientName); }

QString errorText(const std::exception &e)
{
    // report::Error carries its text as a QString; for other exceptions the bytes of what() are
    // read as UTF-8.
    const auto *re = dynamic_cast<const report::Error *>(&e);
    return re ? re->message() : QString::fromUtf8(e.what());
}

} // namespace

// Opens a fresh report and fills it in stages: doctor rows, the era's own positions, claim values,
// then the marks that depend on print type and site. Failures leave as exceptions, which
// printForm2Sheets turns into a message, so a half-filled sheet is not shown.
std::shared_ptr<report::Report> prepareForm2Sheet(Form2Context &cx, const QString &path, int sheetNumber, int doctorIndex)
{
    auto report = report::Report::open(path);
    // Sheet 1 gets offset 0 and sheet 2 gets 9 * (2 - 1) = 9, so its first slot takes the tenth
    // diagnosis. Must stand before addClaimValues, which fills the slots.
    cx.diagnosisOffset = cx.era == Form2Era::Current ? kDiagnosesPerSheet * (sheetNumber - 1) : 0;
    addDoctorRows(*report, cx, doctorIndex);
    if (cx.era == Form2Era::Current) {
        addValues(*report, confinementValues(db::defaultConnection()->call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {cx.idNum.trimmed()})));
    } else if (cx.era == Form2Era::Middle) {
        addCardiologistRow(*report, cx, doctorIndex);
        // Positions 108 and 109 mean something else on early-era files, where they take the sheet
        // marks set further down; the era tests keep the two uses apart.
        if (cx.printType == 5 || cx.printType == 6)
            addValues(*report, {{108, true}});
        addValues(*report, {{109, modBarcode::trackingBarcodeText(shared::GetTrackingNumber(cx.idNum))}});
        // the tracking-number switch of the middle era's files
        const bool on = form2PrintSeams().trackingNumberSwitch();
        // The second SetText replaces the first unless the form is preprinted. With the switch on,
        // a plain form ends with "BooleanVar ShowTrackingNumber:=true" and a preprinted one keeps
        // the "as boolean" text.
        if (report::FormulaFieldDefinition *f = optionsFormula(*report)) {
            f->SetText(QStringLiteral("BooleanVar ShowTrackingNumber:= %1 as boolean").arg(on ? QStringLiteral("True") : QStringLiteral("False")));
            if (!cx.prePrinted)
                f->SetText(switchText(on));
        }
    }
    // Print types 3 to 8 get the positions of the full form; type 2, for example, gets only the
    // shorter set.
    addClaimValues(*report, cx, cx.printType >= 3 && cx.printType <= 8);
    if (cx.printType == 5 || cx.printType == 6)
        addValues(*report, {{84, QString()}});
    // Only these two print types can raise the hospital-claim question on a single sheet; for the
    // others this function leaves shared::PTBFlag alone.
    if (cx.printType == 3 || cx.printType == 4)
        settleHospitalClaim(*report, cx);
    if (!cx.site.noSheetNumber)
        addValues(*report, {{94, QStringLiteral("1")}});
    if (cx.site.earlyFormSheetMarks && cx.era == Form2Era::Early)
        addValues(*report, {{108, QStringLiteral("1")}, {109, QStringLiteral("1")}});
    if (cx.era == Form2Era::Current)
        report->parameterAt(196)->SetCurrentValue(QString::number(sheetNumber));
    return report;
}

// Unlike prepareForm2Sheet, the sheet number here picks the doctor, not the diagnoses: sheet 2
// prints the second doctor of each role and diagnosisOffset is left as it came. The hospital claim
// is settled whatever the print type.
std::shared_ptr<report::Report> prepareMultiSheet(Form2Context &cx, const QString &path, int sheet)
{
    auto report = report::Report::open(path);
    addDoctorRows(*report, cx, sheet);
    addClaimValues(*report, cx, true);
    if (cx.era != Form2Era::Early) {
        addCardiologistRow(*report, cx, sheet);
        addValues(*report, {{109, modBarcode::trackingBarcodeText(shared::GetTrackingNumber(cx.idNum))}});
        report::FormulaFieldDefinition *f = optionsFormula(*report);
        // The formula is required here, so a file without it ends the print before the sheet is
        // shown.
        if (!f)
            throw report::Error(QStringLiteral("%1 has no formula {@Options} for the tracking number.").arg(report->fileName()));
        f->SetText(switchText(form2PrintSeams().trackingNumberSwitch()));
    }
    settleHospitalClaim(*report, cx);
    if (!cx.site.noSheetNumber)
        addValues(*report, {{94, QString::number(sheet)}});
    if (cx.site.earlyFormSheetMarks && cx.era == Form2Era::Early)
        addValues(*report, {{108, QString::number(sheet)}, {109, QStringLiteral("1")}});
    return report;
}

// Each follow-up form has its own conditions on era, settings and site, and they appear in the
// order written. An exception from one of them goes to the caller and the forms after it are not
// printed.
void printAroundForm2(Form2Context &cx, Form2Path path, int sheet)
{
    Form2PrintSeams &seams = form2PrintSeams();
    const shared::HospitalSettings &s = shared::hospital();
    const bool single = path == Form2Path::SingleSheet;
    const QString &id = cx.idNum;
    // The last character decides: "12345" counts as in-patient, "12345B" does not. The empty test
    // comes first because back() needs at least one character.
    const bool inPatient = !id.isEmpty() && id.back().isDigit();

    // Part 3 and 4 of the claim just printed, on the entry screen's print
    if (single && cx.era == Form2Era::Current && s.isPart34onEntry && seams.part34OnEntry)
        seams.part34OnEntry(id);
    // the separate Part 4 of the older forms
    if (cx.era != Form2Era::Current && s.IsAllowSeparatePart45)
        PrintBlankForm(5);
    // Part V: the single sheet prints it for the earliest forms, the multi-sheet dialog for the later
    const bool partVEra = single ? cx.era == Form2Era::Early : cx.era != Form2Era::Early;
    if (partVEra && s.isAllowPrintPartV && !cx.site.noPartV) {
        // The question comes up only when the print is not preprinted and the id does not end in a
        // digit; preprinted wins over both other cases.
        QString variant;
        if (cx.prePrinted)
            variant = QStringLiteral("1");
        else if (inPatient)
            variant = QStringLiteral("2");
        else
            variant = ui::Prompt::message(QStringLiteral("Do you want Preprinted Part 5?"), shared::dialogs::programTitle(), ui::Prompt::Icon::Question,
                                          ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes) == ui::Prompt::Answer::Yes
                          ? QStringLiteral("4")
                          : QStringLiteral("2");
        // Title carries the hospital-claim flag, which prepareForm2Sheet settles only for print
        // types 3 and 4. TotalPF is the total the doctor rows left in the context.
        reports::ReportRequest r;
        r.MedicType = variant;
        r.Title = cx.ptbFlag;
        r.IdNum = id;
        r.TotalPF = cx.totalMedicarePF.plainText();
        if (single)
            r.TotalDeduction = cx.totalDeduction.plainText();
        r.WhatReport = 37;
        seams.showReport(r);
    }
    // the attachments
    const bool diagnosisEra = !single || cx.era != Form2Era::Current;
    // The comparison is strict: with an allowance of 4, four diagnoses print no attachment and
    // five do. A current-era single print is left out because its diagnoses are spread over
    // several sheets.
    if (diagnosisEra && s.isAllowPrintOutDiagnosis && cx.diagnosisCount > s.AllowedPrintOutDiagnosis) {
        reports::ReportRequest r;
        r.IdNum = id;
        r.WhatReport = 45;
        seams.showReport(r);
    }
    if (shared::HasOutPatientServiceDates(id)) {
        reports::ReportRequest r;
        r.IdNum = id;
        r.StartDate = shared::GetFirstOutPatientVisit(id);
        r.EndDate = shared::GetLastOutPatientDischarge(id);
        r.WhatReport = 48;
        seams.showReport(r);
    }
    if (cx.site.servicesAttachment && cx.servicesAttached) {
        reports::ReportRequest r;
        r.IdNum = id;
        r.WhatReport = 56;
        seams.showReport(r);
    }
    // Everything below belongs to sites with chargesAfterForm, so a follow-up form meant for other
    // sites has to go above this return.
    if (!cx.site.chargesAfterForm)
        return;

    // the earliest form again when its diagnoses overflow it
    if (cx.era == Form2Era::Early && cx.diagnosisCount > s.AllowedPrintOutDiagnosis) {
        // Works on a copy with the doctor figures cleared, so the re-print does not add to or
        // replace the totals of the sheet already shown. Only the hospital-claim flag is copied
        // back.
        Form2Context again = cx;
        again.hideDoctor = single ? cx.hideDoctor : false;
        again.doctors = {};
        auto report = report::Report::open(reportPath(QStringLiteral("NewClaimWithICD.rpt")));
        addDoctorRows(*report, again, 1);
        addClaimValues(*report, again, true);
        addValues(*report, {{84, QString()}});
        settleHospitalClaim(*report, again);
        cx.ptbFlag = again.ptbFlag;
        // Position 109 tells the re-print ("2") from the first form ("1"), while 108 keeps the
        // sheet number: the re-print of dialog sheet 3 gets "3" and "2".
        addValues(*report, {{108, single ? QStringLiteral("1") : QString::number(sheet)}, {109, QStringLiteral("2")}});
        seams.showSheet(report, id, sheet);
    }
    // the charges, the print mark and Part 3 and 4
    db::Connection &c = *db::defaultConnection();
    const QString claim = id.trimmed();
    // The encoder is the user recorded for the claim, not the one signed in. Both procedures and
    // the final report request get this same value, so they must not diverge.
    const QString encoder = shared::GetClaimUserID(id).trimmed();
    c.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {claim, encoder});
    c.call(inPatient ? QStringLiteral("Medicare..Medic_AutoComputeCharges") : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"), {claim, encoder});
    // A single print raises the count, with a null count taken as 0 and so becoming 1. The dialog
    // comes here after each sheet, where adding would count a three-sheet claim three times, so it
    // sets 1.
    if (single)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CountPrinting = COALESCE(CountPrinting, 0) + 1 WHERE IDNum = ?"), {claim});
    else
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {claim});
    reports::ReportRequest r;
    r.PatientName = shared::GetFullName(id);
    r.UserID = encoder;
    r.IdNum = id;
    if (shared::GetPackageID(id) == QLatin1String("4")) {
        r.WhatReport = 2;
        r.ReportType = 1;
    } else {
        r.WhatReport = 61;
    }
    seams.showReport(r);
}

// Treats cx as a template holding the claim's own values and fills each sheet from a copy. The try
// block spans the sheets and the follow-up forms, so the first failure gives one message and ends
// the print.
void printForm2Sheets(const QString &idNum, int printType, bool hideDoctor, bool prePrinted, bool maternity)
{
    Form2PrintSeams &seams = form2PrintSeams();
    const shared::HospitalSettings &s = shared::hospital();
    try {
        // Must come first: the doctor and diagnosis counts below are read from the library's open
        // claim.
        if (!seams.openClaim(idNum))
            return;
        Form2Context cx;
        cx.idNum = idNum;
        cx.printType = printType;
        cx.hideDoctor = hideDoctor;
        cx.prePrinted = prePrinted;
        cx.maternity = maternity;
        cx.admission = admissionOf(idNum);
        cx.era = shared::formsEra(cx.admission, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date());
        cx.site = seams.siteRules();

        // doctors overflowing one sheet (older eras) go to the multi-sheet dialog
        int doctors = 0;
        if (cx.era != Form2Era::Current) {
            const suite::ClaimDoctors &d = suite::ClaimLib().Doctors;
            // Sheet k carries the k-th doctor of each role, so the largest role sets the number of
            // sheets: 1 physician, 3 surgeons and 2 anesthesiologists need 3.
            doctors = std::max({d.Physicians.Count(), d.Surgeons.Count(), d.Anesthesiologists.Count()});
        }
        if (doctors > 1) {
            // The dialog prints each sheet through its own path, follow-up forms included, so
            // nothing more may run here. Print type 6 becomes its preprinted box, which
            // printMultiSheet turns back into type 6.
            seams.showMultiSheet(idNum, doctors, printType == 6, hideDoctor);
            return;
        }
        // Current era: a sheet for every nine diagnoses, so that each diagnosis reaches a sheet
        // and no sheet repeats another.
        int sheets = 1;
        if (cx.era == Form2Era::Current) {
            const int diagnoses = suite::ClaimLib().Diagnosis.FinalDiagnoses.Count();
            // Rounds up in whole numbers: 9 diagnoses give 17 / 9 = 1 sheet, 10 give 18 / 9 = 2.
            // With none the division gives 0, and max still yields one sheet.
            sheets = std::max(1, (diagnoses + kDiagnosesPerSheet - 1) / kDiagnosesPerSheet);
        }
        // The server's date goes before the workstation's clock, which serves only when the
        // setting holds no valid date.
        const QDate today = s.ServerDate.isValid() ? s.ServerDate.date() : QDate::currentDate();
        const Form2File file = form2ReportFile(printType, cx.admission, today, s, cx.site);
        if (file.name.isEmpty())
            throw report::Error(QStringLiteral("There is no claim form 2 report for print type %1.").arg(printType));
        const QString path = form2FilePath(file, seams.programFolder(), s.ClientName);
        Form2Context last = cx;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            // each sheet starts from the claim's own values only
            Form2Context sheetContext = cx;
            auto report = prepareForm2Sheet(sheetContext, path, sheet);
            // The flag is the one value handed back to the template; fees and diagnosis slots stay
            // in the sheet's copy.
            cx.ptbFlag = sheetContext.ptbFlag;
            // Kept for printAroundForm2, which needs the counts and totals that only a filled
            // context has.
            last = sheetContext;
            // The window is modal, so the next sheet is filled only after this one is closed,
            // printed or not.
            seams.showSheet(report, idNum, sheet);
        }
        printAroundForm2(last, Form2Path::SingleSheet, sheets);
    } catch (const std::exception &e) {
        // The two-string arg() replaces both markers in one pass, so a percent sign inside the id
        // or error text is not taken for a marker.
        ui::Prompt::message(QStringLiteral("Claim form 2 of %1 could not be printed: %2").arg(idNum.trimmed(), errorText(e)), QStringLiteral("Error"),
                            ui::Prompt::Icon::Critical);
    }
}

// Does not open the claim itself: the library must still hold the claim named by idNum. Each call
// builds a new context, so fees and diagnoses of one sheet do not reach the next.
void printMultiSheet(const QString &idNum, int sheet, bool preprintedBox, bool hideDoctorBox)
{
    Form2PrintSeams &seams = form2PrintSeams();
    const shared::HospitalSettings &s = shared::hospital();
    try {
        Form2Context cx;
        cx.idNum = idNum;
        cx.printType = preprintedBox ? 6 : 3;
        cx.hideDoctor = hideDoctorBox;
        cx.prePrinted = preprintedBox;
        // This variable lives outside the function and keeps its value after the print, until it
        // is set again.
        PrePrintedForm = preprintedBox;
        cx.admission = admissionOf(idNum);
        cx.era = shared::formsEra(cx.admission, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date());
        cx.site = seams.siteRules();
        const QDate today = s.ServerDate.isValid() ? s.ServerDate.date() : QDate::currentDate();
        const QString path = form2FilePath(multiSheetReportFile(preprintedBox, cx.admission, today, s), seams.programFolder(), s.ClientName);
        auto report = prepareMultiSheet(cx, path, sheet);
        seams.showSheet(report, idNum, sheet);
        printAroundForm2(cx, Form2Path::MultiSheet, sheet);
    } catch (const std::exception &e) {
        ui::Prompt::message(QStringLiteral("Sheet %1 of claim form 2 of %2 could not be printed: %3").arg(sheet).arg(idNum.trimmed(), errorText(e)),
                            QStringLiteral("Error"), ui::Prompt::Icon::Critical);
    }
}

QString blankFormFile(int formType)
{
    switch (formType) {
    case 1: return QStringLiteral("BlankForm2.rpt");
    case 2: return QStringLiteral("NewClaimWithICDBlank.rpt");
    case 3: return QStringLiteral("BlankForm4.rpt");
    case 4: return QStringLiteral("Part4And5.rpt");
    case 5: return QStringLiteral("ClaimNewPart4.rpt");
    // PrintBlankForm turns the empty name into an error that gives the type.
    default: return {};
    }
}

Form2Values blankFormValues(int formType)
{
    suite::ClaimLibrary &lib = suite::ClaimLib();
    // Types other than 4 and 5 fall through to the hospital header; PrintBlankForm rejects unknown
    // types before it asks for values.
    if (formType == 4 || formType == 5)
        return {{1, lib.Signatory.Name()}, {2, lib.Signatory.Capacity()}};
    const suite::HospitalProfileValues h = lib.Hospital.values();
    return {{1, suite::accreditationInBoxes(h.accreditation)}, {2, h.category}, {3, h.name}, {4, h.parts.street}, {5, h.parts.barangay}, {6, h.parts.municipality},
            {7, h.parts.province}, {8, h.parts.zipCode}};
}

// Throws instead of showing a message, so callers need their own handler; printAroundForm2 relies
// on the one in the print functions that call it.
void PrintBlankForm(int formType)
{
    const QString file = blankFormFile(formType);
    if (file.isEmpty())
        throw report::Error(QStringLiteral("There is no blank form of type %1.").arg(formType));
    // a fresh report each time: two blank forms never share values
    auto report = report::Report::open(reportPath(file));
    addValues(*report, blankFormValues(formType));
    form2PrintSeams().showBlankForm(report);
}

// Builds the viewer and ties its two print signals to the guard: PrintClicked decides whether
// printing may start, printOutcome reports how it ended. The viewer is a child of the dialog and
// Qt deletes it along with it.
frmViewForm2::frmViewForm2(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form II Printing"));
    ui::setSizableWindow(this); // read a page at a time, maximised
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setViewerOptionB(true);  // print
    CRViewer1->setViewerOptionA(false); // no export: a PDF goes through print and the guard
    CRViewer1->setExportFolder(reports::viewerServices().outputFolder()); // where a printed PDF goes
    layout->addWidget(CRViewer1);
    ui::resizeWithinScreen(this, QSize(900, 1000)); // a page high where the screen allows
    connect(CRViewer1, &report::ReportViewer::PrintClicked, this, [this](bool *useDefault) {
        const shared::HospitalSettings &s = shared::hospital();
        // The guard is made at the click because IdNum, Index and WhatReport are set only after
        // construction. Its callback uses this window, and as a member the guard cannot outlive
        // it.
        guard_ = std::make_unique<ReprintGuard>(*db::defaultConnection(), IdNum, Index, WhatReport == 1, s.IsAllowLockedFormsPrinting,
                                                shared::signedInEmployeeCode(), [this] {
                                                    frmPassword p(this);
                                                    p.exec();
                                                    return p.OKCharge;
                                                });
        // Clearing useDefault keeps the viewer from carrying out its own print when the guard
        // refuses.
        if (!guard_->beforePrint())
            *useDefault = false;
    });
    connect(CRViewer1, &report::ReportViewer::printOutcome, this, [this](bool done) {
        // The guard hears of failure as well as success, then is dropped so that one click is not
        // recorded twice.
        if (guard_) {
            guard_->afterPrint(done);
            guard_.reset();
        }
        // printed_ is set before accept() ends exec(), because showSheet reads it right
        // afterwards. After a failed print the window stays open for another try.
        if (done) {
            printed_ = true;
            accept();
        }
    });
}

// Defined here, where ReprintGuard is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmViewForm2::~frmViewForm2() = default;

void frmViewForm2::setReport(std::shared_ptr<report::Report> report)
{
    static const char *captions[] = {"PHIC Form 2 ( Old )", "Blank PHIC Form 2 ( Old )", "PHIC Form 2 ( New )", "Blank PHIC Form 2 ( New )"};
    // Type 1 takes captions[0] and type 4 captions[3]; other values, such as the default 0, keep
    // the title set by the constructor.
    if (Form2Type >= 1 && Form2Type <= 4)
        setWindowTitle(QString::fromLatin1(captions[Form2Type - 1]));
    CRViewer1->setReportSource(std::move(report));
    CRViewer1->ViewReport();
}

bool frmViewForm2::clickPrint()
{
    // Exceptions stop here and count as not printed, so callers need to look only at the result.
    try {
        return CRViewer1->clickPrint();
    } catch (const std::exception &e) {
        ui::Prompt::message(QString::fromUtf8(e.what()), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
        return false;
    }
}

} // namespace claims::printing
