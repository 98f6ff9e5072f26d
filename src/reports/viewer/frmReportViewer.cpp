/*
 * Shows or prints one prepared report taken from a single process-wide slot, ViewerReport(). The
 * constructor builds the viewer, and the first show passes it the slot's report and then prints or
 * views it under ui::guard. The closing paths empty the slot, so it must be filled before the
 * window is shown.
 */
#include "reports/viewer/frmReportViewer.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/ViewerServices.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace reports {

std::shared_ptr<report::Report> &ViewerReport()
{
    static std::shared_ptr<report::Report> report;
    return report;
}

frmReportViewer::frmReportViewer(QWidget *parent) : frmReportViewer(QStringLiteral("frmReportViewer"), parent) {}

frmReportViewer::frmReportViewer(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Form1"));
    ui::setSizableWindow(this); // read a page at a time, maximised
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    layout->addWidget(CRViewer1);
    ui::resizeWithinScreen(this, QSize(1000, 740));
}

void frmReportViewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events also arrive when a minimised window is restored. The flag is set before the
    // work, so neither those nor a failed load run it again.
    if (loaded_)
        return;
    loaded_ = true;
    CRViewer1->setExportFolder(viewerServices().outputFolder());
    CRViewer1->setReportSource(ViewerReport());
    CRViewer1->setZoom(1.0);
    CRViewer1->setGroupTreeShown(showGroupTree_);
    if (!ViewerReport())
        return; // nothing was prepared: an empty viewer
    ui::guard(QStringLiteral("The report"), [this] {
        if (directPrint_)
            CRViewer1->PrintReport();
        else
            CRViewer1->ViewReport();
    }, this);
}

void frmReportViewer::done(int result)
{
    QDialog::done(result);
    ViewerReport().reset();
}

// For a visible window QDialog::closeEvent goes through reject() to done(), so the slot may be
// reset twice; the second reset does nothing.
void frmReportViewer::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        ViewerReport().reset();
}

frmReportViewervbModal::frmReportViewervbModal(QWidget *parent) : frmReportViewer(QStringLiteral("frmReportViewervbModal"), parent) {}

} // namespace reports
