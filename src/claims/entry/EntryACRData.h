#pragma once
#include "platform/ui/GridModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <array>

namespace claims::entry {

// An option group: the index of the selected option, -1 when none is selected.
using OptionIndex = int;

// Everything the claim form 2 entry screen shows and edits, as plain values. The logic class
// loads a claim into it and saves it back; the screen copies it to and from its controls.
struct EntryACRData {
    QString IdNum;

    // --- Patient frame ---------------------------------------------------------------------
    std::array<QString, 11> txtPatInfo; // 0 admission no., 1 hospital no., 2 last, 3 street, 4 barangay,
                                        // 5 zip, 6 place, 7 age, 8 first, 9 middle, 10 own PhilHealth no.
    QDateTime dtpAdm;
    QTime dpAdmTime;
    QDateTime dtpDcr;
    QTime dpDcrTime;
    bool dtpAdmEnabled = true;
    bool dtpDcrEnabled = true;
    bool dpAdmTimeEnabled = true;
    bool dpDcrTimeEnabled = true;
    bool fraConditionEnabled = true;
    bool fraCaseEnabled = true;
    QString txtDays;
    QDate dpbdate5; // patient's birth date
    OptionIndex optPatSex = -1;     // 0 male, 1 female
    OptionIndex optRel = -1;        // 0 self, 1 spouse, 2 child, 3 parent
    OptionIndex optCondition = -1;  // 0 discharged, 1 expired
    OptionIndex optCase = -1;       // 0 A .. 3 D
    OptionIndex optPTB = -1;        // 0 yes, 1 no
    bool chkCashMeds = false;
    bool chkFiled = false;
    QStringList memberTypes;        // the membership types in list order
    int cmbTypeIndex = -1;          // list position, -1 none
    QString cmbTypeText;            // the combo's text ("NON-PHIC" when not a member)
    OptionIndex optPS = -1;         // 0 PAY, 1 SERVICE

    // --- Member tab --------------------------------------------------------------------------
    QString txtMemNumber;
    std::array<QString, 9> txtMember; // 0 last, 1 street, 2 barangay, 3 zip, 4 place, 5 employer,
                                      // 6 employer address, 7 first, 8 middle
    QString txtEmplrNumber;
    QDate dtpBday;
    QString txtBday;
    OptionIndex optPat = -1;          // member sex: 0 male, 1 female
    OptionIndex pbef = -1;            // 0 Yes (OptYes), 1 No (OptNo), 2 None (OptNone)
    OptionIndex optOptions = -1;      // transmittal category: 0 employed, 1 pensioner, 2 self employed/indigent
    QString optOptions2Caption = QStringLiteral("Self Employed");
    QString fraTransCaption = QStringLiteral("SSS -Transmittal Category"); // "<member type> - Transmittal Category" once loaded
    QString txtMedCode;
    QString txtMedDescription;
    OptionIndex optDC = -1;           // payee: 0 doctor, 1 chief

    // --- Clinical sections of the member tab ----------------------------------------------------
    OptionIndex optDisposition = -1;  // 0 improved .. 5 transferred/referred
    QString txtReferringHCI;
    QString txtReferringHCIAddress;
    QString txtReferralReason;
    OptionIndex optReferred = -1;     // 0 YES, 1 NO
    QString txtReferredHCIName;
    QString txtReferredIHCPAccreCode;
    OptionIndex optAccomodation = -1; // 0 private, 1 non-private

    // --- Diagnosis tab -----------------------------------------------------------------------
    QString txtICDFirst;
    QString txtICDSecond;
    QString txtAdmDx;
    QString txtRVS;
    QString txtIllnessCode;
    ui::GridModel geDx;
    bool cmdMedDiagEnabled = false;
    bool WithICDFromText = false;

    // --- Charges tab -------------------------------------------------------------------------
    ui::GridModel geCharges;
    bool chargesRow1Locked = false;
    QString txtTotalDrugs;
    QString txtTotalLab;
    std::array<bool, 3> optPaidBy{};
    std::array<bool, 3> optDocPaidBy{};
    QString txtFooter;

    // --- Doctors tab -------------------------------------------------------------------------
    ui::GridModel geDoctors;
    QString lblfirstPF = QStringLiteral("0.00");
    QString lblSecondPF = QStringLiteral("0.00");
    QString lblPF = QStringLiteral("0.00");
    QString txtPF;

    // --- Special considerations ----------------------------------------------------------------
    std::array<bool, 9> chkProcedure{};
    std::array<QString, 9> txtProcedures;
    OptionIndex optTBDots = -1; // 0 intensive, 1 maintenance
    QString txtNTPCardNo;
    std::array<bool, 9> chkEssentialNBCare{};
    std::array<bool, 3> chkNewbornCP{};
    OptionIndex optNewbornCP = -1;
    QString txtFilterCardNo;
    QString txtNHSRegCardNo;
    bool chkNHSTRightEarP = false, chkNHSTRightEarR = false, chkNHSTRightEarNP = false;
    bool chkNHSTLeftEarP = false, chkNHSTLeftEarR = false, chkNHSTLeftEarNP = false;
    std::array<QDate, 5> dpABPackage;
    std::array<QDate, 4> dpMCPPackage;
    QDate dpLMP;
    QString txtLaboratoryNumber;
    QString txtZBenefit;
    std::array<QString, 3> txtCataract;
    std::array<QDate, 2> dtpCataractExpiryDate;

    // --- Consent --------------------------------------------------------------------------------
    QDateTime dtpConsentDateSigned;
    OptionIndex optRepresentativeRel = -1; // 0 spouse, 1 child, 2 parent, 3 sibling, 4 others, 5 N/A
    QString txtRelationshipDescription;
    OptionIndex optResonForSigning = -1;   // 0 incapacitated, 1 others, 2 N/A
    QString txtReasonforSigning;
    OptionIndex optThumbMark = -1;         // 0 member/patient, 1 representative, 2 N/A
    OptionIndex OptConsentSB = -1;         // 0 patient, 1 representative
    QString txtConsentARName;

    // --- Case rates -------------------------------------------------------------------------------
    std::array<QStringList, 2> packageNames;
    std::array<QStringList, 2> packageIds;
    std::array<int, 2> packageIndex{-1, -1};
    std::array<QString, 2> cmbpackage;   // shown names
    std::array<QString, 2> cmbPackageID; // hidden ids

    // --- Print options ------------------------------------------------------------------------------
    int chkHideDoctor = 0;           // 0 cleared, 1 ticked, 2 grayed
    OptionIndex optHemo = 0;         // 0 "#1", 1 "#2", 2 "#3"
    OptionIndex OptPrint = 1;        // 0 pre-printed, 1 printed
    bool chkprintTrackingNumberForm2 = false;
    bool chkprintTrackingNumberForm2Enabled = true;
    bool chkMaternity = false;

    // --- What the load decides about the screen ------------------------------------------------------
    bool phase12 = false;            // E-Claims shown in place of "&Print Form 2"
    bool FramePBEFVisible = false;
    bool fraTransVisible = false;
    bool fraPayOrServiceVisible = false;
    bool chkCashMedsVisible = true;
    bool RequiredFieldsComplete = true;
    QString MissingFieldName;
    QString claimUserId;
};

} // namespace claims::entry
