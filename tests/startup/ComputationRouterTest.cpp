/*
 * Drives ComputationRouter::run with made-up list selections and canned look-ups, and checks the
 * window it opens, the refusal it shows and the list change it returns. The fixture's recorder
 * notes each target called with its IdNum and answers SavedEntry from `saves`, while the look-ups
 * note in `counted` whose confinement days were asked for. One test walks the choice of window
 * across eras, sites and tabs; the other sets `saves` and follows the saved row out of its list.
 * Settings, session and recorder outlive a single test, so SetUp sets them and TearDown puts them
 * back.
 */
#include "startup/ComputationRouter.h"

#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "startup/Targets.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QHash>

using namespace startup;

namespace {

// The rows of each tab: the confined claim 1001 (hospital number H1 by look-up), the out-patient
// visit 2001B (H2), the discharged patient H3 with its confinement 3001, the computed claim 4001
// of patient H4.
Selection selectionFor(int tab, bool inPatient = true, bool outPatient = false)
{
    Selection s;
    s.tab = tab;
    // The cells are positional, so their order matters: the claim is the fifth cell for a confined
    // patient but the second for an out-patient or a computed claim.
    s.row[ListConfined] = {"DELA CRUZ, JUAN", "01/02/2024", "", "A1", "1001"};
    s.row[ListOutPatients] = {"SANTOS, ANA", "2001B", "A2", "01/01/1990"};
    s.row[ListDischarged] = {"REYES, LUZ", "01/01/1980", "H3", "3001"};
    s.row[ListConfinements] = {"REYES, LUZ", "01/10/2024", "3001", "3001", "A3"};
    s.row[ListComputed] = {"CRUZ, PEDRO", "4001", "", "", "", "H4"};
    s.row[ListPosted] = {"LIM, JOSE", "", "", "", "5001"};
    // One count for each of the six lists; above one, so a saved claim is not the last row of its
    // list.
    s.rows = {3, 3, 3, 3, 3, 3};
    s.inPatientOption = inPatient;
    s.outPatientOption = outPatient;
    return s;
}

class ComputationRouterTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        // The cases lean on this date: 02/28/2019 still expects frmMedComputationNew and
        // 03/01/2019 expects frmMedComputationACR.
        shared::hospital().ACRFormsImplementationDate = QDateTime(QDate(2019, 3, 1), QTime(0, 0));
        shared::session() = shared::Session{};
        Targets::setRecorder([this](TargetCall &call) {
            opened << call.target + QLatin1Char(':') + call.property(QStringLiteral("IdNum")).toString();
            // `saves` is read when a target is called, not when the recorder is set, so a test can
            // change it between runs.
            call.results[QStringLiteral("SavedEntry")] = saves;
        });
    }
    void TearDown() override
    {
        // The recorder captures `this`, so it has to be gone before the fixture is destroyed.
        Targets::restoreDefaults();
        shared::hospital() = shared::HospitalSettings{};
        shared::session() = shared::Session{};
        DbTest::TearDown();
    }
    // Every claim admitted on `admission`; confinement days, ER tags and claim forms 1 as given.
    RouterLookups lookups(const QString &admission, int philHealthDays, int owwaDays, bool er, bool form1)
    {
        RouterLookups l;
        l.admissionDate = [admission](const QString &) { return admission; };
        // Only 1001 maps to H1, and any other id gives H2. The cases of tabs 2 and 3 expect H3 and
        // H4 from their rows, so looking 3001 or 4001 up here instead would show as H2.
        l.hospitalNumber = [](const QString &id) { return id == QLatin1String("1001") ? QStringLiteral("H1") : QStringLiteral("H2"); };
        l.confinementDays = [this, philHealthDays, owwaDays](const QString &hospNum, bool owwa) {
            // The suffix keeps the two counts apart and their order visible: a full check of claim
            // 1001 leaves H1, then H1/OWWA.
            counted << hospNum + (owwa ? QStringLiteral("/OWWA") : QString());
            return owwa ? owwaDays : philHealthDays;
        };
        l.erTag = [er](const QString &) { return er ? QStringLiteral("W/ ER") : QString(); };
        l.hasForm1 = [form1](const QString &) { return form1; };
        return l;
    }
    QStringList opened;
    QStringList counted;
    // False unless a test sets it, so by default a window closes without a saved entry and no list
    // change is expected.
    bool saves = false;
};

TEST_P(ComputationRouterTest, DecisionTable)
{
    struct Case {
        const char *site;
        int tab;
        int option; // tab 3: 0 "I.P.", 1 "O.P", -1 neither
        const char *admission;
        int philHealth, owwa;
        bool er, form1;
        const char *window;  // the target opened, "" for none
        const char *message; // the refusal, "" for none
        const char *hospNum; // the hospital number counted, "" when not counted
    };
    // Admission dates are text, month first: 04/04/2009 is the last day of the oldest era and
    // 04/05/2009 the first of the next. At VLQ 44 days still pass and 45 stop; with 10 and 45 the
    // PhilHealth count passes and the OWWA one refuses.
    const Case cases[] = {
        // The era at the boundary dates.
        {"GEN", 0, 0, "04/04/2009", 0, 0, false, true, "frmMedComputation", "", ""},
        {"GEN", 0, 0, "04/05/2009", 0, 0, false, true, "frmMedComputationNew", "", "H1"},
        {"GEN", 0, 0, "02/28/2019", 0, 0, false, true, "frmMedComputationNew", "", "H1"},
        {"GEN", 0, 0, "03/01/2019", 0, 0, false, true, "frmMedComputationACR", "", "H1"},
        // No admission date: no era, nothing opens.
        {"GEN", 0, 0, "", 0, 0, false, true, "", "", ""},
        {"GEN", 1, 0, "", 0, 0, false, true, "", "", ""},
        // VLQ's 45 days, PhilHealth before OWWA; other sites never stop; the pre-2009 era is not counted.
        {"VLQ", 0, 0, "03/01/2019", 44, 44, false, true, "frmMedComputationACR", "", "H1"},
        {"VLQ", 0, 0, "03/01/2019", 45, 10, false, true, "", "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.", "H1"},
        {"VLQ", 0, 0, "03/01/2019", 45, 45, false, true, "", "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.", "H1"},
        {"VLQ", 0, 0, "03/01/2019", 10, 45, false, true, "", "Warning:Patient already consumed the maximum of 45 days in a year for OWWA.", "H1"},
        {"GEN", 0, 0, "03/01/2019", 90, 90, false, true, "frmMedComputationACR", "", "H1"},
        {"VLQ", 0, 0, "01/01/2008", 90, 90, false, true, "frmMedComputation", "", ""},
        {"VLQ", 2, 0, "06/01/2010", 45, 0, false, true, "", "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.", "H3"},
        // QELT's emergency-room rule.
        {"QELT", 1, 0, "03/01/2019", 0, 0, true, true, "frmMedComputationACR", "", "H2"},
        {"QELT", 1, 0, "06/01/2010", 0, 0, true, true, "frmMedComputationNew", "", "H2"},
        {"QELT", 1, 0, "01/01/2008", 0, 0, true, true, "frmMedComputationOP", "", ""},
        {"QELT", 1, 0, "03/01/2019", 0, 0, false, true, "frmMedComputationOPACR", "", "H2"},
        {"GEN", 1, 0, "03/01/2019", 0, 0, true, true, "frmMedComputationOPACR", "", "H2"},
        {"GEN", 1, 0, "06/01/2010", 0, 0, false, true, "frmMedComputationOPNew", "", "H2"},
        // Tab 2: claim form 1 in the all-case-rate era, not at GUX, not in the 2009 era.
        {"GEN", 2, 0, "03/01/2019", 0, 0, false, false, "", "Please fill out the Patient's Claim Form 1 to proceed. Thank you!", "H3"},
        {"GEN", 2, 0, "03/01/2019", 0, 0, false, true, "frmMedComputationACR", "", "H3"},
        {"GUX", 2, 0, "03/01/2019", 0, 0, false, false, "frmMedComputationACR", "", "H3"},
        {"GEN", 2, 0, "06/01/2010", 0, 0, false, false, "frmMedComputationNew", "", "H3"},
        // Tab 3 by its option; tab 4 opens nothing.
        {"GEN", 3, 0, "03/01/2019", 0, 0, false, true, "frmMedComputationACR", "", "H4"},
        {"QELT", 3, 1, "03/01/2019", 0, 0, true, true, "frmMedComputationACR", "", "H4"},
        {"GEN", 3, 1, "06/01/2010", 0, 0, false, true, "frmMedComputationOPNew", "", "H4"},
        {"GEN", 3, 1, "01/01/2008", 0, 0, false, true, "frmMedComputationOP", "", ""},
        {"GEN", 3, -1, "03/01/2019", 0, 0, false, true, "", "", ""},
        {"GEN", 4, 0, "03/01/2019", 0, 0, false, true, "", "", ""},
    };
    // Tab 4 has no entry because its case opens nothing and selects nothing, so its claim is not
    // compared.
    const QHash<int, QString> claims = {{0, "1001"}, {1, "2001B"}, {2, "3001"}, {3, "4001"}};
    int logs = 0;
    for (const Case &c : cases) {
        const std::string at = std::string(c.site) + " tab " + std::to_string(c.tab) + " " + c.admission;
        // A marker no claim uses: if it is still there after the run, the route left the selected
        // claim alone.
        shared::session().SelectedIdNum = QStringLiteral("before");
        opened.clear();
        counted.clear();
        // A new prompt for each case, so texts() holds this case's messages only.
        ui::ScriptedPrompt prompt;
        // Option -1 makes both flags false, which is the case of tab 3 with neither button chosen.
        const Selection s = selectionFor(c.tab, c.option == 0, c.option == 1);
        CommandHost host;
        host.site = startupSiteRules(QString::fromLatin1(c.site));
        const ListChange change = ComputationRouter::run(s, host, lookups(QString::fromLatin1(c.admission), c.philHealth, c.owwa, c.er, c.form1));
        ++logs;
        EXPECT_EQ(change.action, ListChange::None) << at; // nothing saved
        const QString window = QString::fromLatin1(c.window);
        // Window and claim are compared as one text, such as frmMedComputationACR:1001, so the
        // right window opened on the wrong claim fails too.
        EXPECT_EQ(opened, window.isEmpty() ? QStringList() : QStringList{window + QLatin1Char(':') + claims.value(c.tab)}) << at;
        const QString message = QString::fromLatin1(c.message);
        EXPECT_EQ(prompt.texts(), message.isEmpty() ? QStringList() : QStringList{message}) << at;
        const QString hospNum = QString::fromLatin1(c.hospNum);
        // value(0) is empty when nothing was counted, which matches the cases with no hospital
        // number. After a refusal only this first count is checked.
        EXPECT_EQ(counted.value(0), hospNum) << at;
        // Without a refusal both counts are expected, PhilHealth's first, even at sites that never
        // stop on them, such as GEN with 90 days.
        if (!hospNum.isEmpty() && message.isEmpty())
            EXPECT_EQ(counted, (QStringList{hospNum, hospNum + "/OWWA"})) << at;
        // The routes that look the hospital number up keep the routed claim as the selected one.
        const bool selects = !hospNum.isEmpty() && (c.tab <= 1 || c.option == 1);
        // A refusal does not undo the selection: VLQ at 45 days on tab 0 opens nothing, yet 1001
        // is expected here. On tab 3 the 2010 out-patient case expects 4001, while its in-patient
        // case and the 2008 one keep the marker.
        EXPECT_EQ(shared::session().SelectedIdNum, selects ? claims.value(c.tab) : QStringLiteral("before")) << at;
    }
    // Each run is expected to log one row with an empty IDNum, also when it refuses or opens
    // nothing. The count holds only if the table starts without such rows.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Open Automatic Computation' AND IDNum = ''").toInt(), logs);
}

// A saved claim leaves the list it was picked from: with 3 or 2 rows the router asks for
// RemoveRow, with 1 row for Clear, since nothing would remain.
TEST_P(ComputationRouterTest, SavedComputationTakesTheRowOutOfItsList)
{
    struct Case {
        int tab;
        int option;
        const char *admission;
        bool saved;
        int rows;
        // -1 where no change is expected; the list is then not compared.
        int list;
        ListChange::Action action;
    };
    // The list to change is the one holding the claim's row, so tab 2 expects ListConfinements,
    // the patient's stays, and not ListDischarged.
    const Case cases[] = {
        {0, 0, "03/01/2019", true, 3, ListConfined, ListChange::RemoveRow},
        {0, 0, "03/01/2019", true, 2, ListConfined, ListChange::RemoveRow},
        {0, 0, "03/01/2019", true, 1, ListConfined, ListChange::Clear},
        {0, 0, "03/01/2019", false, 3, -1, ListChange::None},
        {1, 0, "01/01/2008", true, 1, ListOutPatients, ListChange::Clear},
        {2, 0, "06/01/2010", true, 2, ListConfinements, ListChange::RemoveRow},
        {3, 0, "03/01/2019", true, 3, ListComputed, ListChange::RemoveRow},
        {3, 0, "06/01/2010", true, 1, ListComputed, ListChange::Clear},
        {3, 0, "01/01/2008", true, 3, -1, ListChange::None}, // pre-2009 keeps the computed list
        {3, 1, "03/01/2019", true, 3, -1, ListChange::None}, // so does every out-patient route
    };
    for (const Case &c : cases) {
        // Has to be set before the run, because the recorder hands it over while the window is
        // being opened.
        saves = c.saved;
        Selection s = selectionFor(c.tab, c.option == 0, c.option == 1);
        // Replaces the default of three in every list, so the case's count applies whichever list
        // its tab uses.
        s.rows.fill(c.rows);
        // Zero days, no ER tag and a filled claim form 1 keep the refusals away, so the outcome
        // depends on the route, the save and the row count.
        const ListChange change = ComputationRouter::run(s, CommandHost{}, lookups(QString::fromLatin1(c.admission), 0, 0, false, true));
        EXPECT_EQ(change.action, c.action) << "tab " << c.tab << " " << c.admission << " rows " << c.rows;
        if (c.action != ListChange::None)
            EXPECT_EQ(change.list, c.list) << "tab " << c.tab;
    }
}

INSTANTIATE_DB_TEST(ComputationRouterTest);

} // namespace
