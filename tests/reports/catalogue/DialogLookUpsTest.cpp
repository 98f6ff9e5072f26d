// The dialogs whose load or Generate reads the database, on both backends: the company and
// underpayment reports, the operating-room sections, the unclaimed refunds by account and the
// Medicare logbook's previous-month count.
#include "CatalogueFixture.h"

#include "platform/db/Connection.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/Prompt.h"
#include "support/TestDatabase.h"

using namespace catalogue_test;

namespace {

// Seeds two companies, one patient in the master table and two claims. H-2 has a claim but no
// master row, so a look-up by name can find H-1 alone.
class DialogLookUpsTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base SetUp may skip the test, and then there is nothing to insert into.
        if (IsSkipped())
            return;
        db::Connection &c = conn();
        c.execute("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES ('C0001', 'SAMPLE HMO CORPORATION'), ('C0002', 'SAMPLE INSURANCE CO.')");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H-1', 'DELA CRUZ', 'JUAN', 'SANTOS')");
        // An underpaid claim of company C0001 discharged in March 2024, one of C0002 fully paid.
        claim("1001", "H-1", "C0001", QDate(2024, 3, 5), 3000, 2000);
        // Benefit and payment are equal, so nothing is owed, while C0001's claim has 2000 paid of
        // 3000 and is 1000 short.
        claim("1002", "H-2", "C0002", QDate(2024, 3, 6), 1500, 1500);
    }

    // Writes one claim across the four tables the look-ups join: the Medicare patient, the
    // hospital's patient with the company account, the benefit and the payment. The dates follow
    // from the discharge day: for 5 March the admission is 3 March and the payment 14 March. Tax
    // is 0, so the benefit less the amount paid is the whole difference.
    void claim(const char *id, const char *hospNum, const char *account, const QDate &day, int benefit, int paid)
    {
        db::Connection &c = conn();
        const QDateTime out(day, QTime(11, 0));
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberType, AdmDate, dcrdate) VALUES (?, ?, 'P', 'Q', '1', ?, ?)",
                  {id, hospNum, out.addDays(-2), out});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?, ?)", {id, hospNum, account, out.addDays(-2), out});
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, MedRoomBoard) VALUES (?, ?)", {id, benefit});
        c.execute("INSERT INTO Medicare..tbMedPayment (IDNum, PaymentOrder, ORNumber, DatePaid, Amount, Tax) VALUES (?, 1, 'OR1', ?, ?, 0)",
                  {id, out.addDays(9), paid});
    }

    // The dialog loads first and gets its start date of 1 March afterwards, so what the load step
    // reads does not depend on that date.
    std::unique_ptr<ReportDialog> open(const char *name, const Settings &settings) { return opened(name, settings, testContext(&conn())); }
};

} // namespace

// Follows one dialog through three kinds of request, for all companies, one company and one
// patient. The steps build on each other: the period, the chosen preparer and the check boxes stay
// as the earlier steps left them.
TEST_P(DialogLookUpsTest, UnderpaymentByCompanyFromTheFirstLoadWithAnEmptyPeriod)
{
    suite::UserStore users(conn());
    suite::NewUser clerk;
    clerk.EmployeeID = "E042";
    clerk.LastName = "Reyes";
    clerk.FirstName = "Ana";
    // The dialog offers users as preparers by first and last name, so this account is what fills
    // cboPrepared below.
    users.createUser(clerk, suite::PasswordHash::make("x-secret-1"));

    auto d = open("frmReportCompany", {{"ReportType", 2}});
    EXPECT_EQ(d->form.caption, "PHIC Underpayment");
    // The first load asks for the underpaid companies of any date: C0001 only.
    ASSERT_EQ(d->form["cboCompany"].items.size(), 1);
    EXPECT_TRUE(d->form["cboCompany"].items[0].startsWith("SAMPLE HMO CORPORATION"));
    EXPECT_EQ(d->form["cboPrepared"].items, QStringList{"Ana Reyes"});
    // With all companies ticked there is no company to pick, so the list is disabled and the boxes
    // for a single patient and for refunds are hidden.
    EXPECT_TRUE(d->form["chkAll"].checked && !d->form["cboCompany"].enabled && !d->form["chkPersonal"].visible && !d->form["chkRefunded"].visible);
    EXPECT_EQ(describe(d->generate(0)), "frmView Company= CompanyID= PrepareBy= CheckedBy= StartDate=S EndDate=E WhatReport=22; no hourglass");

    // One company: its entry split into name (first 100) and account (last 10); Load asks for the period.
    d->form["chkAll"].checked = false;
    // Setting checked changes the form's state alone; clicked runs the dialog's reaction to it,
    // which shows and enables the other controls.
    d->clicked("chkAll");
    EXPECT_TRUE(d->form["chkPersonal"].visible && d->form["cboCompany"].enabled);
    // C0001's claim was discharged on the 5th and falls outside. C0002's was discharged on the
    // 6th, but it is fully paid, so the list is empty.
    d->form["dpStart"].date = QDate(2024, 3, 6);
    d->clicked("cmdLoad");
    EXPECT_TRUE(d->form["cboCompany"].items.isEmpty()); // no underpayment discharged from the 6th
    // The earlier date comes back and the list is loaded again, because the next step needs an
    // entry to choose.
    d->form["dpStart"].date = kStart;
    d->clicked("cmdLoad");
    d->form.choose("cboCompany", 0);
    d->form.choose("cboPrepared", 0);
    EXPECT_EQ(describe(d->generate(0)),
              "frmView Company=SAMPLE HMO CORPORATION CompanyID=C0001 PrepareBy=Ana Reyes CheckedBy= StartDate=S EndDate=E WhatReport=22; no hourglass");

    // One patient: the hospital number is required, and sent trimmed.
    ui::ScriptedPrompt prompt;
    d->form["chkPersonal"].checked = true;
    d->clicked("chkPersonal");
    EXPECT_TRUE(d->form["txtHospNum"].enabled && !d->form["cboCompany"].enabled);
    // A refused request is an empty run, with a message and the focus on the box to correct.
    EXPECT_TRUE(d->generate(1).isEmpty());
    EXPECT_TRUE(prompt.asked("Pls type hospital number."));
    EXPECT_EQ(d->form.focus, "txtHospNum");
    d->form["txtHospNum"].text = "  H-1 ";
    // For a patient, CompanyID carries the hospital number and Company stays empty, although a
    // company was chosen before. The report code is 22 as for companies.
    EXPECT_EQ(describe(d->generate(1)), "frmView Company= CompanyID=H-1 PrepareBy=Ana Reyes CheckedBy= StartDate=S EndDate=E WhatReport=22; no hourglass");
}

// The same dialog with ReportType 1 lists each company that has claims, paid in full or not, and
// changes its report code with the kind of request: 17 for a company and 18 for a patient.
TEST_P(DialogLookUpsTest, RefundableByCompanyOrPatient)
{
    auto d = open("frmReportCompany", {{"ReportType", 1}});
    EXPECT_EQ(d->form.caption, "ReportCompany");
    EXPECT_FALSE(d->form["chkAll"].visible);
    EXPECT_EQ(d->form["cboCompany"].items.size(), 2); // the companies with claims
    d->form.choose("cboCompany", 1);
    // The ticked box travels as ReportType=2 in the request, which is not the ReportType 1 the
    // dialog was opened with.
    d->form["chkRefunded"].checked = true;
    EXPECT_EQ(describe(d->generate(0)),
              "frmView Company=SAMPLE INSURANCE CO. CompanyID=C0002 PrepareBy= CheckedBy= StartDate=S EndDate=E ReportType=2 WhatReport=17; no hourglass");

    ui::ScriptedPrompt prompt;
    d->form["chkPersonal"].checked = true;
    // H-9 has no row in the master table, so the look-up fails and no report is requested.
    d->form["txtHospNum"].text = "H-9";
    EXPECT_TRUE(d->generate(0).isEmpty());
    EXPECT_TRUE(prompt.asked("Patient not found! Pls enter valid hospital number."));
    d->form["txtHospNum"].text = " H-1 ";
    // Here the number is looked up after trimming, and the patient's name from the master table
    // takes the place of the company's. The underpayment report above leaves it empty.
    EXPECT_EQ(describe(d->generate(0)),
              "frmView Company=DELA CRUZ, JUAN SANTOS CompanyID=H-1 PrepareBy= CheckedBy= StartDate=S EndDate=E ReportType=2 WhatReport=18; no hourglass");
}

TEST_P(DialogLookUpsTest, OperatingRoomSectionsAndTheDateReadBack)
{
    // The laboratory section has another RevenueID and must not be listed. The codes sort as text,
    // so "02" comes before "1".
    conn().execute("INSERT INTO Build_File..tbCoSection (SectionID, SectionName, RevenueID) VALUES ('02', 'MINOR', 'OR'), ('1', 'MAJOR', 'OR'), "
                   "('L1', 'LABORATORY', 'LB')");
    auto d = open("frmReportOR", {{"ReportType", 1}});
    EXPECT_EQ(d->form["cmbOption"].items, (QStringList{"02 - MINOR", "1 - MAJOR"}));
    EXPECT_EQ(d->form["cmbOption"].text, "02 - MINOR");
    d->form["dtDate"].date = QDate(2024, 2, 10);
    d->form.choose("cmbOption", 1);
    const ReportRun run = d->generate(1);
    // The date and the section are not among the window's properties but in readBack, which
    // describe does not print, so they are checked separately.
    EXPECT_EQ(describe(run), "frmView WhatReport=65");
    // a one-character code goes without the blank after it
    EXPECT_EQ(run.readBack, (Settings{{"frmReportOR.ReportDate", "02/10/2024"}, {"frmReportOR.SectionID", "1"}}));

    // The monitoring reports: the sections are not read, the catalogue hides the option frame.
    auto monitoring = opened("frmReportOR", {{"ReportType", 3}, {"Frame1.Visible", false}, {"Height", 2685}});
    // Opened without a database connection, so the empty list fits a report that reads no
    // sections.
    EXPECT_TRUE(monitoring->form["cmbOption"].items.isEmpty());
    EXPECT_EQ(monitoring->generate(1).code(), 81);
    // A ReportType for which this dialog makes no request gives an empty run.
    EXPECT_TRUE(opened("frmReportOR", {{"ReportType", 4}})->generate(1).isEmpty());
}

// Shows how three groups of option buttons become three values: OLD or NEW for the format, A or R
// for the kind of refunds, and a company's account or the word PERSONAL for the account.
TEST_P(DialogLookUpsTest, UnclaimedRefundsByAccountListsTheCompanies)
{
    auto d = open("frmReportFinancial", {{"ReportType", 13}, {"Width", 8115}});
    EXPECT_EQ(d->form.caption, "DATE RANGE");
    ASSERT_EQ(d->form["cboCompany"].items.size(), 2);
    d->form.choose("cboCompany", 0);
    EXPECT_EQ(describe(d->generate(0)), "frmView WhatReport=77 StartDate=S EndDate=E FinancialReportFormat=OLD FinanceReport=A CompanyID=C0001");
    // Both buttons of each pair are set here, so the result does not rest on the form clearing the
    // other one.
    d->form["optAll"].checked = false;
    d->form["optRefund"].checked = true;
    d->form["OptOld"].checked = false;
    d->form["OptNew"].checked = true;
    d->form["optCompany"].checked = false;
    d->form["optPersonal"].checked = true;
    d->clicked("optPersonal");
    EXPECT_FALSE(d->form["cboCompany"].enabled);
    // The company chosen earlier is ignored once the personal accounts are selected.
    EXPECT_EQ(describe(d->generate(0)), "frmView WhatReport=77 StartDate=S EndDate=E FinancialReportFormat=NEW FinanceReport=R CompanyID=PERSONAL");

    // By date of payment: no companies, no account; the main window disables the account frame.
    auto byPayment = open("frmReportFinancial", {{"ReportType", 11}, {"Width", 8115}, {"Frame1.Enabled", false}});
    EXPECT_TRUE(byPayment->form["cboCompany"].items.isEmpty());
    EXPECT_FALSE(byPayment->form["Frame1"].enabled);
    // The request has no CompanyID at all, not an empty one.
    EXPECT_EQ(describe(byPayment->generate(0)), "frmView WhatReport=75 StartDate=S EndDate=E FinancialReportFormat=OLD FinanceReport=A");
    // The daily report names a procedure to run before it and one to clean up after it. Both carry
    // the employee code E042, and the first also takes the period.
    EXPECT_EQ(describe(open("frmReportFinancial", {{"ReportType", 1}})->generate(0)),
              "frmView WhatReport=4 StartDate=S EndDate=E UserID=E042; feed MedicRep_DailyMedicare(S,E,E042); clean MedicRep_DeleteDailyMedicare(E042)");
}

TEST_P(DialogLookUpsTest, MedicareLogbookPreviousMonthAndItsTwoParts)
{
    // Confined over the start of March 2024: admitted in February, discharged in March or not yet.
    db::Connection &c = conn();
    // Patient 2001 stays from 27 February to 2 March, and 2002 is admitted on 20 February with no
    // discharge, so both are in the hospital when March begins.
    c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('2001', 'H-5', ?, ?), ('2002', 'H-6', ?, NULL)",
              {QDateTime(QDate(2024, 2, 27), QTime(8, 0)), QDateTime(QDate(2024, 3, 2), QTime(8, 0)), QDateTime(QDate(2024, 2, 20), QTime(8, 0))});
    auto d = open("frmReportLogOthers", {{"ReportType", 2}});
    EXPECT_EQ(d->form["txtPrevious"].text, "2"); // of today's month: both carried over into March
    EXPECT_EQ(d->form["txtNumber"].text, "1");
    d->form["dpStart"].date = QDate(2024, 2, 10);
    // Changing the date counts again. Both patients were admitted after 10 February, so nobody is
    // carried over into that month and the count drops from 2 to 0.
    d->changed("dpStart");
    EXPECT_EQ(d->form["txtPrevious"].text, "0");
    d->form["txtPrevious"].text = "12";
    // The typed 12 replaces the counted 0. The signatory's name is sent in capitals, and the start
    // date appears in full because describe shortens the two dates of the usual period and no
    // others.
    EXPECT_EQ(describe(d->generate(0)), "frmView WhatReport=26 PreviousMonth=12 ReportType=1 StartDate=02/10/2024 EndDate=E StartCount=1 Signatory=DR. ANA SANTOS");
    // "Generate Part 2" asks for the second part.
    EXPECT_EQ(d->generate(1).property("ReportType"), 2);

    // What is not a whole number of patients the report takes is refused, naming the box, never
    // read as its leading number.
    ui::ScriptedPrompt prompt;
    // Covers text, a number followed by letters, an exponent, nothing typed, a negative number, a
    // decimal and a value above 32767. Several begin with digits that a lenient reading would
    // accept, such as 12 from "12abc".
    for (const char *typed : {"abc", "12abc", "1e3", "", "-1", "12.0", "40000"}) {
        prompt.clear();
        // Cleared together with the messages, so that each value has to set the focus itself and
        // cannot pass on what the previous one left.
        d->form.focus.clear();
        d->form["txtPrevious"].text = typed;
        EXPECT_TRUE(d->generate(0).isEmpty()) << typed;
        ASSERT_EQ(prompt.texts().size(), 1) << typed;
        EXPECT_TRUE(prompt.texts()[0].startsWith("Previous Month")) << prompt.texts()[0].toStdString();
        EXPECT_EQ(d->form.focus, "txtPrevious");
    }
    // The full message is checked once, after the loop; it is the answer to the last value, 40000.
    EXPECT_TRUE(prompt.asked("Previous Month must be a whole number from 0 to 32767."));
    // its starting number follows the logbooks' rule
    d->form["txtPrevious"].text = "12";
    // One above the largest number allowed. Previous Month is valid again by now, so the single
    // message must be about this box.
    d->form["txtNumber"].text = "100000";
    prompt.clear();
    EXPECT_TRUE(d->generate(1).isEmpty());
    EXPECT_EQ(prompt.texts(), QStringList{"Starting Number must be a whole number from 1 to 99999."});
    EXPECT_EQ(d->form.focus, "txtNumber");

    auto detailed = open("frmReportLogOthers", {{"ReportType", 1}});
    // The detailed logbook sends no PreviousMonth, and its second button also asks for ReportType
    // 2.
    EXPECT_EQ(describe(detailed->generate(1)), "frmView WhatReport=25 ReportType=2 StartDate=S EndDate=E StartCount=1 Signatory=DR. ANA SANTOS");
}

INSTANTIATE_DB_TEST(DialogLookUpsTest);
