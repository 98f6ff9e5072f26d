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

#include <memory>

namespace admin {

using shared::Money;

namespace {
// The hospital's texts are stored with their apostrophes as grave accents.
QString stored(const QString &text) { return QString(text).replace(QLatin1Char('\''), QChar(0x60)); }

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
    storeSettings = [this](const QVariantList &arguments) { c_.call(QStringLiteral("Medic_UpdateHospitalInfo"), arguments); };
    auto packages = std::make_shared<ListPatients>();
    findPackage = [packages](const QString &search) -> std::optional<FoundCode> {
        if (!packages->SearchPackage(search))
            return std::nullopt;
        return FoundCode{packages->code(), packages->Description()};
    };
}

HospitalInfo HospitalInfoLogic::load()
{
    HospitalInfo v;
    v.name = profile_.HospitalName();
    v.address = profile_.Address();
    v.accreditation = profile_.AccreditationNumber();
    v.beds = profile_.AccreditedBeds();
    v.category = profile_.Category();
    const db::Recordset rs = c_.open(QStringLiteral(
        "SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, COALESCE(NewBornPackageID, '') AS PackageID, "
        "COALESCE(Administrator, '') AS Administrator, COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, "
        "BenefitsImplementationDate, ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD FROM Medicare..tbMedHospital LIMIT 1"));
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
    return v;
}

std::optional<FoundCode> HospitalInfoLogic::checkAccount(const QString &text, bool lookupRequested)
{
    if (text.trimmed().isEmpty() && !lookupRequested)
        return FoundCode{text, QString()};
    const std::optional<FoundCode> found = findAccount(lookupRequested ? QString() : text.trimmed());
    if (!found)
        ui::Prompt::message(QStringLiteral("Account Code does not exist..."), shared::dialogs::programTitle(), ui::Prompt::Icon::Critical);
    return found;
}

std::optional<FoundCode> HospitalInfoLogic::checkPackage(const QString &text, bool lookupRequested)
{
    if (text.isEmpty() && !lookupRequested)
        return FoundCode{text, QString()};
    return findPackage(lookupRequested ? QString() : text);
}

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

ui::Typed<std::int64_t> HospitalInfoLogic::readBeds(const QString &text)
{
    return ui::readCount(text, QStringLiteral("Beds"), 0, 99999);
}

bool HospitalInfoLogic::save(const HospitalInfo &v)
{
    const ui::Typed<Money> pcf = readPcf(v.pcf);
    if (!pcf)
        throw ui::InputRefused(pcf.refusal, QStringLiteral("txtHospInfo_5"));
    if (const ui::Typed<std::int64_t> beds = readBeds(v.beds); !beds)
        throw ui::InputRefused(beds.refusal, QStringLiteral("txtHospInfo_3"));
    const QVariantList args = updateArguments(v, *pcf);
    try {
        c_.transaction([&] {
            profile_.setHospitalName(v.name);
            profile_.setAddress(v.address);
            profile_.setAccreditationNumber(v.accreditation);
            profile_.setAccreditedBeds(v.beds);
            profile_.setCategory(v.category);
            storeSettings(args);
        });
    } catch (...) {
        // The profile read what the rolled-back transaction wrote: read it again.
        try {
            profile_.reload();
        } catch (const db::Error &) {
        }
        throw;
    }
    // Report headers and the lists print the hospital's name and address from here on.
    shared::LoadHospitalInfo(c_, settings_);
    settings_.PCF = *pcf;
    settings_.HospitalAdministrator = v.administrator.trimmed();
    settings_.AdministratorTitle = v.adminTitle.trimmed();
    shared::LoadHospitalSettings(c_, settings_);
    shared::LoadReportSettings(c_, settings_);
    return true;
}

QString HospitalInfoLogic::bedsUp(const QString &text) { return QString::number(shared::val(text) + 1); }

QString HospitalInfoLogic::bedsDown(const QString &text)
{
    const double n = shared::val(text);
    return n > 0 ? QString::number(n - 1) : text;
}

} // namespace admin
