/*
 * Lists doctors, loads one doctor's accreditation and stores a changed one together with a log
 * row. LoadAccreditationInfo notes in shown_ what it returned and in shownCode_ whose it is; save
 * goes through that note, so that a change made elsewhere in between is detected. The order
 * therefore matters: the doctor to be saved should be the one loaded last.
 */
#include "admin/buildfiles/DoctorAccreditation.h"

#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "shared/Numbers.h"

namespace admin::buildfiles {

db::Recordset DoctorAccreditation::LoadDoctorList(const QString &text, const QString &mode)
{
    return c_.call(QStringLiteral("Medicare..Medic_LoadDoctors"), {text, mode});
}

QString DoctorAccreditation::emptyListNote() { return suite::noteWhenMissing(c_, suite::Setup::Doctors); }

std::optional<DoctorAccreditationInfo> DoctorAccreditation::LoadAccreditationInfo(const QString &code)
{
    // save trims its code in the same way, so a padded code still matches shownCode_.
    const QString doctor = code.trimmed();
    // The reader captures this object, so the object must stay alive and in place for as long as
    // the note may be used.
    shown_ = db::LoadedRows(QStringLiteral("the accreditation of Dr. %1").arg(doctor), QStringLiteral("Build_File..tbcoDoctor"),
                            [this, doctor](db::Connection &) { return shownAccreditation(readInfo(doctor)); });
    shownCode_ = doctor;
    const std::optional<DoctorAccreditationInfo> info = readInfo(doctor);
    shown_.note(shownAccreditation(info));
    return info;
}

db::ShownRows DoctorAccreditation::shownAccreditation(const std::optional<DoctorAccreditationInfo> &info)
{
    // A missing doctor gives no record at all, unlike a doctor without accreditation, whose record
    // has empty values.
    if (!info)
        return {};
    const auto day = [](const QDate &d) { return shared::isUnsetDate(d) ? QString() : d.toString(QStringLiteral("MM/dd/yyyy")); };
    db::ShownRecord r{QStringLiteral("Dr. %1").arg(info->code.trimmed()), {}};
    r.add(QStringLiteral("the accreditation number"), info->number.trimmed())
        .add(QStringLiteral("the first day of validity"), day(info->validFrom))
        .add(QStringLiteral("the last day of validity"), day(info->validTo));
    return {r};
}

std::optional<DoctorAccreditationInfo> DoctorAccreditation::readInfo(const QString &code)
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_LoadDoctorsInfo"), {code});
    if (rs.isEmpty())
        return std::nullopt;
    // A day that is missing or unreadable becomes the unset date, which save refuses and
    // shownAccreditation words as empty.
    auto day = [&](const char *field) {
        const QDate d = rs.toDate(QString::fromLatin1(field));
        return d.isValid() ? d : shared::unsetDate();
    };
    DoctorAccreditationInfo info;
    info.number = rs.text(QStringLiteral("PHICNum"));
    // The last day is called PHICValidTo in this result, but PHICExpireDate in the table that save
    // updates.
    info.validTo = day("PHICValidTo");
    info.validFrom = day("PHICValidFrom");
    info.name = rs.text(QStringLiteral("DocName"));
    info.specialization = rs.text(QStringLiteral("Specialization"));
    info.code = rs.text(QStringLiteral("code"));
    return info;
}

AccreditationSaveResult DoctorAccreditation::save(const QString &code, const QString &number, const QDate &validFrom, const QDate &validTo,
                                                  const QString &user)
{
    const QString accreditation = number.trimmed();
    if (accreditation.size() < 12 || accreditation.size() > 14)
        return {false, QStringLiteral("Invalid PHIC Accreditation Number! Please verify.")};
    const QString invalidDate = QStringLiteral("Invalid Philhealth Validation Date! Please verify.");
    if (!validFrom.isValid() || !validTo.isValid() || shared::isUnsetDate(validFrom) || shared::isUnsetDate(validTo))
        return {false, invalidDate};
    // Equal days pass, so a validity of one single day can be stored.
    if (validTo < validFrom)
        return {false, QStringLiteral("The validation date ends before it starts! Please verify.")};
    const QString doctor = code.trimmed();
    const QString from = validFrom.toString(QStringLiteral("MM/dd/yyyy")), to = validTo.toString(QStringLiteral("MM/dd/yyyy"));
    // Set inside the save and read after it, because the message depends on whether the UPDATE met
    // a row.
    bool found = false;
    // Stands in when the code is not the one loaded last: the note in shown_ then describes
    // another doctor and must not be compared with this one.
    db::LoadedRows unshown(QString(), QStringLiteral("Build_File..tbcoDoctor"), {});
    (shownCode_ == doctor ? shown_ : unshown).save(c_, [&] {
        // A day that reads as the one stored stays in the form the doctors' file holds it; a
        // changed day is written as the window shows it.
        const std::optional<DoctorAccreditationInfo> stored = readInfo(doctor);
        const db::Recordset kept = c_.open(QStringLiteral("SELECT PHICValidFrom, PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = ?"), {doctor});
        // If the stored first day is 07/19/2008 and the window still has it, the column's own
        // value is written back as it was; a change to 07/20/2008 is written as the text
        // "07/20/2008". The last day follows the same rule.
        const QVariant fromValue = stored && !kept.isEmpty() && stored->validFrom == validFrom ? kept.value(QStringLiteral("PHICValidFrom")) : QVariant(from);
        const QVariant toValue = stored && !kept.isEmpty() && stored->validTo == validTo ? kept.value(QStringLiteral("PHICExpireDate")) : QVariant(to);
        found = c_.execute(QStringLiteral("UPDATE Build_File..tbcoDoctor SET PHICValidFrom = ?, PHICExpireDate = ?, PhilHealthNum = ? WHERE DoctorID = ?"),
                           {fromValue, toValue, accreditation, doctor})
                > 0;
        // Returning here skips the log row, so the log names no accreditation that was not stored.
        if (!found)
            return;
        // The log spells both days as "MM/dd/yyyy", even where the UPDATE put back the stored
        // form.
        c_.execute(QStringLiteral("INSERT INTO Medicare..tbmedLogs_BuildfileDoctors (UserID, Remarks, TransDate) VALUES (?, ?, ?)"),
                   {user, QStringLiteral("Dr. %1; Validation Date %2 - %3; AccrNo. %4").arg(doctor, from, to, accreditation), c_.serverNow()});
    });
    if (!found)
        return {false, QStringLiteral("Doctor %1 is no longer in the doctors' file: nothing was saved.").arg(doctor)};
    return {true, QStringLiteral("Successfully Updated!")};
}

} // namespace admin::buildfiles
