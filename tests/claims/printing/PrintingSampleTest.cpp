// The sample database's claims of each claim form era print as a clerk would see them.
#include "claims/printing/Form2Print.h"
#include "platform/db/Connection.h"
#include "platform/report/LayoutCheck.h"
#include "platform/db/Money.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace claims::printing;
using testing_support::DbTest;

namespace {

// Fixture that turns a print run into data a test can read. SetUp loads the sample database and
// hospital settings, then replaces the printing code's display seams, so a call to
// printForm2Sheets leaves its outcome in sheets_ (reports shown singly) or multi_ (multi-sheet
// dialog openings). Both lists only grow, so a test that prints several claims clears sheets_
// before each further one. TearDown undoes the process-wide changes.
class PrintingSampleTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before db_ and the connection are used.
        if (IsSkipped())
            return;
        db_->loadSample({QStringLiteral("sample-pass-1")});
        // shared::hospital() hands out a reference to shared state. The copy must be taken before
        // the next line overwrites it, because TearDown puts it back for later tests.
        saved_ = shared::hospital();
        // Starting from default settings keeps values left by an earlier test out of any field the
        // loads below do not fill.
        shared::hospital() = shared::HospitalSettings{};
        shared::LoadHospitalSettings(conn());
        shared::LoadServerDate(conn());
        shared::LoadHospitalCode(conn());
        suite::resetLibraries();
        Form2PrintSeams &seams = form2PrintSeams();
        seams.programFolder = [] { return QDir::currentPath(); };
        // Keeping the shared pointer lets the report outlive the print call, so its parameters and
        // drawn document can be examined afterwards.
        seams.showSheet = [this](const std::shared_ptr<report::Report> &r, const QString &, int) {
            sheets_.append(r);
            return true;
        };
        // Each opening becomes one "id:count" string, so claim 0908001 with two sheets is recorded
        // as "0908001:2".
        seams.showMultiSheet = [this](const QString &id, int count, bool, bool) { multi_.append(id + ":" + QString::number(count)); };
        seams.showReport = [](const reports::ReportRequest &) {};
        seams.part34OnEntry = [](const QString &) {};
    }
    void TearDown() override
    {
        // The seams hold lambdas that capture this fixture, so they must be replaced before it is
        // destroyed.
        resetForm2PrintSeams();
        shared::hospital() = saved_;
        suite::resetLibraries();
        DbTest::TearDown();
    }
    // The cast lets tests hold a const Report while calling parameterAt. The result is a list,
    // which is why a single value is compared with a one-element QVariantList.
    QVariantList values(const report::Report &r, int position) { return const_cast<report::Report &>(r).parameterAt(position)->currentValues(); }

    shared::HospitalSettings saved_;
    QVector<std::shared_ptr<report::Report>> sheets_;
    QStringList multi_;
    ui::ScriptedPrompt prompt_;
};

} // namespace

TEST_P(PrintingSampleTest, EachErasSampleClaimPrintsItsForms)
{
    // the current era: nine diagnoses on one sheet, the doctor, the referral and the hospital's
    // address in place
    printForm2Sheets("2400901", 3, false, false, false);
    // This has to be an ASSERT, since sheets_[0] is read next and an empty list would be indexed
    // out of range. The prompt texts in the message show what the run asked or reported instead of
    // printing.
    ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
    // A reference into a report held by sheets_; it must not be used after the clear() that
    // precedes the next claim.
    const report::Report &first = *sheets_[0];
    EXPECT_EQ(first.fileName(), "NewClaimForm2ACR.rpt");
    EXPECT_EQ(values(first, 18), QVariantList{"DELA CRUZ"});
    EXPECT_EQ(values(first, 53), QVariantList{"VILLAREAL, ANTONIO MERCADO"});
    EXPECT_EQ(values(first, 91), QVariantList{9.0});
    EXPECT_EQ(values(first, 196), QVariantList{"1"});
    // Trimming makes a value of nothing but spaces count as missing.
    for (int position : {4, 6, 7, 8}) // street, city, province, zip code
        EXPECT_FALSE(values(first, position).first().toString().trimmed().isEmpty()) << position;
    EXPECT_EQ(sheets_[0]->document().pageCount(), 1);
    EXPECT_TRUE(multi_.isEmpty());

    // the middle era: one sheet with the cardiologist and the tracking number
    sheets_.clear();
    printForm2Sheets("1006001", 3, false, false, false);
    ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
    EXPECT_EQ(sheets_[0]->fileName(), "NewClaimForm2.rpt");
    EXPECT_EQ(values(*sheets_[0], 60), QVariantList{"ESPIRITU, CARMEN TAN"});
    EXPECT_EQ(values(*sheets_[0], 101), QVariantList{"ILAGAN, TERESA DIZON"});
    EXPECT_EQ(values(*sheets_[0], 33), QVariantList{"16,000.00"}); // the operating room's actual charge
    EXPECT_TRUE(values(*sheets_[0], 109).first().toString().contains("1006001-CF2-0003")) << values(*sheets_[0], 109).first().toString().toStdString();
    EXPECT_TRUE(sheets_[0]->document().notices.isEmpty()) << sheets_[0]->document().notices.join(QChar(10)).toStdString();
    {
        // The doctors' block as the clerk reads it: the anesthesiologist's share beside the fees, the
        // cardiologist's valid-until date and accreditation number inside the block's frame.
        const report::Document &doc = sheets_[0]->document();
        // Finds the first text on page one that equals t as a whole once runs of white space are
        // collapsed, or returns nullptr. "1,500.00" therefore does not match "Patient 1,500.00".
        // The pointer refers into doc and is valid only while the sheet is kept.
        auto textOp = [&](const QString &t) -> const report::DrawOp * {
            for (const report::DrawOp &op : doc.pages.first())
                if (op.kind == report::DrawOp::Kind::Text && op.text.simplified() == t)
                    return &op;
            return nullptr;
        };
        // The expected share is computed from the claim's own row, so the check follows the sample
        // data rather than a fixed amount.
        const shared::Money share = shared::Money::fromVariant(
            conn().scalar("SELECT actualPF - MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = '1006001' AND DocType = 'A'"));
        EXPECT_TRUE(textOp(share.format(u"#,##0.00"))) << "the anesthesiologist's share " << share.text().toStdString();
        const QString number = conn().scalar("SELECT PhilHealthNum FROM Build_File..tbcoDoctor WHERE DoctorID = 'D006'").toString();
        const QString until = db::toDateTime(conn().scalar("SELECT PHICExpireDate FROM Build_File..tbcoDoctor WHERE DoctorID = 'D006'"))
                                  .toString(QStringLiteral("MM/dd/yyyy"));
        const report::DrawOp *accreditation = textOp(number);
        const report::DrawOp *name = textOp(QStringLiteral("ILAGAN, TERESA DIZON"));
        // Both rectangles are dereferenced below, so the test stops here if either text was not
        // drawn.
        ASSERT_TRUE(accreditation && name) << number.toStdString();
        EXPECT_TRUE(textOp(until)) << "the cardiologist's valid-until " << until.toStdString();
        // Several nested boxes can contain the name, so the lowest in height is taken as the
        // block's frame: of boxes 700 and 60 high, the one 60 high wins. On equal heights the
        // first drawn stays.
        const report::DrawOp *frame = nullptr;
        for (const report::DrawOp &op : doc.pages.first())
            if (op.kind == report::DrawOp::Kind::Box && op.rect.contains(name->rect) && (!frame || op.rect.height() < frame->rect.height()))
                frame = &op;
        ASSERT_TRUE(frame);
        EXPECT_LE(accreditation->rect.bottom(), frame->rect.bottom()) << "the accreditation number crosses the frame's line";
    }

    // the early era: two surgeons open the multi-sheet dialog with two sheets
    sheets_.clear();
    printForm2Sheets("0908001", 3, false, false, false);
    EXPECT_TRUE(sheets_.isEmpty());
    // multi_ was never cleared, so comparing the whole list also shows that the middle era's claim
    // opened no dialog.
    EXPECT_EQ(multi_, QStringList{"0908001:2"});
    // The count has no filter on the claim, so every row in the table counts towards the three.
    EXPECT_GE(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSignatory").toInt(), 3);
}

// Claim form 2 on plain paper and on the pre-printed stock, on a claim of the current and the
// middle era, passes the layout check: its captions, at least the smallest size a report prints, stand clear of each
// other and in their boxes.
TEST_P(PrintingSampleTest, EachErasFormPassesTheLayoutCheck)
{
    // Two claims on two kinds of paper should give 2 x 2 = 4 sheets. Without this total, a run
    // that printed nothing would skip the inner loop and pass unnoticed.
    int printed = 0;
    for (const char *claim : {"2400901", "1006001"})
        for (bool prePrinted : {false, true}) {
            SCOPED_TRACE(QStringLiteral("claim %1%2").arg(QLatin1String(claim), prePrinted ? QStringLiteral(", pre-printed") : QString()).toStdString());
            sheets_.clear();
            printForm2Sheets(QLatin1String(claim), 3, false, prePrinted, false);
            printed += int(sheets_.size());
            for (const auto &sheet : sheets_) {
                // Setting the variable to a folder also writes each sheet as a PDF for viewing,
                // for example cf2-2400901-pre.pdf; the checks run either way.
                if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
                    report::writePdf(sheet->document(), qEnvironmentVariable("CLAIMS_REPORT_DUMP") + "/cf2-" + QLatin1String(claim) + (prePrinted ? "-pre" : "") + ".pdf");
                // Findings are gathered first so that one failure lists all of a sheet's layout
                // problems, one per line.
                QStringList findings;
                for (const report::LayoutFinding &f : report::checkLayout(sheet->document()))
                    findings << f.describe();
                EXPECT_TRUE(findings.isEmpty()) << sheet->fileName().toStdString() << ": " << findings.join(QChar(10)).toStdString();
            }
        }
    EXPECT_EQ(printed, 4) << prompt_.texts().join('|').toStdString();
}

// Claim form 2 of the current era, plain and pre-printed: each doctor's block prints the fee the
// patient pays beside PhilHealth's, the anesthesiologist's as the physician's and the surgeon's
// (2400306: all three).
TEST_P(PrintingSampleTest, EveryDoctorsBlockPrintsThePatientsShare)
{
    const db::Recordset doctors = conn().open("SELECT DocType, actualPF - MedicarePF AS Share FROM Medicare..tbMedDoctors WHERE IDNum = '2400306' ORDER BY DocType");
    QStringList roles;
    for (int r = 0; r < doctors.RecordCount(); ++r)
        roles << doctors.valueAt(r, QStringLiteral("DocType")).toString();
    // The share check below loops over these rows, so with no rows it would pass without checking
    // anything. This makes sure the anesthesiologist and the surgeon are among them.
    ASSERT_TRUE(roles.contains("A") && roles.contains("S")) << roles.join(',').toStdString();
    for (bool prePrinted : {false, true}) {
        SCOPED_TRACE(prePrinted ? "pre-printed" : "plain paper");
        sheets_.clear();
        // The second argument changes with the paper here, 4 for pre-printed and 3 for plain,
        // whereas the layout test passes 3 for both.
        printForm2Sheets(QStringLiteral("2400306"), prePrinted ? 4 : 3, false, prePrinted, false);
        ASSERT_EQ(sheets_.size(), 1) << prompt_.texts().join('|').toStdString();
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(sheets_[0]->document(), qEnvironmentVariable("CLAIMS_REPORT_DUMP") + "/cf2-2400306" + (prePrinted ? "-pre" : "") + ".pdf");
        // Texts are collected from all pages, unlike the first test's lookup, which searches page
        // one only.
        QStringList texts;
        for (const auto &page : sheets_[0]->document().pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text)
                    texts << op.text.simplified();
        for (int r = 0; r < doctors.RecordCount(); ++r) {
            // The label is part of the expected text: an actual fee of 5,000 with 3,000 covered
            // must appear as exactly "Patient 2,000.00".
            const QString share = QStringLiteral("Patient ") + shared::Money::fromVariant(doctors.valueAt(r, QStringLiteral("Share"))).format(u"#,##0.00");
            EXPECT_TRUE(texts.contains(share)) << doctors.valueAt(r, QStringLiteral("DocType")).toString().toStdString() << " " << share.toStdString() << ": "
                                               << texts.join('|').toStdString();
        }
        QStringList findings;
        for (const report::LayoutFinding &f : report::checkLayout(sheets_[0]->document()))
            findings << f.describe();
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QChar(10)).toStdString();
    }
}

// TEST_P only defines the test bodies; they run through an instantiation of the suite, so this
// line must stay.
INSTANTIATE_DB_TEST(PrintingSampleTest);
