#pragma once
#include "payments/PaymentSiteRules.h"
#include "reports/viewer/ReportRequest.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace payments {

// The window-free part of frmORList: the receipts (or vouchers) with payments, the claims paid
// under the current one, and the report request of "&Generate Report".
class ORListLogic {
public:
    ORListLogic(db::Connection &c, const PaymentSiteRules &site) : c_(c), site_(site) {}

    enum class Mode { OR, APV, Date };
    // 1 refundable report by receipt, 2 payment register.
    int ReportType = 0;
    static QString caption(int reportType);

    Mode mode = Mode::OR;
    bool allTypes = false; // chkAll
    bool allOR = false;    // chkAllOR
    int memberType = 1;    // the chosen entry, counted from 1
    QString memberTypeName;
    QDate start, end;      // the pickers; both on the sentinel: no date range
    static QDate sentinel() { return QDate(1990, 1, 1); }
    bool dateRange() const { return !(start == sentinel() && end == sentinel()); }

    QVector<QStringList> rows;    // the list: number, date, amount
    QVector<QStringList> details; // the claims under the current number
    QStringList rowHeadings, detailHeadings; // the captions of the columns the lists brought
    bool generateEnabled = false;

    // Loads the list; with rows, the details of the first one. Empty dates: no range.
    void LoadORList(const QString &memberTypeNumber, const QString &search, const QString &startText, const QString &endText);
    void LoadORDetails(const QString &number, const QString &memberTypeNumber);
    void LoadAPVDetails(const QString &number, const QString &memberTypeNumber);

    enum class Viewer { None, Main, Third };
    struct Request {
        Viewer viewer = Viewer::None;
        reports::ReportRequest request;
    };
    // What "&Generate Report" asks of which report window for the list's row.
    Request generate(int row) const;

private:
    void loadDetails(bool voucher, const QString &number, const QString &memberTypeNumber);
    db::Connection &c_;
    PaymentSiteRules site_;
};

} // namespace payments
