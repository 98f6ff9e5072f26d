// The windows the transmittal screen opens: the batch window (lists, exclusion, allocation,
// Generate), the claim picker with a fake screen, the number entry, TB-DOTS and the list window.
#include "TransmittalFixture.h"

#include "claims/transmittal/TransmittalByBatch.h"
#include "claims/transmittal/TransmittalTBDots.h"
#include "claims/transmittal/frmForTransmittal.h"
#include "claims/transmittal/frmTransmittalList.h"
#include "claims/transmittal/frmTransmittalNumEntry.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace transmittal_test;

namespace {

// Adds a ready-made batch window and a column reader to the transmittal fixture. Tests that need
// other data seed their own claims through the inherited helpers.
class TransmittalWindowsTest : public TransmittalFixture {
protected:
    // Yesterday's numbers 12 (two claims) and 13 (one), and one claim of the date without a number.
    std::unique_ptr<TransmittalByBatch> batchWindow()
    {
        const QDate day(2015, 1, 14);
        // Only the first entry spells out std::pair: it fixes the element type, and the braced
        // entries after it convert to that type.
        for (const auto &[id, num] : {std::pair{"1001", "12"}, {"1002", "12"}, {"1003", "13"}, {"2004B", ""}})
            transmitted(QLatin1String(id), day, QLatin1String(num));
        // There is no WHERE, so this reaches just the computations that exist by now. It has to
        // stay after the loop that seeds the claims.
        conn().execute("UPDATE Medicare..tbMedActual SET PackageID = 'P1'");
        BatchRequest r;
        r.MedicType = 0;
        r.TransDate = day;
        r.PatientType = 1;
        r.BatchType = "O";
        auto w = std::make_unique<TransmittalByBatch>(conn(), shared::hospital(), *claims_, *types_, windows_, r);
        w->employeeCode = "E01";
        w->load();
        return w;
    }
    static QStringList column(const TransmittalGrid &g, int col)
    {
        QStringList out;
        // Row 0 holds the headings, so data starts at row 1. A grid whose rows() is 3 gives a list
        // of two values.
        for (int r = 1; r < g.rows(); ++r)
            out << g.text(r, col);
        return out;
    }
};

TEST_P(TransmittalWindowsTest, BatchWindowListsTheNumbersAndTheClaimsOfTheChosenOne)
{
    auto w = batchWindow();
    EXPECT_EQ(column(w->grdBatch, 1), (QStringList{"12", "13"}));
    // Column 2 marks the chosen number with "1". Loading chooses the first number, 12, which is
    // why the claim list below holds 1001 and 1002.
    EXPECT_EQ(column(w->grdBatch, 2), (QStringList{"1", "0"}));
    EXPECT_EQ(column(w->grdTransmittalList, 1), (QStringList{"1001", "1002"}));
    EXPECT_EQ(column(w->grdTransmittalList, 6), (QStringList{"1", "1"}));
    EXPECT_EQ(w->programmeOption, 3); // "O" selects "Other"
    // the allocation tab opens on the claim without a number
    EXPECT_EQ(w->currentTab, 1);
    EXPECT_EQ(column(w->grdTransmittalList2, 1), QStringList{"2004B"});
    // Rows count from 1, so row 2 is number 13. Choosing it moves the single mark from 12 and
    // lists the claims again.
    w->chooseNumber(2);
    EXPECT_EQ(column(w->grdBatch, 2), (QStringList{"0", "1"}));
    EXPECT_EQ(column(w->grdTransmittalList, 1), QStringList{"1003"});
}

// QELT's refiled case-rate numbers: without Package, a computed claim of a member type other than
// 5 and without a case rate; with Package, a claim with one; never a claim without a computation.
TEST_P(TransmittalWindowsTest, RefiledCaseRateNumbersLeaveOutType5WithoutCaseRateAndUncomputedClaims)
{
    shared::hospital().ClientName = QStringLiteral("QELT");
    // The window takes the case type from its list (installed with every database): case type 1
    // is the list's second entry.
    const QDate day(2015, 1, 14);
    // Each claim carries its own number, so the numbers listed tell which claims passed. 3001
    // (package "1") should pass without Package and 3004 (package "P1") with it. 3002 drops out by
    // its member type 5, and 3003 by losing its computation below.
    const struct {
        const char *id, *memberType, *package, *number;
    } claims[] = {{"3001", "1", "1", "R1"}, {"3002", "5", "1", "R2"}, {"3003", "1", "1", "R3"}, {"3004", "1", "P1", "R4"}};
    for (const auto &c : claims) {
        claim(QLatin1String(c.id), QLatin1String(c.memberType), QLatin1String(c.package));
        // RefiledDate is midnight of the same day the request asks for, and CaseRateType '2'
        // answers to CaseType 1, the second entry of the list. All four claims match on these, so
        // they cannot explain a missing number.
        conn().execute("UPDATE Medicare..tbMedPatient SET RefiledDate = ?, RefiledNum = ?, TagRefiled = 1, CaseRateType = '2' WHERE IDNum = ?",
                       {QDateTime(day, QTime(0, 0)), QLatin1String(c.number), QLatin1String(c.id)});
    }
    // 3003 has the same member type and package as 3001, so after this delete the lack of a
    // computation is what keeps R3 out of the list.
    conn().execute("DELETE FROM Medicare..tbMedActual WHERE IDNum = '3003'");
    // Patient type 1 is the pass without Package and 4 the pass with it. Each pass builds and
    // loads a new window from its own request.
    for (const auto &[patientType, expected] : {std::pair{1, QStringList{"R1"}}, std::pair{4, QStringList{"R4"}}}) {
        BatchRequest r;
        r.CaseType = 1;
        r.TransDate = day;
        r.PatientType = patientType;
        r.BatchType = "O";
        r.Refiled = 1;
        TransmittalByBatch w(conn(), shared::hospital(), *claims_, *types_, windows_, r);
        w.load();
        EXPECT_EQ(column(w.grdBatch, 1), expected) << patientType;
    }
}

TEST_P(TransmittalWindowsTest, ExclusionAsksAndBlanksTheFirstRow)
{
    auto w = batchWindow();
    ui::ScriptedPrompt prompts;
    w->exclude(1);
    EXPECT_TRUE(prompts.texts().isEmpty()); // exclusion is off without the setting
    // Set after the window was built, yet the next exclude() must obey it. The window therefore
    // has to read the setting when it is called, not keep a copy from construction.
    shared::hospital().IsAllowDeleteTransmittal = true;
    // The answer is queued before the call because exclude() asks its question while it runs.
    prompts.answer(ui::Prompt::Answer::No);
    w->exclude(1);
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure you want to exclude this patient?"});
    EXPECT_EQ(w->grdTransmittalList.text(1, 6), "1");
    prompts.answer(ui::Prompt::Answer::Yes);
    w->exclude(1);
    // After Yes the row's claim number is blanked and the claim's tag in the database is cleared.
    // After No, above, the row kept its mark.
    EXPECT_EQ(w->grdTransmittalList.text(1, 1), "");
    EXPECT_EQ(conn().scalar("SELECT TagTransmittal FROM Medicare..tbMedPatient WHERE IDNum = '1001'").toInt(), 0);
}

TEST_P(TransmittalWindowsTest, AllocationGivesTickedClaimsTheTickedNumberAndRefusesWithoutOne)
{
    auto w = batchWindow();
    ui::ScriptedPrompt prompts;
    w->tickClaim(1);
    // Number 12 is already chosen in the batch list, but that does not count here: allocation
    // needs a number ticked with tickNumber(), so this update is refused with a message and writes
    // nothing.
    w->update();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains("no claim was changed"));
    EXPECT_TRUE(conn().scalar("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '2004B'").isNull());
    w->tickNumber(2);
    // The claim is not ticked again, so its tick must survive the refused update.
    w->update();
    EXPECT_EQ(text("SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = '2004B'"), "13");
    // A successful allocation makes 13 the chosen number and lists its claims again, now with
    // 2004B. That was the only claim without a number, so the window returns to the first tab and
    // disables the allocation tab.
    EXPECT_EQ(w->chosenNumber(), "13");
    EXPECT_EQ(column(w->grdTransmittalList, 1), (QStringList{"1003", "2004B"}));
    EXPECT_EQ(w->currentTab, 0);
    EXPECT_FALSE(w->allocationTabEnabled);
}

TEST_P(TransmittalWindowsTest, BatchGenerateRecordsEachClaimOnceAndPrintsTheChosenNumber)
{
    auto w = batchWindow();
    w->patientClassOption = 2; // O.P.
    w->generate();
    // The second run must add no transmittal records: the count stays at 2, one each for 1001 and
    // 1002. The letter and the log line do repeat, giving two of each.
    w->generate();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal").toInt(), 2);
    ASSERT_EQ(windows_.letters.size(), 2);
    const reports::ReportRequest &l = windows_.letters.first();
    EXPECT_EQ(l.TransmittalNum, "12");
    EXPECT_EQ(l.StartCount, "0"); // no out-patient among 1001 and 1002
    EXPECT_EQ(l.CaptionName, "");
    // The letter numbers patient classes differently from the window: option 2 here goes out as
    // "3".
    EXPECT_EQ(l.PatientType, "3");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Trans#: 12 - Generate Transmittal Report by Batch'").toInt(), 2);
}

// The picker over a fake screen.
class FakeScreen : public PickerHost {
public:
    void setAdmNum(const QString &id) override { adm = id; }
    // Works on the number last given to setAdmNum(), so that call has to come first. The outcome
    // is read afterwards through addForTransmittalAccepted(); 1002 is the one number refused.
    void AddForTransmittal() override
    {
        accepted = adm != "1002";
        if (accepted) {
            // The last row is kept blank for the next claim. With 1003 in row 1 and row 2 blank,
            // accepting 1001 fills row 2 and adds a blank row 3.
            grid.setText(grid.rows() - 1, 1, adm);
            grid.addRow();
        }
    }
    bool addForTransmittalAccepted() const override { return accepted; }
    int GetRow(const QString &id) override
    {
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.text(r, 1) == id)
                return r;
        // Row 0 is the heading row, so 0 can stand for "not found".
        return 0;
    }
    void RemoveItem(int row) override { grid.removeRow(row); }
    void RowNumber() override { grid.numberRows(); }
    void AddPatientToGrid(QString &id) override { staged << id; }
    const TransmittalGrid &Transmittal() const override { return grid; }
    QString adm;
    bool accepted = false;
    QStringList staged;
    TransmittalGrid grid;
};

TEST_P(TransmittalWindowsTest, PickerMarksClaimsThroughTheScreenAndStagesTheChosenOnClose)
{
    claim("1001");
    claim("1002");
    claim("1003");
    claim("1004");
    conn().execute("UPDATE Medicare..tbMedPatient SET MemberNumber = '' WHERE IDNum = '1004'");
    FakeScreen screen;
    screen.grid.layout("># |<Adm. # |<Patient Name |<Member Name", 2);
    screen.grid.setText(1, 1, "1003");
    screen.grid.addRow();
    PickerRequest r;
    r.MemberType = "1";
    frmForTransmittal picker(r, screen);
    // Four claims plus the heading give 5. The table widget does not count the heading as a row,
    // so rowOf() reads item i - 1 for picker row i.
    ASSERT_EQ(picker.rows(), 5);
    auto rowOf = [&](const QString &id) {
        for (int i = 1; i < picker.rows(); ++i)
            if (picker.grdForTransmittal->item(i - 1, 1)->text() == id)
                return i;
        return 0;
    };
    // State "2" means the claim is already on the screen's list, "1" that it was chosen in this
    // picker, and "0" that it is not chosen.
    EXPECT_EQ(picker.state(rowOf("1003")), "2");
    ui::ScriptedPrompt prompts;
    picker.clickRow(rowOf("1001"));
    EXPECT_EQ(picker.state(rowOf("1001")), "1");
    picker.clickRow(rowOf("1002")); // refused by the screen
    EXPECT_EQ(picker.state(rowOf("1002")), "0");
    picker.clickRow(rowOf("1004")); // no member number: cannot be chosen
    // The screen still holds the number from the previous click, which shows that the picker
    // turned 1004 down without asking the screen.
    EXPECT_EQ(screen.adm, "1002");
    picker.clickRow(rowOf("1003"));
    EXPECT_EQ(prompts.texts(), QStringList{"Patient already selected!"});
    picker.clickRow(rowOf("1001")); // chosen again: taken off the screen's list
    EXPECT_EQ(picker.state(rowOf("1001")), "0");
    EXPECT_EQ(screen.GetRow("1001"), 0);
    picker.clickRow(rowOf("1001"));
    // Closing stages what was chosen here and still is: 1001, once, although it was accepted
    // twice. 1003 was on the screen's list before the picker opened.
    picker.closePicker();
    EXPECT_EQ(screen.staged, QStringList{"1001"});
}

// The picker opens on today's period, says what its list shows (every claim of the type ready,
// whatever its discharge; after a period, those discharged in it) and, empty, where a claim comes
// from.
TEST_P(TransmittalWindowsTest, PickerSaysWhatItListsAndWhereAClaimComesFrom)
{
    FakeScreen screen;
    screen.grid.layout("># |<Adm. # |<Patient Name |<Member Name", 2);
    PickerRequest r;
    r.MemberType = "1";
    {
        // This picker is built before any claim exists, to get the empty note. The claim seeded
        // after the block is seen by a second picker.
        frmForTransmittal empty(r, screen);
        EXPECT_EQ(empty.dtpStartDate->date(), conn().serverToday());
        EXPECT_EQ(empty.dtpEndDate->date(), conn().serverToday());
        EXPECT_TRUE(empty.lblListNote->text().startsWith("No claim is listed: a claim comes here once its computation is saved (Automatic Computation), "
                                                         "until it is transmitted."))
            << empty.lblListNote->text().toStdString();
    }
    claim("1001");
    frmForTransmittal picker(r, screen);
    const QString note = picker.lblListNote->text();
    EXPECT_TRUE(note.startsWith("Listed: the claims of membership type ")) << note.toStdString();
    EXPECT_TRUE(note.contains("that are computed and not yet transmitted")) << note.toStdString();
    EXPECT_TRUE(note.endsWith("Change From or to to list only those discharged in that period.")) << note.toStdString();
    // A period: the note names it.
    picker.dtpStartDate->setDate(QDate(2015, 1, 1));
    picker.dtpEndDate->setDate(QDate(2015, 1, 31));
    ASSERT_TRUE(picker.periodChanged(true));
    EXPECT_TRUE(picker.lblListNote->text().contains("discharged from 01/01/2015 to 01/31/2015")) << picker.lblListNote->text().toStdString();
}

TEST_P(TransmittalWindowsTest, NumberEntryKeepsTheTrimmedTextOrNothing)
{
    frmTransmittalNumEntry a;
    a.txtTransmittalNum->setText("  T-9  ");
    QTest::keyClick(a.txtTransmittalNum, Qt::Key_Return);
    EXPECT_EQ(a.TransmittalNum(), "T-9");
    frmTransmittalNumEntry b;
    b.txtTransmittalNum->setText("T-10");
    // Rejecting the dialog drops the typed text, so the caller gets an empty number and not
    // "T-10".
    b.reject();
    EXPECT_EQ(b.TransmittalNum(), "");
}

TEST_P(TransmittalWindowsTest, TbDotsAddsOnlyTbDotsClaimsAndGeneratesTheLetter)
{
    claim("1101");
    claim("1102");
    transmitted("1103", QDate(2015, 1, 2), "4");
    conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum IN ('1101', '1103')");
    TransmittalTBDots w(conn(), *claims_, windows_);
    w.employeeCode = "E01";
    w.open();
    w.transDate = QDate(2015, 1, 15);
    ui::ScriptedPrompt prompts;
    // 1102 is not marked TB-DOTS, 1103 is marked but already transmitted, and 9999 was not seeded.
    // An unknown number gets the same message as a claim that is not TB-DOTS.
    for (const char *id : {"1102", "1103", "9999"}) {
        w.txtAdmNum = QLatin1String(id);
        w.add();
    }
    EXPECT_EQ(prompts.texts(), (QStringList{"Record does not belong to TBDots Patient! ", "Patients already transmitted.! 01/02/2015",
                                            "Record does not belong to TBDots Patient! "}));
    w.txtAdmNum = "1101";
    w.add();
    // 1101 lands in the first data row, so the three refused numbers left no rows behind.
    EXPECT_EQ(w.grid.text(1, 1), "1101");
    w.generate();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal WHERE IDNum = '1101'").toInt(), 1);
    EXPECT_EQ(conn().scalar("SELECT TransBatch FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toInt(), 1);
    ASSERT_EQ(windows_.letters.size(), 1);
    EXPECT_EQ(windows_.letters.first().WhatReport, 13);
    EXPECT_EQ(windows_.letters.first().Title, "Transmittal Letter");
    EXPECT_EQ(windows_.letters.first().Signatory, "MARIA SANTOS");
}

TEST_P(TransmittalWindowsTest, TheListWindowPrintsALetterAndRecordsNothing)
{
    frmTransmittalList w(nullptr, &windows_);
    // The padding is deliberate test input: the type must still be taken as 2 and lead to the GSIS
    // letter, report 3.
    w.MedType = " 2 ";
    w.TransDate = "01/15/2015";
    w.print();
    EXPECT_TRUE(windows_.letters.isEmpty()); // an empty grid prints nothing
    // One row is enough to print, even with no cell filled in.
    w.grdTransmittal->setRowCount(1);
    w.print();
    ASSERT_EQ(windows_.letters.size(), 1);
    const reports::ReportRequest &l = windows_.letters.first();
    EXPECT_EQ(l.WhatReport, 3);
    EXPECT_EQ(l.StartCount, "0");
    EXPECT_EQ(l.Title, "Transmittal Letter (GSIS Members)");
    EXPECT_EQ(l.DateSigned, "01/15/2015");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedTransmittal").toInt(), 0);
}

// Parameterized tests run only once they are instantiated, so the TEST_P cases above depend on
// this line.
INSTANTIATE_DB_TEST(TransmittalWindowsTest);

} // namespace
