#pragma once
#include <QString>
#include <QVariant>

// The category of a hospital charge. Every charge belongs to the category of its revenue centre,
// read from Build_File..tbcoRevenueCode.PHICCategory: the one rule the actual charges, the HMO and
// discount shares and the statement of accounts all use.
namespace shared {

// Numbered as the revenue-code table stores them; 1 to 4 are also the rows of the computation
// grids and the categories the look-ups take as "1" to "4".
enum class ChargeCategory {
    ProfessionalFee = 0, // doctors' fees billed through the hospital: not a hospital charge
    RoomBoard = 1,
    Drugs = 2,
    Others = 3,          // x-ray, laboratory and others
    OperatingRoom = 4,
};

// The column of Build_File..tbcoRevenueCode that holds a revenue centre's category.
inline QString revenueCategoryColumn() { return QStringLiteral("PHICCategory"); }

// The category of a charge from its revenue centre's stored category: "1" to "4" the four
// hospital categories, "0" a professional fee. A revenue centre without a row or a category, or
// with any other value, counts among the others: the revenue code alone never decides.
ChargeCategory chargeCategory(const QVariant &storedCategory);

// The category as the look-ups write it ("0" to "4").
inline QString categoryCode(ChargeCategory c) { return QString::number(int(c)); }

} // namespace shared
