#pragma once
#include "payments/PaymentSiteRules.h"
#include "payments/ReceiptSearch.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// The official-receipt picker: the cashier's PhilHealth receipts of a period (today by default).
// The caller shows it modally and reads OK; when true, ORNumber and ORAmount hold the pick.
class frmSearchOR : public QDialog {
    Q_OBJECT
public:
    frmSearchOR(db::Connection &c, const payments::PaymentSiteRules &site, QWidget *parent = nullptr);

    bool OK = false;
    QString ORNumber;
    shared::Money ORAmount;

    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QTableWidget *grdOR = nullptr;
    QPushButton *lblSelect = nullptr;
    QPushButton *lblSearch = nullptr;
    QPushButton *lblCancel = nullptr;
    QPushButton *cmdExit = nullptr;
    // Shown under the list while it has no receipt.
    QLabel *lblNoResult = nullptr; // "Currently there are no search result to display."
    QLabel *lblEnterTerm = nullptr; // "Enter a term in the Search box above and press the search button."

    void LoadORList();
    // Picks the current row when it holds a receipt number.
    void pick();

private:
    void dateChanged(QDateEdit *changed);
    db::Connection &c_;
    payments::PaymentSiteRules site_;
    QVector<payments::ReceiptRow> rows_;
};
