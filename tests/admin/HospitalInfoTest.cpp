// The hospital information window, on both backends.
#include "admin/hospital/frmHospInfo.h"
#include "platform/db/Connection.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "support/ProgramState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using admin::frmHospInfo;
using admin::FoundCode;
using shared::Money;
using testing_support::ProgramStateTest;
using ui::ScriptedPrompt;

namespace {

using Box = frmHospInfo::Box;

class HospitalInfoTest : public ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        if (IsSkipped())
            return;
        // What an earlier save left: the settings row and the profile.
        admin::HospitalInfo v;
        v.pcf = QStringLiteral("500");
        v.account = QStringLiteral("C0001");
        v.administrator = QStringLiteral("DR. ANA REYES");
        v.adminTitle = QStringLiteral("Medical Director");
        v.formsDate = QDate(2010, 1, 1);
        v.trackingNumber = true;
        conn().call("Medic_UpdateHospitalInfo", admin::HospitalInfoLogic::updateArguments(v, Money::fromPesos(500)));
        suite::ClaimLib().Hospital.setHospitalName(QStringLiteral("SAMPLE HOSPITAL"));
        suite::ClaimLib().Hospital.setAddressParts(
            {QStringLiteral("NATIONAL HIGHWAY"), QStringLiteral("PARIAN"), QStringLiteral("CALAMBA CITY"), QStringLiteral("LAGUNA"), QStringLiteral("4027")});
    }
    std::unique_ptr<frmHospInfo> window()
    {
        auto w = std::make_unique<frmHospInfo>(conn(), suite::ClaimLib().Hospital, shared::hospital());
        w->validate = [this](const QString &remarks) {
            asked << remarks;
            return allow;
        };
        w->logic().findAccount = [this](const QString &search) -> std::optional<FoundCode> {
            searches << search;
            if (search.isEmpty() || search == QLatin1String("C0001"))
                return FoundCode{QStringLiteral("C0001"), QStringLiteral("SAMPLE HMO CORPORATION")};
            return std::nullopt;
        };
        w->logic().findPackage = [](const QString &) { return std::optional<FoundCode>(); };
        w->load();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Replaces a box's text as the clerk does: select all, then type.
    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    QVariant stored(const char *column) { return conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedHospital").arg(QLatin1String(column))); }

    QStringList asked, searches;
    bool allow = true;
};

TEST_P(HospitalInfoTest, SaveSendsTheSixteenArgumentsAndTheProgramUsesThemAtOnce)
{
    auto w = window();
    EXPECT_EQ(w->txtHospInfo[Box::PCF]->text(), "500.00");
    EXPECT_EQ(w->txtHospInfo[Box::AccountName]->text(), "SAMPLE HMO CORPORATION");
    EXPECT_EQ(w->dtpFormsDate->date(), QDate(2010, 1, 1));
    EXPECT_TRUE(w->chkPhase1[1]->isChecked());

    type(w->txtHospInfo[Box::HospitalName], "St. Luke's Sample Hospital");
    type(w->txtHospInfo[Box::PCF], "1,234.50");
    type(w->txtHospInfo[Box::Administrator], "  Dr. O'Neil");
    type(w->txtHospInfo[Box::MSSDOfficer], "Ma. D'Cruz");
    type(w->txtHospInfo[Box::AccountCode], " c0001 ");
    QTest::keyClick(w->chkPhase1[0], Qt::Key_Space);
    QTest::keyClick(w->chkReportDescription, Qt::Key_Space);
    QVariantList sent;
    const auto store = w->logic().storeSettings;
    w->logic().storeSettings = [&](const QVariantList &args) {
        sent = args;
        store(args);
    };
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"Update Hospital Info"});
    EXPECT_EQ(w->result(), QDialog::Accepted);

    ASSERT_EQ(sent.size(), 16);
    EXPECT_EQ(sent[0].toString(), "St. Luke`s Sample Hospital");
    EXPECT_EQ(Money::fromVariant(sent[5]), Money::fromCentavos(123450));
    EXPECT_EQ(sent[6].toString(), "C0001");
    EXPECT_EQ(sent[8].toString(), "  Dr. O`Neil");
    EXPECT_EQ(sent[10].toDate(), QDate(2010, 1, 1));
    EXPECT_EQ(sent[11].toDate(), QDate(1900, 1, 1)); // none stored
    EXPECT_EQ((QVariantList{sent[12], sent[13], sent[14]}), (QVariantList{1, 1, 1}));
    EXPECT_EQ(sent[15].toString(), "Ma. D`Cruz");
    // The profile keeps the apostrophe; the settings row has the grave accent.
    EXPECT_EQ(suite::ClaimLib().Hospital.HospitalName(), "St. Luke's Sample Hospital");
    EXPECT_EQ(Money::fromVariant(stored("PCF")), Money::fromCentavos(123450));
    EXPECT_EQ(stored("MSSD").toString(), "Ma. D`Cruz");
    // The program's settings follow at once.
    const shared::HospitalSettings &s = shared::hospital();
    EXPECT_EQ(s.PCF, Money::fromCentavos(123450));
    EXPECT_EQ(s.HospitalAdministrator.trimmed(), "Dr. O`Neil");
    EXPECT_TRUE(s.ActivatePhase1 && s.ActivatePhase1_2 && s.isAllowShowReportDescription);
    EXPECT_EQ(s.HospitalAccountNum, "C0001");
}

TEST_P(HospitalInfoTest, ARefusedSaveChangesNothing)
{
    ScriptedPrompt prompt;
    auto w = window();
    const Money before = Money::fromVariant(stored("PCF"));

    // A PCF or beds that the program's one reader refuses: told naming the box, which takes the
    // focus, before the supervisor is asked.
    const struct {
        Box box;
        const char *typed;
        const char *message;
    } refused[] = {
        {Box::PCF, "12abc", "PCF: \"12abc\" is not an amount. Type digits with a decimal point, such as 1,250.50."},
        {Box::PCF, "1,2,3", "PCF: \"1,2,3\" is not an amount. Type digits with a decimal point, such as 1,250.50."},
        {Box::PCF, "1e3", "PCF: \"1e3\" is not an amount. Type digits with a decimal point, such as 1,250.50."},
        {Box::PCF, "-5", "PCF cannot be negative."},
        {Box::PCF, "", "PCF: please type an amount."},
        {Box::Beds, "twelve", "Beds: \"twelve\" is not a whole number."},
    };
    for (const auto &r : refused) {
        prompt.clear();
        type(w->txtHospInfo[r.box], QString::fromLatin1(r.typed));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(r.message)});
        EXPECT_EQ(w->focusWidget(), w->txtHospInfo[r.box]);
        type(w->txtHospInfo[r.box], QStringLiteral("500"));
    }
    // The city or the province left empty (claim form 2 would print the address without them).
    const struct {
        QLineEdit *box;
        const char *message;
    } emptyParts[] = {
        {w->txtMunicipality, "Please enter the City / Municipality: claim form 2 and the mandatory report print it."},
        {w->txtProvince, "Please enter the Province: claim form 2 and the mandatory report print it."},
    };
    for (const auto &r : emptyParts) {
        prompt.clear();
        const QString was = r.box->text();
        type(r.box, QStringLiteral("   "));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromLatin1(r.message)});
        EXPECT_EQ(w->focusWidget(), r.box);
        type(r.box, was);
    }
    EXPECT_EQ(suite::ClaimLib().Hospital.Municipality(), "CALAMBA CITY");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(w->isVisible());

    // A refused access code.
    prompt.clear();
    type(w->txtHospInfo[Box::PCF], "800");
    allow = false;
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().isEmpty());

    // A call that fails after the profile was written: nothing of the save is kept.
    allow = true;
    type(w->txtHospInfo[Box::HospitalName], "CHANGED NAME");
    w->logic().storeSettings = [](const QVariantList &) { throw db::Error(QStringLiteral("the server refused the call")); };
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompt.requests().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("the server refused the call"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtHospInfo[Box::HospitalName]->text(), "CHANGED NAME");
    EXPECT_EQ(suite::ClaimLib().Hospital.HospitalName(), "SAMPLE HOSPITAL");
    EXPECT_EQ(conn().scalar("SELECT Company FROM Patient_Data..tbHospitalInfo").toString(), "SAMPLE HOSPITAL");
    EXPECT_EQ(Money::fromVariant(stored("PCF")), before);
    EXPECT_TRUE(shared::hospital().PCF.isZero());

    // Escape asks over what was typed and not saved; Yes leaves without saving.
    prompt.clear();
    prompt.answer(ui::Prompt::Answer::Yes);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(prompt.texts().value(0).startsWith("What was typed in this window (the hospital information) is not saved."))
        << prompt.texts().join('|').toStdString();
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(suite::ClaimLib().Hospital.HospitalName(), "SAMPLE HOSPITAL");
}

TEST_P(HospitalInfoTest, ACodeRefusedInItsBoxIsRefusedAgainBySave)
{
    // Alt+S saves without the focus leaving the account box: the checks run again before the
    // access code, a refused code keeps the window open with no company beside it, and nothing
    // is stored.
    ScriptedPrompt prompt;
    auto w = window();
    w->txtHospInfo[Box::AccountCode]->setFocus();
    type(w->txtHospInfo[Box::AccountCode], "nosuch2");
    QTest::keyClick(w.get(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(300); // the button's click follows its shortcut
    EXPECT_TRUE(prompt.texts().contains("Account Code does not exist..."));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(w->isVisible());
    // A click on Save takes the focus from the box first; the code is refused all the same.
    prompt.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompt.texts().contains("Account Code does not exist..."));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtHospInfo[Box::AccountCode]);
    EXPECT_EQ(w->txtHospInfo[Box::AccountName]->text(), "");
    EXPECT_EQ(stored("AccountNum").toString(), "C0001");

    // The newborn package too: a code that no package has is not saved.
    type(w->txtHospInfo[Box::AccountCode], "C0001");
    type(w->txtHospInfo[Box::PackageCode], "NB9");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtHospInfo[Box::PackageCode]);
    EXPECT_EQ(stored("NewBornPackageID").toString(), "");

    // Good codes save.
    w->txtHospInfo[Box::PackageCode]->clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{"Update Hospital Info"});
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_P(HospitalInfoTest, TheNameSavedIsTheOneEveryReportReads)
{
    // The report headers, the lists and the claim forms read one name and address: the hospital
    // information's, which the window edits; the program uses the new ones at once.
    auto w = window();
    type(w->txtHospInfo[Box::HospitalName], "RENAMED GENERAL HOSPITAL");
    type(w->txtStreet, "NEW ROAD");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(w->result(), QDialog::Accepted);
    const QString line = QStringLiteral("NEW ROAD, PARIAN, CALAMBA CITY, LAGUNA 4027");
    EXPECT_EQ(conn().open("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo").RecordCount(), 1);
    EXPECT_EQ(conn().scalar("SELECT Company FROM Patient_Data..tbHospitalInfo").toString(), "RENAMED GENERAL HOSPITAL");
    EXPECT_EQ(conn().scalar("SELECT Address1 FROM Patient_Data..tbHospitalInfo").toString(), line);
    EXPECT_EQ(shared::hospital().HospitalName, "RENAMED GENERAL HOSPITAL");
    EXPECT_EQ(shared::hospital().HospitalAddress, line);
    // Another workstation's claim library reads the same.
    suite::ClaimLibrary other(&conn());
    EXPECT_EQ(other.Hospital.HospitalName(), "RENAMED GENERAL HOSPITAL");
    EXPECT_EQ(other.Hospital.Address(), line);
}

TEST_P(HospitalInfoTest, BedsUpDownAndTheLookUps)
{
    ScriptedPrompt prompt;
    auto w = window();
    struct Case {
        const char *before;
        QToolButton *frmHospInfo::*button;
        const char *after;
    } cases[] = {{"", &frmHospInfo::upBedsUp, "1"}, {"0", &frmHospInfo::upBedsDown, "0"}, {"12", &frmHospInfo::upBedsUp, "13"},
                 {"12", &frmHospInfo::upBedsDown, "11"}, {"x", &frmHospInfo::upBedsDown, "x"}};
    for (const Case &c : cases) {
        w->txtHospInfo[Box::Beds]->setText(QLatin1String(c.before));
        QTest::mouseClick(w.get()->*c.button, Qt::LeftButton);
        EXPECT_EQ(w->txtHospInfo[Box::Beds]->text(), c.after) << c.before;
    }

    // The account box is checked as the clerk leaves it; an unknown code keeps the focus.
    w->txtHospInfo[Box::AccountCode]->setFocus();
    type(w->txtHospInfo[Box::AccountCode], "zz9");
    QTest::keyClick(w->txtHospInfo[Box::AccountCode], Qt::Key_Tab);
    EXPECT_EQ(prompt.texts(), QStringList{"Account Code does not exist..."});
    EXPECT_EQ(searches.last(), "ZZ9");
    // The look-up button lists every account, whatever the box holds.
    QTest::mouseClick(w->cmdAccountSearch, Qt::LeftButton);
    EXPECT_EQ(searches.last(), "");
    EXPECT_EQ(w->txtHospInfo[Box::AccountCode]->text(), "C0001");
    // An empty box clears the company without a search.
    const qsizetype before = searches.size();
    w->txtHospInfo[Box::AccountCode]->clear();
    EXPECT_TRUE(w->validateAccount());
    EXPECT_EQ(searches.size(), before);
    EXPECT_EQ(w->txtHospInfo[Box::AccountName]->text(), "");
}

TEST_P(HospitalInfoTest, AStoredAccountThatNoLongerExistsIsSaidWhileTheWindowOpens)
{
    ScriptedPrompt prompt;
    admin::HospitalInfo v;
    v.account = QStringLiteral("GONE1");
    conn().call("Medic_UpdateHospitalInfo", admin::HospitalInfoLogic::updateArguments(v, Money()));
    auto w = window();
    EXPECT_EQ(prompt.texts(), QStringList{"Account Code does not exist..."});
    EXPECT_EQ(w->txtHospInfo[Box::AccountCode]->text(), "GONE1");
    EXPECT_EQ(w->txtHospInfo[Box::PCF]->text(), "0.00");
}

// The accreditation number is printed one character a box in claim form 2's twelve PAN boxes: typed
// key by key past twelve characters it is refused naming the box, nothing is stored, and the
// clerk stays in the box; twelve are saved, trimmed. A longer number an earlier version stored
// opens whole and stays as it is on every save that leaves it (unedited, or typed back as it was);
// only a number typed anew is refused.
TEST_P(HospitalInfoTest, TheAccreditationNumberTakesWhatClaimForm2sTwelveBoxesPrint)
{
    struct Case {
        const char *typed;
        const char *stored; // nullptr: refused, the number stored before stays
    } cases[] = {{"H92006017", "H92006017"},
                 {"H92006017123", "H92006017123"},
                 {" H92006017123 ", "H92006017123"},
                 {"H920060171234", nullptr},
                 {"12345678901234567890123456789012345678901", nullptr}};
    suite::ClaimLib().Hospital.setAccreditationNumber(QStringLiteral("H92000999"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPrompt prompt;
        asked.clear();
        auto w = window();
        QLineEdit *box = w->txtHospInfo[Box::Accreditation];
        box->setFocus();
        type(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        if (c.stored) {
            EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
            EXPECT_EQ(w->result(), QDialog::Accepted);
            EXPECT_EQ(suite::ClaimLib().Hospital.AccreditationNumber(), QString::fromLatin1(c.stored));
            continue;
        }
        EXPECT_TRUE(prompt.texts().value(0).startsWith(QStringLiteral("Accreditation # takes at most 12 characters: \"%1").arg(QString::fromLatin1(c.typed).left(12))))
            << prompt.texts().join('|').toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(asked.isEmpty()) << "refused before the supervisor is asked";
        EXPECT_NE(suite::ClaimLib().Hospital.AccreditationNumber(), QString::fromLatin1(c.typed).trimmed());
        w->hide();
    }
}

// A number longer than twelve characters that an earlier version stored: a save that leaves it
// (unedited, another box changed, the number typed back as it was) keeps it as stored, and only a
// longer number typed anew is refused, naming the box, before the supervisor is asked.
TEST_P(HospitalInfoTest, ALongerNumberStoredEarlierStaysOnEverySaveThatLeavesIt)
{
    const QString earlier = QStringLiteral("H92-000-999-01");
    conn().execute("UPDATE Medicare..tbMedHospitalProfile SET AccreditationNumber = ?", {earlier});
    const auto storedNumber = [&] { return conn().scalar("SELECT AccreditationNumber FROM Medicare..tbMedHospitalProfile").toString(); };
    {
        // Unedited.
        ScriptedPrompt prompt;
        auto w = window();
        EXPECT_EQ(w->txtHospInfo[Box::Accreditation]->text(), earlier);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(storedNumber(), earlier);
    }
    {
        // Another box changed, the number typed again as it stands, with blanks around it.
        ScriptedPrompt prompt;
        auto w = window();
        type(w->txtHospInfo[Box::Administrator], QStringLiteral("DR. JUAN CRUZ"));
        type(w->txtHospInfo[Box::Accreditation], QStringLiteral(" H92-000-999-01 "));
        QTest::keyClick(w->txtHospInfo[Box::Accreditation], Qt::Key_Tab);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(storedNumber(), earlier);
        EXPECT_EQ(stored("Administrator").toString(), "DR. JUAN CRUZ");
    }
    {
        // A longer number typed anew is refused; a number of twelve then saves.
        ScriptedPrompt prompt;
        asked.clear();
        auto w = window();
        QLineEdit *box = w->txtHospInfo[Box::Accreditation];
        type(box, QStringLiteral("H92-000-999-02"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(prompt.texts().value(0).startsWith("Accreditation # takes at most 12 characters: ")) << prompt.texts().join('|').toStdString();
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_EQ(storedNumber(), earlier);
        type(box, QStringLiteral("H92006017"));
        prompt.clear();
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(storedNumber(), "H92006017");
    }
}

INSTANTIATE_DB_TEST(HospitalInfoTest);

} // namespace
