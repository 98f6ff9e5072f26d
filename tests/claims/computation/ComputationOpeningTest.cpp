// Opening details: the operation size, "&FP", the QELT emergency-room visit, the QJ split and
// the confinement notices.
#include "ComputationFixture.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "platform/ui/EntryGrid.h"

#include <QFrame>
#include <QPushButton>

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own, which
// INSTANTIATE_DB_TEST takes at the end of the file.
class ComputationOpeningTest : public ComputationLogicTest {};

// Each case saves and then reads the size back through a second ComputationLogic, so the last
// check rests on what was stored and not on what the first object still held.
TEST_P(ComputationOpeningTest, OperationSizeSetsTheORAmountAndIsKept)
{
    struct Case {
        const char *type;
        Money orCharge, orPhilHealth;
    };
    // With an O.R. charge the option's amount; without one the cell is left to the spread.
    const Case cases[] = {{"1", 4000.00_php, 1200.00_php}, {"2", 4000.00_php, 1500.00_php}, {"1", 0.00_php, 0.00_php}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // open() reloads a saved computation, so the row stored by the previous case has to go
        // before the next case starts.
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("UPDATE Billing..tbBillDailyBill SET Amount = ? WHERE IDNum = '1001' AND RevenueID = 'OR'", {c.orCharge.toVariant()});
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        l.setOperationType(QString::fromLatin1(c.type));
        // Row 3 is the operating room, after room and board, drugs and others. Size 1 puts
        // 1,200.00 here and leaves 3,800.00 of the 5,000.00 to the other rows; size 2 puts
        // 1,500.00 and leaves 3,500.00.
        EXPECT_EQ(l.rows()[3].philHealth, c.orPhilHealth);
        EXPECT_EQ(l.totalPhilHealth(), 5000.00_php); // the drugs row absorbs the rest
        ScriptedPrompt prompt;
        ASSERT_TRUE(l.save());
        ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        again.open(QStringLiteral("1001"));
        EXPECT_EQ(again.operationType(), QString::fromLatin1(c.type));
    }
}

TEST_P(ComputationOpeningTest, FPCopiesPhilHealthIntoActualUnlessTheSavedComputationWasReloaded)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    l.editPhilHealth(3, 1800.00_php);
    // 1.00 is a marker: a row the click did not write would keep it and differ from its PhilHealth
    // share.
    for (ComputeRow &r : l.rowsForTest())
        r.actual = 1.00_php;
    l.optFP_Click();
    for (const ComputeRow &r : l.rows())
        EXPECT_EQ(r.actual, r.philHealth);
    ScriptedPrompt prompt;
    ASSERT_TRUE(l.save());
    ComputationLogic again(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    again.open(QStringLiteral("1001"));
    for (ComputeRow &r : again.rowsForTest())
        r.actual = 1.00_php;
    // This object was opened on the claim saved above, so the click has to leave the marker where
    // it is.
    again.optFP_Click();
    EXPECT_EQ(again.rows()[0].actual, 1.00_php);
}

TEST_P(ComputationOpeningTest, QeltEmergencyVisitInTheInPatientWindow)
{
    // The visit is stored as an out-patient one, with an ERNum and no DcrDate, while the logic
    // below is opened for an in-patient.
    conn().execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, ERNum) VALUES ('3001B', 'H1', ?, 'ER-7')",
                   {QDateTime(QDate(2024, 3, 8), QTime(22, 0))});
    bill("Billing..tbBillOPDailyOut", "3001B", {{"PH", 800.00_php}, {"LB", 200.00_php}});
    conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType) VALUES ('3001B', 'H1', '1')");
    // The same visit is opened under two client names. QELT takes it as an emergency case and goes
    // on to save it; under QAH the header stays empty and the pass ends there.
    for (const char *code : {"QELT", "QAH"}) {
        SCOPED_TRACE(code);
        settings.ClientName = QString::fromLatin1(code);
        applySettings();
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("3001B"));
        const bool er = QLatin1String(code) == QLatin1String("QELT");
        EXPECT_EQ(l.erCase(), er);
        if (!er) {
            EXPECT_TRUE(l.headerName().isEmpty()); // no admission record
            continue;
        }
        EXPECT_EQ(l.headerName(), QStringLiteral("SANTOS, MARIA L"));
        EXPECT_EQ(l.headerIdNumber(), QStringLiteral("3001B"));
        // Both bill lines of the visit are counted: 800.00 + 200.00.
        EXPECT_EQ(l.totalActualHB(), 1000.00_php);
        EXPECT_EQ(l.days(), 0); // no discharge: the days box keeps its text
        l.setCaseType(0);
        ScriptedPrompt prompt;
        ASSERT_TRUE(l.save()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        const db::Recordset rs = conn().open("SELECT HospNum, PatientType FROM Medicare..tbMedActual WHERE IDNum = '3001B'");
        EXPECT_EQ(rs.text("HospNum"), QStringLiteral("H1"));
        // The stored type is 2 although the logic was built with PatientKind::InPatient.
        EXPECT_EQ(rs.toInt("PatientType"), 2);
    }
}

TEST_P(ComputationOpeningTest, QJSplitEndsWithTheProcedureCategoryValues)
{
    ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
    l.open(QStringLiteral("1001"));
    pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    ScriptedPrompt prompt;
    // Kept to compare with the QJ split. The same object answers both clicks, so the client name
    // in force at the click decides, not the one at open().
    const auto elsewhere = l.cmdsplit_Click();
    ASSERT_TRUE(elsewhere);
    settings.ClientName = QStringLiteral("QJ");
    applySettings();
    const auto qj = l.cmdsplit_Click();
    ASSERT_TRUE(qj);
    // The procedure answers the case rates' hospital share in MedRoomBoard and 0 in the others.
    const Money expected[4] = {5000.00_php, 0.00_php, 0.00_php, 0.00_php};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ((*qj)[r].first, expected[r]);
        // The patient's part is the remainder, so the three parts of a row add up to its actual
        // charge even where the first is 0.
        EXPECT_EQ((*qj)[r].patient, l.rows()[r].actualHB - (*qj)[r].first - (*qj)[r].second);
    }
    // Under the other client name the drugs row does get a first share, so its 0 above comes from
    // the QJ rule and not from an empty row.
    EXPECT_NE((*elsewhere)[1].first, 0.00_php);
}

TEST_P(ComputationOpeningTest, NinetyDayNoticeAfterAnEarlierComputedStay)
{
    // An earlier stay of the same patient, discharged 46 days before this admission, computed.
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('0901', 'H1', ?, ?)",
                   {QDateTime(QDate(2024, 1, 10), QTime(8, 0)), QDateTime(QDate(2024, 1, 15), QTime(8, 0))});
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedDrug) VALUES ('0901', 100)");
    {
        ComputationLogic l(PatientKind::InPatient, conn(), QStringLiteral("E1"), site);
        l.open(QStringLiteral("1001"));
        EXPECT_FALSE(l.CheckOtherConfinement()); // this claim has no computed amounts yet
        // From 15 January to the admission on 1 March 2024, a leap year: 16 + 29 + 1 = 46 days,
        // within the 90.
        EXPECT_EQ(l.GetDaysDiffer(), 46);
        pick(l, 0, QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(l.save());
        // The save gave this claim its computed amounts, so the question that was false above is
        // now true. The layout is asked only after that.
        EXPECT_TRUE(l.CheckOtherConfinement());
        const LayoutChoice c = l.noticeLayout();
        EXPECT_EQ(c.layout, NoticeLayout::NinetyDay);
        EXPECT_TRUE(c.fillBenefits);
    }
    frmMedComputationACR w(site);
    // load() takes no argument, so the claim number has to be set first.
    w.setIdNum(QStringLiteral("1001"));
    ScriptedPrompt prompt;
    w.load();
    // isVisibleTo() tells whether the strip would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(w.Picture1->isVisibleTo(&w));
    EXPECT_FALSE(w.Picture2->isVisibleTo(&w));
    // The earlier stay under the list's headings: its claim under IDNum, its days under Days.
    const auto under = [&](const QString &heading) {
        // Finds the column by its heading in row 0 and reads the first data row. A missing heading
        // comes back as a text naming it, so the failed comparison says which one was not found.
        for (int c = 0; c < w.grdBenefits->Cols(); ++c)
            if (w.grdBenefits->TextMatrix(0, c).trimmed() == heading)
                return w.grdBenefits->TextMatrix(1, c);
        return QStringLiteral("(no heading %1)").arg(heading);
    };
    EXPECT_EQ(under(QStringLiteral("IDNum")), QStringLiteral("0901"));
    // 10 to 15 January counts as 5 days; the day of discharge is not added.
    EXPECT_EQ(under(QStringLiteral("Days")), QStringLiteral("5"));
    EXPECT_EQ(w.grdBenefits->Cols(), 7) << "no column without a heading";
}

TEST_P(ComputationOpeningTest, OutPatientBenefitsListHeadsEachVisitsColumns)
{
    // Two earlier visits of the same patient this year, computed.
    for (const auto &[id, day] : {std::pair{"1999B", 15}, std::pair{"2000B", 1}}) {
        // The day picks the month too: 1999B falls on 15 January and 2000B on 1 February, each
        // lasting three hours.
        const QDateTime at(QDate(2024, day == 15 ? 1 : 2, day), QTime(8, 0));
        conn().execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType) VALUES (?, 'H1', ?, ?, 'SSS')",
                       {QString::fromLatin1(id), at, at.addSecs(3 * 3600)});
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, MedDrug) VALUES (?, 100)", {QString::fromLatin1(id)});
    }
    frmMedComputationOPACR w(site);
    w.setIdNum(QStringLiteral("2001B"));
    ScriptedPrompt prompt;
    w.load();
    ASSERT_TRUE(w.Picture1->isVisibleTo(&w) || w.Picture2->isVisibleTo(&w)) << "no notice, no list";
    // The heading row and one row for each of the two visits.
    ASSERT_EQ(w.grdBenefits->Rows(), 3);
    QStringList headings, row;
    for (int c = 0; c < w.grdBenefits->Cols(); ++c) {
        headings << w.grdBenefits->TextMatrix(0, c).trimmed();
        row << w.grdBenefits->TextMatrix(1, c);
    }
    EXPECT_EQ(headings, (QStringList{"IDNum", "Confinement", "Room", "Drugs", "Others", "OR", "Days", "Type"}));
    // The earlier visit comes first. value() gives an empty string past the end, so a missing
    // column fails the check instead of stopping the run.
    EXPECT_EQ(row.value(0), QStringLiteral("1999B"));
    EXPECT_EQ(row.value(7), QStringLiteral("SSS"));
}

TEST_P(ComputationOpeningTest, WindowShowsAndSavesTheDoctorsGrid)
{
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D7', 'SEVEN', 'DR'), ('D8', 'EIGHT', 'DR')");
    conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES "
                   "('1001', 'D7', 'S', 5000, 1000, 1), ('1001', 'D8', 'A', 1500, 0, 2)");
    frmMedComputationACR w(site);
    w.setIdNum(QStringLiteral("1001"));
    w.load();
    ui::EntryGrid *g = w.fraDoctors->geDoctor;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("D7"));
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("1000.00"));
    EXPECT_EQ(g->TextMatrix(2, 6), QStringLiteral("A"));
    EXPECT_FALSE(w.fraDoctors->cmdAdd->isVisibleTo(&w));
    // The case rate picked (its professional fee, 2,000.00, shared out among the doctors), then the
    // clerk's change within it reaches the stored lines through the window's save.
    ScriptedPrompt prompt;
    // The answer is queued before the click that raises the question.
    prompt.answer(ui::Prompt::Answer::Ok); // the doctors' shares of the case rate picked
    w.setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9")));
    w.cmdLookPackage[0]->click();
    // The fee is shared in proportion to the actual fees, 5,000.00 and 1,500.00: 2,000.00 x 5,000
    // / 6,500 = 1,538.46, which leaves 461.54 for D8.
    ASSERT_EQ(g->TextMatrix(1, 3), QStringLiteral("1538.46")) << prompt.texts().join(QLatin1Char('|')).toStdString();
    // 400.00 is below D8's 461.54, so both shares together, 1,938.46, stay within the 2,000.00.
    g->setTextMatrix(2, 3, QStringLiteral("400"));
    prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the computation's doctors
    w.cmdSave_Click();
    ASSERT_TRUE(w.SavedEntry()) << prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT MedicarePF FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001' AND DoctorID = 'D8'")), 400.00_php);
    // Saving must not add a second set of lines: the two doctors inserted above are still two.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = '1001'").toInt(), 2);
}

} // namespace

// The TEST_P bodies need this instantiation to get the parameters they run with.
INSTANTIATE_DB_TEST(ComputationOpeningTest);
