// Saving a case-rate code from the ICD/RVS window's fields: the checks in order, adding with a
// picked or a new package, editing, the ICD-10 list, the log rows and the one transaction.
#include "admin/caserates/BuildIcdLogic.h"
#include "admin/caserates/CaseTypeList.h"
#include "platform/db/Connection.h"
#include "platform/suite/DiagnosisCodeFinder.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"
#include "support/TestDatabase.h"

using namespace admin::caserates;

namespace {

// Drives BuildIcdLogic the way the window would: a test sets the mode, fills logic->fields, calls
// save, then checks the prompts and reads the tables back with plain SQL. Nothing is checked
// through the logic alone, so a change to a stored column or a message shows up here.
class CaseRateCodeTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Package 7 is the one the tests pick; its amount is the sum of the two fees, 4500 + 10500
        // = 15000. ACR-J189 has an ID that is not a number, so the next new package must be 8. The
        // package counts below leave out PackageID 1, which makes these two rows the baseline of
        // 2.
        conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, CaseType) "
                       "VALUES ('7', 'PNEUMONIA', 1, 1, 15000, 4500, 10500, 1), ('ACR-J189', 'OLD PNEUMONIA', 1, 1, 1, 1, 0, 1)");
        logic = std::make_unique<BuildIcdLogic>(conn());
        logic->open(true);
    }
    // Add mode with every box of a new ICD code and a new package filled.
    void fillNew(const QString &code = QStringLiteral("J18.0"))
    {
        // Mode and the New tick come before the boxes, so that nothing those two calls reset can
        // wipe a value filled in below.
        logic->setMode(1);
        logic->setNewCaseType(true);
        BuildIcdFields &f = logic->fields;
        f.code = code;
        f.description = QStringLiteral("BRONCHOPNEUMONIA");
        f.caseType = QStringLiteral("BRONCHOPNEUMONIA PACKAGE");
        // The three amounts cover different accepted spellings: a thousands comma, a bare trailing
        // point and plain decimals. They are stored as 1500.50, 1000.00 and 500.50.
        f.cr = QStringLiteral("1,500.50");
        f.hci = QStringLiteral("1000.");
        f.pf = QStringLiteral("500.50");
        f.crPercentage = QStringLiteral("100");
        f.hciPercentage = QStringLiteral("12.5");
        f.pfPercentage = QStringLiteral("100");
        // Pick::First is stored as 1 and Pick::Second as 0, so this form gives Status 1,
        // canMultiple 1 and isAllowSecondCR 0. days45 is left alone and is expected to be stored
        // as 0.
        f.active = Pick::First;
        f.canMultiple = Pick::First;
        f.allowSecondCR = Pick::Second;
        f.singlePeriod = true;
    }
    // Turns each row into one string with its cells joined by a bar, such as 8|0, so a whole
    // result can be compared in one expectation. No rows gives an empty list. Queries expected to
    // return several rows need an ORDER BY, or the comparison depends on the order the backend
    // happens to use.
    QStringList rows(const QString &sql)
    {
        QStringList out;
        const db::Recordset stored = conn().open(sql);
        for (const QVariantList &r : stored.rows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << db::valueText(v);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Sorted by text, not by time of writing, so expected lists must be in alphabetical order:
    // Added, then Update, then Updated.
    QStringList logs() { return rows("SELECT remarks FROM Medicare..tbMedLogs ORDER BY remarks"); }
    // Takes the first row of a list searched for PNEU. OLD PNEUMONIA holds the same text, so the
    // tests rely on package 7 coming first; the check of SelectedPackageID in the adding test
    // confirms it.
    CaseTypeChoice pickSeven()
    {
        const db::Recordset list = LoadCaseTypeList(conn(), true, QStringLiteral("PNEU"));
        return choiceOf(list, 0);
    }

    // GoogleTest builds a new fixture for every test and SetUp makes a new logic object, so mode,
    // picks and fields never carry over from one test to the next.
    std::unique_ptr<BuildIcdLogic> logic;
};

TEST_P(CaseRateCodeTest, ChecksRunInOrderAndRefuseWithoutWriting)
{
    const QString title = shared::dialogs::programTitle();
    const QString tooLarge = QStringLiteral(" is more than an amount can be (at most 9,999,999,999,999.99).");
    const QString percentage = QStringLiteral(" must be a percentage from 0 to 100.");
    struct Case {
        QString box; // emptied (or set) before the save
        QString value;
        QString message;
        QString focus; // the box that takes the focus, when the refusal names one
    };
    // Each entry spoils one box of an otherwise valid form, so the message can only come from that
    // box. Several values sit just past a limit: 11 characters against 10, 10000000000000.00
    // against 9,999,999,999,999.99, and 100.01 against 100. The 10000-character code shows that a
    // long value is cut in the message to 27 characters plus three dots.
    const Case cases[] = {
        {"caseType", "", "Case Type or Case Group is a required field. Please click the Select button for Case list. Or tick the New checkbox for a "
                         "New CaseType/CaseGroup", ""},
        {"cr", "", "Caserate Amount is a required field", ""},
        {"hci", "", "HCI Fee is a required field", ""},
        {"pf", "", "Professional Fee is a required field", ""},
        {"crPercentage", "", "Caserate Percentage is a required field", ""},
        {"hciPercentage", "", "HCI Fee Percentage is a required field", ""},
        {"pfPercentage", "", "Professional Fee Percentage is a required field", ""},
        {"code", "   ", "Code Should be filled out...", ""},
        {"code", QString(11, QLatin1Char('A')), "CODE takes at most 10 characters: \"AAAAAAAAAAA\" has 11.", "txtCode"},
        {"code", QString(10000, QLatin1Char('A')), "CODE takes at most 10 characters: \"" + QString(27, QLatin1Char('A')) + "...\" has 10000.", "txtCode"},
        // The amounts by the program's one reader: no other reading, no negative, no amount too
        // large to store.
        {"cr", "12abc", "CaseRate: \"12abc\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtCR"},
        {"cr", "1,2,3", "CaseRate: \"1,2,3\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtCR"},
        {"cr", "1e3", "CaseRate: \"1e3\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtCR"},
        {"cr", "-6000", "CaseRate cannot be negative.", "txtCR"},
        {"hci", "-500", "Hospital Care Institution Fee cannot be negative.", "txtHCI"},
        {"hci", "1,000,000,000,000,000", "Hospital Care Institution Fee: 1,000,000,000,000,000" + tooLarge, "txtHCI"},
        {"pf", "10000000000000.00", "Professional Fee: 10000000000000.00" + tooLarge, "txtPF"},
        {"pf", "1.2.3", "Professional Fee: \"1.2.3\" is not an amount. Type digits with a decimal point, such as 1,250.50.", "txtPF"},
        // Percentages from 0 to 100.
        {"crPercentage", "-50", "CaseRate (%)" + percentage, "txtCRPercentage"},
        {"crPercentage", "1234.56", "CaseRate (%)" + percentage, "txtCRPercentage"},
        {"hciPercentage", "1e5", "Hospital Care Institution F. (%): \"1e5\" is not a number.", "txtHCIPercentage"},
        {"hciPercentage", "ten", "Hospital Care Institution F. (%): \"ten\" is not a number.", "txtHCIPercentage"},
        {"pfPercentage", "1.2e19", "Professional Fee (%): \"1.2e19\" is not a number.", "txtPFPercentage"},
        {"pfPercentage", "100.01", "Professional Fee (%)" + percentage, "txtPFPercentage"},
        {"active", "", "Status is a required field. Please choose Active or Inactive", ""},
    };
    for (const Case &k : cases) {
        // Names the box and value in a failure, since all entries share the same expectations.
        // Cutting at 20 characters keeps the 10000-character code out of the output.
        SCOPED_TRACE(qPrintable(k.box + ": " + k.value.left(20)));
        // Refilled on every pass because a refused save keeps its fields; otherwise the box
        // spoiled by the previous entry would be refused again in place of this one.
        fillNew();
        BuildIcdFields &f = logic->fields;
        // The two arrays run in parallel and the loop below has a fixed bound of 8, so a new box
        // must be added to both at the same position and the bound raised. The status is a Pick,
        // not text, and is therefore handled separately.
        QString *boxes[] = {&f.caseType, &f.cr, &f.hci, &f.pf, &f.crPercentage, &f.hciPercentage, &f.pfPercentage, &f.code};
        const char *names[] = {"caseType", "cr", "hci", "pf", "crPercentage", "hciPercentage", "pfPercentage", "code"};
        for (int i = 0; i < 8; ++i)
            if (QLatin1String(names[i]) == k.box)
                *boxes[i] = k.value;
        if (k.box == QLatin1String("active"))
            f.active = Pick::None;
        // A copy, not a reference: f refers to the live fields, so comparing f with itself after
        // the save would prove nothing.
        const BuildIcdFields before = f;
        ui::ScriptedPrompt prompt;
        EXPECT_FALSE(logic->save(QStringLiteral("CLERK01")));
        // Exactly one prompt means the save stopped at its first failed check. ASSERT is needed
        // here because the next lines index the first request.
        ASSERT_EQ(prompt.requests().size(), 1);
        EXPECT_EQ(prompt.requests()[0].text, k.message);
        // The blank code is the one refusal shown with its own title and a warning icon; the
        // others use the program title and no icon.
        const bool code = k.message == QLatin1String("Code Should be filled out...");
        EXPECT_EQ(prompt.requests()[0].title, code ? QStringLiteral("MESSAGE") : title);
        EXPECT_EQ(prompt.requests()[0].icon, code ? ui::Prompt::Icon::Warning : ui::Prompt::Icon::None);
        // Also compared when no box is named. The last entry, a missing status, follows one that
        // named txtPFPercentage, so that earlier name must be gone by then.
        EXPECT_EQ(f.focusBox, k.focus);
        EXPECT_EQ(f.caseType, before.caseType) << "a refused save keeps the fields";
    }
    // The case type comes first, even with every other box empty.
    logic->setMode(1);
    // The case type is not cleared here: the expected message depends on setMode(1) having dropped
    // the one left by the last entry.
    logic->fields.cr.clear();
    logic->fields.code.clear();
    ui::ScriptedPrompt prompt;
    logic->save(QStringLiteral("CLERK01"));
    EXPECT_TRUE(prompt.texts().first().startsWith("Case Type or Case Group is a required field"));
    // Counted after all the refusals above: no code row, only the two seeded packages and no log
    // row, so no refused save wrote anything.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID <> '1'"), QStringList{"2"});
    EXPECT_TRUE(logs().isEmpty());
}

TEST_P(CaseRateCodeTest, TheLargestAmountAndPercentagesReadBackAsTyped)
{
    // The largest amount a clerk may type is stored and read back to the centavo on both
    // backends, as are percentages at the ends of their range.
    fillNew(QStringLiteral("Q99.9"));
    BuildIcdFields &f = logic->fields;
    f.cr = QStringLiteral("9,999,999,999,999.99");
    // The fees do not add up to the case rate here, 0 + 0.01 against the maximum, and the save
    // must still accept them.
    f.hci = QStringLiteral("0");
    f.pf = QStringLiteral("0.01");
    f.crPercentage = QStringLiteral("0");
    f.hciPercentage = QStringLiteral("100");
    f.pfPercentage = QStringLiteral("33.33");
    ui::ScriptedPrompt prompt;
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    // The new package is found through the code row that was just saved, so this test does not
    // depend on how packages are numbered.
    const QString package = rows("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'Q99.9'").value(0);
    const db::Recordset p = conn().open("SELECT Amount, MedRoomBoard, PF, CaseRatePercentage, HCIPercentage, PFPercentage "
                                        "FROM Medicare..tbMedPackage WHERE PackageID = ?",
                                        {package});
    ASSERT_EQ(p.RecordCount(), 1);
    // Money is compared as text so that a lost centavo cannot hide behind floating-point
    // tolerance; the percentages are compared as doubles.
    EXPECT_EQ(p.money("Amount").display(), "9,999,999,999,999.99");
    EXPECT_EQ(p.money("MedRoomBoard").display(), "0.00");
    EXPECT_EQ(p.money("PF").display(), "0.01");
    EXPECT_DOUBLE_EQ(db::valueDouble(p.value("CaseRatePercentage")), 0.0);
    EXPECT_DOUBLE_EQ(db::valueDouble(p.value("HCIPercentage")), 100.0);
    EXPECT_DOUBLE_EQ(db::valueDouble(p.value("PFPercentage")), 33.33);
}

TEST_P(CaseRateCodeTest, AddingBindsToAPickedPackageOrMakesOne)
{
    ui::ScriptedPrompt prompt;
    // A new package, numbered above the highest whole number ("ACR-J189" is skipped).
    fillNew();
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(prompt.texts().last(), "ICDCode :J18.0 has been successfully inserted...");
    EXPECT_EQ(prompt.requests().last().icon, ui::Prompt::Icon::Information) << "a stored code is no warning";
    // The highest whole-number ID was 7, so the new package is 8. The last three cells are the
    // active status, the ticked single period and the unticked 45 days.
    EXPECT_EQ(rows("SELECT ICDCode, Description, CaseType, PackageID, Status, IsSinglePeriodCon, Is45DaysAnnualBenefit FROM Medicare..tbMed_MedicalCaseRates"),
              QStringList{"J18.0|BRONCHOPNEUMONIA|BRONCHOPNEUMONIA PACKAGE|8|1|1|0"});
    const db::Recordset p = conn().open("SELECT * FROM Medicare..tbMedPackage WHERE PackageID = '8'");
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.text("Package"), "BRONCHOPNEUMONIA PACKAGE");
    EXPECT_EQ(p.money("Amount").text(), "1500.50");
    EXPECT_EQ(p.money("MedRoomBoard").text(), "1000.00");
    EXPECT_EQ(p.money("PF").text(), "500.50");
    EXPECT_DOUBLE_EQ(p.toDouble("HCIPercentage"), 12.5);
    // A package made for an ICD code gets CaseType 1; the RVS test below expects 2.
    EXPECT_EQ(p.toInt("CaseType"), 1);
    EXPECT_EQ(p.toInt("isacr"), 1);
    EXPECT_EQ(p.toInt("IsAllowSlashing"), 0);
    EXPECT_EQ(p.toInt("Status"), 1);
    EXPECT_EQ(p.toInt("canMultiple"), 1);
    EXPECT_EQ(p.toInt("isAllowSecondCR"), 0);
    // The same save also adds the code to the ICD-10 list, in another database, with both allow
    // columns set to 1.
    EXPECT_EQ(rows("SELECT Code, Description, AllowasPrimary, AllowCauseOfDeath, Status FROM Build_File..tbIcdDiagMain"),
              QStringList{"J18.0|BRONCHOPNEUMONIA|1|1|1"});
    EXPECT_TRUE(logic->fields.code.isEmpty()) << "a stored save clears the fields";

    // A picked package takes the code; no package is written. The ICD-10 list's row is updated.
    logic->setMode(1);
    // New is unticked before the pick, because ticking it discards the picked package, as the last
    // part of this test shows.
    logic->setNewCaseType(false);
    // The pick fills the amount boxes from package 7, which is why only the code and description
    // are typed before this save.
    logic->takeCaseType(pickSeven());
    BuildIcdFields &f = logic->fields;
    EXPECT_EQ(f.SelectedPackageID, "7");
    EXPECT_EQ(f.cr, "15000");
    f.code = QStringLiteral("J18.1");
    f.description = QStringLiteral("LOBAR PNEUMONIA");
    // Stored beforehand with an old text and status 0, so the save has to update an existing row
    // and both changes can be seen.
    conn().execute("INSERT INTO Build_File..tbIcdDiagMain (Code, Description, Status) VALUES ('J18.1', 'OLD TEXT', '0')");
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(rows("SELECT PackageID, CaseType FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.1'"), QStringList{"7|PNEUMONIA"});
    EXPECT_EQ(rows("SELECT Description, Status FROM Build_File..tbIcdDiagMain WHERE Code = 'J18.1'"), QStringList{"LOBAR PNEUMONIA|1"});
    // Still three: the two seeded packages and number 8. Binding to a picked package must not
    // create a fourth.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID <> '1'"), QStringList{"3"});

    // New ticked after a pick: the typed package, not the picked one, takes the code.
    fillNew(QStringLiteral("J18.2"));
    logic->setNewCaseType(false);
    logic->takeCaseType(pickSeven());
    logic->setNewCaseType(true);
    EXPECT_TRUE(logic->fields.SelectedPackageID.isEmpty());
    // The boxes are filled again after New is ticked, so the typed package does not rest on values
    // left from the pick.
    BuildIcdFields &g = logic->fields;
    g.code = QStringLiteral("J18.2");
    g.caseType = QStringLiteral("HYPOSTATIC PNEUMONIA");
    g.cr = g.hci = g.pf = g.crPercentage = g.hciPercentage = g.pfPercentage = QStringLiteral("1");
    g.active = Pick::First;
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(rows("SELECT PackageID FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.2'"), QStringList{"9"});
    EXPECT_EQ(rows("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = '9'"), QStringList{"HYPOSTATIC PNEUMONIA"});

    EXPECT_EQ(logs(), (QStringList{"Added ICDCode :J18.0 PackageID: 8", "Added ICDCode :J18.1 PackageID: 7", "Added ICDCode :J18.2 PackageID: 9"}));
}

TEST_P(CaseRateCodeTest, AnActiveCodeIsNotAddedTwiceButAnInactiveOneIs)
{
    ui::ScriptedPrompt prompt;
    fillNew();
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    // Needed because the successful save emptied the fields.
    fillNew();
    EXPECT_FALSE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(prompt.texts().last(), "ICDCode :J18.0 is already exist in the database...");
    EXPECT_EQ(prompt.requests().last().icon, ui::Prompt::Icon::Warning);
    EXPECT_EQ(logic->fields.code, "J18.0") << "the refused entry stays";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates"), QStringList{"1"});
    // Two seeded packages plus number 8. The refused second add must not leave behind a package 9
    // that no code uses.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID <> '1'"), QStringList{"3"});
    // Set inactive, the code can be added again: both rows stay.
    conn().execute("UPDATE Medicare..tbMed_MedicalCaseRates SET Status = 0");
    // No refill is needed, since the refused entry is still in the fields. New is still ticked
    // too, so this save makes package 9 while the inactive row keeps package 8.
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(rows("SELECT PackageID, Status FROM Medicare..tbMed_MedicalCaseRates ORDER BY PackageID"), (QStringList{"8|0", "9|1"}));
}

TEST_P(CaseRateCodeTest, RvsCodesKeepOneDescriptionAndEachRowsOwnStatus)
{
    ui::ScriptedPrompt prompt;
    // 44950 bound to two packages: a new one, then package 7.
    for (bool picked : {false, true}) {
        fillNew(QStringLiteral("44950"));
        logic->setKind(CodeKind::RVS);
        // For an RVS code the package takes its name from this description, not from the case type
        // box, as the APPENDECTOMY check after the loop shows.
        logic->fields.description = QStringLiteral("APPENDECTOMY");
        if (picked) {
            logic->setNewCaseType(false);
            logic->takeCaseType(pickSeven());
            logic->fields.code = QStringLiteral("44950");
            logic->fields.description = QStringLiteral("APPENDECTOMY");
            logic->fields.active = Pick::First;
            // This also explains a later result: the row of package 8 is inactive from here on
            // because of this statement, not because of the edit.
            conn().execute("UPDATE Medicare..tbMed_procedures SET Status = 0"); // so it may be added again
        }
        ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
        EXPECT_EQ(prompt.texts().last(), "RVSCode :44950 has been successfully inserted...");
    }
    EXPECT_EQ(rows("SELECT Package, CaseType FROM Medicare..tbMedPackage WHERE PackageID = '8'"), QStringList{"APPENDECTOMY|2"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Build_File..tbIcdDiagMain"), QStringList{"0"}) << "RVS codes stay out of the ICD-10 list";

    // Edit the row of package 7, loaded from the list.
    logic->setMode(2);
    logic->setKind(CodeKind::RVS);
    // The code alone is not enough to find the row, since 44950 now belongs to packages 7 and 8;
    // the package ID chooses between them.
    logic->LoadCaseCodePackage(QStringLiteral("44950"), QStringLiteral("7"));
    EXPECT_EQ(logic->fields.packageIdLabel, "7");
    EXPECT_EQ(logic->fields.cr, "15000");
    logic->fields.description = QStringLiteral("APPENDECTOMY, OPEN");
    logic->fields.active = Pick::Second;
    logic->fields.days45 = true;
    logic->fields.cr = QStringLiteral("16000");
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(prompt.texts().last(), "RVSCode :44950 has been successfully updated...");
    // The description on every row; the status and flags on the loaded package's row only.
    EXPECT_EQ(rows("SELECT PackageID, Description, Status, Is45DaysAnnualBenefit FROM Medicare..tbMed_procedures ORDER BY PackageID"),
              (QStringList{"7|APPENDECTOMY, OPEN|0|1", "8|APPENDECTOMY, OPEN|0|0"}));
    EXPECT_EQ(rows("SELECT Package, Amount, Status FROM Medicare..tbMedPackage WHERE PackageID = '7'").first().section('|', 0, 0), "APPENDECTOMY, OPEN");
    EXPECT_EQ(conn().open("SELECT Amount FROM Medicare..tbMedPackage WHERE PackageID = '7'").money("Amount").text(), "16000.00");
    EXPECT_EQ(logs(), (QStringList{"Added ICDCode :44950 PackageID: 7", "Added ICDCode :44950 PackageID: 8", "Updated RVSCode :44950 PackageID: 7"}));

    // No active row left: the edit is refused.
    logic->LoadCaseCodePackage(QStringLiteral("44950"), QStringLiteral("7"));
    logic->fields.active = Pick::First;
    EXPECT_FALSE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(prompt.texts().last(), "RVSCode :44950 does not exist in the database...");
}

TEST_P(CaseRateCodeTest, IcdEditChangesTheSharedPackageAndLogsTwice)
{
    ui::ScriptedPrompt prompt;
    // Binds two codes to package 7, so that an edit made through one can be observed through the
    // other.
    for (const char *code : {"J18.1", "J18.8"}) {
        logic->setMode(1);
        logic->takeCaseType(pickSeven());
        logic->fields.code = QString::fromLatin1(code);
        logic->fields.description = QStringLiteral("PNEUMONIA ") + QString::fromLatin1(code);
        ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    }
    logic->setMode(2);
    logic->fields.searchText = QStringLiteral("J18");
    logic->fields.byCode = true;
    logic->search();
    ASSERT_EQ(logic->list().RecordCount(), 2);
    // The list shows the stored amount with two decimals, while the edit box shows the same amount
    // as 15000.
    EXPECT_EQ(db::valueText(logic->list().valueAt(0, 3)), "15000.00");
    logic->loadListRow(0);
    EXPECT_EQ(logic->fields.code, "J18.1");
    logic->fields.caseType = QStringLiteral("PNEUMONIA, MODERATE RISK");
    logic->fields.hci = QStringLiteral("11000");
    logic->fields.zBenefit = true;
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    // Both codes of package 7 see its new values.
    logic->LoadCaseCodePackage(QStringLiteral("J18.8"), QStringLiteral("7"));
    EXPECT_EQ(logic->fields.caseType, "PNEUMONIA, MODERATE RISK");
    EXPECT_EQ(logic->fields.hci, "11000");
    EXPECT_TRUE(logic->fields.zBenefit);
    EXPECT_EQ(rows("SELECT CaseType FROM Medicare..tbMed_MedicalCaseRates WHERE ICDCode = 'J18.1'"), QStringList{"PNEUMONIA, MODERATE RISK"});
    // The first two rows are the Added ones from the loop. One ICD edit writes two rows that
    // differ only in Update and Updated, whereas the RVS edit above wrote one.
    EXPECT_EQ(logs().mid(2), (QStringList{"Update ICDCode :J18.1 PackageID: 7", "Updated ICDCode :J18.1 PackageID: 7"}));

    // Set inactive, the code leaves the suite's ICD-10 search too.
    suite::DiagnosisCodeFinder finder;
    finder.setConnection(&conn());
    // Checked before the code is made inactive, so that the false result at the end is known to
    // come from the edit and not from a code the finder never saw.
    EXPECT_TRUE(finder.FindICDCode(QStringLiteral("J18.1")));
    // J18.8 was the last code loaded, so J18.1 must be loaded again or the save would not be aimed
    // at it.
    logic->LoadCaseCodePackage(QStringLiteral("J18.1"), QStringLiteral("7"));
    logic->fields.active = Pick::Second;
    ASSERT_TRUE(logic->save(QStringLiteral("CLERK01")));
    EXPECT_EQ(rows("SELECT Status FROM Build_File..tbIcdDiagMain WHERE Code = 'J18.1'"), QStringList{"0"});
    EXPECT_FALSE(finder.FindICDCode(QStringLiteral("J18.1")));
}

TEST_P(CaseRateCodeTest, AFailingStatementLeavesEveryTableAsItWas)
{
    ui::ScriptedPrompt prompt;
    conn().execute("DROP TABLE Medicare..tbMedLogs"); // the save's last statement fails
    fillNew();
    // The database error must leave save as an exception, not be turned into a prompt and a false
    // result.
    EXPECT_THROW(logic->save(QStringLiteral("CLERK01")), db::Error);
    // The code, package and ICD-10 rows are all written by a successful save, so finding none of
    // them shows that they are rolled back together when the log row fails.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMed_MedicalCaseRates"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Medicare..tbMedPackage WHERE PackageID <> '1'"), QStringList{"2"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Build_File..tbIcdDiagMain"), QStringList{"0"});
    // The fields are cleared only after a stored save, so the clerk's entry survives the failure
    // and can be saved again.
    EXPECT_EQ(logic->fields.code, "J18.0");
}

// TEST_P only defines test patterns; this line makes them run, once for each database backend the
// macro supplies.
INSTANTIATE_DB_TEST(CaseRateCodeTest);

} // namespace
