/*
 * Works through one date's transmittal numbers: lists them, shows a number's claims, moves
 * unnumbered claims into a number and produces the letter. Two pairs of grids carry the state:
 * grdBatch picks the number whose claims fill grdTransmittalList, while grdBatch2 picks the target
 * for claims ticked in grdTransmittalList2. Loading fills a grid and the matching Init call then
 * sets its marks and hidden columns, so they run in that order. update and generate write under
 * the generation lock and read each claim's number again first. Site rules choose between case
 * types and membership types throughout.
 */
#include "claims/transmittal/TransmittalByBatch.h"

#include "claims/transmittal/ListedNumber.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/MembershipTypeLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/PaidClaim.h"

namespace claims::transmittal {

using ui::Prompt;

// The site's rules are looked up once from the client name and kept by pointer for the life of the
// object.
TransmittalByBatch::TransmittalByBatch(db::Connection &connection, const shared::HospitalSettings &settings, suite::ClaimLibrary &claims,
                                       suite::MembershipTypeLibrary &types, TransmittalWindows &windows, const BatchRequest &request)
    : props(request), c_(connection), s_(settings), claims_(claims), types_(types), windows_(windows), rules_(&transmittalSiteRules(settings.ClientName))
{
}

// The selections count from 0 and the codes from 1, so the first type is sent as 1.
int TransmittalByBatch::typeCode() const { return (rules_->caseTypeCombo ? props.CaseType : props.MedicType) + 1; }

// Options 0 to 3 become 1 to 4; no option, held as -1, counts as 1.
int TransmittalByBatch::batchCode() const { return patientClassOption >= 0 && patientClassOption <= 3 ? patientClassOption + 1 : 1; }

void TransmittalByBatch::load()
{
    pickerDate = props.TransDate;
    typeNames.clear();
    if (rules_->caseTypeCombo) {
        const db::Recordset rs = c_.open(QStringLiteral("SELECT Code, Name FROM Medicare..tbCaseType ORDER BY Code"));
        for (const QVariantList &r : rs.rows())
            typeNames << r.at(1).toString();
        typeIndex = props.CaseType;
    } else {
        const suite::MembershipTypeList &list = types_.Types();
        for (int i = 1; i <= list.Count(); ++i)
            typeNames << list.Item(i).TypeName;
        typeIndex = props.MedicType;
    }
    typeText = typeNames.value(typeIndex);
    const QString b = props.BatchType;
    // H, R, C and T select options 0, 1, 2 and 4; any other batch type selects 3.
    programmeOption = b == QLatin1String("H") ? 0 : b == QLatin1String("C") ? 2 : b == QLatin1String("R") ? 1 : b == QLatin1String("T") ? 4 : 3;
    // Patient types 1 to 4 become options 0 to 3, and anything else leaves no option chosen.
    patientClassOption = props.PatientType >= 1 && props.PatientType <= 4 ? props.PatientType - 1 : -1;
    // typeChosen runs the same loading steps itself, so returning here keeps them from running
    // twice.
    if (rules_->caseTypeCombo) {
        typeChosen();
        return;
    }
    // The numbers are loaded first because the claim list is asked for by the number chosen among
    // them.
    LoadGrid();
    LoadTransmittalList();
    Init_Grid();
    Grid_InitTransmittal();
    LoadTransmittalList2();
    Init_Grid2();
}

void TransmittalByBatch::typeChosen()
{
    if (!rules_->caseTypeCombo)
        return;
    // Any text other than Medical or Surgical becomes case type 2.
    props.CaseType = typeText == QLatin1String("Medical") ? 0 : typeText == QLatin1String("Surgical") ? 1 : 2;
    const int p = props.PatientType;
    // Unlike load, this falls back to option 0 rather than to none, so batchCode and the filters
    // start from the first class.
    patientClassOption = p == 2 ? 1 : p == 3 ? 2 : p == 4 ? 3 : 0;
    LoadGrid();
    LoadTransmittalList();
    Init_Grid();
    Grid_InitTransmittal();
    LoadTransmittalList2();
    Init_Grid2();
}

void TransmittalByBatch::LoadGrid()
{
    // Both ends are included, which covers the day from midnight to 23:59:59.
    const QDateTime from(props.TransDate, QTime(0, 0)), to(props.TransDate, QTime(23, 59, 59));
    const bool refiled = props.Refiled == 1;
    // A refiled batch has its own number and date columns; the same choice is made again wherever
    // a number is read or written.
    const QString numCol = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    const QString dateCol = refiled ? QStringLiteral("RefiledDate") : QStringLiteral("TransDate");
    // The column names are filled in from the fixed names above, while the dates and codes are
    // bound. The empty Mark column takes place 0, which leaves the number in column 1, where
    // chosenNumber reads it.
    QString sql = QStringLiteral("SELECT '' AS Mark, COALESCE(a.%1, '') AS %1 FROM Medicare..tbMedPatient a LEFT JOIN Medicare..tbMedActual b ON a.IDNum = b.IDNum "
                                 "LEFT JOIN Medicare..tbMedPackage C ON b.PackageID = C.PackageID WHERE a.%2 BETWEEN ? AND ? AND COALESCE(a.%1, '') <> ''")
                      .arg(numCol, dateCol);
    QVariantList params{from, to};
    if (rules_->caseTypeCombo) {
        // Conditions and their parameters are added side by side, since the question marks are
        // bound by position; a new condition must keep both in step.
        if (props.CaseType == 2) {
            sql += QStringLiteral(" AND COALESCE(a.CaseRateType, '1') = '2' AND COALESCE(b.PackageID, '1') = '1' AND a.MemberType = '5'");
            if (!refiled) {
                sql += QStringLiteral(" AND a.BatchType = ?");
                params << (props.BatchType == QLatin1String("O") ? QStringLiteral("O") : QStringLiteral("H"));
            }
        } else if (props.CaseType == 1) {
            sql += QStringLiteral(" AND COALESCE(a.CaseRateType, '1') = '2'");
            if (!refiled) {
                sql += QStringLiteral(" AND a.BatchType = 'O'");
            } else {
                // Refiled case-rate numbers: no member of type 5 without a case rate, and only claims
                // with a computation, with or without a package as the Package option says.
                sql += QStringLiteral(" AND (a.MemberType <> '5' OR (COALESCE(b.PackageID, '1') <> '1' AND a.MemberType = '5'))");
                sql += patientClassOption == 3 ? QStringLiteral(" AND b.PackageID <> '1'") : QStringLiteral(" AND b.PackageID = '1'");
            }
        } else {
            sql += QStringLiteral(" AND COALESCE(a.CaseRateType, '1') = '1'");
            if (refiled)
                sql += patientClassOption == 3 ? QStringLiteral(" AND COALESCE(b.PackageID, '1') <> '1'") : QStringLiteral(" AND COALESCE(b.PackageID, '1') = '1'");
        }
    } else {
        sql += QStringLiteral(" AND a.MemberType = ?");
        params << QString::number(typeCode());
        // "&All" and "&Package" list the case-rate numbers; "&I.P." and "&O.P." list the date's
        // numbers of that patient class.
        if (patientClassOption == 0 || patientClassOption == 3 || patientClassOption < 0) {
            sql += QStringLiteral(" AND COALESCE(C.CaseType, 0) <> 0");
        } else {
            // A claim without a stored batch counts as batch 1.
            sql += refiled ? QStringLiteral(" AND COALESCE(a.RefiledBatch, 1) = ?") : QStringLiteral(" AND COALESCE(a.TransBatch, 1) = ?");
            params << batchCode();
        }
        if (rules_->subtypeLayout) {
            sql += QStringLiteral(" AND a.TransMemberType = ?");
            params << props.TransMemType.trimmed();
        }
    }
    // Grouping gives one row per number, however many claims carry it.
    sql += QStringLiteral(" GROUP BY a.%1 ORDER BY a.%1").arg(numCol);
    const db::Recordset rs = c_.open(sql, params);
    // With no numbers for the date, both number grids keep what they held.
    if (rs.isEmpty())
        return;
    grdBatch.bind(rs.columns(), rs.rows(), true);
    grdBatch2.bind(rs.columns(), rs.rows(), true);
}

void TransmittalByBatch::Init_Grid()
{
    // Column 2 is a hidden mark: 1 on the chosen number and 0 on the others. The first number
    // starts as chosen; row 0 is the heading.
    grdBatch.setCols(3);
    for (int r = 1; r < grdBatch.rows(); ++r)
        grdBatch.setText(r, 2, r == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    grdBatch.setWidth(2, 0);
    grdBatch.setCurrentRow(1);
}

QString TransmittalByBatch::chosenNumber() const { return grdBatch.text(grdBatch.currentRow(), 1).trimmed(); }

void TransmittalByBatch::LoadTransmittalList()
{
    // The arguments go by position, so the subtype below must stay last.
    QVariantList args{props.TransDate.toString(QStringLiteral("MM/dd/yyyy")), QString::number(typeCode()), props.PatientType, props.BatchType.trimmed(),
                      chosenNumber(), props.Refiled};
    QString proc = rules_->caseTypeCombo ? QStringLiteral("Medicare..Medic_TransmittalListByBatch_New") : QStringLiteral("Medicare..Medic_TransmittalListByBatch");
    if (rules_->subtypeLayout)
        args << props.TransMemType.trimmed();
    const db::Recordset rs = c_.call(proc, args);
    if (rs.isEmpty())
        return;
    grdTransmittalList.bind(rs.columns(), rs.rows(), true);
    // Set only when rows were bound, so it names the number that the claims in the grid were
    // listed under. generate compares each claim's stored number with it.
    listedNumber_ = chosenNumber();
}

void TransmittalByBatch::Grid_InitTransmittal()
{
    grdTransmittalList.setCols(9);
    // Column 6 holds the mark as 1 or 0 and column 0 its picture; the two are changed together.
    // Claims already in the number start ticked.
    for (int r = 1; r < grdTransmittalList.rows(); ++r) {
        grdTransmittalList.setText(r, 0, QStringLiteral("[x]"));
        grdTransmittalList.setText(r, 6, QStringLiteral("1"));
    }
    grdTransmittalList.setWidth(6, 0);
    grdTransmittalList.setWidth(7, 0);
    grdTransmittalList.setCurrentRow(1);
}

void TransmittalByBatch::LoadTransmittalList2()
{
    // The empty fifth argument stands where LoadTransmittalList passes the chosen number.
    const db::Recordset rs = c_.call(QStringLiteral("Medicare..Medic_TransmittalListByBatch"),
                                     {props.TransDate.toString(QStringLiteral("MM/dd/yyyy")), QString::number(typeCode()), props.PatientType,
                                      props.BatchType.trimmed(), QString(), props.Refiled});
    // With nothing to allocate, the second tab is switched off and the first comes to the front;
    // the old rows stay in the grid.
    if (rs.isEmpty()) {
        allocationTabEnabled = false;
        currentTab = 0;
        return;
    }
    allocationTabEnabled = true;
    grdTransmittalList2.bind(rs.columns(), rs.rows(), true);
    currentTab = 1;
}

void TransmittalByBatch::Init_Grid2()
{
    grdBatch2.setCols(3);
    grdBatch2.setWidth(2, 0);
    // Nothing is ticked at the start, neither a target number nor a claim, so update changes
    // nothing until the user has chosen.
    for (int r = 1; r < grdBatch2.rows(); ++r)
        grdBatch2.setText(r, 2, QStringLiteral("0"));
    grdTransmittalList2.setCols(9);
    grdTransmittalList2.setWidth(6, 0);
    grdTransmittalList2.setWidth(7, 0);
    for (int r = 1; r < grdTransmittalList2.rows(); ++r) {
        grdTransmittalList2.setText(r, 0, QStringLiteral("[ ]"));
        grdTransmittalList2.setText(r, 6, QStringLiteral("0"));
    }
    grdTransmittalList2.setCurrentRow(1);
}

void TransmittalByBatch::chooseNumber(int row)
{
    if (row < 1 || row >= grdBatch.rows())
        return;
    // Marking one number clears the others. A row already marked keeps its mark, but its claims
    // are still loaded again below.
    if (grdBatch.text(row, 2) == QLatin1String("0"))
        for (int r = 1; r < grdBatch.rows(); ++r)
            grdBatch.setText(r, 2, r == row ? QStringLiteral("1") : QStringLiteral("0"));
    grdBatch.setCurrentRow(row);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

void TransmittalByBatch::exclude(int row)
{
    // Needs the hospital's permission to delete, and a claim row: row 0 is the heading.
    if (!s_.IsAllowDeleteTransmittal || row < 1 || row >= grdTransmittalList.rows())
        return;
    // A claim PhilHealth paid stays in the transmittal it was filed and paid under.
    if (const QString id = grdTransmittalList.text(row, 1).trimmed(); !id.isEmpty()) {
        if (const shared::ClaimPayment paid = shared::keptInTransmittal(c_, id); paid.paid) {
            Prompt::message(shared::paidClaimKept(id, paid), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
            return;
        }
    }
    // The tick is taken off before the question, so the grid already shows the exclusion while the
    // user decides; any answer but Yes puts it back.
    if (grdTransmittalList.text(row, 6) == QLatin1String("1")) {
        grdTransmittalList.setText(row, 6, QStringLiteral("0"));
        grdTransmittalList.setText(row, 0, QStringLiteral("[ ]"));
    }
    if (Prompt::message(QStringLiteral("Are you sure you want to exclude this patient?"), QStringLiteral("WARNING"), Prompt::Icon::None, Prompt::Buttons::YesNo,
                        Prompt::Answer::No)
        != Prompt::Answer::Yes) {
        grdTransmittalList.setText(row, 6, QStringLiteral("1"));
        grdTransmittalList.setText(row, 0, QStringLiteral("[x]"));
        return;
    }
    c_.call(QStringLiteral("Medic_DeleteTransmittal"), {grdTransmittalList.text(row, 1).trimmed(), 0});
    // The first claim row is blanked instead of removed. generate passes over it, because its id
    // is then empty.
    if (row == 1)
        for (int col = 1; col < grdTransmittalList.cols(); ++col)
            grdTransmittalList.setText(1, col, QString());
    else
        grdTransmittalList.removeRow(row);
}

void TransmittalByBatch::tickNumber(int row)
{
    if (row < 1 || row >= grdBatch2.rows())
        return;
    // Ticking a number unticks the rest, and ticking it again leaves none ticked, so at most one
    // target exists.
    const bool ticked = grdBatch2.text(row, 2) == QLatin1String("1");
    for (int r = 1; r < grdBatch2.rows(); ++r)
        grdBatch2.setText(r, 2, !ticked && r == row ? QStringLiteral("1") : QStringLiteral("0"));
    grdBatch2.setCurrentRow(row);
}

void TransmittalByBatch::tickClaim(int row)
{
    if (row < 1 || row >= grdTransmittalList2.rows())
        return;
    // Claims are ticked independently of each other, unlike the numbers.
    const bool ticked = grdTransmittalList2.text(row, 6) == QLatin1String("1");
    grdTransmittalList2.setText(row, 6, ticked ? QStringLiteral("0") : QStringLiteral("1"));
    grdTransmittalList2.setText(row, 0, ticked ? QStringLiteral("[ ]") : QStringLiteral("[x]"));
}

void TransmittalByBatch::update()
{
    // Zero means no target, which works because row 0 is the heading and the search starts at 1.
    int target = 0;
    for (int r = 1; r < grdBatch2.rows() && target == 0; ++r)
        if (grdBatch2.text(r, 2) == QLatin1String("1"))
            target = r;
    const QString number = target ? grdBatch2.text(target, 1).trimmed() : QString();
    if (number.isEmpty()) {
        Prompt::message(QStringLiteral("Tick the transmittal number the claims go to: no claim was changed."), QStringLiteral("MESSAGE"),
                        Prompt::Icon::Information);
        return;
    }
    const bool refiled = props.Refiled == 1;
    const QString column = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
    QStringList leftOut;
    c_.transaction([&] {
        // Taken before the first claim is read, so that no other generation or allocation can
        // change a number between the reading and the update.
        lockGenerations(c_);
        for (int r = 1; r < grdTransmittalList2.rows(); ++r) {
            if (grdTransmittalList2.text(r, 6) != QLatin1String("1"))
                continue;
            // The allocation list holds the date's claims without a number.
            const QString id = grdTransmittalList2.text(r, 1).trimmed();
            // The listed number is passed as empty, so any stored number counts as renumbered. A
            // claim that was given 15 elsewhere keeps 15 and is reported.
            if (const ListedNumber n = readListedNumber(c_, id, refiled, QString()); n.renumbered()) {
                leftOut << QStringLiteral("Claim %1 was not given number %2: %3.").arg(id, number, n.why());
                continue;
            }
            // A paid claim is not moved to another number; its reason joins the message.
            if (const shared::ClaimPayment paid = shared::keptInTransmittal(c_, id); paid.paid) {
                leftOut << shared::paidClaimKept(id, paid);
                continue;
            }
            c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET %1 = ? WHERE IDNum = ?").arg(column), {number, id});
        }
    });
    // Shown after the transaction, so the lock is not held while the user reads.
    if (!leftOut.isEmpty())
        Prompt::message(leftOut.join(QLatin1Char('\n')), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
    // Both number grids were bound from the same result, so the target's row is the same in each.
    // Choosing it here makes the reload below show the number that has just received the claims.
    for (int r = 1; r < grdBatch.rows(); ++r)
        grdBatch.setText(r, 2, r == target ? QStringLiteral("1") : QStringLiteral("0"));
    grdBatch.setCurrentRow(target);
    LoadTransmittalList2();
    Init_Grid2();
    LoadTransmittalList();
    Grid_InitTransmittal();
}

void TransmittalByBatch::generate()
{
    const QString date = pickerDate.toString(QStringLiteral("MM/dd/yyyy"));
    // The implementation day itself counts, and an invalid date turns this off even when the
    // setting is enabled.
    const bool pbef = s_.EnablePBEF && s_.isPBEFImplementationDate.isValid() && pickerDate >= s_.isPBEFImplementationDate.date();
    // Opens the type whose name and addresses are read for the letter further down.
    if (!rules_->caseTypeCombo)
        types_.OpenType(QString::number(typeIndex + 1));
    int lastBatch = 0;
    const bool refiled = props.Refiled == 1;
    QSet<QString> recorded;  // the claims recorded for the letter
    QStringList leftOut;     // the claims left out, with why
    // The claims are recorded together; the letter follows once they are stored.
    c_.transaction([&] {
        // Held until the transaction ends, so the numbers read below stay true while the claims
        // are recorded.
        lockGenerations(c_);
        claims_.PrepareTransmittal(employeeCode, date);
        for (int r = 1; r < grdTransmittalList.rows(); ++r) {
            const QString id = grdTransmittalList.text(r, 1).trimmed();
            if (id.isEmpty())
                continue;
            // A claim that no longer carries the number it was listed under belongs to no letter
            // of this number.
            if (const ListedNumber n = readListedNumber(c_, id, refiled, listedNumber_); n.renumbered() || n.takenOut()) {
                leftOut << QStringLiteral("Claim %1 was not transmitted again: %2.").arg(id, n.why());
                continue;
            }
            // Comes before the paid test on purpose: a paid claim is skipped by the insert but
            // still counts for the letter and the quality objective.
            recorded.insert(id);
            lastBatch = batchCode();
            // A paid claim's filing stays as it was paid under: it is in the letter, recorded anew never.
            if (shared::keptInTransmittal(c_, id).paid)
                continue;
            if (pbef)
                c_.call(QStringLiteral("Medic_InsertTransmittal2015"), {id, employeeCode, date, refiled, lastBatch, props.isPBEF < 0 ? 0 : props.isPBEF});
            else
                c_.call(QStringLiteral("Medic_InsertTransmittal"), {id, employeeCode, date, refiled, lastBatch});
        }
    });
    // The message waits until the transaction is over, so other workstations are not held up by
    // it.
    if (!leftOut.isEmpty()) {
        Prompt::message(leftOut.join(QLatin1Char('\n')), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        // The list as it is now: the chosen number's claims.
        LoadTransmittalList();
        Grid_InitTransmittal();
        // When every claim was left out, there is no letter, no quality objective update and no
        // log entry.
        if (recorded.isEmpty())
            return;
    }
    reports::ReportRequest r;
    r.ReportOption = patientClassOption < 0 ? 0 : patientClassOption;
    // The count is given the recorded claims as well as the grid, which may have been reloaded
    // above and hold other rows by now.
    const int count = letterCount(grdTransmittalList, patientClassOption, &recorded);
    r.WhatReport = pbef ? 4 : 3;
    r.StartCount = QString::number(count);
    if (!rules_->caseTypeCombo) {
        r.Address1 = types_.TransmittalAddress1();
        r.Address2 = types_.TransmittalAddress2();
        r.MedicType = types_.TypeName().trimmed();
    } else {
        r.CaseTypeName = typeText;
        r.isVoluntary = voluntary;
        r.isHemo = hemo;
    }
    // At these sites, hemodialysis and chemotherapy replace the membership type's name; the other
    // programmes keep what was set above.
    if (rules_->programmeLetterType) {
        if (programmeOption == 0)
            r.MedicType = QStringLiteral("HEMODIALYSIS");
        else if (programmeOption == 2)
            r.MedicType = QStringLiteral("CHEMOTHERAPY");
    }
    // The first claim speaks for the whole letter: a non-numeric id captions it as outpatient,
    // unless outright deduction takes precedence.
    const QString first = grdTransmittalList.text(1, 1);
    r.CaptionName = props.OutRightDeduction ? QStringLiteral("Outright Deduction") : (isNumericId(first) ? QString() : QStringLiteral("OUTPATIENT"));
    if (!rules_->caseTypeCombo)
        r.Title = QStringLiteral("Transmittal Letter (") + types_.TypeName().trimmed() + QStringLiteral(" Members)");
    r.UserName = employeeName;
    r.UserID = employeeCode;
    r.Signatory = claims_.Signatory.Name().toUpper();
    r.OffCap = claims_.Signatory.Capacity();
    r.DateSigned = date;
    r.Direct = props.DirectFile;
    r.Refiled = props.Refiled == 1;
    // Stays 0 when no claim was recorded; otherwise it is the batch code the claims were recorded
    // with.
    r.PatientType = QString::number(lastBatch);
    r.TransmittalNum = chosenNumber();
    r.TrackingNumber = eClaims ? QStringLiteral("True") : QStringLiteral("False");
    // The window opens only if the letter could be laid out, but the steps below run either way,
    // as the claims are already stored.
    if (windows_.layOutLetter(r))
        windows_.showLetter();
    claims_.PrepareTransmittal(employeeCode, date);
    if (rules_->qualityObjective) {
        const QString userName = shared::GetUserName(c_, employeeCode);
        for (int row = 1; row < grdTransmittalList.rows(); ++row)
            if (recorded.contains(grdTransmittalList.text(row, 1).trimmed()))
                c_.call(QStringLiteral("sp_Medic_UpdateQOTransmittal"), {grdTransmittalList.text(row, 1), userName, pickerDate.toString(Qt::ISODate)});
    }
    // Written last, so an entry means the steps before it ran without throwing.
    shared::SaveLog(c_, employeeCode, QStringLiteral("Trans#: ") + chosenNumber() + QStringLiteral(" - Generate Transmittal Report by Batch"), QString());
}

} // namespace claims::transmittal
