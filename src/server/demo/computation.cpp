// Sample case-rate data for the benefit computation windows: the packages' category shares and
// second-case-rate percentages, a few packages that show the special cases, and the benefit
// schedule by case type with its operating-room bands. Every figure here is made up.
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include "platform/db/Connection.h"

namespace {
using server::demo::amountValue;
using server::demo::Centavos;
using server::demo::php;

struct ExtraPackage {
    const char *id, *name;
    int status;
    Centavos amount, fee, roomBoard;
    double hciPercent, pfPercent;
    bool allowSlashing;
};

void seedCaseRates(db::Connection &c, const server::SampleOptions &)
{
    // The hospital part of every sample package as its MedRoomBoard, so that it can serve as a
    // second case rate at 100 percent.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET MedRoomBoard = COALESCE(Amount,0) - COALESCE(PF,0) "
                             "WHERE COALESCE(MedRoomBoard,0) = 0 AND PackageID <> '1'"));
    const ExtraPackage extras[] = {
        // Inactive: not offered as a first case rate, still loadable as a second.
        {server::demo::packages::PneumoniaOldRate, "BACTERIAL PNEUMONIA, OLD RATE (J15.8) - INACTIVE", 0, php(12000), php(3600), php(8400), 100, 100, false},
        // A second case rate at half of the package amount, slashing allowed.
        {server::demo::packages::BreastMass, "EXCISION OF BREAST MASS (19120) - 50% SECOND", 1, php(20000), php(6000), php(14000), 50, 50, true},
        // A second case rate at its full hospital part, slashing allowed.
        {server::demo::packages::Hernia, "INGUINAL HERNIA REPAIR (49505)", 1, php(21000), php(6300), php(14700), 100, 100, true},
    };
    for (const ExtraPackage &p : extras) {
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = ?"), {QString::fromLatin1(p.id)}).toInt() > 0)
            continue;
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, IsAllowSlashing, MedRoomBoard, "
                                 "HCIPercentage, PFPercentage, isAllowSecondCR, Hours) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 1, 24)"),
                  {QString::fromLatin1(p.id), QString::fromLatin1(p.name), p.status, amountValue(p.amount), amountValue(p.fee), p.allowSlashing ? 1 : 0,
                   amountValue(p.roomBoard), p.hciPercent, p.pfPercent});
    }
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET IsAllowSlashing = 1 WHERE PackageID IN (?, ?)"),
              {QString::fromLatin1(server::demo::packages::Pneumonia), QString::fromLatin1(server::demo::packages::Gastroenteritis)});

    // The benefit schedule by case type: two applied dates, every membership type, the four
    // stored case letters.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedNewRates WHERE Category IS NOT NULL")).toInt() > 0)
        return;
    struct Rate {
        const char *category;
        Centavos room, drugs, others;
    };
    const Rate older[] = {{"O", php(300), php(2700), php(1600)}, {"I", php(400), php(4000), php(2400)},
                          {"C", php(500), php(14000), php(9000)}, {"D", php(600), php(20000), php(12000)}};
    const char *dates[] = {"2009-04-05 00:00:00", "2013-01-01 00:00:00"};
    for (int d = 0; d < 2; ++d)
        for (int type = 1; type <= 6; ++type)
            for (const Rate &r : older) {
                // The later schedule pays a tenth more.
                const Centavos k = d == 0 ? 100 : 110;
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {QString::fromLatin1(dates[d]), QString::number(type), QString::fromLatin1(r.category), amountValue(r.room * k / 100),
                           amountValue(r.drugs * k / 100), amountValue(r.others * k / 100)});
            }
    // Operating-room rates: the four RUV bands per case type ("1" to "4").
    const struct {
        double from, to;
        Centavos rate;
    } bands[] = {{0, 30, php(1200)}, {31, 80, php(2400)}, {81, 200, php(6000)}, {201, 500, php(12000)}};
    for (int d = 0; d < 2; ++d)
        for (int type = 1; type <= 4; ++type)
            for (const auto &b : bands)
                c.execute(QStringLiteral("INSERT INTO Medicare..tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, AppliedDate) VALUES (?, ?, ?, ?, ?)"),
                          {QString::number(type), b.from, b.to, amountValue(b.rate * type * (d == 0 ? 100 : 110) / 100), QString::fromLatin1(dates[d])});
}

const server::SeedRegistrar kCaseRates(360, "sample case-rate shares and the benefit schedule by case type", &seedCaseRates);
} // namespace
