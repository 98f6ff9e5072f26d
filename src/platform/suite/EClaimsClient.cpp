/*
 * Sends eClaims requests as a short word plus the client itself through one transport function
 * that all clients share. Every request passes through ask, which resets the outcome, calls the
 * transport and records either success or a reason. Callers set the public members first, because
 * the transport can read the claim only from the client it is given.
 */
#include "platform/suite/EClaimsClient.h"

#include "platform/ui/Prompt.h"

namespace suite {

namespace {
EClaimsClient::Transport &transport()
{
    // A function-local static starts as an empty function, which ask reads as a workstation
    // without a transport.
    static EClaimsClient::Transport t;
    return t;
}
} // namespace

void EClaimsClient::setTransport(Transport t) { transport() = std::move(t); }

std::optional<QString> EClaimsClient::ask(const QString &request)
{
    lastError_.clear();
    available_ = false;
    if (!transport()) {
        lastError_ = QStringLiteral("The PhilHealth eClaims service cannot be reached from this workstation.");
        return std::nullopt;
    }
    std::optional<QString> answer = transport()(request, *this);
    if (!answer) {
        lastError_ = QStringLiteral("The PhilHealth eClaims service did not answer.");
        return std::nullopt;
    }
    available_ = true;
    return answer;
}

QString EClaimsClient::TrackingNumber()
{
    return ask(QStringLiteral("tracking")).value_or(QString());
}

bool EClaimsClient::CheckMember()
{
    const std::optional<QString> a = ask(QStringLiteral("member"));
    // Only "YES" in any case or exactly "1" counts as eligible; the answer is not trimmed.
    return a && (a->compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0 || *a == QLatin1String("1"));
}

void EClaimsClient::Reset()
{
    MemberPin.clear();
    MemberPinDigits.clear();
    TotalActualCharges = shared::Money();
    TotalClaimAmount = shared::Money();
    ClaimMode = 0;
    HospitalCode.clear();
    HospitalName.clear();
    idNum_.clear();
    available_ = false;
    lastError_.clear();
}

QString EClaimsClient::CheckMemberRecord(const QString &idNum)
{
    // Set before asking, so that the transport can read the claim through IdNum().
    idNum_ = idNum;
    const QString answer = ask(QStringLiteral("mdr")).value_or(QString());
    if (available_ && !answer.trimmed().isEmpty())
        ui::Prompt::message(answer.trimmed(), QStringLiteral("PhilHealth Member Data Record"), ui::Prompt::Icon::Information);
    return answer;
}

EClaimsClient &EClaims()
{
    static EClaimsClient client;
    return client;
}

} // namespace suite
