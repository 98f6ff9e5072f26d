#include "shared/modEncryption.h"
#include "shared/modUtils.h"

#include <QSettings>
#include <gtest/gtest.h>

using shared::EncryptDecrypt;

namespace {

const QString kKey = QStringLiteral("PLUMWIDGETNAV");

// The two-character values of an enciphered text after its initial value.
QList<int> values(const QString &enciphered)
{
    QList<int> out;
    for (int i = 0; i < enciphered.size(); i += 2)
        out << enciphered.mid(i, 2).trimmed().toInt(nullptr, 16);
    return out;
}

TEST(Cipher, WorkedExamples)
{
    // Initial value 0x5C. "A": (65 + 92) mod 255 = 157, xor 'P' (80) = 205 = CD.
    // "B" next: (66 + 205) mod 255 = 16, xor 'L' (76) = 92 = 5C.
    EXPECT_EQ(EncryptDecrypt("E", kKey, ""), "5C");
    EXPECT_EQ(EncryptDecrypt("E", kKey, "A"), "5CCD");
    EXPECT_EQ(EncryptDecrypt("E", kKey, "AB"), "5CCD5C");
    // A value below 16 is a blank and one digit: code 243 gives (243 + 92) mod 255 = 80, xor 80 = 0.
    EXPECT_EQ(EncryptDecrypt("E", kKey, QString(QChar(243))), "5C 0");
    EXPECT_EQ(EncryptDecrypt("D", kKey, "5C 0"), QString(QChar(243)));
    EXPECT_EQ(EncryptDecrypt("D", kKey, "5CCD5C"), "AB");
    EXPECT_EQ(EncryptDecrypt("D", kKey, "5C"), "");
}

TEST(Cipher, OutputShapeAndKeyCycling)
{
    const QString plain = QStringLiteral("Password#2024!x"); // 15 characters: the key wraps after 13
    const QString out = EncryptDecrypt("E", kKey, plain);
    ASSERT_EQ(out.size(), 2 + 2 * plain.size());
    for (const QChar c : out)
        EXPECT_TRUE(c == QLatin1Char(' ') || QStringLiteral("0123456789ABCDEF").contains(c)) << out.toStdString();
    const QList<int> v = values(out);
    ASSERT_EQ(v.first(), shared::kCipherInitialValue);
    // Each value is ((code + previous) mod 255) xor the key letter of its position, cycling.
    for (int k = 1; k < v.size(); ++k) {
        const int remainder = (plain.at(k - 1).unicode() + v[k - 1]) % 255;
        EXPECT_EQ(QChar(v[k] ^ remainder), kKey.at((k - 1) % kKey.size())) << "position " << k;
    }
}

TEST(Cipher, RoundTripsAndModes)
{
    const QStringList texts{"secret", "S3cr3t P@ss w0rd; 'quoted' \"x\"", "abcdefghijklmnopqrstuvwxyz0123456789", QString(QChar(255)), " lead"};
    for (const QString &t : texts)
        EXPECT_EQ(EncryptDecrypt("D", kKey, EncryptDecrypt("E", kKey, t)), t) << t.toStdString();
    // Code 0 comes back as 255.
    EXPECT_EQ(EncryptDecrypt("D", kKey, EncryptDecrypt("E", kKey, QString(QChar(0)))), QString(QChar(255)));
    for (const QString mode : {"e", "d", "", "X"})
        EXPECT_EQ(EncryptDecrypt(mode, kKey, "abc"), "") << mode.toStdString();
    EXPECT_EQ(EncryptDecrypt("E", "", "abc"), "");
    // Another key gives another text.
    EXPECT_NE(EncryptDecrypt("E", "ABCDEFGHIJKLM", "secret"), EncryptDecrypt("E", kKey, "secret"));
}

TEST(Cipher, KeyIsASettingWithTheSuiteDefault)
{
    QSettings settings;
    settings.remove("Security/PasswordCipherKey");
    EXPECT_EQ(shared::cipherKey(), "PLUMWIDGETNAV");
    settings.setValue("Security/PasswordCipherKey", "ABCDEFGHIJKLM");
    EXPECT_EQ(shared::cipherKey(), "ABCDEFGHIJKLM");
    settings.remove("Security/PasswordCipherKey");
}

TEST(ReplaceText, Cases)
{
    struct Case {
        QString text, search, replacement, expected;
    };
    const Case cases[] = {
        {"AB-CD-EF", "-", "", "ABCDEF"},
        {"12/34/56", "/", "", "123456"},
        {"no dash", "-", "", "no dash"},
        {"", "-", "", ""},
        {"AB-CD", "", "x", "AB-CD"},
        {"AxAx", "x", "y", "AyAy"},
        {"aXbx", "X", "", "ab"},
        {"a--b", "-", "", "ab"},
        {"abab", "ab", "xaby", "xabyxaby"}, // a replacement holding the search text still ends
        {"aaa", "a", "A", "AAA"},
    };
    for (const Case &c : cases) {
        QString t = c.text;
        shared::ReplaceText(t, c.search, c.replacement);
        EXPECT_EQ(t, c.expected) << c.text.toStdString() << " / " << c.search.toStdString();
    }
}

} // namespace
