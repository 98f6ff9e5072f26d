#pragma once
#include <QString>
#include <limits>
#include <optional>

class QWidget;

namespace reports::catalogue {

// How a box's text reads as a whole number:
//  - Strict: an empty box is 0; any other text must be a whole number as it stands;
//  - LeadingNumber: the leading number of the text, as the clerk's entries are read ("12 pts"
//    reads 12, a text without a leading number reads 0).
enum class TypedNumber { Strict, LeadingNumber };

// The whole number a box holds, or nothing after telling the clerk (title "Message") that the box
// named `box` does not hold a whole number (from `minimum` to `maximum`, where the caller limits it).
std::optional<qint64> readWholeNumber(const QString &text, const QString &box, TypedNumber mode,
                                      qint64 minimum = std::numeric_limits<qint64>::min(), qint64 maximum = std::numeric_limits<qint64>::max(),
                                      QWidget *parent = nullptr);

} // namespace reports::catalogue
