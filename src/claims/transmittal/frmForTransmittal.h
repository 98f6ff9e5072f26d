#pragma once
#include "claims/transmittal/TransmittalReport.h"
#include "platform/db/Recordset.h"

#include <QDialog>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace claims::transmittal {

// "List of Patient For Transmittal": the claims ready for transmittal of the screen's type. A
// click puts a claim into the screen's list (through the screen's AddForTransmittal) or takes it
// out; Close stages every claim chosen during the visit (AddPatientToGrid). Row states in the
// hidden column 5: "0" not chosen, "1" chosen now, "2" already on the screen's list.
class frmForTransmittal : public QDialog {
    Q_OBJECT
public:
    frmForTransmittal(const PickerRequest &request, PickerHost &host, QWidget *parent = nullptr);

    void LoadGrid();
    void LoadGridByPeriod();
    void CompareGrid();
    void clickRow(int row);   // the grid's click on a row (1 upward)
    void search(const QString &text);
    bool periodChanged(bool endPicker); // false when the period was refused
    void closePicker();       // cmdExit

    QString state(int row) const;
    int rows() const; // with the header row

    QTableWidget *grdForTransmittal;
    QComboBox *cmbSearch;
    QLineEdit *txtSearch;
    QDateEdit *dtpStartDate, *dtpEndDate;
    QLabel *lblMemberType;
    // What the list shows (which claims, of what period), and where a claim comes from when it is
    // empty.
    QLabel *lblListNote;
    QGroupBox *Frame5;
    std::array<QRadioButton *, 3> optOptions{};
    QPushButton *cmdExit;

private:
    void bind(const db::Recordset &rs);
    void setState(int row, const QString &state);

    PickerRequest request_;
    PickerHost &host_;
    QString typeName_;
    void showListNote(bool byPeriod);
};

} // namespace claims::transmittal
