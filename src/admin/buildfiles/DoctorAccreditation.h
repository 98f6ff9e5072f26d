#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace admin::buildfiles {

// A doctor's accreditation as the window loads it.
struct DoctorAccreditationInfo {
    QString code;
    QString name;
    QString specialization;
    QString number;
    QDate validFrom; // the unset date (1 January 1900) when none is stored
    QDate validTo;
};

// What a save did; `message` is shown (OK, no icon, the program's title).
struct AccreditationSaveResult {
    bool saved = false;
    QString message;
};

// The doctors' PhilHealth accreditation (Build_File..tbcoDoctor) without its window.
class DoctorAccreditation {
public:
    explicit DoctorAccreditation(db::Connection &c) : c_(c) {}

    // The doctors for a search text and mode ("Code", "Name" or empty): Medic_LoadDoctors.
    db::Recordset LoadDoctorList(const QString &text, const QString &mode);
    // What an empty list says when the doctors' file has no doctor at all; empty otherwise.
    QString emptyListNote();
    // One doctor by code: Medic_LoadDoctorsInfo; nothing when there is none. The accreditation
    // shown is noted for the check of the save.
    std::optional<DoctorAccreditationInfo> LoadAccreditationInfo(const QString &code);

    // Stores the accreditation of the doctor `code`: the number (trimmed, 12 to 14 characters) and
    // the two days of validity, neither the unset date and the last not before the first, as
    // "MM/dd/yyyy" (how the claim screens read them), with a row of the accreditation log, in one
    // transaction. A doctor who is no longer there is told, and nothing is written. An
    // accreditation saved at another workstation since LoadAccreditationInfo showed it is not
    // saved over: db::RowsChangedError names what changed there.
    AccreditationSaveResult save(const QString &code, const QString &number, const QDate &validFrom, const QDate &validTo, const QString &user);

private:
    std::optional<DoctorAccreditationInfo> readInfo(const QString &code);
    static db::ShownRows shownAccreditation(const std::optional<DoctorAccreditationInfo> &info);

    db::Connection &c_;
    db::LoadedRows shown_;
    QString shownCode_;
};

} // namespace admin::buildfiles
