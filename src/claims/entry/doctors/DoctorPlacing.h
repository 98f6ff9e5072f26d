#pragma once
#include <QHash>
#include <QString>
#include <QVector>

namespace claims::doctors {

// Where the doctor lines of a claim's benefit computation (Medic_ListActualDoctor, in its order)
// go in a fixed-row doctors grid. A line's doctor type names its role; the role's ordinal is the
// number of that role's lines read so far, this one included; the type and the ordinal give the
// row. Each loader of each screen has its own table of rules, so a screen adds its loaders as data.
struct PlacingRule {
    QString docType;      // compared exactly; "*" stands for every type the table does not name
    QString role;         // the role whose ordinal the line counts ("P", "S", "A", "C"); empty: the line is skipped
    QVector<int> rowByOrdinal; // row of ordinal 1, 2, ...; 0 for an ordinal without a row
    int otherOrdinalsRow = 0;  // the row of an ordinal past rowByOrdinal (0: none)
};

class DoctorPlacing {
public:
    explicit DoctorPlacing(QVector<PlacingRule> rules) : rules_(std::move(rules)) {}

    // The next line: its role's ordinal grows by one (also for a line that gets no row) and the
    // answer is its row; 0 when the table pairs the type and ordinal with no row; -1 when the
    // table skips the type (nothing counted).
    int place(const QString &docType);

private:
    const PlacingRule *ruleOf(const QString &docType) const;
    QVector<PlacingRule> rules_;
    QHash<QString, int> ordinals_;
};

// The case-rate era's tables (rows of shared::caseRateDoctorGrid).
// In-patient prefill: "S".."S4", "A".."A4", "C".."C4" by their rows; "P2".."P4" and every other
// type as physicians ("A4", "C4" and "P4" take their row at ordinal 3). A fifth doctor of a role
// has no row: he is not placed over the fourth (the load names him to the clerk).
const QVector<PlacingRule> &caseRatePrefillPlacing();
// Out-patient prefill: "S", "A", "C" by ordinal; every other type as physicians.
const QVector<PlacingRule> &caseRateVisitPlacing();
// The refill after a new doctor order: as the order dialog writes the types ("P4", "S4", "A4",
// "C4" and unknown types as physicians).
const QVector<PlacingRule> &caseRateOrderPlacing();

// The earliest forms' tables (rows of shared::legacyDoctorGrid).
// In-patient prefill and the refill after a new doctor order: every type of its own ordinal's
// row, fifth doctors in the unlabelled rows 13 to 15; other types as physicians.
const QVector<PlacingRule> &legacyPlacing();
// Out-patient prefill: "S" and "A" by ordinal up to the fourth; every other type as physicians,
// a fifth one in the unlabelled row 13.
const QVector<PlacingRule> &legacyVisitPlacing();

} // namespace claims::doctors
