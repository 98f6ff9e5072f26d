// What the start that upgrades a database keeps for its administrator, inside the upgrade's
// transaction (db::schema::UpgradeEnd): the claims already filed whose printed or sent totals now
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
// whose readers counted what was bought or done outside (claim form 2's row e) in the hospital's
// charges on every era's forms, and sent it again as the claim file's purchases. It is now counted
// once, by the rule of the claim's forms (db::outsideInCharges): on the all-case-rate forms it is
// the purchases made outside, no charge of the hospital (the claim functions, claim form 2's and
// Part 4 and 5's totals and the claim file's hospital fees leave it out) and the claim file sends it
// as its purchases alone; on the older forms and a direct filer's it stays a line of the charges,
// and the claim file sends no purchases beside it.
constexpr int kOutsideCountedOnce = 19;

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

// Each claim transmitted or paid whose row e holds an amount, as the readers before the rule read
// it and as they read it now: named in the log where a printed or sent total differs.
void nameFiledClaims(db::Connection &c, int fromVersion)
{
    const db::Recordset claims = c.open(QStringLiteral("SELECT m.IDNum FROM Medicare..tbMedClaim m WHERE m.IDNum IS NOT NULL "
                                                       "AND (COALESCE(m.ActualOutside, 0) <> 0 OR COALESCE(m.MedOutside, 0) <> 0 OR COALESCE(m.PatientOutside, 0) <> 0) "
                                                       "AND (%1 OR %2) ORDER BY m.IDNum")
                                            .arg(shared::inTransmittalCondition(QStringLiteral("m.IDNum")), shared::anyPaymentCondition(QStringLiteral("m.IDNum"))));
    for (const QVariantList &r : claims.rows()) {
        const QString id = db::valueText(r.value(0)).trimmed();
        const std::optional<suite::outside_homes::Outside> stored = suite::outside_homes::stored(c, id);
        if (!stored)
            continue;
        // Row e as the readers before read it on every era's forms: a line of the charges.
        const suite::outside_homes::Outside before =
            suite::outside_homes::asRead(*stored, !suite::outside_homes::caseRateOf(c, id).isEmpty(), true);
        if (!suite::outside_homes::inCharges(c, id)) {
            const db::Recordset now = c.open(QStringLiteral("SELECT HospitalPart(?) AS H, ActualCharges(?) AS A, PatientPart(?) AS P"), {id, id, id});
            const Money actual = now.money(QStringLiteral("A")), hospital = now.money(QStringLiteral("H")), patient = now.money(QStringLiteral("P"));
            QStringList figures;
            for (const QString &f : {changed("total actual charges", actual + before.actual, actual),
                                     changed("PhilHealth's part of them", hospital + before.hospital, hospital),
                                     changed("member's share", patient + before.patient, patient)})
                if (!f.isEmpty())
                    figures << f;
            if (figures.isEmpty())
                continue;
            db::schema::logUpgradeFrom(
                c, fromVersion,
                QStringLiteral("claim %1 (%2): claim form 2, Part 4 and 5 and the claim file now read %3. What was bought or done outside (%4) is "
                               "no charge of the hospital on the claim's forms: it is printed apart and sent once, as the purchases.")
                    .arg(id, filedAs(c, id), figures.join(QStringLiteral(", ")), before.actual.display()),
                id);
        } else if (!before.actual.isZero() && shared::inTransmittal(c, id)) {
            db::schema::logUpgradeFrom(
                c, fromVersion,
                QStringLiteral("claim %1 (%2): the claim file no longer sends its purchases of %3 (drugs %4, examinations %5): on the claim's "
                               "forms they are a line of the hospital's charges, which its hospital fees hold. Its printed totals are as before.")
                    .arg(id, filedAs(c, id), before.actual.display(), before.drugs().display(), before.examinations.display()),
                id);
        }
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

void atTheUpgradesEnd(db::Connection &c, int fromVersion)
{
    if (fromVersion < kOutsideCountedOnce)
        nameFiledClaims(c, fromVersion);
    keepNotice(c, fromVersion);
}

const db::schema::UpgradeEnd kEnd(&atTheUpgradesEnd);

} // namespace
