#pragma once
// The sample database at the payment windows: the sample clerk signed in, the sample hospital's
// settings, one claim's computed shares and doctors' PhilHealth fees as the windows read them, and
// the base tables' figures of a receipt.
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentRecord.h"
#include "platform/ui/Prompt.h"
#include "reports/SampleReportsFixture.h"
#include "shared/Session.h"

namespace payment_clerk {

class SamplePaymentsFixture : public testing_support::SampleReportsFixture {
protected:
    explicit SamplePaymentsFixture(QString claim) : claim_(std::move(claim)) {}

    void SetUp() override
    {
        SampleReportsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settingsFor({});
        shared::session().UserValidated = true; // the sample hospital asks no supervisor's code
        rules_ = payments::paymentSiteRules(shared::hospital().ClientName);
        const auto shares = payments::PaymentStore(conn(), rules_).GetPaymentAllocation(claim_);
        ASSERT_TRUE(shares.has_value());
        shares_ = *shares;
        payments::DoctorPaymentLogic doctors(conn(), rules_, QStringLiteral("CLERK01"));
        doctors.IDNumber = claim_;
        doctors.load();
        for (const auto &row : doctors.rows)
            fees_ << row.amount;
        ASSERT_FALSE(fees_.isEmpty());
    }

    shared::Money money(const QString &sql, const QVariantList &params = {}) { return shared::Money::fromVariant(conn().scalar(sql, params)); }
    // What a receipt carries: its payments' net and the doctors' payments recorded under it.
    shared::Money carried(const QString &receipt)
    {
        return money("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE ORNumber = ?", {receipt})
               + money("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE ornumber = ?", {receipt});
    }
    // PhilHealth's cheque as the cashier recorded the receipt.
    shared::Money cheque(const QString &receipt) { return money("SELECT Amount FROM Billing..tbCashORMaster WHERE RefNum = ?", {receipt}); }

    const QString claim_;
    ui::ScriptedPrompt prompt_;
    payments::PaymentSiteRules rules_;
    payments::Allocation shares_;
    QVector<shared::Money> fees_;
};

} // namespace payment_clerk
