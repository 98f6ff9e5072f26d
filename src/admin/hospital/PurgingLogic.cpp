/*
 * Keeps the claims listed for one purge category and period, and changes them through the database
 * connection. A search stores its criteria and fills rows_, and tagging or deleting then works by
 * position in that list. Deleting and a refused tag read the list again with the stored criteria,
 * so row numbers held from before no longer count. A successful tag changes only the mark in
 * memory. The supervisor check, the removal and the employee code are replaceable functions, so
 * callers can run the same flow with their own.
 */
#include "admin/hospital/PurgingLogic.h"

#include "payments/AdditionalClass.h"
#include "platform/db/Connection.h"
#include "platform/db/LoadedRows.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/ActivityLog.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

namespace admin {

namespace {
using ui::Prompt;

void say(const QString &text, const QString &title = shared::dialogs::programTitle())
{
    Prompt::message(text, title, Prompt::Icon::Information);
}
} // namespace

// Fills the three public functions with their defaults. A caller may assign others afterwards, but
// not empty ones: calling an empty std::function throws.
PurgingLogic::PurgingLogic(db::Connection &c) : c_(c)
{
    validate = [](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks); };
    purge = [](const QString &idNum) { return payments::AdditionalOps().PurgeData(idNum); };
    employee = [] { return shared::signedInEmployeeCode(); };
}

const QStringList &PurgingLogic::categories()
{
    // The order is tied to the codes in categoryCode: a position in this list is the index there,
    // so both change together.
    static const QStringList names = {QStringLiteral("ALL ITEMS MARKED FOR PURGING"), QStringLiteral("FULLY PAID PATIENTS"),
                                      QStringLiteral("MEDICARE REFUNDABLE"), QStringLiteral("UNDER PAYMENT"),
                                      QStringLiteral("DISAPPROVED CLAIMS")};
    return names;
}

// Turns a list position into the server's code: position 0 (all items) gives 5, positions 1 to 4
// give 1 to 4, and a position outside the list gives 0.
int PurgingLogic::categoryCode(int position)
{
    static const int codes[] = {5, 1, 2, 3, 4};
    return position >= 0 && position < 5 ? codes[position] : 0;
}

void PurgingLogic::search(int position, const QDate &start, const QDate &end, const QString &lastName)
{
    // A negative position leaves purgeType_ as it was, which is 0 until a category has been
    // searched.
    if (position >= 0)
        purgeType_ = categoryCode(position);
    start_ = start;
    end_ = end;
    name_ = lastName;
    Load_Marked();
}

void PurgingLogic::Load_Marked()
{
    // The five columns are read by position in the order of PurgeRow's fields, from marked to
    // confinement, so the procedure's column order and the struct must agree.
    const db::Recordset rs = c_.call(QStringLiteral("Medicare.dbo.Medic_PatientLoadForPurging"), {start_, end_, purgeType_, name_});
    rows_.clear();
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows_.append({db::valueText(rs.valueAt(r, 0)), db::valueText(rs.valueAt(r, 1)), db::valueText(rs.valueAt(r, 2)),
                      db::valueText(rs.valueAt(r, 3)), db::valueText(rs.valueAt(r, 4))});
    if (rows_.isEmpty())
        say(QStringLiteral("No record found."), QStringLiteral("Message"));
}

// The new state is the opposite of the mark in the list. An empty mark gives tagging = true: the
// noted state is "not tagged", the update writes true and the row then shows "*".
bool PurgingLogic::tag(int row)
{
    if (!validate(QStringLiteral("Tag Selected")))
        return false;
    if (row < 0 || row >= rows_.size() || rows_[row].idNum.trimmed().isEmpty())
        return false;
    if (Prompt::message(QStringLiteral("Are sure you want to Tag/Untaged this record for purging?"), QStringLiteral("QUESTION"),
                        Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes) {
        Prompt::message(QStringLiteral("Cancelled"), shared::dialogs::programTitle());
        return false;
    }
    const QString id = rows_[row].idNum.trimmed();
    const bool tagging = rows_[row].marked.trimmed().isEmpty();
    // The claim's mark as the list showed it: a tag or untag never undoes another workstation's.
    const auto shownMark = [id](bool tagged) {
        return db::ShownRows{db::ShownRecord{QStringLiteral("Claim %1").arg(id), {{QStringLiteral("its purging mark"), tagged ? QStringLiteral("tagged")
                                                                                                                              : QStringLiteral("not tagged")}}}};
    };
    // Reads the mark again in the same form as the noted one, so the two can be compared. A NULL
    // counts as not tagged, and a claim that is gone gives no rows at all.
    db::LoadedRows shown(QStringLiteral("Claim %1").arg(id), QStringLiteral("Medicare..tbMedPatient"), [id, shownMark](db::Connection &c) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(ForPurging, 0) AS ForPurging FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
        return rs.isEmpty() ? db::ShownRows{} : shownMark(rs.toBool(QStringLiteral("ForPurging")));
    });
    // What the list showed is the reverse of what is about to be written.
    shown.note(shownMark(!tagging));
    try {
        shown.save(c_, [&] {
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET ForPurging = ?, UpdateUserID = ? WHERE IDNum = ?"), {tagging, employee(), id});
        });
    } catch (const db::RowsChangedError &e) {
        // The mark differs from the list, so the whole list is read again and the caller gets
        // false.
        ui::showRowsChanged(e);
        Load_Marked();
        return false;
    }
    rows_[row].marked = tagging ? QStringLiteral("*") : QString();
    return true;
}

// Only a mark of exactly "*" lets a claim be deleted; for other rows it returns without a message
// once the supervisor check has passed.
void PurgingLogic::deleteRow(int row)
{
    if (!validate(QStringLiteral("Delete (Purging)")))
        return;
    if (row < 0 || row >= rows_.size() || rows_[row].marked != QLatin1String("*"))
        return;
    // A copy, so the id and name stay those of the claim asked about, even if rows_ is filled
    // again.
    const PurgeRow claim = rows_[row];
    if (Prompt::message(QStringLiteral("Permanently delete this record?"), QStringLiteral("Message"), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes) {
        say(QStringLiteral("Cancelled"));
        return;
    }
    if (purge(claim.idNum))
        say(claim.fullName + QStringLiteral(" was successfully deleted"));
    else
        say(claim.fullName + QStringLiteral(" was not deleted: the claim is no longer tagged for purging."));
    Load_Marked();
}

int PurgingLogic::deleteAll()
{
    if (!validate(QStringLiteral("Delete All")))
        return 0;
    if (Prompt::message(QStringLiteral("Permanently delete this all marked record?"), QStringLiteral("Message"), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No) != Prompt::Answer::Yes) {
        say(QStringLiteral("Cancelled"));
        return 0;
    }
    // Declared outside the transaction because the message and the result need them, and set to
    // zero again inside it so a repeated run would not count twice. With three marked claims, one
    // of them untagged elsewhere, removed ends at 2 and kept at 1.
    int removed = 0, kept = 0;
    c_.transaction([&] {
        removed = kept = 0;
        for (const PurgeRow &r : rows_) {
            if (r.marked != QLatin1String("*"))
                continue;
            if (purge(r.idNum))
                ++removed;
            else
                ++kept;
        }
    });
    QString text = QString::number(removed) + QStringLiteral("  Record Deleted!");
    if (kept > 0)
        text += QStringLiteral("\n%1 claim(s) no longer tagged for purging were kept.").arg(kept);
    say(text, QStringLiteral("Message"));
    Load_Marked();
    return removed;
}

} // namespace admin
