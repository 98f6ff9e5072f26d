#pragma once
#include "claims/printing/Form2Doctors.h"
#include "claims/printing/Form2Fill.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace reports {
struct ReportRequest;
}
namespace report {
class ReportViewer;
}

namespace claims::printing {

class ReprintGuard;

// What a claim form 2 print needs of the rest of the program. Every member has a default that
// works on the program's claim library, settings and windows; tests replace them so a whole print
// runs headless.
struct Form2PrintSeams {
    // Opens the claim in the claim library; false ends the print silently.
    std::function<bool(const QString &idNum)> openClaim;
    // The program folder (REPORTS/ lies under it).
    std::function<QString()> programFolder;
    // Shows one sheet in the claim form 2 viewer (modal) with its reprint guard; true when printed.
    std::function<bool(const std::shared_ptr<report::Report> &sheet, const QString &idNum, int sheetNumber)> showSheet;
    // Hands a claim whose doctors overflow one sheet to the multi-sheet dialog.
    std::function<void(const QString &idNum, int formCount, bool preprinted, bool hideDoctor)> showMultiSheet;
    // A request to the report window (codes 45, 48, 56, ...); shown modally.
    std::function<void(const reports::ReportRequest &request)> showReport;
    // The plain-paper tracking-number switch ("printTrackingNumberForm2").
    std::function<bool()> trackingNumberSwitch;
    // What the hospital's site prints differently, read once at the start of every print.
    std::function<PrintSiteRules()> siteRules;
    // What the doctor rows read beside the claim object.
    Form2DoctorSources doctorSources;
    // Part 3 and 4 of a current-era claim right after its form, when the setting asks for it:
    // closes the entry screen and prints the claim's Part 3 and 4 as the main window's
    // "ACR Format - Complete" does, for the claim just printed.
    std::function<void(const QString &idNum)> part34OnEntry;
    // Shows a blank form in the claim form 2 viewer (modal, print without the guard).
    std::function<void(const std::shared_ptr<report::Report> &form)> showBlankForm;
};
Form2PrintSeams &form2PrintSeams();
void resetForm2PrintSeams();
// The main window's Part 3 and 4 command, registered at start-up; the default seam runs it.
void setPart34OnEntryCommand(std::function<void(const QString &idNum)> command);

// Prints claim form 2 of a claim: picks the report file by print type, admission, today and site,
// fills one report per sheet from a fresh per-claim context, and shows each sheet. Errors (a
// missing report file, a position the file lacks, a failed look-up) are shown in a message naming
// the failure; nothing after them prints.
void printForm2Sheets(const QString &idNum, int printType, bool hideDoctor, bool prePrinted, bool maternity);

// One sheet of a claim, filled and ready to show: for tests and the multi-sheet dialog.
// `doctorIndex` picks the doctor of each role printed on the sheet (1 on a single-sheet print).
std::shared_ptr<report::Report> prepareForm2Sheet(Form2Context &cx, const QString &path, int sheetNumber, int doctorIndex = 1);

// One sheet of the multi-sheet dialog: sheet k carries the k-th doctor of each role. The report
// file follows the "Preprinted" box and the dates; the full form is always filled; every sheet
// asks about the hospital claim when the claim has no stored flag.
std::shared_ptr<report::Report> prepareMultiSheet(Form2Context &cx, const QString &path, int sheet);

// How the forms around claim form 2 follow it: after the single-sheet print or after each sheet
// of the multi-sheet dialog (the two differ in the Part V era, its total deduction, the hospital
// claim question, the print mark at TWEP and the TWEP re-print's doctors).
enum class Form2Path { SingleSheet, MultiSheet };
// The forms that follow claim form 2 (separate Part 4, Part V, the attachments, and at site TWEP
// the diagnosis re-print, the charges, the print mark and Part 3 and 4). `cx` is the context the
// last sheet left; `sheet` the number shown last.
void printAroundForm2(Form2Context &cx, Form2Path path, int sheet);

// The multi-sheet dialog's print of sheet k for the claim open in the claim library, with the
// dialog's two boxes as they stand. Errors are shown in a message naming the failure.
void printMultiSheet(const QString &idNum, int sheet, bool preprintedBox, bool hideDoctorBox);

// The blank forms: 1 blank claim form 2, 2 blank claim form 2 with ICD, 3 blank claim form 4
// (the hospital's header, positions 1 to 8), 4 Part 4 and 5, 5 the separate Part 4 (the report
// signatory, positions 1 and 2). An unknown type gives no file.
QString blankFormFile(int formType);
Form2Values blankFormValues(int formType);
// Opens the form's report, fills it and shows it in the claim form 2 viewer.
void PrintBlankForm(int formType);

// The claim form 2 viewer: shows one sheet; its print button goes through the reprint guard,
// which records the sheet only after it printed. No export button: a PDF goes through print.
class frmViewForm2 : public QDialog {
    Q_OBJECT
public:
    explicit frmViewForm2(QWidget *parent = nullptr);
    ~frmViewForm2() override;

    int WhatReport = 1;  // 1 claim form 2 (guarded print), 2 blank form
    int Form2Type = 0;   // caption: 1 "PHIC Form 2 ( Old )", 2 "Blank PHIC Form 2 ( Old )", 3 "PHIC Form 2 ( New )", 4 "Blank PHIC Form 2 ( New )"
    QString IdNum;
    QString Index;       // the sheet number as text

    void setReport(std::shared_ptr<report::Report> report);
    // The print button: guard, print, record; closes the window when printed.
    bool clickPrint();
    bool printed() const { return printed_; }
    report::ReportViewer *CRViewer1 = nullptr;

private:
    std::unique_ptr<ReprintGuard> guard_;
    bool printed_ = false;
};

} // namespace claims::printing
