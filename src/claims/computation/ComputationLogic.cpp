/*
 * Works out how a claim's charges are shared between PhilHealth and the patient, and holds the
 * state the computation windows show. open() rebuilds one OpenClaim record from the database in a
 * fixed order; after that, clicks and edits change the record, and many of them end in
 * recompute(), which leaves the grid arithmetic to the rules object of the claim's era (rules_).
 * The doctors grid and the slashing screens work on the same record through two adapters, so what
 * they write is seen here at once. Case rates come from store_, and saves made at another
 * workstation are noticed through opened_.
 */
#include "claims/computation/ComputationLogic.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/suite/DoctorFeeHomes.h"
#include "platform/suite/ClaimFactHomes.h"
#include "claims/computation/ComputationCommon.h"
#include "claims/computation/EraRules.h"
#include "claims/computation/PackageGrid.h"
#include "claims/computation/fees/DoctorsFees.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StatusText.h"
#include "shared/ActivityLog.h"
#include "shared/Session.h"
#include "platform/db/ChargeCategory.h"
#include "claims/computation/slashing/WorkRows.h"
#include "shared/lookups/Form2Lookups.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/PatientLookups.h"
#include "claims/entry/ClaimLookups.h"

#include <QCoreApplication>
#include <utility>

namespace claims::computation {

using ui::Prompt;

using namespace detail;

namespace {
QString notAvailable(const QString &caption) { return caption + QStringLiteral(" is not available yet"); }
} // namespace

QString caseLetter(int caseIndex) { return shared::caseTypeLetter(caseIndex); }

// The index is the one kept in claim_.caseIndex, where -1 means that no case type is selected.
// Index 2 gives "Catastrophic Case"; -1 or 4 gives an empty text, which savedOrFresh puts at the
// end of its question as it is.
QString caseTypeName(int caseIndex)
{
    static const char *const names[] = {"Ordinary Case", "Intensive Case", "Catastrophic Case", "Super Catastrophic Case"};
    return caseIndex >= 0 && caseIndex < 4 ? QString::fromLatin1(names[caseIndex]) : QString();
}

// ------------------------------------------------------------------------------------------
bool ComputationDialogs::slashingAvailable(const QString &) const { return false; }
// The base class stands for a program without these screens. cmdSlashing_Click and cmdManual_Click
// ask the matching "available" method first, get false and show a notice, so these empty bodies
// are not reached from there. A subclass that answers true must override the show method too.
SlashingResult ComputationDialogs::showSlashing(const SlashingRequest &) { return {}; }
bool ComputationDialogs::manualAvailable() const { return false; }
void ComputationDialogs::showManual(const ManualRequest &) {}

// ------------------------------------------------------------------------------------------
// What the doctors grid reads from and writes into the computation.
class ComputationLogic::LogicFeeHost : public FeeHost {
public:
    // Holds a plain reference to the logic. That is sound because the logic owns this adapter
    // through feeHost_, so the adapter goes when its target goes.
    explicit LogicFeeHost(ComputationLogic &l) : l_(l) {}
    QString IdNum() const override { return l_.claim_.idNum; }
    PatientKind patientKind() const override { return l_.profile_.kind; }
    const ComputationSiteRules &site() const override { return l_.site_; }
    Money totalCaseRatePF() const override { return l_.claim_.totalPF; }
    // Read from the case-rate state, not from claim_.firstICDRVS, which cmdLookPackage_Click fills
    // with the picker's answer alone.
    QString FirstICDRVS() const override { return l_.claim_.caseRates[0].code; }
    QString SecondICDRVS() const override { return l_.claim_.caseRates[1].code; }
    // The out-patient window answers 0 even if claim_.days holds a number.
    int confinementDays() const override { return l_.inPatient() ? l_.claim_.days : 0; }
    void setTotalActualPF(Money total) override { l_.claim_.totalActualPF = total; }
    Money pfPackage() const override { return l_.claim_.pfPackage; }
    void setPFpackage(Money total) override { l_.claim_.pfPackage = total; }
    void setSaveEnabled(bool enabled) override { l_.claim_.commands.save = enabled; }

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
    suite::OpenedClaim *openedClaim() override { return &l_.opened_; }
    // Grid rows count from 1 and claim_.rows from 0. With four categories, rows 1 to 4 read
    // rows[0] to rows[3], row 5 is the total summed at that moment, and row 0 or row 6 gives an
    // empty text.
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
            return categoryLabel(l_.claim_.rows[row - 1].category);
        // field() answers null for a column outside 1 to 4, which then reads as an empty text.
        const Money *cell = field(row, column);
        return cell ? cell->text() : QString();
    }
    // Changes this one amount and nothing else. The shares that depend on it stay as they are
    // until recalculate() runs the grid pass, so a screen can write several cells and recalculate
    // once. Column 0, the category label, has no field and is ignored.
    void setComputeCell(int row, int column, const QString &text) override
    {
        if (row < 1 || row > l_.categoryCount())
            return;
        if (Money *cell = field(row, column))
            *cell = Money::readOrZero(text);
    }
    void recalculate() override { l_.recompute(); }
    void setSaveEnabled(bool enabled) override { l_.claim_.commands.save = enabled; }
    void setPrint34Enabled(bool enabled) override { l_.claim_.commands.print34 = enabled; }
    void setDistributeEnabled(bool enabled) override { l_.claim_.commands.distribute = enabled; }
    void setRecomputeChecked(bool checked) override { l_.claim_.refresh = checked; }

private:
    // The row is not checked here: callers must have made sure that it lies between 1 and the
    // category count, since row - 1 indexes claim_.rows directly. The method is const yet hands
    // out a writable amount, because the amount belongs to the logic and not to the adapter.
    Money *field(int row, int column) const
    {
        ComputeRow &r = l_.claim_.rows[row - 1];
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

// The two adapters receive *this while the object is still being built. They may store the
// reference but must not use it in their constructors, because the grid rows are added only in the
// body below.
ComputationLogic::ComputationLogic(const ComputationProfile &profile, db::Connection &connection, QString employeeCode,
                                   const ComputationSiteRules &site)
    : profile_(profile), db_(connection), employee_(std::move(employeeCode)), site_(site), store_(connection), rules_(makeEraRules(profile)),
      feeHost_(std::make_unique<LogicFeeHost>(*this)), slashingHost_(std::make_unique<LogicSlashingHost>(*this))
{
    // One zero row for each category of the profile, in the profile's order. row() and gridPass
    // use profile_.rowOf() as an index into claim_.rows, so the two orders must stay the same.
    for (Category c : profile_.rows)
        claim_.rows << ComputeRow{c, {}, {}, {}, {}};
}

ComputationLogic::ComputationLogic(PatientKind kind, db::Connection &connection, QString employeeCode, const ComputationSiteRules &site)
    : ComputationLogic(computationProfile(shared::RatesEra::AllCaseRate, kind), connection, std::move(employeeCode), site)
{
}

ComputationLogic::~ComputationLogic() = default;

FeeHost &ComputationLogic::feeHost() { return *feeHost_; }
claims::slashing::SlashingHost &ComputationLogic::slashingHost() { return *slashingHost_; }

// Null when the window has no row for the category. Callers depend on this: setOperationType skips
// its amount, and manualPackageAmount takes the null as the sign to use the out-patient formula.
ComputeRow *ComputationLogic::row(Category category)
{
    const int r = profile_.rowOf(category);
    return r >= 0 && r < claim_.rows.size() ? &claim_.rows[r] : nullptr;
}

// Reuses the other overload so that the lookup is written once; the row is not changed, and the
// pointer goes out const again.
const ComputeRow *ComputationLogic::row(Category category) const { return const_cast<ComputationLogic *>(this)->row(category); }

// ------------------------------------------------------------------------------------------
// Opening. A value that code sets and whose handler the window would run (the days, the member
// type, the case-type option) runs that handler's logic here, once, only when the value changes.
void ComputationLogic::open(const QString &idNum)
{
    // The whole record is replaced, so no amount, code, command state or held credit memo of the
    // previous claim survives. The rows go with it, which is why they are added again before
    // anything below touches the grid.
    claim_ = OpenClaim{};
    for (Category c : profile_.rows)
        claim_.rows << ComputeRow{c, {}, {}, {}, {}};
    claim_.idNum = idNum.trimmed();
    // While this is set, setDays stores the days without computing. loadHeader calls it before the
    // charges are read, when a computation would work on zero rows.
    claim_.opening = true;
    claimChanged_ = false;
    if (inPatient())
        claims::computation::InitPackageGrid(claim_.packageGrid, true);
    // A new rules object for each opening, so that nothing the old one kept about the previous
    // claim carries over.
    rules_ = makeEraRules(profile_);
    const ComputationSiteRules &s = site_;
    ui::setStatusText(QStringLiteral("Loading Automatic Computation..."));

    // Slashing gate: only the signed-in user's work rows of a claim not saved yet.
    if (s.isAllowSlashing) {
        // Work rows are thrown away only while the claim has no saved computation; once it is
        // saved they are the detail behind the stored amounts. The deletes name the user too, so
        // another clerk's rows on the same claim stay.
        const bool saved = HasSavedComputation();
        if (s.SlashingForm == QLatin1String("1") && !saved) {
            db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {claim_.idNum, employee_});
            db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_Compensable WHERE IDNum = ? AND UserID = ?"), {claim_.idNum, employee_});
        } else if (s.SlashingForm == QLatin1String("3")) {
            if (!saved)
                db_.execute(QStringLiteral("DELETE FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"), {claim_.idNum, employee_});
            // Outside the check for a saved computation: with form "3" this command is closed
            // whether or not rows were deleted.
            claim_.commands.recompute = false;
        }
    }

    // Must come first among the loads. It decides erCase, by which loadActualCharges picks its
    // billing table, and sets the admission date and hospital number that the rates and the day
    // counts below need.
    loadHeader();
    // The claim's save counter as its rows are read: a save stored elsewhere from here on refuses
    // this window's save. Of the claim's slashing, what its slashing screen shows.
    opened_.open(db_, claimNumber(),
                 claims::slashing::WorkRows(db_).shownTo(claimNumber(), employee_, s.SlashingForm == QLatin1String("2") || s.everyUsersSlashedRows));
    rules_->loadPackages(*this);

    // Membership types and the claim's.
    const db::Recordset types = db_.open(QStringLiteral("SELECT TypeName FROM Medicare..tbMedMembershipType ORDER BY TypeCode"));
    for (int r = 0; r < types.RecordCount(); ++r)
        claim_.memberTypes << types.valueAt(r, 0).toString();
    const int memberType = storedMemberType();
    // The stored type counts from 1 and the list from 0: type 3 selects entry 2. A stored 0 means
    // that no type is known and gives -1, nothing selected.
    claim_.memberTypeIndex = memberType > 0 ? memberType - 1 : -1;

    // Billing: a claim computed in billing keeps its late mark as billing left it.
    claim_.computedInBilling = lateCalls_->ComputationInBilling(claimNumber());
    // The late mark can be changed here only when billing did not compute the claim; in that case
    // the mark is also read again below.
    claim_.commands.late = !claim_.computedInBilling;
    if (!claim_.computedInBilling)
        claim_.late = lateCalls_->LateSubmission(claimNumber());

    ui::setStatusText(QStringLiteral("Computing Actual Charges..."));
    const bool charged = loadActualCharges();
    // The default goes in before the saved case type is read, so that a stored letter, or the one
    // of claim form 2, replaces it. When neither is found, loadSavedCaseType leaves caseIndex
    // alone and the default stands.
    rules_->defaultCaseType(*this, charged);
    loadSavedCaseType();
    ui::setStatusText(QString());
    // A saved operation size sets its option, whose handler runs.
    if (!claim_.operationType.isEmpty())
        setOperationType(claim_.operationType);
    if (inPatient() && loadAutomaticRuv_)
        loadAutomaticRuv_();
    rules_->beforeCompute(*this);
    // False asks for all rows, not room and board alone. It comes after the case type, days,
    // member type and operation size are in place, because the handlers that normally start a
    // computation for them were held back or bypassed during the load.
    rules_->computeByCaseType(*this, false);

    // The saved flags.
    const db::Recordset flags = db_.open(QStringLiteral("SELECT COALESCE(isPTB,'') AS isPTB, COALESCE(isMaximize,0) AS isMaximize, "
                                                        "COALESCE(isCataract,0) AS isCataract FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                         {claimNumber()});
    if (!flags.isEmpty()) {
        // Anything other than "N" counts as yes, a NULL or blank column included. A claim without
        // a row keeps the starting values of OpenClaim for all three flags.
        claim_.ptb = flags.text(QStringLiteral("isPTB")) != QLatin1String("N");
        claim_.maximize = flags.toBool(QStringLiteral("isMaximize"));
        claim_.cataract = flags.toBool(QStringLiteral("isCataract"));
    }
    // A computation that holds no hospital-claim answer opens with claim form 2's PTB answer (PTB
    // Yes: not a hospital claim): the claim has one.
    if (!suite::fact_homes::computedPtb(db_, claimNumber()))
        if (const std::optional<bool> enteredPtb = suite::fact_homes::claimPtb(db_, claimNumber()))
            claim_.ptb = !*enteredPtb;
    // With slashing on, these commands are opened only when a case type is selected and this user
    // has compensable rows; otherwise they stay as the steps before left them. For an in-patient
    // claim with rows, Save and Part 3 and 4 follow slashedInPatientPrints, while Distribute is
    // opened either way.
    if (s.isAllowSlashing) {
        if (claim_.caseIndex >= 0 && CheckCompensable()) {
            // The in-patient windows leave Save and Part 3 and 4 to the site.
            claim_.commands.save = claim_.commands.print34 = s.slashedInPatientPrints || !inPatient();
            claim_.commands.distribute = true;
        }
    } else {
        claim_.commands.save = claim_.commands.print34 = true;
    }
    if (!inPatient() && loadAutomaticRuv_)
        loadAutomaticRuv_();
    // Comes after the slashing decision because it overrides it: a cataract claim can be saved and
    // printed without slashing.
    if (claim_.cataract) {
        claim_.commands.save = claim_.commands.print34 = true;
        claim_.commands.slashing = false;
    }
    // The menu right is looked up only for a profile that asks for it; for the others the button
    // is open to everyone.
    claim_.commands.recomputeButton = !profile_.recomputeNeedsRight || shared::HasMenuRight(db_, employee_, QStringLiteral("211"));
    rules_->openingCommands(*this);
    if (!HasSavedComputation() && shared::GetBillingCFAmount(claim_.idNum).isPositive())
        rules_->resetComputation(*this);

    // Consumed and available days: the member's days of the year as the insurer counts them.
    const QString record = claim_.headerIdNumber.isEmpty() ? claimNumber() : claim_.headerIdNumber;
    // The header's own number is preferred, with the claim number in its place when loadHeader
    // found no row. The answer arrives as text, so its leading number is taken. availableDays()
    // and the warning in cmdLookPackage_Click both work from this value.
    claim_.consumed = int(shared::leadingNumber(shared::GetConsumedDays(claim_.hospNum, shared::IsPHICMember(db_, record), record)));
    rules_->finishOpening(*this);
    // Cleared last: from here on, a change of days recomputes the room and board share.
    claim_.opening = false;
}

// Never below zero: with an allowance of 45 and 50 days consumed the answer is 0, not -5.
int ComputationLogic::availableDays() const { return std::max(0, dayAllowance(claim_.hemodialysis) - claim_.consumed); }

void ComputationLogic::loadHeader()
{
    // An emergency-room visit at QELT opened in the in-patient window: its header, charges and
    // save come from the out-patient record.
    if (inPatient() && site_.erVisitInPatientWindow && !claim_.idNum.isEmpty() && !claim_.idNum.back().isDigit())
        claim_.erCase = db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND COALESCE(ERNum, '') <> ''"), {claim_.idNum})
                      .toInt()
                  > 0;
    // An emergency-room visit reads the out-patient table even in the in-patient window, so erCase
    // must be settled before this line.
    const QString table = inPatient() && !claim_.erCase ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const db::Recordset rs = db_.open(QStringLiteral("SELECT p.IDNum, p.HospNum, p.AccountNum, p.AdmDate, p.DcrDate, COALESCE(p.IsHemodialysis,0) AS Hemo, "
                                                     "m.LastName, m.FirstName, m.MiddleName, m.BirthDate FROM %1 p "
                                                     "LEFT OUTER JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.IDNum = ?")
                                          .arg(table),
                                      {claim_.idNum});
    // Without a patient row the header fields stay empty and the days stay 0. open() still goes
    // on, so later steps must cope with an invalid admission date and an empty hospital number.
    if (rs.isEmpty())
        return;
    claim_.account = rs.text(QStringLiteral("AccountNum")).trimmed();
    if (!inPatient() || claim_.erCase)
        claim_.company = db_.scalar(QStringLiteral("SELECT CompanyName FROM Billing..tbCompany WHERE AccountNumber = ?"), {claim_.account}).toString();
    claim_.headerName = QStringLiteral("%1, %2 %3").arg(rs.text(QStringLiteral("LastName")).trimmed(), rs.text(QStringLiteral("FirstName")).trimmed(),
                                                  rs.text(QStringLiteral("MiddleName")).trimmed());
    claim_.headerIdNumber = rs.text(QStringLiteral("IDNum")).trimmed();
    claim_.hospNum = rs.text(QStringLiteral("HospNum")).trimmed();
    claim_.admission = rs.toDateTime(QStringLiteral("AdmDate"));
    const QDateTime dcr = rs.toDateTime(QStringLiteral("DcrDate"));
    // A discharge date in 1900 or earlier is treated as no date at all, so the patient counts as
    // still confined and the days below run to today.
    claim_.discharge = dcr.isValid() && dcr.date().year() > 1900 ? dcr : QDateTime();
    claim_.hemodialysis = rs.toBool(QStringLiteral("Hemo"));
    const QDate birth = rs.toDate(QStringLiteral("BirthDate"));
    const QDate today = db_.serverToday();
    if (birth.isValid() && birth.year() > 1900) {
        // The difference in years is one too many until this year's birthday has come. Born 20
        // December 1980 and seen on 5 March 2020: 40 at first, but the 40th birthday is still
        // ahead, so the age is 39.
        claim_.age = today.year() - birth.year();
        if (today < birth.addYears(claim_.age))
            --claim_.age;
    }
    // The ER visit keeps the days box without a discharge date.
    if (inPatient() && claim_.admission.isValid() && (!claim_.erCase || claim_.discharge.isValid())) {
        // A patient not yet discharged is counted up to the database server's date, not the
        // workstation's. Admitted 1 March and discharged 4 March gives 3 days, the same day gives
        // 0, and a stay of 60 days is entered as 45.
        const QDate end = claim_.discharge.isValid() ? claim_.discharge.date() : today;
        setDays(std::min<qint64>(45, claim_.admission.date().daysTo(end)));
    }
}

// ------------------------------------------------------------------------------------------
// Case rates.
// A case rate from its package, by the rule the case-rate procedure shares. The in-patient
// window's first case rate comes only from an active package; the out-patient window's, and
// every second case rate, from any.
void ComputationLogic::loadCaseRate(int index, const QString &packageId)
{
    CaseRateState &c = claim_.caseRates[index];
    const int multiplier = index == 0 ? claim_.firstMultiplier : claim_.secondMultiplier;
    // The last argument asks for active packages only; it is true just for the first case rate of
    // the in-patient window.
    const std::optional<CaseRateLoad> load = store_.caseRate(index, packageId, multiplier, index == 0 && inPatient());
    // When no package is found, only the caption changes and the method returns. The ID, amounts
    // and fee stay as they were, so cmbpackageChosen itself puts back the ID and hospital share
    // when the choice means no package.
    if (!load) {
        c.caption = kNone;
        return;
    }
    c.packageId = load->package.packageId;
    c.package = c.caption = load->package.name;
    c.allowSlashing = load->package.allowSlashing;
    c.hospital = load->share.hospital;
    c.pf = c.pfLabel = load->share.fee;
    // Load the first case rate before the second. With fees of 3,000 and 1,500, loading index 0
    // sets the total to 3,000 and loading index 1 then makes it 4,500; loading index 0 again puts
    // the total back to the first fee alone.
    claim_.totalPF = index == 0 ? c.pf : claim_.caseRates[0].pf + c.pf;
}

Money ComputationLogic::GetCaseRateShare(int index)
{
    // The call names just one package and its multiplier and leaves the other case rate at its
    // defaults, so that the amounts added up below belong to the requested case rate.
    db::calls::CaseRateComputation call;
    if (index == 0) {
        call.firstPackage = claim_.caseRates[0].packageId;
        call.firstMultiplier = claim_.firstMultiplier;
    } else {
        call.secondPackage = claim_.caseRates[1].packageId;
        call.secondMultiplier = claim_.secondMultiplier;
    }
    Money total;
    for (Money m : store_.caseRateComputation(call).both)
        total += m;
    return total;
}

void ComputationLogic::SpreadCaseRate()
{
    QVector<Money> actual;
    for (const ComputeRow &r : claim_.rows)
        actual << r.actualHB;
    // An out-patient claim without charges has nothing to spread over, and its grid is left as it
    // is. The in-patient spread goes on, because it has category amounts to fall back on.
    const bool anyCharges = totalActualHB() != Money();
    if (!inPatient() && !anyCharges)
        return;
    const db::calls::CaseRateAmounts rates = store_.caseRateComputation(
        {claim_.caseRates[0].packageId, claim_.caseRates[1].packageId, claim_.firstMultiplier, claim_.secondMultiplier});
    // The room and board slot of the procedure's answer carries the whole amount to be spread, not
    // a room and board share; cmdsplit_Click reads it the same way.
    const Money caseAmount = rates.both[int(Category::RoomBoard)];
    QVector<Money> shares;
    if (inPatient()) {
        // The procedure's own amount for each category, in the order of the window's rows and not
        // of the enum, so that it lines up with the actual charges passed beside it.
        QVector<Money> fallback;
        for (const ComputeRow &r : claim_.rows)
            fallback << rates.both[int(r.category)];
        shares = spreadCaseRateInPatient(actual, caseAmount, fallback).shares;
    } else {
        if (site_.procedureCategoryValues) {
            // The procedure's own category values; the drugs row takes its first column, the
            // case rates' whole hospital share.
            for (ComputeRow &r : claim_.rows)
                r.philHealth = rates.both[int(r.category == Category::Drugs ? Category::RoomBoard : r.category)];
            // This path sets the PhilHealth column alone and leaves the Actual column as it is;
            // the patient shares are left to the grid pass.
            recompute();
            return;
        }
        // The result is used without testing that it holds a value. This leans on the early return
        // for a bill of zero above, so keep that check ahead of it.
        shares = spreadCaseRateOutPatient(actual, caseAmount)->shares;
    }
    for (int r = 0; r < claim_.rows.size(); ++r) {
        claim_.rows[r].philHealth = shares[r];
        claim_.rows[r].actual = shares[r];
        // Out-patient patient shares are set at once: a bill of 5,000 with a share of 3,200 leaves
        // 1,800. In-patient ones are not touched here; ComputePackage and cmbpackageChosen call
        // recompute() afterwards, and the era's rules decide whether they are derived.
        if (!inPatient())
            claim_.rows[r].patient = claim_.rows[r].actualHB - shares[r];
    }
}

// The case rates apply to admissions after the hospital's implementation date (the same day
// does not count); without either date they apply.
bool ComputationLogic::admittedAfterBenefits() const
{
    const QDateTime start = site_.BenefitsImplementationDate;
    return !claim_.admission.isValid() || !start.isValid() || claim_.admission.date() > start.date();
}

void ComputationLogic::ComputePackage(int index, QString &package)
{
    // Set even when the admission date keeps the case rates from applying: it records that a
    // choice was made, which a save needs to know on a claim computed before.
    claim_.caseRatePickedHere = true;
    CaseRateState &c = claim_.caseRates[index];
    // A numeric package comes as its PackageID less one; any other PackageID as it stands.
    bool numeric = false;
    const qlonglong n = package.trimmed().toLongLong(&numeric);
    // "41" becomes package 42, and "0" becomes "1", the package of no case rate. A code such as
    // "A12" does not parse as a number and is kept, trimmed.
    c.packageId = numeric ? QString::number(n + 1) : package.trimmed();
    c.hospital = GetCaseRateShare(index);
    const bool after = admittedAfterBenefits();
    // For an admission on or before the start date the grid is left alone, yet the commands
    // further down are still set.
    if (after) {
        const bool twq = site_.manualAllocation;
        if (!noPackage(c.packageId)) {
            claim_.commands.caseTypeFrame = false;
            // Under manual allocation a case rate is not spread automatically. The whole bill goes
            // back to the patient, and the clerk's allocation fills the PhilHealth column later.
            if (twq)
                ResetComputationGrid();
            else
                SpreadCaseRate();
        } else {
            if (twq && shared::GetBillingCFAmount(claim_.idNum).isPositive())
                ResetComputationGrid();
            claim_.commands.caseTypeFrame = true;
            // Still spread although this case rate was taken away: the amounts are asked for with
            // both package IDs, so a case rate left at the other index keeps its share.
            SpreadCaseRate();
        }
        recompute();
    }
    if (site_.manualAllocation) {
        claim_.commands.slashing = false;
        claim_.commands.manual = true;
        // Closed until the allocation has been made; cmdManual_Click opens both again when it
        // finishes.
        claim_.commands.save = claim_.commands.print34 = false;
    } else if (inPatient() || !site_.packageKeepsCommands) {
        // The site keeps the buttons in the out-patient window only.
        claim_.commands.slashing = false;
        claim_.commands.print34 = claim_.commands.save = true;
    }
    if (index == 0)
        claim_.commands.secondPackage = !noPackage(c.packageId);
}

void ComputationLogic::cmbpackage_Click(int index, const QString &packageId)
{
    // Taken before the choice, because loading the case rate overwrites the very fees that the
    // doctors' shares are compared against.
    const CaseRateFees before = caseRateFees(index);
    cmbpackageChosen(index, packageId);
    doctorsFollowCaseRate(index, before);
}

void ComputationLogic::cmbpackageChosen(int index, const QString &packageId)
{
    // Loads first and corrects afterwards: an empty ID, "1" and " 1 " all mean no case rate, and
    // all end up stored as "1" with a hospital share of zero, so later checks see one form.
    loadCaseRate(index, packageId);
    if (noPackage(packageId)) {
        claim_.caseRates[index].packageId = QStringLiteral("1");
        claim_.caseRates[index].hospital = Money();
    }
    const bool after = admittedAfterBenefits();
    if (after) {
        if (!noPackage(claim_.caseRates[index].packageId)) {
            claim_.commands.caseTypeFrame = false;
            SpreadCaseRate();
        } else {
            if (site_.manualAllocation && shared::GetBillingCFAmount(claim_.idNum).isPositive())
                ResetComputationGrid();
            claim_.commands.caseTypeFrame = true;
            // Unlike ComputePackage, taking the package away here brings back the PhilHealth
            // amounts stored for the claim instead of spreading again. Without a stored row the
            // grid keeps its amounts.
            LoadSavedAmounts();
        }
        recompute();
    }
    if (!site_.packageKeepsCommands) {
        // The first case rate decides, also when the second one was just chosen. Slashing and
        // saving exclude each other here: a package that may be slashed keeps Save and Part 3 and
        // 4 closed, and cmdSlashing_Click opens them on its way to the screen.
        const bool slash = claim_.caseRates[0].allowSlashing;
        claim_.commands.slashing = slash;
        claim_.commands.print34 = claim_.commands.save = !slash;
    }
    if (index == 0)
        claim_.commands.secondPackage = !noPackage(claim_.caseRates[0].packageId);
}

void ComputationLogic::cmdLookPackage_Click(int index)
{
    // The window's allowance of days (the hemodialysis allowance for a patient on it).
    const int limit = dayAllowance(claim_.hemodialysis);
    // At the limit itself the question is already asked: 45 consumed days of 45 count as used up.
    // Anything but Yes leaves the claim untouched.
    if (claim_.consumed >= limit
        && Prompt::message(QStringLiteral("Patient has already consumed %1 days allowable for PhilHealth Claims, Do you want to proceed?").arg(limit),
                           QStringLiteral("MESSAGE"), Prompt::Icon::None, Prompt::Buttons::YesNo, Prompt::Answer::No)
               != Prompt::Answer::Yes)
        return;
    if (!picker_) {
        Prompt::info(notAvailable(QStringLiteral("Case Rate Look Up")));
        return;
    }
    // Read before the picker opens, because the picker writes fees straight into this object while
    // it runs.
    const CaseRateFees before = caseRateFees(index);
    const std::optional<QString> code = picker_(index, *this);
    // No value at all means that the picker gave no result, and nothing further happens. An empty
    // code is different: the old code is kept, but the doctors' fees are still compared, since the
    // picker may have changed the case rate's fee before it closed.
    if (!code)
        return;
    // A cancelled picker (empty code) keeps the code picked before in this window.
    if (!code->isEmpty())
        (index == 0 ? claim_.firstICDRVS : claim_.secondICDRVS) = *code;
    doctorsFollowCaseRate(index, before);
}

ComputationLogic::CaseRateFees ComputationLogic::caseRateFees(int index) const
{
    const CaseRateState &c = claim_.caseRates[index];
    // The label's fee stands in when the fee box is zero, so a fee that was set only for the
    // doctors frame is not mistaken for none. The total is carried along for doctors who share the
    // claim's whole fee.
    return {c.pf.isZero() ? c.pfLabel : c.pf, claim_.totalPF};
}

void ComputationLogic::doctorsFollowCaseRate(int index, const CaseRateFees &before)
{
    if (!doctorFees_)
        return;
    const CaseRateFees after = caseRateFees(index);
    // Doctors tied to this case rate are tried first. If none of them changed and it was the first
    // case rate, the grid is asked again with index -1 and the claim's total fees. A change of the
    // second case rate does not lead to that second try.
    QStringList changed = doctorFees_->caseRateChanged(index, before.caseRate, after.caseRate);
    if (changed.isEmpty() && index == 0)
        changed = doctorFees_->caseRateChanged(-1, before.total, after.total);
    // An empty list means that no doctor's fee moved, so the clerk is not interrupted with a
    // message.
    if (changed.isEmpty())
        return;
    Prompt::info(QStringLiteral("The case rate's professional fee is now %1 (it was %2): the doctors' PhilHealth fees are shared out of it as before.\n\n%3")
                     .arg(after.caseRate.display(), before.caseRate.display(), changed.join(QLatin1Char('\n'))),
                 programTitle());
}

void ComputationLogic::clearCaseRateCodes()
{
    // Clears what is shown and the codes, nothing more: the package IDs, amounts and fees of both
    // case rates stay, and so does what the grid computes from them.
    for (CaseRateState &c : claim_.caseRates) {
        c.caption.clear();
        c.code.clear();
    }
    claim_.firstICDRVS.clear();
    claim_.secondICDRVS.clear();
}

void ComputationLogic::setCaseRateDescription(int index, const QString &description)
{
    claim_.caseRates[index].caption = description;
    // The package name follows the caption because cmdManual_Click passes on the name in place of
    // a caption of "NONE".
    claim_.caseRates[index].package = description;
}

void ComputationLogic::setLookPackageEnabled(int index, bool enabled)
{
    // Index 0 is ignored: the first case rate's button has no state in the claim's commands.
    if (index == 1)
        claim_.commands.secondPackage = enabled;
}

// ------------------------------------------------------------------------------------------
// Grid.
Money ComputationLogic::totalActualHB() const
{
    // Like the three totals after it, summed from the rows on each call. No total is stored, so
    // none can fall out of step after an edit.
    Money t;
    for (const ComputeRow &r : claim_.rows)
        t += r.actualHB;
    return t;
}
Money ComputationLogic::totalPhilHealth() const
{
    Money t;
    for (const ComputeRow &r : claim_.rows)
        t += r.philHealth;
    return t;
}
Money ComputationLogic::totalPatient() const
{
    Money t;
    for (const ComputeRow &r : claim_.rows)
        t += r.patient;
    return t;
}
Money ComputationLogic::totalActual() const
{
    Money t;
    for (const ComputeRow &r : claim_.rows)
        t += r.actual;
    return t;
}

void ComputationLogic::recompute() { rules_->gridPass(*this); }

bool ComputationLogic::reloadsRvsOnActivation(bool first) const { return rules_->reloadsRvsOnActivation(first); }

void ComputationLogic::gridPass(GridPass pass)
{
    // Under a case rate, the row edited last takes its PhilHealth share as its Actual amount.
    // currentRow can be outside the grid when nothing was edited yet, hence the range check before
    // it is used as an index.
    if (!noPackage(claim_.caseRates[0].packageId) && claim_.currentRow >= 0 && claim_.currentRow < claim_.rows.size())
        claim_.rows[claim_.currentRow].actual = claim_.rows[claim_.currentRow].philHealth;
    if (pass == GridPass::FitToCaseRate) {
        // The fit works on plain columns, so the amounts are copied out in row order and the
        // PhilHealth column is copied back. The absorbing row is passed by its position, which
        // holds only because the rows follow the profile's order.
        QVector<Money> phil, actual;
        for (const ComputeRow &r : claim_.rows) {
            phil << r.philHealth;
            actual << r.actualHB;
        }
        fitToCaseRate(phil, actual, profile_.rowOf(profile_.absorbing), caseRateTotal());
        for (int r = 0; r < claim_.rows.size(); ++r)
            claim_.rows[r].philHealth = phil[r];
    }
    // Has to follow the fit, since it is derived from the PhilHealth column just adjusted: a bill
    // of 10,000 with a share of 7,500 leaves the patient 2,500.
    if (patientSharesComputed())
        for (ComputeRow &r : claim_.rows)
            r.patient = r.actualHB - r.philHealth;
}

bool ComputationLogic::patientSharesComputed() const { return rules_->patientSharesComputed(*this); }

int ComputationLogic::storedMemberType() const
{
    // The claim row's type, else (claim form 2 not entered yet) the type of the admission's
    // member, as the entry screen shows it.
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetMemberType"), {claimNumber()});
    // 0 stands for no type, both when the procedure returns no row and when its text is not a
    // number. open() turns that into no selection.
    return rs.isEmpty() ? 0 : rs.text(QStringLiteral("MemberType")).trimmed().toInt();
}

void ComputationLogic::editPhilHealth(int row, Money amount)
{
    // Set before recompute(), because gridPass uses the current row to decide which Actual amount
    // follows the edit.
    claim_.currentRow = row;
    claim_.rows[row].philHealth = amount;
    recompute();
}

void ComputationLogic::editPatient(int row, Money amount)
{
    claim_.currentRow = row;
    // The typed amount lasts only where the patient share is not derived: when
    // patientSharesComputed() is true, gridPass works it out again from the bill and the
    // PhilHealth share.
    claim_.rows[row].patient = amount;
    recompute();
}

void ComputationLogic::geCompute_Validate() { rules_->geCompute_Validate(*this); }

void ComputationLogic::resetRows(bool keepRoomBoard)
{
    for (ComputeRow &r : claim_.rows) {
        if (keepRoomBoard && r.category == Category::RoomBoard)
            continue;
        // The whole bill goes to the patient: 8,000 of charges becomes patient 8,000, PhilHealth 0
        // and Actual 0. With keepRoomBoard the room and board row is passed over and keeps all its
        // amounts.
        r.patient = r.actualHB;
        r.philHealth = Money();
        r.actual = Money();
    }
    recompute();
}

void ComputationLogic::ResetComputationGrid() { resetRows(false); }
void ComputationLogic::ResetComputationRows() { resetRows(true); }
void ComputationLogic::ClearPhilHealthShare() { resetRows(false); }

bool ComputationLogic::HasSavedComputation() const
{
    // A row of the case type or case rates alone holds no computation: the window computes the
    // claim afresh rather than reopen shares of 0.00 against its charges.
    return suite::charge_homes::computedCharges(db_, claim_.idNum).has_value();
}

void ComputationLogic::LoadSavedAmounts()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(MedRoomBoard,0) AS MedRoomBoard, COALESCE(MedDrug,0) AS MedDrug, "
                                                     "COALESCE(MedOthers,0) AS MedOthers, COALESCE(MedOR,0) AS MedOR FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claim_.idNum});
    if (rs.isEmpty())
        return;
    // The category's number picks the column name, so the enum and kPhilHealthColumns must keep
    // the same order. The saved patient shares are not read here; the caller's recompute() deals
    // with them.
    for (ComputeRow &r : claim_.rows)
        r.philHealth = rs.money(QString::fromLatin1(kPhilHealthColumns[int(r.category)]));
    reloadActualColumn();
}

Money ComputationLogic::tempActualTotal(Category category, bool *found, const QString &user) const
{
    // The category's charges as this clerk slashed them (or as gathered when nothing is slashed).
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetTempActualMedAmounts"),
                                      {categoryNumber(category), claim_.idNum, user.isEmpty() ? employee_ : user});
    // A missing or null Total counts as nothing found, while a Total of 0.00 is a real amount.
    // Both return zero, so a caller that must tell them apart passes `found`, as
    // reloadActualColumn does.
    const bool any = !rs.isEmpty() && !rs.isNull(QStringLiteral("Total"));
    if (found)
        *found = any;
    return any ? rs.money(QStringLiteral("Total")) : Money();
}

void ComputationLogic::reloadActualColumn()
{
    // A saved computation that this clerk has no work rows of shows the charges of the clerk who
    // saved it, so that every user reopens what was saved.
    const QString savedBy = db_.scalar(QStringLiteral("SELECT COALESCE(UserID,'') FROM Medicare..tbMedActual WHERE IDNum = ?"), {claim_.idNum})
                                .toString()
                                .trimmed();
    // Decided for each row on its own: one category may show this clerk's amount while another
    // falls back on the amount of the clerk who saved. A found 0.00 is kept and does not fall
    // back.
    for (ComputeRow &r : claim_.rows) {
        bool found = false;
        r.actual = tempActualTotal(r.category, &found);
        if (!found && !savedBy.isEmpty() && savedBy != employee_)
            r.actual = tempActualTotal(r.category, nullptr, savedBy);
    }
}

bool ComputationLogic::loadActualCharges()
{
    const QString table = inPatient() && !claim_.erCase ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOPDailyOut");
    const db::Recordset rs = db_.open(QStringLiteral("SELECT r.%2 AS Category, b.Amount FROM %1 b LEFT OUTER JOIN Build_File..tbcoRevenueCode r "
                                                     "ON r.RevenueID = b.RevenueID WHERE b.IDNum = ?")
                                          .arg(table, shared::revenueCategoryColumn()),
                                      {claim_.idNum});
    // A claim without bill lines leaves the rows' charges and the clerk's stored work amounts
    // untouched.
    if (!rs.isEmpty()) {
        Money cat[5];
        // Bill lines are added up by charge category first and then handed to the rows. A line in
        // a category that the window has no row for stays in its slot and does not reach the grid.
        for (int r = 0; r < rs.RecordCount(); ++r)
            cat[int(shared::chargeCategory(rs.valueAt(r, 0)))] += Money::fromVariant(rs.valueAt(r, 1));
        for (ComputeRow &r : claim_.rows)
            r.actualHB = cat[int(chargeCategoryOf(r.category))];
        // The gathered charges are this clerk's Actual column until slashing gives work rows: a
        // claim nobody slashed yet computes on its bill, not on 0.00.
        db_.transaction([&] {
            // Deleting before inserting makes a reopening replace the amounts rather than double
            // them, and the transaction keeps a failure in between from leaving the clerk with no
            // amounts or half of them. All categories from room and board to operating room are
            // written, zero ones too.
            db_.execute(QStringLiteral("DELETE FROM Medicare..tbMedTempActual WHERE IDNum = ? AND UserID = ?"), {claim_.idNum, employee_});
            for (int k = int(shared::ChargeCategory::RoomBoard); k <= int(shared::ChargeCategory::OperatingRoom); ++k)
                db_.execute(QStringLiteral("INSERT INTO Medicare..tbMedTempActual (IDNum, UserID, Category, Amount) VALUES (?, ?, ?, ?)"),
                            {claim_.idNum, employee_, QString::number(k), cat[k].toVariant()});
        });
    }
    // An in-patient claim without charges skips this and keeps its grid. The out-patient window
    // reloads either way, so amounts gathered or saved earlier still show.
    if (!rs.isEmpty() || !inPatient()) {
        reloadActualColumn();
        recompute();
    }
    // Tells open() whether any bill line was found, which the era's rules use when they pick the
    // default case type.
    return !rs.isEmpty();
}

void ComputationLogic::loadSavedCaseType()
{
    const db::Recordset rs = db_.call(QStringLiteral("Medicare..Medic_GetMemberCaseType"), {claim_.idNum});
    if (rs.isEmpty()) {
        // Claim form 2's case, the claim's one while the computation holds none (both windows).
        const db::Recordset entered = db_.call(QStringLiteral("Medic_GetCaseType"), {claim_.idNum});
        const QString letter = entered.isEmpty() ? QString() : entered.text(QStringLiteral("CaseType")).trimmed();
        // The length check below matters: indexOf finds an empty text at position 0 and "AB" as
        // well, so without it a claim with no letter would open as case A. Letter "C" gives index
        // 2.
        const int i = QStringLiteral("ABCD").indexOf(letter);
        if (letter.size() == 1 && i >= 0)
            claim_.caseIndex = i;
        return;
    }
    // Set only from the stored computation, not from the letter of claim form 2, because
    // savedOrFresh compares against it to know whether saved amounts belong to the selected case.
    claim_.savedCaseType = rs.text(QStringLiteral("CaseType")).trimmed();
    // A letter that matches none of the four leaves the default case type in place.
    for (int i = 0; i < 4; ++i)
        if (claim_.savedCaseType == caseLetter(i))
            claim_.caseIndex = i;
    claim_.cmNumber = rs.text(QStringLiteral("CMNumber")).trimmed();
    claim_.cmTicked = !claim_.cmNumber.isEmpty();
    // A stored computation without a credit-memo number keeps the credit memo closed.
    claim_.commands.creditMemo = claim_.cmTicked;
    if (inPatient())
        claim_.operationType = rs.text(QStringLiteral("OperationType")).trimmed();
}

void ComputationLogic::setOperationType(const QString &type)
{
    if (!inPatient())
        return;
    claim_.operationType = type;
    static const Money amounts[] = {Money::fromPesos(1200), Money::fromPesos(1500), Money::fromPesos(3500)};
    // Type "2" gives the operating-room row a PhilHealth share of 1,500.00. Text that is not a
    // number becomes 0 and sets no amount, and neither does a claim without operating-room
    // charges, where a share would stand against no bill; the grid pass runs in each case.
    const int k = type.toInt();
    ComputeRow *operatingRoom = row(Category::OperatingRoom);
    if (k >= 1 && k <= 3 && operatingRoom && operatingRoom->actualHB.isPositive())
        operatingRoom->philHealth = amounts[k - 1];
    recompute();
}

void ComputationLogic::optFP_Click()
{
    // The condition reads differently by window: in-patient stops on a saved computation or on
    // suppressFPCopy, out-patient on a computation made in billing. The Actual amounts then stay
    // as loaded instead of taking the PhilHealth shares.
    if (inPatient() ? claim_.savedComputationFound || claim_.suppressFPCopy : claim_.computedInBilling)
        return;
    for (ComputeRow &r : claim_.rows)
        r.actual = r.philHealth;
}

// ------------------------------------------------------------------------------------------
// Case type.
void ComputationLogic::setCaseType(int index)
{
    // Selecting the same case again must not recompute, since that could replace amounts the clerk
    // has edited.
    if (index == claim_.caseIndex)
        return;
    claim_.caseIndex = index;
    rules_->computeByCaseType(*this, false);
    // Opened again because an earlier step, such as choosing a package, may have closed it.
    claim_.commands.slashing = true;
}

void ComputationLogic::setDays(int days)
{
    if (days == claim_.days)
        return;
    claim_.days = days;
    // True limits the work to room and board, the share that depends on the number of days, so
    // amounts in the other rows are kept. During opening the days are only stored, and open()
    // computes once everything is loaded.
    if (inPatient() && !claim_.opening)
        rules_->computeByCaseType(*this, true);
}

void ComputationLogic::RecomputeCaseTypeRoomOnly() { rules_->computeByCaseType(*this, true); }

void ComputationLogic::setMemberType(int listIndex)
{
    // Has no check for an unchanged choice, unlike setCaseType: picking the same member type again
    // recomputes all rows.
    claim_.memberTypeIndex = listIndex;
    rules_->computeByCaseType(*this, false);
}

void ComputationLogic::setCataract(bool yes)
{
    claim_.cataract = yes;
    // The two sides swap: yes closes slashing and opens Save and Part 3 and 4, no does the
    // opposite. open() repeats the yes side for a claim stored as cataract.
    claim_.commands.slashing = !yes;
    claim_.commands.save = claim_.commands.print34 = yes;
}

std::optional<CaseTypeRates> ComputationLogic::ratesFor(const QDateTime &ratesDate) const { return rules_->rates(*this, ratesDate); }

void ComputationLogic::LoadTempActualAmount()
{
    const db::Recordset rs = db_.open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, "
                                                     "PatientOR, COALESCE(RUV,0) AS RUV, COALESCE(RVS,'') AS RVS FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                      {claim_.idNum});
    // Brings back both shares as they were stored, unlike LoadSavedAmounts, which reads the
    // PhilHealth column alone and also reloads the Actual column.
    for (ComputeRow &r : claim_.rows) {
        r.philHealth = rs.money(QString::fromLatin1(kPhilHealthColumns[int(r.category)]));
        r.patient = rs.money(QString::fromLatin1(kPatientColumns[int(r.category)]));
    }
    const double ruv = rs.toDouble(QStringLiteral("RUV"));
    // The value is shown as a whole number, with 0 as an empty box: 80.5 becomes "81" and 80.4
    // becomes "80".
    claim_.ruv = ruv == 0 ? QString() : QString::number(qRound64(ruv));
    claim_.rvs = rs.text(QStringLiteral("RVS"));
    if (showSavedRuv_)
        showSavedRuv_(claim_.ruv, claim_.rvs);
    rules_->savedAmountsShown(*this);
}

// The case type's ceilings from the era's rate source into the grid, capped at the allowed
// amounts, with the patient shares. The rates date is the admission's (today's for a QELT
// emergency-room visit). False when no rates apply: the grid keeps its amounts.
bool ComputationLogic::computeFromRates(bool roomOnly)
{
    tellWhenRatesAreMissing();
    const std::optional<CaseTypeRates> rates = ratesFor(ceilingsDate());
    // False tells the caller that the rows were not touched, so it can tell "no rates" from "rates
    // that gave zero".
    if (!rates)
        return false;
    ui::setStatusText(QStringLiteral("Computing Medicare Deduction..."));
    shared::applyCaseTypeCeilings(db_, claim_.rows, *rates, {claim_.caseIndex, claim_.days, inPatient(), claim_.ruv}, roomOnly);
    ui::setStatusText(QString());
    return true;
}

void ComputationLogic::tellWhenRatesAreMissing()
{
    // The older eras compute from PhilHealth's rate tables of their time, which the insurer gave
    // and the program does not hold: a database without them says so once, not a silent 0.00.
    if (profile_.era == shared::RatesEra::AllCaseRate || ratesMissingTold_)
        return;
    const bool pre2009 = profile_.era == shared::RatesEra::Pre2009;
    const QString table = pre2009 ? QStringLiteral("Medicare..tbMedMembershipRates") : QStringLiteral("Medicare..tbMedNewRates");
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt() > 0)
        return;
    ratesMissingTold_ = true;
    Prompt::message(QStringLiteral("PhilHealth's benefit rates of claims admitted %1 are not in the database (%2): they are loaded by the hospital's "
                                   "system administrator. Until then the shares of this claim are not computed from them; enter them with "
                                   "Manual Allocation.")
                        .arg(pre2009 ? QStringLiteral("before 5 April 2009") : QStringLiteral("before the all-case-rate forms"), table),
                    QStringLiteral("MESSAGE"), Prompt::Icon::Information);
}

QDateTime ComputationLogic::ceilingsDate() const
{
    return site_.erVisitInPatientWindow && claim_.erCase ? db_.serverNow() : claim_.admission;
}

std::optional<Money> ComputationLogic::orRateByRuv(const QString &type, const QString &ruv, const QDate &bandsDate) const
{
    return shared::orRateByRuv(db_, type, ruv, bandsDate);
}

bool ComputationLogic::savedOrFresh(bool &reloadWithoutAsking, const std::function<void()> &loadSaved)
{
    // Without a loader of its own the caller gets the stored shares through LoadTempActualAmount.
    const auto load = [&] { loadSaved ? loadSaved() : LoadTempActualAmount(); };
    // True means that the caller must compute afresh; false means that the saved amounts are
    // already in the grid. The selected case matching the saved one needs no question.
    if (GetCase() == claim_.savedCaseType) {
        load();
        return false;
    }
    if (reloadWithoutAsking) {
        load();
        // The caller's flag is used up here, so it spares the clerk the question once and the next
        // change of case type asks again.
        reloadWithoutAsking = false;
        return false;
    }
    // Asked with no case type selected too: the question then names none.
    if (Prompt::message(QStringLiteral("Do you want to compute under ") + caseTypeName(claim_.caseIndex), QStringLiteral("REMARKS"), Prompt::Icon::None,
                        Prompt::Buttons::YesNo, Prompt::Answer::Yes)
        == Prompt::Answer::Yes)
        return true;
    load();
    return false;
}

void ComputationLogic::LoadTypeFixedAmount()
{
    if (claim_.caseIndex < 0)
        return;
    rules_->reloadCaseRates(*this);
    // The case rates are read again even when no rates apply; in that case the rows themselves are
    // left alone. The admission date is used directly here, not ceilingsDate().
    if (const std::optional<CaseTypeRates> rates = ratesFor(claim_.admission))
        loadTypeFixedAmount(claim_.rows, *rates);
}

void ComputationLogic::LoadMedAmount()
{
    if (claim_.caseIndex < 0)
        return;
    rules_->reloadCaseRates(*this);
    if (const std::optional<CaseTypeRates> rates = ratesFor(claim_.admission))
        loadMedAmount(claim_.rows, *rates);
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
    // The two windows judge the same number differently. "12345B" is an out-patient visit in both,
    // but "12345A" counts as an admission in the in-patient window and as a visit in the
    // out-patient one, because it is not a plain number.
    const bool admission = inPatient() ? !c.endsWith(QLatin1Char('B')) : numeric;
    return admission ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
}

bool ComputationLogic::CheckCompensable() const
{
    // Looks in the statement's rows when the profile works from them and the claim has a case-rate
    // package, else in the slashing work rows. Either way only this user's rows count, and one is
    // enough.
    const QString sql = profile_.compensableFromStatement && shared::HasCaseRatePackage(claim_.idNum) ? QStringLiteral("SELECT 1 FROM Medicare..tbmedsoa WHERE IDNum = ? AND UserID = ? LIMIT 1")
                                                           : QStringLiteral("SELECT 1 FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? LIMIT 1");
    return !db_.open(sql, {claimNumber(), employee_}).isEmpty();
}

// The access-code dialog for a guarded command, when the hospital asks for one; the session's
// flag decides.
// A window without an access code for a command asks no one.
bool ComputationLogic::verified(const QString &access) const { return access.isEmpty() || claims::lookups::validateUser(access); }

bool ComputationLogic::endorsed(const QString &claim) const
{
    const QString table = patientTable(claim);
    const db::Recordset rs = db_.open(QStringLiteral("SELECT COALESCE(InvoiceNumber,'') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(table),
                                      {claim.trimmed()});
    // No patient row: nothing was endorsed. A NULL isAdjust does not refuse.
    if (rs.isEmpty() || rs.text(QStringLiteral("InvoiceNumber")).isEmpty() || rs.isNull(QStringLiteral("isAdjust")))
        return false;
    // A claim with an invoice number is closed to changes while isAdjust is false; setting
    // isAdjust opens it again.
    return !rs.toBool(QStringLiteral("isAdjust"));
}

Money ComputationLogic::manualPackageAmount() const
{
    // Having a room and board row is what marks the in-patient formula, which takes that row's
    // PhilHealth share into account as well as the case rates and the bill.
    if (const ComputeRow *roomBoard = row(Category::RoomBoard))
        return packageAmountInPatient(caseRateTotal(), roomBoard->philHealth, totalActualHB());
    return packageAmountOutPatient(caseRateTotal(), totalActualHB());
}

void ComputationLogic::cmdManual_Click()
{
    if (!dialogs_->manualAvailable()) {
        Prompt::info(notAvailable(QStringLiteral("Manual Allocation")));
        return;
    }
    // Checked before anything is read again or changed, so a refusal leaves the claim as it was.
    if (endorsed(claimNumber())) {
        Prompt::message(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked permission from TIRV to "
                                       "Adjust the Account."),
                        QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        return;
    }
    if (profile_.manualRereadsPackage)
        rereadCurrentPackage();
    ManualRequest req;
    req.PackageID = claim_.caseRates[0].packageId;
    // The second package's ID is passed only when a second case rate is shown; the dialog
    // otherwise receives the field empty.
    if (claim_.caseRates[1].caption != kNone)
        req.PackageIDSecondary = claim_.caseRates[1].packageId;
    req.PackageAmount = manualPackageAmount();
    // The package's name (the older eras keep one package, without a case-rate caption).
    const CaseRateState &first = claim_.caseRates[0];
    // With a second case rate, the two names are joined, as in "Package A and Package B".
    req.Package = first.caption == kNone && !first.package.isEmpty() ? first.package : first.caption;
    if (claim_.caseRates[1].caption.toUpper() != kNone)
        req.Package += QStringLiteral(" and ") + claim_.caseRates[1].caption;
    req.PatientType = profile_.patientType;
    req.IdNum = claim_.idNum;
    req.openedClaim = &opened_;
    // Reset first, so that a refusal from an earlier command is not taken for one of this dialog.
    // If the save was refused, the method leaves before the grid takes over any amounts.
    claimChanged_ = false;
    dialogs_->showManual(req);
    // A save of the dialog refused over another workstation's: the window shows the claim again.
    if ((claimChanged_ = opened_.reloadDue()))
        return;
    // Where the allocated total comes from: this clerk's work rows, or the claim's statement,
    // which is summed over all users and read with a separate query for each kind of window.
    if (!profile_.allocationFromStatement)
        SpreadCompensableAmount();
    else if (inPatient())
        LoadAllocatedAmount();
    else
        LoadSOAPhicAmount();
    claim_.commands.print34 = claim_.commands.save = true;
}

void ComputationLogic::SpreadCompensableAmount()
{
    // The in-patient sum leaves out rows with RevenueID 'RA'; COALESCE keeps rows whose RevenueID
    // is NULL, which a plain comparison would drop. The out-patient sum takes all of the clerk's
    // rows.
    const QString sql = inPatient() ? QStringLiteral("SELECT COALESCE(SUM(Amount),0) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                                                     "AND COALESCE(RevenueID,'') <> 'RA'")
                                    : QStringLiteral("SELECT COALESCE(SUM(Amount),0) FROM Medicare..Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?");
    spreadAllocation(Money::fromVariant(db_.scalar(sql, {claim_.idNum, employee_})));
}

void ComputationLogic::LoadAllocatedAmount()
{
    spreadAllocation(Money::fromVariant(
        db_.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount),0) FROM Medicare..tbmedsoa WHERE IDNum = ? AND COALESCE(RevenueID,'') <> 'RA'"),
                   {claim_.idNum})));
}

void ComputationLogic::LoadSOAPhicAmount()
{
    spreadAllocation(Money::fromVariant(db_.scalar(QStringLiteral("SELECT COALESCE(SUM(PHICAmount),0) FROM Medicare..tbmedsoa WHERE IDNum = ?"), {claim_.idNum})));
}

void ComputationLogic::spreadAllocation(Money target)
{
    // Room and board takes no share.
    QVector<ComputeRow *> spread;
    // Pointers to the rows and their charges are collected side by side, so share k belongs to
    // spread[k]. The pointers go into claim_.rows, so no row may be added or removed until the
    // shares are written.
    QVector<Money> actual;
    for (ComputeRow &r : claim_.rows)
        if (r.category != Category::RoomBoard) {
            spread << &r;
            actual << r.actualHB;
        }
    // When the amount cannot be spread, the PhilHealth shares stay as they were, and the Actual
    // column is still set from them below.
    if (const auto out = spreadCompensable(actual, target, inPatient()))
        for (int k = 0; k < spread.size(); ++k)
            spread[k]->philHealth = out->shares[k];
    for (ComputeRow *r : spread)
        r->actual = r->philHealth;
    if (inPatient() || profile_.allocationFromStatement)
        recompute();
}

void ComputationLogic::cmdSlashing_Click()
{
    claimChanged_ = false;
    const QString formSetting = site_.SlashingForm;
    // A setting other than "2" or "3", an empty one included, means frmSlashing.
    const QString form = formSetting == QLatin1String("2")   ? QStringLiteral("frmSlashingNew")
                         : formSetting == QLatin1String("3") ? QStringLiteral("frmNewSlashing")
                                                             : QStringLiteral("frmSlashing");
    if (!dialogs_->slashingAvailable(form)) {
        Prompt::info(notAvailable(QStringLiteral("Slashing")));
        return;
    }
    // The commands are opened before the screen runs, so that the screen can still close them
    // through its host. Form "2" leaves Save as it is.
    claim_.commands.print34 = true;
    if (formSetting != QLatin1String("2"))
        claim_.commands.save = true;
    claim_.commands.distribute = true;
    SlashingRequest req;
    req.form = form;
    req.IdNum = claimNumber();
    req.CaseType = rules_->slashingCaseType(*this);
    req.PatientType = profile_.patientType;
    // The oldest windows take the slashed totals back themselves, not the circular's windows.
    req.NewCircularPatient = profile_.era != shared::RatesEra::Pre2009;
    req.host = slashingHost_.get();
    bool writeBack = true;
    // The work rows a refresh throws away are the ones the window showed: after a save of the
    // claim elsewhere the clerk is told, the screen is not opened and the window opens the claim
    // again.
    const auto refresh = [&](const std::function<void()> &deletes) {
        try {
            // The deletes go through the claim's save check: they run only if the claim is still
            // as this window read it. The helper's false makes the caller return at once, before a
            // screen opens on rows that no longer match.
            opened_.save(db_, deletes);
            return true;
        } catch (const suite::ClaimChangedError &e) {
            claimChanged_ = true;
            suite::showClaimChanged(e);
            return false;
        }
    };
    if (form == QLatin1String("frmSlashingNew")) {
        // The department's rows are shared by its clerks: a refresh starts billing's slashing
        // afresh for every one of them (the pharmacy's rows stay).
        if (claim_.refresh
            && !refresh([&] { claims::slashing::WorkRows(db_).deleteDepartmentRows(claimNumber(), claims::slashing::Department::Billing); }))
            return;
        req.MedType = QStringLiteral(" %1").arg(claim_.memberTypeIndex + 1);
        req.Department = QStringLiteral("BILLING");
        req.Refreshed = claim_.refresh;
        // The screen is shown first, as part of the argument; its ViewingOnly answer then lets the
        // era's rules decide whether the window takes the result over.
        writeBack = rules_->slashingRefreshes(*this, form, dialogs_->showSlashing(req).ViewingOnly);
    } else {
        // An out-patient claim with no saved computation starts from fresh work rows even when the
        // refresh box is not ticked. frmNewSlashing, the other form that comes this way, has no
        // rows deleted here.
        if (form == QLatin1String("frmSlashing") && (claim_.refresh || (!inPatient() && !HasSavedComputation()))
            && !refresh([&] { claims::slashing::WorkRows(db_).deleteForRefresh(claimNumber(), employee_); }))
            return;
        // The screen is handed a member type, so the first one is chosen when none is selected.
        // This goes through setMemberType and therefore recomputes the grid before the screen
        // opens.
        if (claim_.memberTypeIndex < 0 && !claim_.memberTypes.isEmpty())
            setMemberType(0);
        // The list position is turned back into the stored number, with a blank in front: position
        // 2 becomes " 3".
        req.MedType = QStringLiteral(" %1").arg(claim_.memberTypeIndex + 1);
        writeBack = rules_->slashingRefreshes(*this, form, dialogs_->showSlashing(req).ViewingOnly);
    }
    // A write of the screen refused over another workstation's: the window shows the claim again.
    if ((claimChanged_ = opened_.reloadDue()) || !writeBack)
        return;
    // The order counts: the Actual column is read from the work rows the screen has just changed,
    // then the case type's amounts are put in, and the grid pass comes last so that the shares
    // follow both.
    reloadActualColumn();
    LoadTypeFixedAmount();
    recompute();
}

std::optional<QVector<SplitRow>> ComputationLogic::cmdsplit_Click()
{
    const db::calls::CaseRateAmounts rates = store_.caseRateComputation(
        {claim_.caseRates[0].packageId, claim_.caseRates[1].packageId, claim_.firstMultiplier, claim_.secondMultiplier});
    QVector<Money> actual, phil;
    for (const ComputeRow &r : claim_.rows) {
        actual << r.actualHB;
        phil << r.philHealth;
    }
    const int roomBoard = int(Category::RoomBoard);
    // The split already in the grid is passed along with the new figures. The result is empty when
    // there are no charges to split over.
    auto split = splitCaseRate(actual, phil, rates.both[roomBoard], rates.first[roomBoard], rates.second[roomBoard],
                               !noPackage(claim_.caseRates[1].packageId), site_.isDistributeWholeCaserate, ComputationLogic::split());
    if (site_.procedureCategoryValues) {
        // The 1st Case column ends with the procedure's own category values, whatever the
        // spread gave (or when it could not spread); under the patient-share settings the 2nd
        // Case column takes the rest of each row's bill; the Patient column follows.
        if (!split)
            split = ComputationLogic::split();
        // For a bill of 10,000 and a procedure value of 6,000: where patient shares are computed,
        // the second column takes 4,000 and the patient 0. Otherwise the second column keeps what
        // the spread gave, say 1,500, and the patient gets 2,500.
        const bool rest = patientSharesComputed();
        for (int r = 0; r < split->size() && r < claim_.rows.size(); ++r) {
            SplitRow &cell = (*split)[r];
            const ComputeRow &charges = claim_.rows[r];
            cell.first = rates.both[int(charges.category)];
            if (rest)
                cell.second = charges.actualHB - cell.first;
            cell.patient = charges.actualHB - cell.first - cell.second;
        }
        writeSplit(*split);
        return split;
    }
    if (!split)
        Prompt::info(QStringLiteral("There are no actual charges to split the case rates over."));
    else
        writeSplit(*split);
    return split;
}

QVector<SplitRow> ComputationLogic::split() const
{
    QVector<SplitRow> out(claim_.rows.size());
    const ui::GridModel &g = claim_.packageGrid;
    // Rows in the package grid stand one below their position in claim_.rows, so r + 1 is used
    // wherever this grid is read or written.
    for (int r = 0; r < out.size(); ++r)
        out[r] = {packageCell(g, r + 1, kPackageFirst), packageCell(g, r + 1, kPackageSecond), packageCell(g, r + 1, kPackagePatient)};
    return out;
}

// The split into the package grid: each row's bill beside its shares, then the totals.
void ComputationLogic::writeSplit(const QVector<SplitRow> &split)
{
    ui::GridModel &g = claim_.packageGrid;
    for (int r = 0; r < split.size() && r < claim_.rows.size(); ++r) {
        setPackageCell(g, r + 1, kPackageActualHB, claim_.rows[r].actualHB);
        setPackageCell(g, r + 1, kPackageFirst, split[r].first);
        setPackageCell(g, r + 1, kPackageSecond, split[r].second);
        setPackageCell(g, r + 1, kPackagePatient, split[r].patient);
    }
    // Comes last, because the totals are summed from the cells written above.
    sumPackageTotals(g);
}

QVector<SplitRow> ComputationLogic::editSplit(int row, int col, Money amount)
{
    ui::GridModel &g = claim_.packageGrid;
    // Only the two case-rate columns can be edited. Any other cell is ignored, and the unchanged
    // split is returned so that the view can show the old value again.
    if (row < 0 || row >= claim_.rows.size() || (col != kPackageFirst && col != kPackageSecond))
        return split();
    setPackageCell(g, row + 1, col, amount);
    // The handler takes no arguments, so the edited row is made the current one before it is
    // called.
    g.setRow(row + 1);
    geCompute_Package_CellChanged();
    return split();
}

// ------------------------------------------------------------------------------------------
// Credit memo.
void ComputationLogic::issueCreditMemo(const QString &number, Money roomBoard, Money drugs, Money others, Money orAmount)
{
    claim_.cmTicked = true;
    claim_.cmChanged = true;
    claim_.cmNumber = number.trimmed();
    // The order is that of the Category numbers: chkCM_Click fills its amounts by int(category)
    // and passes them on by position, so changing one side alone would book drugs as room and
    // board.
    claim_.cm[0] = roomBoard;
    claim_.cm[1] = drugs;
    claim_.cm[2] = others;
    claim_.cm[3] = orAmount;
}

ComputationLogic::MemoTick ComputationLogic::chkCM_Click(const QString &number)
{
    // Unticked and ticked again: the same memo, as it was before the untick.
    if (claim_.cmHeld && !claim_.cmHeld->number.isEmpty()) {
        // Taking the held memo out also empties cmHeld, so it can be restored once. The number
        // passed in is not used here, and the rows need no change, because untickCreditMemo did
        // not give their PhilHealth shares back.
        const OpenClaim::HeldCreditMemo held = *std::exchange(claim_.cmHeld, std::nullopt);
        claim_.cmTicked = true;
        claim_.cmChanged = held.changed;
        claim_.cmNumber = held.number;
        for (int k = 0; k < 4; ++k)
            claim_.cm[k] = held.amounts[k];
        return MemoTick::Restored;
    }
    if (Prompt::message(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), QStringLiteral("MESSAGE"), Prompt::Icon::Question,
                        Prompt::Buttons::YesNo, Prompt::Answer::No)
        != Prompt::Answer::Yes) {
        // A refusal also wipes a memo number and amounts that were still on the claim, and marks
        // the memo as changed.
        clearCreditMemo();
        return MemoTick::Refused;
    }
    // What the memo takes, by category; a category the window has no row of keeps the memo's.
    Money held[4];
    for (int k = 0; k < 4; ++k)
        held[k] = claim_.cm[k];
    for (ComputeRow &r : claim_.rows) {
        // The share must be read before it is set to zero below. A bill of 8,000 with a PhilHealth
        // share of 5,000 puts 5,000 on the memo and leaves PhilHealth 0 and patient 8,000.
        held[int(r.category)] = r.philHealth;
        // The out-patient Actual column shows what the memo takes off.
        if (!inPatient())
            r.actual = r.philHealth;
        r.philHealth = Money();
        r.patient = r.actualHB;
    }
    // The memo replaces PhilHealth's share of the doctors' fees too.
    if (doctorFees_)
        doctorFees_->clearPhilHealth();
    issueCreditMemo(number, held[0], held[1], held[2], held[3]);
    return MemoTick::Issued;
}

void ComputationLogic::untickCreditMemo()
{
    OpenClaim::HeldCreditMemo held;
    // Copied before clearCreditMemo wipes these fields. The held copy is what lets chkCM_Click
    // bring the same memo back without asking again.
    held.changed = claim_.cmChanged;
    held.number = claim_.cmNumber;
    for (int k = 0; k < 4; ++k)
        held.amounts[k] = claim_.cm[k];
    clearCreditMemo();
    claim_.cmHeld = held;
}

bool ComputationLogic::cmdRecompute_Click()
{
    claimChanged_ = false;
    try {
        // Both failures below answer false. claimChanged_ tells them apart: it is true only when
        // the claim was saved elsewhere and the window has to open it again.
        return rules_->cmdRecompute_Click(*this);
    } catch (const suite::ClaimChangedError &e) {
        claimChanged_ = true;
        suite::showClaimChanged(e);
        return false;
    } catch (const db::Declined &) {
        // No to the question about a filed claim's money: nothing was recomputed.
        return false;
    }
}

void ComputationLogic::clearCreditMemo()
{
    claim_.cmTicked = false;
    // Removing a memo is a change like issuing one, so the mark is set here too.
    claim_.cmChanged = true;
    claim_.cmNumber.clear();
    for (Money &m : claim_.cm)
        m = Money();
}

// ------------------------------------------------------------------------------------------
// Confinement notices.
bool ComputationLogic::CheckOtherConfinement() const
{
    const QString table = inPatient() ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    // The PhilHealth amounts of the window's rows.
    QStringList amounts;
    // Only the categories this window has rows for go into the sum, so a stay counts when
    // PhilHealth paid something in one of them.
    for (Category c : profile_.rows)
        amounts << QStringLiteral("COALESCE(c.%1,0)").arg(QLatin1String(kPhilHealthColumns[int(c)]));
    const QString sum = amounts.join(QStringLiteral(" + "));
    const db::Recordset stays = db_.open(QStringLiteral("SELECT a.AdmDate FROM %1 a INNER JOIN Medicare..tbMedActual c ON c.IDNum = a.IDNum "
                                                        "WHERE a.HospNum = ? AND %2 > 0")
                                             .arg(table, sum),
                                         {claim_.hospNum});
    const QVariant own = db_.scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table), {claim_.headerIdNumber});
    const QDate claimAdmission = own.isNull() ? QDate() : db::toDateTime(own).date();
    const QDate header = claim_.admission.date();
    int count = 0;
    for (int r = 0; r < stays.RecordCount(); ++r) {
        const QDate d = db::toDateTime(stays.valueAt(r, 0)).date();
        // An invalid header date makes this false, so only the 90-day test can then count a stay.
        const bool sameYear = header.isValid() && d.year() == header.year();
        // daysTo is negative for a stay that began after this claim's admission, and such a stay
        // passes the test as well. From 1 January to 1 March is 59 days and counts; to 1 May, 120
        // days, does not.
        const bool within90 = claimAdmission.isValid() && d.daysTo(claimAdmission) <= 90;
        // In-patient stays need one of the two conditions; out-patient visits need both and must
        // also lie before this claim's admission.
        if (inPatient() ? (sameYear || within90) : (sameYear && within90 && d < header))
            ++count;
    }
    // More than one, because the query does not leave out the claim itself: once saved with a
    // PhilHealth amount, an in-patient claim matches its own year and makes up one of the count.
    return count > 1;
}

int ComputationLogic::GetDaysDiffer() const
{
    const db::Recordset rs = inPatient() ? db_.call(QStringLiteral("Medicare..Medic_GetConfinedDaysDiffer"), {claim_.hospNum, claim_.headerIdNumber})
                                         : db_.call(QStringLiteral("Medicare..Medic_GetOPConfinedDaysDiffer"), {claim_.hospNum, claim_.idNum});
    // No row reads as 0 days, the same answer as two stays with no days between them.
    return rs.isEmpty() ? 0 : rs.toInt(QStringLiteral("DaysDiffer"));
}

LayoutChoice ComputationLogic::noticeLayout() const
{
    // An era with a fixed layout of its own answers here, and none of the confinement queries
    // below are run.
    if (const std::optional<LayoutChoice> era = rules_->noticeLayout(*this))
        return *era;
    LayoutQuestions q;
    // The questions are passed as functions, not answers, so a query runs only if chooseLayout
    // asks for it. They hold `this` and are used up within this call.
    q.checkOtherConfinement = [this] { return CheckOtherConfinement(); };
    q.hasOtherHospitalConfinement = [this] { return !db_.call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {claim_.idNum}).isEmpty(); };
    q.daysDiffer = [this] { return GetDaysDiffer(); };
    q.hasConfinementWithin90Days = [this] { return !db_.call(QStringLiteral("Medicare..Medic_Confinementwithin90Days"), {claim_.idNum}).isEmpty(); };
    return chooseLayout(profile_.kind, q);
}

db::Recordset ComputationLogic::benefitsList() const
{
    return inPatient() ? db_.call(QStringLiteral("Medicare..Medic_GetBenefitsList"), {claim_.hospNum, claim_.headerIdNumber})
                       : db_.call(QStringLiteral("Medicare..Medic_GetBenefitsListOP"), {claim_.hospNum, claim_.idNum});
}

// ------------------------------------------------------------------------------------------
// Activation.
ComputationLogic::Activation ComputationLogic::activate()
{
    Activation result = Activation::Later;
    if (claim_.firstActivate) {
        // Cleared before the questions, so that an activation arriving while one of them is on
        // screen counts as a later one and does not ask again.
        claim_.firstActivate = false;
        result = Activation::First;
        auto count = [&](bool owwa) {
            const db::Recordset rs = db_.call(owwa ? QStringLiteral("Medicare..Medic_PatientCountConfinementNoticeOWWA")
                                                   : QStringLiteral("Medicare..Medic_PatientCountConfinementNotice"),
                                              {claim_.hospNum, QString()});
            // No row means no days consumed, so no warning follows.
            return rs.isEmpty() ? 0 : rs.toInt(QStringLiteral("CountPeriod"));
        };
        auto proceed = [&](const QString &text) {
            return Prompt::message(text + QStringLiteral("\r\nDo you wish to continue?"), QStringLiteral("Warning"), Prompt::Icon::Information,
                                   Prompt::Buttons::YesNo, Prompt::Answer::Yes)
                   == Prompt::Answer::Yes;
        };
        // The OWWA days are measured against the plain allowance, the PhilHealth days below
        // against the one that may be raised for hemodialysis. The warning comes at the limit
        // itself: with 45 allowed, 45 asks and 44 does not.
        if (count(true) >= profile_.dayAllowance
            && !proceed(QStringLiteral("Warning:Patient already consumed the maximum of %1 days in a year for OWWA.").arg(profile_.dayAllowance)))
            return Activation::Close;
        const int phic = count(false);
        // Hemodialysis is asked only where it changes the allowance.
        const bool hemo = profile_.hemodialysisAllowance != profile_.dayAllowance && shared::IsHemodialysisPatient(db_, claim_.idNum);
        const int limit = dayAllowance(hemo);
        if (phic >= limit && !proceed(QStringLiteral("Warning:Patient already consumed the maximum of %1 days in a year for PhilHealth.").arg(limit)))
            return Activation::Close;
        // ComputeOK shows its own message when the bill was closed earlier; its false answer is
        // what ticks the late mark.
        if (shouldCheckLateOnActivate())
            claim_.late = !ComputeOK();
    }
    // Runs on later activations too, so an in-patient claim with a credit-memo number is marked
    // late again each time the window comes to the front.
    if (inPatient() && !claim_.cmNumber.isEmpty()) {
        claim_.commands.late = true;
        claim_.late = true;
    }
    rules_->activated(*this);
    return result;
}

bool ComputationLogic::ComputeOK()
{
    const db::Recordset rs = db_.call(inPatient() ? QStringLiteral("Medicare..Medic_GetBillingDateAndSysDate") : QStringLiteral("Medic_GetBillingDateAndSysDateOP"),
                                      {claim_.idNum.trimmed()});
    // Without a billing record the answer is false, which makes activate() mark the claim late
    // without a message.
    if (rs.isEmpty())
        return false;
    const QDateTime billing = rs.toDateTime(QStringLiteral("BillingDate"));
    // A missing date, or one in 1900 or earlier, means that the bill has not been closed, so the
    // claim is not late.
    if (!billing.isValid() || billing.date().year() <= 1900)
        return true;
    // Both times come from the procedure's row, so the workstation's clock plays no part. A bill
    // closed yesterday gives the message and false; one dated at or after the server's time
    // passes.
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
    // The result holds the actual fee of each line, in the order shown in the grid. It is empty
    // without a doctors grid, and totalActualPF is then left as it was.
    QVector<Money> loaded;
    if (!doctorFees_)
        return loaded;
    QVector<fees::FeeLine> lines = store_.doctorFees(claim_.idNum);
    // A computation without fee rows shows claim form 2's doctors with their fees, as claim form 2
    // shows the computation's when it lists none: its save then keeps them.
    if (lines.isEmpty())
        for (const suite::fee_homes::FeeLine &l : suite::fee_homes::storedLines(db_, claim_.idNum, suite::fee_homes::Home::ClaimForm))
            lines << fees::FeeLine{l.doctor, l.name, l.actual, l.philHealth, Money(), Money(), l.role};
    doctorFees_->showLines(lines);
    // The PhilHealth total of the fees as loaded (the grid's edits keep it from here on); the
    // out-patient window with split case rates starts it at 0.00.
    Money total;
    for (const fees::FeeLine &line : lines) {
        loaded << line.actual;
        total += line.philHealth;
    }
    // Set after showLines, so that it replaces any total the grid reported through
    // setTotalActualPF while it was being filled.
    claim_.totalActualPF = !inPatient() && site_.isallowSplitCaserate ? Money() : total;
    return loaded;
}

} // namespace claims::computation
