// Report codes 1 (statement of accounts) and 2 (claim form parts).
#include "platform/db/Connection.h"
#include "reports/viewer/ReportCatalogue.h"
#include "reports/viewer/ViewerServices.h"
#include "shared/HospitalSettings.h"

#include <QDate>

namespace reports {

namespace {

RequestValue idNum() { return [](const ReportRequest &r) { return QVariant(r.IdNum); }; }
RequestValue userId() { return [](const ReportRequest &r) { return QVariant(r.UserID); }; }

QString dateTimeText(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    if (!dt.isValid() || dt.date() == db::unsetDate())
        return {};
    return dt.toString(QStringLiteral("MM/dd/yyyy hh:mm ap"));
}

} // namespace

void prepareClaimFormParts(const ReportRequest &request, LoadState &state, db::Connection &connection)
{
    const QString site = shared::hospital().ClientName;
    // 1. The confinement texts of the sites whose forms print them.
    if (site == QLatin1String("QELT") || site == QLatin1String("TWQ") || site == QLatin1String("QJ") || site == QLatin1String("GUX")) {
        const db::Recordset rs = connection.call(QStringLiteral("Medicare..MedicRep_AddInfo_Part34"), {request.IdNum.trimmed()});
        if (!rs.isEmpty()) {
            state.confinement = rs.text("Confinement");
            state.accountNumber = rs.text("AccountNumber");
            // a claim still confined has no discharge yet: its date prints blank
            state.admissionTime = dateTimeText(rs.value("AdmDate"));
            state.dischargeTime = dateTimeText(rs.value("DCRDate"));
        }
    }
    // 2. The admission date chooses the parts of the form.
    state.admissionDate = viewerServices().GetAdmissionDate(request.IdNum);
    const QDate admitted = QDate::fromString(state.admissionDate, QStringLiteral("MM/dd/yyyy"));
    if (!admitted.isValid())
        throw db::Error(QStringLiteral("The admission date of claim %1 was not found: the claim form cannot be printed.").arg(request.IdNum.trimmed()));
    const QDate implemented = shared::hospital().FormsImplementationDate.date();
    if (!implemented.isValid() || admitted >= implemented) {
        state.form = QStringLiteral("after");
        // 3. At TWEP the case-rate package chooses between the package forms and the old one.
        if (site == QLatin1String("TWEP"))
            state.form = viewerServices().HasCaseRatePackage(request.IdNum) ? QStringLiteral("after-package") : QStringLiteral("after-nopackage");
    } else {
        state.form = QStringLiteral("before");
    }
}

void addStatementAndClaimFormCodes(ReportCatalogue &c)
{
    // Code 1: the statement of accounts over the charge rows the caller prepared for the claim
    // and the user.
    ReportEntry soa;
    soa.code = 1;
    soa.caption = QStringLiteral("Statement of Accounts");
    soa.file = QStringLiteral("Charges.rpt");
    soa.hospitalTexts = true;
    soa.parameters = {{QStringLiteral("IDNUM"), idNum()},
                      {QStringLiteral("USERID"), userId()},
                      {QStringLiteral("@STRIDNUM"), idNum()},
                      {QStringLiteral("@STRUSERID"), userId()}};
    soa.subreports = {{1, QStringLiteral("ChargesSummary.rpt"), {{QStringLiteral("@STRIDNUM"), idNum()}, {QStringLiteral("@STRUSERID"), userId()}}, true}};
    c.add(soa);

    // Code 2: the claim form parts by admission date, site, package and variant.
    auto part = [&](int type, const QString &site, const QString &form, const QString &caption, const QString &file, const QString &remarks) {
        ReportEntry e;
        e.code = 2;
        e.reportType = type;
        e.site = site;
        e.form = form;
        e.caption = caption;
        e.file = file;
        e.claimForm = ClaimFormParameters::Full;
        e.printRemarks = remarks;
        c.add(e);
    };
    const QString form34 = QStringLiteral("Form 3 and 4"), form23 = QStringLiteral("Form 2 and 3");
    const QString log34 = QStringLiteral("Print Claim Form 2 Part III & IV");
    const QString log23 = QStringLiteral("Print Claim Form 2 Part II & III");
    part(kAnyType, {}, QStringLiteral("before"), form34, QStringLiteral("Part3And4.rpt"), log34);
    part(kAnyType, QStringLiteral("QJ"), QStringLiteral("after"), form34, QStringLiteral("Part3And4.rpt"), log34);
    part(1, QStringLiteral("TWEP"), QStringLiteral("after-package"), form23, QStringLiteral("Part3And4NewBorn.rpt"),
         QStringLiteral("Print Claim Form 2 Part III & IV New Born"));
    part(kAnyType, QStringLiteral("TWEP"), QStringLiteral("after-package"), form23, QStringLiteral("Part2And3.rpt"), log23);
    part(kAnyType, QStringLiteral("TWEP"), QStringLiteral("after-nopackage"), form23, QStringLiteral("Part2And3_OLD.rpt"),
         QStringLiteral("Print Claim Form 2 Part II & III (Old)"));
    part(kAnyType, {}, QStringLiteral("after"), form23, QStringLiteral("Part2And3.rpt"), log23);
    c.setPreparation(2, prepareClaimFormParts);
}

} // namespace reports
