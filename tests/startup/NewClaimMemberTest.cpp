// Claim form 2 of a claim not stored yet, on the sample database, after claim form 1 of the stay
// was saved through its window with a member other than the registry's and an employer other than
// the member's own: every era's screen and direct filing open with claim form 1's member and
// employer, not the registry's number; the current screen's save then goes through and files the
// claim under them.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "platform/suite/ClaimFactHomes.h"
#include "support/MessageBoxes.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace testing_support;
using claims::entry::EntryPage;
using claims::entry::Form1Member;
using claims::entry::MemberInfo;
using claims::entry::Relation;

// Claim form 1 of the stay taken through its window: the member's number typed and left by Tab
// (a new member's names typed), the employer's number typed and left by Tab, Spouse, Save.
void takeClaimForm1(db::Connection &c, const QString &stay, const QString &member, const QString &lastName, const QString &employer)
{
    shared::session().Form1IdNum = shared::session().Form1HospNum = stay;
    frmForm1Entry f(nullptr, &c);
    showActive(&f);
    focusBox(f.txtMemNumber);
    typeChars(member);
    key(Qt::Key_Tab);
    if (f.txtMember[Form1Member::LastName]->text() != lastName) { // a member the master does not hold yet
        focusBox(f.txtMember[Form1Member::LastName]);
        typeChars(lastName);
        focusBox(f.txtMember[Form1Member::FirstName]);
        typeChars(QStringLiteral("ANA"));
    }
    focusBox(f.txtEmplrNumber);
    typeChars(employer);
    key(Qt::Key_Tab);
    QTest::mouseClick(f.optRelative[Relation::Spouse], Qt::LeftButton);
    if (f.cmbType->currentText() == QLatin1String("NON-PHIC"))
        f.cmbType->setCurrentIndex(0);
    QTest::mouseClick(f.cmdCheckMDR, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible()) << "claim form 1 saved";
}

// An admission of the sample's patient S-000113 as the admitting module records it.
void admit(db::Connection &c, const QString &stay, const QDate &day)
{
    c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID, Condition, AttendingDoctor1) "
              "VALUES (?, 'S-000113', ?, ?, 'MEM', 'W-101', '1', 'D001')",
              {stay, QDateTime(day, QTime(9, 15)), QDateTime(day.addDays(3), QTime(11, 30))});
}

struct Shown {
    QString member, lastName, employer, employerName;
};

template <class Screen>
Shown claimForm2(const QString &stay, bool save = false)
{
    auto w = std::make_shared<Screen>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    if constexpr (std::is_same_v<Screen, frmEntryACR>)
        w->SkipCloseQuestion = true;
    else
        w->CloseWithoutAsking = true;
    w->setIdNum(stay);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(EntryPage::Member);
    const claims::entry::EntryMemberSections &m = *w->memberSections;
    const Shown shown{m.txtMemNumber->text(), m.txtMember[MemberInfo::LastName]->text(), m.txtEmplrNumber->text().trimmed(),
                      m.txtMember[MemberInfo::Employer]->text()};
    if (save) {
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << "claim form 2 saved";
    }
    w->hide();
    return shown;
}

class NewClaimMemberTest : public SampleWindowsTest {};

TEST_P(NewClaimMemberTest, ClaimForm2OfANewClaimOpensWithClaimForm1sMemberAndEmployer)
{
    MessageBoxes boxes;
    const QString registry = db::valueText(conn().scalar("SELECT SSSGSIS FROM Patient_Data..tbMaster WHERE HospNum = 'S-000113'"));
    const QString current = QStringLiteral("2400305"), caseRateEra = QStringLiteral("1006099"), legacy = QStringLiteral("0906099");

    admit(conn(), caseRateEra, QDate(2010, 6, 1));
    admit(conn(), legacy, QDate(2009, 6, 1));
    // A member the master does not hold yet; and a member it holds.
    takeClaimForm1(conn(), current, QStringLiteral("01-000555666-7"), QStringLiteral("SANTOS"), QStringLiteral("EMP-0003"));
    takeClaimForm1(conn(), caseRateEra, QStringLiteral("19-051234567-3"), QStringLiteral("DELA CRUZ"), QStringLiteral("EMP-0004"));
    takeClaimForm1(conn(), legacy, QStringLiteral("19-051234567-3"), QStringLiteral("DELA CRUZ"), QStringLiteral("EMP-0004"));
    const QString schools = QStringLiteral("DIVISION OF CITY SCHOOLS, CALAMBA"), lakeshore = QStringLiteral("LAGUNA LAKESHORE WATER DISTRICT");

    struct Case {
        const char *screen;
        std::function<Shown()> open;
        Shown expected;
    } cases[] = {
        {"claim form 2", [&] { return claimForm2<frmEntryACR>(current); }, {"01-000555666-7", "SANTOS", "EMP-0003", schools}},
        {"direct filing", [&] { return claimForm2<frmDirect>(current); }, {"01-000555666-7", "SANTOS", "EMP-0003", schools}},
        {"claim form 2 (case-rate era)", [&] { return claimForm2<frmEntry>(caseRateEra); }, {"19-051234567-3", "DELA CRUZ", "EMP-0004", lakeshore}},
        {"claim form 2 (legacy)", [&] { return claimForm2<frmOldEntry>(legacy); }, {"19-051234567-3", "DELA CRUZ", "EMP-0004", lakeshore}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.screen);
        const Shown shown = k.open();
        EXPECT_EQ(shown.member, k.expected.member) << "the registry's is " << registry.toStdString();
        EXPECT_EQ(shown.lastName, k.expected.lastName);
        EXPECT_EQ(shown.employer, k.expected.employer);
        EXPECT_EQ(shown.employerName, k.expected.employerName);
    }

    // Saved as it opened, the claim is filed under claim form 1's member and employer.
    boxes.told.clear();
    claimForm2<frmEntryACR>(current, true);
    EXPECT_FALSE(boxes.told.join('|').contains("Philhealth Number is required")) << boxes.told.join('|').toStdString();
    const auto filed = suite::fact_homes::filedMemberFacts(conn(), current);
    ASSERT_TRUE(filed.has_value());
    EXPECT_EQ(filed->memberNumber, "01-000555666-7");
    EXPECT_EQ(filed->employerNumber.trimmed(), "EMP-0003");
    EXPECT_EQ(filed->relationship, "S");
}

INSTANTIATE_DB_TEST(NewClaimMemberTest);

} // namespace
