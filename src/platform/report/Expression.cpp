/*
 * Turns the text of a report formula into a tree of nodes and computes its value. Tokens are cut
 * from the text one at a time, a recursive-descent parser holding one token of lookahead builds
 * constant nodes from them, and evaluation walks that tree, asking the EvalContext for whatever
 * depends on the report, such as fields, parameters and aggregates. Values travel as QVariant, and
 * one shared set of conversions decides what is null, a number, a date or a text for operators,
 * functions, aggregates and printed patterns alike. Syntax errors are thrown while parsing, but an
 * unknown function name surfaces only when its call is evaluated. Between calls only the node id
 * counter and a per-thread cache of number patterns persist.
 */
#include "platform/report/Expression.h"

#include "platform/db/Money.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <cmath>

namespace report {

namespace {

// Atomic, so formulas parsed on several threads at once still get distinct ids. The counter is
// incremented before use, so the first id handed out is 1.
std::atomic<int> g_nodeIds{0};

// Lower-case names the parser marks as aggregates. A name added here also needs its own branch in
// aggregateValues, or it falls through to the plain sum at the end of that function.
const QStringList &aggregateNames()
{
    static const QStringList names{"sum", "count", "avg", "average", "min", "max", "distinctcount"};
    return names;
}

// Keywords have no kind of their own: "if", "and", "not" or "mod" arrive as Ident, and the parser
// recognises them by their text, whatever their case.
enum class Tok { End, Number, String, Ident, Op, LParen, RParen, Comma, LBrace, RBrace };

// For a String the text is the content without its quotes; for an Ident it keeps a leading "?" or
// "@", which the parser later uses to tell parameters and formulas from other names. The position
// counts from 0.
struct Token {
    Tok type = Tok::End;
    QString text;
    double number = 0;
    int pos = 0;
};

// Cuts the formula into tokens on request, keeping only the text and the place reached. At the end
// of the text each further call returns End again, so the parser may look ahead without counting.
class Lexer {
public:
    explicit Lexer(const QString &text) : s_(text) {}

    // The order of the tests matters: the quoted parameter form must come before the general name
    // test, which would otherwise take the "?" alone and leave the quoted part behind as a String.
    Token next()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
        Token t;
        t.pos = i_;
        if (i_ >= s_.size())
            return t;
        const QChar c = s_[i_];
        // A number may start with a point if a digit follows, as in ".5". The loop takes every
        // digit and point it meets, so "1.2.3" is read whole and then refused by the conversion. A
        // minus sign is never part of the number; parseUnary handles it.
        if (c.isDigit() || (c == '.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
            int j = i_;
            while (j < s_.size() && (s_[j].isDigit() || s_[j] == '.'))
                ++j;
            t.type = Tok::Number;
            t.text = s_.mid(i_, j - i_);
            bool ok = false;
            t.number = t.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("bad number \"%1\"").arg(t.text), i_);
            i_ = j;
            return t;
        }
        if (c == '"' || c == '\'') {
            const QChar q = c;
            QString out;
            int j = i_ + 1;
            for (;;) {
                if (j >= s_.size())
                    fail(QStringLiteral("text without its closing quote"), i_);
                // A doubled quote stands for one quote inside the text: 'it''s' gives it's. A
                // single quote ends it, and the other kind of quote needs no doubling.
                if (s_[j] == q) {
                    if (j + 1 < s_.size() && s_[j + 1] == q) {
                        out += q;
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += s_[j++];
            }
            t.type = Tok::String;
            t.text = out;
            i_ = j + 1;
            return t;
        }
        // ?"NAME WITH BLANKS": a parameter whose designed name holds blanks
        if (c == '?' && i_ + 1 < s_.size() && s_[i_ + 1] == '"') {
            const int close = int(s_.indexOf('"', i_ + 2));
            if (close < 0)
                fail(QStringLiteral("parameter name without its closing quote"), i_);
            t.type = Tok::Ident;
            t.text = QLatin1Char('?') + s_.mid(i_ + 2, close - i_ - 2);
            i_ = close + 1;
            return t;
        }
        // Points belong to the name, so "Claims.Amount" is one token that reference later splits.
        // "?" is accepted only as the first character.
        if (c.isLetter() || c == '_' || c == '@' || c == '?') {
            int j = i_ + 1;
            while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == '_' || s_[j] == '@' || s_[j] == '.'))
                ++j;
            t.type = Tok::Ident;
            t.text = s_.mid(i_, j - i_);
            i_ = j;
            return t;
        }
        // The character is consumed before the switch, so the two-character operators look at the
        // one now under i_, and the error at the end must use t.pos rather than i_.
        ++i_;
        switch (c.unicode()) {
        case '(': t.type = Tok::LParen; return t;
        case ')': t.type = Tok::RParen; return t;
        case ',': t.type = Tok::Comma; return t;
        case '{': t.type = Tok::LBrace; return t;
        case '}': t.type = Tok::RBrace; return t;
        case '<':
            t.type = Tok::Op;
            if (i_ < s_.size() && (s_[i_] == '=' || s_[i_] == '>')) {
                t.text = QString(c) + s_[i_++];
            } else {
                t.text = QStringLiteral("<");
            }
            return t;
        case '>':
            t.type = Tok::Op;
            if (i_ < s_.size() && s_[i_] == '=') {
                t.text = QStringLiteral(">=");
                ++i_;
            } else {
                t.text = QStringLiteral(">");
            }
            return t;
        case '+': case '-': case '*': case '/': case '\\': case '&': case '=': case '^':
            t.type = Tok::Op;
            t.text = QString(c);
            return t;
        default:
            fail(QStringLiteral("unexpected character '%1'").arg(c), t.pos);
        }
        return t;
    }

    // Public because the parser reports its errors here too, with the formula's text at hand. The
    // position is shown counting from 1. Being noreturn, it lets callers end a branch without a
    // return value.
    [[noreturn]] void fail(const QString &what, int pos) const
    {
        throw Error(QStringLiteral("Formula error: %1 at position %2 in \"%3\"").arg(what).arg(pos + 1).arg(s_));
    }

private:
    QString s_;
    int i_ = 0;
};

// One method per precedence level, each calling the next tighter one: or, and, not, comparison,
// "&", "+" and "-", the multiplying operators, sign, and last the single values. Each method
// starts with tok_ on the first token of its part and leaves it on the first token after it.
class Parser {
public:
    // Reads the first token at once, because the parse methods expect a current token. A bad first
    // token therefore throws from the constructor.
    explicit Parser(const QString &text) : lex_(text) { advance(); }

    NodePtr parseAll()
    {
        // The parse stops at the first token that cannot continue the expression. Anything but the
        // end there is an error, so "1 2" is refused rather than read as 1.
        NodePtr n = parseOr();
        if (tok_.type != Tok::End)
            lex_.fail(QStringLiteral("unexpected \"%1\"").arg(tokenText()), tok_.pos);
        return n;
    }

private:
    void advance() { tok_ = lex_.next(); }
    QString tokenText() const
    {
        switch (tok_.type) {
        case Tok::LParen: return QStringLiteral("(");
        case Tok::RParen: return QStringLiteral(")");
        case Tok::Comma: return QStringLiteral(",");
        case Tok::LBrace: return QStringLiteral("{");
        case Tok::RBrace: return QStringLiteral("}");
        case Tok::End: return QStringLiteral("end of formula");
        default: return tok_.text;
        }
    }
    bool isWord(const char *w) const { return tok_.type == Tok::Ident && tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }
    bool isOp(const char *o) const { return tok_.type == Tok::Op && tok_.text == QLatin1String(o); }
    void expect(Tok t, const char *what)
    {
        if (tok_.type != t)
            lex_.fail(QStringLiteral("expected %1 but found \"%2\"").arg(QLatin1String(what), tokenText()), tok_.pos);
        advance();
    }

    // Nodes are numbered here and constant afterwards, so subtrees can be shared through NodePtr.
    // Parsing the same text twice gives two trees with different ids.
    static NodePtr make(Node n)
    {
        n.id = ++g_nodeIds;
        return std::make_shared<const Node>(std::move(n));
    }
    static NodePtr binary(const QString &op, NodePtr a, NodePtr b)
    {
        Node n;
        n.kind = Node::Kind::Binary;
        n.name = op;
        n.args = {std::move(a), std::move(b)};
        return make(std::move(n));
    }

    NodePtr parseOr()
    {
        // The loop puts the tree so far on the left, so "a or b or c" becomes (a or b) or c and is
        // evaluated from the left. The other looping levels work the same way.
        NodePtr a = parseAnd();
        while (isWord("or")) {
            advance();
            a = binary(QStringLiteral("or"), a, parseAnd());
        }
        return a;
    }
    NodePtr parseAnd()
    {
        NodePtr a = parseNot();
        while (isWord("and")) {
            advance();
            a = binary(QStringLiteral("and"), a, parseNot());
        }
        return a;
    }
    NodePtr parseNot()
    {
        // Calls itself, so "not not a" works. As it sits above the comparison, "not a = b" means
        // not (a = b).
        if (isWord("not")) {
            advance();
            Node n;
            n.kind = Node::Kind::Unary;
            n.name = QStringLiteral("not");
            n.args = {parseNot()};
            return make(std::move(n));
        }
        return parseCompare();
    }
    NodePtr parseCompare()
    {
        NodePtr a = parseConcat();
        // Tested once, not in a loop: in "a < b < c" the second "<" is left over, and the caller
        // refuses it.
        if (tok_.type == Tok::Op && (tok_.text == "=" || tok_.text == "<>" || tok_.text == "<" || tok_.text == "<=" || tok_.text == ">" || tok_.text == ">=")) {
            const QString op = tok_.text;
            advance();
            a = binary(op, a, parseConcat());
        }
        return a;
    }
    NodePtr parseConcat()
    {
        // Joining binds looser than adding: "Total " & 1 + 2 gives "Total 3".
        NodePtr a = parseAdd();
        while (isOp("&")) {
            advance();
            a = binary(QStringLiteral("&"), a, parseAdd());
        }
        return a;
    }
    NodePtr parseAdd()
    {
        NodePtr a = parseMul();
        while (isOp("+") || isOp("-")) {
            const QString op = tok_.text;
            advance();
            a = binary(op, a, parseMul());
        }
        return a;
    }
    NodePtr parseMul()
    {
        NodePtr a = parseUnary();
        while (isOp("*") || isOp("/") || isOp("\\") || isOp("^") || isWord("mod")) {
            // Lowered for the word operator: "MOD" must reach binaryOp as "mod", the spelling it
            // compares with.
            const QString op = tok_.text.toLower();
            advance();
            a = binary(op, a, parseUnary());
        }
        return a;
    }
    NodePtr parseUnary()
    {
        if (isOp("-") || isOp("+")) {
            const QString op = tok_.text;
            advance();
            Node n;
            n.kind = Node::Kind::Unary;
            n.name = op;
            n.args = {parseUnary()};
            return make(std::move(n));
        }
        return parsePrimary();
    }

    // Decides by the first character what a name refers to. The "?" and "@" tests come before the
    // point, so "?a.b" is the parameter "a.b", not a field.
    NodePtr reference(const QString &word, int pos)
    {
        Node n;
        if (word.startsWith('?')) {
            n.kind = Node::Kind::Parameter;
            n.name = word.mid(1);
        } else if (word.startsWith('@')) {
            n.kind = Node::Kind::Formula;
            n.name = word.mid(1);
        } else if (word.contains('.')) {
            // Split at the first point only: "a.b.c" gives the name "a" and the column "b.c".
            // Either side being empty, as in "a.", is an error.
            const int dot = word.indexOf('.');
            n.kind = Node::Kind::Field;
            n.name = word.left(dot);
            n.column = word.mid(dot + 1);
            if (n.name.isEmpty() || n.column.isEmpty())
                lex_.fail(QStringLiteral("bad field \"%1\"").arg(word), pos);
        } else {
            n.kind = Node::Kind::Name;
            n.name = word;
        }
        if (n.name.isEmpty())
            lex_.fail(QStringLiteral("empty name"), pos);
        return make(std::move(n));
    }

    NodePtr parsePrimary()
    {
        // Copied, because advance overwrites tok_ while the kind, text and position are still
        // needed below.
        const Token t = tok_;
        switch (t.type) {
        case Tok::Number: {
            advance();
            // The kind is left at the Node default, which evaluate must see as Literal to return
            // the value. The null and true/false branches below rely on it as well.
            Node n;
            n.value = t.number;
            return make(std::move(n));
        }
        case Tok::String: {
            advance();
            Node n;
            n.value = t.text;
            return make(std::move(n));
        }
        case Tok::LParen: {
            advance();
            NodePtr e = parseOr();
            expect(Tok::RParen, "\")\"");
            return e;
        }
        // Braces hold exactly one name, and it goes straight to reference. Keywords and function
        // names lose their meaning there: {if} or {count} is a plain name.
        case Tok::LBrace: {
            advance();
            if (tok_.type != Tok::Ident)
                lex_.fail(QStringLiteral("expected a field, parameter or formula name inside { }"), tok_.pos);
            const Token w = tok_;
            advance();
            expect(Tok::RBrace, "\"}\"");
            return reference(w.text, w.pos);
        }
        case Tok::Ident: {
            const QString lower = t.text.toLower();
            if (lower == "true" || lower == "false") {
                advance();
                Node n;
                n.value = lower == "true";
                return make(std::move(n));
            }
            if (lower == "null") {
                advance();
                return make(Node{});
            }
            // Each part is a full expression, so the else part reaches as far as it can: "if a
            // then 1 else 2 + 3" gives 5 when a is false. Chained "else if" needs no code of its
            // own, and an "else" belongs to the nearest open "if".
            if (lower == "if") {
                advance();
                Node n;
                n.kind = Node::Kind::If;
                NodePtr c = parseOr();
                if (!isWord("then"))
                    lex_.fail(QStringLiteral("expected \"then\""), tok_.pos);
                advance();
                NodePtr a = parseOr();
                NodePtr b;
                if (isWord("else")) {
                    advance();
                    b = parseOr();
                } else {
                    // Without "else" the third argument is a null literal, so evaluate can count
                    // on three arguments.
                    b = make(Node{});
                }
                n.args = {c, a, b};
                return make(std::move(n));
            }
            advance();
            // A name is a call only if a parenthesis follows it and it is neither a field, a
            // parameter nor a formula. Blanks before the parenthesis do not matter, as the lexer
            // drops them.
            if (tok_.type == Tok::LParen && !t.text.contains('.') && !t.text.startsWith('?') && !t.text.startsWith('@')) {
                advance();
                Node n;
                n.kind = Node::Kind::Call;
                // Stored in lower case, since callFunction and aggregateValues compare with
                // lower-case names.
                n.name = lower;
                if (tok_.type != Tok::RParen) {
                    for (;;) {
                        n.args.append(parseOr());
                        if (tok_.type == Tok::Comma) {
                            advance();
                            continue;
                        }
                        break;
                    }
                }
                expect(Tok::RParen, "\")\"");
                n.aggregate = aggregateNames().contains(lower);
                // Only "count" may stand without an argument; the others are refused here, while
                // the position is still known for the message.
                if (n.aggregate && n.args.isEmpty() && lower != "count")
                    lex_.fail(QStringLiteral("%1 needs a value").arg(t.text), t.pos);
                return make(std::move(n));
            }
            return reference(t.text, t.pos);
        }
        default:
            lex_.fail(QStringLiteral("unexpected \"%1\"").arg(tokenText()), t.pos);
        }
    }

    Lexer lex_;
    Token tok_;
};

// Rounds halves away from zero at the given decimals. The small nudge makes up for amounts stored
// a hair below a half: 1.005 times 100 is 100.49999999999999, which the nudge lifts over 100.5, so
// the result is 1.01. Negative digits round before the point: 1250 at -2 gives 1300.
double roundAway(double v, int digits)
{
    const double p = std::pow(10.0, digits);
    const double scaled = v * p;
    const double r = std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7));
    return r / p;
}

QString groupDigits(const QString &digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits left, counting
        // itself: "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// A section of a number pattern, read once: the literal texts around the numeric core, grouping,
// and the integer and decimal digits the core asks for.
struct NumberSection {
    bool literal = false; // no numeric core: the section prints as it stands ("-" for zero)
    QString text;         // the literal section, or the prefix
    QString suffix;
    bool grouping = false;
    // "0" asks for a digit even when it is zero, "#" only allows one. "#,##0.0#" gives one integer
    // digit at least, one decimal at least and two at most.
    int minInt = 0, maxDec = 0, minDec = 0;
};

// The core runs from the first "#" or "0" to the last core character. "(#,##0.00)" gives the
// prefix "(", the core "#,##0.00" and the suffix ")", with grouping, one integer digit and two
// fixed decimals. A comma or point before the core starts stays in the prefix.
NumberSection readSection(const QString &section)
{
    NumberSection out;
    // prefix literal, numeric core of # 0 , ., suffix literal
    int start = -1, end = -1;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == '#' || c == '0') {
            if (start < 0)
                start = i;
            end = i;
        } else if ((c == ',' || c == '.') && start >= 0) {
            end = i;
        }
    }
    if (start < 0) {
        out.literal = true;
        out.text = section;
        return out;
    }
    // a leading "." belongs to the core ("#.00" has no integer zero)
    while (end + 1 < section.size() && (section[end + 1] == '0' || section[end + 1] == '#'))
        ++end;
    out.text = section.left(start);
    const QString core = section.mid(start, end - start + 1);
    out.suffix = section.mid(end + 1);
    const int dot = int(core.indexOf('.'));
    const QString intPart = dot >= 0 ? core.left(dot) : core;
    const QString fracPart = dot >= 0 ? core.mid(dot + 1) : QString();
    out.grouping = intPart.contains(',');
    out.minInt = int(intPart.count('0'));
    out.maxDec = int(fracPart.count('0') + fracPart.count('#'));
    out.minDec = int(fracPart.count('0'));
    return out;
}

// Prints the size of v by one section. The caller passes withSign as false when the section itself
// shows the sign, as "(0.00)" does.
QString formatNumberSection(double v, const NumberSection &section, bool withSign)
{
    if (section.literal)
        return section.text;
    // Rounded first, so the digits, the sign and the choice of path below all rest on the same
    // value. A value that rounds to zero gets no minus sign.
    const double rounded = roundAway(std::fabs(v), section.maxDec);
    const bool negative = withSign && v < 0 && rounded != 0;
    static const double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The limits fit the buffers: at most 6 decimals for scales and frac, and at most 32 forced
    // digits for digits. They must be tested before scales is indexed. Below 9e15 a double still
    // holds every whole number exactly, so nothing is lost in the conversion to qint64.
    if (section.maxDec <= 6 && section.minInt <= 32 && rounded * scales[section.maxDec] < 9e15) {
        // the digits by whole numbers, written into one buffer: a report formats every amount
        // of every row
        const qint64 units = qRound64(rounded * scales[section.maxDec]);
        const qint64 scale = qint64(scales[section.maxDec]);
        char16_t frac[6];
        qint64 rest = units % scale;
        for (int i = section.maxDec - 1; i >= 0; --i, rest /= 10)
            frac[i] = char16_t(u'0' + rest % 10);
        int fracLength = section.maxDec;
        // Drops trailing zeros only down to the decimals the pattern insists on: 1.50 prints as
        // "1.5" under "0.0#" and as "1.50" under "0.00".
        while (fracLength > section.minDec && frac[fracLength - 1] == u'0')
            --fracLength;
        // With 1234.5 and "#,##0.00", units is 123450, the fraction "50" and the whole part 1234,
        // stored as 4, 3, 2, 1. Read from the back, a comma follows the digit at index 3, which
        // gives "1,234.50".
        char16_t digits[40]; // the whole part's digits, backwards
        int count = 0;
        for (qint64 whole = units / scale; whole > 0; whole /= 10)
            digits[count++] = char16_t(u'0' + whole % 10);
        while (count < section.minInt)
            digits[count++] = u'0';
        QString out;
        out.reserve(section.text.size() + section.suffix.size() + count + count / 3 + fracLength + 3);
        if (negative)
            out += QLatin1Char('-');
        out += section.text;
        // A pattern such as "#" asks for no digit at all, so zero would print as nothing; it gets
        // a "0" instead. With decimals left, "#.00" prints 0.5 as ".50".
        if (count == 0 && fracLength == 0)
            out += QLatin1Char('0');
        for (int i = count - 1; i >= 0; --i) {
            out += QChar(digits[i]);
            if (section.grouping && i > 0 && i % 3 == 0)
                out += QLatin1Char(',');
        }
        if (fracLength > 0) {
            out += QLatin1Char('.');
            out += QStringView(frac, fracLength);
        }
        out += section.suffix;
        return out;
    }
    // Values or patterns beyond the limits above are built from text, by the same rules for forced
    // digits, trailing zeros and grouping. A change to one path has to be made in the other.
    const QString text = QString::number(rounded, 'f', section.maxDec);
    QString ip = text.section('.', 0, 0);
    QString fp = text.section('.', 1, 1);
    while (fp.size() > section.minDec && fp.endsWith('0'))
        fp.chop(1);
    if (ip == "0" && section.minInt == 0)
        ip.clear();
    while (ip.size() < section.minInt)
        ip.prepend('0');
    if (section.grouping)
        ip = groupDigits(ip);
    QString out = ip;
    if (!fp.isEmpty())
        out += '.' + fp;
    if (out.isEmpty())
        out = QStringLiteral("0");
    return (negative ? QStringLiteral("-") : QString()) + section.text + out + section.suffix;
}

// A number pattern read once per thread and pattern (a report formats every row with the same few).
const QVector<NumberSection> &numberPattern(const QString &pattern)
{
    // Kept per thread, so no lock is needed. The returned reference points into the hash, and a
    // later insert may move its entries: use it before asking for another pattern on the same
    // thread.
    thread_local QHash<QString, QVector<NumberSection>> patterns;
    auto found = patterns.constFind(pattern);
    if (found == patterns.constEnd()) {
        QVector<NumberSection> sections;
        for (const QString &section : pattern.split(';'))
            sections << readSection(section);
        found = patterns.insert(pattern, sections);
    }
    return found.value();
}

// Picks the section by sign: the first for positive values, the second for negative ones, the
// third for zero. With "#,##0.00;(#,##0.00)" the value -5 prints as "(5.00)"; with a single
// section it gets a minus sign.
QString formatNumber(double v, const QString &pattern)
{
    const QVector<NumberSection> &sections = numberPattern(pattern);
    // a value that shows as zero at the pattern's decimals is zero, not "-0.00" or "(0.00)" (a
    // difference of two amounts read as floating-point numbers may lie a hair below zero)
    if (roundAway(std::fabs(v), sections[0].literal ? 0 : sections[0].maxDec) == 0)
        v = 0;
    // Comes before the negative test and after the step above, so an amount like -0.001 under two
    // decimals also lands in the zero section.
    if (sections.size() >= 3 && roundAway(v, 6) == 0)
        return formatNumberSection(0, sections[2], false);
    // The sign is turned off, since the second section carries its own mark for negative values.
    if (v < 0 && sections.size() >= 2)
        return formatNumberSection(-v, sections[1], false);
    return formatNumberSection(v, sections[0], true);
}

double num(const QVariant &v) { return toNumber(v); }

QVariant numberResult(double d)
{
    return d;
}


// Runs one call, its name already in lower case. Arguments are evaluated when a branch asks for
// them, not beforehand, so a branch can leave some out. Names not matched by a branch go to the
// context if they are aggregates and are an error otherwise.
QVariant callFunction(const Node &n, EvalContext &cx)
{
    const QString &f = n.name;
    // A missing argument reads as null, so optional ones need no special case. Each call evaluates
    // the argument anew, so a branch that needs the value twice keeps it in a variable.
    auto arg = [&](int i) -> QVariant { return i < n.args.size() ? evaluate(*n.args[i], cx) : QVariant(); };
    auto need = [&](int count) {
        if (n.args.size() < count)
            throw Error(QStringLiteral("Formula error: %1 needs %2 value(s)").arg(f).arg(count));
    };
    // The first argument is not evaluated: its name is used to ask the context for the list of
    // values behind the parameter.
    if (f == "valuecount" || f == "valueat") {
        need(f == "valueat" ? 2 : 1);
        if (n.args[0]->kind != Node::Kind::Parameter)
            throw Error(QStringLiteral("Formula error: %1 takes a parameter (?Name)").arg(f));
        const QVariantList values = cx.parameterValues(n.args[0]->name);
        if (f == "valuecount")
            return double(values.size());
        const int i = int(num(arg(1)));
        // Counts from 1: with the values 10 and 20, index 2 gives 20, while 0 or 3 gives null.
        return i >= 1 && i <= values.size() ? values[i - 1] : QVariant();
    }
    if (f == "iif") {
        need(3);
        // Only the chosen side is evaluated, so an error in the other one does not stop the
        // report.
        return toBoolean(arg(0)) ? arg(1) : arg(2);
    }
    if (f == "totext" || f == "format" || f == "cstr") {
        need(1);
        return n.args.size() >= 2 ? formatValue(arg(0), toText(arg(1))) : toText(arg(0));
    }
    if (f == "trim") { need(1); return toText(arg(0)).trimmed(); }
    if (f == "ltrim") { need(1); QString s = toText(arg(0)); while (!s.isEmpty() && s[0].isSpace()) s.remove(0, 1); return s; }
    if (f == "rtrim") { need(1); QString s = toText(arg(0)); while (!s.isEmpty() && s.back().isSpace()) s.chop(1); return s; }
    if (f == "uppercase" || f == "upper" || f == "ucase") { need(1); return toText(arg(0)).toUpper(); }
    if (f == "lowercase" || f == "lower" || f == "lcase") { need(1); return toText(arg(0)).toLower(); }
    if (f == "propercase") {
        need(1);
        QString s = toText(arg(0)).toLower();
        bool start = true;
        for (QChar &c : s) {
            if (start && c.isLetter())
                c = c.toUpper();
            // A letter is raised when the character before it is neither a letter nor a digit:
            // "o'brien 2nd" becomes "O'Brien 2nd".
            start = !c.isLetterOrNumber();
        }
        return s;
    }
    if (f == "left") { need(2); return toText(arg(0)).left(int(num(arg(1)))); }
    if (f == "right") { need(2); return toText(arg(0)).right(int(num(arg(1)))); }
    if (f == "mid") {
        need(2);
        const QString s = toText(arg(0));
        // Positions count from 1 and lower ones are taken as 1: Mid("ABCDE", 2, 3) gives "BCD". A
        // negative length gives an empty text.
        const int from = std::max(1, int(num(arg(1)))) - 1;
        return n.args.size() >= 3 ? s.mid(from, std::max(0, int(num(arg(2))))) : s.mid(from);
    }
    if (f == "len" || f == "length") { need(1); return double(toText(arg(0)).size()); }
    if (f == "replace") { need(3); return toText(arg(0)).replace(toText(arg(1)), toText(arg(2))); }
    // Positions count from 1, and a text not found gives 0, because indexOf returns -1.
    if (f == "instr") { need(2); return double(toText(arg(0)).indexOf(toText(arg(1))) + 1); }
    if (f == "space") { need(1); return QString(std::max(0, int(num(arg(0)))), ' '); }
    if (f == "isnull") { need(1); const QVariant v = arg(0); return !v.isValid() || v.isNull(); }
    // Stops at the first value that is not null and leaves the rest unevaluated. An empty text is
    // not null, so it is returned.
    if (f == "coalesce" || f == "nvl") {
        for (int i = 0; i < n.args.size(); ++i) {
            const QVariant v = arg(i);
            if (v.isValid() && !v.isNull())
                return v;
        }
        return {};
    }
    if (f == "round") { need(1); return numberResult(roundAway(num(arg(0)), n.args.size() >= 2 ? int(num(arg(1))) : 0)); }
    // Cuts toward zero under all three names: -2.5 gives -2.
    if (f == "truncate" || f == "int" || f == "fix") { need(1); return numberResult(std::trunc(num(arg(0)))); }
    if (f == "abs") { need(1); return numberResult(std::fabs(num(arg(0)))); }
    if (f == "tonumber" || f == "val" || f == "cdbl") { need(1); return numberResult(num(arg(0))); }
    // Grouping commas are accepted, so "1,234.50" is numeric. Null becomes an empty text and so
    // gives false.
    if (f == "isnumeric") {
        need(1);
        const QVariant v = arg(0);
        if (isNumber(v))
            return true;
        bool ok = false;
        QString(toText(v)).remove(',').trimmed().toDouble(&ok);
        return ok;
    }
    // Three arguments are year, month and day. Otherwise the first is converted and loses its time
    // of day, and a value that is no date gives null.
    if (f == "date" || f == "cdate" || f == "datevalue") {
        need(1);
        if (n.args.size() >= 3)
            return QDate(int(num(arg(0))), int(num(arg(1))), int(num(arg(2))));
        const QDateTime dt = toDateTimeValue(arg(0));
        return dt.isValid() ? QVariant(dt.date()) : QVariant();
    }
    if (f == "datetime") {
        need(1);
        const QDateTime dt = toDateTimeValue(arg(0));
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    if (f == "year" || f == "month" || f == "day") {
        need(1);
        const QDateTime dt = toDateTimeValue(arg(0));
        if (!dt.isValid())
            return {};
        return double(f == "year" ? dt.date().year() : f == "month" ? dt.date().month() : dt.date().day());
    }
    if (f == "monthname") {
        need(1);
        const QDateTime dt = toDateTimeValue(arg(0));
        return dt.isValid() ? QLocale::c().monthName(dt.date().month()) : QString();
    }
    if (f == "dateadd") {
        // DateAdd("d"|"m"|"yyyy", n, date)
        need(3);
        const QString unit = toText(arg(0)).toLower();
        const int k = int(num(arg(1)));
        const QDateTime dt = toDateTimeValue(arg(2));
        if (!dt.isValid())
            return {};
        QDate d = dt.date();
        // Any unit other than months or years counts days. Months are added by the calendar, so 31
        // January plus one month is the last day of February. The result is a date without its
        // time.
        d = unit == "m" ? d.addMonths(k) : unit == "yyyy" || unit == "y" ? d.addYears(k) : d.addDays(k);
        return d;
    }
    if (f == "daysbetween" || f == "datediff") {
        need(2);
        const QDateTime a = toDateTimeValue(arg(0)), b = toDateTimeValue(arg(1));
        if (!a.isValid() || !b.isValid())
            return {};
        // Positive when the second date is the later one: 30 January to 2 February is 3. Only
        // calendar dates count, not the hours between them.
        return double(a.date().daysTo(b.date()));
    }
    if (f == "today" || f == "currentdate") return QDate::currentDate();
    if (f == "now" || f == "currentdatetime") return QDateTime::currentDateTime();
    // The whole node is passed with its arguments unevaluated, since an aggregate needs them for
    // many rows and only the context knows which.
    if (n.aggregate)
        return cx.aggregate(n);
    throw Error(QStringLiteral("Formula error: unknown function %1").arg(f));
}

// Works on two values already computed. "and" and "or" never come here, because evaluate must be
// able to skip their right side.
QVariant binaryOp(const QString &op, const QVariant &a, const QVariant &b)
{
    if (op == "&")
        return toText(a) + toText(b);
    if (op == "+") {
        // date + days, text + text joins, otherwise numbers
        if (isDateValue(a) && isNumber(b))
            return toDateTimeValue(a).date().addDays(qint64(num(b)));
        // Only two texts are joined: "1" + "2" is "12", but "1" + 2 is 3.
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return a.toString() + b.toString();
        return numberResult(num(a) + num(b));
    }
    if (op == "-") {
        // Date minus date gives days, positive when the left one is later. Date minus number gives
        // a date, with the number cut to whole days.
        if (isDateValue(a) && isDateValue(b))
            return double(toDateTimeValue(b).date().daysTo(toDateTimeValue(a).date()));
        if (isDateValue(a) && isNumber(b))
            return toDateTimeValue(a).date().addDays(-qint64(num(b)));
        return numberResult(num(a) - num(b));
    }
    if (op == "*") return numberResult(num(a) * num(b));
    if (op == "^") return numberResult(std::pow(num(a), num(b)));
    if (op == "/" || op == "\\" || op == "mod") {
        const double d = num(b);
        if (d == 0)
            return 0.0; // a report shows 0 rather than stopping on an empty divisor
        if (op == "/")
            return numberResult(num(a) / d);
        if (op == "\\")
            return numberResult(std::trunc(num(a) / d));
        // The remainder takes the sign of the left value: -7 mod 3 is -1.
        return numberResult(std::fmod(num(a), d));
    }
    const int c = compareValues(a, b);
    if (op == "=") return c == 0;
    if (op == "<>") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    if (op == ">=") return c >= 0;
    throw Error(QStringLiteral("Formula error: unknown operator %1").arg(op));
}

} // namespace

// Handles the variable form by pattern and gives everything else to the parser unchanged. Syntax
// errors throw and no null pointer is returned.
NodePtr parseExpression(const QString &text)
{
    // "BooleanVar Name := expr [as boolean]" sets a variable; "BooleanVar Name" alone reads it
    static const QRegularExpression assign(QStringLiteral("^\\s*BooleanVar\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(?::=\\s*(.*?))?\\s*;?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = assign.match(text);
    if (m.hasMatch()) {
        Node n;
        n.name = m.captured(1);
        // The second group takes part only when ":=" is present, which separates reading a
        // variable from setting it to nothing; the latter is refused below.
        if (!m.hasCaptured(2) || m.captured(2).isNull()) {
            n.kind = Node::Kind::Name;
            n.id = ++g_nodeIds;
            return std::make_shared<const Node>(std::move(n));
        }
        QString body = m.captured(2).trimmed();
        static const QRegularExpression asBoolean(QStringLiteral("\\s+as\\s+boolean$"), QRegularExpression::CaseInsensitiveOption);
        body.remove(asBoolean);
        if (body.trimmed().isEmpty())
            throw Error(QStringLiteral("Formula error: BooleanVar %1 has no value in \"%2\"").arg(n.name, text));
        // The parser sees only the part after ":=", so positions in its error messages count from
        // there and the message quotes that part.
        Parser p(body);
        n.kind = Node::Kind::Assign;
        n.args = {p.parseAll()};
        // These nodes are built outside the parser's make, so they have to draw their id here.
        n.id = ++g_nodeIds;
        return std::make_shared<const Node>(std::move(n));
    }
    Parser p(text);
    return p.parseAll();
}

// Computes a node by first computing those below it. It relies on the argument counts the parser
// guarantees: one for Unary and Assign, two for Binary, three for If.
QVariant evaluate(const Node &n, EvalContext &cx)
{
    switch (n.kind) {
    case Node::Kind::Literal: return n.value;
    case Node::Kind::Field: return cx.field(n);
    case Node::Kind::Parameter: return cx.parameter(n.name);
    case Node::Kind::Formula: return cx.formula(n.name);
    case Node::Kind::Name: return cx.name(n);
    case Node::Kind::Unary: {
        const QVariant v = evaluate(*n.args[0], cx);
        if (n.name == "not")
            return !toBoolean(v);
        if (n.name == "-")
            return -num(v);
        // A leading plus is not empty work: it turns its operand into a number, so +"12" is 12.
        return num(v);
    }
    case Node::Kind::Binary: {
        // The right side runs only if the left one has not settled the result; the same goes for
        // "or". The result is true or false, never one of the operands.
        if (n.name == "and")
            return toBoolean(evaluate(*n.args[0], cx)) && toBoolean(evaluate(*n.args[1], cx));
        if (n.name == "or")
            return toBoolean(evaluate(*n.args[0], cx)) || toBoolean(evaluate(*n.args[1], cx));
        return binaryOp(n.name, evaluate(*n.args[0], cx), evaluate(*n.args[1], cx));
    }
    case Node::Kind::If:
        return toBoolean(evaluate(*n.args[0], cx)) ? evaluate(*n.args[1], cx) : evaluate(*n.args[2], cx);
    case Node::Kind::Call: return callFunction(n, cx);
    case Node::Kind::Assign: {
        // Converted before it is stored, so the variable holds true or false whatever the
        // expression gave.
        const QVariant v = toBoolean(evaluate(*n.args[0], cx));
        cx.setVariable(n.name, v);
        return v;
    }
    }
    return {};
}

// Combines the values collected for one aggregate. Nulls are skipped throughout. With nothing
// left, the counts, the sum and the average are 0, while the minimum and maximum are null.
QVariant aggregateValues(const QString &f, const QVector<QVariant> &values)
{
    if (f == "count") {
        int c = 0;
        for (const QVariant &v : values)
            c += (v.isValid() && !v.isNull()) ? 1 : 0;
        return double(c);
    }
    if (f == "distinctcount") {
        QSet<QString> seen;
        // Values are the same when they print the same, so the number 1 and the text "1" count
        // once, while "a" and "A" count twice.
        for (const QVariant &v : values)
            if (v.isValid() && !v.isNull())
                seen.insert(toText(v));
        return double(seen.size());
    }
    if (f == "min" || f == "max") {
        QVariant best;
        for (const QVariant &v : values) {
            if (!v.isValid() || v.isNull())
                continue;
            // A strict comparison keeps the first of several equal values. The order is that of
            // compareValues, so dates and texts work as well as numbers.
            if (!best.isValid() || (f == "min" ? compareValues(v, best) < 0 : compareValues(v, best) > 0))
                best = v;
        }
        return best;
    }
    ExactSum sum;
    int count = 0;
    for (const QVariant &v : values) {
        if (!v.isValid() || v.isNull())
            continue;
        sum.add(toNumber(v));
        ++count;
    }
    // Divides by the number of values that were not null: 10, null and 20 average 15.
    if (f == "avg" || f == "average")
        return count ? sum.value() / count : 0.0;
    return sum.value();
}

// Keeps two totals side by side: whole centavos as long as each value is an amount with at most
// two decimals, and a floating-point sum for the rest. Ten times 0.10 gives 100 centavos, exactly
// 1, where adding doubles gives 0.9999999999999999.
void ExactSum::add(double v)
{
    // Added even while the centavos are exact, because the first value that does not fit makes
    // value() fall back on this sum, which must then hold all the earlier ones.
    sum_ += v;
    if (!exact_)
        return;
    const double scaled = v * 100.0;
    const double whole = std::round(scaled);
    // The tolerance absorbs the error of the multiplication: 0.29 passes as 29, while 1.005 lies
    // half a centavo off and ends the exact mode for good. The size limit must be tested before
    // the cast, as a double too large for qint64 has no defined conversion.
    if (std::isfinite(v) && std::fabs(scaled - whole) <= 1e-6 * std::max(1.0, std::fabs(scaled)) && std::fabs(whole) < 9e15)
        money_ += shared::Money::fromCentavos(qint64(whole));
    else
        exact_ = false;
}

void ExactSum::add(const ExactSum &other)
{
    sum_ += other.sum_;
    // The joined total is exact only if both parts were. Otherwise money_ may lack values and is
    // no longer read.
    exact_ = exact_ && other.exact_;
    money_ += other.money_;
}

double ExactSum::value() const
{
    // whole centavos divided once: the nearest double to the exact total
    return exact_ ? money_.toVariant().toDouble() : double(sum_);
}

// A Bool or a text that looks like a number does not count here; callers that want those treated
// as numbers test for them separately.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

// Never fails: null and unreadable text give 0, true gives 1. Text may hold blanks around it and
// grouping commas, so " 1,234.50 " is 1234.5.
double toNumber(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    // Money is a metatype of its own that isNumber does not list, so it needs this step before the
    // general ones.
    if (v.metaType() == QMetaType::fromType<shared::Money>())
        return v.value<shared::Money>().toVariant().toDouble();
    if (isNumber(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    QString s = v.toString().trimmed();
    s.remove(',');
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? d : 0;
}

bool toBoolean(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumber(v))
        return v.toDouble() != 0;
    const QString s = v.toString().trimmed().toLower();
    // Besides these words, text that reads as a number other than zero is true: "2" is true, "0"
    // and "no" are false.
    return s == "true" || s == "yes" || s == "y" || (s.toDouble() != 0);
}

// Gives an invalid QDateTime for whatever is no date; callers test isValid. Numbers are not read
// as dates, so Year(2024) is null.
QDateTime toDateTimeValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() != QMetaType::QString)
        return {};
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    // the stored form "yyyy-MM-dd HH:mm:ss", read by hand: every row of a report's dates comes so
    auto digits = [&](int from, int n) {
        int value = 0;
        for (int i = from; i < from + n; ++i) {
            const QChar c = s[i];
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    // The length is tested first, which keeps every index used here and in digits inside the text.
    if (s.size() == 19 && s[4] == QLatin1Char('-') && s[7] == QLatin1Char('-') && (s[10] == QLatin1Char(' ') || s[10] == QLatin1Char('T'))
        && s[13] == QLatin1Char(':') && s[16] == QLatin1Char(':')) {
        const QDate d(digits(0, 4), digits(5, 2), digits(8, 2));
        const QTime t(digits(11, 2), digits(14, 2), digits(17, 2));
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
    }
    static const char *formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "MM/dd/yyyy HH:mm:ss",
                                    "MM/dd/yyyy hh:mm ap", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd HH:mm:ss.zzz",
                                    "yyyy/MM/dd"};
    // The first format that fits wins. With slashes the month comes first, so "03/04/2024" is 4
    // March. Forms without a time give midnight.
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt;
        const QDate d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

bool isDateValue(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// The text used for joining, for counting distinct values and for printing without a pattern, so a
// change here shows in all three.
QString toText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (isNumber(v)) {
        const double d = v.toDouble();
        // Whole numbers print without decimals, 5.0 as "5". The bound keeps the cast to qint64 in
        // range; larger values and fractions use 15 digits, which hides binary noise: 0.1 + 0.2
        // prints as "0.3".
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        // Midnight is taken to mean that there is no time, so only the date is printed.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("MM/dd/yyyy")) : dt.toString(QStringLiteral("MM/dd/yyyy hh:mm ap"));
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

// Returns -1, 0 or 1 and serves both the comparison operators and the minimum and maximum. The
// kinds are tried in order: null, number, date, then text.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) {
        // null equals null and the empty text; it sorts first
        if (an && bn) return 0;
        // Null is not zero here: compared with the number 0 it sorts lower, although toNumber
        // turns null into 0.
        if (an) return toText(b).isEmpty() ? 0 : -1;
        return toText(a).isEmpty() ? 0 : 1;
    }
    if ((isNumber(a) || a.typeId() == QMetaType::Bool) && (isNumber(b) || b.typeId() == QMetaType::Bool)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // A number against anything else compares as numbers, so 12 equals the text "12", and text
    // that cannot be read counts as 0.
    if (isNumber(a) || isNumber(b)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (isDateValue(a) || isDateValue(b)) {
        const QDateTime x = toDateTimeValue(a), y = toDateTimeValue(b);
        // Both sides must be readable as dates; otherwise the comparison falls through to text.
        if (x.isValid() && y.isValid())
            return x < y ? -1 : x > y ? 1 : 0;
    }
    // Upper and lower case differ. A Bool against a text also ends here, as "True" or "False".
    return QString::compare(toText(a), toText(b), Qt::CaseSensitive) < 0 ? -1 : (toText(a) == toText(b) ? 0 : 1);
}

// Needs at least one "#" or "0" and none of the date letters: "#,##0.00" is a number pattern,
// "MM/dd/yyyy" and "-" are not.
bool isNumberPattern(const QString &pattern)
{
    bool digit = false;
    for (QChar c : pattern) {
        if (c == '#' || c == '0')
            digit = true;
        else if (c == 'y' || c == 'M' || c == 'd' || c == 'h' || c == 'H' || c == 'm' || c == 's')
            return false;
    }
    return digit;
}

namespace {
// The claim tables' unset date (1 January 1900, or the suite's zero date before it): no date.
bool isUnsetDate(const QVariant &v)
{
    return isDateValue(v) && toDateTimeValue(v).isValid() && toDateTimeValue(v).date() <= QDate(1900, 1, 1);
}
} // namespace

QString formatValue(const QVariant &value, const QString &pattern)
{
    // A field never prints an unset date: it stays empty.
    if (isUnsetDate(value))
        return {};
    if (pattern.isEmpty())
        return toText(value);
    if (!value.isValid() || value.isNull())
        return {};
    if (isNumberPattern(pattern)) {
        if (isNumber(value) || value.typeId() == QMetaType::Bool)
            return formatNumber(toNumber(value), pattern);
        // Amounts that come as text are formatted as well: "1234.5" under "#,##0.00" prints
        // "1,234.50". Text that is no number prints unchanged.
        QString s = value.toString().trimmed();
        s.remove(',');
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? formatNumber(d, pattern) : value.toString();
    }
    const QDateTime dt = toDateTimeValue(value);
    // The test at the top sees only real date values, so a date that came as text is held to the
    // same limit here.
    if (dt.isValid())
        return dt.date() <= QDate(1900, 1, 1) ? QString() : dt.toString(pattern);
    return toText(value);
}

} // namespace report
