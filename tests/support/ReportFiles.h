#pragma once
#include <QString>

namespace testing_support {

// Copies the program's report files into `folder` as its REPORTS/ folder, as an installed program
// has them beside it.
void copyReportFiles(const QString &folder);

} // namespace testing_support
