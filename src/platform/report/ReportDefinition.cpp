/*
 * Turns the text of a report file into a Definition that names its page, tables, formulas, groups,
 * sections and items. Control starts in loadDefinition or parseDefinition: Reader first splits the
 * whole text into lines of typed words, splicing in included files, and DefinitionParser then
 * walks those lines statement by statement. Both share one line numbering, held in origins,
 * through which an error can name the real file and line. Bad input ends the parse with a thrown
 * Error, so a caller gets either a complete Definition or none. Lengths end up in points, and
 * names are matched without regard to case.
 */
#include "platform/report/ReportDefinition.h"

#include "platform/report/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringConverter>
#include <QTextStream>

namespace report {

namespace {

// The way a word was written decides how it may be used: only a Bare word can act as a keyword, a
// Quoted one is plain text, and a Braced one is formula source without its outer braces. This lets
// a text or name be spelled like a keyword, for example "bold", without being taken for one.
struct Word {
    enum class Type { Bare, Quoted, Braced } type = Type::Bare;
    QString text;
};

// One statement line that holds at least one word, because blank and comment lines are dropped
// before they are stored. The parser relies on this when it reads words[0] without a check. The
// number is a 1-based index into Reader's origins, not the line number within a file.
struct Line {
    int number = 0;
    QVector<Word> words;
};

// All the work happens in the constructor, so a missing include or an unclosed quote throws there,
// before any statement is interpreted. Afterwards the object only hands out its lines and
// translates line numbers for error messages.
class Reader {
public:
    // Reads a file's lines; `include "File.rpt"` takes another file's lines in its place (looked
    // for in `folder`). Each line gets a number of its own; origins() says which file and line.
    Reader(const QString &text, const QString &file, const QString &folder) : file_(file), folder_(folder)
    {
        // The chain starts with the top file, so that an include leading back to it is caught.
        // With a folder it is stored as an absolute path, comparable with the paths include()
        // builds; without one only the bare name is there to compare.
        read(text, file, {folder.isEmpty() || file.isEmpty() ? file : QFileInfo(QDir(folder).filePath(file)).absoluteFilePath()});
    }

    // Always throws, and the noreturn mark lets callers such as expression() and word() go on
    // without a return value for the failing case. The line is a running number, translated back
    // to the file and line it came from.
    [[noreturn]] void fail(int line, const QString &what) const
    {
        if (line >= 1 && line <= origins_.size())
            throw Error(QStringLiteral("%1 line %2: %3").arg(origins_[line - 1].first).arg(origins_[line - 1].second).arg(what));
        // Reached for a number outside origins, above all the 0 that whole-file checks pass when
        // no single line is to blame. The message then carries the top file's name and the number
        // as given.
        throw Error(QStringLiteral("%1 line %2: %3").arg(file_.isEmpty() ? QStringLiteral("Report file") : file_).arg(line).arg(what));
    }

    const QVector<Line> &lines() const { return lines_; }
    const QVector<QPair<QString, int>> &origins() const { return origins_; }

private:
    // Calls itself through include(), so lines_ and origins_ grow in reading order across all
    // files. The chain holds the files currently open above this one, this one included.
    void read(const QString &text, const QString &file, const QStringList &chain)
    {
        const QString name = file.isEmpty() ? QStringLiteral("Report file") : file;
        const QStringList raw = text.split('\n');
        for (int i = 0; i < raw.size(); ++i) {
            QString s = raw[i];
            if (s.endsWith('\r'))
                s.chop(1);
            Line line;
            origins_.append({name, i + 1});
            line.number = int(origins_.size());
            line.words = split(s, line.number);
            if (line.words.isEmpty())
                continue;
            // Includes are resolved here and are not stored, so the parser does not meet the word
            // include as a statement. A quoted "include" does not count.
            if (line.words[0].type == Word::Type::Bare && line.words[0].text.compare("include", Qt::CaseInsensitive) == 0) {
                include(line, chain);
                continue;
            }
            if (line.words.last().type == Word::Type::Bare && line.words.last().text == "<<") {
                // the following lines up to ">>" are one text
                QStringList body;
                bool closed = false;
                // The body lines are taken raw and skip split(), so #, quotes and braces in them
                // have no special meaning, which suits an SQL text. The loop moves the outer
                // index, so reading resumes after the >> line.
                for (++i; i < raw.size(); ++i) {
                    QString b = raw[i];
                    if (b.endsWith('\r'))
                        b.chop(1);
                    // Body lines need their origins too; without them every statement after the
                    // text would be reported too early by the length of the body.
                    origins_.append({name, i + 1});
                    if (b.trimmed() == ">>") {
                        closed = true;
                        break;
                    }
                    body << b;
                }
                if (!closed)
                    fail(line.number, QStringLiteral("text started with << has no closing >>"));
                // The << word becomes one Quoted word, so the parser sees the same shape as for a
                // text written on one line. Line breaks inside are kept as \n, while white space
                // at both ends is trimmed.
                line.words.last() = Word{Word::Type::Quoted, body.join('\n').trimmed()};
            }
            lines_.append(line);
        }
    }

    void include(const Line &line, const QStringList &chain)
    {
        if (line.words.size() != 2 || line.words[1].type != Word::Type::Quoted)
            fail(line.number, QStringLiteral("include takes one file name in quotes"));
        const QString name = line.words[1].text;
        // A relative name is looked up from the top file's folder, also when the include stands in
        // a file that was itself included. Without a folder the current directory is used.
        const QString path = QFileInfo(QDir(folder_.isEmpty() ? QStringLiteral(".") : folder_).filePath(name)).absoluteFilePath();
        // Stops endless recursion. The bare file name is compared besides the full path because
        // the top file may be known only by name; as a result, a file of the same name in another
        // folder is refused too while its namesake is still open.
        for (const QString &c : chain)
            if (c.compare(path, Qt::CaseInsensitive) == 0 || QFileInfo(c).fileName().compare(name, Qt::CaseInsensitive) == 0)
                fail(line.number, QStringLiteral("the include of \"%1\" comes back to a file that includes it").arg(name));
        QFile f(path);
        if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
            fail(line.number, QStringLiteral("the included file \"%1\" cannot be read").arg(name));
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        // The longer chain is passed as a new list, so it holds only for this branch. The same
        // file may therefore be included twice one after the other, as long as it does not lead
        // back to itself.
        read(in.readAll(), QFileInfo(path).fileName(), chain + QStringList{path});
    }

private:
    // Cuts one line into words in a single pass, choosing the form of each word by its first
    // character. An empty result means a blank line or a comment. The number serves only for the
    // error messages.
    QVector<Word> split(const QString &s, int number)
    {
        QVector<Word> out;
        int i = 0;
        const int n = int(s.size());
        while (i < n) {
            while (i < n && s[i].isSpace())
                ++i;
            // A # opens a comment only where a word would begin. Inside a bare word, as in a#b, or
            // inside quotes it is an ordinary character, so a colour such as "#ff0000" has to be
            // quoted.
            if (i >= n || s[i] == '#')
                break; // the rest of the line is a comment
            if (s[i] == '"') {
                QString t;
                int j = i + 1;
                for (;;) {
                    if (j >= n)
                        fail(number, QStringLiteral("text without its closing quote"));
                    if (s[j] == '"') {
                        // A doubled quote stands for one quote character inside the text: "say
                        // ""hi""" gives say "hi". A single quote ends the word.
                        if (j + 1 < n && s[j + 1] == '"') {
                            t += '"';
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    t += s[j++];
                }
                out.append({Word::Type::Quoted, t});
                i = j + 1;
            } else if (s[i] == '{') {
                int depth = 0;
                int j = i;
                QChar quote;
                // Finds the brace that closes the first one. Nested braces are counted, and those
                // inside '...' or "..." are skipped, so {{T.Name} + "}"} is read as one word with
                // the text {T.Name} + "}". The closing brace must be on the same line.
                for (; j < n; ++j) {
                    const QChar c = s[j];
                    if (!quote.isNull()) {
                        if (c == quote)
                            quote = QChar();
                        continue;
                    }
                    if (c == '"' || c == '\'')
                        quote = c;
                    else if (c == '{')
                        ++depth;
                    else if (c == '}' && --depth == 0)
                        break;
                }
                if (j >= n)
                    fail(number, QStringLiteral("formula without its closing }"));
                out.append({Word::Type::Braced, s.mid(i + 1, j - i - 1)});
                i = j + 1;
            } else {
                // A bare word runs to the next white space and takes in quotes, braces and # on
                // its way. A setting and its value therefore need a space between them.
                int j = i;
                while (j < n && !s[j].isSpace())
                    ++j;
                out.append({Word::Type::Bare, s.mid(i, j - i)});
                i = j;
            }
        }
        return out;
    }

    // The top file's name and folder. They stay the same while included files are read, and so
    // serve both for looking up includes and for messages without a line.
    QString file_;
    QString folder_;
    QVector<Line> lines_;
    QVector<QPair<QString, int>> origins_;
};

// Builds one Definition from the lines, one handler for each kind of statement. Rules that concern
// one statement are checked in its handler, and those that tie statements together wait until
// run() has seen them all. For an embedded subreport a second parser works on a part of the lines
// with the same Reader, so its errors still name the right place.
class DefinitionParser {
public:
    DefinitionParser(const Reader &reader, QVector<Line> lines, bool embedded = false)
        : reader_(reader), lines_(std::move(lines)), embedded_(embedded)
    {
    }

    Definition run()
    {
        const auto &lines = lines_;
        // Handlers of multi-line blocks move pos_ themselves and leave it on the closing line, so
        // the increment here steps to the next statement. A new block handler must keep to this,
        // or the closing word would be read as an unknown statement.
        for (pos_ = 0; pos_ < lines.size(); ++pos_) {
            const Line &l = lines[pos_];
            const QString kw = keyword(l, 0);
            // keyword() returns lower case, so the words compared here must be written in lower
            // case too. The subreport met here starts an embedded report; the subreport item of a
            // section is consumed by section() and does not reach this test.
            if (kw == "subreport") {
                embeddedSubreport(l);
            } else if (kw == "running") {
                running(l);
            } else if (kw == "share") {
                ShareDef d;
                d.name = text(l, 1);
                d.expr = expression(l, 2);
                d.line = l.number;
                def_.shares.append(d);
            } else if (kw == "report") {
                def_.title = text(l, 1);
            } else if (kw == "page") {
                page(l);
            } else if (kw == "font") {
                // Applies to items written after it, since item() copies the default font at the
                // moment it reads an item. A font statement below a section leaves that section as
                // it was.
                def_.font.family = fontFamily(l, 1);
                if (l.words.size() > 2)
                    def_.font.size = textSize(l, 2);
            } else if (kw == "parameter") {
                parameter(l);
            } else if (kw == "table") {
                table(l);
            } else if (kw == "records") {
                def_.recordTable = text(l, 1);
            } else if (kw == "formula") {
                formula(l);
            } else if (kw == "group") {
                group(l);
            } else if (kw == "section") {
                section(l);
            } else {
                reader_.fail(l.number, QStringLiteral("unknown statement \"%1\"").arg(l.words[0].text));
            }
        }
        def_.origins = reader_.origins();
        // checks that need the whole file
        const QSizeF page = def_.orientedPageSize();
        // Top and bottom margins come off the height after orientation. On a portrait letter page
        // with 36 pt at each end, 792 - 36 - 36 leaves 720 pt: a 10in section fits, one of 721 pt
        // is refused. The 0.01 absorbs rounding from lengths given in mm or cm.
        const double printable = page.height() - def_.margins.top() - def_.margins.bottom();
        for (const SectionDef &s : def_.sections)
            if (s.height > printable + 0.01)
                reader_.fail(s.line, QStringLiteral("section %1 is %2 pt tall, taller than the printable page (%3 pt)")
                                         .arg(sectionName(s))
                                         .arg(s.height, 0, 'f', 1)
                                         .arg(printable, 0, 'f', 1));
        // The first origin is the top file's own name, so an item that names this file as its
        // subreport is caught here. Only a direct self-reference is found, not a circle through
        // another report file.
        for (const QString &sub : def_.subreportNames())
            if (!reader_.origins().isEmpty() && sub.compare(reader_.origins().first().first, Qt::CaseInsensitive) == 0)
                reader_.fail(0, QStringLiteral("the report embeds itself as a subreport"));
        if (!def_.recordTable.isEmpty() && !def_.findTable(def_.recordTable))
            reader_.fail(0, QStringLiteral("records names the unknown table \"%1\"").arg(def_.recordTable));
        // References to groups and formulas are checked only now, which lets a file use a name
        // above the line that declares it. An empty resetGroup means the total does not reset and
        // needs no group.
        for (const RunningDef &r : def_.runnings)
            if (!r.resetGroup.isEmpty() && def_.groupIndex(r.resetGroup) < 0)
                reader_.fail(r.line, QStringLiteral("running total \"%1\" resets on the unknown group \"%2\"").arg(r.name, r.resetGroup));
        for (const SectionDef &s : def_.sections) {
            if ((s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) && def_.groupIndex(s.group) < 0)
                reader_.fail(s.line, QStringLiteral("section for the unknown group \"%1\"").arg(s.group));
            for (const ItemDef &it : s.items)
                if (it.kind == ItemDef::Kind::Formula && !def_.findFormula(it.text))
                    reader_.fail(it.line, QStringLiteral("unknown formula \"%1\"").arg(it.text));
        }
        return def_;
    }

private:
    // "subreport Name" up to "endsubreport": a report of its own, written inside this file.
    void embeddedSubreport(const Line &l)
    {
        // The body is collected up to the first endsubreport, so blocks cannot be nested; an inner
        // one would end the outer one early.
        if (embedded_)
            reader_.fail(l.number, QStringLiteral("a subreport written inside a file cannot hold another"));
        const QString name = text(l, 1);
        if (def_.findEmbedded(name))
            reader_.fail(l.number, QStringLiteral("subreport \"%1\" is written twice").arg(name));
        QVector<Line> body;
        for (++pos_; pos_ < lines_.size(); ++pos_) {
            if (keyword(lines_[pos_], 0) == "endsubreport") {
                // The inner parser starts from a fresh Definition: it takes over no page, font,
                // table, formula or group from the surrounding report, and its own whole-file
                // checks look only at what the block declares. The body lines keep their running
                // numbers.
                Definition sub = DefinitionParser(reader_, body, true).run();
                sub.subName = name;
                def_.embedded.push_back(std::move(sub));
                return;
            }
            body.append(lines_[pos_]);
        }
        reader_.fail(l.number, QStringLiteral("subreport \"%1\" has no endsubreport").arg(name));
    }

    // running Name {value} [sum|count|min|max] [reset never|Group] [start {value}]
    void running(const Line &l)
    {
        RunningDef r;
        r.name = text(l, 1);
        r.line = l.number;
        r.value = expression(l, 2);
        // The settings may come in any order, and one given twice keeps its last value. An index
        // raised inside the loop takes the word after the setting; if it is missing, word()
        // reports that.
        for (int i = 3; i < l.words.size(); ++i) {
            const QString k = keyword(l, i);
            if (k == "sum" || k == "count" || k == "min" || k == "max") {
                r.function = k;
            } else if (k == "reset") {
                const QString g = text(l, ++i);
                // The word never is stored as an empty name, the form run() reads as no reset. A
                // group that is itself named never can therefore not be chosen here.
                r.resetGroup = g.compare("never", Qt::CaseInsensitive) == 0 ? QString() : g;
            } else if (k == "start") {
                r.start = expression(l, ++i);
            } else {
                reader_.fail(l.number, QStringLiteral("unknown running total setting \"%1\"").arg(l.words[i].text));
            }
        }
        for (const RunningDef &o : def_.runnings)
            if (o.name.compare(r.name, Qt::CaseInsensitive) == 0)
                reader_.fail(l.number, QStringLiteral("running total \"%1\" is declared twice").arg(r.name));
        def_.runnings.append(r);
    }

    // Spells a section the way it is written in the file, so that the message can be matched with
    // the source.
    static QString sectionName(const SectionDef &s)
    {
        switch (s.kind) {
        case SectionKind::ReportHeader: return QStringLiteral("reportheader");
        case SectionKind::PageHeader: return QStringLiteral("pageheader");
        case SectionKind::GroupHeader: return QStringLiteral("groupheader ") + s.group;
        case SectionKind::Detail: return QStringLiteral("detail");
        case SectionKind::GroupFooter: return QStringLiteral("groupfooter ") + s.group;
        case SectionKind::PageFooter: return QStringLiteral("pagefooter");
        case SectionKind::ReportFooter: return QStringLiteral("reportfooter");
        }
        return {};
    }
    // Gives the word in lower case if it is bare, and an empty string if it is missing or written
    // in quotes or braces. Callers can thus probe optional words without checking the count first.
    QString keyword(const Line &l, int i) const
    {
        if (i >= l.words.size())
            return {};
        return l.words[i].type == Word::Type::Bare ? l.words[i].text.toLower() : QString();
    }
    // The checked access to a word that must be there: fails with the given description instead of
    // reading past the end. The reference points into the line and lives as long as it does.
    const Word &word(const Line &l, int i, const char *what) const
    {
        if (i >= l.words.size())
            reader_.fail(l.number, QStringLiteral("%1 is missing").arg(QLatin1String(what)));
        return l.words[i];
    }
    QString text(const Line &l, int i) const { return word(l, i, "a value").text; }
    double length(const Line &l, int i) const
    {
        bool ok = false;
        const double v = parseLength(word(l, i, "a length").text, &ok);
        if (!ok)
            reader_.fail(l.number, QStringLiteral("\"%1\" is not a length").arg(l.words[i].text));
        return v;
    }
    // A type size: no text prints below the smallest size a page is read at.
    double textSize(const Line &l, int i) const
    {
        const double v = length(l, i);
        // The small tolerance lets a size through that equals the limit but came out a hair lower
        // when converted from another unit.
        if (v < kSmallestTextSize - 0.001)
            reader_.fail(l.number, QStringLiteral("size %1 is below %2 pt, the smallest size a report prints").arg(v).arg(kSmallestTextSize));
        return v;
    }
    // A syntax error from parseExpression knows nothing of files, so it is caught and thrown again
    // with the line. How the word was written is not tested here, so a << text can hold a formula
    // of several lines; items that insist on braces check that first.
    NodePtr expression(const Line &l, int i) const
    {
        const Word &w = word(l, i, "a formula");
        try {
            return parseExpression(w.text);
        } catch (const Error &e) {
            reader_.fail(l.number, e.message());
        }
    }

    void page(const Line &l)
    {
        // Sizes are in points, 72 to the inch, and in portrait: letter is 8.5 x 11 in, hence 612 x
        // 792. Orientation is kept apart in landscape and applied by orientedPageSize().
        static const QHash<QString, QSizeF> sizes{
            {"letter", {612, 792}}, {"legal", {612, 1008}}, {"a4", {595.28, 841.89}}, {"folio", {612, 936}}, {"long", {612, 936}}};
        int i = 1;
        const QString first = keyword(l, i);
        if (sizes.contains(first)) {
            def_.pageSize = sizes.value(first);
            ++i;
        } else {
            const double w = length(l, i), h = length(l, i + 1);
            if (w <= 0 || h <= 0)
                reader_.fail(l.number, QStringLiteral("the page size must be positive"));
            def_.pageSize = QSizeF(w, h);
            i += 2;
        }
        while (i < l.words.size()) {
            const QString k = keyword(l, i);
            if (k == "portrait") {
                def_.landscape = false;
                ++i;
            } else if (k == "landscape") {
                def_.landscape = true;
                ++i;
            } else if (k == "margins") {
                // Four lengths in the order left, top, right, bottom. Together with the word
                // itself that makes five words to step over.
                def_.margins = QMarginsF(length(l, i + 1), length(l, i + 2), length(l, i + 3), length(l, i + 4));
                i += 5;
            } else {
                reader_.fail(l.number, QStringLiteral("unknown page setting \"%1\"").arg(l.words[i].text));
            }
        }
        // Checked after the loop because landscape may follow margins and changes which side is
        // which. Equality is refused too: on a 612 pt wide page, margins of 306 and 306 leave
        // nothing.
        const QSizeF s = def_.orientedPageSize();
        if (def_.margins.left() + def_.margins.right() >= s.width() || def_.margins.top() + def_.margins.bottom() >= s.height())
            reader_.fail(l.number, QStringLiteral("the margins leave no room on the page"));
    }

    void parameter(const Line &l)
    {
        // Several words may lead to one type, so money ends up as Number and string as Text. Keys
        // must be lower case, as keyword() delivers them.
        static const QHash<QString, ValueType> types{{"text", ValueType::Text},       {"string", ValueType::Text},
                                                     {"number", ValueType::Number},   {"money", ValueType::Number},
                                                     {"integer", ValueType::Integer}, {"boolean", ValueType::Boolean},
                                                     {"date", ValueType::Date},       {"datetime", ValueType::DateTime},
                                                     {"any", ValueType::Any}};
        ParameterDef p;
        p.name = text(l, 1);
        // A statement that ends after the name declares a text parameter. The message below may
        // read words[2], because an unknown type can only come from a word that is there.
        const QString t = keyword(l, 2).isEmpty() ? QStringLiteral("text") : keyword(l, 2);
        if (!types.contains(t))
            reader_.fail(l.number, QStringLiteral("unknown parameter type \"%1\"").arg(l.words[2].text));
        p.type = types.value(t);
        for (int i = 3; i < l.words.size(); ++i) {
            const QString k = keyword(l, i);
            if (k == "default") {
                // The default is kept as written; nothing here tests whether it suits the declared
                // type.
                p.defaultValue = text(l, ++i);
            } else if (l.words[i].type == Word::Type::Quoted) {
                p.prompt = l.words[i].text;
            } else {
                reader_.fail(l.number, QStringLiteral("unknown parameter setting \"%1\"").arg(l.words[i].text));
            }
        }
        for (const ParameterDef &q : def_.parameters)
            if (q.name.trimmed().compare(p.name.trimmed(), Qt::CaseInsensitive) == 0)
                reader_.fail(l.number, QStringLiteral("parameter \"%1\" is declared twice").arg(p.name));
        def_.parameters.append(p);
    }

    // Reads the block up to its end line. Its settings may come in any order, so the rules that
    // join them are tested when end is reached, and their errors point to the line that opened the
    // table.
    void table(const Line &l)
    {
        TableDef t;
        t.name = text(l, 1);
        t.line = l.number;
        if (def_.findTable(t.name))
            reader_.fail(l.number, QStringLiteral("table \"%1\" is declared twice").arg(t.name));
        // Going through a const reference keeps the index operator from detaching the implicitly
        // shared vector, which would copy all the lines.
        const auto &lines = lines_;
        for (++pos_; pos_ < lines.size(); ++pos_) {
            const Line &b = lines[pos_];
            const QString k = keyword(b, 0);
            if (k == "end") {
                if (t.location.isEmpty())
                    reader_.fail(t.line, QStringLiteral("table \"%1\" has no location").arg(t.name));
                if (!t.location.contains('.'))
                    reader_.fail(t.line, QStringLiteral("table \"%1\": the location must read database.owner.table").arg(t.name));
                if (!t.sql.isEmpty() && !t.procedure.isEmpty())
                    reader_.fail(t.line, QStringLiteral("table \"%1\" has both a query and a procedure").arg(t.name));
                def_.tables.append(t);
                return;
            }
            if (k == "location")
                t.location = text(b, 1);
            else if (k == "sql")
                t.sql = text(b, 1);
            else if (k == "procedure")
                t.procedure = text(b, 1);
            else if (k == "arg")
                t.args.append(expression(b, 1));
            else
                reader_.fail(b.number, QStringLiteral("unknown table setting \"%1\"").arg(b.words[0].text));
        }
        reader_.fail(t.line, QStringLiteral("table \"%1\" has no end").arg(t.name));
    }

    void formula(const Line &l)
    {
        FormulaDef f;
        // The leading @ is dropped here and also for formula items, so "@Total" and "Total" are
        // the same formula to findFormula() and to the duplicate check.
        f.name = text(l, 1);
        if (f.name.startsWith('@'))
            f.name.remove(0, 1);
        int i = 2;
        // The equals sign is optional and counts only as a word by itself, with white space on
        // both sides.
        if (i < l.words.size() && l.words[i].type == Word::Type::Bare && l.words[i].text == "=")
            ++i;
        const Word &w = word(l, i, "the formula");
        // The source text is kept beside the parsed tree, which is why this does not simply call
        // expression().
        f.text = w.text;
        try {
            f.expr = parseExpression(w.text);
        } catch (const Error &e) {
            reader_.fail(l.number, e.message());
        }
        if (def_.findFormula(f.name))
            reader_.fail(l.number, QStringLiteral("formula \"%1\" is declared twice").arg(f.name));
        def_.formulas.append(f);
    }

    void group(const Line &l)
    {
        GroupDef g;
        g.name = text(l, 1);
        int i = 2;
        if (keyword(l, i) == "by")
            ++i;
        g.key = expression(l, i++);
        for (; i < l.words.size(); ++i) {
            const QString k = keyword(l, i);
            if (k == "newpage")
                g.newPageAfter = true;
            else if (k == "repeat")
                g.repeatHeader = true;
            else if (k == "keeptogether")
                g.keepTogether = true;
            else
                reader_.fail(l.number, QStringLiteral("unknown group setting \"%1\"").arg(l.words[i].text));
        }
        if (def_.groupIndex(g.name) >= 0)
            reader_.fail(l.number, QStringLiteral("group \"%1\" is declared twice").arg(g.name));
        // Groups keep the order of the file, and groupIndex() returns the position in that order.
        // Moving a group statement changes these indexes.
        def_.groups.append(g);
    }

    void section(const Line &l)
    {
        static const QHash<QString, SectionKind> kinds{
            {"reportheader", SectionKind::ReportHeader}, {"pageheader", SectionKind::PageHeader},
            {"groupheader", SectionKind::GroupHeader},   {"detail", SectionKind::Detail},
            {"groupfooter", SectionKind::GroupFooter},   {"pagefooter", SectionKind::PageFooter},
            {"reportfooter", SectionKind::ReportFooter}};
        SectionDef s;
        s.line = l.number;
        const QString k = keyword(l, 1);
        if (!kinds.contains(k))
            reader_.fail(l.number, QStringLiteral("unknown section \"%1\"").arg(text(l, 1)));
        s.kind = kinds.value(k);
        int i = 2;
        // Only group headers and footers carry a name before their settings. Whether that group
        // exists is checked in run(), so the group may be declared further down.
        if (s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter)
            s.group = text(l, i++);
        for (; i < l.words.size(); ++i) {
            const QString o = keyword(l, i);
            if (o == "height")
                s.height = length(l, ++i);
            else if (o == "visible")
                s.visible = expression(l, ++i);
            else if (o == "newpage") {
                const QString w = keyword(l, ++i);
                if (w == "before")
                    s.newPageBefore = true;
                else if (w == "after")
                    s.newPageAfter = true;
                else
                    reader_.fail(l.number, QStringLiteral("newpage takes before or after"));
            } else
                reader_.fail(l.number, QStringLiteral("unknown section setting \"%1\"").arg(l.words[i].text));
        }
        const auto &lines = lines_;
        // Each line up to end is one item, added in file order. Since end is the only way out with
        // success, a section without it swallows the following statements, and usually fails at
        // the first one that is not an item.
        for (++pos_; pos_ < lines.size(); ++pos_) {
            const Line &b = lines[pos_];
            if (keyword(b, 0) == "end") {
                def_.sections.append(s);
                return;
            }
            s.items.append(item(b));
        }
        reader_.fail(s.line, QStringLiteral("section has no end"));
    }

    // A family the program maps to one of the fonts it ships; any other is refused, so no report
    // prints with whatever a workstation happens to have.
    QString fontFamily(const Line &l, int i)
    {
        // The name is returned as written, not as the shipped family it maps to; the mapping
        // serves here only as the test.
        const QString family = text(l, i);
        if (shippedFamily(family).isEmpty())
            reader_.fail(l.number, QStringLiteral("the font \"%1\" is not one the program prints with (%2)").arg(family, mappedFamilies().join(QStringLiteral(", "))));
        return family;
    }

    // Reads an item in fixed steps: kind, four lengths, what the kind itself needs, then free
    // settings in any order. Rules that join several settings come last, when all are known.
    ItemDef item(const Line &l)
    {
        static const QHash<QString, ItemDef::Kind> kinds{
            {"text", ItemDef::Kind::Text},       {"field", ItemDef::Kind::Field},         {"formula", ItemDef::Kind::Formula},
            {"pagenumber", ItemDef::Kind::PageNumber}, {"printdate", ItemDef::Kind::PrintDate}, {"line", ItemDef::Kind::Line},
            {"box", ItemDef::Kind::Box},         {"picture", ItemDef::Kind::Picture},     {"barcode", ItemDef::Kind::Barcode},
            {"subreport", ItemDef::Kind::Subreport},  {"checkbox", ItemDef::Kind::Checkbox},  {"crosstab", ItemDef::Kind::Crosstab}};
        ItemDef it;
        it.line = l.number;
        // Starts from the report's current default font, so the settings below change only what
        // the item names.
        it.font = def_.font;
        const QString k = keyword(l, 0);
        if (!kinds.contains(k))
            reader_.fail(l.number, QStringLiteral("unknown item \"%1\"").arg(l.words[0].text));
        it.kind = kinds.value(k);
        const double a = length(l, 1), b = length(l, 2), c = length(l, 3), d = length(l, 4);
        // For a line the four numbers are two end points, for everything else a corner with width
        // and height. A line from 100,20 to 40,20 gives a rectangle of width -60, which is why the
        // test for negative sizes leaves lines out.
        if (it.kind == ItemDef::Kind::Line) {
            it.rect = QRectF(QPointF(a, b), QPointF(c, d));
        } else {
            if (c < 0 || d < 0)
                reader_.fail(l.number, QStringLiteral("an item's width and height cannot be negative"));
            it.rect = QRectF(a, b, c, d);
        }
        // These presets must be set before the item's own text and settings are read, so that what
        // the file says replaces them.
        if (it.kind == ItemDef::Kind::PageNumber)
            it.text = QStringLiteral("Page %1 of %2");
        if (it.kind == ItemDef::Kind::PrintDate)
            it.format = QStringLiteral("MM/dd/yyyy");
        int i = 5;
        switch (it.kind) {
        case ItemDef::Kind::Text:
        case ItemDef::Kind::Picture:
        case ItemDef::Kind::Subreport:
        case ItemDef::Kind::Formula:
            // The kinds above take a text or a name, so a formula in braces is refused, while the
            // next group of kinds demands exactly that.
            if (i >= l.words.size() || l.words[i].type == Word::Type::Braced)
                reader_.fail(l.number, QStringLiteral("%1 needs its text or name").arg(k));
            it.text = l.words[i++].text;
            if (it.kind == ItemDef::Kind::Formula && it.text.startsWith('@'))
                it.text.remove(0, 1);
            break;
        case ItemDef::Kind::Field:
        case ItemDef::Kind::Barcode:
        case ItemDef::Kind::Checkbox:
            if (i >= l.words.size() || l.words[i].type != Word::Type::Braced)
                reader_.fail(l.number, QStringLiteral("%1 needs its value in { }").arg(k));
            it.expr = expression(l, i++);
            break;
        case ItemDef::Kind::PageNumber:
            // The text is optional and counts only in quotes. A bare word here, such as bold, is
            // left for the settings loop.
            if (i < l.words.size() && l.words[i].type == Word::Type::Quoted)
                it.text = l.words[i++].text;
            break;
        case ItemDef::Kind::Crosstab:
            // The object's presence also acts as a switch: the crosstab settings below are
            // recognised only when it is set, and on other items they are reported as unknown.
            it.crosstab = std::make_shared<CrosstabDef>();
            break;
        default:
            break;
        }
        for (; i < l.words.size(); ++i) {
            const QString o = keyword(l, i);
            if (o == "bold") it.font.bold = true;
            else if (o == "italic") it.font.italic = true;
            else if (o == "underline") it.font.underline = true;
            else if (o == "font") it.font.family = fontFamily(l, ++i);
            else if (o == "size") it.font.size = textSize(l, ++i);
            else if (o == "grow") it.grow = true;
            else if (o == "border") it.border = true;
            else if (o == "hrt") it.barcodeText = true;
            else if (o == "fit") {
                // "fit" alone shrinks down to the smallest print size; "fit 7" down to 7 pt
                it.fitMin = kSmallestTextSize;
                // Looks one word ahead and takes it only if it reads as a length. In "fit 9 bold"
                // the 9 becomes the limit; in "fit bold" the word does not parse, stays unread and
                // is handled as its own setting in the next round.
                if (i + 1 < l.words.size() && l.words[i + 1].type == Word::Type::Bare) {
                    bool ok = false;
                    const double v = parseLength(l.words[i + 1].text, &ok);
                    if (ok) {
                        it.fitMin = v;
                        ++i;
                    }
                }
                if (it.fitMin < kSmallestTextSize - 0.001)
                    reader_.fail(l.number, QStringLiteral("fit %1 lets the text shrink below %2 pt, the smallest size a report prints")
                                               .arg(it.fitMin)
                                               .arg(kSmallestTextSize));
            } else if (o == "comb") {
                bool ok = false;
                it.comb = text(l, ++i).toInt(&ok);
                if (!ok || it.comb <= 0)
                    reader_.fail(l.number, QStringLiteral("comb takes its number of cells"));
            }
            else if (o == "format") it.format = text(l, ++i);
            else if (o == "overlaps") {
                it.overlapReason = text(l, ++i).trimmed();
                if (it.overlapReason.isEmpty())
                    reader_.fail(l.number, QStringLiteral("overlaps takes the reason the item is drawn over others"));
            }
            else if (o == "width") it.lineWidth = length(l, ++i);
            else if (o == "type") it.barcodeType = text(l, ++i).toLower();
            else if (o == "visible") it.visible = expression(l, ++i);
            else if (o == "color" || o == "fill") {
                const QColor col(text(l, ++i));
                if (!col.isValid())
                    reader_.fail(l.number, QStringLiteral("\"%1\" is not a colour").arg(l.words[i].text));
                (o == "color" ? it.color : it.fill) = col;
            } else if (o == "align") {
                const QString v = keyword(l, ++i);
                // The vertical part is kept and only the horizontal one replaced; valign does the
                // reverse. So align and valign work in either order: bottom followed by right
                // gives both.
                const Qt::Alignment v0 = it.align & Qt::AlignVertical_Mask;
                if (v == "left") it.align = v0 | Qt::AlignLeft;
                else if (v == "center" || v == "centre") it.align = v0 | Qt::AlignHCenter;
                else if (v == "right") it.align = v0 | Qt::AlignRight;
                else if (v == "justify") it.align = v0 | Qt::AlignJustify;
                else reader_.fail(l.number, QStringLiteral("align takes left, center, right or justify"));
            } else if (o == "valign") {
                const QString v = keyword(l, ++i);
                const Qt::Alignment h0 = it.align & Qt::AlignHorizontal_Mask;
                if (v == "top") it.align = h0 | Qt::AlignTop;
                else if (v == "middle" || v == "center") it.align = h0 | Qt::AlignVCenter;
                else if (v == "bottom") it.align = h0 | Qt::AlignBottom;
                else reader_.fail(l.number, QStringLiteral("valign takes top, middle or bottom"));
            } else if (it.crosstab && (o == "rows" || o == "columns" || o == "value")) {
                (o == "rows" ? it.crosstab->rows : o == "columns" ? it.crosstab->columns : it.crosstab->value) = expression(l, ++i);
            } else if (it.crosstab && (o == "sum" || o == "count")) {
                it.crosstab->summary = o;
            } else if (it.crosstab && o == "rowformat") {
                it.crosstab->rowFormat = text(l, ++i);
            } else if (it.crosstab && o == "columnformat") {
                it.crosstab->columnFormat = text(l, ++i);
            } else if (it.crosstab && o == "rowtitle") {
                it.crosstab->rowTitle = text(l, ++i);
            } else if (it.crosstab && o == "totaltitle") {
                it.crosstab->totalTitle = text(l, ++i);
            } else if (it.crosstab && o == "firstwidth") {
                it.crosstab->firstWidth = length(l, ++i);
            } else if (it.crosstab && o == "rowheight") {
                it.crosstab->rowHeight = length(l, ++i);
            } else if (o == "link") {
                // A link takes two words, a name and then an expression. It may be repeated, and
                // each one is added to the list.
                const QString name = text(l, ++i);
                it.links.append({name, expression(l, ++i)});
            } else {
                reader_.fail(l.number, QStringLiteral("unknown item setting \"%1\"").arg(l.words[i].text));
            }
        }
        // A value above 0 marks fit or comb as requested. The test waits until here because it
        // needs both the kind and the finished settings.
        if ((it.fitMin > 0 || it.comb > 0) && it.kind != ItemDef::Kind::Field && it.kind != ItemDef::Kind::Text && it.kind != ItemDef::Kind::Formula)
            reader_.fail(l.number, QStringLiteral("fit and comb belong to texts and fields"));
        if (it.fitMin > 0 && it.comb > 0)
            reader_.fail(l.number, QStringLiteral("an item cannot both fit and comb"));
        // Each of the three expressions is still null if its setting was not given, so the tree
        // pointers themselves tell what is missing.
        if (it.crosstab && (!it.crosstab->rows || !it.crosstab->columns || !it.crosstab->value))
            reader_.fail(l.number, QStringLiteral("a crosstab needs its rows, columns and value"));
        if (it.crosstab && it.crosstab->rowHeight <= 0)
            reader_.fail(l.number, QStringLiteral("a crosstab's row height must be positive"));
        if (it.kind == ItemDef::Kind::Barcode) {
            // Tested after the settings, so it covers the type the item ends up with, whether
            // written or preset. The list is in lower case because the type was lowered when read.
            static const QStringList known{"code128", "code39", "qr", "pdf417", "ean13", "datamatrix"};
            if (!known.contains(it.barcodeType))
                reader_.fail(l.number, QStringLiteral("unknown barcode type \"%1\"").arg(it.barcodeType));
        }
        return it;
    }

    // Held by reference, so the Reader must outlive the parser. The embedded parsers use the same
    // one, which keeps their line numbers valid.
    const Reader &reader_;
    QVector<Line> lines_;
    bool embedded_ = false;
    Definition def_;
    // Index of the line being handled, shared by run() and the block handlers, which move it
    // forward over the lines they consume.
    int pos_ = 0;
};

} // namespace

// Gives the main word for a type, the one parameter() accepts. Words that share a type do not come
// back: a parameter declared as money is named number.
QString valueTypeName(ValueType type)
{
    switch (type) {
    case ValueType::Text: return QStringLiteral("text");
    case ValueType::Number: return QStringLiteral("number");
    case ValueType::Integer: return QStringLiteral("integer");
    case ValueType::Boolean: return QStringLiteral("boolean");
    case ValueType::Date: return QStringLiteral("date");
    case ValueType::DateTime: return QStringLiteral("datetime");
    case ValueType::Any: return QStringLiteral("any");
    }
    // Reached only by a value outside the enumerators, since the switch covers the named ones.
    return {};
}

// Returns the first match or null. The pointer leads into the tables list, so it must not be kept
// across a change to that list; the same holds for findFormula() and findEmbedded() with theirs.
const TableDef *Definition::findTable(const QString &name) const
{
    for (const TableDef &t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const FormulaDef *Definition::findFormula(const QString &name) const
{
    for (const FormulaDef &f : formulas)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Returns -1 for an unknown name, so test for a negative value, as 0 is the first group.
int Definition::groupIndex(const QString &name) const
{
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Definition *Definition::findEmbedded(const QString &name) const
{
    for (const Definition &d : embedded)
        if (d.subName.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// Names each subreport once, ignoring case, in the order of first use. Only this report's own
// sections are searched, not those of the embedded reports.
QStringList Definition::subreportNames() const
{
    QStringList out;
    for (const SectionDef &s : sections)
        for (const ItemDef &it : s.items)
            if (it.kind == ItemDef::Kind::Subreport && !out.contains(it.text, Qt::CaseInsensitive))
                out << it.text;
    return out;
}

// Converts to points, with a number that has no unit taken as points already: 0.5in gives 36,
// 25.4mm and 2.54cm give 72. Case does not matter.
double parseLength(const QString &text, bool *ok)
{
    QString t = text.trimmed().toLower();
    double factor = 1;
    if (t.endsWith("in")) {
        factor = 72;
        t.chop(2);
    } else if (t.endsWith("mm")) {
        factor = 72 / 25.4;
        t.chop(2);
    } else if (t.endsWith("cm")) {
        factor = 72 / 2.54;
        t.chop(2);
    } else if (t.endsWith("pt")) {
        t.chop(2);
    }
    bool good = false;
    const double v = t.toDouble(&good);
    // A failure returns 0, which is also a valid length, so callers that must tell them apart need
    // ok. It may be null for those that don't.
    if (ok)
        *ok = good;
    return good ? v * factor : 0;
}

// The same translation as in Reader::fail, for messages made after parsing. Without a matching
// origin it falls back on the report's own file name and the number as given.
QString Definition::where(int line) const
{
    if (line >= 1 && line <= origins.size())
        return QStringLiteral("%1 line %2").arg(origins[line - 1].first).arg(origins[line - 1].second);
    return QStringLiteral("%1 line %2").arg(QFileInfo(path).fileName()).arg(line);
}

// Parses text that need not come from a file. The folder is used only to find includes, and the
// path stays for the caller to fill in, as loadDefinition() does.
Definition parseDefinition(const QString &text, const QString &fileName, const QString &folder)
{
    Reader reader(text, fileName, folder);
    Definition d = DefinitionParser(reader, reader.lines()).run();
    for (Definition &sub : d.embedded)
        sub.origins = d.origins;
    return d;
}

Definition loadDefinition(const QString &path)
{
    QFile f(path);
    // Tested before opening so that a missing file, or a folder in its place, gets its own message
    // instead of a general read error.
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("The report file %1 was not found.").arg(QFileInfo(path).absoluteFilePath()));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report file %1 cannot be read: %2").arg(QFileInfo(path).absoluteFilePath(), f.errorString()));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // Passing the file's absolute folder makes includes resolve beside the report, whatever the
    // current directory is.
    Definition d = parseDefinition(in.readAll(), QFileInfo(path).fileName(), QFileInfo(path).absolutePath());
    d.path = QFileInfo(path).absoluteFilePath();
    // Embedded reports have no file of their own, so they take the path of the file that holds
    // them.
    for (Definition &sub : d.embedded)
        sub.path = d.path;
    return d;
}

} // namespace report
