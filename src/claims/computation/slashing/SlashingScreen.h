#pragma once
// The three slashing screens as widgets over SlashingLogic: frmSlashing ("SLASHING OF ITEMS"),
// frmSlashingNew ("Slashing of Items", department) and frmNewSlashing ("SLASHING OF ITEMS",
// late charges). The opener sets the properties, the host and shows the screen modally; after
// it returns it reads ViewingOnly().
#include "claims/computation/slashing/SlashingLogic.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QGroupBox;
class QWidget;

namespace claims::slashing {

// The environment of the signed-in user and the hospital settings, with the access-code dialog,
// the user-name look-up and the final-diagnosis viewer.
SlashingEnvironment programEnvironment(QWidget *parent);

class SlashingScreen : public QDialog {
    Q_OBJECT
public:
    SlashingScreen(Profile profile, db::Connection &connection, SlashingEnvironment environment, QWidget *parent = nullptr);
    ~SlashingScreen() override;

    SlashingLogic &logic() { return *logic_; }
    bool ViewingOnly() const { return logic_->ViewingOnly(); }
    int exec() override;
    // Every way the screen closes (Close, Escape, the close box) runs the close steps once.
    void done(int result) override;

    QPushButton *cmdActivate = nullptr, *cmdUpdate = nullptr, *cmdPrint = nullptr, *cmdDx = nullptr;
    QPushButton *cmdSave = nullptr, *cmdRecompute = nullptr, *cmdExit = nullptr;
    QComboBox *cmbSearch = nullptr;
    QRadioButton *OptSearch[5] = {};
    QTableWidget *grdCompensable = nullptr, *grdLateCharges = nullptr;
    QGroupBox *fraCompensable = nullptr, *fraLateCharges = nullptr;
    QWidget *fraActivate = nullptr, *picButton = nullptr;
    QLabel *lblTOTAL = nullptr, *lblTotal1 = nullptr, *sbInitials = nullptr, *sbMode = nullptr;
    // The late-charges screen's legend pictures: the marks of a compensable and a slashed row.
    QLabel *imgCheck = nullptr, *imgCross = nullptr;
    QProgressBar *pb1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void fill(QTableWidget *grid, const QVector<Item> &items, bool marks);

    std::unique_ptr<SlashingLogic> logic_;
};

} // namespace claims::slashing
