// Every row of every report catalogue, on the sample database: the row's request goes through the
// real load (preparation, file, parameters, subreports, the tail's table step), the report is run,
// paged and written to PDF, and the file declares every parameter and subreport the row fills.
// What it prints passes the layout check (report::checkLayout), holds detail rows (but a blank
// form), numbers the pages of a list with the print date, and the variants of a code whose Parts
// differ (kDistinctVariants) print different bodies.
//
// A request starts from the defaults of `baseRequest` (the sample claim, the sample clerk, a
// period around the sample month); the table `kRequests` adds what a code needs, one line per
// code (or per code and prepared form). A row that the request does not reach (the preparation
// chose another row) fails and names the row, so a new row always comes with its line.
#include "SampleReportsFixture.h"

#include "platform/db/ComputationCalls.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/suite/ClaimLibrary.h"

namespace {

using reports::ReportRequest;

// What the sample database holds that requests refer to.
struct Sample {
    QString idNum;       // a computed, paid claim
    QString hospNum;     // its patient
    QString userId;      // the sample clerk's employee code
    QString orNumber;    // the receipt of that claim's payment
    QString apvNumber;   // its voucher
    QString memberType;  // its membership type
    QDate paidOn;
    QDate today;
    QDate form1On;     // the last claim form 1 of a claim
    QDate operatedOn;  // the first operation of a claim
    QString programmeClaim[3]; // a claim of a hemodialysis, radiotherapy and chemotherapy patient
    QDate wardPaidOn;  // a day a ward patient's claim was paid
    QDate loggedOn;    // the last day of the activity log
    QDate dischargedOn; // the sample claim's discharge
    QDate openSentOn;   // the last transmittal of a claim still unpaid: its year's agings hold rows
    QString administrator; // the hospital's administrator and title, as the mandatory report window joins them
    QString letterClaim;   // a claim with an underpayment letter
};

QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

ReportRequest baseRequest(const Sample &s, int code, int reportType)
{
    ReportRequest r;
    r.WhatReport = code;
    r.ReportType = reportType;
    r.IdNum = s.idNum;
    r.HospNum = s.hospNum;
    r.UserID = s.userId;
    r.StartDate = mdy(s.today.addDays(-400));
    r.EndDate = mdy(s.today.addDays(1));
    r.ReportDate = mdy(s.paidOn);
    // the month and year of the sample claim's discharge, which hold claims on any day (the
    // month of today holds none on its first day, nor the year on New Year's Day)
    r.Month = mdy(QDate(s.dischargedOn.year(), s.dischargedOn.month(), 1));
    r.YearNumber = s.dischargedOn.year();
    r.DateSigned = mdy(s.today);
    r.ORNumber = s.orNumber;
    r.APVNumber = s.apvNumber;
    r.Title = QStringLiteral("SAMPLE REPORT");
    // a signatory and capacity as long as a hospital's can be: every signature line holds them
    r.Signatory = QStringLiteral("MARIA CONCEPCION SAMPLE DELA CRUZ-SANTOS");
    r.OffCap = QStringLiteral("Supervisor, Billing and Claims Section");
    return r;
}

// How a request for a code is made on the sample. `form` narrows a line to the catalogue rows
// of that prepared form, `window` to one window's catalogue (none: every window's rows of the
// code). A line may also set the settings or the viewer's services its preparation reads (both
// are put back before every row), and run what the requesting window runs before its request
// (`prepare`). Every row prints detail rows from the sample but the blank
// forms (kBlankForms); `FileNotYetWritten` marks a row whose file is still to come.
enum Rows { WithRows, FileNotYetWritten };
struct CodeRequest {
    int code;
    QString form;
    std::function<void(ReportRequest &, const Sample &)> adjust;
    Rows rows = WithRows;
    const char *window = nullptr;
    std::function<void(db::Connection &, const ReportRequest &)> prepare = {};
};

QString monthOf(const QDate &d) { return d.toString(QStringLiteral("MM/yyyy")); }

// The second window's new claim form 1 takes no claim number: it prints the form empty.
bool isFormWithoutAClaim(const QString &window, const reports::ReportEntry &e) { return window == QLatin1String("frmView2") && e.code == 1; }

// The forms printed without a claim: they have no detail row to print.
const QStringList kBlankForms = {QStringLiteral("Part5_Blank.rpt"), QStringLiteral("Part3And4ACR_Blank.rpt"), QStringLiteral("CSFComplete_Blank.rpt"),
                                 QStringLiteral("ClaimForm1ACR_Template.rpt")};

const QVector<CodeRequest> &requests()
{
    static const QVector<CodeRequest> table = {
        // code 1 reads the charge rows the computation window prepares for its user
        {1, {}, nullptr, WithRows, nullptr, [](db::Connection &c, const ReportRequest &r) {
             c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {r.IdNum, r.UserID});
             c.call(QStringLiteral("Medicare..Medic_ChargesPatient"), {r.IdNum, r.UserID});
         }},
        {2, QStringLiteral("before"), [](ReportRequest &, const Sample &) { shared::hospital().FormsImplementationDate = QDateTime(QDate(2999, 1, 1), {}); }},
        // the sample claim's package decides the form: each form asked for by the package test
        {2, QStringLiteral("after-package"), [](ReportRequest &, const Sample &) { reports::viewerServices().HasCaseRatePackage = [](const QString &) { return true; }; }},
        {2, QStringLiteral("after-nopackage"), [](ReportRequest &, const Sample &) { reports::viewerServices().HasCaseRatePackage = [](const QString &) { return false; }; }},
        {3, QStringLiteral("direct"), [](ReportRequest &r, const Sample &) { r.Direct = true; }},
        {3, QStringLiteral("refiled"), [](ReportRequest &r, const Sample &) { r.Refiled = true; }},
        {3, {}, nullptr},
        {4, QStringLiteral("medical"), [](ReportRequest &r, const Sample &) { r.CaseTypeName = QStringLiteral("Medical"); }},
        // the GUX hospital-bill letters come with that site's folder
        {4, QStringLiteral("hb"), [](ReportRequest &r, const Sample &) { r.iswHB = 1; }},
        {4, QStringLiteral("hb-refiled"), [](ReportRequest &r, const Sample &) { r.iswHB = 1; r.Refiled = true; }},
        {4, QStringLiteral("direct"), [](ReportRequest &r, const Sample &) { r.Direct = true; }},
        {4, QStringLiteral("refiled"), [](ReportRequest &r, const Sample &) { r.Refiled = true; }},
        {4, {}, nullptr},
        // code 5 reads the sample clerk's payment-status rows (types 1 to 4, all of them for 0)
        {5, QStringLiteral("under"), [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {5, QStringLiteral("all"), [](ReportRequest &r, const Sample &) { r.Agency = QStringLiteral("ALL"); }},
        {5, QStringLiteral("perdoctor"), [](ReportRequest &r, const Sample &) { r.Category = QStringLiteral("1"); r.PatientName = QStringLiteral("A"); }},
        {5, QStringLiteral("totals"), [](ReportRequest &r, const Sample &) { r.PatientName = QStringLiteral("A"); }},
        {7, {}, [](ReportRequest &r, const Sample &) { r.StartCount = QStringLiteral("1"); }},
        // the mandatory report's statistics are stored for last month, which the window passes as yyyy/mm/dd
        {14, {}, [](ReportRequest &r, const Sample &s) {
             r.StartDate = QDate(s.today.year(), s.today.month(), 1).addMonths(-1).toString(QStringLiteral("yyyy/MM/dd"));
         }, WithRows, "frmView"},
        // the back portion of the month the sample stored, signed by the administrator and title as
        // the mandatory report window joins them
        {15, {}, [](ReportRequest &r, const Sample &s) {
             const QDate first = QDate(s.today.year(), s.today.month(), 1).addMonths(-1);
             r.StartDate = mdy(first);
             r.EndDate = mdy(first.addMonths(1).addDays(-1));
             r.Title = s.administrator;
         }, WithRows, "frmView"},
        // the aging of one membership type names it
        {11, {}, [](ReportRequest &r, const Sample &s) { r.MedicType = s.memberType; }, WithRows, "frmView"},
        {21, {}, [](ReportRequest &r, const Sample &) { r.IdNum = QStringLiteral("7001"); }},
        // code 44 prints the doctors' lines the computation window writes for its user's tentative
        // print: the claim's stored lines as the window shows them on opening
        {44, {}, nullptr, WithRows, nullptr, [](db::Connection &c, const ReportRequest &r) {
             c.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpActualDoctor WHERE IDNum = ? AND UserID = ?"), {r.IdNum, r.UserID});
             db::Recordset lines = c.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {r.IdNum});
             for (lines.MoveFirst(); !lines.eof(); lines.MoveNext())
                 c.call(QStringLiteral("Medicare..Medic_InsertDumpDoctor"),
                        db::calls::InsertDumpDoctor{r.IdNum, r.UserID, lines.text(QStringLiteral("DoctorID")), lines.text(QStringLiteral("DoctorName")),
                                                    lines.text(QStringLiteral("DocType")), lines.money(QStringLiteral("Amount")), lines.money(QStringLiteral("Medicare"))}
                            .toArgs());
         }},
        // the letter saved for an underpaid claim
        {23, {}, [](ReportRequest &r, const Sample &s) { r.IdNum = s.letterClaim; }},
        {22, {}, [](ReportRequest &r, const Sample &) { r.CompanyID = QString(); }},
        {29, {}, [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {12, {}, [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }},
        {34, {}, [](ReportRequest &r, const Sample &) { r.StartCount = QStringLiteral("1"); r.PageCount = QStringLiteral("1"); }},
        // the monthly summary prints the holder's texts; it has no table
        {35, {}, nullptr},
        {24, QStringLiteral("voucher"), [](ReportRequest &r, const Sample &) { r.PaymentByAPV = true; }},
        {92, {}, [](ReportRequest &r, const Sample &s) { r.MedicType = s.memberType; }},
        // codes 37 to 93
        {37, QStringLiteral("1"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("1"); }},
        {37, QStringLiteral("2"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("2"); }},
        {37, QStringLiteral("3"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("3"); }},
        {37, QStringLiteral("4"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("4"); }},
        {37, QStringLiteral("5"), [](ReportRequest &r, const Sample &) { r.MedicType = QStringLiteral("5"); }},
        {40, {}, [](ReportRequest &r, const Sample &) { r.strtype = QStringLiteral("1"); }},
        // the possible benefit dialogs' code for both patient types of every member type
        {53, {}, [](ReportRequest &r, const Sample &) { r.Title = QStringLiteral("4"); }},
        // a programme's ledger is asked for a claim of that programme's patient; the main window's
        // radiotherapy and chemotherapy items give no period
        {39, {}, [](ReportRequest &r, const Sample &s) {
             r.IdNum = s.programmeClaim[r.ReportType >= 1 && r.ReportType <= 3 ? r.ReportType - 1 : 0];
             if (r.ReportType == 2 || r.ReportType == 3)
                 r.StartDate = r.EndDate = QString();
         }},
        // the day of the last claim form 1; in-patients discharged yesterday
        {42, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.form1On); r.strtype = QStringLiteral("1"); }},
        {43, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.today.addDays(-1)); }},
        // the month of today's transmittals
        {50, {}, [](ReportRequest &r, const Sample &s) { if (r.ReportType != 3) r.StartDate = mdy(s.today); }},
        {61, QStringLiteral("before"), [](ReportRequest &, const Sample &) { shared::hospital().FormsImplementationDate = QDateTime(QDate(2999, 1, 1), {}); }},
        {61, QStringLiteral("after-package"), [](ReportRequest &, const Sample &) {
             shared::hospital().ClientName = QStringLiteral("TWEP");
             reports::viewerServices().HasCaseRatePackage = [](const QString &) { return true; };
         }},
        {61, QStringLiteral("after-nopackage"), [](ReportRequest &, const Sample &) {
             shared::hospital().ClientName = QStringLiteral("TWEP");
             reports::viewerServices().HasCaseRatePackage = [](const QString &) { return false; };
         }},
        {65, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.operatedOn), QString()}; }},
        {69, {}, [](ReportRequest &r, const Sample &) { r.RevenueID = QStringLiteral("LB"); }},
        // the signature form's signatory dialog hands over the chosen signatory's code
        {86, {}, [](ReportRequest &r, const Sample &) {
             r.DocCount1 = 1;
             r.SignatoryID = QStringLiteral("SG02");
         }},
        {80, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.today), QString()}; }},
        {81, {}, [](ReportRequest &, const Sample &s) { reports::frmReportOR() = {mdy(s.today.addDays(-1)), QString()}; }},
        {87, QStringLiteral("Inpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Inpatient"); }},
        {87, QStringLiteral("Outpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Outpatient"); }},
        {87, QStringLiteral("Dialysis"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Dialysis"); }},
        {87, QStringLiteral("All"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("All"); }},
        {88, QStringLiteral("Inpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Inpatient"); }},
        {88, QStringLiteral("Outpatient"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Outpatient"); }},
        {88, QStringLiteral("Dialysis"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("Dialysis"); }},
        {88, QStringLiteral("All"), [](ReportRequest &, const Sample &) { reports::frmReportPatientType().Combo1 = QStringLiteral("All"); }},
        {91, {}, [](ReportRequest &r, const Sample &) { if (r.ReportType == 1) r.Title = QStringLiteral("template"); }},
        // the second report window
        {8, QStringLiteral("all"), [](ReportRequest &r, const Sample &) { r.Agency = QStringLiteral("ALL"); }, WithRows, "frmView2"},
        {8, QStringLiteral("one"), nullptr, WithRows, "frmView2"},
        // the delivered mother's maternity record
        {4, {}, [](ReportRequest &r, const Sample &) { r.IdNum = QStringLiteral("1102001"); }, WithRows, "frmView2"},
        {16, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = monthOf(s.today.addDays(-400)); r.EndDate = monthOf(s.today); }, WithRows, "frmView2"},
        {19, {}, [](ReportRequest &r, const Sample &s) { r.strtype = QStringLiteral("1"); r.IdNum = s.programmeClaim[0]; }, WithRows, "frmView2"},
        // the TB-DOTS window transmits the sample's TB-DOTS direct filer today, then asks for its letter
        {13, {}, [](ReportRequest &r, const Sample &) { r.UserID = QStringLiteral("CLERK01"); }, WithRows, "frmView2",
         [](db::Connection &c, const ReportRequest &r) {
             const QString day = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
             suite::ClaimLibrary(&c).PrepareTransmittal(r.UserID, day);
             c.call(QStringLiteral("Medic_UpdateTransmittal"), {QStringLiteral("2400501D"), r.UserID, day, false, 1, QStringLiteral("O")});
             c.call(QStringLiteral("Medic_InsertTransmittal"), {QStringLiteral("2400501D"), r.UserID, day, false, 1});
         }},
        {23, {}, nullptr, WithRows, "frmView2"},
        {33, QStringLiteral("out"), [](ReportRequest &r, const Sample &) { r.PatientType = QStringLiteral("O"); }, WithRows, "frmView2"},
        {33, QStringLiteral("in"), nullptr, WithRows, "frmView2"},
        {34, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = monthOf(s.today.addDays(-400)); r.EndDate = monthOf(s.today); }, WithRows, "frmView2"},
        // the third report window
        {12, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.wardPaidOn); }, WithRows, "frmView3"},
        // a direct filer's waiver, as its screen asks for it
        {14, {}, [](ReportRequest &r, const Sample &s) {
             r.IdNum = QStringLiteral("2400501D");
             r.WaiverType = QStringLiteral("CH");
             r.isSingleOR = false;
             r.AmountVariousOR = shared::Money::fromCentavos(1825050);
             r.RefNum = QStringLiteral("OR-240511");
             r.Session = QStringLiteral("3");
             r.TransDate = s.today.addDays(-9).toString(QStringLiteral("MM/dd")) + QStringLiteral(", ") + s.today.addDays(-6).toString(QStringLiteral("MM/dd")) +
                           QStringLiteral(" & ") + mdy(s.today.addDays(-3));
             r.ExamNameVarious = QStringLiteral("EXCISION OF BREAST MASS, HISTOPATHOLOGY");
         }, WithRows, "frmView3"},
        {20, {}, [](ReportRequest &r, const Sample &) { r.PatientType = QStringLiteral("1"); }, WithRows, "frmView3"},
        {22, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.loggedOn); }, WithRows, "frmView3"},
        {23, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.dischargedOn); }, WithRows, "frmView3"},
        // the aging by year of transmittal is the year of the period's end: one an unpaid claim went
        // out in (the year of tomorrow holds none on New Year's Eve)
        {17, {}, [](ReportRequest &r, const Sample &s) { r.EndDate = mdy(s.openSentOn); }, WithRows, "frmView3"},
        {21, {}, [](ReportRequest &r, const Sample &s) { r.EndDate = mdy(s.openSentOn); }, WithRows, "frmView2"},
        {24, {}, [](ReportRequest &r, const Sample &s) { r.StartDate = mdy(s.today); }, WithRows, "frmView3"},
    };
    return table;
}

// The request line that applies to a row of a window: the window's own lines before those of
// every window, and within each its form's line before the code's line.
const CodeRequest *requestFor(const reports::ReportEntry &e, const QString &window)
{
    for (const bool own : {true, false}) {
        const CodeRequest *any = nullptr;
        for (const CodeRequest &c : requests()) {
            if (c.code != e.code || (own ? c.window == nullptr || window != QLatin1String(c.window) : c.window != nullptr))
                continue;
            if (!c.form.isEmpty() && c.form == e.form)
                return &c;
            if (c.form.isEmpty() && !any)
                any = &c;
        }
        if (any)
            return any;
    }
    return nullptr;
}

struct CatalogueRow {
    QString window;
    const reports::ReportCatalogue *catalogue;
    int index;
};

QString describe(const reports::ReportEntry &e)
{
    return QStringLiteral("code %1 type %2 site \"%3\" form \"%4\" file %5").arg(e.code).arg(e.reportType).arg(e.site, e.form, e.file);
}

// What the layout check finds in a document: one line per item, or pair of items, with the first
// place it was found and how often.
QStringList layoutFindings(const report::Document &doc)
{
    QStringList out;
    QHash<QString, int> index;
    QVector<int> counts;
    for (const report::LayoutFinding &f : report::checkLayout(doc)) {
        const QString key = QStringLiteral("%1|%2|%3").arg(int(f.kind)).arg(f.where, f.other);
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            index.insert(key, int(out.size()));
            out.append(f.describe());
            counts.append(1);
        } else {
            ++counts[it.value()];
        }
    }
    for (int i = 0; i < out.size(); ++i)
        if (counts[i] > 1)
            out[i] += QStringLiteral(" [%1 times]").arg(counts[i]);
    return out;
}

// The body of a document: what it prints below its headings. Every item of every band but the
// page header and footer, the report header's fixed texts (title, captions) left out; texts with
// their places, lines and boxes with theirs.
QString bodyOf(const report::Document &doc)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const report::DrawOp &op : doc.pages[p]) {
            const report::SectionKind band = op.band >= 0 ? doc.bands[op.band].kind : report::SectionKind::Detail;
            if (band == report::SectionKind::PageHeader || band == report::SectionKind::PageFooter)
                continue;
            if (op.kind == report::DrawOp::Kind::Text && (op.text.isEmpty() || (band == report::SectionKind::ReportHeader && !op.fromData)))
                continue;
            out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                       .arg(p)
                       .arg(int(op.kind))
                       .arg(qRound(op.rect.left()))
                       .arg(qRound(op.rect.top()))
                       .arg(qRound(op.rect.width()))
                       .arg(qRound(op.rect.height()))
                       .arg(op.kind == report::DrawOp::Kind::Checkbox ? QString::number(op.checked) : op.text);
        }
    return out.join('\n');
}

// Variants of one code whose Parts give them different bodies (other files, another programme,
// payment state or part of the form): each prints a body of its own on the sample.
struct DistinctVariants {
    const char *window;
    int code;
    QVector<int> types; // kAnyType: the row for every other ReportType
};
const DistinctVariants kDistinctVariants[] = {
    {"frmView", 5, {1, 2, 3, 4}},
    {"frmView", 21, {1, 2, reports::kAnyType}},
    {"frmView", 39, {1, 2, 3}},
    {"frmView", 54, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"frmView", 64, {3, 4}},
    {"frmView", 64, {6, 7}},
    {"frmView", 86, {3, 4, 5}},
    {"frmView3", 14, {1, 2, 3, 4}},
};

bool hasSection(const report::Definition &d, report::SectionKind kind)
{
    return std::any_of(d.sections.begin(), d.sections.end(), [&](const report::SectionDef &s) { return s.kind == kind; });
}

// A report of one claim (a claim form, its parts and ledgers): it takes the claim's number.
bool isOneClaimsReport(const report::Definition &d)
{
    static const QStringList claimNumbers = {QStringLiteral("@IDNUM"), QStringLiteral("IDNUM"), QStringLiteral("@STRIDNUM"), QStringLiteral("ADMNUMBER")};
    return std::any_of(d.parameters.begin(), d.parameters.end(), [](const report::ParameterDef &p) { return claimNumbers.contains(p.name.trimmed().toUpper()); });
}

bool hasPageNumberAndPrintDate(const report::Document &doc, int page)
{
    bool numbered = false, dated = false;
    for (const report::DrawOp &op : doc.pages[page]) {
        numbered = numbered || op.text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(doc.pageCount()));
        dated = dated || (!op.fromData && op.value.typeId() == QMetaType::QDate && op.value.toDate() == QDate::currentDate());
    }
    return numbered && dated;
}

class EveryCodeTest : public testing_support::SampleReportsFixture {
protected:
    void SetUp() override
    {
        SampleReportsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One paid admission of the sample's last month, the same claim on any day: which claim
        // was paid last depends on the day of the month the sample was made.
        const db::Recordset paid = conn().open(QStringLiteral("SELECT p.IDNum, p.ORNumber, p.APVNum, p.DatePaid, t.MemberType FROM Medicare..tbMedPayment p "
                                                              "JOIN Medicare..tbMedPatient t ON t.IDNum = p.IDNum "
                                                              "WHERE p.APVNum IS NOT NULL AND p.IDNum = '7012' ORDER BY p.DatePaid DESC LIMIT 1"));
        ASSERT_FALSE(paid.isEmpty()) << "the sample database holds no paid claim";
        sample_.idNum = paid.text("IDNum");
        sample_.hospNum = conn().scalar(QStringLiteral("SELECT HospNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {sample_.idNum}).toString();
        sample_.orNumber = paid.text("ORNumber");
        sample_.apvNumber = paid.text("APVNum");
        sample_.memberType = paid.text("MemberType");
        sample_.paidOn = db::toDateTime(paid.value("DatePaid")).date();
        sample_.userId = QStringLiteral("CLERK01");
        sample_.today = QDate::currentDate();
        sample_.form1On = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(f.Form1Date) FROM Medicare..tbMedForm1 f "
                                                                      "JOIN Medicare..tbMedPatient p ON p.IDNum = f.IDNum"))).date();
        sample_.wardPaidOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(y.DatePaid) FROM Medicare..tbMedPayment y JOIN Patient_Data..tbPatient i "
                                                                          "ON i.IDNum = y.IDNum WHERE UPPER(COALESCE(i.RoomID, '')) LIKE 'W%'"))).date();
        sample_.loggedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(LoginPeriod) FROM Medicare..tbMedLogs"))).date();
        const db::Recordset head = conn().open(QStringLiteral("SELECT Administrator, AdminTitle FROM Medicare..tbMedHospital"));
        sample_.administrator = head.text("Administrator") + QStringLiteral(" - ") + head.text("AdminTitle");
        sample_.dischargedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {sample_.idNum})).date();
        sample_.openSentOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MAX(p.TransDate) FROM Medicare..tbMedPatient p WHERE COALESCE(p.isDenied, 0) = 0 "
                                                                         "AND NOT EXISTS (SELECT 1 FROM Medicare..tbMedPayment y WHERE y.IDNum = p.IDNum)"))).date();
        ASSERT_TRUE(sample_.openSentOn.isValid()) << "the sample database holds no unpaid transmitted claim";
        const char *flags[] = {"IsHemodialysis", "IsRadiotherapy", "IsChemo"};
        for (int k = 0; k < 3; ++k)
            sample_.programmeClaim[k] =
                conn()
                    .scalar(QStringLiteral("SELECT MIN(p.IDNum) FROM Medicare..tbMedPatient p WHERE p.IDNum IN "
                                           "(SELECT IDNum FROM Patient_Data..tbPatient WHERE %1 = ? UNION SELECT IDNum FROM Patient_Data..tbOutPatient WHERE %1 = ?)")
                                .arg(QLatin1String(flags[k])),
                            {true, true})
                    .toString();
        sample_.letterClaim = conn().scalar(QStringLiteral("SELECT MIN(Idnum) FROM Medicare..tbMedLetterOfUnderpaid")).toString();
        sample_.operatedOn = db::toDateTime(conn().scalar(QStringLiteral("SELECT MIN(COALESCE(d.DatePerformed, p.AdmDate)) FROM Medicare..tbMedDoctors d "
                                                                         "JOIN Medicare..tbMedPatient p ON p.IDNum = d.IDNum WHERE d.DocType IN ('S', 'A')"))).date();
    }
    // Runs one row; failures name the row. Gives the body it printed (empty when it failed).
    QString runRow(const QString &window, const reports::ReportCatalogue &catalogue, const reports::ReportEntry &e)
    {
        SCOPED_TRACE(describe(e).toStdString());
        settingsFor(e);
        ReportRequest request = baseRequest(sample_, e.code, e.reportType == reports::kAnyType ? 0 : e.reportType);
        const CodeRequest *line = requestFor(e, window);
        if (line && line->adjust)
            line->adjust(request, sample_);
        if (line && line->prepare)
            line->prepare(conn(), request);

        if (line && line->rows == FileNotYetWritten) {
            // stays listed only while the file is missing: remove the mark when it lands
            EXPECT_THROW(reports::openRequestedReport(request, conn(), catalogue), report::Error) << "the file exists now: mark the line WithRows";
            EXPECT_FALSE(QFileInfo::exists(reports::reportPath(e)));
            return {};
        }
        reports::LoadedReport loaded;
        try {
            loaded = reports::openRequestedReport(request, conn(), catalogue);
            if (loaded.entry != &e) {
                ADD_FAILURE() << "the request reached " << (loaded.entry ? describe(*loaded.entry).toStdString() : std::string("no row"))
                              << ": add a line for this row to the request table";
                return {};
            }
            reports::pointTablesAtDatabase(loaded);
        } catch (const report::Error &err) {
            ADD_FAILURE() << "load: " << err.message().toStdString();
            return {};
        } catch (const db::Error &err) {
            ADD_FAILURE() << "load: " << err.message().toStdString();
            return {};
        }

        report::Report &rpt = *loaded.report;
        for (const reports::ParameterValue &p : e.parameters)
            EXPECT_NE(rpt.parameter(p.name), nullptr) << e.file.toStdString() << " does not declare the parameter " << p.name.toStdString();
        for (const reports::SubreportEntry &s : e.subreports) {
            report::Report *sub = loaded.subreports[size_t(s.slot - 1)];
            if (!sub) {
                ADD_FAILURE() << "subreport " << s.name.toStdString();
                return {};
            }
            for (const reports::ParameterValue &p : s.parameters)
                EXPECT_NE(sub->parameter(p.name), nullptr) << s.name.toStdString() << " does not declare the parameter " << p.name.toStdString();
        }

        try {
            const report::Document &doc = rpt.document();
            EXPECT_GE(doc.pageCount(), 1);
            if (!kBlankForms.contains(QFileInfo(e.file).fileName()) && !isFormWithoutAClaim(window, e) && !rpt.definition().tables.isEmpty()) {
                EXPECT_GT(doc.recordCount, 0) << "no detail row on the sample database (claim " << request.IdNum.toStdString() << ", receipt "
                                              << request.ORNumber.toStdString() << ")";
            }
            const QString pdf = folder_.filePath(QStringLiteral("code%1.pdf").arg(e.code));
            report::writePdf(doc, pdf);
            EXPECT_GT(QFileInfo(pdf).size(), 0);
            const QStringList findings = layoutFindings(doc);
            // a list (rows under a page header, not one claim's form) numbers its pages and prints
            // the day it was printed
            if (doc.recordCount > 1 && hasSection(rpt.definition(), report::SectionKind::PageHeader) && !isOneClaimsReport(rpt.definition())) {
                for (int p = 0; p < doc.pageCount(); ++p)
                    EXPECT_TRUE(hasPageNumberAndPrintDate(doc, p)) << "page " << p + 1 << " has no \"Page n of m\" or no print date";
            }
            EXPECT_TRUE(findings.isEmpty()) << findings.size() << " layout findings:\n" << findings.join('\n').toStdString();
            if (qEnvironmentVariableIsSet("CLAIMS_REPORT_DUMP")) {
                const QString dir = qEnvironmentVariable("CLAIMS_REPORT_DUMP") + (conn().backend() == db::Backend::SQLite ? "/sqlite/" : "/pg/");
                QDir().mkpath(dir);
                const QString name = QStringLiteral("%1-%2-%3-%4-%5").arg(e.code).arg(e.reportType).arg(e.site, e.form, QFileInfo(e.file).completeBaseName());
                report::writePdf(doc, dir + name + ".pdf");
                // the pages as images too, to look at where no PDF viewer is installed
                for (int p = 0; p < doc.pageCount(); ++p)
                    report::renderPage(doc, p, 70).save(dir + name + QStringLiteral("-%1.png").arg(p + 1));
                QFile f(dir + name + ".txt");
                f.open(QIODevice::WriteOnly);
                f.write(("rows " + QString::number(doc.recordCount) + "\n" + bodyOf(doc) + "\n---\n" + findings.join('\n')).toUtf8());
            }
            return bodyOf(doc);
        } catch (const report::Error &err) {
            ADD_FAILURE() << "run: " << err.message().toStdString();
        } catch (const db::Error &err) {
            ADD_FAILURE() << "run: " << err.message().toStdString();
        }
        return {};
    }

    Sample sample_;
};

TEST_P(EveryCodeTest, EveryCatalogueRowOpensFillsPagesAndRendersToPdf)
{
    const std::pair<const char *, const reports::ReportCatalogue *> catalogues[] = {
        {"frmView", &reports::ReportCatalogue::instance()},
        {"frmView2", &reports::ReportCatalogue::second()},
        {"frmView3", &reports::ReportCatalogue::third()},
    };
    int rows = 0;
    QHash<QString, QString> bodies; // "window code type" -> what the row printed
    for (const auto &[window, catalogue] : catalogues) {
        SCOPED_TRACE(window);
        for (const reports::ReportEntry &e : catalogue->entries()) {
            const QString body = runRow(QString::fromLatin1(window), *catalogue, e);
            if (e.site.isEmpty())
                bodies.insert(QStringLiteral("%1 %2 %3").arg(QLatin1String(window)).arg(e.code).arg(e.reportType), body);
            ++rows;
        }
    }
    for (const DistinctVariants &d : kDistinctVariants)
        for (int i = 0; i < d.types.size(); ++i) {
            const QString a = bodies.value(QStringLiteral("%1 %2 %3").arg(QLatin1String(d.window)).arg(d.code).arg(d.types[i]));
            EXPECT_FALSE(a.isEmpty()) << d.window << " code " << d.code << " type " << d.types[i] << " printed no body";
            for (int j = i + 1; j < d.types.size(); ++j)
                EXPECT_NE(a, bodies.value(QStringLiteral("%1 %2 %3").arg(QLatin1String(d.window)).arg(d.code).arg(d.types[j])))
                    << d.window << " code " << d.code << " types " << d.types[i] << " and " << d.types[j] << " print the same body";
        }
    EXPECT_GT(rows, 0);
}

// Every line of the request table reaches a row, so a stale line shows.
TEST(EveryCodeRequests, EveryLineNamesACatalogueRow)
{
    for (const CodeRequest &c : requests()) {
        bool found = false;
        const std::pair<const char *, const reports::ReportCatalogue *> catalogues[] = {
            {"frmView", &reports::ReportCatalogue::instance()}, {"frmView2", &reports::ReportCatalogue::second()}, {"frmView3", &reports::ReportCatalogue::third()}};
        for (const auto &[window, cat] : catalogues)
            for (const reports::ReportEntry &e : cat->entries())
                found = found || (e.code == c.code && (c.form.isEmpty() || e.form == c.form) && (!c.window || QLatin1String(c.window) == QLatin1String(window)));
        EXPECT_TRUE(found) << "code " << c.code << " form " << c.form.toStdString() << " window " << (c.window ? c.window : "any");
    }
}

} // namespace

INSTANTIATE_DB_TEST(EveryCodeTest);
