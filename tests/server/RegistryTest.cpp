#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The program's procedures and tables are registered from many files; a name registered twice
// silently replaces the other, and a table declared twice would have two shapes.
TEST(ServerRegistry, EveryProcedureNameIsRegisteredOnce)
{
    EXPECT_TRUE(db::duplicateProcedureNames().isEmpty()) << db::duplicateProcedureNames().join(", ").toStdString();
    EXPECT_FALSE(db::procedureNames().isEmpty());
}

TEST(ServerRegistry, EveryColumnHasOneType)
{
    EXPECT_TRUE(db::schema::columnTypeConflicts().isEmpty()) << db::schema::columnTypeConflicts().join(", ").toStdString();
}

TEST(ServerRegistry, EveryTableIsDeclaredOnceAndTheLadderReachesTheProgramsVersion)
{
    EXPECT_TRUE(db::schema::duplicateTables().isEmpty()) << db::schema::duplicateTables().join(", ").toStdString();
    EXPECT_TRUE(db::schema::declarationErrors().isEmpty()) << db::schema::declarationErrors().join("\n").toStdString();
    ASSERT_FALSE(db::schema::upgradeSteps().isEmpty());
    EXPECT_EQ(db::schema::upgradeSteps().constLast().version, db::schema::kSchemaVersion);
}

// Run in a child process: the refused declaration stays in the registry for the rest of the run.
TEST(ServerRegistryDeathTest, ASecondDeclarationOfATableStopsTheSchemaCheck)
{
    EXPECT_EXIT(
        {
            const int columns = db::schema::findTable(QStringLiteral("medicare"), QStringLiteral("TBMEDPATIENT"))->columns.size();
            db::schema::registerTable({QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"), {{QStringLiteral("Extra"), db::schema::Type::Text}}});
            bool refused = false;
            try {
                auto c = db::Connection::connect(QStringLiteral("sqlite::memory:"));
                db::schema::ensure(*c);
            } catch (const db::Error &e) {
                refused = e.message().contains(QStringLiteral("Medicare..tbMedPatient is declared more than once"));
            }
            const bool kept = db::schema::findTable(QStringLiteral("Medicare"), QStringLiteral("tbMedPatient"))->columns.size() == columns;
            std::exit(refused && kept && db::schema::duplicateTables() == QStringList{QStringLiteral("Medicare..tbMedPatient")} ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
