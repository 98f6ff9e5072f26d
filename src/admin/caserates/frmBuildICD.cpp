/*
 * Connects the boxes of the code and case-rate window to BuildIcdLogic, which holds the values and
 * takes the decisions. A user action normally goes through step(): pull() copies the boxes into
 * logic_.fields, the logic works on them, and push() writes the fields back together with
 * captions, locks and enabled states. storedStep() does the same and then tells typed_, which
 * guards closing, that nothing is pending. The list is refilled only when the logic's list
 * generation has moved. A new input box therefore needs a line in both pull() and push(), or its
 * value is not carried both ways.
 */
#include "admin/caserates/frmBuildICD.h"

#include "admin/caserates/frmCaseRateTypes.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "admin/WindowParts.h"
#include "platform/db/Connection.h"
#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/TypedWork.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScreenFit.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/dialogs/PickerGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

using namespace admin::caserates;
using namespace shared::dialogs;

namespace {

// Hands back the pointer with its own type, so a widget can be made, named and stored in one
// expression.
template <typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

// Builds the widgets, then sets up the keys, then connects the signals, and only then opens the
// logic and shows its fields. The order counts: the findChildren loops reach only widgets that
// already exist under the window.
frmBuildICD::frmBuildICD(db::Connection &c, QWidget *parent) : QDialog(parent), logic_(c)
{
    setObjectName(QStringLiteral("frmBuildICD"));
    setWindowTitle(QStringLiteral("BUILD ICD/RVS"));

    // Search row and list.
    txtSearch = named(new QLineEdit(this), QStringLiteral("txtSearch"));
    auto *searchLabel = new QLabel(QStringLiteral("Search:"), this);
    searchLabel->setBuddy(txtSearch);
    chkByCode = named(new QCheckBox(QStringLiteral("By Code"), this), QStringLiteral("chkByCode"));
    cmdSearch[0] = named(new QPushButton(this), QStringLiteral("cmdSearch_0"));
    cmdSearch[0]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch[0]->setToolTip(QStringLiteral("Search"));
    auto *listFrame = named(new QGroupBox(QStringLiteral("Package List"), this), QStringLiteral("frmPackageList"));
    flxPackage = makeGrid(listFrame, QStringLiteral("flxPackage"));
    (new QVBoxLayout(listFrame))->addWidget(flxPackage);

    // Mode and kind.
    auto *modeFrame = new QGroupBox(QStringLiteral("Options"), this);
    keyGroup_ = new QButtonGroup(this);
    auto *modeRow = new QHBoxLayout(modeFrame);
    const char *modes[] = {"View", "Add", "Edit"};
    // The index is the mode number throughout: setMode(i) receives it, and push() turns EntryMode
    // back into it.
    for (int i = 0; i < 3; ++i) {
        optKey[i] = named(new QRadioButton(QString::fromLatin1(modes[i]), modeFrame), QStringLiteral("optKey_%1").arg(i));
        keyGroup_->addButton(optKey[i], i);
        modeRow->addWidget(optKey[i]);
    }
    frmSearch = named(new QGroupBox(QStringLiteral("View"), this), QStringLiteral("frmSearch"));
    kindGroup_ = new QButtonGroup(this);
    auto *kindRow = new QHBoxLayout(frmSearch);
    const char *kinds[] = {"ICD", "RVS"};
    // 0 is ICD and 1 is RVS, here, in the click handler and in push().
    for (int i = 0; i < 2; ++i) {
        optSearch[i] = named(new QRadioButton(QString::fromLatin1(kinds[i]), frmSearch), QStringLiteral("optSearch_%1").arg(i));
        kindGroup_->addButton(optSearch[i], i);
        kindRow->addWidget(optSearch[i]);
    }

    // Code frame.
    fraCode = named(new QGroupBox(QStringLiteral("ICD"), this), QStringLiteral("fraCode"));
    txtCode = named(new QLineEdit(fraCode), QStringLiteral("txtCode"));
    txtDescription = named(new QLineEdit(fraCode), QStringLiteral("txtDescription"));
    txtCaseType = named(new QLineEdit(fraCode), QStringLiteral("txtCaseType"));
    cmdCaseType = named(new QPushButton(QStringLiteral("S&earch"), fraCode), QStringLiteral("cmdCaseType"));
    chkNewCaseType = named(new QCheckBox(QStringLiteral("New"), fraCode), QStringLiteral("chkNewCaseType"));
    lblpackageID = named(new QLabel(QStringLiteral("packageID"), fraCode), QStringLiteral("lblpackageID"));
    auto *codeGrid = new QGridLayout(fraCode);
    const struct {
        const char *caption;
        QLineEdit *box;
    } codeRows[] = {{"CODE : ", txtCode}, {"DESCRIPTION : ", txtDescription}, {"CASETYPE : ", txtCaseType}};
    // The description, row 1, spans columns 1 to 3. The other two boxes keep to column 1 because
    // the package label takes columns 2 and 3 of row 0, and the Search button and New box take
    // them in row 2.
    for (int r = 0; r < 3; ++r) {
        auto *l = new QLabel(QString::fromLatin1(codeRows[r].caption), fraCode);
        l->setBuddy(codeRows[r].box);
        codeGrid->addWidget(l, r, 0);
        codeGrid->addWidget(codeRows[r].box, r, 1, 1, r == 1 ? 3 : 1);
    }
    codeGrid->addWidget(lblpackageID, 0, 2, 1, 2);
    codeGrid->addWidget(cmdCaseType, 2, 2);
    codeGrid->addWidget(chkNewCaseType, 2, 3);
    codeGrid->setColumnStretch(1, 1);

    // Package frame.
    fraPackage = named(new QGroupBox(this), QStringLiteral("fraPackage"));
    chkIs45DaysAnnualBenefit = named(new QCheckBox(QStringLiteral("Is 45 Days Annual Benefit")), QStringLiteral("chkIs45DaysAnnualBenefit"));
    chkIsSinglePeriodCon = named(new QCheckBox(QStringLiteral("Is Single Period Confinement")), QStringLiteral("chkIsSinglePeriodCon"));
    chkisZBenefit = named(new QCheckBox(QStringLiteral("isZBenefit")), QStringLiteral("chkisZBenefit"));
    allowTerms = OptionPair::make(fraPackage, QStringLiteral("optAllowTerms"), QStringLiteral("Yes"), QStringLiteral("No"));
    // These two names replace the ones the buttons had from make(); the pointers are the same
    // buttons that allowTerms reads and shows.
    optAllowTermsYes = named(allowTerms.buttons[0], QStringLiteral("optAllowTermsYes"));
    optAllowTermsNo = named(allowTerms.buttons[1], QStringLiteral("optAllowTermsNo"));
    cmdView = named(new QPushButton(QStringLiteral("View")), QStringLiteral("cmdView"));
    fraAllowTerms = named(captionedFrame(fraPackage, QStringLiteral("Allow Case Rate Terms"), {optAllowTermsYes, optAllowTermsNo, cmdView}),
                          QStringLiteral("fraAllowTerms"));
    optCanMultiple = OptionPair::make(fraPackage, QStringLiteral("optCanMultiple"), QStringLiteral("Yes"), QStringLiteral("No"));
    optAllowSecondCR = OptionPair::make(fraPackage, QStringLiteral("optAllowSecondCR"), QStringLiteral("Yes"), QStringLiteral("No"));
    optActive = OptionPair::make(fraPackage, QStringLiteral("optActive"), QStringLiteral("Active"), QStringLiteral("Inactive"));
    txtCR = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtCR"));
    txtHCI = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtHCI"));
    txtPF = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtPF"));
    txtCRPercentage = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtCRPercentage"));
    txtHCIPercentage = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtHCIPercentage"));
    txtPFPercentage = named(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtPFPercentage"));
    for (QLineEdit *figure : {txtCR, txtHCI, txtPF, txtCRPercentage, txtHCIPercentage, txtPFPercentage})
        ui::selectOnEntry(figure);
    auto *packageGrid = new QGridLayout(fraPackage);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("CaseRate"), {txtCR}), 0, 0);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Hospital Care Institution Fee"), {txtHCI}), 0, 1);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Professional Fee"), {txtPF}), 0, 2);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("CaseRate (%)"), {txtCRPercentage}), 1, 0);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Hospital Care Institution F. (%)"), {txtHCIPercentage}), 1, 1);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Professional Fee  (%)"), {txtPFPercentage}), 1, 2);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Allow as Second Case Rate"), {optAllowSecondCR.buttons[0], optAllowSecondCR.buttons[1]}), 2, 0);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Can Multiple"), {optCanMultiple.buttons[0], optCanMultiple.buttons[1]}), 2, 1);
    packageGrid->addWidget(captionedFrame(fraPackage, QStringLiteral("Status"), {optActive.buttons[0], optActive.buttons[1]}), 2, 2);
    auto *checks = new QVBoxLayout;
    // The three boxes were made without a parent. Under fraPackage they are greyed with the frame
    // and are found by the findChildren loop that handles Enter.
    for (QCheckBox *b : {chkIs45DaysAnnualBenefit, chkIsSinglePeriodCon, chkisZBenefit}) {
        b->setParent(fraPackage);
        checks->addWidget(b);
    }
    packageGrid->addLayout(checks, 0, 3, 2, 1);
    packageGrid->addWidget(fraAllowTerms, 2, 3);
    // Buttons.
    auto *buttonFrame = new QGroupBox(this);
    auto *buttons = new QHBoxLayout(buttonFrame);
    buttons->addWidget(new QLabel(QStringLiteral("COMPUTATION"), buttonFrame));
    buttons->addStretch();
    const char *todo[] = {"&SAVE", "&CLEAR", "CL&OSE"};
    for (int i = 0; i < 3; ++i) {
        cmdTodo[i] = named(new QPushButton(QString::fromLatin1(todo[i]), buttonFrame), QStringLiteral("cmdTodo_%1").arg(i));
        buttons->addWidget(cmdTodo[i]);
    }
    // Push buttons in a QDialog are auto-default, and Enter, which here moves to the next field,
    // could then press one. findChildren looks into nested frames too, so this has to follow the
    // making of the last button.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(chkByCode);
    searchRow->addWidget(cmdSearch[0]);
    auto *modeRowAll = new QHBoxLayout;
    modeRowAll->addWidget(modeFrame, 3);
    modeRowAll->addWidget(frmSearch, 2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(searchRow);
    v->addWidget(listFrame, 1);
    v->addLayout(modeRowAll);
    v->addWidget(fraCode);
    v->addWidget(fraPackage);
    v->addWidget(buttonFrame);
    ui::resizeWithinScreen(this, QSize(920, 740));

    // Keys: Enter moves on, an apostrophe is never typed, letters come in upper case.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        upperCaseTyping(box, Apostrophe::Discard);
        onEnter(box, [this] { focusNextChild(); });
    }
    // Enter moves on from check boxes and radio buttons as well; push buttons are passed over.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (!qobject_cast<QPushButton *>(b))
            onEnter(b, [this] { focusNextChild(); });

    // The picker runs until it is closed. c is captured by reference, so the connection has to
    // outlive this window. As pickCaseType and openTerms are public members, a caller can put
    // other functions in their place after construction.
    pickCaseType = [this, &c]() -> std::optional<CaseTypeChoice> {
        frmCaseRateTypes picker(c, this);
        picker.exec();
        return picker.choice();
    };
    // Code and kind are handed over before exec(), which does not return until the terms window
    // closes.
    openTerms = [this, &c](const QString &code, const QString &caseType) {
        frmCaserateTerms terms(c, this);
        terms.setCCode(code);
        terms.setCaseType(caseType);
        terms.exec();
    };

    // push() sets this box too, and that also fires textChanged. Without the test a step would
    // start in the middle of push(), and its pull() would copy boxes not yet refreshed over the
    // new fields: the search box is written first, so the old code would overwrite one just
    // loaded.
    ui::connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (!pushing_)
            step([this] { logic_.searchTextChanged(); });
    });
    ui::connect(cmdSearch[0], &QPushButton::clicked, this, [this] { step([this] { logic_.search(); }); });
    // clicked comes from the user's click and not from setChecked(), so push() can set these
    // buttons without starting another step. The same holds for the other radio buttons and check
    // boxes below.
    for (int i = 0; i < 3; ++i)
        ui::connect(optKey[i], &QRadioButton::clicked, this, [this, i] { storedStep([this, i] { logic_.setMode(i); }); });
    // A change of kind is a plain step, so values typed before it still count as unsaved.
    for (int i = 0; i < 2; ++i)
        ui::connect(optSearch[i], &QRadioButton::clicked, this,
                    [this, i] { step([this, i] { logic_.setKind(i == 0 ? CodeKind::ICD : CodeKind::RVS); }); });
    ui::connect(chkByCode, &QCheckBox::clicked, this, [this] { txtSearch->setFocus(); });
    // Only the row number goes to the logic, so the grid has to keep the rows in the order of
    // logic_.list().
    ui::connect(flxPackage, &QTableWidget::cellClicked, this, [this](int row) { storedStep([this, row] { logic_.loadListRow(row); }); });
    // The picker is called outside step(), so closing it without a choice changes nothing. The
    // choice can be captured by reference because step() runs its work before it returns.
    ui::connect(cmdCaseType, &QPushButton::clicked, this, [this] {
        const auto choice = pickCaseType();
        if (choice)
            step([this, &choice] { logic_.takeCaseType(*choice); });
    });
    ui::connect(chkNewCaseType, &QCheckBox::clicked, this, [this](bool ticked) { step([this, ticked] { logic_.setNewCaseType(ticked); }); });
    // Only Yes needs a step of its own; No is read by the next pull().
    ui::connect(optAllowTermsYes, &QRadioButton::clicked, this, [this] { step([this] { logic_.allowTermsYes(); }); });
    // The pull() makes the terms window open for the code now in the boxes, saved or not. No
    // push() follows, as the fields were just taken from the boxes.
    ui::connect(cmdView, &QPushButton::clicked, this, [this] {
        pull();
        openTerms(logic_.termsCode(), logic_.termsCaseType());
    });
    ui::connect(cmdTodo[0], &QPushButton::clicked, this, [this] {
        bool saved = false;
        // saved stays false when the logic does not save, so the typed values remain pending and
        // Close still asks. markSaved() waits until step() has written the fields back to the
        // boxes.
        step([this, &saved] { saved = logic_.save(shared::signedInEmployeeCode()); });
        if (saved)
            typed_->markSaved();
    });
    ui::connect(cmdTodo[1], &QPushButton::clicked, this, [this] { storedStep([this] { logic_.ClearCaseRateFields(); }); });
    // The two names are the search inputs, which are no part of the entry, so what stands there
    // does not count as unsaved work.
    typed_ = new ui::TypedWork(this, QStringLiteral("the code and its case rate"), {QStringLiteral("txtSearch"), QStringLiteral("chkByCode")});
    // Asks first, and a refusal leaves the window and its boxes as they were. The clearing comes
    // after the question, or there would be nothing left to keep.
    ui::connect(cmdTodo[2], &QPushButton::clicked, this, [this] {
        if (!typed_->mayLeave())
            return;
        step([this] { logic_.ClearCaseRateFields(); });
        accept();
    });

    logic_.fields.newCaseType = true; // the box starts ticked; opening clears it
    // Called directly and not through step(), whose pull() would first copy the still unfilled
    // boxes over the fields. push() then shows the opening state, and markSaved() makes it the
    // state that counts as nothing typed.
    logic_.open(shared::hospital().isAllowCaseRateTerms);
    push();
    typed_->markSaved();
}

// Runs at each showing, after the base class has done its part, so typing starts in the search
// box.
void frmBuildICD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtSearch->setFocus();
}

// An exception from work still goes on to the caller, but only after the boxes have been
// refreshed. pull() runs before the guard exists, so the guard covers the work alone.
void frmBuildICD::step(const std::function<void()> &work)
{
    pull();
    // The boxes show what the step reached, also when it stopped on an error.
    struct Show {
        frmBuildICD *w;
        // Destructors are noexcept by default, so an exception leaving push() would end the
        // program; push() must not throw.
        ~Show() { w->push(); }
    } show{this};
    work();
}

// The mark comes after step() because push() may change the boxes. An exception in work skips it,
// so typed values then still count as pending.
void frmBuildICD::storedStep(const std::function<void()> &work)
{
    step(work);
    typed_->markSaved();
}

// Takes only what the logic is not told in another way. Mode, kind and the New box are absent:
// their click handlers pass the new value as an argument, and if the logic does not take it, the
// field keeps the old one and push() shows that again.
void frmBuildICD::pull()
{
    BuildIcdFields &f = logic_.fields;
    f.searchText = txtSearch->text();
    f.byCode = chkByCode->isChecked();
    f.code = txtCode->text();
    f.description = txtDescription->text();
    f.caseType = txtCaseType->text();
    f.zBenefit = chkisZBenefit->isChecked();
    f.singlePeriod = chkIsSinglePeriodCon->isChecked();
    f.days45 = chkIs45DaysAnnualBenefit->isChecked();
    f.canMultiple = optCanMultiple.chosen();
    f.allowSecondCR = optAllowSecondCR.chosen();
    f.active = optActive.chosen();
    f.allowTerms = allowTerms.chosen();
    f.cr = txtCR->text();
    f.hci = txtHCI->text();
    f.pf = txtPF->text();
    f.crPercentage = txtCRPercentage->text();
    f.hciPercentage = txtHCIPercentage->text();
    f.pfPercentage = txtPFPercentage->text();
}

void frmBuildICD::push()
{
    const BuildIcdFields &f = logic_.fields;
    // Stays on until the list is bound, so that the search box's textChanged starts no step
    // meanwhile.
    pushing_ = true;
    // setText() moves the cursor to the end and drops the selection and undo history, even for the
    // same text. As a step runs at each keystroke in the search box, a letter typed in the middle
    // of a word would otherwise send the cursor to its end.
    auto text = [](QLineEdit *box, const QString &value) {
        if (box->text() != value)
            box->setText(value);
    };
    text(txtSearch, f.searchText);
    chkByCode->setChecked(f.byCode);
    cmdSearch[0]->setEnabled(f.searchEnabled);
    // A gives 1 (Add), E gives 2 (Edit), and any other value, an empty one included, gives 0
    // (View).
    const int mode = f.EntryMode == QLatin1String("A") ? 1 : (f.EntryMode == QLatin1String("E") ? 2 : 0);
    optKey[mode]->setChecked(true);
    optSearch[f.kind == CodeKind::ICD ? 0 : 1]->setChecked(true);
    frmSearch->setTitle(f.modeCaption);
    fraCode->setTitle(f.codeCaption);
    text(txtCode, f.code);
    text(txtDescription, f.description);
    text(txtCaseType, f.caseType);
    // A read-only box refuses typing but still lets its text be selected and copied, which a
    // disabled one would not.
    txtCode->setReadOnly(f.codeLocked);
    txtDescription->setReadOnly(f.descriptionLocked);
    txtCaseType->setReadOnly(f.caseTypeLocked);
    cmdCaseType->setEnabled(f.caseTypeSearchEnabled);
    chkNewCaseType->setChecked(f.newCaseType);
    chkNewCaseType->setEnabled(f.newCaseTypeEnabled);
    lblpackageID->setText(f.packageIdLabel);
    fraPackage->setEnabled(f.packageFrameEnabled);
    chkisZBenefit->setChecked(f.zBenefit);
    chkIsSinglePeriodCon->setChecked(f.singlePeriod);
    chkIs45DaysAnnualBenefit->setChecked(f.days45);
    fraAllowTerms->setVisible(f.termsFrameVisible);
    // Qt keeps a child disabled while its parent is, so the terms frame works only when
    // packageFrameEnabled and termsFrameEnabled are both set, and cmdView needs termsViewEnabled
    // as well.
    fraAllowTerms->setEnabled(f.termsFrameEnabled);
    cmdView->setEnabled(f.termsViewEnabled);
    allowTerms.show(f.allowTerms);
    optCanMultiple.show(f.canMultiple);
    optAllowSecondCR.show(f.allowSecondCR);
    optActive.show(f.active);
    text(txtCR, f.cr);
    text(txtHCI, f.hci);
    text(txtPF, f.pf);
    text(txtCRPercentage, f.crPercentage);
    text(txtHCIPercentage, f.hciPercentage);
    text(txtPFPercentage, f.pfPercentage);
    cmdTodo[0]->setEnabled(f.saveEnabled);
    cmdTodo[1]->setEnabled(f.clearEnabled);
    bindList();
    pushing_ = false;
    // exchange() takes the name and leaves it empty, so a refusal moves the focus once and later
    // steps do not pull it back to that box.
    admin::focusRefusedBox(this, std::exchange(logic_.fields.focusBox, QString()));
}

// Refills the grid only when the logic has a new list. Other steps leave it alone and so keep its
// current row and scroll position, which a rebuild would lose.
void frmBuildICD::bindList()
{
    if (boundGeneration_ == logic_.listGeneration())
        return;
    boundGeneration_ = logic_.listGeneration();
    // Removes the old headings and cells, so nothing of the former list shows beside the new one.
    flxPackage->setColumnCount(0);
    // Eight columns, the first one blank: the data starts in column 1, hence the 1 given to
    // bindRows. The blank column and PackageID get width 0 below and so do not show. Headings and
    // widths have to stay in step.
    setHeadings(flxPackage, QStringLiteral(" |<Code |<PackageID |<Package           |<PackageAmount |<HCI |<PF |<Status "));
    if (logic_.list().isEmpty())
        setEmptyRow(flxPackage);
    else
        bindRows(flxPackage, logic_.list(), 1, 8);
    setTwipWidths(flxPackage, {0, 1200, 0, 6600, 1800, 1200, 1200, 1200});
}
