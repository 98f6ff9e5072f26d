/*
 * Prepares the database and the shared state that the claim entry tests start from, and gives them
 * helpers to store, load and read back claims. SetUp resets the libraries, hospital settings,
 * session and form printer, then inserts the master rows and, last, the claim that refers to them.
 * Claims are stored through suite::ClaimLibrary, with the computation's rows added beside it by
 * SQL, and are loaded through EntryACRLogic into a data object the test keeps. A derived fixture
 * calls this SetUp before it sets era dates, because SetUp puts the hospital settings back to
 * their defaults.
 */
#pragma once
#include "claims/entry/EntryACRLogic.h"
#include "claims/printing/ClaimForm2Print.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/Suite.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <functional>

using namespace shared::money_literals;

// A small hospital for the claim form 2 entry screen: membership types, a zip code, a member with
// an employer, two admissions and an out-patient visit of one patient, an active all-case-rate
// package, the admitting PhilHealth types, and the stored claim of admission 1001.
class EntryTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the inserts below work on conn(); TearDown mirrors
        // this and calls its base last.
        DbTest::SetUp();
        suite::resetLibraries();
        // Settings and session are shared objects that outlive a single test, so both are set here
        // again whatever the test before left in them.
        shared::hospital() = shared::HospitalSettings{};
        shared::session().UserValidated = true;
        claims::printing::setForm2Printer({});
        auto &c = conn();
        const char *types[] = {"SSS", "GSIS", "OWWA", "INDIGENT"};
        c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the fixture's own four types
        // Codes run from 1 in the order of the array, so SSS is code 1, the type that member M-1
        // and both claim helpers carry as "1". Reordering the names would change the membership of
        // those claims.
        for (int i = 0; i < 4; ++i)
            c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName) VALUES (?, ?)", {i + 1, QString::fromLatin1(types[i])});
        c.execute("INSERT INTO Medicare..tbMedZipCode (ZipCode, Place) VALUES ('1200', 'MAKATI CITY')");
        c.execute("INSERT INTO Medicare..tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES ('E1', 'ACME', 'MAKATI')");
        c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, "
                  "ZipCode, BirthDate, EmployerNum, MemberSex) VALUES ('M-1', '1', 'SANTOS', 'JUAN', 'R', '1 RIZAL', 'POB', '1200', ?, 'E1', 'M')",
                  {QDateTime(QDate(1970, 5, 6), QTime(0, 0))});
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay, "
                  "ZipCode, Province, SSSGSIS) VALUES ('H1', 'SANTOS', 'MARIA', 'L', 'F', ?, '1 RIZAL', 'POB', '1200', 'MAKATI CITY', 'M-1')",
                  {QDateTime(QDate(1972, 1, 2), QTime(0, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('1001', 'H1', ?, ?, '52', '1', 'SSS-E')",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 30)), QDateTime(QDate(2024, 3, 4), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('1002', 'H1', ?, ?, '52', '4', 'SSS-E')",
                  {QDateTime(QDate(2024, 4, 10), QTime(9, 0)), QDateTime(QDate(2024, 4, 12), QTime(15, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType) VALUES ('2001B', 'H1', ?, ?, 'SSS-E')",
                  {QDateTime(QDate(2024, 5, 2), QTime(7, 45)), QDateTime(QDate(2024, 5, 2), QTime(11, 0))});
        // Admission 1002 gets no stored claim here, so its diagnoses stand only in the patient
        // history.
        c.execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('1002', 'FEVER', 'DENGUE FEVER')");
        c.execute("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES ('SSS-E', 'SSS EMPLOYED', 1, '1', 1)");
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('P10', 'PNEUMONIA I', 1, 1, 15000, 4500)");
        // Status 0 against the 1 of P10 is what makes this package inactive; both are marked
        // isacr.
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('P99', 'OLD PACKAGE', 0, 1, 1, 1)");
        // Has to stay last: the claim refers to patient H1, member M-1 and admission 1001, which
        // the inserts above create.
        storeClaim1001();
    }
    void TearDown() override
    {
        // A printer or library state left by one test would otherwise reach the next one.
        claims::printing::setForm2Printer({});
        suite::resetLibraries();
        DbTest::TearDown();
    }

    // The hospital's ICD-10 list holds the codes the stored claims carry.
    void listDiagnosisCodes()
    {
        // The NOT EXISTS guard lets this run more than once in a test: SetUp calls it through
        // storeClaim1001 and storeOlderClaim calls it again. The code is therefore bound twice,
        // once for the new row and once for the check.
        for (const auto &[code, description] : {std::pair{"J18.9", "PNEUMONIA, UNSPECIFIED"}, std::pair{"K35", "ACUTE APPENDICITIS"}})
            conn().execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) SELECT ?, ? "
                           "WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbIcdDiagMain WHERE Code = ?)",
                           {QString::fromLatin1(code), QString::fromLatin1(description), QString::fromLatin1(code)});
    }

    // The stored in-patient claim: admitted 03/01 08:30, discharged 03/04 10:00 (three days).
    void storeClaim1001()
    {
        listDiagnosisCodes();
        suite::ClaimLibrary claim(&conn());
        claim.Open(QStringLiteral("1001"));
        claim.IdNum = QStringLiteral("1001");
        claim.HospNum = QStringLiteral("H1");
        claim.PatientLastName = QStringLiteral("SANTOS");
        claim.PatientFirstName = QStringLiteral("MARIA");
        claim.PatientMiddleName = QStringLiteral("L");
        claim.PatientStreet = QStringLiteral("1 RIZAL");
        claim.PatientBarangay = QStringLiteral("POB");
        claim.PatientZipCode = QStringLiteral("1200");
        claim.PatientAge = QStringLiteral("52");
        claim.PatientSex = QStringLiteral("F");
        claim.Relationship = QStringLiteral("S");
        claim.Condition = QStringLiteral("D");
        claim.CaseType = QStringLiteral("I");
        claim.IsPTB = false;
        claim.AdmissionDateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
        // The discharge is held as text in month/day/year order, unlike the admission, which is a
        // QDateTime.
        claim.DischargeDateTime = QStringLiteral("03/04/2024 10:00:00");
        claim.Member.Open(QStringLiteral("M-1"));
        claim.Member.MemberType = QStringLiteral("1");
        claim.Diagnosis.AdmissionDiagnosis = QStringLiteral("COUGH");
        claim.Diagnosis.FinalDiagnoses.Add(1, QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        claim.Diagnosis.FinalDiagnoses.Add(2, QStringLiteral("APPENDICITIS"), QStringLiteral("K35"));
        // The name comes before the code here, and the fees are the actual fee, Medicare's part
        // and the patient's part: 1500 = 900 + 600.
        claim.Doctors.Physicians.Add(1, QStringLiteral("DOC ONE"), QStringLiteral("D001"), QStringLiteral("DAILY VISIT"),
                                     QDateTime(QDate(2024, 3, 2), QTime(0, 0)), 1500_php, 900_php, 600_php, {}, {});
        // The fifteen amounts are three groups of five, the third being the sum of the first two:
        // 1000 + 500 = 1500, 2000 + 250.50 = 2250.50 and 300 + 0 = 300. Change a figure in one
        // group and its total has to follow.
        claim.Amounts.Charges.SetAmounts(1000_php, 2000_php, 300_php, 0_php, 0_php, 500_php, 250.50_php, 0_php, 0_php, 0_php, 1500_php,
                                         2250.50_php, 300_php, 0_php, 0_php);
        claim.Save();
        // The computation is a row of its own that Save is not relied on to write. It goes in
        // before the doctors are listed, and its first code is that of final diagnosis 1.
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType, FirstICDRVS, SecondICDRVS, FirstPF, SecondPF) "
                       "VALUES ('1001', 'H1', 'I', 'J18.9', '', 4500, 0)");
        computationListsItsDoctors(QStringLiteral("1001"));
        // The operation is written straight onto the second diagnosis, so it must follow Save: an
        // UPDATE that finds no row with DiagID 2 changes nothing and raises no error.
        conn().execute("UPDATE Medicare..tbMedDiagnosis SET RVSCode = '44950', RelatedOperation = 'APPENDECTOMY', "
                       "DateOfOperation = '03/02/2024', Laterality = 'R' WHERE IDNum = '1001' AND DiagID = '2'");
    }

    // A computed claim's computation lists claim form 2's doctors with their fees, as a save of
    // claim form 2 answered Yes to the fee question leaves it.
    void computationListsItsDoctors(const QString &id) { suite::fee_homes::computationFollowsClaimForm(conn(), id); }

    // The older forms' eras: the case-rate era from 1 January 2010, the current one from
    // 1 January 2013 (before 2010 the legacy era).
    void setOlderEras()
    {
        const QDateTime forms(QDate(2010, 1, 1), QTime(0, 0)), acr(QDate(2013, 1, 1), QTime(0, 0));
        conn().execute("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?, ACRFormsImplementationDate = ?", {forms, acr});
        // The table and the settings already in memory are separate copies, so both get the dates.
        // With these, a stay of 2009 falls in the legacy era and the 2024 admissions in the
        // current one.
        shared::hospital().FormsImplementationDate = forms;
        shared::hospital().ACRFormsImplementationDate = acr;
    }

    // The claim's stored doctors as "DocType=DocCode", by type.
    QStringList storedDoctors(const QString &id)
    {
        QStringList out;
        // DocType sorts as text, so expected lists must be written in that order: A, P, P2, P3,
        // P4, S. A claim without doctors gives an empty list.
        db::Recordset rs = conn().open("SELECT DocType, DocCode FROM Medicare..tbMedDoctors WHERE IDNum = ? ORDER BY DocType", {id});
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            out << rs.text("DocType") + "=" + rs.text("DocCode");
        return out;
    }

    // An older-era in-patient claim of patient H1 stored through the claim object: one final
    // diagnosis, the physician's daily visit the day after admission and 1000 of room charges.
    // `more` adds to the claim before it is saved.
    void storeOlderClaim(const QString &id, const QDateTime &admitted, const QDateTime &discharged, const QString &physician,
                         const std::function<void(suite::ClaimLibrary &)> &more = {})
    {
        listDiagnosisCodes();
        suite::ClaimLibrary claim(&conn());
        claim.Open(id);
        claim.IdNum = id;
        claim.HospNum = QStringLiteral("H1");
        claim.PatientLastName = QStringLiteral("SANTOS");
        claim.PatientSex = QStringLiteral("F");
        claim.CaseType = QStringLiteral("I");
        claim.Condition = QStringLiteral("D");
        claim.AdmissionDateTime = admitted;
        // Here hh is the 24-hour clock, so a discharge on 4 March 2009 at 10:00 becomes
        // "03/04/2009 10:00:00", the same shape as in storeClaim1001.
        claim.DischargeDateTime = discharged.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
        claim.Member.Open(QStringLiteral("M-1"));
        claim.Member.MemberType = QStringLiteral("1");
        claim.Diagnosis.FinalDiagnoses.Add(1, QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
        claim.Doctors.Physicians.Add(1, physician, QStringLiteral("D1"), QStringLiteral("DAILY VISIT"),
                                     QDateTime(admitted.date().addDays(1), QTime(0, 0)), 1500_php, 0_php, 1500_php, {}, {});
        claim.Amounts.Charges.SetAmounts(1000_php, 0_php, 0_php, 0_php, 0_php, 0_php, 0_php, 0_php, 0_php, 0_php, 1000_php, 0_php, 0_php,
                                         0_php, 0_php);
        // An empty std::function tests false, and calling one would throw. The callback runs
        // before Save so that what it adds is stored with the rest; the computation row is left to
        // the caller.
        if (more)
            more(claim);
        claim.Save();
    }

    // The current era's claim loaded, with what its save asks of the clerk besides: the
    // membership and admitting types and the disposition.
    claims::entry::EntryACRData loadedForSave(const QString &id)
    {
        claims::entry::EntryACRData d = loaded(id);
        d.cmbTypeText = QStringLiteral("SSS");
        d.txtMedCode = QStringLiteral("SSS-E");
        d.optDisposition = 0;
        return d;
    }
    // Types `text` into a cell of `grid` and presses Enter, as the clerk does.
    static void typeInCell(ui::EntryGrid *grid, int row, int col, const QString &text)
    {
        grid->setFocus();
        grid->setRow(row);
        grid->setCol(col);
        // The first character goes to the grid and the rest to whichever widget has focus after
        // it, so an editor opened by that first key receives them. The grid must be in an active
        // window, since QApplication::focusWidget() is null when nothing has focus.
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    claims::entry::EntryACRData loaded(const QString &id)
    {
        claims::entry::EntryACRLogic logic(conn(), {});
        claims::entry::EntryACRData d;
        d.IdNum = id;
        // The session's current admission is set to the same id before the load, so the two agree
        // while the logic runs.
        shared::session().CurrentIdNum = id;
        logic.load(d);
        return d;
    }
};
