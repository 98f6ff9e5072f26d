#pragma once
#include <QString>

class QMenu;
class QPushButton;
class QWidget;

// The computation windows' hidden Edit menu: Save (F2), Slashing (F4), Exit (F3) and Part 3 and
// 4 (F1). It stands in no menu bar; its actions live on the window so that their keys work
// anywhere in it. A key runs its button's command once, and only while the button is enabled
// (the window's own key handling of F1 to F4 is these actions, not a second path).
namespace claims::computation::fees {

struct EditMenuButtons {
    QPushButton *save = nullptr;
    QPushButton *slashing = nullptr;
    QPushButton *exit = nullptr;
    QPushButton *part34 = nullptr;
};

// Builds `mnuEdit` ("Edit") on the window with mnuSave, mnuSlashing, mnuExit and mnuPart34; the
// out-patient window lists "Part 3 and 4" before "Exit".
QMenu *buildEditMenu(QWidget *window, bool inPatient, const EditMenuButtons &buttons);

} // namespace claims::computation::fees
