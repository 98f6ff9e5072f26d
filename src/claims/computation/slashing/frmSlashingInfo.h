#pragma once
// "Pharmacy's Slashing ": the pharmacy's way into the department slashing screen for one claim.
// Shows the patient header, records the confirmed case type and opens frmSlashingNew with the
// department "PHARMA".
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace db {
class Connection;
}

namespace claims::slashing {

class SlashingScreen;

class frmSlashingInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmSlashingInfo(db::Connection &connection, QWidget *parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &v) { idNum_ = v; }
    void load();
    int exec() override;
    // The main window's "Slashing for Pharmacy": the dialog for the claim, on the program's connection.
    static void open(const QString &idNum, QWidget *parent);

    // SLASHING: refused with a message when the claim is not found; otherwise stores the case
    // type, clears the pharmacy's rows when asked and opens the slashing screen.
    void cmdSlashing_Click();
    // The case letter of the chosen option: "O", "I", "C", "D", or "" when none is chosen.
    QString caseLetter() const;
    // Tests: shows the prepared slashing screen in place of its modal show.
    std::function<void(SlashingScreen &)> showScreen;

    QLabel *lblPatInfo[5] = {};
    QRadioButton *optOrdinary = nullptr, *optIntensive = nullptr, *optCatastrophic = nullptr, *optD = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *ChkRecompute = nullptr;
    QPushButton *cmdSlashing = nullptr, *cmdExit = nullptr;

private:
    db::Connection &c_;
    QString idNum_;
    bool found_ = false;
};

} // namespace claims::slashing
