#include "platform/suite/ClaimValues.h"

#include "platform/suite/ChargeHomes.h"
#include "platform/suite/DoctorFeeHomes.h"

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
          R::Reports}},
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
         {R::ClaimForm2Print, R::ClaimFile, R::Reports}},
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
