/*
 * Exercises the five start-up patient lists (in-patients, out-patients, discharges, computed and
 * posted claims) together with the readiness checks, treatment flags, command availability and
 * blink counters around them. Plain TEST cases check rules that need no database, while the TEST_P
 * cases run against the backend given as their parameter. Each database fixture first lets DbTest
 * open the connection and then adds its own rows, so the expected counts and claim numbers hold
 * only for that fixture's data. Lists are read either whole through fetchList or page by page
 * through a RecordsetModel with a PatientListPager, and the two readings are compared. Row colours
 * are computed from a fetched list and run parallel to its rows.
 */
#include "server/Database.h"
#include "server/demo/patients.h"
#include "startup/CommandAvailability.h"
#include "startup/PatientLists.h"
#include "startup/ReadinessChecks.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QHash>
#include <tuple>

using testing_support::DbTest;
using namespace startup;

namespace {

// Fixture over the small seeded sample. The tests name its claims by number, so a change to the
// seed changes the expected counts and ids here.
class PatientListsTest : public DbTest {
protected:
    // The base set-up has to run first, because the seeding already uses conn().
    void SetUp() override
    {
        DbTest::SetUp();
        server::demo::seedSamplePatientLists(conn());
    }
    // Runs the query anew on each call, so a changed filter or a row written in between shows up
    // in the next result.
    db::Recordset list(int tab, const ListFilters &f) { return fetchList(tab, f, claimLibraryListSource(), conn()); }
    // Collects one zero-based column as text, in row order. Comparing the result with a
    // QStringList therefore checks the order of the list as well as its contents.
    static QStringList column(const db::Recordset &rs, int c)
    {
        QStringList out;
        for (int r = 0; r < rs.RecordCount(); ++r)
            out << db::valueText(rs.valueAt(r, c));
        return out;
    }
    // Counts exact colour matches; rows without a colour hold an invalid QColor and are not
    // counted as any named colour.
    static int count(const QVector<QColor> &colours, const QColor &c) { return int(std::count(colours.begin(), colours.end(), c)); }
};

TEST(PatientListRules, SearchKeysAndProcedureChoice)
{
    // Text that reads as a number gets the B that ends out-patient claim numbers; anything else
    // passes through unchanged and is searched as a name.
    EXPECT_EQ(outPatientSearchKey("123"), "123B");
    EXPECT_EQ(outPatientSearchKey("DELA CRUZ"), "DELA CRUZ");
    // Names the number reader would take for numbers stay names.
    for (const char *name : {"NAN", "INF", "nan", "Infinity", "-INF"})
        EXPECT_EQ(outPatientSearchKey(name), name) << name;
    // Leading blanks do not stop a text from being a number search, while an empty text counts as
    // a name search.
    EXPECT_TRUE(searchesById("  240"));
    EXPECT_FALSE(searchesById("DELA"));
    EXPECT_FALSE(searchesById(""));

    // The search text picks the procedure: a name goes to the general one, a number to the ByID
    // one. The three choices after the text are sent as strings, the flag included.
    ProcedureCall c = computedListCall("DELA", 1, 1, true);
    EXPECT_EQ(c.procedure, "Medicare..Medic_PatientComputedInOutList");
    EXPECT_EQ(c.args, (QVariantList{"DELA", "1", "1", "1"}));
    EXPECT_EQ(computedListCall(" 24", 3, 2, false).procedure, "Medicare..Medic_PatientComputedListInOutByID");
    EXPECT_EQ(computedListCall(" 24", 3, 2, false).args.value(0), " 24"); // the text goes as typed

    // "ALL" sends 1 and an empty type, while a specific member type sends 2 and its index as text,
    // so index 3 below becomes 2, "3". Integers and strings are mixed in this argument list,
    // unlike in the computed one.
    c = postedListCall("DELA", "ALL", 0, 1, false);
    EXPECT_EQ(c.procedure, "Medicare..Medic_PatientPostedIPList");
    EXPECT_EQ(c.args, (QVariantList{"DELA", 1, "", "1", 0}));
    c = postedListCall("9", "OVERSEAS WORKER", 3, 2, true);
    EXPECT_EQ(c.procedure, "Medicare..Medic_PatientPostedListIPByID");
    EXPECT_EQ(c.args, (QVariantList{"9", 2, "3", "2", 1}));

    // These codes are the values that ListFilters carries. The first flag gives the highest code
    // and the last gives 1, so swapping two arguments would silently select another group.
    EXPECT_EQ(registrationCode(true, false), 2);
    EXPECT_EQ(registrationCode(false, true), 1);
    EXPECT_EQ(sexCode(true, false, false), 3);
    EXPECT_EQ(sexCode(false, true, false), 2);
    EXPECT_EQ(sexCode(false, false, true), 1);
    EXPECT_EQ(postedPatientTypeCode(true, false, false), 3);
    EXPECT_EQ(computedPatientTypeCode(true, false), 2);
    // Zero-based positions of the claim number in each list. The colour functions and the column()
    // calls below rely on them, so a column added ahead of the claim number must be reflected
    // here.
    EXPECT_EQ(claimColumn(TabInPatient), 4);
    EXPECT_EQ(claimColumn(TabOutPatient), 1);
    EXPECT_EQ(claimColumn(TabDischarge), 3);
}

TEST_P(PatientListsTest, EveryListFillsAndFilters)
{
    // One filter object is changed step by step through the whole test. Each expectation depends
    // on the settings left by the lines before it, so moving a block can change its result.
    ListFilters f;
    const db::Recordset confined = list(TabInPatient, f);
    EXPECT_EQ(confined.RecordCount(), 5);
    EXPECT_TRUE(column(confined, 4).contains("2400101"));
    // A lower-case start of a last name is enough to find the patient. The same box also takes a
    // claim number, as the next search shows.
    f.search[0] = "sant";
    EXPECT_EQ(column(list(TabInPatient, f), 4), QStringList{"2400102"});
    f.search[0] = "2400104";
    EXPECT_EQ(column(list(TabInPatient, f), 4), QStringList{"2400104"});

    f.search[1] = "1100202"; // a number becomes the out-patient key 1100202B
    EXPECT_EQ(column(list(TabOutPatient, f), 1), QStringList{"1100202B"});
    f.search[1].clear();
    EXPECT_EQ(list(TabOutPatient, f).RecordCount(), 3); // today's visits
    // Code 2 swaps today's visits for the earlier ones, so the two claims found here are not among
    // the three counted above.
    f.registration = 2;
    EXPECT_EQ(column(list(TabOutPatient, f), 1), (QStringList{"1100204B", "1100205B"}));
    // The sex array is not indexed by tab as the search array is: entry 0 belongs to out-patients,
    // 1 to discharges and 2 to computed claims.
    f.sex[0] = 3; // female: CASTILLO only
    EXPECT_EQ(column(list(TabOutPatient, f), 1), QStringList{"1100205B"});

    // The sex code 3 set for out-patients is still in place, yet all eight discharges appear,
    // because this list reads its own entry.
    const db::Recordset discharged = list(TabDischarge, f);
    EXPECT_EQ(discharged.RecordCount(), 8);
    EXPECT_EQ(discharged.fieldName(2), "Hospital Number");
    // Looks up one patient's stays by hospital number, apart from the tab filters. The expected
    // order puts 2400302 before 2300301.
    const db::Recordset confinements = claimLibraryListSource().confinements("S-000111");
    EXPECT_EQ(column(confinements, 3), (QStringList{"2400302", "2300301"}));
    f.sex[1] = 2;
    EXPECT_EQ(list(TabDischarge, f).RecordCount(), 4);

    // Computed today, in-patients: five claims; all computed in-patients: seven.
    const db::Recordset computed = list(TabComputed, f);
    EXPECT_EQ(computed.RecordCount(), 5);
    EXPECT_EQ(computed.fieldName(1), "Admission #");
    EXPECT_EQ(computed.fieldName(6), "Printed");
    f.computedToday = false;
    EXPECT_EQ(list(TabComputed, f).RecordCount(), 7);
    // Code 3 keeps four of the seven computed claims; code 1, set next, lets both sexes through
    // again.
    f.sex[2] = 3;
    EXPECT_EQ(list(TabComputed, f).RecordCount(), 4);
    f.sex[2] = 1;
    // The blank in front is ignored and the digits match as a start, so " 24003" finds all seven
    // claims, while the full number below finds just one.
    f.search[3] = " 24003";
    EXPECT_EQ(list(TabComputed, f).RecordCount(), 7);
    f.search[3] = "2400306";
    EXPECT_EQ(column(list(TabComputed, f), 1), QStringList{"2400306"});
    // The search must be emptied before switching to out-patients, since 2400306 is an in-patient
    // claim and would leave that list empty.
    f.search[3].clear();
    f.computedType = 2;
    EXPECT_EQ(column(list(TabComputed, f), 1), (QStringList{"1100204B", "1100205B"})); // out-patients

    EXPECT_EQ(list(TabPosted, f).RecordCount(), 7);
    // The type text and its index are set together, as a choice in a combo box would give them.
    // Going back to "ALL" below changes only the text; the index stays 2.
    f.typeText = "GSIS";
    f.typeIndex = 2;
    EXPECT_EQ(column(list(TabPosted, f), 4), QStringList{"2400304"});
    f.typeText = "ALL";
    f.withPayments = true;
    EXPECT_EQ(column(list(TabPosted, f), 4), QStringList{"2400304"});
    f.withPayments = false;
    // The posted type selects the kind of claim, visible in the number's ending: 3 gives the D
    // claims, 2 the out-patient claims ending in B.
    f.postedType = 3;
    EXPECT_EQ(column(list(TabPosted, f), 4), (QStringList{"2400501D", "2400502D"}));
    f.postedType = 2;
    EXPECT_EQ(column(list(TabPosted, f), 4), (QStringList{"1100204B", "1100205B"}));
}

// Pasted into a statement, the OR texts would make its condition true and return rows. Passed as
// values they are compared as plain text, match no name or number, and give empty lists.
TEST_P(PatientListsTest, SearchTextsAreValuesNotStatements)
{
    ListFilters f;
    for (const QString &odd : {QStringLiteral("X' OR '1'='1"), QStringLiteral("1' OR 1=1 --"), QStringLiteral("'; DELETE FROM x --")}) {
        // Every search slot gets the text, because each list reads only the slot of its own tab.
        for (int i = 0; i < 5; ++i)
            f.search[i] = odd;
        for (int tab = 0; tab < 5; ++tab)
            EXPECT_EQ(list(tab, f).RecordCount(), 0) << tab << " " << odd.toStdString();
    }
    // The seeded admissions are still all there after the fifteen searches.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Patient_Data..tbPatient").toInt(), 15);
}

TEST_P(PatientListsTest, RowColoursOfEveryList)
{
    ListFilters f;
    // The colour function is told which column holds the claim number, as the position differs
    // between lists. Three of the five confined patients have complete papers.
    const QVector<QColor> confined = papersCompleteColours(list(TabInPatient, f), claimColumn(TabInPatient), conn());
    EXPECT_EQ(count(confined, lightBlue()), 3);
    f.registration = 0;
    const QVector<QColor> out = papersCompleteColours(list(TabOutPatient, f), claimColumn(TabOutPatient), conn());
    EXPECT_EQ(count(out, lightBlue()), 2);

    f.computedToday = false;
    const db::Recordset computed = list(TabComputed, f);
    const QVector<QColor> c = claimStatusColours(computed, TabComputed, conn());
    // Finds a claim's row and returns the colour at the same index, which works only because the
    // colour vector has one entry per row in the list's order.
    auto colourOf = [&](const db::Recordset &rs, const QVector<QColor> &colours, const QString &id, int col) {
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (db::valueText(rs.valueAt(r, col)) == id)
                return colours[r];
        // Black marks a claim that is not in the list. Returning QColor() instead would make a
        // missing claim look like an unpainted one, and the checks for no colour would pass
        // wrongly.
        return QColor(Qt::black);
    };
    EXPECT_EQ(colourOf(computed, c, "2400302", 1), paleBlue());   // printed
    EXPECT_EQ(colourOf(computed, c, "2400306", 1), pink());       // printed and transmitted: pink wins
    EXPECT_EQ(colourOf(computed, c, "2400304", 1), pink());       // transmitted and filed
    EXPECT_EQ(colourOf(computed, c, "2400307", 1), lightYellow());
    EXPECT_EQ(colourOf(computed, c, "2400310", 1), QColor());

    const db::Recordset posted = list(TabPosted, f);
    const QVector<QColor> p = claimStatusColours(posted, TabPosted, conn());
    EXPECT_EQ(colourOf(posted, p, "2400302", 4), QColor()); // the printed flag paints the computed list only
    EXPECT_EQ(colourOf(posted, p, "2400304", 4), pink());
    EXPECT_EQ(colourOf(posted, p, "2400308", 4), lightYellow());

    // A flag reading "true" (other case) paints nothing.
    db::Recordset odd(QStringList{"a", "b", "c", "d", "e", "f", "g"});
    // The claim number "none" has no records, so only the text in column 6, the printed flag of
    // the computed list, could paint this row.
    odd.addRow({"X", "none", "", "", "", "", "true"});
    EXPECT_EQ(claimStatusColours(odd, TabComputed, conn())[0], QColor());
}

TEST_P(PatientListsTest, TreatmentFlagsGoToTheClaimsOwnTable)
{
    // The claim number decides the table: one ending in B is written to tbOutPatient, the other to
    // tbPatient. The return value is the number of rows changed, so an empty claim number gives 0.
    EXPECT_EQ(writeTreatmentFlag(conn(), "1100201B", Treatment::Radiotherapy, true), 1);
    EXPECT_EQ(conn().scalar("SELECT IsRadiotherapy FROM Patient_Data..tbOutPatient WHERE IDNum = '1100201B'").toInt(), 1);
    EXPECT_EQ(writeTreatmentFlag(conn(), "2400302", Treatment::Chemo, true), 1);
    EXPECT_EQ(conn().scalar("SELECT IsChemo FROM Patient_Data..tbPatient WHERE IDNum = '2400302'").toInt(), 1);
    EXPECT_EQ(writeTreatmentFlag(conn(), "", Treatment::Chemo, true), 0);
    // Reads back the flag written above. Chemo is false here because it was set on a different
    // claim, and found tells a claim without flags from one that does not exist.
    const TreatmentFlags flags = readTreatmentFlags(conn(), "1100201B");
    EXPECT_TRUE(flags.found);
    EXPECT_TRUE(flags.radiotherapy);
    EXPECT_FALSE(flags.chemo);
    EXPECT_FALSE(readTreatmentFlags(conn(), "none").found);
    // The hospital number is found for in-patient and out-patient claims alike; an empty selection
    // gives an empty text.
    EXPECT_EQ(selectedHospNum(conn(), "2400302"), "S-000111");
    EXPECT_EQ(selectedHospNum(conn(), "1100201B"), "S-000106");
    EXPECT_EQ(selectedHospNum(conn(), ""), "");
}

TEST_P(PatientListsTest, ReadinessChecks)
{
    // The dates fill the placeholders in pairs. Claim 901 stays two hours across one midnight, 902
    // stays 47 hours across two, and 903 stays one hour within a day. Only 902 fails the check,
    // although it is short of 48 hours.
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                   "('901', 'X', ?, ?), ('902', 'X', ?, ?), ('903', 'X', ?, ?)",
                   {QDateTime(QDate(2024, 1, 1), QTime(23, 0)), QDateTime(QDate(2024, 1, 2), QTime(1, 0)),
                    QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 1, 3), QTime(7, 0)),
                    QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 1, 1), QTime(9, 0))});
    EXPECT_TRUE(CheckAdmDate(conn(), "901"));
    EXPECT_FALSE(CheckAdmDate(conn(), "902"));
    EXPECT_TRUE(CheckAdmDate(conn(), "903"));
    EXPECT_TRUE(CheckAdmDate(conn(), "1100201B"));
    EXPECT_FALSE(CheckAdmDate(conn(), "2400101")); // still confined
    // A row whose isPTB is NULL reads as "Y", while a claim with no row at all gives an empty
    // text, so the two cases must not be merged.
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, isPTB) VALUES ('901', NULL)");
    EXPECT_EQ(GetPTB(conn(), "901"), "Y");
    EXPECT_EQ(GetPTB(conn(), "2400302"), "N");
    EXPECT_EQ(GetPTB(conn(), "never"), "");
    conn().execute("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = 1 WHERE IDNum = '2400302'");
    // Blanks around the claim number are dropped before the lookup. A NULL flag and an unknown
    // claim both count as no.
    EXPECT_TRUE(isTBDotsPatient(conn(), " 2400302 "));
    EXPECT_FALSE(isTBDotsPatient(conn(), "2400304")); // NULL flag
    EXPECT_FALSE(isTBDotsPatient(conn(), "never"));
}

TEST_P(PatientListsTest, NoticesAndDirectFilingDeletion)
{
    EXPECT_EQ(conn().call("Medicare..Medic_CheckRTHClaims").RecordCount(), 1);
    const db::Recordset elapsed = conn().call("Medicare..Medic_CheckNearlyElapsedClaims");
    QStringList elapsedIds;
    for (int r = 0; r < elapsed.RecordCount(); ++r)
        elapsedIds << db::valueText(elapsed.valueAt(r, "IDNum"));
    // Sorted here so that the check does not depend on the order in which the procedure returns
    // its rows.
    elapsedIds.sort();
    EXPECT_EQ(elapsedIds, (QStringList{"2400305", "2400309"})); // discharged 46 and 55 days ago, not transmitted
    // Deletion is refused with an error for an ordinary claim, and the row must survive the
    // refusal. The D claim below is accepted and disappears from both tbMedPatient and tbMedForm1.
    EXPECT_THROW(conn().call("Medicare..Medic_DeleteDirectFiling", {"2400302"}), db::Error);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '2400302'").toInt(), 1);
    conn().call("Medicare..Medic_DeleteDirectFiling", {"2400501D"});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = '2400501D'").toInt(), 0);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = '2400501D'").toInt(), 0);
}

// Supplies the parameter of the TEST_P cases above, the database backend that GetParam() returns.
INSTANTIATE_DB_TEST(PatientListsTest);

// Availability by tab, rights and site.
TEST(CommandAvailabilityRules, EveryCommandFollowsTheUsersRight)
{
    // A session left at its defaults holds none of the rights tested here, which the checks for
    // each site depend on.
    shared::Session none;
    shared::Session all;
    all.RightDataEntry = all.RightAutomaticComputation = all.RightPaymentEntry = all.RightSOAComplete = all.RightClaimForm34 = all.RightClaimForm2 =
        all.RightReasonUnderpayment = all.RightIndividualTagging = all.RightForm1Entry = all.RightTransmittalReport = true;

    // Expected commands per tab for a user with all rights at site GEN; b11 is compared with
    // claimForm2Button and cf2 with claimForm2Menu. The first three tabs agree, tab 3 adds data
    // entry and the form 2 menu, and tab 4 trades computation, SOA and form 3/4 for payment entry
    // and the form 2 button.
    struct Row { int tab; bool entry, comp, pay, soa, f34, b11, cf2, trans; };
    const Row withRights[] = {
        {0, false, true, false, true, true, false, false, true}, {1, false, true, false, true, true, false, false, true},
        {2, false, true, false, true, true, false, false, true}, {3, true, true, false, true, true, false, true, true},
        {4, true, false, true, false, false, true, true, true},
    };
    for (const Row &r : withRights) {
        SCOPED_TRACE(r.tab);
        const CommandAvailability a = availabilityForTab(r.tab, all, startupSiteRules("GEN"));
        EXPECT_EQ(a.dataEntry, r.entry);
        EXPECT_EQ(a.automaticComputation, r.comp);
        // Fee adjustment stays off on every tab here, even with all the rights set above.
        EXPECT_FALSE(a.feeAdjustment);
        EXPECT_EQ(a.paymentEntry, r.pay);
        EXPECT_EQ(a.soaComplete, r.soa);
        EXPECT_EQ(a.claimForm34, r.f34);
        EXPECT_EQ(a.claimForm2Button, r.b11);
        EXPECT_EQ(a.claimForm2Menu, r.cf2);
        EXPECT_EQ(a.transmittalReport, r.trans);
        // Without rights nothing is offered, at any site.
        for (const char *site : {"GEN", "QJ", "GUX"}) {
            const CommandAvailability n = availabilityForTab(r.tab, none, startupSiteRules(site));
            EXPECT_FALSE(n.dataEntry || n.automaticComputation || n.paymentEntry || n.soaComplete || n.claimForm34 || n.claimForm2Button ||
                         n.claimForm2Menu || n.transmittalReport || n.feeAdjustment)
                << site;
        }
    }
    // At QJ data entry reaches the first three tabs, for a user holding the right.
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_TRUE(availabilityForTab(tab, all, startupSiteRules("QJ")).dataEntry);
        // The site code is compared with case: "qj" does not get QJ's wider data entry.
        EXPECT_FALSE(availabilityForTab(tab, all, startupSiteRules("qj")).dataEntry);
    }
    // Automatic computation of a list row: the right, and claim form 1 except at GUX.
    EXPECT_TRUE(automaticComputationForRow(all, startupSiteRules("GEN"), true));
    EXPECT_FALSE(automaticComputationForRow(all, startupSiteRules("GEN"), false));
    EXPECT_TRUE(automaticComputationForRow(all, startupSiteRules("GUX"), false));
    // GUX waives only the claim form; without the right, a row that has the form is still refused.
    EXPECT_FALSE(automaticComputationForRow(none, startupSiteRules("GUX"), true));

    const TabMenuRights onPosted = tabMenuRights(4, all);
    EXPECT_TRUE(onPosted.reason && onPosted.individualTagging && onPosted.form1);
    // The computed tab keeps only the form 1 entry; reasons for underpayment and individual
    // tagging belong to the posted tab.
    const TabMenuRights onComputed = tabMenuRights(3, all);
    EXPECT_FALSE(onComputed.reason || onComputed.individualTagging);
    EXPECT_TRUE(onComputed.form1);
}

// The argument of next() is a limit that is never reached: 3 gives 1, 2, 1, 2 and so on, starting
// at 1 and skipping 0.
TEST(CommandAvailabilityRules, BlinkSequences)
{
    BlinkCounter rth;
    QList<int> seen;
    for (int i = 0; i < 5; ++i)
        seen << rth.next(3);
    EXPECT_EQ(seen, (QList<int>{1, 2, 1, 2, 1}));
    BlinkCounter notice;
    // Holds the highest number seen, not the latest. Forty calls are more than two full rounds of
    // 1 to 15, so a 16 would show up.
    int last = 0;
    for (int i = 0; i < 40; ++i)
        last = std::max(last, notice.next(16));
    EXPECT_EQ(last, 15);
}

} // namespace

namespace {

// Lists longer than a page: 150 patients whose names repeat (in upper and lower case, some
// missing), each with two admissions (one still confined, one with its claim in one of every
// state), and 130 past out-patient visits.
class PatientListPagingTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // All dates count back from the database's own day, so they stay in the past whatever day
        // the tests run.
        const QDate today = conn().serverToday();
        // The cycles of five last names and four first names give 20 pairs, so each pair falls on
        // seven or eight of the 150 patients. A null pointer is stored as NULL, not as an empty
        // text.
        const char *lasts[] = {"SAMPLE-BAUTISTA", "sample-bautista", "SAMPLE-OCAMPO", nullptr, "SAMPLE-DELA ROSA"};
        const char *firsts[] = {"ANA", nullptr, "BEN", "ana"};
        auto text = [](const char *t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
        // The inserts are committed together at the end rather than one by one.
        conn().transaction([&] {
            for (int p = 0; p < 150; ++p) {
                const QString hosp = QStringLiteral("LP%1").arg(p, 3, 10, QLatin1Char('0'));
                // The map keeps an empty text where the table gets NULL, so the tests can compare
                // and sort missing names as empty ones.
                lastName.insert(hosp, QString::fromLatin1(lasts[p % 5] ? lasts[p % 5] : ""));
                conn().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES (?, ?, ?, 'M', ?, ?)",
                               {hosp, text(lasts[p % 5]), text(firsts[p % 4]), p % 2 ? "M" : "F", QDate(1960 + p, 1, 1)});
            }
            // Two admissions share a patient through a / 2: 6 and 7 both belong to LP003. The even
            // one is still confined, the odd one discharged.
            for (int a = 0; a < 300; ++a) {
                const QString id = QString::number(3100000 + a);
                const QString hosp = QStringLiteral("LP%1").arg(a / 2, 3, 10, QLatin1Char('0'));
                hospOf.insert(id, hosp);
                const QDateTime adm(today.addDays(-(a % 30) - 2), QTime(8, 0));
                const bool confined = a % 2 == 0;
                conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES (?, ?, ?, ?, ?)",
                               {id, hosp, adm, confined ? QVariant() : QVariant(adm.addDays(1)), QStringLiteral("A%1").arg(a)});
                // Every third admission gets a form 1 row, so the lists hold both rows with this
                // paper and rows without it.
                if (a % 3 == 0)
                    conn().execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, 'M')", {id});
                // Confined patients stop here, which leaves claim records for the 150 discharged
                // admissions only.
                if (confined)
                    continue;
                // Filed, transmitted and printed follow cycles of 4, 5 and 7, so every combination
                // occurs within the 300 admissions. For example, 85 has all three (85 % 4 = 1, 85
                // % 5 = 0, 85 % 7 = 1) and 3 has none.
                conn().execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, isFiled, TransDate, isForm2Printed, MemberType) VALUES (?, ?, ?, ?, ?, '1')",
                               {id, hosp, a % 4 == 1 ? 1 : 0, a % 5 == 0 ? QVariant(adm.addDays(9)) : QVariant(), a % 7 == 1 ? 1 : 0});
                conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, UserID, ComputedDate) VALUES (?, 'TEST', ?)", {id, adm.addDays(2)});
            }
            for (int v = 0; v < 130; ++v) {
                const QString id = QStringLiteral("%1B").arg(3200000 + v);
                const QString hosp = QStringLiteral("LP%1").arg(v, 3, 10, QLatin1Char('0'));
                hospOf.insert(id, hosp);
                // Visits lie 1 to 40 days back, never today, so the default list of today's visits
                // would not show them.
                const QDateTime day(today.addDays(-(v % 40) - 1), QTime(9, 0));
                conn().execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES (?, ?, ?, ?, ?)",
                               {id, hosp, day, day.addSecs(3600), QStringLiteral("O%1").arg(v)});
                if (v % 4 == 0)
                    conn().execute("INSERT INTO Medicare..tbMedForm1 (IDNum, MemberNumber) VALUES (?, 'M')", {id});
            }
        });
    }
    // The whole of each long list: past out-patient visits, claims computed on any day.
    static ListFilters longLists()
    {
        ListFilters f;
        // Both settings are needed: this fixture has no visit today and no claim computed today,
        // so the defaults would leave those lists too short to page.
        f.registration = 2;
        f.computedToday = false;
        return f;
    }
    // Reads a tab's list as the window does: a page, then a page more each time the view asks.
    ui::RecordsetModel &read(int tab, const ListFilters &f)
    {
        // Replaces the model of the previous call, so a reference returned earlier must not be
        // used after the next read().
        model_ = std::make_unique<ui::RecordsetModel>();
        // Setting the pager already loads the first page; the rest comes only through fetchMore.
        model_->setPager(std::make_unique<PatientListPager>(tab, f, claimLibraryListSource(), conn()), listFormatString(tab));
        return *model_;
    }
    // Stands in for a view scrolled to the end. The empty braces are the invalid parent index,
    // meaning the top level of the model.
    static void readToEnd(ui::RecordsetModel &m)
    {
        while (m.canFetchMore({}))
            m.fetchMore({});
    }
    QHash<QString, QString> lastName; // hospital number -> last name
    QHash<QString, QString> hospOf;   // claim -> hospital number
    std::unique_ptr<ui::RecordsetModel> model_;
};

TEST_P(PatientListPagingTest, EveryListReadsAPageAtATimeInItsOrderWithItsColoursAndCount)
{
    const ListFilters f = longLists();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        const db::Recordset whole = fetchList(tab, f, claimLibraryListSource(), conn());
        // Stops the test if a list fits on one page, since the paging checks below would then
        // prove nothing.
        ASSERT_GT(whole.RecordCount(), ui::RecordsetModel::kPageSize);
        ui::RecordsetModel &m = read(tab, f);
        EXPECT_EQ(m.rowCount(), ui::RecordsetModel::kPageSize);
        EXPECT_TRUE(m.canFetchMore({}));
        // The full count is known while only the first page is loaded: rowCount() gives the rows
        // read so far, RecordCount() those of the whole list.
        EXPECT_EQ(m.RecordCount(), whole.RecordCount());
        readToEnd(m);
        ASSERT_EQ(m.rowCount(), whole.RecordCount());
        EXPECT_EQ(m.recordset().columns(), whole.columns());
        // Rows are compared in order, so one skipped or repeated at a page boundary fails here.
        EXPECT_TRUE(m.recordset().rows() == whole.rows());

        // The colours the list's own rows carry are the ones the claims' records give.
        QVector<QColor> expected(whole.RecordCount());
        if (tab == TabInPatient || tab == TabOutPatient)
            expected = papersCompleteColours(whole, claimColumn(tab), conn());
        else if (tab != TabDischarge)
            expected = claimStatusColours(whole, tab, conn());
        int painted = 0;
        for (int r = 0; r < whole.RecordCount(); ++r) {
            EXPECT_EQ(m.rowColour(r), expected[r]) << r;
            painted += m.rowColour(r).isValid();
        }
        // Without this, the comparison above would also pass if both sides had painted nothing.
        EXPECT_EQ(painted > 0, tab != TabDischarge);
    }

    // The order: upper-cased last and first names (missing ones first), the patient, then the
    // claim. (SQLite orders texts byte by byte; a PostgreSQL server may order them by its language.)
    if (GetParam() != db::Backend::SQLite)
        return;
    const db::Recordset confined = fetchList(TabInPatient, f, claimLibraryListSource(), conn());
    QStringList ids;
    for (int r = 0; r < confined.RecordCount(); ++r)
        ids << confined.valueAt(r, 4).toString();
    // First names are read back from the table because the set-up keeps only last names. A NULL
    // becomes an empty text and so sorts first.
    QHash<QString, QString> firstName;
    const db::Recordset masters = conn().open("SELECT HospNum, FirstName FROM Patient_Data..tbMaster");
    for (int r = 0; r < masters.RecordCount(); ++r)
        firstName.insert(masters.valueAt(r, 0).toString(), masters.valueAt(r, 1).toString());
    // LP000 (SAMPLE-BAUTISTA, ANA) and LP011 (sample-bautista, ana) have equal names once
    // upper-cased, so the hospital number decides between them. Without such tie-breakers, rows of
    // equal name could change places between pages.
    auto key = [&](const QString &id) {
        return std::make_tuple(lastName.value(hospOf.value(id)).toUpper(), firstName.value(hospOf.value(id)).toUpper(), hospOf.value(id), id);
    };
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) { return key(a) < key(b); });
    EXPECT_EQ(ids, sorted);
}

// The expected rows come from filtering the unsearched list in C++, so the search in the database
// is checked against a separate statement of the same rules.
TEST_P(PatientListPagingTest, SearchesFindWhatFilteringTheWholeListFinds)
{
    // Each search, and which rows of the unsearched list it must keep: a last name's start (in
    // any case), a number's start; % and _ match themselves.
    struct Search {
        int tab;
        const char *text;
    } searches[] = {
        {TabInPatient, "SAMPLE"},      {TabInPatient, "sample-b"},     {TabInPatient, "310001"},     {TabInPatient, "SAMPLE_B"},
        {TabOutPatient, "SAMPLE-OC"},  {TabOutPatient, "3200005"},     {TabOutPatient, "32000"},     {TabDischarge, "SAMPLE-DELA"},
        {TabDischarge, "LP00"},        {TabComputed, "SAMPLE"},        {TabComputed, " 310002"},     {TabComputed, "SAMPLE-D%"},
        {TabPosted, "SAMPLE-BAUT"},    {TabPosted, "3100011"},
    };
    const ListFilters all = longLists();
    for (const Search &s : searches) {
        SCOPED_TRACE(std::string(s.text) + " on tab " + std::to_string(s.tab));
        const QString typed = QString::fromLatin1(s.text);
        const db::Recordset whole = fetchList(s.tab, all, claimLibraryListSource(), conn());
        // Discharges are searched by hospital number rather than claim number, so that column
        // serves as the id and leads to the last name directly.
        const int idColumn = s.tab == TabDischarge ? kDischargedHospNumColumn : claimColumn(s.tab);
        QVector<QVariantList> expected;
        for (const QVariantList &row : whole.rows()) {
            const QString id = row.value(idColumn).toString();
            const QString last = lastName.value(s.tab == TabDischarge ? id : hospOf.value(id)).toUpper();
            const QString text = typed.trimmed();
            bool keep = false;
            switch (s.tab) {
            case TabOutPatient: {
                // A changed key means a number was typed, and it must match a whole claim:
                // "3200005" becomes "3200005B" and finds one visit, while "32000" becomes "32000B"
                // and finds none. Names keep their text and match by their start.
                const QString key = outPatientSearchKey(typed);
                keep = key != typed ? id == key : (last.startsWith(text.toUpper()) || id.startsWith(text.toUpper()));
                break;
            }
            case TabComputed:
            // These two lists search either by number or by name, depending on the text, whereas
            // the default case accepts a match on either. Trimming matters for " 310002".
            case TabPosted: keep = searchesById(typed) ? id.startsWith(text) : last.startsWith(text.toUpper()); break;
            default: keep = last.startsWith(text.toUpper()) || id.startsWith(text);
            }
            if (keep)
                expected << row;
        }
        ListFilters f = all;
        f.search[s.tab] = typed;
        ui::RecordsetModel &m = read(s.tab, f);
        readToEnd(m);
        EXPECT_EQ(m.RecordCount(), expected.size());
        // Searches such as "SAMPLE_B" and "32000" end here. If the underscore worked as a
        // wildcard, "SAMPLE_B" would find the SAMPLE-BAUTISTA patients.
        if (expected.isEmpty())
            EXPECT_TRUE(m.isEmptyList());
        else
            EXPECT_TRUE(m.recordset().rows() == expected);
    }
}

INSTANTIATE_DB_TEST(PatientListPagingTest);

// The program's whole sample database: every list fills and shows its colours.
class SampleDatabaseListsTest : public DbTest {};

// Checks only that rows and colours are present, not how many, so the sample data may grow without
// changing this test.
TEST_P(SampleDatabaseListsTest, EveryListShowsRowsInEveryColour)
{
    db_->loadSample({QStringLiteral("sample-pass")});
    ListFilters f;
    const PatientListSource source = claimLibraryListSource();
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_GT(fetchList(tab, f, source, conn()).RecordCount(), 0) << tab;
    auto has = [](const QVector<QColor> &colours, const QColor &c) { return colours.contains(c); };
    EXPECT_TRUE(has(papersCompleteColours(fetchList(TabInPatient, f, source, conn()), 4, conn()), lightBlue()));
    EXPECT_TRUE(has(papersCompleteColours(fetchList(TabOutPatient, f, source, conn()), 1, conn()), lightBlue()));
    // Takes in claims computed on any day, so the colour checks do not depend on what the sample
    // has for today.
    f.computedToday = false;
    const QVector<QColor> computed = claimStatusColours(fetchList(TabComputed, f, source, conn()), TabComputed, conn());
    const QVector<QColor> posted = claimStatusColours(fetchList(TabPosted, f, source, conn()), TabPosted, conn());
    for (const QColor &c : {paleBlue(), pink(), lightYellow()})
        EXPECT_TRUE(has(computed, c)) << c.name().toStdString();
    // Pale blue is not expected here, since the printed flag does not colour the posted list.
    EXPECT_TRUE(has(posted, pink()));
    EXPECT_TRUE(has(posted, lightYellow()));
    EXPECT_GT(source.confinements("S-000111").RecordCount(), 1);
}

INSTANTIATE_DB_TEST(SampleDatabaseListsTest);

} // namespace
