// A member number as an earlier version stored it, in each form a clerk typed it, beside another
// record under another form of the same digits (the two agreeing, disagreeing, or the other one
// blank), upgraded once on both backends: every screen that opens a claim's member shows the member
// the claim was filed with, and a save without an edit keeps every row as it is: claim form 2 of
// the current, case-rate, legacy and direct-filing screens, claim form 1, the posted list and the
// electronic claim file. Then the road the members-to-reconcile list names moves whole claims to
// the other member on each screen, and Delete Member refuses a member while any row holds his
// number (naming the claim and the table), and deletes him once none does.
#include "EntryFixture.h"

#include "admin/records/MembersToReconcile.h"
#include "admin/records/frmDeleteMember.h"
#include "claims/entry/EntryControlIndexes.h"
#include "claims/entry/EntryFrames.h"
#include "claims/entry/ClaimLookups.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationSiteRules.h"
#include "shared/lookups/PatientLookups.h"
#include "platform/db/Digits.h"
#include "platform/db/Schema.h"
#include "platform/suite/MemberNumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <memory>

using claims::entry::MemberInfo;

namespace {

// How the claims' member number was stored, from the twelve digits: also 2-9-1 with a blank
// before it, 2-9-1 in fullwidth digits, wholly fullwidth (digits and dashes), as an input method
// typed it into an earlier version, and 2-9-1 in the decimal digits of other scripts (Arabic-Indic,
// Extended Arabic-Indic, Devanagari, Thai, and Adlam beyond the basic plane), as pasted from a
// document into an earlier version.
// Also with the blanks and dashes a document leaves: a tab around the 2-9-1 form or between its
// parts, a no-break space (U+00A0) around it or between its parts, an ideographic space (U+3000)
// before it, en dashes in place of its dashes; and with the format characters that show nothing,
// read as the blanks they stand for: a zero-width space (U+200B) inside it, soft hyphens (U+00AD)
// in place of its dashes.
enum class Form {
    Plain, TwoNineOne, InnerBlanks, OuterBlanks, TrailingLetter, Dashes444, BlankBefore291, TabsAround291, TabsInside,
    NoBreakAround291, NoBreakInside, IdeographicBefore291, EnDashes291, ZeroWidthInside291, SoftHyphens, FullwidthDigits291, Fullwidth,
    ArabicIndic291, ExtendedArabicIndic291, Devanagari291, Thai291, Adlam291
};
const Form kForms[] = {Form::Plain,          Form::TwoNineOne,     Form::InnerBlanks,        Form::OuterBlanks,   Form::TrailingLetter,
                       Form::Dashes444,      Form::BlankBefore291, Form::TabsAround291,      Form::TabsInside,    Form::NoBreakAround291,
                       Form::NoBreakInside,  Form::IdeographicBefore291, Form::EnDashes291,  Form::ZeroWidthInside291, Form::SoftHyphens,
                       Form::FullwidthDigits291, Form::Fullwidth,
                       Form::ArabicIndic291, Form::ExtendedArabicIndic291, Form::Devanagari291, Form::Thai291, Form::Adlam291};
// The forms whose digits are not ASCII.
bool otherScript(Form f) { return f >= Form::FullwidthDigits291; }

// The text with each ASCII digit written in the script whose zero is `zero` (and, `dashes`, each
// dash in its fullwidth form).
QString inDigits(const QString &text, char32_t zero, bool dashes = false)
{
    QString out;
    for (const QChar ch : text) {
        if (ch.isDigit()) {
            const char32_t digit = zero + (ch.unicode() - u'0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += dashes && ch == u'-' ? QChar(u'\uFF0D') : ch;
        }
    }
    return out;
}
// The other record, under the 2-9-1 form (under the plain digits where the claims' form is 2-9-1).
enum class Other { Agrees, Disagrees, Blank };
const Other kOthers[] = {Other::Agrees, Other::Disagrees, Other::Blank};

QString written(Form f, const QString &d)
{
    switch (f) {
    case Form::Plain: return d;
    case Form::TwoNineOne: return d.left(2) + '-' + d.mid(2, 9) + '-' + d.mid(11);
    case Form::InnerBlanks: return d.left(4) + ' ' + d.mid(4, 4) + ' ' + d.mid(8);
    case Form::OuterBlanks: return ' ' + d + ' ';
    case Form::TrailingLetter: return d + 'A';
    case Form::Dashes444: return d.left(4) + '-' + d.mid(4, 4) + '-' + d.mid(8);
    case Form::BlankBefore291: return ' ' + written(Form::TwoNineOne, d);
    case Form::TabsAround291: return '\t' + written(Form::TwoNineOne, d) + '\t';
    case Form::TabsInside: return d.left(2) + '\t' + d.mid(2, 9) + '\t' + d.mid(11);
    case Form::NoBreakAround291: return QChar(0x00A0) + written(Form::TwoNineOne, d) + QChar(0x00A0);
    case Form::NoBreakInside: return d.left(2) + QChar(0x00A0) + d.mid(2, 9) + QChar(0x00A0) + d.mid(11);
    case Form::IdeographicBefore291: return QChar(0x3000) + written(Form::TwoNineOne, d);
    case Form::EnDashes291: return d.left(2) + QChar(0x2013) + d.mid(2, 9) + QChar(0x2013) + d.mid(11);
    case Form::ZeroWidthInside291: return d.left(2) + '-' + d.mid(2, 4) + QChar(0x200B) + d.mid(6, 5) + '-' + d.mid(11);
    case Form::SoftHyphens: return d.left(2) + QChar(0x00AD) + d.mid(2, 9) + QChar(0x00AD) + d.mid(11);
    case Form::FullwidthDigits291: return inDigits(written(Form::TwoNineOne, d), 0xFF10);
    case Form::Fullwidth: return inDigits(written(Form::TwoNineOne, d), 0xFF10, true);
    case Form::ArabicIndic291: return inDigits(written(Form::TwoNineOne, d), 0x0660);
    case Form::ExtendedArabicIndic291: return inDigits(written(Form::TwoNineOne, d), 0x06F0);
    case Form::Devanagari291: return inDigits(written(Form::TwoNineOne, d), 0x0966);
    case Form::Thai291: return inDigits(written(Form::TwoNineOne, d), 0x0E50);
    case Form::Adlam291: return inDigits(written(Form::TwoNineOne, d), 0x1E950);
    }
    return d;
}
const char *formName(Form f)
{
    const char *names[] = {"12 plain digits", "2-9-1", "inner blanks", "outer blanks", "trailing letter", "4-4-4 dashes",
                           "2-9-1 after a blank", "2-9-1 between tabs", "tabs between the parts", "2-9-1 between no-break spaces",
                           "no-break spaces between the parts", "2-9-1 after an ideographic space", "2-9-1 with en dashes",
                           "2-9-1 with a zero-width space inside", "soft hyphens between the parts",
                           "2-9-1 in fullwidth digits", "fullwidth digits and dashes",
                           "2-9-1 in Arabic-Indic digits", "2-9-1 in Extended Arabic-Indic digits", "2-9-1 in Devanagari digits",
                           "2-9-1 in Thai digits", "2-9-1 in Adlam digits"};
    return names[int(f)];
}
const char *otherName(Other o)
{
    const char *names[] = {"the other record agrees", "the other record disagrees", "the other record is blank"};
    return names[int(o)];
}

enum class Screen { Current, CaseRate, Legacy, Direct };
const char *screenName(Screen s)
{
    const char *names[] = {"current", "case-rate", "legacy", "direct"};
    return names[int(s)];
}

// One row of the table: the claims' member (ELMO) under `form`, the other record (ELMER) under
// `otherNumber`, a current-era claim and an older one filed with ELMO.
struct Row {
    Form form;
    Other other;
    QString digits, number, otherNumber;
    QString current, older, transmittal;
    QString elmoStay, elmerStay; // this year's stays of each member of a pair, where filed
    // Where the claims' member is after the upgrade.
    QString numberAfter() const
    {
        const bool apart = other == Other::Disagrees && suite::isCompleteMemberNumber(number);
        return apart || !suite::isCompleteMemberNumber(number) ? number : suite::memberNumberAsStored(number);
    }
    // Whether two records are left under the digits for the administrator to reconcile.
    bool pair() const { return other == Other::Disagrees && suite::isCompleteMemberNumber(number); }
    std::string what() const { return std::string(formName(form)) + ", " + otherName(other); }
};

struct OnScreen {
    std::unique_ptr<QDialog> window;
    QLineEdit *number = nullptr, *firstName = nullptr;
    QPushButton *save = nullptr;
};

class KeptApartMembersTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        setOlderEras();
        claims::lookups::settings() = claims::lookups::EntrySettings{};
        claims::lookups::employeeCode() = "E1";
        conn().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D1', 'DOC', 'ONE', '')");
    }

    // A claim of the current era (2024) or an older one (2011) under claim number `id`, filed
    // through the claim object as the fixture's are.
    void file(bool older, const QString &id)
    {
        file(id, QDateTime(older ? QDate(2011, 3, 1) : QDate(2024, 3, 1), QTime(8, 0)),
             QDateTime(older ? QDate(2011, 3, 4) : QDate(2024, 3, 4), QTime(10, 0)), older);
    }
    // A claim of patient `hospNum` admitted and discharged so.
    void file(const QString &id, const QDateTime &admitted, const QDateTime &discharged, bool older, const QString &hospNum = QStringLiteral("H1"))
    {
        auto &c = conn();
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, Age, Condition, MedicareType) "
                  "VALUES (?, ?, ?, ?, '40', '1', 'SSS-E')",
                  {id, hospNum, admitted, discharged});
        storeOlderClaim(id, admitted, discharged, QStringLiteral("DOC, ONE"), [](suite::ClaimLibrary &claim) { claim.Relationship = QStringLiteral("S"); });
        c.execute("INSERT INTO Medicare..tbMedActual (IDNum, HospNum, CaseType, FirstICDRVS, SecondICDRVS, FirstPF, SecondPF) "
                  "VALUES (?, 'H1', 'I', ?, '', ?, 0)",
                  {id, older ? QString() : QStringLiteral("J18.9"), older ? 0 : 4500});
        computationListsItsDoctors(id);
        c.call("Medicare..Medic_InsertUpdateForm1", {id, QStringLiteral("M-1"), QStringLiteral("E1")});
        QVariantList line{QStringLiteral("M-1"), QStringLiteral("01/02/2011 - 01/05/2011"), QStringLiteral("FAR HOSPITAL")};
        for (int i = 3; i < 7; ++i)
            line << QStringLiteral("100.00");
        line << 1 << "0.00" << "0.00" << "0.00" << "J18.9" << "" << "PNEUMONIA" << "" << "" << "CLERK01" << id << "H1";
        c.call("Medicare..sp_PHIC_OtherHospital", line);
    }

    // Every row of the table, its claims filed, then its members and numbers as the earlier
    // version stored them, and the database upgraded once. With `staysThisYear`, each pair's
    // members have a stay of this year too: ELMO 6 days (patient H1), ELMER 14 days (patient H2).
    std::vector<Row> storeAsEarlierVersionAndUpgrade(bool staysThisYear = false)
    {
        auto &c = conn();
        std::vector<Row> rows;
        int n = 0;
        for (const Form f : kForms)
            for (const Other o : kOthers) {
                Row r{f, o};
                r.digits = QStringLiteral("1907654%1").arg(n, 5, 10, QLatin1Char('0'));
                r.number = written(f, r.digits);
                r.otherNumber = written(f == Form::TwoNineOne ? Form::Plain : Form::TwoNineOne, r.digits);
                r.current = QString::number(5000 + 2 * n);
                r.older = QString::number(5001 + 2 * n);
                r.transmittal = QStringLiteral("T%1").arg(n);
                file(false, r.current);
                file(true, r.older);
                if (staysThisYear && o == Other::Disagrees) {
                    const QDate jan1(conn().serverToday().year(), 1, 1);
                    r.elmoStay = QString::number(7000 + n);
                    r.elmerStay = QString::number(8000 + n);
                    file(r.elmoStay, QDateTime(jan1.addDays(1), QTime(8, 0)), QDateTime(jan1.addDays(7), QTime(10, 0)), false);
                    file(r.elmerStay, QDateTime(jan1.addDays(9), QTime(8, 0)), QDateTime(jan1.addDays(23), QTime(10, 0)), false, QStringLiteral("H2"));
                }
                rows.push_back(r);
                ++n;
            }
        const QString memberRow = QStringLiteral("INSERT INTO Medicare..tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
                                                 "Street, BirthDate, EmployerNum, MemberSex) VALUES (?, '1', ?, ?, ?, ?, ?, 'E1', 'M')");
        for (const Row &r : rows) {
            c.execute(memberRow, {r.number, "TORRES", "ELMO", "SALAS", "44 RIZAL AVE.", QDateTime(QDate(1973, 4, 28), QTime(0, 0))});
            if (r.other == Other::Agrees)
                c.execute(memberRow, {r.otherNumber, "TORRES", "ELMO", "SALAS", "44 RIZAL AVE.", QDateTime(QDate(1973, 4, 28), QTime(0, 0))});
            else if (r.other == Other::Disagrees)
                c.execute(memberRow, {r.otherNumber, "TORRES", "ELMER", "SALAZAR", "12 QUEZON ST.", QDateTime(QDate(1972, 3, 27), QTime(0, 0))});
            else
                c.execute("INSERT INTO Medicare..tbMedMember (MemberNumber) VALUES (?)", {r.otherNumber});
            for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbPHICOtherHospital"}) {
                c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberNumber = ? WHERE IDNum IN (?, ?, ?)").arg(QLatin1String(table)),
                          {r.number, r.current, r.older, r.elmoStay});
                c.execute(QStringLiteral("UPDATE Medicare..%1 SET MemberNumber = ? WHERE IDNum = ?").arg(QLatin1String(table)), {r.otherNumber, r.elmerStay});
            }
            c.execute("UPDATE Medicare..tbMedPatient SET TransmittalNum = ? WHERE IDNum IN (?, ?)", {r.transmittal, r.current, r.older});
        }
        c.execute("UPDATE Medicare..tbSchemaVersion SET Version = 11");
        db::schema::ensure(c);
        return rows;
    }

    // The member number each table holds for the claim, in the order claim form 2, claim form 1,
    // the relationship, the confinement in another hospital.
    QStringList held(const QString &id)
    {
        QStringList out;
        for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbPHICOtherHospital"})
            out << conn().scalar(QStringLiteral("SELECT MemberNumber FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}).toString();
        return out;
    }
    // The member master's rows under the row's digits, and under its number as stored, whole.
    QStringList records(const Row &r)
    {
        QStringList out;
        const db::Recordset rs = conn().open(QStringLiteral("SELECT MemberNumber, LastName, FirstName, MiddleName, Street, BirthDate, EmployerNum "
                                                            "FROM Medicare..tbMedMember WHERE %1 LIKE ? OR MemberNumber = ? ORDER BY MemberNumber")
                                                 .arg(QLatin1String(suite::kMemberNumberDigits)),
                                             {r.digits + '%', r.number});
        for (const QVariantList &row : rs.rows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << db::valueText(v);
            out << cells.join('|');
        }
        return out;
    }

    OnScreen show(Screen s, const QString &id)
    {
        // The legacy screen's claims of 2011 belong to its era when the forms start in 2012.
        const QDateTime forms(QDate(s == Screen::Legacy ? 2012 : 2010, 1, 1), QTime(0, 0));
        conn().execute("UPDATE Medicare..tbMedHospital SET FormsImplementationDate = ?", {forms});
        shared::hospital().FormsImplementationDate = forms;
        suite::resetLibraries();
        OnScreen o;
        if (s == Screen::Current) {
            auto w = std::make_unique<frmEntryACR>();
            w->SkipCloseQuestion = true;
            w->stMed->setCurrentIndex(claims::entry::EntryPage::Member);
            o.number = w->txtMemNumber;
            o.firstName = w->txtMember[MemberInfo::FirstName];
            o.save = w->cmdSave;
            w->setIdNum(id);
            o.window = std::move(w);
        } else {
            std::unique_ptr<claims::entry::EntryWindow> w;
            if (s == Screen::CaseRate)
                w = std::make_unique<frmEntry>();
            else if (s == Screen::Legacy)
                w = std::make_unique<frmOldEntry>();
            else
                w = std::make_unique<frmDirect>();
            w->CloseWithoutAsking = true;
            w->stMed->setCurrentIndex(claims::entry::EntryPage::Member);
            o.number = w->memberSections->txtMemNumber;
            o.firstName = w->memberSections->txtMember[MemberInfo::FirstName];
            o.save = w->cmdSave;
            w->setIdNum(id);
            o.window = std::move(w);
        }
        o.window->show();
        QApplication::setActiveWindow(o.window.get());
        return o;
    }
    OnScreen showForm1(const QString &id)
    {
        suite::resetLibraries();
        shared::session().Form1HospNum = QStringLiteral("H1");
        shared::session().Form1IdNum = id;
        auto w = std::make_unique<frmForm1Entry>(nullptr, &conn());
        w->show();
        QApplication::setActiveWindow(w.get());
        OnScreen o;
        o.number = w->txtMemNumber;
        o.firstName = w->txtMember[claims::entry::Form1Member::FirstName];
        o.save = w->cmdCheckMDR;
        o.window = std::move(w);
        return o;
    }
    // The member's number the posted list shows on the claim's row.
    QString listed(const QString &id)
    {
        const db::Recordset rs = conn().call("Medicare..Medic_PatientPostedListIPByID", {id, 1, 0, 1, 0});
        for (int r = 0; r < rs.RecordCount(); ++r)
            if (db::valueText(rs.valueAt(r, QStringLiteral("Admission #"))).trimmed() == id)
                return db::valueText(rs.valueAt(r, QStringLiteral("Member Number")));
        return QStringLiteral("(not listed)");
    }
    // The member's number and first name the electronic claim file carries for the claim.
    QString inClaimFile(const Row &r, const QString &id)
    {
        const db::Recordset rs = conn().call("Medicare..MedicRep_PatientXML", {r.transmittal});
        for (int i = 0; i < rs.RecordCount(); ++i)
            if (db::valueText(rs.valueAt(i, QStringLiteral("ClaimNumber"))).trimmed() == id)
                return db::valueText(rs.valueAt(i, QStringLiteral("MemberNumber"))) + '|' +
                       db::valueText(rs.valueAt(i, QStringLiteral("MemberFirstName")));
        return QStringLiteral("(not in the file)");
    }
    // The claims the member's previous confinements list.
    QStringList availments(const QString &member)
    {
        QStringList out;
        const db::Recordset rs = conn().call("Medicare..Medic_GetMemberAvailments", {member});
        for (int i = 0; i < rs.RecordCount(); ++i)
            out << db::valueText(rs.valueAt(i, QStringLiteral("AdmNo"))).trimmed();
        return out;
    }
    // Claim form 2 of screen `s` on claim `id`, showing `from`: the member's number typed over with
    // `number` (the list's form, trimmed), Tab, and Save, as the members-to-reconcile list advises.
    void retype(Screen s, const QString &id, const QString &from, const QString &number, const QString &to)
    {
        SCOPED_TRACE(screenName(s));
        ui::ScriptedPrompt prompt;
        OnScreen o = show(s, id);
        EXPECT_EQ(o.firstName->text(), from);
        o.number->setFocus();
        o.number->selectAll();
        QTest::keyClicks(o.number, number.trimmed());
        QTest::keyClick(o.number, Qt::Key_Tab);
        EXPECT_EQ(o.firstName->text(), to);
        o.save->click();
        EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join('|').toStdString();
    }
    // Every reader of the claim's member shows `first` under `number`.
    void expectEveryReaderShows(const Row &r, const QString &id, const QString &number, const QString &first)
    {
        EXPECT_EQ(held(id), QStringList(4, number));
        EXPECT_EQ(listed(id), number);
        EXPECT_EQ(inClaimFile(r, id), number + '|' + first);
        suite::ClaimLibrary claim(&conn());
        ASSERT_TRUE(claim.Open(id));
        EXPECT_EQ(claim.Member.FirstName, first);
    }
};

// Every screen shows the member each claim was filed with, and saved unedited keeps every row.
TEST_P(KeptApartMembersTest, EveryScreenShowsTheClaimsOwnMemberUnderEveryStoredFormAndAnUneditedSaveKeepsIt)
{
    const std::vector<Row> rows = storeAsEarlierVersionAndUpgrade();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what());
        // The database's key of a number, on this backend, is the program's: of the form as stored
        // before the upgrade and of the member's number kept after it.
        EXPECT_EQ(conn().scalar("SELECT NumberDigits(?)", {r.number}).toString(), shared::numberDigits(r.number));
        EXPECT_EQ(conn().scalar("SELECT NumberDigits(MemberNumber) FROM Medicare..tbMedMember WHERE MemberNumber = ?", {r.numberAfter()}).toString(),
                  shared::numberDigits(r.numberAfter()));
        if (otherScript(r.form))
            EXPECT_EQ(shared::numberDigits(r.number), r.digits);
        const QStringList records = this->records(r);
        for (const QString &id : {r.current, r.older})
            expectEveryReaderShows(r, id, r.numberAfter(), QStringLiteral("ELMO"));
        const std::pair<Screen, QString> screens[] = {
            {Screen::Current, r.current}, {Screen::CaseRate, r.older}, {Screen::Legacy, r.older}, {Screen::Direct, r.older}};
        for (const auto &[s, id] : screens) {
            SCOPED_TRACE(screenName(s));
            ui::ScriptedPrompt prompt;
            OnScreen o = show(s, id);
            EXPECT_EQ(o.firstName->text(), "ELMO");
            o.save->click();
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join('|').toStdString();
            EXPECT_EQ(held(id), QStringList(4, r.numberAfter()));
            EXPECT_EQ(this->records(r), records);
        }
        for (const QString &id : {r.current, r.older}) {
            SCOPED_TRACE("claim form 1 of " + id.toStdString());
            ui::ScriptedPrompt prompt;
            OnScreen o = showForm1(id);
            EXPECT_EQ(o.firstName->text(), "ELMO");
            o.save->click();
            EXPECT_FALSE(o.window->isVisible()) << prompt.texts().join('|').toStdString();
            expectEveryReaderShows(r, id, r.numberAfter(), QStringLiteral("ELMO"));
            EXPECT_EQ(this->records(r), records);
        }
    }
}

// Where two records are left under one number's digits, the list beside Delete Member names them
// on a start that did not upgrade; claim form 2 of each screen moves a whole claim to the other
// member (claim form 1, the relationship and the confinement in another hospital with it), Delete
// Member refuses the member while a row holds his number, naming the claim and the table, and
// deletes him once none does.
TEST_P(KeptApartMembersTest, TheListNamesEveryPairAndClaimForm2MovesWholeClaimsUntilTheMemberCanBeDeleted)
{
    std::vector<Row> rows = storeAsEarlierVersionAndUpgrade();
    std::erase_if(rows, [](const Row &r) { return !r.pair(); });
    ASSERT_EQ(rows.size(), 21u);

    // The window beside Delete Member, on a start that did not upgrade.
    shared::session().UserValidated = true;
    admin::frmDeleteMember deletion(conn());
    deletion.setDeleteType(true);
    EXPECT_FALSE(deletion.cmdReconcile->isHidden());
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto *list = qobject_cast<admin::frmMembersToReconcile *>(QApplication::activeModalWidget());
        if (!list)
            return;
        for (int row = 0; row < list->flexPairs->rowCount(); ++row)
            if (list->flexPairs->item(row, 0))
                shown << list->flexPairs->item(row, 0)->text() + '|' + list->flexPairs->item(row, 1)->text() + '|' +
                             list->flexPairs->item(row, 2)->text();
        EXPECT_TRUE(list->lblAdvice->text().contains("claim form 2")) << list->lblAdvice->text().toStdString();
        list->cmdClose->click();
    });
    deletion.cmdReconcile->click();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what());
        const QString elmo = QStringLiteral("\"%1\"|TORRES, ELMO SALAS|%2, %3").arg(r.numberAfter(), r.current, r.older);
        const QString elmer = QStringLiteral("\"%1\"|TORRES, ELMER SALAZAR|no claim").arg(r.otherNumber);
        EXPECT_TRUE(shown.contains(elmo)) << shown.join('\n').toStdString();
        EXPECT_TRUE(shown.contains(elmer)) << shown.join('\n').toStdString();
    }

    const Screen older[] = {Screen::CaseRate, Screen::Legacy, Screen::Direct};
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what());
        const QString elmo = r.numberAfter();
        const QString elmer = suite::memberNumberAsKept(conn(), r.otherNumber);
        ASSERT_EQ(elmer, r.otherNumber);
        const QStringList elmerRecord = records(r).filter(QStringLiteral("|ELMER|"));
        const auto moveOnClaimForm2 = [&](Screen s, const QString &id) {
            retype(s, id, QStringLiteral("ELMO"), r.otherNumber, QStringLiteral("ELMER"));
            expectEveryReaderShows(r, id, elmer, QStringLiteral("ELMER"));
        };
        moveOnClaimForm2(Screen::Current, r.current);
        // Each member's previous confinements are his own claims'.
        EXPECT_EQ(availments(elmo), QStringList{r.older});
        EXPECT_EQ(availments(elmer), QStringList{r.current});

        // ELMO's older claim still holds his number in every table: Delete Member says which.
        {
            ui::ScriptedPrompt prompt;
            EXPECT_FALSE(deletion.logic().remove(elmo));
            const QString told = prompt.texts().value(0);
            EXPECT_TRUE(told.startsWith("This PhilHealth member is named on claims and cannot be deleted.")) << told.toStdString();
            for (const char *table : {"tbMedPatient", "tbMedForm1", "tbMedRelationship", "tbPHICOtherHospital"})
                EXPECT_TRUE(told.contains(QStringLiteral("Medicare..%1").arg(QLatin1String(table)))) << told.toStdString();
            EXPECT_TRUE(told.contains("Claim " + r.older + ':')) << told.toStdString();
            EXPECT_FALSE(told.contains("Claim " + r.current + ':')) << told.toStdString();
        }
        moveOnClaimForm2(older[n++ % 3], r.older);

        // No row holds ELMO's number: he goes, ELMER stays whole with both claims, and the pair
        // leaves the list.
        ui::ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_TRUE(deletion.logic().remove(elmo)) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(records(r), elmerRecord);
        prompt.clear();
        EXPECT_FALSE(deletion.logic().remove(elmer));
        EXPECT_TRUE(prompt.texts().value(0).contains("Claim " + r.current + ':')) << prompt.texts().join('|').toStdString();
        for (const suite::MemberKeptApart &p : suite::membersKeptApart(conn()))
            EXPECT_NE(suite::memberNumberDigits(p.keptUnder), r.digits);
    }
}

// Every count and list by member gives each member of a pair his own claims, whatever form his
// number was stored in (outer blanks, tabs, no-break spaces, an ideographic space, en dashes, the
// digits of another script): the days consumed the computation window shows (which the 45-day
// question reads) and the look-up it calls, the member account's total and list, claim form 1's
// member grid, the other dependents' confinements, the members to reconcile, Delete Member's
// search by the first digits, and its check as the clerk deletes the row he picked in the list
// (the member listed, as stored, never the other one whose number reads alike).
TEST_P(KeptApartMembersTest, EveryCountAndListByMemberGivesEachMemberOfAPairHisOwnClaims)
{
    std::vector<Row> rows = storeAsEarlierVersionAndUpgrade(true);
    std::erase_if(rows, [](const Row &r) { return !r.pair(); });
    ASSERT_EQ(rows.size(), 21u);
    const QVector<suite::MemberKeptApart> pairs = suite::membersKeptApart(conn());
    shared::session().UserValidated = true;
    admin::frmDeleteMember deletion(conn());
    deletion.setDeleteType(true);
    deletion.show();
    const auto claimsOf = [&](const char *procedure, const QString &member) {
        QStringList out;
        const db::Recordset rs = conn().call(QLatin1String(procedure), {member});
        for (int i = 0; i < rs.RecordCount(); ++i)
            out << db::valueText(rs.valueAt(i, 0)).trimmed();
        out.sort();
        return out;
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what());
        const QString elmo = r.numberAfter(), elmer = r.otherNumber;
        ASSERT_EQ(elmo, r.number);
        QStringList elmoClaims{r.current, r.older, r.elmoStay};
        elmoClaims.sort();

        // The computation window's days consumed: each member's own stays of this year.
        for (const auto &[id, days] : {std::pair{r.elmoStay, 6}, std::pair{r.elmerStay, 14}}) {
            SCOPED_TRACE("days consumed of " + id.toStdString());
            EXPECT_EQ(shared::GetConsumedDays(QStringLiteral("H1"), true, id), QString::number(days));
            claims::computation::ComputationLogic logic(claims::computation::PatientKind::InPatient, conn(), QStringLiteral("E1"),
                                                        claims::computation::computationSiteRules(shared::hospital()));
            ui::ScriptedPrompt prompt;
            logic.open(id);
            EXPECT_EQ(logic.consumedDays(), days);
        }
        // The member account window's total and list, claim form 1's member grid.
        EXPECT_EQ(shared::GetMemberConfinementCount(elmo, QString()), 6);
        EXPECT_EQ(shared::GetMemberConfinementCount(elmer, QString()), 14);
        EXPECT_EQ(claimsOf("Medicare..Medic_GetMemberAccount", elmo), elmoClaims);
        EXPECT_EQ(claimsOf("Medicare..Medic_GetMemberAccount", elmer), QStringList{r.elmerStay});
        // The other dependents' stays: ELMER's patient (H2) is no dependent of ELMO.
        {
            const db::Recordset others = conn().call("Medicare..Medic_GetOtherBenefitsList", {elmo, QStringLiteral("H9"), 0});
            QStringList ids;
            for (int i = 0; i < others.RecordCount(); ++i)
                ids << db::valueText(others.valueAt(i, QStringLiteral("IDNum"))).trimmed();
            EXPECT_EQ(ids, QStringList{r.elmoStay});
            EXPECT_EQ(conn().call("Medicare..Medic_GetOtherBenefitsList", {elmer, QStringLiteral("H1"), 0}).RecordCount(), 1);
        }
        // The members to reconcile name the pair (the one not in the 2-9-1 form first), each with
        // his claims.
        bool listed = false;
        for (const suite::MemberKeptApart &p : pairs) {
            const bool elmoFirst = p.keptUnder == elmo && p.storedAs == elmer;
            if (!elmoFirst && !(p.keptUnder == elmer && p.storedAs == elmo))
                continue;
            listed = true;
            EXPECT_EQ(elmoFirst ? p.keptClaims : p.storedClaims, elmoClaims);
            EXPECT_EQ(elmoFirst ? p.storedClaims : p.keptClaims, QStringList{r.elmerStay});
        }
        EXPECT_TRUE(listed);

        // Delete Member: the first digits typed list both; each row picked and deleted is refused
        // naming that member's claims alone.
        deletion.txtSearch->clear();
        QTest::keyClicks(deletion.txtSearch, r.digits.left(8));
        QStringList shown;
        for (int i = 0; i < deletion.flexMSHList->rowCount(); ++i)
            shown << deletion.flexMSHList->item(i, 0)->text();
        EXPECT_TRUE(shown.contains(elmo) && shown.contains(elmer)) << shown.join('|').toStdString();
        for (const auto &[member, own, other] : {std::tuple{elmo, elmoClaims, QStringList{r.elmerStay}}, std::tuple{elmer, QStringList{r.elmerStay}, elmoClaims}}) {
            SCOPED_TRACE("Delete Member of " + member.toStdString());
            deletion.flexMSHList->setCurrentCell(std::max<int>(0, shown.indexOf(member)), 0);
            ui::ScriptedPrompt prompt;
            prompt.answer(ui::Prompt::Answer::Yes);
            deletion.cmdDelete->click();
            const QString told = prompt.texts().join('|');
            EXPECT_TRUE(told.startsWith("This PhilHealth member is named on claims and cannot be deleted.")) << told.toStdString();
            for (const QString &id : own)
                EXPECT_TRUE(told.contains("Claim " + id + ':')) << told.toStdString();
            for (const QString &id : other)
                EXPECT_FALSE(told.contains("Claim " + id + ':')) << told.toStdString();
        }
    }
}

// A member an earlier version stored in the digits of another script (fullwidth digits and dashes,
// "１９－０７６５４０００２４－…", or 2-9-1 in Arabic-Indic, Devanagari, Thai or Adlam digits)
// is found by the claims that name him and by Delete Member's list under his first digits: Delete
// Member refuses him naming each claim while one does, and his row stays; once claim form 2 moved
// both claims to the other member, Delete Member deletes him, and asked again says that no member
// is kept under the number, never that it deleted one.
TEST_P(KeptApartMembersTest, AMemberStoredInTheDigitsOfAnotherScriptIsDeletedOnlyOnceNoClaimNamesHim)
{
    std::vector<Row> rows = storeAsEarlierVersionAndUpgrade();
    std::erase_if(rows, [](const Row &r) { return !otherScript(r.form) || r.form == Form::FullwidthDigits291 || r.other != Other::Disagrees; });
    ASSERT_EQ(rows.size(), 6u);

    shared::session().UserValidated = true;
    admin::frmDeleteMember deletion(conn());
    deletion.setDeleteType(true);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what());
        ASSERT_EQ(r.numberAfter(), r.number) << "kept apart as stored";
        const QStringList before = records(r);
        ASSERT_EQ(before.filter(QStringLiteral("|ELMO|")).size(), 1);
        // Delete Member's list finds him by the first digits typed, as it finds the other forms.
        {
            QStringList listed;
            const db::Recordset found = deletion.logic().search(r.digits.left(8));
            for (int i = 0; i < found.RecordCount(); ++i)
                listed << db::valueText(found.valueAt(i, 0));
            EXPECT_TRUE(listed.contains(r.number) && listed.contains(r.otherNumber)) << listed.join('|').toStdString();
        }
        {
            ui::ScriptedPrompt prompt;
            prompt.answer(ui::Prompt::Answer::Yes);
            EXPECT_FALSE(deletion.logic().remove(r.number));
            const QString told = prompt.texts().value(0);
            EXPECT_TRUE(told.startsWith("This PhilHealth member is named on claims and cannot be deleted.")) << told.toStdString();
            for (const QString &id : {r.current, r.older})
                EXPECT_TRUE(told.contains("Claim " + id + ':')) << told.toStdString();
            EXPECT_EQ(records(r), before);
        }
        retype(Screen::Current, r.current, QStringLiteral("ELMO"), r.otherNumber, QStringLiteral("ELMER"));
        retype(Screen::CaseRate, r.older, QStringLiteral("ELMO"), r.otherNumber, QStringLiteral("ELMER"));
        for (const QString &id : {r.current, r.older})
            expectEveryReaderShows(r, id, r.otherNumber, QStringLiteral("ELMER"));

        ui::ScriptedPrompt prompt;
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_TRUE(deletion.logic().remove(r.number)) << prompt.texts().join('|').toStdString();
        EXPECT_EQ(records(r), before.filter(QStringLiteral("|ELMER|")));
        prompt.clear();
        prompt.answer(ui::Prompt::Answer::Yes);
        EXPECT_FALSE(deletion.logic().remove(r.number));
        EXPECT_EQ(prompt.texts().value(prompt.texts().size() - 1),
                  QStringLiteral("No PhilHealth member is kept under the number \"%1\": nothing was deleted.").arg(r.number))
            << prompt.texts().join('|').toStdString();
    }
}

INSTANTIATE_DB_TEST(KeptApartMembersTest);

} // namespace
