#pragma once
#include "admin/records/DeleteMemberLogic.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace admin {

// "Delete Member" (DeleteType true) or "Delete Employer" (false): the clerk types part of a
// number or name, picks a row of the list and deletes it after a warning.
class frmDeleteMember : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteMember(db::Connection &c, QWidget *parent = nullptr);

    bool DeleteType() const { return logic_.members(); }
    void setDeleteType(bool members);
    DeleteMemberLogic &logic() { return logic_; }

    // Lists what the search box's text finds (every change of the text runs it).
    void search();
    void cmdDelete_Click();
    // The members to reconcile (frmMembersToReconcile), beside the members' deletion.
    void cmdReconcile_Click();

    QGroupBox *fraSearch = nullptr, *fraList = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTableWidget *flexMSHList = nullptr;
    QPushButton *cmdDelete = nullptr, *cmdClose = nullptr;
    QPushButton *cmdReconcile = nullptr; // shown for members only

private:
    // The number a third of the list, the name the rest; each at least as wide as its heading
    // and cells.
    void sizeColumns();
    DeleteMemberLogic logic_;
};

} // namespace admin
