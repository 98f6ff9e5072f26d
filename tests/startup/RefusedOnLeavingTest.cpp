// Every window's cells and boxes that read what the clerk typed as he leaves them, on the sample
// database: typed key by key and left by Tab, by a click in another box or by a click on Save, a
// refused text is told once, the cell or box shows again what it held, the clerk stays there
// (the click does nothing more: no save follows), and leaving again the same way tells nothing
// more; nothing is stored. Claim form 2's costs paid outside, both blank, are passed through
// without a word and refuse a typed text once, with no run of messages between the two.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "claims/computation/ComputationSiteRules.h"
#include "claims/computation/frmMedComputationACR.h"
#include "claims/entry/DoctorsPanel.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/form1/OtherHospitalGrid.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "platform/ui/EntryGrid.h"
#include "support/DateBoxCheck.h"
#include "support/MessageBoxes.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace testing_support;
using claims::entry::EntryPage;

enum class Leave { Tab, Enter, ClickBox, ClickSave };
const char *leaveName(Leave l)
{
    switch (l) {
    case Leave::Tab: return "Tab";
    case Leave::Enter: return "Enter";
    case Leave::ClickBox: return "a click in another box";
    case Leave::ClickSave: return "a click on Save";
    }
    return "";
}

// A window open on the cell or box: how the clerk goes into it, what it shows, whether the focus
// is in it, the box he clicks to leave it, the window's Save, and the stored values it edits.
struct Opened {
    std::shared_ptr<void> keep;
    QWidget *window = nullptr;
    std::function<void()> enter;
    std::function<QString()> shown;
    std::function<bool(const QWidget *)> has;
    QWidget *elsewhere = nullptr;
    QPushButton *save = nullptr;
    std::function<QString()> stored;
};

struct Place {
    const char *window;
    const char *what;
    QString typed; // refused
    std::vector<Leave> leaves;
    std::function<Opened(db::Connection &)> open;
};

const std::vector<Leave> kLeaves = {Leave::Tab, Leave::ClickBox, Leave::ClickSave};

QString claimRows(db::Connection &c, const QString &claim)
{
    return rowsText(c, "SELECT * FROM Medicare..tbMedClaim WHERE IDNum = ?", {claim}) + '\n' +
           rowsText(c, "SELECT * FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocCode", {claim}) + '\n' +
           rowsText(c, "SELECT * FROM Medicare..tbMedActual WHERE IDNum = ?", {claim});
}

// A grid's cell: entered as the clerk clicks it.
Opened gridCell(std::shared_ptr<void> keep, QWidget *window, ui::EntryGrid *g, int row, int col)
{
    Opened o;
    o.keep = std::move(keep);
    o.window = window;
    o.enter = [g, row, col] { enterGridCell(g, row, col); };
    o.shown = [g, row, col] { return g->isEditing() && g->Row() == row && g->Col() == col ? g->EditText() : g->TextMatrix(row, col); };
    o.has = [g](const QWidget *w) { return w && (w == g || g->isAncestorOf(w)); };
    return o;
}

Opened box(std::shared_ptr<void> keep, QWidget *window, QLineEdit *b)
{
    Opened o;
    o.keep = std::move(keep);
    o.window = window;
    o.enter = [b] { focusBox(b); };
    o.shown = [b] { return b->text(); };
    o.has = [b](const QWidget *w) { return w == b; };
    return o;
}

// A date box: entered as the clerk clicks its year.
Opened dateBox(std::shared_ptr<void> keep, QWidget *window, QDateTimeEdit *b)
{
    Opened o;
    o.keep = std::move(keep);
    o.window = window;
    QLineEdit *line = b->findChild<QLineEdit *>();
    o.enter = [line] { QTest::mouseClick(line, Qt::LeftButton, {}, charAt(line, 8)); };
    o.shown = [line] { return line->text(); };
    o.has = [b](const QWidget *w) { return w && (w == b || b->isAncestorOf(w)); };
    return o;
}

// --- the windows ---------------------------------------------------------------------------------

std::shared_ptr<frmEntryACR> claimForm2(const QString &claim, int page)
{
    auto w = std::make_shared<frmEntryACR>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->SkipCloseQuestion = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(page);
    return w;
}

const QString kClaim = QStringLiteral("2400302");

Opened currentCharges(db::Connection &c)
{
    // a claim not computed yet (a confined patient's): its charges are claim form 2's own (a
    // computed claim's rows a to d are its computation's, and on the current forms row e's actual
    // charge is the two boxes of what was paid outside: every cell shut)
    const QString claim = QStringLiteral("2400101");
    auto w = claimForm2(claim, EntryPage::Charges);
    Opened o = gridCell(kept(w), w.get(), w->geCharges, 1, 1);
    o.elsewhere = w->txtDays;
    o.save = w->cmdSave;
    o.stored = [&c, claim] { return claimRows(c, claim); };
    return o;
}

Opened currentDoctors(db::Connection &c)
{
    auto w = claimForm2(kClaim, EntryPage::Doctors);
    Opened o = gridCell(kept(w), w.get(), w->doctorsPanel->geDoctorsNew, 1, 3);
    o.elsewhere = w->txtDays;
    o.save = w->cmdSave;
    o.stored = [&c] { return claimRows(c, kClaim); };
    return o;
}

Opened memberBirthday(db::Connection &c)
{
    auto w = claimForm2(kClaim, EntryPage::Member);
    Opened o = dateBox(kept(w), w.get(), w->dtpBday);
    o.elsewhere = w->txtMemNumber;
    o.save = w->cmdSave;
    o.stored = [&c] { return claimRows(c, kClaim); };
    return o;
}

Opened outsideTotal(db::Connection &c, bool drugs)
{
    auto w = claimForm2(kClaim, EntryPage::Charges);
    Opened o = box(kept(w), w.get(), drugs ? w->txtTotalDrugs : w->txtTotalLab);
    o.elsewhere = drugs ? w->txtTotalLab : w->txtTotalDrugs;
    o.save = w->cmdSave;
    o.stored = [&c] { return claimRows(c, kClaim); };
    return o;
}

// An older era's screen on its sample claim: a cell of its charges (row e, which a computed claim
// keeps open) or doctors grid.
template <class Screen>
Opened olderScreen(db::Connection &c, const QString &claim, bool doctors)
{
    auto w = std::make_shared<Screen>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    w->CloseWithoutAsking = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(doctors ? EntryPage::Doctors : EntryPage::Charges);
    Opened o = doctors ? gridCell(kept(w), w.get(), w->geDoctors, 1, 3) : gridCell(kept(w), w.get(), w->geCharges, 5, 1);
    o.elsewhere = w->patientFrame->txtDays;
    o.save = w->cmdSave;
    o.stored = [&c, claim] { return claimRows(c, claim); };
    return o;
}

Opened computationCharges(db::Connection &c)
{
    namespace cc = claims::computation;
    auto w = std::make_shared<cc::ComputationWindow>(cc::computationProfile(shared::RatesEra::AllCaseRate, cc::PatientKind::InPatient),
                                                     cc::computationSiteRules(shared::hospital()));
    w->setIdNum(kClaim);
    showActive(w.get());
    QCoreApplication::processEvents();
    Opened o = gridCell(kept(w), w.get(), w->geCompute, 1, 3);
    o.elsewhere = w->txtDays;
    o.save = w->cmdSave;
    o.stored = [&c] { return claimRows(c, kClaim); };
    return o;
}

std::shared_ptr<frmForm1Entry> claimForm1(db::Connection &c)
{
    shared::session().Form1IdNum = shared::session().Form1HospNum = kClaim;
    auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
    showActive(w.get());
    return w;
}

QString form1Rows(db::Connection &c)
{
    return rowsText(c, "SELECT * FROM Medicare..tbMedForm1 WHERE IDNum = ?", {kClaim}) + '\n' +
           rowsText(c, "SELECT * FROM Medicare..tbPHICOtherHospital WHERE Idnum = ?", {kClaim});
}

// A cell of claim form 1's confinements in other hospitals: a fee or the member number.
Opened otherHospitalCell(db::Connection &c, int col)
{
    namespace ohg = claims::form1::OtherHospitalGrid;
    auto w = claimForm1(c);
    for (int i = 0; i < w->SSTab1->count(); ++i)
        if (w->SSTab1->tabText(i).startsWith(QLatin1String("Conf. in")))
            w->SSTab1->setCurrentIndex(i);
    w->geList->setTextMatrix(1, ohg::ColHospital, QStringLiteral("ST. LUKE'S"));
    Opened o = gridCell(kept(w), w.get(), w->geList, 1, col);
    // The cell's floating box, opened as a click on the cell opens it.
    o.enter = [g = w->geList, col] { g->enterCell(1, col); };
    o.has = [g = w->geList, box = w->txtEntry](const QWidget *f) { return f && (f == box || f == g || g->isAncestorOf(f)); };
    o.stored = [&c] { return form1Rows(c); };
    return o;
}

Opened form1Birthday(db::Connection &c)
{
    auto w = claimForm1(c);
    Opened o = dateBox(kept(w), w.get(), w->dtpBday);
    o.elsewhere = w->txtMemNumber;
    o.save = w->cmdCheckMDR;
    o.stored = [&c] { return form1Rows(c); };
    return o;
}

Opened hospitalAccount(db::Connection &c)
{
    HospitalInformation h = openHospitalInformation(c);
    admin::frmHospInfo *w = h.window;
    w->logic().findAccount = [](const QString &search) -> std::optional<admin::FoundCode> {
        if (search.trimmed().isEmpty() || search.startsWith(QLatin1String("NOSUCH")))
            return std::nullopt;
        return admin::FoundCode{search, QStringLiteral("SAMPLE ACCOUNT")};
    };
    showActive(w);
    Opened o = box(h.keep, w, w->txtHospInfo[admin::frmHospInfo::AccountCode]);
    o.elsewhere = w->txtHospInfo[admin::frmHospInfo::Administrator];
    o.save = w->cmdSave;
    o.stored = [&c] { return rowsText(c, "SELECT AccountNum, NewBornPackageID FROM Medicare..tbMedHospital", {}); };
    return o;
}

std::vector<Place> everyPlace()
{
    return {
        {"Claim form 2", "charges, Actual Charges", QStringLiteral("12abc"), kLeaves, currentCharges},
        {"Claim form 2", "doctors, Actual", QStringLiteral("5a"), kLeaves, currentDoctors},
        {"Claim form 2", "Total cost of drugs/medicines paid outside", QStringLiteral("abc"), kLeaves,
         [](db::Connection &c) { return outsideTotal(c, true); }},
        {"Claim form 2", "Total cost of examinations paid outside", QStringLiteral("-5"), kLeaves,
         [](db::Connection &c) { return outsideTotal(c, false); }},
        {"Claim form 2 (case-rate era)", "charges, Actual Charges", QStringLiteral("12abc"), kLeaves,
         [](db::Connection &c) { return olderScreen<frmEntry>(c, QStringLiteral("1006001"), false); }},
        {"Claim form 2 (case-rate era)", "doctors, Actual", QStringLiteral("5a"), kLeaves,
         [](db::Connection &c) { return olderScreen<frmEntry>(c, QStringLiteral("1006001"), true); }},
        {"Claim form 2 (legacy)", "charges, Actual Charges", QStringLiteral("12abc"), kLeaves,
         [](db::Connection &c) { return olderScreen<frmOldEntry>(c, QStringLiteral("0908001"), false); }},
        {"Direct filing", "charges, Actual Charges", QStringLiteral("12abc"), kLeaves,
         [](db::Connection &c) { return olderScreen<frmDirect>(c, QStringLiteral("2400501D"), false); }},
        {"Computation", "charges, Patient", QStringLiteral("12abc"), kLeaves, computationCharges},
        {"Claim form 2", "member's birth date, a two-digit year", QStringLiteral("07"), kLeaves, memberBirthday},
        {"Claim form 1", "other hospitals, Room and Board", QStringLiteral("-7"), {Leave::Enter},
         [](db::Connection &c) { return otherHospitalCell(c, claims::form1::OtherHospitalGrid::ColRoom); }},
        {"Claim form 1", "other hospitals, MemberNumber", QStringLiteral("NOTANUMBER"), {Leave::Enter},
         [](db::Connection &c) { return otherHospitalCell(c, claims::form1::OtherHospitalGrid::ColMember); }},
        {"Claim form 1", "member's birth date, a two-digit year", QStringLiteral("07"), kLeaves, form1Birthday},
        {"Hospital Info", "Account Code", QStringLiteral("NOSUCH"), kLeaves, hospitalAccount},
    };
}

void leave(const Opened &o, Leave how)
{
    switch (how) {
    case Leave::Tab: key(Qt::Key_Tab); break;
    case Leave::Enter: key(Qt::Key_Return); break;
    case Leave::ClickBox: QTest::mouseClick(o.elsewhere, Qt::LeftButton); break;
    case Leave::ClickSave: QTest::mouseClick(o.save, Qt::LeftButton); break;
    }
    QCoreApplication::processEvents();
}

class RefusedOnLeavingTest : public SampleWindowsTest {};

TEST_P(RefusedOnLeavingTest, ARefusedTextIsToldOnceAndTheCellOrBoxShowsWhatItHeld)
{
    for (const Place &place : everyPlace()) {
        for (const Leave how : place.leaves) {
            SCOPED_TRACE(std::string(place.window) + ", " + place.what + ", left by " + leaveName(how));
            MessageBoxes boxes;
            const Opened o = place.open(conn());
            ASSERT_TRUE(o.keep);
            const QString stored = o.stored();
            o.enter();
            const QString held = o.shown();
            boxes.told.clear();
            typeChars(place.typed);
            leave(o, how);
            ASSERT_EQ(boxes.told.size(), 1) << boxes.told.join('|').toStdString();
            EXPECT_EQ(o.shown(), held);
            EXPECT_TRUE(o.has(QApplication::focusWidget())) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
            EXPECT_TRUE(o.window->isVisible());
            EXPECT_EQ(o.stored(), stored);
            if (how == Leave::ClickSave)
                continue; // a second click saves what the window shows
            leave(o, how);
            EXPECT_EQ(boxes.told.size(), 1) << boxes.told.join('|').toStdString();
            if (how == Leave::ClickBox)
                EXPECT_EQ(QApplication::focusWidget(), o.elsewhere);
            EXPECT_EQ(o.stored(), stored);
        }
    }
}

// Claim form 2 of an admission not yet computed: both costs paid outside are blank. Passing
// through them tells nothing; a text typed into one and left for the other (Tab, a click) is
// refused once, the box blank again, the focus back in it; then the other box takes the focus.
TEST_P(RefusedOnLeavingTest, TheCostsPaidOutsideRefuseOnceWithoutARunOfMessages)
{
    const QString admission = QStringLiteral("2400101");
    for (const Leave how : {Leave::Tab, Leave::ClickBox}) {
        SCOPED_TRACE(leaveName(how));
        MessageBoxes boxes;
        auto w = claimForm2(admission, EntryPage::Charges);
        ASSERT_TRUE(w->txtTotalDrugs->text().isEmpty());
        ASSERT_TRUE(w->txtTotalLab->text().isEmpty());
        // Before the fix the two boxes sent the focus to each other for ever: after a few messages
        // the boxes are given numbers, so that the run ends and the count shows it.
        boxes.whileUp = [&boxes, w] {
            if (boxes.told.size() >= 3) {
                w->txtTotalDrugs->setText(QStringLiteral("1"));
                w->txtTotalLab->setText(QStringLiteral("1"));
            }
        };
        boxes.told.clear();
        focusBox(w->txtTotalDrugs);
        how == Leave::Tab ? key(Qt::Key_Tab) : QTest::mouseClick(w->txtTotalLab, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w->txtTotalLab);

        focusBox(w->txtTotalDrugs);
        typeChars(QStringLiteral("x"));
        how == Leave::Tab ? key(Qt::Key_Tab) : QTest::mouseClick(w->txtTotalLab, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.told, QStringList{QStringLiteral("Please enter numbers only.")});
        EXPECT_EQ(QApplication::focusWidget(), w->txtTotalDrugs);
        EXPECT_TRUE(w->txtTotalDrugs->text().isEmpty());
        EXPECT_TRUE(w->txtTotalLab->text().isEmpty());
        QTest::mouseClick(w->txtTotalLab, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.told.size(), 1) << boxes.told.join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), w->txtTotalLab);
        w->hide();
    }
}

INSTANTIATE_DB_TEST(RefusedOnLeavingTest);

} // namespace
