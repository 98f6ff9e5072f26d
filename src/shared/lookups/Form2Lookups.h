#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <optional>

// The claim form 2 printer's look-ups: the operation details of one diagnosis, the claim's two
// case-rate codes, a package's amount, the claim's case rates together, the billed "CF" amount and two totals of the doctors'
// professional fees. Each runs one statement on the program's connection; database errors reach
// the caller. A look-up that finds no row answers nothing (std::nullopt): the caller keeps the
// value it had for the claim it prints.
namespace shared {

struct DiagnosisOperationInfo {
    QString Laterality;
    QString RelatedOperation;
    QString RVSCode;
    QString DateOfOperation;
};
// The operation details of diagnosis line `diagnosisId` of the claim.
std::optional<DiagnosisOperationInfo> GetDiagnosisOperationInfo(const QString &idNum, const QString &diagnosisId);

struct CaseRateCodes {
    QString First;  // suite::case_rate_homes::codes: the computation's FirstICDRVS, else claim form 2's
    QString Second; // likewise the SecondICDRVS
};
std::optional<CaseRateCodes> GetCaseRateCodes(const QString &idNum);

// The amount of the active row (Status 1) of a case-rate package; a NULL amount reads 0.
std::optional<Money> GetPackageAmountPF(const QString &packageId);

// The claim's case rates together, each whole (the hospital's part and the doctors'), as claim
// forms 3 and 4 and the claim file state them (Medicare..MedicRep_CaseRates): the first and the
// second added. Nothing for a claim never computed or computed without an all-case-rate package.
std::optional<Money> GetClaimCaseRatesTotal(const QString &idNum);

// The first billed "CF" line of the claim as a positive amount; 0 when it has none. The
// computation windows test it for a billed "CF" line.
Money GetBillingCFAmount(const QString &idNum);

// The claim's doctors' actual professional fees as forms read them (shared::doctorFee); 0 without
// doctor rows.
Money GetTotalActualPF(const QString &idNum);

// The claim's doctors' actual professional fees plus its billed "MD" lines; a part without rows
// counts 0, so the answer is always a number.
Money GetTotalPFWithBilling(const QString &idNum);

} // namespace shared
