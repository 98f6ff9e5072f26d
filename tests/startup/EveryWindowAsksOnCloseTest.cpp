// Every window that holds what the clerk typed and has not saved asks before it closes over it, by
// each road out of it: its Close command, Escape, and the close box. A No keeps the window open
// with what was typed; a Yes closes it. Each window is opened on the sample database as its menu
// opens it, the clerk types into one of its boxes key by key, and closes. (The computation windows
// of every era take the same table in their own test, after a save that keeps them open.)
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/caserates/frmBuildICD.h"
#include "admin/caserates/frmCaserateTerms.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/menus/frmUserSetting.h"
#include "admin/records/SignatoryLogic.h"
#include "admin/records/frmSignatory.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/slashing/OverMedication.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "claims/computation/slashing/WorkRows.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "claims/entry/DoctorDialogs.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/printing/ClaimFormWindows.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmCancellation.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmTransmittalNumEntry.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPettyCash.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAdminDialog.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/mandatory/frmMandatory.h"
#include "reports/catalogue/mandatory/frmStatistics.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "SampleFixture.h"
#include "StaleSaveCases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class EveryWindowAsksOnCloseTest : public testing_support::SampleTest {};

struct Window {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> open;
    const char *box;      // the box the clerk types into
    const char *text;     // what he types (none: his work is clicked, below)
    const char *command;  // the window's Close command (none: Escape and the close box alone)
    const char *question; // what the question begins with
    const char *reveal = nullptr; // a button the clerk clicks first (a mode that opens the boxes)
    std::function<void(QDialog &)> begin = {}; // what else the clerk does first to open the box
    // Escape in the box leaves the box, dropping its work, and keeps the window open.
    bool escapeLeavesBox = false;
    std::function<void(QDialog &)> work = {}; // the clerk's work when it is clicked, not typed
};

template <class Screen>
std::unique_ptr<QDialog> entry(Screen *screen, const char *id)
{
    screen->setIdNum(QString::fromLatin1(id));
    return std::unique_ptr<QDialog>(screen);
}

TEST_P(EveryWindowAsksOnCloseTest, EveryWindowHoldingTypedWorkAsksBeforeItClosesByEveryRoad)
{
    db::Connection &c = conn();
    const payments::PaymentSiteRules site = payments::paymentSiteRules(shared::hospital().ClientName);
    const QString clerk = QStringLiteral("CLERK01");
    const claims::transmittal::TransmittalSiteRules transmittalSite = claims::transmittal::transmittalSiteRules(shared::hospital().ClientName);
    admin::SignatoryLogic signatories(c, suite::ClaimLib().Signatory);
    shared::session().UserValidated = true;
    suite::UserStore users(c);
    const claims::computation::ComputationSiteRules computationSite = claims::computation::computationSiteRules(shared::hospital());
    // The clerk's work rows of the slashed admission, as his slashing screen gathers them.
    const auto slashedWorkRows = [&c] {
        claims::slashing::WorkRows rows(c);
        rows.deleteUserRows(QStringLiteral("2400306"), QStringLiteral("CLERK01"));
        rows.rebuildCompensable(QStringLiteral("2400306"), QStringLiteral("CLERK01"));
    };
    // The claim's items as its clerk's slashing screen gathers them: what the distribution spreads
    // and the allowances list.
    const auto claimItems = [&c](const QString &claim) {
        claims::slashing::SlashingEnvironment env;
        env.employeeCode = QStringLiteral("CLERK01");
        env.initial = QStringLiteral("01");
        env.validate = [](const QString &) { return true; };
        claims::slashing::SlashingScreen screen(claims::slashing::Profile::Base, c, env);
        screen.logic().IdNum = claim;
        screen.logic().load();
        screen.show();
        screen.cmdActivate->click();
        screen.cmdExit->click();
    };
    // A cell of an entry grid: the first row listed, in `column`.
    const auto cellOf = [](const char *gridName, int column) {
        return [gridName, column](QDialog &w) {
            auto *grid = w.findChild<ui::EntryGrid *>(QLatin1String(gridName));
            ASSERT_TRUE(grid);
            int row = 1;
            while (row < grid->Rows() && grid->isRowHidden(grid->modelRow(row)))
                ++row;
            ASSERT_LT(row, grid->Rows());
            grid->setRow(row);
            grid->setCol(column);
        };
    };
    // The doctors of the entry screen's grid that its service dates list: the claim's physician.
    ui::GridModel entryDoctors(25, 8);
    entryDoctors.setTextMatrix(1, 1, c.open("SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocType = 'P'", {QStringLiteral("2400302")}).text("DocCode"));
    const char *typedWork = "What was typed in this window (";
    const Window windows[] = {
        {"payment entry", [&] { return std::unique_ptr<QDialog>(new frmPayment(c, site, clerk)); }, "txtAPVNum", "APV-0001", "cmdClose", typedWork},
        {"payments in a batch", [&] { return std::unique_ptr<QDialog>(new frmPaymentBatchEntry(c, site, clerk)); }, "txtAPVNum", "APV-0002", "cmdCancel",
         typedWork},
        {"claim form 1",
         [&] {
             shared::session().Form1IdNum = shared::session().Form1HospNum = QStringLiteral("2400302");
             return std::unique_ptr<QDialog>(new frmForm1Entry(nullptr, &c));
         },
         "txtMember_11", "RIZAL AVE.", "cmdClose", typedWork},
        {"maternity care package", [&] { return entry(new frmMaternity, "1102001"); }, "txtMenarcheAge", "13", "cmdExit", typedWork},
        {"hospital information", [&] { return std::unique_ptr<QDialog>(new admin::frmHospInfo(c, suite::ClaimLib().Hospital, shared::hospital())); },
         "txtHospInfo_10", "DR. JUAN CRUZ", "cmdClose", typedWork},
        {"signatory entry", [&] { return std::unique_ptr<QDialog>(new admin::frmEntrySignatory(signatories)); }, "txtSignatory_0", "MARIA SANTOS", "cmdClose",
         typedWork},
        {"petty cash voucher", [&] { return std::unique_ptr<QDialog>(new frmPettyCash(c)); }, "txtPaymentFor", "REFUND OF EXCESS", "cmdClose", typedWork},
        {"denied claim's details",
         [&] {
             auto *w = new frmDenied(c);
             w->IdNum = QStringLiteral("7005");
             return std::unique_ptr<QDialog>(w);
         },
         "txtReasonForDenial", "NO MDR", "cmdCancel", typedWork},
        {"returned to hospital",
         [&] {
             auto *w = new frmDeferredClaims(c);
             w->setIdNum(QStringLiteral("7005"));
             return std::unique_ptr<QDialog>(w);
         },
         "txtRTHRemarks", "LACKING SIGNATURE", "cmdClose", typedWork},
        {"case rates", [&] { return std::unique_ptr<QDialog>(new frmBuildICD(c)); }, "txtCode", "J18.9", "cmdTodo_2", typedWork, "optKey_1"},
        {"doctors' payments",
         [&] {
             auto *w = new frmDoctorListPatient(c, site, clerk);
             w->logic().IDNumber = QStringLiteral("2400302");
             w->logic().ORNumber = QStringLiteral("OR204900");
             w->logic().DatePaid = c.serverToday();
             return std::unique_ptr<QDialog>(w);
         },
         "gridDoctors", "800", "cmdCancel", typedWork, "cmdAddPayment"},
        {"case rate terms",
         [&] {
             auto *w = new frmCaserateTerms(c);
             w->setCCode(QStringLiteral("J18.9"));
             w->setCaseType(QStringLiteral("ICD"));
             return std::unique_ptr<QDialog>(w);
         },
         "txtHours", "24", "cmdCancel", typedWork, "cmdGo"},
        {"claim form 1 cancellation", [&] { return std::unique_ptr<QDialog>(new frmCancellation(c, transmittalSite, clerk)); }, "txtRemarks", "DUPLICATE",
         "cmdClose", typedWork, nullptr,
         [](QDialog &w) {
             // Space (a double click) on the first claim listed asks the reason.
             auto *list = w.findChild<QTableWidget *>(QStringLiteral("grdCancel"));
             ASSERT_TRUE(list);
             int row = 0;
             while (row < list->rowCount() && list->isRowHidden(row))
                 ++row;
             ASSERT_LT(row, list->rowCount());
             list->setCurrentCell(row, 2);
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Space);
         },
         true},
        {"user rights",
         [&] {
             auto *w = new admin::frmUserSetting(c);
             w->logic().applyRights = nullptr;
             return std::unique_ptr<QDialog>(w);
         },
         "gridFile", nullptr, "cmdClose", typedWork, nullptr,
         [](QDialog &w) {
             // The clerk picks an employee with Enter.
             auto *employees = w.findChild<QTableWidget *>(QStringLiteral("grdUsers"));
             ASSERT_TRUE(employees);
             const int row = stale_save::rowWith(employees, 1, QStringLiteral("CLERK02"));
             ASSERT_GE(row, 0);
             employees->setFocus();
             employees->setCurrentCell(row, 1);
             QTest::keyClick(employees, Qt::Key_Return);
         },
         false,
         [](QDialog &w) {
             // He ticks the first right of the File group.
             auto *rights = w.findChild<QTableWidget *>(QStringLiteral("gridFile"));
             ASSERT_TRUE(rights && rights->rowCount() > 0);
             stale_save::clickCell(rights, 0, 0);
         }},
        {"user maintenance", [&] { return std::unique_ptr<QDialog>(new suite::UserAdminDialog(users, clerk)); }, "txtLastName", "REYES", "cmdClose",
         typedWork},
        // The computation's sub-dialogs.
        {"distribution of the PHIC amount",
         [&] {
             claimItems(QStringLiteral("2400302"));
             auto *w = new claims::computation::dialogs::frmPHICAmountNew(c, computationSite);
             w->setIdNum(QStringLiteral("2400302"));
             w->logic.validateUser = [](const QString &) { return true; };
             return std::unique_ptr<QDialog>(w);
         },
         "grdPHICAmount", "1", "cmdCancel", typedWork, nullptr, cellOf("grdPHICAmount", 8 /* PHIC */)},
        // Enter stores a typed amount at once; Auto Allocate fills every amount and stores none.
        {"manual allocation",
         [&] {
             const db::Recordset actual = c.open("SELECT PackageID, PackageAmount FROM Medicare..tbMedActual WHERE IDNum = ?", {QStringLiteral("2400302")});
             claims::computation::ManualRequest request;
             request.IdNum = QStringLiteral("2400302");
             request.PackageID = actual.text("PackageID");
             request.PackageAmount = actual.money("PackageAmount");
             auto *w = new claims::computation::dialogs::frmManualComputation(c, clerk);
             w->setRequest(request);
             return std::unique_ptr<QDialog>(w);
         },
         "grdManualAllocation", nullptr, "cmdExit", typedWork, nullptr,
         [](QDialog &w) {
             // The first revenue centre of two items or more clicked (Exit stores the current row).
             auto *centres = w.findChild<QTableWidget *>(QStringLiteral("grdRevenueCenters"));
             auto *items = w.findChild<ui::EntryGrid *>(QStringLiteral("grdManualAllocation"));
             ASSERT_TRUE(centres && items);
             for (int r = 0; r < centres->rowCount() && items->Rows() < 3; ++r)
                 stale_save::clickCell(centres, r, 1);
             ASSERT_GE(items->Rows(), 3);
         },
         false, [](QDialog &w) { w.findChild<QAbstractButton *>(QStringLiteral("cmdAutoAllocate"))->click(); }},
        {"over-medication allowances",
         [&] {
             slashedWorkRows();
             claimItems(QStringLiteral("2400306"));
             auto *w = new claims::slashing::frmOverMedicationNew(c);
             w->setUserID(QStringLiteral("CLERK01"));
             w->setIdNum(QStringLiteral("2400306"));
             return std::unique_ptr<QDialog>(w);
         },
         "grdMedication", "1", "cmdCancel", typedWork, nullptr, cellOf("grdMedication", claims::slashing::OverMedication::ColQtyAllowed)},
        // Windows without a Close command of their own: Escape and the close box.
        {"mandatory monthly report", [] { return std::unique_ptr<QDialog>(new reports::mandatory::frmMandatory); }, "geReferrals", "NO ICU BED", nullptr,
         typedWork, nullptr, cellOf("geReferrals", 1 /* the reason */)},
        {"older statistics window", [] { return std::unique_ptr<QDialog>(new reports::mandatory::frmStatistics); }, "geReferrals", "NO ICU BED", nullptr,
         typedWork, nullptr, cellOf("geReferrals", 1 /* the reason */)},
        {"transmittal number", [] { return std::unique_ptr<QDialog>(new claims::transmittal::frmTransmittalNumEntry); }, "txtTransmittalNum", "T-0001",
         nullptr, typedWork},
        {"doctors' accreditation", [&] { return std::unique_ptr<QDialog>(new frmBuildFilePHICDoc(c)); }, "mskbPhicAccreNum", "12", nullptr, typedWork},
        {"statement footer",
         [&] {
             auto *w = new claims::printing::frmMedSOAFooter;
             w->IdNum = QStringLiteral("2400302");
             return std::unique_ptr<QDialog>(w);
         },
         "txtFootNotes", "PAID IN FULL", nullptr, typedWork},
        // The entry screens' sub-dialogs: an order typed, a service date typed (Enter confirms each).
        {"doctors' order",
         [&] {
             auto *w = new frmDoctorType(nullptr, &c);
             w->setIdNum(QStringLiteral("2400302"));
             w->load();
             return std::unique_ptr<QDialog>(w);
         },
         "grdOrder", "7", nullptr, typedWork, nullptr, cellOf("grdOrder", claims::doctors::DoctorOrderKeys::kOrderCol)},
        {"out-patient service dates",
         [&] {
             auto *w = new frmDoctorServices(nullptr, &c);
             w->setIdNum(QStringLiteral("2400302"));
             w->setGrdDoctors(&entryDoctors);
             w->load();
             return std::unique_ptr<QDialog>(w);
         },
         "grdDoctor_0", "12/09/2024", nullptr, typedWork, nullptr, cellOf("grdDoctor_0", 1 /* the date */)},
        // The entry screens of every era ask their own question.
        {"claim form 2, current", [&] { return entry(new frmEntryACR, "2400302"); }, "txtMember_1", " B", "cmdCancel", "Are you sure to close this form?"},
        {"claim form 2, case-rate era", [&] { return entry(new frmEntry, "1103001"); }, "txtMember_1", " B", "cmdCancel", "Are you sure to close this form?"},
        {"claim form 2, legacy", [&] { return entry(new frmOldEntry, "0908001"); }, "txtMember_1", " B", "cmdCancel", "Are you sure to exit?"},
        {"direct filing", [&] { return entry(new frmDirect, "2400501D"); }, "txtMember_1", " B", "cmdCancel", "Are you sure to exit?"},
    };
    enum class Road { Command, Escape, CloseBox };
    const std::pair<Road, const char *> roads[] = {{Road::Command, "its Close command"}, {Road::Escape, "Escape"}, {Road::CloseBox, "the close box"}};
    for (const Window &w : windows) {
        for (const auto &[roadOut, roadName] : roads) {
            SCOPED_TRACE(std::string(w.name) + ", " + roadName);
            const Road road = roadOut;
            ui::ScriptedPrompt prompt;
            std::unique_ptr<QDialog> window = w.open();
            window->show();
            QApplication::setActiveWindow(window.get());
            QApplication::processEvents();
            if (w.reveal) {
                auto *reveal = window->findChild<QAbstractButton *>(QLatin1String(w.reveal));
                ASSERT_TRUE(reveal) << w.reveal;
                reveal->click();
            }
            if (w.begin)
                w.begin(*window);
            if (testing::Test::HasFatalFailure())
                return;
            auto *box = window->findChild<QWidget *>(QLatin1String(w.box));
            ASSERT_TRUE(box) << w.box;
            // The page of the box shown, as the clerk clicks its tab; a box that waits for a
            // receipt or a row the clerk picks is opened here.
            for (QTabWidget *pages : window->findChildren<QTabWidget *>())
                for (int i = 0; i < pages->count(); ++i)
                    if (pages->widget(i)->isAncestorOf(box))
                        pages->setCurrentIndex(i);
            QApplication::processEvents();
            for (QWidget *p = box; p && p != window.get(); p = p->parentWidget())
                p->setEnabled(true);
            // What the box shows: a line, the text of a text box, or the grid's current cell.
            auto *grid = qobject_cast<QTableWidget *>(box);
            auto *entryGrid = qobject_cast<ui::EntryGrid *>(box);
            const int row = grid ? grid->currentRow() : entryGrid ? entryGrid->Row() : -1;
            const int column = grid ? grid->currentColumn() : entryGrid ? entryGrid->Col() : -1;
            const bool clicked = !w.text;
            const auto shown = [box, grid, entryGrid, row, column, clicked] {
                if (auto *line = qobject_cast<QLineEdit *>(box))
                    return line->text();
                if (grid && clicked) {
                    // Every cell, ticks too.
                    QStringList cells;
                    for (int r = 0; r < grid->rowCount(); ++r)
                        for (int c = 0; c < grid->columnCount(); ++c)
                            if (const QTableWidgetItem *item = grid->item(r, c))
                                cells << item->text() + QLatin1Char('/') + item->data(Qt::CheckStateRole).toString();
                    return cells.join(QLatin1Char('|'));
                }
                if (grid)
                    return grid->item(row, column) ? grid->item(row, column)->text() : QString();
                if (entryGrid && clicked) {
                    QStringList cells;
                    for (int r = 0; r < entryGrid->Rows(); ++r)
                        for (int c = 0; c < entryGrid->Cols(); ++c)
                            cells << entryGrid->TextMatrix(r, c);
                    return cells.join(QLatin1Char('|'));
                }
                if (entryGrid)
                    return entryGrid->TextMatrix(row, column);
                return qobject_cast<QPlainTextEdit *>(box)->toPlainText();
            };
            ASSERT_TRUE(box->isVisible() && (qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box) || grid || entryGrid)) << w.box;
            const QString before = shown();
            if (w.work) {
                w.work(*window);
                if (testing::Test::HasFatalFailure())
                    return;
                QApplication::processEvents();
            } else if (entryGrid) {
                // The first key opens the cell's editor; the rest go to it, confirmed with Enter.
                entryGrid->setFocus();
                QTest::keyClicks(entryGrid, QString::fromLatin1(w.text).left(1));
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(w.text).mid(1));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
            } else if (grid) {
                // The cell the reveal opened: typed key by key and confirmed with Enter.
                auto *editor = grid->viewport()->findChild<QLineEdit *>();
                ASSERT_TRUE(editor);
                QTest::keyClicks(editor, QString::fromLatin1(w.text));
                QTest::keyClick(editor, Qt::Key_Return);
                QApplication::processEvents();
            } else {
                box->setFocus();
                if (auto *line = qobject_cast<QLineEdit *>(box))
                    line->end(false);
                QTest::keyClicks(box, QString::fromLatin1(w.text));
            }
            const QString done = shown();
            // The window shows the work: the text typed, or the clicks' change.
            const auto holdsWork = [&] { return clicked ? shown() == done : shown().contains(QString::fromLatin1(w.text), Qt::CaseInsensitive); };
            ASSERT_TRUE(holdsWork() && done != before) << shown().toStdString();
            if (road == Road::Command && !w.command)
                continue;
            auto *command = w.command ? window->findChild<QAbstractButton *>(QLatin1String(w.command)) : nullptr;
            if (w.command)
                ASSERT_TRUE(command) << w.command;
            const auto close = [&] {
                if (road == Road::Command)
                    command->click();
                else if (road == Road::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    window->close();
                QApplication::processEvents();
            };
            const auto asked = [&] {
                for (const QString &t : prompt.texts())
                    if (t.startsWith(QString::fromLatin1(w.question)))
                        return true;
                return false;
            };
            prompt.clear();
            prompt.answer(ui::Prompt::Answer::No);
            close();
            EXPECT_TRUE(asked()) << prompt.texts().join('|').toStdString();
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(holdsWork()) << shown().toStdString();
            prompt.clear();
            prompt.answer(ui::Prompt::Answer::Yes);
            close();
            EXPECT_TRUE(asked()) << prompt.texts().join('|').toStdString();
            if (road == Road::Escape && w.escapeLeavesBox) {
                EXPECT_TRUE(window->isVisible());
                EXPECT_FALSE(box->isVisible());
            } else {
                EXPECT_FALSE(window->isVisible());
            }
        }
    }
}

INSTANTIATE_DB_TEST(EveryWindowAsksOnCloseTest);

} // namespace
