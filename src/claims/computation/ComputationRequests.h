#pragma once
// The decisions of the computation windows that do not need a widget: which notice strips the
// window shows (its layout), and which report "Part 3 and 4" asks the report window for.
#include "claims/computation/ComputationHosts.h"

#include <functional>

namespace claims::computation {

// The layouts of the window by the confinement notices it shows.
enum class NoticeLayout {
    Unchanged,              // the window keeps its arrangement
    BothNotices,            // the 90-day and the other-hospital strip
    OtherHospitalBothHeld,  // in-patient: the other-hospital strip, the 90-day one held below
    OtherHospital,          // the other-hospital strip
    NinetyDay,              // the 90-day strip
    NinetyDayFromServer,    // out-patient: the 90-day strip after the server's 90-day answer
    NoNotice,               // out-patient: no strip, the window drawn up
};
struct LayoutChoice {
    NoticeLayout layout = NoticeLayout::Unchanged;
    bool fillBenefits = false; // the benefits list is filled before the layout is applied
    int queries = 0;           // the database questions asked
};
// The questions the choice asks, each once per asking: the window's own 90-day test, whether the
// patient was confined in another hospital, the days since the previous confinement, and the
// server's 90-day answer.
struct LayoutQuestions {
    std::function<bool()> checkOtherConfinement;
    std::function<bool()> hasOtherHospitalConfinement;
    std::function<int()> daysDiffer;
    std::function<bool()> hasConfinementWithin90Days;
};
LayoutChoice chooseLayout(PatientKind kind, const LayoutQuestions &q);
// The oldest windows' choice: the 90-day strip (in-patient only) for another admission of the
// year at most 90 days away, the other-hospital strip for a stay in another hospital; no
// benefits list and no server 90-day question.
LayoutChoice chooseStripLayout(PatientKind kind, const LayoutQuestions &q);

// The report "Part 3 and 4" prints: WhatReport 2, 61 or 72, with ReportType 1 where it is asked
// for (0: not set).
struct Part34Report {
    int whatReport = 2;
    int reportType = 0;
};
Part34Report choosePart34Report(PatientKind kind, bool distributeSlashing, bool twep, const std::function<bool()> &isDistribute,
                                const QString &firstPackage, bool packageTicked);

} // namespace claims::computation
