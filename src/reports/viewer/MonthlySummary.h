#pragma once
#include <QString>

namespace reports {

// The monthly summary value holder: the monthly summary window assigns its eight texts just
// before it asks for report code 35, which reads them back. Each reads the text last assigned,
// empty when never assigned.
class MonthlySummary {
public:
    QString Month, PrevMonth, Admitted, NHIP, Discharged, Remaining, Director, TotalDischarges;
};

// The program's one holder (created on first use).
MonthlySummary &clsSummary();

} // namespace reports
