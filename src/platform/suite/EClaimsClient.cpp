#include "platform/suite/EClaimsClient.h"

namespace suite {

namespace {
EClaimsClient::Transport &transport()
{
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
    return a && (a->compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0 || *a == QLatin1String("1"));
}

EClaimsClient &EClaims()
{
    static EClaimsClient client;
    return client;
}

} // namespace suite
