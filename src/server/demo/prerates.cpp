// Sample claims of admissions before 5 April 2009: the O.R. amounts by relative unit value for
// each case type, the case-D ceilings, a 2008 stay with charges in the four categories and two
// doctors, a 2008 stay computed under case B, a 2008 out-patient visit, and a stay admitted on 2
// April 2009. Every name and figure is made up.
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"

namespace {
using namespace server::demo;

QString text(const char *t) { return QString::fromUtf8(t); }

void claimRow(db::Connection &c, const char *id, const char *hospNum)
{
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES (?, ?, '1', '')"), {text(id), text(hospNum)});
}

void seedPreRates(db::Connection &c, const server::SampleOptions &)
{
    // The O.R. amount of a relative unit value, by case type (1 A to 4 D): three bands each.
    const struct {
        const char *type;
        double from, to;
        Centavos rate;
    } bands[] = {{"1", 0, 30, php(1200)},      {"1", 30.01, 80, php(2400)},   {"1", 80.01, 999, php(3600)}, {"2", 0, 30, php(1500)},
                 {"2", 30.01, 80, php(3000)},  {"2", 80.01, 999, php(4500)},  {"3", 0, 30, php(2500)},      {"3", 30.01, 80, php(5000)},
                 {"3", 80.01, 999, php(8000)}, {"4", 0, 30, php(5000)},       {"4", 30.01, 80, php(10000)}, {"4", 80.01, 999, php(20000)}};
    for (const auto &b : bands)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES (?, ?, ?, ?)"),
                  {text(b.type), b.from, b.to, amountValue(b.rate)});
    // Case D: the same ceilings for every membership type.
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) VALUES ('D', '1', ?, ?, ?)"),
              {amountValue(php(800)), amountValue(php(40000)), amountValue(php(25000))});

    const QDate today = c.serverToday();
    // A stay of May 2008 (admitted on the 12th, five days), discharged, with a surgeon and an
    // anesthesiologist from the claim form 2 entry.
    const int may2008 = int(QDate(2008, 5, 12).daysTo(today));
    admitPatient(c, today,
                 {"0800512", "S-000113", may2008, 5, "MEM", "W-101", "D002", "RIGHT UPPER QUADRANT PAIN", "CHOLELITHIASIS", "CHOLECYSTECTOMY", false});
    billItems(c, false, "0800512",
         {{"RB", "RB-WARD", php(2500)}, {"PH", "INV011", php(5400)}, {"LB", "LB001", php(2100)}, {"XR", "XR001", php(800)}, {"OR", "OR-MAJ", php(9500)}});
    claimRow(c, "0800512", "S-000113");
    takeForm1(c, today, QStringLiteral("0800512"), QString(), may2008 - 5);
    const struct {
        const char *doctor, *role;
        Centavos fee;
    } doctors[] = {{"D002", "S", php(15000)}, {"D003", "A", php(4500)}};
    int order = 0;
    for (const auto &d : doctors) {
        ++order;
        // The claim form 2's doctors, as Part IV prints them; the claim is not computed yet, so the
        // computation window shows them when it opens.
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF, PatientPF, ServicePerformed, "
                                 "OrderNum) VALUES (?, ?, ?, '', ?, 0, ?, ?, ?)"),
                  {QStringLiteral("0800512"), text(d.doctor), text(d.role), amountValue(d.fee), amountValue(d.fee),
                   QString::fromLatin1(*d.role == 'S' ? "Cholecystectomy" : "Anesthesia"), order});
    }

    // A visit of June 2008, with its claim form 1.
    visitPatient(c, today,
                 {"0800620B", "S-000114", int(QDate(2008, 6, 20).daysTo(today)), true, "MEM", "D002", "WOUND ON THE RIGHT FOOT", "LACERATED WOUND, RIGHT FOOT",
                  "S91.3", "SUTURING OF WOUND"});
    billItems(c, true, "0800620B", {{"PH", "INV013", php(450)}, {"LB", "LB001", php(300)}, {"OR", "OR-MIN", php(1500)}});
    claimRow(c, "0800620B", "S-000114");
    takeForm1(c, today, QStringLiteral("0800620B"), QString(), int(QDate(2008, 6, 20).daysTo(today)));

    // A stay of November 2008 (three days), computed under case B for the SSS member through the
    // computation's own procedures: room and board 3 x 400.00, drugs, others and the case's O.R.
    // entry within their ceilings.
    const int nov2008 = int(QDate(2008, 11, 3).daysTo(today));
    admitPatient(c, today, {"0801103", "S-000116", nov2008, 3, "MEM", "W-103", "D001", "ABDOMINAL PAIN", "ACUTE APPENDICITIS", "APPENDECTOMY", false});
    billItems(c, false, "0801103", {{"RB", "RB-WARD", php(1500)}, {"PH", "INV011", php(3000)}, {"LB", "LB001", php(2000)}, {"OR", "OR-MAJ", php(4000)}});
    claimRow(c, "0801103", "S-000116");
    takeForm1(c, today, QStringLiteral("0801103"), QString(), nov2008 - 3);
    {
        using db::calls::CategoryAmounts;
        auto money = [](Centavos v) { return shared::Money::fromCentavos(v); };
        const CategoryAmounts actual{money(php(1500)), money(php(3000)), money(php(2000)), money(php(4000))};
        const CategoryAmounts phil{money(php(1200)), money(php(3000)), money(php(2000)), money(php(3000))};
        const CategoryAmounts patient{money(php(300)), money(0), money(0), money(php(1000))};
        const db::calls::SaveActualComputation saved{QStringLiteral("0801103"), QStringLiteral("S-000116"), {actual, phil, patient}, QStringLiteral("CLERK01"),
                                                     1, 1, 0, QString(), actual};
        c.call(QStringLiteral("Medicare..Medic_SaveComputedLog"), db::calls::SaveComputedLog{QStringLiteral("0801103"), QStringLiteral("CLERK01"), QStringLiteral("Computed!")}.toArgs());
        c.call(QStringLiteral("Medicare..Medic_SaveActualComputation_New"), saved.toArgs());
        c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET isPTB = 'Y' WHERE IDNum = ?"), {QStringLiteral("0801103")});
        c.call(QStringLiteral("Medicare..Medic_UpdateCaseType"), db::calls::UpdateCaseType{QStringLiteral("0801103"), QStringLiteral("I")}.toArgs());
        c.call(QStringLiteral("Medicare..Medic_UpdateMemberType"), db::calls::UpdateMemberType{QStringLiteral("0801103"), 1}.toArgs());
    }

    // The last days of the older ceilings: admitted on 2 April 2009, three days.
    const int april2009 = int(QDate(2009, 4, 2).daysTo(today));
    admitPatient(c, today, {"0900402", "S-000115", april2009, 3, "MEM", "W-102", "D001", "FEVER AND COUGH", "PNEUMONIA", "", false});
    billItems(c, false, "0900402", {{"RB", "RB-WARD", php(1500)}, {"PH", "INV011", php(3900)}, {"LB", "LB001", php(1100)}});
    claimRow(c, "0900402", "S-000115");
    takeForm1(c, today, QStringLiteral("0900402"), QString(), april2009 - 3);
}

const server::SeedRegistrar kPreRates(385, "sample claims admitted before 5 April 2009", &seedPreRates);

} // namespace
