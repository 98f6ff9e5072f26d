#include "claims/entry/maternity/MaternityEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

namespace claims::entry {

namespace {
constexpr int kValues = 31;

void tellError(const QString &text) { ui::Prompt::message(text, QStringLiteral("ERROR"), ui::Prompt::Icon::Critical); }
} // namespace

void MaternityEntry::open(const QString &idNum, const QDateTime &now)
{
    idNum_ = idNum;
    if (!LoadMaternityInfo())
        record.startClocks(now);
}

bool MaternityEntry::LoadMaternityInfo()
{
    loadFailed_ = false;
    record = MaternityRecord();
    QString error;
    try {
        const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {idNum_.trimmed()});
        if (rs.isEmpty())
            return false;
        if (record.read(rs, &error))
            return true;
    } catch (const db::Error &e) {
        error = e.message();
    }
    loadFailed_ = true;
    tellError(error);
    return false;
}

void MaternityEntry::ClearMaternityValues() { values_ = QStringList(QVector<QString>(kValues).toList()); }

bool MaternityEntry::SaveMaternityInfo()
{
    ClearMaternityValues();
    try {
        const QString bad = record.firstItemWithSeparator();
        if (!bad.isEmpty())
            throw db::Error(QStringLiteral("%1 holds a \";\", which separates the items of its row; please remove it.").arg(bad));
        values_ = record.values();
        QVariantList args{idNum_};
        for (const QString &v : values_)
            args << v;
        // A claim number that no admission, visit or claim has gets no record.
        db_.transaction([&] {
            suite::requireKnownClaimNumber(db_, idNum_);
            db_.call(QStringLiteral("Medicare..Medic_SaveMaternity"), args);
        });
    } catch (const db::Error &e) {
        tellError(e.message());
        return false;
    }
    return true;
}

bool MaternityEntry::saveAndPrint()
{
    // A visit date typed in part or naming no day is refused before anything, named to the clerk.
    record.checkVisitDates();
    if (shared::hospital().isAllowUserVerification && hooks_.verifyUser)
        hooks_.verifyUser(QStringLiteral("Maternity Data Entry- Save"));
    if (!shared::session().UserValidated)
        return false;
    if (loadFailed_) {
        tellError(QStringLiteral("The stored maternity record of this claim could not be read whole, so the screen does not show it "
                                 "all. Saving now would overwrite it; nothing was saved."));
        return false;
    }
    if (!SaveMaternityInfo())
        return false;
    ui::Prompt::message(QStringLiteral("Saved successfully!"), QString(), ui::Prompt::Icon::None);
    if (hooks_.showReport)
        hooks_.showReport(idNum_);
    return true;
}

} // namespace claims::entry
