/*
 * Builds the dialogs from which claim forms are printed, a statement footer is edited and a
 * signatory is picked. Constructors create the widgets and wire their signals to the click
 * handlers. Callers set public fields such as IdNum afterwards, so those fields are read only when
 * a dialog loads or a button is pressed. The handlers leave the work to BatchReprint or to free
 * functions, and the report requests handled here go through the one replaceable function held by
 * claimFormReportWindow(). Database access uses connection(), which throws when there is none,
 * unless the footer dialog was given a connection of its own.
 */
#include "claims/printing/ClaimFormWindows.h"

#include "claims/printing/ClaimFormDialogs.h"
#include "claims/printing/Form2Print.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportRequest.h"
#include "reports/viewer/frmView.h"
#include "shared/HospitalSettings.h"
#include "shared/lookups/DoctorLookups.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace claims::printing {

namespace {

// The default behind claimFormReportWindow(). A report the catalogue does not know ends in a
// message and false, before the window is touched; otherwise the call blocks until the window
// closes and answers whether it printed.
bool showInReportWindow(const reports::ReportRequest &request)
{
    if (!reports::ReportCatalogue::instance().knows(request.WhatReport)) {
        ui::Prompt::message(QStringLiteral("Report %1 is not available yet.").arg(request.WhatReport), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    // There is one report window for the whole program, so a window still open from an earlier
    // request is closed before its request is replaced and it is run again.
    reports::frmView &v = reports::frmView::instance();
    if (v.isVisible())
        v.close();
    // The cast limits the assignment to the request part of the window; its widgets and other
    // state stay as they are.
    static_cast<reports::ReportRequest &>(v) = request;
    v.exec();
    return v.Printed();
}

// Turns a missing connection into a db::Error, so callers can use the reference without testing
// it. Constructors that call this can therefore throw.
db::Connection &connection()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("There is no database connection."));
    return *c;
}

// The parent owns the button and deletes it. The object name lets code find the widget without
// depending on its caption.
QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Twips to pixels at the usual 15 twips a pixel.
int px(int twips) { return twips / 15; }

} // namespace

// The function object is created on first use and handed out by reference, so assigning to the
// result replaces the report window for every later caller. Callers fetch it again for each
// request instead of keeping a copy.
ReportWindow &claimFormReportWindow()
{
    static ReportWindow w = &showInReportWindow;
    return w;
}

// Undoes such a replacement, which would otherwise last until the program ends.
void resetClaimFormReportWindow() { claimFormReportWindow() = &showInReportWindow; }

// ---------------------------------------------------------------------------------------------

frmForm2::frmForm2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    auto *root = new QVBoxLayout(this);
    chkPrePrinted = new QCheckBox(QStringLiteral("Preprinted"), this);
    chkPrePrinted->setObjectName(QStringLiteral("chkPrePrinted"));
    chkHideDoctor = new QCheckBox(QStringLiteral("Hide Doctor"), this);
    chkHideDoctor->setObjectName(QStringLiteral("chkHideDoctor"));
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(chkPrePrinted);
    boxes->addWidget(chkHideDoctor);
    root->addLayout(boxes);
    // The ampersands mark the Alt shortcuts, here the digits 1 to 4.
    static const char *captions[] = {"&1st Form", "&2nd Form ", "&3rd Form", "&4th Form"};
    auto *sheets = new QGridLayout;
    // The buttons fill a grid of two by two: i = 2 goes to row 1, column 0. The lambda copies i,
    // because the loop variable is gone by the time a button is clicked.
    for (int i = 0; i < 4; ++i) {
        cmdPart[i] = button(QString::fromLatin1(captions[i]), QStringLiteral("cmdPart_%1").arg(i), this);
        sheets->addWidget(cmdPart[i], i / 2, i % 2);
        ui::connect(cmdPart[i], &QPushButton::clicked, this, [this, i] { cmdPart_Click(i); });
    }
    root->addLayout(sheets);
    cmdClose = button(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    root->addWidget(cmdClose, 0, Qt::AlignRight);
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // The values cannot be loaded here, since the caller sets Preprinted, HideDoctor and FormCount
    // only after construction. The first lambda tells whether loading has been done, the second
    // does it.
    ui::loadOnShow(this, QStringLiteral("Claim Form II"), [this] { return loaded_; }, [this] { Form_Load(); });
}

// Copies the caller's settings into the widgets. FormCount decides how many sheet buttons work: 2
// enables the first two, 0 enables none, and 4 or more enables all four.
void frmForm2::Form_Load()
{
    loaded_ = true;
    chkPrePrinted->setChecked(Preprinted);
    chkHideDoctor->setChecked(HideDoctor);
    for (int i = 0; i < 4; ++i)
        cmdPart[i]->setEnabled(i < FormCount);
}

void frmForm2::cmdPart_Click(int index)
{
    // the boxes as they stand now decide this sheet
    printMultiSheet(IdNum, index + 1, chkPrePrinted->isChecked(), chkHideDoctor->isChecked());
}

// ---------------------------------------------------------------------------------------------

frmContinuousPrint::frmContinuousPrint(BatchReprint::Variant variant, QWidget *parent) : QDialog(parent)
{
    // The logic comes first because the caption and the first Grid_Init() read from it. The lambda
    // looks up the report window at each print, so a replacement installed after this dialog was
    // built is still used.
    logic_ = std::make_unique<BatchReprint>(variant, connection(), shared::hospital(), [](const reports::ReportRequest &r) {
        return claimFormReportWindow()(r);
    });
    setObjectName(variant == BatchReprint::Variant::ComputedClaims ? QStringLiteral("frmContinuousPrint") : QStringLiteral("frmFiledClaimsPrint"));
    setWindowTitle(logic_->caption());
    auto *root = new QVBoxLayout(this);
    auto *search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Search:"), this), 0, 0);
    search->addWidget(new QLabel(QStringLiteral("Type Lastname or Admission #:"), this), 0, 1);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    search->addWidget(txtSearch, 1, 0, 1, 2);
    cmdSearch = button(QStringLiteral("..."), QStringLiteral("cmdSearch"), this);
    search->addWidget(cmdSearch, 1, 2);
    root->addLayout(search);

    // Column 0 holds the mark picture and columns 1 to 9 hold the row's cells, so a cell's column
    // is its index plus one. The last four columns have no heading and are hidden below.
    grdPrint = new QTableWidget(0, 10, this);
    grdPrint->setObjectName(QStringLiteral("grdPrint"));
    grdPrint->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral(" Confinement Period"),
                                         QStringLiteral(" Member Number"), QStringLiteral("Computed By"), {}, {}, {}, {}});
    // Widths are in twips for the six visible columns; px() drops the remainder, so 2500 becomes
    // 166 pixels. Grid_Init() may widen them to fit their contents.
    const int widths[] = {250, 800, 2500, 1500, 1500, 2500};
    for (int c = 0; c < 6; ++c)
        grdPrint->setColumnWidth(c, px(widths[c]));
    for (int c = 6; c < 10; ++c)
        grdPrint->setColumnHidden(c, true);
    grdPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrint->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrint->verticalHeader()->setVisible(false);
    root->addWidget(grdPrint, 1);

    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("\u25B6 Selected Patient"), this));
    legend->addWidget(new QLabel(QStringLiteral("\u25A1 Unselected Patient"), this));
    legend->addWidget(new QLabel(QStringLiteral("\u2714 Already Printed"), this));
    legend->addStretch();
    cmdPrint = button(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this);
    cmdExit = button(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);
    legend->addWidget(cmdPrint);
    legend->addWidget(cmdExit);
    root->addLayout(legend);
    resize(px(9600), 450);

    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    ui::connect(txtSearch, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    // every key reaches the box in upper case
    ui::connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Text already in upper case needs no rewrite. Otherwise setText() raises textChanged but
        // not textEdited, so this handler does not call itself.
        if (t == t.toUpper())
            return;
        // setText() moves the cursor to the end, which would throw off a clerk typing in the
        // middle of the text, so the position is put back.
        const int cursor = txtSearch->cursorPosition();
        txtSearch->setText(t.toUpper());
        txtSearch->setCursorPosition(cursor);
    });
    // Jumps to a matching row while the clerk types. Unlike textEdited this also fires for text
    // set by code, including the upper-case rewrite above. A negative row means no match and
    // leaves the current row where it was.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int row = logic_->find(t);
        if (row < 0)
            return;
        grdPrint->setCurrentCell(row, 1);
        grdPrint->scrollToItem(grdPrint->item(row, 1), QAbstractItemView::PositionAtTop);
    });
    // The clicked column is dropped: a click anywhere in a row acts on the whole row.
    ui::connect(grdPrint, &QTableWidget::cellClicked, this, [this](int row, int) { grdPrint_Click(row); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
    txtSearch->setFocus();
    Grid_Init();
}

frmContinuousPrint::~frmContinuousPrint() = default;

// Redraws the entire grid from logic_->rows(). The grid keeps no state of its own, so each handler
// that changes the logic must call this afterwards or the marks on screen go stale.
void frmContinuousPrint::Grid_Init()
{
    const bool computed = logic_->variant() == BatchReprint::Variant::ComputedClaims;
    const QColor printedColour = computed ? QColor(247, 216, 157) : QColor(162, 219, 173);
    // Painting is held back until the cells and column widths are final, and must be switched on
    // again at the end or the grid stays frozen.
    grdPrint->setUpdatesEnabled(false);
    const auto &rows = logic_->rows();
    grdPrint->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        // Mark "1" is a printed row and "2" a selected one, as in the legend; other values show
        // the empty box. Both known marks get the same background, whose colour depends on the
        // variant.
        const QString mark = rows[r].mark();
        QString picture = QStringLiteral("\u25A1");
        if (mark == QLatin1String("1"))
            picture = QStringLiteral("\u2714");
        else if (mark == QLatin1String("2"))
            picture = QStringLiteral("\u25B6");
        const bool coloured = mark == QLatin1String("1") || mark == QLatin1String("2");
        for (int c = 0; c < 10; ++c) {
            // Column 1 takes cell 0 and column 9 takes cell 8. value() answers an empty string
            // past the end, so a row with fewer than nine cells is still drawn.
            auto *item = new QTableWidgetItem(c == 0 ? picture : rows[r].cells.value(c - 1));
            if (coloured)
                item->setBackground(printedColour);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // redraws do not pile up items.
            grdPrint->setItem(r, c, item);
        }
    }
    ui::widenColumnsToContents(grdPrint);
    ui::fitWidthToColumns(grdPrint); // the last heading, "Computed By", not cut at the grid's edge
    grdPrint->setUpdatesEnabled(true);
}

// The button and Return in the search box both end here. The search works on the logic's rows, and
// the redraw then shows its result.
void frmContinuousPrint::cmdSearch_Click()
{
    logic_->search(txtSearch->text());
    Grid_Init();
}

// The grid row is used directly as the logic's row index. This holds because Grid_Init() draws
// rows in the logic's order; sorting the grid by itself would break the match.
void frmContinuousPrint::grdPrint_Click(int row)
{
    logic_->click(row);
    Grid_Init();
}

// The redraw follows printing because the marks are taken from the logic's rows, which print() may
// have changed.
void frmContinuousPrint::cmdPrint_Click()
{
    logic_->print();
    Grid_Init();
}

// ---------------------------------------------------------------------------------------------

frmClaimForm3::frmClaimForm3(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClaimForm3"));
    setWindowTitle(QStringLiteral("Claim Form 3"));
    static const char *captions[] = {"Claim Form 3 Printing................", "Admission No.:", "Patient Name:", "Date Discharged:"};
    auto *grid = new QGridLayout(this);
    // Label 0 is the heading, 1 to 3 are captions and 4 to 6 start empty for the claim's values.
    // Caption i shares its line with value i + 3, so "Patient Name:" (2) sits beside label 5.
    for (int i = 0; i < 7; ++i) {
        lblHeading[i] = new QLabel(i < 4 ? QString::fromLatin1(captions[i]) : QString(), this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading_%1").arg(i));
    }
    grid->addWidget(lblHeading[0], 0, 0, 1, 2);
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(lblHeading[i], i, 0);
        grid->addWidget(lblHeading[i + 3], i, 1);
    }
    cmdPrint[0] = button(QStringLiteral("Print Claim Form 3 Front"), QStringLiteral("cmdPrint_0"), this);
    cmdPrint[1] = button(QStringLiteral("Print Claim Form 3 Back"), QStringLiteral("cmdPrint_1"), this);
    cmdClose = button(QStringLiteral("Close"), QStringLiteral("cmdClose"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint[0]);
    buttons->addWidget(cmdPrint[1]);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 4, 0, 1, 2);
    for (int i = 0; i < 2; ++i)
        ui::connect(cmdPrint[i], &QPushButton::clicked, this, [this, i] { cmdPrint_Click(i); });
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

// Loads on every show, before the base class handles the event, so a dialog shown again for
// another claim does not keep the previous claim's values.
void frmClaimForm3::showEvent(QShowEvent *event)
{
    Form_Load();
    QDialog::showEvent(event);
}

void frmClaimForm3::Form_Load()
{
    lblHeading[4]->setText(QStringLiteral(" ") + IdNum);
    lblHeading[5]->setText(QStringLiteral(" ") + PatientName);
    lblHeading[6]->setText(QStringLiteral(" ") + DCRDate);
}

// Button 0 prints the front and button 1 the back. Whether the report was really printed is not
// used.
void frmClaimForm3::cmdPrint_Click(int index) { claimFormReportWindow()(claimForm3Request(IdNum, index == 1)); }

// ---------------------------------------------------------------------------------------------

frmMedSOAFooter::frmMedSOAFooter(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMedSOAFooter"));
    setWindowTitle(QStringLiteral("Foot Notes"));
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(this);
    auto *inner = new QVBoxLayout(frame);
    txtFootNotes = new QPlainTextEdit(frame);
    txtFootNotes->setObjectName(QStringLiteral("txtFootNotes"));
    inner->addWidget(txtFootNotes);
    root->addWidget(frame, 1);
    cmdOK = button(QStringLiteral("OK"), QStringLiteral("cmdOK"), this);
    root->addWidget(cmdOK, 0, Qt::AlignRight);
    ui::connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The remark typed and not saved: Escape and the close box ask before dropping it.
    typed_ = new ui::TypedWork(this, QStringLiteral("the footer remark"));
}

bool frmMedSOAFooter::event(QEvent *e)
{
    // Activation reloads the stored remark through guard(), which is given the message for a
    // failed read. The event still goes on to QDialog, which needs it for its own handling.
    if (e->type() == QEvent::WindowActivate)
        ui::guard(QStringLiteral("The footer remark could not be read"), [this] { GetLastRemarks(); }, this);
    return QDialog::event(e);
}

// Reads the remark and notes its row inside one read transaction, so the text shown and the state
// noted in shown_ belong together. cmdOK_Click() relies on that pair to detect a change made
// elsewhere. IdNum must be set before the call.
void frmMedSOAFooter::GetLastRemarks()
{
    db::Connection &c = database ? *database : connection();
    shown_ = soaFooterRows(IdNum);
    c.readTransaction([&] {
        Footer = loadSOAFooter(c, IdNum, Footer);
        shown_.note(c);
    });
    txtFootNotes->setPlainText(Footer);
    // Comes after setPlainText() so that the freshly loaded text is what counts as saved, not as
    // something the clerk typed.
    typed_->markSaved();
}

void frmMedSOAFooter::cmdOK_Click()
{
    db::Connection &c = database ? *database : connection();
    // Taken before the save so that the text stored and the text later put in Footer are the same.
    const QString typed = txtFootNotes->toPlainText();
    try {
        // The save runs through shown_, which raises RowsChangedError when the row no longer
        // matches what was noted. The dialog then stays open with the stored remark loaded and a
        // fresh note, so the next OK is checked against the current row.
        shown_.save(c, [&] { saveSOAFooter(c, IdNum, typed); });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e, this);
        GetLastRemarks();
        return;
    }
    // Set only after the save has succeeded, since askSOAFooter() returns Footer whatever way the
    // dialog was closed.
    Footer = typed;
    accept();
}

QString askSOAFooter(const QString &idNum, QWidget *parent)
{
    frmMedSOAFooter w(parent);
    w.IdNum = idNum;
    // This first load runs without guard(), so a failed read reaches the caller before the dialog
    // opens.
    w.GetLastRemarks(); // activation loads it again
    w.exec();
    return w.Footer;
}

// ---------------------------------------------------------------------------------------------

frmLoadSignatory::frmLoadSignatory(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLoadSignatory"));
    setWindowTitle(QStringLiteral("Search Signatory"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Search Signatory:"), this), 0, 0);
    txtSignatory = new QLineEdit(this);
    txtSignatory->setObjectName(QStringLiteral("txtSignatory"));
    // The name and the code cannot be typed; the list dialog fills both together, which keeps them
    // from the same signatory.
    txtSignatory->setReadOnly(true);
    grid->addWidget(txtSignatory, 0, 1);
    cmdSearch = button(QStringLiteral("..."), QStringLiteral("cmdSearch"), this);
    grid->addWidget(cmdSearch, 0, 2);
    txtAsignatoryCode = new QLineEdit(this);
    txtAsignatoryCode->setObjectName(QStringLiteral("txtAsignatoryCode"));
    txtAsignatoryCode->setReadOnly(true);
    grid->addWidget(txtAsignatoryCode, 1, 1);
    cmdPrint = button(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this);
    grid->addWidget(cmdPrint, 1, 2);
    ui::connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    ui::connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

// The first argument is the dialog that receives the choice, the second the Qt parent. The list is
// modal and lives on the stack, so it is gone when this returns.
void frmLoadSignatory::cmdSearch_Click()
{
    frmSignatoryList list(this, this);
    list.exec();
}

// Prints each request that signatureFormRequests() makes for the claim, one after the other.
// Without a claim number nothing happens.
void frmLoadSignatory::cmdPrint_Click()
{
    if (TempIDNum.isEmpty())
        return;
    // the look-up answers the doctors with a fee divided by three
    const double third = shared::GetDoctorsWithPFCount(TempIDNum).toDouble();
    SignatureFormPrint p;
    p.idNum = TempIDNum;
    p.signatoryID = txtAsignatoryCode->text();
    p.userID = UserID;
    p.formVariant = ReportType;
    // Multiplying by three gives the count back, and rounding removes the error of the division: 7
    // doctors arrive as about 2.33, which gives 6.99 and rounds to 7. Zero or less counts as no
    // doctors.
    p.doctorsWithFee = third > 0 ? int(std::lround(third * 3)) : 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on leaving the function, also when building or showing a report throws;
    // otherwise the wait cursor would stay on.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    for (const reports::ReportRequest &r : signatureFormRequests(p))
        claimFormReportWindow()(r);
}

// The owner pointer is kept and written to on selection, so the owner must outlive this dialog.
frmSignatoryList::frmSignatoryList(frmLoadSignatory *owner, QWidget *parent) : QDialog(parent), owner_(owner)
{
    setObjectName(QStringLiteral("frmSignatoryList"));
    setWindowTitle(QStringLiteral("Signatory List"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search:"), this));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    top->addWidget(txtSearch, 1);
    cmdSearch[0] = button(QStringLiteral("..."), QStringLiteral("cmdSearch_0"), this);
    top->addWidget(cmdSearch[0]);
    root->addLayout(top);
    auto *frame = new QGroupBox(QStringLiteral("List of Signatories"), this);
    auto *inner = new QVBoxLayout(frame);
    flxSignatory = new QTableWidget(0, 6, frame);
    flxSignatory->setObjectName(QStringLiteral("flxSignatory"));
    flxSignatory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxSignatory->setSelectionBehavior(QAbstractItemView::SelectRows);
    flxSignatory->verticalHeader()->setVisible(false);
    inner->addWidget(flxSignatory);
    root->addWidget(frame, 1);
    cmdSelect = button(QStringLiteral("Select"), QStringLiteral("cmdSelect"), this);
    root->addWidget(cmdSelect, 0, Qt::AlignRight);
    resize(px(6600), 360);

    // One loader serves the first fill, each change of the search text and the search button. It
    // always searches by "Name", and guard() receives the message for a failure.
    const auto reload = [this] {
        ui::guard(QStringLiteral("The signatories could not be listed"), [this] { LoadSignatoryList(txtSearch->text().trimmed(), QStringLiteral("Name")); },
                  this);
    };
    reload();
    // Repeated after the first load because LoadSignatoryList() leaves before setting the layout
    // when nothing is found, and the headings should show over an empty list too.
    SetSignatoryGridLayout();
    txtSearch->clear();
    ui::connect(txtSearch, &QLineEdit::textChanged, this, reload);
    ui::connect(cmdSearch[0], &QPushButton::clicked, this, reload);
    ui::connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    ui::connect(flxSignatory, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
}

void frmSignatoryList::SetSignatoryGridLayout()
{
    flxSignatory->setColumnCount(6);
    flxSignatory->setColumnHidden(0, true);
    const int widths[] = {0, 800, 3300, 1800};
    // The array is indexed by column, so entry 0 only fills the place of the hidden column. 3300
    // twips make the name column 220 pixels wide.
    for (int c = 1; c < 4; ++c)
        flxSignatory->setColumnWidth(c, px(widths[c]));
    flxSignatory->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Designation"), {}, {}});
}

// The procedure is called before the grid is cleared, so if the call throws the previous list
// stays on screen. A search without results leaves an empty grid and no current row.
void frmSignatoryList::LoadSignatoryList(const QString &search, const QString &field)
{
    const db::Recordset rs = connection().call(QStringLiteral("Medicare..Medic_LoadSignatory"), {search, field});
    flxSignatory->setRowCount(0);
    if (rs.RecordCount() == 0)
        return;
    SetSignatoryGridLayout();
    flxSignatory->setRowCount(rs.RecordCount());
    // Field c goes to column c + 1, past the hidden column. The second bound drops fields that do
    // not fit: with 6 columns, fields 0 to 4 are shown and a sixth is ignored.
    for (int r = 0; r < rs.RecordCount(); ++r)
        for (int c = 0; c < rs.fieldCount() && c + 1 < flxSignatory->columnCount(); ++c)
            flxSignatory->setItem(r, c + 1, new QTableWidgetItem(rs.valueAt(r, c).toString()));
    // Makes the first match current, so Select works without a click in the list.
    flxSignatory->setCurrentCell(0, 1);
}

// Copies the code (column 1) and name (column 2) of the current row to the owner. With no current
// row, a missing cell or a blank code, the owner keeps its earlier signatory, and the dialog
// closes in either case.
void frmSignatoryList::cmdSelect_Click()
{
    const int row = flxSignatory->currentRow();
    auto text = [&](int c) {
        const QTableWidgetItem *item = row >= 0 ? flxSignatory->item(row, c) : nullptr;
        return item ? item->text().trimmed() : QString();
    };
    if (!text(1).isEmpty()) {
        owner_->txtAsignatoryCode->setText(text(1));
        owner_->txtSignatory->setText(text(2));
    }
    accept();
}

} // namespace claims::printing
