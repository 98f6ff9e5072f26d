/*
 * Turns a direct filing's values into the texts, codes and report request its prints need, and
 * reads and writes the filing's columns in Medicare..tbMedPatient. The functions keep no state:
 * the caller passes the connection, and a claim number is trimmed before it goes into a query. One
 * waiver code serves both the cashier's data and the printed request. A new number must pass its
 * checks before the filing is stored, because saveParticulars only updates a row that already
 * exists.
 */
#include "claims/entry/direct/DirectFiling.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TypedInput.h"
#include "shared/Numbers.h"

#include <algorithm>

namespace claims::entry::direct {

namespace {
QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }
} // namespace

QString waiverCode(WaiverKind kind)
{
    switch (kind) {
    case WaiverKind::Confinement: return QStringLiteral("CO");
    case WaiverKind::Chemotherapy: return QStringLiteral("CH");
    case WaiverKind::Capd: return QStringLiteral("CA");
    // Falls to the return below the switch, which also answers "OPD" for a number cast to
    // WaiverKind that matches no option.
    case WaiverKind::OtherOpd: break;
    }
    return QStringLiteral("OPD");
}

WaiverTabShape waiverTabShape(WaiverKind kind)
{
    // Filled in member order, dates before examinations: Chemotherapy gives {true, false},
    // OtherOpd {true, true}, Confinement {false, false}.
    return {kind != WaiverKind::Confinement, kind == WaiverKind::OtherOpd};
}

QString directIdNum(const QString &claimNumber)
{
    const QString id = claimNumber.trimmed();
    return id.endsWith(QLatin1Char('D')) ? id : id + QLatin1Char('D');
}

QString transactionDatesText(const QVector<QDate> &dates)
{
    if (dates.isEmpty())
        return {};
    if (dates.size() == 1)
        return mdy(dates.front());
    // Every date but the last goes here without its year, in list order and unsorted: March 1, 4
    // and 9 of 2024 give "03/01, 03/04 & 03/09/2024".
    QStringList firsts;
    for (int i = 0; i + 1 < dates.size(); ++i)
        firsts << dates[i].toString(QStringLiteral("MM/dd"));
    return firsts.join(QStringLiteral(", ")) + QStringLiteral(" & ") + mdy(dates.back());
}

void removeTicked(QVector<TransactionDate> &list)
{
    // remove_if only moves the kept dates to the front and returns where the leftovers begin;
    // erase cuts those off, or the list would keep its old length.
    list.erase(std::remove_if(list.begin(), list.end(), [](const TransactionDate &t) { return t.ticked; }), list.end());
}

int form2PrintType(bool prePrinted, bool tbDots)
{
    return (tbDots ? 7 : 3) + (prePrinted ? 1 : 0);
}

int confinementDays(const QDate &admitted, const QDate &discharged)
{
    // Counts nights, not both end days: March 1 to March 4 gives 3. A discharge before the
    // admission gives a negative number, an invalid date 0.
    return int(admitted.daysTo(discharged));
}

bool ClaimExists(db::Connection &c, const QString &idNum)
{
    return !c.open(QStringLiteral("SELECT IDNum FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()}).isEmpty();
}

NewNumber numberForNewFiling(db::Connection &c, const QString &boxText)
{
    const QString number = boxText.trimmed();
    if (number.isEmpty() || number.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0)
        return {number, QStringLiteral("Please enter the direct filer's number in Admission No. before saving.")};
    if (!number.endsWith(QLatin1Char('D')))
        return {number, QStringLiteral("A direct filer's number ends in \"D\". Please check Admission No. (%1).").arg(number)};
    // The one check that needs the database comes last, so it runs only for a number already in
    // the right form.
    if (ClaimExists(c, number))
        return {number, QStringLiteral("Claim %1 is already stored. Please enter another number in Admission No.").arg(number)};
    return {number, {}};
}

std::optional<WaiverData> LoadWaiverSessions(db::Connection &c, const QString &idNum, WaiverKind kind)
{
    const db::Recordset rs = c.call(QStringLiteral("Medicare..MedicRep_Waiver"), {idNum.trimmed(), waiverCode(kind)});
    if (rs.isEmpty())
        return std::nullopt;
    WaiverData w;
    // A NULL amount leaves the text empty, which keeps "none recorded" apart from a recorded zero.
    if (!rs.isNull(QStringLiteral("Amount")))
        w.amount = rs.money(QStringLiteral("Amount")).text();
    w.examinations = rs.text(QStringLiteral("ExamName"));
    w.orNumber = rs.text(QStringLiteral("RefNum"));
    if (!rs.isNull(QStringLiteral("Confinement"))) {
        const QDate d = rs.toDate(QStringLiteral("Confinement"));
        if (!shared::isEmptyDate(d))
            w.confinement = d;
    }
    return w;
}

reports::ReportRequest waiverRequest(const WaiverEntries &e, bool confinementOnly)
{
    // The amount is read before anything is filled in, so a refusal leaves by the exception and no
    // half-made request gets out.
    const ui::Typed<shared::Money> amount = ui::readAmount(e.amountText, QStringLiteral("Amount"), ui::BlankIs::Refused, false);
    if (!amount)
        throw ui::InputRefused(amount.refusal, QStringLiteral("txtAmount"));

    reports::ReportRequest r;
    r.WhatReport = 14;
    // The printed kind can differ from the chosen one. Chemotherapy with confinementOnly sends
    // report type 1 and code "CO", while TransDate below tests e.kind and still lists the
    // chemotherapy dates.
    const WaiverKind printed = confinementOnly ? WaiverKind::Confinement : e.kind;
    r.ReportType = int(printed) + 1;
    r.WaiverType = waiverCode(printed);
    if (printed == WaiverKind::OtherOpd)
        r.ExamNameVarious = e.examinations;
    r.Session = QString::number(e.dates.size());
    r.IdNum = e.idNum;
    r.isSingleOR = e.singleOR;
    r.AmountVariousOR = *amount;
    r.RefNum = e.orNumber.trimmed();
    const QString confinement = mdy(e.admitted) + QStringLiteral(" - ") + mdy(e.discharged);
    r.TransDate = e.kind == WaiverKind::Confinement ? confinement : transactionDatesText(e.dates);
    return r;
}

QString loadReason(db::Connection &c, const QString &idNum)
{
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(directFreason, '') AS directFreason FROM Medicare..tbMedPatient WHERE IDNum = ?"),
                                    {idNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("directFreason"));
}

std::optional<bool> LoadSaveTBDotsFlag(db::Connection &c, const QString &idNum, const QString &mode, bool flag)
{
    const QString id = idNum.trimmed();
    if (mode != QLatin1String("A")) {
        // An update that touched no row means there is no claim row, so the flag was not stored
        // and the caller gets none.
        if (c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET isTBDotsPatient = ? WHERE IDNum = ?"), {flag ? 1 : 0, id}) == 0)
            return std::nullopt;
        return flag;
    }
    const db::Recordset rs = c.open(QStringLiteral("SELECT COALESCE(isTBDotsPatient, 0) AS isTBDotsPatient FROM Medicare..tbMedPatient WHERE IDNum = ?"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.toBool(QStringLiteral("isTBDotsPatient"));
}

void saveParticulars(db::Connection &c, const QString &idNum, const Particulars &p)
{
    const QString id = idNum.trimmed();
    // An empty reason is stored as an empty text, not as NULL.
    const QString reason = p.reason.trimmed();
    c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET directFreason = ?, DirectIdnum = ?, PatientName = ? WHERE IDNum = ?"),
              {reason.isNull() ? QStringLiteral("") : reason, directIdNum(id), p.patientName, id});
    LoadSaveTBDotsFlag(c, id, QStringLiteral("B"), p.tbDots);
    // Unset days skip the update, so the stored PatientDays stays as it was.
    if (p.patientDays)
        c.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET PatientDays = ? WHERE IDNum = ?"), {*p.patientDays, id});
}

} // namespace claims::entry::direct
