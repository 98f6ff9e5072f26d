#pragma once
// Readable Qt texts and amounts in test failure messages: gtest finds these by argument-dependent
// look-up, so a failed comparison shows the texts it expected and saw instead of raw bytes.
#include "platform/db/Money.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }
inline void PrintTo(const QVariant &v, std::ostream *os)
{
    if (v.isNull())
        *os << "NULL";
    else
        *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

namespace shared {
inline void PrintTo(const Money &m, std::ostream *os) { *os << m.text().toStdString(); }
} // namespace shared
