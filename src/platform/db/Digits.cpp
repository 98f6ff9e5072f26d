#include "platform/db/Digits.h"

namespace shared {

QString asciiDigits(QStringView text)
{
    // Most texts are ASCII already: their runs of characters that stay are copied whole.
    QString out;
    qsizetype kept = 0; // the text before this is in `out`
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() < 0x80)
            continue;
        // A code point above the basic plane (mathematical digits) comes as a surrogate pair.
        char32_t point = ch.unicode();
        qsizetype units = 1;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(ch, text[i + 1]);
            units = 2;
        }
        if (QChar::category(point) == QChar::Number_DecimalDigit) {
            if (out.isEmpty())
                out.reserve(text.size());
            out += text.mid(kept, i - kept);
            out += QChar(u'0' + QChar::digitValue(point));
            kept = i + units;
        }
        i += units - 1;
    }
    if (kept == 0) {
        QString whole = text.toString();
        return whole.isNull() ? QStringLiteral("") : whole; // never null, as a text made up char by char
    }
    out += text.mid(kept);
    return out;
}

namespace {

bool separatorOf(char32_t point)
{
    if (point == u'-' || point == u'/' || QChar::isSpace(point))
        return true;
    // Dashes (hyphens, en and em dashes, the fullwidth hyphen-minus), the minus sign, the slashes
    // of other forms (fullwidth, fraction, division), and the format characters that show nothing.
    const QChar::Category category = QChar::category(point);
    return category == QChar::Punctuation_Dash || category == QChar::Other_Format || point == 0x2212 || point == 0xFF0F || point == 0x2044 ||
           point == 0x2215;
}

// The ASCII separators, looked up rather than worked out: every stored number is read through them.
struct AsciiSeparators {
    bool is[0x80] = {};
    AsciiSeparators()
    {
        for (char32_t u = 0; u < 0x80; ++u)
            is[u] = separatorOf(u);
    }
};

const AsciiSeparators &asciiSeparatorTable()
{
    static const AsciiSeparators table;
    return table;
}

} // namespace

bool isNumberSeparator(char32_t point) { return point < 0x80 ? asciiSeparatorTable().is[point] : separatorOf(point); }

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
    QString out(digits.size(), Qt::Uninitialized);
    QChar *to = out.data();
    const AsciiSeparators &ascii = asciiSeparatorTable();
    // By code point: a format character above the basic plane (a tag) is a surrogate pair.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar ch = digits[i];
        if (ch.unicode() < 0x80) {
            if (!ascii.is[ch.unicode()])
                *to++ = ch;
        } else if (ch.isHighSurrogate() && i + 1 < digits.size() && digits[i + 1].isLowSurrogate()) {
            if (!separatorOf(QChar::surrogateToUcs4(ch, digits[i + 1]))) {
                *to++ = ch;
                *to++ = digits[i + 1];
            }
            ++i;
        } else if (!separatorOf(ch.unicode())) {
            *to++ = ch;
        }
    }
    out.truncate(to - out.constData());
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
