#include "claims/entry/maternity/MaternityEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

namespace claims::entry {

void MaternityEntry::open(const QString &idNum, const QDateTime &now)
{
    idNum_ = idNum;
    loadFailed_ = false;
    record = MaternityRecord();
    QString error;
    MaternityLoad load = MaternityLoad::Absent;
    try {
        load = loadMaternity(db_, idNum, record, &error);
    } catch (const db::Error &e) {
        load = MaternityLoad::Failed;
        error = e.message();
    }
    if (load == MaternityLoad::Found)
        return;
    if (load == MaternityLoad::Failed) {
        loadFailed_ = true;
        ui::Prompt::message(error, QStringLiteral("ERROR"), ui::Prompt::Icon::Critical);
    }
    // Without a whole record every picker shows today; the boxes keep what was read.
    record.setToday(now);
}

bool MaternityEntry::saveAndPrint()
{
    if (shared::hospital().isAllowUserVerification && hooks_.verifyUser)
        hooks_.verifyUser(QStringLiteral("Maternity Data Entry- Save"));
    if (!shared::session().UserValidated)
        return false;
    if (loadFailed_) {
        ui::Prompt::message(QStringLiteral("The stored maternity record of this claim could not be read whole, so the screen does not show it "
                                           "all. Saving now would overwrite it; nothing was saved."),
                            QStringLiteral("ERROR"), ui::Prompt::Icon::Critical);
        return false;
    }
    try {
        saveMaternity(db_, idNum_, record);
    } catch (const db::Error &e) {
        ui::Prompt::message(e.message(), QStringLiteral("ERROR"), ui::Prompt::Icon::Critical);
        return false;
    }
    ui::Prompt::message(QStringLiteral("Saved successfully!"), QString(), ui::Prompt::Icon::None);
    if (hooks_.showReport)
        hooks_.showReport(idNum_);
    return true;
}

} // namespace claims::entry
