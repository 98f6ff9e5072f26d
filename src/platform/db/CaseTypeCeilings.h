#pragma once
// The benefit of a claim computed by case type, and of a package of the 2009 rates picked from
// the package list: the money rules of the older computation windows (and of the all-case-rate
// windows' case-type ceilings) that the sample database's writer computes its claims of those
// rates with too, so that the two never disagree. Every amount is exact (shared::Money).
#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace shared {

// A row of a computation grid: its charge category (0 room and board to 3 O.R.) and columns.
enum class ComputeCategory { RoomBoard, Drugs, Others, OperatingRoom };
struct ComputeRow {
    ComputeCategory category = ComputeCategory::Drugs;
    Money actualHB;   // column 1: the bill
    Money philHealth; // column 2
    Money patient;    // column 3
    Money actual;     // column 4: the category's allowed amount
};

// The benefit schedule of a case type as the rate object loads it.
struct CaseTypeRates {
    Money roomPerDay, drugs, others;
    int orRatesCount = 0;
    Money orRates[4];
    // The applied date of the schedule whose O.R. bands an RUV reads (the 2009 rate tables').
    QDate orBandsDate;
};

// The ceilings of a case type into the PhilHealth column (caseIndex 0 "A" to 3 "D"; -1 none),
// capped at the allowed amount, and the patient shares. roomOnly computes the room-and-board
// row alone. The operating-room rate is `orByRuv` when an RUV is shown (nullopt: no band holds
// it, read as 0), else the band rate of the case type.
struct CaseTypeInput {
    int caseIndex = -1;
    int days = 0;
    bool roomOnly = false;
    bool ruvShown = false;
    std::optional<Money> orByRuv;
    bool orWithoutRows = false; // the O.R. ceiling is written even with no O.R. rows (out-patient)
};
void loadTempAmounts(QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CaseTypeInput &in);

// The letter of a case type as the claim stores it ("O", "I", "C", "D" for A to D; empty for none).
QString caseTypeLetter(int caseIndex);
// The case type of a stored letter (0 "O" to 3 "D"); -1 for any other text.
int caseTypeIndex(const QString &letter);

// The benefit schedule of the 2009 rate tables (Medicare..tbMedNewRates) that applies on a date,
// for a case type ("O" without one) and member type, through the one rate object of the program
// (NewRates). nullopt without a schedule on or before the date.
std::optional<CaseTypeRates> newRatesSchedule(db::Connection &c, int caseIndex, int memberType, const QDateTime &ratesDate);

// The O.R. rate of an RUV's band of a type in the schedule in force on `bandsDate`, whatever
// order the bands are stored in; nullopt when no band holds it.
std::optional<Money> orRateByRuv(db::Connection &c, const QString &type, const QString &ruv, const QDate &bandsDate);

// The case type's ceilings into the rows as a window computes them: the O.R. by the band of the
// claim's RUV (in-patient only while an RUV shows, of the case's type; out-patient of type "1"
// whenever the schedule has O.R. rows), otherwise the case's band rate.
struct CeilingsClaim {
    int caseIndex = -1;
    int days = 0;
    bool inPatient = true;
    QString ruv;
};
void applyCaseTypeCeilings(db::Connection &c, QVector<ComputeRow> &rows, const CaseTypeRates &rates, const CeilingsClaim &claim, bool roomOnly);

// A package of Medicare..tbMedPackage as the 2009 windows apply it: its net amount (Amount less
// PF) and its own split by category. Nothing found: no package row.
struct PackageAmounts {
    bool found = false;
    Money net;
    Money fixed[4];
};
PackageAmounts packageAmounts(db::Connection &c, const QString &packageId);

// The PhilHealth share of each row under a package picked in a 2009 window: its net amount
// spread over the rows in proportion to their bills (in-patient a spread that never adds up
// gives the package's own split where it fits the bills, else the spread settled to the
// centavo; no bill at all: nothing). Out-patient, at a site whose package keeps the window's
// commands (`fixedWhenShort`), a net above the whole bill gives the package's own split.
// nullopt: the rows keep what they hold (an out-patient visit without a bill).
std::optional<QVector<Money>> packageShares(const QVector<ComputeRow> &rows, const PackageAmounts &package, bool inPatient, bool fixedWhenShort);

} // namespace shared
