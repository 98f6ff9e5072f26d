#pragma once
#include "claims/entry/maternity/MaternityRecord.h"
#include "platform/db/LoadedRows.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

namespace claims::entry {

// The maternity care package screen's commands without a window: the opening's load and the
// save-and-print. The screen shows `record` and copies its controls back into it before saving.
class MaternityEntry {
public:
    struct Hooks {
        // The access-code dialog with the guarded action's remark (when verification is on).
        std::function<void(const QString &remarks)> verifyUser;
        // The maternity care package form of the claim (second viewer, code 4).
        std::function<void(const QString &idNum)> showReport;
    };

    explicit MaternityEntry(db::Connection &connection);
    MaternityEntry(const MaternityEntry &) = delete; // its check reads through `this`
    MaternityEntry &operator=(const MaternityEntry &) = delete;
    Hooks &hooks() { return hooks_; }

    // Opens the claim: LoadMaternityInfo; without a whole record every date and time stays empty
    // for the clerk.
    void open(const QString &idNum);

    // The claim's stored record into `record`: true when one was found and read whole. A record
    // that cannot be read whole is told ("ERROR"): the boxes keep what was read, and saving is
    // refused, so that the stored record is not overwritten with that.
    bool LoadMaternityInfo();

    // The age of menarche, the visit dates and the times checked (ui::InputRefused naming the box
    // holding no age, the first box typed in part or holding no calendar day, or the date a time
    // was typed without, before anything else),
    // verification, then the whole record stored, "Saved
    // successfully!" and the form printed. False when it stopped (refused code, a refused load, a
    // value the record cannot hold, a failed statement; each but the first told to the clerk).
    bool saveAndPrint();

    // The 31 values composed from `record` after ClearMaternityValues, then stored: false, told
    // ("ERROR"), when the record cannot be stored or no admission, visit or claim has the number.
    // A record saved at another workstation after this one loaded it is not saved over: the clerk
    // is told what changed there and `record` is loaded again (reloaded() then holds).
    bool SaveMaternityInfo();
    bool reloaded() const { return reloaded_; }
    // Empties the 31 values, so that nothing of an earlier save leaks into the next.
    void ClearMaternityValues();
    // The values the last save sent (after the claim).
    const QStringList &values() const { return values_; }

    const QString &idNum() const { return idNum_; }
    bool loadFailed() const { return loadFailed_; }
    MaternityRecord record;

private:
    db::Connection &db_;
    Hooks hooks_;
    QString idNum_;
    QStringList values_;
    bool loadFailed_ = false;
    bool reloaded_ = false;
    db::LoadedRows shown_; // the stored record as the screen shows it
};

// The claim's stored maternity record as the screen shows it, each value under its caption
// (nothing when the claim has none).
db::ShownRows shownMaternityRecord(db::Connection &c, const QString &idNum);

} // namespace claims::entry
