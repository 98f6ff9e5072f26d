// Report codes of the claim form parts beside claim form 2, the programme ledgers and the claim
// lists: 37 to 40, 42 to 50, 52 to 54 and 56 (41, 51 and 55 have their own families).
#include "platform/db/Connection.h"
#include "reports/viewer/ReportCatalogue.h"
#include "shared/HospitalSettings.h"
#include "platform/db/Money.h"

#include <QDateTime>

namespace reports {

namespace {

ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
RequestValue idNum() { return [](const ReportRequest &r) { return QVariant(r.IdNum); }; }
RequestValue startDate() { return [](const ReportRequest &r) { return QVariant(r.StartDate); }; }
RequestValue endDate() { return [](const ReportRequest &r) { return QVariant(r.EndDate); }; }
RequestValue hospitalName() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalName); }; }
RequestValue hospitalAddress() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalAddress); }; }

// The programme type of the ledgers: ReportType 1 to 3 names it, any other keeps the request's.
QString programmeType(const ReportRequest &r) { return r.ReportType >= 1 && r.ReportType <= 3 ? QString::number(r.ReportType) : r.strtype; }

QString dateTimeText(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    if (!dt.isValid() || dt.date() == db::unsetDate())
        return {};
    return dt.toString(QStringLiteral("MM/dd/yyyy hh:mm ap"));
}

ReportEntry entry(int code, const char *caption, const char *file, QVector<ParameterValue> parameters, int reportType = kAnyType)
{
    ReportEntry e;
    e.code = code;
    e.reportType = reportType;
    e.caption = QString::fromLatin1(caption);
    e.file = QString::fromLatin1(file);
    e.hospitalTexts = true;
    e.parameters = std::move(parameters);
    return e;
}

// Code 44's confinement texts: at QJ and TWQ from the admission record, at GUX empty.
void preparePartialPart34(const ReportRequest &r, LoadState &state, db::Connection &c)
{
    const QString site = shared::hospital().ClientName;
    if (site != QLatin1String("QJ") && site != QLatin1String("TWQ") && site != QLatin1String("GUX"))
        return;
    QString confinement, account, admitted, discharged;
    if (site != QLatin1String("GUX")) {
        const db::Recordset rs = c.call(QStringLiteral("Medicare..MedicRep_AddInfo_Part34"), {r.IdNum.trimmed()});
        if (!rs.isEmpty()) {
            confinement = rs.text("Confinement");
            account = rs.text("AccountNumber");
            // a date the admission does not hold yet prints blank
            admitted = dateTimeText(rs.value("AdmDate"));
            discharged = dateTimeText(rs.value("DCRDate"));
        }
    }
    auto &p = state.preparedParameters;
    p.append({QStringLiteral("HOSPNUMBER"), r.HospNum});
    p.append({QStringLiteral("ROOMID"), r.RoomID});
    // QJ prints its confinement number as the account number
    p.append({QStringLiteral("ACCOUNTNUM"), site == QLatin1String("QJ") ? confinement : account});
    p.append({QStringLiteral("CONFINEMENT"), confinement});
    p.append({QStringLiteral("ADMDATE"), admitted});
    p.append({QStringLiteral("DCRDATE"), discharged});
}

// An amount text of the request as a number; a parameter the caller gave no amount is left unset.
ParameterValue givenAmount(const char *name, QString ReportRequest::*member)
{
    ParameterValue p = param(name, {});
    p.fromState = [member](const ReportRequest &r, const LoadState &) {
        const QString text = r.*member;
        return text.trimmed().isEmpty() ? QVariant() : shared::Money::readOrZero(text).toVariant();
    };
    return p;
}

// The variant text of the account-status reports: the number with one sign character before it.
QString signedNumberText(int n) { return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(qAbs(qint64(n))); }

} // namespace

void addClaimListCodes(ReportCatalogue &c)
{
    // Code 37: Part V, one of five files by MedicType (the preparation names it as the form).
    const char *part5[] = {"Part5.rpt", "Part5new.rpt", "Part5_Blank.rpt", "Part5newPreprinted.rpt", "Part4And5.rpt"};
    const QVector<ParameterValue> part5Parameters = {
        param("OPTIONTYPE", [](const ReportRequest &r) { return QVariant(r.Title); }),
        param("@IDNUM", idNum()),
        // The amounts the caller formatted ("1,234.50"), read whole; one the caller did not give
        // stays unset, so the form leaves it blank rather than print 0.00.
        givenAmount("TOTALPF", &ReportRequest::TotalPF),
        givenAmount("TOTALCASHMEDS", &ReportRequest::TotalDeduction),
        param("CAPACITY", [](const ReportRequest &r) { return QVariant(r.OffCap); }),
        param("SIGNATORY", [](const ReportRequest &r) { return QVariant(r.Signatory); })};
    for (int i = 0; i < 5; ++i) {
        ReportEntry e = entry(37, "Part V", part5[i], part5Parameters);
        e.form = QString::number(i + 1);
        c.add(e);
    }
    c.setPreparation(37, [](const ReportRequest &r, LoadState &state, db::Connection &) { state.form = r.MedicType; });

    c.add(entry(38, "FORM 3", "NewClaimForm3.rpt", {param("@IDNUM", idNum())}));

    // Codes 39 and 40: the programme ledgers; ReportType names the programme and the caption.
    const char *ledgers[] = {"HEMODIALYSIS PATIENT LEDGER", "RADIOTHERAPY PATIENT LEDGER", "CHEMOTHERAPY PATIENT LEDGER"};
    const RequestValue type = [](const ReportRequest &r) { return QVariant(programmeType(r)); };
    for (int t = 1; t <= 4; ++t) {
        const int variant = t <= 3 ? t : kAnyType;
        const char *caption = t <= 3 ? ledgers[t - 1] : "";
        c.add(entry(39, caption, "MedicHemoReport.rpt",
                    {param("@IDNUM", idNum()), param("@TYPE", type), param("@STARTDATE", startDate()), param("@ENDDATE", endDate())}, variant));
        c.add(entry(40, caption, "MedicHemoPatientReport.rpt", {param("@TYPE", type)}, variant));
    }

    c.add(entry(42, "FILED MEDICARE CLAIMS", "Form1Rep.rpt",
                {param("@STARTDATE", startDate()), param("@TYPE", [](const ReportRequest &r) { return QVariant(r.strtype); })}));

    ReportEntry discharges = entry(43, "DAILY DISCHARGES", "DailyDischargeList.rpt", {param("REPORTDATE", startDate())});
    discharges.databaseName = QStringLiteral("Patient_Data");
    c.add(discharges);

    c.add(entry(44, "Form 3 and 4", "PartialPart3And4.rpt",
                {param("@STRIDNUM", idNum()), param("@STRUSERID", [](const ReportRequest &r) { return QVariant(r.UserID); }),
                 param("PATIENTNAME", [](const ReportRequest &r) { return QVariant(r.PatientName); }), param("IDNUM", idNum()),
                 param("TOTALDEDUCTION", [](const ReportRequest &r) { return QVariant(r.TotalDeduction); }),
                 param("TOTALPF", [](const ReportRequest &r) { return QVariant(r.TotalPF); })}));
    c.setPreparation(44, preparePartialPart34);

    c.add(entry(45, "Final Diagnosis", "NewClaimDiagnosis.rpt", {param("@IDNUM", idNum())}));
    c.add(entry(46, "Final Diagnosis", "NewClaimServices.rpt",
                {param("@IDNUM", idNum()), param("@DOCTORID", [](const ReportRequest &r) { return QVariant(r.CompanyID); })}));
    c.add(entry(47, "", "UntaggedClaims.rpt", {param("@STARTDATE", startDate()), param("@ENDDATE", endDate())}));
    c.setPreparation(47, [](const ReportRequest &r, LoadState &state, db::Connection &) { state.caption = r.Title; });
    c.add(entry(48, "Final Diagnosis", "NewClaimDischarges.rpt",
                {param("@IDNUM", idNum()), param("STARTDATE", startDate()), param("ENDDATE", endDate()),
                 param("@DOCID", [](const ReportRequest &r) { return QVariant(r.DoctorID); })}));

    // Code 49: the untransmitted list for ReportType 1, the unprinted one otherwise.
    const QVector<ParameterValue> unprinted = {param("@STARTDATE", startDate()), param("@ENDDATE", endDate()),
                                               param("@TYPE", [](const ReportRequest &r) { return QVariant(r.Title); }),
                                               param("HOSPITALNAME", hospitalName()), param("HOSPITALADDRESS", hospitalAddress())};
    c.add(entry(49, "UNPRINTED CLAIMS", "UntransmittedClaims.rpt", unprinted, 1));
    c.add(entry(49, "UNPRINTED CLAIMS", "UnPrintedClaims.rpt", unprinted));

    // Code 50: only the date-range list reads the last day.
    const ParameterValue from = dateParameter(param("@STARTDATE", startDate()), "start date");
    const ParameterValue to = dateParameter(param("@ENDDATE", endDate()), "end date");
    c.add(entry(50, "MONTHLY TRANSMITTAL REPORT", "MonthlyTransmittalRepDetails.rpt", {from}, 1));
    c.add(entry(50, "MONTHLY TRANSMITTAL REPORT", "MonthlyTransmittalRepSummary.rpt", {from}, 2));
    c.add(entry(50, "MONTHLY TRANSMITTAL REPORT", "MonthlyTransmittalListSummary.rpt", {from, to}, 3));
    c.add(entry(50, "MONTHLY TRANSMITTAL REPORT", "MonthlyTransmittalListSummary.rpt", {from}));

    c.add(entry(52, "MONTHLY STATISTIC REPORT", "rptMonthlyStatistic.rpt", {param("@STARTDATE", startDate()), param("@ENDDATE", endDate())}));
    c.add(entry(53, "POSSIBLE MEDICARE BENIFIT", "UnpaidCharges.rpt",
                {param("@STRSTARTDATE", startDate()), param("@STRENDDATE", endDate()),
                 param("@STRMEDTYPE", [](const ReportRequest &r) { return QVariant(r.MedicType); }),
                 param("@STRTYPE", [](const ReportRequest &r) { return QVariant(r.Title); })}));

    // Code 54: the four receivable states name their caption; 5 to 13 are the payment states.
    const QVector<ParameterValue> status = {param("STARTDATE", startDate()), param("ENDDATE", endDate()),
                                            param("REPORTTYPE", [](const ReportRequest &r) { return QVariant(signedNumberText(r.ReportType)); }),
                                            param("PATIENTTYPE", [](const ReportRequest &r) { return QVariant(r.Title); }),
                                            param("MEDICTYPE", [](const ReportRequest &r) { return QVariant(r.MedicType); })};
    // The account status lists the claims the hospital collects (a direct filer's only where it
    // takes the payments for direct filers).
    QVector<ParameterValue> accounts = status;
    accounts << directFilersParameter();
    const char *states[] = {"UNPAID ACCOUNTS", "UNDERPAID ACCOUNTS", "FULLYPAID ACCOUNTS", "OVERPAID ACCOUNTS"};
    for (int t = 1; t <= 4; ++t)
        c.add(entry(54, states[t - 1], "rptReceivableStatus.rpt", accounts, t));
    for (int t = 5; t <= 13; ++t)
        c.add(entry(54, "", "rptPaymentStatus.rpt", status, t));
    c.add(entry(54, "", "rptReceivableStatus.rpt", accounts));

    c.add(entry(56, "Doctors Services Performed", "NewClaimServicePerformed.rpt", {param("@IDNUM", idNum())}));
}

} // namespace reports
