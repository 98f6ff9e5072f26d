#include "TestPaths.h"
#include "platform/db/Procedures.h"
#include "platform/db/SqlDialect.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Every stored procedure the program calls must be one the server registers: a name nobody
// registered fails only when a clerk reaches that call. The program's procedure names are
// string literals ("Medicare..Medic_GetPF", "Medic_ListRVS '##'" for a picker, with a "%1" where
// the caller fills in a part); the report files name theirs on "procedure" lines.

namespace {

struct Found {
    QString name; // as written, without a picker's argument
    QString where;
};

// The string literals of a C++ source, outside comments and character literals.
QVector<QPair<QString, int>> stringLiterals(const QString &text)
{
    QVector<QPair<QString, int>> out;
    int line = 1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < text.size() && text[i] != QLatin1Char('\n'))
                ++i;
            --i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            for (i += 2; i + 1 < text.size() && !(text[i] == QLatin1Char('*') && text[i + 1] == QLatin1Char('/')); ++i)
                if (text[i] == QLatin1Char('\n'))
                    ++line;
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString literal;
            for (++i; i < text.size() && text[i] != c && text[i] != QLatin1Char('\n'); ++i) {
                if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
                    ++i;
                literal += text[i];
            }
            if (c == QLatin1Char('"'))
                out.append({literal, line});
        }
    }
    return out;
}

// A literal that is a procedure name: "[db.[dbo].]Name" with a procedure's prefix, optionally
// followed by a picker's quoted argument.
QString procedureName(const QString &literal)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*((?:\w+\s*\.\s*(?:dbo)?\s*\.\s*)?((?:Medic_|MedicRep_|Med_|sp_|SP_|Fn_|fn_|func)[\w%]*))(?:\s+'.*)?\s*$)"));
    const QRegularExpressionMatch m = shape.match(literal);
    return m.hasMatch() ? m.captured(1) : QString();
}

QVector<Found> procedureNamesInProgram()
{
    QVector<Found> found;
    const QString root = QStringLiteral(CLAIMS_SOURCE_DIR);
    QDirIterator sources(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        // The schema declares tables, some of whose names look like procedures; it calls none.
        if (path.contains(QLatin1String("/src/server/schema/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const auto &[literal, line] : stringLiterals(QString::fromUtf8(file.readAll()))) {
            const QString name = procedureName(literal);
            if (!name.isEmpty())
                found.append({name, QStringLiteral("%1:%2").arg(path.mid(root.size() + 1)).arg(line)});
        }
    }
    static const QRegularExpression reportLine(QStringLiteral(R"(^\s*procedure\s+(\S+))"));
    QDirIterator reports(root + QStringLiteral("/reports"), {QStringLiteral("*.rpt")}, QDir::Files, QDirIterator::Subdirectories);
    while (reports.hasNext()) {
        const QString path = reports.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (const QRegularExpressionMatch m = reportLine.match(lines[i]); m.hasMatch())
                found.append({m.captured(1), QStringLiteral("%1:%2").arg(path.mid(root.size() + 1)).arg(i + 1)});
    }
    return found;
}

// A name with a "%1" part is registered when some registered procedure fills it in.
bool isRegistered(const QString &name)
{
    if (!name.contains(QLatin1Char('%')))
        return db::findProcedure(name) != nullptr;
    QStringList parts = db::bareName(name).toLower().split(QRegularExpression(QStringLiteral(R"(%\d)")));
    for (QString &p : parts)
        p = QRegularExpression::escape(p);
    const QRegularExpression filled(QStringLiteral("^") + parts.join(QStringLiteral(R"(\w+)")) + QStringLiteral("$"));
    for (const QString &registered : db::procedureNames())
        if (filled.match(registered).hasMatch())
            return true;
    return false;
}

} // namespace

TEST(ProcedureNames, LiteralsAreReadAsTheProgramWritesThem)
{
    EXPECT_EQ(procedureName("Medicare..Medic_GetPF"), "Medicare..Medic_GetPF");
    EXPECT_EQ(procedureName("Medicare.dbo.Medic_GetMedicareCategory"), "Medicare.dbo.Medic_GetMedicareCategory");
    EXPECT_EQ(procedureName("Patient_Data..sp_Adm_SearchPackage '##'"), "Patient_Data..sp_Adm_SearchPackage");
    EXPECT_EQ(procedureName("Medicare..Medic_Save%1Info"), "Medicare..Medic_Save%1Info");
    EXPECT_EQ(procedureName("SELECT * FROM Medicare..Medic_DumpCompensable"), "");
    EXPECT_EQ(procedureName("tbMedPatient"), "");
    const auto literals = stringLiterals("a(\"Medic_A\"); // \"Medic_B\"\n/* \"Medic_C\" */ b('\"', \"x\\\"y\");");
    ASSERT_EQ(literals.size(), 2);
    EXPECT_EQ(literals[0].first, "Medic_A");
    EXPECT_EQ(literals[1].first, "x\"y");
}

TEST(ProcedureNames, EveryProcedureTheProgramCallsIsRegistered)
{
    const QVector<Found> found = procedureNamesInProgram();
    // The scan sees the program's call sites: the shared look-ups' and the report files'.
    auto seen = [&](const QString &name) {
        return std::any_of(found.begin(), found.end(), [&](const Found &f) { return db::bareName(f.name) == name; });
    };
    EXPECT_TRUE(seen("Medic_GetMedicareCategory"));
    EXPECT_TRUE(seen("MedicRep_PatientHeader"));
    QStringList missing;
    for (const Found &f : found)
        if (!isRegistered(f.name))
            missing << f.name + QStringLiteral(" (") + f.where + QLatin1Char(')');
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("\n")).toStdString();
}
