// The requests of the report parameter dialogs, read as values: for each report type the window,
// its properties in order, the feeders with their arguments and the clean-up.
#include "CatalogueFixture.h"

#include "platform/ui/Prompt.h"

using namespace catalogue_test;

namespace {

// One row of a request table. Both members only borrow or hold data for the length of one
// expectRequests call, so a table can be written inline as a braced list.
struct Case {
    // A QVariant because some dialogs take their report type as a number (1, 45) and others as
    // text ("13", "A"); the value goes into the dialog in the form the row gives it.
    QVariant type;
    // A borrowed pointer: whatever it points to must outlive the comparison. Literals do; text
    // built at run time has to stay in a named std::string. S and E stand for the dates a dialog
    // opens with, while a date set by a test is written out, as in 02/28/2024.
    const char *expected;
};

// Generates each type on a fresh opening of the dialog (with `settings` besides the type) and
// compares the request's text; `adjust` sets controls after the load.
void expectRequests(const char *dialog, const std::vector<Case> &cases, const Settings &settings = {},
                    const std::function<void(ReportDialog &)> &adjust = {}, int button = 0)
{
    // Each row gets its own dialog, so neither the controls moved by `adjust` nor anything
    // Generate writes back to a box can reach the next row.
    for (const Case &c : cases) {
        // Copied because the type is appended next; `settings` is shared by the rows and must stay
        // without a ReportType.
        Settings s = settings;
        s.append({QStringLiteral("ReportType"), c.type});
        auto d = opened(QString::fromLatin1(dialog), s);
        // The default `adjust` is an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (adjust)
            adjust(*d);
        // EXPECT rather than ASSERT, so one wrong type doesn't hide the rest of the table; the
        // message names the dialog and the type because the rows share this one source line.
        // Comparing the whole text fixes the order of properties, feeders and clean-up as well as
        // their values.
        EXPECT_EQ(describe(d->generate(button)), QString::fromUtf8(c.expected)) << dialog << " type " << c.type.toString().toStdString();
    }
}

} // namespace

// Runs the table once with three extra settings, to show which of them reach a request, and then a
// single type again with another entry of the type list chosen.
TEST(OtherReportsDialog, EveryReportTypeAsksItsWindow)
{
    // Several types share a report number and differ in one property. Report 49 serves four:
    // ReportType 1 or 2 goes with the untransmitted or unprinted caption, and Title 1 or 2 splits
    // each again. Types 21 to 23 pass the end date a second time as Month. Types 1 and 4 use
    // different feeders but the same clean-up, and type 2 asks the same window and report as type
    // 1 with neither. Types 29 and 43 carry the IdNum and PatientType given as settings.
    const std::vector<Case> cases = {
        {1, "frmView2 WhatReport=31 UserID=E042 StartDate=S EndDate=E; feed MedicRep_DailyMedicare(S,E,E042); clean MedicRep_DeleteDailyMedicare(E042)"},
        {2, "frmView2 WhatReport=31 UserID=E042 StartDate=S EndDate=E"},
        {3, "frmView WhatReport=9 StartDate=S EndDate=E"},
        {4, "frmView WhatReport=12 UserID=E042 StartDate=S EndDate=E; feed MedicRep_DailyMedicareActual(S,E,E042); clean MedicRep_DeleteDailyMedicare(E042)"},
        {5, "frmView WhatReport=13 StartDate=S EndDate=E"},
        {6, "frmView WhatReport=16 StartDate=S EndDate=E"},
        {7, "frmView WhatReport=19 StartDate=S EndDate=E"},
        {8, "frmView WhatReport=28 StartDate=S EndDate=E"},
        {9, "frmView WhatReport=32 StartDate=S EndDate=E"},
        {10, "frmView WhatReport=33 StartDate=S EndDate=E"},
        {11, "frmView WhatReport=36 StartDate=S EndDate=E"},
        {12, "frmStatusofClaims StartDate=S EndDate=E; no hourglass; closes"},
        {13, "frmView WhatReport=49 ReportType=1 CaptionName=UNTRANSMITTED CLAIMS Title=1 StartDate=S EndDate=E"},
        {14, "frmView WhatReport=47 Title=UNTAGGED CLAIMS StartDate=S EndDate=E"},
        {15, "frmView WhatReport=49 ReportType=2 CaptionName=UNPRINTED CLAIMS Title=1 StartDate=S EndDate=E"},
        {16, "frmView WhatReport=49 ReportType=2 CaptionName=UNPRINTED CLAIMS Title=2 StartDate=S EndDate=E"},
        {17, "frmView WhatReport=49 ReportType=1 CaptionName=UNTRANSMITTED CLAIMS Title=2 StartDate=S EndDate=E"},
        {18, "frmView WhatReport=50 ReportType=3 StartDate=S EndDate=E"},
        {19, "frmView WhatReport=59 StartDate=S EndDate=E"},
        {20, "frmView WhatReport=63 StartDate=S EndDate=E"},
        {21, "frmView WhatReport=68 ReportType=1 StartDate=S EndDate=E Month=E"},
        {22, "frmView WhatReport=68 ReportType=2 StartDate=S EndDate=E Month=E"},
        {23, "frmView WhatReport=68 ReportType=3 StartDate=S EndDate=E Month=E"},
        {24, "frmView WhatReport=70 ReportType=1 StartDate=S EndDate=E; no hourglass"},
        {25, "frmView WhatReport=70 ReportType=2 StartDate=S EndDate=E; no hourglass"},
        {26, "frmView WhatReport=71 StartDate=S EndDate=E"},
        {27, "frmView2 WhatReport=12 StartDate=S EndDate=E"},
        {28, "frmView2 WhatReport=5 Title=UNRECEIVED CLAIMS StartDate=S EndDate=E"},
        {29, "frmView2 WhatReport=19 IdNum=1234B strtype=1 StartDate=S EndDate=E Title=HEMODIALYSIS REPORTS"},
        {30, "frmView2 WhatReport=20 StartDate=S EndDate=E"},
        {31, "frmView2 WhatReport=21 StartDate=S EndDate=E"},
        {32, "frmView3 WhatReport=1 StartDate=S EndDate=E; no hourglass"},
        {33, ""},
        {34, "frmView3 WhatReport=2 StartDate=S EndDate=E"},
        {35, "frmView3 WhatReport=3 StartDate=S EndDate=E"},
        {36, "frmView3 WhatReport=4 StartDate=S EndDate=E"},
        {37, "frmView3 WhatReport=5 StartDate=S EndDate=E"},
        {38, "frmView3 WhatReport=6 ReportType=0 StartDate=S EndDate=E"},
        {39, "frmView3 WhatReport=7 ReportType=0 StartDate=S EndDate=E"},
        {40, "frmView3 WhatReport=8 ReportType=0 StartDate=S EndDate=E"},
        {41, "frmView3 WhatReport=10 StartDate=S EndDate=E"},
        {42, "frmView2 WhatReport=32 StartDate=S EndDate=E"},
        {43, "frmView3 WhatReport=20 PatientType=3 StartDate=S EndDate=E"},
        {44, "frmView3 WhatReport=21 StartDate=S EndDate=E"},
        {45, "frmView3 WhatReport=25 StartDate=S EndDate=E"},
        {46, "frmView3 WhatReport=26 StartDate=S EndDate=E"},
        {47, "frmView WhatReport=79 UserID=E042 StartDate=S EndDate=E"},
        {48, ""},
    };
    // The ledger passes its fixed "1" whatever the dialog's own strtype holds.
    expectRequests("frmReportOthers", cases, {{"IdNum", "1234B"}, {"strtype", 5}, {"PatientType", 3}});

    // The membership reports send the position of the entry chosen in the Type list.
    expectRequests("frmReportOthers", {{39, "frmView3 WhatReport=7 ReportType=2 StartDate=S EndDate=E"}}, {},
                   [](ReportDialog &d) { d.form.choose("cmbType", 1); });
}

// Opens the dialog twice, with different types and different sites, and checks what the load alone
// sets: no control is touched and nothing is generated.
TEST(OtherReportsDialog, CaptionAndTypeFrameBySiteAndReportType)
{
    auto d = opened("frmReportOthers", {{"ReportType", 45}});
    EXPECT_EQ(d->form.caption, "Monitoring of Refiled RTH");
    EXPECT_TRUE(d->form["fraType"].visible);
    EXPECT_EQ(d->form["cmbType"].text, "INPATIENT");
    // The end date can't be moved past today; the start date's limit isn't checked here.
    EXPECT_EQ(d->form["dpEnd"].maximum, kToday);
    DialogContext gux = testContext();
    gux.site = "GUX";
    // Both the type and the site differ from the first opening, so the hidden frame is checked for
    // this pair of values and not for either one alone.
    d = opened("frmReportOthers", {{"ReportType", 12}}, gux);
    EXPECT_FALSE(d->form["fraType"].visible);
    EXPECT_EQ(d->form.caption, "Medicare Logbook");
}

// Covers the newer set of reports. Types 1 to 6 ask one and the same report and differ in
// ReportType and feeder, so their expected texts are built by a helper; the other types are
// written out.
TEST(OtherReportsNewDialog, EveryReportTypeAsksItsWindow)
{
    // Starts with "; " because that is how the request text separates its parts; it is glued
    // straight onto the feeder by %3.
    const char *clean = "; clean Medicare..MedicRep_DeleteDailyMedicare(E042)";
    // The first arg() fills %1 with the type; the second call takes both texts at once and fills
    // %2 and %3 in one pass, so neither text is searched for placeholders. daily(3,
    // "MedicRep_IPDailyMedicareNew") gives "... ReportType=3; feed
    // Medicare..MedicRep_IPDailyMedicareNew(S,E,E042); clean ...".
    const auto daily = [&](int type, const char *feeder) {
        return QStringLiteral("frmView WhatReport=29 UserID=E042 StartDate=S EndDate=E ReportType=%1; feed Medicare..%2(S,E,E042)%3")
            .arg(type)
            .arg(QLatin1String(feeder), QLatin1String(clean))
            .toStdString();
    };
    // Named strings, because the table below keeps only their c_str() pointers; calling daily()
    // inside the table would leave those pointers dangling. Types 1 and 2 share one feeder, 3 and
    // 5 the IP one, 4 and 6 the OP one.
    const std::string d1 = daily(1, "MedicRep_DailyMedicareNew"), d2 = daily(2, "MedicRep_DailyMedicareNew"), d3 = daily(3, "MedicRep_IPDailyMedicareNew"),
                      d4 = daily(4, "MedicRep_OPDailyMedicareNew"), d5 = daily(5, "MedicRep_IPDailyMedicareNew"), d6 = daily(6, "MedicRep_OPDailyMedicareNew");
    // Types 9 to 11 are one report told apart by ReportType 1 to 3 and by the title. Where a
    // member type is sent, the property is called MedicType for type 12 but MemberType for type
    // 15.
    const std::vector<Case> cases = {
        {1, d1.c_str()},
        {2, d2.c_str()},
        {3, d3.c_str()},
        {4, d4.c_str()},
        {5, d5.c_str()},
        {6, d6.c_str()},
        {7, "frmView WhatReport=13 StartDate=S EndDate=E ReportType=7"},
        {8, "frmView2 WhatReport=10 StartDate=S EndDate=E Title=Claims Payment Performance"},
        {9, "frmView2 WhatReport=11 ReportType=1 StartDate=S EndDate=E Title=UNPAID REPORT BY DISCHARGED DATE"},
        {10, "frmView2 WhatReport=11 ReportType=2 StartDate=S EndDate=E Title=UNDERPAID REPORT BY DISCHARGED DATE"},
        {11, "frmView2 WhatReport=11 ReportType=3 StartDate=S EndDate=E Title=UNALLOCATED PAYMENT REPORT"},
        {12, "frmView2 WhatReport=18 StartDate=S EndDate=E Title=REPORT ON UNCLAIMED REFUNDS MedicType=3"},
        {13, "frmView2 WhatReport=27 StartDate=S EndDate=E Title=UNPRINTED CLAIM FORM 2"},
        {14, "frmView3 WhatReport=11 StartDate=S EndDate=E Title=UNPAID CLAIMS REPORT(New Format)"},
        {15, "frmView3 WhatReport=17 ReportType=1 StartDate=S EndDate=E MemberType=3 Title=AGING BY YEAR"},
        {16, ""},
    };
    // Position 2 is the third entry, and the request sends position + 1: hence MedicType=3 for
    // type 12 and MemberType=3 for type 15. The other types are generated with the same choice and
    // don't show it.
    expectRequests("frmReportOthersNew", cases, {}, [](ReportDialog &d) { d.form.choose("cmbType", 2); });
    // A member type typed instead of picked chooses no entry: number "0".
    expectRequests("frmReportOthersNew", {{15, "frmView3 WhatReport=17 ReportType=1 StartDate=S EndDate=E MemberType=0 Title=AGING BY YEAR"}}, {},
                   [](ReportDialog &d) {
                       // With no entry chosen the position is -1, so the number sent is -1 + 1 =
                       // 0. Index and text are set directly because choose() works by position and
                       // couldn't leave typed text without an entry.
                       d.form["cmbType"].index = -1;
                       d.form["cmbType"].text = "SPONS";
                   });
    auto d = opened("frmReportOthersNew", {{"ReportType", 3}});
    EXPECT_EQ(d->form.caption, "Medicare Logbook");
    EXPECT_EQ(d->form["cmbType"].items.size(), 4);
    // The list opens on an entry instead of blank, so a report generated at once already has a
    // member type.
    EXPECT_EQ(d->form["cmbType"].text, "EMPLOYED PRIVATE");
}

// Follows one dialog through the things that shape its request: the report type, the isUpdated
// setting, the "View All" box and the chosen member type. The first calls vary the feeder, the
// table covers the types without one, and the end looks at the per-doctor box and at generating
// twice.
TEST(PaymentStatusDialog, FeedersByUpdatedAndViewAllAndTheRequests)
{
    // Sets the state without sending a click: Generate reads the box itself and doesn't depend on
    // the click handler having run.
    const auto all = [](ReportDialog &d) { d.form["chkViewAll"].checked = true; };
    // Position 1 is the second entry, which the requests send as number 2 with the name EMPLOYED
    // GOVERNMENT.
    const auto second = [](ReportDialog &d) { d.form.choose("cmbType", 1); };
    // Not updated and one member type chosen: the plain feeder takes that type's number, 2, as its
    // third argument, and the same number goes to the window as MedicType.
    const char *under = "frmView WhatReport=5 ReportType=1 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED GOVERNMENT MedicType=2; "
                        "feed MedicRep_GetUnderPaid(S,E,2,E042); clean MedicRep_DeleteUnderPaid(E042)";
    expectRequests("frmReport", {{1, under}}, {{"isUpdated", false}}, second);
    // "View All" picks the feeder whose name ends in All and sends Agency=ALL, but the number of
    // the entry still chosen in the list, here 1, goes on both to the feeder and as MedicType.
    // Under, over and unpaid share one clean-up. Type 6 turns into ReportType=8 and has no feeder.
    expectRequests("frmReport",
                   {{1, "frmView WhatReport=5 ReportType=1 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=1; "
                        "feed MedicRep_GetUnderPaidAll(S,E,1,E042); clean MedicRep_DeleteUnderPaid(E042)"},
                    {2, "frmView WhatReport=5 ReportType=2 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=1; "
                        "feed MedicRep_GetOverPaidAll(S,E,1,E042); clean MedicRep_DeleteUnderPaid(E042)"},
                    {4, "frmView2 WhatReport=6 ReportType=4 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=1; "
                        "feed MedicRep_GetUnPaidAll(S,E,1,E042); clean MedicRep_DeleteUnderPaid(E042)"},
                    {6, "frmView WhatReport=5 ReportType=8 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=1"}},
                   {}, all);
    // Updated: the updated feeder with the selected type's number, or no type ("0") with "View
    // All Member Type", so that the list under "ALL" holds every type's claims.
    expectRequests("frmReport",
                   {{3, "frmView WhatReport=5 ReportType=3 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=1; "
                        "feed MedicRep_GetFullyPaidUpdated(S,E,0,E042); clean MedicRep_DeleteUnderPaid(E042)"}},
                   {{"isUpdated", true}}, all);
    // The same updated feeder without "View All": its third argument is now the chosen number 2
    // where the call above expects 0, and Agency is the entry's name instead of ALL.
    expectRequests("frmReport",
                   {{3, "frmView WhatReport=5 ReportType=3 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED GOVERNMENT MedicType=2; "
                        "feed MedicRep_GetFullyPaidUpdated(S,E,2,E042); clean MedicRep_DeleteUnderPaid(E042)"}},
                   {{"isUpdated", true}}, second);
    // Opened with the type alone: not updated, no "View All", first member type. Types 7, 21 and
    // 22 ask for the clean-up although they have no feeder, so the two are independent.
    // PatientName and Category go with report 5 and are absent from the frmView2 rows.
    const std::vector<Case> plain = {
        {6, "frmView WhatReport=5 ReportType=6 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {7, "frmView WhatReport=5 ReportType=7 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1; "
            "clean MedicRep_DeleteUnderPaid(E042)"},
        {8, ""},
        {9, "frmView WhatReport=5 ReportType=9 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {14, "frmView2 WhatReport=8 ReportType=14 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {15, "frmView2 WhatReport=9 ReportType=15 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {16, "frmView2 WhatReport=17 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {17, "frmView2 WhatReport=22 ReportType=17 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {18, "frmView2 WhatReport=23 ReportType=18 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {19, "frmView2 WhatReport=24 ReportType=19 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {20, "frmView2 WhatReport=25 ReportType=20 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1"},
        {21, "frmView WhatReport=5 ReportType=21 PatientName= StartDate=S Category=2 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1; "
             "clean MedicRep_DeleteUnderPaid(E042)"},
        {22, "frmView2 WhatReport=40 ReportType=22 StartDate=S EndDate=E Agency=EMPLOYED PRIVATE MedicType=1; clean MedicRep_DeleteUnderPaid(E042)"},
    };
    expectRequests("frmReport", plain);
    // Per doctor shows for report type 11 only; ticked it asks the per-doctor layout.
    auto d = opened("frmReport", {{"ReportType", 11}, {"PatientType", "I"}});
    EXPECT_TRUE(d->form["chkPerDoctor"].visible);
    d->form["chkPerDoctor"].checked = true;
    // The ticked box shows as Category=1, against Category=2 in the tables above; PatientName
    // carries the "I" that the dialog was opened with.
    EXPECT_EQ(describe(d->generate(0)),
              "frmView WhatReport=5 ReportType=11 PatientName=I StartDate=S Category=1 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1");
    EXPECT_FALSE(opened("frmReport", {{"ReportType", 1}})->form["chkPerDoctor"].visible);

    // Denied claims chooses 8 or 6 at each Generate from the box's state at that moment.
    d = opened("frmReport", {{"ReportType", 6}});
    d->form["chkViewAll"].checked = true;
    // The dialog is generated twice without reopening, so Generate must work out the 8 for this
    // request and leave its own type at 6. If it stored the 8, the second request could no longer
    // come back as 6.
    EXPECT_EQ(d->generate(0).property("ReportType"), 8);
    d->form["chkViewAll"].checked = false;
    EXPECT_EQ(d->generate(0).property("ReportType"), 6);
}

// Checks the appearance after the load and after a click; no request is generated here.
TEST(PaymentStatusDialog, CaptionsAndLayoutsByReportType)
{
    // Only the type is given, so each caption follows from the type by itself. Type 11 has the
    // general "Reports".
    const struct {
        int type;
        const char *caption;
    } captions[] = {{1, "UnderPaid Report"}, {2, "OverPaid Report"}, {3, "FullyPaid Report"}, {6, "Aging Report"}, {11, "Reports"},
                    {15, "Claims in Progress Report"}, {16, "Patient List With Tracking Number"}, {9, "PhilHealth Reports"}};
    for (const auto &c : captions)
        EXPECT_EQ(opened("frmReport", {{"ReportType", c.type}})->form.caption, c.caption) << c.type;
    // Report type 16 keeps the "View All" box but puts it out of use.
    EXPECT_FALSE(opened("frmReport", {{"ReportType", 16}})->form["chkViewAll"].enabled);
    DialogContext withDescription = testContext();
    withDescription.showDescription = true;
    // Type 21 uses a reduced layout. The description setting is switched on here on purpose: the
    // description frame is still expected hidden, together with the other three controls.
    auto compact = opened("frmReport", {{"ReportType", 21}}, withDescription);
    for (const char *c : {"chkViewAll", "Frame1", "chkPerDoctor", "frmDescription"})
        EXPECT_FALSE(compact->form[c].visible) << c;

    // View All puts the member-type frame out of use while ticked.
    auto d = opened("frmReport", {{"ReportType", 1}});
    d->form["chkViewAll"].checked = true;
    // Changing `checked` moves no other control; clicked() runs the handler that does. The state
    // has to be set first, since the handler acts on what the box holds at that moment.
    d->clicked("chkViewAll");
    EXPECT_FALSE(d->form["Frame1"].enabled);
    d->form["chkViewAll"].checked = false;
    d->clicked("chkViewAll");
    EXPECT_TRUE(d->form["Frame1"].enabled);
}

// Here the report types are text, and two lists count: member type and patient type. The test
// follows how each reaches the feeder, the window and the hand-over, because the same choice is
// numbered differently in each place.
TEST(PaymentStatusByPatientType, ArgumentListsAndHandOver)
{
    // Position 2 in the patient type list. The window gets the position, Title=2, while the
    // feeders of types 5 and 13 get position + 1, the closing 3 of their arguments.
    const auto outpatient = [](ReportDialog &d) { d.form.choose("cmbPatientType", 2); };
    const auto allTypes = [](ReportDialog &d) { d.form["chkViewAll"].checked = true; };
    // Type 1 has no patient type argument for its feeder; types 5 and 13 add it as the fifth.
    // MedicType is the member type's name in this dialog, not its number as in frmReport.
    expectRequests("frmReportWPatienttype",
                   {{"1", "frmView WhatReport=54 ReportType=1 StartDate=S EndDate=E Title=2 MedicType=EMPLOYED PRIVATE; feed MedicRep_GetUnPaid(S,E,1,E042)"},
                    {"5", "frmView WhatReport=54 ReportType=5 StartDate=S EndDate=E Title=2 MedicType=EMPLOYED PRIVATE; "
                          "feed MedicRep_GetPaymentUnderPaid(S,E,1,E042,3)"},
                    {"13", "frmView WhatReport=54 ReportType=13 StartDate=S EndDate=E Title=2 MedicType=EMPLOYED PRIVATE; "
                           "feed MedicRep_GetPaymentFullyPaidByCompany(S,E,1,E042,3)"}},
                   {{"isUpdated", false}}, outpatient);
    // Every member type: numbers 1 to 4 keep the member-type number, 5 to 13 send the patient type
    // in its place; the viewer still gets the type's name.
    expectRequests("frmReportWPatienttype",
                   {{"2", "frmView WhatReport=54 ReportType=2 StartDate=S EndDate=E Title=0 MedicType=EMPLOYED PRIVATE; feed MedicRep_GetUnderPaidAll(S,E,1,E042)"},
                    {"6", "frmView WhatReport=54 ReportType=6 StartDate=S EndDate=E Title=0 MedicType=EMPLOYED PRIVATE; feed MedicRep_GetPaymentOverPaidAll(S,E,1,E042)"},
                    {"10", "frmView WhatReport=54 ReportType=10 StartDate=S EndDate=E Title=0 MedicType=EMPLOYED PRIVATE; "
                           "feed MedicRep_GetPaymentFullyPaidAllByIndividual(S,E,1,E042)"},
                    {"14", ""}},
                   {}, allTypes);
    // With isUpdated set, type 4 uses an updated feeder that takes the member type's number, and
    // type 7 asks its window with no feeder at all.
    expectRequests("frmReportWPatienttype",
                   {{"4", "frmView WhatReport=54 ReportType=4 StartDate=S EndDate=E Title=0 MedicType=EMPLOYED PRIVATE; feed MedicRep_GetOverPaidUpdated(S,E,1,E042)"},
                    {"7", "frmView WhatReport=54 ReportType=7 StartDate=S EndDate=E Title=0 MedicType=EMPLOYED PRIVATE"}},
                   {{"isUpdated", true}});

    // The hand-over of the payment families: list type = number - 4, the indexes counted from 0.
    auto d = opened("frmReportWPatienttype", {{"ReportType", "11"}});
    EXPECT_EQ(d->form.caption, "UnderPaid Report");
    // Position 3 here and position 1 in the next line reach the hand-over unchanged, as MedType
    // "3" and PatientType "1". Neither gets the + 1 that the feeders' arguments get.
    d->form.choose("cmbType", 3);
    d->form.choose("cmbPatientType", 1);
    const ReportRun run = d->generate(0);
    // ASSERT, because the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(run.handOver.has_value());
    // The hand-over is plain data in the result: a question, a window and its properties. The test
    // can read it without answering the question or opening that window.
    EXPECT_EQ(run.handOver->question, "Do you want to print Individual Medicare Payment on this category?");
    EXPECT_EQ(run.handOver->window, "frmMedPaymentByPatient");
    // Type 11 gives list type 11 - 4 = 7. The list is compared in order, and the dates are the
    // ones the dialog opened with.
    EXPECT_EQ(run.handOver->properties, (Settings{{"ReportType", "7"}, {"FromReport", true}, {"PatientType", "1"}, {"MedType", "3"},
                                                  {"StartDate", kStart}, {"EndDate", kToday}, {"ViewAll", false}}));
    // Type 3 lies below the payment families, which begin at 5, so it offers no hand-over.
    EXPECT_FALSE(opened("frmReportWPatienttype", {{"ReportType", "3"}})->generate(0).handOver.has_value());
}

// One dialog serves two purposes, switched by IsReceivable: with it, types 1 and 2 ask report 5 as
// receivables; without it, type 1 asks report 31 for a single doctor and needs a doctor's code.
TEST(DoctorReportsDialog, ReceivablesAndTheDoctorsPatients)
{
    const Settings receivables = {{"IsReceivable", true}};
    // The dialog's type isn't the one it sends: 1 goes out as ReportType=11 and, in the next call,
    // 2 as ReportType=14.
    expectRequests("frmReportRangeWithDoc",
                   {{1, "frmView WhatReport=5 ReportType=11 PatientName=I StartDate=S Category=1 EndDate=E Agency=EMPLOYED PRIVATE MedicType=1 CompanyID=; "
                        "no hourglass"}},
                   receivables, [](ReportDialog &d) {
                       // The two option buttons are set one by one, so that exactly one of them is
                       // on when Generate reads them. With optPatient_0 on, the request has
                       // PatientName=I; the next call leaves the buttons as opened and has it
                       // blank.
                       d.form["optPatient_2"].checked = false;
                       d.form["optPatient_0"].checked = true;
                       d.form["chkPerDoctor"].checked = true;
                   });
    // "View All" sends MedicType=0 along with Agency=ALL, unlike frmReport, where the chosen
    // number stays. The doctor's code travels as CompanyID even though the per-doctor box isn't
    // ticked, as Category=2 shows.
    expectRequests("frmReportRangeWithDoc",
                   {{2, "frmView WhatReport=5 ReportType=14 PatientName= StartDate=S Category=2 EndDate=E Agency=ALL MedicType=0 CompanyID=D7; no hourglass"},
                    {3, ""}},
                   receivables, [](ReportDialog &d) {
                       d.form["chkViewAll"].checked = true;
                       d.form["txtDoctorID"].text = "D7";
                   });
    // Without IsReceivable the request is reduced to the doctor's code and the two dates; no
    // member type or patient type is sent.
    expectRequests("frmReportRangeWithDoc", {{1, "frmView WhatReport=31 CompanyID=D7 StartDate=S EndDate=E"}}, {},
                   [](ReportDialog &d) { d.form["txtDoctorID"].text = "D7"; });
    expectRequests("frmReportRangeWithDoc", {{1, ""}}); // no doctor: nothing
}

// Replaces both doctor look-ups of the context with local functions: findDoctor for a typed code
// and pickDoctor for the picker. The steps run on one dialog in sequence, so each one starts from
// the boxes the step before left behind.
TEST(DoctorReportsDialog, DoctorLookUpAndTheBoxes)
{
    DialogContext c = testContext();
    QStringList picked;
    // Knows one doctor, ignoring case and outer blanks, and returns the code in its stored form
    // through `found`. That is how " d7" typed in the box can come back as "D7".
    c.findDoctor = [](const QString &code, QString &found, QString &name) {
        if (code.trimmed().compare("d7", Qt::CaseInsensitive) != 0)
            return false;
        found = "D7";
        name = "REYES, MARIA";
        return true;
    };
    // Captured by reference, so changing it later changes what the picker answers in a dialog
    // already open. It and `picked` are declared before the dialog and therefore outlive it.
    QString pickerAnswer;
    c.pickDoctor = [&](QWidget *) {
        picked << "asked";
        return pickerAnswer;
    };
    auto d = opened("frmReportRangeWithDoc", {{"ReportType", 1}}, c);
    EXPECT_EQ(d->form.caption, "Doctors Report");
    d->form["txtDoctorID"].text = " d7";
    d->entered("txtDoctorID");
    EXPECT_EQ(d->form["txtDoctorID"].text, "D7");
    EXPECT_EQ(d->form["txtDoctor"].text, "REYES, MARIA");
    // A doctor that is found moves the focus on to the end date; one that isn't brings it back to
    // the code box, as checked further down.
    EXPECT_EQ(d->form.focus, "dpEnd");
    EXPECT_TRUE(picked.isEmpty());
    // Unknown: the picker; its answer looked up in turn; cancelled, both boxes empty.
    d->form["txtDoctorID"].text = "X9";
    // Must be set before the click, since the picker is asked during it: X9 isn't found, the
    // picker answers D7, and D7 is looked up to fill the boxes.
    pickerAnswer = "D7";
    d->clicked("cmdDoctor");
    EXPECT_EQ(d->form["txtDoctorID"].text, "D7");
    // An empty answer stands for a cancelled picker.
    pickerAnswer.clear();
    d->form["txtDoctorID"].text = "X9";
    d->clicked("cmdDoctor");
    EXPECT_EQ(d->form["txtDoctorID"].text, "");
    EXPECT_EQ(d->form["txtDoctor"].text, "");
    EXPECT_EQ(d->form.focus, "txtDoctorID");
    // One question for each of the two clicks: the code found at first never reached the picker,
    // and looking up the picker's own answer didn't ask again.
    EXPECT_EQ(picked.size(), 2);

    d->form["chkPerDoctor"].checked = true;
    d->clicked("chkPerDoctor");
    // Ticking the per-doctor box makes both ways of giving a doctor usable, the code box and the
    // button.
    EXPECT_TRUE(d->form["txtDoctorID"].enabled && d->form["cmdDoctor"].enabled);
    d->form["chkViewAll"].checked = true;
    d->clicked("chkViewAll");
    EXPECT_FALSE(d->form["cmbType"].enabled);
    EXPECT_TRUE(d->form["frmMemberType"].enabled); // "ALL" puts only the list out of use
}

// Two dialogs that mostly send a year instead of a period. No test step sets the year, so 2024 is
// the one they open with.
TEST(YearlyAgingDialogs, RequestsByDialogAndReportType)
{
    const auto secondType = [](ReportDialog &d) { d.form.choose("cmbType", 1); };
    expectRequests("frmReportByYear",
                   {{1, "frmView WhatReport=11 ReportType=1 YearNumber=2024 Agency=EMPLOYED GOVERNMENT MedicType=2"},
                    {2, "frmView WhatReport=11 ReportType=2 YearNumber=2024 Agency=EMPLOYED GOVERNMENT MedicType=2"}},
                   {}, secondType);
    // Types 1 and 7 send a year and a member type; type 2 of the same dialog is a report over a
    // period and sends two dates instead. The layout checks below match that: its period frame is
    // shown and Frame2 hidden.
    expectRequests("frmReportAllYear",
                   {{1, "frmView WhatReport=10 ReportType=1 YearNumber=2024 Agency=EMPLOYED PRIVATE MedicType=1"},
                    {7, "frmView WhatReport=10 ReportType=7 YearNumber=2024 Agency=EMPLOYED PRIVATE MedicType=1"},
                    {2, "frmView WhatReport=20 StartDate=S EndDate=E"}});
    auto byYear = opened("frmReportByYear", {{"ReportType", 2}});
    EXPECT_EQ(byYear->form.caption, "Aging Report ( by Member Type )");
    EXPECT_EQ(byYear->form["dpYear"].maximum, kToday); // no year after this one
    EXPECT_FALSE(byYear->form["Period"].visible);
    auto doh = opened("frmReportAllYear", {{"ReportType", 2}});
    EXPECT_EQ(doh->form.caption, "DOH Report");
    EXPECT_TRUE(doh->form["Period"].visible);
    EXPECT_FALSE(doh->form["Frame2"].visible);
    EXPECT_EQ(opened("frmReportAllYear", {{"ReportType", 4}})->form.caption, "Aging Report ( All )");
}

// The patient type travels as a code in Title. The table checks the code for both dialogs; the
// rest checks complete requests and how the second dialog makes its period out of one date.
TEST(PossibleBenefitDialogs, PatientTypeCodesAndPeriods)
{
    // In frmReportNew "View All" moves the code up by 4: positions 0, 1 and 2 give 4, 5 and 6.
    // Position 3 gives 4 again, like position 0, and not 7. Without the box the position itself is
    // sent. frmReportByYearNew sends the position in both states, so 2 stays "2" with the box
    // ticked.
    const struct {
        const char *dialog;
        bool viewAll;
        int patientType;
        const char *code;
    } codes[] = {{"frmReportNew", false, 0, "0"},       {"frmReportNew", false, 3, "3"},       {"frmReportNew", true, 0, "4"},
                 {"frmReportNew", true, 1, "5"},        {"frmReportNew", true, 2, "6"},        {"frmReportNew", true, 3, "4"},
                 {"frmReportByYearNew", true, 2, "2"}, {"frmReportByYearNew", false, 1, "1"}};
    for (const auto &c : codes) {
        auto d = opened(c.dialog, {});
        d->form["chkViewAll"].checked = c.viewAll;
        d->form.choose("cmbPatientType", c.patientType);
        EXPECT_EQ(d->generate(0).property("Title").toString(), c.code) << c.dialog << c.viewAll << c.patientType;
    }
    auto range = opened("frmReportNew", {});
    EXPECT_EQ(range->form.caption, "Report");
    EXPECT_EQ(range->form["cmbPatientType"].text, "BOTH");
    range->form["chkViewAll"].checked = true;
    // Nothing is chosen in the list, so the opening entry BOTH with "View All" gives 4. MedicType
    // still holds the first member type's number beside Agency=ALL.
    EXPECT_EQ(describe(range->generate(0)), "frmView WhatReport=53 Title=4 StartDate=S EndDate=E Agency=ALL MedicType=1");
    auto year = opened("frmReportByYearNew", {});
    EXPECT_EQ(year->form.caption, "Form1");
    // Only the year of this date counts: 9 July 2023 becomes 01/01/2023 to 12/31/2023. A day in
    // the middle of the year shows that both ends are worked out.
    year->form["dpStart"].date = QDate(2023, 7, 9);
    EXPECT_EQ(describe(year->generate(0)), "frmView WhatReport=53 Title=0 StartDate=01/01/2023 EndDate=12/31/2023 Agency=EMPLOYED PRIVATE MedicType=1");
    EXPECT_EQ(year->form["dpStart"].maximum, kToday);
}

// Covers the two plain logbook dialogs: the first has feeders for some of its types, the second
// has none.
TEST(LogbookDialogs, StartingNumberAndMonthText)
{
    // The month text comes from the end date; a starting number of 0 or nothing becomes "1".
    auto lab = opened("frmReportLog", {{"ReportType", 1}});
    EXPECT_EQ(lab->form.caption, "Laboratory Logbook");
    EXPECT_EQ(lab->form["txtNumber"].text, "1");
    // The range crosses a month's end on purpose: from 28 February to 3 March the text must read
    // March, which shows that the start date isn't its source.
    lab->form["dpStart"].date = QDate(2024, 2, 28);
    lab->form["dpEnd"].date = QDate(2024, 3, 3);
    lab->form["txtNumber"].text = "0";
    // Types 1 and 2 have two feeders, and their order is part of the comparison: the Delete one,
    // which takes just the user, comes before the one given the dates and the user. The month text
    // begins with a blank, hence "Month= March".
    EXPECT_EQ(describe(lab->generate(0)),
              "frmView WhatReport=7 ReportType=1 StartCount=1 Month= March 2024 StartDate=02/28/2024 EndDate=03/03/2024; "
              "feed MedicRep_DeleteLabLogBook(E042); feed MedicRep_LabLogBook(02/28/2024,03/03/2024,E042)");
    // The corrected number is also written back to the box, so the user sees what was sent.
    EXPECT_EQ(lab->form["txtNumber"].text, "1");
    // A valid number is passed as typed: "007" keeps its zeros and isn't turned into 7. Type 3 has
    // a single feeder and type 4 none.
    expectRequests("frmReportLog",
                   {{2, "frmView WhatReport=7 ReportType=2 StartCount=007 Month= March 2024 StartDate=S EndDate=E; "
                        "feed MedicRep_DeleteXrayLogBook(E042); feed MedicRep_XrayLogBook(S,E,E042)"},
                    {3, "frmView WhatReport=7 ReportType=3 StartCount=007 Month= March 2024 StartDate=S EndDate=E; feed Medicare.dbo.MedicRep_OrLogBook(S,E,E042)"},
                    {4, "frmView WhatReport=7 ReportType=4 StartCount=007 Month= March 2024 StartDate=S EndDate=E"}},
                   {}, [](ReportDialog &d) { d.form["txtNumber"].text = "007"; });
    EXPECT_EQ(opened("frmReportLog", {{"ReportType", 4}})->form.caption, "Operating Logbook");

    expectRequests("frmReportLogNew",
                   {{1, "frmView WhatReport=34 ReportType=1 StartCount=1 Month= March 2024 StartDate=S EndDate=E"},
                    {2, "frmView WhatReport=34 ReportType=2 StartCount=1 Month= March 2024 StartDate=S EndDate=E"}},
                   {}, [](ReportDialog &d) { d.form["txtNumber"].text = ""; });
    auto er = opened("frmReportLogNew", {{"ReportType", 2}});
    EXPECT_EQ(er->form.caption, "EMERGENCY ROOM LOGBOOK");
    // Here the end date lies years before the start date the dialog opened with, and the month
    // text still follows the end date alone.
    er->form["dpEnd"].date = QDate(2010, 3, 31);
    EXPECT_EQ(er->generate(0).property("Month").toString(), " March 2010");
}

// A starting number is a whole number from 1 to what the logbooks print; empty or 0 is 1.
// Anything else is refused with a message naming the box, the box takes the focus and no report
// is asked for, in every logbook dialog (the Medicare logbook's, which reads the database as it
// opens, with the dialog look-ups).
TEST(LogbookDialogs, StartingNumbersAreWholeNumbersTheLogbookPrints)
{
    // It isn't handed to the dialogs, so it is set up ahead of the first Generate; it records the
    // messages, which are then counted and read.
    ui::ScriptedPrompt prompt;
    // `box` is the control's key and `name` the words a refusal must begin with. frmReportLogTWQ
    // appears twice because its case number and its page number are checked separately.
    const struct {
        const char *dialog;
        int type;
        const char *box, *name;
    } boxes[] = {{"frmReportLog", 1, "txtNumber", "Starting Number"},   {"frmReportLogNew", 2, "txtNumber", "Starting Number"},
                 {"frmReportLogTWQ", 1, "txtStartCase", "Case #"},
                 {"frmReportLogTWQ", 2, "txtStartPage", "Page #"}};
    // 99999 is the highest number accepted and 100000 the first refused. The 20-digit number
    // doesn't fit in 64 bits and 1e400 exceeds a double, so a failed or overflowing conversion has
    // to end in a refusal as well. 12.5 and 12abc begin with a valid number and are still refused
    // as a whole.
    const struct {
        const char *typed, *passed; // passed: nullptr when refused
    } texts[] = {{"99999", "99999"}, {"007", "007"},       {"", "1"},         {"000", "1"},      {"100000", nullptr},
                 {"99999999999999999999", nullptr},  {"-7", nullptr},       {"12.5", nullptr}, {"1e300", nullptr},
                 {"1e400", nullptr},                 {"abc", nullptr},      {"&H10", nullptr}, {"12abc", nullptr}};
    // Every box meets every text, 4 times 13 combinations, each with a new dialog.
    for (const auto &b : boxes)
        for (const auto &t : texts) {
            // The checks below share their source lines across all combinations; the trace adds
            // dialog, box and typed text to a failure.
            SCOPED_TRACE(std::string(b.dialog) + " " + b.box + " \"" + t.typed + "\"");
            auto d = opened(b.dialog, {{"ReportType", b.type}});
            d->form[b.box].text = t.typed;
            // Cleared after the opening, so the count below covers just the messages of this
            // Generate.
            prompt.clear();
            const ReportRun run = d->generate(0);
            if (t.passed) {
                // The page box feeds PageCount and the other boxes StartCount. QLatin1String makes
                // this a comparison of characters; == on the bare pointers would compare
                // addresses.
                const char *property = QLatin1String(b.box) == QLatin1String("txtStartPage") ? "PageCount" : "StartCount";
                EXPECT_EQ(run.property(property).toString(), t.passed);
                // The box ends up showing what was sent: "1" for an empty text or 000, and the
                // unchanged "007".
                EXPECT_EQ(d->form[b.box].text, t.passed);
                EXPECT_TRUE(prompt.requests().isEmpty());
            } else {
                EXPECT_TRUE(run.isEmpty());
                // Exactly one message, and ASSERT because texts()[0] is read next. A failure here
                // ends the whole test, including the combinations still to come.
                ASSERT_EQ(prompt.requests().size(), 1);
                EXPECT_TRUE(prompt.texts()[0].startsWith(QLatin1String(b.name))) << prompt.texts()[0].toStdString();
                // The full wording is checked for one text per box; for the others the message
                // need only begin with the box's name.
                if (QLatin1String(t.typed) == QLatin1String("100000"))
                    EXPECT_EQ(prompt.texts()[0], QLatin1String(b.name) + " must be a whole number from 1 to 99999.");
                EXPECT_EQ(d->form.focus, b.box);
            }
        }
}

// One dialog for logbooks and remittances. Types 1 and 2 number cases and pages and show the
// starting boxes' values in the request; types 3 to 5 send nothing but the dates.
TEST(SiteLogbookDialog, StartingNumbersLayoutsAndRemittances)
{
    // empty boxes number the first case and the first page 1, as the other logbooks do
    expectRequests("frmReportLogTWQ",
                   {{1, "frmView WhatReport=34 StartDate=S EndDate=E StartCount=1 PageCount=1 ReportType=3"},
                    {3, "frmView2 WhatReport=35 StartDate=S EndDate=E"},
                    {4, "frmView2 WhatReport=36 StartDate=S EndDate=E"},
                    {5, "frmView2 WhatReport=37 StartDate=S EndDate=E"},
                    {6, ""}});
    auto d = opened("frmReportLogTWQ", {{"ReportType", 1}});
    EXPECT_EQ(d->form.caption, "Medicare LogBook");
    EXPECT_FALSE(d->form["fraPatientType"].visible);
    d->form["txtStartCase"].text = "120";
    d->form["txtStartPage"].text = "15";
    // Type 1 goes out as ReportType=3, a fixed value of this logbook. Case and page numbers are
    // independent: 120 and 15 each arrive in their own property.
    EXPECT_EQ(describe(d->generate(0)), "frmView WhatReport=34 StartDate=S EndDate=E StartCount=120 PageCount=15 ReportType=3");

    auto lab = opened("frmReportLogTWQ", {{"ReportType", 2}});
    EXPECT_EQ(lab->form.caption, "Lab LogBook In Patient");
    EXPECT_TRUE(lab->form["fraPatientType"].visible);
    lab->form["optPatientType_0"].checked = false;
    lab->form["optPatientType_1"].checked = true;
    // The click handler rewrites the caption from the chosen button, so both buttons are set
    // before it is called.
    lab->clicked("optPatientType_1");
    EXPECT_EQ(lab->form.caption, "Lab LogBook Out Patient");
    lab->form["txtStartPage"].text = "15";
    // The out-patient button gives ReportType=2. The untouched case box still counts as 1 while
    // the page starts at 15.
    EXPECT_EQ(describe(lab->generate(0)), "frmView WhatReport=69 StartDate=S EndDate=E RevenueID=LB StartCount=1 PageCount=15 ReportType=2");

    auto remit = opened("frmReportLogTWQ", {{"ReportType", 5}});
    EXPECT_EQ(remit->form.caption, "Medicare Logbook");
    // This report has no starting numbers, so their frame is hidden and the request carries none.
    EXPECT_FALSE(remit->form["fraStarting"].visible);
    EXPECT_EQ(opened("frmReportLogTWQ", {{"ReportType", 3}})->form.caption, "Philhealth Remittance For Doctors");
}

// The report type is a letter, and the dialog has a single date, which opens on the day written as
// E.
TEST(ReportDateDialog, LettersAndTheTransactionLogs)
{
    // Reports over a period get that one day as both StartDate and EndDate. D, E and H share
    // report 67 with ReportType 1, 2 and 3, so the number doesn't follow the alphabet. The feeder
    // of C takes the day alone.
    expectRequests("frmReportDate",
                   {{"A", "frmView StartDate=E strtype=1 WhatReport=42"},
                    {"B", "frmView StartDate=E strtype=2 WhatReport=42"},
                    {"C", "frmView StartDate=E WhatReport=43; feed Patient_Data..sp_Adm_DailyDischarges(E)"},
                    {"D", "frmView ReportType=1 WhatReport=67 StartDate=E EndDate=E"},
                    {"E", "frmView ReportType=2 WhatReport=67 StartDate=E EndDate=E"},
                    {"H", "frmView ReportType=3 WhatReport=67 StartDate=E EndDate=E"},
                    {"F", "frmView3 WhatReport=12 StartDate=E"},
                    // the day's transaction logs, which the letter "G" of "Transaction Logs" asks for
                    {"G", "frmView3 WhatReport=22 StartDate=E"},
                    {"d", ""}});
    auto d = opened("frmReportDate", {{"ReportType", "A"}});
    EXPECT_EQ(d->form.caption, "Filed Medicare Claims");
    EXPECT_FALSE(d->form["dtpReportDate"].maximum.isValid()); // any day, also a future one
    EXPECT_EQ(opened("frmReportDate", {{"ReportType", "D"}})->form.caption, "Report Date Entry");
}

// Two dialogs that turn days into months in different ways: the first sends the first and last day
// of the month, or the day itself, and the second sends month and year as text.
TEST(MonthDialogs, MonthBoundsAndTheDayItself)
{
    // Types 3 and 4 widen the day to its month: 17 February 2012 ends on the 29th, a leap year,
    // and 3 February 2011 on the 28th. 31 December is the case where a step into the next month
    // also changes the year; its end stays 12/31/2011. Types 1 and 2 send the chosen day
    // unchanged.
    const struct {
        int type;
        QDate day;
        const char *expected;
    } cases[] = {
        {3, QDate(2012, 2, 17), "frmView StartDate=02/01/2012 EndDate=02/29/2012 WhatReport=52; no hourglass"},
        {3, QDate(2011, 2, 3), "frmView StartDate=02/01/2011 EndDate=02/28/2011 WhatReport=52; no hourglass"},
        {4, QDate(2011, 12, 31), "frmView2 StartDate=12/01/2011 EndDate=12/31/2011 WhatReport=14; no hourglass"},
        {1, QDate(2012, 2, 17), "frmView StartDate=02/17/2012 ReportType=1 WhatReport=50; no hourglass"},
        {2, QDate(2012, 2, 17), "frmView StartDate=02/17/2012 ReportType=2 WhatReport=50; no hourglass"},
        {5, QDate(2012, 2, 17), ""},
    };
    for (const auto &c : cases) {
        auto d = opened("frmReportByMonth", {{"ReportType", c.type}});
        d->form["dtpReportMonth"].date = c.day;
        EXPECT_EQ(describe(d->generate(0)), c.expected) << c.type;
    }
    EXPECT_EQ(opened("frmReportByMonth", {{"ReportType", 2}})->form.caption, "Summary of Monthly Transmittal by Month of Discharged");

    // Months of the member-type dialog, the third type chosen.
    const auto march2011 = [](ReportDialog &d) {
        // The day is dropped from both dates: 15 March 2011 is sent as 03/2011 and 2 June 2011 as
        // 06/2011.
        d.form["dpStart"].date = QDate(2011, 3, 15);
        d.form["dpEnd"].date = QDate(2011, 6, 2);
        d.form.choose("cmbType", 2);
    };
    // Generates with button 1, where the earlier tables use the default 0. Type 1 sends the member
    // type as number and name, type 2 as name only.
    expectRequests("frmReportMonthMember",
                   {{1, "frmView2 WhatReport=16 StartDate=03/2011 EndDate=06/2011 MedicType=3 Agency=INDIVIDUALLY PAYING"},
                    {2, "frmView2 WhatReport=34 StartDate=03/2011 EndDate=06/2011 Agency=INDIVIDUALLY PAYING"},
                    {3, ""}},
                   {}, march2011, 1);
    auto summary = opened("frmReportMonthMember", {{"ReportType", 2}});
    EXPECT_EQ(summary->form.caption, "Summary of Philhealth Claims");
    EXPECT_FALSE(summary->form["Frame1"].visible);
    DialogContext withDescription = testContext();
    withDescription.showDescription = true;
    // The same type opened again with the description setting on: caption and Frame1 both change,
    // so this layout depends on the context as well as on the type.
    summary = opened("frmReportMonthMember", {{"ReportType", 2}}, withDescription);
    EXPECT_EQ(summary->form.caption, "Monthly Receivable");
    EXPECT_TRUE(summary->form["Frame1"].visible);
}

// The daily dialog sends a start date and no end date. The patient-type dialog adds something the
// others here don't check: a value the caller can read back from the dialog.
TEST(DailyAndPatientTypeDialogs, OneDayAndThePatientTypeReadBack)
{
    // Type 4 asks for the clean-up without a feeder, and types 3 and 5 send no user.
    expectRequests("frmDailyReport",
                   {{1, "frmView3 WhatReport=23 UserID=E042 StartDate=S"},
                    {3, "frmView WhatReport=9 StartDate=S"},
                    {4, "frmView WhatReport=12 UserID=E042 StartDate=S; clean MedicRep_DeleteDailyMedicare(E042)"},
                    {5, "frmView WhatReport=13 StartDate=S"},
                    {2, ""}});
    auto daily = opened("frmDailyReport", {{"ReportType", 1}});
    EXPECT_EQ(daily->form.caption, "Medicare Deductions/Claims");
    EXPECT_EQ(daily->form["dpStart"].maximum, kToday);

    // Indexed by type - 1: type 1 expects code 1, type 2 code 75 and type 7 code 88.
    const int codes[] = {1, 75, 76, 78, 79, 87, 88};
    for (int type = 1; type <= 7; ++type) {
        auto d = opened("frmReportPatientType", {{"ReportType", type}});
        d->form["dpStart_1"].date = kStart;
        const ReportRun run = d->generate(1);
        // Type 1 is the one report of this dialog that opens in frmView3.
        EXPECT_EQ(run.window, type == 1 ? "frmView3" : "frmView");
        EXPECT_EQ(run.code(), codes[type - 1]);
        EXPECT_EQ(run.properties.first().first, "StartDate");
        EXPECT_FALSE(run.hourglass);
    }
    auto d = opened("frmReportPatientType", {{"ReportType", 6}});
    EXPECT_EQ(d->form["Combo1"].text, ""); // nothing chosen after the load
    d->form.choose("Combo1", 2);
    // The key joins dialog and control names with a dot, and the value is the entry's text, not
    // its position: position 2 gives "Dialysis".
    EXPECT_EQ(d->generate(1).readBack, (Settings{{"frmReportPatientType.Combo1", "Dialysis"}}));
    // One past the last type of the loop above: the result is an empty run, not an exception.
    EXPECT_TRUE(opened("frmReportPatientType", {{"ReportType", 8}})->generate(1).isEmpty());
}

// The description frame shows the report's description whole and its name as the caption, a
// hyphen in either splitting nothing.
TEST(ReportDialogs, DescriptionFrameShowsTheDescriptionAndTheName)
{
    DialogContext c = testContext();
    c.showDescription = true;
    // Records the keys asked for, which lets the test tell a look-up that found nothing from one
    // that never took place.
    QStringList asked;
    // Has a description for "34" alone. The key arrives as text although the setting is the number
    // 34. Both strings contain " - ", so splitting either at the hyphen would shorten it and fail
    // the checks below.
    c.description = [&](const QString &key) -> std::optional<shared::ReportDescription> {
        asked << key;
        if (key != "34")
            return std::nullopt;
        return shared::ReportDescription{QStringLiteral("The in-patients paid less - as of today"), QStringLiteral("Underpaid Claims - Updated")};
    };
    auto d = opened("frmReport", {{"DescriptionType", 34}, {"ReportType", 1}}, c);
    EXPECT_TRUE(d->form["frmDescription"].visible);
    EXPECT_EQ(d->form["txtDescription"].text, "The in-patients paid less - as of today");
    EXPECT_EQ(d->form["frmDescription"].caption, "Underpaid Claims - Updated");
    // A command without a key opens with the key 0, which has no description: no frame.
    d = opened("frmReport", {{"ReportType", 7}}, c);
    EXPECT_EQ(asked.last(), "0");
    EXPECT_FALSE(d->form["frmDescription"].visible);
    // Setting off: hidden and not asked.
    asked.clear();
    // Changed before the next opening, which is given the context anew.
    c.showDescription = false;
    d = opened("frmReport", {{"DescriptionType", 34}, {"ReportType", 1}}, c);
    EXPECT_FALSE(d->form["frmDescription"].visible);
    // The hidden frame alone wouldn't prove this: with the setting off the description must not be
    // looked up at all.
    EXPECT_TRUE(asked.isEmpty());
}

// Settings are checked as the dialog opens, so a mistyped name or value fails at once with
// std::invalid_argument and no request is ever generated from it.
TEST(ReportDialogs, SettingsTheDialogDoesNotHaveAreRefused)
{
    // The first test passes IdNum to frmReportOthers; frmReport has no such setting, so names are
    // checked for each dialog.
    EXPECT_THROW(opened("frmReport", {{"IdNum", "1"}}), std::invalid_argument);
    // A setting can also name a control's property as "control.property"; the control must exist
    // too.
    EXPECT_THROW(opened("frmReport", {{"cmdNothing.Visible", false}}), std::invalid_argument);
    // The name is right but the value isn't a number, which this dialog's type must be. Other
    // dialogs here take their types as letters.
    EXPECT_THROW(opened("frmReport", {{"ReportType", "x"}}), std::invalid_argument);
    EXPECT_THROW(opened("frmNothing", {}), std::invalid_argument);
}
