/*
 * Runs the pickers' database look-ups, passing what the user typed as bound values and not as part
 * of the SQL. Most functions are a single procedure call with fixed argument order.
 * runCriteriaQuery is the exception: it takes a query text, decides whether it names a procedure
 * or is a statement, and replaces each "##" marker accordingly, using splitArguments and unquote
 * for the procedure form.
 */
#include "shared/dialogs/PickerQueries.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

namespace shared::dialogs {

db::Recordset listPatientsByDischarges(db::Connection &c, const QString &search, const QDate &start, const QDate &end,
                                       bool withoutPaymentOnly)
{
    // The procedure's last argument runs opposite to the flag: 0 when only claims without payment
    // are wanted, 1 otherwise.
    return c.call(QStringLiteral("Medicare..Medic_ListPatients_ByDischarges"), {search, start, end, withoutPaymentOnly ? 0 : 1});
}

db::Recordset searchPackage(db::Connection &c, const QString &code)
{
    return c.call(QStringLiteral("Patient_Data..sp_Adm_SearchPackage"), {code});
}

namespace {

// Splits "a, 'b,c', d" at the commas outside quotes.
QStringList splitArguments(const QString &text)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (const QChar ch : text) {
        // A doubled quote inside a literal flips the state twice and so leaves it unchanged. The
        // quotes stay in the text, because unquote needs them later.
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (ch == QLatin1Char(',') && !quoted) {
            out << current.trimmed();
            current.clear();
        } else {
            current += ch;
        }
    }
    // Blank text gives no arguments at all, while "a," gives two, the second one empty.
    if (!current.trimmed().isEmpty() || !out.isEmpty())
        out << current.trimmed();
    return out;
}

// Turns 'O''Brien' into O'Brien; an argument without quotes at both ends comes back as it is.
QString unquote(QString arg)
{
    if (arg.size() >= 2 && arg.startsWith(QLatin1Char('\'')) && arg.endsWith(QLatin1Char('\'')))
        arg = arg.mid(1, arg.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return arg;
}

} // namespace

db::Recordset runCriteriaQuery(db::Connection &c, const QString &query, const QString &criteria)
{
    static const QRegularExpression procedureCall(QStringLiteral("^\\s*([A-Za-z_][\\w.\\[\\]]*)(?:\\s+(.*))?$"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = procedureCall.match(query);
    const QString head = m.hasMatch() ? m.captured(1) : QString();
    // "select" and "with" also match the pattern as a leading word, so they are ruled out by name.
    // Text that does not start with a name, such as an opening parenthesis, counts as a statement
    // too.
    const bool isStatement = head.isEmpty() ||
                             QStringList{QStringLiteral("select"), QStringLiteral("with")}.contains(head.toLower());
    if (!isStatement) {
        QVariantList args;
        // The criteria go in after splitting and unquoting, so a comma or quote typed by the user
        // cannot change the number of arguments.
        for (const QString &a : splitArguments(m.captured(2)))
            args << unquote(a).replace(QStringLiteral("##"), criteria);
        return c.call(head, args);
    }
    // A statement: every quoted literal holding "##" and every bare "##" becomes a bound value.
    QString sql;
    QVariantList params;
    // With criteria SMI, "Name LIKE '##%'" becomes "Name LIKE ?" with the value "SMI%". The whole
    // literal has to be replaced, since a "?" within quotes would be plain text and not a
    // parameter. Parameters are added in the order of their "?" marks.
    for (int i = 0; i < query.size();) {
        if (query.at(i) == QLatin1Char('\'')) {
            int j = i + 1;
            QString literal;
            while (j < query.size()) {
                if (query.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < query.size() && query.at(j + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += query.at(j++);
            }
            if (literal.contains(QStringLiteral("##"))) {
                sql += QLatin1Char('?');
                params << QString(literal).replace(QStringLiteral("##"), criteria);
            } else {
                // Copied from the query itself, not from the decoded literal, so its quotes and
                // doubled quotes survive.
                sql += query.mid(i, j + 1 - i);
            }
            i = j + 1;
        } else if (query.mid(i, 2) == QLatin1String("##")) {
            sql += QLatin1Char('?');
            params << criteria;
            i += 2;
        } else {
            sql += query.at(i++);
        }
    }
    return c.open(sql, params);
}

int patientSearchCode(int searchBy, int patientType)
{
    // Search-by 2 with patient type 1 gives 2 * 3 + 1 + 1 = 8. Values out of range are pulled to
    // the nearest end, which keeps the result within 1 to 9.
    return std::clamp(searchBy, 0, 2) * 3 + std::clamp(patientType, 0, 2) + 1;
}

db::Recordset getPatientList(db::Connection &c, const QString &text, int searchCode)
{
    return c.call(QStringLiteral("Medicare..Medic_GetPatientList"), {text, QString::number(searchCode)});
}

db::Recordset listRvs(db::Connection &c, const QString &text) { return c.call(QStringLiteral("Medic_ListRVS"), {text}); }

std::optional<double> rvsUnits(db::Connection &c, const QString &code)
{
    const db::Recordset rs =
        c.open(QStringLiteral("SELECT CASE WHEN NewUnit IS NULL OR NewUnit = 0 THEN Unit ELSE NewUnit END AS Units FROM Medicare..tbMedRVS WHERE Node_Key = ?"), {code});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.toDouble(QStringLiteral("Units"));
}

} // namespace shared::dialogs
