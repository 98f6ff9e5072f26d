#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {
class TypedWork;
}

namespace claims::transmittal {

// The transmittal number the clerk types for the letter (site TWEP). OK or Enter keeps the
// trimmed text; Escape or closing leaves it empty, after asking when a number was typed.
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
    ui::TypedWork *typed_ = nullptr; // the number typed and not kept, asked about on Escape
};

} // namespace claims::transmittal
