#pragma once
#include <QString>

// Case-rate package look-ups. Package identifiers are texts; "1" means no case rate.
namespace shared {

QString GetPackageID(const QString &IdNum);
QString GetSecondPackageID(const QString &IdNum);
int GetFirstMultiplier(const QString &IdNum);
int GetSecondMultiplier(const QString &IdNum);
bool HasCaseRatePackage(const QString &IdNum);
QString GetPackageName(const QString &IdNum);   // "" without a computation, "NONE" without a package row
bool IsSecondCaseRateAllowed(const QString &packageId);
bool HasCaseRateWithoutRestriction(const QString &caseRateCode);
bool IsHemoChemo(const QString &IdNum);
bool IsProcedureCode(const QString &rvsCode);
// Deletes the claim's statement-of-account allocation; mode "2" tells the clerk first.
void DeleteSOAForPackage(const QString &IdNum, const QString &mode);
// The message of mode "2": the allocation is above the package and goes.
void TellSOADeletedForPackage();

} // namespace shared
