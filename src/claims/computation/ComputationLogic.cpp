#include "claims/computation/ComputationLogic.h"
#include "claims/computation/ComputationCommon.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "platform/db/ChargeCategory.h"
#include "claims/computation/rates/clsNewRates.h"
#include "claims/computation/slashing/WorkRows.h"
#include "shared/lookups/Form2Lookups.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/PatientLookups.h"
#include "claims/entry/ClaimLookups.h"

#include <QCoreApplication>

namespace claims::computation {

using ui::Prompt;

using namespace detail;

namespace {
const char *const kCaseLetters[] = {"O", "I", "C", "D"};
const char *const kCaseNames[] = {"Ordinary Case", "Intensive Case", "Catastrophic Case", "Super Catastrophic Case"};

QString mdy(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
QString notAvailable(const QString &caption) { return caption + QStringLiteral(" is not available yet"); }
} // namespace

// ------------------------------------------------------------------------------------------
bool ComputationDialogs::slashingAvailable(const QString &) const { return false; }
SlashingResult ComputationDialogs::showSlashing(const SlashingRequest &) { return {}; }
bool ComputationDialogs::manualAvailable() const { return false; }
void ComputationDialogs::showManual(const ManualRequest &) {}

// ------------------------------------------------------------------------------------------
// What the doctors grid reads from and writes into the computation.
class ComputationLogic::LogicFeeHost : public FeeHost {
public:
    explicit LogicFeeHost(ComputationLogic &l) : l_(l) {}
    QString IdNum() const override { return l_.idNum_; }
    PatientKind patientKind() const override { return l_.kind_; }
    Money totalCaseRatePF() const override { return l_.totalPF_; }
    QString FirstICDRVS() const override { return l_.caseRates_[0].code; }
    QString SecondICDRVS() const override { return l_.caseRates_[1].code; }
    int confinementDays() const override { return l_.inPatient() ? l_.days_ : 0; }
    void setTotalActualPF(Money total) override { l_.totalActualPF_ = total; }
    Money pfPackage() const override { return l_.pfPackage_; }
    void setPFpackage(Money total) override { l_.pfPackage_ = total; }
    void setSaveEnabled(bool enabled) override { l_.commands_.save = enabled; }

private:
    ComputationLogic &l_;
};

// The computation grid as a slashing screen sees it: rows 1 to the category count, the TOTAL row
// after them; columns 1 Actual HB, 2 PhilHealth, 3 Patient, 4 Actual. Amount texts are read by
// the grouped reading; the TOTAL row is always the sum of the rows, so writes to it are dropped.
class ComputationLogic::LogicSlashingHost : public claims::slashing::SlashingHost {
public:
    explicit LogicSlashingHost(ComputationLogic &l) : l_(l) {}
    bool isInPatientWindow() const override { return l_.inPatient(); }
    QString computeCell(int row, int column) const override
    {
        const int n = l_.categoryCount();
        if (row == n + 1) {
            switch (column) {
            case 1: return l_.totalActualHB().text();
            case 2: return l_.totalPhilHealth().text();
            case 3: return l_.totalPatient().text();
            case 4: return l_.totalActual().text();
            default: return QStringLiteral("TOTAL:");
            }
        }
        if (row < 1 || row > n)
            return QString();
        if (column == 0)
            return categoryLabels(l_.kind_).value(row - 1);
        const Money *cell = field(row, column);
        return cell ? cell->text() : QString();
    }
    void setComputeCell(int row, int column, const QString &text) override
    {
        if (row < 1 || row > l_.categoryCount())
            return;
        if (Money *cell = field(row, column))
            *cell = Money::readOrZero(text);
    }
    void recalculate() override { l_.recompute(); }
    void setSaveEnabled(bool enabled) override { l_.commands_.save = enabled; }
    void setPrint34Enabled(bool enabled) override { l_.commands_.print34 = enabled; }
    void setDistributeEnabled(bool enabled) override { l_.commands_.distribute = enabled; }
    void setRecomputeChecked(bool checked) override { l_.refresh_ = checked; }

private:
    Money *field(int row, int column) const
    {
        ComputeRow &r = l_.rows_[row - 1];
        switch (column) {
        case 1: return &r.actualHB;
        case 2: return &r.philHealth;
        case 3: return &r.patient;
        case 4: return &r.actual;
        default: return nullptr;
        }
    }
    ComputationLogic &l_;
};

ComputationLogic::ComputationLogic(PatientKind kind, db::Connection &connection, QString employeeCode)
    : kind_(kind), db_(connection), employee_(std::move(employeeCode)), feeHost_(std::make_unique<LogicFeeHost>(*this)),
      slashingHost_(std::make_unique<LogicSlashingHost>(*this))
{
    resetState();
}

ComputationLogic::~ComputationLogic() = default;

FeeHost &ComputationLogic::feeHost() { return *feeHost_; }
claims::slashing::SlashingHost &ComputationLogic::slashingHost() { return *slashingHost_; }

QStringList ComputationLogic::categoryLabels(PatientKind kind)
{
    if (kind == PatientKind::InPatient)
        return {QStringLiteral("Room and Board"), QStringLiteral("Drugs"), QStringLiteral("Xray/Lab/Others"), QStringLiteral("O.R.")};
    return {QStringLiteral("Drugs"), QStringLiteral("Xray/Lab/Others"), QStringLiteral("O.R.")};
}

void ComputationLogic::resetState()
{
    rows_.clear();
    if (inPatient())
        rows_ << ComputeRow{Category::RoomBoard};
    rows_ << ComputeRow{Category::Drugs} << ComputeRow{Category::Others} << ComputeRow{Category::OperatingRoom};
    currentRow_ = -1;
    caseRates_[0] = caseRates_[1] = CaseRateState{};
    firstMultiplier_ = secondMultiplier_ = 0;
    firstICDRVS_.clear();
    secondICDRVS_.clear();
    totalPF_ = gridHospitalTotal_ = Money();
    caseIndex_ = -1;
    days_ = 0;
    memberTypeIndex_ = -1;
    memberTypes_.clear();
    ptb_ = true;
    maximize_ = cataract_ = late_ = refresh_ = false;
    operationType_.clear();
    ruv_.clear();
    rvs_.clear();
    cmTicked_ = cmChanged_ = false;
    cmNumber_.clear();
    for (Money &m : cm_)
        m = Money();
    savedComputationFound_ = processingLocked_ = savedAmountsShown_ = false;
    savedCaseType_.clear();
    savedEntry_ = computedInBilling_ = hemodialysis_ = erCase_ = false;
    headerName_.clear();
    headerIdNumber_.clear();
    hospNum_.clear();
    account_.clear();
    company_.clear();
    lastSplit_.clear();
    lastSaveCompleted_ = false;
    admission_ = discharge_ = QDateTime();
    age_ = consumed_ = 0;
    commands_ = CommandStates{};
    totalActualPF_ = pfPackage_ = Money();
    firstActivate_ = true;
}

// ------------------------------------------------------------------------------------------
// Opening. A value that code sets and whose handler the window would run (the days, the member
// type, the case-type option) runs that handler's logic here, once, only when the value changes.
void ComputationLogic::open(const QString &idNum)
{
    resetState();
    idNum_ = idNum.trimmed();
    opening_ = true;
    const shared::HospitalSettings &s = settings();
    commands_.save = false;
    ui::setStatusText(QStringLiteral("Loading Automatic Computation..."));

    // Slashing gate: only the signed-in user's work rows of a claim not saved yet.
    if (s.isAllowSlashing) {
        const bool saved = HasSavedComputation();
        if (s.SlashingForm == QLatin1String("1") && !saved) {
            db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {idNum_, employee_});
            db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND UserID = ?"), {idNum_, employee_});
        } else if (s.SlashingForm == QLatin1String("3")) {
            if (!saved)
                db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {idNum_, employee_});
            commands_.recompute = false;
        }
    }

    loadHeader();
    loadMultipliers();
    const db::Recordset ids = db_.open(QStringLiteral("SELECT COALESCE(PackageID,'1') AS PackageID, COALESCE(PackageIDSecondary,'1') AS PackageIDSecondary "
                                                      "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                       {claimNumber()});
    loadFirstCaseRate(ids.isEmpty() ? QStringLiteral("1") : ids.text(QStringLiteral("PackageID")));
    loadSecondCaseRate(ids.isEmpty() ? QStringLiteral("1") : ids.text(QStringLiteral("PackageIDSecondary")));
    commands_.secondPackage = !noPackage(caseRates_[0].packageId);

    // Membership types and the claim's.
    const db::Recordset types = db_.open(QStringLiteral("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode"));
    for (int r = 0; r < types.RecordCount(); ++r)
        memberTypes_ << types.valueAt(r, 0).toString();
    const int memberType = storedMemberType();
    memberTypeIndex_ = memberType > 0 ? memberType - 1 : -1;

    // Billing: a claim computed in billing keeps its late mark as billing left it.
    computedInBilling_ = lateCalls_->ComputationInBilling(claimNumber());
    commands_.late = !computedInBilling_;
    if (!computedInBilling_)
        late_ = lateCalls_->LateSubmission(claimNumber());

    ui::setStatusText(QStringLiteral("Computing Actual Charges..."));
    loadActualCharges();
    if (!s.isSite(QStringLiteral("QAH")))
        caseIndex_ = 0;
    loadSavedCaseType();
    ui::setStatusText(QString());
    // A saved operation size sets its option, whose handler runs.
    if (!operationType_.isEmpty())
        setOperationType(operationType_);
    if (inPatient() && loadAutomaticRuv_)
        loadAutomaticRuv_();
    if (!inPatient())
        savedAmountsShown_ = true;
    ComputeByCaseType(false);

    // The saved flags.
    const db::Recordset flags = db_.open(QStringLiteral("SELECT COALESCE(isPTB,'') AS isPTB, COALESCE(isMaximize,0) AS isMaximize, "
                                                        "COALESCE(isCataract,0) AS isCataract, COALESCE(RUV,0) AS RUV, COALESCE(RVS,'') AS RVS "
                                                        "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                         {claimNumber()});
    if (!flags.isEmpty()) {
        ptb_ = flags.text(QStringLiteral("isPTB")) != QLatin1String("N");
        maximize_ = flags.toBool(QStringLiteral("isMaximize"));
        cataract_ = flags.toBool(QStringLiteral("isCataract"));
    }
    if (s.isAllowSlashing) {
        if (caseIndex_ >= 0 && CheckCompensable()) {
            commands_.save = true;
            commands_.print34 = !s.isSite(QStringLiteral("TWEP")) || !inPatient();
            commands_.distribute = true;
        }
    } else {
        commands_.save = commands_.print34 = true;
    }
    if (!inPatient() && loadAutomaticRuv_)
        loadAutomaticRuv_();
    if (cataract_) {
        commands_.save = commands_.print34 = true;
        commands_.slashing = false;
    }
    commands_.recomputeButton = shared::HasMenuRight(db_, employee_, QStringLiteral("211"));

    // Buttons by case rate and site.
    const bool hasCaseRate = caseRates_[0].caption != kNone;
    if (!s.isSite(QStringLiteral("TWQ"))) {
        commands_.save = false;
        if (hasCaseRate) {
            commands_.print34 = true;
            commands_.slashing = false;
            commands_.save = inPatient();
        } else {
            commands_.slashing = true;
            commands_.print34 = false;
        }
    } else {
        LoadSavedAmounts();
        commands_.slashing = commands_.manual = commands_.save = false;
        commands_.print34 = hasCaseRate;
        commands_.save = hasCaseRate && inPatient();
    }
    if (!HasSavedComputation() && shared::GetBillingCFAmount(idNum_).isPositive())
        ResetComputationGrid();

    GetCaseRate();
    // Consumed and available days: the member's days of the year as the insurer counts them.
    const QString record = headerIdNumber_.isEmpty() ? claimNumber() : headerIdNumber_;
    consumed_ = int(shared::leadingNumber(shared::GetConsumedDays(hospNum_, shared::IsPHICMember(db_, record), record)));
    loadCodes();
    // The save stays closed when the saved computation already carries a first code.
    commands_.save = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ? AND COALESCE(FirstICDRVS,'') <> ''"),
                                {claimNumber()})
                         .toInt()
                     == 0;
    opening_ = false;
}

int ComputationLogic::availableDays() const
{
    const int allowance = !inPatient() && hemodialysis_ ? 90 : 45;
    return std::max(0, allowance - consumed_);
}

void ComputationLogic::loadHeader()
{
    // An emergency-room visit at QELT opened in the in-patient window: its header, charges and
    // save come from the out-patient record.
    if (inPatient() && settings().isSite(QStringLiteral("QELT")) && !idNum_.isEmpty() && !idNum_.back().isDigit())
        erCase_ = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND COALESCE(ERNum, '') <> ''"), {idNum_})
                      .toInt()
                  > 0;
    const QString table = inPatient() && !erCase_ ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const db::Recordset rs = db_.open(QStringLiteral("SELECT p.IDNum, p.HospNum, p.AccountNum, p.AdmDate, p.DcrDate, COALESCE(p.IsHemodialysis,0) AS Hemo, "
                                                     "m.LastName, m.FirstName, m.MiddleName, m.BirthDate FROM %1 p "
                                                     "LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                          .arg(table),
                                      {idNum_});
    if (rs.isEmpty())
        return;
    account_ = rs.text(QStringLiteral("AccountNum")).trimmed();
    if (!inPatient() || erCase_)
        company_ = db_.scalar(QStringLiteral("SELECT CompanyName FROM Billing..tbCompany WHERE AccountNumber = ?"), {account_}).toString();
    headerName_ = QStringLiteral("%1, %2 %3").arg(rs.text(QStringLiteral("LastName")).trimmed(), rs.text(QStringLiteral("FirstName")).trimmed(),
                                                  rs.text(QStringLiteral("MiddleName")).trimmed());
    headerIdNumber_ = rs.text(QStringLiteral("IDNum")).trimmed();
    hospNum_ = rs.text(QStringLiteral("HospNum")).trimmed();
    admission_ = rs.toDateTime(QStringLiteral("AdmDate"));
    const QDateTime dcr = rs.toDateTime(QStringLiteral("DcrDate"));
    discharge_ = dcr.isValid() && dcr.date().year() > 1900 ? dcr : QDateTime();
    hemodialysis_ = rs.toBool(QStringLiteral("Hemo"));
    const QDate birth = rs.toDate(QStringLiteral("BirthDate"));
    const QDate today = db_.serverToday();
    if (birth.isValid() && birth.year() > 1900) {
        age_ = today.year() - birth.year();
        if (today < birth.addYears(age_))
            --age_;
    }
    // The ER visit keeps the days box without a discharge date.
    if (inPatient() && admission_.isValid() && (!erCase_ || discharge_.isValid())) {
        const QDate end = discharge_.isValid() ? discharge_.date() : today;
        setDays(std::min<qint64>(45, admission_.date().daysTo(end)));
    }
}

// ------------------------------------------------------------------------------------------
// Case rates.
void ComputationLogic::loadMultipliers()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstMultiplier,1) AS FirstMultiplier, COALESCE(SecondMultiplier,1) AS SecondMultiplier "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claimNumber()});
    if (rs.isEmpty())
        return;
    const int first = rs.toInt(QStringLiteral("FirstMultiplier"));
    const int second = rs.toInt(QStringLiteral("SecondMultiplier"));
    setFirstProcMultiplier(first == 0 ? 1 : first);
    setSecondProcMultiplier(second == 0 ? 1 : second);
}

void ComputationLogic::loadFirstCaseRate(const QString &packageId)
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, COALESCE(PackageID,'1') AS PackageID, COALESCE(Amount,0) AS Amount, "
                                                     "COALESCE(PF,0) AS PF, IsAllowSlashing FROM Medicare..tbMedPackage "
                                                     "WHERE (Status = 1 OR ? = 0) AND PackageID = ? AND isacr = 1"),
                                      {inPatient() ? 1 : 0, packageId.trimmed()}); // the out-patient load takes inactive packages too
    CaseRateState &c = caseRates_[0];
    if (rs.isEmpty()) {
        c.caption = kNone;
        return;
    }
    c.packageId = rs.text(QStringLiteral("PackageID"));
    c.package = c.caption = rs.text(QStringLiteral("Package"));
    c.allowSlashing = rs.toInt(QStringLiteral("IsAllowSlashing")) != 0;
    c.hospital = (rs.money(QStringLiteral("Amount")) - rs.money(QStringLiteral("PF"))).times(firstMultiplier_);
    c.pf = rs.money(QStringLiteral("PF")).times(firstMultiplier_);
    c.pfLabel = c.pf;
    totalPF_ = c.pf;
}

void ComputationLogic::loadSecondCaseRate(const QString &packageId)
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(Package,'1') AS Package, COALESCE(PackageID,'1') AS PackageID, COALESCE(Amount,0) AS Amount, "
                                                     "COALESCE(PF,0) AS PF, COALESCE(MedRoomBoard,0) AS MedRoomBoard, COALESCE(HCIPercentage,0) AS HCI, "
                                                     "COALESCE(PFPercentage,0) AS PFP, IsAllowSlashing FROM Medicare..tbMedPackage WHERE PackageID = ? AND isacr = 1"),
                                      {packageId.trimmed()});
    CaseRateState &c = caseRates_[1];
    if (rs.isEmpty()) {
        c.caption = kNone;
        return;
    }
    const Money amount = rs.money(QStringLiteral("Amount"));
    const double hci = rs.toDouble(QStringLiteral("HCI")), pfp = rs.toDouble(QStringLiteral("PFP"));
    const Money hospital = hci == 100.0 ? rs.money(QStringLiteral("MedRoomBoard")) : amount.percent(QString::number(hci, 'f', 6), shared::Rounding::HalfAway);
    const Money pf = pfp == 100.0 ? rs.money(QStringLiteral("PF")) : amount.percent(QString::number(pfp, 'f', 6), shared::Rounding::HalfAway);
    c.packageId = rs.text(QStringLiteral("PackageID"));
    c.package = c.caption = rs.text(QStringLiteral("Package"));
    c.allowSlashing = rs.toInt(QStringLiteral("IsAllowSlashing")) != 0;
    c.hospital = hospital.times(secondMultiplier_);
    c.pf = pf.times(secondMultiplier_);
    c.pfLabel = c.pf;
    totalPF_ = caseRates_[0].pf + c.pf;
}

void ComputationLogic::GetCaseRate()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'') AS SecondICDRVS, "
                                                     "COALESCE(FirstCaseRate,0) AS FirstCaseRate, COALESCE(SecondCaseRate,0) AS SecondCaseRate, "
                                                     "COALESCE(FirstPF,0) AS FirstPF, COALESCE(SecondPF,0) AS SecondPF FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claimNumber()});
    if (rs.isEmpty())
        return;
    caseRates_[0].gridCode = rs.text(QStringLiteral("FirstICDRVS"));
    caseRates_[1].gridCode = rs.text(QStringLiteral("SecondICDRVS"));
    caseRates_[0].gridHospital = rs.money(QStringLiteral("FirstCaseRate"));
    caseRates_[1].gridHospital = rs.money(QStringLiteral("SecondCaseRate"));
    gridHospitalTotal_ = caseRates_[0].gridHospital + caseRates_[1].gridHospital;
    caseRates_[0].pfLabel = rs.money(QStringLiteral("FirstPF"));
    caseRates_[1].pfLabel = rs.money(QStringLiteral("SecondPF"));
}

void ComputationLogic::loadCodes()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(FirstICDRVS,'') AS FirstICDRVS, COALESCE(SecondICDRVS,'1') AS SecondICDRVS "
                                                     "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claimNumber()});
    caseRates_[0].code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("FirstICDRVS"));
    caseRates_[1].code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("SecondICDRVS"));
}

Money ComputationLogic::GetCaseRateShare(int index) const
{
    const QVariantList args = index == 0 ? QVariantList{caseRates_[0].packageId, QStringLiteral("1"), QString::number(firstMultiplier_), QStringLiteral("1")}
                                         : QVariantList{QStringLiteral("1"), caseRates_[1].packageId, QStringLiteral("1"), QString::number(secondMultiplier_)};
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_CaseRateComputation"), args);
    if (rs.isEmpty())
        return {};
    return rs.money(QStringLiteral("MedRoomBoard")) + rs.money(QStringLiteral("MedDrugs")) + rs.money(QStringLiteral("MedOthers")) +
           rs.money(QStringLiteral("MedOR"));
}

void ComputationLogic::SpreadCaseRate()
{
    QVector<Money> actual;
    for (const ComputeRow &r : rows_)
        actual << r.actualHB;
    const bool anyCharges = totalActualHB() != Money();
    if (!inPatient() && !anyCharges)
        return;
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_CaseRateComputation"),
                                      {caseRates_[0].packageId, caseRates_[1].packageId, QString::number(firstMultiplier_), QString::number(secondMultiplier_)});
    const Money caseAmount = rs.isEmpty() ? Money() : rs.money(QStringLiteral("MedRoomBoard"));
    QVector<Money> shares;
    if (inPatient()) {
        QVector<Money> fallback;
        for (const char *col : {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"})
            fallback << (rs.isEmpty() ? Money() : rs.money(QString::fromLatin1(col)));
        shares = spreadCaseRateInPatient(actual, caseAmount, fallback).shares;
    } else {
        if (settings().isSite(QStringLiteral("QJ")) && !rs.isEmpty()) {
            const char *cols[] = {"MedRoomBoard", "MedOthers", "MedOR"};
            for (int r = 0; r < 3; ++r)
                rows_[r].philHealth = rs.money(QString::fromLatin1(cols[r]));
            recompute();
            return;
        }
        shares = spreadCaseRateOutPatient(actual, caseAmount)->shares;
    }
    for (int r = 0; r < rows_.size(); ++r) {
        rows_[r].philHealth = shares[r];
        rows_[r].actual = shares[r];
        if (!inPatient())
            rows_[r].patient = rows_[r].actualHB - shares[r];
    }
}

// The case rates apply to admissions after the hospital's implementation date (the same day
// does not count); without either date they apply.
bool ComputationLogic::admittedAfterBenefits() const
{
    const QDateTime start = settings().BenefitsImplementationDate;
    return !admission_.isValid() || !start.isValid() || admission_.date() > start.date();
}

void ComputationLogic::ComputePackage(int index, QString &package)
{
    CaseRateState &c = caseRates_[index];
    // A numeric package comes as its PackageID less one; any other PackageID as it stands.
    bool numeric = false;
    const qlonglong n = package.trimmed().toLongLong(&numeric);
    c.packageId = numeric ? QString::number(n + 1) : package.trimmed();
    c.hospital = GetCaseRateShare(index);
    const bool after = admittedAfterBenefits();
    if (after) {
        const bool twq = settings().isSite(QStringLiteral("TWQ"));
        if (!noPackage(c.packageId)) {
            commands_.caseTypeFrame = false;
            if (twq)
                ResetComputationGrid();
            else
                SpreadCaseRate();
        } else {
            if (twq && shared::GetBillingCFAmount(idNum_).isPositive())
                ResetComputationGrid();
            commands_.caseTypeFrame = true;
            SpreadCaseRate();
        }
        recompute();
    }
    if (settings().isSite(QStringLiteral("TWQ"))) {
        commands_.slashing = false;
        commands_.manual = true;
        commands_.save = commands_.print34 = false;
    } else if (inPatient() || !settings().isSite(QStringLiteral("QELT"))) {
        // QELT keeps the buttons in the out-patient window only.
        commands_.slashing = false;
        commands_.print34 = commands_.save = true;
    }
    if (index == 0)
        commands_.secondPackage = !noPackage(c.packageId);
}

void ComputationLogic::cmbpackage_Click(int index, const QString &packageId)
{
    if (index == 0) {
        const int keep = firstMultiplier_;
        loadFirstCaseRate(packageId);
        firstMultiplier_ = keep;
    } else {
        loadSecondCaseRate(packageId);
    }
    if (noPackage(packageId)) {
        caseRates_[index].packageId = QStringLiteral("1");
        caseRates_[index].hospital = Money();
    }
    const bool after = admittedAfterBenefits();
    if (after) {
        if (!noPackage(caseRates_[index].packageId)) {
            commands_.caseTypeFrame = false;
            SpreadCaseRate();
        } else {
            if (settings().isSite(QStringLiteral("TWQ")) && shared::GetBillingCFAmount(idNum_).isPositive())
                ResetComputationGrid();
            commands_.caseTypeFrame = true;
            LoadSavedAmounts();
        }
        recompute();
    }
    if (!settings().isSite(QStringLiteral("QELT"))) {
        const bool slash = caseRates_[0].allowSlashing;
        commands_.slashing = slash;
        commands_.print34 = commands_.save = !slash;
    }
    if (index == 0)
        commands_.secondPackage = !noPackage(caseRates_[0].packageId);
}

void ComputationLogic::cmdLookPackage_Click(int index)
{
    // A hemodialysis out-patient is allowed 90 days, everyone else 45.
    const int limit = !inPatient() && hemodialysis_ ? 90 : 45;
    if (consumed_ >= limit
        && Prompt::message(QStringLiteral("Patient has already consumed %1 days allowable for PhilHealth Claims, Do you want to proceed?").arg(limit),
                           QStringLiteral("MESSAGE"), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::No)
               != Prompt::Answer::Yes)
        return;
    if (!picker_) {
        Prompt::info(notAvailable(QStringLiteral("Case Rate Look Up")));
        return;
    }
    const std::optional<QString> code = picker_(index, *this);
    if (!code)
        return;
    // A cancelled picker (empty code) keeps the code picked before in this window.
    if (!code->isEmpty())
        (index == 0 ? firstICDRVS_ : secondICDRVS_) = *code;
}

void ComputationLogic::setCaseRateDescription(int index, const QString &description)
{
    caseRates_[index].caption = description;
    caseRates_[index].package = description;
}

void ComputationLogic::setLookPackageEnabled(int index, bool enabled)
{
    if (index == 1)
        commands_.secondPackage = enabled;
}

// ------------------------------------------------------------------------------------------
// Grid.
Money ComputationLogic::totalActualHB() const
{
    Money t;
    for (const ComputeRow &r : rows_)
        t += r.actualHB;
    return t;
}
Money ComputationLogic::totalPhilHealth() const
{
    Money t;
    for (const ComputeRow &r : rows_)
        t += r.philHealth;
    return t;
}
Money ComputationLogic::totalPatient() const
{
    Money t;
    for (const ComputeRow &r : rows_)
        t += r.patient;
    return t;
}
Money ComputationLogic::totalActual() const
{
    Money t;
    for (const ComputeRow &r : rows_)
        t += r.actual;
    return t;
}

void ComputationLogic::recompute()
{
    if (!noPackage(caseRates_[0].packageId) && currentRow_ >= 0 && currentRow_ < rows_.size())
        rows_[currentRow_].actual = rows_[currentRow_].philHealth;
    QVector<Money> phil;
    for (const ComputeRow &r : rows_)
        phil << r.philHealth;
    fitToCaseRate(phil, absorbingRow(), caseRateTotal(), totalActualHB());
    for (int r = 0; r < rows_.size(); ++r)
        rows_[r].philHealth = phil[r];
    if (patientSharesComputed())
        for (ComputeRow &r : rows_)
            r.patient = r.actualHB - r.philHealth;
}

// The hospital's setting for the patient's share: of hospital and direct claims in-patient, of
// every claim out-patient.
bool ComputationLogic::patientSharesComputed() const
{
    const shared::HospitalSettings &s = settings();
    return inPatient() ? ((ptb_ && s.isAllowPatientAutomaticCompute) || (!ptb_ && s.isAllowDirectAutomaticCompute)) : s.isAllowPatientAutomaticCompute;
}

// The membership type stored for the claim (0 without one).
int ComputationLogic::storedMemberType() const
{
    return db_.scalar(QStringLiteral("SELECT COALESCE(MemberType,'0') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claimNumber()}).toString().trimmed().toInt();
}

void ComputationLogic::editPhilHealth(int row, Money amount)
{
    currentRow_ = row;
    rows_[row].philHealth = amount;
    recompute();
}

void ComputationLogic::editPatient(int row, Money amount)
{
    currentRow_ = row;
    rows_[row].patient = amount;
    recompute();
}

void ComputationLogic::validateGrid()
{
    if (caseRates_[0].caption != kNone)
        recompute();
    else if (inPatient())
        LoadMedAmount();
}

void ComputationLogic::ResetComputationGrid()
{
    for (ComputeRow &r : rows_) {
        r.patient = r.actualHB;
        r.philHealth = Money();
        r.actual = Money();
    }
    recompute();
}

bool ComputationLogic::HasSavedComputation() const
{
    return !db_.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum_}).isEmpty();
}

void ComputationLogic::LoadSavedAmounts()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MedRoomBoard,0) AS MedRoomBoard, COALESCE(MedDrug,0) AS MedDrug, "
                                                     "COALESCE(MedOthers,0) AS MedOthers, COALESCE(MedOR,0) AS MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {idNum_});
    if (rs.isEmpty())
        return;
    const QStringList cols = inPatient() ? QStringList{QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"), QStringLiteral("MedOR")}
                                         : QStringList{QStringLiteral("MedDrug"), QStringLiteral("MedOthers"), QStringLiteral("MedOR")};
    for (int r = 0; r < rows_.size(); ++r)
        rows_[r].philHealth = rs.money(cols[r]);
    reloadActualColumn();
}

Money ComputationLogic::tempActualTotal(int category, bool *found) const
{
    // The category's charges as this clerk slashed them (or as gathered when nothing is slashed).
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"), {QString::number(category), idNum_, employee_});
    const bool any = !rs.isEmpty() && !rs.isNull(QStringLiteral("Total"));
    if (found)
        *found = any;
    return any ? rs.money(QStringLiteral("Total")) : Money();
}

void ComputationLogic::reloadActualColumn()
{
    const int first = inPatient() ? 1 : 2;
    for (int r = 0; r < rows_.size(); ++r)
        rows_[r].actual = tempActualTotal(first + r);
}

void ComputationLogic::loadActualCharges()
{
    const QString table = inPatient() && !erCase_ ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    const db::Recordset rs = db_.open(QStringLiteral("SELECT r.%2 AS Category, b.Amount FROM %1 b LEFT OUTER JOIN Build_File..tbcoRevenueCode r "
                                                     "ON r.RevenueID = b.RevenueID WHERE b.IDNum = ?")
                                          .arg(table, shared::revenueCategoryColumn()),
                                      {idNum_});
    if (!rs.isEmpty()) {
        Money cat[5];
        for (int r = 0; r < rs.RecordCount(); ++r)
            cat[int(shared::chargeCategory(rs.valueAt(r, 0)))] += Money::fromVariant(rs.valueAt(r, 1));
        const int first = inPatient() ? 0 : 1;
        for (int r = 0; r < rows_.size(); ++r)
            rows_[r].actualHB = cat[1 + first + r];
    }
    if (!rs.isEmpty() || !inPatient()) {
        reloadActualColumn();
        recompute();
    }
}

void ComputationLogic::loadSavedCaseType()
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetMemberCaseType"), {idNum_});
    if (rs.isEmpty()) {
        if (!inPatient())
            return;
        const QString letter = db_.scalar(QStringLiteral("SELECT COALESCE(CaseType,'') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum_}).toString().trimmed();
        const int i = QStringLiteral("ABCD").indexOf(letter);
        if (letter.size() == 1 && i >= 0)
            caseIndex_ = i;
        return;
    }
    savedCaseType_ = rs.text(QStringLiteral("CaseType")).trimmed();
    for (int i = 0; i < 4; ++i)
        if (savedCaseType_ == QLatin1String(kCaseLetters[i]))
            caseIndex_ = i;
    cmNumber_ = rs.text(QStringLiteral("CMNumber")).trimmed();
    cmTicked_ = !cmNumber_.isEmpty();
    if (inPatient())
        operationType_ = rs.text(QStringLiteral("OperationType")).trimmed();
}

void ComputationLogic::setOperationType(const QString &type)
{
    if (!inPatient())
        return;
    operationType_ = type;
    static const Money amounts[] = {Money::fromPesos(1200), Money::fromPesos(1500), Money::fromPesos(3500)};
    const int k = type.toInt();
    if (k >= 1 && k <= 3 && rows_[3].actualHB.isPositive())
        rows_[3].philHealth = amounts[k - 1];
    recompute();
}

void ComputationLogic::optFP_Click()
{
    if (inPatient() ? savedComputationFound_ : computedInBilling_)
        return;
    for (ComputeRow &r : rows_)
        r.actual = r.philHealth;
}

// ------------------------------------------------------------------------------------------
// Case type.
QString ComputationLogic::GetCase() const { return caseIndex_ >= 0 ? QString::fromLatin1(kCaseLetters[caseIndex_]) : QString(); }

void ComputationLogic::setCaseType(int index)
{
    if (index == caseIndex_)
        return;
    caseIndex_ = index;
    ComputeByCaseType(false);
    commands_.slashing = true;
}

void ComputationLogic::setDays(int days)
{
    if (days == days_)
        return;
    days_ = days;
    if (inPatient() && !opening_)
        ComputeByCaseType(true);
}

void ComputationLogic::setMemberType(int listIndex)
{
    memberTypeIndex_ = listIndex;
    ComputeByCaseType(false);
}

void ComputationLogic::setCataract(bool yes)
{
    cataract_ = yes;
    commands_.slashing = !yes;
    commands_.save = commands_.print34 = yes;
}

std::optional<CaseTypeRates> ComputationLogic::ratesFor(const QDateTime &ratesDate) const
{
    const QString letter = caseIndex_ >= 0 ? QString::fromLatin1(kCaseLetters[caseIndex_]) : QStringLiteral("O");
    // The member type stored for the claim: a type chosen in the window counts once saved.
    const QString memberType = QString::number(storedMemberType());
    const QVariant applied = db_.scalar(QStringLiteral("SELECT MAX(AppliedDate) FROM Medicare..tbMedNewRates WHERE AppliedDate <= ?"),
                                        {QDateTime(ratesDate.date(), QTime(23, 59, 59))});
    if (applied.isNull() || !ratesDate.isValid())
        return std::nullopt;
    const QDateTime appliedDate = db::toDateTime(applied);
    if (ratesLoader_)
        return ratesLoader_(letter, memberType, mdy(appliedDate));
    // The program's one benefit schedule: the ceilings, the O.R. row count (kept from an earlier
    // load when this member type has none) and the four RUV bands.
    QString type = memberType;
    rates::clsNewRates &schedule = rates::NewRates();
    if (!schedule.LoadNewRates(letter, type, mdy(appliedDate)))
        return std::nullopt;
    CaseTypeRates r{schedule.RoomandBoardRates(), schedule.DrugRates(), schedule.OtherRates(), schedule.ORRatesCount(), {}};
    for (int b = 0; b < 4; ++b)
        r.orRates[b] = schedule.ORRates(b + 1);
    return r;
}

void ComputationLogic::ComputeByCaseType(bool roomOnly)
{
    const db::Recordset saved = db_.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, "
                                                        "PatientOR, COALESCE(RUV,0) AS RUV, COALESCE(RVS,'') AS RVS FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                         {idNum_});
    bool computeFresh = saved.isEmpty();
    if (!saved.isEmpty()) {
        const QString letter = GetCase();
        if (letter == savedCaseType_) {
            loadSavedAmountsIntoGrid();
        } else if (savedAmountsShown_) {
            loadSavedAmountsIntoGrid();
            savedAmountsShown_ = false;
        } else if (caseIndex_ >= 0
                   && Prompt::message(QStringLiteral("Do you want to compute under ") + QString::fromLatin1(kCaseNames[caseIndex_]), QStringLiteral("REMARKS"),
                                      Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::Yes)
                          == Prompt::Answer::Yes) {
            computeFresh = true;
        } else {
            loadSavedAmountsIntoGrid();
        }
        processingLocked_ = savedComputationFound_ = true;
    } else if (cataract_) {
        commands_.slashing = false;
        commands_.print34 = commands_.save = true;
    }
    if (computeFresh) {
        QDateTime ratesDate = admission_;
        if (settings().isSite(QStringLiteral("QELT")) && erCase_)
            ratesDate = db_.serverNow();
        if (const std::optional<CaseTypeRates> rates = ratesFor(ratesDate)) {
            // O.R.: the band of the claim's RUV, of the case's type in-patient (only while an
            // RUV shows) and of type "1" out-patient; otherwise the case's band rate.
            CaseTypeInput in{caseIndex_, days_, roomOnly, inPatient() ? !ruv_.trimmed().isEmpty() : rates->orRatesCount > 0, std::nullopt, !inPatient()};
            if (in.ruvShown && caseIndex_ >= 0) {
                const QString type = inPatient() ? QString::number(caseIndex_ + 1) : QStringLiteral("1");
                const db::Recordset orRow = db_.open(QStringLiteral("SELECT RUVRate FROM Medicare..tbMedNewORRates WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV LIMIT 1"),
                                                     {type, shared::leadingNumber(ruv_)});
                if (!orRow.isEmpty())
                    in.orByRuv = orRow.money(QStringLiteral("RUVRate"));
            }
            ui::setStatusText(QStringLiteral("Computing Medicare Deduction..."));
            loadTempAmounts(rows_, *rates, in);
            ui::setStatusText(QString());
        }
    }
    // The in-patient window runs its grid pass; the out-patient computation only totals.
    if (inPatient())
        recompute();
}

void ComputationLogic::loadSavedAmountsIntoGrid()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, "
                                                     "PatientOR, COALESCE(RUV,0) AS RUV, COALESCE(RVS,'') AS RVS FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {idNum_});
    const QStringList phil = {QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"), QStringLiteral("MedOthers"), QStringLiteral("MedOR")};
    const QStringList pat = {QStringLiteral("PatientRoomBoard"), QStringLiteral("PatientDrug"), QStringLiteral("PatientOthers"), QStringLiteral("PatientOR")};
    const int first = inPatient() ? 0 : 1;
    for (int r = 0; r < rows_.size(); ++r) {
        rows_[r].philHealth = rs.money(phil[first + r]);
        rows_[r].patient = rs.money(pat[first + r]);
    }
    const double ruv = rs.toDouble(QStringLiteral("RUV"));
    ruv_ = ruv == 0 ? QString() : QString::number(qRound64(ruv));
    rvs_ = rs.text(QStringLiteral("RVS"));
    if (showSavedRuv_)
        showSavedRuv_(ruv_, rvs_);
    // In-patient: once shown, the next other case type reloads them without asking. The
    // out-patient window grants that once, at opening.
    if (inPatient())
        savedAmountsShown_ = true;
}

void ComputationLogic::LoadTypeFixedAmount()
{
    if (caseIndex_ < 0)
        return;
    if (const std::optional<CaseTypeRates> rates = ratesFor(admission_))
        loadTypeFixedAmount(rows_, *rates);
}

void ComputationLogic::LoadMedAmount()
{
    if (caseIndex_ < 0)
        return;
    if (const std::optional<CaseTypeRates> rates = ratesFor(admission_))
        loadMedAmount(rows_, *rates);
}

// ------------------------------------------------------------------------------------------
// Hand-offs.
// The in-patient window tells a visit by its trailing "B"; the out-patient window takes a
// numeric claim number for an admission.
QString ComputationLogic::patientTable(const QString &claim) const
{
    const QString c = claim.trimmed();
    bool numeric = false;
    c.toLongLong(&numeric);
    const bool admission = inPatient() ? !c.endsWith(QLatin1Char('B')) : numeric;
    return admission ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

bool ComputationLogic::CheckCompensable() const
{
    const QString sql = shared::HasCaseRatePackage(idNum_) ? QStringLiteral("SELECT 1 FROM Medicare..tbmedsoa WHERE IDNum = ? AND UserID = ? LIMIT 1")
                                                           : QStringLiteral("SELECT 1 FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? LIMIT 1");
    return !db_.open(sql, {claimNumber(), employee_}).isEmpty();
}

// The access-code dialog for a guarded command, when the hospital asks for one; the session's
// flag decides.
bool ComputationLogic::verified(const QString &inPatientRemarks, const QString &outPatientRemarks) const
{
    return claims::lookups::validateUser(inPatient() ? inPatientRemarks : outPatientRemarks);
}

bool ComputationLogic::endorsed(const QString &claim) const
{
    const QString table = patientTable(claim);
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(InvoiceNumber,'') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(table),
                                      {claim.trimmed()});
    // No patient row: nothing was endorsed. A NULL isAdjust does not refuse.
    if (rs.isEmpty() || rs.text(QStringLiteral("InvoiceNumber")).isEmpty() || rs.isNull(QStringLiteral("isAdjust")))
        return false;
    return !rs.toBool(QStringLiteral("isAdjust"));
}

Money ComputationLogic::manualPackageAmount() const
{
    if (inPatient())
        return packageAmountInPatient(caseRateTotal(), rows_[0].philHealth, totalActualHB());
    return packageAmountOutPatient(caseRateTotal(), totalActualHB());
}

void ComputationLogic::cmdManual_Click()
{
    if (!dialogs_->manualAvailable()) {
        Prompt::info(notAvailable(QStringLiteral("Manual Allocation")));
        return;
    }
    if (endorsed(claimNumber())) {
        Prompt::message(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission from TIRV to "
                                       "Adjust the Account."),
                        QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        return;
    }
    ManualRequest req;
    req.PackageID = caseRates_[0].packageId;
    if (caseRates_[1].caption != kNone)
        req.PackageIDSecondary = caseRates_[1].packageId;
    req.PackageAmount = manualPackageAmount();
    req.Package = caseRates_[0].caption;
    if (caseRates_[1].caption.toUpper() != kNone)
        req.Package += QStringLiteral(" and ") + caseRates_[1].caption;
    req.PatientType = inPatient() ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    req.IdNum = idNum_;
    dialogs_->showManual(req);
    SpreadCompensableAmount();
    commands_.print34 = commands_.save = true;
}

void ComputationLogic::SpreadCompensableAmount()
{
    // The signed-in user's work rows (in-patient: all but room and board).
    const QString sql = inPatient() ? QStringLiteral("SELECT COALESCE(SUM(Amount),0) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                                                     "AND COALESCE(RevenueID,'') <> 'RA'")
                                    : QStringLiteral("SELECT COALESCE(SUM(Amount),0) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?");
    const Money compensable = Money::fromVariant(db_.scalar(sql, {idNum_, employee_}));
    const int first = inPatient() ? 1 : 0;
    QVector<Money> actual;
    for (int r = first; r < rows_.size(); ++r)
        actual << rows_[r].actualHB;
    if (const auto out = spreadCompensable(actual, compensable, inPatient())) {
        for (int r = first; r < rows_.size(); ++r)
            rows_[r].philHealth = out->shares[r - first];
    }
    for (int r = first; r < rows_.size(); ++r)
        rows_[r].actual = rows_[r].philHealth;
    if (inPatient())
        recompute();
}

void ComputationLogic::cmdSlashing_Click()
{
    const QString formSetting = settings().SlashingForm;
    const QString form = formSetting == QLatin1String("2")   ? QStringLiteral("frmSlashingNew")
                         : formSetting == QLatin1String("3") ? QStringLiteral("frmNewSlashing")
                                                             : QStringLiteral("frmSlashing");
    if (!dialogs_->slashingAvailable(form)) {
        Prompt::info(notAvailable(QStringLiteral("Slashing")));
        return;
    }
    commands_.print34 = true;
    if (formSetting != QLatin1String("2"))
        commands_.save = true;
    commands_.distribute = true;
    // The claim's case letter becomes the selected one (kept when none is selected): the letter
    // whose amounts come back without the question afterwards.
    if (caseIndex_ >= 0)
        savedCaseType_ = QString::fromLatin1(kCaseLetters[caseIndex_]);
    SlashingRequest req;
    req.form = form;
    req.IdNum = claimNumber();
    req.CaseType = savedCaseType_;
    req.PatientType = inPatient() ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT");
    req.host = slashingHost_.get();
    bool writeBack = true;
    if (form == QLatin1String("frmSlashingNew")) {
        // The department's rows are shared by its clerks: a refresh starts billing's slashing
        // afresh for every one of them (the pharmacy's rows stay).
        if (refresh_)
            claims::slashing::WorkRows(db_).deleteDepartmentRows(claimNumber(), claims::slashing::Department::Billing);
        req.MedType = QStringLiteral(" %1").arg(memberTypeIndex_ + 1);
        req.Department = QStringLiteral("BILLING");
        req.Refreshed = refresh_;
        dialogs_->showSlashing(req);
    } else {
        if (form == QLatin1String("frmSlashing") && (refresh_ || (!inPatient() && !HasSavedComputation())))
            db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {claimNumber(), employee_});
        if (memberTypeIndex_ < 0 && !memberTypes_.isEmpty())
            setMemberType(0);
        req.MedType = QStringLiteral(" %1").arg(memberTypeIndex_ + 1);
        writeBack = !dialogs_->showSlashing(req).ViewingOnly;
    }
    if (!writeBack)
        return;
    reloadActualColumn();
    LoadTypeFixedAmount();
    recompute();
}

std::optional<QVector<SplitRow>> ComputationLogic::cmdsplit_Click()
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_CaseRateComputation"),
                                      {caseRates_[0].packageId, caseRates_[1].packageId, QString::number(firstMultiplier_), QString::number(secondMultiplier_)});
    QVector<Money> actual, phil;
    for (const ComputeRow &r : rows_) {
        actual << r.actualHB;
        phil << r.philHealth;
    }
    auto split = splitCaseRate(actual, phil, rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("FirstMedRoomBoard")),
                               rs.money(QStringLiteral("SecondMedRoomBoard")), !noPackage(caseRates_[1].packageId), settings().isDistributeWholeCaserate,
                               lastSplit_);
    if (settings().isSite(QStringLiteral("QJ"))) {
        // The 1st Case column ends with the procedure's own category values, whatever the
        // spread gave (or when it could not spread); under the patient-share settings the 2nd
        // Case column takes the rest of each row's bill; the Patient column follows.
        if (!split)
            split = lastSplit_.size() == rows_.size() ? lastSplit_ : QVector<SplitRow>(rows_.size());
        const bool rest = patientSharesComputed();
        const char *cols[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
        for (int r = 0; r < split->size() && r < 4; ++r) {
            SplitRow &row = (*split)[r];
            row.first = rs.isEmpty() ? Money() : rs.money(QString::fromLatin1(cols[r]));
            if (rest)
                row.second = rows_[r].actualHB - row.first;
            row.patient = rows_[r].actualHB - row.first - row.second;
        }
        lastSplit_ = *split;
        return split;
    }
    if (!split)
        Prompt::info(QStringLiteral("There are no actual charges to split the case rates over."));
    else
        lastSplit_ = *split;
    return split;
}

const QVector<SplitRow> &ComputationLogic::editSplit(int row, int col, Money amount)
{
    if (lastSplit_.size() != rows_.size())
        lastSplit_ = QVector<SplitRow>(rows_.size());
    if (row < 0 || row >= lastSplit_.size())
        return lastSplit_;
    SplitRow &r = lastSplit_[row];
    if (col == 2)
        r.first = amount;
    else if (col == 3)
        r.second = amount;
    if (!noPackage(caseRates_[0].packageId))
        r.patient = r.first;
    if (patientSharesComputed())
        for (int k = 0; k < lastSplit_.size(); ++k)
            lastSplit_[k].second = rows_[k].actualHB - lastSplit_[k].first;
    return lastSplit_;
}

// ------------------------------------------------------------------------------------------
// Credit memo.
void ComputationLogic::issueCreditMemo(const QString &number, Money roomBoard, Money drugs, Money others, Money orAmount)
{
    cmTicked_ = true;
    cmChanged_ = true;
    cmNumber_ = number.trimmed();
    cm_[0] = roomBoard;
    cm_[1] = drugs;
    cm_[2] = others;
    cm_[3] = orAmount;
}

bool ComputationLogic::chkCM_Click(const QString &number)
{
    if (Prompt::message(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), QStringLiteral("MESSAGE"), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No)
        != Prompt::Answer::Yes) {
        clearCreditMemo();
        return false;
    }
    Money held[4];
    const int first = inPatient() ? 0 : 1;
    for (int r = 0; r < rows_.size(); ++r) {
        held[first + r] = rows_[r].philHealth;
        // The out-patient Actual column shows what the memo takes off.
        if (!inPatient())
            rows_[r].actual = rows_[r].philHealth;
        rows_[r].philHealth = Money();
        rows_[r].patient = rows_[r].actualHB;
    }
    if (!inPatient())
        held[0] = cm_[0];
    // The memo replaces PhilHealth's share of the doctors' fees too.
    if (doctorGrid_)
        for (int r = 1; r < doctorGrid_->Rows(); ++r)
            doctorGrid_->setTextMatrix(r, 3, QString());
    issueCreditMemo(number, held[0], held[1], held[2], held[3]);
    return true;
}

bool ComputationLogic::cmdRecompute_Click()
{
    const QString claim = claimNumber();
    const QString transmittal = db_.scalar(QStringLiteral("SELECT COALESCE(TransmittalNum,'') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {claim}).toString();
    if (!verified(QStringLiteral("Computation - Recompute"), QStringLiteral("Computation - Recompute")))
        return false;
    if (!transmittal.isEmpty()) {
        if (Prompt::message(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"), QStringLiteral("REMINDER"), Prompt::Icon::None,
                            Prompt::Buttons::YesNo, Prompt::Answer::No)
            != Prompt::Answer::Yes)
            return false;
    }
    db_.transaction([&] {
        db_.call(QStringLiteral("Medicare..Medic_ReSlashing"), {claim, employee_});
        shared::SaveLog(db_, employee_, QStringLiteral("Click Recompute"), idNum_);
    });
    // The message comes after the procedure that took the claim out of its batch.
    if (!transmittal.isEmpty())
        Prompt::message(QStringLiteral("Patient has been remove from transmittal batch no: ") + transmittal + QStringLiteral("."), QStringLiteral("Message"),
                        Prompt::Icon::Information);
    Prompt::message(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), QStringLiteral("Message"), Prompt::Icon::Information);
    return true;
}

void ComputationLogic::clearCreditMemo()
{
    cmTicked_ = false;
    cmChanged_ = true;
    cmNumber_.clear();
    for (Money &m : cm_)
        m = Money();
}

// ------------------------------------------------------------------------------------------
// Confinement notices.
bool ComputationLogic::CheckOtherConfinement() const
{
    const QString table = inPatient() ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const QString sum = inPatient() ? QStringLiteral("COALESCE(c.MedRoomBoard,0) + COALESCE(c.MedDrug,0) + COALESCE(c.MedOthers,0) + COALESCE(c.MedOR,0)")
                                    : QStringLiteral("COALESCE(c.MedDrug,0) + COALESCE(c.MedOthers,0) + COALESCE(c.MedOR,0)");
    const db::Recordset stays = db_.open(QStringLiteral("SELECT a.AdmDate FROM %1 a INNER JOIN Medicare..tbMedActual c ON c.IDNum = a.IDNum "
                                                        "WHERE a.HospNum = ? AND %2 > 0")
                                             .arg(table, sum),
                                         {hospNum_});
    const QVariant own = db_.scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {headerIdNumber_});
    const QDate claimAdmission = own.isNull() ? QDate() : db::toDateTime(own).date();
    const QDate header = admission_.date();
    int count = 0;
    for (int r = 0; r < stays.RecordCount(); ++r) {
        const QDate d = db::toDateTime(stays.valueAt(r, 0)).date();
        const bool sameYear = header.isValid() && d.year() == header.year();
        const bool within90 = claimAdmission.isValid() && d.daysTo(claimAdmission) <= 90;
        if (inPatient() ? (sameYear || within90) : (sameYear && within90 && d < header))
            ++count;
    }
    return count > 1;
}

int ComputationLogic::GetDaysDiffer() const
{
    const db::Recordset rs = inPatient() ? db_.call(QStringLiteral("Medicare..Medic_GetConfinedDaysDiffer"), {hospNum_, headerIdNumber_})
                                         : db_.call(QStringLiteral("Medicare..Medic_GetOPConfinedDaysDiffer"), {hospNum_, idNum_});
    return rs.isEmpty() ? 0 : rs.toInt(QStringLiteral("DaysDiffer"));
}

LayoutChoice ComputationLogic::noticeLayout() const
{
    LayoutQuestions q;
    q.checkOtherConfinement = [this] { return CheckOtherConfinement(); };
    q.hasOtherHospitalConfinement = [this] { return !db_.call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {idNum_}).isEmpty(); };
    q.daysDiffer = [this] { return GetDaysDiffer(); };
    q.hasConfinementWithin90Days = [this] { return !db_.call(QStringLiteral("Medicare..Medic_Confinementwithin90Days"), {idNum_}).isEmpty(); };
    return chooseLayout(kind_, q);
}

db::Recordset ComputationLogic::benefitsList() const
{
    return inPatient() ? db_.call(QStringLiteral("Medicare..Medic_GetBenefitsList"), {hospNum_, headerIdNumber_})
                       : db_.call(QStringLiteral("Medicare..Medic_GetBenefitsListOP"), {hospNum_, idNum_});
}

// ------------------------------------------------------------------------------------------
// Activation.
ComputationLogic::Activation ComputationLogic::activate()
{
    Activation result = Activation::Later;
    if (firstActivate_) {
        firstActivate_ = false;
        result = Activation::First;
        auto count = [&](bool owwa) {
            const db::Recordset rs = db_.call(owwa ? QStringLiteral("Medicare..Medic_PatientCountConfinementNoticeOWWA")
                                                   : QStringLiteral("Medicare..Medic_PatientCountConfinementNotice"),
                                              {hospNum_, QString()});
            return rs.isEmpty() ? 0 : rs.toInt(QStringLiteral("CountPeriod"));
        };
        auto proceed = [&](const QString &text) {
            return Prompt::message(text + QStringLiteral("\r\nDo you wish to continue?"), QStringLiteral("Warning"), Prompt::Icon::Information,
                                   Prompt::Buttons::YesNo, Prompt::Answer::Yes)
                   == Prompt::Answer::Yes;
        };
        if (count(true) > 44 && !proceed(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.")))
            return Activation::Close;
        const int phic = count(false);
        const bool hemo = !inPatient() && shared::IsHemodialysisPatient(db_, idNum_);
        if (hemo ? phic >= 90 : phic > 44) {
            const QString limit = hemo ? QStringLiteral("90") : QStringLiteral("45");
            if (!proceed(QStringLiteral("Warning:Patient already consumed the maximum of %1 days in a year for PhilHealth.").arg(limit)))
                return Activation::Close;
        }
        if (shouldCheckLateOnActivate())
            late_ = !ComputeOK();
    }
    if (inPatient() && !cmNumber_.isEmpty()) {
        commands_.late = true;
        late_ = true;
    }
    return result;
}

bool ComputationLogic::ComputeOK()
{
    const db::Recordset rs = db_.call(inPatient() ? QStringLiteral("Medicare..Medic_GetBillingDateAndSysDate") : QStringLiteral("Medic_GetBillingDateAndSysDateOP"),
                                      {idNum_.trimmed()});
    if (rs.isEmpty())
        return false;
    const QDateTime billing = rs.toDateTime(QStringLiteral("BillingDate"));
    if (!billing.isValid() || billing.date().year() <= 1900)
        return true;
    if (billing < rs.toDateTime(QStringLiteral("ServerDate"))) {
        Prompt::message(QStringLiteral("Patient's bill was closed last ") + billing.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) +
                            QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
                        programTitle(), Prompt::Icon::Warning);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------
// Doctors' professional fees.
QVector<Money> ComputationLogic::LoadDoctors()
{
    QVector<Money> loaded;
    if (!doctorGrid_)
        return loaded;
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {idNum_});
    if (rs.isEmpty())
        return loaded;
    ui::GridModel &g = *doctorGrid_;
    g.setRows(1);
    const bool unlockZero = settings().isAllowUpdateDoctorPF;
    db::Recordset walk = rs;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        const int r = g.Rows();
        g.setRows(r + 1);
        const Money amount = walk.money(QStringLiteral("Amount"));
        g.setTextMatrix(r, 0, walk.text(QStringLiteral("DoctorID")));
        g.setTextMatrix(r, 1, walk.text(QStringLiteral("DoctorName")));
        g.setTextMatrix(r, 2, amount.text());
        g.setTextMatrix(r, 3, walk.money(QStringLiteral("Medicare")).text());
        g.setTextMatrix(r, 4, walk.money(QStringLiteral("FirstCase")).text());
        g.setTextMatrix(r, 5, walk.money(QStringLiteral("SecondCase")).text());
        g.setTextMatrix(r, 6, walk.text(QStringLiteral("DocType")));
        loaded << amount;
        // An amount of zero on the grid's current row may be typed over.
        if (unlockZero) {
            const QString current = g.TextMatrix(g.Row(), 2).trimmed();
            if (current == QLatin1String("0.00") || current == QLatin1String("0"))
                g.SetColumnLocked(2, false);
        }
    }
    // The PhilHealth total of the fees as loaded (the grid's edits keep it from here on); the
    // out-patient window with split case rates starts it at 0.00.
    Money total;
    for (int r = 1; r < g.Rows(); ++r)
        total += Money::readOrZero(g.TextMatrix(r, 3));
    totalActualPF_ = !inPatient() && settings().isallowSplitCaserate ? Money() : total;
    return loaded;
}

} // namespace claims::computation
