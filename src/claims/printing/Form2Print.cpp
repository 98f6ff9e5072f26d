#include "claims/printing/Form2Print.h"

#include "claims/printing/ClaimForm2Print.h"
#include "claims/printing/ReprintGuard.h"
#include "claims/printing/modBarcode.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportViewer.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/SupervisorPasswordDialog.h"
#include "shared/lookups/Lookups.h"

#include <QApplication>
#include <QVBoxLayout>

namespace claims::printing {

namespace {

Form2PrintSeams defaults()
{
    Form2PrintSeams s;
    s.openClaim = [](const QString &id) { return suite::ClaimLib().Open(id); };
    s.programFolder = [] { return reports::viewerServices().programFolder(); };
    s.showSheet = [](const std::shared_ptr<report::Report> &sheet, const QString &id, int number) {
        frmViewForm2 w(QApplication::activeWindow());
        w.WhatReport = 1;
        w.IdNum = id;
        w.Index = QString::number(number);
        w.setReport(sheet);
        w.exec();
        return w.printed();
    };
    s.showMultiSheet = [](const QString &, int formCount, bool, bool) {
        ui::Prompt::message(QStringLiteral("This claim has %1 doctors of one role and needs the multi-sheet Form II printing, "
                                           "which is not available in this version.")
                                .arg(formCount),
                            QStringLiteral("Medicare"), ui::Prompt::Icon::Information);
    };
    s.showReport = [](const reports::ReportRequest &request) {
        reports::frmView &v = reports::frmView::instance();
        static_cast<reports::ReportRequest &>(v) = request;
        v.exec();
    };
    s.trackingNumberSwitch = [] { return printTrackingNumberForm2(); };
    s.doctorSources = defaultForm2DoctorSources();
    return s;
}

QDate admissionOf(const QString &id) { return QDate::fromString(shared::GetAdmissionDate(id), QStringLiteral("MM/dd/yyyy")); }

QString signedInName()
{
    suite::UserAccount *u = suite::ActiveUser();
    return u ? u->EmployeeName() : QString();
}

} // namespace

Form2PrintSeams &form2PrintSeams()
{
    static Form2PrintSeams s = defaults();
    return s;
}

void resetForm2PrintSeams() { form2PrintSeams() = defaults(); }

std::shared_ptr<report::Report> prepareForm2Sheet(Form2Context &cx, const QString &path, int sheetNumber, int doctorIndex)
{
    const shared::HospitalSettings &s = shared::hospital();
    auto report = report::Report::open(path);
    suite::ClaimLibrary &claim = suite::ClaimLib();
    // the doctor rows first: the physician's row starts the sheet's fee figures and flag
    const Form2DoctorSources &src = form2PrintSeams().doctorSources;
    const suite::ClaimDoctors &doctors = claim.Doctors;
    addValues(*report, physicianValues(cx.doctors, doctors, doctorIndex, cx.idNum, cx.admission, s, src));
    addValues(*report, surgeonValues(cx.doctors, doctors, doctorIndex, cx.idNum, cx.admission, s, src));
    addValues(*report, anesthesiologistValues(cx.doctors, doctors, doctorIndex, cx.idNum, cx.admission, s, src));
    if (cx.era == Form2Era::Middle)
        addValues(*report, cardiologistValues(cx.doctors, doctorIndex, cx.idNum, s, src));
    cx.servicesAttached = cx.doctors.servicesAttached;
    cx.totalMedicarePF = cx.doctors.totalPF;
    if (cx.era == Form2Era::Current) {
        addValues(*report, confinementValues(db::defaultConnection()->call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {cx.idNum.trimmed()})));
    } else if (cx.era == Form2Era::Middle) {
        if (cx.printType == 5 || cx.printType == 6)
            addValues(*report, {{108, true}});
        addValues(*report, {{109, modBarcode::trackingBarcodeText(shared::GetTrackingNumber(cx.idNum))}});
        // the tracking-number switch of the middle era's files
        const bool on = form2PrintSeams().trackingNumberSwitch();
        for (report::FormulaFieldDefinition *f : report->FormulaFields()) {
            if (f->Name() != QLatin1String("{@Options}"))
                continue;
            f->SetText(QStringLiteral("BooleanVar ShowTrackingNumber:= %1 as boolean").arg(on ? QStringLiteral("True") : QStringLiteral("False")));
            if (!cx.prePrinted)
                f->SetText(on ? QStringLiteral("BooleanVar ShowTrackingNumber:=true") : QStringLiteral("BooleanVar ShowTrackingNumber:=false"));
            break;
        }
    }
    const bool fullForm = cx.printType >= 3 && cx.printType <= 8;
    addValues(*report, claimValues(cx, claim, fullForm, s, signedInName()));
    if (cx.printType == 5 || cx.printType == 6)
        addValues(*report, {{84, QString()}});
    if (cx.printType == 3 || cx.printType == 4) {
        if (shared::LoadClaimPTB(cx.idNum))
            cx.ptbFlag = ui::Prompt::message(QStringLiteral("Is it Hospital Claim?"), QStringLiteral("Medicare"), ui::Prompt::Icon::Question,
                                             ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes) == ui::Prompt::Answer::Yes
                             ? QStringLiteral("Y")
                             : QStringLiteral("N");
        else
            cx.ptbFlag = shared::PTBFlag == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
        shared::PTBFlag = cx.ptbFlag;
        addValues(*report, {{85, cx.ptbFlag}});
    }
    if (!s.isSite(QStringLiteral("QAH")) && !s.isSite(QStringLiteral("TWEP")) && !s.isSite(QStringLiteral("TWQ")))
        addValues(*report, {{94, QStringLiteral("1")}});
    if (s.isSite(QStringLiteral("TWEP")) && cx.era == Form2Era::Early)
        addValues(*report, {{108, QStringLiteral("1")}, {109, QStringLiteral("1")}});
    if (cx.era == Form2Era::Current)
        report->parameterAt(196)->SetCurrentValue(QString::number(sheetNumber));
    return report;
}

void printForm2Sheets(const QString &idNum, int printType, bool hideDoctor, bool prePrinted, bool maternity)
{
    Form2PrintSeams &seams = form2PrintSeams();
    const shared::HospitalSettings &s = shared::hospital();
    try {
        if (!seams.openClaim(idNum))
            return;
        Form2Context cx;
        cx.idNum = idNum;
        cx.printType = printType;
        cx.hideDoctor = hideDoctor;
        cx.prePrinted = prePrinted;
        cx.maternity = maternity;
        cx.admission = admissionOf(idNum);
        cx.era = form2Era(cx.admission, s);

        // doctors overflowing one sheet (older eras) go to the multi-sheet dialog
        int doctors = 0;
        if (cx.era != Form2Era::Current) {
            const suite::ClaimDoctors &d = suite::ClaimLib().Doctors;
            doctors = std::max({d.Physicians.Count(), d.Surgeons.Count(), d.Anesthesiologists.Count()});
        }
        if (doctors > 1) {
            seams.showMultiSheet(idNum, doctors, printType == 6, hideDoctor);
            return;
        }
        const int sheets = cx.era == Form2Era::Current ? std::max(1, shared::GetDiagnosisSheetCount(idNum).toInt()) : 1;
        const QDate today = s.ServerDate.isValid() ? s.ServerDate.date() : QDate::currentDate();
        const Form2File file = form2ReportFile(printType, cx.admission, today, s);
        if (file.name.isEmpty())
            throw report::Error(QStringLiteral("There is no claim form 2 report for print type %1.").arg(printType));
        const QString path = form2FilePath(file, seams.programFolder(), s.ClientName);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            // each sheet starts from the claim's own values only
            Form2Context sheetContext = cx;
            auto report = prepareForm2Sheet(sheetContext, path, sheet);
            cx.ptbFlag = sheetContext.ptbFlag;
            seams.showSheet(report, idNum, sheet);
        }
        // the attachments that follow the form
        if (shared::HasOutPatientServiceDates(idNum)) {
            reports::ReportRequest r;
            r.IdNum = idNum;
            r.StartDate = shared::GetFirstOutPatientVisit(idNum);
            r.EndDate = shared::GetLastOutPatientDischarge(idNum);
            r.WhatReport = 48;
            seams.showReport(r);
        }
    } catch (const std::exception &e) {
        const auto *re = dynamic_cast<const report::Error *>(&e);
        ui::Prompt::message(QStringLiteral("Claim form 2 of %1 could not be printed: %2").arg(idNum.trimmed(), re ? re->message() : QString::fromUtf8(e.what())),
                            QStringLiteral("Error"), ui::Prompt::Icon::Critical);
    }
}

frmViewForm2::frmViewForm2(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form II Printing"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setViewerOptionB(true);  // print
    CRViewer1->setViewerOptionA(false); // no export: a PDF goes through print and the guard
    layout->addWidget(CRViewer1);
    resize(900, 1000);
    connect(CRViewer1, &report::ReportViewer::PrintClicked, this, [this](bool *useDefault) {
        const shared::HospitalSettings &s = shared::hospital();
        guard_ = std::make_unique<ReprintGuard>(*db::defaultConnection(), IdNum, Index, WhatReport == 1, s.IsAllowLockedFormsPrinting,
                                                shared::signedInEmployeeCode(), [this] {
                                                    frmPassword p(this);
                                                    p.exec();
                                                    return p.OKCharge;
                                                });
        if (!guard_->beforePrint())
            *useDefault = false;
    });
    connect(CRViewer1, &report::ReportViewer::printOutcome, this, [this](bool done) {
        if (guard_) {
            guard_->afterPrint(done);
            guard_.reset();
        }
        if (done) {
            printed_ = true;
            accept();
        }
    });
}

frmViewForm2::~frmViewForm2() = default;

void frmViewForm2::setReport(std::shared_ptr<report::Report> report)
{
    static const char *captions[] = {"PHIC Form 2 ( Old )", "Blank PHIC Form 2 ( Old )", "PHIC Form 2 ( New )", "Blank PHIC Form 2 ( New )"};
    if (Form2Type >= 1 && Form2Type <= 4)
        setWindowTitle(QString::fromLatin1(captions[Form2Type - 1]));
    CRViewer1->setReportSource(std::move(report));
    CRViewer1->ViewReport();
}

bool frmViewForm2::clickPrint()
{
    try {
        return CRViewer1->clickPrint();
    } catch (const std::exception &e) {
        ui::Prompt::message(QString::fromUtf8(e.what()), QStringLiteral("Error"), ui::Prompt::Icon::Critical);
        return false;
    }
}

} // namespace claims::printing
