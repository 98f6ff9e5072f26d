#include "claims/computation/fees/DoctorsFees.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "FakeHosts.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

using namespace shared::money_literals;
using namespace claims::computation::fees;
using claims::computation::PatientKind;

namespace {

// Two doctors in the master with their fees on claim 1001: DR1 (accreditation to 07/15/2024)
// and DR2 (expired 06/29/2024). Today is 06/30/2024.
class DoctorEntryTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        settings.isAllowUpdateDoctorPF = true;
        applySettings();
        doctor("DR1", "CRUZ", "07/15/2024", 5000, 2000);
        doctor("DR2", "REYES", "06/29/2024", 3000, 1000);
        lookup.picker = [this](const QString &text) {
            picked << text;
            return pickAnswer;
        };
        claims::doctors::setDoctorLookup(&lookup);
        host.casePF = 3000.40_php;
    }
    void TearDown() override
    {
        claims::doctors::setDoctorLookup(nullptr);
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    void doctor(const char *id, const char *last, const char *expiry, double actual, double medicare)
    {
        conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, PHICExpireDate) VALUES (?, ?, 'ANA', ?)",
                       {QString::fromLatin1(id), QString::fromLatin1(last), QString::fromLatin1(expiry)});
        conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF) VALUES ('1001', ?, 'P', ?, ?)",
                       {QString::fromLatin1(id), actual, medicare});
    }
    std::unique_ptr<DoctorsFees> make(PatientKind kind = PatientKind::InPatient)
    {
        host.kind = kind;
        auto f = std::make_unique<DoctorsFees>(grid, host);
        f->InitGridDoctor(7000);
        f->setToday(QDate(2024, 6, 30));
        return f;
    }
    void type(const QString &code)
    {
        grid.setRow(1);
        grid.setCol(ColCode);
        grid.beginEdit(code);
    }

    // A test changes `settings` and applies them to the fake window's site rules.
    void applySettings() { host.rules = claims::computation::computationSiteRules(settings); }
    shared::HospitalSettings settings;
    ui::GridModel grid;
    FakeFeeHost host;
    claims::doctors::MasterDoctorLookup lookup{nullptr};
    QStringList picked;
    QString pickAnswer;
};

TEST_P(DoctorEntryTest, EnterFillsTheDoctorAndRemindsOfTheAccreditation)
{
    struct Case {
        const char *code;
        const char *days; // DaysToPromptPFExpiry
        QStringList messages;
    };
    const Case cases[] = {
        {"DR1", "30", {"PhilHealth Acrreditation License for Dr. CRUZ, ANA will expired on : 7/15/2024"}}, // 15 days < 30
        {"DR1", "15", {}},                                                                                   // 15 days, not below 15
        {"DR2", "30", {"PhilHealth Acrreditation License for Dr. REYES, ANA was already expired : 6/29/2024"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ui::ScriptedPrompt prompt;
        conn().execute("DELETE FROM Medicare..tbMedHospital");
        conn().execute("INSERT INTO Medicare..tbMedHospital (DaysToPromptPFExpiry) VALUES (?)", {QString::fromLatin1(c.days)});
        grid = ui::GridModel();
        auto f = make();
        type(QString::fromLatin1(c.code));
        f->cellKeyPress(13);
        EXPECT_EQ(grid.TextMatrix(1, ColCode), c.code);
        EXPECT_FALSE(grid.TextMatrix(1, ColName).isEmpty());
        EXPECT_EQ(prompt.texts(), c.messages);
        // The in-patient Enter copies Actual into 2nd Case; PhilHealth is then 1st + 2nd Case.
        EXPECT_EQ(grid.TextMatrix(1, ColSecondCase), grid.TextMatrix(1, ColActual));
        EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), grid.TextMatrix(1, ColActual));
        EXPECT_EQ(host.totalActual, shared::Money::readOrZero(grid.TextMatrix(1, ColActual)));
    }
}

TEST_P(DoctorEntryTest, UnknownCodeGoesThroughThePickerAndLookUpEmptiesAnErasedRow)
{
    ui::ScriptedPrompt prompt;
    auto f = make(PatientKind::OutPatient);
    pickAnswer = QStringLiteral("DR1");
    type(QStringLiteral("CRU"));
    f->leaveCell();
    EXPECT_EQ(picked, QStringList{"CRU"});
    EXPECT_EQ(grid.TextMatrix(1, ColCode), "DR1");
    EXPECT_EQ(grid.TextMatrix(1, ColActual), "5000.00");
    EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), "0.00") << "recomputed from the empty case cells";

    grid.dropEdit();
    grid.setEditText(QString());
    grid.setTextMatrix(1, ColCode, "DR1");
    grid.beginEdit(QStringLiteral(""));
    f->lookupRequest();
    EXPECT_TRUE(grid.TextMatrix(1, ColName).isEmpty());
    EXPECT_EQ(grid.Col(), ColName);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// A code no doctor has on a row without a doctor yet, Enter pressed or the cell left: the picker
// opens on it and yields none, the row is left without a code, the clerk told, the cursor on the
// row's name.
TEST_P(DoctorEntryTest, UnknownCodeOnANewRowLeavesItWithoutADoctor)
{
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "left");
        ui::ScriptedPrompt prompt;
        picked.clear();
        grid = ui::GridModel();
        auto f = make();
        type(QStringLiteral("ZZ9"));
        ASSERT_TRUE(grid.commitEdit());
        if (enter)
            f->cellKeyPress(13);
        else
            f->leaveCell();
        EXPECT_EQ(picked, QStringList{"ZZ9"});
        EXPECT_EQ(grid.TextMatrix(1, ColCode), QString());
        EXPECT_EQ(prompt.texts(), QStringList{"No doctor has the code \"ZZ9\". The row is left without a doctor."});
        EXPECT_EQ(grid.Col(), ColName);
    }
}

TEST_P(DoctorEntryTest, PfTotalCheckComparesExactAmounts)
{
    settings.ClientName = QStringLiteral("NOXEL");
    applySettings();
    ui::ScriptedPrompt prompt;
    auto f = make();
    grid.setTextMatrix(1, ColCode, "DR1");
    grid.setTextMatrix(1, ColPhilHealth, "3000.40");
    EXPECT_TRUE(f->pfTotalCheck()) << "3,000.40 is within a case-rate fee of 3,000.40";
    EXPECT_EQ(host.save, 1);
    EXPECT_EQ(host.pfPackageBox, 3000.40_php);
    grid.setTextMatrix(1, ColPhilHealth, "3000.41");
    EXPECT_FALSE(f->pfTotalCheck());
    EXPECT_EQ(host.save, 0);
    EXPECT_EQ(prompt.texts(), QStringList{"You entered an amount that is greater than the Case rate's amount!"});
}

INSTANTIATE_DB_TEST(DoctorEntryTest);

} // namespace
