#pragma once
#include "platform/db/LoadedRows.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace claims::transmittal {

// "Returned to Hopital Claims" (frmDeferredClaims) without a window: the claim's header, its
// recorded return and the save of a return.
class DeferredClaimsLogic {
public:
    struct Header {
        QString name, idNum, admDate, dcrDate; // the labels' texts
    };
    struct Recorded {
        QDate date; // invalid when none is stored (NULL or the unset date)
        QString remarks;
    };

    explicit DeferredClaimsLogic(db::Connection &c) : c_(c) {}

    // An in-patient (numeric number) from its admission, else from its out-patient visit, whose
    // date is both admission and discharge. Empty texts when neither is found.
    Header LoadInfo(const QString &idNum);
    // The stored reasons of a claim recorded as returned; empty otherwise.
    QString LoadOtherInfo(const QString &idNum);
    // The recorded return, when the claim is recorded as returned.
    std::optional<Recorded> CheckRTH(const QString &idNum);
    // The reasons and the recorded return together, as the window shows them: noted for the
    // check of the save.
    std::pair<QString, std::optional<Recorded>> LoadReturn(const QString &idNum);
    // Records the return: the tag, the date and the two texts trimmed (bound as typed). What the
    // clerk left as it showed stays as stored: no date (`date` invalid) keeps the stored none, the
    // stored day its time of day, a blank text over a stored NULL the NULL. A return
    // saved at another workstation since LoadReturn showed the claim is not saved over:
    // db::RowsChangedError names what changed there.
    void UpdateRTH(const QString &idNum, const QDate &date, const QString &remarks, const QString &reason);

private:
    // The claim's return as the window shows it: tagged or not, the date, reasons and remarks.
    static db::ShownRows shownReturn(db::Connection &c, const QString &idNum);

    db::Connection &c_;
    db::LoadedRows shown_;
    QString shownId_;
};

} // namespace claims::transmittal
