// The payment registers: receipt and voucher lists, the claims under one, and the report request.
#include "payments/frmORList.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/LookupValues.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace payments;
using namespace shared::money_literals;
using testing_support::DbTest;
using Mode = ORListLogic::Mode;

namespace {

// Seeds a small set of claims, payments and one cashier receipt, then checks the payment register
// at two levels. Some tests drive ORListLogic directly, setting its fields by hand and reading its
// rows, details and generated request; the others click through frmORList and read its grids.
// Expected figures come from the rows inserted in SetUp, so changing a seeded amount, date or
// member type changes the expectations in nearly every test.
class ORListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the inserts below would still run.
        if (IsSkipped())
            return;
        // The lookup context is shared beyond this fixture, which is why TearDown puts a default
        // one back.
        shared::lookupContext().clientName = [] { return QStringLiteral("QELT"); };
        exec("INSERT INTO Medicare..tbMedPatient (IDNum, LastName, FirstName, MemberType) VALUES ('1001', 'ABAD', 'A', '1'), "
             "('1002', 'BRAVO', 'B', '2'), ('1003', 'CRUZ', 'C', '1')");
        // OR10 and APV-1 each cover two claims of different member types, 500 + 300 = 800, so a
        // member-type filter shows in the amount. OR21 has no APV number and must not appear in an
        // APV list.
        exec("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, APVNum, DatePaid, Amount) VALUES "
             "('1001', 1, 'OR10', 'APV-1', '2024-05-02 00:00:00', 500), ('1002', 1, 'OR10', 'APV-1', '2024-05-03 00:00:00', 300), "
             "('1001', 2, 'OR20', 'APV-2', '2024-06-01 00:00:00', 200), ('1003', 1, 'OR21', NULL, '2024-06-05 00:00:00', 100)");
        // Recorded as OR10N while the payments say OR10, and for 900 while the claims add up to
        // 800. The code 16 case relies on both differences to show where its total comes from.
        exec("INSERT INTO Billing..tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES ('OR10N', 'PH', 'PHIC', 900, 900)");
    }
    void TearDown() override
    {
        // Runs for skipped tests too, since gtest calls TearDown after a skipped SetUp.
        shared::lookupContext() = shared::LookupContext{};
        DbTest::TearDown();
    }
    void exec(const QString &sql) { conn().execute(sql); }
    static QStringList column(const QVector<QStringList> &rows, int col)
    {
        QStringList out;
        // value() gives an empty string for a row too short to have the column, so a malformed row
        // shows up as a mismatch rather than an assertion inside Qt.
        for (const auto &r : rows)
            out << r.value(col);
        return out;
    }
};

TEST_P(ORListTest, ListsNarrowByModeMemberTypeSearchAndDates)
{
    struct Case {
        Mode mode;
        bool allTypes;
        const char *memberType, *search, *from, *to;
        QStringList numbers;
        QStringList amounts;
    };
    // For OR10, type 1 gives 500, type 2 gives 300 and all types 800, whatever member type is
    // passed along. The June range ends on the 3rd, so it keeps OR20 of the 1st and drops OR21 of
    // the 5th.
    const Case cases[] = {
        {Mode::OR, false, "1", "", "", "", {"OR10", "OR20", "OR21"}, {"500.00", "200.00", "100.00"}},
        {Mode::OR, true, "1", "", "", "", {"OR10", "OR20", "OR21"}, {"800.00", "200.00", "100.00"}},
        {Mode::OR, false, "2", "", "", "", {"OR10"}, {"300.00"}},
        {Mode::OR, false, "1", "OR2", "", "", {"OR20", "OR21"}, {"200.00", "100.00"}},
        {Mode::OR, false, "1", "", "06/01/2024", "06/03/2024", {"OR20"}, {"200.00"}},
        {Mode::OR, false, "1", "%", "", "", {}, {}}, // a search is the number's start as typed, no wildcard
        {Mode::APV, false, "1", "", "", "", {"APV-1", "APV-2"}, {"500.00", "200.00"}},
    };
    for (const Case &c : cases) {
        ORListLogic l(conn(), payments::paymentSiteRules("GEN"));
        l.mode = c.mode;
        l.allTypes = c.allTypes;
        // The period is given twice, as dates on the logic and as text to LoadORList, and the two
        // must agree; a case with another range needs these dates changed as well.
        if (*c.from) {
            l.start = QDate(2024, 6, 1);
            l.end = QDate(2024, 6, 3);
        } else {
            // The sentinel date in both fields stands for no period.
            l.start = l.end = ORListLogic::sentinel();
        }
        l.LoadORList(c.memberType, c.search, c.from, c.to);
        EXPECT_EQ(column(l.rows, 0), c.numbers) << c.memberType << c.search << c.from;
        EXPECT_EQ(column(l.rows, 2), c.amounts) << c.memberType << c.search << c.from;
        // An empty list, as in the "%" case, must leave Generate disabled.
        EXPECT_EQ(l.generateEnabled, !c.numbers.isEmpty());
    }
}

TEST_P(ORListTest, DetailsAreTheClaimsUnderTheNumber)
{
    ORListLogic l(conn(), payments::paymentSiteRules("GEN"));
    l.start = l.end = ORListLogic::sentinel();
    l.LoadORList("1", "", "", "");
    // No detail call was made yet: loading the list also loads the claims of its first number,
    // OR10.
    EXPECT_EQ(column(l.details, 0), QStringList{"1001"}); // the first receipt's claims of member type 1
    l.allTypes = true;
    // With allTypes set, the member type "1" passed here no longer narrows, so the type 2 claim
    // 1002 joins.
    l.LoadORDetails("OR10", "1");
    EXPECT_EQ(column(l.details, 0), (QStringList{"1001", "1002"}));
    EXPECT_EQ(column(l.details, 2), (QStringList{"500.00", "300.00"}));
    l.LoadAPVDetails("APV-2", "1");
    EXPECT_EQ(column(l.details, 0), QStringList{"1001"});
}

TEST_P(ORListTest, GenerateAsksTheRightWindowAndCode)
{
    struct Case {
        const char *site;
        Mode mode;
        bool allOR, allTypes;
        ORListLogic::Viewer viewer;
        int code, type;
    };
    // allOR turns report 24 into 92, and allTypes turns type 1 into 2. The type column is compared
    // for codes 24 and 92 alone, as the other cases leave the loop earlier.
    const Case cases[] = {
        {"GEN", Mode::OR, false, false, ORListLogic::Viewer::Main, 24, 1},
        {"GEN", Mode::OR, false, true, ORListLogic::Viewer::Main, 24, 2},
        {"GEN", Mode::APV, false, false, ORListLogic::Viewer::Main, 24, 1},
        {"GEN", Mode::OR, true, false, ORListLogic::Viewer::Main, 92, 1},
        {"GEN", Mode::OR, true, true, ORListLogic::Viewer::Main, 92, 2},
        {"GEN", Mode::APV, true, false, ORListLogic::Viewer::None, 0, 0},
        {"GEN", Mode::Date, false, false, ORListLogic::Viewer::None, 0, 0},
        {"QELT", Mode::Date, true, false, ORListLogic::Viewer::Third, 16, 0},
    };
    for (const Case &c : cases) {
        ORListLogic l(conn(), payments::paymentSiteRules(c.site));
        l.ReportType = 1;
        l.mode = c.mode;
        l.allOR = c.allOR;
        l.allTypes = c.allTypes;
        l.memberType = 2;
        l.memberTypeName = "GSIS";
        l.start = QDate(2024, 5, 1);
        l.end = QDate(2024, 5, 31);
        // The row is set by hand, so generate(0) works on known text without a list being loaded;
        // its number is OR10 even in APV mode.
        l.rows = {{"OR10", "05/02/2024", "800.00"}};
        const auto r = l.generate(0);
        SCOPED_TRACE(std::string(c.site) + " " + std::to_string(int(c.mode)) + " " + std::to_string(c.allOR) + std::to_string(c.allTypes));
        EXPECT_EQ(r.viewer, c.viewer);
        // Checked before the early exit, so a case without a viewer must also leave the report
        // code at 0.
        EXPECT_EQ(r.request.WhatReport, c.code);
        if (c.viewer == ORListLogic::Viewer::None)
            continue;
        if (c.code == 16) {
            EXPECT_EQ(r.request.ORNumber, "OR10");
            // This report starts on the row's own date, 05/02/2024, not on the period's first day,
            // 05/01/2024.
            EXPECT_EQ(r.request.StartDate, "05/02/2024");
            EXPECT_EQ(r.request.MemberType, "2");
            // The cashier's 900, not the 800 shown in the row.
            EXPECT_EQ(r.request.TotalORAmount, 900_php);
            continue;
        }
        EXPECT_EQ(r.request.ReportType, c.type);
        EXPECT_EQ(r.request.MedicType, "2");
        EXPECT_EQ(r.request.Agency, c.allTypes ? "ALL - " : "GSIS");
        EXPECT_EQ(r.request.PaymentByAPV, c.mode == Mode::APV);
        // The same row text goes into the field that matches the mode.
        EXPECT_EQ(c.mode == Mode::APV ? r.request.APVNumber : r.request.ORNumber, "OR10");
        if (c.code == 92) {
            EXPECT_EQ(r.request.StartDate, "05/01/2024");
            EXPECT_EQ(r.request.EndDate, "05/31/2024");
        }
    }
    // No period picked (the pickers as the window opens them): the register of every payment.
    frmORList w(conn(), payments::paymentSiteRules("GEN"));
    EXPECT_EQ(w.dpStart->date(), ORListLogic::sentinel());
    EXPECT_EQ(w.dpEnd->date(), ORListLogic::sentinel());
    ORListLogic l(conn(), payments::paymentSiteRules("GEN"));
    l.allOR = true;
    // The window's opening dates are handed to the logic unchanged, tying the pickers' starting
    // value to the empty period expected below.
    l.start = w.dpStart->date();
    l.end = w.dpEnd->date();
    l.rows = {{"OR10", "05/02/2024", "800.00"}};
    const auto all = l.generate(0);
    EXPECT_EQ(all.request.WhatReport, 92);
    EXPECT_TRUE(all.request.StartDate.isEmpty());
    EXPECT_TRUE(all.request.EndDate.isEmpty());
}

TEST_P(ORListTest, TheWindowListsAndGeneratesForTheCurrentRow)
{
    // At PEBRO the member-type "All" box shows and the pickers start on the no-range date.
    frmORList w(conn(), payments::paymentSiteRules("PEBRO"));
    w.ReportType = 2;
    w.load();
    EXPECT_EQ(w.windowTitle(), "Payment Register");
    ASSERT_FALSE(w.chkAll->isHidden());
    w.chkAll->click(); // every member type
    // The three receipts are OR10, OR20 and OR21; the two detail rows are OR10's claims, the first
    // receipt being current.
    ASSERT_EQ(w.flexMSHORList->rowCount(), 3);
    EXPECT_EQ(w.flexMSHORDetails->rowCount(), 2);
    // Moving to row 1, OR20, reloads the details and decides which number Generate sends.
    w.flexMSHORList->setCurrentCell(1, 0);
    EXPECT_EQ(w.flexMSHORDetails->item(0, 0)->text(), "1001");
    QVector<ORListLogic::Request> shown;
    // Set before the click so that the request is captured for inspection.
    w.showReport = [&](const ORListLogic::Request &r) { shown << r; };
    w.cmdGenerate->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].request.WhatReport, 24);
    EXPECT_EQ(shown[0].request.ORNumber, "OR20");
    EXPECT_EQ(shown[0].request.ReportType, 2);
    // Switching the option reloads the list at once, with no call to load().
    w.optByAPV->click();
    EXPECT_EQ(w.flexMSHORList->item(0, 0)->text(), "APV-1");
}

// The clerk sees every search option apart from the others, and a filled list names its columns
// as the empty one does (not "1", "2", "3").
TEST_P(ORListTest, TheOptionsStandApartAndTheListsNameTheirColumns)
{
    frmORList w(conn(), payments::paymentSiteRules("PEBRO")); // OR, APV and Date all offered
    w.ReportType = 2;
    w.show();
    // Lets the pending layout work finish so that the geometries compared below are final.
    QApplication::processEvents();
    const QList<QWidget *> options{w.OptByOR, w.optByAPV, w.OptByDate};
    for (QWidget *a : options)
        for (QWidget *b : options)
            if (a != b) {
                ASSERT_TRUE(a->isVisible());
                // geometry() is relative to the parent widget, so this comparison needs the three
                // options to share one parent.
                EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString() << " covers " << b->objectName().toStdString();
            }
    // A column without a header item has a null one here, and Qt paints its number instead, so
    // each column must have been given its heading.
    auto headings = [](const QTableWidget *g) {
        QStringList out;
        for (int c = 0; c < g->columnCount(); ++c)
            out << g->horizontalHeaderItem(c)->text();
        return out;
    };
    // Ticking the box fills the list by itself; load() is not called in this test.
    w.chkAll->click(); // every member type
    ASSERT_EQ(w.flexMSHORList->rowCount(), 3);
    EXPECT_EQ(headings(w.flexMSHORList), (QStringList{"OR. #", "Date", "Amount"}));
    EXPECT_EQ(headings(w.flexMSHORDetails), (QStringList{"Adm. #", "Patient Name", "Amount", "Confinement", "Hosp. #"}));
    w.optByAPV->click();
    EXPECT_EQ(headings(w.flexMSHORList), (QStringList{"APV #", "Date", "Amount"}));
}

// gtest runs TEST_P bodies only for an instantiated suite.
INSTANTIATE_DB_TEST(ORListTest);

} // namespace
