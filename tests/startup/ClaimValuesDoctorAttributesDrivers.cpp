// The drivers of a doctor's name and accreditation on claim form 2's line (the list's value
// "doctorAttributes") for the table generated from the list of values a claim keeps in more than
// one table: a doctor no road's claim lists (D010) put on the claim by the computation and by
// claim form 2, or the claim as the sample made it with its own doctor; what every reader shows is
// the doctor master's accreditation number (a line stored without one reads as the master has it).
#include "ClaimValuesDrivers.h"

namespace {

using namespace claim_values_test;
using namespace shared::money_literals;

const QString kDoctor = QStringLiteral("D010");

QString claimOf(const Road &k) { return QString::fromLatin1(k.claim); }

// The doctor the readers are read for: D010 where a writer put him on the claim, else the road's.
QString readFor(Fixture &f, const Road &k)
{
    return f.linesOf("tbMedDoctors", "DocCode", claimOf(k), kDoctor) > 0 ? kDoctor : QString::fromLatin1(k.doctor);
}

// Each writer starts from the claim without D010 (taken off the computation, and so off claim
// form 2).
void withoutHim(Fixture &f, const Road &k)
{
    if (f.linesOf("tbMedActualDoctor", "DoctorID", claimOf(k), kDoctor) > 0 || f.linesOf("tbMedDoctors", "DocCode", claimOf(k), kDoctor) > 0)
        f.doctorOutOfComputation(k, kDoctor);
}

Outcome outcome(Fixture &f, const Road &k, const QString &doctor, const QString &claim)
{
    if (f.linesOf("tbMedDoctors", "DocCode", claim, doctor) == 0) {
        // refused: the clerk was told why, and the readers show the claim's own doctor
        EXPECT_FALSE(f.said().isEmpty()) << "the doctor not put on the claim, and the clerk told nothing";
        return {f.accreditationOf(readFor(f, k)), {}};
    }
    return {f.accreditationOf(doctor), {}};
}

const Registered kDoctorAttributes{"doctorAttributes", [] {
    Driver d;
    d.roads = [] { return claim_homes::feeRoads(); };
    // the doctor master's accreditation of the doctor the readers show
    d.stored = [](Fixture &f, const Road &k) { return f.accreditationOf(readFor(f, k)); };
    d.change[Writer::Computation] = [](Fixture &f, const Road &k, Filed) {
        withoutHim(f, k);
        f.doctorInComputation(k, kDoctor, f.feeWithinCaseRates(claimOf(k), 100.00_php));
        return outcome(f, k, kDoctor, claimOf(k));
    };
    d.change[Writer::ClaimForm2] = [](Fixture &f, const Road &k, Filed) {
        withoutHim(f, k);
        const shared::Money fee = f.feeWithinCaseRates(claimOf(k), 100.00_php);
        f.doctorOnClaimForm(k, kDoctor, fee + 500.00_php, fee);
        return outcome(f, k, kDoctor, claimOf(k));
    };
    d.read[Reader::ClaimForm2Print] = [](Fixture &f, const Road &k) { return f.printedAccreditation(claimOf(k), readFor(f, k)); };
    d.read[Reader::ClaimFile] = [](Fixture &f, const Road &k) { return f.fileAccreditation(claimOf(k), readFor(f, k)); };
    // Claim form 2's line of the doctor: the accreditation it was stored with (a line the writers
    // added holds the master's; one stored without reads as the master has him).
    d.follower[QStringLiteral("Medicare..tbMedDoctors")] = {[](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString doctor = readFor(f, k);
        if (f.linesOf("tbMedDoctors", "DocCode", claimOf(k), doctor) == 0)
            return std::nullopt;
        const QString held = stale_save::scalar(f.conn(), "SELECT MAX(COALESCE(TRIM(AttributeA), '')) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?",
                                                {claimOf(k), doctor});
        return held.isEmpty() && doctor != kDoctor ? f.accreditationOf(doctor) : held;
    }};
    return d;
}};

} // namespace
