/*
 * Enciphers and deciphers short texts with a chained, repeating-key cipher and supplies the key
 * from the settings. Each output value depends on the one before it, starting from the fixed
 * initial value, and on the next key character. Both directions must therefore step through the
 * key and the previous enciphered value in the same way.
 */
#include "shared/modEncryption.h"

#include <QSettings>

namespace shared {

QString defaultCipherKey() { return QStringLiteral("PLUMWIDGETNAV"); }

// An empty setting falls back to the default key. Texts enciphered under one key do not decipher
// under another, so a changed setting affects what is already stored.
QString cipherKey()
{
    const QString key = QSettings().value(QStringLiteral("Security/PasswordCipherKey")).toString();
    return key.isEmpty() ? defaultCipherKey() : key;
}

namespace {

int codeOf(QChar c)
{
    const ushort u = c.unicode();
    return u <= 255 ? int(u) : int('?');
}

// Advances the cyclic key position: 1, 2, ... length, 1, 2, ...
int nextKeyPosition(int position, int length) { return position >= length ? 1 : position + 1; }

// Takes 0 to 255; the blank that pads a single digit keeps every value two characters wide, which
// decipher relies on when it cuts the text into pairs.
QString hexPair(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

QString encipher(const QString &key, const QString &text)
{
    QString out = hexPair(kCipherInitialValue);
    int previous = kCipherInitialValue;
    int keyPos = 0;
    for (const QChar c : text) {
        // With key "K" (75) and text "A" (65): 65 + 92 = 157, and 157 xor 75 = 214, so the result
        // is "5CD6".
        const int remainder = (codeOf(c) + previous) % 255;
        keyPos = nextKeyPosition(keyPos, int(key.size()));
        const int value = remainder ^ codeOf(key.at(keyPos - 1));
        out += hexPair(value);
        previous = value;
    }
    return out;
}

QString decipher(const QString &key, const QString &text)
{
    if (text.size() < 2)
        return {};
    bool ok = false;
    int previous = text.left(2).trimmed().toInt(&ok, 16);
    int keyPos = 0;
    QString out;
    for (int pos = 2; pos < text.size(); pos += 2) {
        const int current = text.mid(pos, 2).trimmed().toInt(&ok, 16);
        keyPos = nextKeyPosition(keyPos, int(key.size()));
        const int value = current ^ codeOf(key.at(keyPos - 1));
        // Undoes the modulo 255: code 200 after 92 was stored as 292 % 255 = 37, and 37 + 255 - 92
        // gives 200 again.
        const int code = value <= previous ? value + 255 - previous : value - previous;
        out += QChar(char16_t(code & 0xFFFF));
        previous = current;
    }
    return out;
}

} // namespace

QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text)
{
    // An empty key has no character to take, so it must not reach the two routines.
    if (key.isEmpty())
        return {};
    if (mode == QLatin1String("E"))
        return encipher(key, text);
    if (mode == QLatin1String("D"))
        return decipher(key, text);
    return {};
}

} // namespace shared
