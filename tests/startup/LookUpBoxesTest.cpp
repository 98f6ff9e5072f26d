// The member's and the employer's number boxes of claim form 1 and of claim form 2 (every era and
// direct filing), on the sample database: another member's or employer's number typed over the
// one shown and left by Enter, Tab, a click into another box, a paste then a click on Save, Tab
// after a relationship chose (which empties claim form 1's member boxes), or typed and saved with
// the key of Save (Alt+S on claim form 2, Alt+V on claim form 1) without leaving the box. Saved,
// the claim names the typed number; the typed record holds what it held, and the other claims of
// that member or employer read what they read before. A number nobody holds, typed in any order
// (before the names or after them, corrected, after the employer's name), empties only the boxes
// that still show the record shown before; and no search of claim form 1 left by Escape changes a box.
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
#include "platform/ui/TypedWork.h"
#include "shared/Session.h"
#include "support/MessageBoxes.h"
#include "support/OtherProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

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

enum class Leave { Enter, Tab, ClickBox, PasteClickSave, RelationThenTab, SaveKey, ClickSave };
const char *leaveName(Leave l)
{
    switch (l) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::ClickBox: return "a click into another box";
    case Leave::PasteClickSave: return "a paste then a click on Save";
    case Leave::RelationThenTab: return "Tab after a relationship chosen";
    case Leave::SaveKey: return "the key of Save without leaving the box";
    case Leave::ClickSave: return "a click on Save";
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
    Qt::Key saveKey = Qt::Key_S; // with Alt
    QRadioButton *spouse = nullptr;
    bool claimForm1 = false;
    std::function<void()> beforeSave = [] {};
    QLineEdit *lastName = nullptr;
    QLineEdit *firstName = nullptr;
    QLineEdit *street = nullptr;
    QLineEdit *employerName = nullptr;
    // What the member's boxes show besides his number: names, address, birth date, sex, employer.
    std::function<QStringList()> memberDetails;
    // The boxes of the member shown (of the employer shown) by their labels, with what each shows.
    std::function<QMap<QString, QString>()> memberByName;
    std::function<QMap<QString, QString>()> employerByName;
};

// The boxes of a record by the names a look-up's message gives them.
template <class Sex>
QMap<QString, QString> byName(const std::vector<std::pair<const char *, QLineEdit *>> &boxes, const QDateEdit *birth, const Sex &sex)
{
    QMap<QString, QString> out;
    for (const auto &[name, box] : boxes)
        out.insert(QString::fromLatin1(name), box->text().trimmed());
    if (birth)
        out.insert(QStringLiteral("Birthdate"), birth->date() == birth->minimumDate() ? QString() : birth->date().toString(Qt::ISODate));
    if (sex[0])
        out.insert(QStringLiteral("Sex"), sex[0]->isChecked() ? QStringLiteral("M") : sex[1]->isChecked() ? QStringLiteral("F") : QString());
    return out;
}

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
    o.saveKey = Qt::Key_V; // Alt+S is the patient search
    o.spouse = w->optRelative[Relation::Spouse];
    o.claimForm1 = true;
    o.lastName = w->txtMember[Form1Member::LastName];
    o.firstName = w->txtMember[Form1Member::FirstName];
    o.street = w->txtMember[Form1Member::Street];
    o.employerName = w->txtMember[Form1Member::Employer];
    o.memberByName = [f = w.get()] {
        return byName({{"Last Name", f->txtMember[Form1Member::LastName]}, {"First Name", f->txtMember[Form1Member::FirstName]},
                       {"Middle Name", f->txtMember[Form1Member::MiddleName]}, {"Street", f->txtMember[Form1Member::Street]},
                       {"Barangay", f->txtMember[Form1Member::Barangay]}, {"ZipCode", f->txtMember[Form1Member::ZipCode]},
                       {"Employer #", f->txtEmplrNumber}, {"Employer", f->txtMember[Form1Member::Employer]},
                       {"Address", f->txtMember[Form1Member::EmployerAddress]}, {"Contact #", f->txtEmpContactNum}},
                      f->dtpBday, f->optPat);
    };
    o.employerByName = [f = w.get()] {
        const std::array<QRadioButton *, 2> none{};
        return byName({{"Employer", f->txtMember[Form1Member::Employer]}, {"Address", f->txtMember[Form1Member::EmployerAddress]},
                       {"Contact #", f->txtEmpContactNum}},
                      nullptr, none);
    };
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
    o.firstName = w->memberSections->txtMember[MemberInfo::FirstName];
    o.street = w->memberSections->txtMember[MemberInfo::Street];
    o.employerName = w->memberSections->txtMember[MemberInfo::Employer];
    o.memberByName = [m = w->memberSections.get()] {
        return byName({{"Last Name", m->txtMember[MemberInfo::LastName]}, {"First Name", m->txtMember[MemberInfo::FirstName]},
                       {"Middle Name", m->txtMember[MemberInfo::MiddleName]}, {"Street", m->txtMember[MemberInfo::Street]},
                       {"Barangay", m->txtMember[MemberInfo::Barangay]}, {"ZipCode", m->txtMember[MemberInfo::ZipCode]},
                       {"Employer #", m->txtEmplrNumber}, {"Employer", m->txtMember[MemberInfo::Employer]},
                       {"Address", m->txtMember[MemberInfo::EmployerAddress]}},
                      m->dtpBday, m->optPat);
    };
    o.employerByName = [m = w->memberSections.get()] {
        const std::array<QRadioButton *, 2> none{};
        return byName({{"Employer", m->txtMember[MemberInfo::Employer]}, {"Address", m->txtMember[MemberInfo::EmployerAddress]}}, nullptr, none);
    };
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
};

std::vector<Screen> everyScreen()
{
    return {
        {"claim form 1", [](db::Connection &c) { return form1(c, QStringLiteral("2400304")); }},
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
    case Leave::SaveKey:
    case Leave::ClickSave: break; // the save is the next step
    }
    QCoreApplication::processEvents();
}

void saveBy(const Opened &o, Leave how)
{
    if (how == Leave::SaveKey) {
        QTest::keyClick(o.window, o.saveKey, Qt::AltModifier);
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
            for (const Leave how : {Leave::Enter, Leave::Tab, Leave::ClickBox, Leave::PasteClickSave, Leave::RelationThenTab, Leave::SaveKey}) {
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
                if (how == Leave::SaveKey) {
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

// The names of the boxes a look-up's message says it emptied: "... Last Name, First Name and
// Birthdate still showed ..." (none when no such message was given).
QStringList emptiedNamed(const QStringList &told)
{
    for (const QString &text : told) {
        const qsizetype to = text.indexOf(QStringLiteral(" still showed "));
        if (to < 0)
            continue;
        const qsizetype from = text.lastIndexOf(QStringLiteral(". "), to) + 2;
        QStringList names;
        for (const QString &part : text.mid(from, to - from).split(QStringLiteral(", ")))
            names << part.split(QStringLiteral(" and "));
        names.sort();
        return names;
    }
    return {};
}

// The orders in which a clerk types a new member (employer) over the one shown.
enum class Order { NumberFirst, NamesFirst, NamesThenNumberCorrected, EmployerNameFirst };
const char *orderName(Order o)
{
    switch (o) {
    case Order::NumberFirst: return "the number first";
    case Order::NamesFirst: return "the names first";
    case Order::NamesThenNumberCorrected: return "the names, then the number corrected";
    case Order::EmployerNameFirst: return "the employer's name first";
    }
    return "";
}

// A PhilHealth number (an employer number) nobody has, typed over another member (employer) shown
// in each order a clerk types, left each way: the boxes the clerk typed keep their text, the boxes
// still showing the member (employer) shown before are emptied and named, and the save stores only
// what the clerk typed, under the new number. A new member needs his last name.
void typedWorkIsKept(db::Connection &c, Order order)
{
    int round = 0;
    const QString memberRow = QStringLiteral("SELECT LastName, COALESCE(TRIM(FirstName), ''), COALESCE(TRIM(MiddleName), ''), COALESCE(TRIM(Street), ''), "
                                             "COALESCE(TRIM(Barangay), ''), COALESCE(TRIM(ZipCode), ''), COALESCE(TRIM(MemberSex), ''), "
                                             "COALESCE(TRIM(EmployerNum), '') FROM Medicare..tbMedMember WHERE MemberNumber = ?");
    const QString employerRow = QStringLiteral("SELECT EmployerName, COALESCE(TRIM(EmployerAddress), ''), COALESCE(TRIM(ContactNum), '') "
                                               "FROM Medicare..tbMedEmployer WHERE EmployerNum = ?");
    const bool employer = order == Order::EmployerNameFirst;
    for (const Screen &screen : everyScreen()) {
        for (const Leave how : {Leave::Enter, Leave::Tab, Leave::ClickBox, Leave::PasteClickSave, Leave::ClickSave, Leave::SaveKey}) {
            SCOPED_TRACE(std::string(screen.name) + ", " + orderName(order) + ", " + leaveName(how));
            ++round;
            // Nobody's numbers; the typo's differs in its last digit.
            const QString number = employer ? QStringLiteral("EMP-9%1").arg(round, 3, 10, QLatin1Char('0'))
                                            : QStringLiteral("01-999333%1-6").arg(round, 3, 10, QLatin1Char('0'));
            const QString typo = QStringLiteral("01-999333%1-5").arg(round, 3, 10, QLatin1Char('0'));
            MessageBoxes boxes;
            const Opened o = screen.open(c);
            QTest::mouseClick(o.spouse, Qt::LeftButton);
            QCoreApplication::processEvents();
            o.beforeSave();
            // A claim that names no employer shows one the clerk looks up first.
            if (employer && o.employerName->text().isEmpty())
                typeAndLeave(o, o.employerBox, Leave::Tab, QStringLiteral("EMP-0003"));
            const QMap<QString, QString> before = employer ? o.employerByName() : o.memberByName();
            ASSERT_FALSE((employer ? o.employerName : o.lastName)->text().isEmpty()) << "a record shown before";
            ASSERT_EQ(rowsText(c, employer ? employerRow : memberRow, {number}), "") << "nobody holds the number";

            // Other details than those shown (the claim shows what the round before saved).
            const bool odd = round % 2;
            const QStringList names = odd ? QStringList{"DELA PAZ", "MARIA", "7 ACACIA ST."} : QStringList{"BAUTISTA", "JOSEFA", "9 MOLAVE ST."};
            const QString company = odd ? QStringLiteral("BAYBAY FISHERIES INC.") : QStringLiteral("CALAMBA WEAVERS CO.");
            std::vector<std::tuple<const char *, QLineEdit *, QString>> typed;
            if (order == Order::NamesFirst || order == Order::NamesThenNumberCorrected)
                typed = {{"Last Name", o.lastName, names[0]}, {"First Name", o.firstName, names[1]}, {"Street", o.street, names[2]}};
            if (employer)
                typed = {{"Employer", o.employerName, company}};
            for (const auto &[name, box, text] : typed) {
                focusBox(box);
                typeChars(text);
            }
            if (order == Order::NamesThenNumberCorrected)
                typeAndLeave(o, o.memberBox, Leave::Tab, typo);
            typeAndLeave(o, employer ? o.employerBox : o.memberBox, how, number);
            // A click on Save, or its key, is the way out of the box: the save's step.
            const bool bySave = how == Leave::ClickSave || how == Leave::PasteClickSave || how == Leave::SaveKey;
            const qsizetype toldBeforeSave = boxes.told.size();
            if (bySave)
                saveBy(o, how);

            // What the clerk typed holds; every other box that showed the record before is empty,
            // and the message named exactly those.
            QStringList emptied;
            const QMap<QString, QString> after = employer ? o.employerByName() : o.memberByName();
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                const auto typedHere = std::find_if(typed.begin(), typed.end(), [&](const auto &t) { return it.key() == std::get<0>(t); });
                if (typedHere != typed.end()) {
                    EXPECT_EQ(after.value(it.key()), std::get<2>(*typedHere)) << it.key().toStdString() << " as typed";
                } else if (!it.value().isEmpty()) {
                    EXPECT_EQ(after.value(it.key()), "") << it.key().toStdString() << " still shows the record before";
                    emptied << it.key();
                }
            }
            emptied.sort();
            EXPECT_EQ(emptiedNamed(boxes.told), emptied) << boxes.told.join('|').toStdString();

            if (!bySave)
                saveBy(o, Leave::Tab);
            if (o.window->isVisible()) {
                // Not saved: the clerk was told why (a new member without his last name; boxes the
                // save's look-up emptied; boxes emptied as the click left the number's box), and
                // nothing is stored.
                const QString told = boxes.told.join('|');
                EXPECT_GT(boxes.told.size(), toldBeforeSave) << "a save that stores nothing says so";
                if (how == Leave::SaveKey && !employer)
                    EXPECT_EQ(QApplication::focusWidget(), o.lastName) << "the new member's details to type";
                if (order == Order::NumberFirst && !bySave)
                    EXPECT_TRUE(told.contains("PhilHealth # " + number + " is a new member: Last Name is a required field.")) << told.toStdString();
                EXPECT_NE(filedNumber(c, employer ? Kind::Employer : Kind::Member, o.claim), number);
                EXPECT_EQ(rowsText(c, employer ? employerRow : memberRow, {number}), "") << "nothing stored";
                if (o.lastName->text().isEmpty()) {
                    focusBox(o.lastName);
                    typeChars(QStringLiteral("REYES"));
                }
                saveBy(o, Leave::Tab);
            }
            ASSERT_FALSE(o.window->isVisible()) << "saved, the window closes: " << boxes.told.join('|').toStdString();
            EXPECT_EQ(filedNumber(c, employer ? Kind::Employer : Kind::Member, o.claim), number);
            if (employer) {
                EXPECT_EQ(rowsText(c, employerRow, {number}), company + "||") << "only what the clerk typed";
                continue;
            }
            EXPECT_EQ(rowsText(c, memberRow, {number}), order == Order::NumberFirst ? QStringLiteral("REYES|||||||") : names[0] + "|" + names[1] + "||" + names[2] + "||||")
                << "only what the clerk typed";
            EXPECT_EQ(rowsText(c, memberRow, {typo}), "") << "nothing under the number corrected";
            const QString birth = rowsText(c, "SELECT BirthDate FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number});
            EXPECT_TRUE(before.value("Birthdate").isEmpty() || !birth.startsWith(before.value("Birthdate"))) << birth.toStdString();
        }
    }
}

TEST_P(LookUpBoxesTest, ANewMemberNumberTypedFirstKeepsNothingOfTheMemberShownAndNeedsHisLastName)
{
    typedWorkIsKept(conn(), Order::NumberFirst);
}

TEST_P(LookUpBoxesTest, NamesTypedBeforeANewMemberNumberAreKeptAndSaved) { typedWorkIsKept(conn(), Order::NamesFirst); }

TEST_P(LookUpBoxesTest, NamesTypedBeforeANumberCorrectedAreKeptAndSaved) { typedWorkIsKept(conn(), Order::NamesThenNumberCorrected); }

TEST_P(LookUpBoxesTest, AnEmployersNameTypedBeforeItsNewNumberIsKeptAndSaved) { typedWorkIsKept(conn(), Order::EmployerNameFirst); }

// A first filing: no member shown before, so nothing the clerk typed is emptied by a number nobody
// holds, and nothing is said; the save stores what he typed.
TEST_P(LookUpBoxesTest, AFirstFilingKeepsWhatTheClerkTyped)
{
    MessageBoxes boxes;
    const QString number = QStringLiteral("01-999333301-6");
    Opened o = form1(conn(), QStringLiteral("2400104"));
    ASSERT_TRUE(o.memberBox->text().isEmpty()) << "no claim form 1 yet";
    QTest::mouseClick(o.spouse, Qt::LeftButton);
    for (const auto &[box, text] : {std::pair{o.lastName, "DELA PAZ"}, {o.firstName, "MARIA"}, {o.street, "7 ACACIA ST."}}) {
        focusBox(box);
        typeChars(QString::fromLatin1(text));
    }
    auto *f = static_cast<frmForm1Entry *>(o.window);
    f->cmbType->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Home); // the first membership type
    const QStringList typed = o.memberDetails();
    typeAndLeave(o, o.memberBox, Leave::Tab, number);
    EXPECT_EQ(o.memberDetails(), typed);
    EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();
    saveBy(o, Leave::Tab);
    EXPECT_FALSE(o.window->isVisible()) << boxes.told.join('|').toStdString();
    EXPECT_EQ(rowsText(conn(), "SELECT LastName, FirstName, Street FROM Medicare..tbMedMember WHERE MemberNumber = ?", {number}),
              "DELA PAZ|MARIA|7 ACACIA ST.");
}

// Escape in the next modal window the program opens, sent to its focused box as a keyboard sends
// it; the window's class, once it was there.
std::shared_ptr<QString> escapeNextModal()
{
    auto seen = std::make_shared<QString>();
    auto poll = std::make_shared<std::function<void(int)>>();
    QWidget *before = QApplication::activeModalWidget();
    *poll = [seen, poll, before](int left) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == before) {
            if (left > 0)
                QTimer::singleShot(10, [poll, left] { (*poll)(left - 1); });
            return;
        }
        *seen = QString::fromLatin1(w->metaObject()->className());
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    };
    QTimer::singleShot(0, [poll] { (*poll)(300); });
    return seen;
}

// Every search and list of claim form 1 left by Escape without a pick changes no box: not over a
// claim form 1 saved and edited since, nor over a first filing typed and not saved; nor the claim
// handed over. (Alt+S is the patient search.)
TEST_P(LookUpBoxesTest, ClaimForm1sSearchesLeftWithoutAPickChangeNoBox)
{
    const std::vector<std::pair<const char *, std::function<void(frmForm1Entry &)>>> searches{
        {"Search", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdSearch, Qt::LeftButton); }},
        {"Alt+S", [](frmForm1Entry &f) { QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier); }},
        {"Enter in the search box",
         [](frmForm1Entry &f) {
             focusBox(f.TextSearch);
             typeChars(QStringLiteral("SANTOS"));
             key(Qt::Key_Return);
         }},
        {"the member list", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdMemberList, Qt::LeftButton); }},
        {"the employer list", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdEmployerList, Qt::LeftButton); }},
        {"the zip-code list", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdMemFindZip, Qt::LeftButton); }},
        {"the member accounts' list", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdMemberNumber, Qt::LeftButton); }},
        {"the admitting PhilHealth types", [](frmForm1Entry &f) { QTest::mouseClick(f.cmdHelp, Qt::LeftButton); }},
    };
    for (const char *claim : {"2400304", "2400104"}) {
        for (const auto &[name, open] : searches) {
            SCOPED_TRACE(std::string(claim) + ", " + name);
            MessageBoxes boxes;
            Opened o = form1(conn(), QString::fromLatin1(claim));
            auto *f = static_cast<frmForm1Entry *>(o.window);
            if (o.memberBox->text().isEmpty()) {
                QTest::mouseClick(o.spouse, Qt::LeftButton);
                focusBox(o.lastName);
                typeChars(QStringLiteral("DELA PAZ"));
            }
            focusBox(o.street);
            typeChars(QStringLiteral("12 NARRA ST."));
            const QString shown = ui::shownInputs(f, {QStringLiteral("TextSearch")});
            const shared::Session handed = shared::session();

            const auto seen = escapeNextModal();
            open(*f);
            for (int wait = 0; wait < 100 && seen->isEmpty(); ++wait) // a key's click follows its shortcut
                QTest::qWait(10);
            EXPECT_FALSE(seen->isEmpty()) << "a list opened";
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(ui::shownInputs(f, {QStringLiteral("TextSearch")}), shown);
            EXPECT_EQ(o.street->text(), "12 NARRA ST.");
            EXPECT_EQ(shared::session().Form1IdNum, handed.Form1IdNum);
            EXPECT_EQ(shared::session().Form1HospNum, handed.Form1HospNum);
            EXPECT_TRUE(boxes.told.isEmpty()) << boxes.told.join('|').toStdString();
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
