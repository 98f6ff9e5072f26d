#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

namespace db {
class Connection;
}

namespace claims::transmittal {

// "Denied Claims" (frmDenied) without a window: the denial details of one claim, their date
// check, the save and the letter's printed flag.
class DeniedLogic {
public:
    struct Info {
        QString dateDenied, reasonDenied, dateAppeal, dateApproved, dateDeniedMain, reasonDeniedMain;
    };
    enum class Letter { RTH, Denied };

    explicit DeniedLogic(db::Connection &c) : c_(c) {}

    // A date box's text: the empty box ("  /  /    ", blanks and slashes only) passes; otherwise a
    // month/day/year date on or after 01/01/1995.
    static bool ValidDate(const QString &text);
    // The text a date box sends: empty for the empty box.
    static QString dateArgument(const QString &text);

    // The claim's denial details, noted as shown.
    Info LoadInfo(const QString &idNum);
    // Medic_UpdateINFODenied with the trimmed claim; reasons are bound as typed. Details saved at
    // another workstation since LoadInfo showed them are not saved over: db::RowsChangedError
    // names what changed there.
    void save(const QString &idNum, const Info &info);
    // The letter's printed flag (isLetterPrintedRTH or isLetterPrinted).
    void markPrinted(const QString &idNum, Letter letter);

private:
    static db::ShownRows shownInfo(const QString &idNum, const Info &info);
    Info readInfo(const QString &idNum);

    db::Connection &c_;
    db::LoadedRows shown_;
    QString shownId_;
};

} // namespace claims::transmittal
