/*
 * Turns the doctors of a claim into pairs of print position and value for the form, one function
 * per role and one doctor per call, chosen by a one-based index. The physician, surgeon and
 * anesthesiologist functions share a Form2DoctorFigures that carries fees, their total and the
 * attachment flag from call to call. physicianValues() resets these, so it has to run before the
 * other roles of the same sheet. Admission date and site rules decide which extra positions are
 * filled. Fees and rows are fetched through Form2DoctorSources, whose database version is made at
 * the end.
 */
#include "claims/printing/Form2Doctors.h"

#include "claims/entry/doctors/DoctorRecords.h"
#include "platform/db/DoctorFee.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/Eras.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"
#include "shared/lookups/LookupSupport.h"

namespace claims::printing {

using shared::Money;

namespace {

const QString kNA = QStringLiteral("n/a");

QString fee(Money m) { return m.format(u"##,###,##0.00"); }

// A doctor's fees as the form prints them: an actual fee nobody entered is his PhilHealth fee
// (shared::doctorFee), so no patient's share prints below 0.00.
shared::DoctorFee printedFee(const suite::DoctorEntry &e) { return shared::doctorFee(e.ActualFee, e.PhilHealthFee, e.PatientFee); }

// An entry with one of these codes exists in the list but prints as an empty row, just as if no
// doctor stood there.
bool isPlaceholder(const QString &code) { return code.isEmpty() || code == QLatin1String("37M") || code == QLatin1String("36M"); }

// Only the date of the limit is compared; its time of day plays no part.
bool reachedLimit(const QDate &d, const QDateTime &limit) { return shared::reached(d, limit.date()); }

// From FormsImplementationDate on (either limit reached).
bool formsEra(const QDate &admission, const shared::HospitalSettings &s)
{
    // One limit is enough, so an admission that has reached only the ACR date already counts.
    return reachedLimit(admission, s.FormsImplementationDate) || reachedLimit(admission, s.ACRFormsImplementationDate);
}
// Looks at FormsImplementationDate alone, so reaching only the ACR date does not end this period.
bool beforeForms(const QDate &admission, const shared::HospitalSettings &s) { return !reachedLimit(admission, s.FormsImplementationDate); }
// The HMO and item shares of the physician: before either forms date.
bool physicianHmoShares(const QDate &admission, const shared::HospitalSettings &s, const PrintSiteRules &site)
{
    // Holds until both dates are reached. An admission between the two therefore satisfies this
    // test and formsEra() at once.
    return site.doctorHmoShares && (!reachedLimit(admission, s.FormsImplementationDate) || !reachedLimit(admission, s.ACRFormsImplementationDate));
}

// Where the site attaches them the services text longer than the limit becomes "SEE ATTACHED";
// elsewhere it prints whole.
QString services(const QString &text, const QDate &admission, const shared::HospitalSettings &s, const PrintSiteRules &site, bool &attached)
{
    if (!site.servicesAttachment)
        return text;
    // The longest text that still prints depends on the admission: a text of 120 characters prints
    // whole before the forms era (limit 137) and is attached from then on (limit 110).
    return form2ServicesText(text, formsEra(admission, s) ? 110 : 137, attached);
}

// Stores the claim's fee for this doctor in the figure that role points to, then adds up the three
// roles again. Without a stored fee the figure keeps its value, so callers set it to zero first.
// With 1,000 for the physician and 2,000 for the surgeon the total becomes 3,000.
void loadPF(Form2DoctorFigures &f, const Form2DoctorSources &src, const QString &id, const QString &code, Money Form2DoctorFigures::*role)
{
    if (const auto pf = src.medicarePF(id, code))
        f.*role = *pf;
    f.totalPF = f.physicianPF + f.surgeonPF + f.anesthesiologistPF;
}

// A role without a doctor at this index leaves its figure 0; the others keep theirs.
void clearMissingRoles(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index)
{
    // The index is one-based: with two physicians, index 2 still has a doctor and index 3 has
    // none.
    if (d.Physicians.Count() < index)
        f.physicianPF = Money();
    if (d.Surgeons.Count() < index)
        f.surgeonPF = Money();
    if (d.Anesthesiologists.Count() < index)
        f.anesthesiologistPF = Money();
}

} // namespace

// An invalid date and any date up to and including 1 January 1900 count as not entered; 2 January
// 1900 would print.
QString form2DatePerformed(const QDate &date)
{
    if (!date.isValid() || date <= QDate(1900, 1, 1))
        return kNA;
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// The length is measured without outer blanks, but a text that fits is returned unchanged. At a
// limit of 110, 110 characters print and 111 do not. The flag is only ever raised here, so a long
// text in one role stays noted when a later one is short.
QString form2ServicesText(const QString &text, int limit, bool &attached)
{
    if (text.trimmed().size() > limit) {
        attached = true;
        return QStringLiteral("SEE ATTACHED");
    }
    return text;
}

// Fills positions 53 to 59 for the physician at this index, plus those the site and admission date
// call for. It also starts the figures afresh for the roles that follow.
Form2Values physicianValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &id, const QDate &admission,
                            const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src)
{
    Form2Values out;
    auto add = [&](int p, const QVariant &v) { out.append({p, v}); };
    // Cleared here and not in the other role functions, so after all calls the flag tells whether
    // any doctor on the sheet needs an attachment.
    f.servicesAttached = false;
    auto emptyRow = [&] {
        for (int p = 53; p <= 59; ++p)
            add(p, kNA);
        if (site.physicianDatePerformed && reachedLimit(admission, s.FormsImplementationDate))
            add(109, kNA);
        // The share positions show 0.00 in an empty row, while the rest of the row shows n/a.
        if (site.doctorHmoShares && beforeForms(admission, s)) {
            add(120, fee(Money()));
            add(121, fee(Money()));
        }
        return out;
    };
    if (d.Physicians.Count() < index) {
        f.totalPF = Money();
        clearMissingRoles(f, d, index);
        return emptyRow();
    }
    const suite::DoctorEntry &e = d.Physicians.Item(index);
    if (isPlaceholder(e.DoctorCode))
        return emptyRow();
    // All three roles are zeroed, not just this one, because loadPF() sums them and would
    // otherwise count fees left from the previous index.
    f.totalPF = f.physicianPF = f.surgeonPF = f.anesthesiologistPF = Money();
    loadPF(f, src, id, e.DoctorCode, &Form2DoctorFigures::physicianPF);
    add(53, e.DoctorName);
    add(54, e.DoctorAttributeB);
    add(55, e.DoctorAttributeA);
    add(56, services(e.ServicesPerformed, admission, s, site, f.servicesAttached));
    const shared::DoctorFee charged = printedFee(e);
    add(57, fee(charged.actual));
    add(58, fee(e.PhilHealthFee));
    if (site.physicianDatePerformed && formsEra(admission, s)) {
        const std::vector<Form2RoleRow> rows = src.roleRows(id, QStringLiteral("P"));
        // Role rows count from 0 and the index from 1, hence the subtraction; the size test before
        // it keeps the access in range.
        add(109, int(rows.size()) >= index ? form2DatePerformed(rows[size_t(index - 1)].datePerformed) : kNA);
    }
    if (physicianHmoShares(admission, s, site)) {
        f.hmoPhysician = src.itemHMOAmount(id, e.DoctorCode);
        f.amountPhysician = src.itemAmount(id, e.DoctorCode);
        // The patient pays what the other shares leave: an actual fee of 5,000 less 3,000
        // PhilHealth, 500 item amount and 1,000 HMO prints 500.
        add(59, fee(charged.actual - (e.PhilHealthFee + (f.amountPhysician + f.hmoPhysician))));
        add(120, fee(f.hmoPhysician));
        add(121, fee(f.amountPhysician));
    } else {
        add(59, fee(charged.patient));
    }
    // The first two physicians get the fee caption, later ones the referral caption.
    if (site.doctorFeeCaptions)
        add(94, index <= 2 ? QStringLiteral("Medical Fee") : QStringLiteral("Referral Date"));
    return out;
}

// Same pattern as for the physician, on positions 60 to 66 and 99. It resets only the surgeon's
// own figure, so the total built by loadPF() includes the physician's fee from the earlier call.
Form2Values surgeonValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &id, const QDate &admission,
                          const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src)
{
    Form2Values out;
    auto add = [&](int p, const QVariant &v) { out.append({p, v}); };
    // The flag separates a missing surgeon from a placeholder code: only the missing one blanks
    // position 93, and only when the setting allows it.
    auto emptyRow = [&](bool noSurgeon) {
        for (int p = 60; p <= 66; ++p)
            add(p, kNA);
        add(99, kNA);
        if (noSurgeon && s.isAllowOperationDate)
            add(93, QString());
        if (site.doctorHmoShares && beforeForms(admission, s)) {
            add(122, fee(Money()));
            add(123, fee(Money()));
        }
        return out;
    };
    if (d.Surgeons.Count() < index) {
        clearMissingRoles(f, d, index);
        return emptyRow(true);
    }
    const suite::DoctorEntry &e = d.Surgeons.Item(index);
    if (isPlaceholder(e.DoctorCode))
        return emptyRow(false);
    f.surgeonPF = Money();
    loadPF(f, src, id, e.DoctorCode, &Form2DoctorFigures::surgeonPF);
    add(60, e.DoctorName);
    add(61, e.DoctorAttributeB);
    add(62, e.DoctorAttributeA);
    add(63, services(e.ServicesPerformed, admission, s, site, f.servicesAttached));
    const shared::DoctorFee charged = printedFee(e);
    add(64, fee(charged.actual));
    add(65, fee(e.PhilHealthFee));
    add(99, form2DatePerformed(e.DatePerformed.date()));
    if (site.doctorHmoShares && beforeForms(admission, s)) {
        f.hmoSurgeon = src.itemHMOAmount(id, e.DoctorCode);
        f.amountSurgeon = src.itemAmount(id, e.DoctorCode);
        // Worked out as for the physician, but the shares apply on FormsImplementationDate alone.
        // Otherwise the patient's share from printedFee() is printed.
        add(66, fee(charged.actual - (f.hmoSurgeon + e.PhilHealthFee + f.amountSurgeon)));
        add(122, fee(f.hmoSurgeon));
        add(123, fee(f.amountSurgeon));
    } else {
        add(66, fee(charged.patient));
    }
    if (!site.physicianDatePerformed) {
        // both are read; the setting picks one
        const QString stored = shared::dateText(e.DatePerformed);
        const QString notice = src.operationDate(id);
        add(93, s.IsAllowShowPerformedDate ? stored : notice);
    }
    return out;
}

// Same pattern on positions 67 to 72 and 100. Of the fees, only the actual and the PhilHealth
// amount are written in each period; no patient share is added.
Form2Values anesthesiologistValues(Form2DoctorFigures &f, const suite::ClaimDoctors &d, int index, const QString &id, const QDate &admission,
                                   const shared::HospitalSettings &s, const PrintSiteRules &site, const Form2DoctorSources &src)
{
    Form2Values out;
    auto add = [&](int p, const QVariant &v) { out.append({p, v}); };
    auto emptyRow = [&] {
        for (int p = 67; p <= 72; ++p)
            add(p, kNA);
        add(100, kNA);
        if (site.doctorHmoShares && beforeForms(admission, s)) {
            add(124, fee(Money()));
            add(125, fee(Money()));
        }
        return out;
    };
    if (d.Anesthesiologists.Count() < index) {
        clearMissingRoles(f, d, index);
        return emptyRow();
    }
    const suite::DoctorEntry &e = d.Anesthesiologists.Item(index);
    if (isPlaceholder(e.DoctorCode))
        return emptyRow();
    f.anesthesiologistPF = Money();
    loadPF(f, src, id, e.DoctorCode, &Form2DoctorFigures::anesthesiologistPF);
    add(67, e.DoctorName);
    add(68, e.DoctorAttributeB);
    add(69, e.DoctorAttributeA);
    add(70, services(e.ServicesPerformed, admission, s, site, f.servicesAttached));
    add(71, fee(printedFee(e).actual));
    add(72, fee(e.PhilHealthFee));
    const std::vector<Form2RoleRow> rows = src.roleRows(id, QStringLiteral("A"));
    // The date comes from the anesthesiologists' own rows if there are any. With one row and index
    // 2 the result is n/a, even if a second surgeon exists; the surgeon's date at the same index
    // stands in only when there are no rows at all.
    if (!rows.empty())
        add(100, int(rows.size()) >= index ? form2DatePerformed(rows[size_t(index - 1)].datePerformed) : kNA);
    else
        add(100, d.Surgeons.Count() >= index ? form2DatePerformed(d.Surgeons.Item(index).DatePerformed.date()) : kNA);
    if (site.doctorHmoShares && beforeForms(admission, s)) {
        f.hmoAnesthesiologist = src.itemHMOAmount(id, e.DoctorCode);
        f.amountAnesthesiologist = src.itemAmount(id, e.DoctorCode);
        add(124, fee(f.hmoAnesthesiologist));
        add(125, fee(f.amountAnesthesiologist));
    }
    return out;
}

// Works from the role rows alone, without the claim's doctor lists. It leaves the fee figures and
// the total untouched and uses f only to raise the attachment flag.
Form2Values cardiologistValues(Form2DoctorFigures &f, int index, const QString &id, const PrintSiteRules &site, const Form2DoctorSources &src)
{
    Form2Values out;
    auto add = [&](int p, const QVariant &v) { out.append({p, v}); };
    const std::vector<Form2RoleRow> rows = src.roleRows(id, QStringLiteral("C"));
    // The size test must come first, since it protects the element access in the placeholder test.
    if (int(rows.size()) < index || isPlaceholder(rows[size_t(index - 1)].code)) {
        for (int p = 101; p <= 107; ++p)
            add(p, kNA);
        return out;
    }
    const Form2RoleRow &r = rows[size_t(index - 1)];
    add(101, r.name);
    add(102, r.phicNumber);
    // No admission date is passed in, so the limit of 110 applies throughout where the site
    // attaches services.
    add(103, site.servicesAttachment ? form2ServicesText(r.services, 110, f.servicesAttached) : r.services);
    const shared::DoctorFee charged = shared::doctorFee(r.actual, r.medicare, r.patient);
    add(104, fee(charged.actual));
    add(105, fee(r.medicare));
    add(106, fee(charged.patient));
    add(107, form2DatePerformed(r.datePerformed));
    return out;
}

// Supplies the sources that read the database. The lambdas capture nothing, so the result can be
// kept and used for any claim.
Form2DoctorSources defaultForm2DoctorSources()
{
    Form2DoctorSources src;
    src.medicarePF = [](const QString &id, const QString &code) -> std::optional<Money> {
        const db::Recordset rs = shared::detail::lookupOpen(
            QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?"), {id, code});
        // No row answers nullopt, which leaves the caller's figure alone, while a row with a null
        // fee answers 0 and overwrites it.
        if (rs.RecordCount() == 0)
            return std::nullopt;
        return rs.money(QStringLiteral("MedicarePF"));
    };
    src.itemHMOAmount = [](const QString &id, const QString &code) { return shared::GetItemHMOAmount(id, code); };
    src.itemAmount = [](const QString &id, const QString &code) { return shared::GetItemAmount(id, code); };
    src.operationDate = [](const QString &id) { return shared::GetOperationDate(id); };
    src.roleRows = [](const QString &id, const QString &role) {
        std::vector<Form2RoleRow> rows;
        claims::doctors::DoctorRoleRecord *record = nullptr;
        // "P" and "A" are tested by name; every other role letter, including the "C" used above,
        // ends at the cardiologists.
        if (role == QLatin1String("P"))
            record = &claims::doctors::Physicians();
        else if (role == QLatin1String("A"))
            record = &claims::doctors::Anesthesiologists();
        else
            record = &claims::doctors::Cardiologists();
        // The claim number has to be set before load(). A failed load answers no rows, which the
        // callers treat as no doctor.
        record->setIdNum(id);
        if (!record->load(shared::detail::lookupConnection()))
            return rows;
        // The record counts from 1 and the vector from 0, so doctor 1 becomes rows[0]. The values
        // are listed in the order of Form2RoleRow's fields and must stay in step with them.
        for (short i = 1; i <= record->count(); ++i)
            rows.push_back({record->DocName(i), record->DocCode(i), record->ServicePerformed(i), record->PHICNumber(i), record->DatePeformed(i),
                            record->ActualPF(i), record->MedicarePF(i), record->PatientPF(i)});
        return rows;
    };
    return src;
}

} // namespace claims::printing
