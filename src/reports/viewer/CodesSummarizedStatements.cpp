// Report codes 57 and 58: the summarized statement of account of a claim, prepared in the billing
// database for the signed-in user and read from there.
#include "platform/db/Connection.h"
#include "platform/suite/UserAccount.h"
#include "reports/viewer/ReportCatalogue.h"
#include "shared/HospitalSettings.h"

namespace reports {

namespace {

// Indexed by report type minus one: type 1 takes the first name and type 6 the last, so the order
// is part of the data. The loop that registers code 58 runs from 1 to 6 and needs exactly these
// six entries.
const char *const kFiles58[] = {"SOA_Summarized_Columns_PHIC_New.rpt", "SOA_Summarized_Columns_PHIC.rpt",
                                "SOA_Summarized_Columns_PHIC_New_preprinted.rpt", "SOA_Summarized_Columns_PHIC_New_SPLIT.rpt",
                                "SOA_Summarized_Columns_PHIC_SPLIT.rpt", "SOA_Summarized_Columns_PHIC_SPLIT_XML.rpt"};

// Pairs the loading procedure with the report file of the same type: types 4 and 5 print the two
// SPLIT files, type 6 the SPLIT_XML file, and other types fall through to the plain procedure. A
// change here must keep step with kFiles58. Only code 58 asks; code 57 names the plain procedure
// itself.
QString billingProcedure(int reportType)
{
    if (reportType == 4 || reportType == 5)
        return QStringLiteral("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT");
    if (reportType == 6)
        return QStringLiteral("BILLING..sp_TIRV_LoadSOA_PHIC_SPLIT_XML");
    return QStringLiteral("BILLING..sp_TIRV_LoadSOA");
}

// The patient row is read and checked before anything is written; then the statements run in
// one transaction, so a refused claim leaves the database as it was.
void prepareStatement(const ReportRequest &r, LoadState &state, db::Connection &c, bool complete)
{
    state.databaseName = QStringLiteral("BILLING");
    suite::UserAccount *user = suite::ActiveUser();
    // With nobody signed in, the code and the name are empty texts, and the statement is still
    // prepared with them.
    const QString employeeCode = user ? user->EmployeeCode() : QString();
    const QString employeeName = user ? user->EmployeeName() : QString();
    const db::Recordset row = c.call(QStringLiteral("Patient_Data..sp_adm_loadoutpatient_phic"), {r.IdNum});
    // Leaving here skips the transaction and leaves preparedParameters untouched. The number is
    // trimmed for the message only; the procedures receive IdNum as the request holds it.
    if (row.isEmpty())
        throw db::Error(QStringLiteral("Claim %1 has no patient record: its statement of account cannot be printed.").arg(r.IdNum.trimmed()));
    c.transaction([&] {
        // Code 58 runs the two saves ahead of the loading procedure; code 57 runs the loading
        // procedure alone.
        if (complete) {
            c.call(QStringLiteral("Medicare..Medic_SaveDiscount"), {r.IdNum});
            c.call(QStringLiteral("Medicare..Medic_SaveHMO"), {r.IdNum});
        }
        // For example, code 58 of type 5 calls the SPLIT procedure with "Y", while code 57 calls
        // the plain one with "N" whatever its type.
        c.call(complete ? billingProcedure(r.ReportType) : QStringLiteral("BILLING..sp_TIRV_LoadSOA"),
               {r.IdNum, QString(), complete ? QStringLiteral("Y") : QStringLiteral("N"), employeeCode});
    });
    auto text = [&](const char *column) { return QVariant(db::valueText(row.value(QLatin1String(column)))); };
    auto &p = state.preparedParameters;
    p.append({QStringLiteral("@IDNUM"), r.IdNum});
    // The account number is passed twice, under the name with the @ and under the one without;
    // they are two separate parameters.
    p.append({QStringLiteral("@ACCOUNTNUM"), text("AccountNum")});
    p.append({QStringLiteral("ACCOUNTNUM"), text("AccountNum")});
    p.append({QStringLiteral("AGE"), text("Age")});
    p.append({QStringLiteral("HOSPADD"), shared::hospital().HospitalAddress});
    p.append({QStringLiteral("PXNAME"), text("PatientName")});
    p.append({QStringLiteral("ADDRESS"), text("Address")});
    p.append({QStringLiteral("COMPANY"), text("Company")});
    p.append({QStringLiteral("HOSPNUM"), text("HospNum")});
    p.append({QStringLiteral("ADMDATE"), text("AdmDate")});
    p.append({QStringLiteral("DCRDATE"), text("DCRDate")});
    // From here on the two codes differ in places: the room and the doctor come from other columns
    // of the same patient row.
    p.append({QStringLiteral("ROOM"), complete ? text("RoomID") : text("Room")});
    // Code 57 still passes the rate, as an empty text. The explicit QVariant gives both branches
    // of the conditional one type.
    p.append({QStringLiteral("RATE"), complete ? text("RoomRate") : QVariant(QString())});
    p.append({QStringLiteral("ADMTIME"), text("AdmTIME")});
    p.append({QStringLiteral("DCRTIME"), text("DcrTIME")});
    p.append({QStringLiteral("REMARKS"), text("Remarks")});
    p.append({QStringLiteral("FORWARDEDBALANCE"), QVariant(int(0))});
    p.append({QStringLiteral("@COMPLETE"), QStringLiteral("Y")});
    p.append({QStringLiteral("@USERID"), employeeCode});
    p.append({QStringLiteral("DOCTOR"), complete ? text("Doctor") : text("doctorID1")});
    // code 57 passes the credit limit with its own type, code 58 as text
    p.append({QStringLiteral("GUARANTEE"), complete ? text("creditlimit") : row.value(QStringLiteral("creditlimit"))});
    p.append({QStringLiteral("HOSPITALTIN"), QString() /* the hospital's TIN: no setting holds it */});
    p.append({QStringLiteral("HOSPITALTELNO"), QString() /* nor its telephone number */});
    p.append({QStringLiteral("CASETYPE"), complete ? text("CaseType") : QVariant(QString())});
    p.append({QStringLiteral("USER"), employeeName});
    // Code 57 does not pass these two names at all, unlike the rate and the case type, which it
    // passes empty.
    if (complete) {
        p.append({QStringLiteral("BILLINGDATE"), text("BillingDate")});
        p.append({QStringLiteral("RESPONSIBLEPERSON"), text("GuarantorName")});
    }
}

// Builds a row without main parameters of its own, because prepareStatement supplies them through
// the load state. Only the footer subreport has a parameter here, and it reads IdNum from the
// request when the value is asked for.
ReportEntry statement(int code, int reportType, const char *file)
{
    ReportEntry e;
    e.code = code;
    e.reportType = reportType;
    e.caption = QStringLiteral("Summarized Statement Of Accounts");
    e.file = QString::fromLatin1(file);
    e.hospitalTexts = true;
    e.databaseName = QStringLiteral("BILLING");
    e.subreports = {{1, QStringLiteral("ReportFooter.rpt"), {{QStringLiteral("@IDNUM"), [](const ReportRequest &r) { return QVariant(r.IdNum); }}}}};
    return e;
}

} // namespace

void addSummarizedStatementCodes(ReportCatalogue &c)
{
    c.add(statement(57, kAnyType, "SOA_Summarized_Columns_PHIC.rpt"));
    // A preparation is stored per code, not per type, so the two codes share one function and the
    // last argument tells them apart.
    c.setPreparation(57, [](const ReportRequest &r, LoadState &s, db::Connection &conn) { prepareStatement(r, s, conn, false); });
    // Each type gets its own row and none is added for kAnyType, so these rows do not answer a
    // request for code 58 with a type outside 1 to 6.
    for (int t = 1; t <= 6; ++t)
        c.add(statement(58, t, kFiles58[t - 1]));
    c.setPreparation(58, [](const ReportRequest &r, LoadState &s, db::Connection &conn) { prepareStatement(r, s, conn, true); });
}

} // namespace reports
