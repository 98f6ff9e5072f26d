#pragma once
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "List of Patients": discharged patients by name or member number within a discharge-date
// range; returns the first column of the chosen row in MemberNumber (empty when cancelled).
class frmListPatients : public QDialog {
    Q_OBJECT
public:
    explicit frmListPatients(QWidget *parent = nullptr);

    // Set by the caller before showing.
    QString Search;
    QString ListOptions;
    QString TypeName;
    // The result.
    QString MemberNumber;

    void LoadList();

    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkRange = nullptr;
    QGroupBox *fraRange = nullptr;
    QDateEdit *dtStart = nullptr;
    QDateEdit *dtEnd = nullptr;
    QCheckBox *chkWithOutPayment = nullptr;
    QTableWidget *flexMSHList = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The list without patients, its columns as the type name makes them: sixths of its width
    // (1, 3 and 2), none narrower than its heading.
    void layoutList();
    void choose();
};
