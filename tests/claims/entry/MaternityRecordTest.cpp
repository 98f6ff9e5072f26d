#include "claims/entry/maternity/MaternityRecord.h"
#include "claims/entry/maternity/MaternityEntry.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>

using claims::entry::MaternityLoad;
using claims::entry::MaternityRecord;

namespace {

class MaternityTest : public testing_support::DbTest {};

// A claim without a record: today in every picker, nothing ticked, empty boxes and lists.
TEST(MaternityRecord, ValuesOfAClaimWithoutARecord)
{
    MaternityRecord r;
    r.setToday(QDateTime(QDate(2011, 7, 4), QTime(14, 35, 27)));
    const QStringList v = r.values();
    ASSERT_EQ(v.size(), 31);
    for (const int i : {0, 3, 10, 27}) // arguments 2, 5, 12 and 29
        EXPECT_EQ(v[i], "07/04/2011") << i;
    EXPECT_EQ(v[18], "07/04/2011 14:35:00");
    EXPECT_EQ(v[28], "07/04/2011 14:35:00");
    for (const int i : {1, 2, 9})
        EXPECT_EQ(v[i], "0") << i;
    EXPECT_EQ(v[4], "");
    EXPECT_EQ(v[8], "");
    EXPECT_EQ(v[5], ";;;;;");
    EXPECT_EQ(v[6], "000000000");
    EXPECT_EQ(v[7], "00000000000");
    EXPECT_EQ(v[29], "0000000");
    for (int i = 11; i <= 17; ++i)
        EXPECT_EQ(v[i], ";;;;;;;;;;") << i; // an empty visit-date box gives an empty item
    EXPECT_EQ(v[30], ";;;;;;");
}

TEST_P(MaternityTest, EveryFormComesBackAsSaved)
{
    MaternityRecord r;
    r.setToday(QDateTime(QDate(2011, 7, 4), QTime(9, 5)));
    r.prenatalDate = QDate(2011, 1, 10);
    r.vitalSigns = true;
    r.lmpDate = QDate(2010, 10, 1);
    r.menarcheAge = "  13 ";
    r.obstetricHist = {"2", "1", "1", "0", "0", "1"};
    r.obstetricRisk[2] = 1;
    r.obstetricRisk[8] = 2; // greyed
    r.medSurgRisk[10] = 1;
    r.admDiagnosis = "G2P1 PU 39 WKS";
    r.benefitsAvailment = 0;
    r.visitDate[0] = "01/15/11";
    r.aog[0] = "14";
    r.aog[10] = "38";
    r.bloodPressure[1] = "110/70";
    r.deliveryDate = QDate(2011, 7, 2);
    r.deliveryTime = QTime(23, 40);
    r.fetalOutcome = "ALIVE";
    r.apgarScore = "9";
    r.postpartumCare = {1, 0, 1, 2, 0, 0, 1};
    r.postpartumRemarks[6] = "  NEXT WEEK ";
    claims::entry::saveMaternity(conn(), "1101 ", r);
    // Saving again replaces the record.
    r.sex = "F";
    claims::entry::saveMaternity(conn(), "1101", r);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 1);

    MaternityRecord back;
    QString error;
    ASSERT_EQ(claims::entry::loadMaternity(conn(), "1101", back, &error), MaternityLoad::Found) << error.toStdString();
    EXPECT_EQ(back.prenatalDate, r.prenatalDate);
    EXPECT_TRUE(back.vitalSigns);
    EXPECT_FALSE(back.ascertain);
    EXPECT_EQ(back.menarcheAge, "13");
    EXPECT_EQ(back.obstetricHist, r.obstetricHist);
    EXPECT_EQ(back.obstetricRisk, r.obstetricRisk);
    EXPECT_EQ(back.medSurgRisk, r.medSurgRisk);
    EXPECT_EQ(back.benefitsAvailment, 0);
    EXPECT_EQ(back.visitDate[0], "01/15/11");
    EXPECT_EQ(back.visitDate[1], MaternityRecord::emptyVisitDate());
    EXPECT_EQ(back.aog, r.aog);
    EXPECT_EQ(back.bloodPressure[1], "110/70");
    EXPECT_EQ(back.deliveryDate, QDate(2011, 7, 2));
    EXPECT_EQ(back.deliveryTime, QTime(23, 40));
    EXPECT_EQ(back.dcrDate, QDate(2011, 7, 4));
    EXPECT_EQ(back.dcrTime, QTime(9, 5));
    EXPECT_EQ(back.sex, "F");
    EXPECT_EQ(back.postpartumCare, r.postpartumCare);
    EXPECT_EQ(back.postpartumRemarks[6], "NEXT WEEK");
    EXPECT_EQ(back.values(), [&] {
        MaternityRecord t = r;
        t.menarcheAge = "13";
        t.postpartumRemarks[6] = "NEXT WEEK";
        return t.values();
    }());

    // "No" and no answer both store "0" and read back as "No".
    r.benefitsAvailment = -1;
    claims::entry::saveMaternity(conn(), "1101", r);
    ASSERT_EQ(claims::entry::loadMaternity(conn(), "1101", back, &error), MaternityLoad::Found);
    EXPECT_EQ(back.benefitsAvailment, 1);
    EXPECT_EQ(claims::entry::loadMaternity(conn(), "9999", back, &error), MaternityLoad::Absent);
}

// A ";" inside a list box would split its item on the next opening: the save refuses it, naming
// the box, and stores nothing.
TEST_P(MaternityTest, ASeparatorInsideAListItemIsRefused)
{
    MaternityRecord r;
    r.setToday(QDateTime(QDate(2011, 7, 4), QTime(9, 0)));
    r.postpartumRemarks[2] = "BF; FP";
    try {
        claims::entry::saveMaternity(conn(), "1101", r);
        FAIL() << "expected a refusal";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains("txtPostPartumRemarks(2)")) << e.message().toStdString();
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
    EXPECT_FALSE(MaternityRecord::fitsList("A;B"));
    EXPECT_TRUE(MaternityRecord::fitsList("A, B"));
}

// A record with a list shorter than its boxes stops the read there and says why; what was read
// before it stays.
TEST_P(MaternityTest, AShortListStopsTheReadWhereItIs)
{
    MaternityRecord r;
    r.setToday(QDateTime(QDate(2011, 7, 4), QTime(9, 0)));
    r.admDiagnosis = "PU 38 WKS";
    QVariantList args{"1101"};
    for (const QString &v : r.values())
        args << v;
    args[13] = ";;;;;;;;;"; // AOG with ten items
    conn().call("Medicare..Medic_SaveMaternity", args);
    MaternityRecord back;
    QString error;
    EXPECT_EQ(claims::entry::loadMaternity(conn(), "1101", back, &error), MaternityLoad::Failed);
    EXPECT_TRUE(error.contains("AOG")) << error.toStdString();
    EXPECT_EQ(back.admDiagnosis, "PU 38 WKS");

    // The screen says so, shows today in its pickers and refuses to save over the record.
    ui::ScriptedPrompt prompt;
    const auto restore = qScopeGuard([was = shared::session().UserValidated] { shared::session().UserValidated = was; });
    shared::session().UserValidated = true;
    claims::entry::MaternityEntry screen(conn());
    int reports = 0;
    screen.hooks().showReport = [&](const QString &) { ++reports; };
    screen.open("1101", QDateTime(QDate(2011, 8, 1), QTime(10, 0)));
    EXPECT_TRUE(screen.loadFailed());
    EXPECT_EQ(screen.record.admDiagnosis, "PU 38 WKS");
    EXPECT_EQ(screen.record.prenatalDate, QDate(2011, 8, 1));
    EXPECT_FALSE(screen.saveAndPrint());
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.requests().value(0).title, "ERROR");
    EXPECT_EQ(conn().scalar("SELECT PrenatalDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "07/04/2011");
    EXPECT_EQ(reports, 0);

    // A claim without a record saves, confirms and prints code 4's form.
    prompt.clear();
    screen.open("1102", QDateTime(QDate(2011, 8, 1), QTime(10, 0)));
    EXPECT_FALSE(screen.loadFailed());
    EXPECT_TRUE(screen.saveAndPrint());
    EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    EXPECT_EQ(reports, 1);
}

INSTANTIATE_DB_TEST(MaternityTest);

} // namespace
