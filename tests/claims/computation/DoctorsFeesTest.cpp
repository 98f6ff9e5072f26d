/*
 * Drives the doctors' fee grid through its public methods against a fake window and a test
 * database, then reads back the cells, the menu, the messages and the total handed to the window.
 * The fixture owns the grid and the fake window, which each fee object from make() works on, so a
 * test prepares settings, case rates and kind of patient first, then the rows, then runs a command
 * on the current row. Role commands tag that row and, depending on the settings, spread the case
 * fee over the tagged rows. The last test goes through the real frame and its popup menu instead.
 */
#include "claims/computation/fees/DoctorsFees.h"
#include "FakeHosts.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

using namespace shared::money_literals;
using namespace claims::computation::fees;
using claims::computation::PatientKind;

namespace {

// A doctors grid over a bare model with a fake window. The claim's first case rate is the
// procedure code 10060 unless a test says otherwise.
class DoctorsFeesTest : public testing_support::DbTest {
protected:
    // Resets the process-wide hospital settings so that nothing from an earlier test leaks in,
    // then gives the claim a procedure as its first case rate. The case fee of 3,500.00 is the
    // base of the shares expected below: 2,100 is 0.6 of it, 1,050 is 0.3, 350 is 0.1, 2,450 is
    // 0.7 and 1,400 is 0.4.
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        conn().execute("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES ('10060', 'INCISION', '102', 1)");
        host.casePF = 3500.00_php;
        host.first = QStringLiteral("10060");
        host.second = QStringLiteral("A01");
    }
    void TearDown() override
    {
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    // The kind of patient goes into the window before the fee object is built and the grid laid
    // out. The object keeps working on the fixture's grid and host, so it must not outlive the
    // test, and a test that wants an empty grid replaces `grid` before calling this, or the layout
    // is lost.
    std::unique_ptr<DoctorsFees> make(PatientKind kind = PatientKind::InPatient)
    {
        host.kind = kind;
        auto f = std::make_unique<DoctorsFees>(grid, host);
        f->InitGridDoctor(7000);
        return f;
    }
    // Data rows with a doctor each, tagged as given.
    void rows(const QStringList &tags)
    {
        // One row more than the tags, because row 0 is the heading and doctors start at row 1.
        grid.setRows(tags.size() + 1);
        for (int i = 0; i < tags.size(); ++i) {
            grid.setTextMatrix(i + 1, ColCode, QStringLiteral("D%1").arg(i + 1));
            grid.setTextMatrix(i + 1, ColName, QStringLiteral("DOCTOR %1").arg(i + 1));
            grid.setTextMatrix(i + 1, ColSpec, tags[i]);
        }
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, col);
        return out;
    }
    // The menu commands act on the grid's current row, so the row has to be set before the command
    // runs.
    void run(DoctorsFees &f, int row, const char *item)
    {
        grid.setRow(row);
        f.runCommand(QString::fromLatin1(item));
    }

    // A test changes `settings` and applies them to the fake window's site rules.
    void applySettings() { host.rules = claims::computation::computationSiteRules(settings); }
    // Changing this alone has no effect on the fee object, which sees only the rules that
    // applySettings() puts into the host.
    shared::HospitalSettings settings;
    // Assigning a new GridModel empties this same object in place, so a fee object built
    // afterwards finds it at the same address.
    ui::GridModel grid;
    FakeFeeHost host;
};

// Runs on default settings, where the code column is locked and offers no lookup while the 1st
// Case column stays open to typing.
TEST_P(DoctorsFeesTest, LayoutTotalsAndAdd)
{
    ui::ScriptedPrompt prompt;
    auto f = make();
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.Rows(), 2);
    // The visible widths add up to 6,500 of the 7,000 given to InitGridDoctor; the eighth column
    // has width 0 and so stays hidden.
    const int widths[] = {550, 1850, 900, 900, 900, 900, 500, 0};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_TRUE(grid.isColumnLocked(ColCode));
    EXPECT_FALSE(grid.isColumnLocked(ColFirstCase));
    EXPECT_FALSE(grid.isColumnLookup(ColCode));
    EXPECT_EQ(f->SumPhilHealthPF(), 0.00_php);

    f->cmdAdd_Click();
    EXPECT_EQ(prompt.texts(), QStringList{"Please enter at least one doctor."});
    EXPECT_EQ(prompt.requests()[0].title, "TITLE");
    // A code alone makes the row count as filled, without a name. The next add then appends row 2
    // and puts the cursor in its code cell, and the add after that is refused because row 2 is
    // still empty.
    grid.setTextMatrix(1, ColCode, "D1");
    f->cmdAdd_Click();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), ColCode);
    f->cmdAdd_Click();
    EXPECT_EQ(grid.Rows(), 3) << "one empty row at most";

    grid.setRows(4);
    // The sum has to be 100.00, whereas adding the raw texts gives 100.008, which would round up
    // to 100.01.
    grid.setTextMatrix(1, ColPhilHealth, "100.004");
    grid.setTextMatrix(2, ColPhilHealth, "0.004");
    EXPECT_EQ(f->SumPhilHealthPF(), 100.00_php);
    // The window's totalActual receives the sum of the PhilHealth column, not of the Actual
    // column.
    f->refreshTotal();
    EXPECT_EQ(host.totalActual, 100.00_php);

    // The second argument of IsRoleTagUsed is a row to leave out: S2 stands only in row 4, so
    // leaving that out gives false, while S is still found in row 1 when row 3 is left out. Row 0
    // leaves out no doctor. Tags compare by case, and FindRoleRow gives the first match, row 2 of
    // 2 and 5, or 0 for none.
    rows({"S", "A", "S", "S2", "A"});
    EXPECT_FALSE(f->IsRoleTagUsed("S2", 4));
    EXPECT_TRUE(f->IsRoleTagUsed("S", 3));
    EXPECT_TRUE(f->IsRoleTagUsed("S", 0));
    EXPECT_FALSE(f->IsRoleTagUsed("s", 0));
    EXPECT_EQ(f->FindRoleRow("A"), 2);
    EXPECT_EQ(f->FindRoleRow("P"), 0);
}

// The second argument counts tenths, so 6 means 0.6 of the fee. The text is the exact product
// without trailing zeros and without rounding to centavos: 3,333.33 x 0.3 stays 999.999. Tests
// that compare share cells therefore expect "2100" and not "2100.00".
TEST_P(DoctorsFeesTest, ShareTextsAreExactProducts)
{
    EXPECT_EQ(shareText(3500.00_php, 6), "2100");
    EXPECT_EQ(shareText(12345.60_php, 6), "7407.36");
    EXPECT_EQ(shareText(12345.60_php, 3), "3703.68");
    EXPECT_EQ(shareText(12345.60_php, 1), "1234.56");
    EXPECT_EQ(shareText(12345.60_php, 7), "8641.92");
    EXPECT_EQ(shareText(3333.33_php, 3), "999.999");
    EXPECT_EQ(shareText(0.00_php, 6), "0");
}

TEST_P(DoctorsFeesTest, SharingCasesOfThePhysicianReferralSurgeonAndPhysicianSurgeon)
{
    settings.AutoComputePFSharing = true;
    applySettings();
    struct Case {
        const char *item;
        QStringList tags; // the current row is the last, its tag before the command
        QStringList philHealth;
    };
    // In each accepted case the shares add up to the full 3,500: a physician joining A and R
    // leaves A 1,050, takes 2,450 and gives R nothing. A doctor who takes the whole fee gets it as
    // an amount, "3500.00", while a part is written as a bare product such as "2100". Where two
    // rows hold S already, neither gets a share and the new surgeon takes 2,450 beside the
    // anesthesiologist's 1,050.
    const Case cases[] = {
        {"mnuPhysician", {"S", "A", ""}, {"2100", "1050", "350"}},
        {"mnuPhysician", {"PS", "A", ""}, {"2100", "1050", "350"}},
        {"mnuPhysician", {"PS", "R", ""}, {"2100", "1050", "350"}},
        {"mnuPhysician", {"A", "R", ""}, {"1050", "", "2450"}},
        {"mnuPhysician", {"S", "R", ""}, {"", "", "3500.00"}}, // no share for a surgeon without an anesthesiologist
        {"mnuReferral", {"PS", "A", ""}, {"2100", "1050", "350"}},
        {"mnuReferral", {"S", "P", ""}, {"2100", "350", "1050"}},
        {"mnuReferral", {"S", ""}, {"2450", "1050"}},
        {"mnuReferral", {"A", ""}, {"", "3500.00"}},
        {"mnuSurgeon", {"P", "A", "R", ""}, {"", "1050", "350", "2100"}},
        {"mnuSurgeon", {"P", "A", ""}, {"350", "1050", "2100"}},
        {"mnuSurgeon", {"P", ""}, {"1050", "2450"}},
        {"mnuSurgeon", {"S", "S", "A", ""}, {"", "", "1050", "2450"}},
        {"mnuPhysician_Surgeon", {"A", "R", ""}, {"1050", "350", "2100"}},
        {"mnuPhysician_Surgeon", {"PS", "A", ""}, {"PS", "", ""}}, // refused: the grid keeps its cells
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.tags.join(',').toStdString());
        ui::ScriptedPrompt prompt;
        // Each case starts from an empty grid, since shares left by the case before would show up
        // where an empty cell is expected.
        grid = ui::GridModel();
        auto f = make();
        rows(c.tags);
        run(*f, int(c.tags.size()), c.item);
        // The refusal is recognised by its message and by row 3 still having no tag.
        if (QString::fromLatin1(c.item) == "mnuPhysician_Surgeon" && c.tags[0] == "PS") {
            EXPECT_EQ(prompt.texts(), QStringList{"This item is already tagged!"});
            EXPECT_EQ(grid.TextMatrix(3, ColSpec), "");
            continue;
        }
        EXPECT_EQ(column(ColPhilHealth), c.philHealth);
        EXPECT_TRUE(prompt.texts().isEmpty());
    }

    // Two medical case rates: the physician only tags.
    host.first = QStringLiteral("A00");
    // These are the tags of the first case above, and the sharing is still on, yet no share is
    // written: the first case rate alone makes the difference.
    grid = ui::GridModel();
    auto f = make();
    rows({"S", "A", ""});
    run(*f, 3, "mnuPhysician");
    EXPECT_EQ(column(ColSpec), (QStringList{"S", "A", "P"}));
    EXPECT_EQ(column(ColPhilHealth), (QStringList{"", "", ""}));
}

TEST_P(DoctorsFeesTest, SiteAmountsAtFarnebInFullWidth)
{
    settings.ClientName = QStringLiteral("FARNEB");
    applySettings();
    struct Case {
        PatientKind kind;
        const char *item;
        int days;
        const char *ruv;
        const char *expected;
    };
    // The in-patient physician's amounts fit 250 a day up to 1,000, so 3 days give 750 and 4 or
    // more give 1,000; an out-patient's is 250 whatever the days. The surgeon's fit 40 a unit with
    // halves rounded to the even number: 7.5 becomes 8 and gives 320, 6.5 becomes 6 and gives 240.
    // The anesthesiologist has 30 percent of that. 200 days x 250 and 900 units x 40 both exceed a
    // 16-bit integer and must still come out right.
    const Case cases[] = {
        {PatientKind::InPatient, "mnuPhysician", 3, "", "750.00"},
        {PatientKind::InPatient, "mnuPhysician", 4, "", "1000.00"},
        {PatientKind::InPatient, "mnuPhysician", 200, "", "1000.00"},
        {PatientKind::InPatient, "mnuPhysician", 0, "", "0.00"}, // an empty days box
        {PatientKind::OutPatient, "mnuPhysician", 9, "", "250.00"},
        {PatientKind::InPatient, "mnuSurgeon", 0, "7.5 ", "320.00"},
        {PatientKind::InPatient, "mnuAnes", 0, "7.5 ", "96.00"},
        {PatientKind::OutPatient, "mnuSurgeon", 0, "6.5 ", "240.00"},
        {PatientKind::OutPatient, "mnuAnes", 0, "6.5 ", "72.00"},
        {PatientKind::InPatient, "mnuAnes", 0, "900 ", "10800.00"},
        {PatientKind::InPatient, "mnuSurgeon", 0, "", "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.expected);
        grid = ui::GridModel();
        host.days = c.days;
        auto f = make(c.kind);
        // Set after make(), because the label belongs to the fee object. The trailing blank is how
        // the label holds a loaded value, so the reading has to cope with it.
        f->lblRUV = QString::fromLatin1(c.ruv);
        rows({""});
        run(*f, 1, c.item);
        EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), c.expected);
    }
    // With the sharing on, a surgeon beside an anesthesiologist gets the share, no site amount.
    settings.AutoComputePFSharing = true;
    applySettings();
    grid = ui::GridModel();
    auto f = make();
    // This label would give a site amount of 320.00, so the 2450 below shows that the share went
    // first.
    f->lblRUV = QStringLiteral("7.5 ");
    rows({"A", ""});
    run(*f, 2, "mnuSurgeon");
    EXPECT_EQ(column(ColPhilHealth), (QStringList{"1050", "2450"}));
}

TEST_P(DoctorsFeesTest, NumberedAndOtherRolesRefuseByTheirRules)
{
    struct Case {
        PatientKind kind;
        const char *item;
        QStringList tags; // the current row is the last
        const char *tag;  // expected on the current row afterwards
        const char *message;
    };
    const PatientKind ip = PatientKind::InPatient, op = PatientKind::OutPatient;
    // Tag and message together tell three outcomes apart: tagged, refused with a message, and,
    // where both are empty, nothing done and nothing said. A numbered role looks at the other
    // rows, so P2 is refused while the current row is itself the only P, and two A rows let an
    // in-patient's second become A2 but not an out-patient's. OB2 needs no earlier obstetrician.
    const Case cases[] = {
        {ip, "mnuPhysician2", {"P"}, "P", "Physician is still available!"},
        {ip, "mnuPhysician2", {"P", ""}, "P2", ""},
        {ip, "mnuPhysician2", {"P", "P2", ""}, "", "Physician is still available!"},
        {ip, "mnuAnes2", {"A", "A"}, "A2", ""},
        {op, "mnuAnes2", {"A", "A"}, "A", "Anesthesiologist is still available!"},
        {ip, "mnuPhysician3", {"P", ""}, "", "Physician/Physician2 is  still available!"},
        {ip, "mnuSurgeon3", {"S", "S2", ""}, "S3", ""},
        {ip, "mnuPhysician4", {"P", "P2", ""}, "", ""},
        {op, "mnuPhysician5", {"P", "P2", "P3", "P4", ""}, "", ""},
        {ip, "mnuCardio2", {"C"}, "C", "Cardiologist is still available!"},
        {ip, "mnuCardio2", {"C", "C", ""}, "C2", ""},
        {op, "mnuCardio3", {"C", "C2", ""}, "", ""},
        {ip, "mnu_Obstetrician2", {""}, "OB2", ""},
        {ip, "mnu_Obstetrician2", {"OB2"}, "OB2", ""},
        {ip, "mnuRadTech", {"RT", ""}, "", "This item is already tagged!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.tags.join(',').toStdString());
        ui::ScriptedPrompt prompt;
        grid = ui::GridModel();
        auto f = make(c.kind);
        rows(c.tags);
        run(*f, int(c.tags.size()), c.item);
        EXPECT_EQ(grid.TextMatrix(int(c.tags.size()), ColSpec), c.tag);
        // An empty message stands for no prompt at all, so an unexpected message fails the case
        // too.
        EXPECT_EQ(prompt.texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}

// The settings are left at their defaults, so the referral is only tagged. Taking the role away
// empties the share cells of an in-patient's row, while an out-patient's row loses the tag and
// keeps its PhilHealth fee.
TEST_P(DoctorsFeesTest, ReferralWithTheSharingOffIsTaggedAndBlankEmptiesShares)
{
    auto f = make();
    rows({"P", ""});
    for (int c : {ColPhilHealth, ColFirstCase, ColSecondCase})
        grid.setTextMatrix(1, c, "100.00");
    run(*f, 2, "mnuReferral");
    EXPECT_EQ(grid.TextMatrix(2, ColSpec), "R");
    run(*f, 1, "mnuBlank");
    EXPECT_EQ(grid.TextMatrix(1, ColSpec), "");
    EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), "");
    EXPECT_EQ(grid.TextMatrix(1, ColSecondCase), "");

    grid = ui::GridModel();
    auto o = make(PatientKind::OutPatient);
    rows({"P"});
    grid.setTextMatrix(1, ColPhilHealth, "100.00");
    run(*o, 1, "mnuBlank");
    EXPECT_EQ(grid.TextMatrix(1, ColSpec), "");
    EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), "100.00");
}

TEST_P(DoctorsFeesTest, PopupStatesPrefilledSharesAndCompletion)
{
    settings.AutoComputePFSharing = true;
    applySettings();
    // Medical sharing (no procedure code on the labels): P gets 0.6, R 0.4, before any command.
    host.first = QStringLiteral("A00");
    auto f = make();
    rows({"P", "R", "S2", ""});
    grid.setRow(1);
    // Preparing the menu also writes to the grid: with the sharing on, the current row's share is
    // filled before any item is chosen, here 3,500 x 0.6 = 2,100 and for the referral row below
    // 3,500 x 0.4 = 1,400. The argument is the mouse button, and a false result means that no menu
    // opens.
    ASSERT_TRUE(f->prepareMenu(2));
    EXPECT_EQ(grid.TextMatrix(1, ColPhilHealth), "2100");
    EXPECT_TRUE(f->item("mnuPhysician")->checked);
    EXPECT_EQ(f->item("mnuReferral")->caption, "Co-Physician(Referral)");
    EXPECT_FALSE(f->item("mnuBlank")->caption.isEmpty()); // no empty line in the menu
    EXPECT_FALSE(f->item("mnuSurgeon")->visible);
    EXPECT_FALSE(f->item("mnuAnes")->enabled);
    grid.setRow(2);
    f->prepareMenu(2);
    EXPECT_EQ(grid.TextMatrix(2, ColPhilHealth), "1400");
    EXPECT_FALSE(f->item("mnuPhysician")->checked);
    EXPECT_TRUE(f->item("mnuReferral")->checked);
    grid.setRow(3);
    f->prepareMenu(2);
    EXPECT_TRUE(f->item("mnuSurgeon2")->visible);
    // A left click or a row without a doctor opens nothing.
    EXPECT_FALSE(f->prepareMenu(1));
    // Row 4 keeps its code D4; the missing name alone closes the menu, whereas adding a row looks
    // at the code.
    grid.setTextMatrix(4, ColName, "");
    grid.setRow(4);
    EXPECT_FALSE(f->prepareMenu(2));

    // The labels decide the mode: the reopened claim's procedure code gives procedure sharing.
    host.first = QStringLiteral("10060");
    grid.setRow(1);
    // The same fee object is used with a new first case rate, so the mode has to be worked out at
    // each opening and not once at construction.
    f->prepareMenu(2);
    EXPECT_EQ(f->item("mnuReferral")->caption, "Referral");
    EXPECT_TRUE(f->item("mnuSurgeon")->visible);
    EXPECT_TRUE(f->item("mnuPhysician_Surgeon")->enabled);
    EXPECT_TRUE(f->item("mnuSurgeon2")->visible) << "a shown item stays shown while the window lives";

    // No sharing at TWEP: obstetrician, pediatrician and reader items; RT checked, R not.
    settings.AutoComputePFSharing = false;
    settings.ClientName = QStringLiteral("TWEP");
    // The rules change under a living fee object, which must pick them up at its next menu.
    applySettings();
    rows({"RT", "R"});
    grid.setRow(1);
    f->prepareMenu(2);
    EXPECT_TRUE(f->item("mnuRadTech")->checked);
    EXPECT_TRUE(f->item("mnu_Pediatrician4")->visible);
    EXPECT_TRUE(f->item("mnu2DEchoReader")->visible);
    grid.setRow(2);
    f->prepareMenu(2);
    // The tick that the RT row set a moment ago must be gone as well, since the menu items are
    // kept from one opening to the next.
    for (const MenuItem &m : f->menu())
        EXPECT_FALSE(m.checked) << m.name.toStdString();
}

// At this site completing a row moves the earlier Actual fee into 2nd Case and adds the PhilHealth
// fee to it: row 1 with a loaded 1,500 and 3,000 becomes 4,500.0. Row 2 starts from 0.00 and first
// just takes the 2,000; completed again, it moves that 2,000 over and reaches 4,000.0. The number
// of completions therefore matters.
TEST_P(DoctorsFeesTest, FarnebCompletionFollowsTheLoadedAndFilledFees)
{
    settings.ClientName = QStringLiteral("FARNEB");
    applySettings();
    auto f = make();
    rows({"P", "S"});
    grid.setTextMatrix(1, ColActual, "1500.00");
    grid.setTextMatrix(1, ColPhilHealth, "3000");
    f->setLoadedActual(1, 1500.00_php);
    grid.setTextMatrix(2, ColActual, "0.00");
    grid.setTextMatrix(2, ColPhilHealth, "2000");
    grid.setRow(1);
    f->completeRow();
    EXPECT_EQ(grid.TextMatrix(1, ColSecondCase), "1500");
    EXPECT_EQ(grid.TextMatrix(1, ColActual), "4500.0");
    grid.setRow(2);
    f->completeRow();
    EXPECT_EQ(grid.TextMatrix(2, ColSecondCase), "0.00");
    EXPECT_EQ(grid.TextMatrix(2, ColActual), "2000");
    f->completeRow();
    EXPECT_EQ(grid.TextMatrix(2, ColSecondCase), "2000");
    EXPECT_EQ(grid.TextMatrix(2, ColActual), "4000.0");

    // Elsewhere only a zero Actual takes the PhilHealth text.
    settings.ClientName.clear();
    applySettings();
    // An empty Actual counts as zero, and the PhilHealth text is copied as it stands, without
    // decimals being added.
    grid.setTextMatrix(1, ColActual, "");
    grid.setRow(1);
    f->completeRow();
    EXPECT_EQ(grid.TextMatrix(1, ColActual), "3000");
}

// An Actual fee the grid filled from the row's PhilHealth fee (Enter on a row without one in the
// older in-patient grids, the role menu's completion in every grid) is no actual fee the clerk
// entered: its line keeps none, so that the actual fee claim form 2 keeps stays. One the clerk
// types is his; typed 0.00, the grid fills it again.
TEST_P(DoctorsFeesTest, AnActualFeeTheGridFilledFromThePhilHealthFeeIsNotEntered)
{
    settings.isAllowUpdateDoctorPF = true;
    applySettings();
    host.kind = PatientKind::InPatient;
    ui::ScriptedPrompt prompt; // the current grid's accreditation reminder of a doctor the master lacks
    struct Case {
        const char *what;
        DoctorGridProfile profile;
        bool byEnter; // the older grids fill on Enter; every grid after the role menu
    };
    const Case cases[] = {
        {"the older in-patient grid, Enter", DoctorGridProfile{6, -1, -1, 4, 5, DoctorGridProfile::Roles::Levels}, true},
        {"the older in-patient grid, the role menu", DoctorGridProfile{6, -1, -1, 4, 5, DoctorGridProfile::Roles::Levels}, false},
        {"the current grid, the role menu", DoctorGridProfile{}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A grid of its own for each case, because make() builds the fee object with the default
        // profile only. It is declared before the fee object, so it is destroyed after it.
        ui::GridModel g;
        DoctorsFees f(g, host, c.profile);
        f.InitGridDoctor(7000);
        g.setRows(2);
        g.setTextMatrix(1, ColCode, "D1");
        g.setTextMatrix(1, ColName, "DOCTOR 1");
        g.setTextMatrix(1, ColPhilHealth, "345.67");
        g.setTextMatrix(1, ColActual, "0.00");
        g.setRow(1);
        // Takes the case's own route to the fill. On the Enter route the cursor must be in the
        // PhilHealth column, since Enter in the Actual column means that the clerk entered that
        // fee.
        const auto fill = [&] {
            if (c.byEnter) {
                g.setCol(ColPhilHealth);
                f.cellKeyPress(13);
            } else {
                f.completeRow();
            }
        };
        fill();
        ASSERT_EQ(g.TextMatrix(1, ColActual), "345.67") << "the grid fills the Actual fee from the PhilHealth fee";
        // The cell shows 345.67 while the line reports zero, so a reader of the fees must go
        // through lines() and not the cell. Lines count from 0, grid rows from 1.
        EXPECT_EQ(f.lines().value(0).actual, 0.00_php) << "not entered";
        EXPECT_EQ(f.lines().value(0).philHealth, 345.67_php);
        // the clerk types an actual fee: his
        g.setTextMatrix(1, ColActual, "15000");
        // Putting text into the cell is not yet an entry; Enter in this column is what makes the
        // fee the clerk's.
        g.setCol(ColActual);
        f.cellKeyPress(13);
        EXPECT_EQ(f.lines().value(0).actual, 15000.00_php);
        // typed 0.00 again: filled again, not entered
        g.setTextMatrix(1, ColActual, "0.00");
        fill();
        EXPECT_EQ(f.lines().value(0).actual, 0.00_php);
        // the same amount typed over the filled one is the clerk's
        g.setTextMatrix(1, ColActual, "345.67");
        // The text equals the filled amount, so comparing amounts could not tell the two apart:
        // Enter itself has to end the row's standing as filled by the grid.
        g.setCol(ColActual);
        f.cellKeyPress(13);
        EXPECT_EQ(f.lines().value(0).actual, 345.67_php);
    }
}

TEST_P(DoctorsFeesTest, RelativeValueFeesBySite)
{
    // The factor that the relative value is multiplied by in these cases: 120 units give 12,000.
    conn().execute("UPDATE Medicare..tbMedHospital SET PCF = 100");
    struct Case {
        const char *site;
        const char *ruv;
        QStringList actual, philHealthBefore, philHealthAfter;
    };
    // Surgeon, surgeon, anesthesiologist.
    const Case cases[] = {
        {"", "120 ", {"15000.00", "", ""}, {"", "", ""}, {"12000.00", "4000.00", "3600.00"}},
        {"", "200 ", {"", "", ""}, {"", "", "999.00"}, {"16000.00", "16000.00", "5000.00"}},
        {"", "120 ", {"8000.00", "9000.00", ""}, {"", "", "50.00"}, {"8000.00", "9000.00", "50.00"}},
        {"", "120 ", {"15000.00", "12000.00", ""}, {"", "", ""}, {"12000.00", "12000.00", "3600.00"}}, // an actual fee covering the amount takes it
        {"FARNEB", "120 ", {"15000.00", "", ""}, {"", "", ""}, {"", "4000.00", ""}},
        {"QAH", "200 ", {"", "", ""}, {"", "", ""}, {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.ruv + " " + c.actual.join(',').toStdString());
        // The site decides which rows are written: FARNEB fills only the second surgeon's, QAH
        // none.
        settings.ClientName = QString::fromLatin1(c.site);
        applySettings();
        grid = ui::GridModel();
        auto f = make();
        rows({"S", "S2", "A"});
        for (int r = 0; r < 3; ++r) {
            grid.setTextMatrix(r + 1, ColActual, c.actual[r]);
            grid.setTextMatrix(r + 1, ColPhilHealth, c.philHealthBefore[r]);
        }
        // The computation reads this label together with the tags and Actual fees, so all of them
        // must be in place before it is called.
        f->lblRUV = QString::fromLatin1(c.ruv);
        f->ComputeRVUPF();
        EXPECT_EQ(column(ColPhilHealth), c.philHealthAfter);
    }
}

// The second and third surgeons draw on what is left of 16,000. After two fees of 9,000 that is
// 16,000 - 18,000 = -2,000, and S3 gets 0.00 instead.
TEST_P(DoctorsFeesTest, NegativeRemainderIsNotWritten)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET PCF = 100");
    auto f = make();
    rows({"S", "S2", "S3"});
    grid.setTextMatrix(1, ColActual, "9000.00");
    grid.setTextMatrix(2, ColActual, "9000.00");
    f->lblRUV = QStringLiteral("100 "); // 10,000 each: both copy their 9,000 and leave -2,000
    f->ComputeRVUPF();
    EXPECT_EQ(column(ColPhilHealth), (QStringList{"9000.00", "9000.00", "0.00"}));
}

TEST_P(DoctorsFeesTest, RelativeValueLabels)
{
    conn().execute("UPDATE Medicare..tbMedHospital SET PCF = 40");
    // The factor is set to 40 both in the table and in the settings, so the expected amounts hold
    // whichever of the two is read: 7.5 x 40 = 300.00.
    settings.PCF = 40.00_php;
    applySettings();
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, RVS, RUV) VALUES ('1001', '10060', 7.5)");
    auto f = make();
    // A claim without a saved computation gives false.
    EXPECT_FALSE(f->LoadAutomaticRUV("9999"));
    ASSERT_TRUE(f->LoadAutomaticRUV("1001"));
    EXPECT_EQ(f->lblRVS, "10060 ");
    EXPECT_EQ(f->lblRUV, "7.5 ");
    EXPECT_EQ(f->lblAmt, "300.00");
    ui::ScriptedPrompt prompt;
    // The answer has to be queued before the call that asks. On No the labels stay; on Yes all
    // three are emptied together.
    prompt.answer(ui::Prompt::Answer::No);
    f->clearRUV();
    EXPECT_EQ(f->lblRUV, "7.5 ");
    prompt.answer(ui::Prompt::Answer::Yes);
    f->clearRUV();
    EXPECT_TRUE(f->lblRVS.isEmpty() && f->lblRUV.isEmpty() && f->lblAmt.isEmpty());
    EXPECT_EQ(prompt.texts().last(), "Are you sure to delete RUV?");

    grid = ui::GridModel();
    auto o = make(PatientKind::OutPatient);
    // Setting the value works out the amount at once, 2.5 x 40 = 100.00, with no saved claim
    // involved.
    o->setRUV(QStringLiteral("2.5 "));
    EXPECT_EQ(o->lblAmt, "100.00");
}

// GoogleTest matches instantiations with tests when the program starts, so the test of this
// fixture further down is covered as well and needs no second one.
INSTANTIATE_DB_TEST(DoctorsFeesTest);

} // namespace

#include "claims/computation/fees/DoctorsFeeFrame.h"
#include <QAction>
#include <QMenu>

namespace {

// The frame has a grid of its own, so the checks read geDoctor and not the fixture's grid, while
// the fake window is shared and receives the total.
TEST_P(DoctorsFeesTest, PopupOnTheGridRunsTheChosenCommandOnceAndCompletesTheRow)
{
    settings.AutoComputePFSharing = true;
    applySettings();
    DoctorsFeeFrame frame(host);
    frame.InitGridDoctor();
    auto &g = *frame.geDoctor;
    g.setRows(3);
    for (int r = 1; r <= 2; ++r) {
        g.setTextMatrix(r, ColCode, QStringLiteral("D%1").arg(r));
        g.setTextMatrix(r, ColName, QStringLiteral("DOCTOR %1").arg(r));
    }
    g.setTextMatrix(1, ColSpec, "A");
    g.setRow(2);
    QStringList seen;
    // Stands in for showing the menu, which would wait for a click. It returns the chosen action
    // without triggering it; running the command is left to the frame. Since it holds a reference
    // to `seen`, that list must live as long as this function can be called.
    frame.popup = [&](QMenu *menu) {
        for (QAction *a : menu->actions())
            if (a->isVisible())
                seen << a->objectName();
        return menu->findChild<QAction *>("mnuPhysician");
    };
    frame.geDoctor_CellMouseDown(2);
    EXPECT_TRUE(seen.contains("mnuPhysician_Surgeon")) << "procedure sharing shows it";
    EXPECT_EQ(g.TextMatrix(2, ColSpec), "P");
    EXPECT_EQ(g.TextMatrix(1, ColPhilHealth), "1050");
    EXPECT_EQ(g.TextMatrix(2, ColPhilHealth), "2450");
    EXPECT_EQ(g.TextMatrix(2, ColActual), "2450") << "an empty Actual takes the share";
    EXPECT_EQ(host.totalActual, 3500.00_php);
    // The ticks describe the row as it was when the menu opened, when row 2 had no role, so the
    // new P is not ticked yet.
    EXPECT_TRUE(frame.mnuDoctors->findChild<QAction *>("mnuPhysician")->isChecked() == false);

    // Dismissed: nothing but the completion.
    frame.popup = [](QMenu *) { return static_cast<QAction *>(nullptr); };
    g.setRow(1);
    frame.geDoctor_CellMouseDown(2);
    EXPECT_EQ(g.TextMatrix(1, ColSpec), "A");
    EXPECT_EQ(g.TextMatrix(1, ColActual), "1050");
    EXPECT_TRUE(frame.mnuDoctors->findChild<QAction *>("mnuAnes")->isChecked());
}

} // namespace
