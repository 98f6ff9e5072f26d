#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Money.h"
#include "platform/suite/HospitalAddress.h"
#include "platform/ui/TypedInput.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QWidget;

namespace db {
class Connection;
}
namespace shared {
struct HospitalSettings;
}
namespace suite {
class HospitalProfile;
}

namespace admin {

// What "Hospital Info" shows and saves: the claim library's hospital profile (the first five)
// and the hospital settings row.
struct HospitalInfo {
    QString name, address, accreditation, beds, category; // the profile
    suite::AddressParts parts; // the address as claim form 2 prints it
    QString pcf;           // as typed; shown "#########0.00"
    QString account;       // the hospital's account code
    QString accountName;   // its company, not stored
    QString package;       // the newborn package code
    QString packageName;   // its description, not stored
    QString administrator, adminTitle;
    QDate formsDate, benefitsDate; // invalid: none stored
    bool checkMdr = false, trackingNumber = false, reportDescription = false;
    QString mssd;
    // What the mandatory monthly report prints beside the profile: the hospital's region and its
    // DOH-authorized beds (blank: none entered, printed blank).
    QString region, dohBeds;
};

// A code and its description, as a look-up found or the clerk chose it.
struct FoundCode {
    QString code;
    QString description;
};

// "Hospital Info" (frmHospInfo) without a window.
class HospitalInfoLogic {
public:
    HospitalInfoLogic(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings);

    // The profile and the settings row; the boxes keep their empty state without a row. What is
    // shown is noted for the save's check.
    HospitalInfo load();
    // The hospital information as stored now, on `c`.
    static HospitalInfo read(db::Connection &c);
    // What the window shows of it, under the captions the refusal of a stale save names.
    static db::ShownRows shown(const HospitalInfo &v);

    // The check of the account box as the focus leaves it: a code (or, after the look-up button,
    // the empty text, for the whole list) is looked up; none found is refused with "Account Code
    // does not exist...". An empty box without a look-up clears the company name. Nullopt when
    // refused (the focus stays); else the code and the company to show.
    std::optional<FoundCode> checkAccount(const QString &text, bool lookupRequested);
    // The same for the newborn package (the look-up itself says "Invalid Code!").
    std::optional<FoundCode> checkPackage(const QString &text, bool lookupRequested);
    // Look-ups, replaceable in tests: the code finder's company accounts (kind 3) and the package
    // search. Nullopt when none was found or chosen.
    std::function<std::optional<FoundCode>(const QString &search)> findAccount;
    std::function<std::optional<FoundCode>(const QString &search)> findPackage;

    // The arguments of Medic_UpdateHospitalInfo for the values (the PCF read as an amount): the
    // texts stored for the hospital have their apostrophes as grave accents.
    static QVariantList updateArguments(const HospitalInfo &v, shared::Money pcf);

    // The PCF as an amount ("1,234.50" is 1,234.50; not blank, not negative) and the beds as a
    // whole number (blank is none), by the program's one reader; a refusal names the box.
    static ui::Typed<shared::Money> readPcf(const QString &text);
    static ui::Typed<std::int64_t> readBeds(const QString &text);
    // The DOH-authorized beds as a whole number (blank is none), read as the beds are.
    static ui::Typed<std::int64_t> readDohBeds(const QString &text);
    // The accreditation number, the hospital's PhilHealth code (PAN): claim form 2 prints it one
    // character a box in its twelve boxes, so a number typed anew takes at most twelve characters
    // (read trimmed, a digit of another script as its ASCII digit); a longer one is refused naming
    // the box. A number left as it opened (`asLoaded`, trimmed alike) is kept as it was stored,
    // also one longer than twelve that an earlier version kept ("H92-000-999-01"): claim form 2
    // prints it without its separators (suite::accreditationInBoxes).
    static constexpr int kMaxAccreditation = 12;
    static ui::Typed<QString> readAccreditation(const QString &text, const QString &asLoaded);
    // The same against the number load() showed.
    ui::Typed<QString> readAccreditation(const QString &text) const { return readAccreditation(text, loaded_.accreditation); }

    // Stores the profile and the settings row, all or nothing; then the program's settings take
    // the new values (the hospital's name and address, PCF, administrator and title trimmed, then
    // the settings and report switches read back). A PCF, beds or accreditation number that does
    // not read throws ui::InputRefused with nothing stored. The information saved at another workstation since
    // load() is never saved over: db::RowsChangedError names what changed there, with nothing
    // stored and the program's settings read again. Errors reach the caller with nothing stored.
    bool save(const HospitalInfo &v);
    // Stores the settings row (Medic_UpdateHospitalInfo with the arguments by default).
    std::function<void(const QVariantList &arguments)> storeSettings;

    // The address's parts as claim form 2 prints them: the city or municipality and the province
    // given, each part within the length the profile keeps (what claim form 2 prints whole, shrunk
    // to fit its box), the zip code four digits (or none). A refusal names the box by its caption;
    // `box` is its objectName.
    struct Refusal {
        QString message, box;
    };
    static std::optional<Refusal> checkAddress(const suite::AddressParts &parts);
    static constexpr int kMaxStreet = 60, kMaxBarangay = 40, kMaxMunicipality = 40, kMaxProvince = 40;

    // The hospital keeps one address: the line every report header prints is made from the parts
    // claim form 2 prints. Parts the clerk left as loaded keep the stored line where it reads as
    // them (spacing and letter case aside), so an unedited save writes it back as it was.
    QString addressLine(const suite::AddressParts &parts) const;
    // The stored line reads as other parts than those stored, and the clerk left the parts as
    // loaded: the save would put the line made from the parts over it (the window asks first).
    bool replacesStoredLine(const suite::AddressParts &parts) const;
    // The line as load() read it.
    const QString &loadedAddress() const { return loaded_.address; }

    // The up-down of the beds box: the box's leading number plus or minus one, never below 0
    // (at 0 or below the down arrow leaves the text as it is).
    static QString bedsUp(const QString &text);
    static QString bedsDown(const QString &text);

private:
    // The program's settings as the hospital information now stands.
    void refreshSettings();

    db::Connection &c_;
    suite::HospitalProfile &profile_;
    shared::HospitalSettings &settings_;
    db::LoadedRows shown_;
    HospitalInfo loaded_; // what load() showed
};

} // namespace admin
