#pragma once
#include <QString>

namespace suite {

// The hospital's address is kept as one line (Patient_Data..tbHospitalInfo.Address1): the line
// Hospital Information edits and every report header prints. Claim forms and the mandatory report
// print it in parts, read from that line as the address is written, "street, barangay, city or
// municipality, province zip code":
//   - a last word of four digits is the zip code;
//   - of the segments between commas, the last is the province, the one before it the city or
//     municipality, the one before that the barangay (when there are four segments or more), and
//     what comes first the street; two segments are the street and the city, one is the street.
struct AddressParts {
    QString street, barangay, municipality, province, zipCode;
    bool operator==(const AddressParts &) const = default;
};

AddressParts splitAddress(const QString &line);
// The one line of the parts, written as above; empty parts are left out.
QString joinAddress(const AddressParts &parts);

} // namespace suite
