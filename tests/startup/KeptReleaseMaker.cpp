// The maker of the kept database of a release (tests/fixtures/release-17/README.md): run once at
// the release's commit, by that release's own code, never in a test run.
#include "KeptRelease.h"

#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"
#include "payments/frmReason.h"
#include "reports/viewer/frmView.h"
#include "startup/PatientLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace kept_release;

// A week of the hospital entered through the release's own windows (the current profile): an
// admission of a patient whose member and employer are new, taken through claim form 1, the
// computation and claim form 2 (with purchases made outside); row e typed on an older screen;
// both claims on a transmittal; PhilHealth's payment of less than the claim with the
// underpayment's letter, and the doctor's fee paid.
const QString kWeekClaim = QStringLiteral("2400931");
const QString kWeekPatient = QStringLiteral("S-000931");
const QString kWeekMember = QStringLiteral("19-087654321-5");
const QString kWeekEmployer = QStringLiteral("EMP-0931");
// The claim of the older forms whose row e is typed on its screen (2009 rates), transmitted with it.
const QString kOlderClaim = QStringLiteral("1006001");
const QString kWeekReceipt = QStringLiteral("OR209310");

class KeptReleaseMaker : public KeptReleaseFixture {
protected:
    QString text(const QString &sql, const QVariantList &params = {}) { return db::valueText(conn().scalar(sql, params)).trimmed(); }

    // Runs `step` on the modal window of type W the command shows; false when none came.
    template <class W>
    bool onModal(const std::function<void()> &command, const std::function<void(W &)> &step)
    {
        bool drove = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
            if (!w)
                return;
            drove = true;
            step(*w);
            if (w->isVisible())
                w->reject();
        });
        command();
        return drove;
    }
    std::function<void()> menu(const char *name)
    {
        return [this, name] {
            QAction *item = window_->menuItem(QLatin1String(name));
            ASSERT_TRUE(item && item->isEnabled()) << name;
            item->trigger();
        };
    }
    // The claim's row on a list tab of the main window, as the clerk clicks it.
    bool selectClaim(int tab, const QString &claim)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        window_->chkRecent->setChecked(false);
        window_->txtSearch[tab]->clear();
        window_->LoadLists(tab);
        auto *model = window_->listModel(tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
            if (window_->selection().tabClaim().trimmed() == claim)
                return true;
        }
        return false;
    }

    // The admitting and billing modules' rows of the stay (their windows are not this program's):
    // the patient, admitted four days before the day made and discharged two days before, his
    // history and his bill.
    void admitTheWeeksPatient()
    {
        const QDate today = conn().serverToday();
        const QDateTime admitted(today.addDays(-4), QTime(9, 0)), discharged(today.addDays(-2), QTime(11, 0));
        auto &c = conn();
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, ZipCode, Province) "
                  "VALUES (?, 'DELA PAZ', 'ROSARIO', 'MENDOZA', 'F', ?, '7 RIZAL ST.', 'PARIAN', '4027', 'CALAMBA CITY')",
                  {kWeekPatient, QDateTime(QDate(1981, 9, 14), QTime(0, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, Condition, AttendingDoctor1, BillingDate, MedicareType, "
                  "RoomID) VALUES (?, ?, 'ACC-0931', ?, ?, '1', 'D001', ?, 'DEP', 'W-101')",
                  {kWeekClaim, kWeekPatient, admitted, discharged, discharged});
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES (?, 'FEVER AND COUGH FOR 4 DAYS', "
                  "'COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK', '')",
                  {kWeekClaim});
        const struct {
            const char *item, *revenue, *location;
            qint64 centavos;
            int quantity;
        } lines[] = {{"RB-WARD", "RB", "RB", 480000, 4}, {"INV003", "PH", "20", 388000, 8}, {"LB-CBC", "LB", "LB", 189750, 1}};
        for (const auto &l : lines)
            c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity, Discount, RefNum, LocationID) VALUES (?, ?, ?, ?, ?, 0, ?, ?)",
                      {kWeekClaim, QLatin1String(l.item), QLatin1String(l.revenue), shared::Money::fromCentavos(l.centavos).toVariant(), l.quantity,
                       QStringLiteral("IP-%1-%2").arg(QLatin1String(l.item), QLatin1String(l.revenue)), QLatin1String(l.location)});
    }

    // Claim form 1 from the discharged list: the patient is the member's spouse; the member and his
    // employer are new, typed in.
    void takeClaimForm1()
    {
        ASSERT_TRUE(selectClaim(startup::TabDischarge, kWeekClaim)) << "not on the discharged list";
        menu("mnuForm1")();
        frmForm1Entry *form = frmForm1Entry::openInstance();
        ASSERT_TRUE(form && form->isVisible());
        using claims::entry::Form1Member;
        form->cmbType->setCurrentIndex(0); // SSS
        stale_save::typeOver(form->txtMemNumber, kWeekMember);
        QTest::keyClick(form->txtMemNumber, Qt::Key_Return);
        QTest::mouseClick(form->optRelative[claims::entry::Relation::Spouse], Qt::LeftButton, {}, QPoint(6, form->optRelative[1]->height() / 2));
        stale_save::typeOver(form->txtMember[Form1Member::LastName], QStringLiteral("DELA PAZ"));
        stale_save::typeOver(form->txtMember[Form1Member::FirstName], QStringLiteral("ARNEL"));
        stale_save::typeOver(form->txtMember[Form1Member::MiddleName], QStringLiteral("SORIANO"));
        stale_save::typeOver(form->txtMember[Form1Member::Street], QStringLiteral("7 RIZAL ST."));
        stale_save::typeOver(form->txtMember[Form1Member::Barangay], QStringLiteral("PARIAN"));
        stale_save::typeOver(form->txtMember[Form1Member::ZipCode], QStringLiteral("4027"));
        form->dtpBday->setDate(QDate(1979, 2, 21));
        QTest::mouseClick(form->optPat[claims::entry::Sex::Male], Qt::LeftButton, {}, QPoint(6, form->optPat[0]->height() / 2));
        stale_save::typeOver(form->txtEmplrNumber, kWeekEmployer);
        QTest::keyClick(form->txtEmplrNumber, Qt::Key_Return); // nobody holds it: the name and address are typed
        stale_save::typeOver(form->txtMember[Form1Member::Employer], QStringLiteral("LAGUNA TECHNOPARK LOGISTICS INC."));
        stale_save::typeOver(form->txtMember[Form1Member::EmployerAddress], QStringLiteral("BLK 3 LOT 9, LAGUNA TECHNOPARK, BINAN CITY, LAGUNA"));
        stale_save::typeOver(form->txtEmpContactNum, QStringLiteral("(049) 541-0931"));
        QTest::mouseClick(form->cmdCheckMDR, Qt::LeftButton);
        EXPECT_FALSE(frmForm1Entry::openInstance() && frmForm1Entry::openInstance()->isVisible()) << "saved, the window closes: " << said().toStdString();
        if (frmForm1Entry::openInstance() && frmForm1Entry::openInstance()->isVisible())
            frmForm1Entry::openInstance()->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(text("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", {kWeekClaim}), kWeekMember);
        EXPECT_EQ(text("SELECT LastName FROM Medicare..tbMedMember WHERE MemberNumber = ?", {kWeekMember}), "DELA PAZ");
        EXPECT_EQ(text("SELECT EmployerName FROM Medicare..tbMedEmployer WHERE EmployerNum = ?", {kWeekEmployer}), "LAGUNA TECHNOPARK LOGISTICS INC.");
    }

    // The computation from the discharged list, the pneumonia case rate picked by its ICD code
    // from the look-up, saved.
    void compute()
    {
        const QString package = text("SELECT MIN(PackageID) FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9' AND Status = 1");
        ASSERT_FALSE(package.isEmpty());
        ASSERT_TRUE(selectClaim(startup::TabDischarge, kWeekClaim));
        EXPECT_TRUE(onModal<claims::computation::ComputationWindow>(menu("mnuAutomaticComputation"), [&](claims::computation::ComputationWindow &w) {
            QTimer::singleShot(0, [&] {
                auto *lookUp = qobject_cast<claims::computation::dialogs::frmLookUp *>(QApplication::activeModalWidget());
                if (!lookUp)
                    return;
                lookUp->optSearchType[1]->click(); // by ICD code
                QTest::keyClicks(lookUp->txtSearch, QStringLiteral("J18.9"));
                for (int r = 0; r < lookUp->flxPackage->rowCount(); ++r)
                    if (lookUp->flxPackage->item(r, 0) && lookUp->flxPackage->item(r, 0)->text().trimmed() == package)
                        lookUp->flxPackage->setCurrentCell(r, 2);
                lookUp->cmdOptions[1]->click();
            });
            w.cmdLookPackage[0]->click();
            // The attending doctor's fee: his actual fee, and the case rate's professional fee as his share.
            const int row = doctorRow(w, QStringLiteral("D001"));
            ui::EntryGrid *grid = w.fraDoctors->geDoctor;
            // His role, the physician, from the row's menu (a right click).
            w.fraDoctors->popup = [](QMenu *menu) { return menu->findChild<QAction *>(QStringLiteral("mnuPhysician")); };
            grid->scrollTo(grid->model()->index(grid->modelRow(row), claims::computation::fees::ColName));
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(grid->model()->index(grid->modelRow(row), claims::computation::fees::ColName)).center());
            type(w.fraDoctors->geDoctor, row, claims::computation::fees::ColActual, QStringLiteral("6000"));
            type(w.fraDoctors->geDoctor, row, claims::computation::fees::ColFirstCase, QStringLiteral("4500"));
            saveComputation(w);
        }));
        EXPECT_EQ(text("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?", {kWeekClaim}), "J18.9") << said().toStdString();
    }

    // Claim form 2 from the computed list (the current forms): the purchases and examinations
    // paid outside typed in their two boxes, saved.
    void enterClaimForm2()
    {
        const Entry e = entryOf<frmEntryACR>(kWeekClaim);
        auto *w = static_cast<frmEntryACR *>(e.window.get());
        // The member's number (the window finds him), the patient his spouse, the final diagnosis
        // coded on the first line.
        stale_save::typeOver(w->txtMemNumber, kWeekMember);
        QTest::keyClick(w->txtMemNumber, Qt::Key_Return);
        QTest::mouseClick(w->optRel[claims::entry::Relation::Spouse], Qt::LeftButton, {}, QPoint(6, w->optRel[1]->height() / 2));
        if (w->geDx->TextMatrix(1, 1).trimmed().isEmpty())
            type(w->geDx, 1, 1, QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK"));
        type(w->geDx, 1, 2, QStringLiteral("J18.9"));
        typeBox(w->txtTotalDrugs, QStringLiteral("500.25"));
        typeBox(w->txtTotalLab, QStringLiteral("200"));
        w->cmdSave->click();
        EXPECT_EQ(suite::outside_homes::read(conn(), kWeekClaim).actual, shared::Money::fromCentavos(70025)) << said().toStdString();
        EXPECT_EQ(text("SELECT MemberNumber FROM Medicare..tbMedPatient WHERE IDNum = ?", {kWeekClaim}), kWeekMember) << said().toStdString();
    }

    // Row e of the older claim typed on its screen (the case-rate era's): its actual charge, all
    // of it the patient's, saved.
    void rowEOnTheOlderScreen()
    {
        const Entry e = entryOf<frmEntry>(kOlderClaim);
        type(e.charges, 5, 1, QStringLiteral("350.50"));
        if (e.charges->isCellEditable(5, 3))
            type(e.charges, 5, 3, QStringLiteral("350.50"));
        saveEntry(e, kOlderClaim);
        EXPECT_EQ(suite::outside_homes::read(conn(), kOlderClaim).actual, shared::Money::fromCentavos(35050)) << said().toStdString();
    }

    // Transmittal Report: the two claims typed and added under their membership type, Generate on a
    // new batch; the letter shown is closed.
    QString transmit(const QStringList &claims)
    {
        QString number;
        QTimer letters;
        letters.setInterval(20);
        QObject::connect(&letters, &QTimer::timeout, [&] {
            if (auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget())) {
                number = v->TransmittalNum;
                v->reject();
            }
        });
        letters.start();
        EXPECT_TRUE(onModal<claims::transmittal::frmTransmittalReport>(menu("mnuTransmittalReport"), [&](claims::transmittal::frmTransmittalReport &w) {
            w.cmbType->setCurrentIndex(0); // SSS
            for (const QString &id : claims) {
                w.txtAdmNum->clear();
                QTest::keyClicks(w.txtAdmNum, id);
                w.cmdAdd->click();
                EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}), "1") << said().toStdString();
            }
            auto &L = w.logic();
            L.strBatchMode = QStringLiteral("NEW");
            L.ClearGrid();
            for (int i = 0; i < claims.size(); ++i) {
                L.grid.setText(i + 1, 1, claims[i]);
                L.grid.addRow();
            }
            w.refresh();
            w.cmdGenerate->click();
            w.close();
        }));
        letters.stop();
        for (const QString &id : claims)
            EXPECT_FALSE(text("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).isEmpty()) << id.toStdString() << said().toStdString();
        return number;
    }

    // PhilHealth's cheque for the week's claim (less than its hospital part) and the doctor's fee:
    // Payment Entry from the posted list, New, the receipt typed and Enter, the four categories
    // typed, Save; View Doctor, his payment typed, Save; then the underpayment's letter in its
    // format, printed (and so saved).
    void payTheWeeksClaim()
    {
        registerReceipt(kWeekReceipt, shared::Money::fromCentavos(1250000));
        ASSERT_TRUE(selectClaim(startup::TabPosted, kWeekClaim)) << "not on the posted list";
        EXPECT_TRUE(onModal<frmPaymentList>(menu("mnuPaymentEntry"), [&](frmPaymentList &list) {
            EXPECT_TRUE(onModal<frmPayment>([&] { list.cmdNew->click(); }, [&](frmPayment &entry) {
                QTest::keyClicks(entry.txtPayment, kWeekReceipt.toLower());
                QTest::keyClick(entry.txtPayment, Qt::Key_Return);
                const char *amounts[] = {"4000", "3000", "1500", "0"};
                QLineEdit *boxes[] = {entry.txtRoomBoard, entry.txtDrugs, entry.txtOthers, entry.txtORAmt};
                for (int i = 0; i < 4; ++i) {
                    boxes[i]->selectAll();
                    QTest::keyClicks(boxes[i], QLatin1String(amounts[i]));
                }
                QTest::keyClick(entry.txtORAmt, Qt::Key_Return);
                entry.cmdSave->click();
                EXPECT_TRUE(onModal<frmDoctorListPatient>([&] { entry.cmdDoctor->click(); }, [&](frmDoctorListPatient &doctors) {
                    doctors.cmdAddPayment->click(); // the first doctor's payment cell opens
                    auto *editor = doctors.gridDoctors->viewport()->findChild<QLineEdit *>();
                    ASSERT_TRUE(editor);
                    editor->selectAll();
                    QTest::keyClicks(editor, QStringLiteral("4000"));
                    QTest::keyClick(editor, Qt::Key_Return);
                    QCoreApplication::processEvents();
                    doctors.cmdSave->click();
                    doctors.cmdCancel->click();
                }));
                entry.cmdClose->click();
            }));
            list.cmdClose->click();
        }));
        EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {kWeekClaim, kWeekReceipt}), "1") << said().toStdString();
        EXPECT_EQ(text("SELECT COALESCE(TRIM(ornumber), '') FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D001'", {kWeekClaim}), kWeekReceipt)
            << said().toStdString();
        ASSERT_TRUE(selectClaim(startup::TabPosted, kWeekClaim));
        QTimer letter;
        letter.setInterval(20);
        QObject::connect(&letter, &QTimer::timeout, [&] {
            if (auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget()))
                v->reject();
        });
        letter.start();
        EXPECT_TRUE(onModal<frmReason>(menu("mnuReason"), [&](frmReason &w) {
            EXPECT_TRUE(w.optStatus[2]->isChecked()) << "under paid";
            ASSERT_GT(w.cboFormat->count(), 0);
            w.cboFormat->setCurrentIndex(0);
            w.cmdPrint->click();
            w.cmdClose->click();
        }));
        letter.stop();
        EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedLetterOfUnderpaid WHERE IDNum = ?", {kWeekClaim}), "1") << said().toStdString();
    }

    // PhilHealth's cheque, as the cashier's module records its receipt.
    void registerReceipt(const QString &receipt, shared::Money amount)
    {
        conn().execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES (?, 'PH', 'PHIC', ?, ?)",
                       {receipt, amount.toVariant(), amount.toVariant()});
        conn().execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, RefNum, Amount, Quantity, Discount, TransDate) VALUES ('PHIC', 'CP', ?, ?, 0, 0, ?)",
                       {receipt, amount.toVariant(), QDateTime(conn().serverToday(), QTime(10, 30))});
    }
};

// Made once at the release's commit (see tests/fixtures/release-17/README.md), never in a test run:
// the release's sample of each profile, the claim entered through its claim form 2, the database
// kept as text and what its readers printed and sent.
TEST_P(KeptReleaseMaker, DISABLED_MakeTheKeptDatabase)
{
    const QString out = qEnvironmentVariable("CLAIMS_KEPT_RELEASE_FOLDER");
    if (backend() != db::Backend::SQLite || out.isEmpty())
        GTEST_SKIP() << "Set CLAIMS_KEPT_RELEASE_FOLDER to the folder to make it in (SQLite only).";
    ASSERT_TRUE(QDir().mkpath(out));
    for (const QString &profile : kProfiles) {
        SCOPED_TRACE(profile.toStdString());
        db_ = testing_support::TestDatabase::create(backend(), true, true);
        db_->loadSample({testing_support::kSamplePassword, profile});
        resetProgramState();
        testing_support::signInAs(QStringLiteral("CLERK01"));
        start();
        if (profile == QLatin1String("current")) {
            // Claim form 2 of the computed claim typed as the clerk types it: the purchases and the
            // examinations paid outside in their two boxes, then Save.
            const Entry e = entryOf<frmEntryACR>(kEnteredClaim);
            typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs")), QStringLiteral("500"));
            typeBox(e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab")), QStringLiteral("200"));
            saveEntry(e, kEnteredClaim);
            EXPECT_EQ(suite::outside_homes::read(conn(), kEnteredClaim).actual, shared::Money::fromCentavos(70000)) << said().toStdString();
            // The week. The fee question of the computation's save, which claim form 2 follows, is
            // answered Yes.
            ui::Prompt::setResponder([this](const ui::Prompt::Request &r) {
                told << r.text;
                ui::Prompt::Reply reply;
                reply.answer = r.text.contains(QStringLiteral("alike?")) ? ui::Prompt::Answer::Yes : r.defaultAnswer;
                reply.text = r.defaultText;
                return reply;
            });
            admitTheWeeksPatient();
            takeClaimForm1();
            compute();
            enterClaimForm2();
            rowEOnTheOlderScreen();
            const QString transmittal = transmit({kWeekClaim, kOlderClaim});
            EXPECT_FALSE(transmittal.isEmpty());
            payTheWeeksClaim();
        }
        testing_support::endProgram(window_);
        const QDate made = QDate::currentDate();
        testing_support::writeKeptFile(out + QLatin1Char('/') + profile + QStringLiteral(".db.txt.qz"), testing_support::dumpDatabase(conn()));
        resetProgramState();
        start();
        const QStringList figures = QStringList{QStringLiteral("# made on ") + made.toString(Qt::ISODate)} + readerFigures(made) + doctorPaymentsShown();
        testing_support::writeKeptFile(out + QLatin1Char('/') + profile + QStringLiteral(".readers.txt.qz"), figures.join(QLatin1Char('\n')).toUtf8());
        testing_support::endProgram(window_);
        resetProgramState();
    }
}

INSTANTIATE_DB_TEST(KeptReleaseMaker);

} // namespace
