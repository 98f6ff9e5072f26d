/*
 * Fills the hospital's settings record from the database and answers single settings by querying
 * them when asked. Each loader runs its own statement on the connection it is given and writes
 * into the record it is given, by default the shared one from hospital(). The main settings row is
 * copied through three tables that pair a column with a field, one table for each value type. The
 * getters return what the database holds now and leave the record alone, so a field loaded at
 * start-up can differ from its getter. Site names are checked here too, before they become part of
 * a report path.
 */
#include "shared/HospitalSettings.h"

#include <QDir>

#include "platform/db/Connection.h"
#include "shared/Numbers.h"
#include "shared/Session.h"

namespace shared {

HospitalSettings &hospital()
{
    // Built on the first call and kept until the program ends. Callers get a reference, so a later
    // load shows through every reference already held.
    static HospitalSettings s;
    return s;
}

namespace {

// The settings record's columns and the values they fill.
struct BoolColumn {
    const char *column;
    // A pointer to member names a field without naming a record, so one table serves whichever
    // HospitalSettings the loader receives.
    bool HospitalSettings::*member;
};
struct DateColumn {
    const char *column;
    QDateTime HospitalSettings::*member;
};
struct TextColumn {
    const char *column;
    QString HospitalSettings::*member;
};

using S = HospitalSettings;
// A new yes/no setting needs a field in the header and a row here, and its column must be in the
// result of Medic_ValidateHospitalInfo. A field without a row here is not filled by
// LoadHospitalSettings and stays at its default.
const BoolColumn kBoolColumns[] = {
    {"isAllowCashMeds", &S::isAllowCashMeds},
    {"isAllowOperationDate", &S::isAllowOperationDate},
    {"isAllowUpdateSlashingCharges", &S::isAllowUpdateSlashingCharges},
    {"isAllowDistributeSlashing", &S::isAllowDistributeSlashing},
    {"isAllowPrintOutDiagnosis", &S::isAllowPrintOutDiagnosis},
    {"isAllowTentativeTransmittal", &S::isAllowTentativeTransmittal},
    {"isAllowShowElapsedClaims", &S::isAllowShowElapsedClaims},
    {"isAllowShowRTHClaims", &S::isAllowShowRTHClaims},
    {"isAllowMaximize", &S::isAllowMaximize},
    {"isAllowPrintPartV", &S::isAllowPrintPartV},
    {"isAllowUpdateDoctorPF", &S::isAllowUpdateDoctorPF},
    {"isAllowLateSubmission", &S::isAllowLateSubmission},
    {"isAllowTransmittalRefiled", &S::isAllowTransmittalRefiled},
    {"isAllowSlashing", &S::isAllowSlashing},
    {"isAllowSignatoryUserAccount", &S::isAllowSignatoryUserAccount},
    {"isAllowPatientAutomaticCompute", &S::isAllowPatientAutomaticCompute},
    {"isAllowEntryAutomaticCompute", &S::isAllowEntryAutomaticCompute},
    {"isAllowBuildFileNew", &S::isAllowBuildFileNew},
    {"IsAllowIndexNumber", &S::IsAllowIndexNumber},
    {"isAllowDirectAutomaticCompute", &S::isAllowDirectAutomaticCompute},
    {"IsAllowDeleteTransmittal", &S::IsAllowDeleteTransmittal},
    {"IsAllowShowPerformedDate", &S::IsAllowShowPerformedDate},
    {"IsAllowLockedFormsPrinting", &S::IsAllowLockedFormsPrinting},
    {"IsAllowSeparatePart45", &S::IsAllowSeparatePart45},
    {"IsAllowEditPatientDays", &S::IsAllowEditPatientDays},
    {"IsAllowPart23Signatory", &S::IsAllowPart23Signatory},
    {"isPart34onEntry", &S::isPart34onEntry},
    {"EnablePBEF", &S::EnablePBEF},
    {"isAllowCaseRateTerms", &S::isAllowCaseRateTerms},
    {"isAllowFieldsCF2", &S::isAllowFieldsCF2},
    {"EnablePFPHICValidCF1", &S::EnablePFPHICValidCF1},
    {"AutoComputePFSharing", &S::AutoComputePFSharing},
    {"isTransmittalCaseType", &S::isTransmittalCaseType},
    {"isallowSplitCaserate", &S::isallowSplitCaserate},
    {"isDistributeWholeCaserate", &S::isDistributeWholeCaserate},
};
// These go through dateOf, so a column without a valid date still ends up as a definite value.
const DateColumn kDateColumns[] = {
    {"FormsImplementationDate", &S::FormsImplementationDate},
    {"ACRFormsImplementationDate", &S::ACRFormsImplementationDate},
    {"BenefitsImplementationDate", &S::BenefitsImplementationDate},
    {"isPBEFImplementationDate", &S::isPBEFImplementationDate},
    {"AllowCaseRateTermsImplementationDate", &S::AllowCaseRateTermsImplementationDate},
};
// Column and field names differ here: Administrator fills HospitalAdministrator, and AccountNum
// fills HospitalAccountNum.
const TextColumn kTextColumns[] = {
    {"Administrator", &S::HospitalAdministrator},
    {"AdminTitle", &S::AdministratorTitle},
    {"SlashingForm", &S::SlashingForm},
    {"AccountNum", &S::HospitalAccountNum},
};

// Replaces an invalid date with the unset date. A limit in the record is therefore invalid before
// the first successful load and the unset date after it when none was entered; code that tests a
// limit must accept both forms.
QDateTime dateOf(const db::Recordset &rs, const QString &column)
{
    const QDateTime d = rs.toDateTime(column);
    return d.isValid() ? d : db::unsetDateTime();
}

// The connection behind the getters that take none. It throws instead of returning null, so those
// getters fail with a db::Error before any statement is built.
db::Connection &program()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("The program is not connected to its database."));
    return *c;
}

} // namespace

void LoadPCF(db::Connection &c, HospitalSettings &s)
{
    // A NULL amount is read as 0 and replaces the PCF already held; only a missing row leaves it
    // unchanged.
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF FROM Medicare..tbMedHospital"));
    if (rs.RecordCount() > 0)
        s.PCF = rs.money(QStringLiteral("PCF"));
}

QString storedHospitalCode(db::Connection &c)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(TRIM(AccreditationNumber), '') FROM Medicare..tbMedHospitalProfile LIMIT 1")).toString();
}

void LoadHospitalCode(db::Connection &c, HospitalSettings &s)
{
    // The count separates two cases that storedHospitalCode alone would not tell apart: without a
    // profile row the known code stays, while a row with a blank accreditation number clears it.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospitalProfile")).toInt() > 0)
        s.HospitalCode = storedHospitalCode(c);
}

void LoadHospitalSettings(db::Connection &c, HospitalSettings &s)
{
    // Leaving before the first assignment keeps the previous settings whole when there is no row,
    // instead of blanking them one by one.
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_ValidateHospitalInfo"));
    if (rs.RecordCount() <= 0)
        return;
    // The member access binds tighter than the pointer-to-member operator, so this reads as
    // s.*(b.member).
    for (const BoolColumn &b : kBoolColumns)
        s.*b.member = rs.toBool(QLatin1String(b.column));
    for (const DateColumn &d : kDateColumns)
        s.*d.member = dateOf(rs, QLatin1String(d.column));
    for (const TextColumn &t : kTextColumns)
        s.*t.member = rs.text(QLatin1String(t.column));
    // The one whole number taken from this row, so it is read directly and not through a table.
    s.AllowedPrintOutDiagnosis = rs.toInt(QStringLiteral("AllowedPrintOutDiagnosis"));
}

// The value does not advance by itself; a caller that needs the present server time must load it
// again.
void LoadServerDate(db::Connection &c, HospitalSettings &s) { s.ServerDate = c.serverNow(); }

void LoadHospitalInfo(db::Connection &c, HospitalSettings &s)
{
    // All three values come from one row, and an empty Company replaces the name held, unlike in
    // RefreshHospitalTexts.
    const db::Recordset rs = c.open(QStringLiteral("SELECT Company, Address1, ClientName FROM Patient_Data..tbHospitalInfo LIMIT 1"));
    if (rs.RecordCount() <= 0)
        return;
    s.HospitalName = rs.text(QStringLiteral("Company"));
    s.HospitalAddress = rs.text(QStringLiteral("Address1"));
    s.ClientName = rs.text(QStringLiteral("ClientName"));
}

void RefreshHospitalTexts(db::Connection &c, HospitalSettings &s)
{
    // ClientName is not read again, so the site code stays as it was loaded. The address is
    // replaced even when it is empty; only the name is protected.
    const db::Recordset rs = c.open(QStringLiteral("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo LIMIT 1"));
    if (rs.RecordCount() <= 0)
        return;
    // an empty name leaves the one known (as the claim library reads it)
    if (!rs.text(QStringLiteral("Company")).trimmed().isEmpty())
        s.HospitalName = rs.text(QStringLiteral("Company"));
    s.HospitalAddress = rs.text(QStringLiteral("Address1"));
}

QString storedClientName(db::Connection &c)
{
    // A local record takes the result, so the shared settings do not change. Without a row its
    // ClientName is still empty, and that is what the caller gets.
    HospitalSettings s;
    LoadHospitalInfo(c, s);
    return s.ClientName;
}

void LoadBuildFileSetting(db::Connection &c, HospitalSettings &s)
{
    session().UserValidated = true;
    const db::Recordset rs = c.open(QStringLiteral("SELECT isAllowUserVerification FROM Build_File..tbcoBuildFileSetting LIMIT 1"));
    if (rs.RecordCount() > 0)
        s.isAllowUserVerification = rs.toBool(QStringLiteral("isAllowUserVerification"));
}

void LoadReportSettings(db::Connection &c, HospitalSettings &s)
{
    const db::Recordset rs = c.open(QStringLiteral(
        "SELECT isAllowShowReportDescription, ActivatePhase1, ActivatePhase2, ActivatePhase1_2 FROM Medicare..tbMedHospital LIMIT 1"));
    if (rs.RecordCount() <= 0)
        return;
    s.ActivatePhase1 = rs.toBool(QStringLiteral("ActivatePhase1"));
    s.ActivatePhase1_2 = rs.toBool(QStringLiteral("ActivatePhase1_2"));
    s.isAllowShowReportDescription = rs.toBool(QStringLiteral("isAllowShowReportDescription"));
}

namespace {
// One statement serves both LoadRegion and GetRegion, so the two cannot come to read the region
// differently.
db::Recordset regionRow(db::Connection &c)
{
    return c.open(QStringLiteral("SELECT COALESCE(region, '') AS region FROM Medicare..tbMedHospital LIMIT 1"));
}
} // namespace

void LoadRegion(db::Connection &c, HospitalSettings &s)
{
    const db::Recordset rs = regionRow(c);
    if (!rs.eof())
        s.HospitalRegion = rs.text(QStringLiteral("region"));
}

// HospitalRegion in the settings record is not updated by this call.
QString GetRegion(db::Connection &c) { return regionRow(c).text(QStringLiteral("region")); }

// No loader reads a field that another one fills. If one throws, the loaders before it have
// already stored their values and the ones after it do not run. SiteReportPath is not set here; it
// depends on ClientName, so it can be built only after LoadHospitalInfo.
void LoadStartupValues(db::Connection &c, HospitalSettings &s)
{
    LoadPCF(c, s);
    LoadHospitalCode(c, s);
    LoadHospitalSettings(c, s);
    LoadServerDate(c, s);
    LoadHospitalInfo(c, s);
    LoadBuildFileSetting(c, s);
    LoadReportSettings(c, s);
    LoadRegion(c, s);
}

bool GetSwitchValue(db::Connection &c, const QString &key)
{
    // The value is compared as a number, so any non-zero one switches on: 1, -1 and 0.5 give true,
    // while 0 and NULL give false.
    const db::Recordset rs =
        c.open(QStringLiteral("SELECT COALESCE(KeyValue, 0) AS KeyValue FROM Medicare..tbMedSwitch WHERE IDKey = ?"), {key});
    return rs.RecordCount() > 0 && rs.toDouble(QStringLiteral("KeyValue")) != 0.0;
}

bool IsAutoComputeVatPF(db::Connection &c)
{
    // NULL and a missing row both mean off: COALESCE handles the first and the row count the
    // second.
    const db::Recordset rs = c.open(
        QStringLiteral("SELECT COALESCE(isAutoComputeVatPF, 0) AS isAutoComputeVatPF FROM Medicare..tbMedHospital LIMIT 1"));
    return rs.RecordCount() > 0 && rs.toBool(QStringLiteral("isAutoComputeVatPF"));
}

bool IsAutoComputeTaxPF(db::Connection &c)
{
    const db::Recordset rs = c.open(
        QStringLiteral("SELECT COALESCE(isAutoComputeTaxPF, 0) AS isAutoComputeTaxPF FROM Medicare..tbMedHospital LIMIT 1"));
    return rs.RecordCount() > 0 && rs.toBool(QStringLiteral("isAutoComputeTaxPF"));
}

namespace {
// A whole-number setting as text, with its default when the column is NULL and empty text
// when the table has no row.
QString numberSettingText(db::Connection &c, const QString &column, const QString &whenNull)
{
    // A column name cannot be bound as a parameter, so it is put into the statement's text. Pass
    // only names fixed in the code, as the two callers do.
    const db::Recordset rs = c.open(QStringLiteral("SELECT %1 FROM Medicare..tbMedHospital LIMIT 1").arg(column));
    if (rs.RecordCount() <= 0)
        return {};
    if (rs.isNull(column))
        return whenNull;
    const QVariant v = rs.value(column);
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Drops a needless fraction: a column delivered as 30.0 gives "30". A value such as 12.5
    // differs from its whole part 12, so it falls through to the column's own text, as does a
    // value that is not a number.
    if (ok && d == double(qint64(d)))
        return QString::number(qint64(d));
    return rs.text(column);
}
} // namespace

QString GetDaysToPromptPFExpiry(db::Connection &c) { return numberSettingText(c, QStringLiteral("DaysToPromptPFExpiry"), QStringLiteral("30")); }

// None entered is blank: the mandatory report never prints a number the hospital did not enter.
QString GetAuthorizedBeds(db::Connection &c) { return numberSettingText(c, QStringLiteral("AuthorizedBeds"), QString()); }

QString GetMSSD(db::Connection &c)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(MSSD, '') AS MSSD FROM Medicare..tbMedHospital LIMIT 1"));
    return rs.RecordCount() > 0 ? rs.text(QStringLiteral("MSSD")) : QString();
}

// These look up the default connection on each call, so they follow a changed connection and throw
// db::Error while there is none.
bool GetSwitchValue(const QString &key) { return GetSwitchValue(program(), key); }
bool IsAutoComputeVatPF() { return IsAutoComputeVatPF(program()); }
bool IsAutoComputeTaxPF() { return IsAutoComputeTaxPF(program()); }
QString GetDaysToPromptPFExpiry() { return GetDaysToPromptPFExpiry(program()); }
QString GetAuthorizedBeds() { return GetAuthorizedBeds(program()); }
QString GetRegion() { return GetRegion(program()); }
QString GetMSSD() { return GetMSSD(program()); }

bool isPlainSiteName(const QString &site)
{
    if (site.isEmpty() || site == QLatin1String(".") || site == QLatin1String(".."))
        return false;
    // A separator or a colon could make the name point outside REPORTS. Characters below 32 are
    // control characters, so a tab (9) is refused, while a blank (32) is accepted.
    for (const QChar ch : site)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':') || ch.unicode() < 32)
            return false;
    return true;
}

// Only joins names; it neither creates the folder nor checks that it exists. With the program
// folder "/app", the site "ABC" gives "/app/REPORTS/ABC", and ".." gives "/app/REPORTS" with
// usable set to false.
QString siteReportPath(const QString &programFolder, const QString &site, bool *usable)
{
    const QString reports = QDir(programFolder).filePath(QStringLiteral("REPORTS"));
    const bool plain = isPlainSiteName(site);
    if (usable)
        *usable = plain;
    return plain ? QDir(reports).filePath(site) : reports;
}

} // namespace shared
