#pragma once
#include "claims/entry/EntryData.h"

namespace claims::entry {

// Everything the claim form 2 entry screen of the current era shows and edits beyond what the
// eras share (EntryData): the member's sex, the clinical sections, the second case rate's codes,
// the doctors' fee labels, special considerations, consent and PBEF. The logic class loads a
// claim into it and saves it back; the screen copies it to and from its controls.
struct EntryACRData : EntryData {
    QDate dpbdate5; // patient's birth date
    // The patient's own PhilHealth number (txtPatInfo(10)) as the load showed it.
    QString ownPinAsLoaded;

    // --- Member tab --------------------------------------------------------------------------
    OptionIndex optPat = -1;          // member sex: Sex
    OptionIndex pbef = -1;            // PbefAnswer (OptYes, OptNo, OptNone)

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
    // The two codes are the claim's computation's (suite::case_rate_homes): shown from it, shut.
    bool caseRateCodesFollowComputation = false;

    // --- Charges tab -------------------------------------------------------------------------
    QString txtTotalDrugs;
    QString txtTotalLab;
    std::array<bool, 3> optPaidBy{};
    std::array<bool, 3> optDocPaidBy{};

    // --- Doctors tab -------------------------------------------------------------------------
    QString lblfirstPF = QStringLiteral("0.00");
    QString lblSecondPF = QStringLiteral("0.00");
    QString lblPF = QStringLiteral("0.00");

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

    // --- What the load decides about the screen ------------------------------------------------------
    bool FramePBEFVisible = false;
    bool RequiredFieldsComplete = true;
    QString MissingFieldName;
};

} // namespace claims::entry
