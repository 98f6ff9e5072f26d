// Sample claims of the 2009-rate era: a 2010 admission with charges in the four categories and
// three doctors, a 2010 out-patient visit, a recent admission (of the 2009-rate era only in the
// "case-rate" settings, where it also falls after the benefits implementation date), and two
// packages with their fixed split, one of them a Z-benefit. Every name and figure is made up.
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"

namespace {
using namespace server::demo;

QString text(const char *t) { return QString::fromUtf8(t); }
using shared::Money;

void claimRow(db::Connection &c, const char *id, const char *hospNum, const char *caseType)
{
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES (?, ?, '1', ?)"),
              {text(id), text(hospNum), text(caseType)});
}

void seedRates2009Claims(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    // A stay of June 2010 (admitted on the 7th, four days) and a visit of the same month.
    const int june2010 = int(QDate(2010, 6, 7).daysTo(today));
    admitPatient(c, today,
                 {"1000601", "S-000113", june2010, 4, "MEM", "W-101", "D002", "RIGHT LOWER QUADRANT PAIN", "ACUTE APPENDICITIS", "APPENDECTOMY", false});
    billItems(c, false, "1000601",
         {{"RB", "RB-WARD", php(2000)}, {"PH", "INV011", php(6500)}, {"LB", "LB001", php(1800)}, {"XR", "XR001", php(950)},
          {"OR", "OR-MAJ", php(12000)}});
    claimRow(c, "1000601", "S-000113", "I");
    takeForm1(c, today, QStringLiteral("1000601"), QString(), june2010 - 4);
    // The doctors claim form 2's entry recorded, stored as the entry stores them, with the fees
    // they charged; PhilHealth's share of each is still to be computed (the computation stores it
    // on both homes of the fee when it is saved), so that Part IV of the printed form lists them.
    // The cardiologist's clearance stands among the physicians. The claim is not computed yet: the
    // computation window shows these doctors when it opens.
    const struct {
        const char *doctor, *role, *services;
        Centavos actual, philHealth;
    } form2Doctors[] = {{"D002", "S", "APPENDECTOMY", php(18000), 0},
                        {"D003", "A", "GENERAL ANESTHESIA", php(6000), 0},
                        {"D006", "P", "CARDIOPULMONARY CLEARANCE", php(3000), 0}};
    suite::ClaimLibrary claim(&c);
    claim.Open(QStringLiteral("1000601"));
    for (const auto &d : form2Doctors) {
        const SampleDoctor *known = sampleDoctor(text(d.doctor));
        const QString name = known ? doctorName(*known) : QString();
        const QDateTime performed = daysAgo(today, june2010 - 1, 9);
        const Money actual = Money::fromCentavos(d.actual), philHealth = Money::fromCentavos(d.philHealth);
        if (*d.role == 'P')
            claim.Doctors.Physicians.Add(1, name, text(d.doctor), text(d.services), performed, actual, philHealth, actual - philHealth, QString(), QString());
        else
            (*d.role == 'S' ? claim.Doctors.Surgeons : claim.Doctors.Anesthesiologists)
                .Add(1, text(d.doctor), name, text(d.services), performed, actual, philHealth, actual - philHealth, QString(), QString());
    }
    claim.Save();

    visitPatient(c, today,
                 {"1000602B", "S-000114", int(QDate(2010, 6, 21).daysTo(today)), true, "MEM", "D002", "LUMP ON THE LEFT FOREARM", "LIPOMA, LEFT FOREARM",
                  "D17.2", "EXCISION OF LIPOMA"});
    billItems(c, true, "1000602B", {{"PH", "INV013", php(850)}, {"LB", "LB001", php(600)}, {"OR", "OR-MIN", php(2500)}});
    claimRow(c, "1000602B", "S-000114", "");
    // The claim form 1 taken on the day of the visit, so that the out-patients list offers its computation.
    takeForm1(c, today, QStringLiteral("1000602B"), QString(), int(QDate(2010, 6, 21).daysTo(today)));

    // A recent stay: a package claim in the "case-rate" settings.
    admitPatient(c, today, {"2400603", "S-000115", 12, 3, "MEM", "W-102", "D001", "FEVER AND COUGH", "PNEUMONIA", "", false});
    billItems(c, false, "2400603",
         {{"RB", "RB-WARD", php(1500)}, {"PH", "INV011", php(4200)}, {"LB", "LB001", php(1300)}, {"XR", "XR001", php(700)}});
    claimRow(c, "2400603", "S-000115", "O");
    takeForm1(c, today, QStringLiteral("2400603"), QString(), 8);

    // Packages with their fixed split over room and board, drugs, X-ray/lab/others and O.R.
    const struct {
        const char *id, *name;
        Centavos amount, fee, room, drugs, others, operatingRoom;
        bool zBenefit, slashing;
    } packages[] = {
        {server::demo::packages::PneumoniaPackage, "COMMUNITY-ACQUIRED PNEUMONIA PACKAGE", php(15000), php(3000), php(3000), php(5000), php(4000), 0, false, false},
        {server::demo::packages::BreastCancerZ, "Z-BENEFIT: BREAST CANCER, EARLY STAGE", php(100000), php(20000), php(10000), php(40000), php(20000), php(10000), true, false},
    };
    for (const auto &p : packages)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, IsAllowSlashing, MedRoomBoard, MedDrugs, "
                                 "MedOthers, MedOR, isZBenefit) VALUES (?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {text(p.id), text(p.name), amountValue(p.amount), amountValue(p.fee), p.slashing ? 1 : 0, amountValue(p.room), amountValue(p.drugs),
                   amountValue(p.others), amountValue(p.operatingRoom), p.zBenefit ? 1 : 0});
}

const server::SeedRegistrar kRates2009(380, "sample claims of the 2009 rates", &seedRates2009Claims);

} // namespace
