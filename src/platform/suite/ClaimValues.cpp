#include "platform/suite/ClaimValues.h"

#include "platform/suite/CaseRateHomes.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/OutsideHomes.h"

namespace suite::claim_values {

namespace {

QStringList cols(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

QVector<ClaimValue> makeList()
{
    using R = Reader;
    using W = Writer;
    const QVector<Reader> everyAmountReader{R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part34,
                                            R::Part45,           R::ClaimFunctions,  R::Reports,           R::ClaimFile,
                                            R::PaymentWindow,    R::BatchPayment,    R::UnderpaymentLetter};
    return {
        // A doctor's fee first: claim form 2's save makes the computation's rows follow its lines
        // before the charges are brought in line.
        {QStringLiteral("doctorFee"),
         QStringLiteral("a doctor's actual, PhilHealth and patient fee"),
         {QStringLiteral("Medicare..tbMedActualDoctor"), cols({"ActualPF", "MedicarePF"})},
         {{QStringLiteral("Medicare..tbMedDoctors"), cols({"actualPF", "MedicarePF", "PatientPF"})},
          {QStringLiteral("Medicare..tbMedActualDoctor_Package"), cols({"ActualPF", "MedicarePF", "FirstCase", "SecondCase"})}},
         QStringLiteral("whichever window saves leads; the other follows, asked first (fee_homes::changesQuestion)"),
         {{W::ClaimForm2, &suite::fee_homes::computationFollowsClaimForm, QStringLiteral("fee_homes::computationFollowsClaimForm")},
          // The computation's fee rows are written, and followed, only by a window with a doctors'
          // grid: its storeDoctors calls the keeper.
          {W::Computation, nullptr, QStringLiteral("ComputationLogic::storeDoctors: fee_homes::claimFormFollowsComputation")},
          {W::RemoveDoctor, nullptr, QStringLiteral("fee_homes::doctorLeaves takes him off both")},
          {W::SampleMaker, nullptr, QStringLiteral("fee_homes::claimFormFollowsComputation")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part34, R::Part45, R::ClaimFile, R::PaymentWindow, R::DoctorsPayment,
          R::Reports}},
        {QStringLiteral("charges"),
         QStringLiteral("the hospital claim by category, rows a to d (actual, PhilHealth, patient)"),
         {QStringLiteral("Medicare..tbMedActual"),
          cols({"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR", "PatientRoomBoard",
                "PatientDrug", "PatientOthers", "PatientOR"})},
         {{QStringLiteral("Medicare..tbMedClaim"),
           cols({"ActualRoomBoard", "ActualDrugs", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrugs", "MedOthers", "MedOR", "PatientRoomBoard",
                 "PatientDrugs", "PatientOthers", "PatientOR"})}},
         QStringLiteral("the computation leads once it holds charges (claim form 2 shows rows a to d shut, with a note); the first computation "
                        "over claim form 2's own charges asks (charge_homes::changesQuestion); a direct filer's claim form 2 is his own"),
         {{W::ClaimForm2, &suite::charge_homes::claimFormFollowsComputation, QStringLiteral("charge_homes::claimFormFollowsComputation")},
          {W::Computation, &suite::charge_homes::claimFormFollowsComputation, QStringLiteral("charge_homes::claimFormFollowsComputation")},
          {W::SampleMaker, nullptr, QStringLiteral("charge_homes::claimFormFollowsComputation")}},
         everyAmountReader},

        // What was bought or done outside, and the case rates with their codes and figures: the
        // computation's save brings claim form 2's row e and codes in line after its charges.
        {QStringLiteral("outside"),
         QStringLiteral("what was bought or done outside: claim form 2's row e (actual, PhilHealth, patient) and its drugs and examinations"),
         {QStringLiteral("Medicare..tbMedClaim"), cols({"ActualOutside", "MedOutside", "PatientOutside", "LabOutside"})},
         {{QStringLiteral("Medicare..tbMedActual"), cols({"DrugsOutside", "LabOutside"})}},
         QStringLiteral("claim form 2's row e leads on every claim (the current forms' two boxes make its actual charge); under a case rate it "
                        "carries no PhilHealth part (outside_homes::asRead, the cells shut, a save refused); its three amounts add up; the "
                        "computation's save asks before its case rate takes a PhilHealth part row e holds (outside_homes::caseRateQuestion)"),
         {{W::ClaimForm2, &suite::outside_homes::computationFollowsClaimForm, QStringLiteral("outside_homes::computationFollowsClaimForm")},
          {W::DirectFiling, nullptr, QStringLiteral("claim form 2 alone: a direct filer has no computation")},
          {W::Computation, &suite::outside_homes::claimFormFollowsCaseRate, QStringLiteral("outside_homes::claimFormFollowsCaseRate")},
          {W::SampleMaker, nullptr, QStringLiteral("row e and the computation's two parts written alike")}},
         // (the computation window and Part 3 and 4 show no row e)
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::Part45, R::ClaimFunctions, R::Reports, R::ClaimFile, R::PaymentWindow, R::BatchPayment,
          R::UnderpaymentLetter}},
        {QStringLiteral("caseRateCodes"),
         QStringLiteral("the first and second case rate's ICD or RVS code"),
         {QStringLiteral("Medicare..tbMedActual"), cols({"FirstICDRVS", "SecondICDRVS"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"FirstICDRVS", "SecondICDRVS"})},
          {QStringLiteral("Medicare..tbMedActual_Package"), cols({"FirstICDRVS", "SecondICDRVS"})}},
         QStringLiteral("the computation leads once it holds a first code (claim form 2's code boxes shut, with a note); a claim not computed "
                        "keeps claim form 2's; readers read case_rate_homes::codes"),
         {{W::ClaimForm2, &suite::case_rate_homes::claimFormFollowsComputation, QStringLiteral("case_rate_homes::claimFormFollowsComputation")},
          {W::Computation, &suite::case_rate_homes::claimFormFollowsComputation, QStringLiteral("case_rate_homes::claimFormFollowsComputation")},
          {W::SampleMaker, nullptr, QStringLiteral("claim form 2's codes copied from the computation")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part34, R::ClaimFile}},
        {QStringLiteral("caseRate"),
         QStringLiteral("the case rates chosen (packages, multipliers) and their figures (hospital parts, professional fees, totals)"),
         {QStringLiteral("Medicare..tbMedActual"),
          cols({"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier", "FirstCaseRate", "SecondCaseRate", "FirstPF", "SecondPF",
                "PackageAmount", "PackagePF", "FirstICDRVSAmount", "SecondICDRVSAmount"})},
         {{QStringLiteral("Medicare..tbMedActual_Package"),
           cols({"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier", "FirstICDRVSAmount", "SecondICDRVSAmount"})}},
         QStringLiteral("the computation leads: its save writes the case rates, their figures (whatever the slashing setting) and the split "
                        "row alike, and brings the doctors' fees within the new professional fee; the case-rate-era claim form 2's package "
                        "list is shut on a computed claim; readers read server::claimCaseRates (MedicRep_CaseRates)"),
         {{W::Computation, nullptr, QStringLiteral("AllCaseRateRules::storeChoices and storeFigures write both rows")},
          {W::ClaimForm2, nullptr, QStringLiteral("the case-rate-era screen's package, only on a claim its computation does not lead")},
          {W::SampleMaker, nullptr, QStringLiteral("the computation's figures as its save stores them")}},
         // the readers that state the case rates (the amounts' readers read the shares they give)
         {R::ClaimForm2Print, R::ComputationWindow, R::Part34, R::ClaimFile}},
    };
}

} // namespace

QString writerName(Writer w)
{
    switch (w) {
    case Writer::ClaimForm2:
        return QStringLiteral("claim form 2");
    case Writer::DirectFiling:
        return QStringLiteral("direct filing");
    case Writer::Computation:
        return QStringLiteral("the computation");
    case Writer::ClaimForm1:
        return QStringLiteral("claim form 1");
    case Writer::RemoveDoctor:
        return QStringLiteral("Remove Doctor");
    case Writer::Payments:
        return QStringLiteral("the payment windows");
    case Writer::SampleMaker:
        return QStringLiteral("the sample database");
    }
    return {};
}

QString readerName(Reader r)
{
    switch (r) {
    case Reader::ClaimForm2Screen:
        return QStringLiteral("claim form 2's screen");
    case Reader::ClaimForm2Print:
        return QStringLiteral("claim form 2 printed");
    case Reader::ClaimForm1Screen:
        return QStringLiteral("claim form 1's screen");
    case Reader::ClaimForm1Print:
        return QStringLiteral("claim form 1 printed");
    case Reader::ComputationWindow:
        return QStringLiteral("the computation window");
    case Reader::Part34:
        return QStringLiteral("Part 3 and 4");
    case Reader::Part45:
        return QStringLiteral("Part 4 and 5");
    case Reader::ClaimFunctions:
        return QStringLiteral("HospitalPart, ActualCharges and PatientPart");
    case Reader::Reports:
        return QStringLiteral("the reports and ledgers");
    case Reader::ClaimFile:
        return QStringLiteral("the claim file");
    case Reader::PaymentWindow:
        return QStringLiteral("the payment window and list");
    case Reader::BatchPayment:
        return QStringLiteral("the batch payment window");
    case Reader::DoctorsPayment:
        return QStringLiteral("the doctors' payment dialog");
    case Reader::UnderpaymentLetter:
        return QStringLiteral("the underpayment letter");
    }
    return {};
}

const QVector<ClaimValue> &claimValues()
{
    static const QVector<ClaimValue> list = makeList();
    return list;
}

const ClaimValue *claimValue(const QString &key)
{
    for (const ClaimValue &v : claimValues())
        if (v.key == key)
            return &v;
    return nullptr;
}

void bringInLine(db::Connection &c, const QString &idNum, Writer writer)
{
    const QString id = idNum.trimmed();
    for (const ClaimValue &v : claimValues())
        for (const Follow &f : v.writers)
            if (f.writer == writer && f.keeper)
                f.keeper(c, id);
}

} // namespace suite::claim_values
