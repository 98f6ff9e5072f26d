// The hospital settings every database starts with: the switches and dates of a hospital filing
// claims on the current forms (all case rates), so that a new hospital computes, prints and sends
// what PhilHealth pays and the patient owes from its first claim. The hospital's own figures
// (PCF, account, administrator, region, beds) are not among them: Hospital Information enters
// them. The README lists each setting and how the system administrator changes one.
#include "platform/db/Connection.h"
#include "server/Database.h"

#include <QDate>

namespace server {

namespace {

struct Setting {
    const char *column;
    QVariant value;
};

// The settings row, column by column. The sample hospital's row is this one with its identity
// and its profile's changes (server/demo/startup.cpp).
QVector<Setting> settingsRow()
{
    return {
        // The claim forms and benefits in force: claim forms of 2010, all case rates from
        // September 2011, the benefit eligibility form's date and the case-rate terms' date.
        {"FormsImplementationDate", QDate(2010, 1, 1)},
        {"ACRFormsImplementationDate", QDate(2011, 9, 1)},
        {"BenefitsImplementationDate", QDate(2011, 9, 1)},
        {"isPBEFImplementationDate", QDate(2018, 1, 1)},
        {"isAllowCaseRateTerms", 1},
        {"AllowCaseRateTermsImplementationDate", QDate(2014, 1, 1)},
        // The computation: the patient's share worked out (hospital and direct claims), the
        // case rates kept apart with their fee split, slashing before the save, late filing.
        {"isAllowPatientAutomaticCompute", 1},
        {"isAllowDirectAutomaticCompute", 1},
        {"isAllowEntryAutomaticCompute", 1},
        {"isallowSplitCaserate", 1},
        {"AutoComputePFSharing", 1},
        {"isAllowUpdateDoctorPF", 1},
        {"isAllowSlashing", 1},
        {"isAllowDistributeSlashing", 1},
        {"SlashingForm", QStringLiteral("")},
        {"isAllowLateSubmission", 1},
        // Claim form 2 and its printing.
        {"isAllowCashMeds", 1},
        {"IsAllowEditPatientDays", 1},
        {"IsAllowShowPerformedDate", 1},
        {"isAllowFieldsCF2", 1},
        {"isAllowPrintPartV", 1},
        {"isAllowPrintOutDiagnosis", 1},
        {"AllowedPrintOutDiagnosis", 5},
        // Transmittals, notices and reports.
        {"IsAllowIndexNumber", 1},
        {"isAllowShowElapsedClaims", 1},
        {"isAllowShowRTHClaims", 1},
        {"isAllowShowReportDescription", 1},
        {"DaysToPromptPFExpiry", QStringLiteral("30")},
        // The doctors' payments: VAT and withholding tax worked out from each doctor's rates.
        {"isAutoComputeVatPF", 1},
        {"isAutoComputeTaxPF", 1},
        // The online PhilHealth checks stay off: the program does not reach the service, and with
        // them on claim form 2 could not be printed (Hospital Information's "Check MDR" and
        // "Generate Tracking Number" turn the first two on).
        {"ActivatePhase1", 0},
        {"ActivatePhase1_2", 0},
        {"EnablePBEF", 0},
        {"EnablePFPHICValidCF1", 0},
    };
}

} // namespace

void installHospitalSettings(db::Connection &c)
{
    // A database that has its settings keeps them, whatever they are: the switches below come
    // only with the row.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedHospital")).toInt() > 0)
        return;
    QStringList columns, marks;
    QVariantList values;
    for (const Setting &s : settingsRow()) {
        columns << QLatin1String(s.column); // the program's own names, never input
        marks << QStringLiteral("?");
        values << s.value;
    }
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedHospital (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
    // No supervisor's access code before saves: the first user is the hospital's only one, and
    // the code is a supervisor's.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbcoBuildFileSetting")).toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO Build_File..tbcoBuildFileSetting (isAllowUserVerification) VALUES (0)"));
    // The keyed switches: the financial report on unclaimed refunds on the main window's menu;
    // claim form 2 keeps the discharge date and time of the admission.
    const struct {
        const char *key;
        int value;
        const char *description;
    } switches[] = {{"2", 1, "Show the financial report on unclaimed refunds"}, {"4", 0, "Let claim form 2 change the discharge date and time"}};
    for (const auto &s : switches)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedSwitch WHERE IDKey = ?"), {QLatin1String(s.key)}).toInt() == 0)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedSwitch (IDKey, KeyValue, Description) VALUES (?, ?, ?)"),
                      {QLatin1String(s.key), s.value, QLatin1String(s.description)});
}

} // namespace server
