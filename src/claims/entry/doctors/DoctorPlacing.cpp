/*
 * Assigns grid rows to a claim's doctor lines, one place() call per line in the computation's
 * order. The running count per role lives in the object, so a fresh DoctorPlacing is needed for
 * each fill of a grid. The tables below supply the rules; each has a "*" entry, so with them no
 * type is skipped.
 */
#include "claims/entry/doctors/DoctorPlacing.h"

namespace claims::doctors {

const PlacingRule *DoctorPlacing::ruleOf(const QString &docType) const
{
    const PlacingRule *other = nullptr;
    // An exact type returns at once and "*" is just remembered, so the position of "*" in a table
    // does not matter.
    for (const PlacingRule &r : rules_) {
        if (r.docType == docType)
            return &r;
        if (r.docType == QLatin1String("*"))
            other = &r;
    }
    return other;
}

int DoctorPlacing::place(const QString &docType)
{
    const PlacingRule *rule = ruleOf(docType);
    if (!rule || rule->role.isEmpty())
        return -1;
    // Counted before the row is known, and per role rather than per type. With the in-patient
    // prefill table, "S" then "S2" give rows 2 and 6; "S2" then "S" both give 0, as neither has a
    // row at that ordinal.
    const int ordinal = ++ordinals_[rule->role];
    if (ordinal <= rule->rowByOrdinal.size())
        return rule->rowByOrdinal[ordinal - 1];
    return rule->otherOrdinalsRow;
}

namespace {
// Copied into the tables when each is first asked for, so that first call must come after this
// file's statics are initialised.
const QString P = QStringLiteral("P"), S = QStringLiteral("S"), A = QStringLiteral("A"), C = QStringLiteral("C");
}

const QVector<PlacingRule> &caseRatePrefillPlacing()
{
    static const QVector<PlacingRule> rules{
        {"S", S, {2, 0, 0, 14}},   {"S2", S, {0, 6, 10}},  {"S3", S, {0, 0, 10}}, {"S4", S, {0, 0, 0, 14}},
        {"A", A, {4, 0, 0, 16}},   {"A2", A, {0, 8}},      {"A3", A, {0, 0, 12}}, {"A4", A, {0, 0, 16}},
        {"C", C, {3, 0, 0, 15}},   {"C2", C, {0, 7}},      {"C3", C, {0, 0, 11}}, {"C4", C, {0, 0, 15}},
        {"P2", P, {0, 5}},         {"P3", P, {0, 0, 9}},   {"P4", P, {0, 0, 13}}, {"*", P, {1, 5, 9, 13}},
    };
    return rules;
}

const QVector<PlacingRule> &caseRateVisitPlacing()
{
    static const QVector<PlacingRule> rules{
        {"S", S, {2, 6, 10, 14}}, {"A", A, {4, 8, 12, 16}}, {"C", C, {3, 7, 11, 15}}, {"*", P, {1, 5, 9, 13}},
    };
    return rules;
}

// "S4" has no entry here and counts as a physician: after three "P" lines it is physician 4 and
// takes row 13.
const QVector<PlacingRule> &caseRateOrderPlacing()
{
    static const QVector<PlacingRule> rules{
        {"P2", P, {0, 5}},        {"P3", P, {0, 0, 9}},   {"S", S, {2, 0, 0, 14}}, {"S2", S, {0, 6, 10}}, {"S3", S, {0, 0, 10}},
        {"A", A, {4, 0, 0, 16}},  {"A2", A, {0, 8}},      {"A3", A, {0, 0, 12}},   {"C", C, {3, 0, 0, 15}}, {"C2", C, {0, 7}},
        {"C3", C, {0, 0, 11}},    {"*", P, {1, 5, 9, 13}},
    };
    return rules;
}

// The trailing 13 catches physicians past the fourth, so a fifth and a sixth "P" line both answer
// row 13. "C" types have no entry and count as physicians.
const QVector<PlacingRule> &legacyPlacing()
{
    static const QVector<PlacingRule> rules{
        {"S", S, {2, 0, 0, 11}},   {"S2", S, {0, 5, 8}},     {"S3", S, {0, 0, 8}},     {"S4", S, {0, 0, 0, 11}}, {"S5", S, {0, 0, 0, 0, 14}},
        {"A", A, {3, 0, 0, 12}},   {"A2", A, {0, 6}},        {"A3", A, {0, 0, 9}},     {"A4", A, {0, 0, 0, 12}}, {"A5", A, {0, 0, 0, 0, 15}},
        {"P2", P, {0, 4}},         {"P3", P, {0, 0, 7}},     {"P4", P, {0, 0, 0, 10}}, {"P5", P, {0, 0, 0, 0, 13}},
        {"*", P, {1, 4, 7, 10}, 13},
    };
    return rules;
}

// A fifth "S" or "A" line gets 0, since those rules name no row past the fourth.
const QVector<PlacingRule> &legacyVisitPlacing()
{
    static const QVector<PlacingRule> rules{
        {"S", S, {2, 5, 8, 11}}, {"A", A, {3, 6, 9, 12}}, {"*", P, {1, 4, 7, 10}, 13},
    };
    return rules;
}

} // namespace claims::doctors
