// The guarded commands of the computation windows (access code, recompute right, unpaid bill),
// the buttons that follow the cataract choice, and the out-patient computation by case type.
#include "ComputationFixture.h"
#include "claims/entry/ClaimLookups.h"
#include "platform/ui/StatusText.h"

namespace {

class ComputationGuardsTest : public ComputationLogicTest {
protected:
    void TearDown() override
    {
        claims::lookups::setUserValidation({});
        ComputationLogicTest::TearDown();
    }
};

TEST_P(ComputationGuardsTest, AccessCodeAskedForSavePrintAndRecompute)
{
    shared::hospital().isAllowUserVerification = true;
    QStringList asked;
    bool answer = false;
    claims::lookups::setUserValidation([&](const QString &remarks) {
        asked << remarks;
        return answer;
    });
    ComputationLogic in(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    in.open(QStringLiteral("1001"));
    pick(in, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    // Refused: nothing saved, printed or recomputed; the refused save leaves its log row.
    EXPECT_FALSE(in.save());
    EXPECT_FALSE(in.part34Request(false));
    EXPECT_FALSE(in.cmdRecompute_Click());
    EXPECT_EQ(asked, (QStringList{"IP Computation - Save", "IP Computation - Print Part 3 and 4", "Computation - Recompute"}));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE remarks = 'Click Save Computation'").toInt(), 1);
    // Granted: the print asks for itself and then for the save it runs.
    answer = true;
    asked.clear();
    ASSERT_TRUE(in.part34Request(false));
    EXPECT_TRUE(in.lastSaveCompleted());
    EXPECT_EQ(asked, (QStringList{"IP Computation - Print Part 3 and 4", "IP Computation - Save"}));

    ComputationLogic out(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    out.open(QStringLiteral("2001B"));
    asked.clear();
    answer = false;
    EXPECT_FALSE(out.part34Request(false));
    EXPECT_FALSE(out.save());
    EXPECT_EQ(asked, (QStringList{"OP Computation - Print Part 2 and 3", "OP Computation - Save"}));
}

TEST_P(ComputationGuardsTest, RecomputeOpenOnlyToUsersWithTheRight)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    EXPECT_FALSE(l.commands().recomputeButton);
    conn().execute("INSERT INTO Medicare..tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('E1', '211', 1)");
    l.open(QStringLiteral("1001"));
    EXPECT_TRUE(l.commands().recomputeButton);
}

// Not a hospital claim with a personal account still owing: "&Package" lets it through; at FOXT
// the hospital's company list decides what a company account is.
TEST_P(ComputationGuardsTest, UnpaidBillPassesForThePackageAndTheCompanyList)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    l.setHospClaim(false);
    ScriptedPrompt prompt;
    EXPECT_FALSE(l.save());
    l.setPackageTicked(true);
    EXPECT_TRUE(l.save());
    l.setPackageTicked(false);

    settings.ClientName = QStringLiteral("FOXT");
    applySettings();
    conn().execute("UPDATE Patient_Data..tbPatient SET AccountNum = 'ACME-01' WHERE IDNum = '1001'");
    prompt.clear();
    EXPECT_FALSE(l.save()); // not on the list
    EXPECT_EQ(prompt.texts().value(0), QStringLiteral("This patient has an unpaid bill! "));
    conn().execute("INSERT INTO Patient_Data..tbCompanyAccount (AccountNum, Company) VALUES ('5501', 'ACME')");
    conn().execute("UPDATE Patient_Data..tbPatient SET AccountNum = '5501' WHERE IDNum = '1001'");
    EXPECT_TRUE(l.save()); // a listed company, digits or not
}

TEST_P(ComputationGuardsTest, CataractChoiceSwitchesTheButtons)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.setCataract(true);
    EXPECT_FALSE(l.commands().slashing);
    EXPECT_TRUE(l.commands().save);
    EXPECT_TRUE(l.commands().print34);
    l.setCataract(false);
    EXPECT_TRUE(l.commands().slashing);
    EXPECT_FALSE(l.commands().save);
    EXPECT_FALSE(l.commands().print34);
    // A case-type click after a cataract "Yes" on a fresh claim offers slashing again.
    l.setCataract(true);
    l.setCaseType(1);
    EXPECT_TRUE(l.commands().slashing);
}

// Out-patient, all case rates: PhilHealth pays by case rate alone, so until one is chosen no
// category shows a share, whichever case type or member type (the 2009 window computes these,
// Rates2009Test); a hemodialysis patient has 90 days.
TEST_P(ComputationGuardsTest, OutPatientComputationByCaseType)
{
    conn().execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '2', 'I', 0, 900, 400)",
                   {QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
    conn().execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'I', 0, 8000, 8000)",
                   {QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
    // The visit's charges as gathered for this clerk (the Actual column).
    conn().execute("INSERT INTO Medicare..tbMedTempActual (IDNum, UserID, Category, Amount) VALUES ('2001B', 'E1', '2', 6000), "
                   "('2001B', 'E1', '3', 3000), ('2001B', 'E1', '4', 1000)");
    ComputationLogic l(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("2001B"));
    auto nothingPaid = [&] {
        EXPECT_TRUE(l.totalPhilHealth().isZero()) << phil(l).toStdString();
        for (const ComputeRow &r : l.rows())
            EXPECT_EQ(r.patient, r.actualHB);
    };
    nothingPaid();
    l.setCaseType(1);
    nothingPaid();
    conn().execute("UPDATE Medicare..tbMedPatient SET MemberType = '2' WHERE IDNum = '2001B'");
    l.setMemberType(1);
    nothingPaid();

    for (bool hemo : {false, true}) {
        SCOPED_TRACE(hemo);
        conn().execute("DELETE FROM Medicare..tbMedPatient WHERE IDNum LIKE 'X%'");
        conn().execute("UPDATE Patient_Data..tbOutPatient SET IsHemodialysis = ? WHERE IDNum = '2001B'", {hemo ? 1 : 0});
        // Earlier stays of the patient this year: 50 days.
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('X1', 'H1', ?, ?)",
                       {QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 2, 20), QTime(8, 0))});
        ComputationLogic o(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
        o.open(QStringLiteral("2001B"));
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::No);
        o.setCaseRatePicker([](int, CaseRateHost &) -> std::optional<QString> { return QString(); });
        o.cmdLookPackage_Click(0);
        if (hemo)
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(prompt.texts().value(0), QStringLiteral("Patient has already consumed 45 days allowable for PhilHealth Claims, Do you want to proceed?"));
        conn().execute("DELETE FROM Patient_Data..tbPatient WHERE IDNum = 'X1'");
    }
}

TEST_P(ComputationGuardsTest, TwqBackPortionCarriesMemberTypeAndMaximize)
{
    settings.ClientName = QStringLiteral("TWQ");
    applySettings();
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    l.setMemberType(1);
    l.setMaximize(true);
    l.backPortionRequest();
    const db::Recordset rs = conn().open("SELECT MemberType, isMaximize FROM Medicare..Medic_DumpActual WHERE IDNum = '1001'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.text("MemberType"), QStringLiteral("2"));
    EXPECT_TRUE(rs.toBool("isMaximize"));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActual").toInt(), 0); // the claim's own row is not touched
}

// The case rate spreads only for an admission after the implementation day (the same day does not
// count); at QELT picking a package leaves the buttons as they were in the out-patient window
// only: the in-patient window sets them as at every site.
TEST_P(ComputationGuardsTest, CaseRateSpreadsOnlyAfterTheImplementationDay)
{
    struct Case {
        QDate start;
        const char *site;
        PatientKind kind;
        bool spread, buttonsChanged;
    };
    const Case cases[] = {{QDate(2024, 3, 1), "", PatientKind::InPatient, false, true},
                          {QDate(2024, 2, 29), "", PatientKind::InPatient, true, true},
                          {QDate(2024, 2, 29), "QELT", PatientKind::InPatient, true, true},
                          {QDate(2024, 2, 29), "QELT", PatientKind::OutPatient, true, false}};
    for (const Case &c : cases) {
        const bool in = c.kind == PatientKind::InPatient;
        SCOPED_TRACE(std::string(c.site) + (in ? " in-patient" : " out-patient"));
        settings.BenefitsImplementationDate = QDateTime(c.start, QTime(0, 0));
        settings.ClientName = QString::fromLatin1(c.site);
        applySettings();
        ComputationLogic l(c.kind, conn(), QStringLiteral("E1"), site);
        l.open(in ? QStringLiteral("1001") : QStringLiteral("2001B"));
        const CommandStates before = l.commands();
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        if (in)
            EXPECT_EQ(l.totalPhilHealth() == 5000.00_php, c.spread);
        EXPECT_EQ(l.commands().print34 != before.print34 || l.commands().slashing != before.slashing, c.buttonsChanged);
        if (c.buttonsChanged) {
            EXPECT_TRUE(l.commands().print34);
            EXPECT_FALSE(l.commands().slashing);
        }
    }
}

// A saved claim under another case type: the out-patient window reloads the saved amounts once
// without asking (granted at opening), then asks at every other case type; the in-patient window
// reloads without asking after each time the saved amounts were shown.
TEST_P(ComputationGuardsTest, SavedAmountsReloadedOrAskedByCaseType)
{
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedDrug, MedOthers, MedOR) VALUES ('2001B', 'O', 10, 20, 30), "
                   "('1001', 'O', 10, 20, 30)");
    for (PatientKind kind : {PatientKind::OutPatient, PatientKind::InPatient}) {
        const bool out = kind == PatientKind::OutPatient;
        SCOPED_TRACE(out ? "out-patient" : "in-patient");
        ComputationLogic l(kind, conn(), QStringLiteral("E1"), site);
        l.open(out ? QStringLiteral("2001B") : QStringLiteral("1001"));
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::No);
        prompt.answer(Prompt::Answer::No);
        l.setCaseType(1); // reloads without asking in both
        l.setCaseType(2); // asks in both; No reloads
        l.setCaseType(3); // the out-patient window asks again
        EXPECT_EQ(prompt.texts().size(), out ? 2 : 1) << prompt.texts().join(QLatin1Char('|')).toStdString();
    }
}

// Slashing makes the selected case letter the claim's (so its amounts come back without the
// question); the out-patient window counts a distribution flag never written as distributed.
TEST_P(ComputationGuardsTest, SlashingSetsTheCaseLetterAndNullDistributionCountsOutPatient)
{
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedDrug, MedOthers, MedOR) VALUES ('2001B', 'O', 10, 20, 30)");
    ComputationLogic l(PatientKind::OutPatient, conn(), QStringLiteral("E1"), site);
    FakeDialogs dialogs;
    l.setDialogs(&dialogs);
    l.open(QStringLiteral("2001B"));
    ScriptedPrompt prompt;
    l.setCaseType(1); // the one reload granted at opening
    l.cmdSlashing_Click();
    ASSERT_EQ(dialogs.slashing.size(), 1);
    EXPECT_EQ(dialogs.slashing[0].CaseType, QStringLiteral("I"));
    l.setCaseType(2);
    l.setCaseType(1); // back to the slashed letter: reloaded without asking
    EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join(QLatin1Char('|')).toStdString();

    conn().execute("INSERT INTO Medicare..Medic_Compensable (IDNum, isCompensable, Position, isDistribute) VALUES ('2001B', 0, '2', NULL), "
                   "('1001', 0, '2', NULL)");
    EXPECT_TRUE(l.CheckisDistribute());
    ComputationLogic in(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    in.open(QStringLiteral("1001"));
    EXPECT_FALSE(in.CheckisDistribute());
}

// The split grid takes the clerk's 1st case: the row's Patient cell follows it while a first case
// rate applies, and under the patient-share settings each 2nd case is the bill less the 1st.
TEST_P(ComputationGuardsTest, SplitGridTakesTheClerksFirstCase)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    pick(l, 1, QStringLiteral("201"), QStringLiteral("HERNIA"), QStringLiteral("49505"));
    ASSERT_TRUE(l.cmdsplit_Click());
    const QVector<SplitRow> &after = l.editSplit(1, 2, 500.00_php);
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[1].first, 500.00_php);
    EXPECT_EQ(after[1].patient, 500.00_php);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(after[k].second, l.rows()[k].actualHB - after[k].first) << k;
}

// The main window's progress text follows the opening, the save and the charges, and is clear
// when each is done.
TEST_P(ComputationGuardsTest, ProgressTextsOfOpeningSaveAndCharges)
{
    QStringList shown;
    ui::setStatusSink([&](const QString &text) { shown << text; });
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    EXPECT_EQ(shown.value(0), QStringLiteral("Loading Automatic Computation..."));
    EXPECT_TRUE(shown.contains(QStringLiteral("Computing Actual Charges...")));
    EXPECT_EQ(ui::statusText(), QString());
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    shown.clear();
    ScriptedPrompt prompt;
    ASSERT_TRUE(l.save());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Saving Medicare Computations..."), QString()}));
    shown.clear();
    l.chargesRequest();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Gathering Data..."), QStringLiteral("Generating Report")}));
    ui::setStatusSink({});
    ui::setStatusText(QString());
}

} // namespace

INSTANTIATE_DB_TEST(ComputationGuardsTest);
