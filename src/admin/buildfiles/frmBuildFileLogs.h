#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db {
class Connection;
}

// "Build File Logs": the changes of the charge-item classification, one revenue section per tab,
// listed by employee number or by day. Each tab's "Activate" boxes choose which search may run.
class frmBuildFileLogs : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFileLogs(db::Connection &c, QWidget *parent = nullptr);

    void chkDate_Click(int tab);
    void chkEmp_Click(int tab);
    // The search of a tab (its date or employee button, Enter in its employee box).
    void search(int tab);
    void Grid_Init(int tab);

    QTabWidget *sstabBF = nullptr;
    std::array<QGroupBox *, 11> fraSearch{}, fraDate{}, fraList{};
    std::array<QCheckBox *, 11> chkEmp{}, chkDate{};
    std::array<QLineEdit *, 11> txtSearch{};
    std::array<QPushButton *, 11> cmdSearch{}, cmdDate{};
    std::array<QDateEdit *, 11> dtpDate{};
    std::array<QTableWidget *, 11> flexMSHList{};

private:
    void LoadBuildFileLog(int tab);

    db::Connection &c_;
};
