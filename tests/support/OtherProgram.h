#pragma once
// The program as another workstation runs it, in the same process: while an OtherProgram lives,
// the default connection is the other workstation's, and the suite's libraries (the claim object
// among them) and the session are its own. The windows it opens are to be closed before it ends;
// then this workstation's connection, libraries and session are back as they were.
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "shared/Session.h"

#include <memory>

namespace testing_support {

class OtherProgram {
public:
    explicit OtherProgram(db::Connection &other) : here_(db::defaultConnection()), session_(shared::session())
    {
        auto own = std::make_unique<suite::Libraries>();
        own->useConnection(&other);
        libraries_ = suite::exchangeLibraries(std::move(own));
        db::setDefaultConnection(&other);
    }
    ~OtherProgram()
    {
        suite::exchangeLibraries(std::move(libraries_));
        db::setDefaultConnection(here_);
        shared::session() = session_;
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

private:
    db::Connection *here_;
    shared::Session session_;
    std::unique_ptr<suite::Libraries> libraries_;
};

} // namespace testing_support
