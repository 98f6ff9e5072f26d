#pragma once
#include "claims/transmittal/TransmittalReport.h"

#include <QWidget>
#include <memory>

namespace reports {
class frmView;
}

namespace claims::transmittal {

// The windows of the transmittal dialogs other than the screen: the access-code dialog and the
// letter in frmView (the letters of the batch window and the transmittal list).
class LetterWindows : public TransmittalWindows {
public:
    explicit LetterWindows(QWidget *owner);
    ~LetterWindows() override;
    bool validateUser(const QString &remarks) override;
    bool layOutLetter(const reports::ReportRequest &request) override;
    void showLetter() override;
    void showBatchWindow(const BatchRequest &) override {}
    QString askTransmittalNumber() override { return {}; }
    void showPicker(const PickerRequest &, PickerHost &) override {}

private:
    QWidget *owner_;
    std::unique_ptr<reports::frmView> letter_;
};

} // namespace claims::transmittal
