// A hospital that lets claim form 2 change an admission's discharge (tbMedSwitch key 4): the
// discharge typed on the current forms' claim form 2 of a claim not computed yet is the stay's,
// stored on the claim and on the admission's record alike, and the computation counts its days
// from it; once the claim is computed the box is shut like the others.
#include "ClaimHomes.h"

#include "support/DateBoxCheck.h"

#include <QDateEdit>

namespace {

using namespace claim_homes;

class ClaimDischargeSettingTest : public ClaimHomesTest {};

TEST_P(ClaimDischargeSettingTest, ADischargeClaimForm2MayChangeIsTheRecordsTooUntilTheClaimIsComputed)
{
    if (conn().execute("UPDATE Medicare..tbMedSwitch SET KeyValue = 1 WHERE IDKey = '4'") == 0)
        conn().execute("INSERT INTO Medicare..tbMedSwitch (IDKey, KeyValue, Description) VALUES ('4', 1, 'claim form 2 changes the discharge')");
    startOnSample();
    const QString claim = QStringLiteral("2400305"); // discharged, claim form 2 entered, not computed
    ASSERT_FALSE(computed(claim));
    const Road road{"current forms, in-patient, not computed", "2400305", [](const QString &c) { return entryOf<frmEntryACR>(c); },
                    {{RatesEra::AllCaseRate, PatientKind::InPatient}}};
    const auto day = [&](const char *sql) { return conn().scalar(QString::fromLatin1(sql), {claim}).toDateTime().date(); };
    const QDate later = day("SELECT DcrDate FROM Patient_Data..tbPatient WHERE IDNum = ?").addDays(1);
    {
        const Entry e = road.entry(claim);
        auto *discharge = e.window->findChild<QDateEdit *>(QStringLiteral("dtpDcr"));
        ASSERT_TRUE(discharge);
        EXPECT_TRUE(discharge->isEnabled()) << "the hospital lets claim form 2 change it";
        EXPECT_FALSE(e.window->findChild<QDateEdit *>(QStringLiteral("dtpAdm"))->isEnabled()) << "the admission is the record's";
        testing_support::clickAndType(discharge, 0, later.toString(QStringLiteral("MMddyyyy")));
        ASSERT_EQ(discharge->date(), later);
        saveEntry(e, claim);
    }
    EXPECT_EQ(day("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"), later) << said().toStdString();
    EXPECT_EQ(day("SELECT DcrDate FROM Patient_Data..tbPatient WHERE IDNum = ?"), later) << "the stay's record takes it too";
    {
        auto w = computation(road);
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblPatInfo_2"))->text().trimmed(), later.toString(QStringLiteral("MM/dd/yyyy")));
        saveComputation(*w);
    }
    ASSERT_TRUE(computed(claim)) << said().toStdString();
    const Entry e = road.entry(claim);
    auto *discharge = e.window->findChild<QDateEdit *>(QStringLiteral("dtpDcr"));
    EXPECT_FALSE(discharge->isEnabled()) << "computed: the computation counted its days from it";
    EXPECT_EQ(discharge->date(), later);
}

INSTANTIATE_DB_TEST(ClaimDischargeSettingTest);

} // namespace
