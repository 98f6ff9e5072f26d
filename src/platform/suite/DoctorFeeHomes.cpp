#include "platform/suite/DoctorFeeHomes.h"

#include "platform/db/CaseRateShare.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/suite/DoctorLibrary.h"
#include "platform/suite/PaidDoctors.h"

#include <algorithm>

#include <QHash>
#include <QStringList>

namespace suite::fee_homes {

namespace {

// A stored line with what finds it again.
struct Stored {
    FeeLine line;
    QString key;   // the doctor, as the doctors' file spells him
    QVariant code, type, order;
};

// The doctor a code names: the doctors' file's spelling, else the code trimmed.
QString doctorKey(db::Connection &c, const QString &code)
{
    const QString key = db::valueText(c.scalar(QStringLiteral("SELECT DoctorFileCode(?)"), {code.trimmed()})).trimmed();
    return key.isEmpty() ? code.trimmed() : key;
}

const char *const kName = "COALESCE(NULLIF(TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')), ','), '')";

QVector<Stored> stored(db::Connection &c, const QString &idNum, Home home)
{
    const QString id = idNum.trimmed();
    QVector<Stored> out;
    if (home == Home::ClaimForm) {
        const db::Recordset rs = c.open(QStringLiteral("SELECT m.DocCode, m.DocType, m.OrderNum, m.actualPF, m.MedicarePF, m.PatientPF, "
                                                       "COALESCE(DoctorFileCode(m.DocCode), TRIM(m.DocCode)) AS DoctorKey, %1 AS FileName, "
                                                       "m.DoctorName, COALESCE(m.Payment, 0) AS Payment, COALESCE(m.ornumber, '') AS Receipt FROM Medicare..tbMedDoctors m LEFT JOIN Build_File..tbCoDoctor d "
                                                       "ON d.DoctorID = DoctorFileCode(m.DocCode) WHERE m.IDNum = ? AND COALESCE(TRIM(m.DocCode), '') <> '' "
                                                       "ORDER BY m.OrderNum, m.DocType")
                                            .arg(QLatin1String(kName)),
                                        {id});
        for (const QVariantList &r : rs.rows()) {
            Stored s;
            s.code = r[0];
            s.type = r[1];
            s.order = r[2];
            s.line = {db::valueText(r[0]).trimmed(), db::valueText(r[1]).trimmed(), Money::fromVariant(r[3]), Money::fromVariant(r[4]),
                      Money::fromVariant(r[5]), db::valueText(r[7]).trimmed()};
            if (s.line.name.isEmpty() || s.line.name.startsWith(QLatin1Char(',')))
                s.line.name = db::valueText(r[8]).trimmed();
            s.key = db::valueText(r[6]).trimmed();
            s.line.paid = Money::fromVariant(r[9]);
            s.line.receipt = db::valueText(r[10]).trimmed();
            out << s;
        }
        return out;
    }
    const db::Recordset rs = c.open(QStringLiteral("SELECT a.DoctorID, a.DocType, a.OrderNum, a.ActualPF, a.MedicarePF, "
                                                   "COALESCE(DoctorFileCode(a.DoctorID), TRIM(a.DoctorID)) AS DoctorKey, %1 AS FileName "
                                                   "FROM Medicare..tbMedActualDoctor a LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = DoctorFileCode(a.DoctorID) "
                                                   "WHERE a.IDNum = ? AND COALESCE(TRIM(a.DoctorID), '') <> '' ORDER BY a.OrderNum, a.DocType")
                                        .arg(QLatin1String(kName)),
                                    {id});
    for (const QVariantList &r : rs.rows()) {
        Stored s;
        s.code = r[0];
        s.type = r[1];
        s.order = r[2];
        const Money actual = Money::fromVariant(r[3]), fee = Money::fromVariant(r[4]);
        s.line = {db::valueText(r[0]).trimmed(), db::valueText(r[1]).trimmed(), actual, fee, actual - fee, db::valueText(r[6]).trimmed()};
        s.key = db::valueText(r[5]).trimmed();
        out << s;
    }
    return out;
}

// One step of making `target` follow `source`: a pair whose fees differ, a source line without a
// target line (Added), a target line without a source line (Removed).
struct Step {
    FeeChange::Kind kind;
    int source = -1, target = -1;
    bool differs = true; // a pair: false when both read alike already
};

// The fee the target's line takes from the source's: its PhilHealth fee, and its actual fee where
// one was entered; an actual fee of 0.00 (none entered) leaves the target's entered actual fee.
// (A claim form 2 line without an actual fee but with a patient's share has one: the two shares.)
bool actualEntered(const FeeLine &l) { return shared::actualFeeEntered(l.actual) || l.read().patient.isPositive(); }

shared::DoctorFee takenFee(const FeeLine &source, const FeeLine *target)
{
    if (!actualEntered(source) && target && actualEntered(*target))
        return shared::computedDoctorFee(target->read().actual, source.philHealth);
    return source.read();
}

bool sameFee(const FeeLine &source, const FeeLine &target)
{
    const shared::DoctorFee taken = takenFee(source, &target);
    return taken.actual == target.read().actual && taken.philHealth == target.philHealth;
}

// The steps, doctor by doctor in the source's order, then the doctors only the target has; with
// `alike`, also the pairs that read alike.
QVector<Step> steps(const QVector<Stored> &source, const QVector<Stored> &target, bool alike = false)
{
    QStringList doctors;
    QHash<QString, QVector<int>> ofSource, ofTarget;
    for (int i = 0; i < source.size(); ++i) {
        if (!ofSource.contains(source[i].key) && !doctors.contains(source[i].key))
            doctors << source[i].key;
        ofSource[source[i].key] << i;
    }
    for (int i = 0; i < target.size(); ++i) {
        if (!doctors.contains(target[i].key))
            doctors << target[i].key;
        ofTarget[target[i].key] << i;
    }
    QVector<Step> out;
    for (const QString &doctor : doctors) {
        const QVector<int> s = ofSource.value(doctor), t = ofTarget.value(doctor);
        QVector<FeeLine> a, b;
        for (int i : s)
            a << source[i].line;
        for (int i : t)
            b << target[i].line;
        const QVector<int> pairs = pairLines(a, b);
        QVector<bool> paired(b.size(), false);
        for (int i = 0; i < a.size(); ++i) {
            if (pairs[i] < 0) {
                out << Step{FeeChange::Kind::Added, s[i], -1};
                continue;
            }
            paired[pairs[i]] = true;
            const bool differs = !sameFee(a[i], b[pairs[i]]);
            if (differs || alike)
                out << Step{FeeChange::Kind::Changed, s[i], t[pairs[i]], differs};
        }
        for (int j = 0; j < b.size(); ++j)
            if (!paired[j])
                out << Step{FeeChange::Kind::Removed, -1, t[j]};
    }
    return out;
}

QString whom(const QString &name, const QString &doctor)
{
    return name.isEmpty() ? QStringLiteral("Dr. %1").arg(doctor) : QStringLiteral("Dr. %1 (%2)").arg(name, doctor);
}

QString fee(Money philHealth, Money actual) { return QStringLiteral("PhilHealth %1 of %2").arg(philHealth.display(), actual.display()); }

// The roles the doctor of `key` holds on a side.
QStringList rolesOf(const QVector<Stored> &side, const QString &key)
{
    QStringList out;
    for (const Stored &s : side)
        if (s.key == key)
            out << s.line.role;
    return out;
}

QVector<FeeChange> changesOf(const QVector<Stored> &source, const QVector<Stored> &target)
{
    QVector<FeeChange> out;
    for (const Step &s : steps(source, target)) {
        FeeChange c;
        c.kind = s.kind;
        const FeeLine &named = s.source >= 0 ? source[s.source].line : target[s.target].line;
        c.doctor = named.doctor;
        c.name = named.name;
        c.role = named.role;
        // a role added or taken off: the roles he holds where that role is missing
        if (s.kind == FeeChange::Kind::Added)
            c.otherRoles = rolesOf(target, source[s.source].key);
        else if (s.kind == FeeChange::Kind::Removed)
            c.otherRoles = rolesOf(source, target[s.target].key);
        if (c.name.isEmpty() && s.target >= 0)
            c.name = target[s.target].line.name;
        if (s.target >= 0) {
            c.actualBefore = target[s.target].line.read().actual;
            c.feeBefore = target[s.target].line.philHealth;
        }
        if (s.source >= 0) {
            const shared::DoctorFee taken = takenFee(source[s.source].line, s.target >= 0 ? &target[s.target].line : nullptr);
            c.actualAfter = taken.actual;
            c.feeAfter = taken.philHealth;
            // the other home's entered actual fee kept: the PhilHealth fee must be a part of it
            if (taken.philHealth > taken.actual)
                throw db::Error(QStringLiteral("The PhilHealth fee of %1, %2, is above his actual fee, %3, which the other form keeps: no actual fee "
                                               "was entered here. Please enter his actual fee.")
                                    .arg(whom(c.name, c.doctor), taken.philHealth.display(), taken.actual.display()));
        }
        // a payment recorded on his claim form 2 line, on either side
        for (const FeeLine *l : {s.source >= 0 ? &source[s.source].line : nullptr, s.target >= 0 ? &target[s.target].line : nullptr})
            if (l && !l->paid.isZero()) {
                c.paid = l->paid;
                c.receipt = l->receipt;
            }
        // the paid line is the one that follows: its fee is not lowered under the payment
        if (s.kind == FeeChange::Kind::Changed && c.feeAfter < c.feeBefore)
            if (const QString refusal = paidFeeRefusal(target[s.target].line, c.feeAfter); !refusal.isEmpty())
                throw PaidDoctorError(refusal);
        out << c;
    }
    return out;
}

const QStringList kBases{QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("C"),
                         QStringLiteral("OB"), QStringLiteral("PD"), QStringLiteral("R")};

// Claim form 2's slot for a doctor the computation adds: his role's first free rank ("P",
// "P2", ...), a physician's for a role claim form 2 does not know.
QString freeSlot(const QVector<Stored> &lines, const QString &role)
{
    QString base = roleBase(role).toUpper();
    if (!kBases.contains(base))
        base = QStringLiteral("P");
    QStringList taken;
    for (const Stored &s : lines)
        taken << s.line.role.toUpper();
    for (int rank = 1;; ++rank) {
        const QString slot = rank == 1 ? base : base + QString::number(rank);
        if (!taken.contains(slot))
            return slot;
    }
}

int nextOrder(db::Connection &c, const char *table, const QString &id)
{
    return int(db::valueDouble(c.scalar(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) FROM Medicare..%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id}))) + 1;
}

// The line's own key: the doctor's code, role and number as stored.
const char *const kLineKey = "IDNum = ? AND DocCode = ? AND COALESCE(DocType, '') = COALESCE(?, '') AND COALESCE(OrderNum, 0) = COALESCE(?, 0)";
const char *const kRowKey = "IDNum = ? AND DoctorID = ? AND COALESCE(DocType, '') = COALESCE(?, '') AND COALESCE(OrderNum, 0) = COALESCE(?, 0)";

// A claim form 2 line leaves its claim (a paid doctor's line is refused: suite::PaidDoctorError).
void removeClaimFormLine(db::Connection &c, const QString &id, const Stored &line)
{
    const QString code = db::valueText(line.code).trimmed(), type = db::valueText(line.type).trimmed();
    refuseRemovingPaidDoctors(c, id, [&](const QString &t, const QString &d) { return t == type && d == code; });
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedDoctors WHERE %1").arg(QLatin1String(kLineKey)), {id, line.code, line.type, line.order});
}

// A computation row leaves its claim, with its case-rate split.
void removeComputationRow(db::Connection &c, const QString &id, const Stored &row)
{
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor WHERE %1").arg(QLatin1String(kRowKey)), {id, row.code, row.type, row.order});
    c.execute(QStringLiteral("DELETE FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ? AND DoctorID = ? AND COALESCE(DocType, '') = COALESCE(?, '')"),
              {id, row.code, row.type});
}

// A claim form 2 line takes a fee, the patient's share its rest.
void writeClaimFormLine(db::Connection &c, const QString &id, const Stored &line, const shared::DoctorFee &fee)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedDoctors SET actualPF = ?, MedicarePF = ?, PatientPF = ? WHERE %1").arg(QLatin1String(kLineKey)),
              {fee.actual.toVariant(), fee.philHealth.toVariant(), fee.patient.toVariant(), id, line.code, line.type, line.order});
}

// A computation row takes a fee; its split over the two case rates keeps the second case's share
// where it fits, the first case takes the rest.
void writeComputationRow(db::Connection &c, const QString &id, const Stored &row, const shared::DoctorFee &fee)
{
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActualDoctor SET ActualPF = ?, MedicarePF = ? WHERE %1").arg(QLatin1String(kRowKey)),
              {fee.actual.toVariant(), fee.philHealth.toVariant(), id, row.code, row.type, row.order});
    const db::Recordset split = c.open(QStringLiteral("SELECT COALESCE(FirstCase, 0) AS FirstCase, COALESCE(SecondCase, 0) AS SecondCase "
                                                      "FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ? AND DoctorID = ? "
                                                      "AND COALESCE(DocType, '') = COALESCE(?, '')"),
                                       {id, row.code, row.type});
    if (split.isEmpty())
        return;
    const Money second = std::min(split.money(QStringLiteral("SecondCase")), fee.philHealth);
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActualDoctor_Package SET ActualPF = ?, MedicarePF = ?, FirstCase = ?, SecondCase = ? "
                             "WHERE IDNum = ? AND DoctorID = ? AND COALESCE(DocType, '') = COALESCE(?, '')"),
              {fee.actual.toVariant(), fee.philHealth.toVariant(), (fee.philHealth - second).toVariant(), second.toVariant(), id, row.code, row.type});
}

// A computation row added from claim form 2 gets his split over the two case rates where the
// computation's own save stores one (the hospital splits the case rates' fees, or the claim's rows
// have one): the first case carries his PhilHealth fee, so that the computation grid's shares
// make his fee.
void addSplitRow(db::Connection &c, const QString &id, const FeeLine &line, const shared::DoctorFee &fee)
{
    const bool splits = db::valueDouble(c.scalar(QStringLiteral("SELECT COALESCE(MAX(isallowSplitCaserate), 0) FROM Medicare..tbMedHospital"))) > 0
                        || c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?"), {id}).toInt() > 0;
    if (!splits)
        return;
    // the claim's figures every split row of it holds alike
    const db::Recordset claim = c.open(QStringLiteral("SELECT MAX(TotalPF) AS TotalPF, MAX(FirstPF) AS FirstPF, MAX(SecondPF) AS SecondPF, MAX(UserID) AS UserID "
                                                      "FROM Medicare..tbMedActualDoctor_Package WHERE IDNum = ?"),
                                       {id});
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor_Package (IDNum, DoctorID, DocType, MedicarePF, ActualPF, TotalPF, FirstPF, SecondPF, "
                             "FirstCase, SecondCase, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {id, line.doctor, line.role, fee.philHealth.toVariant(), fee.actual.toVariant(), claim.money(QStringLiteral("TotalPF")).toVariant(),
               claim.money(QStringLiteral("FirstPF")).toVariant(), claim.money(QStringLiteral("SecondPF")).toVariant(), fee.philHealth.toVariant(),
               Money().toVariant(), claim.isEmpty() ? QVariant() : claim.value(QStringLiteral("UserID"))});
}

// The home just written had no actual fee entered where the other keeps one: it takes that one,
// so that both read one actual fee (nothing the clerk typed is replaced).
void keepActualFee(db::Connection &c, const QString &id, Home written, const Stored &line, const shared::DoctorFee &fee)
{
    if (actualEntered(line.line) || fee.actual == line.line.read().actual)
        return;
    if (written == Home::ClaimForm)
        writeClaimFormLine(c, id, line, fee);
    else
        writeComputationRow(c, id, line, fee);
}

// The services text claim form 2 gives a doctor it takes from the computation: an in-patient's
// physician "DAILY VISIT " and the confinement (admission-discharge, mm/dd/yyyy) on the first
// physician's line, the confinement on the others; nothing for another role or an out-patient.
QString servicesOf(db::Connection &c, const QString &id, const QString &slot)
{
    if (id.isEmpty() || !id.back().isDigit() || roleBase(slot).compare(QLatin1String("P"), Qt::CaseInsensitive) != 0)
        return {};
    // claim form 2's dates, else (a claim form 2 not entered yet) the admission's
    db::Recordset rs = c.open(QStringLiteral("SELECT AdmDate, dcrdate FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    if (rs.isEmpty())
        rs = c.open(QStringLiteral("SELECT AdmDate, DcrDate AS dcrdate FROM Patient_Data..tbPatient WHERE IDNum = ?"), {id});
    if (rs.isEmpty())
        return {};
    const QDate admitted = rs.toDateTime(QStringLiteral("AdmDate")).date(), discharged = rs.toDateTime(QStringLiteral("dcrdate")).date();
    if (!admitted.isValid() || !discharged.isValid() || admitted.year() <= 1900 || discharged.year() <= 1900)
        return {};
    const QString span = admitted.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') + discharged.toString(QStringLiteral("MM/dd/yyyy"));
    return slot.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DAILY VISIT ") + span : span;
}

// A line claim form 2 takes from the computation's row: the doctor as the doctor master has him
// (code, name, accreditation), as claim form 2's own look-up writes a doctor, with the row's fee.
void addClaimFormLine(db::Connection &c, const QString &id, const FeeLine &row, const QString &slot)
{
    const shared::DoctorFee fee = row.read();
    const std::optional<DoctorRecord> master = DoctorLibrary::record(c, row.doctor);
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedDoctors (IDNum, DocCode, DocType, DoctorName, actualPF, MedicarePF, PatientPF, "
                             "ServicePerformed, DatePerformed, AttributeA, AttributeB, OrderNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {id, master ? master->code : row.doctor, slot, master ? master->name : row.name, fee.actual.toVariant(), fee.philHealth.toVariant(),
               fee.patient.toVariant(), servicesOf(c, id, slot), db::unsetDateTime(), master ? master->attributeA : QString(),
               master ? master->attributeB : QString(), nextOrder(c, "tbMedDoctors", id)});
}

// The bound of a case-rate claim's fees, on the computation's rows as the writer left them.
void refuseAboveCaseRates(db::Connection &c, const QString &id)
{
    const std::optional<CaseRatesBound> bound = caseRatesBound(c, id);
    if (!bound)
        return;
    if (const QString refusal = caseRatesRefusal(storedLines(c, id, Home::Computation), bound->fee, bound->packages); !refusal.isEmpty())
        throw db::Error(refusal);
}
} // namespace

QString roleBase(const QString &role)
{
    QString t = role.trimmed();
    while (!t.isEmpty() && t.back().isDigit())
        t.chop(1);
    return t;
}

QVector<int> pairLines(const QVector<FeeLine> &a, const QVector<FeeLine> &b)
{
    QVector<int> out(a.size(), -1);
    QVector<bool> used(b.size(), false);
    // the same role first, in order
    for (int i = 0; i < a.size(); ++i)
        for (int j = 0; j < b.size(); ++j)
            if (!used[j] && roleBase(a[i].role).compare(roleBase(b[j].role), Qt::CaseInsensitive) == 0) {
                out[i] = j;
                used[j] = true;
                break;
            }
    // then the rest in order
    for (int i = 0; i < a.size(); ++i) {
        if (out[i] >= 0)
            continue;
        for (int j = 0; j < b.size(); ++j)
            if (!used[j]) {
                out[i] = j;
                used[j] = true;
                break;
            }
    }
    return out;
}

QVector<FeeLine> storedLines(db::Connection &c, const QString &idNum, Home home)
{
    QVector<FeeLine> out;
    for (const Stored &s : stored(c, idNum, home))
        out << s.line;
    return out;
}

bool computationKept(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {id}).toInt() > 0
           || c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"), {id}).toInt() > 0;
}

QVector<FeeChange> changesInOther(db::Connection &c, const QString &idNum, Home from, const QVector<FeeLine> &lines)
{
    const Home other = from == Home::ClaimForm ? Home::Computation : Home::ClaimForm;
    // Claim form 2 follows the computation always; the computation follows claim form 2 once the
    // claim is computed. Either follows also where one side lists nobody.
    if (from == Home::ClaimForm && !computationKept(c, idNum))
        return {};
    // A computation that lists nobody is asked about too: claim form 2's doctors added to it
    // change the benefit it computes and prints.
    const QVector<Stored> target = stored(c, idNum, other);
    QVector<Stored> source;
    for (const FeeLine &l : lines) {
        if (l.doctor.trimmed().isEmpty())
            continue;
        Stored s;
        s.line = l;
        s.key = doctorKey(c, l.doctor);
        source << s;
    }
    const QVector<FeeChange> changes = changesOf(source, target);
    // A paid doctor keeps his claim form 2 line: the save is refused before anything is asked.
    if (other == Home::ClaimForm) {
        QVector<QPair<QString, QString>> taken;
        for (const Step &s : steps(source, target))
            if (s.kind == FeeChange::Kind::Removed)
                taken << qMakePair(db::valueText(target[s.target].type).trimmed(), db::valueText(target[s.target].code).trimmed());
        if (!taken.isEmpty())
            refuseRemovingPaidDoctors(c, idNum, [&](const QString &type, const QString &code) { return taken.contains(qMakePair(type, code)); });
    }
    return changes;
}

QString roleName(const QString &role)
{
    static const struct {
        const char *tag, *name;
    } kNames[] = {{"P", "physician"},       {"S", "surgeon"},      {"A", "anesthesiologist"}, {"C", "cardiologist"},
                  {"OB", "obstetrician"},   {"PD", "pediatrician"}, {"R", "referral"},          {"PS", "physician-surgeon"}};
    const QString base = roleBase(role).toUpper();
    if (base.isEmpty())
        return QStringLiteral("no role");
    for (const auto &n : kNames)
        if (base == QLatin1String(n.tag))
            return QString::fromLatin1(n.name);
    return role.trimmed();
}

QString changesQuestion(const QVector<FeeChange> &changes, Home from)
{
    if (changes.isEmpty())
        return {};
    const bool fromComputation = from == Home::Computation;
    const QString there = fromComputation ? QStringLiteral("claim form 2") : QStringLiteral("the computation");
    const QString here = fromComputation ? QStringLiteral("this computation") : QStringLiteral("claim form 2");
    // The roles he holds where the line's role is missing, when he holds any.
    auto holds = [](const FeeChange &c, const QString &where) {
        QStringList names;
        for (const QString &r : c.otherRoles)
            if (!names.contains(roleName(r)))
                names << roleName(r);
        return names.isEmpty() ? QString() : QStringLiteral(" (he is on %1 as %2)").arg(where, names.join(QStringLiteral(" and ")));
    };
    QStringList lines;
    for (const FeeChange &c : changes) {
        const QString who = whom(c.name, c.doctor);
        QString line;
        switch (c.kind) {
        case FeeChange::Kind::Changed:
            line = QStringLiteral("%1: %2 on %3, %4 on %5").arg(who, fee(c.feeBefore, c.actualBefore), there, fee(c.feeAfter, c.actualAfter), here);
            break;
        case FeeChange::Kind::Added:
            line = c.otherRoles.isEmpty()
                       ? QStringLiteral("%1: not on %2; added to it with %3").arg(who, there, fee(c.feeAfter, c.actualAfter))
                       : QStringLiteral("%1 as %2: not on %3 as %2%4; added to it as %2 with %5")
                             .arg(who, roleName(c.role), there, holds(c, there), fee(c.feeAfter, c.actualAfter));
            break;
        case FeeChange::Kind::Removed:
            line = c.otherRoles.isEmpty()
                       ? QStringLiteral("%1: on %2 with %3, not on %4; taken off %2").arg(who, there, fee(c.feeBefore, c.actualBefore), here)
                       : QStringLiteral("%1 as %2: on %3 as %2 with %4, not on %5 as %2%6; taken off %3 as %2")
                             .arg(who, roleName(c.role), there, fee(c.feeBefore, c.actualBefore), here, holds(c, here));
            break;
        }
        // a fee PhilHealth already paid: the question says so, as Remove Doctor's refusal does
        if (!c.paid.isZero())
            line += c.receipt.isEmpty() ? QStringLiteral(" (he was paid %1 by PhilHealth)").arg(c.paid.display())
                                        : QStringLiteral(" (he was paid %1 by PhilHealth under OR # %2)").arg(c.paid.display(), c.receipt);
        lines << line;
    }
    const QString saved = fromComputation ? QStringLiteral("this computation") : QStringLiteral("claim form 2");
    return QStringLiteral("Saving %1 changes the doctors' fees on %2:\n\n%3\n\nSave %1 and %2 alike?\n\nYes saves both alike; No saves nothing, "
                          "neither %1 nor %2.")
        .arg(saved, there, lines.join(QLatin1Char('\n')));
}

QString feeRefusal(const QVector<FeeLine> &lines, Home home)
{
    for (const FeeLine &l : lines) {
        if (l.doctor.trimmed().isEmpty())
            continue;
        const QString who = whom(l.name, l.doctor.trimmed());
        if (l.actual.isNegative() || l.philHealth.isNegative())
            return QStringLiteral("The fee of %1 is below 0.00 (%2). Please correct it.").arg(who, fee(l.philHealth, l.actual));
        const shared::DoctorFee read = l.read();
        if (l.philHealth > read.actual)
            return QStringLiteral("The PhilHealth fee of %1, %2, is above his actual fee, %3: PhilHealth pays a part of the actual fee. Please correct it.")
                .arg(who, l.philHealth.display(), read.actual.display());
        if (home == Home::ClaimForm && l.patient.isNegative() && shared::actualFeeEntered(l.actual))
            return QStringLiteral("The patient's share of the fee of %1 is below 0.00 (%2). Please correct it.").arg(who, l.patient.display());
        // the patient pays the rest of an entered actual fee: the three amounts add up
        if (home == Home::ClaimForm && shared::actualFeeEntered(l.actual) && l.patient != read.patient)
            return QStringLiteral("The patient's share of the fee of %1, %2, is not what PhilHealth leaves of his actual fee: %3 less PhilHealth %4 "
                                  "is %5. Please correct it.")
                .arg(who, l.patient.display(), l.actual.display(), l.philHealth.display(), read.patient.display());
    }
    return {};
}

QString rolesRefusal(const QVector<FeeLine> &lines, Home home, bool oneLinePerDoctor)
{
    const QString where = home == Home::Computation ? QStringLiteral("in the doctors' grid") : QStringLiteral("on claim form 2");
    QHash<QString, QStringList> roles;
    for (const FeeLine &l : lines) {
        if (l.doctor.trimmed().isEmpty())
            continue;
        const QString who = whom(l.name, l.doctor.trimmed());
        const QString doctor = l.doctor.trimmed().toUpper(), base = roleBase(l.role).toUpper();
        QStringList &held = roles[doctor];
        if (!held.isEmpty() && oneLinePerDoctor)
            return QStringLiteral("%1 stands twice %2 (as %3 and as %4). On the current claim forms a doctor is one line of the claim whatever his "
                                  "roles, with his whole fee (a physician who also operates is the computation's physician-surgeon): please keep "
                                  "one line of him.")
                .arg(who, where, roleName(held.first()), roleName(base));
        // A doctor stands once in each role he holds: two lines of him in one role would be his
        // fee for it twice, and a line without a role cannot be told from his other.
        if (!held.isEmpty() && (base.isEmpty() || held.contains(QString())))
            return QStringLiteral("%1 stands twice %2, a line of him without a role. A doctor stands once in each role he holds: please give that line "
                                  "his other role, or keep one line of him with his whole fee.")
                .arg(who, where);
        if (held.contains(base))
            return QStringLiteral("%1 stands twice as %2 %3. A doctor stands once in each role he holds: please keep one line of him as %2, with his "
                                  "whole fee for it.")
                .arg(who, roleName(base), where);
        held << base;
    }
    return {};
}

std::optional<CaseRatesBound> caseRatesBound(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::Recordset rs = c.open(QStringLiteral("SELECT PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                    {id});
    if (rs.isEmpty() || id.isEmpty())
        return std::nullopt;
    // a claim of the all-case-rate forms: admitted on or after their day, as the windows of its era
    // are chosen (an older era's windows compute its doctors' fees otherwise, whatever its package)
    const QString admissions = id.back().isDigit() ? QStringLiteral("Patient_Data..tbPatient")
                               : id.endsWith(QLatin1Char('B'), Qt::CaseInsensitive) ? QStringLiteral("Patient_Data..tbOutPatient")
                                                                                     : QStringLiteral("Medicare..tbMedPatient");
    const QDate admitted = db::toDateTime(c.scalar(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(admissions), {id})).date();
    const QDate forms = db::toDateTime(c.scalar(QStringLiteral("SELECT MAX(ACRFormsImplementationDate) FROM Medicare..tbMedHospital"))).date();
    if (admitted.isValid() && forms.isValid() && admitted < forms)
        return std::nullopt;
    // The case rates as the claim's computation stored them (the professional fee its save wrote
    // with each), not as their packages say now: a package edited later reaches the claim only
    // when the clerk picks it again or recomputes.
    const auto share = [&](int index) -> std::optional<std::pair<Money, QString>> {
        const std::optional<shared::StoredCaseRate> rate = shared::storedCaseRate(c, id, index);
        if (!rate || rate->packageId.isEmpty() || rate->packageId == QLatin1String("1") || (!rate->package && !rate->fromFigures))
            return std::nullopt;
        return std::pair{rate->share.fee, packageNamed(rate->packageId, rate->package ? rate->package->name : QString(), rate->share.fee)};
    };
    const auto first = share(0);
    if (!first)
        return std::nullopt;
    CaseRatesBound bound{first->first, first->second};
    if (const auto second = share(1)) {
        bound.fee += second->first;
        bound.packages += QStringLiteral(" and ") + second->second;
    }
    return bound;
}

std::optional<CaseRatesBound> caseRatesBoundOf(db::Connection &c, const QString &firstPackage, int firstMultiplier, const QString &secondPackage,
                                               int secondMultiplier)
{
    // the all-case-rate packages only ("1" is none): an older era's package keeps no such bound
    struct Share {
        Money fee;
        QString named;
    };
    auto share = [&](int index, const QString &package, int multiplier) -> std::optional<Share> {
        const std::optional<shared::CaseRatePackage> p = shared::caseRatePackage(c, package, false);
        if (!p || p->packageId.trimmed() == QLatin1String("1"))
            return std::nullopt;
        const Money fee = shared::caseRateShare(index, *p, std::max(1, multiplier)).fee;
        return Share{fee, packageNamed(p->packageId, p->name, fee)};
    };
    const std::optional<Share> first = share(0, firstPackage, firstMultiplier);
    if (!first)
        return std::nullopt;
    CaseRatesBound bound{first->fee, first->named};
    if (const std::optional<Share> second = share(1, secondPackage, secondMultiplier)) {
        bound.fee += second->fee;
        bound.packages += QStringLiteral(" and ") + second->named;
    }
    return bound;
}

std::optional<Money> caseRatesFee(db::Connection &c, const QString &idNum)
{
    const std::optional<CaseRatesBound> bound = caseRatesBound(c, idNum);
    return bound ? std::optional<Money>(bound->fee) : std::nullopt;
}

QString packageNamed(const QString &packageId, const QString &name, Money fee)
{
    const QString shown = name.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name.trimmed());
    return QStringLiteral("package %1%2, professional fee %3").arg(packageId.trimmed(), shown, fee.display());
}

QString caseRatesRefusal(const QVector<FeeLine> &lines, Money caseRatesPF, const QString &packages)
{
    Money total;
    QStringList named;
    for (const FeeLine &l : lines) {
        if (l.doctor.trimmed().isEmpty() || l.philHealth.isZero())
            continue;
        total += l.philHealth;
        named << QStringLiteral("%1 %2").arg(whom(l.name, l.doctor.trimmed()), l.philHealth.display());
    }
    if (total <= caseRatesPF)
        return {};
    const QString under = packages.trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(packages.trimmed());
    return QStringLiteral("The doctors' PhilHealth fees total %1 (%2), above the case rates' professional fee, %3%4: PhilHealth pays the doctors of a "
                          "case-rate claim no more than its case rates' professional fee. Please bring their PhilHealth fees within %3.")
        .arg(total.display(), named.join(QStringLiteral("; ")), caseRatesPF.display(), under);
}

QString paidFeeRefusal(const FeeLine &line, Money fee)
{
    if (!line.paid.isPositive() || fee >= line.paid)
        return {};
    const QString paid = line.receipt.isEmpty() ? line.paid.display() : QStringLiteral("%1 under OR # %2").arg(line.paid.display(), line.receipt);
    return QStringLiteral("PhilHealth paid %1 %2 for his fee as %3; his PhilHealth fee cannot be lowered to %4, under that payment. A fee PhilHealth "
                          "paid stays at least its payment: change the payment first in the doctors' payment dialog (View Doctor in the payment "
                          "window).")
        .arg(whom(line.name, line.doctor.trimmed()), paid, roleName(line.role), fee.display());
}

void claimFormFollowsComputation(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const QVector<Stored> source = stored(c, id, Home::Computation);
    QVector<Stored> target = stored(c, id, Home::ClaimForm);
    for (const Step &s : steps(source, target, true)) {
        if (s.kind == FeeChange::Kind::Changed) {
            const shared::DoctorFee fee = takenFee(source[s.source].line, &target[s.target].line);
            if (s.differs) {
                if (fee.philHealth < target[s.target].line.philHealth)
                    if (const QString refusal = paidFeeRefusal(target[s.target].line, fee.philHealth); !refusal.isEmpty())
                        throw PaidDoctorError(refusal);
                writeClaimFormLine(c, id, target[s.target], fee);
            }
            keepActualFee(c, id, Home::Computation, source[s.source], fee);
        } else if (s.kind == FeeChange::Kind::Added) {
            const FeeLine &row = source[s.source].line;
            const QString slot = freeSlot(target, row.role);
            addClaimFormLine(c, id, row, slot);
            Stored added;
            added.line = row;
            added.line.role = slot;
            target << added;
        } else {
            removeClaimFormLine(c, id, target[s.target]);
        }
    }
    refuseAboveCaseRates(c, id);
}

void computationFollowsClaimForm(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // A claim never computed (a direct filer's) has no computation to follow.
    if (!computationKept(c, id))
        return;
    const QVector<Stored> source = stored(c, id, Home::ClaimForm);
    const QVector<Stored> target = stored(c, id, Home::Computation);
    for (const Step &s : steps(source, target, true)) {
        if (s.kind == FeeChange::Kind::Changed) {
            const shared::DoctorFee fee = takenFee(source[s.source].line, &target[s.target].line);
            if (s.differs)
                writeComputationRow(c, id, target[s.target], fee);
            keepActualFee(c, id, Home::ClaimForm, source[s.source], fee);
        } else if (s.kind == FeeChange::Kind::Added) {
            const FeeLine &line = source[s.source].line;
            const shared::DoctorFee fee = line.read();
            c.execute(QStringLiteral("INSERT INTO Medicare..tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, OrderNum) VALUES (?, ?, ?, ?, ?, ?)"),
                      {id, line.doctor, line.role, fee.actual.toVariant(), fee.philHealth.toVariant(), nextOrder(c, "tbMedActualDoctor", id)});
            addSplitRow(c, id, line, fee);
        } else {
            removeComputationRow(c, id, target[s.target]);
        }
    }
    refuseAboveCaseRates(c, id);
}

void doctorLeaves(db::Connection &c, const QString &idNum, const QString &doctor)
{
    const QString id = idNum.trimmed(), key = doctorKey(c, doctor);
    for (const Stored &line : stored(c, id, Home::ClaimForm))
        if (line.key == key)
            removeClaimFormLine(c, id, line);
    for (const Stored &row : stored(c, id, Home::Computation))
        if (row.key == key)
            removeComputationRow(c, id, row);
}

std::optional<Money> computedFeeOf(db::Connection &c, const QString &idNum, const QString &doctor)
{
    const QString key = doctorKey(c, doctor);
    std::optional<Money> fee;
    for (const Stored &row : stored(c, idNum.trimmed(), Home::Computation))
        if (row.key == key)
            fee = fee.value_or(Money()) + row.line.philHealth;
    return fee;
}

} // namespace suite::fee_homes
