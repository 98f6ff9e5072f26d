#include "payments/ReasonLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"

namespace payments {

namespace {
QString codeOf(const QString &choice) { return choice.trimmed().left(1); }
} // namespace

void ReasonLogic::LoadList()
{
    totalHospitalClaim = totalPayments = balance = shared::Money();
    suite::ClaimLibrary claim(&c_);
    claimFound = claim.Open(IdNum.trimmed());
    if (!claimFound)
        return;
    totalPayments = claim.Payments.TotalPayments();
    totalHospitalClaim = claim.Amounts.Computation.TotalHospitalClaim();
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
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(Document, '') AS Document FROM Medicare..tbMedDefaultDocument WHERE code = ?"), {code});
    if (rs.isEmpty())
        return false;
    document = rs.text(QStringLiteral("Document"));
    return true;
}

bool ReasonLogic::LoadSavedDocument()
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(Document, '') AS Document FROM Medicare..tbMedLetterOfUnderpaid WHERE Idnum = ?"),
                                     {IdNum.trimmed()});
    if (rs.isEmpty())
        return false;
    document = rs.text(QStringLiteral("Document"));
    return true;
}

bool ReasonLogic::SaveNewFormat(const QString &choice)
{
    int n = 0;
    try {
        n = c_.execute(QStringLiteral("UPDATE Medicare..tbMedDefaultDocument SET Document = ? WHERE code = ?"), {document, codeOf(choice)});
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("error : ") + e.message(), QStringLiteral("Message"), ui::Prompt::Icon::Critical);
        return false;
    }
    if (n == 0) {
        ui::Prompt::message(QStringLiteral("No format was saved: choose the format to replace first."), QStringLiteral("Message"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    ui::Prompt::message(QStringLiteral("Data successfuly saved."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
    return true;
}

bool ReasonLogic::SaveLetter()
{
    try {
        c_.call(QStringLiteral("Medicare..Medic_SaveLetterUnderPayment"), {IdNum.trimmed(), document, user_});
        return true;
    } catch (const db::Error &e) {
        ui::Prompt::message(QStringLiteral("The letter was not saved, so it was not printed: ") + e.message(), QStringLiteral("Message"),
                            ui::Prompt::Icon::Critical);
        return false;
    }
}

} // namespace payments
