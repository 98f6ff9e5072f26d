#pragma once
// A case rate of the sample as the clerk picks it from the computation window's look-up: the
// package of an ICD code and its description, handed to the window as the look-up hands them.
#include "claims/computation/ComputationLogic.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace testing_support {

struct SampleCaseRate {
    QString packageId, description;
    claims::computation::CaseRatePickerCall picker;
};

inline SampleCaseRate sampleCaseRate(db::Connection &c, const QString &icd)
{
    const db::Recordset package = c.open("SELECT A.PackageID, B.Description FROM Medicare..tbMedPackage A JOIN Medicare..tbMed_MedicalCaseRates B "
                                         "ON A.PackageID = B.PackageID WHERE B.ICDCode = ? AND A.Status = 1 AND A.isacr = 1",
                                         {icd});
    EXPECT_FALSE(package.isEmpty()) << "no case rate of " << icd.toStdString();
    SampleCaseRate rate{package.text("PackageID"), package.text("Description"), {}};
    rate.picker = [rate, icd](int i, claims::computation::CaseRateHost &host) -> std::optional<QString> {
        if (i == 0)
            host.setFirstProcMultiplier(1);
        else
            host.setSecondProcMultiplier(1);
        host.setCaseRateDescription(i, rate.description);
        // The look-up hands a numeric package back less one, any other as it stands.
        bool numeric = false;
        const int n = rate.packageId.toInt(&numeric);
        QString handed = numeric ? QString::number(n - 1) : rate.packageId;
        host.ComputePackage(i, handed);
        host.setCaseRateCode(i, icd);
        host.setCaseRateGridCode(i, icd);
        return icd;
    };
    return rate;
}

} // namespace testing_support
