#pragma once
#include "claims/computation/ComputationLogic.h"
#include "platform/db/CaseRateShare.h"
#include "platform/db/DefaultConnection.h"
#include "platform/db/Procedures.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace claims::computation;
using namespace shared::money_literals;
using shared::Money;
using ui::Prompt;
using ui::ScriptedPrompt;

// Replaces registered procedures by wrappers that record each call (name and arguments as text)
// and then run the original; the originals come back at the end of the scope.
class ProcedureSpy {
public:
    explicit ProcedureSpy(const QStringList &names)
    {
        for (const QString &name : names) {
            const db::Procedure *found = db::findProcedure(name);
            if (!found) {
                ADD_FAILURE() << "not registered: " << name.toStdString();
                continue;
            }
            const db::Procedure original = *found;
            kept_ << qMakePair(name, original);
            db::registerProcedure(name, [this, name, original](db::Connection &c, const QVariantList &a) {
                QStringList args;
                for (const QVariant &v : a)
                    args << v.toString();
                calls << name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
                return original(c, a);
            });
        }
    }
    ~ProcedureSpy()
    {
        for (const auto &k : kept_)
            db::registerProcedure(k.first, k.second);
    }
    QStringList calls;

private:
    QVector<QPair<QString, db::Procedure>> kept_;
};

// Replaces a registered procedure by a fake for the scope.
class ProcedureFake {
public:
    ProcedureFake(const QString &name, db::Procedure fake) : name_(name)
    {
        if (const db::Procedure *found = db::findProcedure(name))
            kept_ = *found;
        db::registerProcedure(name, std::move(fake));
    }
    ~ProcedureFake()
    {
        if (kept_)
            db::registerProcedure(name_, kept_);
    }

private:
    QString name_;
    db::Procedure kept_;
};

// Stand-ins of the slashing and manual-allocation dialogs that record what they were given.
class FakeDialogs : public ComputationDialogs {
public:
    bool slashingAvailable(const QString &) const override { return true; }
    SlashingResult showSlashing(const SlashingRequest &r) override
    {
        slashing << r;
        if (onSlashing)
            onSlashing();
        return {viewingOnly};
    }
    bool manualAvailable() const override { return true; }
    void showManual(const ManualRequest &r) override
    {
        manual << r;
        if (onManual)
            onManual();
    }
    QVector<SlashingRequest> slashing;
    QVector<ManualRequest> manual;
    bool viewingOnly = false;
    std::function<void()> onSlashing;
    std::function<void()> onManual;
};

// A hospital with one in-patient claim (1001: 4 days, bills in the four categories), one
// out-patient visit (2001B), two case-rate packages, and the benefit schedule of case type A.
class ComputationLogicTest : public testing_support::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        shared::hospital() = shared::HospitalSettings{};
        settings.isAllowPatientAutomaticCompute = true;
        settings.isAllowDirectAutomaticCompute = true;
        applySettings();
        shared::session().UserValidated = true;
        conn().setFixedNow(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        auto &c = conn();
        c.execute("DELETE FROM Medicare..tbMedMembershipType"); // the fixture's own two types
        c.execute("INSERT INTO Medicare..tbMedMembershipType (TypeCode, TypeName) VALUES (1, 'SSS'), (2, 'GSIS')");
        c.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES ('H1', 'SANTOS', 'MARIA', 'L', ?)",
                  {QDateTime(QDate(1972, 1, 2), QTime(0, 0))});
        c.execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('1001', 'H1', '5501', ?, ?)",
                  {QDateTime(QDate(2024, 3, 1), QTime(8, 30)), QDateTime(QDate(2024, 3, 5), QTime(10, 0))});
        c.execute("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('2001B', 'H1', ?)", {QDateTime(QDate(2024, 3, 2), QTime(7, 0))});
        c.execute("INSERT INTO Medicare..tbMedPatient (IDNum, HospNum, MemberType, CaseType) VALUES ('1001', 'H1', '1', 'A'), ('2001B', 'H1', '1', '')");
        const char *rev[][2] = {{"RB", "1"}, {"PH", "2"}, {"LB", "3"}, {"OR", "4"}};
        for (auto &r : rev)
            c.execute("INSERT INTO Build_File..tbcoRevenueCode (RevenueID, PHICCategory) VALUES (?, ?)", {r[0], r[1]});
        bill("Billing..tbBillDailyBill", "1001", {{"RB", 1000.00_php}, {"PH", 2000.00_php}, {"LB", 3000.00_php}, {"OR", 4000.00_php}});
        bill("Billing..tbBillOPDailyOut", "2001B", {{"PH", 6000.00_php}, {"LB", 3000.00_php}, {"OR", 1000.00_php}});
        c.execute("INSERT INTO Medicare..tbMedPackage (PackageID, Package, Status, isacr, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, IsAllowSlashing) "
                  "VALUES ('101', 'PNEUMONIA', 1, 1, 7000, 2000, 5000, 100, 100, 0), ('201', 'HERNIA', 1, 1, 4000, 1000, 3000, 50, 50, 1), "
                  "('301', 'OLD RATE', 0, 1, 9000, 1000, 8000, 100, 100, 0)");
        c.execute("INSERT INTO Medicare..tbMedNewRates (AppliedDate, Type, Category, RoomAndBoard, Drugs, Others) VALUES (?, '1', 'O', 300, 1500, 1000)",
                  {QDateTime(QDate(2013, 1, 1), QTime(0, 0))});
    }
    // The site's rules the logic and windows are given, from the test's own settings (the
    // program's settings stay untouched): a test changes `settings` and applies them.
    void applySettings() { site = computationSiteRules(settings); }
    shared::HospitalSettings settings;
    ComputationSiteRules site;

    void bill(const char *table, const char *id, std::initializer_list<std::pair<const char *, Money>> lines)
    {
        for (const auto &l : lines)
            conn().execute(QStringLiteral("INSERT INTO %1 (IDNum, RevenueID, Amount) VALUES (?, ?, ?)").arg(QLatin1String(table)),
                           {id, l.first, l.second.toVariant()});
    }
    // The clerk E1's slashing work rows of a claim, one compensable item per (position, amount).
    void workRows(const char *claim, std::initializer_list<std::pair<const char *, Money>> rows)
    {
        int code = 0;
        for (const auto &r : rows)
            conn().execute("INSERT INTO Medicare..Medic_DumpCompensable (IDNum, UserID, LocationID, Code, Position, Amount, isCompensable) VALUES (?, 'E1', '10', ?, ?, ?, 0)",
                           {claim, QStringLiteral("I%1").arg(++code), r.first, r.second.toVariant()});
    }
    static QString phil(const ComputationLogic &l)
    {
        QStringList t;
        for (const ComputeRow &r : l.rows())
            t << r.philHealth.text();
        return t.join(QLatin1Char(' '));
    }
    static QString patient(const ComputationLogic &l)
    {
        QStringList t;
        for (const ComputeRow &r : l.rows())
            t << r.patient.text();
        return t.join(QLatin1Char(' '));
    }
    // A picker that chooses package `id` as the look-up does: multiplier, description,
    // ComputePackage, the code (none: the picker hands back no code), then the package's hospital
    // part in the case-rate grid and its professional fee (none for a package not set up).
    static CaseRatePickerCall picker(const QString &id, const QString &description, const QString &code)
    {
        return [=](int i, CaseRateHost &host) -> std::optional<QString> {
            if (i == 0)
                host.setFirstProcMultiplier(1);
            else
                host.setSecondProcMultiplier(1);
            host.setCaseRateDescription(i, description);
            QString less = QString::number(id.toInt() - 1);
            host.ComputePackage(i, less);
            if (!code.isEmpty()) {
                host.setCaseRateCode(i, code);
                host.setCaseRateGridCode(i, code);
            }
            const std::optional<shared::CaseRatePackage> package = shared::caseRatePackage(db::requireDefaultConnection(), id, false);
            const shared::CaseRateShare share = package ? shared::caseRateShare(i, *package, 1) : shared::CaseRateShare{};
            host.setCaseRateGridHospital(i, share.hospital);
            host.setCaseRateGridHospitalTotal(host.caseRateGridHospital(0) + host.caseRateGridHospital(1));
            host.setCasePF(i, share.fee);
            host.setCasePFLabel(i, share.fee);
            host.setTotalPF(host.casePF(0) + host.casePF(1));
            return code;
        };
    }
    static void pick(ComputationLogic &l, int index, const QString &id, const QString &description, const QString &code)
    {
        l.setCaseRatePicker(picker(id, description, code));
        l.cmdLookPackage_Click(index);
    }
};

// The computation windows of every era and patient kind, for the tables that run one step in each.
struct EraWindow {
    shared::RatesEra era;
    PatientKind kind;
    const char *name;
};
inline constexpr EraWindow kPre{shared::RatesEra::Pre2009, PatientKind::InPatient, "pre-2009 in-patient"};
inline constexpr EraWindow kPreOP{shared::RatesEra::Pre2009, PatientKind::OutPatient, "pre-2009 out-patient"};
inline constexpr EraWindow k2009{shared::RatesEra::Rates2009, PatientKind::InPatient, "2009 in-patient"};
inline constexpr EraWindow k2009OP{shared::RatesEra::Rates2009, PatientKind::OutPatient, "2009 out-patient"};
inline constexpr EraWindow kACR{shared::RatesEra::AllCaseRate, PatientKind::InPatient, "all-case-rate in-patient"};
inline constexpr EraWindow kACROP{shared::RatesEra::AllCaseRate, PatientKind::OutPatient, "all-case-rate out-patient"};
// The fixture's claim of a window's patient kind: the admission 1001 or the visit 2001B.
inline QString claimOf(const EraWindow &w) { return w.kind == PatientKind::InPatient ? QStringLiteral("1001") : QStringLiteral("2001B"); }
