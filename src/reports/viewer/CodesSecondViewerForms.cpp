// Claim form codes of the second report window: claim form 1 of the all-case-rate era (1), the
// blank claim form 2 (2), the blank Part V (3), the maternity care package form of one claim (4),
// the programme ledgers (19), claim form parts III and IV of one claim (26) and the hospital's
// front page of claim form 2 (38).
#include "platform/suite/Suite.h"
#include "reports/viewer/EntryValues.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDate>

namespace reports {

using namespace values;

namespace {

using R = const ReportRequest &;

// The ledger of code 19 by its type: hemodialysis for any number but 2 and 3.
struct Ledger {
    int type;
    const char *caption;
};
const Ledger kLedgers[] = {{1, "HEMODIALYSIS PATIENT LEDGER"}, {2, "RADIOTHERAPY PATIENT LEDGER"}, {3, "CHEMOTHERAPY PATIENT LEDGER"}};

void prepareLedger(R r, LoadState &state, db::Connection &)
{
    bool ok = false;
    const double number = r.strtype.trimmed().toDouble(&ok);
    if (!ok)
        throw report::Error(QStringLiteral("The ledger type \"%1\" is not a number.").arg(r.strtype));
    Ledger chosen = kLedgers[0];
    for (const Ledger &l : kLedgers)
        if (number == l.type)
            chosen = l;
    state.caption = QString::fromLatin1(chosen.caption);
    state.row.insert(QStringLiteral("STRTYPE"), QString::number(chosen.type));
}

// Code 26 reads the claim's admission date first; a claim without one has no form to print.
void prepareForm34(R r, LoadState &state, db::Connection &)
{
    state.admissionDate = viewerServices().GetAdmissionDate(r.IdNum);
    if (!QDate::fromString(state.admissionDate, QStringLiteral("MM/dd/yyyy")).isValid())
        throw report::Error(QStringLiteral("Claim %1 has no admission date, so its form 3 and 4 cannot be printed.").arg(r.IdNum.trimmed()));
}

// The report signatory signs claims admitted on or after the forms' implementation date, where
// the hospital allows it; otherwise the parameter keeps the file's value.
StateValue part23Signatory(bool capacity)
{
    return [capacity](R, const LoadState &state) -> QVariant {
        const shared::HospitalSettings &h = shared::hospital();
        const QDate admitted = QDate::fromString(state.admissionDate, QStringLiteral("MM/dd/yyyy"));
        if (!h.IsAllowPart23Signatory || admitted < h.FormsImplementationDate.date())
            return {};
        const auto signatory = viewerServices().ReportSignatory();
        return capacity ? signatory.second : signatory.first;
    };
}

StateValue profile(QString (suite::HospitalProfile::*member)() const)
{
    return [member](R, const LoadState &) { return QVariant((suite::ClaimLib().Hospital.*member)()); };
}

} // namespace

void addSecondViewerFormCodes(ReportCatalogue &c)
{
    c.add(entry(1, QStringLiteral("New Claim Form 1 ACR"), QStringLiteral("ClaimForm1ACR.rpt"), true, {}));
    c.add(entry(2, QStringLiteral("Blank New Claim Form 2"), QStringLiteral("BlankNewClaimForm2.rpt"), true, {}));
    c.add(entry(3, QStringLiteral("New Claim Part V"), QStringLiteral("ClaimNewPart5.rpt"), true, {}));
    // The maternity form keeps the hospital's name and address as its file has them.
    c.add(entry(4, QStringLiteral("Maternity Care Package"), QStringLiteral("ClaimMaternity.rpt"), false, {text("@IDNUM", &ReportRequest::IdNum)}));

    c.add(entry(19, QString(), QStringLiteral("MedicHemoReport.rpt"), true,
                {text("@IDNUM", &ReportRequest::IdNum), fromState("@TYPE", [](R, const LoadState &s) { return s.row.value(QStringLiteral("STRTYPE")); }),
                 text("@STARTDATE", &ReportRequest::StartDate), text("@ENDDATE", &ReportRequest::EndDate)}));
    c.setPreparation(19, &prepareLedger);

    c.add(entry(26, QStringLiteral("Form 3 and 4"), QStringLiteral("Part3And4.rpt"), true,
                {text("@STRIDNUM", &ReportRequest::IdNum), text("@STRUSERID", &ReportRequest::UserID), text("PATIENTNAME", &ReportRequest::PatientName),
                 text("IDNUM", &ReportRequest::IdNum), text("TOTALDEDUCTION", &ReportRequest::TotalDeduction), text("TOTALPF", &ReportRequest::TotalPF),
                 atSites(value("USERNAME", userNameAsHeld()), {QStringLiteral("KUVA")}), fromState("SIGNATORY", part23Signatory(false)),
                 fromState("CAPACITY", part23Signatory(true))}));
    c.setPreparation(26, &prepareForm34);

    // The front page takes the hospital from the claim library's profile, not the hospital texts.
    c.add(entry(38, QStringLiteral("Claim Form 2 (ACR) - Front"), QStringLiteral("BlankNewClaimForm2ACR.rpt"), true,
                {fromState("ACCREDITNUM", profile(&suite::HospitalProfile::AccreditationNumber)),
                 fromState("HOSPITALNAME", profile(&suite::HospitalProfile::HospitalName)), fromState("HOSPITALSTREET", profile(&suite::HospitalProfile::Street)),
                 fromState("HOSPITALBARANGAY", profile(&suite::HospitalProfile::Barangay)),
                 fromState("HOSPITALMUNICIPALITY", profile(&suite::HospitalProfile::Municipality)),
                 fromState("HOSPITAL PROVINCE", profile(&suite::HospitalProfile::Province))}));
}

} // namespace reports
