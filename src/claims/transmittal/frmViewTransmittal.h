#pragma once
#include "claims/transmittal/ViewTransmittalLogic.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Un/Transmitted Claims": ViewType "View" shows the transmitted and untransmitted claims of a
// range; any other value (the main window passes "Tagging") shows the receipt list, whose ticked
// claims take the date PhilHealth received them.
class frmViewTransmittal : public QDialog {
    Q_OBJECT
public:
    explicit frmViewTransmittal(db::Connection &c, QWidget *parent = nullptr);

    QString ViewType() const { return viewType_; }
    void setViewType(const QString &value) { viewType_ = value; }
    // Reads the lists for the view chosen (run by the first show; tests call it directly).
    void load();

    claims::transmittal::ViewTransmittalLogic &logic() { return logic_; }
    // The workstation's date (tests pin it).
    claims::transmittal::Today today = claims::transmittal::workstationToday;

    QTabWidget *tabTransmittal = nullptr;
    QComboBox *cmbMedType = nullptr, *cmbMedType2 = nullptr, *cmbMedType3 = nullptr;
    QDateEdit *dtpDate1 = nullptr, *dtpDate5 = nullptr, *dtpDate2 = nullptr, *dtpDate4 = nullptr, *dtpDate3 = nullptr;
    QDateTimeEdit *dtpReceived = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdSearch2 = nullptr, *cmdSearch3 = nullptr, *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr, *cmdExit2 = nullptr, *cmdExit3 = nullptr;
    QTableWidget *grdTransmit = nullptr, *grdUntransmit = nullptr, *grdPHICReceived = nullptr;
    QLineEdit *txtSearch = nullptr, *txtSearch2 = nullptr, *txtSearch3 = nullptr;
    QCheckBox *chkSelectAll = nullptr, *chkShow = nullptr;

    void search();   // cmdSearch
    void search2();  // cmdSearch2
    void search3();  // cmdSearch3
    void clickReceipt(int row);
    void save();     // cmdSave

private:
    void showList(QTableWidget *grid, const QVector<claims::transmittal::ListRow> &rows);
    void showReceipt();
    void nameSearch(QTableWidget *grid, QLineEdit *box, int col);

    db::Connection &c_;
    claims::transmittal::ViewTransmittalLogic logic_;
    QString viewType_;
    QVector<claims::transmittal::ListRow> transmitted_, untransmitted_;
    bool loaded_ = false;
};
