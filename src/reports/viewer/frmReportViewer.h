#pragma once
#include <QDialog>
#include <memory>

namespace report {
class Report;
class ReportViewer;
}

namespace reports {

// The report the generic report windows show: whoever prepared a report puts it here before
// showing a window; the window lets it go when it closes.
std::shared_ptr<report::Report> &ViewerReport();

// A bare report window over ViewerReport: it views the report, or prints it at once when
// DirectPrint was set, and shows the group tree when ShowGroupTree was set (both are read when
// the window is shown). Closing it empties ViewerReport. Nothing in the program opens it.
class frmReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget *parent = nullptr);

    void setShowGroupTree(bool show) { showGroupTree_ = show; }
    void setDirectPrint(bool print) { directPrint_ = print; }

    report::ReportViewer *CRViewer1;

protected:
    frmReportViewer(const QString &objectName, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool showGroupTree_ = false;
    bool directPrint_ = false;
    bool loaded_ = false;
};

// The same window under its other name.
class frmReportViewervbModal : public frmReportViewer {
    Q_OBJECT
public:
    explicit frmReportViewervbModal(QWidget *parent = nullptr);
};

} // namespace reports
