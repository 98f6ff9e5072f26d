/*
 * Checks which data entry screen a claim opens, first as a pure choice and then as a full run
 * against the database. The choice takes the request (tab, claim number, direct flag), the site's
 * rules, the admission date and two cut-over dates. The run looks up the admission date by claim
 * number, takes the cut-over dates from the shared hospital settings, logs the run and hands the
 * screen to a replaceable opener.
 */
#include "startup/DataEntryRouter.h"

#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "support/TestDatabase.h"

#include <QDateTime>

using startup::chooseEntryScreen;
using startup::DataEntryRequest;
using startup::DataEntryRouter;
using startup::EntryScreen;

TEST(DataEntryRouter, ScreenBySiteTabAndAdmissionDate)
{
    // Each cut-over date belongs to the newer screen: an admission on 2019-03-01 gives EntryACR,
    // the day before gives Entry; 2013-01-01 gives Entry, the day before OldEntry.
    const QDate forms(2013, 1, 1), acr(2019, 3, 1);
    struct Case {
        QString site;
        int tab;
        QString id;
        bool direct;
        QDate admission;
        EntryScreen screen;
    };
    // The direct flag wins over the admission date, even a missing one. Otherwise an empty claim
    // number or a null date gives None, as do tabs 0 and 2 at QAH.
    const Case cases[] = {
        {"QJ", 0, "1001", false, acr, EntryScreen::EntryACR},
        {"QJ", 1, "1001B", false, acr.addDays(-1), EntryScreen::Entry},
        {"QJ", 2, "1001", false, forms, EntryScreen::Entry},
        {"QJ", 3, "1001", false, forms.addDays(-1), EntryScreen::OldEntry},
        {"QJ", 4, "1001D", true, QDate(), EntryScreen::Direct},
        {"QAH", 0, "1001", false, acr, EntryScreen::None},
        {"QAH", 2, "1001", false, acr, EntryScreen::None},
        {"QAH", 3, "1001", false, acr.addDays(10), EntryScreen::EntryACR},
        {"QAH", 4, "1001", false, acr, EntryScreen::EntryACR},
        {"QAH", 4, "1001D", true, forms.addDays(-400), EntryScreen::Direct},
        {"QAH", 3, "", false, acr, EntryScreen::None},
        {"QAH", 3, "1001", false, QDate(), EntryScreen::None},
    };
    for (const Case &c : cases) {
        const DataEntryRequest r{c.tab, c.id, c.direct};
        EXPECT_EQ(chooseEntryScreen(r, startup::startupSiteRules(c.site), c.admission, forms, acr), c.screen) << c.site.toStdString() << " tab " << c.tab;
    }
}

class DataEntryRouterTest : public testing_support::DbTest {};

TEST_P(DataEntryRouterTest, LogsEveryRunAndOpensTheChosenScreen)
{
    auto &s = shared::hospital();
    s = shared::HospitalSettings{};
    s.FormsImplementationDate = QDateTime(QDate(2013, 1, 1), QTime(0, 0));
    s.ACRFormsImplementationDate = QDateTime(QDate(2019, 3, 1), QTime(0, 0));
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('1001', 'H1', ?)",
                   {QDateTime(QDate(2024, 3, 1), QTime(8, 0))});
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('0900', 'H1', ?)",
                   {QDateTime(QDate(2015, 3, 1), QTime(8, 0))});
    QStringList opened;
    // The lambda holds a reference to the local list, so it must be replaced before the test ends.
    DataEntryRouter::setOpener([&](EntryScreen screen, const QString &id, QWidget *) {
        opened << QStringLiteral("%1:%2").arg(int(screen)).arg(id);
    });
    const auto site = startup::startupSiteRules(QStringLiteral("QAH"));
    EXPECT_EQ(DataEntryRouter::run({3, "1001", false}, site), EntryScreen::EntryACR);
    EXPECT_EQ(DataEntryRouter::run({0, "1001", false}, site), EntryScreen::None);
    EXPECT_EQ(DataEntryRouter::run({4, "0900", false}, site), EntryScreen::Entry);
    // The numbers are the enumerators' integer values, so reordering EntryScreen breaks this line.
    // The run that chose None never reached the opener.
    EXPECT_EQ(opened, (QStringList{"1:1001", "2:0900"}));
    // Three runs, three log rows: the one that opened nothing is counted too.
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs WHERE Remarks = 'Open PhilHealth Data Entry' AND IDNum = ''").toInt(), 3);

    // Screens that later work builds say so.
    DataEntryRouter::setOpener({});
    ui::ScriptedPrompt prompt;
    conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES ('0800', 'H1', ?)",
                   {QDateTime(QDate(2010, 3, 1), QTime(8, 0))});
    EXPECT_EQ(DataEntryRouter::run({4, "0800", false}, site), EntryScreen::OldEntry);
    EXPECT_EQ(prompt.texts(), QStringList{"\"PhilHealth Data Entry (Earlier Forms)\" is not available yet."});
    // The settings are shared by the whole process, so they go back to defaults for later tests.
    s = shared::HospitalSettings{};
}

INSTANTIATE_DB_TEST(DataEntryRouterTest);
