#pragma once
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// Two components of the suite that run outside this program: the Claim Form 4 entry and the
// patient's examination-results viewer. The main window hands them their values and starts
// them. A workstation without them gets stand-ins that start nothing and say why in LastError;
// an installation (or a test) plugs the real component in through setHandler.
namespace suite {

class UserAccount;

// The suite's Claim Form 4 entry (the user account's shared class clsCF4).
class clsCF4 {
public:
    QString IdNum;
    QString StationID;
    QString Title;
    QString EmployeeCode;
    bool nonmodal = false;

    // Shows the entry for the claim; false when the component is not installed.
    bool showEntry();
    QString LastError() const { return lastError_; }

    using Handler = std::function<bool(const clsCF4 &entry)>;
    static void setHandler(Handler handler);

private:
    QString lastError_;
};

// The component object that carries the entry's database connection.
class ClaimForm4Entry {
public:
    db::Connection *ActiveConnection = nullptr;
};

// The suite's examination-results viewer.
class PatientResultsViewer {
public:
    QString mvarIDNum;
    UserAccount *user = nullptr;
    QString mvarHospNum;

    // Shows the patient's results; false when the component is not installed.
    bool ShowForm();
    QString LastError() const { return lastError_; }

    using Handler = std::function<bool(const PatientResultsViewer &viewer)>;
    static void setHandler(Handler handler);

private:
    QString lastError_;
};

} // namespace suite
