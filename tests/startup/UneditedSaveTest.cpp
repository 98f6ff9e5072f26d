// Every window that saves, opened from the main window on sample rows of every sample profile and
// saved without an edit: every stored value stays as it was. Only what a save records of itself
// may move: the activity logs and the version counters (kSaveStamps), and where a window's save
// stamps who did it, those stamps (computationStamps, buildFileLogs). One table per family of
// windows: the claim forms, the computation, the payment windows, the claim follow-up dialogs,
// the administrator's windows. Last, the same road with one edit: a line pasted into the stored
// one-line boxes, read back from the stored row, claim form 1 and the claim file.
#include "SampleFixture.h"
#include "KeptRelease.h"

#include "claims/entry/frmForm1Entry.h"
#include "claims/transmittal/ClaimFile.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "reports/viewer/ReportLoad.h"
#include "support/ProgramReportFolder.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"
#include "support/TableSnapshot.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QDialog>
#include <QRadioButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

using testing_support::SnapshotIgnore;

// What a save writes of itself, whatever was edited: rows of the activity logs (who opened,
// saved or closed what, when) and the counters that tell another workstation the rows were saved.
// Besides them, the work rows of the charges printouts (tbMedTempCharges, tbMedTempActual): no
// value of a claim, but a copy of its charges for the user who computed it, which every opening
// of claim form 2 and every print fills again. The patient records' update log is not among
// them: each of its rows says a number was rewritten.
const SnapshotIgnore kSaveStamps{
    {QStringLiteral("Medicare..tbMedLogs"), QStringLiteral("Medicare..tbMedTempCharges"), QStringLiteral("Medicare..tbMedTempActual")},
    {QStringLiteral("*.RowVersion")},
};

// A computation's save records who computed the claim and when, on the computation, its case
// rates' row, the doctors' fee split and the statement of account, and writes a row of the
// computation log, whether or not the clerk changed a figure. Every figure stays. The older
// windows' save of a visit stamps the computation with the time of the save, which a computed
// visit has.
SnapshotIgnore computationStamps()
{
    SnapshotIgnore ignore = kSaveStamps;
    ignore.tables << QStringLiteral("Medicare..tbMedComputedLog");
    for (const char *column : {"tbMedActual.UserID", "tbMedActual.ComputedDate", "tbMedActual_Package.UserID", "tbMedActual_Package.TransDate",
                               "tbMedActualDoctor_Package.UserID", "tbmedsoa.UserID", "tbMedSOA_Package.UserID"})
        ignore.columns << QStringLiteral("Medicare..") + QLatin1String(column);
    ignore.stamps << QStringLiteral("Medicare..tbMedActual.TransDate");
    return ignore;
}

// The clerk at a window: answers the supervisor's access code when a save asks for it (the
// eclaims profile) and every question with its default button, or Yes where the step says the
// question stands between it and its save (yesTo); a window that nobody expected
// (another dialog left waiting) is noted and closed, so that the table goes on.
class Clerk {
public:
    Clerk()
    {
        ui::Prompt::setResponder([this](const ui::Prompt::Request &r) {
            asked << r.text;
            ui::Prompt::Reply reply;
            reply.answer = r.defaultAnswer;
            // Leaving: "Are you sure to close this form?"
            if (r.buttons == ui::Prompt::Buttons::YesNo && (r.text.contains(QLatin1String("close"), Qt::CaseInsensitive)
                                                            || r.text.contains(QLatin1String("exit"), Qt::CaseInsensitive)))
                reply.answer = ui::Prompt::Answer::Yes;
            // The questions that stand between the clerk and the save the step makes.
            for (const QString &question : yesTo)
                if (r.buttons == ui::Prompt::Buttons::YesNo && r.text.contains(question))
                    reply.answer = ui::Prompt::Answer::Yes;
            reply.text = r.defaultText;
            return reply;
        });
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // The printed form a save shows (maternity): looked at and closed.
            if (modal && QByteArray(modal->metaObject()->className()).startsWith("reports::frmView")) {
                modal->close();
                return;
            }
            if (auto *code = qobject_cast<frmTransaction_UserValidation *>(modal)) {
                code->txtUserID->setText(QStringLiteral("SUP01"));
                code->txtAccessCode->setText(testing_support::kSamplePassword);
                code->cmdOK->click();
                return;
            }
            if (!modal || modal == expected_ || ++waits_ < 50)
                return;
            unexpected << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        timer_.start(20);
    }
    ~Clerk() { ui::Prompt::setResponder({}); }
    // The window the step works in (its own questions are the step's).
    void workIn(QWidget *w)
    {
        expected_ = w;
        waits_ = 0;
    }
    QStringList asked, unexpected;
    QStringList yesTo; // questions (a part of their text) answered Yes
    bool saved = false; // a Save was pressed

private:
    QTimer timer_;
    QPointer<QWidget> expected_;
    int waits_ = 0;
};

// Arms `step` for the next modal window (the one the next click opens) and returns a flag set
// once it ran; the caller sets it itself to stop waiting (the click opened no modal window).
std::shared_ptr<bool> onNextModal(Clerk &clerk, std::function<void(QWidget &)> step)
{
    auto ran = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void(int)>>();
    QWidget *before = QApplication::activeModalWidget();
    *poll = [&clerk, ran, poll, step = std::move(step), before](int left) {
        if (*ran)
            return;
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == before || qobject_cast<frmTransaction_UserValidation *>(w)) {
            if (left > 0)
                QTimer::singleShot(10, [poll, left] { (*poll)(left - 1); });
            return;
        }
        *ran = true;
        clerk.workIn(w);
        step(*w);
        clerk.workIn(nullptr);
    };
    QTimer::singleShot(0, [poll] { (*poll)(200); });
    return ran;
}

void pressSave(QWidget &w, const char *button = "cmdSave")
{
    auto *save = w.findChild<QPushButton *>(QLatin1String(button));
    ASSERT_TRUE(save) << button << " in " << w.metaObject()->className() << " " << w.windowTitle().toStdString();
    ASSERT_TRUE(save->isEnabled()) << button << " of " << w.windowTitle().toStdString();
    QTest::mouseClick(save, Qt::LeftButton);
}

// Closes a window still open after its save with Escape, as the clerk leaves it.
void leave(QWidget &w)
{
    auto *close = w.findChild<QPushButton *>(QStringLiteral("cmdClose"));
    if (close && close->isVisible() && close->isEnabled())
        QTest::mouseClick(close, Qt::LeftButton);
    if (w.isVisible())
        QTest::keyClick(&w, Qt::Key_Escape);
    if (w.isVisible())
        w.close();
    EXPECT_FALSE(w.isVisible()) << "left open: " << w.windowTitle().toStdString();
    if (auto *dialog = qobject_cast<QDialog *>(&w); dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected);
}

// A list of the main window: its tab and the option that chooses its rows.
struct List {
    int tab;
    int option; // computed: optInOut, posted: optPT; -1 none
};
const List kComputedIn{startup::TabComputed, startup::frmMedicare::ComputedInPatient};
const List kComputedOut{startup::TabComputed, startup::frmMedicare::ComputedOutPatient};
const List kPostedIn{startup::TabPosted, startup::frmMedicare::PostedInPatient};
const List kPostedDirect{startup::TabPosted, startup::frmMedicare::PostedDirectFiler};

struct Case;

// Where the database comes from: the sample this program makes, or the last release's database of
// the same profile (tests/fixtures), written by that release's own windows and upgraded.
enum class Made { BySample, ByTheLastRelease };

class UneditedSaveTest : public testing_support::ProgramStateTest {
public:
    void TearDown() override
    {
        testing_support::endProgram(window_);
        ProgramStateTest::TearDown();
    }

    // A sample database made with the settings, the program started on it by the supervisor
    // (whose name is on none of the sample's rows, so that a save that stamps him shows). Without
    // `slashing` the hospital computes without slashing first, as the system administrator sets
    // it.
    bool startOn(const QString &settings, bool slashing = true, Made made = Made::BySample)
    {
        delete window_.data();
        if (made == Made::ByTheLastRelease) {
            // The last release's database of the profile, upgraded as the program's start upgrades it.
            db_ = testing_support::TestDatabase::create(GetParam(), false, true);
            testing_support::loadDump(conn(), testing_support::readKeptFile(kept_release::keptPath(settings, ".db.txt.qz")));
            server::createSchema(conn());
        } else {
            db_ = testing_support::TestDatabase::create(GetParam());
            db_->loadSample({testing_support::kSamplePassword, settings});
        }
        if (!slashing)
            conn().execute(QStringLiteral("UPDATE Medicare..tbMedHospital SET isAllowSlashing = 0"));
        resetProgramState();
        testing_support::signInAs(QStringLiteral("SUP01"));
        if (made == Made::ByTheLastRelease) {
            // The supervisor has the administrator's right: at sign-in he is told what the upgrade
            // named, and reads it.
            ui::ScriptedPrompt told;
            window_ = testing_support::startMainWindow(conn());
            for (const QString &text : told.texts())
                EXPECT_TRUE(text.startsWith(QLatin1String("The database was upgraded."))) << text.toStdString();
        } else {
            window_ = testing_support::startMainWindow(conn());
        }
        return window_;
    }

    // Shows the list with every row (searched with an empty box); its claims in order.
    QStringList show(const List &l)
    {
        startup::frmMedicare &w = *window_;
        w.chkRecent->setChecked(false);
        w.ssTabMed->setCurrentIndex(l.tab);
        if (l.tab == startup::TabComputed)
            w.optInOut[l.option]->setChecked(true);
        if (l.tab == startup::TabPosted)
            w.optPT[l.option]->setChecked(true);
        w.txtSearch[l.tab]->clear();
        w.LoadLists(l.tab); // what Search does
        QStringList claims;
        const auto *model = w.listModel(l.tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            w.flexMSHList[l.tab]->setCurrentIndex(model->index(r, 0));
            claims << w.selection().tabClaim().trimmed();
        }
        return claims;
    }
    bool select(const List &l, const QString &claim)
    {
        const int row = show(l).indexOf(claim);
        if (row >= 0)
            window_->flexMSHList[l.tab]->setCurrentIndex(window_->listModel(l.tab)->index(row, 0));
        return row >= 0;
    }

    // Runs the menu item on the selected row; `step` works in the window it opens (modal or not).
    bool runItem(Clerk &clerk, const QString &item, const char *button, const std::function<void(QWidget &)> &step)
    {
        QSet<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        const std::shared_ptr<bool> ran = onNextModal(clerk, step);
        QAction *action = window_->menuItem(item);
        EXPECT_TRUE(action && action->isEnabled()) << item.toStdString();
        if (action)
            action->trigger();
        if (*ran)
            return true;
        *ran = true; // no modal window: the one it opened is on its own
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !shown.contains(w) && w != window_ && w->findChild<QPushButton *>(QLatin1String(button))) {
                clerk.workIn(w);
                step(*w);
                clerk.workIn(nullptr);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a window gone once closed
                return true;
            }
        return false;
    }

    db::Connection &database() { return conn(); }
    void runTable(const std::vector<Case> &cases, const SnapshotIgnore &ignore = kSaveStamps, bool slashing = true, Made made = Made::BySample);

    QPointer<startup::frmMedicare> window_;
};

// One window of the table: the rows it is opened on, and how the clerk opens it on one of them,
// saves it without an edit and leaves it (false when it did not open). A row that the window
// enters first (a claim form 2 not entered yet, which its first save completes from the admission
// and the computation) is saved once before the check.
struct Case {
    const char *window;
    std::function<QStringList(UneditedSaveTest &)> rows;
    std::function<bool(UneditedSaveTest &, Clerk &, const QString &)> openSaveAndLeave;
    std::function<bool(db::Connection &, const QString &row)> entersFirst = {};
    // The window's Save may stay closed on every sample row of every profile (the computation's
    // Save opens on a change once the claim's computation is saved): opened and left, it still
    // changes nothing.
    bool mayWaitEverywhere = false;
};

// A row of a list as "tab/option/claim".
QString listed(const List &l, const QString &claim) { return QStringLiteral("%1/%2/%3").arg(l.tab).arg(l.option).arg(claim); }
std::pair<List, QString> listedRow(const QString &row)
{
    const QStringList p = row.split(QLatin1Char('/'));
    return {List{p.value(0).toInt(), p.value(1).toInt()}, p.value(2)};
}

// The claims of the lists that pass `wanted`.
std::function<QStringList(UneditedSaveTest &)> claimsOn(std::vector<List> lists, std::function<bool(db::Connection &, const QString &)> wanted = {})
{
    return [lists, wanted](UneditedSaveTest &t) {
        QStringList rows;
        for (const List &l : lists)
            for (const QString &claim : t.show(l))
                if (!claim.isEmpty() && (!wanted || wanted(t.database(), claim)))
                    rows << listed(l, claim);
        return rows;
    };
}

// The menu item on the claim's row opens the window; its Save is pressed and the window left.
std::function<bool(UneditedSaveTest &, Clerk &, const QString &)> saveFromMenu(const char *item, const char *button = "cmdSave")
{
    return [item, button](UneditedSaveTest &t, Clerk &clerk, const QString &row) {
        const auto [list, claim] = listedRow(row);
        if (!t.select(list, claim))
            return false;
        return t.runItem(clerk, QString::fromLatin1(item), button, [&clerk, button](QWidget &w) {
            clerk.saved = true;
            pressSave(w, button);
            leave(w);
        });
    };
}

// The same for a window whose Save waits for something before it is enabled (claim form 1 for
// the attending doctor where the hospital asks for one, the computation for a change): opened and
// left alone when the clerk cannot press it.
std::function<bool(UneditedSaveTest &, Clerk &, const QString &)> saveWhenEnabled(const char *item, const char *button = "cmdSave")
{
    return [item, button](UneditedSaveTest &t, Clerk &clerk, const QString &row) {
        const auto [list, claim] = listedRow(row);
        if (!t.select(list, claim))
            return false;
        return t.runItem(clerk, QString::fromLatin1(item), button, [&clerk, button](QWidget &w) {
            auto *save = w.findChild<QPushButton *>(QLatin1String(button));
            EXPECT_TRUE(save) << button << " in " << w.metaObject()->className() << " " << w.windowTitle().toStdString();
            if (save && save->isEnabled()) {
                clerk.saved = true;
                QTest::mouseClick(save, Qt::LeftButton);
            }
            leave(w);
        });
    };
}

bool hasRow(db::Connection &c, const char *table, const QString &claim)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {claim}).toInt() > 0;
}

// Payment Entry on the claim's row opens its payment list; `inEntry` works in the payment entry
// window that Edit opens on each payment.
std::function<bool(UneditedSaveTest &, Clerk &, const QString &)> eachPayment(std::function<void(Clerk &, QWidget &)> inEntry)
{
    return [inEntry](UneditedSaveTest &t, Clerk &clerk, const QString &row) {
        const auto [list, claim] = listedRow(row);
        if (!t.select(list, claim))
            return false;
        const bool opened = t.runItem(clerk, QStringLiteral("mnuPaymentEntry"), "cmdEdit", [&](QWidget &w) {
            auto *payments = w.findChild<QTableWidget *>(QStringLiteral("lstPayments"));
            auto *edit = w.findChild<QPushButton *>(QStringLiteral("cmdEdit"));
            for (int r = 0; payments && edit && r < payments->rowCount(); ++r) {
                payments->setCurrentCell(r, 0);
                if (!edit->isEnabled())
                    continue;
                const auto ran = onNextModal(clerk, [&](QWidget &entry) {
                    inEntry(clerk, entry);
                    leave(entry);
                });
                QTest::mouseClick(edit, Qt::LeftButton);
                EXPECT_TRUE(*ran) << "Edit opened no payment entry";
                clerk.workIn(&w);
            }
            leave(w);
        });
        return opened;
    };
}

// Opens every window of the table on its rows of every sample profile, saves it unedited and
// compares every table before and after.
void UneditedSaveTest::runTable(const std::vector<Case> &cases, const SnapshotIgnore &ignore, bool slashing, Made made)
{
    QSet<QString> savedSomewhere; // windows saved on a row of some profile
    for (const char *settings : {"current", "eclaims", "case-rate", "legacy"}) {
        SCOPED_TRACE(settings);
        ASSERT_TRUE(startOn(QString::fromLatin1(settings), slashing, made));
        testing_support::TableSnapshot before = testing_support::snapshotTables(conn());
        for (const Case &k : cases) {
            SCOPED_TRACE(k.window);
            const QStringList rows = k.rows(*this);
            for (const QString &row : rows) {
                SCOPED_TRACE(row.toStdString());
                if (k.entersFirst && k.entersFirst(conn(), row)) {
                    Clerk entering;
                    k.openSaveAndLeave(*this, entering, row);
                    before = testing_support::snapshotTables(conn());
                }
                Clerk clerk;
                EXPECT_TRUE(k.openSaveAndLeave(*this, clerk, row)) << "not opened";
                EXPECT_EQ(clerk.unexpected, QStringList()) << clerk.asked.join('|').toStdString();
                testing_support::TableSnapshot after = testing_support::snapshotTables(conn());
                const QStringList changed = testing_support::diffTables(before, after, ignore);
                EXPECT_EQ(changed, QStringList()) << changed.join('\n').toStdString() << "\nasked: " << clerk.asked.join('|').toStdString();
                before = std::move(after);
                if (clerk.saved)
                    savedSomewhere.insert(QString::fromLatin1(k.window));
            }
        }
    }
    // Where the hospital asks for more before a save (an attending doctor, a supervisor), or the
    // era keeps a saved computation closed, a window may wait on every row of a profile; on some
    // profile's rows each one saves.
    for (const Case &k : cases)
        if (!k.mayWaitEverywhere)
            EXPECT_TRUE(savedSomewhere.contains(QString::fromLatin1(k.window))) << k.window << ": saved on no sample row of any profile";
}

bool paid(db::Connection &c, const QString &claim) { return hasRow(c, "Medicare..tbMedPayment", claim); }

// The official receipts that payments were posted under.
std::function<QStringList(UneditedSaveTest &)> receipts()
{
    return [](UneditedSaveTest &t) {
        QStringList out;
        const db::Recordset rs = t.database().open(QStringLiteral("SELECT DISTINCT ORNumber FROM Medicare..tbMedPayment WHERE COALESCE(ORNumber, '') <> '' ORDER BY ORNumber"));
        for (const QVariantList &r : rs.rows())
            out << db::valueText(r[0]).trimmed();
        return out;
    };
}

// Batch Payment Entry: the receipt typed and confirmed, then each claim of its list taken again
// (a double-click) and saved ("Update") as it was posted.
bool batchOfReceipt(UneditedSaveTest &t, Clerk &clerk, const QString &receipt)
{
    return t.runItem(clerk, QStringLiteral("mnuBatchPayment"), "cmdSave", [&](QWidget &w) {
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtPayment"));
        auto *ok = w.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *list = w.findChild<QTableWidget *>(QStringLiteral("flexMSHList"));
        ASSERT_TRUE(box && ok && list);
        clerk.yesTo = {QStringLiteral("Do you wish to continue?"), QStringLiteral("Do you want to update this patient?"), QStringLiteral("Are you sure?")};
        box->setFocus();
        QTest::keyClicks(box, receipt);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The list loses the row being corrected and gets it back once saved: by claim.
        QStringList claims;
        for (int r = 0; r < list->rowCount(); ++r)
            if (const QTableWidgetItem *item = list->item(r, 1); item && !item->text().trimmed().isEmpty())
                claims << item->text().trimmed();
        for (const QString &claim : claims) {
            int row = -1;
            for (int r = 0; r < list->rowCount() && row < 0; ++r)
                if (const QTableWidgetItem *item = list->item(r, 1); item && item->text().trimmed() == claim)
                    row = r;
            if (row < 0)
                continue;
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            clerk.saved = true;
            pressSave(w);
        }
        leave(w);
    });
}

// A claim whose claim form 2 is not entered yet (no charges stored): its first save enters it.
bool claimFormNotEntered(db::Connection &c, const QString &row) { return !hasRow(c, "Medicare..tbMedClaim", listedRow(row).second); }

std::vector<Case> claimFormCases()
{
    return {
        {"claim form 1", claimsOn({kComputedIn, kComputedOut}), saveWhenEnabled("mnuForm1", "cmdCheckMDR")},
        {"claim form 2 (the screen of the claim's era)", claimsOn({kComputedIn, kComputedOut}), saveFromMenu("mnuMedicareDataEntry"), claimFormNotEntered},
        {"maternity", claimsOn({kComputedIn}, [](db::Connection &c, const QString &claim) { return hasRow(c, "Medicare..tbMedMaternity", claim); }),
         saveFromMenu("mnuMaternityEntry")},
        {"direct filing", claimsOn({kPostedDirect}), saveFromMenu("mnuMedicareDataEntry")},
    };
}

TEST_P(UneditedSaveTest, ClaimFormsSavedWithoutAnEditLeaveEveryStoredValue) { runTable(claimFormCases()); }

std::vector<Case> computationCases(bool slashing)
{
    return {
        {"computation (the window of the claim's era)", claimsOn({kComputedIn, kComputedOut}), saveWhenEnabled("mnuAutomaticComputation"), {}, slashing},
        // Part 3 and 4 prints what the save stores, and saves first.
        {"computation's Part 3 and 4", claimsOn({kComputedIn, kComputedOut}), saveWhenEnabled("mnuAutomaticComputation", "cmdPrint34")},
    };
}

// At a hospital that slashes first (the sample's) and at one that computes without slashing first,
// where every era's window opens its Save at once.
TEST_P(UneditedSaveTest, ComputationSavedWithoutAnEditLeavesTheClaimsFigures)
{
    for (const bool slashing : {true, false}) {
        SCOPED_TRACE(slashing ? "slashing first" : "without slashing first");
        runTable(computationCases(slashing), computationStamps(), slashing);
    }
}

std::vector<Case> paymentCases()
{
    return {
        {"payment entry", claimsOn({kPostedIn}, paid), eachPayment([](Clerk &clerk, QWidget &entry) {
             clerk.saved = true;
             pressSave(entry);
         })},
        {"doctors' payments", claimsOn({kPostedIn}, paid), eachPayment([](Clerk &clerk, QWidget &entry) {
             // The doctors' list opens for payments with Add Payment (its Save waits for it).
             onNextModal(clerk, [&clerk](QWidget &doctors) {
                 auto *add = doctors.findChild<QPushButton *>(QStringLiteral("cmdAddPayment"));
                 if (add && add->isEnabled()) {
                     QTest::mouseClick(add, Qt::LeftButton);
                     clerk.saved = true;
                     pressSave(doctors);
                 }
                 leave(doctors);
             });
             auto *doctor = entry.findChild<QPushButton *>(QStringLiteral("cmdDoctor"));
             if (doctor && doctor->isEnabled())
                 QTest::mouseClick(doctor, Qt::LeftButton);
             clerk.workIn(&entry);
         })},
        {"batch payment entry", receipts(), batchOfReceipt},
    };
}

TEST_P(UneditedSaveTest, PaymentWindowsSavedWithoutAnEditLeaveEveryStoredValue) { runTable(paymentCases()); }

// The last release's database of each profile (its sample, and the week its own windows entered),
// upgraded: each claim's forms, computation and payments saved without an edit store nothing, as on
// a database this program made; the upgrade left every value a claim keeps in more than one table
// as the saves keep it.
TEST_P(UneditedSaveTest, TheLastReleasesClaimFormsSavedWithoutAnEditLeaveEveryStoredValue)
{
    runTable(claimFormCases(), kSaveStamps, true, Made::ByTheLastRelease);
}
TEST_P(UneditedSaveTest, TheLastReleasesComputationsSavedWithoutAnEditLeaveTheClaimsFigures)
{
    runTable(computationCases(true), computationStamps(), true, Made::ByTheLastRelease);
}
TEST_P(UneditedSaveTest, TheLastReleasesPaymentsSavedWithoutAnEditLeaveEveryStoredValue)
{
    runTable(paymentCases(), kSaveStamps, true, Made::ByTheLastRelease);
}

// A claim without its confinement record (most of the last release's, and the sample's not entered
// on the current screen) saved on claim form 2 without an edit, its first save too, gets none: a
// screen records only what the clerk entered, and a missing record reads as one left blank.
TEST_P(UneditedSaveTest, ClaimForm2SavedWithoutAnEditWritesNoConfinementRecordOfItsOwn)
{
    for (const Made made : {Made::BySample, Made::ByTheLastRelease}) {
        SCOPED_TRACE(made == Made::BySample ? "the sample" : "the last release's");
        ASSERT_TRUE(startOn(QStringLiteral("current"), true, made));
        QStringList saved;
        for (const List &l : {kComputedIn, kComputedOut, kPostedIn, List{startup::TabPosted, startup::frmMedicare::PostedOutPatient}})
            for (const QString &claim : show(l)) {
                if (claim.isEmpty() || saved.contains(claim) || hasRow(conn(), "Medicare..tbMedConfinementInfo", claim))
                    continue;
                SCOPED_TRACE(claim.toStdString());
                Clerk clerk;
                EXPECT_TRUE(saveFromMenu("mnuMedicareDataEntry")(*this, clerk, listed(l, claim))) << "not opened";
                EXPECT_EQ(clerk.unexpected, QStringList()) << clerk.asked.join('|').toStdString();
                if (clerk.saved)
                    saved << claim;
                EXPECT_FALSE(hasRow(conn(), "Medicare..tbMedConfinementInfo", claim));
            }
        EXPECT_FALSE(saved.isEmpty());
        // Among them the sample's claim computed with its claim form 2 not entered, on the current
        // screen.
        if (made == Made::BySample)
            EXPECT_TRUE(saved.contains(QStringLiteral("2400311"))) << saved.join(' ').toStdString();
    }
}

// --- The claim follow-up dialogs ----------------------------------------------------------------

const List kPostedOut{startup::TabPosted, startup::frmMedicare::PostedOutPatient};

// A claim whose follow-up date is stored: the date PhilHealth received it (its refiled claim, for
// one refiled), or its return to the hospital. (A claim without one takes the day of the save,
// which is what the clerk's Save records there.)
bool receiptStored(db::Connection &c, const QString &claim)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND CASE WHEN TagRefiled = 1 THEN "
                                   "PHICRefiledReceived ELSE PHICReceived END > ?"),
                    {claim, QDateTime(QDate(1900, 1, 2), QTime(0, 0))})
               .toInt() > 0;
}
bool returnRecorded(db::Connection &c, const QString &claim)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND isTagRTH = 1 AND TransDate IS NOT NULL"), {claim}).toInt() > 0;
}
bool denied(db::Connection &c, const QString &claim)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND isDenied = 1"), {claim}).toInt() > 0;
}

TEST_P(UneditedSaveTest, FollowUpDialogsSavedWithoutAnEditLeaveEveryStoredValue)
{
    runTable({
        {"PHIC received", claimsOn({kPostedIn, kPostedOut, kPostedDirect}, receiptStored), saveFromMenu("mnuPHICReceived", "CmdSave")},
        {"returned to hospital", claimsOn({kComputedIn, kComputedOut, kPostedIn, kPostedOut}, returnRecorded), saveFromMenu("mnuRTHClaims")},
        // The denial's details, from the payment list of a denied claim.
        {"denied claim's details", claimsOn({kPostedIn}, denied), [](UneditedSaveTest &t, Clerk &clerk, const QString &row) {
             const auto [list, claim] = listedRow(row);
             if (!t.select(list, claim))
                 return false;
             return t.runItem(clerk, QStringLiteral("mnuPaymentEntry"), "cmdDenied", [&clerk](QWidget &w) {
                 auto *details = w.findChild<QPushButton *>(QStringLiteral("cmdDenied"));
                 ASSERT_TRUE(details);
                 if (details->isEnabled()) {
                     onNextModal(clerk, [&clerk](QWidget &denial) {
                         clerk.saved = true;
                         pressSave(denial);
                         if (denial.isVisible())
                             leave(denial);
                     });
                     QTest::mouseClick(details, Qt::LeftButton);
                     clerk.workIn(&w);
                 }
                 leave(w);
             });
         }},
    });
}

// --- The administrator's windows -----------------------------------------------------------------

// Clicks an option on its round mark (its middle may lie past its caption).
void chooseOption(QRadioButton *option)
{
    ASSERT_TRUE(option);
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Clicks (twice, with `twice`) the cell of `grid`; false when there is no such row.
bool clickRow(QTableWidget *grid, int row, int column, bool twice)
{
    if (!grid || row < 0 || row >= grid->rowCount())
        return false;
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    return true;
}

int rowReading(const QTableWidget *grid, int column, const QString &text)
{
    for (int r = 0; grid && r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text().trimmed() == text)
            return r;
    return -1;
}

// The rows of a window that stands for itself (no list chooses what it saves).
std::function<QStringList(UneditedSaveTest &)> itself() { return [](UneditedSaveTest &) { return QStringList{QStringLiteral("-")}; }; }

// The keys of a query's first column.
std::function<QStringList(UneditedSaveTest &)> keysOf(const char *sql)
{
    return [sql](UneditedSaveTest &t) {
        QStringList out;
        const db::Recordset rs = t.database().open(QString::fromLatin1(sql));
        for (const QVariantList &r : rs.rows())
            out << db::valueText(r[0]).trimmed();
        return out;
    };
}

// The menu item opens the window; `work` saves in it; it is left.
std::function<bool(UneditedSaveTest &, Clerk &, const QString &)> inWindow(const char *item, const char *button,
                                                                          std::function<void(Clerk &, QWidget &, const QString &)> work)
{
    return [item, button, work](UneditedSaveTest &t, Clerk &clerk, const QString &row) {
        return t.runItem(clerk, QString::fromLatin1(item), button, [&](QWidget &w) {
            work(clerk, w, row);
            if (w.isVisible())
                leave(w);
        });
    };
}

// The build files' own activity logs: a row for each save, whatever it changed.
SnapshotIgnore buildFileLogs()
{
    SnapshotIgnore ignore = kSaveStamps;
    ignore.tables << QStringLiteral("Medicare..tbmedLogs_BuildfileDoctors");
    return ignore;
}

// The ICD/RVS window in Edit with every code of each kind listed ("%" finds all); `onRow` works on
// each listed code's row.
void eachCaseRateCode(QWidget &w, const std::function<void(QTableWidget *, int)> &onRow)
{
    auto *list = w.findChild<QTableWidget *>(QStringLiteral("flxPackage"));
    auto *search = w.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    auto *find = w.findChild<QPushButton *>(QStringLiteral("cmdSearch_0"));
    auto *edit = w.findChild<QRadioButton *>(QStringLiteral("optKey_2"));
    ASSERT_TRUE(list && search && find && edit);
    chooseOption(edit);
    for (const char *kind : {"optSearch_0", "optSearch_1"}) {
        chooseOption(w.findChild<QRadioButton *>(QLatin1String(kind)));
        search->clear();
        QTest::keyClicks(search, QStringLiteral("%"));
        QTest::mouseClick(find, Qt::LeftButton);
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 1) && !list->item(r, 1)->text().trimmed().isEmpty())
                onRow(list, r);
    }
}

TEST_P(UneditedSaveTest, AdministrationWindowsSavedWithoutAnEditLeaveEveryStoredValue)
{
    runTable({
        {"hospital information", itself(), inWindow("mnuHospitalInfo", "cmdSave", [](Clerk &clerk, QWidget &w, const QString &) {
             clerk.saved = true;
             pressSave(w);
         })},
        // An employee chosen on Users (a double-click) shows his rights; Save stores them all.
        {"user rights", keysOf("SELECT EmployeeID FROM Password..tbPasswordMaster WHERE DepartmentID IN ('00', '8', 'PHC') ORDER BY EmployeeID"),
         inWindow("mnuUserSetting", "cmdSave", [](Clerk &clerk, QWidget &w, const QString &employee) {
             auto *users = w.findChild<QTableWidget *>(QStringLiteral("grdUsers"));
             ASSERT_TRUE(clickRow(users, rowReading(users, 1, employee), 1, true)) << employee.toStdString();
             clerk.saved = true;
             pressSave(w);
         })},
        // User Accounts... (from User Rights): each user shown (a click) and saved as he is.
        {"user accounts", itself(), inWindow("mnuUserSetting", "cmdUsers", [](Clerk &clerk, QWidget &w, const QString &) {
             auto *accounts = w.findChild<QPushButton *>(QStringLiteral("cmdUsers"));
             ASSERT_TRUE(accounts);
             onNextModal(clerk, [&clerk](QWidget &users) {
                 auto *list = users.findChild<QTableWidget *>(QStringLiteral("grdUsers"));
                 ASSERT_TRUE(list);
                 for (int r = 0; r < list->rowCount(); ++r) {
                     if (!list->item(r, 0) || list->item(r, 0)->text().trimmed().isEmpty())
                         continue;
                     clickRow(list, r, 0, false);
                     clerk.saved = true;
                     pressSave(users);
                 }
                 leave(users);
             });
             QTest::mouseClick(accounts, Qt::LeftButton);
             clerk.workIn(&w);
         })},
        // Each signatory of the list taken with Edit and saved as it is.
        {"signatories", itself(), inWindow("mnuSignatories", "cdmEdit", [](Clerk &clerk, QWidget &w, const QString &) {
             auto *list = w.findChild<QTableWidget *>(QStringLiteral("flexMSHList"));
             auto *edit = w.findChild<QPushButton *>(QStringLiteral("cdmEdit"));
             ASSERT_TRUE(list && edit);
             for (int r = 0; r < list->rowCount(); ++r) {
                 if (!list->item(r, 0) || list->item(r, 0)->text().trimmed().isEmpty())
                     continue;
                 clickRow(list, r, 0, false);
                 onNextModal(clerk, [&clerk](QWidget &entry) {
                     clerk.saved = true;
                     pressSave(entry);
                     if (entry.isVisible())
                         leave(entry);
                 });
                 QTest::mouseClick(edit, Qt::LeftButton);
                 clerk.workIn(&w);
             }
         })},
        // Each doctor loaded (a double-click) and his accreditation saved as it is.
        {"doctors' accreditation", itself(), inWindow("mnuBF_PHICAccreOfDr", "cmdSave", [](Clerk &clerk, QWidget &w, const QString &) {
             auto *list = w.findChild<QTableWidget *>(QStringLiteral("flxDocList"));
             ASSERT_TRUE(list);
             clerk.yesTo = {QStringLiteral("Do you want to update the Doctor's Information?")};
             QStringList doctors;
             for (int r = 0; r < list->rowCount(); ++r)
                 if (list->item(r, 1) && !list->item(r, 1)->text().trimmed().isEmpty())
                     doctors << list->item(r, 1)->text().trimmed();
             for (const QString &doctor : doctors) {
                 ASSERT_TRUE(clickRow(list, rowReading(list, 1, doctor), 1, true)) << doctor.toStdString();
                 clerk.saved = true;
                 pressSave(w);
             }
         })},
        // Each case-rate code of the list, in Edit, shown (a click) and saved as it is.
        {"ICD/RVS case rates", itself(), inWindow("mnuBuildCaseRates", "cmdTodo_0", [](Clerk &clerk, QWidget &w, const QString &) {
             eachCaseRateCode(w, [&](QTableWidget *list, int r) {
                 chooseOption(w.findChild<QRadioButton *>(QStringLiteral("optKey_2"))); // a save ends the edit
                 clickRow(list, r, 1, false);
                 clerk.saved = true;
                 pressSave(w, "cmdTodo_0");
             });
         })},
        // The mandatory monthly report of the stored month: its figures searched, Generate saves
        // them before it prints.
        {"mandatory monthly report", itself(), inWindow("mnuMMHR", "cmdFront", [](Clerk &clerk, QWidget &w, const QString &) {
             auto *from = w.findChild<QDateEdit *>(QStringLiteral("dpStart"));
             auto *to = w.findChild<QDateEdit *>(QStringLiteral("dpEndDate"));
             auto *search = w.findChild<QPushButton *>(QStringLiteral("cmdSearch"));
             ASSERT_TRUE(from && to && search);
             const QDate today = db::defaultConnection()->serverToday(); // the sample stored last month
             const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
             from->setDate(first);
             to->setDate(first.addMonths(1).addDays(-1));
             QTest::mouseClick(search, Qt::LeftButton);
             // The figures shown are stored again in place of the month's.
             clerk.yesTo = {QStringLiteral("Do you want to generate a new record?")};
             clerk.saved = true;
             pressSave(w, "cmdFront");
         })},
        // Each code's terms (View on the code, in Edit): each term taken again (a double-click) and saved.
        {"case-rate terms", itself(), inWindow("mnuBuildCaseRates", "cmdView", [](Clerk &clerk, QWidget &w, const QString &) {
             auto *view = w.findChild<QPushButton *>(QStringLiteral("cmdView"));
             ASSERT_TRUE(view);
             clerk.yesTo = {QStringLiteral("Do you want to update this Term/Condition?")};
             eachCaseRateCode(w, [&](QTableWidget *list, int r) {
                 clickRow(list, r, 1, false);
                 if (!view->isVisible() || !view->isEnabled())
                     return;
                 onNextModal(clerk, [&clerk](QWidget &terms) {
                     auto *grid = terms.findChild<QTableWidget *>(QStringLiteral("flxCaseRateTerms"));
                     ASSERT_TRUE(grid);
                     for (int t = 0; t < grid->rowCount(); ++t) {
                         if (!grid->item(t, 1) || grid->item(t, 1)->text().trimmed().isEmpty())
                             continue;
                         clickRow(grid, t, 1, true);
                         clerk.saved = true;
                         pressSave(terms, "cmdAdd");
                     }
                     leave(terms);
                 });
                 QTest::mouseClick(view, Qt::LeftButton);
                 clerk.workIn(&w);
             });
         })},
    },
             buildFileLogs());
}

// --- A line pasted into the stored one-line boxes ------------------------------------------------

// Pastes `text` (Ctrl+V) over the whole text of the box `name` of `w`, as the clerk does.
void pasteOver(QWidget &w, const char *name, const QString &text)
{
    auto *box = w.findChild<QLineEdit *>(QLatin1String(name));
    ASSERT_TRUE(box) << name;
    ASSERT_TRUE(box->isVisible() && box->isEnabled() && !box->isReadOnly()) << name;
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The texts a laid-out report draws, as drawn (a line break kept).
QStringList drawnTexts(const report::Document &doc)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text)
                out << op.text;
    return out;
}

// An address pasted from a document of two lines into the stored one-line boxes of the windows is
// stored as the one line the box shows, the line break a space; claim form 1 prints the member's
// address on one line and the electronic claim file carries it without a line break. A character
// that shows nothing, pasted, is refused naming the box, and the save stores what the box kept:
// a NUL, a format character of the basic plane, of plane 1 and of plane 14, and either half of a
// surrogate pair standing alone.
TEST_P(UneditedSaveTest, APastedLineBreakIsStoredAsTheSpaceTheBoxShows)
{
    ASSERT_TRUE(startOn(QStringLiteral("current")));
    db::Connection &c = conn();
    const QString pasted = QStringLiteral("12 QUEZON ST.\nPUROK 3");
    const QString line = QStringLiteral("12 QUEZON ST. PUROK 3");
    // The claim of the sample transmittal, its member, and a claim PhilHealth returned.
    const QString claim = QStringLiteral("2400951");
    const QString member = c.scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    ASSERT_FALSE(member.isEmpty());
    const auto storedText = [&c](const QString &sql, const QVariantList &params) { return db::valueText(c.scalar(sql, params)); };
    struct Case {
        const char *window, *box, *button;
        std::function<bool(Clerk &, const std::function<void(QWidget &)> &)> open; // runs the step in the window
        std::function<QString()> stored;
        const char *answer = nullptr; // a question of the window the clerk answers first (a round mark clicked where none is)
    };
    // The menu item on the row's claim (none: any row) opens the window.
    const auto fromMenu = [this](const QString &row, const char *item, const char *button) {
        return [this, row, item, button](Clerk &clerk, const std::function<void(QWidget &)> &step) {
            if (!row.isEmpty() && !select(kPostedIn, row))
                return false;
            return runItem(clerk, QString::fromLatin1(item), button, step);
        };
    };
    const std::vector<Case> cases = {
        // (The sample's claim has no relationship to the member on claim form 1 yet: the clerk says "Member".)
        {"claim form 1", "txtMember_11", "cmdCheckMDR", fromMenu(claim, "mnuForm1", "cmdCheckMDR"),
         [&] { return storedText(QStringLiteral("SELECT Street FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}); }, "optRelative_0"},
        {"claim form 2", "txtMember_1", "cmdSave", fromMenu(claim, "mnuMedicareDataEntry", "cmdSave"),
         [&] { return storedText(QStringLiteral("SELECT Street FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {member}); }},
        {"claim form 2: the patient's last name", "txtPatInfo_2", "cmdSave", fromMenu(claim, "mnuMedicareDataEntry", "cmdSave"),
         [&] { return storedText(QStringLiteral("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}); }},
        {"hospital information", "txtStreet", "cmdSave", fromMenu({}, "mnuHospitalInfo", "cmdSave"),
         [&] { return storedText(QStringLiteral("SELECT Street FROM Medicare..tbMedHospitalProfile"), {}); }},
        {"returned to hospital: reasons", "txtRTHReason", "cmdSave", fromMenu(QStringLiteral("7005"), "mnuRTHClaims", "cmdSave"),
         [&] { return storedText(QStringLiteral("SELECT RTHreason FROM Medicare..tbMedPatient WHERE IDNum = '7005'"), {}); }},
        {"returned to hospital: remarks", "txtRTHRemarks", "cmdSave", fromMenu(QStringLiteral("7005"), "mnuRTHClaims", "cmdSave"),
         [&] { return storedText(QStringLiteral("SELECT RTHRemarks FROM Medicare..tbMedPatient WHERE IDNum = '7005'"), {}); }},
    };
    const auto between = [](const QString &mark) { return QStringLiteral("12 QUEZON ST.") + mark + QStringLiteral("PUROK 3"); };
    const QStringList marks{between(QString(QChar(0))),
                            between(QString(QChar(0x200B))),
                            between(QString::fromUcs4(U"\U0001D173")),
                            between(QString::fromUcs4(U"\U000E0041")),
                            between(QString(QChar(0xD834))),
                            between(QString(QChar(0xDD73)))};
    for (const Case &k : cases) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(k.window) + (refused ? ", characters that show nothing" : ", a line break"));
            const QString before = k.stored();
            Clerk clerk;
            bool saved = false;
            const bool opened = k.open(clerk, [&](QWidget &w) {
                if (k.answer) {
                    QList<QRadioButton *> marks = w.findChildren<QRadioButton *>(QRegularExpression(QStringLiteral("^") + QLatin1String(k.answer).chopped(1)));
                    if (std::none_of(marks.cbegin(), marks.cend(), [](QRadioButton *m) { return m->isChecked(); }))
                        chooseOption(w.findChild<QRadioButton *>(QLatin1String(k.answer)));
                }
                for (const QString &text : refused ? marks : QStringList{pasted})
                    pasteOver(w, k.box, text);
                auto *save = w.findChild<QPushButton *>(QLatin1String(k.button));
                ASSERT_TRUE(save && save->isEnabled());
                QTest::mouseClick(save, Qt::LeftButton);
                saved = true;
                leave(w);
            });
            ASSERT_TRUE(opened && saved) << clerk.asked.join('|').toStdString();
            if (refused) {
                EXPECT_EQ(std::count_if(clerk.asked.cbegin(), clerk.asked.cend(), [](const QString &t) { return t.contains(QLatin1String(" takes one line of text: ")); }),
                          marks.size())
                    << clerk.asked.join('|').toStdString();
                EXPECT_EQ(k.stored(), line) << "the box kept the line pasted first";
            } else {
                EXPECT_EQ(k.stored(), line) << "was " << before.toStdString() << "; asked: " << clerk.asked.join('|').toStdString();
            }
        }
    }
    // Claim form 1 prints the member's street as stored, on one line.
    testing_support::ProgramReportFolder folder;
    reports::ReportRequest r;
    r.WhatReport = 91;
    r.ReportType = 2;
    r.IdNum = claim;
    r.UserID = QStringLiteral("CLERK01");
    reports::LoadedReport printed = reports::openRequestedReport(r, c);
    reports::pointTablesAtDatabase(printed);
    const QStringList drawn = drawnTexts(printed.report->document());
    EXPECT_TRUE(std::any_of(drawn.cbegin(), drawn.cend(), [&](const QString &t) { return t.startsWith(line); })) << drawn.join('|').toStdString();
    for (const QString &t : drawn)
        EXPECT_FALSE(t.contains(QLatin1Char('\n')) && t.contains(QLatin1String("QUEZON"))) << t.toStdString();
    // The electronic claim file of the claim's transmittal carries it as one line.
    QTemporaryDir out;
    const QString transmittal = c.scalar(QStringLiteral("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    const claims::transmittal::ClaimFileOutcome file =
        claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(c)).InitializeXML(transmittal, out.path());
    ASSERT_TRUE(file.ok) << file.error.toStdString();
    QFile xml(file.path);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(xml.readAll());
    const QRegularExpressionMatch address = QRegularExpression(QStringLiteral("pMailingAddress=\"([^\"]*QUEZON[^\"]*)\"")).match(body);
    ASSERT_TRUE(address.hasMatch()) << body.left(2000).toStdString();
    EXPECT_TRUE(address.captured(1).startsWith(line)) << address.captured(1).toStdString();
    EXPECT_FALSE(address.captured(1).contains(QLatin1String("&#"))) << address.captured(1).toStdString();
}

INSTANTIATE_DB_TEST(UneditedSaveTest);

} // namespace
