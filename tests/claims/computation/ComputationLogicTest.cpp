/*
 * Drives the claim computation screen's logic object against a prepared database and checks both
 * what the object shows and what it stores. The usual path is to construct it for a patient kind
 * and a clerk, open an admission, pick a case rate that is spread over the charge categories, then
 * save and read the tables back with SQL. Slashing, manual allocation, credit memos, recomputing
 * and printing branch off from an opened claim. Prompts and dialogs are scripted, and since the
 * prompt is not passed to the logic object, it has to exist before the call that asks. Tables
 * changed behind an open claim need the claim opened again before the object sees the new rows.
 */
#include "ComputationFixture.h"
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/ui/GridModel.h"

TEST_P(ComputationLogicTest, FreshInPatientOpeningComputesCaseTypeA)
{
    // The clerk's ID goes in at construction and the admission number at open(). Reopening in
    // later tests uses a new object, so whatever it shows there has to come from the database.
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    EXPECT_EQ(l.headerName(), QStringLiteral("SANTOS, MARIA L"));
    EXPECT_EQ(l.days(), 4);
    EXPECT_EQ(l.caseIndex(), 0);
    EXPECT_FALSE(l.SavedComputationFound());
    EXPECT_EQ(l.caseRate(0).caption, QStringLiteral("NONE"));
    EXPECT_EQ(l.totalActualHB(), 10000.00_php);
    EXPECT_EQ(l.memberTypeIndex(), 0);
    // Without a case rate the fit brings the PhilHealth total to the case-rate total (0.00),
    // never leaving a row below zero.
    for (const ComputeRow &r : l.rows())
        EXPECT_FALSE(r.philHealth.isNegative());
    // Save and slashing are offered right after opening, before a case rate is picked, while the
    // Part 3 and 4 print is not.
    EXPECT_TRUE(l.commands().save);
    EXPECT_TRUE(l.commands().slashing);
    EXPECT_FALSE(l.commands().print34);
}

// The usual order is compute, then enter claim form 2: until then the member's type comes from
// the admission's member, not NON-PHIC.
TEST_P(ComputationLogicTest, AClaimNotEnteredYetTakesTheMemberTypeOfItsAdmission)
{
    // Stored type '2' has to come back as list index 1. The first test reads index 0 for the
    // unchanged claim, so a fallback that did nothing would show here.
    conn().execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType) VALUES ('M-2', '2')");
    conn().execute("UPDATE Patient_Data..tbMaster SET SSSGSIS = 'M-2' WHERE HospNum = 'H1'");
    // The order matters because both statements work on the same database. The blank type is tried
    // while the claim row exists, then the row is deleted. The other way round, the update would
    // find nothing to change and the blank case would go untested.
    for (const char *claimRow : {"UPDATE Medicare..tbMedPatient SET MemberType = '' WHERE IDNum = '1001'",
                                 "DELETE FROM Medicare..tbMedPatient WHERE IDNum = '1001'"}) {
        conn().execute(QString::fromLatin1(claimRow));
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        EXPECT_EQ(l.memberTypeIndex(), 1) << claimRow; // GSIS
    }
}

TEST_P(ComputationLogicTest, CaseRatePickedSpreadSavedAndReopened)
{
    {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        // The picked package pays the hospital 5000.00 against charges of 10000.00, a ratio of one
        // half. Charges of 1000, 2000, 3000 and 4000 therefore give 500, 1000, 1500 and 2000, and
        // the patient keeps the other half of the room, 500.00.
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        EXPECT_EQ(l.caseRate(0).packageId, QStringLiteral("101"));
        EXPECT_EQ(l.caseRate(0).hospital, 5000.00_php);
        EXPECT_EQ(phil(l), QStringLiteral("500.00 1000.00 1500.00 2000.00"));
        EXPECT_EQ(l.rows()[0].patient, 500.00_php);
        EXPECT_EQ(l.FirstICDRVS(), QStringLiteral("J18.9"));
        EXPECT_TRUE(l.commands().save);
        ScriptedPrompt prompt;
        // A refused save reports its reason through a prompt, so the collected texts are joined
        // into the failure message. The ASSERT stops the test here because the queries below need
        // the saved row.
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(l.SavedEntry());
    }
    const db::Recordset rs = conn().open("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PackageID, FirstMultiplier, FirstICDRVS, isPTB, "
                                         "CaseType, FirstICDRVSAmount FROM Medicare..tbMedActual WHERE IDNum = '1001'");
    // A claim has one computation row. A second one would mean that the save added a row beside
    // the old one.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.money("MedOR"), 2000.00_php);
    EXPECT_EQ(rs.money("PatientRoomBoard"), 500.00_php);
    EXPECT_EQ(rs.text("PackageID"), QStringLiteral("101"));
    EXPECT_EQ(rs.toInt("FirstMultiplier"), 1);
    EXPECT_EQ(rs.text("FirstICDRVS"), QStringLiteral("J18.9"));
    EXPECT_EQ(rs.text("isPTB"), QStringLiteral("Y"));
    EXPECT_EQ(rs.text("CaseType"), QStringLiteral("O"));
    EXPECT_EQ(rs.money("FirstICDRVSAmount"), 5000.00_php);
    EXPECT_EQ(conn().scalar("SELECT Remarks FROM Medicare..tbMedComputedLog WHERE IDNum = '1001'").toString(), QStringLiteral("Computed!"));

    // Reopened: saved case rate, multiplier, amounts; the save stays closed (a first code is stored).
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    // The pick is not repeated, so the caption, code, multiplier and amounts checked below can
    // come only from what the first object saved.
    again.open(QStringLiteral("1001"));
    EXPECT_TRUE(again.SavedComputationFound());
    EXPECT_EQ(again.caseRate(0).caption, QStringLiteral("PNEUMONIA"));
    EXPECT_EQ(again.FirstProcMultiplier(), 1);
    EXPECT_EQ(again.caseRate(0).code, QStringLiteral("J18.9"));
    EXPECT_EQ(phil(again), QStringLiteral("500.00 1000.00 1500.00 2000.00"));
    // No second case rate was picked: none shows, and no code ("1" is the NONE package's id).
    EXPECT_EQ(again.caseRate(1).caption, QStringLiteral("NONE"));
    EXPECT_EQ(again.caseRate(1).code, QString());
    // The closed flag informs the window and does not block the method: the next test calls save()
    // on a claim reopened in this same state and expects it to succeed.
    EXPECT_FALSE(again.commands().save);
    // An opening starts fresh: the picker codes of the earlier window are not inherited.
    EXPECT_TRUE(again.FirstICDRVS().isEmpty());

    // Another clerk reopens it as saved.
    ComputationLogic other(PatientKind::InPatient, conn(), QStringLiteral("E2"), site);
    // The saved computation belongs to the claim and not to the clerk who made it, so a different
    // user ID has to see the same shares and the same total.
    other.open(QStringLiteral("1001"));
    EXPECT_EQ(phil(other), QStringLiteral("500.00 1000.00 1500.00 2000.00"));
    EXPECT_EQ(other.totalActualHB(), 10000.00_php);
}

TEST_P(ComputationLogicTest, SecondSaveKeepsStoredCodesAndCreditMemo)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // Four different amounts are used so that a mix-up of categories would show. The second is the
    // drug amount, which the query below reads back as 2.00.
    l.issueCreditMemo(QStringLiteral("CM-7"), 1.00_php, 2.00_php, 3.00_php, 4.00_php);
    ScriptedPrompt prompt;
    ASSERT_TRUE(l.save());
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    again.open(QStringLiteral("1001"));
    EXPECT_EQ(again.creditMemoNumber(), QStringLiteral("CM-7"));
    // Nothing is picked in this opening, so the object's own first code is empty. The save has to
    // keep the stored J18.9 and the memo amounts instead of writing the blanks over them.
    ASSERT_TRUE(again.save());
    EXPECT_EQ(conn().scalar("SELECT FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), QStringLiteral("J18.9"));
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT Drug FROM Medicare..tbMedCM WHERE IDNum = '1001'")), 2.00_php);
    // The remark tells the two kinds of save apart. A first save logs "Computed!", while saving
    // over an existing computation logs this text, here exactly once.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedComputedLog WHERE IDNum = '1001' AND Remarks = ?",
                            {QStringLiteral("Recompute without refreshing the Slashed Items!")})
                  .toInt(),
              1);
}

TEST_P(ComputationLogicTest, ChecksInOrder)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    // A first case rate without a code: refused before anything is written.
    l.setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QString()));
    // The picker has to be set before the click, because the click is what asks it for a package.
    // Its empty code gives a case rate with a caption but nothing to store as the first code.
    l.cmdLookPackage_Click(0);
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(l.save());
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Please re-select the First ICD or RVS Code.")});
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedComputedLog").toInt(), 0);
    }
    // Endorsed account: the log row is written first, then the refusal.
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // An invoice number together with isAdjust 0 is what makes the account count as endorsed. The
    // pick above repaired the missing code first, since that check comes earlier and would
    // otherwise refuse the save.
    conn().execute("UPDATE Patient_Data..tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = '1001'");
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(l.save());
        // The ASSERT ends the test when the number of prompts is not one, so the element accesses
        // that follow have something to read.
        ASSERT_EQ(prompt.requests().size(), 1);
        EXPECT_EQ(prompt.requests()[0].title, QStringLiteral("MESSAGE"));
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("You cannot make any adjustments")));
        // The count goes from 0 to 1 although the save is refused, and tbMedActual stays empty:
        // the attempt is logged but no computation is written.
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedComputedLog").toInt(), 1);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual").toInt(), 0);
    }
    // isAdjust 1 admits one save, which clears it.
    conn().execute("UPDATE Patient_Data..tbPatient SET isAdjust = 1 WHERE IDNum = '1001'");
    ScriptedPrompt prompt;
    EXPECT_TRUE(l.save());
    // Because the save resets the flag to 0, a further save of the invoiced account would be
    // refused again until the flag is set anew.
    EXPECT_EQ(conn().scalar("SELECT isAdjust FROM Patient_Data..tbPatient WHERE IDNum = '1001'").toInt(), 0);
    // Not a hospital claim with a personal account still owing: the unpaid-bill message.
    conn().execute("UPDATE Patient_Data..tbPatient SET InvoiceNumber = NULL WHERE IDNum = '1001'");
    // The invoice number was cleared just before, so the endorsement check no longer applies and
    // the refusal below has to come from the unpaid-bill check.
    l.setHospClaim(false);
    prompt.clear();
    EXPECT_FALSE(l.save());
    // value(0) yields an empty string when no prompt came, so a missing message fails the
    // comparison and does not read past the end of the list.
    EXPECT_EQ(prompt.texts().value(0), QStringLiteral("This patient has an unpaid bill! "));
    // An empty account number is no company account either.
    conn().execute("UPDATE Patient_Data..tbPatient SET AccountNum = '' WHERE IDNum = '1001'");
    prompt.clear();
    EXPECT_FALSE(l.save());
    // A company account (not all digits) goes on.
    conn().execute("UPDATE Patient_Data..tbPatient SET AccountNum = 'ACME-01' WHERE IDNum = '1001'");
    // Only the account number has changed since the refusal above. The claim is still not a
    // hospital claim, so the company account alone lets the save through.
    EXPECT_TRUE(l.save());
}

TEST_P(ComputationLogicTest, MissingPatientRowIsNotEndorsed)
{
    // With no patient row there is no invoice number to read. That has to count as not endorsed,
    // so that manual allocation still opens its dialog without a message.
    conn().execute("DELETE FROM Patient_Data..tbPatient");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    FakeDialogs dialogs;
    // The dialogs have to be set before the click. Without them the click answers with a "not
    // available yet" prompt, and the check for empty prompts would fail.
    l.setDialogs(&dialogs);
    ScriptedPrompt prompt;
    l.cmdManual_Click();
    EXPECT_EQ(dialogs.manual.size(), 1);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(ComputationLogicTest, FailingSaveLeavesTheClaimAsItWas)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    ASSERT_TRUE(l.save());
    // The amount is read after a successful save and compared again after the failed one, which
    // shows that the earlier computation survives.
    const Money before = Money::fromVariant(conn().scalar("SELECT MedDrug FROM Medicare..tbMedActual WHERE IDNum = '1001'"));
    // The member-type update fails half-way through the writes.
    {
        // Checks that the procedure is registered under this exact name. A fake put under a
        // misspelt name would never be called, and the save would not fail as the test needs.
        ASSERT_TRUE(db::findProcedure(QStringLiteral("Medicare..Medic_UpdateMemberType")));
        const ProcedureFake diskFull(QStringLiteral("Medicare..Medic_UpdateMemberType"), [](db::Connection &, const QVariantList &) -> db::Recordset {
            throw db::Error(QStringLiteral("disk full"));
        });
        // The edit makes the shares on screen differ from the stored ones. Without it, a
        // half-finished write could leave the same figures and go unnoticed.
        l.editPhilHealth(2, 100.00_php);
        EXPECT_FALSE(l.save());
    }
    EXPECT_TRUE(prompt.texts().last().contains(QStringLiteral("disk full")));
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT MedDrug FROM Medicare..tbMedActual WHERE IDNum = '1001'")), before);
    // The one log row is that of the first save. The failed attempt leaves none, unlike the
    // endorsement refusal in ChecksInOrder, whose log row stays.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedComputedLog").toInt(), 1);
}

TEST_P(ComputationLogicTest, SlashingHandOffRefreshesBillingsRowsOfEveryClerkAndReloadsActual)
{
    settings.SlashingForm = QStringLiteral("2");
    // The setting has to be applied before the logic object is built. Value "2" is what leads to
    // frmSlashingNew being asked for below.
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // These rows are inserted without a Code, so they read as NULL there. That is how the checks
    // after the click tell them from the rows the slashing dialog writes, which carry codes.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, LocationID, Amount) VALUES ('1001', 'E1', '10', 5), ('1001', 'E1', '20', 6), "
                   "('1001', 'E2', '10', 7)");
    l.openedClaim().open(conn(), QStringLiteral("1001")); // the clerks' rows as the window shows them
    FakeDialogs dialogs;
    // The callback runs inside cmdSlashing_Click, standing for the clerk's work while the dialog
    // is open. What it writes is therefore there when the click goes on to reload the actual
    // amounts.
    dialogs.onSlashing = [&] {
        // The clerk's slashing leaves 1200 of drugs and 800 of others compensable, written as the
        // screen writes, through the window's claim.
        l.openedClaim().save(conn(), [&] {
            conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, LocationID, Code, Position, Amount, isCompensable) VALUES "
                           "('1001', 'E1', '10', 'D1', '2', 1200, 0), ('1001', 'E1', '10', 'D2', '2', 300, 1), ('1001', 'E1', '10', 'L1', '3', 800, 0)");
        });
    };
    l.setDialogs(&dialogs);
    l.setRefresh(true);
    l.cmdSlashing_Click();
    ASSERT_EQ(dialogs.slashing.size(), 1);
    EXPECT_EQ(dialogs.slashing[0].form, QStringLiteral("frmSlashingNew"));
    EXPECT_EQ(dialogs.slashing[0].MedType, QStringLiteral(" 1"));
    EXPECT_EQ(dialogs.slashing[0].Department, QStringLiteral("BILLING"));
    EXPECT_TRUE(dialogs.slashing[0].Refreshed);
    // The refresh removed billing's rows of both clerks; the pharmacy's (location 20) stay.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable WHERE Code IS NULL").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT LocationID FROM Medicare..Medic_DumpCompensable WHERE Code IS NULL").toString(), QStringLiteral("20"));
    // Only rows with isCompensable 0 count. Drug row D2 of 300 has 1, so drugs come to 1200 and
    // not 1500. Position '2' feeds row 1 and position '3' feeds row 2.
    EXPECT_EQ(l.rows()[1].actual, 1200.00_php);
    EXPECT_EQ(l.rows()[2].actual, 800.00_php);
    // LoadTypeFixedAmount caps drugs at the slashed 1200 (ceiling 1500) and others at 800
    // (ceiling 1000); the recompute then gives drugs the 500 missing from the case rate.
    EXPECT_EQ(l.rows()[2].philHealth, 800.00_php);
    // After the caps the shares are 500 + 1200 + 800 + 2000 = 4500, which is 500 short of 5000.
    // Drugs rise to 1700, above their slashed 1200 but still within the 2000 charged.
    EXPECT_EQ(l.rows()[1].philHealth, 1700.00_php);
    EXPECT_EQ(l.totalPhilHealth(), 5000.00_php);
}

TEST_P(ComputationLogicTest, StandInsChangeNothing)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, Amount) VALUES ('1001', 'E1', 5)");
    // A refresh is asked for on purpose. With no dialogs set, the click has to stop at its
    // message, before any row is removed or any amount reloaded.
    l.setRefresh(true);
    const QString before = phil(l);
    ScriptedPrompt prompt;
    l.cmdSlashing_Click();
    l.cmdManual_Click();
    l.cmdLookPackage_Click(0);
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Slashing is not available yet"), QStringLiteral("Manual Allocation is not available yet"),
                                           QStringLiteral("Case Rate Look Up is not available yet")}));
    EXPECT_EQ(phil(l), before);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..Medic_DumpCompensable").toInt(), 1);
}

TEST_P(ComputationLogicTest, ManualAllocationSpreadsOwnRowsOnly)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // Only the first row may count. The second is the clerk's own but has revenue ID 'RA', and the
    // third belongs to another clerk. Adding either would move the 2700 that is spread.
    conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, RevenueID, Amount) VALUES ('1001', 'E1', 'PH', 2700), "
                   "('1001', 'E1', 'RA', 999), ('1001', 'E2', 'PH', 5000)");
    FakeDialogs dialogs;
    l.setDialogs(&dialogs);
    l.cmdManual_Click();
    ASSERT_EQ(dialogs.manual.size(), 1);
    EXPECT_EQ(dialogs.manual[0].PackageAmount, 4500.00_php); // H 5000 - R 500
    EXPECT_EQ(dialogs.manual[0].Package, QStringLiteral("PNEUMONIA"));
    // No second case rate was picked, so the request carries no secondary package at all, not an
    // empty or "NONE" one.
    EXPECT_FALSE(dialogs.manual[0].PackageIDSecondary.has_value());
    // 2700 over 2000/3000/4000 by the actual charges; the fit then restores the case-rate total.
    EXPECT_EQ(l.rows()[2].actual, 900.00_php);
    EXPECT_EQ(l.rows()[3].actual, 1200.00_php);
    EXPECT_EQ(l.totalPhilHealth(), 5000.00_php);
}

TEST_P(ComputationLogicTest, OutPatientSpreadAndSave)
{
    ComputationLogic l(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("2001B"));
    // Out-patients have no room row, so each category sits one index lower than for an in-patient:
    // drugs are row 0 here.
    ASSERT_EQ(l.categoryCount(), 3);
    EXPECT_EQ(l.totalActualHB(), 10000.00_php);
    // The 41 days left and the 4 used make a yearly allowance of 45.
    EXPECT_EQ(l.availableDays(), 41); // the patient's 4-day admission of the year counts
    // Package 201 as first case rate: 4000 - 1000 = 3000 hospital share.
    pick(l, 0, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
    // The charges are 6000, 3000 and 1000, so a share of 3000 out of 10000 gives three tenths of
    // each.
    EXPECT_EQ(phil(l), QStringLiteral("1800.00 900.00 300.00"));
    // As second case rate at 50 %: 2000 of the amount.
    pick(l, 1, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
    EXPECT_EQ(l.caseRate(1).hospital, 2000.00_php);
    // The second case rate adds to the first, 3000 + 2000 = 5000. Drugs then take 6000 / 10000 of
    // it, the 3000.00 read back as MedDrug below.
    EXPECT_EQ(l.totalPhilHealth(), 5000.00_php);
    ScriptedPrompt prompt;
    ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    const db::Recordset rs = conn().open("SELECT ActualRoomBoard, MedDrug, PatientType FROM Medicare..tbMedActual WHERE IDNum = '2001B'");
    EXPECT_EQ(rs.money("ActualRoomBoard"), 0.00_php);
    EXPECT_EQ(rs.money("MedDrug"), 3000.00_php);
    EXPECT_EQ(rs.toInt("PatientType"), 2);
}

TEST_P(ComputationLogicTest, InsertDumpActualArguments)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // The procedure takes its arguments by position, so the test pins single indexes. A field
    // added in the middle would shift the later ones, and the clerk's ID would no longer be at 14.
    // The case type at 15 is the same "O" that a save stores.
    const QVariantList a = l.insertDumpActual().toArgs();
    ASSERT_EQ(a.size(), 18);
    EXPECT_EQ(a[0].toString(), QStringLiteral("1001"));
    EXPECT_EQ(a[1].toString(), QStringLiteral("H1"));
    EXPECT_EQ(a[2].toString(), QStringLiteral("1000"));
    EXPECT_EQ(a[7].toString(), QStringLiteral("1000"));
    EXPECT_EQ(a[14].toString(), QStringLiteral("E1"));
    EXPECT_EQ(a[15].toString(), QStringLiteral("O"));
}

TEST_P(ComputationLogicTest, CaseRateComputationAgreesWithTheLoaders)
{
    // First: (7000 - 2000) x 2; second at 100 %: MedRoomBoard 5000 x 1; inactive first package: nothing.
    db::Recordset rs = conn().call("Medicare..Medic_CaseRateComputation", {"101", "101", "2", "1"});
    EXPECT_EQ(rs.money("FirstMedRoomBoard"), 10000.00_php);
    EXPECT_EQ(rs.money("SecondMedRoomBoard"), 5000.00_php);
    EXPECT_EQ(rs.money("MedRoomBoard"), 15000.00_php);
    EXPECT_EQ(rs.money("PF"), 6000.00_php);
    rs = conn().call("Medicare..Medic_CaseRateComputation", {"301", "201", "1", "1"});
    EXPECT_EQ(rs.money("FirstMedRoomBoard"), 0.00_php);
    EXPECT_EQ(rs.money("SecondMedRoomBoard"), 2000.00_php); // 50 % of 4000
    // Package 301 gives nothing as the first case rate above but its full amount as the second.
    // The same package therefore counts differently depending on its place.
    rs = conn().call("Medicare..Medic_CaseRateComputation", {"1", "301", "1", "1"});
    EXPECT_EQ(rs.money("SecondMedRoomBoard"), 8000.00_php); // the second statement does not test Status
}

TEST_P(ComputationLogicTest, PrintRequests)
{
    conn().execute("UPDATE Patient_Data..tbPatient SET RoomID = 'R-201' WHERE IDNum = '1001'");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    conn().execute("INSERT INTO Medicare..tbMedDoctors (IDNum, MedicarePF) VALUES ('1001', 1500)");
    // The doctor's row was inserted behind the open claim, so the claim is read again before the
    // request is built.
    l.openedClaim().open(conn(), QStringLiteral("1001")); // the doctor's fee as the window shows it
    // Part 3 and 4 saves first; the deduction and fees are the server's.
    std::optional<reports::ReportRequest> r = l.part34Request(false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->WhatReport, 2);
    // The deduction is the total PhilHealth share, 500 + 1000 + 1500 + 2000. Both totals travel as
    // text with thousands separators, ready to print.
    EXPECT_EQ(r->TotalDeduction, QStringLiteral("5,000.00"));
    EXPECT_EQ(r->TotalPF, QStringLiteral("1,500.00"));
    EXPECT_EQ(r->HospNum, QStringLiteral("H1"));
    EXPECT_EQ(r->RoomID, QStringLiteral("R-201"));
    EXPECT_EQ(r->PatientName, QStringLiteral("SANTOS, MARIA L"));
    EXPECT_EQ(r->UserID, QStringLiteral("E1"));
    // A refused verification: nothing is asked of the report window.
    shared::session().UserValidated = false;
    EXPECT_FALSE(l.part34Request(false));
    shared::session().UserValidated = true;
    // The back portion writes the row the report reads.
    EXPECT_EQ(l.backPortionRequest().WhatReport, 73);
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT MedOR FROM Medicare..Medic_DumpActual WHERE IDNum = '1001' AND UserID = 'E1'")), 2000.00_php);
    EXPECT_EQ(l.chargesRequest().WhatReport, 1);
    EXPECT_EQ(l.medItemsRequest().WhatReport, 66);
}

TEST_P(ComputationLogicTest, RecomputeTakesTheClaimOutOfItsBatchThenSaysSo)
{
    conn().execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = 'T-9' WHERE IDNum = '1001'");
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    // Answering No has to leave the batch number alone, and cmdRecompute_Click reports false so
    // that the caller knows nothing was done.
    prompt.answer(Prompt::Answer::No);
    EXPECT_FALSE(l.cmdRecompute_Click());
    EXPECT_EQ(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), QStringLiteral("T-9"));
    // Clearing drops the question of the refused attempt, so the list compared below holds just
    // the three texts of the second click.
    prompt.clear();
    prompt.answer(Prompt::Answer::Yes);
    EXPECT_TRUE(l.cmdRecompute_Click());
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
                                           QStringLiteral("Patient has been remove from transmittal batch no: T-9."),
                                           QStringLiteral("Patient Recompute Slashing Successfully Done..!")}));
    // The batch number is set to NULL and not to an empty string, so a query for claims outside a
    // batch can test for NULL.
    EXPECT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '1001'").isNull());
}

TEST_P(ComputationLogicTest, CreditMemoIssuedTakesThePhilHealthAmountsOff)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    prompt.answer(Prompt::Answer::Yes);
    ASSERT_EQ(l.chkCM_Click(QStringLiteral("CM-1")), ComputationLogic::MemoTick::Issued);
    // The memo takes over the PhilHealth shares, so the patient column goes back to the full
    // charge. For the operating room that is 4000, and the 2000 taken off is what the save stores
    // as ORAmount.
    EXPECT_EQ(l.totalPhilHealth(), 0.00_php);
    EXPECT_EQ(l.rows()[3].patient, 4000.00_php);
    ASSERT_TRUE(l.save());
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT ORAmount FROM Medicare..tbMedCM WHERE IDNum = '1001'")), 2000.00_php);
    // Cleared in a later opening: the stored memo goes.
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    again.open(QStringLiteral("1001"));
    EXPECT_TRUE(again.creditMemoTicked());
    // Clearing changes the opened claim. The assertion on the table comes after save(), which is
    // the step that deletes the stored row.
    again.clearCreditMemo();
    ASSERT_TRUE(again.save());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedCM").toInt(), 0);

    // Out-patient: the Actual column shows what the memo takes off; the doctors' PhilHealth fees go.
    ComputationLogic out(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    out.open(QStringLiteral("2001B"));
    pick(out, 0, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
    ui::GridModel doctors(2, 7);
    doctors.setTextMatrix(1, 0, QStringLiteral("D1"));
    doctors.setTextMatrix(1, 3, QStringLiteral("1000.00"));
    // The two objects refer to each other: the fees work on the grid and the host taken from the
    // claim logic, and the logic then gets a pointer to the fees. The grid is declared first so
    // that it outlives them.
    claims::computation::fees::DoctorsFees doctorFees(doctors, out.feeHost());
    out.setDoctorFees(&doctorFees);
    // The shares have to be copied before the click, because issuing the memo sets them to zero in
    // the same rows.
    QVector<Money> before;
    for (const ComputeRow &r : out.rows())
        before << r.philHealth;
    prompt.answer(Prompt::Answer::Yes);
    ASSERT_EQ(out.chkCM_Click(QStringLiteral("CM-2")), ComputationLogic::MemoTick::Issued);
    for (int r = 0; r < out.rows().size(); ++r) {
        EXPECT_EQ(out.rows()[r].actual, before[r]);
        EXPECT_EQ(out.rows()[r].philHealth, 0.00_php);
        // With PhilHealth at zero the patient owes the whole hospital bill, actualHB, and not the
        // Actual column, which now shows the memo amount.
        EXPECT_EQ(out.rows()[r].patient, out.rows()[r].actualHB);
    }
    // The fee cell is blanked, not set to "0.00".
    EXPECT_EQ(doctors.TextMatrix(1, 3), QString());
}

// The TEST_P bodies above run only for parameter values supplied by an instantiation. Without this
// line the suite would compile but not run.
INSTANTIATE_DB_TEST(ComputationLogicTest);
