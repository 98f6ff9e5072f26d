// A doctor's PhilHealth fee typed in the computation window of each era, on the sample database
// (SQLite and PostgreSQL): the window's save puts it on claim form 2's line of the doctor, so Part
// 3 and 4, claim form 2 and the electronic claim file print what the computation saved; the
// window's own next save goes through, and a claim form 2 entry opened at another workstation
// before the computation's save is refused, naming the doctor's line, instead of writing the
// fee it showed back over it.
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
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/ClaimFile.h"
#include "claims/transmittal/ClaimFileTestSupport.h"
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
    Money first, second;                          // the fees typed before Part 3 and 4 and before Save
    std::function<Entry(const QString &)> entry;  // claim form 2's entry screen of the claim
    bool listed = true;                           // claim form 2 lists the doctor
    // The current forms' grid takes a fee as its share of the case rates (PhilHealth is their
    // sum), and the window saves a claim once: Part 3 and 4's save is its only one.
    int column = claims::computation::fees::ColPhilHealth;
    bool savesAgain = true;
};

class ComputedFeeFormsTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }

    // The clerk's keys in a grid cell: a click, the text, Enter.
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(g->modelRow(row), col)).center());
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
};

TEST_P(ComputedFeeFormsTest, TheComputationsFeeIsOnEveryPrintedFormOfTheClaim)
{
    // A hospital that computes without slashing first: the computation windows save as they open.
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    const auto caseRateEntry = [](const QString &c) { return entryOf<frmEntry>(c); };
    const auto legacyEntry = [](const QString &c) { return entryOf<frmOldEntry>(c); };
    const auto currentEntry = [](const QString &c) { return entryOf<frmEntryACR>(c); };
    const Road roads[] = {
        {"current forms, in-patient", RatesEra::AllCaseRate, PatientKind::InPatient, "2400302", "D001", 4212.50_php, 4212.50_php, currentEntry, true,
         claims::computation::fees::ColFirstCase, false},
        {"2009 rates, in-patient (the cardiologist)", RatesEra::Rates2009, PatientKind::InPatient, "1006001", "D006", 912.50_php, 937.25_php, caseRateEntry},
        // the computation has the doctor as the cardiologist, claim form 2 as the physician: his
        // only line takes the fee and keeps its role (the entry's Update Order gives the roles)
        {"2009 rates, in-patient (another role on claim form 2)", RatesEra::Rates2009, PatientKind::InPatient, "1000601", "D006", 1212.50_php, 1237.25_php,
         caseRateEntry},
        {"2009 rates, out-patient", RatesEra::Rates2009, PatientKind::OutPatient, "1104001B", "D009", 312.50_php, 337.25_php, caseRateEntry},
        {"before 2009, in-patient", RatesEra::Pre2009, PatientKind::InPatient, "0800512", "D002", 712.50_php, 737.25_php, legacyEntry},
        // a doctor the computation adds, whom claim form 2 does not list: no line is made up for him
        {"before 2009, out-patient", RatesEra::Pre2009, PatientKind::OutPatient, "0800620B", "D004", 712.50_php, 737.25_php, legacyEntry, false},
    };
    const auto site = claims::computation::computationSiteRules(shared::hospital());
    ui::ScriptedPrompt prompt;
    stale_save::gPrompt = &prompt;
    for (const Road &k : roads) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        prompt.clear();
        const Money actual = stored("actualPF", claim, doctor), fee = stored("MedicarePF", claim, doctor), patient = stored("PatientPF", claim, doctor);
        const auto roleOnForm = [&] {
            return stale_save::scalar(conn(), "SELECT MIN(DocType) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor});
        };
        const QString role = roleOnForm();
        // Claim form 2 open at this workstation before the computation's save.
        const Entry entry = k.entry(claim);
        const QString claimRowsBefore = stale_save::scalar(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim});
        QVector<reports::ReportRequest> part34;
        {
            // The computation at the other workstation: the fee typed, Part 3 and 4 (which saves
            // first), another fee typed, Save.
            auto other = otherWorkstation();
            testing_support::OtherProgram program(*other);
            ComputationWindow w(claims::computation::computationProfile(k.era, k.kind), site);
            w.setIdNum(claim);
            w.show();
            QApplication::setActiveWindow(&w);
            const int row = doctorRow(w, doctor);
            type(w.fraDoctors->geDoctor, row, k.column, k.first.plainText());
            w.setReportShower([&](const reports::ReportRequest &r) { part34 << r; });
            w.cmdPrint34->click();
            ASSERT_TRUE(w.SavedEntry()) << prompt.texts().join('|').toStdString();
            ASSERT_EQ(part34.size(), 1) << prompt.texts().join('|').toStdString();
            if (k.listed)
                EXPECT_EQ(Money::fromVariant(other->scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor})),
                          k.first);
            // Part 3 and 4 as printed then, from claim form 2's lines
            reports::LoadedReport page = reports::openRequestedReport(part34[0], *other);
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            const QStringList onPart34 = texts(page.report->document());
            // CLAIMS_REPORT_DUMP names a folder to write the pages to, to look at them
            const QString dump = qEnvironmentVariable("CLAIMS_REPORT_DUMP");
            if (!dump.isEmpty())
                report::writePdf(page.report->document(), QStringLiteral("%1/part34-%2.pdf").arg(dump, claim));
            EXPECT_EQ(onPart34.contains(printed(k.first)), k.listed) << onPart34.join('|').toStdString();
            // the window's own next save
            if (k.savesAgain) {
                type(w.fraDoctors->geDoctor, row, k.column, k.second.plainText());
                ASSERT_TRUE(w.cmdSave->isEnabled());
                w.cmdSave->click();
                EXPECT_FALSE(prompt.texts().join('|').contains(stale_save::kShownElsewhere)) << prompt.texts().join('|').toStdString();
            }
            EXPECT_EQ(Money::fromVariant(other->scalar("SELECT MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?", {claim, doctor})),
                      k.second);
        }
        // claim form 2's line of the doctor holds the computation's fee, the patient the rest of it
        if (k.listed) {
            EXPECT_EQ(stored("MedicarePF", claim, doctor), k.second);
            EXPECT_EQ(stored("PatientPF", claim, doctor), patient == actual - fee ? actual - k.second : patient) << "the patient's part follows";
            EXPECT_EQ(roleOnForm(), role) << "the line keeps its role";
        } else {
            EXPECT_EQ(stale_save::scalar(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim}), claimRowsBefore);
            EXPECT_EQ(stale_save::scalar(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor}), "0");
        }

        // The entry opened before does not write the fee it showed back: refused, naming the line.
        prompt.clear();
        entry.saveLastName(QStringLiteral("DELA PAZ"));
        const QString told = prompt.texts().join('|');
        EXPECT_TRUE(told.contains(stale_save::kShownElsewhere)) << told.toStdString();
        EXPECT_TRUE(told.contains(doctor)) << told.toStdString();
        EXPECT_NE(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), "DELA PAZ");
        if (k.listed)
            EXPECT_EQ(stored("MedicarePF", claim, doctor), k.second);

        // Claim form 2 printed now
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
        ASSERT_EQ(sheets.size(), 1) << prompt.texts().join('|').toStdString();
        const QStringList onForm2 = texts(sheets[0]->document());
        if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
            report::writePdf(sheets[0]->document(), QStringLiteral("%1/form2-%2.pdf").arg(qEnvironmentVariable("CLAIMS_REPORT_DUMP"), claim));
        EXPECT_EQ(onForm2.join('|').contains(printed(k.second)), k.listed) << onForm2.join('|').toStdString();
        if (k.listed && k.first != k.second)
            EXPECT_FALSE(onForm2.join('|').contains(printed(k.first)));

        // The electronic claim file of the claim's transmittal
        const QString transmittal = stale_save::scalar(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
        if (!transmittal.isEmpty()) {
            QTemporaryDir out;
            ASSERT_TRUE(out.isValid());
            const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
            ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
            const auto all = claimfile_test::parseClaimFile(outcome.path);
            const auto claimsOf = claimfile_test::elementsNamed(all, QStringLiteral("CLAIM")), fees = claimfile_test::elementsNamed(all, QStringLiteral("PROFFEES"));
            ASSERT_EQ(claimsOf.size(), fees.size());
            int at = -1;
            for (int i = 0; i < claimsOf.size(); ++i)
                if (claimsOf[i].attr(QStringLiteral("pClaimNumber")) == claim)
                    at = i;
            ASSERT_GE(at, 0);
            EXPECT_EQ(Money::readOrZero(fees[at].attr(QStringLiteral("pPhilhealthBenefit"))),
                      Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim})));
        }
    }
    stale_save::gPrompt = nullptr;
}

INSTANTIATE_DB_TEST(ComputedFeeFormsTest);

} // namespace
