// The doctors grid's entry events: finding a doctor by code or picker, the accreditation
// reminders, the PhilHealth total check and the specialization box.
#include "claims/computation/fees/DoctorsFees.h"

#include "claims/entry/doctors/DoctorLookup.h"
#include "claims/entry/doctors/DoctorMaster.h"
#include "platform/db/DefaultConnection.h"
#include "platform/ui/Prompt.h"
#include "shared/Numbers.h"
#include "shared/lookups/DoctorLookups.h"

namespace claims::computation::fees {

using shared::Money;

namespace {
Money readMoney(const QString &text) { return Money::readOrZero(text, shared::Rounding::HalfAway); }
} // namespace

QString DoctorsFees::GetDocSpecialization(const QString &code) const { return shared::GetDoctorPMCC(code); }

void DoctorsFees::fillFromDoctor()
{
    auto &d = claims::doctors::doctorLookup();
    const int r = grid_.Row();
    const QString code = d.DoctorCode();
    grid_.setEditText(code);
    setCell(r, ColCode, code);
    rememberCode(r, code);
    setCell(r, ColName, d.DoctorName());
    setCell(r, ColActual, shared::GetDoctorPF(host_.IdNum(), code, 1).text());
    setCell(r, ColPhilHealth, shared::GetDoctorPF(host_.IdNum(), code, 2).text());
}

bool DoctorsFees::findTypedDoctor(bool copyToSecond)
{
    auto &d = claims::doctors::doctorLookup();
    QString code = grid_.EditText();
    if (!d.FindDoctor(code)) {
        code = d.PickDoctor(code);
        if (code.isEmpty() || !d.FindDoctor(code))
            return false;
    }
    fillFromDoctor();
    if (copyToSecond)
        setCell(grid_.Row(), columns_.farnebBaseColumn(), cell(grid_.Row(), ColActual));
    return true;
}

void DoctorsFees::rememberCode(int row, const QString &code)
{
    if (row < 1)
        return;
    if (filledCode_.size() < row + 1)
        filledCode_.resize(row + 1);
    filledCode_[row] = code;
}

bool DoctorsFees::codeTypedSinceFill(int row) const
{
    const QString code = grid_.EditText();
    return !code.isEmpty() && code != (row < filledCode_.size() ? filledCode_[row] : QString());
}

void DoctorsFees::clearRow(int row)
{
    for (int c = ColName; c <= columns_.baseFeeColumn; ++c)
        setCell(row, c, QString());
    // The row's fees belong to no doctor now: the next code typed there, the same one too, is
    // looked up again.
    rememberCode(row, QString());
}

void DoctorsFees::emptyRow(int row)
{
    clearRow(row);
    grid_.setCol(ColName);
}

bool DoctorsFees::rowShowsFees(int row) const
{
    for (int c = ColName; c <= columns_.baseFeeColumn; ++c) {
        const QString text = cell(row, c).trimmed();
        const bool amount = c != ColName && c != roleCol();
        if (!text.isEmpty() && !(amount && readMoney(text).isZero()))
            return true;
    }
    return false;
}

void DoctorsFees::keepOwnDoctor(int row, const QString &typed)
{
    // The name and fees beside the code were filled for the row's own doctor (none: the row
    // had no doctor yet and is left empty); a code no doctor has never stands beside them.
    const QString own = row < filledCode_.size() ? filledCode_[row] : QString();
    grid_.dropEdit();
    setCell(row, ColCode, own);
    if (own.isEmpty())
        clearRow(row);
    const QString name = cell(row, ColName).trimmed();
    ui::Prompt::message(QStringLiteral("No doctor has the code \"%1\". ").arg(typed.trimmed()) +
                            (own.isEmpty() ? QStringLiteral("The row is left without a doctor.")
                                           : QStringLiteral("The row keeps Dr. %1.").arg(name.isEmpty() ? own : name)),
                        QString(), ui::Prompt::Icon::Warning);
    grid_.setRow(row);
    grid_.setCol(ColName);
}

void DoctorsFees::recomputeRow()
{
    const int r = grid_.Row();
    // Only the case-share grids derive the PhilHealth fee from their shares.
    if (r >= 1 && columns_.hasCaseShares())
        setCell(r, ColPhilHealth, (readMoney(cell(r, firstCaseCol())) + readMoney(cell(r, secondCaseCol()))).text());
}

bool DoctorsFees::pfTotalCheck()
{
    host_.setPFpackage(SumPhilHealthPF());
    // The exact amounts are compared, not the case rates' fee taken to a whole peso.
    if (host_.pfPackage() > host_.totalCaseRatePF()) {
        ui::Prompt::message(QStringLiteral("You entered an amount that is greater than the Case rate's amount!"), QString());
        host_.setSaveEnabled(false);
        return false;
    }
    host_.setSaveEnabled(true);
    return true;
}

void DoctorsFees::accreditationReminder()
{
    const int r = grid_.Row();
    const QDate today = today_.isValid() ? today_ : QDate::currentDate();
    if (claims::doctors::checkAccreditation(db::requireDefaultConnection(), cell(r, ColCode), cell(r, ColName), today, inPatient()))
        setCell(r, ColPhilHealth, QStringLiteral("0.00"));
}

void DoctorsFees::cellKeyPress(int keyAscii)
{
    if (keyAscii != 13 || grid_.Row() < 1) {
        refreshTotal();
        return;
    }
    const int r = grid_.Row();
    const bool ip = inPatient();
    // The older grids have no case-rate fee to check against and no accreditation reminders.
    const bool levelled = levelledRoles();
    const bool checkSites = site().feeTotalCheckOnEnter && !levelled;
    if (grid_.Col() == ColCode) {
        const QString typed = grid_.EditText();
        if (typed.isEmpty()) {
            emptyRow(r);
        } else if (!findTypedDoctor(ip)) {
            // Nothing else of the Enter runs on a row left as it stood.
            keepOwnDoctor(r, typed);
            refreshTotal();
            return;
        }
        if (!ip && checkSites && !pfTotalCheck())
            return;
    }
    if (grid_.Col() == ColName && !findNamedDoctor(r)) {
        refreshTotal();
        return;
    }
    if ((grid_.Col() == firstCaseCol() || grid_.Col() == secondCaseCol()) && grid_.Col() >= 0)
        tellNoRole(r);
    // A row without an Actual fee takes its PhilHealth fee as the Actual: the case-share grid
    // when the cell is empty, the older in-patient grid when it reads zero ("0.00" too).
    const bool noActual = levelled ? readMoney(cell(r, ColActual)).isZero() : cell(r, ColActual).isEmpty();
    if (grid_.Col() == ColActual && r < copiedActual_.size())
        copiedActual_[r].clear(); // an Actual fee the clerk typed is his (0.00 is copied again below)
    if (ip && noActual && site().isAllowUpdateDoctorPF) {
        setCell(r, ColActual, cell(r, ColPhilHealth));
        if (!site().farnebFees)
            actualCopied(r);
        if (site().farnebFees) {
            const int base = columns_.farnebBaseColumn();
            setCell(r, base, cell(r, ColActual));
            setCell(r, ColActual, (readMoney(cell(r, ColPhilHealth)) + readMoney(cell(r, base))).text());
        }
    }
    if (!levelled)
        accreditationReminder();
    if (ip && checkSites && !pfTotalCheck())
        return;
    recomputeRow();
    refreshTotal();
}

bool DoctorsFees::findNamedDoctor(int row)
{
    const QString typed = cell(row, ColName).trimmed();
    auto &d = claims::doctors::doctorLookup();
    const QString own = cell(row, ColCode).trimmed();
    // the row's own doctor's name: nothing typed
    if (typed.isEmpty() || (!own.isEmpty() && d.FindDoctor(own) && d.DoctorName().trimmed() == typed))
        return true;
    // A typed name finds the doctor through the picker, as a typed code does; the row then holds
    // his code, name and fees.
    const QString code = d.PickDoctor(typed);
    if (!code.isEmpty() && d.FindDoctor(code)) {
        fillFromDoctor();
        return true;
    }
    const bool kept = !own.isEmpty() && d.FindDoctor(own);
    setCell(row, ColName, kept ? d.DoctorName() : QString());
    ui::Prompt::message(QStringLiteral("No doctor was found by the name \"%1\". ").arg(typed) +
                            (kept ? QStringLiteral("The row keeps Dr. %1.").arg(d.DoctorName().trimmed())
                                  : QStringLiteral("Type the doctor's code in the Code column, or press F3 there to pick him.")),
                        QString(), ui::Prompt::Icon::Warning);
    grid_.setRow(row);
    grid_.setCol(kept ? ColName : ColCode);
    return false;
}

void DoctorsFees::tellNoRole(int row)
{
    if (cell(row, ColCode).trimmed().isEmpty() || !cell(row, roleCol()).trimmed().isEmpty())
        return;
    const QString name = cell(row, ColName).trimmed();
    ui::Prompt::message(QStringLiteral("Dr. %1 has no role in the claim yet, so his row keeps no role and his fee is no share of a role's. "
                                       "Right-click his row to choose his role.")
                            .arg(name.isEmpty() ? cell(row, ColCode).trimmed() : name),
                        QString(), ui::Prompt::Icon::Information);
}

void DoctorsFees::leaveCell()
{
    // Only a code typed over the row's doctor is looked up: leaving the cell otherwise (after
    // Enter filled the row, or without typing) keeps the row as it stands.
    const int r = grid_.Row();
    if (grid_.Col() == ColCode && r >= 1 && grid_.EditText().isEmpty() && rowShowsFees(r)) {
        // An erased code takes the row's doctor away, as Enter on it does.
        clearRow(r);
        refreshTotal();
        return;
    }
    if (grid_.Col() == ColCode && r >= 1 && codeTypedSinceFill(r)) {
        const QString typed = grid_.EditText();
        if (!findTypedDoctor(false)) {
            keepOwnDoctor(r, typed);
            refreshTotal();
            return;
        }
        const bool check = !levelledRoles() && (inPatient() ? site().feeTotalCheckOnLeave : site().feeTotalCheckOnEnter);
        if (check && !pfTotalCheck())
            return;
        recomputeRow();
    }
    refreshTotal();
}

void DoctorsFees::lookupRequest()
{
    const int r = grid_.Row();
    if (r < 1)
        return;
    if (grid_.EditText().isEmpty() && !cell(r, ColCode).isEmpty()) {
        emptyRow(r);
        relativeValueFees();
        return;
    }
    auto &d = claims::doctors::doctorLookup();
    const QString code = d.PickDoctor(QString());
    if (!code.isEmpty() && d.FindDoctor(code))
        fillFromDoctor();
    relativeValueFees();
}

QString DoctorsFees::cellClick()
{
    const int r = grid_.Row();
    QString text;
    if (grid_.Col() == ColCode && r >= 1 && !cell(r, ColCode).isEmpty()) {
        const QString pmcc = GetDocSpecialization(cell(r, ColCode));
        if (pmcc.isEmpty())
            text = QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!");
        else
            text = columns_.specializationCaption ? QStringLiteral("Specialization Code: ") + pmcc : pmcc;
    }
    recomputeRow();
    return text;
}

} // namespace claims::computation::fees
