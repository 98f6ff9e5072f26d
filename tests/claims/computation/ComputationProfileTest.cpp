// The profiles of the computation windows by era and patient kind, the window each one builds,
// and the grid pass without the case-rate fit that the older eras run.
#include "ComputationFixture.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/ui/EntryGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <stdexcept>

namespace {

TEST(ComputationProfile, CurrentEraWindowsByPatientKind)
{
    struct Case {
        PatientKind kind;
        const char *window, *caption;
        QVector<Category> rows;
        Category absorbing;
        bool splitGrid, operationSize;
        int hemodialysisAllowance;
        const char *patientType, *saveAccess, *printAccess;
    };
    const Case cases[] = {
        {PatientKind::InPatient, "frmMedComputationACR", "Automatic Computation (In-Patient)",
         {Category::RoomBoard, Category::Drugs, Category::Others, Category::OperatingRoom}, Category::Drugs, true, true, 45, "INPATIENT",
         "IP Computation - Save", "IP Computation - Print Part 3 and 4"},
        {PatientKind::OutPatient, "frmMedComputationOPACR", "Automatic Computation (Out-Patient)",
         {Category::Drugs, Category::Others, Category::OperatingRoom}, Category::Others, false, false, 90, "OUTPATIENT", "OP Computation - Save",
         "OP Computation - Print Part 2 and 3"},
    };
    const ComputationSiteRules site;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const ComputationProfile &p = computationProfile(shared::RatesEra::AllCaseRate, c.kind);
        EXPECT_EQ(p.era, shared::RatesEra::AllCaseRate);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.windowName, QString::fromLatin1(c.window));
        EXPECT_EQ(p.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(p.rows, c.rows);
        EXPECT_EQ(p.absorbing, c.absorbing);
        EXPECT_TRUE(p.sections.caseRates);
        EXPECT_TRUE(p.sections.creditMemo);
        EXPECT_EQ(p.sections.splitGrid, c.splitGrid);
        EXPECT_EQ(p.sections.operationSize, c.operationSize);
        EXPECT_EQ(p.dayAllowance, 45);
        EXPECT_EQ(p.hemodialysisAllowance, c.hemodialysisAllowance);
        EXPECT_EQ(p.patientType, QString::fromLatin1(c.patientType));
        EXPECT_EQ(p.saveAccess, QString::fromLatin1(c.saveAccess));
        EXPECT_EQ(p.printAccess, QString::fromLatin1(c.printAccess));
        // The current grid: the case shares in columns 4 and 5, the role in 6, the base fee in 7.
        EXPECT_EQ(p.doctors.columns, 8);
        EXPECT_EQ(p.doctors.firstCaseColumn, 4);
        EXPECT_EQ(p.doctors.secondCaseColumn, 5);
        EXPECT_EQ(p.doctors.roleColumn, 6);
        EXPECT_EQ(p.doctors.baseFeeColumn, 7);

        // The window builds the sections its profile lists, its charges grid the profile's rows.
        ComputationWindow w(p, site);
        EXPECT_EQ(w.objectName(), p.windowName);
        EXPECT_EQ(w.windowTitle(), p.caption);
        EXPECT_NE(w.geCaseRate, nullptr);
        EXPECT_NE(w.cmdLookPackage[1], nullptr);
        EXPECT_NE(w.chkCM, nullptr);
        EXPECT_EQ(w.geCompute_Package != nullptr, c.splitGrid);
        EXPECT_EQ(w.cmdsplit != nullptr, c.splitGrid);
        EXPECT_EQ(w.fraOperation != nullptr, c.operationSize);
        EXPECT_EQ(w.geCompute->Rows(), c.rows.size() + 2);
        for (int r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(w.geCompute->TextMatrix(r + 1, 0), categoryLabel(c.rows[r]));
    }
    // No era, no windows.
    EXPECT_THROW(computationProfile(shared::RatesEra::Unknown, PatientKind::InPatient), std::invalid_argument);
}

// An older era's rows keep the amounts their rates gave: without the fit the case-rate total
// (here none) takes nothing away, and the patient shares follow; the current era's pass with the
// fit brings the same rows to the case-rate total.
class ComputationGridPassTest : public ComputationLogicTest {};

TEST_P(ComputationGridPassTest, WithoutTheFitTheRowsKeepTheirAmounts)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    const Money actual[] = {1000.00_php, 2000.00_php, 3000.00_php, 4000.00_php};
    const Money philHealth[] = {300.00_php, 1500.00_php, 1000.00_php, 0.00_php};
    auto fill = [&] {
        for (int r = 0; r < 4; ++r) {
            l.rowsForTest()[r].actualHB = actual[r];
            l.rowsForTest()[r].philHealth = philHealth[r];
            l.rowsForTest()[r].patient = 0.00_php;
        }
    };
    fill();
    l.gridPass(ComputationLogic::GridPass::WithoutFit);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(l.rows()[r].philHealth, philHealth[r]) << r;
        EXPECT_EQ(l.rows()[r].patient, actual[r] - philHealth[r]) << r;
    }
    EXPECT_EQ(l.totalPhilHealth(), 2800.00_php);
    EXPECT_EQ(l.totalPatient(), 7200.00_php);

    fill();
    l.gridPass(ComputationLogic::GridPass::FitToCaseRate);
    EXPECT_EQ(l.totalPhilHealth(), 0.00_php);
    EXPECT_EQ(l.totalPatient(), 10000.00_php);
}

} // namespace

INSTANTIATE_DB_TEST(ComputationGridPassTest);
