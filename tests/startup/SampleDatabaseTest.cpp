// The sample database as a new clerk meets it: sign in, find a named patient, open the claim,
// save it at once, and print the statement and the claim form parts with real amounts.
#include "TestPaths.h"
#include "admin/UserSetting.h"
#include "claims/PatientHeader.h"
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "claims/entry/frmEntryACR.h"
#include "platform/report/Document.h"
#include "payments/PaymentListLogic.h"
#include "payments/PaymentSiteRules.h"
#include "platform/report/Report.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RecordsetModel.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"
#include "shared/Session.h"
#include "shared/dialogs/SupervisorCheck.h"
#include "shared/lookups/Lookups.h"
#include "startup/DataEntryRouter.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "SampleFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>


namespace {

const QString kPassword = testing_support::kSamplePassword;

class SampleDatabaseTest : public testing_support::SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        if (IsSkipped())
            return;
        // The report files as the program folder holds them.
        ASSERT_TRUE(folder_.isValid());
        QDir().mkpath(folder_.filePath(QStringLiteral("REPORTS")));
        const QDir reports(QStringLiteral(CLAIMS_SOURCE_DIR "/reports"));
        for (const QString &f : reports.entryList(QDir::Files))
            QFile::copy(reports.filePath(f), folder_.filePath(QStringLiteral("REPORTS/") + f));
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
    }
    void TearDown() override
    {
        delete window_.data();
        startup::DataEntryRouter::setOpener({});
        reports::resetViewerServices();
        admin::mainMenuModel().reset();
        SampleTest::TearDown();
    }

    // Starts the program as CLERK01 and searches the computed list for a last name.
    startup::frmMedicare &startAndSearch(const QString &lastName)
    {
        startup::frmMedicare &w = *startProgram();
        w.ssTabMed->setCurrentIndex(3);
        w.txtSearch[3]->setText(lastName);
        w.cmdSearch[3]->click();
        return w;
    }

    // Opens the claim of the computed list's first row through the data entry command, and hands
    // the entry screen (shown as the program shows it) to `use`.
    void openFirstRow(startup::frmMedicare &w, const std::function<void(frmEntryACR &)> &use)
    {
        w.flexMSHList[3]->setCurrentIndex(w.flexMSHList[3]->model()->index(0, 0));
        w.listClicked();
        bool opened = false;
        startup::DataEntryRouter::setOpener([&](startup::EntryScreen screen, const QString &id, QWidget *parent) {
            ASSERT_EQ(screen, startup::EntryScreen::EntryACR) << id.toStdString();
            frmEntryACR form(claims::entry::entrySiteRules(shared::hospital().ClientName), parent);
            form.setIdNum(id);
            form.show();
            form.ensureLoaded();
            opened = true;
            use(form);
        });
        QAction *entry = w.menuItem(QStringLiteral("mnuMedicareDataEntry"));
        ASSERT_TRUE(entry && entry->isEnabled());
        entry->trigger();
        EXPECT_TRUE(opened);
    }

    static QStringList pageTexts(const report::Document &doc)
    {
        QStringList out;
        for (const auto &page : doc.pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                    out << op.text;
        return out;
    }

    QTemporaryDir folder_;
};

// A clerk finds a patient by name, opens the claim with its member, charges, diagnosis and
// doctor, and saves it without a single refusal; Print Form 2 is there.
TEST_P(SampleDatabaseTest, AClerkFindsOpensAndSavesAnEnteredClaim)
{
    ui::ScriptedPrompt prompt;
    startup::frmMedicare &w = startAndSearch(QStringLiteral("TORRES"));
    ASSERT_EQ(w.listModel(3)->rowCount(), 1);
    EXPECT_EQ(w.listModel(3)->cellText(0, 0).simplified(), "TORRES, ELMER SALAZAR");
    EXPECT_EQ(w.listModel(3)->cellText(0, 1), "2400302");

    openFirstRow(w, [&](frmEntryACR &form) {
        EXPECT_EQ(form.txtPatInfo[2]->text(), "TORRES");
        EXPECT_EQ(form.txtPatInfo[8]->text(), "ELMER");
        EXPECT_EQ(form.txtMemNumber->text(), "19-076543210-8");
        EXPECT_EQ(form.txtMember[0]->text(), "TORRES");
        EXPECT_EQ(form.txtMember[5]->text(), "BAYANIHAN FOODS MANUFACTURING INC.");
        EXPECT_EQ(form.cmbType->currentText(), "SSS");
        EXPECT_TRUE(form.optCondition[0]->isChecked()); // discharged, not expired
        EXPECT_TRUE(form.optDisposition[0]->isChecked()); // improved
        EXPECT_EQ(form.geDx->TextMatrix(1, 2), "J18.9");
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001");
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 2), "VILLAREAL, ANTONIO MERCADO");
        for (int row = 1; row <= 3; ++row)
            EXPECT_GT(form.geCharges->TextMatrix(row, 1).toDouble(), 0) << row; // room, drugs, laboratory
        const QString outside = form.geCharges->TextMatrix(5, 0); // "e. Meds bought & Lab performed outside hosp. during conf'nt"
        EXPECT_GE(form.geCharges->columnWidth(0), form.geCharges->fontMetrics().horizontalAdvance(outside)) << "the category shows whole";
        EXPECT_TRUE(form.cmdPrintClaim->isVisibleTo(&form));
        EXPECT_FALSE(form.cmdChkMDR->isVisibleTo(&form));
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()); // saved and closed
    });
    EXPECT_TRUE(prompt.requests().isEmpty()) << prompt.texts().join('|').toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '2400302' AND Remarks = 'Data Entry/CF2: Save 2400302 Data'").toInt(), 1);
    // The save is said on the status line, and the list shows the same claim's row again.
    EXPECT_EQ(w.sbMedicare->currentMessage(), "Claim form 2 of 2400302 saved.");
    EXPECT_EQ(w.selection().tabClaim(), "2400302");
}

// The claim computed yesterday and never entered starts from the admission, the member and the
// computation, and its first save stores it.
TEST_P(SampleDatabaseTest, AComputedClaimNotEnteredYetSavesAtTheFirstTry)
{
    ASSERT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '2400311'").toInt(), 0);
    ui::ScriptedPrompt prompt;
    startup::frmMedicare &w = startAndSearch(QStringLiteral("VILLANUEVA"));
    ASSERT_EQ(w.listModel(3)->rowCount(), 1);
    openFirstRow(w, [&](frmEntryACR &form) {
        EXPECT_EQ(form.txtPatInfo[2]->text(), "VILLANUEVA");
        EXPECT_EQ(form.txtMemNumber->text(), "02-000112233-4");
        EXPECT_EQ(form.cmbType->currentText(), "NON-PAYING");
        EXPECT_FALSE(form.geDx->TextMatrix(1, 1).isEmpty());
        EXPECT_EQ(form.geDoctors->TextMatrix(1, 1), "D001");
        EXPECT_GT(form.geCharges->TextMatrix(1, 1).toDouble(), 0);
        // Questions the clerk has not answered open unanswered.
        EXPECT_FALSE(form.optReferred[0]->isChecked());
        EXPECT_FALSE(form.optReferred[1]->isChecked());
        form.cmdSave->click();
    });
    EXPECT_TRUE(prompt.requests().isEmpty()) << prompt.texts().join('|').toStdString();
    const db::Recordset saved = conn().open("SELECT LastName, MemberNumber, MemberType FROM Medicare..tbMedPatient WHERE IDNum = '2400311'");
    ASSERT_EQ(saved.RecordCount(), 1);
    EXPECT_EQ(saved.text("LastName"), "VILLANUEVA");
    EXPECT_EQ(saved.text("MemberNumber"), "02-000112233-4");
    EXPECT_EQ(saved.text("MemberType"), "6");
    // Nothing chosen is stored as nothing chosen: no referral answer, no consent date without a signer.
    EXPECT_TRUE(conn().scalar("SELECT isPatientReferred FROM Medicare..tbMedConfinementInfo WHERE IDNum = '2400311'").isNull());
    EXPECT_TRUE(conn().scalar("SELECT AprDateSigned FROM Medicare..tbMedPatient WHERE IDNum = '2400311'").isNull());

    // Reopened, the question is still unanswered; answered NO, NO is stored and reopens as NO.
    openFirstRow(w, [&](frmEntryACR &form) {
        EXPECT_FALSE(form.optReferred[0]->isChecked());
        EXPECT_FALSE(form.optReferred[1]->isChecked());
        form.optReferred[1]->click();
        form.cmdSave->click();
    });
    const QVariant no = conn().scalar("SELECT isPatientReferred FROM Medicare..tbMedConfinementInfo WHERE IDNum = '2400311'");
    EXPECT_FALSE(no.isNull());
    EXPECT_EQ(no.toInt(), 0);
    openFirstRow(w, [&](frmEntryACR &form) { EXPECT_TRUE(form.optReferred[1]->isChecked()); });
    EXPECT_TRUE(prompt.requests().isEmpty()) << prompt.texts().join('|').toStdString();
}

// The charge look-ups, the statement (code 1) and the claim form parts (code 2) show the claim's
// real amounts and its doctor.
TEST_P(SampleDatabaseTest, ChargesAndReportsCarryTheClaimsAmountsAndDoctor)
{
    startup::frmMedicare &w = startAndSearch(QStringLiteral("SALAZAR"));
    ASSERT_EQ(w.listModel(3)->rowCount(), 1);
    const QString id = w.listModel(3)->cellText(0, 1);
    EXPECT_EQ(id, "2400306");
    // The computation's work rows of the signed-in clerk, by category, and of the claim's user.
    for (const char *category : {"1", "2", "3", "4", "5"}) {
        const QString total = shared::GetTempActualTotal(id, QLatin1String(category));
        EXPECT_FALSE(total.isEmpty()) << category;
        EXPECT_NE(total, "0.00") << category;
    }
    EXPECT_EQ(shared::GetTempActualTotal(id, "4"), "16,000.00"); // operating room and anesthesia machine
    EXPECT_EQ(shared::GetActualOutside(id), "1250.00");

    for (int code : {1, 2}) {
        conn().call("Medicare..Medic_ChargesClearTable", {id, "CLERK01"});
        conn().call("Medicare..Medic_ChargesPatient", {id, "CLERK01"});
        ui::ScriptedPrompt prompt;
        reports::frmView view;
        view.WhatReport = code;
        view.IdNum = id;
        view.UserID = QStringLiteral("CLERK01");
        ASSERT_TRUE(view.load()) << code << prompt.texts().join('|').toStdString();
        const QStringList texts = pageTexts(view.currentReport()->document());
        EXPECT_TRUE(texts.contains("SALAZAR, DINA GOMEZ")) << code << texts.join('|').toStdString();
        if (code == 1) {
            EXPECT_TRUE(texts.contains("ROOM AND BOARD")) << texts.join('|').toStdString();
            EXPECT_TRUE(texts.contains("22,800.00")) << texts.join('|').toStdString(); // six days in a private room
            continue;
        }
        // Actual charges, PhilHealth's part and the patient's, by category and in total.
        for (const char *amount : {"22,800.00", "16,000.00", "16,800.00"})
            EXPECT_TRUE(texts.contains(QLatin1String(amount))) << amount << " " << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("ESPIRITU, CARMEN TAN")) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("LACSON, MIGUEL ANDRADA"));
        EXPECT_TRUE(texts.contains("Accreditation No. 1100-0452871-3"));
        EXPECT_FALSE(texts.contains(","));
        EXPECT_TRUE(texts.contains("7,200.00")); // the case rate's professional fees
    }
}

// Every computed sample claim under an all-case-rate package stores its case rate's hospital and professional-fee shares as the
// case-rate picker hands them to the computation window (not the whole package as the hospital's).
TEST_P(SampleDatabaseTest, ComputedClaimsStoreTheCaseRateSharesThePickerHandsOver)
{
    db::setDefaultConnection(&conn());
    claims::computation::dialogs::CaseRatePicker picker;
    picker.strCase = QStringLiteral("1");
    picker.LoadCaseRateList();
    QHash<QString, claims::computation::dialogs::CaseRateRow> byPackage;
    for (const auto &r : picker.rows())
        byPackage.insert(r.PackageID, r);
    const db::Recordset claims = conn().open(
        "SELECT A.IDNum, A.PackageID, A.FirstCaseRate, A.FirstPF FROM Medicare..tbMedActual A "
        "JOIN Medicare..tbMedPackage P ON P.PackageID = A.PackageID WHERE P.isacr = 1 AND A.PackageID <> '1' ORDER BY A.IDNum");
    ASSERT_GT(claims.RecordCount(), 10) << "expected the sample's computed claims";
    for (int i = 0; i < claims.RecordCount(); ++i) {
        const QString claim = claims.valueAt(i, 0).toString(), package = claims.valueAt(i, 1).toString();
        SCOPED_TRACE((claim + QLatin1String(" under ") + package).toStdString());
        ASSERT_TRUE(byPackage.contains(package)) << "the picker does not list the claim's package";
        const auto &row = byPackage[package];
        const shared::Money hospital = shared::Money::fromVariant(claims.valueAt(i, 2)), pf = shared::Money::fromVariant(claims.valueAt(i, 3));
        EXPECT_EQ(hospital, row.Hospital) << "stored hospital share " << hospital.text().toStdString() << ", picker's "
                                          << row.Hospital.text().toStdString();
        EXPECT_EQ(pf, row.PF) << "stored professional fee " << pf.text().toStdString() << ", picker's " << row.PF.text().toStdString();
    }
}

// The report month's claims as the program's own writers leave them: each claim's computation
// under the case rate of its diagnosis, admission or visit, with its doctors' fee lines, and
// payments that read the same in the payment window and in the claim ledger (the hospital's payments
// and the doctors' fee payments each counted once); the patient frame names the member and the date
// of claim.
TEST_P(SampleDatabaseTest, TheReportMonthsClaimsReadAlikeInThePaymentWindowAndTheLedger)
{
    db::setDefaultConnection(&conn());
    const QDate today = conn().serverToday();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const db::Recordset ledger = conn().call("Medicare..MedicRep_ClaimLedger", {first.toString("MM/dd/yyyy"), first.addMonths(1).addDays(-1).toString("MM/dd/yyyy"),
                                                                                 "", "D", "", ""});
    QHash<QString, int> ledgerStatus;
    for (int r = 0; r < ledger.RecordCount(); ++r)
        ledgerStatus.insert(ledger.valueAt(r, QStringLiteral("IDNum")).toString(), ledger.valueAt(r, QStringLiteral("Status")).toInt());
    const db::Recordset claims = conn().open(
        "SELECT a.IDNum, a.PackageID, a.PackageIDSecondary, a.UserID, "
        "(SELECT COUNT(*) FROM Medicare..tbMedActualDoctor d WHERE d.IDNum = a.IDNum) AS FeeLines, "
        "(SELECT COUNT(*) FROM Medicare..tbMedDoctors d WHERE d.IDNum = a.IDNum) AS Doctors "
        "FROM Medicare..tbMedActual a WHERE a.IDNum >= '7001' AND a.IDNum < '7041' ORDER BY a.IDNum");
    ASSERT_EQ(claims.RecordCount(), 40) << "expected the forty claims of the report month";
    QSet<int> statuses;
    for (int i = 0; i < claims.RecordCount(); ++i) {
        const QString id = claims.valueAt(i, 0).toString();
        SCOPED_TRACE(id.toStdString());
        // every claim goes by a case rate, a visit's too; no second case rate is stored as package
        // "1", never as an empty package
        EXPECT_TRUE(shared::isCaseRatePackage(claims.valueAt(i, 1).toString())) << "the claim's case rate";
        EXPECT_FALSE(claims.valueAt(i, 1).toString().isEmpty()) << "first case rate's package";
        EXPECT_FALSE(claims.valueAt(i, 2).toString().isEmpty()) << "second case rate's package";
        EXPECT_EQ(claims.valueAt(i, 3).toString().toStdString(), "CLERK01");
        EXPECT_EQ(claims.valueAt(i, 4).toInt(), claims.valueAt(i, 5).toInt()) << "a fee line of the computation for each doctor of the claim";

        payments::PaymentListLogic window(conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
        window.IdNum = id;
        window.load();
        ASSERT_TRUE(window.claimFound);
        ASSERT_TRUE(ledgerStatus.contains(id)) << "the ledger of the month lists the claim";
        const int status = ledgerStatus.value(id); // 1 under-, 2 over-, 3 fully paid, 4 unpaid
        statuses.insert(status);
        const payments::PaymentListLogic::Status expected = status == 2   ? payments::PaymentListLogic::Status::OverPaid
                                                            : status == 3 ? payments::PaymentListLogic::Status::FullyPaid
                                                                          : payments::PaymentListLogic::Status::UnderPaid;
        EXPECT_EQ(window.status, expected) << "ledger status " << status << ", the window's hospital claim " << window.BillingMedicareAmount.text().toStdString()
                                           << " against payments of " << window.MedicarePaymentAmount.text().toStdString();
        EXPECT_EQ(window.rows.isEmpty(), status == 4);

        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        const claims::PatientHeader header = claims::patientHeader(claim);
        EXPECT_FALSE(header.member.trimmed().isEmpty()) << "the member's name";
        EXPECT_FALSE(header.claimDateText().isEmpty()) << "the date of claim";
    }
    EXPECT_EQ(statuses, (QSet<int>{1, 2, 3, 4})) << "the month shows every payment status";
}

// Every sample claim reads in the lists that read the claim row as an entered claim does: with its
// patient's name, its member's number and its date of claim (Form 1 Cancellation, Options > Logs,
// the payment windows), and RAMOS's claim with his address.
TEST_P(SampleDatabaseTest, EverySampleClaimNamesItsPatientMemberAndDateOfClaim)
{
    const db::Recordset cancellation = conn().call("Medicare..Medic_SearchListWithPHIC", {QString()});
    ASSERT_GT(cancellation.RecordCount(), 0);
    for (int r = 0; r < cancellation.RecordCount(); ++r) {
        const QString id = cancellation.valueAt(r, QStringLiteral("IDNum")).toString();
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(cancellation.valueAt(r, QStringLiteral("MemberNumber")).toString().trimmed().isEmpty());
        EXPECT_FALSE(cancellation.valueAt(r, QStringLiteral("PatientName")).toString().trimmed().isEmpty());
    }
    const db::Recordset claims = conn().open("SELECT IDNum FROM Medicare..tbMedPatient ORDER BY IDNum");
    for (int r = 0; r < claims.RecordCount(); ++r) {
        const QString id = claims.valueAt(r, 0).toString();
        SCOPED_TRACE(id.toStdString());
        const db::Recordset logs = conn().call("Medicare..Medic_LoadPatients", {id, QStringLiteral("Code")});
        ASSERT_GT(logs.RecordCount(), 0);
        EXPECT_FALSE(logs.valueAt(0, QStringLiteral("Patient Name")).toString().trimmed().isEmpty());
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        EXPECT_FALSE(claims::patientHeader(claim).claimDateText().isEmpty()) << "the date of claim";
    }
    suite::ClaimLibrary ramos(&conn());
    ASSERT_TRUE(ramos.Open(QStringLiteral("1006001")));
    EXPECT_EQ(ramos.PatientStreet, "21 BONIFACIO ST.");
    EXPECT_EQ(ramos.PatientBarangay, "SAN ANTONIO");
}

// Every entered claim of the sample carries its computation's case, as claim form 2 shows and
// saves a claim that has none of its own (the report month's claims, the hemodialysis visit).
TEST_P(SampleDatabaseTest, EveryEnteredClaimCarriesItsComputationsCase)
{
    const db::Recordset rs = conn().open("SELECT p.IDNum FROM Medicare..tbMedPatient p JOIN Medicare..tbMedActual a ON a.IDNum = p.IDNum "
                                         "WHERE COALESCE(p.CaseType, '') = '' AND COALESCE(a.CaseType, '') <> '' ORDER BY p.IDNum");
    QStringList ids;
    for (int r = 0; r < rs.RecordCount(); ++r)
        ids << rs.valueAt(r, 0).toString();
    EXPECT_TRUE(ids.isEmpty()) << ids.join(", ").toStdString();
    EXPECT_EQ(conn().scalar("SELECT CaseType FROM Medicare..tbMedPatient WHERE IDNum = '7019'").toString(), "O");
}

// The sample agrees with itself: a computed claim's charges are its bill's and its claim form's;
// every claim states the patient's age; PhilHealth receives no claim before it is transmitted;
// every claim on a transmittal letter carries the letter's number; and an HMO covers no more of a
// category than the discount and PhilHealth leave of it.
TEST_P(SampleDatabaseTest, TheSampleAgreesWithItself)
{
    db::Connection &c = conn();
    const auto ids = [&](const QString &sql) {
        QStringList out;
        const db::Recordset rs = c.open(sql);
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << rs.valueAt(r, 0).toString();
        return out;
    };
    // the bill by category, of admissions and visits alike
    const QString bill = QStringLiteral(
        "(SELECT COALESCE(SUM(b.Amount), 0) FROM Billing..tbBillDailyBill b JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
        "WHERE b.IDNum = a.IDNum AND r.PHICCategory = '%1') + "
        "(SELECT COALESCE(SUM(o.Amount), 0) FROM Billing..tbBillOPDailyOut o JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = o.RevenueID "
        "WHERE o.IDNum = a.IDNum AND r.PHICCategory = '%1')");
    const QString billed = QStringLiteral("EXISTS (SELECT 1 FROM Billing..tbBillDailyBill b WHERE b.IDNum = a.IDNum) "
                                          "OR EXISTS (SELECT 1 FROM Billing..tbBillOPDailyOut o WHERE o.IDNum = a.IDNum)");
    EXPECT_GE(ids(QStringLiteral("SELECT a.IDNum FROM Medicare..tbMedActual a WHERE %1").arg(billed)).size(), 40);
    EXPECT_EQ(ids(QStringLiteral("SELECT a.IDNum FROM Medicare..tbMedActual a WHERE (%1) AND (a.ActualRoomBoard <> %2 OR a.ActualDrug <> %3 "
                                 "OR a.ActualOthers <> %4 OR a.ActualOR <> %5) ORDER BY a.IDNum")
                      .arg(billed, bill.arg(1), bill.arg(2), bill.arg(3), bill.arg(4))),
              QStringList());
    EXPECT_EQ(ids("SELECT a.IDNum FROM Medicare..tbMedActual a JOIN Medicare..tbMedClaim m ON m.IDNum = a.IDNum WHERE a.ActualRoomBoard <> m.ActualRoomBoard "
                  "OR a.ActualDrug <> m.ActualDrugs OR a.ActualOthers <> m.ActualOthers OR a.ActualOR <> m.ActualOR ORDER BY a.IDNum"),
              QStringList());
    EXPECT_EQ(ids("SELECT IDNum FROM Medicare..tbMedPatient WHERE COALESCE(PatientAge, '') = '' ORDER BY IDNum"), QStringList());
    // the day received is never before the day transmitted
    QStringList early;
    const db::Recordset received = c.open("SELECT IDNum, TransDate, PHICReceived FROM Medicare..tbMedPatient WHERE PHICReceived IS NOT NULL");
    for (int r = 0; r < received.RecordCount(); ++r) {
        const QDate sent = db::toDateTime(received.valueAt(r, 1)).date(), got = db::toDateTime(received.valueAt(r, 2)).date();
        if (!sent.isValid() || got < sent)
            early << received.valueAt(r, 0).toString();
    }
    EXPECT_EQ(early, QStringList());
    EXPECT_GT(received.RecordCount(), 0);
    EXPECT_EQ(ids("SELECT DISTINCT t.IDNum FROM Medicare..tbMedTransmittal t JOIN Medicare..tbMedPatient p ON p.IDNum = t.IDNum "
                  "WHERE t.isRefiled = 0 AND COALESCE(p.TransmittalNum, '') = '' ORDER BY 1"),
              QStringList());
    // what each HMO line's category leaves after the discount and PhilHealth
    const db::Recordset hmo = c.open("SELECT h.IDNum, r.PHICCategory, SUM(h.HMO) FROM Billing..tbBillHMOChargesDetailed h "
                                     "JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = h.RevenueID GROUP BY h.IDNum, r.PHICCategory");
    ASSERT_GT(hmo.RecordCount(), 0);
    const char *benefits[] = {"", "MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int r = 0; r < hmo.RecordCount(); ++r) {
        const QString id = hmo.valueAt(r, 0).toString();
        const int category = hmo.valueAt(r, 1).toInt();
        ASSERT_TRUE(category >= 1 && category <= 4);
        const shared::Money left =
            shared::Money::fromVariant(c.scalar("SELECT SUM(b.Amount - COALESCE(b.Discount, 0)) FROM Billing..tbBillDailyBill b JOIN Build_File..tbcoRevenueCode r "
                                                "ON r.RevenueID = b.RevenueID WHERE b.IDNum = ? AND r.PHICCategory = ?",
                                                {id, QString::number(category)}))
            - shared::Money::fromVariant(c.scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedActual WHERE IDNum = ?").arg(QLatin1String(benefits[category])), {id}));
        EXPECT_LE(shared::Money::fromVariant(hmo.valueAt(r, 2)), left) << id.toStdString();
    }
}

// The other sample settings change what their name says and nothing else; an unknown name
// makes no sample.
TEST_P(SampleDatabaseTest, EverySampleSettingsProfileLoads)
{
    struct Case {
        const char *settings;
        bool eclaims;
        startup::EntryScreen screen; // where a sample claim opens
    };
    const Case cases[] = {{"current", false, startup::EntryScreen::EntryACR},
                          {"eclaims", true, startup::EntryScreen::EntryACR},
                          {"case-rate", false, startup::EntryScreen::Entry},
                          {"legacy", false, startup::EntryScreen::OldEntry}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.settings);
        auto other = testing_support::TestDatabase::create(GetParam());
        // As the program makes it: before the program has a connection of its own.
        db::setDefaultConnection(nullptr);
        server::loadSampleData(other->conn(), {kPassword, QString::fromLatin1(k.settings)});
        EXPECT_EQ(db::defaultConnection(), nullptr);
        shared::HospitalSettings s;
        shared::LoadStartupValues(other->conn(), s);
        EXPECT_EQ(s.ActivatePhase1_2, k.eclaims);
        EXPECT_EQ(s.ActivatePhase1, k.eclaims);
        EXPECT_EQ(s.EnablePBEF, k.eclaims);
        EXPECT_EQ(s.isAllowUserVerification, k.eclaims);
        // The README's supervisor gives the access code.
        EXPECT_TRUE(shared::isSupervisor(other->conn(), QStringLiteral("SUP01"), kPassword, shared::accessCodeDepartments()));
        const QDate admitted = other->conn().open("SELECT AdmDate FROM Patient_Data..tbPatient WHERE IDNum = '2400302'").toDateTime("AdmDate").date();
        EXPECT_EQ(startup::chooseEntryScreen({3, QStringLiteral("2400302"), false}, startup::startupSiteRules(s.ClientName), admitted, s.FormsImplementationDate.date(),
                                             s.ACRFormsImplementationDate.date()),
                  k.screen);
        db::setDefaultConnection(&conn());
    }
    auto other = testing_support::TestDatabase::create(GetParam());
    EXPECT_THROW(server::loadSampleData(other->conn(), {kPassword, QStringLiteral("2009")}), db::Error);
    EXPECT_EQ(other->conn().scalar("SELECT COUNT(*) FROM Patient_Data..tbPatient").toInt(), 0);
    other.reset();
    db::setDefaultConnection(&conn());
}

INSTANTIATE_DB_TEST(SampleDatabaseTest);

} // namespace
