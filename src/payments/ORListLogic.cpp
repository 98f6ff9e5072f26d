/*
 * Fills a list of receipts or vouchers, shows the breakdown of one entry, and turns a chosen row
 * into a report request. Loading the list replaces the rows and headings and, when something was
 * found, goes on to load the breakdown of the first row. The request is built from those same
 * rows, so the list has to be loaded before a row index means anything. The mode and the all-types
 * switch steer both the stored procedure called and the report chosen.
 */
#include "payments/ORListLogic.h"

#include "platform/db/Connection.h"
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/LookupValues.h"

#include <QHash>

namespace payments {

namespace {
// Columns keep the order of the recordset, and other code relies on it: generate() reads column 0
// as the number and column 1 as the start date.
QVector<QStringList> textRows(const db::Recordset &rs)
{
    QVector<QStringList> out;
    for (int r = 0; r < rs.RecordCount(); ++r) {
        QStringList row;
        // The third column of the lists and of the breakdowns is the amount paid.
        for (int col = 0; col < rs.fieldCount(); ++col)
            row << (col == 2 ? shared::Money::fromVariant(rs.valueAt(r, col)).text() : rs.valueAt(r, col).toString());
        out.append(row);
    }
    return out;
}

// The grid's headings for the columns a list brings: the captions the empty lists show.
QStringList headingsOf(const db::Recordset &rs)
{
    // Keys must be upper case, because the field name is upper-cased before the look-up. A field
    // without an entry is headed by its own name.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("ORNUMBER"), QStringLiteral("OR. #")},   {QStringLiteral("APVNUM"), QStringLiteral("APV #")},
        {QStringLiteral("DATEPAID"), QStringLiteral("Date")},    {QStringLiteral("AMOUNT"), QStringLiteral("Amount")},
        {QStringLiteral("IDNUM"), QStringLiteral("Adm. #")},     {QStringLiteral("PATIENTNAME"), QStringLiteral("Patient Name")},
        {QStringLiteral("CONFINEMENT"), QStringLiteral("Confinement")}, {QStringLiteral("HOSPNUM"), QStringLiteral("Hosp. #")}};
    QStringList out;
    for (const QString &field : rs.fieldNames())
        out << captions.value(field.toUpper(), field);
    return out;
}
} // namespace

QString ORListLogic::caption(int reportType)
{
    if (reportType == 1)
        return QStringLiteral("Refundable by O.R. #");
    if (reportType == 2)
        return QStringLiteral("Payment Register");
    return QStringLiteral("O.R. Information");
}

void ORListLogic::LoadORList(const QString &memberTypeNumber, const QString &search, const QString &startText, const QString &endText)
{
    const bool range = dateRange();
    const bool receipts = mode == Mode::OR;
    // The name is built in a fixed order, base, then All, then ByDateRange, and the arguments
    // follow the same order. Receipts of all types within dates call Medic_ORListAllByDateRange
    // with search, start and end; for one type the member type goes first.
    QString procedure = receipts ? QStringLiteral("Medicare..Medic_ORList") : QStringLiteral("Medicare..Medic_APVList");
    QVariantList args;
    if (allTypes)
        procedure += QStringLiteral("All");
    else
        args << memberTypeNumber;
    args << search;
    if (range) {
        procedure += QStringLiteral("ByDateRange");
        args << startText << endText;
    }
    const db::Recordset list = c_.call(procedure, args);
    rows = textRows(list);
    rowHeadings = headingsOf(list);
    if (rows.isEmpty()) {
        generateEnabled = false;
        return; // the details keep what they showed
    }
    generateEnabled = true;
    // Every mode but OR counts as vouchers here, Mode::Date included, to match the list procedure
    // chosen above.
    loadDetails(!receipts, rows.first().value(0), QString::number(memberType));
}

void ORListLogic::LoadORDetails(const QString &number, const QString &memberTypeNumber) { loadDetails(false, number, memberTypeNumber); }

void ORListLogic::LoadAPVDetails(const QString &number, const QString &memberTypeNumber) { loadDetails(true, number, memberTypeNumber); }

void ORListLogic::loadDetails(bool voucher, const QString &number, const QString &memberTypeNumber)
{
    // The details are always those of the number given, whichever check boxes are ticked.
    QString procedure = voucher ? QStringLiteral("Medicare..Medic_APVBreakDownList") : QStringLiteral("Medicare..Medic_ORBreakDownList");
    QVariantList args{number.trimmed()};
    if (allTypes)
        procedure += QStringLiteral("All");
    else
        args << memberTypeNumber;
    const db::Recordset claims = c_.call(procedure, args);
    details = textRows(claims);
    detailHeadings = headingsOf(claims);
}

// The site's third-viewer setting is tested first, then allOR, then the report of a single number.
// A row out of range gives an empty number, not a failure.
ORListLogic::Request ORListLogic::generate(int row) const
{
    Request out;
    const QString number = row >= 0 && row < rows.size() ? rows[row].value(0) : QString();
    reports::ReportRequest &r = out.request;
    const QString agency = allTypes ? QStringLiteral("ALL - ") : memberTypeName;
    if (site_.receiptReportOnThirdViewer) {
        out.viewer = Viewer::Third;
        r.WhatReport = 16;
        // The look-up gets its own copy, so the request below still carries the number as listed.
        // shared::ORAmount is read only after the look-up succeeds; otherwise the total is zero.
        QString found = number;
        r.TotalORAmount = shared::FindORAmount(found) ? shared::Money::readOrZero(shared::ORAmount) : shared::Money();
        r.StartDate = row >= 0 && row < rows.size() ? rows[row].value(1) : QString();
        r.ORNumber = number;
        static const QStringList names = {QStringLiteral("SSS"), QStringLiteral("GSIS"), QStringLiteral("Indigent"), QStringLiteral("OWP"),
                                          QStringLiteral("Voluntary"), QStringLiteral("Lifetime")};
        // The position in the list plus one is the code sent: GSIS is at index 1 and gives "2". A
        // name not listed exactly so is passed on unchanged.
        const int i = int(names.indexOf(memberTypeName));
        r.MemberType = i >= 0 ? QString::number(i + 1) : memberTypeName;
        return out;
    }
    if (allOR) {
        // This register exists for receipts only; in another mode the request goes back with its
        // viewer as initialised.
        if (mode != Mode::OR)
            return out;
        out.viewer = Viewer::Main;
        r.WhatReport = 92;
        r.ORNumber = number;
        r.MedicType = QString::number(memberType);
        r.Agency = agency;
        r.ReportType = allTypes ? 2 : 1;
        r.PaymentByAPV = false;
        // no dates: the register of every payment
        if (dateRange()) {
            r.StartDate = start.toString(QStringLiteral("MM/dd/yyyy"));
            r.EndDate = end.toString(QStringLiteral("MM/dd/yyyy"));
        }
        return out;
    }
    if (mode == Mode::Date)
        return out;
    out.viewer = Viewer::Main;
    r.WhatReport = 24;
    // All types force 2 here, overriding the ReportType member, which counts only for a single
    // type.
    r.ReportType = allTypes ? 2 : ReportType;
    if (mode == Mode::OR)
        r.ORNumber = number;
    else
        r.APVNumber = number;
    r.MedicType = QString::number(memberType);
    r.Agency = agency;
    r.PaymentByAPV = mode == Mode::APV;
    return out;
}

} // namespace payments
