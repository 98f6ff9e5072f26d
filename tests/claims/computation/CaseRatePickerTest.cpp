#include "admin/caserates/CaseRateTerms.h"
#include "claims/computation/dialogs/CaseRatePicker.h"
#include "claims/computation/dialogs/frmLookUp.h"
#include "FakeHosts.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace shared::money_literals;
using claims::computation::dialogs::CaseRatePicker;
using claims::computation::dialogs::SearchType;
using Outcome = CaseRatePicker::Outcome;

namespace {

const QDateTime kNow(QDate(2024, 6, 30), QTime(10, 0));

// Active all-case-rate packages with ICD and RVS case rates, one inactive package, one package
// whose PF exceeds its amount, and a description with a quote. Claim 1001 of patient H1 is
// being computed; claim 0900 of the same patient already carries "A00" as its first case rate.
class CaseRatePickerTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        conn().setFixedNow(kNow);
        package("101", "CHOLERA PACKAGE", 8000, 2500, 1, 0, 1, 50, 100, 4000);
        package("102", "ANEMIA PACKAGE", 4500, 1500, 1, 1, 1, 100, 40, 2000);
        package("103", "QUOTE PACKAGE", 100, 300, 1, 0, 0, 100, 100, 0);
        package("104", "OLD PACKAGE", 900, 100, 0, 0, 1, 100, 100, 0);
        // Package 1 ("NONE") is installed with every database; here it allows a second case rate.
        conn().execute("UPDATE Medicare..tbMedPackage SET isAllowSecondCR = 1 WHERE PackageID = '1'");
        icd("A00", "CHOLERA", "101");
        icd("A01", "ANEMIA", "102");
        icd("O11", "O'BRIEN SYNDROME", "103");
        icd("A09", "ACUTE GASTRO", "104");
        conn().execute("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES ('10060', 'INCISION', '102', 1)");
        conn().execute("INSERT INTO Medicare..tbMed_procedures (rvscode, Description, PackageID, Status) VALUES ('10080', 'ABSCESS', '101', 0)");
        admit("1001", QDate(2024, 6, 1), QTime(8, 0), QDate(2024, 6, 2), QTime(8, 0));
        admit("0900", QDate(2024, 3, 1), QTime(8, 0), QDate(2024, 4, 1), QTime(8, 0)); // 90 days before 06/30
        conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, FirstICDRVS, SecondICDRVS) VALUES ('0900', 'H1', 'A00', 'A01')");
        host.admission = QDateTime(QDate(2024, 6, 1), QTime(8, 0));
        picker.setHost(&host);
        picker.strPatType = QStringLiteral("INPATIENT");
        picker.strCase = QStringLiteral("1");
    }
    void TearDown() override
    {
        shared::hospital() = shared::HospitalSettings{};
        DbTest::TearDown();
    }
    void package(const char *id, const char *name, double amount, double pf, int status, int canMultiple, int second,
                 double hci, double pfp, double roomBoard)
    {
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, canMultiple, isAllowSecondCR, "
                       "HCIPercentage, PFPercentage, MedRoomBoard) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
                       {QString::fromLatin1(id), QString::fromLatin1(name), status, amount, pf, canMultiple, second,
                        hci, pfp, roomBoard});
    }
    void icd(const char *code, const char *description, const char *packageId)
    {
        conn().execute("INSERT INTO Medicare..tbMed_MedicalCaseRates (ICDCode, Description, PackageID, Status) VALUES (?, ?, ?, 1)",
                       {QString::fromLatin1(code), QString::fromLatin1(description), QString::fromLatin1(packageId)});
    }
    void admit(const char *id, QDate adm, QTime admTime, QDate dcr, QTime dcrTime)
    {
        conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, 'H1', ?, ?)",
                       {QString::fromLatin1(id), QDateTime(adm, admTime), QDateTime(dcr, dcrTime)});
    }
    int rowOf(const QString &code) const
    {
        for (int i = 0; i < picker.rows().size(); ++i)
            if (picker.rows()[i].Code == code)
                return i;
        return -1;
    }
    QStringList codes() const
    {
        QStringList out;
        for (const auto &r : picker.rows())
            out << r.Code + QLatin1Char('/') + r.PackageID;
        return out;
    }

    FakeCaseRateHost host;
    CaseRatePicker picker;
};

TEST_P(CaseRatePickerTest, ListsAndSearchesByCaseAndType)
{
    struct Case {
        const char *strCase;
        int type; // -1 the full list
        const char *text;
        QStringList expected;
    };
    const Case cases[] = {
        // First case rate: the case rates of active packages, by description (the full list does
        // not test the case rate's own status); the inactive package stays out.
        {"1", -1, "", {"10080/101", "A01/102", "A00/101", "10060/102", "O11/103"}},
        // Searches test the case rate's status instead of the package's.
        {"1", int(SearchType::Desc), "a", {"A09/104", "A01/102"}},
        {"1", int(SearchType::Desc), "O'BR", {"O11/103"}}, // a quote is matched as itself
        {"1", int(SearchType::Desc), "%", {}},              // so is a wildcard
        // ICD searches test the case rate's status, not the package's.
        {"1", int(SearchType::ICD), "A0", {"A00/101", "A01/102", "A09/104"}},
        {"1", int(SearchType::RVS), "100", {"10060/102"}},
        {"1", int(SearchType::CT), "CHOL", {"/101"}},
        // Second case rate: only packages allowing a second case rate, headed by "NONE" (which
        // has no code) so that a second case rate can be taken back.
        {"2", -1, "", {"/1", "10080/101", "A01/102", "A00/101", "10060/102"}},
        {"2", int(SearchType::ICD), "O", {}},
        {"5", int(SearchType::Desc), "O'", {"O11/103"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.strCase) + " " + std::to_string(c.type) + " " + c.text);
        picker.strCase = QString::fromLatin1(c.strCase);
        if (c.type < 0)
            picker.LoadCaseRateList();
        else
            picker.SearchCaseRates(QString::fromUtf8(c.text), SearchType(c.type));
        EXPECT_EQ(codes(), c.expected);
    }
}

TEST_P(CaseRatePickerTest, SharesArePlainForTheFirstAndByPercentageForTheSecond)
{
    picker.LoadCaseRateList();
    const auto &quote = picker.rows()[rowOf("O11")];
    EXPECT_EQ(quote.Hospital, 200.00_php) << "a PF above the amount shows a positive hospital share";
    EXPECT_EQ(picker.rows()[rowOf("A00")].Hospital, 5500.00_php);
    EXPECT_FALSE(picker.rows()[rowOf("A00")].canMultiple);
    EXPECT_TRUE(picker.rows()[rowOf("A01")].canMultiple);

    picker.strCase = QStringLiteral("2");
    picker.LoadCaseRateList();
    // 101: HCI 50 % of the amount, PF 100 % of the PF; 102: HCI 100 % of room and board, PF 40 % of the amount.
    EXPECT_EQ(picker.rows()[rowOf("A00")].Hospital, 4000.00_php);
    EXPECT_EQ(picker.rows()[rowOf("A00")].PF, 2500.00_php);
    EXPECT_EQ(picker.rows()[rowOf("A01")].Hospital, 2000.00_php);
    EXPECT_EQ(picker.rows()[rowOf("A01")].PF, 1800.00_php);
}

TEST_P(CaseRatePickerTest, FirstThenSecondHandOverAndChoosingTheFirstAgainKeepsBothInTheTotals)
{
    ui::ScriptedPrompt prompt;
    picker.LoadCaseRateList();
    // ANEMIA (102): hospital 3000, PF 1500, two repetitions.
    ASSERT_EQ(picker.Select(rowOf("A01"), "2"), Outcome::Close);
    EXPECT_EQ(host.multipliers[0], 2);
    EXPECT_EQ(host.description[0], "ANEMIA");
    EXPECT_EQ(host.packages, QStringList{"0:101"});
    EXPECT_EQ(host.gridCode[0], "A01");
    EXPECT_EQ(host.gridHospital[0], 6000.00_php);
    EXPECT_EQ(host.gridTotal, 6000.00_php);
    EXPECT_EQ(host.pf[0], 3000.00_php);
    EXPECT_EQ(host.pfLabel[0], 3000.00_php);
    EXPECT_EQ(host.total, 3000.00_php);
    EXPECT_EQ(host.code[0], "A01");
    EXPECT_EQ(picker.ICDRVSCode, "A01");
    EXPECT_TRUE(host.lookEnabled[1]);
    EXPECT_EQ(host.manual, 1);
    EXPECT_EQ(host.save, 1);
    EXPECT_TRUE(prompt.texts().isEmpty());

    picker.strCase = QStringLiteral("2");
    picker.LoadCaseRateList();
    ASSERT_EQ(picker.Select(rowOf("10060"), ""), Outcome::Close);
    EXPECT_EQ(host.multipliers[1], 1);
    EXPECT_EQ(host.gridTotal, host.gridHospital[0] + host.gridHospital[1]);
    EXPECT_EQ(host.total, host.pf[0] + host.pf[1]);
    EXPECT_FALSE(host.lookEnabled[0]);

    // The first case rate chosen again: the second stays in both totals.
    const shared::Money second = host.gridHospital[1];
    const shared::Money secondPF = host.pf[1];
    picker.strCase = QStringLiteral("1");
    picker.LoadCaseRateList();
    ASSERT_EQ(picker.Select(rowOf("O11"), "1"), Outcome::Close);
    EXPECT_EQ(host.gridTotal, 200.00_php + second);
    EXPECT_EQ(host.total, 300.00_php + secondPF);

    // "NONE" from the second list takes the second case rate back.
    picker.strCase = QStringLiteral("2");
    picker.LoadCaseRateList();
    ASSERT_FALSE(picker.rows().isEmpty());
    ASSERT_EQ(picker.rows().first().Package, "NONE");
    ASSERT_EQ(picker.Select(0, ""), Outcome::Close);
    EXPECT_EQ(host.description[1], "NONE");
    EXPECT_TRUE(host.code[1].isEmpty());
    EXPECT_TRUE(host.gridHospital[1].isZero());
    EXPECT_EQ(host.gridTotal, 200.00_php);
    EXPECT_EQ(host.total, 300.00_php);
    EXPECT_TRUE(host.lookEnabled[0]);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

TEST_P(CaseRatePickerTest, SamePackageAsSecondIsRefusedOrHandedOverShort)
{
    ui::ScriptedPrompt prompt;
    host.description[0] = QStringLiteral("CHOLERA");
    host.gridHospital[1] = 77.00_php;
    picker.strCase = QStringLiteral("2");
    picker.LoadCaseRateList();
    conn().execute("UPDATE Medicare..tbMedActual SET SecondICDRVS = '' WHERE IDNum = '0900'");
    // Allowed (isAllowSecondCR 1): the short hand-over leaves the grid and the first button alone.
    ASSERT_EQ(picker.Select(rowOf("A00"), "1"), Outcome::Close);
    EXPECT_EQ(host.code[1], "A00");
    EXPECT_EQ(host.pf[1], 2500.00_php);
    EXPECT_EQ(host.gridHospital[1], 77.00_php);
    EXPECT_TRUE(host.lookEnabled[0]);
    EXPECT_EQ(host.packages, QStringList{"1:100"});

    conn().execute("UPDATE Medicare..tbMedPackage SET isAllowSecondCR = 0 WHERE PackageID = '101'");
    host.code[1].clear();
    EXPECT_EQ(picker.Select(rowOf("A00"), "1"), Outcome::StayOpen);
    EXPECT_EQ(prompt.texts().last(), "Already pick as first Case Rate!");
    EXPECT_TRUE(host.code[1].isEmpty());
}

TEST_P(CaseRatePickerTest, NinetyDayRuleUsesTheEarlierClaimsOwnDischarge)
{
    ui::ScriptedPrompt prompt;
    picker.LoadCaseRateList();
    const QString refused = QStringLiteral("Patient already availed the same package within 90 days. ");
    // Claim 0900 was discharged exactly 90 days ago: refused, nothing written.
    EXPECT_EQ(picker.Select(rowOf("A00"), "1"), Outcome::StayOpen);
    EXPECT_EQ(prompt.texts(), QStringList{refused});
    EXPECT_TRUE(host.code[0].isEmpty());
    EXPECT_TRUE(host.packages.isEmpty());
    // 91 days: passes.
    conn().setFixedNow(kNow.addDays(1));
    EXPECT_EQ(picker.Select(rowOf("A00"), "1"), Outcome::Close);
    // A later admission of the patient (without the code) does not bring the old claim back into
    // the 90 days: only the earlier claim's own discharge counts.
    host.code[0].clear();
    admit("0950", QDate(2024, 6, 20), QTime(8, 0), QDate(2024, 6, 25), QTime(8, 0));
    EXPECT_EQ(picker.Select(rowOf("A00"), "1"), Outcome::Close);
    // A repeatable package is never refused; the second case rate reads SecondICDRVS.
    conn().setFixedNow(kNow);
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::Close) << "A01 is only 0900's second case rate";
    conn().execute("UPDATE Medicare..tbMedPackage SET canMultiple = 0 WHERE PackageID = '102'");
    picker.strCase = QStringLiteral("2");
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::StayOpen);
}

TEST_P(CaseRatePickerTest, ConfinementHoursAreCheckedBeforeTheHandOver)
{
    ui::ScriptedPrompt prompt;
    picker.terms = {true, QDateTime(QDate(2024, 1, 1), QTime(0, 0))};
    // The terms of the code as its window stores them: any age, 25 hours.
    admin::caserates::CaseRateTerms terms(conn());
    ASSERT_TRUE(terms.save(QStringLiteral("A01"), QStringLiteral("All"), {}, QStringLiteral("25"), true, 0).done);
    picker.LoadCaseRateList();
    // 24 hours of stay against 25 required: refused, the window keeps what it had.
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::StayOpen);
    EXPECT_EQ(prompt.texts().last(), "Patient must have 25 hours of stay for A01 case or select P0000/P00000 as First Case "
                                     "or must be a Hemodialysis/Chemotherapy/Outpatient to continue.");
    EXPECT_TRUE(host.code[0].isEmpty());
    EXPECT_TRUE(picker.ICDRVSCode.isEmpty());
    EXPECT_EQ(host.manual, -1);
    // Cancel then stores nothing and disables manual allocation under the terms.
    EXPECT_EQ(picker.Cancel(), Outcome::Close);
    EXPECT_EQ(host.manual, 0);
    EXPECT_EQ(host.save, 1);

    // Equal hours pass; so does a hemodialysis claim with fewer.
    ASSERT_TRUE(terms.save(QStringLiteral("A01"), QStringLiteral("All"), {}, QStringLiteral("24"), true, 1).done);
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::Close);
    EXPECT_EQ(host.manual, 1);
    ASSERT_TRUE(terms.save(QStringLiteral("A01"), QStringLiteral("All"), {}, QStringLiteral("48"), true, 1).done);
    conn().execute("UPDATE Patient_Data..tbPatient SET IsHemodialysis = 1 WHERE IDNum = '1001'");
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::Close);
    // Out-patient window and admissions before the terms: no check.
    conn().execute("UPDATE Patient_Data..tbPatient SET IsHemodialysis = 0 WHERE IDNum = '1001'");
    host.admission = QDateTime(QDate(2023, 12, 31), QTime(23, 0));
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::Close);
    host.admission = QDateTime(QDate(2024, 6, 1), QTime(8, 0));
    picker.strPatType = QStringLiteral("OUTPATIENT");
    host.manual = -1;
    EXPECT_EQ(picker.Select(rowOf("A01"), "1"), Outcome::Close);
    EXPECT_EQ(host.manual, -1) << "the out-patient window's button is left alone";
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_P(CaseRatePickerTest, BlankRowAndBrowseModeHandNothingOver)
{
    ui::ScriptedPrompt prompt;
    picker.SearchCaseRates(QStringLiteral("ZZZ"), SearchType::Desc);
    ASSERT_TRUE(picker.rows().isEmpty());
    EXPECT_EQ(picker.Select(-1, "1"), Outcome::StayOpen);
    EXPECT_EQ(picker.Select(0, "1"), Outcome::StayOpen);
    EXPECT_TRUE(host.packages.isEmpty());

    picker.LoadCaseRateList();
    picker.strPatType = QStringLiteral("BROWSE");
    EXPECT_EQ(picker.Select(rowOf("O11"), "1"), Outcome::Close);
    picker.strPatType = QStringLiteral("INPATIENT");
    picker.setHost(nullptr);
    EXPECT_EQ(picker.Select(rowOf("O11"), "1"), Outcome::Close);
    EXPECT_TRUE(host.packages.isEmpty());
    EXPECT_EQ(host.save, -1);
}

// On a claim computed with a case rate, Save stays shut while nothing is picked (Cancel) and opens
// once a case rate is picked again (its save stores the clerk's change), also when a later
// showing of the picker is cancelled.
TEST_P(CaseRatePickerTest, SaveFollowsTheSavedFirstCaseRate)
{
    conn().execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, FirstICDRVS) VALUES ('1001', 'H1', 'O11')");
    picker.LoadCaseRateList();
    EXPECT_EQ(picker.Cancel(), Outcome::Close);
    EXPECT_EQ(host.save, 0);
    EXPECT_EQ(picker.Select(rowOf("O11"), "1"), Outcome::Close);
    EXPECT_EQ(host.save, 1);
    EXPECT_EQ(picker.Cancel(), Outcome::Close);
    EXPECT_EQ(host.save, 1);
}

// "No. of repetition:" typed key by key, then Select: a whole number from 1 (a blank box is 1)
// is the multiplier of both shares; anything else is refused naming the box, the picker stays
// open and nothing reaches the window, for the first and the second case rate alike.
TEST_P(CaseRatePickerTest, RepetitionIsAWholeNumberFromOneOrRefusedNamingTheBox)
{
    for (const char *strCase : {"1", "2"})
        for (const char *typed : {"-1", "0", ".5", "1.", "x", "00"}) {
            SCOPED_TRACE(std::string(strCase) + " " + typed);
            ui::ScriptedPrompt prompt;
            FakeCaseRateHost fresh;
            fresh.admission = host.admission;
            claims::computation::dialogs::frmLookUp window;
            window.logic.setHost(&fresh);
            window.logic.strPatType = QStringLiteral("INPATIENT");
            window.logic.strCase = QString::fromLatin1(strCase);
            window.Form_Load();
            window.show();
            const int row = [&] {
                for (int r = 0; r < window.logic.rows().size(); ++r)
                    if (window.logic.rows()[r].Code == "A01")
                        return r;
                return -1;
            }();
            ASSERT_GE(row, 0);
            window.flxPackage->setCurrentCell(row, 0);
            window.flxPackage_Click();
            window.txtRepitition->clear();
            QTest::keyClicks(window.txtRepitition, QString::fromLatin1(typed));
            window.cmdOptions[1]->click();
            ASSERT_EQ(prompt.texts().size(), 1);
            EXPECT_TRUE(prompt.texts().first().contains("No. of repetition")) << prompt.texts().first().toStdString();
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(fresh.packages.isEmpty());
            EXPECT_TRUE(fresh.pf[0].isZero() && fresh.pf[1].isZero());
            EXPECT_EQ(fresh.multipliers[0], 0);
            EXPECT_EQ(fresh.multipliers[1], 0);
            window.close();
        }
    // A blank box is one repetition; "3" is three of each share.
    picker.LoadCaseRateList();
    ASSERT_EQ(picker.Select(rowOf("A01"), "  "), Outcome::Close);
    EXPECT_EQ(host.multipliers[0], 1);
    EXPECT_EQ(host.pf[0], 1500.00_php);
    ASSERT_EQ(picker.Select(rowOf("A01"), "3"), Outcome::Close);
    EXPECT_EQ(host.multipliers[0], 3);
    EXPECT_EQ(host.pf[0], 4500.00_php);
    EXPECT_EQ(host.gridHospital[0], 9000.00_php);
}

TEST_P(CaseRatePickerTest, BrowseWindowListsSearchesAndCloses)
{
    claims::computation::dialogs::frmLookUp window;
    window.setBrowseMode();
    window.Form_Load();
    EXPECT_FALSE(window.cmdOptions[1]->isVisibleTo(&window));
    EXPECT_EQ(window.cmdOptions[0]->text(), "Close");
    // The list to read shows every active package with its own shares, as the first case rate
    // and the search do, not the percentages a second case rate takes.
    EXPECT_EQ(window.flxPackage->rowCount(), 5);
    for (const auto &row : window.logic.rows())
        if (row.Code == "A00")
            EXPECT_EQ(row.Hospital, 5500.00_php);
    window.txtSearch->setText(QStringLiteral("o'b"));
    ASSERT_EQ(window.flxPackage->rowCount(), 1);
    EXPECT_EQ(window.flxPackage->item(0, 2)->text(), "O'BRIEN SYNDROME");
    EXPECT_EQ(window.flxPackage->item(0, 3)->text(), "200");
    window.txtSearch->setText(QStringLiteral("   "));
    EXPECT_EQ(window.flxPackage->rowCount(), 5);
    window.show();
    window.cmdOptions[0]->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_DB_TEST(CaseRatePickerTest);

} // namespace
