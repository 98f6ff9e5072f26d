// Sample case rates for the case-rate picker: the ICD and RVS codes of the sample packages, with
// the descriptions the picker lists and searches. Every figure here is made up.
#include "server/Database.h"
#include "server/demo/SampleData.h"

#include "platform/db/Connection.h"

namespace {

// Fills two code tables that both point to the sample packages, then marks the delivery package as
// one that may be counted more than once.
void seedCaseRateCodes(db::Connection &c, const server::SampleOptions &)
{
    // One row in the medical table ends the whole step, so the procedures and the delivery flag
    // below are skipped too. A code added to either list does not reach a database that has been
    // filled before.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates")).toInt() > 0)
        return;
    // The package ids come from shared constants, so these codes follow when an id is changed
    // there. A package may serve both lists: H25.9 and procedure 66984 both lead to the cataract
    // package.
    const struct {
        const char *code, *description, *package;
    } medical[] = {
        {"J18.9", "PNEUMONIA, UNSPECIFIED ORGANISM", server::demo::packages::Pneumonia},
        {"J15.8", "PNEUMONIA DUE TO OTHER SPECIFIED BACTERIA", server::demo::packages::PneumoniaOldRate},
        {"A09", "DIARRHEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN", server::demo::packages::Gastroenteritis},
        {"A90", "DENGUE FEVER [CLASSICAL DENGUE]", server::demo::packages::Dengue},
        {"A01.0", "TYPHOID FEVER", server::demo::packages::Typhoid},
        {"N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED", server::demo::packages::UrinaryInfection},
        {"I10", "ESSENTIAL (PRIMARY) HYPERTENSION", server::demo::packages::Hypertension},
        {"I21.9", "ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED", server::demo::packages::Infarction},
        {"H25.9", "SENILE CATARACT, UNSPECIFIED", server::demo::packages::Cataract},
        {"N18.5", "CHRONIC KIDNEY DISEASE, STAGE 5", server::demo::packages::Hemodialysis},
    };
    // Needs no test for each code, because the table was found empty above. A code listed twice
    // would be inserted twice or refused by the table.
    for (const auto &m : medical)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES (?, ?, ?, 1)"),
                  {QString::fromLatin1(m.code), QString::fromLatin1(m.description), QString::fromLatin1(m.package)});
    const struct {
        const char *code, *description, *package;
    } procedures[] = {
        {"44950", "APPENDECTOMY", server::demo::packages::Appendectomy},
        {"47562", "LAPAROSCOPIC CHOLECYSTECTOMY", server::demo::packages::Cholecystectomy},
        {"59400", "ROUTINE OBSTETRIC CARE, VAGINAL DELIVERY", server::demo::packages::Delivery},
        {"19120", "EXCISION OF CYST OR TUMOR OF BREAST", server::demo::packages::BreastMass},
        {"49505", "REPAIR OF INITIAL INGUINAL HERNIA", server::demo::packages::Hernia},
        {"66984", "CATARACT EXTRACTION WITH INTRAOCULAR LENS", server::demo::packages::Cataract},
        {"90935", "HEMODIALYSIS, ONE EVALUATION", server::demo::packages::Hemodialysis},
    };
    // Unlike the medical table, this one may already hold some of the codes, so each is looked up
    // on its own.
    for (const auto &p : procedures) {
        const QString code = QString::fromLatin1(p.code);
        // A procedure already present is overwritten with the sample description and package and
        // set to status 1, so that it leads to a sample package; otherwise it is inserted. In the
        // UPDATE the code is bound last, for the WHERE.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMed_procedures WHERE rvscode = ?"), {code}).toInt() > 0)
            c.execute(QStringLiteral("UPDATE Medicare..tbMed_procedures SET Description = ?, PackageID = ?, Status = 1 WHERE rvscode = ?"),
                      {QString::fromLatin1(p.description), QString::fromLatin1(p.package), code});
        else
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES (?, ?, ?, 1)"),
                      {code, QString::fromLatin1(p.description), QString::fromLatin1(p.package)});
    }
    // Deliveries may be counted more than once (twins).
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPackage SET canMultiple = 1 WHERE PackageID = ?"), {QString::fromLatin1(server::demo::packages::Delivery)});
}

const server::SeedRegistrar kCaseRateCodes(365, "sample ICD and RVS case rates of the sample packages", &seedCaseRateCodes);

// The computation's charge lines of the sample admissions (medic_dumptable), by the PhilHealth
// category of their revenue centre, and a ledger group for the sample revenue centres that have
// none, so that the manual allocation lists the centres of a sample claim.
void seedManualAllocation(db::Connection &c, const server::SampleOptions &)
{
    // Stands before the test below on purpose of order: it runs every time, so revenue centres
    // added since the last run also get a group. Groups already set are kept.
    c.execute(QStringLiteral("UPDATE Build_File..tbcoRevenueCode SET LGRP = 'H' WHERE LGRP IS NULL"));
    // Charge lines are copied only into an empty table; bills added after that are not picked up
    // by a later run.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..medic_dumptable")).toInt() > 0)
        return;
    // DISTINCT turns repeated charges into one line: an item billed three times to one admission
    // under one centre appears once. The outer join keeps charges whose centre has no row, and
    // these, like centres without a category, get 'N'. Bill rows lacking an admission or an item
    // are left out.
    c.execute(QStringLiteral("INSERT INTO Medicare..medic_dumptable (idnum, RevenueID, Position, Code) "
                             "SELECT DISTINCT b.IDNum, b.RevenueID, COALESCE(r.PHICCategory, 'N'), b.ItemID FROM Billing..tbBillDailyBill b "
                             "LEFT OUTER JOIN Build_File..tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                             "WHERE b.IDNum IS NOT NULL AND b.ItemID IS NOT NULL"));
}

// Works from the daily bills, so it finds charge lines only if these have been filled by the time
// it runs.
const server::SeedRegistrar kManualAllocation(370, "sample charge lines of the manual allocation", &seedManualAllocation);

} // namespace
