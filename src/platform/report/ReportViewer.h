#pragma once
#include "platform/report/Report.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QSplitter;
class QToolButton;
class QTreeWidget;

namespace report {

class PageView;

// The report viewer control: shows a report's pages with page navigation, zoom, a group tree,
// and its own print and export buttons.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setReportSource(std::shared_ptr<Report> report);
    std::shared_ptr<Report> ReportSource() const { return report_; }

    // Display settings: A shows the export button, B the print button.
    void setViewerOptionA(bool on);
    void setViewerOptionB(bool on);
    bool ViewerOptionA() const { return optionA_; }
    bool ViewerOptionB() const { return optionB_; }
    void setGroupTreeShown(bool shown);
    bool GroupTreeShown() const { return groupTreeShown_; }

    // Runs the report (with a progress window on long reports) and shows its first page.
    // report::Error when the report cannot be run.
    void ViewReport();
    // Asks for the printer and prints the report shown; true when it was printed, false when the
    // printer dialog was cancelled. Emits printed() or printCancelled().
    bool PrintReport();
    // What the print button does: emits PrintClicked(&useDefault) before any printer dialog (a
    // handler that sets useDefault to false stops the print), then prints and reports the outcome
    // through printOutcome(). Returns true when the report went to the printer.
    bool clickPrint();
    // Writes the report shown to a file (format as ExportOptions::Format), without asking.
    void exportTo(int format, const QString &path);

    int pageCount() const;
    int currentPage() const { return page_; } // 0-based
    void showPage(int page);
    double zoom() const { return zoom_; }
    void setZoom(double zoom); // 1.0 = actual size

    // Where the printer comes from: by default the print dialog; tests set their own.
    using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static void setPrinterChooser(PrinterChooser chooser);
    // The printer a print starts on (the main window's Printer Setup chooses it); empty: the
    // system's default printer.
    static void setDefaultPrinterName(const QString &name);
    static QString defaultPrinterName();
    // Where export file names come from: by default a save dialog; an empty name cancels.
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &title, const QString &filter)>;
    static void setSaveFileChooser(SaveFileChooser chooser);
    // The save dialog starts in `folder` (the program's output folder) when it is given.
    static QString chooseSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &folder = {});
    static bool hasSaveFileChooser();
    // The folder the export button's save dialog starts in, and where printing to a PDF file
    // proposes its file.
    void setExportFolder(const QString &folder) { exportFolder_ = folder; }
    QString exportFolder() const { return exportFolder_; }
    // The export file name with the format's suffix (".pdf", ".xlsx", ".rtf") added when the
    // typed name does not end with it ("January.2024" becomes "January.2024.pdf").
    static QString withExportSuffix(const QString &path, int format);

signals:
    // The print button was pressed, before the printer dialog: a handler (connected directly)
    // sets *useDefault to false to keep the viewer from printing.
    void PrintClicked(bool *useDefault);
    // The print button's outcome: printed, or cancelled (by the handler or the printer dialog).
    void printOutcome(bool printed);
    // A print went to the printer (from any button).
    void printed();
    // A print's printer dialog was cancelled.
    void printCancelled();
    void pageChanged(int page);

private:
    void updateControls();
    void onPrintButton();
    void onExport(int format);
    void fitWidth();

    std::shared_ptr<Report> report_;
    const Document *doc_ = nullptr;
    int page_ = 0;
    double zoom_ = 1.0;
    bool optionA_ = false, optionB_ = false, groupTreeShown_ = true;
    QString exportFolder_;

    QToolButton *firstButton_, *prevButton_, *nextButton_, *lastButton_, *printButton_, *exportButton_;
    QLineEdit *pageBox_;
    QLabel *pageLabel_;
    QComboBox *zoomBox_;
    QSplitter *splitter_;
    QTreeWidget *groupTree_;
    QScrollArea *scroll_;
    PageView *view_;
};

} // namespace report
