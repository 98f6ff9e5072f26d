/*
 * Checks against a database how a claim fills the entry screen and how the screen's data is
 * validated, saved and printed. A test takes its data from loaded(), changes some fields, hands it
 * to EntryACRLogic and then looks at the outcome, the prompts, the tables or a second load.
 * validClaim() fills in what the checks ask for, so that a save stops only at what the test itself
 * changed. The hospital settings, the libraries and the form printer are shared state outside the
 * data, so a test that changes them must do so before the step that reads them.
 */
#include "EntryFixture.h"

#include <QSettings>

using claims::entry::EntryACRData;
using claims::entry::EntryACRLogic;
using claims::entry::entrySiteRules;

// The two fixtures add nothing to EntryTest; they give the load and save tests separate suite
// names, and each name needs its own instantiation at the end.
class EntryACRLoadTest : public EntryTest {};
class EntryACRSaveTest : public EntryTest {};

TEST_P(EntryACRLoadTest, StoredInPatientClaimFillsTheScreen)
{
    const EntryACRData d = loaded(QStringLiteral("1001"));
    EXPECT_EQ(d.txtPatInfo[0], "1001");
    EXPECT_EQ(d.txtPatInfo[1], "H1");
    EXPECT_EQ(d.txtPatInfo[2], "SANTOS");
    EXPECT_EQ(d.txtPatInfo[6], "MAKATI CITY");
    EXPECT_EQ(d.dtpAdm.date(), QDate(2024, 3, 1));
    EXPECT_EQ(d.dpAdmTime, QTime(8, 30));
    // From March 1 to March 4 is 4 - 1 = 3 days: the day of discharge is not counted.
    EXPECT_EQ(d.dtpDcr.date(), QDate(2024, 3, 4));
    EXPECT_EQ(d.dpDcrTime, QTime(10, 0));
    // A stored multi-day confinement shows its days, not "0".
    EXPECT_EQ(d.txtDays, "3");
    EXPECT_FALSE(d.dtpAdmEnabled);
    EXPECT_FALSE(d.dtpDcrEnabled);
    EXPECT_EQ(d.optPatSex, 1);
    EXPECT_EQ(d.optRel, 1);
    EXPECT_EQ(d.optCondition, 0);
    EXPECT_EQ(d.optCase, 1);
    EXPECT_EQ(d.optPTB, 1);
    EXPECT_EQ(d.cmbTypeText, "SSS");
    EXPECT_EQ(d.txtMemNumber, "M-1");
    EXPECT_EQ(d.txtMember[0], "SANTOS");
    EXPECT_EQ(d.txtMember[4], "MAKATI CITY");
    EXPECT_EQ(d.txtMember[5], "ACME");
    EXPECT_EQ(d.txtAdmDx, "COUGH");
    // Diagnosis line n is grid row n. Column 1 holds the diagnosis, 2 its ICD-10 code, 3 the
    // procedure and 5 the date of operation, as the validation messages further down bear out.
    EXPECT_EQ(d.geDx.TextMatrix(1, 1), "PNEUMONIA");
    EXPECT_EQ(d.geDx.TextMatrix(2, 2), "K35");
    EXPECT_EQ(d.geDx.TextMatrix(2, 3), "44950");
    EXPECT_EQ(d.geDx.TextMatrix(2, 7), "X");
    EXPECT_EQ(d.geCharges.TextMatrix(1, 1), "1500.00");
    EXPECT_EQ(d.geCharges.TextMatrix(2, 2), "2000.00");
    EXPECT_EQ(d.geCharges.TextMatrix(6, 1), "4050.50");
    EXPECT_EQ(d.geCharges.TextMatrix(6, 0), "TOTAL");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 1), "D001");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 3), "1500");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 7), "03/02/2024");
    EXPECT_EQ(d.txtICDFirst, "J18.9");
    EXPECT_EQ(d.lblPF, "4500");
    EXPECT_EQ(d.txtMedCode, "SSS-E");
    EXPECT_EQ(d.txtMedDescription, "SSS EMPLOYED");
    EXPECT_TRUE(d.RequiredFieldsComplete);
}

TEST_P(EntryACRLoadTest, EditedPatientDaysWinWhenTheHospitalEditsThem)
{
    // The stored 5 stays in the table for both loads; only the setting decides whether it or the 3
    // days from the dates is shown.
    shared::hospital().IsAllowEditPatientDays = true;
    conn().execute("UPDATE Medicare..tbMedPatient SET PatientDays = 5 WHERE IDNum = '1001'");
    EXPECT_EQ(loaded(QStringLiteral("1001")).txtDays, "5");
    shared::hospital().IsAllowEditPatientDays = false;
    EXPECT_EQ(loaded(QStringLiteral("1001")).txtDays, "3");
}

TEST_P(EntryACRLoadTest, StoredOutPatientClaimShowsFiveDiagnosesAndTheVisitDate)
{
    {
        // The library object ends with its block, so the claim is saved and let go before the
        // screen loads it.
        suite::ClaimLibrary claim(&conn());
        claim.Open(QStringLiteral("2001B"));
        claim.IdNum = QStringLiteral("2001B");
        claim.HospNum = QStringLiteral("H1");
        claim.PatientLastName = QStringLiteral("SANTOS");
        claim.Condition = QStringLiteral("E");
        claim.AdmissionDateTime = QDateTime(QDate(2024, 5, 2), QTime(12, 0));
        // The discharge is a text here, and 01/01/1900 stands for a patient not discharged: the
        // load below then takes the visit date instead.
        claim.DischargeDateTime = QStringLiteral("01/01/1900");
        for (int i = 1; i <= 7; ++i)
            claim.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("DX %1").arg(i), QStringLiteral("C%1").arg(i));
        claim.Save();
    }
    const EntryACRData d = loaded(QStringLiteral("2001B"));
    // The visit's record holds its dates: the boxes show them shut.
    EXPECT_TRUE(d.datesFollowRecord);
    EXPECT_FALSE(d.dtpAdmEnabled);
    EXPECT_FALSE(d.dtpDcrEnabled);
    EXPECT_TRUE(d.fraConditionEnabled);
    EXPECT_EQ(d.optCondition, 1);
    // A stored noon time is the visit's own time of the patient tables.
    EXPECT_EQ(d.dpAdmTime, QTime(7, 45));
    // No discharge: the visit date, one day.
    EXPECT_EQ(d.dtpDcr.date(), QDate(2024, 5, 2));
    EXPECT_EQ(d.txtDays, "1");
    EXPECT_EQ(d.geDx.TextMatrix(5, 1), "DX 5");
    EXPECT_EQ(d.geDx.TextMatrix(6, 1), "");
    EXPECT_TRUE(d.chargesRow1Locked);
}

TEST_P(EntryACRLoadTest, NewClaimStartsFromTheAdmission)
{
    // The claim itself is not stored yet, only its computed charges. Each pair adds up: room and
    // board 1000 is 800 claimed plus 200 for the patient, drugs 500 are claimed in full.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType, isPTB, ActualRoomBoard, ActualDrug, MedRoomBoard, "
                   "MedDrug, PatientRoomBoard, PatientDrug) VALUES ('1002', 'H1', 'C', 0, 1000, 500, 800, 500, 200, 0)");
    const EntryACRData d = loaded(QStringLiteral("1002"));
    EXPECT_EQ(d.txtPatInfo[0], "1002");
    EXPECT_EQ(d.txtPatInfo[2], "SANTOS");
    EXPECT_EQ(d.dtpAdm.date(), QDate(2024, 4, 10));
    EXPECT_EQ(d.dtpDcr.date(), QDate(2024, 4, 12));
    EXPECT_EQ(d.txtDays, "2");
    EXPECT_EQ(d.optCondition, 1); // registry condition "4": expired
    // The case options count from 0, so case C is 2, as the stored case B of claim 1001 is 1.
    EXPECT_EQ(d.optCase, 2);
    EXPECT_EQ(d.txtMemNumber, "M-1");
    EXPECT_EQ(d.txtMember[5], "ACME");
    EXPECT_EQ(d.geDx.TextMatrix(1, 1), "DENGUE FEVER");
    EXPECT_EQ(d.geCharges.TextMatrix(1, 1), "1000.00");
    EXPECT_EQ(d.geCharges.TextMatrix(1, 3), "200.00");
    EXPECT_EQ(d.geCharges.TextMatrix(6, 2), "1300.00");
    EXPECT_EQ(d.cmbTypeText, "SSS");
}

// A claim not stored yet takes the patient's relationship to the member from the relationship
// rows (its own, else the one recorded on the patient's stored claim), and the membership type of
// its member when the claim row holds none.
TEST_P(EntryACRLoadTest, NewClaimTakesRelationshipAndTypeFromTheMemberRecords)
{
    // The row changed belongs to claim 1001, while 1002 has none of its own, so P, shown as option
    // 3, can only come through the patient's other claim.
    conn().execute("UPDATE Medicare..tbMedRelationship SET Relationship = 'P' WHERE IDNum = '1001'");
    EXPECT_EQ(loaded(QStringLiteral("1002")).optRel, 3); // the patient's stored claim
    conn().execute("INSERT INTO Medicare..tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES ('1002', 'M-1', 'C')");
    const EntryACRData d = loaded(QStringLiteral("1002"));
    EXPECT_EQ(d.optRel, 2); // its own row wins
    EXPECT_EQ(d.cmbTypeText, "SSS");
    // The type is changed on the member, not on the claim, so the next load must look it up again
    // and show GSIS for type 2.
    conn().execute("UPDATE Medicare..tbMedMember SET MemberType = '2' WHERE MemberNumber = 'M-1'");
    EXPECT_EQ(loaded(QStringLiteral("1002")).cmbTypeText, "GSIS");
}

TEST_P(EntryACRLoadTest, UnknownAdmissionLeavesTheLayout)
{
    const EntryACRData d = loaded(QStringLiteral("9999"));
    EXPECT_EQ(d.txtPatInfo[0], "");
    EXPECT_EQ(d.geDx.Rows(), 30);
    EXPECT_EQ(d.geCharges.TextMatrix(6, 0), "TOTAL");
    EXPECT_EQ(d.geCharges.TextMatrix(1, 1), "");
}

TEST_P(EntryACRLoadTest, PackageListsShowOnlyActiveCaseRatesAndTheStoredChoice)
{
    // P10 goes into the first box and P99 into the second, so one load covers both an active and
    // an inactive choice.
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 'P10', PackageIDSecondary = 'P99' WHERE IDNum = '1001'");
    const EntryACRData d = loaded(QStringLiteral("1001"));
    EXPECT_EQ(d.packageIds[0], (QStringList{"1", "P10"}));
    EXPECT_EQ(d.cmbPackageID[0], "P10");
    EXPECT_EQ(d.cmbpackage[0], "PNEUMONIA I");
    EXPECT_EQ(d.cmbPackageID[1], ""); // an inactive package is not the claim's shown choice
}

// ---------------------------------------------------------------------------------------------

namespace {
EntryACRData validClaim(EntryACRData d)
{
    d.cmbTypeText = QStringLiteral("SSS");
    d.txtMedCode = QStringLiteral("SSS-E");
    d.txtMemNumber = QStringLiteral("M-1");
    d.geDx.setTextMatrix(1, 1, QStringLiteral("PNEUMONIA"));
    d.geDx.setTextMatrix(1, 2, QStringLiteral("J18.9"));
    d.optDisposition = 0;
    return d;
}
} // namespace

TEST_P(EntryACRSaveTest, ValidationListStopsAtTheFirstFailedCheckInOrder)
{
    EntryACRLogic logic(conn(), {});
    const EntryACRData base = validClaim(loaded(QStringLiteral("1001")));
    // check is the number of the check that must stop the list, with 0 for data that passes. mark
    // names the control to be marked and is empty where the check marks none.
    struct Case {
        std::function<void(EntryACRData &)> change;
        int check;
        QString message;
        QString mark;
    };
    // Some rows break two checks at once to pin the order. "NN" with an empty member number stops
    // at 3, before check 8, and a referral without its code stops at 4. The rows for 5 to 7 fill
    // one referral box more each time, so each check is reached only once those before it are met.
    // A single blank fails as a referring HCI in check 5 but passes as an NTP card number in check
    // 10.
    const Case cases[] = {
        {[](EntryACRData &d) { d.cmbTypeText = "NON-PHIC"; d.txtMedCode.clear(); }, 1, "Member Type  is a required field.", ""},
        {[](EntryACRData &d) { d.txtMedCode = "NN"; d.txtMemNumber.clear(); }, 3,
         "Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC.", "Frame1"},
        {[](EntryACRData &d) { d.optReferred = 0; d.txtMemNumber.clear(); }, 4, "Referred IHCP Accreditation Code is required.", "Label20"},
        {[](EntryACRData &d) { d.optReferred = 1; d.optDisposition = 5; d.txtReferringHCI = " "; }, 5, "Referred HCI Informations are required.",
         "lblMember_4"},
        {[](EntryACRData &d) { d.optDisposition = 5; d.txtReferringHCI = "X"; }, 6, "Referred HCI Informations are required.", "lblMember_9"},
        {[](EntryACRData &d) { d.optDisposition = 5; d.txtReferringHCI = "X"; d.txtReferringHCIAddress = "Y"; }, 7,
         "Referred HCI Informations are required.", "lblMember_10"},
        {[](EntryACRData &d) { d.txtMemNumber = "  "; }, 8, "Philhealth Number is required.", "lblMemNum"},
        {[](EntryACRData &d) { d.geDx.setTextMatrix(1, 1, ""); d.geDx.setTextMatrix(1, 2, ""); }, 9,
         "Final Diagnosis can't be blank and please indicate the complete details as per CF2 Guidelines.", "fraDx_0"},
        // A line begun is told what it lacks.
        {[](EntryACRData &d) { d.geDx.setTextMatrix(1, 2, ""); }, 9,
         "The first diagnosis line lacks its ICD-10 Code. Please indicate the complete details as per CF2 Guidelines.", "fraDx_0"},
        {[](EntryACRData &d) { d.geDx.setTextMatrix(1, 1, ""); d.geDx.setTextMatrix(1, 2, ""); d.geDx.setTextMatrix(1, 3, "44950"); }, 9,
         "The first diagnosis line lacks its Related Procedures, Date of Operation, laterality (Left, Right, Both or NONE). Please indicate "
         "the complete details as per CF2 Guidelines.",
         "fraDx_0"},
        {[](EntryACRData &d) { d.optTBDots = 1; }, 10, "NTP Card No. is required!", "Label21"},
        {[](EntryACRData &d) { d.optTBDots = 1; d.txtNTPCardNo = " "; }, 0, "", ""},
        {[](EntryACRData &d) { d.dtpAdm = QDateTime(QDate(2024, 3, 5), QTime(8, 30)); d.dpAdmTime = QTime(8, 30); }, 11,
         "The Admission Date (03/05/2024 08:30:00 AM) is after the Discharge Date (03/04/2024 10:00:00 AM). Please correct the dates.", ""},
        {[](EntryACRData &d) { d.geDx.setTextMatrix(2, 5, "02/30/2023"); }, 12,
         "The Date of Operation of diagnosis line 2 (02/30/2023) is not a valid date.", "fraDx_0"},
        {[](EntryACRData &d) { d.txtProcedures[1] = "03/01/2024, 13/01/2024"; }, 12, "The procedure date 13/01/2024 is not a valid date.", ""},
        {[](EntryACRData &d) { d.geDx.setTextMatrix(2, 5, "N/A"); d.txtProcedures[0] = "3 sessions"; }, 0, "", ""},
    };
    // Check 12 judges only texts shaped like a month/day/year date: 02/30/2023 and 13/01/2024 are
    // refused, the second although a valid date stands before it, while "N/A" and "3 sessions"
    // pass.
    for (const Case &c : cases) {
        EntryACRData d = base;
        c.change(d);
        const auto v = logic.validate(d);
        EXPECT_EQ(v.check, c.check) << c.message.toStdString();
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.markControl, c.mark);
    }
    // Site QJ: an empty admitting type moves the focus with no message.
    const EntryACRLogic qj(conn(), entrySiteRules(QStringLiteral("QJ")));
    EntryACRData d = base;
    d.txtMedCode.clear();
    const auto v = qj.validate(d);
    EXPECT_EQ(v.check, 2);
    // A caller must judge by check and not by message, since this failure has no text and only
    // names the control to focus.
    EXPECT_TRUE(v.message.isEmpty());
    EXPECT_EQ(v.focusControl, "txtMedCode");
}

TEST_P(EntryACRSaveTest, FailedCheckShowsItsMessageAndWritesNothing)
{
    // The prompt records the messages instead of showing them; it is cleared between the parts so
    // that each list holds only its own texts.
    ui::ScriptedPrompt prompt;
    EntryACRLogic logic(conn(), {});
    EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
    d.txtMemNumber.clear();
    // A completed save adds a row to tbMedLogs, so an unchanged count shows that the stopped one
    // got no further.
    const int logs = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt();
    EXPECT_EQ(logic.save(d), EntryACRLogic::Outcome::Stopped);
    ASSERT_EQ(prompt.texts(), QStringList{"Philhealth Number is required."});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), logs);

    // A blank days box stops the save after the checks, with its own message.
    prompt.clear();
    d = validClaim(loaded(QStringLiteral("1001")));
    d.txtDays.clear();
    EXPECT_EQ(logic.save(d), EntryACRLogic::Outcome::Stopped);
    EXPECT_EQ(prompt.texts(), QStringList{"Unable to save. Please check (Confinement Days)!"});

    // Days the hospital lets the clerk edit that are not a whole number stop the save, never
    // stored as 0.
    shared::hospital().IsAllowEditPatientDays = true;
    // The four texts cover letters, a number too large for a double, a doubled sign and a
    // fraction. "2.5" is a number, so a mere conversion to double would let it through.
    for (const char *typed : {"abc", "1e400", "--5", "2.5"}) {
        prompt.clear();
        d = validClaim(loaded(QStringLiteral("1001")));
        d.txtDays = QString::fromLatin1(typed);
        EXPECT_EQ(logic.save(d), EntryACRLogic::Outcome::Stopped) << typed;
        ASSERT_EQ(prompt.texts().size(), 1) << typed;
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Confinement Days"))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), logs) << typed;
    }
    shared::hospital().IsAllowEditPatientDays = false;

    // A refused access code ends without a message of its own.
    prompt.clear();
    // The setting makes save ask the verifyUser hook. Refused rather than Stopped tells the caller
    // that the user was turned away at the access code and not by a check of the data.
    shared::hospital().isAllowUserVerification = true;
    logic.hooks().verifyUser = [](const QString &remarks) {
        EXPECT_EQ(remarks, "Save CF2");
        shared::session().UserValidated = false;
        return false;
    };
    d = validClaim(loaded(QStringLiteral("1001")));
    EXPECT_EQ(logic.save(d), EntryACRLogic::Outcome::Refused);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(EntryACRSaveTest, SaveAndReloadGivesEverythingBack)
{
    ui::ScriptedPrompt prompt;
    // With editing allowed the typed 4 is stored and shown; otherwise the dates would give 3
    // again.
    shared::hospital().IsAllowEditPatientDays = true;
    EntryACRLogic logic(conn(), {});
    EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
    d.txtPatInfo[7] = QStringLiteral("53");
    d.txtDays = QStringLiteral("4");
    d.optCase = 2;
    d.optPTB = 0;
    d.txtAdmDx = QStringLiteral("HIGH FEVER");
    d.geDx.setTextMatrix(2, 5, QStringLiteral("03/03/2024"));
    // The mark moves from column 7 to column 9, so the save has to clear the old one as well as
    // store the new.
    d.geDx.setTextMatrix(2, 7, QString());
    d.geDx.setTextMatrix(2, 9, QStringLiteral("X"));
    d.geDx.setTextMatrix(3, 1, QStringLiteral("ANEMIA"));
    d.geDx.setTextMatrix(3, 2, QStringLiteral("D64.9"));
    d.geCharges.setTextMatrix(3, 1, QStringLiteral("777.25"));
    d.txtFooter = QStringLiteral("FOR FOLLOW-UP");
    d.txtIllnessCode = QStringLiteral("IL1");
    d.txtRVS = QStringLiteral("44950");
    d.optDisposition = 1;
    d.optAccomodation = 0;
    d.optReferred = 1;
    d.chkProcedure[0] = true;
    d.txtProcedures[0] = QStringLiteral("03/01/2024");
    d.optTBDots = 0;
    d.txtNTPCardNo = QStringLiteral("NTP-1");
    d.chkNewbornCP = {true, false, true};
    d.chkEssentialNBCare[8] = true;
    d.txtNHSRegCardNo = QStringLiteral("REG-77");
    d.chkNHSTRightEarR = true;
    d.chkNHSTLeftEarNP = true;
    d.dpLMP = QDate(2023, 12, 1);
    d.dpABPackage[2] = QDate(2024, 3, 3);
    d.txtCataract[1] = QStringLiteral("STK-1");
    d.optPaidBy = {false, true, false};
    // The amount is stored as a number: the comma and the closing zero are gone when it comes back
    // as "1250.5".
    d.txtTotalDrugs = QStringLiteral("1,250.50");
    d.optRepresentativeRel = 3;
    d.optResonForSigning = 1;
    d.txtReasonforSigning = QStringLiteral("ABROAD");
    d.optThumbMark = 1;
    d.OptConsentSB = 1;
    d.txtConsentARName = QStringLiteral("PEDRO SANTOS");
    d.dtpConsentDateSigned = QDateTime(QDate(2024, 3, 4), QTime(9, 0));
    // The dashes are dropped on the way: "12-345678901-2" comes back as "123456789012".
    d.txtPatInfo[10] = QStringLiteral("12-345678901-2");
    ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();

    // Saved twice: nothing is added again and the registry card number stays.
    EntryACRData again = loaded(QStringLiteral("1001"));
    ASSERT_EQ(logic.save(again), EntryACRLogic::Outcome::Saved);

    // The shared libraries are reset first, so that the values compared below come from the tables
    // and not from what the saves left in memory.
    suite::resetLibraries();
    const EntryACRData r = loaded(QStringLiteral("1001"));
    EXPECT_EQ(r.txtPatInfo[7], "53");
    EXPECT_EQ(r.txtDays, "4");
    // The claim's computation holds case B: the claim keeps it (the computation window changes it).
    EXPECT_EQ(r.optCase, 1);
    EXPECT_TRUE(r.caseFollowsComputation);
    EXPECT_EQ(r.optPTB, 0);
    EXPECT_EQ(r.txtAdmDx, "HIGH FEVER");
    EXPECT_EQ(r.geDx.TextMatrix(2, 5), "03/03/2024");
    EXPECT_EQ(r.geDx.TextMatrix(2, 7), "");
    EXPECT_EQ(r.geDx.TextMatrix(2, 9), "X");
    EXPECT_EQ(r.geDx.TextMatrix(3, 1), "ANEMIA");
    EXPECT_EQ(r.geDx.TextMatrix(3, 2), "D64.9");
    EXPECT_EQ(r.geCharges.TextMatrix(3, 1), "777.25");
    EXPECT_EQ(r.txtFooter, "FOR FOLLOW-UP");
    EXPECT_EQ(r.txtIllnessCode, "IL1");
    EXPECT_EQ(r.optDisposition, 1);
    EXPECT_EQ(r.optAccomodation, 0);
    EXPECT_EQ(r.optReferred, 1);
    EXPECT_TRUE(r.chkProcedure[0]);
    EXPECT_EQ(r.txtProcedures[0], "03/01/2024");
    EXPECT_EQ(r.optTBDots, 0);
    EXPECT_EQ(r.txtNTPCardNo, "NTP-1");
    EXPECT_TRUE(r.chkNewbornCP[0]);
    EXPECT_FALSE(r.chkNewbornCP[1]);
    EXPECT_TRUE(r.chkNewbornCP[2]);
    EXPECT_TRUE(r.chkEssentialNBCare[8]);
    EXPECT_FALSE(r.chkEssentialNBCare[0]);
    EXPECT_EQ(r.txtNHSRegCardNo, "REG-77");
    EXPECT_TRUE(r.chkNHSTRightEarR);
    EXPECT_TRUE(r.chkNHSTLeftEarNP);
    EXPECT_EQ(r.dpLMP, QDate(2023, 12, 1));
    EXPECT_EQ(r.dpABPackage[2], QDate(2024, 3, 3));
    EXPECT_EQ(r.txtCataract[1], "STK-1");
    EXPECT_EQ(r.optPaidBy, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(r.txtTotalDrugs, "1250.5");
    EXPECT_EQ(r.optRepresentativeRel, 3);
    EXPECT_EQ(r.optResonForSigning, 1);
    EXPECT_EQ(r.txtReasonforSigning, "ABROAD");
    EXPECT_EQ(r.optThumbMark, 1);
    EXPECT_EQ(r.OptConsentSB, 1);
    EXPECT_EQ(r.txtConsentARName, "PEDRO SANTOS");
    EXPECT_EQ(r.dtpConsentDateSigned.date(), QDate(2024, 3, 4));
    EXPECT_EQ(r.txtPatInfo[10], "123456789012");
    // The middle of the three options is stored as the code AHC; the ticks of the newborn package
    // go into a single text column, where the order of the letters counts.
    EXPECT_EQ(conn().scalar("SELECT PaidBy FROM Medicare..tbMedActual WHERE IDNum = '1001'").toString(), "AHC");
    EXPECT_EQ(conn().scalar("SELECT NewbornCarePackge FROM Medicare..tbMedConfinementInfo WHERE IDNum = '1001'").toString(), "EBH");
    // tbPatient gets the member number without its dash, M1, though the screen shows M-1.
    EXPECT_EQ(conn().scalar("SELECT Used_PHICMemberNumber FROM Patient_Data..tbPatient WHERE IDNum = '1001'").toString(), "M1");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Data Entry/CF2: Save 1001 Data'").toInt(), 2);
    // Every diagnosis line is stored once, however often the claim is saved.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM (SELECT DiagID FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' "
                            "GROUP BY DiagID HAVING COUNT(*) > 1) AS dup")
                  .toInt(),
              0);
}

TEST_P(EntryACRSaveTest, LinesWithoutANumberAreNotAddedAgainOnEachSave)
{
    ui::ScriptedPrompt prompt;
    EntryACRLogic logic(conn(), {});
    EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
    d.geDx.setTextMatrix(27, 1, QStringLiteral("LATE LINE"));
    d.geDx.setTextMatrix(27, 3, QStringLiteral("R1"));
    ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    d = loaded(QStringLiteral("1001"));
    ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = '27'").toInt(), 1);
    EXPECT_EQ(loaded(QStringLiteral("1001")).geDx.TextMatrix(27, 3), "R1");
}

TEST_P(EntryACRSaveTest, OnlyLinesWithADiagnosisAreStoredAndEmptiedLinesLeave)
{
    ui::ScriptedPrompt prompt;
    EntryACRLogic logic(conn(), {});
    // Reads the stored line numbers straight from the table. DiagID is text, so they are sorted by
    // value: as text "10" would come before "2".
    auto storedLines = [&] {
        const db::Recordset rs = conn().open("SELECT DiagID FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001'");
        QStringList ids;
        for (const QVariantList &r : rs.rows())
            ids << r[0].toString().trimmed();
        std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return ids;
    };
    EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
    ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedLines(), (QStringList{"1", "2"})); // not one row per grid line

    // Line 2's diagnosis emptied (its operation stays), line 4 typed after an empty line 3: line
    // 2 keeps its row for the operation, line 4 keeps its number.
    d = validClaim(loaded(QStringLiteral("1001")));
    // Only columns 1 and 2 are emptied; column 3 still holds the operation 44950, which is enough
    // to keep the row.
    d.geDx.setTextMatrix(2, 1, QString());
    d.geDx.setTextMatrix(2, 2, QString());
    d.geDx.setTextMatrix(4, 1, QStringLiteral("ANEMIA"));
    d.geDx.setTextMatrix(4, 2, QStringLiteral("D64.9"));
    ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedLines(), (QStringList{"1", "2", "4"}));
    suite::resetLibraries();
    EntryACRData r = loaded(QStringLiteral("1001"));
    EXPECT_EQ(r.geDx.TextMatrix(2, 1), "");
    EXPECT_EQ(r.geDx.TextMatrix(2, 3), "44950");
    EXPECT_EQ(r.geDx.TextMatrix(3, 1), "");
    EXPECT_EQ(r.geDx.TextMatrix(4, 1), "ANEMIA");

    // Line 2 emptied with its operation: it leaves; saving again changes nothing.
    r = validClaim(r);
    // The two loops together empty column 1 to the last; an operation left in the line would keep
    // its row.
    for (int c = 1; c <= 5; ++c)
        r.geDx.setTextMatrix(2, c, QString());
    for (int c = 6; c < r.geDx.Cols(); ++c)
        r.geDx.setTextMatrix(2, c, QString());
    ASSERT_EQ(logic.save(r), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedLines(), (QStringList{"1", "4"}));
    suite::resetLibraries();
    r = validClaim(loaded(QStringLiteral("1001")));
    ASSERT_EQ(logic.save(r), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(storedLines(), (QStringList{"1", "4"}));
}

TEST_P(EntryACRSaveTest, AFailingFooterSaveRollsBackTheSaveAndThePrintAndNamesTheStep)
{
    ui::ScriptedPrompt prompt;
    int printed = 0;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &) { ++printed; });
    // Each pass gets its own screen, loaded while the table was still whole, so the first failure
    // cannot affect the second pass.
    EntryACRData screens[2] = {validClaim(loaded(QStringLiteral("1001"))), validClaim(loaded(QStringLiteral("1001")))};
    // The database refuses the footer step's row.
    conn().execute("DROP TABLE Medicare..tbMedFooterRemarks");
    // The constraint refuses just the text NOT STORED, so reading the table still works and the
    // failure comes at the write in the footer step.
    conn().execute("CREATE TABLE Medicare..tbMedFooterRemarks (IDNum TEXT, FooterRemarks TEXT CHECK (FooterRemarks <> 'NOT STORED'))");
    EntryACRLogic logic(conn(), {});
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "print" : "save");
        prompt.clear();
        EntryACRData &d = screens[printing ? 1 : 0];
        // The last name changes in the same save as the footer. Finding SANTOS in the table
        // afterwards proves that the patient's row was not kept either, so the steps stand or fall
        // together.
        d.txtPatInfo[2] = QStringLiteral("CHANGED");
        d.txtFooter = QStringLiteral("NOT STORED");
        const auto outcome = printing ? logic.print(d) : logic.save(d);
        EXPECT_EQ(outcome, EntryACRLogic::Outcome::Stopped);
        ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
        EXPECT_TRUE(prompt.texts().first().contains("Footer remarks")) << prompt.texts().first().toStdString();
        EXPECT_EQ(d.txtPatInfo[2], "CHANGED"); // the screen keeps the entries
        EXPECT_EQ(d.txtFooter, "NOT STORED");
        EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedConfinementInfo").toInt(), 0);
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE IDNum = '1001'").toInt(), 0);
    }
    EXPECT_EQ(printed, 0);
}

TEST_P(EntryACRSaveTest, PackageSpreadAndStoredComputationFillTheHospitalClaimColumn)
{
    EntryACRLogic logic(conn(), {});
    EntryACRData d = loaded(QStringLiteral("1001"));
    // The four charges add up to 21000 against a share of 10500, which is half, so each row claims
    // half: 12000 becomes 6000.00 and 3000 becomes 1500.00.
    const QStringList big{"12000", "6000", "3000", "0"};
    for (int r = 1; r <= 4; ++r)
        d.geCharges.setTextMatrix(r, 1, big[r - 1]);
    // Share 15000 - 4500 = 10500 spread by the actual charges; the parts add up to the share.
    logic.LoadPackageAmounts(d, QStringLiteral("P10"));
    EXPECT_EQ(d.txtPF, "4500.00");
    const QStringList spread{"6000.00", "3000.00", "1500.00", "0.00"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(d.geCharges.TextMatrix(r, 2), spread[r - 1]) << r;
    // Actual charges below the share: each row claims its own actual charge.
    const QStringList small{"600.50", "300", "100", "0"};
    // These add up to 1000.50, well under 10500; spreading the whole share would claim more than
    // was charged.
    for (int r = 1; r <= 4; ++r)
        d.geCharges.setTextMatrix(r, 1, small[r - 1]);
    logic.LoadPackageAmounts(d, QStringLiteral("P10"));
    const QStringList own{"600.50", "300.00", "100.00", "0.00"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(d.geCharges.TextMatrix(r, 2), own[r - 1]) << r;

    // The stored computation replaces the spread in the same column. Rows 1 to 4 take room and
    // board, drugs, others and OR in that order; the 0 for others in row 3 and the 10 in row 4
    // would show a swap.
    conn().execute("UPDATE Medicare..tbMedActual SET MedRoomBoard = 1234.5, MedDrug = 99, MedOthers = 0, MedOR = 10 WHERE IDNum = '1001'");
    logic.LoadActualMedAmounts(d, QStringLiteral("1001"));
    const QStringList computed{"1234.50", "99.00", "0.00", "10.00"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(d.geCharges.TextMatrix(r, 2), computed[r - 1]) << r;
    d.txtICDFirst.clear();
    logic.LoadCaseRateCodes(d);
    EXPECT_EQ(d.txtICDFirst, "J18.9");
}

TEST_P(EntryACRSaveTest, PrintSavesAndHandsTheChosenPrintTypeToThePrinting)
{
    ui::ScriptedPrompt prompt;
    QVector<claims::printing::Form2PrintRequest> requests;
    claims::printing::setForm2Printer([&](const claims::printing::Form2PrintRequest &r) { requests << r; });
    EntryACRLogic logic(conn(), {});
    EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
    d.txtDays.clear(); // printing does not need the days
    d.OptPrint = 0;
    d.optHemo = 0;
    d.chkMaternity = true;
    // 2 is Qt's value for a checked box, and the request must turn it into true.
    d.chkHideDoctor = 2;
    d.chkprintTrackingNumberForm2 = true;
    d.txtFooter = QStringLiteral("PRINTED");
    ASSERT_EQ(logic.print(d), EntryACRLogic::Outcome::Printed) << prompt.texts().join("|").toStdString();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].idNum, "1001");
    EXPECT_EQ(requests[0].printType, 6);
    EXPECT_TRUE(requests[0].hideDoctor);
    EXPECT_TRUE(requests[0].prePrinted);
    EXPECT_TRUE(requests[0].maternity);
    EXPECT_TRUE(requests[0].withTrackingNumber);
    EXPECT_EQ(QSettings().value("printTrackingNumberForm2").toString(), "1");
    EXPECT_EQ(loaded(QStringLiteral("1001")).txtFooter, "PRINTED");
    // Printing saves first but logs under its own remark, so a print is not counted as a plain
    // save.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Data Entry/CF2: Save 1001 Generate Report'").toInt(), 1);
}

TEST(EntryACRPrintChoice, PrintTypeByFormPageAndMaternity)
{
    struct Case {
        int form, page;
        bool maternity;
        int type;
        bool setsMaternity;
    };
    // Page 0 has a type of its own for maternity, 6 or 4 on form 0 and 5 or 3 on form 1, and only
    // there is the maternity choice passed on. Page 1 gives 9 or 10 and page 2 gives 11 or 12, by
    // form. No page chosen, -1, falls to the same type as page 2.
    const Case cases[] = {{0, 0, true, 6, true},   {0, 0, false, 4, true}, {0, 1, true, 9, false}, {0, 2, false, 11, false},
                          {1, 0, true, 5, true},   {1, 0, false, 3, true}, {1, 1, true, 10, false}, {1, 2, true, 12, false},
                          {1, -1, false, 12, false}};
    for (const Case &c : cases) {
        EntryACRData d;
        d.OptPrint = c.form;
        d.optHemo = c.page;
        d.chkMaternity = c.maternity;
        const auto choice = EntryACRLogic::printChoice(d);
        EXPECT_EQ(choice.printType, c.type) << c.form << "/" << c.page;
        EXPECT_EQ(choice.setsMaternity, c.setsMaternity);
        EXPECT_EQ(choice.prePrinted, c.form == 0);
    }
}

TEST_P(EntryACRSaveTest, ASaveOrPrintFromAScreenLoadedBeforeAnotherSaveStoresNothingAndAsksForAReload)
{
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "print" : "save");
        ui::ScriptedPrompt prompt;
        EntryACRLogic logic(conn(), {});
        bool printed = false;
        // Printing goes through the hook here, so a refused print can be seen not to reach it.
        logic.hooks().printForm2 = [&](const QString &, int, bool) { printed = true; };
        EntryACRData d = validClaim(loaded(QStringLiteral("1001")));
        // The count is taken before the other save and compared after it, so it also relies on
        // ClaimLibrary::Save writing no row to tbMedLogs itself.
        const int logs = conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt();

        // Another workstation adds a diagnosis line; this screen's empty grid line would blank it.
        suite::ClaimLibrary other(&conn());
        ASSERT_TRUE(other.Open(QStringLiteral("1001")));
        // Both passes share the database, so the second pass finds the first one's line and adds
        // the next number; the expected message takes the number from here.
        const int line = other.Diagnosis.FinalDiagnoses.Count() + 1;
        other.Diagnosis.FinalDiagnoses.Add(line, QStringLiteral("SEPSIS"), QStringLiteral("A41.9"));
        other.Save();

        // This screen's changes touch other fields than the other save did, and still none of them
        // may be stored.
        d.txtPatInfo[2] = QStringLiteral("STALE");
        d.txtFooter = QStringLiteral("NOT STORED");
        EXPECT_EQ(printing ? logic.print(d) : logic.save(d), EntryACRLogic::Outcome::Changed);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Another workstation saved Claim 1001 after this window showed it, so your changes "
                                                             "were not saved: diagnosis %1 was added. It is shown again as stored now; make your "
                                                             "changes again and save.")
                                                  .arg(line)});
        EXPECT_FALSE(printed);
        EXPECT_EQ(conn().scalar("SELECT Diagnosis FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = ?", {QString::number(line)})
                      .toString(),
                  "SEPSIS");
        EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toString(), "SANTOS");
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), logs);

        // Loaded again, the screen shows the new line and its save goes through without touching it.
        prompt.clear();
        // Only a fresh load makes the save possible again: it carries the added line, so the save
        // does not blank it.
        EntryACRData again = validClaim(loaded(QStringLiteral("1001")));
        EXPECT_EQ(again.geDx.TextMatrix(line, 1), "SEPSIS");
        ASSERT_EQ(logic.save(again), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
        EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = ?", {QString::number(line)}).toInt(), 1);
        EXPECT_EQ(conn().scalar("SELECT Diagnosis FROM Medicare..tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = ?", {QString::number(line)})
                      .toString(),
                  "SEPSIS");
    }
}

INSTANTIATE_DB_TEST(EntryACRLoadTest);
INSTANTIATE_DB_TEST(EntryACRSaveTest);
