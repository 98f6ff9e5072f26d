// The ICD/RVS case-rate window and the package window driven as a clerk does: typing key by key,
// the modes, the picker and terms hand-offs, the package window's statements and key filter.
#include "admin/caserates/frmBuildCaseRate.h"
#include "admin/caserates/frmBuildICD.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/ProgramState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace admin::caserates;

namespace {

class CaseRateWindowsTest : public testing_support::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, CaseType) "
                       "VALUES ('ACR-J189', 'PNEUMONIA', 1, 1, 15000, 4500, 10500, 1)");
    }
    QString one(const QString &sql) { return db::valueText(conn().scalar(sql)); }
};

TEST_P(CaseRateWindowsTest, IcdWindowAddsACodeWithANewPackageAsTyped)
{
    shared::hospital().isAllowCaseRateTerms = true;
    ui::ScriptedPrompt prompt;
    frmBuildICD w(conn());
    QStringList termsOpened;
    int picks = 0;
    w.openTerms = [&](const QString &code, const QString &kind) { termsOpened << code + QLatin1Char('/') + kind; };
    w.pickCaseType = [&]() -> std::optional<CaseTypeChoice> {
        ++picks;
        return std::nullopt; // closed without OK
    };
    w.show();
    // Opening: View mode on ICD codes, nothing to save, the search button waits for a text.
    EXPECT_TRUE(w.optKey[0]->isChecked());
    EXPECT_TRUE(w.optSearch[0]->isChecked());
    EXPECT_FALSE(w.cmdTodo[0]->isEnabled());
    EXPECT_FALSE(w.cmdTodo[1]->isEnabled());
    EXPECT_FALSE(w.cmdSearch[0]->isEnabled());
    EXPECT_TRUE(w.cmdCaseType->isEnabled());
    EXPECT_FALSE(w.chkNewCaseType->isChecked());
    EXPECT_TRUE(w.fraAllowTerms->isVisibleTo(&w));
    EXPECT_EQ(w.frmSearch->title(), "View");

    w.optKey[1]->click();
    EXPECT_EQ(w.frmSearch->title(), "Add");
    EXPECT_FALSE(w.txtCode->isReadOnly());
    // The picker closed without OK hands nothing over.
    w.cmdCaseType->click();
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(w.txtCaseType->text().isEmpty());
    EXPECT_EQ(w.txtCR->text(), "0");

    QTest::keyClicks(w.txtCode, "j18.0'");
    EXPECT_EQ(w.txtCode->text(), "J18.0");
    QTest::keyClicks(w.txtDescription, "bronchopneumonia");
    w.chkNewCaseType->click();
    EXPECT_FALSE(w.cmdCaseType->isEnabled());
    EXPECT_FALSE(w.txtCaseType->isReadOnly());
    QTest::keyClicks(w.txtCaseType, "bronchopneumonia package");
    for (QLineEdit *box : {w.txtCR, w.txtHCI, w.txtPF, w.txtCRPercentage, w.txtHCIPercentage, w.txtPFPercentage})
        EXPECT_TRUE(box->text().isEmpty());
    QTest::keyClicks(w.txtCR, "-1500");
    QTest::keyClicks(w.txtHCI, "1050");
    QTest::keyClicks(w.txtPF, "450");
    QTest::keyClicks(w.txtCRPercentage, "100");
    QTest::keyClicks(w.txtHCIPercentage, "100");
    QTest::keyClicks(w.txtPFPercentage, "100");
    w.optActive.buttons[0]->click();
    // A negative case rate is refused naming the box, which takes the focus; nothing is written.
    w.cmdTodo[0]->click();
    EXPECT_EQ(prompt.texts().last(), "CaseRate cannot be negative.");
    EXPECT_EQ(w.focusWidget(), w.txtCR);
    EXPECT_EQ(w.txtCR->selectedText(), "-1500");
    EXPECT_EQ(one("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates"), "0");
    QTest::keyClicks(w.txtCR, "1500");
    w.cmdTodo[0]->click();
    EXPECT_EQ(prompt.texts().last(), "ICDCode :J18.0 has been successfully inserted...");
    EXPECT_EQ(prompt.requests().last().icon, ui::Prompt::Icon::Information);
    // The hospital's first package is 2: package 1 is "no case rate", installed with the database.
    EXPECT_EQ(one("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.0'"), "2");
    EXPECT_EQ(one("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = '2'"), "BRONCHOPNEUMONIA PACKAGE");
    EXPECT_TRUE(w.txtCode->text().isEmpty());
    EXPECT_EQ(w.txtCR->text(), "0");

    // View: search by code, click the row, open its terms.
    w.optKey[0]->click();
    w.chkByCode->click();
    QTest::keyClicks(w.txtSearch, "j18");
    EXPECT_TRUE(w.cmdSearch[0]->isEnabled());
    w.cmdSearch[0]->click();
    ASSERT_GE(w.flxPackage->rowCount(), 1);
    EXPECT_EQ(w.flxPackage->item(0, 1)->text(), "J18.0");
    EXPECT_EQ(w.flxPackage->item(0, 4)->text(), "1500.00");
    EXPECT_EQ(w.flxPackage->item(0, 7)->text(), "Active");
    EXPECT_TRUE(w.flxPackage->isColumnHidden(2));
    w.flxPackage->setCurrentCell(0, 1);
    emit w.flxPackage->cellClicked(0, 1);
    EXPECT_EQ(w.txtCode->text(), "J18.0");
    EXPECT_EQ(w.lblpackageID->text(), "2");
    EXPECT_EQ(w.txtHCI->text(), "1050");
    EXPECT_TRUE(w.optActive.buttons[0]->isChecked());
    // The terms frame lies in the package frame, which only Add and Edit open.
    w.optKey[2]->click();
    EXPECT_EQ(w.txtCode->text(), "J18.0") << "a mode change keeps the loaded code";
    w.optAllowTermsYes->click();
    w.cmdView->click();
    EXPECT_EQ(termsOpened, QStringList{"J18.0/ICD"});

    // RVS searches again for RVS codes and captions the code frame.
    w.optSearch[1]->click();
    EXPECT_EQ(w.fraCode->title(), "RVS");
    EXPECT_EQ(w.flxPackage->rowCount(), 1);
    EXPECT_TRUE(w.flxPackage->item(0, 1) == nullptr || w.flxPackage->item(0, 1)->text().isEmpty());

    // Close asks over the choice made and not saved (the terms allowed), then clears the entry and
    // closes.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    w.cmdTodo[2]->click();
    EXPECT_TRUE(prompt.texts().value(0).startsWith("What was typed in this window (the code and its case rate) is not saved."))
        << prompt.texts().join('|').toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.txtCode->text().isEmpty());
}

// Save refused for want of a case type keeps what the clerk typed: ticking New, as the refusal
// says, keeps his amounts and percentages, and the code is saved with them.
TEST_P(CaseRateWindowsTest, AmountsTypedStayAfterTheCaseTypeIsRefusedAndNewIsTicked)
{
    ui::ScriptedPrompt prompt;
    frmBuildICD w(conn());
    w.show();
    w.optKey[1]->click();
    QTest::keyClicks(w.txtCode, "j18.9");
    QTest::keyClicks(w.txtDescription, "pneumonia");
    const std::pair<QLineEdit *, const char *> typed[] = {{w.txtCR, "15000"},         {w.txtHCI, "10500"},         {w.txtPF, "4500"},
                                                          {w.txtCRPercentage, "100"}, {w.txtHCIPercentage, "100"}, {w.txtPFPercentage, "100"}};
    for (const auto &[box, text] : typed) {
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
    }
    w.optActive.buttons[0]->click();
    w.cmdTodo[0]->click();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().startsWith("Case Type or Case Group is a required field")) << prompt.texts().last().toStdString();
    w.chkNewCaseType->click();
    for (const auto &[box, text] : typed)
        EXPECT_EQ(box->text(), QLatin1String(text)) << box->objectName().toStdString();
    EXPECT_TRUE(w.optActive.buttons[0]->isChecked());
    QTest::keyClicks(w.txtCaseType, "pneumonia package");
    w.cmdTodo[0]->click();
    EXPECT_EQ(prompt.texts().last(), "ICDCode :J18.9 has been successfully inserted...");
    const QString package = one("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.9'");
    EXPECT_EQ(shared::Money::fromVariant(conn().scalar("SELECT Amount FROM Medicare..tbMedPackage WHERE PackageID = ?", {package})),
              shared::Money::fromPesos(15000));
}

// A code longer than the code column is refused naming the box, typed or pasted: neither the case
// rates nor the ICD-10 list the other modules share get a code cut short.
TEST_P(CaseRateWindowsTest, IcdWindowRefusesACodeLongerThanItsColumnTypedOrPasted)
{
    frmBuildICD w(conn());
    w.show();
    w.optKey[1]->click();
    w.chkNewCaseType->click();
    QTest::keyClicks(w.txtDescription, "pneumonia, severe");
    QTest::keyClicks(w.txtCaseType, "pneumonia package");
    const std::pair<QLineEdit *, const char *> typed[] = {{w.txtCR, "1500"},          {w.txtHCI, "1050"},          {w.txtPF, "450"},
                                                          {w.txtCRPercentage, "100"}, {w.txtHCIPercentage, "100"}, {w.txtPFPercentage, "100"}};
    for (const auto &[box, text] : typed)
        QTest::keyClicks(box, QLatin1String(text));
    w.optActive.buttons[0]->click();
    const struct {
        bool pasted;
        const char *code, *message;
    } cases[] = {
        {false, "x18.9 pneumonia", "CODE takes at most 10 characters: \"X18.9 PNEUMONIA\" has 15."},
        {true, "x18.9 pneumonia severe", "CODE takes at most 10 characters: \"x18.9 pneumonia severe\" has 22."},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.code);
        ui::ScriptedPrompt prompt;
        w.txtCode->clear();
        if (k.pasted)
            w.txtCode->insert(QLatin1String(k.code));
        else
            QTest::keyClicks(w.txtCode, QLatin1String(k.code));
        w.cmdTodo[0]->click();
        EXPECT_EQ(prompt.texts(), QStringList{QLatin1String(k.message)});
        EXPECT_EQ(w.focusWidget(), w.txtCode);
        EXPECT_EQ(one("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates"), "0");
        EXPECT_EQ(one("SELECT COUNT(*) FROM Build_File..tbIcdDiagMain"), "0");
    }
}

TEST_P(CaseRateWindowsTest, IcdWindowHidesTermsWhenTheHospitalHasNone)
{
    frmBuildICD w(conn());
    w.show();
    EXPECT_FALSE(w.fraAllowTerms->isVisibleTo(&w));
    QTest::keyClick(w.txtSearch, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(CaseRateWindowsTest, PackageWindowStoresTheTypedPackage)
{
    frmBuildCaseRate w(conn());
    w.show();
    QTest::keyClicks(w.txtCaseRate, " APPENDECTOMY ");
    QTest::keyClicks(w.txtHospital, "8a0-0.5.");
    EXPECT_EQ(w.txtHospital->text(), "800.5") << "digits and one point only";
    w.txtHospital->setText(QStringLiteral("800"));
    QTest::keyClicks(w.txtPF, "200");
    w.optActive.buttons[0]->click();
    w.optSurgical.buttons[0]->click();
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), "Fill up all necessary details.");
    EXPECT_EQ(w.txtCaseRate->text(), " APPENDECTOMY ") << "a refused save keeps the entry";
    w.optAllowSlashing.buttons[0]->click();
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), " APPENDECTOMY  has been added.");
    const db::Recordset p = conn().open("SELECT * FROM Medicare..tbMedPackage WHERE PackageID = '2'");
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.text("Package"), "APPENDECTOMY");
    EXPECT_EQ(p.money("MedRoomBoard").text(), "800.00");
    EXPECT_EQ(p.money("PF").text(), "200.00");
    EXPECT_EQ(p.money("Amount").text(), "1000.00");
    EXPECT_EQ(p.toInt("Status"), 1);
    EXPECT_EQ(p.text("Type"), "S");
    EXPECT_EQ(p.toInt("IsAllowSlashing"), 1);
    EXPECT_EQ(p.toInt("isZBenefit"), 0);
    EXPECT_EQ(p.toInt("isAllowSecondCR"), 0);
    EXPECT_TRUE(w.txtCaseRate->text().isEmpty());
    // The default list shows packages numbered above 30 only ("ACR-J189" is no number).
    EXPECT_EQ(w.flxPackage->rowCount(), 1);
    EXPECT_TRUE(w.flxPackage->item(0, 0) == nullptr || w.flxPackage->item(0, 0)->text().isEmpty());

    // The search lists active all-case-rate packages by the start of their name; a double-click
    // loads one for an update.
    QTest::keyClicks(w.txtSearch, "pneu");
    ASSERT_EQ(w.flxPackage->rowCount(), 1);
    EXPECT_EQ(w.flxPackage->item(0, 0)->text(), "ACR-J189");
    w.flxPackage->setCurrentCell(0, 1);
    w.flxPackage_DblClick();
    EXPECT_EQ(w.txtHospital->text(), "10500");
    EXPECT_TRUE(w.optActive.buttons[0]->isChecked());
    EXPECT_TRUE(w.optSurgical.buttons[1]->isChecked()) << "no type stored reads Medical";
    w.txtPF->setText(QStringLiteral("5000"));
    conn().execute("DELETE FROM Medicare..tbMedPackage WHERE PackageID = 'ACR-J189'"); // at another workstation
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), "Another workstation deleted Package ACR-J189 after this window showed it, so your changes were not "
                                    "saved.");
    EXPECT_EQ(w.logic().SelectedPackageID, "ACR-J189");
    // New forgets it.
    w.cmdNew[1]->click();
    EXPECT_TRUE(w.logic().SelectedPackageID.isEmpty());
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
}

TEST_P(CaseRateWindowsTest, PackageWindowRefusesPastedFeesItCannotStore)
{
    // Keys are filtered as they are typed; pasted text is read by the program's one reader when
    // the clerk saves: the status line names the box, which takes the focus, and nothing is written.
    const QString tooLarge = QStringLiteral(" is more than an amount can be (at most 9,999,999,999,999.99).");
    struct Case {
        QString hospital, pf;
        QString message;
        const char *focus;
    };
    const Case cases[] = {
        {"-100", "200", "Hospital Care Institution Fee cannot be negative.", "txtHospital"},
        {"800", "1,2,3", "Professional Fee: \"1,2,3\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtPF"},
        {"1e3", "200", "Hospital Care Institution Fee: \"1e3\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtHospital"},
        {"1000000000000000", "0", "Hospital Care Institution Fee: 1000000000000000" + tooLarge, "txtHospital"},
        {"800", "999999999999999.99", "Professional Fee: 999999999999999.99" + tooLarge, "txtPF"},
        {"9999999999999.99", "0.01",
         "Hospital Care Institution Fee and Professional Fee together are more than a case rate can be (at most 9,999,999,999,999.99).", "txtHospital"},
    };
    frmBuildCaseRate w(conn());
    w.show();
    for (const Case &k : cases) {
        SCOPED_TRACE(qPrintable(k.hospital + " / " + k.pf));
        w.txtCaseRate->setText(QStringLiteral("APPENDECTOMY"));
        w.txtHospital->clear();
        w.txtHospital->insert(k.hospital); // pasted
        w.txtPF->clear();
        w.txtPF->insert(k.pf);
        w.optActive.buttons[0]->click();
        w.optSurgical.buttons[0]->click();
        w.optAllowSlashing.buttons[0]->click();
        w.cmdAdd->click();
        EXPECT_EQ(w.lblMessage->text(), k.message);
        EXPECT_EQ(w.focusWidget()->objectName(), QLatin1String(k.focus));
        EXPECT_EQ(w.txtHospital->text(), k.hospital) << "a refused save keeps the entry";
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID <> '1'"), "1") << "the fixture's package alone";
    // The largest case rate there can be is stored and reads back to the centavo.
    w.txtHospital->setText(QStringLiteral("9999999999999.98"));
    w.txtPF->setText(QStringLiteral("0.01"));
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), "APPENDECTOMY has been added.");
    const db::Recordset p = conn().open("SELECT Amount, MedRoomBoard, PF FROM Medicare..tbMedPackage WHERE PackageID = '2'");
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.money("Amount").display(), "9,999,999,999,999.99");
    EXPECT_EQ(p.money("MedRoomBoard").display(), "9,999,999,999,999.98");
    EXPECT_EQ(p.money("PF").display(), "0.01");
}

INSTANTIATE_DB_TEST(CaseRateWindowsTest);

class PackageTwoWorkstationsTest : public CaseRateWindowsTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// The package is loaded here; another workstation renames it and saves; a save from here is
// refused naming it, and the package is shown as stored, from which a save goes through.
TEST_P(PackageTwoWorkstationsTest, ASaveOverAPackageChangedElsewhereIsRefusedAndShownAgain)
{
    frmBuildCaseRate w(conn());
    w.show();
    QTest::keyClicks(w.txtSearch, "pneu");
    ASSERT_EQ(w.flxPackage->rowCount(), 1);
    w.flxPackage->setCurrentCell(0, 1);
    w.flxPackage_DblClick();
    ASSERT_EQ(w.txtCaseRate->text(), "PNEUMONIA");

    auto c = otherWorkstation();
    PackageMaintenance other(*c);
    std::optional<PackageEntry> renamed = other.LoadPackageRow("ACR-J189");
    ASSERT_TRUE(renamed);
    renamed->name = "COMMUNITY-ACQUIRED PNEUMONIA";
    renamed->allowSlashing = Pick::Second;
    other.SelectedPackageID = "ACR-J189";
    ASSERT_TRUE(other.save(*renamed).stored);

    w.txtPF->setText(QStringLiteral("5000"));
    w.optAllowSlashing.buttons[0]->click();
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), "Another workstation saved Package ACR-J189 after this window showed it, so your changes were not saved: the "
                                    "name is now \"COMMUNITY-ACQUIRED PNEUMONIA\". It is shown again as stored now; make your changes again and save.");
    EXPECT_EQ(one("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = 'ACR-J189'"), "COMMUNITY-ACQUIRED PNEUMONIA");
    EXPECT_EQ(one("SELECT PF FROM Medicare..tbMedPackage WHERE PackageID = 'ACR-J189'").toDouble(), 4500);
    EXPECT_EQ(w.txtCaseRate->text(), "COMMUNITY-ACQUIRED PNEUMONIA");
    EXPECT_EQ(w.txtPF->text(), "4500");
    EXPECT_EQ(w.logic().SelectedPackageID, "ACR-J189");

    w.txtPF->setText(QStringLiteral("5000"));
    w.cmdAdd->click();
    EXPECT_EQ(w.lblMessage->text(), "COMMUNITY-ACQUIRED PNEUMONIA has been updated.");
    EXPECT_EQ(one("SELECT PF FROM Medicare..tbMedPackage WHERE PackageID = 'ACR-J189'").toDouble(), 5000);
    EXPECT_EQ(one("SELECT IsAllowSlashing FROM Medicare..tbMedPackage WHERE PackageID = 'ACR-J189'"), "0");
}

INSTANTIATE_DB_TEST(PackageTwoWorkstationsTest);

} // namespace
