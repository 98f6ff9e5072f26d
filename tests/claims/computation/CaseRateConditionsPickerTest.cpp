// The case-rate picker over the terms the upgrade made of a database's stay conditions: a band
// between two ages refuses a stay shorter than the band's hours, as the hospital's setting did,
// and the ages beside the band ask what they asked before.
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "FakeHosts.h"
#include "platform/db/Schema.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

using claims::computation::dialogs::CaseRatePicker;
using Outcome = CaseRatePicker::Outcome;

namespace {

class CaseRateConditionsPickerTest : public testing_support::DbTest {};

TEST_P(CaseRateConditionsPickerTest, ABandOfAgesRefusesWhatTheHospitalsSettingRefused)
{
    shared::hospital() = shared::HospitalSettings{};
    conn().setFixedNow(QDateTime(QDate(2024, 6, 30), QTime(10, 0)));
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, HCIPercentage, PFPercentage) "
                   "VALUES ('102', 'BRONCHIOLITIS PACKAGE', 1, 1, 9000, 3000, 70, 30)");
    conn().execute("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES ('J21.9', 'BRONCHIOLITIS', '102', 1)");
    // A 30-hour stay.
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('1001', 'H1', ?, ?)",
                   {QDateTime(QDate(2024, 6, 1), QTime(8, 0)), QDateTime(QDate(2024, 6, 2), QTime(14, 0))});
    // The database before the terms: children of one to five years need 48 hours for this case rate.
    conn().execute("CREATE TABLE Medicare.tbMedCaseRateCondition (Code TEXT, AgeFrom INTEGER, AgeTo INTEGER, Chours INTEGER)");
    conn().execute("INSERT INTO Medicare..tbMedCaseRateCondition (Code, AgeFrom, AgeTo, Chours) VALUES ('J21.9', 1, 5, 48)");
    for (const db::schema::UpgradeStep &s : db::schema::upgradeSteps())
        if (QString::fromLatin1(s.what).contains(QLatin1String("case-rate terms in place of age ranges")))
            conn().execute("UPDATE Medicare..tbSchemaVersion SET Version = ?", {s.version - 1});
    db::schema::ensure(conn());

    const struct {
        int age;
        bool refused;
    } cases[] = {{0, false}, {1, true}, {3, true}, {5, true}, {6, false}, {40, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.age);
        ui::ScriptedPrompt prompt;
        FakeCaseRateHost host;
        host.admission = QDateTime(QDate(2024, 6, 1), QTime(8, 0));
        host.age = c.age;
        CaseRatePicker picker;
        picker.setHost(&host);
        picker.strPatType = QStringLiteral("INPATIENT");
        picker.strCase = QStringLiteral("1");
        picker.terms = {true, QDateTime(QDate(2024, 1, 1), QTime(0, 0))};
        picker.LoadCaseRateList();
        int row = -1;
        for (int i = 0; i < picker.rows().size(); ++i)
            if (picker.rows()[i].Code == QLatin1String("J21.9"))
                row = i;
        ASSERT_GE(row, 0);
        EXPECT_EQ(picker.Select(row, "1"), c.refused ? Outcome::StayOpen : Outcome::Close);
        if (c.refused)
            EXPECT_EQ(prompt.texts().value(0), "Patient must have 48 hours of stay for J21.9 case or select P0000/P00000 as First Case "
                                               "or must be a Hemodialysis/Chemotherapy/Outpatient to continue.");
        else
            EXPECT_EQ(host.code[0], "J21.9");
    }
    shared::hospital() = shared::HospitalSettings{};
}

INSTANTIATE_DB_TEST(CaseRateConditionsPickerTest);

} // namespace
