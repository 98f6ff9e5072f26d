// Package and term numbers: which identifiers count, and two workstations adding at once.
#include "admin/caserates/CaseRateTables.h"
#include "admin/caserates/CaseRateTerms.h"
#include "admin/caserates/PackageMaintenance.h"
#include "platform/db/Connection.h"
#include "server/Database.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <set>
#include <thread>

using namespace admin::caserates;

namespace {

// Checks how package and term numbers are drawn, on every database the fixture is instantiated
// for. The first test fills the package table with chosen identifiers and compares the number
// NextPackageID gives next. The second runs two threads, with a connection each, through the whole
// save of packages and terms, then reads the tables over a further connection to see that no
// number was lost or given twice.
class CaseRateNumberingTest : public testing_support::DbTest {};

TEST_P(CaseRateNumberingTest, NextPackageCountsWholeNumbersOnly)
{
    struct Case {
        QStringList ids;
        qint32 next;
    };
    const Case cases[] = {
        {{}, 2}, // package 1 is "no case rate", even where its row is missing
        {{"1"}, 2},
        {{"7", "12", "5_A"}, 13},
        {{"5_A", "6_B"}, 2},
        {{"7", "12", "5_A", "ACR-J189"}, 13},
        {{"30", "099", "1 2", "12.5", "99999999999"}, 100}, // leading zeros count; blanks, points and numbers past 32 bits do not
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.ids.join(QLatin1Char(',')).toStdString());
        // Emptying the table also removes the row of package 1, so the first case, with no
        // identifiers, shows that numbering starts at 2 without it.
        conn().execute("DELETE FROM Medicare..tbMedPackage");
        for (const QString &id : k.ids)
            conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package) VALUES (?, 'P')", {id});
        EXPECT_EQ(NextPackageID(conn()), k.next);
    }
    // 2147483647 is the largest qint32, so there is no next number to give: the call has to throw
    // rather than wrap round.
    conn().execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package) VALUES ('2147483647', 'LAST')");
    EXPECT_THROW(NextPackageID(conn()), db::Error);
    EXPECT_THROW(lockNumbering(conn()), db::Error) << "numbers are drawn inside the save's transaction";
}

TEST_P(CaseRateNumberingTest, TwoWorkstationsAddingAtOnceGetDistinctNumbers)
{
    QTemporaryDir folder;
    QString cs;
    if (GetParam() == db::Backend::SQLite) {
        ASSERT_TRUE(folder.isValid());
        cs = QStringLiteral("sqlite:") + folder.path();
        server::createSchema(*db::Connection::connect(cs));
    } else {
        cs = conn().ConnectionString();
    }
    constexpr int kAdds = 8;
    std::string errors[2];
    // Each thread writes only its own element of errors, and they are read after both joins, so no
    // lock is needed. An exception must be caught here, since one leaving a thread ends the
    // program.
    auto workstation = [&](int w) {
        try {
            auto c = db::Connection::connect(cs);
            PackageMaintenance packages(*c);
            CaseRateTerms terms(*c);
            PackageEntry e{QStringLiteral("WS%1").arg(w), QStringLiteral("800"), QStringLiteral("200"), Pick::First, Pick::First, Pick::Second};
            for (int i = 0; i < kAdds; ++i) {
                if (!packages.save(e).stored || !terms.save(QStringLiteral("A09"), QStringLiteral("All"), {}, QStringLiteral("24"), true, 0).done)
                    errors[w] = "refused";
            }
        } catch (const db::Error &e) {
            errors[w] = e.message().toStdString();
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_EQ(errors[0], "");
    ASSERT_EQ(errors[1], "");
    auto check = db::Connection::connect(cs);
    std::set<int> packageNumbers, termNumbers;
    const db::Recordset packages = check->open("SELECT PackageID FROM Medicare..tbMedPackage WHERE PackageID <> '1'");
    for (const QVariantList &r : packages.rows())
        packageNumbers.insert(r[0].toInt());
    const db::Recordset terms = check->open("SELECT TermNum FROM Medicare..tbmed_CaseRateTerms WHERE CRCode = 'A09'");
    for (const QVariantList &r : terms.rows())
        termNumbers.insert(r[0].toInt());
    EXPECT_EQ(packageNumbers.size(), size_t(2 * kAdds));
    // The set drops duplicates, so 16 members mean 16 distinct numbers; a highest of 17 then means
    // 2 to 17 without a gap.
    EXPECT_EQ(*packageNumbers.rbegin(), 2 * kAdds + 1); // from 2 on: 1 is "no case rate"
    EXPECT_EQ(termNumbers.size(), size_t(2 * kAdds));
    EXPECT_EQ(*termNumbers.rbegin(), 2 * kAdds);
}

INSTANTIATE_DB_TEST(CaseRateNumberingTest);

} // namespace
