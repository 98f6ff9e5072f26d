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

// A name typed in the name column (open to typing where the clerk may type fees) finds the doctor
// through the picker, as a typed code does, and the row holds his code, name and fees; no
// accreditation message is given about a row without a code. A name the picker finds nobody by
// leaves the row as it was: without a doctor (the clerk told to type the code), or with its own.
TEST_P(DoctorEntryTest, ANameTypedInTheNameColumnFindsTheDoctorOrLeavesTheRowAsItWas)
{
    struct Case {
        const char *what, *own, *typed, *picks, *code, *name;
        QString told;
    };
    const Case cases[] = {
        {"found, new row", "", "REYES", "DR2", "DR2", "REYES, ANA", {}},
        {"found over another doctor", "DR1", "REYES", "DR2", "DR2", "REYES, ANA", {}},
        {"nobody, new row", "", "NOBODY", "", "", "",
         "No doctor was found by the name \"NOBODY\". Type the doctor's code in the Code column, or press F3 there to pick him."},
        {"nobody, the row's own doctor kept", "DR1", "NOBODY", "", "DR1", "CRUZ, ANA", "No doctor was found by the name \"NOBODY\". The row keeps Dr. CRUZ, ANA."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ui::ScriptedPrompt prompt;
        grid = ui::GridModel();
        auto f = make();
        if (*k.own) {
            type(QString::fromLatin1(k.own));
            ASSERT_TRUE(grid.commitEdit());
            f->cellKeyPress(13);
        }
        prompt.clear();
        picked.clear();
        pickAnswer = QString::fromLatin1(k.picks);
        grid.setRow(1);
        grid.setCol(ColName);
        grid.typeText(QString::fromLatin1(k.typed));
        ASSERT_TRUE(grid.commitEdit()); // Enter: the text committed, then the grid's key event
        f->cellKeyPress(13);
        EXPECT_EQ(picked, QStringList{QString::fromLatin1(k.typed)});
        EXPECT_EQ(grid.TextMatrix(1, ColCode), QString::fromLatin1(k.code));
        EXPECT_EQ(grid.TextMatrix(1, ColName).trimmed(), QString::fromLatin1(k.name));
        for (const QString &t : prompt.texts())
            EXPECT_FALSE(t.contains(QStringLiteral("Non-Philhealth"))) << t.toStdString();
        if (!k.told.isEmpty())
            EXPECT_EQ(prompt.texts(), QStringList{k.told});
        EXPECT_TRUE(f->settleRowsForSave().isEmpty()) << "no row shows fees without a code";
    }
}

// A fee typed in the 1st or 2nd Case cell of a doctor's row without a role: the clerk is told that
// the row keeps no role and how to give it one; a row with a role is told nothing.
TEST_P(DoctorEntryTest, AFeeTypedInACaseShareOfARowWithoutARoleTellsTheClerkToChooseOne)
{
    for (const int col : {int(ColFirstCase), int(ColSecondCase)})
        for (const bool role : {false, true}) {
            SCOPED_TRACE(testing::Message() << col << (role ? " with a role" : " without a role"));
            ui::ScriptedPrompt prompt;
            grid = ui::GridModel();
            auto f = make();
            type(QStringLiteral("DR1"));
            ASSERT_TRUE(grid.commitEdit());
            f->cellKeyPress(13);
            if (role)
                grid.setTextMatrix(1, ColSpec, QStringLiteral("P"));
            prompt.clear();
            grid.setRow(1);
            grid.setCol(col);
            grid.typeText(QStringLiteral("1500"));
            ASSERT_TRUE(grid.commitEdit());
            f->cellKeyPress(13);
            const QStringList told = prompt.texts();
            if (role)
                EXPECT_TRUE(told.filter(QStringLiteral("no role")).isEmpty()) << told.join('|').toStdString();
            else
                EXPECT_EQ(told.filter(QStringLiteral("no role")),
                          QStringList{"Dr. CRUZ, ANA has no role in the claim yet, so his row keeps no role and his fee is no share of a role's. "
                                      "Right-click his row to choose his role."});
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
