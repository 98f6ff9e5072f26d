#include "admin/records/DeleteMemberLogic.h"

#include "platform/db/Connection.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/dialogs/PickerGrid.h"
#include "shared/dialogs/frmTransaction_UserValidation.h"

#include <QHash>

namespace admin {

using ui::Prompt;

DeleteMemberLogic::DeleteMemberLogic(db::Connection &c, bool members) : c_(c), members_(members)
{
    validate = [](const QString &remarks) { return frmTransaction_UserValidation::Validate(remarks); };
}

QString DeleteMemberLogic::caption() const { return members_ ? QStringLiteral("Delete Member") : QStringLiteral("Delete Employer"); }

QString DeleteMemberLogic::searchCaption() const
{
    return members_ ? QStringLiteral("1. Type few letters of the number, first name or last name of the PhilHealth member.")
                    : QStringLiteral("1. Type few letters of the number or name of the employer.");
}

QString DeleteMemberLogic::listCaption() const
{
    return members_ ? QStringLiteral("2. Select the PhilHealth member you want to delete then click delete.")
                    : QStringLiteral("2. Select the employer you want to delete then click delete.");
}

QString DeleteMemberLogic::headings() const
{
    return members_ ? QStringLiteral("Member # |<Name of Member") : QStringLiteral("Employer # |<Name of Employer");
}

db::Recordset DeleteMemberLogic::search(const QString &text)
{
    return c_.call(members_ ? QStringLiteral("Medicare..Medic_MembersList") : QStringLiteral("Medicare..Medic_EmployersList"), {text});
}

QString DeleteMemberLogic::named(const QString &number)
{
    if (!members_)
        return c_.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Medicare..tbMedPatient WHERE EmployerNum = ?) + "
                                        "(SELECT COUNT(*) FROM Medicare..tbMedForm1 WHERE employernum = ?) + "
                                        "(SELECT COUNT(*) FROM Medicare..tbMedMember WHERE EmployerNum = ?)"),
                         {number, number, number})
                       .toInt() > 0
                   ? QStringLiteral("named")
                   : QString();
    // A row names the member under any form of his number that reads as his (a member kept apart
    // under his number as stored, blanks and all): each claim with the tables that hold it.
    struct Holder {
        const char *table, *id, *what;
    };
    static const Holder holders[] = {{"tbMedPatient", "IDNum", "claim form 2"},
                                     {"tbMedForm1", "IDNum", "claim form 1"},
                                     {"tbMedRelationship", "IDNum", "the patient's relationship to the member"},
                                     {"tbPHICOtherHospital", "Idnum", "a confinement in another hospital"}};
    // The member kept under exactly this number (the list's); the claims whose number reads as his.
    const QString &kept = number;
    QStringList claims;
    QHash<QString, QStringList> heldIn;
    for (const Holder &h : holders)
        for (const QString &id : suite::rowsNamingMember(c_, QLatin1String(h.table), QLatin1String(h.id), kept)) {
            if (!heldIn.contains(id))
                claims << id;
            heldIn[id] << QStringLiteral("%1 (Medicare..%2)").arg(QLatin1String(h.what), QLatin1String(h.table));
        }
    if (claims.isEmpty())
        return {};
    claims.sort();
    constexpr int kShown = 20;
    QStringList lines;
    for (const QString &id : claims.mid(0, kShown))
        lines << QStringLiteral("Claim %1: %2").arg(id, heldIn.value(id).join(QStringLiteral(", ")));
    if (claims.size() > kShown)
        lines << QStringLiteral("and %1 more claims").arg(claims.size() - kShown);
    return QStringLiteral("\n\nThe number \"%1\" is still held by:\n%2").arg(kept, lines.join(QLatin1Char('\n')));
}

db::ShownRows DeleteMemberLogic::shownEntry(const QString &number, const QString &name) const
{
    const QString kind = members_ ? QStringLiteral("Member") : QStringLiteral("Employer");
    return {db::ShownRecord{QStringLiteral("%1 %2").arg(kind, number.trimmed()), {{QStringLiteral("the name"), name.trimmed()}}}};
}

bool DeleteMemberLogic::remove(const QString &number, const QString &listedName)
{
    listChanged = false;
    if (!validate(QStringLiteral("Delete Member")))
        return false;
    if (number.isEmpty()) {
        Prompt::message(QStringLiteral("Select a patient first!"), shared::dialogs::programTitle(), Prompt::Icon::Information);
        return false;
    }
    // A member or employer still named elsewhere is kept, so no claim loses its member: said
    // before the question, and checked again with the deletion (another workstation may have
    // named it since).
    const auto refuse = [this](const QString &holders) {
        Prompt::message(members_ ? QStringLiteral("This PhilHealth member is named on claims and cannot be deleted.") + holders
                                 : QStringLiteral("This employer is named on claims or members and cannot be deleted."),
                        QStringLiteral("WARNING"), Prompt::Icon::Warning);
        return false;
    };
    // The member's row as the master keeps it: the list's number, blanks, digits and all, never
    // another member whose number reads alike. Where no row is kept under it (deleted at another
    // workstation since the list showed it), nothing is deleted and the clerk is told so.
    const auto nothingKept = [&] {
        Prompt::message(members_ ? QStringLiteral("No PhilHealth member is kept under the number \"%1\": nothing was deleted.").arg(number)
                                 : QStringLiteral("No employer is kept under the number \"%1\": nothing was deleted.").arg(number),
                        QStringLiteral("WARNING"), Prompt::Icon::Warning);
        listChanged = true;
        return false;
    };
    if (const QString holders = named(number); !holders.isEmpty())
        return refuse(members_ ? holders : QString());
    const QString question =
        members_ ? QStringLiteral("Are you sure you want to delete this PhilHealth member?") : QStringLiteral("Are you sure you want to delete this employer?");
    if (Prompt::message(question, QStringLiteral("WARNING"), Prompt::Icon::Critical, Prompt::Buttons::YesNo, Prompt::Answer::No) !=
        Prompt::Answer::Yes)
        return false;
    QString namedSince;
    int deleted = 0;
    // The member (employer) as the list showed it, when the caller gives its name.
    db::LoadedRows shown(members_ ? QStringLiteral("Member %1").arg(number) : QStringLiteral("Employer %1").arg(number),
                         members_ ? QStringLiteral("Medicare..tbMedMember") : QStringLiteral("Medicare..tbMedEmployer"),
                         [this, number](db::Connection &) {
                             // The row listed, as stored: of two members whose numbers differ only
                             // by blanks, the other is another member.
                             const db::Recordset rs = search(number);
                             for (int r = 0; r < rs.RecordCount(); ++r)
                                 if (db::valueText(rs.valueAt(r, 0)) == number)
                                     return shownEntry(number, db::valueText(rs.valueAt(r, 1)));
                             return db::ShownRows{};
                         });
    if (!listedName.isNull())
        shown.note(shownEntry(number, listedName));
    try {
        shown.save(c_, [&] {
        namedSince = named(number);
        if (!namedSince.isEmpty())
            return;
        if (members_)
            deleted = c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedMember WHERE MemberNumber = ?"), {number});
        else
            deleted = c_.execute(QStringLiteral("DELETE FROM Medicare..tbMedEmployer WHERE EmployerNum = ?"), {number});
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        listChanged = true;
        return false;
    }
    if (!namedSince.isEmpty())
        return refuse(members_ ? namedSince : QString());
    // A deletion is said only where a row went (one gone meanwhile is told as such).
    return deleted > 0 ? true : nothingKept();
}

} // namespace admin
