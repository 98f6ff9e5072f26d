#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace shared {
struct HospitalSettings;
}

namespace claims::transmittal {

// The transmittal screen's choices and the values the lists, counts and generation build from
// them. Option indexes are -1 when no option of the group is selected.
struct TransmittalOptions {
    int typeIndex = -1;        // cmbType entry (0-based)
    QString typeText;          // cmbType text
    int patientClassOption = -1; // optAll: 0 All, 1 I.P., 2 O.P., 3 Case Rate
    int programmeOption = -1;  // OptCancer: 0 Hemo, 1 Radio Therapy, 2 Chemo, 3 Other, 4 TP
    int subtypeOption = 0;     // optOptions: 0 Employed, 1 Pensioner, 2 Self Employed / Indigent
    int pbefOption = -1;       // 0 Yes, 1 No, 2 None
    int caseTypeOption = 2;    // OptCaseType: 0 Medical, 1 Procedural, 2 Transmitted, 3 All Case Rate
    int transTypeOption = 5;   // optTransType: 1 Fee For Service, 2 Case Rate, 5 Transmitted
    bool direct = false, refiled = false, alphabetical = false, outright = false;
    bool hemo = false, voluntary = false, showTransmitted = false;
    QDate transDate;

    QString typeNumber() const;        // "1" for the first entry, "0" when none is chosen
    int patientClass() const;          // 1 All, 2 I.P., 3 O.P., 4 Case Rate; 1 when none
    QString programmeLetter() const;   // lists and counts: D when direct, else H C R O T; O when none
    QString generationLetter() const;  // what a generation writes: O for the Case Rate class
    QString orderFlag() const;         // "0" alphabetical, "1" not
    QString listSubtype() const;       // lists: "1" unless the type is SSS or GSIS
    QString subtypeLetter() const;     // counts, picker, batch window: "" unless SSS or GSIS
    int pbefNumber() const;            // 1 Yes, 0 No, 2 None; 0 when none is chosen
    QString pbefFilter() const;        // staging filter: "3" when none is chosen
    QString refiledFlag() const { return refiled ? QStringLiteral("1") : QStringLiteral("0"); }
    QString caseRateType() const;      // "1" Medical, "2" Procedural, else the type number
    QString dateText() const { return transDate.toString(QStringLiteral("MM/dd/yyyy")); }
    // The PBEF period: EnablePBEF and a transmittal date on or after the implementation date.
    bool pbefPeriod(const shared::HospitalSettings &settings) const;
};

// An admission number as the screen judges it: digits only (an in-patient) or not.
bool isNumericId(const QString &idNum);

// The flex grid of the transmittal windows without its widget: row 0 is the header, rows 1 on
// hold claims, and a column of width 0 is hidden. The windows show it and tests read it.
class TransmittalGrid {
public:
    int rows() const { return int(cells_.size()) + 1; } // with the header row
    int cols() const { return int(header_.size()); }
    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QString header(int col) const { return col < header_.size() ? header_.at(col) : QString(); }
    int width(int col) const { return col < widths_.size() ? widths_.at(col) : 1; }
    void setWidth(int col, int w);
    int currentRow() const { return current_; }
    void setCurrentRow(int row) { current_ = row; }

    // Lays the grid out anew: "># |<Adm. # |..." headers, `rows` rows with the header.
    void layout(const QString &format, int rows);
    // Binds a result: the header row shows the field names, the fields fill columns 1 on (from
    // column 0 for a grid without a fixed column).
    void bind(const QStringList &fields, const QVector<QVariantList> &values, bool fromColumnZero = false);
    void setCols(int n);
    void addRow();
    void removeRow(int row);
    // Column 0 of rows 1 to the last: 1, 2, 3 ...
    void numberRows();

private:
    QStringList header_;
    QVector<int> widths_;
    QVector<QStringList> cells_;
    int current_ = 1;
};

} // namespace claims::transmittal
