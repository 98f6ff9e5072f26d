/*
 * Keeps, as tables built in memory, where each fact of a claim is stored, which columns repeat it,
 * which side leads, who writes it and who reads it. One function acts on that knowledge: after a
 * save it walks the claim values in their listed order and calls the keeper functions registered
 * for the window that saved, so the order of the list is the order of the database work. The other
 * tables hold columns that fall outside a value's own upkeep, with the reason, and pairs of column
 * names that mean the same thing. Every table is built on first use, is never changed afterwards
 * and is handed out by reference. The rules, labels and reader lists are description that no code
 * here acts on; only a value's key, its writers and their keepers steer anything.
 */
#include "platform/suite/ClaimValues.h"

#include "platform/suite/CaseRateHomes.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/OutsideHomes.h"
#include "platform/suite/RvsHomes.h"

namespace suite::claim_values {

namespace {

// Turns a braced list of literals into a string list, keeping order and repeats: cols({"ActualPF",
// "MedicarePF"}) gives two entries, the first being "ActualPF". Nothing is checked against the
// database, so a misspelt column is stored as typed and compiles without complaint.
QStringList cols(std::initializer_list<const char *> names)
{
    QStringList out;
    // The conversion is spelled out because the names are plain ASCII, for which Latin-1 gives the
    // same characters, and because it also compiles where Qt's implicit conversion from char
    // pointers is switched off.
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

// Builds the fifteen claim values, each filled by position: key, description, leading table with
// its columns, copies, the rule in words, writers, readers, and last the limits that only the
// doctor's fee gives. Several neighbouring members are strings, so two swapped texts would still
// compile. Call claimValues() instead of this: each call here builds a new list, and a pointer
// into such a temporary list would not outlive it.
QVector<ClaimValue> makeList()
{
    using R = Reader;
    using W = Writer;
    // The eleven readers that show or use the claim's amounts; the other three, claim form 1's
    // screen and print and the doctors' payment dialog, are left out. Only the hospital charges
    // take the list whole. The outside purchases name nine of the eleven by hand, since the
    // computation window and Part 3 and 4 show no row e, so a new reader of amounts has to be
    // considered in both places.
    const QVector<Reader> everyAmountReader{R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part34,
                                            R::Part45,           R::ClaimFunctions,  R::Reports,           R::ClaimFile,
                                            R::PaymentWindow,    R::BatchPayment,    R::UnderpaymentLetter};
    // A writer's entry pairs the window with a keeper and a text. A null keeper means bringInLine
    // calls nothing for that pair, and the text then says where the work is done instead. Setting
    // a function where null stands would run it in every bringInLine of that writer, on top of the
    // work the text names. The position of an entry matters as well: moving the charges above the
    // doctor's fee would bring the charges in line before the computation's fee rows had followed
    // claim form 2.
    return {
        // A doctor's fee first: claim form 2's save makes the computation's rows follow its lines
        // before the charges are brought in line.
        {QStringLiteral("doctorFee"),
         QStringLiteral("a doctor's actual, PhilHealth and patient fee"),
         {QStringLiteral("Medicare..tbMedActualDoctor"), cols({"ActualPF", "MedicarePF"})},
         {{QStringLiteral("Medicare..tbMedDoctors"), cols({"actualPF", "MedicarePF", "PatientPF"})},
          {QStringLiteral("Medicare..tbMedActualDoctor_Package"), cols({"ActualPF", "MedicarePF", "FirstCase", "SecondCase"})}},
         QStringLiteral("whichever window saves leads; the other follows, asked first (fee_homes::changesQuestion); a doctor stands once in each "
                        "role he holds, on both (fee_homes::rolesRefusal); the fee writer refuses a case-rate claim's PhilHealth fees above its "
                        "case rates' professional fee (fee_homes::caseRatesFee) and a paid fee lowered under its payment, on every save"),
         {{W::ClaimForm2, &suite::fee_homes::computationFollowsClaimForm, QStringLiteral("fee_homes::computationFollowsClaimForm")},
          // The computation's fee rows are written, and followed, only by a window with a doctors'
          // grid: its storeDoctors calls the keeper.
          {W::Computation, nullptr, QStringLiteral("ComputationLogic::storeDoctors: fee_homes::claimFormFollowsComputation")},
          {W::RemoveDoctor, nullptr, QStringLiteral("fee_homes::doctorLeaves takes him off both")},
          {W::SampleMaker, nullptr, QStringLiteral("fee_homes::claimFormFollowsComputation")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part34, R::Part45, R::ClaimFile, R::PaymentWindow, R::DoctorsPayment,
          R::Reports},
         {{QStringLiteral("caseRatesFee"),
           QStringLiteral("the doctors' PhilHealth fees within the case rates' professional fee, whatever its value (0.00 included)"),
           QStringLiteral("fee_homes::caseRatesRefusal (caseRatesBound), in the computation's doctorsRefusal, claim form 2's save and the fee writer"),
           {W::Computation, W::ClaimForm2}},
          {QStringLiteral("paidFee"),
           QStringLiteral("a fee PhilHealth paid not lowered under its payment"),
           QStringLiteral("fee_homes::paidFeeRefusal, in claim form 2's save and the fee writer"),
           {W::Computation, W::ClaimForm2}}}},
        // A doctor's name and accreditation on claim form 2's line (positions 54 to 56 of the
        // printed form), and the services text a line the fee writer adds carries.
        {QStringLiteral("doctorAttributes"),
         QStringLiteral("a doctor's name, PhilHealth accreditation and services on claim form 2's line"),
         {QStringLiteral("Build_File..tbcoDoctor"), cols({"LastName", "FirstName", "MiddleName", "PhilHealthNum", "PHICExpireDate"})},
         {{QStringLiteral("Medicare..tbMedDoctors"), cols({"DoctorName", "AttributeA", "AttributeB", "ServicePerformed"})}},
         QStringLiteral("the doctor master leads a line's name and accreditation when the line takes its doctor (claim form 2's look-up, a line "
                        "the fee writer adds, with claim form 2's services text for an in-patient's physician); a line keeps the accreditation "
                        "it was stored with, and one stored without reads as the master has him on every form (the claim object's load, the "
                        "claim file); the services are the clerk's"),
         {{W::ClaimForm2, nullptr, QStringLiteral("EntryLogic::LoadSaveInfo: claim form 2's look-up writes the master's for a doctor the clerk "
                                                  "puts on a line; a kept line keeps what it holds")},
          {W::Computation, nullptr, QStringLiteral("ComputationLogic::storeDoctors: fee_homes::claimFormFollowsComputation adds a line with the "
                                                   "master's name and accreditation")},
          {W::SampleMaker, nullptr, QStringLiteral("fee_homes::claimFormFollowsComputation")}},
         // (the operations logbook selects lines by the accreditation they hold and prints none of it)
         {R::ClaimForm2Print, R::ClaimFile}},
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

        // --- The claim's facts that are not amounts (suite::fact_homes) ---
        {QStringLiteral("caseType"),
         QStringLiteral("the case type (A to D) the benefit is computed under"),
         {QStringLiteral("Medicare..tbMedActual"), cols({"CaseType"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"CaseType"})}},
         QStringLiteral("the computation leads once its row holds a case type: claim form 2 shows it shut, with a note, and stores the "
                        "computation's; the computation window changes it and recomputes; a claim whose computation holds none keeps claim form "
                        "2's, which the computation window opens with"),
         {{W::ClaimForm2, &suite::fact_homes::claimFormFollowsComputationCase, QStringLiteral("fact_homes::claimFormFollowsComputationCase")},
          {W::Computation, &suite::fact_homes::claimFormFollowsComputationCase, QStringLiteral("fact_homes::claimFormFollowsComputationCase")},
          {W::SampleMaker, nullptr, QStringLiteral("the computation's case on both homes")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Reports}},
        {QStringLiteral("ptb"),
         QStringLiteral("the PTB mark (claim form 2's PTB Yes: the computation's hospital claim No)"),
         {QStringLiteral("Medicare..tbMedActual"), cols({"isPTB"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"isPTB"})}},
         QStringLiteral("the computation leads once its row holds the hospital-claim answer: claim form 2 shows its PTB answer shut, with a "
                        "note, and stores the computation's; a claim whose computation holds none keeps claim form 2's, which the computation "
                        "window opens with"),
         {{W::ClaimForm2, &suite::fact_homes::claimFormFollowsComputationPtb, QStringLiteral("fact_homes::claimFormFollowsComputationPtb")},
          {W::Computation, &suite::fact_homes::claimFormFollowsComputationPtb, QStringLiteral("fact_homes::claimFormFollowsComputationPtb")},
          {W::SampleMaker, nullptr, QStringLiteral("the computation's answer on both homes")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::Part45, R::ComputationWindow}},
        // The member facts the claim is filed under: the claim's row leads once claim form 2 stored it
        // with a member, written alike by claim form 1, claim form 2 and (the membership type) the
        // computation; claim form 1's rows follow; before claim form 2 is stored claim form 1's rows
        // are the claim's. The member master is the member's current record, not what a filed claim
        // says: no form reads it for the claim.
        {QStringLiteral("memberNumber"),
         QStringLiteral("the member's PhilHealth number the claim is filed for"),
         {QStringLiteral("Medicare..tbMedPatient"), cols({"MemberNumber"})},
         {{QStringLiteral("Medicare..tbMedForm1"), cols({"MemberNumber"})}, {QStringLiteral("Medicare..tbMedRelationship"), cols({"MemberNumber"})}},
         QStringLiteral("the claim's row leads once claim form 2 stored it; claim form 1's rows follow (a member kept apart under a number spelled "
                        "otherwise keeps his own: suite::memberNumberAsKept)"),
         {{W::ClaimForm2, &suite::fact_homes::claimForm1FollowsClaim, QStringLiteral("fact_homes::claimForm1FollowsClaim")},
          {W::ClaimForm1, &suite::fact_homes::claimForm1FollowsClaim,
           QStringLiteral("form1::saveForm1 writes the claim's row (fact_homes::storeMemberFactsFromClaimForm1), then fact_homes::claimForm1FollowsClaim")},
          {W::SampleMaker, nullptr, QStringLiteral("the claim's facts on claim form 1's rows")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ClaimForm1Screen, R::ClaimForm1Print, R::ClaimFile}},
        {QStringLiteral("relationship"),
         QStringLiteral("the patient's relationship to the member (the member himself, spouse, child, parent)"),
         {QStringLiteral("Medicare..tbMedPatient"), cols({"Relationship"})},
         {{QStringLiteral("Medicare..tbMedRelationship"), cols({"Relationship"})}},
         QStringLiteral("the claim's row leads once claim form 2 stored it; claim form 1's relationship row follows"),
         {{W::ClaimForm2, &suite::fact_homes::claimForm1FollowsClaim, QStringLiteral("fact_homes::claimForm1FollowsClaim")},
          {W::ClaimForm1, &suite::fact_homes::claimForm1FollowsClaim,
           QStringLiteral("form1::saveForm1 writes the claim's row (fact_homes::storeMemberFactsFromClaimForm1), then fact_homes::claimForm1FollowsClaim")},
          {W::SampleMaker, nullptr, QStringLiteral("the claim's relationship on claim form 1's row")}},
         {R::ClaimForm2Screen, R::ClaimForm1Screen, R::ClaimFile}},
        {QStringLiteral("employer"),
         QStringLiteral("the member's employer the claim is filed with"),
         {QStringLiteral("Medicare..tbMedPatient"), cols({"EmployerNum"})},
         {{QStringLiteral("Medicare..tbMedForm1"), cols({"employernum"})}},
         QStringLiteral("the claim's row leads once claim form 2 stored it with a member (none where it names none); claim form 1's row follows; "
                        "the member master's employer is the member's current one"),
         {{W::ClaimForm2, &suite::fact_homes::claimForm1FollowsClaim, QStringLiteral("fact_homes::claimForm1FollowsClaim")},
          {W::ClaimForm1, &suite::fact_homes::claimForm1FollowsClaim,
           QStringLiteral("form1::saveForm1 writes the claim's row (fact_homes::storeMemberFactsFromClaimForm1), then fact_homes::claimForm1FollowsClaim")},
          {W::SampleMaker, nullptr, QStringLiteral("the claim's employer on claim form 1's row")}},
         {R::ClaimForm2Screen, R::ClaimForm1Screen, R::ClaimForm1Print, R::ClaimFile}},
        {QStringLiteral("membershipType"),
         QStringLiteral("the membership type the claim is filed under"),
         {QStringLiteral("Medicare..tbMedPatient"), cols({"MemberType"})},
         {},
         QStringLiteral("the claim's row, written alike by claim form 1, claim form 2 and the computation; the member master's type is the "
                        "member's current one (what claim form 1 and claim form 2 also write there), which no form reads for a stored claim"),
         {{W::ClaimForm2, nullptr, QStringLiteral("the claim object's save (ClaimLibrary::Save)")},
          {W::ClaimForm1, nullptr, QStringLiteral("form1::saveForm1 (fact_homes::storeMemberFactsFromClaimForm1)")},
          {W::Computation, nullptr, QStringLiteral("Medic_UpdateMemberType")},
          {W::SampleMaker, nullptr, QStringLiteral("the claim's row")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ClaimForm1Screen, R::ClaimForm1Print, R::ComputationWindow, R::ClaimFile}},
        // The dates of the stay: the admission's or visit's record leads (the routers, the lists and the
        // computation's era, eligibility and days read it); claim form 2 shows its date boxes shut where
        // the record holds the dates and stores the record's; a direct filer's claim form 2 keeps his own.
        {QStringLiteral("admissionDate"),
         QStringLiteral("the day and time of admission (a visit's day)"),
         {QStringLiteral("Patient_Data..tbPatient / Patient_Data..tbOutPatient"), cols({"AdmDate"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"AdmDate"})}},
         QStringLiteral("the admission's or visit's record leads; claim form 2's box is shut where the record holds it, with a note"),
         {{W::ClaimForm2, &suite::fact_homes::claimFormFollowsRecordDates, QStringLiteral("fact_homes::claimFormFollowsRecordDates")},
          {W::Computation, &suite::fact_homes::claimFormFollowsRecordDates, QStringLiteral("fact_homes::claimFormFollowsRecordDates")},
          {W::SampleMaker, nullptr, QStringLiteral("the record's dates on claim form 2")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part45, R::ClaimFile}},
        {QStringLiteral("dischargeDate"),
         QStringLiteral("the day and time of discharge"),
         {QStringLiteral("Patient_Data..tbPatient / Patient_Data..tbOutPatient"), cols({"DcrDate"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"dcrdate"})}},
         QStringLiteral("the admission's or visit's record leads once it holds a discharge; claim form 2's box is shut where the record holds "
                        "it, but for an admission not computed yet at a hospital that lets claim form 2 change the discharge, whose save "
                        "changes the record too (fact_homes::storeRecordDischarge)"),
         {{W::ClaimForm2, &suite::fact_homes::claimFormFollowsRecordDates, QStringLiteral("fact_homes::claimFormFollowsRecordDates")},
          {W::Computation, &suite::fact_homes::claimFormFollowsRecordDates, QStringLiteral("fact_homes::claimFormFollowsRecordDates")},
          {W::SampleMaker, nullptr, QStringLiteral("the record's dates on claim form 2")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::Part45, R::ClaimFile}},
        // What was bought or done outside, and the case rates with their codes and figures: the
        // computation's save brings claim form 2's row e and codes in line after its charges.
        {QStringLiteral("outside"),
         QStringLiteral("what was bought or done outside: claim form 2's row e (actual, PhilHealth, patient) and its drugs and examinations"),
         {QStringLiteral("Medicare..tbMedClaim"), cols({"ActualOutside", "MedOutside", "PatientOutside", "LabOutside"})},
         {{QStringLiteral("Medicare..tbMedActual"), cols({"DrugsOutside", "LabOutside"})}},
         QStringLiteral("claim form 2's row e leads on every claim (the current forms' two boxes make its actual charge); its rule is its "
                        "forms' (db::outsideInCharges): on the all-case-rate forms it is the purchases made outside, in no total of the "
                        "hospital's charges and with no PhilHealth part, sent by the claim file once, as its purchases; on the older forms and "
                        "a direct filer's it is a line of the charges, in every total and in the claim file's hospital fees, with no "
                        "PhilHealth part under a case rate (outside_homes::asRead, the cells shut, a save refused); its three amounts add up; "
                        "the computation's save asks before its case rate takes a PhilHealth part row e holds (outside_homes::caseRateQuestion)"),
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
         // (Part 3 and 4 of the case-rate forms prints no case rate: it prints the amounts they give)
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::ClaimFile}},
        // The RVS code of the claim's operation: the computation's RVS look-up leads once it holds one.
        {QStringLiteral("rvsCode"),
         QStringLiteral("the RVS code of the claim's operation"),
         {QStringLiteral("Medicare..tbMedActual"), cols({"RVS"})},
         {{QStringLiteral("Medicare..tbMedPatient"), cols({"RVS"})}, {QStringLiteral("Medicare..tbMedDiagnosis"), cols({"RVSCode"})}},
         QStringLiteral("the computation leads once it holds a code (its RVS look-up, from whose relative value the surgeon's fee and the "
                        "operating room of a claim without a package are figured): claim form 2's Relative Values Scale box and the operation "
                        "line's code (the line holding the computation's, else the one line holding a code or the first line where none "
                        "does; none beside two other procedures' codes, which keep their own) are shut, with a note, and every save stores "
                        "the computation's; the computation's save asks before it replaces a code claim form 2 holds of its own "
                        "(rvs_homes::changesQuestion); a claim whose computation holds none keeps claim form 2's (the older forms, "
                        "which show no line codes, store their box's on the operation line); readers read rvs_homes::claimRvs and "
                        "rvs_homes::lineCode"),
         {{W::ClaimForm2, &suite::rvs_homes::claimFormFollowsComputation, QStringLiteral("rvs_homes::claimFormFollowsComputation")},
          {W::Computation, &suite::rvs_homes::claimFormFollowsComputation, QStringLiteral("rvs_homes::claimFormFollowsComputation")},
          {W::SampleMaker, nullptr, QStringLiteral("the computation's code on claim form 2's box and its first diagnosis line")}},
         {R::ClaimForm2Screen, R::ClaimForm2Print, R::ComputationWindow, R::ClaimFile, R::Reports}},
        {QStringLiteral("caseRate"),
         QStringLiteral("the case rates chosen (packages, multipliers) and their figures (hospital parts, professional fees, totals)"),
         {QStringLiteral("Medicare..tbMedActual"),
          cols({"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier", "FirstCaseRate", "SecondCaseRate", "FirstPF", "SecondPF",
                "PackageAmount", "PackagePF", "FirstICDRVSAmount", "SecondICDRVSAmount"})},
         {{QStringLiteral("Medicare..tbMedActual_Package"),
           cols({"PackageID", "PackageIDSecondary", "FirstMultiplier", "SecondMultiplier", "FirstICDRVSAmount", "SecondICDRVSAmount"})}},
         QStringLiteral("the computation leads: its save writes the case rates, their figures (whatever the slashing setting) and the split "
                        "row alike, and brings the doctors' fees within the new professional fee; a computed claim reads the figures it "
                        "stored (shared::storedCaseRate), a package edited since reaching it only when picked again; the case-rate-era claim "
                        "form 2's package list is shut on a computed claim; readers read server::claimCaseRates (MedicRep_CaseRates); a "
                        "claim in a transmittal or paid changes them, its PhilHealth parts and its doctors' PhilHealth fees only after the "
                        "question naming its transmittal and payments, asked at the claim's lock of every save (suite::filed_money)"),
         {{W::Computation, nullptr, QStringLiteral("AllCaseRateRules::storeChoices and storeFigures write both rows")},
          {W::ClaimForm2, nullptr, QStringLiteral("the case-rate-era screen's package, only on a claim its computation does not lead")},
          {W::SampleMaker, nullptr, QStringLiteral("the computation's figures as its save stores them")}},
         // the readers that state the case rates (the amounts' readers, Part 3 and 4 among them, read
         // the shares they give)
         {R::ClaimForm2Print, R::ComputationWindow, R::ClaimFile}},
    };
}

} // namespace

// Gives the words for a writer as they read inside a sentence, hence the lower-case start of all
// but the "Remove Doctor" button. The result is for people: bringInLine compares the enum value
// itself, so a changed wording here alters no upkeep.
QString writerName(Writer w)
{
    // The switch has no default on purpose of use: a compiler that warns about unhandled
    // enumerators can then point here when a writer is added.
    switch (w) {
    // This writer stands on all fifteen values and has a keeper on twelve. The three without are
    // the doctor's name and accreditation, the membership type and the case rates, which its save
    // writes by other means or only under a condition.
    case Writer::ClaimForm2:
        return QStringLiteral("claim form 2");
    // Named as a writer of one value only, what was bought or done outside, and with a null
    // keeper: a direct filer has no computation whose rows could follow. bringInLine with this
    // writer therefore changes nothing.
    case Writer::DirectFiling:
        return QStringLiteral("direct filing");
    // Has a keeper on eight of its twelve entries: charges, case type, PTB mark, both dates,
    // outside purchases, case rate codes and RVS code. The doctors' fees and attributes, the
    // membership type and the case rates carry null, so a window that saves those must do it
    // through the functions their texts name; bringInLine will not make up for it.
    case Writer::Computation:
        return QStringLiteral("the computation");
    // Its three keepers are one and the same function, claimForm1FollowsClaim, on the member
    // number, the relationship and the employer. That function copies from the claim's row to
    // claim form 1's rows, so the claim's row has to be written first, as the entries' texts say
    // saveForm1 does; otherwise the older facts on the claim would be copied over the ones just
    // typed.
    case Writer::ClaimForm1:
        return QStringLiteral("claim form 1");
    // Stands only on the doctor's fee, with a null keeper, because the removal itself takes the
    // doctor off both homes. Nothing is left for bringInLine to do.
    case Writer::RemoveDoctor:
        return QStringLiteral("Remove Doctor");
    // No claim value lists this writer, so bringInLine finds no match for it and returns without a
    // call. Payments appear instead in otherCopies(), as records of their own kept by the payment
    // windows.
    case Writer::Payments:
        return QStringLiteral("the payment windows");
    // Listed on all fifteen values, each time with a null keeper: it writes the leading row and
    // its copies alike by itself. Calling bringInLine for it does nothing, so sample rows that
    // disagree would stay that way.
    case Writer::SampleMaker:
        return QStringLiteral("the sample database");
    }
    // Reached only for a value that matches none of the cases, such as an integer cast to the
    // enum. It gives a null string, which also tests as empty; without it such a call would run
    // off the end of the function, which is undefined behaviour.
    return {};
}

// The counterpart of writerName for the places that show a value. A screen and its print are
// separate readers because they do not show the same facts, so a maintainer who changes a value
// can find each place to check from its reader list.
QString readerName(Reader r)
{
    // As with the writers, each enumerator has its own case and there is no default, so a compiler
    // warning can show a reader that was added without a name.
    switch (r) {
    // Stands on thirteen of the fifteen values. It is missing from the doctor's name and
    // accreditation and from the case rates' figures, both of which the printed form does list.
    case Reader::ClaimForm2Screen:
        return QStringLiteral("claim form 2's screen");
    // Also on thirteen values, but not the same ones as the screen: the relationship and the
    // employer name the screen and leave the print out. A change to either of those two needs no
    // check of this print by the list.
    case Reader::ClaimForm2Print:
        return QStringLiteral("claim form 2 printed");
    case Reader::ClaimForm1Screen:
        return QStringLiteral("claim form 1's screen");
    // Reads the member number, the employer and the membership type. The relationship is listed
    // for claim form 1's screen and not here, which is why the two are kept apart.
    case Reader::ClaimForm1Print:
        return QStringLiteral("claim form 1 printed");
    // Takes part in nine values, among them the membership type, which it also writes. It is
    // absent from the outside purchases even though the computation's save has a keeper there:
    // writing a value and showing it are recorded separately.
    case Reader::ComputationWindow:
        return QStringLiteral("the computation window");
    // Listed for two values, the doctors' fees and the hospital charges. Case rates reach it only
    // through the amounts they give, so it stands on neither case rate entry.
    case Reader::Part34:
        return QStringLiteral("Part 3 and 4");
    // Reads more than Part 3 and 4: besides the fees and charges it is listed for the PTB mark,
    // the admission and discharge dates and the outside purchases.
    case Reader::Part45:
        return QStringLiteral("Part 4 and 5");
    // Three functions share one reader, so a value listed for it may be used by any of them, and
    // all three have to be checked when that value's storage changes. It stands on the charges and
    // on the outside purchases.
    case Reader::ClaimFunctions:
        return QStringLiteral("HospitalPart, ActualCharges and PatientPart");
    case Reader::Reports:
        return QStringLiteral("the reports and ledgers");
    // Listed for all values but the case type and the PTB mark, so a change to where nearly any
    // fact is stored has to be followed through to what is sent.
    case Reader::ClaimFile:
        return QStringLiteral("the claim file");
    // Listed for the doctors' fees, the charges and the outside purchases. The batch payment
    // window is a reader of its own because it is listed for the last two only.
    case Reader::PaymentWindow:
        return QStringLiteral("the payment window and list");
    case Reader::BatchPayment:
        return QStringLiteral("the batch payment window");
    // The doctor's fee is the one value that lists this reader, which is why it is not part of the
    // shared list of amount readers used for the hospital's charges.
    case Reader::DoctorsPayment:
        return QStringLiteral("the doctors' payment dialog");
    case Reader::UnderpaymentLetter:
        return QStringLiteral("the underpayment letter");
    }
    // Gives a null string for a value outside the cases, so a caller that joins names would show a
    // gap and not fail.
    return {};
}

// The one way to the claim values for the lookup and for bringInLine. The reference stays good for
// the rest of the program's normal running, since nothing adds to or removes from the list, and
// the order of the entries is the order in which keepers run.
const QVector<ClaimValue> &claimValues()
{
    // A function-local static is built when first asked for, exactly once even if two threads
    // arrive together. Building it here and not at namespace scope also means that another file's
    // start-up code can call this without depending on the order in which files are initialised.
    // Being const, it can be looped over without Qt making a deep copy.
    static const QVector<ClaimValue> list = makeList();
    return list;
}

// Lists columns that hold repeated or like-named data, in groups that each give one reason why.
// Here a column is one text, "Medicare..tbMedPatient.RVS" in form, while claimValues() keeps the
// table and its columns apart; to compare the two, join them with a dot. The patterns are stored
// as plain text and nothing here expands them. A column may be covered twice:
// "Medicare..tbMedActual_Package.UserID" is named among the rows' own stamps and again falls under
// "Medicare..tbMedActual_Package.*" with the case rates, so a search that stops at its first match
// depends on the order of the groups.
const QVector<OtherCopy> &otherCopies()
{
    // "table.*": every column of the table; "Database..*": every table of another module.
    static const QVector<OtherCopy> list = {
        {cols({"Medicare..Medic_DumpActual.*", "Medicare..Medic_DumpActualDoctor.*", "Medicare..Medic_DumpCharges.*", "Medicare..Medic_DumpCompensable.*",
               "Medicare..Medic_Compensable.*", "Medicare..medic_dumptable.*", "Medicare..Medic_DumpTransmittal.*", "Medicare..Medic_Underpaid.*",
               "Medicare..tbMedDocDump.*", "Medicare..tbMedTempActual.*", "Medicare..tbMedTempCharges.*", "Medicare..tbMedRepCharges.*",
               "Medicare..tbMedRepChargesSummary.*", "Medicare..tbMedRepDailyMedicare.*", "Medicare..tbMedRepLogBook.*"}),
         QStringLiteral("work rows of one user's print, slashing, transmittal staging or report, made again from the homes each time it runs")},
        {cols({"Medicare..tbMedLogs.*", "Medicare..tbMedComputedLog.*", "Patient_Data..tbAdmPatientInfoUpdate.*", "Medicare..tbMedLetterOfUnderpaid.*"}),
         QStringLiteral("logs and letters: what was done or printed, when and by whom")},
        {cols({"Billing..*", "Inventory..*", "Station..*"}),
         QStringLiteral("the bills, receipts, stock cards and nurses' notices of the suite's other modules, which the computation reads (the nurse's "
                        "note on the doctors' fees is copied from the station's discharge notice)")},
        {cols({"Medicare..tbMedDoctorsFee.MedicalFees"}), QStringLiteral("the nurse's note on the doctors' fees, copied from the station's discharge notice")},
        {cols({"Medicare..tbMedActual.UserID", "Medicare..tbMedActual.TransDate", "Medicare..tbMedActual.Status", "Medicare..tbMedActual.PatientType",
               "Medicare..tbMedActual_Package.UserID", "Medicare..tbMedActual_Package.TransDate", "Medicare..tbMedActualDoctor_Package.UserID",
               "Medicare..tbMedPatient.UserID", "Medicare..tbMedCM.UserID", "Medicare..tbmedsoa.UserID", "Medicare..tbmedsoa.TransDate",
               "Medicare..tbMedSOA_Package.UserID", "Medicare..tbMedPayment.UserID", "Medicare..tbMedPettyCash.UserID",
               "Medicare..tbMedQualityObjective.UserID", "Medicare..tbMedQualityObjective.TransDate", "Medicare..tbMedTransmittal.UserID",
               "Medicare..tbMedDoctors.OrderNum", "Medicare..tbMedActualDoctor.OrderNum", "Medicare..tbMedicOutDischarges.OrderNum",
               "Medicare..tbPHICOtherHospital.OrderNum", "Medicare..tbMedDoctors.Remarks", "Medicare..tbPHICOtherHospital.Remarks",
               "Medicare..tbQualityObjective.Remarks", "Patient_Data..tbMRDiagnosis.LineNum", "Patient_Data..tbMRProcedure.LineNum"}),
         QStringLiteral("each row's own: who saved it and when, its line number, its remark, the computation's patient kind and filing status")},
        {cols({"Medicare..tbMedPayment.Amount", "Medicare..tbMedPayment.DatePaid", "Medicare..tbMedPayment.ORNumber", "Medicare..tbMedDoctors.DatePaid",
               "Medicare..tbMedDoctors.ornumber", "Medicare..tbMedPettyCash.*"}),
         QStringLiteral("payments: PhilHealth's payment of the hospital's part and of each doctor's fee are payments of their own under one receipt "
                        "(the payment windows keep them)")},
        {cols({"Medicare..tbMedPatient.TransDate", "Medicare..tbMedPatient.TransBatch", "Medicare..tbMedPatient.isPBEF", "Medicare..tbMedPatient.TrackingNumber",
               "Medicare..tbMedTransmittal.TransDate", "Medicare..tbMedTransmittal.TransBatch", "Medicare..tbMedTransmittal.isPBEF",
               "Medicare..tbMedTransmittal.isRefiled"}),
         QStringLiteral("the record of each filing (first filing and refiling), written with the claim's last filing by the transmittal's Generate in "
                        "one transaction; the tracking number is the claim's own")},
        {cols({"Medicare..tbMedPatient.LastName", "Medicare..tbMedPatient.FirstName", "Medicare..tbMedPatient.MiddleName", "Medicare..tbMedPatient.Street",
               "Medicare..tbMedPatient.Barangay", "Medicare..tbMedPatient.ZipCode", "Medicare..tbMedPatient.Sex", "Medicare..tbMedPatient.PatientName",
               "Patient_Data..tbMaster.*", "Medicare..tbMedMember.*"}),
         QStringLiteral("the patient's (Patient_Data..tbMaster) and the member's (tbMedMember) current records; the claim keeps the names and "
                        "address it is filed with, and a direct filer's name")},
        {cols({"Medicare..tbMedPatient.HospNum", "Medicare..tbMedActual.HospNum", "Medicare..tbMedActual_Package.HospNum", "Medicare..tbPHICOtherHospital.HospNum",
               "Patient_Data..tbPatient.HospNum", "Patient_Data..tbOutPatient.HospNum"}),
         QStringLiteral("the patient's hospital number, the registry's, copied when a row is made; no window changes it")},
        {cols({"Patient_Data..tbPatient.AccountNum", "Patient_Data..tbOutPatient.AccountNum", "Patient_Data..tbPatient.Age", "Patient_Data..tbOutPatient.Age",
               "Patient_Data..tbPatient.AttendingDoctor1", "Patient_Data..tbOutPatient.AttendingDoctor1", "Patient_Data..tbPatient.BillingDate",
               "Patient_Data..tbOutPatient.BillingDate", "Patient_Data..tbPatient.InvoiceNumber", "Patient_Data..tbOutPatient.InvoiceNumber",
               "Patient_Data..tbPatient.isAdjust", "Patient_Data..tbOutPatient.isAdjust", "Patient_Data..tbPatient.IsChemo", "Patient_Data..tbOutPatient.IsChemo",
               "Patient_Data..tbPatient.IsHemodialysis", "Patient_Data..tbOutPatient.IsHemodialysis", "Patient_Data..tbPatient.IsRadiotherapy",
               "Patient_Data..tbOutPatient.IsRadiotherapy", "Patient_Data..tbPatient.MedicareType", "Patient_Data..tbOutPatient.MedicareType"}),
         QStringLiteral("the admitting module's record of a stay: an admission's or a visit's, one of the two (the admitting PhilHealth type is a "
                        "list of its own, not the membership type)")},
        {cols({"Patient_Data..tbPatient.Used_PHICMemberNumber", "Patient_Data..tbOutPatient.Used_PHICMemberNumber"}),
         QStringLiteral("the registry's note of the number a stay was filed under, as digits, for the other modules: claim form 1 and the current "
                        "forms' claim form 2 write it; no form of this program reads it")},
        {cols({"Medicare..tbMedDiagnosis.Diagnosis", "Medicare..tbMedDiagnosis.ICDCode", "Patient_Data..tbMRDiagnosis.ICDCode", "Patient_Data..tbMRProcedure.ICDCode",
               "Patient_Data..tbMRProcedure.Description", "Patient_Data..tbPatientHistory.Procedures", "Patient_Data..tbOutPatientHistory.Procedures",
               "Medicare..tbMedPatient.AdmDiagnosis", "Patient_Data..tbPatientHistory.AdmDiagnosis", "Patient_Data..tbOutPatientHistory.AdmDiagnosis"}),
         QStringLiteral("the medical records' coding of the stay, from which claim form 2's diagnoses are filled when the claim starts: the claim's "
                        "lines are the claim's")},
        {cols({"Medicare..tbMedMaternity.AdmDiagnosis", "Medicare..tbMedMaternity.DCRDate", "Medicare..tbMedMaternity.Sex"}),
         QStringLiteral("not yet one value: the maternity care package record keeps the texts typed on its own screen (the admitting diagnosis, the "
                        "discharge day, the baby's sex), which its print reads")},
        {cols({"Medicare..tbMedPatient.Condition", "Patient_Data..tbPatient.Condition"}),
         QStringLiteral("not yet one value: claim form 2's condition (discharged or expired), filled from the registry's when the claim starts and "
                        "typed on claim form 2, which its print reads; the registry's is the admitting module's")},
        {cols({"Medicare..tbMedPatient.FirstICDRVS", "Medicare..tbMedPatient.SecondICDRVS", "Medicare..tbMedActual.FirstICDRVS",
               "Medicare..tbMedActual.SecondICDRVS", "Medicare..tbMedActual.PackageID", "Medicare..tbMedActual.PackageIDSecondary",
               "Medicare..tbMedActual.FirstMultiplier", "Medicare..tbMedActual.SecondMultiplier", "Medicare..tbMedActual.FirstICDRVSAmount",
               "Medicare..tbMedActual.SecondICDRVSAmount", "Medicare..tbMedActual.FirstPF", "Medicare..tbMedActual.SecondPF",
               "Medicare..tbMedActual_Package.*", "Medicare..tbMedActualDoctor_Package.FirstPF", "Medicare..tbMedActualDoctor_Package.SecondPF",
               "Medicare..tbMedActualDoctor_Package.DoctorID", "Medicare..tbMedActualDoctor_Package.DocType", "Medicare..tbPHICOtherHospital.FirstICDRVS",
               "Medicare..tbPHICOtherHospital.SecondICDRVS"}),
         QStringLiteral("the case rates, their codes and figures: the computation's, which the case rate's own value keeps on claim form 2 and on "
                        "the split rows (another hospital's confinement keeps its own codes)")},
        {cols({"Medicare..tbMedDoctors.DocCode", "Medicare..tbMedDoctors.DocType", "Medicare..tbMedDoctors.DoctorName", "Medicare..tbMedDoctors.ServicePerformed",
               "Medicare..tbMedDoctors.DatePerformed", "Medicare..tbMedActualDoctor.DoctorID", "Medicare..tbMedActualDoctor.DocType"}),
         QStringLiteral("the doctors on the claim and their roles, kept with their fees by suite::fee_homes (a doctor on one home is added to or "
                        "taken off the other); his name, attributes and services as the doctor master gives them on claim form 2's line")},
        {cols({"Medicare..tbMedForm1.doctorid"}),
         QStringLiteral("claim form 1's attending doctor (the eClaims member check's); the registry's attending doctor is the admitting one")},
        {cols({"Medicare..tbMedPatient.MemberDigits", "Medicare..tbMedForm1.MemberDigits", "Medicare..tbMedMember.MemberDigits"}),
         QStringLiteral("the search key of each row's own member number (its digits), which the connection keeps from the number it sits "
                        "beside; the number is the value")},
        {cols({"Medicare..tbPHICOtherHospital.MemberNumber", "Medicare..tbPHICOtherHospital.Others", "Medicare..tbMedQualityObjective.MemberNumber"}),
         QStringLiteral("the member's confinements in other hospitals (claim form 1 writes them under its member, claim form 2's save moves them to "
                        "the claim's) and a site's quality stamps (the number at each step)")},
        {cols({"Medicare..tbMedCM.Others", "Medicare..tbmedsoa.*", "Medicare..tbMedSOA_Package.*", "Medicare..tbMedSOADeduction.*", "Medicare..tbMedCategory.Category",
               "Medicare..tbMedWaiver.*"}),
         QStringLiteral("records of their own: the credit memo, the statement of account and its allocation, the transmittal category, a direct "
                        "filer's receipts")},
        {cols({"Medicare..tbMedPatientCase.CaseType"}),
         QStringLiteral("the case letter the pharmacy slashes under (the department's slashing window reads it back); the claim's case type is the "
                        "computation's")},
        {cols({"Medicare..tbMedActual.admdate", "Medicare..tbMedActual.isMaximize", "Medicare..tbMedActual.RUV"}),
         QStringLiteral("the computation's own: its maximize flag and RUV (their print copies are work rows); its admission column no window "
                        "writes (the admission is the record's)")},
    };
    // The caller gets the stored list and no copy, so holding a reference or a pointer to a group
    // costs nothing and stays valid while the static lives.
    return list;
}

// Groups of column names that stand for one value under different spellings, for comparisons that
// go by name. Without the group RVS and RVSCode, the code on the computation and the code on a
// diagnosis line would look unrelated. The names carry no table, so a group holds wherever its
// names occur. Names that differ only in case, such as DcrDate and dcrdate in the discharge date's
// entry, are not listed here, and a plain string comparison tells them apart.
const QVector<QStringList> &renamedColumns()
{
    // Each inner list is one group, and a name's partners are the other names in the same list.
    // Both drug spellings are needed for all three amounts: ActualDrug pairs with ActualDrugs,
    // MedDrug with MedDrugs and PatientDrug with PatientDrugs, as the charges entry shows for the
    // two tables.
    static const QVector<QStringList> list = {
        cols({"RVS", "RVSCode"}),              // the computation's and claim form 2's box, the diagnosis lines'
        cols({"ActualDrug", "ActualDrugs"}),   // the computation's charges, claim form 2's rows a to d
        cols({"MedDrug", "MedDrugs"}),
        cols({"PatientDrug", "PatientDrugs"}),
        cols({"DocCode", "DoctorID"}),         // a doctor on claim form 2's lines, in the computation's rows
    };
    return list;
}

// Finds a value by its key, or gives null when there is none, so the caller must test the result
// before using it. The match is exact and case-sensitive: "caseRate" finds the case rates and
// never "caseRateCodes", while "caserate" or a key with a space after it finds nothing. The
// pointer leads into the static list; it is not the caller's to delete.
const ClaimValue *claimValue(const QString &key)
{
    // A plain walk is enough for fifteen entries. Should a key be entered twice, the first entry
    // would win here, yet bringInLine, which does not go by key, would still run the keepers of
    // both.
    for (const ClaimValue &v : claimValues())
        if (v.key == key)
            return &v;
    // Also the answer for an empty key, as no entry has one.
    return nullptr;
}

// Call this after the writer's own rows are stored, because the keepers work from what the
// database holds. The writer decides the direction: on the outside purchases, claim form 2 makes
// the computation follow, while the computation makes claim form 2 follow its case rate, so
// passing the wrong writer runs the wrong keeper. No transaction is opened and nothing is caught
// here; if a keeper throws, the later ones do not run, and undoing the earlier ones' work is up to
// a transaction the caller holds.
void bringInLine(db::Connection &c, const QString &idNum, Writer writer)
{
    // Trimmed once so that all keepers get the same claim number: " 1024 " becomes "1024", while
    // spaces inside stay. An empty or blank number is not refused; it reaches the keepers as an
    // empty text.
    const QString id = idNum.trimmed();
    // For claim form 2 this makes twelve calls, beginning with the doctors' fees, then charges,
    // case type and PTB mark, and ending with the RVS code. Keepers are called once for each value
    // and not once for each function: claimForm1FollowsClaim runs three times and
    // claimFormFollowsRecordDates twice in that one pass. A keeper must therefore give the same
    // result when it is repeated on a claim it has already brought in line. Entries with a null
    // keeper are passed over, and anything a keeper returns is ignored.
    for (const ClaimValue &v : claimValues())
        for (const Follow &f : v.writers)
            if (f.writer == writer && f.keeper)
                f.keeper(c, id);
}

} // namespace suite::claim_values
