/*
 * Keeps a list of claims with a text mark per row and prints the marked ones one after another. A
 * search fills the list, clicks turn the mark in cell 7, and the print run takes the rows marked
 * "2" in list order. For each of them it calls the set-up, computation and totals procedures
 * before it builds the report request, then hands that request to the callback given at
 * construction. The callback's answer decides whether the claim's print count is stored. The
 * variant selects the search procedure, the way marks turn and whether totals go into the request.
 */
#include "claims/printing/BatchReprint.h"

#include "platform/db/Digits.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "reports/viewer/ReportRequest.h"
#include "shared/HospitalSettings.h"
#include "platform/db/Money.h"
#include "shared/lookups/Lookups.h"

namespace claims::printing {

namespace {

bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Stricter than isNumber: a sign, a point, a space or a letter anywhere fails, and so does empty
// text.
bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return shared::isAsciiDigit(ch); });
}

// A zero total prints as the empty text.
QString totalText(const QVariant &v)
{
    const shared::Money m = shared::Money::fromVariant(v);
    return m == shared::Money() ? QString() : m.format(u"###,###,##0.00");
}

} // namespace

// The connection and the settings are held by reference and must outlive this object. The site
// rules are worked out once here from the client name, so a later change of that name has no
// effect. The callback is called without a check, so it must not be empty.
BatchReprint::BatchReprint(Variant variant, db::Connection &c, const shared::HospitalSettings &settings, ShowReport show)
    : variant_(variant), c_(c), s_(settings), site_(printSiteRules(settings.ClientName)), show_(std::move(show))
{
}

QString BatchReprint::caption() const
{
    return variant_ == Variant::ComputedClaims ? QStringLiteral("Continuous Printing") : QStringLiteral("Printing of Part 3 and  4  (Filed Claims)");
}

void BatchReprint::search(const QString &input)
{
    const QString text = input.trimmed();
    const QString procedure =
        variant_ == Variant::ComputedClaims ? QStringLiteral("Medicare..Medic_GetComputedClaims") : QStringLiteral("Medicare..Medic_GetComputedFiledClaims");
    try {
        // The second argument tells the procedure how to read the text: "2" for an admission
        // number, "1" for a last name.
        const db::Recordset rs = c_.call(procedure, {text, isNumber(text) ? QStringLiteral("2") : QStringLiteral("1")});
        if (rs.RecordCount() == 0)
            return;
        // Cleared only after the call has succeeded and brought rows, which is what keeps the old
        // list on a failure or an empty result.
        rows_.clear();
        for (int r = 0; r < rs.RecordCount(); ++r) {
            Row row;
            // Short results are padded to nine cells, because click and print index cell 7
            // directly.
            for (int col = 0; col < 9; ++col)
                row.cells << (col < rs.fieldCount() ? rs.valueAt(r, col).toString() : QString());
            rows_.append(row);
        }
        remembered_ = rows_.size();
    } catch (const std::exception &e) {
        ui::Prompt::message(QStringLiteral("The claims could not be listed: %1").arg(QString::fromUtf8(e.what())), QStringLiteral("Medicare"),
                            ui::Prompt::Icon::Critical);
    }
}

int BatchReprint::find(const QString &text) const
{
    if (remembered_ < 6 || text.isEmpty())
        return -1;
    const int column = isNumber(text) ? 0 : 1;
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].cells.value(column).startsWith(text))
            return r;
    return -1;
}

void BatchReprint::click(int r)
{
    if (r < 0 || r >= rows_.size())
        return;
    // "0" and "1" both turn to "2". Unselecting a computed claim reads its print count again to
    // choose between "1" and "0"; a filed claim goes back to "0" without a query.
    QString &mark = rows_[r].cells[7];
    if (mark == QLatin1String("0") || mark == QLatin1String("1"))
        mark = QStringLiteral("2");
    else if (variant_ == Variant::ComputedClaims && CheckAlreadyPrinted(rows_[r].idNum().trimmed()))
        mark = QStringLiteral("1");
    else
        mark = QStringLiteral("0");
}

bool BatchReprint::CheckAlreadyPrinted(const QString &idNum) const
{
    // A null count reads as 0, and a claim without a row counts as not printed.
    const db::Recordset rs =
        c_.open(QStringLiteral("SELECT COALESCE(CountPrinting, 0) AS CountPrinting FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum.trimmed()});
    return rs.RecordCount() > 0 && rs.toInt(QStringLiteral("CountPrinting")) >= 1;
}

int BatchReprint::print()
{
    int printed = 0;
    for (Row &row : rows_) {
        if (row.mark() != QLatin1String("2"))
            continue;
        const QString claim = row.idNum(), encoder = row.encoder();
        c_.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {claim, encoder});
        c_.call(allDigits(claim) ? QStringLiteral("Medicare..Medic_AutoComputeCharges") : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
                {claim, encoder});
        // Both texts stay empty when the procedure returns no row.
        QString deduction, pf;
        const db::Recordset totals = c_.call(QStringLiteral("Medic_GetDeductionAndPF"), {claim.trimmed()});
        if (totals.RecordCount() > 0) {
            deduction = totalText(totals.valueAt(0, totals.fieldIndex(QStringLiteral("TotalMedicare"))));
            pf = totalText(totals.valueAt(0, totals.fieldIndex(QStringLiteral("TotalPF"))));
        }
        reports::ReportRequest r;
        r.PatientName = row.patientName();
        if (variant_ == Variant::ComputedClaims) {
            r.TotalDeduction = deduction;
            r.TotalPF = pf;
        }
        r.UserID = encoder;
        r.IdNum = claim;
        if (s_.isAllowDistributeSlashing && shared::IsDistribute(claim)) {
            const QString package = shared::GetPackageID(claim).trimmed();
            // The package is compared as text for computed claims and as a number for filed ones,
            // so "4.0" matches only for the latter. A match gives report 2 with type 1 if the site
            // rule allows it; other distributed claims get report 61.
            const bool fourth = variant_ == Variant::ComputedClaims ? package == QLatin1String("4") : (isNumber(package) && package.toDouble() == 4);
            if (site_.packageFourOnStatement && fourth) {
                r.WhatReport = 2;
                r.ReportType = 1;
            } else {
                r.WhatReport = 61;
            }
        } else {
            r.WhatReport = 2;
        }
        // the claim is marked printed only once its report went to the printer
        if (show_(r)) {
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {claim});
            ++printed;
        }
        // A filed claim loses its selection whether or not it was printed; a computed claim keeps
        // mark "2".
        if (variant_ == Variant::FiledClaims)
            row.cells[7] = QStringLiteral("0");
    }
    return printed;
}

} // namespace claims::printing
