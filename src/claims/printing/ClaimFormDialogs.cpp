/*
 * Builds report requests for claim form 3 and the signature form, and reads and writes the footer
 * remark of a claim. The request builders touch no database; they return filled requests for the
 * caller to show. The signature form's requests depend on the sheet count and on the positions
 * worked out for each sheet.
 */
#include "claims/printing/ClaimFormDialogs.h"

#include "platform/db/Connection.h"
#include "reports/viewer/ReportRequest.h"

namespace claims::printing {

reports::ReportRequest claimForm3Request(const QString &idNum, bool back)
{
    reports::ReportRequest r;
    r.ReportType = back ? 2 : 1;
    r.WhatReport = 64;
    r.IdNum = idNum.trimmed();
    return r;
}

QString loadSOAFooter(db::Connection &c, const QString &idNum, const QString &current)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT SOAFooter FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum});
    if (rs.RecordCount() == 0)
        return current;
    // A null remark becomes empty text, while a missing row above leaves the caller's text
    // standing.
    return rs.valueAt(0, 0).isNull() ? QString() : rs.valueAt(0, 0).toString();
}

void saveSOAFooter(db::Connection &c, const QString &idNum, const QString &footer)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"), {footer, idNum});
}

db::LoadedRows soaFooterRows(const QString &idNum)
{
    const QString id = idNum.trimmed();
    return db::LoadedRows(QStringLiteral("the statement of account's foot notes of claim %1").arg(id), QStringLiteral("Medicare..tbMedPatient"),
                          [idNum, id](db::Connection &c) {
                              // The trimmed number serves the labels only; the query gets the
                              // number as passed. With empty text as the fallback, a missing row
                              // and a null remark look alike here.
                              return db::ShownRows{db::ShownRecord{QStringLiteral("Claim %1").arg(id), {{QStringLiteral("the remark"), loadSOAFooter(c, idNum, QString())}}}};
                          });
}

int signatureSheetCount(int d)
{
    if (d <= 0)
        return 0;
    if (d == 1)
        return 1;
    // Integer division: 4 doctors give 5 / 3 + 1 = 2 sheets, 5 give 6 / 3 + 1 = 3.
    return (d + 1) / 3 + 1;
}

std::array<int, 3> signatureSheetPositions(int sheet) { return {3 * sheet - 2, 3 * sheet - 1, 3 * sheet}; }

QVector<reports::ReportRequest> signatureFormRequests(const SignatureFormPrint &p)
{
    QVector<reports::ReportRequest> out;
    if (p.idNum.isEmpty())
        return out;
    // With no paid doctor the count is 0, yet the loop still makes sheet 1 with positions 1 to 3.
    // Five doctors make three sheets, the last with positions 7 to 9.
    const int n = signatureSheetCount(p.doctorsWithFee);
    // one sheet at least; every sheet continues the positions of the one before
    for (int sheet = 1; sheet <= std::max(1, n); ++sheet) {
        reports::ReportRequest r;
        r.WhatReport = 86;
        if (p.formVariant >= 1 && p.formVariant <= 5)
            r.ReportType = p.formVariant;
        r.SignatoryID = p.signatoryID;
        r.UserID = p.userID;
        r.IdNum = p.idNum;
        r.PatientName = QString();
        const auto pos = signatureSheetPositions(sheet);
        r.DocCount1 = pos[0];
        r.DocCount2 = pos[1];
        r.DocCount3 = pos[2];
        out.append(r);
    }
    return out;
}

} // namespace claims::printing
