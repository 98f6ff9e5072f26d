// Sample data of the case-rate windows' package grid and fee helpers: the doctor-rate table of
// two claim groups, and the statement of account of one computed claim split between its two
// case rates. Every figure is made up.
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"

namespace {
using server::demo::amountValue;
using server::demo::Centavos;
using server::demo::php;

void seedPackageGrid(db::Connection &c, const server::SampleOptions &)
{
    // Visit fees per day and at most, and the surgeon's peso value per relative unit up to 500
    // and above, by claim group ("1" the sample doctors', "2" a second group) and case type.
    const struct {
        const char *group, *caseType;
        Centavos maxVisit, dailyVisit, surgeonBelow, surgeonUp, anesBelow, anesUp;
    } rates[] = {
        {"1", "O", php(1200), php(300), php(40), php(45), php(16), php(18)}, {"1", "I", php(1500), php(350), php(45), php(50), php(18), php(20)},
        {"1", "C", php(2000), php(450), php(50), php(60), php(20), php(24)}, {"1", "D", php(2500), php(550), php(60), php(70), php(24), php(28)},
        {"2", "O", php(1000), php(250), php(35), php(40), php(14), php(16)}, {"2", "I", php(1250), php(300), php(40), php(45), php(16), php(18)},
    };
    for (const auto &r : rates)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedDoctorRates WHERE GroupCode = ? AND CaseType = ?"),
                     {QString::fromLatin1(r.group), QString::fromLatin1(r.caseType)})
                .toInt()
            == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, "
                                     "AnesBelow500, AnesUp500) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(r.group), QString::fromLatin1(r.caseType), amountValue(r.maxVisit), amountValue(r.dailyVisit),
                       amountValue(r.surgeonBelow), amountValue(r.surgeonUp), amountValue(r.anesBelow), amountValue(r.anesUp)});

    // The first computed claim with PhilHealth amounts: its statement of account by category,
    // split between its case rates as the save writes it.
    const QVariant claim = c.scalar(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual WHERE COALESCE(MedRoomBoard,0) + COALESCE(MedDrug,0) + "
                                                   "COALESCE(MedOthers,0) + COALESCE(MedOR,0) > 0 ORDER BY IDNum LIMIT 1"));
    if (claim.isNull()
        || c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedSOA_Package WHERE IDNum = ?"), {claim.toString()}).toInt() > 0)
        return;
    const QVariant user = c.scalar(QStringLiteral("SELECT COALESCE(UserID,'') FROM Medicare..tbMedActual WHERE IDNum = ?"), {claim.toString()});
    c.call(QStringLiteral("Medic_SavePHICSOA_Package"), db::calls::ClaimAndUser{claim.toString(), user.toString()}.toArgs());
}

const server::SeedRegistrar kPackageGrid(390, "sample doctor rates of two claim groups and one claim's statement of account by case rate",
                                         &seedPackageGrid);

} // namespace
