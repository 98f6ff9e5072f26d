/*
 * Lists claims from a notice procedure and prepares the work rows for a claim's Part 3 and 4
 * print. preparePart34 comes before the report and markPrinted after it, as separate steps.
 */
#include "claims/transmittal/NearlyElapsedClaimsLogic.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace claims::transmittal {

const QString &ClaimNoticeGrid::format()
{
    static const QString f = QStringLiteral("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days");
    return f;
}

const QVector<int> &ClaimNoticeGrid::widths()
{
    static const QVector<int> w{275, 800, 2500, 1600, 2400, 1000, 0};
    return w;
}

QVector<ListRow> ClaimNoticeGrid::rows(const db::Recordset &rs)
{
    QVector<ListRow> rows = rowsOf(rs);
    for (int r = 0; r < rows.size(); ++r) {
        QStringList &cells = rows[r].cells;
        // Short rows are padded first, so that seven cells are there for the cut and the
        // numbering.
        while (cells.size() < 7)
            cells << QString();
        cells = cells.mid(0, 7);
        // Replaces whatever the procedure returned in the first column.
        cells[0] = QString::number(r + 1);
    }
    return rows;
}

void NearlyElapsedClaimsLogic::LoadGrid(const QString &code)
{
    // Remembered even when the list comes back empty, so lastCode can differ from the code the
    // kept rows came from.
    lastCode_ = code;
    QVector<ListRow> fresh = ClaimNoticeGrid::rows(c_.call(QStringLiteral("Medicare..Medic_CheckNearlyElapsedClaims"), {code}));
    if (!fresh.isEmpty())
        rows_ = std::move(fresh);
}

QString NearlyElapsedClaimsLogic::preparePart34(const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QString user = db::valueText(c_.scalar(QStringLiteral("SELECT UserID FROM Medicare..tbMedActual WHERE IDNum = ?"), {id})).trimmed();
    // An id ending in a digit, such as 12345, takes the inpatient computation; 12345B takes the
    // outpatient one. The empty test protects back().
    const bool inPatient = !id.isEmpty() && id.back().isDigit();
    c_.transaction([&] {
        c_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {id, user});
        c_.call(inPatient ? QStringLiteral("Medicare..Medic_AutoComputeCharges") : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"), {id, user});
    });
    return user;
}

void NearlyElapsedClaimsLogic::markPrinted(const QString &idNum)
{
    c_.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {idNum.trimmed()});
}

} // namespace claims::transmittal
