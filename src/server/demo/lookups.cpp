// Sample look-up data of the suite's libraries, for trying the program: the benefit ceilings of the
// membership types, zip codes, doctors with their accreditation,
// ICD-10 and RVS codes, company accounts, revenue centres and reference-file items. All of it is
// made up; none of it describes real people, employers or rates.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace {

using db::Connection;

// True when the table has no row with that key (the steps may meet rows another step made).
bool missing(Connection &c, const char *table, const char *keyColumn, const QVariant &key)
{
    // The table and column names are spliced into the SQL text because identifiers cannot be bound
    // as parameters, so callers pass fixed names from the code and never data. The key itself is
    // bound. A count of 0 means the row may be inserted; the check and the insert that follows it
    // are two separate statements.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(table), QString::fromLatin1(keyColumn)), {key})
               .toInt() == 0;
}

// Sample benefit ceilings of every membership type the database holds, per case: room and board
// per day, drugs, x-ray/lab/others, operating room.
void seedMembershipRates(Connection &c, const server::SampleOptions &)
{
    using server::demo::php;
    // One row per case, A to D. Case D carries an operating room ceiling alone: its room, drugs
    // and x-ray amounts are stored as zero amounts, not as NULL. The figures stay in Centavos here
    // and pass through amountValue only when they are bound.
    const struct {
        const char *cs;
        server::demo::Centavos rb, drugs, xray, orAmount;
    } rates[] = {{"A", php(300), php(2700), php(1600), php(1200)},
                 {"B", php(400), php(4000), php(2400), php(3000)},
                 {"C", php(500), php(14000), php(9000), php(8000)},
                 {"D", 0, 0, 0, php(20000)}};
    // The types come from the database and not from a list here, so the membership types must be
    // stored before this step runs. With an empty type table the loop does nothing and no ceilings
    // are written.
    const db::Recordset types = c.open(QStringLiteral("SELECT TypeCode FROM Medicare..tbMedMembershipType ORDER BY TypeCode"));
    for (int t = 0; t < types.RecordCount(); ++t) {
        // One check stands for all four cases of a type. A type that already has any row is
        // skipped whole, so a type holding only case A does not get B, C and D from here, and
        // ceilings someone has entered are left as they are.
        if (!missing(c, "Medicare..tbMedMembershipRates", "TypeCode", types.valueAt(t, 0)))
            continue;
        // Writes four rows for each type that had none, so three such types give twelve inserts.
        // The same ceilings go to every type.
        for (const auto &r : rates)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedMembershipRates (TypeCode, CaseCode, RoomBoardPerDay, DrugsCeiling, "
                                     "XrayLabOthersCeiling, OperatingRoom) VALUES (?, ?, ?, ?, ?, ?)"),
                      {types.valueAt(t, 0), QString::fromLatin1(r.cs), server::demo::amountValue(r.rb), server::demo::amountValue(r.drugs),
                       server::demo::amountValue(r.xray), server::demo::amountValue(r.orAmount)});
    }
}

// Adds the zip codes one by one, each under its own check, so a table that is already partly
// filled gets just the codes it lacks.
void seedZipCodes(Connection &c, const server::SampleOptions &)
{
    // Each row is zip code, place, province. The zip code is the key, so a code repeated in this
    // list would be stored only with its first place.
    const char *zips[][3] = {
        {"1000", "ERMITA, MANILA", "METRO MANILA"},         {"1100", "QUEZON CITY", "METRO MANILA"},
        {"1200", "MAKATI CITY", "METRO MANILA"},            {"1600", "PASIG CITY", "METRO MANILA"},
        {"4000", "SAN PABLO CITY", "LAGUNA"},               {"4100", "CAVITE CITY", "CAVITE"},
        {"4027", "CALAMBA CITY", "LAGUNA"},                 {"4026", "SANTA ROSA CITY", "LAGUNA"},
        {"4025", "CABUYAO CITY", "LAGUNA"},                 {"4024", "BIÑAN CITY", "LAGUNA"},
        {"4030", "LOS BAÑOS", "LAGUNA"},                    {"4217", "LIPA CITY", "BATANGAS"},
        {"6000", "CEBU CITY", "CEBU"},                      {"8000", "DAVAO CITY", "DAVAO DEL SUR"},
        {"2000", "SAN FERNANDO CITY", "PAMPANGA"},          {"5000", "ILOILO CITY", "ILOILO"},
        {"3000", "MALOLOS CITY", "BULACAN"},                {"2600", "BAGUIO CITY", "BENGUET"},
    };
    // The place is read as UTF-8 because names such as BIÑAN and LOS BAÑOS hold an Ñ, which
    // Latin-1 decoding would turn into two wrong characters. Zip codes and provinces are plain
    // ASCII; a province with an accented letter would need fromUtf8 as well.
    for (const auto &z : zips)
        if (missing(c, "Medicare..tbMedZipCode", "ZipCode", QString::fromLatin1(z[0])))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place, Province) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(z[0]), QString::fromUtf8(z[1]), QString::fromLatin1(z[2])});
}

// Stores the shared list of sample doctors with accreditation periods worked out from the current
// day. The periods are fixed when a doctor is inserted and do not move with the calendar
// afterwards.
void seedDoctors(Connection &c, const server::SampleOptions &)
{
    // Read once before the loop, so that every doctor's period counts from the same day, by the
    // server's calendar and not the local machine's.
    const QDate today = c.serverToday();
    // The list is shared with the other sample steps, which name doctors by the same IDs (D001,
    // D002 and so on). Changing an ID here means changing it in the claims that use it.
    for (const server::demo::SampleDoctor &d : server::demo::sampleDoctors()) {
        // A doctor already in the table is left alone, dates included, so running the step again
        // later does not renew a lapsed accreditation.
        if (!missing(c, "Build_File..tbcoDoctor", "DoctorID", QString::fromLatin1(d.id)))
            continue;
        // Accredited for two years from a day before the sample was made; one accreditation has
        // lapsed, one runs out within the month, one doctor has none.
        const bool accredited = d.validForDays != 0;
        // The date stored in both columns for a doctor without accreditation, in place of NULL.
        // Because validForDays 0 selects this case, a period that ends exactly today cannot be
        // expressed with that field.
        const QDateTime unset(QDate(1900, 1, 1), QTime(0, 0));
        // The period ends validForDays from today and starts 730 days before its end. With 365 it
        // runs from a year ago to a year ahead; with -30 it began 760 days ago and ended 30 days
        // ago. PMCC is the accreditation number without its dashes, cut to nine characters:
        // 1234-5678901-2 would give 123456789. A shorter number is kept whole.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, PhilHealthNum, "
                                 "PHICValidFrom, PHICExpireDate, PMCC, PHICClaimGroup, Status, TinNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '1', 'A', ?)"),
                  {QString::fromLatin1(d.id), QString::fromLatin1(d.last), QString::fromLatin1(d.first), QString::fromLatin1(d.middle),
                   QString::fromLatin1(d.specialization), QString::fromLatin1(d.accreditation),
                   accredited ? QVariant(QDateTime(today.addDays(d.validForDays - 730), QTime(0, 0))) : QVariant(unset),
                   accredited ? QVariant(QDateTime(today.addDays(d.validForDays), QTime(0, 0))) : QVariant(unset),
                   QString::fromLatin1(d.accreditation).remove(QLatin1Char('-')).left(9), QString::fromLatin1(d.tin)});
    }
}

// Fills six code tables in turn: diagnoses, procedures, companies, revenue centres, laboratory
// examinations and reference items. Each row is checked by its own key, so the step completes
// partly filled tables and does not overwrite descriptions already there.
void seedCodes(Connection &c, const server::SampleOptions &)
{
    // Code and description pairs. Codes are compared as whole strings with their dot, so N18.0 and
    // N18.6 are separate rows although their descriptions nearly match. A claim must write a code
    // exactly as it stands here to find its description.
    const char *icd[][2] = {
        {"A09", "Diarrhoea and gastroenteritis of presumed infectious origin"},
        {"A90", "Dengue fever [classical dengue]"},
        {"A91", "Dengue haemorrhagic fever"},
        {"J18.9", "Pneumonia, unspecified"},
        {"J45.9", "Asthma, unspecified"},
        {"I10", "Essential (primary) hypertension"},
        {"I21.9", "Acute myocardial infarction, unspecified"},
        {"E11.9", "Type 2 diabetes mellitus without complications"},
        {"K35.8", "Acute appendicitis, other and unspecified"},
        {"K80.2", "Calculus of gallbladder without cholecystitis"},
        {"N39.0", "Urinary tract infection, site not specified"},
        {"O80", "Single spontaneous delivery"},
        {"O82", "Single delivery by caesarean section"},
        {"A15.0", "Tuberculosis of lung, confirmed by sputum microscopy"},
        {"S72.0", "Fracture of neck of femur"},
        {"A01.0", "Typhoid fever"},
        {"J06.9", "Acute upper respiratory infection, unspecified"},
        {"N18.5", "Chronic kidney disease, stage 5"},
        {"H25.1", "Senile nuclear cataract"},
        {"H25.9", "Senile cataract, unspecified"},
        {"I16.0", "Hypertensive urgency"},
        {"Z38.0", "Singleton, born in hospital"},
        // the other codes the sample's claims carry
        {"D69.6", "Thrombocytopenia, unspecified"},
        {"E86", "Volume depletion"},
        {"R74.0", "Elevation of levels of transaminase and lactic acid dehydrogenase [LDH]"},
        {"E87.6", "Hypokalaemia"},
        {"J91", "Pleural effusion in conditions classified elsewhere"},
        {"K80.4", "Calculus of bile duct with cholecystitis"},
        {"K83.1", "Obstruction of bile duct"},
        {"N18.0", "End-stage renal disease"},
        {"N18.6", "End stage renal disease"},
        {"C50.9", "Malignant neoplasm of breast, unspecified"},
        {"H26.4", "After-cataract"},
        {"L02.4", "Cutaneous abscess, furuncle and carbuncle of limb"},
    };
    // The two flags and the status are fixed in the SQL: each code goes in as active and as
    // allowed both for a primary diagnosis and for a cause of death. A code that needs other flags
    // needs a further column in the list above.
    for (const auto &i : icd)
        if (missing(c, "Build_File..tbIcdDiagMain", "Code", QString::fromLatin1(i[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, AllowasPrimary, AllowCauseOfDeath, Status) VALUES (?, ?, 1, 1, 'A')"),
                  {QString::fromLatin1(i[0]), QString::fromLatin1(i[1])});
    // The unit is the procedure's relative value, kept as a double so that a fractional unit can
    // be entered.
    const struct {
        const char *code, *desc;
        double unit;
    } rvs[] = {
        {"44950", "Appendectomy", 60}, {"47562", "Laparoscopic cholecystectomy", 100}, {"59400", "Routine obstetric care, vaginal delivery", 45},
        {"59510", "Routine obstetric care, caesarean delivery", 60}, {"27236", "Open treatment of femoral neck fracture", 110},
        {"66984", "Cataract extraction with intraocular lens", 70}, {"90935", "Hemodialysis, one evaluation", 8},
        {"49505", "Repair of inguinal hernia", 50},
    };
    // The one unit is bound twice, to Unit and to NewUnit, so both columns hold the same figure:
    // 44950 gets 60 in each.
    for (const auto &r : rvs)
        if (missing(c, "Medicare..tbMedRVS", "Node_Key", QString::fromLatin1(r.code)))
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedRVS (Node_Key, Description, Unit, NewUnit) VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(r.code), QString::fromLatin1(r.desc), r.unit, r.unit});
    // Account number and name. The number is the key that is checked, so a changed name here does
    // not reach a database that already has the account.
    const char *companies[][2] = {{"C0001", "SAMPLE HMO CORPORATION"}, {"C0002", "SAMPLE INSURANCE CO."}, {"C0003", "SAMPLE EMPLOYEES ACCOUNT"}};
    // Names are read as Latin-1, which suits these ASCII names; one with an Ñ would need fromUtf8.
    for (const auto &co : companies)
        if (missing(c, "Billing..tbCompany", "AccountNumber", QString::fromLatin1(co[0])))
            c.execute(QStringLiteral("INSERT INTO Billing..tbCompany (AccountNumber, CompanyName) VALUES (?, ?)"),
                  {QString::fromLatin1(co[0]), QString::fromLatin1(co[1])});
    // Revenue centres with their stock location and PhilHealth category (1 room and board, 2 drugs
    // and medicines, 3 x-ray, laboratory and others, 4 operating room, 0 professional fees).
    const char *revenues[][4] = {
        {"RB", "ROOM AND BOARD", "1", "L-ROOM"},  {"PH", "PHARMACY", "2", "L-PHAR"},    {"CS", "CENTRAL SUPPLY", "3", "L-CSR"},
        {"LB", "LABORATORY", "3", "L-LAB"},       {"XR", "X-RAY", "3", "L-XRAY"},       {"US", "ULTRASOUND", "3", "L-US"},
        {"CT", "CT-SCAN", "3", "L-CT"},           {"HS", "HEART STATION", "3", "L-HS"}, {"KS", "HEMODIALYSIS UNIT", "3", "L-DIAL"},
        {"OR", "OPERATING ROOM", "4", "L-OR"},    {"DL", "DELIVERY ROOM", "4", "L-DR"}, {"MD", "PROFESSIONAL FEES", "0", ""},
    };
    // The category is bound as text, not as a number. The professional fees row has an empty
    // location, which is stored as an empty string. The bill lines of the other sample steps point
    // to these centres by RevenueID, for example RB, PH, LB and XR.
    for (const auto &r : revenues)
        if (missing(c, "Build_File..tbcoRevenueCode", "RevenueID", QString::fromLatin1(r[0])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, ItemName, PHICCategory, LocationID) VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]), QString::fromLatin1(r[3])});
    // Laboratory examinations PhilHealth counts apart: "2" marks a blood bag.
    for (const auto &[exam, type] : {std::pair{"LB001", "1"}, std::pair{"1938", "2"}})
        if (missing(c, "Build_File..tbCoLabExam", "LabExamID", QString::fromLatin1(exam)))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoLabExam (LabExamID, MedicareType) VALUES (?, ?)"),
                      {QString::fromLatin1(exam), QString::fromLatin1(type)});
    // The items the sample bills charge.
    const char *items[][3] = {
        {"RB", "RB-WARD", "ROOM AND BOARD, WARD"},
        {"RB", "RB-SEMI", "ROOM AND BOARD, SEMI-PRIVATE"},
        {"RB", "RB-PRIV", "ROOM AND BOARD, PRIVATE"},
        {"LB", "LB001", "COMPLETE BLOOD COUNT WITH PLATELET COUNT"},
        {"LB", "LB002", "URINALYSIS"},
        {"LB", "LB003", "FASTING BLOOD SUGAR"},
        {"LB", "LB004", "BLOOD CULTURE AND SENSITIVITY"},
        {"LB", "LB005", "SPUTUM GRAM STAIN"},
        {"LB", "LB006", "FECALYSIS"},
        {"LB", "LB007", "SERUM SODIUM AND POTASSIUM"},
        {"LB", "LB008", "SERUM CREATININE"},
        {"LB", "LB009", "LIPID PROFILE"},
        {"LB", "LB010", "BLOOD TYPING"},
        {"LB", "LB011", "DENGUE NS1 ANTIGEN"},
        {"LB", "LB012", "URINE CULTURE AND SENSITIVITY"},
        {"LB", "LB014", "TROPONIN I"},
        {"LB", "LB015", "TYPHIDOT"},
        {"LB", "LB017", "BLOOD UREA NITROGEN"},
        {"LB", "LB018", "HBSAG SCREENING"},
        {"LB", "1938", "PLATELET CONCENTRATE, PER UNIT"},
        {"XR", "XR001", "CHEST X-RAY PA"},
        {"XR", "XR002", "SKULL X-RAY"},
        {"US", "US001", "WHOLE ABDOMEN ULTRASOUND"},
        {"US", "US002", "KIDNEY, URETER AND BLADDER ULTRASOUND"},
        {"US", "US003", "ULTRASOUND OF THE APPENDIX"},
        {"CT", "CT001", "CT SCAN, HEAD PLAIN"},
        {"HS", "HS001", "ELECTROCARDIOGRAM"},
        {"KS", "DIAL-01", "HEMODIALYSIS SESSION"},
        {"CS", "CS001", "SURGICAL SUPPLIES, MAJOR OPERATION"},
        {"CS", "CS002", "NEBULIZATION KIT"},
        {"CS", "CS003", "INTRAOCULAR LENS, FOLDABLE"},
        {"OR", "OR-MAJ", "OPERATING ROOM FEE, MAJOR"},
        {"OR", "OR-MIN", "OPERATING ROOM FEE, MINOR"},
        {"OR", "OR-ANES", "ANESTHESIA MACHINE"},
        {"DL", "DR-NSD", "DELIVERY ROOM FEE, NORMAL DELIVERY"},
        {"INV", "INV001", "PARACETAMOL 500MG TAB"},
        {"INV", "INV002", "IV FLUID D5LR 1L"},
        {"INV", "INV003", "CEFTRIAXONE 1G VIAL"},
        {"INV", "INV004", "AZITHROMYCIN 500MG TAB"},
        {"INV", "INV005", "ORAL REHYDRATION SALTS SACHET"},
        {"INV", "INV006", "OMEPRAZOLE 40MG VIAL"},
        {"INV", "INV007", "METOCLOPRAMIDE 10MG AMPULE"},
        {"INV", "INV008", "AMLODIPINE 10MG TAB"},
        {"INV", "INV011", "CEFUROXIME 750MG VIAL"},
        {"INV", "INV012", "METRONIDAZOLE 500MG/100ML IV"},
        {"INV", "INV013", "KETOROLAC 30MG AMPULE"},
        {"INV", "INV014", "CIPROFLOXACIN 400MG IV"},
        {"INV", "INV015", "LOSARTAN 50MG TAB"},
        {"INV", "INV016", "NICARDIPINE 10MG AMPULE"},
        {"INV", "INV018", "ERYTHROPOIETIN 4000 IU PREFILLED SYRINGE"},
        {"INV", "INV021", "TOBRAMYCIN-DEXAMETHASONE EYE DROPS"},
        {"INV", "INV022", "STREPTOKINASE 1.5M IU VIAL"},
        {"INV", "INV023", "ENOXAPARIN 60MG PREFILLED SYRINGE"},
        {"INV", "INV024", "CLOPIDOGREL 75MG TAB"},
        {"INV", "INV025", "ATORVASTATIN 80MG TAB"},
        {"INV", "INV026", "OXYTOCIN 10 IU AMPULE"},
        {"INV", "INV027", "CEFALEXIN 500MG CAP"},
        {"PT", "PT001", "PHYSICAL THERAPY SESSION"},
        {"PA", "PA001", "NEBULIZATION"},
    };
    // The check uses ItemID alone, without the section, so an ID must be unique over all sections:
    // the same ID under a second section would be skipped without notice. LB001 and 1938 also
    // appear in the laboratory examinations above and must keep the same spelling in both places.
    for (const auto &i : items)
        if (missing(c, "Build_File..tbCoReferenceItem", "ItemID", QString::fromLatin1(i[1])))
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoReferenceItem (Section, ItemID, Description) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(i[0]), QString::fromLatin1(i[1]), QString::fromLatin1(i[2])});
}

// The registrar takes the function's address while static objects are being initialised, so
// nothing in this file calls the step directly. The function only gets its connection when it is
// run.
const server::SeedRegistrar kTypes(300, "benefit ceilings of the membership types", &seedMembershipRates);
// This step reads no other table than its own, so it does not depend on the rest of this file.
const server::SeedRegistrar kZips(310, "zip codes", &seedZipCodes);
// Depends on the sample doctor list in the code and on the server's date, not on rows written by
// the other steps here.
const server::SeedRegistrar kDoctors(330, "doctors", &seedDoctors);
// One registration covers all six code tables, so they are filled together, in the order of the
// function's body.
const server::SeedRegistrar kCodes(340, "ICD-10, RVS, company and reference codes", &seedCodes);

} // namespace
