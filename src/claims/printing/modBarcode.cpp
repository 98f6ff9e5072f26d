/*
 * Turns a text into Code 128 symbols written as Windows-1252 characters. trackingBarcodeText
 * frames the number with start and stop, and Code128CheckChar adds up the symbol values weighted
 * by position, going from character to code to value and back again for the result.
 */
#include "claims/printing/modBarcode.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace claims::printing::modBarcode {

namespace {

// The Windows-1252 code of a character (characters it cannot code count as 0, like a blank).
int cp1252(QChar c)
{
    if (c.unicode() < 128)
        return c.unicode();
    QStringEncoder enc("windows-1252");
    if (enc.isValid()) {
        const QByteArray b = enc.encode(QString(c));
        if (!enc.hasError() && b.size() == 1)
            return static_cast<unsigned char>(b[0]);
    }
    // Reached when the codec is missing or cannot code the character.
    return c.unicode() <= 255 ? c.unicode() : 0;
}

QChar fromCp1252(int code)
{
    if (code < 128)
        return QChar(code);
    QStringDecoder dec("windows-1252");
    if (dec.isValid()) {
        const char byte = char(code);
        const QString s = dec.decode(QByteArrayView(&byte, 1));
        if (s.size() == 1)
            return s[0];
    }
    return QChar(code);
}

} // namespace

int Code128ValueToChar(int value)
{
    if (value < 0)
        return 0;
    if (value == 0)
        return 128;
    if (value <= 94)
        return value + 32;
    // Values from 95 up land on 145 and above: start B, 104, becomes 154 and stop, 106, becomes
    // 156, the two codes trackingBarcodeText uses.
    return value + 50;
}

int Code128CharToValue(int code)
{
    if (code == 128)
        return 0;
    if (code >= 33 && code <= 126)
        return code - 32;
    if (code >= 127)
        return code - 50;
    return 0;
}

QString Code128CheckChar(const QString &text)
{
    qint64 sum = 104; // start B
    // For "12" the values are 17 and 18, so the sum is 104 + 17 + 36 = 157, the remainder 54 and
    // the character code 86, "V".
    for (int i = 0; i < text.size(); ++i)
        sum += qint64(i + 1) * Code128CharToValue(cp1252(text[i]));
    const int check = int(sum % 103);
    const QChar c = fromCp1252(Code128ValueToChar(check));
    if (c == QLatin1Char('\''))
        return QStringLiteral("''''");
    return QString(c);
}

QString trackingBarcodeText(const QString &trackingNumber)
{
    return QString(fromCp1252(154)) + trackingNumber + Code128CheckChar(trackingNumber) + QString(fromCp1252(156));
}

} // namespace claims::printing::modBarcode
