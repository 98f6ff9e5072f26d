/*
 * Runs the main window's print commands on a small claim database and checks what they would open,
 * without opening it. SetUp installs a recorder in Targets that turns each TargetCall into one
 * line of text in calls, and a CommandHost whose callbacks keep the status texts and the busy
 * flag. A test builds a Selection with row, passes it to MainCommands together with host, and
 * compares the recorded lines. Through duringCall a test can act while a call is in progress.
 * Recorder, session, hospital settings and active user are global, so TearDown puts them back.
 */
#include "claims/printing/Form2Print.h"
#include "platform/db/Error.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/suite/UserStore.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/MainCommands.h"
#include "startup/Targets.h"
#include "support/TestDatabase.h"

#include <QDateTime>

using testing_support::DbTest;
using namespace startup;

namespace {

// Gives target, method and properties in one comparable string, such as
// frmEntryACR.cmdPrint_Click{IdNum=2500004}, and leaves out the dot when there is no method.
// Properties keep the order of the call, so the expectations below also fix that order.
QString describe(const TargetCall &call)
{
    QStringList props;
    for (const auto &[name, value] : call.properties)
        props << name + QLatin1Char('=') + value.toString();
    return call.target + (call.method.isEmpty() ? QString() : QLatin1Char('.') + call.method) + QLatin1Char('{') + props.join(QLatin1Char(';')) +
           QLatin1Char('}');
}

// Three claims: the in-patient 2500001 (computed by ENC1: 12.50 for the hospital, 1,000.00 for
// four doctors with a fee), the out-patient visit 2500002B (not computed yet), and the in-patient
// 2500003 computed to nothing.
class PrintCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        suite::resetLibraries();
        shared::session() = shared::Session{};
        shared::hospital() = shared::HospitalSettings{};
        shared::hospital().ClientName = QStringLiteral("GEN");
        shared::hospital().FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
        // CompleteClaimForm2PrintsTheShowingTabsClaim depends on this exact day: its admissions
        // are on 1 March 2019, which prints, and on 28 February, which does not.
        shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2019, 3, 1), QTime(0, 0));
        auto account = std::make_unique<suite::UserAccount>(&conn());
        suite::UserInfo user;
        // Differs from ENC1, who computed 2500001, so the UserID in a recorded call tells which of
        // the two users the command chose.
        user.EmployeeID = QStringLiteral("CLERK9");
        account->signInAs(user);
        suite::setActiveUser(std::move(account));
        const QDateTime adm(QDate(2024, 3, 1), QTime(8, 0));
        auto &c = conn();
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('2500001', 'H1', 'R101', ?)", {adm});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('2500003', 'H3', 'R103', ?)", {adm});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('2500002B', 'H2', ?)", {adm});
        c.execute("INSERT INTO Billing..tbBillDailyBill (IDNum, ItemID, RevenueID, Amount, Quantity) VALUES ('2500001', 'I', 'RB', 1500, 1)");
        // The visit's only charge is in the out-patient table. Computing the claim as an
        // in-patient therefore finds no bill, while computing it as an out-patient does.
        c.execute("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RefNum, Amount) VALUES ('2500002B', 'L1', 300)");
        // The expected deduction of 12.50 is 10 plus 2.5 from this row.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, MedRoomBoard, MedDrug) VALUES ('2500001', 'ENC1', 10, 2.5)");
        // A computation row that adds up to zero, as distinct from 2500002B, which has no row at
        // all. Both have to give empty totals.
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, MedRoomBoard) VALUES ('2500003', '', 0)");
        // Four fees of 250 make the expected 1,000.00; summing actualPF would give 2,000.00. Four
        // doctors are also one more than an ACR page holds, so the claim needs a second page.
        for (int i = 1; i <= 4; ++i)
            c.execute("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, actualPF, MedicarePF) VALUES ('2500001', ?, 'P', 500, 250)",
                      {QStringLiteral("D%1").arg(i)});
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum) VALUES ('2500001', 'H1')");
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2500001', '1', 'PNEUMONIA', 'J18.9')");
        // With two diagnoses stored, three of the five places on claim form 2 are left to be
        // padded.
        c.execute("INSERT INTO Medicare..tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2500001', '2', 'ASTHMA', 'J45')");
        // The line is stored before duringCall runs, so a call that is made to throw still appears
        // in calls.
        Targets::setRecorder([this](TargetCall &call) {
            calls << describe(call);
            if (duringCall)
                duringCall(call);
        });
        host.setStatus = [this](const QString &t) { statusTexts << t; };
        host.setBusy = [this](bool on) { busy = on; };
    }
    void TearDown() override
    {
        // The recorder captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        Targets::restoreDefaults();
        suite::setActiveUser(nullptr);
        suite::resetLibraries();
        shared::session() = shared::Session{};
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    // Puts the same claim into every list, each time in that list's own column: 4 for confined and
    // posted, 3 for confinements, 1 for out-patients and computed. The tab alone then decides
    // which list a command reads. An empty claim still leaves the name in the row.
    static Selection row(int tab, const QString &claim, const QString &name = QStringLiteral("DELA CRUZ, JUAN"))
    {
        Selection s;
        s.tab = tab;
        s.row[ListConfined] = {name, "", "", "", claim};
        s.row[ListOutPatients] = {name, claim};
        s.row[ListConfinements] = {name, "", "", claim};
        s.row[ListComputed] = {name, claim, "", "03/05/2024"};
        s.row[ListPosted] = {name, "", "", "", claim};
        return s;
    }
    // Adds the rows of both work tables for claim 2500001 and the signed-in CLERK9. Counts cannot
    // be negative, so a sum of 0 proves that both are empty.
    int workRows()
    {
        return conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepCharges WHERE IDNum = '2500001' AND UserID = 'CLERK9'").toInt() +
               conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedRepChargesSummary WHERE IDNum = '2500001' AND UserID = 'CLERK9'").toInt();
    }
    QStringList calls;
    QStringList statusTexts;
    bool busy = false;
    CommandHost host;
    // Empty unless a test sets it; the recorder checks for that first, because calling an empty
    // std::function throws.
    std::function<void(TargetCall &)> duringCall;
};

// The count is doctors divided by three, rounded up, but at least one page: 0 doctors still give
// 1, and 40 give 14 because 13 pages hold only 39.
TEST(AcrPages, OnePagePerThreeDoctorsWithAFee)
{
    const int cases[][2] = {{0, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {14, 5}, {15, 5}, {16, 6}, {40, 14}};
    for (const auto &c : cases)
        EXPECT_EQ(acrPageCount(c[0]), c[1]) << c[0] << " doctors";
}

TEST_P(PrintCommandsTest, TotalsAreFormattedAndEmptyForZero)
{
    const ClaimTotals computed = claimTotals("2500001");
    EXPECT_EQ(computed.deduction, "12.50");
    EXPECT_EQ(computed.professionalFee, "1,000.00");
    const ClaimTotals zero = claimTotals("2500003");
    EXPECT_EQ(zero.deduction, "");
    EXPECT_EQ(zero.professionalFee, "");
    const ClaimTotals none = claimTotals("2500002B");
    EXPECT_EQ(none.deduction, "");
    EXPECT_EQ(none.professionalFee, "");
}

TEST_P(PrintCommandsTest, ComputedPartsSendTheirRequestsUnderTheReportUser)
{
    // ACR complete: one page per three doctors, under the claim's own user.
    MainCommands::PrintComputedPart(MainCommands::Part::ACRComplete, row(0, "2500001"), host);
    // Both pages share this beginning and differ only in their doctor numbers. The second asks for
    // 4, 5 and 6 although the claim has just four doctors, so the numbers always come in threes.
    const QString head = "frmView{WhatReport=73;UserID=ENC1;IdNum=2500001;PatientName=DELA CRUZ, JUAN;TotalDeduction=12.50;TotalPF=1,000.00;HospNum=H1;";
    EXPECT_EQ(calls, (QStringList{head + "DocCount1=1;DocCount2=2;DocCount3=3;RoomID=R101}", head + "DocCount1=4;DocCount2=5;DocCount3=6;RoomID=R101}"}));
    EXPECT_EQ(statusTexts, (QStringList{"Gathering Data...", "Generating Report", ""}));
    EXPECT_FALSE(busy);

    // New format of the out-patient visit: the signed-in user (no computation yet), patient type 2.
    calls.clear();
    MainCommands::PrintComputedPart(MainCommands::Part::NewFormat, row(1, "2500002B"), host);
    // The visit was stored without a room, and the call carries OPD in its place.
    EXPECT_EQ(calls, QStringList{"frmView{WhatReport=2;UserID=CLERK9;IdNum=2500002B;PatientName=DELA CRUZ, JUAN;TotalDeduction=;TotalPF=;HospNum=H2;RoomID=OPD}"});
    // At KUVA the secondary viewer's code 26.
    calls.clear();
    // The site stays KUVA for the rest of this test, yet the old format further down still goes to
    // frmView: the secondary viewer is checked here for the new format only.
    host.site = startupSiteRules(QStringLiteral("KUVA"));
    MainCommands::PrintComputedPart(MainCommands::Part::NewFormat, row(1, "2500002B"), host);
    EXPECT_EQ(calls, QStringList{"frmView2{WhatReport=26;UserID=CLERK9;IdNum=2500002B;PatientName=DELA CRUZ, JUAN;TotalDeduction=;TotalPF=}"});

    // The old format computes the out-patient list's claim as an in-patient: no bill, no print,
    // and the clerk is told why.
    calls.clear();
    statusTexts.clear();
    {
        ui::ScriptedPrompt prompt;
        MainCommands::PrintComputedPart(MainCommands::Part::OldFormat, row(1, "2500002B"), host);
        EXPECT_EQ(prompt.texts(), QStringList{"\"Claim Form III and IV > Old Format\" of claim 2500002B cannot be printed: the claim has no "
                                              "charges on its bill to compute."});
    }
    EXPECT_TRUE(calls.isEmpty());
    // The refusal comes before "Generating Report", and the status line is still cleared.
    EXPECT_EQ(statusTexts, (QStringList{"Gathering Data...", ""}));
    // ... and the computed list's with "O.P" as an out-patient, under the signed-in user.
    Selection op = row(3, "2500002B");
    // row leaves both options at their defaults, so the two are set together to describe an
    // out-patient without ambiguity.
    op.inPatientOption = false;
    op.outPatientOption = true;
    MainCommands::PrintComputedPart(MainCommands::Part::OldFormat, op, host);
    EXPECT_EQ(calls, QStringList{"frmView{WhatReport=8;UserID=CLERK9;IdNum=2500002B;PatientName=DELA CRUZ, JUAN;TotalDeduction=;TotalPF=;HospNum=H2;RoomID=OPD}"});

    // The posted tab and an empty row print nothing and touch no status.
    calls.clear();
    statusTexts.clear();
    // One condition fails at a time: here the claim is valid and the tab is wrong, in the next
    // call the tab is valid and the claim is empty.
    MainCommands::PrintComputedPart(MainCommands::Part::ACRComplete, row(4, "2500001"), host);
    MainCommands::PrintComputedPart(MainCommands::Part::ACRComplete, row(0, ""), host);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(statusTexts.isEmpty());
}

// After a current-era claim form 2 from the entry screen, Part 3 and 4 is the printed claim's,
// whatever row the main window has selected.
TEST_P(PrintCommandsTest, Part3And4AfterAnEntryPrintIsThePrintedClaims)
{
    registerTargetOpeners(); // the program's openers and the entry print's Part 3 and 4 command
    claims::printing::resetForm2PrintSeams();
    // The seam receives only a claim number and no Selection, and must still lead to the same two
    // pages as the menu command.
    claims::printing::form2PrintSeams().part34OnEntry(QStringLiteral("2500001"));
    // Stops the test here if the count is wrong, since calls[0] and calls[1] are read next.
    ASSERT_EQ(calls.size(), 2) << calls.join('|').toStdString();
    EXPECT_TRUE(calls[0].startsWith("frmView{WhatReport=73;UserID=ENC1;IdNum=2500001;")) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].contains("DocCount1=4;DocCount2=5;DocCount3=6")) << calls[1].toStdString();
}

TEST_P(PrintCommandsTest, StatementLeavesNoWorkRowsAlsoAfterAFailure)
{
    // Starts at -1 so that a viewer that was never called is not mistaken for one that saw no
    // rows.
    int during = -1;
    // Counts inside the call, because the work rows must exist while the report is being opened
    // and be gone once the command returns.
    duringCall = [&](TargetCall &) { during = workRows(); };
    MainCommands::PrintStatementOfAccounts(row(0, "2500001"), host);
    EXPECT_EQ(calls, QStringList{"frmView{WhatReport=1;IdNum=2500001;UserID=CLERK9}"});
    EXPECT_GT(during, 0);
    EXPECT_EQ(workRows(), 0);
    EXPECT_EQ(statusTexts, (QStringList{"Gathering Data...", "Generating Report", ""}));
    EXPECT_FALSE(busy);

    // The viewer fails: the error goes on to the command guard, the rows and the status do not stay.
    statusTexts.clear();
    duringCall = [](TargetCall &) { throw db::Error(QStringLiteral("report failed")); };
    EXPECT_THROW(MainCommands::PrintStatementOfAccounts(row(0, "2500001"), host), db::Error);
    EXPECT_EQ(workRows(), 0);
    // Only the last text counts: whatever was shown before the failure, the status must end empty.
    EXPECT_EQ(statusTexts.value(statusTexts.size() - 1), "");
    EXPECT_FALSE(busy);
}

TEST_P(PrintCommandsTest, ClaimForm2PrintsPadDiagnosesAndRecordThePrint)
{
    // Only the posted tab prints; elsewhere the clerk is told where the command works.
    {
        ui::ScriptedPrompt prompt;
        // True does not mean that something was printed: the command also returns it here, on the
        // wrong tab, and below for a claim that is not found.
        EXPECT_TRUE(MainCommands::printCommand("mnuSFNew", row(3, "2500001"), host));
        EXPECT_TRUE(calls.isEmpty());
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts().first().contains("5. Posted")) << prompt.texts().first().toStdString();
    }
    EXPECT_TRUE(MainCommands::printCommand("mnuSFNew", row(4, "2500001"), host));
    // The standard form is type 3 (8 is the TB-DOTS form).
    EXPECT_EQ(calls, QStringList{"PrintForm2{IdNum=2500001;PrintType=3;HideDoctor=false}"});
    // The collection counts from 1: items 1 and 2 are the stored diagnoses, and 3 to 5 are blank
    // entries.
    EXPECT_EQ(suite::ClaimLib().Diagnosis.FinalDiagnoses.Count(), 5);
    EXPECT_EQ(suite::ClaimLib().Diagnosis.FinalDiagnoses.Item(2).Diagnosis, "ASTHMA");
    EXPECT_EQ(suite::ClaimLib().Diagnosis.FinalDiagnoses.Item(3).Diagnosis, "");
    EXPECT_EQ(statusTexts, (QStringList{"Generating Form II...", ""}));
    EXPECT_EQ(conn().scalar("SELECT Form2PrintedBy FROM Medicare..tbMedPatient WHERE IDNum = '2500001'").toString(), "CLERK9");
    // A claim the library does not find prints nothing.
    calls.clear();
    EXPECT_TRUE(MainCommands::printCommand("mnuPPFNew", row(4, "2599999"), host));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_P(PrintCommandsTest, CompleteClaimForm2PrintsTheShowingTabsClaim)
{
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('2500004', 'H4', ?)", {QDateTime(QDate(2019, 3, 1), QTime(8, 0))});
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('2500005', 'H5', ?)", {QDateTime(QDate(2019, 2, 28), QTime(8, 0))});
    struct Case {
        int tab;
        const char *claim;
        bool prints;
    };
    const Case cases[] = {
        {3, "2500004", true},   // admitted on the all-case-rate date
        {4, "2500004", true},   // the posted list's claim on the posted tab
        {0, "2500004", false},  // another tab: not the computed list's claim
        {3, "2500005", false},  // admitted the day before
        {3, "2599999", false},  // no admission row
        {3, "", false},
    };
    for (const Case &c : cases) {
        calls.clear();
        Selection s = row(c.tab, QString::fromLatin1(c.claim));
        // Cuts the computed row down to name and claim, which shows that the command needs no
        // further column from it.
        s.row[ListComputed] = {"X", QString::fromLatin1(c.claim)};
        MainCommands::printCommand("mnu_CF2_Complete", s, host);
        EXPECT_EQ(calls, c.prints ? QStringList{"frmEntryACR.cmdPrint_Click{IdNum=" + QString::fromLatin1(c.claim) + "}"} : QStringList())
            << c.tab << " " << c.claim;
    }
    // The later cases, 2500005, 2599999 and the empty claim, are refused and must not replace the
    // number left by the last print.
    EXPECT_EQ(shared::session().CurrentIdNum, "2500004");
}

// The TEST_P cases need this to run; AcrPages is a plain TEST and works without a database.
INSTANTIATE_DB_TEST(PrintCommandsTest);

} // namespace
