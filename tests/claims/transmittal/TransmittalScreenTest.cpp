// The transmittal screen's lists and staging: the list procedures by site, PBEF and filing, the
// staging filters, the load, the Add command's refusals in order, two workstations staging one
// claim, Delete.
#include "TransmittalFixture.h"

#include "claims/entry/direct/DirectFiling.h"

using namespace transmittal_test;

namespace {

// Drives the transmittal screen through its lists and commands: a test stores or stages claims,
// sets the options, calls a view or command, and checks the grid, the prompts and the tables.
// Lists come from stored procedures for a transmitted date or from the staging table
// Medic_DumpTransmittal, and both end in an empty entry line where the next claim goes. Options
// and hospital settings must be in place before the call. A ScriptedPrompt has to exist before a
// command that asks, as it gives the answers and records the texts.
class TransmittalScreenTest : public TransmittalFixture {};

TEST_P(TransmittalScreenTest, TransmittedListCallsTheSitesProcedureWithItsArguments)
{
    struct Case {
        const char *site;
        bool refiled;
        int pbef; // -1 outside the PBEF period
        const char *procedure;
        QVariantList args;
    };
    // The site picks the procedure and the extra arguments. QELT and BLUVET get the _New names,
    // TWQL and BLUVET a further "E", and a PBEF answer adds _PBEF to the name and its value to the
    // arguments. The place of that value differs: BLUVET passes "2" before "E", TWQL passes "E"
    // before "0". As 0 is a real answer, -1 marks the rows that go through LoadList.
    const Case cases[] = {
        {"SAMPLE", false, -1, "MedicTransmittal_List", {"06/30/2015", "1", "1", 1, "H"}},
        {"SAMPLE", true, -1, "MedicTransmittalRefiled_List", {"06/30/2015", "1", "1", 1, "H"}},
        {"QELT", false, -1, "MedicTransmittal_List_New", {"06/30/2015", "1", "1", 1, "H"}},
        {"TWQL", false, -1, "MedicTransmittal_List", {"06/30/2015", "1", "1", 1, "H", "E"}},
        {"SAMPLE", false, 1, "MedicTransmittal_List_PBEF", {"06/30/2015", "1", "1", 1, "H", "1"}},
        {"BLUVET", true, 2, "MedicTransmittalRefiled_List_New_PBEF", {"06/30/2015", "1", "1", 1, "H", "2", "E"}},
        {"TWQL", false, 0, "MedicTransmittal_List_PBEF", {"06/30/2015", "1", "1", 1, "H", "E", "0"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.site) + " " + k.procedure);
        ProcedureSpy spy(QLatin1String(k.procedure));
        shared::hospital().ClientName = QLatin1String(k.site);
        screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
        screen_->opt.typeIndex = 0;
        screen_->opt.typeText = "SSS";
        screen_->opt.subtypeOption = 0;
        screen_->opt.programmeOption = 0;
        screen_->opt.patientClassOption = 0;
        const QDate day(2015, 6, 30);
        if (k.pbef < 0)
            screen_->LoadList(day, "1", k.refiled);
        else
            screen_->LoadListPBEF(day, "1", k.refiled, k.pbef);
        ASSERT_EQ(spy.calls.size(), 1);
        // Arguments are compared as text, because the expected values mix strings and integers: 1
        // and "1" are equal here, while the order and number of arguments must match.
        QStringList got, want;
        for (const QVariant &v : spy.calls.first())
            got << v.toString();
        for (const QVariant &v : k.args)
            want << v.toString();
        EXPECT_EQ(got, want);
    }
}

TEST_P(TransmittalScreenTest, TransmittedListFillsTheGridAndContinuesItsBatch)
{
    const QDate day(2015, 1, 14);
    transmitted("1001", day, "12");
    transmitted("1002", day, "12");
    transmitted("1003", day, "12");
    screen_->opt.typeIndex = 0;
    screen_->LoadList(day, "1", false);
    // Five rows are the header in row 0, three claims, and the entry line in row 4, which is
    // numbered, empty and current. Column 4 holds the transmittal number 12 at width 0, so the
    // code can read it but the clerk does not see it.
    EXPECT_EQ(screen_->grid.rows(), 5);
    EXPECT_EQ(screen_->grid.text(1, 1), "1001");
    EXPECT_EQ(screen_->grid.text(4, 1), "");
    EXPECT_EQ(screen_->grid.text(4, 0), "4");
    EXPECT_EQ(screen_->grid.text(2, 4), "12");
    EXPECT_EQ(screen_->grid.width(4), 0);
    EXPECT_EQ(screen_->grid.currentRow(), 4);
    EXPECT_TRUE(screen_->blnBatchLoaded);
    EXPECT_EQ(screen_->strBatchMode, "");
    EXPECT_EQ(screen_->addCaption, "&Add");
    EXPECT_FALSE(screen_->deleteEnabled);

    // Nothing was transmitted on the next day, so just the header and an entry line numbered 1
    // remain, and the mode becomes NEW, where a loaded batch leaves it empty.
    screen_->LoadList(day.addDays(1), "1", false);
    EXPECT_EQ(screen_->grid.rows(), 2);
    EXPECT_EQ(screen_->grid.text(1, 0), "1");
    EXPECT_FALSE(screen_->blnBatchLoaded);
    EXPECT_EQ(screen_->strBatchMode, "NEW");
}

TEST_P(TransmittalScreenTest, LoadEndsInTheTransmittedViewOfToday)
{
    // The load itself selects the first membership type and the first patient class and leaves
    // TransmittalReportOption() at 2, so the list can be shown before the clerk chooses anything.
    screen_->load();
    EXPECT_EQ(TransmittalReportOption(), 2);
    EXPECT_EQ(screen_->typeNames, (QStringList{"SSS", "GSIS"}));
    EXPECT_EQ(screen_->opt.typeIndex, 0);
    EXPECT_EQ(screen_->opt.patientClassOption, 0);
    EXPECT_FALSE(screen_->pickerEnabled);
    EXPECT_EQ(screen_->strBatchMode, "NEW"); // nothing transmitted today
    EXPECT_EQ(screen_->grid.header(1), "Adm. #");
}

TEST_P(TransmittalScreenTest, StagingViewsFilterByCaseTypeFilingAndDirectFiling)
{
    // The staged claims are made to differ in one point: 1001 stays as staged, 1002 gets case type
    // 2 and 2001B is marked refiled. Each result below then shows which filter acted.
    stage("1001");
    stage("1002");
    stage("2001B");
    conn().execute("UPDATE Medicare..Medic_DumpTransmittal SET Casetype = '2' WHERE IdNum = '1002'");
    conn().execute("UPDATE Medicare..Medic_DumpTransmittal SET isRefiled = '1' WHERE IdNum = '2001B'");
    screen_->opt.typeIndex = 0;
    auto ids = [&] {
        QStringList out;
        for (int r = 1; r < screen_->grid.rows(); ++r)
            if (!screen_->grid.text(r, 1).isEmpty())
                out << screen_->grid.text(r, 1);
        return out;
    };
    // Views 0 and 1 each take one case type and view 3 takes both, yet view 3 still keeps to the
    // filing: 2001B is absent until refiled is set, and then it stands alone.
    screen_->caseTypeView(0);
    EXPECT_EQ(ids(), QStringList{"1001"});
    EXPECT_EQ(screen_->grid.text(screen_->grid.rows() - 1, 1), ""); // the entry line
    screen_->caseTypeView(1);
    EXPECT_EQ(ids(), QStringList{"1002"});
    screen_->caseTypeView(3);
    EXPECT_EQ(ids(), (QStringList{"1001", "1002"}));
    screen_->opt.refiled = true;
    screen_->caseTypeView(3);
    EXPECT_EQ(ids(), QStringList{"2001B"});
    // A re-run with the other group's value runs that group's view, never an unfiltered list.
    screen_->opt.refiled = false;
    screen_->transTypeView(3);
    EXPECT_EQ(TransmittalReportOption(), 3);
    EXPECT_EQ(ids(), (QStringList{"1001", "1002"}));
}

// In the PBEF period "Direct Filing" lists the claims that the direct filing screen stored as
// direct filings (their direct filer's number), whatever their claim number ends in.
TEST_P(TransmittalScreenTest, DirectFilingViewListsTheClaimsStoredAsDirectFilings)
{
    shared::hospital().EnablePBEF = true;
    shared::hospital().isPBEFImplementationDate = QDateTime(QDate(2015, 1, 1), QTime(0, 0));
    screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
    for (const char *id : {"1001", "1002", "2001D"}) {
        claim(QLatin1String(id));
        stage(QLatin1String(id));
    }
    // Particulars with a direct filer make 1001 a direct filing although its number has no suffix,
    // while 2001D ends in D but has no such particulars. A filter on the number's ending would
    // list 2001D instead.
    conn().transaction([&] { claims::entry::direct::saveParticulars(conn(), "1001", {"Paid in full", false, std::nullopt, "PATIENT1001, JUAN S"}); });
    screen_->opt.transDate = QDate(2015, 1, 15);
    screen_->opt.typeIndex = 0;
    screen_->opt.direct = true;
    screen_->caseTypeView(3);
    QStringList ids;
    for (int r = 1; r < screen_->grid.rows(); ++r)
        if (!screen_->grid.text(r, 1).isEmpty())
            ids << screen_->grid.text(r, 1);
    EXPECT_EQ(ids, QStringList{"1001"}) << "expected only the claim stored with a direct filer's number";
}

TEST_P(TransmittalScreenTest, AddRefusesInOrderAndStagesAnAcceptedClaim)
{
    claim("1001");
    claim("1002", "2");             // another membership type
    transmitted("1003", QDate(2015, 1, 2), "9");
    claim("2001B");
    screen_->opt.typeIndex = 0;
    screen_->opt.typeText = "SSS";
    screen_->opt.transDate = QDate(2015, 1, 15);
    batchOf({"1005"});
    struct Case {
        const char *typed;
        int patientClass;
        QString message;
    };
    // The first prompt tells which check stopped the claim. 1005 is in the grid, but this test
    // stores no such claim, and the answer is still its line number: the grid is checked before
    // the look-up. 2001B counts as an out-patient and is refused under class option 1; 1001 counts
    // as an inpatient and is refused under option 2. 1002 has membership type 2 while the screen
    // is on the first type.
    const Case cases[] = {
        {"1005", 0, "1005 is already in line number 1."},
        {"1003", 0, "Patients already transmitted.! 01/02/2015"},
        {"2001B", 1, "You have selected an out-patient!"},
        {"1001", 2, "You have selected an inpatient!"},
        {"9999", 0, "Record not found!"},
        {"1002", 0, "Record does not belong in this group or you have not entered data for member."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed);
        ui::ScriptedPrompt prompts;
        batchOf({"1005"});
        screen_->opt.patientClassOption = k.patientClass;
        screen_->txtAdmNum = QLatin1String(k.typed);
        screen_->add();
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_EQ(prompts.texts().first(), k.message);
        // A refusal has to come before the insert, so the staging table stays empty through all
        // six cases.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 0);
    }
    // A refused claim keeps its number: the number is cleared only once a claim is accepted.
    conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = '77' WHERE IDNum = '1002'");
    {
        ui::ScriptedPrompt prompts;
        screen_->txtAdmNum = "1002";
        screen_->add();
    }
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '1002'"), "77");

    conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = '78' WHERE IDNum = '1001'");
    ui::ScriptedPrompt prompts;
    screen_->opt.patientClassOption = 0;
    // In mode NEW the claim goes in without the question about another batch, so no prompt is
    // expected; if one does appear, its text is printed with the failure.
    screen_->strBatchMode = "NEW";
    screen_->txtAdmNum = "1001";
    screen_->add();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(text("SELECT UserID FROM Medicare..Medic_DumpTransmittal WHERE IdNum = '1001'"), "E01");
    EXPECT_EQ(text("SELECT PackageID FROM Medicare..Medic_DumpTransmittal WHERE IdNum = '1001'"), "1");
    EXPECT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '1001'").isNull());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Added for Transmittal Report' AND IDNum = '1001'").toInt(), 1);
    // An admission before the case-rate forms without a package lists the fee-for-service claims.
    EXPECT_EQ(TransmittalReportOption(), 1);
    EXPECT_EQ(screen_->txtAdmNum, "");
}

// Answering No to another batch adds the claim under the loaded batch's claims (the batch keeps
// its rows), named with its member: a patient who is his own member is named himself.
TEST_P(TransmittalScreenTest, NoToAnotherBatchAddsTheClaimUnderTheLoadedBatchWithItsMember)
{
    const QDate day(2015, 1, 14);
    transmitted("1001", day, "12");
    transmitted("1002", day, "12");
    claim("1004"); // no member record, no relationship: his own member
    claim("1005");
    // With a relationship set, 1005 is named after the tbMedMember row M-1005, whereas 1004 has
    // none and gets the patient's own name.
    conn().execute("UPDATE Medicare..tbMedPatient SET Relationship = 'C' WHERE IDNum = '1005'");
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, LastName, FirstName, MiddleName) VALUES ('M-1005', 'REYES', 'ROSA', 'L')");
    screen_->opt.typeIndex = 0;
    screen_->opt.transDate = day;
    screen_->opt.patientClassOption = 0;
    screen_->LoadList(day, "1", false);
    ASSERT_TRUE(screen_->blnBatchLoaded);
    struct Case {
        const char *id, *member;
    };
    // The batch fills rows 1 and 2, so 1004 takes the entry line at row 3 and a new empty line
    // follows at row 4, five rows with the header. 1005 then takes row 4. The mode stays empty
    // after No, so the question comes again for the second claim.
    int row = 3;
    for (const Case &k : {Case{"1004", "PATIENT1004, JUAN S"}, Case{"1005", "REYES, ROSA L"}}) {
        SCOPED_TRACE(k.id);
        ui::ScriptedPrompt prompts;
        prompts.answer(ui::Prompt::Answer::No);
        screen_->txtAdmNum = QLatin1String(k.id);
        screen_->add();
        EXPECT_EQ(prompts.texts(), QStringList{"Do you want to create another batch?"});
        EXPECT_EQ(screen_->strBatchMode, "");
        EXPECT_EQ(screen_->grid.text(1, 1), "1001") << "the loaded batch keeps its rows";
        EXPECT_EQ(screen_->grid.text(2, 1), "1002");
        EXPECT_EQ(screen_->grid.text(row, 1), k.id);
        EXPECT_EQ(screen_->grid.text(row, 3), k.member);
        EXPECT_EQ(screen_->grid.text(row + 1, 1), "") << "an empty line for the next claim";
        EXPECT_EQ(screen_->grid.rows(), row + 2);
        EXPECT_EQ(text("SELECT MemberName FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {k.id}), k.member);
        EXPECT_EQ(screen_->txtAdmNum, "");
        ++row;
    }
}

TEST_P(TransmittalScreenTest, AClaimIsStagedOnceWhicheverWorkstationStagesIt)
{
    claim("1001");
    screen_->opt.typeIndex = 0;
    QString id = "1001";
    screen_->AddPatientToGrid(id);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 1);
    // The staging table's key refuses a second row whoever inserts it.
    EXPECT_THROW(conn().execute("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, UserID) VALUES ('1001', 'E02')"), db::Error);
    ui::ScriptedPrompt prompts;
    // The second workstation is a screen on the same connection under another employee code. That
    // code, set against the UserID of the staged row, decides which of the two messages appears.
    TransmittalReport other(conn(), shared::hospital(), *claims_, *types_, windows_);
    other.employeeCode = "E02";
    id = "1001";
    other.AddPatientToGrid(id);
    EXPECT_EQ(prompts.texts(),
              QStringList{"Patient is already added to the transmittal that user E01 is preparing at another workstation; it cannot be added to yours."});
    // At the workstation that staged it, it is simply there already.
    prompts.clear();
    id = "1001";
    screen_->AddPatientToGrid(id);
    EXPECT_EQ(prompts.texts(), QStringList{"Patient is already added."});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 1);

    // Typed at a workstation with a batch loaded, it is refused before the question of another
    // batch, and that batch's grid is left as it was.
    const QDate day(2015, 1, 14);
    transmitted("1002", day, "12");
    other.opt.typeIndex = 0;
    other.opt.transDate = day;
    other.opt.patientClassOption = 0;
    other.LoadList(day, "1", false);
    ASSERT_TRUE(other.blnBatchLoaded);
    prompts.clear();
    other.txtAdmNum = "1001";
    other.add();
    // The question about another batch is not among the prompts, which shows that the staging
    // check runs before it. The typed number is cleared although the claim was refused.
    EXPECT_EQ(prompts.texts(),
              QStringList{"Patient is already added to the transmittal that user E01 is preparing at another workstation; it cannot be added to yours."});
    EXPECT_EQ(other.grid.text(1, 1), "1002");
    EXPECT_EQ(other.grid.text(2, 1), "");
    EXPECT_EQ(other.txtAdmNum, "");

    // A claim that is not there is not staged.
    prompts.clear();
    id = "4040";
    screen_->AddPatientToGrid(id);
    EXPECT_EQ(prompts.texts(), QStringList{"Record not found!"});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = '4040'").toInt(), 0);
}

TEST_P(TransmittalScreenTest, QeltWithoutAPbefAnswerStagesNothingLogsNothingAndSaysWhy)
{
    shared::hospital().ClientName = "QELT";
    shared::hospital().EnablePBEF = true;
    shared::hospital().isPBEFImplementationDate = QDateTime(QDate(2015, 1, 1), QTime(0, 0));
    screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
    screen_->employeeCode = "E01";
    claim("1001");
    screen_->opt.transDate = QDate(2015, 1, 15);
    screen_->opt.typeIndex = 0;
    ui::ScriptedPrompt prompts;
    QString id = "1001";
    screen_->AddPatientToGrid(id);
    // Without a PBEF answer the claim is turned back with a single prompt before the staging
    // insert and the log entry, so both tables stay empty.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith("Choose the PBEF answer"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), 0);
    // Option 0 is a valid answer and is stored as 1; it must not be taken for "not answered".
    screen_->opt.pbefOption = 0;
    id = "1001";
    screen_->AddPatientToGrid(id);
    EXPECT_EQ(text("SELECT isPBEF FROM Medicare..Medic_DumpTransmittal WHERE IdNum = '1001'"), "1");
}

TEST_P(TransmittalScreenTest, DeleteTakesTheClaimOutAndRenumbers)
{
    stage("1001");
    stage("1002");
    claim("1001");
    claim("1002");
    screen_->opt.typeIndex = 0;
    screen_->caseTypeView(3);
    // The header, two claims and the entry line make four rows. Row 1 is then made current because
    // deleteClaim() works on the current row.
    ASSERT_EQ(screen_->grid.rows(), 4);
    screen_->grid.setCurrentRow(1);
    ui::ScriptedPrompt prompts;
    prompts.answer(ui::Prompt::Answer::Yes);
    screen_->deleteClaim();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to delete?"});
    // The rows below move up: 1002 is now in row 1, and the entry line in row 2 bears the number
    // 2. The staging row of 1001 is gone, and one log row records the claim.
    EXPECT_EQ(screen_->grid.text(1, 1), "1002");
    EXPECT_EQ(screen_->grid.text(2, 0), "2");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '1001'").toInt(), 1);
    // A refused access code asks nothing and deletes nothing.
    windows_.validated = false;
    prompts.clear();
    // A claim is made current again, so that the refused access code is what stops the delete and
    // not a missing selection.
    screen_->grid.setCurrentRow(1);
    screen_->deleteClaim();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 1);
}

INSTANTIATE_DB_TEST(TransmittalScreenTest);

} // namespace
