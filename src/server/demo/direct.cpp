// The sample direct filers 2400501D and 2400502D as the direct filing screen leaves them: the
// claim form 2 data stored through the claim object (patient, member, diagnoses, charges,
// doctors), the reason, the direct filer's number and the TB-DOTS flag (the first is a TB-DOTS
// patient), and the receipts behind each kind of waiver.
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "server/Database.h"
#include "server/demo/SampleData.h"

namespace {

using namespace server::demo;

// Reads the table's literals as UTF-8, so names with accented letters may be added to it.
QString text(const char *t) { return QString::fromUtf8(t); }
shared::Money money(Centavos c) { return shared::Money::fromCentavos(c); }

struct Diagnosis {
    const char *text, *icd;
};
// The role picks the claim's list: "P" for physicians, "S" for surgeons, anything else for
// anesthesiologists. The id is looked up among the sample doctors to get the name.
struct Doctor {
    const char *role, *id, *services;
    Centavos actual, philHealth;
};
struct Waiver {
    const char *kind, *receipt;
    Centavos amount;
    const char *exams;
    int daysAgo; // the confinement's or the first session's day
};
// One direct filer with everything that is stored for him. The name and address serve for both
// patient and member, as the filer is the member himself.
struct Filer {
    const char *id, *hospNum, *last, *first, *middle, *sex, *age, *street, *barangay, *zip;
    const char *member, *memberType, *birth;
    const char *caseType, *admDiagnosis, *reason;
    bool tbDots;
    QVector<Diagnosis> diagnoses;
    // Both arrays use the same five positions, in the order SetAmounts takes them. The patient's
    // share is not kept here but worked out as the difference, so no PhilHealth amount should
    // exceed the actual one beside it.
    Centavos actual[5], philHealth[5];
    QVector<Doctor> doctors;
    QVector<Waiver> waivers;
};

// The first filer's receipt equals the sum of his actual charges: 4800 + 9650.50 + 5200 + 0 + 1250
// = 20900.50. Change the two together. Each filer also needs at least one waiver, because the
// seeding recognises a finished filer by his waiver rows.
const Filer kFilers[] = {
    {"2400501D", "DF-0501", "BAUTISTA", "CARLO", "MANALO", "M", "46", "12 MABINI ST.", "POBLACION", "4025", "19-330145672-8", "1", "1978-06-14", "I",
     "COUGH AND FEVER FOR TWO WEEKS",
     "Confined at a hospital outside the member's region; the hospital did not file the claim and the member paid the bill in full.", true,
     {{"COMMUNITY-ACQUIRED PNEUMONIA, MODERATE RISK", "J18.9"}, {"PULMONARY TUBERCULOSIS, SMEAR POSITIVE", "A15.0"}},
     {php(4800), php(9650, 50), php(5200), 0, php(1250)},
     {php(2400), php(4500), php(2600), 0, php(600)},
     {{"P", "D001", "DAILY VISIT", php(6000), php(2400)}},
     {{"CO", "OR-240501", php(20900, 50), "", 40}}},
    {"2400502D", "DF-0502", "DOMINGO", "LUZ", "RAMIREZ", "F", "58", "7 RIZAL AVE.", "BANAY-BANAY", "4025", "15-002298345-1", "2", "1966-01-30", "C",
     "BREAST MASS, LEFT", "Out-patient chemotherapy and dialysis paid by the member, who files for the benefit herself.", false,
     {{"CARCINOMA OF THE BREAST, LEFT, STAGE II", "C50.9"}, {"END-STAGE RENAL DISEASE ON CAPD", "N18.0"}},
     {0, php(32400), php(4100), php(8000), 0},
     {0, php(12000), php(1800), php(3000), 0},
     {{"P", "D001", "CHEMOTHERAPY SUPERVISION", php(3000), php(1200)}, {"S", "D002", "EXCISION OF BREAST MASS", php(12000), php(4800)},
      {"A", "D003", "GENERAL ANESTHESIA", php(5000), php(2000)}},
     {{"CH", "OR-240533", php(36500), "", 21},
      {"CA", "OR-240540", php(14800), "", 14},
      {"OPD", "OR-240547", php(21300), "EXCISION OF BREAST MASS, LEFT; HISTOPATHOLOGY; CHEST X-RAY", 9}}},
};

// For each filer, fills a claim object and saves it, then sets the direct filing columns by SQL
// and adds the waivers.
void seedDirectFilers(db::Connection &c, const server::SampleOptions &)
{
    const QDate today = c.serverToday();
    for (const Filer &f : kFilers) {
        const QString id = text(f.id);
        // The waivers are the last rows written for a filer, so finding one means the steps before
        // it have been through. A filer without waivers would be stored again on every run.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedWaiver WHERE IDNum = ?"), {id}).toInt() > 0)
            continue;
        // A new object for each filer, so that the diagnoses and doctors added for one do not
        // carry over to the next.
        suite::ClaimLibrary claim(&c);
        claim.Open(id);
        claim.HospNum = text(f.hospNum);
        claim.PatientLastName = text(f.last);
        claim.PatientFirstName = text(f.first);
        claim.PatientMiddleName = text(f.middle);
        claim.PatientSex = text(f.sex);
        claim.PatientAge = text(f.age);
        claim.PatientStreet = text(f.street);
        claim.PatientBarangay = text(f.barangay);
        claim.PatientZipCode = text(f.zip);
        claim.Relationship = QString();
        claim.Condition = QStringLiteral("D");
        claim.CaseType = text(f.caseType);
        // The stay runs from 40 to 36 days ago, and the doctors' services, 39 days ago, fall
        // inside it. The first filer's waiver is dated on the admission day; the second filer's
        // follow the discharge.
        claim.AdmissionDateTime = daysAgo(today, 40, 9);
        // The discharge is handed over as text, unlike the admission above. The hours are on the
        // 24-hour clock, so noon reads 12:00:00.
        claim.DischargeDateTime = daysAgo(today, 36, 12).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
        claim.Member.MemberNumber = text(f.member);
        claim.Member.MemberType = text(f.memberType);
        claim.Member.LastName = text(f.last);
        claim.Member.FirstName = text(f.first);
        claim.Member.MiddleName = text(f.middle);
        claim.Member.Street = text(f.street);
        claim.Member.Barangay = text(f.barangay);
        claim.Member.ZipCode = text(f.zip);
        // The table must give births as yyyy-MM-dd; other text makes an invalid date.
        claim.Member.BirthDate = QDate::fromString(text(f.birth), Qt::ISODate);
        claim.Diagnosis.AdmissionDiagnosis = text(f.admDiagnosis);
        // Diagnoses are numbered from 1, so the first in the table gets 1.
        for (int i = 0; i < f.diagnoses.size(); ++i)
            claim.Diagnosis.FinalDiagnoses.Add(i + 1, text(f.diagnoses[i].text), text(f.diagnoses[i].icd));
        // Subtracts in centavos, so nothing is rounded: the first filer's second charge gives
        // 9650.50 - 4500 = 5150.50 for the patient.
        shared::Money patient[5];
        for (int i = 0; i < 5; ++i)
            patient[i] = money(f.actual[i] - f.philHealth[i]);
        // Fifteen amounts of one type in three groups of five: PhilHealth, patient, actual. The
        // compiler can't notice two groups being swapped.
        claim.Amounts.Charges.SetAmounts(money(f.philHealth[0]), money(f.philHealth[1]), money(f.philHealth[2]), money(f.philHealth[3]), money(f.philHealth[4]),
                                         patient[0], patient[1], patient[2], patient[3], patient[4], money(f.actual[0]), money(f.actual[1]),
                                         money(f.actual[2]), money(f.actual[3]), money(f.actual[4]));
        // Each role counts its own doctors. The second filer's physician, surgeon and
        // anesthesiologist are therefore all number 1 in their lists.
        int ranks[3] = {0, 0, 0};
        for (const Doctor &d : f.doctors) {
            // An id that is not among the sample doctors gives no name, but the fee is still added
            // under that id.
            const SampleDoctor *s = sampleDoctor(text(d.id));
            const QString name = s ? doctorName(*s) : QString();
            const QDateTime performed = daysAgo(today, 39, 0);
            const shared::Money actual = money(d.actual), phic = money(d.philHealth), rest = money(d.actual - d.philHealth);
            const QString role = text(d.role);
            // Physicians take the name before the id, surgeons and anesthesiologists the id before
            // the name. Both are strings, so a mix-up would compile.
            if (role == QLatin1String("P"))
                claim.Doctors.Physicians.Add(++ranks[0], name, text(d.id), text(d.services), performed, actual, phic, rest, QString(), QString());
            else if (role == QLatin1String("S"))
                claim.Doctors.Surgeons.Add(++ranks[1], text(d.id), name, text(d.services), performed, actual, phic, rest, QString(), QString());
            else
                claim.Doctors.Anesthesiologists.Add(++ranks[2], text(d.id), name, text(d.services), performed, actual, phic, rest, QString(), QString());
        }
        // Has to come before the UPDATE below, which changes nothing unless the claim's
        // tbMedPatient row is there.
        claim.Save();

        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET directFreason = ?, DirectIdnum = ?, isTBDotsPatient = ?, PatientName = ? WHERE IDNum = ?"),
                  {text(f.reason), id, f.tbDots ? 1 : 0, claim.PatientName(), id});
        // One row per receipt. The exams text is empty except for the "OPD" waiver.
        for (const Waiver &w : f.waivers)
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedWaiver (IDNum, WaiverType, RefNum, Amount, ExamName, Confinement) VALUES (?, ?, ?, ?, ?, ?)"),
                      {id, text(w.kind), text(w.receipt), amountValue(w.amount), text(w.exams), daysAgo(today, w.daysAgo, 0)});
    }
}

// Must stay below kFilers: objects at this level are constructed in the order they are written in
// the file.
const server::SeedRegistrar kDirectFilers(390, "sample direct filers with their reasons, claim form 2 data and waiver receipts", &seedDirectFilers);

} // namespace
