// A sample transmittal for the electronic claim file ("Patient XML File"): two transmitted claims
// whose names hold an apostrophe, "ñ" and a name suffix, and whose employer's name holds "&",
// so that the file shows these written safely. Also the hospital's eClaims account row, with an
// empty password (the real one is entered on the server by the hospital). All of it is made up.
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace server::demo {

namespace {

// Builds an INSERT with one question mark per column; cols("A B") gives (A, B) VALUES (?, ?). The
// values must match the columns in number and order, which nothing here checks, so change both
// lists together. Table and column names become part of the SQL text and must come from the code.
void insert(db::Connection &c, const QString &table, const QStringList &columns, const QVariantList &values)
{
    const QStringList marks(columns.size(), QStringLiteral("?"));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
}

// Splits a space-separated list of column names. Lists that span several literals need a space at
// the end of each piece, or two names would run together; extra spaces do no harm.
QStringList cols(const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// One claim with its patient and its member. Text that does not apply is an empty string and never
// null, because relationship and rvs are tested by their first character. An empty relationship
// means that the patient is the member.
struct XmlClaim {
    const char *id, *hospNum, *last, *first, *middle, *sex, *relationship;
    QDate birth;
    const char *memberNumber, *memberLast, *memberFirst, *memberMiddle, *memberSex;
    QDate memberBirth;
    // The stay must end at least two days before today, since every claim is transmitted two days
    // ago. Both samples are discharged five days ago (9 - 4 and 8 - 3).
    int admittedDaysAgo, stayDays;
    const char *admDiagnosis, *diagnosis, *icd, *rvs, *operation, *package;
    // The case rate is the whole package, professional fee included; the three charges are the
    // hospital's actual charges by category.
    Centavos caseRate, roomBoard, drugs, others;
};

// Writes one claim through all the tables it touches: registry, stay, member, forms, doctors,
// benefit split, computation and daily bill. The rows are tied together by the claim's ID and the
// hospital and member numbers, so these must be unique to each claim.
void storeXmlClaim(db::Connection &c, const QDate &today, const XmlClaim &k, const QString &transmittal)
{
    const QString id = QString::fromUtf8(k.id);
    auto t = [](const char *s) { return QString::fromUtf8(s); };
    // All dates hang on the same today: the stay, then the claim date one day after discharge,
    // then the transmittal two days ago.
    const QDateTime admitted = daysAgo(today, k.admittedDaysAgo, 8, 45);
    const QDateTime discharged = daysAgo(today, k.admittedDaysAgo - k.stayDays, 14, 0);
    const QDateTime transmitted = daysAgo(today, 2, 10, 0);
    // Must equal the employer number that seedPatientXml stores, so that the member's, patient's
    // and form's rows lead to the employer's name.
    const QString employer = QStringLiteral("EMP-0951");

    // The patient's own PIN as claim form 1 writes it in the registry: its twelve digits alone.
    insert(c, QStringLiteral("Patient_Data..tbMaster"), cols("HospNum LastName FirstName MiddleName Sex BirthDate HouseStreet Barangay ZipCode Own_PHICMemberNumber"),
           {t(k.hospNum), t(k.last), t(k.first), t(k.middle), t(k.sex), QDateTime(k.birth, QTime(0, 0)), QStringLiteral("15 PEÑAFRANCIA ST."),
            QStringLiteral("PARIAN"), QStringLiteral("4027"), *k.relationship ? QString() : QString(t(k.memberNumber)).remove(QLatin1Char('-'))});
    // The account number takes the last four digits of the ID: 2400951 gives ACC-0951.
    insert(c, QStringLiteral("Patient_Data..tbPatient"), cols("IDNum HospNum AccountNum AdmDate DcrDate MedicareType RoomID Condition AttendingDoctor1 BillingDate"),
           {id, t(k.hospNum), QStringLiteral("ACC-") + id.right(4), admitted, discharged, QStringLiteral("1"), QStringLiteral("W-101"), QStringLiteral("1"),
            QStringLiteral("D001"), discharged});
    // The member's row carries a hospital number only when the member is the patient. For the
    // second claim, a child's, it stays empty.
    insert(c, QStringLiteral("Medicare..tbMedMember"), cols("MemberNumber MemberType LastName FirstName MiddleName Street Barangay ZipCode BirthDate MemberSex EmployerNum HospNum"),
           {t(k.memberNumber), QStringLiteral("1"), t(k.memberLast), t(k.memberFirst), t(k.memberMiddle), QStringLiteral("15 PEÑAFRANCIA ST."),
            QStringLiteral("PARIAN"), QStringLiteral("4027"), QDateTime(k.memberBirth, QTime(0, 0)), t(k.memberSex), employer,
            *k.relationship ? QString() : t(k.hospNum)});
    insert(c, QStringLiteral("Medicare..tbMedForm1"), cols("IDNum MemberNumber employernum Form1User Form1Date doctorid"),
           {id, t(k.memberNumber), employer, QStringLiteral("BILLING01"), admitted, QStringLiteral("D001")});
    // FirstICDRVS is the procedure code when there is one and otherwise the diagnosis code: 44950
    // for the appendectomy, J18.9 for the pneumonia. The tracking number is the transmittal date
    // followed by the ID, so 5 June 2024 would give 2406052400951.
    insert(c, QStringLiteral("Medicare..tbMedPatient"),
           cols("IDNum HospNum LastName FirstName MiddleName Street Barangay ZipCode Sex Relationship Condition CaseType AdmDate dcrdate MemberNumber "
                "MemberType EmployerNum AdmDiagnosis ClaimDate UserID PatientDays isFiled RVS IllnessCode FirstICDRVS TrackingNumber TransDate "
                "TransmittalNum"),
           {id, t(k.hospNum), t(k.last), t(k.first), t(k.middle), QStringLiteral("15 PEÑAFRANCIA ST."), QStringLiteral("PARIAN"), QStringLiteral("4027"),
            t(k.sex), t(k.relationship), QStringLiteral("D"), QStringLiteral("O"), admitted, discharged, t(k.memberNumber), QStringLiteral("1"), employer,
            t(k.admDiagnosis), discharged.addDays(1), QStringLiteral("BILLING01"), k.stayDays, 1, t(k.rvs), t(k.icd), *k.rvs ? t(k.rvs) : t(k.icd),
            QStringLiteral("%1%2").arg(transmitted.date().toString(QStringLiteral("yyMMdd")), id), transmitted, transmittal});
    // The operation is dated on the day of admission, as text; without a procedure code the date
    // is left empty.
    insert(c, QStringLiteral("Medicare..tbMedDiagnosis"), cols("IDNum DiagID Diagnosis ICDCode RVSCode RelatedOperation DateOfOperation Laterality"),
           {id, QStringLiteral("1"), t(k.diagnosis), t(k.icd), t(k.rvs), t(k.operation),
            *k.rvs ? admitted.date().toString(QStringLiteral("MM/dd/yyyy")) : QString(), QString()});
    // A package that is not in the sample list gives a null pointer, and the professional fee then
    // counts as 0.
    const Centavos professionalFee = samplePackage(t(k.package)) ? samplePackage(t(k.package))->professionalFee : 0;
    // The first doctor charges 1,000 pesos above PhilHealth's fee and the patient pays that
    // difference. The second charges 1,500 pesos with no benefit, all of it the patient's.
    const struct {
        const char *doctor, *role;
        Centavos fee, benefit;
    } doctors[] = {{"D001", "P", professionalFee + php(1000), professionalFee}, {"D006", "P", php(1500), 0}};
    int order = 0;
    QVector<SampleFeeLine> feeLines;
    for (const auto &d : doctors) {
        // Name and accreditation come from the list in the code, not from the doctors' table. An
        // unknown ID gives null, and both columns are then left empty.
        const SampleDoctor *doctor = sampleDoctor(t(d.doctor));
        // The first line keeps its role and the second has a 2 added, so the two physicians are
        // stored as P and P2.
        const QString role = order == 0 ? t(d.role) : t(d.role) + QStringLiteral("2");
        // The same lines are kept for saveFeeLines further down, so that the doctors' rows and the
        // computation's fee lines agree.
        feeLines.append({t(d.doctor), role, d.fee, d.benefit});
        insert(c, QStringLiteral("Medicare..tbMedDoctors"), cols("IDNum DocCode DocType DoctorName actualPF MedicarePF PatientPF DatePerformed AttributeA OrderNum"),
               {id, t(d.doctor), role, doctor ? doctorName(*doctor) : QString(), amountValue(d.fee), amountValue(d.benefit), amountValue(d.fee - d.benefit),
                admitted, doctor ? t(doctor->accreditation) : QString(), order + 1});
        // Raised last, because the role and the one-based OrderNum of this line both depend on the
        // old value.
        ++order;
    }
    insert(c, QStringLiteral("Medicare..tbMedConfinementInfo"), cols("IDNum isPatientReferred PatientDisposition AccomodationType"),
           {id, 0, QStringLiteral("I"), QStringLiteral("N")});
    // What is left of the case rate for the hospital once the professional fee is taken out; it is
    // stored with the computation below.
    const Centavos hospitalBenefit = k.caseRate - professionalFee;
    // PhilHealth's part of each category, as the computation window spreads the case rate.
    const QVector<Centavos> benefit = windowShares(c, id, QVector<Centavos>{k.roomBoard, k.drugs, k.others, 0}, {true, admitted, discharged, 0, {t(k.package)}});
    // The patient's part of each category is the charge less the benefit. The operating room
    // charge is zero here, so its part is simply the negated benefit. This table spells its
    // columns MedDrugs and PatientDrugs, while tbMedActual below has MedDrug and PatientDrug.
    insert(c, QStringLiteral("Medicare..tbMedClaim"),
           cols("IDNum ActualRoomBoard ActualDrugs ActualOthers ActualOR MedRoomBoard MedDrugs MedOthers MedOR PatientRoomBoard PatientDrugs PatientOthers PatientOR"),
           {id, amountValue(k.roomBoard), amountValue(k.drugs), amountValue(k.others), amountValue(0), amountValue(benefit[0]), amountValue(benefit[1]),
            amountValue(benefit[2]), amountValue(benefit[3]), amountValue(k.roomBoard - benefit[0]), amountValue(k.drugs - benefit[1]),
            amountValue(k.others - benefit[2]), amountValue(-benefit[3])});
    // The computation as the window saves it: the charges, the case rate's share and the
    // patient's by category, the case rate chosen, and the computing clerk's work rows.
    insert(c, QStringLiteral("Medicare..tbMedActual"),
           cols("IDNum HospNum UserID ActualRoomBoard ActualDrug ActualOthers ActualOR MedRoomBoard MedDrug MedOthers MedOR PatientRoomBoard PatientDrug "
                "PatientOthers PatientOR PatientType CaseType isPTB FirstICDRVS PackageID PackageIDSecondary FirstMultiplier SecondMultiplier "
                "FirstCaseRate SecondCaseRate FirstPF PackageAmount PackagePF admdate ComputedDate"),
           {id, t(k.hospNum), QStringLiteral("BILLING01"), amountValue(k.roomBoard), amountValue(k.drugs), amountValue(k.others), amountValue(0),
            amountValue(benefit[0]), amountValue(benefit[1]), amountValue(benefit[2]), amountValue(benefit[3]), amountValue(k.roomBoard - benefit[0]),
            amountValue(k.drugs - benefit[1]), amountValue(k.others - benefit[2]), amountValue(-benefit[3]), 1, QStringLiteral("O"), QStringLiteral("Y"),
            *k.rvs ? t(k.rvs) : t(k.icd), t(k.package), QStringLiteral("1"), 1, 1, amountValue(hospitalBenefit), amountValue(0), amountValue(professionalFee),
            amountValue(hospitalBenefit), amountValue(professionalFee), admitted, discharged});
    // Its doctor lines, as the window saved them: the fees claim form 2 shows.
    saveFeeLines(c, id, admitted.date(), feeLines, professionalFee);
    // Keep the order room and board, drugs, others, operating room: the position plus one becomes
    // the stored category, and the benefit split above uses the same order.
    const Centavos categories[] = {k.roomBoard, k.drugs, k.others, 0};
    for (int i = 0; i < 4; ++i)
        insert(c, QStringLiteral("Medicare..tbMedTempActual"), cols("IDNum UserID Category Amount"),
               {id, QStringLiteral("BILLING01"), QString::number(i + 1), amountValue(categories[i])});
    // The lines add up to the claim's charges. The others amount is shared by laboratory and
    // x-ray, with x-ray taking the remainder, so an odd amount loses nothing: 301 centavos split
    // into 150 and 151.
    const struct {
        const char *revenue, *item;
        int quantity;
        Centavos amount;
    } lines[] = {{"RB", "RB-WARD", k.stayDays, k.roomBoard}, {"PH", "PH-CEFTRIAXONE", 6, k.drugs}, {"LB", "LB001", 2, k.others / 2}, {"XR", "XR001", 1, k.others - k.others / 2}};
    for (const auto &l : lines)
        insert(c, QStringLiteral("Billing..tbBillDailyBill"), cols("IDNum ItemID RevenueID Amount Quantity"),
               {id, t(l.item), t(l.revenue), amountValue(l.amount), l.quantity});
}

void seedPatientXml(db::Connection &c, const SampleOptions &)
{
    // Read once, so that both claims are dated from the same day.
    const QDate today = c.serverToday();
    insert(c, QStringLiteral("Medicare..tbMedEClaimsAccount"), cols("UserName UserPassword HospitalEmail"),
           {QStringLiteral("H92012345"), QString(), QStringLiteral("philhealth.billing@sample-hospital.example")});
    // The name also holds angle brackets, which XML text must escape just like the ampersand. The
    // number is the one storeXmlClaim writes on each claim.
    insert(c, QStringLiteral("Medicare..tbMedEmployer"), cols("EmployerNum EmployerName EmployerAddress ContactNum"),
           {QStringLiteral("EMP-0951"), QStringLiteral("SANTOS & SONS HARDWARE <MAIN>"), QStringLiteral("12 RIZAL ST., LOS BAÑOS, LAGUNA"),
            QStringLiteral("(049) 536-0951")});
    const QString transmittal = QString::number(lastTransmittalNumber(c) + 1); // the counter's next number
    // The pair covers both branches of storeXmlClaim: a member who is the patient, with a
    // diagnosis only, and a member's child with a procedure. In the first, the patient's and
    // member's names, sex and birth date must stay the same, since they describe one person.
    const XmlClaim claims[] = {
        {"2400951", "S-000951", "O'BRIEN", "KEVIN JR", "PEÑA", "M", "", {1980, 3, 14}, "19-095100001-7", "O'BRIEN", "KEVIN JR", "PEÑA", "M",
         {1980, 3, 14}, 9, 4, "FEVER AND COUGH", "COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "J18.9", "", "", packages::Pneumonia, php(15000),
         php(4000), php(6200), php(3000)},
        {"2400952", "S-000952", "MUÑOZ", "SOFÍA", "DE LA PEÑA", "F", "C", {2014, 8, 2}, "19-095100002-5", "MUÑOZ", "CARLOS", "DE LA PEÑA", "M",
         {1984, 5, 30}, 8, 3, "RIGHT LOWER QUADRANT PAIN", "ACUTE APPENDICITIS", "K35.8", "44950", "APPENDECTOMY", packages::Appendectomy, php(24000),
         php(3000), php(9800), php(4500)},
    };
    // Both claims get the number worked out before the loop, which puts them in one transmittal.
    for (const XmlClaim &k : claims)
        storeXmlClaim(c, today, k, transmittal);
}

// Registers the account, the employer and both claims as a single step, so the employer's row is
// written before the claims that refer to it.
const SeedRegistrar kPatientXml(240, "sample eClaims account and transmittal for the claim file", &seedPatientXml);

} // namespace

} // namespace server::demo
