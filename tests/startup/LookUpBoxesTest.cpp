// The member's and the employer's number boxes of claim form 1 and of claim form 2 (every era and
// direct filing), on the sample database: another member's or employer's number typed over the
// one shown and left by Enter, Tab, a click into another box, a paste then a click on Save, Tab
// after a relationship chose (which empties claim form 1's member boxes), or typed and saved with
// Alt+S without leaving the box. Saved, the claim names the typed number; the typed record holds
// what it held, and the other claims of that member or employer read what they read before.
#include "ClerkKeys.h"
#include "SampleFixture.h"
#include "SampleWindows.h"

#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/EntrySiteRules.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/form1/Form1Logic.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "platform/suite/ClaimFactHomes.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MemberRows.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/StatusText.h"
#include "support/MessageBoxes.h"
#include "support/OtherProgram.h"

#include <QApplication>
#include <QDateEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace testing_support;
using claims::entry::EntryPage;
using claims::entry::Form1Member;
using claims::entry::MemberInfo;
using claims::entry::Relation;

enum class Leave { Enter, Tab, ClickBox, PasteClickSave, RelationThenTab, AltS };
const char *leaveName(Leave l)
{
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::ClickBox: return "a click into another box";
    case Leave::PasteClickSave: return "a paste then a click on Save";
    case Leave::RelationThenTab: return "Tab after a relationship chosen";
    case Leave::AltS: return "Alt+S without leaving the box";
    }
    return "";
}

enum class Kind { Member, Employer };

// A window open on a claim: its number boxes, a box to click into, its Save, its relationship
// option "Spouse" and what its save needs besides.
struct Opened {
    std::shared_ptr<void> keep;
    QWidget *window = nullptr;
    QString claim;
    QLineEdit *memberBox = nullptr;
    QLineEdit *employerBox = nullptr;
    QWidget *elsewhere = nullptr;
    QPushButton *save = nullptr;
    QRadioButton *spouse = nullptr;
    bool claimForm1 = false;
    std::function<void()> beforeSave = [] {};
    QLineEdit *lastName = nullptr;
    // What the member's boxes show besides his number: names, address, birth date, sex, employer.
    std::function<QStringList()> memberDetails;
};

template <class Boxes, class Sex>
QStringList detailsOf(const Boxes &boxes, const QDateEdit *birth, const Sex &sex, const QLineEdit *employer)
{
    QStringList out;
    for (const QLineEdit *b : boxes)
        out << b->text();
    out << (birth->date() == birth->minimumDate() ? QString() : birth->date().toString(Qt::ISODate));
    out << QString::number(sex[0] && sex[0]->isChecked() ? 0 : sex[1] && sex[1]->isChecked() ? 1 : -1);
    out << employer->text();
    return out;
}

std::shared_ptr<frmForm1Entry> claimForm1(db::Connection &c, const QString &claim)
{
    shared::session().Form1IdNum = shared::session().Form1HospNum = claim;
    auto w = std::make_shared<frmForm1Entry>(nullptr, &c);
    showActive(w.get());
    return w;
}

Opened form1(db::Connection &c, const QString &claim)
{
    auto w = claimForm1(c, claim);
    Opened o;
    o.keep = kept(w);
    o.window = w.get();
    o.claim = claim;
    o.memberBox = w->txtMemNumber;
    o.employerBox = w->txtEmplrNumber;
    o.elsewhere = w->txtMember[Form1Member::Street];
    o.save = w->cmdCheckMDR;
    o.spouse = w->optRelative[Relation::Spouse];
    o.claimForm1 = true;
    o.lastName = w->txtMember[Form1Member::LastName];
    o.memberDetails = [f = w.get()] {
        std::vector<QLineEdit *> boxes;
        for (int i : {Form1Member::LastName, Form1Member::FirstName, Form1Member::MiddleName, Form1Member::Street, Form1Member::Barangay,
                      Form1Member::ZipCode, Form1Member::Place, Form1Member::Employer, Form1Member::EmployerAddress})
            boxes.push_back(f->txtMember[i]);
        boxes.push_back(f->txtEmpContactNum);
        return detailsOf(boxes, f->dtpBday, f->optPat, f->txtEmplrNumber);
    };
    // The save asks for a relationship: the one shown, else Spouse.
    o.beforeSave = [f = w.get()] {
        for (QRadioButton *r : f->optRelative)
            if (r->isChecked())
                return;
        QTest::mouseClick(f->optRelative[Relation::Spouse], Qt::LeftButton);
    };
    return o;
}

template <class Screen>
Opened form2(const QString &claim)
{
    auto w = std::make_shared<Screen>(claims::entry::entrySiteRules(shared::hospital().ClientName));
    if constexpr (std::is_same_v<Screen, frmEntryACR>)
        w->SkipCloseQuestion = true;
    else
        w->CloseWithoutAsking = true;
    w->setIdNum(claim);
    showActive(w.get());
    w->ensureLoaded();
    w->stMed->setCurrentIndex(EntryPage::Member);
    QCoreApplication::processEvents();
    Opened o;
    o.keep = kept(w);
    o.window = w.get();
    o.claim = claim;
    o.memberBox = w->memberSections->txtMemNumber;
    o.employerBox = w->memberSections->txtEmplrNumber;
    o.elsewhere = w->memberSections->txtMember[MemberInfo::Barangay];
    o.save = w->cmdSave;
    o.lastName = w->memberSections->txtMember[MemberInfo::LastName];
    o.memberDetails = [m = w->memberSections.get()] {
        return detailsOf(m->txtMember, m->dtpBday, m->optPat, m->txtEmplrNumber);
    };
    if constexpr (std::is_same_v<Screen, frmEntryACR>)
        o.spouse = w->optRel[Relation::Spouse];
    else
        o.spouse = w->patientFrame->optRel[Relation::Spouse];
    return o;
}

struct Screen {
    const char *name;
    std::function<Opened(db::Connection &)> open;
    bool altS = true; // the window's Save answers Alt+S
};

std::vector<Screen> everyScreen()
{
    return {
        {"claim form 1", [](db::Connection &c) { return form1(c, QStringLiteral("2400304")); }, false},
        {"claim form 2", [](db::Connection &) { return form2<frmEntryACR>(QStringLiteral("2400302")); }},
        {"claim form 2 (case-rate era)", [](db::Connection &) { return form2<frmEntry>(QStringLiteral("1006001")); }},
        {"claim form 2 (legacy)", [](db::Connection &) { return form2<frmOldEntry>(QStringLiteral("0908001")); }},
        {"direct filing", [](db::Connection &) { return form2<frmDirect>(QStringLiteral("2400501D")); }},
    };
}

// A number of the kind other than the one the box shows: a member with other claims, an employer
// other claims name.
QString typedNumber(Kind kind, const QString &shown)
{
    const QStringList members{QStringLiteral("19-051234567-3"), QStringLiteral("03-250874431-9")};
    const QStringList employers{QStringLiteral("EMP-0003"), QStringLiteral("EMP-0004")};
    for (const QString &n : kind == Kind::Member ? members : employers)
        if (suite::memberNumberDigits(n) != suite::memberNumberDigits(shown))
            return n;
    return {};
}

// The record of the number and what each other claim naming it reads of it, by claim form 2's row
// or claim form 1's (joined as claim form 2's print and the claim signature form join them): the
// claims `of` names, else every claim naming it now.
struct Read {
    QString record;
    QMap<QString, QString> claims;
};
Read readByOthers(db::Connection &c, Kind kind, const QString &number, const QString &claim, const Read *of = nullptr)
{
    Read out;
    out.record = kind == Kind::Member ? rowsText(c, "SELECT * FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number})
                                      : rowsText(c, "SELECT * FROM Medicare..tbMedEmployer WHERE EmployerNum = ?", {number});
    const char *member = "SELECT %1.IDNum, m.LastName, m.FirstName, m.MiddleName, m.Street, m.Barangay, m.ZipCode, m.BirthDate, m.MemberSex "
                         "FROM Medicare..%2 %1 JOIN Medicare..tbMedMember m ON m.MemberNumber = %1.MemberNumber "
                         "WHERE %1.MemberNumber = ? AND %1.IDNum <> ?";
    const char *employer = "SELECT %1.IDNum, e.EmployerName, e.EmployerAddress, e.ContactNum FROM Medicare..%2 %1 "
                           "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = %1.MemberNumber "
                           "JOIN Medicare..tbMedEmployer e ON e.EmployerNum = COALESCE(NULLIF(TRIM(%1.%3), ''), m.EmployerNum) "
                           "WHERE e.EmployerNum = ? AND %1.IDNum <> ?";
    for (const auto &[alias, table, employerColumn] : {std::tuple{"p", "tbMedPatient", "EmployerNum"}, std::tuple{"f", "tbMedForm1", "employernum"}}) {
        const QString sql = kind == Kind::Member
                                ? QString::fromLatin1(member).arg(QLatin1String(alias), QLatin1String(table))
                                : QString::fromLatin1(employer).arg(QLatin1String(alias), QLatin1String(table), QLatin1String(employerColumn));
        for (const QVariantList &r : c.open(sql, {number, claim}).rows()) {
            const QString id = db::valueText(r.value(0)) + QLatin1Char('/') + QLatin1String(table);
            if (of && !of->claims.contains(id))
                continue;
            QStringList cells;
            for (const QVariant &v : r)
                cells << db::valueText(v);
            out.claims.insert(id, cells.join(QLatin1Char('|')));
        }
    }
    if (!of)
        EXPECT_FALSE(out.claims.isEmpty()) << "another claim of " << number.toStdString();
    return out;
}

QString filedNumber(db::Connection &c, Kind kind, const QString &claim)
{
    const auto facts = suite::fact_homes::claimMemberFacts(c, claim);
    if (!facts)
        return {};
    return kind == Kind::Member ? facts->memberNumber : facts->employerNumber.trimmed();
}

void typeAndLeave(const Opened &o, QLineEdit *box, Leave how, const QString &number)
{
    if (how == Leave::RelationThenTab) {
        // Claim form 1 empties the member's boxes on a relationship chosen while no number is shown.
        if (o.claimForm1 && box == o.memberBox) {
            focusBox(o.memberBox);
            key(Qt::Key_Delete);
        }
        QTest::mouseClick(o.spouse, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    focusBox(box);
    if (how == Leave::PasteClickSave)
        pasteText(number);
    else
        typeChars(number);
    switch (how) {
    case Leave::Enter: key(Qt::Key_Return); break;
    case Leave::Tab:
    case Leave::RelationThenTab: key(Qt::Key_Tab); break;
    case Leave::ClickBox: QTest::mouseClick(o.elsewhere, Qt::LeftButton); break;
    case Leave::PasteClickSave:
    case Leave::AltS: break; // the save is the next step
    }
    QCoreApplication::processEvents();
}

void saveBy(const Opened &o, Leave how)
{
    if (how == Leave::AltS) {
        QTest::keyClick(o.window, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(300); // the button's click follows its shortcut
        return;
    }
    QTest::mouseClick(o.save, Qt::LeftButton);
    QCoreApplication::processEvents();
}

class LookUpBoxesTest : public SampleWindowsTest {};

TEST_P(LookUpBoxesTest, ANumberLeftAnyWayIsLookedUpAndItsRecordIsNeverWrittenOver)
{
    for (const Screen &screen : everyScreen()) {
        for (const Kind kind : {Kind::Member, Kind::Employer}) {
            for (const Leave how : {Leave::Enter, Leave::Tab, Leave::ClickBox, Leave::PasteClickSave, Leave::RelationThenTab, Leave::AltS}) {
                if (how == Leave::AltS && !screen.altS)
                    continue;
                SCOPED_TRACE(std::string(screen.name) + (kind == Kind::Member ? ", PhilHealth #" : ", Employer #") + ", " + leaveName(how));
                MessageBoxes boxes;
                const Opened o = screen.open(conn());
                ASSERT_TRUE(o.window && o.window->isVisible());
                o.beforeSave();
                QLineEdit *box = kind == Kind::Member ? o.memberBox : o.employerBox;
                const QString number = typedNumber(kind, box->text());
                const Read before = readByOthers(conn(), kind, number, o.claim);

                typeAndLeave(o, box, how, number);
                saveBy(o, how);
                if (how == Leave::AltS) {
                    // Not looked up, the save looks the number up, says so and stores nothing.
                    ASSERT_EQ(boxes.told.size(), 1) << boxes.told.join('|').toStdString();
                    EXPECT_TRUE(boxes.told.value(0).contains("was typed and not looked up")) << boxes.told.value(0).toStdString();
                    EXPECT_TRUE(o.window->isVisible());
                    EXPECT_NE(filedNumber(conn(), kind, o.claim), number);
                    saveBy(o, how);
                }
                EXPECT_FALSE(o.window->isVisible()) << "saved, the window closes: " << boxes.told.join('|').toStdString();
                EXPECT_EQ(filedNumber(conn(), kind, o.claim), number) << "the claim is filed under the typed number";
                const Read after = readByOthers(conn(), kind, number, o.claim, &before);
                EXPECT_EQ(after.record.toStdString(), before.record.toStdString()) << "the typed record";
                EXPECT_EQ(after.claims, before.claims) << "its other claims";
            }
        }
    }
}

// The save's own check, whichever screen or caller fills the boxes: a record's details left under
// a number typed over the one shown (never looked up) are refused with nothing stored; looked up,
// the same save goes through and the typed record holds what it held.
TEST_P(LookUpBoxesTest, TheSaveItselfRefusesDetailsUnderANumberWhoseRecordItDoesNotShow)
{
    const QString member = QStringLiteral("19-051234567-3"), employer = QStringLiteral("EMP-0003");
    const Read memberBefore = readByOthers(conn(), Kind::Member, member, QStringLiteral("2400302"));
    const Read employerBefore = readByOthers(conn(), Kind::Employer, employer, QStringLiteral("2400302"));
    // The typed record (a claim filed under an employer looked up also names it as the member's
    // own: the member's record then names it, as the clerk chose).
    const auto unchanged = [&](Kind kind, const char *road) {
        SCOPED_TRACE(road);
        if (kind == Kind::Member)
            EXPECT_EQ(readByOthers(conn(), kind, member, QStringLiteral("2400302"), &memberBefore).record, memberBefore.record);
        else
            EXPECT_EQ(readByOthers(conn(), kind, employer, QStringLiteral("2400302"), &employerBefore).record, employerBefore.record);
    };

    // Claim form 1's save, the screen showing claim 2400304's member and employer and the boxes
    // theirs under the typed numbers.
    const QString id = QStringLiteral("2400304");
    const auto shown = claims::form1::loadMemberInformation(conn(), id, id);
    ASSERT_TRUE(shown.has_value());
    for (const Kind kind : {Kind::Member, Kind::Employer}) {
        SCOPED_TRACE(kind == Kind::Member ? "claim form 1, PhilHealth #" : "claim form 1, Employer #");
        claims::form1::Form1Data d;
        d.idNum = d.hospNum = id;
        d.member = *shown;
        d.relationship = Relation::Spouse;
        suite::MemberRows rows;
        rows.showMember(conn(), shown->memberNumber);
        rows.showEmployer(conn(), shown->employerNum);
        d.memberRows = rows;
        (kind == Kind::Member ? d.member.memberNumber : d.member.employerNum) = kind == Kind::Member ? member : employer;
        const QString filed = filedNumber(conn(), kind, id);
        ui::GridModel otherHospitals;
        EXPECT_THROW(claims::form1::saveForm1(conn(), d, {}, otherHospitals), suite::NotShownError);
        EXPECT_EQ(filedNumber(conn(), kind, id), filed) << "nothing of the save stored";
        unchanged(kind, "claim form 1");
    }

    // Claim form 2's claim object, the number typed over the member (the employer) it opened with.
    for (const Kind kind : {Kind::Member, Kind::Employer}) {
        SCOPED_TRACE(kind == Kind::Member ? "PhilHealth #" : "Employer #");
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(QStringLiteral("2400302")));
        const QString filed = filedNumber(conn(), kind, QStringLiteral("2400302"));
        (kind == Kind::Member ? claim.Member.MemberNumber : claim.Member.Employer.EmployerNumber) = kind == Kind::Member ? member : employer;
        EXPECT_THROW(claim.Save(), suite::NotShownError);
        EXPECT_EQ(filedNumber(conn(), kind, QStringLiteral("2400302")), filed) << "nothing of the save stored";
        unchanged(kind, "claim form 2, not looked up");
        // Looked up, the save files the claim under it and the record stays as stored.
        ASSERT_TRUE(kind == Kind::Member ? claim.Member.Open(member) : claim.Member.Employer.Open(employer));
        EXPECT_NO_THROW(claim.Save());
        EXPECT_EQ(filedNumber(conn(), kind, QStringLiteral("2400302")), kind == Kind::Member ? member : employer);
        unchanged(kind, "claim form 2, looked up");
    }
}

// The clerk's own change of the typed member's record after its look-up is written (claim form 1
// edits the member's record), and the save says it changed for every claim of his.
TEST_P(LookUpBoxesTest, ClaimForm1WritesAChangeTheClerkMadeToTheLookedUpRecordAndSaysSo)
{
    QStringList saved;
    ui::setSavedSink([&saved](const QString &text, const QString &) { saved << text; });
    MessageBoxes boxes;
    const QString member = QStringLiteral("19-051234567-3");
    Opened o = form1(conn(), QStringLiteral("2400304"));
    typeAndLeave(o, o.memberBox, Leave::Tab, member);
    auto *f = static_cast<frmForm1Entry *>(o.window);
    EXPECT_EQ(f->txtMember[Form1Member::LastName]->text(), "DELA CRUZ");
    focusBox(f->txtMember[Form1Member::Street]);
    typeChars(QStringLiteral("7 RIZAL AVE."));
    o.beforeSave();
    saveBy(o, Leave::Tab);
    ui::setSavedSink({});
    EXPECT_EQ(rowsText(conn(), "SELECT LastName, Street FROM Medicare..tbMedMember WHERE MemberNumber = ?", {member}), "DELA CRUZ|7 RIZAL AVE.");
    ASSERT_EQ(saved.size(), 1) << boxes.told.join('|').toStdString();
    EXPECT_TRUE(saved[0].contains("For every claim of the member and employer: the street of Member 19-051234567-3 is now \"7 RIZAL AVE.\""))
        << saved[0].toStdString();
}

// An employer number nobody has, left by Tab: its boxes are emptied for the clerk, so the new
// employer never takes the name, address or contact number of the one shown before.
TEST_P(LookUpBoxesTest, ANewEmployerNumberTakesNothingOfTheEmployerShownBefore)
{
    MessageBoxes boxes;
    Opened o = form1(conn(), QStringLiteral("2400304"));
    auto *f = static_cast<frmForm1Entry *>(o.window);
    ASSERT_FALSE(f->txtMember[Form1Member::Employer]->text().isEmpty());
    typeAndLeave(o, o.employerBox, Leave::Tab, QStringLiteral("EMP-0999"));
    EXPECT_TRUE(f->txtMember[Form1Member::Employer]->text().isEmpty());
    EXPECT_TRUE(f->txtMember[Form1Member::EmployerAddress]->text().isEmpty());
    EXPECT_TRUE(f->txtEmpContactNum->text().isEmpty());
    focusBox(f->txtMember[Form1Member::Employer]);
    typeChars(QStringLiteral("NEW EMPLOYER INC."));
    o.beforeSave();
    saveBy(o, Leave::Tab);
    EXPECT_EQ(rowsText(conn(), "SELECT EmployerName, COALESCE(EmployerAddress, ''), COALESCE(ContactNum, '') FROM Medicare..tbMedEmployer WHERE EmployerNum = 'EMP-0999'", {}),
              "NEW EMPLOYER INC.||");
}

// A PhilHealth number nobody has, typed over another member shown (the patient is his child or
// spouse) and left any way: none of that member's details stay, and the save refuses the new
// member until the clerk types his last name; saved, his record holds only what the clerk typed.
TEST_P(LookUpBoxesTest, ANewMemberNumberKeepsNothingOfTheMemberShownAndNeedsHisLastName)
{
    int round = 0;
    const QString stored = QStringLiteral("SELECT LastName, COALESCE(TRIM(FirstName), ''), COALESCE(TRIM(MiddleName), ''), COALESCE(TRIM(Street), ''), "
                                          "COALESCE(TRIM(Barangay), ''), COALESCE(TRIM(ZipCode), ''), COALESCE(TRIM(MemberSex), ''), "
                                          "COALESCE(TRIM(EmployerNum), '') FROM Medicare..tbMedMember WHERE MemberNumber = ?");
    for (const Screen &screen : everyScreen()) {
        for (const Leave how : {Leave::Enter, Leave::Tab, Leave::ClickBox, Leave::PasteClickSave, Leave::AltS}) {
            if (how == Leave::AltS && !screen.altS)
                continue;
            SCOPED_TRACE(std::string(screen.name) + ", " + leaveName(how));
            const QString number = QStringLiteral("01-999888%1-6").arg(++round, 3, 10, QLatin1Char('0')); // nobody's
            MessageBoxes boxes;
            const Opened o = screen.open(conn());
            QTest::mouseClick(o.spouse, Qt::LeftButton);
            QCoreApplication::processEvents();
            o.beforeSave();
            const QStringList shownBefore = o.memberDetails();
            ASSERT_FALSE(o.lastName->text().isEmpty());
            const QString birthBefore = shownBefore.value(shownBefore.size() - 3);
            ASSERT_EQ(rowsText(conn(), stored, {number}), "") << "nobody holds the number";

            typeAndLeave(o, o.memberBox, how, number);
            saveBy(o, how);
            const QStringList empty = o.memberDetails();
            for (qsizetype i = 0; i < empty.size(); ++i)
                EXPECT_TRUE(empty[i].isEmpty() || empty[i] == "-1") << "box " << i << " keeps \"" << empty[i].toStdString() << '"';
            // Saved by Alt+S from the number's box, the save's own look-up finds him new while the
            // boxes still show the member before: refused, and emptied as leaving the box empties them.
            const QString told = how == Leave::AltS ? "PhilHealth # " + number + " is a new member and the boxes still show " + shownBefore.value(0)
                                                    : "PhilHealth # " + number + " is a new member: Last Name is a required field.";
            EXPECT_TRUE(boxes.told.join('|').contains(told)) << boxes.told.join('|').toStdString();
            if (how == Leave::AltS)
                EXPECT_EQ(QApplication::focusWidget(), o.lastName);
            EXPECT_TRUE(o.window->isVisible());
            EXPECT_EQ(rowsText(conn(), stored, {number}), "") << "no member stored";
            EXPECT_NE(filedNumber(conn(), Kind::Member, o.claim), number);

            focusBox(o.lastName);
            typeChars(QStringLiteral("REYES"));
            saveBy(o, Leave::Tab);
            EXPECT_FALSE(o.window->isVisible()) << "saved, the window closes: " << boxes.told.join('|').toStdString();
            EXPECT_EQ(filedNumber(conn(), Kind::Member, o.claim), number);
            EXPECT_EQ(rowsText(conn(), stored, {number}), "REYES|||||||") << "only what the clerk typed";
            const QString birth = rowsText(conn(), "SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number});
            EXPECT_TRUE(birthBefore.isEmpty() || !birth.startsWith(birthBefore)) << birth.toStdString();
        }
    }
}

// On a claim of the member himself the boxes are the patient's own: a new number typed over his
// corrects his number, and his details stay and are stored under it.
TEST_P(LookUpBoxesTest, ANewNumberOfThePatientWhoIsTheMemberKeepsHisDetails)
{
    const std::vector<std::pair<const char *, std::function<Opened(db::Connection &)>>> screens{
        {"claim form 1", [](db::Connection &c) { return form1(c, QStringLiteral("2400101")); }},
        {"claim form 2", [](db::Connection &) { return form2<frmEntryACR>(QStringLiteral("2400302")); }},
    };
    int round = 0;
    for (const auto &[name, open] : screens) {
        SCOPED_TRACE(name);
        const QString number = QStringLiteral("01-999777%1-6").arg(++round, 3, 10, QLatin1Char('0')); // nobody's
        MessageBoxes boxes;
        const Opened o = open(conn());
        const QStringList before = o.memberDetails();
        ASSERT_FALSE(o.lastName->text().isEmpty());
        typeAndLeave(o, o.memberBox, Leave::Tab, number);
        EXPECT_EQ(o.memberDetails(), before);
        saveBy(o, Leave::Tab);
        EXPECT_FALSE(o.window->isVisible()) << "saved, the window closes: " << boxes.told.join('|').toStdString();
        EXPECT_EQ(filedNumber(conn(), Kind::Member, o.claim), number);
        EXPECT_EQ(rowsText(conn(), "SELECT LastName FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number}), before.value(0));
    }
}

// Two employers whose numbers differ only by dashes are two records: claim form 1 writes the
// contact number of the one it shows only, whether the clerk changed it or saved it unchanged.
TEST_P(LookUpBoxesTest, ClaimForm1WritesTheContactNumberOfTheEmployerShownOnly)
{
    MessageBoxes boxes;
    const auto contact = [this](const char *employer) {
        return rowsText(conn(), "SELECT ContactNum FROM Medicare..tbMedEmployer WHERE EmployerNum = ?", {QString::fromLatin1(employer)});
    };
    const QString theirs = contact("EMP-0004");
    ASSERT_FALSE(theirs.isEmpty());
    {
        SCOPED_TRACE("a new employer EMP0004 with its contact number");
        Opened o = form1(conn(), QStringLiteral("2400302"));
        auto *f = static_cast<frmForm1Entry *>(o.window);
        typeAndLeave(o, o.employerBox, Leave::Tab, QStringLiteral("EMP0004"));
        focusBox(f->txtMember[Form1Member::Employer]);
        typeChars(QStringLiteral("LAKESHORE ANNEX"));
        focusBox(f->txtEmpContactNum);
        typeChars(QStringLiteral("111-2222"));
        o.beforeSave();
        saveBy(o, Leave::Tab);
        EXPECT_FALSE(o.window->isVisible()) << boxes.told.join('|').toStdString();
        EXPECT_EQ(contact("EMP0004"), "1112222");
        EXPECT_EQ(contact("EMP-0004"), theirs);
    }
    {
        SCOPED_TRACE("claim form 1 of EMP-0004 saved unchanged");
        Opened o = form1(conn(), QStringLiteral("2400304"));
        ASSERT_EQ(o.employerBox->text(), "EMP-0004");
        o.beforeSave();
        saveBy(o, Leave::Tab);
        EXPECT_FALSE(o.window->isVisible()) << boxes.told.join('|').toStdString();
        EXPECT_EQ(contact("EMP0004"), "1112222");
        EXPECT_EQ(contact("EMP-0004"), theirs);
    }
}

// Claim form 1 of a claim at the other workstation: the member's street or a typed employer's
// address changed there and saved.
void changedThere(db::Connection &other, Kind kind, const QString &number, const QString &text)
{
    OtherProgram there(other);
    shared::session().UserValidated = true;
    shared::session().Form1IdNum = shared::session().Form1HospNum = QStringLiteral("2400309"); // a claim of 19-051234567-3
    frmForm1Entry f(nullptr, &other);
    f.show();
    QLineEdit *changed = f.txtMember[Form1Member::Street];
    if (kind == Kind::Employer) {
        f.txtEmplrNumber->setText(number);
        f.txtEmplrNumber_Enter();
        changed = f.txtMember[Form1Member::EmployerAddress];
    }
    changed->selectAll();
    QTest::keyClicks(changed, text);
    ASSERT_TRUE(f.checkBeforeSave());
    ASSERT_TRUE(f.SaveForm1());
    f.hide();
}

class LookUpBoxesWorkstationsTest : public SampleWindowsTest {
protected:
    bool sharedDatabase() const override { return true; }
};

// A number typed and looked up here, its record then saved at another workstation: this save is
// refused naming the change there, which stands.
TEST_P(LookUpBoxesWorkstationsTest, ASaveOverAnotherWorkstationsSaveOfTheTypedRecordIsRefused)
{
    ASSERT_TRUE(startProgram());
    shared::session().UserValidated = true;
    const std::vector<Screen> screens{everyScreen()[0], everyScreen()[1]}; // claim form 1, claim form 2
    int round = 0;
    for (const Screen &screen : screens) {
        for (const Kind kind : {Kind::Member, Kind::Employer}) {
            const QString number = kind == Kind::Member ? QStringLiteral("19-051234567-3") : QStringLiteral("EMP-0003");
            SCOPED_TRACE(std::string(screen.name) + ", " + number.toStdString());
            const QString theirs = QStringLiteral("%1 MABINI ST.").arg(++round);
            MessageBoxes boxes;
            const Opened o = screen.open(conn());
            o.beforeSave();
            typeAndLeave(o, kind == Kind::Member ? o.memberBox : o.employerBox, Leave::Tab, number);
            const QString claimsNumber = filedNumber(conn(), kind, o.claim);
            {
                auto other = otherWorkstation();
                changedThere(*other, kind, number, theirs);
            }
            showActive(o.window);
            boxes.told.clear();
            saveBy(o, Leave::Tab);
            const QString told = boxes.told.join('|');
            const QString named = kind == Kind::Member ? QStringLiteral("the street of Member %1 is now \"%2\"").arg(number, theirs)
                                                       : QStringLiteral("the address of Employer %1 is now \"%2\"").arg(number, theirs);
            EXPECT_TRUE(told.contains(named)) << told.toStdString();
            EXPECT_TRUE(told.contains("after this window showed it, so your changes were not saved")) << told.toStdString();
            EXPECT_EQ(filedNumber(conn(), kind, o.claim), claimsNumber) << "nothing of this save stored";
            const QString stored = kind == Kind::Member
                                       ? rowsText(conn(), "SELECT Street FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number})
                                       : rowsText(conn(), "SELECT EmployerAddress FROM Medicare..tbMedEmployer WHERE EmployerNum = ?", {number});
            EXPECT_EQ(stored, theirs) << "the other workstation's save stands";
        }
    }
}

INSTANTIATE_DB_TEST(LookUpBoxesTest);
INSTANTIATE_DB_TEST(LookUpBoxesWorkstationsTest);

} // namespace
