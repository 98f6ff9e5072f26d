// The doctors' shares of a case rate's professional fee when the computation's case rate changes.
#include "claims/computation/fees/DoctorsFees.h"

namespace claims::computation::fees {

using shared::Money;
using shared::Rounding;

QStringList DoctorsFees::caseRateChanged(int index, Money before, Money after)
{
    const bool shares = columns_.hasCaseShares();
    const int col = shares ? (index == 0 ? firstCaseCol() : index == 1 ? secondCaseCol() : -1) : (index < 0 ? int(ColPhilHealth) : -1);
    if (col < 0 || before == after)
        return {};
    QVector<int> rows;
    QVector<Money> held;
    Money total;
    for (int r = 1; r < grid_.Rows(); ++r) {
        if (cell(r, ColCode).trimmed().isEmpty())
            continue;
        const Money m = Money::readOrZero(cell(r, col), Rounding::HalfAway).rounded(2, Rounding::HalfAway);
        rows << r;
        held << m;
        total += m;
    }
    if (total.isZero() || !(total == before || total > after))
        return {};
    const QVector<Money> parts = after.split(held);
    QStringList changed;
    for (int i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const Money fee = shares ? Money::readOrZero(cell(r, ColPhilHealth), Rounding::HalfAway) : held[i];
        setCell(r, col, parts[i].text());
        if (shares)
            setCell(r, ColPhilHealth, (Money::readOrZero(cell(r, firstCaseCol()), Rounding::HalfAway).rounded(2, Rounding::HalfAway)
                                       + Money::readOrZero(cell(r, secondCaseCol()), Rounding::HalfAway).rounded(2, Rounding::HalfAway))
                                          .text());
        const Money now = Money::readOrZero(cell(r, ColPhilHealth), Rounding::HalfAway);
        if (now != fee) {
            const QString name = cell(r, ColName).trimmed();
            changed << QStringLiteral("Dr. %1 (%2) %3 -> %4").arg(name.isEmpty() ? cell(r, ColCode).trimmed() : name, cell(r, ColCode).trimmed(), fee.display(),
                                                                  now.display());
        }
    }
    refreshTotal();
    return changed;
}

} // namespace claims::computation::fees
