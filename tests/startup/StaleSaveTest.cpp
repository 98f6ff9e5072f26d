// Every window that saves over rows it showed, at two workstations on the sample database: the
// window is loaded here, the other workstation saves the same rows, and the save here is refused
// naming what changed there; the window shows the rows again as stored, and the other save stands.
#include "SampleFixture.h"
#include "SamplePaymentEdit.h"
#include "SampleWindows.h"
#include "StaleSaveCases.h"

#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/buildfiles/frmBuildFiles.h"
#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "admin/menus/frmUserSetting.h"
#include "admin/records/frmDeleteMember.h"
#include "admin/records/frmSignatory.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/direct/DirectEntryLogic.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/transmittal/TransmittalSiteRules.h"
#include "claims/transmittal/frmCancellation.h"
#include "claims/transmittal/frmBatchUpdateDeniedClaims.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"
#include "payments/frmReason.h"
#include "reports/catalogue/mandatory/StatisticsSource.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "startup/PatientLists.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/ReferenceFileLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAdminDialog.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "support/OtherProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

using claims::transmittal::DeniedLogic;
using namespace stale_save;

// The sample claim the claim windows open.
const QString kClaim = QStringLiteral("2400302");

// --- the windows, as a clerk opens them --------------------------------------------------------

Opened packageWindow(db::Connection &c, const QString &packageId, const QString &theirFee)
{
    // Searches by the first eight characters of the package's stored name, then takes the row
    // whose first column holds the package's ID, so the right package is opened even when the
    // search lists several. rowWith gives -1 for an ID that is not listed, and then no row is
    // current for the double-click.
    auto w = std::make_shared<frmBuildCaseRate>(c);
    w->show();
    QTest::keyClicks(w->txtSearch, c.scalar("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = ?", {packageId}).toString().left(8));
    w->flxPackage->setCurrentCell(rowWith(w->flxPackage, 0, packageId), 1);
    w->flxPackage_DblClick();
    Opened o;
    o.keep = w;
    // The other workstation changes the professional fee alone. For package 46 the case types 3000
    // and expects the window to show "9600 / 3000" afterwards, which means a stored amount of
    // 12600, because the hospital fee is the amount less the professional fee.
    o.saveTheirChange = [w, theirFee] {
        typeOver(w->txtPF, theirFee);
        w->cmdAdd->click();
        // ASSERT leaves this lambda and not the test. A failed save is recorded, and the runner
        // still goes on to this workstation's save, so later failures of the same case can follow
        // from this one.
        ASSERT_TRUE(w->lblMessage->text().endsWith("has been updated.")) << w->lblMessage->text().toStdString();
    };
    // This workstation's change is to the Z benefit choice and leaves the fee alone. The new fee
    // seen in the window afterwards can therefore only have come from reading the row again.
    o.saveOwnChange = [w] {
        w->optZBenefit.buttons[0]->click();
        w->cmdAdd->click();
    };
    o.shown = [w] { return w->txtHospital->text() + " / " + w->txtPF->text(); };
    // With statusLine set, the runner looks for the refusal in this label. Where it is left empty,
    // the runner looks in the texts shown by the prompt.
    o.statusLine = [w] { return w->lblMessage->text(); };
    return o;
}

// Finds a code, picks its row under one package and edits that package's case rate from there.
// packageWindow saves the same package, so two of the cases pair the two windows with each other
// and check that each notices the other's save.
Opened icdWindow(db::Connection &c, const QString &code, const QString &packageId, const QString &theirCaseRate)
{
    auto w = std::make_shared<frmBuildICD>(c);
    // The hook does nothing here, so no terms window comes up during the test's saves.
    w->openTerms = [](const QString &, const QString &) {};
    w->show();
    w->optKey[2]->click(); // Edit
    w->chkByCode->setChecked(true);
    QTest::keyClicks(w->txtSearch, code);
    w->cmdSearch[0]->click();
    // The code's row under the package (the list's first column is blank).
    int row = -1;
    // Code and package both have to match, since the search is by code alone and the row wanted is
    // the one under this package. The loop stops at the first match, when row is no longer
    // negative.
    for (int r = 0; r < w->flxPackage->rowCount() && row < 0; ++r)
        if (w->flxPackage->item(r, 1)->text().trimmed() == code && w->flxPackage->item(r, 2)->text().trimmed() == packageId)
            row = r;
    // clickCell aims a real mouse click at the item in this cell, so the code has to be listed
    // under the package by this point.
    clickCell(w->flxPackage, row, 1);
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w, theirCaseRate] {
        typeOver(w->txtCR, theirCaseRate);
        w->cmdTodo[0]->click();
        ASSERT_TRUE(w->txtCode->text().isEmpty()) << "saved and cleared";
    };
    // Ticking the terms choice leaves both amounts untouched, so a refusal that names the case
    // rate speaks of the other workstation's change and not of this one.
    o.saveOwnChange = [w] {
        w->optAllowTermsYes->click(); // only "Allow Case Rate Terms" ticked
        w->cmdTodo[0]->click();
    };
    // The boxes, and the code's row of the list above them when it shows other amounts.
    o.shown = [w, code, packageId] {
        // The boxes and the list are filled separately, so both are checked. When they agree, the
        // text is just the boxes, such as "8300 / 2000". When the list still holds old amounts, or
        // the row has gone, a suffix is added and the comparison with the expected text fails,
        // showing both sides.
        const QString boxes = w->txtCR->text() + " / " + w->txtPF->text();
        for (int r = 0; r < w->flxPackage->rowCount(); ++r) {
            if (w->flxPackage->item(r, 1)->text().trimmed() != code || w->flxPackage->item(r, 2)->text().trimmed() != packageId)
                continue;
            // The list's amounts are read as money and written plainly again before they are
            // compared, so a difference in formatting between the list and the boxes does not
            // count as a difference in amount.
            const auto amount = [w, r](int column) { return shared::Money::readOrZero(w->flxPackage->item(r, column)->text()).plainText(); };
            const QString listed = amount(4) + " / " + amount(6);
            return listed == boxes ? boxes : boxes + " (listed " + listed + ")";
        }
        return boxes + " (not listed)";
    };
    return o;
}

// A package's fees as the windows show them: the package window's hospital fee (the case rate
// less the PF) or the ICD/RVS window's case rate, and the PF.
QString storedFees(db::Connection &c, const QString &packageId, bool caseRate)
{
    // Gives the text that the windows' shown functions give, so that one expected string serves
    // for the screen and for the database. With an amount of 8000 and a PF of 2000, caseRate true
    // gives "8000 / 2000" and false gives "6000 / 2000".
    const db::Recordset rs = c.open("SELECT Amount, PF FROM Medicare..tbMedPackage WHERE PackageID = ?", {packageId});
    const shared::Money amount = rs.money("Amount"), pf = rs.money("PF");
    return (caseRate ? amount : amount - pf).plainText() + " / " + pf.plainText();
}

// The hours are a parameter because two cases save them. The first leaves 48 stored, and nothing
// is undone between cases, so the deletion case passes 72: saving 48 again would change nothing
// and there would be no stale row to refuse.
Opened termsWindow(db::Connection &c, const QString &theirHours = QStringLiteral("48"))
{
    auto w = std::make_shared<frmCaserateTerms>(c);
    w->setCCode(QStringLiteral("J18.9"));
    w->setCaseType(QStringLiteral("ICD"));
    // The access code check is replaced by one that accepts whatever it is given, so the test
    // needs no supervisor's code.
    w->validate = [](const QString &) { return true; };
    w->show();
    w->flxCaseRateTerms->setCurrentCell(rowWith(w->flxCaseRateTerms, 1, QStringLiteral("1")), 1);
    w->flxCaseRateTerms_DblClick(); // "Do you want to update this Term/Condition?": Yes
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w, theirHours] {
        typeOver(w->txtHours, theirHours);
        w->cmdAdd->click();
    };
    // The terms tick is a different field from the hours, so the two workstations do not edit the
    // same value and the refusal has to rest on the row having changed.
    o.saveOwnChange = [w] {
        w->chkAllowTerms->click();
        w->cmdAdd->click();
    };
    // Looks the hours up by term number and by column heading, so neither the order of the rows
    // nor that of the columns matters. If the term or the column is missing, the index is -1,
    // item() gives null and the result is an empty text.
    o.shown = [w] {
        const QTableWidgetItem *hours = w->flxCaseRateTerms->item(rowWith(w->flxCaseRateTerms, 1, QStringLiteral("1")), columnHeaded(w->flxCaseRateTerms, "Hours"));
        return hours ? hours->text().trimmed() : QString();
    };
    return o;
}

// Both workstations use this opener. The other one saves eight boxes at once, this one the
// administrator's position, and the check afterwards reads the name and the PCF.
Opened hospitalInformation(db::Connection &c)
{
    const testing_support::HospitalInformation h = testing_support::openHospitalInformation(c);
    admin::frmHospInfo *w = h.window;
    w->show();
    Opened o;
    // h goes out of scope when this function returns. The copy of its keep holds the window, its
    // claim library and its settings alive for the plain pointer w that the lambdas below capture.
    o.keep = h.keep;
    // The name, the whole address and the PCF: the refusal names the PCF among them all.
    o.saveTheirChange = [w] {
        typeOver(w->txtHospInfo[admin::frmHospInfo::HospitalName], "SAMPLE GENERAL HOSPITAL OF CALAMBA");
        typeOver(w->txtStreet, "12 Rizal Avenue");
        typeOver(w->txtBarangay, "Barangay Uno");
        typeOver(w->txtMunicipality, "Calamba City");
        typeOver(w->txtProvince, "LAGUNA");
        typeOver(w->txtZipCode, "4028");
        typeOver(w->txtHospInfo[admin::frmHospInfo::Accreditation], "H92000998");
        typeOver(w->txtHospInfo[admin::frmHospInfo::PCF], "55.00");
        w->cmdSave->click();
        // A completed save closes the dialog with Accepted, so the result tells that the other
        // workstation's change really went in before the refusal is tested.
        ASSERT_EQ(w->result(), QDialog::Accepted);
    };
    o.saveOwnChange = [w] {
        typeOver(w->txtHospInfo[admin::frmHospInfo::AdminPosition], "Chief of Hospital");
        w->cmdSave->click();
    };
    o.shown = [w] { return w->txtHospInfo[admin::frmHospInfo::HospitalName]->text() + " / " + w->txtHospInfo[admin::frmHospInfo::PCF]->text(); };
    return o;
}

// Edits the sample user CLERK02 while signed in as SUP01. The other workstation saves the last
// name and this one the initial, two fields of one user's record.
Opened usersWindow(db::Connection &c)
{
    // Members are destroyed in reverse order of declaration, so the dialog goes before the store
    // it was built on. Keep the store declared first.
    struct Kept {
        suite::UserStore store;
        std::unique_ptr<suite::UserAdminDialog> window;
        explicit Kept(db::Connection &c) : store(c) {}
    };
    auto k = std::make_shared<Kept>(c);
    k->window = std::make_unique<suite::UserAdminDialog>(k->store, QStringLiteral("SUP01"));
    suite::UserAdminDialog *w = k->window.get();
    w->show();
    w->grdUsers->setCurrentCell(rowWith(w->grdUsers, 0, QStringLiteral("CLERK02")), 0);
    Opened o;
    // keep holds the whole struct and not the dialog alone, so it cannot be turned back into a
    // dialog pointer with windowOf, which expects the kept object to be the window itself.
    o.keep = k;
    o.saveTheirChange = [w] {
        typeOver(w->txtLastName, "DELA PAZ");
        w->cmdSave->click();
    };
    o.saveOwnChange = [w] {
        typeOver(w->txtInitial, "C2");
        w->cmdSave->click();
    };
    o.shown = [w] { return w->txtLastName->text(); };
    return o;
}

// Opens CLERK02's rights and works on the File group. The other workstation clicks the first right
// and this one the second, so the state of the first right shown afterwards can only come from a
// fresh read.
Opened rightsWindow(db::Connection &c)
{
    auto w = std::make_shared<admin::frmUserSetting>(c);
    w->logic().applyRights = nullptr;
    w->show();
    w->chooseEmployee(rowWith(w->grdUsers, 1, QStringLiteral("CLERK02")));
    QTableWidget *file = w->grids[admin::GroupFile];
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w, file] {
        // A click flips the right, whichever way it stood. The test therefore works out the
        // expected wording from the state stored before the cases run.
        clickCell(file, 0, 0);
        w->cmdSave->click();
        ASSERT_EQ(w->result(), QDialog::Accepted);
    };
    o.saveOwnChange = [w, file] {
        clickCell(file, 1, 0);
        w->cmdSave->click();
    };
    // Reads the tick itself and gives it in the words the refusal uses, so one expected value
    // serves for the message, the screen and the database.
    o.shown = [file] { return file->item(0, 0)->data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("granted") : QStringLiteral("not granted"); };
    return o;
}

// The first right of the File group as the rights window lists it for CLERK02: its code and
// description.
std::pair<QString, QString> firstFileRight(db::Connection &c)
{
    // Goes through the same rights logic as the window, so the right found is the one listed in
    // row 0, which the other workstation clicks. An empty group gives a default row, because
    // value(0) does not read out of range.
    admin::UserRightsLogic rights(c);
    rights.applyRights = nullptr;
    for (const admin::RightsEmployee &e : rights.LoadEmployees(QString()))
        if (e.code == QLatin1String("CLERK02") && rights.chooseEmployee(e))
            return {rights.rows(admin::GroupFile).value(0).code, rights.rows(admin::GroupFile).value(0).description.trimmed()};
    // Reached when CLERK02 is not among the employees or cannot be chosen. Both texts are then
    // empty.
    return {};
}

// Changes one signatory, SG02, through the window's Edit button and the entry form behind it. The
// list of signatories stays open at both workstations between loading and saving.
Opened signatoriesWindow(db::Connection &c)
{
    const testing_support::Signatories s = testing_support::openSignatories(c);
    admin::frmSignatory *w = s.window;
    w->show();
    // Selects SG02 afresh for each edit and then presses Edit. The row is looked up by its ID in
    // column 3 at that moment, since the list may have been filled again since the window was
    // opened.
    const auto edit = [w](int box, const QString &text) {
        w->flexMSHList->setCurrentCell(rowWith(w->flexMSHList, 3, QStringLiteral("SG02")), 0);
        // Takes the place of showing the entry form and waiting for the clerk: it fills one box,
        // saves and reports whether the form updated anything. It is set for each edit because the
        // box and the text differ, and both are copied into it.
        w->showEntry = [box, text](admin::frmEntrySignatory &entry) {
            entry.show();
            typeOver(entry.txtSignatory[box], text);
            entry.cmdSave->click();
            return entry.Updated();
        };
        w->cdmEdit->click();
    };
    Opened o;
    o.keep = s.keep;
    // Box 1 holds the official capacity, which the refusal has to name, and box 0 is this
    // workstation's own change. The two saves touch different boxes of the same signatory.
    o.saveTheirChange = [edit] { edit(1, "CHIEF, BILLING AND CLAIMS"); };
    o.saveOwnChange = [edit] { edit(0, "MS. TERESITA ALCANTARA"); };
    o.shown = [w] {
        const int row = rowWith(w->flexMSHList, 3, QStringLiteral("SG02"));
        return row < 0 ? QString() : w->flexMSHList->item(row, 1)->text().trimmed();
    };
    return o;
}

// The Others tab of the classification window, on the ward's room and board.
Opened classificationWindow(db::Connection &c)
{
    // The library is declared before the window because the window is built on a reference to it,
    // and members are destroyed last to first.
    struct Kept {
        suite::ReferenceFileLibrary library;
        std::unique_ptr<frmBuildFilesNew> window;
    };
    auto k = std::make_shared<Kept>();
    // The library gets its connection before the window is built on it, so each workstation's
    // window reads and writes through its own connection.
    k->library.setConnection(&c);
    k->window = std::make_unique<frmBuildFilesNew>(k->library, shared::hospital().ClientName, QStringLiteral("SUP01"));
    frmBuildFilesNew *w = k->window.get();
    w->show();
    // The lambdas below use tab without capturing it, which C++ allows for a const int initialised
    // with a constant. If its value came from a call, each of them would have to capture it.
    const int tab = admin::buildfiles::kOthersTab;
    w->sstabBF->setCurrentIndex(tab);
    w->txtSearch[tab]->setText(QStringLiteral("RB-WARD"));
    w->cmdSearch_Click(tab);
    // Finds RB-WARD in the rows the window holds at the time of the call. It is a function and not
    // a stored number, so a list read again after a refusal is searched again. Gives -1 when the
    // item is not there.
    const auto row = [w] {
        const QVector<admin::buildfiles::ItemRow> &rows = w->logic().rows(tab);
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r][admin::buildfiles::Code] == QLatin1String("RB-WARD"))
                return r;
        return -1;
    };
    Opened o;
    o.keep = k;
    // Both workstations click the same item in different columns: the other one marks NM, this one
    // OR. The refusal has to name the NM mark, which the window words as "Not Covered".
    o.saveTheirChange = [w, row] { w->flexMSHList_Click(tab, row(), admin::buildfiles::NM); };
    o.saveOwnChange = [w, row] { w->flexMSHList_Click(tab, row(), admin::buildfiles::OR); };
    o.shown = [w, row] {
        return w->logic().rows(tab).value(row())[admin::buildfiles::NM] == QLatin1String("X") ? QStringLiteral("not covered") : QStringLiteral("covered");
    };
    return o;
}

// Finds doctor D001 by code and opens the accreditation details. The other workstation saves a new
// accreditation number and this one a later end of validity.
Opened accreditationWindow(db::Connection &c)
{
    auto w = std::make_shared<frmBuildFilePHICDoc>(c);
    w->show();
    w->chkByCode->setChecked(true);
    QTest::keyClicks(w->txtSearch, "D001");
    w->cmdSearch[0]->click();
    w->flxDocList->setCurrentCell(rowWith(w->flxDocList, 0, QStringLiteral("D001")), 0);
    w->flxDocList_DblClick();
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w] {
        w->mskbPhicAccreNum->setText(QStringLiteral("1102-0999999-1"));
        w->cmdSave->click();
    };
    o.saveOwnChange = [w] {
        // A year is added to the date already shown, so this is a real change whatever end date
        // the sample holds.
        w->dpPHICValidEnd->setDate(w->dpPHICValidEnd->date().addYears(1));
        w->cmdSave->click();
    };
    o.shown = [w] { return w->mskbPhicAccreNum->text().trimmed(); };
    return o;
}

// Deletes one member at both workstations. Each window is opened while the member still exists, so
// the second deletion acts on a row that is listed here but already gone from the database.
Opened memberDeletion(db::Connection &c)
{
    auto w = std::make_shared<admin::frmDeleteMember>(c);
    w->setDeleteType(true);
    w->logic().validate = [](const QString &) { return true; };
    w->show();
    QTest::keyClicks(w->txtSearch, "SAMPLEDUPE");
    // One function serves for both changes, because the conflict is the same deletion made twice.
    const auto remove = [w] {
        w->flexMSHList->setCurrentCell(rowWith(w->flexMSHList, 0, QStringLiteral("99-000000099-9")), 0);
        // The answer is given right before the click that asks and not when the window is opened,
        // because the runner clears the prompt just before this workstation saves.
        answerYes(); // "Are you sure you want to delete this PhilHealth member?"
        w->cmdDelete->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = remove;
    o.saveOwnChange = remove;
    // Counts the member as listed or not, giving "1" or "0", which matches the COUNT(*) that the
    // case reads from the database.
    o.shown = [w] { return QString::number(rowWith(w->flexMSHList, 0, QStringLiteral("99-000000099-9")) < 0 ? 0 : 1); };
    return o;
}

// Lists the claims for purging from the year 2000 on and works with the first of them. Both
// workstations press the same Tag button on the same claim, once each.
Opened purgingWindow(db::Connection &c)
{
    auto w = std::make_shared<admin::frmPurging>(c, QStringLiteral("SUP01"), c.serverToday());
    w->logic().validate = [](const QString &) { return true; };
    w->show();
    w->cmbPurging->setCurrentIndex(0);
    w->DTstart->setDate(QDate(2000, 1, 1));
    // The claim is remembered by its number and not by its row, because the list may be filled
    // again after a tag or a refusal.
    w->cmdSearch->click();
    // The first claim of the list, tagged for purging.
    const QString claim = w->gridPurging->rowCount() > 0 ? w->gridPurging->item(0, 2)->text().trimmed() : QString();
    // The case depends on the claim starting out tagged. The button flips the mark, so the other
    // workstation's press takes the "*" away and the refusal can say "not tagged"; starting from
    // an untagged claim, the message and the expected empty mark would both be wrong.
    EXPECT_EQ(w->gridPurging->rowCount() > 0 ? w->gridPurging->item(0, 1)->text().trimmed() : QString(), "*");
    const auto tag = [w, claim] {
        w->gridPurging->setCurrentCell(rowWith(w->gridPurging, 2, claim), 2);
        answerYes(); // "Are sure you want to Tag/Untaged this record for purging?"
        w->cmdTag->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = tag;
    o.saveOwnChange = tag;
    // An empty text means the mark is gone or the claim is no longer listed; the case accepts
    // either one.
    o.shown = [w, claim] {
        const int row = rowWith(w->gridPurging, 2, claim);
        return row < 0 ? QString() : w->gridPurging->item(row, 1)->text().trimmed();
    };
    return o;
}

// The claim entry screen on the sample claim; the other workstation's save of the claim is the
// claim library's, the entry screens' writer.
Opened entryScreen(db::Connection &)
{
    // The connection is not used: the screen works through the program's own claim library. The
    // opener keeps the parameter so that it fits the Opener type.
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->setIdNum(kClaim);
    w->show();
    // The claim has to be read now, before the other workstation saves. Loaded any later, the
    // screen would already hold the new row and there would be nothing stale to refuse.
    w->ensureLoaded();
    Opened o;
    o.keep = w;
    // saveTheirChange stays empty, so this opener can only serve as the window here; calling an
    // empty std::function throws. The other side of the case is claimLibrary.
    o.saveOwnChange = [w] {
        typeOver(w->txtPatInfo[8], "ELMER JR.");
        w->cmdSave->click();
    };
    // Shows the box of the last name, which is what the other workstation changes. The save here
    // types over a different box.
    o.shown = [w] { return w->txtPatInfo[2]->text(); };
    return o;
}

// The claim entry screen on a claim of the member, the member's middle name typed over: its save
// writes the member's row.
Opened memberOnEntryScreen(const QString &claim)
{
    using claims::entry::MemberInfo;
    // Loads the claim together with its member. The other workstation saves the same member from
    // another claim, so the claim's own row is unchanged and the refusal has to come from the
    // member's row.
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->setIdNum(claim);
    w->show();
    w->ensureLoaded();
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        typeOver(w->txtMember[MemberInfo::MiddleName], "P.");
        w->cmdSave->click();
    };
    // The street is the other workstation's change, while the save here typed over the middle
    // name, so the street shows whether the member was read again.
    o.shown = [w] { return w->txtMember[MemberInfo::Street]->text(); };
    return o;
}

// Stands for the other workstation without a screen: it opens the claim, sets the last name and
// saves. Each case passes a different name, because the name saved by an earlier case is still
// stored and saving it again would change nothing.
Opener claimLibrary(const QString &lastName)
{
    return [lastName](db::Connection &c) {
        auto claim = std::make_shared<suite::ClaimLibrary>(&c);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return an Opened.
        EXPECT_TRUE(claim->Open(kClaim));
        Opened o;
        o.keep = claim;
        o.saveTheirChange = [claim, lastName] {
            claim->PatientLastName = lastName;
            claim->Save();
        };
        return o;
    };
}

// Works on the computation's logic without a window. The logic is built on the site rules held
// beside it, so they are declared first and destroyed last.
Opened computation(db::Connection &c)
{
    struct Kept {
        claims::computation::ComputationSiteRules site = claims::computation::computationSiteRules(shared::hospital());
        std::unique_ptr<claims::computation::ComputationLogic> logic;
    };
    auto k = std::make_shared<Kept>();
    k->logic = std::make_unique<claims::computation::ComputationLogic>(claims::computation::PatientKind::InPatient, c, QStringLiteral("CLERK01"), k->site);
    // Opening reads the claim as it stands before the other workstation saves, which is what makes
    // the later save stale.
    k->logic->open(kClaim);
    Opened o;
    o.keep = k;
    // The refusal is checked twice: here by the false result, and in the runner by the text of the
    // prompt.
    o.saveOwnChange = [k] { EXPECT_FALSE(k->logic->save()); };
    // Refused, the window loads the claim again.
    o.shown = [k, &c] {
        // With no window to look at, the flag set by the refused save stands for the reload. When
        // it is set, the stored last name is given and should match; when it is not, the empty
        // text makes the comparison fail.
        return k->logic->claimChangedOnSave() ? scalar(c, "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}) : QString();
    };
    return o;
}

// Enters a payment for the sample claim while the other workstation renames the patient. No
// payment row is shared here; the refusal has to come from the change to the claim itself.
Opened paymentEntry(db::Connection &c)
{
    auto w = std::make_shared<frmPayment>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    // The claim and the payment date are set before LoadInfo, which reads for them. The date comes
    // from the database server, with the time at midnight, so the test does not rest on this
    // machine's clock.
    w->logic().IdNum = kClaim;
    w->logic().DatePaid = QDateTime(c.serverToday(), QTime(0, 0));
    w->LoadInfo();
    w->show();
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        QTest::keyClicks(w->txtPayment, "or204900"); // the sample's receipt of today
        QTest::keyClick(w->txtPayment, Qt::Key_Return);
        w->cmdAutoAllocate->click();
        w->cmdSave->click();
    };
    // shown is left empty, so the runner skips its check of the screen. What remains is the
    // refusal's text and the check that no payment was stored.
    return o;
}

// The direct filing screen on the sample's first direct filing: the patient's last name typed
// over, saved. The screen saves through the program's claim library, which follows the default
// connection: the other workstation's while it saves.
const QString kDirectFiling = QStringLiteral("2400501D");
// Keeps nothing and loads nothing when opened: the whole edit takes place inside saveTheirChange.
// That holds the time during which the program points at the other connection as short as
// possible.
Opened directFilingScreen(db::Connection &c, db::Connection &here)
{
    Opened o;
    o.saveTheirChange = [&c, &here] {
        // The screen saves through libraries that follow the default connection. Changing the
        // connection and then resetting the libraries makes the save run on the other
        // workstation's connection.
        db::setDefaultConnection(&c);
        suite::resetLibraries();
        {
            // The inner block ends the logic's life before the default connection is changed back,
            // so it is never alive across the change.
            claims::entry::DirectEntryLogic logic(c, {});
            claims::entry::DirectEntryData d;
            d.IdNum = kDirectFiling;
            // The load fills the whole record, so the last name set below is the only difference
            // when it is saved.
            logic.load(d);
            d.txtPatInfo[claims::entry::PatInfo::LastName] = QStringLiteral("BAUTISTA-REYES");
            EXPECT_EQ(logic.save(d), claims::entry::DirectEntryLogic::Outcome::Saved);
        }
        // Must be undone before this function returns. The runner closes the other connection
        // right afterwards, and libraries still pointing at it would be used by this workstation's
        // own save.
        db::setDefaultConnection(&here);
        suite::resetLibraries();
    };
    return o;
}

// The terms window of J18.9 with term 1 deleted from its list.
Opened termDeletion(db::Connection &c)
{
    // Lists the terms of the same code as termsWindow but opens none of them for editing, because
    // a deletion works from the list alone. The other side of the case is termsWindow with 72
    // hours.
    auto w = std::make_shared<frmCaserateTerms>(c);
    w->setCCode(QStringLiteral("J18.9"));
    w->setCaseType(QStringLiteral("ICD"));
    w->validate = [](const QString &) { return true; };
    w->show();
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        // The row is looked up at the time of the click. Term 1 must still be listed then, since
        // clickCell needs its item.
        clickCell(w->flxCaseRateTerms, rowWith(w->flxCaseRateTerms, 1, QStringLiteral("1")), 1);
        answerYes(); // "Are you sure you want to delete this term or condition?"
        w->cmdDelete->click();
    };
    // A refused deletion leaves the term in the list with the other workstation's hours. If the
    // deletion had gone through, the row would be missing and the text empty.
    o.shown = [w] {
        const QTableWidgetItem *hours = w->flxCaseRateTerms->item(rowWith(w->flxCaseRateTerms, 1, QStringLiteral("1")), columnHeaded(w->flxCaseRateTerms, "Hours"));
        return hours ? hours->text().trimmed() : QString();
    };
    return o;
}

// The sample's payment of today under its receipt as stored: Amount + Tax.
shared::Money grossUnderReceipt(db::Connection &c, const QString &id)
{
    // COALESCE keeps payments without a tax in the sum: in SQL an amount plus NULL is NULL, and
    // SUM skips it. With 100 and no tax beside 50 and a tax of 5, the sum is 155; without COALESCE
    // it would be 55.
    return c.open("SELECT SUM(Amount + COALESCE(Tax, 0)) AS Gross FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {id, kReceipt})
        .money("Gross");
}

// The payment entry's Edit of that payment: room and board typed over with 100.00, saved.
Opened paymentEdit(db::Connection &c)
{
    auto w = openPaymentEdit(c, QStringLiteral("CLERK02"));
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w] {
        typeOver(w->txtRoomBoard, "100.00");
        // Tab takes the focus out of the box before saving. A button's click() does not move the
        // focus, so without this the box would not be left and anything done on leaving it would
        // not have happened.
        QTest::keyClick(w->txtRoomBoard, Qt::Key_Tab);
        w->cmdSave->click();
    };
    return o;
}

// The payment list of that claim, the payments under the receipt deleted (the supervisor's
// password given).
Opened paymentDeletion(db::Connection &c)
{
    // The claim is looked up and not fixed, in the same way as the case's database check does it,
    // so the window and the check work on one claim.
    const QString id = paidUnderReceipt(c);
    auto w = std::make_shared<frmPaymentList>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->IdNum = id;
    // Stands in for the password question and accepts it, so the deletion reaches the check for a
    // stale row.
    w->askPassword = [] { return true; };
    w->show();
    // Only this workstation's change is set. Where the deletion has to come from the other
    // workstation, the second test wraps this opener with theirs.
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        clickCell(w->lstPayments, rowWith(w->lstPayments, 0, kReceipt), 0);
        w->cmdDelete->click();
    };
    // The receipt's row as listed: as stored, or what it lists.
    o.shown = [w, &c, id] {
        // Compares the listed amount with the stored sum and gives fixed words when they agree.
        // When they differ, the listed amount is put into the text, so a failure tells what the
        // window still showed.
        const int row = rowWith(w->lstPayments, 0, kReceipt);
        if (row < 0)
            return QStringLiteral("not listed");
        const shared::Money listed = shared::Money::readOrZero(w->lstPayments->item(row, 2)->text());
        const shared::Money stored = c.open("SELECT SUM(Amount + COALESCE(Tax, 0)) AS Amount FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {id, kReceipt})
                                         .money("Amount");
        return listed == stored ? QStringLiteral("as stored") : "listed " + listed.text();
    };
    return o;
}

// The main window's posted list of direct filers, the sample's first direct filing deleted from it
// (a double-click, answered Yes).
Opened directFilingDeletion(startup::frmMedicare &w)
{
    // A constexpr local can be used in the lambdas below without being captured.
    constexpr int posted = 4;
    w.ssTabMed->setCurrentIndex(posted);
    w.optPT[startup::frmMedicare::PostedDirectFiler]->setChecked(true);
    // The lists are loaded after the direct filers are chosen, so that the posted list holds them,
    // and before the other workstation renames the patient, so that it holds the old name.
    w.LoadLists(posted);
    // Looks the filing up by claim number in the list's model, again at each call, since the list
    // may have been loaded again in between. Gives -1 when it is not there.
    const auto rowOf = [&w] {
        const ui::RecordsetModel *m = w.listModel(posted);
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->cellText(r, startup::claimColumn(posted)).trimmed() == kDirectFiling)
                return r;
        return -1;
    };
    // No keep is set, because the main window belongs to the caller and has to outlive this
    // Opened.
    Opened o;
    o.saveOwnChange = [&w, rowOf] {
        QTableView *grid = w.flexMSHList[posted];
        grid->setCurrentIndex(grid->model()->index(rowOf(), 0));
        answerYes(); // "Are you sure you want to delete this record?"
        // Sends the signal directly in place of two mouse presses. What is connected to it in this
        // thread runs before emit returns, so the answer has to be given before this line.
        emit grid->doubleClicked(grid->currentIndex());
    };
    // The filing's name as the list shows it now.
    o.shown = [&w, rowOf] {
        const int row = rowOf();
        return row < 0 ? QStringLiteral("not listed") : w.listModel(posted)->cellText(row, 0).trimmed();
    };
    return o;
}

// The payment list's refund record of the sample claim: activated, Refunded ticked, the voucher
// and the amount typed, saved.
Opened paymentRefund(db::Connection &c)
{
    auto w = std::make_shared<frmPaymentList>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->IdNum = kClaim;
    w->show();
    // Activate comes first, then the fields. Both workstations go through the same steps with
    // different voucher numbers, so the number shown afterwards tells whose save is stored.
    const auto save = [w](const QString &voucher) {
        w->cmdActivate->click();
        // click() flips the box. If a refund was already stored it is ticked on loading, and
        // clicking it again would take the refund back.
        if (!w->chkRefunded->isChecked())
            w->chkRefunded->click();
        typeOver(w->txtVoucher, voucher);
        typeOver(w->txtRefunded, "150.00");
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save] { save(QStringLiteral("PCV-2401")); };
    o.saveOwnChange = [save] { save(QStringLiteral("PCV-2402")); };
    o.shown = [w] { return w->txtVoucher->text(); };
    return o;
}

// The underpayment letter window on the sample claim: the claim's letter, or the letter format A
// chosen from its list.
Opened underpaymentLetter(db::Connection &c, bool format, const QString &theirs)
{
    // One opener for two kinds of text: the letter of the sample claim, or the letter format A.
    // Each has its own table and its own way of saving, while the editor and the checks are the
    // same.
    auto w = std::make_shared<frmReason>(c, QStringLiteral("CLERK01"));
    w->IdNum = kClaim;
    // Printing is replaced by nothing, because saving a letter goes through printAndSave and the
    // test should produce no print.
    w->printLetter = [](const QString &) {};
    w->show();
    if (format)
        w->cboFormat->setCurrentIndex(w->cboFormat->findText(QStringLiteral("A - "), Qt::MatchStartsWith));
    const auto save = [w, format](const QString &text) {
        w->MAGTextEditor->setPlainText(text);
        // A format is saved by its own button, and a letter is saved as part of printing it.
        format ? w->cmdSaveFormat->click() : w->printAndSave();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save, theirs] { save(theirs); };
    o.saveOwnChange = [save] { save(QStringLiteral("Written here.")); };
    o.shown = [w] { return w->MAGTextEditor->toPlainText(); };
    return o;
}

// The denial details of a sample claim PhilHealth denied.
Opened deniedClaim(db::Connection &c)
{
    // The first denied claim by number, so both workstations and the database check pick the same
    // one without passing it along. COALESCE counts a claim with no mark as not denied.
    auto w = std::make_shared<frmDenied>(c);
    w->IdNum = scalar(c, "SELECT IDNum FROM Medicare..tbMedPatient WHERE COALESCE(isDenied, 0) = 1 ORDER BY IDNum LIMIT 1");
    w->validate = [](const QString &) { return true; };
    w->show();
    // Both workstations type over the same reason with different texts, so the stored text tells
    // whose save won.
    const auto save = [w](const QString &reason) {
        typeOver(w->txtReasonForDenial, reason);
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save] { save(QStringLiteral("NO PHILHEALTH CONTRIBUTIONS")); };
    o.saveOwnChange = [save] { save(QStringLiteral("INCOMPLETE DOCUMENTS")); };
    o.shown = [w] { return w->txtReasonForDenial->text(); };
    return o;
}

// A transmitted sample claim that PhilHealth has not received, none returned to the hospital: the
// first, or the one after it (each receipt window works on a claim of its own).
QString unreceivedClaim(db::Connection &c, int which)
{
    // The offset has to be used before a receipt is saved. With unreceived claims A, B and C,
    // offset 1 gives B; once A is received, the same call gives C. The tests therefore read the
    // numbers they need at the start and pass them on.
    return scalar(c, QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE TransDate IS NOT NULL AND PHICReceived IS NULL "
                                    "AND COALESCE(TagRefiled, 0) = 0 AND COALESCE(isTagRTH, 0) = 0 ORDER BY IDNum LIMIT 1 OFFSET %1")
                                 .arg(which));
}
// Drops the time of day, so that days can be added to it and compared with what the date boxes
// show.
QDate transmitted(db::Connection &c, const QString &claim)
{
    return db::toDateTime(c.scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim})).date();
}
// Gives a stored date in the form the windows show it, or an empty text when none is stored. A
// column name cannot be bound as a parameter, so it goes into the statement itself; pass fixed
// names and no typed text.
QString storedDay(db::Connection &c, const QString &claim, const char *column)
{
    const QDate d = db::toDateTime(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(QLatin1String(column)), {claim})).date();
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// "Individual Tagging": the date PhilHealth received one claim; the other workstation's date is
// three days after the transmittal, this one's five.
Opened receiptOfOneClaim(db::Connection &c, const QString &claim)
{
    // Both receipt dates are counted from the transmittal, so they fall after it whatever the
    // sample holds. For a claim sent on the 10th, the other workstation saves the 13th and this
    // one the 15th, and the 13th has to remain.
    const QDate sent = transmitted(c, claim);
    auto w = std::make_shared<frmPHICReceived>(c);
    w->validate = [](const QString &) { return true; };
    w->setIdNum(claim);
    w->show();
    const auto save = [w](const QDate &day) {
        w->dtpDateReceived->setDate(day);
        w->CmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save, sent] { save(sent.addDays(3)); };
    o.saveOwnChange = [save, sent] { save(sent.addDays(5)); };
    o.shown = [w] { return w->dtpDateReceived->date().toString(QStringLiteral("MM/dd/yyyy")); };
    return o;
}

// The receipt list ("Tagging") of the day a claim was transmitted, that claim ticked.
Opened receiptList(db::Connection &c, const QString &claim)
{
    const QDate sent = transmitted(c, claim);
    // Member types count from 1 and the list's entries from 0, so type 1 is entry 0. The list is
    // searched by day and type together, and a wrong type would leave the claim out.
    const int type = scalar(c, "SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt();
    auto w = std::make_shared<frmViewTransmittal>(c);
    w->setViewType(QStringLiteral("Tagging"));
    w->show();
    w->dtpDate3->setDate(sent);
    w->cmbMedType3->setCurrentIndex(type - 1);
    w->cmdSearch3->click();
    const auto save = [w, claim](const QDate &day) {
        // The click is made for each save, just before the date is set, on the row that holds the
        // claim at that time.
        clickCell(w->grdPHICReceived, rowWith(w->grdPHICReceived, 1, claim), 1);
        // A time of day is saved with the date. The check reads it back through storedDay, which
        // compares the day alone.
        w->dtpReceived->setDateTime(QDateTime(day, QTime(10, 0)));
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save, sent] { save(sent.addDays(3)); };
    o.saveOwnChange = [save, sent] { save(sent.addDays(5)); };
    o.shown = [w, claim] {
        const int row = rowWith(w->grdPHICReceived, 1, claim);
        return row < 0 ? QString() : w->grdPHICReceived->item(row, 7)->text().trimmed();
    };
    return o;
}

// "Returned to Hopital Claims" on a transmitted claim not yet returned.
Opened returnToHospital(db::Connection &c, const QString &claim)
{
    // The other workstation saves the reason and this one the remarks, two fields of the same
    // claim, so the reason shown afterwards comes from reading the claim again.
    auto w = std::make_shared<frmDeferredClaims>(c);
    w->validate = [](const QString &) { return true; };
    w->setIdNum(claim);
    w->show();
    Opened o;
    o.keep = w;
    o.saveTheirChange = [w] {
        typeOver(w->txtRTHReason, "NO SIGNATURE");
        w->cmdSave->click();
    };
    o.saveOwnChange = [w] {
        typeOver(w->txtRTHRemarks, "CALLED THE MEMBER");
        w->cmdSave->click();
    };
    o.shown = [w] { return w->txtRTHReason->text(); };
    return o;
}

// "Batch Update Claims for Denial", the unpaid claims listed, one of them ticked and denied.
QString firstUnpaidClaim(db::Connection &c)
{
    // Asks the batch window's logic for its list without opening the window. Type "1" is the
    // Unpaid choice that batchDenial clicks, so the claim found here is one that the window will
    // list. Empty when nothing is unpaid.
    claims::transmittal::BatchUpdateDeniedClaimsLogic list(c, QStringLiteral("CLERK01"));
    list.setStrtype(QStringLiteral("1"));
    list.GetList();
    return list.rows().isEmpty() ? QString() : list.rows().first().cell(claims::transmittal::BatchUpdateDeniedClaimsLogic::AdmNo).trimmed();
}

// Both workstations list the claim while it is unpaid and not yet denied, and then deny it. The
// second denial meets a claim that the first has already marked.
Opened batchDenial(db::Connection &c, const QString &claim)
{
    auto w = std::make_shared<frmBatchUpdateDeniedClaims>(c, QStringLiteral("CLERK01"), c.serverToday());
    w->show();
    w->optUnderPaid[1]->click(); // Unpaid
    w->cmdSearch->click();
    const auto deny = [w, claim] {
        // The place of the cell is taken once for both mouse events. Column 4 holds the claim
        // number, which is how the row is found.
        const QRect cell = w->grdClaims->visualItemRect(w->grdClaims->item(rowWith(w->grdClaims, 4, claim), 4));
        QTest::mouseClick(w->grdClaims->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->grdClaims->viewport(), Qt::LeftButton, {}, cell.center()); // ticked
        w->cmdBatchUpdate->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = deny;
    o.saveOwnChange = deny;
    // A denied claim leaves the list, so its absence is read as "denied". This shows that the list
    // was read again after the refusal.
    o.shown = [w, claim] { return rowWith(w->grdClaims, 4, claim) < 0 ? QStringLiteral("denied") : QStringLiteral("listed"); };
    return o;
}

// The statement of account's foot notes of the sample claim, as the report window asks for them.
Opened soaFootNotes(db::Connection &c)
{
    auto w = std::make_shared<claims::printing::frmMedSOAFooter>();
    // The window takes its connection and its claim through these members, so both have to be set
    // before GetLastRemarks reads the stored notes.
    w->database = &c;
    w->IdNum = kClaim;
    w->GetLastRemarks();
    w->show();
    const auto save = [w](const QString &notes) {
        w->txtFootNotes->setPlainText(notes);
        w->cmdOK->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [save] { save(QStringLiteral("Balance payable at the cashier.")); };
    o.saveOwnChange = [save] { save(QStringLiteral("Written here.")); };
    o.shown = [w] { return w->txtFootNotes->toPlainText(); };
    return o;
}

// The mandatory monthly report of last month: searched, a referral typed, the back portion
// generated (which stores the period's figures).
Opened mandatoryReport(db::Connection &c)
{
    // The window gets a pointer to the source, so the source is declared first and destroyed after
    // it.
    struct Kept {
        reports::mandatory::DatabaseStatistics source;
        std::unique_ptr<reports::mandatory::frmMandatory> window;
        explicit Kept(db::Connection &c) : source(c) {}
    };
    auto k = std::make_shared<Kept>(c);
    k->window = std::make_unique<reports::mandatory::frmMandatory>(nullptr, &k->source);
    reports::mandatory::frmMandatory *w = k->window.get();
    // Both hooks have to be in place before the back portion is generated: one accepts the user,
    // and the other keeps a report from opening.
    w->hooks().verifyUser = [](const QString &) { return true; };
    w->hooks().showReport = [](const reports::ReportRequest &) {};
    w->show();
    // addMonths keeps within the month it lands in: from 31 March it gives the last day of
    // February and not a day in March. Year and month are therefore right on whatever day the test
    // runs.
    const QDate first = c.serverToday().addMonths(-1);
    w->dpStart->setDate(QDate(first.year(), first.month(), 1));
    w->dpEndDate->setDate(QDate(first.year(), first.month(), first.daysInMonth()));
    w->cmdSearch->click();
    const auto generate = [w](const QString &referral) {
        // Row 0 holds the headings, so the first referral is row 1. The two workstations type
        // different referrals, and the one shown afterwards has to be the first saved.
        w->geReferrals->setTextMatrix(1, 1, referral);
        w->cmdBack->click();
    };
    Opened o;
    o.keep = k;
    o.saveTheirChange = [generate] { generate(QStringLiteral("NO ICU BED")); };
    o.saveOwnChange = [generate] { generate(QStringLiteral("NO NEUROSURGEON")); };
    o.shown = [w] { return w->geReferrals->TextMatrix(1, 1).trimmed(); };
    return o;
}

// Form 1 cancellation: the first claim listed with its claim form 1 not cancelled is cancelled.
Opened form1Cancellation(db::Connection &c)
{
    auto w = std::make_shared<frmCancellation>(c, claims::transmittal::transmittalSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->show();
    // Runs at once and gives the first claim whose row is not hidden. The number is kept, not the
    // row, so both saves find the same claim again even if the list has been filled anew.
    const QString claim = [w] {
        for (int r = 0; r < w->grdCancel->rowCount(); ++r)
            if (!w->grdCancel->isRowHidden(r))
                return w->grdCancel->item(r, 2)->text().trimmed();
        return QString();
    }();
    // The claim is chosen, the double-click opens the place for the remark, and OK stores it. The
    // two remarks differ so that the database can tell which cancellation was stored.
    const auto cancel = [w, claim](const QString &reason) {
        w->grdCancel->setCurrentCell(rowWith(w->grdCancel, 2, claim), 2);
        w->doubleClick();
        typeOver(w->txtRemarks, reason);
        w->cmdOk->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [cancel] { cancel(QStringLiteral("FILED TWICE")); };
    o.saveOwnChange = [cancel] { cancel(QStringLiteral("WRONG MEMBER")); };
    // The window hides rows as well as removing them, so a claim counts as cancelled when it is
    // missing or when its row is hidden.
    o.shown = [w, claim] {
        const int row = rowWith(w->grdCancel, 2, claim);
        return row < 0 || w->grdCancel->isRowHidden(row) ? QStringLiteral("cancelled") : QStringLiteral("not cancelled");
    };
    return o;
}

// Claim form 1 of a claim of the member: the member's row and his employer's are shared by every
// claim of his, so a save here after another claim's save of them is refused. A claim without a
// claim form 1 takes the member by his number typed and Enter.
Opened form1Window(db::Connection &c, const QString &claim, const QString &member, const QString &theirStreet = QStringLiteral("7 RIZAL AVE."))
{
    using claims::entry::Form1Member;
    // The window is not handed its claim: it is put into the session, which therefore has to be
    // set before the window is built. The session is shared by both windows of a case, so
    // afterwards it names the claim of the one opened last.
    shared::session().Form1IdNum = shared::session().Form1HospNum = claim;
    shared::session().UserValidated = true;
    auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
    w->show();
    // An empty number means that the claim has no claim form 1 yet. Enter takes the typed number,
    // so that the member's details are in the form before anything is typed over.
    if (w->txtMemNumber->text().trimmed().isEmpty()) {
        typeOver(w->txtMemNumber, member);
        QTest::keyClick(w->txtMemNumber, Qt::Key_Return);
    }
    const auto save = [w] {
        bool chosen = false;
        for (QRadioButton *o : w->optRelative)
            chosen = chosen || o->isChecked();
        // The relationship is chosen only when none is, so that a stored choice is not changed by
        // the test.
        if (!chosen)
            w->optRelative[1]->click();
        // Follows the save button's order, the checks first. A form that fails them is not saved,
        // and the case then fails for want of a refusal.
        if (w->checkBeforeSave())
            w->SaveForm1();
    };
    Opened o;
    o.keep = w;
    // Types over the member's street and barangay and the employer's contact number, so the save
    // has changes for both shared rows.
    o.saveTheirChange = [w, save, theirStreet] {
        typeOver(w->txtMember[Form1Member::Street], theirStreet);
        typeOver(w->txtMember[Form1Member::Barangay], "REAL");
        typeOver(w->txtEmpContactNum, "0917-555-0199");
        save();
    };
    o.saveOwnChange = [w, save] {
        // The middle name is not among the other workstation's changes, so the street shown
        // afterwards is not something typed here.
        typeOver(w->txtMember[Form1Member::MiddleName], "P.");
        save();
    };
    o.shown = [w] { return w->txtMember[Form1Member::Street]->text(); };
    return o;
}

// The maternity care package screen of the sample's maternity claim; the other workstation saves
// through the screen's own writer.
const QString kMaternityClaim = QStringLiteral("1102001");

// The screen takes no connection and works through the program's own. The other workstation's side
// is maternityWriter, which gets a connection of its own.
Opened maternityScreen(db::Connection &)
{
    shared::session().UserValidated = true;
    auto w = std::make_shared<frmMaternity>();
    w->setIdNum(kMaternityClaim);
    // Both hooks are replaced by empty functions, so no question about the user and no report
    // interrupts the save.
    w->entry().hooks().verifyUser = [](const QString &) {};
    w->entry().hooks().showReport = [](const QString &) {};
    w->show();
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        w->chkVitalSigns->click();
        w->cmdSave->click();
    };
    // The age and the diagnosis are joined in the same way as the case's database check joins
    // them, so one expected text serves for both.
    o.shown = [w] { return w->txtMenarcheAge->text() + " / " + w->txtAdmDiagnosis->toPlainText(); };
    return o;
}

// Saves three changes in one go without a screen. The refusal is checked for the age, and the
// screen and the database for the age and the diagnosis.
Opened maternityWriter(db::Connection &c)
{
    auto entry = std::make_shared<claims::entry::MaternityEntry>(c);
    entry->open(kMaternityClaim);
    Opened o;
    o.keep = entry;
    o.saveTheirChange = [entry] {
        entry->record.menarcheAge = QStringLiteral("15");
        entry->record.medSurgRisk[0] = 1;
        entry->record.admDiagnosis = QStringLiteral("PREGNANCY UTERINE 39 WEEKS");
        ASSERT_TRUE(entry->SaveMaternityInfo());
    };
    return o;
}

// --- the roads that write a claim's rows at once -----------------------------------------------

// A claim window open here: claim form 2 entry, the patient's first name typed over (and the
// admitting PhilHealth type of a claim without one) and saved.
Opener claimEntry(const QString &claim, const QString &name = QStringLiteral("ANA MARIA"))
{
    // Each case that reads the first name back passes a name of its own. After "ANA MARIA" is
    // stored by one case, typing it again would leave the value as it was, and the check that this
    // workstation's save went through would fail.
    return [claim, name](db::Connection &c) {
        auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
        w->setIdNum(claim);
        w->show();
        w->ensureLoaded();
        // The lowest active code, used only for a claim that has no type, so that a missing type
        // is not what stops the save. A type already there is left alone.
        const QString type = scalar(c, "SELECT MIN(PHICCode) FROM Medicare..tbAdmPHICTable WHERE status = '1'");
        Opened o;
        o.keep = w;
        o.saveOwnChange = [w, name, type] {
            typeOver(w->txtPatInfo[claims::entry::PatInfo::FirstName], name);
            if (w->txtMedCode->text().trimmed().isEmpty())
                typeOver(w->txtMedCode, type);
            w->cmdSave->click();
        };
        return o;
    };
}

// Read before and after a save here: it has to differ when the save goes through and stay the same
// when it is refused.
QString firstName(db::Connection &c, const QString &claim) { return scalar(c, "SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}); }

// Claim form 2 entry at the other workstation, its program (connection, claim object, session)
// its own, on a claim; `road` is what the clerk does there.
Opener entryRoad(const QString &claim, const std::function<void(frmEntryACR &)> &road)
{
    // The program is started before the window is built, so that the window finds the other
    // workstation's connection and session as its own. Declared in this order, they also end the
    // right way round.
    return [claim, road](db::Connection &c) {
        struct Kept {
            testing_support::OtherProgram program;
            std::shared_ptr<frmEntryACR> window; // closed before the program ends
            explicit Kept(db::Connection &c) : program(c) {}
        };
        auto k = std::make_shared<Kept>(c);
        k->window = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
        k->window->setIdNum(claim);
        k->window->show();
        k->window->ensureLoaded();
        Opened o;
        o.keep = k;
        // The window is already loaded when the road runs, so the clerk there works on the same
        // rows that are open here.
        o.saveTheirChange = [k, road] { road(*k->window); };
        return o;
    };
}

// "Remove Doctor" on the doctor's row of the doctors' list, answered `answer`.
std::function<void(frmEntryACR &)> removeDoctor(const QString &code, ui::Prompt::Answer answer = ui::Prompt::Answer::Yes)
{
    // Makes the doctor's row the current one and presses the button that removes it. Row 0 holds
    // the headings. If the code is not listed, the current row stays as it was.
    return [code, answer](frmEntryACR &w) {
        ui::EntryGrid &list = *w.doctorsPanel->geDoctorsNew;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 1).trimmed() == code)
                list.setRow(r);
        // Yes leads to a second question and No does not, so two answers are given for Yes and one
        // for No. An answer too many would be left for a later question.
        if (gPrompt) {
            gPrompt->answer(answer); // "Do you want to remove this Doctor?"
            if (answer == ui::Prompt::Answer::Yes)
                gPrompt->answer(answer); // the claim is filed: its doctors' fees without him
        }
        w.doctorsPanel->cmdDelete->click();
    };
}

// Claim form 1 at the other workstation on a claim; `road` is what the clerk does there.
Opener form1Road(const QString &claim, const std::function<void(frmForm1Entry &)> &road)
{
    // The session is set when the road is opened, before the window is built, in the same way as
    // in form1Window. Nothing is saved until road runs.
    return [claim, road](db::Connection &c) {
        shared::session().Form1IdNum = shared::session().Form1HospNum = claim;
        shared::session().UserValidated = true;
        auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
        w->show();
        Opened o;
        o.keep = w;
        o.saveTheirChange = [w, road] { road(*w); };
        return o;
    };
}

namespace ohg = claims::form1::OtherHospitalGrid;

// The confinements in other hospitals that claim form 1 lists.
QString listedConfinements(const frmForm1Entry &f)
{
    // Skips the heading row and rows without a hospital, so a list with no confinements gives an
    // empty text. That is what the deletion case expects to see after the refusal.
    QStringList out;
    for (int r = 1; r < f.geList->Rows(); ++r)
        if (!f.geList->TextMatrix(r, ohg::ColHospital).trimmed().isEmpty())
            out << f.geList->TextMatrix(r, ohg::ColHospital).trimmed();
    return out.join(", ");
}

// Claim form 1 open here: the member's middle name typed over and saved; `shown` what it shows of
// the other workstation's change.
Opener form1Here(const QString &claim, const QString &member, const QString &middleName, const std::function<QString(const frmForm1Entry &)> &shown)
{
    // Starts from form1Window and replaces two of its functions: what is saved here, so that the
    // middle name can differ by case, and what is looked at afterwards.
    return [claim, member, middleName, shown](db::Connection &c) {
        Opened o = form1Window(c, claim, member);
        // The cast is right only because form1Window keeps the window itself. An opener that keeps
        // a struct around its window must not be used with windowOf.
        const auto w = windowOf<frmForm1Entry>(o);
        o.saveOwnChange = [w, middleName] {
            typeOver(w->txtMember[claims::entry::Form1Member::MiddleName], middleName);
            if (w->checkBeforeSave())
                w->SaveForm1();
        };
        o.shown = [w, shown] { return shown(*w); };
        return o;
    };
}

// "&Delete" on the confinement in another hospital of that name; none: on a row typed and not
// stored, which leaves the stored ones as they are.
void deleteConfinement(frmForm1Entry &f, const QString &hospital = {})
{
    // Opens a new row, fills in a period and a hospital, and then deletes it. The deletion runs in
    // full, yet the stored confinements stay as they are, so a window opened elsewhere must still
    // be able to save.
    if (hospital.isEmpty()) {
        const int last = f.geList->Rows() - 1;
        f.geList->setRow(last);
        f.geList->setCol(ohg::ColCtr);
        f.geList_Enter(f.geList->TextMatrix(last, ohg::ColCtr)); // Enter on the last column opens a row
        f.geList->setCol(ohg::ColPeriod);
        f.geList_Enter(QStringLiteral("01/02/2024-01/03/2024"));
        f.geList_Enter(QStringLiteral("NOT STORED"));
    } else {
        // Makes the row of that hospital the current one. The name has to match in full, apart
        // from spaces around it.
        for (int r = 1; r < f.geList->Rows(); ++r)
            if (f.geList->TextMatrix(r, ohg::ColHospital).trimmed() == hospital)
                f.geList->setRow(r);
    }
    // Deletes the current row, so one of the two branches above must have placed it.
    f.cmdDelete->click();
}

// Gives the cases a database that two connections can work on at once: conn() for this
// workstation, and a further one from otherWorkstation() for each save made elsewhere.
class StaleSaveTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }
};


// The cases are a table, and the runner takes each through the same steps: load here, save there,
// save here, then check the refusal, the screen and the database. To cover another window, write
// an opener for it and add a row.
TEST_P(StaleSaveTest, EveryWindowRefusesASaveOverAnotherWorkstationsNewerSave)
{
    ASSERT_TRUE(startProgram()); // this workstation: the clerk signed in, the hospital's settings read
    // Makes the database check for one package. It keeps the pointer to the ID and not a copy, so
    // pass a string literal.
    const auto package = [](const char *id, bool caseRate) {
        return [id, caseRate](db::Connection &c) { return storedFees(c, QLatin1String(id), caseRate); };
    };
    // Found before the cases run, because the expected texts depend on which right comes first and
    // on how it stands now.
    const std::pair<QString, QString> right = firstFileRight(conn());
    // MAX gives NULL when there is no row for the right, and COALESCE turns that into 0, so a
    // right that was never set counts as not granted.
    const bool granted = conn().scalar("SELECT COALESCE(MAX(Status), 0) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK02' AND MenuID = ?",
                                       {right.first})
                             .toInt() == 1;
    // The click flips the right, so the expected state is the opposite of the present one.
    const QString rightNow = granted ? QStringLiteral("not granted") : QStringLiteral("granted");
    // The ICD/RVS case changes only the case rate of package 42, so its fee should stay as the
    // sample has it and is read here to complete the expected text.
    const QString pf42 = conn().open("SELECT PF FROM Medicare..tbMedPackage WHERE PackageID = '42'").money("PF").plainText();
    // The receipt windows' claims and the date the other workstation tags.
    const QString receivedOne = unreceivedClaim(conn(), 0), receivedListed = unreceivedClaim(conn(), 1), returned = unreceivedClaim(conn(), 2);
    // Three days after the transmittal is what the receipt windows save for the other workstation;
    // a change there has to be made here as well.
    const QString receivedOneDay = transmitted(conn(), receivedOne).addDays(3).toString(QStringLiteral("MM/dd/yyyy"));
    const QString receivedListedDay = transmitted(conn(), receivedListed).addDays(3).toString(QStringLiteral("MM/dd/yyyy"));
    const QString unpaid = firstUnpaidClaim(conn());
    const QDate lastMonth = conn().serverToday().addMonths(-1);
    // Builds the period as the refusal words it. It has to agree with the dates that
    // mandatoryReport sets, such as 02/01 to 02/28 for a February of 28 days.
    const QString lastMonthFigures = QStringLiteral("the figures of %1 - %2")
                                         .arg(QDate(lastMonth.year(), lastMonth.month(), 1).toString(QStringLiteral("MM/dd/yyyy")),
                                              QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth()).toString(QStringLiteral("MM/dd/yyyy")));
    // The direct filing as the posted list names it once the other workstation renamed it.
    const QString directFiler = QStringLiteral("BAUTISTA-REYES, CARLO MANALO");
    // Two claims of the sample claim's member, each with its claim form 1.
    const QString form1Member = scalar(conn(), "SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", {kClaim});
    // The two claims must belong to one member, because the point of these cases is a member's row
    // saved from another claim.
    const QString otherClaim = scalar(conn(), "SELECT IDNum FROM Medicare..tbMedForm1 WHERE IDNum <> ? AND MemberNumber = ? ORDER BY IDNum LIMIT 1",
                                      {kClaim, form1Member});
    ASSERT_FALSE(otherClaim.isEmpty()) << form1Member.toStdString();
    // The rows run in order on one database and nothing is undone between them, so the order
    // matters. Package 47 shows it: the first of its two cases leaves a fee of 2000, and the next
    // saves a case rate of 8000 on top of it, which is why that one expects "6000 / 2000". Check
    // the later rows before moving or adding one.
    const QVector<Case> cases = {
        {"maternity data entry", maternityScreen, maternityWriter, "the age of menarche is now \"15\"", "15 / PREGNANCY UTERINE 39 WEEKS",
         [](db::Connection &c) {
             return scalar(c, "SELECT MenarcheAge FROM Medicare..tbMedMaternity WHERE IDNum = ?", {kMaternityClaim}) + " / " +
                    scalar(c, "SELECT AdmDiagnosis FROM Medicare..tbMedMaternity WHERE IDNum = ?", {kMaternityClaim});
         }},
        {"claim form 1, the member saved on another claim", [=](db::Connection &c) { return form1Window(c, kClaim, form1Member); },
         [=](db::Connection &c) { return form1Window(c, otherClaim, form1Member); }, "the street of Member " + form1Member + " is now \"7 RIZAL AVE.\"",
         "7 RIZAL AVE.", [=](db::Connection &c) { return scalar(c, "SELECT Street FROM Medicare..tbMedMember WHERE MemberNumber = ?", {form1Member}); }},
        {"claim form 2 entry, the member saved on another claim", [](db::Connection &) { return memberOnEntryScreen(kClaim); },
         [=](db::Connection &c) { return form1Window(c, otherClaim, form1Member, QStringLiteral("9 MABINI ST.")); },
         "the street of Member " + form1Member + " is now \"9 MABINI ST.\"", "9 MABINI ST.",
         [=](db::Connection &c) { return scalar(c, "SELECT Street FROM Medicare..tbMedMember WHERE MemberNumber = ?", {form1Member}); }},
        {"package window", [](db::Connection &c) { return packageWindow(c, "46", "3000"); }, [](db::Connection &c) { return packageWindow(c, "46", "3000"); },
         "the professional fee is now \"3,000.00\"", "9600 / 3000", package("46", false)},
        {"ICD/RVS window", [](db::Connection &c) { return icdWindow(c, "N18.5", "42", "11000"); }, [](db::Connection &c) { return icdWindow(c, "N18.5", "42", "11000"); },
         "the case rate of Package 42 is now \"11,000.00\"", "11000 / " + pf42, package("42", true)},
        {"ICD/RVS window, the package saved in the package window", [](db::Connection &c) { return icdWindow(c, "J45.9", "47", "8000"); },
         [](db::Connection &c) { return packageWindow(c, "47", "2000"); }, "the professional fee of Package 47 is now \"2,000.00\"", "8300 / 2000",
         package("47", true)},
        {"package window, the package saved in the ICD/RVS window", [](db::Connection &c) { return packageWindow(c, "47", "2000"); },
         [](db::Connection &c) { return icdWindow(c, "J45.9", "47", "8000"); }, "the case rate is now \"8,000.00\"", "6000 / 2000", package("47", false)},
        {"case-rate terms", [](db::Connection &c) { return termsWindow(c); }, [](db::Connection &c) { return termsWindow(c); },
         "the number of hours is now \"48\"", "48",
         [](db::Connection &c) { return scalar(c, "SELECT Hours FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'J18.9' AND TermNum = 1"); }},
        {"Hospital Information", hospitalInformation, hospitalInformation, "the PCF is now \"55.00\"", "SAMPLE GENERAL HOSPITAL OF CALAMBA / 55.00",
         [](db::Connection &c) {
             // The name and the PCF are stored in two tables of two databases, so this tells
             // whether the other save stands in both.
             return scalar(c, "SELECT Company FROM Patient_Data..tbHospitalInfo") + " / " + c.open("SELECT PCF FROM Medicare..tbMedHospital").money("PCF").text();
         }},
        {"Users", usersWindow, usersWindow, "the last name is now \"DELA PAZ\"", "DELA PAZ",
         [](db::Connection &c) { return scalar(c, "SELECT LastName FROM Password..tbpasswordmain WHERE EmployeeId = 'CLERK02'"); }},
        {"User Rights", rightsWindow, rightsWindow, QStringLiteral("File: %1 is now \"%2\"").arg(right.second, rightNow), rightNow,
         [right](db::Connection &c) {
             return scalar(c, "SELECT COALESCE(MAX(Status), 0) FROM Medicare..tbMedUserSetting WHERE EmployeeID = 'CLERK02' AND MenuID = ?", {right.first})
                            == QLatin1String("1")
                        ? QStringLiteral("granted")
                        : QStringLiteral("not granted");
         }},
        {"signatories", signatoriesWindow, signatoriesWindow, "the official capacity is now \"CHIEF, BILLING AND CLAIMS\"", "CHIEF, BILLING AND CLAIMS",
         [](db::Connection &c) { return scalar(c, "SELECT Designation FROM Medicare..tbMedSignatory WHERE SignatoryID = 'SG02'"); }},
        {"classification", classificationWindow, classificationWindow, "Not Covered is now \"marked\"", "not covered",
         [](db::Connection &c) {
             // The table stores the cover as a letter while the window shows a mark, so N is
             // turned into the words that the window's check uses.
             return scalar(c, "SELECT Coverage FROM Medicare..tbMedItemClass WHERE Section = 'OTH' AND ItemID = 'RB-WARD'") == QLatin1String("N")
                        ? QStringLiteral("not covered")
                        : QStringLiteral("covered");
         }},
        {"doctors' accreditation", accreditationWindow, accreditationWindow, "the accreditation number is now \"1102-0999999-1\"", "1102-0999999-1",
         [](db::Connection &c) { return scalar(c, "SELECT PhilHealthNum FROM Build_File..tbcoDoctor WHERE DoctorID = 'D001'"); }},
        {"member deletion", memberDeletion, memberDeletion, "Another workstation deleted Member 99-000000099-9", "0",
         [](db::Connection &c) { return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedMember WHERE MemberNumber = '99-000000099-9'"); }},
        {"purging", purgingWindow, purgingWindow, "its purging mark is now \"not tagged\"", "", nullptr},
        {"form 1 cancellation", form1Cancellation, form1Cancellation, "its claim form 1 is now \"cancelled\"", "cancelled",
         [](db::Connection &c) {
             // Counts cancellations by the other workstation's remark. If the save here had
             // replaced it with "WRONG MEMBER", the count would be 0 and the empty text would not
             // match.
             return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE Cancelled = '1' AND CancelledRemarks = 'FILED TWICE'") == "1"
                        ? QStringLiteral("cancelled")
                        : QString();
         }},
        {"denied claims", deniedClaim, deniedClaim, "the reason for denial is now \"NO PHILHEALTH CONTRIBUTIONS\"", "NO PHILHEALTH CONTRIBUTIONS",
         [](db::Connection &c) {
             // Looks the claim up again by the same query. This case stands before the batch
             // denial, which marks a further claim as denied and could put that one first.
             return DeniedLogic(c).LoadInfo(scalar(c, "SELECT IDNum FROM Medicare..tbMedPatient WHERE COALESCE(isDenied, 0) = 1 ORDER BY IDNum LIMIT 1"))
                 .reasonDenied;
         }},
        {"receipt by PhilHealth, one claim", [receivedOne](db::Connection &c) { return receiptOfOneClaim(c, receivedOne); },
         [receivedOne](db::Connection &c) { return receiptOfOneClaim(c, receivedOne); }, "the date received is now \"" + receivedOneDay + "\"", receivedOneDay,
         [receivedOne](db::Connection &c) { return storedDay(c, receivedOne, "PHICReceived"); }},
        {"receipt by PhilHealth, the list", [receivedListed](db::Connection &c) { return receiptList(c, receivedListed); },
         [receivedListed](db::Connection &c) { return receiptList(c, receivedListed); }, "the date received is now \"" + receivedListedDay + "\"", receivedListedDay,
         [receivedListed](db::Connection &c) { return storedDay(c, receivedListed, "PHICReceived"); }},
        {"return to hospital", [returned](db::Connection &c) { return returnToHospital(c, returned); },
         [returned](db::Connection &c) { return returnToHospital(c, returned); }, "the reason is now \"NO SIGNATURE\"", "NO SIGNATURE",
         [returned](db::Connection &c) { return scalar(c, "SELECT RTHreason FROM Medicare..tbMedPatient WHERE IDNum = ?", {returned}); }},
        {"batch denial", [unpaid](db::Connection &c) { return batchDenial(c, unpaid); }, [unpaid](db::Connection &c) { return batchDenial(c, unpaid); },
         "its denial is now \"denied\"", "denied",
         [unpaid](db::Connection &c) {
             return scalar(c, "SELECT COALESCE(isDenied, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {unpaid}) == "1" ? QStringLiteral("denied")
                                                                                                                           : QStringLiteral("not denied");
         }},
        {"statement of account foot notes", soaFootNotes, soaFootNotes, "the remark is now \"Balance payable at the cashier.\"",
         "Balance payable at the cashier.", [](db::Connection &c) { return scalar(c, "SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"mandatory monthly report", mandatoryReport, mandatoryReport, lastMonthFigures, "NO ICU BED",
         [](db::Connection &c) { return scalar(c, "SELECT Description FROM Medicare..tbMedStatisticsReport WHERE TransType = 'G' ORDER BY row LIMIT 1"); }},
        {"claim entry", entryScreen, claimLibrary("TORRES-SANTOS"), "the last name is now \"TORRES-SANTOS\"", "TORRES-SANTOS",
         [](db::Connection &c) { return scalar(c, "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"computation", computation, claimLibrary("TORRES-DIAZ"), "the last name is now \"TORRES-DIAZ\"", "TORRES-DIAZ",
         [](db::Connection &c) { return scalar(c, "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"underpayment letter", [](db::Connection &c) { return underpaymentLetter(c, false, "Written there."); },
         [](db::Connection &c) { return underpaymentLetter(c, false, "Written there."); }, "its text is now \"Written there.\"", "Written there.",
         [](db::Connection &c) { return scalar(c, "SELECT Document FROM Medicare..tbMedLetterOfUnderpaid WHERE Idnum = ?", {kClaim}); }},
        {"underpayment letter formats", [](db::Connection &c) { return underpaymentLetter(c, true, "A format written there."); },
         [](db::Connection &c) { return underpaymentLetter(c, true, "A format written there."); }, "its text is now \"A format written there.\"",
         "A format written there.", [](db::Connection &c) { return scalar(c, "SELECT Document FROM Medicare..tbMedDefaultDocument WHERE code = 'A'"); }},
        {"payment list refund", paymentRefund, paymentRefund, "the voucher number is now \"PCV-2401\"", "PCV-2401",
         [](db::Connection &c) { return scalar(c, "SELECT VoucherNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"case-rate term deletion", termDeletion, [](db::Connection &c) { return termsWindow(c, QStringLiteral("72")); },
         "the number of hours is now \"72\"", "72",
         [](db::Connection &c) { return scalar(c, "SELECT Hours FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'J18.9' AND TermNum = 1"); }},
        {"payment list deletion", paymentDeletion, paymentEdit, "the amount is now", "as stored",
         [](db::Connection &c) { return grossUnderReceipt(c, paidUnderReceipt(c)) == shared::Money::fromPesos(100) ? QStringLiteral("as stored") : QString(); }},
        {"direct filing deletion", [this](db::Connection &) { return directFilingDeletion(*window_); },
         [this](db::Connection &c) { return directFilingScreen(c, conn()); }, "the patient's name is now \"" + directFiler + "\"", directFiler,
         [](db::Connection &c) { return scalar(c, "SELECT PatientName FROM Medicare..tbMedPatient WHERE IDNum = ?", {kDirectFiling}); }},
        {"payment entry", paymentEntry, claimLibrary("TORRES-LIM"), "the last name is now \"TORRES-LIM\"", QString(),
         [](db::Connection &c) {
             // Checks that the payment typed here was not stored: no row under the receipt gives
             // the empty text that the case expects.
             return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = 'OR204900'", {kClaim}) == "0" ? QString()
                                                                                                                                 : "paid";
         }},
    };
    // The runner asks for a connection at each save made elsewhere and closes it again before this
    // workstation saves.
    runStaleSaveCases(cases, conn(), [this] { return otherWorkstation(); });
}

// Roads that write a claim's rows at once, without the claim windows' save of the claim: a claim
// window opened here before one of them ran at the other workstation is refused, naming what it
// changed, and stores nothing of its own; the road's change stands. Where the road can leave the
// rows as they are, this workstation's save after it goes through.
TEST_P(StaleSaveTest, AClaimWindowIsRefusedAfterARoadElsewhereWroteTheClaimAtOnce)
{
    ASSERT_TRUE(startProgram());
    using Answer = ui::Prompt::Answer;
    // The sample's first listed confinement is deleted by one case and the form itself by a later
    // one, so the cases on this claim have to keep their order.
    const QString confined = QStringLiteral("2400309"); // claim form 1 lists a confinement in another hospital
    const QString form1Member = scalar(conn(), "SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", {confined});
    // The type the patient was admitted with. Saving this same type again is the run that changes
    // nothing.
    const QString admittedAs = scalar(conn(), "SELECT MedicareType FROM Patient_Data..tbPatient WHERE IDNum = ?", {kClaim});
    // An active code other than the present one, so that the road is sure to change the admission.
    // The lowest is taken to get the same code at each run.
    const QString otherType = scalar(conn(), "SELECT MIN(PHICCode) FROM Medicare..tbAdmPHICTable WHERE PHICCode <> ? AND status = '1'", {admittedAs});
    const QString admittedAs309 = scalar(conn(), "SELECT MedicareType FROM Patient_Data..tbPatient WHERE IDNum = ?", {confined});
    const QString otherType309 = scalar(conn(), "SELECT MIN(PHICCode) FROM Medicare..tbAdmPHICTable WHERE PHICCode <> ? AND status = '1'", {admittedAs309});
    // Makes a database check out of a statement with one parameter, the claim. The statement is
    // kept as a pointer, so it has to be a string literal.
    const auto count = [](const char *sql, const QString &claim) { return [sql, claim](db::Connection &c) { return scalar(c, QLatin1String(sql), {claim}); }; };
    const auto middleName = [=](db::Connection &c) {
        return scalar(c, "SELECT MiddleName FROM Medicare..tbMedMember WHERE MemberNumber = ?", {form1Member});
    };
    // Types a PhilHealth type and presses Update. The claim is not saved through the entry's own
    // Save, which is why the other window can learn of it only from the rows.
    const auto entryType = [](const QString &code) {
        return [code](frmEntryACR &w) {
            typeOver(w.txtMedCode, code);
            w.cmdUpdateMedicare->click();
        };
    };
    const auto form1Type = [](const QString &code) {
        return [code](frmForm1Entry &f) {
            typeOver(f.txtMedCode, code);
            f.cmdUpdateMedicare->click();
        };
    };
    // The admission's type belongs to the hospital's patient record and not to the claim's row, so
    // it is read from there.
    const auto admission = [](const QString &claim) {
        return [claim](db::Connection &c) { return scalar(c, "SELECT MedicareType FROM Patient_Data..tbPatient WHERE IDNum = ?", {claim}); };
    };
    const QString typeNamed = "the PhilHealth type of the admission is now \"";
    // The cases whose road can leave the claim as it is: that run, then this workstation's save.
    const auto leftAsItIs = [](Case k, Opener unchanged, std::function<QString(db::Connection &)> ownStored) {
        // Adds a harmless run to a case. The case's own opener is moved into the capture before
        // k.there is replaced, since the new function has to call it. The runner uses the added
        // run first, and then opens both windows again for the real change.
        k.there = [there = k.there, unchanged](db::Connection &c) {
            Opened o = there(c);
            // The harmless road is opened only when it is run, and its window closes at the end of
            // this statement. The connection is held by reference, which holds because the runner
            // closes the window before the connection.
            o.saveUnchanged = [unchanged, &c] { unchanged(c).saveTheirChange(); };
            return o;
        };
        // Setting ownStored is what makes the runner do the harmless run. Without it,
        // saveUnchanged would not be called.
        k.ownStored = std::move(ownStored);
        return k;
    };
    const auto ownFirstName = [](const QString &claim) { return [claim](db::Connection &c) { return firstName(c, claim); }; };
    // The follow-up windows' claims, as the clerk finds them listed.
    const QString receivedOne = unreceivedClaim(conn(), 0), receivedListed = unreceivedClaim(conn(), 1), returned = unreceivedClaim(conn(), 2);
    const QString receivedOneDay = transmitted(conn(), receivedOne).addDays(3).toString(QStringLiteral("MM/dd/yyyy"));
    // The case for the list looks for this day without a closing quote, so the message may go on
    // after the day.
    const QString receivedListedDay = transmitted(conn(), receivedListed).addDays(3).toString(QStringLiteral("MM/dd/yyyy"));
    const QString unpaid = firstUnpaidClaim(conn());
    // Fixed here for the entry window, while deniedClaim looks for the first denied claim when it
    // is opened. The denial details therefore have to come before the batch denial, or the two
    // could be on different claims.
    const QString denied = scalar(conn(), "SELECT IDNum FROM Medicare..tbMedPatient WHERE COALESCE(isDenied, 0) = 1 ORDER BY IDNum LIMIT 1");
    // paymentDeletion finds its claim by itself in the same way, so both windows are on the claim
    // paid under the sample's receipt.
    const QString paid = paidUnderReceipt(conn());
    // Opens a window for a moment to learn which claim it would choose, and closes it on
    // returning. Nothing is saved, so the window of the case itself, opened later, should choose
    // the same claim.
    const auto listedFirst = [this](const std::function<Opened(db::Connection &)> &open, const std::function<QString(const Opened &)> &claim) {
        const Opened probe = open(conn());
        return claim(probe);
    };
    // The same search as in form1Cancellation. The two have to stay alike, or the entry window
    // would be opened on a different claim from the one cancelled.
    const QString cancelled = listedFirst(form1Cancellation, [](const Opened &o) {
        const auto w = windowOf<frmCancellation>(o);
        for (int r = 0; r < w->grdCancel->rowCount(); ++r)
            if (!w->grdCancel->isRowHidden(r))
                return w->grdCancel->item(r, 2)->text().trimmed();
        return QString();
    });
    // purgingWindow works on the first row of its list, and so does this. An empty list gives an
    // empty number.
    const QString purged = listedFirst(purgingWindow, [](const Opened &o) {
        const auto w = windowOf<admin::frmPurging>(o);
        return w->gridPurging->rowCount() > 0 ? w->gridPurging->item(0, 2)->text().trimmed() : QString();
    });
    // A window whose own change is the road: the same change made at the other workstation.
    const auto theirs = [](Opener open) {
        // Lets an opener made for this workstation serve as the other one, by using its own change
        // as the change saved there.
        return [open](db::Connection &c) {
            Opened o = open(c);
            o.saveTheirChange = o.saveOwnChange;
            return o;
        };
    };
    // Windows opened with claimEntry set no shown function, so for them the expected value is
    // compared with the database alone. The filed mark has no database check either and rests on
    // the refusal's text. The cases on claim form 1 opened with form1Here check the screen too.
    const QVector<Case> cases = {
        leftAsItIs({"Remove Doctor on claim form 2 entry", claimEntry(kClaim, "ANA MARIA"), entryRoad(kClaim, removeDoctor("D001")),
                    "the physician D001 was deleted", "0",
                    count("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D001'", kClaim)},
                   entryRoad(kClaim, removeDoctor("D001", Answer::No)), ownFirstName(kClaim)),
        leftAsItIs({"the admitting PhilHealth type on claim form 2 entry", claimEntry(kClaim, "ANA LUISA"), entryRoad(kClaim, entryType(otherType)),
                    typeNamed + otherType + "\"", otherType, admission(kClaim)},
                   entryRoad(kClaim, entryType(admittedAs)), ownFirstName(kClaim)),
        {"the filed mark on claim form 2 entry", claimEntry(kClaim, "ANA ROSA"), entryRoad(kClaim, [](frmEntryACR &w) { w.chkFiled->click(); }),
         "filed", {}, nullptr},
        leftAsItIs({"&Delete of a confinement on claim form 1", form1Here(confined, form1Member, "P.", listedConfinements),
                    form1Road(confined, [](frmForm1Entry &f) { deleteConfinement(f, QStringLiteral("CABUYAO DOCTORS' INFIRMARY")); }),
                    "confinement 1 in another hospital was deleted", "", [confined](db::Connection &c) {
                        // No confinement left gives an empty text, which equals the expected one;
                        // a row still stored gives "stored" and fails.
                        return scalar(c, "SELECT COUNT(*) FROM Medicare..tbPHICOtherHospital WHERE Idnum = ?", {confined}) == "0" ? QString() : "stored";
                    }},
                   form1Road(confined, [](frmForm1Entry &f) { deleteConfinement(f); }), middleName),
        leftAsItIs({"the admitting PhilHealth type on claim form 1", form1Here(confined, form1Member, "Q.", [](const frmForm1Entry &f) { return f.txtMedCode->text().trimmed(); }),
                    form1Road(confined, form1Type(otherType309)), typeNamed + otherType309 + "\"", otherType309, admission(confined)},
                   form1Road(confined, form1Type(admittedAs309)), middleName),
        {"Refresh of claim form 1", claimEntry(confined),
         form1Road(confined,
                   [](frmForm1Entry &f) {
                       // The answer has to be ready before the click, because the question is
                       // asked while the click is being handled.
                       answerYes(); // "Are you sure?"
                       f.btnRefresh->click();
                   }),
         "claim form 1 was deleted", "0", count("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = ?", confined)},
        // The windows of the other roads, each saving what it lists of the claim.
        {"statement of account foot notes", claimEntry(kClaim), soaFootNotes, "\"Balance payable at the cashier.\"",
         "Balance payable at the cashier.", [](db::Connection &c) { return scalar(c, "SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"payment list refund", claimEntry(kClaim), paymentRefund, "\"PCV-2401\"", "PCV-2401",
         [](db::Connection &c) { return scalar(c, "SELECT VoucherNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim}); }},
        {"payment list deletion", claimEntry(paid), theirs(paymentDeletion), "was deleted", "0",
         [paid](db::Connection &c) { return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {paid, kReceipt}); }},
        {"receipt by PhilHealth, one claim", claimEntry(receivedOne), [receivedOne](db::Connection &c) { return receiptOfOneClaim(c, receivedOne); },
         "\"" + receivedOneDay + "\"", receivedOneDay, [receivedOne](db::Connection &c) { return storedDay(c, receivedOne, "PHICReceived"); }},
        {"receipt by PhilHealth, the list", claimEntry(receivedListed), [receivedListed](db::Connection &c) { return receiptList(c, receivedListed); },
         "\"" + receivedListedDay, receivedListedDay, [receivedListed](db::Connection &c) { return storedDay(c, receivedListed, "PHICReceived"); }},
        {"return to hospital", claimEntry(returned), [returned](db::Connection &c) { return returnToHospital(c, returned); }, "\"NO SIGNATURE\"",
         "NO SIGNATURE", [returned](db::Connection &c) { return scalar(c, "SELECT RTHreason FROM Medicare..tbMedPatient WHERE IDNum = ?", {returned}); }},
        {"denial details", claimEntry(denied), deniedClaim, "\"NO PHILHEALTH CONTRIBUTIONS\"", "NO PHILHEALTH CONTRIBUTIONS",
         [denied](db::Connection &c) { return scalar(c, "SELECT ReasonDenied FROM Medicare..tbMedPatient WHERE IDNum = ?", {denied}); }},
        {"batch denial", claimEntry(unpaid), [unpaid](db::Connection &c) { return batchDenial(c, unpaid); }, "the denial mark is now \"yes\"", "1",
         [unpaid](db::Connection &c) { return scalar(c, "SELECT COALESCE(isDenied, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {unpaid}); }},
        {"form 1 cancellation", claimEntry(cancelled), form1Cancellation, "claim form 1", "1",
         [cancelled](db::Connection &c) { return scalar(c, "SELECT Cancelled FROM Medicare..tbMedForm1 WHERE IDNum = ?", {cancelled}); }},
        {"purging mark", claimEntry(purged), purgingWindow, "purging", "0",
         [purged](db::Connection &c) { return scalar(c, "SELECT COALESCE(ForPurging, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {purged}); }},
    };
    // Cases with a harmless run go through two rounds here, the others through one.
    runStaleSaveCases(cases, conn(), [this] { return otherWorkstation(); });
}

// A TEST_P body runs only where its suite is instantiated with parameters, so this line has to
// follow the tests.
INSTANTIATE_DB_TEST(StaleSaveTest);

} // namespace
