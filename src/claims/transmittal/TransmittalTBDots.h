#pragma once
#include "claims/transmittal/TransmittalReport.h"

namespace claims::transmittal {

// The TB-DOTS transmittal without its widgets: the date's TB-DOTS claims, claims typed in, Delete,
// and Generate (every listed claim recorded as a first filing of class 1, programme "O", in one
// transaction; then the letter of frmView2 code 13).
class TransmittalTBDots {
public:
    TransmittalTBDots(db::Connection &connection, suite::ClaimLibrary &claims, TransmittalWindows &windows);

    QString employeeCode;
    QDate transDate;
    QString txtAdmNum;
    QString addCaption = QStringLiteral("&Add");
    bool addEnabled = false, deleteEnabled = false;
    TransmittalGrid grid;

    void open();
    void LoadList(const QDate &date);
    void ClearGrid();
    int SearchFromList(const QString &idNum) const;
    bool isTBDotsPatient(const QString &idNum);
    void add();
    void AddPatientToGrid();
    void rowEntered();
    void deleteClaim();
    bool ThereAreEntries() const;
    void generate();

private:
    db::Connection &c_;
    suite::ClaimLibrary &claims_;
    TransmittalWindows &windows_;
};

} // namespace claims::transmittal
