// Staging claims for the transmittal batch: the Add command, the picker's calls, the staging
// row, Delete and the row helpers.
#include "claims/transmittal/TransmittalReport.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/ActivityLog.h"
#include "shared/HospitalSettings.h"
#include "shared/PaidClaim.h"
#include "shared/lookups/ClaimLookups.h"
#include "shared/lookups/PatientLookups.h"

namespace claims::transmittal {

using ui::Prompt;

namespace {

void info(const QString &text) { Prompt::message(text, QStringLiteral("MESSAGE"), Prompt::Icon::Information); }
void plain(const QString &text) { Prompt::message(text, QString(), Prompt::Icon::None); }

const char *kNotInGroup = "Record does not belong in this group or you have not entered data for member.";

} // namespace

// Resets the number in the column of the current filing mode only, so staging a claim for refiling
// leaves its TransmittalNum alone. AddPatientToGrid calls it inside the staging transaction.
void TransmittalReport::clearNumberOf(const QString &entry)
{
    if (!GetClaimTransmittalNum(entry))
        return;
    if (opt.refiled)
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET RefiledNum = NULL WHERE IDNum = ?"), {entry});
    else
        c_.execute(QStringLiteral("UPDATE Medicare..tbMedPatient SET TransmittalNum = NULL WHERE IDNum = ?"), {entry});
}

// Shows the refusal itself, so callers only tidy their own state and return.
bool TransmittalReport::refusedAsPaid(const QString &idNum)
{
    const shared::ClaimPayment paid = shared::keptInTransmittal(c_, idNum);
    if (paid.paid)
        info(shared::paidClaimKept(idNum, paid));
    return paid.paid;
}

// Shared ending of add, after a staging attempt and after several refusals: the stored view is run
// again before the entry box is cleared and focused for the next claim.
void TransmittalReport::closingStep()
{
    caseTypeView(TransmittalReportOption());
    txtAdmNum.clear();
    windows_.focusAdmNum();
}

// Runs the refusals first, then the batch question, then the staging, so the clerk isn't asked
// about a batch for a claim that these checks turn away. The patient class refusals leave the
// typed number in the box for correction; the later ones clear it.
void TransmittalReport::add()
{
    if (txtAdmNum.isEmpty())
        return;
    // Both forms are copied because closingStep and the refusals inside AddPatientToGrid clear
    // txtAdmNum.
    const QString typed = txtAdmNum;
    const QString entry = typed.trimmed();
    if (const int row = SearchFromList(entry); row >= 1) {
        info(entry + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral("."));
        closingStep();
        return;
    }
    // A transmittal date blocks a first filing only; in refiling mode a transmitted claim goes on
    // to the paid check.
    const QString transmitted = shared::GetTransmittalDate(entry);
    if (!transmitted.isEmpty() && !opt.refiled) {
        info(QStringLiteral("Patients already transmitted.! ") + transmitted);
        if (rules().receivedMessage)
            info(QStringLiteral("Claims Received from PHILHealth.! ") + shared::GetPHICReceivedDate(entry));
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    if (refusedAsPaid(entry)) {
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    // A numeric number stands for an inpatient, so class 1 refuses the others and class 2 refuses
    // the numeric ones. The remaining classes skip both tests.
    if (opt.patientClassOption == 1 && !isNumericId(typed)) {
        plain(QStringLiteral("You have selected an out-patient!"));
        return;
    }
    if (opt.patientClassOption == 2 && isNumericId(typed)) {
        plain(QStringLiteral("You have selected an inpatient!"));
        return;
    }
    // Must come before the group check, which reads claims_.Member of the claim opened here.
    if (!claims_.Open(entry)) {
        info(QStringLiteral("Record not found!"));
        closingStep();
        return;
    }
    // Lifts the group check where the site has programmeLetterType, the programme option is 0 or 2
    // and the patient class is 0. All three are needed.
    const bool yokraFree = rules().programmeLetterType && (opt.programmeOption == 0 || opt.programmeOption == 2) && opt.patientClassOption == 0;
    bool belongs = true;
    if (!yokraFree) {
        // Case-type sites judge the claim by its package; the others compare the chosen type with
        // the member type of the open claim.
        if (rules().caseTypeCombo)
            belongs = GetPackageCaseType(opt.typeNumber(), typed);
        else
            belongs = opt.typeNumber() == claims_.Member.MemberType;
    }
    if (!belongs) {
        info(QString::fromLatin1(kNotInGroup));
        closingStep();
        return;
    }
    // A claim another clerk is staging can join no batch of this one's: told before any question.
    if (const QString other = stagedByAnother(typed); !other.isEmpty()) {
        info(stagedMessage(other));
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    // Accepted: the batch question, then the staging row.
    if (!strBatchMode.isEmpty() || !blnBatchLoaded) {
        // Reached without a question when a batch mode is already set or no batch is loaded. The
        // question below is asked only for a loaded batch whose mode is still empty.
        strBatchMode = QStringLiteral("NEW");
    } else if (Prompt::message(QStringLiteral("Do you want to create another batch?"), QString(), Prompt::Icon::None, Prompt::Buttons::YesNo,
                               Prompt::Answer::Yes)
               == Prompt::Answer::Yes) {
        strBatchMode = QStringLiteral("NEW");
        // The transmitted list is switched off and the grid emptied before staging, so the loaded
        // batch's rows don't mix with the new one.
        opt.showTransmitted = false;
        rules().claimLayout ? ClearGridNew() : ClearGrid();
    } else {
        // The claim joins the batch on the grid: staged, and written under the loaded claims.
        // Reading the list again would show it alone, and the batch would lose its rows.
        strBatchMode.clear();
        // A copy of its own, because AddPatientToGrid trims its argument in place.
        QString id = typed;
        // Makes AddPatientToGrid stop before it switches views, which would replace the loaded
        // rows.
        joiningLoadedBatch_ = true;
        // The destructor drops the flag on each way out, including a database error thrown by
        // AddPatientToGrid. Left set, it would keep later claims from refreshing the list.
        struct Reset {
            bool &flag;
            ~Reset() { flag = false; }
        } reset{joiningLoadedBatch_};
        AddPatientToGrid(id);
        // Only a claim staged in this clerk's batch joins its grid, never one of another's.
        if (checkUserPatient(id.trimmed()))
            writeJoinedClaim(id);
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    QString id = typed;
    AddPatientToGrid(id);
    closingStep();
}

// Expects the staging row to exist already, since the member name is read back from it. The claim
// is opened again because writeClaimToGrid copies whatever claims_ holds.
void TransmittalReport::writeJoinedClaim(const QString &idNum)
{
    if (SearchFromList(idNum) >= 1 || !claims_.Open(idNum.trimmed()))
        return;
    // The caption decides between appending and overwriting; without this a different caption
    // would make writeClaimToGrid overwrite the current row.
    addCaption = QStringLiteral("&Add");
    writeClaimToGrid(false);
    // With 5 rows, the claim goes into row 4 and addRow makes 6, so 6 - 2 gives row 4 again.
    const int row = grid.rows() - 2; // the row written, above the new empty line
    grid.setText(row, 3, c_.scalar(QStringLiteral("SELECT COALESCE(MemberName, '') FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?"), {idNum})
                             .toString());
}

// Checks the number in txtAdmNum, which must be set first, and writes it to the grid without
// touching the staging table. The outcome is read through addForTransmittalAccepted: the flag
// starts true and the refusals below clear it, except that a claim already on the grid leaves it
// true.
void TransmittalReport::AddForTransmittal()
{
    blnAddForTransmittal = true;
    const QString entry = txtAdmNum.trimmed();
    if (const int row = SearchFromList(entry); row >= 1) {
        info(entry + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral("."));
        txtAdmNum.clear();
        return;
    }
    const QString transmitted = shared::GetTransmittalDate(entry);
    if (!transmitted.isEmpty() && !opt.refiled) {
        info(QStringLiteral("Patients already transmitted.! ") + transmitted);
        txtAdmNum.clear();
        blnAddForTransmittal = false;
        return;
    }
    if (refusedAsPaid(entry)) {
        txtAdmNum.clear();
        blnAddForTransmittal = false;
        return;
    }
    if (opt.patientClassOption == 1 && !isNumericId(txtAdmNum)) {
        plain(QStringLiteral("You have selected an out-patient!"));
        blnAddForTransmittal = false;
        return;
    }
    if (opt.patientClassOption == 2 && isNumericId(txtAdmNum)) {
        plain(QStringLiteral("You have selected an inpatient!"));
        blnAddForTransmittal = false;
        return;
    }
    if (!claims_.Open(entry)) {
        info(QStringLiteral("Record not found!"));
        txtAdmNum.clear();
        blnAddForTransmittal = false; // a claim that is not there is not marked in the picker
        return;
    }
    const bool yokraFree = rules().programmeLetterType && (opt.programmeOption == 0 || opt.programmeOption == 2) && opt.patientClassOption == 0;
    bool briqMember = false;
    if (!yokraFree) {
        // Leaves before the group check and before a grid row is written, with txtAdmNum still
        // filled.
        if (rules().fullStagingRow)
            return; // staged when the picker closes; the flag stays True
        bool belongs;
        if (rules().caseTypeCombo) {
            belongs = GetPackageCaseType(opt.typeNumber(), txtAdmNum);
        } else {
            belongs = opt.typeNumber() == claims_.Member.MemberType;
            // Set only when the claim is judged by member type; writeClaimToGrid fills the
            // claimLayout columns only if this is true.
            briqMember = true;
        }
        if (!belongs) {
            info(QString::fromLatin1(kNotInGroup));
            blnAddForTransmittal = false;
            txtAdmNum.clear();
            return;
        }
    }
    writeClaimToGrid(briqMember);
    txtAdmNum.clear();
}

// Copies the claim currently open in claims_, so Open must have succeeded first. In append mode it
// fills the empty last line and adds a new one below; otherwise it overwrites the current row and
// adds nothing.
void TransmittalReport::writeClaimToGrid(bool briqMemberPath)
{
    int row = grid.currentRow();
    const bool append = addCaption == QLatin1String("&Add");
    if (append)
        row = grid.rows() - 1;
    grid.setText(row, 1, claims_.IdNum);
    grid.setText(row, 2, claims_.PatientName());
    if (rules().claimLayout && briqMemberPath) {
        grid.setText(row, 3, claims_.Member.LastName + QStringLiteral(", ") + claims_.Member.FirstName + QStringLiteral(" ") + claims_.Member.MiddleName);
        const QDateTime dcr = claims_.dischargeAsDateTime();
        // A stay without a valid discharge date keeps the dash and ends there, as in "03/01/2024 -
        // ".
        grid.setText(row, 5, claims_.AdmissionDateTime.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" - ") +
                                 (dcr.isValid() ? dcr.toString(QStringLiteral("MM/dd/yyyy")) : QString()));
        QString amount = ClaimAmount().text();
        // Drops trailing zeros and then the point: "1250.50" becomes "1250.5" and "1250.00"
        // becomes "1250". Once the point is gone the loop stops, so the zeros of "1200" stay.
        while (amount.contains(QLatin1Char('.')) && (amount.endsWith(QLatin1Char('0')) || amount.endsWith(QLatin1Char('.'))))
            amount.chop(1);
        grid.setText(row, 6, amount);
    }
    if (append) {
        grid.addRow();
        // The new line is numbered by its own index, so a grid grown to 4 rows shows 3 there, and
        // it becomes the current row.
        grid.setText(grid.rows() - 1, 0, QString::number(grid.rows() - 1));
        grid.setCurrentRow(grid.rows() - 1);
    }
}

// Writes the staging table, not the grid: the claim appears when a view is read again or when
// writeJoinedClaim adds it. Refusals come first, then one insert is chosen by site and period,
// then it runs in a transaction, and last the view follows the claim. Callers get no result, so
// add asks checkUserPatient whether the claim was staged.
void TransmittalReport::AddPatientToGrid(QString &idNum)
{
    const QString asPassed = idNum;
    if (!claims_.Open(asPassed.trimmed())) {
        info(QStringLiteral("Record not found!"));
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    // Looks for a staging row of any user; the message then tells this clerk's own from another's.
    if (isAdded(asPassed)) {
        info(alreadyStaged(asPassed));
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    if (refusedAsPaid(asPassed.trimmed())) {
        txtAdmNum.clear();
        windows_.focusAdmNum();
        return;
    }
    const QString code = opt.typeNumber();
    const bool pbef = opt.pbefPeriod(s_);
    // The left joins keep a claim that has no package: it comes back with PackageID '1' and
    // CaseType 0, because nothing in tbMedPackage matches the missing id.
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(A.TrackingNumber, '') AS TrackingNumber, COALESCE(A.MemberType, '1') AS MemberType, "
                                                    "COALESCE(B.PackageID, '1') AS PackageID, COALESCE(C.CaseType, 0) AS CaseType, "
                                                    "COALESCE(A.isPBEF, '0') AS isPBEF FROM Medicare..tbMedPatient A "
                                                    "LEFT JOIN Medicare..tbMedActual B ON A.IDNum = B.IDNum "
                                                    "LEFT JOIN Medicare..tbMedPackage C ON B.PackageID = C.PackageID WHERE A.IDNum = ?"),
                                     {asPassed});
    QString package, tracking, caseType, memberType, claimPbef;
    bool voluntary = false;
    if (!rs.isEmpty()) {
        package = rs.text(QStringLiteral("PackageID"));
        tracking = rs.text(QStringLiteral("TrackingNumber"));
        caseType = rs.text(QStringLiteral("CaseType"));
        memberType = rs.text(QStringLiteral("MemberType"));
        // Only the fullStagingRow inserts store this, as 1 or 0.
        voluntary = memberType == QLatin1String("5");
        if (pbef)
            claimPbef = rs.text(QStringLiteral("isPBEF"));
    }
    // The caller's string is changed too, but only after the refusals above have passed; a caller
    // can't rely on it being trimmed after an early return.
    idNum = idNum.trimmed();
    const QString id = idNum;
    const QString refiled = opt.refiledFlag();
    const QString patientName = claims_.PatientName();
    // The member's name for the batch's list; a patient who is his own member is named himself.
    QString memberName;
    // Either name is enough to build the text, and the outer trim removes the blank left by a
    // missing middle name. With no member name and a relationship filled in, memberName stays
    // empty.
    if (!claims_.Member.LastName.trimmed().isEmpty() || !claims_.Member.FirstName.trimmed().isEmpty())
        memberName = (claims_.Member.LastName.trimmed() + QStringLiteral(", ") + claims_.Member.FirstName.trimmed() + QLatin1Char(' ') +
                      claims_.Member.MiddleName.trimmed())
                         .trimmed();
    else if (claims_.Relationship.trimmed().isEmpty())
        memberName = patientName;

    QString sql;
    QVariantList params;
    // The order of the branches matters: a site with both fullStagingRow and stagingUserId set,
    // such as QELT, must get the wider row here. The PBEF branch further down is reached only by
    // sites with neither flag.
    if (rules().fullStagingRow) {
        // Type 0 is stored as 1, so both choices stage under the same member type, just as
        // GetPackageCaseType treats them alike.
        const QString m = code == QLatin1String("0") ? QStringLiteral("1") : code;
        const int hemo = shared::HasHemoNumber(id) ? 1 : 0;
        if (pbef) {
            // A negative option means no answer was chosen. The claim is refused before anything
            // is written, because the row stores that answer.
            if (opt.pbefOption < 0) {
                info(QStringLiteral("Choose the PBEF answer (Yes, No or None) before adding claims: ") + id + QStringLiteral(" was not added."));
                return;
            }
            sql = QStringLiteral("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
                                 "Membertype, ishemo, isvoluntary, UserID, Casetype, isPBEF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            params = {id, patientName, memberName, package, tracking, refiled, m, hemo, voluntary ? 1 : 0, employeeCode, caseType, QString::number(opt.pbefNumber())};
        } else {
            sql = QStringLiteral("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, "
                                 "Membertype, ishemo, isvoluntary, UserID, Casetype) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            params = {id, patientName, memberName, package, tracking, refiled, m, hemo, voluntary ? 1 : 0, employeeCode, caseType};
        }
    } else if (rules().stagingUserId) {
        // The tracking number is written as an empty literal, so the value read above is not used
        // here, and no isPBEF is stored even in the PBEF period.
        sql = QStringLiteral("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, Membertype, "
                             "UserID, Casetype) VALUES (?, ?, ?, ?, '', ?, ?, ?, ?)");
        params = {id, patientName, memberName, package, refiled, code, employeeCode, caseType};
    } else if (pbef) {
        // The site setting decides which of the claim's codes must equal the chosen type. With
        // type "2", a claim of case type "1" is refused when the setting is on, whatever its
        // member type.
        const bool fits = s_.isTransmittalCaseType ? code == caseType : code == memberType;
        if (!fits) {
            info(QString::fromLatin1(kNotInGroup));
            return;
        }
        sql = QStringLiteral("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, Membertype, "
                             "Casetype, isPBEF, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Here isPBEF is the claim's own flag from tbMedPatient, whereas the fullStagingRow insert
        // stores the answer chosen on the screen.
        params = {id, patientName, memberName, package, tracking, refiled, code, caseType, claimPbef, employeeCode};
    } else {
        sql = QStringLiteral("INSERT INTO Medicare..Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, Membertype, "
                             "Casetype, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        params = {id, patientName, memberName, package, tracking, refiled, code, caseType, employeeCode};
    }
    // The staging row, the number reset of an accepted claim and the log row go together; a
    // claim staged meanwhile at another workstation is refused by the staging table's key.
    try {
        c_.transaction([&] {
            clearNumberOf(id);
            c_.execute(sql, params);
            shared::SaveLog(c_, employeeCode, QStringLiteral("Added for Transmittal Report"), id);
        });
    } catch (const db::Error &) {
        // The claim was not staged when checked above, so a row found now was added in between and
        // gets the ordinary message. Other database errors are passed on to the caller.
        if (isAdded(id)) {
            info(alreadyStaged(id));
            txtAdmNum.clear();
            return;
        }
        throw;
    }
    // The list option follows the claim (not while it joins the batch on the grid).
    if (joiningLoadedBatch_)
        return;
    // An admission date that can't be read gives an invalid QDate, and then neither branch below
    // changes the view.
    const QDate admitted = QDate::fromString(shared::GetAdmissionDate(id), QStringLiteral("MM/dd/yyyy"));
    const QDate acr = s_.ACRFormsImplementationDate.date();
    // The implementation date itself counts as the new period: admitted that day, a claim of case
    // type "1" opens view 0 and other case types view 1. Without a valid implementation date the
    // older rule below applies.
    if (admitted.isValid() && acr.isValid() && admitted >= acr) {
        // Option 3 is left as it is, so staging a claim does not move the clerk away from it.
        if (opt.caseTypeOption != 3)
            caseTypeView(caseType == QLatin1String("1") ? 0 : 1);
    } else if (admitted.isValid()) {
        // Package "1", which the query also returns for a claim without a package, leads to view
        // 1, and other packages to view 2.
        if (package == QLatin1String("1")) {
            // Patient class 3 is unselected before view 1 runs; the other classes are kept.
            if (opt.patientClassOption == 3)
                opt.patientClassOption = -1;
            transTypeView(1);
        } else {
            transTypeView(2);
        }
    }
}

// Also makes the row found the current one, which deleteClaim and a non-appending writeClaimToGrid
// act on. The search starts at row 1, so 0 can mean not found.
int TransmittalReport::GetRow(const QString &idNum)
{
    const QString id = idNum.trimmed();
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.text(r, 1).trimmed() == id) {
            grid.setCurrentRow(r);
            return r;
        }
    return 0;
}

// Asks for validation and confirmation before it looks at the row, and changes nothing if either
// is declined.
void TransmittalReport::deleteClaim()
{
    if (!windows_.validateUser(QStringLiteral("Delete patient for transmittal")))
        return;
    if (Prompt::message(QStringLiteral("Are you sure to delete?"), QStringLiteral("MESSAGE"), Prompt::Icon::Question, Prompt::Buttons::YesNo,
                        Prompt::Answer::No)
        != Prompt::Answer::Yes)
        return;
    const int row = grid.currentRow();
    const QString id = grid.text(row, 1).trimmed();
    if (id.isEmpty() || row >= grid.rows() - 1)
        return; // the empty entry line holds no claim
    // A paid claim is kept only if it is recorded in this filing; one that is merely staged can
    // still be taken out. The order matters, because refusedAsPaid shows its message as soon as it
    // finds a payment.
    if (isRecordedFiling(id) && refusedAsPaid(id))
        return;
    const QString refiled = opt.refiledFlag();
    // Both procedures succeed or fail together. The grid row is removed afterwards, so an error
    // leaves the claim on the screen.
    c_.transaction([&] {
        c_.call(QStringLiteral("Medicare..Medic_DeleteTransmittal"), {id, refiled.toInt()});
        c_.call(QStringLiteral("Medicare..Medic_DeleteTransmittalLogs"), {id, employeeCode.trimmed(), refiled.toInt()});
    });
    grid.removeRow(row);
    // Closes the gap in the line numbers left by the removed row.
    grid.numberRows();
}

void TransmittalReport::openPicker()
{
    // Claims accepted from the picker must be appended; another caption would make each one
    // overwrite the current row.
    addCaption = QStringLiteral("&Add");
    PickerRequest r;
    r.site = rules();
    r.Refiled = opt.refiled;
    // Carries the stored view number, not opt.patientClassOption.
    r.PatientType = TransmittalReportOption();
    // Only the fields of the site's own kind are filled; the others keep the defaults of
    // PickerRequest.
    if (rules().caseTypeCombo) {
        r.CaseType = opt.typeNumber();
        r.CaseTypeName = opt.typeText.trimmed();
        r.isHemo = opt.hemo;
        r.isVoluntary = opt.voluntary;
    } else {
        r.MemberSubType = opt.subtypeLetter();
        r.MemberType = opt.typeNumber();
    }
    // This object is the host, so the picker's calls work on the same grid and on the same
    // txtAdmNum as the screen.
    windows_.showPicker(r, *this);
}

// Types 0 and 1 accept case type 1, types 2 and 3 accept 0 or 2, and other types accept nothing.
// So type "3" takes a package of case type 2, while type "1" refuses it.
bool TransmittalReport::GetPackageCaseType(const QString &code, const QString &idNum)
{
    // NULLIF and COALESCE turn a blank or null package into '1'; the isNull test below does the
    // same for a claim with no tbMedActual row. A package not found in tbMedPackage fails the
    // check.
    const QVariant pkg = c_.scalar(QStringLiteral("SELECT COALESCE(NULLIF(PackageID, ''), '1') FROM Medicare..tbMedActual WHERE IDNum = ?"), {idNum});
    const db::Recordset rs = c_.open(QStringLiteral("SELECT COALESCE(CaseType, 0) AS CaseType FROM Medicare..tbMedPackage WHERE PackageID = ?"),
                                     {pkg.isNull() ? QStringLiteral("1") : pkg.toString()});
    if (rs.isEmpty())
        return false;
    const int caseType = rs.toInt(QStringLiteral("CaseType"));
    if (code == QLatin1String("0") || code == QLatin1String("1"))
        return caseType == 1;
    if (code == QLatin1String("2") || code == QLatin1String("3"))
        return caseType == 0 || caseType == 2;
    return false;
}

// Ignores its argument and works both flags out again from the grid: a mixed batch sets both, an
// empty one neither.
void TransmittalReport::CheckIDNum(const QString &)
{
    blnHasInPatient = blnHasOutPatient = false;
    for (int r = 1; r < grid.rows(); ++r) {
        const QString id = grid.text(r, 1);
        if (id.isEmpty())
            continue;
        if (isNumericId(id))
            blnHasInPatient = true;
        else
            blnHasOutPatient = true;
    }
}

// Asks about the staging table as a whole, whichever user added the claim; checkUserPatient is the
// test for this clerk alone.
bool TransmittalReport::isAdded(const QString &idNum)
{
    return !c_.open(QStringLiteral("SELECT IdNum FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?"), {idNum.trimmed()}).isEmpty();
}

// An empty answer does not prove that the claim is unstaged: it also covers a row of this clerk
// and a row without a user. Use isAdded for that question.
QString TransmittalReport::stagedByAnother(const QString &idNum)
{
    const QString user = c_.scalar(QStringLiteral("SELECT UserID FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ?"), {idNum.trimmed()}).toString()
                             .trimmed();
    // Blanks and letter case don't count, so "ab1 " and "AB1" are the same clerk.
    return user.compare(employeeCode.trimmed(), Qt::CaseInsensitive) == 0 ? QString() : user;
}

QString TransmittalReport::alreadyStaged(const QString &idNum) { return stagedMessage(stagedByAnother(idNum)); }

QString TransmittalReport::stagedMessage(const QString &otherUser)
{
    if (otherUser.isEmpty())
        return QStringLiteral("Patient is already added.");
    return QStringLiteral("Patient is already added to the transmittal that user %1 is preparing at another workstation; it cannot be added to yours.")
        .arg(otherUser);
}

// The number is compared as passed, without trimming, so callers trim it first, as add does.
bool TransmittalReport::checkUserPatient(const QString &idNum)
{
    return !c_.open(QStringLiteral("SELECT IdNum FROM Medicare..Medic_DumpTransmittal WHERE IdNum = ? AND UserID = ? LIMIT 1"), {idNum, employeeCode})
                .isEmpty();
}

// Reads the first filing's number only, never RefiledNum. An unknown claim and one without a
// number both give an empty text.
QString TransmittalReport::checkIfTransmitted(const QString &idNum)
{
    return c_.scalar(QStringLiteral("SELECT COALESCE(TransmittalNum, '') FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum}).toString();
}

// True as soon as one row has text in column 4; the last line is tested as well.
bool TransmittalReport::CheckRow() const
{
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.text(r, 4).isEmpty())
            return true;
    return false;
}

// Adds up the four hospital amounts of the claim open in claims_, so the result belongs to
// whichever claim was opened last.
shared::Money TransmittalReport::ClaimAmount() const
{
    const suite::ClaimCharges &ch = claims_.Amounts.Charges;
    return ch.HospitalClaimRoomBoard + ch.HospitalClaimDrugs + ch.HospitalClaimXrayLabOthers + ch.HospitalClaimOperatingRoom;
}

} // namespace claims::transmittal
