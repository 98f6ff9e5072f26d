// The pages of the reports a clerk prints from the catalogue, on the sample database: headings over
// what they head, numbering from the first line, figures against the database, and the small
// things a reader would reject (a raw key, an empty caption, a tick on a blank form).
#include "SampleReportsFixture.h"

#include "platform/db/Money.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

using reports::ReportRequest;
using report::BandRole;
using report::DrawOp;
using report::SectionKind;
using shared::Money;

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

std::string str(const QStringList &l) { return l.join(QLatin1Char('|')).toStdString(); }

const report::BandInfo &bandOf(const report::Document &doc, const DrawOp &op) { return doc.bands[op.band]; }

// The texts of a page, in the order they were laid out.
QStringList texts(const report::Document &doc, int page)
{
    QStringList out;
    for (const DrawOp &op : doc.pages[page])
        if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
            out << op.text;
    return out;
}

QStringList allTexts(const report::Document &doc)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        out << texts(doc, p);
    return out;
}

// The texts of the report's own detail rows, one list per row, in order.
QVector<QStringList> detailRows(const report::Document &doc)
{
    QVector<QStringList> out;
    int band = -1;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const DrawOp &op : doc.pages[p]) {
            if (op.kind != DrawOp::Kind::Text || op.band < 0)
                continue;
            const report::BandInfo &b = bandOf(doc, op);
            if (b.kind != SectionKind::Detail || b.flow != 0)
                continue;
            if (op.band != band) {
                out.append(QStringList());
                band = op.band;
            }
            out.last() << op.text;
        }
    return out;
}

QStringList findings(const report::Document &doc)
{
    QStringList out;
    for (const report::LayoutFinding &f : report::checkLayout(doc))
        out << f.describe();
    return out;
}

class ReportPagesTest : public testing_support::SampleReportsFixture {
protected:
    // A request as the catalogue's dialogs make one: the sample clerk, the sample's months.
    ReportRequest request(int code, int type = 0)
    {
        ReportRequest r;
        r.WhatReport = code;
        r.ReportType = type;
        r.UserID = QStringLiteral("CLERK01");
        r.StartDate = mdy(today().addDays(-400));
        r.EndDate = mdy(today().addDays(1));
        return r;
    }
    QDate today() { return conn().serverToday(); }

    const report::Document &run(const ReportRequest &r, const reports::ReportCatalogue &catalogue = reports::ReportCatalogue::instance())
    {
        reports::ReportEntry any;
        settingsFor(any);
        loaded_ = reports::openRequestedReport(r, conn(), catalogue);
        reports::pointTablesAtDatabase(loaded_);
        return loaded_.report->document();
    }

    QDateTime from(const ReportRequest &r) { return QDateTime(QDate::fromString(r.StartDate, QStringLiteral("MM/dd/yyyy")), QTime(0, 0)); }
    QDateTime to(const ReportRequest &r) { return QDateTime(QDate::fromString(r.EndDate, QStringLiteral("MM/dd/yyyy")).addDays(1), QTime(0, 0)); }

    reports::LoadedReport loaded_;
};

// The daily census: the list's column titles stand over the list's rows only, and the cross-tab of
// its footer, going on over a page of its own, prints its own column titles there.
TEST_P(ReportPagesTest, CensusListAndCrossTabEachPrintUnderTheirOwnColumnTitles)
{
    const report::Document &doc = run(request(67, 1));
    int crossTabOnly = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        bool listRows = false, listTitles = false, crossRows = false, crossTitles = false;
        for (const DrawOp &op : doc.pages[p]) {
            if (op.kind != DrawOp::Kind::Text || op.band < 0)
                continue;
            const report::BandInfo &b = bandOf(doc, op);
            listRows = listRows || (b.kind == SectionKind::Detail && b.flow == 0);
            listTitles = listTitles || op.text == QLatin1String("Adm. No.");
            crossRows = crossRows || (b.flow > 0 && b.role == BandRole::Row);
            crossTitles = crossTitles || (b.flow > 0 && b.role == BandRole::Heading && op.text == QLatin1String("Day"));
        }
        EXPECT_EQ(listTitles, listRows) << "page " << p + 1 << ": " << str(texts(doc, p));
        EXPECT_EQ(crossTitles, crossRows) << "page " << p + 1 << ": " << str(texts(doc, p));
        crossTabOnly += crossRows && !listRows ? 1 : 0;
    }
    EXPECT_GT(crossTabOnly, 0) << "the sample's cross-tab goes on over a page of its own";
    EXPECT_TRUE(findings(doc).isEmpty()) << str(findings(doc));
}

// The back portion of the mandatory report: the obstetrical lines (deliveries, and the caesarean
// cases among them) are not added up, each line's total is its two counts, and the administrator's
// line, as the mandatory report window joins name and title, stands whole on the signature line.
TEST_P(ReportPagesTest, MandatoryBackPortionPrintsItsObstetricalLinesUnaddedAndTheWholeAdministratorsLine)
{
    // the month the sample stored, as the mandatory report window asks for it
    ReportRequest r = request(15);
    const QDate first = QDate(today().year(), today().month(), 1).addMonths(-1), last = first.addMonths(1).addDays(-1);
    r.StartDate = mdy(first);
    r.EndDate = mdy(last);
    const db::Recordset head = conn().open(QStringLiteral("SELECT Administrator, AdminTitle FROM Medicare..tbMedHospital"));
    r.Title = head.text("Administrator") + QStringLiteral(" - ") + head.text("AdminTitle");
    const report::Document &doc = run(r);
    const QStringList t = allTexts(doc);
    const qsizetype obstetrical = t.indexOf(QStringLiteral("OBSTETRICAL PROCEDURES")), next = t.indexOf(QStringLiteral("CAESAREAN SECTIONS"));
    ASSERT_GE(obstetrical, 0);
    ASSERT_GT(next, obstetrical);
    const QStringList lines = t.mid(obstetrical, next - obstetrical);
    // the texts of totals (report footers) between the two headings: none
    int at = 0;
    for (const auto &page : doc.pages)
        for (const DrawOp &op : page) {
            if (op.kind != DrawOp::Kind::Text || op.text.isEmpty())
                continue;
            if (at > obstetrical && at < next)
                EXPECT_NE(bandOf(doc, op).role, BandRole::Total) << "a total under the obstetrical procedures: " << op.text.toStdString();
            ++at;
        }
    const db::Recordset stored = conn().open(QStringLiteral("SELECT Description, NHIP, NONNHIP FROM Medicare..tbMedStatisticsReport WHERE TransType = 'I' "
                                                            "AND StartDate >= ? AND StartDate < ? AND EndDate >= ? AND EndDate < ? ORDER BY row"),
                                             {from(r), QDateTime(first.addDays(1), QTime(0, 0)), QDateTime(last, QTime(0, 0)), to(r)});
    ASSERT_GT(stored.RecordCount(), 0) << "the sample stores obstetrical figures";
    for (int row = 0; row < stored.RecordCount(); ++row) {
        const qsizetype at = lines.indexOf(stored.valueAt(row, QStringLiteral("Description")).toString());
        ASSERT_GE(at, 0) << str(lines);
        const int total = stored.valueAt(row, QStringLiteral("NHIP")).toInt() + stored.valueAt(row, QStringLiteral("NONNHIP")).toInt();
        EXPECT_EQ(lines.value(at + 3), QString::number(total)) << str(lines);
    }
    EXPECT_TRUE(t.contains(r.Title)) << str(t);
    EXPECT_TRUE(findings(doc).isEmpty()) << str(findings(doc));
}

// Logbooks number their first line 1 when no starting number is given (the logbook of code 6
// is never given one), and from the number given otherwise.
TEST_P(ReportPagesTest, LogbooksNumberFromOneUnlessGivenAStart)
{
    const QDate lastDischarge = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(dcrdate) FROM Medicare..tbMedPatient"))).date();
    const struct Case {
        int code, type;
        const char *start;
        const char *first;
    } cases[] = {
        {6, 1, nullptr, "1"}, {25, 1, "", "1"}, {25, 1, "12", "12"}, {25, 2, "", "1"}, {69, 0, "", "1"},
        {69, 0, "7", "7"},    {34, 3, "", "1"}, {34, 3, "40", "40"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("code %1 type %2 start \"%3\"").arg(c.code).arg(c.type).arg(QLatin1String(c.start ? c.start : "none")).toStdString());
        ReportRequest r = request(c.code, c.type);
        r.Month = lastDischarge.toString(QStringLiteral("MM/yyyy"));
        r.RevenueID = QStringLiteral("LB");
        if (c.start)
            r.StartCount = QLatin1String(c.start);
        const QVector<QStringList> rows = detailRows(run(r));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first().first(), QLatin1String(c.first)) << str(rows.first());
    }
    // the summary logbook says where its numbering starts
    ReportRequest summary = request(26);
    EXPECT_TRUE(allTexts(run(summary)).contains(QStringLiteral("Numbered from 1")));
}

// The laboratory logbook: every line dated (the day charged, else the patient's admission or
// visit), its last page not empty, and a total of the lines and their amount as the bill holds
// them.
TEST_P(ReportPagesTest, LaboratoryLogbookDatesEveryLineAndTotalsTheBill)
{
    ReportRequest r = request(69);
    r.RevenueID = QStringLiteral("LB");
    const report::Document &doc = run(r);
    const QVector<QStringList> rows = detailRows(doc);
    static const QRegularExpression day(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    for (const QStringList &row : rows)
        EXPECT_TRUE(row.size() >= 2 && day.match(row[1]).hasMatch()) << str(row);

    // the bill's laboratory lines of the period, each on its own day or its stay's first
    const db::Recordset bill = conn().open(QStringLiteral("SELECT b.TransDate, p.AdmDate AS Admitted, o.AdmDate AS Visited, b.Amount "
                                                          "FROM Billing..tbBillDailyBill b LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = b.IDNum "
                                                          "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = b.IDNum WHERE b.RevenueID = ?"),
                                           {r.RevenueID});
    int count = 0;
    Money sum;
    for (int i = 0; i < bill.RecordCount(); ++i) {
        QDateTime when;
        for (const char *column : {"TransDate", "Admitted", "Visited"})
            if (!when.isValid())
                when = db::toDateTime(bill.valueAt(i, QLatin1String(column)));
        if (when.isValid() && when >= from(r) && when < to(r)) {
            ++count;
            sum += Money::fromVariant(bill.valueAt(i, QStringLiteral("Amount")));
        }
    }
    ASSERT_GT(count, 0);
    EXPECT_EQ(rows.size(), count);
    const QStringList last = texts(doc, doc.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("TOTAL  (%1 examinations)").arg(count))) << str(last);
    EXPECT_TRUE(last.contains(sum.display())) << sum.display().toStdString() << ": " << str(last);
    EXPECT_TRUE(findings(doc).isEmpty()) << str(findings(doc));
}

// The admission logbook by day: each day's footer counts the claims admitted that day, and every
// day heading, printed again on a new page or not, has a row under it on its page.
TEST_P(ReportPagesTest, AdmissionLogbookCountsEachDayAndKeepsDayHeadingsOverRows)
{
    ReportRequest r = request(34, 3);
    const report::Document &doc = run(r);
    QMap<QDate, int> admitted;
    const db::Recordset claims = conn().open(QStringLiteral("SELECT AdmDate FROM Medicare..tbMedPatient WHERE AdmDate >= ? AND AdmDate < ?"), {from(r), to(r)});
    for (int i = 0; i < claims.RecordCount(); ++i)
        ++admitted[db::toDateTime(claims.valueAt(i, 0)).date()];
    ASSERT_FALSE(admitted.isEmpty());
    const QStringList t = allTexts(doc);
    for (auto it = admitted.cbegin(); it != admitted.cend(); ++it)
        EXPECT_TRUE(t.contains(QStringLiteral("Total %1  (%2 %3)").arg(it.key().toString(QStringLiteral("MMMM d, yyyy"))).arg(it.value()).arg(it.value() == 1 ? "claim" : "claims")))
            << it.key().toString(Qt::ISODate).toStdString();
    // a day heading's next band on its page is one of its rows
    for (int b = 0; b < doc.bands.size(); ++b) {
        if (doc.bands[b].kind != SectionKind::GroupHeader)
            continue;
        int next = -1;
        for (int c = b + 1; c < doc.bands.size() && next < 0; ++c)
            if (doc.bands[c].kind != SectionKind::PageHeader && doc.bands[c].kind != SectionKind::PageFooter)
                next = c;
        ASSERT_GE(next, 0);
        EXPECT_EQ(doc.bands[next].kind, SectionKind::Detail) << "the heading on page " << doc.bands[b].page + 1;
        EXPECT_EQ(doc.bands[next].page, doc.bands[b].page);
    }
}

// The aging by year of one membership type, and the register of one, name the type they cover; the
// aging, the day it stands at too (today, within the year).
TEST_P(ReportPagesTest, ReportsOfOneMembershipTypeNameIt)
{
    // The type and year of an unpaid claim discharged and transmitted in one year, the last one
    // sent: both agings of the year (by discharge and by transmittal) list it, standing at the
    // year's end or today (on New Year's Day this year's list none).
    const db::Recordset open = conn().open(QStringLiteral("SELECT p.MemberType, p.dcrdate, p.TransDate FROM Medicare..tbMedPatient p "
                                                          "WHERE p.TransDate IS NOT NULL AND COALESCE(p.isDenied, 0) = 0 "
                                                          "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum) ORDER BY p.TransDate DESC"));
    QString code;
    int year = 0;
    for (int row = 0; row < open.RecordCount() && code.isEmpty(); ++row) {
        const QDate discharged = db::toDateTime(open.valueAt(row, 1)).date(), sent = db::toDateTime(open.valueAt(row, 2)).date();
        if (discharged.year() == sent.year() && !open.valueAt(row, 0).toString().trimmed().isEmpty()) {
            code = open.valueAt(row, 0).toString().trimmed();
            year = sent.year();
        }
    }
    ASSERT_FALSE(code.isEmpty()) << "the sample holds no unpaid claim discharged and transmitted in one year";
    const QString name = conn().scalar(QStringLiteral("SELECT TypeName FROM Medicare..tbMedMembershipType WHERE CAST(TypeCode AS VARCHAR(10)) = ?"), {code}).toString().trimmed();
    ASSERT_FALSE(name.isEmpty()) << code.toStdString();
    const QDate asOf = std::min(QDate(year, 12, 31), today());
    for (int variant : {1, 2}) {
        ReportRequest r = request(11, variant);
        r.MedicType = code;
        r.YearNumber = year;
        EXPECT_TRUE(allTexts(run(r)).contains(QStringLiteral("Year %1  -  %2  -  as of %3").arg(year).arg(name, mdy(asOf)))) << str(allTexts(run(r)));
    }
    ReportRequest everyType = request(11, 1);
    everyType.YearNumber = year;
    EXPECT_TRUE(allTexts(run(everyType)).contains(QStringLiteral("Year %1  -  all membership types  -  as of %2").arg(year).arg(mdy(asOf))));

    ReportRequest reg = request(92, 1);
    reg.MedicType = code;
    const QString subtitle = allTexts(run(reg)).filter(QStringLiteral("Paid from")).value(0);
    EXPECT_TRUE(subtitle.endsWith(QStringLiteral(",  ") + name)) << subtitle.toStdString();
}

// The DOH report: every page that lists claims has the report's title and the list's column titles
// above its rows; the cross-tabs' texts stand clear of the rules of their cells.
TEST_P(ReportPagesTest, DohReportTitlesEveryPageOfTheListAndKeepsCellTextsOffTheRules)
{
    const report::Document &doc = run(request(20));
    ASSERT_GT(doc.pageCount(), 1);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList t = texts(doc, p);
        if (!std::any_of(doc.pages[p].begin(), doc.pages[p].end(), [&](const DrawOp &op) { return op.band >= 0 && bandOf(doc, op).kind == SectionKind::Detail; }))
            continue;
        EXPECT_TRUE(t.contains(QStringLiteral("DOH REPORT - CLASSIFICATION OF PHILHEALTH CLAIMS"))) << "page " << p + 1;
        EXPECT_TRUE(t.contains(QStringLiteral("Adm. #"))) << "page " << p + 1;
    }
    int cells = 0;
    for (const auto &page : doc.pages)
        for (const DrawOp &text : page) {
            if (text.kind != DrawOp::Kind::Text || text.band < 0 || bandOf(doc, text).flow == 0 || text.text.isEmpty())
                continue;
            const auto rule = std::find_if(page.begin(), page.end(), [&](const DrawOp &box) {
                return box.kind == DrawOp::Kind::Box && box.band == text.band && box.rect.left() <= text.rect.left() && box.rect.right() >= text.rect.right();
            });
            ASSERT_NE(rule, page.end()) << text.text.toStdString();
            for (const QRectF &ink : report::textInk(text)) {
                EXPECT_GE(ink.left() - rule->rect.left(), 1.5) << text.text.toStdString();
                EXPECT_GE(rule->rect.right() - ink.right(), 1.5) << text.text.toStdString();
            }
            ++cells;
        }
    EXPECT_GT(cells, 0);
}

// The transmittal reports list transmittals in the order of their numbers (2 before 11).
TEST_P(ReportPagesTest, TransmittalReportsListTransmittalsByNumber)
{
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        ReportRequest r = request(50, type);
        if (type != 3)
            r.StartDate = mdy(today());
        // the details head each transmittal, the summaries give it a row of its own
        const report::Document &doc = run(r);
        QStringList shown;
        if (type == 1)
            shown = allTexts(doc).filter(QRegularExpression(QStringLiteral("^Transmittal \\d+$"))).replaceInStrings(QStringLiteral("Transmittal "), QString());
        else
            for (const QStringList &row : detailRows(doc))
                shown << row.first();
        QVector<int> numbers;
        for (const QString &n : shown)
            if (n != QLatin1String("(no number)"))
                numbers << n.toInt();
        EXPECT_GT(numbers.size(), 1);
        QVector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(numbers, sorted);
    }
}

// The summarized statements print the claim's remark once (the footer's), and no caption for the
// hospital's TIN and telephone, which no setting holds.
TEST_P(ReportPagesTest, StatementsPrintTheirRemarkOnceAndNoEmptyTin)
{
    const QString claim = conn().scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedPatient WHERE SOAFooter <> '' AND IDNum IN "
                                                       "(SELECT IDNum FROM Patient_Data..tbPatient)")).toString();
    const QString remark = conn().scalar(QStringLiteral("SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    ASSERT_FALSE(remark.isEmpty());
    for (const auto &[code, type] : {std::pair{57, 0}, std::pair{58, 1}}) {
        SCOPED_TRACE(code);
        ReportRequest r = request(code, type);
        r.IdNum = claim;
        const QStringList t = allTexts(run(r));
        EXPECT_EQ(t.filter(remark).size(), 1) << str(t);
        EXPECT_TRUE(t.filter(QRegularExpression(QStringLiteral("\\bTIN\\b|\\bTel\\."))).isEmpty()) << str(t);
    }
}

// The smaller pages: Parts III and IV print no empty confinement block where the site gives none,
// the blank claim form 1 ticks no answer, and the second window's deduction summary writes its
// period in one format whatever the caller wrote.
TEST_P(ReportPagesTest, NoEmptyBlocksOrTicksAndOnePeriodFormat)
{
    const QString claim = conn().scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedDoctors")).toString();
    for (int code : {44, 61}) {
        SCOPED_TRACE(code);
        ReportRequest r = request(code);
        r.IdNum = claim;
        if (code == 61)
            shared::hospital().FormsImplementationDate = QDateTime(QDate(2999, 1, 1), {});
        const report::Document &doc = run(r);
        EXPECT_FALSE(allTexts(doc).contains(QStringLiteral("Hospital no.:"))) << str(allTexts(doc));
        EXPECT_TRUE(allTexts(doc).contains(QStringLiteral("CERTIFICATION")));
    }

    const report::Document &blank = run(request(1), reports::ReportCatalogue::second());
    int boxes = 0;
    for (const auto &page : blank.pages)
        for (const DrawOp &op : page)
            if (op.kind == DrawOp::Kind::Checkbox) {
                ++boxes;
                EXPECT_FALSE(op.checked) << op.source.toStdString();
            }
    EXPECT_GT(boxes, 0);

    ReportRequest deductions = request(14);
    deductions.StartDate = QStringLiteral("2026/11/01");
    deductions.EndDate = QStringLiteral("11/30/2026");
    EXPECT_TRUE(allTexts(run(deductions, reports::ReportCatalogue::second())).contains(QStringLiteral("For the period 11/01/2026 to 11/30/2026")));
}

// The period registers (92/1, 92/2) list their receipts in the order of the receipts' numbers,
// OR9 before OR10, as the cashier issued them; a payment posted under a short number shows it.
TEST_P(ReportPagesTest, PeriodRegistersListReceiptsByNumber)
{
    const QString claim = conn().scalar(QStringLiteral("SELECT MIN(IDNum) FROM Medicare..tbMedPayment")).toString();
    conn().call(QStringLiteral("Medicare..Medic_InsertPayment"), {claim, QStringLiteral("100"), QStringLiteral("OR99"), QStringLiteral("0"),
                                                                  mdy(today()), QStringLiteral("CLERK01")});
    const QString type = conn().scalar(QStringLiteral("SELECT MemberType FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        ReportRequest r = request(92, variant);
        r.MedicType = type;
        QStringList receipts = allTexts(run(r)).filter(QRegularExpression(QStringLiteral("^OR # "))).replaceInStrings(QStringLiteral("OR # "), QString());
        receipts.removeDuplicates();
        ASSERT_GT(receipts.size(), 1);
        EXPECT_TRUE(receipts.contains(QStringLiteral("OR99")));
        QStringList sorted = receipts;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
        EXPECT_EQ(receipts, sorted);
    }
}

// The laboratory logbook (7/1) lists its lines in the order of the examination dates it prints,
// whichever claim they belong to, numbered in that order.
TEST_P(ReportPagesTest, LaboratoryLogbookListsItsLinesByExaminationDate)
{
    ReportRequest r = request(7, 1);
    r.StartCount = QStringLiteral("1");
    conn().call(QStringLiteral("Medicare..MedicRep_LabLogBook"), {r.StartDate, r.EndDate, QStringLiteral("CLERK01")});
    const QVector<QStringList> rows = detailRows(run(r));
    ASSERT_GT(rows.size(), 1);
    QDate last;
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value(0), QString::number(i + 1));
        const QDate day = QDate::fromString(rows[i].value(1), QStringLiteral("MM/dd/yyyy"));
        ASSERT_TRUE(day.isValid()) << str(rows[i]);
        EXPECT_GE(day, last) << str(rows[i]);
        last = day;
    }
}

// The headings of the logbooks and the general ledger: logbook 6 names the month it lists, logbook
// 25 and the general ledger, printed without the report window's hospital texts, the hospital.
TEST_P(ReportPagesTest, LogbooksAndGeneralLedgerNameTheirMonthAndTheHospital)
{
    const QDate discharged = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(dcrdate) FROM Medicare..tbMedPatient"))).date();
    for (int type : {1, 2}) {
        ReportRequest r = request(6, type);
        r.Month = discharged.toString(QStringLiteral("MM/yyyy"));
        const QStringList t = allTexts(run(r));
        EXPECT_TRUE(t.contains(QStringLiteral("For the month of ") + QLocale::c().toString(discharged, QStringLiteral("MMMM yyyy")))) << str(t);
    }
    const QString hospital = conn().scalar(QStringLiteral("SELECT Company FROM Patient_Data..tbHospitalInfo")).toString();
    ASSERT_FALSE(hospital.isEmpty());
    for (const auto &[code, type] : {std::pair{25, 1}, std::pair{25, 2}, std::pair{5, 10}}) {
        SCOPED_TRACE(code);
        ReportRequest r = request(code, type);
        r.Agency = QStringLiteral("ALL");
        const report::Document &doc = run(r);
        ASSERT_GT(doc.recordCount, 0);
        EXPECT_TRUE(texts(doc, 0).contains(hospital)) << str(texts(doc, 0));
    }
}

// The third window's period reports (codes 1 to 8), which it prints without its hospital texts,
// head every page with the hospital's name and address as the hospital's record holds them; the
// mandatory report's front portion writes the hospital's address with its parts parted by commas.
TEST_P(ReportPagesTest, ThirdWindowPeriodReportsAndTheMandatoryReportNameTheHospitalAsItIsWritten)
{
    const db::Recordset hospital = conn().open(QStringLiteral("SELECT Company, Address1 FROM Patient_Data..tbHospitalInfo"));
    const QString name = hospital.text("Company").trimmed(), address = hospital.text("Address1").trimmed();
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(address.isEmpty());
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        const report::Document &doc = run(request(code, code >= 6 ? 1 : 0), reports::ReportCatalogue::third());
        ASSERT_GT(doc.pageCount(), 0);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QStringList heading; // the page heading's texts, in their order
            for (const DrawOp &op : doc.pages[p])
                if (op.kind == DrawOp::Kind::Text && op.band >= 0 && bandOf(doc, op).kind == SectionKind::PageHeader)
                    heading << op.text;
            EXPECT_EQ(heading.mid(0, 2), (QStringList{name, address})) << "page " << p + 1 << ": " << str(heading);
        }
        EXPECT_TRUE(findings(doc).isEmpty()) << str(findings(doc));
    }

    // The front portion of the month the sample stored, as the mandatory report window asks for it.
    const db::Recordset profile = conn().open(QStringLiteral("SELECT Street, Barangay, Municipality, Province, ZipCode FROM Medicare..tbMedHospitalProfile"));
    QStringList parts;
    for (const char *column : {"Street", "Barangay", "Municipality", "Province"})
        if (!profile.text(column).trimmed().isEmpty())
            parts << profile.text(column).trimmed();
    ASSERT_EQ(parts.size(), 4) << "the sample keeps every part of the address";
    const QString written = parts.join(QStringLiteral(", ")) + QLatin1Char(' ') + profile.text("ZipCode").trimmed();
    EXPECT_EQ(written, address) << "the sample's address as the hospital writes it";
    ReportRequest r = request(14);
    r.StartDate = QDate(today().year(), today().month(), 1).addMonths(-1).toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString &site : {QString(), QStringLiteral("SAWLU")}) {
        SCOPED_TRACE(site.toStdString());
        reports::ReportEntry entry;
        entry.site = site;
        settingsFor(entry);
        loaded_ = reports::openRequestedReport(r, conn());
        reports::pointTablesAtDatabase(loaded_);
        const QStringList t = allTexts(loaded_.report->document());
        const qsizetype at = t.indexOf(QStringLiteral("Address:"));
        ASSERT_GE(at, 0) << str(t);
        EXPECT_EQ(t.value(at + 1), written) << str(t);
        EXPECT_TRUE(findings(loaded_.report->document()).isEmpty()) << str(findings(loaded_.report->document()));
    }
}

} // namespace

INSTANTIATE_DB_TEST(ReportPagesTest);
