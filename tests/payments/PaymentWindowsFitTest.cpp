// The payment windows fit a 1366x768 screen, can be resized, underline their captions' access
// keys and show whole grid headings.
#include "payments/frmDoctorListPatient.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmOREntry.h"
#include "payments/frmORList.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmReason.h"
#include "payments/frmSearchOR.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"

#include <QFontMetrics>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

// Builds ten payment windows against the test database and passes them one by one to the shared
// small-screen check. The windows stay alive together in one list, so a later step can go back to
// the payment list and measure a button caption with the button's own font.
class PaymentWindowsFitTest : public testing_support::DbTest {};

TEST_P(PaymentWindowsFitTest, EveryWindowFits)
{
    // Declared before the windows, so it is destroyed after them and is still there for whatever
    // they ask.
    ui::ScriptedPrompt prompt;
    const QString user = QStringLiteral("E100");
    const auto site = payments::paymentSiteRules(QStringLiteral("GEN"));
    // The order matters: the payment list must stay second, because windows[1] is cast to
    // frmPaymentList below without a run-time check.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<frmPayment>(conn(), site, user));
    windows.push_back(std::make_unique<frmPaymentList>(conn(), site, user));
    windows.push_back(std::make_unique<frmPaymentBatchEntry>(conn(), site, user));
    windows.push_back(std::make_unique<frmPettyCash>(conn()));
    windows.push_back(std::make_unique<frmOREntry>());
    windows.push_back(std::make_unique<frmORList>(conn(), site));
    windows.push_back(std::make_unique<frmReason>(conn(), user));
    windows.push_back(std::make_unique<frmSearchOR>(conn(), site));
    windows.push_back(std::make_unique<frmDoctorListPatient>(conn(), site, user));
    windows.push_back(std::make_unique<frmMedPaymentByPatient>(conn(), user));
    for (const auto &w : windows)
        testing_support::expectFitsSmallScreen(w.get());
    // The payment list's long button keeps clear room around its caption, as the short ones do.
    auto *list = static_cast<frmPaymentList *>(windows[1].get());
    const QFontMetrics metrics = list->cmdDenied->fontMetrics();
    // One average character of room on either side of the caption, hence twice the average width.
    EXPECT_GE(list->cmdDenied->width(), metrics.horizontalAdvance(list->cmdDenied->text()) + 2 * metrics.averageCharWidth())
        << list->cmdDenied->width();
}

INSTANTIATE_DB_TEST(PaymentWindowsFitTest);

} // namespace
