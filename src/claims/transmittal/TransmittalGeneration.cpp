// Generating a transmittal and the tentative letter.
#include "claims/transmittal/TransmittalReport.h"

#include "claims/transmittal/ListedNumber.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/RowsChanged.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/PaidClaim.h"

#include <QSet>

namespace claims::transmittal {

using ui::Prompt;

namespace {

// Rolls a transaction back on purpose once the tentative letter is laid out.
struct LaidOut {};

// Rolls a generation back: it needs a transmittal number and none could be drawn.
struct NoNumber {
    QString why;
};

} // namespace

bool TransmittalReport::isRecordedFiling(const QString &idNum)
{
    const QString tag = opt.refiled ? QStringLiteral("TagRefiled") : QStringLiteral("TagTransmittal");
    return c_.scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM Medicare..tbMedPatient WHERE IDNum = ?").arg(tag), {idNum.trimmed()}).toInt() == 1;
}

bool TransmittalReport::ThereAreEntries() const
{
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.text(r, 1).isEmpty())
            return true;
    return false;
}

void TransmittalReport::InsertTransmittal(const QString &id, const QString &user, const QString &date, bool refiled, int batch)
{
    c_.call(QStringLiteral("Medic_InsertTransmittal"), {id, user, date, refiled, batch});
}

void TransmittalReport::InsertTransmittal_PBEF(const QString &id, const QString &user, const QString &date, bool refiled, int batch, int pbef)
{
    c_.call(QStringLiteral("Medic_InsertTransmittal2015"), {id, user, date, refiled, batch, pbef});
}

int letterCount(const TransmittalGrid &grid, int patientClassOption, const QSet<QString> *recorded)
{
    int n = 0;
    for (int r = 1; r < grid.rows(); ++r) {
        const QString id = grid.text(r, 1);
        if (id.isEmpty() || (recorded && !recorded->contains(id.trimmed())))
            continue;
        switch (patientClassOption) {
        case 1: n += isNumericId(id) ? 1 : 0; break;
        case 2: n += isNumericId(id) ? 0 : 1; break;
        case 3: break;
        default: ++n; break;
        }
    }
    return n;
}

int TransmittalReport::letterCount(const QSet<QString> *recorded) const { return transmittal::letterCount(grid, opt.patientClassOption, recorded); }

reports::ReportRequest TransmittalReport::letterRequest(int count, const QString &number, bool tentative)
{
    reports::ReportRequest r;
    const bool caseTypes = rules().caseTypeCombo;
    r.ReportOption = opt.patientClassOption < 0 ? 0 : opt.patientClassOption;
    r.WhatReport = !tentative && opt.pbefPeriod(s_) ? 4 : 3;
    r.StartCount = QString::number(count);
    if (!caseTypes) {
        r.Address1 = types_.TransmittalAddress1();
        r.Address2 = types_.TransmittalAddress2();
        r.MedicType = types_.TypeName().trimmed();
    } else {
        r.CaseTypeName = opt.typeText.trimmed();
        r.isHemo = opt.hemo;
        r.isVoluntary = opt.voluntary;
    }
    if (rules().programmeLetterType) {
        if (opt.programmeOption == 0)
            r.MedicType = QStringLiteral("HEMODIALYSIS");
        else if (opt.programmeOption == 2)
            r.MedicType = QStringLiteral("CHEMOTHERAPY");
    }
    const QString first = grid.text(1, 1);
    r.CaptionName = opt.outright ? QStringLiteral("Outright Deduction") : (isNumericId(first) ? QString() : QStringLiteral("OUTPATIENT"));
    if (!caseTypes)
        r.Title = QStringLiteral("Transmittal Letter (") + types_.TypeName().trimmed() + QStringLiteral(" Members)");
    r.UserName = employeeName;
    r.UserID = employeeCode;
    r.Signatory = claims_.Signatory.Name().toUpper();
    r.OffCap = claims_.Signatory.Capacity();
    r.DateSigned = opt.dateText();
    r.Direct = opt.direct;
    if (!tentative) {
        r.Refiled = opt.refiled;
        r.TransmittalNum = number.trimmed();
        r.PatientType = QString::number(opt.patientClass());
        r.TrackingNumber = QStringLiteral("False");
    }
    return r;
}

// The batch's claims against the chosen patient class: an out-patient claim in an in-patient
// batch (or the reverse) is refused with a message.
bool TransmittalReport::entriesMatchClass()
{
    bool mismatch = false;
    if (opt.patientClassOption == 1) {
        CheckIDNum(QStringLiteral("1"));
        mismatch = blnHasOutPatient;
    } else if (opt.patientClassOption == 2) {
        CheckIDNum(QStringLiteral("2"));
        mismatch = blnHasInPatient;
    }
    if (mismatch)
        Prompt::message(QStringLiteral("Data entered does not match"), QString());
    return !mismatch;
}

void TransmittalReport::generate()
{
    const QString caseRate = opt.caseRateType();
    const QString subtype = rules().caseTypeCombo ? QString() : opt.subtypeLetter();
    Q_UNUSED(subtype);
    if (!entriesMatchClass())
        return;
    // Questions first: nothing is drawn or written for an empty batch.
    if (!ThereAreEntries()) {
        Prompt::message(QStringLiteral("There are no entries."), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        windows_.focusAdmNum();
        caseTypeView(TransmittalReportOption());
        return;
    }
    const bool newBatch = strBatchMode == QLatin1String("NEW");
    const bool continuing = strBatchMode.isEmpty();
    const bool loadedRows = CheckRow();

    bool askedForNumber = false;
    if (continuing && !loadedRows)
        askedForNumber = Prompt::message(QStringLiteral("Do you want to create Transmittal Number?"), QString(), Prompt::Icon::None, Prompt::Buttons::YesNo,
                                         Prompt::Answer::Yes)
                         == Prompt::Answer::Yes;
    const bool several = CheckTransmittalNum() > 1;
    const bool handOver = several && !rules().printsSeveralNumbers;
    const bool pbef = opt.pbefPeriod(s_);
    const QString date = opt.dateText();
    const int batch = opt.patientClass();
    const QString letter = opt.generationLetter();
    const int pbefNumber = opt.pbefNumber();

    QString letterNumber;
    QSet<QString> recorded;   // the claims recorded for the letter
    QStringList notRecorded; // the claims left out, with why
    struct KeptPaid {
        QString id, number;
        shared::ClaimPayment payment;
    };
    QVector<KeptPaid> keptPaid; // the paid claims that carry a number, left as they are
    bool noClaim = false;     // every claim was left out
    // The draw, the per-claim procedures and the stamps: all or nothing.
    try {
        c_.transaction([&] {
            // One generation at a time on every workstation: what a claim carries is read and written
            // with no other generation in between.
            lockGenerations(c_);
            // A continuing batch whose number was given to other claims, or taken from some, at
            // another workstation since the list was read would count a claim in two letters of
            // one number, or leave one out: it is refused and the list read again.
            if (continuing && loadedRows)
                loadedBatch_.lockUnchanged(c_);
            const QString numberColumn = opt.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
            QStringList ids; // the claims this generation records, in the grid's order
            for (int r = 1; r < grid.rows(); ++r) {
                const QString id = grid.text(r, 1).trimmed();
                if (id.isEmpty())
                    continue;
                // The clerk's staged claims and the claims already recorded in this filing (the
                // batch the transmitted list brought back, numbered or not); a claim that is neither
                // is someone else's.
                if (!checkUserPatient(id) && checkIfTransmitted(id).isEmpty() && !isRecordedFiling(id)) {
                    notRecorded << (isAdded(id) ? QStringLiteral("Claim %1 was not transmitted: another clerk staged it, so it is not in your batch.").arg(id)
                                                : QStringLiteral("Claim %1 was not transmitted: it is no longer staged; add it to the batch again.").arg(id));
                    continue;
                }
                // A claim numbered at another workstation since this screen showed it stays in that
                // number's letter: it is neither numbered again nor counted here.
                const ListedNumber n = readListedNumber(c_, id, opt.refiled, loadedNumbers_.value(id));
                if (n.renumbered()) {
                    notRecorded << QStringLiteral("Claim %1 was not transmitted again: %2.").arg(id, n.why());
                    continue;
                }
                // A claim PhilHealth paid while in a transmittal is written nothing: it stays in the one
                // it was filed and paid under, and counts in this letter when it carries the letter's
                // number. A paid claim in none is recorded as any.
                if (const shared::ClaimPayment paid = shared::keptInTransmittal(c_, id); paid.paid) {
                    if (n.stored.isEmpty())
                        notRecorded << shared::paidClaimKept(id, paid);
                    else
                        keptPaid.append({id, n.stored, paid});
                    continue;
                }
                ids << id;
            }
            // Every claim left out: no number is drawn for none.
            noClaim = ids.isEmpty();
            if (noClaim)
                return;
            // A continuing batch's own number: the first number its claims already carry.
            QString batchNumber;
            if (continuing && loadedRows) {
                for (int i = 0; i < ids.size() && batchNumber.isEmpty(); ++i)
                    batchNumber = checkIfTransmitted(ids[i]).trimmed();
                for (int i = 0; i < keptPaid.size() && batchNumber.isEmpty() && !opt.refiled; ++i)
                    batchNumber = keptPaid[i].number;
            }

            QString drawn;
            if (newBatch || askedForNumber) {
                drawn = TransNumber().trimmed();
                // A claim is never recorded as transmitted without the number its letter and its
                // electronic claim file are asked for by.
                if (drawn.isEmpty())
                    throw NoNumber{whyNoNumber()};
            }
            if (!rules().caseTypeCombo)
                types_.OpenType(opt.typeNumber());
            claims_.PrepareTransmittal(employeeCode, date);
            if (s_.IsAllowIndexNumber && strIndexNumber.isEmpty()) {
                LoadClaimIndexNumber(grid.text(1, 1).trimmed());
                if (strIndexNumber.isEmpty())
                    strIndexNumber = NewIndexNumber();
            }
            QString n;
            for (const QString &id : std::as_const(ids)) {
                if (pbef)
                    c_.call(QStringLiteral("Medic_UpdateTransmittal2015"), {id, employeeCode, date, opt.refiled, batch, QString::number(pbefNumber), letter});
                else
                    c_.call(QStringLiteral("Medic_UpdateTransmittal"), {id, employeeCode, date, opt.refiled, batch, letter});
                if (continuing && several && !rules().printsSeveralNumbers)
                    continue;
                QString write;
                if (newBatch) {
                    n = drawn;
                    write = n;
                } else if (loadedRows) {
                    const QString own = GetTransmittalNum(id);
                    if (!own.isEmpty()) {
                        n = own;
                    } else {
                        n = batchNumber;
                        write = n;
                    }
                } else if (askedForNumber) {
                    n = drawn;
                    write = n;
                }
                if (!write.trimmed().isEmpty())
                    c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(numberColumn), {write.trimmed(), id});
                if (s_.IsAllowIndexNumber)
                    c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET IndexNumber = ? WHERE IDNum = ?"), {strIndexNumber.trimmed(), id});
                c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET CaseRateType = ? WHERE IDNum = ?"), {caseRate, id});
                letterNumber = n;
                recorded.insert(id);
                if (pbef)
                    InsertTransmittal_PBEF(id, employeeCode, date, opt.refiled, batch, pbefNumber);
                else
                    InsertTransmittal(id, employeeCode, date, opt.refiled, batch);
            }
        });
    } catch (const NoNumber &e) {
        Prompt::message(QStringLiteral("No transmittal number could be drawn: %1. Nothing was transmitted; the claims stay in the batch.").arg(e.why),
                        QStringLiteral("MESSAGE"), Prompt::Icon::Warning);
        return;
    } catch (const db::RowsChangedError &e) {
        ui::showRowsChanged(e);
        // The batch as its number holds it now, with the claims this clerk added to it still
        // staged under it: they are not lost to the refusal.
        QStringList added;
        for (int r = 1; r < grid.rows(); ++r)
            if (const QString id = grid.text(r, 1).trimmed(); !id.isEmpty() && !loadedNumbers_.contains(id))
                added << id;
        caseTypeView(TransmittalReportOption());
        if (blnBatchLoaded)
            for (const QString &id : std::as_const(added))
                if (checkUserPatient(id))
                    writeJoinedClaim(id);
        return;
    }
    for (const KeptPaid &k : std::as_const(keptPaid)) {
        if (!noClaim && k.number == letterNumber.trimmed())
            recorded.insert(k.id);
        else
            notRecorded << shared::paidClaimKept(k.id, k.payment);
    }
    if (!notRecorded.isEmpty())
        Prompt::message(notRecorded.join(QLatin1Char('\n')), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
    if (noClaim) {
        caseTypeView(TransmittalReportOption());
        return;
    }

    if (handOver) {
        BatchRequest b;
        if (rules().caseTypeCombo) {
            b.CaseType = opt.typeIndex;
            b.isHemo = opt.hemo;
            b.isVoluntary = opt.voluntary;
            b.CaseTypeName = opt.typeText;
        } else {
            b.MedicType = opt.typeIndex;
            b.TransMemType = opt.subtypeLetter();
        }
        b.TransDate = opt.transDate;
        b.PatientType = batch;
        b.BatchType = opt.programmeLetter();
        b.DirectFile = opt.direct;
        b.OutRightDeduction = opt.outright;
        b.Refiled = opt.refiled ? 1 : 0;
        b.TrackingNumber = false;
        if (pbef)
            b.isPBEF = pbefNumber;
        blnGenerated = true;
        windows_.showBatchWindow(b);
    } else {
        const int count = letterCount(&recorded);
        if (rules().typedLetterNumber)
            letterNumber = windows_.askTransmittalNumber();
        const reports::ReportRequest request = letterRequest(count, letterNumber, false);
        if (windows_.layOutLetter(request))
            windows_.showLetter();
        claims_.PrepareTransmittal(employeeCode, date);
        if (rules().qualityObjective) {
            const QString userName = shared::GetUserName(c_, employeeCode);
            for (int r = 1; r < grid.rows(); ++r)
                if (!grid.text(r, 1).isEmpty())
                    c_.call(QStringLiteral("sp_Medic_UpdateQOTransmittal"), {grid.text(r, 1), userName, opt.transDate.toString(Qt::ISODate)});
        }
    }
    caseTypeView(TransmittalReportOption());
}

void TransmittalReport::tentative()
{
    if (!entriesMatchClass())
        return;
    if (!ThereAreEntries()) {
        Prompt::message(QStringLiteral("There are not entries."), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        windows_.focusAdmNum();
        return;
    }
    const QString date = opt.dateText();
    const int batch = opt.patientClass();
    const QString letter = opt.generationLetter();
    if (!rules().caseTypeCombo)
        types_.OpenType(opt.typeNumber());
    // The claims are recorded only for the letter to read them: the letter is laid out inside
    // the transaction, which is then rolled back, so every claim ends as it was.
    bool laidOut = false;
    try {
        c_.transaction([&] {
            claims_.PrepareTransmittal(employeeCode, date);
            for (int r = 1; r < grid.rows(); ++r) {
                const QString id = grid.text(r, 1).trimmed();
                if (id.isEmpty())
                    continue;
                c_.call(QStringLiteral("Medic_UpdateTransmittal"), {id, employeeCode, date, opt.refiled, batch, letter});
                InsertTransmittal(id, employeeCode, date, opt.refiled, batch);
            }
            laidOut = windows_.layOutLetter(letterRequest(letterCount(), QString(), true));
            throw LaidOut{};
        });
    } catch (const LaidOut &) {
    }
    if (laidOut)
        windows_.showLetter();
}

} // namespace claims::transmittal
