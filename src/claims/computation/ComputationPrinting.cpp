// The print commands of the computation windows: what each asks the report window for.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationRequests.h"
#include "claims/computation/EraRules.h"
#include "claims/computation/fees/DoctorsFees.h"

#include "platform/db/Connection.h"
#include "platform/suite/OpenedClaim.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "shared/Session.h"

namespace claims::computation {

std::optional<reports::ReportRequest> ComputationLogic::part34Request(bool packageTicked)
{
    if (!verified(profile_.printAccess))
        return std::nullopt;
    // A transmitted or paid claim is saved first only when the clerk says so, as Recompute asks;
    // otherwise the print shows what is stored. A claim saved elsewhere since the window opened
    // it is neither saved over nor printed.
    claimChanged_ = false;
    const bool saveFirst = savesBeforePrinting();
    if (claimChanged_ || (saveFirst && !save() && claimChanged_))
        return std::nullopt;
    reports::ReportRequest r;
    fillPart34Header(r);
    if (!inPatient())
        ui::setStatusText(QStringLiteral("Generating Report"));
    const Part34Report report = rules_->part34Report(*this, packageTicked);
    r.WhatReport = report.whatReport;
    r.ReportType = report.reportType;
    r.UserID = employee_;
    r.IdNum = claim_.idNum;
    return r;
}

bool ComputationLogic::refusedAsChanged()
{
    try {
        db_.transaction([&] { opened_.lockUnchanged(db_); });
    } catch (const suite::ClaimChangedError &e) {
        claimChanged_ = true;
        suite::showClaimChanged(e);
        return true;
    }
    return false;
}

bool ComputationLogic::savesBeforePrinting()
{
    const QString claim = claimNumber();
    const QString transmittal = db_.scalar(QStringLiteral("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString().trimmed();
    const bool paid = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?"), {claim}).toInt() > 0
                      || db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND COALESCE(Payment, 0) <> 0"), {claim}).toInt() > 0;
    if (transmittal.isEmpty() && !paid)
        return true;
    // Nothing is asked about a claim that cannot be saved from this window as it shows it.
    if (refusedAsChanged())
        return false;
    const QString state = paid ? QStringLiteral("Patient have been already paid") : QStringLiteral("Patient have been already transmitted");
    return ui::Prompt::message(state + QStringLiteral(", Do you want to save the computation before printing? (No prints what is stored.)"),
                               QStringLiteral("REMINDER"), ui::Prompt::Icon::None, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
        == ui::Prompt::Answer::Yes;
}

// The totals, the patient's hospital number and room, and the name that Part 3 and 4 show.
void ComputationLogic::fillPart34Header(reports::ReportRequest &r) const
{
    const db::Recordset totals = db_.call(QStringLiteral("Medicare..Medic_GetDeductionAndPF"), {claim_.idNum});
    if (!totals.isEmpty()) {
        const Money deduction = totals.money(QStringLiteral("TotalMedicare"));
        const Money pf = totals.money(QStringLiteral("TotalPF"));
        r.TotalDeduction = deduction.isZero() ? QString() : deduction.display();
        r.TotalPF = pf.isZero() ? QString() : pf.display();
    }
    if (inPatient()) {
        const db::Recordset p = db_.open(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data..tbPatient WHERE IDNum = ?"), {claimNumber()});
        if (!p.isEmpty()) {
            r.HospNum = p.text(QStringLiteral("HospNum"));
            r.RoomID = p.text(QStringLiteral("RoomID"));
        }
    } else {
        const db::Recordset p = db_.open(QStringLiteral("SELECT HospNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {claim_.idNum});
        if (!p.isEmpty()) {
            r.HospNum = p.text(QStringLiteral("HospNum"));
            r.RoomID = QStringLiteral("OPD");
        }
    }
    r.PatientName = claim_.headerName;
}

void ComputationLogic::FillDumpActual()
{
    store_.insertDumpActual(insertDumpActual());
    // TWQ: the member type and the maximize flag go with the back portion's row.
    if (site_.backPortionMemberType)
        db_.execute(QStringLiteral("UPDATE Medicare..Medic_DumpActual SET MemberType = ?, isMaximize = ? WHERE IDNum = ?"),
                    {QString::number(claim_.memberTypeIndex + 1), claim_.maximize ? 1 : 0, claim_.idNum.trimmed()});
}

reports::ReportRequest ComputationLogic::backPortionRequest()
{
    FillDumpActual();
    reports::ReportRequest r;
    // The older eras print the grid's row as the tentative Part 3 and 4, unsaved.
    if (profile_.tentativePart34) {
        // the page is the window's, unsaved: its doctors' lines and both totals are the grids',
        // not the saved ones
        const QVector<fees::FeeLine> doctors = doctorFees_ ? doctorFees_->lines() : QVector<fees::FeeLine>();
        store_.insertDumpDoctors(claim_.idNum, employee_, doctors);
        fillPart34Header(r);
        r.TotalDeduction = totalPhilHealth().displayOrBlank();
        Money pf;
        for (const fees::FeeLine &line : doctors)
            pf += line.philHealth;
        r.TotalPF = pf.displayOrBlank();
        r.WhatReport = 44;
    } else {
        r.WhatReport = 73;
    }
    r.UserID = employee_;
    r.IdNum = claim_.idNum;
    return r;
}

reports::ReportRequest ComputationLogic::chargesRequest()
{
    ui::setStatusText(QStringLiteral("Gathering Data..."));
    db_.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {claim_.idNum, employee_});
    db_.call(inPatient() ? QStringLiteral("Medicare..Medic_ChargesPatient") : QStringLiteral("Medicare..Medic_ChargesPatientOP"), {claim_.idNum, employee_});
    ui::setStatusText(QStringLiteral("Generating Report"));
    reports::ReportRequest r;
    r.WhatReport = 1;
    r.IdNum = claim_.idNum;
    r.UserID = employee_;
    return r;
}

reports::ReportRequest ComputationLogic::medItemsRequest() const
{
    ui::setStatusText(QStringLiteral("Generating Report"));
    reports::ReportRequest r;
    r.WhatReport = 66;
    r.UserID = employee_;
    r.IdNum = claim_.idNum;
    r.PatientName = claim_.headerName;
    return r;
}

} // namespace claims::computation
