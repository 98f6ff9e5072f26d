#include "claims/entry/maternity/MaternityRecord.h"
#include "claims/entry/maternity/MaternityEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "TestPaths.h"
#include "platform/db/Error.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TypedInput.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/DateBoxCheck.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using claims::entry::MaternityEntry;
using claims::entry::MaternityRecord;

namespace {

class MaternityTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::session().UserValidated = true;
        // The admissions of the claims the tests open.
        for (const char *id : {"1101", "1102"})
            conn().execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) VALUES (?, 'H1', ?)",
                           {QString::fromLatin1(id), QDateTime(QDate(2011, 7, 1), QTime(8, 0))});
    }
    // The record as the screen's save stores it, and as its opening reads it back.
    bool save(const QString &idNum, const MaternityRecord &r)
    {
        MaternityEntry entry(conn());
        entry.open(idNum);
        entry.record = r;
        return entry.SaveMaternityInfo();
    }
    bool load(const QString &idNum, MaternityRecord &r)
    {
        MaternityEntry entry(conn());
        entry.open(idNum);
        r = entry.record;
        return !entry.loadFailed() && conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity WHERE IDNum = ?", {idNum.trimmed()}).toInt() > 0;
    }
    // The screen shown on claim 1101, its printing caught.
    static void show(frmMaternity &form)
    {
        form.entry().hooks().showReport = [](const QString &) {};
        form.setIdNum("1101");
        form.show();
        QApplication::setActiveWindow(&form);
    }
};

// A claim without a record: no date anybody entered, nothing ticked, empty boxes and lists.
TEST(MaternityRecord, ValuesOfAClaimWithoutARecord)
{
    MaternityRecord r;
    const QStringList v = r.values();
    ASSERT_EQ(v.size(), 31);
    for (const int i : {0, 3, 10, 27, 18, 28}) // the dates and date-times nobody entered
        EXPECT_EQ(v[i], "") << i;
    for (const int i : {1, 2})
        EXPECT_EQ(v[i], "0") << i;
    EXPECT_EQ(v[9], "") << "the availment question nobody answered";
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
    ui::ScriptedPrompt prompt;
    MaternityRecord r;
    r.dcrDate = QDate(2011, 7, 4);
    r.dcrTime = QTime(9, 5);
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
    ASSERT_TRUE(save("1101 ", r));
    // Saving again replaces the record.
    r.sex = "F";
    ASSERT_TRUE(save("1101", r));
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 1);

    MaternityRecord back;
    ASSERT_TRUE(load("1101", back)) << prompt.texts().join("|").toStdString();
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

    // No answer comes back unanswered; dates nobody entered come back empty.
    r.benefitsAvailment = -1;
    r.postpartumDate = QDate();
    ASSERT_TRUE(save("1101", r));
    ASSERT_TRUE(load("1101", back));
    EXPECT_EQ(back.benefitsAvailment, -1);
    EXPECT_FALSE(back.postpartumDate.isValid());
    EXPECT_FALSE(back.expectedDeliveryDate.isValid());
    EXPECT_FALSE(load("9999", back));
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// A delivery or discharge whose time nobody entered is stored as its date alone and reads back
// without a time; a record the earlier version stored with its times (the clock's, to the second)
// reads them back and is saved back unedited as it was; a time typed without its date is refused
// at saving, naming the date box, with nothing stored.
TEST_P(MaternityTest, ATimeNobodyEnteredIsStoredAsNone)
{
    ui::ScriptedPrompt prompt;
    MaternityRecord r;
    r.deliveryDate = QDate(2011, 5, 3);
    r.dcrDate = QDate(2011, 5, 5);
    r.dcrTime = QTime(10, 15);
    ASSERT_TRUE(save("1101", r));
    EXPECT_EQ(conn().scalar("SELECT DeliveryDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "05/03/2011");
    EXPECT_EQ(conn().scalar("SELECT DCRDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "05/05/2011 10:15:00");
    MaternityRecord back;
    ASSERT_TRUE(load("1101", back));
    EXPECT_EQ(back.deliveryDate, QDate(2011, 5, 3));
    EXPECT_FALSE(back.deliveryTime.isValid());
    EXPECT_EQ(back.dcrTime, QTime(10, 15));

    // As the earlier version stored it.
    QVariantList args{"1102"};
    for (const QString &v : MaternityRecord().values())
        args << v;
    args[19] = "05/03/2011 22:00:35";
    args[29] = "05/05/2011 00:00:00";
    conn().call("Medicare..Medic_SaveMaternity", args);
    ASSERT_TRUE(load("1102", back));
    EXPECT_EQ(back.deliveryTime, QTime(22, 0, 35));
    EXPECT_EQ(back.dcrTime, QTime(0, 0)) << "midnight is a time";
    ASSERT_TRUE(save("1102", back));
    EXPECT_EQ(conn().scalar("SELECT DeliveryDate FROM Medicare..tbMedMaternity WHERE IDNum = '1102'").toString(), "05/03/2011 22:00:35");
    EXPECT_EQ(conn().scalar("SELECT DCRDate FROM Medicare..tbMedMaternity WHERE IDNum = '1102'").toString(), "05/05/2011 00:00:00");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();

    conn().execute("DELETE FROM Medicare..tbMedMaternity");
    MaternityEntry screen(conn());
    screen.open("1101");
    screen.record.deliveryTime = QTime(22, 0);
    try {
        screen.saveAndPrint();
        ADD_FAILURE() << "saved";
    } catch (const ui::InputRefused &refused) {
        EXPECT_EQ(refused.field(), "dtpDeliveryDate");
        EXPECT_EQ(refused.message(), "Date of Delivery: the time of delivery (10:00 PM) has no date; type the date of delivery.");
    }
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
}

// A ";" inside a list box would split its item on the next opening: the save refuses it, naming
// the box, and stores nothing.
TEST_P(MaternityTest, ASeparatorInsideAListItemIsRefused)
{
    ui::ScriptedPrompt prompt;
    MaternityRecord r;
    r.postpartumRemarks[2] = "BF; FP";
    EXPECT_FALSE(save("1101", r));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("txtPostPartumRemarks(2)")) << prompt.texts().first().toStdString();
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
    EXPECT_FALSE(MaternityRecord::fitsList("A;B"));
    EXPECT_TRUE(MaternityRecord::fitsList("A, B"));
}

// A record with a list shorter than its boxes stops the read there and says why; what was read
// before it stays.
TEST_P(MaternityTest, AShortListStopsTheReadWhereItIs)
{
    MaternityRecord r;
    r.prenatalDate = QDate(2011, 7, 4);
    r.admDiagnosis = "PU 38 WKS";
    QVariantList args{"1101"};
    for (const QString &v : r.values())
        args << v;
    args[13] = ";;;;;;;;;"; // AOG with ten items
    conn().call("Medicare..Medic_SaveMaternity", args);

    // The screen says so, keeps what it read and refuses to save over the record.
    ui::ScriptedPrompt prompt;
    const auto restore = qScopeGuard([was = shared::session().UserValidated] { shared::session().UserValidated = was; });
    shared::session().UserValidated = true;
    claims::entry::MaternityEntry screen(conn());
    int reports = 0;
    screen.hooks().showReport = [&](const QString &) { ++reports; };
    screen.open("1101");
    EXPECT_TRUE(screen.loadFailed());
    EXPECT_EQ(screen.record.admDiagnosis, "PU 38 WKS");
    EXPECT_EQ(screen.record.prenatalDate, QDate(2011, 7, 4));
    EXPECT_FALSE(screen.saveAndPrint());
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.requests().value(0).title, "ERROR");
    EXPECT_TRUE(prompt.texts().first().contains("AOG")) << prompt.texts().first().toStdString();
    EXPECT_EQ(conn().scalar("SELECT PrenatalDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "07/04/2011");
    EXPECT_EQ(reports, 0);

    // A claim without a record saves, confirms and prints code 4's form.
    prompt.clear();
    screen.open("1102");
    EXPECT_FALSE(screen.loadFailed());
    EXPECT_TRUE(screen.saveAndPrint());
    EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    EXPECT_EQ(reports, 1);
}

// A visit date typed in part, or naming no calendar day, is refused at saving, naming its box,
// before anything is asked or stored; a whole date, or an empty box, is saved.
TEST_P(MaternityTest, AVisitDateTypedInPartOrNamingNoDayIsRefused)
{
    struct Case {
        const char *typed;
        bool refused;
    };
    const Case cases[] = {{"1 /  /  ", true}, {"13/45/10", true}, {"02/29/11", true}, {"02/29/12", false}, {"  /  /  ", false}, {"01/15/10", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ScriptedPrompt prompt;
        conn().execute("DELETE FROM Medicare..tbMedMaternity");
        MaternityEntry screen(conn());
        screen.open("1101");
        screen.record.visitDate[1] = QString::fromLatin1(c.typed);
        if (c.refused) {
            try {
                screen.saveAndPrint();
                ADD_FAILURE() << "saved";
            } catch (const ui::InputRefused &refused) {
                EXPECT_EQ(refused.field(), "txtVisitDate_1");
                EXPECT_TRUE(refused.message().contains("3rd consultation")) << refused.message().toStdString();
            }
            EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
        } else {
            EXPECT_TRUE(screen.saveAndPrint()) << prompt.texts().join("|").toStdString();
        }
    }
}

// A visit date stored in part (before the save refused it) opens as the box shows it: the record
// is read whole and can be saved again once the date is mended.
TEST_P(MaternityTest, AStoredVisitDateTheMaskAllowsOpensAsItIs)
{
    ui::ScriptedPrompt prompt;
    MaternityRecord r;
    QVariantList args{"1101"};
    for (const QString &v : r.values())
        args << v;
    args[12] = "1 /  /  ;;;;;;;;;;";
    conn().call("Medicare..Medic_SaveMaternity", args);
    MaternityEntry screen(conn());
    screen.open("1101");
    EXPECT_FALSE(screen.loadFailed());
    EXPECT_EQ(screen.record.visitDate[0], "1 /  /  ");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    screen.record.visitDate[0] = "01/15/11";
    EXPECT_TRUE(screen.saveAndPrint());
}

// The clerk's road on a claim without a record: every date picker opens empty; a visit date
// typed in part is refused as the clerk leaves it, with one warning naming the box, which keeps
// its text and the focus, and the click on Save right after stores nothing; mended, the record is
// stored with the dates nobody entered empty.
TEST_P(MaternityTest, UntouchedDatesStayEmptyAndAVisitDateTypedInPartIsRefused)
{
    ui::ScriptedPrompt prompt;
    frmMaternity form;
    show(form);
    for (QDateEdit *d : {form.dtpPrenatalDate, form.dtpLMPDate, form.dtpExpectedDeliveryDate, form.dtpDeliveryDate, form.dtpPostpartumDate,
                         form.dtpDcrDate})
        EXPECT_EQ(d->text().trimmed(), "") << d->objectName().toStdString();
    form.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    // Each visit-date box shows a whole "mm/dd/yy".
    for (QLineEdit *box : form.txtVisitDate)
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 10) << box->objectName().toStdString();
    QLineEdit *visit = form.txtVisitDate[0];
    visit->setFocus();
    visit->home(false);
    QTest::keyClicks(visit, "1");
    QTest::keyClick(visit, Qt::Key_Tab);
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains("2nd consultation")) << prompt.texts().first().toStdString();
    EXPECT_EQ(visit->displayText(), "  /  /  ");
    EXPECT_EQ(QApplication::focusWidget(), visit);
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);

    prompt.clear();
    visit->home(false);
    QTest::keyClicks(visit, "011510");
    // A blank picker takes a date typed digit by digit.
    form.SSTab1->setCurrentIndex(0);
    form.dtpPrenatalDate->setFocus();
    QTest::keyClicks(form.dtpPrenatalDate, "02102011");
    EXPECT_EQ(form.dtpPrenatalDate->date(), QDate(2011, 2, 10));
    form.cmdSave->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    EXPECT_EQ(conn().scalar("SELECT PrenatalDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "02/10/2011");
    EXPECT_EQ(conn().scalar("SELECT VisitDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "01/15/10;;;;;;;;;;");
    for (const char *column : {"MenstrualHistLMP", "ExpectedDeliveryDate", "DeliveryDate", "PostpartumDate", "DCRDate"})
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT %1 FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").arg(QLatin1String(column))).toString(), "")
            << column;
}

// A date that is none typed into a picker ("02/30/2011") is refused by the box, named, which
// keeps its date: the click on Save right after it stores nothing, and no "Saved successfully!"
// follows the refusal.
TEST_P(MaternityTest, ADateThatIsNoneIsRefusedAndNoSaveFollows)
{
    ui::ScriptedPrompt prompt;
    frmMaternity form;
    show(form);
    auto *box = static_cast<ui::DateBox *>(form.dtpPrenatalDate);
    ASSERT_TRUE(box->isBlank());
    testing_support::clickAndType(box, 3, QStringLiteral("02/30/2011"));
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    ASSERT_EQ(prompt.texts().size(), 1) << prompt.texts().join("|").toStdString();
    EXPECT_TRUE(prompt.texts().first().contains("\"02/30/2011\" is not a valid date")) << prompt.texts().first().toStdString();
    EXPECT_TRUE(box->isBlank());
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
    // Typed again as a date, it is saved.
    prompt.clear();
    testing_support::clickAndType(box, 3, QStringLiteral("02/28/2011"));
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
    EXPECT_EQ(conn().scalar("SELECT PrenatalDate FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(), "02/28/2011");
}

// Every date box of the screen is the program's: a whole date typed after a click anywhere in a
// picker or in a blank visit-date box, with or without its slashes, is that date.
TEST_P(MaternityTest, EveryDateBoxTakesAWholeDateTypedAfterAClick)
{
    ui::ScriptedPrompt prompt;
    frmMaternity form;
    show(form);
    EXPECT_GT(testing_support::expectDateBoxesOfTheSeam(&form), 0);
    EXPECT_GT(testing_support::expectEachPagesDateBoxesTakeTypedDates(&form, form.SSTab1), 0);
    form.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    testing_support::expectTakesTypedDate(form.txtVisitDate[0], QStringLiteral("01/15/10"));
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
}

// The delivery plan's "Orientation to MCP/Availment of Benefits" records only what the clerk
// answered: left with neither option it is stored as no answer, reopens with neither option and
// prints with neither box ticked; "Yes" and "No" clicked are stored, reopen and print as chosen.
// A record an earlier version stored without the answer (null) opens unanswered too.
TEST_P(MaternityTest, AnUnansweredQuestionStaysUnanswered)
{
    ui::ScriptedPrompt prompt;
    struct Case {
        const char *what;
        int clicked;        // the option clicked, -1 none
        const char *stored; // BenefitsAvailment
    };
    const Case cases[] = {{"neither", -1, ""}, {"Yes", 0, "1"}, {"No", 1, "0"}};
    // The maternity form's two boxes of the question, ticked or not: Yes, No.
    const auto printed = [this] {
        auto report = report::Report::open(QStringLiteral(CLAIMS_SOURCE_DIR "/reports/ClaimMaternity.rpt"));
        report->setConnection(&conn());
        report->parameter(QStringLiteral("@IDNUM"))->AddCurrentValue(QStringLiteral("1101"));
        const QVector<report::DrawOp> page = report->document().pages.value(0);
        // The question's line, then on it each answer's caption and the box just before it.
        double line = -1;
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && op.text.startsWith(QStringLiteral("a. Orientation to MCP")))
                line = op.rect.center().y();
        QStringList boxes;
        for (const report::DrawOp &caption : page) {
            if (caption.kind != report::DrawOp::Kind::Text || (caption.text != QLatin1String("Yes") && caption.text != QLatin1String("No"))
                || std::abs(caption.rect.center().y() - line) > 4)
                continue;
            for (const report::DrawOp &box : page)
                if (box.kind == report::DrawOp::Kind::Checkbox && std::abs(box.rect.center().y() - line) <= 4 && box.rect.right() <= caption.rect.left()
                    && caption.rect.left() - box.rect.right() < 12)
                    boxes << caption.text + (box.checked ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
        }
        return boxes.join(QStringLiteral(", "));
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        conn().execute("DELETE FROM Medicare..tbMedMaternity");
        prompt.clear();
        {
            frmMaternity form;
            show(form);
            for (QRadioButton *o : form.optYesNo)
                EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
            if (k.clicked >= 0)
                QTest::mouseClick(form.optYesNo[size_t(k.clicked)], Qt::LeftButton);
            testing_support::clickAndType(form.dtpDeliveryDate, 0, QStringLiteral("05032011"));
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompt.texts(), QStringList{"Saved successfully!"});
        }
        EXPECT_EQ(conn().scalar("SELECT COALESCE(BenefitsAvailment, '') FROM Medicare..tbMedMaternity WHERE IDNum = '1101'").toString(),
                  QString::fromLatin1(k.stored));
        frmMaternity again;
        show(again);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(again.optYesNo[size_t(i)]->isChecked(), i == k.clicked) << again.optYesNo[size_t(i)]->objectName().toStdString();
        EXPECT_EQ(printed(), QStringLiteral("Yes %1, No %2")
                                 .arg(k.clicked == 0 ? QStringLiteral("ticked") : QStringLiteral("clear"),
                                      k.clicked == 1 ? QStringLiteral("ticked") : QStringLiteral("clear")));
    }
    // As an earlier version stored a record without the answer.
    conn().execute("UPDATE Medicare..tbMedMaternity SET BenefitsAvailment = NULL");
    frmMaternity stored;
    show(stored);
    for (QRadioButton *o : stored.optYesNo)
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(printed(), QStringLiteral("Yes clear, No clear"));
}

// A claim number that no admission, visit or claim has gets no record: Save is refused, naming
// the number, and the form is not printed.
TEST_P(MaternityTest, AClaimNumberNothingKnowsGetsNoRecord)
{
    ui::ScriptedPrompt prompt;
    frmMaternity form;
    int shown = 0;
    form.entry().hooks().showReport = [&](const QString &) { ++shown; };
    form.setIdNum("9999");
    form.show();
    QApplication::setActiveWindow(&form);
    form.dtpPrenatalDate->setFocus();
    QTest::keyClicks(form.dtpPrenatalDate, "02102011");
    QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), QStringList{"No admission, out-patient visit or claim has the number 9999."});
    EXPECT_EQ(conn().scalar("SELECT COUNT(*) FROM Medicare..tbMedMaternity").toInt(), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_DB_TEST(MaternityTest);

} // namespace
