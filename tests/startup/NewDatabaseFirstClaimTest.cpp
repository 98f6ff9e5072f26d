// A hospital that starts on a database made as the program makes it without the sample: the first
// user, Hospital Information and two case rates entered through their windows, then one admission
// (written as the admitting and billing modules write it) taken through claim form 1, the
// computation with the hospital's case rate, claim form 2 saved and printed, a transmittal with its
// number and the electronic claim file with the hospital's code, and a direct filing taken to a
// transmittal of its own. Each step reads back the stored rows (and the file). The same admission
// filed on the sample hospital's database stores, prints and sends the same money.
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
#include "SampleFixture.h"
#include "platform/db/Schema.h"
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
#include <QRegularExpression>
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
        testing_support::endProgram(window_);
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
        window_ = testing_support::startMainWindow(conn());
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
    // its history, and the billing module's bill (10,577.50). Each reference row only where the
    // database has none of that name (the sample hospital has its revenue centres and types).
    void admit(const QString &id, const QDateTime &admitted, const QDateTime &discharged)
    {
        auto &c = conn();
        const auto missing = [&](const char *table, const char *column, const QString &key) {
            return text(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {key}) == "0";
        };
        if (missing("Build_File..tbcoDoctor", "DoctorID", QStringLiteral("DR01")))
            c.execute("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, PHICValidFrom, "
                      "PHICExpireDate, PMCC, PHICClaimGroup, Status) VALUES ('DR01', 'LUNA', 'PEDRO', 'S', 'INTERNAL MEDICINE', '1100-0123456-7', ?, ?, "
                      "'110001234', '1', 'A')",
                      {QDateTime(admitted.date().addYears(-1), QTime(0, 0)), QDateTime(admitted.date().addYears(1), QTime(0, 0))});
        const char *centres[][3] = {{"RB", "ROOM AND BOARD", "1"}, {"PH", "PHARMACY", "2"}, {"LB", "LABORATORY", "3"}};
        for (const auto &r : centres)
            if (missing("Build_File..tbcoRevenueCode", "RevenueID", QLatin1String(r[0])))
                c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory) VALUES (?, ?, ?)",
                          {QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2])});
        if (missing("Medicare..tbAdmPHICTable", "PHICCode", QStringLiteral("MEM")))
            c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('MEM', 'PHILHEALTH MEMBER', 1, '1', 1)");
        if (missing("Patient_Data..tbMaster", "HospNum", QStringLiteral("P-0001")))
            c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, ZipCode, Province, "
                      "SSSGSIS) VALUES ('P-0001', 'REYES', 'LORNA', 'CRUZ', 'F', ?, '12 Mabini St.', 'Poblacion', '4009', 'Laguna', ?)",
                      {QDateTime(QDate(1975, 4, 12), QTime(0, 0)), kMember});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, MedicareType, RoomID, Condition, AttendingDoctor1, BillingDate) "
                  "VALUES (?, 'P-0001', ?, ?, ?, 'MEM', 'W-1', '1', 'DR01', ?)",
                  {id, admitted, discharged, QStringLiteral("ACC-") + id, discharged});
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, 'FEVER AND COUGH', 'COMMUNITY-ACQUIRED PNEUMONIA')",
                  {id});
        const std::pair<const char *, qint64> lines[] = {{"RB", 360000}, {"PH", 508750}, {"LB", 189000}};
        for (const auto &[revenue, centavos] : lines)
            c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES (?, ?, ?, ?, 1)",
                      {id, QLatin1String(revenue) + QStringLiteral("-1"), QLatin1String(revenue), shared::Money::fromCentavos(centavos).toVariant()});
    }

    // Hospital Information, typed key by key.
    void enterHospitalInformation(ui::ScriptedPrompt &prompts)
    {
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
            w.txtHospInfo[B::PCF]->selectAll(); // the 0.00 it shows typed over
            QTest::keyClicks(w.txtHospInfo[B::PCF], QStringLiteral("40"));
            QTest::keyClicks(w.txtHospInfo[B::Administrator], QStringLiteral("DR. ROSA MENDOZA"));
            QTest::keyClicks(w.txtHospInfo[B::AdminPosition], QStringLiteral("Chief of Hospital"));
            w.cmdSave->click();
            EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
        }));
        EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT PCF FROM Medicare..tbMedHospital")), shared::Money::fromPesos(40)) << "as typed";
    }

    // Two case rates, each an ICD code with a new package typed in.
    void enterCaseRates()
    {
        struct Rate {
            const char *code, *description, *package, *amount, *hospital, *fee;
        };
        const Rate rates[] = {{"J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", "PNEUMONIA, MODERATE RISK", "15000", "10500", "4500"},
                              {"N39.0", "URINARY TRACT INFECTION", "URINARY TRACT INFECTION", "8000", "5600", "2400"}};
        for (const Rate &r : rates) {
            SCOPED_TRACE(r.code);
            ASSERT_TRUE(onModal<frmBuildICD>(menu("mnuBuildCaseRates"), [&](frmBuildICD &w) {
                EXPECT_FALSE(w.fraAllowTerms->isHidden()) << "the case-rate terms are entered here";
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
    }

    // --- The steps of the first claim, each as the clerk takes it from the main window ---------

    // Claim form 1 from the discharged list: the patient is the member, of the first membership
    // type.
    void takeForm1(const QString &claim, ui::ScriptedPrompt &prompts)
    {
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
        EXPECT_EQ(text("SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", {claim}), kMember);
    }

    // The computation from the discharged list, with the hospital's pneumonia case rate picked
    // from the look-up by its ICD code, saved; PhilHealth's share as the window showed it.
    shared::Money compute(const QString &claim, ui::ScriptedPrompt &prompts)
    {
        shared::Money philHealth;
        const QString package = text("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9' AND Status = 1");
        if (!selectClaim(startup::TabDischarge, claim)) {
            ADD_FAILURE() << claim.toStdString() << " not listed";
            return philHealth;
        }
        EXPECT_TRUE(onModal<claims::computation::ComputationWindow>(menu("mnuAutomaticComputation"), [&](claims::computation::ComputationWindow &w) {
            EXPECT_EQ(w.cmbType->currentText(), "SSS") << "the member's type, not NON-PHIC";
            EXPECT_TRUE(w.cmdRecompute->isEnabled()) << "Recompute is the user's";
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
            philHealth = w.logic().totalPhilHealth();
            EXPECT_TRUE(w.cmdSave->isEnabled()) << "Save after the case rate is picked";
            w.cmdSave->click();
            EXPECT_FALSE(w.isVisible()) << prompts.texts().join('|').toStdString();
        }));
        return philHealth;
    }

    // Claim form 2 from the computed list: the member's type is listed and chosen, the final
    // diagnosis coded, Save stores it; Print Form 2 prints the sheet, which is returned.
    std::shared_ptr<report::Report> enterAndPrintForm2(const QString &claim, ui::ScriptedPrompt &prompts)
    {
        window_->optInOut[startup::frmMedicare::ComputedInPatient]->setChecked(true);
        if (!selectClaim(startup::TabComputed, claim)) {
            ADD_FAILURE() << claim.toStdString() << " not on the computed list";
            return {};
        }
        QVector<std::shared_ptr<report::Report>> sheets;
        claims::printing::form2PrintSeams().showSheet = [&](const std::shared_ptr<report::Report> &sheet, const QString &, int) {
            sheets << sheet;
            return true;
        };
        EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &w) {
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
        EXPECT_TRUE(onModal<frmEntryACR>(menu("mnuMedicareDataEntry"), [&](frmEntryACR &w) { w.cmdPrint->click(); }));
        claims::printing::resetForm2PrintSeams();
        EXPECT_EQ(sheets.size(), 1) << prompts.texts().join('|').toStdString();
        return sheets.value(0);
    }

    // The electronic claim file of a transmittal, as Reports > "Patient XML File" writes it.
    QString writeClaimFile(const QString &transmittal, ui::ScriptedPrompt &prompts)
    {
        const QString file = QDir(folder_.path()).filePath(QStringLiteral("TransmitalXML.xml"));
        QFile::remove(file);
        prompts.answerText(transmittal);
        menu("mnuPatientXML")();
        EXPECT_TRUE(QFile::exists(file)) << prompts.texts().join('|').toStdString();
        return file;
    }

    // What was filed of one claim: every amount stored under its number (every money column of
    // every table keyed by IDNum, "table column: amounts" with a table's rows in order), every
    // amount its claim form 2 prints, in printing order, and every amount the claim file sends
    // ("element attribute: amounts").
    struct Filed {
        QMap<QString, QString> stored;
        QStringList printed;
        QMap<QString, QString> sent;
    };
    QMap<QString, QString> storedAmounts(const QString &claim)
    {
        QMap<QString, QString> out;
        for (const db::schema::Table &t : db::schema::tables()) {
            QStringList money;
            bool keyed = false;
            for (const db::schema::Column &col : t.columns) {
                keyed = keyed || col.name.compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0;
                if (col.type == db::schema::Type::Money)
                    money << col.name;
            }
            if (!keyed || money.isEmpty())
                continue;
            // Declared names only, never input.
            const db::Recordset rs = conn().open(QStringLiteral("SELECT %1 FROM %2..%3 WHERE IDNum = ?").arg(money.join(QStringLiteral(", ")), t.database, t.name), {claim});
            QVector<QStringList> rows;
            for (int r = 0; r < rs.RecordCount(); ++r) {
                QStringList row;
                for (int k = 0; k < money.size(); ++k)
                    row << shared::Money::fromVariant(rs.valueAt(r, k)).text();
                rows << row;
            }
            std::sort(rows.begin(), rows.end());
            for (int k = 0; k < money.size(); ++k) {
                QStringList amounts;
                for (const QStringList &row : rows)
                    amounts << row[k];
                if (!amounts.isEmpty())
                    out.insert(t.name + QLatin1Char(' ') + money[k], amounts.join(QStringLiteral(" / ")));
            }
        }
        return out;
    }
    static QStringList printedAmounts(report::Report &sheet)
    {
        static const QRegularExpression amount(QStringLiteral("^-?[0-9,]*[0-9]\\.[0-9]{2}$"));
        QStringList out;
        for (const QString &t : testing_support::printedTexts(sheet.document()))
            if (amount.match(t).hasMatch())
                out << t;
        return out;
    }
    static QMap<QString, QString> sentAmounts(const QString &path)
    {
        static const QRegularExpression amount(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
        QMap<QString, QString> out;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (amount.match(a.value().toString()).hasMatch()) {
                        QString &v = out[xml.name().toString() + QLatin1Char(' ') + a.name().toString()];
                        v += (v.isEmpty() ? QString() : QStringLiteral(" / ")) + a.value().toString();
                    }
        return out;
    }
    // The admission discharged yesterday after three days, taken through claim form 1, the
    // computation, claim form 2 (saved and printed), a transmittal of its own and the claim file.
    Filed fileTheAdmission(const QString &claim, ui::ScriptedPrompt &prompts)
    {
        Filed filed;
        const QDate today = conn().serverToday();
        admit(claim, QDateTime(today.addDays(-4), QTime(9, 0)), QDateTime(today.addDays(-1), QTime(11, 0)));
        takeForm1(claim, prompts);
        EXPECT_EQ(compute(claim, prompts), shared::Money::fromPesos(10500)) << "the case rate's hospital part";
        const std::shared_ptr<report::Report> sheet = enterAndPrintForm2(claim, prompts);
        if (sheet)
            filed.printed = printedAmounts(*sheet);
        const Letter letter = transmit({claim}, false, prompts);
        EXPECT_EQ(letter.shown, 1) << prompts.texts().join('|').toStdString();
        filed.sent = sentAmounts(writeClaimFile(letter.number, prompts));
        filed.stored = storedAmounts(claim);
        return filed;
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

    // The sample hospital's database in place of the test's, and the program started on it by the
    // sample's supervisor.
    bool startOnTheSample()
    {
        delete window_.data();
        db_ = testing_support::TestDatabase::create(GetParam());
        db_->loadSample({testing_support::kSamplePassword});
        resetProgramState();
        testing_support::signInAs(QStringLiteral("SUP01"));
        window_ = testing_support::startMainWindow(conn());
        return window_;
    }

    QTemporaryDir folder_;
    int printed_ = 0;
    QPointer<startup::frmMedicare> window_;
};

// "name: here / there" for each name whose amounts differ.
QStringList differences(const QMap<QString, QString> &here, const QMap<QString, QString> &there)
{
    QStringList names = here.keys() + there.keys();
    names.removeDuplicates();
    QStringList out;
    for (const QString &n : names)
        if (here.value(n, QStringLiteral("(none)")) != there.value(n, QStringLiteral("(none)")))
            out << n + QStringLiteral(": ") + here.value(n, QStringLiteral("(none)")) + QStringLiteral(" / ") + there.value(n, QStringLiteral("(none)"));
    return out;
}

TEST_P(NewDatabaseFirstClaimTest, TheFirstDayFilesAClaimAndADirectFiling)
{
    ASSERT_EQ(text("SELECT COUNT(*) FROM Patient_Data..tbHospitalInfo"), "0") << "a database made without the sample";
    ui::ScriptedPrompt prompts;

    // --- The first user, who gets every right the rights screen lists (Recompute too).
    ASSERT_TRUE(startAsTheFirstUser()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(shared::HasMenuRight(conn(), kUser, QStringLiteral("211"))) << "the computation's Recompute";

    enterHospitalInformation(prompts);
    EXPECT_EQ(text("SELECT AccreditationNumber FROM Medicare..tbMedHospitalProfile"), kAccreditation);
    EXPECT_EQ(shared::hospital().HospitalCode, kAccreditation) << "the code the online checks send, at once";
    EXPECT_EQ(text("SELECT region FROM Medicare..tbMedHospital"), "REGION IV-A");
    EXPECT_EQ(shared::GetAuthorizedBeds(conn()), "50");

    enterCaseRates();
    // The hospital's case rates are packages 2 and 3: package 1 is "no case rate".
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9'"), "2") << prompts.texts().join('|').toStdString();
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'N39.0'"), "3");
    EXPECT_EQ(text("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = '1'"), "NONE");

    // --- One admission, discharged yesterday after three days.
    const QString claim = QStringLiteral("2500001");
    const QDate today = conn().serverToday();
    admit(claim, QDateTime(today.addDays(-4), QTime(9, 0)), QDateTime(today.addDays(-1), QTime(11, 0)));

    // --- Claim form 1: the patient is the member, of the first membership type.
    takeForm1(claim, prompts);
    EXPECT_EQ(text("SELECT MemberType FROM Medicare..tbMedMember WHERE MemberNumber = ?", {kMember}), "1");

    // --- The computation, with the pneumonia case rate picked from the look-up by its ICD code.
    const shared::Money philHealth = compute(claim, prompts);
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}), "2");
    EXPECT_EQ(text("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}), "J18.9");
    // The hospital's part of the case rate, spread over the charges (within the bill of 10,577.50).
    EXPECT_EQ(philHealth, shared::Money::fromPesos(10500));
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrug, 0) + COALESCE(MedOthers, 0) + "
                                                       "COALESCE(MedOR, 0) FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                       {claim})),
              shared::Money::fromPesos(10500));

    // --- Claim form 2 from the computed list: Save stores it, Print Form 2 prints the sheet.
    const std::shared_ptr<report::Report> sheet = enterAndPrintForm2(claim, prompts);
    ASSERT_TRUE(sheet);
    const QStringList printed = testing_support::printedTexts(sheet->document());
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
    const QString file = writeClaimFile(QStringLiteral("1"), prompts);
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

// The same admission (a bill of 10,577.50) computed with the same case rate (J18.9: 15,000.00, of
// which 10,500.00 the hospital's and 4,500.00 the doctors'), filed on a database made without the
// sample once the hospital entered its information and case rates, and on the sample hospital's
// database: every amount stored under the claim, printed on its claim form 2 and sent in the claim
// file is the same on both, and the patient pays what the case rate leaves of the bill.
TEST_P(NewDatabaseFirstClaimTest, TheSameAdmissionFilesTheSampleHospitalsMoney)
{
    const QString claim = QStringLiteral("2500001");
    ui::ScriptedPrompt prompts;
    ASSERT_TRUE(startAsTheFirstUser()) << prompts.texts().join('|').toStdString();
    enterHospitalInformation(prompts);
    enterCaseRates();
    const Filed fresh = fileTheAdmission(claim, prompts);

    ASSERT_TRUE(startOnTheSample()) << prompts.texts().join('|').toStdString();
    const Filed sample = fileTheAdmission(claim, prompts);

    EXPECT_EQ(differences(fresh.stored, sample.stored), QStringList()) << "stored: new database / sample";
    EXPECT_EQ(fresh.printed, sample.printed) << "claim form 2";
    EXPECT_EQ(differences(fresh.sent, sample.sent), QStringList()) << "claim file: new database / sample";
    // The patient's share is the bill less PhilHealth's, and the case rate's figures are kept.
    const auto sum = [&](const Filed &f, const QStringList &columns) {
        shared::Money total;
        for (const QString &column : columns)
            total += shared::Money::readOrZero(f.stored.value(QStringLiteral("tbMedActual ") + column));
        return total;
    };
    EXPECT_EQ(sum(fresh, {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"}), shared::Money::fromCentavos(7750));
    EXPECT_EQ(sum(fresh, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"}), shared::Money::fromPesos(10500));
    for (const char *column : {"FirstCaseRate", "FirstPF", "PackageAmount"})
        EXPECT_TRUE(sum(fresh, {QLatin1String(column)}).isPositive()) << column;
    EXPECT_TRUE(fresh.printed.contains(QStringLiteral("77.50"))) << fresh.printed.join('|').toStdString();
    EXPECT_TRUE(fresh.sent.value(QStringLiteral("HCIFEES pMemberPatient")).contains(QStringLiteral("77.50")))
        << differences(fresh.sent, {}).join('|').toStdString();
}

INSTANTIATE_DB_TEST(NewDatabaseFirstClaimTest);

} // namespace
