// Every grid cell and box that takes the code of a doctor or of an ICD-10 diagnosis, on the sample
// database, through the real windows: the doctors grid and the diagnosis grid of claim form 2 in
// every era and of direct filing, and claim form 1's attending doctor. Each code is typed (or
// pasted) and left every way a clerk leaves it: Enter, Tab, an arrow, a click on another cell, a
// click on Save straight from the cell, Alt+S, a paste then a click on Save. A code nobody holds
// is refused, naming it, and stores nothing; a code the master holds (a doctor whose
// accreditation has expired among them) stores that record whole: the doctor's name beside his
// code. The electronic claim file sends no professional without an accreditation number.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/transmittal/ClaimFile.h"
#include "claims/entry/ClaimLookups.h"
#include "platform/suite/PickerDialog.h"
#include "support/MessageBoxes.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace testing_support;
using claims::entry::EntryPage;
using shared::Money;

enum class Leave { Enter, Tab, Arrow, ClickCell, ClickSave, AltS, PasteClickSave };
const Leave kEveryWay[] = {Leave::Enter, Leave::Tab, Leave::Arrow, Leave::ClickCell, Leave::ClickSave, Leave::AltS, Leave::PasteClickSave};
const char *leaveName(Leave l)
{
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::Arrow: return "an arrow";
    case Leave::ClickCell: return "a click on another cell";
    case Leave::ClickSave: return "a click on Save from the cell";
    case Leave::AltS: return "Alt+S from the cell";
    case Leave::PasteClickSave: return "a paste, then a click on Save";
    }
    return "";
}
bool saves(Leave l) { return l == Leave::ClickSave || l == Leave::AltS || l == Leave::PasteClickSave; }

QString one(db::Connection &c, const QString &sql, const QVariantList &params = {}) { return db::valueText(c.scalar(sql, params)).trimmed(); }

// A claim form 2 screen on a claim, at the tab of the grid under test.
struct Screen {
    std::shared_ptr<void> keep;
    QWidget *window = nullptr;
    ui::EntryGrid *grid = nullptr;
    QPushButton *save = nullptr;
};

struct ScreenKind {
    const char *name;
    QString claim;
    std::function<Screen(const QString &claim, bool doctors)> open;
};

template <class W>
Screen olderScreen(const QString &claim, bool doctors)
{
    auto w = std::make_shared<W>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->CloseWithoutAsking = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(doctors ? EntryPage::Doctors : EntryPage::Diagnosis);
    QCoreApplication::processEvents();
    return {kept(w), w.get(), doctors ? w->geDoctors : w->geDx, w->cmdSave};
}

Screen currentScreen(const QString &claim, bool doctors)
{
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->SkipCloseQuestion = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(doctors ? EntryPage::Doctors : EntryPage::Diagnosis);
    QCoreApplication::processEvents();
    if (doctors) // a second row, for an arrow to go to
        w->doctorsPanel->cmdAddDoc->click();
    return {kept(w), w.get(), doctors ? w->doctorsPanel->geDoctorsNew : w->geDx, w->cmdSave};
}

std::vector<ScreenKind> everyScreen()
{
    return {
        {"claim form 2", QStringLiteral("2400307"), currentScreen},
        {"claim form 2 (case-rate era)", QStringLiteral("1006001"), olderScreen<frmEntry>},
        {"claim form 2 (legacy)", QStringLiteral("0908001"), olderScreen<frmOldEntry>},
        {"direct filing", QStringLiteral("2400501D"), olderScreen<frmDirect>},
    };
}

// Into the cell with its text selected, the code typed or pasted, and out of it as `how` says.
void typeAndLeave(const Screen &s, int row, int col, const QString &code, Leave how)
{
    enterGridCell(s.grid, row, col);
    if (how == Leave::PasteClickSave)
        pasteText(code);
    else
        typeChars(code);
    switch (how) {
    case Leave::Enter: key(Qt::Key_Return); break;
    case Leave::Tab: key(Qt::Key_Tab); break;
    case Leave::Arrow: key(Qt::Key_Down); break;
    case Leave::ClickCell: {
        const QRect other = s.grid->visualRect(s.grid->model()->index(s.grid->modelRow(row + 1), col));
        QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, other.center());
        break;
    }
    case Leave::ClickSave:
    case Leave::PasteClickSave: QTest::mouseClick(s.save, Qt::LeftButton); break;
    case Leave::AltS:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::qWait(300); // the button's click follows its shortcut
        break;
    }
    QCoreApplication::processEvents();
}

void saveAfter(const Screen &s, Leave how)
{
    if (saves(how) || !s.window->isVisible())
        return;
    QTest::mouseClick(s.save, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Out of an edit the refusal left open, as Escape leaves it.
void dropEdit(const Screen &s)
{
    if (s.grid->isEditing())
        key(Qt::Key_Escape);
    s.grid->dropEdit();
}

// Pickers opened on a code nobody holds, closed without a choice; what each was searched with.
struct Pickers {
    QStringList searched;
    Pickers()
    {
        suite::PickerDialog::setAutoResponder([this](suite::PickerDialog &p) { searched << p.searchBox()->text(); });
    }
    ~Pickers() { suite::PickerDialog::setAutoResponder({}); }
};

class TypedCodeCellsTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (IsSkipped())
            return;
        boxes.emplace();
        // The save's questions (a doctor who leaves the computation with his row) answered Yes.
        boxes->answer = [](const ui::Prompt::Request &r) { return r.buttons == ui::Prompt::Buttons::YesNo ? ui::Prompt::Answer::Yes : r.defaultAnswer; };
    }
    void TearDown() override
    {
        boxes.reset();
        SampleWindowsTest::TearDown();
    }
    std::optional<MessageBoxes> boxes;
};

// The doctors grid's Code cell of every screen: "ZZ999" left any way is refused and the row keeps
// its doctor, nothing stored; Dr. MANALO (D008, his accreditation expired) typed over the row's
// doctor the same way stands with his own name, is reminded of on Enter, and is what the save
// stores, under his name.
TEST_P(TypedCodeCellsTest, ADoctorsCodeLeftAnyWayIsLookedUpAndOnlyADoctorsCodeIsStored)
{
    const QString stored = QStringLiteral("SELECT DocCode, DoctorName FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode IN ('ZZ999', 'ZZ99', 'D008')");
    for (const ScreenKind &kind : everyScreen()) {
        for (const Leave how : kEveryWay) {
            SCOPED_TRACE(std::string(kind.name) + ", left by " + leaveName(how));
            Pickers pickers;
            boxes->told.clear();
            const QString before = rowsText(conn(), stored, {kind.claim});
            Screen s = kind.open(kind.claim, true);
            ASSERT_TRUE(s.window->isVisible());
            const QString ownCode = s.grid->TextMatrix(1, 1), ownName = s.grid->TextMatrix(1, 2);
            ASSERT_FALSE(ownCode.isEmpty());

            // Nobody's code: refused, named; the row keeps its doctor; a save from the cell stops.
            typeAndLeave(s, 1, 1, QStringLiteral("ZZ999"), how);
            const QString told = boxes->told.join('|');
            const bool cut = kind.claim.endsWith('D'); // direct filing's code takes four characters
            if (cut && how == Leave::PasteClickSave)
                EXPECT_TRUE(told.contains("takes at most 4 characters")) << told.toStdString();
            else
                EXPECT_TRUE(told.contains(cut ? "No doctor has the code \"ZZ99\"" : "No doctor has the code \"ZZ999\"")) << told.toStdString();
            dropEdit(s);
            EXPECT_EQ(s.grid->TextMatrix(1, 1), ownCode);
            EXPECT_EQ(s.grid->TextMatrix(1, 2), ownName);
            EXPECT_EQ(rowsText(conn(), stored, {kind.claim}), before);
            if (cut && how == Leave::PasteClickSave) {
                // Nothing pasted, the save went on with the row as it was.
                EXPECT_FALSE(s.window->isVisible());
                s = kind.open(kind.claim, true);
            }
            EXPECT_TRUE(s.window->isVisible()) << "nothing saved";
            // The picker, searched with the typed code, on every way but one to a button.
            if (!saves(how))
                EXPECT_EQ(pickers.searched, QStringList{cut ? "ZZ99" : "ZZ999"});
            else
                EXPECT_TRUE(pickers.searched.isEmpty());

            // A doctor's code: his name beside it, and his row stored.
            boxes->told.clear();
            typeAndLeave(s, 1, 1, QStringLiteral("D008"), how);
            if (!saves(how))
                EXPECT_EQ(s.grid->TextMatrix(1, 2), QStringLiteral("MANALO, GLORIA FRANCISCO"));
            EXPECT_EQ(boxes->told.join('|').contains("was already expired"), how == Leave::Enter) << boxes->told.join('|').toStdString();
            saveAfter(s, how);
            EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
            EXPECT_EQ(one(conn(), "SELECT DoctorName FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D008' ORDER BY OrderNum LIMIT 1", {kind.claim}),
                      QStringLiteral("MANALO, GLORIA FRANCISCO"));
            EXPECT_EQ(one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode LIKE 'ZZ%'", {kind.claim}), "0");
        }
    }
}

// A doctor's row as an earlier version stored it, a code nobody holds without a name: the save of
// every screen stops, naming the row's code, and stores nothing until the clerk types a doctor's
// code over it.
TEST_P(TypedCodeCellsTest, ASaveRefusesADoctorsCodeNobodyHoldsThatAnEarlierVersionStored)
{
    const QString rows = QStringLiteral("SELECT DocCode, DoctorName, ActualPF, MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum, DocType");
    for (const ScreenKind &kind : everyScreen()) {
        SCOPED_TRACE(kind.name);
        const QString first = one(conn(), "SELECT DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum, DocType LIMIT 1", {kind.claim});
        ASSERT_FALSE(first.isEmpty());
        conn().execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET DocCode = 'ZZ99', DoctorName = '' WHERE IDNum = ? AND DocCode = ?"), {kind.claim, first});
        const QString before = rowsText(conn(), rows, {kind.claim});
        boxes->told.clear();
        Screen s = kind.open(kind.claim, true);
        int row = s.grid->FixedRows();
        while (row < s.grid->Rows() && s.grid->TextMatrix(row, 1).trimmed() != QLatin1String("ZZ99"))
            ++row;
        ASSERT_LT(row, s.grid->Rows()) << "the row loads";
        QTest::mouseClick(s.save, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.window->isVisible()) << "nothing saved";
        EXPECT_TRUE(boxes->told.join('|').contains("holds \"ZZ99\". No doctor has the code \"ZZ99\".")) << boxes->told.join('|').toStdString();
        EXPECT_EQ(rowsText(conn(), rows, {kind.claim}), before);

        // A doctor's code typed over it: his row is saved under his name.
        boxes->told.clear();
        typeAndLeave(s, row, 1, QStringLiteral("D008"), Leave::Tab);
        EXPECT_EQ(s.grid->TextMatrix(row, 2), QStringLiteral("MANALO, GLORIA FRANCISCO"));
        saveAfter(s, Leave::Tab);
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'ZZ99'", {kind.claim}), "0");
        EXPECT_EQ(one(conn(), "SELECT DoctorName FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D008' ORDER BY OrderNum LIMIT 1", {kind.claim}),
                  QStringLiteral("MANALO, GLORIA FRANCISCO"));
    }
}

// The diagnosis grid's ICD-10 Code cell of every screen: "Q99.99", which the hospital's list does
// not hold, left any way is refused and the line keeps its code; I10 typed the same way is stored.
TEST_P(TypedCodeCellsTest, AnIcdCodeLeftAnyWayIsLookedUpAndOnlyACodeOfTheListIsStored)
{
    const QString line1 = QStringLiteral("SELECT ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = '1'");
    for (const ScreenKind &kind : everyScreen()) {
        for (const Leave how : kEveryWay) {
            SCOPED_TRACE(std::string(kind.name) + ", left by " + leaveName(how));
            Pickers pickers;
            boxes->told.clear();
            Screen s = kind.open(kind.claim, false);
            const QString ownCode = s.grid->TextMatrix(1, 2);
            ASSERT_FALSE(ownCode.isEmpty());
            const QString before = one(conn(), line1, {kind.claim});

            typeAndLeave(s, 1, 2, QStringLiteral("Q99.99"), how);
            EXPECT_TRUE(boxes->told.join('|').contains("The hospital's ICD-10 list has no code \"Q99.99\". The line keeps " + ownCode + "."))
                << boxes->told.join('|').toStdString();
            dropEdit(s);
            EXPECT_EQ(s.grid->TextMatrix(1, 2), ownCode);
            EXPECT_TRUE(s.window->isVisible()) << "nothing saved";
            EXPECT_EQ(one(conn(), line1, {kind.claim}), before);

            boxes->told.clear();
            typeAndLeave(s, 1, 2, QStringLiteral("i10"), how);
            saveAfter(s, how);
            EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
            EXPECT_EQ(one(conn(), line1, {kind.claim}), QStringLiteral("I10")) << "as the list spells it";
            EXPECT_EQ(one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND ICDCode = 'Q99.99'", {kind.claim}), "0");
        }
    }
}

// A diagnosis line as an earlier version stored it, its code not on the hospital's ICD-10 list:
// the save of every screen stops, naming the line and its code, and stores nothing; the cell
// opened and left as it stands tells the same. "n/a" typed over it is saved, as N/A.
TEST_P(TypedCodeCellsTest, ASaveRefusesAnIcdCodeTheListDoesNotHoldThatAnEarlierVersionStored)
{
    const QString rows = QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID");
    for (const ScreenKind &kind : everyScreen()) {
        SCOPED_TRACE(kind.name);
        Pickers pickers;
        conn().execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET ICDCode = 'Q99.99' WHERE IDNum = ? AND DiagID = '1'"), {kind.claim});
        const QString before = rowsText(conn(), rows, {kind.claim});
        boxes->told.clear();
        Screen s = kind.open(kind.claim, false);
        ASSERT_EQ(s.grid->TextMatrix(1, 2), QStringLiteral("Q99.99"));
        QTest::mouseClick(s.save, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.window->isVisible()) << "nothing saved";
        EXPECT_TRUE(boxes->told.join('|').contains("holds \"Q99.99\". The hospital's ICD-10 list has no code \"Q99.99\". Nothing was saved"))
            << boxes->told.join('|').toStdString();
        EXPECT_EQ(rowsText(conn(), rows, {kind.claim}), before);

        // The cell opened and left with the code it holds: told, and the line keeps it.
        boxes->told.clear();
        enterGridCell(s.grid, 1, 2);
        key(Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes->told.join('|').contains("holds \"Q99.99\". The hospital's ICD-10 list has no code \"Q99.99\". No save stores it"))
            << boxes->told.join('|').toStdString();
        dropEdit(s);
        EXPECT_EQ(s.grid->TextMatrix(1, 2), QStringLiteral("Q99.99"));

        boxes->told.clear();
        typeAndLeave(s, 1, 2, QStringLiteral("n/a"), Leave::Tab);
        saveAfter(s, Leave::Tab);
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(one(conn(), "SELECT ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID = '1'", {kind.claim}), QStringLiteral("N/A"));
    }
}

// The electronic claim file sends the diagnosis codes as the claims keep them, as it always did,
// and names beside the file written each code the hospital's ICD-10 list does not hold (one an
// earlier version stored); once the clerk types the line's code over it, nothing is named.
TEST_P(TypedCodeCellsTest, TheClaimFileNamesEachDiagnosisCodeTheListDoesNotHold)
{
    const QString claim = QStringLiteral("2400302");
    const QString transmittal = one(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
    ASSERT_FALSE(transmittal.isEmpty());
    QTemporaryDir out;
    const auto write = [&] { return claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path()); };
    const auto sent = [&](const claims::transmittal::ClaimFileOutcome &o) {
        QFile f(o.path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const claims::transmittal::ClaimFileOutcome first = write();
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(first.notice.isEmpty()) << first.notice.toStdString();

    conn().execute(QStringLiteral("UPDATE Medicare..tbMedDiagnosis SET ICDCode = 'Q99.99' WHERE IDNum = ? AND DiagID = '1'"), {claim});
    const claims::transmittal::ClaimFileOutcome named = write();
    ASSERT_TRUE(named.ok) << named.error.toStdString();
    EXPECT_TRUE(sent(named).contains("pICDCode=\"Q99.99\"")) << "sent as the claim keeps it";
    EXPECT_TRUE(named.notice.contains("claim " + claim + ": Q99.99")) << named.notice.toStdString();

    Screen s = currentScreen(claim, false);
    typeAndLeave(s, 1, 2, QStringLiteral("J18.9"), Leave::Tab);
    saveAfter(s, Leave::Tab);
    EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
    const claims::transmittal::ClaimFileOutcome again = write();
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_TRUE(again.notice.isEmpty()) << again.notice.toStdString();
    EXPECT_FALSE(sent(again).contains("Q99.99"));
    EXPECT_TRUE(sent(again).contains("pICDCode=\"J18.9\""));
}

// The medical records' coded diagnoses brought in by "Medical Records Diagnosis" meet the list as
// a typed code does: admission 1103001's records hold K80.0, which the hospital's list does not
// hold; the clerk is told, naming the line, the line is left without it, and no save stores it.
TEST_P(TypedCodeCellsTest, TheMedicalRecordsCodesAreLookedUpAsTypedOnes)
{
    const QString claim = QStringLiteral("1103001");
    const std::vector<ScreenKind> screens = {{"claim form 2", claim, currentScreen}, {"claim form 2 (case-rate era)", claim, olderScreen<frmEntry>}};
    for (const ScreenKind &kind : screens) {
        SCOPED_TRACE(kind.name);
        boxes->told.clear();
        Screen s = kind.open(claim, false);
        // The grid empty, as on a claim the clerk starts from the records.
        for (int row = s.grid->FixedRows(); row < s.grid->Rows(); ++row)
            for (const int col : {1, 2})
                s.grid->setTextMatrix(row, col, QString());
        auto *button = s.window->findChild<QPushButton *>(QStringLiteral("cmdMedDiag"));
        ASSERT_TRUE(button && button->isEnabled());
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes->told.join('|').contains("line 1: K80.0")) << boxes->told.join('|').toStdString();
        EXPECT_TRUE(s.grid->TextMatrix(1, 2).isEmpty()) << s.grid->TextMatrix(1, 2).toStdString();

        boxes->told.clear();
        QTest::mouseClick(s.save, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND ICDCode = 'K80.0'", {claim}), "0")
            << boxes->told.join('|').toStdString();
        if (s.window->isVisible())
            s.window->hide();
    }
}

// A description the look-up wrote follows its code: J18.9 typed on an empty line fills its
// description, I10 typed over it replaces it with I10's, and N/A takes it away, on the claim as
// typed and as saved and opened again; a diagnosis the clerk typed stays beside every code.
// Direct filing, which fills no description, fills none.
TEST_P(TypedCodeCellsTest, ADescriptionTheLookUpWroteFollowsItsCode)
{
    const QString j18 = one(conn(), "SELECT Description FROM Build_File..tbIcdDiagMain WHERE Code = 'J18.9'");
    const QString i10 = one(conn(), "SELECT Description FROM Build_File..tbIcdDiagMain WHERE Code = 'I10'");
    ASSERT_FALSE(j18.isEmpty());
    ASSERT_FALSE(i10.isEmpty());
    for (const ScreenKind &kind : everyScreen()) {
        SCOPED_TRACE(kind.name);
        const bool describes = !kind.claim.endsWith('D');
        boxes->told.clear();
        Screen s = kind.open(kind.claim, false);
        int line = s.grid->FixedRows();
        while (line < s.grid->Rows() && !(s.grid->TextMatrix(line, 1).isEmpty() && s.grid->TextMatrix(line, 2).isEmpty()))
            ++line;
        ASSERT_LT(line + 1, s.grid->Rows());

        const struct {
            const char *typed;
            QString code, diagnosis;
        } steps[] = {{"J18.9", "J18.9", describes ? j18 : QString()}, {"i10", "I10", describes ? i10 : QString()}, {"n/a", "N/A", QString()},
                     {"J18.9", "J18.9", describes ? j18 : QString()}};
        for (const auto &step : steps) {
            typeAndLeave(s, line, 2, QString::fromLatin1(step.typed), Leave::Tab);
            EXPECT_EQ(s.grid->TextMatrix(line, 2), step.code) << step.typed;
            EXPECT_EQ(s.grid->TextMatrix(line, 1), step.diagnosis) << step.typed;
        }

        // The clerk's own diagnosis, on the next line.
        typeAndLeave(s, line + 1, 1, QStringLiteral("COMMUNITY PNEUMONIA"), Leave::Tab);
        for (const char *typed : {"J18.9", "I10", "n/a"}) {
            typeAndLeave(s, line + 1, 2, QString::fromLatin1(typed), Leave::Tab);
            EXPECT_EQ(s.grid->TextMatrix(line + 1, 1), QStringLiteral("COMMUNITY PNEUMONIA")) << typed;
        }
        typeAndLeave(s, line + 1, 2, QStringLiteral("I10"), Leave::Tab);
        saveAfter(s, Leave::Tab);
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(rowsText(conn(), "SELECT Diagnosis, ICDCode FROM Medicare..tbMedDiagnosis WHERE IDNum = ? AND DiagID IN (?, ?) ORDER BY DiagID",
                           {kind.claim, QString::number(line), QString::number(line + 1)}),
                  (describes ? j18 : QString()) + "|J18.9\nCOMMUNITY PNEUMONIA|I10");

        // Opened again, the list's description still follows its code; the clerk's stays.
        Screen again = kind.open(kind.claim, false);
        typeAndLeave(again, line, 2, QStringLiteral("I10"), Leave::Tab);
        typeAndLeave(again, line + 1, 2, QStringLiteral("J18.9"), Leave::Tab);
        EXPECT_EQ(again.grid->TextMatrix(line, 1), describes ? i10 : QString());
        EXPECT_EQ(again.grid->TextMatrix(line + 1, 1), QStringLiteral("COMMUNITY PNEUMONIA"));
        again.window->hide();
    }
}

// Claim form 1's attending doctor (the hospital asks for him): a code typed over the doctor shown
// and left by Enter, Tab, a click into another box, or saved straight from the box, meets the
// doctor list's own look-up and accreditation check. A code nobody holds is refused and stores
// nothing; a doctor's code ends as that doctor chosen from the list ends (an accreditation whose
// period is not set takes him off the form, one that ended before the confinement is told of),
// and the save stores the doctor the form then shows.
TEST_P(TypedCodeCellsTest, ClaimForm1sAttendingDoctorTypedIsTheDoctorTheListGives)
{
    claims::lookups::settings().EnablePFPHICValidCF1 = true;
    const QString claim = QStringLiteral("2400302");
    const QString storedDoctor = QStringLiteral("SELECT doctorid FROM Medicare..tbMedForm1 WHERE IDNum = ?");
    enum class Way { Enter, Tab, ClickBox, Save };
    const char *wayNames[] = {"Enter", "Tab", "a click into another box", "Save from the box"};
    const auto open = [&] {
        shared::session().Form1IdNum = shared::session().Form1HospNum = claim;
        // hidden before it goes, as a window the clerk closes is
        auto w = std::shared_ptr<frmForm1Entry>(new frmForm1Entry(nullptr, &conn()), [](frmForm1Entry *f) {
            f->hide();
            delete f;
        });
        showActive(w.get());
        if (!w->optRelative[0]->isChecked() && !w->optRelative[1]->isChecked() && !w->optRelative[2]->isChecked() && !w->optRelative[3]->isChecked())
            w->optRelative[1]->click();
        return w;
    };
    struct Outcome {
        QString code, name;
        bool saveEnabled;
    };
    const auto outcomeOf = [](const frmForm1Entry &w) { return Outcome{w.txtAttdngDrCode->text(), w.txtAttdngDr->text(), w.cmdCheckMDR->isEnabled()}; };
    for (const QString &code : {QStringLiteral("D002"), QStringLiteral("D008"), QStringLiteral("D007"), QStringLiteral("ZZ994")}) {
        // What the doctor list gives for the code.
        boxes->told.clear();
        Outcome listed;
        QStringList listTold;
        {
            auto w = open();
            suite::PickerDialog::setAutoResponder([&code](suite::PickerDialog &p) {
                for (int r = 0; r < p.list()->rowCount(); ++r)
                    if (p.list()->item(r, 0)->text().trimmed() == code)
                        p.chooseRow(r);
            });
            w->cmdAttdngDr->click();
            suite::PickerDialog::setAutoResponder({});
            listed = outcomeOf(*w);
            listTold = boxes->told;
        }
        for (const Way way : {Way::Enter, Way::Tab, Way::ClickBox, Way::Save}) {
            SCOPED_TRACE(code.toStdString() + ", " + wayNames[int(way)]);
            Pickers pickers;
            boxes->told.clear();
            const QString before = one(conn(), storedDoctor, {claim});
            auto w = open();
            const QString shownName = w->txtAttdngDr->text();
            ASSERT_FALSE(shownName.isEmpty());
            ASSERT_NE(w->txtAttdngDrCode->text(), code) << "typed over another doctor";
            focusBox(w->txtAttdngDrCode);
            typeChars(code);
            switch (way) {
            case Way::Enter: key(Qt::Key_Return); break;
            case Way::Tab: key(Qt::Key_Tab); break;
            case Way::ClickBox: QTest::mouseClick(w->txtMember[claims::entry::Form1Member::Street], Qt::LeftButton); break;
            case Way::Save: QTest::mouseClick(w->cmdCheckMDR, Qt::LeftButton); break;
            }
            QCoreApplication::processEvents();
            const QString now = one(conn(), storedDoctor, {claim});
            if (code == QLatin1String("ZZ994")) {
                EXPECT_TRUE(boxes->told.join('|').contains("No doctor has the code \"ZZ994\". Claim form 1 keeps Dr. " + shownName + "."))
                    << boxes->told.join('|').toStdString();
                EXPECT_EQ(w->txtAttdngDr->text(), shownName);
                EXPECT_EQ(now, before) << "nothing stored";
                EXPECT_EQ(pickers.searched, way == Way::Enter ? QStringList{code} : QStringList{});
                continue;
            }
            for (const QString &t : listTold)
                EXPECT_TRUE(boxes->told.contains(t)) << t.toStdString();
            if (way != Way::Save) {
                const Outcome typed = outcomeOf(*w);
                EXPECT_EQ(typed.code, listed.code);
                EXPECT_EQ(typed.name, listed.name);
                EXPECT_EQ(typed.saveEnabled, listed.saveEnabled);
                continue;
            }
            // Saved from the box: the doctor the list gives, where it leaves Save enabled.
            EXPECT_EQ(now, listed.saveEnabled && !listed.code.isEmpty() ? listed.code : before) << boxes->told.join('|').toStdString();
        }
    }
}

// The fees of a row's doctor as the grid shows them, read as amounts: Actual|PhilHealth|Patient.
QString feesShown(const ui::EntryGrid *g, int row)
{
    QStringList fees;
    for (int c = 3; c <= 5; ++c)
        fees << shared::Money::readOrZero(g->TextMatrix(row, c)).text();
    return fees.join('|');
}

// A doctor brought onto a row brings his fee in that row's role only: his fee of another role
// stands on his own row and is never given a second time. On the case-rate era's claim 1006001,
// Dr. ESPIRITU (D002, its surgeon) typed over the physician and Dr. ILAGAN (D006, its cardiologist)
// on the empty second physician row show no fee, and the save takes the physician's PhilHealth fee
// off the claim and leaves the surgeon's line as it was; on the current screen, 2400306's
// anesthesiologist chosen from the doctor list over its surgeon shows none either.
TEST_P(TypedCodeCellsTest, ADoctorBroughtOntoARowOfAnotherRoleBringsNoFeeOfHisOtherRole)
{
    const QString none = QStringLiteral("0.00|0.00|0.00");
    {
        SCOPED_TRACE("claim form 2 (case-rate era)");
        const QString claim = QStringLiteral("1006001");
        const QString surgeonLine = QStringLiteral("SELECT DocType, ActualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D002' AND DocType = 'S'");
        const QString surgeon = rowsText(conn(), surgeonLine, {claim});
        const Money fees = Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim}));
        const Money physician = Money::fromVariant(conn().scalar("SELECT MedicarePF FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D001'", {claim}));
        ASSERT_GT(physician, Money());
        Screen s = olderScreen<frmEntry>(claim, true);
        const int physicianRow = gridRowWith(*s.grid, 1, QStringLiteral("D001"));
        const int secondPhysician = gridRowWith(*s.grid, 0, QStringLiteral("Physician 2"));
        ASSERT_GT(physicianRow, 0);
        ASSERT_GT(secondPhysician, 0);
        ASSERT_TRUE(s.grid->TextMatrix(secondPhysician, 1).isEmpty());
        typeAndLeave(s, physicianRow, 1, QStringLiteral("D002"), Leave::Tab);
        EXPECT_EQ(s.grid->TextMatrix(physicianRow, 2), QStringLiteral("ESPIRITU, CARMEN TAN"));
        EXPECT_EQ(feesShown(s.grid, physicianRow), none);
        typeAndLeave(s, secondPhysician, 1, QStringLiteral("D006"), Leave::Tab);
        EXPECT_EQ(feesShown(s.grid, secondPhysician), none);
        saveAfter(s, Leave::Tab);
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(Money::fromVariant(conn().scalar("SELECT SUM(MedicarePF) FROM Medicare..tbMedDoctors WHERE IDNum = ?", {claim})), fees - physician);
        EXPECT_EQ(rowsText(conn(), surgeonLine, {claim}), surgeon);
    }
    {
        SCOPED_TRACE("claim form 2");
        Screen s = currentScreen(QStringLiteral("2400306"), true);
        const int surgeonRow = gridRowWith(*s.grid, 1, QStringLiteral("D002"));
        ASSERT_GT(surgeonRow, 0);
        ASSERT_NE(feesShown(s.grid, surgeonRow), none);
        // chosen from the doctor list (F3) as much as typed
        suite::PickerDialog::setAutoResponder([](suite::PickerDialog &p) {
            for (int r = 0; r < p.list()->rowCount(); ++r)
                if (p.list()->item(r, 0)->text().trimmed() == QLatin1String("D003"))
                    p.chooseRow(r);
        });
        enterGridCell(s.grid, surgeonRow, 1);
        key(Qt::Key_F3);
        suite::PickerDialog::setAutoResponder({});
        EXPECT_EQ(s.grid->TextMatrix(surgeonRow, 1), QStringLiteral("D003"));
        EXPECT_EQ(s.grid->TextMatrix(surgeonRow, 2), QStringLiteral("LACSON, MIGUEL ANDRADA"));
        EXPECT_EQ(feesShown(s.grid, surgeonRow), none);
    }
}

// A code typed over a row's doctor and then his own code typed back ends where it started, on
// every screen: the row shows his fees again as it showed them (claim form 2's own line where only
// it holds them: the direct filer's and the legacy claim not yet computed), and the save stores
// the lines as they were.
TEST_P(TypedCodeCellsTest, ACodeTypedOverAndTypedBackEndsWhereItStarted)
{
    const QString lines = QStringLiteral("SELECT DocCode, DocType, ActualPF, MedicarePF, PatientPF FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY OrderNum, DocType");
    const struct {
        ScreenKind kind;
        QString doctor;
    } cases[] = {
        {{"claim form 2", QStringLiteral("2400307"), currentScreen}, QStringLiteral("D001")},
        {{"claim form 2 (case-rate era)", QStringLiteral("1006001"), olderScreen<frmEntry>}, QStringLiteral("D001")},
        {{"claim form 2 (legacy)", QStringLiteral("0800512"), olderScreen<frmOldEntry>}, QStringLiteral("D003")},
        {{"direct filing", QStringLiteral("2400501D"), olderScreen<frmDirect>}, QStringLiteral("D001")},
    };
    // the cells' texts as the screen shows them
    const auto cells = [](const ui::EntryGrid *g, int row) { return g->TextMatrix(row, 3) + "|" + g->TextMatrix(row, 4) + "|" + g->TextMatrix(row, 5); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name);
        const QString before = rowsText(conn(), lines, {c.kind.claim});
        Screen s = c.kind.open(c.kind.claim, true);
        const int row = gridRowWith(*s.grid, 1, c.doctor);
        ASSERT_GT(row, 0);
        const QString shown = cells(s.grid, row);
        ASSERT_NE(feesShown(s.grid, row), QStringLiteral("0.00|0.00|0.00"));
        typeAndLeave(s, row, 1, QStringLiteral("D002"), Leave::Tab);
        EXPECT_EQ(s.grid->TextMatrix(row, 1), QStringLiteral("D002"));
        typeAndLeave(s, row, 1, c.doctor, Leave::Tab);
        EXPECT_EQ(cells(s.grid, row), shown);
        saveAfter(s, Leave::Tab);
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(rowsText(conn(), lines, {c.kind.claim}), before);
    }
}

// Dr. MANALO (D008), whose accreditation has expired, entered on an in-patient claim's form 2 on
// every screen, however his code is left, is told of and claims no PhilHealth fee, as the
// computation's doctors grid gives him none: the row shows 0.00, a PhilHealth fee typed beside him
// afterwards is 0.00 again, told, and the save adds none to his fees on claim form 2 or in the
// computation. On an out-patient's claim he is told of, and his fee stands, as in the computation.
TEST_P(TypedCodeCellsTest, AnExpiredDoctorEnteredIsToldOfAndClaimsNoPhilHealthFeeOnAnInPatientClaim)
{
    // D008's PhilHealth fees on the claim (a line of his the sample already holds among them)
    const auto fees = [this](const char *table, const char *column, const QString &claim) {
        return Money::fromVariant(conn().scalar(QStringLiteral("SELECT SUM(MedicarePF) FROM Medicare..%1 WHERE IDNum = ? AND %2 = 'D008'").arg(QLatin1String(table), QLatin1String(column)), {claim}));
    };
    // a way of leaving the code on each screen
    const Leave ways[] = {Leave::Tab, Leave::ClickCell, Leave::ClickSave, Leave::Enter};
    const std::vector<ScreenKind> screens = everyScreen();
    for (size_t i = 0; i < screens.size(); ++i) {
        const ScreenKind &kind = screens[i];
        const Leave how = ways[i % std::size(ways)];
        SCOPED_TRACE(std::string(kind.name) + ", left by " + leaveName(how));
        const auto lines = [&] { return one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D008'", {kind.claim}).toInt(); };
        const int linesBefore = lines();
        const Money feesBefore = fees("tbMedDoctors", "DocCode", kind.claim), computedBefore = fees("tbMedActualDoctor", "DoctorID", kind.claim);
        Screen s = kind.open(kind.claim, true);
        const int row = gridRowWith(*s.grid, 1, QStringLiteral("D001")) > 0 ? gridRowWith(*s.grid, 1, QStringLiteral("D001")) : 1;
        ASSERT_GT(Money::readOrZero(s.grid->TextMatrix(row, 4)), Money()) << "a row with a PhilHealth fee";
        boxes->told.clear();
        typeAndLeave(s, row, 1, QStringLiteral("D008"), how);
        EXPECT_TRUE(boxes->told.join('|').contains("MANALO, GLORIA FRANCISCO was already expired")) << boxes->told.join('|').toStdString();
        if (!saves(how)) {
            EXPECT_EQ(Money::readOrZero(s.grid->TextMatrix(row, 4)), Money());
            boxes->told.clear();
            enterGridCell(s.grid, row, 4);
            typeChars(QStringLiteral("500"));
            key(Qt::Key_Tab);
            EXPECT_EQ(Money::readOrZero(s.grid->TextMatrix(row, 4)), Money());
            EXPECT_TRUE(boxes->told.join('|').contains("was already expired")) << boxes->told.join('|').toStdString();
            saveAfter(s, how);
        }
        EXPECT_FALSE(s.window->isVisible()) << "saved: " << boxes->told.join('|').toStdString();
        EXPECT_EQ(lines(), linesBefore + 1);
        EXPECT_EQ(fees("tbMedDoctors", "DocCode", kind.claim), feesBefore) << "his new line claims 0.00";
        EXPECT_EQ(fees("tbMedActualDoctor", "DoctorID", kind.claim), computedBefore);
    }
    {
        // An out-patient's claim: he is told of all the same, and the fee typed beside him stands.
        SCOPED_TRACE("an out-patient's claim");
        Screen s = currentScreen(QStringLiteral("1100201B"), true);
        const int row = s.grid->Rows() - 1;
        ASSERT_TRUE(s.grid->TextMatrix(row, 1).isEmpty());
        boxes->told.clear();
        typeAndLeave(s, row, 1, QStringLiteral("D008"), Leave::Tab);
        EXPECT_TRUE(boxes->told.join('|').contains("MANALO, GLORIA FRANCISCO was already expired")) << boxes->told.join('|').toStdString();
        enterGridCell(s.grid, row, 4);
        typeChars(QStringLiteral("500"));
        key(Qt::Key_Tab);
        EXPECT_EQ(Money::readOrZero(s.grid->TextMatrix(row, 4)), Money::fromPesos(500));
    }
}

// The electronic claim file sends no professional without a PhilHealth accreditation number: a
// doctor without one entered on a transmitted claim stops the file, naming him and the claim, and
// the file written before stays as it was.
TEST_P(TypedCodeCellsTest, TheClaimFileSendsNoProfessionalWithoutAnAccreditationNumber)
{
    const QString claim = QStringLiteral("2400951");
    const QString transmittal = one(conn(), "SELECT TransmittalNum FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim});
    ASSERT_FALSE(transmittal.isEmpty());
    QTemporaryDir out;
    const auto write = [&] { return claims::transmittal::ClaimFileWriter(claims::transmittal::ClaimFileSource::feeders(conn())).InitializeXML(transmittal, out.path()); };
    ASSERT_TRUE(write().ok);
    const QString file = QDir(out.path()).filePath(claims::transmittal::claimFileName());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray first = written.readAll();
    written.close();

    // Dr. SANTIAGO (D007), whom the doctors' file gives no accreditation number, on the claim.
    Screen s = currentScreen(claim, true);
    const int row = s.grid->Rows() - 1; // the row Add Doctor gave
    typeAndLeave(s, row, 1, QStringLiteral("D007"), Leave::Tab);
    EXPECT_EQ(s.grid->TextMatrix(row, 2), QStringLiteral("SANTIAGO, ERNESTO EUGENIO"));
    saveAfter(s, Leave::Tab);
    ASSERT_EQ(one(conn(), "SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = ? AND DocCode = 'D007'", {claim}), "1") << boxes->told.join('|').toStdString();

    const claims::transmittal::ClaimFileOutcome refused = write();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("claim " + claim + ": Dr. SANTIAGO, ERNESTO")) << refused.error.toStdString();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), first) << "the file of the run before stays";
}

INSTANTIATE_DB_TEST(TypedCodeCellsTest);

} // namespace
