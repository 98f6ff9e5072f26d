// The hospital's one address line and the parts claim forms print.
#include "platform/suite/HospitalAddress.h"

#include <gtest/gtest.h>

namespace {

using suite::AddressParts;

TEST(HospitalAddressTest, TheLineIsReadIntoItsPartsAndWrittenBack)
{
    struct Case {
        const char *line;
        AddressParts parts;
        const char *written; // the line written back from the parts
    };
    const Case cases[] = {
        {"National Highway, Barangay Parian, Calamba City, Laguna 4027", {"National Highway", "Barangay Parian", "Calamba City", "Laguna", "4027"},
         "National Highway, Barangay Parian, Calamba City, Laguna 4027"},
        // the street may itself hold commas: what comes before the barangay
        {"Unit 5,  ABC Bldg., Rizal St., Brgy. Uno, Santa Rosa, Laguna, 4026", {"Unit 5, ABC Bldg., Rizal St.", "Brgy. Uno", "Santa Rosa", "Laguna", "4026"},
         "Unit 5, ABC Bldg., Rizal St., Brgy. Uno, Santa Rosa, Laguna 4026"},
        {"P. Burgos Street, Lipa City, Batangas 4217", {"P. Burgos Street", "", "Lipa City", "Batangas", "4217"}, "P. Burgos Street, Lipa City, Batangas 4217"},
        {"New Road, Calamba", {"New Road", "", "Calamba", "", ""}, "New Road, Calamba"},
        {"  123 Rizal Avenue  ", {"123 Rizal Avenue", "", "", "", ""}, "123 Rizal Avenue"},
        // only a last word of four digits is a zip code
        {"Km. 54 Maharlika Highway 40270", {"Km. 54 Maharlika Highway 40270", "", "", "", ""}, "Km. 54 Maharlika Highway 40270"},
        {"Calle 1234", {"Calle", "", "", "", "1234"}, "Calle 1234"},
        // a last part ending in other digits tells no part: the whole line is the street
        {"Lot 5, Parian, Calamba City, Laguna 40270", {"Lot 5, Parian, Calamba City, Laguna 40270", "", "", "", ""},
         "Lot 5, Parian, Calamba City, Laguna 40270"},
        {"", {}, ""},
        {" , ,", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const AddressParts parts = suite::splitAddress(QString::fromUtf8(c.line));
        EXPECT_EQ(parts.street, c.parts.street);
        EXPECT_EQ(parts.barangay, c.parts.barangay);
        EXPECT_EQ(parts.municipality, c.parts.municipality);
        EXPECT_EQ(parts.province, c.parts.province);
        EXPECT_EQ(parts.zipCode, c.parts.zipCode);
        EXPECT_EQ(suite::joinAddress(parts), QString::fromUtf8(c.written));
    }
}

} // namespace
