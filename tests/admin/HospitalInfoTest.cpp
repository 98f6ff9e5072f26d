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
    suite::ClaimLib().Hospital.reload();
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

    // A PCF that is not an amount: refused before the supervisor is asked.
    type(w->txtHospInfo[Box::PCF], "12abc");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"The PCF must be an amount, such as 1,234.50."});
    EXPECT_TRUE(asked.isEmpty());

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
    EXPECT_EQ(conn().scalar("SELECT HospitalName FROM Medicare..tbMedHospitalProfile").toString(), "SAMPLE HOSPITAL");
    EXPECT_EQ(Money::fromVariant(stored("PCF")), before);
    EXPECT_TRUE(shared::hospital().PCF.isZero());

    // Escape leaves without saving.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(w->isVisible());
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

INSTANTIATE_DB_TEST(HospitalInfoTest);

} // namespace
