#include "platform/db/Procedures.h"
#include "platform/db/Schema.h"

#include <gtest/gtest.h>

// The program's procedures and tables are registered from many files; a name registered twice
// silently replaces the other, and a column registered with two types gets only the first.
TEST(ServerRegistry, EveryProcedureNameIsRegisteredOnce)
{
    EXPECT_TRUE(db::duplicateProcedureNames().isEmpty()) << db::duplicateProcedureNames().join(", ").toStdString();
    EXPECT_FALSE(db::procedureNames().isEmpty());
}

TEST(ServerRegistry, EveryColumnHasOneType)
{
    EXPECT_TRUE(db::schema::columnTypeConflicts().isEmpty()) << db::schema::columnTypeConflicts().join(", ").toStdString();
}
