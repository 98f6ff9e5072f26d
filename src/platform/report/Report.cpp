/*
 * Wraps a loaded report definition in parameter, table and formula objects that point back to
 * their report, and runs the report lazily. A setter that affects the pages calls changed(), which
 * drops the cached Document here and in every ancestor; document() lays it out again on the next
 * use, and Export hands those pages to the writer for the chosen format. OpenSubreport creates
 * children on demand, and they take connection and print time from their parent unless they have
 * their own. The objects handed out as raw pointers stay owned by the report, so they must not be
 * used after it is gone.
 */
#include "platform/report/Report.h"

#include "platform/db/Connection.h"
#include "platform/report/Export.h"
#include "platform/report/Layout.h"
#include "platform/report/Render.h"

#include <QDir>
#include <QFileInfo>

namespace report {

// Works on a copy and throws through refuse() before anything is stored, so callers can convert
// first and leave their list intact on failure.
QVariant ParameterFieldDefinition::converted(const QVariant &value) const
{
    QVariant v = value;
    const bool empty = !v.isValid() || v.isNull();
    auto refuse = [&](const char *what) {
        throw Error(QStringLiteral("%1, parameter %2 (%3): the value \"%4\" is not %5.")
                        .arg(owner_->fileName())
                        .arg(position())
                        .arg(def_.name, toText(value), QLatin1String(what)));
    };
    switch (def_.type) {
    case ValueType::Any:
        break;
    case ValueType::Text:
        v = empty ? QString() : toText(v);
        break;
    case ValueType::Number:
        if (!empty && !isNumber(v) && v.typeId() != QMetaType::Bool) {
            bool ok = false;
            // The QString copy is needed because remove() edits in place. Just the ok flag is
            // used: "1,250.5" is tested as 1250.5 and passes, while "abc" is refused. Blank text
            // passes as well and goes on to toNumber.
            QString(v.toString()).remove(',').trimmed().toDouble(&ok);
            if (!ok && !v.toString().trimmed().isEmpty())
                refuse("a number");
        }
        v = toNumber(v);
        break;
    case ValueType::Integer:
        // The cast drops the fraction toward zero, so 2.9 gives 2.0 and -2.9 gives -2.0; the
        // result is held as a double, like a Number.
        v = double(qint64(toNumber(v)));
        break;
    case ValueType::Boolean:
        v = toBoolean(v);
        break;
    case ValueType::Date:
    case ValueType::DateTime: {
        // A blank date is accepted and becomes a null QVariant, so clearing a date is not an
        // error.
        if (empty || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
            v = QVariant();
            break;
        }
        const QDateTime dt = toDateTimeValue(v);
        if (!dt.isValid())
            refuse("a date");
        // A Date parameter loses its time of day here; a DateTime keeps it.
        v = def_.type == ValueType::Date ? QVariant(dt.date()) : QVariant(dt);
        break;
    }
    }
    return v;
}

void ParameterFieldDefinition::SetCurrentValue(const QVariant &value)
{
    // Conversion comes first, so a refused value leaves the earlier values and the laid-out
    // document untouched.
    const QVariant v = converted(value);
    values_ = {v};
    owner_->changed();
}

void ParameterFieldDefinition::AddCurrentValue(const QVariant &value)
{
    const QVariant v = converted(value);
    values_.append(v);
    owner_->changed();
}

void ParameterFieldDefinition::ClearCurrentValueAndRange()
{
    values_.clear();
    owner_->changed();
}

QVariantList ParameterFieldDefinition::currentValues() const
{
    // The list is never empty: with no value given it holds one entry, the default, which matches
    // what currentValue() returns.
    if (values_.isEmpty())
        return {def_.defaultValue};
    return values_;
}

int ParameterFieldDefinition::position() const
{
    // Finds itself by address rather than by name, so parameters with equal names still get their
    // own positions. The result counts from 1, and 0 means it is not in the owner's list.
    for (size_t i = 0; i < owner_->parameters_.size(); ++i)
        if (owner_->parameters_[i].get() == this)
            return int(i) + 1;
    return 0;
}

// Name and text are read from the owner's definition through the index, with no copy kept here, so
// formulas must not be reordered or removed while these objects exist.
QString FormulaFieldDefinition::formulaName() const { return owner_->def_.formulas[index_].name; }

QString FormulaFieldDefinition::Text() const { return owner_->def_.formulas[index_].text; }

void FormulaFieldDefinition::SetText(const QString &text)
{
    NodePtr expr;
    try {
        // Parsed before the definition is touched; text and expr are then replaced together, so
        // they cannot disagree after an error.
        expr = parseExpression(text);
    } catch (const Error &e) {
        throw Error(QStringLiteral("%1, formula {@%2}: %3").arg(owner_->fileName(), formulaName(), e.message()));
    }
    FormulaDef &f = owner_->def_.formulas[index_];
    f.text = text;
    f.expr = expr;
    owner_->changed();
}

void DatabaseTable::setLocation(const QString &location)
{
    if (!location.contains('.'))
        throw Error(QStringLiteral("The table location \"%1\" of %2 must read database.owner.table.").arg(location, def_.name));
    location_ = location;
    owner_->changed();
}

void DatabaseTable::SetLogOnInfo(const QString &server, const QString &database, const QString &userId, const QString &)
{
    // The program's own connection reads every table; the password is neither needed nor kept.
    server_ = server;
    // These names are just recorded: unlike setLocation, no changed() follows and a laid-out
    // document stays valid.
    database_ = database;
    user_ = userId;
    loggedOn_ = true;
}

Report::Report(Definition def, Report *parent) : def_(std::move(def)), parent_(parent)
{
    // The wrappers' constructors are private and open to Report as a friend, which is why plain
    // new is used instead of make_unique. Parameters and tables get a copy of their definition,
    // formulas an index into def_.
    for (const ParameterDef &p : def_.parameters)
        parameters_.push_back(std::unique_ptr<ParameterFieldDefinition>(new ParameterFieldDefinition(this, p)));
    for (const TableDef &t : def_.tables)
        tables_.push_back(std::unique_ptr<DatabaseTable>(new DatabaseTable(this, t)));
    for (int i = 0; i < def_.formulas.size(); ++i)
        formulas_.push_back(std::unique_ptr<FormulaFieldDefinition>(new FormulaFieldDefinition(this, i)));
}

Report::~Report() = default;

std::shared_ptr<Report> Report::open(const QString &path)
{
    return std::shared_ptr<Report>(new Report(loadDefinition(path), nullptr));
}

QString Report::fileName() const { return QFileInfo(def_.path).fileName(); }

QString Report::name() const { return def_.subName.isEmpty() ? fileName() : def_.subName; }

QVector<ParameterFieldDefinition *> Report::ParameterFields()
{
    QVector<ParameterFieldDefinition *> out;
    for (auto &p : parameters_)
        out.append(p.get());
    return out;
}

ParameterFieldDefinition *Report::parameter(const QString &name)
{
    // Both sides are trimmed and compared without case, so " patientid" finds "PatientID"; the
    // first match wins.
    for (auto &p : parameters_)
        if (p->ParameterFieldName().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

ParameterFieldDefinition *Report::parameterAt(int position)
{
    if (position < 1 || position > int(parameters_.size()))
        throw Error(QStringLiteral("%1 has no parameter at position %2 (it has %3).").arg(fileName()).arg(position).arg(parameters_.size()));
    return parameters_[size_t(position - 1)].get();
}

QVector<FormulaFieldDefinition *> Report::FormulaFields()
{
    QVector<FormulaFieldDefinition *> out;
    for (auto &f : formulas_)
        out.append(f.get());
    return out;
}

Report *Report::OpenSubreport(const QString &name)
{
    // A subreport opened before is returned again, so values set on it are kept and it is not
    // loaded twice.
    for (auto &s : subreports_)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return s.get();
    // the file's own subreport first: each report file holds its own "ReportFooter"
    if (const Definition *own = def_.findEmbedded(name)) {
        // The embedded definition is copied into the child, which keeps this report as its parent.
        subreports_.push_back(std::unique_ptr<Report>(new Report(*own, this)));
        changed();
        return subreports_.back().get();
    }
    // Takes the name as spelled in the report, so the path and later messages use that spelling
    // and not the caller's.
    QString designed;
    for (const QString &n : def_.subreportNames())
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            designed = n;
    if (designed.isEmpty())
        throw Error(QStringLiteral("The report %1 has no subreport named %2.").arg(fileName(), name));
    // The file is looked for beside this report's own file, not in the working directory. The
    // check that follows climbs the parents: if A.rpt holds B.rpt, opening A.rpt from B.rpt is
    // refused.
    const QString path = QDir(QFileInfo(def_.path).absolutePath()).filePath(designed);
    // a report that embeds itself, directly or through its subreports, would never end
    for (const Report *r = this; r; r = r->parent_)
        if (r->def_.subName.isEmpty() && QFileInfo(r->def_.path).absoluteFilePath().compare(QFileInfo(path).absoluteFilePath(), Qt::CaseInsensitive) == 0)
            throw Error(QStringLiteral("%1 embeds %2, which holds it already: a report cannot contain itself.").arg(fileName(), designed));
    // Loading finishes before push_back, so a file that fails to load adds no child and leaves the
    // document alone.
    subreports_.push_back(std::unique_ptr<Report>(new Report(loadDefinition(path), this)));
    changed();
    return subreports_.back().get();
}

QVector<DatabaseTable *> Report::DatabaseTables()
{
    QVector<DatabaseTable *> out;
    for (auto &t : tables_)
        out.append(t.get());
    return out;
}

void Report::setHospitalNameText(const QString &text)
{
    hospitalName_ = text;
    changed();
}

void Report::setHospitalAddressText(const QString &text)
{
    hospitalAddress_ = text;
    changed();
}

void Report::setDateSignedStamp(const QDate &date)
{
    dateSigned_ = date;
    changed();
}

void Report::setConnection(db::Connection *connection)
{
    connection_ = connection;
    changed();
}

db::Connection *Report::connection() const
{
    // The nearest connection set on the way up to the root wins, then the program's default. The
    // pointer is not owned here, so it must outlive its use by the report.
    if (connection_)
        return connection_;
    if (parent_)
        return parent_->connection();
    return db::defaultConnection();
}

void Report::setPrintTime(const QDateTime &when)
{
    printTime_ = when;
    changed();
}

QDateTime Report::printTime() const
{
    // An invalid time counts as unset. Until document() fixes a time on the root, each call can
    // give a different one.
    if (printTime_.isValid())
        return printTime_;
    if (parent_)
        return parent_->printTime();
    return QDateTime::currentDateTime();
}

QHash<QString, QVariantList> Report::parameterValueLists() const
{
    QHash<QString, QVariantList> out;
    // Keys are trimmed and upper-cased, " patientId " becoming "PATIENTID", so lookups must use
    // that form.
    for (const auto &p : parameters_)
        out.insert(p->ParameterFieldName().trimmed().toUpper(), p->currentValues());
    return out;
}

QHash<QString, QVariant> Report::parameterValues() const
{
    QHash<QString, QVariant> out;
    for (const auto &p : parameters_)
        out.insert(p->ParameterFieldName().trimmed().toUpper(), p->currentValue());
    return out;
}

void Report::changed()
{
    // Ends the life of any reference document() returned earlier. Ancestors are cleared too, since
    // their pages can include this report.
    document_.reset();
    if (parent_)
        parent_->changed();
}

void Report::invalidate() { changed(); }

const Document &Report::document(const Progress &progress)
{
    // Progress is reported only when a layout really runs; a cached document is returned without
    // it. If the layout throws, document_ stays empty and the next call tries again.
    if (!document_) {
        // Only the root fixes the time, as subreports read it from their parent. It survives
        // changed(), so a rerun prints the same date until setPrintTime is called.
        if (!printTime_.isValid() && !parent_)
            printTime_ = QDateTime::currentDateTime(); // one print date for every page and export
        document_ = std::make_unique<Document>(layoutReport(*this, progress));
    }
    return *document_;
}

void Report::Export(bool)
{
    // Destination and file name are checked before document(), so incomplete settings fail without
    // running the report.
    if (exportOptions_.DestinationType != ExportOptions::DiskFile)
        throw Error(QStringLiteral("Reports are exported to a disk file only."));
    if (exportOptions_.DiskFileName.trimmed().isEmpty())
        throw Error(QStringLiteral("No file name was given for the export."));
    const Document &doc = document();
    switch (exportOptions_.FormatType) {
    case ExportOptions::Excel: writeXlsx(doc, exportOptions_.DiskFileName); break;
    case ExportOptions::RichText: writeRtf(doc, exportOptions_.DiskFileName); break;
    case ExportOptions::PDF: writePdf(doc, exportOptions_.DiskFileName); break;
    // FormatType starts at 0, which no case takes, so an export with no format chosen ends here.
    default: throw Error(QStringLiteral("The export format %1 is not supported.").arg(exportOptions_.FormatType));
    }
}

} // namespace report
