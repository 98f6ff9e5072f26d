#pragma once
#include <QString>

// The claim's tracking number as the Code 128 (code set B) text of claim form 2's barcode: start
// character, the number, its check character and the stop character, each character standing for
// one symbol by its Windows-1252 code.
namespace claims::printing::modBarcode {

// Symbol value (0 to 106) to the character code that stands for it.
int Code128ValueToChar(int value);
// Character code to its symbol value.
int Code128CharToValue(int code);
// The check character of a text as a one-character text; the apostrophe comes back as four
// apostrophes ("''''"), the form the report file expects. The sum is kept in 64 bits, so any
// length of text works.
QString Code128CheckChar(const QString &text);
// Start B + the tracking number + its check character + stop.
QString trackingBarcodeText(const QString &trackingNumber);

} // namespace claims::printing::modBarcode
