#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/PackageGrid.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/rates/LateSubmission.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/entry/ClinicalDialogs.h"
#include "claims/entry/DoctorDialogs.h"
#include "platform/ui/ScreenFit.h"
#include "shared/lookups/PatientLookups.h"

#include "platform/db/Connection.h"
#include "platform/suite/RvsLibrary.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridColumns.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/TypedInput.h"
#include "reports/viewer/frmView.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/frmRVS.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace claims::computation {

namespace {
template <typename T>
T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}
// The days the days box holds (its validator lets only digits in; a blank box is 0 days).
int daysIn(const QLineEdit *box) { return int(ui::readCount(box->text(), QStringLiteral("Days")).value.value_or(0)); }
// The claim's late-filing mark through the program's one late-submission object.
class ProgramLateSubmission : public LateSubmissionCalls {
public:
    bool ComputationInBilling(const QString &claim) override { return rates::LateSubmissionCheck().ComputationInBilling(claim); }
    bool LateSubmission(const QString &claim) override { return rates::LateSubmissionCheck().isLate(claim); }
    void UpdateLateSubmission(const QString &claim, bool late) override { rates::LateSubmissionCheck().UpdateLateSubmission(claim, late); }
};
ProgramLateSubmission &programLateSubmission()
{
    static ProgramLateSubmission instance;
    return instance;
}

// A frameless scroll area that asks for its content's whole size (and, while the screen is too
// short for the content, the width of the bar it then scrolls with): the window opens showing every
// control, within the screen, and scrolls only what the screen cannot hold.
class ContentScrollArea : public QScrollArea {
public:
    explicit ContentScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        if (scrolls())
            hint.rwidth() += verticalScrollBar()->sizeHint().width();
        return hint;
    }
    // Whether the content is taller than the area: its bar shows, or, while the window is laid
    // out at the size it opens with (`measuring`), will show.
    bool scrolls() const
    {
        if (measuring)
            return widget() && widget()->minimumSizeHint().height() > height();
        return verticalScrollBar()->isVisible();
    }
    bool measuring = false;
};

// Whether the HBPS button froze the layout, per window kind, for the run of the program.
bool &hbpsFlag(PatientKind kind)
{
    static bool flags[2] = {false, false};
    return flags[kind == PatientKind::InPatient ? 0 : 1];
}

QString employeeCode()
{
    suite::UserAccount *u = suite::ActiveUser();
    return u ? u->EmployeeCode() : QString();
}
} // namespace

// The doctors frame's host: the open claim's logic, whose fee values the window shows. Before a
// claim is open it answers neutral values.
class ComputationWindow::FeeAdapter : public FeeHost {
public:
    explicit FeeAdapter(ComputationWindow &w) : w_(w) {}
    FeeHost *host() const { return w_.logic_ ? &w_.logic_->feeHost() : nullptr; }
    QString IdNum() const override { return host() ? host()->IdNum() : w_.idNum_; }
    PatientKind patientKind() const override { return w_.kind_; }
    const ComputationSiteRules &site() const override { return w_.site_; }
    Money totalCaseRatePF() const override { return host() ? host()->totalCaseRatePF() : Money(); }
    QString FirstICDRVS() const override { return host() ? host()->FirstICDRVS() : QString(); }
    QString SecondICDRVS() const override { return host() ? host()->SecondICDRVS() : QString(); }
    int confinementDays() const override { return host() ? host()->confinementDays() : 0; }
    void setTotalActualPF(Money total) override
    {
        if (host())
            host()->setTotalActualPF(total);
    }
    Money pfPackage() const override { return host() ? host()->pfPackage() : Money(); }
    void setPFpackage(Money total) override
    {
        if (host())
            host()->setPFpackage(total);
    }
    void setSaveEnabled(bool enabled) override
    {
        if (host())
            host()->setSaveEnabled(enabled);
        if (w_.cmdSave)
            w_.cmdSave->setEnabled(enabled);
    }

private:
    ComputationWindow &w_;
};

// The dialogs the window opens itself: the three slashing screens, over the open claim's
// computation. The manual allocation stays the seam's.
class ComputationWindow::ScreenDialogs : public ComputationDialogs {
public:
    explicit ScreenDialogs(ComputationWindow &w) : w_(w) {}
    bool slashingAvailable(const QString &) const override { return db::defaultConnection() != nullptr; }
    SlashingResult showSlashing(const SlashingRequest &r) override
    {
        using claims::slashing::Profile;
        const Profile profile = r.form == QLatin1String("frmSlashingNew")   ? Profile::Department
                                : r.form == QLatin1String("frmNewSlashing") ? Profile::LateCharges
                                                                            : Profile::Base;
        claims::slashing::SlashingScreen screen(profile, *db::defaultConnection(), claims::slashing::programEnvironment(&w_), &w_);
        claims::slashing::SlashingLogic &l = screen.logic();
        l.IdNum = r.IdNum;
        l.CaseType = r.CaseType;
        l.MedType = r.MedType;
        l.PatientType = r.PatientType;
        l.NewCircularPatient = r.NewCircularPatient;
        if (profile == Profile::Department) {
            l.Department = r.Department;
            l.Refreshed = r.Refreshed;
        }
        l.setHost(r.host);
        if (w_.showSlashingScreen)
            w_.showSlashingScreen(screen);
        else
            screen.exec();
        return {screen.ViewingOnly()};
    }
    // The manual allocation dialog, modal over the window.
    bool manualAvailable() const override { return db::defaultConnection() != nullptr; }
    void showManual(const ManualRequest &request) override { dialogs::showManualComputation(request, &w_); }

private:
    ComputationWindow &w_;
};

ComputationWindow::ComputationWindow(const ComputationProfile &profile, const ComputationSiteRules &site, QWidget *parent)
    : QDialog(parent), profile_(profile), kind_(profile.kind), site_(site), feeAdapter_(std::make_unique<FeeAdapter>(*this)), screenDialogs_(std::make_unique<ScreenDialogs>(*this))
{
    setObjectName(profile.windowName);
    setWindowTitle(profile.caption);
    // The window asks its own exit question; after a save, over what was typed since.
    typed_ = new ui::TypedWork(this, QStringLiteral("the computation"), {}, false);
    showReport_ = [this](const reports::ReportRequest &r) {
        reports::frmView view(this);
        static_cast<reports::ReportRequest &>(view) = r;
        view.exec();
    };
    // The case-rate picker, modal over this window; it writes the chosen package back through
    // the window's logic (its case-rate host).
    picker_ = [this](int index, CaseRateHost &host) -> std::optional<QString> {
        dialogs::frmLookUp picker(this);
        picker.logic.strCase = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
        picker.logic.strPatType = profile_.patientType;
        picker.logic.IdNum = host.headerIdNum();
        picker.logic.setHost(&host);
        picker.logic.terms = {logic_->site().isAllowCaseRateTerms, logic_->site().AllowCaseRateTermsImplementationDate};
        picker.exec();
        return picker.logic.ICDRVSCode;
    };
    showDistribution = [this](const QString &idNum) {
        if (db::Connection *c = db::defaultConnection()) {
            dialogs::frmPHICAmountNew d(*c, logic_->site(), dialogs::DistributionProfile::Current, this);
            d.setIdNum(idNum);
            if (logic_)
                d.logic.shareOpenedClaim(&logic_->openedClaim()); // its save is this window's, not another's
            d.exec();
        }
    };
    showDialog = [](QDialog &d) { d.exec(); };
    pickRVS = [this]() -> std::optional<std::pair<QString, double>> {
        // Stays admitted before April 2009 take their code from the relative value library's
        // own search (the older scale); a stay without an admission date counts as earlier.
        if (profile_.era == shared::RatesEra::Pre2009 && logic_ && !(logic_->admissionDate().date() >= QDate(2009, 4, 1))) {
            suite::RvsLibrary library;
            library.setConnection(db::defaultConnection());
            if (!library.PickRvs({}, this))
                return std::nullopt;
            return std::make_pair(library.RvsCode(), library.Ruv());
        }
        frmRVS d(this);
        d.exec();
        if (!d.TheresSelection)
            return std::nullopt;
        return std::make_pair(d.RVSCode, d.RVSPoints);
    };
    build();
    ui::loadOnShow(this, {}, [this] { return loaded_; }, [this] { load(); });
}

ComputationWindow::~ComputationWindow() = default;

void ComputationWindow::setDialogs(ComputationDialogs *dialogs)
{
    dialogs_ = dialogs;
    if (logic_)
        logic_->setDialogs(dialogs ? dialogs : screenDialogs_.get());
}

void ComputationWindow::setCaseRatePicker(CaseRatePickerCall picker)
{
    picker_ = std::move(picker);
    if (logic_)
        logic_->setCaseRatePicker(picker_);
}

void ComputationWindow::build()
{
    const bool in = kind_ == PatientKind::InPatient;
    // Two columns under the tool buttons: the claim and its computation on the left, the
    // doctors' fees and the commands on the right, so that the window fits a laptop screen.
    // The window grows to show the columns whole, wider or taller as their contents and the
    // frames the clerk opened ask (growToContent); they scroll only past the screen's room.
    auto *outer = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    outer->addLayout(tools);
    body_ = new QWidget(this);
    auto *columns = new QHBoxLayout(body_);
    columns->setContentsMargins(0, 0, 0, 0);
    scroll_ = named(new ContentScrollArea(this), QStringLiteral("scrColumns"));
    scroll_->setWidget(body_);
    outer->addWidget(scroll_, 1);
    body_->installEventFilter(this);
    auto *root = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(root, 3);
    columns->addLayout(right, 2);

    auto *frame1 = named(new QGroupBox(QStringLiteral("&Patient Information"), this), QStringLiteral("Frame1"));
    auto *header = new QGridLayout(frame1);
    const bool later = profile_.sections.laterControls;
    const bool caseRateTools = profile_.sections.caseRateTools;
    const QStringList captions = in ? QStringList{QStringLiteral("Name"), QStringLiteral("Adm. Date"), QStringLiteral("Disch. Date"), QStringLiteral("Adm. #"),
                                                  QStringLiteral("Account #"), QStringLiteral("Age")}
                                    : QStringList{QStringLiteral("Name"), QStringLiteral("Account #"), QStringLiteral("Adm. #"), QStringLiteral("Registered"),
                                                  QStringLiteral("Age")};
    for (int i = 0; i < captions.size(); ++i) {
        lblPatInfo[i] = named(new QLabel(frame1), QStringLiteral("lblPatInfo_%1").arg(i));
        auto *caption = new QLabel(captions[i], frame1);
        header->addWidget(caption, i / 3, (i % 3) * 2);
        header->addWidget(lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
        if (i == captions.size() - 1 && !later)
            laterOnly_ << caption << lblPatInfo[i]; // the age
    }
    txtConsumed = named(new QLineEdit(frame1), QStringLiteral("txtConsumed"));
    txtAvailable = named(new QLineEdit(frame1), QStringLiteral("txtAvailable"));
    txtConsumed->setReadOnly(true);
    txtAvailable->setReadOnly(true);
    auto *consumedCaption = new QLabel(QStringLiteral("Days Consumed : "), frame1);
    auto *availableCaption = new QLabel(QStringLiteral("Days Available : "), frame1);
    header->addWidget(consumedCaption, 2, 0);
    header->addWidget(txtConsumed, 2, 1);
    header->addWidget(availableCaption, 2, 2);
    header->addWidget(txtAvailable, 2, 3);
    if (!caseRateTools)
        laterOnly_ << consumedCaption << txtConsumed << availableCaption << txtAvailable;
    if (in) {
        txtDays = named(new QLineEdit(QStringLiteral("1"), frame1), QStringLiteral("txtDays"));
        txtDays->setValidator(new ui::DigitKeys(QStringLiteral("[0-9]{0,3}"), txtDays));
        // Room for the days, not the header's whole column.
        txtDays->setMaximumWidth(txtDays->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        header->addWidget(new QLabel(QStringLiteral("Confinement"), frame1), 2, 4);
        // The days box with its up-down arrows (one day more or less, never below 1).
        auto *days = new QHBoxLayout;
        days->setSpacing(0);
        days->addWidget(txtDays);
        for (int step : {1, -1}) {
            auto *arrow = named(new QToolButton(frame1), step > 0 ? QStringLiteral("UpDown_Up") : QStringLiteral("UpDown_Down"));
            arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
            days->addWidget(arrow);
            ui::connect(arrow, &QToolButton::clicked, this, [this, step] {
                // Down only from 2 days on; up without a limit.
                const int days = daysIn(txtDays);
                if (step < 0 && days < 2)
                    return;
                const int next = days + step;
                txtDays->setText(QString::number(next));
                if (logic_ && !filling_) {
                    logic_->setDays(next);
                    showState();
                }
            });
        }
        header->addLayout(days, 2, 5);
    }
    root->addWidget(frame1);

    // Case type, membership type, options.
    auto *options = new QHBoxLayout;
    fraCompute0 = named(new QGroupBox(in ? QStringLiteral("Case Type") : QStringLiteral("Case &Type"), this), QStringLiteral("fraCompute_0"));
    auto *ct = new QHBoxLayout(fraCompute0);
    optOrdinary = named(new QRadioButton(QStringLiteral("A"), fraCompute0), QStringLiteral("optOrdinary"));
    optIntensive = named(new QRadioButton(QStringLiteral("B"), fraCompute0), QStringLiteral("optIntensive"));
    optCatastrophic = named(new QRadioButton(QStringLiteral("C"), fraCompute0), QStringLiteral("optCatastrophic"));
    optD = named(new QRadioButton(QStringLiteral("D"), fraCompute0), QStringLiteral("optD"));
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        ct->addWidget(o);
    options->addWidget(fraCompute0);
    auto *typeBox = named(new QGroupBox(QStringLiteral("Ty&pe"), this), QStringLiteral("fraCompute_2"));
    cmbType = named(new QComboBox(typeBox), QStringLiteral("cmbType"));
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setPlaceholderText(QStringLiteral("NON-PHIC"));
    (new QHBoxLayout(typeBox))->addWidget(cmbType);
    options->addWidget(typeBox);
    auto *frame4 = named(new QGroupBox(QStringLiteral("Hosp Claim"), this), QStringLiteral("Frame4"));
    auto *ptb = new QHBoxLayout(frame4);
    optPTB[0] = named(new QRadioButton(QStringLiteral("No"), frame4), QStringLiteral("optPTB_0"));
    optPTB[1] = named(new QRadioButton(QStringLiteral("Yes"), frame4), QStringLiteral("optPTB_1"));
    ptb->addWidget(optPTB[1]);
    ptb->addWidget(optPTB[0]);
    options->addWidget(frame4);
    auto *cataract = named(new QGroupBox(QStringLiteral("Cataract "), this), QStringLiteral("fraCompute_3"));
    auto *cat = new QHBoxLayout(cataract);
    optCataract[0] = named(new QRadioButton(QStringLiteral("Yes"), cataract), QStringLiteral("optCataract_0"));
    optCataract[1] = named(new QRadioButton(QStringLiteral("No"), cataract), QStringLiteral("optCataract_1"));
    cat->addWidget(optCataract[0]);
    cat->addWidget(optCataract[1]);
    options->addWidget(cataract);
    if (in && !later)
        laterOnly_ << cataract; // the oldest in-patient window asks no cataract question
    // Operation size (in-patient) and processing, shown at QELT, on a row of their own.
    auto *extras = new QHBoxLayout;
    if (profile_.sections.operationSize) {
        fraOperation = named(new QGroupBox(QStringLiteral("Operation"), this), QStringLiteral("fraOperation"));
        auto *op = new QHBoxLayout(fraOperation);
        optMinor = named(new QRadioButton(QStringLiteral("Minor"), fraOperation), QStringLiteral("optMinor"));
        optMedium = named(new QRadioButton(QStringLiteral("Medium"), fraOperation), QStringLiteral("optMedium"));
        optMajor = named(new QRadioButton(QStringLiteral("Major"), fraOperation), QStringLiteral("optMajor"));
        for (QRadioButton *o : {optMinor, optMedium, optMajor})
            op->addWidget(o);
        extras->addWidget(fraOperation);
    }
    fraProcessing = named(new QGroupBox(QStringLiteral("Processing"), this), in ? QStringLiteral("Frame5") : QStringLiteral("Frame6"));
    auto *pr = new QHBoxLayout(fraProcessing);
    optFP = named(new QRadioButton(QStringLiteral("&FP"), fraProcessing), QStringLiteral("optFP"));
    optMR = named(new QRadioButton(QStringLiteral("&MR"), fraProcessing), QStringLiteral("optMR"));
    pr->addWidget(optFP);
    pr->addWidget(optMR);
    extras->addWidget(fraProcessing);
    extras->addStretch(1);
    root->addLayout(options);
    root->addLayout(extras);

    // Case rates.
    if (profile_.sections.caseRates) {
        auto *rates = named(new QGroupBox(QStringLiteral("Case Rate"), this), QStringLiteral("fraCompute_5"));
        auto *rg = new QGridLayout(rates);
        const char *rateCaptions[] = {"First : ", "Second : "};
        for (int i = 0; i < 2; ++i) {
            lblCaseRates[i] = named(new QLabel(QStringLiteral("NONE"), rates), QStringLiteral("lblCaseRates_%1").arg(i));
            cmdLookPackage[i] = named(new QPushButton(QStringLiteral("..."), rates), QStringLiteral("cmdLookPackage_%1").arg(i));
            rg->addWidget(new QLabel(QString::fromLatin1(rateCaptions[i]), rates), i, 0);
            rg->addWidget(lblCaseRates[i], i, 1);
            rg->addWidget(cmdLookPackage[i], i, 3);
        }
        lblCR1Code = named(new QLabel(rates), QStringLiteral("lblCR1Code"));
        lblCR2Code = named(new QLabel(rates), QStringLiteral("lblCR2Code"));
        rg->addWidget(lblCR1Code, 0, 2);
        rg->addWidget(lblCR2Code, 1, 2);
        rg->setColumnStretch(1, 1);
        root->addWidget(rates);
        fraDescription = named(new QGroupBox(this), QStringLiteral("fraDescription"));
        auto *dl = new QHBoxLayout(fraDescription);
        lblDescription = named(new QLabel(fraDescription), QStringLiteral("lblDescription"));
        lblDescription->setWordWrap(true);
        cmdHide = named(new QPushButton(QStringLiteral("close"), fraDescription), QStringLiteral("cmdHide"));
        dl->addWidget(lblDescription, 1);
        dl->addWidget(cmdHide, 0, Qt::AlignTop);
        fraDescription->hide();
        root->addWidget(fraDescription);
        for (QLabel *name : lblCaseRates) {
            name->setCursor(Qt::PointingHandCursor);
            name->installEventFilter(this);
        }
    }

    // The package list of the older eras.
    if (profile_.sections.packageList) {
        auto *packages = named(new QGroupBox(QStringLiteral("Package"), this), QStringLiteral("fraCompute_3"));
        auto *pg = new QHBoxLayout(packages);
        cmbPackage = named(new QComboBox(packages), QStringLiteral("cmbPackage"));
        cmbPackage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cmbPackage->setMinimumContentsLength(24);
        lblCaseRates[0] = named(new QLabel(QStringLiteral("Case Rate"), packages), QStringLiteral("lblCaseRates"));
        lblZBenefits = named(new QLabel(QStringLiteral("Z-Benefit"), packages), QStringLiteral("lblZBenefits"));
        pg->addWidget(cmbPackage, 1);
        pg->addWidget(lblCaseRates[0]);
        pg->addWidget(lblZBenefits);
        root->addWidget(packages);
    }

    // Notices: a strip with its message and the button that shows the details, hidden at first.
    auto notice = [this](const char *name, const char *labelName, const char *text, const char *color, const char *buttonName, const char *caption,
                         QPushButton *&button) {
        auto *strip = named(new QFrame(this), QString::fromLatin1(name));
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(row->contentsMargins().left(), 0, row->contentsMargins().right(), 0);
        auto *label = named(new QLabel(QString::fromLatin1(text), strip), QString::fromLatin1(labelName));
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(color)));
        row->addWidget(label);
        button = named(new QPushButton(QString::fromLatin1(caption), strip), QString::fromLatin1(buttonName));
        row->addWidget(button);
        strip->hide();
        return strip;
    };
    Picture1 = notice("Picture1", "Label2", "This patient has previous confinement w/in 90 days", "red", "cmdDetails1", "Details", cmdDetails1);
    Picture2 = notice("Picture2", "Label6", "This patient has previous confinement in other hospital", "navy", "cmdlist", "List", cmdlist);
    root->addWidget(Picture1);
    root->addWidget(Picture2);
    // The benefits list: the patient's earlier confinements, shown from Confinement History (the
    // 2009 windows' Details), under the commands where the right column has room for it.
    fraBenefitsLeft = named(new QGroupBox(QStringLiteral("Benefits List"), this), QStringLiteral("fraBenefitsLeft"));
    auto *bl = new QHBoxLayout(fraBenefitsLeft);
    grdBenefits = named(new ui::EntryGrid(fraBenefitsLeft), QStringLiteral("grdBenefits"));
    grdBenefits->SetReadOnly(true);
    grdBenefits->setRows(1);
    ui::fitHeightToRows(grdBenefits, 4);
    ui::fitWidthToColumns(grdBenefits);
    bl->addWidget(grdBenefits, 1);
    auto *benefitsExit = named(new QPushButton(QStringLiteral("x"), fraBenefitsLeft), QStringLiteral("cmdBenefitsExit"));
    benefitsExit->setMaximumWidth(benefitsExit->fontMetrics().horizontalAdvance(QStringLiteral("xx")) + 16);
    bl->addWidget(benefitsExit, 0, Qt::AlignTop);
    fraBenefitsLeft->hide();
    ui::connect(benefitsExit, &QPushButton::clicked, this, [this] { showBenefitsList(false); });

    // Computation.
    auto *frame2 = named(new QGroupBox(QStringLiteral("&Computation"), this), QStringLiteral("Frame2"));
    auto *cg = new QVBoxLayout(frame2);
    geCompute = named(new ui::EntryGrid(frame2), QStringLiteral("geCompute"));
    QStringList labels;
    for (Category c : profile_.rows)
        labels << categoryLabel(c);
    geCompute->setCols(in ? 8 : 5);
    geCompute->setRows(labels.size() + 2);
    geCompute->setFormatString(in ? QStringLiteral("<Category |>Actual HB |>PhilHealth |>Patient |>Actual |>Refund")
                                  : QStringLiteral("<Category |>Actual HB |>PhilHealth |>Patient |>Actual"));
    for (int r = 0; r < labels.size(); ++r)
        geCompute->setTextMatrix(r + 1, 0, labels[r]);
    geCompute->setTextMatrix(labels.size() + 1, 0, QStringLiteral("TOTAL:"));
    geCompute->SetColumnLocked(1, true);
    geCompute->SetColumnLocked(4, true);
    geCompute->SetRowLocked(labels.size() + 1, true);
    for (int c = 1; c <= 4; ++c) {
        geCompute->SetColumnType(c, ui::GridModel::Amount);
        geCompute->SetColumnNonNegative(c, true); // no charge or share is negative
    }
    for (int c = 2; c <= (in ? 5 : 4); ++c)
        geCompute->SetColumnMaxLength(c, 12);
    // The refund column: nothing computes, stores or prints it, so nothing may be typed there.
    if (in) {
        geCompute->SetColumnType(5, ui::GridModel::Amount);
        geCompute->SetColumnLocked(5, true);
    }
    geCompute->setColWidth(0, 1800);
    // The oldest windows have no refund column.
    for (int c = later ? 6 : 5; c < geCompute->Cols(); ++c)
        geCompute->setColumnHidden(c, true);
    geCompute->setScrollBars(0);
    geCompute->installEventFilter(this);
    ui::fitHeightToRows(geCompute, labels.size() + 1);
    ui::fitWidthToColumns(geCompute);
    cg->addWidget(geCompute);
    if (profile_.sections.caseRates) {
        geCaseRate = named(new ui::EntryGrid(frame2), QStringLiteral("geCaseRate"));
        geCaseRate->setCols(4);
        geCaseRate->setRows(4);
        geCaseRate->setFormatString(QStringLiteral("<Category |>Actual HB |>ICD/RVS |>HCI Benefits "));
        geCaseRate->setTextMatrix(1, 0, QStringLiteral("First Case Rate"));
        geCaseRate->setTextMatrix(2, 0, QStringLiteral("Second Case Rate"));
        geCaseRate->setTextMatrix(3, 0, QStringLiteral("TOTAL:"));
        geCaseRate->setColWidth(0, 2000);
        for (int c = 0; c < 4; ++c) {
            geCaseRate->SetColumnLocked(c, true);
            if (c > 0)
                geCaseRate->setColWidth(c, 1300);
        }
        geCaseRate->setScrollBars(0);
        ui::widenColumnsToContents(geCaseRate);
        ui::fitHeightToRows(geCaseRate, 3);
        // The case rates' amount beside their grid, at its foot.
        auto *caseRateRow = new QHBoxLayout;
        caseRateRow->addWidget(geCaseRate, 1);
        lblPackageAmount = named(new QLabel(QStringLiteral("0.00"), frame2), QStringLiteral("lblPackageAmount"));
        caseRateRow->addWidget(lblPackageAmount, 0, Qt::AlignBottom);
        cg->addLayout(caseRateRow);
    }
    if (profile_.sections.splitGrid) {
        geCompute_Package = named(new ui::EntryGrid(frame2), QStringLiteral("geCompute_Package"));
        InitPackageGrid(*geCompute_Package, true);
        // The columns past the patient's share hold nothing and have no heading.
        for (int c = kPackagePatient + 1; c < geCompute_Package->Cols(); ++c)
            geCompute_Package->setColumnHidden(c, true);
        geCompute_Package->setScrollBars(0);
        ui::widenColumnsToContents(geCompute_Package);
        ui::fitWidthToColumns(geCompute_Package);
        ui::fitHeightToRows(geCompute_Package, 5);
        geCompute_Package->hide();
        cg->addWidget(geCompute_Package);
    }
    root->addWidget(frame2);

    // Doctors' professional fee: the doctors grid with its relative-value labels, and the case
    // rates' fee parts.
    fraDoctors = new fees::DoctorsFeeFrame(*feeAdapter_, profile_.doctors, this);
    right->addWidget(fraDoctors);
    ui::fitHeightToRows(fraDoctors->geDoctor, 8);
    lblRVS = fraDoctors->lblRVS;
    lblRUV = fraDoctors->lblRUV;
    if (profile_.sections.caseRates) {
        auto *frame3 = named(new QFrame(this), QStringLiteral("Frame3"));
        auto *fg = new QHBoxLayout(frame3);
        fg->setContentsMargins(0, 0, 0, 0);
        lblfirstPF = named(new QLabel(QStringLiteral("0.00"), frame3), QStringLiteral("lblfirstPF"));
        lblSecondPF = named(new QLabel(QStringLiteral("0.00"), frame3), QStringLiteral("lblSecondPF"));
        lblPF = named(new QLabel(QStringLiteral("0.00"), frame3), QStringLiteral("lblPF"));
        fg->addWidget(new QLabel(QStringLiteral("1st"), frame3));
        fg->addWidget(lblfirstPF);
        fg->addWidget(new QLabel(QStringLiteral("2nd"), frame3));
        fg->addWidget(lblSecondPF);
        fg->addWidget(new QLabel(QStringLiteral("Total"), frame3));
        fg->addWidget(lblPF);
        right->addWidget(frame3);
    }

    // Check boxes and commands.
    auto *checks = new QHBoxLayout;
    chkLate = named(new QCheckBox(QStringLiteral("&Late Submission"), this), QStringLiteral("chkLate"));
    chkRecompute = named(new QCheckBox(in ? (later ? QStringLiteral("&Refresh") : QStringLiteral("&Refresh Slashed Item")) : QStringLiteral("&Recompute"), this),
                         QStringLiteral("chkRecompute"));
    chkMaximize = named(new QCheckBox(QStringLiteral("Maximize"), this), QStringLiteral("chkMaximize"));
    for (QWidget *w : std::initializer_list<QWidget *>{chkLate, chkRecompute, chkMaximize})
        checks->addWidget(w);
    auto *memo = new QHBoxLayout;
    if (profile_.sections.creditMemo) {
        chkCM = named(new QCheckBox(QStringLiteral("Credit Memo"), this), QStringLiteral("chkCM"));
        txtCM = named(new QLineEdit(this), QStringLiteral("txtCM"));
        memo->addWidget(chkCM);
        memo->addWidget(txtCM);
    }
    if (in) {
        chkPackage = named(new QCheckBox(QStringLiteral("&Package"), this), QStringLiteral("chkPackage"));
        checks->addWidget(chkPackage);
    }
    right->addLayout(checks);
    right->addLayout(memo);
    auto *row1 = new QHBoxLayout;
    auto *row2 = new QHBoxLayout;
    auto *row3 = new QHBoxLayout;
    cmdRecompute = named(new QPushButton(QStringLiteral("&Recompute"), this), QStringLiteral("cmdRecompute"));
    cmdSlashing = named(new QPushButton(QStringLiteral("Slashing"), this), QStringLiteral("cmdSlashing"));
    cmdManual = named(new QPushButton(QStringLiteral("Manual &Allocation"), this), QStringLiteral("cmdManual"));
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdCancel = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdCancel"));
    cmdDistribute = named(new QPushButton(QStringLiteral("&Distribute"), this), QStringLiteral("cmdDistribute"));
    cmdTentative = named(new QPushButton(profile_.tentativePart34 ? QStringLiteral("&Tentative Part 3 and 4") : QStringLiteral("CF2 - Back Portion"), this),
                         QStringLiteral("cmdTentative"));
    cmdPrint34 = named(new QPushButton(QStringLiteral("&Part 3 and 4"), this), QStringLiteral("cmdPrint34"));
    cmdCharges = named(new QPushButton(QStringLiteral("Print &Charges"), this), QStringLiteral("cmdCharges"));
    cmdMedItems = named(new QPushButton(caseRateTools ? QStringLiteral("&Philhealth Items") : QStringLiteral("&Medicare Items"), this), QStringLiteral("cmdMedItems"));
    cmdCalc = named(new QPushButton(QStringLiteral("Calculator"), this), QStringLiteral("cmdCalc"));
    cmdHBPS = named(new QPushButton(QStringLiteral("HBPS"), this), QStringLiteral("cmdHBPS"));
    cmdHBPS->hide();
    for (QPushButton *b : {cmdRecompute, cmdSlashing, cmdHBPS, cmdManual, cmdSave, cmdCancel})
        row1->addWidget(b);
    for (QPushButton *b : {cmdDistribute, cmdTentative, cmdPrint34, cmdCharges})
        row2->addWidget(b);
    row3->addWidget(cmdCalc);
    if (profile_.sections.splitGrid) {
        cmdsplit = named(new QPushButton(QStringLiteral("split caserate"), this), QStringLiteral("cmdsplit"));
        row3->addWidget(cmdsplit);
    }
    cmdRUV = named(new QPushButton(QStringLiteral("&RVS"), this), QStringLiteral("cmdRUV"));
    row3->addWidget(cmdRUV);
    cmdDetails = named(new QPushButton(QStringLiteral("Confinement History"), this), QStringLiteral("cmdDetails"));
    cmdDx = named(new QPushButton(QStringLiteral("IC&D"), this), QStringLiteral("cmdDx"));
    cmdOP = named(new QPushButton(QStringLiteral("IC&P"), this), QStringLiteral("cmdOP"));
    for (QPushButton *b : {cmdMedItems, cmdDx, cmdOP, cmdDetails})
        tools->addWidget(b);
    if (in) {
        cmdMD = named(new QPushButton(QStringLiteral("MD"), this), QStringLiteral("cmdMD"));
        tools->addWidget(cmdMD);
    }
    tools->addStretch(1);
    right->addLayout(row1);
    right->addLayout(row2);
    right->addLayout(row3);
    // The HBPS panel: the ward's medical fees; the HBPS button brings it into view.
    fraHBPS = named(new QGroupBox(QStringLiteral("HBPS"), this), in ? QStringLiteral("Frame6") : QStringLiteral("Frame8"));
    txtHBPS = named(new QLineEdit(fraHBPS), QStringLiteral("txtHBPS"));
    (new QHBoxLayout(fraHBPS))->addWidget(txtHBPS);
    fraHBPS->hide();
    right->addWidget(fraHBPS);
    right->addWidget(fraBenefitsLeft);
    if (!caseRateTools) {
        laterOnly_ << cmdHBPS << fraHBPS << cmdDetails;
        if (in)
            laterOnly_ << cmdMD;
    }
    if (!later) {
        laterOnly_ << fraProcessing << cmdManual;
        if (in)
            laterOnly_ << cmdRecompute;
    }
    // The oldest 90-day notice is a message without a button.
    if (profile_.ninetyDayDetails == NinetyDayDetails::None)
        laterOnly_ << cmdDetails1;
    for (QWidget *w : laterOnly_)
        w->hide();
    right->addStretch(1);
    root->addStretch(1);
    cmdSave->setDefault(false);
    cmdSave->setAutoDefault(false);

    // Handlers: a value the clerk changes goes to the logic, which recomputes; the window shows it.
    auto act = [this](auto &&f) {
        return [this, f] {
            if (filling_ || !logic_)
                return;
            f();
            showState();
        };
    };
    const std::array<QRadioButton *, 4> caseOptions{optOrdinary, optIntensive, optCatastrophic, optD};
    for (int i = 0; i < 4; ++i)
        ui::connect(caseOptions[i], &QRadioButton::clicked, this, act([this, i] { logic_->setCaseType(i); }));
    ui::connect(cmbType, &QComboBox::activated, this, act([this] { logic_->setMemberType(cmbType->currentIndex()); }));
    if (txtDays)
        ui::connect(txtDays, &QLineEdit::textEdited, this, act([this] { logic_->setDays(daysIn(txtDays)); }));
    ui::connect(optPTB[1], &QRadioButton::toggled, this, act([this] {
                    logic_->setHospClaim(optPTB[1]->isChecked());
                    // "&Package" is open to a claim that is not a hospital claim.
                    packageEnabled_ = !optPTB[1]->isChecked();
                    logic_->recompute();
                }));
    if (chkPackage)
        ui::connect(chkPackage, &QCheckBox::toggled, this, [this](bool on) {
            if (logic_)
                logic_->setPackageTicked(on);
        });
    ui::connect(optCataract[0], &QRadioButton::toggled, this, act([this] { logic_->setCataract(optCataract[0]->isChecked()); }));
    ui::connect(chkMaximize, &QCheckBox::clicked, this, act([this] { logic_->setMaximize(chkMaximize->isChecked()); }));
    ui::connect(chkLate, &QCheckBox::clicked, this, act([this] { logic_->setLate(chkLate->isChecked()); }));
    ui::connect(chkRecompute, &QCheckBox::clicked, this, act([this] { logic_->setRefresh(chkRecompute->isChecked()); }));
    if (chkCM) {
        ui::connect(chkCM, &QCheckBox::clicked, this, act([this] {
                        if (chkCM->isChecked()) {
                            // Issued: both grids open for the clerk's corrections, the number box takes the focus.
                            const auto tick = logic_->chkCM_Click(txtCM->text());
                            if (tick == ComputationLogic::MemoTick::Issued) {
                                geCompute->SetReadOnly(false);
                                fraDoctors->geDoctor->SetReadOnly(false);
                            }
                            if (tick != ComputationLogic::MemoTick::Refused) {
                                txtCM->setEnabled(true);
                                txtCM->setText(logic_->creditMemoNumber());
                                txtCM->setFocus();
                            }
                        } else {
                            logic_->untickCreditMemo();
                        }
                    }));
        ui::connect(txtCM, &QLineEdit::textEdited, this, [this] {
            if (logic_)
                logic_->setCreditMemoNumber(txtCM->text());
        });
    }
    // The next opening computes the claim from the re-slashed charges; a window the clerk keeps
    // open keeps the case rates chosen, so that it can still be saved.
    ui::connect(cmdRecompute, &QPushButton::clicked, this, [this] {
        if (!logic_)
            return;
        if (logic_->cmdRecompute_Click())
            close();
        else if (logic_->claimChangedOnSave())
            load(); // the claim as it is stored now
    });
    for (int i = 0; i < 2; ++i)
        if (cmdLookPackage[i])
            ui::connect(cmdLookPackage[i], &QPushButton::clicked, this, act([this, i] { logic_->cmdLookPackage_Click(i); }));
    if (cmbPackage)
        ui::connect(cmbPackage, &QComboBox::activated, this, act([this] { logic_->pickPackage(cmbPackage->currentIndex()); }));
    ui::connect(cmdSlashing, &QPushButton::clicked, this, act([this] {
                    logic_->cmdSlashing_Click();
                    if (logic_->claimChangedOnSave())
                        load(); // a refresh refused: the claim as it is stored now
                }));
    ui::connect(cmdManual, &QPushButton::clicked, this, act([this] {
                    logic_->cmdManual_Click();
                    if (logic_->claimChangedOnSave())
                        load(); // a save of the dialog refused: the claim as it is stored now
                }));
    ui::connect(geCompute, &ui::EntryGrid::CellChanged, this, [this] { gridEdited(); });
    ui::connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    ui::connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::connect(cmdPrint34, &QPushButton::clicked, this, [this] { cmdPrint34_Click(); });
    ui::connect(cmdTentative, &QPushButton::clicked, this, [this] { cmdTentative_Click(); });
    ui::connect(cmdCharges, &QPushButton::clicked, this, [this] { cmdCharges_Click(); });
    ui::connect(cmdMedItems, &QPushButton::clicked, this, [this] { cmdMedItems_Click(); });
    if (cmdsplit)
        ui::connect(cmdsplit, &QPushButton::clicked, this, [this] { cmdsplit_Click(); });
    if (geCompute_Package)
        ui::connect(geCompute_Package, &ui::EntryGrid::CellChanged, this, [this] {
            if (filling_ || !logic_)
                return;
            const int row = geCompute_Package->Row() - 1, col = geCompute_Package->Col();
            logic_->editSplit(row, col, Money::readOrZero(geCompute_Package->TextMatrix(row + 1, col)));
            showSplit();
        });
    ui::connect(cmdDistribute, &QPushButton::clicked, this, [this] { cmdDistribute_Click(); });
    if (fraOperation) {
        const std::array<QRadioButton *, 3> sizes{optMinor, optMedium, optMajor};
        for (int i = 0; i < 3; ++i)
            ui::connect(sizes[i], &QRadioButton::clicked, this, act([this, i] { logic_->setOperationType(QString::number(i + 1)); }));
    }
    ui::connect(optFP, &QRadioButton::clicked, this, act([this] { logic_->optFP_Click(); }));
    ui::connect(cmdDetails1, &QPushButton::clicked, this, [this] { cmdDetails1_Click(); });
    ui::connect(cmdlist, &QPushButton::clicked, this, [this] { cmdlist_Click(); });
    ui::connect(cmdDetails, &QPushButton::clicked, this, [this] { cmdDetails_Click(); });
    if (in) {
        // The hidden Edit menu: each item runs its button's click while the button is enabled;
        // its keys reach the window's actions, so one press runs one command.
        mnuEdit = named(new QMenu(QStringLiteral("Edit"), this), QStringLiteral("mnuEdit"));
        const struct {
            const char *name, *caption;
            Qt::Key key;
            QPushButton *button;
        } items[] = {{"mnuPart34", "Part 3 And 4", Qt::Key_F1, cmdPrint34},
                     {"mnuSave", "Save", Qt::Key_F2, cmdSave},
                     {"mnuExit", "Exit", Qt::Key_F3, cmdCancel},
                     {"mnuSlashing", "Slashing", Qt::Key_F4, cmdSlashing}};
        for (const auto &it : items) {
            QAction *a = mnuEdit->addAction(QString::fromLatin1(it.caption));
            a->setObjectName(QString::fromLatin1(it.name));
            a->setShortcut(QKeySequence(it.key));
            addAction(a);
            QPushButton *button = it.button;
            ui::connect(a, &QAction::triggered, this, [this, button] {
                if (keyRuns(button))
                    button->click();
            });
        }
    }
    ui::connect(cmdRUV, &QPushButton::clicked, this, [this] { cmdRUV_Click(); });
    ui::connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    ui::connect(cmdHBPS, &QPushButton::clicked, this, [this] { cmdHBPS_Click(); });
    ui::connect(cmdDx, &QPushButton::clicked, this, [this] { cmdDx_Click(); });
    ui::connect(cmdOP, &QPushButton::clicked, this, [this] { cmdOP_Click(); });
    if (cmdMD)
        ui::connect(cmdMD, &QPushButton::clicked, this, [this] { cmdMD_Click(); });
    if (cmdHide)
        ui::connect(cmdHide, &QPushButton::clicked, this, [this] { cmdHide_Click(); });
}

void ComputationWindow::load()
{
    loaded_ = true;
    db::Connection *c = db::defaultConnection();
    if (!c)
        return;
    logic_ = std::make_unique<ComputationLogic>(profile_, *c, employeeCode(), site_);
    logic_->setDialogs(dialogs_ ? dialogs_ : screenDialogs_.get());
    logic_->setLateSubmission(&programLateSubmission());
    if (picker_)
        logic_->setCaseRatePicker(picker_);
    // The automatic relative value goes to the labels and to the computation that reads it.
    logic_->setAutomaticRuvLoader([this] {
        fraDoctors->LoadAutomaticRUV(idNum_);
        syncFees();
    });
    logic_->setSavedRuvShower([this](const QString &ruv, const QString &rvs) { fraDoctors->showSavedRVS(rvs, ruv); });
    packageEnabled_ = site_.packageBoxOpen;
    closeWithoutAsking_ = false;
    closeAfterSave_ = true;
    logic_->open(idNum_);
    // The doctors grid: laid out, the claim's relative value, the stored fee lines.
    logic_->setDoctorFees(&fraDoctors->fees());
    fraDoctors->InitGridDoctor();
    fraDoctors->showLabels();
    ui::fitWidthToColumns(fraDoctors->geDoctor);
    logic_->LoadDoctors();
    // The current era adds no doctor rows here; the older grids do, with "&Add".
    fraDoctors->cmdAdd->setVisible(!profile_.doctors.hasCaseShares());
    if (logic_->erCase())
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
    filling_ = true;
    cmbType->clear();
    cmbType->addItems(logic_->memberTypes());
    if (cmbPackage) {
        cmbPackage->clear();
        for (const PackageEntry &p : logic_->packageList())
            cmbPackage->addItem(p.name);
    }
    filling_ = false;
    LoadMedicalFees();
    cmdHBPS->setVisible(kind_ == PatientKind::OutPatient && site_.hbpsPanel);
    showState();
    // The confinement notices: the strips to show, the benefits list filled first. The opening
    // always lays them out, even while the HBPS panel holds the arrangement, so that no notice is
    // missed.
    layOut();
    // The window as large as its controls ask, within the screen, settled before it shows: once
    // laid out at the height the screen gives, the width of the columns' bar where they scroll.
    // A window not on the screen yet (the opening runs as it is being shown) is then placed
    // inside the screen's free area at that size.
    const bool opening = !windowHandle() || !windowHandle()->isVisible();
    auto *columns = static_cast<ContentScrollArea *>(scroll_);
    for (int pass = 0; pass < 2; ++pass) {
        columns->measuring = pass == 1;
        // Every layout measured afresh: a window not shown yet keeps hints of its building.
        for (QLayout *l : findChildren<QLayout *>())
            l->invalidate();
        body_->layout()->activate();
        scroll_->updateGeometry();
        layout()->invalidate();
        layout()->activate();
        ui::resizeWithinScreen(this, pass == 0 ? sizeHint() : sizeHint().expandedTo(size()));
    }
    columns->measuring = false;
    if (opening)
        ui::placeWithinScreen(this);
}

void ComputationWindow::layOut()
{
    const LayoutChoice notices = logic_->noticeLayout();
    if (notices.fillBenefits)
        LoadBenefitsGrid();
    applyLayout(notices.layout);
}

bool ComputationWindow::blnShowHBPS() const { return hbpsFlag(kind_); }

void ComputationWindow::resetHBPS()
{
    hbpsFlag(PatientKind::InPatient) = false;
    hbpsFlag(PatientKind::OutPatient) = false;
}

void ComputationWindow::Form_Resize()
{
    if (!logic_ || blnShowHBPS())
        return;
    layOut();
}

void ComputationWindow::LoadMedicalFees()
{
    if (const std::optional<QString> fees = shared::GetMedicalFees(idNum_))
        txtHBPS->setText(*fees);
}

void ComputationWindow::cmdHBPS_Click()
{
    // The first press lays the window out again (the panel out of view) and holds the
    // arrangement; the next brings the panel into view and releases it.
    bool &shown = hbpsFlag(kind_);
    if (!shown) {
        fraHBPS->hide();
        Form_Resize();
        shown = true;
    } else {
        fraHBPS->show();
        shown = false;
    }
}

void ComputationWindow::cmdCalc_Click() { ui::startCalculator(this); }

// A read-only dialog of the claim's medical records, modal over the window.
template <class Dialog>
void ComputationWindow::showClaimDialog()
{
    Dialog d(this, db::defaultConnection());
    d.setIdNum(idNum_);
    showDialog(d);
}

void ComputationWindow::cmdDx_Click() { showClaimDialog<frmDiagnosis>(); }
void ComputationWindow::cmdOP_Click() { showClaimDialog<frmProcedures>(); }
void ComputationWindow::cmdMD_Click() { showClaimDialog<frmDoctorsFee>(); }

void ComputationWindow::lblCaseRates_Click(int index)
{
    lblDescription->setText(lblCaseRates[index]->text());
    fraDescription->show();
}

void ComputationWindow::cmdHide_Click() { fraDescription->hide(); }

void ComputationWindow::growToContent()
{
    if (!isVisible() || !layout() || isMaximized() || isFullScreen())
        return;
    // The columns' new size, their nested layouts measured afresh, asked of the window: a longer
    // doctor's name or an opened frame widens or lengthens the window up to the screen's room, so
    // that the columns scroll only what the screen cannot hold.
    body_->layout()->activate();
    scroll_->updateGeometry();
    layout()->activate();
    // Settled once the screen gives no more than the window has: nothing is asked again, also
    // while the columns are taller than the screen.
    const QSize wanted = ui::sizeWithinScreen(this, sizeHint().expandedTo(size()));
    if (wanted == size())
        return;
    resize(wanted);
    // Larger, it stays on the screen: it moves left and up no further than the screen's edges.
    if (const QScreen *screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        const QRect frame = frameGeometry();
        const int right = frame.right() - free.right();
        const int below = frame.bottom() - free.bottom();
        if (right > 0 || below > 0)
            move(right > 0 ? std::max(free.left(), x() - right) : x(), below > 0 ? std::max(free.top(), y() - below) : y());
    }
    // Content taller than the screen scrolls with a bar that takes width: one more pass adds it
    // (and ends there, the window then being as wide as the screen lets it).
    if (scroll_->verticalScrollBar()->isVisible())
        QMetaObject::invokeMethod(this, &ComputationWindow::growToContent, Qt::QueuedConnection);
}

bool ComputationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == body_ && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &ComputationWindow::growToContent, Qt::QueuedConnection);
    // Leaving the charges grid for another control validates what was typed into it.
    if (watched == geCompute && event->type() == QEvent::FocusOut && logic_ && !filling_) {
        QWidget *to = QApplication::focusWidget();
        if (to && to != geCompute && !geCompute->isAncestorOf(to)) {
            logic_->geCompute_Validate();
            showState();
        }
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 2; ++i)
            if (watched == lblCaseRates[i]) {
                lblCaseRates_Click(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// Read-only boxes over the PhilHealth cells of the category rows while a first case rate applies:
// the case rate's share of each category shows (as computed or as saved) but is not typed over.
void ComputationWindow::ShowPackageCovers()
{
    const bool on = logic_ && logic_->packageCovers();
    if (on == !txtHidePackage.isEmpty())
        return;
    const int rows = logic_ ? logic_->categoryCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        const QModelIndex cell = geCompute->model()->index(geCompute->modelRow(r), 2);
        if (!on) {
            geCompute->setIndexWidget(cell, nullptr); // deletes the box
            continue;
        }
        auto *cover = named(new QLineEdit(QStringLiteral("0.00")), QStringLiteral("txtHidePackage_%1").arg(r - 1));
        cover->setReadOnly(true);
        cover->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cover->setFrame(false);
        geCompute->setIndexWidget(cell, cover);
        txtHidePackage << cover;
    }
    if (!on)
        txtHidePackage.clear();
}

void ComputationWindow::LoadBenefitsGrid()
{
    const bool in = kind_ == PatientKind::InPatient;
    fillBenefitsGrid(logic_->benefitsList(),
                     in ? QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days")
                        : QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days    |<Type"),
                     in ? QVector<int>{1000, 2000, 1000, 1000, 1000, 1000, 500} : QVector<int>{1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500});
}

void ComputationWindow::LoadBenefitsAllowed()
{
    if (logic_)
        fillBenefitsGrid(logic_->benefitsAllowed(), QStringLiteral("<Days Allowed |<Drugs Allowed |<XLO Allowed"), {2100, 2100, 2100});
}

// The rows, when there are any (else the grid keeps its own), under the given captions and widths.
void ComputationWindow::fillBenefitsGrid(const db::Recordset &rs, const QString &format, const QVector<int> &widths)
{
    if (!rs.isEmpty()) {
        grdBenefits->setEnabled(true);
        grdBenefits->setCols(rs.fieldCount());
        grdBenefits->setRows(rs.RecordCount() + 1);
        for (int r = 0; r < rs.RecordCount(); ++r)
            for (int c = 0; c < rs.fieldCount(); ++c)
                grdBenefits->setTextMatrix(r + 1, c, rs.valueAt(r, c).toString());
    }
    grdBenefits->setFormatString(format);
    for (int c = 0; c < widths.size() && c < grdBenefits->Cols(); ++c)
        grdBenefits->setColWidth(c, widths[c]);
    // Each heading and confinement whole, and the list as wide as its columns.
    ui::widenColumnsToContents(grdBenefits);
    ui::fitWidthToColumns(grdBenefits);
}

void ComputationWindow::cmdDetails1_Click()
{
    if (!logic_)
        return;
    // The 2009 windows' Details shows their benefits list, and hides it again.
    if (profile_.ninetyDayDetails == NinetyDayDetails::BenefitsList) {
        showBenefitsList(fraBenefitsLeft->isHidden());
        return;
    }
    const QString claim = kind_ == PatientKind::InPatient ? logic_->headerIdNumber() : idNum_;
    frmBenefitList d(this, db::defaultConnection());
    d.setHospNum(logic_->hospNum());
    d.setIdNum(claim);
    d.setMemberNum(shared::GetMemberNumber(claim));
    d.exec();
}

void ComputationWindow::cmdDetails_Click()
{
    cmdDetails1_Click();
    if (kind_ == PatientKind::InPatient)
        showBenefitsList(true);
}

void ComputationWindow::showBenefitsList(bool shown)
{
    if (shown == !fraBenefitsLeft->isHidden())
        return;
    if (shown) {
        heightBeforeBenefits_ = height();
        fraBenefitsLeft->show();
        return;
    }
    fraBenefitsLeft->hide();
    // A window the list made taller takes its height back.
    if (heightBeforeBenefits_ > 0 && height() > heightBeforeBenefits_) {
        layout()->activate();
        resize(width(), std::max(heightBeforeBenefits_, minimumSizeHint().height()));
    }
}

void ComputationWindow::cmdlist_Click()
{
    frmListOtherHospital d(this, db::defaultConnection());
    d.setIdNum(idNum_);
    d.exec();
}

void ComputationWindow::showState()
{
    if (!logic_)
        return;
    filling_ = true;
    const QSignalBlocker blockGrid(geCompute);
    const ComputationLogic &l = *logic_;
    const bool in = kind_ == PatientKind::InPatient;
    lblPatInfo[0]->setText(l.headerName());
    const QString adm = l.admissionDate().isValid() ? l.admissionDate().toString(QStringLiteral("MM/dd/yyyy")) : QString();
    if (in) {
        lblPatInfo[1]->setText(adm + QLatin1Char(' '));
        lblPatInfo[2]->setText(l.dischargeDate().isValid() ? l.dischargeDate().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') : QString());
        lblPatInfo[3]->setText(QLatin1Char(' ') + l.headerIdNumber());
        const QSignalBlocker b(txtDays);
        txtDays->setText(QString::number(l.days()));
        lblPatInfo[4]->setText(QLatin1Char(' ') + l.headerAccount());
        lblPatInfo[5]->setText(l.headerAge() > 0 ? QString::number(l.headerAge()) : QString());
    } else {
        lblPatInfo[1]->setText(l.headerCompany());
        lblPatInfo[2]->setText(l.headerIdNumber());
        lblPatInfo[3]->setText(adm);
        lblPatInfo[4]->setText(l.headerAge() > 0 ? QString::number(l.headerAge()) : QString());
    }
    txtConsumed->setText(QString::number(l.consumedDays()));
    txtAvailable->setText(QString::number(l.availableDays()));
    const std::array<QRadioButton *, 4> caseOptions{optOrdinary, optIntensive, optCatastrophic, optD};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker b(caseOptions[i]);
        caseOptions[i]->setAutoExclusive(false);
        caseOptions[i]->setChecked(l.caseIndex() == i);
        caseOptions[i]->setAutoExclusive(true);
    }
    {
        const QSignalBlocker b(cmbType);
        if (l.memberTypeIndex() >= 0 && l.memberTypeIndex() < cmbType->count())
            cmbType->setCurrentIndex(l.memberTypeIndex());
        else
            cmbType->setCurrentIndex(-1); // shows "NON-PHIC"; the list takes no typing
    }
    optPTB[l.hospClaim() ? 1 : 0]->setChecked(true);
    optCataract[l.cataract() ? 0 : 1]->setChecked(true);
    chkMaximize->setChecked(l.maximize());
    chkLate->setChecked(l.late());
    // "Maximize" is the hospital's option: without it the box is neither shown nor saved.
    chkMaximize->setVisible(l.site().isAllowMaximize);
    if (chkCM) {
        chkCM->setEnabled(l.commands().creditMemo);
        chkCM->setChecked(l.creditMemoTicked());
        txtCM->setEnabled(l.creditMemoTicked());
        if (l.creditMemoTicked())
            txtCM->setText(l.creditMemoNumber());
        else
            txtCM->clear();
    }
    if (geCaseRate) {
        for (int i = 0; i < 2; ++i)
            lblCaseRates[i]->setText(l.caseRate(i).caption);
        lblCR1Code->setText(l.caseRate(0).code);
        lblCR2Code->setText(l.caseRate(1).code);
        lblPackageAmount->setText(l.caseRateTotal().display());
        lblfirstPF->setText(l.caseRate(0).pfLabel.display());
        lblSecondPF->setText(l.caseRate(1).pfLabel.display());
        lblPF->setText(l.totalPF().display());
    }
    if (cmbPackage) {
        // The stored package shows by name, the list's position only after a pick.
        const QSignalBlocker b(cmbPackage);
        cmbPackage->setCurrentIndex(l.packageListIndex());
        if (l.packageListIndex() < 0)
            cmbPackage->setPlaceholderText(l.caseRate(0).package);
        // The captions: both in the highlight colour until a pick, then the picked kind's in dark red.
        const QString red = QStringLiteral("color: rgb(192, 0, 0)"), plain = QStringLiteral("color: palette(highlight)");
        const bool picked = l.packageListIndex() >= 0;
        lblCaseRates[0]->setStyleSheet(picked && !l.zBenefit() ? red : plain);
        lblZBenefits->setStyleSheet(picked && l.zBenefit() ? red : plain);
    }
    fraDoctors->showLabels();
    const auto &rows = l.rows();
    for (int r = 0; r < rows.size(); ++r) {
        geCompute->setTextMatrix(r + 1, 1, rows[r].actualHB.text());
        geCompute->setTextMatrix(r + 1, 2, rows[r].philHealth.text());
        geCompute->setTextMatrix(r + 1, 3, rows[r].patient.text());
        geCompute->setTextMatrix(r + 1, 4, rows[r].actual.text());
    }
    const int total = rows.size() + 1;
    geCompute->setTextMatrix(total, 1, l.totalActualHB().text());
    geCompute->setTextMatrix(total, 2, l.totalPhilHealth().text());
    geCompute->setTextMatrix(total, 3, l.totalPatient().text());
    geCompute->setTextMatrix(total, 4, l.totalActual().text());
    if (geCaseRate) {
        geCaseRate->setTextMatrix(3, 1, l.totalActualHB().text());
        for (int i = 0; i < 2; ++i) {
            geCaseRate->setTextMatrix(i + 1, 2, l.caseRate(i).gridCode);
            geCaseRate->setTextMatrix(i + 1, 3, l.caseRate(i).gridHospital.text());
        }
        geCaseRate->setTextMatrix(3, 3, l.gridHospitalTotal().text());
        cmdLookPackage[1]->setEnabled(l.commands().secondPackage);
    }
    const CommandStates &c = l.commands();
    cmdSave->setEnabled(c.save);
    cmdPrint34->setEnabled(c.print34);
    cmdPrint34->setVisible(true);
    cmdSlashing->setEnabled(c.slashing);
    cmdManual->setEnabled(c.manual);
    const ComputationSiteRules &site = l.site();
    cmdManual->setVisible(site.manualAllocation);
    cmdDistribute->setEnabled(c.distribute);
    cmdSlashing->setVisible(site.isAllowSlashing);
    cmdDistribute->setVisible(site.isAllowDistributeSlashing);
    chkRecompute->setVisible(site.isAllowSlashing);
    cmdRecompute->setEnabled(c.recomputeButton);
    cmdTentative->setVisible(!site.isAllowDistributeSlashing);
    chkRecompute->setEnabled(c.recompute);
    chkLate->setEnabled(c.late);
    fraCompute0->setEnabled(c.caseTypeFrame);
    if (chkPackage) {
        chkPackage->setVisible(site.packageBoxShown);
        chkPackage->setEnabled(packageEnabled_);
    }
    const bool qelt = site.creditMemoAndProcessing;
    if (chkCM) {
        chkCM->setVisible(qelt);
        txtCM->setVisible(qelt);
    }
    fraProcessing->setVisible(qelt);
    if (fraOperation) {
        fraOperation->setVisible(qelt);
        const std::array<QRadioButton *, 3> sizes{optMinor, optMedium, optMajor};
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker b(sizes[i]);
            sizes[i]->setAutoExclusive(false);
            sizes[i]->setChecked(l.operationType() == QString::number(i + 1));
            sizes[i]->setAutoExclusive(true);
        }
    }
    if (profile_.era == shared::RatesEra::Rates2009)
        in ? ShowPackageBoxes() : ShowPackageOverlay();
    else
        ShowPackageCovers();
    for (int r = 0; r < txtHidePackage.size() && r < rows.size(); ++r)
        txtHidePackage[r]->setText(rows[r].philHealth.text());
    for (QWidget *w : laterOnly_)
        w->hide();
    filling_ = false;
}

void ComputationWindow::gridEdited()
{
    if (filling_ || !logic_)
        return;
    const int row = geCompute->Row() - 1;
    const int col = geCompute->Col();
    if (row < 0 || row >= logic_->categoryCount())
        return;
    const Money amount = Money::readOrZero(geCompute->TextMatrix(row + 1, col));
    if (col == 2)
        logic_->editPhilHealth(row, amount);
    else if (col == 3)
        logic_->editPatient(row, amount);
    showState();
}

void ComputationWindow::applyLayout(NoticeLayout layout)
{
    const bool ninety = layout == NoticeLayout::BothNotices || layout == NoticeLayout::NinetyDay || layout == NoticeLayout::NinetyDayFromServer;
    const bool other = layout == NoticeLayout::BothNotices || layout == NoticeLayout::OtherHospital || layout == NoticeLayout::OtherHospitalBothHeld;
    if (layout == NoticeLayout::Unchanged)
        return;
    Picture1->setVisible(ninety);
    Picture2->setVisible(other);
}

void ComputationWindow::syncFees()
{
    if (logic_)
        logic_->setRuv(fraDoctors->fees().lblRUV, fraDoctors->fees().lblRVS);
}

void ComputationWindow::cmdSave_Click()
{
    if (!logic_ || !cmdSave->isEnabled())
        return;
    syncFees();
    const bool saved = logic_->save();
    if (!saved && logic_->claimChangedOnSave()) {
        load(); // the claim as it is stored now
        return;
    }
    showState();
    if (!saved)
        return;
    closeWithoutAsking_ = true;
    typed_->markSaved();
    if (closeAfterSave_) {
        logic_->clearCaseRateCodes();
        showState();
        accept();
    }
    closeAfterSave_ = true;
}

bool ComputationWindow::quietClose() const { return closeWithoutAsking_ && !typed_->pending(); }

bool ComputationWindow::confirmClose(bool logClosing)
{
    if (!quietClose() &&
        ui::Prompt::message(QStringLiteral("Are you sure to exit this window?"), detail::programTitle(), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                            ui::Prompt::Answer::No, this) != ui::Prompt::Answer::Yes)
        return false;
    // Only a window that closes logs its closing (the Close command; Escape and the close box log nothing).
    if (!logClosing)
        return true;
    if (db::Connection *c = db::defaultConnection())
        shared::SaveLog(*c, employeeCode(), QStringLiteral("Exit Automatic Computation"), idNum_.trimmed());
    return true;
}

void ComputationWindow::cmdCancel_Click()
{
    if (confirmClose(true)) {
        if (logic_) {
            logic_->clearCaseRateCodes();
            showState();
        }
        closeWithoutAsking_ = true;
        reject();
    }
}

void ComputationWindow::closeEvent(QCloseEvent *event)
{
    if (!quietClose() && !confirmClose(false)) {
        event->ignore();
        return;
    }
    closeWithoutAsking_ = true;
    QDialog::closeEvent(event);
}

void ComputationWindow::cmdPrint34_Click()
{
    if (!logic_)
        return;
    const ui::ClearStatusAtEnd clearStatus;
    closeAfterSave_ = false;
    syncFees();
    const int savesBefore = logic_->savesCompleted();
    const std::optional<reports::ReportRequest> r = logic_->part34Request(chkPackage && chkPackage->isChecked());
    if (logic_->claimChangedOnSave()) {
        closeAfterSave_ = true;
        load();
        return;
    }
    if (logic_->SavedEntry())
        closeWithoutAsking_ = true;
    if (logic_->savesCompleted() != savesBefore)
        typed_->markSaved();
    // A save that did not complete leaves the next completed save keeping the window open.
    if (logic_->lastSaveCompleted())
        closeAfterSave_ = true;
    showState();
    if (r)
        showReport_(*r);
}

void ComputationWindow::cmdTentative_Click()
{
    if (!logic_)
        return;
    closeAfterSave_ = false;
    syncFees();
    showReport_(logic_->backPortionRequest());
}

void ComputationWindow::cmdCharges_Click()
{
    if (logic_) {
        const ui::ClearStatusAtEnd clearStatus;
        showReport_(logic_->chargesRequest());
    }
}

void ComputationWindow::cmdMedItems_Click()
{
    if (logic_) {
        const ui::ClearStatusAtEnd clearStatus;
        showReport_(logic_->medItemsRequest());
    }
}

bool ComputationWindow::keyRuns(const QPushButton *button) const
{
    return button->isEnabled() && !(profile_.keysNeedShownButtons && button->isHidden());
}

void ComputationWindow::keyPressEvent(QKeyEvent *event)
{
    auto press = [&](QPushButton *b) {
        if (keyRuns(b))
            b->click();
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        close();
        return;
    case Qt::Key_F1: return press(cmdPrint34);
    case Qt::Key_F2: return press(cmdSave);
    case Qt::Key_F3: return press(cmdCancel);
    case Qt::Key_F4: return press(cmdSlashing);
    default: QDialog::keyPressEvent(event);
    }
}

void ComputationWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guard(windowTitle(), [this] { Form_Activate(); }, this);
}

void ComputationWindow::Form_Activate()
{
    if (!logic_)
        return;
    const ComputationLogic::Activation a = logic_->activate();
    if (a == ComputationLogic::Activation::Close) {
        // Closed without the exit question; queued, so that a window still being shown closes too.
        closeWithoutAsking_ = true;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // While the labels show the claim's recorded RVS, the RVS and RUV recorded on the server come
    // back where the era's window reloads them (at every activation, or at the first only); an RVS
    // the clerk picked and has not saved stays, and so do the fees.
    const fees::DoctorsFees &fees = fraDoctors->fees();
    if (!fees.lblRVS.isEmpty() && fees.showsRecorded() && logic_->reloadsRvsOnActivation(a == ComputationLogic::Activation::First)) {
        fraDoctors->LoadAutomaticRUV(idNum_, false);
        syncFees();
    }
    showState();
}

void ComputationWindow::cmdDistribute_Click()
{
    if (!logic_)
        return;
    closeAfterSave_ = false;
    syncFees();
    const bool saved = logic_->save();
    if (!saved && logic_->claimChangedOnSave()) {
        closeAfterSave_ = true;
        load();
        return;
    }
    showState();
    // The distribution works on the stored computation: only after a completed save.
    if (!saved)
        return;
    closeWithoutAsking_ = true;
    typed_->markSaved();
    closeAfterSave_ = true;
    showDistribution(idNum_);
    // A save of the dialog refused over another workstation's: the claim as it is stored now.
    if (logic_ && logic_->openedClaim().reloadDue())
        load();
}

void ComputationWindow::cmdRUV_Click()
{
    // A picker closed without a choice keeps the claim's code and points.
    const std::optional<std::pair<QString, double>> pick = pickRVS();
    if (!pick)
        return;
    QString points = QString::number(pick->second, 'g', 15);
    if (points.startsWith(QLatin1String("0.")))
        points.remove(0, 1);
    fraDoctors->setRVS(pick->first, points);
    syncFees();
}

void ComputationWindow::cmdsplit_Click()
{
    if (!logic_ || !geCompute_Package)
        return;
    if (!logic_->cmdsplit_Click())
        return;
    showSplit();
    geCompute_Package->show();
}

// The split grid shows the logic's package grid.
void ComputationWindow::showSplit()
{
    const QSignalBlocker block(geCompute_Package);
    geCompute_Package->copyCellsFrom(logic_->packageGrid());
}

} // namespace claims::computation
