#pragma once
#include "claims/entry/EntryControlIndexes.h"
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
    std::array<QString, PatInfo::BoxCount> txtPatInfo; // by PatInfo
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
    OptionIndex optPatSex = -1;     // Sex
    OptionIndex optRel = -1;        // Relation
    OptionIndex optCondition = -1;  // Condition
    OptionIndex optCase = -1;       // CaseType
    OptionIndex optPTB = -1;        // YesNo
    bool chkCashMeds = false;
    bool chkFiled = false;
    QStringList memberTypes;        // the membership types in list order
    int cmbTypeIndex = -1;          // list position, -1 none
    QString cmbTypeText;            // the combo's text ("NON-PHIC" when not a member)
    OptionIndex optPS = -1;         // PayOrService

    // --- Member tab --------------------------------------------------------------------------
    QString txtMemNumber;
    std::array<QString, MemberInfo::BoxCount> txtMember; // by MemberInfo
    QString txtEmplrNumber;
    QDate dtpBday;
    QString txtBday;
    OptionIndex optPat = -1;          // member sex: Sex
    OptionIndex pbef = -1;            // PbefAnswer (OptYes, OptNo, OptNone)
    OptionIndex optOptions = -1;      // TransmittalCategory (self employed or indigent)
    QString optOptions2Caption = QStringLiteral("Self Employed");
    QString fraTransCaption = QStringLiteral("SSS -Transmittal Category"); // "<member type> - Transmittal Category" once loaded
    QString txtMedCode;
    QString txtMedDescription;
    OptionIndex optDC = -1;           // Payee

    // --- Clinical sections of the member tab ----------------------------------------------------
    OptionIndex optDisposition = -1;  // Disposition
    QString txtReferringHCI;
    QString txtReferringHCIAddress;
    QString txtReferralReason;
    OptionIndex optReferred = -1;     // YesNo
    QString txtReferredHCIName;
    QString txtReferredIHCPAccreCode;
    OptionIndex optAccomodation = -1; // Accommodation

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
    OptionIndex optTBDots = -1; // TbDotsPhase
    QString txtNTPCardNo;
    std::array<bool, 9> chkEssentialNBCare{};
    std::array<bool, NewbornCare::Count> chkNewbornCP{};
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
    std::array<QString, Cataract::Count> txtCataract;
    std::array<QDate, CataractExpiry::Count> dtpCataractExpiryDate;

    // --- Consent --------------------------------------------------------------------------------
    QDateTime dtpConsentDateSigned;
    OptionIndex optRepresentativeRel = -1; // Representative
    QString txtRelationshipDescription;
    OptionIndex optResonForSigning = -1;   // SigningReason
    QString txtReasonforSigning;
    OptionIndex optThumbMark = -1;         // ThumbMark
    OptionIndex OptConsentSB = -1;         // ConsentSigner
    QString txtConsentARName;

    // --- Case rates -------------------------------------------------------------------------------
    std::array<QStringList, 2> packageNames;
    std::array<QStringList, 2> packageIds;
    std::array<int, 2> packageIndex{-1, -1};
    std::array<QString, 2> cmbpackage;   // shown names
    std::array<QString, 2> cmbPackageID; // hidden ids

    // --- Print options ------------------------------------------------------------------------------
    int chkHideDoctor = 0;           // 0 cleared, 1 ticked, 2 grayed
    OptionIndex optHemo = FormSheet::First;   // "#1", "#2", "#3"
    OptionIndex OptPrint = FormPaper::Printed;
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
