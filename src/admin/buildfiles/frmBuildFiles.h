#pragma once
#include "admin/buildfiles/ClassificationLogic.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace admin::buildfiles {

// A tab's list as the grid shows it: the logic's rows, read only (a click is the logic's).
class ClassificationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ClassificationModel(ClassificationLogic &logic, int tab, QObject *parent);
    void reload();
    void rowChanged(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The list's further pages, read as the view scrolls to them.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    ClassificationLogic &logic_;
    int tab_;
};

} // namespace admin::buildfiles

namespace suite {
class ReferenceFileLibrary;
}

// "Medicare Build File Maintenance": the PhilHealth classification of the hospital's chargeable
// items, one revenue section per tab. A click on a marker (covered, not covered, type, category)
// is stored at once with its log row. This is the classic window (three categories; at site QAH
// the Others tab's "NC" mark); frmBuildFilesNew is the same window with four categories.
class frmBuildFiles : public QDialog {
    Q_OBJECT
public:
    frmBuildFiles(suite::ReferenceFileLibrary &library, const QString &site, const QString &employeeCode, QWidget *parent = nullptr)
        : frmBuildFiles(library, admin::buildfiles::classificationProfile(true, site), employeeCode, parent)
    {
    }

    admin::buildfiles::ClassificationLogic &logic() { return logic_; }

    void LoadList(int tab);
    void cmdSearch_Click(int tab);
    void chkAutoLoad_Click();
    void sstabBF_Click();
    void flexMSHList_Click(int tab, int row, int column);

    QCheckBox *chkAutoLoad = nullptr;
    QTabWidget *sstabBF = nullptr;
    std::array<QGroupBox *, 13> fraSearch{};
    std::array<QLineEdit *, 13> txtSearch{};
    std::array<QPushButton *, 13> cmdSearch{};
    std::array<QGroupBox *, 13> fraList{};
    std::array<QTableView *, 13> flexMSHList{};
    // What is missing when the Build File module holds no chargeable item, and where it is entered.
    QLabel *lblMissing = nullptr;

protected:
    frmBuildFiles(suite::ReferenceFileLibrary &library, admin::buildfiles::ClassificationProfile profile, const QString &employeeCode,
                  QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void sizeColumns(int tab);

    admin::buildfiles::ClassificationLogic logic_;
    std::array<admin::buildfiles::ClassificationModel *, 13> models_{};
    bool opened_ = false;
};

// The classification window with four categories (A to D), chosen by the hospital setting
// isAllowBuildFileNew.
class frmBuildFilesNew : public frmBuildFiles {
    Q_OBJECT
public:
    frmBuildFilesNew(suite::ReferenceFileLibrary &library, const QString &site, const QString &employeeCode, QWidget *parent = nullptr);
};
