// What the start that upgrades a database keeps for its administrator, inside the upgrade's
// transaction (db::schema::UpgradeWatch): the claims already filed whose printed or sent totals now
// read differently, each named in the activity log with its figures before and now; and the
// upgrade's notice, a row of Medicare..tbMedUpgradeNotice that waits, stored, for the first user
// with the administrator's right to sign in (startup::tellUpgradeNotices), who is then shown what
// the upgrade logged. Nothing of it is shown at the database's opening, before anyone signs in.
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/UpgradeLog.h"
#include "platform/suite/OutsideHomes.h"
#include "shared/PaidClaim.h"
#include "shared/Receivables.h"

#include <QHash>

#include <algorithm>

namespace {

using db::schema::Type;
using shared::Money;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    // An upgrade's notice: the start that upgraded the database from a version to another, and the
    // administrator it was shown to (none yet: it waits for one to sign in).
    {s("Medicare"), s("tbMedUpgradeNotice"),
     {{s("NoticeID"), Type::Serial, {}, 19},
      {s("UpgradedOn"), Type::Date, {}, 19},
      {s("FromVersion"), Type::Int, {}, 19},
      {s("ToVersion"), Type::Int, {}, 19},
      {s("ShownTo"), Type::Text, {}, 19},
      {s("ShownOn"), Type::Date, {}, 19}},
     {s("NoticeID")}},
};

// The databases of the versions before 19 were written by programs (the last release wrote 17)
// whose readers counted what was bought or done outside (claim form 2's row e, as it stood) in the
// hospital's charges on every era's forms, and whose claim file sent it again as the purchases: row
// e's two parts from version 17, the current screen's purchases box before it. It is now counted
// once, by the rule of the claim's forms (db::outsideInCharges): on the all-case-rate forms it is
// the purchases made outside, no charge of the hospital (the claim functions, claim form 2's and
// Part 4 and 5's totals and the claim file's hospital fees leave it out) and the claim file sends
// it as its purchases alone; on the older forms and a direct filer's it stays a line of the charges,
// and the claim file sends no purchases beside it. The upgrade's steps may also make row e of what
// the two boxes held (versions 17 and 18).
constexpr int kOutsideCountedOnce = 19;
// The first version whose claim file sent row e's two parts as the purchases (before: the box).
constexpr int kPurchasesFromRowE = 17;

using suite::outside_homes::Outside;

// What was bought or done outside as a database stood before the steps: claim form 2's row e and
// the current screen's purchases box (the computation's), of every claim that holds one. Only the
// columns the database has are read (names the program's own).
struct OutsideBefore {
    Outside rowE;
    Money box;
};
QHash<QString, OutsideBefore> outsideBefore(db::Connection &c)
{
    QHash<QString, OutsideBefore> out;
    const auto amounts = [&](const QString &table, const QStringList &wanted) {
        const QStringList held = c.tableExists(QStringLiteral("Medicare"), table) ? c.tableColumns(QStringLiteral("Medicare"), table) : QStringList();
        QStringList read, any;
        for (const QString &column : wanted) {
            const bool there = held.contains(column, Qt::CaseInsensitive);
            read << (there ? QStringLiteral("COALESCE(%1, 0)").arg(column) : QStringLiteral("0"));
            if (there)
                any << QStringLiteral("COALESCE(%1, 0) <> 0").arg(column);
        }
        if (any.isEmpty() || !held.contains(QStringLiteral("IDNum"), Qt::CaseInsensitive))
            return db::Recordset();
        return c.open(QStringLiteral("SELECT IDNum, %1 FROM Medicare..%2 WHERE IDNum IS NOT NULL AND (%3)")
                          .arg(read.join(QStringLiteral(", ")), table, any.join(QStringLiteral(" OR "))));
    };
    const db::Recordset rows = amounts(QStringLiteral("tbMedClaim"), {QStringLiteral("ActualOutside"), QStringLiteral("MedOutside"),
                                                                     QStringLiteral("PatientOutside"), QStringLiteral("LabOutside")});
    for (const QVariantList &r : rows.rows())
        out[db::valueText(r.value(0)).trimmed()].rowE = {Money::fromVariant(r.value(1)), Money::fromVariant(r.value(2)), Money::fromVariant(r.value(3)),
                                                         Money::fromVariant(r.value(4))};
    const db::Recordset boxes = amounts(QStringLiteral("tbMedActual"), {QStringLiteral("DrugsOutside")});
    for (const QVariantList &r : boxes.rows())
        out[db::valueText(r.value(0)).trimmed()].box = Money::fromVariant(r.value(1));
    return out;
}

// How the claim was filed: "transmittal 2", "transmitted", "paid under receipt OR204501", or both.
QString filedAs(db::Connection &c, const QString &idNum)
{
    QStringList parts;
    const QString number = c.scalar(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(COALESCE(TransmittalNum, '')), ''), TRIM(COALESCE(RefiledNum, ''))) "
                                                   "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {idNum})
                               .toString();
    if (!number.isEmpty())
        parts << QStringLiteral("transmittal %1").arg(number);
    else if (shared::inTransmittal(c, idNum))
        parts << QStringLiteral("transmitted");
    const shared::ClaimPayment payment = shared::claimPayment(c, idNum);
    if (payment.paid)
        parts << shared::paidUnder(payment);
    return parts.join(QStringLiteral(", "));
}

// "total actual charges from 54,821.00 to 53,571.00"; empty where the figure did not change.
QString changed(const char *what, Money before, Money now)
{
    return before == now ? QString() : QStringLiteral("%1 from %2 to %3").arg(QLatin1String(what), before.display(), now.display());
}

// What Part 4 and 5 adds to the hospital's figures of a claim (HospitalPart, PatientPart) in its
// total benefit claimed and patient's share: the doctors' PhilHealth fees and the rest of their fees,
// of the computation's fee rows once the claim has a computation, else of claim form 2's lines. No
// step moves a doctor's fee: they read the same before the steps and after.
struct DoctorsOnPartFourAndFive {
    Money benefit, share;
};
DoctorsOnPartFourAndFive doctorsOnPartFourAndFive(db::Connection &c, const QString &idNum)
{
    const bool computed = c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum}).toInt() > 0;
    const db::Recordset r =
        computed ? c.open(QStringLiteral("SELECT COALESCE(SUM(MedicarePF), 0) AS Benefit, COALESCE(SUM(DoctorActualPF(ActualPF, MedicarePF, 0) - "
                                         "COALESCE(MedicarePF, 0)), 0) AS Share FROM Medicare..tbMedActualDoctor WHERE IDNum = ?"),
                          {idNum})
                 : c.open(QStringLiteral("SELECT COALESCE(SUM(MedicarePF), 0) AS Benefit, COALESCE(SUM(DoctorPatientPF(actualPF, MedicarePF, PatientPF)), 0) "
                                         "AS Share FROM Medicare..tbMedDoctors WHERE IDNum = ?"),
                          {idNum});
    return {r.money(QStringLiteral("Benefit")), r.money(QStringLiteral("Share"))};
}

// "1,250.00 (drugs 1,250.00, examinations 0.00)"
QString purchasesText(const Outside &p) { return QStringLiteral("%1 (drugs %2, examinations %3)").arg(p.actual.display(), p.drugs().display(), p.examinations.display()); }

// Each claim transmitted or paid that held something bought or done outside, before the steps or
// after them, as the readers before read it and as they read it now: named in the log where a
// printed or sent total differs, with both figures.
void nameFiledClaims(db::Connection &c, int fromVersion, const QHash<QString, OutsideBefore> &before)
{
    QStringList candidates = before.keys();
    const db::Recordset held = c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedClaim WHERE IDNum IS NOT NULL "
                                                     "AND (COALESCE(ActualOutside, 0) <> 0 OR COALESCE(MedOutside, 0) <> 0 OR COALESCE(PatientOutside, 0) <> 0)"));
    for (const QVariantList &r : held.rows())
        if (!candidates.contains(db::valueText(r.value(0)).trimmed()))
            candidates << db::valueText(r.value(0)).trimmed();
    std::sort(candidates.begin(), candidates.end());
    for (const QString &id : std::as_const(candidates)) {
        const bool transmitted = shared::inTransmittal(c, id);
        if (id.isEmpty() || !(transmitted || shared::claimPayment(c, id).paid))
            continue;
        const bool underCaseRate = !suite::outside_homes::caseRateOf(c, id).isEmpty();
        const bool inCharges = suite::outside_homes::inCharges(c, id);
        // Row e in the charges: before, on every era's forms; now, by the rule of the claim's forms.
        const Outside then = suite::outside_homes::asRead(before.value(id).rowE, underCaseRate, true);
        const Outside counted = inCharges ? suite::outside_homes::asRead(suite::outside_homes::stored(c, id).value_or(Outside()), underCaseRate, true)
                                          : Outside();
        const db::Recordset now = c.open(QStringLiteral("SELECT HospitalPart(?) AS H, ActualCharges(?) AS A, PatientPart(?) AS P"), {id, id, id});
        const Money actual = now.money(QStringLiteral("A")), hospital = now.money(QStringLiteral("H")), patient = now.money(QStringLiteral("P"));
        const Money hospitalThen = hospital - counted.hospital + then.hospital, patientThen = patient - counted.patient + then.patient;
        const auto moved = [](const QStringList &figures) {
            QStringList out;
            for (const QString &f : figures)
                if (!f.isEmpty())
                    out << f;
            return out.join(QStringLiteral(", "));
        };
        QStringList told;
        if (const QString figures = moved({changed("total actual charges", actual - counted.actual + then.actual, actual),
                                           changed("PhilHealth's part of them", hospitalThen, hospital), changed("member's share", patientThen, patient)});
            !figures.isEmpty())
            told << QStringLiteral("claim form 2 and the claim file now read %1").arg(figures);
        // Part 4 and 5 prints the hospital's figures with the doctors'.
        const DoctorsOnPartFourAndFive doctors = doctorsOnPartFourAndFive(c, id);
        if (const QString figures = moved({changed("the total benefit claimed", hospitalThen + doctors.benefit, hospital + doctors.benefit),
                                           changed("the patient's share", patientThen + doctors.share, patient + doctors.share)});
            !figures.isEmpty())
            told << QStringLiteral("Part 4 and 5 now reads %1").arg(figures);
        // The claim file's purchases, of a claim in a transmittal.
        const Outside sentThen = fromVersion >= kPurchasesFromRowE ? then : Outside{before.value(id).box, Money(), before.value(id).box, Money()};
        const Outside sentNow = suite::outside_homes::purchases(c, id);
        if (transmitted && (sentThen.drugs() != sentNow.drugs() || sentThen.examinations != sentNow.examinations)) {
            if (sentNow.actual.isZero())
                told << QStringLiteral("the claim file no longer sends its purchases of %1").arg(purchasesText(sentThen));
            else if (sentThen.actual.isZero())
                told << QStringLiteral("the claim file now sends purchases of %1, which it did not send").arg(purchasesText(sentNow));
            else
                told << QStringLiteral("the claim file now sends purchases of %1 where it sent %2").arg(purchasesText(sentNow), purchasesText(sentThen));
        }
        if (told.isEmpty())
            continue;
        const Money outside = suite::outside_homes::stored(c, id).value_or(Outside()).actual;
        const QString rule = inCharges ? QStringLiteral("What was bought or done outside (%1) is a line of the hospital's charges on the claim's forms, "
                                                        "which its hospital fees hold; the claim file sends it nowhere else.")
                                       : QStringLiteral("What was bought or done outside (%1) is no charge of the hospital on the claim's forms: it "
                                                        "is printed apart and sent once, as the purchases.");
        db::schema::logUpgradeFrom(c, fromVersion,
                                   QStringLiteral("claim %1 (%2): %3. %4").arg(id, filedAs(c, id), told.join(QStringLiteral("; ")), rule.arg(outside.display())),
                                   id);
    }
}

// The upgrade's notice, once: the same upgrade run again (a start killed after it, a database set
// back to the version before) logs no line it has not logged, and adds no notice beside the one
// that tells them, shown or waiting.
void keepNotice(db::Connection &c, int fromVersion)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbMedUpgradeNotice WHERE FromVersion = ? AND ToVersion = ?"),
                 {fromVersion, db::schema::kSchemaVersion})
            .toInt()
        > 0)
        return;
    c.execute(QStringLiteral("INSERT INTO Medicare..tbMedUpgradeNotice (UpgradedOn, FromVersion, ToVersion) VALUES (?, ?, ?)"),
              {c.serverNow(), fromVersion, db::schema::kSchemaVersion});
}

// Before the steps: what was bought or done outside as the database stood; at the end: the claims
// already filed named, the notice kept.
db::schema::UpgradeWatch::End atTheUpgradesBeginning(db::Connection &c, int fromVersion)
{
    const QHash<QString, OutsideBefore> before = fromVersion < kOutsideCountedOnce ? outsideBefore(c) : QHash<QString, OutsideBefore>();
    return [fromVersion, before](db::Connection &c) {
        if (fromVersion < kOutsideCountedOnce)
            nameFiledClaims(c, fromVersion, before);
        keepNotice(c, fromVersion);
    };
}

const db::schema::UpgradeWatch kWatch(&atTheUpgradesBeginning);

} // namespace
