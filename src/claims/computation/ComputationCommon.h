#pragma once
// Small helpers shared by the computation logic's source files.
#include <QCoreApplication>
#include <QString>

namespace claims::computation::detail {

// The caption of a case rate that is not set.
inline const QString kNone = QStringLiteral("NONE");

inline QString programTitle() { return QCoreApplication::applicationName(); }
// "1" (or nothing) is the package of no case rate.
inline bool noPackage(const QString &id) { return id.trimmed().isEmpty() || id.trimmed() == QLatin1String("1"); }

} // namespace claims::computation::detail
