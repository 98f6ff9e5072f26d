// Report codes of the insurer payments: 23 (the underpayment letter), 24 (refundables and payment registers by receipt or
// voucher), 27 (a receipt's batch payments), 55 (one claim's payments) and 92 (payment registers
// of a period or receipt).
#include "reports/viewer/ReportCatalogue.h"
#include "shared/HospitalSettings.h"

namespace reports {

namespace {

// Stores the value as a function, so registering a code reads neither a request nor the hospital
// settings. They are read when that function is called for a load.
ParameterValue param(const char *name, RequestValue value) { return {QString::fromLatin1(name), std::move(value)}; }
RequestValue hospitalName() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalName); }; }
RequestValue hospitalAddress() { return [](const ReportRequest &) { return QVariant(shared::hospital().HospitalAddress); }; }
// Drops blanks around the member type: " 2 " goes out as "2". The registers of codes 24 and 92
// that filter by member type share this one reader, so they all get the same text.
RequestValue memberType() { return [](const ReportRequest &r) { return QVariant(r.MedicType.trimmed()); }; }
RequestValue agency() { return [](const ReportRequest &r) { return QVariant(r.Agency); }; }
RequestValue orNumber() { return [](const ReportRequest &r) { return QVariant(r.ORNumber); }; }

} // namespace

// Later entries are built from earlier ones, so the order of the statements matters. The
// refundable entry must have its parameters before the receipt register, the schedule and the
// member-type register copy them.
void addPaymentReportCodes(ReportCatalogue &c)
{
    // Code 23: the claim's underpayment letter, stored by the letter window just before.
    ReportEntry letter;
    letter.code = 23;
    letter.caption = QStringLiteral("Report Document");
    letter.file = QStringLiteral("ReportReasonUnderpayment.rpt");
    // The claim's IdNum goes out under the name ADMNUMBER and exactly as the request holds it,
    // unlike code 55, which trims it.
    letter.parameters = {param("ADMNUMBER", [](const ReportRequest &r) { return QVariant(r.IdNum); })};
    c.add(letter);

    // Code 24: variant 1 from the common folder; variant 2 from the site's folder, by voucher or by
    // receipt as the register window asked (its preparation names the form).
    ReportEntry refundable;
    refundable.code = 24;
    refundable.reportType = 1;
    refundable.caption = QStringLiteral("Medicare Refundable");
    refundable.file = QStringLiteral("RefundablePerOR.rpt");
    // Variants 2 (by receipt), 3 and 5 take a copy of this list. A parameter added here reaches
    // them too, while one added after the copies are made would reach variant 1 alone.
    refundable.parameters = {param("@MEMBERTYPE", memberType()), param("TITLE", agency()), param("@ORNUMBER", orNumber()),
                             param("HOSPITALNAME", hospitalName()), param("HOSPITALADDRESS", hospitalAddress())};
    c.add(refundable);
    ReportEntry byReceipt;
    byReceipt.code = 24;
    byReceipt.reportType = 2;
    // This text has to equal the one the preparation of code 24 puts in the state. Both entries of
    // variant 2 carry the same code and type, and only the form tells them apart.
    byReceipt.form = QStringLiteral("receipt");
    byReceipt.caption = QStringLiteral("Payment Register");
    byReceipt.folder = ReportFolder::Site;
    byReceipt.file = QStringLiteral("PaymentRegister.rpt");
    byReceipt.hospitalTexts = true;
    byReceipt.parameters = refundable.parameters;
    c.add(byReceipt);
    // Copied from the receipt entry, so code, type 2, caption, site folder and hospital texts
    // carry over. Form, file and parameters are the parts that differ and are replaced below.
    ReportEntry byVoucher = byReceipt;
    byVoucher.form = QStringLiteral("voucher");
    byVoucher.file = QStringLiteral("PaymentRegisterByAPV.rpt");
    // Same list as the receipt register, but @APVNUMBER takes the place of @ORNUMBER, since this
    // register is looked up by voucher.
    byVoucher.parameters = {param("@MEMBERTYPE", memberType()), param("TITLE", agency()),
                            param("@APVNUMBER", [](const ReportRequest &r) { return QVariant(r.APVNumber); }),
                            param("HOSPITALNAME", hospitalName()), param("HOSPITALADDRESS", hospitalAddress())};
    c.add(byVoucher);
    // Variants 3 to 5: the schedule of underpayment and the registers over every member type.
    ReportEntry schedule;
    schedule.code = 24;
    schedule.reportType = 3;
    schedule.caption = QStringLiteral("Schedule of Underpayment Per OR");
    schedule.file = QStringLiteral("ScheduleOfUnderPaymentPerOR.rpt");
    schedule.hospitalTexts = true;
    schedule.parameters = refundable.parameters;
    c.add(schedule);
    ReportEntry allTypes;
    allTypes.code = 24;
    allTypes.reportType = 4;
    allTypes.caption = QStringLiteral("Payment Register");
    allTypes.file = QStringLiteral("PaymentRegisterAll.rpt");
    // Has no @MEMBERTYPE, because this register covers every member type; the receipt number alone
    // selects the rows.
    allTypes.parameters = {param("TITLE", agency()), param("@ORNUMBER", orNumber()), param("HOSPITALNAME", hospitalName()),
                           param("HOSPITALADDRESS", hospitalAddress())};
    c.add(allTypes);
    ReportEntry byMemberType;
    byMemberType.code = 24;
    byMemberType.reportType = 5;
    byMemberType.caption = QStringLiteral("Payment Register");
    byMemberType.folder = ReportFolder::Site;
    byMemberType.file = QStringLiteral("PaymentRegisterAllMemberByOR.rpt");
    byMemberType.hospitalTexts = true;
    byMemberType.parameters = refundable.parameters;
    c.add(byMemberType);
    // The preparation belongs to the whole code, so it names a form for variants 1, 3, 4 and 5 as
    // well, whose entries set none. For variant 2, PaymentByAPV true gives "voucher" and so
    // PaymentRegisterByAPV.rpt; false gives PaymentRegister.rpt.
    c.setPreparation(24, [](const ReportRequest &r, LoadState &state, db::Connection &) {
        state.form = r.PaymentByAPV ? QStringLiteral("voucher") : QStringLiteral("receipt");
    });

    // Code 27: the payments posted under one receipt.
    ReportEntry batch;
    batch.code = 27;
    batch.caption = QStringLiteral("MEDICARE PAYMENT REPORT");
    batch.file = QStringLiteral("MedicarePaymentReportDetails.rpt");
    batch.hospitalTexts = true;
    // The receipt is identified by number and date together; the date comes from ReportDate, not
    // from the period's StartDate or EndDate.
    batch.parameters = {param("@ORNUMBER", orNumber()), param("@ORDATE", [](const ReportRequest &r) { return QVariant(r.ReportDate); })};
    c.add(batch);

    // Code 55: one claim's payments.
    ReportEntry individual;
    individual.code = 55;
    individual.caption = QStringLiteral("Medicare Payment By Individual");
    individual.file = QStringLiteral("rptPaymentByIndividual.rpt");
    // Trimmed, so blanks around the claim number do not become part of the value sent to the
    // report.
    individual.parameters = {param("@IDNUM", [](const ReportRequest &r) { return QVariant(r.IdNum.trimmed()); })};
    c.add(individual);

    // Code 92: three registers from the site's folder, one parameter list.
    const QVector<ParameterValue> registerParameters = {
        param("TITLE", agency()),
        param("@HOSPITALNAME", hospitalName()),
        param("@HOSPITALADDRESS", hospitalAddress()),
        param("@STARTDATE", [](const ReportRequest &r) { return QVariant(r.StartDate); }),
        param("@ENDDATE", [](const ReportRequest &r) { return QVariant(r.EndDate); }),
        param("@MEMBERTYPE", memberType()),
        param("@ORNUMBER", orNumber())};
    // Position decides the variant: type 1 takes files[0], the register by member type, type 2
    // takes files[1], the one with a date range, and type 3 takes files[2]. Reordering the names
    // would swap the reports.
    const char *files[] = {"PaymentRegisterAll_ALL_OR_ByMembertype.rpt", "PaymentRegisterAll_ALL_OR_WDaterange.rpt", "PaymentRegisterAll_ALL_OR.rpt"};
    for (int type = 1; type <= 3; ++type) {
        ReportEntry e;
        e.code = 92;
        e.reportType = type;
        e.caption = QStringLiteral("Payment Register");
        e.folder = ReportFolder::Site;
        e.file = QString::fromLatin1(files[type - 1]);
        // Each register gets all seven values, whichever of them its file name mentions. The
        // hospital name and address travel here as @ parameters, and hospitalTexts is not set.
        e.parameters = registerParameters;
        c.add(e);
    }
}

} // namespace reports
