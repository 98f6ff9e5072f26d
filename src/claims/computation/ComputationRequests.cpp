/*
 * Turns answers supplied by callbacks into a window layout or a report number, keeping no state
 * between calls. The two layout choosers call a question only when their path reaches it and count
 * it in the result, so the order and repetition of the calls show in what the caller gets back.
 */
#include "claims/computation/ComputationRequests.h"

namespace claims::computation {

LayoutChoice chooseLayout(PatientKind kind, const LayoutQuestions &q)
{
    const bool inPatient = kind == PatientKind::InPatient;
    LayoutChoice c;
    auto ask = [&](const auto &f) {
        ++c.queries;
        return f();
    };
    // Only flags the fill and counts it as one query; the filling itself is left to the caller.
    auto benefits = [&] {
        c.fillBenefits = true;
        ++c.queries;
    };
    // Both answers are taken before the test, so the second is asked even when the first is false.
    // Later branches ask again: with every answer false the count ends at 5.
    const bool a = ask(q.checkOtherConfinement);
    const bool b = ask(q.hasOtherHospitalConfinement);
    if (a && b) {
        // Day 90 still counts as within the window: 90 gives both notices, 91 only the
        // other-hospital layouts.
        if (ask(q.daysDiffer) <= 90) {
            benefits();
            c.layout = NoticeLayout::BothNotices;
        } else {
            c.layout = inPatient ? NoticeLayout::OtherHospitalBothHeld : NoticeLayout::OtherHospital;
        }
        return c;
    }
    if (ask(q.checkOtherConfinement)) {
        if (ask(q.daysDiffer) <= 90) {
            benefits();
            c.layout = NoticeLayout::NinetyDay;
        } else {
            c.layout = inPatient ? NoticeLayout::Unchanged : NoticeLayout::NoNotice;
        }
        return c;
    }
    if (ask(q.hasOtherHospitalConfinement)) {
        c.layout = NoticeLayout::OtherHospital;
        return c;
    }
    if (ask(q.hasConfinementWithin90Days)) {
        benefits();
        c.layout = inPatient ? NoticeLayout::NinetyDay : NoticeLayout::NinetyDayFromServer;
        return c;
    }
    c.layout = inPatient ? NoticeLayout::Unchanged : NoticeLayout::NoNotice;
    return c;
}

LayoutChoice chooseStripLayout(PatientKind kind, const LayoutQuestions &q)
{
    LayoutChoice c;
    bool ninety = false;
    // An out-patient skips this block, so ninety stays false and one query is counted; an
    // in-patient costs two or three.
    if (kind == PatientKind::InPatient) {
        ++c.queries;
        if (q.checkOtherConfinement()) {
            ++c.queries;
            ninety = q.daysDiffer() <= 90;
        }
    }
    ++c.queries;
    const bool other = q.hasOtherHospitalConfinement();
    c.layout = ninety && other ? NoticeLayout::BothNotices
               : ninety        ? NoticeLayout::NinetyDay
               : other         ? NoticeLayout::OtherHospital
                               : NoticeLayout::NoNotice;
    return c;
}

Part34Report choosePart34Report(PatientKind kind, bool distributeSlashing, bool twep, const std::function<bool()> &isDistribute,
                                const QString &firstPackage, bool packageTicked)
{
    if (!distributeSlashing)
        return {2, 0};
    const bool distributed = isDistribute(); // asked whenever the setting is on, at every site
    // Tested before the ticked package, so an in-patient with both gets 61, or 2 with type 1 for
    // package "4", never 72.
    if (twep && distributed)
        return firstPackage == QLatin1String("4") ? Part34Report{2, 1} : Part34Report{61, 0};
    if (kind == PatientKind::InPatient) {
        if (packageTicked)
            return {72, 0};
        if (twep && firstPackage == QLatin1String("4"))
            return {2, 1};
    }
    return {2, 0};
}

} // namespace claims::computation
