/*
 * Reads, checks and stores what a claim bought or had done outside the hospital, held in its
 * tbMedClaim row with two follower columns in tbMedActual. stored() gives the amounts as saved;
 * read() passes them through asRead(), which moves the PhilHealth part to the patient where the
 * claim's case rate or its forms allow none. refusal() and caseRateQuestion() only build text for
 * the clerk. The writers at the end issue plain updates and open no transaction, so that is the
 * caller's to hold.
 */
#include "platform/suite/OutsideHomes.h"

#include "platform/db/ClaimForms.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace suite::outside_homes {

namespace {

// Expects a trimmed number, since a blank after the final D would hide it. A small d does not
// count.
bool directFiler(const QString &id) { return !id.isEmpty() && id.back() == QLatin1Char('D'); }

bool noPackage(const QString &packageId) { return packageId.trimmed().isEmpty() || packageId.trimmed() == QLatin1String("1"); }

QString packageText(db::Connection &c, const QString &packageId, const QString &code)
{
    const QString id = packageId.trimmed();
    const QString name = db::valueText(c.scalar(QStringLiteral("SELECT Package FROM Medicare..tbMedPackage WHERE PackageID = ?"), {id})).trimmed();
    QString out = QStringLiteral("package %1").arg(id);
    if (!name.isEmpty())
        out += QStringLiteral(" (%1)").arg(name);
    // The picked code goes in front unless the package's name already contains it: id 36 named
    // HYPERTENSION with code I10 gives "I10, package 36 (HYPERTENSION)", and without a name or a
    // code just "package 36".
    if (!code.trimmed().isEmpty() && !name.contains(code.trimmed()))
        out = code.trimmed() + QStringLiteral(", ") + out;
    return out;
}

} // namespace

QString caseRateOf(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (directFiler(id))
        return {};
    const db::Recordset rs = c.open(QStringLiteral("SELECT PackageID, FirstICDRVS FROM Medicare..tbMedActual WHERE IDNum = ?"), {id});
    if (rs.isEmpty() || noPackage(rs.text(QStringLiteral("PackageID"))))
        return {};
    return packageText(c, rs.text(QStringLiteral("PackageID")), rs.text(QStringLiteral("FirstICDRVS")));
}

std::optional<Outside> stored(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT ActualOutside, MedOutside, PatientOutside, LabOutside FROM Medicare..tbMedClaim WHERE IDNum = ?"),
                                    {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return Outside{rs.money(QStringLiteral("ActualOutside")), rs.money(QStringLiteral("MedOutside")), rs.money(QStringLiteral("PatientOutside")),
                   rs.money(QStringLiteral("LabOutside"))};
}

Outside asRead(Outside row, bool underCaseRate, bool inCharges)
{
    // An actual charge of 500.00 stored as 200.00 hospital and 300.00 patient becomes 0.00 and
    // 500.00. The actual charge and its examinations stay as they are, so drugs() gives the same
    // result before and after.
    if (underCaseRate || !inCharges) {
        row.hospital = Money();
        row.patient = row.actual;
    }
    return row;
}

Outside read(db::Connection &c, const QString &idNum)
{
    const std::optional<Outside> row = stored(c, idNum);
    if (!row)
        return {};
    const bool counted = inCharges(c, idNum);
    // The case rate is looked up only when the row counts in the charges; otherwise asRead()
    // clears the hospital part whatever the package is.
    return asRead(*row, counted && !caseRateOf(c, idNum).isEmpty(), counted);
}

bool inCharges(db::Connection &c, const QString &idNum) { return db::outsideInCharges(c, idNum.trimmed()); }

Outside purchases(db::Connection &c, const QString &idNum)
{
    // Giving nothing here keeps the amount from being sent twice, as the hospital fees already
    // hold it.
    if (inCharges(c, idNum))
        return {};
    return read(c, idNum);
}

QString refusal(const Outside &t, const QString &caseRate)
{
    // The first broken rule gives the text. The case rate is tested before the sum, so a clerk who
    // typed a hospital part under one is told to clear it, not to make the amounts add up. A row
    // of zeros passes every test.
    const QString line = QStringLiteral("Row e (bought or done outside): ");
    if (t.actual.isNegative() || t.hospital.isNegative() || t.patient.isNegative())
        return line + QStringLiteral("an amount below 0.00 (actual %1, hospital claim %2, patient claim %3). Enter the amounts again.")
                          .arg(t.actual.display(), t.hospital.display(), t.patient.display());
    if (!caseRate.isEmpty() && !t.hospital.isZero())
        return line + QStringLiteral("the hospital claim %1 is more than the claim's case rate gives: under the case rate %2 PhilHealth pays no part of what "
                                     "was bought or done outside. Leave row e's hospital claim at 0.00.")
                          .arg(t.hospital.display(), caseRate);
    if (t.actual != t.hospital + t.patient)
        return line + QStringLiteral("the actual charge %1 is not its hospital claim %2 and patient claim %3 together (%4). Enter the amounts so that they add "
                                     "up.")
                          .arg(t.actual.display(), t.hospital.display(), t.patient.display(), (t.hospital + t.patient).display());
    // This bound keeps drugs() from going below zero: with an actual charge of 500.00,
    // examinations of 120.00 leave 380.00 for drugs, and 600.00 would leave -100.00.
    if (t.examinations.isNegative() || t.examinations > t.actual)
        return line + QStringLiteral("the examinations paid outside, %1, are more than row e's actual charge %2.").arg(t.examinations.display(), t.actual.display());
    return {};
}

QString caseRateQuestion(db::Connection &c, const QString &idNum, const QString &packageId, const QString &code)
{
    const QString id = idNum.trimmed();
    if (directFiler(id) || noPackage(packageId))
        return {};
    // Takes the amounts from stored(), not read(): read() would already show the hospital part as
    // 0.00 if the saved computation holds a case rate, and there would be nothing to ask about.
    // The package comes from the caller because it is not saved yet.
    const std::optional<Outside> row = stored(c, id);
    // (the purchases made outside carry no PhilHealth part whatever the case rate)
    if (!row || row->hospital.isZero() || !inCharges(c, id))
        return {};
    // The actual charge fills %2 in both places, because the patient's part becomes all of it:
    // 200.00 of 500.00 in the question turns into 0.00 and 500.00.
    return QStringLiteral("Claim form 2's row e (bought or done outside) holds a hospital claim of %1 of %2 (patient %3). Under the case rate %4 "
                          "PhilHealth pays no part of it: this computation leaves row e's hospital claim at 0.00 and the patient's at %2.\n\n"
                          "Save this computation and claim form 2 alike?")
        .arg(row->hospital.display(), row->actual.display(), row->patient.display(), packageText(c, packageId, code));
}

void computationFollowsClaimForm(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (directFiler(id))
        return;
    const std::optional<Outside> row = stored(c, id);
    // Without a claim form 2 both parts become zero, so amounts left in the computation from
    // before are cleared.
    const Outside o = row.value_or(Outside{});
    // Changes only a row whose parts differ, with NULL counted as 0, and adds none when the claim
    // has no computation. An actual charge of 500.00 with 120.00 of examinations stores 380.00 and
    // 120.00.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedActual SET DrugsOutside = ?, LabOutside = ? WHERE IDNum = ? AND "
                             "(COALESCE(DrugsOutside, 0) <> ? OR COALESCE(LabOutside, 0) <> ?)"),
              {o.drugs().toVariant(), o.examinations.toVariant(), id, o.drugs().toVariant(), o.examinations.toVariant()});
}

void claimFormFollowsCaseRate(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // The package is read from tbMedActual, so the computation's row must be written before this
    // runs; called earlier, it would follow the package of the previous save.
    if (!caseRateOf(c, id).isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET MedOutside = 0, PatientOutside = ActualOutside WHERE IDNum = ? AND "
                                 "(COALESCE(MedOutside, 0) <> 0 OR COALESCE(PatientOutside, 0) <> COALESCE(ActualOutside, 0))"),
                  {id});
    computationFollowsClaimForm(c, id);
}

void storeExaminations(db::Connection &c, const QString &idNum, Money examinations)
{
    // Does nothing when claim form 2 has no row yet. It must also come before
    // computationFollowsClaimForm(), which reads LabOutside back from this table.
    c.execute(QStringLiteral("UPDATE Medicare..tbMedClaim SET LabOutside = ? WHERE IDNum = ? AND COALESCE(LabOutside, 0) <> ?"),
              {examinations.toVariant(), idNum.trimmed(), examinations.toVariant()});
}

} // namespace suite::outside_homes
