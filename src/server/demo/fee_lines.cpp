// The doctors' fee lines of a sample computation, written through the procedures the computation
// window's save calls, in its order and with its arguments at the sample site (split case rates).
#include "platform/db/ComputationCalls.h"
#include "platform/db/Connection.h"
#include "server/demo/SampleData.h"

namespace server::demo {

void saveFeeLines(db::Connection &c, const QString &idNum, const QDate &admitted, const QVector<SampleFeeLine> &lines, Centavos firstCasePF)
{
    using shared::Money;
    const QString clerk = QStringLiteral("CLERK01");
    const bool inPatient = !idNum.endsWith(QLatin1Char('B'));
    // The windows of the all-case-rate forms keep each fee's share under the first case rate and
    // the case rate's professional-fee part beside it; the older windows have no case rates and
    // store neither.
    const QDate acrForms = db::toDateTime(c.scalar(QStringLiteral("SELECT ACRFormsImplementationDate FROM Medicare..tbMedHospital"))).date();
    const bool caseShares = acrForms.isValid() && admitted >= acrForms;
    // The fees' PhilHealth total as the window loads it (the out-patient window starts it at 0.00).
    Money total;
    if (inPatient)
        for (const SampleFeeLine &l : lines)
            total += Money::fromCentavos(l.philHealth);
    for (const SampleFeeLine &l : lines) {
        const db::calls::SaveDoctorPF line{idNum, l.doctor, Money::fromCentavos(l.philHealth), clerk, l.role, Money::fromCentavos(l.actual)};
        c.call(QStringLiteral("Medic_SaveDoctorPF"), line.toArgs());
        c.call(QStringLiteral("Medic_SaveActualDoctorPF"), db::calls::SaveActualDoctorPF{idNum, l.doctor, line.actual, clerk}.toArgs());
        c.call(QStringLiteral("Medic_SaveDoctorPF_Package"),
               db::calls::SaveDoctorPFPackage{line, total, caseShares ? Money::fromCentavos(firstCasePF) : Money(), Money(), caseShares ? line.philHealth : Money(),
                                              Money()}
                   .toArgs());
    }
}

} // namespace server::demo
