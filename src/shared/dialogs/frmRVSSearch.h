#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Search RVS": relative value codes found by a text; returns the chosen code and description.
// A window closed without a choice returns an empty RVS and RVSDesc.
class frmRVSSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmRVSSearch(QWidget *parent = nullptr);

    QString SearchString;
    QString RVS;
    QString RVSDesc;

    QTableWidget *flexMSH = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;
    // Shown when the database holds no RVS code: what is missing and where it is entered.
    QLabel *lblMissing = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose();
};
