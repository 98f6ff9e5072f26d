// Every road by which a clerk types a code that is stored or looked up (a receipt, an ICD or RVS
// code, a doctor's code, an employer's, a transmittal's, a claim's number in a search, an
// accreditation number, a zip code), on the sample database: the code is typed key by key and
// pasted with Ctrl+V with each of its digits fullwidth ("OR２０４９００"), and what the window
// stored or found is the code in ASCII digits, never a second form of it.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/records/frmSignatory.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/frmEntryACR.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmOREntry.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPettyCash.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace testing_support;
using ui::Prompt;

// The sample's receipt of today and a claim of it with its doctors.
const QString kReceipt = QStringLiteral("OR204900");
const QString kClaim = QStringLiteral("2400302");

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
                           focusBox(w->txtEntry);
                           QTest::keyClicks(w->txtEntry, "100");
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
        const QString claim = run == 0 ? kClaim : QStringLiteral("2400306");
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

// --- administration ------------------------------------------------------------------------------

// Hospital Information's zip code and accreditation number.
Road hospitalRoad(bool zip)
{
    Road r{"Hospital Info", zip ? "Zip Code" : "Accreditation No.", {}, {}};
    r.codes = zip ? QStringList{QStringLiteral("4028"), QStringLiteral("4029")} : QStringList{QStringLiteral("H92000998"), QStringLiteral("H92000997")};
    r.open = [zip](db::Connection &c, ui::ScriptedPrompt &, int) {
        const HospitalInformation h = openHospitalInformation(c);
        showActive(h.window);
        QLineEdit *box = zip ? h.window->txtZipCode : h.window->txtHospInfo[admin::frmHospInfo::Accreditation];
        return intoBox(h.keep, box, [w = h.window] { w->cmdSave->click(); },
                       [&c, zip] { return one(c, zip ? "SELECT ZipCode FROM Medicare..tbMedHospitalProfile" : "SELECT AccreditationNumber FROM Medicare..tbMedHospitalProfile"); });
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
            return intoBox(kept(w), w->txtSearch, open, [w] {
                QStringList codes;
                for (int row = 0; row < w->flxDocList->rowCount(); ++row)
                    if (w->flxDocList->item(row, 1))
                        codes << w->flxDocList->item(row, 1)->text().trimmed();
                return codes.join(',');
            });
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
            return intoBox(kept(w), w->txtSearch, [w] { w->cmdSearch[0]->click(); }, [w] {
                QStringList codes;
                for (int row = 0; row < w->flxPackage->rowCount(); ++row)
                    if (w->flxPackage->item(row, 1))
                        codes << w->flxPackage->item(row, 1)->text().trimmed();
                codes.removeDuplicates();
                return codes.join(',');
            });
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
        struct Kept {
            suite::ClaimLibrary library;
            std::unique_ptr<admin::frmSignatory> window;
            explicit Kept(db::Connection &c) : library(&c) {}
        };
        auto k = std::make_shared<Kept>(c);
        k->window = std::make_unique<admin::frmSignatory>(c, k->library.Signatory);
        admin::frmSignatory *w = k->window.get();
        w->logic().validate = [](const QString &) { return true; };
        showActive(w);
        const QString name = run == 0 ? QStringLiteral("MS. LIGAYA REYES") : QStringLiteral("MR. ANDRES SANTOS");
        Opened o;
        o.keep = kept(k, w);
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
        hospitalRoad(true),
        hospitalRoad(false),
        accreditationRoad(true),
        accreditationRoad(false),
        caseRateCodeRoad(true),
        caseRateCodeRoad(false),
        signatoryRoad(),
    };
}

class TypedCodesTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        if (IsSkipped())
            return;
        suite::libraries().useConnection(&conn());
        shared::session().UserValidated = true; // the supervisor's access code was given
        gUnpaid.clear();
        const db::Recordset rs = conn().open("SELECT a.IDNum FROM Medicare..tbMedActual a WHERE a.IDNum NOT IN (SELECT IDNum FROM Medicare..tbMedPayment) "
                                             "AND a.IDNum NOT IN (?, '2400306') "
                                             "AND EXISTS (SELECT 1 FROM Medicare..tbMedPatient p WHERE p.IDNum = a.IDNum) ORDER BY a.IDNum",
                                             {kClaim});
        for (int r = 0; r < rs.RecordCount(); ++r)
            gUnpaid << db::valueText(rs.valueAt(r, 0)).trimmed();
    }
};

// Each road, its code typed key by key and then pasted with Ctrl+V in fullwidth digits: the
// window stores or finds the code in ASCII digits, and tells the clerk nothing of the box.
TEST_P(TypedCodesTest, ACodeInAnotherScriptsDigitsIsStoredAndFoundInAsciiDigitsOnEveryRoad)
{
    for (const Road &road : everyRoad()) {
        for (const Arrival arrival : kArrivals) {
            const int run = arrival == Arrival::Typed ? 0 : 1;
            const QString code = road.code(run);
            SCOPED_TRACE(std::string(road.window) + ", " + road.box + ", " + fullwidth(code).toStdString() + (run == 0 ? " typed" : " pasted"));
            ui::ScriptedPrompt prompt;
            Opened o = road.open(conn(), prompt, run);
            ASSERT_TRUE(o.run);
            o.run([&] { arrival == Arrival::Typed ? typeChars(fullwidth(code)) : pasteText(fullwidth(code)); });
            EXPECT_EQ(o.result(), road.expected(code)) << prompt.texts().join('|').toStdString();
        }
    }
}

INSTANTIATE_DB_TEST(TypedCodesTest);

} // namespace
