#pragma once
#include "platform/db/Money.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

namespace db {
class Recordset;
}

// The call shapes of the benefit computation's stored procedures: one struct per procedure with
// its arguments by name. The computation builds its calls with toArgs() and the procedures read
// them with fromArgs(), so both ends agree on the order the procedure's registered name has
// always taken. toArgs() writes each value as the windows always sent it (amounts as plain number
// texts, flags and codes as texts).
namespace db::calls {

using shared::Money;

// An amount per charge category: room and board, drugs, X-ray/lab/others, O.R.
using CategoryAmounts = std::array<Money, 4>;

// The computed amounts of a claim: actual charges, PhilHealth's and the patient's share.
struct ComputedAmounts {
    CategoryAmounts actual, philHealth, patient;
    bool operator==(const ComputedAmounts &) const = default;
};

// Medicare..Medic_SaveActualComputation_New (19 arguments): a hospital claim's computation;
// 23 with the allowed amounts after the patient's share (the oldest windows' form).
struct SaveActualComputation {
    QString idNum, hospNum;
    ComputedAmounts amounts;
    QString userId;
    int filing = 1;      // 1 filed in time, 2 late
    int patientType = 1; // 1 admission, 2 visit (out-patient or emergency room)
    double ruv = 0;      // relative unit value
    QString rvs;         // relative value scale code
    std::optional<CategoryAmounts> allowed = std::nullopt; // the allowed amount per category (23-argument form)
    QVariantList toArgs() const;
    static SaveActualComputation fromArgs(const QVariantList &args);
    bool operator==(const SaveActualComputation &) const = default;
};

// Medicare..Medic_SaveActualComputation_New_Package (21): the same with the two case rates'
// hospital amounts.
struct SaveActualComputationPackage {
    SaveActualComputation computation;
    Money firstCaseRate, secondCaseRate;
    QVariantList toArgs() const;
    static SaveActualComputationPackage fromArgs(const QVariantList &args);
    bool operator==(const SaveActualComputationPackage &) const = default;
};

// Medicare..Medic_SaveActualComputationNew (17): the computation of a claim that is not a
// hospital claim (its filing status is left as it is); 21 with the allowed amounts.
struct SaveDirectComputation {
    QString idNum, hospNum;
    ComputedAmounts amounts;
    QString userId;
    double ruv = 0;
    QString rvs;
    std::optional<CategoryAmounts> allowed = std::nullopt; // the allowed amount per category (21-argument form)
    QVariantList toArgs() const;
    static SaveDirectComputation fromArgs(const QVariantList &args);
    bool operator==(const SaveDirectComputation &) const = default;
};

// Medicare..Medic_InsertDumpActual (18): the back-portion row of a claim and user.
struct InsertDumpActual {
    QString idNum, hospNum;
    ComputedAmounts amounts;
    QString userId;
    QString caseType; // "O", "I", "C", "D" or empty
    QString rvs;
    double ruv = 0;
    QVariantList toArgs() const;
    static InsertDumpActual fromArgs(const QVariantList &args);
    bool operator==(const InsertDumpActual &) const = default;
};

// Medicare..Medic_InsertDumpDoctor (7): a doctor's fee line beside the back-portion row of a
// claim and user, as the window shows it.
struct InsertDumpDoctor {
    QString idNum, userId, doctorId, doctorName, role;
    Money actual, philHealth;
    QVariantList toArgs() const;
    static InsertDumpDoctor fromArgs(const QVariantList &args);
    bool operator==(const InsertDumpDoctor &) const = default;
};

// Medicare..Medic_SaveCM (7): the claim's credit memo.
struct SaveCreditMemo {
    QString idNum;
    CategoryAmounts amounts;
    QString number, userId;
    QVariantList toArgs() const;
    static SaveCreditMemo fromArgs(const QVariantList &args);
    bool operator==(const SaveCreditMemo &) const = default;
};

// Medicare..Medic_SaveComputedLog (3): one row of the computation log.
struct SaveComputedLog {
    QString idNum, userId, remarks;
    QVariantList toArgs() const;
    static SaveComputedLog fromArgs(const QVariantList &args);
    bool operator==(const SaveComputedLog &) const = default;
};

// Medicare..Medic_UpdateCaseType (2) and Medicare..Medic_UpdateMemberType (2).
struct UpdateCaseType {
    QString idNum, caseType;
    QVariantList toArgs() const;
    static UpdateCaseType fromArgs(const QVariantList &args);
    bool operator==(const UpdateCaseType &) const = default;
};
struct UpdateMemberType {
    QString idNum;
    int memberType = 0; // 1 the first membership type; 0 none
    QVariantList toArgs() const;
    static UpdateMemberType fromArgs(const QVariantList &args);
    bool operator==(const UpdateMemberType &) const = default;
};

// The procedures that take a claim and the clerk: the statement of account
// (Medic_SavePHICSOA, Medic_SavePHICSOANew, Medic_SavePHICSOA_Package), the slashed rows
// (Medicare..Medic_AutoComputeNonCompensable) and the re-slashing (Medicare..Medic_ReSlashing).
struct ClaimAndUser {
    QString idNum, userId;
    QVariantList toArgs() const;
    static ClaimAndUser fromArgs(const QVariantList &args);
    bool operator==(const ClaimAndUser &) const = default;
};

// Medic_SaveDoctorPF (6): one fee line of the claim.
struct SaveDoctorPF {
    QString idNum, doctorId;
    Money philHealth;
    QString userId, role;
    Money actual;
    QVariantList toArgs() const;
    static SaveDoctorPF fromArgs(const QVariantList &args);
    bool operator==(const SaveDoctorPF &) const = default;
};

// Medic_SaveActualDoctorPF (4): the doctor's actual fee on the claim's lines.
struct SaveActualDoctorPF {
    QString idNum, doctorId;
    Money actual;
    QString userId;
    QVariantList toArgs() const;
    static SaveActualDoctorPF fromArgs(const QVariantList &args);
    bool operator==(const SaveActualDoctorPF &) const = default;
};

// Medic_SaveDoctorPF_Package (11): a fee line with its case-rate split.
struct SaveDoctorPFPackage {
    SaveDoctorPF line;
    Money totalPhilHealth;          // the fees' PhilHealth total
    Money firstCaseFee, secondCaseFee; // the case rates' doctors' parts
    Money firstCase, secondCase;    // the line's share under the first and the second case rate
    QVariantList toArgs() const;
    static SaveDoctorPFPackage fromArgs(const QVariantList &args);
    bool operator==(const SaveDoctorPFPackage &) const = default;
};

// Medicare..Medic_CaseRateComputation (4): the case rates of a pair of packages ("1" none).
struct CaseRateComputation {
    QString firstPackage = QStringLiteral("1"), secondPackage = QStringLiteral("1");
    int firstMultiplier = 1, secondMultiplier = 1;
    QVariantList toArgs() const;
    static CaseRateComputation fromArgs(const QVariantList &args);
    bool operator==(const CaseRateComputation &) const = default;
};
// Its one row: the whole amount and the doctors' part, the hospital's part per category of both
// case rates together and of each.
struct CaseRateAmounts {
    Money amount, pf;
    CategoryAmounts both, first, second;
    static CaseRateAmounts fromRecordset(const db::Recordset &rs); // zeros without a row
    db::Recordset toRecordset() const;
    bool operator==(const CaseRateAmounts &) const = default;
};

} // namespace db::calls
