#pragma once
#include "claims/entry/maternity/MaternityRecord.h"

#include <QDateTime>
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

    explicit MaternityEntry(db::Connection &connection) : db_(connection) {}
    Hooks &hooks() { return hooks_; }

    // Loads the claim's record. Without one, every picker shows `now`. A record that cannot be
    // read whole is told ("ERROR"): the boxes keep what was read, every picker shows `now`, and
    // saving is refused, so that the stored record is not overwritten with that.
    void open(const QString &idNum, const QDateTime &now);

    // Verification, then the whole record stored, "Saved successfully!" and the form printed.
    // False when it stopped (refused code, a refused load, a value the record cannot hold, a
    // failed statement; each but the first told to the clerk).
    bool saveAndPrint();

    const QString &idNum() const { return idNum_; }
    bool loadFailed() const { return loadFailed_; }
    MaternityRecord record;

private:
    db::Connection &db_;
    Hooks hooks_;
    QString idNum_;
    bool loadFailed_ = false;
};

} // namespace claims::entry
