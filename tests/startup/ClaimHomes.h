#pragma once
// The amounts a claim keeps in two homes, on the sample database (SQLite and PostgreSQL): the
// hospital claim by category on claim form 2's rows a to d and in the computation, and each
// doctor's actual, PhilHealth and patient fee on claim form 2's lines and in the computation's fee
// rows; with them row e (what was bought or done outside, claim form 2's own: a line of the charges
// on the older forms, with no PhilHealth part under a case rate; on the all-case-rate forms the
// purchases made outside, in no total of the charges) and the case rates with their codes and
// figures (the computation's). The
// fixture of the tests that drive them through the windows of every era and patient kind (the
// roads), and the one set of readers of every form that shows them: claim form 2 (stored, on
// screen and printed), Part 3 and 4, Part 4 and 5, the claim file (hospital and professional fees,
// purchases, grand total, case rates), HospitalPart and ActualCharges, the account status (54), the
// paid and unpaid monitoring (82), the payment window's claim, its "Total Hospital Claim" and its
// "<<<" (paid in full, no balance left), the batch payment window, the underpayment letter, the
// payment list, the doctors' payment dialog and the doctors' receivable report.
#include "SampleFixture.h"
#include "StaleSaveCases.h"

#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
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
#include "payments/BatchPaymentLogic.h"
#include "payments/PaymentEntryLogic.h"
#include "payments/PaymentSiteRules.h"
#include "payments/ReasonLogic.h"
#include "platform/report/Report.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/ui/EntryGrid.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ReportLoad.h"
#include "shared/Eras.h"
#include "shared/HospitalSettings.h"
#include "shared/Numbers.h"
#include "shared/lookups/Lookups.h"
#include "shared/Receivables.h"
#include "shared/lookups/ChargeLookups.h"
#include "support/PrintedFigures.h"
#include "support/ProgramReportFolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

namespace claim_homes {

using claims::computation::ComputationWindow;
using claims::computation::PatientKind;
using claims::entry::PatInfo;
using shared::Money;
using shared::RatesEra;
using namespace shared::money_literals;

// Claim form 2's entry screen of the claim's forms, opened on the claim: its charges grid, and its
// last name typed over and saved.
struct Entry {
    std::shared_ptr<QWidget> window;
    ui::EntryGrid *charges = nullptr;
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
    return {w, w->geCharges, [w, last](const QString &name) {
                stale_save::typeOver(last, name);
                w->cmdSave->click();
            }};
}

class ClaimHomesTest;

// A claim of one era's windows and patient kind, and the doctor its fee roads edit.
struct Road {
    const char *what;
    const char *claim;
    std::function<Entry(const QString &)> entry; // claim form 2's entry screen of the claim
    // The claim's computation window; none for a direct filer, never computed.
    std::optional<std::pair<RatesEra, PatientKind>> computation;
    const char *doctor = "";
    Money computed = {}, entered = {}; // a fee typed in the computation, and on claim form 2
    // The current forms' grid takes a fee as its share of the case rates (PhilHealth is their sum).
    int column = claims::computation::fees::ColPhilHealth;
    // What the clerk does first on the road's claim (a case rate set up and picked again), before
    // its states; none for the sample as written.
    std::function<void(ClaimHomesTest &, const Road &)> prepare = {};
    RatesEra era() const { return computation->first; }
    PatientKind kind() const { return computation->second; }
};

// The roads: a claim of each era's windows and patient kind with a doctor, and a direct filer.
inline std::vector<Road> roads()
{
    const auto current = [](const QString &c) { return entryOf<frmEntryACR>(c); };
    const auto caseRate = [](const QString &c) { return entryOf<frmEntry>(c); };
    const auto legacy = [](const QString &c) { return entryOf<frmOldEntry>(c); };
    const auto direct = [](const QString &c) { return entryOf<frmDirect>(c); };
    using K = PatientKind;
    using claims::computation::fees::ColFirstCase;
    return {
        // computed, transmitted
        {"current forms, in-patient", "2400302", current, {{RatesEra::AllCaseRate, K::InPatient}}, "D001", 4212.50_php, 4100.25_php, ColFirstCase},
        {"current forms, out-patient (hemodialysis)", "1100204B", current, {{RatesEra::AllCaseRate, K::OutPatient}}, "D009", 302.50_php, 277.11_php,
         ColFirstCase},
        // paid, the cardiologist's fee too
        {"2009 rates, in-patient (the cardiologist)", "1006001", caseRate, {{RatesEra::Rates2009, K::InPatient}}, "D006", 912.50_php, 877.11_php},
        // claim form 2 entered before the computation, which has the doctor as the cardiologist
        // and claim form 2 as the physician
        {"2009 rates, in-patient, claim form 2 before the computation (another role there)", "1000601", caseRate, {{RatesEra::Rates2009, K::InPatient}},
         "D006", 1212.50_php, 1111.11_php},
        // the claim's only doctor
        {"2009 rates, out-patient", "1104001B", caseRate, {{RatesEra::Rates2009, K::OutPatient}}, "D009", 312.50_php, 277.11_php},
        {"before 2009, in-patient, claim form 2 before the computation", "0800512", legacy, {{RatesEra::Pre2009, K::InPatient}}, "D002", 712.50_php,
         613.37_php},
        // a doctor only in the computation: claim form 2 lists nobody yet
        {"before 2009, out-patient", "0800620B", legacy, {{RatesEra::Pre2009, K::OutPatient}}, "D004", 712.50_php, 613.37_php},
        {"direct filer (claim form 2 is his hospital part)", "2400501D", direct, std::nullopt},
    };
}
// The roads with a computation window (every road but the direct filer's).
inline std::vector<Road> feeRoads()
{
    std::vector<Road> out;
    for (const Road &k : roads())
        if (k.computation)
            out.push_back(k);
    return out;
}

// Four categories (room and board, drugs and medicines, X-ray/laboratory/others, operating room)
// of the three columns, and row e's (claim form 2's own on every claim).
struct Charges {
    std::array<Money, 4> actual, hospital, patient;
    Money outside, outsideActual, outsidePatient;
    Money outsideExaminations; // the part of row e's actual charge that is examinations
    // Row e counts in the charges (the older forms, a direct filer's); false: the purchases made
    // outside, in no total (the all-case-rate forms).
    bool outsideInCharges = true;
    Money hospitalTotal() const { return hospital[0] + hospital[1] + hospital[2] + hospital[3]; }
    Money actualTotal() const { return actual[0] + actual[1] + actual[2] + actual[3]; }
    Money patientTotal() const { return patient[0] + patient[1] + patient[2] + patient[3]; }
    // The three totals of the hospital's charges, row e in them where it counts.
    Money hospitalWithRowE() const { return hospitalTotal() + (outsideInCharges ? outside : Money()); }
    Money actualWithRowE() const { return actualTotal() + (outsideInCharges ? outsideActual : Money()); }
    Money patientWithRowE() const { return patientTotal() + (outsideInCharges ? outsidePatient : Money()); }
    // What the claim file sends as the purchases made outside: drugs and examinations, none where
    // row e counts in the charges.
    Money purchasedDrugs() const { return outsideInCharges ? Money() : outsideActual - outsideExaminations; }
    Money purchasedExaminations() const { return outsideInCharges ? Money() : outsideExaminations; }
};

// A claim's state: as the sample or the tests' own transmittal and payment screens leave it.
// Paid: PhilHealth's payment of the hospital's part is recorded; FeePaid: the road's doctor's fee too.
enum class Filed { No, Transmitted, Paid, FeePaid };
inline const char *stateName(Filed s)
{
    switch (s) {
    case Filed::No:
        return "not transmitted";
    case Filed::Transmitted:
        return "transmitted";
    case Filed::Paid:
        return "paid";
    case Filed::FeePaid:
        return "paid, the doctor's fee too";
    }
    return "";
}

// What a reading of every form expects beside the one value per amount.
struct Reading {
    std::optional<Money> typedCharge; // a hospital claim typed on a computed claim's claim form 2, which no form shows
    bool chargesStored = true;        // claim form 2's stored rows a to d are the computation's (false: as an earlier version stored them)
    bool part34 = true;               // Part 3 and 4 read too (through the computation window's print)
    bool withinCaseRate = false;      // a case-rate claim claims no more than its case rates on any form
};

inline const QString kReceipt = QStringLiteral("OR-HOMES-1");

class ClaimHomesTest : public testing_support::SampleTest {
public: // the drivers of the table of values a claim keeps twice call these too (ClaimValuesDrivers.h)
    bool sharedDatabase() const override { return true; }
    void TearDown() override
    {
        ui::Prompt::setResponder({});
        claims::printing::resetForm2PrintSeams();
        folder_.reset();
        SampleTest::TearDown();
    }

    // The program started on the sample of a hospital that computes without slashing first (the
    // computation windows save as they open), the report files where its windows find them, and
    // the clerk's answers: the fee questions as `feeAnswer` (Yes), the question about a filed
    // claim's money as `filedAnswer` (Yes), Yes to Remove Doctor and (with `printSaves`) to the
    // print's save, the charges question as `chargesAnswer` (No), the default to the rest. Every text told is kept in `told`; no question waits while a save holds the
    // database (on SQLite every other workstation's save would wait too).
    void startOnSample()
    {
        conn().execute("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0");
        ASSERT_TRUE(startProgram());
        folder_.emplace();
        site_ = claims::computation::computationSiteRules(shared::hospital());
        ui::Prompt::setResponder([this](const ui::Prompt::Request &r) {
            told << r.text;
            EXPECT_FALSE(conn().inTransaction()) << r.text.toStdString();
            ui::Prompt::Reply reply;
            reply.answer = r.defaultAnswer;
            reply.text = r.defaultText;
            if (r.text.contains(QStringLiteral("charges of its own")))
                reply.answer = chargesAnswer;
            else if (r.text.contains(QStringLiteral("alike?")))
                reply.answer = feeAnswer;
            else if (r.text.contains(QStringLiteral("has no role in the doctors' grid")))
                reply.answer = noRoleAnswer;
            else if (r.text.contains(QStringLiteral("This save changes the money it was filed with")))
                reply.answer = filedAnswer;
            else if ((printSaves && r.text.contains(QStringLiteral("before printing")))
                     || r.text.startsWith(QStringLiteral("Do you want to remove this Doctor?")))
                reply.answer = ui::Prompt::Answer::Yes;
            return reply;
        });
    }
    QString said() const { return told.join('|'); }

    // --- the clerk's keys ---------------------------------------------------------------------

    // A grid cell: its tab in front, scrolled to, a click, the text, Enter. (A shut cell opens no
    // editor and leaves the keys to the grid.)
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        for (QWidget *page = g; page && page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        ASSERT_TRUE(g->isVisible());
        const QModelIndex at = g->model()->index(g->modelRow(row), col);
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
        QTest::keyClicks(g, text.left(1));
        const auto focused = [g] { return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(g); };
        QTest::keyClicks(focused(), text.mid(1));
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    // A box: its tab in front, the text typed over what it shows, Tab to move on.
    static void typeBox(QLineEdit *box, const QString &text)
    {
        for (QWidget *page = box; page && page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        stale_save::typeOver(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The doctor's row of the computation window's doctors grid; a new row with his code when it
    // has none.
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
    // Claim form 2's doctors grid the clerk edits on the entry screen (the one-row-per-doctor grid,
    // or the fixed-row grid where it stands alone), its tab in front; the doctor's row on it (-1:
    // none).
    static ui::EntryGrid *entryGrid(const Entry &entry)
    {
        auto *grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctorsNew"));
        if (!grid || grid->isHidden())
            grid = entry.window->findChild<ui::EntryGrid *>(QStringLiteral("geDoctors"));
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
    // Claim form 2 saved as the clerk saves it, nothing else typed: the last name typed over as it is.
    void saveEntry(const Entry &e, const QString &claim) { e.saveLastName(stale_save::scalar(conn(), "SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim})); }
    // The doctor cleared from claim form 2 as the era's grid clears him: Remove Doctor on the
    // one-row-per-doctor grid (at once), the code emptied on the fixed-row grid and saved. His row.
    int clearDoctor(const Road &k, const QString &doctor)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const Entry entry = k.entry(claim);
        ui::EntryGrid *grid = entryGrid(entry);
        const int row = entryRow(grid, doctor);
        if (row < 0)
            return row;
        const QModelIndex code = grid->model()->index(grid->modelRow(row), 1);
        grid->scrollTo(code);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(code).center());
        if (grid->objectName() == QLatin1String("geDoctorsNew")) {
            entry.window->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
        } else {
            QTest::keyClick(grid, Qt::Key_Delete);
            QTest::keyClick(grid, Qt::Key_Return);
            saveEntry(entry, claim);
        }
        return row;
    }

    // --- a doctor put on the claim ------------------------------------------------------------

    // A PhilHealth fee for another doctor of the claim: `wanted`, within what its case rates'
    // professional fee leaves of the computation's fees (0.00 when it leaves nothing).
    Money feeWithinCaseRates(const QString &claim, Money wanted)
    {
        const std::optional<Money> bound = suite::fee_homes::caseRatesFee(conn(), claim);
        return bound ? std::max(Money(), std::min(wanted, *bound - feesInComputation(claim))) : wanted;
    }
    // The doctor typed on a new row of the computation's doctors grid, his actual fee 500.00 above
    // the PhilHealth fee (a row without a role, saved so), and the window saved.
    void doctorInComputation(const Road &k, const QString &doctor, Money fee)
    {
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const int row = doctorRow(*w, doctor);
        type(g, row, claims::computation::fees::ColActual, (fee + 500.00_php).plainText());
        type(g, row, k.column, fee.plainText());
        told.clear();
        noRoleAnswer = ui::Prompt::Answer::Yes;
        saveComputation(*w);
        noRoleAnswer = ui::Prompt::Answer::No;
    }
    // The doctor put on a free line of claim form 2 as the clerk puts him (a new row of the
    // one-row-per-doctor grid, Add Doctor, as a physician; the first free physician row of the
    // fixed-row grid), his actual and PhilHealth fee typed, and claim form 2 saved.
    void doctorOnClaimForm(const Road &k, const QString &doctor, Money actual, Money fee)
    {
        const QString claim = QString::fromLatin1(k.claim);
        const Entry entry = k.entry(claim);
        ui::EntryGrid *grid = entryGrid(entry);
        ASSERT_TRUE(grid);
        int row = -1;
        if (grid->objectName() == QLatin1String("geDoctorsNew")) {
            row = grid->Rows() - 1;
            if (!grid->TextMatrix(row, 1).trimmed().isEmpty()) {
                entry.window->findChild<QPushButton *>(QStringLiteral("cmdAddDoc"))->click();
                row = grid->Rows() - 1;
            }
            type(grid, row, 1, doctor);
            if (grid->TextMatrix(row, 0).trimmed().isEmpty()) {
                grid->setRow(row);
                entry.window->findChild<QAction *>(QStringLiteral("mnuPhysician"))->trigger();
            }
        } else {
            for (int r = 1; r < grid->Rows() && row < 0; ++r)
                if (grid->TextMatrix(r, 1).trimmed().isEmpty() && grid->TextMatrix(r, 0).startsWith(QLatin1String("Physician")))
                    row = r;
            ASSERT_GT(row, 0) << "a free physician row";
            type(grid, row, 1, doctor);
        }
        type(grid, row, 3, actual.plainText());
        type(grid, row, 4, fee.plainText());
        told.clear();
        saveEntry(entry, claim);
    }
    // His row's code emptied in the computation's grid (Delete, Enter), and the window saved.
    void doctorOutOfComputation(const Road &k, const QString &doctor)
    {
        auto w = computation(k);
        ui::EntryGrid *g = w->fraDoctors->geDoctor;
        const QModelIndex code = g->model()->index(g->modelRow(doctorRow(*w, doctor)), claims::computation::fees::ColCode);
        g->scrollTo(code);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(code).center());
        QTest::keyClick(g, Qt::Key_Delete);
        QTest::keyClick(g, Qt::Key_Return);
        told.clear();
        saveComputation(*w);
    }
    // The doctor master's accreditation number of a doctor.
    QString accreditationOf(const QString &doctor)
    {
        return stale_save::scalar(conn(), "SELECT PhilHealthNum FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)", {doctor});
    }
    // The accreditation claim form 2 prints for the doctor where his line is the first physician's
    // (the line every era's form prints with its accreditation): the number when printed, else
    // empty; none for another line.
    std::optional<QString> printedAccreditation(const QString &claim, const QString &doctor)
    {
        if (conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ? AND UPPER(TRIM(DocType)) = 'P'", {claim, doctor}).toInt() == 0)
            return std::nullopt;
        const QString accreditation = accreditationOf(doctor);
        const QStringList printed = claimForm2Printed(claim);
        return printed.join('|').contains(accreditation) ? accreditation : QString();
    }
    // The accreditation the claim file sends for the doctor (by his last name on its professionals,
    // which are claim form 2's lines); none before the claim is transmitted or where claim form 2
    // does not list him.
    std::optional<QString> fileAccreditation(const QString &claim, const QString &doctor)
    {
        if (linesOf("tbMedDoctors", "DocCode", claim, doctor) == 0)
            return std::nullopt;
        const std::optional<QVector<claimfile_test::Element>> file = claimFile(claim);
        if (!file)
            return std::nullopt;
        const QString last = stale_save::scalar(conn(), "SELECT LastName FROM Build_File..tbcoDoctor WHERE DoctorID = DoctorFileCode(?)", {doctor});
        bool ours = false;
        for (const auto &e : *file) {
            if (e.path.endsWith(QLatin1String("/CLAIM")))
                ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
            else if (ours && e.path.endsWith(QLatin1String("/PROFESSIONALS")) && e.attr(QStringLiteral("pDoctorLastName")) == last)
                return e.attr(QStringLiteral("pDoctorAccreCode"));
        }
        return QString();
    }

    // --- the base tables ----------------------------------------------------------------------

    Money money(const QString &sql, const QString &claim) { return Money::fromVariant(conn().scalar(sql, {claim})); }
    Money money(const char *sql, const QString &claim) { return money(QString::fromLatin1(sql), claim); }
    // A sum of a column of the doctor's claim form 2 lines.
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
    int doctorsIn(const char *table, const QString &claim)
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim}).toInt();
    }
    // The doctors claim form 2 lists, in its order.
    QStringList doctorsOnClaimForm(const QString &claim)
    {
        QStringList out;
        for (const QVariantList &r : conn().open("SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum, DocType", {claim}).rows())
            if (!out.contains(db::valueText(r[0]).trimmed()))
                out << db::valueText(r[0]).trimmed();
        return out;
    }
    // Both homes of the claim's fees.
    QString homes(const QString &claim)
    {
        QStringList out;
        for (const char *sql : {"SELECT DocCode, DocType, actualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode, DocType",
                                "SELECT DoctorID, DocType, ActualPF, MedicarePF, 0 FROM Medicare..tbMedActualDoctor WHERE IDNum = ? ORDER BY DoctorID, DocType"}) {
            for (const QVariantList &r : conn().open(QString::fromLatin1(sql), {claim}).rows())
                out << QStringLiteral("%1/%2 %3 %4 %5").arg(db::valueText(r[0]).trimmed(), db::valueText(r[1]).trimmed(), Money::fromVariant(r[2]).text(),
                                                          Money::fromVariant(r[3]).text(), Money::fromVariant(r[4]).text());
            out << QStringLiteral("|");
        }
        return out.join(QLatin1Char(' '));
    }
    // Both homes of the claim's charges.
    QString charges(const QString &claim)
    {
        QStringList out;
        for (const char *table : {"tbMedClaim", "tbMedActual"})
            if (const auto h = home(table, claim))
                for (size_t c = 0; c < 4; ++c)
                    out << QStringLiteral("%1 %2/%3/%4").arg(QLatin1String(table), h->actual[c].text(), h->hospital[c].text(), h->patient[c].text());
        return out.join(' ');
    }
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
    // The claim's fees have a computation to follow (a direct filer's have none).
    bool feesComputed(const QString &claim) { return !claim.endsWith(QLatin1Char('D')) && (doctorsIn("tbMedActualDoctor", claim) > 0 || doctorsIn("tbMedActual", claim) > 0); }
    // PhilHealth's payment of the doctor's fee and its receipt, as his claim form 2 lines record them.
    Money paidTo(const QString &claim, const QString &doctor) { return stored("Payment", claim, doctor); }
    QString receiptOf(const QString &claim, const QString &doctor)
    {
        return stale_save::scalar(conn(), "SELECT MAX(ornumber) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor});
    }
    // The save lowered the doctor's paid fee under its payment: refused before anything is asked,
    // naming him, the payment and its receipt; nothing stored (`before`: both homes before it).
    void refusedUnderPayment(const QString &claim, const QString &doctor, const QString &before)
    {
        EXPECT_TRUE(said().contains(doctor) && said().contains(printed(paidTo(claim, doctor))) && said().contains(receiptOf(claim, doctor))
                    && said().contains(QStringLiteral("cannot be lowered")))
            << said().toStdString();
        EXPECT_FALSE(said().contains(QStringLiteral("alike?"))) << said().toStdString();
        EXPECT_EQ(homes(claim), before) << "nothing stored";
    }
    // The PhilHealth fees of the claim's doctors in the computation, and of the others than one.
    Money feesInComputation(const QString &claim, const QString &except = QStringLiteral(" "))
    {
        return Money::fromVariant(conn().scalar("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID <> ?",
                                                {claim, except}));
    }
    bool paidFee(const QString &claim, const QString &doctor)
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ? AND COALESCE(Payment, 0) <> 0", {claim, doctor}).toInt() > 0;
    }
    Filed filedState(const QString &claim, const QString &doctor)
    {
        if (!doctor.isEmpty() && paidFee(claim, doctor))
            return Filed::FeePaid;
        if (conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ?", {claim}).toInt() > 0)
            return Filed::Paid;
        return stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty() ? Filed::No
                                                                                                                                          : Filed::Transmitted;
    }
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
        if (!computation) {
            out.outside = rs.money(QStringLiteral("MedOutside"));
            out.outsideActual = rs.money(QStringLiteral("ActualOutside"));
            out.outsidePatient = rs.money(QStringLiteral("PatientOutside"));
            out.outsideExaminations = rs.money(QStringLiteral("LabOutside"));
        }
        return out;
    }
    // The claim's computation holds a case rate (its first package neither none nor "1"); a
    // direct filer is never computed.
    bool caseRateClaim(const QString &claim)
    {
        return !claim.endsWith(QLatin1Char('D'))
               && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ? AND COALESCE(TRIM(PackageID), '') NOT IN ('', '1')", {claim})
                          .toInt()
                      > 0;
    }
    // The case rates whole, as the computation stored them with the package it chose (its figures,
    // else the packages' amounts by their multipliers); none without a case rate.
    std::optional<Money> caseRatesTotal(const QString &claim)
    {
        if (!caseRateClaim(claim))
            return std::nullopt;
        const db::Recordset rs = conn().open("SELECT COALESCE(a.FirstCaseRate, 0) + COALESCE(a.FirstPF, 0) AS StoredFirst, "
                                             "COALESCE(a.SecondCaseRate, 0) + COALESCE(a.SecondPF, 0) AS StoredSecond, "
                                             "COALESCE(f.Amount, 0) * COALESCE(NULLIF(a.FirstMultiplier, 0), 1) AS PackageFirst "
                                             "FROM Medicare..tbMedActual a LEFT JOIN Medicare..tbMedPackage f ON f.PackageID = a.PackageID WHERE a.IDNum = ?",
                                             {claim});
        const Money stored = rs.money("StoredFirst") + rs.money("StoredSecond");
        return stored.isZero() ? rs.money("PackageFirst") : stored;
    }
    // Whether the claim's row e counts in its charges, by its forms as the routers choose its entry
    // screen: the all-case-rate forms keep it apart (the purchases made outside); the older forms
    // and a direct filer's count it.
    bool rowEInCharges(const QString &claim)
    {
        if (claim.endsWith(QLatin1Char('D')))
            return true;
        const QDate admitted = shared::parseDate(shared::GetAdmissionDate(claim));
        const shared::HospitalSettings &s = shared::hospital();
        return shared::formsEra(admitted, s.FormsImplementationDate.date(), s.ACRFormsImplementationDate.date()) != shared::FormsEra::Current;
    }
    // The one figure of each category every form must show: a computed claim's computation's,
    // else claim form 2's; row e is claim form 2's.
    Charges expected(const QString &claim)
    {
        const std::optional<Charges> form2 = home("tbMedClaim", claim);
        Charges out = computed(claim) ? *home("tbMedActual", claim) : form2.value_or(Charges{});
        out.outside = form2 ? form2->outside : Money();
        out.outsideActual = form2 ? form2->outsideActual : Money();
        out.outsidePatient = form2 ? form2->outsidePatient : Money();
        out.outsideExaminations = form2 ? form2->outsideExaminations : Money();
        out.outsideInCharges = rowEInCharges(claim);
        // under a case rate, or as the purchases made outside, row e carries no PhilHealth part: the
        // patient's is all of it
        if (caseRateClaim(claim) || !out.outsideInCharges) {
            out.outside = Money();
            out.outsidePatient = out.outsideActual;
        }
        return out;
    }

    // --- the windows, the transmittal and the payments ------------------------------------------

    std::unique_ptr<ComputationWindow> computation(const Road &k)
    {
        auto w = std::make_unique<ComputationWindow>(claims::computation::computationProfile(k.era(), k.kind()), site_);
        w->setIdNum(QString::fromLatin1(k.claim));
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // The window's save: its Save button, or where the window keeps it closed (the current forms
    // save a claim through Part 3 and 4), the print's save, asked for.
    void saveComputation(ComputationWindow &w)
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
    // Part 3 and 4 as the computation window prints it (a transmitted or paid claim's as stored,
    // the print's save declined; another claim's after the print's save); its texts.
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
        return printedTexts(*page.report);
    }
    // The claim transmitted as the transmittal's Generate records it: the filing, its number.
    void transmit(const QString &claim)
    {
        const QString day = conn().serverToday().toString(QStringLiteral("MM/dd/yyyy"));
        conn().transaction([&] {
            conn().call(QStringLiteral("Medic_UpdateTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1, QStringLiteral("O")});
            conn().execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"), {QStringLiteral("HOMES-0001"), claim});
            conn().call(QStringLiteral("Medic_InsertTransmittal"), {claim, QStringLiteral("CLERK01"), day, false, 1});
        });
    }
    // PhilHealth's payment of the hospital's part under the receipt, as the payment window's store
    // records it.
    void payHospital(const QString &claim)
    {
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        conn().transaction([&] {
            payments::PaymentStore(conn(), rules).insertPayment({claim, 1000.00_php, kReceipt, Money(), conn().serverNow(), QStringLiteral("CLERK01")});
        });
    }
    // The doctor's fee paid under the receipt, as the doctors' payment dialog records it.
    void payDoctor(const QString &claim, const QString &doctor)
    {
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        const Money fee = stored("MedicarePF", claim, doctor);
        ASSERT_TRUE(payments::AdditionalOps().SavePaymentDoctor(
            {claim, kReceipt, doctor, fee, conn().serverNow().date(), Money(), fee, Money(), fee, 0, QStringLiteral("CLERK01")}, rules));
    }
    // The doctor's fee payment taken back, as the doctors' payment dialog stores a payment cleared
    // (the clerk's road before a paid fee may be lowered).
    void takePaymentBack(const QString &claim, const QString &doctor)
    {
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        ASSERT_TRUE(payments::AdditionalOps().SavePaymentDoctor(
            {claim, QString(), doctor, Money(), conn().serverNow().date(), Money(), Money(), Money(), Money(), 0, QStringLiteral("CLERK01")}, rules));
    }
    // The claim brought to the state by the tests' own transmittal and payment screens.
    void reach(const Road &k, Filed state)
    {
        const QString claim = QString::fromLatin1(k.claim), doctor = QString::fromLatin1(k.doctor);
        if (state >= Filed::Transmitted && stale_save::scalar(conn(), "SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).isEmpty())
            transmit(claim);
        if (state >= Filed::Paid && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND ORNumber = ?", {claim, kReceipt}).toInt() == 0)
            payHospital(claim);
        if (state == Filed::FeePaid && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ? AND ornumber = ?", {claim, doctor, kReceipt}).toInt() == 0)
            payDoctor(claim, doctor);
    }

    // --- what the forms print -----------------------------------------------------------------

    static QStringList texts(const report::Document &doc)
    {
        QStringList out;
        for (const auto &ops : doc.pages)
            for (const report::DrawOp &op : ops)
                if (op.kind == report::DrawOp::Kind::Text)
                    out << op.text.simplified();
        return out;
    }
    // A printed report's texts, each amount printed below 0.00 also told apart, "NEGATIVE" before it.
    static QStringList printedTexts(report::Report &r)
    {
        QStringList out = texts(r.document());
        for (const QString &n : negativeAmounts(r.document()))
            out << QStringLiteral("NEGATIVE ") + n;
        return out;
    }
    static QString printed(Money m) { return m.format(u"#,##0.00"); }
    static double pesos(Money m) { return double(m.centavos()) / 100.0; }
    // How often a page's texts print the amount (alone, or after a caption: "Fee 4,100.25").
    static int timesPrinted(const QStringList &texts, Money m)
    {
        return int(std::count_if(texts.cbegin(), texts.cend(), [&](const QString &t) { return t == printed(m) || t.endsWith(QLatin1Char(' ') + printed(m)); }));
    }
    static bool prints(const QStringList &texts, Money m) { return timesPrinted(texts, m) > 0; }
    // The amounts a page prints below 0.00.
    static QStringList negativeAmounts(const report::Document &doc)
    {
        static const QRegularExpression negative(QStringLiteral("^(-[\\d,]*\\d\\.\\d\\d|\\([\\d,]*\\d\\.\\d\\d\\))$"));
        return texts(doc).filter(negative);
    }
    // Claim form 2 as printed, each sheet of it (more doctors of a role than one sheet holds, on
    // the older forms: each sheet as its button prints it); the amounts printed below 0.00 are
    // told apart, "NEGATIVE" before them.
    QStringList claimForm2Printed(const QString &claim)
    {
        QStringList out;
        for (const auto &sheet : claimForm2Sheets(claim))
            out << printedTexts(*sheet);
        return out;
    }
    // The sheets of claim form 2 as printed, each with the values its print gave it.
    QVector<std::shared_ptr<report::Report>> claimForm2Sheets(const QString &claim)
    {
        QVector<std::shared_ptr<report::Report>> sheets;
        claims::printing::Form2PrintSeams &seams = claims::printing::form2PrintSeams();
        seams.showSheet = [&](const std::shared_ptr<report::Report> &r, const QString &, int) {
            sheets << r;
            return true;
        };
        seams.showReport = [](const reports::ReportRequest &) {};
        seams.part34OnEntry = [](const QString &) {};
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
        return sheets;
    }
    // Part 4 and 5 as the main window's command asks for it.
    QStringList part45(const QString &claim)
    {
        reports::ReportRequest r;
        r.WhatReport = 37;
        r.MedicType = QStringLiteral("5");
        r.IdNum = claim;
        reports::LoadedReport page = reports::openRequestedReport(r, conn());
        if (!page.report)
            return {};
        reports::pointTablesAtDatabase(page);
        return printedTexts(*page.report);
    }
    // A report of the catalogue over one day.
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
    // The claim file of the claim's transmittal, parsed; none while it is not transmitted.
    std::optional<QVector<claimfile_test::Element>> claimFile(const QString &claim)
    {
        const QString transmittal = stale_save::scalar(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
        if (transmittal.isEmpty())
            return std::nullopt;
        QTemporaryDir out;
        EXPECT_TRUE(out.isValid());
        const auto outcome = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        if (!outcome.ok)
            return QVector<claimfile_test::Element>();
        return claimfile_test::parseClaimFile(outcome.path);
    }

    // --- the one reader -----------------------------------------------------------------------

    // Every form that shows the claim's charges and its doctors' fees, read: each shows one figure
    // per category (a computed claim's computation's) and one fee, actual fee and patient's share
    // per doctor (both homes alike).
    void everyFormShowsOneValue(const Road &k, const Reading &reading = {})
    {
        const QString claim = QString::fromLatin1(k.claim);
        SCOPED_TRACE("every form of " + claim.toStdString());
        const bool follows = computed(claim);
        const bool fees = feesComputed(claim);
        const Charges x = expected(claim);

        // both stored homes: claim form 2's rows a to d are the computation's (a claim form 2 saved
        // without charges keeps none) ...
        if (const std::optional<Charges> form2 = home("tbMedClaim", claim); follows && reading.chargesStored && form2) {
            EXPECT_EQ(form2->actual, x.actual) << "claim form 2's stored rows";
            EXPECT_EQ(form2->hospital, x.hospital) << "claim form 2's stored rows";
            EXPECT_EQ(form2->patient, x.patient) << "claim form 2's stored rows";
        }
        // ... and each doctor has one fee, actual fee and patient's share on claim form 2's lines
        // (which add up) and in the computation's rows
        const db::Recordset lines = conn().open("SELECT DocCode, actualPF, MedicarePF, PatientPF, DoctorActualPF(actualPF, MedicarePF, PatientPF) AS Actual, "
                                                "DoctorPatientPF(actualPF, MedicarePF, PatientPF) AS Patient FROM Medicare..tbMedDoctors WHERE IDNum = ?",
                                                {claim});
        for (const QVariantList &r : lines.rows()) {
            const std::string who = db::valueText(r[0]).trimmed().toStdString();
            const Money actual = Money::fromVariant(r[1]), fee = Money::fromVariant(r[2]), patient = Money::fromVariant(r[3]);
            if (actual.isPositive())
                EXPECT_EQ(fee + patient, actual) << "claim form 2's line of " << who;
            EXPECT_LE(fee, Money::fromVariant(r[4])) << who;
            EXPECT_FALSE(Money::fromVariant(r[5]).isNegative()) << who;
        }
        struct Fee {
            Money actual, philHealth;
        };
        QMap<QString, Fee> onClaimForm, inComputation;
        for (const QVariantList &r : conn().open("SELECT COALESCE(DoctorFileCode(DocCode), TRIM(DocCode)), SUM(DoctorActualPF(actualPF, MedicarePF, PatientPF)), "
                                                 "SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND COALESCE(TRIM(DocCode), '') <> '' "
                                                 "GROUP BY COALESCE(DoctorFileCode(DocCode), TRIM(DocCode))",
                                                 {claim})
                                         .rows())
            onClaimForm[db::valueText(r[0]).trimmed()] = {Money::fromVariant(r[1]), Money::fromVariant(r[2])};
        for (const QVariantList &r : conn().open("SELECT COALESCE(DoctorFileCode(DoctorID), TRIM(DoctorID)), SUM(DoctorActualPF(ActualPF, MedicarePF, 0)), "
                                                 "SUM(MedicarePF) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND COALESCE(TRIM(DoctorID), '') <> '' "
                                                 "GROUP BY COALESCE(DoctorFileCode(DoctorID), TRIM(DoctorID))",
                                                 {claim})
                                         .rows())
            inComputation[db::valueText(r[0]).trimmed()] = {Money::fromVariant(r[1]), Money::fromVariant(r[2])};
        if (fees) {
            EXPECT_EQ(onClaimForm.keys(), inComputation.keys()) << "the doctors on claim form 2 and in the computation";
            for (auto d = onClaimForm.cbegin(); d != onClaimForm.cend(); ++d) {
                EXPECT_EQ(d->philHealth, inComputation.value(d.key()).philHealth) << "the PhilHealth fee of " << d.key().toStdString();
                EXPECT_EQ(d->actual, inComputation.value(d.key()).actual) << "the actual fee of " << d.key().toStdString();
            }
        }
        // the current forms' computation grid: where the computation splits its fees over the two
        // case rates, each doctor's shares make his PhilHealth fee (a doctor added from claim form 2
        // too); the older windows keep no shares
        if (k.computation && k.era() == RatesEra::AllCaseRate
            && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?", {claim}).toInt() > 0)
            for (const QVariantList &r : conn().call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {claim}).rows())
                EXPECT_EQ(Money::fromVariant(r[6]) + Money::fromVariant(r[7]), Money::fromVariant(r[4])) << "the case shares of " << db::valueText(r[1]).toStdString();
        const Money claimForm2Fees = money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);
        const Money computedFees = money("SELECT COALESCE(SUM(MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", claim);
        // a case-rate claim's doctors within its case rates' professional fee, on both homes (the
        // forms below read one of them)
        const std::optional<Money> caseRatesPF = suite::fee_homes::caseRatesFee(conn(), claim);
        if (caseRatesPF) {
            EXPECT_LE(claimForm2Fees, *caseRatesPF) << "claim form 2's doctors under the case rates' professional fee";
            EXPECT_LE(computedFees, *caseRatesPF) << "the computation's doctors under the case rates' professional fee";
        }
        const Money claimForm2Share = money("SELECT COALESCE(SUM(DoctorPatientPF(actualPF, MedicarePF, PatientPF)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim);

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
            // row e as every form reads it: a line of the charges, its hospital and patient claims
            // shut under a case rate, in the TOTAL row; on the current forms the purchases made
            // outside, the two boxes alone (the grid shows no row e, and its TOTAL holds none)
            auto *drugsBox = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalDrugs"));
            auto *labBox = e.window->findChild<QLineEdit *>(QStringLiteral("txtTotalLab"));
            const bool caseRate = caseRateClaim(claim);
            EXPECT_EQ(e.charges->isRowHidden(e.charges->modelRow(5)), !x.outsideInCharges) << "row e on the grid";
            if (x.outsideInCharges) {
                EXPECT_EQ(e.charges->isCellEditable(5, 2), !caseRate) << "row e's hospital claim";
                EXPECT_EQ(e.charges->isCellEditable(5, 3), !caseRate && labBox == nullptr) << "row e's patient claim";
                EXPECT_EQ(e.charges->isCellEditable(5, 1), labBox == nullptr) << "row e's actual charge";
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 1)), x.outsideActual) << "screen, row e";
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 2)), x.outside) << "screen, row e";
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(5, 3)), x.outsidePatient) << "screen, row e";
            }
            for (int c = 1; c <= 3; ++c) {
                Money rows;
                for (int r = 1; r <= 4; ++r)
                    rows += Money::readOrZero(e.charges->TextMatrix(r, c));
                const Money rowE = !x.outsideInCharges ? Money() : c == 1 ? x.outsideActual : c == 2 ? x.outside : x.outsidePatient;
                EXPECT_EQ(Money::readOrZero(e.charges->TextMatrix(6, c)), rows + rowE) << "the screen's TOTAL, column " << c;
            }
            if (drugsBox && labBox && home("tbMedClaim", claim)) {
                EXPECT_EQ(Money::readOrZero(drugsBox->text()), x.outsideActual - x.outsideExaminations) << "the drugs bought outside";
                EXPECT_EQ(Money::readOrZero(labBox->text()), x.outsideExaminations) << "the examinations paid outside";
            }
            auto *outsideNote = e.window->findChild<QLabel *>(QStringLiteral("lblOutsideCaseRate"));
            EXPECT_TRUE(outsideNote && (caseRate && x.outsideInCharges ? outsideNote->text().contains(QStringLiteral("no part of row e")) : true))
                << "the note on row e";
            auto *note = e.window->findChild<QLabel *>(QStringLiteral("lblChargesFollowComputation"));
            EXPECT_TRUE(note && !note->isHidden() == follows) << "the note that rows a to d are the computation's";
            // its doctors: each with his stored fee (a claim form 2 that lists nobody shows the
            // computation's)
            if (fees) {
                ui::EntryGrid *grid = entryGrid(e);
                for (auto d = onClaimForm.cbegin(); d != onClaimForm.cend(); ++d) {
                    const int row = entryRow(grid, d.key());
                    if (row > 0)
                        EXPECT_EQ(Money::readOrZero(grid->TextMatrix(row, 4)), d->philHealth) << "claim form 2's screen, " << d.key().toStdString();
                }
            }
        }
        // claim form 2 as printed: each category, each doctor's fee, no amount below 0.00
        {
            const QStringList onForm2 = claimForm2Printed(claim);
            EXPECT_FALSE(onForm2.isEmpty()) << "claim form 2 printed";
            for (size_t c = 0; c < 4; ++c)
                if (!x.hospital[c].isZero())
                    EXPECT_TRUE(prints(onForm2, x.hospital[c])) << "claim form 2, category " << c << ": " << onForm2.join('|').toStdString();
            if (reading.typedCharge)
                EXPECT_FALSE(prints(onForm2, *reading.typedCharge)) << "claim form 2";
            if (!x.outside.isZero())
                EXPECT_TRUE(prints(onForm2, x.outside)) << "claim form 2, row e: " << onForm2.join('|').toStdString();
            // its totals hold row e where it counts in the charges; else the form prints the
            // purchases apart
            if (!x.actualWithRowE().isZero())
                EXPECT_TRUE(prints(onForm2, x.actualWithRowE())) << "claim form 2's total actual charges: " << onForm2.join('|').toStdString();
            if (!x.outsideInCharges && !x.outsideActual.isZero() && k.era() == RatesEra::AllCaseRate) {
                EXPECT_TRUE(prints(onForm2, x.purchasedDrugs())) << "claim form 2's purchases: " << onForm2.join('|').toStdString();
            }
            for (auto d = onClaimForm.cbegin(); d != onClaimForm.cend(); ++d)
                if (!d->philHealth.isZero())
                    EXPECT_TRUE(onForm2.join('|').contains(printed(d->philHealth))) << "claim form 2, " << d.key().toStdString() << ": " << onForm2.join('|').toStdString();
            EXPECT_EQ(onForm2.filter(QStringLiteral("NEGATIVE")), QStringList()) << "claim form 2";
            // the current forms print the case rates' codes: the computation's
            const QString code = stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
            if (k.computation && k.era() == RatesEra::AllCaseRate && !code.isEmpty())
                EXPECT_TRUE(onForm2.contains(code)) << "claim form 2's case rate " << code.toStdString() << ": " << onForm2.join('|').toStdString();
        }
        // HospitalPart, ActualCharges and PatientPart: claim form 2's lines as every form reads them
        // (a computed claim's four categories its computation's, row e claim form 2's own where it
        // counts in the charges)
        const Money hospital = x.hospitalWithRowE(), patients = x.patientWithRowE();
        EXPECT_EQ(money("SELECT HospitalPart(?)", claim), hospital);
        EXPECT_EQ(money("SELECT ActualCharges(?)", claim), x.actualWithRowE());
        EXPECT_EQ(money("SELECT PatientPart(?)", claim), patients);
        // Part 3 and 4 of a computed claim: each category, each doctor's fee where it lists them,
        // no amount below 0.00; the print stores nothing and asks nothing about the other home
        if (reading.part34 && k.computation && follows) {
            const QString before = homes(claim) + charges(claim);
            told.clear();
            auto w = computation(k);
            const QStringList onPart34 = part34(*w);
            w.reset();
            EXPECT_FALSE(onPart34.isEmpty()) << "Part 3 and 4 printed: " << said().toStdString();
            EXPECT_FALSE(said().contains(QStringLiteral("alike?")) || said().contains(QStringLiteral("charges of its own"))) << said().toStdString();
            EXPECT_EQ(homes(claim) + charges(claim), before) << "Part 3 and 4 stores what is stored";
            for (size_t c = 0; c < 4; ++c)
                if (!x.hospital[c].isZero())
                    EXPECT_TRUE(prints(onPart34, x.hospital[c])) << "Part 3 and 4, category " << c << ": " << onPart34.join('|').toStdString();
            if (onPart34.contains(QStringLiteral("Actual fee"), Qt::CaseInsensitive))
                for (auto d = inComputation.cbegin(); d != inComputation.cend(); ++d)
                    if (!d->philHealth.isZero())
                        EXPECT_TRUE(prints(onPart34, d->philHealth)) << "Part 3 and 4, " << d.key().toStdString() << ": " << onPart34.join('|').toStdString();
            EXPECT_EQ(onPart34.filter(QStringLiteral("NEGATIVE")), QStringList()) << "Part 3 and 4";
            const QString code = stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
            // (where its layout prints the case rates)
            if (k.era() == RatesEra::AllCaseRate && !code.isEmpty() && onPart34.contains(QStringLiteral("Case rates:")))
                EXPECT_TRUE(onPart34.join('|').contains(code)) << "Part 3 and 4's case rate " << code.toStdString() << ": " << onPart34.join('|').toStdString();
        }
        // Part 4 and 5: the benefit claimed, the hospital's part and the doctors' fees
        const Money doctors = fees ? computedFees : claimForm2Fees;
        {
            const QStringList onPart45 = part45(claim);
            EXPECT_FALSE(onPart45.isEmpty()) << "Part 4 and 5 printed";
            if (!(hospital + doctors).isZero())
                EXPECT_TRUE(prints(onPart45, hospital + doctors)) << "Part 4 and 5: " << onPart45.join('|').toStdString();
            if (!(patients + claimForm2Share).isZero())
                EXPECT_TRUE(prints(onPart45, patients + claimForm2Share)) << "Part 4 and 5, the share: " << onPart45.join('|').toStdString();
            EXPECT_EQ(onPart45.filter(QStringLiteral("NEGATIVE")), QStringList()) << "Part 4 and 5";
        }
        // the payment window: the claim it judges payments against, its "Total Hospital Claim",
        // and "<<<"'s categories (row e's PhilHealth part with the drugs), which paid in full
        // leave no balance of the hospital's part; the batch window's "Hospital Claim" and the
        // underpayment letter's claim
        const payments::PaymentSiteRules rules = payments::paymentSiteRules(shared::hospital().ClientName);
        const shared::ClaimAccount account = shared::claimAccountOf(conn(), shared::hospital().ClientName, claim);
        EXPECT_EQ(account.hospitalClaim, hospital) << "the payment window's claim";
        {
            suite::ClaimLibrary library(&conn());
            library.Open(claim);
            payments::PaymentEntryLogic window(conn(), rules, QStringLiteral("CLERK01"));
            window.IdNum = claim;
            EXPECT_EQ(Money::readOrZero(window.hospitalClaimText(library).trimmed()), account.hospitalReceivable()) << "the payment window's Total Hospital Claim";
        }
        if (follows || home("tbMedClaim", claim)) {
            const std::optional<payments::Allocation> allocated = payments::PaymentStore(conn(), rules).GetPaymentAllocation(claim);
            EXPECT_TRUE(allocated.has_value());
            if (allocated) {
                EXPECT_EQ((std::array<Money, 4>{allocated->roomBoard, allocated->drugs, allocated->others, allocated->operatingRoom}),
                          (std::array<Money, 4>{x.hospital[0], x.hospital[1] + (x.outsideInCharges ? x.outside : Money()), x.hospital[2], x.hospital[3]}))
                    << "<<<";
                EXPECT_EQ(shared::claimBalance(account.hospitalClaim, allocated->gross(), Money()), Money()) << "<<< paid in full leaves no balance";
            }
        }
        {
            payments::BatchPaymentLogic batch(conn(), rules, QStringLiteral("CLERK01"));
            batch.IdNum = claim;
            if (batch.LoadClaimInfo())
                EXPECT_EQ(batch.info.hospitalClaim, hospital) << "the batch window's Hospital Claim";
            payments::ReasonLogic letter(conn(), QStringLiteral("CLERK01"));
            letter.IdNum = claim;
            letter.LoadList();
            if (letter.claimFound)
                EXPECT_EQ(letter.totalHospitalClaim, hospital) << "the underpayment letter's claim";
        }
        // the case rates' codes: claim form 2 keeps the computation's once it holds them
        const QString firstCode = stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
        if (!firstCode.isEmpty() && computed(claim) && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toInt() > 0)
            EXPECT_EQ(stale_save::scalar(conn(), "SELECT COALESCE(TRIM(FirstICDRVS), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}), firstCode)
                << "claim form 2's first case rate";
        // no form claims more than the case rates (the hospital's part and the doctors' fees)
        const std::optional<Money> caseRates = caseRatesTotal(claim);
        if (reading.withinCaseRate && caseRates) {
            EXPECT_LE(hospital, *caseRates) << "HospitalPart under the case rates";
            EXPECT_LE(hospital + doctors, *caseRates) << "Part 4 and 5 under the case rates";
        }
        // the payment list's doctors' PhilHealth fees, the doctors' payment dialog's and the
        // doctors' receivable report's line of each doctor
        if (fees) {
            payments::PaymentListLogic list(conn(), rules, QStringLiteral("CLERK01"));
            list.IdNum = claim;
            list.load();
            EXPECT_EQ(list.DoctorMedicareAmount, computedFees) << "the payment list";
            payments::DoctorPaymentLogic dialog(conn(), rules, QStringLiteral("CLERK01"));
            dialog.IDNumber = claim;
            dialog.ORNumber = kReceipt;
            dialog.receiptAmount = Money();
            dialog.load();
            for (const QVariantList &r : conn().open("SELECT DISTINCT TRIM(DocCode) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim}).rows()) {
                const QString doctor = db::valueText(r[0]);
                const Money fee = stored("MedicarePF", claim, doctor);
                Money onDialog;
                for (const payments::DoctorPaymentRow &p : dialog.rows)
                    if (p.doctorId.trimmed() == doctor)
                        onDialog += p.amount;
                EXPECT_EQ(onDialog, fee) << "the doctors' payment dialog, " << doctor.toStdString();
                Money receivable;
                const db::Recordset owed = conn().call(QStringLiteral("Medicare..MedicRep_DoctorsReceivable"),
                                                       {QStringLiteral("01/01/1990"), QStringLiteral("12/31/2099"), QString(), QString(), doctor, QString()});
                for (const QVariantList &o : owed.rows())
                    if (db::valueText(o[2]).trimmed() == claim)
                        receivable += Money::fromVariant(o[6]);
                EXPECT_EQ(receivable, fee) << "the doctors' receivable report, " << doctor.toStdString();
            }
            // one patient's share: claim form 2 (and Part 3 and 4, as the database reads a line)
            // and Part 4 and 5 (the computation's rows)
            EXPECT_EQ(claimForm2Share, money("SELECT COALESCE(SUM(DoctorActualPF(ActualPF, MedicarePF, 0) - MedicarePF), 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?",
                                             claim))
                << "the patient's share on claim form 2 and on Part 4 and 5";
        }
        // the account status (54) of the day of discharge, and the paid and unpaid monitoring (82)
        // of the day of transmittal
        const QDateTime discharged = conn().scalar("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        const bool direct = !k.computation;
        if (discharged.isValid() && (!direct || shared::paymentsForDirectFilers(shared::hospital().ClientName))) {
            const report::Document &doc = report(54, discharged);
            EXPECT_FALSE(testing_support::printedRow(doc, claim).isEmpty()) << "54 lists the claim";
            EXPECT_NEAR(testing_support::printedInRow(doc, claim, "Claimed"), pesos(hospital + claimForm2Fees), 0.005) << "54";
        }
        const QDateTime sent = conn().scalar("SELECT TransDate FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toDateTime();
        if (sent.isValid() && !direct) {
            const bool caseRate = shared::isCaseRateClaim(conn(), claim);
            const report::Document &doc = report(82, sent);
            EXPECT_FALSE(testing_support::printedRow(doc, claim).isEmpty()) << "82 lists the claim";
            EXPECT_NEAR(testing_support::printedInRow(doc, claim, "Benefit"), pesos(hospital + (caseRate ? claimForm2Fees : Money())), 0.005) << "82";
        }
        // the claim file of the claim's transmittal: the hospital's fees, the doctors' fees, their
        // actual fees and co-pays as every form reads them, nothing below 0.00
        const std::optional<QVector<claimfile_test::Element>> file = claimFile(claim);
        if (!file)
            return;
        const auto claimsOf = claimfile_test::elementsNamed(*file, QStringLiteral("CLAIM"));
        const auto hci = claimfile_test::elementsNamed(*file, QStringLiteral("HCIFEES")), prof = claimfile_test::elementsNamed(*file, QStringLiteral("PROFFEES"));
        EXPECT_EQ(claimsOf.size(), hci.size());
        EXPECT_EQ(claimsOf.size(), prof.size());
        bool found = false;
        for (int i = 0; i < claimsOf.size() && i < hci.size() && i < prof.size(); ++i) {
            if (claimsOf[i].attr(QStringLiteral("pClaimNumber")) != claim)
                continue;
            found = true;
            // the hospital's fees as claim form 2 prints them (row e in them where it counts in the
            // charges), adding up to their parts; what was bought or done outside once, else as the
            // purchases by its two parts; and the benefits' totals
            EXPECT_EQ(Money::readOrZero(hci[i].attr(QStringLiteral("pPhilhealthBenefit"))), hospital) << "the claim file";
            EXPECT_EQ(Money::readOrZero(hci[i].attr(QStringLiteral("pTotalActualCharges"))), x.actualWithRowE()) << "the claim file";
            EXPECT_EQ(Money::readOrZero(hci[i].attr(QStringLiteral("pMemberPatient"))), patients) << "the claim file";
            const auto fee = [&](const char *name) { return Money::readOrZero(hci[i].attr(QLatin1String(name))); };
            EXPECT_EQ(fee("pTotalActualCharges") - fee("pDiscount") - fee("pPhilhealthBenefit"), fee("pTotalAmount")) << "the claim file's HCIFEES add up";
            EXPECT_EQ(fee("pMemberPatient") + fee("pHMO") + fee("pOthers"), fee("pTotalAmount")) << "the claim file's HCIFEES add up";
            const auto purchases = claimfile_test::elementsNamed(*file, QStringLiteral("PURCHASES"));
            const auto benefits = claimfile_test::elementsNamed(*file, QStringLiteral("BENEFITS"));
            EXPECT_EQ(purchases.size(), claimsOf.size());
            EXPECT_EQ(benefits.size(), claimsOf.size());
            if (i < purchases.size()) {
                EXPECT_EQ(Money::readOrZero(purchases[i].attr(QStringLiteral("pDMSTotalAmount"))), x.purchasedDrugs()) << "the claim file's drugs";
                EXPECT_EQ(Money::readOrZero(purchases[i].attr(QStringLiteral("pExamTotalAmount"))), x.purchasedExaminations()) << "the claim file's examinations";
                EXPECT_EQ(purchases[i].attr(QStringLiteral("pDrugsMedicinesSupplies")), x.purchasedDrugs().isZero() ? QStringLiteral("N") : QStringLiteral("Y"));
                EXPECT_EQ(purchases[i].attr(QStringLiteral("pExaminations")), x.purchasedExaminations().isZero() ? QStringLiteral("N") : QStringLiteral("Y"));
            }
            if (i < benefits.size()) {
                EXPECT_EQ(Money::readOrZero(benefits[i].attr(QStringLiteral("pTotalHCIFees"))), hospital) << "the claim file";
                EXPECT_EQ(Money::readOrZero(benefits[i].attr(QStringLiteral("pGrandTotal"))),
                          hospital + Money::readOrZero(prof[i].attr(QStringLiteral("pPhilhealthBenefit"))))
                    << "the claim file's grand total";
                if (reading.withinCaseRate && caseRates)
                    EXPECT_LE(Money::readOrZero(benefits[i].attr(QStringLiteral("pGrandTotal"))), *caseRates) << "the claim file under the case rates";
            }
            if (caseRatesPF)
                EXPECT_LE(Money::readOrZero(prof[i].attr(QStringLiteral("pPhilhealthBenefit"))), *caseRatesPF) << "the claim file's doctors' fees";
            if (fees) {
                EXPECT_EQ(Money::readOrZero(prof[i].attr(QStringLiteral("pPhilhealthBenefit"))), computedFees) << "the claim file's doctors' fees";
                EXPECT_EQ(Money::readOrZero(prof[i].attr(QStringLiteral("pTotalActualCharges"))),
                          money("SELECT COALESCE(SUM(DoctorActualPF(actualPF, MedicarePF, PatientPF)), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?", claim))
                    << "the claim file's doctors' actual fees";
            }
            for (const auto &[name, value] : prof[i].attrs)
                EXPECT_FALSE(Money::readOrZero(value).isNegative()) << name.toStdString() << " " << value.toStdString();
        }
        EXPECT_TRUE(found) << "the claim file lists the claim";
        Money coPays;
        bool ours = false;
        QVector<claimfile_test::Element> caseRateLines;
        for (const auto &e : *file) {
            if (e.path.endsWith(QLatin1String("/CLAIM")))
                ours = e.attr(QStringLiteral("pClaimNumber")) == claim;
            else if (ours && e.path.endsWith(QLatin1String("/PROFESSIONALS"))) {
                coPays += Money::readOrZero(e.attr(QStringLiteral("pDoctorCoPay")));
                EXPECT_FALSE(Money::readOrZero(e.attr(QStringLiteral("pDoctorCoPay"))).isNegative());
            } else if (ours && e.path.endsWith(QLatin1String("/CASERATE"))) {
                caseRateLines << e;
            }
        }
        // the first case rate as the computation chose it: its package, its code and its amount
        // (the figures its save stored with it)
        if (caseRateClaim(claim) && k.computation && k.era() == RatesEra::AllCaseRate) {
            const db::Recordset rate = conn().open("SELECT TRIM(PackageID) AS PackageID, COALESCE(TRIM(FirstICDRVS), '') AS Code, "
                                                   "COALESCE(FirstCaseRate, 0) + COALESCE(FirstPF, 0) AS Amount FROM Medicare..tbMedActual WHERE IDNum = ?",
                                                   {claim});
            ASSERT_FALSE(caseRateLines.isEmpty()) << "the claim file's case rate";
            const claimfile_test::Element &first = caseRateLines.first();
            EXPECT_EQ(first.attr(QStringLiteral("pCaseRateCode")), rate.text("PackageID")) << "the claim file's case rate";
            EXPECT_EQ(first.attr(QStringLiteral("pICDCode")) + first.attr(QStringLiteral("pRVSCode")), rate.text("Code")) << "the claim file's case-rate code";
            if (!rate.money("Amount").isZero())
                EXPECT_EQ(Money::readOrZero(first.attr(QStringLiteral("pCaseRateAmount"))), rate.money("Amount")) << "the claim file's case-rate amount";
        }
        if (fees)
            EXPECT_EQ(coPays, claimForm2Share) << "the claim file's co-pays";
    }
    // The doctor's one fee: both homes hold it (or claim form 2 does not list him).
    void feeIs(const QString &claim, const QString &doctor, Money fee, bool onClaimForm = true)
    {
        EXPECT_EQ(computedFee(claim, doctor), fee) << "the computation's row of " << doctor.toStdString();
        if (onClaimForm)
            EXPECT_EQ(stored("MedicarePF", claim, doctor), fee) << "claim form 2's line of " << doctor.toStdString();
        else
            EXPECT_EQ(linesOf("tbMedDoctors", "DocCode", claim, doctor), 0);
    }

    QStringList told;
    bool printSaves = false;
    ui::Prompt::Answer noRoleAnswer = ui::Prompt::Answer::No; // a computation doctor without a role saved so
    ui::Prompt::Answer chargesAnswer = ui::Prompt::Answer::No;
    ui::Prompt::Answer feeAnswer = ui::Prompt::Answer::Yes;
    // the question about a filed or paid claim's money (the clerk of the table agrees)
    ui::Prompt::Answer filedAnswer = ui::Prompt::Answer::Yes;
    claims::computation::ComputationSiteRules site_;
    reports::LoadedReport loaded_;
    std::optional<testing_support::ProgramReportFolder> folder_;
};

} // namespace claim_homes
