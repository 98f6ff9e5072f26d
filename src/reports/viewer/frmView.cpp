/*
 * Turns the request properties inherited from ReportRequest into an open report, and views, prints
 * or exports it. Showing the window triggers load(), which keeps its result in loaded_report_; the
 * print, export and logging methods all work from that member. The viewer's printed signal leads
 * to logPrint(), whichever button or load step started the print. Closing runs unload(), which
 * releases the report and clears the request so the same window object can serve another one.
 */
#include "reports/viewer/frmView.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/DialogTitleBar.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "reports/viewer/ClaimFormParameters.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// Both error classes carry their text in message(), so they are tried first; other exceptions give
// only what(), read in the local 8-bit encoding.
QString errorText(const std::exception &e)
{
    if (auto *d = dynamic_cast<const db::Error *>(&e))
        return d->message();
    if (auto *r = dynamic_cast<const report::Error *>(&e))
        return r->message();
    return QString::fromLocal8Bit(e.what());
}

QString programTitle() { return QCoreApplication::applicationName().isEmpty() ? QStringLiteral("MEDICARE") : QCoreApplication::applicationName(); }

} // namespace

frmView::frmView(QWidget *parent) : frmView(ReportCatalogue::instance(), QStringLiteral("frmView"), parent) {}

// Only the address of the catalogue is kept, so it must outlive the window.
frmView::frmView(const ReportCatalogue &catalogue, const QString &objectName, QWidget *parent) : QDialog(parent), catalogue_(&catalogue)
{
    setObjectName(objectName);
    setWindowTitle(catalogue.windowRules().designCaption);
    ui::setSizableWindow(this); // read a page at a time, maximised, or set aside beside the main window
    ui::resizeWithinScreen(this, QSize(1000, 760));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto *bar = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdMore = new QPushButton(QStringLiteral("&More"), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    // Neither is a default button: Enter in the page (the page box, the zoom) prints nothing.
    for (QPushButton *b : {cmdPrint, cmdMore})
        b->setAutoDefault(false);
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdMore);

    pctMore = new QFrame(this);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    pctMore->setFrameShape(QFrame::StyledPanel);
    auto *more = new QHBoxLayout(pctMore);
    more->setContentsMargins(4, 2, 4, 2);
    // Builds one labelled button inside pctMore and appends it to that row, so the order of the
    // calls below is the order on screen.
    auto picture = [&](const char *name, QStyle::StandardPixmap icon, const QString &label) {
        auto *b = new QToolButton(pctMore);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(label);
        b->setText(label);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        more->addWidget(b);
        return b;
    };
    imgPrint = picture("imgPrint", QStyle::SP_DialogYesButton, QStringLiteral("Print report without closing the report window"));
    imgExcel = picture("imgExcel", QStyle::SP_DialogSaveButton, QStringLiteral("Export Report to Microsoft Excel Document"));
    imgRTF = picture("imgRTF", QStyle::SP_FileIcon, QStringLiteral("Export Report to Rich Text Format"));
    pctMore->hide();
    bar->addWidget(pctMore);
    bar->addStretch();
    outer->addLayout(bar);

    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    outer->addWidget(CRViewer1, 1);

    // One dialog serves both export formats; askExportFile() sets its filter, suffix and folder
    // again before each use.
    dlgOpen = new QFileDialog(this);
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgOpen->setAcceptMode(QFileDialog::AcceptSave);
    dlgOpen->setFileMode(QFileDialog::AnyFile);

    ui::connect(cmdMore, &QPushButton::clicked, this, [this] { pctMore->setVisible(!pctMore->isVisible()); });
    // The window closes only after printReport() returns true, so a print that failed or did not
    // happen leaves the report on screen. imgPrint ignores the result and keeps the window open
    // either way.
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (printReport())
            close();
    });
    ui::connect(imgPrint, &QToolButton::clicked, this, [this] { printReport(); });
    ui::connect(imgExcel, &QToolButton::clicked, this, [this] { exportWithDialog(report::ExportOptions::Excel); });
    ui::connect(imgRTF, &QToolButton::clicked, this, [this] { exportWithDialog(report::ExportOptions::RichText); });
    ui::connect(CRViewer1, &report::ReportViewer::printed, this, &frmView::logPrint);
    // The first callback reports whether a load has already run. unload() clears loaded_, which
    // lets a window that was closed and shown again load its new request.
    ui::loadOnShow(this, QString(), [this] { return loaded_; }, [this] { load(); });
}

frmView::~frmView() = default;

// The window has no parent and is kept for the life of the process. Closing it therefore destroys
// nothing, and unload() has to bring it back to its starting state.
frmView &frmView::instance()
{
    static frmView *window = new frmView(nullptr);
    return *window;
}

std::shared_ptr<report::Report> frmView::currentReport() const { return loaded_report_.report; }

bool frmView::load()
{
    // Set before the work and left set on failure, so it means a load was attempted, not that a
    // report is open. Test currentReport() for that.
    loaded_ = true;
    // Cleared here and not in unload(), because callers read Printed() after the window has
    // closed.
    printed_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        db::Connection *c = db::defaultConnection();
        if (!c)
            throw db::Error(QStringLiteral("The database is not open."));
        // Stored before the remaining steps, so if one of them throws, the report stays held until
        // the window is closed or loaded again.
        loaded_report_ = openRequestedReport(*this, *c, *catalogue_);
        // A code that names no caption shows its report's own title, never the window's design name.
        if (!loaded_report_.caption.isEmpty())
            setWindowTitle(loaded_report_.caption);
        else if (loaded_report_.report && !loaded_report_.report->definition().title.trimmed().isEmpty())
            setWindowTitle(loaded_report_.report->definition().title.trimmed());
        pointTablesAtDatabase(loaded_report_);
        // The tree is hidden only when a catalogue entry exists and asks for it; a report without
        // an entry shows it.
        CRViewer1->setGroupTreeShown(!(loaded_report_.entry && loaded_report_.entry->groupTreeHidden));
        CRViewer1->setExportFolder(viewerServices().outputFolder());
        CRViewer1->setReportSource(loaded_report_.report);
        CRViewer1->setViewerOptionB(true);
        CRViewer1->setViewerOptionA(true);
        const int offers = catalogue_->exportOffers(*this, shared::hospital().ClientName);
        // Both variables are made afresh in each round because OfferExcelExport() leaves flag
        // false, which would silence the next offer. With offers at 2 the user is asked twice; at
        // 0 not at all. The stem is the caption chosen above.
        for (int i = 0; i < offers; ++i) {
            bool flag = true;
            QString stem = windowTitle();
            OfferExcelExport(flag, stem);
        }
        CRViewer1->ViewReport();
        if (Direct)
            CRViewer1->PrintReport();
    } catch (const std::exception &e) {
        // Override cursors stack, so each set needs one restore. It comes before the message so
        // that the box does not appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        const WindowRules &rules = catalogue_->windowRules();
        ui::Prompt::message(rules.errorPrefix + errorText(e), programTitle(), rules.informationIcon ? ui::Prompt::Icon::Information : ui::Prompt::Icon::None,
                            ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

// Works only while a report is loaded and throws report::Error otherwise. Any exception from the
// filling is passed on after the cursor is restored, so the caller has to handle it.
void frmView::setReportParameter(QString &strAdmDate, QString &strTempConfinement, QString &strTempAdm, QString &strTempDcr,
                                 QString &strTempCompany, bool &strOldForm)
{
    if (!loaded_report_.report)
        throw report::Error(QStringLiteral("There is no report open."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ClaimFormTexts t{strAdmDate, strTempConfinement, strTempAdm, strTempDcr, strTempCompany, strOldForm};
    try {
        fillClaimFormParameters(*loaded_report_.report, *this, t);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// The flag makes the offer one-shot: it is false after a normal return, whatever the answer, and a
// second call with the same variable asks nothing. Answering Yes needs a loaded report, since the
// pointer is dereferenced directly.
void frmView::OfferExcelExport(bool &flag, QString &stem)
{
    if (flag) {
        if (ui::Prompt::message(QStringLiteral("Do you wish to export the report?"), QStringLiteral("Export Report to Disk"), ui::Prompt::Icon::None,
                                ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::Yes, this)
            == ui::Prompt::Answer::Yes) {
            const QString file = offeredExportPath(stem, QDate::currentDate());
            report::Report &rpt = *loaded_report_.report;
            // Export() receives no path or format, so the report's own options must be filled
            // first.
            rpt.exportOptions() = {report::ExportOptions::Excel, report::ExportOptions::DiskFile, file};
            rpt.Export(false);
            ui::Prompt::message(QStringLiteral("Report was successfully exported to ") + file, QStringLiteral("Information"),
                                ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        }
    }
    flag = false;
}

// Returns the chosen path, or an empty string when the user cancels. Any format other than Excel
// is treated as rich text.
QString frmView::askExportFile(int format)
{
    const bool excel = format == report::ExportOptions::Excel;
    const QString filter = excel ? QStringLiteral("Microsoft Excel (*.xlsx)") : QStringLiteral("Rich Text Format (*.rtf)");
    QString file;
    dlgOpen->setNameFilter(filter);
    dlgOpen->setDefaultSuffix(excel ? QStringLiteral("xlsx") : QStringLiteral("rtf"));
    dlgOpen->setDirectory(viewerServices().outputFolder());
    if (report::ReportViewer::hasSaveFileChooser()) {
        file = report::ReportViewer::chooseSaveFile(this, QStringLiteral("Export Report"), filter);
    } else {
        if (dlgOpen->exec() != QDialog::Accepted || dlgOpen->selectedFiles().isEmpty())
            return {};
        file = dlgOpen->selectedFiles().first();
    }
    // The default suffix set above applies only to dlgOpen, so a name from the other chooser is
    // completed here. For Excel, "claims" becomes "claims.xlsx", while "claims.xls" keeps the
    // suffix it has.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += excel ? QStringLiteral(".xlsx") : QStringLiteral(".rtf");
    return file;
}

void frmView::exportWithDialog(int format)
{
    if (!loaded_report_.report)
        return;
    const QString file = askExportFile(format);
    if (file.isEmpty())
        return; // cancelled: nothing exported
    try {
        report::Report &rpt = *loaded_report_.report;
        rpt.exportOptions() = {format, report::ExportOptions::DiskFile, file};
        QApplication::setOverrideCursor(Qt::WaitCursor);
        rpt.Export(false);
        QApplication::restoreOverrideCursor();
        ui::Prompt::message(QStringLiteral("Report was successfully exported to ") + file, QStringLiteral("Information"),
                            ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        // The two-argument arg() replaces both markers in one pass, so a "%2" inside the file name
        // is not taken for the second marker.
        ui::Prompt::message(QStringLiteral("The report was not exported to %1: %2").arg(file, errorText(e)), QStringLiteral("Export Report"),
                            ui::Prompt::Icon::Critical, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    }
}

// False covers three cases: no report is loaded, the viewer reports no print, or an error was
// shown to the user. The exception never reaches the caller.
bool frmView::printReport()
{
    if (!loaded_report_.report)
        return false;
    try {
        return CRViewer1->PrintReport();
    } catch (const std::exception &e) {
        ui::Prompt::message(errorText(e), programTitle(), ui::Prompt::Icon::Critical, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
        return false;
    }
}

void frmView::logPrint()
{
    // Set first, so Printed() is true even when there are no remarks to log or the log cannot be
    // written.
    printed_ = true;
    // The log names the report that was printed: the row's own remarks, else the print-log table.
    QString remarks = loaded_report_.entry ? loaded_report_.entry->printRemarks : QString();
    if (remarks.isEmpty())
        remarks = catalogue_->printRemarks(WhatReport, ReportType);
    // With neither source giving remarks, the print is not logged.
    if (remarks.isEmpty())
        return;
    suite::UserAccount *user = suite::ActiveUser();
    try {
        // With no active user the entry gets an empty employee code. A failure here only warns,
        // because the paper is already printed.
        viewerServices().SaveLog(user ? user->EmployeeCode() : QString(), remarks, IdNum.trimmed());
    } catch (const std::exception &e) {
        ui::Prompt::message(QStringLiteral("The report was printed, but the print could not be written to the activity log: ") + errorText(e),
                            programTitle(), ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    }
}

// The viewer lets go of the report before the window drops its own reference. Assigning a fresh
// LoadedReport also clears the caption and catalogue entry.
void frmView::Set_Nothing()
{
    CRViewer1->setReportSource(nullptr);
    loaded_report_ = LoadedReport();
}

void frmView::unload()
{
    Set_Nothing();
    pctMore->hide();
    setWindowTitle(catalogue_->windowRules().designCaption);
    // The cast limits the assignment to the ReportRequest part of this object, so the dialog and
    // its widgets are untouched.
    static_cast<ReportRequest &>(*this) = ReportRequest();
    loaded_ = false;
}

// Closing a visible dialog already reaches done() through reject(), so unload() may run twice; the
// second run only sets the same defaults again.
void frmView::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        unload();
}

// QDialog::done() hides the window and emits its finished signals before unload() runs, so
// directly connected handlers still see the request and report. Code after exec() finds both
// cleared, with only Printed() still telling the outcome.
void frmView::done(int result)
{
    QDialog::done(result);
    unload();
}

} // namespace reports
