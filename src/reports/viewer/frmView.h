#pragma once
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ReportRequest.h"

#include <QDialog>
#include <memory>

class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace report {
class Report;
class ReportViewer;
}

namespace reports {

// The main report window. A caller writes the request properties (WhatReport first), then shows
// the window, modally as a rule; the show runs one load: the report of the code is opened,
// filled, pointed at the database and viewed, printed at once when Direct is set, and an Excel
// copy is offered where the site asks for one. Closing the window puts every request property
// back to its default, so the next request starts from its own values only.
class frmView : public QDialog, public ReportRequest {
    Q_OBJECT
public:
    explicit frmView(QWidget *parent = nullptr);
    ~frmView() override;
    // The catalogue whose codes this window opens.
    const ReportCatalogue &catalogue() const { return *catalogue_; }

    // The one window of the program (modeless requests from the main window's menus use it: a
    // request while it is open brings it forward and does not reload it).
    static frmView &instance();

    // Fills the claim-form parameters of the report this load opened.
    void setReportParameter(QString &strAdmDate, QString &strTempConfinement, QString &strTempAdm, QString &strTempDcr,
                            QString &strTempCompany, bool &strOldForm);
    // Offers the automatic Excel copy named after the stem and today's date; throws when the
    // export fails (the load then stops).
    void OfferExcelExport(bool &flag, QString &stem);
    // Releases the report objects.
    void Set_Nothing();

    // Runs the load now (showing the window runs it once); false when it ended in its error message.
    bool load();
    bool isLoaded() const { return loaded_; }

    // What the load opened (tests and the print log read it).
    const LoadedReport &loaded() const { return loaded_report_; }
    std::shared_ptr<report::Report> currentReport() const;

    // Prints the report shown (imgPrint); true when it was printed.
    bool printReport();
    // Whether the last request's report went to the printer (read by the caller after the show;
    // a new load clears it).
    bool Printed() const { return printed_; }

    report::ReportViewer *CRViewer1;
    QPushButton *cmdPrint;
    QPushButton *cmdMore;
    QFrame *pctMore;
    QToolButton *imgPrint;
    QToolButton *imgExcel;
    QToolButton *imgRTF;
    QFileDialog *dlgOpen;

protected:
    // A report window over another catalogue (frmView2), with its own object name.
    frmView(const ReportCatalogue &catalogue, const QString &objectName, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void exportWithDialog(int format);
    QString askExportFile(int format);
    void logPrint();
    void unload();

    bool loaded_ = false;
    bool printed_ = false;
    LoadedReport loaded_report_;
    const ReportCatalogue *catalogue_ = nullptr;
};

} // namespace reports
