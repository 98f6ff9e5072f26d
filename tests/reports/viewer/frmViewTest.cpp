/*
 * Drives the report window as a requester does: a test fills the public request fields, calls
 * load() or show(), then reads the result from the opened report's parameters, the texts drawn on
 * its pages, the recorded prompts and the print count. The outcome depends on rows in the test
 * database and on the shared hospital settings, which are global, so both must be set before the
 * load. One suite works on claim 1001 and also calls the parameter routine and the look-ups
 * directly; a second opens claims of the sample database, then exports and prints them.
 */
#include "ViewerFixture.h"

#include "../../platform/report/ReportTestSupport.h"
#include "platform/report/Report.h"
#include "reports/viewer/ClaimFormParameters.h"
#include "reports/viewer/frmView.h"
#include "shared/HospitalSettings.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QToolButton>

using namespace reports;
using viewer_test::ViewerFixture;

namespace {

// Texts come out in page order, then draw order, one element for each non-empty text operation.
// Tests call contains() on the list, which matches a whole element, so "6,000.00" is not found
// inside a longer text.
QStringList pageTexts(const report::Document &doc)
{
    QStringList out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.text.isEmpty())
                out << op.text;
    return out;
}

// An invalid QVariant answers both for a parameter the report lacks and for one that has no
// current value. Tests use isValid() to check that a value was not set; toString() on such an
// answer gives an empty string.
QVariant parameterValue(report::Report &r, const char *name)
{
    report::ParameterFieldDefinition *p = r.parameter(QLatin1String(name));
    return p && p->hasCurrentValue() ? p->currentValue() : QVariant();
}

class FrmViewTest : public ViewerFixture {
protected:
    // The statement of accounts of the claim (code 1), its rows prepared as the computation
    // window prepares them, loaded into `view`.
    bool loadStatement(frmView &view)
    {
        // The two procedures work on the rows of one claim and one user, and the clear comes first
        // so that rows of an earlier run are not mixed in. The same claim and user are then passed
        // to the window, whose report takes both as parameters.
        conn().call("Medicare..Medic_ChargesClearTable", {"1001", "E042"});
        conn().call("Medicare..Medic_ChargesPatient", {"1001", "E042"});
        view.WhatReport = 1;
        view.IdNum = "1001";
        view.UserID = "E042";
        return view.load();
    }
};

// One statement is followed through load, parameters, pages, screen layout, both exports and the
// print. The steps share one prompt recorder and one print counter, so a new step that prompts or
// prints shifts the counts checked after it.
TEST_P(FrmViewTest, StatementOfAccountsOpensPagesPrintsAndExports)
{
    ui::ScriptedPrompt prompts;
    frmView view;
    ASSERT_TRUE(loadStatement(view)) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(prompts.requests().isEmpty());
    EXPECT_EQ(view.windowTitle(), "Statement of Accounts");
    auto rpt = view.currentReport();
    EXPECT_EQ(rpt->fileName(), "Charges.rpt");
    for (const char *p : {"IDNUM", "@STRIDNUM"})
        EXPECT_EQ(parameterValue(*rpt, p).toString(), "1001") << p;
    for (const char *p : {"USERID", "@STRUSERID"})
        EXPECT_EQ(parameterValue(*rpt, p).toString(), "E042") << p;
    report::Report *summary = view.loaded().subreports[0];
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->fileName(), "ChargesSummary.rpt");
    EXPECT_EQ(parameterValue(*summary, "@STRIDNUM").toString(), "1001");
    // every table of the report and its slot is pointed at Medicare and logged on for the user
    for (report::Report *r : {rpt.get(), summary})
        for (report::DatabaseTable *t : r->DatabaseTables()) {
            EXPECT_TRUE(t->Location().startsWith("Medicare.dbo.")) << t->Location().toStdString();
            EXPECT_EQ(t->logOnDatabase(), "Medicare");
        }

    EXPECT_GE(view.CRViewer1->pageCount(), 1);
    const QStringList texts = pageTexts(rpt->document());
    // The totals hang together: charges of 7,700.50 less benefits of 6,000.00 leave 1,700.50.
    for (const char *t : {"SAMPLE GENERAL HOSPITAL", "STATEMENT OF ACCOUNT", "DELA CRUZ, JUAN SANTOS", "PHARMACY", "2,500.50", "7,700.50",
                          "SUMMARY OF CHARGES AND PHILHEALTH BENEFITS", "6,000.00", "1,700.50"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;

    // Shown, the group tree takes what its group numbers need and leaves the page its whole width
    // (the amount column in sight).
    view.show();
    // Showing a window leaves layout work in the event queue; until it is handled, the widths read
    // below may not be the final ones.
    QCoreApplication::processEvents();
    auto *tree = view.findChild<QTreeWidget *>("viewerGroupTree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isVisible());
    EXPECT_LT(tree->width(), 120);
    auto *page = view.findChild<QScrollArea *>();
    ASSERT_TRUE(page);
    EXPECT_LE(page->widget()->width(), page->viewport()->width());
    view.hide();

    // exports through the window's own buttons
    const QString xlsx = folder_.filePath("soa.xlsx"), rtf = folder_.filePath("soa");
    // takeFirst() hands the paths out in click order, so Excel must be clicked before RTF and each
    // click may ask just once. The chooser holds the list by reference, so it is valid only as
    // long as this test's locals.
    QStringList answers{xlsx, rtf};
    report::ReportViewer::setSaveFileChooser([&](QWidget *, const QString &, const QString &) { return answers.takeFirst(); });
    view.imgExcel->click();
    view.imgRTF->click();
    ASSERT_EQ(prompts.requests().size(), 2);
    EXPECT_EQ(prompts.requests()[0].text, "Report was successfully exported to " + xlsx);
    EXPECT_EQ(prompts.requests()[0].title, "Information");
    // The path was given as "soa" with no ending; the export adds .rtf, and the message names the
    // file actually written.
    EXPECT_EQ(prompts.requests()[1].text, "Report was successfully exported to " + rtf + ".rtf");
    // An .xlsx is a zip archive with its shared cell texts in xl/sharedStrings.xml, so the
    // workbook can be searched without a spreadsheet reader.
    EXPECT_TRUE(report_test::unzipMember(xlsx, "xl/sharedStrings.xml").contains("PHARMACY"));
    QFile f(rtf + ".rtf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString plain;
    ASSERT_TRUE(report_test::parseRtf(f.readAll(), &plain));
    EXPECT_TRUE(plain.contains("LABORATORY"));

    // a print of code 1 goes to the printer and writes no log row
    view.imgPrint->click();
    EXPECT_EQ(prints_, 1);
    EXPECT_TRUE(QFileInfo(folder_.filePath("print1.pdf")).size() > 1000);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedLogs").toInt(), 0);
}

// Enter in the page (its page box, the page itself, the zoom) prints nothing and leaves the window
// open: the window has no default button. Print prints only on its own click, then closes.
TEST_P(FrmViewTest, EnterInThePageDoesNotPrint)
{
    ui::ScriptedPrompt prompts;
    frmView view;
    ASSERT_TRUE(loadStatement(view)) << prompts.texts().join('|').toStdString();
    view.show();
    // The keys wait until the window is exposed, because a widget in a window that is not shown
    // does not really hold the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (const char *name : {"viewerPage", "viewerZoom", "CRViewer1"}) {
        auto *w = view.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        // Return is the main key and Enter the one on the number pad; Qt tells them apart, and a
        // dialog's default button answers to both, so both are sent.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        EXPECT_EQ(prints_, 0) << name;
        EXPECT_TRUE(view.isVisible()) << name;
    }
    view.cmdPrint->click();
    EXPECT_EQ(prints_, 1);
    EXPECT_FALSE(view.isVisible());
}

TEST_P(FrmViewTest, AFailedExportSaysSoAndACancelledOneDoesNothing)
{
    conn().call("Medicare..Medic_ChargesPatient", {"1001", "E042"});
    ui::ScriptedPrompt prompts;
    frmView view;
    view.WhatReport = 1;
    view.IdNum = "1001";
    view.UserID = "E042";
    ASSERT_TRUE(view.load());
    // The chooser reads this variable by reference: empty, as now, it stands for a cancelled
    // dialog; changed between the clicks, it gives the next one a path.
    QString answer;
    report::ReportViewer::setSaveFileChooser([&](QWidget *, const QString &, const QString &) { return answer; });
    view.imgExcel->click(); // cancelled
    EXPECT_TRUE(prompts.requests().isEmpty());
    answer = folder_.filePath("missing/folder/soa.xlsx");
    view.imgExcel->click();
    ASSERT_EQ(prompts.requests().size(), 1);
    EXPECT_TRUE(prompts.requests()[0].text.startsWith("The report was not exported to " + answer)) << prompts.requests()[0].text.toStdString();
    EXPECT_EQ(prompts.requests()[0].icon, ui::Prompt::Icon::Critical);
}

TEST_P(FrmViewTest, LoadErrorsShowTheirMessageAndLeaveTheViewerEmpty)
{
    struct Case {
        int code;
        const char *message;
    };
    // With the file gone, code 1 is still known but its report cannot be opened, while 84 and 0
    // fail as codes that have no report.
    QFile::remove(reportFolder() + "/Charges.rpt");
    for (const Case &c : {Case{84, "There is no report with the code 84."}, Case{0, "There is no report with the code 0."},
                          Case{1, "Charges.rpt was not found."}}) {
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = c.code;
        view.IdNum = "1001";
        EXPECT_FALSE(view.load());
        ASSERT_EQ(prompts.requests().size(), 1);
        EXPECT_TRUE(prompts.requests()[0].text.endsWith(QString::fromLatin1(c.message))) << prompts.requests()[0].text.toStdString();
        EXPECT_EQ(prompts.requests()[0].icon, ui::Prompt::Icon::None);
        EXPECT_EQ(view.CRViewer1->pageCount(), 0);
    }
}

// The claim form parts by admission date, site, package and variant.
TEST_P(FrmViewTest, ClaimFormPartsFollowDateSitePackageAndVariant)
{
    struct Case {
        const char *site;
        QDate implemented;
        const char *package;
        int type;
        const char *caption;
        const char *file;
    };
    // The names tell where the admission of March 10, 2024 stands against the implementation date:
    // "before" is June 1, since the admission came before it. An admission on the day itself
    // already counts as the newer side, with Form 2 and 3.
    const QDate before(2024, 6, 1), same(2024, 3, 10), after(2023, 1, 1);
    // The rows fix how the choices rank. QJ gets Part3And4 on either side of the date. At TWEP an
    // admission after the date splits by package and type: 4 with type 1 opens the newborn form, 4
    // with type 2 the plain one, and type 1 with package 1 or none the old one; before the date
    // those choices do not apply. Site names are matched by case, so "twep" behaves like ABC.
    const Case cases[] = {
        {"ABC", before, "1", 0, "Form 3 and 4", "Part3And4.rpt"},
        {"ABC", same, "1", 0, "Form 2 and 3", "Part2And3.rpt"},
        {"ABC", after, "4", 1, "Form 2 and 3", "Part2And3.rpt"},
        {"QJ", after, "1", 0, "Form 3 and 4", "Part3And4.rpt"},
        {"QJ", before, "1", 0, "Form 3 and 4", "Part3And4.rpt"},
        {"TWEP", after, "4", 1, "Form 2 and 3", "Part3And4NewBorn.rpt"},
        {"TWEP", after, "4", 2, "Form 2 and 3", "Part2And3.rpt"},
        {"TWEP", after, "1", 1, "Form 2 and 3", "Part2And3_OLD.rpt"},
        {"TWEP", after, "", 1, "Form 2 and 3", "Part2And3_OLD.rpt"},
        {"TWEP", before, "4", 1, "Form 3 and 4", "Part3And4.rpt"},
        {"twep", after, "4", 1, "Form 2 and 3", "Part2And3.rpt"},
    };
    for (const Case &c : cases) {
        // Settings outlive a case because shared::hospital() is global, so each row sets the site,
        // the date and the package again before its load.
        shared::hospital().ClientName = QString::fromLatin1(c.site);
        shared::hospital().FormsImplementationDate = QDateTime(c.implemented, QTime(0, 0));
        conn().execute("UPDATE Medicare..tbMedActual SET PackageID = ? WHERE IDNum = '1001'", {QString::fromLatin1(c.package)});
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = 2;
        view.ReportType = c.type;
        view.IdNum = "1001";
        view.PatientName = "DELA CRUZ, JUAN";
        const std::string what = std::string(c.site) + " " + c.file + " type " + std::to_string(c.type);
        ASSERT_TRUE(view.load()) << what << prompts.texts().join('|').toStdString();
        EXPECT_EQ(view.windowTitle(), QString::fromLatin1(c.caption)) << what;
        EXPECT_EQ(view.currentReport()->fileName(), QString::fromLatin1(c.file)) << what;
        EXPECT_EQ(parameterValue(*view.currentReport(), "PATIENTNAME").toString(), "DELA CRUZ, JUAN") << what;
        EXPECT_GE(view.CRViewer1->pageCount(), 1) << what;
    }
}

TEST_P(FrmViewTest, ClaimFormPartsReadTheConfinementTextsAtTheirSites)
{
    shared::hospital().FormsImplementationDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    for (const char *site : {"TWQ", "GERN"}) {
        shared::hospital().ClientName = QString::fromLatin1(site);
        ui::ScriptedPrompt prompts;
        frmView view;
        view.WhatReport = 2;
        // The padded number must be trimmed on the way: CONFINEMENT is later compared with "1001"
        // without spaces.
        view.IdNum = " 1001 ";
        view.HospNum = "H-77";
        ASSERT_TRUE(view.load()) << prompts.texts().join('|').toStdString();
        report::Report &r = *view.currentReport();
        if (QLatin1String(site) == QLatin1String("TWQ")) {
            // Date and time are joined into one text on a 12-hour clock with a lower-case suffix,
            // so a discharge at 16:05 reads 04:05 pm.
            EXPECT_EQ(parameterValue(r, "ADMDATE").toString(), "03/10/2024 08:15 am");
            EXPECT_EQ(parameterValue(r, "DCRDATE").toString(), "03/14/2024 04:05 pm");
            EXPECT_EQ(parameterValue(r, "ACCOUNTNUM").toString(), "ACC-9");
            EXPECT_EQ(parameterValue(r, "CONFINEMENT").toString(), "1001");
            EXPECT_TRUE(pageTexts(r.document()).contains("03/10/2024 08:15 am"));
        } else {
            // GERN runs no statement: its texts are empty, and it has no admission parameters
            EXPECT_FALSE(parameterValue(r, "ADMDATE").isValid());
            EXPECT_EQ(parameterValue(r, "ACCOUNTNUM").toString(), "");
        }
        EXPECT_EQ(parameterValue(r, "HOSPNUMBER").toString(), "H-77");
    }
    // no admission row: the form cannot be chosen and the load says why
    ui::ScriptedPrompt prompts;
    frmView view;
    view.WhatReport = 2;
    view.IdNum = "9999";
    EXPECT_FALSE(view.load());
    EXPECT_TRUE(prompts.texts().join('|').contains("admission date of claim 9999 was not found"));
}

TEST_P(FrmViewTest, PrintsLogTheReportPrintedAndDirectDoesNotCarryOver)
{
    shared::hospital().FormsImplementationDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    ui::ScriptedPrompt prompts;
    frmView view;
    view.WhatReport = 2;
    view.ReportType = 5;
    view.IdNum = "1001 ";
    view.Direct = true;
    view.show(); // the show runs the load, which prints at once
    EXPECT_EQ(prints_, 1);
    // One row is expected from one print. The claim number was given as "1001 " and has to be
    // logged trimmed. The remark names the parts that were opened, II & III for an admission after
    // the implementation date.
    db::Recordset log = conn().open("SELECT userid, remarks, IDNum FROM Medicare..tbMedLogs");
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.text("remarks"), "Print Claim Form 2 Part II & III");
    EXPECT_EQ(log.text("userid"), "E042");
    EXPECT_EQ(log.text("IDNum"), "1001");
    view.close();
    // close() puts the request back to its defaults; without that the same window, shown again,
    // would print the next report at once.
    EXPECT_FALSE(view.Direct);
    EXPECT_EQ(view.ReportType, 0);

    // the next request does not ask for a print, so nothing is printed
    view.WhatReport = 2;
    view.IdNum = "1001";
    // Moving the date past the 2024 admission turns the same claim into a case for the older
    // parts, so the second load gives Form 3 and 4.
    shared::hospital().FormsImplementationDate = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    view.show();
    EXPECT_EQ(prints_, 1);
    EXPECT_EQ(view.windowTitle(), "Form 3 and 4");
    // printing from the window logs the older parts by their own name
    view.cmdPrint->click();
    EXPECT_EQ(prints_, 2);
    EXPECT_FALSE(view.isVisible());
    // The rows are sorted by remark, not by time: "Part II &" comes before "Part III", so the
    // first record is the direct print and the second the one made from the window.
    log = conn().open("SELECT remarks FROM Medicare..tbMedLogs ORDER BY remarks");
    ASSERT_EQ(log.RecordCount(), 2);
    EXPECT_EQ(log.text("remarks"), "Print Claim Form 2 Part II & III");
    log.MoveNext();
    EXPECT_EQ(log.text("remarks"), "Print Claim Form 2 Part III & IV");
    EXPECT_TRUE(prompts.requests().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_P(FrmViewTest, ExcelOfferAtTheSitesThatAskForIt)
{
    conn().call("Medicare..Medic_ChargesPatient", {"1001", "E042"});
    shared::hospital().ClientName = "VLQ";
    const QString file = offeredExportPath("Statement of Accounts", QDate::currentDate());
    EXPECT_EQ(QFileInfo(file).fileName(), "Statement of Accounts" + QDate::currentDate().toString("MMddyyyy") + ".xlsx");
    {
        ui::ScriptedPrompt prompts;
        // The offer comes up inside load(), so its answer has to be queued before the call.
        prompts.answer(ui::Prompt::Answer::No);
        frmView view;
        view.WhatReport = 1;
        view.IdNum = "1001";
        view.UserID = "E042";
        ASSERT_TRUE(view.load());
        ASSERT_EQ(prompts.requests().size(), 1);
        EXPECT_EQ(prompts.requests()[0].text, "Do you wish to export the report?");
        EXPECT_EQ(prompts.requests()[0].title, "Export Report to Disk");
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_GE(view.CRViewer1->pageCount(), 1); // the report is viewed after a No
    }
    ui::ScriptedPrompt prompts;
    prompts.answer(ui::Prompt::Answer::Yes);
    frmView view;
    view.WhatReport = 1;
    view.IdNum = "1001";
    view.UserID = "E042";
    ASSERT_TRUE(view.load());
    ASSERT_EQ(prompts.requests().size(), 2);
    EXPECT_EQ(prompts.requests()[1].text, "Report was successfully exported to " + file);
    EXPECT_TRUE(report_test::unzipMember(file, "xl/sharedStrings.xml").contains("PHARMACY"));
    // a stem with path characters stays a file name in the output folder
    EXPECT_EQ(QFileInfo(offeredExportPath("../x/y", QDate(2012, 3, 15))).fileName(), ".._x_y03152012.xlsx");
}

// The window's own look-ups are the program's shared ones: the outside purchases come as
// "#######.00" (so none reads ".00"), "0" for a claim without its row.
TEST_P(FrmViewTest, ServicesAnswerAsTheSharedLookUps)
{
    const reports::ViewerServices &svc = reports::viewerServices();
    EXPECT_FALSE(svc.HasCaseRatePackage("1001")); // package "1": no case rate
    conn().execute("UPDATE Medicare..tbMedActual SET PackageID = '12' WHERE IDNum = '1001'");
    EXPECT_TRUE(svc.HasCaseRatePackage("1001"));
    EXPECT_EQ(svc.GetActualOutside("1001"), "0");
    conn().execute("INSERT INTO Medicare..tbMedClaim (IDNum, ActualOutside) VALUES ('1001', 0)");
    // The # places print nothing for a leading zero, so 0 becomes ".00", while 250 keeps its
    // digits and reads "250.00".
    EXPECT_EQ(svc.GetActualOutside("1001"), ".00");
    conn().execute("UPDATE Medicare..tbMedClaim SET ActualOutside = 250 WHERE IDNum = '1001'");
    EXPECT_EQ(svc.GetActualOutside("1001"), "250.00");
}

// The claim-form parameter routine by site: which names get which values.
TEST_P(FrmViewTest, ClaimFormParametersBySite)
{
    QTemporaryDir dir;
    // One report that declares every name of the list can serve all the sites: a value missing
    // afterwards was left out by the routine, not for want of a parameter.
    QString text = "report \"All\"\n";
    const QStringList names{"@STRIDNUM", "@STRUSERID", "PATIENTNAME", "IDNUM", "TOTALDEDUCTION", "TOTALPF", "HOSPNUMBER", "ROOMID",
                            "ACCOUNTNUM", "ADMDATE", "DCRDATE", "CONFINEMENT", "USERNAME", "BENEFITDRUG", "BENEFITOTHERS", "SIGNATORY",
                            "CAPACITY", "ISCASHMEDS", "TOTALCASHMEDS", "@IDNUM", "@PHYSICIANPOSITION", "@SURGEON2POSITION"};
    for (const QString &n : names)
        text += " parameter " + n.toLower() + " text\n"; // designed names compare trimmed and in capitals
    const QString path = report_test::writeFile(dir, "All.rpt", text);
    // Fixed answers replace the shared look-ups, so the signatory, the cash medicines and the
    // outside amount do not hang on database rows.
    reports::viewerServices().ReportSignatory = [] { return std::make_pair(QString("DR. SIGN"), QString("CHIEF")); };
    reports::viewerServices().IsCashMeds = [](const QString &) { return true; };
    reports::viewerServices().GetActualOutside = [](const QString &) { return QString("150.00"); };
    shared::hospital().IsAllowPart23Signatory = true;
    shared::hospital().FormsImplementationDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));

    ReportRequest req;
    req.IdNum = "1001";
    req.UserID = "E042";
    req.HospNum = "H-77";
    req.RoomID = "W-201";
    req.DocCount1 = 2;
    // The last value asks for the full set; with false, as near the end of this test, only the
    // claim and the positions are filled.
    const ClaimFormTexts texts{"03/10/2024", "CONF-1", "adm", "dcr", "ACC-9", true};
    struct Case {
        const char *site;
        QString admission;
        QStringList expect; // name=value; a name with no "=" stays unset
    };
    // Sites differ in a value's source as well as in its presence: QJ fills ACCOUNTNUM with the
    // text that also goes to CONFINEMENT, ZELQA and GERN with the account number. For QAH the date
    // decides: with the implementation on January 1, 2024, an admission of December 31, 2023
    // leaves the signatory and cash-medicine values unset.
    const Case cases[] = {
        {"QJ", "03/10/2024", {"ACCOUNTNUM=CONF-1", "ADMDATE=adm", "CONFINEMENT=CONF-1", "HOSPNUMBER=H-77", "SIGNATORY=DR. SIGN", "USERNAME"}},
        {"ZELQA", "03/10/2024", {"ACCOUNTNUM=ACC-9", "DCRDATE=dcr", "ROOMID=W-201"}},
        {"GERN", "03/10/2024", {"ACCOUNTNUM=ACC-9", "ADMDATE", "BENEFITDRUG=0", "BENEFITOTHERS=0"}},
        {"KUVA", "03/10/2024", {"USERNAME=CLERK, ANA", "HOSPNUMBER"}},
        {"QAH", "03/10/2024", {"ISCASHMEDS=True", "TOTALCASHMEDS=150.00", "CAPACITY=CHIEF"}},
        {"QAH", "12/31/2023", {"ISCASHMEDS", "TOTALCASHMEDS", "SIGNATORY", "CAPACITY"}},
    };
    for (const Case &c : cases) {
        shared::hospital().ClientName = QString::fromLatin1(c.site);
        // A report opened anew for each case starts without values, so nothing set for one site
        // can pass for another's.
        auto r = report::Report::open(path);
        ClaimFormTexts t = texts;
        t.admissionDate = c.admission;
        fillClaimFormParameters(*r, req, t);
        EXPECT_EQ(r->HospitalNameText(), "SAMPLE GENERAL HOSPITAL");
        EXPECT_EQ(parameterValue(*r, "@STRIDNUM").toString(), "1001");
        EXPECT_FALSE(parameterValue(*r, "@IDNUM").isValid());
        for (const QString &e : c.expect) {
            // Everything before the first "=" is the name and all after it the value:
            // "SIGNATORY=DR. SIGN" gives SIGNATORY and DR. SIGN, while plain "USERNAME" is all
            // name and must stay unset.
            const QString name = e.section('=', 0, 0);
            if (e.contains('='))
                EXPECT_EQ(parameterValue(*r, name.toLatin1()).toString(), e.section('=', 1)) << c.site << " " << e.toStdString();
            else
                EXPECT_FALSE(parameterValue(*r, name.toLatin1()).isValid()) << c.site << " " << e.toStdString();
        }
    }
    // the position set fills only the claim and the positions
    auto r = report::Report::open(path);
    fillClaimFormParameters(*r, req, ClaimFormTexts{"", "", "", "", "", false});
    EXPECT_EQ(parameterValue(*r, "@IDNUM").toString(), "1001");
    EXPECT_EQ(parameterValue(*r, "@PHYSICIANPOSITION").toString(), "2");
    EXPECT_EQ(parameterValue(*r, "@SURGEON2POSITION").toString(), "");
    EXPECT_FALSE(parameterValue(*r, "PATIENTNAME").isValid());
    // a full set with an admission date that is no date fails
    shared::hospital().ClientName = "ABC";
    auto bad = report::Report::open(path);
    // There is no month 31, so the text cannot be read as a date to hold against the
    // implementation date, and the routine throws instead of choosing a side.
    EXPECT_THROW(fillClaimFormParameters(*bad, req, ClaimFormTexts{"31/31/2024", "", "", "", "", true}), db::Error);
}

INSTANTIATE_DB_TEST(FrmViewTest);

} // namespace

#include "platform/report/Render.h"
#include "server/Database.h"

namespace {

// The sample database of the run command: codes 1 and 2 open, page, print and export.
class SampleReportsTest : public ViewerFixture {
protected:
    // The flags steer what the base set-up prepares, so they must be set before it is called.
    void SetUp() override
    {
        withClaim_ = false;
        withSample_ = true;
        ViewerFixture::SetUp();
    }
};

TEST_P(SampleReportsTest, CodesOneAndTwoOpenOnTheSampleDatabase)
{
    shared::LoadStartupValues(conn());
    // When the variable is not set this is an empty string, and no page images are written.
    const QString dump = qEnvironmentVariable("CLAIMS_REPORT_IMAGES"); // a folder to look at the pages in
    // the sample in-patients with a computed claim, and an out-patient
    const db::Recordset claims = conn().open("SELECT a.IDNum FROM Patient_Data..tbPatient AS a JOIN Medicare..tbMedActual AS m ON m.IDNum = a.IDNum "
                                             "ORDER BY a.IDNum LIMIT 2");
    // Without a claim the request list could stay empty and the test would pass having opened
    // nothing.
    ASSERT_GE(claims.RecordCount(), 1);
    const QString outpatient = conn().scalar("SELECT IDNum FROM Patient_Data..tbOutPatient ORDER BY IDNum LIMIT 1").toString();
    struct Request {
        int code;
        QString idNum;
    };
    // Each in-patient claim is asked for under codes 1 and 2, the out-patient only under 1; two
    // claims and an out-patient make five requests.
    QVector<Request> requests;
    for (int i = 0; i < claims.RecordCount(); ++i)
        requests << Request{1, claims.valueAt(i, 0).toString()} << Request{2, claims.valueAt(i, 0).toString()};
    if (!outpatient.isEmpty())
        requests << Request{1, outpatient};
    for (const Request &r : requests) {
        const std::string what = std::to_string(r.code) + " " + r.idNum.toStdString();
        conn().call("Medicare..Medic_ChargesClearTable", {r.idNum, "E042"});
        // A number ending in B is treated as an out-patient's, with a charges procedure and,
        // further down, a bill table of its own.
        conn().call(r.idNum.endsWith('B') ? "Medicare..Medic_ChargesPatientOP" : "Medicare..Medic_ChargesPatient", {r.idNum, "E042"});
        ui::ScriptedPrompt prompts;
        reports::frmView view;
        view.WhatReport = r.code;
        view.IdNum = r.idNum;
        view.UserID = "E042";
        ASSERT_TRUE(view.load()) << what << prompts.texts().join('|').toStdString();
        const report::Document &doc = view.currentReport()->document();
        ASSERT_GE(doc.pageCount(), 1);
        const QStringList texts = pageTexts(doc);
        EXPECT_TRUE(texts.contains(r.idNum)) << what;
        if (r.code == 1) {
            // the statement's total is the claim's bill
            const QString bill = r.idNum.endsWith('B') ? "Billing..tbBillOPDailyOut" : "Billing..tbBillDailyBill";
            const double total = conn().scalar(QStringLiteral("SELECT SUM(Amount) FROM %1 WHERE IDNum = ?").arg(bill), {r.idNum}).toDouble();
            ASSERT_GT(total, 0) << what;
            EXPECT_TRUE(texts.contains(report::formatValue(total, "#,##0.00"))) << what << texts.join('|').toStdString();
        }
        const QString base = folder_.filePath(QStringLiteral("code%1-%2").arg(r.code).arg(r.idNum));
        view.CRViewer1->exportTo(report::ExportOptions::Excel, base + ".xlsx");
        view.CRViewer1->exportTo(report::ExportOptions::RichText, base + ".rtf");
        EXPECT_TRUE(view.printReport());
        EXPECT_FALSE(report_test::unzipMember(base + ".xlsx", "xl/sharedStrings.xml").isEmpty());
        EXPECT_TRUE(QFileInfo(base + ".rtf").size() > 0);
        if (!dump.isEmpty())
            for (int p = 0; p < doc.pageCount(); ++p)
                report::renderPage(doc, p, 100).save(QStringLiteral("%1/code%2-%3-p%4.png").arg(dump).arg(r.code).arg(r.idNum).arg(p + 1));
    }
}

INSTANTIATE_DB_TEST(SampleReportsTest);

} // namespace
