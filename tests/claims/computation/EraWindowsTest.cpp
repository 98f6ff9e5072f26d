// Each era's computation windows driven as a clerk drives them: keys typed into the doctors grid,
// Enter, clicks on other cells, the window activated again after a dialog, Save; and the controls
// each era's window shows.
#include "ComputationFixture.h"
#include "claims/computation/ComputationStore.h"
#include "claims/computation/fees/DoctorsFeeFrame.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/doctors/DoctorLookup.h"
#include "platform/db/DoctorFee.h"
#include "platform/report/Report.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/PickerDialog.h"
#include "platform/suite/Suite.h"
#include "platform/suite/UserAccount.h"
#include "platform/ui/EntryGrid.h"
#include "reports/viewer/ReportLoad.h"
#include "reports/viewer/ViewerServices.h"
#include "support/PrintedFigures.h"
#include "support/ProgramReportFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using claims::computation::fees::ColActual;
using claims::computation::fees::ColCode;
using claims::computation::fees::ColName;
using claims::computation::fees::ColPhilHealth;

// The fixture's claims with two doctors on each: DR1 a surgeon (Actual 10,000.00, PhilHealth
// 850.00) and DR2 a physician without an Actual fee (PhilHealth 850.00); the clerk may type the
// Actual fee; the relative unit value is worth 1,000.00 a unit.
class EraWindowsTest : public ComputationLogicTest {
protected:
    void SetUp() override
    {
        ComputationLogicTest::SetUp();
        auto &c = conn();
        c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('DR1', 'CRUZ', 'ANA'), ('DR2', 'REYES', 'JOSE')");
        c.execute("UPDATE Medicare..tbMedHospital SET PCF = 1000");
        c.execute("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, XrayLabOthersCeiling, OperatingRoom) VALUES "
                  "(1, 'A', 300, 900, 1500, 700)");
        settings.isAllowUpdateDoctorPF = true;
        settings.PCF = 1000.00_php;
        applySettings();
        claims::doctors::setDoctorLookup(&lookup);
    }
    void TearDown() override
    {
        claims::doctors::setDoctorLookup(nullptr);
        if (programSearch_) {
            suite::PickerDialog::setAutoResponder({});
            suite::resetLibraries();
        }
        ComputationLogicTest::TearDown();
    }
    // The program's doctor search over the fixture's database for the rest of the test; the save
    // writes each line's case-rate split too.
    void useProgramDoctorSearch()
    {
        settings.isallowSplitCaserate = true;
        applySettings();
        claims::doctors::setDoctorLookup(nullptr);
        suite::libraries().useConnection(&conn());
        programSearch_ = true;
    }
    // The claim's fee lines as the computation's save writes them: DR1 and DR2, and any more.
    void feeLines(const QString &claim, const QVector<db::calls::SaveDoctorPF> &more = {})
    {
        writeFeeLines(claim, QVector<db::calls::SaveDoctorPF>{{claim, "DR1", 850.00_php, "E0", "S", 10000.00_php}, {claim, "DR2", 850.00_php, "E0", "P", Money()}}
                                 + more);
    }
    void writeFeeLines(const QString &claim, const QVector<db::calls::SaveDoctorPF> &lines)
    {
        // the claim's fee lines anew in both homes (claim form 2 follows the computation's saves)
        conn().execute("DELETE FROM Medicare..tbMedActualDoctor WHERE IDNum = ?", {claim});
        conn().execute("DELETE FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim});
        for (db::calls::SaveDoctorPF line : lines) {
            line.idNum = claim;
            conn().call("Medic_SaveDoctorPF", line.toArgs());
            conn().call("Medic_SaveActualDoctorPF", db::calls::SaveActualDoctorPF{claim, line.doctorId, line.actual, line.userId}.toArgs());
        }
    }
    // The doctors grid's rows with a code, and the claim's stored fee lines (with their case-rate
    // split rows), as "code actual PhilHealth".
    static QStringList shownLines(ui::EntryGrid *g)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->TextMatrix(r, ColCode).isEmpty())
                out << QStringLiteral("%1 %2 %3").arg(g->TextMatrix(r, ColCode), Money::readOrZero(g->TextMatrix(r, ColActual)).text(),
                                                      Money::readOrZero(g->TextMatrix(r, ColPhilHealth)).text());
        return out;
    }
    QStringList storedLines(const QString &claim, const char *table = "Medicare..tbMedActualDoctor")
    {
        QStringList out;
        const db::Recordset rs = conn().open(QStringLiteral("SELECT DoctorID, ActualPF, MedicarePF FROM %1 WHERE IDNum = ? ORDER BY DoctorID").arg(QLatin1String(table)), {claim});
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << QStringLiteral("%1 %2 %3").arg(rs.valueAt(r, 0).toString(), Money::fromVariant(rs.valueAt(r, 1)).text(), Money::fromVariant(rs.valueAt(r, 2)).text());
        return out;
    }
    std::unique_ptr<ComputationWindow> show(const EraWindow &w)
    {
        auto win = std::make_unique<ComputationWindow>(computationProfile(w.era, w.kind), site);
        win->setIdNum(claimOf(w));
        win->load();
        win->show();
        QApplication::setActiveWindow(win.get());
        return win;
    }
    static int rowOf(ui::EntryGrid *g, const char *code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, ColCode) == QLatin1String(code))
                return r;
        return -1;
    }
    static void click(ui::EntryGrid *g, int row, int col)
    {
        const QRect cell = g->visualRect(g->model()->index(g->modelRow(row), col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The clerk types over a row's code, key by key, and stays in the cell (an empty text: he
    // types a key and erases it).
    static void typeOver(ui::EntryGrid *g, int row, const QString &text)
    {
        click(g, row, ColCode);
        QTest::keyClicks(g, text.isEmpty() ? QStringLiteral("D") : text.left(1));
        if (text.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        else
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }
    // The clerk clicks a cell, types the text key by key and presses Enter.
    static void type(ui::EntryGrid *g, int row, int col, const QString &text)
    {
        click(g, row, col);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    Money stored(const QString &claim, const char *doctor, const char *column)
    {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = ?").arg(QLatin1String(column)),
                                                {claim, QString::fromLatin1(doctor)}));
    }
    claims::doctors::MasterDoctorLookup lookup{nullptr};
    bool programSearch_ = false;
};

// Fees the clerk typed survive a visit to the Code cell and back out of it; a code typed again
// and entered fills the row once, and moving on keeps the Enter key's zero-actual rule (the older
// in-patient grids: a doctor without an Actual fee takes the PhilHealth fee). Save stores what
// the grid shows.
TEST_P(EraWindowsTest, LeavingTheCodeCellKeepsTheRow)
{
    struct Case {
        EraWindow w;
        bool zeroActualRule;
    } cases[] = {{kPre, true}, {kPreOP, false}, {k2009, true}, {k2009OP, false}, {kACR, false}, {kACROP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        const QString claim = claimOf(c.w);
        feeLines(claim);
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(g, "DR1"), physician = rowOf(g, "DR2");
        ASSERT_GT(surgeon, 0);
        ASSERT_GT(physician, 0);
        // The clerk lowers the surgeon's fees: the Actual fee, and the PhilHealth fee where the
        // grid takes it (not the case-share grid, where it is the sum of the shares).
        type(g, surgeon, ColActual, QStringLiteral("8000"));
        const bool typesPhilHealth = !g->isColumnLocked(ColPhilHealth);
        if (typesPhilHealth)
            type(g, surgeon, ColPhilHealth, QStringLiteral("5000"));
        const QString philHealth = g->TextMatrix(surgeon, ColPhilHealth);
        click(g, surgeon, ColCode);
        click(g, physician, ColName);
        EXPECT_EQ(g->TextMatrix(surgeon, ColActual), QStringLiteral("8000.00"));
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), typesPhilHealth ? QStringLiteral("5000.00") : philHealth);
        // The physician's code typed over itself and entered, then a click elsewhere.
        type(g, physician, ColCode, QStringLiteral("DR2"));
        click(g, surgeon, ColName);
        EXPECT_EQ(g->TextMatrix(physician, ColActual), c.zeroActualRule ? QStringLiteral("850.00") : QStringLiteral("0.00"));
        const Money surgeonPhilHealth = Money::readOrZero(g->TextMatrix(surgeon, ColPhilHealth));
        ASSERT_TRUE(win->cmdSave->isEnabled());
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the doctors' fees alike
        win->cmdSave->click();
        EXPECT_EQ(stored(claim, "DR1", "ActualPF"), 8000.00_php);
        EXPECT_EQ(stored(claim, "DR1", "MedicarePF"), surgeonPhilHealth);
        // The Actual fee the older in-patient grids fill from the PhilHealth fee is none the clerk
        // entered: stored as none, which every form reads as the PhilHealth fee.
        EXPECT_EQ(stored(claim, "DR2", "ActualPF"), 0.00_php);
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT DoctorActualPF(ActualPF, MedicarePF, 0) FROM Medicare..tbMedActualDoctor WHERE IDNum = ? AND DoctorID = 'DR2'",
                                                   {claim})),
                  stored(claim, "DR2", "MedicarePF"));
    }
}

// A doctor's row emptied (its code erased, Enter) and given the same doctor again (the
// code typed, then a click on another cell) is looked up again: the doctor's name and fees fill
// the row (the PhilHealth fee of the case-share grid is its emptied shares' sum), and Save stores
// them.
TEST_P(EraWindowsTest, AnEmptiedRowGivenTheSameDoctorIsFilledAgain)
{
    struct Case {
        EraWindow w;
        const char *philHealth;
    } cases[] = {{kPre, "850.00"}, {kPreOP, "850.00"}, {k2009, "850.00"}, {k2009OP, "850.00"}, {kACR, "0.00"}, {kACROP, "0.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        const QString claim = claimOf(c.w);
        feeLines(claim);
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(g, "DR1");
        ASSERT_GT(surgeon, 0);
        // The clerk types over the code, erases it and presses Enter (F2 is the window's Save).
        click(g, surgeon, ColCode);
        QTest::keyClicks(g, QStringLiteral("D"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(g->TextMatrix(surgeon, ColName), QString()) << "the row emptied";
        ASSERT_EQ(g->TextMatrix(surgeon, ColActual), QString());
        click(g, surgeon, ColCode);
        QTest::keyClicks(g, QStringLiteral("D"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R1"));
        click(g, surgeon, ColPhilHealth);
        EXPECT_EQ(g->TextMatrix(surgeon, ColCode), QStringLiteral("DR1"));
        EXPECT_FALSE(g->TextMatrix(surgeon, ColName).isEmpty()) << "the doctor looked up again";
        EXPECT_EQ(g->TextMatrix(surgeon, ColActual), QStringLiteral("10000.00"));
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), QString::fromLatin1(c.philHealth));
        ASSERT_TRUE(win->cmdSave->isEnabled());
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the doctors' fees alike
        win->cmdSave->click();
        EXPECT_EQ(stored(claim, "DR1", "ActualPF"), 10000.00_php);
        EXPECT_EQ(stored(claim, "DR1", "MedicarePF"), Money::readOrZero(QString::fromLatin1(c.philHealth)));
    }
}

// A doctor's row keeps only a doctor who exists, in every era's window. Over three doctors'
// rows the clerk types a code no doctor has (the doctor list it opens closed with Cancel), a
// second one (the list closed with Escape), and erases the third code, leaving each cell by a
// click on another row, by Tab or by Enter: the first two rows keep their own doctor, the clerk
// told so; the erased one is emptied. Save then stores a line for each doctor the grid shows,
// none for a code no doctor has. A Save clicked while such a code or an erased row stands
// refuses and stores nothing.
TEST_P(EraWindowsTest, ADoctorRowKeepsOnlyADoctorWhoExists)
{
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('DR3', 'LACSON', 'ROSA')");
    // The program's doctor list, closed by Cancel or by Escape.
    useProgramDoctorSearch();
    bool escape = false;
    QStringList searched;
    suite::PickerDialog::setAutoResponder([&](suite::PickerDialog &p) {
        searched << p.searchBox()->text();
        if (escape)
            QTest::keyClick(&p, Qt::Key_Escape);
        else
            p.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    enum class Leave { Click, Tab, Enter };
    const QVector<db::calls::SaveDoctorPF> lacson{{QString(), "DR3", 720.00_php, "E0", "A", 4500.00_php}};
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        const QString claim = claimOf(w);
        for (const Leave leave : {Leave::Click, Leave::Tab, Leave::Enter}) {
            SCOPED_TRACE(std::string(w.name) + (leave == Leave::Click ? ", left by a click" : leave == Leave::Tab ? ", left by Tab" : ", left by Enter"));
            feeLines(claim, lacson);
            conn().execute("DELETE FROM Medicare..tbMedActualDoctor_Package");
            ScriptedPrompt prompt;
            searched.clear();
            auto win = show(w);
            ui::EntryGrid *g = win->fraDoctors->geDoctor;
            const int cruz = rowOf(g, "DR1"), reyes = rowOf(g, "DR2"), lacsonRow = rowOf(g, "DR3");
            ASSERT_TRUE(cruz > 0 && reyes > 0 && lacsonRow > 0);
            const auto leaveCell = [&](int row) {
                if (leave == Leave::Click)
                    click(g, row == cruz ? reyes : cruz, ColPhilHealth);
                else
                    QTest::keyClick(QApplication::focusWidget(), leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
            };
            escape = false;
            typeOver(g, cruz, QStringLiteral("DR9"));
            leaveCell(cruz);
            escape = true;
            typeOver(g, reyes, QStringLiteral("DR0022"));
            leaveCell(reyes);
            typeOver(g, lacsonRow, QString());
            leaveCell(lacsonRow);

            EXPECT_EQ(searched, QStringList({"DR9", "DR0022"})) << "the doctor list opens on each code no doctor has";
            EXPECT_TRUE(prompt.texts().contains(QStringLiteral("No doctor has the code \"DR9\". The row keeps Dr. CRUZ, ANA."))) << prompt.texts().join('|').toStdString();
            EXPECT_TRUE(prompt.texts().contains(QStringLiteral("No doctor has the code \"DR0022\". The row keeps Dr. REYES, JOSE.")));
            EXPECT_EQ(g->TextMatrix(cruz, ColCode), QStringLiteral("DR1"));
            EXPECT_EQ(g->TextMatrix(cruz, ColName), QStringLiteral("CRUZ, ANA"));
            EXPECT_EQ(g->TextMatrix(cruz, ColActual), QStringLiteral("10000.00"));
            EXPECT_EQ(g->TextMatrix(reyes, ColCode), QStringLiteral("DR2"));
            EXPECT_EQ(g->TextMatrix(lacsonRow, ColCode), QString());
            EXPECT_EQ(g->TextMatrix(lacsonRow, ColName), QString());
            for (int c = ColActual; c < g->Cols(); ++c)
                EXPECT_TRUE(Money::readOrZero(g->TextMatrix(lacsonRow, c)).isZero()) << "the erased doctor's column " << c;
            const QStringList shown = shownLines(g);
            EXPECT_EQ(shown.size(), 2);
            prompt.clear();
            ASSERT_TRUE(win->cmdSave->isEnabled());
            prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the doctors' fees alike
            win->cmdSave->click();
            EXPECT_TRUE(win->SavedEntry()) << prompt.texts().join('|').toStdString();
            EXPECT_EQ(storedLines(claim), shown);
            EXPECT_EQ(storedLines(claim, "Medicare..tbMedActualDoctor_Package"), shown);
        }

        // Save clicked while the grid shows fees without a code, then a code no doctor has.
        SCOPED_TRACE(std::string(w.name) + ", Save clicked in the cell");
        feeLines(claim, lacson);
        const QStringList before = storedLines(claim);
        ScriptedPrompt prompt;
        auto win = show(w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int cruz = rowOf(g, "DR1"), lacsonRow = rowOf(g, "DR3");
        typeOver(g, lacsonRow, QString());
        QTest::mouseClick(win->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts().value(0), QStringLiteral("Row %1 of the doctors shows fees without a doctor's code. Enter the doctor's code or empty the row.").arg(lacsonRow));
        typeOver(g, cruz, QStringLiteral("DR9"));
        prompt.clear();
        QTest::mouseClick(win->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts().value(0), QStringLiteral("No doctor has the code \"DR9\" (row %1 of the doctors). Enter the doctor's code or empty the row.").arg(cruz));
        EXPECT_FALSE(win->SavedEntry());
        EXPECT_EQ(storedLines(claim), before) << "nothing stored";
    }
}

// The doctor lines a claim carries stand as stored, in every era's window: a line whose doctor
// left the doctors' file since (DR7) and one stored with its code in other letters than the file
// spells it (dr2 against DR2, which the doctor search finds) are saved back with their codes, unedited
// and with another row's fee typed; a code typed over a row in other letters (dr1, Save clicked
// in the cell) names the row's doctor and is stored as the file spells it; a code typed that no
// doctor has is still refused, and nothing is stored.
TEST_P(EraWindowsTest, LoadedDoctorLinesKeepTheirCodes)
{
    conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('DR7', 'SANTOS', 'LINA')");
    useProgramDoctorSearch();
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        SCOPED_TRACE(w.name);
        const QString claim = claimOf(w);
        writeFeeLines(claim, {{claim, "DR1", 850.00_php, "E0", "S", 10000.00_php}, {claim, "dr2", 850.00_php, "E0", "P", Money()},
                              {claim, "DR7", 720.00_php, "E0", "A", 4500.00_php}});
        conn().execute("DELETE FROM Medicare..tbMedActualDoctor_Package");
        conn().execute("DELETE FROM Build_File..tbCoDoctor WHERE DoctorID = 'DR7'");
        const QStringList loaded = storedLines(claim);
        ASSERT_EQ(loaded.size(), 3);
        const auto save = [&](ComputationWindow &win, ScriptedPrompt &prompt) {
            EXPECT_TRUE(win.cmdSave->isEnabled());
            prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the doctors' fees alike
            QTest::mouseClick(win.cmdSave, Qt::LeftButton);
            EXPECT_TRUE(win.SavedEntry()) << prompt.texts().join('|').toStdString();
        };
        {
            ScriptedPrompt prompt;
            auto win = show(w);
            EXPECT_EQ(shownLines(win->fraDoctors->geDoctor).size(), 3);
            save(*win, prompt);
            EXPECT_EQ(storedLines(claim), loaded) << "saved unedited";
            EXPECT_EQ(storedLines(claim, "Medicare..tbMedActualDoctor_Package"), loaded);
        }
        {
            ScriptedPrompt prompt;
            auto win = show(w);
            ui::EntryGrid *g = win->fraDoctors->geDoctor;
            type(g, rowOf(g, "DR1"), ColActual, QStringLiteral("9000"));
            QStringList shown = shownLines(g);
            save(*win, prompt);
            QStringList stored = storedLines(claim);
            shown.sort();
            stored.sort();
            EXPECT_EQ(stored, shown) << "another row's fee typed";
            EXPECT_EQ(stored.filter(QRegularExpression(QStringLiteral("^(dr2|DR7) "))).size(), 2) << stored.join('|').toStdString();
        }
        {
            ScriptedPrompt prompt;
            auto win = show(w);
            ui::EntryGrid *g = win->fraDoctors->geDoctor;
            const QStringList before = storedLines(claim);
            const int row = rowOf(g, "DR1");
            typeOver(g, row, QStringLiteral("dr1"));
            save(*win, prompt);
            EXPECT_EQ(g->TextMatrix(row, ColCode), QStringLiteral("DR1"));
            EXPECT_EQ(storedLines(claim), before) << "dr1 typed is DR1";
        }
        {
            ScriptedPrompt prompt;
            auto win = show(w);
            ui::EntryGrid *g = win->fraDoctors->geDoctor;
            const QStringList before = storedLines(claim);
            const int row = rowOf(g, "DR7");
            typeOver(g, row, QStringLiteral("DR9"));
            QTest::mouseClick(win->cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompt.texts().value(0), QStringLiteral("No doctor has the code \"DR9\" (row %1 of the doctors). Enter the doctor's code or empty the row.").arg(row));
            EXPECT_FALSE(win->SavedEntry());
            EXPECT_EQ(storedLines(claim), before) << "nothing stored";
        }
    }
}

// The tentative Part 3 and 4 of the older windows prints what the window shows: a claim saved
// under case A, reopened and a drugs amount and a doctor's PhilHealth fee typed (not saved
// again), prints the PhilHealth amounts and the doctors' fees as the grids show them, line by
// line and in total, not claim form 2's doctors; another clerk's work rows of the claim are not
// his.
TEST_P(EraWindowsTest, TentativePart34PrintsTheWindowsFigures)
{
    auto &c = conn();
    // The clerk E1, signed in, with his allowed amounts of both claims.
    auto user = std::make_unique<suite::UserAccount>(&c);
    suite::UserInfo info;
    info.EmployeeID = QStringLiteral("E1");
    user->signInAs(info);
    suite::setActiveUser(std::move(user));
    struct SignOut {
        ~SignOut() { suite::setActiveUser(nullptr); }
    } signOut;
    workRows("1001", {{"1", 1000.00_php}, {"2", 2000.00_php}, {"3", 3000.00_php}, {"4", 4000.00_php}});
    workRows("2001B", {{"2", 6000.00_php}, {"3", 3000.00_php}, {"4", 1000.00_php}});
    const testing_support::ProgramReportFolder folder;
    // The report file's lines of the PhilHealth column: the four categories, then the total.
    QFile file(folder.filePath(QStringLiteral("REPORTS/PartialPart3And4.rpt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVector<int> philHealthLines;
    for (const char *field : {"{Actual.MedRoomBoard}", "{Actual.MedDrug}", "{Actual.MedOthers}", "{Actual.MedOR}", "{Actual.MedRoomBoard + "})
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QLatin1String(field)))
                philHealthLines << i + 1;
    ASSERT_EQ(philHealthLines.size(), 5);

    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP}) {
        SCOPED_TRACE(w.name);
        const QString claim = claimOf(w);
        c.execute("DELETE FROM Medicare..tbMedActual");
        feeLines(claim);
        // Claim form 2's doctors, entered with other fees.
        {
            suite::ClaimLibrary form2(&c);
            form2.Open(claim);
            form2.Doctors.Surgeons.Add(1, "DR1", "CRUZ, ANA", "APPENDECTOMY", QDateTime(QDate(2024, 3, 2), QTime(9, 0)), 8000.00_php, 2400.00_php, 5600.00_php,
                                       QString(), QString());
            form2.Save();
        }
        ScriptedPrompt prompt;
        prompt.answer(Prompt::Answer::Yes);
        {
            auto win = show(w);
            win->optOrdinary->click();
            ASSERT_TRUE(win->cmdSave->isEnabled());
            win->cmdSave->click();
            ASSERT_TRUE(win->SavedEntry()) << prompt.texts().join(QLatin1Char('|')).toStdString();
        }
        // Another clerk's work row of the claim, under case A.
        ComputationLogic other(computationProfile(w.era, w.kind), c, QStringLiteral("OTHER"), site);
        other.open(claim);
        other.FillDumpActual();
        ComputationStore(c).insertDumpDoctors(claim, QStringLiteral("OTHER"), {{"DR2", "REYES, JOSE", 7000.00_php, 7000.00_php, {}, {}, "P"}});

        auto win = show(w);
        // The clerk types the drugs' PhilHealth amount, below their ceilings, and moves on.
        const int drugs = win->logic().profile().rowOf(Category::Drugs) + 1;
        type(win->geCompute, drugs, 2, QStringLiteral("500"));
        win->cmbType->setFocus();
        ASSERT_EQ(win->geCompute->TextMatrix(drugs, 2), QStringLiteral("500.00"));
        // and the surgeon's PhilHealth fee
        ui::EntryGrid *doctors = win->fraDoctors->geDoctor;
        type(doctors, rowOf(doctors, "DR1"), ColPhilHealth, QStringLiteral("640"));
        // (the window's actual fees as every form reads them: DR2's, which nobody entered, is his
        // PhilHealth fee, and his patient's share 0.00)
        QVector<double> actualFees, philHealthFees, patientFees;
        Money fees;
        for (int r = 1; r < doctors->Rows(); ++r)
            if (!doctors->TextMatrix(r, ColCode).isEmpty()) {
                const shared::DoctorFee fee = shared::computedDoctorFee(Money::readOrZero(doctors->TextMatrix(r, ColActual)),
                                                                        Money::readOrZero(doctors->TextMatrix(r, ColPhilHealth)));
                actualFees << fee.actual.centavos() / 100.0;
                philHealthFees << fee.philHealth.centavos() / 100.0;
                patientFees << fee.patient.centavos() / 100.0;
                fees += fee.philHealth;
            }
        ASSERT_TRUE(patientFees.contains(0.0));
        ASSERT_TRUE(philHealthFees.contains(640.0));
        QVector<Money> shown(4);
        for (int r = 0; r < win->logic().categoryCount(); ++r)
            shown[int(win->logic().rows()[r].category)] = Money::readOrZero(win->geCompute->TextMatrix(r + 1, 2));
        const Money total = Money::readOrZero(win->geCompute->TextMatrix(win->logic().categoryCount() + 1, 2));
        ASSERT_NE(total, Money::fromVariant(c.scalar("SELECT MedRoomBoard + MedDrug + MedOthers + MedOR FROM Medicare..tbMedActual WHERE IDNum = ?", {claim})))
            << "the window's figures differ from the saved ones";
        QVector<reports::ReportRequest> printed;
        win->setReportShower([&](const reports::ReportRequest &r) { printed << r; });
        ASSERT_TRUE(win->cmdTentative->isVisible());
        win->cmdTentative->click();
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed[0].WhatReport, 44);
        reports::LoadedReport page = reports::openRequestedReport(printed[0], c);
        ASSERT_TRUE(page.report);
        reports::pointTablesAtDatabase(page);
        QVector<Money> figures;
        for (int line : philHealthLines)
            for (const auto &ops : page.report->document().pages)
                for (const report::DrawOp &op : ops)
                    if (op.kind == report::DrawOp::Kind::Text && op.source.endsWith(QStringLiteral(" line %1").arg(line)))
                        figures << Money::readOrZero(op.text);
        ASSERT_EQ(figures.size(), 5);
        EXPECT_EQ(figures.mid(0, 4), shown);
        EXPECT_EQ(figures[4], total);
        // the footer's PhilHealth total is the window's too
        QStringList footers;
        for (const auto &ops : page.report->document().pages)
            for (const report::DrawOp &op : ops)
                if (op.kind == report::DrawOp::Kind::Text && op.text.startsWith(QLatin1String("PhilHealth ")) && op.text.contains(QLatin1String(" / fees")))
                    footers << op.text;
        ASSERT_EQ(footers.size(), 1);
        EXPECT_TRUE(footers[0].startsWith(QStringLiteral("PhilHealth %1 /").arg(total.display()))) << footers[0].toStdString();
        // the doctors' lines and their fees' total are the window's
        const report::Document &doc = page.report->document();
        EXPECT_EQ(testing_support::printedAmounts(doc, QStringLiteral("Actual fee"), report::SectionKind::Detail), actualFees);
        EXPECT_EQ(testing_support::printedAmounts(doc, QStringLiteral("PhilHealth"), report::SectionKind::Detail), philHealthFees);
        EXPECT_EQ(testing_support::printedAmounts(doc, QStringLiteral("Patient"), report::SectionKind::Detail), patientFees);
        EXPECT_FALSE(testing_support::printedRow(doc, QStringLiteral("CRUZ, ANA")).isEmpty());
        EXPECT_TRUE(footers[0].endsWith(QStringLiteral("/ fees %1").arg(fees.display()))) << footers[0].toStdString();
        win->hide();
    }
}

// A click on a doctor's code shows his specialization code in the box: named as such in every
// window but the oldest out-patient one, which shows the code alone; a doctor without one is
// told to the clerk.
TEST_P(EraWindowsTest, SpecializationBoxOfEachEra)
{
    conn().execute("UPDATE Build_File..tbCoDoctor SET PMCC = '110004528' WHERE DoctorID = 'DR1'");
    const QString named = QStringLiteral("Specialization Code: 110004528");
    struct Case {
        EraWindow w;
        QString shown;
    } cases[] = {{kPre, named}, {kPreOP, QStringLiteral("110004528")}, {k2009, named}, {k2009OP, named}, {kACR, named}, {kACROP, named}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        feeLines(claimOf(c.w));
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        click(g, rowOf(g, "DR1"), ColCode);
        EXPECT_TRUE(win->fraDoctors->fraDocSpec->isVisible());
        EXPECT_EQ(win->fraDoctors->lblDocSpec->text(), c.shown);
        click(g, rowOf(g, "DR2"), ColCode);
        EXPECT_EQ(win->fraDoctors->lblDocSpec->text(), QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
    }
}

// The window activated again (a dialog or message closed over it) reloads the claim's recorded
// RVS only while the labels still show it: another workstation's newer record comes in (where the
// era reloads at that activation), an RVS the clerk picked and has not saved stays, in every era;
// the pick's labels are written as the reload writes them; no activation shares the fees again
// over a fee the clerk typed. Save stores what the window shows.
TEST_P(EraWindowsTest, ActivationKeepsThePickAndTypedFees)
{
    struct Case {
        EraWindow w;
        bool reloadsLater; // a later activation reloads too, not the first alone
        bool typesFees;    // the grid takes a typed PhilHealth fee
    } cases[] = {{kPre, true, true}, {kPreOP, true, true}, {k2009, false, true}, {k2009OP, false, true}, {kACR, true, false}, {kACROP, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w.name);
        const QString claim = claimOf(c.w);
        feeLines(claim);
        conn().execute("DELETE FROM Medicare..tbMedActual");
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, CaseType, MedDrug, RUV, RVS) VALUES (?, 'O', 100, 20, '47562')", {claim});
        ScriptedPrompt prompt;
        auto win = show(c.w);
        ui::EntryGrid *g = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(g, "DR1");
        win->Form_Activate();
        const QString recordedRVS = win->lblRVS->text(), recordedRUV = win->lblRUV->text();
        ASSERT_EQ(recordedRVS.trimmed(), QStringLiteral("47562"));
        const QString philHealth = g->TextMatrix(surgeon, ColPhilHealth);
        // Another workstation records another RVS: a later activation brings it in while the
        // labels show the recorded one.
        conn().execute("UPDATE Medicare..tbMedActual SET RVS = '47600', RUV = 25 WHERE IDNum = ?", {claim});
        // What an activation reloads is this test's; the refusal of a save over that change is
        // the stale-save tables': the window notes the claim as stored now.
        win->logic().openedClaim().open(conn(), claim);
        win->Form_Activate();
        EXPECT_EQ(win->lblRVS->text().trimmed(), c.reloadsLater ? QStringLiteral("47600") : QStringLiteral("47562"));
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), philHealth) << "an activation shares no fee";
        // The clerk's pick (20 units of 1,000.00), written as the reload writes its labels.
        win->pickRVS = [] { return std::make_optional(std::make_pair(QStringLiteral("44950"), 20.0)); };
        win->cmdRUV->click();
        EXPECT_EQ(win->lblRVS->text(), QString(recordedRVS).replace(QStringLiteral("47562"), QStringLiteral("44950")));
        EXPECT_EQ(win->lblRUV->text(), recordedRUV);
        if (c.typesFees) {
            EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), QStringLiteral("10000.00"));
            type(g, surgeon, ColPhilHealth, QStringLiteral("8000"));
        }
        const QString fee = g->TextMatrix(surgeon, ColPhilHealth);
        win->Form_Activate();
        EXPECT_EQ(win->lblRVS->text().trimmed(), QStringLiteral("44950")) << "the unsaved pick stays";
        EXPECT_EQ(win->lblRUV->text().trimmed(), QStringLiteral("20"));
        EXPECT_EQ(g->TextMatrix(surgeon, ColPhilHealth), fee);
        ASSERT_TRUE(win->cmdSave->isEnabled());
        prompt.answer(ui::Prompt::Answer::Yes); // claim form 2 takes the doctors' fees alike
        win->cmdSave->click();
        EXPECT_EQ(stored(claim, "DR1", "MedicarePF"), Money::readOrZero(fee));
        EXPECT_EQ(conn().scalar("SELECT RVS FROM Medicare..tbMedActual WHERE IDNum = ?", {claim}).toString().trimmed(), QStringLiteral("44950"));
    }
}

// Every computation window fits a 1366x768 screen as shown (with its frame and title bar, above a
// 40-pixel panel), with every frame its clerk can open. The two notices and the benefits list (the
// 2009 windows' Details, the current in-patient window's Confinement History) show whole, without
// scrolling, and the window is as high as before once the list is closed; with every other frame
// open too (the case-rate name, the split grid, the HBPS panel, QELT's operation size, processing
// and credit memo, the specialization box) the columns scroll what the screen cannot hold.
TEST_P(EraWindowsTest, EveryFrameFitsTheSmallScreen)
{
    settings.ClientName = QStringLiteral("QELT");
    applySettings();
    const QSize room(1366 - 16, 768 - 40 - 30 - 8);
    // The frames' layout requests, then the window's growth they ask for.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    const auto onScreen = [&](ComputationWindow &win) {
        settle();
        EXPECT_LE(win.width() + 16, 1366) << "shown " << win.width() << " px wide";
        EXPECT_LE(win.height() + 40, 768) << "shown " << win.height() << " px high";
        EXPECT_LE(win.minimumSizeHint().width(), room.width());
        EXPECT_LE(win.minimumSizeHint().height(), room.height());
    };
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        SCOPED_TRACE(w.name);
        ScriptedPrompt prompt;
        auto win = show(w);
        auto *scroll = win->findChild<QScrollArea *>(QStringLiteral("scrColumns"));
        ASSERT_TRUE(scroll);
        const ComputationProfile &p = win->logic().profile();
        const bool in = w.kind == PatientKind::InPatient;
        win->applyLayout(NoticeLayout::BothNotices);
        settle();
        const int before = win->height();
        const bool benefits = p.ninetyDayDetails == NinetyDayDetails::BenefitsList || (p.sections.caseRateTools && in);
        if (p.ninetyDayDetails == NinetyDayDetails::BenefitsList) {
            win->cmdDetails1->click();
        } else if (benefits) {
            // Confinement History: the history dialog first (closed), then the list.
            QTimer::singleShot(0, [] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    dialog->close();
            });
            win->cmdDetails->click();
        }
        onScreen(*win);
        EXPECT_EQ(win->fraBenefitsLeft->isVisible(), benefits);
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "the notices and the benefits list need scrolling" << " (" << scroll->widget()->height() << " px in " << scroll->viewport()->height() << ")";
        if (benefits) {
            win->findChild<QPushButton *>(QStringLiteral("cmdBenefitsExit"))->click();
            settle();
            EXPECT_FALSE(win->fraBenefitsLeft->isVisible());
            EXPECT_EQ(win->height(), before) << "the benefits list closed";
            win->fraBenefitsLeft->show();
        }

        QList<QWidget *> frames{win->fraDoctors->fraDocSpec};
        if (p.sections.caseRates)
            frames << win->fraDescription;
        if (p.sections.splitGrid)
            frames << win->geCompute_Package;
        if (p.sections.operationSize)
            frames << win->fraOperation;
        if (p.sections.laterControls)
            frames << win->fraProcessing;
        if (p.sections.creditMemo)
            frames << win->chkCM << win->txtCM;
        if (p.sections.caseRateTools && !in)
            frames << win->fraHBPS;
        for (QWidget *f : frames)
            f->show();
        onScreen(*win);
        for (QWidget *f : frames)
            EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
        win->hide();
    }
}

// The windows settle. Opened as the program opens them (shown, the opening running then), a
// window appears inside the screen's free area at the size it keeps: it neither grows nor moves
// afterwards. A click on a doctor's code shows the specialization box without moving Save or
// Close. A window whose columns are taller than its screen goes idle once it has settled: no
// further layout pass is queued while the clerk does nothing.
TEST_P(EraWindowsTest, WindowsSettle)
{
    settings.ClientName = QStringLiteral("QELT");
    applySettings();
    // Counts the calls queued to the window (its layout passes) as they are delivered.
    struct QueuedCalls : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MetaCall)
                ++count;
            return false;
        }
    };
    const auto spin = [](int rounds) {
        for (int i = 0; i < rounds; ++i)
            QApplication::processEvents();
    };
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        SCOPED_TRACE(w.name);
        feeLines(claimOf(w));
        ScriptedPrompt prompt;
        ComputationWindow win(computationProfile(w.era, w.kind), site);
        win.setIdNum(claimOf(w));
        win.show();
        QApplication::setActiveWindow(&win);
        const QRect opened = win.geometry();
        spin(10);
        EXPECT_EQ(win.geometry(), opened) << "the window changed after it showed";
        const QRect free = win.screen()->availableGeometry();
        EXPECT_TRUE(free.contains(win.frameGeometry())) << "opened outside the screen's free area";

        ui::EntryGrid *g = win.fraDoctors->geDoctor;
        const QPoint save = win.cmdSave->mapTo(&win, QPoint()), close = win.cmdCancel->mapTo(&win, QPoint());
        click(g, rowOf(g, "DR1"), ColCode);
        spin(10);
        ASSERT_TRUE(win.fraDoctors->fraDocSpec->isVisible());
        EXPECT_EQ(win.cmdSave->mapTo(&win, QPoint()), save);
        EXPECT_EQ(win.cmdCancel->mapTo(&win, QPoint()), close);
        EXPECT_EQ(win.geometry(), opened);

        // The notices and the benefits list open, the list as tall as the screen: the columns
        // are taller than the screen.
        win.applyLayout(NoticeLayout::BothNotices);
        win.fraBenefitsLeft->setMinimumHeight(free.height());
        win.fraBenefitsLeft->show();
        // Passes due to timers (the grids' deferred layouts) run on a loaded machine later than
        // ten rounds: the window is given a fixed while of wall time to settle, as a clerk would.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(win.findChild<QScrollArea *>(QStringLiteral("scrColumns"))->verticalScrollBar()->isVisible()) << "the columns fit the screen";
        QueuedCalls queued;
        win.installEventFilter(&queued);
        spin(50);
        EXPECT_EQ(queued.count, 0) << "layout passes queued while idle";
        win.removeEventFilter(&queued);
        win.hide();
    }
}

// Every era's window, after a save that keeps it open (Part 3 and 4 saves first), asks its exit
// question before it closes over what the clerk typed since (a PhilHealth amount typed into the
// grid), whether he closes it with Close, Escape or the close box: No keeps it open with what he
// typed, Yes closes it. Closed with nothing typed since the save, it asks nothing.
TEST_P(EraWindowsTest, AfterASaveEveryEraWindowAsksBeforeClosingOverWhatWasTypedSince)
{
    enum class Road { Close, Escape, CloseBox };
    const std::pair<Road, const char *> roads[] = {{Road::Close, "Close"}, {Road::Escape, "Escape"}, {Road::CloseBox, "the close box"}};
    const QString question = QStringLiteral("Are you sure to exit this window?");
    // The window of the era, its case type (or case rate) chosen and Part 3 and 4 printed, which
    // saved it first and kept it open.
    const auto savedWindow = [&](const EraWindow &w) {
        auto win = show(w);
        if (win->optOrdinary && win->optOrdinary->isVisible() && win->optOrdinary->isEnabled())
            win->optOrdinary->click();
        win->setReportShower([](const reports::ReportRequest &) {});
        if (w.era == shared::RatesEra::AllCaseRate) {
            // the case rate the clerk picks, which opens Save and Part 3 and 4
            win->setCaseRatePicker(picker(QStringLiteral("101"), QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9")));
            win->cmdLookPackage[0]->click();
        }
        QTest::keyClick(win.get(), Qt::Key_F1);
        return win;
    };
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        for (const auto &[roadOut, roadName] : roads) {
            SCOPED_TRACE(std::string(w.name) + ", " + roadName);
            const Road road = roadOut;
            ScriptedPrompt prompt;
            auto win = savedWindow(w);
            ASSERT_GT(win->logic().savesCompleted(), 0) << prompt.texts().join('|').toStdString();
            ASSERT_TRUE(win->isVisible());
            const auto close = [&] {
                if (road == Road::Close)
                    win->cmdCancel->click();
                else if (road == Road::Escape)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : win.get(), Qt::Key_Escape);
                else
                    win->close();
            };
            // The clerk types the drugs' PhilHealth amount and moves on (where the era's grid takes
            // it; else the days in hospital), then closes: asked, No.
            const int drugs = win->logic().profile().rowOf(Category::Drugs) + 1;
            type(win->geCompute, drugs, 2, QStringLiteral("123"));
            win->cmbType->setFocus();
            std::function<QString()> typed = [&] { return win->geCompute->TextMatrix(drugs, 2); };
            QString expected = QStringLiteral("123.00");
            if (typed() != expected && win->txtDays && win->txtDays->isVisible() && win->txtDays->isEnabled() && !win->txtDays->isReadOnly()) {
                win->txtDays->setFocus();
                win->txtDays->selectAll();
                QTest::keyClicks(win->txtDays, QStringLiteral("2"));
                typed = [&] { return win->txtDays->text(); };
                expected = QStringLiteral("2");
            } else if (typed() != expected && !(win->optIntensive && win->optIntensive->isVisible() && win->optIntensive->isEnabled())) {
                // (under a case rate the window shares the case rate's amount out itself: the PTB
                // answer chosen anew)
                QRadioButton *other = win->findChild<QRadioButton *>(QStringLiteral("optPTB_0"));
                if (other && other->isChecked())
                    other = win->findChild<QRadioButton *>(QStringLiteral("optPTB_1"));
                ASSERT_TRUE(other && other->isVisible() && other->isEnabled());
                QTest::mouseClick(other, Qt::LeftButton);
                typed = [other] { return other->isChecked() ? other->objectName() : QStringLiteral("not %1").arg(other->objectName()); };
                expected = other->objectName();
            } else if (typed() != expected) {
                // (the out-patient window of 2009 takes neither: the case type chosen anew)
                ASSERT_TRUE(win->optIntensive && win->optIntensive->isVisible() && win->optIntensive->isEnabled());
                QTest::mouseClick(win->optIntensive, Qt::LeftButton);
                typed = [&] { return win->optIntensive->isChecked() ? QStringLiteral("B") : QStringLiteral("not B"); };
                expected = QStringLiteral("B");
            }
            ASSERT_EQ(typed(), expected);
            prompt.clear();
            prompt.answer(Prompt::Answer::No);
            close();
            EXPECT_EQ(prompt.texts(), QStringList{question});
            EXPECT_TRUE(win->isVisible());
            EXPECT_EQ(typed(), expected);
            // Yes closes it.
            prompt.clear();
            prompt.answer(Prompt::Answer::Yes);
            close();
            EXPECT_EQ(prompt.texts(), QStringList{question});
            EXPECT_FALSE(win->isVisible());
        }
        // Saved and closed with nothing typed since: no question.
        ScriptedPrompt prompt;
        auto win = savedWindow(w);
        ASSERT_GT(win->logic().savesCompleted(), 0);
        prompt.clear();
        win->close();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        EXPECT_FALSE(win->isVisible());
    }
}

// The controls of each era's window: "Maximize" only with the hospital's option; the case-rate
// windows' own tools (days consumed, confinement history, the fee note) only in the current
// era; the 90-day notice's "Details" button (none in the oldest windows, the benefits list shown
// and hidden again in the 2009 windows); the captions of the member's account and the PhilHealth
// items; the header's values whole; the days' down arrow never below the days shown when they
// are under 2.
TEST_P(EraWindowsTest, ControlsOfEachEra)
{
    struct Case {
        EraWindow w;
        bool caseRateTools;
        bool details;
        bool detailsToggleList;
        const char *itemsCaption;
    } cases[] = {{kPre, false, false, false, "&Medicare Items"}, {kPreOP, false, false, false, "&Medicare Items"},
                 {k2009, false, true, true, "&Medicare Items"},  {k2009OP, false, true, true, "&Medicare Items"},
                 {kACR, true, true, false, "&Philhealth Items"}, {kACROP, true, true, false, "&Philhealth Items"}};
    for (bool maximize : {false, true}) {
        settings.isAllowMaximize = maximize;
        applySettings();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.w.name) + (maximize ? " with Maximize" : ""));
            ScriptedPrompt prompt;
            auto win = show(c.w);
            EXPECT_EQ(win->chkMaximize->isVisible(), maximize);
            EXPECT_EQ(win->txtConsumed->isVisible(), c.caseRateTools);
            EXPECT_EQ(win->cmdDetails->isVisible(), c.caseRateTools);
            EXPECT_EQ(win->cmdMedItems->text(), QString::fromLatin1(c.itemsCaption));
            // The header shows each value whole.
            for (const QLabel *value : win->lblPatInfo)
                if (value && value->isVisible()) {
                    EXPECT_GE(value->width(), value->sizeHint().width()) << value->objectName().toStdString() << ": " << value->text().toStdString();
                }
            QStringList captions;
            for (const QLabel *label : win->findChildren<QLabel *>())
                captions << label->text();
            EXPECT_TRUE(captions.contains(QStringLiteral("Account #")));
            EXPECT_FALSE(captions.contains(QStringLiteral("Company")));
            win->applyLayout(NoticeLayout::NinetyDay);
            EXPECT_TRUE(win->Picture1->isVisible());
            EXPECT_EQ(win->cmdDetails1->isVisible(), c.details);
            if (c.detailsToggleList) {
                win->cmdDetails1->click();
                EXPECT_TRUE(win->fraBenefitsLeft->isVisible());
                win->cmdDetails1->click();
                EXPECT_FALSE(win->fraBenefitsLeft->isVisible());
            }
            if (win->txtDays) {
                win->txtDays->setText(QStringLiteral("0"));
                win->findChild<QToolButton *>(QStringLiteral("UpDown_Down"))->click();
                EXPECT_EQ(win->txtDays->text(), QStringLiteral("0"));
            }
            win->hide();
        }
    }
}

// No fee or amount is negative in any era's window: "-500" typed into a doctor's Actual fee, and
// "-5" into a PhilHealth or patient amount of the charges, is refused naming the cell, which keeps
// what it held.
TEST_P(EraWindowsTest, NoFeeOrAmountIsNegative)
{
    for (const EraWindow &w : {kPre, kPreOP, k2009, k2009OP, kACR, kACROP}) {
        SCOPED_TRACE(w.name);
        feeLines(claimOf(w));
        auto win = show(w);
        ui::EntryGrid *fees = win->fraDoctors->geDoctor;
        const int surgeon = rowOf(fees, "DR1");
        ASSERT_GT(surgeon, 0);
        struct Cell {
            ui::EntryGrid *grid;
            int row, col;
            const char *typed;
        };
        std::vector<Cell> cells{{fees, surgeon, ColActual, "-500"}};
        for (int col : {2, 3})
            if (win->geCompute->isCellEditable(1, col))
                cells.push_back({win->geCompute, 1, col, "-5"});
        for (const Cell &c : cells) {
            SCOPED_TRACE(c.grid->cellName(c.row, c.col).toStdString());
            ScriptedPrompt prompt;
            const QString before = c.grid->TextMatrix(c.row, c.col);
            type(c.grid, c.row, c.col, QString::fromLatin1(c.typed));
            EXPECT_EQ(prompt.texts(), QStringList{c.grid->cellName(c.row, c.col) + QStringLiteral(" cannot be negative.")});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(c.grid->TextMatrix(c.row, c.col), before);
        }
        win->hide();
    }
}

// The in-patient windows' Refund column: nothing computes, stores or prints it, so a figure typed
// there would be lost without a word; it takes no typing.
TEST_P(EraWindowsTest, TheRefundColumnTakesNoTyping)
{
    bool shown = false;
    for (const EraWindow &w : {kPre, k2009, kACR}) {
        SCOPED_TRACE(w.name);
        auto win = show(w);
        ui::EntryGrid *g = win->geCompute;
        if (g->Cols() < 6 || g->isColumnHidden(5))
            continue;
        ASSERT_EQ(g->TextMatrix(0, 5).trimmed(), QStringLiteral("Refund"));
        shown = true;
        ScriptedPrompt prompt;
        type(g, 1, 5, QStringLiteral("500"));
        EXPECT_TRUE(g->TextMatrix(1, 5).isEmpty());
        EXPECT_FALSE(g->isCellEditable(1, 5));
        win->hide();
    }
    EXPECT_TRUE(shown) << "the later windows show the column";
}

INSTANTIATE_DB_TEST(EraWindowsTest);

} // namespace
