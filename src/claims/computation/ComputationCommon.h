#pragma once
// Small helpers shared by the computation logic's source files.
#include <QCoreApplication>
#include <QString>

namespace claims::computation::detail {

// The caption of a case rate that is not set.
inline const QString kNone = QStringLiteral("NONE");

inline QString programTitle() { return QCoreApplication::applicationName(); }
// The claim's computation row (Medicare..tbMedActual): its PhilHealth and patient amount columns
// by charge category (room and board, drugs, X-ray/lab/others, O.R.).
inline const char *const kPhilHealthColumns[4] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
inline const char *const kPatientColumns[4] = {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"};

// "1" (or nothing) is the package of no case rate.
inline bool noPackage(const QString &id) { return id.trimmed().isEmpty() || id.trimmed() == QLatin1String("1"); }

} // namespace claims::computation::detail
