#pragma once
// What the steps of the sample database share: the sample hospital's doctors and case-rate
// packages, amounts in centavos, and the dates of the sample stays. Every name, number and
// amount here is made up.
#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace db {
class Connection;
}

namespace server::demo {

// Amounts are whole centavos; php(1250, 50) is 1,250.50.
using Centavos = std::int64_t;
constexpr Centavos php(std::int64_t pesos, int centavos = 0) { return pesos * 100 + centavos; }
// The value bound for an amount column: the one shared::Money::toVariant binds.
QVariant amountValue(Centavos amount);

// A date `daysAgo` days before `today`, at the given time.
QDateTime daysAgo(const QDate &today, int days, int hour, int minute = 0);
// A patient's age in whole years on a day, as claim form 2 states it.
int yearsAt(const QDate &birth, const QDate &on);

// The sample doctors of Build_File..tbcoDoctor. Accreditation ends `validForDays` from the day the
// sample is made (negative: already expired; 0: no accreditation number at all).
struct SampleDoctor {
    const char *id, *last, *first, *middle, *specialization, *accreditation, *tin;
    int validForDays;
};
const QVector<SampleDoctor> &sampleDoctors();
const SampleDoctor *sampleDoctor(const QString &id);
// "LAST, FIRST MIDDLE" as the claim's doctor lines keep it.
QString doctorName(const SampleDoctor &d);

// The sample's package numbers (Medicare..tbMedPackage), whole numbers as the program keeps them:
// "1" is no case rate; the packages of the 2009 rates keep the older numbering (up to 30); the
// case-rate maintenance numbered every later package one above the highest, from 31 on.
namespace packages {
inline constexpr const char *None = "1";
inline constexpr const char *AppendectomyPackage = "28"; // 2009 rates: a fixed split
inline constexpr const char *PneumoniaPackage = "29";    // 2009 rates: a fixed split
inline constexpr const char *BreastCancerZ = "30";       // 2009 rates: a Z-benefit
inline constexpr const char *Pneumonia = "31";
inline constexpr const char *Gastroenteritis = "32";
inline constexpr const char *Dengue = "33";
inline constexpr const char *Typhoid = "34";
inline constexpr const char *UrinaryInfection = "35";
inline constexpr const char *Hypertension = "36";
inline constexpr const char *Infarction = "37";
inline constexpr const char *Appendectomy = "38";
inline constexpr const char *Cholecystectomy = "39";
inline constexpr const char *Delivery = "40";
inline constexpr const char *Cataract = "41";
inline constexpr const char *Hemodialysis = "42";
inline constexpr const char *PneumoniaOldRate = "43"; // inactive
inline constexpr const char *BreastMass = "44";
inline constexpr const char *Hernia = "45";
inline constexpr const char *KidneyDisease = "46";
inline constexpr const char *Asthma = "47";
} // namespace packages

// The all-case-rate packages of Medicare..tbMedPackage: the whole case rate and its
// professional-fee part (the rest is the hospital's part).
struct SamplePackage {
    const char *id, *name;
    Centavos amount, professionalFee;
    bool allowsSecond;
};
const QVector<SamplePackage> &samplePackages();
const SamplePackage *samplePackage(const QString &id);

// An admission of a sample patient: admitted `admittedDaysAgo` days before today, discharged
// `stayDays` later (negative: still confined).
struct AdmissionSpec {
    const char *id, *hospNum;
    int admittedDaysAgo, stayDays;
    const char *admittingType, *room, *doctor, *admDiagnosis, *finalDiagnosis, *procedure;
    bool expired;
};
void admitPatient(db::Connection &c, const QDate &today, const AdmissionSpec &a);

// An out-patient visit of a sample patient, `daysAgo` days before today.
struct VisitSpec {
    const char *id, *hospNum;
    int daysAgo;
    bool closed;
    const char *admittingType, *doctor, *complaint, *findings, *icd, *procedure;
};
void visitPatient(db::Connection &c, const QDate &today, const VisitSpec &v);

// Bill lines of a stay (Billing..tbBillDailyBill) or a visit (Billing..tbBillOPDailyOut), one of
// each item.
struct BillLine {
    const char *revenue, *item;
    Centavos amount;
};
void billItems(db::Connection &c, bool visit, const char *id, std::initializer_list<BillLine> lines);

// Claim form 1 of a stay: the patient's member number, the member's employer, the relationship
// ("" the member, "S" spouse, "C" child, "P" parent) and the attending doctor.
void takeForm1(db::Connection &c, const QDate &today, const QString &idNum, const QString &relationship, int takenDaysAgo);

// A computed claim nobody entered yet: the admission (or, for a number ending in "B", the visit)
// with its history, and the saved computation with its doctor lines, as the computation window
// leaves them. A visit may be a hemodialysis session.
struct ComputedLine {
    const char *doctor, *role;
    Centavos fee, benefit;
};
struct ComputedClaim {
    const char *id, *hospNum;
    QDate admitted;
    int stayDays; // 0: a same-day visit
    const char *admDiagnosis, *finalDiagnosis, *icd, *package;
    Centavos actual[4], benefit[4];
    QVector<ComputedLine> doctors;
    bool hemodialysis = false;
};
void storeComputedClaim(db::Connection &c, const ComputedClaim &k);

// The case rates of a computation: the packages ("1" none) and their multipliers.
struct CaseRateChoice {
    QString first = QStringLiteral("1"), second = QStringLiteral("1");
    int firstMultiplier = 1, secondMultiplier = 1;
};
// PhilHealth's share of each category (room and board, drugs, X-ray/lab/others, O.R.) of a stay's
// or a visit's charges under its case rates, as the all-case-rate computation window works it
// out when the clerk picks them: their hospital share (Medicare..Medic_CaseRateComputation)
// spread over the window's categories and its total fitted to the case rates, by the window's
// own rules (platform/db/CaseRateSpread.h). A visit's window has no room and board: its share
// there is 0.
QVector<shared::Money> caseRateShares(db::Connection &c, bool inPatient, const QVector<shared::Money> &actual, const CaseRateChoice &rates);
QVector<Centavos> caseRateShares(db::Connection &c, bool inPatient, const QVector<Centavos> &actual, const CaseRateChoice &rates);

// A doctor's fee line of a sample computation: the doctor, the role tag, the fee charged and
// PhilHealth's part of it.
struct SampleFeeLine {
    QString doctor, role;
    Centavos actual, philHealth;
};
// Writes the fee lines of a computation as the computation window's save writes them at the
// sample site: each line, its actual fee and its case-rate split (the claim's first case rate
// carries `firstCasePF` of professional fees; the windows of the all-case-rate forms, by the
// hospital's date of them, keep each fee as its share under that case rate).
void saveFeeLines(db::Connection &c, const QString &idNum, const QDate &admitted, const QVector<SampleFeeLine> &lines, Centavos firstCasePF);

// The steps that fill the main window's lists: patients with their admissions, visits and claim
// forms 1, and the claims of those stays (computations, bills, claim rows, payments).
void seedSamplePeople(db::Connection &c, const QDate &today);
void seedSampleListClaims(db::Connection &c, const QDate &today);
// The patients and stays that only the whole sample database holds.
void seedMorePeople(db::Connection &c, const QDate &today);
// The highest transmittal number the sample claims carry so far (0 when none).
int lastTransmittalNumber(db::Connection &c);

} // namespace server::demo
