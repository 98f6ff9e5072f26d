#pragma once
#include "shared/dialogs/RvsTree.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Relative Value Scale New Version": the relative value scale as a tree of sections and codes.
// "&OK" returns the chosen code and its points; a window closed otherwise returns no choice
// (an empty RVSCode, 0 points, TheresSelection false).
class frmRVS : public QDialog {
    Q_OBJECT
public:
    explicit frmRVS(QWidget *parent = nullptr);

    QString RVSCode;
    QString RVSClassification;
    QString RVSDescription;
    double RVSPoints = 0;
    bool TheresSelection = false;

    void LoadRVS();
    // The code's units, or an invalid value when the code has no row; sets RVSPoints to 0.
    QVariant GetRVSPoints(const QString &code);

    QTreeWidget *tvRVS = nullptr;
    QLabel *lblRVSCode = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QLabel *lblRUV = nullptr;
    // Shown when the database holds no RVS code: what is missing and where it is entered.
    QLabel *lblMissing = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdExit = nullptr;

    // The node of a key, or null.
    QTreeWidgetItem *node(const QString &key) const;
    // Selects a node and shows it as a click does.
    void selectNode(QTreeWidgetItem *item);
    void search();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSelected();
    void ok();

    QVector<shared::dialogs::RvsNode> nodes_;
    QVector<QTreeWidgetItem *> items_;
    bool loadPending_ = false;
};
