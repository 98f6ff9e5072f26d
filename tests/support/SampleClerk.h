#pragma once
// The program as the sample's clerk finds it after signing in on a sample database: the suite's
// libraries on the connection, the hospital's start-up values read, CLERK01 signed in.
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

#include <memory>

namespace testing_support {

inline void signInSampleClerk(db::Connection &conn)
{
    suite::libraries().useConnection(&conn);
    shared::LoadStartupValues(conn);
    shared::session().UserValidated = true;
    auto clerk = std::make_unique<suite::UserAccount>(&conn);
    suite::UserStore store(conn);
    clerk->signInAs(*store.find(QStringLiteral("CLERK01"), QStringLiteral("8")));
    suite::setActiveUser(std::move(clerk));
}

} // namespace testing_support
