#pragma once
// Reading a written claim file back with a real XML parser, for the claim file tests.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace claimfile_test {

// One start tag of the file: its path from the root ("data/eClaims/...") and its attributes in
// the order the file gives them.
struct Element {
    QString path;
    QVector<std::pair<QString, QString>> attrs;
    QString attr(const QString &name) const
    {
        for (const auto &a : attrs)
            if (a.first == name)
                return a.second;
        return QStringLiteral("<absent>");
    }
};

// Parses the whole file; fails the test on any parser error.
inline QVector<Element> parseClaimFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader r(&f);
    QVector<Element> out;
    QStringList stack;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            stack << r.name().toString();
            Element e{stack.join(QLatin1Char('/')), {}};
            for (const QXmlStreamAttribute &a : r.attributes())
                e.attrs.append({a.name().toString(), a.value().toString()});
            out.append(e);
        } else if (r.isEndElement()) {
            stack.removeLast();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " at line " << r.lineNumber();
    return out;
}

inline QVector<Element> elementsNamed(const QVector<Element> &all, const QString &name)
{
    QVector<Element> out;
    for (const Element &e : all)
        if (e.path == name || e.path.endsWith(QLatin1Char('/') + name))
            out.append(e);
    return out;
}

} // namespace claimfile_test
