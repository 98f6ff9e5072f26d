// Rules of the claim form 2 entry screen that work on its values alone: the code mappers, the
// charges grid's patient column and totals, the diagnosis grid's completeness rules and marks,
// the save and print checks and the print type.
#include "claims/entry/EntryACRLogic.h"

#include <QRegularExpression>

#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "platform/db/Money.h"
#include "shared/Numbers.h"

#include <QCoreApplication>
#include <QLocale>

namespace claims::entry {

namespace {
bool blank(const QString &s) { return s.isEmpty(); }
} // namespace

// --- Code mappers ---------------------------------------------------------------------------------

QString EntryACRLogic::earResult(bool pass, bool refer, bool notPerformed)
{
    QString r;
    if (pass)
        r += QLatin1Char('P');
    if (refer)
        r += QLatin1Char('R');
    if (notPerformed)
        r += QLatin1Char('X');
    return r;
}

// --- Screen rules --------------------------------------------------------------------------------

void EntryACRLogic::CheckRequiredFields(EntryACRData &d)
{
    d.RequiredFieldsComplete = true;
    QString days = d.txtDays;
    while (days.endsWith(QLatin1Char(' ')))
        days.chop(1);
    if (days.isEmpty()) {
        d.RequiredFieldsComplete = false;
        d.MissingFieldName = QStringLiteral("(Confinement Days)");
    }
}

DxRule EntryACRLogic::diagnosisKeyRule(const ui::GridModel &dx, int row, int col)
{
    auto cell = [&](int r, int c) { return dx.TextMatrix(r, c); };
    if (row > 1) {
        const int p = row - 1;
        const bool fd = !blank(cell(p, 1)), icd = !blank(cell(p, 2)), rvs = !blank(cell(p, 3)),
                   pr = !blank(cell(p, 4)), dop = !blank(cell(p, 5));
        bool anyMarkBlank = false, anyMarkFilled = false;
        for (int c = 6; c <= 9; ++c) {
            if (blank(cell(p, c)))
                anyMarkBlank = true;
            else
                anyMarkFilled = true;
        }
        const bool allMarksBlank = !anyMarkFilled;
        if (!fd && !icd && !rvs && !pr && !dop && anyMarkBlank)
            return {true, QStringLiteral("Please complete the list above to proceed."), p, col};
        if ((!fd || !icd) && allMarksBlank && rvs && pr && dop)
            return {true, QStringLiteral("No Laterality. Please do not leave it blank else select NONE"), p, col};
        if (anyMarkFilled && icd && rvs && pr && dop && !fd)
            return {true, QStringLiteral("No Final Diagnosis. Please do not leave it blank else type N/A"), p, 2};
        if (fd && !icd && (anyMarkFilled || !rvs || !pr || !dop))
            return {true, QStringLiteral("No ICD10-Code. Please do not leave it blank else type N/A"), p, 2};
        if (rvs && !pr && !dop && (fd || icd) && anyMarkBlank)
            return {true, QStringLiteral("Incomplete Procedure details. Please do not leave these blank else type N/A"), p, col};
        if (col >= 1 && col <= 3 && !fd && !icd && !rvs)
            return {true, QStringLiteral("You can't proceed on the next line if the ICD-10 or RVS code is blank!"), p, col};
    }
    const bool rvs = !blank(cell(row, 3)), pr = !blank(cell(row, 4)), dop = !blank(cell(row, 5));
    if (col == 4 && !rvs)
        return {true, QStringLiteral("You can't proceed if the RVS is blank!"), row, 3};
    if (col == 5 && !pr)
        return {true, QStringLiteral("You can't proceed if the Procedure is blank!"), row, 4};
    if (col >= 6 && col <= 9) {
        if (pr && dop && !rvs)
            return {true, QStringLiteral("You can't proceed if the RVS is blank."), row, 3};
        if (rvs && dop && !pr)
            return {true, QStringLiteral("You can't proceed if the Procedure is blank."), row, 4};
        if (rvs && pr && !dop)
            return {true, QStringLiteral("You can't proceed if Date of procedure is blank."), row, 5};
        const int blanks = int(!rvs) + int(!pr) + int(!dop);
        if ((row == 1 && blanks == 3) || (row > 1 && blanks >= 2))
            return {true, QStringLiteral("You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure."),
                    -1, -1, false};
    }
    return {};
}

void EntryACRLogic::markByKey(ui::GridModel &dx, int row, int col)
{
    for (int k = 6; k <= 9; ++k) {
        const bool was = dx.TextMatrix(row, k) == QLatin1String("X");
        dx.setTextMatrix(row, k, (k == col && !was) ? QStringLiteral("X") : QString());
    }
}

void EntryACRLogic::markByClick(ui::GridModel &dx, int row, int col)
{
    if (col < 6 || col > 8)
        return;
    for (int k = 6; k <= 8; ++k) {
        const bool was = dx.TextMatrix(row, k) == QLatin1String("X");
        dx.setTextMatrix(row, k, (k == col && !was) ? QStringLiteral("X") : QString());
    }
}

bool EntryACRLogic::firstDiagnosisRowComplete(const ui::GridModel &dx)
{
    if (!dx.TextMatrix(1, 1).isEmpty() && !dx.TextMatrix(1, 2).isEmpty())
        return true;
    if (dx.TextMatrix(1, 3).isEmpty() || dx.TextMatrix(1, 4).isEmpty() || dx.TextMatrix(1, 5).isEmpty())
        return false;
    for (int c = 6; c <= 9; ++c)
        if (!dx.TextMatrix(1, c).isEmpty())
            return true;
    return false;
}

QStringList EntryACRLogic::firstDiagnosisRowMissing(const ui::GridModel &dx)
{
    if (firstDiagnosisRowComplete(dx))
        return {};
    auto empty = [&](int c) { return dx.TextMatrix(1, c).isEmpty(); };
    bool operationBegun = false;
    for (int c = 3; c <= 9; ++c)
        operationBegun = operationBegun || !empty(c);
    QStringList missing;
    // The diagnosis with its code, unless the clerk began the operation's details instead.
    if (!empty(1) || !empty(2) || !operationBegun) {
        if (empty(1))
            missing << QStringLiteral("Final Diagnosis");
        if (empty(2))
            missing << QStringLiteral("ICD-10 Code");
        return missing;
    }
    const char *columns[] = {"RVS Code", "Related Procedures", "Date of Operation"};
    for (int c = 3; c <= 5; ++c)
        if (empty(c))
            missing << QString::fromLatin1(columns[c - 3]);
    bool laterality = false;
    for (int c = 6; c <= 9; ++c)
        laterality = laterality || !empty(c);
    if (!laterality)
        missing << QStringLiteral("laterality (Left, Right, Both or NONE)");
    return missing;
}

// --- Checks --------------------------------------------------------------------------------------

Validation EntryACRLogic::validate(const EntryACRData &d) const
{
    if (d.cmbTypeText == QLatin1String("NON-PHIC") || d.cmbTypeText.isEmpty())
        return {1, QStringLiteral("Member Type  is a required field."), {}, {}};
    if (site_.admittingTypeBoxesRequired) {
        if (d.txtMedCode.isEmpty())
            return {2, {}, {}, QStringLiteral("txtMedCode")};
        if (d.txtMedDescription.isEmpty())
            return {2, {}, {}, QStringLiteral("txtMedDescription")};
    }
    if (d.txtMedCode == QLatin1String("NN") || d.txtMedCode.isEmpty())
        return {3, QStringLiteral("Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC."),
                QStringLiteral("Frame1"), {}};
    if (d.optReferred == YesNo::Yes && d.txtReferredIHCPAccreCode.isEmpty())
        return {4, QStringLiteral("Referred IHCP Accreditation Code is required."), QStringLiteral("Label20"), {}};
    if (d.optDisposition == Disposition::TransferredReferred) {
        const QString msg = QStringLiteral("Referred HCI Informations are required.");
        if (d.txtReferringHCI.trimmed().isEmpty())
            return {5, msg, QStringLiteral("lblMember_4"), {}};
        if (d.txtReferringHCIAddress.trimmed().isEmpty())
            return {6, msg, QStringLiteral("lblMember_9"), {}};
        if (d.txtReferralReason.trimmed().isEmpty())
            return {7, msg, QStringLiteral("lblMember_10"), {}};
    }
    if (d.txtMemNumber.trimmed().isEmpty())
        return {8, QStringLiteral("Philhealth Number is required."), QStringLiteral("lblMemNum"), {}};
    if (!firstDiagnosisRowComplete(d.geDx)) {
        // An empty first line is told as the form has it; a line begun is told what it lacks.
        const QStringList missing = firstDiagnosisRowMissing(d.geDx);
        const QString text = missing.size() == 2 && d.geDx.TextMatrix(1, 1).isEmpty() && d.geDx.TextMatrix(1, 2).isEmpty()
                                 ? QStringLiteral("Final Diagnosis can't be blank and please indicate the complete details as per CF2 Guidelines.")
                                 : QStringLiteral("The first diagnosis line lacks its %1. Please indicate the complete details as per CF2 Guidelines.")
                                       .arg(missing.join(QStringLiteral(", ")));
        return {9, text, QStringLiteral("fraDx_0"), {}};
    }
    if (d.optTBDots >= 0 && d.txtNTPCardNo.isEmpty())
        return {10, QStringLiteral("NTP Card No. is required!"), QStringLiteral("Label21"), {}};
    // The dates the claim form prints must be dates, and the stay must not end before it starts.
    // A discharge time the clerk cannot edit is not known, so only its day is held against the
    // admission: a same-day visit saves whatever time the locked box shows.
    const QDateTime admitted(d.dtpAdm.date(), d.dpAdmTime.isValid() ? d.dpAdmTime : d.dtpAdm.time());
    const QDateTime discharged(d.dtpDcr.date(), d.dpDcrTime.isValid() ? d.dpDcrTime : d.dtpDcr.time());
    const bool endsBeforeStart = d.dpDcrTimeEnabled ? admitted > discharged : admitted.date() > discharged.date();
    if (admitted.isValid() && discharged.isValid() && !shared::isUnsetDate(discharged.date()) && discharged.date().year() > 1899 &&
        endsBeforeStart)
        return {11, QStringLiteral("The Admission Date (%1) is after the Discharge Date (%2). Please correct the dates.")
                        .arg(shared::dateTimeText(admitted), shared::dateTimeText(discharged)),
                {}, QStringLiteral("dtpAdm")};
    for (int r = 1; r < d.geDx.Rows(); ++r)
        if (const QString bad = notADate(d.geDx.TextMatrix(r, 5)); !bad.isEmpty())
            return {12, QStringLiteral("The Date of Operation of diagnosis line %1 (%2) is not a valid date.").arg(r).arg(bad), QStringLiteral("fraDx_0"),
                    {}};
    for (int i = 0; i < int(d.txtProcedures.size()); ++i)
        if (const QString bad = notADate(d.txtProcedures[size_t(i)]); !bad.isEmpty())
            return {12, QStringLiteral("The procedure date %1 is not a valid date.").arg(bad), {}, QStringLiteral("txtProcedures_%1").arg(i)};
    return {};
}

QString EntryACRLogic::notADate(const QString &text)
{
    // Anything written as a date (m/d/yyyy) must be one; other text ("N/A", a number of
    // sessions) is left to the clerk.
    static const QRegularExpression dateLike(QStringLiteral("\\b\\d{1,2}/\\d{1,2}/\\d{4}\\b"));
    for (auto it = dateLike.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured(0);
        if (!shared::parseDate(found).isValid())
            return found;
    }
    return {};
}

} // namespace claims::entry
