#pragma once
#include "claims/computation/fees/DoctorsFees.h"
#include "platform/ui/EntryGrid.h"

#include <QGroupBox>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace claims::computation::fees {

// The frame "&Doctor's Professional Fee" of a computation window: the doctors grid geDoctor, the
// "&Add" button, the relative-value labels and the role popup mnuDoctors, over one DoctorsFees.
// The window embeds it, passes itself as the FeeHost, calls InitGridDoctor and LoadAutomaticRUV
// from its load and reads the grid and the labels in its save.
class DoctorsFeeFrame : public QGroupBox {
    Q_OBJECT
public:
    DoctorsFeeFrame(FeeHost &host, const DoctorGridProfile &columns = {}, QWidget *parent = nullptr);
    ~DoctorsFeeFrame() override;

    DoctorsFees &fees() { return *fees_; }

    void InitGridDoctor();
    // `shareFees`: the surgeon's and anesthesiologist's fees follow the RUV (not at an activation).
    bool LoadAutomaticRUV(const QString &IdNum, bool shareFees = true);
    // The RVS command's result: shows the code and RUV (each followed by a blank) and, in the
    // in-patient window, fills the surgeon and anesthesiologist fees.
    void setRVS(const QString &code, const QString &ruv);
    // The relative value of a saved computation, shown as stored (the fees are not recomputed).
    void showSavedRVS(const QString &code, const QString &ruv);
    // Shows the logic's labels.
    void showLabels();

    // Shows the popup and answers the chosen item (null when dismissed): by default at the mouse
    // pointer, modally; tests choose an item.
    std::function<QAction *(QMenu *)> popup;

    ui::EntryGrid *geDoctor = nullptr;
    QPushButton *cmdAdd = nullptr;
    QLabel *lblRVS = nullptr;
    QLabel *lblRUV = nullptr;
    QLabel *lblAmt = nullptr;
    QMenu *mnuDoctors = nullptr;
    QFrame *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;

    // Right button on the current row: prepares, shows and completes the popup.
    void geDoctor_CellMouseDown(int button);

private:
    void syncMenu();
    FeeHost &host_;
    std::unique_ptr<DoctorsFees> fees_;
};

} // namespace claims::computation::fees
