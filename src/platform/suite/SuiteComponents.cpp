/*
 * Starts two outside components through handlers held per class, not per object, so one setHandler
 * call serves every later object, while LastError belongs to the object that was asked.
 */
#include "platform/suite/SuiteComponents.h"

namespace suite {

namespace {
clsCF4::Handler &cf4Handler()
{
    static clsCF4::Handler h;
    return h;
}
PatientResultsViewer::Handler &resultsHandler()
{
    static PatientResultsViewer::Handler h;
    return h;
}
} // namespace

void clsCF4::setHandler(Handler handler) { cf4Handler() = std::move(handler); }

bool clsCF4::showEntry()
{
    lastError_.clear();
    if (cf4Handler())
        return cf4Handler()(*this);
    // Set only while no handler is installed. A handler gets the entry as const, so its own false
    // leaves LastError empty.
    lastError_ = QStringLiteral("The Claim Form 4 entry of the suite is not installed on this workstation.");
    return false;
}

void PatientResultsViewer::setHandler(Handler handler) { resultsHandler() = std::move(handler); }

bool PatientResultsViewer::ShowForm()
{
    lastError_.clear();
    if (resultsHandler())
        return resultsHandler()(*this);
    lastError_ = QStringLiteral("The examination results viewer of the suite is not installed on this workstation.");
    return false;
}

} // namespace suite
