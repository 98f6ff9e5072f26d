#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <functional>
#include <optional>

namespace suite {

class UserAccount;

// The insurer's online eClaims service: given a claim's member and amounts it answers the claim's
// tracking number, and it checks a member's eligibility. The service is reached through a
// transport; a workstation without one (or whose transport fails) gets the answers of an
// unavailable service: no tracking number, no member check, and LastError saying why.
class EClaimsClient {
public:
    UserAccount *User = nullptr;
    QString MemberPin;        // the member's PhilHealth number with its dashes
    QString MemberPinDigits;  // the same without dashes
    shared::Money TotalActualCharges;
    shared::Money TotalClaimAmount;
    int ClaimMode = 0;        // 1 from the claim form 2 entry screen, 0 from the member form
    QString HospitalCode;
    QString HospitalName;

    // The tracking number of the claim described by the members above; empty when the service
    // could not be asked (Available() is then false and LastError() tells why).
    QString TrackingNumber();
    // Whether the member is eligible; false when the service could not be asked.
    bool CheckMember();
    // Clears the member, hospital, amounts and mode of the last request and its outcome; the
    // signed-in user stays.
    void Reset();
    // Sends the member's data record (the members above) for the claim to the service's member
    // check and shows the service's answer to the clerk; returns that answer, empty when the
    // service could not be asked (Available() is then false and LastError() tells why).
    QString CheckMemberRecord(const QString &idNum);
    // The claim of the last member data check.
    QString IdNum() const { return idNum_; }

    bool Available() const { return available_; }
    QString LastError() const { return lastError_; }

    // The exchange with the service: gets the request ("tracking" or "member") and the client,
    // answers the service's text or nothing when the service cannot be reached.
    using Transport = std::function<std::optional<QString>(const QString &request, const EClaimsClient &client)>;
    static void setTransport(Transport transport);

private:
    std::optional<QString> ask(const QString &request);
    bool available_ = false;
    QString lastError_;
    QString idNum_;
};

// The program's one eClaims client.
EClaimsClient &EClaims();

} // namespace suite
