// The windows whose save deletes or rewrites rows of a claim that they listed, at two workstations
// on the sample database: the window is loaded here, the other workstation saves the same rows in
// the same window, and the save here is refused naming what changed there; the window shows the
// rows again as stored, and the other save stands.
#include "SampleFixture.h"
#include "StaleSaveCases.h"

#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/WorkRows.h"
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/frmEntryACR.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmPayment.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/EntryGrid.h"
#include "support/OtherProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace stale_save;
using claims::slashing::Profile;
using claims::slashing::SlashingScreen;

// The sample admission the claim windows open, with its physician; the admission the slashing
// screens open (drugs, laboratory and OR charges) once its computation is taken back.
const QString kClaim = QStringLiteral("2400302");
const QString kSlashed = QStringLiteral("2400306");

QStringList storedDates(db::Connection &c)
{
    QStringList out;
    const db::Recordset rs = c.open("SELECT DateDischarges FROM Medicare..tbMedicOutDischarges WHERE IDNum = ? ORDER BY DocID, OrderNum", {kClaim});
    for (const QVariantList &r : rs.rows())
        out << db::valueText(r[0]).trimmed();
    return out;
}

// "Serv ices": the claim's out-patient service dates, one tab per doctor of the entry screen's
// grid. The other workstation adds a date under the one stored; this one saves what it shows.
Opened serviceDates(db::Connection &c)
{
    auto grid = std::make_shared<ui::GridModel>(25, 8);
    grid->setTextMatrix(1, 1, scalar(c, "SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = 'P'", {kClaim}));
    struct Kept {
        std::shared_ptr<ui::GridModel> grid;
        std::unique_ptr<frmDoctorServices> dialog;
    };
    auto k = std::make_shared<Kept>();
    k->grid = grid;
    k->dialog = std::make_unique<frmDoctorServices>(nullptr, &c);
    frmDoctorServices *w = k->dialog.get();
    w->setIdNum(kClaim);
    w->setGrdDoctors(grid.get());
    w->load();
    w->show();
    Opened o;
    o.keep = k;
    o.saveTheirChange = [w] {
        // On the stored date's row, Enter opens the next row; the date is typed there.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(w->grdDoctor[0], &focusIn);
        QTest::keyClick(w->txtDate[0], Qt::Key_Return);
        QTest::keyClicks(w->txtDate[0], "12/03/2024");
        w->cmdSave->click();
        ASSERT_EQ(w->result(), QDialog::Accepted);
    };
    o.saveOwnChange = [w] { w->cmdSave->click(); };
    o.shown = [w] { return w->dates(0).join(", "); };
    return o;
}

// The claim's first service date, typed on the first row of its dates and saved.
void storeFirstDate(db::Connection &c)
{
    ui::GridModel grid(25, 8);
    grid.setTextMatrix(1, 1, scalar(c, "SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = 'P'", {kClaim}));
    frmDoctorServices w(nullptr, &c);
    w.setIdNum(kClaim);
    w.setGrdDoctors(&grid);
    w.load();
    w.show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w.grdDoctor[0], &focusIn);
    QTest::keyClicks(w.txtDate[0], "12/01/2024");
    w.cmdSave->click();
    ASSERT_EQ(storedDates(c), QStringList{"12/01/2024"});
}

// "Update Order": the claim's computed doctors with their order numbers.
Opened doctorOrder(db::Connection &c, const QString &order)
{
    auto w = std::make_shared<frmDoctorType>(nullptr, &c);
    w->setIdNum(kClaim);
    w->load();
    w->show();
    const auto update = [w](const QString &typed) {
        w->grdOrder->setTextMatrix(1, 5, typed);
        w->cmdUpdate->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [update, order] { update(order); };
    o.saveOwnChange = [update] { update(QStringLiteral("3")); };
    o.shown = [w] { return w->grdOrder->TextMatrix(1, 5).trimmed(); };
    return o;
}

// A slashing screen of the signed-in clerk (CLERK01 here, CLERK02 there) on the admission,
// activated; the other workstation slashes the first drug, this one the second.
int drugRow(SlashingScreen &s, int which)
{
    for (int r = 0; r < s.logic().rows().size(); ++r)
        if (s.logic().rows()[r].position == QLatin1String("2") && which-- == 0)
            return r;
    return -1;
}

Opened slashingScreen(db::Connection &c, Profile profile, const QString &clerk, int drug, const QString &claim = kSlashed)
{
    claims::slashing::SlashingEnvironment env;
    env.employeeCode = clerk;
    env.initial = clerk.right(2);
    env.validate = [](const QString &) { return true; };
    auto s = std::make_shared<SlashingScreen>(profile, c, env);
    s->logic().IdNum = claim;
    if (profile == Profile::Department)
        s->logic().Department = QStringLiteral("PHARMA");
    s->logic().load();
    s->show();
    s->cmdActivate->click();
    const auto slash = [s, drug, profile] {
        emit s->grdCompensable->cellDoubleClicked(drugRow(*s, drug), 1);
        if (profile == Profile::LateCharges)
            s->cmdSave->click();
    };
    Opened o;
    o.keep = s;
    o.saveTheirChange = slash;
    o.saveOwnChange = slash;
    o.saveUnchanged = [] {}; // opened and activated: the clerk's rows gathered, nothing decided
    // The first two drugs as the screen shows them.
    o.shown = [s] {
        const auto mark = [s](int which) {
            return s->logic().mark(drugRow(*s, which)) == claims::slashing::Mark::Cross ? QStringLiteral("slashed") : QStringLiteral("compensable");
        };
        return mark(0) + " / " + mark(1);
    };
    return o;
}

// Each slashing case starts from an admission nobody slashed yet: every clerk's rows taken out as
// the screens' refresh does, the claim's slashing rebuilt from none.
void freshSlashing(db::Connection &c)
{
    claims::slashing::WorkRows rows(c);
    for (const char *clerk : {"CLERK01", "CLERK02", "CLERK09"})
        rows.deleteUserRows(kSlashed, QString::fromLatin1(clerk));
    rows.rebuildCompensable(kSlashed, QStringLiteral("CLERK01"));
}

// The first two drugs' marks in the rows of a query over the slashed admission.
QString drugMarks(db::Connection &c, const char *sql)
{
    QStringList marks;
    const db::Recordset rows = c.open(QString::fromLatin1(sql), {kSlashed});
    for (const QVariantList &r : rows.rows())
        marks << (db::valueBool(r[0]) ? QStringLiteral("slashed") : QStringLiteral("compensable"));
    return marks.join(" / ");
}

// As the claim's slashing stores them.
QString storedSlash(db::Connection &c)
{
    return drugMarks(c, "SELECT isCompensable FROM Medicare..Medic_Compensable WHERE IDNum = ? AND Position = '2' ORDER BY Code, RevenueID, RefNum LIMIT 2");
}

// As the other workstation's clerk slashed them in his own rows.
QString storedLateSlash(db::Connection &c)
{
    return drugMarks(c, "SELECT isCompensable FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = 'CLERK02' AND Position = '2' "
                        "ORDER BY Code, RevenueID, RefNum LIMIT 2");
}

// As this workstation's clerk slashed them in his own rows.
QString storedOwnLateSlash(db::Connection &c)
{
    return drugMarks(c, "SELECT isCompensable FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = 'CLERK01' AND Position = '2' "
                        "ORDER BY Code, RevenueID, RefNum LIMIT 2");
}

// The computation window of the slashed admission (the current era's, in-patient), its slashing
// screen opened by "Slashing" and driven by `inScreen`.
std::shared_ptr<claims::computation::ComputationWindow> slashedComputation()
{
    const auto site = claims::computation::computationSiteRules(shared::hospital());
    auto w = std::make_shared<claims::computation::ComputationWindow>(
        claims::computation::computationProfile(shared::RatesEra::AllCaseRate, claims::computation::PatientKind::InPatient), site);
    w->setIdNum(kSlashed);
    w->show();
    QApplication::setActiveWindow(w.get());
    return w;
}

void slashInScreen(claims::computation::ComputationWindow &w, const std::function<void(SlashingScreen &)> &inScreen)
{
    w.showSlashingScreen = [inScreen](SlashingScreen &s) {
        s.logic().load(); // as the screen's exec loads it
        s.show();
        inScreen(s);
        s.cmdExit->click();
    };
    w.cmdSlashing->click();
}

// "Slashing" of the computation window: the screen shares the window's claim. Its activation is
// refused after the other workstation's slashing; activated again, the clerk slashes the second
// drug and closes the screen. Shown again: a second visit slashes the first drug too.
Opened slashingFromComputation(db::Connection &c)
{
    freshSlashing(c);
    auto w = slashedComputation();
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w] {
        slashInScreen(*w, [](SlashingScreen &s) {
            s.cmdActivate->click(); // refused: shown again as stored now
            s.cmdActivate->click();
            emit s.grdCompensable->cellDoubleClicked(drugRow(s, 1), 1);
        });
    };
    o.shown = [w, &c] {
        slashInScreen(*w, [](SlashingScreen &s) {
            s.cmdActivate->click();
            emit s.grdCompensable->cellDoubleClicked(drugRow(s, 0), 1);
        });
        return storedSlash(c);
    };
    return o;
}

// The description and code of the first drug the slashing screens list.
QString firstDrug(db::Connection &c)
{
    Opened probe = slashingScreen(c, Profile::Base, "CLERK09", 0);
    SlashingScreen &s = *std::static_pointer_cast<SlashingScreen>(probe.keep);
    const claims::slashing::Item drug = s.logic().rows().value(drugRow(s, 0));
    s.cmdExit->click();
    return QStringLiteral("%1 (%2)").arg(drug.description.trimmed(), drug.code.trimmed());
}

// "Manual Computation" of the claim's package: the first revenue centre, an amount typed on one
// of its items (the other workstation's on the first, this one's on the second) and Save.
// With `recompute` this workstation's change is Recompute, which deletes the claim's allocation.
Opened manualAllocation(db::Connection &c, int item, const QString &amount, bool recompute = false)
{
    auto w = std::make_shared<claims::computation::dialogs::frmManualComputation>(c, QStringLiteral("CLERK01"));
    const db::Recordset actual = c.open("SELECT PackageID, PackageAmount FROM Medicare..tbMedActual WHERE IDNum = ?", {kClaim});
    claims::computation::ManualRequest request;
    request.IdNum = kClaim;
    request.PackageID = actual.text("PackageID");
    request.PackageAmount = actual.money("PackageAmount");
    w->setRequest(request);
    w->show();
    w->grdRevenueCenters_Click(0);
    const auto allocate = [w, item](const QString &typed) {
        w->grdManualAllocation->setTextMatrix(item + 1, claims::computation::dialogs::ManualAllocation::ColPhic, typed);
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = [allocate, amount] { allocate(amount); };
    if (recompute)
        o.saveOwnChange = [w] { w->cmdRecompute->click(); };
    else
        o.saveOwnChange = [allocate] { allocate(QStringLiteral("1")); };
    o.saveUnchanged = [w] { w->cmdSave->click(); };
    o.shown = [w] {
        return shared::Money::readOrZero(w->grdManualAllocation->TextMatrix(1, claims::computation::dialogs::ManualAllocation::ColPhic)).plainText();
    };
    return o;
}

// The PhilHealth shares of the claim's items as the manual allocation stores them.
QString storedShares(db::Connection &c)
{
    return c.open("SELECT COALESCE(SUM(PHICAmount), 0) AS Shares FROM Medicare..tbmedsoa WHERE idnum = ? AND COALESCE(ItemID, '') <> ''", {kClaim})
        .money("Shares")
        .plainText();
}

// "Distribution of PHIC Amount" of the slashed admission's computation: Distribute and Save.
Opened distribution(db::Connection &c)
{
    const auto site = claims::computation::computationSiteRules(shared::hospital());
    auto w = std::make_shared<claims::computation::dialogs::frmPHICAmountNew>(c, site);
    w->setIdNum(kClaim);
    w->logic.validateUser = [](const QString &) { return true; };
    w->show();
    const auto distribute = [w] {
        answerYes(); // "Successfully saved! Do you want to exit?"
        w->cmdDistribute->click();
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = distribute;
    o.saveOwnChange = distribute;
    o.shown = [w] {
        shared::Money shares;
        for (const auto &item : w->logic.items())
            shares += item.phic;
        return shares.plainText();
    };
    return o;
}

// The item of the first row the allowance dialogs list (revenue, code), and its allowed quantity
// as the clerk's work rows store it.
QStringList gAllowedItem;
QString storedAllowance(db::Connection &c)
{
    return QString::number(shared::leadingNumber(scalar(c, "SELECT QtyAllowed FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = 'CLERK01' "
                                                           "AND RevenueID = ? AND Code = ?",
                                                        {kSlashed, gAllowedItem.value(0), gAllowedItem.value(1)})));
}

// The admission's work rows as its clerk's slashing screen gathers them, nothing slashed yet.
void clerksWorkRows(db::Connection &c)
{
    freshSlashing(c);
    Opened screen = slashingScreen(c, Profile::Base, "CLERK01", 0);
    std::static_pointer_cast<SlashingScreen>(screen.keep)->cmdExit->click();
}

// "Update Charges" of the slashing screens on the admission: the allowed quantity typed on the
// first row the dialog lists, then its update ("Update" of the department's, "&Update" of the
// clerk's).
template <class D>
Opened allowances(db::Connection &c, const QString &quantity)
{
    using claims::slashing::OverMedication;
    auto d = std::make_shared<D>(c);
    if constexpr (std::is_same_v<D, claims::slashing::frmOverMedication>)
        d->setDepartment(QStringLiteral("PHARMA"));
    else
        d->setUserID(QStringLiteral("CLERK01"));
    d->setIdNum(kSlashed);
    d->show();
    const auto firstRow = [d] {
        for (int row = 1; row <= d->logic().itemCount(); ++row)
            if (!d->logic().isRowHidden(row))
                return row;
        return -1;
    };
    gAllowedItem = QStringList{d->grdMedication->TextMatrix(firstRow(), OverMedication::ColRevenue).trimmed(),
                               d->grdMedication->TextMatrix(firstRow(), OverMedication::ColItem).trimmed()};
    QPushButton *update = d->cmdSave ? d->cmdSave : d->cmdUpdate;
    const auto allow = [d, firstRow, update](const QString &typed) {
        d->grdMedication->setTextMatrix(firstRow(), OverMedication::ColQtyAllowed, typed);
        update->click();
    };
    Opened o;
    o.keep = d;
    o.saveTheirChange = [allow, quantity] { allow(quantity); };
    o.saveOwnChange = [allow] { allow(QStringLiteral("3")); };
    o.saveUnchanged = [update] { update->click(); };
    o.shown = [d, firstRow] { return QString::number(shared::leadingNumber(d->grdMedication->TextMatrix(firstRow(), OverMedication::ColQtyAllowed))); };
    return o;
}

// The claim's computation window (the current era's, in-patient): Recompute throws away the
// clerk's slashing of the claim, and logs it.
QString recomputeLogs(db::Connection &c)
{
    return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = ? AND remarks = 'Click Recompute'", {kClaim});
}

// Shown again: the claim noted again as stored, a second Recompute goes through.
Opened computationRecompute(db::Connection &c)
{
    const auto site = claims::computation::computationSiteRules(shared::hospital());
    auto w = std::make_shared<claims::computation::ComputationWindow>(
        claims::computation::computationProfile(shared::RatesEra::AllCaseRate, claims::computation::PatientKind::InPatient), site);
    w->setIdNum(kClaim);
    w->show();
    QApplication::setActiveWindow(w.get());
    const auto recompute = [w] {
        answerYes(); // a claim in a batch: "... Do you want to Recompute?"
        w->cmdRecompute->click();
    };
    Opened o;
    o.keep = w;
    o.saveOwnChange = recompute;
    o.shown = [&c, recompute] {
        const QString before = recomputeLogs(c);
        recompute();
        return recomputeLogs(c) != before ? QStringLiteral("recomputed") : QStringLiteral("refused again");
    };
    return o;
}

// The same window's Part 3 and 4: the claim is transmitted, so the print asks whether to save
// first (Yes); a refused save prints nothing.
Opened computationPart34(db::Connection &)
{
    const auto site = claims::computation::computationSiteRules(shared::hospital());
    auto w = std::make_shared<claims::computation::ComputationWindow>(
        claims::computation::computationProfile(shared::RatesEra::AllCaseRate, claims::computation::PatientKind::InPatient), site);
    auto printed = std::make_shared<int>(0);
    w->setReportShower([printed](const reports::ReportRequest &) { ++*printed; });
    w->setIdNum(kClaim);
    w->show();
    QApplication::setActiveWindow(w.get());
    Opened o;
    o.keep = w;
    o.saveOwnChange = [w, printed] {
        answerYes();
        w->cmdPrint34->click();
        EXPECT_EQ(*printed, 0) << "printed over a refused save";
    };
    return o;
}

// Payment entry: a new payment of today under the sample's receipt of today, allocated with
// "<<<" and saved, re-receipting the day's payments (Yes) here and not there.
Opened newPayment(db::Connection &c, const QString &claim, bool reReceipt)
{
    auto w = std::make_shared<frmPayment>(c, payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->logic().IdNum = claim;
    w->logic().DatePaid = QDateTime(c.serverToday(), QTime(0, 0));
    w->LoadInfo();
    w->show();
    const auto pay = [w, reReceipt] {
        QTest::keyClicks(w->txtPayment, "or204900");
        QTest::keyClick(w->txtPayment, Qt::Key_Return);
        w->cmdAutoAllocate->click();
        if (reReceipt)
            answerYes(); // "Do you want to update all payments with date ... to OR # OR204900"
        w->cmdSave->click();
    };
    Opened o;
    o.keep = w;
    o.saveTheirChange = pay;
    o.saveOwnChange = pay;
    return o;
}

QString paymentsOf(db::Connection &c, const QString &claim)
{
    return scalar(c, "SELECT COUNT(*) FROM Medicare..tbMedPayment WHERE IDNum = ? AND DatePaid >= ?", {claim, QDateTime(c.serverToday(), QTime(0, 0))});
}

class ClaimDialogsStaleSaveTest : public testing_support::SampleTest {
protected:
    bool sharedDatabase() const override { return true; }
    void TearDown() override
    {
        claims::lookups::setUserValidation({});
        SampleTest::TearDown();
    }
};

TEST_P(ClaimDialogsStaleSaveTest, EveryWindowThatRewritesTheRowsItListedRefusesASaveOverAnotherWorkstationsNewerSave)
{
    ASSERT_TRUE(startProgram());
    claims::lookups::setUserValidation([](const QString &) { return true; });
    storeFirstDate(conn());
    const QString physician = scalar(conn(), "SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = 'P'", {kClaim});
    // The slashing screens' admission without its computation: they open in saving mode.
    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?", {kSlashed});
    // The claim's items, slashed by its clerk: what the distribution spreads its share over.
    {
        Opened items = slashingScreen(conn(), Profile::Base, "CLERK01", 0, kClaim);
        std::static_pointer_cast<SlashingScreen>(items.keep)->cmdExit->click();
    }
    // Another admission with a computation, and its next payment's number.
    const QString otherClaim = scalar(conn(), "SELECT MIN(IDNum) FROM Medicare..tbMedActual WHERE IDNum <> ? AND IDNum LIKE '24%'", {kClaim});
    const QString nextPayment = scalar(conn(), "SELECT COALESCE(MAX(PaymentOrder), 0) + 1 FROM Medicare..tbMedPayment WHERE IDNum = ?", {otherClaim});
    const QString payments = paymentsOf(conn(), kClaim) + " / " + QString::number(paymentsOf(conn(), otherClaim).toInt() + 1);
    const auto slashing = [](Profile profile) {
        return [profile](db::Connection &c) {
            freshSlashing(c);
            return slashingScreen(c, profile, "CLERK01", 1);
        };
    };
    const auto slashingThere = [](Profile profile, const char *clerk = "CLERK02") {
        return [profile, clerk](db::Connection &c) { return slashingScreen(c, profile, QString::fromLatin1(clerk), 0); };
    };
    const QString drug = firstDrug(conn());
    const QString slashed = "the slashing of item " + drug + " is now \"slashed\"";
    // What the distribution spreads over the claim's items.
    const QString distributed = [&] {
        claims::computation::dialogs::PhicDistribution probe(conn(), claims::computation::computationSiteRules(shared::hospital()),
                                                            claims::computation::dialogs::DistributionProfile::Current);
        probe.IdNum = kClaim;
        probe.load();
        probe.Distribute();
        shared::Money shares;
        for (const auto &item : probe.items())
            shares += item.phic;
        return shares.plainText();
    }();
    const QVector<Case> cases = {
        {"out-patient service dates", serviceDates, serviceDates, "the date 12/03/2024 of Doctor 1 (" + physician + ") was added",
         "12/01/2024, 12/03/2024", [](db::Connection &c) { return storedDates(c).join(", "); }},
        {"doctor order", [](db::Connection &c) { return doctorOrder(c, "2"); }, [](db::Connection &c) { return doctorOrder(c, "2"); },
         "the doctor's role of the computed fee of doctor " + physician + " is now \"S\"", "2",
         [](db::Connection &c) { return scalar(c, "SELECT OrderNum FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {kClaim}); }},
        // The clerk's own screens show his own slashing and save the claim's; the department's,
        // every clerk's. Another clerk who only opened and activated his screen decided nothing:
        // this clerk's slash after it goes through. The late charges' screen saves the clerk's
        // own rows alone: what the same clerk saved at another workstation makes it stale.
        {"slashing", slashing(Profile::Base), slashingThere(Profile::Base), slashed, "slashed / compensable", storedSlash,
         "compensable / compensable", storedSlash},
        {"slashing of the department", slashing(Profile::Department), slashingThere(Profile::Department), slashed, "slashed / compensable",
         storedSlash, {}, storedSlash},
        {"slashing of late charges", slashing(Profile::LateCharges), slashingThere(Profile::LateCharges, "CLERK01"),
         "the slashing by CLERK01 was added, slashing " + drug, "slashed / compensable", storedOwnLateSlash, {}, storedOwnLateSlash},
        // Refused inside the screen, the clerk goes on with the claim as stored now, and so does
        // the computation window once the screen closes.
        {"slashing of the computation window", slashingFromComputation, slashingThere(Profile::Base), slashed, "slashed / compensable",
         storedLateSlash, "slashed / slashed"},
        {"manual allocation", [](db::Connection &c) { return manualAllocation(c, 1, "5"); }, [](db::Connection &c) { return manualAllocation(c, 0, "5"); },
         "the PhilHealth share of item", "5", nullptr},
        {"PhilHealth distribution", distribution, distribution, "the PhilHealth share of item", distributed,
         [](db::Connection &c) {
             return c.open("SELECT SUM(PHICAmount) AS Shares FROM Medicare..Medic_Compensable WHERE IDNum = ?", {kClaim}).money("Shares").plainText();
         }},
        {"the day's re-receipt", [](db::Connection &c) { return newPayment(c, kClaim, true); },
         [otherClaim](db::Connection &c) { return newPayment(c, otherClaim, false); }, "payment " + nextPayment + " of Claim " + otherClaim + " was added",
         payments, [otherClaim](db::Connection &c) { return paymentsOf(c, kClaim) + " / " + paymentsOf(c, otherClaim); }, {}, {},
         QStringLiteral("Do you want to update all payments")},
        // Update Charges of the slashing screens rewrites the allowed quantities the dialog listed.
        {"allowances of the department",
         [](db::Connection &c) {
             clerksWorkRows(c);
             return allowances<claims::slashing::frmOverMedication>(c, "7");
         },
         [](db::Connection &c) { return allowances<claims::slashing::frmOverMedication>(c, "7"); }, "the slashing by CLERK01 was added, allowing ", "7", storedAllowance, {},
         storedAllowance},
        {"allowances of the clerk",
         [](db::Connection &c) {
             clerksWorkRows(c);
             return allowances<claims::slashing::frmOverMedicationNew>(c, "7");
         },
         [](db::Connection &c) { return allowances<claims::slashing::frmOverMedicationNew>(c, "7"); }, "the slashing by CLERK01 was added, allowing ", "7", storedAllowance,
         {}, storedAllowance},
        // Recompute deletes the allocation the dialog listed; the computation window's, the clerk's
        // slashing of the claim.
        {"manual allocation's Recompute", [](db::Connection &c) { return manualAllocation(c, 1, {}, true); },
         [](db::Connection &c) { return manualAllocation(c, 0, "9"); }, "the PhilHealth share of item", "9", storedShares, {},
         [](db::Connection &c) { return scalar(c, "SELECT COUNT(*) FROM Medicare..tbmedsoa WHERE idnum = ?", {kClaim}); }},
        {"computation's Recompute", computationRecompute, [](db::Connection &c) { return manualAllocation(c, 0, "11"); }, "the PhilHealth share of item",
         "11", storedShares, "recomputed",
         recomputeLogs, QStringLiteral("Do you want to Recompute?")},
        // Part 3 and 4 of a transmitted claim saves first when the clerk says so: a window shown
        // before another workstation's save is refused before it asks.
        {"computation's Part 3 and 4", computationPart34, [](db::Connection &c) { return manualAllocation(c, 0, "13"); }, "the PhilHealth share of item",
         "13", storedShares, {}, {}, QStringLiteral("Do you want to save the computation before printing?")},
    };
    runStaleSaveCases(cases, conn(), [this] { return otherWorkstation(); });
}

// The other workstation's program, with `clerk` signed in there.
class ClerkThere {
public:
    ClerkThere(db::Connection &other, const QString &clerk) : program_(other), here_(suite::takeActiveUser())
    {
        auto account = std::make_unique<suite::UserAccount>(&other);
        suite::UserStore store(other);
        const std::optional<suite::UserInfo> user = store.find(clerk, QStringLiteral("8"));
        EXPECT_TRUE(user.has_value()) << clerk.toStdString();
        if (user)
            account->signInAs(*user);
        suite::setActiveUser(std::move(account));
    }
    ~ClerkThere() { suite::setActiveUser(std::move(here_)); }
    ClerkThere(const ClerkThere &) = delete;
    ClerkThere &operator=(const ClerkThere &) = delete;

private:
    testing_support::OtherProgram program_;
    std::unique_ptr<suite::UserAccount> here_;
};

// The slashed admission's computation window opened by `clerk` at the other workstation (with the
// hospital's slashing form "1" and no computation saved, it throws away his own work rows as it
// opens), then closed with nothing done.
void openAndCloseComputation(db::Connection &other, const QString &clerk)
{
    ClerkThere there(other, clerk);
    auto w = slashedComputation();
    answerYes(); // "Are you sure to exit this window?"
    w->cmdCancel->click();
}

// A slashing screen opened by `clerk` at the other workstation, activated, and closed with no
// decision.
void activateAndClose(db::Connection &other, const QString &clerk)
{
    Opened screen = slashingScreen(other, Profile::Base, clerk, 0);
    std::static_pointer_cast<SlashingScreen>(screen.keep)->cmdExit->click();
}

// A window here, opened on the slashed admission, with the change this workstation saves in it.
struct Here {
    std::shared_ptr<void> keep;
    std::function<void()> saveOwnChange;
};

// The claim form 2 entry screen: a first name of the patient's typed (another each time), Save.
Here claimForm2(db::Connection &)
{
    static int saves = 0;
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->setIdNum(kSlashed);
    w->show();
    w->ensureLoaded();
    return {w, [w] {
                typeOver(w->txtPatInfo[claims::entry::PatInfo::FirstName], QStringLiteral("ANA ") + QChar(u'A' + saves++ % 26));
                w->cmdSave->click();
            }};
}

// The clerk's computation window: its slashing screen activated, the second drug slashed.
Here computationSlashing(db::Connection &)
{
    auto w = slashedComputation();
    return {w, [w] {
                slashInScreen(*w, [](SlashingScreen &s) {
                    s.cmdActivate->click();
                    emit s.grdCompensable->cellDoubleClicked(drugRow(s, 1), 1);
                });
            }};
}

// The clerk's slashing screen, opened and not yet activated: its first activation, then the
// second drug slashed.
Here firstActivation(db::Connection &c)
{
    claims::slashing::SlashingEnvironment env;
    env.employeeCode = QStringLiteral("CLERK01");
    env.initial = QStringLiteral("01");
    env.validate = [](const QString &) { return true; };
    auto s = std::make_shared<SlashingScreen>(Profile::Base, c, env);
    s->logic().IdNum = kSlashed;
    s->logic().load();
    s->show();
    return {s, [s] {
                s->cmdActivate->click();
                emit s->grdCompensable->cellDoubleClicked(drugRow(*s, 1), 1);
            }};
}

// The department's slashing screen, which shows every clerk's slashing: activated here, the
// second drug slashed.
Here departmentSlashing(db::Connection &c)
{
    Opened o = slashingScreen(c, Profile::Department, "CLERK01", 1);
    return {o.keep, o.saveOwnChange};
}

// Another clerk's slashing work rows with a decision in them (the first drug slashed), gathered
// earlier, and this clerk's rows gathered after them (the claim's slashing rebuilt from his).
void slashedByAnotherClerk(db::Connection &c)
{
    freshSlashing(c);
    {
        Opened their = slashingScreen(c, Profile::Base, "CLERK02", 0);
        their.saveTheirChange();
        std::static_pointer_cast<SlashingScreen>(their.keep)->cmdExit->click();
    }
    activateAndClose(c, QStringLiteral("CLERK01"));
}

// With the hospital's slashing form "1", what another workstation only opens, activates and closes
// with no decision leaves every window here going through: another clerk opening his computation
// window (which throws away his own work rows, decided ones included), another clerk or this same
// clerk activating a slashing screen, this clerk opening his computation window there. Another
// clerk's slashing is a change only to a window that shows it: the department's screen, which
// shows every clerk's. Rows a screen here showed and a window there threw away are not slashed
// into: the slash of an item whose row is gone is refused, never written nowhere.
TEST_P(ClaimDialogsStaleSaveTest, WhatAnotherWorkstationOnlyOpensActivatesOrClosesRefusesNoWindowThatDoesNotShowIt)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET SlashingForm = '1'");
    ASSERT_TRUE(startProgram());
    ASSERT_EQ(shared::hospital().SlashingForm, QStringLiteral("1"));
    claims::lookups::setUserValidation([](const QString &) { return true; });
    // Opened in saving mode: the admission's computation is not saved yet.
    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = ?", {kSlashed});
    struct Step {
        const char *what;
        std::function<void(db::Connection &)> before; // the claim before the window here opens
        std::function<void(db::Connection &)> there;
    };
    const Step steps[] = {
        {"another clerk opens his computation window and closes it", slashedByAnotherClerk,
         [](db::Connection &o) { openAndCloseComputation(o, QStringLiteral("CLERK02")); }},
        {"another clerk activates his slashing screen and closes it", freshSlashing,
         [](db::Connection &o) { activateAndClose(o, QStringLiteral("CLERK02")); }},
        {"this clerk activates his slashing screen there and closes it", freshSlashing,
         [](db::Connection &o) { activateAndClose(o, QStringLiteral("CLERK01")); }},
        {"this clerk opens his computation window there and closes it", freshSlashing,
         [](db::Connection &o) { openAndCloseComputation(o, QStringLiteral("CLERK01")); }},
    };
    struct Window {
        const char *what;
        std::function<Here(db::Connection &)> open;
        std::function<QString(db::Connection &)> ownStored;
    };
    const Window windows[] = {
        {"claim form 2 entry", claimForm2, [](db::Connection &c) { return scalar(c, "SELECT FirstName FROM Medicare..tbMedPatient WHERE IDNum = ?", {kSlashed}); }},
        {"computation window's slashing", computationSlashing, storedOwnLateSlash},
        {"the clerk's slashing screen, its first activation", firstActivation, storedOwnLateSlash},
        {"the department's slashing screen", departmentSlashing, storedSlash},
    };
    ui::ScriptedPrompt prompt;
    gPrompt = &prompt;
    const auto told = [&prompt] { return prompt.texts().join(QLatin1Char('|')); };
    for (const Step &step : steps) {
        for (const Window &window : windows) {
            SCOPED_TRACE(std::string(window.what) + "; there: " + step.what);
            step.before(conn());
            Here here = window.open(conn());
            {
                auto other = otherWorkstation();
                step.there(*other);
            }
            prompt.clear();
            const QString before = window.ownStored(conn());
            here.saveOwnChange();
            // The department's screen shows the other clerk's slashing, which his window threw
            // away, and the rows of this clerk that his own window threw away there.
            const bool department = std::string(window.what) == "the department's slashing screen";
            const char *refused = !department                ? nullptr
                                  : &step == &steps[0]       ? "the slashing by CLERK02 was deleted"
                                  : &step == &steps[3]       ? " of the slashing was deleted"
                                                             : nullptr;
            if (refused) {
                EXPECT_TRUE(told().contains(QLatin1String(refused))) << told().toStdString();
                EXPECT_TRUE(told().contains(kShownElsewhere)) << told().toStdString();
                EXPECT_EQ(window.ownStored(conn()), before) << "nothing of this save stored";
                continue;
            }
            EXPECT_FALSE(told().contains(kShownElsewhere)) << told().toStdString();
            EXPECT_NE(window.ownStored(conn()), before) << "this workstation's save not stored: " << told().toStdString();
        }
    }
    // This clerk's gathered rows thrown away by his computation window there after his screen here
    // activated: his slash here is refused naming the item, and the screen shows the claim again.
    {
        SCOPED_TRACE("a slash of rows thrown away there");
        freshSlashing(conn());
        Opened here = slashingScreen(conn(), Profile::Base, "CLERK01", 1);
        {
            auto other = otherWorkstation();
            openAndCloseComputation(*other, QStringLiteral("CLERK01"));
        }
        prompt.clear();
        here.saveOwnChange();
        EXPECT_TRUE(told().contains("of the slashing by CLERK01 was deleted")) << told().toStdString();
        EXPECT_TRUE(told().contains(kShownElsewhere)) << told().toStdString();
        EXPECT_EQ(storedOwnLateSlash(conn()), QString()) << "nothing written";
    }
    gPrompt = nullptr;
}

INSTANTIATE_DB_TEST(ClaimDialogsStaleSaveTest);

} // namespace
