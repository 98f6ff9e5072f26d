#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace claims::transmittal {

// The transmittal number the clerk types for the letter (site TWEP). OK or Enter keeps the
// trimmed text; Escape or closing leaves it empty.
class frmTransmittalNumEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmTransmittalNumEntry(QWidget *parent = nullptr);
    QString TransmittalNum() const { return number_; }
    void confirm();

    QLineEdit *txtTransmittalNum;
    QPushButton *btnOK;

private:
    QString number_;
};

} // namespace claims::transmittal
