#pragma once
#include <QString>

namespace suite {

class UserAccount;

// The suite's services object: it is given the signed-in user's account and the program folder
// at start-up, and hands them to the suite's windows it opens.
class SuiteServices {
public:
    UserAccount *ZorvicUser = nullptr;
    QString EXEPath;
};

// The program's services object (created by the start-up).
SuiteServices &SuiteClasses();

} // namespace suite
