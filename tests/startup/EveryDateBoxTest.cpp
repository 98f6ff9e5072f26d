// Every date box of the program takes one table of keys, typed after a click as a clerk types:
// a whole date after a click on any part gives that date, four digits after a click on the year
// edit the year, and keys that make no date (February 30, month 13, November 31, a year of two
// digits) are refused naming the box, which keeps its date. A text pasted by Ctrl+V, Shift+Insert
// or the context menu, or dropped, is read by the same rule: a whole date is taken, anything else
// is refused naming the box; a date in the digits of another script (fullwidth), typed or pasted,
// is that date. Every refusal has one wording (a part typed into an empty box, a date
// after the last the box takes). Each window is opened on the sample
// database, its claim handed over where it works on one, and each page of it shown in turn. (The
// report catalogue's dialogs and the mandatory report's windows take the table in their own tests.)
#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmForTransmittal.h"
#include "claims/transmittal/frmGenerateQO.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmTransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmORList.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmSearchOR.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/frmMonthlySummary.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/frmListPatients.h"
#include "support/DateBoxCheck.h"
#include "SampleFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

class EveryDateBoxTest : public testing_support::SampleTest {};

TEST_P(EveryDateBoxTest, EveryDateBoxTakesTheTableOfKeys)
{
    ui::ScriptedPrompt prompt;
    db::Connection &c = conn();
    const payments::PaymentSiteRules site = payments::paymentSiteRules(shared::hospital().ClientName);
    const QString clerk = QStringLiteral("CLERK01");
    struct Window {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> open;
        QStringList reveal = {}; // the buttons the clerk clicks before the boxes take typing
        bool opened = true;      // false: the boxes wait for a row or a receipt the clerk picks, and are opened here
    };
    // An entry screen shown on a sample claim of its era.
    const auto entry = [](auto *screen, const char *id) {
        screen->setIdNum(QString::fromLatin1(id));
        return std::unique_ptr<QWidget>(screen);
    };
    namespace tr = claims::transmittal;
    std::unique_ptr<tr::frmTransmittalReport> transmittal;
    const std::vector<Window> windows = {
        {"current entry", [&] { return entry(new frmEntryACR, "2400302"); }},
        {"case-rate entry", [&] { return entry(new frmEntry, "1103001"); }},
        {"legacy entry", [&] { return entry(new frmOldEntry, "0908001"); }},
        {"direct filing", [&] { return entry(new frmDirect, "2400501D"); }},
        {"maternity", [&] { return entry(new frmMaternity, "1102001"); }},
        {"claim form 1",
         [&] {
             shared::session().Form1IdNum = shared::session().Form1HospNum = QStringLiteral("2400302");
             return std::unique_ptr<QWidget>(new frmForm1Entry(nullptr, &c));
         }},
        {"transmittal report", [&] { return std::unique_ptr<QWidget>(new tr::frmTransmittalReport); }},
        {"claims for transmittal",
         [&] {
             transmittal = std::make_unique<tr::frmTransmittalReport>();
             return std::unique_ptr<QWidget>(new tr::frmForTransmittal(tr::PickerRequest{}, transmittal->logic()));
         }},
        {"transmittal by batch",
         [&] {
             tr::BatchRequest batch;
             batch.TransDate = c.serverToday();
             batch.BatchType = QStringLiteral("O");
             return std::unique_ptr<QWidget>(new tr::frmTransmittalByBatch(batch));
         }},
        {"TB-DOTS transmittal", [&] { return std::unique_ptr<QWidget>(new tr::frmTransmittalTBDots); }},
        {"view transmittal", [&] { return std::unique_ptr<QWidget>(new frmViewTransmittal(c)); }},
        {"received by PhilHealth", [&] { return std::unique_ptr<QWidget>(new frmPHICReceived(c)); }},
        {"denied claim's details",
         [&] {
             auto *w = new frmDenied(c);
             w->IdNum = QStringLiteral("7005");
             return std::unique_ptr<QWidget>(w);
         }},
        {"deferred claims", [&] { return std::unique_ptr<QWidget>(new frmDeferredClaims(c)); }},
        {"quality objective", [&] { return std::unique_ptr<QWidget>(new frmGenerateQO(c)); }},
        {"petty cash voucher", [&] { return std::unique_ptr<QWidget>(new frmPettyCash(c)); }},
        {"payment", [&] { return std::unique_ptr<QWidget>(new frmPayment(c, site, clerk)); }},
        {"payments in a batch", [&] { return std::unique_ptr<QWidget>(new frmPaymentBatchEntry(c, site, clerk)); }},
        {"payment list", [&] { return std::unique_ptr<QWidget>(new frmPaymentList(c, site, clerk)); }, {}, false},
        {"official receipts", [&] { return std::unique_ptr<QWidget>(new frmORList(c, site)); }, {"OptByDate"}, false},
        {"search official receipt", [&] { return std::unique_ptr<QWidget>(new frmSearchOR(c, site)); }},
        {"payments by patient", [&] { return std::unique_ptr<QWidget>(new frmMedPaymentByPatient(c, clerk)); }},
        {"doctors' patients", [&] { return std::unique_ptr<QWidget>(new frmDoctorListPatient(c, site, clerk)); }, {}, false},
        {"build file logs", [&] { return std::unique_ptr<QWidget>(new frmBuildFileLogs(c)); },
         {"chkDate_0", "chkDate_1", "chkDate_2", "chkDate_3", "chkDate_4", "chkDate_5", "chkDate_6", "chkDate_7", "chkDate_8", "chkDate_9", "chkDate_10"}},
        {"doctors' accreditation", [&] { return std::unique_ptr<QWidget>(new frmBuildFilePHICDoc(c)); }},
        {"hospital information", [&] { return std::unique_ptr<QWidget>(new admin::frmHospInfo(c, suite::ClaimLib().Hospital, shared::hospital())); }},
        {"purging", [&] { return std::unique_ptr<QWidget>(new admin::frmPurging(c, clerk, c.serverToday())); }},
        {"list of patients", [&] { return std::unique_ptr<QWidget>(new frmListPatients); }},
        {"patient's account", [&] { return std::unique_ptr<QWidget>(new frmPatientAccount); }},
        {"monthly summary", [&] { return std::unique_ptr<QWidget>(new reports::catalogue::frmMonthlySummary(c, shared::hospital().ClientName, c.serverToday())); }},
    };
    int boxes = 0;
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = w.open();
        window->show();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        for (const QString &button : w.reveal) {
            auto *b = window->findChild<QAbstractButton *>(button);
            ASSERT_TRUE(b) << button.toStdString();
            b->click();
        }
        if (!w.opened)
            for (QDateTimeEdit *box : window->findChildren<QDateTimeEdit *>())
                for (QWidget *p = box; p && p != window.get(); p = p->parentWidget())
                    p->setEnabled(true);
        const int shown = testing_support::expectEveryDateBoxTakesTheTable(window.get(), prompt);
        EXPECT_GT(shown, 0) << "no date box shown";
        boxes += shown;
        // Closed as the clerk leaves it, without a question.
        if (auto *dialog = qobject_cast<QDialog *>(window.get()))
            dialog->hide();
        prompt.clear();
    }
    EXPECT_GT(boxes, 40);
}

INSTANTIATE_DB_TEST(EveryDateBoxTest);

} // namespace
