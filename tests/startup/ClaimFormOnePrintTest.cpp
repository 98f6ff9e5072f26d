// Claim form 1, complete (Reports > Claim Form I > Complete), printed from the main window after
// the clerk saved the claim's form 1 in its window, for patients still confined (no claim row yet)
// and discharged, on the sample of each profile: Part I (the member) and Part III (the employer)
// print what claim form 1 stored, as the window shows it again, against SQL on the stored rows.
#include "SampleFixture.h"
#include "StaleSaveCases.h"

#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/form1/Form1Logic.h"
#include "claims/entry/frmForm1Entry.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/frmView.h"
#include "startup/PatientLists.h"
#include "support/PrintedTexts.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using claims::entry::Form1Member;
using stale_save::typeOver;
using testing_support::printedTexts;

std::string str(const QStringList &l) { return l.join(QLatin1Char('|')).toStdString(); }

class ClaimFormOnePrintTest : public testing_support::SampleWithReportsTest {
protected:
    // The sample of `profile` in place of the test's, the program started on it by the clerk.
    bool startOn(const QString &profile)
    {
        delete window_.data();
        if (profile != QLatin1String("current")) {
            db_ = testing_support::TestDatabase::create(GetParam());
            db_->loadSample({testing_support::kSamplePassword, profile});
            resetProgramState();
            testing_support::signInAs(QStringLiteral("CLERK01"));
        }
        return startProgram();
    }
    // Chooses the row of `claim` on a list tab of the main window, as the clerk clicks it.
    bool selectClaim(int tab, const QString &claim)
    {
        window_->ssTabMed->setCurrentIndex(tab);
        window_->chkRecent->setChecked(false);
        window_->txtSearch[tab]->clear();
        window_->LoadLists(tab);
        auto *model = window_->listModel(tab);
        for (int r = 0; r < model->rowCount(); ++r) {
            window_->flexMSHList[tab]->setCurrentIndex(model->index(r, 0));
            if (window_->selection().tabClaim() == claim)
                return true;
        }
        return false;
    }
    void trigger(const char *name)
    {
        QAction *item = window_->menuItem(QLatin1String(name));
        ASSERT_TRUE(item && item->isEnabled()) << name;
        item->trigger();
    }
    // Data Entry > PhilHealth Form 1 Entry on the selected row: the street typed over and, where
    // given, the employer's number typed and Enter (the look-up fills his name and address), Save.
    void saveForm1(const QString &street, const QString &employer)
    {
        trigger("mnuForm1");
        frmForm1Entry *form = frmForm1Entry::openInstance();
        ASSERT_TRUE(form && form->isVisible());
        ASSERT_EQ(form->txtPatInfo[0]->text().trimmed(), window_->selection().tabClaim()) << "the form opens on the selected claim";
        ASSERT_FALSE(form->txtMemNumber->text().trimmed().isEmpty()) << "the sample's claim form 1 is taken";
        typeOver(form->txtMember[Form1Member::Street], street);
        if (!employer.isEmpty()) {
            typeOver(form->txtEmplrNumber, employer);
            QTest::keyClick(form->txtEmplrNumber, Qt::Key_Return);
        }
        QTest::mouseClick(form->cmdCheckMDR, Qt::LeftButton);
        if (frmForm1Entry::openInstance() && frmForm1Entry::openInstance()->isVisible())
            frmForm1Entry::openInstance()->cmdClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed form goes, as the event loop lets it
    }
    // Reports > Claim Form I > Complete on the selected row: the texts of the form shown.
    QStringList printComplete(const QString &claim)
    {
        QStringList texts;
        QTimer viewer;
        viewer.setInterval(20);
        QObject::connect(&viewer, &QTimer::timeout, [&] {
            auto *v = qobject_cast<reports::frmView *>(QApplication::activeModalWidget());
            if (!v)
                return;
            viewer.stop();
            EXPECT_EQ(v->windowTitle(), "Claim Form 1 - Complete");
            if (const auto rpt = v->currentReport()) {
                const report::Document &doc = rpt->document();
                texts = printedTexts(doc);
                EXPECT_TRUE(testing_support::layoutFindings(doc).isEmpty()) << str(testing_support::layoutFindings(doc));
                // CLAIMS_REPORT_DUMP names a folder to write the page to, to look at it
                if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP"))
                    report::writePdf(doc, qEnvironmentVariable("CLAIMS_REPORT_DUMP") + QStringLiteral("/ClaimForm1-") + claim + QStringLiteral(".pdf"));
            }
            v->reject();
        });
        viewer.start();
        trigger("mnu_CF1_Complete");
        viewer.stop();
        return texts;
    }
    QString text(const QString &sql, const QVariantList &params = {}) { return db::valueText(conn().scalar(sql, params)).trimmed(); }
};

TEST_P(ClaimFormOnePrintTest, CompletePrintsTheMemberAndEmployerClaimFormOneStoredConfinedOrDischarged)
{
    struct Case {
        const char *claim;
        int tab;
        const char *employer; // typed on the form; none: the stored one stays
    };
    const Case cases[] = {
        {"2400102", startup::TabInPatient, "EMP-0003"}, // confined, a member without employer: employed now
        {"2400103", startup::TabInPatient, ""},         // confined, an employed member
        {"2400305", startup::TabDischarge, ""},         // discharged, claim form 2 entered
        {"2400311", startup::TabDischarge, ""},         // discharged and computed, claim form 2 not entered
    };
    ui::ScriptedPrompt prompt;
    for (const char *profile : {"current", "legacy"}) {
        SCOPED_TRACE(profile);
        ASSERT_TRUE(startOn(QString::fromLatin1(profile)));
        const QStringList types = [&] {
            QStringList out;
            const db::Recordset rs = conn().open("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode");
            for (const QVariantList &r : rs.rows())
                out << db::valueText(r[0]).trimmed();
            return out;
        }();
        for (const Case &k : cases) {
            const QString claim = QString::fromLatin1(k.claim);
            SCOPED_TRACE(k.claim);
            ASSERT_TRUE(selectClaim(k.tab, claim)) << "not listed";
            const QString street = QStringLiteral("%1 MABINI ST.").arg(claim.right(3));
            saveForm1(street, QString::fromLatin1(k.employer));
            if (HasFatalFailure())
                return;
            // What claim form 1 stored: its member and the employer taken with it.
            const db::Recordset stored = conn().open(
                "SELECT f.MemberNumber, m.LastName, m.FirstName, m.MiddleName, m.Street, m.Barangay, m.ZipCode, m.BirthDate, m.MemberType, "
                "z.Place, z.Province, e.EmployerNum, e.EmployerName, e.EmployerAddress, e.ContactNum FROM Medicare..tbMedForm1 f "
                "JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber LEFT JOIN Medicare..tbMedZipCode z ON z.ZipCode = m.ZipCode "
                "LEFT JOIN Medicare..tbMedEmployer e ON e.EmployerNum = f.employernum WHERE f.IDNum = ?",
                {claim});
            ASSERT_FALSE(stored.isEmpty());
            ASSERT_EQ(stored.text("Street").trimmed(), street) << "saved through the window: " << str(prompt.texts());
            if (*k.employer)
                ASSERT_EQ(stored.text("EmployerNum").trimmed(), QString::fromLatin1(k.employer));
            EXPECT_EQ(text("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ?", {claim}) == "0",
                      k.tab == startup::TabInPatient || claim == QLatin1String("2400311"))
                << "the claim row as the road has it";

            ASSERT_TRUE(selectClaim(k.tab, claim));
            const QStringList t = printComplete(claim);
            ASSERT_FALSE(t.isEmpty()) << "the form was shown";
            // Part I as the claim form 1 window shows the member again.
            const auto shown = claims::form1::loadMemberInformation(conn(), claim, text("SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?", {claim}));
            ASSERT_TRUE(shown.has_value());
            const QString name = QStringLiteral("%1, %2 %3").arg(stored.text("LastName").trimmed(), stored.text("FirstName").trimmed(), stored.text("MiddleName").trimmed()).trimmed();
            EXPECT_EQ(name, QStringLiteral("%1, %2 %3").arg(shown->lastName.trimmed(), shown->firstName.trimmed(), shown->middleName.trimmed()).trimmed());
            const int type = stored.text("MemberType").trimmed().toInt();
            ASSERT_TRUE(type >= 1 && type <= types.size());
            const QStringList part1 = {stored.text("MemberNumber").trimmed(),
                                       types[type - 1],
                                       name,
                                       street + QLatin1Char(' ') + stored.text("Barangay").trimmed(),
                                       stored.text("Place").trimmed(),
                                       stored.text("Province").trimmed(),
                                       stored.text("ZipCode").trimmed(),
                                       stored.toDateTime(QStringLiteral("BirthDate")).date().toString(QStringLiteral("MM/dd/yyyy"))};
            const QStringList part3 = {stored.text("EmployerNum").trimmed(), stored.text("EmployerName").trimmed(), stored.text("EmployerAddress").trimmed(),
                                       stored.text("ContactNum").trimmed()};
            for (const QString &value : part1 + part3)
                if (!value.isEmpty())
                    EXPECT_TRUE(t.contains(value)) << value.toStdString() << " not printed: " << str(t);
            EXPECT_TRUE(t.contains(claim)) << str(t);
        }
    }
}

INSTANTIATE_DB_TEST(ClaimFormOnePrintTest);

} // namespace
