#pragma once
#include "platform/db/Connection.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QLineEdit;

// The read-only clinical dialogs that the entry, computation and slashing screens open for a
// claim: the caller sets IdNum (and the other properties), shows the dialog modally and reads
// the results afterwards. Each loads its data when shown (load() runs it directly); a database
// error reaches the opener.

// "Final Diagnosis from Medical Records": the admission and written final diagnosis and the ICD-10
// codes; hands back up to five codes, descriptions and written diagnoses.
class frmDiagnosis : public QDialog {
    Q_OBJECT
public:
    explicit frmDiagnosis(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    QString ICD(int n) const { return value(icd_, n); }
    QString ICDDesc(int n) const { return value(icdDesc_, n); }
    QString Diag(int n) const { return value(diag_, n); }
    QString ICD1() const { return ICD(1); }
    QString ICD2() const { return ICD(2); }
    QString ICD3() const { return ICD(3); }
    QString ICD4() const { return ICD(4); }
    QString ICD5() const { return ICD(5); }
    QString ICDDesc1() const { return ICDDesc(1); }
    QString Diag1() const { return Diag(1); }
    void load();
    int exec() override;

    QPlainTextEdit *txtAdmDx = nullptr;
    QPlainTextEdit *txtDiagnosis = nullptr;
    QPlainTextEdit *txtICD = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QPushButton *cdmClose = nullptr;

private:
    static QString value(const QStringList &l, int n) { return l.value(n - 1); }
    db::Connection *conn_;
    QString idNum_;
    QStringList icd_, icdDesc_, diag_;
};

// "Procedures from Medical Records": the written procedures and the ICD procedure descriptions.
class frmProcedures : public QDialog {
    Q_OBJECT
public:
    explicit frmProcedures(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    QString IdNum() const { return idNum_; }
    void load();
    int exec() override;

    QPlainTextEdit *txtWrittenProc = nullptr;
    QPlainTextEdit *txtICDProc = nullptr;
    QPushButton *cdmClose = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};

// "List of Confinement in Other Hospital": the member's confinements in other hospitals.
class frmListOtherHospital : public QDialog {
    Q_OBJECT
public:
    explicit frmListOtherHospital(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QVariant &v) { idNum_ = v.toString(); }
    QString IdNum() const { return idNum_; }
    void Grid_Init();
    void load();
    int exec() override;

    QTableWidget *grdOtherHospital = nullptr;
    QPushButton *cmdExit = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};

// "Admission Diagnosis".
class frmAdmDiagnosis : public QDialog {
    Q_OBJECT
public:
    explicit frmAdmDiagnosis(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QVariant &v) { idNum_ = v.toString(); }
    QString IdNum() const { return idNum_; }
    void load();
    int exec() override;

    QPlainTextEdit *txtAdmDx = nullptr;

private:
    db::Connection *conn_;
    QString idNum_;
};

// The days of a claim's previous confinements against the allowance.
namespace claims::benefits {
// The whole days of the Days texts (halves upward); empty or non-numeric texts count nothing.
int consumedDays(const QStringList &daysTexts);
// The allowance of a claim: 90 for a hemodialysis out-patient visit, else 45.
int allowanceFor(db::Connection &c, const QString &idNum);
int available(int allowance, int consumed);
// The other dependents' days available: none when the patient used up the allowance.
int otherAvailable(int allowance, int patientConsumed, int othersConsumed);
} // namespace claims::benefits

// "List of Previous Confinements": the patient's and the other dependents' previous
// confinements with the days consumed and available, and their case rates.
class frmBenefitList : public QDialog {
    Q_OBJECT
public:
    explicit frmBenefitList(QWidget *parent = nullptr, db::Connection *connection = nullptr);
    void setIdNum(const QString &v) { idNum_ = v; }
    void setHospNum(const QString &v) { hospNum_ = v; }
    void setMemberNum(const QString &v) { memberNum_ = v; }
    QString IdNum() const { return idNum_; }
    QString HospNum() const { return hospNum_; }
    QString MemberNum() const { return memberNum_; }
    void load();
    int exec() override;
    // The patient's previous confinements (with the membership flag found at load) and the
    // other dependents' confinements of the same member.
    void LoadBenefitsList();
    void LoadOtherBenefitsList();
    void LoadCaseRates(const QString &claim);
    void LoadOtherCaseRates(const QString &claim);
    // The days consumed and available of the patient, then of the other dependents (which uses
    // the patient's days consumed).
    void ComputeDaysAvailable();
    void ComputeOtherDaysAvailable();

    QTableWidget *grdBenefits = nullptr;
    QTableWidget *grdOtherBenefits = nullptr;
    QLineEdit *txtConsumed = nullptr;
    QLineEdit *txtAvailable = nullptr;
    QLineEdit *txtFirstCR = nullptr;
    QLineEdit *txtSecondCR = nullptr;
    QLineEdit *txtOtherConsumed = nullptr;
    QLineEdit *txtOtherAvailable = nullptr;
    QLineEdit *txtOtherFirstCR = nullptr;
    QLineEdit *txtOtherSecondCR = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    void fill(QTableWidget *grid, const db::Recordset &rs);
    db::Connection *conn_;
    QString idNum_, hospNum_, memberNum_;
    bool isMember_ = false;
    int allowance_ = 45;
    int consumed_ = 0;
};
