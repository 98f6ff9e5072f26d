// frmReportCompany: the PhilHealth underpayment of all companies, one company or one patient
// (report number 2), and the refundable accounts of a company or a patient (number 1), each
// signed by two of the program's users.
#include "reports/catalogue/Dialogs.h"

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/dialogs/PickerGrid.h"

namespace reports::catalogue {

namespace {

// Both report numbers share one form: loadOwn hides what the number does not use, clicked keeps
// the company list and the hospital number box in step with the check boxes, and generate turns
// the state that is left into settings for the main report window.
class CompanyReportsDialog : public ReportDialog {
public:
    CompanyReportsDialog() : ReportDialog(QStringLiteral("frmReportCompany"), QStringLiteral("ReportCompany"))
    {
        form.add(check(QStringLiteral("chkRefunded"), QStringLiteral("&Refunded")));
        form.add(frame(QStringLiteral("Frame2"), QString()));
        form.add(check(QStringLiteral("chkAll"), QStringLiteral("All"), QStringLiteral("Frame2")));
        form.add(check(QStringLiteral("chkPersonal"), QStringLiteral("Personal    Hospital #"), QStringLiteral("Frame2")));
        form.add(box(QStringLiteral("txtHospNum"), QStringLiteral("Frame2"))).enabled = false;
        form.add(list(QStringLiteral("cboCompany"), QStringLiteral("Frame2"), QStringLiteral("Company")));
        form.add(list(QStringLiteral("cboPrepared"), QString(), QStringLiteral("Prepared By")));
        form.add(list(QStringLiteral("cboChecked"), QString(), QStringLiteral("Checked By")));
        addPeriod();
        // The button keeps the role Other, so pressing it arrives in clicked and not in generate.
        // The builder takes no frame, so the frame is set before the control is copied into the
        // form.
        Control load = button(QStringLiteral("cmdLoad"), QStringLiteral("Load"));
        load.frame = QStringLiteral("Period");
        form.add(load);
        form.add(frame(QStringLiteral("Frame1"), QStringLiteral("&Starting Number")));
        form.add(box(QStringLiteral("txtNumber"), QStringLiteral("Frame1"), QString(), true));
        addGenerate(QStringLiteral("cmdGenerate_0"), QStringLiteral("&Generate"), 0);
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Part &2"), 1);
        addClose();
        addDescription(5130, 3945);
    }

    // The context's connection is null by default, so it must be set before loadOwn runs, which
    // queries through this reference at once.
    db::Connection &connection() const { return *context().connection; }

    void LoadUsersCombo()
    {
        // One query serves both signatories. Filling a list clears its choice, so a signatory the
        // clerk does not pick goes to the report as empty text.
        const db::Recordset rs = connection().call(QStringLiteral("Medic_GetMedicareUser"));
        QStringList users;
        for (int r = 0; r < rs.RecordCount(); ++r)
            users << db::valueText(rs.valueAt(r, rs.fieldIndex(QStringLiteral("UserName"))));
        form.fill(QStringLiteral("cboPrepared"), users);
        form.fill(QStringLiteral("cboChecked"), users);
    }

    // The companies for the report: with refundable accounts (number 1) or with PhilHealth
    // underpayments in the period (an empty period: any date).
    void LoadCompanyCombo(const QString &start, const QString &end)
    {
        // Only the underpayment query takes the period. For number 1 the dates are ignored and
        // Load repeats the same query; either way the refill drops the company chosen before.
        const db::Recordset rs = reportType() == 1 ? connection().call(QStringLiteral("Medic_GetMedicareCompany"))
                                                   : connection().call(QStringLiteral("Medic_GetMedicareCompanyWithPHICUnderPaid"), {start, end});
        QStringList companies;
        for (int r = 0; r < rs.RecordCount(); ++r)
            companies << db::valueText(rs.valueAt(r, rs.fieldIndex(QStringLiteral("Company"))));
        form.fill(QStringLiteral("cboCompany"), companies);
    }

    // The patient's name of a hospital number; empty when there is no such patient.
    QString GetPatientName(const QString &hospNum) const
    {
        // The separators stand outside COALESCE, so a patient whose names are all null still gives
        // a text with a comma. An empty result therefore means that no row matched, which generate
        // relies on to refuse the number.
        const db::Recordset rs = connection().open(QStringLiteral("SELECT COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                                                                  "COALESCE(MiddleName, '') AS PatientName FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                                                   {hospNum});
        return rs.RecordCount() > 0 ? rs.text(QStringLiteral("PatientName")) : QString();
    }

    void loadOwn() override
    {
        form[QStringLiteral("txtNumber")].text = QStringLiteral("1");
        LoadUsersCombo();
        // The list is filled without a period here, so a company can be chosen before Load is
        // pressed.
        LoadCompanyCombo(QString(), QString());
        if (reportType() == 1) {
            form.caption = QStringLiteral("ReportCompany");
            form[QStringLiteral("chkAll")].visible = false;
        } else if (reportType() == 2) {
            form.caption = QStringLiteral("PHIC Underpayment");
            // Assigning checked does not run clicked, so the lines after it set by hand the state
            // that a click on All would give: no Personal box, no hospital number and a disabled
            // company list.
            form[QStringLiteral("chkAll")].checked = true;
            form[QStringLiteral("chkPersonal")].visible = false;
            form[QStringLiteral("txtHospNum")].visible = false;
            form[QStringLiteral("cboCompany")].enabled = false;
            form[QStringLiteral("chkRefunded")].visible = false;
        }
    }

    void clicked(const QString &control) override
    {
        if (control == QLatin1String("chkAll")) {
            const bool all = form[control].checked;
            form[QStringLiteral("cboCompany")].enabled = !all;
            form[QStringLiteral("chkPersonal")].visible = !all;
            form[QStringLiteral("txtHospNum")].visible = !all;
        } else if (control == QLatin1String("chkPersonal")) {
            // The company list and the hospital number exclude each other: one is enabled as the
            // other is disabled, and the focus follows the enabled one.
            const bool personal = form[control].checked;
            form[QStringLiteral("cboCompany")].enabled = !personal;
            form[QStringLiteral("txtHospNum")].enabled = personal;
            form.focus = personal ? QStringLiteral("txtHospNum") : QStringLiteral("cboCompany");
        } else if (control == QLatin1String("cmdLoad")) {
            LoadCompanyCombo(start(), end());
        }
    }

    // The chosen company entry: its name (first 100 characters) and account (last 10).
    QString companyName() const { return form[QStringLiteral("cboCompany")].text.left(100).trimmed(); }
    // The cut assumes entries of at least 110 characters; in a shorter one the first 100 and the
    // last 10 would overlap.
    QString companyAccount() const { return form[QStringLiteral("cboCompany")].text.right(10).trimmed(); }

    // A hidden Personal box counts as off even when its check mark is left over, so All wins over
    // an earlier choice of a patient.
    bool personal() const { return form[QStringLiteral("chkPersonal")].visible && form[QStringLiteral("chkPersonal")].checked; }

    // Number 2 gives report code 22 for every choice; number 1 gives 18 for a patient and 17 for a
    // company. Any other number, or a refused hospital number, returns a run with nothing set.
    ReportRun generate(int) override
    {
        const int type = reportType();
        if (type != 1 && type != 2)
            return {};
        const QString hospNum = form[QStringLiteral("txtHospNum")].text.trimmed();
        ReportRun run;
        run.window = kMain;
        int code = 0;
        if (type == 2) {
            code = 22;
            if (personal()) {
                if (hospNum.isEmpty()) {
                    ui::Prompt::message(QStringLiteral("Pls type hospital number."), QStringLiteral("Message"), ui::Prompt::Icon::Information);
                    form.focus = QStringLiteral("txtHospNum");
                    return {};
                }
                // CompanyID carries the hospital number here, in the setting that otherwise holds
                // the company account, and Company stays empty. Number 1 sends the patient's name
                // as Company instead.
                run.set(QStringLiteral("Company"), QString()).set(QStringLiteral("CompanyID"), hospNum);
            } else {
                const bool all = form[QStringLiteral("chkAll")].checked;
                run.set(QStringLiteral("Company"), all ? QString() : companyName()).set(QStringLiteral("CompanyID"), all ? QString() : companyAccount());
            }
        } else if (personal()) {
            const QString name = GetPatientName(hospNum);
            if (name.isEmpty()) {
                ui::Prompt::message(QStringLiteral("Patient not found! Pls enter valid hospital number."), shared::dialogs::programTitle());
                form.focus = QStringLiteral("txtHospNum");
                return {};
            }
            code = 18;
            run.set(QStringLiteral("Company"), name).set(QStringLiteral("CompanyID"), hospNum);
        } else {
            code = 17;
            run.set(QStringLiteral("Company"), companyName()).set(QStringLiteral("CompanyID"), companyAccount());
        }
        run.set(QStringLiteral("PrepareBy"), form[QStringLiteral("cboPrepared")].text.trimmed())
            .set(QStringLiteral("CheckedBy"), form[QStringLiteral("cboChecked")].text.trimmed())
            .set(QStringLiteral("StartDate"), start())
            .set(QStringLiteral("EndDate"), end());
        // This ReportType is not the dialog's own number: it tells the report window whether
        // Refunded is checked, 2 for yes and 1 for no. Number 2 hides that box and sends no such
        // setting.
        if (type == 1)
            run.set(QStringLiteral("ReportType"), form[QStringLiteral("chkRefunded")].checked ? 2 : 1);
        run.set(QStringLiteral("WhatReport"), code);
        run.hourglass = false;
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportCompany() { return std::make_unique<CompanyReportsDialog>(); }

} // namespace reports::catalogue
