#pragma once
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

    Info LoadInfo(const QString &idNum);
    // Medic_UpdateINFODenied with the trimmed claim; reasons are bound as typed.
    void save(const QString &idNum, const Info &info);
    // The letter's printed flag (isLetterPrintedRTH or isLetterPrinted).
    void markPrinted(const QString &idNum, Letter letter);

private:
    db::Connection &c_;
};

} // namespace claims::transmittal
