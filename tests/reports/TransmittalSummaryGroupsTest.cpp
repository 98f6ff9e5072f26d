// The third report window's transmittal summary of a day (code 24) heads each group by what it is:
// a numbered transmittal by its number ("Transmittal 13"), the direct filers transmitted without
// a number as theirs, and any other claim transmitted without a number as such; never a heading
// "Transmittal" with no number. The numbers come in their order (9 before 10), each group's total
// is named the same way, and the export carries the same headings. The claims are transmitted on
// the sample's day by the transmittal's own writer (Medic_UpdateTransmittal), which records a claim
// of a batch the clerk did not number.
#include "SampleReportsFixture.h"

#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QDir>

namespace {

using reports::ReportRequest;

class TransmittalSummaryGroupsTest : public testing_support::SampleReportsFixture {
protected:
    QStringList texts(const report::Document &doc)
    {
        QStringList out;
        for (const auto &page : doc.pages)
            for (const report::DrawOp &op : page)
                if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                    out << op.text;
        return out;
    }
};

TEST_P(TransmittalSummaryGroupsTest, EachGroupIsHeadedByItsNumberOrAsTheDirectFilersGroup)
{
    // A day that carries numbered transmittals, with a direct filer and an in-patient's claim
    // transmitted on it without a number.
    const QDate day = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(TransDate) FROM Medicare..tbMedPatient WHERE TransmittalNum = '13'"))).date();
    ASSERT_TRUE(day.isValid());
    const QString dayText = day.toString(QStringLiteral("MM/dd/yyyy"));
    for (const char *id : {"2400501D", "2400305"})
        conn().call(QStringLiteral("Medicare..Medic_UpdateTransmittal"), {QString::fromLatin1(id), QStringLiteral("CLERK01"), dayText, false, 1, QStringLiteral("O")});

    ReportRequest r;
    r.WhatReport = 24;
    r.StartDate = dayText;
    r.UserID = QStringLiteral("CLERK01");
    reports::ReportEntry any;
    settingsFor(any);
    reports::LoadedReport loaded = reports::openRequestedReport(r, conn(), reports::ReportCatalogue::third());
    reports::pointTablesAtDatabase(loaded);
    ASSERT_TRUE(loaded.report);
    const report::Document &doc = loaded.report->document();
    if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP")) {
        const QString dir = qEnvironmentVariable("CLAIMS_REPORT_DUMP") + (conn().backend() == db::Backend::SQLite ? "/sqlite/" : "/pg/");
        QDir().mkpath(dir);
        report::writePdf(doc, dir + "transmittal-summary.pdf");
        for (int p = 0; p < doc.pageCount(); ++p)
            report::renderPage(doc, p, 110).save(dir + QStringLiteral("transmittal-summary-%1.png").arg(p + 1));
    }
    const QStringList shown = texts(doc);

    // The numbered groups of the day, in their order, then the two without a number.
    const db::Recordset numbers = conn().open(QStringLiteral("SELECT DISTINCT TransmittalNum FROM Medicare..tbMedPatient WHERE TransDate >= ? AND TransDate < ? "
                                                             "AND COALESCE(TransmittalNum, '') <> ''"),
                                              {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))});
    QList<int> ordered;
    for (int i = 0; i < numbers.RecordCount(); ++i)
        ordered << numbers.valueAt(i, 0).toString().trimmed().toInt();
    std::sort(ordered.begin(), ordered.end());
    ASSERT_GE(ordered.size(), 1);
    QStringList headings;
    for (int n : ordered)
        headings << QStringLiteral("Transmittal %1").arg(n);
    headings << QStringLiteral("Direct filers (no transmittal number)") << QStringLiteral("Transmitted without a transmittal number");
    qsizetype at = -1;
    for (const QString &h : headings) {
        const qsizetype found = shown.indexOf(h);
        EXPECT_GT(found, at) << h.toStdString() << " missing or out of order: " << shown.join('|').toStdString();
        at = std::max(at, found);
    }
    EXPECT_LT(shown.indexOf(QStringLiteral("Direct filers (no transmittal number)")), shown.indexOf(QStringLiteral("2400501D")));
    for (const QString &t : shown) {
        EXPECT_NE(t.trimmed(), QStringLiteral("Transmittal")) << "a heading without a number";
        EXPECT_NE(t.trimmed(), QStringLiteral("Total of transmittal")) << "a total without a number";
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Total of the direct filers"))) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Total of the claims without a number"))) << shown.join('|').toStdString();
    QStringList findings;
    for (const report::LayoutFinding &f : report::checkLayout(doc))
        findings << f.describe();
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();

    // The export: the same headings.
    QStringList exported;
    for (const report::SheetRow &row : report::tabulate(doc).rows)
        for (const report::SheetCell &cell : row)
            exported << cell.text;
    for (const QString &h : headings)
        EXPECT_TRUE(exported.contains(h)) << h.toStdString();
}

INSTANTIATE_DB_TEST(TransmittalSummaryGroupsTest);

} // namespace
