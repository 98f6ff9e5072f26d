/*
 * Asks for the window kind of claim ids against seeded in-patient and out-patient admission
 * tables, with a known start date in the hospital settings, covering claims on both sides of that
 * date, an unknown id and an empty one.
 */
#include "startup/ComputationCommands.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using startup::ComputationWindowKind;

namespace {
class ComputationCommandsTest : public testing_support::DbTest {};
} // namespace

TEST_P(ComputationCommandsTest, CurrentEraClaimsOpenTheirWindow)
{
    shared::hospital() = shared::HospitalSettings{};
    shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    // Claim 1001 is admitted eight hours after the start date's midnight and 1002 one hour before
    // it, so the pair pins the boundary: the first gets the in-patient window, the second None.
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('1001', 'H1', ?), ('1002', 'H1', ?)",
                   {QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2023, 12, 31), QTime(23, 0))});
    conn().execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('2001B', 'H1', ?)", {QDateTime(QDate(2024, 2, 1), QTime(8, 0))});
    EXPECT_EQ(startup::chooseComputationWindow(QStringLiteral("1001"), false), ComputationWindowKind::InPatient);
    EXPECT_EQ(startup::chooseComputationWindow(QStringLiteral("1002"), false), ComputationWindowKind::None);
    EXPECT_EQ(startup::chooseComputationWindow(QStringLiteral("2001B"), true), ComputationWindowKind::OutPatient);
    EXPECT_EQ(startup::chooseComputationWindow(QStringLiteral("9999"), false), ComputationWindowKind::None);
    EXPECT_EQ(startup::chooseComputationWindow(QString(), false), ComputationWindowKind::None);
}

INSTANTIATE_DB_TEST(ComputationCommandsTest);
