#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace claims::transmittal {

// "PHIC RECEIVED" (frmPHICReceived) without a window: whether the claim is refiled, its stored
// received date, and the save of one date column.
class PHICReceivedLogic {
public:
    struct Received {
        bool refiled = false; // TagRefiled 1
        QDate stored;         // PHICReceived; invalid when none is stored
    };

    explicit PHICReceivedLogic(db::Connection &c) : c_(c) {}

    Received LoadReceivedInfo(const QString &idNum);
    // Stores PHICRefiledReceived (a refiled claim, read again now) or PHICReceived, date only.
    // Answers whether the claim was refiled.
    bool save(const QString &idNum, const QDate &received, const QDate &refiledReceived);

private:
    db::Connection &c_;
};

} // namespace claims::transmittal
