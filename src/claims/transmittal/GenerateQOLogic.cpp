/*
 * Rebuilds the quality objective table month by month, reporting progress after each.
 */
#include "claims/transmittal/GenerateQOLogic.h"

#include "platform/db/Connection.h"

namespace claims::transmittal {

QVector<QDate> GenerateQOLogic::months(const QDate &start, const QDate &end)
{
    QVector<QDate> out;
    // Both ends move to day 1, so 11/15/2023 to 01/02/2024 gives November, December and January.
    QDate m(start.year(), start.month(), 1);
    const QDate last(end.year(), end.month(), 1);
    for (; m <= last; m = m.addMonths(1))
        out << m;
    return out;
}

void GenerateQOLogic::generate(const QDate &start, const QDate &end, const std::function<void(int, int)> &progress)
{
    const QVector<QDate> list = months(start, end);
    // Clearing and refilling share one transaction, so a month that fails does not leave the table
    // half built.
    c_.transaction([&] {
        c_.execute(QStringLiteral("DELETE FROM Medicare..tbmedQO"));
        for (int i = 0; i < list.size(); ++i) {
            c_.call(QStringLiteral("Medicare..MedicRep_GenerateQualityObjective"), {list[i].toString(QStringLiteral("MM/01/yyyy"))});
            if (progress)
                progress(i + 1, int(list.size()));
        }
    });
}

} // namespace claims::transmittal
