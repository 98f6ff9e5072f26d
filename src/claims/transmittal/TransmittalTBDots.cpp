/*
 * Builds one date's list of TB-DOTS claims, records it and prints its letter. open() fills the
 * grid from the stored list, add() passes a typed admission number through a chain of checks, and
 * AddPatientToGrid() writes the claim that claims_ then has open. Grid row 0 holds the headings
 * and the last row is the blank entry row. The caption set by rowEntered() decides whether an
 * accepted claim fills that blank row or replaces the current one. generate() works from the grid
 * rows, not from the stored list.
 */
#include "claims/transmittal/TransmittalTBDots.h"

#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/PaidClaim.h"
#include "shared/lookups/ClaimLookups.h"

namespace claims::transmittal {

using ui::Prompt;

TransmittalTBDots::TransmittalTBDots(db::Connection &connection, suite::ClaimLibrary &claims, TransmittalWindows &windows)
    : c_(connection), claims_(claims), windows_(windows)
{
}

void TransmittalTBDots::open()
{
    transDate = QDate::currentDate();
    addEnabled = false;
    txtAdmNum.clear();
    LoadList(transDate);
}

void TransmittalTBDots::ClearGrid()
{
    grid.layout(QStringLiteral("># |<Adm. # |<Patient Name |<Member Name"), 2);
    grid.setCols(5);
    grid.setWidth(4, 0);
}

void TransmittalTBDots::LoadList(const QDate &date)
{
    ClearGrid();
    const db::Recordset rs = c_.call(QStringLiteral("Medic_TBDotsTransmittalList"), {date.toString(QStringLiteral("MM/dd/yyyy"))});
    if (rs.isEmpty()) {
        ClearGrid();
    } else {
        grid.bind(rs.columns(), rs.rows());
        // The last row must be blank, because AddPatientToGrid() writes new claims there. With
        // three stored claims in rows 1 to 3, the entry row is row 4.
        grid.addRow();
        grid.setCols(5);
        grid.setWidth(4, 0);
    }
    grid.numberRows();
    // The cursor starts on the entry row, which is why the caption is set to "&Add" and deletion
    // is off.
    grid.setCurrentRow(grid.rows() - 1);
    addCaption = QStringLiteral("&Add");
    deleteEnabled = false;
}

int TransmittalTBDots::SearchFromList(const QString &idNum) const
{
    // Both sides are trimmed so that padding does not hide a duplicate. The result 0 can mean "not
    // listed" because row 0 is the heading row.
    const QString id = idNum.trimmed();
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.text(r, 1).trimmed() == id)
            return r;
    return 0;
}

bool TransmittalTBDots::isTBDotsPatient(const QString &idNum)
{
    const db::Recordset rs = c_.open(QStringLiteral("SELECT isTBDotsPatient FROM Medicare..tbMedPatient WHERE IDNum = ?"), {idNum.trimmed()});
    // A number with no patient row counts as not TB-DOTS, and the emptiness test must come first
    // because the field is read from the returned row.
    return !rs.isEmpty() && rs.toBool(QStringLiteral("isTBDotsPatient"));
}

void TransmittalTBDots::add()
{
    const QString id = txtAdmNum.trimmed();
    QString refusal;
    // The first check that fails supplies the message, and the later ones are not run.
    // claims_.Open() has to come before the member number test and before AddPatientToGrid(),
    // since both read the claim it opened.
    if (const int row = SearchFromList(id); row > 0) {
        refusal = id + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral(".");
    } else if (const QString d = shared::GetTransmittalDate(id); !d.isEmpty()) {
        refusal = QStringLiteral("Patients already transmitted.! ") + d;
    } else if (const shared::ClaimPayment paid = shared::keptInTransmittal(c_, id); paid.paid) {
        refusal = shared::paidClaimKept(id, paid);
    } else if (!isTBDotsPatient(id)) {
        refusal = QStringLiteral("Record does not belong to TBDots Patient! ");
    } else if (!claims_.Open(id)) {
        refusal = QStringLiteral("Record not found!");
    } else if (claims_.Member.MemberNumber.isEmpty()) {
        refusal = QStringLiteral("You have not yet entered data for member.");
    } else {
        AddPatientToGrid();
        return;
    }
    // The refusals all end here: the typed number is dropped and the cursor goes back to the entry
    // box.
    Prompt::message(refusal, QStringLiteral("MESSAGE"), Prompt::Icon::Information);
    txtAdmNum.clear();
    windows_.focusAdmNum();
}

void TransmittalTBDots::AddPatientToGrid()
{
    // The caption doubles as the mode. With four rows, the claim goes into row 3, then a fifth row
    // is added, labelled "4" in column 0, and becomes the next entry row.
    if (addCaption == QLatin1String("&Add")) {
        const int row = grid.rows() - 1;
        grid.setText(row, 1, claims_.IdNum);
        grid.setText(row, 2, claims_.PatientName());
        grid.addRow();
        grid.setText(grid.rows() - 1, 0, QString::number(grid.rows() - 1));
        grid.setCurrentRow(grid.rows() - 1);
    } else {
        grid.setText(grid.currentRow(), 1, claims_.IdNum);
        grid.setText(grid.currentRow(), 2, claims_.PatientName());
    }
    txtAdmNum.clear();
}

void TransmittalTBDots::rowEntered()
{
    // The entry row has no claim to delete, and there Add also needs a typed number.
    if (grid.currentRow() == grid.rows() - 1) {
        addCaption = QStringLiteral("&Add");
        addEnabled = !txtAdmNum.isEmpty();
        deleteEnabled = false;
    } else {
        addCaption = QStringLiteral("&Change");
        addEnabled = deleteEnabled = true;
    }
}

void TransmittalTBDots::deleteClaim()
{
    if (!windows_.validateUser(QStringLiteral("Deleted TBDots Patient for transmittal")))
        return;
    if (Prompt::message(QStringLiteral("Are you sure to delete?"), QStringLiteral("MESSAGE"), Prompt::Icon::Question, Prompt::Buttons::YesNo, Prompt::Answer::No)
        != Prompt::Answer::Yes)
        return;
    const int row = grid.currentRow();
    const QString id = grid.text(row, 1).trimmed();
    // A blank number means the entry row, which has nothing stored to remove.
    if (id.isEmpty())
        return;
    if (const shared::ClaimPayment paid = shared::keptInTransmittal(c_, id); paid.paid) {
        Prompt::message(shared::paidClaimKept(id, paid), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        return;
    }
    // The stored filing goes first, so if this call throws the claim is still listed. Renumbering
    // then closes the gap in column 0.
    c_.call(QStringLiteral("Medic_DeleteTransmittal"), {id, 0});
    grid.removeRow(row);
    grid.numberRows();
}

bool TransmittalTBDots::ThereAreEntries() const
{
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.text(r, 1).isEmpty())
            return true;
    return false;
}

void TransmittalTBDots::generate()
{
    if (!ThereAreEntries()) {
        Prompt::message(QStringLiteral("There are not entries."), QStringLiteral("MESSAGE"), Prompt::Icon::Information);
        windows_.focusAdmNum();
        return;
    }
    const QString date = transDate.toString(QStringLiteral("MM/dd/yyyy"));
    c_.transaction([&] {
        // Runs inside the transaction ahead of the claims, and once more with the same employee
        // and date after the letter step, whether or not the letter was shown.
        claims_.PrepareTransmittal(employeeCode, date);
        for (int r = 1; r < grid.rows(); ++r) {
            const QString id = grid.text(r, 1).trimmed();
            // A paid claim keeps the filing it was paid under (one in none is filed).
            if (id.isEmpty() || shared::keptInTransmittal(c_, id).paid)
                continue;
            c_.call(QStringLiteral("Medic_UpdateTransmittal"), {id, employeeCode, date, false, 1, QStringLiteral("O")});
            c_.call(QStringLiteral("Medic_InsertTransmittal"), {id, employeeCode, date, false, 1});
        }
    });
    reports::ReportRequest r;
    r.WhatReport = 13;
    r.Title = QStringLiteral("Transmittal Letter");
    r.UserID = employeeCode;
    r.Signatory = claims_.Signatory.Name().toUpper();
    r.OffCap = claims_.Signatory.Capacity();
    // The letter is laid out after the transaction call has returned, and is shown only when the
    // layout succeeds.
    if (windows_.layOutLetter(r))
        windows_.showLetter();
    claims_.PrepareTransmittal(employeeCode, date);
}

} // namespace claims::transmittal
