/*
 * Loads, adds, updates and deletes the terms of a case-rate code, checking before an update or
 * deletion that the term is still as the clerk saw it. LoadTerms keeps the listed terms for remove
 * to compare with, and LoadTermInfo keeps one term for save, so the load comes before the change
 * it protects. Both checks reread the stored term through readTermInfo and put it into comparable
 * words through shownTerm. Adding a term compares nothing and relies on the numbering lock
 * instead.
 */
#include "admin/caserates/CaseRateTerms.h"

#include "admin/caserates/CaseRateTables.h"
#include "platform/db/Connection.h"
#include "platform/ui/RowsChanged.h"
#include "platform/ui/TypedInput.h"

namespace admin::caserates {

namespace {

// The place in this list plus one is the code stored in the Terms column, so a new condition can
// only go at the end; reordering would change the meaning of stored terms.
const QStringList &conditions()
{
    static const QStringList list{QStringLiteral("Above"), QStringLiteral("Below"), QStringLiteral("Only"), QStringLiteral("All")};
    return list;
}


} // namespace

int conditionCode(const QString &text)
{
    // indexOf gives -1 for a text not in the list, which becomes 0; "Only" is at index 2 and
    // becomes 3.
    const int i = int(conditions().indexOf(text));
    return i < 0 ? 0 : i + 1;
}

// The range is checked before indexing: 4 reads entry 3, "All", while 0 and other codes give an
// empty text.
QString conditionText(int code) { return code >= 1 && code <= 4 ? conditions()[code - 1] : QString(); }

db::Recordset CaseRateTerms::LoadTerms(const QString &code, const QString &caseType)
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_LoadCaseRateTerms"), {code, caseType});
    // The terms as the list shows them, for the check of a deletion.
    listed_.clear();
    // Kept trimmed because remove compares it with its own trimmed code. The case type is kept
    // too, since remove is not given one but needs it to reread the term.
    listedCode_ = code.trimmed();
    listedCaseType_ = caseType;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        TermInfo t;
        // The cells are read by position, so this loop depends on the procedure's column order:
        // number, age, condition, hours, status.
        t.number = rs.valueAt(r, 0).toInt();
        t.age = db::valueText(rs.valueAt(r, 1)).trimmed();
        // The list holds the condition as a word; it is turned into its code so that shownTerm can
        // treat listed and reread terms the same way.
        t.terms = conditionCode(db::valueText(rs.valueAt(r, 2)).trimmed());
        t.hours = db::valueText(rs.valueAt(r, 3)).trimmed();
        t.active = db::valueText(rs.valueAt(r, 4)).trimmed() == QLatin1String("Active");
        listed_.insert(t.number, t);
    }
    return rs;
}

std::optional<TermInfo> CaseRateTerms::LoadTermInfo(const QString &code, const QString &caseType, int number)
{
    // The reread function takes its arguments by value because it is kept in shown_ for a later
    // save, after this call has returned.
    shown_ = db::LoadedRows(QStringLiteral("Term %1 of %2").arg(number).arg(code.trimmed()), QStringLiteral("Medicare..tbmed_CaseRateTerms"),
                            [this, code, caseType, number](db::Connection &) { return shownTerm(code, readTermInfo(code, caseType, number)); });
    shownNumber_ = number;
    const std::optional<TermInfo> t = readTermInfo(code, caseType, number);
    // A term that was not found is noted as well, as an empty set of records.
    shown_.note(shownTerm(code, t));
    return t;
}

// Puts a term into the labelled values that the check compares and can name to the clerk. A field
// left out here could change at another workstation without being noticed.
db::ShownRows CaseRateTerms::shownTerm(const QString &code, const std::optional<TermInfo> &t)
{
    if (!t)
        return {};
    db::ShownRecord r{QStringLiteral("Term %1 of %2").arg(t->number).arg(code.trimmed()), {}};
    r.add(QStringLiteral("the condition"), conditionText(t->terms))
        .add(QStringLiteral("the age"), t->age)
        .add(QStringLiteral("the number of hours"), t->hours)
        .add(QStringLiteral("the status"), t->active ? QStringLiteral("Active") : QStringLiteral("Inactive"));
    return {r};
}

std::optional<TermInfo> CaseRateTerms::readTermInfo(const QString &code, const QString &caseType, int number)
{
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_LoadCaseRateTermInfo"), {code, caseType, number});
    if (rs.isEmpty())
        return std::nullopt;
    TermInfo t;
    // Zero is shown as an empty box: a stored age of 0 with 24 hours gives "" and "24".
    const int age = rs.toInt(QStringLiteral("Age")), hours = rs.toInt(QStringLiteral("hours"));
    t.age = age == 0 ? QString() : QString::number(age);
    t.hours = hours == 0 ? QString() : QString::number(hours);
    t.terms = rs.toInt(QStringLiteral("Terms"));
    t.active = rs.toInt(QStringLiteral("StatusTerms")) != 0;
    t.number = rs.toInt(QStringLiteral("No"));
    return t;
}

TermResult CaseRateTerms::save(const QString &code, const QString &conditionBox, const QString &ageBox, const QString &hoursBox, bool active,
                               int number)
{
    const QString missing = QStringLiteral("Please fill out necessary fields");
    const int terms = conditionCode(conditionBox);
    // "All" applies to every age, so whatever the age box holds is neither read nor refused, and
    // the age is stored as NULL.
    const bool all = conditionBox == QLatin1String("All");
    // The boxes are not trimmed here, so one holding just spaces passes this test and is left to
    // the readers below, which are told to refuse blanks.
    const bool filled = !hoursBox.isEmpty() && !conditionBox.isEmpty() && (!ageBox.isEmpty() || all);
    if (!filled || code.trimmed().isEmpty())
        return {false, missing};
    // Reached by a typed condition that is not in the list, such as "above" in small letters.
    if (terms == 0)
        return {false, QStringLiteral("Please pick the condition from the list: Above, Below, Only or All.")};
    std::optional<int> age;
    if (!all) {
        const ui::Typed<std::int64_t> read = ui::readAge(ageBox, QStringLiteral("Age"), ui::AgeIn::Years, ui::BlankIs::Refused);
        if (!read)
            return {false, read.refusal, false, QStringLiteral("txtAge")};
        age = int(*read);
    }
    // The upper limit is the largest 32-bit value, so the narrowing to int below loses nothing.
    const ui::Typed<std::int64_t> readHours = ui::readCount(hoursBox, QStringLiteral("Hours"), 0, 2147483647, ui::BlankIs::Refused);
    if (!readHours)
        return {false, readHours.refusal, false, QStringLiteral("txtHours")};
    const std::optional<int> hours = int(*readHours);
    // A QVariant made from the type alone is a null that still says it is an int, so the statement
    // gets a typed NULL.
    const QVariant ageValue = age ? QVariant(*age) : QVariant(QMetaType(QMetaType::Int));
    const QString crCode = code.trimmed();
    bool updated = true;
    if (number == 0) {
        c_.transaction([&] {
            // The lock is taken before NextTermNum reads the highest number and is held until the
            // transaction ends; otherwise two additions could read the same number.
            lockNumbering(c_);
            c_.execute(QStringLiteral("INSERT INTO Medicare..tbmed_CaseRateTerms (CRCode, Age, Terms, Hours, Status, TermNum) VALUES (?, ?, ?, ?, ?, ?)"),
                       {crCode, ageValue, terms, *hours, active ? 1 : 0, NextTermNum(c_, crCode)});
        });
        return {true, QStringLiteral("Successfully Added!")};
    }
    // The term as shown, when it is the one saved; another workstation's save of it is never undone.
    db::LoadedRows unshown(QString(), QStringLiteral("Medicare..tbmed_CaseRateTerms"), {});
    // When the number differs from the one last loaded, shown_ describes another term and must not
    // be compared, so an instance with nothing noted takes its place.
    db::LoadedRows &check = shownNumber_ == number ? shown_ : unshown;
    try {
        check.save(c_, [&] {
            updated = c_.execute(QStringLiteral("UPDATE Medicare..tbmed_CaseRateTerms SET Age = ?, Terms = ?, Hours = ?, Status = ? WHERE CRCode = ? AND TermNum = ?"),
                                 {ageValue, terms, *hours, active ? 1 : 0, crCode, number})
                      > 0;
        });
    } catch (const db::RowsChangedError &e) {
        // The clerk has been told here, so the result carries no message, just the request to read
        // the list again.
        ui::showRowsChanged(e);
        return {false, QString(), true};
    }
    // The check raised nothing but the UPDATE matched no row, so the term is gone.
    if (!updated)
        return {false, QStringLiteral("Term %1 of %2 no longer exists: it was deleted at another workstation. Nothing was saved.").arg(number).arg(crCode), true};
    return {true, QStringLiteral("Successfully Updated!")};
}

TermResult CaseRateTerms::remove(const QString &code, const QString &numberCell)
{
    bool ok = false;
    const int number = numberCell.trimmed().toInt(&ok);
    // A cell without a number, such as an empty one, ends quietly: not done and no message.
    if (!ok)
        return {};
    const QString crCode = code.trimmed();
    const QString caseType = listedCaseType_;
    // The term as the list showed it: one changed or deleted at another workstation since is not
    // deleted unseen.
    db::LoadedRows shown(QStringLiteral("Term %1 of %2").arg(number).arg(crCode), QStringLiteral("Medicare..tbmed_CaseRateTerms"),
                         [this, crCode, caseType, number](db::Connection &) { return shownTerm(crCode, readTermInfo(crCode, caseType, number)); });
    // The listed values count only if the list was loaded for this code and holds this number;
    // otherwise nothing is noted.
    if (listedCode_ == crCode && listed_.contains(number))
        shown.note(shownTerm(crCode, listed_.value(number)));
    try {
        shown.save(c_, [&] {
            c_.execute(QStringLiteral("DELETE FROM Medicare..tbmed_CaseRateTerms WHERE TermNum = ? AND CRCode = ?"), {number, crCode});
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        return {false, QString(), true};
    }
    return {true};
}

} // namespace admin::caserates
