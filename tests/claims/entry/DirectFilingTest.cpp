// The direct filing's particulars without a window: the direct filer's number, the dates text,
// the print types, the waiver request per option and at GUX, the amount read at the edge, the
// transaction list, the number a new filing may take, and the particulars stored and read back.
#include "claims/entry/direct/DirectFiling.h"

#include "claims/entry/EntrySiteRules.h"
#include "platform/ui/TypedInput.h"
#include "support/StoredClaim.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace claims::entry::direct;
using testing_support::DbTest;

TEST(DirectFiling, DirectFilerNumberIsTheTrimmedClaimWithOneD)
{
    // A claim ending in another letter keeps it and gets the D behind it: " 1100204B" becomes
    // "1100204BD", so only a closing D counts as the suffix.
    const struct {
        const char *claim, *expected;
    } cases[] = {
        {"2400305", "2400305D"},
        {"2400501D", "2400501D"},
        // the suffix is judged on the trimmed number: a blank after the "D" adds no second one
        {"2400501D ", "2400501D"},
        {" 1100204B", "1100204BD"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(directIdNum(QString::fromLatin1(k.claim)), QString::fromLatin1(k.expected)) << "claim \"" << k.claim << "\"";
}

TEST(DirectFiling, TransactionDatesTextAndPrintTypes)
{
    // All three dates share a year because the year prints once, after the last date: a and b give
    // "03/02 & 03/09/2024".
    const QDate a(2024, 3, 2), b(2024, 3, 9), c(2024, 3, 16);
    // Qt compares a null and an empty QString as equal, so this holds whichever of the two an
    // empty list gives.
    EXPECT_EQ(transactionDatesText({}), QString());
    EXPECT_EQ(transactionDatesText({a}), "03/02/2024");
    EXPECT_EQ(transactionDatesText({a, b}), "03/02 & 03/09/2024");
    EXPECT_EQ(transactionDatesText({a, b, c}), "03/02, 03/09 & 03/16/2024");
    // a date listed twice, or out of order, prints as listed
    EXPECT_EQ(transactionDatesText({b, a, a}), "03/09, 03/02 & 03/02/2024");

    // The type is 3, plus 1 for the first flag, plus 4 for the second, so both together give 3 + 1
    // + 4 = 8.
    EXPECT_EQ(form2PrintType(false, false), 3);
    EXPECT_EQ(form2PrintType(true, false), 4);
    EXPECT_EQ(form2PrintType(false, true), 7);
    EXPECT_EQ(form2PrintType(true, true), 8);
}

TEST(DirectFiling, DeletingRemovesOnlyTheTickedDates)
{
    const QDate day(2024, 3, 2), other(2024, 3, 5);
    // The same day stands three times, ticked in the first and last row only. Removal must
    // therefore go by the row's tick and not by its date: the unticked copy of the day stays,
    // behind the other date.
    QVector<TransactionDate> list = {{day, true}, {other, false}, {day, false}, {day, true}};
    removeTicked(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].date, other);
    EXPECT_EQ(list[1].date, day);
    removeTicked(list); // nothing ticked, nothing removed
    EXPECT_EQ(list.size(), 2);
}

TEST(DirectFiling, WaiverTabShowsTheDatesAndExaminationsOfTheKind)
{
    // The confinement waiver prints the admission and discharge dates instead of the listed ones,
    // as the request test below shows, so its tab has no use for the date list.
    EXPECT_FALSE(waiverTabShape(WaiverKind::Confinement).datesShown);
    EXPECT_TRUE(waiverTabShape(WaiverKind::Chemotherapy).datesShown);
    EXPECT_FALSE(waiverTabShape(WaiverKind::Capd).examinationsShown);
    EXPECT_TRUE(waiverTabShape(WaiverKind::OtherOpd).examinationsShown);
}

// Fills the listed dates, the confinement dates and the examinations whatever the kind. A request
// that took the wrong source for its kind would then show it in its text.
WaiverEntries entries(WaiverKind kind)
{
    WaiverEntries e;
    e.kind = kind;
    e.idNum = QStringLiteral("2400501D");
    e.singleOR = false;
    e.amountText = QStringLiteral("18250.50");
    // The request must drop the blanks: it is expected to hold "OR-5501".
    e.orNumber = QStringLiteral(" OR-5501 ");
    e.examinations = QStringLiteral("CYSTOSCOPY");
    e.dates = {QDate(2024, 3, 2), QDate(2024, 3, 9)};
    e.admitted = QDate(2024, 2, 20);
    e.discharged = QDate(2024, 2, 24);
    return e;
}

TEST(DirectFiling, WaiverRequestPerOptionAndAtGUX)
{
    const struct {
        WaiverKind kind;
        const char *site;
        int reportType;
        const char *code, *transDate, *exams;
    } cases[] = {
        {WaiverKind::Confinement, "", 1, "CO", "02/20/2024 - 02/24/2024", ""},
        {WaiverKind::Chemotherapy, "", 2, "CH", "03/02 & 03/09/2024", ""},
        {WaiverKind::Capd, "", 3, "CA", "03/02 & 03/09/2024", ""},
        {WaiverKind::OtherOpd, "", 4, "OPD", "03/02 & 03/09/2024", "CYSTOSCOPY"},
        // GUX prints the confinement waiver for every option; the dates follow the option chosen
        {WaiverKind::Capd, "GUX", 1, "CO", "03/02 & 03/09/2024", ""},
        {WaiverKind::OtherOpd, "GUX", 1, "CO", "03/02 & 03/09/2024", ""},
        {WaiverKind::Confinement, "GUX", 1, "CO", "02/20/2024 - 02/24/2024", ""},
    };
    // The examinations follow the waiver printed, not the option chosen: OtherOpd sends
    // CYSTOSCOPY, but at GUX, where it prints as "CO", the text is empty. An empty site name gives
    // rules without GUX's exception.
    for (const auto &k : cases) {
        SCOPED_TRACE(QStringLiteral("option %1 at \"%2\"").arg(int(k.kind)).arg(QLatin1String(k.site)).toStdString());
        const reports::ReportRequest r =
            waiverRequest(entries(k.kind), claims::entry::entrySiteRules(QString::fromLatin1(k.site)).confinementWaiverOnly);
        EXPECT_EQ(r.WhatReport, 14);
        EXPECT_EQ(r.ReportType, k.reportType);
        EXPECT_EQ(r.WaiverType, k.code);
        EXPECT_EQ(r.TransDate, k.transDate);
        EXPECT_EQ(r.ExamNameVarious, k.exams);
        // The session count is the number of listed dates, two here, and confinement gets it too
        // although it prints the stay's dates.
        EXPECT_EQ(r.Session, "2");
        EXPECT_EQ(r.IdNum, "2400501D");
        EXPECT_FALSE(r.isSingleOR);
        EXPECT_EQ(r.RefNum, "OR-5501");
        EXPECT_EQ(r.AmountVariousOR, shared::Money::fromCentavos(1825050));
    }
    WaiverEntries none = entries(WaiverKind::Chemotherapy);
    none.dates.clear();
    const reports::ReportRequest r = waiverRequest(none, false);
    EXPECT_EQ(r.Session, "0");
    EXPECT_EQ(r.TransDate, QString());
}

TEST(DirectFiling, WaiverAmountIsReadAsAnAmountOrRefusedNamingTheBox)
{
    WaiverEntries e = entries(WaiverKind::Confinement);
    e.amountText = QStringLiteral("1,250.00");
    EXPECT_EQ(waiverRequest(e, false).AmountVariousOR, shared::Money::fromCentavos(125000));
    // Each text must throw: an empty box, blanks, digits followed by letters, and a negative
    // amount. None may turn into zero or into its leading digits, as 12 from "12abc".
    for (const char *bad : {"", "  ", "12abc", "-5"}) {
        e.amountText = QString::fromLatin1(bad);
        try {
            waiverRequest(e, false);
            ADD_FAILURE() << "amount \"" << bad << "\" was accepted";
        } catch (const ui::InputRefused &refused) {
            EXPECT_TRUE(refused.message().contains(QStringLiteral("Amount"))) << refused.message().toStdString();
            EXPECT_EQ(refused.field(), "txtAmount");
        }
    }
}

class DirectFilingDbTest : public DbTest {};

TEST_P(DirectFilingDbTest, ParticularsAreStoredOnTheClaimAndReadBack)
{
    testing_support::storeClaim(conn(), QStringLiteral("2400601D"));
    // nothing stored yet: an empty reason (NULL), TB-DOTS "No"; no claim row: no flag at all
    EXPECT_EQ(loadReason(conn(), QStringLiteral("2400601D")), QString());
    EXPECT_EQ(LoadSaveTBDotsFlag(conn(), QStringLiteral("2400601D"), QStringLiteral("A")), std::optional<bool>(false));
    EXPECT_EQ(LoadSaveTBDotsFlag(conn(), QStringLiteral("NEW"), QStringLiteral("A")), std::nullopt);

    conn().transaction([&] {
        // The number and the reason go in with outer blanks and are read back trimmed. The
        // apostrophe in the reason would end an SQL literal early if the text were pasted into the
        // statement.
        saveParticulars(conn(), QStringLiteral(" 2400601D "),
                        {QStringLiteral(" The member's employer closed; he paid the bill. "), true, 4, QStringLiteral("DELA CRUZ, JUAN")});
    });
    EXPECT_EQ(loadReason(conn(), QStringLiteral("2400601D")), "The member's employer closed; he paid the bill.");
    EXPECT_EQ(LoadSaveTBDotsFlag(conn(), QStringLiteral("2400601D "), QStringLiteral("A")), std::optional<bool>(true));
    const db::Recordset rs = conn().open(QStringLiteral("SELECT DirectIdnum, PatientDays, PatientName FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                         {QStringLiteral("2400601D")});
    EXPECT_EQ(rs.text(QStringLiteral("DirectIdnum")), "2400601D");
    EXPECT_EQ(rs.toInt(QStringLiteral("PatientDays")), 4);
    EXPECT_EQ(rs.text(QStringLiteral("PatientName")), "DELA CRUZ, JUAN");

    // without the days setting the stored days stay; an empty reason is stored empty, not NULL
    conn().transaction([&] { saveParticulars(conn(), QStringLiteral("2400601D"), {QString(), false, std::nullopt, QStringLiteral("DELA CRUZ, JUAN")}); });
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT PatientDays FROM Medicare..tbMedPatient WHERE IDNum = ?"), {QStringLiteral("2400601D")}).toInt(), 4);
    // The row is counted in SQL because loadReason gives an equal empty text for NULL and for ''.
    // In SQL a comparison with NULL is never true, so a count of 1 proves the column holds ''.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE IDNum = ? AND directFreason = ''"), {QStringLiteral("2400601D")})
                  .toInt(),
              1);
    EXPECT_EQ(LoadSaveTBDotsFlag(conn(), QStringLiteral("2400601D"), QStringLiteral("A")), std::optional<bool>(false));
}

TEST_P(DirectFilingDbTest, ANewFilingTakesOnlyAFreeNumberEndingInD)
{
    testing_support::storeClaim(conn(), QStringLiteral("2400601D"));
    // Only the last text is accepted. "2400602" is free but lacks the D, and "2400601D" belongs to
    // the claim stored above, with or without blanks around it.
    const struct {
        const char *box;
        bool ok;
    } cases[] = {{" NEW", false}, {"", false}, {"   ", false}, {"2400602", false}, {"2400601D", false}, {" 2400601D ", false}, {" 2400602D ", true}};
    for (const auto &k : cases) {
        const NewNumber n = numberForNewFiling(conn(), QString::fromLatin1(k.box));
        EXPECT_EQ(n.ok(), k.ok) << "box \"" << k.box << "\": " << n.refusal.toStdString();
        if (k.ok)
            EXPECT_EQ(n.number, "2400602D");
    }
}

TEST_P(DirectFilingDbTest, WaiverDataOfTheClaimAndKind)
{
    // The waiver types in the rows are the same codes the requests above carry, CH for
    // chemotherapy and OPD for the other out-patient kind. The stored date has a time part, and
    // only its date is expected back.
    conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedWaiver (IDNum, WaiverType, RefNum, Amount, ExamName, Confinement) VALUES (?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("2400601D"), QStringLiteral("CH"), QStringLiteral("OR-9"), shared::Money::fromCentavos(125050).toVariant(),
                    QStringLiteral("CYCLE 2"), QStringLiteral("2024-03-02 00:00:00")});
    conn().execute(QStringLiteral("INSERT INTO Medicare..tbMedWaiver (IDNum, WaiverType, RefNum, Amount) VALUES (?, ?, ?, NULL)"),
                   {QStringLiteral("2400601D"), QStringLiteral("OPD"), QStringLiteral("OR-10")});
    const auto chemo = LoadWaiverSessions(conn(), QStringLiteral(" 2400601D "), WaiverKind::Chemotherapy);
    ASSERT_TRUE(chemo.has_value());
    EXPECT_EQ(chemo->amount, "1250.50");
    EXPECT_EQ(chemo->examinations, "CYCLE 2");
    EXPECT_EQ(chemo->orNumber, "OR-9");
    EXPECT_EQ(chemo->confinement, QDate(2024, 3, 2));
    // NULL columns show empty boxes and leave the date alone
    const auto opd = LoadWaiverSessions(conn(), QStringLiteral("2400601D"), WaiverKind::OtherOpd);
    ASSERT_TRUE(opd.has_value());
    EXPECT_EQ(opd->orNumber, "OR-10");
    EXPECT_EQ(opd->amount, QString());
    EXPECT_FALSE(opd->confinement.isValid());
    // The claim has two waiver rows, but none of this kind, so the search must go by both claim
    // and kind.
    EXPECT_FALSE(LoadWaiverSessions(conn(), QStringLiteral("2400601D"), WaiverKind::Capd).has_value());
}

// TEST_P bodies run only for instantiated suites, so without this the database tests above would
// not run.
INSTANTIATE_DB_TEST(DirectFilingDbTest);

} // namespace
