/*
 * Shows a finished report one page at a time and hands it on to a printer or an export file.
 * Control starts with setReportSource, which drops the old pages; ViewReport then runs the report
 * if it has no document yet, fills the group tree and goes to the first page. Navigation ends in
 * showPage, which clamps the page, passes it to the PageView and refreshes the buttons. The viewer
 * holds the report by shared pointer but borrows its document by plain pointer, so a null document
 * pointer means nothing is on view. The printer chooser, printer name and save chooser are shared
 * by all viewers.
 */
#include "platform/report/ReportViewer.h"

#include "platform/report/Export.h"
#include "platform/report/Render.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace report {

namespace {

// Empty until setPrinterChooser is called, and PrintReport then falls back to the print dialog.
// Being a static inside the function, it is built on first use, so it can be set at any point of
// the program's start.
ReportViewer::PrinterChooser &printerChooser()
{
    static ReportViewer::PrinterChooser chooser;
    return chooser;
}

QString &printerName()
{
    static QString name;
    return name;
}

ReportViewer::SaveFileChooser &saveChooser()
{
    static ReportViewer::SaveFileChooser chooser;
    return chooser;
}

} // namespace

// The page shown, drawn at the viewer's zoom.
class PageView : public QWidget {
public:
    // paintEvent covers the whole widget itself, so Qt need not fill the background first.
    explicit PageView(QWidget *parent) : QWidget(parent) { setAutoFillBackground(false); }
    // Borrows the document: it must outlive its display here or be replaced by a null one, as
    // setReportSource does. The widget takes the size of the scaled page plus a gap on both sides,
    // which is what the scroll area scrolls over. A 612 x 792 point page at zoom 1 and 96 dpi
    // gives 816 + 24 by 1056 + 24 pixels. Without a document it shrinks to one pixel.
    void setPage(const Document *doc, int page, double zoom)
    {
        doc_ = doc;
        page_ = page;
        zoom_ = zoom;
        const double s = scale();
        const QSize size = doc ? QSize(qRound(doc->pageSize.width() * s) + 2 * kGap, qRound(doc->pageSize.height() * s) + 2 * kGap) : QSize(1, 1);
        setFixedSize(size);
        // Two pages of the same size leave the widget's size unchanged, so the repaint has to be
        // asked for.
        update();
    }
    // Pixels per point: at zoom 1 on a 96 dpi screen, 96 / 72 = 1.333.
    double scale() const { return zoom_ * logicalDpiX() / 72.0; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Mid));
        // A document without pages still reaches here as page 0, and then just the grey backdrop
        // is drawn.
        if (!doc_ || page_ < 0 || page_ >= doc_->pageCount())
            return;
        const double s = scale();
        const QRectF paper(kGap, kGap, doc_->pageSize.width() * s, doc_->pageSize.height() * s);
        p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(paper, Qt::white);
        // Moves the origin to the paper's corner, since paintPage is given no offset for the gap.
        p.translate(kGap, kGap);
        paintPage(p, *doc_, page_, s);
    }

private:
    static constexpr int kGap = 12;
    const Document *doc_ = nullptr;
    int page_ = 0;
    double zoom_ = 1;
};

// The report's groups, no wider than their names need (a list of short group numbers leaves the
// page its room), nor than a quarter of the viewer.
class GroupTree : public QTreeWidget {
public:
    explicit GroupTree(QWidget *parent) : QTreeWidget(parent) {}
    // The width is the widest name plus the frame, the scroll bar and a little air. In a 1000
    // pixel splitter, names needing 180 get 180 and names needing 400 are held to 250.
    QSize sizeHint() const override
    {
        QSize hint = QTreeWidget::sizeHint();
        const int names = sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 8;
        const int room = parentWidget() ? parentWidget()->width() / 4 : hint.width();
        // The upper bound is raised to at least 60 because std::clamp needs its low bound not
        // above its high one; a splitter 200 wide would otherwise give 50.
        hint.setWidth(std::clamp(names, 60, std::max(60, room)));
        return hint;
    }
};

ReportViewer::ReportViewer(QWidget *parent) : QWidget(parent)
{
    // The order of the calls below is the order on the bar, as the tool helper adds its button to
    // the layout at once.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    auto tool = [&](const QString &text, const QString &tip, const char *name) {
        auto *b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    printButton_ = tool(tr("Print"), tr("Print the report"), "viewerPrint");
    exportButton_ = tool(tr("Export"), tr("Export the report to a file"), "viewerExport");
    exportButton_->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(exportButton_);
    menu->addAction(tr("Excel workbook (*.xlsx)..."), this, [this] { onExport(ExportOptions::Excel); });
    menu->addAction(tr("Rich Text (*.rtf)..."), this, [this] { onExport(ExportOptions::RichText); });
    menu->addAction(tr("PDF (*.pdf)..."), this, [this] { onExport(ExportOptions::PDF); });
    exportButton_->setMenu(menu);
    bar->addSpacing(12);
    firstButton_ = tool(QStringLiteral("|<"), tr("First page"), "viewerFirst");
    prevButton_ = tool(QStringLiteral("<"), tr("Previous page"), "viewerPrevious");
    pageBox_ = new QLineEdit(this);
    pageBox_->setObjectName(QStringLiteral("viewerPage"));
    pageBox_->setFixedWidth(48);
    pageBox_->setAlignment(Qt::AlignRight);
    pageBox_->setValidator(new ui::DigitKeys(QStringLiteral("[1-9][0-9]{0,5}"), pageBox_));
    bar->addWidget(pageBox_);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("viewerPageCount"));
    bar->addWidget(pageLabel_);
    nextButton_ = tool(QStringLiteral(">"), tr("Next page"), "viewerNext");
    lastButton_ = tool(QStringLiteral(">|"), tr("Last page"), "viewerLast");
    bar->addSpacing(12);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("viewerZoom"));
    // The entry's data is the zoom factor; the negative value marks the entry that has to be
    // worked out from the window's width.
    zoomBox_->addItem(tr("Page width"), -1.0);
    for (int z : {50, 75, 100, 125, 150, 200, 300})
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Entry 3 is 100%, matching the initial zoom_ of 1.0. It is chosen before the signal is
    // connected, so no zoom handler runs while the view does not exist yet.
    zoomBox_->setCurrentIndex(3);
    bar->addWidget(zoomBox_);
    bar->addStretch();
    outer->addLayout(bar);

    splitter_ = new QSplitter(this);
    // The splitter takes its children in the order they are created: the tree is index 0 and the
    // scroll area index 1, which the stretch factor below relies on to give spare width to the
    // page.
    groupTree_ = new GroupTree(splitter_);
    groupTree_->setObjectName(QStringLiteral("viewerGroupTree"));
    groupTree_->header()->hide();
    // The column follows its contents instead of filling the tree, so GroupTree's size hint
    // measures the names themselves.
    groupTree_->header()->setStretchLastSection(false);
    groupTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    groupTree_->hide();
    scroll_ = new QScrollArea(splitter_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    scroll_->setBackgroundRole(QPalette::Mid);
    splitter_->setStretchFactor(1, 1);
    outer->addWidget(splitter_, 1);

    // The handlers pass page numbers without checking them; showPage clamps, so a typed 999 in a
    // 10 page report goes to page 10. The page box counts from 1, showPage from 0.
    ui::connect(firstButton_, &QToolButton::clicked, this, [this] { showPage(0); });
    ui::connect(prevButton_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    ui::connect(nextButton_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    ui::connect(lastButton_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    ui::connect(pageBox_, &QLineEdit::returnPressed, this, [this] { showPage(pageBox_->text().toInt() - 1); });
    ui::connect(printButton_, &QToolButton::clicked, this, &ReportViewer::onPrintButton);
    ui::connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int) {
        const double z = zoomBox_->currentData().toDouble();
        if (z < 0)
            fitWidth();
        else
            setZoom(z);
    });
    ui::connect(groupTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (item)
            showPage(item->data(0, Qt::UserRole).toInt());
    });
    updateControls();
}

ReportViewer::~ReportViewer() = default;

// The document belongs to the report being replaced, so both the viewer's and the PageView's
// pointers to it are cleared here before control returns to the event loop. The old tree items
// stay until the next ViewReport, hidden by updateControls. Nothing is run yet.
void ReportViewer::setReportSource(std::shared_ptr<Report> report)
{
    report_ = std::move(report);
    doc_ = nullptr;
    page_ = 0;
    view_->setPage(nullptr, 0, zoom_);
    updateControls();
}

void ReportViewer::setViewerOptionA(bool on)
{
    optionA_ = on;
    updateControls();
}

void ReportViewer::setViewerOptionB(bool on)
{
    optionB_ = on;
    updateControls();
}

void ReportViewer::setGroupTreeShown(bool shown)
{
    groupTreeShown_ = shown;
    updateControls();
}

// A report that already has its document is not run again. If the run throws, the exception passes
// on before the tree or the page is touched.
void ReportViewer::ViewReport()
{
    if (!report_)
        throw Error(QStringLiteral("There is no report to view."));
    if (!report_->hasDocument()) {
        // The null button text leaves out the cancel button. The window appears just for runs
        // expected to last over half a second.
        QProgressDialog progress(tr("Preparing the report..."), QString(), 0, 100, this);
        progress.setWindowTitle(tr("Report"));
        progress.setMinimumDuration(500);
        progress.setWindowModality(Qt::WindowModal);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            report_->document([&](int done, int total) {
                // A total of 0 is raised to 1, because a range of 0 to 0 would turn the bar into a
                // busy indicator.
                progress.setMaximum(std::max(1, total));
                progress.setValue(std::min(done, total));
                // Lets the windows repaint during the run, while clicks and keys wait.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (...) {
            // Override cursors stack, so the one set above must be taken off on this way out too,
            // or the wait cursor would stay.
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }
    doc_ = &report_->document();
    groupTree_->clear();
    // The path of items from the top level down to the latest mark. Cutting it to the mark's level
    // leaves the parent last: after levels 0, 1, 1 the second level 1 item cuts the path to one
    // entry and hangs under the level 0 item. A skipped level fills with null, and that item goes
    // to the top level.
    QVector<QTreeWidgetItem *> parents;
    for (const GroupMark &m : doc_->groups) {
        auto *item = new QTreeWidgetItem(QStringList{m.text.isEmpty() ? tr("(blank)") : m.text});
        // The page the mark is on, read back by the tree's click handler.
        item->setData(0, Qt::UserRole, m.page);
        parents.resize(m.level);
        if (m.level > 0 && !parents.isEmpty() && parents.last())
            parents.last()->addChild(item);
        else
            groupTree_->addTopLevelItem(item);
        parents.append(item);
    }
    page_ = 0;
    showPage(0);
}

int ReportViewer::pageCount() const { return doc_ ? doc_->pageCount() : 0; }

// Does nothing until ViewReport has set a document. The inner max keeps the clamp's bounds in
// order when there are no pages. pageChanged is emitted even when the page stays the same.
void ReportViewer::showPage(int page)
{
    if (!doc_)
        return;
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    view_->setPage(doc_, page_, zoom_);
    updateControls();
    emit pageChanged(page_);
}

// Without a document the factor is still kept and used by the next page shown.
void ReportViewer::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    view_->setPage(doc_, page_, zoom_);
}

// Divides the free width by the page's width at zoom 1. The 30 pixels leave room for PageView's
// two gaps of 12: a viewport of 846 at 96 dpi gives 816 / 816 = zoom 1 for a 612 point page, and
// the widget is then 840 wide.
void ReportViewer::fitWidth()
{
    if (!doc_)
        return;
    const double avail = scroll_->viewport()->width() - 30;
    setZoom(avail / (doc_->pageSize.width() * logicalDpiX() / 72.0));
}

// Derives the whole state of the bar and the tree from the fields, so a method that changes the
// document, page or options calls it afterwards. It also puts the current page number back over
// whatever was typed in the page box.
void ReportViewer::updateControls()
{
    const int n = pageCount();
    firstButton_->setEnabled(doc_ && page_ > 0);
    prevButton_->setEnabled(doc_ && page_ > 0);
    nextButton_->setEnabled(doc_ && page_ + 1 < n);
    lastButton_->setEnabled(doc_ && page_ + 1 < n);
    pageBox_->setText(doc_ ? QString::number(page_ + 1) : QString());
    pageLabel_->setText(tr("of %1").arg(n));
    printButton_->setVisible(optionB_);
    printButton_->setEnabled(doc_ != nullptr);
    exportButton_->setVisible(optionA_);
    exportButton_->setEnabled(doc_ != nullptr);
    groupTree_->setVisible(groupTreeShown_ && doc_ && !doc_->groups.isEmpty());
}

void ReportViewer::setPrinterChooser(PrinterChooser chooser) { printerChooser() = std::move(chooser); }
void ReportViewer::setDefaultPrinterName(const QString &name) { printerName() = name; }
QString ReportViewer::defaultPrinterName() { return printerName(); }
void ReportViewer::setSaveFileChooser(SaveFileChooser chooser) { saveChooser() = std::move(chooser); }
bool ReportViewer::hasSaveFileChooser() { return bool(saveChooser()); }

// A chooser set by the program replaces the dialog and is not told the folder.
QString ReportViewer::chooseSaveFile(QWidget *parent, const QString &title, const QString &filter, const QString &folder)
{
    if (saveChooser())
        return saveChooser()(parent, title, filter);
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

// An empty path stays empty, so a cancelled dialog does not become a file named ".pdf". The
// comparison ignores case, so "A.PDF" is kept, and an unknown format leaves the path as it is.
QString ReportViewer::withExportSuffix(const QString &path, int format)
{
    const QString suffix = format == ExportOptions::Excel      ? QStringLiteral(".xlsx")
                           : format == ExportOptions::RichText ? QStringLiteral(".rtf")
                           : format == ExportOptions::PDF      ? QStringLiteral(".pdf")
                                                               : QString();
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

// A report not yet viewed is run and shown first, as the page range and the printing below need
// its document.
bool ReportViewer::PrintReport()
{
    if (!report_)
        throw Error(QStringLiteral("There is no report to print."));
    if (!doc_)
        ViewReport();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc_->title.isEmpty() ? report_->fileName() : doc_->title);
    printer.setFromTo(1, pageCount());
    // Set before the output format is looked at, because choosing a printer can change that
    // format.
    if (!printerName().isEmpty())
        printer.setPrinterName(printerName());
    // A printer that prints to a PDF file (no printer installed or chosen) proposes the file in the
    // folder the program writes its files to, not in whatever folder it was started from.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty() && !exportFolder_.isEmpty())
    {
        const QString name = printer.docName().trimmed();
        printer.setOutputFileName(QDir(exportFolder_).filePath(safeFileName(name.isEmpty() ? QStringLiteral("report") : name) + QStringLiteral(".pdf")));
    }
    bool go = false;
    if (printerChooser()) {
        // The chooser gets the prepared printer by reference and may change it; returning false
        // counts as a cancel.
        go = printerChooser()(printer, this);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, pageCount());
        go = dialog.exec() == QDialog::Accepted;
    }
    if (!go) {
        emit printCancelled();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Events are processed between steps so the windows repaint, with user input held back.
        printDocument(*doc_, printer, [](int, int) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    emit printed();
    return true;
}

// The handler writes through a pointer to a local variable, so it has to run during the emit. If
// it refuses, PrintReport is not called and printCancelled is not emitted, but printOutcome(false)
// is. An exception from PrintReport leaves before printOutcome.
bool ReportViewer::clickPrint()
{
    bool useDefault = true;
    emit PrintClicked(&useDefault);
    const bool done = useDefault && PrintReport();
    emit printOutcome(done);
    return done;
}

void ReportViewer::onPrintButton()
{
    try {
        clickPrint();
    } catch (const Error &e) {
        ui::Prompt::critical(e.message(), tr("Print"), this);
    }
}

// Writes into the report's own export options, so these settings remain there after the call. They
// must be in place before Export is called.
void ReportViewer::exportTo(int format, const QString &path)
{
    if (!report_)
        throw Error(QStringLiteral("There is no report to export."));
    ExportOptions &o = report_->exportOptions();
    o.FormatType = format;
    o.DestinationType = ExportOptions::DiskFile;
    o.DiskFileName = path;
    report_->Export(false);
}

void ReportViewer::onExport(int format)
{
    const QString filter = format == ExportOptions::Excel ? tr("Excel workbook (*.xlsx)")
                           : format == ExportOptions::RichText ? tr("Rich Text Format (*.rtf)")
                                                               : tr("PDF (*.pdf)");
    // The suffix is added before the test for an empty name, which works because withExportSuffix
    // returns an empty path unchanged.
    const QString path = withExportSuffix(chooseSaveFile(this, tr("Export Report"), filter, exportFolder_), format);
    if (path.isEmpty())
        return;
    try {
        exportTo(format, path);
        ui::Prompt::message(QStringLiteral("Report was successfully exported to ") + path, QStringLiteral("Information"),
                            ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, this);
    } catch (const Error &e) {
        ui::Prompt::critical(QStringLiteral("The report could not be exported: ") + e.message(), QStringLiteral("Export"), this);
    }
}

} // namespace report
