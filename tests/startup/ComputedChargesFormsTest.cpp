// A claim's charges by category kept in their two homes, claim form 2's rows a to d and the
// computation, on the sample database (SQLite and PostgreSQL), through the windows of every era
// and patient kind and the direct filing screen. Once a claim is computed its claim form 2's rows a
// to d are the computation's: the entry screen shows them from it, shut, and says so; a hospital
// claim typed there is not taken; claim form 2's rows as an earlier version stored them apart from
// the computation are read as the computation's; claim form 2 entered before the first computation
// is asked about (naming the category and both amounts), No storing nothing. After claim form 2's
// save, the computation's save and either in turn, on a claim not transmitted, transmitted and
// paid, every form (claim form 2 stored, on screen and printed, Part 3 and 4, Part 4 and 5, the
// claim file, HospitalPart and ActualCharges, the account status (54) and the paid and unpaid
// monitoring (82), the payment window's claim and its "<<<") shows one figure per category; no
// question is asked while a transaction is open.
#include "SampleFixture.h"
#include "StaleSaveCases.h"

#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/printing/Form2Print.h"
#include "claims/transmittal/ClaimFile.h"
#include "claims/transmittal/ClaimFileTestSupport.h"
#include "payments/PaymentRecord.h"
#include "payments/PaymentSiteRules.h"
#include "platform/report/Report.h"
#include "platform/ui/EntryGrid.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/HospitalSettings.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"
#include "support/PrintedFigures.h"
#include "support/ProgramReportFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

namespace {

using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using claims::entry::PatInfo;
using shared::Money;
using shared::RatesEra;
using namespace shared::money_literals;

// Claim form 2's entry screen of the claim's forms, opened on the claim; its last name typed over
// and saved.
struct Entry {
    std::shared_ptr<QWidget> window;
    ui::EntryGrid *charges = nullptr;
    std::function<void()> save;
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
    return {w, w->geCharges, [w, last] {
                stale_save::typeOver(last, last->text());
                w->cmdSave->click();
            }};
}

struct Road {
    const char *what;
    const char *claim;
    std::function<Entry(const QString &)> entry;
    // The claim's computation window (none: a direct filer, never computed).
    std::optional<std::pair<RatesEra, PatientKind>> computation;
};

// Four categories (room and board, drugs and medicines, X-ray/laboratory/others, operating room)
// of the three columns, and row e's hospital claim.
struct Charges {
    std::array<Money, 4> actual, hospital, patient;
    Money outside;
    Money hospitalTotal() const { return hospital[0] + hospital[1] + hospital[2] + hospital[3]; }
    Money actualTotal() const { return actual[0] + actual[1] + actual[2] + actual[3]; }
    Money patientTotal() const { return patient[0] + patient[1] + patient[2] + patient[3]; }
};

const QString kReceipt = QStringLiteral("OR-CHARGES-1");
const Money kTyped = 1234.00_php; // the hospital claim the clerk types on claim form 2's row b

class ComputedChargesFormsTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }

    // The clerk's keys in a grid cell: its tab shown, a click, the text, Enter.
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        for (QWidget *page = g; page && page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        ASSERT_TRUE(g->isVisible());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(g->modelRow(row), col)).center());
        QTest::keyClicks(g, text.left(1));
        // an edit opened on the cell takes the rest; a shut cell leaves them to the grid
        const auto focused = [g] { return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(g); };
        QTest::keyClicks(focused(), text.mid(1));
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    Money money(const char *sql, const QString &claim) { return Money::fromVariant(conn().scalar(QString::fromLatin1(sql), {claim})); }
    // A claim is computed when its computation row holds charges (a direct filer never is).
    bool computed(const QString &claim)
    {
        return !claim.endsWith(QLatin1Char('D'))
               && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ? AND (ActualRoomBoard <> 0 OR ActualDrug <> 0 OR ActualOthers <> 0 "
                                "OR ActualOR <> 0 OR MedRoomBoard <> 0 OR MedDrug <> 0 OR MedOthers <> 0 OR MedOR <> 0)",
                                {claim})
                          .toInt()
                      > 0;
    }
    bool filed(const QString &claim) { return !stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty(); }
    // A home's four categories, from the base tables; none when it has no row.
    std::optional<Charges> home(const char *table, const QString &claim)
    {
        const bool computation = QLatin1String(table) == QLatin1String("tbMedActual");
        const db::Recordset rs = conn().open(QStringLiteral("SELECT * FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim});
        if (rs.isEmpty())
            return std::nullopt;
        const char *actual[] = {"ActualRoomBoard", computation ? "ActualDrug" : "ActualDrugs", "ActualOthers", "ActualOR"};
        const char *hospital[] = {"MedRoomBoard", computation ? "MedDrug" : "MedDrugs", "MedOthers", "MedOR"};
        const char *patient[] = {"PatientRoomBoard", computation ? "PatientDrug" : "PatientDrugs", "PatientOthers", "PatientOR"};
        Charges out;
        for (size_t k = 0; k < 4; ++k) {
            out.actual[k] = rs.money(QLatin1String(actual[k]));
            out.hospital[k] = rs.money(QLatin1String(hospital[k]));
            out.patient[k] = rs.money(QLatin1String(patient[k]));
        }
        out.outside = computation ? Money() : rs.money(QStringLiteral("MedOutside"));
        return out;
    }
    // The one figure of each category every form must show: a computed claim's computation's,
    // else claim form 2's; row e is claim form 2's.
    Charges expected(const QString &claim)
    {
        const std::optional<Charges> form2 = home("tbMedClaim", claim);
        Charges out = computed(claim) ? *home("tbMedActual", claim) : form2.value_or(Charges{});
        out.outside = form2 ? form2->outside : Money();
        return out;
    }
    static QString printed(Money m) { return m.format(u"#,##0.00"); }
    static double pesos(Money m) { return double(m.centavos()) / 100.0; }
    static QStringList texts(const report::Document &doc)
    {
        QStringList out;
        for (const auto &ops : doc.pages)
            for (const report::DrawOp &op : ops)
                if (op.kind == report::DrawOp::Kind::Text)
                    out << op.text.simplified();
        return out;
    }
    // Whether a page prints the amount (alone, or after a caption).
    static bool prints(const QStringList &texts, Money m)
    {
        return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &t) { return t == printed(m) || t.endsWith(QLatin1Char(' ') + printed(m)); });
    }
    std::unique_ptr<ComputationWindow> computationOf(const Road &k)
    {
        auto w = std::make_unique<ComputationWindow>(claims::computation::computationProfile(k.computation->first, k.computation->second), site_);
        w->setIdNum(QString::fromLatin1(k.claim));
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Part 3 and 4 as the computation window prints it; its texts.
    QStringList part34(ComputationWindow &w)
    {
        QVector<reports::ReportRequest> requests;
        w.setReportShower([&](const reports::ReportRequest &r) { requests << r; });
        w.cmdPrint34->click();
        if (requests.size() != 1)
            return {};
        reports::LoadedReport page = reports::openRequestedReport(requests[0], conn());
        if (!page.report)
            return {};
        reports::pointTablesAtDatabase(page);
        return texts(page.report->document());
    }
    const report::Document &report(int code, const QDateTime &day)
    {
        reports::ReportRequest r;
        r.WhatReport = code;
        r.StartDate = r.EndDate = day.date().toString(QStringLiteral("MM/dd/yyyy"));
        r.Title = QStringLiteral("0");
        r.UserID = QStringLiteral("CLERK01");
        loaded_ = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::instance());
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    // Every form that shows the claim's charges, read: each must show `x`'s figure of each category;
    // `typed` (a hospital claim the clerk typed that claim form 2 does not take) none. `stored`:
    // claim form 2's stored rows are the computation's too (after a save of either window).
    void everyFormShows(const Road &k, std::optional<Money> typed, bool stored)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const bool follows = computed(claim);
        const Charges x = expected(claim);
        // (a claim form 2 saved without charges keeps none)
        if (const std::optional<Charges> form2 = home("tbMedClaim", claim); follows && stored && form2) {
            EXPECT_EQ(form2->actual, x.actual) << "claim form 2's stored rows";
            EXPECT_EQ(form2->hospital, x.hospital) << "claim form 2's stored rows";
            EXPECT_EQ(form2->patient, x.patient) << "claim form 2's stored rows";
        }
        // claim form 2's screen: rows a to d, shut where they follow the computation, which it says
        {
            const Entry e = k.entry(claim);
            for (int r = 1; r <= 4; ++r) {
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(r, 1)), x.actual[size_t(r - 1)]) << "screen, row " << r;
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(r, 2)), x.hospital[size_t(r - 1)]) << "screen, row " << r;
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(r, 3)), x.patient[size_t(r - 1)]) << "screen, row " << r;
                if (follows)
                    EXPECT_FALSE(e.charges->isCellEditable(r, 2)) << "row " << r;
            }
            EXPECT_TRUE(e.charges->isCellEditable(5, 2)) << "row e is claim form 2's own";
            auto *note = e.window->findChild<QLabel *>(QStringLiteral("lblChargesFollowComputation"));
            ASSERT_TRUE(note);
            EXPECT_EQ(!note->isHidden(), follows) << "the note that rows a to d are the computation's";
        }
        // claim form 2 as printed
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
            for (size_t c = 0; c < 4; ++c)
                if (!x.hospital[c].isZero())
                    EXPECT_TRUE(prints(onForm2, x.hospital[c])) << "claim form 2, category " << c << ": " << onForm2.join('|').toStdString();
            if (typed)
                EXPECT_FALSE(prints(onForm2, *typed)) << "claim form 2";
        }
        // HospitalPart and ActualCharges: the computation's four categories, or claim form 2's five
        // lines where it is not computed
        const Money hospital = x.hospitalTotal() + (follows ? Money() : x.outside);
        EXPECT_EQ(money("SELECT HospitalPart(?)", claim), hospital);
        const Money outsideActual = follows ? Money() : money("SELECT COALESCE(ActualOutside, 0) FROM Medicare..tbMedClaim WHERE IDNum = ?", claim);
        EXPECT_EQ(money("SELECT ActualCharges(?)", claim), x.actualTotal() + outsideActual);
        // Part 4 and 5, as the main window's command asks for it: the benefit claimed
        const Money doctors = follows ? money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim)
                                      : money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        {
            reports::ReportRequest part45;
            part45.WhatReport = 37;
            part45.MedicType = QStringLiteral("5");
            part45.IdNum = claim;
            reports::LoadedReport page = reports::openRequestedReport(part45, conn());
            ASSERT_TRUE(page.report);
            reports::pointTablesAtDatabase(page);
            const QStringList onPart45 = texts(page.report->document());
            if (!(hospital + doctors).isZero())
                EXPECT_TRUE(prints(onPart45, hospital + doctors)) << "Part 4 and 5: " << onPart45.join('|').toStdString();
        }
        // the payment window: the claim it judges payments against, and "<<<"'s categories
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        EXPECT_EQ(shared::claimAccountOf(conn(), shared::hospital().ClientName, claim).hospitalClaim, x.hospitalTotal() + x.outside) << "the payment window's claim";
        if (follows) {
            const std::optional<payments::Allocation> allocated = payments::PaymentStore(conn(), rules).GetPaymentAllocation(claim);
            ASSERT_TRUE(allocated.has_value());
            EXPECT_EQ((std::array<Money, 4>{allocated->roomBoard, allocated->drugs, allocated->others, allocated->operatingRoom}), x.hospital) << "<<<";
        }
        // the account status (54) of the day of discharge, and the paid and unpaid monitoring (82)
        // of the day of transmittal
        const QDateTime discharged = conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        const Money claimForm2Fees = money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        const bool direct = claim.endsWith(QLatin1Char('D'));
        if (discharged.isValid() && (!direct || shared::paymentsForDirectFilers(shared::hospital().ClientName))) {
            const report::Document &doc = report(54, discharged);
            ASSERT_FALSE(testing_support::printedRow(doc, claim).isEmpty()) << "54 lists the claim";
            EXPECT_NEAR(testing_support::printedInRow(doc, claim, "Claimed"), pesos(hospital + claimForm2Fees), 0.005) << "54";
        }
        const QDateTime sent = conn().scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        if (sent.isValid() && !direct) {
            const bool caseRate = shared::isCaseRateClaim(conn(), claim);
            const report::Document &doc = report(82, sent);
            ASSERT_FALSE(testing_support::printedRow(doc, claim).isEmpty()) << "82 lists the claim";
            EXPECT_NEAR(testing_support::printedInRow(doc, claim, "Benefit"), pesos(hospital + (caseRate ? claimForm2Fees : Money())), 0.005) << "82";
        }
        // the claim file of the claim's transmittal
        const QString transmittal = stale_save::scalar(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
        if (transmittal.isEmpty())
            return;
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        const auto all = claimfile_test::parseClaimFile(outcome.path);
        const auto claimsOf = claimfile_test::elementsNamed(all, QStringLiteral("CLAIM")), fees = claimfile_test::elementsNamed(all, QStringLiteral("HCIFEES"));
        ASSERT_EQ(claimsOf.size(), fees.size());
        bool found = false;
        for (int i = 0; i < claimsOf.size(); ++i)
            if (claimsOf[i].attr(QStringLiteral("pClaimNumber")) == claim) {
                found = true;
                EXPECT_EQ(Money::readOrZero(fees[i].attr(QStringLiteral("pPhilhealthBenefit"))), x.hospitalTotal()) << "the claim file";
                EXPECT_EQ(Money::readOrZero(fees[i].attr(QStringLiteral("pTotalActualCharges"))), x.actualTotal()) << "the claim file";
                EXPECT_EQ(Money::readOrZero(fees[i].attr(QStringLiteral("pMemberPatient"))), x.patientTotal()) << "the claim file";
            }
        EXPECT_TRUE(found) << "the claim file lists the claim";
    }
    // The claim transmitted as the transmittal's Generate records it.
    void transmit(const QString &claim)
    {
        const QString day = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        conn().transaction([&] {
            conn().call(QStringLiteral("Medic_UpdateTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1, QStringLiteral("O")});
            conn().execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"), {QStringLiteral("CHARGES-0001"), claim});
            conn().call(QStringLiteral("Medic_InsertTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1});
        });
    }
    // The claim paid, as the payment window's store records a receipt's payment.
    void pay(const QString &claim)
    {
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        conn().transaction([&] {
            payments::PaymentStore(conn(), rules).insertPayment({claim, 1000.00_php, kReceipt, Money(), conn().serverNow(), QStringLiteral("CLERK01")});
        });
    }
    // The roads: a claim of each era's windows and patient kind, and a direct filer.
    static std::vector<Road> roads()
    {
        const auto current = [](const QString &c) { return entryOf<frmEntryACR>(c); };
        const auto caseRate = [](const QString &c) { return entryOf<frmEntry>(c); };
        const auto legacy = [](const QString &c) { return entryOf<frmOldEntry>(c); };
        const auto direct = [](const QString &c) { return entryOf<frmDirect>(c); };
        using K = PatientKind;
        return {
            {"current forms, in-patient (computed, transmitted)", "2400302", current, {{RatesEra::AllCaseRate, K::InPatient}}},
            {"current forms, out-patient (hemodialysis)", "1100204B", current, {{RatesEra::AllCaseRate, K::OutPatient}}},
            {"2009 rates, in-patient", "1006001", caseRate, {{RatesEra::Rates2009, K::InPatient}}},
            {"2009 rates, in-patient, claim form 2 before the computation", "1000601", caseRate, {{RatesEra::Rates2009, K::InPatient}}},
            {"2009 rates, out-patient", "1104001B", caseRate, {{RatesEra::Rates2009, K::OutPatient}}},
            {"before 2009, in-patient, claim form 2 before the computation", "0800512", legacy, {{RatesEra::Pre2009, K::InPatient}}},
            {"before 2009, out-patient", "0800620B", legacy, {{RatesEra::Pre2009, K::OutPatient}}},
            {"direct filer (claim form 2 is his hospital part)", "2400501D", direct, std::nullopt},
        };
    }

    claims::computation::ComputationSiteRules site_;
    reports::LoadedReport loaded_;
};

TEST_P(ComputedChargesFormsTest, OneFigurePerCategoryOnEveryFormAfterEitherWindowsSave)
{
    // A hospital that computes without slashing first: the computation windows save as they open.
    conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
    ASSERT_TRUE(startProgram());
    const testing_support::ProgramReportFolder folder;
    site_ = claims::computation::computationSiteRules(shared::hospital());
    // The clerk's answers: Yes to the doctors' fee questions, the charges question as `charges`
    // says, Yes to the print's save when `printSaves`, the default to the rest. No question waits
    // while a save holds the database.
    QStringList told;
    bool printSaves = false;
    ui::Prompt::Answer charges = ui::Prompt::Answer::No;
    ui::Prompt::setResponder([&](const ui::Prompt::Request &r) {
        told << r.text;
        EXPECT_FALSE(conn().inTransaction()) << r.text.toStdString();
        ui::Prompt::Reply reply;
        reply.answer = r.defaultAnswer;
        reply.text = r.defaultText;
        if (r.text.contains(QStringLiteral("charges of its own")))
            reply.answer = charges;
        else if (r.text.contains(QStringLiteral("alike?")) || (printSaves && r.text.contains(QStringLiteral("before printing"))))
            reply.answer = ui::Prompt::Answer::Yes;
        return reply;
    });
    // The computation window's save: its Save button or, where the window keeps it closed, the
    // print's save.
    const auto saveComputation = [&](ComputationWindow &w) {
        if (w.cmdSave->isEnabled()) {
            w.cmdSave->click();
            return;
        }
        printSaves = true;
        w.setReportShower([](const reports::ReportRequest &) {});
        w.cmdPrint34->click();
        printSaves = false;
    };
    const auto snapshot = [&](const QString &claim) {
        QStringList out;
        for (const char *table : {"tbMedClaim", "tbMedActual"})
            if (const auto h = home(table, claim))
                for (size_t c = 0; c < 4; ++c)
                    out << QStringLiteral("%1 %2/%3/%4").arg(QLatin1String(table), h->actual[c].text(), h->hospital[c].text(), h->patient[c].text());
        return out.join(' ');
    };

    for (const Road &k : roads()) {
        SCOPED_TRACE(k.what);
        const QString claim = QString::fromLatin1(k.claim);
        const bool computedFirst = computed(claim);

        // 1. Claim form 2: the clerk types an actual charge and a hospital claim on row b. A computed
        // claim's row is shut (the 3,643.50 -> 1,234.00 is not taken); another claim's
        // takes them. The save asks nothing about the charges.
        {
            const Entry e = k.entry(claim);
            const QString actual = e.charges->TextMatrix(2, 1), hospital = e.charges->TextMatrix(2, 2);
            type(e.charges, 2, 1, QStringLiteral("5000"));
            type(e.charges, 2, 2, kTyped.plainText());
            if (computedFirst) {
                EXPECT_EQ(e.charges->TextMatrix(2, 1), actual);
                EXPECT_EQ(e.charges->TextMatrix(2, 2), hospital);
            } else {
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(2, 2)), kTyped);
            }
            told.clear();
            e.save();
            EXPECT_FALSE(told.join('|').contains(QStringLiteral("charges of its own"))) << told.join('|').toStdString();
            if (!computedFirst)
                EXPECT_EQ(money("SELECT MedDrugs FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), kTyped) << told.join('|').toStdString();
        }
        everyFormShows(k, computedFirst ? std::optional<Money>(kTyped) : std::nullopt, true);

        // 2. A computed claim's claim form 2 rows as an earlier version stored them apart from the
        // computation (the typed 1,234.00): every form reads the computation's.
        if (computedFirst) {
            conn().execute("UPDATE Medicare..tbMedClaim SET MedDrugs = ?, PatientDrugs = ActualDrugs - ? WHERE IDNum = ?",
                           {kTyped.toVariant(), kTyped.toVariant(), claim});
            everyFormShows(k, kTyped, false);
        }
        if (!k.computation)
            continue;

        // 3. The computation's save, claim form 2 open before it. Claim form 2 entered before the
        // first computation is asked about, naming the category and both amounts: No stores
        // nothing, Yes both homes alike. The claim form 2 shown before does not write its figures
        // back: its save is refused, naming the change.
        const Entry stale = k.entry(claim);
        const QString shown = snapshot(claim);
        {
            const QString before = snapshot(claim);
            {
                auto w = computationOf(k);
                told.clear();
                charges = ui::Prompt::Answer::No;
                saveComputation(*w);
            }
            const QString said = told.filter(QStringLiteral("charges of its own")).join('|');
            if (!computedFirst) {
                EXPECT_EQ(snapshot(claim), before) << "No stores nothing";
                auto w = computationOf(k);
                told.clear();
                charges = ui::Prompt::Answer::Yes;
                saveComputation(*w);
                ASSERT_TRUE(computed(claim)) << told.join('|').toStdString();
                // the question named the category and both amounts: claim form 2's and the one stored now
                const Money drugs = money("SELECT MedDrug FROM Medicare..tbMedActual WHERE IDNum = ?", claim);
                EXPECT_TRUE(said.contains(QStringLiteral("drugs and medicines: hospital claim %1 of 5,000.00").arg(printed(kTyped)))
                            && said.contains(QStringLiteral("PhilHealth %1 of").arg(printed(drugs))))
                    << said.toStdString();
                EXPECT_EQ(money("SELECT MedDrugs FROM Medicare..tbMedClaim WHERE IDNum = ?", claim), drugs);
            } else {
                EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            }
        }
        if (snapshot(claim) != shown) {
            told.clear();
            stale.save();
            EXPECT_TRUE(told.join('|').contains(stale_save::kShownElsewhere)) << told.join('|').toStdString();
        }
        everyFormShows(k, kTyped, true);

        // 4. Transmitted, then paid: claim form 2's save and the computation's Part 3 and 4 (asked
        // first, No storing nothing) leave one figure per category on every form.
        for (const bool paid : {false, true}) {
            SCOPED_TRACE(paid ? "paid" : "transmitted");
            if (!paid && !filed(claim))
                transmit(claim);
            if (paid)
                pay(claim);
            {
                const Entry e = k.entry(claim);
                type(e.charges, 1, 2, kTyped.plainText());
                told.clear();
                e.save();
                EXPECT_FALSE(told.join('|').contains(QStringLiteral("charges of its own"))) << told.join('|').toStdString();
            }
            {
                const QString before = snapshot(claim);
                auto w = computationOf(k);
                told.clear();
                const QStringList onPart34 = part34(*w);
                EXPECT_TRUE(told.join('|').contains(QStringLiteral("already"))) << told.join('|').toStdString();
                EXPECT_EQ(snapshot(claim), before) << "a print stores nothing on a transmitted or paid claim";
                const Charges x = expected(claim);
                ASSERT_FALSE(onPart34.isEmpty());
                for (size_t c = 0; c < 4; ++c)
                    if (!x.hospital[c].isZero())
                        EXPECT_TRUE(prints(onPart34, x.hospital[c])) << "Part 3 and 4, category " << c << ": " << onPart34.join('|').toStdString();
            }
            everyFormShows(k, kTyped, true);
        }
    }
    ui::Prompt::setResponder({});
}

INSTANTIATE_DB_TEST(ComputedChargesFormsTest);

} // namespace
