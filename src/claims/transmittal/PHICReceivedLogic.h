#pragma once
#include "platform/db/LoadedRows.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace claims::transmittal {

// A claim's receipt by PhilHealth as the receipt windows show it and save over it (the one
// claim's window and the receipt list): whether the claim is refiled, the date PhilHealth received
// it and the date it received the refiled claim. No record when the claim has no row.
db::ShownRows receiptRecords(db::Connection &c, const QStringList &idNums);
// The check of a receipt save over the claims `idNums`, noted as `shown` (receiptRecords at the
// time they were shown), under the lock every save over a claim row's own columns takes.
db::LoadedRows receiptRows(const QString &subject, const QStringList &idNums, const db::ShownRows &shown);

// "PHIC RECEIVED" (frmPHICReceived) without a window: whether the claim is refiled, its stored
// received date, and the save of one date column.
class PHICReceivedLogic {
public:
    struct Received {
        bool refiled = false; // TagRefiled 1
        QDate stored;         // PHICReceived; invalid when none is stored
        QDate refiledStored;  // PHICRefiledReceived; invalid when none is stored
    };

    explicit PHICReceivedLogic(db::Connection &c) : c_(c) {}

    // The claim's receipt, noted as shown for the check of the save.
    Received LoadReceivedInfo(const QString &idNum);
    // Stores PHICRefiledReceived (a refiled claim, read again now) or PHICReceived, the day at
    // midnight; the stored day given again keeps its stored time of day (nothing is written).
    // Answers whether the claim was refiled. The claim's receipt saved at another workstation
    // since LoadReceivedInfo showed it is not saved over: db::RowsChangedError names what changed.
    bool save(const QString &idNum, const QDate &received, const QDate &refiledReceived);

private:
    Received read(const QString &idNum);

    db::Connection &c_;
    QString shownId_;
    db::ShownRows shown_;
};

} // namespace claims::transmittal
