#include "claims/entry/form1/OtherHospitalGrid.h"

#include "platform/db/Money.h"
#include "platform/suite/MemberNumber.h"
#include "platform/ui/TypedInput.h"
#include "shared/Numbers.h"

namespace claims::form1::OtherHospitalGrid {

namespace {

// A fee typed in a cell, read by the one reader of typed amounts: a text that is no amount, or a
// negative fee, is refused naming the cell, never stored as 0.00 or less.
shared::Money fee(const GridModel &grid, int row, int col, const QString &text)
{
    const auto amount = ui::readAmount(text, grid.cellName(row, col), ui::BlankIs::Zero, false);
    if (!amount)
        throw ui::InputRefused(amount.refusal, grid.cellName(row, col));
    return *amount;
}

QVariant storedFee(const GridModel &grid, int row, int col) { return fee(grid, row, col, grid.TextMatrix(row, col)).toVariant(); }

} // namespace

QString formatString()
{
    return QStringLiteral("|^Confinement Period |^Hospital Name |^MemberNumber |^1stICDRVS |^2ndICDRVS  |^1stDescription  |^2ndDescription |^Remarks "
                          "|^Room and Board|^Drugs and Medicine |^Xray/Labs/Others |^O.R. Fee |^Physician Fee |^Surgeon Fee |^Anes Fee |^Encoded By |^Ctr  ");
}

const int *columnWidths()
{
    static const int w[kCols] = {300, 2500, 3500, 2000, 1000, 1000, 3500, 3500, 3500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 2000, 100};
    return w;
}

bool isLocked(int col) { return col == ColNumber || col >= ColEnd; }

int columnKind(int col)
{
    if (col == ColPeriod || col == ColHospital)
        return 1;
    if (col >= ColRoom && col <= ColAnes)
        return 2;
    return 0;
}

QString blankPeriod() { return QStringLiteral("  /  /    -  /  /    "); }

void init(GridModel &grid)
{
    grid.setCols(kCols);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFormatString(formatString());
    for (int c = 0; c < kCols; ++c) {
        grid.setColWidth(c, columnWidths()[c]);
        grid.SetColumnLocked(c, isLocked(c));
        // The charges and fees are amounts: their box opens with the amount selected.
        if (columnKind(c) == 2)
            grid.SetColumnType(c, GridModel::Amount);
    }
}

void load(db::Connection &c, const QString &idNum, const QString &memberNumber, GridModel &grid)
{
    init(grid);
    const db::Recordset rs = c.call(QStringLiteral("Medic_GetOtherHospitalConfinement"), {idNum, memberNumber});
    if (rs.isEmpty()) {
        for (int col = 0; col < kCols; ++col)
            grid.setTextMatrix(1, col, QString());
        return;
    }
    static const char *columns[] = {"ConfinementPeriod", "HospitalName", "MemberNumber", "FirstICDRVS", "SecondICDRVS", "FirstDx",
                                    "SecondDx", "RoomAndBoard", "Drugs", "Others", "ORFee", "PhysicianFee", "SurgeonFee", "AnesFee",
                                    "EncodedBy", "OrderNum"};
    static const int targets[] = {ColPeriod, ColHospital, ColMember, ColIcd1, ColIcd2, ColDx1, ColDx2, ColRoom, ColDrugs, ColOthers, ColOR,
                                  ColPhysician, ColSurgeon, ColAnes, ColEncodedBy, ColCtr};
    grid.setRows(1);
    db::Recordset walk = rs;
    int n = 0;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        ++n;
        grid.setRows(n + 1);
        grid.setTextMatrix(n, ColNumber, QString::number(n));
        for (size_t i = 0; i < std::size(columns); ++i) {
            const QString name = QLatin1String(columns[i]);
            QString text = walk.text(name);
            const int col = targets[i];
            if (col >= ColRoom && col <= ColAnes) {
                text = walk.isNull(name) ? QStringLiteral("0") : walk.money(name).text();
            } else if (col == ColCtr && walk.isNull(name)) {
                text = QString::number(n);
            }
            grid.setTextMatrix(n, col, text);
        }
        grid.setTextMatrix(n, ColRemarks, walk.text("Remarks"));
    }
}

bool checkFormatDate(const QString &period)
{
    const QString t = period.trimmed();
    if (t.size() < 21)
        return false;
    const QDate from = QDate::fromString(t.left(10), QStringLiteral("MM/dd/yyyy"));
    const QDate to = QDate::fromString(t.right(10), QStringLiteral("MM/dd/yyyy"));
    return from.isValid() && to.isValid() && from <= to;
}

bool completeRow(const GridModel &grid, int row)
{
    const int last = grid.Rows() - 1;
    if (row == last)
        return true;
    if (row > last)
        return false;
    return !grid.TextMatrix(row, ColHospital).isEmpty();
}

void moveToNextCell(GridModel &grid)
{
    const int row = grid.Row();
    const int col = grid.Col();
    if (grid.TextMatrix(row, ColHospital).isEmpty() && col != ColPeriod)
        return;
    for (int c = col + 1; c < kCols; ++c) {
        if (!isLocked(c)) {
            grid.setCol(c);
            return;
        }
    }
    if (completeRow(grid, row + 1)) {
        if (row + 1 < grid.Rows()) {
            grid.setRow(row + 1);
            grid.setCol(ColPeriod);
            return;
        }
    }
    const int n = grid.Rows();
    grid.setRows(n + 1);
    grid.setTextMatrix(n, ColNumber, QString::number(n));
    grid.setRow(n);
    grid.setCol(ColPeriod);
}

bool enterPressed(GridModel &grid, const QString &text)
{
    const int row = grid.Row();
    const int col = grid.Col();
    if (col == ColPeriod) {
        grid.setTextMatrix(row, col, text);
        if (!checkFormatDate(text))
            return false;
    } else if (col >= ColRoom && col <= ColAnes) {
        grid.setTextMatrix(row, col, fee(grid, row, col, text).text());
    } else if (col == ColMember) {
        // Read by the one reader of member numbers; a number left as the cell held it stays.
        const QString refusal = suite::changedMemberNumberRefusal(text, grid.TextMatrix(row, col), grid.cellName(row, col));
        if (!refusal.isEmpty())
            throw ui::InputRefused(refusal, grid.cellName(row, col));
        grid.setTextMatrix(row, col, text);
    } else if (col >= 1 && col <= ColRemarks) {
        grid.setTextMatrix(row, col, columnKind(col) == 1 ? text.toUpper() : text);
    }
    moveToNextCell(grid);
    return true;
}

QChar filterKey(int col, QChar ch)
{
    const int kind = columnKind(col);
    if (kind == 1)
        return ch.toUpper();
    // A minus reaches the amount's reader, which refuses a negative fee naming the cell.
    if (kind == 2 && ch.unicode() >= 32 && !QStringLiteral("1234567890.-").contains(ch))
        return {};
    return ch;
}

void deleteRow(db::Connection &c, const QString &idNum, GridModel &grid, const suite::AtOnce &store)
{
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return;
    const QString id = idNum.trimmed();
    // A row's member under any form of his number, as the save stores and the look-ups find it.
    const auto member = [&](int r) { return suite::memberNumberMatch(QStringLiteral("MemberNumber"), grid.TextMatrix(r, ColMember)); };
    const auto storedAs = [&](int r) { return grid.TextMatrix(r, ColCtr).trimmed(); };
    const auto isStored = [&](int r) {
        const auto m = member(r);
        return !storedAs(r).isEmpty()
               && !c.open(QStringLiteral("SELECT Idnum FROM Medicare..tbPHICOtherHospital WHERE %1 AND OrderNum = ? AND Idnum = ?").arg(m.condition),
                          {m.value, int(shared::val(storedAs(r))), id})
                       .isEmpty();
    };
    if (isStored(row)) {
        // The rows after it move up one place in the table as in the list: each is found by the
        // number it is stored under and renumbered to its place, and its Ctr cell then carries
        // that number, so that the next save stores each row over itself.
        QVector<std::pair<int, int>> renumbered; // grid row, its number from now on
        const auto writes = [&] {
            renumbered.clear();
            const auto m = member(row);
            c.execute(QStringLiteral("DELETE FROM Medicare..tbPHICOtherHospital WHERE %1 AND OrderNum = ? AND Idnum = ?").arg(m.condition),
                      {m.value, int(shared::val(storedAs(row))), id});
            for (int r = row + 1; r < grid.Rows(); ++r) {
                if (storedAs(r).isEmpty())
                    continue;
                const auto later = member(r);
                c.execute(QStringLiteral("UPDATE Medicare..tbPHICOtherHospital SET OrderNum = ? WHERE %1 AND OrderNum = ? AND Idnum = ?").arg(later.condition),
                          {r - 1, later.value, int(shared::val(storedAs(r))), id});
                renumbered.append({r, r - 1});
            }
        };
        if (store)
            store(writes);
        else
            c.transaction(writes);
        for (const auto &[r, number] : renumbered)
            grid.setTextMatrix(r, ColCtr, QString::number(number));
    }
    if (grid.Rows() == 2) {
        for (int col = 1; col <= ColCtr; ++col)
            grid.setTextMatrix(1, col, QString());
        return;
    }
    grid.RemoveRow(row);
    for (int r = row; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, ColNumber, QString::number(r));
    if (grid.Row() >= grid.Rows())
        grid.setRow(grid.Rows() - 1);
}

void noteStoredNumbers(GridModel &grid)
{
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, ColHospital).trimmed().isEmpty() && grid.TextMatrix(r, ColCtr).trimmed().isEmpty())
            grid.setTextMatrix(r, ColCtr, QString::number(r));
}

void save(db::Connection &c, const QString &idNum, const QString &hospNum, const QString &employeeCode, const GridModel &grid)
{
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, ColHospital).trimmed().isEmpty())
            continue;
        auto t = [&](int col) { return grid.TextMatrix(r, col).trimmed(); };
        auto m = [&](int col) { return storedFee(grid, r, col); };
        const QString ctr = grid.TextMatrix(r, ColCtr).trimmed().isEmpty() ? QString::number(r) : grid.TextMatrix(r, ColCtr);
        // The member's cell read by the one reader of member numbers, as every other save reads it:
        // as the cell holds it, so that a number loaded as stored (a member kept apart under his
        // number with a blank before it) is written back as stored, never as another member's.
        c.call(QStringLiteral("Medicare..sp_PHIC_OtherHospital"),
               {suite::memberNumberAsKept(c, grid.TextMatrix(r, ColMember)), t(ColPeriod), t(ColHospital), m(ColRoom), m(ColDrugs), m(ColOthers), m(ColOR), int(shared::val(ctr)),
                m(ColPhysician), m(ColSurgeon), m(ColAnes), t(ColIcd1), t(ColIcd2), t(ColDx1), t(ColDx2), t(ColRemarks), employeeCode,
                idNum.trimmed(), hospNum.trimmed()});
    }
}

namespace MemberList {

void load(db::Connection &c, const QString &memberNumber, GridModel &grid)
{
    const auto member = suite::memberNumberMatch(QStringLiteral("MemberNumber"), memberNumber);
    const db::Recordset rs = c.open(QStringLiteral("SELECT * FROM Medicare..tbPHICOtherHospital WHERE %1 ORDER BY OrderNum").arg(member.condition),
                                    {member.value});
    static const char *charges[] = {"RoomAndBoard", "Drugs", "Others", "ORFee", "PhysicianFee", "SurgeonFee", "AnesFee"};
    grid.setRows(1);
    int n = 0;
    db::Recordset walk = rs;
    for (walk.MoveFirst(); !walk.eof(); walk.MoveNext()) {
        ++n;
        grid.setRows(n + 1);
        grid.setTextMatrix(n, 0, QString::number(n));
        grid.setTextMatrix(n, ColPeriod, walk.text("ConfinementPeriod"));
        grid.setTextMatrix(n, ColHospital, walk.text("HospitalName"));
        for (int i = 0; i < 7; ++i) {
            const QString name = QLatin1String(charges[i]);
            grid.setTextMatrix(n, ColRoom + i, walk.isNull(name) ? QStringLiteral("0") : walk.money(name).text());
        }
        grid.setTextMatrix(n, ColMember, walk.text("MemberNumber"));
        grid.setTextMatrix(n, ColOrder, walk.isNull("OrderNum") ? QString::number(n) : walk.text("OrderNum"));
    }
    if (n == 0)
        grid.setRows(2);
}

void save(db::Connection &c, const QString &memberNumber, const GridModel &grid)
{
    c.transaction([&] {
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, ColHospital).trimmed().isEmpty())
                continue;
            auto m = [&](int col) { return storedFee(grid, r, col); };
            const QString order = grid.TextMatrix(r, ColOrder).trimmed();
            // A loaded row goes back under the member text it was stored under: the list finds
            // the rows of every form of the number's digits, and a member kept apart under one of
            // them keeps his own. A row typed here takes the window's member.
            const QString rowMember = grid.TextMatrix(r, ColMember);
            c.call(QStringLiteral("Medicare..sp_PHIC_OtherHospital"),
                   {rowMember.trimmed().isEmpty() ? memberNumber : rowMember, grid.TextMatrix(r, ColPeriod), grid.TextMatrix(r, ColHospital), m(ColRoom), m(ColRoom + 1), m(ColRoom + 2),
                    m(ColRoom + 3), order.isEmpty() ? r : int(shared::val(order)), m(ColFirstFee), m(ColFirstFee + 1), m(ColAnes)});
        }
    });
}

void enterKey(GridModel &grid)
{
    if (grid.Col() != ColAnes)
        return;
    const int row = grid.Row();
    if (!grid.TextMatrix(row, ColPeriod).isEmpty()) {
        const int n = grid.Rows();
        grid.setRows(n + 1);
        grid.setRow(n);
        grid.setCol(0);
    } else if (row > 1) {
        grid.RemoveRow(row);
        if (grid.Row() >= grid.Rows())
            grid.setRow(grid.Rows() - 1);
    }
}

} // namespace MemberList

} // namespace claims::form1::OtherHospitalGrid
