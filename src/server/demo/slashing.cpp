// Sample billed items for the slashing of charges: the sample bills' drugs and medicines are
// charged by the pharmacy (location "20"), every other line by billing, and each line of an
// admission gets a reference number of its own, so that both departments have items to slash.
// Amounts and quantities stay as the bills hold them.
#include "platform/db/Connection.h"
#include "server/Database.h"

namespace server::demo {

namespace {

void seedSlashingItems(db::Connection &c, const SampleOptions &)
{
    for (const char *table : {"Billing..tbBillDailyBill", "Billing..tbBillOPDailyOut"}) {
        c.execute(QStringLiteral("UPDATE %1 SET LocationID = '20' WHERE RevenueID = 'PH' AND LocationID IS NULL").arg(QLatin1String(table)));
        c.execute(QStringLiteral("UPDATE %1 SET LocationID = RevenueID WHERE LocationID IS NULL").arg(QLatin1String(table)));
    }
    // A reference number for each admission bill line from its code and revenue (lines of one code
    // and revenue are one item).
    c.execute(QStringLiteral("UPDATE Billing..tbBillDailyBill SET RefNum = 'IP-' || ItemID || '-' || RevenueID WHERE RefNum IS NULL"));
    // The compensable medicines list.
    const char *medicines[][4] = {
        {"INV001", "PARACETAMOL 500MG TAB", "TABLET", "PARACETAMOL"},
        {"INV002", "IV FLUID D5LR 1L", "IV FLUID", "DEXTROSE 5% IN LACTATED RINGER'S"},
        {"INV003", "CEFTRIAXONE 1G VIAL", "VIAL", "CEFTRIAXONE"},
        {"INV004", "AZITHROMYCIN 500MG TAB", "TABLET", "AZITHROMYCIN"},
        {"INV006", "OMEPRAZOLE 40MG VIAL", "VIAL", "OMEPRAZOLE"},
        {"INV015", "LOSARTAN 50MG TAB", "TABLET", "LOSARTAN POTASSIUM"},
    };
    for (const auto &m : medicines)
        if (c.open(QStringLiteral("SELECT ItemID FROM Medicare..tbMedCompensableMed WHERE ItemID = ?"), {QString::fromLatin1(m[0])}).isEmpty())
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedCompensableMed (ItemID, Description, MedType, GenericName) VALUES (?, ?, ?, ?)"),
                      {QString::fromLatin1(m[0]), QString::fromLatin1(m[1]), QString::fromLatin1(m[2]), QString::fromLatin1(m[3])});
}

const SeedRegistrar kSlashing(260, "sample billed items for slashing", &seedSlashingItems);

} // namespace

} // namespace server::demo
