#pragma once
#include "claims/printing/PrintSiteRules.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}
namespace reports {
struct ReportRequest;
}
namespace shared {
struct HospitalSettings;
}

// The batch reprint of Part 3 and 4 behind the dialogs "Continuous Printing" (computed claims)
// and "Printing of Part 3 and  4  (Filed Claims)": one class, the variant chosen by a flag. The
// list, its marks and the print run live here without a window; the dialog shows the rows.
namespace claims::printing {

class BatchReprint {
public:
    enum class Variant { ComputedClaims, FiledClaims };
    // Row marks: "0" unselected, "1" already printed, "2" selected for printing.
    struct Row {
        QStringList cells; // the list procedure's nine columns: IdNum, name, confinement, member number, computed by, encoder, -, mark, -
        QString idNum() const { return cells.value(0); }
        QString patientName() const { return cells.value(1); }
        QString encoder() const { return cells.value(5); }
        QString mark() const { return cells.value(7); }
    };
    // Shows one claim's Part 3 and 4 in the report window (modal); true when it was printed.
    using ShowReport = std::function<bool(const reports::ReportRequest &)>;

    BatchReprint(Variant variant, db::Connection &c, const shared::HospitalSettings &settings, ShowReport show);

    Variant variant() const { return variant_; }
    QString caption() const;
    const QVector<Row> &rows() const { return rows_; }
    int rememberedCount() const { return remembered_; }

    // Lists the claims by admission number (numeric text) or last name. No rows keeps the list.
    // A failing search is shown in a message naming the failure and keeps the list.
    void search(const QString &text);
    // The incremental find: the first row whose admission number (numeric text) or patient name
    // begins with the text; -1 when none or when the last search listed fewer than 6 rows.
    int find(const QString &text) const;
    // A click on a row turns its mark.
    void click(int row);
    // Whether the claim's Part 3 and 4 has been printed (its print count is 1 or more).
    bool CheckAlreadyPrinted(const QString &idNum) const;
    // Prints every selected row in order; a claim is marked printed only when its report printed.
    // Answers the number printed.
    int print();

private:
    Variant variant_;
    db::Connection &c_;
    const shared::HospitalSettings &s_;
    const PrintSiteRules site_;
    ShowReport show_;
    QVector<Row> rows_;
    int remembered_ = 0;
};

} // namespace claims::printing
