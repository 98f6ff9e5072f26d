// A question only over work a way out would lose: each window that asks before it drops typed work
// is opened on the sample as its menu opens it, a cell entered (its editor open, nothing typed) or,
// in the payment entry, only the doctors' payments stored from "View Doctor", and closed by its
// Close command, by Escape (as often as the clerk presses it) and by the close box: none asks.
#include "admin/menus/frmUserSetting.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/slashing/SlashingScreen.h"
#include "payments/PaymentClerk.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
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
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class CellEnteredAsksNothingTest : public testing_support::SampleTest {};

struct Window {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> open;
    std::function<void(QDialog &)> enter; // the cell entered, or the doctors paid
    const char *command;                  // the window's Close command
};

TEST_P(CellEnteredAsksNothingTest, AWindowWithACellOnlyEnteredClosesWithoutAQuestion)
{
    db::Connection &c = conn();
    const payments::PaymentSiteRules site = payments::paymentSiteRules(shared::hospital().ClientName);
    const QString clerk = QStringLiteral("CLERK01");
    shared::session().UserValidated = true;
    const claims::computation::ComputationSiteRules computationSite = claims::computation::computationSiteRules(shared::hospital());
    // A receipt the cashier recorded today, for the payment entry's doctors.
    c.execute("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES ('OR76001', 'PH', 'PHIC', 50000, 50000)");
    // The claim's items as its clerk's slashing screen gathers them: what the distribution spreads.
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
    // An entry grid's cell entered: the first row listed, in `column`, its edit opened with F2
    // where no floating box lies over it.
    const auto enterCell = [](const char *gridName, int column) {
        return [gridName, column](QDialog &w) {
            auto *grid = w.findChild<ui::EntryGrid *>(QLatin1String(gridName));
            ASSERT_TRUE(grid);
            int row = 1;
            while (row < grid->Rows() && grid->isRowHidden(grid->modelRow(row)))
                ++row;
            ASSERT_LT(row, grid->Rows());
            grid->setRow(row);
            grid->setCol(column);
            grid->setFocus(Qt::MouseFocusReason); // a floating box lies over the cell, its text selected
            QApplication::processEvents();
            if (!grid->usesFloatingEditors())
                QTest::keyClick(grid, Qt::Key_F2);
            QApplication::processEvents();
            ASSERT_TRUE(grid->isEditing() || qobject_cast<QLineEdit *>(QApplication::focusWidget())) << "a cell open for typing";
        };
    };
    int paid = 0;
    const Window windows[] = {
        {"payment entry, the doctors' payments alone stored",
         [&] {
             auto *w = new frmPayment(c, site, clerk);
             w->logic().IdNum = QStringLiteral("2400309");
             w->logic().EntryMode = 1;
             w->logic().DatePaid = QDateTime(QDate::currentDate(), QTime(0, 0));
             return std::unique_ptr<QDialog>(w);
         },
         [&paid](QDialog &d) {
             auto &w = static_cast<frmPayment &>(d);
             payment_clerk::typeReceipt(w, QStringLiteral("OR76001"));
             // another figure each time, so that each road stores a payment
             EXPECT_TRUE(payment_clerk::payDoctors(w.cmdDoctor, {shared::Money::fromPesos(100 + ++paid)}));
         },
         "cmdClose"},
        {"doctors' payments after Add Payment",
         [&] {
             auto *w = new frmDoctorListPatient(c, site, clerk);
             w->logic().IDNumber = QStringLiteral("2400309");
             w->logic().ORNumber = QStringLiteral("OR76001");
             w->logic().DatePaid = c.serverToday();
             return std::unique_ptr<QDialog>(w);
         },
         [](QDialog &w) {
             static_cast<frmDoctorListPatient &>(w).cmdAddPayment->click();
             QApplication::processEvents();
             ASSERT_TRUE(static_cast<frmDoctorListPatient &>(w).gridDoctors->viewport()->findChild<QLineEdit *>());
         },
         "cmdCancel"},
        {"user rights",
         [&] {
             auto *w = new admin::frmUserSetting(c);
             w->logic().applyRights = nullptr;
             return std::unique_ptr<QDialog>(w);
         },
         [](QDialog &w) {
             // An employee picked with Enter, then a right's description cell clicked.
             auto *employees = w.findChild<QTableWidget *>(QStringLiteral("grdUsers"));
             ASSERT_TRUE(employees);
             const int row = stale_save::rowWith(employees, 1, QStringLiteral("CLERK02"));
             ASSERT_GE(row, 0);
             employees->setFocus();
             employees->setCurrentCell(row, 1);
             QTest::keyClick(employees, Qt::Key_Return);
             auto *rights = w.findChild<QTableWidget *>(QStringLiteral("gridFile"));
             ASSERT_TRUE(rights && rights->rowCount() > 0);
             stale_save::clickCell(rights, 0, 2);
             QTest::mouseDClick(rights->viewport(), Qt::LeftButton, {}, rights->visualItemRect(rights->item(0, 2)).center());
         },
         "cmdClose"},
        {"distribution of the PHIC amount",
         [&] {
             claimItems(QStringLiteral("2400302"));
             auto *w = new claims::computation::dialogs::frmPHICAmountNew(c, computationSite);
             w->setIdNum(QStringLiteral("2400302"));
             w->logic.validateUser = [](const QString &) { return true; };
             return std::unique_ptr<QDialog>(w);
         },
         enterCell("grdPHICAmount", 8 /* PHIC */), "cmdCancel"},
        {"mandatory monthly report", [] { return std::unique_ptr<QDialog>(new reports::mandatory::frmMandatory); }, enterCell("geReferrals", 1),
         nullptr},
        {"older statistics window", [] { return std::unique_ptr<QDialog>(new reports::mandatory::frmStatistics); }, enterCell("geReferrals", 1),
         nullptr},
    };
    enum class Road { Command, Escape, CloseBox };
    const std::pair<Road, const char *> roads[] = {{Road::Command, "its Close command"}, {Road::Escape, "Escape"}, {Road::CloseBox, "the close box"}};
    for (const Window &w : windows) {
        for (const auto &[road, roadName] : roads) {
            if (road == Road::Command && !w.command)
                continue;
            SCOPED_TRACE(std::string(w.name) + ", " + roadName);
            ui::ScriptedPrompt prompt;
            std::unique_ptr<QDialog> window = w.open();
            window->show();
            QApplication::setActiveWindow(window.get());
            QApplication::processEvents();
            w.enter(*window);
            if (testing::Test::HasFatalFailure())
                return;
            QApplication::processEvents();
            prompt.clear();
            if (road == Road::Command) {
                auto *command = window->findChild<QAbstractButton *>(QLatin1String(w.command));
                ASSERT_TRUE(command) << w.command;
                command->click();
            } else if (road == Road::Escape) {
                // The first Escape may leave the cell's editor; the next closes the window.
                for (int i = 0; i < 3 && window->isVisible(); ++i) {
                    QWidget *focus = QApplication::focusWidget();
                    QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(), Qt::Key_Escape);
                    QApplication::processEvents();
                }
            } else {
                window->close();
            }
            QApplication::processEvents();
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
            EXPECT_FALSE(window->isVisible());
        }
    }
}

INSTANTIATE_DB_TEST(CellEnteredAsksNothingTest);

} // namespace
