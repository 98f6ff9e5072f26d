#pragma once
#include <QString>

namespace suite {

// The hospital's address: the parts claim forms and the mandatory report print (street, barangay,
// city or municipality, province, zip code; Medicare..tbMedHospitalProfile), and the one line every
// report header prints (Patient_Data..tbHospitalInfo.Address1), which Hospital Information makes
// from the parts. A line is read into parts only where no part is kept, as the address is written,
// "street, barangay, city or municipality, province zip code":
//   - a last word of four digits is the zip code; a line whose last segment ends in other digits
//     ("Laguna 40270") is doubtful and is read as the street alone;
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

// The parts kept, with those that are empty filled from the line where it names them without
// doubt: never a kept part replaced or cut. A doubtful line (above) fills nothing. The line must agree with every kept part (its zip
// code, city and province the same, a kept street and barangay among what comes before the city);
// otherwise nothing is filled. Of a line with a city and a province (three segments or more) the
// empty city, province and zip code are filled, and an empty street takes what comes before the
// city (before a kept barangay that ends it); a line with fewer segments cannot tell a street from
// a city, so it fills only the zip code, or, where no part is kept, the street with the whole
// line before its zip code.
AddressParts fillAddressParts(const AddressParts &kept, const QString &line);

} // namespace suite
