#pragma once
#include "claims/entry/maternity/MaternityEntry.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace ui {
class TimeBox;
}

namespace ui {
class TypedWork;
}

// The maternity care package screen ("Maternity Care Package") of one claim, named by IdNum. The
// main window sets IdNum and shows it modally. The record's reading, storing and the command live
// in MaternityEntry; this class lays out the controls and copies the record to and from them.
class frmMaternity : public QDialog {
    Q_OBJECT
public:
    explicit frmMaternity(QWidget *parent = nullptr);
    ~frmMaternity() override;

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString &idNum) { idNum_ = idNum; }

    claims::entry::MaternityEntry &entry() { return *entry_; }
    // The record as the controls hold it now.
    claims::entry::MaternityRecord record() const;
    void showRecord(const claims::entry::MaternityRecord &r);

    void cmdSave_Click();
    void cmdExit_Click() { close(); }

    // Header
    std::array<QLabel *, 4> lblPatInfo{}; // 0 name, 1 admission date, 2 discharge date, 3 admission number
    QTabWidget *SSTab1 = nullptr;
    // Prenatal consultation
    QDateEdit *dtpPrenatalDate = nullptr;
    QCheckBox *chkVitalSigns = nullptr;
    QCheckBox *chkAscertain = nullptr;
    QDateEdit *dtpLMPDate = nullptr;
    QLineEdit *txtMenarcheAge = nullptr;
    std::array<QLineEdit *, 6> txtObstetricHist{};
    std::array<QCheckBox *, 9> chkObstetric{};
    std::array<QCheckBox *, 11> chkMedSurg{};
    QPlainTextEdit *txtAdmDiagnosis = nullptr;
    std::array<QRadioButton *, 2> optYesNo{};
    QDateEdit *dtpExpectedDeliveryDate = nullptr;
    // Follow-up consultations
    std::array<QLineEdit *, 11> txtVisitDate{}, txtAOG{}, txtWeight{}, txtCR{}, txtRR{}, txtBP{}, txtTemperature{};
    // Delivery outcome
    QDateEdit *dtpDeliveryDate = nullptr;
    ui::TimeBox *dtpDeliveryTime = nullptr; // blank: no time entered
    QLineEdit *txtObstetricIndex = nullptr, *txtAOGbyLMP = nullptr, *txtDeliveryManner = nullptr, *txtPresentation = nullptr;
    QLineEdit *txtfetalOutcome = nullptr, *txtSex = nullptr, *txtBirthWeight = nullptr, *txtAPGARScore = nullptr;
    QDateEdit *dtpPostpartumDate = nullptr;
    QDateEdit *dtpDcrDate = nullptr;
    ui::TimeBox *dtpDcrTime = nullptr;
    // Postpartum care
    std::array<QCheckBox *, 7> chkPostPartum{};
    std::array<QLineEdit *, 7> txtPostPartumRemarks{};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildPrenatalTab();
    QWidget *buildFollowUpTab();
    QWidget *buildDeliveryTab();
    QWidget *buildPostpartumTab();
    void setTabOrder();
    void Form_Load();
    void fillHeader();
    QLineEdit *textBox(const QString &name, bool listItem);

    std::unique_ptr<claims::entry::MaternityEntry> entry_;
    QString idNum_;
    QString loadedId_;
    bool loaded_ = false;
    // The record typed and not saved: Exit, Escape and the close box ask before dropping it.
    ui::TypedWork *typed_ = nullptr;
};
