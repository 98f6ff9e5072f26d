#pragma once
#include <QDate>
#include <QDialog>
#include <QVariant>
#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The previous-availment windows: the earlier confinements of a patient or a member, the days used
// since a start date and the warning when the yearly maximum is reached.
class AccountWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Patient, Member };

    // The search code of the search-by entry: "1" last name, "2" admission number, "3" the number.
    QString searchCode() const;
    // Search button, or Enter in the search box.
    void search();
    // Lists the account of a hospital number (patient) or member number (member).
    void listAccount(const QString &number);
    // A double-click on the match list.
    void chooseMatch(int row);

    QDateEdit *dtpStartDate = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QTableWidget *grdSearch = nullptr;
    QGroupBox *fraAccount = nullptr;
    QLabel *lblTotal = nullptr;

protected:
    AccountWindow(Kind kind, QWidget *parent);
    QTableWidget *accountList() const { return accountList_; }
    void layoutAccountList();
    virtual void numberChosen(const QString &number) { Q_UNUSED(number); }

    Kind kind_;
    QTableWidget *accountList_ = nullptr;
};

// "Patient Account": the availments of the patient of HospNum; "&Print" prints the account listed last.
class frmPatientAccount : public AccountWindow {
    Q_OBJECT
public:
    explicit frmPatientAccount(QWidget *parent = nullptr);
    // The one window of the run (keeps HospNum between showings).
    static frmPatientAccount &instance();

    QVariant HospNum;
    // The patient whose account is listed (what "&Print" prints).
    QString currentHospNum() const { return current_; }
    void fromPatientAvailment() {}

    // Prints the patient-account report (start date, hospital number). The report viewer sets it at
    // start-up; without it "&Print" tells that the report is not available.
    using PrintHandler = std::function<void(const QDate &startDate, const QString &hospNum, QWidget *parent)>;
    static void setPrintHandler(PrintHandler handler);

    QTableWidget *grdPatientAccountList = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void numberChosen(const QString &number) override { current_ = number; }

private:
    void print();
    QString current_;
};

// "Member Account": the availments under a member's number.
class frmMemberAccount : public AccountWindow {
    Q_OBJECT
public:
    explicit frmMemberAccount(QWidget *parent = nullptr);

    QTableWidget *grdMemberAccountList = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
