// The drivers of the member facts a claim is filed under: the member's number, the patient's
// relationship to him, the employer and the membership type. The claim's row leads once claim
// form 2 stored it; claim form 1's window changes them as claim form 2's does (its save writes the
// claim's row, and claim form 1's own rows follow), and the computation window changes the
// membership type. Every reader then shows the claim's: claim form 2's screen and print, claim
// form 1's window and print, the computation window and the claim file; the member's record is his
// current one, which no reader of the claim reads.
#include "ClaimFactDrivers.h"

#include "platform/suite/MemberNumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

using namespace claim_facts_test;

enum class Fact { Number, Relationship, Employer, Type };

const char *const kRelationships[] = {"", "S", "C", "P"}; // the options Self (the member), Spouse, Child, Parent

// The leading home: the claim's row where claim form 2 stored it with a member, else claim form 1's.
QString stored(Fixture &f, const Road &k, Fact fact)
{
    const QString claim = claimOf(k);
    const bool filed = !text(f, "SELECT COALESCE(TRIM(MemberNumber), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim).isEmpty();
    switch (fact) {
    case Fact::Number:
        return filed ? text(f, "SELECT MemberNumber FROM Medicare..tbMedPatient WHERE IDNum = ?", claim)
                     : text(f, "SELECT MemberNumber FROM Medicare..tbMedForm1 WHERE IDNum = ?", claim);
    case Fact::Relationship:
        return (filed ? text(f, "SELECT COALESCE(Relationship, '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim)
                      : text(f, "SELECT COALESCE(Relationship, '') FROM Medicare..tbMedRelationship WHERE IDNum = ?", claim))
            .trimmed();
    case Fact::Employer:
        // A claim that names no employer is filed with the member's own.
        return (filed ? text(f, "SELECT COALESCE(NULLIF(TRIM(p.EmployerNum), ''), m.EmployerNum, '') FROM Medicare..tbMedPatient p "
                                "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = p.MemberNumber WHERE p.IDNum = ?",
                             claim)
                      : text(f, "SELECT COALESCE(NULLIF(TRIM(f.employernum), ''), m.EmployerNum, '') FROM Medicare..tbMedForm1 f "
                                "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber WHERE f.IDNum = ?",
                             claim))
            .trimmed();
    case Fact::Type:
        return text(f, "SELECT COALESCE(TRIM(MemberType), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim);
    }
    return {};
}

// Another member of the master than the claim's (one whose record is whole, under the 2-9-1 form).
QString anotherMember(Fixture &f, const QString &current)
{
    for (const QVariantList &r : f.conn().open("SELECT MemberNumber FROM Medicare..tbMedMember WHERE COALESCE(LastName, '') <> '' ORDER BY MemberNumber").rows()) {
        const QString number = db::valueText(r[0]);
        if (number == suite::memberNumberAsStored(number) && suite::memberNumberDigits(number) != suite::memberNumberDigits(current))
            return number;
    }
    return {};
}
QString anotherEmployer(Fixture &f, const QString &current)
{
    for (const QVariantList &r : f.conn().open("SELECT EmployerNum FROM Medicare..tbMedEmployer WHERE COALESCE(EmployerName, '') <> '' ORDER BY EmployerNum").rows())
        if (db::valueText(r[0]).trimmed() != current.trimmed())
            return db::valueText(r[0]).trimmed();
    return {};
}
// A list's next entry by the keyboard (Down, or Home at its end): its 1-based position.
int nextType(QComboBox *types)
{
    types->setFocus();
    if (types->currentIndex() + 1 < types->count())
        QTest::keyClick(types, Qt::Key_Down);
    else
        QTest::keyClick(types, Qt::Key_Home);
    return types->currentIndex() + 1;
}
QString typeCode(int position) { return position > 0 ? QString::number(position) : QString(); }
QString typeOf(QComboBox *types) { return types ? typeCode(types->currentIndex() + 1) : QString(); }

// Claim form 1's window: the fact changed as the clerk changes it, saved (the window closes).
Outcome onClaimForm1(Fixture &f, const Road &k, Fact fact)
{
    const QString claim = claimOf(k);
    ClaimForm1 w(claim);
    frmForm1Entry *form = w.form;
    EXPECT_TRUE(form && form->isVisible());
    if (!form)
        return {stored(f, k, fact), {}};
    // A claim form 1 not taken yet: the clerk takes it with the claim's member first.
    if (form->txtMemNumber->text().trimmed().isEmpty()) {
        stale_save::typeOver(form->txtMemNumber, stored(f, k, Fact::Number));
        QTest::keyClick(form->txtMemNumber, Qt::Key_Return);
    }
    QString value;
    switch (fact) {
    case Fact::Number:
        value = anotherMember(f, form->txtMemNumber->text());
        stale_save::typeOver(form->txtMemNumber, value);
        QTest::keyClick(form->txtMemNumber, Qt::Key_Return); // the window finds and fills the member
        EXPECT_EQ(form->txtMemNumber->text(), value);
        break;
    case Fact::Relationship: {
        int shown = -1;
        for (int i = 0; i < 4; ++i)
            if (form->optRelative[i]->isChecked())
                shown = i;
        const int other = (shown + 1) % 4;
        click(form->optRelative[other]);
        value = QString::fromLatin1(kRelationships[other]);
        break;
    }
    case Fact::Employer:
        value = anotherEmployer(f, form->txtEmplrNumber->text());
        stale_save::typeOver(form->txtEmplrNumber, value);
        QTest::keyClick(form->txtEmplrNumber, Qt::Key_Return);
        break;
    case Fact::Type:
        value = typeCode(nextType(form->cmbType));
        break;
    }
    // Every answer the save needs, as the clerk gives it where the form has none yet.
    bool related = false;
    for (QRadioButton *o : form->optRelative)
        related = related || o->isChecked();
    if (!related)
        click(form->optRelative[0]);
    QTest::mouseClick(form->cmdCheckMDR, Qt::LeftButton);
    EXPECT_FALSE(frmForm1Entry::openInstance() && frmForm1Entry::openInstance()->isVisible()) << "saved, the window closes: " << f.said().toStdString();
    return {value, {}};
}

// Claim form 2: the fact changed on its member tab or patient frame, saved.
Outcome onClaimForm2(Fixture &f, const Road &k, Fact fact)
{
    const QString claim = claimOf(k);
    const Entry e = k.entry(claim);
    QString value;
    switch (fact) {
    case Fact::Number: {
        auto *box = e.window->findChild<QLineEdit *>(QStringLiteral("txtMemNumber"));
        value = anotherMember(f, box->text());
        stale_save::typeOver(box, value);
        QTest::keyClick(box, Qt::Key_Tab); // leaving the box fills the member
        break;
    }
    case Fact::Relationship: {
        const std::vector<QRadioButton *> relations = options(*e.window, QStringLiteral("optRel"), 4);
        const int other = (checked(relations) + 1) % 4;
        click(relations[size_t(other)]);
        value = QString::fromLatin1(kRelationships[other]);
        break;
    }
    case Fact::Employer: {
        auto *box = e.window->findChild<QLineEdit *>(QStringLiteral("txtEmplrNumber"));
        value = anotherEmployer(f, box->text());
        stale_save::typeOver(box, value);
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    }
    case Fact::Type:
        value = typeCode(nextType(e.window->findChild<QComboBox *>(QStringLiteral("cmbType"))));
        break;
    }
    f.saveEntry(e, claim);
    return {value, {}};
}

// The computation window's membership type, saved.
Outcome inComputation(Fixture &f, const Road &k, Filed)
{
    auto w = f.computation(k);
    const QString value = typeCode(nextType(w->cmbType));
    f.saveComputation(*w);
    return {value, {}};
}

// The member number claim form 1's print shows (the first PIN it prints is the member's).
std::optional<QString> printedPin(const QStringList &texts)
{
    static const QRegularExpression pin(QStringLiteral("^\\d{2}-\\d{9}-\\d$"));
    for (const QString &t : texts)
        if (pin.match(t).hasMatch())
            return t;
    return QString();
}
// The type a printed name is, by its position in the list of membership types.
QString typeNamed(Fixture &f, const QString &name)
{
    int position = 0;
    for (const QVariantList &r : f.conn().open("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode").rows()) {
        ++position;
        if (db::valueText(r[0]).trimmed() == name.trimmed())
            return typeCode(position);
    }
    return {};
}

claim_values_test::Driver driver(Fact fact)
{
    claim_values_test::Driver d = overEveryRoad([fact](Fixture &f, const Road &k) { return stored(f, k, fact); });
    // Claim form 1's window opens on an admission or a visit: a direct filer files his own.
    d.applies = [](const Road &k, Filed, Writer w) {
        return (w != Writer::Computation || k.computation.has_value()) && (w != Writer::ClaimForm1 || !directFiler(k));
    };
    d.change[Writer::ClaimForm1] = [fact](Fixture &f, const Road &k, Filed) { return onClaimForm1(f, k, fact); };
    d.change[Writer::ClaimForm2] = [fact](Fixture &f, const Road &k, Filed) { return onClaimForm2(f, k, fact); };
    if (fact == Fact::Type)
        d.change[Writer::Computation] = inComputation;
    // Claim form 1's rows follow the claim's once claim form 2 stored it with a member.
    const auto follows = [](const char *sql) {
        return claim_values_test::Driver::Follows{[sql](Fixture &f, const Road &k) -> std::optional<QString> {
            const QString claim = claimOf(k);
            if (text(f, "SELECT COALESCE(TRIM(MemberNumber), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claim).isEmpty())
                return std::nullopt;
            const db::Recordset rs = f.conn().open(QString::fromLatin1(sql), {claim});
            if (rs.isEmpty())
                return std::nullopt;
            return rs.text(QStringLiteral("Held")).trimmed();
        }};
    };
    // Claim form 1's rows as an earlier version could leave them apart from the claim's (where claim
    // form 2 stored the claim with a member).
    const auto apart = [](const char *sql) {
        return [sql](Fixture &f, const Road &k) {
            if (!text(f, "SELECT COALESCE(TRIM(MemberNumber), '') FROM Medicare..tbMedPatient WHERE IDNum = ?", claimOf(k)).isEmpty())
                f.conn().execute(QString::fromLatin1(sql), {claimOf(k)});
        };
    };
    switch (fact) {
    case Fact::Number:
        d.follower[QStringLiteral("Medicare..tbMedForm1")] = follows("SELECT MemberNumber AS Held FROM Medicare..tbMedForm1 WHERE IDNum = ?");
        d.follower[QStringLiteral("Medicare..tbMedRelationship")] = follows("SELECT MemberNumber AS Held FROM Medicare..tbMedRelationship WHERE IDNum = ?");
        d.apart[QStringLiteral("Medicare..tbMedForm1")] = apart("UPDATE Medicare..tbMedForm1 SET MemberNumber = '19-000000000-0' WHERE IDNum = ?");
        d.apart[QStringLiteral("Medicare..tbMedRelationship")] = apart("UPDATE Medicare..tbMedRelationship SET MemberNumber = '19-000000000-0' WHERE IDNum = ?");
        break;
    case Fact::Relationship:
        d.follower[QStringLiteral("Medicare..tbMedRelationship")] = follows("SELECT COALESCE(Relationship, '') AS Held FROM Medicare..tbMedRelationship WHERE IDNum = ?");
        d.apart[QStringLiteral("Medicare..tbMedRelationship")] =
            apart("UPDATE Medicare..tbMedRelationship SET Relationship = CASE WHEN COALESCE(TRIM(Relationship), '') = 'P' THEN 'C' ELSE 'P' END WHERE IDNum = ?");
        break;
    case Fact::Employer:
        // (a claim that names no employer is filed with the member's own, as the leading home reads)
        d.follower[QStringLiteral("Medicare..tbMedForm1")] =
            follows("SELECT COALESCE(NULLIF(TRIM(f.employernum), ''), m.EmployerNum, '') AS Held FROM Medicare..tbMedForm1 f "
                    "LEFT JOIN Medicare..tbMedMember m ON m.MemberNumber = f.MemberNumber WHERE f.IDNum = ?");
        d.apart[QStringLiteral("Medicare..tbMedForm1")] = apart("UPDATE Medicare..tbMedForm1 SET employernum = 'EMP-APART' WHERE IDNum = ?");
        break;
    case Fact::Type:
        break;
    }
    d.read[Reader::ClaimForm2Screen] = [fact](Fixture &, const Road &k) -> std::optional<QString> {
        const Entry e = k.entry(claimOf(k));
        switch (fact) {
        case Fact::Number:
            return e.window->findChild<QLineEdit *>(QStringLiteral("txtMemNumber"))->text();
        case Fact::Relationship: {
            const int shown = checked(options(*e.window, QStringLiteral("optRel"), 4));
            return shown < 0 ? QString() : QString::fromLatin1(kRelationships[shown]);
        }
        case Fact::Employer:
            return e.window->findChild<QLineEdit *>(QStringLiteral("txtEmplrNumber"))->text().trimmed();
        case Fact::Type:
            return typeOf(e.window->findChild<QComboBox *>(QStringLiteral("cmbType")));
        }
        return std::nullopt;
    };
    // Claim form 1's window, where claim form 1 was taken (not yet: it opens to take it, empty).
    d.read[Reader::ClaimForm1Screen] = [fact](Fixture &f, const Road &k) -> std::optional<QString> {
        if (directFiler(k) || text(f, "SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE IDNum = ?", claimOf(k)) == QLatin1String("0"))
            return std::nullopt;
        ClaimForm1 w(claimOf(k));
        frmForm1Entry *form = w.form;
        switch (fact) {
        case Fact::Number:
            return form->txtMemNumber->text();
        case Fact::Relationship:
            // (where claim form 1 took the relationship: else the window offers another claim's)
            if (text(f, "SELECT COUNT(*) FROM Medicare..tbMedRelationship WHERE IDNum = ?", claimOf(k)) == QLatin1String("0"))
                return std::nullopt;
            for (int i = 0; i < 4; ++i)
                if (form->optRelative[i]->isChecked())
                    return QString::fromLatin1(kRelationships[i]);
            return QString();
        case Fact::Employer:
            return form->txtEmplrNumber->text().trimmed();
        case Fact::Type:
            return typeOf(form->cmbType);
        }
        return std::nullopt;
    };
    d.read[Reader::ClaimForm1Print] = [fact](Fixture &f, const Road &k) -> std::optional<QString> {
        const QStringList printed = claimForm1Printed(f, claimOf(k));
        EXPECT_FALSE(printed.isEmpty()) << "claim form 1 printed";
        if (fact == Fact::Number)
            return printedPin(printed);
        if (fact == Fact::Employer) {
            for (const QVariantList &r : f.conn().open("SELECT EmployerNum FROM Medicare..tbMedEmployer").rows())
                if (printed.contains(db::valueText(r[0]).trimmed()))
                    return db::valueText(r[0]).trimmed();
            return QString();
        }
        for (const QVariantList &r : f.conn().open("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode").rows())
            if (printed.contains(db::valueText(r[0]).trimmed()))
                return typeNamed(f, db::valueText(r[0]));
        return QString();
    };
    d.read[Reader::ClaimForm2Print] = [fact](Fixture &f, const Road &k) -> std::optional<QString> {
        if (fact == Fact::Number)
            return printedValue(f, claimOf(k), "MemberNumber");
        const std::optional<QString> name = printedValue(f, claimOf(k), "MembershipName");
        if (!name)
            return std::nullopt;
        return f.conn().scalar("SELECT CAST(code AS TEXT) FROM Medicare..tbmedtype WHERE Name = ?", {*name}).toString();
    };
    d.read[Reader::ComputationWindow] = [](Fixture &f, const Road &k) -> std::optional<QString> {
        if (!k.computation)
            return std::nullopt;
        auto w = f.computation(k);
        return typeOf(w->cmbType);
    };
    d.read[Reader::ClaimFile] = [fact](Fixture &f, const Road &k) -> std::optional<QString> {
        const QString claim = claimOf(k);
        switch (fact) {
        case Fact::Number:
            return claimFileValue(f, claim, "CF1", "pMemberPin");
        case Fact::Relationship: {
            const std::optional<QString> is = claimFileValue(f, claim, "CF1", "pPatientIs");
            return is && *is == QLatin1String("M") ? QString() : is;
        }
        case Fact::Employer:
            return claimFileValue(f, claim, "CF1", "pPEN");
        case Fact::Type:
            return claimFileValue(f, claim, "CF1", "pMemberShipType");
        }
        return std::nullopt;
    };
    return d;
}

const claim_values_test::Registered memberNumber{"memberNumber", [] { return driver(Fact::Number); }};
const claim_values_test::Registered relationship{"relationship", [] { return driver(Fact::Relationship); }};
const claim_values_test::Registered employer{"employer", [] { return driver(Fact::Employer); }};
const claim_values_test::Registered membershipType{"membershipType", [] { return driver(Fact::Type); }};

} // namespace
