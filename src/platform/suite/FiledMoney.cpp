/*
 * Detects when a save would change the money of a claim that was already transmitted or paid, and
 * holds the commit until the clerk agrees. The flow starts in watch, which reads the filing and
 * the figures before the save writes and registers a check for just before the commit. That check
 * reads the figures again, lists the differences and throws a question unless a matching agreement
 * is on the connection. Agreements are plain strings, so the code that gives one and the code that
 * looks for it must build the same text.
 */
#include "platform/suite/FiledMoney.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/ChargeHomes.h"
#include "platform/ui/Prompt.h"
#include "shared/PaidClaim.h"

#include <QCryptographicHash>
#include <QMap>

namespace suite::filed_money {

using shared::Money;

namespace {

QString amount(const QVariant &v) { return Money::fromVariant(v).display(); }

// A case rate as the clerk reads it: its package, multiplier, hospital part and professional fee;
// none without a package.
QString caseRateText(const db::Recordset &rs, const char *package, const char *multiplier, const char *hospital, const char *fee)
{
    // Package "1" counts as no package, just as an empty one does, but only while both amounts are
    // zero. With an amount stored, the text names package 1, so that money without a package still
    // shows up as a figure.
    const QString id = rs.text(QLatin1String(package)).trimmed();
    const Money h = rs.money(QLatin1String(hospital)), f = rs.money(QLatin1String(fee));
    if ((id.isEmpty() || id == QLatin1String("1")) && h.isZero() && f.isZero())
        return QStringLiteral("none");
    // A multiplier below 1 reads as 1: package 31 stored with multiplier 0 gives "package 31 x 1".
    // A stored 0 turned into 1 is therefore not a change.
    const int times = std::max(1, rs.value(QLatin1String(multiplier)).toInt());
    return QStringLiteral("package %1 x %2: hospital part %3, professional fee %4").arg(id.isEmpty() ? QStringLiteral("1") : id).arg(times).arg(h.display(), f.display());
}

// Each doctor's PhilHealth fee in one home, by the doctors' file's code (however the line spells
// his), with his name.
QMap<QString, std::pair<Money, QString>> doctorFees(db::Connection &c, const QString &id, bool claimForm)
{
    // Both statements return the same three columns, so the loop below serves either home. A code
    // the doctors' file does not have falls back to its own trimmed spelling, which keeps the fee
    // in the comparison, and lines without a code are left out. Grouping by the resolved code adds
    // up the lines of one doctor that spell him differently.
    const QString sql = claimForm
        ? QStringLiteral("SELECT COALESCE(DoctorFileCode(m.DocCode), TRIM(m.DocCode)) AS DoctorKey, SUM(COALESCE(m.MedicarePF, 0)) AS Fee, "
                         "MAX(COALESCE(d.LastName, TRIM(m.DoctorName), '')) AS Name FROM Medicare..tbMedDoctors m LEFT JOIN Build_File..tbCoDoctor d "
                         "ON d.DoctorID = DoctorFileCode(m.DocCode) WHERE m.IDNum = ? AND COALESCE(TRIM(m.DocCode), '') <> '' "
                         "GROUP BY COALESCE(DoctorFileCode(m.DocCode), TRIM(m.DocCode))")
        : QStringLiteral("SELECT COALESCE(DoctorFileCode(m.DoctorID), TRIM(m.DoctorID)) AS DoctorKey, SUM(COALESCE(m.MedicarePF, 0)) AS Fee, "
                         "MAX(COALESCE(d.LastName, '')) AS Name FROM Medicare..tbMedActualDoctor m LEFT JOIN Build_File..tbCoDoctor d "
                         "ON d.DoctorID = DoctorFileCode(m.DoctorID) WHERE m.IDNum = ? AND COALESCE(TRIM(m.DoctorID), '') <> '' "
                         "GROUP BY COALESCE(DoctorFileCode(m.DoctorID), TRIM(m.DoctorID))");
    // Keys are upper-cased so that a doctor found in both homes meets under one key in moneyOf.
    QMap<QString, std::pair<Money, QString>> out;
    const db::Recordset rs = c.open(sql, {id});
    for (const QVariantList &r : rs.rows())
        out.insert(db::valueText(r[0]).trimmed().toUpper(), {Money::fromVariant(r[1]), db::valueText(r[2]).trimmed()});
    return out;
}

QString digest(const QVector<Figure> &figures)
{
    // Only keys and values are hashed, in the order given, so rewording a label keeps an agreement
    // valid while another order of the same figures would not. The key, "=" and line end keep
    // neighbouring figures apart.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Figure &f : figures)
        h.addData((f.key + QLatin1Char('=') + f.value + QLatin1Char('\n')).toUtf8());
    return QString::fromLatin1(h.result().toHex());
}

// This text is the agreement itself: agreeBeforehand stores it and watch looks it up, both with
// the trimmed claim number.
QString anyChange(const QString &id) { return QStringLiteral("filed money of %1: any change").arg(id); }
const QString kEveryClaim = QStringLiteral("filed money of every claim: any change");

bool askClerk(const QString &question)
{
    // Anything but Yes counts as a refusal.
    return ui::Prompt::message(question, QStringLiteral("REMINDER"), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo, ui::Prompt::Answer::No)
        == ui::Prompt::Answer::Yes;
}

} // namespace

QVector<Figure> moneyOf(db::Connection &c, const QString &idNum)
{
    // The figures are built as display text, since that text is both compared and shown to the
    // clerk. A value that would display the same is therefore no change.
    const QString id = idNum.trimmed();
    QVector<Figure> out;
    const db::Recordset rs = c.open(QStringLiteral("SELECT PackageID, PackageIDSecondary, FirstMultiplier, SecondMultiplier, FirstCaseRate, SecondCaseRate, "
                                                   "FirstPF, SecondPF, PackageAmount, PackagePF, FirstICDRVSAmount, SecondICDRVSAmount "
                                                   "FROM Medicare..tbMedActual WHERE IDNum = ?"),
                                    {id});
    // (a claim without a computation row has no case rate: the same figures as one that holds none)
    if (rs.isEmpty()) {
        // The keys must match those of the other branch. If a save creates the computation row,
        // each figure is then compared with its counterpart, and a new row without case rates or
        // amounts changes nothing.
        out << Figure{QStringLiteral("firstCaseRate"), QStringLiteral("the first case rate"), QStringLiteral("none")};
        out << Figure{QStringLiteral("secondCaseRate"), QStringLiteral("the second case rate"), QStringLiteral("none")};
        out << Figure{QStringLiteral("caseRateTotals"), QStringLiteral("the case rates' totals (hospital part, professional fee)"),
                      QStringLiteral("%1, %1").arg(Money().display())};
        out << Figure{QStringLiteral("caseRateAmounts"), QStringLiteral("the case rates' hospital amounts (first, second)"),
                      QStringLiteral("%1, %1").arg(Money().display())};
    } else {
        out << Figure{QStringLiteral("firstCaseRate"), QStringLiteral("the first case rate"),
                      caseRateText(rs, "PackageID", "FirstMultiplier", "FirstCaseRate", "FirstPF")};
        out << Figure{QStringLiteral("secondCaseRate"), QStringLiteral("the second case rate"),
                      caseRateText(rs, "PackageIDSecondary", "SecondMultiplier", "SecondCaseRate", "SecondPF")};
        out << Figure{QStringLiteral("caseRateTotals"), QStringLiteral("the case rates' totals (hospital part, professional fee)"),
                      QStringLiteral("%1, %2").arg(amount(rs.value(QStringLiteral("PackageAmount"))), amount(rs.value(QStringLiteral("PackagePF"))))};
        out << Figure{QStringLiteral("caseRateAmounts"), QStringLiteral("the case rates' hospital amounts (first, second)"),
                      QStringLiteral("%1, %2").arg(amount(rs.value(QStringLiteral("FirstICDRVSAmount"))), amount(rs.value(QStringLiteral("SecondICDRVSAmount"))))};
    }
    // (a claim with neither home of its charges claims 0.00 of each)
    {
        const charge_homes::ClaimFormCharges charges = charge_homes::readClaimForm(c, id).value_or(charge_homes::ClaimFormCharges{});
        const std::array<QString, 4> &names = charge_homes::categoryNames();
        // The four named categories become keys philHealth0 to philHealth3; the fifth amount has
        // no category name here and gets its own label below.
        for (int k = 0; k < 4; ++k)
            out << Figure{QStringLiteral("philHealth%1").arg(k), QStringLiteral("PhilHealth's part of %1").arg(names[size_t(k)]),
                          charges.hospital[size_t(k)].display()};
        out << Figure{QStringLiteral("philHealth4"), QStringLiteral("PhilHealth's part of what was bought or done outside"), charges.hospital[4].display()};
        out << Figure{QStringLiteral("hospitalPart"), QStringLiteral("the hospital part (PhilHealth's part of the charges)"),
                      charges.totalHospital().display()};
    }
    // Each doctor once: his claim form 2 fee, and the computation's where it holds another.
    const QMap<QString, std::pair<Money, QString>> form = doctorFees(c, id, true), computed = doctorFees(c, id, false);
    // The doctors are the union of both homes, sorted, so the order of the lines in the tables
    // cannot alter the figures or their digest.
    QStringList doctors = form.keys();
    for (const QString &d : computed.keys())
        if (!doctors.contains(d))
            doctors << d;
    doctors.sort();
    for (const QString &d : doctors) {
        const auto f = form.constFind(d), k = computed.constFind(d);
        // The name on the claim form side wins when it has one; otherwise the computation's name
        // is used, which may be empty.
        const QString name = f != form.cend() && !f->second.isEmpty() ? f->second : k != computed.cend() ? k->second : QString();
        QString value;
        // Every code came from one of the two maps, so when the form has no entry the computation
        // must have one and k can be read. Equal fees show once. A form fee of 1,000.00 against a
        // computed 1,200.00 reads "1,000.00 (the computation: 1,200.00)", so a change in either
        // home changes the value.
        if (f == form.cend())
            value = QStringLiteral("%1 (the computation's)").arg(k->first.display());
        else if (k == computed.cend() || k->first == f->first)
            value = f->first.display();
        else
            value = QStringLiteral("%1 (the computation: %2)").arg(f->first.display(), k->first.display());
        const QString who = name.isEmpty() ? QStringLiteral("Dr. %1").arg(d) : QStringLiteral("Dr. %1 (%2)").arg(name, d);
        out << Figure{QStringLiteral("doctor:") + d, QStringLiteral("%1's PhilHealth fee").arg(who), value};
    }
    return out;
}

QVector<Change> changes(const QVector<Figure> &before, const QVector<Figure> &after)
{
    QVector<Change> out;
    // Matches by key, never by label or position, and returns a pointer into the list, valid only
    // while that list is left alone.
    auto find = [](const QVector<Figure> &side, const QString &key) -> const Figure * {
        for (const Figure &f : side)
            if (f.key == key)
                return &f;
        return nullptr;
    };
    // Figures of the earlier reading come first, in their own order, covering changed and vanished
    // ones; the second loop adds those only the later reading has, such as a doctor added by the
    // save.
    for (const Figure &b : before) {
        const Figure *a = find(after, b.key);
        if (!a)
            out << Change{b.label, b.value, QStringLiteral("none")};
        else if (a->value != b.value)
            out << Change{b.label, b.value, a->value};
    }
    for (const Figure &a : after)
        if (!find(before, a.key))
            out << Change{a.label, QStringLiteral("none"), a.value};
    return out;
}

Filing filingOf(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    Filing f;
    f.transmitted = shared::inTransmittal(c, id);
    // The transmittal number is preferred and the refiled number stands in when it is blank. Both
    // may be blank, and the claim still counts as transmitted.
    if (f.transmitted)
        f.transmittal = db::valueText(c.scalar(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(COALESCE(TransmittalNum, '')), ''), TRIM(COALESCE(RefiledNum, ''))) "
                                                              "FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                               {id}))
                            .trimmed();
    const shared::ClaimPayment payment = shared::claimPayment(c, id);
    f.paid = payment.paid;
    if (f.paid) {
        // The hospital's and the doctors' payments lie in different tables and are summed apart,
        // so the question can tell them apart. The paid flag comes from claimPayment, not from
        // these sums: if both are zero, the text holds just the receipt, or nothing.
        const Money hospital = Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM Medicare..tbMedPayment WHERE IDNum = ?"), {id}));
        const Money doctors = Money::fromVariant(c.scalar(QStringLiteral("SELECT COALESCE(SUM(Payment), 0) FROM Medicare..tbMedDoctors WHERE IDNum = ?"), {id}));
        QStringList parts;
        if (!hospital.isZero())
            parts << QStringLiteral("%1 of the hospital part").arg(hospital.display());
        if (!doctors.isZero())
            parts << QStringLiteral("%1 of the doctors' fees").arg(doctors.display());
        f.payments = parts.join(QStringLiteral(" and "));
        if (!payment.receipt.isEmpty())
            f.payments += (f.payments.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("under receipt %1").arg(payment.receipt);
    }
    return f;
}

QString question(const QString &idNum, const Filing &filing, const QVector<Change> &list)
{
    // Expects a filed claim: with neither flag set, the first sentence would have nothing to say
    // after the claim number.
    QStringList where;
    if (filing.transmitted)
        where << (filing.transmittal.isEmpty() ? QStringLiteral("is in a transmittal") : QStringLiteral("is in transmittal batch no: %1").arg(filing.transmittal));
    if (filing.paid)
        where << (filing.payments.isEmpty() ? QStringLiteral("was paid by PhilHealth") : QStringLiteral("was paid by PhilHealth: %1").arg(filing.payments));
    QStringList lines;
    for (const Change &ch : list)
        lines << QStringLiteral("- %1: %2 -> %3").arg(ch.label, ch.before, ch.after);
    // The three texts are filled in by a single arg call, so a percent sign inside a label or
    // value is not taken for a placeholder.
    return QStringLiteral("Claim %1 %2. This save changes the money it was filed with:\n%3\n\nSave the changes all the same? (No saves nothing.)")
        .arg(idNum.trimmed(), where.join(QStringLiteral(" and ")), lines.join(QLatin1Char('\n')));
}

void watch(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // Without a transaction there is no commit to hold back, so nothing is noted.
    if (id.isEmpty() || !c.inTransaction())
        return;
    const Filing filing = filingOf(c, id);
    if (!filing.filed())
        return;
    // Must be read before the save writes its first figure; read later, it would already hold the
    // new money and the comparison would miss the change.
    const QVector<Figure> before = moneyOf(c, id);
    // The check runs after watch has returned, so the claim number, filing and earlier figures are
    // captured by value. The connection is captured by reference and must outlive the transaction.
    c.beforeCommit([&c, id, filing, before] {
        const QVector<Figure> after = moneyOf(c, id);
        const QVector<Change> list = changes(before, after);
        // An unchanged claim passes without a question, as does one covered by either blanket
        // agreement.
        if (list.isEmpty() || c.agreedTo(anyChange(id)) || c.agreedTo(kEveryClaim))
            return;
        // The clerk's word is for the money the save stores: every note of the claim taken in this
        // save (a save may lock the claim more than once) lets that through.
        const QString agreement = QStringLiteral("filed money of %1: %2").arg(id, digest(after));
        // The digest ties a Yes to these exact figures. If the repeated save arrives at other
        // amounts, the text differs and the clerk is asked again.
        if (c.agreedTo(agreement))
            return;
        throw db::AskFirst(question(id, filing, list), agreement, &askClerk);
    });
}

// Trims as watch does; with a different spelling of the number the agreement would not be found.
void agreeBeforehand(db::Connection &c, const QString &idNum) { c.agree(anyChange(idNum.trimmed())); }

void agreeForEveryClaim(db::Connection &c) { c.agree(kEveryClaim); }

} // namespace suite::filed_money
