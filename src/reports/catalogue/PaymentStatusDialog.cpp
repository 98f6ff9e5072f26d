// frmReport: the payment-status lists (under-, over-, fully and unpaid claims, plain and updated),
// denied and refunded claims, receivables, the general ledger, payment summaries, package
// payments, withholding tax, the tracking-number list and the claims returned to the hospital.
#include "reports/catalogue/Dialogs.h"

#include <QHash>

namespace reports::catalogue {

namespace {

class PaymentStatusDialog : public ReportDialog {
public:
    PaymentStatusDialog() : ReportDialog(QStringLiteral("frmReport"), QStringLiteral("PhilHealth Reports"))
    {
        declare(QStringLiteral("isUpdated"), false);
        declare(QStringLiteral("PatientType"), QString());
        addMemberTypes(false, true);
        addPeriod();
        form.add(check(QStringLiteral("chkPerDoctor"), QStringLiteral("Per Doctor"))).visible = false;
        addGenerate(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
        addClose();
        addDescription(6120, 3840);
    }

    void loadOwn() override
    {
        captionFrom({{1, "UnderPaid Report"},
                     {2, "OverPaid Report"},
                     {3, "FullyPaid Report"},
                     {6, "Aging Report"},
                     {11, "Reports"},
                     {15, "Claims in Progress Report"},
                     {16, "Patient List With Tracking Number"}});
        const int type = reportType();
        if (type == 11)
            form[QStringLiteral("chkPerDoctor")].visible = true;
        else if (type == 16)
            form[QStringLiteral("chkViewAll")].enabled = false;
        else if (type == 21) {
            // the compact window: the period and the buttons only
            for (const char *c : {"chkViewAll", "Frame1", "chkPerDoctor", "frmDescription"})
                form[QString::fromLatin1(c)].visible = false;
        }
    }

    // The feeder of report types 1 to 4: the plain, all-types or updated procedure.
    QString feeder(int type) const
    {
        static const char *const base[] = {"MedicRep_GetUnderPaid", "MedicRep_GetOverPaid", "MedicRep_GetFullyPaid", "MedicRep_GetUnPaid"};
        const QString name = QString::fromLatin1(base[type - 1]);
        if (flag(QStringLiteral("isUpdated")))
            return name + QStringLiteral("Updated");
        return viewAll() ? name + QStringLiteral("All") : name;
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        // Denied claims of every member type are the report type 8, chosen at each Generate.
        const int requested = type == 6 && viewAll() ? 8 : type;
        const QString agency = viewAll() ? QStringLiteral("ALL") : memberTypeName();
        ReportRun run;
        switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 21:
            run = viewerRun(type == 4 ? kSecond : kMain, type == 4 ? 6 : 5);
            run.set(QStringLiteral("ReportType"), requested)
                .set(QStringLiteral("PatientName"), text(QStringLiteral("PatientType")))
                .set(QStringLiteral("StartDate"), start())
                .set(QStringLiteral("Category"), form[QStringLiteral("chkPerDoctor")].checked ? QStringLiteral("1") : QStringLiteral("2"))
                .set(QStringLiteral("EndDate"), end())
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), memberTypeNumber());
            break;
        case 16:
            run = viewerRun(kSecond, 17);
            run.set(QStringLiteral("StartDate"), start())
                .set(QStringLiteral("EndDate"), end())
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), memberTypeNumber());
            break;
        case 14:
        case 15:
        case 17:
        case 18:
        case 19:
        case 20:
        case 22: {
            static const QHash<int, int> codes = {{14, 8}, {15, 9}, {17, 22}, {18, 23}, {19, 24}, {20, 25}, {22, 40}};
            run = viewerRun(kSecond, codes.value(type));
            run.set(QStringLiteral("ReportType"), type)
                .set(QStringLiteral("StartDate"), start())
                .set(QStringLiteral("EndDate"), end())
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), memberTypeNumber());
            break;
        }
        default:
            return {};
        }
        // The updated feeders have no all-types form: with "View All Member Type" they are given
        // no type ("0"), so the list under "ALL" holds every type's claims.
        if (type >= 1 && type <= 4)
            run.feeders.append({feeder(type),
                                {start(), end(), flag(QStringLiteral("isUpdated")) && viewAll() ? QStringLiteral("0") : memberTypeNumber(), context().employeeCode}});
        if (type != 6 && !(type >= 9 && type <= 20))
            run.cleanups.append({QStringLiteral("MedicRep_DeleteUnderPaid"), {context().employeeCode}});
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReport() { return std::make_unique<PaymentStatusDialog>(); }

} // namespace reports::catalogue
