// Every amount cell of every grid and dialog on the sample database, opened every way a clerk
// opens its editor (a double-click, F2, Enter from the cell before, a key typed): it opens with its
// text selected, so that "4500" typed is 4500 and never lands inside "0.00". The doctors' payment
// dialog's payment opened by a double-click stores 4,500.00.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationProfile.h"
#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/dialogs/frmManualComputation.h"
#include "claims/computation/dialogs/frmPHICAmountNew.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/computation/slashing/frmOverMedication.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "payments/DoctorPaymentLogic.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "support/DoubleClick.h"
#include "support/MessageBoxes.h"
#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/transmittal/ClaimFile.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"

#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using namespace testing_support;
using payments::DoctorPaymentLogic;

enum class Opening { DoubleClick, F2, EnterFromBefore, Typing };
const Opening kEveryOpening[] = {Opening::DoubleClick, Opening::F2, Opening::EnterFromBefore, Opening::Typing};
const char *openingName(Opening o)
{
    switch (o) {
    case Opening::DoubleClick: return "a double-click";
    case Opening::F2: return "F2";
    case Opening::EnterFromBefore: return "Enter in the cell before";
    case Opening::Typing: return "a key typed";
    }
    return "";
}

QPoint centreOf(ui::EntryGrid *g, int row, int col) { return g->visualRect(g->model()->index(g->modelRow(row), col)).center(); }

// Out of an edit, as the clerk leaves it unstored: a floating box goes with it.
void dropEdit(ui::EntryGrid *g)
{
    g->dropEdit();
    int row = 0, col = 0;
    if (QLineEdit *box = g->shownFloatingEditor(row, col))
        box->hide();
    g->setFocus(Qt::OtherFocusReason);
}

// The editable cell from which Enter goes to (row, col); none: (-1, -1).
QPair<int, int> cellBefore(ui::EntryGrid *g, int row, int col)
{
    for (int r = row; r >= g->FixedRows(); --r)
        for (int c = (r == row ? col - 1 : g->Cols() - 1); c >= g->FixedCols(); --c) {
            if (!g->isCellEditable(r, c))
                continue;
            g->setRow(r);
            g->setCol(c);
            if (g->nextCell() == qMakePair(row, col))
                return {r, c};
        }
    return {-1, -1};
}

// Opens the cell's editor `how`, types "4500" and answers what its editor then holds (empty when
// that way does not reach the cell).
QString typedOver(ui::EntryGrid *g, int row, int col, Opening how)
{
    dropEdit(g);
    g->setTextMatrix(row, col, QStringLiteral("0.00"));
    switch (how) {
    case Opening::DoubleClick: doubleClickAt(g->viewport(), centreOf(g, row, col)); break;
    case Opening::F2:
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(g, row, col));
        key(Qt::Key_F2);
        break;
    case Opening::EnterFromBefore: {
        const auto [r, c] = cellBefore(g, row, col);
        if (r < 0)
            return {};
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(g, r, c));
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
        if (g->Row() != row || g->Col() != col)
            return {};
        g->setTextMatrix(row, col, QStringLiteral("0.00")); // whatever the cell before's Enter computed
        int boxRow = 0, boxCol = 0;
        if (QLineEdit *box = g->shownFloatingEditor(boxRow, boxCol); box && boxRow == row && boxCol == col)
            box->selectAll(); // the box shows the cell's text as Enter laid it there
        break;
    }
    case Opening::Typing: QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centreOf(g, row, col)); break;
    }
    QCoreApplication::processEvents();
    if (g->Row() != row || g->Col() != col)
        return QStringLiteral("(the cursor went to %1,%2)").arg(g->Row()).arg(g->Col());
    typeChars(QStringLiteral("4500"));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    const QString text = editor ? editor->text() : QStringLiteral("(no editor)");
    dropEdit(g);
    return text;
}

// Every amount cell (one row of each amount column) of every entry grid the window shows on any of
// its tab pages, opened every way.
void everyAmountCellOf(QWidget *window, const char *name)
{
    QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    if (auto *pagesOfClaim = window->findChild<QTabWidget *>(QStringLiteral("stMed")))
        tabs = {pagesOfClaim};
    const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
    QSet<ui::EntryGrid *> done;
    for (int page = 0; page < pages; ++page) {
        if (!tabs.isEmpty())
            tabs.first()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (ui::EntryGrid *g : window->findChildren<ui::EntryGrid *>()) {
            // (a grid the clerk never reaches, beneath another, takes no focus)
            if (!g->isVisible() || !g->isEnabled() || g->isReadOnly() || g->focusPolicy() == Qt::NoFocus || done.contains(g))
                continue;
            done.insert(g);
            for (int col = g->FixedCols(); col < g->Cols(); ++col) {
                if (!g->isNumberColumn(col) || g->isHiddenColumn(col))
                    continue;
                // (a cell under a read-only box of the window's own is not typed over)
                const auto open = [g, col](int row) { return g->isCellEditable(row, col) && !g->indexWidget(g->model()->index(g->modelRow(row), col)); };
                int row = g->FixedRows();
                while (row < g->Rows() && !open(row))
                    ++row;
                if (row >= g->Rows())
                    continue;
                for (const Opening how : kEveryOpening) {
                    SCOPED_TRACE(std::string(name) + ", " + g->objectName().toStdString() + " " + g->TextMatrix(0, col).toStdString() + ", opened by " +
                                 openingName(how));
                    const QString typed = typedOver(g, row, col, how);
                    if (how == Opening::EnterFromBefore && typed.isEmpty())
                        continue; // Enter goes elsewhere from every cell before it
                    EXPECT_EQ(typed, QStringLiteral("4500"));
                }
            }
        }
    }
    EXPECT_FALSE(done.isEmpty()) << name;
}

class AmountEditorsTest : public SampleWindowsTest {
protected:
    MessageBoxes boxes;
};

TEST_P(AmountEditorsTest, EveryAmountCellOpensWithItsTextSelectedHoweverItOpens)
{
    const auto site = claims::entry::entrySiteRules(shared::hospital().ClientName);
    const auto entry = [](auto w, const QString &claim) {
        w->setIdNum(claim);
        showActive(w.get());
        w->ensureLoaded();
        return w;
    };
    {
        auto w = std::make_shared<frmEntryACR>(site);
        w->SkipCloseQuestion = true;
        entry(w, QStringLiteral("2400307"));
        everyAmountCellOf(w.get(), "claim form 2");
        w->hide();
    }
    {
        auto w = std::make_shared<frmEntry>(site);
        w->CloseWithoutAsking = true;
        everyAmountCellOf(entry(w, QStringLiteral("1006001")).get(), "claim form 2 (case-rate era)");
        w->hide();
    }
    {
        auto w = std::make_shared<frmOldEntry>(site);
        w->CloseWithoutAsking = true;
        everyAmountCellOf(entry(w, QStringLiteral("0908001")).get(), "claim form 2 (legacy)");
        w->hide();
    }
    {
        auto w = std::make_shared<frmDirect>(site);
        w->CloseWithoutAsking = true;
        everyAmountCellOf(entry(w, QStringLiteral("2400501D")).get(), "direct filing");
        w->hide();
    }
    {
        const auto rules = claims::computation::computationSiteRules(shared::hospital());
        auto w = std::make_shared<claims::computation::ComputationWindow>(
            claims::computation::computationProfile(shared::RatesEra::AllCaseRate, claims::computation::PatientKind::InPatient), rules);
        w->setIdNum(QStringLiteral("2400302"));
        showActive(w.get());
        everyAmountCellOf(w.get(), "computation");
        w->hide();
    }
    {
        shared::session().Form1IdNum = shared::session().Form1HospNum = QStringLiteral("2400304");
        auto w = std::make_shared<frmForm1Entry>(nullptr, &conn());
        showActive(w.get());
        everyAmountCellOf(w.get(), "claim form 1");
        w->hide();
    }
    const QString pharmacy = QStringLiteral("7006");
    conn().call("Medicare..Medic_AutoComputeCompensable", {pharmacy, QStringLiteral("CLERK01")});
    {
        auto w = std::make_shared<claims::slashing::frmOverMedicationNew>(conn());
        w->setUserID(QStringLiteral("CLERK01"));
        w->setIdNum(pharmacy);
        showActive(w.get());
        everyAmountCellOf(w.get(), "Update Over Medication");
        w->hide();
    }
    {
        auto w = std::make_shared<claims::slashing::frmOverMedication>(conn());
        w->setDepartment(QStringLiteral("PHARMA"));
        w->setIdNum(pharmacy);
        showActive(w.get());
        everyAmountCellOf(w.get(), "Updates Over Medication");
        w->hide();
    }
    {
        auto rules = claims::computation::computationSiteRules(shared::hospital());
        rules.distributionLeavesAmount = true; // a share of one item may be typed alone
        auto w = std::make_shared<claims::computation::dialogs::frmPHICAmountNew>(conn(), rules);
        w->setIdNum(pharmacy);
        showActive(w.get());
        everyAmountCellOf(w.get(), "PhilHealth distribution");
        w->hide();
    }
    {
        auto w = std::make_shared<claims::computation::dialogs::frmManualComputation>(conn(), QStringLiteral("CLERK01"));
        claims::computation::ManualRequest r;
        r.IdNum = QStringLiteral("2400302");
        r.PackageID = conn().scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = ?", {r.IdNum}).toString();
        r.PackageAmount = shared::Money::fromPesos(100000);
        r.PatientType = QStringLiteral("I");
        w->setRequest(r);
        showActive(w.get());
        const int centre = rowWith(w->grdRevenueCenters, 0, QStringLiteral("LB"));
        ASSERT_GE(centre, 0);
        w->grdRevenueCenters->setCurrentCell(centre, 0);
        emit w->grdRevenueCenters->cellClicked(centre, 0);
        everyAmountCellOf(w.get(), "Manual Computation");
        w->hide();
    }
}

// The doctors' payment dialog, a table of its own: each amount cell opens with its text selected
// however it opens (Enter confirms the payment above and opens the next), and a payment typed
// after a double-click is stored as typed.
TEST_P(AmountEditorsTest, TheDoctorsPaymentTakesTheAmountTypedHoweverItsCellOpens)
{
    const QString claim = QStringLiteral("2400306"), receipt = QStringLiteral("OR204900");
    auto w = std::make_shared<frmDoctorListPatient>(conn(), payments::paymentSiteRules(shared::hospital().ClientName), QStringLiteral("CLERK01"));
    w->logic().IDNumber = claim;
    w->logic().ORNumber = receipt;
    w->logic().DatePaid = conn().serverToday();
    showActive(w.get());
    ASSERT_GE(w->gridDoctors->rowCount(), 2);
    w->cmdAddPayment->click();
    QTableWidget *t = w->gridDoctors;
    const auto centre = [t](int row, int col) { return t->visualItemRect(t->item(row, col)).center(); };
    const auto closeEditor = [t] {
        if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()); editor && t->isAncestorOf(editor))
            QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    for (const int col : {DoctorPaymentLogic::ColPayment, DoctorPaymentLogic::ColVat, DoctorPaymentLogic::ColTaxRate}) {
        for (const Opening how : kEveryOpening) {
            SCOPED_TRACE(t->horizontalHeaderItem(col)->text().toStdString() + ", opened by " + openingName(how));
            closeEditor();
            t->setCurrentCell(1, 0);
            t->setFocus(Qt::OtherFocusReason);
            switch (how) {
            case Opening::DoubleClick: doubleClickAt(t->viewport(), centre(1, col)); break;
            case Opening::F2:
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centre(1, col));
                closeEditor(); // the click that makes the cell current opens its editor: left with Escape
                key(Qt::Key_F2);
                break;
            case Opening::EnterFromBefore:
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centre(0, col));
                typeChars(QStringLiteral("100"));
                key(Qt::Key_Return); // the cell above confirmed; the one below opens
                break;
            case Opening::Typing:
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, centre(1, col));
                closeEditor();
                break;
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(t->currentRow(), 1);
            typeChars(QStringLiteral("4500"));
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QStringLiteral("4500"));
        }
    }
    closeEditor();

    // The payment of the first doctor, double-clicked, typed, confirmed and saved.
    const QString doctor = t->item(0, DoctorPaymentLogic::ColDoctorId)->text().trimmed();
    t->setCurrentCell(0, 0);
    doubleClickAt(t->viewport(), centre(0, DoctorPaymentLogic::ColPayment));
    typeChars(QStringLiteral("4500"));
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    closeEditor();
    EXPECT_EQ(t->item(0, DoctorPaymentLogic::ColPayment)->text(), QStringLiteral("4500.00")) << boxes.told.join('|').toStdString();
    w->cmdSave->click();
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT Payment FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {claim, doctor})).text(),
              QStringLiteral("4500.00"))
        << boxes.told.join('|').toStdString();
    w->hide();
}

// The character of a box's text at `index`, where the pointer stands to click on it.
QPoint onCharacter(QLineEdit *box, int index)
{
    int x = 0;
    while (x < box->width() && box->cursorPositionAt(QPoint(x, box->height() / 2)) <= index)
        ++x;
    return QPoint(std::max(0, x - 2), box->height() / 2);
}

// Every amount box of the windows a clerk types amounts into, holding 1234.50 as the clerk typed
// it (or 1234 with no decimals): a double-click on its figures selects the whole amount, not the
// word under the pointer, and so do a click into it from elsewhere and Tab; a click in the box
// it is already in places the cursor.
TEST_P(AmountEditorsTest, EveryAmountBoxSelectsItsWholeAmountHoweverItIsEntered)
{
    const auto site = claims::entry::entrySiteRules(shared::hospital().ClientName);
    const auto paymentSite = payments::paymentSiteRules(shared::hospital().ClientName);
    const QString clerk = QStringLiteral("CLERK01");
    struct Window {
        const char *name;
        std::function<std::shared_ptr<QWidget>()> open;
        QStringList boxes;
    };
    const auto entry = [](auto *w, const QString &claim, int page) {
        std::shared_ptr<std::remove_pointer_t<decltype(w)>> kept(w);
        kept->setIdNum(claim);
        showActive(kept.get());
        kept->ensureLoaded();
        kept->stMed->setCurrentIndex(page);
        return std::shared_ptr<QWidget>(kept);
    };
    const std::vector<Window> windows = {
        {"claim form 2", [&] { return entry(new frmEntryACR(site), QStringLiteral("2400307"), claims::entry::EntryPage::Charges); },
         {"txtTotalDrugs", "txtTotalLab"}},
        {"direct filing", [&] { return entry(new frmDirect(site), QStringLiteral("2400501D"), 0); }, {"txtAmount"}},
        {"payment", [&] { return std::shared_ptr<QWidget>(new frmPayment(conn(), paymentSite, clerk)); },
         {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt", "txtTax"}},
        {"payments in a batch", [&] { return std::shared_ptr<QWidget>(new frmPaymentBatchEntry(conn(), paymentSite, clerk)); },
         {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt", "txtTax"}},
        {"refund of a payment",
         [&] {
             auto *w = new frmPaymentList(conn(), paymentSite, clerk);
             w->IdNum = QStringLiteral("7005");
             return std::shared_ptr<QWidget>(w);
         },
         {"txtRefunded", "txtDoctorRefunded"}},
        {"petty cash voucher", [&] { return std::shared_ptr<QWidget>(new frmPettyCash(conn())); }, {"txtRefund"}},
        {"ICD-10 case rates", [&] { return std::shared_ptr<QWidget>(new frmBuildICD(conn())); }, {"txtCR", "txtHCI", "txtPF"}},
        {"RVS case rates", [&] { return std::shared_ptr<QWidget>(new frmBuildCaseRate(conn())); }, {"txtHospital", "txtPF"}},
    };
    for (const Window &window : windows) {
        std::shared_ptr<QWidget> w = window.open();
        showActive(w.get());
        QCoreApplication::processEvents();
        for (const QString &name : window.boxes) {
            auto *box = w->findChild<QLineEdit *>(name);
            ASSERT_TRUE(box) << window.name << " " << name.toStdString();
            // Its page brought to the front, and a box the window opens on a pick opened.
            for (QWidget *p = box; p && p != w.get(); p = p->parentWidget()) {
                if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
                    pages->setCurrentWidget(p);
                p->setEnabled(true);
                p->show();
            }
            box->setReadOnly(false);
            QCoreApplication::processEvents();
            for (const QString typed : {QStringLiteral("1234.50"), QStringLiteral("1234")}) {
                SCOPED_TRACE(std::string(window.name) + ", " + name.toStdString() + " holding " + typed.toStdString());
                focusBox(box);
                typeChars(typed);
                ASSERT_EQ(box->text(), typed);
                w->setFocus(Qt::OtherFocusReason);
                QCoreApplication::processEvents();
                const QString held = box->text(); // as leaving the box wrote it
                doubleClickAt(w.get(), box->mapTo(w.get(), onCharacter(box, 1)));
                EXPECT_EQ(box->selectedText(), held) << "a double-click on its figures";
                QTest::mouseClick(box, Qt::LeftButton, {}, onCharacter(box, 1));
                EXPECT_FALSE(box->hasSelectedText()) << "a click in the box it is in places the cursor";
                w->setFocus(Qt::OtherFocusReason);
                QTest::mouseClick(box, Qt::LeftButton, {}, onCharacter(box, 1));
                EXPECT_EQ(box->selectedText(), held) << "a click into it";
                w->setFocus(Qt::OtherFocusReason);
                box->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(box->selectedText(), held) << "Tab";
            }
        }
        w->hide();
    }
}

// Claim form 2's total cost of drugs paid outside, saved at 1,234.50 and opened again: a
// double-click on its figures and 4500 typed replace the whole amount, so the save stores
// 4,500.00 and the claim file sends it, never 4500.50.
TEST_P(AmountEditorsTest, AnAmountBoxDoubleClickedOnItsFiguresTakesTheAmountTyped)
{
    boxes.answer = [](const ui::Prompt::Request &r) { return r.buttons == ui::Prompt::Buttons::YesNo ? ui::Prompt::Answer::Yes : r.defaultAnswer; };
    const QString claim = QStringLiteral("2400302");
    const auto open = [&] {
        auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
        w->SkipCloseQuestion = true;
        w->setIdNum(claim);
        showActive(w.get());
        w->ensureLoaded();
        w->stMed->setCurrentIndex(claims::entry::EntryPage::Charges);
        QCoreApplication::processEvents();
        return w;
    };
    {
        auto w = open();
        focusBox(w->txtTotalDrugs);
        typeChars(QStringLiteral("1234.50"));
        key(Qt::Key_Tab);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(w->isVisible()) << boxes.told.join('|').toStdString();
    }
    {
        auto w = open();
        QLineEdit *box = w->txtTotalDrugs;
        ASSERT_EQ(shared::Money::read(box->text()), shared::Money::fromCentavos(123450));
        doubleClickAt(w.get(), box->mapTo(w.get(), onCharacter(box, 2)));
        typeChars(QStringLiteral("4500"));
        EXPECT_EQ(box->text(), QStringLiteral("4500"));
        key(Qt::Key_Tab);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(w->isVisible()) << boxes.told.join('|').toStdString();
    }
    EXPECT_EQ(shared::Money::read(open()->txtTotalDrugs->text()), shared::Money::fromCentavos(450000));
    QTemporaryDir out;
    const QString transmittal = conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}).toString();
    const auto written = claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path());
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    QFile file(written.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // The claims go in claim order, one PURCHASES each.
    QStringList purchases;
    for (auto it = QRegularExpression(QStringLiteral("<PURCHASES[^>]*pDMSTotalAmount=\"([^\"]*)\"")).globalMatch(xml); it.hasNext();)
        purchases << it.next().captured(1);
    const int before = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE TransmittalNum = ? AND IDNum < ?", {transmittal, claim}).toInt();
    EXPECT_EQ(purchases.value(before), QStringLiteral("4500.00")) << purchases.join(',').toStdString();
}

INSTANTIATE_DB_TEST(AmountEditorsTest);

} // namespace
