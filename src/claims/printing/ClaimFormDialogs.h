#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>

namespace db {
class Connection;
}
namespace reports {
struct ReportRequest;
}

// The logic of the small claim-form dialogs, without their windows: claim form 3, the statement
// of account's footer remark and the claim signature form.
namespace claims::printing {

// Claim form 3: the front (`back` false) or the back of the claim's form, report code 64.
reports::ReportRequest claimForm3Request(const QString &idNum, bool back);

// The footer remark stored with the claim; `current` when the claim has no row (NULL reads "").
QString loadSOAFooter(db::Connection &c, const QString &idNum, const QString &current);
// Stores the remark as typed, apostrophes and all.
void saveSOAFooter(db::Connection &c, const QString &idNum, const QString &footer);
// The claim's footer remark as the footer window shows and saves over it (db::LoadedRows).
db::LoadedRows soaFooterRows(const QString &idNum);

// The number of signature-form sheets for D doctors with a fee: 0 for none, 1 for one, then one
// more sheet for every three doctors (2 to 4 give 2, 5 to 7 give 3, 8 gives 4).
int signatureSheetCount(int doctorsWithFee);
// The three doctor positions of sheet s (1-based): 3s-2, 3s-1, 3s.
std::array<int, 3> signatureSheetPositions(int sheet);

// The claim signature form of a claim: one request (code 86) per sheet, each shown modally in turn.
// `formVariant` 1 to 5 picks the layout; another value is not set. No claim prints nothing.
struct SignatureFormPrint {
    QString idNum;
    QString signatoryID;
    QString userID;
    int formVariant = 0;
    int doctorsWithFee = 0;
};
QVector<reports::ReportRequest> signatureFormRequests(const SignatureFormPrint &p);

} // namespace claims::printing
