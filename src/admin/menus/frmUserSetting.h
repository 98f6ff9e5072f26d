#pragma once
#include "admin/menus/UserRightsLogic.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace ui {
class TypedWork;
}

namespace admin {

// "User Rights": grants and withdraws each employee's menu rights. Choosing an employee on
// "Users" (double click or Enter) opens "User Setting" with the employee's rights; "&Save" stores
// them all and closes. The suite's user maintenance, where users are added, opens from "Users".
// Rights ticked and not saved are asked about before Close, Escape or the close box drop them.
class frmUserSetting : public QDialog {
    Q_OBJECT
public:
    explicit frmUserSetting(db::Connection &c, QWidget *parent = nullptr);

    UserRightsLogic &logic() { return logic_; }

    // Lists the employees again (after the user maintenance).
    void LoadEmployees();
    // Chooses the employee of a row of the list.
    void chooseEmployee(int row);
    // Shows the rights of one group as the logic holds them.
    void showGroup(int group);
    void cmdSave_Click();

    QTabWidget *sstUserSetting = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *grdUsers = nullptr;
    QPushButton *cmdUsers = nullptr; // the suite's user maintenance
    QLabel *lblName = nullptr;
    QTabWidget *tabMenu = nullptr;
    std::array<QTableWidget *, kRightsGroups> grids{}; // grdMenu, gridFile, grdReports, grdLists, ...
    QCheckBox *chkSelect = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdSave = nullptr;

private:
    void search(const QString &text);
    db::Connection &c_;
    UserRightsLogic logic_;
    QVector<RightsEmployee> employees_;
    ui::TypedWork *typed_ = nullptr;
};

} // namespace admin
