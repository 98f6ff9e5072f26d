#include "platform/db/Digits.h"

namespace shared {

QString asciiDigits(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A code point above the basic plane (mathematical digits) comes as a surrogate pair.
        char32_t point = ch.unicode();
        qsizetype units = 1;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(ch, text[i + 1]);
            units = 2;
        }
        if (point > 0x7f && QChar::category(point) == QChar::Number_DecimalDigit) {
            out += QChar(u'0' + QChar::digitValue(point));
        } else {
            out += text.mid(i, units);
        }
        i += units - 1;
    }
    return out;
}

bool isNumberSeparator(char32_t point)
{
    if (point == u'-' || point == u'/' || QChar::isSpace(point))
        return true;
    // Dashes (hyphens, en and em dashes, the fullwidth hyphen-minus), the minus sign, the slashes
    // of other forms (fullwidth, fraction, division), and the format characters that show nothing.
    const QChar::Category category = QChar::category(point);
    return category == QChar::Punctuation_Dash || category == QChar::Other_Format || point == 0x2212 || point == 0xFF0F || point == 0x2044 ||
           point == 0x2215;
}

const QString &asciiSeparators()
{
    static const QString separators = [] {
        QString s;
        for (char16_t u = 0; u < 0x80; ++u)
            if (isNumberSeparator(QChar(u)))
                s += QChar(u);
        return s;
    }();
    return separators;
}

const QString &otherSeparators()
{
    static const QString separators = [] {
        QString s;
        for (char32_t u = 0x80; u <= 0x10FFFF; ++u)
            if (!QChar::isSurrogate(u) && isNumberSeparator(u))
                s += QString::fromUcs4(&u, 1);
        return s;
    }();
    return separators;
}

QString numberDigits(QStringView text)
{
    const QString digits = asciiDigits(text);
    QString out;
    out.reserve(digits.size());
    // By code point: a format character above the basic plane (a tag) is a surrogate pair.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar ch = digits[i];
        if (ch.isHighSurrogate() && i + 1 < digits.size() && digits[i + 1].isLowSurrogate()) {
            if (!isNumberSeparator(QChar::surrogateToUcs4(ch, digits[i + 1])))
                out += digits.mid(i, 2);
            ++i;
        } else if (!isNumberSeparator(ch)) {
            out += ch;
        }
    }
    return out;
}

namespace {
struct DigitTable {
    QString other, ascii;
    DigitTable()
    {
        for (char32_t point = 0x80; point <= 0x10FFFF; ++point)
            if (QChar::category(point) == QChar::Number_DecimalDigit) {
                other += QString::fromUcs4(&point, 1);
                ascii += QChar(u'0' + QChar::digitValue(point));
            }
    }
};
const DigitTable &digitTable()
{
    static const DigitTable table;
    return table;
}
} // namespace

const QString &otherScriptDigits() { return digitTable().other; }
const QString &theirAsciiDigits() { return digitTable().ascii; }

} // namespace shared
