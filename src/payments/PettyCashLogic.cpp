/*
 * Loads the refund voucher of one claim into editable text fields, then checks those fields and
 * stores them. A load must succeed before a save is accepted, and it also replaces the claim
 * number with the one the claim library returns. The fields for the printed voucher are separate
 * copies, refreshed from the editable ones at load and again at save.
 */
#include "payments/PettyCashLogic.h"

#include "claims/PatientHeader.h"
#include "payments/AdditionalClass.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"

namespace payments {

QString PettyCashLogic::membershipTypeText(const QString &code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("SSS");
    if (code == QLatin1String("2"))
        return QStringLiteral("GSIS");
    if (code == QLatin1String("3"))
        return QStringLiteral("OWWA");
    if (code == QLatin1String("4"))
        return QStringLiteral("INDIGENT");
    return {};
}

// Pads the whole part to at least two digits: "5.00" has its point at index 1 and becomes "05.00",
// while "12.50" stays as it is. The sign is taken off first and put back last, because in "-5.00"
// it would count as a digit and the zero would be left out.
QString PettyCashLogic::refundText(shared::Money m)
{
    QString t = m.abs().text();
    if (t.indexOf(QLatin1Char('.')) < 2)
        t.prepend(QLatin1Char('0'));
    return m.isNegative() ? QLatin1Char('-') + t : t;
}

bool PettyCashLogic::LoadList()
{
    suite::ClaimLibrary claim(&c_);
    if (IdNum.trimmed().isEmpty() || !claim.Open(IdNum.trimmed()))
        return false;
    loaded_ = true;
    IdNum = claim.IdNum;
    searchText = claim.IdNum;
    const claims::PatientHeader h = claims::patientHeader(claim);
    name = h.name;
    header[0] = QLatin1Char(' ') + name;
    header[1] = QLatin1Char(' ') + h.confinement;
    header[2] = QStringLiteral(" (") + membershipTypeText(claim.Member.MemberType) + QStringLiteral(") ") + claim.Member.MemberNumber;
    // COALESCE makes a null total on the patient's row read as zero.
    refund = refundText(shared::Money::fromVariant(
        c_.scalar(QStringLiteral("SELECT COALESCE(TotalRefunded, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?"), {IdNum.trimmed()})));
    orNumber.clear();
    dateOfPayment.clear();
    paymentFor.clear();
    entry.clear();
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_GetPettycash"), {IdNum.trimmed()});
    if (!rs.isEmpty()) {
        const QDateTime paid = rs.toDateTime(QStringLiteral("DatePaid"));
        // A missing or unreadable date becomes an empty box, which Save refuses until the clerk
        // enters one.
        dateOfPayment = paid.isValid() ? paid.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        orNumber = rs.text(QStringLiteral("ORNumber"));
        paymentFor = rs.text(QStringLiteral("paymentfor"));
        entry = rs.text(QStringLiteral("Entry"));
    }
    setPrintValues();
    return true;
}

// Runs again in Save because the boxes may have been edited since the load. ORandDate and
// DatePrint are not touched here; Save alone sets them.
void PettyCashLogic::setPrintValues()
{
    Patient = name;
    PayFor = paymentFor;
    DateNow = dateOfPayment;
    // A refund that cannot be read becomes zero here. Save calls this only after the same reading
    // has succeeded, so that zero can arise only at load.
    Amount = refundRead().value.value_or(shared::Money());
    Entry = entry;
}

ui::Typed<shared::Money> PettyCashLogic::refundRead() const
{
    return ui::readAmount(refund, QStringLiteral("Refund"), ui::BlankIs::Zero, false);
}

bool PettyCashLogic::Save()
{
    if (!loaded_ || IdNum.trimmed().isEmpty()) {
        ui::Prompt::message(QStringLiteral("Please search for the patient's claim before saving the voucher."), QStringLiteral("MESSAGE"),
                            ui::Prompt::Icon::Information);
        return false;
    }
    // The text must be a real calendar date in this pattern: "02/30/2024" is refused.
    const QDate paid = QDate::fromString(dateOfPayment.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!paid.isValid()) {
        ui::Prompt::message(QStringLiteral("Please enter a valid date of payment."), QStringLiteral("MESSAGE"), ui::Prompt::Icon::Information);
        return false;
    }
    // The voucher pays what the box reads: an amount that is not one, or a negative one, is
    // refused, never printed as 0.00 or less.
    if (const ui::Typed<shared::Money> amount = refundRead(); !amount) {
        ui::Prompt::warning(amount.refusal);
        return false;
    }
    // All the checks stand above this point, so a refused save changes neither the print fields
    // nor the stored voucher.
    setPrintValues();
    DatePrint = printDate.toString(QStringLiteral("MM/dd/yyyy"));
    ORandDate = orNumber.trimmed();
    AdditionalClass(&c_).InsertPettycash(IdNum, orNumber, paid.toString(QStringLiteral("MM/dd/yyyy")), PayFor, Entry);
    return true;
}

} // namespace payments
