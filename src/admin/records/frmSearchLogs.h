#pragma once
#include "platform/db/Recordset.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

namespace admin {

// A patient's claim and its activity log, as the log procedure gives them.
struct PatientLog {
    QString logs;
    QString hospNum;
    QString idNum;
    QString name;
};

// The look-ups of "Search Logs": the claims a search finds and one claim's activity log.
class SearchLogsLogic {
public:
    explicit SearchLogsLogic(db::Connection &c) : c_(c) {}
    // "Code" (admission or hospital number) or "Name" (last name); the text is taken literally.
    db::Recordset SearchPatients(const QString &text, const QString &mode);
    // Nothing when there is no such claim.
    std::optional<PatientLog> LoadPatientLogs(const QString &key);

private:
    db::Connection &c_;
};

// "Search Logs": finds a patient's claim as the search text is typed; a double click shows the
// claim's activity log, which "Print" prints (report 93).
class frmSearchLogs : public QDialog {
    Q_OBJECT
public:
    explicit frmSearchLogs(db::Connection &c, QWidget *parent = nullptr);

    // The search of the box's trimmed text in the mode of "By Code".
    void search();
    void SearchPatients(const QString &text, const QString &mode);
    void InitGridPatientList();
    void ClearPatientInfo();
    // The double click on a row of the list.
    void loadRow(int row);
    void LoadPatientLogs(const QString &key);
    void cmdPrint_Click();
    // Shows report 93 for the admission number (the report viewer by default).
    std::function<void(const QString &idNum)> showReport;

    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkByCode = nullptr;
    std::array<QPushButton *, 1> cmdSearch{};
    QTableWidget *flxPatList = nullptr;
    QLabel *lblHospNum = nullptr, *lblIDNum = nullptr, *lblName = nullptr;
    QPlainTextEdit *txtLogs = nullptr;
    QPushButton *cmdPrint = nullptr;

private:
    SearchLogsLogic logic_;
};

} // namespace admin
