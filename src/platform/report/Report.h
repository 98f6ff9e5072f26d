#pragma once
#include "platform/report/Document.h"
#include "platform/report/ReportDefinition.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace report {

class Report;

// A parameter field of a report, as designed in its file.
class ParameterFieldDefinition {
public:
    QString ParameterFieldName() const { return def_.name; }
    ValueType valueType() const { return def_.type; }
    QString prompt() const { return def_.prompt; }
    // Sets the one value the report uses (dropping values added before), converted to the
    // parameter's type; a value that has no reading in that type (a date text that is no date)
    // raises report::Error naming the file and the parameter's position.
    void SetCurrentValue(const QVariant &value);
    // Adds a value after those already given: formulas read the first as ?Name, and every one
    // through ValueCount(?Name) and ValueAt(?Name, n). Converted and refused as SetCurrentValue.
    void AddCurrentValue(const QVariant &value);
    void ClearCurrentValueAndRange();
    bool hasCurrentValue() const { return !values_.isEmpty(); }
    // The first value, or the default when none was given.
    QVariant currentValue() const { return values_.isEmpty() ? def_.defaultValue : values_.first(); }
    // Every value given, in order; the default alone when none was given.
    QVariantList currentValues() const;
    // The 1-based position of the parameter in its report's list.
    int position() const;

private:
    friend class Report;
    ParameterFieldDefinition(Report *owner, ParameterDef def) : owner_(owner), def_(std::move(def)) {}
    QVariant converted(const QVariant &value) const;
    Report *owner_;
    ParameterDef def_;
    QVariantList values_;
};

// A named formula of a report. Its name reads "{@Name}"; setting its text parses it at once (a
// text that does not parse raises report::Error naming the file and the formula and leaves the
// formula as it was).
class FormulaFieldDefinition {
public:
    QString Name() const { return QStringLiteral("{@%1}").arg(formulaName()); }
    QString formulaName() const;
    QString Text() const;
    void SetText(const QString &text);

private:
    friend class Report;
    FormulaFieldDefinition(Report *owner, int index) : owner_(owner), index_(index) {}
    Report *owner_;
    int index_;
};

// A table the report reads. Its rows come through the program's database connection: the
// log-on records which server, database and user the table is read for, and keeps no password.
class DatabaseTable {
public:
    QString Name() const { return def_.name; }
    QString Location() const { return location_; }
    // "database.owner.table"; a location without a "." raises report::Error.
    void setLocation(const QString &location);
    void SetLogOnInfo(const QString &server, const QString &database, const QString &userId, const QString &password = {});
    QString logOnServer() const { return server_; }
    QString logOnDatabase() const { return database_; }
    QString logOnUser() const { return user_; }
    bool loggedOn() const { return loggedOn_; }
    const TableDef &definition() const { return def_; }

private:
    friend class Report;
    DatabaseTable(Report *owner, TableDef def) : owner_(owner), def_(std::move(def)), location_(def_.location) {}
    Report *owner_;
    TableDef def_;
    QString location_;
    QString server_, database_, user_;
    bool loggedOn_ = false;
};

// Export settings: format 29 Excel (written as an .xlsx workbook), 4 Rich Text, 31 PDF;
// destination 1 disk file.
struct ExportOptions {
    enum Format { Excel = 29, RichText = 4, PDF = 31 };
    enum Destination { DiskFile = 1 };
    int FormatType = 0;
    int DestinationType = 0;
    QString DiskFileName;
};

using Progress = std::function<void(int done, int total)>;

// A report opened from its file: its parameters, tables, subreports, texts and exports. The
// report is run (its tables read and its pages laid out) once, on the first view, print or
// export; changing a parameter, location or text afterwards runs it again on the next use.
class Report {
public:
    static std::shared_ptr<Report> open(const QString &path); // throws report::Error
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString fileName() const;
    // A subreport written inside its report's file: its name; otherwise the file name.
    QString name() const;
    QString path() const { return def_.path; }
    const Definition &definition() const { return def_; }
    bool isSubreport() const { return parent_ != nullptr; }

    // Parameter definitions in the order of the file.
    QVector<ParameterFieldDefinition *> ParameterFields();
    ParameterFieldDefinition *parameter(const QString &name); // by name, trimmed and without case; null when absent
    // The 1-based position's parameter; report::Error naming the file for a position it lacks.
    ParameterFieldDefinition *parameterAt(int position);
    // The named formulas in the order of the file.
    QVector<FormulaFieldDefinition *> FormulaFields();
    // A subreport of this report by name: one written inside this report's file ("HospitalBill")
    // first, else a file of the same folder placed in it ("ChargesSummary.rpt"); report::Error
    // for a name the report does not hold.
    Report *OpenSubreport(const QString &name);
    // Database.Tables: every table the report reads, in the order of the file.
    QVector<DatabaseTable *> DatabaseTables();

    void setHospitalNameText(const QString &text);
    void setHospitalAddressText(const QString &text);
    void setDateSignedStamp(const QDate &date);
    QString HospitalNameText() const { return hospitalName_; }
    QString HospitalAddressText() const { return hospitalAddress_; }
    QDate DateSignedStamp() const { return dateSigned_; }

    ExportOptions &exportOptions() { return exportOptions_; }
    // Writes the report to ExportOptions.DiskFileName in ExportOptions.FormatType; never asks
    // anything. report::Error when the settings are incomplete or the file cannot be written.
    void Export(bool promptUser = false);

    // The connection the tables are read on (the program's default connection unless set).
    void setConnection(db::Connection *connection);
    db::Connection *connection() const;
    // The date and time printed as the print date (now, unless set).
    void setPrintTime(const QDateTime &when);

    // Runs the report when needed and returns its pages.
    const Document &document(const Progress &progress = {});
    bool hasDocument() const { return document_ != nullptr; }
    void invalidate();

    // The values the report's formulas see: parameter values by upper-case trimmed name.
    QHash<QString, QVariant> parameterValues() const;
    // Every value of each parameter, by upper-case trimmed name.
    QHash<QString, QVariantList> parameterValueLists() const;
    QDateTime printTime() const;

private:
    friend class ParameterFieldDefinition;
    friend class FormulaFieldDefinition;
    friend class DatabaseTable;
    friend class LayoutEngine;
    Report(Definition def, Report *parent);
    void changed();

    Definition def_;
    Report *parent_ = nullptr;
    std::vector<std::unique_ptr<ParameterFieldDefinition>> parameters_;
    std::vector<std::unique_ptr<FormulaFieldDefinition>> formulas_;
    std::vector<std::unique_ptr<DatabaseTable>> tables_;
    std::vector<std::unique_ptr<Report>> subreports_;
    QString hospitalName_, hospitalAddress_;
    QDate dateSigned_;
    QDateTime printTime_;
    ExportOptions exportOptions_;
    db::Connection *connection_ = nullptr;
    std::unique_ptr<Document> document_;
};

// The engine's application object: opens report files.
class Application {
public:
    std::shared_ptr<Report> OpenReport(const QString &path) { return Report::open(path); }
};

} // namespace report
