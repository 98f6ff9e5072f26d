// Dates read from stored text: the stored form is read by position, and must give what the
// general parser gives; other forms and impossible dates still go through the parser.
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, StoredFormsAndOthersReadAlike)
{
    struct Case {
        const char *text;
        QDateTime expected; // invalid: not a date
    } cases[] = {
        {"2024-02-29 13:45:07", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7))},
        {" 1900-01-01 00:00:00 ", QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {"2024-02-29", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {"2024-02-29T13:45:07", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7))},
        {"2024-02-29 13:45:07.250", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 250))},
        {"02/29/2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {"2023-02-29 10:00:00", QDateTime()},
        {"2024-13-01", QDateTime()},
        {"2024-0a-29 10:00:00", QDateTime()},
        {"", QDateTime()},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(db::toDateTime(QString::fromLatin1(k.text)), k.expected) << k.text;
        EXPECT_EQ(db::toDateTime(QString::fromLatin1(k.text)).isValid(), k.expected.isValid()) << k.text;
    }
}

} // namespace
