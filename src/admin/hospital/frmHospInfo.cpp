/*
 * Shows the hospital's profile in a dialog, checks what is typed and hands it to logic_ to be
 * stored. load() fills the boxes from a HospitalInfo, and typed() builds one from them again for
 * saving. The account and package codes share one check, which runs on loading, on leaving the
 * box, on a look-up button and on saving. The address line is never typed: it is made from the
 * five part boxes whenever one changes. The flags loaded_, lookupRequested_ and leaving_ tell
 * these shared paths which situation they are in.
 */
#include "admin/hospital/frmHospInfo.h"

#include "admin/WindowParts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LeaveCheck.h"
#include "platform/ui/LoadOnShow.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TypedInput.h"
#include "platform/ui/TypedWork.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace admin {

namespace {
// The pickers show no date (the unset date) at their lowest value.
const QDate kNoDate(1900, 1, 1);

// A date box whose lowest value stands for no date: Qt shows the special text in place of the
// minimum. The text is a space because Qt takes an empty one as no special text. load() and
// typed() translate between kNoDate and an invalid QDate.
QDateEdit *picker(const char *name, QWidget *parent)
{
    QDateEdit *d = datePicker(name, parent);
    d->setMinimumDate(kNoDate);
    d->setSpecialValueText(QStringLiteral(" "));
    return d;
}
} // namespace

// Builds the boxes first, then the layout, then the connections, since the later steps use the
// pointers set by the earlier ones. The values come later, through load().
frmHospInfo::frmHospInfo(db::Connection &c, suite::HospitalProfile &profile, shared::HospitalSettings &settings, QWidget *parent)
    : QDialog(parent), logic_(c, profile, settings)
{
    setObjectName(QStringLiteral("frmHospInfo"));
    setWindowTitle(QStringLiteral("Hospital Info"));
    auto *frame = new QGroupBox(this);
    // In the order of the Box values, which index txtHospInfo and Label1 alike. The two nullptr
    // entries are the account and package names: they stand beside their codes and get no label of
    // their own.
    const char *captions[kBoxes] = {"&Hospital Name", "&Address", "A&ccreditation #", "&Beds", "&Category", "&PCF", "Account #",
                                    nullptr, nullptr, "Newborn Pack.", "&Administrator", "&Admin. Position", "Medical Social Service Division OIC"};
    for (int i = 0; i < kBoxes; ++i) {
        txtHospInfo[i] = new QLineEdit(frame);
        txtHospInfo[i]->setObjectName(QStringLiteral("txtHospInfo_%1").arg(i));
        if (captions[i]) {
            Label1[i] = new QLabel(QString::fromLatin1(captions[i]), frame);
            Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
            // The buddy makes the caption's Alt key move to its box.
            Label1[i]->setBuddy(txtHospInfo[i]);
        }
    }
    // The names beside the codes go by what they name.
    txtHospInfo[AccountName]->setAccessibleName(QStringLiteral("Account Name"));
    txtHospInfo[PackageName]->setAccessibleName(QStringLiteral("Newborn Package Name"));
    for (int i : {int(AccountCode), int(AccountName), int(PackageName), int(PackageCode)})
        shared::dialogs::upperCaseTyping(txtHospInfo[i]);
    upBedsUp = new QToolButton(frame);
    upBedsUp->setObjectName(QStringLiteral("upBeds_Up"));
    upBedsUp->setArrowType(Qt::UpArrow);
    upBedsDown = new QToolButton(frame);
    upBedsDown->setObjectName(QStringLiteral("upBeds_Down"));
    upBedsDown->setArrowType(Qt::DownArrow);
    cmdAccountSearch = commandButton(QStringLiteral("..."), "cmdAccountSearch", frame);
    cmdNBPSearch = commandButton(QStringLiteral("..."), "cmdNBPSearch", frame);
    dtpFormsDate = picker("dtpFormsDate", frame);
    dtpBenefitsDate = picker("dtpBenefitsDate", frame);
    auto *formsLabel = new QLabel(QStringLiteral("&Forms Implementation"), frame);
    formsLabel->setBuddy(dtpFormsDate);
    auto *benefitsLabel = new QLabel(QStringLiteral("&Benefit Package Implementation"), frame);
    benefitsLabel->setBuddy(dtpBenefitsDate);
    auto *phase = new QGroupBox(QStringLiteral("Activate Phase 1"), frame);
    // Index 0 is the MDR check and index 1 the tracking number; load() and typed() rely on the
    // same order.
    chkPhase1[0] = new QCheckBox(QStringLiteral("Check MDR"), phase);
    chkPhase1[0]->setObjectName(QStringLiteral("chkPhase1_0"));
    chkPhase1[1] = new QCheckBox(QStringLiteral("Generate Tracking Number"), phase);
    chkPhase1[1]->setObjectName(QStringLiteral("chkPhase1_1"));
    auto *phaseRow = new QHBoxLayout(phase);
    phaseRow->addWidget(chkPhase1[0]);
    phaseRow->addWidget(chkPhase1[1]);
    chkReportDescription = new QCheckBox(QStringLiteral("Show Report Description"), frame);
    chkReportDescription->setObjectName(QStringLiteral("chkReportDescription"));

    // The address's parts: what claim form 2 and the mandatory report print in their own boxes.
    auto *parts = new QGroupBox(QStringLiteral("Address on claim form 2 and the mandatory report"), frame);
    parts->setObjectName(QStringLiteral("fraAddressParts"));
    auto *partsGrid = new QGridLayout(parts);
    auto *partsNote = new QLabel(QStringLiteral("Report headers print the Address above, made from these boxes."), parts);
    partsNote->setObjectName(QStringLiteral("lblAddressParts"));
    partsGrid->addWidget(partsNote, 0, 0, 1, 4);
    // A stored line that reads as other parts (kept by an older version) is shown until it is replaced.
    lblStoredAddress = new QLabel(parts);
    lblStoredAddress->setObjectName(QStringLiteral("lblStoredAddress"));
    lblStoredAddress->setStyleSheet(QStringLiteral("color: #a00000"));
    // Stays hidden until showAddressLine finds that saving would replace the stored line.
    lblStoredAddress->hide();
    partsGrid->addWidget(lblStoredAddress, 4, 0, 1, 4);
    // Each entry holds the address of the member pointer to fill, the object name, the caption and
    // its place in the grid. The box goes one column right of its caption: Barangay has its
    // caption in row 1, column 2 and its box in column 3. The object names matter beyond looks,
    // because cmdSave_Click finds a refused part by its name.
    const struct {
        QLineEdit **box;
        const char *name, *caption;
        int row, column;
    } partBoxes[] = {{&txtStreet, "txtStreet", "S&treet", 1, 0},       {&txtBarangay, "txtBarangay", "Baran&gay", 1, 2},
                     {&txtMunicipality, "txtMunicipality", "C&ity / Municipality", 2, 0}, {&txtProvince, "txtProvince", "Pro&vince", 2, 2},
                     {&txtZipCode, "txtZipCode", "&Zip Code", 3, 0}};
    for (const auto &b : partBoxes) {
        *b.box = new QLineEdit(parts);
        (*b.box)->setObjectName(QLatin1String(b.name));
        auto *caption = new QLabel(QString::fromLatin1(b.caption), parts);
        caption->setBuddy(*b.box);
        partsGrid->addWidget(caption, b.row, b.column);
        partsGrid->addWidget(*b.box, b.row, b.column + 1);
    }
    txtZipCode->setMaximumWidth(160);
    // The one address line follows the parts as they are typed.
    txtHospInfo[Address]->setReadOnly(true);
    // Painted in the window's own colour so that the line does not look like a box to type in.
    QPalette readOnly = txtHospInfo[Address]->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    txtHospInfo[Address]->setPalette(readOnly);
    // textChanged also fires when the program sets a text, so load() runs showAddressLine through
    // here as well as the clerk's typing does.
    for (QLineEdit *part : {txtStreet, txtBarangay, txtMunicipality, txtProvince, txtZipCode})
        connect(part, &QLineEdit::textChanged, this, &frmHospInfo::showAddressLine);

    // The mandatory monthly report prints these beside the profile.
    txtRegion = new QLineEdit(frame);
    txtRegion->setObjectName(QStringLiteral("txtRegion"));
    auto *regionLabel = new QLabel(QStringLiteral("R&egion"), frame);
    regionLabel->setObjectName(QStringLiteral("lblRegion"));
    regionLabel->setBuddy(txtRegion);
    txtDohBeds = new QLineEdit(frame);
    txtDohBeds->setObjectName(QStringLiteral("txtDohBeds"));
    txtDohBeds->setMaximumWidth(160);
    auto *dohBedsLabel = new QLabel(QStringLiteral("&DOH-authorized Beds"), frame);
    dohBedsLabel->setObjectName(QStringLiteral("lblDohBeds"));
    dohBedsLabel->setBuddy(txtDohBeds);
    // Columns 1 and 3 hold the boxes, so they take the spare width and the captions keep theirs.
    partsGrid->setColumnStretch(1, 1);
    partsGrid->setColumnStretch(3, 1);

    // Label and field, one row each; short fields keep their width and leave the rest blank.
    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Appends one row and moves the shared row counter on, so the order of the calls is the order
    // on the screen. Without a label, column 0 stays empty.
    auto add = [&](QWidget *label, std::initializer_list<QWidget *> fields, bool stretch = false) {
        auto *line = new QHBoxLayout;
        for (QWidget *f : fields)
            line->addWidget(f);
        if (stretch)
            line->addStretch();
        if (label)
            grid->addWidget(label, row, 0);
        grid->addLayout(line, row++, 1);
    };
    for (int i : {int(Beds), int(Category), int(PCF), int(AccountCode), int(PackageCode)})
        txtHospInfo[i]->setMaximumWidth(160);
    for (QPushButton *b : {cmdAccountSearch, cmdNBPSearch})
        b->setMaximumWidth(32);
    auto *categories = new QLabel(QStringLiteral("1 - Primary; 2 - Secondary; 3 - Tertiary"), frame);
    categories->setObjectName(QStringLiteral("Label2"));
    add(Label1[HospitalName], {txtHospInfo[HospitalName]});
    add(Label1[Address], {txtHospInfo[Address]});
    // Items spanning both columns bypass add() and must advance row themselves, or the next line
    // would land on top of them.
    grid->addWidget(parts, row++, 0, 1, 2);
    add(Label1[Accreditation], {txtHospInfo[Accreditation], regionLabel, txtRegion});
    add(Label1[Beds], {txtHospInfo[Beds], upBedsUp, upBedsDown, dohBedsLabel, txtDohBeds}, true);
    add(Label1[Category], {txtHospInfo[Category], categories}, true);
    add(Label1[PCF], {txtHospInfo[PCF]}, true);
    add(Label1[AccountCode], {txtHospInfo[AccountCode], cmdAccountSearch, txtHospInfo[AccountName]});
    add(Label1[PackageCode], {txtHospInfo[PackageCode], cmdNBPSearch, txtHospInfo[PackageName]});
    add(Label1[Administrator], {txtHospInfo[Administrator]});
    add(Label1[AdminPosition], {txtHospInfo[AdminPosition]});
    add(formsLabel, {dtpFormsDate}, true);
    add(benefitsLabel, {dtpBenefitsDate}, true);
    grid->addWidget(phase, row++, 0, 1, 2);
    grid->addWidget(chkReportDescription, row++, 0, 1, 2);
    add(Label1[MSSDOfficer], {txtHospInfo[MSSDOfficer]});
    grid->setColumnStretch(1, 1);

    cmdSave = commandButton(QStringLiteral("&Save"), "cmdSave", this);
    cmdClose = commandButton(QStringLiteral("&Close"), "cmdClose", this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame);
    root->addLayout(commandRow({}, {cmdSave, cmdClose}));
    ui::resizeWithinScreen(this, QSize(720, 660));

    // A replaceable function, with this window passed along to the default check.
    validate = [this](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks, this); };
    // loaded_ tells whether the load has been started; load() sets it as its first step.
    ui::loadOnShow(this, QStringLiteral("Hospital Info"), [this] { return loaded_; }, [this] { load(); });
    // The account and package boxes are checked as the clerk leaves them.
    for (const Box code : {AccountCode, PackageCode})
        ui::checkOnLeaving(txtHospInfo[code], [this, code] { return codeLeft(code); });
    ui::connect(upBedsUp, &QToolButton::clicked, this, [this] {
        // The beds stay text throughout: the logic gets what is typed and returns the text to
        // show, so it also decides what an empty or unreadable number becomes.
        txtHospInfo[Beds]->setText(HospitalInfoLogic::bedsUp(txtHospInfo[Beds]->text()));
    });
    ui::connect(upBedsDown, &QToolButton::clicked, this, [this] {
        txtHospInfo[Beds]->setText(HospitalInfoLogic::bedsDown(txtHospInfo[Beds]->text()));
    });
    // A look-up button lists every account (package) whatever the box holds.
    ui::connect(cmdAccountSearch, &QPushButton::clicked, this, [this] {
        // Set before the check, which uses the request up. A later check of either code is then an
        // ordinary one again.
        lookupRequested_ = true;
        txtHospInfo[AccountCode]->setFocus();
        validateAccount();
    });
    ui::connect(cmdNBPSearch, &QPushButton::clicked, this, [this] {
        lookupRequested_ = true;
        txtHospInfo[PackageCode]->setFocus();
        validatePackage();
    });
    ui::connect(cmdSave, &QPushButton::clicked, this, &frmHospInfo::cmdSave_Click);
    // Created once the boxes exist; load() and a successful save tell it that their current
    // contents count as saved.
    typed_ = new ui::TypedWork(this, QStringLiteral("the hospital information"));
    ui::connect(cmdClose, &QPushButton::clicked, this, [this] {
        // Close goes through the check for unsaved typing and leaves the window open when that
        // says no.
        if (typed_->mayLeave())
            reject();
    });
}

// Fills the window from the stored profile. It also runs again after a save was refused because of
// another workstation's change, and then replaces everything typed.
void frmHospInfo::load()
{
    // Set before any box is filled, because showAddressLine does nothing while it is false.
    loaded_ = true;
    const HospitalInfo v = logic_.load();
    // In the order of the Box values. The two empty texts are the account and package names, which
    // the code checks below fill in.
    const QString texts[kBoxes] = {v.name, v.address, v.accreditation, v.beds, v.category, v.pcf, v.account, QString(), QString(),
                                   v.package, v.administrator, v.adminTitle, v.mssd};
    for (int i = 0; i < kBoxes; ++i)
        txtHospInfo[i]->setText(texts[i]);
    txtStreet->setText(v.parts.street);
    txtBarangay->setText(v.parts.barangay);
    txtMunicipality->setText(v.parts.municipality);
    txtProvince->setText(v.parts.province);
    txtZipCode->setText(v.parts.zipCode);
    // The part boxes have already called this while half filled, but a box whose text did not
    // change sends no signal. This call settles the line and the warning with all five parts in
    // place, even when none of them changed.
    showAddressLine();
    txtRegion->setText(v.region);
    txtDohBeds->setText(v.dohBeds);
    // An unset date becomes the picker's lowest value, which shows as blank.
    dtpFormsDate->setDate(v.formsDate.isValid() ? v.formsDate : kNoDate);
    dtpBenefitsDate->setDate(v.benefitsDate.isValid() ? v.benefitsDate : kNoDate);
    chkPhase1[0]->setChecked(v.checkMdr);
    chkPhase1[1]->setChecked(v.trackingNumber);
    chkReportDescription->setChecked(v.reportDescription);
    // Filling the window must check the codes as they stand, not open a list left over from an
    // earlier request.
    lookupRequested_ = false;
    validateAccount();
    validatePackage();
    // Comes last because the checks above may rewrite the code and name boxes, and that must not
    // count as the clerk's typing.
    typed_->markSaved();
}

// Both codes go through validateCode; only the pair of boxes and the logic's check differ.
bool frmHospInfo::validateAccount() { return validateCode(AccountCode, AccountName, &HospitalInfoLogic::checkAccount); }

bool frmHospInfo::validatePackage() { return validateCode(PackageCode, PackageName, &HospitalInfoLogic::checkPackage); }

// Runs the given check on the code box and shows its answer. When a code is found, both boxes take
// the values returned, so the code may end up different from what was typed, as after a pick from
// a list. When none is found, the name is cleared and the result is false.
bool frmHospInfo::validateCode(Box code, Box description, Check check)
{
    // Reads the request and clears it in one step, so it holds for this check only, however the
    // check ends.
    const bool lookup = std::exchange(lookupRequested_, false);
    const std::optional<FoundCode> found = (logic_.*check)(txtHospInfo[code]->text(), lookup);
    if (!found) {
        // A refused code has no company or package beside it.
        txtHospInfo[description]->clear();
        // While codeLeft is running, the return of false already reports the refusal, so the focus
        // is not moved from here as well.
        if (!leaving_)
            ui::focusBack(txtHospInfo[code]);
        return false;
    }
    txtHospInfo[code]->setText(found->code);
    txtHospInfo[description]->setText(found->description);
    // Shows the start of a long name rather than its end.
    txtHospInfo[description]->setCursorPosition(0);
    return true;
}

// The check for a code box that is being left. It wraps the ordinary check so that a refusal
// leaves the old name standing, where validateCode alone would leave it blank.
bool frmHospInfo::codeLeft(Box code)
{
    // Refused, the box shows the code it held again (ui::checkOnLeaving), that code's name beside it.
    const Box name = code == AccountCode ? AccountName : PackageName;
    // Kept before the check, since a refusal clears the name box.
    const QString shown = txtHospInfo[name]->text();
    // Puts leaving_ back at the end of the function on every path out, including an exception.
    const QScopedValueRollback<bool> leaving(leaving_, true);
    // Starts as true, so a check that breaks off before answering does not count as a refused
    // code. cmdSave_Click checks both codes again in any case.
    bool taken = true;
    ui::guard(QStringLiteral("Hospital Info"), [&] { taken = code == AccountCode ? validateAccount() : validatePackage(); }, this);
    if (!taken)
        txtHospInfo[name]->setText(shown);
    return taken;
}

suite::AddressParts frmHospInfo::typedParts() const
{
    // The order follows the fields of AddressParts: street, barangay, municipality, province, zip
    // code.
    return {txtStreet->text(), txtBarangay->text(), txtMunicipality->text(), txtProvince->text(), txtZipCode->text()};
}

// Rebuilds the read-only line from the five parts and shows the warning only while saving them
// would replace a differing stored line. Typing the parts so that they match the stored line hides
// it again.
void frmHospInfo::showAddressLine()
{
    // Before loading there is no stored address to compare with.
    if (!loaded_)
        return;
    const suite::AddressParts parts = typedParts();
    txtHospInfo[Address]->setText(logic_.addressLine(parts));
    txtHospInfo[Address]->setCursorPosition(0);
    const bool replaces = logic_.replacesStoredLine(parts);
    if (replaces)
        lblStoredAddress->setText(QStringLiteral("Report headers print the stored address \"%1\",\nwhich does not read as these boxes: Save puts "
                                                 "the Address made from them in its place.")
                                      .arg(logic_.loadedAddress()));
    lblStoredAddress->setVisible(replaces);
}

// The reverse of load(): gathers the boxes into a HospitalInfo as typed, without checking them.
// cmdSave_Click has done its checks by the time it calls this.
HospitalInfo frmHospInfo::typed() const
{
    HospitalInfo v;
    v.name = txtHospInfo[HospitalName]->text();
    v.parts = typedParts();
    // Made from the parts by the same call that fills the read-only line, so what is stored
    // matches what is shown.
    v.address = logic_.addressLine(v.parts);
    v.accreditation = txtHospInfo[Accreditation]->text();
    v.beds = txtHospInfo[Beds]->text();
    v.category = txtHospInfo[Category]->text();
    v.pcf = txtHospInfo[PCF]->text();
    v.account = txtHospInfo[AccountCode]->text();
    v.accountName = txtHospInfo[AccountName]->text();
    v.package = txtHospInfo[PackageCode]->text();
    v.packageName = txtHospInfo[PackageName]->text();
    v.administrator = txtHospInfo[Administrator]->text();
    v.adminTitle = txtHospInfo[AdminPosition]->text();
    // The picker's lowest value goes back to an invalid date, so a date left blank is stored as
    // unset and not as 1 January 1900.
    v.formsDate = dtpFormsDate->date() == kNoDate ? QDate() : dtpFormsDate->date();
    v.benefitsDate = dtpBenefitsDate->date() == kNoDate ? QDate() : dtpBenefitsDate->date();
    v.checkMdr = chkPhase1[0]->isChecked();
    v.trackingNumber = chkPhase1[1]->isChecked();
    v.reportDescription = chkReportDescription->isChecked();
    v.mssd = txtHospInfo[MSSDOfficer]->text();
    v.region = txtRegion->text();
    v.dohBeds = txtDohBeds->text();
    return v;
}

// Checks in order and stops at the first refusal: the codes, the numbers, the accreditation, the
// address, the question about the stored address, then the supervisor. The access code is thus
// asked for only when nothing typed stands in the way, and the write comes after it.
void frmHospInfo::cmdSave_Click()
{
    // The account and package are checked again: Alt+S saves without the focus leaving a box, so
    // a refused code may still stand in it. A refused one keeps the focus and nothing is saved.
    const bool codes = validateAccount() && validatePackage();
    // The package is not checked while the account is refused, so the clerk deals with one box at
    // a time.
    if (!codes)
        return;
    // A PCF or number of beds that is not one is refused before the supervisor is asked.
    if (const auto pcf = HospitalInfoLogic::readPcf(txtHospInfo[PCF]->text()); !pcf) {
        // Each of these readers gives a result that tests false when refused and carries the text
        // to show at its box. The values read are not kept: typed() passes the texts on and the
        // logic gets them from there.
        ui::refuse(txtHospInfo[PCF], pcf.refusal);
        return;
    }
    if (const auto beds = HospitalInfoLogic::readBeds(txtHospInfo[Beds]->text()); !beds) {
        ui::refuse(txtHospInfo[Beds], beds.refusal);
        return;
    }
    if (const auto beds = HospitalInfoLogic::readDohBeds(txtDohBeds->text()); !beds) {
        ui::refuse(txtDohBeds, beds.refusal);
        return;
    }
    // Asked of logic_ itself, unlike the PCF and bed checks, which are static and need only the
    // text.
    if (const auto code = logic_.readAccreditation(txtHospInfo[Accreditation]->text()); !code) {
        ui::refuse(txtHospInfo[Accreditation], code.refusal);
        return;
    }
    const suite::AddressParts parts = typedParts();
    if (const auto refused = HospitalInfoLogic::checkAddress(parts)) {
        // The refusal names its box by object name, so the names given in the constructor must
        // match those the logic uses.
        ui::refuse(findChild<QLineEdit *>(refused->box), refused->message);
        return;
    }
    // Asked only when the parts do not read as the stored line, since saving then changes what
    // report headers print. No is the default answer, and anything but Yes ends the save with the
    // edits still in the window.
    if (logic_.replacesStoredLine(parts)
        && ui::Prompt::message(QStringLiteral("Report headers print the hospital's address as \"%1\", claim form 2 as \"%2\".\n\n"
                                              "Save \"%2\" as the hospital's one address?")
                                   .arg(logic_.loadedAddress(), suite::joinAddress(parts)),
                               QStringLiteral("Hospital Info"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No,
                               this) != ui::Prompt::Answer::Yes)
        return;
    if (!validate(QStringLiteral("Update Hospital Info")))
        return;
    // Both are set inside the guarded code and read after it. If the save throws, saved stays
    // false and the window is not closed.
    bool saved = false, changedThere = false;
    // A failed save changes nothing: the clerk is told and the window stays with the edits.
    ui::guard(ui::Failure{QStringLiteral("The hospital information was not saved:\n"), QStringLiteral("Hospital Info")},
              [&] {
                  try {
                      // typed() is called here, after the questions, so the boxes are read at the
                      // moment of saving.
                      saved = logic_.save(typed());
                  } catch (const db::RowsChangedError &e) {
                      ui::showRowsChanged(e, this);
                      // Caught inside the guard so that a change made elsewhere gets its own
                      // message and not the one for a failed save. Only a flag is set here; the
                      // reload waits until the guard has ended, so trouble while loading is not
                      // reported as a failed save.
                      changedThere = true;
                  }
              },
              this);
    // Saved at another workstation meanwhile: the window shows what is stored now.
    if (changedThere)
        load();
    // Closes only when the logic reports the save as done. The typing is marked as saved first, so
    // no unsaved edits remain on record when the window goes.
    if (saved) {
        typed_->markSaved();
        accept();
    }
}

} // namespace admin
