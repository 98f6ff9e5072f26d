/*
 * Checks three choosers through tables: two pick the notice layout and one the report for parts 3
 * and 4. The questions are passed in as callables, so the tests answer them from the table without
 * a database and can also check how many were asked.
 */
#include "claims/computation/ComputationRequests.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace claims::computation;

TEST(NoticeLayoutChoice, DecisionTable)
{
    // 90 days still counts as near and 91 does not. The within90 answer changes the result only in
    // the last two rows, where the first two answers are false. Filling the benefits list costs
    // one query more: 4 against 3, 5 against 4, 6 against 5.
    struct Case {
        bool a, b;
        int days;
        bool within90;
        NoticeLayout in, out;
        bool benefits;
        int queries;
    } cases[] = {
        {true, true, 90, false, NoticeLayout::BothNotices, NoticeLayout::BothNotices, true, 4},
        {true, true, 91, false, NoticeLayout::OtherHospitalBothHeld, NoticeLayout::OtherHospital, false, 3},
        {true, false, 30, false, NoticeLayout::NinetyDay, NoticeLayout::NinetyDay, true, 5},
        {true, false, 120, false, NoticeLayout::Unchanged, NoticeLayout::NoNotice, false, 4},
        {false, true, 0, false, NoticeLayout::OtherHospital, NoticeLayout::OtherHospital, false, 4},
        {false, false, 0, true, NoticeLayout::NinetyDay, NoticeLayout::NinetyDayFromServer, true, 6},
        {false, false, 0, false, NoticeLayout::Unchanged, NoticeLayout::NoNotice, false, 5},
    };
    for (const Case &c : cases) {
        for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
            SCOPED_TRACE(testing::Message() << c.a << c.b << c.days << c.within90 << (kind == PatientKind::InPatient ? " in" : " out"));
            const LayoutChoice got = chooseLayout(kind, {[&] { return c.a; }, [&] { return c.b; }, [&] { return c.days; }, [&] { return c.within90; }});
            EXPECT_EQ(got.layout, kind == PatientKind::InPatient ? c.in : c.out);
            EXPECT_EQ(got.fillBenefits, c.benefits);
            EXPECT_EQ(got.queries, c.queries);
        }
    }
}

// The oldest windows: the 90-day strip for another admission of the year at most 90 days away
// (in-patient only), the other-hospital strip by itself; the days asked only after another
// admission, nothing else asked.
TEST(NoticeLayoutChoice, StripsOfTheOldestWindows)
{
    // For an in-patient, another admission adds the days question, hence 3 queries against 2.
    // Out-patients are asked only about the other hospital, so the third row gives them no notice.
    struct Case {
        bool otherAdmission, otherHospital;
        int days;
        NoticeLayout in, out;
        int inQueries;
    } cases[] = {
        {true, true, 90, NoticeLayout::BothNotices, NoticeLayout::OtherHospital, 3},
        {true, true, 91, NoticeLayout::OtherHospital, NoticeLayout::OtherHospital, 3},
        {true, false, 0, NoticeLayout::NinetyDay, NoticeLayout::NoNotice, 3},
        {false, true, 10, NoticeLayout::OtherHospital, NoticeLayout::OtherHospital, 2},
        {false, false, 10, NoticeLayout::NoNotice, NoticeLayout::NoNotice, 2},
    };
    for (const Case &c : cases) {
        for (PatientKind kind : {PatientKind::InPatient, PatientKind::OutPatient}) {
            const bool in = kind == PatientKind::InPatient;
            SCOPED_TRACE(testing::Message() << c.otherAdmission << c.otherHospital << c.days << (in ? " in" : " out"));
            // The last callable throws, so asking it fails the test. Its bool return type is
            // spelled out because a body that only throws would be deduced as void.
            const LayoutChoice got = chooseStripLayout(kind, {[&] { return c.otherAdmission; }, [&] { return c.otherHospital; }, [&] { return c.days; },
                                                              [&]() -> bool { throw std::logic_error("the server's 90-day question is not asked"); }});
            EXPECT_EQ(got.layout, in ? c.in : c.out);
            EXPECT_FALSE(got.fillBenefits);
            EXPECT_EQ(got.queries, in ? c.inQueries : 1);
        }
    }
}

TEST(Part34ReportChoice, Table)
{
    // With the setting off the result is 2 and 0 whatever else is true. With it on, package 12
    // gives 61 here and package 9 gives 72. Rows two and eight differ only in twep, which turns
    // type 1 into 0.
    struct Case {
        PatientKind kind;
        bool setting, twep, distributed;
        const char *package;
        bool ticked;
        int what, type;
    } cases[] = {
        {PatientKind::InPatient, false, true, true, "4", true, 2, 0},
        {PatientKind::InPatient, true, true, true, "4", false, 2, 1},
        {PatientKind::InPatient, true, true, true, "12", false, 61, 0},
        {PatientKind::OutPatient, true, true, true, "12", false, 61, 0},
        {PatientKind::InPatient, true, false, false, "9", true, 72, 0},
        {PatientKind::InPatient, true, true, false, "4", false, 2, 1},
        {PatientKind::OutPatient, true, true, false, "4", true, 2, 0},
        {PatientKind::InPatient, true, false, true, "4", false, 2, 0},
    };
    for (const Case &c : cases) {
        int asked = 0;
        const Part34Report r = choosePart34Report(c.kind, c.setting, c.twep, [&] { ++asked; return c.distributed; }, QString::fromLatin1(c.package), c.ticked);
        EXPECT_EQ(r.whatReport, c.what);
        EXPECT_EQ(r.reportType, c.type);
        // The distribution question is put once when the setting is on and not at all when it is
        // off.
        EXPECT_EQ(asked, c.setting ? 1 : 0);
    }
}
