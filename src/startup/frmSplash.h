#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace startup {

// The splash window: progress of the start-up, and (FormType "StandBy") the lock screen whose
// UNLOCK signs a user in again.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    QString FormType() const { return formType_; }
    // Sets the mode and lays the window out for it (the window's load).
    void setFormType(const QString &type);
    // The site's start picture on the window (set before setFormType).
    bool startLogo = false;

    QProgressBar *pb = nullptr;
    QLabel *lblLoad = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblLocked = nullptr; // the lock screen's hint

    // UNLOCK: signs a user in; true when somebody signed in. Installed by the start-up.
    std::function<bool()> unlock;

    static QString loadingText() { return QStringLiteral("               Loading..."); }

    // Escape neither leaves the lock screen nor skips the start-up.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cmdExit_Click();
    void load();
    QString formType_;
};

} // namespace startup
