// Sample claims of the earliest forms' entry screen: the stored claim 0908001 with its case in
// the code the screens read, an admission computed but never entered whose doctor lines fill the
// third physician's row, and an out-patient visit computed but never entered.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace {

using namespace server::demo;

void seedLegacyEntry(db::Connection &c, const server::SampleOptions &)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {QStringLiteral("1009001")}).toInt() > 0)
        return;
    // Case B is stored as "I" (A "O", C "C", D "D").
    const QString stored = QStringLiteral("0908001");
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET CaseType = 'I' WHERE IDNum = ? AND CaseType = 'B'"), {stored});
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CaseType = 'I' WHERE IDNum = ? AND CaseType = 'B'"), {stored});
    // The patient's address, as the entry screen stores it with the claim.
    const db::Recordset home = c.open(QStringLiteral("SELECT t.HouseStreet, t.Barangay, t.ZipCode FROM Medicare..tbMedPatient p "
                                                     "JOIN Patient_Data..tbMaster t ON t.HospNum = p.HospNum WHERE p.IDNum = ? AND COALESCE(p.Street, '') = ''"),
                                      {stored});
    if (!home.isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET Street = ?, Barangay = ?, ZipCode = ? WHERE IDNum = ?"),
                  {home.text(QStringLiteral("HouseStreet")), home.text(QStringLiteral("Barangay")), home.text(QStringLiteral("ZipCode")), stored});

    const QVector<ComputedClaim> claims = {
        // an admission never entered: physician, surgeon, anesthesiologist and a third physician
        {"1009001", "S-000113", QDate(2009, 11, 3), 5, "FEVER AND PRODUCTIVE COUGH FOR 5 DAYS", "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "J18.9", "1",
         {php(4500), php(8200), php(3900), php(6000)},
         {{"D001", "P", php(3000), php(1200)},
          {"D002", "S", php(6000), php(2400)},
          {"D003", "A", php(3000), php(1200)},
          {"D004", "P2", php(1500), php(600)},
          {"D009", "P3", php(1200), php(500)}}},
        // a visit never entered: a minor procedure at the out-patient clinic
        {"1009002B", "S-000115", QDate(2009, 11, 20), 0, "LACERATED WOUND, LEFT FOREARM", "LACERATED WOUND, LEFT FOREARM, SUTURED", "S51.8", "1",
         {0, php(650), php(900), php(1200)},
         {{"D002", "S", php(1500), php(600)}, {"D001", "P", php(500), php(200)}}},
    };
    for (const ComputedClaim &k : claims)
        storeComputedClaim(c, k);
}

const server::SeedRegistrar kLegacyEntry(390, "sample claims of the earliest forms' entry screen", &seedLegacyEntry);

} // namespace
