// Generating a transmittal: the statements of a claim, the PBEF boundary day, refiling, several
// numbers on the date, a failure part-way, an empty batch, a continuing batch and the tentative
// letter.
#include "TransmittalFixture.h"
#include "payments/PaymentRecord.h"

using namespace transmittal_test;

namespace {

// Flattens the recorded procedure arguments so a whole call compares with one list of strings.
// QVariant::toString() turns a bool into "true" or "false" and an int into its digits; a null
// comes out empty, so these comparisons cannot tell a null from an empty string.
QStringList texts(const QVariantList &args)
{
    QStringList out;
    for (const QVariant &v : args)
        out << v.toString();
    return out;
}

// Runs the screen's generate() and tentative() against a database. A typical test creates claims,
// stages them for the clerk, puts them on the grid with batchOf(), generates, and then checks
// three things: the rows written, the procedure arguments caught by a ProcedureSpy, and the letter
// or batch requests collected in windows_.
class TransmittalGenerationTest : public TransmittalFixture {
protected:
    void SetUp() override
    {
        TransmittalFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it touches screen_.
        if (IsSkipped())
            return;
        screen_->opt.typeIndex = 0;
        screen_->opt.typeText = "SSS";
        screen_->opt.transDate = QDate(2015, 1, 15);
    }
    // The screen of a site, on the first type, 15 January 2015, "&All".
    void screenAt(const char *site)
    {
        shared::hospital().ClientName = QLatin1String(site);
        // Building a new screen drops every option set on the old one, so the employee code, type,
        // date and patient class are all set again below. windows_ is shared by both screens and
        // keeps what it collected, which is why the looping tests clear its lists.
        screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
        screen_->employeeCode = "E01";
        screen_->opt.typeIndex = 0;
        screen_->opt.typeText = "SSS";
        screen_->opt.transDate = QDate(2015, 1, 15);
        screen_->opt.patientClassOption = 0;
    }
};

TEST_P(TransmittalGenerationTest, ANewBatchRecordsStampsAndPrintsEachClaim)
{
    claim("123");
    stage("123");
    batchOf({"123"});
    // The option is a zero-based index and the procedures get it one higher: option 1 arrives as
    // "2" in both argument lists below, and option 0 arrives as "1" in the PBEF test.
    screen_->opt.patientClassOption = 1; // I.P.
    ProcedureSpy update("Medic_UpdateTransmittal"), insert("Medic_InsertTransmittal");
    ui::ScriptedPrompt prompts;
    screen_->generate();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    ASSERT_EQ(update.calls.size(), 1);
    // The fourth argument is the refiling flag, "false" for a first transmittal. The update takes
    // one argument more than the insert, the closing letter: "O" here, "R" for the programme
    // chosen in the YOKRA test.
    EXPECT_EQ(texts(update.calls.first()), (QStringList{"123", "E01", "01/15/2015", "false", "2", "O"}));
    ASSERT_EQ(insert.calls.size(), 1);
    EXPECT_EQ(texts(insert.calls.first()), (QStringList{"123", "E01", "01/15/2015", "false", "2"}));
    // The claim takes the counter's value as it stood and the counter moves on by one: 12 goes to
    // the claim and 13 waits for the next batch.
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '123'"), "12");
    EXPECT_EQ(text("SELECT TransNum FROM Medicare..tbMedIndexNumber"), "13");
    EXPECT_EQ(text("SELECT CaseRateType FROM Medicare..tbMedPatient WHERE IDNum = '123'"), "1");
    EXPECT_EQ(conn().scalar("SELECT TagTransmittal FROM Medicare..tbMedPatient WHERE IDNum = '123'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal").toInt(), 0); // recorded claims leave the batch
    // An ASSERT, because first() on an empty list is undefined and would end the whole run instead
    // of failing this test.
    ASSERT_EQ(windows_.letters.size(), 1);
    const reports::ReportRequest &l = windows_.letters.first();
    EXPECT_EQ(l.WhatReport, 3);
    EXPECT_EQ(l.TransmittalNum, "12");
    EXPECT_EQ(l.StartCount, "1");
    EXPECT_EQ(l.Title, "Transmittal Letter (SSS Members)");
    EXPECT_EQ(l.Address1, "PHILHEALTH REGIONAL OFFICE IV-A");
    EXPECT_EQ(l.Signatory, "MARIA SANTOS");
    EXPECT_EQ(l.DateSigned, "01/15/2015");
    EXPECT_EQ(l.ReportOption, 1);
    EXPECT_EQ(windows_.shown, 1);
}

TEST_P(TransmittalGenerationTest, ThePbefPeriodStartsOnItsImplementationDay)
{
    shared::hospital().EnablePBEF = true;
    shared::hospital().isPBEFImplementationDate = QDateTime(QDate(2015, 1, 15), QTime(0, 0));
    // The two days lie on either side of the boundary. The 15th equals the implementation date and
    // must already count as PBEF; the 14th, one day earlier, must still take the ordinary
    // procedures.
    for (const QDate &day : {QDate(2015, 1, 15), QDate(2015, 1, 14)}) {
        SCOPED_TRACE(day.toString().toStdString());
        // Each day gets its own claim, 301 or 302, so the second pass does not meet a claim the
        // first one has already transmitted.
        const QString id = day.day() == 15 ? "301" : "302";
        claim(id);
        stage(id);
        batchOf({id});
        screen_->opt.transDate = day;
        screen_->opt.patientClassOption = 0;
        screen_->opt.pbefOption = 0;
        windows_.letters.clear();
        // The spies are created inside the loop so that their call counts start at zero for each
        // day. Watching both insert procedures shows that a claim is recorded through one of them
        // and not through both.
        ProcedureSpy update2015("Medic_UpdateTransmittal2015"), insert2015("Medic_InsertTransmittal2015"), insert("Medic_InsertTransmittal");
        screen_->generate();
        const bool pbef = day.day() == 15;
        EXPECT_EQ(update2015.calls.size(), pbef ? 1 : 0);
        EXPECT_EQ(insert2015.calls.size(), pbef ? 1 : 0);
        EXPECT_EQ(insert.calls.size(), pbef ? 0 : 1);
        if (pbef) {
            EXPECT_EQ(texts(update2015.calls.first()), (QStringList{id, "E01", "01/15/2015", "false", "1", "1", "O"}));
            EXPECT_EQ(texts(insert2015.calls.first()).last(), "1");
            EXPECT_EQ(text("SELECT isPBEF FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}), "1");
        }
        ASSERT_EQ(windows_.letters.size(), 1);
        // The report code follows the same boundary: 4 asks for the PBEF letter, 3 for the
        // ordinary one.
        EXPECT_EQ(windows_.letters.first().WhatReport, pbef ? 4 : 3);
    }
}

TEST_P(TransmittalGenerationTest, RefilingWritesTheRefilingNumber)
{
    transmitted("401", QDate(2014, 12, 1), "7");
    stage("401");
    batchOf({"401"});
    screen_->opt.refiled = true;
    screen_->opt.patientClassOption = 0;
    ProcedureSpy update("Medic_UpdateTransmittal");
    screen_->generate();
    // Index 3 is the refiling flag, which was "false" in the new batch test.
    EXPECT_EQ(texts(update.calls.first())[3], "true");
    EXPECT_EQ(text("SELECT RefiledNum FROM Medicare..tbMedPatient WHERE IDNum = '401'"), "5");
    // Refiling keeps the number of the first filing. The claim still holds 7, the new number goes
    // to RefiledNum alone, and TransNum stays at 12 because no ordinary number was drawn.
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '401'"), "7");
    EXPECT_EQ(conn().scalar("SELECT TagRefiled FROM Medicare..tbMedPatient WHERE IDNum = '401'").toInt(), 1);
    EXPECT_EQ(text("SELECT TransNum FROM Medicare..tbMedIndexNumber"), "12");
}

// A new batch that cannot draw a number records nothing: the claim stays staged and untransmitted,
// the counter as it was, and the clerk is told why, never a letter without a number.
TEST_P(TransmittalGenerationTest, ABatchWithoutANumberIsRefusedAndLeavesItsClaimsStaged)
{
    // The cases share one database and depend on their order: the first empties the counter table,
    // so the row inserted by the second, with a NULL TransNum, is the only one there. An empty
    // counterSql leaves the table as the case before left it.
    const struct {
        const char *what, *site, *counterSql;
        int transType;
        const char *why;
    } cases[] = {
        {"no counter row", "SAMPLE", "DELETE FROM Medicare..tbMedIndexNumber", 5, "the database holds no transmittal counter"},
        {"an empty counter", "SAMPLE", "INSERT INTO Medicare..tbMedIndexNumber (TransNum, RefiledNum) VALUES (NULL, '1')", 5, "holds no number"},
        {"KUVAs without its counter's choice", "KUVAs", "", 5, "choose \"Fee For Service\" or \"Case Rate\" first"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        screenAt(c.site);
        screen_->opt.transTypeOption = c.transType;
        if (*c.counterSql)
            conn().execute(QLatin1String(c.counterSql));
        // The counter n yields the ids 601, 602 and 603, so the checks by IDNum below see only the
        // claim of the current case.
        const QString id = QStringLiteral("60%1").arg(++n);
        claim(id);
        stage(id);
        batchOf({id});
        windows_.letters.clear();
        ui::ScriptedPrompt prompts;
        screen_->generate();
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().first().startsWith("No transmittal number could be drawn: ")) << prompts.texts().first().toStdString();
        EXPECT_TRUE(prompts.texts().first().contains(QLatin1String(c.why))) << prompts.texts().first().toStdString();
        EXPECT_TRUE(windows_.letters.isEmpty());
        // COALESCE lets the number be either NULL or empty here, since both mean that no number
        // was given. The record count and the staging row then show that the claim can still be
        // generated later.
        EXPECT_EQ(text("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}), "");
        EXPECT_EQ(conn().scalar("SELECT COALESCE(TagTransmittal, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?", {id}).toInt(), 0);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = ?", {id}).toInt(), 0);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?", {id}).toInt(), 1) << "still staged";
    }
}

TEST_P(TransmittalGenerationTest, ADateWithSeveralNumbersGoesToTheBatchWindowExceptAtZelqa)
{
    for (const char *site : {"SAMPLE", "ZELQA"}) {
        SCOPED_TRACE(site);
        screenAt(site);
        // The site's first letter keeps the two passes apart: S1, S2 and S3 for SAMPLE, Z1, Z2 and
        // Z3 for ZELQA. The first two claims put two different numbers on 15 January before the
        // third is generated, which is what makes the date ambiguous.
        const QString tag = QLatin1String(site).left(1);
        transmitted(tag + "1", QDate(2015, 1, 15), tag + "-12");
        transmitted(tag + "2", QDate(2015, 1, 15), tag + "-13");
        claim(tag + "3");
        stage(tag + "3");
        batchOf({tag + "3"});
        windows_.letters.clear();
        windows_.batches.clear();
        screen_->generate();
        const bool zelqa = QLatin1String(site) == QLatin1String("ZELQA");
        EXPECT_EQ(windows_.batches.size(), zelqa ? 0 : 1);
        EXPECT_EQ(windows_.letters.size(), zelqa ? 1 : 0);
        // blnGenerated ends up true when the batch window was opened and false when the letter was
        // laid out directly.
        EXPECT_EQ(screen_->blnGenerated, !zelqa);
        // The choice of window does not affect the numbering: the new claim must hold a number at
        // both sites.
        EXPECT_FALSE(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {tag + "3"}).isEmpty());
        if (!zelqa) {
            const BatchRequest &b = windows_.batches.first();
            EXPECT_EQ(b.TransDate, QDate(2015, 1, 15));
            // MedicType carries the type index unchanged (0), while PatientType is one above the
            // patient class option (0 becomes 1), as in the procedure arguments.
            EXPECT_EQ(b.MedicType, 0);
            EXPECT_EQ(b.PatientType, 1);
            EXPECT_EQ(b.BatchType, "O");
            EXPECT_EQ(b.isPBEF, -1);
        }
    }
}

TEST_P(TransmittalGenerationTest, AFailureAtTheSecondClaimLeavesEverythingAsItWas)
{
    claim("501");
    claim("502");
    stage("501");
    stage("502");
    batchOf({"501", "502"});
    screen_->opt.patientClassOption = 0;
    const QString before = dump();
    ProcedureSpy update("Medic_UpdateTransmittal");
    // The failure is tied to the claim id and not to a call count, so 501 goes through before 502
    // throws. value(0) gives an empty variant for a call without arguments, where indexing would
    // run out of range.
    update.failWhen = [](const QVariantList &a) { return a.value(0).toString() == "502"; };
    EXPECT_THROW(screen_->generate(), db::Error);
    // The update for 501 had already been made when the error came, so equal dumps mean that work
    // was undone as well. The error must also reach the caller, and no letter may be laid out for
    // a batch that was not kept.
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(windows_.letters.isEmpty());
}

TEST_P(TransmittalGenerationTest, AnEmptyBatchDrawsNoNumber)
{
    batchOf({});
    const QString before = dump();
    ui::ScriptedPrompt prompts;
    screen_->generate();
    // The message is the only effect: generate() has to notice the empty grid before it writes
    // anything, or the dumps below would differ.
    EXPECT_EQ(prompts.texts(), QStringList{"There are no entries."});
    EXPECT_EQ(dump(), before);
}

TEST_P(TransmittalGenerationTest, AContinuingBatchGivesItsUnnumberedClaimsTheBatchsOwnNumber)
{
    const QDate day(2015, 1, 15);
    transmitted("602", day, "20");
    screen_->opt.patientClassOption = 0;
    screen_->LoadList(day, "1", false);
    // An empty batch mode marks a continuing batch. The rest of the test relies on LoadList()
    // having set it, so a different mode stops the test here.
    ASSERT_EQ(screen_->strBatchMode, "");
    // The clerk adds a claim to the loaded batch (answering No to another batch).
    claim("601");
    stage("601");
    // The last grid row is the blank one for the next entry, and column 1 holds the claim id.
    // Filling it and adding a new blank row leaves the grid in the shape the screen expects.
    screen_->grid.setText(screen_->grid.rows() - 1, 1, "601");
    screen_->grid.addRow();
    // A leftover number on the screen must not win over the batch's own. If generate() trusted
    // this field, 601 would be stored with "STALE" instead of the 20 that 602 already carries.
    screen_->strTransmittalNum = "STALE";
    ui::ScriptedPrompt prompts;
    screen_->generate();
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '601'"), "20");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '602'"), "20");
    // Joining an existing batch draws nothing, so the counter is still at 12.
    EXPECT_EQ(text("SELECT TransNum FROM Medicare..tbMedIndexNumber"), "12");
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "20");
}

// A continuing batch holding a claim PhilHealth paid since: the claim added gets the batch's number,
// the paid one is written nothing (no record, date or stamp anew) and still counts in the letter.
TEST_P(TransmittalGenerationTest, AContinuingBatchLeavesItsPaidClaimAsFiledAndCountsIt)
{
    const QDate day(2015, 1, 15);
    transmitted("602", day, "20");
    payments::PaymentStore store(conn(), payments::paymentSiteRules(QString()));
    // The payment is 980.00 plus 20.00, given in centavos, and dated 4 February, twenty days after
    // the transmittal.
    conn().transaction([&] { store.insertPayment({"602", shared::Money::fromCentavos(98000), "OR-5", shared::Money::fromCentavos(2000), QDateTime(day.addDays(20), QTime(0, 0)), "E01"}); });
    screen_->opt.patientClassOption = 0;
    screen_->LoadList(day, "1", false);
    claim("601");
    stage("601");
    screen_->grid.setText(screen_->grid.rows() - 1, 1, "601");
    screen_->grid.addRow();
    // Taken after the loading, the staging and the grid entry, so that generate() is the only step
    // between the two dumps.
    const QString before = dump();
    ui::ScriptedPrompt prompts;
    screen_->generate();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '601'"), "20");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '602'"), "20");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = '602'").toInt(), 0) << "not recorded anew";
    // The whole dumps cannot match because 601 is numbered in between. section('\n', 1, 1) counts
    // from zero and so compares the second line alone, the one for 602.
    EXPECT_EQ(before.section('\n', 1, 1), dump().section('\n', 1, 1)) << "the paid claim's row as it was";
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "20");
    // The count covers 601 and the paid 602, although only 601 was recorded in this run.
    EXPECT_EQ(windows_.letters.first().StartCount, "2");
}

TEST_P(TransmittalGenerationTest, AContinuingBatchWithoutNumbersAsksAndWritesNoEmptyNumber)
{
    const QDate day(2015, 1, 15);
    claim("701");
    stage("701");
    batchOf({"701"});
    // The mode is set by hand after the batch is filled: a continuing batch in which no claim has
    // a number to pass on, so the clerk has to be asked.
    screen_->strBatchMode = "";
    screen_->opt.patientClassOption = 0;
    ui::ScriptedPrompt prompts;
    prompts.answer(ui::Prompt::Answer::No);
    screen_->generate();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to create Transmittal Number?"});
    // isNull() is needed because a NULL and an empty string read the same as text. After a No the
    // claim is still transmitted, with its tag at 1, but its number must stay NULL.
    EXPECT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '701'").isNull());
    EXPECT_EQ(conn().scalar("SELECT TagTransmittal FROM Medicare..tbMedPatient WHERE IDNum = '701'").toInt(), 1);
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "");
}

// A claim recorded earlier that day without a number comes back as the loaded batch; the clerk
// adds another claim to it ("another batch?" No) and generates: both claims are numbered, both are
// recorded for the letter, and the letter's count is theirs.
TEST_P(TransmittalGenerationTest, ALoadedBatchWithoutANumberIsNumberedWholeWithTheClaimAdded)
{
    const QDate day(2015, 1, 15);
    screen_->opt.patientClassOption = 0;
    ui::ScriptedPrompt prompts;
    claim("602");
    stage("602");
    batchOf({"602"});
    screen_->strBatchMode = "";
    prompts.answer(ui::Prompt::Answer::No); // no number for it then
    screen_->generate();
    ASSERT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '602'").isNull());

    screen_->LoadList(day, "1", false);
    ASSERT_TRUE(screen_->blnBatchLoaded);
    ASSERT_EQ(screen_->grid.text(1, 1), "602");
    claim("601");
    screen_->txtAdmNum = "601";
    prompts.clear();
    // The answers are used up in the order they are queued: add() asks the first question and
    // generate() the second. Swapped, the claim would start another batch and get no number.
    prompts.answer(ui::Prompt::Answer::No);  // "Do you want to create another batch?"
    prompts.answer(ui::Prompt::Answer::Yes); // "Do you want to create Transmittal Number?"
    QString recorded;
    windows_.letters.clear();
    // The count is taken inside the layout callback because that is the moment the letter reads
    // the recorded claims.
    windows_.onLayOut = [&](const reports::ReportRequest &) {
        recorded = text("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE UserID = 'E01'");
    };
    screen_->add();
    screen_->generate();
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to create another batch?", "Do you want to create Transmittal Number?"}));
    // The No in the first round used up no number, so the Yes draws 12, and the same 12 goes to
    // both claims.
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '601'"), "12");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '602'"), "12");
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "12");
    EXPECT_EQ(windows_.letters.first().StartCount, "2");
    EXPECT_EQ(recorded, "2") << "the letter lists every claim it counts";
}

// A claim on the grid that is neither the clerk's nor transmitted (another clerk staged it) is not
// transmitted by this clerk: the letter counts only what was recorded and the clerk is told.
TEST_P(TransmittalGenerationTest, AClaimNotTheClerksIsNamedAndNotCounted)
{
    claim("611");
    claim("612");
    stage("611");
    // The second argument names the clerk who staged the claim. 612 belongs to E99 while the
    // screen works as E01, so it is on the grid but not in this clerk's batch.
    stage("612", "E99");
    batchOf({"611", "612"});
    screen_->opt.patientClassOption = 0;
    ui::ScriptedPrompt prompts;
    screen_->generate();
    // The foreign claim does not stop the batch: 611 is numbered and its letter printed, while 612
    // keeps a NULL number.
    EXPECT_EQ(prompts.texts(), QStringList{"Claim 612 was not transmitted: another clerk staged it, so it is not in your batch."});
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '611'"), "12");
    EXPECT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '612'").isNull());
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().StartCount, "1");
}

TEST_P(TransmittalGenerationTest, TwepPrintsTheTypedNumberAndYokraNamesTheProgramme)
{
    shared::hospital().ClientName = "TWEP";
    screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
    screen_->employeeCode = "E01";
    screen_->opt.typeIndex = 0;
    screen_->opt.transDate = QDate(2015, 1, 15);
    screen_->opt.patientClassOption = 0;
    claim("801");
    stage("801");
    batchOf({"801"});
    windows_.typedNumber = "T-55";
    screen_->generate();
    // At TWEP the typed number appears on the letter only; the claim itself is stored with the 12
    // drawn from the counter.
    EXPECT_EQ(windows_.letters.first().TransmittalNum, "T-55");
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '801'"), "12");

    shared::hospital().ClientName = "YOKRA";
    screen_ = std::make_unique<TransmittalReport>(conn(), shared::hospital(), *claims_, *types_, windows_);
    screen_->employeeCode = "E01";
    screen_->opt.typeIndex = 0;
    screen_->opt.transDate = QDate(2015, 1, 15);
    screen_->opt.patientClassOption = 0;
    screen_->opt.programmeOption = 2;
    claim("802");
    stage("802");
    batchOf({"802"});
    ProcedureSpy update("Medic_UpdateTransmittal");
    screen_->generate();
    // last() and not first(), because the letter of the TWEP half is still in the list.
    EXPECT_EQ(windows_.letters.last().MedicType, "CHEMOTHERAPY");
    EXPECT_EQ(texts(update.calls.first()).last(), "R");
}

TEST_P(TransmittalGenerationTest, TheTentativeLetterLeavesEveryClaimAsItWas)
{
    transmitted("901", QDate(2014, 12, 1), "3"); // transmitted before: stays transmitted
    claim("902");
    stage("902");
    batchOf({"901", "902"});
    screen_->opt.patientClassOption = 0;
    const QString before = dump();
    QString seenDuringLayOut;
    // The recorded rows can be observed only from within the layout. By the time tentative()
    // returns they must be undone, so a count made afterwards would say nothing about what the
    // letter had to read.
    windows_.onLayOut = [&](const reports::ReportRequest &) {
        seenDuringLayOut = text("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE UserID = 'E01'");
    };
    screen_->tentative();
    EXPECT_EQ(seenDuringLayOut, "2"); // the letter reads the recorded claims
    // Both kinds of claim must come back as they were: 901 with its earlier number 3 and its
    // transmitted state, and 902 still staged without a number.
    EXPECT_EQ(dump(), before);
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().WhatReport, 3);
    EXPECT_EQ(windows_.letters.first().StartCount, "2");
    EXPECT_EQ(windows_.shown, 1);
}

// TEST_P only defines the test bodies; without an instantiation for the fixture none of them would
// run.
INSTANTIATE_DB_TEST(TransmittalGenerationTest);

} // namespace
