/*
 * Checks how the hospital's settings are read from three tables into a HospitalSettings object and
 * through single-value getters. The tests cover four states of the tables: as newly created,
 * filled with the sample, emptied, and holding NULLs. An absent row and a NULL column are
 * different cases: the first leaves the caller's values alone, the second replaces them with
 * neutral ones. The emptying helper therefore runs before any row a test inserts itself.
 */
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

using shared::HospitalSettings;
using testing_support::DbTest;

namespace {

class HospitalSettingsTest : public DbTest {
protected:
    // The settings tables as a database made before the program installed its settings row has
    // them: empty.
    void emptySettings()
    {
        // A table name cannot be bound as a statement parameter, so it is put into the text from
        // this fixed list.
        for (const char *table : {"Medicare..tbMedHospital", "Medicare..tbMedSwitch", "Build_File..tbcoBuildFileSetting"})
            conn().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    // Every column of the settings row as text, "column=value", but those named.
    QStringList settingsRow(const QStringList &but)
    {
        // Selecting every column brings a column added to the table later into the comparison
        // without a change here.
        const db::Recordset rs = conn().open(QStringLiteral("SELECT * FROM Medicare..tbMedHospital"));
        EXPECT_EQ(rs.RecordCount(), 1);
        QStringList out;
        // RowVersion is left out whatever the caller names, so two rows with equal settings
        // compare equal even if it differs.
        for (const QString &column : rs.fieldNames())
            if (!but.contains(column, Qt::CaseInsensitive) && column.compare(QLatin1String("RowVersion"), Qt::CaseInsensitive) != 0)
                out << column + QLatin1Char('=') + db::valueText(rs.value(column));
        // Keeping the column name beside its value lets a failed comparison show which setting
        // differs.
        return out;
    }
};

// A database made without the sample has the sample hospital's settings but its identity: the
// same switches and dates, the keyed switches and the access-code setting, and none of the
// sample's own figures; every switch the current forms compute with is on once loaded.
TEST_P(HospitalSettingsTest, ANewDatabaseHasTheSampleHospitalsSettingsButItsIdentity)
{
    // These columns may differ between a new database and the sample; a difference in any other
    // column except RowVersion fails the test.
    const QStringList identity{"PCF", "region", "AccountNum", "Administrator", "AdminTitle", "MSSD", "AuthorizedBeds"};
    // The row must be captured before the sample is loaded further down, since the loading works
    // on the same database.
    const QStringList fresh = settingsRow(identity);
    HospitalSettings s;
    shared::LoadStartupValues(conn(), s);
    for (const bool on : {s.isAllowPatientAutomaticCompute, s.isAllowDirectAutomaticCompute, s.isAllowSlashing, s.isAllowCaseRateTerms,
                          s.isAllowLateSubmission, s.isAllowUpdateDoctorPF, s.AutoComputePFSharing, s.isallowSplitCaserate})
        EXPECT_TRUE(on);
    EXPECT_EQ(s.ACRFormsImplementationDate.date(), QDate(2011, 9, 1));
    EXPECT_EQ(s.PCF, shared::Money());
    EXPECT_EQ(s.HospitalAdministrator, "") << "no made-up hospital";
    EXPECT_EQ(shared::GetMSSD(conn()), "");
    EXPECT_FALSE(s.isAllowUserVerification);
    EXPECT_TRUE(shared::GetSwitchValue(conn(), "2"));

    server::loadSampleData(conn(), {QStringLiteral("sample-pass-1")});
    // The helper also expects exactly one row, so loading the sample must not leave a second
    // settings row beside the first.
    EXPECT_EQ(settingsRow(identity), fresh);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedSwitch").toInt(), 2);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Build_File..tbcoBuildFileSetting").toInt(), 1);
}

TEST_P(HospitalSettingsTest, StartupValuesLoadFromTheSampleRow)
{
    db_->loadSample({QStringLiteral("sample-pass-1")});
    // Starting from false shows that LoadStartupValues itself sets the flag, which it does here
    // with user verification off.
    shared::session().UserValidated = false;
    HospitalSettings s;
    shared::LoadStartupValues(conn(), s);
    // Money is compared in whole centavos, so 4000 stands for 40.00.
    EXPECT_EQ(s.PCF, shared::Money::fromCentavos(4000));
    EXPECT_EQ(s.HospitalCode, "H92000999");
    EXPECT_EQ(s.FormsImplementationDate.date(), QDate(2010, 1, 1));
    EXPECT_EQ(s.ACRFormsImplementationDate.date(), QDate(2011, 9, 1));
    EXPECT_EQ(s.BenefitsImplementationDate.date(), QDate(2011, 9, 1));
    EXPECT_EQ(s.HospitalAdministrator, "DR. JUANA SAMPLE DELA CRUZ");
    EXPECT_EQ(s.HospitalAccountNum, "SAMPLE-ACCT-001");
    EXPECT_EQ(s.AllowedPrintOutDiagnosis, 5);
    EXPECT_TRUE(s.isAllowShowElapsedClaims);
    EXPECT_TRUE(s.isAllowShowRTHClaims);
    EXPECT_FALSE(s.isAllowTentativeTransmittal);
    EXPECT_FALSE(s.isDistributeWholeCaserate);
    EXPECT_EQ(s.HospitalName, "SAMPLE GENERAL HOSPITAL");
    EXPECT_EQ(s.ClientName, "SAMPLE");
    EXPECT_EQ(s.HospitalRegion, "REGION IV-A");
    EXPECT_FALSE(s.isAllowUserVerification); // the sample hospital of today asks no access code
    EXPECT_FALSE(s.ActivatePhase1);
    EXPECT_TRUE(s.isAllowShowReportDescription);
    EXPECT_TRUE(s.ServerDate.isValid());
    EXPECT_TRUE(shared::session().UserValidated);
    EXPECT_TRUE(shared::GetSwitchValue(conn(), "2"));
    EXPECT_FALSE(shared::GetSwitchValue(conn(), "4"));
    EXPECT_EQ(shared::GetDaysToPromptPFExpiry(conn()), "30");
    EXPECT_EQ(shared::GetAuthorizedBeds(conn()), "100");
    EXPECT_EQ(shared::GetMSSD(conn()), "MARIA SAMPLE SANTOS");
}

TEST_P(HospitalSettingsTest, EmptyTablesKeepValuesAndGettersAnswerNeutrally)
{
    emptySettings();
    HospitalSettings s;
    // These values differ from what a neutral reading would give, so finding them again after the
    // load proves that nothing was written over them.
    s.PCF = shared::Money::fromCentavos(750);
    s.ClientName = "KEEP";
    s.HospitalCode = "KEEP";
    s.isAllowShowRTHClaims = true;
    shared::LoadStartupValues(conn(), s);
    EXPECT_EQ(s.PCF, shared::Money::fromCentavos(750));
    EXPECT_EQ(s.ClientName, "KEEP");
    EXPECT_EQ(s.HospitalCode, "KEEP");
    EXPECT_TRUE(s.isAllowShowRTHClaims);
    EXPECT_FALSE(shared::GetSwitchValue(conn(), "2"));
    EXPECT_FALSE(shared::IsAutoComputeVatPF(conn()));
    EXPECT_EQ(shared::GetDaysToPromptPFExpiry(conn()), "");
    EXPECT_EQ(shared::GetAuthorizedBeds(conn()), "");
    EXPECT_EQ(shared::GetMSSD(conn()), "");
}

TEST_P(HospitalSettingsTest, NullsReadAsNeutralAndPcfRounds)
{
    emptySettings();
    // Columns not named in this insert take the table's own defaults; the checks below expect an
    // empty HospitalCode and 1 January 1900 as the forms date.
    conn().execute("INSERT INTO Medicare..tbMedHospital (PCF, SlashingForm, ActivatePhase1, DaysToPromptPFExpiry, AuthorizedBeds, "
                   "isAutoComputeTaxPF) VALUES (?, NULL, NULL, NULL, NULL, 1)",
                   {1234.567});
    conn().execute("INSERT INTO Medicare..tbMedSwitch (IDKey, KeyValue) VALUES (?, NULL)", {"9"});
    HospitalSettings s;
    // The old text must be gone after the load: a NULL in an existing row reads as empty and does
    // not keep the earlier value.
    s.SlashingForm = "old";
    shared::LoadStartupValues(conn(), s);
    // 1234.567 is 123456.7 centavos, which rounds up to 123457.
    EXPECT_EQ(s.PCF, shared::Money::fromCentavos(123457));
    EXPECT_EQ(s.SlashingForm, "");
    EXPECT_FALSE(s.ActivatePhase1);
    EXPECT_EQ(s.HospitalCode, "");
    EXPECT_EQ(s.FormsImplementationDate.date(), QDate(1900, 1, 1));
    // A NULL here reads as "30", while a table without any row answers with an empty string.
    EXPECT_EQ(shared::GetDaysToPromptPFExpiry(conn()), "30");
    EXPECT_EQ(shared::GetAuthorizedBeds(conn()), "") << "beds nobody entered print blank, never a number of the program's own";
    EXPECT_TRUE(shared::IsAutoComputeTaxPF(conn()));
    EXPECT_FALSE(shared::GetSwitchValue(conn(), "9"));
    // A key is a value, never part of the statement.
    EXPECT_FALSE(shared::GetSwitchValue(conn(), "9' OR '1'='1"));
}

// TEST_P bodies run only for parameters that an instantiation supplies, so without this line none
// of the tests above would run.
INSTANTIATE_DB_TEST(HospitalSettingsTest);

} // namespace
