// A workstation that saves one claim again and again through the claim form 2 save, for the
// test that kills it during its saves.
//
//   claims_save_loop seed <folder>           the hospital, the patient and stored claim 1001 (state 0)
//   claims_save_loop save <folder> <first>   loads and saves claim 1001 in states first, first+1, ...
//                                            and prints "ready" once, then "saved <state>" after each
//                                            save that went through
//
// State n of the claim: patient last name "LAST-n", admission diagnosis "ADM-n", first final
// diagnosis "DX-n", actual x-ray/laboratory charges n.25 and footer "FOOT-n" in the Medicare
// database; the patient's own PhilHealth number "n" in Patient_Data; and each save adds one
// activity-log row (Medicare) and two patient-information update rows (Patient_Data).
#include "claims/entry/EntryACRLogic.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "server/Database.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

#include <QApplication>
#include <cstdio>

namespace {

void seed(db::Connection &c)
{
    server::createSchema(c);
    const char *types[] = {"SSS", "GSIS"};
    c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the test's own two types
    for (int i = 0; i < 2; ++i)
        c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName) VALUES (?, ?)", {i + 1, QString::fromLatin1(types[i])});
    c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, BirthDate, MemberSex) "
              "VALUES ('M-1', '1', 'SANTOS', 'JUAN', 'R', ?, 'M')",
              {QDateTime(QDate(1970, 5, 6), QTime(0, 0))});
    c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, SSSGSIS, Own_PHICMemberNumber) "
              "VALUES ('H1', 'SANTOS', 'MARIA', 'L', 'F', ?, 'M-1', '770000000000')",
              {QDateTime(QDate(1972, 1, 2), QTime(0, 0))});
    c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
              "VALUES ('1001', 'H1', ?, ?, '52', '1', 'SSS-E')",
              {QDateTime(QDate(2024, 3, 1), QTime(8, 30)), QDateTime(QDate(2024, 3, 4), QTime(10, 0))});
    c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('SSS-E', 'SSS EMPLOYED', 1, '1', 1)");
    c.execute("INSERT INTO Medicare..tbMedFooterRemarks (IDNum, FooterRemarks) VALUES ('1001', 'FOOT-0')");

    suite::ClaimLibrary claim(&c);
    claim.Open(QStringLiteral("1001"));
    claim.HospNum = QStringLiteral("H1");
    claim.PatientLastName = QStringLiteral("LAST-0");
    claim.PatientFirstName = QStringLiteral("MARIA");
    claim.PatientSex = QStringLiteral("F");
    claim.Relationship = QStringLiteral("S");
    claim.CaseType = QStringLiteral("I");
    claim.AdmissionDateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
    claim.DischargeDateTime = QStringLiteral("03/04/2024 10:00:00");
    claim.Member.Open(QStringLiteral("M-1"));
    claim.Member.MemberType = QStringLiteral("1");
    claim.Diagnosis.AdmissionDiagnosis = QStringLiteral("ADM-0");
    claim.Diagnosis.FinalDiagnoses.Add(1, QStringLiteral("DX-0"), QStringLiteral("J18.9"));
    claim.Amounts.Charges.ActualXrayLabOthers = shared::Money::fromCentavos(25);
    claim.Save();
}

int saveLoop(db::Connection &c, int first)
{
    suite::resetLibraries();
    shared::hospital() = shared::HospitalSettings{};
    shared::session().UserValidated = true;
    ui::ScriptedPrompt prompt;
    bool ready = false;
    for (int n = first;; ++n) {
        claims::entry::EntryACRLogic logic(c, {});
        claims::entry::EntryACRData d;
        d.IdNum = QStringLiteral("1001");
        shared::session().CurrentIdNum = d.IdNum;
        logic.load(d);
        d.cmbTypeText = QStringLiteral("SSS");
        d.txtMedCode = QStringLiteral("SSS-E");
        d.txtMemNumber = QStringLiteral("M-1");
        d.optDisposition = 0;
        d.geDx.setTextMatrix(1, 2, QStringLiteral("J18.9"));
        const QString tag = QString::number(n);
        d.txtPatInfo[2] = QStringLiteral("LAST-") + tag;
        d.txtAdmDx = QStringLiteral("ADM-") + tag;
        d.geDx.setTextMatrix(1, 1, QStringLiteral("DX-") + tag);
        d.geCharges.setTextMatrix(3, 1, tag + QStringLiteral(".25"));
        d.txtFooter = QStringLiteral("FOOT-") + tag;
        d.txtPatInfo[10] = QStringLiteral("77%1").arg(n, 10, 10, QLatin1Char('0')); // a PhilHealth number of 12 digits
        if (!ready) {
            std::printf("ready\n");
            std::fflush(stdout);
            ready = true;
        }
        if (logic.save(d) != claims::entry::EntryACRLogic::Outcome::Saved || !prompt.texts().isEmpty()) {
            std::fprintf(stderr, "state %d was not saved: %s\n", n, qPrintable(prompt.texts().join(QStringLiteral(" | "))));
            return 2;
        }
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: claims_save_loop seed|save <folder> [first state]\n");
        return 1;
    }
    try {
        auto c = db::Connection::connect(QStringLiteral("sqlite:") + args[2]);
        db::setDefaultConnection(c.get());
        if (args[1] == QLatin1String("seed")) {
            seed(*c);
            return 0;
        }
        return saveLoop(*c, args.value(3).toInt());
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
}
