#pragma once
#include "claims/entry/doctors/GridCells.h"
#include "platform/db/Connection.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QComboBox;
class QTabWidget;
class QLabel;

// "Update Doctor Type": the claim's doctors with their order numbers; UPDATE stores each
// doctor's order and the slot code it stands for.
class frmDoctorType : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorType(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    void load();
    int exec() override;
    // Stores the orders; false when the access code was refused (nothing written).
    bool cmdUpdate_Click();

    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAdmDate = nullptr;
    QLineEdit *txtDcrDate = nullptr;
    QTableWidget *grdOrder = nullptr;
    QPushButton *cmdUpdate = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};

// The out-patient service dates of a claim's doctors ("LIST OF DAILY DISCHARGES"): one tab per
// doctor of the first ten rows of the caller's fixed-row doctors grid.
class frmDoctorServices : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorServices(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QVariant &v) { idNum_ = v.toString(); }
    QString IdNum() const { return idNum_; }
    void setGrdDoctors(const claims::doctors::GridCells *grid) { grid_ = grid; }
    void load();
    int exec() override;
    // The doctor codes of the tabs, in order.
    QStringList doctorCodes() const { return codes_; }
    // The dates of a tab (0-based), as listed.
    QStringList dates(int tab) const;
    void setDates(int tab, const QStringList &dates);
    // Deletes the current date of a tab (stored and listed).
    void cmdDelete_Click(int tab);
    // Saves every listed date; false when the access code was refused.
    bool cmdSave_Click();

    QComboBox *cmbPatientType = nullptr;
    QLabel *lblHeading = nullptr;
    QTabWidget *SSTab = nullptr;
    QLabel *lblDrName[9] = {};
    QTableWidget *grdDoctor[9] = {};
    QPushButton *cmdDelete[9] = {};
    QPushButton *cmdSave = nullptr;

private:
    db::Connection *conn_;
    const claims::doctors::GridCells *grid_ = nullptr;
    QString idNum_;
    QStringList codes_;
};

// "Doctor's Fee": the nurse's note on the doctors' fees of a claim.
class frmDoctorsFee : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorsFee(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    void load();
    int exec() override;

    QPlainTextEdit *txtWrittenProc = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};
