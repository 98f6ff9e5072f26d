#pragma once
#include "platform/report/ReportError.h"
#include "platform/db/Money.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace report {

// The formula language of report files.
//
//   literals     12, 3.5, "text" ("" inside for a quote), true, false, null
//   references   Table.Column or {Table.Column}; ?Param or {?Param}; @Formula or {@Formula};
//                a bare name is a special value (PageNumber, TotalPages, PrintDate, PrintTime,
//                HospitalName, HospitalAddress, DateSigned, RecordNumber, GroupNumber) or a column
//                of the report's record table
//   operators    + - * / mod \ (whole division), & (text join), = <> < <= > >=, and, or, not
//   conditions   if c then a else b, IIf(c, a, b)
//   variables    a whole formula "BooleanVar Name := expr" (optionally ending "as boolean") sets
//                the Boolean variable Name; other formulas and visible conditions read it as a
//                bare name
//   parameters   ?Param is a parameter's first value; ValueCount(?Param) the number of values
//                added to it, ValueAt(?Param, n) its n-th value (1-based, null past the end)
//   functions    see Expression.cpp (ToText with number and date formats, text, date and number
//                functions) and the aggregates Sum, Count, Avg, Min, Max, DistinctCount
struct Node;
using NodePtr = std::shared_ptr<const Node>;

struct Node {
    enum class Kind { Literal, Field, Parameter, Formula, Name, Unary, Binary, If, Call, Assign };
    Kind kind = Kind::Literal;
    QVariant value;   // Literal
    QString name;     // Field table, Parameter/Formula/Name name, Call function (lower case), operator,
                      // Assign variable
    QString column;   // Field column
    QVector<NodePtr> args;
    bool aggregate = false; // a Call of an aggregate function
    int id = 0;             // unique per parsed node (aggregate caches)
};

// Parses an expression; throws report::Error with the text and the place of a syntax error.
NodePtr parseExpression(const QString &text);

// What an expression reads from the report being laid out.
class EvalContext {
public:
    virtual ~EvalContext() = default;
    virtual QVariant field(const Node &node) = 0;              // Table.Column of the current row
    virtual QVariant parameter(const QString &name) = 0;
    virtual QVariant formula(const QString &name) = 0;
    virtual QVariant name(const Node &node) = 0;               // special value or column of the record table
    virtual QVariant aggregate(const Node &node) = 0;          // Sum(...) and the others
    // Every value of a parameter in the order added (ValueCount, ValueAt).
    virtual QVariantList parameterValues(const QString &name) { return {parameter(name)}; }
    // Variables set by "BooleanVar Name := ..." formulas.
    virtual void setVariable(const QString &name, const QVariant &value) { Q_UNUSED(name) Q_UNUSED(value) }
};

QVariant evaluate(const Node &node, EvalContext &context);
// Computes an aggregate over a list of values (used by the layout over the rows of a scope).
QVariant aggregateValues(const QString &function, const QVector<QVariant> &values);

// A sum of numbers that stays exact for amounts: while every value has at most two decimals
// (centavos) the sum is kept as shared::Money, so a total of amounts equals the database's sum
// to the centavo however many rows it has; a value with more decimals (a ratio) makes it an
// ordinary floating sum.
class ExactSum {
public:
    void add(double v);
    void add(const ExactSum &other);
    double value() const;
    bool exact() const { return exact_; }

private:
    bool exact_ = true;
    shared::Money money_;
    long double sum_ = 0;
};

// Value helpers shared by the engine.
bool isNumber(const QVariant &v);
double toNumber(const QVariant &v);         // text read as a number; null and bad text read 0
bool toBoolean(const QVariant &v);
QString toText(const QVariant &v);          // numbers without a trailing ".0", dates "MM/dd/yyyy"
QDateTime toDateTimeValue(const QVariant &v); // dates, date-times and date texts; invalid otherwise
bool isDateValue(const QVariant &v);
int compareValues(const QVariant &a, const QVariant &b);

// Formats a value with a number pattern ("#,##0.00", "0000", "P #,##0.00;(#,##0.00);-") or a date
// pattern ("MM/dd/yyyy", "MMMM d, yyyy", "hh:mm ap"). Numbers round half away from zero. An
// empty pattern gives toText.
QString formatValue(const QVariant &value, const QString &pattern);
bool isNumberPattern(const QString &pattern);

} // namespace report
