// Sample claims for claim form printing, one of each era of the claim forms: a current-era claim
// with nine final diagnoses (three sheets of claim form 2), a middle-era claim with a cardiologist
// and a tracking number, and an early-era claim with two surgeons (the multi-sheet dialog); the
// signatories of the claim signature form. Names, numbers and amounts are made up.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace server::demo {

namespace {

QString text(const char *s) { return QString::fromUtf8(s); }

// Builds one INSERT with a bound placeholder per column and runs it for a single row. The
// placeholders are counted from the column list, so the values must come in the same number and
// order: two columns A and B give "(A, B) VALUES (?, ?)". Callers below pair long lists purely by
// position, so adding or moving a column means changing both lists together.
void insert(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // table and column names come from this file only
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

// One attending doctor of a claim. The id must be one that sampleDoctor finds, or the doctor is
// left out of the stored claim. The same role may occur more than once in a claim; storePrintClaim
// numbers the repeats.
struct Doctor {
    const char *id, *role; // P, S, A, C
    // What the doctor charged and PhilHealth's part of it. The patient's part is not kept but
    // worked out as the difference, so the benefit should not exceed the fee.
    Centavos fee, benefit;
    const char *service;
};

// One final diagnosis. The order matters: the first one also supplies the codes and text of the
// claim's own rows. An empty rvs marks a diagnosis without an operation; it has to be an empty
// string and not null, because its first character is read.
struct Diagnosis {
    const char *text, *icd, *rvs;
};

// Everything storePrintClaim needs for one claim that the patient's master record does not hold.
// The diagnoses must not be empty, since the first is read without a check.
struct PrintClaim {
    const char *id, *hospNum;
    QDate admitted;
    // Days from admission to discharge: a stay of 5 admitted on 14 June 2010 is discharged on 19
    // June.
    int stayDays;
    // The room's first letter does more than name the room: it picks the billed room item and the
    // accommodation type of the confinement row.
    const char *room, *admDiagnosis, *package, *tracking;
    bool filed;
    // Charges in the fixed order room and board, drugs, others, O.R. The benefit, revenue and item
    // arrays in storePrintClaim use the same indexes, so the order must change everywhere or
    // nowhere.
    Centavos actual[4];
    QVector<Doctor> doctors;
    QVector<Diagnosis> diagnoses;
};

// The first claim is dated back from today, so it stays recent whenever the data is seeded; the
// other two have fixed dates that keep them in their older eras.
QVector<PrintClaim> printClaims(const QDate &today)
{
    return {
        {"2400901", "S-000101", today.addDays(-40), 6, "P-301", "HIGH-GRADE FEVER FOR 4 DAYS WITH PETECHIAE", server::demo::packages::Dengue, "2400901-CF2-0012", true,
         {php(18000), php(9650, 50), php(7200), 0},
         {{"D001", "P", php(6000), php(2000), "DAILY ROUNDS AND MANAGEMENT OF DENGUE WITH WARNING SIGNS"},
          {"D006", "C", php(2500), php(1000), "CARDIAC CLEARANCE AND ECG READING"}},
         {{"DENGUE FEVER WITH WARNING SIGNS", "A91", ""},
          {"THROMBOCYTOPENIA", "D69.6", ""},
          {"MILD DEHYDRATION", "E86", ""},
          {"TRANSAMINITIS", "R74.0", ""},
          {"URINARY TRACT INFECTION", "N39.0", ""},
          {"HYPOKALEMIA", "E87.6", ""},
          {"ESSENTIAL HYPERTENSION", "I10", ""},
          {"TYPE 2 DIABETES MELLITUS, CONTROLLED", "E11.9", ""},
          {"MILD PLEURAL EFFUSION, RIGHT", "J91", ""}}},
        {"1006001", "S-000105", QDate(2010, 6, 14), 5, "SP-201", "RIGHT LOWER QUADRANT PAIN", "1", "1006001-CF2-0003", false,
         {php(9000), php(12400), php(5100), php(16000)},
         {{"D001", "P", php(3000), php(1200), "PRE-OPERATIVE AND POST-OPERATIVE CARE"},
          {"D002", "S", php(18000), php(7200), "APPENDECTOMY"},
          {"D003", "A", php(7000), php(2800), "GENERAL ANESTHESIA"},
          {"D006", "C", php(2000), php(800), "CARDIO-PULMONARY CLEARANCE"}},
         {{"ACUTE APPENDICITIS, SUPPURATIVE", "K35.8", "44950"}}},
        {"0908001", "S-000111", QDate(2009, 8, 10), 7, "W-101", "RIGHT UPPER QUADRANT PAIN WITH JAUNDICE", "1", "", true,
         {php(7000), php(14800), php(8200), php(22000)},
         {{"D001", "P", php(3500), php(1500), "MEDICAL MANAGEMENT AND CLEARANCE"},
          {"D002", "S", php(25000), php(9000), "CHOLECYSTECTOMY, OPEN"},
          {"D008", "S", php(12000), php(4000), "COMMON BILE DUCT EXPLORATION"},
          {"D003", "A", php(9000), php(3000), "GENERAL ANESTHESIA"}},
         {{"CHOLEDOCHOLITHIASIS WITH CHOLECYSTITIS", "K80.4", "47600"}, {"OBSTRUCTIVE JAUNDICE", "K83.1", ""}}},
    };
}

// Writes one claim across its tables: the admission first, then PhilHealth's shares worked out
// from it, then the claim, computation, bill, doctor, diagnosis and confinement rows under the
// same IDNum. The actual and benefit amounts go unchanged into both the computation and the claim
// form row, so the two agree.
void storePrintClaim(db::Connection &c, const QDate &today, const PrintClaim &k)
{
    const QString id = text(k.id), hosp = text(k.hospNum);
    // The fields are read below by position, 0 for LastName up to 5 for SSSGSIS, so the column
    // order here is part of the code that follows.
    const db::Recordset who = c.open(QStringLiteral("SELECT LastName, FirstName, MiddleName, Sex, BirthDate, SSSGSIS FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                     {hosp});
    // Without a master record there is no name, sex or birth date to copy. Leaving before
    // admitPatient means that no part of the claim is written.
    if (who.RecordCount() == 0)
        return;
    // The admission is given as days before today: the first claim, admitted 40 days ago, passes
    // 40.
    AdmissionSpec a{k.id, k.hospNum, int(k.admitted.daysTo(today)), k.stayDays, "MEM", k.room, "D001", k.admDiagnosis, k.diagnoses.first().text,
                    k.diagnoses.first().rvs, false};
    admitPatient(c, today, a);
    const QDateTime admitted(k.admitted, QTime(9, 15)), discharged(k.admitted.addDays(k.stayDays), QTime(11, 30));
    const QDate birth = who.valueAt(0, 4).toDate();
    // Age in completed years on the day of admission, not today. Someone born on 20 August 1960
    // and admitted on 14 June 2010 starts at 50 and drops to 49, as the birthday is still to come.
    // A missing birth date gives 0.
    int age = birth.isValid() ? k.admitted.year() - birth.year() : 0;
    if (birth.isValid() && QDate(k.admitted.year(), birth.month(), birth.day()) > k.admitted)
        --age;
    const QString clerk = QStringLiteral("CLERK01");
    const QString package = text(k.package);
    // Null stands for a claim without a case rate; the case-rate amounts below then become 0 and
    // the code it was picked by stays empty.
    const SamplePackage *casePackage = package == QLatin1String(packages::None) ? nullptr : samplePackage(package);
    // PhilHealth's part of each category as the computation window of the claim's era works it
    // out: under its case rate, or under case B (the letter stored below).
    const QVector<Centavos> benefit = windowShares(c, id, QVector<Centavos>(k.actual, k.actual + 4), {true, admitted, discharged, 1, {package}});
    // The claim is dated the day after discharge: the first sample, admitted 40 days ago for 6
    // days, is discharged 34 days ago and claimed 33 days ago.
    insert(c, QStringLiteral("Medicare..tbMedPatient"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
            QStringLiteral("PatientAge"), QStringLiteral("Sex"), QStringLiteral("Condition"), QStringLiteral("CaseType"), QStringLiteral("AdmDate"),
            QStringLiteral("dcrdate"), QStringLiteral("MemberNumber"), QStringLiteral("MemberType"), QStringLiteral("AdmDiagnosis"), QStringLiteral("UserID"),
            QStringLiteral("PatientDays"), QStringLiteral("isFiled"), QStringLiteral("RVS"), QStringLiteral("IllnessCode"), QStringLiteral("FirstICDRVS"),
            QStringLiteral("TrackingNumber"), QStringLiteral("ClaimDate")},
           {id, hosp, who.valueAt(0, 0), who.valueAt(0, 1), who.valueAt(0, 2), QString::number(age), who.valueAt(0, 3), QStringLiteral("D"),
            QStringLiteral("I"), admitted, discharged, who.valueAt(0, 5), QStringLiteral("1"), text(k.admDiagnosis), clerk, k.stayDays, k.filed,
            text(k.diagnoses.first().rvs), text(k.diagnoses.first().icd), text(k.diagnoses.first().icd), text(k.tracking),
            QDateTime(discharged.date().addDays(1), QTime(9, 0))});
    // Three groups of four amounts in category order: actual, PhilHealth's and the patient's. The
    // patient's part is always actual less benefit, so the last two groups add up to the first.
    // The computation is stamped on the day of discharge, before the claim date above.
    insert(c, QStringLiteral("Medicare..tbMedActual"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("UserID"), QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"),
            QStringLiteral("ActualOthers"), QStringLiteral("ActualOR"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"),
            QStringLiteral("MedOR"), QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrug"), QStringLiteral("PatientOthers"),
            QStringLiteral("PatientOR"), QStringLiteral("PatientType"), QStringLiteral("CaseType"), QStringLiteral("isPTB"), QStringLiteral("admdate"),
            QStringLiteral("PackageID"), QStringLiteral("PackageIDSecondary"), QStringLiteral("ComputedDate"), QStringLiteral("FirstCaseRate"),
            QStringLiteral("FirstPF"), QStringLiteral("PackageAmount"), QStringLiteral("PackagePF"), QStringLiteral("FirstICDRVS"),
            QStringLiteral("FirstMultiplier"), QStringLiteral("SecondMultiplier")},
           {id, hosp, clerk, amountValue(k.actual[0]), amountValue(k.actual[1]), amountValue(k.actual[2]), amountValue(k.actual[3]),
            amountValue(benefit[0]), amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]),
            amountValue(k.actual[0] - benefit[0]), amountValue(k.actual[1] - benefit[1]), amountValue(k.actual[2] - benefit[2]),
            // Case B in the letter the computation stores ("I").
            amountValue(k.actual[3] - benefit[3]), 1, QStringLiteral("I"), QStringLiteral("Y"), admitted, package, QStringLiteral("1"),
            QDateTime(discharged.date(), QTime(14, 30)),
            // The case rate's hospital and professional-fee shares, and the code it was picked by,
            // as the computation stores them.
            amountValue(casePackage ? casePackage->amount - casePackage->professionalFee : 0),
            amountValue(casePackage ? casePackage->professionalFee : 0), amountValue(casePackage ? casePackage->amount - casePackage->professionalFee : 0),
            amountValue(casePackage ? casePackage->professionalFee : 0), casePackage ? text(k.diagnoses.first().icd) : QString(), 1, 1});
    // the claim form's charges: actual, the insurer's part and the patient's, by category
    insert(c, QStringLiteral("Medicare..tbMedClaim"),
           {QStringLiteral("IDNum"), QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrugs"), QStringLiteral("ActualOthers"), QStringLiteral("ActualOR"),
            QStringLiteral("ActualOutside"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"), QStringLiteral("MedOR"),
            QStringLiteral("MedOutside"), QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrugs"), QStringLiteral("PatientOthers"),
            QStringLiteral("PatientOR"), QStringLiteral("PatientOutside")},
           {id, amountValue(k.actual[0]), amountValue(k.actual[1]), amountValue(k.actual[2]), amountValue(k.actual[3]), amountValue(0),
            amountValue(benefit[0]), amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]), amountValue(0),
            amountValue(k.actual[0] - benefit[0]), amountValue(k.actual[1] - benefit[1]), amountValue(k.actual[2] - benefit[2]),
            amountValue(k.actual[3] - benefit[3]), amountValue(0)});
    // the bill behind the actual charges, one line per category
    const QString roomItem = text(k.room).startsWith(QLatin1Char('P')) ? QStringLiteral("RB-PRIV")
                             : text(k.room).startsWith(QLatin1Char('S')) ? QStringLiteral("RB-SEMI")
                                                                         : QStringLiteral("RB-WARD");
    // Matched by index with the items below and with k.actual.
    const QString revenues[4] = {QStringLiteral("RB"), QStringLiteral("PH"), QStringLiteral("LB"), QStringLiteral("OR")};
    const QString items[4] = {roomItem, QStringLiteral("INV003"), QStringLiteral("LB001"), QStringLiteral("OR-MAJ")};
    // A category without a charge gets no line, so the first claim, with no O.R. amount, is billed
    // in three. Amount is the whole category's charge even where the quantity is above 1: its room
    // line carries 18000.00 with a quantity of 6 days.
    for (int i = 0; i < 4; ++i)
        if (k.actual[i] > 0)
            insert(c, QStringLiteral("Billing..tbBillDailyBill"),
                   {QStringLiteral("IDNum"), QStringLiteral("ItemID"), QStringLiteral("RevenueID"), QStringLiteral("Amount"), QStringLiteral("Quantity")},
                   {id, items[i], revenues[i], amountValue(k.actual[i]), i == 0 ? k.stayDays : 1});
    // Counts the doctors met so far in each role, so that a repeated role gets a number and stays
    // distinct. In the claim with two surgeons, D002 is stored as S and D008 as S2.
    QHash<QString, int> rank;
    int order = 0;
    QVector<SampleFeeLine> feeLines;
    for (const Doctor &d : k.doctors) {
        // The check comes before the rank and the order number advance, so a doctor who is not
        // found leaves no gap in either.
        const SampleDoctor *doctor = sampleDoctor(text(d.id));
        if (!doctor)
            continue;
        const int r = ++rank[text(d.role)];
        const QString role = r == 1 ? text(d.role) : text(d.role) + QString::number(r);
        // Takes the numbered role, not the plain one, so that the fee lines saved after the loop
        // name each doctor as the row below does.
        feeLines.append({text(d.id), role, d.fee, d.benefit});
        // The service is dated the day after admission. AttributeB is a date kept as text and
        // counted from today, not from the admission, so it lies at the same distance even for the
        // older claims.
        insert(c, QStringLiteral("Medicare..tbMedDoctors"),
               {QStringLiteral("IDNum"), QStringLiteral("DocCode"), QStringLiteral("DocType"), QStringLiteral("DoctorName"), QStringLiteral("actualPF"),
                QStringLiteral("MedicarePF"), QStringLiteral("PatientPF"), QStringLiteral("ServicePerformed"), QStringLiteral("DatePerformed"),
                QStringLiteral("AttributeA"), QStringLiteral("AttributeB"), QStringLiteral("OrderNum")},
               {id, text(d.id), role, doctorName(*doctor), amountValue(d.fee), amountValue(d.benefit),
                amountValue(d.fee - d.benefit), text(d.service), QDateTime(k.admitted.addDays(1), QTime(0, 0)), text(doctor->accreditation),
                today.addDays(doctor->validForDays).toString(QStringLiteral("MM/dd/yyyy")), ++order});
    }
    // The computation's doctor lines, as its window saved them: the fees claim form 2 shows.
    saveFeeLines(c, id, k.admitted, feeLines, casePackage ? casePackage->professionalFee : 0);
    // Numbers the diagnoses from 1 and, after the loop, holds how many there are; the confinement
    // row relies on that.
    int line = 0;
    for (const Diagnosis &d : k.diagnoses) {
        ++line;
        // Only a diagnosis with an RVS code gets a date of operation, the same day as the doctors'
        // services: the 14 June 2010 admission gives 06/15/2010. The others store an empty text.
        insert(c, QStringLiteral("Medicare..tbMedDiagnosis"),
               {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis"), QStringLiteral("ICDCode"), QStringLiteral("RVSCode"),
                QStringLiteral("DateOfOperation"), QStringLiteral("Laterality")},
               {id, QString::number(line), text(d.text), text(d.icd), text(d.rvs),
                *d.rvs ? k.admitted.addDays(1).toString(QStringLiteral("MM/dd/yyyy")) : QString(), QString()});
    }
    // More than five diagnoses make the patient a referred one, which among these samples is the
    // claim with nine. Only a room starting with P counts as private here: P-301 gives P, while
    // SP-201 and W-101 give N.
    insert(c, QStringLiteral("Medicare..tbMedConfinementInfo"),
           {QStringLiteral("IDNum"), QStringLiteral("isPatientReferred"), QStringLiteral("NameOfReferralHCI"), QStringLiteral("PatientDisposition"),
            QStringLiteral("AccomodationType")},
           {id, line > 5 ? 1 : 0, line > 5 ? QStringLiteral("SAN PABLO DISTRICT HOSPITAL, SAN PABLO CITY, LAGUNA") : QString(), QStringLiteral("I"),
            text(k.room).startsWith(QLatin1Char('P')) ? QStringLiteral("P") : QStringLiteral("N")});
}

// Can run again over existing data: a claim or signatory whose key is already there is skipped
// whole, neither updated nor duplicated. For a claim, the row in tbMedPatient alone decides.
void seedPrinting(db::Connection &c, const SampleOptions &)
{
    // Read once from the server, so that every date counted from today rests on the same day.
    const QDate today = c.serverToday();
    for (const PrintClaim &k : printClaims(today))
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {text(k.id)}).toInt() == 0)
            storePrintClaim(c, today, k);
    // Each row is the id, the name and the designation, in the order of the insert below.
    const char *signatories[][3] = {{"SG01", "DR. ROSARIO M. DEL MUNDO", "MEDICAL DIRECTOR"},
                                    {"SG02", "MS. TERESITA B. ALCANTARA", "CHIEF, BILLING SECTION"},
                                    {"SG03", "MR. FELIPE S. ROXAS", "HOSPITAL ADMINISTRATOR"}};
    for (const auto &s : signatories)
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedSignatory WHERE SignatoryID = ?"), {text(s[0])}).toInt() == 0)
            insert(c, QStringLiteral("Medicare..tbMedSignatory"), {QStringLiteral("SignatoryID"), QStringLiteral("Name"), QStringLiteral("Designation")},
                   {text(s[0]), text(s[1]), text(s[2])});
}

// After the 2009 rate tables (360), under which its older claims are computed.
const SeedRegistrar kPrinting(368, "sample claims of each claim form era, and the claim signature form's signatories", &seedPrinting);

} // namespace

} // namespace server::demo
