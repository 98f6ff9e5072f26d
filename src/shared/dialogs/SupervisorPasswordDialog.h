#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

// The supervisor password dialogs ("Password"): a user ID and password of a supervisor of the
// dialog's departments; OKCharge tells the caller whether they were accepted. Four refusals, or
// Escape, close the dialog with OKCharge false.
class SupervisorPasswordDialog : public QDialog {
    Q_OBJECT
public:
    SupervisorPasswordDialog(const QString &name, const QStringList &departments, QWidget *parent = nullptr);

    bool OKCharge = false;
    QString VerifyID;
    qint16 GetForm = 0;

    // The supervisor check of the pair.
    bool GetPassword(const QString &userId, const QString &password);
    // The "&Enter" button.
    void enter();

    // Refusals in this showing.
    int failures() const { return failures_; }

    QLabel *lblUserID = nullptr; // the Label2 array's only label (objectName "Label2_0")
    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdEnter = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList departments_;
    int failures_ = 0;
};

// Supervisor password of department "46" (user settings at some sites, reprinting claim form 2).
class frmPassword : public SupervisorPasswordDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);
};

// Supervisor password of the departments "8", "00" or "PHC" before a payment is deleted.
class frmDeletePassword : public SupervisorPasswordDialog {
    Q_OBJECT
public:
    explicit frmDeletePassword(QWidget *parent = nullptr);
};
