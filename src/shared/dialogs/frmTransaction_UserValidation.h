#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Access Code Entry": a supervisor signs in to let a guarded action go on. Every showing starts
// with shared::session().UserValidated false; only a supervisor of the departments "8", "00" or
// "PHC" with the rights "A" and "S" sets it true, and the sign-in is logged with Remarks.
class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(QWidget *parent = nullptr);

    // The one window of the run (keeps Remarks between showings).
    static frmTransaction_UserValidation &instance();

    // The guard of a sensitive action: when the hospital asks for verification, shows the window
    // with the reason; true when the action may go on (shared::session().UserValidated).
    static bool Validate(const QString &remarks, QWidget *parent = nullptr);

    QString Remarks() const { return remarks_; }
    void setRemarks(const QString &value) { remarks_ = value; }

    // The sign-in check (Enter in the access-code box or "OK").
    void checkAccessCode();

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtAccessCode = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString remarks_;
};
