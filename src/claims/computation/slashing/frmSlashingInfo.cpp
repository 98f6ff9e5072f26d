/*
 * Looks a claim up as an inpatient or an outpatient, lets the user confirm its case type and
 * membership type, and starts the department slashing screen with them. open sets the claim number
 * and calls exec, which runs load before the dialog appears. load fills the labels and options and
 * sets found_, without which cmdSlashing_Click refuses to go on. The record's own number is kept
 * in lblPatInfo[3], and the later steps read it back from there.
 */
#include "claims/computation/slashing/frmSlashingInfo.h"

#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/WorkRows.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"
#include "shared/lookups/PatientLookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace claims::slashing {

namespace {

// Decides between inpatient and outpatient. Blanks around the number are ignored, so " 1234 "
// passes, while "12-34", an empty text or a number too large for 64 bits fails and counts as
// outpatient.
bool isNumeric(const QString &s)
{
    bool ok = false;
    s.trimmed().toLongLong(&ok);
    return ok;
}

// An invalid date or one in the year 1900 or earlier counts as no date: 01/01/1900 gives an empty
// text, 01/01/1901 is shown.
QString dateText(const QDateTime &dt) { return dt.isValid() && dt.date().year() > 1900 ? dt.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

} // namespace

frmSlashingInfo::frmSlashingInfo(db::Connection &connection, QWidget *parent)
    : QDialog(parent)
    , c_(connection)
{
    setObjectName(QStringLiteral("frmSlashingInfo"));
    setWindowTitle(QStringLiteral("Pharmacy's Slashing "));
    auto *layout = new QVBoxLayout(this);
    auto *info = new QGroupBox(QStringLiteral("&Patient Information"), this);
    auto *grid = new QGridLayout(info);
    const char *captions[] = {"Name", "Adm. Date", "Disch. Date", "Adm. #", "Account #"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), info), i, 0);
        lblPatInfo[i] = new QLabel(info);
        lblPatInfo[i]->setObjectName(QStringLiteral("lblPatInfo%1").arg(i));
        grid->addWidget(lblPatInfo[i], i, 1);
    }
    layout->addWidget(info);
    auto *caseBox = new QGroupBox(QStringLiteral("Case Type"), this);
    auto *cl = new QHBoxLayout(caseBox);
    // The captions are not the stored letters: A stands for "O" and B for "I", while C and D are
    // stored as they read. The four share caseBox as parent, which makes them exclude each other.
    optOrdinary = new QRadioButton(QStringLiteral("A"), caseBox);
    optIntensive = new QRadioButton(QStringLiteral("B"), caseBox);
    optCatastrophic = new QRadioButton(QStringLiteral("C"), caseBox);
    optD = new QRadioButton(QStringLiteral("D"), caseBox);
    for (auto [b, n] : {std::pair{optOrdinary, "optOrdinary"}, std::pair{optIntensive, "optIntensive"}, std::pair{optCatastrophic, "optCatastrophic"},
                        std::pair{optD, "optD"}}) {
        b->setObjectName(QString::fromLatin1(n));
        cl->addWidget(b);
    }
    layout->addWidget(caseBox);
    auto *typeBox = new QGroupBox(QStringLiteral("Ty&pe"), this);
    auto *tl = new QHBoxLayout(typeBox);
    cmbType = new QComboBox(typeBox);
    ui::keepItemsWhole(cmbType); // the longest membership type whole ("INDIVIDUALLY PAYING")
    cmbType->setObjectName(QStringLiteral("cmbType"));
    tl->addWidget(cmbType);
    layout->addWidget(typeBox);
    ChkRecompute = new QCheckBox(QStringLiteral("&Refresh Slashed Item"), this);
    ChkRecompute->setObjectName(QStringLiteral("ChkRecompute"));
    layout->addWidget(ChkRecompute);
    auto *buttons = new QHBoxLayout;
    cmdSlashing = new QPushButton(QStringLiteral("SLASHING"), this);
    cmdSlashing->setObjectName(QStringLiteral("cmdSlashing"));
    cmdExit = new QPushButton(QStringLiteral("EXIT"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdSlashing);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    ui::connect(cmdSlashing, &QPushButton::clicked, this, &frmSlashingInfo::cmdSlashing_Click);
    ui::connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
}

// The dialog lives on the stack, which works because exec returns only after it is closed. The
// default connection is dereferenced at once, so it must exist before this is called.
void frmSlashingInfo::open(const QString &idNum, QWidget *parent)
{
    frmSlashingInfo w(*db::defaultConnection(), parent);
    w.setIdNum(idNum);
    w.exec();
}

// Loads before each modal run, so setIdNum has to come first. Showing the dialog with show() would
// leave it empty.
int frmSlashingInfo::exec()
{
    load();
    return QDialog::exec();
}

// Labels and found_ are reset first, so a second load for a claim that is not found keeps nothing
// of the previous patient.
void frmSlashingInfo::load()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    found_ = false;
    suite::PatientRegistry &registry = suite::PatientInfo();
    if (isNumeric(idNum_)) {
        suite::AdmissionRecord &a = registry.clsAdmission;
        if (a.OpenAdmission(idNum_)) {
            found_ = true;
            const auto &p = a.Patient;
            lblPatInfo[0]->setText(QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
                                   p.MiddleName.trimmed());
            if (!dateText(a.AdmissionDate).isEmpty())
                lblPatInfo[1]->setText(QStringLiteral(" ") + dateText(a.AdmissionDate));
            const QString discharge = shared::GetValidDischargeDate(idNum_);
            if (!discharge.isEmpty())
                lblPatInfo[2]->setText(QStringLiteral(" ") + discharge);
            // The blank in front is for display only. The code that reads this label back trims
            // it.
            lblPatInfo[3]->setText(QStringLiteral(" ") + a.IDNumber);
            lblPatInfo[4]->setText(QStringLiteral(" ") + a.Account.Number);
        }
    } else {
        suite::OutPatientRecord &o = registry.clsOutPatient;
        if (o.OpenOutPatient(idNum_)) {
            found_ = true;
            const auto &p = o.Patient;
            lblPatInfo[0]->setText(QStringLiteral(" ") + p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
                                   p.MiddleName.trimmed());
            // An outpatient fills the same five labels differently: the account's company goes
            // into the "Account #" row, and the one admission date serves as both admission and
            // discharge date.
            lblPatInfo[4]->setText(o.Account.Company);
            lblPatInfo[3]->setText(o.IDNumber);
            lblPatInfo[1]->setText(dateText(o.AdmissionDate));
            lblPatInfo[2]->setText(dateText(o.AdmissionDate));
        }
    }
    cmbType->clear();
    const auto &types = suite::MembershipTypeLib().Types();
    // The type collection counts from 1 and the combo box from 0, so type n stands at index n - 1.
    for (int i = 1; i <= types.Count(); ++i)
        cmbType->addItem(types.Item(i).TypeName);
    // Member type 3 selects index 2. A type of 0 gives -1, which leaves the box without a
    // selection.
    cmbType->setCurrentIndex(shared::GetClaimMemberType(lblPatInfo[3]->text().trimmed()) - 1);
    const QString letter = WorkRows(c_).caseType(idNum_);
    // Exactly one of the four calls passes true, with any letter other than I, C or D, the empty
    // one included, falling to optOrdinary. On a repeated load, the exclusive group ignores a
    // false for the button still checked and releases it when another is set.
    optIntensive->setChecked(letter == QLatin1String("I"));
    optCatastrophic->setChecked(letter == QLatin1String("C"));
    optD->setChecked(letter == QLatin1String("D"));
    optOrdinary->setChecked(letter != QLatin1String("I") && letter != QLatin1String("C") && letter != QLatin1String("D"));
}

// Gives the letter to store, not the caption: with B chosen the result is "I". After load one
// option is checked, so the empty result is left for a dialog that was never loaded.
QString frmSlashingInfo::caseLetter() const
{
    if (optOrdinary->isChecked())
        return QStringLiteral("O");
    if (optIntensive->isChecked())
        return QStringLiteral("I");
    if (optCatastrophic->isChecked())
        return QStringLiteral("C");
    if (optD->isChecked())
        return QStringLiteral("D");
    return {};
}

void frmSlashingInfo::cmdSlashing_Click()
{
    // A claim the registry does not know has no items to slash: nothing is stored or opened.
    if (!found_) {
        ui::Prompt::message(QStringLiteral("The patient of this claim was not found. Slashing cannot proceed."), QStringLiteral("Message"),
                            ui::Prompt::Icon::Information);
        return;
    }
    WorkRows work(c_);
    // The case type is stored at each press, before rows are deleted or the screen opens. If
    // storing throws, neither of those happens.
    work.storeCaseType(idNum_, caseLetter());
    const QString claim = lblPatInfo[3]->text().trimmed();
    // The deletion covers the pharmacy rows of every user and must come before the screen opens.
    // The screen learns of it through Refreshed below, set from the same check box.
    if (ChkRecompute->isChecked())
        work.deleteDepartmentRows(claim, Department::Pharmacy);
    SlashingScreen screen(Profile::Department, c_, programEnvironment(this), this);
    SlashingLogic &l = screen.logic();
    l.IdNum = claim;
    l.CaseType = caseLetter();
    // Turns the index back into the type number, with a blank in front: index 2 gives " 3", and no
    // selection (-1) gives " 0".
    l.MedType = QStringLiteral(" %1").arg(cmbType->currentIndex() + 1);
    l.PatientType = isNumeric(claim) ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    l.Department = QStringLiteral("PHARMA");
    l.Refreshed = ChkRecompute->isChecked();
    // The screen is a local object and is destroyed when this method returns, so a showScreen
    // callback must not keep the reference.
    if (showScreen)
        showScreen(screen);
    else
        screen.exec();
}

} // namespace claims::slashing
