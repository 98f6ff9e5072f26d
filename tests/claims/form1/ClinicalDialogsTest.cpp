/*
 * Checks the benefit-day arithmetic and the three dialogs that show a claim's earlier
 * confinements, diagnoses and procedures. The arithmetic runs without a database; the dialog tests
 * share a fixture holding three stays under hospital number H1. Each dialog gets its claim number
 * through a setter, then load() reads the tables, and the test reads the boxes directly.
 */
#include "claims/entry/ClinicalDialogs.h"
#include "platform/ui/Prompt.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using testing_support::DbTest;

namespace {

TEST(BenefitDays, ConsumedAndAvailableDays)
{
    using namespace claims::benefits;
    EXPECT_EQ(consumedDays({}), 0);
    EXPECT_EQ(consumedDays({"20", "25"}), 45);
    // Blank and non-numeric entries count as nothing, and the half day is not cut off: truncating
    // 3.5 would give 3 + 1 = 4.
    EXPECT_EQ(consumedDays({"3.5", "", "abc", "1"}), 5);
    EXPECT_EQ(available(45, 45), 0);
    // Days used beyond the limit give 0, never a negative balance.
    EXPECT_EQ(available(45, 50), 0);
    EXPECT_EQ(available(45, 0), 45);
    // Going over the limit in the second argument (46 of 45) leaves nothing, though the third is
    // 0.
    EXPECT_EQ(otherAvailable(45, 46, 0), 0);
    // Within the limit only the third argument is subtracted: 45 - 20 = 25, whatever the 30.
    EXPECT_EQ(otherAvailable(45, 30, 20), 25);
}

class ClinicalDialogsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, IsHemodialysis) VALUES ('800B', 'H1', ?, ?, 1)",
                  {QDateTime(QDate(2024, 5, 1), QTime(8, 0)), QDateTime(QDate(2024, 5, 1), QTime(12, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType) VALUES ('900', 'H1', ?, ?, 'D')",
                  {QDateTime(QDate(2024, 6, 10), QTime(8, 0)), QDateTime(QDate(2024, 6, 12), QTime(8, 0))});
        // February 1 to 21 gives the 20 consumed days expected for claim 900; the discharge day is
        // not counted.
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('901', 'H1', ?, ?)",
                  {QDateTime(QDate(2024, 2, 1), QTime(8, 0)), QDateTime(QDate(2024, 2, 21), QTime(8, 0))});
        c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('D', 'DEPENDENT', 0, '1', 1)");
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, FirstICDRVS, SecondICDRVS) VALUES ('901', 'J18.9', '')");
    }
};

TEST_P(ClinicalDialogsTest, DaysAvailableFollowTheDialogsOwnClaim)
{
    // An entry screen last opened a hemodialysis visit; the dialog is for an in-patient claim.
    shared::session().CurrentIdNum = "800B";
    frmBenefitList dlg(nullptr, &conn());
    dlg.setHospNum("H1");
    dlg.setIdNum("900");
    dlg.setMemberNum("");
    dlg.load();
    EXPECT_EQ(dlg.windowTitle(), "List of Previous Confinements (THE PATIENT IS DEPENDENT)");
    EXPECT_EQ(dlg.txtConsumed->text(), "20");
    // 45 - 20 = 25. Had the dialog followed the session's 800B, the limit would have been 90.
    EXPECT_EQ(dlg.txtAvailable->text(), "25");
    EXPECT_EQ(dlg.txtFirstCR->text(), "J18.9");
    EXPECT_EQ(dlg.txtOtherAvailable->text(), "45");

    // The hemodialysis visit itself gets 90 days.
    frmBenefitList hemo(nullptr, &conn());
    hemo.setHospNum("H1");
    hemo.setIdNum("800B");
    hemo.load();
    EXPECT_EQ(hemo.txtConsumed->text(), "0");
    EXPECT_EQ(hemo.txtAvailable->text(), "90");

    // A click whose case-rate look-up fails says why and keeps the dialog as it was.
    conn().execute("DROP TABLE Medicare..tbMedPatient");
    // The table goes only after the loads, since J18.9 came from it. The prompt starts here, so
    // the single request counted below belongs to the click.
    ui::ScriptedPrompt prompt;
    emit dlg.grdBenefits->cellClicked(0, 1);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_EQ(prompt.requests()[0].icon, ui::Prompt::Icon::Critical);
    EXPECT_EQ(dlg.txtFirstCR->text(), "J18.9");
}

TEST_P(ClinicalDialogsTest, DiagnosisAndProceduresFromMedicalRecords)
{
    auto &c = conn();
    c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis, Procedures) VALUES ('900', 'FEVER', ' CAP ', 'CHEST TUBE')");
    // Seven rows exceed the five numbered getters, and the padded values show that codes and
    // descriptions are trimmed.
    for (int i = 1; i <= 7; ++i)
        c.execute("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) VALUES ('900', ?, ?, ?, ?)",
                  {i, QString(" C%1 ").arg(i), QString("D%1").arg(i), QString(" Desc %1 ").arg(i)});
    c.execute("INSERT INTO Patient_Data..tbMRProcedure (IDNum, LineNum, Description) VALUES ('900', 1, ' Tube '), ('900', 2, '  '), ('900', 3, 'Xray')");

    frmDiagnosis d(nullptr, &c);
    d.setIdNum(" 900 ");
    d.load();
    EXPECT_EQ(d.txtAdmDx->toPlainText(), "FEVER");
    EXPECT_EQ(d.ICD1(), "C1");
    EXPECT_EQ(d.ICD5(), "C5");
    EXPECT_EQ(d.ICDDesc1(), "Desc 1");
    // A sixth row is stored, yet ICD() answers empty past five; the text box still lists all
    // seven, one line each.
    EXPECT_EQ(d.ICD(6), "");
    EXPECT_EQ(d.txtICD->toPlainText().count('\n'), 7);
    EXPECT_EQ(d.Diag1(), "CAP");
    // The same dialog is reused for a claim without records, so load() must clear what 900 left
    // behind.
    d.setIdNum("901");
    d.load();
    EXPECT_EQ(d.ICD1(), "");
    EXPECT_EQ(d.Diag1(), "");

    frmProcedures p(nullptr, &c);
    p.setIdNum("900");
    p.load();
    EXPECT_EQ(p.txtWrittenProc->toPlainText(), "CHEST TUBE");
    // The whitespace-only second row adds no empty line.
    EXPECT_EQ(p.txtICDProc->toPlainText(), "Tube\nXray\n");
}

INSTANTIATE_DB_TEST(ClinicalDialogsTest);

} // namespace
