// The 2009-rate doctors grids: no case shares, four roles by level, each base role on one row,
// and the relative-value fees after every role choice and look-up.
#include "claims/computation/ComputationProfile.h"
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

constexpr int kRole = 4;

class LevelledRolesTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        conn().execute("UPDATE Medicare..tbMedHospital SET PCF = 1000");
        settings.PCF = 1000.00_php;
        applySettings();
    }
    void TearDown() override
    {
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    std::unique_ptr<DoctorsFees> make(PatientKind kind, shared::RatesEra era = shared::RatesEra::Rates2009)
    {
        host.kind = kind;
        grid = ui::GridModel();
        auto f = std::make_unique<DoctorsFees>(grid, host, claims::computation::computationProfile(era, kind).doctors);
        f->InitGridDoctor(9000);
        return f;
    }
    void rows(const QStringList &tags)
    {
        grid.setRows(tags.size() + 1);
        for (int i = 0; i < tags.size(); ++i) {
            grid.setTextMatrix(i + 1, ColCode, QStringLiteral("D%1").arg(i + 1));
            grid.setTextMatrix(i + 1, ColName, QStringLiteral("DOCTOR %1").arg(i + 1));
            grid.setTextMatrix(i + 1, kRole, tags[i]);
        }
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, col);
        return out;
    }
    void applySettings() { host.rules = claims::computation::computationSiteRules(settings); }
    shared::HospitalSettings settings;
    ui::GridModel grid;
    FakeFeeHost host;
};

TEST_P(LevelledRolesTest, LayoutAndMenus)
{
    auto in = make(PatientKind::InPatient);
    EXPECT_EQ(grid.Cols(), 6);
    const int widths[] = {1375, 3450, 1725, 1725, 500, 0};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(in->menu().size(), 20);
    EXPECT_EQ(in->menu().last().name, QStringLiteral("mnuAnes5"));
    EXPECT_EQ(in->item(QStringLiteral("mnuCardio5")), nullptr);
    auto out = make(PatientKind::OutPatient);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(out->menu().size(), 9);
    EXPECT_EQ(out->menu().last().name, QStringLiteral("mnuAnes2"));

    // The tick follows the row's role; a fourth level ticks nothing in-patient.
    in = make(PatientKind::InPatient);
    rows({"C2", "P4"});
    grid.setRow(1);
    ASSERT_TRUE(in->prepareMenu(2));
    EXPECT_TRUE(in->item(QStringLiteral("mnuCardio2"))->checked);
    grid.setRow(2);
    ASSERT_TRUE(in->prepareMenu(2));
    for (const MenuItem &m : in->menu())
        EXPECT_FALSE(m.checked) << m.name.toStdString();
    grid.setTextMatrix(2, ColName, QString());
    EXPECT_FALSE(in->prepareMenu(2));
}

// Base roles on one row each, the numbered roles on top of the lower ones, with their messages.
TEST_P(LevelledRolesTest, RoleRules)
{
    struct Case {
        PatientKind kind;
        QStringList before;
        int row;
        const char *item;
        const char *role;    // the row's role afterwards
        const char *message; // "" none
    } cases[] = {
        {PatientKind::InPatient, {"P", ""}, 2, "mnuPhysician", "", "This item is already tagged!"},
        {PatientKind::InPatient, {"A", ""}, 2, "mnuAnes", "", "This item is already tag!"},
        {PatientKind::OutPatient, {"S", ""}, 2, "mnuSurgeon", "", "This item is already tag!"},
        {PatientKind::OutPatient, {"S", ""}, 1, "mnuSurgeon", "S", ""}, // the row itself does not count
        {PatientKind::InPatient, {"P", ""}, 1, "mnuPhysician2", "P", "Physician is still available!"},
        {PatientKind::InPatient, {"P", ""}, 2, "mnuPhysician2", "P2", ""},
        {PatientKind::InPatient, {"P2", ""}, 1, "mnuPhysician3", "P2", "Physician/Physician2 is  still available!"},
        {PatientKind::InPatient, {"P", "P2", "P3", ""}, 4, "mnuPhysician4", "P4", ""},
        {PatientKind::InPatient, {"P", "P2", ""}, 3, "mnuPhysician4", "", ""}, // refused without a message
        {PatientKind::InPatient, {"C", "C2", "C3", ""}, 4, "mnuCardio4", "C4", ""},
        {PatientKind::InPatient, {"A", "A"}, 2, "mnuAnes2", "A2", ""},
        {PatientKind::InPatient, {"P", "P"}, 2, "mnuPhysician2", "P", "Physician is still available!"},
        {PatientKind::OutPatient, {"A", "A"}, 2, "mnuAnes2", "A", "Anesthesiologist is still available!"},
        {PatientKind::OutPatient, {"C", ""}, 2, "mnuCardio2", "C2", ""},
        {PatientKind::InPatient, {"S"}, 1, "mnuBlank", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on row " + std::to_string(c.row) + " of " + c.before.join(',').toStdString());
        auto f = make(c.kind);
        rows(c.before);
        grid.setTextMatrix(c.row, ColPhilHealth, QStringLiteral("100.00"));
        grid.setRow(c.row);
        ui::ScriptedPrompt prompt;
        f->runCommand(QString::fromLatin1(c.item));
        EXPECT_EQ(grid.TextMatrix(c.row, kRole), QString::fromLatin1(c.role));
        EXPECT_EQ(prompt.texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(grid.TextMatrix(c.row, ColPhilHealth), QStringLiteral("100.00")); // roles write no amount here
    }
}

// FARNEB's own fees of the base roles.
TEST_P(LevelledRolesTest, FarnebFees)
{
    settings.ClientName = QStringLiteral("FARNEB");
    applySettings();
    struct Case {
        PatientKind kind;
        const char *item;
        const char *ruv;
        int days;
        const char *fee;
    } cases[] = {
        {PatientKind::InPatient, "mnuPhysician", "", 3, "750.00"},    {PatientKind::InPatient, "mnuPhysician", "", 10, "1000.00"},
        {PatientKind::InPatient, "mnuSurgeon", " 12.5", 0, "480.00"}, {PatientKind::InPatient, "mnuSurgeon", " 13.5", 0, "560.00"},
        {PatientKind::InPatient, "mnuAnes", " 10", 0, "120.00"},      {PatientKind::InPatient, "mnuSurgeon", "", 0, "0.00"},
        {PatientKind::OutPatient, "mnuPhysician", "", 0, "250.00"},   {PatientKind::OutPatient, "mnuSurgeon", " 12.5", 0, "480.00"},
        {PatientKind::OutPatient, "mnuAnes", " 12.5", 0, "144.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + c.ruv);
        auto f = make(c.kind);
        rows({""});
        host.days = c.days;
        f->lblRUV = QString::fromLatin1(c.ruv);
        grid.setRow(1);
        f->runCommand(QString::fromLatin1(c.item));
        EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), QString::fromLatin1(c.fee));
    }
}

// The out-patient relative-value fees: RUV x PCF for the surgeon, 0.3 of it for the
// anesthesiologist, each under its ceiling, which rows with an actual fee lower.
TEST_P(LevelledRolesTest, OutPatientRelativeValueFees)
{
    struct Case {
        const char *ruv;
        QStringList roles, actual, after;
    } cases[] = {
        {" 10", {"S", "A"}, {"12000.00", "2000.00"}, {"10000.00", "2000.00"}},
        {" 10", {"A"}, {"4000.00"}, {"3000.00"}},
        {" 20", {"S", "A"}, {"", ""}, {"16000.00", "5000.00"}},
        // A surgeon with an actual fee lowers the ceiling for the surgeon below it.
        {" 10", {"S", "S"}, {"12000.00", ""}, {"10000.00", "6000.00"}},
        // Second roles are not shared.
        {" 10", {"S2", "P"}, {"", ""}, {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ruv + c.roles.join(',').toStdString() + c.actual.join(',').toStdString());
        auto f = make(PatientKind::OutPatient);
        rows(c.roles);
        for (int r = 0; r < c.actual.size(); ++r)
            grid.setTextMatrix(r + 1, ColActual, c.actual[r]);
        f->setRUV(QString::fromLatin1(c.ruv));
        f->ShareRUVProfessionalFees();
        EXPECT_EQ(column(ColPhilHealth), c.after);
    }
    // lblAmt is RUV x PCF.
    auto f = make(PatientKind::OutPatient);
    f->setRUV(QStringLiteral(" 10"));
    EXPECT_EQ(f->lblAmt, QStringLiteral("10,000.00"));
}

// The in-patient relative-value fees: the RUV amount R for surgeons within the surgeons' pool,
// 0.3 x R for anesthesiologists within their own cap; each role's rows with an actual fee lower
// their own pool, and a pool spent below zero is written as 0.00.
TEST_P(LevelledRolesTest, InPatientRelativeValueFees)
{
    struct Case {
        const char *ruv;
        QStringList roles, actual, before, after;
    } cases[] = {
        // R 10,000: the anesthesiologist with an actual fee takes 3,000.00 and leaves the
        // surgeons' pool whole for the surgeon below.
        {" 10", {"A", "S"}, {"12000.00", ""}, {"", ""}, {"3000.00", "10000.00"}},
        // The first anesthesiologist lowers the cap to 2,000: the second, holding 2,500.00, is
        // left alone instead of copying its actual fee.
        {" 10", {"A", "A2"}, {"4000.00", "2800.00"}, {"", "2500.00"}, {"3000.00", "2500.00"}},
        // R 20,000 without actual fees: the pool and the anesthesiologists' cap.
        {" 20", {"S", "A"}, {"", ""}, {"", ""}, {"16000.00", "5000.00"}},
        // An actual fee below R is copied and lowers the pool to 4,000 for the next surgeon.
        {" 20", {"S", "S2"}, {"12000.00", ""}, {"", ""}, {"12000.00", "4000.00"}},
        // Two surgeons spend 20,000 of 16,000: the third gets 0.00, not -4000.00.
        {" 10", {"S", "S2", "S3"}, {"12000.00", "12000.00", ""}, {"", "", ""}, {"10000.00", "10000.00", "0.00"}},
        // A row without an actual fee keeps its amount when R is within the pool.
        {" 10", {"S", "A"}, {"", ""}, {"700.00", "800.00"}, {"700.00", "800.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ruv + c.roles.join(',').toStdString() + " actual " + c.actual.join(',').toStdString() + " before " +
                     c.before.join(',').toStdString());
        auto f = make(PatientKind::InPatient);
        rows(c.roles);
        for (int r = 0; r < c.actual.size(); ++r) {
            grid.setTextMatrix(r + 1, ColActual, c.actual[r]);
            grid.setTextMatrix(r + 1, ColPhilHealth, c.before[r]);
        }
        f->setRUV(QString::fromLatin1(c.ruv));
        f->ComputeRVUPF();
        EXPECT_EQ(column(ColPhilHealth), c.after);
    }
}

// The grids of claims admitted before April 2009: physicians, surgeons and anesthesiologists only
// (no cardiologist), and an anesthesiologist without an actual fee gets what the cap still holds
// after the rows above it.
TEST_P(LevelledRolesTest, OldestGridsRolesAndRunningAnesthesiologistCap)
{
    auto in = make(PatientKind::InPatient, shared::RatesEra::Pre2009);
    EXPECT_EQ(in->menu().size(), 16);
    EXPECT_EQ(in->item(QStringLiteral("mnuCardio")), nullptr);
    EXPECT_EQ(in->menu().last().name, QStringLiteral("mnuAnes5"));
    struct Case {
        QStringList roles, actual, after;
    } cases[] = {
        // R 10,000, N 3,000: the first anesthesiologist's 3,000 leaves 2,000 of the cap.
        {{"A", "A2"}, {"4000.00", ""}, {"3000.00", "2000.00"}},
        // The cap spent below zero gives 0.00.
        {{"A", "A2", "A3"}, {"4000.00", "4000.00", ""}, {"3000.00", "3000.00", "0.00"}},
        // R 20,000 without actual fees: the pool and the whole cap.
        {{"S", "A"}, {"", ""}, {"16000.00", "5000.00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.roles.join(',').toStdString() + " actual " + c.actual.join(',').toStdString());
        auto f = make(PatientKind::InPatient, shared::RatesEra::Pre2009);
        rows(c.roles);
        for (int r = 0; r < c.actual.size(); ++r)
            grid.setTextMatrix(r + 1, ColActual, c.actual[r]);
        f->setRUV(c.roles == QStringList{"S", "A"} ? QStringLiteral(" 20") : QStringLiteral(" 10"));
        f->ComputeRVUPF();
        EXPECT_EQ(column(ColPhilHealth), c.after);
    }
    auto out = make(PatientKind::OutPatient, shared::RatesEra::Pre2009);
    QStringList names;
    for (const MenuItem &m : out->menu())
        names << m.name;
    EXPECT_EQ(names, (QStringList{"mnuBlank", "mnuPhysician", "mnuSurgeon", "mnuAnes", "mnuPhysician2", "mnuSurgeon2", "mnuAnes2"}));
}

// After the role popup the levelled grid shares the fees, then a row without an actual fee takes
// its PhilHealth fee as its Actual.
TEST_P(LevelledRolesTest, PopupSharesThenCompletesTheRow)
{
    auto f = make(PatientKind::OutPatient);
    rows({""});
    f->setRUV(QStringLiteral(" 10"));
    grid.setRow(1);
    ASSERT_TRUE(f->prepareMenu(2));
    f->runCommand(QStringLiteral("mnuSurgeon"));
    f->completeRow();
    EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), QStringLiteral("10000.00"));
    EXPECT_EQ(grid.TextMatrix(1, ColActual), QStringLiteral("10000.00"));
}

// The claim's recorded RVS fills the labels (each value after a blank) and shares the fees.
TEST_P(LevelledRolesTest, AutomaticRelativeValueFillsTheLabelsAndShares)
{
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, RVS, RUV) VALUES ('1001', '44950', 20)");
    for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
        SCOPED_TRACE(kind == PatientKind::InPatient ? "in" : "out");
        auto f = make(kind);
        rows({"S", "A"});
        ASSERT_TRUE(f->LoadAutomaticRUV(QStringLiteral("1001")));
        EXPECT_EQ(f->lblRVS, QStringLiteral(" 44950"));
        EXPECT_EQ(shared::leadingNumber(f->lblRUV), 20.0);
        EXPECT_TRUE(f->lblRUV.startsWith(QLatin1Char(' ')));
        EXPECT_EQ(f->lblAmt, QStringLiteral("20,000.00"));
        EXPECT_EQ(column(ColPhilHealth), (QStringList{"16000.00", "5000.00"}));
        EXPECT_FALSE(f->LoadAutomaticRUV(QStringLiteral("9999")));
        EXPECT_EQ(f->lblRVS, QStringLiteral(" 44950"));
    }
}

// The older grids take a doctor's code and a PhilHealth fee whatever the setting, the Actual fee
// only with isAllowUpdateDoctorPF; the name and the role come from the program.
TEST_P(LevelledRolesTest, OlderGridsTakeCodesAndPhilHealthFees)
{
    for (bool update : {false, true})
        for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
            SCOPED_TRACE(std::string(update ? "update on, " : "update off, ") + (kind == PatientKind::InPatient ? "in" : "out"));
            settings.isAllowUpdateDoctorPF = update;
            applySettings();
            make(kind);
            EXPECT_FALSE(grid.isColumnLocked(ColCode));
            EXPECT_TRUE(grid.isColumnLookup(ColCode));
            EXPECT_TRUE(grid.isColumnLocked(ColName));
            EXPECT_EQ(grid.isColumnLocked(ColActual), !update);
            EXPECT_FALSE(grid.isColumnLocked(ColPhilHealth));
            EXPECT_TRUE(grid.isColumnLocked(kRole));
        }
}

// Enter on a doctor without an actual fee (in-patient, setting on): the Actual takes the
// PhilHealth fee, at FARNEB twice it with the base fee kept in the hidden column. The older
// grids have no case-rate fee to check against (NOXEL) and no accreditation reminders.
TEST_P(LevelledRolesTest, EnterFillsTheDoctorWithoutCaseRateChecks)
{
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, PHICExpireDate) VALUES ('DR1', 'CRUZ', 'ANA', '01/01/2000')");
    conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF) VALUES ('1001', 'DR1', 'P', 0, 850)");
    claims::doctors::MasterDoctorLookup lookup{nullptr};
    lookup.picker = [](const QString &) { return QString(); };
    claims::doctors::setDoctorLookup(&lookup);
    struct Case {
        const char *site;
        const char *actual, *base;
    } cases[] = {{"NOXEL", "850.00", "0.00"}, {"FARNEB", "1700.00", "850.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.site);
        settings.ClientName = QString::fromLatin1(c.site);
        settings.isAllowUpdateDoctorPF = true;
        applySettings();
        auto f = make(PatientKind::InPatient);
        grid.setRow(1);
        grid.setCol(ColCode);
        grid.beginEdit(QStringLiteral("DR1"));
        ui::ScriptedPrompt prompt;
        f->cellKeyPress(13);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(grid.TextMatrix(1, ColName), QStringLiteral("CRUZ, ANA"));
        EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), QStringLiteral("850.00"));
        EXPECT_EQ(grid.TextMatrix(1, ColActual), QString::fromLatin1(c.actual));
        EXPECT_EQ(grid.TextMatrix(1, 5), QString::fromLatin1(c.base));
        EXPECT_NE(host.save, 0); // Save is not switched off
    }
    claims::doctors::setDoctorLookup(nullptr);
    // An item the window's menu does not offer does nothing (out-patient: two levels only).
    auto out = make(PatientKind::OutPatient);
    rows({"P", "P2", ""});
    grid.setRow(3);
    out->runCommand(QStringLiteral("mnuPhysician3"));
    EXPECT_EQ(grid.TextMatrix(3, kRole), QString());
    // The 2009 windows' names for the role test: another row holding the code.
    EXPECT_TRUE(out->IsRoleTaken(QStringLiteral("P"), 3));
    EXPECT_FALSE(out->IsRoleTaken(QStringLiteral("P"), 1));
}

INSTANTIATE_DB_TEST(LevelledRolesTest);

} // namespace
