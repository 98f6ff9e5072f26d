/*
 * Reads doctors' fees, accreditation, rates and counts, and the out-patient service dates of a
 * claim. Most look-ups run one query on the shared look-up connection and turn a missing row into
 * zero or an empty text; where an overload takes a connection, the short form passes the shared
 * one to it. LoadDoctorMedicarePF and LoadDoctorRates instead leave their results in shared values
 * that other code reads afterwards, so the order of those calls matters.
 */
#include "shared/lookups/DoctorLookups.h"

#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/LookupSupport.h"
#include "shared/lookups/LookupValues.h"

namespace shared {

using namespace detail;

namespace {
// A stored date as the doctor file shows it ("M/d/yyyy"); any other text as stored.
QString dateTextOf(const QString &stored)
{
    // March 5, 2024 becomes "3/5/2024", without leading zeros. Text that is no date goes back
    // untrimmed and unchanged, so a caller cannot count on getting a date.
    const QDateTime dt = db::toDateTime(stored.trimmed());
    if (!dt.isValid())
        return stored;
    const QDate d = dt.date();
    return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}
} // namespace

// The mode only picks the stored procedure; both take the claim and the doctor and answer in an
// Amount column. No row reads as zero, the same as a fee of zero.
Money GetDoctorPF(db::Connection &c, const QString &IdNum, const QString &doctorCode, int mode)
{
    const QString proc = mode == 1 ? QStringLiteral("Medicare..Medic_GetPF") : QStringLiteral("Medicare..Medic_GetMedicarePF");
    const db::Recordset rs = c.call(proc, {IdNum, doctorCode});
    return anyRow(rs) ? rs.money(QStringLiteral("Amount")) : Money();
}

Money GetDoctorPF(const QString &IdNum, const QString &doctorCode, int mode) { return GetDoctorPF(lookupConnection(), IdNum, doctorCode, mode); }

void LoadDoctorMedicarePF(const QString &doctorCode, const QString &role)
{
    // The column alias is spelled MedicarPF here and in the read below; the two must stay the
    // same.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarPF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                                        {lookupCurrentIdNum(), doctorCode});
    // Without a row, or with a role other than the three, the fees keep what they held before.
    if (anyRow(rs)) {
        const Money fee = rs.money(QStringLiteral("MedicarPF"));
        if (role == QLatin1String("P"))
            PhysicianMedicarePF = fee;
        else if (role == QLatin1String("S"))
            SurgeonMedicarePF = fee;
        else if (role == QLatin1String("A"))
            AnesthesiologistMedicarePF = fee;
    }
    // Adds whatever the three values hold now, including those set by earlier calls. With a
    // surgeon's fee of 3,000 already loaded, loading a physician's 1,000 gives 4,000. Nothing here
    // clears them when the current claim changes.
    TotalMedicarePF = SurgeonMedicarePF + PhysicianMedicarePF + AnesthesiologistMedicarePF;
}

// Zero can mean that the claim has no doctor row, or that the row read has no PhilHealth share.
Money GetFirstDoctorMedicarePF(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {IdNum});
    return anyRow(rs) ? rs.money(QStringLiteral("MedicarePF")) : Money();
}

QString GetDoctorPMCC(const QString &doctorId)
{
    // The id goes through the DoctorFileCode database function before it is compared, as in the
    // other reads of the doctor file here. An empty answer covers both an unknown doctor and a
    // blank PMCC.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(PMCC, '') AS PMCC FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)"), {doctorId});
    return anyRow(rs) ? rs.text(QStringLiteral("PMCC")) : QString();
}

QString CheckDoctorAccreditation(const QString &doctorId) { return CheckDoctorAccreditation(lookupConnection(), doctorId); }

QString doctorAccreditationExpiry(db::Connection &c, const QString &doctorId)
{
    // The expiry is compared as text, and several stored forms mean that no date was entered:
    // NULL, the word NULL, an unfilled date mask and an empty text. Filtering them out here makes
    // them all end as "no row", and so as an empty answer.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(PHICExpireDate, '') AS PHICExpireDate FROM Build_File..tbcoDoctor "
                                                       "WHERE DoctorID = DoctorFileCode(?) AND PHICExpireDate IS NOT NULL AND PHICExpireDate <> 'NULL' "
                                                       "AND PHICExpireDate <> '  /  /    ' AND PHICExpireDate <> ''"),
                                        {doctorId});
    return anyRow(rs) ? dateTextOf(rs.text(QStringLiteral("PHICExpireDate"))) : QString();
}

QString CheckDoctorAccreditation(db::Connection &c, const QString &doctorId)
{
    // Only a missing date brings up the message. A date already past is returned like any other,
    // so the caller must compare it with the date it cares about.
    const QString expiry = doctorAccreditationExpiry(c, doctorId);
    if (expiry.isEmpty())
        ui::Prompt::message(QStringLiteral("A Non-Philhealth Accredited. Please contact IT Personnel!"), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
    return expiry;
}

QString GetDoctorValidFrom(const QString &doctorId) { return GetDoctorValidFrom(lookupConnection(), doctorId); }

QString GetDoctorValidFrom(db::Connection &c, const QString &doctorId)
{
    // A NULL PhilHealthNum fails the <> '' test as well, so a doctor without a number gets no row
    // even when a start date is stored.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(PHICValidFrom, '') AS PHICValidFrom FROM Build_File..tbcoDoctor "
                                                       "WHERE DoctorID = DoctorFileCode(?) AND PhilHealthNum <> ''"),
                                        {doctorId});
    return anyRow(rs) ? dateTextOf(rs.text(QStringLiteral("PHICValidFrom"))) : QString();
}

QString GetDoctorClaimGroup(const QString &doctorId)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(PHICClaimGroup, '') AS PHICClaimGroup FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)"),
                                        {doctorId.trimmed()});
    return anyRow(rs) ? rs.text(QStringLiteral("PHICClaimGroup")) : QString();
}

bool LoadDoctorRates(const QString &groupCode, const QString &caseType)
{
    // Cleared before the query so that a group and case type without a row leave zeros, not the
    // rates of the previous call.
    RateMaxDailyVisit = RateDailyVisit = RateSurgeonBelow500 = RateSurgeonUp500 = RateAnesBelow500 = RateAnesUp500 = Money();
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500 "
                                                       "FROM Medicare..tbMedDoctorRates WHERE GroupCode = ? AND CaseType = ?"),
                                        {groupCode.trimmed(), caseType.trimmed()});
    if (!anyRow(rs))
        return false;
    RateMaxDailyVisit = rs.money(QStringLiteral("MaxDailyVisit"));
    RateDailyVisit = rs.money(QStringLiteral("DailyVisit"));
    RateSurgeonBelow500 = rs.money(QStringLiteral("SurgeonBelow500"));
    RateSurgeonUp500 = rs.money(QStringLiteral("SurgeonUp500"));
    RateAnesBelow500 = rs.money(QStringLiteral("AnesBelow500"));
    RateAnesUp500 = rs.money(QStringLiteral("AnesUp500"));
    return true;
}

QString GetDoctorCount(db::Connection &c, const QString &IdNum)
{
    // COUNT gives one row even for a claim without doctors, so the row needs no test and the
    // answer is then "0". Rows with a NULL DocCode are not counted.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COUNT(DocCode) AS Total FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {IdNum});
    return QString::number(rs.toInt64(QStringLiteral("Total")));
}

QString GetDoctorCount(const QString &IdNum) { return GetDoctorCount(lookupConnection(), IdNum); }

QString GetPhysicianCount(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COUNT(DocType) AS Total FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = 'P'"), {IdNum});
    return QString::number(rs.toInt64(QStringLiteral("Total")));
}

QString GetDoctorsWithPFCount(const QString &IdNum)
{
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COUNT(IDNum) AS Total FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DoctorActualPF(actualPF, MedicarePF, PatientPF) <> 0"),
                                        {IdNum});
    // Dividing by 3.0 keeps the fraction: 3 doctors give "1", 4 give "1.33333333333333". Rounding
    // is left to the caller.
    const double pages = double(rs.toInt64(QStringLiteral("Total"))) / 3.0;
    return QString::number(pages, 'g', 15);
}

Money GetDoctorPaymentTotal(const QString &IdNum)
{
    // The outer COALESCE covers a claim without doctor rows, where SUM gives NULL; the total is
    // then 0.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Amount FROM Medicare..tbMedDoctors WHERE IDNum = ?"),
                                        {IdNum.trimmed()});
    return rs.money(QStringLiteral("Amount"));
}

bool HasOutPatientDischarges(const QString &IdNum)
{
    return anyRow(lookupOpen(QStringLiteral("SELECT IDNum FROM Medicare..tbMedicOutDischarges WHERE IDNum = ?"), {IdNum}));
}

bool HasOutPatientServiceDates(const QString &IdNum) { return HasOutPatientDischarges(IdNum); }

QString GetLastOutPatientDischarge(const QString &IdNum)
{
    // MAX over no rows still returns one row, holding NULL, so the claim's rows are tested for
    // first.
    if (!HasOutPatientDischarges(IdNum))
        return {};
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT MAX(DateDischarges) AS Discharge FROM Medicare..tbMedicOutDischarges WHERE IDNum = ?"), {IdNum});
    return generalDateText(dateField(rs, QStringLiteral("Discharge")));
}

QString GetFirstOutPatientVisit(const QString &IdNum)
{
    if (!HasOutPatientDischarges(IdNum))
        return {};
    // A missing service date counts as the server's current date and time.
    const QDateTime now = lookupConnection().serverNow();
    // A dated row before now wins over an undated one; the current time comes out only when no
    // earlier date is stored.
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, ?)) AS Admitted FROM Medicare..tbMedicOutDischarges WHERE IDNum = ?"),
                                        {now, IdNum});
    return generalDateText(dateField(rs, QStringLiteral("Admitted")));
}

// Finds the newest rates already in force on the given day. With rates applied on 01/01/2020 and
// 07/01/2021, the date 03/15/2021 gives "01/01/2020". The bound is the last second of the day, so
// rates stamped later that same day still count. Text that is no date answers "" without a query.
QString GetRatesAppliedDate(const QString &date)
{
    const QDate d = parseDate(date.trimmed());
    if (!d.isValid())
        return {};
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT AppliedDate FROM Medicare..tbMedNewRates WHERE AppliedDate <= ? "
                                                       "GROUP BY AppliedDate ORDER BY AppliedDate DESC LIMIT 1"),
                                        {QDateTime(d, QTime(23, 59, 59))});
    return anyRow(rs) ? mdyText(dateField(rs, QStringLiteral("AppliedDate"))) : QString();
}

namespace {
QString orRate(const QString &table, const QString &ruvValue, const QString &type)
{
    // A table name cannot be bound as a parameter, so it is put into the text; the two callers
    // below pass fixed names. BETWEEN includes both ends: a band from 1 to 30 holds 30 itself. A
    // band whose rate is NULL answers "" like a missing band, not "0".
    const db::Recordset rs = lookupOpen(QStringLiteral("SELECT RUVRate FROM %1 WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV").arg(table),
                                        {type, val(ruvValue)});
    if (!anyRow(rs) || rs.isNull(QStringLiteral("RUVRate")))
        return {};
    return rs.money(QStringLiteral("RUVRate")).plainText();
}
} // namespace

QString GetORRate(const QString &ruvValue, const QString &type) { return orRate(QStringLiteral("Medicare..tbMedORRates"), ruvValue, type); }
QString GetNewORRate(const QString &ruvValue, const QString &type) { return orRate(QStringLiteral("Medicare..tbMedNewORRates"), ruvValue, type); }

} // namespace shared
