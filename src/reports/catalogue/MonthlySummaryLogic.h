#pragma once
#include "reports/catalogue/ReportRun.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace reports::catalogue {

// The window-free part of frmMonthlySummary: the month's figures from the five categories of
// MedicRep_MonthlySummaryActivity, the clerk's corrections, the total and remaining figures and
// the print request (report 35, which reads the figures from the program's summary holder).
// The figures are whole numbers from 0 up, read by the program's typed-input reader: an empty box
// counts as 0 and any other text is refused with a message naming the box.
class MonthlySummaryLogic {
public:
    explicit MonthlySummaryLogic(db::Connection &c) : c_(c) {}

    QDate date;          // dtDate: any day of the month
    QString txtPrevMo, txtAdmitted, txtNHIP, txtDischaged, txtTotalDischaged, txtRemaining, txtDirector;
    bool printEnabled = false;
    int progressMaximum = 100, progressValue = 0;
    QString refused; // the box (its objectName) of the last refused figure; the window focuses it

    // The figure boxes to "0" (the director's name stays).
    void ClearText();
    // A change of the date: the figures cleared, Print disabled, the progress back to 0.
    void dateChanged(const QDate &day);
    // The five categories for the day ("MM/dd/yyyy"); false when category 1 answers no row.
    bool GenerateData(const QString &day);
    // Generate: the figures and the total of discharges; false when category 1 had no row or a
    // figure is not a whole number. The caller shows "Finished Processing..." on true.
    bool generate();
    // Enter in the previous-month box: remaining = admitted + previous month - total discharges.
    bool remaining();
    // The print request: the figures checked, the total of discharges taken again from the two
    // discharge figures, then the month text and figures handed to the summary holder and report
    // 35. An empty run after a refused figure.
    ReportRun print();
    // "Medical Director:", or "Hospital Administrator:" at site BRIQ.
    static QString directorCaption(const QString &site);

private:
    // The total of discharges: NHIP plus non-NHIP.
    bool total();
    // A figure box's whole number, or nothing after the clerk was told.
    std::optional<qint64> figure(const QString &text, const char *box, const QString &field);

    db::Connection &c_;
};

} // namespace reports::catalogue
