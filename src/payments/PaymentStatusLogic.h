#pragma once
#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace payments {

using shared::Money;

// One claim of the payment status list.
struct PaymentStatusRow {
    QString idNum;
    QString patientName;
    Money hospitalClaim; // "P.M.B."
    Money payments;      // "Amount Paid"
    Money balance;       // "Excess/Credit Bal"
    QString admitted, discharged;
    QString memberNumber;
    bool ticked = false;
};

// The window-free part of frmMedPaymentByPatient: the claims of a period that PhilHealth under-,
// over- or fully paid, from the feeder of the list type, for the signed-in clerk only.
class PaymentStatusLogic {
public:
    PaymentStatusLogic(db::Connection &c, QString user) : c_(c), user_(std::move(user)) {}

    // The list type "1" to "9": the window caption and the feeder procedure.
    static QString caption(const QString &reportType);
    static QString feeder(const QString &reportType, bool viewAll);

    QString ReportType;
    QVector<PaymentStatusRow> rows;

    // Search: runs the feeder of the list type (member-type and patient-type numbers count from 1),
    // then reloads the list.
    void search(const QDate &start, const QDate &end, int memberType, int patientType, bool viewAll);
    // The clerk's own rows of the work table; a feeder that found nothing leaves the list empty,
    // so no earlier ticks survive into a print.
    void LoadPatientList();
    void toggle(int row);
    // The ticked claims, in list order.
    QStringList ticked() const;

private:
    db::Connection &c_;
    QString user_;
};

} // namespace payments
