#pragma once
// A case rate of the sample as the clerk picks it in the computation window's look-up: the
// package of an ICD code searched by its code and "&Select"ed, handed to the window through the
// look-up's own hand-over (claims::computation::dialogs::CaseRatePicker), as its window does.
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace testing_support {

struct SampleCaseRate {
    QString packageId, description;
    claims::computation::CaseRatePickerCall picker;
};

// `patientType` is the opening window's ("INPATIENT" or "OUTPATIENT").
inline SampleCaseRate sampleCaseRate(db::Connection &c, const QString &icd, const QString &patientType = QStringLiteral("INPATIENT"))
{
    const db::Recordset package = c.open("SELECT A.PackageID, B.Description FROM Medicare..tbMedPackage A JOIN Medicare..tbMed_MedicalCaseRates B "
                                         "ON A.PackageID = B.PackageID WHERE B.ICDCode = ? AND A.Status = 1 AND A.isacr = 1",
                                         {icd});
    EXPECT_FALSE(package.isEmpty()) << "no case rate of " << icd.toStdString();
    SampleCaseRate rate{package.text("PackageID"), package.text("Description"), {}};
    rate.picker = [rate, icd, patientType](int i, claims::computation::CaseRateHost &host) -> std::optional<QString> {
        using claims::computation::dialogs::CaseRatePicker;
        CaseRatePicker picker;
        picker.strCase = i == 0 ? QStringLiteral("1") : QStringLiteral("2");
        picker.strPatType = patientType;
        picker.IdNum = host.headerIdNum();
        picker.setHost(&host);
        // the clerk searches by the ICD code and selects the package's row of it
        picker.SearchCaseRates(icd, claims::computation::dialogs::SearchType::ICD);
        int row = -1;
        for (int r = 0; r < picker.rows().size() && row < 0; ++r)
            if (picker.rows()[r].PackageID.trimmed() == rate.packageId.trimmed() && picker.rows()[r].Code.trimmed() == icd)
                row = r;
        EXPECT_GE(row, 0) << "the look-up lists " << icd.toStdString() << " under package " << rate.packageId.toStdString();
        if (row < 0 || picker.Select(row, QString()) != CaseRatePicker::Outcome::Close)
            return QString();
        return picker.ICDRVSCode;
    };
    return rate;
}

} // namespace testing_support
