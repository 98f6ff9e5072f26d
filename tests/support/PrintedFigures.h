#pragma once
// What a laid-out report prints under its column headings: the amounts of the detail rows, a row
// found by one of its texts, and the totals of the report footer. A column is the box of its
// heading (the first fixed text that reads so); an amount stands in it when its box's centre
// does. Subreports count too, each band by itself.
#include "platform/report/Document.h"

#include <QHash>
#include <QVector>

#include <optional>

namespace testing_support {

inline bool isPrintedAmount(const report::DrawOp &op)
{
    const int t = op.value.typeId();
    return op.kind == report::DrawOp::Kind::Text && op.fromData && (t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong);
}

// The box of the first fixed text `heading` of the document, if it prints one: the report's own
// heading before a subreport's of the same words.
inline std::optional<QRectF> headingBox(const report::Document &doc, const QString &heading)
{
    std::optional<QRectF> nested;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.kind == report::DrawOp::Kind::Text && !op.fromData && op.text == heading) {
                if (op.band < 0 || doc.bands[op.band].level == 0)
                    return op.rect;
                if (!nested)
                    nested = op.rect;
            }
    return nested;
}

inline bool under(const report::DrawOp &op, const QRectF &heading)
{
    const double x = op.rect.center().x();
    return x >= heading.left() - 0.5 && x <= heading.right() + 0.5;
}

// The amounts under `heading` in bands of `kind`, in printing order.
inline QVector<double> printedAmounts(const report::Document &doc, const QString &heading, report::SectionKind kind)
{
    QVector<double> out;
    const auto box = headingBox(doc, heading);
    if (!box)
        return out;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page)
            if (op.band >= 0 && doc.bands[op.band].kind == kind && isPrintedAmount(op) && under(op, *box))
                out << op.value.toDouble();
    return out;
}

// The report footer's amount under `heading`; nothing when it prints none there.
inline std::optional<double> printedTotal(const report::Document &doc, const QString &heading)
{
    const QVector<double> totals = printedAmounts(doc, heading, report::SectionKind::ReportFooter);
    if (totals.isEmpty())
        return std::nullopt;
    return totals.last();
}

// The ops of the detail band that prints `key` (a claim number, a code) as one of its texts.
inline QVector<const report::DrawOp *> printedRow(const report::Document &doc, const QString &key)
{
    QHash<int, QVector<const report::DrawOp *>> bands;
    int found = -1;
    for (const auto &page : doc.pages)
        for (const report::DrawOp &op : page) {
            if (op.band < 0 || doc.bands[op.band].kind != report::SectionKind::Detail)
                continue;
            bands[op.band] << &op;
            if (found < 0 && op.kind == report::DrawOp::Kind::Text && op.text.trimmed() == key)
                found = op.band;
        }
    return found < 0 ? QVector<const report::DrawOp *>() : bands.value(found);
}

// The amount that row prints under `heading` (0 when it prints none there).
inline double printedInRow(const report::Document &doc, const QString &key, const QString &heading)
{
    const auto box = headingBox(doc, heading);
    if (!box)
        return 0;
    for (const report::DrawOp *op : printedRow(doc, key))
        if (isPrintedAmount(*op) && under(*op, *box))
            return op->value.toDouble();
    return 0;
}

// The text that row prints under `heading`.
inline QString printedTextInRow(const report::Document &doc, const QString &key, const QString &heading)
{
    const auto box = headingBox(doc, heading);
    if (!box)
        return {};
    for (const report::DrawOp *op : printedRow(doc, key))
        if (op->kind == report::DrawOp::Kind::Text && op->fromData && under(*op, *box))
            return op->text;
    return {};
}

} // namespace testing_support
