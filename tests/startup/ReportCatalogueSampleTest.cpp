// The report catalogue's Payment Register on the sample database: the window it opens lists the
// sample's receipts, and the report of the first one shows its rows. The Reports menu's "Part 4
// and 5" of a sample claim prints the claim's figures.
#include "SampleCaseRate.h"
#include "SampleFixture.h"

#include "claims/computation/ComputationCommon.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/printing/Form2Print.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "support/PrintedFigures.h"
#include "support/PrintedTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "payments/ORListLogic.h"
#include "payments/frmORList.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "reports/catalogue/CatalogueCommands.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/HospitalSettings.h"

#include "shared/Session.h"
#include "startup/Targets.h"

#include <gtest/gtest.h>

namespace {
class ReportCatalogueSampleTest : public testing_support::SampleWithReportsTest {
protected:
    QStringList partFourAndFive(const QString &claim);
    // Selects the claim's row on the main window's list (the posted list for a direct filer's, the
    // computed list for another), runs the menu item and returns the report requests it sends.
    QVector<reports::ReportRequest> requestsOfMenu(const QString &claim, const QString &item);
    // RIVERA's stay (2400305) computed in the computation window as the clerk does: the
    // hypertension case rate (6,300.00 for the hospital, 2,700.00 for the doctor), the attending
    // doctor D006 with a fee of 5,000.00 and the first-case share 2,700.00; the second-case share,
    // when given, typed and left with Tab; the case rate of `secondIcd`, when given, picked as
    // the second. Saved.
    void computeRivera(const char *secondShare, const char *secondIcd = nullptr);
    // The texts of the claim form of the report code and type, printed for the claim.
    QStringList claimFormTexts(const QString &claim, int code, int type)
    {
        reports::ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.IdNum = claim;
        r.UserID = QStringLiteral("CLERK01");
        reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
        reports::pointTablesAtDatabase(loaded);
        return testing_support::printedTexts(loaded.report->document());
    }
};
} // namespace

TEST_P(ReportCatalogueSampleTest, PaymentRegisterListsTheSampleReceiptsAndReportsOne)
{
    shared::LoadStartupValues(conn());
    const QString site = shared::hospital().ClientName;
    const reports::catalogue::CatalogueCommand command = reports::catalogue::catalogueCommand(QStringLiteral("mnuPaymentRegister"), site);
    ASSERT_EQ(command.target, "frmORList");
    payments::ORListLogic receipts(conn(), payments::paymentSiteRules(site));
    receipts.ReportType = reports::catalogue::settingValue(command.settings, QStringLiteral("ReportType")).toInt();
    receipts.allTypes = true;
    receipts.start = receipts.end = payments::ORListLogic::sentinel(); // no date range
    receipts.LoadORList(QStringLiteral("1"), QString(), QString(), QString());
    ASSERT_FALSE(receipts.rows.isEmpty());
    EXPECT_FALSE(receipts.details.isEmpty());

    const payments::ORListLogic::Request report = receipts.generate(0);
    ASSERT_NE(report.viewer, payments::ORListLogic::Viewer::None);
    reports::LoadedReport loaded = reports::openRequestedReport(report.request, conn(),
                                                                report.viewer == payments::ORListLogic::Viewer::Third ? reports::ReportCatalogue::third()
                                                                                                                      : reports::ReportCatalogue::instance());
    reports::pointTablesAtDatabase(loaded);
    EXPECT_GT(loaded.report->document().recordCount, 0);
}

// "All" ticked in the Payment Register window, no period picked: the register of all receipts
// prints every payment of the chosen membership type, titled with the type's name.
TEST_P(ReportCatalogueSampleTest, PaymentRegisterOfAllReceiptsPrintsEveryPayment)
{
    shared::LoadStartupValues(conn());
    const QString site = shared::hospital().ClientName;
    frmORList w(conn(), payments::paymentSiteRules(site));
    w.ReportType = 2;
    w.load();
    ASSERT_GT(w.cmbType->count(), 0);
    const QString type = w.cmbType->currentText().trimmed();
    QVector<payments::ORListLogic::Request> shown;
    w.showReport = [&](const payments::ORListLogic::Request &r) { shown << r; };
    w.chkAllOR->click();
    w.cmdGenerate->click();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(shown[0].request.WhatReport, 92);
    reports::LoadedReport loaded = reports::openRequestedReport(shown[0].request, conn());
    reports::pointTablesAtDatabase(loaded);
    const report::Document &doc = loaded.report->document();
    const QString payments = QStringLiteral(" FROM Medicare..tbMedPayment y JOIN Medicare..tbMedPatient p ON p.IDNum = y.IDNum WHERE p.MemberType = ?");
    const int count = conn().scalar(QStringLiteral("SELECT COUNT(*)") + payments, {QString::number(w.cmbType->currentIndex() + 1)}).toInt();
    ASSERT_GT(count, 1) << "the sample's payments of the type";
    const double net = conn().scalar(QStringLiteral("SELECT SUM(y.Amount)") + payments, {QString::number(w.cmbType->currentIndex() + 1)}).toDouble();
    EXPECT_EQ(doc.recordCount, count);
    EXPECT_NEAR(testing_support::printedTotal(doc, QStringLiteral("Net Amount")).value_or(-1), net, 0.005);
    const QStringList texts = testing_support::printedTexts(doc);
    EXPECT_TRUE(texts.contains(type + QStringLiteral(" PAYMENT REGISTER"))) << texts.join('|').toStdString();
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString &t) { return t.startsWith(QLatin1String("All payments")); }))
        << texts.join('|').toStdString();
}

// The texts of the Part 4 and 5 form the main window's Reports menu prints for the claim of the
// selected row (a direct filer's on the posted list, another on the computed list), whatever claim
// an entry screen made current before.
QVector<reports::ReportRequest> ReportCatalogueSampleTest::requestsOfMenu(const QString &claim, const QString &item)
{
    const bool direct = claim.endsWith(QLatin1Char('D'));
    const int tab = direct ? startup::TabPosted : startup::TabComputed;
    window_->ssTabMed->setCurrentIndex(tab);
    if (direct)
        window_->optPT[2]->click();
    else
        window_->chkRecent->setChecked(false);
    window_->txtSearch[tab]->clear();
    window_->LoadLists(tab);
    auto *model = window_->listModel(tab);
    for (int r = 0; r < model->rowCount() && window_->selection().tabClaim().trimmed() != claim; ++r)
        window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
    EXPECT_EQ(window_->selection().tabClaim().trimmed(), claim) << "the claim's row";
    QVector<reports::ReportRequest> requests;
    startup::Targets::setRecorder([&](startup::TargetCall &call) { requests << startup::reportRequestOf(call); });
    window_->runMenuCommand(item);
    startup::Targets::setRecorder({});
    return requests;
}

// The texts of the Part 4 and 5 form the main window's Reports menu prints for the claim of the
// selected row (a direct filer's on the posted list, another on the computed list), whatever claim
// an entry screen made current before.
QStringList ReportCatalogueSampleTest::partFourAndFive(const QString &claim)
{
    shared::session().CurrentIdNum = QStringLiteral("1104001B");
    const QVector<reports::ReportRequest> requests = requestsOfMenu(claim, QStringLiteral("mnuPart4and5"));
    EXPECT_EQ(requests.size(), 1);
    if (requests.isEmpty())
        return {};
    const reports::ReportRequest r = requests.first();
    EXPECT_EQ(r.WhatReport, 37);
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
    reports::pointTablesAtDatabase(loaded);
    EXPECT_EQ(loaded.report->fileName(), "Part4And5.rpt");
    EXPECT_TRUE(testing_support::layoutFindings(loaded.report->document()).isEmpty())
        << testing_support::layoutFindings(loaded.report->document()).join('|').toStdString();
    return testing_support::printedTexts(loaded.report->document());
}

void ReportCatalogueSampleTest::computeRivera(const char *secondShare, const char *secondIcd)
{
    namespace cc = claims::computation;
    const QString claim = QStringLiteral("2400305");
    const testing_support::SampleCaseRate hypertension = testing_support::sampleCaseRate(conn(), QStringLiteral("I10"));
    const cc::ComputationSiteRules site = cc::computationSiteRules(shared::hospital());
    conn().execute("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim});
    conn().execute("DELETE FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?", {claim});
    ui::ScriptedPrompt prompts;
    prompts.answer(ui::Prompt::Answer::Yes);
    {
        cc::ComputationWindow w(cc::computationProfile(shared::RatesEra::AllCaseRate, cc::PatientKind::InPatient), site, window_.data());
        w.setIdNum(claim);
        w.show();
        QApplication::setActiveWindow(&w);
        w.setCaseRatePicker(hypertension.picker);
        w.cmdLookPackage[0]->click();
        if (secondIcd) {
            w.setCaseRatePicker(testing_support::sampleCaseRate(conn(), QString::fromLatin1(secondIcd)).picker);
            ASSERT_TRUE(w.cmdLookPackage[1]->isEnabled());
            w.cmdLookPackage[1]->click();
        }
        ui::EntryGrid *doctors = w.fraDoctors->geDoctor;
        const int row = doctors->Rows() - 1;
        auto type = [&](int column, const QString &text, Qt::Key leave) {
            QTest::mouseClick(doctors->viewport(), Qt::LeftButton, {}, doctors->visualRect(doctors->model()->index(doctors->modelRow(row), column)).center());
            QTest::keyClicks(doctors, text.left(1));
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
            QTest::keyClick(QApplication::focusWidget(), leave);
        };
        type(cc::fees::ColCode, QStringLiteral("D006"), Qt::Key_Return);
        type(cc::fees::ColActual, QStringLiteral("5000"), Qt::Key_Return);
        type(cc::fees::ColFirstCase, QStringLiteral("2700"), Qt::Key_Return);
        if (secondShare)
            type(cc::fees::ColSecondCase, QString::fromLatin1(secondShare), Qt::Key_Tab);
        ASSERT_EQ(doctors->TextMatrix(row, cc::fees::ColPhilHealth), QStringLiteral("2700.00")) << "the doctor's PhilHealth fee shown";
        // The second case rate's professional fee given to no doctor (his share is the first's):
        // Yes, save so. Claim form 2 takes the computation's doctor: Yes.
        if (secondIcd)
            prompts.answer(ui::Prompt::Answer::Yes);
        prompts.answer(ui::Prompt::Answer::Yes);
        // The claim was computed before: the look-up leaves Save closed, and the clerk saves
        // through Part 3 and 4's print.
        if (w.cmdSave->isEnabled()) {
            w.cmdSave->click();
        } else {
            ASSERT_TRUE(w.cmdPrint34->isEnabled()) << prompts.texts().join('|').toStdString();
            w.setReportShower([](const reports::ReportRequest &) {});
            w.cmdPrint34->click();
        }
        ASSERT_TRUE(w.SavedEntry()) << prompts.texts().join('|').toStdString();
    }
}

// The member certifies, under "Total Benefit Claimed" and "Patient's Share", the claim's whole
// benefit (PhilHealth's part of the hospital charges and of the doctors' fees) and whole share (the
// rest of both); for a claim never computed (a direct filer's, 2400502D), as its claim form 2
// holds them.
TEST_P(ReportCatalogueSampleTest, PartFourAndFivePrintsTheWholeBenefitAndShareOfAClaimNeverComputed)
{
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400502D");
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toInt(), 0);
    const QStringList texts = partFourAndFive(claim);
    const db::Recordset hospital = conn().open(
        "SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrugs, 0) + COALESCE(MedOthers, 0) + COALESCE(MedOR, 0) + COALESCE(MedOutside, 0) AS Benefit, "
        "COALESCE(PatientRoomBoard, 0) + COALESCE(PatientDrugs, 0) + COALESCE(PatientOthers, 0) + COALESCE(PatientOR, 0) + COALESCE(PatientOutside, 0) AS Share "
        "FROM Medicare..tbMedClaim WHERE IDNum = ?",
        {claim});
    const db::Recordset doctors = conn().open(
        "SELECT COALESCE(SUM(MedicarePF), 0) AS Benefit, COALESCE(SUM(PatientPF), 0) AS Share FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim});
    ASSERT_FALSE(hospital.isEmpty());
    ASSERT_TRUE(doctors.money("Benefit").isPositive()) << "the sample claim's doctors have PhilHealth fees";
    const shared::Money benefit = hospital.money("Benefit") + doctors.money("Benefit");
    const shared::Money share = hospital.money("Share") + doctors.money("Share");
    EXPECT_TRUE(texts.contains(benefit.format(u"#,##0.00"))) << benefit.text().toStdString() << ": " << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(share.format(u"#,##0.00"))) << share.text().toStdString() << ": " << texts.join('|').toStdString();
}

// RIVERA's stay (2400305) computed as the clerk does, with the hypertension case rate (6,300.00 for
// the hospital, 2,700.00 for the doctor, typed as the attending doctor's first-case share) and the
// doctor's fee of 5,000.00: the form prints what the computation holds, the whole benefit 9,000.00
// and the whole share 12,536.00, not the doctor's or the hospital's part alone. A second-case share
// typed and left with Tab does not change the doctor's PhilHealth fee the window shows (only Enter
// or a click sums the shares), so the form prints the fee as the window showed and stored it.
TEST_P(ReportCatalogueSampleTest, PartFourAndFivePrintsTheComputedClaimsWholeBenefitAndShare)
{
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400305");
    struct Case {
        const char *name;
        const char *secondShare; // typed into 2nd Case and left with Tab; nullptr: not typed
    } cases[] = {{"first-case share only", nullptr}, {"a second-case share left with Tab", "500"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        computeRivera(c.secondShare);
        if (HasFatalFailure())
            return;
        const db::Recordset hospital = conn().open(
            "SELECT MedRoomBoard + MedDrug + MedOthers + MedOR AS Benefit, PatientRoomBoard + PatientDrug + PatientOthers + PatientOR AS Share "
            "FROM Medicare..tbMedActual WHERE IDNum = ?",
            {claim});
        const db::Recordset doctors =
            conn().open("SELECT SUM(ActualPF) AS Fees, SUM(MedicarePF) AS PhilHealth FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim});
        ASSERT_FALSE(hospital.isEmpty());
        const shared::Money benefit = hospital.money("Benefit") + doctors.money("PhilHealth");
        const shared::Money share = hospital.money("Share") + doctors.money("Fees") - doctors.money("PhilHealth");
        EXPECT_EQ(benefit.format(u"#,##0.00"), "9,000.00");
        EXPECT_EQ(share.format(u"#,##0.00"), "12,536.00");
        const QStringList texts = partFourAndFive(claim);
        EXPECT_TRUE(texts.contains(benefit.format(u"#,##0.00"))) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(share.format(u"#,##0.00"))) << texts.join('|').toStdString();
        for (const char *part : {"2,700.00", "10,236.00"})
            EXPECT_FALSE(texts.contains(QLatin1String(part))) << "a part printed as the whole: " << part;
    }
}

// The case rate the clerk chose in the computation window prints whole on the claim forms and in
// the claim file: at the sample hospital (no slashing) the window stores the hypertension package,
// its multiplier and its case-rate figures (whatever the slashing setting), and claim form 3 and
// claim form 4 print 9,000.00, the case rate, not its hospital's part (6,300.00) or nothing.
TEST_P(ReportCatalogueSampleTest, ClaimFormsPrintTheCaseRateTheClerkComputed)
{
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400305");
    computeRivera(nullptr);
    if (HasFatalFailure())
        return;
    const db::Recordset stored = conn().open("SELECT a.FirstCaseRate, a.FirstPF, p.Amount FROM Medicare..tbMedActual a "
                                             "JOIN Medicare..tbMedPackage p ON p.PackageID = a.PackageID WHERE a.IDNum = ?",
                                             {claim});
    ASSERT_FALSE(stored.isEmpty()) << "the package the clerk chose";
    EXPECT_EQ(stored.money("Amount").format(u"#,##0.00"), "9,000.00");
    EXPECT_EQ(stored.money("FirstCaseRate") + stored.money("FirstPF"), stored.money("Amount")) << "the figures of the case rate chosen, stored";
    const db::Recordset file = conn().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {claim, QStringLiteral("4")});
    EXPECT_EQ(file.text("ACRCaseRateAmount1"), "9000.00");
    for (const auto &[code, type] : {std::pair{64, 6}, std::pair{64, 1}, std::pair{90, 1}, std::pair{90, 2}}) {
        SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(type));
        const QStringList texts = claimFormTexts(claim, code, type);
        EXPECT_TRUE(texts.contains(QStringLiteral("9,000.00 / 0.00"))) << texts.join('|').toStdString();
    }
}

// Claim form 2's total PhilHealth line states the claim's case rates together, each whole, as the
// claim file does: RIVERA's stay computed with the hypertension case rate and the urinary-tract
// case rate second prints 9,000.00 + 8,000.00 = 17,000.00, not the first alone, in the file of
// every print type (the multi-sheet dialog serves only the earlier eras' claims, of one package);
// claim forms 3 and 4 state the two apart.
TEST_P(ReportCatalogueSampleTest, ClaimFormTwoTotalsTheClaimsCaseRates)
{
    ASSERT_TRUE(startProgram());
    const QString claim = QStringLiteral("2400305");
    computeRivera(nullptr, "N39.0");
    if (HasFatalFailure())
        return;
    // Each case rate whole from its package, the second by its hospital's and doctors' shares.
    const db::Recordset rates = conn().open(
        "SELECT p1.Amount * a.FirstMultiplier AS FirstRate, (CASE WHEN p2.HCIPercentage = 100 THEN p2.MedRoomBoard ELSE p2.Amount * p2.HCIPercentage / 100 END "
        "+ CASE WHEN p2.PFPercentage = 100 THEN p2.PF ELSE p2.Amount * p2.PFPercentage / 100 END) * a.SecondMultiplier AS SecondRate "
        "FROM Medicare..tbMedActual a JOIN Medicare..tbMedPackage p1 ON p1.PackageID = a.PackageID "
        "JOIN Medicare..tbMedPackage p2 ON p2.PackageID = a.PackageIDSecondary WHERE a.IDNum = ?",
        {claim});
    ASSERT_FALSE(rates.isEmpty()) << "the two case rates the clerk chose";
    const shared::Money first = rates.money("FirstRate"), second = rates.money("SecondRate");
    EXPECT_EQ(first.format(u"#,##0.00"), "9,000.00");
    EXPECT_EQ(second.format(u"#,##0.00"), "8,000.00");
    const QString total = (first + second).format(u"#,##0.00");
    const db::Recordset file = conn().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {claim, QStringLiteral("4")});
    ASSERT_EQ(file.RecordCount(), 1);
    EXPECT_EQ(shared::Money::readOrZero(file.text("ACRCaseRateAmount1")) + shared::Money::readOrZero(file.text("ACRCaseRateAmount2")), first + second)
        << "the claim file's case rates";

    namespace cp = claims::printing;
    QVector<std::shared_ptr<report::Report>> sheets;
    cp::Form2PrintSeams &seams = cp::form2PrintSeams();
    seams.showSheet = [&](const std::shared_ptr<report::Report> &r, const QString &, int) {
        sheets << r;
        return true;
    };
    seams.showReport = [](const reports::ReportRequest &) {};
    seams.part34OnEntry = [](const QString &) {};
    struct Reset {
        ~Reset() { cp::resetForm2PrintSeams(); }
    } reset;
    ui::ScriptedPrompt prompts;
    prompts.answer(ui::Prompt::Answer::Yes);
    struct Road {
        std::string name;
        std::function<void()> print;
    };
    QVector<Road> roads;
    for (int type = 1; type <= 12; ++type)
        roads.append({"print type " + std::to_string(type), [&, type] { cp::printForm2Sheets(claim, type, false, false, false); }});
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        sheets.clear();
        road.print();
        ASSERT_FALSE(sheets.isEmpty()) << prompts.texts().join('|').toStdString();
        report::Report &sheet = *sheets.first();
        SCOPED_TRACE(sheet.fileName().toStdString());
        EXPECT_EQ(sheet.parameterAt(46)->currentValues(), QVariantList{total});
        const QStringList texts = testing_support::printedTexts(sheet.document());
        EXPECT_TRUE(texts.contains(total)) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(first.format(u"#,##0.00"))) << "the first case rate alone";
    }
    // Claim forms 3 and 4 state each case rate whole.
    for (const auto &[code, type] : {std::pair{64, 6}, std::pair{64, 1}, std::pair{90, 1}, std::pair{90, 2}}) {
        SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(type));
        const QStringList texts = claimFormTexts(claim, code, type);
        EXPECT_TRUE(texts.contains(first.format(u"#,##0.00") + QStringLiteral(" / ") + second.format(u"#,##0.00"))) << texts.join('|').toStdString();
    }
}

// A claim never computed (2400502D) or computed without a case rate (1102001, a delivery of an
// earlier era: no package) has no case rates: the forms that print the first and second case rates
// beside each other leave the line empty rather than print a lone separator or "0.00 / 0.00".
TEST_P(ReportCatalogueSampleTest, CaseRatesOfAClaimWithoutThemPrintNothing)
{
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = '2400502D'").toInt(), 0);
    ASSERT_EQ(conn().scalar("SELECT TRIM(PackageID) FROM Medicare..tbMedActual WHERE IDNum = '1102001'").toString(), "1");
    struct Case {
        int code, type;
        const char *text, *file;
    } cases[] = {{37, 0, "4", "Part5newPreprinted.rpt"},   {38, 0, "", "NewClaimForm3.rpt"},       {45, 0, "", "NewClaimDiagnosis.rpt"},
                 {46, 0, "", "NewClaimServices.rpt"},       {89, 1, "", "CourseInTheWard.rpt"},     {90, 2, "", "ClaimForm4Page2.rpt"},
                 {90, 3, "", "CourseInTheWard_CF4.rpt"},    {90, 4, "", "DrugsandMeds_CF4.rpt"},    {64, 4, "", "NewClaimForm3NonMCP.rpt"},
                 {64, 6, "", "NewClaimForm3PCR_2013.rpt"},  {64, 7, "", "NewClaimForm3MCP_2013.rpt"}, {64, 3, "", "NewClaimForm3MCP.rpt"}};
    for (const char *claim : {"2400502D", "1102001"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(claim) + " " + c.file);
            reports::ReportRequest r;
            r.WhatReport = c.code;
            r.ReportType = c.type;
            r.MedicType = QString::fromLatin1(c.text);
            r.IdNum = QString::fromLatin1(claim);
            reports::LoadedReport loaded = reports::openRequestedReport(r, conn());
            ASSERT_TRUE(loaded.report);
            reports::pointTablesAtDatabase(loaded);
            EXPECT_EQ(loaded.report->fileName(), QString::fromLatin1(c.file));
            const QStringList texts = testing_support::printedTexts(loaded.report->document());
            EXPECT_FALSE(texts.contains(QStringLiteral("/"))) << texts.join('|').toStdString();
            EXPECT_FALSE(texts.contains(QStringLiteral("0.00 / 0.00"))) << texts.join('|').toStdString();
        }
    }
}

namespace {

// The data texts a page prints on the line of a caption at `caption` (its box on the plain-paper
// form), left to right: the doctor's name, then his accreditation number.
QStringList printedBeside(const report::Document &doc, int page, const QRectF &caption)
{
    QVector<const report::DrawOp *> line;
    for (const report::DrawOp &op : doc.pages.value(page))
        if (op.kind == report::DrawOp::Kind::Text && op.fromData && !op.text.trimmed().isEmpty() && op.rect.left() >= caption.right() - 1 &&
            op.rect.center().y() > caption.top() && op.rect.center().y() < caption.bottom())
            line << &op;
    std::sort(line.begin(), line.end(), [](const report::DrawOp *a, const report::DrawOp *b) { return a->rect.left() < b->rect.left(); });
    QStringList out;
    for (const report::DrawOp *op : line)
        out << op->text.simplified();
    return out;
}

} // namespace

// Part IV of the ACR Parts III and IV (complete and pre-printed) and of claim form 4 page 1, as the
// Reports menu prints them for the selected claim: each doctor of the claim under his own role's
// caption with his accreditation number, the doctors of one rank on one page ("P2", the second
// physician, on page 2), every physician, surgeon and anesthesiologist of the claim on the ACR
// pages; an anesthesiologist alone is not the attending physician (2400306), a cardiologist is
// under no caption (2400901) and a role without a doctor stays blank. The computation window's back
// portion (the ACR form without positions) prints page 1.
TEST_P(ReportCatalogueSampleTest, PartFourPrintsEachDoctorUnderHisOwnRole)
{
    ASSERT_TRUE(startProgram());
    const std::pair<const char *, QString> captions[] = {{"P", QStringLiteral("Attending physician:")},
                                                         {"S", QStringLiteral("Surgeon:")},
                                                         {"A", QStringLiteral("Anesthesiologist:")}};
    struct Case {
        const char *item, *file;
        bool everyDoctor; // the pages print every doctor of the three roles
    };
    const Case cases[] = {{"mnuACRFormat", "Part3And4ACR.rpt", true}, {"mnuACRPreprinted", "Part3And4ACRPreprinted.rpt", true},
                          {"mnuCF4Page1", "ClaimForm4Page1.rpt", false}};
    for (const char *id : {"2400306", "2400951", "2400901", "7012", "2400309"}) {
        const QString claim = QString::fromLatin1(id);
        // the claim's doctor lines: role letter and rank from the line's code ("S" the first surgeon, "P2" the second physician)
        QHash<QString, std::pair<QString, QString>> expected; // "P1" -> name, accreditation number
        const db::Recordset lines = conn().open("SELECT d.DocType, c.LastName, c.FirstName, c.PhilHealthNum FROM Medicare..tbMedDoctors d "
                                                "JOIN Build_File..tbcoDoctor c ON c.DoctorID = d.DocCode WHERE d.IDNum = ?",
                                                {claim});
        for (int i = 0; i < lines.RecordCount(); ++i) {
            const QString type = lines.valueAt(i, 0).toString().trimmed();
            if (!QStringLiteral("PSA").contains(type.left(1)) || (type.size() > 1 && !type.mid(1).toInt()))
                continue;
            expected.insert(type.left(1) + (type.size() == 1 ? QStringLiteral("1") : type.mid(1)),
                            {lines.valueAt(i, 1).toString() + QStringLiteral(", ") + lines.valueAt(i, 2).toString(),
                             lines.valueAt(i, 3).toString().remove(QLatin1Char('-'))});
        }
        ASSERT_FALSE(expected.isEmpty()) << id;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(id) + " " + c.item);
            const QVector<reports::ReportRequest> requests = requestsOfMenu(claim, QString::fromLatin1(c.item));
            ASSERT_FALSE(requests.isEmpty());
            // ... and the ACR back portion the computation window prints, which passes no positions: page 1's
            QVector<std::pair<int, reports::ReportRequest>> pages;
            for (int page = 1; page <= requests.size(); ++page)
                pages.append({page, requests[page - 1]});
            if (c.everyDoctor) {
                reports::ReportRequest none = requests.first();
                none.DocCount1 = none.DocCount2 = none.DocCount3 = 0;
                pages.append({1, none});
            }
            QSet<QString> printed;
            for (const auto &[page, request] : pages) {
                reports::LoadedReport loaded = reports::openRequestedReport(request, conn());
                reports::pointTablesAtDatabase(loaded);
                ASSERT_EQ(loaded.report->fileName(), QString::fromLatin1(c.file));
                const report::Document &doc = loaded.report->document();
                EXPECT_TRUE(testing_support::layoutFindings(doc).isEmpty()) << testing_support::layoutFindings(doc).join('|').toStdString();
                // CLAIMS_REPORT_DUMP names a folder to write the pages to, to look at them
                if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
                    report::writePdf(doc, QStringLiteral("%1/%2-%3-page%4-positions%5.pdf")
                                              .arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP"), loaded.report->fileName(), claim)
                                              .arg(page)
                                              .arg(request.DocCount1));
                // the pre-printed form prints at the places of the plain-paper form's captions
                reports::ReportRequest plain = request;
                if (plain.WhatReport == 78)
                    plain.WhatReport = 73;
                reports::LoadedReport form = reports::openRequestedReport(plain, conn());
                reports::pointTablesAtDatabase(form);
                for (const auto &[role, caption] : captions) {
                    const auto box = testing_support::headingBox(form.report->document(), caption);
                    ASSERT_TRUE(box) << caption.toStdString();
                    const QString key = QLatin1String(role) + QString::number(page);
                    const QStringList line = printedBeside(doc, 0, *box);
                    if (!expected.contains(key)) {
                        EXPECT_TRUE(line.isEmpty()) << "page " << page << " " << caption.toStdString() << " " << line.join('|').toStdString();
                        continue;
                    }
                    printed << key;
                    ASSERT_EQ(line.size(), 2) << "page " << page << " " << caption.toStdString() << " " << line.join('|').toStdString();
                    EXPECT_TRUE(line[0].startsWith(expected[key].first)) << "page " << page << " " << caption.toStdString() << ": " << line[0].toStdString();
                    EXPECT_EQ(line[1], expected[key].second) << "page " << page << " " << caption.toStdString();
                }
            }
            if (c.everyDoctor)
                EXPECT_EQ(printed, QSet<QString>(expected.keyBegin(), expected.keyEnd()));
        }
    }
}

INSTANTIATE_DB_TEST(ReportCatalogueSampleTest);
