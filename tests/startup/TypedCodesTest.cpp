// Every road by which a clerk types a code or a count that is stored or looked up (a receipt, an
// ICD or RVS code, a doctor's code, an employer's, a transmittal's, a claim's number in a search,
// an accreditation number, a zip code, the beds, the confinement days), on the sample database:
// the code is typed key by key and
// pasted with Ctrl+V with each of its digits fullwidth ("OR２０４９００"), and what the window
// stored or found is the code in ASCII digits, never a second form of it.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/records/frmSignatory.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/transmittal/ClaimFileCommand.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmOREntry.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPettyCash.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RecordsetModel.h"
#include "shared/Session.h"
#include "shared/dialogs/frmListPatients.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace testing_support;
using ui::Prompt;

// The sample's receipt of today, and two claims whose doctors have no payment yet.
const QString kReceipt = QStringLiteral("OR204900");
const QString kClaim = QStringLiteral("2400302");
const QString kDoctorsClaim = QStringLiteral("2400306");

enum class Arrival { Typed, Pasted };
const Arrival kArrivals[] = {Arrival::Typed, Arrival::Pasted};

// `code` with each digit fullwidth, as a document or keyboard of another script gives it.
QString fullwidth(const QString &code)
{
    QString out;
    for (const QChar ch : code)
        out += ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? QChar(0xFF10 + ch.digitValue()) : ch;
    return out;
}

QString one(db::Connection &c, const QString &sql, const QVariantList &params = {}) { return db::valueText(c.scalar(sql, params)).trimmed(); }

// A window open on the road: the clerk's steps around the code (`typeCode` types or pastes it
// into the box that has the focus), and what the window stored or found of it.
struct Opened {
    std::shared_ptr<void> keep;
    std::function<void(const std::function<void()> &typeCode)> run;
    std::function<QString()> result;
};

// The code typed into `box`, then the clerk's steps that store it or look it up.
Opened intoBox(std::shared_ptr<void> keep, QLineEdit *box, std::function<void()> then, std::function<QString()> result)
{
    Opened o;
    o.keep = std::move(keep);
    o.run = [box, then = std::move(then)](const std::function<void()> &typeCode) {
        focusBox(box);
        typeCode();
        then();
    };
    o.result = std::move(result);
    return o;
}

struct Road {
    const char *window;
    const char *box;
    // The code of the typed run and of the pasted one (one for both when the road stores nothing
    // that a second run would find taken).
    QStringList codes;
    // `run`: 0 typed, 1 pasted.
    std::function<Opened(db::Connection &, ui::ScriptedPrompt &, int run)> open;
    // What the road stores or finds of the code; by default the code itself.
    std::function<QString(const QString &code)> expected = [](const QString &code) { return code; };
    QString code(int run) const { return codes.value(run, codes.value(0)); }
};

// The sample's claims ready for transmittal, as the test starts.
QStringList gReady;

// The sample's transmittal of the electronic claim file, and a visit of the out-patients' list.
QString gXmlTransmittal, gVisit;

// The program's main window, started once per test as the clerk signs in.
std::function<startup::frmMedicare *()> gMainWindow;

// The sample's claims without a payment, as the test starts.
QStringList gUnpaid;
QString unpaidClaim(int index)
{
    EXPECT_LT(index, gUnpaid.size());
    return gUnpaid.value(index);
}

// --- payments ------------------------------------------------------------------------------------

std::shared_ptr<frmPayment> paymentEntry(db::Connection &c, const QString &claim)
{
    auto w = std::make_shared<frmPayment>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->logic().IdNum = claim;
    w->logic().DatePaid = QDateTime(c.serverToday(), QTime(0, 0));
    w->LoadInfo();
    showActive(w.get());
    return w;
}

QString paymentReceipts(db::Connection &c, const QString &claim)
{
    return rowsText(c, "SELECT ORNumber FROM Medicare..tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder", {claim});
}

// Payment Entry: the receipt typed and confirmed with Enter, a payment, Save; `reReceipt`: the
// clerk says Yes to moving the day's payments to the receipt.
Road paymentEntryRoad(int firstClaim, bool reReceipt)
{
    Road r{"Payment Entry", reReceipt ? "OR Number, the day's payments moved to it" : "OR Number", {kReceipt}, {}};
    r.open = [firstClaim, reReceipt](db::Connection &c, ui::ScriptedPrompt &prompt, int run) {
        const QString claim = unpaidClaim(firstClaim + run);
        auto w = paymentEntry(c, claim);
        return intoBox(kept(w), w->txtPayment,
                       [w, &prompt, reReceipt] {
                           key(Qt::Key_Return);
                           // a payment of 100.00 paid as room and board, no tax withheld
                           focusBox(w->txtRoomBoard);
                           QTest::keyClicks(w->txtRoomBoard, "100");
                           key(Qt::Key_Tab);
                           prompt.answer(reReceipt ? Prompt::Answer::Yes : Prompt::Answer::No); // the day's payments to this receipt?
                           w->cmdSave->click();
                       },
                       [&c, claim, reReceipt] {
                           if (!reReceipt)
                               return paymentReceipts(c, claim);
                           return rowsText(c, "SELECT DISTINCT ORNumber FROM Medicare..tbMedPayment WHERE DatePaid >= ?",
                                           {QDateTime(c.serverToday(), QTime(0, 0))});
                       });
    };
    return r;
}

// The doctors' payment dialog opened from Payment Entry ("View Doctor") with the receipt typed
// there: the first doctor paid under it.
Road doctorsPaymentRoad()
{
    Road r{"Doctors List (from Payment Entry)", "OR Number", {kReceipt}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int run) {
        // Claims with doctors and no payment yet.
        const QString claim = run == 0 ? kClaim : kDoctorsClaim;
        auto w = paymentEntry(c, claim);
        return intoBox(kept(w), w->txtPayment,
                       [w] {
                           key(Qt::Key_Return);
                           QTimer::singleShot(0, [] {
                               auto *dialog = qobject_cast<frmDoctorListPatient *>(QApplication::activeModalWidget());
                               if (!dialog)
                                   return;
                               dialog->cmdAddPayment->click();
                               if (auto *editor = dialog->gridDoctors->viewport()->findChild<QLineEdit *>()) {
                                   QTest::keyClicks(editor, "500");
                                   QTest::keyClick(editor, Qt::Key_Return);
                                   QCoreApplication::processEvents();
                               }
                               dialog->cmdSave->click();
                               dialog->cmdCancel->click();
                           });
                           w->cmdDoctor->click();
                       },
                       [&c, claim] { return one(c, "SELECT ornumber FROM Medicare..tbMedDoctors WHERE IDNum = ? AND Payment > 0", {claim}); });
    };
    return r;
}

// The batch window: the receipt typed and confirmed, a claim found by its number, its payment saved.
Road batchRoad(bool receiptTyped)
{
    Road r{"Batch payment entry", receiptTyped ? "OR Number" : "Search (claim number)", {}, {}};
    if (receiptTyped)
        r.codes = {kReceipt};
    else
        r.codes = {unpaidClaim(6), unpaidClaim(7)};
    r.open = [receiptTyped](db::Connection &c, ui::ScriptedPrompt &prompt, int run) {
        const QString claim = unpaidClaim(4 + run + (receiptTyped ? 0 : 2));
        auto w = std::make_shared<frmPaymentBatchEntry>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        showActive(w.get());
        const auto findClaim = [w, claim] {
            focusBox(w->txtSearch);
            QTest::keyClicks(w->txtSearch, claim);
        };
        const auto pay = [w, &prompt] {
            key(Qt::Key_Return);
            // a payment of 100.00 paid as room and board, no tax withheld
            focusBox(w->txtRoomBoard);
            QTest::keyClicks(w->txtRoomBoard, "100");
            key(Qt::Key_Return); // the payment follows the categories
            focusBox(w->txtEntry);
            QTest::keyClicks(w->txtEntry, "100");
            key(Qt::Key_Tab);
            prompt.answer(Prompt::Answer::Yes); // save the payment
            w->cmdSave->click();
        };
        if (!receiptTyped) {
            focusBox(w->txtPayment);
            QTest::keyClicks(w->txtPayment, kReceipt);
            prompt.answer(Prompt::Answer::Yes); // the receipt is the one meant
            key(Qt::Key_Return);
            return intoBox(kept(w), w->txtSearch, pay, [&c, claim] { return claim + '|' + paymentReceipts(c, claim); });
        }
        return intoBox(kept(w), w->txtPayment,
                       [w, &prompt, findClaim, pay] {
                           prompt.answer(Prompt::Answer::Yes); // the receipt is the one meant
                           key(Qt::Key_Return);
                           findClaim();
                           pay();
                       },
                       [&c, claim] { return paymentReceipts(c, claim); });
    };
    if (!receiptTyped)
        r.expected = [](const QString &claim) { return claim + '|' + kReceipt; };
    return r;
}

// The petty-cash voucher: the claim found by its number, the receipt, Save.
Road pettyCashRoad(bool receiptTyped)
{
    Road r{"Petty Cash Voucher", receiptTyped ? "OR No." : "Adm Num.", {receiptTyped ? kReceipt : kClaim}, {}};
    r.open = [receiptTyped](db::Connection &c, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<frmPettyCash>(c);
        showActive(w.get());
        const auto receipt = [w] {
            focusBox(w->txtOR);
            QTest::keyClicks(w->txtOR, kReceipt);
        };
        const auto save = [w] {
            w->txtDateofPayment->setFocus();
            QTest::keyClick(w->txtDateofPayment, Qt::Key_Home);
            QTest::keyClicks(w->txtDateofPayment, "01152025");
            w->cmdSave->click();
        };
        const auto stored = [&c] { return rowsText(c, "SELECT IDNum, ORNumber FROM Medicare..tbMedPettyCash WHERE IDNum = ?", {kClaim}); };
        if (receiptTyped) {
            focusBox(w->txtSearch);
            QTest::keyClicks(w->txtSearch, kClaim);
            key(Qt::Key_Return);
            return intoBox(kept(w), w->txtOR, save, stored);
        }
        return intoBox(kept(w), w->txtSearch,
                       [receipt, save] {
                           key(Qt::Key_Return);
                           receipt();
                           save();
                       },
                       stored);
    };
    r.expected = [](const QString &) { return kClaim + '|' + kReceipt; };
    return r;
}

// "OR Number" of the payment summary by receipt: the receipt it prints.
Road receiptSummaryRoad()
{
    Road r{"OR Number (payment summary)", "OR Number", {kReceipt}, {}};
    r.open = [](db::Connection &, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<frmOREntry>();
        auto printed = std::make_shared<QString>();
        w->ReportType = 1;
        w->printSummary = [printed](const QString &receipt) { *printed = receipt; };
        showActive(w.get());
        return intoBox(kept(w), w->txtORNumber, [w] { w->cmdOptions[0]->click(); }, [printed] { return *printed; });
    };
    return r;
}

// --- claim forms ---------------------------------------------------------------------------------

// Every tab page that holds `box` shown, as the clerk opens the page before typing in it.
void reveal(QWidget *box)
{
    for (QTabWidget *pages : box->window()->findChildren<QTabWidget *>())
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(box))
                pages->setCurrentIndex(i);
}

// The codes a list or picker shows in `column`, in its order, once each.
QString listed(const QTableWidget *t, int column)
{
    QStringList codes;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, column) && !t->item(r, column)->text().trimmed().isEmpty())
            codes << t->item(r, column)->text().trimmed();
    codes.removeDuplicates();
    return codes.join(',');
}

// The current claim form 2 screen on the claim, its Member tab.
std::shared_ptr<frmEntryACR> claimForm2(const QString &claim)
{
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->SkipCloseQuestion = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(claims::entry::EntryPage::Member);
    return w;
}

// Claim form 2's employer number: Enter looks the employer up, Save stores him with the claim.
Road employerRoad()
{
    Road r{"Claim form 2", "Employer No.", {QStringLiteral("EMP-0001")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int run) {
        const QString claim = run == 0 ? kClaim : QStringLiteral("2400304");
        auto w = claimForm2(claim);
        return intoBox(kept(w), w->txtEmplrNumber,
                       [w] {
                           key(Qt::Key_Return); // looks the employer up
                           w->cmdSave->click();
                       },
                       [&c, w, claim] {
                           return w->txtMember[claims::entry::MemberInfo::Employer]->text() + '|' +
                                  one(c, "SELECT EmployerNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
                       });
    };
    r.expected = [](const QString &code) { return QStringLiteral("MABUHAY ELECTRONICS ASSEMBLY CORP.|") + code; };
    return r;
}

// Claim form 2's member zip code, stored with the member.
Road memberZipRoad()
{
    Road r{"Claim form 2", "Zip Code (member)", {QStringLiteral("4028"), QStringLiteral("4029")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int) {
        auto w = claimForm2(kClaim);
        const QString member = w->txtMemNumber->text();
        return intoBox(kept(w), w->txtMember[claims::entry::MemberInfo::ZipCode], [w] { w->cmdSave->click(); },
                       [&c, member] { return one(c, "SELECT ZipCode FROM Medicare..tbMedMember WHERE MemberNumber = ?", {member}); });
    };
    return r;
}

// Claim form 2's diagnosis grid: an ICD-10 code typed into an empty row's code cell, Enter (its
// description looked up), Save.
Road diagnosisRoad()
{
    Road r{"Claim form 2", "ICD-10 Code (diagnosis grid)", {QStringLiteral("I10")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int run) {
        auto w = claimForm2(kClaim);
        w->stMed->setCurrentIndex(claims::entry::EntryPage::Diagnosis);
        const int row = 2 + run; // the sample's claim has one diagnosis
        Opened o;
        o.keep = kept(w);
        o.run = [w, row](const std::function<void()> &typeCode) {
            enterGridCell(w->geDx, row, 2);
            typeCode();
            key(Qt::Key_Return);
            w->cmdSave->click();
        };
        o.result = [&c, w, row] {
            return w->geDx->TextMatrix(row, 1) + '|' + one(c, "SELECT ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?", {kClaim, QString::number(row)});
        };
        return o;
    };
    r.expected = [](const QString &code) { return QStringLiteral("Essential (primary) hypertension|") + code; };
    return r;
}

// Claim form 2's first case rate code, stored with the claim: a claim not computed yet (a
// confined patient's), whose codes are its own (a computed claim's are its computation's, the
// boxes shut).
Road firstCaseRateRoad()
{
    Road r{"Claim form 2", "First Case Rate", {QStringLiteral("J18.9"), QStringLiteral("J15.8")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int) {
        const QString claim = QStringLiteral("2400101");
        auto w = claimForm2(claim);
        // the final diagnosis the save asks for, as the clerk enters it
        w->geDx->setTextMatrix(1, 1, QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
        w->geDx->setTextMatrix(1, 2, QStringLiteral("J18.9"));
        reveal(w->txtICDFirst);
        return intoBox(kept(w), w->txtICDFirst, [w] { w->cmdSave->click(); },
                       [&c, claim] { return one(c, "SELECT FirstICDRVS FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}); });
    };
    return r;
}

// The confinement days typed over the counted ones where the hospital lets the clerk edit them,
// stored with the claim: on claim form 2's current screen, the case-rate era's and direct filing.
enum class DaysScreen { Current, CaseRateEra, Direct };
Road daysRoad(DaysScreen screen)
{
    const char *window = screen == DaysScreen::Current ? "Claim form 2" : screen == DaysScreen::CaseRateEra ? "PhilHealth Data Entry (case-rate era)" : "Medicare Direct Filing";
    Road r{window, "Days (confinement)", {QStringLiteral("12"), QStringLiteral("13")}, {}};
    r.open = [screen](db::Connection &c, ui::ScriptedPrompt &, int) {
        shared::hospital().IsAllowEditPatientDays = true;
        const QString claim = screen == DaysScreen::Current ? kClaim : screen == DaysScreen::CaseRateEra ? QStringLiteral("1006001") : QStringLiteral("2400501D");
        const auto stored = [&c, claim] { return one(c, "SELECT PatientDays FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}); };
        const auto opened = [&](auto w) {
            w->CloseWithoutAsking = true;
            w->setIdNum(claim);
            showActive(w.get());
            w->ensureLoaded();
            reveal(w->patientFrame->txtDays);
            return intoBox(kept(w), w->patientFrame->txtDays, [w] { w->cmdSave->click(); }, stored);
        };
        const claims::entry::EntrySiteRules site = claims::entry::entrySiteRules(shared::hospital().ClientName);
        if (screen == DaysScreen::Current) {
            auto w = claimForm2(claim);
            reveal(w->txtDays);
            return intoBox(kept(w), w->txtDays, [w] { w->cmdSave->click(); }, stored);
        }
        if (screen == DaysScreen::CaseRateEra)
            return opened(std::make_shared<frmEntry>(site));
        return opened(std::make_shared<frmDirect>(site));
    };
    return r;
}

// The case-rate era's screen: a doctor's code typed over the physician's in the doctors grid,
// Enter (his name looked up), Save.
Road caseRateScreenDoctorRoad()
{
    Road r{"PhilHealth Data Entry (case-rate era)", "Doctors grid, Code", {QStringLiteral("D007"), QStringLiteral("D008")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &prompt, int) {
        const QString claim = QStringLiteral("1006001");
        // His code looked up reminds of his accreditation: Dr. MANALO's expired, Dr. SANTIAGO's
        // never dated (read as ended on 1/1/1900, as the computation's grid reads it)
        prompt.answer(ui::Prompt::Answer::Ok);
        // the claim's computation lists the physician the code replaces: the save asks first, and
        // the clerk makes the computation's doctors alike; the claim is paid, and the clerk agrees
        // to its doctors' fees changing
        prompt.answer(ui::Prompt::Answer::Yes);
        prompt.answer(ui::Prompt::Answer::Yes);
        auto w = std::make_shared<frmEntry>(claims::entry::entrySiteRules(shared::hospital().ClientName));
        w->CloseWithoutAsking = true;
        w->setIdNum(claim);
        showActive(w.get());
        w->ensureLoaded();
        w->stMed->setCurrentIndex(claims::entry::EntryPage::Doctors);
        Opened o;
        o.keep = kept(w);
        o.run = [w](const std::function<void()> &typeCode) {
            enterGridCell(w->geDoctors, 1, 1);
            typeCode();
            key(Qt::Key_Return);
            w->cmdSave->click();
        };
        o.result = [&c, w, claim] {
            const QString shown = w->geDoctors->TextMatrix(1, 2).section(QLatin1Char(','), 0, 0).trimmed();
            return shown + '|' + rowsText(c, "SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode IN ('D007', 'D008')", {claim});
        };
        return o;
    };
    r.expected = [](const QString &code) { return (code == QLatin1String("D007") ? QStringLiteral("SANTIAGO|") : QStringLiteral("MANALO|")) + code; };
    return r;
}

// Claim form 1 of the sample's claim: the member's zip code, and his employer's number looked up
// with Enter; Save stores them with the member.
Road form1Road(bool zip)
{
    using claims::entry::Form1Member;
    Road r{"Claim form 1", zip ? "Zip Code" : "Employer No.", {}, {}};
    r.codes = zip ? QStringList{QStringLiteral("4028"), QStringLiteral("4029")} : QStringList{QStringLiteral("EMP-0001"), QStringLiteral("EMP-0003")};
    r.open = [zip](db::Connection &c, ui::ScriptedPrompt &, int) {
        shared::session().Form1IdNum = shared::session().Form1HospNum = kClaim;
        auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
        showActive(w.get());
        const QString member = one(c, "SELECT MemberNumber FROM Medicare..tbMedPatient WHERE IDNum = ?", {kClaim});
        const auto save = [w] {
            if (!w->optRelative[0]->isChecked() && !w->optRelative[1]->isChecked() && !w->optRelative[2]->isChecked() && !w->optRelative[3]->isChecked())
                w->optRelative[1]->click();
            w->cmdCheckMDR->click();
        };
        if (zip)
            return intoBox(kept(w), w->txtMember[Form1Member::ZipCode], save,
                           [&c, member] { return one(c, "SELECT ZipCode FROM Medicare..tbMedMember WHERE MemberNumber = ?", {member}); });
        return intoBox(kept(w), w->txtEmplrNumber,
                       [w, save] {
                           key(Qt::Key_Return); // looks the employer up
                           save();
                       },
                       [&c, w, member] {
                           return w->txtMember[Form1Member::Employer]->text() + '|' +
                                  one(c, "SELECT EmployerNum FROM Medicare..tbMedMember WHERE MemberNumber = ?", {member});
                       });
    };
    if (!zip)
        r.expected = [](const QString &code) {
            return (code == QLatin1String("EMP-0001") ? QStringLiteral("MABUHAY ELECTRONICS ASSEMBLY CORP.|") : QStringLiteral("DIVISION OF CITY SCHOOLS, CALAMBA|")) + code;
        };
    return r;
}

// The case-rate picker of the computation windows ("Search"), browsing: a code typed searches the
// case rates by ICD-10 or by RVS code.
Road caseRatePickerRoad(bool rvs)
{
    Road r{"Search (case-rate picker)", rvs ? "RVS Code" : "ICD-10 Code", {rvs ? QStringLiteral("44950") : QStringLiteral("J18.9")}, {}};
    r.open = [rvs](db::Connection &, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<claims::computation::dialogs::frmLookUp>();
        w->setBrowseMode();
        showActive(w.get());
        w->optSearchType[rvs ? 2 : 1]->click();
        return intoBox(kept(w), w->txtSearch, [] {}, [w] { return listed(w->flxPackage, 1); });
    };
    return r;
}

// The transmittal report's admission number: the claim typed and Enter joins the transmittal.
Road transmittalReportRoad()
{
    Road r{"Transmittal Report", "Adm. No.", {}, {}};
    r.codes = {gReady.value(0), gReady.value(1)};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<claims::transmittal::frmTransmittalReport>();
        showActive(w.get());
        return intoBox(kept(w), w->txtAdmNum, [] { key(Qt::Key_Return); },
                       [&c] { return rowsText(c, "SELECT IdNum FROM Medicare..Medic_DumpTransmittal ORDER BY IdNum", {}); });
    };
    // The second run's claim joins the first's.
    r.expected = [](const QString &code) {
        QStringList both = gReady.mid(0, 2);
        both.sort();
        return code == gReady.value(0) ? code : both.join('\n');
    };
    return r;
}

// "Patient XML File": the transmittal number typed into its input box writes that transmittal's
// claims into the electronic claim file.
Road patientXmlRoad()
{
    Road r{"Patient XML File", "transmittal number (input box)", {gXmlTransmittal}, {}};
    r.open = [](db::Connection &, ui::ScriptedPrompt &, int) {
        auto file = std::make_shared<QString>();
        Opened o;
        o.run = [file](const std::function<void()> &typeCode) {
            // The real input box, typed into as the clerk does; the messages after it read here.
            Prompt::setResponder([file, &typeCode](const Prompt::Request &request) {
                if (!request.input) {
                    if (request.text.startsWith(QLatin1String("Record Saved")))
                        *file = request.text.section(QStringLiteral("The file is "), 1).trimmed();
                    return Prompt::Reply{request.defaultAnswer, {}};
                }
                QTimer::singleShot(0, [&typeCode] {
                    auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                    if (!box)
                        return;
                    QApplication::setActiveWindow(box);
                    QLineEdit *text = box->findChild<QLineEdit *>();
                    focusBox(text);
                    typeCode();
                    box->accept();
                });
                return Prompt::showDialog(request);
            });
            claims::transmittal::mnuPatientXML();
        };
        o.result = [file] {
            QFile xml(*file);
            if (file->isEmpty() || !xml.open(QIODevice::ReadOnly))
                return QStringLiteral("no file");
            // The transmittal the file is of, and how many claims it holds.
            const QString text = QString::fromUtf8(xml.readAll());
            const auto attribute = [&text](const char *name) {
                return QRegularExpression(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name))).match(text).captured(1);
            };
            return attribute("pHospitalTransmittalNo") + '|' + attribute("pTotalClaims");
        };
        return o;
    };
    r.expected = [](const QString &code) { return code + QStringLiteral("|2"); };
    return r;
}

// --- lists and pickers ---------------------------------------------------------------------------

// The main window's lists searched by a number: the computed claims by a claim number, the
// out-patients by a visit number.
Road mainListRoad(int tab)
{
    const bool visits = tab == startup::TabOutPatient;
    Road r{"Main window", visits ? "Out-patients' search (visit number)" : "Computed claims' search (claim number)", {}, {}};
    r.codes = {visits ? gVisit : kClaim};
    r.open = [tab](db::Connection &, ui::ScriptedPrompt &, int) {
        startup::frmMedicare *w = gMainWindow();
        showActive(w);
        w->ssTabMed->setCurrentIndex(tab);
        w->chkRecent->setChecked(false);
        return intoBox(nullptr, w->txtSearch[tab], [w, tab] { w->cmdSearch[tab]->click(); }, [w, tab] {
            QStringList claims;
            auto *model = w->listModel(tab);
            for (int row = 0; row < model->rowCount(); ++row) {
                w->flexMSHList[tab]->setCurrentIndex(model->index(row, 0));
                claims << w->selection().tabClaim();
            }
            return claims.join(',');
        });
    };
    return r;
}

// "List of Patients": the discharged patients found by a claim number.
Road patientPickerRoad()
{
    Road r{"List of Patients", "Search (claim number)", {kClaim}, {}};
    r.open = [](db::Connection &, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<frmListPatients>();
        showActive(w.get());
        w->dtStart->setDate(QDate(2000, 1, 1));
        if (w->chkWithOutPayment->isChecked())
            w->chkWithOutPayment->click(); // paid claims too
        return intoBox(kept(w), w->txtSearch, [] {}, [w] { return listed(w->flexMSHList, 0); });
    };
    return r;
}

// --- administration ------------------------------------------------------------------------------

// Hospital Information's zip code, accreditation number and count of beds.
enum class HospitalBox { Zip, Accreditation, Beds };
Road hospitalRoad(HospitalBox which)
{
    struct Box {
        const char *caption;
        QStringList codes;
        const char *column;
    };
    static const Box boxes[] = {
        {"Zip Code", {QStringLiteral("4028"), QStringLiteral("4029")}, "ZipCode"},
        {"Accreditation No.", {QStringLiteral("H92000998"), QStringLiteral("H92000997")}, "AccreditationNumber"},
        {"Beds", {QStringLiteral("150"), QStringLiteral("151")}, "AccreditedBeds"},
    };
    const Box &b = boxes[int(which)];
    Road r{"Hospital Info", b.caption, b.codes, {}};
    r.open = [which, column = QString::fromLatin1(b.column)](db::Connection &c, ui::ScriptedPrompt &, int) {
        const HospitalInformation h = openHospitalInformation(c);
        showActive(h.window);
        QLineEdit *box = which == HospitalBox::Zip ? h.window->txtZipCode
                                                  : h.window->txtHospInfo[which == HospitalBox::Beds ? admin::frmHospInfo::Beds : admin::frmHospInfo::Accreditation];
        return intoBox(h.keep, box, [w = h.window] { w->cmdSave->click(); },
                       [&c, column] { return one(c, QStringLiteral("SELECT %1 FROM Medicare..tbMedHospitalProfile").arg(column)); });
    };
    return r;
}

// The doctors' accreditation window: a doctor found by his code, his accreditation number saved.
Road accreditationRoad(bool searched)
{
    Road r{"Doctor's Philhealth Accreditation", searched ? "Search (by code)" : "Accreditation No.", {}, {}};
    r.codes = searched ? QStringList{QStringLiteral("D001")} : QStringList{QStringLiteral("1100-0451236-9"), QStringLiteral("1100-0451236-7")};
    r.open = [searched](db::Connection &c, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<frmBuildFilePHICDoc>(c);
        showActive(w.get());
        w->chkByCode->setChecked(true);
        const auto open = [w] {
            w->cmdSearch[0]->click();
            w->flxDocList->setCurrentCell(rowWith(w->flxDocList, 1, QStringLiteral("D001")), 1);
            w->flxDocList_DblClick();
        };
        if (searched)
            return intoBox(kept(w), w->txtSearch, open, [w] { return listed(w->flxDocList, 1); });
        focusBox(w->txtSearch);
        QTest::keyClicks(w->txtSearch, "D001");
        open();
        return intoBox(kept(w), w->mskbPhicAccreNum, [w] { w->cmdSave->click(); },
                       [&c] { return one(c, "SELECT PhilHealthNum FROM Build_File..tbCoDoctor WHERE DoctorID = 'D001'"); });
    };
    return r;
}

// The ICD/RVS case-rate window: a code added, and a code searched for.
Road caseRateCodeRoad(bool added)
{
    Road r{"ICD/RVS case rates", added ? "Code (added)" : "Search (by code)", {}, {}};
    r.codes = added ? QStringList{QStringLiteral("K35.8"), QStringLiteral("K35.3")} : QStringList{QStringLiteral("J18.9")};
    r.open = [added](db::Connection &c, ui::ScriptedPrompt &, int) {
        auto w = std::make_shared<frmBuildICD>(c);
        w->openTerms = [](const QString &, const QString &) {};
        showActive(w.get());
        if (!added) {
            w->chkByCode->setChecked(true);
            return intoBox(kept(w), w->txtSearch, [w] { w->cmdSearch[0]->click(); }, [w] { return listed(w->flxPackage, 1); });
        }
        w->optKey[1]->click(); // Add
        return intoBox(kept(w), w->txtCode,
                       [w] {
                           QTest::keyClicks(w->txtDescription, "APPENDICITIS");
                           w->chkNewCaseType->click();
                           QTest::keyClicks(w->txtCaseType, "APPENDECTOMY PACKAGE");
                           for (QLineEdit *box : {w->txtCR, w->txtHCI, w->txtPF})
                               QTest::keyClicks(box, "1000");
                           for (QLineEdit *box : {w->txtCRPercentage, w->txtHCIPercentage, w->txtPFPercentage})
                               QTest::keyClicks(box, "100");
                           w->optActive.buttons[0]->click();
                           w->cmdTodo[0]->click();
                       },
                       [&c, w] { return rowsText(c, "SELECT ICDCode FROM Medicare..tbMed_MedicalCaseRates WHERE Description = 'APPENDICITIS' ORDER BY ICDCode", {}); });
    };
    if (added)
        r.expected = [](const QString &code) { return code == QLatin1String("K35.8") ? code : QStringLiteral("K35.3\nK35.8"); };
    return r;
}

// A signatory added with his employee code.
Road signatoryRoad()
{
    Road r{"Signatory BuildFile", "Employee Code", {QStringLiteral("SG04"), QStringLiteral("SG05")}, {}};
    r.open = [](db::Connection &c, ui::ScriptedPrompt &, int run) {
        const Signatories s = openSignatories(c);
        admin::frmSignatory *w = s.window;
        showActive(w);
        const QString name = run == 0 ? QStringLiteral("MS. LIGAYA REYES") : QStringLiteral("MR. ANDRES SANTOS");
        Opened o;
        o.keep = s.keep;
        o.run = [w, name](const std::function<void()> &typeCode) {
            w->showEntry = [name, &typeCode](admin::frmEntrySignatory &entry) {
                showActive(&entry);
                focusBox(entry.txtSignatory[0]);
                QTest::keyClicks(entry.txtSignatory[0], name);
                focusBox(entry.txtSignatory[1]);
                QTest::keyClicks(entry.txtSignatory[1], "BILLING CLERK");
                focusBox(entry.txtSignatoryEmpCode);
                typeCode();
                entry.cmdSave->click();
                return entry.Updated();
            };
            w->cmdAdd->click();
        };
        o.result = [&c, name] { return one(c, "SELECT SignatoryID FROM Medicare..tbMedSignatory WHERE Name = ?", {name}); };
        return o;
    };
    return r;
}

std::vector<Road> everyRoad()
{
    return {
        mainListRoad(startup::TabComputed),
        mainListRoad(startup::TabOutPatient),
        patientPickerRoad(),
        paymentEntryRoad(0, false),
        paymentEntryRoad(2, true),
        doctorsPaymentRoad(),
        batchRoad(true),
        batchRoad(false),
        pettyCashRoad(true),
        pettyCashRoad(false),
        receiptSummaryRoad(),
        employerRoad(),
        memberZipRoad(),
        diagnosisRoad(),
        firstCaseRateRoad(),
        daysRoad(DaysScreen::Current),
        daysRoad(DaysScreen::CaseRateEra),
        daysRoad(DaysScreen::Direct),
        caseRateScreenDoctorRoad(),
        form1Road(true),
        form1Road(false),
        caseRatePickerRoad(false),
        caseRatePickerRoad(true),
        transmittalReportRoad(),
        patientXmlRoad(),
        hospitalRoad(HospitalBox::Zip),
        hospitalRoad(HospitalBox::Accreditation),
        hospitalRoad(HospitalBox::Beds),
        accreditationRoad(true),
        accreditationRoad(false),
        caseRateCodeRoad(true),
        caseRateCodeRoad(false),
        signatoryRoad(),
    };
}

class TypedCodesTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (IsSkipped())
            return;
        gUnpaid = unpaidClaims(conn(), {kClaim, kDoctorsClaim}); // those two are the doctors' payments' own
        // The claims ready for transmittal that no payment road of the test pays (the first eight
        // unpaid claims): a claim paid is no longer one to transmit.
        gReady.clear();
        const db::Recordset ready = conn().call("Medicare..Medic_GetForTransmittal", {"1", "2"});
        for (int r = 0; r < ready.RecordCount(); ++r)
            if (const QString id = db::valueText(ready.valueAt(r, 1)).trimmed(); !gUnpaid.mid(0, 8).contains(id))
                gReady << id;
        gMainWindow = [this] { return window_ ? window_.data() : startProgram(); };
        gXmlTransmittal = db::valueText(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '2400951'")).trimmed();
        // The first visit the out-patients' list shows.
        startup::frmMedicare *w = gMainWindow();
        ASSERT_NE(w, nullptr);
        w->ssTabMed->setCurrentIndex(startup::TabOutPatient);
        w->chkRecent->setChecked(false);
        w->txtSearch[startup::TabOutPatient]->clear();
        w->LoadLists(startup::TabOutPatient);
        gVisit.clear();
        for (int row = 0; row < w->listModel(startup::TabOutPatient)->rowCount() && gVisit.isEmpty(); ++row) {
            w->flexMSHList[startup::TabOutPatient]->setCurrentIndex(w->listModel(startup::TabOutPatient)->index(row, 0));
            if (w->selection().tabClaim().endsWith(QLatin1Char('B')))
                gVisit = w->selection().tabClaim();
        }
        ASSERT_FALSE(gVisit.isEmpty());
    }
    void TearDown() override
    {
        gMainWindow = nullptr;
        SampleWindowsTest::TearDown();
    }
};

// A window that asks what a road does not answer (a picker opened on a code it did not find)
// is closed after a while, so that a road that fails ends instead of waiting.
class ModalWatch {
public:
    ModalWatch()
    {
        timer_.setInterval(1000);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal == seen_)
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            seen_ = modal;
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> seen_;
};

// Each road, its code typed key by key and then pasted with Ctrl+V in fullwidth digits: the
// window stores or finds the code in ASCII digits, and tells the clerk nothing of the box.
TEST_P(TypedCodesTest, ACodeOrCountInAnotherScriptsDigitsIsStoredAndFoundInAsciiDigitsOnEveryRoad)
{
    for (const Road &road : everyRoad()) {
        for (const Arrival arrival : kArrivals) {
            const int run = arrival == Arrival::Typed ? 0 : 1;
            const QString code = road.code(run);
            SCOPED_TRACE(std::string(road.window) + ", " + road.box + ", " + fullwidth(code).toStdString() + (run == 0 ? " typed" : " pasted"));
            ui::ScriptedPrompt prompt;
            ModalWatch watch;
            Opened o = road.open(conn(), prompt, run);
            ASSERT_TRUE(o.run);
            o.run([&] { arrival == Arrival::Typed ? typeChars(fullwidth(code)) : pasteText(fullwidth(code)); });
            EXPECT_EQ(o.result(), road.expected(code)) << prompt.texts().join('|').toStdString();
        }
    }
}

INSTANTIATE_DB_TEST(TypedCodesTest);

} // namespace
