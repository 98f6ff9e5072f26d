// A hospital that starts on a database made as the program makes it without the sample: the first
// user, Hospital Information and two case rates entered through their windows, then one admission
// (written as the admitting and billing modules write it) taken through claim form 1, the
// computation with the hospital's case rate, claim form 2 saved and printed, a transmittal with its
// number and the electronic claim file with the hospital's code, and a direct filing taken to a
// transmittal of its own. Each step reads back the stored rows (and the file).
#include "admin/caserates/frmBuildICD.h"
#include "admin/hospital/frmHospInfo.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/printing/Form2Print.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/EntryGrid.h"
#include "platform/db/Money.h"
#include "claims/transmittal/TransmittalReport.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "platform/suite/SignInDialog.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/mandatory/MandatoryLogic.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "reports/viewer/frmView.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/ActivityLog.h"
#include "startup/PatientLists.h"
#include "startup/Startup.h"
#include "startup/frmMedicare.h"
#include "support/ProgramState.h"
#include "support/PrintedTexts.h"
#include "support/ReportFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QXmlStreamReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QString kUser = QStringLiteral("HEAD");
const QString kAccreditation = QStringLiteral("H91234567");
// The patient's PhilHealth number, as the admitting module records it with the patient.
const QString kMember = QStringLiteral("19-012345678-9");

// Runs `step` on the window of type W once the command has shown it modally; the window is closed
// afterwards if the step left it open. False when no such window came.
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

class NewDatabaseFirstClaimTest : public testing_support::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder_.isValid());
        testing_support::copyReportFiles(folder_.path());
        reports::resetViewerServices();
        reports::viewerServices().programFolder = [this] { return folder_.path(); };
        reports::viewerServices().outputFolder = [this] { return folder_.path(); };
        QSettings().setValue(QStringLiteral("Output/Folder"), folder_.path());
        // A letter printed at once goes to a PDF file of the test's own.
        report::ReportViewer::setPrinterChooser([this](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(folder_.path()).filePath(QStringLiteral("printed-%1.pdf").arg(++printed_)));
            return true;
        });
    }
    void TearDown() override
    {
        delete window_.data();
        suite::UserAccount::setSignIn({});
        suite::setActiveUser(nullptr);
        reports::resetViewerServices();
        claims::printing::resetForm2PrintSeams();
        QSettings().remove(QStringLiteral("Output/Folder"));
        report::ReportViewer::setPrinterChooser({});
        if (db_)
            db::setDefaultConnection(&conn());
        ProgramStateTest::TearDown();
    }

    // The program's start on this database: the sign-in dialog asks for the first user.
    bool startAsTheFirstUser()
    {
        suite::UserAccount::setSignIn({});
        bool created = false;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<suite::SignInDialog *>(QApplication::activeModalWidget());
            if (!dlg || !dlg->firstUserMode())
                return;
            QTest::keyClicks(dlg->txtUserID, kUser);
            QTest::keyClicks(dlg->txtLastName, QStringLiteral("Garcia"));
            QTest::keyClicks(dlg->txtInitial, QStringLiteral("HG"));
            QTest::keyClicks(dlg->txtPassword, QStringLiteral("head-of-billing"));
            QTest::keyClicks(dlg->txtConfirm, QStringLiteral("head-of-billing"));
            dlg->cmdOK->click();
            created = true;
        });
        startup::Startup start(&conn());
        EXPECT_EQ(start.Main(), startup::Startup::Outcome::Running);
        window_ = qobject_cast<startup::frmMedicare *>(start.mainWindow());
        return created && window_;
    }
    // A menu command as the clerk gives it: its item must be offered to him.
    std::function<void()> menu(const char *name)
    {
        return [this, name] {
            QAction *item = window_->menuItem(QLatin1String(name));
            ASSERT_TRUE(item) << name;
            ASSERT_TRUE(item->isEnabled()) << name << " is greyed for the first user";
            item->trigger();
        };
    }
    QString text(const QString &sql, const QVariantList &params = {}) { return db::valueText(conn().scalar(sql, params)).trimmed(); }

    // The other modules' rows of one stay, as they write them: the Build File module's doctor and
    // revenue centres, the admitting module's PhilHealth type, the patient with the admission and
    // its history, and the billing module's bill.
    void admit(const QString &id, const QDateTime &admitted, const QDateTime &discharged)
    {
        auto &c = conn();
        if (text("SELECT COUNT(*) FROM Build_File..tbcoDoctor") == "0") {
            c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, PHICValidFrom, "
                      "PHICExpireDate, PMCC, PHICClaimGroup, Status) VALUES ('DR01', 'LUNA', 'PEDRO', 'S', 'INTERNAL MEDICINE', '1100-0123456-7', ?, ?, "
                      "'110001234', '1', 'A')",
                      {QDateTime(admitted.date().addYears(-1), QTime(0, 0)), QDateTime(admitted.date().addYears(1), QTime(0, 0))});
            const char *centres[][3] = {{"RB", "ROOM AND BOARD", "1"}, {"PH", "PHARMACY", "2"}, {"LB", "LABORATORY", "3"}};
            for (const auto &r : centres)
                c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)",
                          {QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])});
            c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('MEM', 'PHILHEALTH MEMBER', 1, '1', 1)");
            c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, ZipCode, Province, "
                      "SSSGSIS) VALUES ('P-0001', 'REYES', 'LORNA', 'CRUZ', 'F', ?, '12 Mabini St.', 'Poblacion', '4009', 'Laguna', ?)",
                      {QDateTime(QDate(1975, 4, 12), QTime(0, 0)), kMember});
        }
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType, RoomID, Condition, AttendingDoctor1, BillingDate) "
                  "VALUES (?, 'P-0001', ?, ?, ?, 'MEM', 'W-1', '1', 'DR01', ?)",
                  {id, admitted, discharged, QStringLiteral("ACC-") + id, discharged});
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, 'FEVER AND COUGH', 'COMMUNITY-ACQUIRED PNEUMONIA')",
                  {id});
        const std::pair<const char *, qint64> lines[] = {{"RB", 240000}, {"PH", 680000}, {"LB", 215000}};
        for (const auto &[revenue, centavos] : lines)
            c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)",
                      {id, QLatin1String(revenue) + QStringLiteral("-1"), QLatin1String(revenue), shared::Money::fromCentavos(centavos).toVariant()});
    }
    // A transmittal of the claims as the clerk makes it: the screen on the first membership type,
    // each claim typed and added, then Generate on a new batch. The letter shown and its number.
    struct Letter {
        QString number, address1, title;
        int shown = 0;
    };
    Letter transmit(const QStringList &claims, bool direct, ui::ScriptedPrompt &prompts)
    {
        Letter letter;
        QTimer letters;
        letters.setInterval(20);
        QObject::connect(&letters, &QTimer::timeout, [&] {
            if (auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget())) {
                ++letter.shown;
                letter.number = v->TransmittalNum;
                letter.address1 = v->Address1;
                letter.title = v->Title;
                v->reject();
            }
        });
        letters.start();
        const bool drove = onModal<claims::transmittal::frmTransmittalReport>(menu("mnuTransmittalReport"), [&](claims::transmittal::frmTransmittalReport &w) {
            EXPECT_EQ(w.cmbType->currentText(), "SSS") << "the membership types the screen lists";
            if (direct)
                w.chkDirect->click();
            for (const QString &id : claims) {
                w.txtAdmNum->clear();
                QTest::keyClicks(w.txtAdmNum, id);
                w.cmdAdd->click();
                EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}), "1") << prompts.texts().join('|').toStdString();
            }
            // The batch of the staged claims as the clerk lists it, then Generate.
            auto &L = w.logic();
            L.strBatchMode = QStringLiteral("NEW");
            L.ClearGrid();
            for (int i = 0; i < claims.size(); ++i) {
                L.grid.setText(i + 1, 1, claims[i]);
                L.grid.addRow();
            }
            w.refresh();
            w.cmdGenerate->click();
            prompts.answer(ui::Prompt::Answer::Yes); // "Are sure to close Transmittal Report windows?"
            w.close();
        });
        letters.stop();
        EXPECT_TRUE(drove);
        return letter;
    }
    // The elements of the electronic claim file, each with its attributes.
    static QVector<QXmlStreamAttributes> elements(const QString &path, const QString &name)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        QVector<QXmlStreamAttributes> out;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
                out << xml.attributes();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return out;
    }
    // Chooses the row of `claim` on a list tab of the main window, as the clerk clicks it.
    bool selectClaim(int tab, const QString &claim)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        window_->LoadLists(tab);
        auto *model = window_->listModel(tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
            if (window_->selection().tabClaim() == claim)
                return true;
        }
        return false;
    }

    QTemporaryDir folder_;
    int printed_ = 0;
    QPointer<startup::frmMedicare> window_;
};

TEST_P(NewDatabaseFirstClaimTest, TheFirstDayFilesAClaimAndADirectFiling)
{
    ASSERT_TRUE(server::isNewDatabase(conn())) << "a database made without the sample";
    ui::ScriptedPrompt prompts;

    // --- The first user, who gets every right the rights screen lists (Recompute too).
    ASSERT_TRUE(startAsTheFirstUser()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(shared::HasMenuRight(conn(), kUser, QStringLiteral("211"))) << "the computation's Recompute";

    // --- Hospital Information, typed key by key.
    ASSERT_TRUE(onModal<admin::frmHospInfo>(menu("mnuHospitalInfo"), [&](admin::frmHospInfo &w) {
        using B = admin::frmHospInfo;
        QTest::keyClicks(w.txtHospInfo[B::HospitalName], QStringLiteral("SAN ISIDRO COMMUNITY HOSPITAL"));
        QTest::keyClicks(w.txtHospInfo[B::Address], QStringLiteral("Rizal St., Poblacion, Santa Cruz, Laguna 4009"));
        QTest::keyClicks(w.txtStreet, QStringLiteral("Rizal St."));
        QTest::keyClicks(w.txtMunicipality, QStringLiteral("Santa Cruz"));
        QTest::keyClicks(w.txtProvince, QStringLiteral("Laguna"));
        QTest::keyClicks(w.txtHospInfo[B::Accreditation], kAccreditation);
        QTest::keyClicks(w.txtRegion, QStringLiteral("REGION IV-A"));
        QTest::keyClicks(w.txtHospInfo[B::Beds], QStringLiteral("50"));
        QTest::keyClicks(w.txtDohBeds, QStringLiteral("50"));
        QTest::keyClicks(w.txtHospInfo[B::Category], QStringLiteral("1"));
        QTest::keyClicks(w.txtHospInfo[B::PCF], QStringLiteral("40"));
        QTest::keyClicks(w.txtHospInfo[B::Administrator], QStringLiteral("DR. ROSA MENDOZA"));
        QTest::keyClicks(w.txtHospInfo[B::AdminPosition], QStringLiteral("Chief of Hospital"));
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
    }));
    EXPECT_EQ(text("SELECT AccreditationNumber FROM Medicare..tbMedHospitalProfile"), kAccreditation);
    EXPECT_EQ(shared::hospital().HospitalCode, kAccreditation) << "the code the online checks send, at once";
    EXPECT_EQ(text("SELECT region FROM Medicare..tbMedHospital"), "REGION IV-A");
    EXPECT_EQ(shared::GetAuthorizedBeds(conn()), "50");

    // --- Two case rates, each an ICD code with a new package typed in.
    struct Rate {
        const char *code, *description, *package, *amount, *hospital, *fee;
    };
    const Rate rates[] = {{"J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", "PNEUMONIA, MODERATE RISK", "15000", "10500", "4500"},
                          {"N39.0", "URINARY TRACT INFECTION", "URINARY TRACT INFECTION", "8000", "5600", "2400"}};
    for (const Rate &r : rates) {
        SCOPED_TRACE(r.code);
        ASSERT_TRUE(onModal<frmBuildICD>(menu("mnuBuildCaseRates"), [&](frmBuildICD &w) {
            w.optKey[1]->click(); // Add
            QTest::keyClicks(w.txtCode, QLatin1String(r.code));
            QTest::keyClicks(w.txtDescription, QLatin1String(r.description));
            w.chkNewCaseType->click();
            QTest::keyClicks(w.txtCaseType, QLatin1String(r.package));
            QTest::keyClicks(w.txtCR, QLatin1String(r.amount));
            QTest::keyClicks(w.txtHCI, QLatin1String(r.hospital));
            QTest::keyClicks(w.txtPF, QLatin1String(r.fee));
            for (QLineEdit *box : {w.txtCRPercentage, w.txtHCIPercentage, w.txtPFPercentage})
                QTest::keyClicks(box, QStringLiteral("100"));
            w.optActive.buttons[0]->click();
            w.cmdTodo[0]->click();
        }));
    }
    // The hospital's case rates are packages 2 and 3: package 1 is "no case rate".
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9'"), "2") << prompts.texts().join('|').toStdString();
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'N39.0'"), "3");
    EXPECT_EQ(text("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = '1'"), "NONE");

    // --- One admission, discharged yesterday after three days.
    const QString claim = QStringLiteral("2500001");
    const QDate today = conn().serverToday();
    admit(claim, QDateTime(today.addDays(-4), QTime(9, 0)), QDateTime(today.addDays(-1), QTime(11, 0)));

    // --- Claim form 1: the patient is the member, of the first membership type.
    ASSERT_TRUE(selectClaim(startup::TabDischarge, claim));
    menu("mnuForm1")();
    frmForm1Entry *form1 = frmForm1Entry::openInstance();
    ASSERT_TRUE(form1);
    EXPECT_EQ(form1->cmbType->itemText(0), "SSS") << "the membership types every window lists";
    form1->cmbType->setCurrentIndex(0);
    QTest::keyClicks(form1->txtMemNumber, kMember);
    form1->optRelative[0]->click(); // SELF: the patient's name, address and birth date
    form1->optPat[1]->click();
    form1->cmdCheckMDR_Click();
    EXPECT_TRUE(frmForm1Entry::openInstance() == nullptr || !frmForm1Entry::openInstance()->isVisible()) << prompts.texts().join('|').toStdString();
    const QString member = text("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", {claim});
    EXPECT_EQ(member, kMember);
    EXPECT_EQ(text("SELECT MemberType FROM Medicare..tbMedMember WHERE MemberNumber = ?", {member}), "1");

    // --- The computation, with the pneumonia case rate picked from the look-up by its ICD code.
    ASSERT_TRUE(selectClaim(startup::TabDischarge, claim));
    shared::Money philHealth;
    ASSERT_TRUE(onModal<claims::computation::ComputationWindow>(menu("mnuAutomaticComputation"), [&](claims::computation::ComputationWindow &w) {
        EXPECT_EQ(w.cmbType->currentText(), "SSS") << "the member's type, not NON-PHIC";
        EXPECT_TRUE(w.cmdRecompute->isEnabled()) << "Recompute is the first user's";
        QTimer::singleShot(0, [&] {
            auto *lookUp = qobject_cast<claims::computation::dialogs::frmLookUp *>(QApplication::activeModalWidget());
            if (!lookUp)
                return;
            lookUp->optSearchType[1]->click(); // by ICD code
            QTest::keyClicks(lookUp->txtSearch, QStringLiteral("J18.9"));
            lookUp->flxPackage->setCurrentCell(0, 0);
            lookUp->cmdOptions[1]->click();
        });
        w.cmdLookPackage[0]->click();
        philHealth = w.logic().totalPhilHealth();
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
    }));
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}), "2");
    EXPECT_EQ(text("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}), "J18.9");
    // The hospital's part of the case rate, spread over the charges (within the bill of 11,350.00).
    EXPECT_EQ(philHealth, shared::Money::fromPesos(10500));
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrug, 0) + COALESCE(MedOthers, 0) + "
                                                       "COALESCE(MedOR, 0) FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                       {claim})),
              shared::Money::fromPesos(10500));

    // --- Claim form 2 from the computed list: the member's type is listed and chosen, Save stores
    // it, Print Form 2 prints the sheet.
    window_->optInOut[startup::frmMedicare::ComputedInPatient]->setChecked(true);
    ASSERT_TRUE(selectClaim(startup::TabComputed, claim));
    QVector<std::shared_ptr<report::Report>> sheets;
    claims::printing::form2PrintSeams().showSheet = [&](const std::shared_ptr<report::Report> &sheet, const QString &, int) {
        sheets << sheet;
        return true;
    };
    ASSERT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &w) {
        ASSERT_GE(w.cmbType->count(), 6);
        EXPECT_EQ(w.cmbType->currentText(), "SSS");
        // The final diagnosis with its ICD-10 code, as the clerk types it on the first line.
        if (w.geDx->TextMatrix(1, 1).isEmpty())
            w.geDx->commitClerkText(1, 1, QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA"));
        w.geDx->commitClerkText(1, 2, QStringLiteral("J18.9"));
        w.cmdSave->click();
        EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
    }));
    EXPECT_EQ(text("SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), "1");
    ASSERT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &w) { w.cmdPrint->click(); }));
    ASSERT_EQ(sheets.size(), 1) << prompts.texts().join('|').toStdString();
    const QStringList printed = testing_support::printedTexts(sheets[0]->document());
    // The hospital's code, the member's type and the case rate the hospital entered.
    for (const QString &t : {kAccreditation, QStringLiteral("SSS"), QStringLiteral("J18.9")})
        EXPECT_TRUE(printed.contains(t)) << t.toStdString() << " not in " << printed.join('|').toStdString();
    const int membership = printed.indexOf(QStringLiteral("Membership:"));
    ASSERT_GE(membership, 0);
    EXPECT_EQ(printed.value(membership + 1), "SSS");

    // --- The transmittal: the hospital's first number, the letter to the type's addressee.
    const Letter letter = transmit({claim}, false, prompts);
    EXPECT_EQ(letter.shown, 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(letter.number, "1");
    EXPECT_EQ(letter.address1, "The Regional Vice-President");
    EXPECT_EQ(letter.title, "Transmittal Letter (SSS Members)");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), "1");
    EXPECT_EQ(text("SELECT COALESCE(TagTransmittal, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), "1");
    EXPECT_EQ(text("SELECT TransNum FROM Medicare..tbMedIndexNumber"), "2");

    // --- The mandatory monthly report's front portion of the admission's month: what the hospital
    // entered, and the admission counted as a PhilHealth (NHIP) one.
    const QDate first(today.addDays(-4).year(), today.addDays(-4).month(), 1);
    const reports::ReportRequest front =
        reports::mandatory::portionRequest(reports::mandatory::Portion::Front, {first, first.addMonths(1).addDays(-1)}, true);
    reports::LoadedReport mandatory = reports::openRequestedReport(front, conn());
    reports::pointTablesAtDatabase(mandatory);
    const QStringList lines = testing_support::printedTexts(mandatory.report->document());
    const auto after = [&](const char *caption) { return lines.value(lines.indexOf(QLatin1String(caption)) + 1); };
    EXPECT_EQ(after("DOH-authorized beds:"), "50") << lines.join('|').toStdString();
    EXPECT_EQ(after("PhilHealth-accredited beds:"), "50");
    EXPECT_EQ(after("Region:"), "REGION IV-A");
    EXPECT_EQ(after("Accreditation No.:"), kAccreditation);
    EXPECT_EQ(after("Total admissions"), "1") << "the PhilHealth admission counts as NHIP";

    // --- The electronic claim file of transmittal 1: the claim under the hospital's code.
    prompts.answerText(QStringLiteral("1"));
    menu("mnuPatientXML")();
    const QString file = QDir(folder_.path()).filePath(QStringLiteral("TransmitalXML.xml"));
    ASSERT_TRUE(QFile::exists(file)) << prompts.texts().join('|').toStdString();
    const QVector<QXmlStreamAttributes> account = elements(file, QStringLiteral("eClaims"));
    ASSERT_EQ(account.size(), 1);
    EXPECT_EQ(account[0].value(QStringLiteral("pHospitalCode")).toString(), kAccreditation);
    const QVector<QXmlStreamAttributes> transmittals = elements(file, QStringLiteral("eTransmittal"));
    ASSERT_EQ(transmittals.size(), 1);
    EXPECT_EQ(transmittals[0].value(QStringLiteral("pHospitalTransmittalNo")).toString(), "1");
    const QVector<QXmlStreamAttributes> members = elements(file, QStringLiteral("CF1"));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].value(QStringLiteral("pPatientLastName")).toString(), "REYES");
    // The hospital has no eClaims account entered: the clerk is told where the file lacks it.
    EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("eClaims account is not entered"))) << prompts.texts().last().toStdString();

    // --- A direct filing, new (no row chosen), of the same member: its type is listed and stored.
    const QString filing = QStringLiteral("2500002D");
    window_->ssTabMed->setCurrentIndex(startup::TabPosted);
    window_->txtSearch[startup::TabPosted]->setText(QStringLiteral("ZZNOBODY"));
    window_->cmdSearch[startup::TabPosted]->click();
    ASSERT_TRUE(window_->selection().tabClaim().isEmpty());
    ASSERT_TRUE(onModal<frmDirect>(menu("mnuDirect"), [&](frmDirect &form) {
        QLineEdit *number = form.patient->txtPatInfo[claims::entry::PatInfo::AdmissionNo];
        number->clear();
        QTest::keyClicks(number, filing);
        QTest::keyClicks(form.patient->txtPatInfo[claims::entry::PatInfo::LastName], QStringLiteral("REYES"));
        QTest::keyClicks(form.patient->txtPatInfo[claims::entry::PatInfo::FirstName], QStringLiteral("LORNA"));
        form.patient->optRel[claims::entry::Relation::Self]->click();
        ASSERT_GE(form.patient->cmbType->count(), 6);
        form.patient->cmbType->setCurrentIndex(0);
        QTest::keyClicks(form.member->txtMemNumber, kMember);
        QTest::keyClick(form.member->txtMemNumber, Qt::Key_Tab);
        QTest::keyClicks(form.txtDirectReason, QStringLiteral("Confined at a hospital outside the province"));
        form.cmdSave->click();
        EXPECT_FALSE(form.isVisible()) << prompts.texts().join('|').toStdString();
    }));
    EXPECT_EQ(text("SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?", {filing}), "1");

    // --- Its transmittal, of direct filings: the next number.
    const Letter direct = transmit({filing}, true, prompts);
    EXPECT_EQ(direct.shown, 1) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(printed_, 1) << "a direct filing's letter prints at once";
    EXPECT_EQ(direct.number, "2");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {filing}), "2");
    EXPECT_EQ(text("SELECT BatchType FROM Medicare..tbMedPatient WHERE IDNum = ?", {filing}), "D");
}

INSTANTIATE_DB_TEST(NewDatabaseFirstClaimTest);

} // namespace
