// The sample hospital's claims. Each stay carries its bill (room and board, drugs and
// medicines, laboratory and other services, operating or delivery room), the doctors who saw the
// patient with their fees, and its diagnosis; from these each claim gets its benefit computation
// under its case rate (the hospital part spread over the categories, the professional-fee part
// over the doctors), and, as far as the claim has gone, its claim form 2 entry, its printing,
// filing, transmittal and the insurer's payment. The amounts of one claim agree wherever they
// appear: bill, computation, claim, work rows, forms and payments. All of it is made up.
#include "platform/db/CaseTypeCeilings.h"
#include "platform/db/Connection.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"
#include "platform/db/Money.h"

#include <QHash>

namespace server::demo {

// Amounts travel through this code as whole centavos and become database values only here, at the
// point of binding. Sums and differences made before that point are therefore exact integer
// arithmetic.
QVariant amountValue(Centavos amount) { return shared::Money::fromCentavos(amount).toVariant(); }

// Counts backwards from `today`, so a larger `days` is an earlier moment: with today at 10 March,
// days 5, hour 10 and minute 0 give 5 March, 10:00.
QDateTime daysAgo(const QDate &today, int days, int hour, int minute) { return QDateTime(today.addDays(-days), QTime(hour, minute)); }

int yearsAt(const QDate &birth, const QDate &on)
{
    int years = on.year() - birth.year();
    // The day of birth is cut to 28 so that the birthday exists in every year; 29 February would
    // otherwise make an invalid date in a common year. For a birth on 29 February 2000 and `on` at
    // 28 February 2023, the birthday is taken as 28 February, which is not later than `on`, so the
    // age is 23. The price is that birthdays on the 29th to 31st count from the 28th.
    if (QDate(on.year(), birth.month(), std::min(birth.day(), 28)) > on)
        --years;
    return years;
}

const QVector<SamplePackage> &samplePackages()
{
    // The first amount is the whole case rate and the second the professional-fee part contained
    // in it, not added to it. Pneumonia is 15,000 with 4,500 for the doctors, which leaves 10,500
    // for the hospital; storeClaim gets that hospital part by subtraction, so the second amount
    // must not exceed the first.
    static const QVector<SamplePackage> packages = {
        {packages::None, "NONE", 0, 0, false},
        {packages::Pneumonia, "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK (J18.9)", php(15000), php(4500), true},
        {packages::Gastroenteritis, "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION (A09)", php(6000), php(1800), true},
        {packages::Dengue, "DENGUE FEVER (A90)", php(10000), php(3000), true},
        {packages::Typhoid, "TYPHOID FEVER (A01.0)", php(14000), php(4200), true},
        {packages::UrinaryInfection, "URINARY TRACT INFECTION (N39.0)", php(8000), php(2400), true},
        {packages::Hypertension, "HYPERTENSIVE URGENCY / ESSENTIAL HYPERTENSION (I10)", php(9000), php(2700), true},
        {packages::Infarction, "ACUTE MYOCARDIAL INFARCTION (I21.9)", php(32000), php(9600), false},
        {packages::Appendectomy, "APPENDECTOMY (44950)", php(24000), php(7200), true},
        {packages::Cholecystectomy, "LAPAROSCOPIC CHOLECYSTECTOMY (47562)", php(31000), php(9300), true},
        {packages::Delivery, "NORMAL SPONTANEOUS DELIVERY (59400)", php(6500), php(2600), false},
        {packages::Cataract, "CATARACT EXTRACTION WITH INTRAOCULAR LENS (66984)", php(16000), php(5000), false},
        {packages::Hemodialysis, "HEMODIALYSIS, PER SESSION (90935)", php(2600), php(350), false},
    };
    return packages;
}

// The pointer leads into the static list above, which is built once and not changed, so it stays
// valid for the rest of the run and must not be deleted. An unknown id gives nullptr.
const SamplePackage *samplePackage(const QString &id)
{
    for (const SamplePackage &p : samplePackages())
        if (id == QLatin1String(p.id))
            return &p;
    return nullptr;
}

const QVector<SampleDoctor> &sampleDoctors()
{
    // The last number is how many days from today the accreditation still runs; storeClaim turns
    // it into an expiry date. 730 lies well ahead, 20 runs out soon and -45 has already expired. 0
    // stands for a doctor without accreditation, whose number is empty and for whom no expiry date
    // is written, so 0 can't be used to mean "expires today".
    static const QVector<SampleDoctor> doctors = {
        {"D001", "VILLAREAL", "ANTONIO", "MERCADO", "INTERNAL MEDICINE", "1100-0451236-8", "123-456-701-000", 730},
        {"D002", "ESPIRITU", "CARMEN", "TAN", "GENERAL SURGERY", "1100-0452871-3", "123-456-702-000", 730},
        {"D003", "LACSON", "MIGUEL", "ANDRADA", "ANESTHESIOLOGY", "1100-0459034-1", "123-456-703-000", 730},
        {"D004", "DIMAGIBA", "LUISA", "BERNARDO", "OBSTETRICS AND GYNECOLOGY", "1100-0461258-6", "123-456-704-000", 730},
        {"D005", "CABRERA", "RAFAEL", "CORPUZ", "PEDIATRICS", "1100-0463390-2", "123-456-705-000", 730},
        {"D006", "ILAGAN", "TERESA", "DIZON", "CARDIOLOGY", "1100-0465517-9", "123-456-706-000", 730},
        {"D007", "SANTIAGO", "ERNESTO", "EUGENIO", "FAMILY MEDICINE", "", "123-456-707-000", 0},
        {"D008", "MANALO", "GLORIA", "FRANCISCO", "GENERAL SURGERY", "1100-0412764-4", "123-456-708-000", -45},
        {"D009", "TOLENTINO", "RICARDO", "GATCHALIAN", "NEPHROLOGY", "1100-0468823-0", "123-456-709-000", 730},
        {"D010", "AGUSTIN", "PATRICIA", "HERRERA", "OPHTHALMOLOGY", "1100-0470096-5", "123-456-710-000", 730},
        {"D011", "BERNABE", "LORENZO", "IBARRA", "ORTHOPEDICS", "1100-0471182-7", "123-456-711-000", 20},
    };
    return doctors;
}

// A linear search over the static list, with the same lifetime as samplePackage: the caller
// borrows the entry, and gets nullptr for an id that is not listed.
const SampleDoctor *sampleDoctor(const QString &id)
{
    for (const SampleDoctor &d : sampleDoctors())
        if (id == QLatin1String(d.id))
            return &d;
    return nullptr;
}

QString doctorName(const SampleDoctor &d)
{
    // Gives, for example, "VILLAREAL, ANTONIO MERCADO". The three parts are filled in with one
    // call of arg, so a percent sign in a name could not be taken for a placeholder.
    return QStringLiteral("%1, %2 %3").arg(QString::fromLatin1(d.last), QString::fromLatin1(d.first), QString::fromLatin1(d.middle));
}

namespace {

QString text(const char *t) { return QString::fromUtf8(t); }

// Columns and values are paired by position alone, so a column added in the middle of a list needs
// its value at the same place in the other. Only the values are bound; the table and column names
// become part of the SQL text and must come from the code, as they do for every caller here.
void insert(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    // One question mark for each column, so three columns give "?, ?, ?". The count is taken from
    // the columns, and the list of values has to match it.
    const QStringList marks(columns.size(), QStringLiteral("?"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

// The PhilHealth category of a revenue centre: 1 room and board, 2 drugs and medicines, 3 x-ray,
// laboratory and others, 4 operating and delivery room (as Build_File..tbcoRevenueCode gives it).
int categoryOf(const QString &revenue)
{
    if (revenue == QLatin1String("RB"))
        return 1;
    if (revenue == QLatin1String("PH"))
        return 2;
    if (revenue == QLatin1String("OR") || revenue == QLatin1String("DL"))
        return 4;
    // Everything not named above falls into category 3, and an unknown or misspelt code does so
    // without a word. In the sample bills these are LB, XR, US, CS, HS and KS.
    return 3;
}

struct BillLine {
    const char *revenue, *item;
    // The price of the whole line, not of one unit; `quantity` is only recorded beside it. Five
    // ward days at 1,200 are one line with amount 6,000 and quantity 5, and nothing multiplies the
    // two again.
    Centavos amount;
    int quantity;
};

// A doctor of the stay: role "P" attending physician, "S" surgeon, "A" anesthesiologist; the
// fee charged, the share of the case rate's professional-fee part (per cent), what was done and
// the day of the stay it was done (counted from the admission).
struct DoctorLine {
    const char *id, *role;
    Centavos fee;
    // A weight rather than a fixed percentage: `split` divides by the sum of the shares, so 70 and
    // 30 give the same result as 7 and 3. If all shares of a claim are 0, no doctor gets any
    // benefit.
    int pfShare;
    const char *service;
    // Sets the date of service on the claim's doctor row. 0 is the day of admission itself and 1
    // the day after, as for the delivery.
    int day;
};

// Where a claim stands. Days are counted back from today; -1: not yet.
struct Progress {
    // Below zero, storeClaim writes the bill and nothing else. The open bills use this by writing
    // `{-1}` for the whole struct, which fills the first field, so this field has to stay first.
    int computedDaysAgo = 0;
    // When false, the claim ends after its computation and the fields below are not looked at.
    bool entered = true;  // claim form 2 entered (the claim row exists)
    bool printed = false; // claim form 2 printed
    bool filed = false;
    bool creditMemo = false;
    bool returned = false; // returned to the hospital by PhilHealth
    int transmittedDaysAgo = -1;
    // Tested separately from the transmittal: a paid claim needs its own `transmittedDaysAgo` to
    // get a transmittal number. As both count back from today, a payment after the transmittal has
    // the smaller number.
    int paidDaysAgo = -1;
};

// The lists below fill this struct by position, without field names. A new field in the middle
// would shift all the values after it, and neighbouring fields of the same type would then change
// places without an error.
struct ClaimSpec {
    const char *id;
    const char *package;
    int memberType;
    const char *caseType; // O (A), I (B), C, D
    const char *icd, *diagnosis;
    // An empty `rvs` means that the stay had no operation. The code tests its first character, so
    // these pointers may lead to an empty text but must not be null.
    const char *rvs, *operation, *laterality;
    // "E" marks a patient who died. It changes the condition, the signature of the consent and the
    // date of death on the claim, so it is more than a printed letter.
    const char *disposition; // I, R, H, A, E, T
    QVector<BillLine> bill;
    QVector<DoctorLine> doctors;
    // Medicines the member bought elsewhere. They are kept out of the bill and its four
    // categories, and go to the claim as an amount that the patient bears in full.
    Centavos drugsOutside;
    Progress progress;
};

// The stay of a claim, as the admission or visit records it.
struct Stay {
    QString hospNum, last, first, middle, street, barangay, zip, sex, member, employer, relationship, admDiagnosis, room;
    QDateTime admitted, discharged;
    QDate birth;
    bool outPatient = false;
};

// Collects in one struct what the claim rows repeat about a stay, so that storeClaim need not know
// whether it was a confinement or a visit. It only reads: the stay, the master record, the member
// and the history have to be in the database before a claim is stored.
Stay stayOf(db::Connection &c, const QString &id)
{
    Stay s;
    // The last letter of the number is the only thing that decides between confinement and visit:
    // "1100204B" is read from the out-patient tables, "2400302" from the in-patient ones.
    s.outPatient = id.endsWith(QLatin1Char('B'));
    const QString table = s.outPatient ? QStringLiteral("Patient_Data..tbOutPatient") : QStringLiteral("Patient_Data..tbPatient");
    // For out-patients an empty text is selected under the name RoomID, so the reading below works
    // for both tables. The empty room later makes the accommodation come out as not private.
    const QString room = s.outPatient ? QStringLiteral("'' AS RoomID") : QStringLiteral("p.RoomID");
    const db::Recordset rs = c.open(QStringLiteral("SELECT p.HospNum, p.AdmDate, p.DcrDate, %1, m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, "
                                                   "m.Barangay, m.ZipCode, m.Sex, m.BirthDate, m.SSSGSIS FROM %2 p "
                                                   "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                        .arg(room, table),
                                    {id});
    s.hospNum = rs.text("HospNum");
    s.admitted = rs.toDateTime("AdmDate");
    s.discharged = rs.toDateTime("DcrDate");
    s.room = rs.text("RoomID");
    s.last = rs.text("LastName");
    s.first = rs.text("FirstName");
    s.middle = rs.text("MiddleName");
    s.street = rs.text("HouseStreet");
    s.barangay = rs.text("Barangay");
    s.zip = rs.text("ZipCode");
    s.sex = rs.text("Sex");
    s.birth = rs.toDate("BirthDate");
    s.member = rs.text("SSSGSIS");
    // The employer hangs on the member's number and the relationship on the stay, which is why the
    // two queries take different keys. The member number must have been read from the stay before
    // this line.
    s.employer = c.scalar(QStringLiteral("SELECT EmployerNum FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {s.member}).toString();
    s.relationship = c.scalar(QStringLiteral("SELECT Relationship FROM Medicare..tbMedRelationship WHERE IDNum = ?"), {id}).toString();
    const QString history = s.outPatient ? QStringLiteral("Patient_Data..tbOutPatientHistory") : QStringLiteral("Patient_Data..tbPatientHistory");
    s.admDiagnosis = c.scalar(QStringLiteral("SELECT AdmDiagnosis FROM %1 WHERE IDNum = ?").arg(history), {id}).toString();
    return s;
}

// Splits `total` over the weights, every part rounded down and the centavos left going to the
// largest remainders, so that the parts add up to `total` exactly.
QVector<Centavos> split(Centavos total, const QVector<Centavos> &weights)
{
    QVector<Centavos> parts(weights.size(), 0);
    Centavos sum = 0;
    for (Centavos w : weights)
        sum += w;
    // Without any weight there is nothing to divide by, so all parts stay 0. This is the one case
    // in which the parts don't add up to `total`; it also covers a claim without doctors, which
    // gets an empty list back.
    if (sum == 0)
        return parts;
    QVector<std::pair<Centavos, int>> remainders;
    Centavos given = 0;
    for (int i = 0; i < weights.size(); ++i) {
        // The product of two 64-bit amounts may not fit into 64 bits, so it is formed in 128 bits.
        // The quotient of the division is the part, and its remainder is kept to decide who
        // receives a left-over centavo.
        const __int128 product = __int128(total) * weights[i];
        parts[i] = Centavos(product / sum);
        remainders.append({Centavos(product % sum), i});
        given += parts[i];
    }
    // The remainders share one divisor, so they can be compared directly. The sort is stable, so
    // between equal remainders the earlier weight wins and the result is the same on each run.
    std::stable_sort(remainders.begin(), remainders.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Rounding down loses less than one centavo for each weight, so one pass is enough for amounts
    // and weights that are not negative. 100 centavos over weights 1, 1, 1 give 33 each, 99
    // together with remainders of 1; the first part gets the missing centavo and the result is 34,
    // 33, 33.
    for (int k = 0; given < total && k < remainders.size(); ++k, ++given)
        ++parts[remainders[k].second];
    return parts;
}

// Numbered as the program numbers them: the counter's plain sequence.
QString transmittalNumber(const QDate &, int sequence) { return QString::number(sequence); }

// Stores one claim: its bill, computation and, as far as it has gone, its claim form 2 entry,
// transmittal and payment.
void storeClaim(db::Connection &c, const QDate &today, const ClaimSpec &k, int &transmittalSequence, int &receiptSequence)
{
    // A claim is written in stages and leaves at the first one it has not reached: after the bill
    // if it is not computed, after the computation if claim form 2 is not entered, and after the
    // claim form if it is not paid. Each later stage reuses the figures worked out in the earlier
    // ones instead of reading them back from the database.
    const QString id = text(k.id);
    const Stay s = stayOf(c, id);
    const SamplePackage *package = samplePackage(text(k.package));
    // The assertion works in debug builds only, and `package` is used below without another test.
    // It also stands before the first exit, so even a claim that is only a bill has to name a
    // package of samplePackages.
    Q_ASSERT(package);
    const QString clerk = QStringLiteral("CLERK01");
    // For a patient still confined, today takes the place of the discharge. The number of days,
    // the claim date and the date of the consent all follow from it.
    const QDate end = s.discharged.isValid() ? s.discharged.date() : today;

    // The bill of the stay, charged day by day.
    Centavos actual[5] = {0, 0, 0, 0, 0};
    int line = 0;
    for (const BillLine &b : k.bill) {
        // The index is the category itself, 1 to 4, so element 0 stays unused in `actual`,
        // `benefit` and `patient` alike. These sums are the actual charges that all later rows of
        // the claim are built from.
        actual[categoryOf(text(b.revenue))] += b.amount;
        // Out-patient charges also get a reference number made of the stay without its letter and
        // the position in the bill, so the first line of 1100204B becomes "CH-1100204-1". The
        // stock card row in seedOtherClaimRows names that number, so the dialysis item has to
        // remain the first line of its bill.
        if (s.outPatient)
            insert(c, QStringLiteral("Billing..tbBillOPDailyOut"),
                   {QStringLiteral("IDNum"), QStringLiteral("ItemID"), QStringLiteral("RevenueID"), QStringLiteral("Amount"), QStringLiteral("Quantity"),
                    QStringLiteral("RefNum")},
                   {id, text(b.item), text(b.revenue), amountValue(b.amount), b.quantity, QStringLiteral("CH-%1-%2").arg(id.left(7)).arg(++line)});
        else
            insert(c, QStringLiteral("Billing..tbBillDailyBill"),
                   {QStringLiteral("IDNum"), QStringLiteral("ItemID"), QStringLiteral("RevenueID"), QStringLiteral("Amount"), QStringLiteral("Quantity")},
                   {id, text(b.item), text(b.revenue), amountValue(b.amount), b.quantity});
    }
    // The open bills end here, before a package amount, a doctor or either of the two counters is
    // touched.
    if (k.progress.computedDaysAgo < 0)
        return;

    // The computation: the hospital part of the case rate over the categories as the
    // computation window spreads it, the professional-fee part over the doctors.
    const QVector<Centavos> spread = windowShares(c, id, QVector<Centavos>{actual[1], actual[2], actual[3], actual[4]},
                                                  {!s.outPatient, s.admitted, s.discharged, shared::caseTypeIndex(text(k.caseType)), {text(package->id)}});
    // windowShares is given and returns the four categories counted from 0; this moves them back
    // to 1 to 4 so that they line up with `actual`.
    const Centavos benefit[5] = {0, spread[0], spread[1], spread[2], spread[3]};
    Centavos patient[5];
    // The patient bears what the benefit leaves over, category by category, so benefit and
    // patient's part always add up to the actual charge. Element 0 is not set and must not be
    // read.
    for (int i = 1; i <= 4; ++i)
        patient[i] = actual[i] - benefit[i];
    QVector<Centavos> shares;
    for (const DoctorLine &d : k.doctors)
        shares << d.pfShare;
    // For the appendectomy, the 7,200 of the professional-fee part go 70 to 30 to surgeon and
    // anesthesiologist: 5,040 and 2,160.
    const QVector<Centavos> pfSplit = split(package->professionalFee, shares);
    QVector<Centavos> doctorBenefit;
    // No doctor gets more than the fee he charged, and what is cut off is not passed on to the
    // others. The typhoid claim shows it: its package has 4,200 for the doctor, who charged 2,400,
    // so the benefit is 2,400. The cap also keeps the patient's part of the fee from falling below
    // zero.
    for (int i = 0; i < k.doctors.size(); ++i)
        doctorBenefit << std::min(pfSplit[i], k.doctors[i].fee);

    const QDateTime computed = daysAgo(today, k.progress.computedDaysAgo, 14, 30);
    // The case rate is stored here in two separate parts: the hospital's, which is the package
    // amount less the professional fee, and the doctors'. The first-case code is the procedure if
    // there is one and otherwise the diagnosis, so the appendectomy stores 44950 and the pneumonia
    // J18.9. There is no second case rate in the sample, hence its empty code and zero amounts.
    insert(c, QStringLiteral("Medicare..tbMedActual"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("UserID"), QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"),
            QStringLiteral("ActualOthers"), QStringLiteral("ActualOR"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"),
            QStringLiteral("MedOR"), QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrug"), QStringLiteral("PatientOthers"),
            QStringLiteral("PatientOR"), QStringLiteral("RVS"), QStringLiteral("PatientType"), QStringLiteral("CaseType"), QStringLiteral("isPTB"),
            QStringLiteral("admdate"), QStringLiteral("DrugsOutside"), QStringLiteral("LabOutside"), QStringLiteral("PaidBy"), QStringLiteral("DocPaidBy"),
            QStringLiteral("FirstICDRVS"), QStringLiteral("SecondICDRVS"), QStringLiteral("FirstCaseRate"), QStringLiteral("SecondCaseRate"),
            QStringLiteral("FirstPF"), QStringLiteral("SecondPF"), QStringLiteral("PackageID"), QStringLiteral("PackageIDSecondary"),
            QStringLiteral("FirstMultiplier"), QStringLiteral("SecondMultiplier"), QStringLiteral("PackageAmount"), QStringLiteral("PackagePF"),
            QStringLiteral("ComputedDate")},
           {id, s.hospNum, clerk, amountValue(actual[1]), amountValue(actual[2]), amountValue(actual[3]), amountValue(actual[4]),
            amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]), amountValue(benefit[4]), amountValue(patient[1]),
            amountValue(patient[2]), amountValue(patient[3]), amountValue(patient[4]), text(k.rvs), s.outPatient ? 2 : 1, text(k.caseType),
            // "Y": a hospital claim; "N": the benefit goes to the member, who paid the bill (credit memo).
            k.progress.creditMemo ? QStringLiteral("N") : QStringLiteral("Y"), s.admitted,
            // Medicines bought outside were paid by the member ("M"); nothing else was.
            amountValue(k.drugsOutside), amountValue(0), k.drugsOutside > 0 ? QStringLiteral("MBC") : QStringLiteral("ABC"), QStringLiteral("ABC"), QString::fromLatin1(k.rvs).isEmpty() ? text(k.icd) : text(k.rvs),
            QString(), amountValue(package->amount - package->professionalFee), amountValue(0), amountValue(package->professionalFee), amountValue(0), text(package->id),
            QStringLiteral("1"), 1, 1, amountValue(package->amount - package->professionalFee), amountValue(package->professionalFee), computed});
    // The computing clerk's work rows of the actual charges, by category.
    for (int i = 1; i <= 4; ++i)
        insert(c, QStringLiteral("Medicare..tbMedTempActual"), {QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("Category"), QStringLiteral("Amount")},
               {id, clerk, QString::number(i), amountValue(actual[i])});
    // The lists of doctors and benefits run in parallel, so index i has to mean the same doctor in
    // both. The capped benefit is handed over, the same figure that the claim's doctor rows take
    // further down.
    QVector<SampleFeeLine> feeLines;
    for (int i = 0; i < k.doctors.size(); ++i)
        feeLines.append({text(k.doctors[i].id), text(k.doctors[i].role), k.doctors[i].fee, doctorBenefit[i]});
    saveFeeLines(c, id, s.admitted.date(), feeLines, package->professionalFee);

    // The medical records' coded diagnosis and procedure of the stay.
    insert(c, QStringLiteral("Patient_Data..tbMRDiagnosis"),
           {QStringLiteral("IDNum"), QStringLiteral("LineNum"), QStringLiteral("ICDCode"), QStringLiteral("ICDDiagnosis"), QStringLiteral("ICDDescription")},
           {id, 1, text(k.icd), text(k.diagnosis), text(k.diagnosis)});
    // Tests the first character of the code: an empty one means no operation, and then no
    // procedure row is written, whereas the diagnosis row above is written for each computed
    // claim.
    if (*k.rvs)
        insert(c, QStringLiteral("Patient_Data..tbMRProcedure"), {QStringLiteral("IDNum"), QStringLiteral("LineNum"), QStringLiteral("ICDCode"), QStringLiteral("Description")},
               {id, 1, text(k.rvs), text(k.operation)});
    // A claim that is computed but not entered gets the doctors of its claim form through the
    // shared call, and that call has to come after the computation and the fee lines have been
    // stored. Entered claims don't pass through here and insert their doctor rows themselves
    // below.
    if (!k.progress.entered) {
        // claim form 2's doctors as the computation's save writes them
        suite::fee_homes::claimFormFollowsComputation(c, id);
        return;
    }

    // Claim form 2 as the clerk entered it.
    const Progress &p = k.progress;
    const QDateTime transmitted = p.transmittedDaysAgo < 0 ? QDateTime() : daysAgo(today, p.transmittedDaysAgo, 10, 0);
    // The counter moves only for claims that were transmitted, so the numbers have no gaps and
    // follow the order of the list. In listClaims, 2400304 gets 1, 2400306 gets 2 and 1100204B
    // gets 3.
    const QString transmittal = p.transmittedDaysAgo < 0 ? QString() : transmittalNumber(transmitted.date(), ++transmittalSequence);
    // Forty minutes after the computation on the same day, so the entry comes after it. The time
    // serves as date of the last change and, for a printed form, as date of printing.
    const QDateTime entered = daysAgo(today, p.computedDaysAgo, 15, 10);
    // A visit that begins and ends on one day gives a difference of 0 and is counted as one day.
    // An admission on the 10th with discharge on the 15th gives 5.
    const int days = std::max<qint64>(1, s.admitted.date().daysTo(end));
    const bool died = QString::fromLatin1(k.disposition) == QLatin1String("E");
    // Only for a patient who died does somebody else sign: the member under whose number the stay
    // was claimed is looked up and named. For all others the name stays empty and the patient
    // signs.
    const QString representative = died ? c.scalar(QStringLiteral("SELECT FirstName || ' ' || LastName FROM Medicare..tbMedMember WHERE MemberNumber = ?"),
                                                   {s.member})
                                              .toString()
                                        : QString();
    // The credit memo flag is written in two forms: this row holds 1 in isPTB where the
    // computation row holds "N", and 0 where that one holds "Y". The tracking number is the
    // transmittal date followed by the stay without its letter, so 2400304 sent on 5 March 2024
    // gets "2403052400304". Dates of steps not yet taken are bound as empty variants, not as some
    // early date.
    insert(c, QStringLiteral("Medicare..tbMedPatient"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
            QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZipCode"), QStringLiteral("PatientAge"), QStringLiteral("Sex"),
            QStringLiteral("Relationship"), QStringLiteral("Condition"), QStringLiteral("CaseType"), QStringLiteral("isPTB"), QStringLiteral("AdmDate"),
            QStringLiteral("dcrdate"), QStringLiteral("MemberNumber"), QStringLiteral("MemberType"), QStringLiteral("EmployerNum"),
            QStringLiteral("AdmDiagnosis"), QStringLiteral("ClaimDate"), QStringLiteral("UserID"), QStringLiteral("UpdateUserID"), QStringLiteral("UpdateDate"),
            QStringLiteral("isForm2Printed"), QStringLiteral("Form2Printed"), QStringLiteral("Form2PrintedDate"), QStringLiteral("Form2PrintedBy"),
            QStringLiteral("PatientDays"), QStringLiteral("isFiled"), QStringLiteral("RVS"), QStringLiteral("IllnessCode"), QStringLiteral("FirstICDRVS"),
            QStringLiteral("SecondICDRVS"), QStringLiteral("isPBEF"), QStringLiteral("TrackingNumber"), QStringLiteral("TransDate"),
            QStringLiteral("TransmittalNum"), QStringLiteral("isTagRTH"), QStringLiteral("isCreditMemo"), QStringLiteral("AprDateSigned"),
            QStringLiteral("AprRelCode"), QStringLiteral("AprReasonCode"), QStringLiteral("APRSignedBy"), QStringLiteral("APRAuthRep")},
           {id, s.hospNum, s.last, s.first, s.middle, s.street, s.barangay, s.zip, QString::number(yearsAt(s.birth, s.admitted.date())), s.sex,
            s.relationship, died ? QStringLiteral("E") : QStringLiteral("D"), text(k.caseType), p.creditMemo ? 1 : 0,
            s.admitted, s.discharged.isValid() ? QVariant(s.discharged) : QVariant(), s.member, QString::number(k.memberType), s.employer, s.admDiagnosis,
            QDateTime(end.addDays(1), QTime(9, 0)), clerk, clerk, entered, p.printed, p.printed ? 1 : 0,
            p.printed ? QVariant(entered) : QVariant(), p.printed ? clerk : QString(), days, p.filed, text(k.rvs), text(k.icd),
            // the first case rate's code as claim form 2 copies it from the computation
            QString::fromLatin1(k.rvs).isEmpty() ? text(k.icd) : text(k.rvs),
            QString(), QStringLiteral("1"),
            p.transmittedDaysAgo < 0 ? QString() : QStringLiteral("%1%2").arg(transmitted.date().toString(QStringLiteral("yyMMdd"))).arg(id.left(7)),
            transmitted.isValid() ? QVariant(transmitted) : QVariant(), transmittal, p.returned, p.creditMemo,
            // The consent to access the records: signed by the patient ('P'), or for one who died by
            // the spouse as representative ('R', named in APRAuthRep), as the entry screen stores it.
            QDateTime(end, QTime(10, 0)), died ? QStringLiteral("S") : QString(), QString(), died ? QStringLiteral("R") : QStringLiteral("P"),
            representative});
    // Repeats the split of the computation row from the same arrays, so both tables agree to the
    // centavo. Medicines bought outside appear as actual and as patient's amount, with 0 for the
    // insurer; the appendectomy has 1,250 there.
    insert(c, QStringLiteral("Medicare..tbMedClaim"),
           {QStringLiteral("IDNum"), QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrugs"), QStringLiteral("ActualOthers"), QStringLiteral("ActualOR"),
            QStringLiteral("ActualOutside"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"), QStringLiteral("MedOR"),
            QStringLiteral("MedOutside"), QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrugs"), QStringLiteral("PatientOthers"),
            QStringLiteral("PatientOR"), QStringLiteral("PatientOutside")},
           {id, amountValue(actual[1]), amountValue(actual[2]), amountValue(actual[3]), amountValue(actual[4]), amountValue(k.drugsOutside),
            amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]), amountValue(benefit[4]), amountValue(0), amountValue(patient[1]),
            amountValue(patient[2]), amountValue(patient[3]), amountValue(patient[4]), amountValue(k.drugsOutside)});
    // The operation is dated on the day of admission, whatever day the doctor's line gives.
    // Without an operation the text stays empty.
    const QString operationDate = *k.rvs ? s.admitted.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
    insert(c, QStringLiteral("Medicare..tbMedDiagnosis"),
           {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis"), QStringLiteral("ICDCode"), QStringLiteral("RVSCode"),
            QStringLiteral("RelatedOperation"), QStringLiteral("DateOfOperation"), QStringLiteral("Laterality")},
           {id, QStringLiteral("1"), text(k.diagnosis), text(k.icd), text(k.rvs), text(k.operation), operationDate, text(k.laterality)});

    // The doctors of claim form 2, with the insurer's professional fee and the patient's part.
    QHash<QString, int> rank;
    for (int i = 0; i < k.doctors.size(); ++i) {
        const DoctorLine &d = k.doctors[i];
        const SampleDoctor *doctor = sampleDoctor(text(d.id));
        Q_ASSERT(doctor);
        // A role not yet met starts at 0 in the hash, so the first doctor of a role gets rank 1
        // and keeps the plain letter. A second surgeon would get "S2" and a third "S3", which
        // keeps the types within one claim distinct.
        const int r = ++rank[text(d.role)];
        const QDate expiry = today.addDays(doctor->validForDays);
        // The benefit and the patient's part add up to the fee charged. The date of service counts
        // from the admission, and the expiry text is left empty where validForDays is 0; a doctor
        // with -45 gets a date that has passed. OrderNum follows the order of the list, starting
        // at 1.
        insert(c, QStringLiteral("Medicare..tbMedDoctors"),
               {QStringLiteral("IDNum"), QStringLiteral("DocCode"), QStringLiteral("DocType"), QStringLiteral("DoctorName"), QStringLiteral("actualPF"),
                QStringLiteral("MedicarePF"), QStringLiteral("PatientPF"), QStringLiteral("ServicePerformed"), QStringLiteral("DatePerformed"),
                QStringLiteral("AttributeA"), QStringLiteral("AttributeB"), QStringLiteral("OrderNum")},
               {id, text(d.id), r == 1 ? text(d.role) : text(d.role) + QString::number(r), doctorName(*doctor), amountValue(d.fee),
                amountValue(doctorBenefit[i]), amountValue(d.fee - doctorBenefit[i]), text(d.service), QDateTime(s.admitted.date().addDays(d.day), QTime(0, 0)),
                text(doctor->accreditation), doctor->validForDays == 0 ? QString() : expiry.toString(QStringLiteral("MM/dd/yyyy")), i + 1});
    }

    // The confinement details of claim form 2.
    const bool isPrivate = s.room.startsWith(QLatin1Char('P'));
    // The procedure code decides, not the package, so a claim under another package with this code
    // would also be marked as dialysis. The session is dated on the day of admission.
    const bool hemodialysis = text(k.rvs) == QLatin1String("90935");
    // The accommodation is private if the room's id begins with P, and everything else counts as
    // not private, out-patients with their empty room included. The discharge time serves as the
    // time of death, so a stay that ended with "E" needs a discharge date.
    insert(c, QStringLiteral("Medicare..tbMedConfinementInfo"),
           {QStringLiteral("IDNum"), QStringLiteral("isPatientReferred"), QStringLiteral("PatientDisposition"), QStringLiteral("AccomodationType"),
            QStringLiteral("isHemoProcedure"), QStringLiteral("HemoProcedureDates"), QStringLiteral("NewbornCarePackge"), QStringLiteral("DeathOfDate")},
           {id, 0, text(k.disposition), isPrivate ? QStringLiteral("P") : QStringLiteral("N"), hemodialysis ? 1 : 0,
            hemodialysis ? s.admitted.date().toString(QStringLiteral("MM/dd/yyyy")) : QString(), QStringLiteral("ABC"),
            died ? QVariant(s.discharged) : QVariant()});

    // Unpaid claims end here, so the receipt counter counts paid claims only. Starting from 0, the
    // first paid claim of the list gets receipt OR204501 and voucher APV-0001, and the second
    // OR204502 and APV-0002.
    if (p.paidDaysAgo < 0)
        return;
    // The insurer's cheque under one official receipt of the hospital: the case rate's hospital
    // part and the doctors' fees, less 2 % withheld tax of the whole. The hospital's payment row
    // holds its part less that tax, as the payment window posts it with the doctors' payments
    // recorded first; each doctor's payment is on his fee line (shared/Receivables.h).
    const QString receipt = QStringLiteral("OR%1").arg(204500 + ++receiptSequence);
    const QDateTime paid = daysAgo(today, p.paidDaysAgo, 10, 30);
    // What the insurer pays is the sum of the benefits granted, not the case rate of the package.
    // The two differ as soon as a benefit was cut, as with a doctor's fee below his share.
    const Centavos hospital = benefit[1] + benefit[2] + benefit[3] + benefit[4];
    Centavos doctorsPaid = 0;
    for (const Centavos b : doctorBenefit)
        doctorsPaid += b;
    // The tax is taken once from the whole sum, so there is only one rounding to the centavo. With
    // 4,200 for the hospital and 1,800 for the doctors it is 120 and the cheque 5,880. The
    // hospital's row then holds 4,080, which together with the doctors' 1,800 makes up the cheque
    // again.
    const Centavos tax = shared::Money::fromCentavos(hospital + doctorsPaid).percent(2, 1, shared::Rounding::HalfEven).centavos();
    const Centavos net = hospital + doctorsPaid - tax; // the cheque
    // The whole tax is taken from the hospital's amount, while the four category columns keep the
    // benefits before tax. They therefore add up to Amount plus Tax, not to Amount alone.
    insert(c, QStringLiteral("Medicare..tbMedPayment"),
           {QStringLiteral("IDNum"), QStringLiteral("PaymentOrder"), QStringLiteral("ORNumber"), QStringLiteral("DatePaid"), QStringLiteral("Amount"),
            QStringLiteral("Tax"), QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"), QStringLiteral("OthersAmt"), QStringLiteral("ORAmt"),
            QStringLiteral("UserID"), QStringLiteral("APVNum")},
           {id, 1, receipt, paid, amountValue(hospital - tax), amountValue(tax), amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]),
            amountValue(benefit[4]), clerk, QStringLiteral("APV-%1").arg(receiptSequence, 4, 10, QLatin1Char('0'))});
    // Takes each doctor's payment from the MedicarePF already stored, so it has to run after the
    // doctor rows were inserted. One statement covers all doctors of the claim and puts them under
    // the same receipt and date as the hospital's part.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET Payment = MedicarePF, Net = MedicarePF, TaxablePF = MedicarePF, ornumber = ?, DatePaid = ? "
                             "WHERE IDNum = ?"),
              {receipt, paid, id});
    // The receipt is booked under "PHIC" as payer and not under the stay; the link back to the
    // claim is the receipt number. Its amount is the full cheque, so it is larger than the
    // hospital's payment row by the doctors' share.
    insert(c, QStringLiteral("Billing..tbCashORMaster"),
           {QStringLiteral("RefNum"), QStringLiteral("RevenueID"), QStringLiteral("IDNum"), QStringLiteral("Amount"), QStringLiteral("CheckAmount")},
           {receipt, QStringLiteral("PH"), QStringLiteral("PHIC"), amountValue(net), amountValue(net)});
}

// The room of a stay: `days` days at the rate of its room.
BillLine room(const char *item, Centavos rate, int days) { return {"RB", item, rate * days, days}; }

// The claims of the main window's lists, one in each state the lists colour.
QVector<ClaimSpec> listClaims()
{
    // A new Progress already means computed and entered today, and neither printed, filed,
    // transmitted nor paid. Each variable below sets only what differs from that, so a changed
    // default in the struct would move all these claims.
    Progress printedWithCreditMemo;
    printedWithCreditMemo.printed = true;
    printedWithCreditMemo.creditMemo = true;
    Progress transmittedAndPaid;
    transmittedAndPaid.filed = true;
    transmittedAndPaid.transmittedDaysAgo = 5;
    transmittedAndPaid.paidDaysAgo = 1;
    Progress returned;
    returned.printed = true;
    returned.transmittedDaysAgo = 3;
    returned.returned = true;
    Progress filed;
    filed.filed = true;
    Progress filedLastWeek;
    // Moves the entry and the printing date along with the computation, as storeClaim derives both
    // from this one number. The claim date doesn't move with it; that one follows the discharge.
    filedLastWeek.computedDaysAgo = 7;
    filedLastWeek.filed = true;
    filedLastWeek.creditMemo = true;
    Progress printedLastWeek;
    printedLastWeek.computedDaysAgo = 7;
    printedLastWeek.printed = true;
    // Left at the defaults on purpose: it is the plain state of a claim that is computed and
    // entered, with no further step taken.
    Progress computedToday;
    Progress transmittedAndPaidOP;
    transmittedAndPaidOP.printed = true;
    transmittedAndPaidOP.transmittedDaysAgo = 2;
    transmittedAndPaidOP.paidDaysAgo = 1;

    // The order of the claims matters, because transmittal and receipt numbers are given out as
    // the list is walked. As an example of the sums, the first bill has 6,000 for the room (5 days
    // at 1,200), 7,588.50 for drugs, 3,725 for laboratory, x-ray and supplies, and nothing for the
    // operating room, together 17,313.50. Its doctor charges 6,000 against a professional-fee part
    // of 4,500, so 1,500 remain for the patient.
    return {
        {"2400302", packages::Pneumonia, 1, "O", "J18.9", "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "", "", "", "I",
         {room("RB-WARD", php(1200), 5), {"PH", "INV003", php(4850), 10}, {"PH", "INV004", php(1126, 50), 3}, {"PH", "INV001", php(142), 20},
          {"PH", "INV002", php(1470), 6}, {"LB", "LB001", php(760), 2}, {"LB", "LB004", php(1450), 1}, {"LB", "LB005", php(480), 1},
          {"XR", "XR001", php(650), 1}, {"CS", "CS002", php(385), 1}},
         {{"D001", "P", php(6000), 100, "DAILY VISITS, MANAGEMENT OF PNEUMONIA", 0}},
         0,
         printedWithCreditMemo},
        {"2400304", packages::Gastroenteritis, 2, "O", "A09", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "", "", "", "R",
         {room("RB-WARD", php(1200), 2), {"PH", "INV002", php(980), 4}, {"PH", "INV005", php(84), 6}, {"PH", "INV006", php(1150), 2},
          {"PH", "INV007", php(270), 3}, {"LB", "LB001", php(380), 1}, {"LB", "LB002", php(180), 1}, {"LB", "LB006", php(160), 1},
          {"LB", "LB007", php(950), 1}},
         {{"D001", "P", php(2400), 100, "DAILY VISITS, REHYDRATION", 0}},
         0,
         transmittedAndPaid},
        {"2400306", packages::Appendectomy, 3, "O", "K35.8", "ACUTE APPENDICITIS", "44950", "APPENDECTOMY", "R", "R",
         {room("RB-PRIV", php(3800), 6), {"PH", "INV011", php(3240), 6}, {"PH", "INV012", php(1380), 6}, {"PH", "INV013", php(960), 6},
          {"PH", "INV002", php(1960), 8}, {"PH", "INV001", php(71), 10}, {"LB", "LB001", php(760), 2}, {"LB", "LB002", php(180), 1},
          {"LB", "LB010", php(220), 1}, {"US", "US003", php(1800), 1}, {"CS", "CS001", php(4200), 1}, {"OR", "OR-MAJ", php(12500), 1},
          {"OR", "OR-ANES", php(3500), 1}},
         {{"D002", "S", php(25000), 70, "APPENDECTOMY", 0}, {"D003", "A", php(10000), 30, "GENERAL ANESTHESIA", 0}},
         php(1250),
         returned},
        {"2400307", packages::Dengue, 1, "O", "A90", "DENGUE FEVER WITHOUT WARNING SIGNS", "", "", "", "I",
         {room("RB-WARD", php(1200), 3), {"PH", "INV002", php(1470), 6}, {"PH", "INV001", php(99, 40), 14}, {"LB", "LB001", php(2280), 6},
          {"LB", "LB011", php(1350), 1}, {"LB", "1938", php(3200), 2}, {"LB", "LB010", php(220), 1}},
         {{"D001", "P", php(3600), 100, "DAILY VISITS, MONITORING OF PLATELET COUNT", 0}},
         0,
         filed},
        {"2400308", packages::UrinaryInfection, 5, "O", "N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED", "", "", "", "I",
         {room("RB-WARD", php(1200), 1), {"PH", "INV014", php(1180), 2}, {"PH", "INV001", php(35, 50), 5}, {"PH", "INV002", php(490), 2},
          {"LB", "LB002", php(180), 1}, {"LB", "LB012", php(850), 1}, {"LB", "LB001", php(380), 1}, {"US", "US002", php(1500), 1}},
         {{"D004", "P", php(3000), 100, "CONSULTATION AND DAILY VISIT", 0}},
         0,
         filedLastWeek},
        {"2400309", packages::Hypertension, 1, "O", "I10", "HYPERTENSIVE URGENCY", "", "", "", "I",
         {room("RB-SEMI", php(2500), 5), {"PH", "INV008", php(120), 10}, {"PH", "INV015", php(180), 10}, {"PH", "INV016", php(4800), 4},
          {"PH", "INV002", php(980), 4}, {"LB", "LB001", php(380), 1}, {"LB", "LB008", php(260), 1}, {"LB", "LB007", php(950), 1},
          {"LB", "LB009", php(1100), 1}, {"LB", "LB014", php(1800), 1}, {"HS", "HS001", php(900), 2}, {"XR", "XR001", php(650), 1}},
         {{"D006", "P", php(7500), 100, "CARDIOLOGY CONSULTATION AND DAILY VISITS", 0}},
         0,
         printedLastWeek},
        {"2400310", packages::Typhoid, 4, "O", "A01.0", "TYPHOID FEVER", "", "", "", "H",
         {room("RB-WARD", php(1200), 2), {"PH", "INV003", php(970), 2}, {"PH", "INV001", php(71), 10}, {"PH", "INV002", php(980), 4},
          {"LB", "LB001", php(380), 1}, {"LB", "LB015", php(1150), 1}, {"LB", "LB004", php(1450), 1}},
         {{"D001", "P", php(2400), 100, "DAILY VISITS", 0}},
         0,
         computedToday},
        {"1100204B", packages::Hemodialysis, 1, "O", "N18.5", "END-STAGE RENAL DISEASE ON MAINTENANCE HEMODIALYSIS", "90935", "HEMODIALYSIS", "", "I",
         {{"KS", "DIAL-01", php(2600), 1}, {"PH", "INV018", php(1100), 1}, {"LB", "LB008", php(260), 1}, {"LB", "LB017", php(240), 1}},
         {{"D009", "P", php(500), 100, "HEMODIALYSIS SUPERVISION", 0}},
         0,
         transmittedAndPaidOP},
        {"1100205B", packages::Cataract, 2, "O", "H25.1", "SENILE NUCLEAR CATARACT, LEFT EYE", "66984",
         "PHACOEMULSIFICATION WITH INTRAOCULAR LENS, LEFT EYE", "L", "I",
         {{"OR", "OR-MIN", php(6000), 1}, {"CS", "CS003", php(9500), 1}, {"PH", "INV021", php(640), 1}, {"LB", "LB001", php(380), 1},
          {"LB", "LB003", php(150), 1}, {"HS", "HS001", php(450), 1}},
         {{"D010", "S", php(15000), 100, "PHACOEMULSIFICATION, LEFT EYE", 0}},
         0,
         filed},
    };
}

// The claims that only the whole sample database holds: two paid claims of earlier stays, a
// computed claim whose claim form 2 is not entered yet, a patient who died in the hospital and a
// delivery.
QVector<ClaimSpec> moreClaims()
{
    // The three numbers have to fall from computation over transmittal to payment, since each
    // counts back from today: 195, 185 and 120 put the transmittal ten days after the computation
    // and the payment 65 days after that.
    Progress paidLongAgo;
    paidLongAgo.computedDaysAgo = 195;
    paidLongAgo.printed = true;
    paidLongAgo.filed = true;
    paidLongAgo.transmittedDaysAgo = 185;
    paidLongAgo.paidDaysAgo = 120;
    Progress paidLastMonth;
    paidLastMonth.computedDaysAgo = 115;
    paidLastMonth.printed = true;
    paidLastMonth.filed = true;
    paidLastMonth.transmittedDaysAgo = 110;
    paidLastMonth.paidDaysAgo = 60;
    Progress notEntered;
    // This alone makes storeClaim stop after the computation, so setting any of the later fields
    // here would have no effect.
    notEntered.entered = false;
    // Only the dates and the filing are set here. That the patient died comes from the disposition
    // "E" in the claim's own entry, and both have to be given for the claim to look as intended.
    Progress expired;
    expired.computedDaysAgo = 5;
    expired.filed = true;
    Progress enteredToday;

    // Three entries show cases that the other list lacks: 2400312 has case type "I" and a death,
    // and 2400313 is charged a delivery room (DL), which counts as category 4 like an operating
    // room, with the doctor's service dated one day after admission. The entry 2400311 has the
    // doctor's fee exactly equal to the 4,500 of the package, so nothing of it is left for the
    // patient.
    return {
        {"2300301", packages::Gastroenteritis, 1, "O", "A09", "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION", "", "", "", "R",
         {room("RB-WARD", php(1200), 4), {"PH", "INV002", php(1960), 8}, {"PH", "INV006", php(1150), 2}, {"PH", "INV005", php(84), 6},
          {"LB", "LB001", php(380), 1}, {"LB", "LB006", php(160), 1}, {"LB", "LB007", php(950), 1}},
         {{"D001", "P", php(4800), 100, "DAILY VISITS", 0}},
         0,
         paidLongAgo},
        {"2300303", packages::Dengue, 2, "O", "A90", "DENGUE FEVER WITHOUT WARNING SIGNS", "", "", "", "R",
         {room("RB-WARD", php(1200), 3), {"PH", "INV002", php(1470), 6}, {"PH", "INV001", php(99, 40), 14}, {"LB", "LB001", php(1900), 5},
          {"LB", "LB011", php(1350), 1}, {"LB", "LB010", php(220), 1}},
         {{"D001", "P", php(3600), 100, "DAILY VISITS, MONITORING OF PLATELET COUNT", 0}},
         0,
         paidLastMonth},
        {"2400311", packages::Pneumonia, 6, "O", "J18.9", "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "", "", "", "I",
         {room("RB-WARD", php(1200), 3), {"PH", "INV003", php(2910), 6}, {"PH", "INV004", php(1126, 50), 3}, {"PH", "INV001", php(71), 10},
          {"PH", "INV002", php(980), 4}, {"LB", "LB001", php(760), 2}, {"LB", "LB005", php(480), 1}, {"XR", "XR001", php(650), 1}},
         {{"D001", "P", php(4500), 100, "DAILY VISITS, MANAGEMENT OF PNEUMONIA", 0}},
         0,
         notEntered},
        {"2400312", packages::Infarction, 1, "I", "I21.9", "ACUTE MYOCARDIAL INFARCTION", "", "", "", "E",
         {room("RB-SEMI", php(2500), 3), {"PH", "INV022", php(18500), 1}, {"PH", "INV023", php(3900), 6}, {"PH", "INV024", php(210), 3},
          {"PH", "INV025", php(270), 3}, {"PH", "INV002", php(980), 4}, {"LB", "LB014", php(3600), 2}, {"LB", "LB001", php(760), 2},
          {"LB", "LB007", php(950), 1}, {"HS", "HS001", php(1350), 3}, {"XR", "XR001", php(650), 1}},
         {{"D006", "P", php(15000), 100, "CARDIOLOGY MANAGEMENT, CRITICAL CARE", 0}},
         0,
         expired},
        {"2400313", packages::Delivery, 5, "O", "O80", "SINGLE SPONTANEOUS DELIVERY, LIVE BIRTH", "59400", "NORMAL SPONTANEOUS DELIVERY", "", "R",
         {room("RB-WARD", php(1200), 2), {"DL", "DR-NSD", php(4500), 1}, {"PH", "INV026", php(240), 2}, {"PH", "INV027", php(252), 12},
          {"PH", "INV001", php(71), 10}, {"PH", "INV002", php(490), 2}, {"LB", "LB001", php(380), 1}, {"LB", "LB002", php(180), 1},
          {"LB", "LB010", php(220), 1}, {"LB", "LB018", php(350), 1}},
         {{"D004", "P", php(6000), 100, "NORMAL SPONTANEOUS DELIVERY, PRENATAL AND POSTPARTUM CARE", 1}},
         0,
         enteredToday},
    };
}

void seedPackages(db::Connection &c)
{
    // A package that is already in the table is skipped and keeps its stored values, so a second
    // run adds no duplicates. It also means that a changed amount in samplePackages doesn't reach
    // a database that has the row, while storeClaim goes on using the amount from the list.
    for (const SamplePackage &p : samplePackages()) {
        // Package 1 ("no case rate") is installed with every database.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID = ?"), {text(p.id)}).toInt() > 0)
            continue;
        // Amount is the full case rate here, with the doctors' part inside it. The computation row
        // has the hospital's part alone under PackageAmount, so the two columns must not be
        // compared directly: 15,000 here is 10,500 there for the pneumonia.
        insert(c, QStringLiteral("Medicare..tbMedPackage"),
               {QStringLiteral("PackageID"), QStringLiteral("Package"), QStringLiteral("Status"), QStringLiteral("isacr"), QStringLiteral("Amount"),
                QStringLiteral("PF"), QStringLiteral("isAllowSecondCR"), QStringLiteral("Hours")},
               {text(p.id), text(p.name), 1, 1, amountValue(p.amount), amountValue(p.professionalFee), p.allowsSecond, 24});
    }
}

// The running charges of the patients still confined and of today's out-patients, and the bill
// of the stay not computed yet.
void seedOpenBills(db::Connection &c)
{
    // The `{-1}` at the end of each entry makes storeClaim write the bill and leave. Diagnosis,
    // procedure and doctors are empty because that path doesn't reach them, but the package still
    // has to be one that samplePackage finds, since it is looked up before the exit.
    const ClaimSpec bills[] = {
        {"2400101", "1", 0, "O", "", "", "", "", "", "",
         {room("RB-WARD", php(1200), 3), {"PH", "INV003", php(2910), 6}, {"PH", "INV001", php(71), 10}, {"LB", "LB001", php(380), 1},
          {"XR", "XR001", php(650), 1}},
         {}, 0, {-1}},
        {"2400102", "1", 0, "O", "", "", "", "", "", "",
         {room("RB-WARD", php(1200), 2), {"PH", "INV006", php(1150), 2}, {"PH", "INV002", php(490), 2}, {"LB", "LB001", php(380), 1}},
         {}, 0, {-1}},
        {"2400103", "1", 0, "O", "", "", "", "", "", "",
         {room("RB-SEMI", php(2500), 1), {"PH", "INV023", php(1300), 2}, {"LB", "LB014", php(1800), 1}, {"HS", "HS001", php(450), 1}},
         {}, 0, {-1}},
        {"1100201B", "1", 0, "O", "", "", "", "", "", "", {{"LB", "LB001", php(380), 1}, {"XR", "XR001", php(650), 1}}, {}, 0, {-1}},
        {"1100202B", "1", 0, "O", "", "", "", "", "", "", {{"PH", "INV021", php(640), 1}}, {}, 0, {-1}},
        {"1100203B", "1", 0, "O", "", "", "", "", "", "", {{"HS", "HS001", php(450), 1}, {"LB", "LB009", php(1100), 1}}, {}, 0, {-1}},
        {"2400305", "1", 0, "O", "", "", "", "", "", "",
         {room("RB-SEMI", php(2500), 4), {"PH", "INV008", php(96), 8}, {"PH", "INV016", php(3600), 3}, {"LB", "LB001", php(380), 1},
          {"LB", "LB008", php(260), 1}, {"LB", "LB009", php(1100), 1}, {"HS", "HS001", php(450), 1}, {"XR", "XR001", php(650), 1}},
         {}, 0, {-1}},
    };
    // storeClaim wants two counters by reference, but bills alone don't come as far as raising
    // them. One variable can therefore stand for both, and no number of the real sequences is used
    // up.
    int unused = 0;
    for (const ClaimSpec &b : bills)
        storeClaim(c, c.serverToday(), b, unused, unused);
}

// The claim row of the stay whose claim form 2 was entered before its computation, the direct
// filers, and the dialysis stock card.
void seedOtherClaimRows(db::Connection &c, const QDate &today)
{
    // The bill of this stay is written by seedOpenBills without a computation. Together with the
    // claim row made here it gives a claim that has been entered but has no computed benefit, a
    // state that storeClaim can't produce, because there the entry follows the computation.
    const Stay s = stayOf(c, QStringLiteral("2400305"));
    // Only the claim row and its diagnosis are written for this stay; it gets no tbMedClaim
    // amounts and no doctor rows, as there is no computation to take them from. The days are the
    // plain difference of the dates, without the minimum of one that storeClaim applies.
    insert(c, QStringLiteral("Medicare..tbMedPatient"),
           {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
            QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZipCode"), QStringLiteral("PatientAge"), QStringLiteral("Sex"),
            QStringLiteral("Condition"), QStringLiteral("CaseType"), QStringLiteral("AdmDate"), QStringLiteral("dcrdate"), QStringLiteral("MemberNumber"),
            QStringLiteral("MemberType"), QStringLiteral("EmployerNum"), QStringLiteral("AdmDiagnosis"), QStringLiteral("UserID"), QStringLiteral("PatientDays"),
            QStringLiteral("isFiled"), QStringLiteral("isPBEF"), QStringLiteral("isForm2Printed"), QStringLiteral("isCreditMemo"), QStringLiteral("isTagRTH")},
           {QStringLiteral("2400305"), s.hospNum, s.last, s.first, s.middle, s.street, s.barangay, s.zip, QString::number(yearsAt(s.birth, s.admitted.date())),
            s.sex, QStringLiteral("D"), QStringLiteral("O"), s.admitted, s.discharged, s.member, QStringLiteral("1"), s.employer, s.admDiagnosis,
            QStringLiteral("CLERK01"), int(s.admitted.date().daysTo(s.discharged.date())), 0, QStringLiteral("1"), 0, 0, 0});
    insert(c, QStringLiteral("Medicare..tbMedDiagnosis"), {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis"), QStringLiteral("ICDCode")},
           {QStringLiteral("2400305"), QStringLiteral("1"), QStringLiteral("HYPERTENSIVE URGENCY"), QStringLiteral("I10")});

    // Direct filers: members who file their claim with PhilHealth themselves.
    struct Direct {
        // Direct filers have no stay to read from, so all that is known about them stands in the
        // entry, with the name as one text instead of three parts.
        const char *id, *name, *member, *type;
    };
    const Direct direct[] = {{"2400501D", "BAUTISTA, CARLO MANALO", "19-330145672-8", "1"}, {"2400502D", "DOMINGO, LUZ RAMIREZ", "15-002298345-1", "2"}};
    for (const Direct &d : direct) {
        // The name goes into PatientName, and HospNum and the separate name columns are left out.
        // The confinement runs from 40 to 36 days ago, so it moves along with the day of seeding.
        insert(c, QStringLiteral("Medicare..tbMedPatient"),
               {QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("AdmDate"), QStringLiteral("dcrdate"), QStringLiteral("MemberNumber"),
                QStringLiteral("MemberType"), QStringLiteral("isFiled"), QStringLiteral("Condition"), QStringLiteral("UserID")},
               {text(d.id), text(d.name), daysAgo(today, 40, 9), daysAgo(today, 36, 12), text(d.member), text(d.type).toInt(), 0, QStringLiteral("D"),
                QStringLiteral("CLERK01")});
        // Ties the direct filer to the member's number in claim form 1 as well, under the same id
        // and member number as the row above.
        insert(c, QStringLiteral("Medicare..tbMedForm1"), {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Form1User")},
               {text(d.id), text(d.member), QStringLiteral("CLERK01")});
    }

    // The dialysis session on the stock card of the hemodialysis unit.
    insert(c, QStringLiteral("Inventory..tbInvStockCard"),
           {QStringLiteral("IDNUM"), QStringLiteral("patienttype"), QStringLiteral("quantity"), QStringLiteral("RefNum"), QStringLiteral("LocationID"),
            QStringLiteral("RevenueID")},
           {QStringLiteral("1100204B"), QStringLiteral("PHIC"), 1, QStringLiteral("CH-1100204-1"), QStringLiteral("L-DIAL"), QStringLiteral("KS")});
    // An earlier confinement of a member in another hospital, as claim form 1 lists it.
    const QDate before = today.addDays(-150);
    // The period is stored as one text of two dates, four calendar days with both ends counted:
    // with today at 30 June 2024 it reads "02/01/2024-02/04/2024". The hospital number and member
    // number are written out here and not read through stayOf, so a change to the person behind
    // 2400309 has to be repeated in this row.
    insert(c, QStringLiteral("Medicare..tbPHICOtherHospital"),
           {QStringLiteral("Idnum"), QStringLiteral("HospNum"), QStringLiteral("MemberNumber"), QStringLiteral("OrderNum"), QStringLiteral("ConfinementPeriod"),
            QStringLiteral("HospitalName"), QStringLiteral("RoomAndBoard"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("ORFee"),
            QStringLiteral("PhysicianFee"), QStringLiteral("SurgeonFee"), QStringLiteral("AnesFee"), QStringLiteral("FirstICDRVS"), QStringLiteral("FirstDx"),
            QStringLiteral("Remarks"), QStringLiteral("EncodedBy")},
           {QStringLiteral("2400309"), QStringLiteral("S-000101"), QStringLiteral("19-051234567-3"), 1,
            before.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + before.addDays(3).toString(QStringLiteral("MM/dd/yyyy")),
            QStringLiteral("CABUYAO DOCTORS' INFIRMARY"), amountValue(php(1500)), amountValue(php(2100)), amountValue(php(900)), amountValue(0),
            amountValue(php(1800)), amountValue(0), amountValue(0), QStringLiteral("I10"), QStringLiteral("HYPERTENSIVE URGENCY"),
            QStringLiteral("As told by the member"), QStringLiteral("CLERK01")});
    // The nurse's note on the doctors' fees of the appendectomy.
    insert(c, QStringLiteral("Medicare..tbMedDoctorsFee"), {QStringLiteral("IDNum"), QStringLiteral("MedicalFees")},
           {QStringLiteral("2400306"), QStringLiteral("Surgeon and anesthesiologist fees as agreed with the patient before the operation.")});
}

} // namespace

void seedSampleListClaims(db::Connection &c, const QDate &today)
{
    // The packages come first, because the claims refer to them by id and windowShares is given
    // only that id and the connection.
    seedPackages(c);
    // One pair of counters serves the whole list, so the numbers run on from claim to claim. They
    // start afresh with each call, and seeding the same database twice would give the same numbers
    // again.
    int transmittal = 0, receipt = 0;
    for (const ClaimSpec &k : listClaims())
        storeClaim(c, today, k, transmittal, receipt);
    // Has to come before seedOtherClaimRows in meaning, if not in keys: the first writes the bill
    // of 2400305 and the second its claim row, and only together do they show the state intended.
    seedOpenBills(c);
    seedOtherClaimRows(c, today);
}

namespace {

const SeedRegistrar kClaims(210, "sample claims in every state", [](db::Connection &c, const SampleOptions &) {
    // Today is asked of the database connection and not of this computer's clock, so the dates
    // counted back from it fit the clock that the database goes by.
    seedSampleListClaims(c, c.serverToday());
});

const SeedRegistrar kMoreClaims(230, "sample paid, unentered and expired claims", [](db::Connection &c, const SampleOptions &) {
    const QDate today = c.serverToday();
    // The people come before the claims, because storeClaim begins by reading the stay and copies
    // its names, dates and member number into the claim rows.
    seedMorePeople(c, today);
    // Starts at 10 so that these claims get transmittals 11 and 12 and receipts OR204511 and
    // OR204512. The other list uses transmittals 1 to 3 and two receipts, so the ranges don't meet
    // as long as it has no more than ten claims of either kind.
    int transmittal = 10, receipt = 10;
    for (const ClaimSpec &k : moreClaims())
        storeClaim(c, today, k, transmittal, receipt);
});

} // namespace

} // namespace server::demo
