#include "EntryFixture.h"

#include "claims/entry/caserate/EntryCaseRateLogic.h"
#include "claims/entry/doctors/DoctorPlacing.h"
#include "claims/entry/caserate/frmEntry.h"
#include "platform/suite/EClaimsClient.h"
#include "platform/ui/EntryGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using claims::doctors::DoctorPlacing;
using claims::entry::EntryACRData;
using claims::entry::EntryACRLogic;
using claims::entry::EntryCaseRateData;
using claims::entry::EntryCaseRateLogic;

namespace {

// The case-rate era runs from 1 January 2010 to 1 January 2013 here. Claim 1101 is a stored
// in-patient claim of that era; 1102 an admission of the era never entered, whose computation
// saved the doctor lines of `lines`; 3001B a visit of the era with seven stored diagnoses.
class CaseRateEntryTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        auto &c = conn();
        setOlderEras();
        const char *doctors[][3] = {{"D1", "CRUZ", "ANA"}, {"D2", "REYES", "BEN"}, {"D3", "LIM", "CARL"}, {"D4", "TAN", "DINA"},
                                    {"D5", "GO", "ED"},    {"D6", "SY", "FE"}};
        for (const auto &doc : doctors)
            c.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, ?, ?, '')",
                      {QString::fromLatin1(doc[0]), QString::fromLatin1(doc[1]), QString::fromLatin1(doc[2])});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES ('1101', 'H1', ?, ?, '40', '1', 'SSS-E'), ('1102', 'H1', ?, ?, '40', '1', 'SSS-E')",
                  {QDateTime(QDate(2011, 3, 1), QTime(23, 0)), QDateTime(QDate(2011, 3, 4), QTime(1, 0)),
                   QDateTime(QDate(2011, 3, 1), QTime(8, 0)), QDateTime(QDate(2011, 3, 5), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType) VALUES ('3001B', 'H1', ?, ?, 'SSS-E')",
                  {QDateTime(QDate(2011, 6, 2), QTime(7, 0)), QDateTime(QDate(2011, 6, 2), QTime(9, 0))});
        storeOlderClaim(QStringLiteral("1101"), QDateTime(QDate(2011, 3, 1), QTime(23, 0)), QDateTime(QDate(2011, 3, 4), QTime(1, 0)),
                        QStringLiteral("CRUZ, ANA"));
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType, PackageID) VALUES ('1101', 'H1', 'I', 'P99')");
        computationListsItsDoctors(QStringLiteral("1101"));
    }

    void lines(const QString &idNum, const QStringList &typesAndDoctors)
    {
        for (int i = 0; i < typesAndDoctors.size(); ++i) {
            const QStringList p = typesAndDoctors[i].split('=');
            conn().execute("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) "
                           "VALUES (?, ?, ?, 2000, 1200, ?)",
                           {idNum, p[1], p[0], i + 1});
        }
    }

    EntryCaseRateData loadedCaseRate(const QString &id)
    {
        EntryCaseRateLogic logic(conn(), {});
        EntryCaseRateData d;
        d.IdNum = id;
        shared::session().CurrentIdNum = id;
        logic.load(d);
        return d;
    }
};

// Rows of doctor lines by each loader's table, in the order the lines come.
TEST(CaseRatePlacing, LinesTakeTheRowsOfTheirTypeAndOrdinal)
{
    struct Case {
        const char *name;
        const QVector<claims::doctors::PlacingRule> &rules;
        QStringList types;
        QVector<int> rows;
    };
    using namespace claims::doctors;
    const Case cases[] = {
        {"prefill P S A P2", caseRatePrefillPlacing(), {"P", "S", "A", "P2"}, {1, 2, 4, 5}},
        {"prefill A A2 A4", caseRatePrefillPlacing(), {"A", "A2", "A4"}, {4, 8, 16}},
        {"prefill C C2 C3 C", caseRatePrefillPlacing(), {"C", "C2", "C3", "C"}, {3, 7, 11, 15}},
        // An S2 as the first surgeon line has no row: it is not placed over another doctor's.
        {"prefill S2 first", caseRatePrefillPlacing(), {"S2", "S2"}, {0, 6}},
        // A fifth physician has no row: never written over the fourth.
        {"prefill fifth physician", caseRatePrefillPlacing(), {"P", "X", "P", "P", "P"}, {1, 5, 9, 13, 0}},
        {"visit fifth physician", caseRateVisitPlacing(), {"P", "P", "S2", "P", "P"}, {1, 5, 9, 13, 0}},
        {"order fifth physician", caseRateOrderPlacing(), {"P", "P4", "P", "P", "P"}, {1, 5, 9, 13, 0}},
        {"visit S2 P", caseRateVisitPlacing(), {"S2", "P"}, {1, 5}},
        {"visit S A C", caseRateVisitPlacing(), {"S", "S", "A", "C"}, {2, 6, 4, 3}},
        {"order S4 counts as a physician", caseRateOrderPlacing(), {"P", "S4", "C"}, {1, 5, 3}},
    };
    for (const Case &c : cases) {
        DoctorPlacing placing(c.rules);
        QVector<int> rows;
        for (const QString &t : c.types)
            rows << placing.place(t);
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_P(CaseRateEntryTest, StoredClaimOpensInTheErasShapes)
{
    ui::ScriptedPrompt prompt;
    const EntryCaseRateData d = loadedCaseRate("1101");
    EXPECT_EQ(d.geDx.Cols(), 3);
    EXPECT_EQ(d.geDx.TextMatrix(1, 1), "PNEUMONIA");
    EXPECT_EQ(d.geDoctors.Rows(), 17);
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 0), "Surgeon 1 ");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 1), "D1");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 3), "1500");
    EXPECT_EQ(d.geCharges.TextMatrix(6, 1), "1000.00");
    // Admitted 23:00 on the 1st, discharged 01:00 on the 4th: three calendar days.
    EXPECT_EQ(d.txtDays, "3");
    EXPECT_EQ(d.optCase, 1);
    // The stored package is inactive: it is not listed, and the claim keeps it.
    EXPECT_EQ(d.cmbPackageID[0], "P99");
    EXPECT_EQ(d.packageIndex[0], -1);
    EXPECT_TRUE(d.EntriesValid);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// The package list keeps the table's order, each name beside its own identifier: a package named
// first in the alphabet but entered last stays last.
TEST_P(CaseRateEntryTest, ThePackageListKeepsTheTablesOrderWithEachNameByItsIdentifier)
{
    ui::ScriptedPrompt prompt;
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF) VALUES ('P20', 'ANEMIA', 1, 1, 8000, 2000)");
    const EntryCaseRateData d = loadedCaseRate("1101");
    EXPECT_EQ(d.packageNames[0], QStringList({"NONE", "PNEUMONIA I", "ANEMIA"}));
    EXPECT_EQ(d.packageIds[0], QStringList({"1", "P10", "P20"}));
}

// A claim is transmitted once the transmittal recorded its date; before that, and for a number
// nothing knows, it is not.
TEST_P(CaseRateEntryTest, AClaimIsTransmittedOnceItsTransmittalDateIsRecorded)
{
    EntryCaseRateLogic logic(conn(), {});
    EXPECT_FALSE(logic.IsTransmitted("1101"));
    EXPECT_FALSE(logic.IsTransmitted("9999"));
    conn().call("Medicare..Medic_UpdateTransmittal", {"1101", "CLERK01", "03/10/2011", false, 1, "A"});
    EXPECT_TRUE(logic.IsTransmitted("1101"));
}

TEST_P(CaseRateEntryTest, PrefillPlacesTheComputationsDoctorsAndTellsOnceOfThoseWithoutARow)
{
    ui::ScriptedPrompt prompt;
    lines("1102", {"P=D1", "S=D2", "C=D3", "C2=D4", "S2=D5", "A4=D6", "P=D2", "P=D3", "P=D4", "P=D6"});
    const EntryCaseRateData d = loadedCaseRate("1102");
    const std::pair<int, const char *> placed[] = {{1, "D1"}, {2, "D2"}, {3, "D3"}, {7, "D4"}, {6, "D5"}, {5, "D2"}, {9, "D3"}, {13, "D4"}};
    for (const auto &[row, code] : placed)
        EXPECT_EQ(d.geDoctors.TextMatrix(row, 1), code) << row;
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 3), "2000.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 4), "1200.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 5), "800.00");
    EXPECT_EQ(d.geDoctors.TextMatrix(1, 6), "DAILY VISIT 03/01/2011-" + d.dtpDcr.toString("MM/dd/yyyy"));
    EXPECT_EQ(d.geDoctors.TextMatrix(2, 6), "");
    // "A4" as the first anesthesiologist and a fifth physician have no row: not written anywhere
    // (the fourth physician stays), told once.
    for (int r = 0; r <= 16; ++r)
        EXPECT_NE(d.geDoctors.TextMatrix(r, 1), "D6") << r;
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("D6 (A4)")) << prompt.texts().first().toStdString();
    EXPECT_TRUE(prompt.texts().first().contains("D6 (P)")) << prompt.texts().first().toStdString();
}

// Physicians 3 and 4 and four cardiologists go to their procedures in the era's numbering and
// come back on reopening; the claim object keeps physicians 1 and 2.
TEST_P(CaseRateEntryTest, SaveAndReopenKeepsEveryDoctorRow)
{
    ui::ScriptedPrompt prompt;
    EntryCaseRateLogic logic(conn(), {});
    EntryCaseRateData d = loadedCaseRate("1101");
    const std::pair<int, const char *> rows[] = {{5, "D2"}, {9, "D3"}, {13, "D4"}, {3, "D5"}, {7, "D6"}, {11, "D1"}, {15, "D2"}};
    for (const auto &[row, code] : rows) {
        d.geDoctors.setTextMatrix(row, 1, code);
        d.geDoctors.setTextMatrix(row, 3, "1500");
        d.geDoctors.setTextMatrix(row, 4, "1200");
        d.geDoctors.setTextMatrix(row, 5, "300");
    }
    d.geDoctors.setTextMatrix(7, 6, "ECG");
    d.geDoctors.setTextMatrix(7, 7, "03/15/2011");
    d.txtFooter = "FOR FOLLOW-UP";
    d.cmbpackage[0].clear();
    // The claim is computed: the doctors added are asked about for its computation.
    prompt.answer(ui::Prompt::Answer::Yes);
    ASSERT_EQ(logic.save(d), EntryCaseRateLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
    EXPECT_TRUE(prompt.texts().first().contains("REYES, BEN (D2): not on the computation; added")) << prompt.texts().first().toStdString();

    QStringList stored;
    db::Recordset rs = conn().open("SELECT DocType, DocCode FROM Medicare..tbMedDoctors WHERE IDNum = '1101' ORDER BY DocType");
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        stored << rs.text("DocType") + "=" + rs.text("DocCode");
    EXPECT_EQ(stored, (QStringList{"C=D5", "C2=D6", "C3=D1", "C4=D2", "P=D1", "P2=D2", "P3=D3", "P4=D4"}));
    EXPECT_EQ(conn().scalar("SELECT PackageID FROM Medicare..tbMedActual WHERE IDNum = '1101'").toString(), "P99");

    suite::resetLibraries();
    const EntryCaseRateData r = loadedCaseRate("1101");
    for (const auto &[row, code] : rows)
        EXPECT_EQ(r.geDoctors.TextMatrix(row, 1), code) << row;
    EXPECT_EQ(r.geDoctors.TextMatrix(1, 1), "D1");
    EXPECT_EQ(r.geDoctors.TextMatrix(7, 6), "ECG");
    EXPECT_EQ(r.geDoctors.TextMatrix(7, 7), "03/15/2011");
    EXPECT_EQ(r.txtFooter, "FOR FOLLOW-UP");
}

TEST_P(CaseRateEntryTest, ASaveFailingHalfWayLeavesTheClaimAsItWas)
{
    ui::ScriptedPrompt prompt;
    EntryCaseRateLogic logic(conn(), {});
    EntryCaseRateData d = loadedCaseRate("1101");
    d.txtPatInfo[claims::entry::PatInfo::LastName] = "CHANGED";
    d.geDoctors.setTextMatrix(9, 1, "D3");
    d.geDoctors.setTextMatrix(11, 1, "D4");
    d.geDoctors.setTextMatrix(11, 7, "13/45/2011"); // no date: the cardiologists' saver refuses, naming the row
    ASSERT_EQ(logic.save(d), EntryCaseRateLogic::Outcome::Stopped);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("Cardiologist 3")) << prompt.texts().first().toStdString();
    EXPECT_EQ(d.txtPatInfo[claims::entry::PatInfo::LastName], "CHANGED");
    EXPECT_EQ(conn().scalar("SELECT LastName FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(), "SANTOS");
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedDoctors WHERE IDNum = '1101' AND DocType <> 'P'").toInt(), 0);

    // Blank days refuse the save before anything.
    prompt.clear();
    d.geDoctors.setTextMatrix(11, 7, "");
    d.txtDays = " ";
    EXPECT_EQ(logic.save(d), EntryCaseRateLogic::Outcome::Stopped);
    EXPECT_EQ(prompt.texts(), QStringList{"Unable to save. Please check (Confinement Days)!"});
}

// An out-patient claim shows its first five diagnoses; saving from either era's screen keeps the
// sixth and seventh.
TEST_P(CaseRateEntryTest, SevenDiagnosisVisitKeepsTheUnshownOnesOnBothScreens)
{
    ui::ScriptedPrompt prompt;
    for (const char *id : {"3001B", "2001B"}) {
        SCOPED_TRACE(id);
        {
            suite::ClaimLibrary claim(&conn());
            claim.Open(QString::fromLatin1(id));
            claim.IdNum = QString::fromLatin1(id);
            claim.HospNum = QStringLiteral("H1");
            claim.PatientLastName = QStringLiteral("SANTOS");
            claim.AdmissionDateTime = QDateTime(QDate(std::string(id) == "3001B" ? 2011 : 2024, 6, 2), QTime(7, 0));
            claim.DischargeDateTime = QStringLiteral("01/01/1900");
            for (int i = 1; i <= 7; ++i)
                claim.Diagnosis.FinalDiagnoses.Add(i, QStringLiteral("DX %1").arg(i), QStringLiteral("C%1").arg(i));
            claim.Save();
        }
        suite::resetLibraries();
        if (std::string(id) == "3001B") {
            EntryCaseRateLogic logic(conn(), {});
            EntryCaseRateData d = loadedCaseRate(id);
            EXPECT_EQ(d.geDx.TextMatrix(6, 1), "");
            d.txtDays = "1";
            ASSERT_EQ(logic.save(d), EntryCaseRateLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
        } else {
            EntryACRLogic logic(conn(), {});
            EntryACRData d = loaded(id);
            EXPECT_EQ(d.geDx.TextMatrix(6, 1), "");
            d.cmbTypeText = QStringLiteral("SSS");
            d.txtMedCode = QStringLiteral("SSS-E");
            d.txtMemNumber = QStringLiteral("11-112222333-3");
            d.optDisposition = 0;
            ASSERT_EQ(logic.save(d), EntryACRLogic::Outcome::Saved) << prompt.texts().join("|").toStdString();
        }
        suite::resetLibraries();
        suite::ClaimLibrary stored(&conn());
        ASSERT_TRUE(stored.Open(QString::fromLatin1(id)));
        ASSERT_EQ(stored.Diagnosis.FinalDiagnoses.Count(), 7);
        EXPECT_EQ(stored.Diagnosis.FinalDiagnoses.Item(7).Diagnosis, "DX 7");
        EXPECT_EQ(stored.Diagnosis.FinalDiagnoses.Item(6).IcdCode, "C6");
    }
}

// The E-Claims exchange sends the member's PIN and the totals, and stores the answered number
// without dashes; no answer or an empty number stores nothing and is told.
TEST_P(CaseRateEntryTest, TrackingNumberIsStoredOnlyWhenTheServiceAnswersOne)
{
    ui::ScriptedPrompt prompt;
    EntryCaseRateLogic logic(conn(), {});
    EntryCaseRateData d = loadedCaseRate("1101");
    d.txtMemNumber = " 12-345/678 ";
    d.geCharges.setTextMatrix(6, 1, "5000.00");
    d.geCharges.setTextMatrix(6, 2, "3000.00");
    QString answer = "TN-0001-2";
    QStringList sent;
    struct ResetTransport {
        ~ResetTransport() { suite::EClaimsClient::setTransport({}); }
    } resetTransport;
    suite::EClaimsClient::setTransport([&](const QString &, const suite::EClaimsClient &c) -> std::optional<QString> {
        sent << c.MemberPin << c.MemberPinDigits << c.TotalActualCharges.text() << c.TotalClaimAmount.text();
        return answer;
    });
    auto stored = [&] { return conn().scalar("SELECT COALESCE(TrackingNumber, '') FROM Medicare..tbMedPatient WHERE IDNum = '1101'").toString(); };
    EXPECT_TRUE(logic.requestTrackingNumber(d));
    EXPECT_EQ(sent, (QStringList{"12-345678", "12345678", "5000.00", "3000.00"}));
    EXPECT_EQ(stored(), "TN00012");
    EXPECT_TRUE(prompt.texts().isEmpty());

    answer = "";
    EXPECT_FALSE(logic.requestTrackingNumber(d));
    suite::EClaimsClient::setTransport({});
    EXPECT_FALSE(logic.requestTrackingNumber(d));
    EXPECT_EQ(stored(), "TN00012");
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts()[1].contains("cannot be reached")) << prompt.texts()[1].toStdString();

    // An empty admitting-type code is refused; nothing is stored.
    prompt.clear();
    d.txtMedCode = " ";
    EXPECT_FALSE(logic.UpdateMedicareType(d));
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_NE(prompt.texts().value(0), "Membership updated.");
}

// At the transmittal-category site the frame follows the membership type the clerk picks in the
// combo; at other sites the pick changes nothing.
TEST_P(CaseRateEntryTest, PickedMembershipTypeCaptionsTheTransmittalCategoryAtItsSite)
{
    ui::ScriptedPrompt prompt;
    struct Step {
        int presses; // Down (positive) or Up (negative) from the current type
        const char *type;
        bool shown;
        const char *third;
    };
    const Step steps[] = {{1, "GSIS", true, "Indigent"}, {1, "OWWA", false, "Indigent"}, {-2, "SSS", true, "Self Employed"}};
    for (const char *site : {"TWQ", "VLQ"}) {
        const bool twq = QLatin1String(site) == QLatin1String("TWQ");
        frmEntry form(claims::entry::entrySiteRules(QString::fromLatin1(site)));
        form.setIdNum(QStringLiteral("1101"));
        form.show();
        ASSERT_EQ(form.cmbType->currentText(), "SSS") << site;
        EXPECT_EQ(!form.fraTrans->isHidden(), twq) << site << ": the opening shows the frame at its site only";
        for (const Step &step : steps) {
            form.cmbType->setFocus();
            for (int i = 0; i < std::abs(step.presses); ++i)
                QTest::keyClick(form.cmbType, step.presses > 0 ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(form.cmbType->currentText(), step.type) << site;
            EXPECT_EQ(!form.fraTrans->isHidden(), twq && step.shown) << site << " " << step.type;
            EXPECT_EQ(form.optOptions[2]->text(), twq ? step.third : "Self Employed") << site << " " << step.type;
            if (twq && step.shown) {
                EXPECT_EQ(form.fraTrans->title(), QString::fromLatin1(step.type) + " - Transmittal Category");
            }
        }
        form.SkipClosePrompt = true;
        form.close();
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// Both final-diagnosis buttons open the records' dialog under their own caption; its codes go into
// lines that have none, and its written diagnosis, item by item, into the lines.
TEST_P(CaseRateEntryTest, FinalDiagnosisButtonsFillTheLinesFromTheRecords)
{
    ui::ScriptedPrompt prompt;
    // The records' codes are on the hospital's ICD-10 list.
    conn().execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description) VALUES ('A90', 'Dengue fever'), ('N39.0', 'Urinary tract infection')");
    for (const char *id : {"1101", "1102"}) {
        conn().execute("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES (?, 'FEVER', 'DENGUE FEVER; UTI')",
                       {QString::fromLatin1(id)});
        conn().execute("INSERT INTO Patient_Data..tbMRDiagnosis (IDNum, LineNum, ICDCode, ICDDiagnosis, ICDDescription) "
                       "VALUES (?, 1, 'A90', 'DENGUE', 'DENGUE FEVER'), (?, 2, 'N39.0', 'UTI', 'URINARY TRACT INFECTION')",
                       {QString::fromLatin1(id), QString::fromLatin1(id)});
    }
    struct Case {
        const char *claim;
        const char *button;
        const char *caption;
        QStringList lines; // text=code of lines 1 and 2 afterwards
    };
    // 1101 has a coded line already: its codes stay. 1102 has none: the records' codes come in.
    const Case cases[] = {
        {"1101", "cmdNurseDiag", "Final Diagnosis from Nurse", {"DENGUE FEVER=J18.9", "UTI="}},
        {"1102", "cmdMedDiag", "Final Diagnosis", {"DENGUE FEVER=A90", "UTI=N39.0"}},
    };
    for (const Case &c : cases) {
        frmEntry form;
        form.setIdNum(QString::fromLatin1(c.claim));
        form.show();
        form.stMed->setCurrentIndex(claims::entry::EntryPage::Diagnosis);
        auto *button = form.findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        QString caption;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                caption = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        button->click();
        EXPECT_EQ(caption, c.caption) << c.button;
        QStringList lines;
        for (int r = 1; r <= 2; ++r)
            lines << form.geDx->TextMatrix(r, 1) + "=" + form.geDx->TextMatrix(r, 2);
        EXPECT_EQ(lines, c.lines) << c.claim;
        form.SkipClosePrompt = true;
        form.close();
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

INSTANTIATE_DB_TEST(CaseRateEntryTest);

} // namespace
