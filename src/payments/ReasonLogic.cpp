/*
 * Compares a claim's hospital charges with its payments to tell whether it is under-, over- or
 * fully paid, and edits the letter that goes with it. The letter text comes either from a stored
 * format or from the claim's own saved letter, and both loads write to the same document field.
 * Each load also notes the stored text it showed, and the matching save goes through that note, so
 * a row changed in the meantime raises an error, is reported and is loaded again instead of being
 * overwritten.
 */
#include "payments/ReasonLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"

namespace payments {

namespace {
// Takes the code from a line built by LoadCombo: "3 - Late filing" gives "3". Only the first
// character counts, and a blank choice gives an empty code.
QString codeOf(const QString &choice) { return choice.trimmed().left(1); }

// A letter as the window shows it: its text, under the name the refusal gives it.
db::LoadedRows shownDocument(const QString &subject, const QString &table, const QString &sql, const QString &key)
{
    return db::LoadedRows(subject, table, [subject, sql, key](db::Connection &c) {
        const db::Recordset rs = c.open(sql, {key});
        return db::ShownRows{db::ShownRecord{subject, {{QStringLiteral("its text"), rs.isEmpty() ? QString() : rs.text(QStringLiteral("Document"))}}}};
    });
}
// Each query serves both the noted text and the text put in the window, so the two are read in the
// same way.
const QString kTemplateSql = QStringLiteral("SELECT COALESCE(Document, '') AS Document FROM Medicare..tbMedDefaultDocument WHERE code = ?");
const QString kLetterSql = QStringLiteral("SELECT COALESCE(Document, '') AS Document FROM Medicare..tbMedLetterOfUnderpaid WHERE Idnum = ?");
} // namespace

void ReasonLogic::LoadList()
{
    // The amounts are cleared before the claim is opened, so an unknown claim shows zeros and not
    // the figures of the one before.
    totalHospitalClaim = totalPayments = balance = shared::Money();
    suite::ClaimLibrary claim(&c_);
    claimFound = claim.Open(IdNum.trimmed());
    if (!claimFound)
        return;
    totalPayments = claim.Payments.TotalPayments();
    // The hospital's part as every form reads it (claim form 2's five rows, row e too).
    totalHospitalClaim = suite::charge_homes::hospitalPart(c_, IdNum.trimmed());
    // Charges of 10,000 with payments of 8,000 leave a Balance of 2,000. With payments of 12,000
    // the difference is -2,000, shown as a Refund of 2,000 without the sign.
    const shared::Money d = totalHospitalClaim - totalPayments;
    if (d.isPositive()) {
        status = Status::UnderPaid;
        balanceCaption = QStringLiteral("Balance");
        balance = d;
    } else if (d.isZero()) {
        status = Status::FullyPaid;
        balanceCaption = QStringLiteral("Balance");
        balance = shared::Money();
    } else {
        status = Status::OverPaid;
        balanceCaption = QStringLiteral("Refund");
        balance = -d;
    }
    // Printing is off only for a claim with charges that are exactly paid. With no charges and no
    // payments the status is also FullyPaid, yet printing stays on.
    printEnabled = !(totalHospitalClaim.isPositive() && d.isZero());
}

QStringList ReasonLogic::LoadCombo()
{
    QStringList out;
    const db::Recordset rs = c_.open(QStringLiteral("SELECT code, Description FROM Medicare..tbMedDefaultDocument ORDER BY code"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        out << rs.valueAt(r, 0).toString() + QStringLiteral(" - ") + rs.valueAt(r, 1).toString();
    return out;
}

bool ReasonLogic::LoadDefaultDocument(const QString &choice)
{
    const QString code = codeOf(choice);
    if (code.isEmpty())
        return false;
    shownTemplate_ = shownDocument(QStringLiteral("the letter format %1").arg(code), QStringLiteral("Medicare..tbMedDefaultDocument"), kTemplateSql, code);
    // Remembers which format the noted text belongs to; SaveNewFormat compares this with the code
    // being saved.
    shownCode_ = code;
    db::Recordset rs;
    // The note and the reading for the window share one transaction so that the text compared at
    // save is the text the clerk was shown.
    c_.readTransaction([&] {
        shownTemplate_.note(c_);
        rs = c_.open(kTemplateSql, {code});
    });
    if (rs.isEmpty())
        return false;
    document = rs.text(QStringLiteral("Document"));
    return true;
}

bool ReasonLogic::LoadSavedDocument()
{
    shownLetter_ = shownDocument(QStringLiteral("the underpayment letter of claim %1").arg(IdNum.trimmed()),
                                 QStringLiteral("Medicare..tbMedLetterOfUnderpaid"), kLetterSql, IdNum.trimmed());
    db::Recordset rs;
    c_.readTransaction([&] {
        shownLetter_.note(c_);
        rs = c_.open(kLetterSql, {IdNum.trimmed()});
    });
    // A claim without a letter leaves the document as it was, so a format already loaded there
    // stays. The note then holds an empty text for the claim.
    if (rs.isEmpty())
        return false;
    document = rs.text(QStringLiteral("Document"));
    return true;
}

bool ReasonLogic::SaveNewFormat(const QString &choice)
{
    int n = 0;
    db::LoadedRows unshown;
    try {
        (shownCode_ == codeOf(choice) ? shownTemplate_ : unshown).save(c_, [&] {
            n = c_.execute(QStringLiteral("UPDATE Medicare..tbMedDefaultDocument SET Document = ? WHERE code = ?"), {document, codeOf(choice)});
        });
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        // This puts the stored text in place of the clerk's and notes it afresh, so the next save
        // is compared with what is now in the window.
        LoadDefaultDocument(choice); // the format as stored now
        return false;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("error : ") + e.message(), QStringLiteral("Message"), ui::Prompt::Icon::Critical);
        return false;
    }
    // The update never inserts, so a blank choice or a code that is not in the table changes no
    // row and ends here.
    if (n == 0) {
        ui::Prompt::message(QStringLiteral("No format was saved: choose the format to replace first."), QStringLiteral("Message"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    ui::Prompt::message(QStringLiteral("Data successfuly saved."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
    return true;
}

// Answers true only once the letter is stored; as the error message tells the clerk, a letter that
// was not saved is not printed. LoadSavedDocument should have run for this claim first, since it
// makes the note that the save is checked against.
bool ReasonLogic::SaveLetter()
{
    try {
        shownLetter_.save(c_, [&] { c_.call(QStringLiteral("Medicare..Medic_SaveLetterUnderPayment"), {IdNum.trimmed(), document, user_}); });
        return true;
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        LoadSavedDocument(); // the letter as stored now
        return false;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The letter was not saved, so it was not printed: ") + e.message(), QStringLiteral("Message"),
                            ui::Prompt::Icon::Critical);
        return false;
    }
}

} // namespace payments
