#pragma once
#include "shared/lookups/SharedHelpers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace db {
class Connection;
}

namespace reports::catalogue {

// What the parameter dialogs read of the program: the workstation's date, the client site, the
// signed-in clerk, the description setting and look-up, the membership types, the connection for
// their own look-ups, the report signatory and the doctor look-up. Tests build one by hand.
struct DialogContext {
    QDate today;        // the workstation's date (the pickers start on it)
    QString site;       // the client site code
    QString employeeCode;
    bool showDescription = false;                              // isAllowShowReportDescription
    // The report's description and name, nothing when it has none.
    std::function<std::optional<shared::ReportDescription>(const QString &key)> description;
    QStringList memberTypes;                                   // the membership-type names, in list order
    db::Connection *connection = nullptr;
    std::function<QString()> signatoryName;                    // the report signatory's name
    // The doctor look-up by code: the found doctor's code and name, nothing when unknown.
    std::function<bool(const QString &code, QString &foundCode, QString &name)> findDoctor;
    // The doctor picker: the chosen doctor's code, empty when closed.
    std::function<QString(QWidget *parent)> pickDoctor;

    // The program's own values.
    static DialogContext program();
};

} // namespace reports::catalogue
