#pragma once
#include <QString>

// The hospital suite's password cipher. Every program of the suite that writes or reads an
// enciphered text uses the same initial value and key, so the texts compare as they stand.
//
// Enciphered text: two hexadecimal digits of the initial value, then two characters per plain
// character (upper-case hexadecimal, a value below 16 written as a blank and one digit).
// Character codes are Latin-1 (0-255); a character outside it counts as "?".
namespace shared {

// The cipher's fixed initial value (16-255, so it prints as exactly two digits).
constexpr int kCipherInitialValue = 0x5C;

// The key the supervisor dialogs pass. It is a setting ("Security/PasswordCipherKey" in the
// program's QSettings) whose default is the suite's key, so a site can change it in one place.
QString cipherKey();
QString defaultCipherKey();

// Mode "E" enciphers `text` under `key`, mode "D" deciphers; any other mode (also "e" or "d")
// and an empty key give an empty text. Reads and changes nothing else.
QString EncryptDecrypt(const QString &mode, const QString &key, const QString &text);

} // namespace shared
