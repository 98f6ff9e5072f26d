/*
 * Sets a report's claim parameters by walking the report's own parameter fields and comparing
 * their names with fixed lists. The short set stops after the position names; the full set runs
 * every field through several independent groups, some for all sites and some tied to the
 * hospital's ClientName. No name is set by two groups at the same site, so their order does not
 * change a result. The admission date test and the signatory are worked out on first need and kept
 * for the rest of the call.
 */
#include "reports/viewer/ClaimFormParameters.h"

#include "platform/db/Error.h"
#include "platform/report/Report.h"
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDate>
#include <optional>

namespace reports {

namespace {

// Throws instead of returning an invalid date, because an invalid QDate compares as earlier than
// every valid one and the claim would silently count as one for the older forms.
QDate readDate(const QString &text)
{
    const QDateTime dt = report::toDateTimeValue(text);
    if (!dt.isValid())
        throw db::Error(QStringLiteral("The admission date \"%1\" is not a date.").arg(text));
    return dt.date();
}

} // namespace

void fillClaimFormParameters(report::Report &rpt, const ReportRequest &r, const ClaimFormTexts &t)
{
    const shared::HospitalSettings &h = shared::hospital();
    rpt.setHospitalNameText(h.HospitalName);
    rpt.setHospitalAddressText(h.HospitalAddress);
    const QString site = h.ClientName;
    ViewerServices &svc = viewerServices();

    // Stays empty until a field asks for it, so a report without signatory or cash-medicine fields
    // loads even when the admission date text is unreadable.
    std::optional<bool> newForms; // the admission is on or after the forms' implementation date
    auto onNewForms = [&] {
        if (!newForms) {
            const QDate adm = readDate(t.admissionDate);
            const QDate from = h.FormsImplementationDate.date();
            // Without an implementation date every admission counts as new. The date itself is
            // included: with 5 March as the start, an admission on 5 March is on the new forms and
            // one on 4 March is not.
            newForms = !from.isValid() || adm >= from;
        }
        return *newForms;
    };
    // One look-up serves both SIGNATORY and CAPACITY.
    std::optional<std::pair<QString, QString>> signatory;

    for (report::ParameterFieldDefinition *def : rpt.ParameterFields()) {
        const QString name = def->ParameterFieldName().trimmed().toUpper();
        auto set = [&](const QVariant &v) { def->SetCurrentValue(v); };
        if (!t.fullSet) {
            if (name == "@IDNUM") set(r.IdNum);
            else if (name == "@PHYSICIANPOSITION") set(r.DocCount1);
            else if (name == "@SURGEONPOSITION") set(r.DocCount2);
            else if (name == "@ANESTHESIOLOGISTPOSITION") set(r.DocCount3);
            else if (name == "@SURGEON2POSITION") set(r.Sur2Count);
            // Ends the pass for this field, so the short set reaches neither the site groups nor
            // the admission date.
            continue;
        }
        // group 1, every site
        if (name == "@STRIDNUM") set(r.IdNum);
        else if (name == "@STRUSERID") set(r.UserID);
        else if (name == "PATIENTNAME") set(r.PatientName);
        else if (name == "IDNUM") set(r.IdNum);
        else if (name == "TOTALDEDUCTION") set(r.TotalDeduction);
        else if (name == "TOTALPF") set(r.TotalPF);
        // group 2, QJ: the confinement number is its account number
        if (site == QLatin1String("QJ")) {
            if (name == "HOSPNUMBER") set(r.HospNum);
            else if (name == "ROOMID") set(r.RoomID);
            else if (name == "ACCOUNTNUM") set(t.confinement);
            else if (name == "ADMDATE") set(t.admissionTime);
            else if (name == "DCRDATE") set(t.dischargeTime);
            else if (name == "CONFINEMENT") set(t.confinement);
        }
        // group 3
        if (site == QLatin1String("ZELQA") || site == QLatin1String("TWQ") || site == QLatin1String("GUX")) {
            // Unlike at QJ, ACCOUNTNUM gets the company account number here, not the confinement
            // number.
            if (name == "HOSPNUMBER") set(r.HospNum);
            else if (name == "ROOMID") set(r.RoomID);
            else if (name == "ACCOUNTNUM") set(t.accountNumber);
            else if (name == "CONFINEMENT") set(t.confinement);
            else if (name == "ADMDATE") set(t.admissionTime);
            else if (name == "DCRDATE") set(t.dischargeTime);
        }
        // group 4
        if (site == QLatin1String("KUVA") && name == "USERNAME") {
            // With nobody logged on the field is still set, to an empty text.
            suite::UserAccount *user = suite::ActiveUser();
            set(user ? user->EmployeeName() : QString());
        }
        // group 5
        if (site == QLatin1String("QELT") && name == "CONFINEMENT")
            set(t.confinement);
        // group 6
        if (site == QLatin1String("GERN")) {
            // ADMDATE and DCRDATE are not matched for this site, so such fields keep what they
            // had.
            if (name == "HOSPNUMBER") set(r.HospNum);
            else if (name == "ROOMID") set(r.RoomID);
            else if (name == "ACCOUNTNUM") set(t.accountNumber);
            else if (name == "CONFINEMENT") set(t.confinement);
            else if (name == "BENEFITDRUG") set(r.BenefitDrug.toVariant());
            else if (name == "BENEFITOTHERS") set(r.BenefitOthers.toVariant());
        }
        // group 7, every site: the report signatory on the newer forms
        if ((name == "SIGNATORY" || name == "CAPACITY") && onNewForms() && h.IsAllowPart23Signatory) {
            // The date test runs before the setting is looked at, so an unreadable admission date
            // throws here even where the signatory is switched off.
            if (!signatory)
                signatory = svc.ReportSignatory();
            set(name == "SIGNATORY" ? signatory->first : signatory->second);
        }
        // group 8, QAH: cash medicines on the newer forms
        if (site == QLatin1String("QAH") && (name == "ISCASHMEDS" || name == "TOTALCASHMEDS") && onNewForms()) {
            // Each of the two names makes its own look-up by claim number; nothing is kept between
            // them.
            if (name == "ISCASHMEDS")
                set(svc.IsCashMeds(r.IdNum));
            else
                set(svc.GetActualOutside(r.IdNum));
        }
    }
}

} // namespace reports
