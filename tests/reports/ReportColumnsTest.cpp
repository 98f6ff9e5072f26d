// The columns of the account-status and payment-status reports (code 54) and of the payment
// registers (code 92, and code 24's register of one receipt, which print the same body) hold the
// longest value their data can hold at the size they print it: the longest membership type, amounts
// of 9,999,999.99 and their totals, a negative balance, a long patient's name and an accounts-payable
// voucher as long as the payment windows take, and an admission number of eleven characters. The
// pages pass the layout check, which finds a text cut by its box and two columns that touch; each
// row's values print whole and at their size, and a register prints every figure, its totals of
// tens of millions included, at the one size of the rest.
//
// The sample's paid claims get values at those bounds as an earlier version could have stored
// them. With CLAIMS_REPORT_DUMP set, the pages are also written there as PDF and PNG to look at.
#include "SampleReportsFixture.h"

#include "platform/report/Layout.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using reports::ReportRequest;
using report::DrawOp;

const QString kMembership = QStringLiteral("INDIVIDUALLY PAYING"); // the longest membership type
const QString kAmount = QStringLiteral("9,999,999.99");
// A long name as the registry may hold one, and a voucher number with its check as long as the
// payment windows take (100 characters); both wrap at their blanks.
const QString kLastName = QStringLiteral("DELA CRUZ-VILLANUEVA Y MONTEMAYOR");
const QString kFirstName = QStringLiteral("MARIA CONCEPCION ESPERANZA");
const QString kMiddleName = QStringLiteral("BARTOLOME");
const QString kVoucher = QStringLiteral("APV-2026-12-000123 CHECK NO. 0045127 LANDBANK CALAMBA CITY BRANCH CURRENT ACCOUNT 1234-5678-90 PHIC");
// The longest admission number a register lists: ten digits and a visit's letter.
const QString kAdmission = QStringLiteral("1000601100B");

class ReportColumnsTest : public testing_support::SampleReportsFixture {
protected:
    void SetUp() override
    {
        SampleReportsFixture::SetUp();
        if (IsSkipped())
            return;
        // Two paid claims of one receipt at the bounds: the individually paying member with the
        // long name, overpaid (a negative balance), and a claim of a company account.
        paidOn_ = db::toDateTime(conn().scalar(QStringLiteral("SELECT DatePaid FROM Medicare..tbMedPayment WHERE IDNum = '7001'"))).date();
        ASSERT_TRUE(paidOn_.isValid());
        conn().execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET MemberType = '5', LastName = ?, FirstName = ?, MiddleName = ?, TotalRefunded = ? "
                                      "WHERE IDNum IN ('7001', '7002')"),
                       {kLastName, kFirstName, kMiddleName, 9999999.99});
        conn().execute(QStringLiteral("UPDATE Medicare..tbMedPayment SET Amount = ?, Tax = ?, RoomBoardAmt = ?, DrugAmt = ?, OthersAmt = ?, ORAmt = ?, "
                                      "APVNum = ? WHERE IDNum IN ('7001', '7002')"),
                       {9999999.99, 9999999.99, 9999999.99, 9999999.99, 9999999.99, 9999999.99, kVoucher});
        // the second claim under that number
        for (const char *table : {"Medicare..tbMedPatient", "Medicare..tbMedPayment"})
            conn().execute(QStringLiteral("UPDATE %1 SET IDNum = ? WHERE IDNum = '7002'").arg(QLatin1String(table)), {kAdmission});
    }

    ReportRequest request(int code, int type)
    {
        ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.UserID = QStringLiteral("CLERK01");
        r.StartDate = paidOn_.addDays(-60).toString(QStringLiteral("MM/dd/yyyy"));
        r.EndDate = paidOn_.addDays(1).toString(QStringLiteral("MM/dd/yyyy"));
        r.ORNumber = QStringLiteral("OR7000");
        r.Agency = QStringLiteral("PHILHEALTH");
        return r;
    }

    const report::Document &run(const ReportRequest &r)
    {
        reports::ReportEntry any;
        settingsFor(any);
        loaded_ = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded_);
        const report::Document &doc = loaded_.report->document();
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP")) {
            const QString dir = qEnvironmentVariable("CLAIMS_REPORT_DUMP") + (conn().backend() == db::Backend::SQLite ? "/sqlite/" : "/pg/");
            QDir().mkpath(dir);
            const QString name = QStringLiteral("columns-%1-%2").arg(r.WhatReport).arg(r.ReportType);
            report::writePdf(doc, dir + name + ".pdf");
            for (int p = 0; p < doc.pageCount(); ++p)
                report::renderPage(doc, p, 110).save(dir + name + QStringLiteral("-%1.png").arg(p + 1));
        }
        return doc;
    }

    // Every text the pages print of `value`, whole: none shrunk below the size its item prints at.
    static QVector<const DrawOp *> printed(const report::Document &doc, const QString &value)
    {
        QVector<const DrawOp *> out;
        for (const auto &page : doc.pages)
            for (const DrawOp &op : page)
                if (op.kind == DrawOp::Kind::Text && op.text == value)
                    out << &op;
        return out;
    }

    static QStringList findings(const report::Document &doc)
    {
        QStringList out;
        for (const report::LayoutFinding &f : report::checkLayout(doc))
            out << f.describe();
        return out;
    }

    QDate paidOn_;
    reports::LoadedReport loaded_;
};

// Each report holds the values at their printed size: the membership type and the amounts whole,
// in one line, never shrunk; the long name and voucher within their columns (wrapped where they are
// longer than a line); nothing cut, nothing touching.
TEST_P(ReportColumnsTest, EachColumnHoldsItsLongestValue)
{
    const struct Case {
        int code, type;
        const char *file;
        bool membership; // prints the membership column
    } cases[] = {
        {54, 4, "rptReceivableStatus.rpt", true},  // overpaid accounts
        {54, 0, "rptReceivableStatus.rpt", true},  // every account
        {54, 6, "rptPaymentStatus.rpt", true},     // overpaid claims
        {54, 12, "rptPaymentStatus.rpt", true},    // overpaid claims by company
        {92, 2, "PaymentRegisterAll_ALL_OR_WDaterange.rpt", false},
        {92, 1, "PaymentRegisterAll_ALL_OR_ByMembertype.rpt", false},
        {92, 3, "PaymentRegisterAll_ALL_OR.rpt", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 type %2").arg(c.code).arg(c.type).toStdString());
        ReportRequest r = request(c.code, c.type);
        if (c.code == 92 && c.type == 1)
            r.MedicType = QStringLiteral("5");
        const report::Document &doc = run(r);
        ASSERT_TRUE(loaded_.entry);
        EXPECT_EQ(loaded_.entry->file, QLatin1String(c.file));
        const QStringList found = findings(doc);
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
        if (c.membership) {
            const QVector<const DrawOp *> types = printed(doc, kMembership);
            EXPECT_FALSE(types.isEmpty()) << "the membership type is not printed whole";
            for (const DrawOp *op : types)
                EXPECT_GE(op->font.size, 8.0) << "the membership type is shrunk to " << op->font.size << " pt";
        }
        const QVector<const DrawOp *> amounts = printed(doc, kAmount);
        EXPECT_FALSE(amounts.isEmpty()) << "9,999,999.99 is not printed whole";
        for (const DrawOp *op : amounts)
            EXPECT_GE(op->font.size, 8.0) << "an amount is shrunk to " << op->font.size << " pt";
        if (c.code == 92) {
            // Every amount of the register, the receipt's and the grand totals included (two
            // payments of 9,999,999.99 in each column: totals of eight digits before the point).
            static const QRegularExpression amount(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}$"));
            int totals = 0;
            for (const auto &page : doc.pages)
                for (const DrawOp &op : page)
                    if (op.kind == DrawOp::Kind::Text && amount.match(op.text).hasMatch()) {
                        totals += op.text.size() >= 13 ? 1 : 0;
                        EXPECT_EQ(op.font.size, 8.0) << op.text.toStdString() << " prints at " << op.font.size << " pt";
                    }
            EXPECT_GE(totals, 12) << "the receipt's and the grand totals of each amount column are not printed";
            // the longest admission number whole, on one line at its size
            const QVector<const DrawOp *> numbers = printed(doc, kAdmission);
            EXPECT_FALSE(numbers.isEmpty()) << kAdmission.toStdString() << " is not printed whole";
            for (const DrawOp *op : numbers) {
                EXPECT_EQ(op->font.size, 8.0) << kAdmission.toStdString() << " prints at " << op->font.size << " pt";
                EXPECT_LE(report::measureTextWidth(op->font, op->text), op->rect.width()) << kAdmission.toStdString() << " is cut by its column";
            }
        }
        // The long name, and the register's voucher, whole and at their size, over more lines.
        const QString name = kLastName + QStringLiteral(", ") + kFirstName + (c.membership ? QStringLiteral(" ") + kMiddleName : QString());
        for (const QString &value : c.membership ? QStringList{name} : QStringList{name, kVoucher}) {
            const QVector<const DrawOp *> ops = printed(doc, value);
            EXPECT_FALSE(ops.isEmpty()) << value.toStdString() << " is not printed whole";
            for (const DrawOp *op : ops)
                EXPECT_GE(op->font.size, 8.0) << value.toStdString() << " is shrunk to " << op->font.size << " pt";
        }
    }
}

INSTANTIATE_DB_TEST(ReportColumnsTest);

} // namespace
