/*
 * Loads, checks and saves the hospital's profile together with its settings row, keeping window
 * code out. load() must come first: it remembers the values both as loaded_, against which address
 * and accreditation edits are judged, and in shown_, which detects changes made elsewhere. save()
 * runs every check before it writes, stores both parts inside shown_.save(), and then has the
 * shared settings read again from the database. Look-ups and the settings write go through
 * function members filled in by the constructor, so a caller can replace them.
 */
#include "admin/hospital/HospitalInfoLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/dialogs/ListPatients.h"
#include "shared/dialogs/PickerGrid.h"

#include <QRegularExpression>

#include <memory>

namespace admin {

using shared::Money;

namespace {
// The hospital's texts are stored with their apostrophes as grave accents.
QString stored(const QString &text) { return QString(text).replace(QLatin1Char('\''), QChar(0x60)); }

// 1900-01-01 stands for "no date": updateArguments() writes it for an invalid date, and here it
// and anything earlier turn back into an invalid one. 1900-01-02 is the first day taken as real.
QDate storedDate(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() && d.date() > QDate(1900, 1, 1) ? d.date() : QDate();
}
} // namespace

HospitalInfoLogic::HospitalInfoLogic(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings)
    : c_(c), profile_(profile), settings_(settings)
{
    findAccount = [](const QString &search) -> std::optional<FoundCode> {
        suite::CodeFinder &finder = suite::CodeSearch();
        if (!finder.SearchListing(search, 3))
            return std::nullopt;
        return FoundCode{finder.CompanyRecord.AccountNumber, finder.CompanyRecord.CompanyName};
    };
    // The lambda holds this object's address, so it must not be called after the object is gone,
    // nor be relied on in a copy that outlives the original.
    storeSettings = [this](const QVariantList &arguments) { c_.call(QStringLiteral("Medic_UpdateHospitalInfo"), arguments); };
    // One search window is made here and used for every package look-up. It is held by a shared
    // pointer because std::function needs a callable that can be copied.
    auto packages = std::make_shared<ListPatients>();
    findPackage = [packages](const QString &search) -> std::optional<FoundCode> {
        if (!packages->SearchPackage(search))
            return std::nullopt;
        return FoundCode{packages->code(), packages->Description()};
    };
}

// Takes the connection as a parameter and touches no member, so that load() and the later check
// for changes can use the very same reading. The account's company name and the package
// description are not stored and stay empty here.
HospitalInfo HospitalInfoLogic::read(db::Connection &c)
{
    HospitalInfo v;
    const suite::HospitalProfileValues profile = suite::readHospitalProfile(c);
    v.name = profile.name;
    v.address = profile.address;
    v.accreditation = profile.accreditation;
    v.beds = profile.beds;
    v.category = profile.category;
    v.parts = profile.parts;
    const db::Recordset rs = c.open(QStringLiteral(
        "SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, COALESCE(NewBornPackageID, '') AS PackageID, "
        "COALESCE(Administrator, '') AS Administrator, COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, "
        "BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD, COALESCE(region, '') AS region, "
        "AuthorizedBeds FROM Medicare..tbMedHospital LIMIT 1"));
    // Without a settings row the profile values are still returned, with the rest at their
    // defaults.
    if (rs.isEmpty())
        return v;
    v.pcf = rs.money(QStringLiteral("PCF")).text();
    v.account = rs.text(QStringLiteral("AccountNum"));
    v.package = rs.text(QStringLiteral("PackageID"));
    v.administrator = rs.text(QStringLiteral("Administrator"));
    v.adminTitle = rs.text(QStringLiteral("AdminTitle"));
    v.formsDate = storedDate(rs.value(QStringLiteral("FormsImplementationDate")));
    v.benefitsDate = storedDate(rs.value(QStringLiteral("BenefitsImplementationDate")));
    v.checkMdr = rs.toBool(QStringLiteral("ActivatePhase1"));
    v.trackingNumber = rs.toBool(QStringLiteral("ActivatePhase1_2"));
    v.reportDescription = rs.toBool(QStringLiteral("isAllowShowReportDescription"));
    v.mssd = rs.text(QStringLiteral("MSSD"));
    v.region = rs.text(QStringLiteral("region"));
    // NULL and 0 are kept apart: NULL gives a blank box, 0 gives "0". save() writes them back the
    // same way.
    const QVariant beds = rs.value(QStringLiteral("AuthorizedBeds"));
    v.dohBeds = beds.isNull() ? QString() : QString::number(beds.toLongLong());
    return v;
}

// Turns the values into captioned texts that can be compared and named to the user. A field that
// save() stores but that is absent here could be changed at another workstation without being
// noticed, so a new field belongs in this list too. An invalid date becomes an empty text.
db::ShownRows HospitalInfoLogic::shown(const HospitalInfo &v)
{
    const auto day = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); };
    const auto tick = [](bool on) { return on ? QStringLiteral("ticked") : QStringLiteral("not ticked"); };
    db::ShownRecord r;
    r.add(QStringLiteral("the hospital name"), v.name)
        .add(QStringLiteral("the address"), v.address)
        .add(QStringLiteral("the street"), v.parts.street)
        .add(QStringLiteral("the barangay"), v.parts.barangay)
        .add(QStringLiteral("the city or municipality"), v.parts.municipality)
        .add(QStringLiteral("the province"), v.parts.province)
        .add(QStringLiteral("the zip code"), v.parts.zipCode)
        .add(QStringLiteral("the accreditation number"), v.accreditation)
        .add(QStringLiteral("the beds"), v.beds)
        .add(QStringLiteral("the category"), v.category)
        .add(QStringLiteral("the PCF"), v.pcf)
        .add(QStringLiteral("the account code"), v.account)
        .add(QStringLiteral("the newborn package"), v.package)
        .add(QStringLiteral("the administrator"), v.administrator)
        .add(QStringLiteral("the administrator's position"), v.adminTitle)
        .add(QStringLiteral("the forms implementation date"), day(v.formsDate))
        .add(QStringLiteral("the benefit package implementation date"), day(v.benefitsDate))
        .add(QStringLiteral("Check MDR"), tick(v.checkMdr))
        .add(QStringLiteral("Generate Tracking Number"), tick(v.trackingNumber))
        .add(QStringLiteral("Show Report Description"), tick(v.reportDescription))
        .add(QStringLiteral("the medical social service division OIC"), v.mssd)
        .add(QStringLiteral("the region"), v.region)
        .add(QStringLiteral("the DOH-authorized beds"), v.dohBeds);
    return {r};
}

HospitalInfo HospitalInfoLogic::load()
{
    // The function handed over rereads with read() and shown(), as the load below does, so a
    // difference between the two comes from the data and not from the way it is formatted.
    shown_ = db::LoadedRows(QStringLiteral("the hospital information"), QStringLiteral("Medicare..tbMedHospital"),
                            [](db::Connection &c) { return shown(read(c)); });
    HospitalInfo v;
    // The profile and the settings row are separate reads; one read transaction around them keeps
    // a save from elsewhere from falling between the two.
    c_.readTransaction([&] {
        v = read(c_);
        shown_.note(shown(v));
    });
    loaded_ = v;
    return v;
}

namespace {
// Loose comparison for whole address lines: runs of spaces count as one and letter case is
// ignored, so "12  Rizal St" equals "12 RIZAL ST".
bool sameText(const QString &a, const QString &b) { return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0; }

// Stricter than sameText(): only blanks at the ends are ignored, so changing just the letter case
// of a street counts as an edit.
bool sameParts(const suite::AddressParts &a, const suite::AddressParts &b)
{
    return a.street.trimmed() == b.street.trimmed() && a.barangay.trimmed() == b.barangay.trimmed() &&
           a.municipality.trimmed() == b.municipality.trimmed() && a.province.trimmed() == b.province.trimmed() &&
           a.zipCode.trimmed() == b.zipCode.trimmed();
}
} // namespace

// Returns the first refusal in the order of the table, then that of the zip code, or nothing when
// all parts pass. For the city and the province a blank is refused before the length is looked at;
// street and barangay may be blank.
std::optional<HospitalInfoLogic::Refusal> HospitalInfoLogic::checkAddress(const suite::AddressParts &parts)
{
    // Each row ties a part to its caption, its box and its limits. The texts are pointed to, not
    // copied, which holds because parts outlives the loop.
    const struct {
        const QString *text;
        const char *caption, *box;
        int maxLength;
        bool required;
    } boxes[] = {{&parts.street, "Street", "txtStreet", kMaxStreet, false},
                 {&parts.barangay, "Barangay", "txtBarangay", kMaxBarangay, false},
                 {&parts.municipality, "City / Municipality", "txtMunicipality", kMaxMunicipality, true},
                 {&parts.province, "Province", "txtProvince", kMaxProvince, true}};
    for (const auto &b : boxes) {
        const QString caption = QString::fromLatin1(b.caption);
        // Claim form 2 and the mandatory report print the city and the province in boxes of their own.
        if (b.required && b.text->trimmed().isEmpty())
            return Refusal{QStringLiteral("Please enter the %1: claim form 2 and the mandatory report print it.").arg(caption), QLatin1String(b.box)};
        if (const ui::Typed<QString> t = ui::readText(*b.text, caption, b.maxLength); !t)
            return Refusal{t.refusal, QLatin1String(b.box)};
    }
    // Blank passes and blanks around the digits are ignored: " 6000 " is accepted, "600" and
    // "6000-1" are refused.
    const QString zip = parts.zipCode.trimmed();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!zip.isEmpty() && !fourDigits.match(zip).hasMatch())
        return Refusal{QStringLiteral("Zip Code: \"%1\" is not a zip code: type its four digits.").arg(zip), QStringLiteral("txtZipCode")};
    return std::nullopt;
}

// The stored line is returned only when the parts are unedited and it matches the joined parts
// apart from spacing and case. Editing any part, or a stored line that reads differently, gives
// the newly joined line.
QString HospitalInfoLogic::addressLine(const suite::AddressParts &parts) const
{
    const QString line = suite::joinAddress(parts);
    return sameParts(parts, loaded_.parts) && sameText(loaded_.address, line) ? loaded_.address : line;
}

// Marks the one case where addressLine() would drop a stored line without the user having edited
// the parts. A blank stored line does not count, as nothing is lost by filling it.
bool HospitalInfoLogic::replacesStoredLine(const suite::AddressParts &parts) const
{
    return sameParts(parts, loaded_.parts) && !loaded_.address.trimmed().isEmpty() && !sameText(loaded_.address, suite::joinAddress(parts));
}

std::optional<FoundCode> HospitalInfoLogic::checkAccount(const QString &text, bool lookupRequested)
{
    if (text.trimmed().isEmpty() && !lookupRequested)
        return FoundCode{text, QString()};
    // The look-up button searches with an empty text even when something is typed in the box.
    const std::optional<FoundCode> found = findAccount(lookupRequested ? QString() : text.trimmed());
    if (!found)
        ui::Prompt::message(QStringLiteral("Account Code does not exist..."), shared::dialogs::programTitle(), ui::Prompt::Icon::Critical);
    return found;
}

std::optional<FoundCode> HospitalInfoLogic::checkPackage(const QString &text, bool lookupRequested)
{
    if (text.isEmpty() && !lookupRequested)
        return FoundCode{text, QString()};
    // No message is added here when nothing comes back, unlike in checkAccount().
    return findPackage(lookupRequested ? QString() : text);
}

// The arguments are positional, sixteen in all, so their order must stay that of the procedure's
// parameters. Account and package codes are only trimmed, without the change of apostrophes.
// Region and DOH-authorized beds are not among them; save() writes those in a statement of its
// own.
QVariantList HospitalInfoLogic::updateArguments(const HospitalInfo &v, Money pcf)
{
    const auto date = [](const QDate &d) { return d.isValid() ? d : QDate(1900, 1, 1); };
    return {stored(v.name),
            stored(v.address),
            stored(v.accreditation),
            stored(v.beds),
            stored(v.category),
            pcf.toVariant(),
            v.account.trimmed(),
            v.package.trimmed(),
            stored(v.administrator),
            stored(v.adminTitle),
            date(v.formsDate),
            date(v.benefitsDate),
            v.checkMdr ? 1 : 0,
            v.trackingNumber ? 1 : 0,
            v.reportDescription ? 1 : 0,
            stored(v.mssd)};
}

ui::Typed<Money> HospitalInfoLogic::readPcf(const QString &text)
{
    return ui::readAmount(text, QStringLiteral("PCF"), ui::BlankIs::Refused, false);
}

// The upper limit is included: 99999 is accepted and 100000 refused.
ui::Typed<std::int64_t> HospitalInfoLogic::readBeds(const QString &text)
{
    return ui::readCount(text, QStringLiteral("Beds"), 0, 99999);
}

ui::Typed<std::int64_t> HospitalInfoLogic::readDohBeds(const QString &text)
{
    return ui::readCount(text, QStringLiteral("DOH-authorized Beds"), 0, 99999);
}

ui::Typed<QString> HospitalInfoLogic::readAccreditation(const QString &text, const QString &asLoaded)
{
    // An unchanged number skips the length check and comes back exactly as stored, not as typed.
    // When nothing was stored, the text always goes through the reader.
    if (!asLoaded.trimmed().isEmpty() && text.trimmed() == asLoaded.trimmed())
        return {asLoaded, {}};
    return ui::readText(text, QStringLiteral("Accreditation #"), kMaxAccreditation);
}

// Reads and checks everything first, so a refusal leaves before any write has begun; each one
// names the box that should take the focus. The return value is true whenever no exception is
// thrown.
bool HospitalInfoLogic::save(const HospitalInfo &typed)
{
    const ui::Typed<Money> pcf = readPcf(typed.pcf);
    if (!pcf)
        throw ui::InputRefused(pcf.refusal, QStringLiteral("txtHospInfo_5"));
    const ui::Typed<std::int64_t> beds = readBeds(typed.beds);
    if (!beds)
        throw ui::InputRefused(beds.refusal, QStringLiteral("txtHospInfo_3"));
    // The beds are stored as read (a digit of another script as its ASCII digit); a blank box
    // stays blank.
    HospitalInfo v = typed;
    if (!v.beds.trimmed().isEmpty())
        v.beds = QString::number(*beds);
    const ui::Typed<std::int64_t> dohBeds = readDohBeds(v.dohBeds);
    if (!dohBeds)
        throw ui::InputRefused(dohBeds.refusal, QStringLiteral("txtDohBeds"));
    // A blank box becomes a typed NULL and not 0, so that read() shows it blank again next time.
    const QVariant dohBedsValue = v.dohBeds.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(qlonglong(*dohBeds));
    const ui::Typed<QString> accreditation = readAccreditation(v.accreditation);
    if (!accreditation)
        throw ui::InputRefused(accreditation.refusal, QStringLiteral("txtHospInfo_2"));
    v.accreditation = *accreditation;
    if (const std::optional<Refusal> address = checkAddress(v.parts))
        throw ui::InputRefused(address->message, address->box);
    // Must follow the address check and precede updateArguments(), because both the profile and
    // the settings row take the line from v.address.
    v.address = addressLine(v.parts);
    const QVariantList args = updateArguments(v, *pcf);
    try {
        // All the writes sit in this one function so that they stand or fall together. A write
        // moved outside it would escape the check for changes made since load().
        shown_.save(c_, [&] {
            // The profile gets the texts with their apostrophes; only the settings row takes them
            // converted, through args and stored().
            profile_.setHospitalName(v.name);
            profile_.setAddress(v.address);
            profile_.setAddressParts(v.parts);
            profile_.setAccreditationNumber(v.accreditation);
            profile_.setAccreditedBeds(v.beds);
            profile_.setCategory(v.category);
            // Has to run before the UPDATE: on an empty table an UPDATE changes no row and reports
            // no error, and the region and beds would be lost.
            storeSettings(args);
            // The settings row is there now (the procedure makes it).
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET region = ?, AuthorizedBeds = ?"), {stored(v.region.trimmed()), dohBedsValue});
        });
    } catch (const db::RowsChangedError &) {
        // Saved at another workstation meanwhile: this one works with what was saved there.
        refreshSettings();
        // Passed on after the refresh so that the caller can still tell the user what changed.
        throw;
    }
    // Comes after the writes are finished, so the settings take the stored values. loaded_ is not
    // changed here; address and accreditation edits are still judged against the last load().
    refreshSettings();
    return true;
}

// Reads everything back from the database instead of copying what was typed. That makes it fit for
// both outcomes in save(): after a success it brings in the user's own values, after a conflict
// those of the other workstation.
void HospitalInfoLogic::refreshSettings()
{
    // Report headers and the lists print the hospital's name and address from here on.
    shared::LoadHospitalInfo(c_, settings_);
    // The accreditation number is the hospital's PhilHealth code of the online checks.
    shared::LoadHospitalCode(c_, settings_);
    shared::LoadPCF(c_, settings_);
    shared::LoadHospitalSettings(c_, settings_);
    shared::LoadReportSettings(c_, settings_);
    shared::LoadRegion(c_, settings_);
}

// Sets no upper limit: from 99999 it gives 100000, which readBeds() then refuses on saving.
QString HospitalInfoLogic::bedsUp(const QString &text) { return QString::number(shared::val(text) + 1); }

QString HospitalInfoLogic::bedsDown(const QString &text)
{
    const double n = shared::val(text);
    // 1 goes down to 0 and stays there. At 0 the text itself is returned, not a number made from
    // it, so nothing in the box changes.
    return n > 0 ? QString::number(n - 1) : text;
}

} // namespace admin
