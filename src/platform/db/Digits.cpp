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

bool isNumberSeparator(QChar ch)
{
    if (ch == QLatin1Char('-') || ch == QLatin1Char('/') || ch.isSpace())
        return true;
    // Dashes (hyphens, en and em dashes, the fullwidth hyphen-minus), the minus sign, and the
    // slashes of other forms (fullwidth, fraction, division).
    const char16_t u = ch.unicode();
    return ch.category() == QChar::Punctuation_Dash || u == 0x2212 || u == 0xFF0F || u == 0x2044 || u == 0x2215;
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
    // Every separator is in the basic plane.
    static const QString separators = [] {
        QString s;
        for (char32_t u = 0x80; u < 0x10000; ++u)
            if (!QChar::isSurrogate(u) && isNumberSeparator(QChar(char16_t(u))))
                s += QChar(char16_t(u));
        return s;
    }();
    return separators;
}

QString numberDigits(QStringView text)
{
    QString out = asciiDigits(text);
    out.removeIf(isNumberSeparator);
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
