/*
 * Works out the doctors' professional fees in a grid with one doctor a row, from each row's role
 * tag, the case-rate total and the relative value. The cells hold the working state, next to
 * row-indexed lists that remember how an Actual fee or a code got there. InitGridDoctor lays the
 * grid out before showLines fills it. A role choice runs prepareMenu, runCommand, completeRow and
 * refreshTotal; a relative value enters through setRUV, and relativeValueFees or ComputeRVUPF
 * spreads it over the rows. For a save, settleRowsForSave comes before lines().
 */
#include "claims/computation/fees/DoctorsFees.h"

#include "platform/db/DefaultConnection.h"

#include "claims/entry/doctors/FeeCell.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/suite/DoctorLibrary.h"
#include "platform/ui/Prompt.h"
#include "shared/lookups/PackageLookups.h"

#include <cmath>
#include <cstdlib>

namespace claims::computation::fees {

using shared::Money;
using shared::Rounding;

namespace {

db::Connection &conn() { return db::requireDefaultConnection(); }

Money readMoney(const QString &text) { return Money::readOrZero(text, Rounding::HalfAway); }

// A fee cell as the save stores it (a column the layout lacks is 0.00).
Money storedFee(const ui::GridModel &grid, int row, int col) { return col < 0 ? Money() : claims::doctors::storedFee(grid, row, col); }
QString siteText(std::int64_t pesos) { return Money::fromPesos(pesos).text(); }

const char *const kTitle = "TITLE";

} // namespace

// Gives a tenths share as text without rounding and without trailing zeros. 1234.55 at 3 tenths is
// 123455 * 3 = 370365 thousandths, so "370.365"; 1000.00 at 6 tenths is "600", with no decimal
// point.
QString shareText(Money total, int tenths)
{
    // total is in centavos; times tenths/10 gives thousandths of a peso, exactly.
    const std::int64_t milli = total.centavos() * tenths;
    // The sign is kept apart from the digits because the whole part alone can lose it: -5
    // thousandths has a whole part of 0 and must read "-0.005".
    const std::int64_t whole = std::llabs(milli) / 1000;
    std::int64_t frac = std::llabs(milli) % 1000;
    QString text = (milli < 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
    if (frac != 0) {
        // The padding to three digits keeps the value right: 100.10 at 7 tenths leaves 70
        // thousandths, which must become "070" and then "07", for "70.07" and not "70.7".
        QString digits = QStringLiteral("%1").arg(frac, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

// Builds the popup's item list once. The names are the commands that runCommand compares and the
// keys that item() searches, so a renamed item must be renamed in those places and in the tables
// of prepareMenu, numbered and otherRole.
DoctorsFees::DoctorsFees(ui::GridModel &grid, FeeHost &host, const DoctorGridProfile &columns) : grid_(grid), host_(host), columns_(columns)
{
    // The popup's items in menu order, with their design states.
    const bool ip = inPatient();
    auto add = [this](const char *name, const char *caption, bool visible) {
        menu_.append({QString::fromLatin1(name), QString::fromLatin1(caption), false, visible, true});
    };
    if (levelledRoles()) {
        // Four roles by level: to 5 in-patient (no fifth cardiologist), to 2 out-patient.
        add("mnuBlank", "(No Role)", true); // clears the row's role
        static const char *const names[] = {"Physician", "Surgeon", "Cardio", "Anes"};
        static const char *const captions[] = {"Physician", "Surgeon", "Cardiologist", "Anesthesiologist"};
        // With the cardiologist this gives 4 * 5 - 1 = 19 roles in-patient and 8 out-patient,
        // besides "(No Role)"; without him, 15 and 6.
        for (int level = 1; level <= (ip ? 5 : 2); ++level)
            for (int k = 0; k < 4; ++k) {
                if (k == 2 && (level == 5 || !columns_.cardiologist))
                    continue;
                // The first level has no number, so its names are the plain ones that runCommand
                // maps to base roles: "mnuSurgeon", then "mnuSurgeon2".
                const QByteArray suffix = level == 1 ? QByteArray() : QByteArray::number(level);
                const QByteArray caption = level == 1 ? QByteArray(captions[k]) : QByteArray(captions[k]) + ' ' + suffix;
                add(("mnu" + QByteArray(names[k]) + suffix).constData(), caption.constData(), true);
            }
        return;
    }
    add("mnuBlank", "(No Role)", true); // clears the row's role: a caption, not an empty line
    add("mnuPhysician", "Physician", true);
    if (ip)
        add("mnuPhysician_Surgeon", "Physician/Surgeon", false);
    add("mnuSurgeon", "Surgeon", true);
    add("mnuCardio", "Cardiologist", !ip);
    add("mnuAnes", "Anesthesiologist", true);
    add("mnu_Obstetrician", "Obstetrician", true);
    add("mnu_Pediatrician", "Pediatrician", true);
    // The numbered roles start hidden. prepareMenu later shows those of the obstetricians and
    // pediatricians, and "Surgeon 2" on a row tagged S2.
    for (int n = 2; n <= 4; ++n) {
        const QByteArray num = QByteArray::number(n);
        for (const char *base : {"Physician", "Surgeon", "Cardio", "Anes"}) {
            static const QHash<QByteArray, QByteArray> captions{{"Physician", "Physician"}, {"Surgeon", "Surgeon"},
                                                                 {"Cardio", "Cardiologist"}, {"Anes", "Anesthesiologist"}};
            add(("mnu" + QByteArray(base) + num).constData(), (captions[base] + ' ' + num).constData(), false);
        }
        add(("mnu_Obstetrician" + num).constData(), (n == 4 && ip ? QByteArray("Obstetrician4") : "Obstetrician " + num).constData(), false);
        add(("mnu_Pediatrician" + num).constData(), ("Pediatrician " + num).constData(), false);
    }
    if (ip) {
        add("mnuPhysician5", "Physician 5", false);
        add("mnuSurgeon5", "Surgeon 5", false);
        add("mnuAnes5", "Anesthesiologist 5", false);
    }
    // The reader roles stay hidden until prepareMenu finds the site's readerRoles set and no
    // sharing in force.
    add("mnuRadTech", "RadTech", false);
    add("mnuPathoReader", "Patho Reader", false);
    add("mnuECGReader", "ECG Reader", false);
    add("mnuRadReader", "Rad Reader", false);
    add("mnuRODCharge", "ROD Charge", false);
    add("mnu2DEchoReader", "2D Echo Reader", false);
    add("mnuReferral", "Referral", true);
}

// Null for a name this window's menu lacks, such as a third level out-patient in a levelled grid.
// The pointer is into menu_, so it must not be kept across a change of the list.
MenuItem *DoctorsFees::item(const QString &name)
{
    for (MenuItem &m : menu_)
        if (m.name == name)
            return &m;
    return nullptr;
}

// --- Grid ---

void DoctorsFees::InitGridDoctor(int widthTwips)
{
    // Resets the grid to its heading row and one empty doctor row, then sets lengths, widths,
    // types and locks from the column profile.
    auto &g = grid_;
    g.setCols(columns_.columns);
    g.setRows(2);
    g.setFixedCols(0);
    g.setFixedRows(1);
    // The older eras' grids have no case-share columns: their role and base-fee columns are untitled.
    g.setFormatString(columns_.hasCaseShares() ? QStringLiteral("<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |")
                                               : QStringLiteral("<Code |<Doctor's Name |>Actual |>PhilHealth |"));
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < columns_.columns; ++c)
            g.setTextMatrix(r, c, QString());
    // The case-share grid divides its width by seven, the older grids by five.
    const bool shares = columns_.hasCaseShares();
    g.SetColumnMaxLength(ColCode, shares ? 30 : 15);
    g.SetColumnMaxLength(ColActual, shares ? 10 : 8);
    g.SetColumnMaxLength(ColPhilHealth, shares ? 10 : 8);
    // At 7000 twips the case-share grid gets 7000 / 7 - 100 = 900 a fee column, 550 for the code
    // and 1850 for the name. The older grids get 7000 / 5 - 75 = 1325, 975 and 2650.
    const int w = shares ? int(std::lround(widthTwips / 7.0 - 100)) : int(std::nearbyint(widthTwips / 5.0 - 75));
    g.setColWidth(ColActual, w);
    g.setColWidth(ColCode, w - 350);
    g.setColWidth(ColName, shares ? w * 2 + 50 : w * 2);
    // A layout without case-share columns gives a negative column number, which is skipped here
    // and in the loop for the column types.
    for (int c : {int(ColPhilHealth), firstCaseCol(), secondCaseCol()})
        if (c >= 0)
            g.setColWidth(c, w);
    g.setColWidth(roleCol(), 500);
    // Zero width hides the column while its cells can still be read and written.
    g.setColWidth(columns_.baseFeeColumn, 0);
    g.SetColumnType(ColCode, ui::GridModel::Code);
    for (int c : {int(ColActual), int(ColPhilHealth), firstCaseCol(), secondCaseCol()})
        if (c >= 0) {
            g.SetColumnType(c, ui::GridModel::Amount);
            g.SetColumnNonNegative(c, true); // no fee is negative
        }
    const bool update = site().isAllowUpdateDoctorPF;
    if (shares) {
        // The case-share grid: code, name and Actual typed only with the setting; PhilHealth is
        // the sum of the shares.
        for (int c : {ColCode, ColName, ColActual})
            g.SetColumnLocked(c, !update);
        g.SetColumnLocked(ColPhilHealth, true);
        g.SetColumnLookup(ColCode, update ? 1 : 0);
    } else {
        // The older grids: the code (with its look-up) and the PhilHealth fee are always typed,
        // the Actual fee only with the setting; the name comes from the doctor master.
        g.SetColumnLocked(ColCode, false);
        g.SetColumnLocked(ColName, true);
        g.SetColumnLocked(ColActual, !update);
        g.SetColumnLocked(ColPhilHealth, false);
        g.SetColumnLookup(ColCode, 1);
    }
    // Role and base fee are written by the commands and completeRow, so typing in them is shut off
    // whatever the settings are.
    for (int c : {roleCol(), columns_.baseFeeColumn})
        g.SetColumnLocked(c, true);
    // These lists are indexed by grid row. Left over from an earlier grid, they would describe
    // other doctors' rows.
    loadedActual_.clear();
    filledActual_.clear();
    copiedActual_.clear();
    filledCode_.clear();
}

// Adds a row when the last one has a code, and puts the cursor in its code cell. An untouched
// single row brings the message; an empty last row below others is left as it is, without a
// message, so empty rows do not pile up.
void DoctorsFees::cmdAdd_Click()
{
    if (cell(1, ColCode).isEmpty() && grid_.Rows() == 2) {
        ui::Prompt::message(QStringLiteral("Please enter at least one doctor."), QString::fromLatin1(kTitle), ui::Prompt::Icon::Information);
        return;
    }
    const int last = grid_.Rows() - 1;
    if (cell(last, ColCode).isEmpty())
        return;
    grid_.setRows(grid_.Rows() + 1);
    grid_.setRow(grid_.Rows() - 1);
    grid_.setCol(ColCode);
}

// Rounds each row to centavos before adding, since a share may carry thousandths: a cell of
// 370.365 counts as 370.37. The total therefore agrees with the rows taken at two decimals.
Money DoctorsFees::SumPhilHealthPF() const
{
    Money total;
    for (int r = 1; r < grid_.Rows(); ++r)
        total = (total + readMoney(cell(r, ColPhilHealth)).rounded(2, Rounding::HalfAway));
    return total;
}

// What the host receives is the sum of the PhilHealth column, not of the Actual column.
void DoctorsFees::refreshTotal() { host_.setTotalActualPF(SumPhilHealthPF()); }

// Looks for the whole tag on rows other than the given one: "P" matches neither "PS" nor "P2".
bool DoctorsFees::IsRoleTagUsed(const QString &tag, int row) const
{
    for (int r = 1; r < grid_.Rows(); ++r)
        if (r != row && cell(r, roleCol()) == tag)
            return true;
    return false;
}

// Gives the first row with the tag, or 0, which is the heading row. A caller about to write must
// know that the tag exists, as share() does from its conditions.
int DoctorsFees::FindRoleRow(const QString &tag) const
{
    for (int r = 1; r < grid_.Rows(); ++r)
        if (cell(r, roleCol()) == tag)
            return r;
    return 0;
}

// Marks the row's Actual fee as a copy of the PhilHealth fee, so that lines() does not report it
// as a fee of its own.
void DoctorsFees::actualCopied(int row)
{
    if (row < 1)
        return;
    if (copiedActual_.size() < row + 1)
        copiedActual_.resize(row + 1);
    // The cell's text is kept, not its amount, so even the same amount retyped in another form no
    // longer counts as a copy.
    copiedActual_[row] = cell(row, ColActual);
}

// Remembers the Actual fee the row was loaded with. completeRow uses it as the base to which the
// PhilHealth fee is added when farnebFees is set.
void DoctorsFees::setLoadedActual(int row, Money actual)
{
    if (row < 1)
        return;
    if (loadedActual_.size() < row + 1)
        loadedActual_.resize(row + 1);
    loadedActual_[row] = actual;
}

// --- Fee lines ---

void DoctorsFees::showLines(const QVector<FeeLine> &lines)
{
    // Without lines the grid stays as it is, so a new computation keeps its empty row for typing.
    if (lines.isEmpty())
        return;
    // Cutting back to the heading row drops the old doctors; the marks for copied fees are indexed
    // by row and go with them.
    grid_.setRows(1);
    copiedActual_.clear();
    for (const FeeLine &line : lines) {
        const int r = grid_.Rows();
        grid_.setRows(r + 1);
        setCell(r, ColCode, line.doctorId);
        setCell(r, ColName, line.doctorName);
        setCell(r, ColActual, line.actual.text());
        setCell(r, ColPhilHealth, line.philHealth.text());
        setCell(r, firstCaseCol(), line.firstCase.text());
        setCell(r, secondCaseCol(), line.secondCase.text());
        setCell(r, roleCol(), line.role);
        setLoadedActual(r, line.actual);
        rememberCode(r, line.doctorId);
    }
    // An amount of zero on the grid's current row may be typed over.
    if (site().isAllowUpdateDoctorPF) {
        // Both spellings of zero count here; an empty cell does not.
        const QString current = cell(grid_.Row(), ColActual).trimmed();
        if (current == QLatin1String("0.00") || current == QLatin1String("0"))
            grid_.SetColumnLocked(ColActual, false);
    }
}

// Reads the rows that have a code, giving the code as the cell holds it. The filed spelling of a
// typed code is there once settleRowsForSave has run.
QVector<FeeLine> DoctorsFees::lines() const
{
    QVector<FeeLine> out;
    for (int r = 1; r < grid_.Rows(); ++r) {
        const QString code = cell(r, ColCode);
        if (code.isEmpty())
            continue;
        // An Actual fee still equal to the remembered copy goes out as zero. If 750.00 was copied
        // from PhilHealth and the clerk then types 900.00, the texts differ and 900.00 is
        // reported.
        const bool copied = r < copiedActual_.size() && !copiedActual_[r].isEmpty() && cell(r, ColActual) == copiedActual_[r];
        out << FeeLine{code,
                       cell(r, ColName),
                       copied ? Money() : storedFee(grid_, r, ColActual),
                       storedFee(grid_, r, ColPhilHealth),
                       storedFee(grid_, r, firstCaseCol()),
                       storedFee(grid_, r, secondCaseCol()),
                       cell(r, roleCol())};
    }
    return out;
}

// Returns an empty text when the rows can be saved, else the message for the first row that
// cannot. Rows above that one may already have had their codes rewritten, which a second call
// accepts.
QString DoctorsFees::settleRowsForSave()
{
    for (int r = 1; r < grid_.Rows(); ++r) {
        const QString code = cell(r, ColCode).trimmed();
        if (code.isEmpty()) {
            // A row without a code passes if it shows no fees; lines() leaves it out.
            if (rowShowsFees(r))
                return QStringLiteral("Row %1 of the doctors shows fees without a doctor's code. Enter the doctor's code or empty the row.").arg(r);
            continue;
        }
        // The row's own doctor (loaded with the claim, found or picked) keeps his code, even one
        // the doctors' file no longer holds; a code typed over him is stored as the file spells it.
        if (r < filledCode_.size() && cell(r, ColCode) == filledCode_[r])
            continue;
        // An empty answer means the doctors' file lacks the code, and the save is refused.
        const QString filed = suite::DoctorLibrary::fileCode(conn(), code);
        if (filed.isEmpty())
            return QStringLiteral("No doctor has the code \"%1\" (row %2 of the doctors). Enter the doctor's code or empty the row.").arg(code).arg(r);
        setCell(r, ColCode, filed);
    }
    return {};
}

// Empties the cells instead of writing 0.00 and leaves the Actual fees and roles alone.
void DoctorsFees::clearPhilHealth()
{
    for (int r = 1; r < grid_.Rows(); ++r)
        setCell(r, ColPhilHealth, QString());
}

// --- Popup ---

bool DoctorsFees::procedureCaseRate() const
{
    // Both codes are always looked up; both come from the window's code labels.
    const bool second = shared::IsProcedureCode(host_.SecondICDRVS());
    const bool first = shared::IsProcedureCode(host_.FirstICDRVS());
    return first || second;
}

// Sharing exists in-patient with AutoComputePFSharing set. One procedure code among the two is
// enough for Procedure; with neither it is Medical. The code look-ups are made when the first test
// lets them through.
Sharing DoctorsFees::sharingMode() const
{
    if (!inPatient() || !site().AutoComputePFSharing)
        return Sharing::None;
    return procedureCaseRate() ? Sharing::Procedure : Sharing::Medical;
}

// Sets ticks, captions and visibility for the current row, and returns false when no popup should
// open. It may also write the row's PhilHealth fee, so it is more than a question.
bool DoctorsFees::prepareMenu(int button)
{
    const bool ip = inPatient();
    const Sharing mode = sharingMode();
    const int r = grid_.Row();
    if (button != 2 || r < 1 || cell(r, ColName).isEmpty())
        return false;
    const QString t = cell(r, roleCol());
    if (levelledRoles()) {
        // The tick of the row's role; the fourth and fifth levels are never ticked in-patient.
        static const QStringList tickable{"P", "S", "C", "A", "P2", "S2", "C2", "A2", "P3", "S3", "C3", "A3"};
        static const QHash<QString, QString> names{{"P", "Physician"}, {"S", "Surgeon"}, {"C", "Cardio"}, {"A", "Anes"}};
        for (MenuItem &m : menu_)
            if (m.name != QLatin1String("mnuBlank") && !m.name.endsWith(QLatin1Char('4')) && !m.name.endsWith(QLatin1Char('5')))
                m.checked = false;
        // The item's name is built from the tag: "S3" gives "mnu", "Surgeon" and "3". item() may
        // answer null, as for S3 in the two-level out-patient menu, and then nothing is ticked.
        if (tickable.contains(t))
            if (MenuItem *m = item(QStringLiteral("mnu") + names.value(t.left(1)) + t.mid(1)))
                m->checked = true;
        return true;
    }

    static const QHash<QString, QString> itemOfTag{
        {"P", "mnuPhysician"}, {"P2", "mnuPhysician2"}, {"P3", "mnuPhysician3"}, {"S", "mnuSurgeon"}, {"S2", "mnuSurgeon2"},
        {"S3", "mnuSurgeon3"}, {"A", "mnuAnes"}, {"A2", "mnuAnes2"}, {"A3", "mnuAnes3"}, {"C", "mnuCardio"}, {"C2", "mnuCardio2"},
        {"C3", "mnuCardio3"}, {"R", "mnuReferral"}, {"PS", "mnuPhysician_Surgeon"}, {"OB", "mnu_Obstetrician"}, {"PD", "mnu_Pediatrician"},
        {"RT", "mnuRadTech"}, {"PR", "mnuPathoReader"}, {"ECG", "mnuECGReader"}, {"RR", "mnuRadReader"}, {"ROD", "mnuRODCharge"},
        {"2D", "mnu2DEchoReader"}};
    static const QStringList base{"P", "P2", "P3", "S", "S2", "S3", "A", "A2", "A3", "C", "C2", "C3"};
    static const QStringList readers{"RT", "PR", "ECG", "RR", "ROD", "2D"};
    // Which tags can show a tick depends on the window and the sharing mode. A row tagged outside
    // the list, such as "P4", opens the popup with no tick.
    QStringList checkable;
    if (!ip)
        checkable = QStringList{"P", "P2", "S", "S2", "A", "A2", "C", "C2", "OB", "PD"} + readers;
    else if (mode == Sharing::Procedure)
        checkable = base + QStringList{"R", "PS", "OB", "PD"};
    else if (mode == Sharing::Medical)
        checkable = base + QStringList{"R", "PS"};
    else
        checkable = base + readers;
    for (MenuItem &m : menu_)
        m.checked = false;
    if (checkable.contains(t))
        if (MenuItem *m = item(itemOfTag.value(t)))
            m->checked = true;
    if (t == QLatin1String("S2"))
        item(QStringLiteral("mnuSurgeon2"))->visible = true;

    // In a medical case the physician and the referral have fixed shares, written as the popup
    // opens and kept even if it is dismissed. From a total of 1000.00 the physician gets 600 and
    // the referral 400.
    if (mode == Sharing::Medical) {
        if (t == QLatin1String("P"))
            setCell(r, ColPhilHealth, shareText(host_.totalCaseRatePF(), 6));
        else if (t == QLatin1String("R"))
            setCell(r, ColPhilHealth, shareText(host_.totalCaseRatePF(), 4));
    }

    const QStringList obPd{"mnu_Obstetrician", "mnu_Obstetrician2", "mnu_Obstetrician3", "mnu_Obstetrician4",
                           "mnu_Pediatrician", "mnu_Pediatrician2", "mnu_Pediatrician3", "mnu_Pediatrician4"};
    const QStringList readerItems{"mnuRadTech", "mnuPathoReader", "mnuECGReader", "mnuRadReader", "mnuRODCharge", "mnu2DEchoReader"};
    // Without sharing the obstetrician, pediatrician and permitted reader items are shown; with
    // it, the choice of a procedure or medical case decides about the surgical ones.
    if (!ip || mode == Sharing::None) {
        for (const QString &n : obPd)
            item(n)->visible = true;
        if (site().readerRoles)
            for (const QString &n : readerItems)
                item(n)->visible = true;
    } else {
        const bool procedure = mode == Sharing::Procedure;
        item(QStringLiteral("mnuReferral"))->caption = procedure ? QStringLiteral("Referral") : QStringLiteral("Co-Physician(Referral)");
        // These names can be used without a null test because this branch runs in-patient, where
        // the constructor adds all three. A medical case hides and disables them.
        for (const char *n : {"mnuPhysician_Surgeon", "mnuSurgeon", "mnuAnes"}) {
            item(QString::fromLatin1(n))->enabled = procedure;
            item(QString::fromLatin1(n))->visible = procedure;
        }
    }
    return true;
}

// Settles the current row after the popup: relative-value fees first, then the Actual fee. A zero
// Actual fee takes the PhilHealth amount; with farnebFees in-patient, one already present becomes
// base plus PhilHealth.
void DoctorsFees::completeRow()
{
    const int r = grid_.Row();
    if (r < 1)
        return;
    // The levelled grids' relative-value fees come first, whatever was chosen.
    relativeValueFees();
    const bool farneb = inPatient() && site().farnebFees;
    const int base = columns_.farnebBaseColumn();
    // The old Actual text has to reach the base column before the next write replaces it. With
    // farnebFees the amount is not marked as copied, so lines() reports it as an Actual fee.
    if (readMoney(cell(r, ColActual)).isZero()) {
        if (farneb)
            setCell(r, base, cell(r, ColActual));
        setCell(r, ColActual, cell(r, ColPhilHealth));
        if (!farneb)
            actualCopied(r);
        if (inPatient()) {
            if (filledActual_.size() < r + 1)
                filledActual_.resize(r + 1);
            filledActual_[r] = readMoney(cell(r, ColActual));
        }
    } else if (farneb) {
        // The base comes from the remembered loaded amount, not from the cell, which may already
        // include a PhilHealth fee. With 500.00 loaded and a PhilHealth fee of 1000 the Actual fee
        // is 1500.0, and stays so when the popup is opened again.
        const Money loaded = r < loadedActual_.size() ? loadedActual_[r] : Money();
        const Money filled = r < filledActual_.size() ? filledActual_[r] : Money();
        setCell(r, base, (loaded.isZero() ? filled : loaded).plainText());
        setCell(r, ColActual, (readMoney(cell(r, ColPhilHealth)) + readMoney(cell(r, base))).format(u"#######0.0"));
    }
}

// --- Role commands ---

struct DoctorsFees::ShareCase {
    QStringList others;                  // tags other rows must carry
    QVector<QPair<QString, int>> writes; // tag ("" the current row) and its share in tenths; -1 the whole fee
};

// Applies the first case whose tags are all on other rows and skips the rest, so a caller lists
// the fuller combinations first and the case without conditions last. With a total of 10000.00, a
// physician joining S and A gives S 6000, A 3000 and himself 1000.
void DoctorsFees::share(const QVector<ShareCase> &cases)
{
    const int r = grid_.Row();
    for (const ShareCase &c : cases) {
        bool holds = true;
        for (const QString &t : c.others)
            holds = holds && IsRoleTagUsed(t, r);
        if (!holds)
            continue;
        for (const auto &[tag, tenths] : c.writes) {
            // A case may write to a named tag only if it also requires it. Without that,
            // FindRoleRow could answer 0 and the share would land in the heading row.
            const int row = tag.isEmpty() ? r : FindRoleRow(tag);
            const Money total = host_.totalCaseRatePF();
            // This can change the PhilHealth fee of other doctors, whereas completeRow fills in
            // the Actual fee of the current row alone.
            setCell(row, ColPhilHealth, tenths < 0 ? total.text() : shareText(total, tenths));
        }
        return;
    }
}

void DoctorsFees::tag(const QString &t) { setCell(grid_.Row(), roleCol(), t); }

// Rounds to a whole number of units with halves to even: 120.50 is 12050 hundredths and gives 120,
// 121.50 gives 122.
std::int64_t DoctorsFees::ruvUnits() const
{
    if (lblRUV.isEmpty())
        return 0;
    // The RUV read as a whole number, halves to even.
    const Money units = readMoney(lblRUV);
    return shared::mulDiv(units.centavos(), 1, 100, Rounding::HalfEven);
}

// 250 a day, at most 1000; the days in full width (an empty box reads 0).
QString DoctorsFees::physicianSiteAmount() const
{
    // Three days give 750, four give 1000, and from the fifth day the amount stays at 1000.
    const std::int64_t days = host_.confinementDays();
    return siteText(days > 4 ? 1000 : 250 * days);
}
// 40 pesos a unit for the surgeon and 12 for the anesthesiologist: 100 units make 4000 and 1200.
QString DoctorsFees::surgeonSiteAmount() const { return siteText(40 * ruvUnits()); }
QString DoctorsFees::anesSiteAmount() const { return siteText(12 * ruvUnits()); }

// Out-patient this tags the row and, with farnebFees, sets a flat 250. In-patient the shares of a
// procedure case come first and may rewrite the surgeon's, anesthesiologist's or referral's row
// too.
void DoctorsFees::physician()
{
    const int r = grid_.Row();
    if (!inPatient()) {
        tag(QStringLiteral("P"));
        if (site().farnebFees)
            setCell(r, ColPhilHealth, siteText(250));
        return;
    }
    tag(QStringLiteral("P"));
    if (site().AutoComputePFSharing && procedureCaseRate())
        share({{{"S", "A"}, {{"S", 6}, {"A", 3}, {"", 1}}},
               {{"PS", "A"}, {{"PS", 6}, {"A", 3}, {"", 1}}},
               {{"PS", "R"}, {{"PS", 6}, {"R", 3}, {"", 1}}},
               {{"A"}, {{"A", 3}, {"", 7}}},
               {{}, {{"", -1}}}});
    // Coming last, the site's daily amount replaces the share just written on this row; shares
    // given to other rows stay.
    if (site().farnebFees)
        setCell(r, ColPhilHealth, physicianSiteAmount());
}

void DoctorsFees::referral()
{
    // Tagged in every state (with the sharing off too).
    tag(QStringLiteral("R"));
    // The order of the cases decides when several roles are present: with S, A and P tagged, the S
    // and A case wins and the physician's fee is not touched. With S and P alone, 10000.00 splits
    // into 6000, 1000 and 3000 for the referral.
    if (inPatient() && site().AutoComputePFSharing && procedureCaseRate())
        share({{{"PS", "A"}, {{"PS", 6}, {"A", 3}, {"", 1}}},
               {{"S", "A"}, {{"S", 6}, {"A", 3}, {"", 1}}},
               {{"S", "P"}, {{"S", 6}, {"P", 1}, {"", 3}}},
               {{"PS"}, {{"PS", 7}, {"", 3}}},
               {{"S"}, {{"S", 7}, {"", 3}}},
               {{}, {{"", -1}}}});
}

// One row may carry PS; a second is refused before anything is written. Unlike physician(), the
// sharing here does not ask for a procedure code, and the site's amount applies when sharing is
// off.
void DoctorsFees::physicianSurgeon()
{
    const int r = grid_.Row();
    if (IsRoleTagUsed(QStringLiteral("PS"), r)) {
        ui::Prompt::message(QStringLiteral("This item is already tagged!"), QString());
        return;
    }
    tag(QStringLiteral("PS"));
    if (site().AutoComputePFSharing)
        share({{{"A", "R"}, {{"", 6}, {"A", 3}, {"R", 1}}}, {{"A"}, {{"", 7}, {"A", 3}}}, {{}, {{"", -1}}}});
    else if (site().farnebFees)
        setCell(r, ColPhilHealth, physicianSiteAmount());
}

void DoctorsFees::surgeon()
{
    const int r = grid_.Row();
    tag(QStringLiteral("S"));
    if (inPatient() && site().AutoComputePFSharing) {
        // The whole fee (case 5) goes when no physician and no anesthesiologist is tagged.
        const bool wholeFee = !IsRoleTagUsed(QStringLiteral("A"), r) && !IsRoleTagUsed(QStringLiteral("P"), r);
        // If A, R and P are all tagged, the first case applies and the physician keeps the fee he
        // had. A referral alone matches no case with conditions, so the surgeon gets the whole
        // fee.
        share({{{"A", "R"}, {{"A", 3}, {"R", 1}, {"", 6}}},
               {{"P", "A"}, {{"P", 1}, {"A", 3}, {"", 6}}},
               {{"P"}, {{"P", 3}, {"", 7}}},
               {{"A"}, {{"A", 3}, {"", 7}}},
               {{}, {{"", -1}}}});
        // The site's amount replaces a whole fee but not a share: a surgeon who splits with others
        // keeps his 6 or 7 tenths.
        if (wholeFee && site().farnebFees)
            setCell(r, ColPhilHealth, surgeonSiteAmount());
        return;
    }
    if (site().farnebFees)
        setCell(r, ColPhilHealth, surgeonSiteAmount());
}

// Tagging an anesthesiologist does not share anything by itself. His 3 tenths are written when a
// physician, referral or surgeon command runs with his tag in place.
void DoctorsFees::anesthesiologist()
{
    tag(QStringLiteral("A"));
    if (site().farnebFees)
        setCell(grid_.Row(), ColPhilHealth, anesSiteAmount());
}

// Handles the roles of level two to five from a table. True means the name was one of these, even
// if the role was refused, so runCommand looks no further; false passes the name on to otherRole.
bool DoctorsFees::numbered(const QString &itemName)
{
    struct Numbered {
        const char *item, *tag;
        QStringList lower;
        const char *notCurrent; // the current row must not carry this tag ("" none)
        const char *message;    // "" refuses silently
        bool inPatientOnly;
    };
    const bool ip = inPatient();
    static const QVector<Numbered> table{
        {"mnuPhysician2", "P2", {"P"}, "P", "Physician is still available!", false},
        {"mnuSurgeon2", "S2", {"S"}, "S", "Surgeon is still available!", false},
        {"mnuAnes2", "A2", {"A"}, "A", "Anesthesiologist is still available!", false},
        {"mnuPhysician3", "P3", {"P", "P2"}, "", "Physician/Physician2 is  still available!", false},
        {"mnuSurgeon3", "S3", {"S", "S2"}, "", "Surgeon/Surgeon2 is still Available!", false},
        {"mnuAnes3", "A3", {"A", "A2"}, "", "Anesthesiologist/Anesthesiologist2 is still available!", false},
        {"mnuPhysician4", "P4", {"P", "P2", "P3"}, "", "", false},
        {"mnuSurgeon4", "S4", {"S", "S2", "S3"}, "", "", false},
        {"mnuAnes4", "A4", {"A", "A2", "A3"}, "", "", false},
        {"mnuPhysician5", "P5", {"P", "P2", "P3", "P4"}, "", "", true},
        {"mnuSurgeon5", "S5", {"S", "S2", "S3", "S4"}, "", "", true},
        {"mnuAnes5", "A5", {"A", "A2", "A3", "A4"}, "", "", true},
        {"mnuCardio2", "C2", {"C"}, "C", "Cardiologist is still available!", false},
        {"mnuCardio3", "C3", {"C", "C2"}, "", "Cardiologist/Cardiologist2 is  still available!", true},
        {"mnuCardio4", "C4", {"C", "C2", "C3"}, "", "", true},
    };
    for (const Numbered &n : table) {
        if (itemName != QLatin1String(n.item))
            continue;
        // Counting the name as handled makes the item do nothing out-patient, with no message.
        if (n.inPatientOnly && !ip)
            return true; // an item without a command in this window
        const int r = grid_.Row();
        const QString t = QString::fromLatin1(n.tag);
        // A level is given when it is free and the levels below it are taken: "P3" needs both P
        // and P2. A taken level and a missing lower one bring the same message.
        bool ok = !levelTaken(t, r);
        for (const QString &lower : n.lower)
            ok = ok && levelTaken(lower, r);
        // The in-patient Anesthesiologist 2 sets no condition on the row's own tag.
        const bool ownTest = *n.notCurrent && !(ip && t == QLatin1String("A2"));
        if (ownTest && cell(r, roleCol()) == QLatin1String(n.notCurrent))
            ok = false;
        // Fourth and fifth levels have no message, so a refusal leaves the row unchanged without a
        // word.
        if (ok)
            tag(t);
        else if (*n.message)
            ui::Prompt::message(QString::fromLatin1(n.message), QString());
        return true;
    }
    return false;
}

// The tags in the first table may stand on several rows, those in the second on one. "(No Role)"
// removes the tag.
bool DoctorsFees::otherRole(const QString &itemName)
{
    static const QHash<QString, QString> free{{"mnuCardio", "C"}, {"mnu_Obstetrician", "OB"}, {"mnu_Pediatrician", "PD"}};
    static const QHash<QString, QString> unique{
        {"mnu_Obstetrician2", "OB2"}, {"mnu_Obstetrician3", "OB3"}, {"mnu_Obstetrician4", "OB4"}, {"mnu_Pediatrician2", "PD2"},
        {"mnu_Pediatrician3", "PD3"}, {"mnu_Pediatrician4", "PD4"}, {"mnuRadTech", "RT"},       {"mnuPathoReader", "PR"},
        {"mnuECGReader", "ECG"},      {"mnuRadReader", "RR"},      {"mnuRODCharge", "ROD"},     {"mnu2DEchoReader", "2D"}};
    if (free.contains(itemName)) {
        tag(free.value(itemName));
        return true;
    }
    if (unique.contains(itemName)) {
        const QString t = unique.value(itemName);
        if (IsRoleTagUsed(t, grid_.Row()))
            ui::Prompt::message(QStringLiteral("This item is already tagged!"), QString());
        else
            tag(t);
        return true;
    }
    if (itemName == QLatin1String("mnuBlank")) {
        const int r = grid_.Row();
        setCell(r, roleCol(), QString());
        // In-patient the PhilHealth and case shares go with the role, since they were given for
        // it. The Actual fee is not cleared here.
        if (inPatient() && !levelledRoles())
            for (int c : {int(ColPhilHealth), firstCaseCol(), secondCaseCol()})
                setCell(r, c, QString());
        return true;
    }
    return false;
}

bool DoctorsFees::levelTaken(const QString &t, int row) const { return inPatient() ? CheckDoctorRole(t, row) : IsRoleTaken(t, row); }

// A base role of the levelled grids: one row each; at FARNEB with the site's own fee.
void DoctorsFees::baseRole(const QString &t)
{
    // Gives a first-level role if it is still free; a refused one leaves tag and fees as they
    // were.
    const int r = grid_.Row();
    if (levelTaken(t, r)) {
        const bool tagged = inPatient() && t != QLatin1String("A");
        ui::Prompt::message(tagged ? QStringLiteral("This item is already tagged!") : QStringLiteral("This item is already tag!"), QString());
        return;
    }
    tag(t);
    // Without the site's own fees the PhilHealth cell waits for relativeValueFees, which
    // completeRow runs next. That step also follows the amounts below and may replace them.
    if (!site().farnebFees)
        return;
    if (t == QLatin1String("P"))
        setCell(r, ColPhilHealth, inPatient() ? physicianSiteAmount() : siteText(250));
    else if (t == QLatin1String("S"))
        setCell(r, ColPhilHealth, surgeonSiteAmount());
    else if (t == QLatin1String("A"))
        setCell(r, ColPhilHealth, anesSiteAmount());
}

// Carries out a chosen item on the current row; a name that no branch knows changes nothing.
// Levelled grids have their own path, without case-rate shares.
void DoctorsFees::runCommand(const QString &itemName)
{
    if (grid_.Row() < 1)
        return;
    if (levelledRoles()) {
        // Only the items this window's menu offers (out-patient: two levels; no cardiologist in
        // the oldest grids).
        if (!item(itemName))
            return;
        static const QHash<QString, QString> base{{"mnuPhysician", "P"}, {"mnuSurgeon", "S"}, {"mnuCardio", "C"}, {"mnuAnes", "A"}};
        if (base.contains(itemName))
            baseRole(base.value(itemName));
        else if (itemName == QLatin1String("mnuBlank"))
            tag(QString());
        else
            numbered(itemName);
        return;
    }
    if (itemName == QLatin1String("mnuPhysician"))
        physician();
    else if (itemName == QLatin1String("mnuReferral"))
        referral();
    else if (itemName == QLatin1String("mnuPhysician_Surgeon")) {
        if (inPatient())
            physicianSurgeon();
    } else if (itemName == QLatin1String("mnuSurgeon"))
        surgeon();
    else if (itemName == QLatin1String("mnuAnes"))
        anesthesiologist();
    else if (!numbered(itemName))
        otherRole(itemName);
}

// --- Relative-value block ---

bool DoctorsFees::LoadAutomaticRUV(const QString &IdNum, bool shareFees)
{
    // Loads the claim's relative value. Without a record it returns false before touching the
    // labels, the recorded values or the fees.
    const db::Recordset rs = conn().call(QStringLiteral("MEDICARE..Medic_GetAutomaticRUVPoint"), {IdNum});
    if (rs.RecordCount() == 0)
        return false;
    auto caption = [&](const char *col) {
        const QVariant v = rs.valueAt(0, QString::fromLatin1(col));
        // A null column gives a caption with no blank at all, so it tests as empty, unlike the
        // caption of an empty text.
        return v.isNull() ? QString() : relativeValueCaption(db::valueText(v));
    };
    lblRVS = caption("code");
    setRUV(caption("Unit"));
    recordedRVS_ = lblRVS;
    recordedRUV_ = lblRUV;
    // With shareFees off, the labels change while the fees in the grid stay as loaded.
    if (shareFees)
        relativeValueFees();
    return true;
}

// The blank goes in front in levelled grids and behind in the others: "120" becomes " 120" or "120
// ". An empty value becomes a single blank, so isEmpty() is false for it.
QString DoctorsFees::relativeValueCaption(const QString &value) const
{
    return levelledRoles() ? QLatin1Char(' ') + value : value + QLatin1Char(' ');
}

// Takes saved texts as they are. The recorded copies keep what was loaded; later changes through
// setRUV or clearRUV leave them alone.
void DoctorsFees::showRecorded(const QString &rvs, const QString &ruv)
{
    lblRVS = rvs;
    setRUV(ruv);
    recordedRVS_ = lblRVS;
    recordedRUV_ = lblRUV;
}

// Sets the RUV and derives its amount, but leaves the grid's fees to the caller. The same caption
// again returns at once, which spares the database call and keeps the amount.
void DoctorsFees::setRUV(const QString &caption)
{
    if (caption == lblRUV)
        return;
    lblRUV = caption;
    const double units = shared::leadingNumber(lblRUV);
    // In-patient the amount comes from the database, and an answer without rows counts as zero. A
    // RUV of zero units shows an empty amount, not 0.00.
    if (inPatient()) {
        const db::Recordset rs = conn().call(QStringLiteral("Medic_GetRVUPts"), {lblRUV});
        const Money amount = rs.RecordCount() > 0 ? Money::fromVariant(rs.valueAt(0, QStringLiteral("Amount"))) : Money();
        lblAmt = units != 0 ? amount.format(u"#,###,###,##0.00") : QString();
    } else {
        const Money ruv = readMoney(lblRUV);
        // The RUV is multiplied in hundredths so that its decimals count: 120.50 with a PCF of
        // 40.00 is 12050 * 40.00 / 100, shown as "4,820.00".
        lblAmt = units != 0 ? site().PCF.times(ruv.centavos(), 100, Rounding::HalfAway).format(u"#,###,###,##0.00") : QString();
    }
}

// Clears the labels once the clerk agrees. Fees already computed from the RUV remain in the grid.
void DoctorsFees::clearRUV()
{
    if (ui::Prompt::message(QStringLiteral("Are you sure to delete RUV?"), QString(), ui::Prompt::Icon::Question, ui::Prompt::Buttons::YesNo,
                            ui::Prompt::Answer::Yes) != ui::Prompt::Answer::Yes)
        return;
    // setRUV returns early if the RUV is already empty, so the code and the amount are cleared
    // here on their own.
    setRUV(QString());
    lblRVS.clear();
    lblAmt.clear();
}

// Does nothing in grids without levelled roles, which lets completeRow and LoadAutomaticRUV call
// it without a test.
void DoctorsFees::relativeValueFees()
{
    if (!levelledRoles())
        return;
    if (inPatient())
        ComputeRVUPF();
    else
        ShareRUVProfessionalFees();
}

// Out-patient: the surgeon's fee is RUV times PCF and the anesthesiologist's 3 tenths of it. 100
// units at 40.00 give 4000.00 and 1200.00. Rows are taken from top to bottom, so an earlier row
// affects what a later one may get.
void DoctorsFees::ShareRUVProfessionalFees()
{
    const Money ruv = readMoney(lblRUV);
    const Money surgeonFee = site().PCF.times(ruv.centavos(), 100, Rounding::HalfAway);
    const Money anesFee = surgeonFee.times(3, 10, Rounding::HalfAway);
    Money surgeonCeiling = Money::fromPesos(16000), anesCeiling = Money::fromPesos(5000);
    const int rows = grid_.Rows();
    for (int r = 1; r < rows; ++r) {
        const QString t = cell(r, roleCol());
        // The tags must match exactly: S2 or A2 rows get nothing here, unlike in ComputeRVUPF.
        const bool surgeonRow = t == QLatin1String("S"), anesRow = t == QLatin1String("A");
        if (cell(r, ColName).isEmpty() || (!surgeonRow && !anesRow))
            continue;
        const Money fee = surgeonRow ? surgeonFee : anesFee;
        // A reference, so that the subtractions below lower the role's ceiling for the rows that
        // follow.
        Money &ceiling = surgeonRow ? surgeonCeiling : anesCeiling;
        const Money actual = readMoney(cell(r, ColActual));
        // A row without an Actual fee gets its fee up to the ceiling, whatever its PhilHealth cell
        // held, and does not use the ceiling up.
        if (!actual.isPositive()) {
            // Never above what the ceiling still holds, never below 0.00.
            setCell(r, ColPhilHealth, std::max(std::min(fee, ceiling), Money()).text());
            continue;
        }
        // With ruvFees off, or a PhilHealth fee already above the ceiling, the row stays as it is
        // and takes nothing from the ceiling.
        if (!site().ruvFees || readMoney(cell(r, ColPhilHealth)) > ceiling)
            continue;
        // The lower of fee and Actual counts. For a fee of 4000.00 and an Actual of 3000.00,
        // PhilHealth becomes 3000.00 and a ceiling of 16000 drops to 13000. With farnebFees a
        // covered fee lowers the ceiling while the cell keeps its amount.
        if (actual >= fee) {
            if (!site().farnebFees)
                setCell(r, ColPhilHealth, fee.text());
            ceiling -= fee;
        } else {
            setCell(r, ColPhilHealth, cell(r, ColActual));
            ceiling -= actual;
        }
    }
}

// In-patient: the database gives the surgeon's amount for the RUV through the procedure named in
// the column profile, and the anesthesiologist gets 3 tenths. No row in the answer means an amount
// of zero.
void DoctorsFees::ComputeRVUPF()
{
    const db::Recordset rs = conn().call(QString::fromLatin1(columns_.rvuAmountProcedure), {lblRUV});
    const Money amount = rs.RecordCount() > 0 ? Money::fromVariant(rs.valueAt(0, QStringLiteral("Amount"))) : Money();
    const Money anes = amount.times(3, 10, Rounding::HalfAway);
    const Money anesCeiling = Money::fromPesos(5000);
    // What the surgeon rows and the anesthesiologist rows may still receive; each role's rows
    // with an actual fee lower their own.
    Money surgeonPool = Money::fromPesos(16000), anesPool = anesCeiling;
    // When this is true, a computed fee is not put into an empty or zero PhilHealth cell.
    // Reductions to a pool and to a lower Actual fee are written all the same.
    const bool noComputed = !site().ruvFeesOverZero;
    if (!site().ruvFees)
        return;
    const int rows = grid_.Rows();
    for (int r = 1; r < rows; ++r) {
        const QString t = cell(r, roleCol());
        if (t.isEmpty() || cell(r, ColName).isEmpty())
            continue;
        // The first letter decides, so S2 or A3 share the pool of their role; "PS" begins with P
        // and is passed over.
        const bool surgeonRow = t.startsWith(QLatin1Char('S'));
        const bool anesRow = t.startsWith(QLatin1Char('A'));
        if (!surgeonRow && !anesRow)
            continue;
        const Money actual = readMoney(cell(r, ColActual));
        const Money fee = surgeonRow ? amount : anes;
        auto philHealth = [&] { return readMoney(cell(r, ColPhilHealth)); };
        if (!actual.isPositive()) {
            // Example: an amount of 10000 and a first surgeon with an equal Actual fee leave 6000
            // in the pool, so a second surgeon without one gets 6000.00. Rows without an Actual
            // fee do not lower the pool.
            if (surgeonRow && amount > surgeonPool) {
                // What the surgeons' pool still holds, never written below 0.00.
                setCell(r, ColPhilHealth, std::max(surgeonPool, Money()).text());
            } else if (anesRow && anes > (columns_.runningAnesCap ? anesPool : anesCeiling)) {
                // The profile decides whether anesthesiologists share one falling pool or each is
                // held to the full 5000.
                setCell(r, ColPhilHealth, std::max(columns_.runningAnesCap ? anesPool : anesCeiling, Money()).text());
            } else if (!noComputed && !philHealth().isPositive()) {
                // A positive PhilHealth fee within the limit is kept; the computed one fills a
                // cell that has none.
                setCell(r, ColPhilHealth, fee.text());
            }
            continue;
        }
        // A row with an actual fee: its role's fee, or the actual fee when lower, within what its
        // role's pool still holds, which the row then lowers.
        Money &pool = surgeonRow ? surgeonPool : anesPool;
        // A PhilHealth fee above the remaining pool leaves the row unchanged and the pool
        // undiminished.
        if (philHealth() > pool)
            continue;
        if (actual >= fee) {
            if (!noComputed && !philHealth().isPositive())
                setCell(r, ColPhilHealth, fee.text());
            // The pool falls by the role's fee even when the cell kept another amount.
            pool -= fee;
        } else {
            // For a fee of 10000 and an Actual of 8000, PhilHealth becomes the Actual text and
            // 16000 in the pool falls to 8000.
            setCell(r, ColPhilHealth, cell(r, ColActual));
            pool -= actual;
        }
    }
}

} // namespace claims::computation::fees
