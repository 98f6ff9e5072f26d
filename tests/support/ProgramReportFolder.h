#pragma once
// The program's folder of a test: a temporary folder holding the report files, where the report
// windows open them from, until the object goes.
#include "ReportFiles.h"

#include "reports/viewer/ViewerServices.h"

#include <QTemporaryDir>

namespace testing_support {

class ProgramReportFolder {
public:
    ProgramReportFolder()
    {
        copyReportFiles(folder_.path());
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
    }
    ~ProgramReportFolder() { reports::resetViewerServices(); }
    ProgramReportFolder(const ProgramReportFolder &) = delete;
    ProgramReportFolder &operator=(const ProgramReportFolder &) = delete;

    QString path() const { return folder_.path(); }
    QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

} // namespace testing_support
