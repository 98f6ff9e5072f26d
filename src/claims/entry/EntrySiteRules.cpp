/*
 * Turns a site code into the set of rules the entry screens ask for. Codes are compared exactly,
 * case included, and an unlisted code leaves every rule false.
 */
#include "claims/entry/EntrySiteRules.h"

namespace claims::entry {

EntrySiteRules entrySiteRules(const QString &site)
{
    const auto is = [&site](const char *code) { return site == QLatin1String(code); };
    EntrySiteRules r;
    r.qualityObjective = r.unprintedListQuestion = r.cashMedsOutsideTotal = r.diagnosisWithIcd = r.visitPeriod = is("QAH");
    r.admittingTypeBoxesRequired = is("QJ");
    r.dischargeTime = is("FOXT");
    r.transmittalCategory = is("TWQ");
    // One site may switch on several rules: "TWQ" gets this one and transmittalCategory, "ZELQA"
    // only this one.
    r.benefitPackageTotal = is("ZELQA") || is("TWQ");
    r.payOrService = is("QELT");
    r.admissionTimeEditable = is("VLQ");
    r.historyOnLoad = is("YOKRA");
    r.noPatientHistory = r.doctorTotalFromShares = is("WIB");
    r.printOptions = is("KUVA") || is("QELT");
    r.historyAfterDiagnosisDialog = is("FARNEB");
    r.inPatientDischargeEditable = is("VLQ") || is("TWEP") || is("FOXT") || is("WIB");
    r.visitDischargeTimeWithEr = is("QELT");
    return r;
}

} // namespace claims::entry
