#pragma once
#include "claims/transmittal/TransmittalReport.h"

namespace claims::transmittal {

// The batch window without its widgets: the transmittal numbers of a date (grdBatch, and
// grdBatch2 on the allocation tab), the claims of the chosen number (grdTransmittalList), the
// claims without a number (grdTransmittalList2), exclusion, allocation and the batch Generate.
// Marks live in the hidden mark columns ("1" marked): column 2 of the number grids, column 6 of
// the claims grids.
class TransmittalByBatch {
public:
    TransmittalByBatch(db::Connection &connection, const shared::HospitalSettings &settings, suite::ClaimLibrary &claims,
                       suite::MembershipTypeLibrary &types, TransmittalWindows &windows, const BatchRequest &request);

    BatchRequest props;
    QString employeeCode, employeeName;
    QStringList typeNames;
    int typeIndex = -1;
    QString typeText;
    QDate pickerDate;             // dpTransDate
    int programmeOption = -1;     // OptCancer
    int patientClassOption = -1;  // optAll
    bool hemo = false, voluntary = false, eClaims = false;
    int currentTab = 0;
    bool allocationTabEnabled = true;

    TransmittalGrid grdBatch, grdTransmittalList, grdBatch2, grdTransmittalList2;

    void load();
    void typeChosen(); // cmbType click (case-type sites)
    void LoadGrid();
    void Init_Grid();
    void LoadTransmittalList();
    void Grid_InitTransmittal();
    void LoadTransmittalList2();
    void Init_Grid2();
    void chooseNumber(int row);   // grdBatch click
    void exclude(int row);        // grdTransmittalList click
    void tickNumber(int row);     // grdBatch2 click
    void tickClaim(int row);      // grdTransmittalList2 click
    // cmdUpdate. A ticked claim given a number at another workstation since the allocation list
    // was read keeps that number: it is left out, and the clerk told which and why.
    void update();
    // cmdGenerate. A listed claim that no longer carries the chosen number (given another at
    // another workstation, or taken out of it, since the list was read) is neither recorded nor
    // counted: the clerk is told which and why, and the list is read again. With every listed
    // claim left out, no letter is printed.
    void generate();
    QString chosenNumber() const;
    int batchCode() const;
    const TransmittalSiteRules &rules() const { return *rules_; }

private:
    int typeCode() const;

    db::Connection &c_;
    const shared::HospitalSettings &s_;
    suite::ClaimLibrary &claims_;
    suite::MembershipTypeLibrary &types_;
    TransmittalWindows &windows_;
    const TransmittalSiteRules *rules_;
    QString listedNumber_; // the transmittal number whose claims grdTransmittalList shows
};

} // namespace claims::transmittal
