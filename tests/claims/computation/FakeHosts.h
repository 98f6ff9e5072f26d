#pragma once
#include "claims/computation/ComputationHosts.h"
#include "shared/HospitalSettings.h"

#include <QStringList>

// A computation window reduced to the values the case-rate picker and the fee logic read and
// write, recording the calls that have effects elsewhere.
class FakeCaseRateHost : public claims::computation::CaseRateHost {
public:
    QString idNum = QStringLiteral("1001");
    QDateTime admission;
    int age = 40;
    QString description[2] = {QStringLiteral("NONE"), QStringLiteral("NONE")};
    QString code[2];
    // No amount is derived from another: setting pf[0] leaves pfLabel, total and gridTotal as they
    // were, so a total holds exactly what was last passed in.
    shared::Money pf[2], pfLabel[2], total, gridHospital[2], gridTotal;
    QString gridCode[2];
    int multipliers[2] = {0, 0};
    QStringList packages; // "index:value" per ComputePackage call
    bool lookEnabled[2] = {true, true};
    int manual = -1, save = -1; // -1 untouched

    QString headerIdNum() const override { return idNum; }
    QDateTime headerAdmissionDate() const override { return admission; }
    int headerAge() const override { return age; }
    // The index goes straight into a two-element array, here and in the other indexed accessors,
    // so only 0 and 1 are valid.
    QString caseRateDescription(int i) const override { return description[i]; }
    void setCaseRateDescription(int i, const QString &d) override { description[i] = d; }
    QString caseRateCode(int i) const override { return code[i]; }
    void setCaseRateCode(int i, const QString &c) override { code[i] = c; }
    shared::Money casePF(int i) const override { return pf[i]; }
    void setCasePF(int i, shared::Money v) override { pf[i] = v; }
    void setCasePFLabel(int i, shared::Money v) override { pfLabel[i] = v; }
    shared::Money totalPF() const override { return total; }
    void setTotalPF(shared::Money v) override { total = v; }
    void setCaseRateGridCode(int i, const QString &c) override { gridCode[i] = c; }
    shared::Money caseRateGridHospital(int i) const override { return gridHospital[i]; }
    void setCaseRateGridHospital(int i, shared::Money v) override { gridHospital[i] = v; }
    void setCaseRateGridHospitalTotal(shared::Money v) override { gridTotal = v; }
    void setFirstProcMultiplier(int m) override { multipliers[0] = m; }
    void setSecondProcMultiplier(int m) override { multipliers[1] = m; }
    // Appends without changing p, so order and repeats are kept: index 0 with value X adds "0:X".
    void ComputePackage(int i, QString &p) override { packages << QStringLiteral("%1:%2").arg(i).arg(p); }
    void setLookPackageEnabled(int i, bool e) override { lookEnabled[i] = e; }
    void setManualEnabled(bool e) override { manual = e ? 1 : 0; }
    void setSaveEnabled(bool e) override { save = e ? 1 : 0; }
    // Derived from the recorded calls: false until the first ComputePackage, then true unless a
    // test clears packages.
    bool caseRatePickedHere() const override { return !packages.isEmpty(); }
};

class FakeFeeHost : public claims::computation::FeeHost {
public:
    QString idNum = QStringLiteral("1001");
    claims::computation::PatientKind kind = claims::computation::PatientKind::InPatient;
    shared::Money casePF;
    QString first, second;
    int days = 0;
    shared::Money totalActual, pfPackageBox;
    // Stays -1 until setSaveEnabled is called, then 0 or 1, so a test can tell an untouched Save
    // from one switched off.
    int save = -1;
    // The site's rules, from the test's own settings (the program's settings stay untouched).
    claims::computation::ComputationSiteRules rules = claims::computation::computationSiteRules(shared::HospitalSettings{});

    QString IdNum() const override { return idNum; }
    claims::computation::PatientKind patientKind() const override { return kind; }
    // Returns a reference to the member: assigning new rules shows through references already
    // handed out, and none may outlive this host.
    const claims::computation::ComputationSiteRules &site() const override { return rules; }
    shared::Money totalCaseRatePF() const override { return casePF; }
    QString FirstICDRVS() const override { return first; }
    QString SecondICDRVS() const override { return second; }
    int confinementDays() const override { return days; }
    void setTotalActualPF(shared::Money t) override { totalActual = t; }
    shared::Money pfPackage() const override { return pfPackageBox; }
    void setPFpackage(shared::Money t) override { pfPackageBox = t; }
    void setSaveEnabled(bool e) override { save = e ? 1 : 0; }
};
