// A number's digits made ASCII and its key without separators, wherever the digits of another
// script or plane stand in it: at the start, between ASCII runs, at the end, one after another.
#include "platform/db/Digits.h"

#include <gtest/gtest.h>

namespace {

TEST(Digits, DigitsOfEveryScriptBecomeAsciiWhereverTheyStand)
{
    const QString mathOne = QString::fromUcs4(U"\U0001D7CF"); // mathematical bold digit one
    const QString fullwidth = QStringLiteral("\uFF11\uFF19");  // fullwidth 1 and 9
    const QString arabicIndic = QStringLiteral("\u0660\u0667"); // Arabic-Indic 0 and 7
    struct Case {
        QString text, ascii, key;
    } cases[] = {
        {QStringLiteral("19-076543210-8"), QStringLiteral("19-076543210-8"), QStringLiteral("190765432108")},
        {fullwidth + QStringLiteral("-076543210-8"), QStringLiteral("19-076543210-8"), QStringLiteral("190765432108")},
        {QStringLiteral("19-") + arabicIndic + QStringLiteral("6543210-8"), QStringLiteral("19-076543210-8"), QStringLiteral("190765432108")},
        {QStringLiteral("19-07654321") + QStringLiteral("\u0660") + QStringLiteral("-") + mathOne, QStringLiteral("19-076543210-1"),
         QStringLiteral("190765432101")},
        {mathOne + mathOne + QStringLiteral("\u2013") + fullwidth, QStringLiteral("11\u201319"), QStringLiteral("1119")},
        {QStringLiteral("\u00A019 0765\t43210\u30008 "), QStringLiteral("\u00A019 0765\t43210\u30008 "), QStringLiteral("190765432108")},
        {QStringLiteral("19-07A\u00E9"), QStringLiteral("19-07A\u00E9"), QStringLiteral("1907A\u00E9")}, // letters stay
        {QString::fromUcs4(U"\U0001F600") + QStringLiteral("1"), QString::fromUcs4(U"\U0001F600") + QStringLiteral("1"),
         QString::fromUcs4(U"\U0001F600") + QStringLiteral("1")}, // a pair that is no digit stays whole
        {QString(), QString(), QString()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(shared::asciiDigits(k.text), k.ascii);
        EXPECT_EQ(shared::numberDigits(k.text), k.key);
        // never null: a number stored as no text reads as the empty text
        EXPECT_FALSE(shared::asciiDigits(k.text).isNull());
        EXPECT_FALSE(shared::numberDigits(k.text).isNull());
    }
}

} // namespace
