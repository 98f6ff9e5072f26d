#include "claims/computation/dialogs/CaseRatePicker.h"

#include "platform/db/DefaultConnection.h"

#include "claims/computation/ComputationCommon.h"
#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"
#include "shared/lookups/ClaimLookups.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/PatientLookups.h"

#include <algorithm>

namespace claims::computation::dialogs {

namespace {

// The package handed to the window's ComputePackage: a numeric PackageID less one (the window
// adds the one back), any other PackageID as it stands.
QString packageArgument(const QString &packageId)
{
    bool numeric = false;
    const qlonglong n = packageId.trimmed().toLongLong(&numeric);
    return numeric ? QString::number(n - 1) : packageId.trimmed();
}


using shared::Money;

db::Connection &conn() { return db::requireDefaultConnection(); }

// The columns every list reads; the percentage shares also need the package's ratios.
QString shareColumns(bool percentage)
{
    QString cols = QStringLiteral("A.Amount AS Amount, A.PF AS PF, A.canMultiple AS canMultiple");
    if (percentage)
        cols += QStringLiteral(", A.MedRoomBoard AS MedRoomBoard, A.HCIPercentage AS HCIPercentage, A.PFPercentage AS PFPercentage");
    return cols;
}

// A bound prefix pattern: the text as typed, its wildcard characters escaped.
QString prefixPattern(const QString &text)
{
    QString p;
    for (QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            p += QLatin1Char('\\');
        p += ch;
    }
    return p.toUpper() + QLatin1Char('%');
}

QString like(const QString &column) { return QStringLiteral("UPPER(%1) LIKE ? ESCAPE '\\'").arg(column); }

// The truth value of a stored text or number: "True" and any number but 0 are true.
bool truth(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return shared::val(t) != 0.0;
}

bool truth(const QVariant &v) { return !v.isNull() && truth(v.toString()); }

// The percentage of an amount as its stored ratio text ("50", "12.5"); 0 when empty.
Money percentOf(Money amount, const QVariant &ratio)
{
    const QString t = ratio.isNull() ? QString() : ratio.toString().trimmed();
    return t.isEmpty() ? Money() : amount.percent(t, shared::Rounding::HalfEven);
}

const char *const kIcdCases = "FROM Medicare..tbMedPackage A JOIN Medicare..tbMed_MedicalCaseRates B ON A.PackageID = B.PackageID";
const char *const kRvsCases = "FROM Medicare..tbMedPackage A JOIN Medicare..tbMed_Procedures B ON A.PackageID = B.PackageID";

} // namespace

void CaseRatePicker::fill(const QString &sql, const QVariantList &params, bool percentage)
{
    rows_.clear();
    const db::Recordset rs = conn().open(sql, params);
    rows_.reserve(rs.RecordCount());
    for (int i = 0; i < rs.RecordCount(); ++i) {
        CaseRateRow r;
        r.PackageID = db::valueText(rs.valueAt(i, QStringLiteral("PackageID")));
        r.Code = db::valueText(rs.valueAt(i, QStringLiteral("Code")));
        r.Package = db::valueText(rs.valueAt(i, QStringLiteral("Package")));
        const Money amount = Money::fromVariant(rs.valueAt(i, QStringLiteral("Amount")));
        const Money pf = Money::fromVariant(rs.valueAt(i, QStringLiteral("PF")));
        if (percentage) {
            const QVariant hci = rs.valueAt(i, QStringLiteral("HCIPercentage"));
            const QVariant pfp = rs.valueAt(i, QStringLiteral("PFPercentage"));
            const Money roomBoard = Money::fromVariant(rs.valueAt(i, QStringLiteral("MedRoomBoard")));
            r.Hospital = percentOf(shared::val(hci) == 100.0 ? roomBoard : amount, hci);
            r.PF = percentOf(shared::val(pfp) == 100.0 ? pf : amount, pfp);
        } else {
            r.Hospital = amount - pf;
            r.PF = pf;
        }
        r.Hospital = r.Hospital.abs();
        r.canMultiple = truth(rs.valueAt(i, QStringLiteral("canMultiple")));
        rows_.append(r);
    }
}

QString CaseRatePicker::emptyListNote() const
{
    return rows_.isEmpty() ? suite::noteWhenMissing(conn(), suite::Setup::CaseRates) : QString();
}

void CaseRatePicker::LoadCaseRateList()
{
    // Only a second case rate takes the package's percentage shares and is limited to the packages
    // allowed second; the first and the read-only list (Checklist) show the package's own shares,
    // as the search does.
    const bool second = strCase == QLatin1String("2");
    const QString filter = second ? QStringLiteral("A.Status = 1 AND A.isacr = 1 AND A.isAllowSecondCR = 1")
                                  : QStringLiteral("A.Status = 1 AND A.isacr = 1");
    const QString cols = shareColumns(second);
    const QString sql = QStringLiteral(
        "SELECT * FROM ("
        "SELECT A.PackageID AS PackageID, B.ICDCode AS Code, B.Description AS Package, %1 %2 WHERE B.ICDCode IS NOT NULL AND %3 "
        "UNION ALL "
        "SELECT A.PackageID, B.rvscode, B.Description, %1 %4 WHERE B.rvscode IS NOT NULL AND %3"
        ") AS L ORDER BY Package, Code, PackageID LIMIT 100")
        .arg(cols, QLatin1String(kIcdCases), filter, QLatin1String(kRvsCases));
    fill(sql, {}, second);
    // The package "NONE" heads the second case rate's list, also where it has no code of its own,
    // so that a second case rate chosen can be taken back.
    if (second && std::none_of(rows_.cbegin(), rows_.cend(), [](const CaseRateRow &r) { return r.Package == detail::kNone; })) {
        const QVector<CaseRateRow> listed = rows_;
        fill(QStringLiteral("SELECT A.PackageID AS PackageID, '' AS Code, A.Package AS Package, %1 FROM Medicare..tbMedPackage A "
                            "WHERE A.Package = ? AND A.Status = 1 ORDER BY A.PackageID LIMIT 1")
                 .arg(cols),
             {detail::kNone}, second);
        rows_ += listed;
    }
    searched_ = false;
}

void CaseRatePicker::SearchCaseRates(const QString &text, SearchType type)
{
    const bool second = strCase == QLatin1String("2");
    const QString cols = shareColumns(second);
    const QString secondOnly = second ? QStringLiteral(" AND A.isAllowSecondCR = 1") : QString();
    const QVariantList params{prefixPattern(text)};
    QString sql;
    switch (type) {
    case SearchType::ICD:
        sql = QStringLiteral("SELECT A.PackageID AS PackageID, B.ICDCode AS Code, B.Description AS Package, %1 %2 "
                             "WHERE B.Status = 1 AND A.isacr = 1%3 AND %4 ORDER BY Code, Package, PackageID LIMIT 50")
                  .arg(cols, QLatin1String(kIcdCases), secondOnly, like(QStringLiteral("B.ICDCode")));
        break;
    case SearchType::RVS:
        sql = QStringLiteral("SELECT A.PackageID AS PackageID, B.rvscode AS Code, A.Package AS Package, %1 %2 "
                             "WHERE B.Status = 1 AND A.isacr = 1%3 AND %4 ORDER BY Code, Package, PackageID LIMIT 50")
                  .arg(cols, QLatin1String(kRvsCases), secondOnly, like(QStringLiteral("B.rvscode")));
        break;
    case SearchType::Desc:
        sql = QStringLiteral("SELECT * FROM ("
                             "SELECT A.PackageID AS PackageID, B.ICDCode AS Code, B.Description AS Package, %1 %2 "
                             "WHERE B.ICDCode IS NOT NULL AND B.Status = 1 AND A.isacr = 1%3 "
                             "UNION ALL "
                             "SELECT A.PackageID AS PackageID, B.rvscode AS Code, B.Description AS Package, %1 %4 "
                             "WHERE B.rvscode IS NOT NULL AND B.Status = 1 AND A.isacr = 1%3"
                             ") AS L WHERE %5 ORDER BY Package, Code, PackageID LIMIT 50")
                  .arg(cols, QLatin1String(kIcdCases), secondOnly, QLatin1String(kRvsCases), like(QStringLiteral("Package")));
        break;
    case SearchType::CT:
        sql = QStringLiteral("SELECT A.PackageID AS PackageID, '' AS Code, A.Package AS Package, %1 FROM Medicare..tbMedPackage A "
                             "WHERE A.Status = 1 AND A.isacr = 1%2 AND %3 ORDER BY Package, PackageID%4")
                  .arg(cols, secondOnly, like(QStringLiteral("A.Package")),
                       strCase == QLatin1String("1") ? QString() : QStringLiteral(" LIMIT 50"));
        break;
    }
    fill(sql, params, second);
    searched_ = true;
}

ui::Typed<std::int64_t> CaseRatePicker::repetitions(const QString &text)
{
    // A package is taken a whole number of times, at least once; the box holds two characters.
    if (text.trimmed().isEmpty())
        return {1, {}};
    return ui::readCount(text, QStringLiteral("No. of repetition"), 1, 99, ui::BlankIs::Refused);
}

bool CaseRatePicker::windowNamed() const
{
    return host_ && (strPatType == QLatin1String("INPATIENT") || strPatType == QLatin1String("OUTPATIENT"));
}

bool CaseRatePicker::caseRateTermsApply(const QDateTime &admission) const
{
    if (!terms.apply)
        return false;
    // A header without a readable date counts as under the terms: the stricter reading.
    return !admission.isValid() || !terms.from.isValid() || admission >= terms.from;
}

QString CaseRatePicker::GetPackageCanMultiple(const QString &packageId) const
{
    const db::Recordset rs = conn().open(QStringLiteral("SELECT COALESCE(canMultiple, 0) AS canMultiple FROM Medicare..tbMedPackage WHERE PackageID = ?"),
                                         {packageId});
    return rs.RecordCount() > 0 ? db::valueText(rs.valueAt(0, 0)) : QString();
}

QString CaseRatePicker::GetClaimHospNum() const
{
    bool digits = false;
    IdNum.trimmed().toLongLong(&digits);
    const QString sql = digits ? QStringLiteral("SELECT COALESCE(HospNum, '') AS HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?")
                               : QStringLiteral("SELECT COALESCE(HospNum, '') AS HospNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?");
    const db::Recordset rs = conn().open(sql, {IdNum});
    return rs.RecordCount() > 0 ? db::valueText(rs.valueAt(0, 0)) : QString();
}

bool CaseRatePicker::daysDiffer(const QString &code, bool first) const
{
    const QString hospNum = GetClaimHospNum();
    // Each earlier claim's own discharge (its admission or its visit), not the patient's latest.
    const QString sql = QStringLiteral(
        "SELECT MAX(d.DcrDate) AS LastDischarge FROM Medicare..tbMedActual a "
        "JOIN (SELECT IDNum, DcrDate FROM Patient_Data..tbPatient UNION ALL SELECT IDNum, DcrDate FROM Patient_Data..tbOutPatient) d "
        "ON d.IDNum = a.IDNum WHERE a.HospNum = ? AND a.%1 = ? AND a.IDNum <> ?")
        .arg(first ? QStringLiteral("FirstICDRVS") : QStringLiteral("SecondICDRVS"));
    auto &c = conn();
    const QDateTime last = db::toDateTime(c.scalar(sql, {hospNum, code, IdNum}));
    if (!last.isValid() || shared::isUnsetDate(last.date()))
        return false;
    return last.date().daysTo(c.serverToday()) <= 90;
}

void CaseRatePicker::handOverFirst(const CaseRateRow &r, int count)
{
    host_->setFirstProcMultiplier(count);
    host_->setCaseRateDescription(0, r.Package);
    QString package = packageArgument(r.PackageID);
    host_->ComputePackage(0, package);
    const Money hospital = r.Hospital.times(count);
    host_->setCaseRateGridCode(0, r.Code);
    host_->setCaseRateGridHospital(0, hospital);
    // Both case rates make the total, also when the first is chosen again after the second.
    host_->setCaseRateGridHospitalTotal(hospital + host_->caseRateGridHospital(1));
    ICDRVSCode = r.Code;
    host_->setCaseRateCode(0, ICDRVSCode);
    host_->setLookPackageEnabled(1, r.Package != QLatin1String("NONE"));
    const Money pf = r.PF.times(count);
    host_->setCasePF(0, pf);
    host_->setCasePFLabel(0, pf);
    host_->setTotalPF(pf + host_->casePF(1));
}

void CaseRatePicker::handOverSecond(const CaseRateRow &r, int count, bool full)
{
    host_->setSecondProcMultiplier(count);
    host_->setCaseRateDescription(1, r.Package);
    QString package = packageArgument(r.PackageID);
    host_->ComputePackage(1, package);
    if (full) {
        const Money hospital = r.Hospital.times(count);
        host_->setCaseRateGridCode(1, r.Code);
        host_->setCaseRateGridHospital(1, hospital);
        host_->setCaseRateGridHospitalTotal(host_->caseRateGridHospital(0) + hospital);
    }
    ICDRVSCode = r.Code;
    host_->setCaseRateCode(1, ICDRVSCode);
    if (full)
        host_->setLookPackageEnabled(0, r.Package == QLatin1String("NONE"));
    const Money pf = r.PF.times(count);
    host_->setCasePF(1, pf);
    host_->setCasePFLabel(1, pf);
    host_->setTotalPF(host_->casePF(0) + pf);
}

void CaseRatePicker::closing()
{
    // A claim whose computation holds no case rate yet opens Save; so does a case rate picked in
    // this opening of the window, on a claim computed before too, so that Save stores the clerk's
    // change (the window shows no other road to it). Otherwise a computed claim keeps Save shut.
    host_->setSaveEnabled(host_->caseRatePickedHere() || !shared::HasCaseRateCode(host_->headerIdNum().trimmed()));
}

CaseRatePicker::Outcome CaseRatePicker::Select(int row, const QString &repetitionText)
{
    // Browse mode, or a picker left without a window: nothing to hand over.
    if (!windowNamed())
        return Outcome::Close;
    IdNum = host_->headerIdNum().trimmed();
    if (row < 0 || row >= rows_.size() || rows_[row].PackageID.isEmpty())
        return Outcome::StayOpen;
    const CaseRateRow &r = rows_[row];
    // A repetition that is no whole number from 1 is refused, naming the box, before any rule
    // runs or anything reaches the window.
    const ui::Typed<std::int64_t> count = repetitions(repetitionText);
    if (!count) {
        ui::Prompt::message(count.refusal, QString(), ui::Prompt::Icon::Warning);
        return Outcome::StayOpen;
    }
    const bool first = strCase == QLatin1String("1");
    const bool inPatientWindow = strPatType == QLatin1String("INPATIENT");

    if (!r.Code.isEmpty() && !truth(GetPackageCanMultiple(r.PackageID))
        && (first ? GetFirstCaseRateDaysDiffer(r.Code) : GetSecondCaseRateDaysDiffer(r.Code))) {
        ui::Prompt::message(QStringLiteral("Patient already availed the same package within 90 days. "), QString());
        return Outcome::StayOpen;
    }

    if (first) {
        // Confinement hours are checked before anything is written, so a refused case rate
        // leaves the window as it was.
        bool manual = true;
        if (inPatientWindow && caseRateTermsApply(host_->headerAdmissionDate())) {
            const bool inPatientClaim = !IdNum.isEmpty() && IdNum.back().isDigit();
            if (!inPatientClaim) {
                manual = false; // the button keeps its state
            } else {
                const int age = host_->headerAge();
                const int condition = shared::GetCaseRateConditionHours(r.Code, age);
                const int hours = shared::GetConfinementHours(IdNum);
                const bool hemoChemo = shared::IsHemoChemo(IdNum);
                const bool unrestricted = shared::HasCaseRateWithoutRestriction(r.Code);
                if (hours < condition && !hemoChemo && !unrestricted) {
                    ui::Prompt::message(QStringLiteral("Patient must have %1 hours of stay for %2 case or select P0000/P00000 as First Case "
                                                       "or must be a Hemodialysis/Chemotherapy/Outpatient to continue.")
                                            .arg(condition)
                                            .arg(r.Code),
                                        QString());
                    return Outcome::StayOpen;
                }
            }
        }
        handOverFirst(r, int(*count));
        if (inPatientWindow && manual)
            host_->setManualEnabled(true);
    } else {
        bool full = true;
        if (host_->caseRateDescription(0) == r.Package) {
            if (!shared::IsSecondCaseRateAllowed(r.PackageID)) {
                ui::Prompt::message(QStringLiteral("Already pick as first Case Rate!"), QString(), ui::Prompt::Icon::Warning);
                return Outcome::StayOpen;
            }
            full = false;
        }
        handOverSecond(r, int(*count), full);
        if (inPatientWindow)
            host_->setManualEnabled(true);
    }
    closing();
    return Outcome::Close;
}

CaseRatePicker::Outcome CaseRatePicker::Cancel()
{
    if (windowNamed()) {
        host_->setManualEnabled(!caseRateTermsApply(host_->headerAdmissionDate()));
        closing();
    }
    return Outcome::Close;
}

} // namespace claims::computation::dialogs
