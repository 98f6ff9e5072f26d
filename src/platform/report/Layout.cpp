#include "platform/report/Layout.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"
#include "platform/report/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <zint.h>

namespace report {

class LayoutEngine;

namespace {

struct Block {
    double height = 0;
    QVector<DrawOp> ops; // relative to the block's top-left corner
    SectionKind kind = SectionKind::Detail;
    int level = 0;
    bool newPageBefore = false;
    bool newPageAfter = false;
    BandRole role = BandRole::Plain;
    int flow = 0;         // the run it belongs to (Document::flowParents)
    bool repeats = false; // a heading of its run that prints again on each page the run goes on over
};

// The runs of bands of one document: the report's own (0), each subreport and each cross-tab.
struct Flows {
    QVector<int> parents{-1};
    int add(int parent)
    {
        parents.append(parent);
        return int(parents.size()) - 1;
    }
};

// The role of the bands of a section: the report header of a subreport heads its rows (the main
// report's is its title page part, which heads nothing).
BandRole roleOf(SectionKind kind, int level)
{
    switch (kind) {
    case SectionKind::ReportHeader: return level > 0 ? BandRole::Heading : BandRole::Plain;
    case SectionKind::GroupHeader: return BandRole::Heading;
    case SectionKind::Detail: return BandRole::Row;
    case SectionKind::GroupFooter:
    case SectionKind::ReportFooter: return BandRole::Total;
    default: return BandRole::Plain;
    }
}

const QPaintDevice *measureDevice() { return pointDevice(); }

// The room between a bordered cross-tab cell's rules and its text, on either side.
constexpr double kCellPadding = 2;

} // namespace

QVector<QRectF> barcodeBars(const QString &type, const QString &value, const QSizeF &size)
{
    QVector<QRectF> out;
    if (value.isEmpty())
        return out;
    zint_symbol *sym = ZBarcode_Create();
    if (!sym)
        throw Error(QStringLiteral("The barcode library could not start."));
    static const QHash<QString, int> types{{"code128", BARCODE_CODE128}, {"code39", BARCODE_CODE39}, {"qr", BARCODE_QRCODE},
                                           {"pdf417", BARCODE_PDF417},   {"ean13", BARCODE_EANX},    {"datamatrix", BARCODE_DATAMATRIX}};
    sym->symbology = types.value(type, BARCODE_CODE128);
    sym->show_hrt = 0;
    sym->whitespace_width = 0;
    sym->border_width = 0;
    const QByteArray data = value.toUtf8();
    int rc = ZBarcode_Encode(sym, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()));
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(sym, 0);
    if (rc >= ZINT_ERROR) {
        const QString why = QString::fromLatin1(sym->errtxt);
        ZBarcode_Delete(sym);
        throw Error(QStringLiteral("The barcode \"%1\" cannot be made: %2").arg(value, why));
    }
    const double w = sym->vector->width, h = sym->vector->height;
    if (w > 0 && h > 0) {
        const double sx = size.width() / w, sy = size.height() / h;
        for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
            if (r->colour == -1 || r->colour == 7)
                out.append(QRectF(r->x * sx, r->y * sy, r->width * sx, r->height * sy));
    }
    ZBarcode_Delete(sym);
    return out;
}

class LayoutEngine {
public:
    LayoutEngine(Report &report, const Progress &progress, const QHash<QString, QVariant> &overrides = {}, int level = 0,
                 std::shared_ptr<Flows> flows = {}, int flow = 0)
        : report_(report), def_(report.def_), progress_(progress), level_(level), flows_(flows ? std::move(flows) : std::make_shared<Flows>()), flow_(flow)
    {
        params_ = report.parameterValues();
        paramLists_ = report.parameterValueLists();
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            params_.insert(it.key(), it.value());
            paramLists_.insert(it.key(), {it.value()});
        }
        hospitalName_ = report.hospitalName_;
        hospitalAddress_ = report.hospitalAddress_;
        dateSigned_ = report.dateSigned_;
        for (Report *p = report.parent_; p; p = p->parent_) {
            if (hospitalName_.isEmpty())
                hospitalName_ = p->hospitalName_;
            if (hospitalAddress_.isEmpty())
                hospitalAddress_ = p->hospitalAddress_;
            if (!dateSigned_.isValid())
                dateSigned_ = p->dateSigned_;
        }
        printTime_ = report.printTime();
    }

    Document runPages();
    QVector<Block> runBands(double width);

    // the evaluation context of one place in the report
    class Ctx : public EvalContext {
    public:
        Ctx(LayoutEngine &e, int row, int begin, int end) : row_(row), begin_(begin), end_(end), e_(e) {}
        QVariant field(const Node &n) override { return e_.fieldValue(n, row_); }
        QVariant parameter(const QString &name) override { return e_.parameterValue(name); }
        QVariant formula(const QString &name) override;
        QVariant name(const Node &n) override;
        QVariant aggregate(const Node &n) override;
        QVariantList parameterValues(const QString &name) override { return e_.parameterList(name); }
        void setVariable(const QString &name, const QVariant &value) override { e_.variables_.insert(name.toLower(), value); }
        int row_;
        int begin_, end_;
        int page_ = -1, pages_ = -1;

    private:
        LayoutEngine &e_;
        QStringList stack_;
    };

private:
    void fetch();
    QVariant fieldValue(const QString &table, const QString &column, int row);
    QVariant fieldValue(const Node &field, int row);
    QVariant parameterValue(const QString &name);
    QVariantList parameterList(const QString &name);
    void setVariables();
    void computeGroups();
    QVector<Block> sectionBlocks(const SectionDef &s, Ctx &cx);
    const SectionDef &stacked(const SectionDef &s);
    void itemOps(const ItemDef &it, Ctx &cx, QVector<DrawOp> &ops, double &needed);
    QVector<Block> subreportBlocks(const ItemDef &it, Ctx &cx);
    QVector<Block> crosstabBlocks(const ItemDef &it, Ctx &cx);
    QVector<Block> flowBlocks(const ItemDef &it, Ctx &cx);
    QVector<Block> bandsOfKind(SectionKind kind, const QString &group, Ctx &cx);
    QVector<Block> bodyBlocks(QVector<GroupMark> *marks, QVector<int> *blockRows, QVector<int> *markBlocks);
    void checkColumns();
    void computeRunning();
    // "File.rpt line 12" of an item, made once per item
    const QString &sourceOf(const ItemDef &it)
    {
        auto f = sources_.find(&it);
        if (f == sources_.end())
            f = sources_.insert(&it, def_.where(it.line));
        return f.value();
    }
    QVariant runningValue(int index, int row) const;
    static qint64 groupKey(int level, int row) { return (qint64(level) << 32) | qint64(row); }

    Report &report_;
    const Definition &def_;
    Progress progress_;
    int level_;
    std::shared_ptr<Flows> flows_; // shared by the engines of a report and its subreports
    int flow_;                     // the run this engine's own bands belong to
    QHash<QString, QVariant> params_;
    QHash<QString, QVariantList> paramLists_;
    QHash<QString, QVariant> variables_; // lower-case name
    QStringList notices_;
    QString hospitalName_, hospitalAddress_;
    QDate dateSigned_;
    QDateTime printTime_;
    QHash<QString, db::Recordset> tables_; // lower-case name
    QString recordTable_;                  // lower-case, empty when the report reads no table
    int rows_ = 1;
    QVector<QVector<QVariant>> groupKeys_; // [level][row]
    QVector<QVector<int>> groupBegin_, groupEnd_;
    std::map<std::tuple<int, int, int>, QVariant> aggregates_;
    QHash<QString, QImage> pictures_;
    QHash<const ItemDef *, QString> sources_;
    // where each Table.Column of the file reads, found once (a report reads it on every row)
    struct FieldPlace {
        const db::Recordset *rs;
        int column;
        bool records;
    };
    QHash<const Node *, FieldPlace> fieldPlaces_;
    std::map<const SectionDef *, std::unique_ptr<SectionDef>> stacked_; // sections whose flowing items were moved apart
    QVector<QVector<QVariant>> running_;   // [running total][row]
    QVector<QVariant> runningStart_;       // each running total's value before any row
    QHash<qint64, QVector<int>> headerBlocks_;      // (level, first row of the group) -> its group header blocks
    QHash<qint64, QPair<int, int>> groupSpans_;     // (level, first row of the group) -> its first and last block
    QHash<qint64, int> groupMarks_;                 // (level, first row of the group) -> its mark (Document::groups)
    QVector<int> blockDepth_;                       // of each body block: how many groups hold it (0 outside every group)
};

QVariant LayoutEngine::Ctx::formula(const QString &name)
{
    const FormulaDef *f = e_.def_.findFormula(name);
    if (!f)
        throw Error(QStringLiteral("Unknown formula @%1 in %2").arg(name, e_.report_.fileName()));
    if (stack_.contains(name, Qt::CaseInsensitive))
        throw Error(QStringLiteral("Formula @%1 refers to itself in %2").arg(name, e_.report_.fileName()));
    stack_.append(name);
    QVariant v = evaluate(*f->expr, *this);
    stack_.removeLast();
    return v;
}

QVariant LayoutEngine::Ctx::name(const Node &n)
{
    const QString k = n.name.toLower();
    if (k == "pagenumber") return page_ >= 0 ? QVariant(double(page_ + 1)) : QVariant();
    if (k == "totalpages" || k == "totalpagecount") return pages_ >= 0 ? QVariant(double(pages_)) : QVariant();
    if (k == "printdate") return e_.printTime_.date();
    if (k == "printtime") return e_.printTime_;
    if (k == "hospitalname") return e_.hospitalName_;
    if (k == "hospitaladdress") return e_.hospitalAddress_;
    if (k == "datesigned") return e_.dateSigned_.isValid() ? QVariant(e_.dateSigned_) : QVariant();
    if (k == "recordnumber") return double(row_ + 1);
    if (k == "recordcount") return double(e_.recordTable_.isEmpty() ? 0 : e_.rows_);
    for (int i = 0; i < e_.def_.runnings.size(); ++i)
        if (e_.def_.runnings[i].name.compare(n.name, Qt::CaseInsensitive) == 0)
            return e_.runningValue(i, row_);
    auto var = e_.variables_.constFind(k);
    if (var != e_.variables_.constEnd())
        return var.value();
    if (!e_.recordTable_.isEmpty())
        return e_.fieldValue(e_.recordTable_, n.name, row_);
    throw Error(QStringLiteral("Unknown name %1 in %2").arg(n.name, e_.report_.fileName()));
}

QVariant LayoutEngine::Ctx::aggregate(const Node &n)
{
    int b = begin_, e = end_;
    if (n.args.size() >= 2 && n.args[1]->kind == Node::Kind::Literal) {
        const QString scope = toText(n.args[1]->value);
        if (scope.compare("report", Qt::CaseInsensitive) == 0) {
            b = 0;
            e = e_.rows_;
        } else {
            const int g = e_.def_.groupIndex(scope);
            if (g < 0)
                throw Error(QStringLiteral("%1: unknown group \"%2\"").arg(n.name, scope));
            const int r = std::clamp(row_, 0, std::max(0, e_.rows_ - 1));
            if (e_.rows_ > 0) {
                b = e_.groupBegin_[g][r];
                e = e_.groupEnd_[g][r];
            }
        }
    }
    if (e_.recordTable_.isEmpty()) {
        b = 0;
        e = 0;
    }
    const auto key = std::make_tuple(n.id, b, e);
    auto it = e_.aggregates_.find(key);
    if (it != e_.aggregates_.end())
        return it->second;
    QVector<QVariant> values;
    values.reserve(std::max(0, e - b));
    Ctx inner(e_, 0, b, e);
    inner.page_ = page_;
    inner.pages_ = pages_;
    for (int r = b; r < e; ++r) {
        inner.row_ = r;
        values.append(n.args.isEmpty() ? QVariant(1.0) : evaluate(*n.args[0], inner));
    }
    QVariant v = aggregateValues(n.name, values);
    e_.aggregates_.emplace(key, v);
    return v;
}

QVariant LayoutEngine::parameterValue(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    auto it = params_.constFind(key);
    if (it == params_.constEnd())
        throw Error(QStringLiteral("Unknown parameter ?%1 in %2").arg(name, report_.fileName()));
    return it.value();
}

QVariantList LayoutEngine::parameterList(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    auto it = paramLists_.constFind(key);
    if (it == paramLists_.constEnd())
        throw Error(QStringLiteral("Unknown parameter ?%1 in %2").arg(name, report_.fileName()));
    return it.value();
}

// The formulas that set a variable ("BooleanVar Name := ...") run once before the sections, so
// every item and condition reads the variable whichever formula it sits in.
void LayoutEngine::setVariables()
{
    Ctx cx(*this, 0, 0, 0);
    for (const FormulaDef &f : def_.formulas)
        if (f.expr && f.expr->kind == Node::Kind::Assign)
            cx.formula(f.name);
}

QVariant LayoutEngine::fieldValue(const QString &table, const QString &column, int row)
{
    auto it = tables_.find(table.toLower());
    if (it == tables_.end())
        throw Error(QStringLiteral("Unknown table %1 in %2").arg(table, report_.fileName()));
    const db::Recordset &rs = it.value();
    const int col = rs.fieldIndex(column);
    if (col < 0)
        throw Error(QStringLiteral("Table %1 of %2 has no column %3").arg(table, report_.fileName(), column));
    const int r = table.compare(recordTable_, Qt::CaseInsensitive) == 0 ? row : 0;
    if (r < 0 || r >= rs.RecordCount())
        return {};
    return rs.valueAt(r, col);
}

QVariant LayoutEngine::fieldValue(const Node &field, int row)
{
    auto found = fieldPlaces_.constFind(&field);
    if (found == fieldPlaces_.constEnd()) {
        auto it = tables_.constFind(field.name.toLower());
        if (it == tables_.constEnd())
            throw Error(QStringLiteral("Unknown table %1 in %2").arg(field.name, report_.fileName()));
        const int col = it.value().fieldIndex(field.column);
        if (col < 0)
            throw Error(QStringLiteral("Table %1 of %2 has no column %3").arg(field.name, report_.fileName(), field.column));
        found = fieldPlaces_.insert(&field, {&it.value(), col, field.name.compare(recordTable_, Qt::CaseInsensitive) == 0});
    }
    const int r = found->records ? row : 0;
    if (r < 0 || r >= found->rs->RecordCount())
        return {};
    return found->rs->valueAt(r, found->column);
}

void LayoutEngine::fetch()
{
    db::Connection *c = report_.connection();
    Ctx cx(*this, 0, 0, 0);
    const QVector<DatabaseTable *> tables = report_.DatabaseTables();
    for (DatabaseTable *t : tables) {
        const TableDef &d = t->definition();
        QVariantList args;
        for (const NodePtr &a : d.args) {
            QVariant v = evaluate(*a, cx);
            // a text parameter never given is the empty text, not a database NULL (the driver
            // would bind a null string as NULL, and "? IN ('', '0')" would never hold)
            if (v.typeId() == QMetaType::QString && v.toString().isNull())
                v = QString(QLatin1String(""));
            args.append(v);
        }
        if (!c)
            throw Error(QStringLiteral("The report %1 has no database connection.").arg(report_.fileName()));
        db::Recordset rs;
        try {
            if (!d.procedure.isEmpty()) {
                rs = c->call(d.procedure, args);
            } else if (!d.sql.isEmpty()) {
                rs = c->open(d.sql, args);
            } else {
                // the whole table at its location: database.owner.table
                const QStringList parts = t->Location().split('.');
                const QString table = parts.last();
                static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
                if (!plain.match(table).hasMatch() || !plain.match(parts.first()).hasMatch())
                    throw Error(QStringLiteral("The table location %1 is not a table name.").arg(t->Location()));
                rs = c->open(QStringLiteral("SELECT * FROM %1..%2").arg(parts.first(), table));
            }
        } catch (const db::Error &e) {
            throw Error(QStringLiteral("%1, table %2: %3").arg(report_.fileName(), d.name, e.message()));
        }
        tables_.insert(d.name.toLower(), rs);
    }
    if (!def_.recordTable.isEmpty())
        recordTable_ = def_.recordTable.toLower();
    else if (!def_.tables.isEmpty())
        recordTable_ = def_.tables.first().name.toLower();
    rows_ = recordTable_.isEmpty() ? 1 : tables_.value(recordTable_).RecordCount();
}

void LayoutEngine::computeGroups()
{
    const int g = int(def_.groups.size());
    groupKeys_ = QVector<QVector<QVariant>>(g, QVector<QVariant>(rows_));
    groupBegin_ = QVector<QVector<int>>(g, QVector<int>(rows_));
    groupEnd_ = QVector<QVector<int>>(g, QVector<int>(rows_));
    Ctx cx(*this, 0, 0, rows_);
    for (int l = 0; l < g; ++l)
        for (int r = 0; r < rows_; ++r) {
            cx.row_ = r;
            groupKeys_[l][r] = evaluate(*def_.groups[l].key, cx);
        }
    for (int l = 0; l < g; ++l) {
        int start = 0;
        for (int r = 0; r <= rows_; ++r) {
            bool brk = r == rows_;
            for (int k = 0; k <= l && !brk && r > 0; ++k)
                brk = compareValues(groupKeys_[k][r], groupKeys_[k][r - 1]) != 0;
            if (brk && r > 0) {
                for (int q = start; q < r; ++q) {
                    groupBegin_[l][q] = start;
                    groupEnd_[l][q] = r;
                }
                start = r;
            }
        }
    }
}

void LayoutEngine::itemOps(const ItemDef &it, Ctx &cx, QVector<DrawOp> &ops, double &needed)
{
    if (it.visible && !toBoolean(evaluate(*it.visible, cx)))
        return;
    DrawOp op;
    op.rect = it.rect;
    op.font = it.font;
    op.align = it.align;
    op.color = it.color;
    op.fill = it.fill;
    op.border = it.border;
    op.lineWidth = it.lineWidth;
    op.wrap = it.grow;
    op.format = it.format;
    op.source = sourceOf(it);
    op.smallest = it.fitMin > 0 ? std::min(it.fitMin, it.font.size) : it.font.size;
    op.overlapReason = it.overlapReason;
    op.fromData = it.kind == ItemDef::Kind::Field || it.kind == ItemDef::Kind::Formula;
    switch (it.kind) {
    case ItemDef::Kind::Text:
        op.text = it.text;
        op.value = it.text;
        break;
    case ItemDef::Kind::Field:
    case ItemDef::Kind::Formula: {
        const QVariant v = it.kind == ItemDef::Kind::Field ? evaluate(*it.expr, cx) : cx.formula(it.text);
        op.value = v;
        op.text = formatValue(v, it.format);
        break;
    }
    case ItemDef::Kind::PageNumber:
        op.text = it.text;
        op.pageNumber = true;
        break;
    case ItemDef::Kind::PrintDate:
        op.text = printTime_.toString(it.format.isEmpty() ? QStringLiteral("MM/dd/yyyy") : it.format);
        op.value = printTime_.date();
        break;
    case ItemDef::Kind::Line:
        op.kind = DrawOp::Kind::Line;
        break;
    case ItemDef::Kind::Box:
        op.kind = DrawOp::Kind::Box;
        break;
    case ItemDef::Kind::Picture: {
        op.kind = DrawOp::Kind::Image;
        const QString path = QDir(QFileInfo(def_.path).absolutePath()).filePath(it.text);
        auto found = pictures_.find(path);
        if (found == pictures_.end()) {
            QImage img(path);
            if (img.isNull())
                throw Error(QStringLiteral("%1: the picture %2 cannot be read.").arg(def_.where(it.line), it.text));
            found = pictures_.insert(path, img);
        }
        op.image = found.value();
        break;
    }
    case ItemDef::Kind::Barcode: {
        op.kind = DrawOp::Kind::Barcode;
        const QString value = toText(evaluate(*it.expr, cx));
        op.value = value;
        QSizeF size = it.rect.size();
        if (it.barcodeText)
            size.setHeight(std::max(1.0, size.height() - it.font.size * 1.3));
        op.bars = barcodeBars(it.barcodeType, value, size);
        op.text = it.barcodeText ? value : QString();
        break;
    }
    case ItemDef::Kind::Checkbox: {
        op.kind = DrawOp::Kind::Checkbox;
        op.checked = toBoolean(evaluate(*it.expr, cx));
        op.value = op.checked;
        op.text = op.checked ? QStringLiteral("X") : QString();
        break;
    }
    case ItemDef::Kind::Subreport:
        return;
    }
    if (it.comb > 0 && op.kind == DrawOp::Kind::Text) {
        op.comb = it.comb;
        if (op.text.size() > it.comb)
            notices_.append(QStringLiteral("%1: \"%2\" has more characters than the %3 cells of its box").arg(def_.where(it.line), op.text).arg(it.comb));
    }
    if (it.fitMin > 0 && op.kind == DrawOp::Kind::Text && !op.text.isEmpty()) {
        bool wrap = false, whole = true;
        op.font.size = fitTextSize(it.font, op.text, it.rect.size(), it.fitMin, &wrap, &whole);
        op.wrap = wrap;
        if (op.font.size < it.fitMin - 0.001 || !whole)
            notices_.append(QStringLiteral("%1: the text needs %2 pt, below its smallest size %3 pt%4")
                                .arg(def_.where(it.line))
                                .arg(op.font.size)
                                .arg(it.fitMin)
                                .arg(whole ? QString() : QStringLiteral(", and still overflows its box")));
        if (!whole) {
            // never clipped: the box grows to hold the text
            op.rect.setHeight(measureTextHeight(op.font, op.text, it.rect.width()));
        }
    }
    if (it.grow && op.kind == DrawOp::Kind::Text && !op.text.isEmpty()) {
        bool wraps = true;
        const double h = grownTextHeight(it.font, op.text, it.rect.width(), &wraps);
        // a text that stays on one line is drawn as one, like any text of one line
        if (it.fitMin <= 0)
            op.wrap = wraps;
        if (h > op.rect.height())
            op.rect.setHeight(h);
    }
    needed = std::max(needed, it.kind == ItemDef::Kind::Line ? std::max(it.rect.top(), it.rect.bottom()) : op.rect.bottom());
    ops.append(std::move(op));
}

QVector<Block> LayoutEngine::subreportBlocks(const ItemDef &it, Ctx &cx)
{
    Report *sub = report_.OpenSubreport(it.text);
    QHash<QString, QVariant> links;
    for (const auto &l : it.links)
        links.insert(l.first.trimmed().toUpper(), evaluate(*l.second, cx));
    LayoutEngine inner(*sub, {}, links, level_ + 1, flows_, flows_->add(flow_));
    QVector<Block> blocks = inner.runBands(it.rect.width());
    notices_ += inner.notices_;
    // the values the subreport passes back: read by name in this report from here on
    if (!inner.def_.shares.isEmpty()) {
        Ctx all(inner, std::max(0, inner.rows_ - 1), 0, inner.recordTable_.isEmpty() ? 0 : inner.rows_);
        for (const ShareDef &d : inner.def_.shares)
            variables_.insert(d.name.toLower(), evaluate(*d.expr, all));
    }
    for (Block &b : blocks)
        for (DrawOp &op : b.ops)
            op.rect.translate(it.rect.left(), 0);
    return blocks;
}

namespace {

void collectFields(const NodePtr &n, QVector<const Node *> &out)
{
    if (!n)
        return;
    if (n->kind == Node::Kind::Field)
        out.append(n.get());
    for (const NodePtr &a : n->args)
        collectFields(a, out);
}

} // namespace

// Every Table.Column the file names must be a column its table returns: checked once the
// tables are read, so a misspelt column fails at the first run even when no row came back.
void LayoutEngine::checkColumns()
{
    QVector<const Node *> fields;
    for (const FormulaDef &f : def_.formulas)
        collectFields(f.expr, fields);
    for (const GroupDef &g : def_.groups)
        collectFields(g.key, fields);
    for (const RunningDef &r : def_.runnings) {
        collectFields(r.value, fields);
        collectFields(r.start, fields);
    }
    for (const ShareDef &d : def_.shares)
        collectFields(d.expr, fields);
    for (const SectionDef &s : def_.sections) {
        collectFields(s.visible, fields);
        for (const ItemDef &it : s.items) {
            collectFields(it.expr, fields);
            collectFields(it.visible, fields);
            for (const auto &l : it.links)
                collectFields(l.second, fields);
            if (it.crosstab) {
                collectFields(it.crosstab->rows, fields);
                collectFields(it.crosstab->columns, fields);
                collectFields(it.crosstab->value, fields);
            }
        }
    }
    for (const Node *f : fields) {
        auto t = tables_.constFind(f->name.toLower());
        if (t == tables_.constEnd())
            throw Error(QStringLiteral("Unknown table %1 in %2").arg(f->name, report_.fileName()));
        // a procedure that answers nothing at all names no columns to check against
        if (t->fieldCount() == 0 && t->RecordCount() == 0)
            continue;
        if (t->fieldIndex(f->column) < 0)
            throw Error(QStringLiteral("Table %1 of %2 has no column %3").arg(f->name, report_.fileName(), f->column));
    }
}

void LayoutEngine::computeRunning()
{
    running_.clear();
    runningStart_.clear();
    const int n = recordTable_.isEmpty() ? 0 : rows_;
    for (const RunningDef &rd : def_.runnings) {
        const int g = rd.resetGroup.isEmpty() ? -1 : def_.groupIndex(rd.resetGroup);
        Ctx cx(*this, 0, 0, n);
        const QVariant start = rd.start ? evaluate(*rd.start, cx) : QVariant();
        ExactSum sum;
        double count = 0;
        QVariant best;
        auto reset = [&] {
            sum = ExactSum();
            sum.add(toNumber(start));
            count = toNumber(start);
            best = start;
        };
        auto current = [&]() -> QVariant {
            if (rd.function == QLatin1String("count"))
                return count;
            if (rd.function == QLatin1String("min") || rd.function == QLatin1String("max"))
                return best;
            return sum.value();
        };
        reset();
        runningStart_.append(current());
        QVector<QVariant> values;
        values.reserve(n);
        for (int r = 0; r < n; ++r) {
            if (r > 0 && g >= 0 && groupBegin_[g][r] == r)
                reset();
            cx.row_ = r;
            const QVariant v = evaluate(*rd.value, cx);
            if (v.isValid() && !v.isNull()) {
                sum.add(toNumber(v));
                count += 1;
                if (!best.isValid() || best.isNull() || (rd.function == QLatin1String("min") ? compareValues(v, best) < 0 : compareValues(v, best) > 0))
                    best = v;
            }
            values.append(current());
        }
        running_.append(values);
    }
}

QVariant LayoutEngine::runningValue(int index, int row) const
{
    const QVector<QVariant> &values = running_.value(index);
    if (values.isEmpty())
        return runningStart_.value(index);
    return values[std::clamp(row, 0, int(values.size()) - 1)];
}

// A cross-tab over the rows of the item's scope: a row per value of `rows`, a column per value of
// `columns` (both in order), the summary in each cell, a total column and a total row. Sums are
// kept in whole centavos, so every total equals the sum of its cells.
QVector<Block> LayoutEngine::crosstabBlocks(const ItemDef &it, Ctx &cx)
{
    const CrosstabDef &ct = *it.crosstab;
    const int b = recordTable_.isEmpty() ? 0 : cx.begin_;
    const int e = recordTable_.isEmpty() ? 0 : cx.end_;
    QVector<QVariant> rowKeys, colKeys;
    QHash<QString, int> rowIndex, colIndex;
    auto indexOf = [](QVector<QVariant> &keys, QHash<QString, int> &index, const QVariant &k) {
        const QString id = QString::number(k.typeId()) + QLatin1Char('|') + toText(k);
        auto f = index.constFind(id);
        if (f != index.constEnd())
            return f.value();
        keys.append(k);
        index.insert(id, int(keys.size()) - 1);
        return int(keys.size()) - 1;
    };
    struct Cell {
        ExactSum sum;
        int count = 0;
    };
    QHash<qint64, Cell> cells;
    Ctx inner(*this, b, b, e);
    inner.page_ = cx.page_;
    inner.pages_ = cx.pages_;
    for (int r = b; r < e; ++r) {
        inner.row_ = r;
        const int ri = indexOf(rowKeys, rowIndex, evaluate(*ct.rows, inner));
        const int ci = indexOf(colKeys, colIndex, evaluate(*ct.columns, inner));
        const QVariant v = evaluate(*ct.value, inner);
        Cell &cell = cells[(qint64(ri) << 32) | ci];
        if (v.isValid() && !v.isNull()) {
            cell.sum.add(toNumber(v));
            ++cell.count;
        }
    }
    auto order = [](const QVector<QVariant> &keys) {
        QVector<int> o(keys.size());
        std::iota(o.begin(), o.end(), 0);
        std::stable_sort(o.begin(), o.end(), [&](int x, int y) { return compareValues(keys[x], keys[y]) < 0; });
        return o;
    };
    const QVector<int> rowOrder = order(rowKeys), colOrder = order(colKeys);
    const bool count = ct.summary == QLatin1String("count");
    auto summary = [&](const Cell &c) -> QVariant { return count ? QVariant(double(c.count)) : QVariant(c.sum.value()); };

    const double width = it.rect.width();
    const double first = ct.firstWidth > 0 ? std::min(ct.firstWidth, width) : width / 4;
    const double colWidth = (width - first) / double(colOrder.size() + 1);
    const double h = ct.rowHeight;
    // a bordered cell's text stands clear of its rules
    const double pad = it.border ? kCellPadding : 0;
    const int flow = flows_->add(flow_);
    auto cellOps = [&](Block &blk, double x, double w, const QString &text, const QVariant &value, bool bold, Qt::Alignment align) {
        const QRectF cell(x + it.rect.left(), 0, w, h);
        if (it.border) {
            DrawOp box;
            box.kind = DrawOp::Kind::Box;
            box.rect = cell;
            box.color = it.color;
            box.lineWidth = it.lineWidth;
            box.source = sourceOf(it);
            blk.ops.append(box);
        }
        DrawOp op;
        op.rect = cell.adjusted(pad, 0, -pad, 0);
        op.text = text;
        op.value = value;
        op.font = it.font;
        op.font.bold = op.font.bold || bold;
        op.align = align | Qt::AlignVCenter;
        op.color = it.color;
        op.format = it.format;
        op.source = sourceOf(it);
        op.smallest = it.font.size;
        op.fromData = true;
        blk.ops.append(op);
    };
    auto newBlock = [&](BandRole role) {
        Block blk;
        blk.kind = SectionKind::Detail;
        blk.level = level_;
        blk.height = h;
        blk.role = role;
        blk.flow = flow;
        blk.repeats = role == BandRole::Heading;
        return blk;
    };
    auto rowBlock = [&](const QString &title, const std::function<QVariant(int)> &cellValue, const QVariant &total, bool bold) {
        Block blk = newBlock(bold ? BandRole::Total : BandRole::Row);
        cellOps(blk, 0, first, title, title, bold, Qt::AlignLeft);
        for (int j = 0; j < colOrder.size(); ++j) {
            const QVariant v = cellValue(colOrder[j]);
            cellOps(blk, first + j * colWidth, colWidth, v.isValid() ? formatValue(v, it.format) : QString(), v, bold, Qt::AlignRight);
        }
        cellOps(blk, first + colOrder.size() * colWidth, colWidth, formatValue(total, it.format), total, true, Qt::AlignRight);
        return blk;
    };
    QVector<Block> out;
    {
        // the column titles: they print again at the top of each page the cross-tab goes on over
        Block head = newBlock(BandRole::Heading);
        cellOps(head, 0, first, ct.rowTitle, ct.rowTitle, true, Qt::AlignLeft);
        for (int j = 0; j < colOrder.size(); ++j) {
            const QString t = formatValue(colKeys[colOrder[j]], ct.columnFormat);
            cellOps(head, first + j * colWidth, colWidth, t, t, true, Qt::AlignRight);
        }
        cellOps(head, first + colOrder.size() * colWidth, colWidth, ct.totalTitle, ct.totalTitle, true, Qt::AlignRight);
        out.append(head);
    }
    QVector<Cell> columnTotals(colKeys.size());
    Cell grand;
    for (int ri : rowOrder) {
        Cell rowTotal;
        for (int ci = 0; ci < colKeys.size(); ++ci) {
            auto c = cells.constFind((qint64(ri) << 32) | ci);
            if (c == cells.constEnd())
                continue;
            rowTotal.sum.add(c->sum);
            rowTotal.count += c->count;
            columnTotals[ci].sum.add(c->sum);
            columnTotals[ci].count += c->count;
        }
        grand.sum.add(rowTotal.sum);
        grand.count += rowTotal.count;
        out.append(rowBlock(
            formatValue(rowKeys[ri], ct.rowFormat),
            [&](int ci) {
                auto c = cells.constFind((qint64(ri) << 32) | ci);
                return c == cells.constEnd() ? QVariant() : summary(*c);
            },
            summary(rowTotal), false));
    }
    out.append(rowBlock(ct.totalTitle, [&](int ci) { return summary(columnTotals[ci]); }, summary(grand), true));
    return out;
}

QVector<Block> LayoutEngine::flowBlocks(const ItemDef &it, Ctx &cx)
{
    return it.kind == ItemDef::Kind::Crosstab ? crosstabBlocks(it, cx) : subreportBlocks(it, cx);
}

namespace {

// Items placed side by side (subreports, cross-tabs) become one run of blocks: the columns are
// laid next to each other and cut only where every column that still runs has a block boundary,
// so a page break never splits a block of any column. The merged blocks are one run (`flow`): a
// heading when every block that starts in it is one, a row when any is, else a total.
QVector<Block> mergeColumns(const QVector<QVector<Block>> &columns, SectionKind kind, int level, int flow)
{
    struct Placed {
        double top;
        const Block *block;
    };
    QVector<QVector<Placed>> flat(columns.size());
    QVector<QVector<double>> bounds(columns.size());
    QVector<double> heights(columns.size());
    QVector<double> cuts;
    for (int c = 0; c < columns.size(); ++c) {
        double y = 0;
        for (const Block &b : columns[c]) {
            flat[c].append({y, &b});
            y += b.height;
            bounds[c].append(y);
            cuts.append(y);
        }
        heights[c] = y;
    }
    std::sort(cuts.begin(), cuts.end());
    auto valid = [&](double y) {
        for (int c = 0; c < columns.size(); ++c) {
            if (y >= heights[c] - 0.001)
                continue;
            bool found = false;
            for (double b : bounds[c])
                found = found || std::abs(b - y) < 0.001;
            if (!found)
                return false;
        }
        return true;
    };
    QVector<Block> out;
    double start = 0;
    for (double cut : cuts) {
        if (cut <= start + 0.001 || !valid(cut))
            continue;
        Block m;
        m.kind = kind;
        m.level = level;
        m.flow = flow;
        m.height = cut - start;
        bool headings = true, rows = false, totals = false, repeats = true;
        for (int c = 0; c < columns.size(); ++c)
            for (const Placed &p : flat[c])
                if (p.top >= start - 0.001 && p.top < cut - 0.001) {
                    headings = headings && p.block->role == BandRole::Heading;
                    repeats = repeats && p.block->repeats;
                    rows = rows || p.block->role == BandRole::Row;
                    totals = totals || p.block->role == BandRole::Total;
                    for (DrawOp op : p.block->ops) {
                        op.rect.translate(0, p.top - start);
                        m.ops.append(op);
                    }
                }
        m.role = headings ? BandRole::Heading : rows ? BandRole::Row : totals ? BandRole::Total : BandRole::Plain;
        m.repeats = headings && repeats;
        out.append(m);
        start = cut;
    }
    // blocks of no height at the very end (a rule under a column) still draw
    for (int c = 0; c < columns.size(); ++c)
        for (const Placed &p : flat[c])
            if (p.top >= start - 0.001 && !p.block->ops.isEmpty()) {
                if (out.isEmpty()) {
                    Block m;
                    m.kind = kind;
                    m.level = level;
                    m.flow = flow;
                    out.append(m);
                }
                for (DrawOp op : p.block->ops) {
                    op.rect.translate(0, p.top - start + out.last().height);
                    out.last().ops.append(op);
                }
            }
    return out;
}

// The lines of a wrapped text in a width: for each line, the text's length up to its end and the
// height of the lines so far.
QVector<QPair<int, double>> wrappedLines(const FontSpec &spec, const QString &text, double width)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, shippedFont(spec, measureDevice()), const_cast<QPaintDevice *>(measureDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QVector<QPair<int, double>> out;
    double h = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, width));
        h += line.height();
        out.append({line.textStart() + line.textLength(), h});
    }
    layout.endLayout();
    return out;
}

// Cuts a block that does not fit at `avail` points from its top: wrapped texts continue after
// their last whole line, boxes and upright lines go on in the rest; an item that cannot be cut
// moves whole into the rest. False when nothing would stay above the cut.
bool splitBlock(const Block &b, double avail, Block *first, Block *rest)
{
    double cut = avail;
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (const DrawOp &op : b.ops) {
            const double top = std::min(op.rect.top(), op.rect.bottom()), bottom = std::max(op.rect.top(), op.rect.bottom());
            if (top >= cut - 0.01 || bottom <= cut + 0.01)
                continue;
            double allowed = top;
            if (op.kind == DrawOp::Kind::Text && op.wrap && op.comb == 0) {
                for (const auto &l : wrappedLines(op.font, op.text, op.rect.width()))
                    if (top + l.second <= cut + 0.01)
                        allowed = top + l.second;
            } else if (op.kind == DrawOp::Kind::Box || (op.kind == DrawOp::Kind::Line && std::abs(op.rect.left() - op.rect.right()) < 0.01)) {
                allowed = cut;
            }
            if (allowed < cut - 0.001) {
                cut = allowed;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    if (cut <= 0.01)
        return false;
    *first = b;
    *rest = b;
    first->ops.clear();
    rest->ops.clear();
    first->height = cut;
    first->newPageAfter = false;
    rest->height = std::max(0.0, b.height - cut);
    rest->newPageBefore = false;
    for (const DrawOp &op : b.ops) {
        const double top = std::min(op.rect.top(), op.rect.bottom()), bottom = std::max(op.rect.top(), op.rect.bottom());
        if (bottom <= cut + 0.01 && !(top >= cut - 0.01 && bottom > top)) {
            first->ops.append(op);
            continue;
        }
        if (top >= cut - 0.01) {
            DrawOp r = op;
            r.rect.translate(0, -cut);
            rest->ops.append(r);
            continue;
        }
        DrawOp a = op, r = op;
        if (op.kind == DrawOp::Kind::Text) {
            int end = 0;
            for (const auto &l : wrappedLines(op.font, op.text, op.rect.width()))
                if (top + l.second <= cut + 0.01)
                    end = l.first;
            a.text = op.text.left(end);
            r.text = op.text.mid(end);
            while (!r.text.isEmpty() && (r.text.front() == QLatin1Char(' ') || r.text.front() == QLatin1Char('\n')))
                r.text.remove(0, 1);
            a.value = a.text;
            r.value = r.text;
            a.rect.setBottom(cut);
            r.rect = QRectF(op.rect.left(), 0, op.rect.width(), std::max(0.0, bottom - cut));
        } else if (op.kind == DrawOp::Kind::Line) {
            a.rect = QRectF(QPointF(op.rect.left(), top), QPointF(op.rect.left(), cut));
            r.rect = QRectF(QPointF(op.rect.left(), 0), QPointF(op.rect.left(), bottom - cut));
        } else {
            a.rect = QRectF(op.rect.left(), top, op.rect.width(), cut - top);
            r.rect = QRectF(op.rect.left(), 0, op.rect.width(), bottom - cut);
        }
        first->ops.append(a);
        rest->ops.append(r);
    }
    return true;
}

} // namespace

namespace {

bool isFlowItem(const ItemDef &it) { return it.kind == ItemDef::Kind::Subreport || it.kind == ItemDef::Kind::Crosstab; }

bool acrossOverlap(const QRectF &a, const QRectF &b) { return a.left() < b.right() - 0.01 && b.left() < a.right() - 0.01; }

// A section whose flowing items (subreports, cross-tabs) are placed one in the other: an item whose
// top lies inside a flowing item above it, in the same columns, would be drawn over what that item
// prints as it grows. Such an item, and everything at or below its top, moves down to the end of
// the item above. No value when nothing moves.
std::optional<SectionDef> stackedFlows(const SectionDef &s)
{
    SectionDef out = s;
    bool moved = false;
    for (int pass = 0; pass < out.items.size(); ++pass) {
        bool again = false;
        for (const ItemDef &upper : out.items) {
            if (!isFlowItem(upper))
                continue;
            for (const ItemDef &inner : out.items) {
                if (&inner == &upper || !isFlowItem(inner) || !acrossOverlap(upper.rect, inner.rect))
                    continue;
                const double top = inner.rect.top();
                if (top <= upper.rect.top() + 0.01 || top >= upper.rect.bottom() - 0.01)
                    continue;
                const double shift = upper.rect.bottom() - top;
                for (ItemDef &it : out.items)
                    if (std::min(it.rect.top(), it.rect.bottom()) >= top - 0.01)
                        it.rect.translate(0, shift);
                out.height += shift;
                moved = again = true;
                break;
            }
            if (again)
                break;
        }
        if (!again)
            break;
    }
    if (!moved)
        return std::nullopt;
    return out;
}

} // namespace

const SectionDef &LayoutEngine::stacked(const SectionDef &s)
{
    auto found = stacked_.find(&s);
    if (found == stacked_.end()) {
        std::optional<SectionDef> moved = stackedFlows(s);
        found = stacked_.emplace(&s, moved ? std::make_unique<SectionDef>(std::move(*moved)) : nullptr).first;
    }
    return found->second ? *found->second : s;
}

QVector<Block> LayoutEngine::sectionBlocks(const SectionDef &section, Ctx &cx)
{
    if (section.visible && !toBoolean(evaluate(*section.visible, cx)))
        return {};
    const SectionDef &s = stacked(section);
    const auto isFlow = isFlowItem;
    QVector<const ItemDef *> flows;
    if (std::any_of(s.items.begin(), s.items.end(), isFlow))
        for (const ItemDef &it : s.items)
            if (isFlow(it))
                flows.append(&it);
    std::stable_sort(flows.begin(), flows.end(), [](const ItemDef *a, const ItemDef *b) { return a->rect.top() < b->rect.top(); });
    // flowing items whose heights overlap stand side by side
    struct FlowRow {
        double top, bottom;
        QVector<const ItemDef *> items;
    };
    QVector<FlowRow> flowRows;
    for (const ItemDef *f : flows) {
        if (!flowRows.isEmpty() && f->rect.top() < flowRows.last().bottom - 0.01) {
            flowRows.last().items.append(f);
            flowRows.last().bottom = std::max(flowRows.last().bottom, f->rect.bottom());
        } else {
            flowRows.append({f->rect.top(), f->rect.bottom(), {f}});
        }
    }

    QVector<Block> out;
    double cursor = 0; // section offset where the next block starts
    // The items of a band of the section. A text that grows pushes the items below it down by
    // its growth, and boxes and lines reaching below it stretch with it.
    double endShift = 0; // how far the last band's texts that grew pushed its end down
    auto plainBlock = [&](double from, double to, bool last, double besideFrom, double besideTo) {
        endShift = 0;
        Block b;
        b.kind = s.kind;
        b.level = level_;
        b.role = roleOf(s.kind, level_);
        b.flow = flow_;
        b.repeats = s.kind == SectionKind::ReportHeader && level_ > 0;
        struct Grown {
            double top, bottom, delta, left, right;
        };
        QVector<DrawOp> ops;
        ops.reserve(s.items.size());
        QVector<Grown> grown;
        for (const ItemDef &it : s.items) {
            if (isFlow(it))
                continue;
            const double top = std::min(it.rect.top(), it.rect.bottom());
            const bool inside = top >= from && (last || top < to);
            const bool beside = top >= besideFrom && top < besideTo;
            if (!inside && !beside)
                continue;
            double needed = 0;
            const qsizetype before = ops.size();
            itemOps(it, cx, ops, needed);
            for (qsizetype k = before; k < ops.size(); ++k) {
                const DrawOp &op = ops[k];
                if (op.kind == DrawOp::Kind::Text && op.rect.height() > it.rect.height() + 0.01)
                    grown.append({it.rect.top(), it.rect.bottom(), op.rect.height() - it.rect.height(), it.rect.left(), it.rect.right()});
            }
        }
        if (!grown.isEmpty()) {
            std::sort(grown.begin(), grown.end(), [](const Grown &x, const Grown &y) { return x.top < y.top; });
            QVector<double> shift(grown.size(), 0.0);
            // how far a point moves: below a grown text by its growth; an item whose top lies
            // inside a grown text above it, in the same columns, to the end of that text
            auto shiftAt = [&](double y, int upto, double left = 0, double right = -1) {
                double m = 0;
                for (int j = 0; j < upto; ++j) {
                    const Grown &g = grown[j];
                    if (g.bottom <= y + 0.01)
                        m = std::max(m, shift[j] + g.delta);
                    else if (right > left && y > g.top + 0.01 && left < g.right - 0.01 && g.left < right - 0.01)
                        m = std::max(m, shift[j] + g.delta + (g.bottom - y));
                }
                return m;
            };
            for (int k = 0; k < grown.size(); ++k)
                shift[k] = shiftAt(grown[k].top, k, grown[k].left, grown[k].right);
            const int all = int(grown.size());
            for (DrawOp &op : ops) {
                if (op.kind == DrawOp::Kind::Line) {
                    QPointF p1 = op.rect.topLeft(), p2 = op.rect.bottomRight();
                    p1.ry() += shiftAt(p1.y(), all);
                    p2.ry() += shiftAt(p2.y(), all);
                    op.rect = QRectF(p1, p2);
                } else if (op.kind == DrawOp::Kind::Box) {
                    const double top = op.rect.top() + shiftAt(op.rect.top(), all);
                    const double bottom = op.rect.bottom() + shiftAt(op.rect.bottom(), all);
                    op.rect = QRectF(op.rect.left(), top, op.rect.width(), bottom - top);
                } else {
                    op.rect.translate(0, shiftAt(op.rect.top(), all, op.rect.left(), op.rect.right()));
                }
            }
            endShift = shiftAt(to, all);
        }
        double needed = 0;
        for (DrawOp &op : ops) {
            needed = std::max(needed, op.kind == DrawOp::Kind::Line ? std::max(op.rect.top(), op.rect.bottom()) : op.rect.bottom());
            op.rect.translate(0, -from);
        }
        b.ops = std::move(ops);
        b.height = std::max(to - from, needed - from);
        return b;
    };
    for (const FlowRow &row : flowRows) {
        // the band above the row, with the items beside the row (drawn over its place)
        Block pre = plainBlock(cursor, row.top, false, row.top, row.bottom);
        pre.height = row.top - cursor + endShift;
        if (pre.height > 0 || !pre.ops.isEmpty())
            out.append(pre);
        QVector<Block> inner;
        if (row.items.size() == 1) {
            inner = flowBlocks(*row.items.first(), cx);
        } else {
            QVector<QVector<Block>> columns;
            for (const ItemDef *f : row.items)
                columns.append(flowBlocks(*f, cx));
            inner = mergeColumns(columns, s.kind, level_, flows_->add(flow_));
        }
        // the report header's subreports belong to the report header: the page header comes after them
        for (Block &b : inner)
            if (b.level == level_ || s.kind == SectionKind::ReportHeader)
                b.kind = s.kind;
        double innerHeight = 0;
        for (const Block &b : inner)
            innerHeight += b.height;
        out += inner;
        if (innerHeight < row.bottom - row.top) {
            Block pad;
            pad.kind = s.kind;
            pad.level = level_;
            pad.role = roleOf(s.kind, level_);
            pad.flow = flow_;
            pad.height = row.bottom - row.top - innerHeight;
            out.append(pad);
        }
        cursor = row.bottom;
    }
    if (flowRows.isEmpty()) {
        Block b = plainBlock(0, s.height, true, 0, 0);
        b.height = std::max(s.height, b.height);
        out.append(b);
    } else {
        Block post = plainBlock(cursor, std::max(cursor, s.height), true, 0, 0);
        if (post.height > 0 || !post.ops.isEmpty())
            out.append(post);
    }
    if (!out.isEmpty()) {
        out.first().newPageBefore = s.newPageBefore;
        out.last().newPageAfter = s.newPageAfter;
    }
    return out;
}

QVector<Block> LayoutEngine::bandsOfKind(SectionKind kind, const QString &group, Ctx &cx)
{
    QVector<Block> out;
    for (const SectionDef &s : def_.sections)
        if (s.kind == kind && (group.isEmpty() || s.group.compare(group, Qt::CaseInsensitive) == 0))
            out += sectionBlocks(s, cx);
    return out;
}

// The report header, groups with details, and report footer, in order. blockRows gets the
// record row of each block (-1 for the report header and footer).
QVector<Block> LayoutEngine::bodyBlocks(QVector<GroupMark> *marks, QVector<int> *blockRows, QVector<int> *markBlocks)
{
    QVector<Block> out;
    blockDepth_.clear();
    int depth = 0;
    auto add = [&](QVector<Block> blocks, int row) {
        for (Block &b : blocks) {
            out.append(std::move(b));
            blockRows->append(row);
            blockDepth_.append(depth);
        }
    };
    Ctx all(*this, 0, 0, recordTable_.isEmpty() ? 0 : rows_);
    add(bandsOfKind(SectionKind::ReportHeader, {}, all), -1);
    const int g = int(def_.groups.size());
    const bool hasDetailRows = recordTable_.isEmpty() ? true : rows_ > 0;
    if (hasDetailRows) {
        for (int r = 0; r < rows_; ++r) {
            // the outermost level whose group starts at this row
            int first = g;
            for (int l = 0; l < g; ++l)
                if (groupBegin_[l][r] == r) {
                    first = l;
                    break;
                }
            for (int l = first; l < g; ++l) {
                Ctx cx(*this, r, groupBegin_[l][r], groupEnd_[l][r]);
                groupMarks_.insert(groupKey(l, r), int(marks->size()));
                marks->append({toText(groupKeys_[l][r]), l, 0});
                markBlocks->append(int(out.size()));
                const int from = int(out.size());
                depth = l + 1;
                add(bandsOfKind(SectionKind::GroupHeader, def_.groups[l].name, cx), r);
                QVector<int> header(int(out.size()) - from);
                std::iota(header.begin(), header.end(), from);
                headerBlocks_.insert(groupKey(l, r), header);
                groupSpans_.insert(groupKey(l, r), {from, from});
            }
            Ctx dcx(*this, r, g > 0 ? groupBegin_[g - 1][r] : 0, g > 0 ? groupEnd_[g - 1][r] : (recordTable_.isEmpty() ? 0 : rows_));
            depth = g;
            add(bandsOfKind(SectionKind::Detail, {}, dcx), r);
            for (int l = g - 1; l >= 0; --l) {
                if (groupEnd_[l][r] != r + 1)
                    break;
                Ctx cx(*this, r, groupBegin_[l][r], groupEnd_[l][r]);
                depth = l + 1;
                add(bandsOfKind(SectionKind::GroupFooter, def_.groups[l].name, cx), r);
                groupSpans_[groupKey(l, groupBegin_[l][r])].second = int(out.size()) - 1;
                if (def_.groups[l].newPageAfter && r + 1 < rows_ && !out.isEmpty())
                    out.last().newPageAfter = true;
            }
            if (progress_ && level_ == 0 && (r % 100 == 0))
                progress_(r, rows_);
        }
    }
    Ctx end(*this, std::max(0, rows_ - 1), 0, recordTable_.isEmpty() ? 0 : rows_);
    depth = 0;
    add(bandsOfKind(SectionKind::ReportFooter, {}, end), -1);
    return out;
}

QVector<Block> LayoutEngine::runBands(double)
{
    fetch();
    checkColumns();
    setVariables();
    computeGroups();
    computeRunning();
    QVector<GroupMark> marks;
    QVector<int> rows, markBlocks;
    return bodyBlocks(&marks, &rows, &markBlocks);
}

Document LayoutEngine::runPages()
{
    fetch();
    checkColumns();
    setVariables();
    computeGroups();
    computeRunning();
    Document doc;
    doc.title = def_.title;
    doc.pageSize = def_.orientedPageSize();
    doc.margins = def_.margins;
    doc.recordCount = recordTable_.isEmpty() ? 0 : rows_;

    QVector<GroupMark> marks;
    QVector<int> blockRows, markBlocks;
    QVector<Block> blocks = bodyBlocks(&marks, &blockRows, &markBlocks);
    // the blocks of the group headers that may print again on a later page are copied when placed,
    // every other block is moved
    QSet<int> repeatable;
    for (auto h = headerBlocks_.constBegin(); h != headerBlocks_.constEnd(); ++h)
        if (def_.groups[int(h.key() >> 32)].repeatHeader)
            for (int b : h.value())
                repeatable.insert(b);

    double pfHeight = 0;
    for (const SectionDef &s : def_.sections) {
        if (s.kind == SectionKind::PageFooter)
            pfHeight += s.height;
    }
    const double left = def_.margins.left();
    const double bodyBottom = doc.pageSize.height() - def_.margins.bottom() - pfHeight;

    struct PageRec {
        double phTop = 0;
        int firstRow = -1, lastRow = -1;
    };
    QVector<PageRec> recs;
    double y = def_.margins.top();
    bool pageHasBody = false;
    bool headerPlaced = false;
    doc.pages.append(QVector<DrawOp>());
    recs.append(PageRec());
    // the report header comes before the first page header
    // the page header's height on a page: its sections that show there (a section may show on
    // some pages only, such as "visible {PageNumber > 1}")
    auto headerHeight = [&](int page, int row) {
        double h = 0;
        for (const SectionDef &s : def_.sections) {
            if (s.kind != SectionKind::PageHeader)
                continue;
            if (s.visible) {
                Ctx cx(*this, std::max(0, row), 0, 0);
                cx.page_ = page;
                if (!toBoolean(evaluate(*s.visible, cx)))
                    continue;
            }
            h += s.height;
        }
        return h;
    };
    int lastRow = 0;
    auto startPage = [&]() {
        // a new page holds about as many ops as the last one: its list is made that size at once
        const qsizetype expected = doc.pages.last().size() + 32;
        doc.pages.append(QVector<DrawOp>());
        doc.pages.last().reserve(expected);
        PageRec rec;
        rec.phTop = def_.margins.top();
        recs.append(rec);
        y = def_.margins.top() + headerHeight(int(doc.pages.size() - 1), lastRow);
        pageHasBody = false;
    };
    QVector<int> blockPage(blocks.size());
    const int groupCount = int(def_.groups.size());
    bool pendingBreak = false;
    bool freshPage = false; // nothing of the current block went on this page yet since it was started
    // the page on which each run placed its first band (-1: not yet)
    QVector<int> flowPage(flows_->parents.size(), -1);
    // the marks of the groups that hold a band of the row, `depth` of them, outermost first
    auto groupsOf = [&](int row, int depth) {
        QVector<int> out;
        if (row < 0 || recordTable_.isEmpty())
            return out;
        for (int l = 0; l < depth && l < groupCount; ++l)
            out.append(groupMarks_.value(groupKey(l, groupBegin_[l][row]), -1));
        return out;
    };
    // moves the block's ops onto the page (a block placed twice, a repeated header, is a copy)
    auto place = [&](Block &b, int row, int depth, bool repeated = false) {
        const int band = int(doc.bands.size());
        doc.bands.append({b.kind, int(doc.pages.size() - 1), y, b.level, b.role, b.flow, repeated, groupsOf(row, depth)});
        if (b.flow >= 0 && b.flow < flowPage.size() && flowPage[b.flow] < 0)
            flowPage[b.flow] = int(doc.pages.size() - 1);
        QVector<DrawOp> &page = doc.pages.last();
        for (DrawOp &op : b.ops) {
            op.rect.translate(left, y);
            op.band = band;
            page.append(std::move(op));
        }
        // its memory goes back at once, for the pages that come next
        b.ops = QVector<DrawOp>();
        y += b.height;
        pageHasBody = true;
        if (row >= 0) {
            lastRow = row;
            PageRec &rec = recs.last();
            if (rec.firstRow < 0)
                rec.firstRow = row;
            rec.lastRow = row;
        }
    };
    // The headings of each run (a subreport's report header, a cross-tab's column titles), kept
    // aside: they print again at the top of each page the run goes on over.
    QHash<int, QVector<Block>> runHeadings;
    for (int i = 0; i < blocks.size(); ++i)
        if (blocks[i].repeats && blocks[i].flow > 0) {
            QVector<Block> &h = runHeadings[blocks[i].flow];
            // only the headings before the run's first row: a later one heads something else
            if (h.isEmpty() || (i > 0 && blocks[i - 1].flow == blocks[i].flow && blocks[i - 1].repeats))
                h.append(blocks[i]);
        }
    // the runs that go on over a new page before block i, outermost first: each printed its first
    // band on an earlier page and block i is no heading of its own
    auto continuedRuns = [&](int i) {
        QVector<int> out;
        for (int f = blocks[i].flow; f > 0; f = flows_->parents.value(f, -1))
            if (flowPage.value(f, -1) >= 0 && runHeadings.contains(f) && !(blocks[i].flow == f && blocks[i].repeats))
                out.prepend(f);
        return out;
    };
    auto repeatedHeight = [&](int i) {
        double h = 0;
        for (int f : continuedRuns(i))
            for (const Block &b : runHeadings.value(f))
                h += b.height;
        return h;
    };
    // a new page before block i: the headers of the groups that go on over it print again, and the
    // headings of the subreports and cross-tabs it goes on with
    auto newPageFor = [&](int i) {
        const QVector<int> runs = continuedRuns(i);
        startPage();
        freshPage = true;
        const int row = blockRows[i];
        if (row >= 0 && !recordTable_.isEmpty()) {
            for (int l = 0; l < groupCount; ++l) {
                if (!def_.groups[l].repeatHeader)
                    continue;
                const auto h = headerBlocks_.constFind(groupKey(l, groupBegin_[l][row]));
                if (h == headerBlocks_.constEnd() || h->isEmpty() || h->first() >= i)
                    continue;
                for (int hb : *h)
                    if (y + blocks[hb].height <= bodyBottom + 0.01) {
                        Block again = blocks[hb];
                        place(again, row, l + 1, true);
                    }
            }
        }
        for (int f : runs)
            for (const Block &b : runHeadings.value(f))
                if (y + b.height <= bodyBottom + 0.01) {
                    Block again = b;
                    place(again, row, blockDepth_.value(i), true);
                }
    };
    auto freshSpace = [&](int i) { return bodyBottom - def_.margins.top() - headerHeight(int(doc.pages.size()), lastRow) - repeatedHeight(i); };
    // What goes on one page with block i: a heading and the headings after it with the first band
    // that prints under them, and a band with the totals that close it (a group's last row with
    // the group's footer, the last group with the report's grand total). A band without ink goes
    // along; a row without ink (a detail of no height) ends a run of totals, as a new row would.
    auto keptHeight = [&](int i) {
        double h = blocks[i].height;
        int k = i;
        if (blocks[i].role == BandRole::Heading) {
            for (k = i + 1; k < blocks.size(); ++k) {
                h += blocks[k].height;
                if (!blocks[k].ops.isEmpty() && blocks[k].role != BandRole::Heading)
                    break;
            }
            if (k >= blocks.size())
                return blocks[i].height; // nothing prints under it
        }
        for (int m = k + 1; m < blocks.size(); ++m) {
            const Block &b = blocks[m];
            if (b.ops.isEmpty() ? b.role == BandRole::Row : b.role != BandRole::Total)
                break;
            h += b.height;
        }
        return h;
    };
    static const char *kinds[] = {"report header", "page header", "group header", "detail", "group footer", "page footer", "report footer"};
    for (int i = 0; i < blocks.size(); ++i) {
        // headings are read again for later pages, and the bands ahead for what goes with them
        const double kept = keptHeight(i);
        Block cur = repeatable.contains(i) ? blocks[i] : std::move(blocks[i]);
        const int row = blockRows[i];
        const bool isReportHeader = cur.kind == SectionKind::ReportHeader;
        if (!headerPlaced && !isReportHeader) {
            recs.last().phTop = y;
            y += headerHeight(0, 0);
            headerPlaced = true;
        }
        freshPage = false;
        if ((pendingBreak || cur.newPageBefore) && pageHasBody)
            newPageFor(i);
        pendingBreak = false;
        // a group kept together starts on a new page when it would split and a page holds it
        if (row >= 0 && !recordTable_.isEmpty())
            for (int l = 0; l < groupCount; ++l) {
                if (!def_.groups[l].keepTogether)
                    continue;
                const auto span = groupSpans_.constFind(groupKey(l, groupBegin_[l][row]));
                if (span == groupSpans_.constEnd() || span->first != i)
                    continue;
                double total = 0;
                for (int k = span->first; k <= span->second && k < blocks.size(); ++k)
                    total += k == i ? cur.height : blocks[k].height;
                if (y + total > bodyBottom + 0.01 && pageHasBody && !freshPage && total <= freshSpace(i) + 0.01)
                    newPageFor(i);
                break;
            }
        // a heading never stands alone at a page's foot, nor a total alone at a page's top
        if (pageHasBody && !freshPage && y + cur.height <= bodyBottom + 0.01 && y + kept > bodyBottom + 0.01 && kept <= freshSpace(i) + 0.01)
            newPageFor(i);
        for (;;) {
            if (y + cur.height <= bodyBottom + 0.01) {
                place(cur, row, blockDepth_.value(i));
                break;
            }
            if (pageHasBody && !freshPage && cur.height <= freshSpace(i) + 0.01) {
                newPageFor(i);
                continue;
            }
            // taller than a page: a long text goes on over the next pages
            Block head, rest;
            if (splitBlock(cur, bodyBottom - y, &head, &rest)) {
                place(head, row, blockDepth_.value(i));
                newPageFor(i);
                cur = rest;
                continue;
            }
            if (pageHasBody && !freshPage) {
                newPageFor(i);
                continue;
            }
            // even alone on a page the section does not fit: printing it would cut it off
            throw Error(QStringLiteral("%1: a %2 section needs %3 pt but the page leaves it %4 pt.")
                            .arg(report_.fileName(), QLatin1String(kinds[int(cur.kind)]))
                            .arg(cur.height, 0, 'f', 1)
                            .arg(bodyBottom - y, 0, 'f', 1));
        }
        blockPage[i] = int(doc.pages.size() - 1);
        if (cur.newPageAfter)
            pendingBreak = true;
    }
    if (!headerPlaced)
        recs.last().phTop = y;
    for (int m = 0; m < marks.size(); ++m) {
        const int bi = markBlocks[m];
        marks[m].page = bi < blockPage.size() ? blockPage[bi] : doc.pageCount() - 1;
    }
    doc.groups = marks;

    // page headers and footers, now that the pages are known
    const int pages = doc.pageCount();
    int lastSeen = recordTable_.isEmpty() ? 0 : std::max(0, rows_ - 1);
    int prevLast = 0;
    for (int p = 0; p < pages; ++p) {
        const PageRec &rec = recs[p];
        const int first = rec.firstRow >= 0 ? rec.firstRow : (p == 0 ? 0 : prevLast);
        const int last = rec.lastRow >= 0 ? rec.lastRow : first;
        if (rec.lastRow >= 0)
            prevLast = rec.lastRow;
        const int begin = recordTable_.isEmpty() ? 0 : (rec.firstRow >= 0 ? rec.firstRow : 0);
        const int end = recordTable_.isEmpty() ? 0 : (rec.firstRow >= 0 ? rec.lastRow + 1 : 0);
        Q_UNUSED(lastSeen);
        Ctx hcx(*this, first, begin, end);
        hcx.page_ = p;
        hcx.pages_ = pages;
        double hy = rec.phTop;
        for (Block &b : bandsOfKind(SectionKind::PageHeader, {}, hcx)) {
            const int band = int(doc.bands.size());
            doc.bands.append({b.kind, p, hy, 0});
            for (DrawOp &op : b.ops) {
                op.rect.translate(left, hy);
                op.band = band;
                doc.pages[p].append(std::move(op));
            }
            hy += b.height;
        }
        Ctx fcx(*this, last, begin, end);
        fcx.page_ = p;
        fcx.pages_ = pages;
        double fy = doc.pageSize.height() - def_.margins.bottom() - pfHeight;
        for (Block &b : bandsOfKind(SectionKind::PageFooter, {}, fcx)) {
            const int band = int(doc.bands.size());
            doc.bands.append({b.kind, p, fy, 0});
            for (DrawOp &op : b.ops) {
                op.rect.translate(left, fy);
                op.band = band;
                doc.pages[p].append(std::move(op));
            }
            fy += b.height;
        }
        for (DrawOp &op : doc.pages[p])
            if (op.pageNumber) {
                op.text = QString(op.text).replace(QLatin1String("%1"), QString::number(p + 1)).replace(QLatin1String("%2"), QString::number(pages));
                op.value = op.text;
                op.pageNumber = false;
            }
    }
    doc.notices = notices_;
    doc.flowParents = flows_->parents;
    if (progress_)
        progress_(rows_, rows_);
    return doc;
}

Document layoutReport(Report &report, const Progress &progress)
{
    ensureShippedFonts();
    keepLargeBuffers();
    LayoutEngine engine(report, progress);
    return engine.runPages();
}

} // namespace report
