/*
 * Refuses a write that would take a claim's fee line from a doctor whose payment is recorded on
 * it. The caller's predicate says which lines the write takes; the paid ones among them are
 * gathered into one PaidDoctorError, and nothing is written here. The slot version only supplies
 * such a predicate.
 */
#include "platform/suite/PaidDoctors.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Recordset.h"
#include "platform/suite/ClaimLibrary.h"

#include <QStringList>

namespace suite {

void refuseRemovingPaidDoctors(db::Connection &c, const QString &idNum,
                               const std::function<bool(const QString &docType, const QString &docCode)> &loses)
{
    const QString id = idNum.trimmed();
    // Called outside a transaction it takes no lock, so the answer then holds only for the moment
    // of the read.
    if (c.inTransaction())
        lockClaimForSave(c, id);
    // The doctor as the doctors' payment dialog lists him: his name on the line, else the master's.
    const db::Recordset lines =
        c.open(QStringLiteral("SELECT m.DocType, m.DocCode, m.Payment, COALESCE(m.ornumber, '') AS ornumber, "
                              "COALESCE(NULLIF(TRIM(m.DoctorName), ''), TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')), '') AS Doctor "
                              "FROM Medicare..tbMedDoctors m LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(m.DocCode) "
                              "WHERE m.IDNum = ? AND COALESCE(m.Payment, 0) <> 0 ORDER BY m.OrderNum, m.DocType"),
               {id});
    QStringList paid;
    for (int r = 0; r < lines.RecordCount(); ++r) {
        const QString type = db::valueText(lines.valueAt(r, QStringLiteral("DocType"))).trimmed();
        const QString code = db::valueText(lines.valueAt(r, QStringLiteral("DocCode"))).trimmed();
        // The query has already dropped lines with a zero or NULL payment, so the predicate is
        // asked about paid lines only.
        if (!loses(type, code))
            continue;
        QString name = db::valueText(lines.valueAt(r, QStringLiteral("Doctor"))).trimmed();
        // A lone comma is what the query's join of last and first name leaves when the doctor has
        // no master row or a blank name there; the code is shown instead.
        if (name.isEmpty() || name == QLatin1String(","))
            name = code;
        const QString receipt = db::valueText(lines.valueAt(r, QStringLiteral("ornumber"))).trimmed();
        const QString payment = shared::Money::fromVariant(lines.valueAt(r, QStringLiteral("Payment"))).display();
        paid << (receipt.isEmpty() ? QStringLiteral("Dr. %1 was paid %2 by PhilHealth").arg(name, payment)
                                   : QStringLiteral("Dr. %1 was paid %2 by PhilHealth under OR # %3").arg(name, payment, receipt));
    }
    // Decided after the loop, so that one refusal names all the paid doctors concerned, parted by
    // semicolons.
    if (paid.isEmpty())
        return;
    throw PaidDoctorError(QStringLiteral("%1 on claim %2. A doctor whose payment is recorded stays on the claim, in his place, while the payment "
                                         "stands. To remove him, take the payment back first in the doctors' payment dialog (View Doctor in the "
                                         "payment window).")
                              .arg(paid.join(QStringLiteral("; ")), id));
}

void refuseGivingAwayPaidSlot(db::Connection &c, const QString &idNum, const QString &docType, const QString &docCode)
{
    const QString slot = docType.trimmed();
    const QString code = docCode.trimmed();
    refuseRemovingPaidDoctors(c, idNum, [&](const QString &type, const QString &storedCode) {
        // Writing the same doctor to his slot again passes. An empty docCode differs from any
        // stored code that is not blank, so deleting a paid line is refused too. Codes are
        // compared exactly, case included.
        return type.compare(slot, Qt::CaseInsensitive) == 0 && storedCode != code;
    });
}

} // namespace suite
