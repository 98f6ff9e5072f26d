/*
 * Turns a stored confinement row and a claim object into pairs of report position and value, then
 * hands such pairs to a report. confinementValues is driven by a table of columns, while
 * claimValues computes its values section by section and makes many lookups by claim number.
 * claimValues also works through a shared context: the era, site rules, maternity flag, diagnosis
 * offset and doctor flag must be set before the call, and the claim number, diagnoses, package
 * amount and deduction total are left in it afterwards. A position number has no fixed meaning
 * across the forms, so read it together with the function and era that add it.
 */
#include "claims/printing/Form2Fill.h"

#include "platform/db/ClaimForms.h"
#include "platform/db/DefaultConnection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberNumber.h"
#include "platform/suite/OutsideHomes.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/ActivityLog.h"
#include "shared/lookups/Lookups.h"

#include <QLocale>
#include <QRegularExpression>

namespace claims::printing {

using shared::Money;

// Only disposition "E" prints a time. The stored value is tried as a date and time, then as
// month/day/year text, then as ISO text: "01/05/2012 14:30:00" fails the first reading, passes the
// second and prints "02:30 PM". A death whose time cannot be read prints empty, which keeps it
// apart from "n/a".
QString deathTimeText(const QString &disposition, const QVariant &deathDate)
{
    if (disposition != QLatin1String("E"))
        return QStringLiteral("n/a");
    QDateTime when = deathDate.toDateTime();
    if (!when.isValid())
        when = QDateTime::fromString(deathDate.toString(), QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    if (!when.isValid())
        when = QDateTime::fromString(deathDate.toString(), Qt::ISODate);
    if (!when.isValid())
        return QString();
    return when.toString(QStringLiteral("hh:mm AP"));
}

namespace {

// Answer: a yes/no question, given as a Boolean, or as no value when it was never answered.
enum class Take { AsRead, Flag, Answer, First255, Hyphens, HyphensFirst255, Package };

// Ties a report position to a database column and the conversion between them. A new column
// usually needs just a line in the table, but a new kind of conversion also needs its own case in
// confinementValues, because that switch has no default and would add no pair.
struct ConfinementColumn {
    int position;
    const char *column;
    Take take;
};

// The confinement section in the order its values are given.
const ConfinementColumn kConfinement[] = {
    {110, "PatientDisposition", Take::AsRead},  {111, "isPatientReferred", Take::Answer},     {112, "NameOfReferralHCI", Take::First255},
    {113, "ReferralAddress", Take::First255},   {114, "ReferralReason", Take::First255},    {115, "AccomodationType", Take::AsRead},
    {116, "isHemoProcedure", Take::Flag},       {117, "isPDProcedure", Take::Flag},         {118, "isRLINACProcedure", Take::Flag},
    {119, "isRCOBALTProcedure", Take::Flag},    {120, "isBTProcedure", Take::Flag},         {121, "isBrachyProcedure", Take::Flag},
    {122, "isChemoProcedure", Take::Flag},      {123, "isSDProcedure", Take::Flag},         {124, "HemoProcedureDates", Take::First255},
    {125, "PDProcedureDates", Take::First255},  {126, "RLINACProcedureDates", Take::First255}, {127, "RCOBALTProcedureDates", Take::First255},
    {128, "BTProcedureDates", Take::First255},  {129, "BrachyProcedureDates", Take::First255}, {130, "ChemoProcedureDates", Take::First255},
    {131, "SDProcedureDates", Take::First255},  {132, "ZBPCode", Take::AsRead},             {133, "ABPackageDayZero", Take::Hyphens},
    {134, "ABPackageDayThree", Take::Hyphens},  {135, "ABPackageDaySeven", Take::Hyphens},  {136, "ABPackageRIG", Take::Hyphens},
    {137, "ABPackageOthers", Take::Hyphens},    {150, "MCPPackageFirst", Take::Hyphens},    {151, "MCPPackageSecond", Take::Hyphens},
    {152, "MCPPackageThird", Take::Hyphens},    {153, "MCPPackageFourth", Take::Hyphens},   {138, "ENewbornCareIDON", Take::AsRead},
    {139, "ENewbornCareEStSC", Take::AsRead},   {140, "ENewbornCareTCC", Take::AsRead},     {141, "ENewbornCareEP", Take::AsRead},
    {142, "ENewbornCareWotN", Take::AsRead},    {143, "ENewbornCareVkA", Take::AsRead},     {144, "ENewbornCareBCGV", Take::AsRead},
    {145, "ENewbornCareNsoMBfEBFI", Take::AsRead}, {146, "ENewbornCareHepaB", Take::AsRead}, {147, "TBDotsPackge", Take::AsRead},
    {148, "NewbornCarePackge", Take::Package},   {149, "LaboratoryNumber", Take::AsRead},    {73, "LMPPackage", Take::Hyphens},
};

// Reads the first row as text. A missing column and a null both come back empty, so a recordset
// lacking some columns still fills the form. The caller must make sure there is a row.
QString columnText(const db::Recordset &rs, const char *column)
{
    const int i = rs.fieldIndex(QString::fromLatin1(column));
    if (i < 0)
        return QString();
    const QVariant v = rs.valueAt(0, i);
    if (v.isNull())
        return QString();
    // dates read as the entry screen shows them, month/day/year
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    // A year of 1900 or earlier counts as no date. The time of day is dropped, so a caller that
    // needs it must read the raw value.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().year() <= 1900 ? QString() : v.toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
    const QString text = v.toString();
    // Anchored at both ends, so only text that is wholly a date is rewritten: "2013-04-09
    // 08:15:00" becomes "04/09/2013", while a list of dates or a remark containing one stays as
    // stored.
    static const QRegularExpression stored(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    const QRegularExpressionMatch m = stored.match(text);
    // Comparing the years as text is sound because both have four digits.
    if (m.hasMatch())
        return m.captured(1) <= QLatin1String("1900") ? QString() : QStringLiteral("%1/%2/%3").arg(m.captured(2), m.captured(3), m.captured(1));
    return text;
}

// A missing column or a null is false. Text is true only as "1" or as "true" in any letter case;
// other types are true when nonzero, so a numeric -1 is true.
bool columnFlag(const db::Recordset &rs, const char *column)
{
    const int i = rs.fieldIndex(QString::fromLatin1(column));
    if (i < 0)
        return false;
    const QVariant v = rs.valueAt(0, i);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed() == QLatin1String("1") || v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return v.toDouble() != 0;
}

QString amount(Money m) { return m.format(u"###,###,##0.00"); }

QString cut(const QString &s, int n) { return s.left(n); }

} // namespace

// With no row the list is empty and no position is set, which differs from a row of empty values,
// where each position is still given.
Form2Values confinementValues(const db::Recordset &rs)
{
    Form2Values out;
    if (rs.RecordCount() == 0)
        return out;
    for (const ConfinementColumn &c : kConfinement) {
        switch (c.take) {
        case Take::AsRead: out.append({c.position, columnText(rs, c.column)}); break;
        case Take::Flag: out.append({c.position, columnFlag(rs, c.column)}); break;
        // The null is tested here because columnFlag would turn it into false, and an unanswered
        // question would print as a "no".
        case Take::Answer: {
            const int i = rs.fieldIndex(QString::fromLatin1(c.column));
            out.append({c.position, i < 0 || rs.valueAt(0, i).isNull() ? QVariant() : QVariant(columnFlag(rs, c.column))});
            break;
        }
        case Take::First255: out.append({c.position, cut(columnText(rs, c.column), 255)}); break;
        // columnText has already put dates in month/day/year order, so a stored "2013-04-09"
        // passes through "04/09/2013" and comes out as "04-09-2013".
        case Take::Hyphens: out.append({c.position, columnText(rs, c.column).replace('/', '-')}); break;
        case Take::HyphensFirst255: out.append({c.position, cut(columnText(rs, c.column).replace('/', '-'), 255)}); break;
        case Take::Package: {
            // Only the filler letters ("ABC") means no package was chosen: print nothing.
            const QString code = columnText(rs, c.column);
            // One capital E, N or H anywhere is enough, and then the whole code prints: "ABE"
            // stays "ABE", "ABC" prints empty.
            static const QRegularExpression chosen(QStringLiteral("[ENH]"));
            out.append({c.position, code.contains(chosen) ? code : QString()});
            break;
        }
        }
    }
    // The raw value is passed on, not columnText, which would cut off the time that deathTimeText
    // prints.
    const int death = rs.fieldIndex(QStringLiteral("DeathOfDate"));
    out.append({29, deathTimeText(columnText(rs, "PatientDisposition"), death < 0 ? QVariant() : rs.valueAt(0, death))});
    out.append({201, cut(columnText(rs, "IMRTProcedureDates").replace('/', '-'), 255)});
    out.append({202, columnText(rs, "NCPFilterCardNo")});
    return out;
}

// Sections run in an order that matters: later ones reuse the totals, package flag and diagnoses
// worked out before them. Some positions are added twice, the later pair standing further down the
// list, so do not sort or regroup the result.
Form2Values claimValues(Form2Context &cx, const suite::ClaimLibrary &claim, bool fullForm, const shared::HospitalSettings &s, const QString &signedInName)
{
    Form2Values out;
    auto add = [&](int position, const QVariant &v) { out.append({position, v}); };

    // 1. the member's membership name, kept for position 92
    const QString memberType = claim.Member.MemberType.trimmed();
    // A blank member type is looked up as type 1; text that is not a number becomes 0.
    const QString membership = shared::GetMembershipName(memberType.isEmpty() ? 1 : memberType.toInt());

    // 2. hospital
    const suite::HospitalProfileValues h = claim.Hospital.values();
    // The order of this array is the order of positions 1 to 8, so an entry inserted in the middle
    // shifts those after it. The member array below works the same way from position 9.
    const QString hospital[] = {suite::accreditationInBoxes(h.accreditation), h.category, h.name, h.parts.street, h.parts.barangay, h.parts.municipality, h.parts.province, h.parts.zipCode};
    for (int i = 0; i < 8; ++i)
        add(1 + i, hospital[i]);

    // 3. patient
    add(18, claim.PatientLastName.trimmed());
    add(19, claim.PatientFirstName);
    add(20, claim.PatientMiddleName);
    add(22, claim.PatientSex);

    // 4. the claim and its era
    cx.idNum = claim.IdNum;
    const QString id = cx.idNum;

    // 5. age
    const QString birth = shared::GetBirthDate(claim.HospNum);
    const QString ageText = claim.PatientAge.trimmed();
    // Ages in months or days print as "0" at such a site: "7M" gives "0" and "34" stays "34". The
    // letters are matched as capitals, but "7m" also gives "0" because it is not a number.
    if (cx.site.ageInYearsOnly) {
        bool numeric = false;
        ageText.toDouble(&numeric);
        // An age never entered is not known: it prints empty, not 0.
        add(21, ageText.isEmpty() ? QString() : ageText.contains('M') || ageText.contains('D') || !numeric ? QStringLiteral("0") : ageText);
    } else {
        bool numeric = false;
        // "7M" does not parse and "0" parses to zero, so both go on to the age computed from birth
        // date and admission; "34" prints as entered.
        const double years = ageText.toDouble(&numeric);
        // Months are counted from a known birth date only: without one the age is not known and
        // prints empty (never the months from today).
        const bool birthKnown = shared::parseDate(birth).isValid();
        add(21, numeric && years != 0 ? ageText
                : birthKnown          ? shared::ComputeAgeMonths(birth, claim.AdmissionDateTime.toString(QStringLiteral("MM/dd/yyyy")))
                                      : QString());
    }

    // 6. member; the number prints in its boxes as its digits, 2-9-1, whatever blanks or digits of
    // another script it is stored with
    const suite::ClaimMember &m = claim.Member;
    const QString member[] = {m.LastName, m.FirstName, m.MiddleName, suite::memberNumberAsStored(m.MemberNumber), m.Street, m.Barangay, m.Place(), m.AddressArea(), m.ZipCode};
    for (int i = 0; i < 9; ++i)
        add(9 + i, member[i]);

    // 7. confinement; an undischarged claim leaves its discharge and days blank
    add(23, claim.Diagnosis.AdmissionDiagnosis.left(254));
    const QDateTime admitted = claim.AdmissionDateTime;
    const QDateTime discharged = claim.dischargeAsDateTime();
    // A date in 1900 or before is taken as not discharged. Discharge date, time and the computed
    // days all rest on this one flag.
    const bool isDischarged = discharged.isValid() && discharged.date().year() > 1900;
    add(24, admitted.toString(QStringLiteral("MM/dd/yyyy")));
    add(25, isDischarged ? discharged.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    add(26, admitted.toString(QStringLiteral("hh:mm AP")));
    add(27, isDischarged ? discharged.toString(QStringLiteral("hh:mm AP")) : QString());
    const bool cashMeds = s.isAllowCashMeds && shared::IsCashMeds(id);
    QString days;
    // The first rule that applies wins: the out-patient zero, then a positive day count entered by
    // hand, then the days between the dates. If none applies, the days print empty.
    if (cx.site.noOutPatientDays && !shared::isInPatientClaim(id)) {
        days = QStringLiteral("0");
    } else if (s.IsAllowEditPatientDays && shared::GetClaimPatientDays(id) > 0) {
        days = QString::number(shared::GetClaimPatientDays(id));
    } else if (isDischarged) {
        // Calendar days are counted without the hours: admitted 3 March at 23:00 and discharged 5
        // March at 01:00 gives 2. A stay within one day prints empty, not "0".
        const qint64 n = admitted.date().daysTo(discharged.date());
        days = n == 0 ? QString() : QString::number(n);
    }
    add(28, days);

    // 8. charges. What was bought or done outside is row e of the table where the claim's forms
    // count it in the charges; else the purchases apart from them, by their two parts (no line of
    // the table, in no total).
    const suite::ClaimCharges &c = claim.Amounts.Charges;
    db::Connection &conn = db::requireDefaultConnection();
    const bool counted = db::outsideInCharges(conn, id);
    const suite::outside_homes::Outside outside = suite::outside_homes::read(conn, id);
    // One flag decides both places: when counted, row e carries the amounts and positions 203 and
    // 204 are zero, otherwise the reverse. Keep the two sides opposite, or an outside purchase
    // would be stated twice or lost. Position 205 tells which case holds.
    const Money rowE[] = {counted ? c.ActualOutside : Money(), counted ? c.HospitalClaimOutside : Money(), counted ? c.PatientClaimOutside : Money()};
    const Money actual[] = {c.ActualRoomBoard, c.ActualDrugs, c.ActualXrayLabOthers, c.ActualOperatingRoom, rowE[0]};
    const Money hospitalShare[] = {c.HospitalClaimRoomBoard, c.HospitalClaimDrugs, c.HospitalClaimXrayLabOthers, c.HospitalClaimOperatingRoom, rowE[1]};
    const Money patient[] = {c.PatientClaimRoomBoard, c.PatientClaimDrugs, c.PatientClaimXrayLabOthers, c.PatientClaimOperatingRoom, rowE[2]};
    add(203, amount(counted ? Money() : outside.drugs()));
    add(204, amount(counted ? Money() : outside.examinations));
    add(205, counted ? QStringLiteral("Y") : QStringLiteral("N"));
    Money totalActual, totalHospital, totalPatient;
    for (int i = 0; i < 5; ++i) {
        totalActual += actual[i];
        totalHospital += hospitalShare[i];
        totalPatient += patient[i];
    }
    for (int i = 0; i < 5; ++i)
        add(30 + i, amount(actual[i]));
    // Position 45 starts as the sum of the five rows, and at most one site rule adjusts it. With a
    // sum of 10,000.00 and a row e of 1,500.00, the cash medicines rule prints 8,500.00.
    // totalActual itself stays unchanged.
    Money total45 = totalActual;
    const bool hasPackage = shared::HasCaseRatePackage(id);
    if (cx.site.maternityTotalWithoutRowE && cx.maternity) {
        total45 = totalActual - Money::readOrZero(shared::GetTempActualTotal(id, QStringLiteral("5")));
    } else if (cx.site.cashMedsOutsideTotal && cashMeds && cx.era != Form2Era::Early) {
        total45 = totalActual - rowE[0];
    } else if (cx.site.totalWithActualPF) {
        // Without a package nothing is added, yet the chain still ends here, so the billed-fee
        // rule below is not tried.
        if (hasPackage)
            total45 += shared::GetTotalActualPF(id);
    } else if (cx.site.totalWithBilledPF) {
        if (hasPackage)
            total45 += shared::GetTotalPFWithBilling(id);
    }
    add(45, amount(total45));
    for (int i = 0; i < 5; ++i)
        add(35 + i, amount(hospitalShare[i]));
    if (hasPackage) {
        // The claim's case rates together, each whole, as the other claim forms and the claim
        // file state them; a package of an earlier era, which the case-rate computation does
        // not know, prints its amount.
        if (const auto rates = shared::GetClaimCaseRatesTotal(id))
            cx.packageAmount = *rates;
        else if (const auto package = shared::GetPackageAmountPF(shared::GetPackageID(id)))
            cx.packageAmount = *package;
        // The package amount takes the place of the hospital share total, so rows 35 to 39 need
        // not add up to it. If neither lookup gives an amount, the one already in the context
        // prints.
        add(46, amount(cx.packageAmount));
    } else {
        add(46, amount(totalHospital));
    }
    if (!cx.site.noPatientShares) {
        for (int i = 0; i < 5; ++i)
            add(40 + i, amount(patient[i]));
        add(47, amount(totalPatient));
    }
    // Set even where the site prints no patient shares, and before the earliest form takes HMO and
    // discount amounts off its printed total.
    cx.totalDeduction = totalPatient;

    // 9. signatory and date
    add(48, s.isAllowSignatoryUserAccount ? signedInName : claim.Signatory.Name());
    add(49, QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    add(50, claim.Signatory.Capacity());

    // 10. diagnoses: the claim's own slots only, from the sheet's first diagnosis on
    const suite::DiagnosisList &list = claim.Diagnosis.FinalDiagnoses;
    cx.diagnosisCount = list.Count();
    // Only the current era spreads diagnoses over sheets. With an offset of 9, the tenth diagnosis
    // gets slot 1 and the first nine fall below 1 and are skipped.
    const int offset = cx.era == Form2Era::Current ? cx.diagnosisOffset : 0;
    QStringList joined;
    int index = 0;
    for (const suite::DiagnosisEntry &e : list) {
        ++index;
        // Collected before the slot test, so the summary at position 51 draws on the claim's whole
        // list, not just this sheet's part.
        if (!e.Diagnosis.isEmpty())
            joined << e.Diagnosis;
        const int slot = index - offset;
        if (slot < 1)
            continue;
        // Slots count from 1. Diagnoses past slot 20 are left out of the arrays but still belong
        // to the count and the summary. Slots that get no diagnosis are not cleared, so the
        // context must arrive with them empty.
        if (slot <= 20) {
            cx.diagnosisDesc[size_t(slot)] = e.Diagnosis;
            cx.diagnosisIcd[size_t(slot)] = e.IcdCode;
        }
        if (cx.era == Form2Era::Current && slot <= 10) {
            if (const auto info = shared::GetDiagnosisOperationInfo(id, e.DiagnosisID())) {
                cx.laterality[size_t(slot)] = info->Laterality;
                cx.relatedOperation[size_t(slot)] = info->RelatedOperation;
                cx.rvsCode[size_t(slot)] = info->RVSCode;
                cx.operationDate[size_t(slot)] = info->DateOfOperation;
            }
        }
    }
    if (cx.era == Form2Era::Current) {
        if (const auto codes = shared::GetCaseRateCodes(id)) {
            cx.firstIcdRvs = codes->First;
            cx.secondIcdRvs = codes->Second;
        }
    }
    add(51, joined.join(QStringLiteral("; ")).left(250));
    // The short form ends here. The context is already filled by now, so callers can rely on its
    // diagnoses and totals either way.
    if (!fullForm)
        return out;

    // 11. the full form
    auto d = [&](int i) { return cx.diagnosisDesc[size_t(i)].left(255); };
    auto icd = [&](int i) { return cx.diagnosisIcd[size_t(i)].left(255); };
    // Descriptions 1 to 5 go to positions 74 to 78 and their codes to 79 to 83. The sixth and
    // seventh do not continue these runs: they have 87 and 88 for descriptions, 89 and 90 for
    // codes.
    for (int i = 1; i <= 5; ++i)
        add(73 + i, d(i));
    for (int i = 1; i <= 5; ++i)
        add(78 + i, icd(i));
    add(89, icd(6));
    add(90, icd(7));
    add(87, d(6));
    add(88, d(7));
    add(52, claim.CaseType.isEmpty() ? QStringLiteral("O") : claim.CaseType);
    if (cx.era == Form2Era::Current) {
        add(197, d(8));
        add(198, d(9));
        add(199, icd(8));
        add(200, icd(9));
        // Four blocks of nine start at positions 154, 164, 174 and 184. Slot 10 may be loaded
        // above but is not printed by these loops.
        for (int i = 1; i <= 9; ++i)
            add(153 + i, cx.laterality[size_t(i)]);
        for (int i = 1; i <= 9; ++i)
            add(163 + i, cx.relatedOperation[size_t(i)].left(255));
        for (int i = 1; i <= 9; ++i)
            add(173 + i, cx.rvsCode[size_t(i)].left(255));
        for (int i = 1; i <= 9; ++i)
            add(183 + i, cx.operationDate[size_t(i)].left(255));
        add(194, cx.firstIcdRvs);
        add(195, cx.secondIcdRvs);
    }
    add(86, id);
    add(91, cx.diagnosisCount);
    if (!(cx.era == Form2Era::Early && cx.site.earlyFormWithoutMembership))
        add(92, membership);
    if (s.isAllowCashMeds)
        add(93, cashMeds);
    // The result is not used. Keep the call ahead of the reads of shared::ClaimRVSCode and
    // shared::ClaimIllnessCode below.
    shared::GetRVSIllnessCode(id);

    // 12. codes and site values
    if (cx.era == Form2Era::Early && cx.site.earlyFormHmoAndDiscounts) {
        // This site's earliest form: diagnoses 8 to 14, then what HMOs and discounts cover of each
        // category, and the patients' shares net of them; no codes follow.
        add(197, d(8));
        add(198, d(9));
        for (int i = 10; i <= 14; ++i)
            add(86 + i, d(i));
        add(199, icd(8));
        add(200, icd(9));
        for (int i = 10; i <= 14; ++i)
            add(93 + i, icd(i));
        Money hmo[4], discount[4], hmoTotal, discountTotal;
        // Index k pairs lookup category k + 1 with row k of the charges: room and board, drugs,
        // laboratory and others, operating room. Row e has no category here.
        for (int k = 0; k < 4; ++k) {
            hmo[k] = shared::GetHMOAmount(id, QString::number(k + 1));
            hmoTotal += hmo[k];
            add(110 + k, amount(hmo[k]));
        }
        add(114, amount(hmoTotal));
        for (int k = 0; k < 4; ++k) {
            discount[k] = shared::GetDiscountAmount(id, QString::number(k + 1));
            discountTotal += discount[k];
            add(115 + k, amount(discount[k]));
        }
        add(119, amount(discountTotal));
        // A share of 1,000.00 with a discount of 200.00 and an HMO amount of 300.00 prints 500.00.
        // Nothing holds the result at zero, so larger deductions print a negative share. Where the
        // site prints patient shares, these pairs follow the gross ones added earlier for the same
        // positions.
        for (int k = 0; k < 4; ++k)
            add(40 + k, amount(patient[k] - discount[k] - hmo[k]));
        add(44, amount(patient[4]));
        add(47, amount(totalPatient - discountTotal - hmoTotal));
        // The return is needed: positions 96 to 98 already hold diagnoses 10 to 12 on this form,
        // and the lines below would add other values to them.
        return out;
    }
    add(95, shared::ClaimRVSCode);
    add(96, shared::ClaimIllnessCode);
    add(97, shared::GetUserInitial().trimmed());
    add(98, shared::PatientBirthDate.trimmed());
    if (cx.era == Form2Era::Middle) {
        // confinementValues uses positions 111 to 121 for other data, so check which list feeds a
        // report before changing a number here. The pay option, payee and transaction date lookups
        // take no claim number, unlike most of those beside them.
        if (cx.site.payOrServiceValues) {
            add(111, shared::GetForm2PayOption());
            add(112, shared::GetForm2Payee());
            add(113, shared::HasHemoNumber(id));
            add(114, shared::GetBloodComponentTag(id));
            add(115, shared::GetERTag(id));
            add(116, shared::GetPackageName(id));
            add(117, shared::HasEAECCharges(id));
            add(118, shared::GetForm2TransactionDates());
            add(119, cx.hideDoctor);
            add(120, shared::GetStockCardSessions(id));
            add(121, shared::GetBloodBagCount(id));
        }
        add(108, hasPackage);
        // For the middle era this is a second pair for position 97, after the user's initials
        // added above.
        add(97, shared::GetRoomClass(id).trimmed());
    }
    return out;
}

// Values are handed over in list order, so a position listed twice receives both, the later one
// last. The parameter is used without a test, so the open report must have one at each listed
// position.
void addValues(report::Report &report, const Form2Values &values)
{
    for (const auto &v : values)
        report.parameterAt(v.first)->AddCurrentValue(v.second);
}

} // namespace claims::printing
