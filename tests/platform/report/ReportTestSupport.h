/*
 * Helpers for report tests: one writes an input file, one reads a member out of a zip through the
 * unzip program, and one reduces Rich Text to plain text while checking its shape. They share no
 * state, and the caller owns the temporary directory.
 */
#pragma once
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace report_test {

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
    return path;
}

// One member of a zip archive (unzip -p), empty when it is missing.
inline QByteArray unzipMember(const QString &zip, const QString &member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    p.waitForFinished(20000);
    return p.readAllStandardOutput();
}

// Checks the shape of a Rich Text file (one group, balanced braces, control words) and gives its
// plain text: the text outside control words, with \par, \line and \page as line breaks.
inline bool parseRtf(const QByteArray &rtf, QString *plain)
{
    if (!rtf.startsWith("{\\rtf1"))
        return false;
    int depth = 0;
    QString out;
    // A stack with one entry per open group above a base entry. A nested group starts with its
    // parent's value, so text deep inside a skipped group stays out, and closing the group
    // restores the outer setting.
    QList<bool> skip{false};
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            skip.append(skip.last());
            if (i + 2 < rtf.size() && rtf[i + 1] == '\\' && rtf[i + 2] == '*')
                skip.last() = true;
            continue;
        }
        if (c == '}') {
            if (--depth < 0)
                return false;
            skip.removeLast();
            // The outermost group has to close on the last byte that is not trailing whitespace,
            // so a second group or stray text after it fails.
            if (depth == 0 && i != rtf.trimmed().size() - 1)
                return false;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < rtf.size() && (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
                if (!skip.last())
                    out += QLatin1Char(rtf[i + 1]);
                ++i;
                continue;
            }
            // A control word is letters, then an optional number, then one space that belongs to
            // it: \fs24 Hi gives the word fs, drops 24 and the space, and leaves Hi as text.
            int j = i + 1;
            while (j < rtf.size() && QChar::isLetter(rtf[j]))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            while (j < rtf.size() && (rtf[j] == '-' || QChar::isDigit(rtf[j])))
                ++j;
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            if (word == "fonttbl" || word == "colortbl" || word == "info")
                skip.last() = true;
            if (!skip.last() && (word == "par" || word == "line" || word == "page"))
                out += QLatin1Char('\n');
            // The loop's own ++i then lands on j, the first character after the control word.
            i = j - 1;
            continue;
        }
        if (c == '\n' || c == '\r')
            continue;
        if (!skip.last())
            out += QLatin1Char(c);
    }
    if (depth != 0)
        return false;
    if (plain)
        *plain = out;
    return true;
}

} // namespace report_test
