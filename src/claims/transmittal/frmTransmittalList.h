#pragma once
#include "claims/transmittal/TransmittalWindowsBase.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace claims::transmittal {

// A transmittal grid and "Print": the letter of one membership type and date, recording nothing.
// No command opens it; the properties are set by whoever shows it.
class frmTransmittalList : public QDialog {
    Q_OBJECT
public:
    explicit frmTransmittalList(QWidget *parent = nullptr, TransmittalWindows *windows = nullptr);
    ~frmTransmittalList() override;

    QString MedType, TransDate, TransBatch, BatchType;

    void InsertTransmittal(const QString &id, const QString &user, const QString &date, bool refiled, int batch);
    void print(); // cmdPrint

    QTableWidget *grdTransmittal;
    QPushButton *cmdPrint;

private:
    std::unique_ptr<LetterWindows> own_;
    TransmittalWindows *windows_;
};

} // namespace claims::transmittal
