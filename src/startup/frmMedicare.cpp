#include "startup/DataEntryRouter.h"
#include "platform/ui/Guard.h"
#include "startup/frmMedicare.h"

#include "admin/MenuModel.h"
#include "claims/entry/frmForm1Entry.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RecordsetModel.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/StatusText.h"
#include "shared/HospitalSettings.h"
#include "shared/ProgramVersion.h"
#include "shared/Session.h"
#include "shared/lookups/PatientLookups.h"
#include "shared/lookups/SharedHelpers.h"
#include "startup/DirectFilingDeletion.h"
#include "startup/MainMenuTree.h"
#include "startup/ReadinessChecks.h"
#include "startup/Startup.h"
#include "startup/Targets.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace startup {

namespace {

db::Connection &conn()
{
    db::Connection *c = db::defaultConnection();
    if (!c)
        throw db::Error(QStringLiteral("No database connection is open."));
    return *c;
}

// The frames of a blinking notice: a bell-like disc whose glow rises and falls.
QVector<QIcon> noticeFrames(int count, const QColor &colour)
{
    QVector<QIcon> frames;
    for (int i = 0; i < count; ++i) {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = colour;
        const double phase = count > 1 ? double(i) / (count - 1) : 1.0;
        c.setAlphaF(0.35 + 0.65 * (phase < 0.5 ? phase * 2 : (1 - phase) * 2));
        p.setBrush(c);
        p.setPen(QPen(colour.darker(150), 2));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(16, 9), QPointF(16, 18));
        p.drawPoint(QPointF(16, 23));
        frames << QIcon(pm);
    }
    return frames;
}

// A caption broken at the blank nearest its middle.
QString twoLines(const QString &caption)
{
    int best = -1;
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - int(caption.size()) / 2) < std::abs(best - int(caption.size()) / 2)))
            best = i;
    if (best < 0)
        return caption;
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

// A closed padlock.
QIcon padlockIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 4, 12, 16), 6, 6);
    p.setPen(QPen(QColor(120, 85, 20), 1.5));
    p.setBrush(QColor(220, 170, 40));
    p.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
    p.setBrush(QColor(60, 45, 10));
    p.drawEllipse(QRectF(14, 18, 4, 4));
    p.drawRect(QRectF(15, 21, 2, 5));
    return QIcon(pm);
}

} // namespace

frmMedicare::frmMedicare(StartupSiteRules site, QWidget *parent) : QMainWindow(parent), site_(site), source_(claimLibraryListSource())
{
    setObjectName(QStringLiteral("frmMedicare"));
    setWindowTitle(QStringLiteral("ZORVIC PhilHealth"));
    // The clerk works in it all day: it opens maximised, and is sized to the screen for a window
    // manager that does not maximise.
    if (const QScreen *s = screen())
        resize(s->availableGeometry().size() - QSize(16, 40)); // room for the window frame
    setWindowState(windowState() | Qt::WindowMaximized);
    onUnload = [] { QCoreApplication::quit(); };
    // Printer Setup: the printer chosen becomes the one the report viewers print on.
    windows.printerSetup = [this] {
        QPrinter printer;
        if (!report::ReportViewer::defaultPrinterName().isEmpty())
            printer.setPrinterName(report::ReportViewer::defaultPrinterName());
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            report::ReportViewer::setDefaultPrinterName(printer.printerName());
    };
    buildUi();
    // The user-rights code acts on the main menu model; the window mirrors it item by item.
    admin::MenuModel &model = admin::mainMenuModel();
    for (const QString &item : model.items())
        syncMenuItem(item);
    model.changed = [this](const QString &item) { syncMenuItem(item); };
    load();
}

frmMedicare::~frmMedicare()
{
    qApp->removeEventFilter(this);
    admin::mainMenuModel().changed = nullptr;
    ui::setStatusSink({});
    ui::setSavedSink({});
}

void frmMedicare::syncMenuItem(const QString &item)
{
    QAction *a = items_.value(item);
    if (!a)
        return;
    const admin::MenuModel &model = admin::mainMenuModel();
    a->setVisible(model.isVisible(item));
    a->setEnabled(model.isEnabled(item));
}

void frmMedicare::refreshUser()
{
    const suite::UserAccount *user = suite::ActiveUser();
    sbPanel[StatusUser]->setText(user ? user->Initial() : QString());
    // Another user signed in (the lock screen): the commands follow his rights on the tab and
    // row showing now, not the previous user's.
    refreshCommands(ssTabMed->currentIndex());
}

void frmMedicare::refreshCommands(int tab)
{
    EnableDisableOptions(tab);
    const TabMenuRights rights = tabMenuRights(tab, shared::session());
    items_.value(QStringLiteral("mnuReason"))->setEnabled(rights.reason);
    items_.value(QStringLiteral("mnuPHICReceived"))->setEnabled(rights.individualTagging);
    items_.value(QStringLiteral("mnuForm1"))->setEnabled(rights.form1);
    listClicked();
}

QString frmMedicare::IdNum() const { return shared::session().CurrentIdNum; }
void frmMedicare::setIdNum(const QString &idNum) { shared::session().CurrentIdNum = idNum; }

// ---------------------------------------------------------------------------------------------
// Building the window

void frmMedicare::buildUi()
{
    buildMenus();
    buildToolbar();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    ssTabMed = new QTabWidget(central);
    ssTabMed->setObjectName(QStringLiteral("ssTabMed"));
    const char *captions[] = {"&1. In-Patient", "&2. Out-Patient", "&3. Discharge", "&4. Computed", "&5. Posted"};
    for (int i = 0; i < 5; ++i)
        ssTabMed->addTab(buildTab(i), QString::fromLatin1(captions[i]));
    layout->addWidget(ssTabMed);
    setCentralWidget(central);
    ui::connect(ssTabMed, &QTabWidget::currentChanged, this, &frmMedicare::tabChanged);

    sbMedicare = new QStatusBar(this);
    sbMedicare->setObjectName(QStringLiteral("sbMedicare"));
    for (int i = 1; i <= 2; ++i) {
        sbPanel[i] = new QLabel(sbMedicare);
        sbPanel[i]->setObjectName(QStringLiteral("sbMedicare_Panel%1").arg(i));
        sbPanel[i]->setMinimumWidth(i == 1 ? 240 : 80);
        sbMedicare->addWidget(sbPanel[i], i == 1 ? 1 : 0);
    }
    setStatusBar(sbMedicare);
    // Other windows' progress texts show in the first panel while this window lives.
    ui::setStatusSink([this](const QString &text) {
        if (!text.isEmpty())
            sbMedicare->clearMessage(); // the progress of new work, not the last save's message
        sbPanel[StatusProgress]->setText(text);
        sbPanel[StatusProgress]->repaint();
    });
    // Saves made in other windows: said on the status line; a window open beside the list has its
    // claim's row read again (modal windows' rows are refreshed when they return).
    ui::setSavedSink([this](const QString &text, const QString &claim) {
        sbMedicare->showMessage(text, 15000);
        if (!claim.isEmpty())
            refreshRowOf(claim);
    });
    // A command stopped by an error leaves no progress text ("Loading List...") behind.
    ui::onHandlerError(this, [this] { sbPanel[StatusProgress]->clear(); });

    // The window sees every key before its controls: Escape anywhere in it closes it (through
    // the closing question).
    qApp->installEventFilter(this);

    timerImg = new QTimer(this);
    timerImg->setObjectName(QStringLiteral("timerImg"));
    timerImg->setInterval(500);
    TimerImg2 = new QTimer(this);
    TimerImg2->setObjectName(QStringLiteral("TimerImg2"));
    TimerImg2->setInterval(500);
    TimerRTH = new QTimer(this);
    TimerRTH->setObjectName(QStringLiteral("TimerRTH"));
    TimerRTH->setInterval(55000);
    imgNotification = noticeFrames(16, QColor(230, 120, 0));
    ImgListRTH = noticeFrames(3, QColor(200, 30, 30));
    ui::connect(timerImg, &QTimer::timeout, this, [this] {
        notificationPicture_ = notificationBlink_.next(int(imgNotification.size()));
        btnNotification->setIcon(imgNotification.value(notificationPicture_ - 1));
    });
    ui::connect(TimerImg2, &QTimer::timeout, this, [this] {
        rthPicture_ = rthBlink_.next(int(ImgListRTH.size()));
        btnRTH->setIcon(ImgListRTH.value(rthPicture_ - 1));
    });
    ui::connect(TimerRTH, &QTimer::timeout, this, &frmMedicare::CheckRTHClaims);
}

void frmMedicare::buildMenus()
{
    for (const MainMenuItem &m : mainMenuTree()) {
        const QString name = QString::fromLatin1(m.name);
        QMenu *parentMenu = m.parent ? menus_.value(QString::fromLatin1(m.parent)) : nullptr;
        if (m.isSeparator()) {
            QAction *s = parentMenu->addSeparator();
            s->setObjectName(name);
            items_.insert(name, s);
            continue;
        }
        const QString caption = QString::fromUtf8(m.caption);
        bool opensSubmenu = false;
        for (const MainMenuItem &c : mainMenuTree())
            if (c.parent && QLatin1String(c.parent) == name) {
                opensSubmenu = true;
                break;
            }
        QAction *action = nullptr;
        if (opensSubmenu) {
            QMenu *sub = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            sub->setObjectName(name);
            action = sub->menuAction();
            menus_.insert(name, sub);
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
            if (name != QLatin1String("mnuAutoSearch"))
                ui::connect(action, &QAction::triggered, this, [this, name] { runMenuCommand(name); });
        }
        action->setObjectName(name);
        if (m.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(m.shortcut)));
        action->setVisible(!m.hidden);
        action->setEnabled(!m.disabled);
        items_.insert(name, action);
    }
    // Individual Tagging works on the posted list only (disabled on the other tabs): its menu
    // tells why when the pointer rests on it.
    QAction *tagging = items_.value(QStringLiteral("mnuPHICReceived"));
    tagging->setToolTip(QStringLiteral("Individual Tagging: choose the claim on the 5. Posted list (it needs the right to tag claims)"));
    tagging->setStatusTip(tagging->toolTip());
    menus_.value(QStringLiteral("mnuPHICClaimReceived"))->setToolTipsVisible(true);
    // Auto Search carries a check mark; the five Search buttons follow it.
    QAction *autoSearchItem = items_.value(QStringLiteral("mnuAutoSearch"));
    autoSearchItem->setCheckable(true);
    ui::connect(autoSearchItem, &QAction::toggled, this, [this](bool on) {
        for (QPushButton *b : cmdSearch)
            if (b)
                b->setEnabled(!on);
    });
}

void frmMedicare::buildToolbar()
{
    tbMedicare = new QToolBar(QStringLiteral("Commands"), this);
    tbMedicare->setObjectName(QStringLiteral("tbMedicare"));
    tbMedicare->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbMedicare->setMovable(false);
    tbMedicare->setIconSize(QSize(20, 20));
    addToolBar(tbMedicare);
    struct Button {
        const char *text;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[13] = {{nullptr, QStyle::SP_CustomBase},
                                {"Manual Posting", QStyle::SP_FileDialogDetailedView},
                                {nullptr, QStyle::SP_CustomBase},
                                {"Data Entry", QStyle::SP_FileDialogContentsView},
                                {"Automatic Computation", QStyle::SP_BrowserReload},
                                {"Medicare Fee Update", QStyle::SP_FileDialogInfoView},
                                {nullptr, QStyle::SP_CustomBase},
                                {"Payment Entry", QStyle::SP_DialogApplyButton},
                                {nullptr, QStyle::SP_CustomBase},
                                {"Statement of Accounts", QStyle::SP_FileIcon},
                                {"Form III and IV", QStyle::SP_FileDialogListView},
                                {"Medicare Claim ( Form II )", QStyle::SP_DialogSaveButton},
                                {"Transmittal Report", QStyle::SP_ArrowForward}};
    for (int i = 1; i <= 12; ++i) {
        QAction *a = nullptr;
        if (!buttons[i].text) {
            a = tbMedicare->addSeparator();
        } else {
            const QString text = QString::fromLatin1(buttons[i].text);
            a = tbMedicare->addAction(style()->standardIcon(buttons[i].icon), text);
            a->setToolTip(text);
            // Under the picture the caption takes two short lines, so that every control of the
            // bar fits a 1366-pixel screen.
            a->setIconText(twoLines(text));
            ui::connect(a, &QAction::triggered, this, [this, i] { toolbarButtonClick(i); });
        }
        a->setObjectName(QStringLiteral("tbMedicare_Button%1").arg(i));
        tbButton[i] = a;
    }
    tbButton[ToolFeeUpdate]->setEnabled(false);
    // Always disabled: the pointer over it tells why.
    tbButton[ToolFeeUpdate]->setToolTip(QStringLiteral("Medicare Fee Update: PhilHealth fee adjustment is not offered by this program"));

    tbMedicare->addSeparator();
    auto addCheck = [this](QCheckBox *&box, const char *name, const char *text, Treatment which) {
        box = new QCheckBox(QString::fromLatin1(text), tbMedicare);
        box->setObjectName(QString::fromLatin1(name));
        box->setEnabled(false);
        tbMedicare->addWidget(box);
        // Only the user's click writes; the program setting the box writes nothing.
        ui::connect(box, &QCheckBox::clicked, this, [this, which](bool checked) { treatmentClicked(which, checked); });
    };
    addCheck(chkHemo, "chkHemo", "Hemodialysis", Treatment::Hemodialysis);
    addCheck(chkRT, "chkRT", "Radiotherapy", Treatment::Radiotherapy);
    addCheck(chkChemo, "chkChemo", "Chemo", Treatment::Chemo);

    tbMedicare->addSeparator();
    actLock = tbMedicare->addAction(padlockIcon(), QStringLiteral("Lock"));
    actLock->setObjectName(QStringLiteral("tbMedicare_Lock"));
    actLock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    actLock->setShortcutContext(Qt::ApplicationShortcut); // also from claim form 1 and the report windows
    actLock->setToolTip(QStringLiteral("Lock the program until somebody signs in (Ctrl+L)"));
    ui::connect(actLock, &QAction::triggered, this, [this] { runMenuCommand(QStringLiteral("mnuLock")); });

    btnNotification = new QToolButton(tbMedicare);
    btnNotification->setObjectName(QStringLiteral("btnNotification"));
    btnNotification->setIconSize(QSize(32, 32));
    btnNotification->setToolTip(QStringLiteral("Nearly Elapsed Claims"));
    btnNotificationAction_ = tbMedicare->addWidget(btnNotification);
    btnNotificationAction_->setVisible(false);
    ui::connect(btnNotification, &QToolButton::clicked, this, [this] {
        TargetCall call;
        call.target = QStringLiteral("frmNearlyElapsedClaims");
        call.parent = this;
        Targets::open(call);
        CheckElapsedClaims();
    });
    btnRTH = new QToolButton(tbMedicare);
    btnRTH->setObjectName(QStringLiteral("btnRTH"));
    btnRTH->setIconSize(QSize(32, 32));
    btnRTH->setToolTip(QStringLiteral("List of RTH"));
    btnRTHAction_ = tbMedicare->addWidget(btnRTH);
    btnRTHAction_->setVisible(false);
    ui::connect(btnRTH, &QToolButton::clicked, this, [this] {
        TargetCall call;
        call.target = QStringLiteral("frmRTHList");
        call.parent = this;
        Targets::open(call);
    });
}

QWidget *frmMedicare::buildTab(int tab)
{
    auto *page = new QWidget;
    frmMain[tab] = page;
    page->setObjectName(QStringLiteral("frmMain_%1").arg(tab));
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    v->addLayout(top);

    const char *searchCaptions[] = {"&A. Type Lastname or Admission No. to search ", "&C. Type Lastname or OPD no. to search",
                                    "&G. Type Lastname or Hospital no. to search", "&K. Type Lastname or Admission no.",
                                    "&O. Type Lastname or Admission no."};
    fraSearch[tab] = new QGroupBox(QString::fromLatin1(searchCaptions[tab]), page);
    fraSearch[tab]->setObjectName(QStringLiteral("fraSearch_%1").arg(tab));
    auto *sh = new QHBoxLayout(fraSearch[tab]);
    txtSearch[tab] = new QLineEdit(fraSearch[tab]);
    txtSearch[tab]->setObjectName(QStringLiteral("txtSearch_%1").arg(tab));
    txtSearch[tab]->setMaxLength(15);
    // Named in a refusal by its frame's caption (the frame also holds the Search button).
    txtSearch[tab]->setAccessibleName(fraSearch[tab]->title().remove(QLatin1Char('&')).simplified());
    txtSearch[tab]->installEventFilter(this);
    cmdSearch[tab] = new QPushButton(QStringLiteral("Search"), fraSearch[tab]);
    cmdSearch[tab]->setObjectName(QStringLiteral("cmdSearch_%1").arg(tab));
    cmdSearch[tab]->setEnabled(false);
    sh->addWidget(txtSearch[tab], 1);
    sh->addWidget(cmdSearch[tab]);
    top->addWidget(fraSearch[tab], 2);
    ui::connect(cmdSearch[tab], &QPushButton::clicked, this, [this, tab] { searchCommand(tab); });
    ui::connect(txtSearch[tab], &QLineEdit::textChanged, this, [this, tab] { filterChanged(tab); });

    auto group = [&](const QString &caption, const QString &name) {
        auto *g = new QGroupBox(caption, page);
        g->setObjectName(name);
        new QHBoxLayout(g);
        top->addWidget(g);
        return g;
    };
    auto option = [&](QGroupBox *g, QRadioButton *&b, const QString &text, const QString &name, bool on, int searchIndex) {
        b = new QRadioButton(text, g);
        b->setObjectName(name);
        b->setChecked(on);
        g->layout()->addWidget(b);
        ui::connect(b, &QRadioButton::clicked, this, [this, searchIndex] { filterChanged(searchIndex); });
    };
    auto sexGroup = [&](int index, const QString &caption) {
        QGroupBox *g = group(caption, QStringLiteral("fraSex_%1").arg(index));
        option(g, optAll[index], QStringLiteral("All"), QStringLiteral("optAll_%1").arg(index), true, tab);
        option(g, optMale[index], QStringLiteral("Male"), QStringLiteral("optMale_%1").arg(index), false, tab);
        option(g, optFemale[index], QStringLiteral("Female"), QStringLiteral("optFemale_%1").arg(index), false, tab);
    };

    if (tab == TabOutPatient) {
        QGroupBox *reg = group(QStringLiteral("&D. Registration"), QStringLiteral("fraRegistration"));
        option(reg, optCurrent, QStringLiteral("Current"), QStringLiteral("optCurrent"), true, tab);
        option(reg, optPast, QStringLiteral("Past"), QStringLiteral("optPast"), false, tab);
        sexGroup(SexOfOutPatients, QStringLiteral("&E. List by"));
    } else if (tab == TabDischarge) {
        sexGroup(SexOfDischarged, QStringLiteral("&H. List by"));
    } else if (tab == TabComputed) {
        sexGroup(SexOfComputed, QStringLiteral("&M. List by"));
        QGroupBox *type = group(QStringLiteral("&L. Patient Type"), QStringLiteral("fraInOut"));
        option(type, optInOut[ComputedInPatient], QStringLiteral("I.P."), QStringLiteral("optInOut_0"), true, tab);
        option(type, optInOut[ComputedOutPatient], QStringLiteral("O.P"), QStringLiteral("optInOut_1"), false, tab);
        chkRecent = new QCheckBox(QStringLiteral("Show patients computed today"), page);
        chkRecent->setObjectName(QStringLiteral("chkRecent"));
        chkRecent->setChecked(true);
        top->addWidget(chkRecent);
        cmdPrintCM = new QPushButton(QStringLiteral("&Print CM"), page);
        cmdPrintCM->setObjectName(QStringLiteral("cmdPrintCM"));
        top->addWidget(cmdPrintCM);
        ui::connect(cmdPrintCM, &QPushButton::clicked, this, &frmMedicare::printCM);
    } else if (tab == TabPosted) {
        QGroupBox *type = group(QStringLiteral("&Q. Type"), QStringLiteral("fraType"));
        cmbType = new QComboBox(type);
        cmbType->setObjectName(QStringLiteral("cmbType"));
        cmbType->setEditable(false); // the entry is chosen from the list, never typed
        cmbType->setMinimumWidth(160);
        type->layout()->addWidget(cmbType);
        ui::connect(cmbType, &QComboBox::activated, this, [this] { filterChanged(TabPosted); });
        QGroupBox *pt = group(QStringLiteral("&P. Patient Type"), QStringLiteral("fraPatientType"));
        option(pt, optPT[PostedInPatient], QStringLiteral("I.P."), QStringLiteral("optPT_0"), true, tab);
        option(pt, optPT[PostedOutPatient], QStringLiteral("O.P."), QStringLiteral("optPT_1"), false, tab);
        option(pt, optPT[PostedDirectFiler], QStringLiteral("Direct Filer"), QStringLiteral("optPT_2"), false, tab);
        chkWithPayments = new QCheckBox(QStringLiteral("Show patients with posted payments"), page);
        chkWithPayments->setObjectName(QStringLiteral("chkWithPayments"));
        top->addWidget(chkWithPayments);
    }
    top->addStretch(0);

    auto makeGrid = [this](QGroupBox *frame, const QString &name, ui::RecordsetModel *&model) {
        auto *grid = new QTableView(frame);
        grid->setObjectName(name);
        model = new ui::RecordsetModel(grid);
        grid->setModel(model);
        connect(model, &ui::RecordsetModel::fetchFailed, this, [this](const QString &message) {
            sbPanel[StatusProgress]->setText(QStringLiteral("The rest of the list could not be read: %1").arg(message));
        });
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setAlternatingRowColors(false);
        grid->setWordWrap(false);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        frame->layout()->addWidget(grid);
        return grid;
    };

    const char *listCaptions[] = {"&B. List of currently confined patients", "&F. List of patients registered as out-patient",
                                  "&I. List of discharged / billed patients", "&N. List of patients with computed medicare",
                                  "&R. List of patients with computed medicare"};
    fraList[tab] = new QGroupBox(QString::fromLatin1(listCaptions[tab]), page);
    fraList[tab]->setObjectName(QStringLiteral("fraList_%1").arg(tab));
    new QVBoxLayout(fraList[tab]);
    flexMSHList[tab] = makeGrid(fraList[tab], QStringLiteral("flexMSHList_%1").arg(tab), models_[tab]);
    models_[tab]->setEmpty(listFormatString(tab));
    ui::fitColumnsToContents(flexMSHList[tab]);
    v->addWidget(fraList[tab], 1);

    QTableView *grid = flexMSHList[tab];
    grid->installEventFilter(this);
    ui::connect(grid, &QTableView::clicked, this, &frmMedicare::listClicked);
    ui::connect(grid, &QTableView::doubleClicked, this, &frmMedicare::listDoubleClicked);
    ui::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, tab](const QModelIndex &now, const QModelIndex &before) {
        if (now.row() == before.row())
            return;
        if (tab == TabDischarge)
            LoadSubReceivableList(cell(flexMSHList[TabDischarge], kDischargedHospNumColumn));
        if (tab == ssTabMed->currentIndex())
            listFocus();
    });
    ui::connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint &pos) {
        if (QMenu *m = menus_.value(QStringLiteral("mnuDataEntry")))
            m->popup(grid->viewport()->mapToGlobal(pos));
    });

    if (tab == TabDischarge) {
        // The discharged list and the confinement sub-list share the tab's height.
        fraList[ConfinementListFrame] = new QGroupBox(QStringLiteral("&J. List of Confinements"), page);
        fraList[ConfinementListFrame]->setObjectName(QStringLiteral("fraList_5"));
        new QVBoxLayout(fraList[ConfinementListFrame]);
        flexMSHSubList = makeGrid(fraList[ConfinementListFrame], QStringLiteral("flexMSHSubList"), subModel_);
        subModel_->setEmpty(confinementFormatString());
        ui::fitColumnsToContents(flexMSHSubList);
        v->addWidget(fraList[ConfinementListFrame], 1);
        flexMSHSubList->installEventFilter(this);
        ui::connect(flexMSHSubList, &QTableView::clicked, this, &frmMedicare::subListClicked);
        ui::connect(flexMSHSubList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { subListFocus(); });
        ui::connect(flexMSHSubList, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
            if (QMenu *m = menus_.value(QStringLiteral("mnuDataEntry")))
                m->popup(flexMSHSubList->viewport()->mapToGlobal(pos));
        });
    }
    return page;
}

// ---------------------------------------------------------------------------------------------
// Load, activation, closing

void frmMedicare::load()
{
    firstTabChange_ = true;
    refreshUser();
    EnableDisableOptions(ssTabMed->currentIndex());
    try {
        items_.value(QStringLiteral("mnuUnclaim"))->setVisible(db::defaultConnection() && shared::GetSwitchValue(QStringLiteral("2")));
    } catch (const db::Error &) {
        items_.value(QStringLiteral("mnuUnclaim"))->setVisible(false);
    }
    cmbType->clear();
    cmbType->addItem(QStringLiteral("ALL"));
    cmbType->addItems(membershipTypeNames());
    cmbType->setCurrentIndex(0);
    for (int i = 0; i < 5; ++i)
        frmMain[i]->setEnabled(i == ssTabMed->currentIndex());
    if (shared::hospital().isAllowShowElapsedClaims)
        CheckElapsedClaims();
    if (shared::hospital().isAllowShowRTHClaims)
        TimerRTH->start();
    items_.value(QStringLiteral("mnuReason"))->setEnabled(false);
    loaded_ = true;
    setWindowTitle(QStringLiteral("ZORVIC PhilHealth v.") + shared::programVersion());
    cmdPrintCM->setVisible(site_.printCreditMemo);
}

QStringList frmMedicare::membershipTypeNames()
{
    QStringList names;
    try {
        const suite::MembershipTypeList &types = suite::MembershipTypeLib().Types();
        for (int i = 1; i <= types.Count(); ++i)
            names << types.Item(i).TypeName;
    } catch (const db::Error &e) {
        sbPanel[StatusProgress]->setText(QStringLiteral("Membership types not loaded: %1").arg(e.message()));
    }
    return names;
}

bool frmMedicare::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && loaded_) {
        update();
        loaded_ = false;
    }
    return QMainWindow::event(e);
}

void frmMedicare::closeEvent(QCloseEvent *e)
{
    if (closing_) {
        e->accept();
        return;
    }
    // No is the default: an Escape or Enter pressed by mistake does not end the program.
    if (ui::Prompt::message(QStringLiteral("Are you sure to close the Medicare program?"), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Question,
                            ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No, this) != ui::Prompt::Answer::Yes) {
        e->ignore();
        return;
    }
    // Unsaved work of the modeless claim form 1 is saved, dropped or keeps the program open.
    if (!frmForm1Entry::confirmCloseOpenInstance(this)) {
        e->ignore();
        return;
    }
    closing_ = true;
    e->accept();
    unload();
}

void frmMedicare::unload()
{
    TimerRTH->stop();
    timerImg->stop();
    TimerImg2->stop();
    PatientListRecordset = db::Recordset();
    ReceivableRecordset = db::Recordset();
    for (ui::RecordsetModel *m : models_)
        m->setRecordset(db::Recordset());
    subModel_->setRecordset(db::Recordset());
    if (onUnload)
        onUnload();
}

// ---------------------------------------------------------------------------------------------
// Keys of the search boxes and lists

bool frmMedicare::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget && widget->window() == this) {
            close();
            return true;
        }
        for (int i = 0; i < 5; ++i) {
            if (watched != txtSearch[i])
                continue;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                searchCommand(ssTabMed->currentIndex());
                return true;
            }
            const QString text = key->text();
            if (text == QLatin1String("'")) {
                txtSearch[i]->insert(QStringLiteral(" "));
                return true;
            }
            if (!text.isEmpty() && text != text.toUpper() && !(key->modifiers() & Qt::ControlModifier)) {
                txtSearch[i]->insert(text.toUpper());
                return true;
            }
        }
    } else if (e->type() == QEvent::FocusIn) {
        for (int i = 0; i < 5; ++i)
            if (watched == flexMSHList[i] && i == ssTabMed->currentIndex())
                listFocus();
        if (watched == flexMSHSubList)
            subListFocus();
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------------
// Lists

int frmMedicare::optRegistration() const { return registrationCode(optPast->isChecked(), optCurrent->isChecked()); }

int frmMedicare::optSex(int index) const
{
    if (index < 0 || index > 2)
        return 0;
    return sexCode(optFemale[index]->isChecked(), optMale[index]->isChecked(), optAll[index]->isChecked());
}

int frmMedicare::optPatientType() const { return postedPatientTypeCode(optPT[PostedDirectFiler]->isChecked(), optPT[PostedOutPatient]->isChecked(), optPT[PostedInPatient]->isChecked()); }

ListFilters frmMedicare::currentFilters() const
{
    ListFilters f;
    for (int i = 0; i < 5; ++i)
        f.search[i] = txtSearch[i]->text();
    f.registration = optRegistration();
    for (int i = 0; i < 3; ++i)
        f.sex[i] = optSex(i);
    f.computedType = computedPatientTypeCode(optInOut[ComputedOutPatient]->isChecked(), optInOut[ComputedInPatient]->isChecked());
    f.computedToday = chkRecent->isChecked();
    f.typeText = cmbType->currentText();
    f.typeIndex = cmbType->currentIndex();
    f.postedType = optPatientType();
    f.withPayments = chkWithPayments->isChecked();
    return f;
}

void frmMedicare::LoadLists(int tab)
{
    if (tab < 0 || tab > 4)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sbPanel[StatusProgress]->setText(QStringLiteral("Loading List..."));
    QTableView *grid = flexMSHList[tab];
    ui::RecordsetModel *model = models_[tab];
    grid->setUpdatesEnabled(false);
    PatientListRecordset = db::Recordset();
    try {
        // The first page now, the rest as the list is scrolled; each row comes with its colour.
        model->setPager(std::make_unique<PatientListPager>(tab, currentFilters(), source_, conn()),
                        tab == TabPosted ? postedEmptyFormatString() : listFormatString(tab));
        PatientListRecordset = model->recordset();
    } catch (...) {
        // The rows of the previous filters do not stay up as if they answered these (the model
        // shows the empty list); the command's guard tells the clerk why and takes the hourglass
        // down.
        grid->setUpdatesEnabled(true);
        throw;
    }
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, false);
    if (!model->isEmptyList() && tab == TabComputed && model->columnCount() > 1)
        grid->setColumnHidden(kComputedFlagColumn, true);
    ui::fitColumnsToContents(grid);
    grid->setCurrentIndex(model->index(0, 0));
    grid->setUpdatesEnabled(true);
    if (tab == TabDischarge)
        LoadSubReceivableList(cell(grid, kDischargedHospNumColumn));
    shared::SetGridHighlight(grid, true, tab == TabDischarge ? paleBlue() : QApplication::palette().color(QPalette::ToolTipBase));
    sbPanel[StatusProgress]->clear();
    QApplication::restoreOverrideCursor();
}

void frmMedicare::LoadSubReceivableList(const QString &HospNum)
{
    flexMSHSubList->setUpdatesEnabled(false);
    ReceivableRecordset = db::Recordset();
    try {
        ReceivableRecordset = source_.confinements(HospNum);
    } catch (const db::Error &e) {
        sbPanel[StatusProgress]->setText(e.message());
    }
    if (ReceivableRecordset.RecordCount() < 1) {
        subModel_->setEmpty(confinementFormatString());
    } else {
        subModel_->setRecordset(ReceivableRecordset);
    }
    ui::fitColumnsToContents(flexMSHSubList);
    flexMSHSubList->setCurrentIndex(subModel_->index(0, 0));
    flexMSHSubList->setUpdatesEnabled(true);
    shared::SetGridHighlight(flexMSHSubList, true, QApplication::palette().color(QPalette::ToolTipBase));
}

void frmMedicare::paintRows(int tab, const QVector<QColor> &colours)
{
    if (!models_[tab]->isEmptyList())
        models_[tab]->setRowColours(colours);
}

void frmMedicare::CheckIfPapersComplete(int tab)
{
    if (tab != TabInPatient && tab != TabOutPatient)
        return;
    paintRows(tab, papersCompleteColours(models_[tab]->recordset(), claimColumn(tab), conn()));
}

void frmMedicare::Put_ColorDetails(int tab)
{
    if (tab != TabComputed && tab != TabPosted)
        return;
    paintRows(tab, claimStatusColours(models_[tab]->recordset(), tab, conn()));
    flexMSHList[tab]->setCurrentIndex(models_[tab]->index(0, flexMSHList[tab]->currentIndex().column() < 0 ? 0 : flexMSHList[tab]->currentIndex().column()));
}

void frmMedicare::refreshRowOf(const QString &claim)
{
    // What the entry windows saved shows at once: the row's colour, its columns and the commands
    // that depend on it (claim form 1 opens the automatic computation), on the same row.
    const int tab = ssTabMed->currentIndex();
    if (tab == TabDischarge) {
        const QModelIndex at = flexMSHSubList->currentIndex();
        LoadSubReceivableList(cell(flexMSHList[TabDischarge], kDischargedHospNumColumn));
        if (at.isValid() && at.row() < subModel_->rowCount())
            flexMSHSubList->setCurrentIndex(subModel_->index(at.row(), at.column()));
        refreshCommands(tab);
        return;
    }
    const QModelIndex at = flexMSHList[tab]->currentIndex();
    LoadLists(tab);
    QTableView *grid = flexMSHList[tab];
    ui::RecordsetModel *model = models_[tab];
    const int claimColumn = tab == TabInPatient || tab == TabPosted ? 4 : 1; // as GetIDNUM reads it
    int row = 0; // the first row when the claim left this list
    for (int r = 0; !claim.isEmpty() && r < model->rowCount(); ++r)
        if (model->cellText(r, claimColumn) == claim) {
            row = r;
            break;
        }
    grid->setCurrentIndex(model->index(row, at.isValid() ? at.column() : 0));
    refreshCommands(tab);
}

QString frmMedicare::cell(QTableView *grid, int column) const
{
    const auto *model = static_cast<ui::RecordsetModel *>(grid->model());
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    return model->cellText(row, column);
}

QString frmMedicare::GetIDNUM() const
{
    switch (ssTabMed->currentIndex()) {
    case TabInPatient: return cell(flexMSHList[TabInPatient], 4);
    case TabOutPatient: return cell(flexMSHList[TabOutPatient], 1);
    case TabDischarge: return cell(flexMSHSubList, kSubListClaimColumn);
    case TabComputed: return cell(flexMSHList[TabComputed], 1);
    case TabPosted: return cell(flexMSHList[TabPosted], 4);
    default: return {};
    }
}

void frmMedicare::setChecksFor(const QString &idNum)
{
    const bool any = !idNum.isEmpty();
    for (QCheckBox *b : {chkHemo, chkChemo, chkRT}) {
        b->setEnabled(any);
        // No claim selected (an empty list): nothing is ticked, rather than the last claim's flags.
        if (!any)
            b->setChecked(false);
    }
    if (!any)
        return;
    try {
        const TreatmentFlags f = readTreatmentFlags(conn(), idNum);
        if (f.found) {
            chkHemo->setChecked(f.hemodialysis);
            chkChemo->setChecked(f.chemo);
            chkRT->setChecked(f.radiotherapy);
        }
    } catch (const db::Error &e) {
        sbPanel[StatusProgress]->setText(e.message());
    }
}

void frmMedicare::listFocus()
{
    const int tab = ssTabMed->currentIndex();
    // On the discharged tab the claim is the confinement chosen in the sub-list.
    shared::session().SelectedIdNum = GetIDNUM().trimmed();
    setChecksFor(shared::session().SelectedIdNum);
    shared::SetGridHighlight(flexMSHList[tab], true, tab == TabDischarge ? paleBlue() : QApplication::palette().color(QPalette::ToolTipBase));
}

void frmMedicare::subListFocus()
{
    shared::SetGridHighlight(flexMSHSubList, true, QApplication::palette().color(QPalette::ToolTipBase));
    shared::session().SelectedIdNum = cell(flexMSHSubList, kSubListClaimColumn).trimmed();
    setChecksFor(shared::session().SelectedIdNum);
}

void frmMedicare::showAvailabilityForRow(const QString &idNum)
{
    bool hasForm1 = false;
    try {
        hasForm1 = !idNum.isEmpty() && shared::HasForm1(idNum);
    } catch (const db::Error &) {
    }
    const bool on = automaticComputationForRow(shared::session(), site_, hasForm1);
    tbButton[ToolAutomaticComputation]->setEnabled(on);
    items_.value(QStringLiteral("mnuAutomaticComputation"))->setEnabled(on);
}

void frmMedicare::listClicked()
{
    listFocus();
    const int tab = ssTabMed->currentIndex();
    QTableView *grid = flexMSHList[tab];
    if (tab == TabComputed) {
        cf3IdNum = cell(grid, 1).trimmed();
        cf3PatientName = cell(grid, 0).trimmed();
        cf3DCRDate = cell(grid, 3).trimmed();
        items_.value(QStringLiteral("mnuCF3NonMCP"))->setEnabled(true);
        items_.value(QStringLiteral("mnuCF3MCP"))->setEnabled(true);
    } else if (tab == TabInPatient || tab == TabOutPatient) {
        showAvailabilityForRow(cell(grid, claimColumn(tab)).trimmed());
    }
}

void frmMedicare::subListClicked()
{
    subListFocus();
    showAvailabilityForRow(cell(flexMSHSubList, kSubListClaimColumn).trimmed());
}

void frmMedicare::listDoubleClicked()
{
    const int tab = ssTabMed->currentIndex();
    if (tab == TabPosted && optPT[PostedDirectFiler]->isChecked()) {
        QTableView *grid = flexMSHList[TabPosted];
        const QString id = cell(grid, 4).trimmed();
        if (!id.isEmpty()
            && ui::Prompt::message(QStringLiteral("Are you sure you want to delete this record?"), QStringLiteral("Message"),
                                   ui::Prompt::Icon::Information, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No, this)
                   == ui::Prompt::Answer::Yes) {
            // The filing as the list shows it: one changed at another workstation since is not
            // deleted unseen, and the list is read again.
            const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
            try {
                deleteListedDirectFiling(conn(), id, listedFiling(*models_[TabPosted], row));
            } catch (const db::RowsChangedError &e) {
                ui::showRowsChanged(e, this);
            }
            searchCommand(TabPosted);
        }
    }
    listFocus();
    if (tab == TabInPatient || tab == TabOutPatient) {
        TargetCall call;
        call.target = QStringLiteral("frmPatientAccount");
        call.parent = this;
        call.set(QStringLiteral("HospNum"), GetSelectedHospNum());
        Targets::open(call);
    }
}

void frmMedicare::treatmentClicked(Treatment which, bool checked)
{
    writeTreatmentFlag(conn(), GetIDNUM().trimmed(), which, checked);
}

void frmMedicare::searchCommand(int index)
{
    LoadLists(ssTabMed->currentIndex());
    cmdSearch[index]->setEnabled(false);
}

bool frmMedicare::autoSearch() const { return items_.value(QStringLiteral("mnuAutoSearch"))->isChecked(); }

void frmMedicare::filterChanged(int searchIndex)
{
    if (autoSearch())
        LoadLists(ssTabMed->currentIndex());
    else
        cmdSearch[searchIndex]->setEnabled(true);
}

void frmMedicare::tabChanged(int tab)
{
    for (int i = 0; i < 5; ++i)
        frmMain[i]->setEnabled(i == tab);
    EnableDisableOptions(tab);
    if (autoSearch())
        LoadLists(tab);
    if (firstTabChange_)
        firstTabChange_ = false;
    else
        txtSearch[tab]->setFocus();
    for (QCheckBox *b : {chkChemo, chkHemo, chkRT})
        b->setChecked(false);
    refreshCommands(tab);
}

void frmMedicare::printCM()
{
    QTableView *grid = flexMSHList[TabComputed];
    const int last = models_[TabComputed]->columnCount() - 1;
    if (last < 0 || cell(grid, last) != QLatin1String("True"))
        return;
    TargetCall call;
    call.target = QStringLiteral("frmView3");
    call.parent = this;
    call.caption = QStringLiteral("Credit Memo");
    call.set(QStringLiteral("WhatReport"), 18).set(QStringLiteral("IdNum"), cell(grid, 1));
    Targets::open(call);
}

// ---------------------------------------------------------------------------------------------
// Readiness checks

bool frmMedicare::CheckAdmDate(const QString &IdNum) { return startup::CheckAdmDate(conn(), IdNum); }
QString frmMedicare::GetPTB(const QString &IdNum) { return startup::GetPTB(conn(), IdNum); }
bool frmMedicare::isTBDotsPatient(const QString &IdNum) { return startup::isTBDotsPatient(conn(), IdNum); }

QString frmMedicare::GetSelectedHospNum() { return selectedHospNum(conn(), shared::session().SelectedIdNum); }

// ---------------------------------------------------------------------------------------------
// Commands

void frmMedicare::EnableDisableOptions(int tab)
{
    const CommandAvailability a = availabilityForTab(tab, shared::session(), site_);
    auto set = [this](int button, const char *item, bool on) {
        if (button != ToolNone)
            tbButton[button]->setEnabled(on);
        if (item)
            items_.value(QString::fromLatin1(item))->setEnabled(on);
    };
    set(ToolDataEntry, "mnuMedicareDataEntry", a.dataEntry);
    set(ToolAutomaticComputation, "mnuAutomaticComputation", a.automaticComputation);
    set(ToolFeeUpdate, "mnuFeeAdjustment", a.feeAdjustment);
    set(ToolPaymentEntry, "mnuPaymentEntry", a.paymentEntry);
    set(ToolStatementOfAccounts, "mnuSOAComplete", a.soaComplete);
    set(ToolForm3And4, "mnuForm3", a.claimForm34);
    set(ToolClaimForm2, nullptr, a.claimForm2Button);
    set(ToolNone, "mnuMedicareClaim", a.claimForm2Menu);
    set(ToolTransmittalReport, "mnuTransmittalReport", a.transmittalReport);
}

void frmMedicare::toolbarButtonClick(int index)
{
    if (index < ToolManualPosting || index > ToolTransmittalReport || !tbButton[index]->isEnabled())
        return;
    switch (index) {
    case ToolDataEntry: runMenuCommand(QStringLiteral("mnuMedicareDataEntry")); break;
    case ToolAutomaticComputation: runMenuCommand(QStringLiteral("mnuAutomaticComputation")); break;
    case ToolPaymentEntry: runMenuCommand(QStringLiteral("mnuPaymentEntry")); break;
    case ToolStatementOfAccounts: runMenuCommand(QStringLiteral("PrintStatementOfAccounts")); break;
    case ToolForm3And4: runMenuCommand(QStringLiteral("mnuNewFormat")); break;
    case ToolClaimForm2: runMenuCommand(QStringLiteral("mnuPPFNew")); break;
    case ToolTransmittalReport: runMenuCommand(QStringLiteral("mnuTransmittalReport")); break;
    case ToolManualPosting: MainCommands::ManualPosting(commandHost()); break;
    default: break; // 2, 5, 6 and 8 do nothing (5 stays disabled)
    }
}

void frmMedicare::mnuACRFormat_Click() { runMenuCommand(QStringLiteral("mnuACRFormat")); }

Selection frmMedicare::selection() const
{
    Selection s;
    s.tab = ssTabMed->currentIndex();
    auto rowOf = [this](QTableView *grid, const ui::RecordsetModel *model, QStringList &cells, int &rows) {
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->cellText(row, c);
        rows = model->rowCount();
    };
    for (int i = 0; i < 5; ++i)
        rowOf(flexMSHList[i], models_[i], s.row[i], s.rows[i]);
    rowOf(flexMSHSubList, subModel_, s.row[ListConfinements], s.rows[ListConfinements]);
    s.inPatientOption = optInOut[ComputedInPatient]->isChecked();
    s.outPatientOption = optInOut[ComputedOutPatient]->isChecked();
    s.directFilerOption = optPT[PostedDirectFiler]->isChecked();
    return s;
}

void frmMedicare::setBusy(bool on)
{
    if (on && !busy_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!on && busy_ && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    busy_ = on;
}

CommandHost frmMedicare::commandHost()
{
    CommandHost host;
    host.parent = this;
    host.setStatus = [this](const QString &text) { sbPanel[StatusProgress]->setText(text); };
    host.setBusy = [this](bool on) { setBusy(on); };
    host.site = site_;
    return host;
}

void frmMedicare::applyListChange(const ListChange &change)
{
    if (change.action == ListChange::None || change.list < 0 || change.list > ListConfinements)
        return;
    ui::RecordsetModel *model = change.list == ListConfinements ? subModel_ : models_[change.list];
    QTableView *grid = change.list == ListConfinements ? flexMSHSubList : flexMSHList[change.list];
    if (change.action == ListChange::RemoveRow) {
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
        model->removeListRow(row);
        grid->setCurrentIndex(model->index(std::min(row, model->rowCount() - 1), 0));
    } else {
        model->clearList();
        grid->setCurrentIndex(model->index(0, 0));
    }
}

void frmMedicare::runMenuCommand(const QString &name)
{
    // Every command runs under the one guard: a database error is shown, the status text and
    // the pointer are put back (the statement clears its own work rows on the way out).
    const QObject *source = name == QLatin1String("PrintStatementOfAccounts") ? static_cast<QObject *>(tbButton[ToolStatementOfAccounts])
                                                                                : static_cast<QObject *>(items_.value(name));
    ui::guard(source ? ui::describeHandler(source) : name, [&] {
        if (const auto it = commands_.constFind(name); it != commands_.constEnd()) {
            it.value()();
            return;
        }
        if (name == QLatin1String("mnuRefresh")) {
            LoadLists(ssTabMed->currentIndex());
            return;
        }
        if (name == QLatin1String("mnuMedicareDataEntry")) {
            const QString claim = GetIDNUM();
            startup::DataEntryRouter::run({ssTabMed->currentIndex(), claim, optPT[PostedDirectFiler] && optPT[PostedDirectFiler]->isChecked()}, site_, this);
            refreshRowOf(claim);
            return;
        }
        if (name == QLatin1String("mnuAutoSearch")) {
            items_.value(name)->toggle();
            return;
        }
        if (name == QLatin1String("mnuLock")) {
            Lock(this);
            return;
        }
        // Exit closes the program as the close box does, with the same question.
        if (name == QLatin1String("mnuExit")) {
            close();
            return;
        }
        if (name == QLatin1String("mnuPrinterSetup")) {
            if (windows.printerSetup)
                windows.printerSetup();
            return;
        }
        ListChange change;
        const QString claim = selection().tabClaim();
        if (MainCommands::run(name, selection(), commandHost(), &change)) {
            applyListChange(change);
            // Windows that store into the listed claims (a return, a batch of receipts): the
            // list again, on the same claim's row.
            if (name == QLatin1String("mnuRTHClaims") || name == QLatin1String("mnuPHICBatchReceived"))
                refreshRowOf(claim);
            else if (change.action != ListChange::None)
                refreshCommands(ssTabMed->currentIndex());
            return;
        }
        const MainMenuItem *m = findMainMenuItem(name);
        if (!m || m->noCommand)
            return;
        notAvailable(mainMenuPath(name));
    }, this);
    setBusy(false);
}

void frmMedicare::OpenUsers() { MainCommands::OpenUsers(commandHost()); }

void frmMedicare::notAvailable(const QString &item) { Targets::sayNotAvailable(item, this); }

bool frmMedicare::isMenuItemVisible(const QString &name) const
{
    QAction *a = items_.value(name);
    return a && a->isVisible();
}

// ---------------------------------------------------------------------------------------------
// Notices

bool frmMedicare::notificationShown() const { return btnNotificationAction_->isVisible(); }
bool frmMedicare::rthShown() const { return btnRTHAction_->isVisible(); }

void frmMedicare::CheckElapsedClaims()
{
    try {
        db::Connection &c = conn();
        const bool any = anyNearlyElapsedClaim(c);
        btnNotificationAction_->setVisible(any);
        if (any)
            timerImg->start();
        else
            timerImg->stop();
        shared::LoadServerDate(c);
    } catch (const db::Error &e) {
        sbPanel[StatusProgress]->setText(QStringLiteral("Nearly elapsed claims not checked: %1").arg(e.message()));
    }
}

void frmMedicare::CheckRTHClaims()
{
    try {
        const bool any = conn().call(QStringLiteral("Medicare..Medic_CheckRTHClaims")).RecordCount() > 0;
        btnRTHAction_->setVisible(any);
        if (any)
            TimerImg2->start();
        else
            TimerImg2->stop();
    } catch (const db::Error &e) {
        // The timer goes on; the next tick tries again.
        sbPanel[StatusProgress]->setText(QStringLiteral("Returned claims not checked: %1").arg(e.message()));
    }
}

} // namespace startup
