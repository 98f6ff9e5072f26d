/*
 * Loads, checks, saves and prints the maternity record of one claim. Opening sets the claim number
 * and loads; the save command then checks the entries, asks for verification and sends the values
 * as one flat list behind the claim number. The load notes the stored record in the same object
 * that later runs the save, so a change made elsewhere in between is reported and loaded instead
 * of overwritten. A failed load sets a flag that blocks the save command until a later load clears
 * it.
 */
#include "claims/entry/maternity/MaternityEntry.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

namespace claims::entry {

namespace {
// Must agree with MaternityRecord::values(), the captions and the parameters of the save
// procedure. Raising it without adding a caption would leave a null pointer in the caption array.
constexpr int kValues = 31;

void tellError(const QString &text) { ui::Prompt::message(text, QStringLiteral("ERROR"), ui::Prompt::Icon::Critical); }

// The captions of the record's values, in the order of MaternityRecord::values().
const char *const kCaptions[kValues] = {
    "the initial prenatal consultation", "\"vital signs are normal\"", "\"the present pregnancy is low-risk\"", "the LMP",
    "the age of menarche", "the obstetric history", "the obstetric risk factors", "the medical/surgical risk factors",
    "the admitting diagnosis", "the orientation to MCP", "the expected date of delivery", "the visit dates", "the AOG in weeks",
    "the weights", "the cardiac rates", "the respiratory rates", "the blood pressures", "the temperatures",
    "the date and time of delivery", "the obstetric index", "the AOG by LMP", "the manner of delivery", "the presentation",
    "the fetal outcome", "the sex", "the birth weight", "the APGAR score", "the postpartum follow-up",
    "the date and time of discharge", "the postpartum care", "the postpartum remarks"};
// The values that are one tick each.
bool isTick(int i) { return i == 1 || i == 2; }
} // namespace

// Gives no rows both when the claim has no record and when the record cannot be read whole; the
// reason is not reported, as no error text is passed.
db::ShownRows shownMaternityRecord(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {idNum.trimmed()});
    MaternityRecord r;
    if (rs.isEmpty() || !r.read(rs, nullptr))
        return {};
    const QStringList values = r.values();
    db::ShownRecord shown{QStringLiteral("the maternity record of claim %1").arg(idNum.trimmed()), {}};
    // Pairs values and captions by position and stops at the shorter count. For the tick at index
    // 1, "1" shows as "ticked" and anything else as "not ticked".
    for (int i = 0; i < kValues && i < values.size(); ++i)
        shown.add(QString::fromLatin1(kCaptions[i]),
                  isTick(i) ? (values[i] == QLatin1String("1") ? QStringLiteral("ticked") : QStringLiteral("not ticked")) : values[i]);
    return {shown};
}

MaternityEntry::MaternityEntry(db::Connection &connection) : db_(connection)
{
    // The claim number is read when the function runs, not here, so this one setup serves
    // whichever claim is opened later.
    shown_ = db::LoadedRows(QStringLiteral("the maternity record"), QStringLiteral("Medicare..tbMedMaternity"),
                            [this](db::Connection &c) { return shownMaternityRecord(c, idNum_); });
}

void MaternityEntry::open(const QString &idNum)
{
    idNum_ = idNum;
    LoadMaternityInfo();
}

bool MaternityEntry::LoadMaternityInfo()
{
    // Everything is reset before the query, so an empty or failed load leaves nothing of the claim
    // before.
    loadFailed_ = false;
    record = MaternityRecord();
    shown_.forget();
    QString error;
    try {
        const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetMaternityInfo"), {idNum_.trimmed()});
        // Noted before the test for an empty result, so a claim without a record is noted too.
        shown_.note(db_);
        // False with loadFailed_ still unset means there is simply no record yet, and saving may
        // create one.
        if (rs.isEmpty())
            return false;
        if (record.read(rs, &error))
            return true;
    } catch (const db::Error &e) {
        error = e.message();
    }
    // Reached both by a database error and by a record that was only partly readable.
    loadFailed_ = true;
    tellError(error);
    return false;
}

// Makes 31 empty strings rather than an empty list, so values() has its full length even when a
// save is refused early.
void MaternityEntry::ClearMaternityValues() { values_ = QStringList(QVector<QString>(kValues).toList()); }

bool MaternityEntry::SaveMaternityInfo()
{
    ClearMaternityValues();
    reloaded_ = false;
    try {
        // An item holding the separator could not be told from two: "a;b" would come back as "a"
        // and "b". The refusal is thrown as a database error to share the handler below.
        const QString bad = record.firstItemWithSeparator();
        if (!bad.isEmpty())
            throw db::Error(QStringLiteral("%1 holds a \";\", which separates the items of its row; please remove it.").arg(bad));
        values_ = record.values();
        // The arguments are positional: the claim number first, then the values in the order of
        // values().
        QVariantList args{idNum_};
        for (const QString &v : values_)
            args << v;
        // A claim number that no admission, visit or claim has gets no record.
        shown_.save(db_, [&] {
            suite::requireKnownClaimNumber(db_, idNum_);
            db_.call(QStringLiteral("Medicare..Medic_SaveMaternity"), args);
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        // The reload replaces the clerk's entries in record with the stored ones; reloaded_ tells
        // the caller to show them.
        LoadMaternityInfo();
        reloaded_ = true;
        return false;
    } catch (const db::Error &e) {
        tellError(e.message());
        return false;
    }
    return true;
}

// The checks throw to the caller instead of returning false, so a refused entry ends the command
// before verification is asked.
bool MaternityEntry::saveAndPrint()
{
    // A visit date typed in part or naming no day, and an age of menarche that is no age, are
    // refused before anything, named to the clerk.
    record.checkMenarcheAge();
    record.checkVisitDates();
    record.checkTimesHaveDates();
    // The hook returns nothing; its result is read from the session. That flag is tested even with
    // verification switched off, so it must already be set then.
    if (shared::hospital().isAllowUserVerification && hooks_.verifyUser)
        hooks_.verifyUser(QStringLiteral("Maternity Data Entry- Save"));
    if (!shared::session().UserValidated)
        return false;
    // This guard stands only here; SaveMaternityInfo called directly would store whatever record
    // holds.
    if (loadFailed_) {
        tellError(QStringLiteral("The stored maternity record of this claim could not be read whole, so the screen does not show it "
                                 "all. Saving now would overwrite it; nothing was saved."));
        return false;
    }
    if (!SaveMaternityInfo())
        return false;
    ui::Prompt::message(QStringLiteral("Saved successfully!"), QString(), ui::Prompt::Icon::None);
    // The record is already stored at this point, so a missing report hook still counts as
    // success.
    if (hooks_.showReport)
        hooks_.showReport(idNum_);
    return true;
}

} // namespace claims::entry
