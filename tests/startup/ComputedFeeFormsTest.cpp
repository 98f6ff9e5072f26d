// A doctor's PhilHealth fee kept in its two homes, claim form 2's lines and the computation's fee
// rows, on the sample database (SQLite and PostgreSQL), through the windows of every era and
// patient kind: after the computation's save, claim form 2's save and either in turn, on a claim
// not transmitted, transmitted and paid, every form (both stored homes, claim form 2, Part 3 and 4
// and Part 4 and 5 as printed, the electronic claim file, the payment list and the doctors'
// payment dialog) shows one fee per doctor; a save that changes the fee the other window stored asks first, naming the
// doctor and both amounts; a fee above the actual fee and one doctor twice in a role are refused;
// Part 3 and 4 of a transmitted or paid claim stores nothing unless the clerk says so; no
// question is asked while a transaction is open.
#include "SampleFixture.h"
#include "StaleSaveCases.h"
#include "support/OtherProgram.h"

#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/ClaimFile.h"
#include "claims/transmittal/ClaimFileTestSupport.h"
#include "payments/AdditionalClass.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentListLogic.h"
#include "payments/PaymentRecord.h"
#include "payments/PaymentSiteRules.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/ui/EntryGrid.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/HospitalSettings.h"
#include "support/ProgramReportFolder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using claims::entry::PatInfo;
using shared::Money;
using shared::RatesEra;
using namespace shared::money_literals;

// The claim form 2 entry screen of the claim's forms, opened on the claim; its last name typed
// over and saved.
struct Entry {
    std::shared_ptr<QWidget> window;
    std::function<void(const QString &)> saveLastName;
};
template <class W>
Entry entryOf(const QString &claim)
{
    auto w = std::make_shared<W>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->setIdNum(claim);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->ensureLoaded();
    QLineEdit *last = nullptr;
    if constexpr (std::is_same_v<W, frmEntryACR>)
        last = w->txtPatInfo[PatInfo::LastName];
    else
        last = w->patientFrame->txtPatInfo[PatInfo::LastName];
    return {w, [w, last](const QString &name) {
                stale_save::typeOver(last, name);
                w->cmdSave->click();
            }};
}

struct Road {
    const char *what;
    RatesEra era;
    PatientKind kind;
    const char *claim, *doctor;
    Money computed, entered; // the fee typed in the computation, then on claim form 2
    std::function<Entry(const QString &)> entry; // claim form 2's entry screen of the claim
    // The current forms' grid takes a fee as its share of the case rates (PhilHealth is their sum).
    int column = claims::computation::fees::ColPhilHealth;
};

const QString kReceipt = QStringLiteral("OR-FEES-1");

class ComputedFeeFormsTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }

    // The clerk's keys in a grid cell: a click, the text, Enter.
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        const QModelIndex at = g->model()->index(g->modelRow(row), col);
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The doctor's row of the window's doctors grid; a new row with his code when it has none.
    static int doctorRow(ComputationWindow &w, const QString &doctor)
    {
        ui::EntryGrid *g = w.fraDoctors->geDoctor;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, claims::computation::fees::ColCode).trimmed() == doctor)
                return r;
        if (!g->TextMatrix(g->Rows() - 1, 0).isEmpty())
            w.fraDoctors->cmdAdd->click();
        type(g, g->Rows() - 1, claims::computation::fees::ColCode, doctor);
        return g->Rows() - 1;
    }
    Money stored(const char *column, const QString &claim, const QString &doctor)
    {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(%1) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?").arg(QLatin1String(column)),
                                                {claim, doctor}));
    }
    Money computedFee(const QString &claim, const QString &doctor)
    {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?"), {claim, doctor}));
    }
    int linesOf(const char *table, const char *column, const QString &claim, const QString &doctor)
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1 WHERE IDNum = ? AND %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {claim, doctor}).toInt();
    }
    // A snapshot of both homes of the claim's fees.
    QString homes(const QString &claim)
    {
        QStringList out;
        for (const char *sql : {"SELECT DocCode, DocType, actualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode, DocType",
                                "SELECT DoctorID, DocType, ActualPF, MedicarePF, 0 FROM Medicare..tbMedActualDoctor WHERE IDNum = ? ORDER BY DoctorID, DocType"}) {
            const db::Recordset rs = conn().open(QString::fromLatin1(sql), {claim});
            for (const QVariantList &r : rs.rows())
                out << QStringLiteral("%1/%2 %3 %4 %5").arg(db::valueText(r[0]).trimmed(), db::valueText(r[1]).trimmed(), Money::fromVariant(r[2]).text(),
                                                          Money::fromVariant(r[3]).text(), Money::fromVariant(r[4]).text());
            out << QStringLiteral("|");
        }
        return out.join(QLatin1Char(' '));
    }
    // The computation window of the road on its claim.
    std::unique_ptr<ComputationWindow> computation(const Road &k)
    {
        auto w = std::make_unique<ComputationWindow>(claims::computation::computationProfile(k.era, k.kind), site_);
        w->setIdNum(QString::fromLatin1(k.claim));
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Every form that shows the doctor's fee, read: both stored homes, claim form 2 as printed and
    // the claim file of the claim's transmittal; each must show `fee`.
    void everyFormShows(const QString &claim, const QString &doctor, Money fee, bool onClaimForm)
    {
        EXPECT_EQ(computedFee(claim, doctor), fee) << "the computation's row";
        if (!onClaimForm) {
            EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0);
            return;
        }
        EXPECT_EQ(stored("MedicarePF", claim, doctor), fee) << "claim form 2's line";
        // the line's fee as forms read it: the PhilHealth fee a part of the actual fee, the
        // patient's share not below 0.00 (an actual fee nobody entered is the PhilHealth fee)
        EXPECT_LE(stored("MedicarePF", claim, doctor), stored("DoctorActualPF(actualPF, MedicarePF, PatientPF)", claim, doctor));
        EXPECT_FALSE(stored("DoctorPatientPF(actualPF, MedicarePF, PatientPF)", claim, doctor).isNegative());
        QVector<std::shared_ptr<report::Report>> sheets;
        claims::printing::Form2PrintSeams &seams = claims::printing::form2PrintSeams();
        seams.showSheet = [&](const std::shared_ptr<report::Report> &r, const QString &, int) {
            sheets << r;
            return true;
        };
        seams.showReport = [](const reports::ReportRequest &) {};
        seams.part34OnEntry = [](const QString &) {};
        // more doctors of a role than one sheet holds (older forms): each sheet, as its button prints it
        seams.showMultiSheet = [](const QString &id, int count, bool preprinted, bool hideDoctor) {
            claims::printing::frmForm2 w;
            w.IdNum = id;
            w.FormCount = count;
            w.Preprinted = preprinted;
            w.HideDoctor = hideDoctor;
            w.Form_Load();
            for (int i = 0; i < count && i < int(w.cmdPart.size()); ++i)
                w.cmdPart[i]->click();
        };
        claims::printing::printForm2Sheets(claim, 3, false, false, false);
        claims::printing::resetForm2PrintSeams();
        ASSERT_GE(sheets.size(), 1);
        QStringList onSheets;
        for (const auto &sheet : sheets) {
            onSheets << texts(sheet->document());
            EXPECT_EQ(negativeAmounts(sheet->document()), QStringList()) << "claim form 2";
        }
        const QString onForm2 = onSheets.join('|');
        EXPECT_TRUE(onForm2.contains(printed(fee))) << onForm2.toStdString();
        // Part 4 and 5, as the main window's command asks for it
        reports::ReportRequest part45;
        part45.WhatReport = 37;
        part45.MedicType = QStringLiteral("5");
        part45.IdNum = claim;
        reports::LoadedReport page = reports::openRequestedReport(part45, conn());
        ASSERT_TRUE(page.report);
        reports::pointTablesAtDatabase(page);
        // the total benefit claimed: the hospital's PhilHealth share and the doctors' fees as claim
        // form 2 lists them (the form reads the computation's fee rows)
        const Money hospital = Money::fromVariant(conn().scalar("SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrug, 0) + COALESCE(MedOthers, 0) + "
                                                                "COALESCE(MedOR, 0) FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                                {claim}));
        const Money doctors = Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim}));
        const QString onPart45 = texts(page.report->document()).join('|');
        EXPECT_TRUE(onPart45.contains(printed(hospital + doctors))) << "Part 4 and 5: " << onPart45.toStdString();
        EXPECT_EQ(negativeAmounts(page.report->document()), QStringList()) << "Part 4 and 5";
        // the payment list's doctors' PhilHealth fees, and the doctors' payment dialog's line of him
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        payments::PaymentListLogic list(conn(), rules, QStringLiteral("CLERK01"));
        list.IdNum = claim;
        list.load();
        EXPECT_EQ(list.DoctorMedicareAmount, Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim})))
            << "the payment list counts the computation's fees";
        payments::DoctorPaymentLogic dialog(conn(), rules, QStringLiteral("CLERK01"));
        dialog.IDNumber = claim;
        dialog.ORNumber = kReceipt;
        dialog.receiptAmount = Money();
        dialog.load();
        Money onDialog;
        for (const payments::DoctorPaymentRow &r : dialog.rows)
            if (r.doctorId.trimmed() == doctor)
                onDialog += r.amount;
        EXPECT_EQ(onDialog, fee) << "the doctors' payment dialog";
        // the doctors' receivable report's line of him on this claim (its feeder, which reads claim
        // form 2's lines)
        Money receivable;
        const db::Recordset owed = conn().call(QStringLiteral("Medicare..MedicRep_DoctorsReceivable"),
                                               {QStringLiteral("01/01/1990"), QStringLiteral("12/31/2099"), QString(), QString(), doctor, QString()});
        for (const QVariantList &r : owed.rows())
            if (db::valueText(r[2]).trimmed() == claim)
                receivable += Money::fromVariant(r[6]);
        EXPECT_EQ(receivable, fee) << "the doctors' receivable report";
        const QString transmittal = stale_save::scalar(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
        if (transmittal.isEmpty())
            return;
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        const auto all = claimfile_test::parseClaimFile(outcome.path);
        const auto claimsOf = claimfile_test::elementsNamed(all, QStringLiteral("CLAIM")), fees = claimfile_test::elementsNamed(all, QStringLiteral("PROFFEES"));
        ASSERT_EQ(claimsOf.size(), fees.size());
        for (int i = 0; i < claimsOf.size(); ++i)
            if (claimsOf[i].attr(QStringLiteral("pClaimNumber")) == claim) {
                EXPECT_EQ(Money::readOrZero(fees[i].attr(QStringLiteral("pPhilhealthBenefit"))),
                          Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim})))
                    << "the claim file sends the computation's fees";
                // and the actual fees as every form reads them, no share below 0.00
                EXPECT_EQ(Money::readOrZero(fees[i].attr(QStringLiteral("pTotalActualCharges"))),
                          Money::fromVariant(conn().scalar("SELECT SUM(DoctorActualPF(actualPF, MedicarePF, PatientPF)) FROM Medicare..tbMedDoctors WHERE IDNum = ?",
                                                           {claim})));
                for (const auto &[name, value] : fees[i].attrs)
                    EXPECT_FALSE(Money::readOrZero(value).isNegative()) << name.toStdString() << " " << value.toStdString();
            }
        for (const auto &doctorLine : claimfile_test::elementsNamed(all, QStringLiteral("PROFESSIONALS")))
            EXPECT_FALSE(Money::readOrZero(doctorLine.attr(QStringLiteral("pDoctorCoPay"))).isNegative());
    }
    // The claim transmitted as the transmittal's Generate records it: the filing, its number.
    void transmit(const QString &claim)
    {
        const QString day = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        conn().transaction([&] {
            conn().call(QStringLiteral("Medic_UpdateTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1, QStringLiteral("O")});
            conn().execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"), {QStringLiteral("FEES-0001"), claim});
            conn().call(QStringLiteral("Medic_InsertTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1});
        });
    }
    // The claim paid under one receipt: the hospital's payment (the payment window's store) and
    // the doctor's fee (the doctors' payment dialog's).
    void pay(const QString &claim, const QString &doctor)
    {
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        const QDateTime now = conn().serverNow();
        conn().transaction([&] {
            payments::PaymentStore(conn(), rules).insertPayment({claim, 1000.00_php, kReceipt, Money(), now, QStringLiteral("CLERK01")});
        });
        const Money fee = stored("MedicarePF", claim, doctor);
        ASSERT_TRUE(payments::AdditionalOps().SavePaymentDoctor({claim, kReceipt, doctor, fee, now.date(), Money(), fee, Money(), fee, 0, QStringLiteral("CLERK01")}, rules));
    }
    claims::computation::ComputationSiteRules site_;
    static QStringList texts(const report::Document &doc)
    {
        QStringList out;
        for (const auto &ops : doc.pages)
            for (const report::DrawOp &op : ops)
                if (op.kind == report::DrawOp::Kind::Text)
                    out << op.text.simplified();
        return out;
    }
    static QString printed(Money m) { return m.format(u"#,##0.00"); }
    // How often a page's texts print the amount (alone, or after a caption: "Fee 4,100.25").
    static int timesPrinted(const QStringList &texts, Money m)
    {
        return int(std::count_if(texts.cbegin(), texts.cend(), [&](const QString &t) { return t == printed(m) || t.endsWith(QLatin1Char(' ') + printed(m)); }));
    }
    // The amounts a page prints below 0.00.
    static QStringList negativeAmounts(const report::Document &doc)
    {
        static const QRegularExpression negative(QStringLiteral("^(-[\\d,]*\\d\\.\\d\\d|\\([\\d,]*\\d\\.\\d\\d\\))$"));
        return texts(doc).filter(negative);
    }
    // The window's save: its Save button, or where the window keeps it closed (the current forms
    // save a claim through Part 3 and 4), the print's save, asked for.
    static void saveComputation(ComputationWindow &w, bool &printSaves)
    {
        if (w.cmdSave->isEnabled()) {
            w.cmdSave->click();
            return;
        }
        printSaves = true;
        w.setReportShower([](const reports::ReportRequest &) {});
        w.cmdPrint34->click();
        printSaves = false;
    }
    // Claim form 2's doctors grid the clerk edits on the entry screen: the one-row-per-doctor grid,
    // or the fixed-row grid where it stands alone; and the doctor's row on it (-1: none).
    static ui::EntryGrid *entryGrid(const Entry &entry)
    {
        auto *grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctorsNew"));
        if (!grid || grid->isHidden())
            grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctors"));
        // the tab that holds it in front, as the clerk clicks it
        for (QWidget *w = grid; w && w != entry.window.get(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr); tabs && tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        return grid;
    }
    static int entryRow(ui::EntryGrid *grid, const QString &doctor)
    {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1).trimmed() == doctor)
                return r;
        return -1;
    }
    // One patient's share of each doctor on every form: claim form 2's lines as stored add up
    // (PhilHealth and the patient's share make the actual fee), claim form 2 and Part 3 and 4 (as
    // the database reads a line), Part 4 and 5 (the computation's rows) and the claim file's
    // co-pays of the claim give one total share; and the hospital part and the doctors' fees make
    // one total benefit on Part 4 and 5 and in the claim file.
    void oneShareOnEveryForm(const QString &claim)
    {
        const db::Recordset lines = conn().open("SELECT DocCode, actualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim});
        for (const QVariantList &r : lines.rows()) {
            const Money actual = Money::fromVariant(r[1]), fee = Money::fromVariant(r[2]), patient = Money::fromVariant(r[3]);
            if (actual.isPositive())
                EXPECT_EQ(fee + patient, actual) << "claim form 2's line of " << db::valueText(r[0]).toStdString();
        }
        const Money onClaimForm = Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(DoctorPatientPF(actualPF, MedicarePF, PatientPF)), 0) "
                                                                   "FROM Medicare..tbMedDoctors WHERE IDNum = ?",
                                                                   {claim}));
        const Money computed = Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(DoctorActualPF(ActualPF, MedicarePF, 0) - MedicarePF), 0) "
                                                                "FROM Medicare..tbMedActualDoctor WHERE IDNum = ?",
                                                                {claim}));
        EXPECT_EQ(onClaimForm, computed) << "the patient's share on claim form 2 and on Part 4 and 5";
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim})),
                  Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim})))
            << "the doctors' PhilHealth fees on claim form 2 and in the computation";
        const QString transmittal = stale_save::scalar(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
        if (transmittal.isEmpty())
            return;
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        Money coPays;
        bool ours = false;
        for (const auto &e : claimfile_test::parseClaimFile(outcome.path)) {
            if (e.path.endsWith(QLatin1String("/CLAIM")))
                ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
            else if (ours && e.path.endsWith(QLatin1String("/PROFESSIONALS")))
                coPays += Money::readOrZero(e.attr(QStringLiteral("pDoctorCoPay")));
        }
        EXPECT_EQ(coPays, onClaimForm) << "the claim file's co-pays";
    }
    enum class Filed { No, Transmitted, Paid };
    Filed filedState(const QString &claim)
    {
        if (conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {claim}).toInt() > 0)
            return Filed::Paid;
        return stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty() ? Filed::No
                                                                                                                                          : Filed::Transmitted;
    }
    // The roads: a claim and a doctor of each era's windows and patient kind.
    std::vector<Road> roads() const
    {
        const auto caseRateEntry = [](const QString &c) { return entryOf<frmEntry>(c); };
        const auto legacyEntry = [](const QString &c) { return entryOf<frmOldEntry>(c); };
        const auto currentEntry = [](const QString &c) { return entryOf<frmEntryACR>(c); };
        using claims::computation::fees::ColFirstCase;
        return {
            // transmitted and paid
            {"current forms, in-patient", RatesEra::AllCaseRate, PatientKind::InPatient, "2400302", "D001", 4212.50_php, 4100.25_php, currentEntry, ColFirstCase},
            {"current forms, out-patient (hemodialysis)", RatesEra::AllCaseRate, PatientKind::OutPatient, "1100204B", "D009", 312.50_php, 277.11_php, currentEntry,
             ColFirstCase},
            {"2009 rates, in-patient (the cardiologist)", RatesEra::Rates2009, PatientKind::InPatient, "1006001", "D006", 912.50_php, 877.11_php, caseRateEntry},
            // the computation has the doctor as the cardiologist, claim form 2 as the physician
            {"2009 rates, in-patient (another role on claim form 2)", RatesEra::Rates2009, PatientKind::InPatient, "1000601", "D006", 1212.50_php, 1111.11_php,
             caseRateEntry},
            {"2009 rates, out-patient", RatesEra::Rates2009, PatientKind::OutPatient, "1104001B", "D009", 312.50_php, 277.11_php, caseRateEntry},
            {"before 2009, in-patient", RatesEra::Pre2009, PatientKind::InPatient, "0800512", "D002", 712.50_php, 613.37_php, legacyEntry},
            // a doctor only in the computation: claim form 2 lists nobody yet
            {"before 2009, out-patient", RatesEra::Pre2009, PatientKind::OutPatient, "0800620B", "D004", 712.50_php, 613.37_php, legacyEntry},
        };
    }
    // The clerk's answers: Yes to the fee questions (and to the print's save when `printSaves`),
    // the default to the rest; every text told is kept, and none may wait inside a transaction.
    void answerFeeQuestions(QStringList &told, const bool &printSaves)
    {
        ui::Prompt::setResponder([this, &told, &printSaves](const ui::Prompt::Request &r) {
            told << r.text;
            // No question waits for the clerk while a save holds the database (on SQLite every other
            // workstation's save would wait too).
            EXPECT_FALSE(conn().inTransaction()) << r.text.toStdString();
            ui::Prompt::Reply reply;
            reply.answer = r.defaultAnswer;
            reply.text = r.defaultText;
            if (r.text.contains(QStringLiteral("alike?")) || (printSaves && r.text.contains(QStringLiteral("before printing")))
                || r.text.startsWith(QStringLiteral("Do you want to remove this Doctor?")))
                reply.answer = ui::Prompt::Answer::Yes;
            return reply;
        });
    }
};

TEST_P(ComputedFeeFormsTest, OneFeePerDoctorOnEveryFormAfterEitherWindowsSave)
{
    // A hospital that computes without slashing first: the computation windows save as they open.
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    site_ = claims::computation::computationSiteRules(shared::hospital());
    // The clerk answers Yes to the fee questions, No to the other questions (their default).
    QStringList told;
    bool printSaves = false;
    answerFeeQuestions(told, printSaves);
    const auto save = [&](ComputationWindow &w) { saveComputation(w, printSaves); };
    using claims::computation::fees::ColActual;
    for (const Road &k : roads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const bool filed = !stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty();

        // 1. The computation: a fee above the actual fee is refused, naming the doctor; one doctor
        // twice in a role is refused, naming him; neither writes anything.
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            if (Money::readOrZero(g->TextMatrix(row, ColActual)).isZero())
                type(g, row, ColActual, QStringLiteral("1000"));
            const Money actual = Money::readOrZero(g->TextMatrix(row, ColActual));
            type(g, row, k.column, k.computed.plainText());
            type(g, row, ColActual, (k.computed - 100.00_php).plainText());
            told.clear();
            save(*w);
            QString said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(QStringLiteral("above his actual fee"))) << said.toStdString();
            EXPECT_EQ(homes(claim), before);
            type(g, row, ColActual, actual.plainText());
            w->fraDoctors->cmdAdd->click();
            const int twice = g->Rows() - 1;
            for (int c = 0; c < g->Cols(); ++c)
                g->setTextMatrix(twice, c, g->TextMatrix(row, c));
            told.clear();
            save(*w);
            said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(QStringLiteral("stands twice"))) << said.toStdString();
            EXPECT_EQ(homes(claim), before);
        }

        // 2. The computation's save: claim form 2 open at this workstation before it; the save asks
        // what it changes on claim form 2 (the doctor, both fees) and both homes take the fee.
        const Entry stale = k.entry(claim);
        {
            // at the other workstation
            auto other = otherWorkstation();
            testing_support::OtherProgram program(*other);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            if (Money::readOrZero(g->TextMatrix(row, ColActual)).isZero())
                type(g, row, ColActual, QStringLiteral("1000"));
            type(g, row, k.column, k.computed.plainText());
            told.clear();
            save(*w);
            const QString said = told.join('|');
            EXPECT_TRUE(w->SavedEntry()) << said.toStdString();
            // asked also where claim form 2 lists nobody: it lists him after the save
            EXPECT_TRUE(said.contains(doctor) && said.contains(printed(k.computed)) && said.contains(QStringLiteral("claim form 2"))) << said.toStdString();
        }
        // the entry that showed the claim before does not write what it showed back
        told.clear();
        stale.saveLastName(QStringLiteral("DELA PAZ"));
        EXPECT_TRUE(told.join('|').contains(stale_save::kShownElsewhere)) << told.join('|').toStdString();
        everyFormShows(claim, doctor, k.computed, true);

        // 3. Claim form 2's save of another fee asks what it changes in the computation, naming the
        // doctor and both fees; on Yes both homes hold it. (A claim form 2 that lists nobody takes
        // the computation's doctors as it opens.)
        {
            const Entry entry = k.entry(claim);
            auto *grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctorsNew"));
            // the one-row-per-doctor grid the clerk edits, or the fixed-row grid where it stands alone
            if (!grid || grid->isHidden())
                grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctors"));
            ASSERT_TRUE(grid);
            int row = -1;
            for (int r = 1; r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, 1).trimmed() == doctor)
                    row = r;
            ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
            const Money actual = Money::readOrZero(grid->TextMatrix(row, 3));
            grid->setTextMatrix(row, 4, k.entered.text());
            grid->setTextMatrix(row, 5, (actual - k.entered).text());
            told.clear();
            entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
            const QString said = told.join('|');
            EXPECT_TRUE(said.contains(doctor) && said.contains(printed(k.computed)) && said.contains(printed(k.entered)) && said.contains("the computation"))
                << said.toStdString() << "|rows:" << grid->Rows();
        }
        everyFormShows(claim, doctor, k.entered, true);

        // 4. The computation opened again shows that fee, and saves it as it is: nothing asked.
        {
            auto w = computation(k);
            const int row = doctorRow(*w, doctor);
            EXPECT_EQ(Money::readOrZero(w->fraDoctors->geDoctor->TextMatrix(row, claims::computation::fees::ColPhilHealth)), k.entered);
            told.clear();
            save(*w);
            EXPECT_FALSE(told.join('|').contains(QStringLiteral("alike?"))) << told.join('|').toStdString();
        }
        everyFormShows(claim, doctor, k.entered, true);

        // 5. Part 3 and 4 after another fee typed: a transmitted or paid claim is asked about first,
        // and on No prints what is stored; another claim saves first (asked about claim form 2).
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            type(g, row, k.column, k.computed.plainText());
            QVector<reports::ReportRequest> part34;
            w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
            told.clear();
            w->cmdPrint34->click();
            ASSERT_EQ(part34.size(), 1) << told.join('|').toStdString();
            reports::LoadedReport page = reports::openRequestedReport(part34[0], conn());
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            const QString onPart34 = texts(page.report->document()).join('|');
            const Money shown = filed ? k.entered : k.computed;
            EXPECT_TRUE(onPart34.contains(printed(shown))) << onPart34.toStdString();
            if (filed) {
                EXPECT_TRUE(told.join('|').contains(QStringLiteral("already"))) << told.join('|').toStdString();
                EXPECT_EQ(homes(claim), before) << "a print stores nothing on a transmitted or paid claim";
            }
        }
        everyFormShows(claim, doctor, filed ? k.entered : k.computed, true);

        // 6. The claim transmitted, then paid (as the transmittal's Generate and the payment
        // screens store them): Part 3 and 4 and Recompute ask first, and on No store nothing;
        // every form keeps the one fee.
        for (const bool paid : {false, true}) {
            SCOPED_TRACE(paid ? "paid" : "transmitted");
            if (!paid && !filed)
                transmit(claim);
            if (paid)
                pay(claim, doctor);
            const QString before = homes(claim);
            const Money fee = computedFee(claim, doctor);
            {
                auto w = computation(k);
                ui::EntryGrid *g = w->fraDoctors->geDoctor;
                type(g, doctorRow(*w, doctor), k.column, (fee - 1.00_php).plainText());
                QVector<reports::ReportRequest> part34;
                w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
                told.clear();
                w->cmdPrint34->click();
                EXPECT_TRUE(told.join('|').contains(QStringLiteral("already"))) << told.join('|').toStdString();
                ASSERT_EQ(part34.size(), 1) << told.join('|').toStdString();
                EXPECT_EQ(homes(claim), before) << "a print stores nothing on a transmitted or paid claim";
                if (w->cmdRecompute->isVisible() && w->cmdRecompute->isEnabled()) {
                    told.clear();
                    w->cmdRecompute->click();
                    // the current window's Recompute asks first (the older eras' redo the
                    // slashing alone); neither touches the fees
                    if (k.era == RatesEra::AllCaseRate)
                        EXPECT_TRUE(told.join('|').contains(QStringLiteral("already transmitted"))) << told.join('|').toStdString();
                    EXPECT_EQ(homes(claim), before) << "Recompute stores no fee";
                }
            }
            everyFormShows(claim, doctor, fee, true);
        }
    }
    ui::Prompt::setResponder({});
}

// Every road of a doctor's fee, in every era's windows and patient kind, on the claim not
// transmitted, transmitted and paid (each as its sample state allows, then transmitted and paid as
// the transmittal's Generate and the payment screens store them), each through the clerk's keys:
// - the fee typed in the computation, also where claim form 2 lists nobody (or not him): the save
//   asks, naming the doctor, and claim form 2 lists him with the fee;
// - only the PhilHealth fee typed on claim form 2: the patient's share follows in the grid, the
//   question names the doctor, both fees (and on a paid claim the payment and its receipt), and the
//   stored line adds up;
// - an actual fee of 0.00 and another PhilHealth fee typed in the computation: claim form 2's
//   entered actual fee stays, and both homes hold it;
// - the doctor twice in the computation, his second row without a role: refused, naming him;
// - the doctor cleared from claim form 2 (Remove Doctor on the current forms, the code emptied on
//   the fixed-row grids): asked, and he leaves the computation too; a paid doctor is refused,
//   naming the payment, and stays.
// After each, every form shows one fee and one patient's share per doctor.
TEST_P(ComputedFeeFormsTest, EveryFeeRoadKeepsOneFeeAndShareOnEveryFormInEveryState)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    site_ = claims::computation::computationSiteRules(shared::hospital());
    QStringList told;
    bool printSaves = false;
    answerFeeQuestions(told, printSaves);
    using claims::computation::fees::ColActual;
    using claims::computation::fees::ColCode;
    for (const Road &k : roads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        for (const Filed state : {Filed::No, Filed::Transmitted, Filed::Paid}) {
            if (state < filedState(claim))
                continue;
            if (state != Filed::No && filedState(claim) == Filed::No)
                transmit(claim);
            SCOPED_TRACE(state == Filed::No ? "not transmitted" : state == Filed::Transmitted ? "transmitted" : "paid");
            const Money step = Money::fromCentavos(1000 * (int(state) + 1));

            // The fee typed in the computation: claim form 2 (listing nobody, or not him) follows.
            {
                const Money fee = k.computed + step;
                auto w = computation(k);
                ui::EntryGrid *g = w->fraDoctors->geDoctor;
                const int row = doctorRow(*w, doctor);
                if (Money::readOrZero(g->TextMatrix(row, ColActual)) < fee)
                    type(g, row, ColActual, QStringLiteral("6000"));
                type(g, row, k.column, fee.plainText());
                told.clear();
                saveComputation(*w, printSaves);
                const QString said = told.join('|');
                EXPECT_TRUE(said.contains(doctor) && said.contains(printed(fee)) && said.contains(QStringLiteral("No saves nothing"))) << said.toStdString();
                everyFormShows(claim, doctor, fee, true);
                oneShareOnEveryForm(claim);
            }
            // paid as the payment screens store it, under the receipt the questions name
            if (state == Filed::Paid)
                pay(claim, doctor);

            // Only the PhilHealth fee typed on claim form 2: the patient's share follows.
            {
                const Money fee = k.entered + step;
                const Entry entry = k.entry(claim);
                ui::EntryGrid *grid = entryGrid(entry);
                ASSERT_TRUE(grid);
                const int row = entryRow(grid, doctor);
                ASSERT_GT(row, 0) << "claim form 2 shows the doctor";
                const Money actual = Money::readOrZero(grid->TextMatrix(row, 3));
                type(grid, row, 4, fee.plainText());
                EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 5)), actual - fee) << "the grid's patient share";
                told.clear();
                entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
                const QString said = told.join('|');
                EXPECT_TRUE(said.contains(doctor) && said.contains(printed(fee)) && said.contains(QStringLiteral("the computation"))) << said.toStdString();
                if (state == Filed::Paid)
                    EXPECT_TRUE(said.contains(kReceipt)) << "the question names the payment: " << said.toStdString();
                EXPECT_EQ(stored("actualPF", claim, doctor), actual);
                EXPECT_EQ(stored("PatientPF", claim, doctor), actual - fee);
                everyFormShows(claim, doctor, fee, true);
                oneShareOnEveryForm(claim);
            }

            // Another PhilHealth fee and an actual fee of 0.00 typed in the computation: the actual
            // fee claim form 2 keeps stays (where the era's Enter rule leaves the cell at 0.00; the
            // older in-patient grids copy the PhilHealth fee into it).
            {
                const Money fee = k.computed - 50.00_php + step, kept = stored("actualPF", claim, doctor);
                auto w = computation(k);
                ui::EntryGrid *g = w->fraDoctors->geDoctor;
                const int row = doctorRow(*w, doctor);
                type(g, row, k.column, fee.plainText());
                type(g, row, ColActual, QStringLiteral("0"));
                const Money typed = Money::readOrZero(g->TextMatrix(row, ColActual));
                told.clear();
                saveComputation(*w, printSaves);
                const Money actual = typed.isZero() ? kept : typed;
                EXPECT_EQ(stored("actualPF", claim, doctor), actual) << told.join('|').toStdString();
                EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(ActualPF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?", {claim, doctor})),
                          actual)
                    << "the computation keeps the entered actual fee too";
                everyFormShows(claim, doctor, fee, true);
                oneShareOnEveryForm(claim);
            }

            // The doctor twice in the computation, his second row without a role: refused.
            {
                const QString before = homes(claim);
                auto w = computation(k);
                ui::EntryGrid *g = w->fraDoctors->geDoctor;
                doctorRow(*w, doctor);
                w->fraDoctors->cmdAdd->click();
                const int twice = g->Rows() - 1;
                type(g, twice, ColCode, doctor);
                type(g, twice, k.column, QStringLiteral("0"));
                told.clear();
                saveComputation(*w, printSaves);
                const QString said = told.join('|');
                EXPECT_TRUE(said.contains(doctor) && said.contains(QStringLiteral("stands twice"))) << said.toStdString();
                EXPECT_FALSE(said.contains(QStringLiteral("alike?"))) << said.toStdString();
                EXPECT_EQ(homes(claim), before);
            }

            // The doctor cleared from claim form 2.
            {
                const QString before = homes(claim);
                const Money fee = computedFee(claim, doctor);
                const Entry entry = k.entry(claim);
                ui::EntryGrid *grid = entryGrid(entry);
                ASSERT_TRUE(grid);
                const int row = entryRow(grid, doctor);
                ASSERT_GT(row, 0);
                told.clear();
                const QModelIndex code = grid->model()->index(grid->modelRow(row), 1);
                grid->scrollTo(code);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(code).center());
                if (grid->objectName() == QLatin1String("geDoctorsNew")) {
                    entry.window->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
                } else {
                    QTest::keyClick(grid, Qt::Key_Delete);
                    QTest::keyClick(grid, Qt::Key_Return);
                    entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
                }
                const QString said = told.join('|');
                if (state == Filed::Paid) {
                    EXPECT_TRUE(said.contains(kReceipt)) << "refused, naming the payment: " << said.toStdString();
                    EXPECT_EQ(homes(claim), before);
                    everyFormShows(claim, doctor, fee, true);
                } else {
                    EXPECT_TRUE(said.contains(doctor) && said.contains(printed(fee)) && said.contains(QStringLiteral("computation"))) << said.toStdString();
                    EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0) << said.toStdString();
                    EXPECT_EQ(linesOf("tbMedActualDoctor", "DoctorID", claim, doctor), 0) << "he leaves the computation too";
                }
                oneShareOnEveryForm(claim);
            }
        }
    }
    ui::Prompt::setResponder({});
}

// A computation window opened before another workstation saved a doctor's fee on claim form 2 is
// refused at once on its save, naming the change, before any question about making the fees alike
// from the other workstation's values; nothing is written.
TEST_P(ComputedFeeFormsTest, AComputationMadeStaleByAFeeSavedElsewhereIsRefusedBeforeAnyQuestion)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    site_ = claims::computation::computationSiteRules(shared::hospital());
    QStringList told;
    bool printSaves = false;
    answerFeeQuestions(told, printSaves);
    for (const Road &k : roads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        auto w = computation(k);
        {
            // at the other workstation: the doctor's fee saved in its computation window, which
            // makes claim form 2's fee alike
            auto other = otherWorkstation();
            testing_support::OtherProgram program(*other);
            auto there = computation(k);
            ui::EntryGrid *g = there->fraDoctors->geDoctor;
            type(g, doctorRow(*there, doctor), k.column, (k.computed + 7.00_php).plainText());
            told.clear();
            saveComputation(*there, printSaves);
            ASSERT_TRUE(told.join('|').contains(QStringLiteral("alike?"))) << told.join('|').toStdString();
        }
        QApplication::setActiveWindow(w.get());
        const QString before = homes(claim);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        type(g, doctorRow(*w, doctor), k.column, k.computed.plainText());
        told.clear();
        saveComputation(*w, printSaves);
        EXPECT_FALSE(told.filter(stale_save::kShownElsewhere).isEmpty()) << told.join('|').toStdString();
        EXPECT_TRUE(told.filter(QStringLiteral("alike?")).isEmpty()) << told.join('|').toStdString();
        EXPECT_EQ(homes(claim), before);
    }
    ui::Prompt::setResponder({});
}

// A fee stored without an actual fee, as an earlier version stored it (the computation's row with
// an actual fee of 0.00 beside the PhilHealth fee; claim form 2's line with 0.00 too and the
// patient's share below 0.00 that the computation's save wrote there), in every era's windows:
// the computation saves it unedited (or, where the claim is filed, prints Part 3 and 4 of what is
// stored), claim form 2 saves it unedited, and nothing is refused or asked; Part 3 and 4 prints the
// PhilHealth fee as the actual fee and no share below 0.00, and so does every other form.
TEST_P(ComputedFeeFormsTest, AFeeStoredWithoutAnActualFeeIsItsPhilHealthFeeOnEveryForm)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    site_ = claims::computation::computationSiteRules(shared::hospital());
    QStringList told;
    const bool printSaves = false;
    answerFeeQuestions(told, printSaves);
    for (const Road &k : roads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        const Money fee = k.entered;
        const bool filed = !stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty()
                           || conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {claim}).toInt() > 0;
        // As the earlier version stored the fee: the computation's row of the doctor (added with his
        // role on claim form 2 to a computation that lists others, or as the only home of a doctor
        // claim form 2 does not list; a claim never computed has none, and its window shows claim
        // form 2's lines), its case-rate split, and claim form 2's line.
        QString role = stale_save::scalar(conn(), "SELECT MIN(DocType) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?", {claim, doctor});
        if (role.isEmpty()
            && (conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim}).toInt() > 0
                || linesOf("tbMedDoctors", "DocCode", claim, doctor) == 0)) {
            role = stale_save::scalar(conn(), "SELECT MIN(DocType) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor});
            conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, 0, 0, 9)",
                           {claim, doctor, role.isEmpty() ? QStringLiteral("P") : role});
        }
        conn().execute("UPDATE Medicare..tbMedActualDoctor SET ActualPF = 0, MedicarePF = ? WHERE IDNum = ? AND DoctorID = ?", {fee.toVariant(), claim, doctor});
        conn().execute("UPDATE Medicare..tbMedActualDoctor_Package SET ActualPF = 0, MedicarePF = ?, FirstCase = ?, SecondCase = 0 WHERE IDNum = ? AND DoctorID = ?",
                       {fee.toVariant(), fee.toVariant(), claim, doctor});
        conn().execute("UPDATE Medicare..tbMedDoctors SET actualPF = 0, MedicarePF = ?, PatientPF = ? WHERE IDNum = ? AND DocCode = ?",
                       {fee.toVariant(), (-fee).toVariant(), claim, doctor});
        const bool listed = linesOf("tbMedDoctors", "DocCode", claim, doctor) > 0;

        // The computation, unedited: it shows the fee as entered, and saves it (or prints what is
        // stored) without a refusal or a question about claim form 2.
        {
            const QString before = homes(claim);
            auto w = computation(k);
            ui::EntryGrid *g = w->fraDoctors->geDoctor;
            const int row = doctorRow(*w, doctor);
            EXPECT_EQ(Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColPhilHealth)), fee);
            EXPECT_EQ(Money::readOrZero(g->TextMatrix(row, claims::computation::fees::ColActual)), Money()) << "the actual fee as entered: none";
            told.clear();
            if (w->cmdSave->isEnabled()) {
                w->cmdSave->click();
                EXPECT_TRUE(w->SavedEntry()) << told.join('|').toStdString();
            }
            QVector<reports::ReportRequest> part34;
            w->setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
            w->cmdPrint34->click();
            const QString said = told.join('|');
            // (a doctor claim form 2 does not list is asked about: it lists him after the save)
            EXPECT_FALSE(said.contains(QStringLiteral("above his actual fee")) || (listed && said.contains(QStringLiteral("alike?")))) << said.toStdString();
            if (filed)
                EXPECT_EQ(homes(claim), before) << "nothing stored on a filed claim";
            ASSERT_EQ(part34.size(), 1) << said.toStdString();
            reports::LoadedReport page = reports::openRequestedReport(part34[0], conn());
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            EXPECT_EQ(negativeAmounts(page.report->document()), QStringList()) << "Part 3 and 4";
            // where Part 3 and 4 lists the doctors' fees, his actual fee is his PhilHealth fee
            const QStringList onPart34 = texts(page.report->document());
            if (listed && onPart34.contains(QStringLiteral("Actual fee"), Qt::CaseInsensitive))
                EXPECT_GE(timesPrinted(onPart34, fee), 2) << onPart34.join('|').toStdString();
        }
        EXPECT_EQ(computedFee(claim, doctor), fee);

        // Claim form 2, unedited: saved without a refusal or a question about the computation.
        {
            const Entry entry = k.entry(claim);
            told.clear();
            entry.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}));
            const QString said = told.join('|');
            EXPECT_FALSE(said.contains(QStringLiteral("above his actual fee")) || said.contains(QStringLiteral("below 0.00")) || said.contains(QStringLiteral("negative"))
                         || said.contains(QStringLiteral("alike?")))
                << said.toStdString();
            // saved: claim form 2 lists him (one that listed nobody took the computation's doctors)
            EXPECT_GT(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0) << said.toStdString();
        }
        everyFormShows(claim, doctor, fee, true);
        // claim form 2 prints his PhilHealth fee as his actual fee
        {
            QVector<std::shared_ptr<report::Report>> sheets;
            claims::printing::Form2PrintSeams &seams = claims::printing::form2PrintSeams();
            seams.showSheet = [&](const std::shared_ptr<report::Report> &r, const QString &, int) {
                sheets << r;
                return true;
            };
            seams.showReport = [](const reports::ReportRequest &) {};
            seams.part34OnEntry = [](const QString &) {};
            claims::printing::printForm2Sheets(claim, 3, false, false, false);
            claims::printing::resetForm2PrintSeams();
            ASSERT_EQ(sheets.size(), 1);
            const QStringList onForm2 = texts(sheets[0]->document());
            EXPECT_GE(timesPrinted(onForm2, fee), 2) << onForm2.join('|').toStdString();
        }
    }
    ui::Prompt::setResponder({});
}

INSTANTIATE_DB_TEST(ComputedFeeFormsTest);

} // namespace
